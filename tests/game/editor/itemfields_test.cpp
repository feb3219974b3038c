// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's item fields without a screen: the media browser's preview and placing of
// pictures and sounds, the type letter, the sample card and the two name boxes.
#include "game/editor/gamesetfiles.h"
#include "game/editor/itemfields.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "sound/silentsoundservice.h"
#include "support/testservices.h"
#include "support/wavefiles.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace editor
{
namespace
{

using platform::MessageButton;

// Sets up the item fields against a throwaway program folder holding one gameset, "animals", and a
// second folder, outside, that stands for wherever the user browses. The tests write the public
// box fields directly and then call the handler a screen would call, because setting a field
// triggers nothing by itself. A slot is a visible row counted from 1, and its item is
// FirstVisibleItem + slot - 1. Typed values sit in typeBox and contentBox until the slot is left,
// and then reach ItemTypes and ItemContents, so many tests check both pairs. Sounds and played
// paths are recorded in lists instead of being heard.
class Fields : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(outside.isValid());
        // This is the one file in the gameset folder at the start, so a listing of exactly
        // animals.twd, or a count of 1, later proves that nothing was copied.
        services.writeFile("animals/animals.twd", "\"title:Animals\"\r\n");
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(outside.filePath("dog.jpg")));
        // BMP bytes under a .GIF name: the picture must be recognised by its content. The
        // upper-case name also serves the tests that compare names without regard to case.
        ASSERT_TRUE(
            picture.save(outside.filePath("DOG.GIF"), "BMP")); // decodes whatever its ending
        ASSERT_FALSE(support::writeWave(outside.path(), "bark.wav").isEmpty());
        writeOutside("broken.jpg", "no picture in here");
        // The opened name and the name in the box must agree, since placing a file is refused
        // while they differ.
        f.OpenedDirName = f.dirNameBox = "animals";
        f.OpenedCategory = f.categoryBox = "Animals";
        f.ShowSlots();
    }
    void writeOutside(const QString& name, const QByteArray& bytes)
    {
        QFile file(outside.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Fills the items from number 1 upwards, sets the count to the length of the list and redraws
    // the slots. Entries beyond the list keep what they held before, which matters to tests that
    // call this in a loop.
    void items(std::initializer_list<std::pair<const char*, const char*>> list)
    {
        int n = 0;
        for (const auto& [type, content] : list) {
            ++n;
            f.ItemTypes[n] = type;
            f.ItemContents[n] = content;
        }
        f.ItemCount = n;
        f.ShowSlots();
    }
    // Selects slot k through its type box, as a click on it does.
    void select(int k)
    {
        f.focusTypeBox(k);
        sounds.clear();
    }
    // Lists what the "animals" folder really holds on disk, independent of what the fields believe
    // was copied.
    QStringList gamesetFiles() const
    {
        return services.files.findEntries(services.path("animals"), "*");
    }

    // The order of these members matters: soundService and f are built from references into
    // services, and the callbacks given to f write to sounds and playedFiles. Members are built
    // top down and destroyed bottom up, so f must stay last.
    support::TestServices services;
    QTemporaryDir outside;
    QStringList sounds;
    QStringList playedFiles;
    sound::SilentSoundService soundService{services.clock, services.files};
    // The three callbacks are, in order, the program's own sounds, the playing of a file by path,
    // and the question whether a file is playable. The last goes to the real check of the silent
    // service, so the refusal tests depend on actual wave bytes.
    ItemFields f{services.messages,
                 services.files,
                 services.programFolder(),
                 [this](sound::Sound played) { sounds << sound::fileName(played); },
                 [this](const QString& path) { playedFiles << path; },
                 [this](const QString& path) { return soundService.isPlayable(path); }};
};

// The media browser

TEST_F(Fields, LoadPictureWithNothingSelectedSelectsSlotOne)
{
    f.cmdLoadPicture_Click();
    EXPECT_EQ(f.SelectedSlot, 1);
    EXPECT_EQ(f.focus().box, FocusBox::SampleCard) << "slot 1 is empty, so the card takes it";
    EXPECT_TRUE(f.mediaListsVisible);
    EXPECT_EQ(f.mediaPattern, "*.gif;*.jpg;*.bmp;*.png;*.jpeg");
    EXPECT_EQ(sounds, QStringList({"_click2.wav"}));

    items({{"T", "Dog"}, {"T", "Cat"}});
    select(2);
    // select() emptied the list, so the two sounds expected below are one from opening the browser
    // and one from cancelling it. Slot 2 already has content, so the focus stays in its box
    // instead of going to the card.
    f.cmdLoadSound_Click();
    EXPECT_EQ(f.mediaPattern, "*.wav");
    EXPECT_EQ(f.focus(), (Focus{FocusBox::Content, 2}));
    f.cmdCancel_Click();
    EXPECT_FALSE(f.mediaListsVisible);
    EXPECT_EQ(sounds, QStringList({"_click2.wav", "_click1.wav"}));
}

TEST_F(Fields, APicturePreviewMakesTheSelectedSlotPartOfTheGameAndASoundDoesNot)
{
    // With 21 as the first visible item, slot 5 is item 25, well beyond the count of 12. Items
    // come in pairs, so a picture preview raises the count to the next even number, 26, which is
    // 13 pairs. The sound preview before it must leave 12 alone.
    f.ItemCount = 12;
    f.FirstVisibleItem = 21;
    f.ShowSlots();
    select(5);
    f.File1_Click(outside.path(), "bark.wav");
    EXPECT_EQ(playedFiles, QStringList({outside.filePath("bark.wav")}));
    EXPECT_EQ(f.ItemCount, 12);

    f.File1_Click(outside.path(), "dog.jpg");
    EXPECT_EQ(f.ItemCount, 26);
    EXPECT_EQ(f.numOfPairsText(), "13");
    EXPECT_EQ(f.sample, Sample::Picture);
    EXPECT_EQ(f.SamplePicture.size(), QSize(800, 600));
    EXPECT_TRUE(gamesetFiles().size() == 1) << "a preview copies nothing";
}

TEST_F(Fields, APreviewOfAFileThatIsNoPictureJoinsNothing)
{
    // The count starts at 0 here, so any joining by the broken picture would show at once. The
    // sample still switches to Picture, but with a null image.
    select(3);
    f.File1_Click(outside.path(), "broken.jpg");
    EXPECT_EQ(f.sample, Sample::Picture);
    EXPECT_TRUE(f.SamplePicture.isNull()) << "the screen draws the board's face for it";
    EXPECT_EQ(f.ItemCount, 0);

    // A named pipe has a picture's ending but is no regular file. Opening one for reading normally
    // waits for a writer, so a preview that tried it would hang the test instead of failing it.
    ASSERT_EQ(mkfifo(QFile::encodeName(outside.filePath("pipe.gif")).constData(), 0600), 0);
    // The broken picture left the sample at Picture. Hiding it first makes Hidden the known
    // starting point for the names below.
    f.HideSample();
    for (const char* name : {"pipe.gif", "missing.gif", "notes.txt"}) {
        f.File1_Click(outside.path(), name);
        EXPECT_EQ(f.sample, Sample::Hidden) << name;
    }
    f.File1_Click(outside.path(), "pipe.wav");
    EXPECT_TRUE(playedFiles.isEmpty());
}

// Placing needs no preview beforehand. It copies the file, sets the type from the kind of file,
// and writes the boxes and the stored item in one go, without waiting for the slot to be left.
TEST_F(Fields, ADoubleClickCopiesTheFileAndPutsItIntoTheSlot)
{
    items({{"T", "Dog"}, {"T", "Cat"}});
    select(2);
    f.File1_DblClick(outside.path(), "dog.jpg");
    EXPECT_EQ(services.readFile("animals/dog.jpg").size(),
              QFileInfo(outside.filePath("dog.jpg")).size());
    EXPECT_EQ(f.typeBox[2], "P");
    EXPECT_EQ(f.contentBox[2], "dog.jpg");
    EXPECT_EQ(f.ItemTypes[2], "P");
    EXPECT_EQ(f.ItemContents[2], "dog.jpg");
    EXPECT_EQ(sounds, QStringList({"_swipe1.wav"}));
    EXPECT_EQ(f.focus(), (Focus{FocusBox::Content, 2}));
    EXPECT_EQ(f.sample, Sample::Picture);

    // Emptied so that the check after the second placing speaks for the sound file alone.
    sounds.clear();
    f.File1_DblClick(outside.path(), "bark.wav");
    EXPECT_EQ(f.ItemTypes[2], "S");
    EXPECT_EQ(f.ItemContents[2], "bark.wav");
    QFile bark(outside.filePath("bark.wav"));
    ASSERT_TRUE(bark.open(QIODevice::ReadOnly));
    EXPECT_EQ(services.readFile("animals/bark.wav"), bark.readAll());
    EXPECT_TRUE(sounds.isEmpty()) << "only a picture swipes";
    EXPECT_EQ(f.sample, Sample::PlaySound);
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

TEST_F(Fields, ANameElsewhereInTheGameIsAskedAboutIgnoringCase)
{
    // Item 3 holds dog.gif, which matches DOG.GIF once case is ignored. The selected slot is 1, so
    // the match lies elsewhere in the game and the question comes up.
    items({{"T", "Dog"}, {"P", "x.gif"}, {"P", "dog.gif"}, {"T", "Dog"}});
    select(1);
    // The answer has to be queued before the call, because the question is asked and answered
    // inside File1_DblClick.
    services.messages.expect(MessageButton::No);
    f.File1_DblClick(outside.path(), "DOG.GIF");
    ASSERT_EQ(services.messages.shown().size(), 1);
    const platform::MessageRequest& question = services.messages.last();
    EXPECT_EQ(question.text, "This item already exists in the current game.  Insert here anyway?");
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageButton::No);
    EXPECT_EQ(question.icon, platform::MessageIcon::None);
    EXPECT_EQ(question.title, "");
    EXPECT_EQ(f.typeBox[1], "T");
    EXPECT_EQ(f.contentBox[1], "Dog");
    EXPECT_EQ(f.ItemContents[1], "Dog");
    // After No, the folder is as untouched as the slot: the question comes before the copy.
    EXPECT_EQ(gamesetFiles(), QStringList({"animals.twd"}));

    services.messages.expect(MessageButton::Yes);
    f.File1_DblClick(outside.path(), "DOG.GIF");
    EXPECT_EQ(f.ItemContents[1], "DOG.GIF");
    EXPECT_EQ(gamesetFiles().size(), 2);

    // Slot 3 holds dog.gif itself, and a slot's own name does not count. The question can
    // therefore only come from item 1, which took DOG.GIF in the step above.
    select(3);
    services.messages.clear();
    services.messages.expect(MessageButton::No);
    f.File1_DblClick(outside.path(), "DOG.GIF");
    EXPECT_EQ(services.messages.shown().size(), 1) << "item 1 holds the name now";
}

TEST_F(Fields, TheSlotsOwnNameIsNoDuplicate)
{
    // Dog.jpg and dog.jpg are the same name when case is ignored, but the match is the slot being
    // filled, so no question is asked. The item then takes the spelling of the file just placed.
    items({{"P", "Dog.jpg"}, {"T", "Dog"}});
    select(1);
    f.File1_DblClick(outside.path(), "dog.jpg");
    EXPECT_TRUE(services.messages.shown().isEmpty());
    EXPECT_EQ(f.ItemContents[1], "dog.jpg");
}

TEST_F(Fields, AFileOfTheGamesetFolderIsNotCopiedButPutIntoTheSlot)
{
    // The source and the target would be the same file here, and a copy onto itself could destroy
    // it. Comparing the bytes afterwards shows that it came through whole, and the count of 2 is
    // animals.twd plus this file.
    const QByteArray moo = support::waveBytes({{}}, 800);
    services.writeFile("animals/Moo.WAV", moo);
    items({{"T", "Cow"}, {"T", ""}});
    select(2);
    f.File1_DblClick(services.path("animals"), "Moo.WAV");
    EXPECT_EQ(f.ItemTypes[2], "S");
    EXPECT_EQ(f.ItemContents[2], "Moo.WAV");
    EXPECT_EQ(services.readFile("animals/Moo.WAV"), moo);
    EXPECT_EQ(gamesetFiles().size(), 2);
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

TEST_F(Fields, NothingIsPlacedWithoutASlotOrUnderAChangedDirectoryName)
{
    f.ShowSlots();
    // The case without a slot must run first, because the second one selects slot 1 and nothing
    // deselects it. In the second, "birds" in the box no longer matches the opened "animals".
    const struct {
        int slot;
        const char* box;
        const char* error;
    } cases[] = {
        {0, "animals", "no slot is selected to put this file in."},
        {1, "birds",
         "The directory name has changed.  Before continuing, hit SAVE GAME to save this game to "
         "the new name, or hit NEW GAME to create an empty game by this name."},
    };
    for (const auto& c : cases) {
        if (c.slot > 0)
            select(c.slot);
        f.dirNameBox = c.box;
        services.messages.expect(MessageButton::Ok);
        f.File1_DblClick(outside.path(), "dog.jpg");
        EXPECT_EQ(services.messages.last().text, c.error);
        EXPECT_EQ(services.messages.last().title, "Twindle Zodovovavor Error!");
        EXPECT_EQ(services.messages.last().icon, platform::MessageIcon::Error);
        EXPECT_EQ(f.ItemContents[1], "");
        EXPECT_EQ(gamesetFiles(), QStringList({"animals.twd"}));
        // The refusal must not create a folder for the new name either; that is left to SAVE GAME
        // or NEW GAME, as the message says.
        EXPECT_FALSE(services.files.exists(services.path("birds")));
    }
    EXPECT_TRUE(f.dirNameYellow);
}

// A missing gameset folder, or one that is a link to a folder elsewhere, receives nothing.
TEST_F(Fields, AFailedCopyLeavesTheItemsAsTheyWere)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QFile::link(elsewhere.path(), services.path("mine")));
    const struct {
        const char* dir;
        QString error;
    } cases[] = {
        {"gone", "An Unknown error has happened copying the file " + outside.filePath("dog.jpg") +
                     " to the directory gone"},
        {"mine", QString(game::texts::LinkedDirectory).arg("mine")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dir);
        items({{"T", "Dog"}, {"T", "Cat"}});
        // Both names are set together, so the check for a changed directory name passes and the
        // copy itself is what fails.
        f.OpenedDirName = f.dirNameBox = c.dir;
        select(2);
        services.messages.expect(MessageButton::Ok);
        f.File1_DblClick(outside.path(), "dog.jpg");
        EXPECT_EQ(services.messages.last().text, c.error);
        // A failed copy is noticed after the boxes were filled: they show dog.jpg and P while the
        // stored item is still Cat and T. The refusals in the next tests come earlier and leave
        // the boxes alone as well.
        EXPECT_EQ(f.contentBox[2], "dog.jpg") << "the boxes show the file";
        EXPECT_EQ(f.typeBox[2], "P");
        EXPECT_EQ(f.ItemContents[2], "Cat");
        EXPECT_EQ(f.ItemTypes[2], "T");
        EXPECT_TRUE(sounds.isEmpty());
        // Leaves the slot before the next round. Whatever that stores, items() overwrites at the
        // top of the loop.
        f.focusElsewhere();
    }
    // Had the link been followed, the picture would have landed in this folder.
    EXPECT_TRUE(QDir(elsewhere.path()).isEmpty());
}

