#pragma once

class QAbstractButton;
class QComboBox;
class QLabel;

// Draws a control's caption smaller than its font where the caption would not fit the
// control otherwise, so that no text is clipped.
void fitCaption(QLabel* label);
void fitCaption(QAbstractButton* button);
void fitCaption(QComboBox* list);
