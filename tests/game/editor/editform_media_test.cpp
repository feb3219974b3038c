// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's screen with its pictures, sounds, item fields and sample area: what a user does
// with the mouse and the keyboard, from a click to the files, the boxes and the sounds.
#include "game/editor/editform.h"
#include "game/editor/filebox.h"
#include "records.h"
#include "support/testgamecontext.h"
#include "support/wavefiles.h"
#include "widgets/folderlist.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using platform::MessageButton;

namespace
{

// Drives the shown editor with real mouse and key events on a gameset that holds one slot for each
// kind of preview. A second temporary folder holds a picture and a sound to fetch from elsewhere.
// The constructor loads and activates the form, because focus decides most of what these tests
// look at, and then empties the sound list so that a test sees just its own sounds.
class MediaScreen : public testing::Test
{
protected:
    MediaScreen()
    {
        t.writeSystemSounds();
        // The six items fill slots 1 to 6: a text, a picture, a sound, a picture whose file is not
        // written, one whose file is no picture, and a text. Later tests count on these numbers,
        // with slot 7 as the first free one.
        t.writeFile("animals/animals.twd",
                    editortest::fileOf({"title:Animals", "T Dog", "P dog.gif", "S moo.wav",
                                        "P missing.jpg", "P broken.jpg", "T Cat"}));
        t.writeFile("animals/broken.jpg", "no picture");
        support::writeWave(t.path("animals"), "moo.wav", 50);
        t.writeFile("qorvel.ini", editortest::fileOf({"category=Animals.animals"}));
        QImage picture(800, 600, QImage::Format_RGB32);
        picture.fill(Qt::darkCyan);
        // The format is named because Qt does not write GIF files. The file thus holds BMP data
        // under a .gif name, and slot 2 must still preview as a picture.
        picture.save(t.path("animals/dog.gif"), "BMP");
        picture.save(outside.filePath("cow.jpg"));
        support::writeWave(outside.path(), "bark.wav", 50);
        // The state tells load() which gameset to open, so it has to be filled in before the form
        // is loaded.
        t.state.CategoryName = "Animals";
        t.state.GameDir = "animals";
        t.state.GameFile = "animals/animals.twd";
        form = std::make_unique<EditForm>(t);
        form->load();
        form->show();
        form->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
        t.sound.clear();
    }

    template <typename T = QWidget> T* control(const QString& name) const
    {
        T* found = form->findChild<T*>(name);
        // A missing control is reported by name here, before the null is handed to the caller.
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* typeBox(int k) const
    {
        return control<QLineEdit>(QStringLiteral("txtType1_%1").arg(k));
    }
    QLineEdit* contentBox(int k) const
    {
        return control<QLineEdit>(QStringLiteral("txtContent1_%1").arg(k));
    }
    // Which of the sample area's four controls show.
    std::vector<bool> sample() const
    {
        std::vector<bool> shown;
        // This order gives the vectors in the tests their meaning: text card, picture, play
        // button, not found. {false, true, false, false} is a picture.
        for (const char* name : {"SampleCard", "SamplePic", "cmdPlaySound", "SampleNotFound"})
            shown.push_back(control(QString::fromLatin1(name))->isVisible());
        return shown;
    }
    QPoint fileRow(const QString& name) const
    {
        auto* files = control<editor::FileBox>("File1");
        const QList<QListWidgetItem*> found = files->findItems(name, Qt::MatchExactly);
        EXPECT_EQ(found.size(), 1) << name.toStdString();
        // The rectangle is in the coordinates of the list's viewport, which is why clickFile sends
        // its events to the viewport and not to the list.
        return found.isEmpty() ? QPoint() : files->visualItemRect(found.first()).center();
    }
    void clickFile(const QString& name, bool twice = false)
    {
        QWidget* rows = control<editor::FileBox>("File1")->viewport();
        if (twice)
            QTest::mouseDClick(rows, Qt::LeftButton, {}, fileRow(name));
        else
            QTest::mouseClick(rows, Qt::LeftButton, {}, fileRow(name));
    }
    QWidget* focused() const { return QApplication::focusWidget(); }

    support::TestGameContext t;
    QTemporaryDir outside;
    std::unique_ptr<EditForm> form;
};

TEST_F(MediaScreen, APictureAndASoundFromAnotherFolderArePreviewedAndPutIntoSlots)
{
    // Slot 9 is the left half of row 5, while the items end in row 3. Row 4 stays empty, which
    // matters for the count and for saving below.
    QTest::mouseClick(contentBox(9), Qt::LeftButton);
    QTest::mouseClick(control("cmdLoadPicture"), Qt::LeftButton);
    EXPECT_TRUE(control("File1")->isVisible());
    EXPECT_EQ(t.sound.played(), QStringList{"_click2.wav"});
    control<widgets::FolderList>("Dir1")->setPath(outside.path());

    // One click previews the file; the double click further down puts it into the slot.
    clickFile("cow.jpg");
    EXPECT_EQ(sample(), std::vector<bool>({false, true, false, false}));
    EXPECT_FALSE(control<QLabel>("SamplePic")->pixmap().isNull());
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "5") << "slot 9 joined the gameset";

