// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/itemfields.h"

#include "game/editor/itemtypes.h"
#include "game/editor/mediacopy.h"
#include "game/gametexts.h"
#include "platform/filesystem.h"
#include "platform/messageboxes.h"
#include "records/gameset.h"
#include "records/recordfile.h"
#include "sound/waveinfo.h"
#include "widgets/cardpicture.h"
#include "widgets/cardtext.h"

namespace editor
{

namespace texts = game::texts;

ItemFields::ItemFields(platform::MessageBoxes& messages, platform::FileSystem& files,
                       QString programFolder, SoundPlayer playSound, FilePlayer playFile,
                       SoundCheck isPlayableSound)
    : EditorModel(messages, std::move(playSound)), mediaPattern(texts::PicturePattern),
      m_files(files), m_programFolder(std::move(programFolder)), m_playFile(std::move(playFile)),
      m_isPlayableSound(std::move(isPlayableSound))
{
}

QString ItemFields::gamesetFolder() const
{
    // The folder name comes from an edit box. One that is not a plain file name gives an empty
    // path, which gamesetFile tests for before it joins anything to it.
    if (!records::isPlainFileName(dirNameBox))
        return {};
    return m_files.pathIn(m_programFolder, dirNameBox);
}

// Gives an empty path when either the folder name or the file name is refused. The callers here
// pass the result through isReadableFile before they show or play it.
QString ItemFields::gamesetFile(const QString& name) const
{
    const QString folder = gamesetFolder();
    if (folder.isEmpty() || !records::isPlainFileName(name))
        return {};
    return m_files.resolvedIn(folder, name);
}

// The media browser

void ItemFields::cmdLoadPicture_Click()
{
    focusElsewhere();
    mediaPattern = texts::PicturePattern;
    OpenMediaBrowser();
}

void ItemFields::cmdLoadSound_Click()
{
    focusElsewhere();
    mediaPattern = texts::SoundPattern;
    OpenMediaBrowser();
}

void ItemFields::OpenMediaBrowser()
{
    // Slot 0 means that no slot is selected. The browser needs a target for the file, so it falls
    // back to slot 1 before the content box gets the focus.
    if (SelectedSlot == 0)
        SelectedSlot = 1;
    mediaListsVisible = true;
    focusContentBox(SelectedSlot);
    m_playSound(sound::Sound::Click2);
}

void ItemFields::CloseMediaBrowser()
{
    focusElsewhere();
    HideMediaLists();
    m_playSound(sound::Sound::Click1);
}

// A single click only previews the file: it copies nothing and writes no item. A picture that
// loads can still raise ItemCount to take in the selected slot, while a sound leaves the count
// alone.
void ItemFields::File1_Click(const QString& folder, const QString& name)
{
    focusElsewhere();
    const QString path = folder + u'/' + name;
    switch (previewKind(name)) {
    case PreviewKind::Sound:
        if (isReadableFile(path))
            m_playFile(path);
        return;
    case PreviewKind::Picture:
        if (!isReadableFile(path))
            return;
        showPicture(path);
        // A file that is no picture shows the board's face for it but joins nothing.
        if (!SamplePicture.isNull())
            raiseItemCountToSelected();
        return;
    case PreviewKind::None:
        return;
    }
}

void ItemFields::File1_DblClick(const QString& folder, const QString& name)
{
    focusElsewhere();
    if (SelectedSlot == 0)
        return error(texts::NoSlotSelected);
    // The copy goes to the folder named in dirNameBox, so a name that differs from the opened one
    // by more than case would send the file to another folder than that of the open gameset.
    if (dirNameBox.compare(OpenedDirName, Qt::CaseInsensitive) != 0) {
        dirNameYellow = true;
        return error(texts::MediaDirNameChanged);
    }
    PlaceMediaFile(folder, name);
}

void ItemFields::PlaceMediaFile(const QString& folder, const QString& name)
{
    // Slot and item are fixed before the question below, so the answer applies to the slot that
    // was selected at the double click. The boxes are indexed by slot, the stored arrays by item.
    const int slot = SelectedSlot;
    const int item = itemOfSlot(slot);
    const QString source = folder + u'/' + name;
    if (!isReadableFile(source))
        return error(QString(texts::MediaUnreadable).arg(source));
    if (const QString refusal = mediaRefusal(source, name); !refusal.isEmpty())
        return error(refusal);
    // A duplicate is allowed after a Yes; without one nothing is asked.
    if (isDuplicate(name, item) && !m_messages.askYesNo(texts::MediaAlreadyExists))
        return;

    contentBox[slot] = name;
    typeBox[slot] = mediaTypeLetter(name);
    const MediaCopyResult copied = copyMediaFile(m_files, folder, name, gamesetFolder());
    if (copied == MediaCopyResult::LinkedFolder)
        return error(QString(texts::LinkedDirectory).arg(dirNameBox));
    // AlreadyThere counts as success, so a file that is in the gameset folder can be used for an
    // item without a new copy. The item arrays below are written only after one of these two
    // results.
    if (copied != MediaCopyResult::Copied && copied != MediaCopyResult::AlreadyThere)
        return error(QString(texts::MediaCopyFailed).arg(source, dirNameBox));
    store(ItemContents[item], contentBox[slot]);
    store(ItemTypes[item], typeBox[slot]);
    if (typeBox[slot] == u"P")
        m_playSound(sound::Sound::FirstCard);
    focusContentBox(slot);
}

// Why the file cannot become an item, before anything is copied: a name that the gameset file
// would not give back as written, or a file that the board would not show or play. Empty when
// it can.
QString ItemFields::mediaRefusal(const QString& source, const QString& name) const
{
    if (!records::isRecordableMediaName(name))
        return QString(texts::MediaNameRefused).arg(name);
    // Whatever is not a sound has to pass the picture check, so a name of some other kind gets the
    // picture refusal. The limits are converted for the message: 300000 ms would read as 5
    // minutes.
    if (mediaTypeLetter(name) == u"S") {
        if (!m_isPlayableSound(source))
            return QString(texts::SoundRefused)
                .arg(name)
                .arg(sound::MaxSoundMs / 60000)
                .arg(sound::MaxSoundFileBytes / (1024 * 1024));
    } else if (!widgets::isShowablePicture(source)) {
        return QString(texts::PictureRefused)
            .arg(name)
            .arg(widgets::MaxPictureFileBytes / (1024 * 1024));
    }
    return {};
}

bool ItemFields::isDuplicate(const QString& name, int item) const
{
    // Items count from 1, and the second bound keeps the loop within MaxItems even if ItemCount is
    // larger. The item being filled is skipped, so placing the same file in its own slot again is
    // no duplicate. Case is ignored: "Cat.bmp" matches "CAT.BMP".
    for (int i = 1; i <= ItemCount && i <= MaxItems; ++i) {
        if (i != item &&
            records::displayText(ItemContents[i]).compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

// The slot boxes

void ItemFields::ShowSample(int k)
{
    // Clearing first means that a type other than T, P or S leaves no sample from the slot shown
    // before.
    HideSample();
    const QString& type = typeBox[k];
    if (type == u"T") {
        sampleCardText = contentBox[k];
        sample = Sample::Card;
    } else if (type == u"P") {
        const QString path = gamesetFile(contentBox[k]);
        if (isReadableFile(path))
            showPicture(path);
        else
            sample = Sample::NotFound;
    } else if (type == u"S") {
        sample = Sample::PlaySound;
    }
}

void ItemFields::showPicture(const QString& path)
{
    HideSample();
    // The result may be null for a file that is no picture. The sample kind is set to Picture all
    // the same, so a caller that needs a real picture tests SamplePicture, as File1_Click does.
    SamplePicture = widgets::pictureFile(path, widgets::faceSourceSize(samplePictureSize));
    samplePicturePath = path;
    sample = Sample::Picture;
}

// The order matters: testType judges the normalised letter and may replace it with "T", and
// ShowSample then picks the sample from the final letter.
void ItemFields::txtType1_Enter(int k)
{
    normaliseType(k);
    testType(k);
    ShowSample(k);
}

void ItemFields::txtType1_Validate(int k)
{
    if (noGamesetOpen)
        return;
    normaliseType(k);
    // A slot with both boxes empty skips the test, which could otherwise report an error and put a
    // "T" into an unused slot. The two empty boxes are still stored.
    if (!typeBox[k].isEmpty() || !contentBox[k].isEmpty())
        testType(k);
    const int item = itemOfSlot(k);
    store(ItemTypes[item], typeBox[k]);
    store(ItemContents[item], contentBox[k]);
}

void ItemFields::typeBoxLostFocus(int k)
{
    txtType1_Validate(k);
    EditorModel::typeBoxLostFocus(k);
}

void ItemFields::normaliseType(int k)
{
    typeBox[k] = normalisedType(typeBox[k]);
}

// A wrong type is reported and replaced, so the box holds a valid letter on return either way.
// Both callers here rely on that and ignore the result.
bool ItemFields::testType(int k)
{
    if (isItemType(typeBox[k]))
        return true;
    error(texts::WrongType);
    typeBox[k] = QStringLiteral("T");
    return false;
}

// A picture or a sound names its file in the box itself: only a text is typed on the card,
// which would make the item a text.
void ItemFields::contentBoxGotFocus(int k)
{
    EditorModel::contentBoxGotFocus(k);
    // Spaces alone count as blank, so such a box still sends the typing to the sample card.
    if (!contentBox[k].trimmed().isEmpty() || typeBox[k] == u"P" || typeBox[k] == u"S")
        return;
    sampleCardText = contentBox[k];
    sample = Sample::Card;
    setFocus({FocusBox::SampleCard, 0});
}

void ItemFields::txtContent1_Click(int k)
{
    if (typeBox[k] == u"T")
        setFocus({FocusBox::SampleCard, 0});
}

void ItemFields::txtContent1_Change(int k)
{
    sampleCardText = contentBox[k];
}

void ItemFields::contentQuoteRefused()
{
    error(texts::QuotesNotAllowed);
}

void ItemFields::itemTooLong()
{
    error(QString(texts::ItemTooLong).arg(widgets::MaxCardTextChars));
}

// The sample card

void ItemFields::SampleCard_KeyPress()
{
    // The count is raised on the key press, so the item is already counted when SampleCard_KeyUp
    // puts the text into the slot.
    raiseItemCountToSelected();
}

void ItemFields::SampleCard_KeyUp()
{
    if (SelectedSlot == 0)
        return;
    // Typing on the card makes the slot a text, even if it held a picture or a sound. Only the
    // boxes change here; SampleCard_LostFocus stores the item.
    typeBox[SelectedSlot] = QStringLiteral("T");
    contentBox[SelectedSlot] = sampleCardText;
}

void ItemFields::SampleCard_LostFocus()
{
    // For a picture or a sound the content box holds a file name, which the card's text must not
    // overwrite when the card loses the focus.
    if (SelectedSlot == 0 || typeBox[SelectedSlot] != u"T" || noGamesetOpen)
        return;
    contentBox[SelectedSlot] = sampleCardText;
    const int item = itemOfSlot(SelectedSlot);
    store(ItemContents[item], sampleCardText);
    store(ItemTypes[item], QStringLiteral("T"));
}

void ItemFields::raiseItemCountToSelected()
{
    if (SelectedSlot > 0 && !noGamesetOpen)
        ItemCount = itemCountCovering(ItemCount, itemOfSlot(SelectedSlot));
}

void ItemFields::cmdPlaySound_Click()
{
    focusElsewhere();
    if (SelectedSlot == 0)
        return;
    // The type is not checked: a slot whose content names no readable file in the gameset folder
    // simply plays nothing.
    const QString path = gamesetFile(contentBox[SelectedSlot]);
    if (isReadableFile(path))
        m_playFile(path);
}

// The category box and the directory name box

void ItemFields::txtCategory_Click()
{
    // Only the first click takes the name. Later clicks keep it, so that txtCategory_LostFocus can
    // put it back after the box has been edited.
    if (OpenedCategory.isEmpty())
        OpenedCategory = categoryBox;
}

void ItemFields::categoryCharacterRefused()
{
    error(texts::CategoryCharacterRefused);
}

void ItemFields::otherBoxLostFocus(FocusBox box)
{
    switch (box) {
    case FocusBox::SampleCard:
        return SampleCard_LostFocus();
    case FocusBox::Category:
        return txtCategory_LostFocus();
    default:
        return;
    }
}

void ItemFields::txtCategory_LostFocus()
{
    // A category of spaces alone counts as empty and is replaced by the remembered name after the
    // message.
    if (!categoryBox.trimmed().isEmpty())
        return;
    error(texts::CategoryNeedsName);
    categoryBox = OpenedCategory;
}

void ItemFields::error(const QString& text)
{
    m_messages.error(text, texts::ErrorTitle);
}

} // namespace editor