TEST_F(Fields, AnUnreadableSourceIsRefusedAndNothingChanges)
{
    items({{"T", "Dog"}, {"T", "Cat"}});
    // As with the preview, a pipe must be turned away without being opened, or the call could wait
    // for ever. The missing file beside it gets the same message.
    ASSERT_EQ(mkfifo(QFile::encodeName(outside.filePath("pipe.wav")).constData(), 0600), 0);
    select(2);
    for (const char* name : {"pipe.wav", "missing.wav"}) {
        services.messages.expect(MessageButton::Ok);
        f.File1_DblClick(outside.path(), name);
        EXPECT_EQ(services.messages.last().text,
                  "The file " + outside.filePath(name) + " cannot be read.  Nothing was copied.");
        EXPECT_EQ(f.contentBox[2], "Cat");
        EXPECT_EQ(f.ItemContents[2], "Cat");
    }
    EXPECT_EQ(gamesetFiles(), QStringList({"animals.twd"}));
}

// What the gameset file would not give back as written, or the board would not show or play,
// is refused before a byte is copied.
TEST_F(Fields, AFileTheGameCouldNotKeepOrPlayIsRefusedBeforeCopying)
{
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // These are valid pictures, so the name is the sole reason to refuse them. The format is given
    // explicitly because an ending such as "bmp " with a blank would not tell QImage what to
    // write.
    for (const char* name : {" lead.bmp", "trail.bmp ", "q\"uote.bmp"})
        ASSERT_TRUE(picture.save(outside.filePath(name), "BMP"));
    QFile big(outside.filePath("big.wav"));
    // 65 MB lies just above the limit of 64 MB that the message names.
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(65 * 1024 * 1024));
    big.close();
    writeOutside("empty.wav", "");
    // The length of 12 is passed because the text contains zero bytes and would otherwise end at
    // the first one. The size field of 4 covers just the word WAVE, so this is a RIFF header with
    // no format and no sound data behind it.
    writeOutside("bare.wav", QByteArray("RIFF\x04\0\0\0WAVE", 12));
    writeOutside("align0.wav", support::waveBytes({{1, 1, 8000, 8, -1, 0}}, 800));
    // Fills in the file name and the two limits, 5 minutes and 64 MB. The big.wav case below
    // spells the same message out in full, so a change to the shared text is noticed there.
    const auto soundRefused = [](const char* name) {
        return QString(game::texts::SoundRefused).arg(name).arg(5).arg(64);
    };
    // Starts with the quote that closes the file name, so each case adds only the opening words
    // and the name.
    const QString nameRefused =
        "\" cannot be kept in a game file: a name cannot hold a double quote or begin or end "
        "with a blank.  Please rename the file.  Nothing was copied.";
    const std::pair<const char*, QString> cases[] = {
        {" lead.bmp", "The file name \" lead.bmp" + nameRefused},
        {"trail.bmp ", "The file name \"trail.bmp " + nameRefused},
        {"q\"uote.bmp", "The file name \"q\"uote.bmp" + nameRefused},
        {"big.wav", "The sound big.wav is no wave sound the game can play, or it is longer than 5 "
                    "minutes or larger than 64 MB.  Nothing was copied."},
        {"empty.wav", soundRefused("empty.wav")},
        {"bare.wav", soundRefused("bare.wav")},
        {"align0.wav", soundRefused("align0.wav")},
        {"broken.jpg", "The picture broken.jpg is larger than 32 MB or cannot be read as a "
                       "picture, and the game cannot show it.  Nothing was copied."},
    };
    items({{"T", "Dog"}, {"T", "Cat"}});
    for (const auto& [name, message] : cases) {
        select(2);
        // Cleared in every round so that texts() can be compared with exactly one message: a file
        // must not be refused for two reasons in a row.
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);
        f.File1_DblClick(outside.path(), name);
        EXPECT_EQ(services.messages.texts(), QStringList{message}) << name;
        EXPECT_EQ(f.contentBox[2], "Cat") << name;
        EXPECT_EQ(f.ItemContents[2], "Cat") << name;
    }
    EXPECT_EQ(gamesetFiles(), QStringList({"animals.twd"}));
}