    clickFile("cow.jpg", true);
    EXPECT_EQ(typeBox(9)->text(), "P");
    EXPECT_EQ(contentBox(9)->text(), "cow.jpg");
    // The file was outside the gameset's folder, so using it has to copy it there; the slot holds
    // the bare name.
    EXPECT_TRUE(QFileInfo(t.path("animals/cow.jpg")).isFile());
    EXPECT_EQ(t.sound.played().last(), "_swipe1.wav");
    EXPECT_EQ(focused(), contentBox(9));

    QTest::mouseClick(contentBox(10), Qt::LeftButton);
    QTest::mouseClick(control("cmdLoadSound"), Qt::LeftButton);
    t.sound.clear();
    clickFile("bark.wav");
    EXPECT_EQ(t.sound.played(), QStringList{"bark.wav"});
    // Slot 10 is the right half of the row that slot 9 already counted, so the number of pairs
    // stays at 5.
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "5");
    clickFile("bark.wav", true);
    EXPECT_EQ(typeBox(10)->text(), "S");
    EXPECT_EQ(sample(), std::vector<bool>({false, false, true, false}));

    t.messages.expect(MessageButton::Yes);
    QTest::mouseClick(control("cmdSave"), Qt::LeftButton);
    // Record 0 is the title and records 1 to 6 are the first six items, so the two new ones start
    // at index 7.
    const QList<QByteArray> saved = editortest::recordsOf(t.readFile("animals/animals.twd"));
    // The empty row 4 between the last item and slot 9 is left out.
    EXPECT_EQ(saved.mid(7), (QList<QByteArray>{"P cow.jpg", "S bark.wav"}));
}

TEST_F(MediaScreen, TheSampleAreaPreviewsTheSelectedSlot)
{
    const struct {
        int slot;
        std::vector<bool> shown;
    } cases[] = {
        {1, {true, false, false, false}}, {2, {false, true, false, false}},
        {3, {false, false, true, false}}, {4, {false, false, false, true}},
        {5, {false, true, false, false}}, // the board's face for a file that is no picture
    };
    for (const auto& c : cases) {
        // Focus alone selects the slot; no click is needed for the sample to change.
        typeBox(c.slot)->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(sample(), c.shown) << "slot " << c.slot;
    }
    t.sound.clear();
    QTest::mouseClick(typeBox(3), Qt::LeftButton);
    QTest::mouseClick(control("cmdPlaySound"), Qt::LeftButton);
    EXPECT_EQ(t.sound.played(), QStringList{"moo.wav"});
}

TEST_F(MediaScreen, ATypeBoxIsValidatedBeforeTheButtonThatTookTheFocusIsClicked)
{
    // Slot 7 is the first free slot after the six items.
    typeBox(7)->setFocus(Qt::TabFocusReason);
    typeBox(7)->selectAll();
    QTest::keyClicks(typeBox(7), "x");
    t.messages.expect(MessageButton::Ok);
    // The click moves the focus before it presses the button, so the box is checked and its value
    // stored first. In the other order the "x" would be stored under the slot that the rows had
    // moved to.
    QTest::mouseClick(control("cmdDown"), Qt::LeftButton);
    EXPECT_EQ(t.messages.texts(),
              QStringList{"The type must be T for text, P for picture, or S for sound."});
    EXPECT_EQ(form->model().ItemTypes[7], "T") << "stored before the rows moved";
    // Down moves the view by one row of two items, so item 7 now shows in box 5.
    EXPECT_EQ(typeBox(5)->text(), "T") << "the item, one row up now";
    EXPECT_EQ(t.sound.played(), QStringList{"_click4.wav"});
}

