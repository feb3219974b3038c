// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/editor/editormodel.h"

#include <QImage>
#include <QSize>

namespace platform
{
class FileSystem;
}

namespace editor
{

// The editor's item fields on top of its model: the rules of each slot box, the type letter,
// the sample area with its editable card, the category and directory name boxes, and pictures
// and sounds picked in the media browser, previewed and put into the selected slot.
class ItemFields : public EditorModel
{
public:
    using FilePlayer = std::function<void(const QString& path)>;
    // The sound service's test of a wave file: whether the board could play it.
    using SoundCheck = std::function<bool(const QString& path)>;

    ItemFields(platform::MessageBoxes& messages, platform::FileSystem& files, QString programFolder,
               SoundPlayer playSound, FilePlayer playFile, SoundCheck isPlayableSound);

    // The sample area: the picture last loaded (null for a file that is no picture) and the
    // file it came from.
    QImage SamplePicture;
    QString samplePicturePath;
    // The size the sample area shows a picture at; a picture is decoded for it, not in full.
    QSize samplePictureSize;

    // The media browser.
    QString mediaPattern; // the file list's pattern
    void cmdLoadPicture_Click();
    void cmdLoadSound_Click();
    void cmdCancel_Click() { CloseMediaBrowser(); }
    void OpenMediaBrowser();
    void CloseMediaBrowser();
    // A click on file `name` of `folder` in the file list, and a double click (or Enter).
    void File1_Click(const QString& folder, const QString& name);
    void File1_DblClick(const QString& folder, const QString& name);
    void PlaceMediaFile(const QString& folder, const QString& name);

    // The slot boxes. The type box's Validate runs as the focus leaves it, before its
    // LostFocus.
    void ShowSample(int k) override;
    void txtType1_Enter(int k);
    void txtType1_Validate(int k);
    void typeBoxLostFocus(int k) override;
    void contentBoxGotFocus(int k) override;
    void txtContent1_Click(int k);
    void txtContent1_Change(int k);
    // A double quote typed or pasted into a content box, kept out.
    void contentQuoteRefused();
    // Typing or pasting past the characters one item holds, kept out.
    void itemTooLong();

    // The sample card.
    void SampleCard_KeyPress();
    void SampleCard_KeyUp();
    void cmdPlaySound_Click();

    // The category box.
    void txtCategory_Click();
    void categoryCharacterRefused();
    void otherBoxLostFocus(FocusBox box) override;

    // Why the file `name` at `source` cannot become an item, before anything is copied; empty
    // when it can.
    QString mediaRefusal(const QString& source, const QString& name) const;

    // The gameset folder: the directory named by the directory name box; empty for a name
    // that is not one plain file name.
    QString gamesetFolder() const;
    // The file `name` of the gameset folder, found ignoring case; empty when there is none.
    QString gamesetFile(const QString& name) const;

private:
    void normaliseType(int k);
    bool testType(int k);
    void raiseItemCountToSelected();
    void showPicture(const QString& path);
    void SampleCard_LostFocus();
    void txtCategory_LostFocus();
    bool isDuplicate(const QString& name, int item) const;
    void error(const QString& text);

    platform::FileSystem& m_files;
    QString m_programFolder;
    FilePlayer m_playFile;
    SoundCheck m_isPlayableSound;
};

} // namespace editor
