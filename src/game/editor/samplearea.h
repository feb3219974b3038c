#pragma once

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

    void HideSample();
    void showCard(const QString& text);
    // The picture in SamplePic as the board draws a card: stretched, or for a null picture
    // (a file that is no picture) the board's face for a picture that cannot be shown.
    void showPicture(const QImage& picture);
    void showNotFound();
    void showSoundButton();

    editor::SampleCard* SampleCard;
    QLabel* SamplePic;
    QPushButton* cmdPlaySound;
    QLabel* SampleNotFound;
};

} // namespace editor