// The type box

TEST_F(Fields, EnterInATypeBoxNormalisesTestsAndShowsTheSample)
{
    // This file exists but cannot be decoded, and still counts as Picture; NotFound is kept for a
    // file that is not there.
    services.writeFile("animals/dog.gif", "no picture");
    QImage(10, 10, QImage::Format_RGB32).save(services.path("animals/cat.jpg"));
    const struct {
        const char* typed;
        const char* content;
        const char* type;
        Sample sample;
        bool error;
    } cases[] = {
        {" p ", "cat.jpg", "P", Sample::Picture, false},
        {" p ", "CAT.JPG", "P", Sample::Picture, false},
        {"p", "dog.gif", "P", Sample::Picture, false}, // the board's face for a broken picture
        {"P", "missing.gif", "P", Sample::NotFound, false},
        {"sound", "bark.wav", "S", Sample::PlaySound, false},
        {"text", "Dog", "T", Sample::Card, false},
        {"x", "Dog", "T", Sample::Card, true},
        {"", "", "T", Sample::Card, true},
    };
    select(1);
    for (const auto& c : cases) {
        f.typeBox[1] = c.typed;
        f.contentBox[1] = c.content;
        if (c.error)
            services.messages.expect(MessageButton::Ok);
        services.messages.clear();
        f.txtType1_Enter(1);
        EXPECT_EQ(f.typeBox[1], c.type) << c.typed;
        EXPECT_EQ(f.sample, c.sample) << c.typed << " " << c.content;
        EXPECT_EQ(services.messages.shown().size(), c.error ? 1 : 0) << c.typed;
    }
    EXPECT_EQ(services.messages.last().text,
              "The type must be T for text, P for picture, or S for sound.");
}