TEST_F(MediaScreen, EnterInATypeBoxShowsTheSampleOfTheNewType)
{
    typeBox(1)->setFocus(Qt::TabFocusReason);
    typeBox(1)->selectAll();
    // The blanks and the small letter are there on purpose: the box must end up with a plain "S".
    QTest::keyClicks(typeBox(1), " s ");
    QTest::keyClick(typeBox(1), Qt::Key_Return);
    EXPECT_EQ(typeBox(1)->text(), "S");
    EXPECT_EQ(sample(), std::vector<bool>({false, false, true, false}));
    // Return applies the type without leaving the box, so typing can go on there.
    EXPECT_EQ(focused(), typeBox(1));
}

TEST_F(MediaScreen, ClickingIntoATextGoesToTheCardAndTabbingStaysInTheBox)
{
    contentBox(1)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focused(), contentBox(1));
    // Slot 6 is a text, and a text is edited on the sample card. With the Tab reason above, the
    // box of slot 1 kept the focus.
    QTest::mouseClick(contentBox(6), Qt::LeftButton);
    EXPECT_EQ(focused(), control("SampleCard"));
    QTest::mouseClick(contentBox(2), Qt::LeftButton);
    EXPECT_EQ(focused(), contentBox(2)) << "a picture keeps its box";
}

// A box that handed the focus on to the card shows no caret: only the card takes the keys.
TEST_F(MediaScreen, AnEmptyContentBoxHandsTheFocusToTheCardWithoutKeepingACaret)
{
    // Counts the dark pixels inside a box. Three pixels at each side are left out to keep the
    // frame from counting, and as the box is empty, a dark pixel inside would be a caret.
    const auto darkPixels = [](QWidget* box) {
        const QImage shown = box->grab().toImage();
        const QRect inside = box->contentsRect().adjusted(3, 3, -3, -3);
        int dark = 0;
        for (int y = inside.top(); y <= inside.bottom(); ++y)
            for (int x = inside.left(); x <= inside.right(); ++x)
                dark += qGray(shown.pixel(x, y)) < 128 ? 1 : 0;
        return dark;
    };
    for (const Qt::FocusReason reason : {Qt::MouseFocusReason, Qt::TabFocusReason}) {
        // The focus starts from another box in both rounds, so that the next call is a real change
        // of focus.
        contentBox(1)->setFocus(Qt::TabFocusReason);
        contentBox(8)->setFocus(reason);
        ASSERT_EQ(focused(), control("SampleCard")) << reason;
        EXPECT_EQ(darkPixels(contentBox(8)), 0) << reason;
    }
}

TEST_F(MediaScreen, LinesTypedOnTheCardMakeATextItemPastTheEnd)
{
    // Slot 12 is the right half of row 6, well past the last item in slot 6.
    QTest::mouseClick(contentBox(12), Qt::LeftButton);
    QWidget* card = control("SampleCard");
    ASSERT_EQ(focused(), card);
    // An access key clicks its button a moment later; it types nothing on the card.
    QTest::keyClick(card, Qt::Key_P, Qt::AltModifier);
    // The click comes a moment after the key, so the test has to wait for the file list and cannot
    // check it at once.
    EXPECT_TRUE(QTest::qWaitFor([this] { return control("File1")->isVisible(); }));
    EXPECT_EQ(typeBox(12)->text(), "");
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "3");

    // The card must have the focus again before keys are typed on it.
    card->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(card, Qt::Key_Return);
    QTest::keyClick(card, Qt::Key_Return);
    QTest::keyClicks(card, "Owl");
    EXPECT_EQ(typeBox(12)->text(), "T");
    // Each Return is kept as a carriage return and a line feed, so two of them before the word
    // give two empty lines.
    EXPECT_EQ(contentBox(12)->text(), "\r\n\r\nOwl");
    // Row 6 is now the last one used, and the empty rows before it count as well: 12 / 2 = 6.
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "6");
    // Moving to another slot comes first, then the model is asked: the text must have stayed with
    // item 12.
    QTest::mouseClick(contentBox(1), Qt::LeftButton);
    EXPECT_EQ(form->model().ItemContents[12], "\r\n\r\nOwl");
    EXPECT_EQ(form->model().ItemTypes[12], "T");
}

