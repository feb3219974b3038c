// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/editor/editormodel.h"

#include <QImage>
#include <QPixmap>
#include <QRect>

class QLabel;
class QPushButton;
class QWidget;

namespace platform
{
class MessageBoxes;
}

namespace editor
{

class SampleCard;

// The sample area at the lower right of the editor: four controls on one place, at most one
// of them visible. Pictures are drawn as the board draws a card's face.
class SampleArea
{
public:
    static constexpr QRect Place{7680, 5160, 1695, 1215}; // twips

    SampleArea(platform::MessageBoxes& messages, QWidget* parent);

    // Shows `sample` alone: the card with `cardText` (its caret stays where it was when the
    // text is the one shown), `picture` as the board draws a card's face (for a null picture,
    // a file that is no picture, the board's face for a picture that cannot be shown), the
    // Play Sound button or "Object Not Found".
    void show(Sample sample, const QString& cardText, const QImage& picture);

    editor::SampleCard* SampleCard;
    QLabel* SamplePic;
    QPushButton* cmdPlaySound;
    QLabel* SampleNotFound;

private:
    void drawPicture(const QImage& picture);

    qint64 m_drawnPicture = -1; // the cache key of the picture SamplePic shows
};

} // namespace editor