TEST_F(Fields, LeavingATypeBoxValidatesAndStoresTheSlot)
{
    // Leaving differs from entering for an empty slot: no type and no content stays empty without
    // a message, where entering gave T and an error. An unknown letter is still reported and
    // becomes T, even when the content is empty.
    const struct {
        const char* typed;
        const char* content;
        const char* stored;
        bool error;
    } cases[] = {
        {"sound", "bark.wav", "S", false},
        {"x", "Dog", "T", true},
        {"x", "", "T", true},
        {"", "", "", false},
        {" t", "Dog", "T", false},
    };
    for (const auto& c : cases) {
        select(3);
        f.typeBox[3] = c.typed;
        f.contentBox[3] = c.content;
        if (c.error)
            services.messages.expect(MessageButton::Ok);
        services.messages.clear();
        f.focusElsewhere();
        EXPECT_EQ(f.typeBox[3], c.stored) << c.typed;
        EXPECT_EQ(f.ItemTypes[3], c.stored) << c.typed;
        EXPECT_EQ(f.ItemContents[3], c.content) << c.typed;
        EXPECT_EQ(services.messages.shown().size(), c.error ? 1 : 0) << c.typed;
    }
}

TEST_F(Fields, ValuesTypedBeforeAPagingStepSurviveIt)
{
    items({{"T", "Dog"}, {"T", "Cat"}});
    select(2);
    // Paging fills the boxes again from the stored items, so the typed values must be stored
    // before the page turns. That "p" comes back as "P" shows that they also went through the type
    // check.
    f.typeBox[2] = "p";
    f.contentBox[2] = "cat.gif";
    f.cmdDown_Click();
    f.cmdUp_Click();
    EXPECT_EQ(f.typeBox[2], "P");
    EXPECT_EQ(f.contentBox[2], "cat.gif");
}

