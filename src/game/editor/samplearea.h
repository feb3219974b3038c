#pragma once

#include <QPixmap>
#include <QRect>

class ImageControl;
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

    enum class PictureShown { Picture, Placeholder, NotFound };

    void HideSample();
    void showCard(const QString& text);
    // The picture of `path` in SamplePic: the file's picture, the board's face of a picture
    // that cannot be shown for a file that is no picture, or SampleNotFound for a file that
    // is missing or cannot be read.
    PictureShown showPicture(const QString& path);
    void showSoundButton();

    editor::SampleCard* SampleCard;
    ImageControl* SamplePic;
    QPushButton* cmdPlaySound;
    QLabel* SampleNotFound;
    QPixmap SamplePicture;
};

} // namespace editor
