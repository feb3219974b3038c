// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QAbstractButton;
class QComboBox;

namespace widgets
{

// Sets a button's or a drop-down list's font smaller, down to 6 in the font's own unit, where its
// caption (every entry, for a list) would not fit the control otherwise, so no text is clipped.
// Captions are measured in whole pixels, as the controls lay them out. A label fits itself: see
// FitLabel.
void fitCaption(QAbstractButton* button);
void fitCaption(QComboBox* list);

// Widens a button to the right, up to `widest` pixels, where its caption would not fit it at its
// font: a longer translation takes free room beside the button before it is drawn smaller. A
// caption that fits leaves the button as it is.
void widenToFit(QAbstractButton* button, int widest);

// The property holding the font a fitted control was given before fitting (a QFont).
inline constexpr char BaseFontProperty[] = "twzBaseFont";

} // namespace widgets