// The content box and the sample card

TEST_F(Fields, AnEmptyContentBoxHandsTheFocusToTheCardAndTypingMakesAText)
{
    items({{"T", "Dog"}, {"T", "Cat"}});
    // With 11 as the first visible item, slot 4 is item 14.
    f.FirstVisibleItem = 11;
    f.ShowSlots();
    f.focusContentBox(4);
    EXPECT_EQ(f.focus().box, FocusBox::SampleCard);
    EXPECT_EQ(f.sample, Sample::Card);
    EXPECT_EQ(f.sampleCardText, "");
    // Moving into an empty slot does not yet enlarge the game; only typing does. After the
    // keystroke the count is 14, already even, which makes 7 pairs.
    EXPECT_EQ(f.ItemCount, 2);

    // The leading line breaks are part of the text and must arrive unchanged, so nothing on the
    // way may trim it.
    f.sampleCardText = "\r\n\r\nOwl";
    f.SampleCard_KeyPress();
    f.SampleCard_KeyUp();
    EXPECT_EQ(f.ItemCount, 14);
    EXPECT_EQ(f.numOfPairsText(), "7");
    EXPECT_EQ(f.typeBox[4], "T");
    EXPECT_EQ(f.contentBox[4], "\r\n\r\nOwl");
    // Until now the text stood only in the boxes. Leaving the card is what stores it in item 14.
    f.focusElsewhere();
    EXPECT_EQ(f.ItemTypes[14], "T");
    EXPECT_EQ(f.ItemContents[14], "\r\n\r\nOwl");
}