// A step started from the keyboard (an access key, a menu) leaves the focus on the card; its
// message box, a window of its own, gives the focus back to it when it closes.
TEST_F(MediaScreen, TextTypedOnTheCardAfterAMessageReachesTheItem)
{
    for (const bool boxWindow : {false, true}) {
        SCOPED_TRACE(boxWindow ? "the box takes the window's focus" : "the focus stays");
        // Each round uses a free slot of its own, so the text of the first round cannot help the
        // second.
        const int slot = boxWindow ? 9 : 7;
        QTest::mouseClick(contentBox(slot), Qt::LeftButton);
        QWidget* card = control("SampleCard");
        ASSERT_EQ(focused(), card);
        QTest::keyClicks(card, "Gong");
        QWidget window;
        if (boxWindow) {
            // The callback runs while the message is up. It lets another window take the
            // activation and give it back, as a message box of its own would do.
            t.messages.onShow = [&](const platform::MessageRequest&) {
                window.show();
                window.activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
                window.hide();
                form->activateWindow();
                EXPECT_TRUE(QTest::qWaitForWindowActive(form.get()));
            };
        }
        t.messages.expect(MessageButton::Cancel); // Save Existing animals.TWD first?
        control<QAction>("mnuLoad")->trigger();
        // The callback refers to a window that ends with this round, so it is removed before that
        // happens.
        t.messages.onShow = nullptr;
        ASSERT_EQ(focused(), card);
        QTest::keyClicks(card, "Y");
        EXPECT_EQ(contentBox(slot)->text(), "GongY");
        // One row down and up again fills the boxes anew from the model. A "Y" that had reached
        // only the box would be lost here.
        QTest::mouseClick(control("cmdDown"), Qt::LeftButton);
        QTest::mouseClick(control("cmdUp"), Qt::LeftButton);
        EXPECT_EQ(contentBox(slot)->text(), "GongY");
        EXPECT_EQ(form->model().ItemContents[slot], "GongY");
    }
}

TEST_F(MediaScreen, QuotesAndFullStopsAreRefusedWhereTheyCannotBeKept)
{
    contentBox(1)->setFocus(Qt::TabFocusReason);
    // The caret goes to the end with nothing selected, so the keys add to the text.
    contentBox(1)->end(false);
    t.messages.expect(MessageButton::Ok);
    // The quote is dropped with one message, and the letter after it is still accepted: "Dog"
    // becomes "Dogs".
    QTest::keyClicks(contentBox(1), "\"s");
    EXPECT_EQ(contentBox(1)->text(), "Dogs");

    QLineEdit* category = control<QLineEdit>("txtCategory");
    category->setFocus(Qt::TabFocusReason);
    category->end(false);
    t.messages.expect(MessageButton::Ok);
    QTest::keyClicks(category, ".");
    EXPECT_EQ(category->text(), "Animals");
    EXPECT_EQ(t.messages.texts(),
              QStringList({"Quotes not allowed.",
                           "The game name cannot hold a full stop (\".\") or a double quote."}));
}

// A quote or a full stop that a file holds is shown as read; it draws no message, however
// often the screen shows its values again.
TEST(QuotedValues, AreShownAsReadWithoutAMessage)
{
    // This test builds its own context, since the fixture's gameset holds neither a quote nor a
    // full stop.
    support::TestGameContext t;
    t.writeSystemSounds();
    t.writeFile("states/states.twd", "title:U.S. States\r\nT say \"hi\"\r\nT Ohio\r\n");
    t.state.CategoryName = "U.S. States";
    t.state.GameDir = "states";
    t.state.GameFile = "states/states.twd";
    EditForm form(t);
    form.load();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    // Paging down and up makes the screen write its values into the boxes again, which is where a
    // message could come from.
    QTest::mouseClick(form.findChild<QPushButton*>("cmdDown"), Qt::LeftButton);
    QTest::mouseClick(form.findChild<QPushButton*>("cmdUp"), Qt::LeftButton);
    // Events still waiting are handled first, so a message that comes late would be seen too.
    QApplication::processEvents();
    EXPECT_EQ(t.messages.texts(), QStringList());
    EXPECT_EQ(form.findChild<QLineEdit*>("txtContent1_1")->text(), "say \"hi\"");
    EXPECT_EQ(form.findChild<QLineEdit*>("txtCategory")->text(), "U.S. States");
}

} // namespace