// The type typed for a picture or a sound stays: its file name is typed into the box.
TEST_F(Fields, AnEmptyContentBoxOfAPictureOrASoundKeepsTheFocusAndTheType)
{
    for (const char* type : {"P", "S"}) {
        items({{"T", "Dog"}, {"T", "Cat"}});
        f.focusTypeBox(3);
        f.typeBox[3] = QString::fromLatin1(type);
        f.focusContentBox(3);
        EXPECT_EQ(f.focus(), (Focus{FocusBox::Content, 3})) << type;
        f.contentBox[3] = QStringLiteral("owl.png");
        // Moving on to slot 4 leaves slot 3, which stores its two boxes in item 3.
        f.focusTypeBox(4);
        EXPECT_EQ(f.ItemTypes[3], type);
        EXPECT_EQ(f.ItemContents[3], "owl.png") << type;
        f.focusElsewhere();
    }
}

TEST_F(Fields, ClickingIntoATextItemMovesToTheCardAndTabbingDoesNot)
{
    items({{"T", "Dog"}, {"P", "dog.gif"}});
    // A click reaches the box as two events, first the focus and then the click. Calling the first
    // alone stands for the Tab key, and only the second moves a text item to the card.
    f.focusContentBox(1);
    EXPECT_EQ(f.focus(), (Focus{FocusBox::Content, 1})) << "tabbed in";
    EXPECT_EQ(f.sample, Sample::Card);
    EXPECT_EQ(f.sampleCardText, "Dog");
    f.txtContent1_Click(1);
    EXPECT_EQ(f.focus().box, FocusBox::SampleCard) << "clicked";

    f.focusContentBox(2);
    f.txtContent1_Click(2);
    EXPECT_EQ(f.focus(), (Focus{FocusBox::Content, 2})) << "a picture item keeps the box";
}

TEST_F(Fields, TheCardAndTheContentBoxMirrorEachOther)
{
    items({{"T", "Dog"}, {"P", "dog.gif"}});
    f.focusContentBox(1);
    f.contentBox[1] = "Dogs";
    // The change handler carries the box's text to the card; in the other direction
    // SampleCard_KeyUp does it.
    f.txtContent1_Change(1);
    EXPECT_EQ(f.sampleCardText, "Dogs");

    f.setFocus({FocusBox::SampleCard, 0});
    f.sampleCardText = "Big\r\nDogs";
    f.SampleCard_KeyUp();
    EXPECT_EQ(f.contentBox[1], "Big\r\nDogs");
    // Going to another slot stores the card's text in item 1 and makes slot 2, a picture, the
    // current one for the next step.
    f.focusContentBox(2);
    EXPECT_EQ(f.ItemContents[1], "Big\r\nDogs");

    f.setFocus({FocusBox::SampleCard, 0});
    f.sampleCardText = "ignored";
    f.focusElsewhere();
    EXPECT_EQ(f.ItemContents[2], "dog.gif") << "the card writes only into a text item";
}

TEST_F(Fields, LineBreaksOfATextItemSurviveASaveAndALoad)
{
    // The category and directory named here match the ones the fixture opened, so the save works
    // on an entry that already exists.
    services.writeFile("qorvel.ini", "\"category=Animals.animals\"\r\n");
    GameState state;
    state.GameFile = "animals/animals.twd";
    state.GameDir = "animals";
    GamesetFiles files(f, state, services.messages, services.files, services.programFolder(),
                       [](sound::Sound) {});
    items({{"T", "Dog"}, {"T", "Cat"}});
    f.focusContentBox(2);
    f.txtContent1_Click(2);
    // The gameset file itself is made of lines ending in the same two characters, so breaks inside
    // a text have to be told apart from the ends of lines. Both leading and inner breaks are
    // tried.
    f.sampleCardText = "\r\n\r\nBig\r\nCat";
    f.SampleCard_KeyUp();
    f.focusElsewhere();
    ASSERT_TRUE(files.WriteGameFile());
    // Wipes the two items in memory, so that what is checked below can only have come from the
    // file.
    f.clearItems(2);
    files.LoadGameFile();
    EXPECT_EQ(f.ItemCount, 2);
    EXPECT_EQ(f.ItemContents[2], "\r\n\r\nBig\r\nCat");
    EXPECT_EQ(f.ItemTypes[2], "T");
}

TEST_F(Fields, PlaySoundPlaysTheSlotsFileFromTheGamesetFolder)
{
    // Four bytes are no complete wave file, yet the path is passed on for playing: this button
    // asks whether the file exists, while playability is checked when a file is placed.
    services.writeFile("animals/Bark.wav", "RIFF");
    items({{"S", "BARK.WAV"}, {"S", "missing.wav"}});
    f.cmdPlaySound_Click();
    EXPECT_TRUE(playedFiles.isEmpty()) << "no slot selected";
    select(1);
    EXPECT_EQ(f.sample, Sample::PlaySound);
    f.cmdPlaySound_Click();
    select(2);
    f.cmdPlaySound_Click();
    // One entry for three clicks: without a slot and with a missing file nothing is played. The
    // path carries the spelling on disk, Bark.wav, although the item says BARK.WAV.
    EXPECT_EQ(playedFiles, QStringList({services.path("animals/Bark.wav")}));
}

// The name boxes

TEST_F(Fields, AClearedCategoryGetsItsNameBack)
{
    f.setFocus({FocusBox::Category, 0});
    // Blanks alone count as no name. The old name comes back from OpenedCategory.
    f.categoryBox = "   ";
    services.messages.expect(MessageButton::Ok);
    f.focusElsewhere();
    EXPECT_EQ(services.messages.last().text, "The category must have a name.");
    EXPECT_EQ(f.categoryBox, "Animals");

    // A click on the box records its text as the opened name only while there is none: Birds is
    // taken, and Fish afterwards is not.
    f.OpenedCategory.clear();
    f.categoryBox = "Birds";
    f.txtCategory_Click();
    EXPECT_EQ(f.OpenedCategory, "Birds");
    f.categoryBox = "Fish";
    f.txtCategory_Click();
    EXPECT_EQ(f.OpenedCategory, "Birds");
}

TEST_F(Fields, TheDirectoryNameLosesItsSpacesAndItsYellow)
{
    f.focusDirNameBox();
    // Set after the box has the focus, so it is the leaving that must clear it, along with the
    // blanks around the name.
    f.dirNameYellow = true;
    f.dirNameBox = "  birds ";
    f.focusElsewhere();
    EXPECT_EQ(f.dirNameBox, "birds");
    EXPECT_FALSE(f.dirNameYellow);
}

TEST_F(Fields, RefusedCharactersAreNamedInTheirMessages)
{
    // Two answers are queued, one for each of the two messages that follow.
    services.messages.expect(MessageButton::Ok);
    services.messages.expect(MessageButton::Ok);
    f.categoryCharacterRefused();
    f.contentQuoteRefused();
    EXPECT_EQ(services.messages.texts(),
              QStringList({"The game name cannot hold a full stop (\".\") or a double quote.",
                           "Quotes not allowed."}));
}

} // namespace
} // namespace editor
