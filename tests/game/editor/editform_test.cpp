// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's screen: its controls at their places with their captions, the view following the
// rules (slot colours, the yellow box, the gameset list), the menus, the close box; and whole
// flows from the real launcher through AppScreens and back.
#include "game/appscreens.h"
#include "game/editor/listactions.h"
#include "game/editor/listimportdialog.h"
#include "game/editor/editform.h"
#include "game/gametexts.h"
#include "game/launcher/introform.h"
#include "platform/twips.h"
#include "records.h"
#include "records/gamesetarchive.h"
#include "support/testgamecontext.h"
#include "support/wavefiles.h"
#include "widgets/nameonlyiconprovider.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

using platform::MessageButton;

using editortest::fileOf;
using editortest::recordsOf;

namespace
{

// 14 text items "w1".."w14" in animals/animals.twd, category Animals.
void writeAnimals(support::TestServices& t)
{
    // The title is record 0, so item n is record n of the file. Later tests count on this when
    // they read a saved file back: at(1) is the first item.
    QList<QByteArray> records{"title:Animals"};
    for (int n = 1; n <= 14; ++n)
        records.append("T w" + QByteArray::number(n));
    t.writeFile(QStringLiteral("animals/animals.twd"), fileOf(records));
    // The ini ties the category Animals to the directory animals; the flows through the real
    // launcher find the gameset listed under that name.
    t.writeFile(QStringLiteral("qorvel.ini"), fileOf({"category=Animals.animals"}));
}

// Fixture for one editor window over test services. A test calls open() once, drives the controls
// with real mouse and key events, and then reads the widgets, the model, the recorded messages and
// sounds, or the files written. Questions are answered in advance: t.messages.expect() has to come
// before the action that shows the box, one call per box and in the order they appear.
class Screen : public testing::Test
{
protected:
    Screen()
    {
        t.writeSystemSounds();
        writeAnimals(t);
    }
    // Runs before the members are destroyed, so the form goes while the context it was built on
    // still exists. If the editor has closed and deleted itself, the QPointer is null and the
    // delete does nothing.
    ~Screen() override { delete form; }

    // Shows the editor on the animals gameset, or with none open. A test that changes the
    // gameset's file has to write it before this call, since the form loads here.
    void open(bool withGameset = true)
    {
        if (withGameset) {
            t.state.CategoryName = QStringLiteral("Animals");
            t.state.GameDir = QStringLiteral("animals");
            t.state.GameFile = QStringLiteral("animals/animals.twd");
        } else {
            // With no gameset named in the state, loading shows one notice, the request to type a
            // name into the yellow box. The answer is registered before the form is built, and the
            // notice stays in the message record until a test clears or skips it.
            t.messages.expect(MessageButton::Ok);
        }
        form = new EditForm(t);
        ASSERT_TRUE(form->load());
        form->show();
        form->activateWindow();
        // Keyboard focus exists only in the active window, so hasFocus() and
        // QApplication::focusWidget() mean nothing before this wait has succeeded.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
        // Drops whatever played during opening, so that a test can compare played() with the exact
        // list of sounds its own steps cause.
        t.sound.clear();
    }
    // Finds a child by object name and type. A missing control fails the test but still returns
    // null, because ASSERT_NE cannot be used in a function that returns a value.
    template <typename T = QWidget> T* control(const QString& name) const
    {
        T* found = form->findChild<T*>(name);
        EXPECT_NE(found, nullptr) << name.toStdString();
        return found;
    }
    QLineEdit* box(const QString& name) const { return control<QLineEdit>(name); }
    // Slots are numbered 1 to 20 across the rows: row r holds 2r-1 on the left and 2r on the
    // right, so row 10 holds slots 19 and 20. A slot is a position on the screen; the item it
    // shows depends on the paging.
    QLineEdit* typeBox(int k) const { return box(QStringLiteral("txtType1_%1").arg(k)); }
    QLineEdit* contentBox(int k) const { return box(QStringLiteral("txtContent1_%1").arg(k)); }
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    // Runs the menu entry's action without opening the menu. QAction::trigger() has no effect on a
    // disabled action.
    void trigger(const char* name) { control<QAction>(QString::fromLatin1(name))->trigger(); }
    // Tabs into the box and types: a click into a text item's content box would hand the
    // focus on to the sample card.
    void type(QLineEdit* into, const QString& text)
    {
        into->setFocus(Qt::TabFocusReason);
        // The old text is selected so that the first key replaces it. With an empty text nothing
        // is typed and the selection stays, which the paste test uses to have Ctrl+V replace the
        // whole content.
        into->selectAll();
        QTest::keyClicks(into, text);
    }
    QColor base(QWidget* w) const { return w->palette().color(QPalette::Base); }
    // The editor deletes itself through a deferred delete, which would otherwise wait for an event
    // loop the test does not run. Delivering those events here makes the QPointer null exactly
    // when the form has really gone.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }

    support::TestGameContext t;
    QPointer<EditForm> form;
};

// One row of the layout table: the object name, the rectangle as x, y, width and height in twips,
// and the caption expected on it.
struct Place {
    const char* name;
    QRect twips;
    const char* caption; // nullptr: not a captioned control
};

TEST_F(Screen, EveryControlLiesAtItsPlaceWithItsCaption)
{
    // Opened without a gameset, so the boxes hold their placeholder texts and the pair count is 0;
    // with animals loaded the captions in the table would not match.
    open(false);
    // The table samples the grid instead of listing all of it. Rows are 360 twips apart: row 1
    // lies at 1320, row 4 at 1320 + 3 * 360 = 2400 (cmdDEL4) and row 10 at 1320 + 9 * 360 = 4560
    // (cmdINS10).
    const std::vector<Place> places{
        {"Label1", {240, 240, 1815, 375}, "Game Name:"},
        {"txtCategory", {2040, 240, 3975, 420}, "New Game #1"},
        {"Label7", {6120, 240, 1215, 375}, "Directory:"},
        {"txtDirName", {7440, 240, 2055, 420}, "DIRNAME"},
        {"Label2", {2040, 840, 1215, 375}, "Item 1"},
        {"Label4", {3960, 840, 1695, 375}, "- Pairs With -"},
        {"Label3", {6840, 840, 1215, 375}, "Item 2"},
        {"cmdINS1", {120, 1320, 495, 285}, "INS"},
        {"cmdINS10", {120, 4560, 495, 285}, "INS"},
        {"txtType1_1", {720, 1320, 615, 285}, "Text1"},
        {"txtContent1_1", {1440, 1320, 3015, 285}, "Content 1"},
        {"txtType1_2", {5160, 1320, 615, 285}, "Text1"},
        {"txtContent1_2", {5880, 1320, 3015, 285}, "Content 1"},
        {"txtType1_19", {720, 4560, 615, 285}, "Text1"},
        {"txtContent1_20", {5880, 4560, 3015, 285}, "Content 1"},
        {"cmdDEL4", {9000, 2400, 495, 285}, "DEL"},
        {"cmdUpUp", {4560, 1320, 495, 375}, "/\\/\\"},
        {"cmdUp", {4560, 1800, 495, 375}, "/\\"},
        {"Label6", {4560, 2160, 495, 255}, "up"},
        {"Label5", {4560, 3840, 495, 255}, "down"},
        {"cmdDown", {4560, 4080, 495, 375}, "\\/"},
        {"cmdDownDown", {4560, 4560, 495, 375}, "\\/\\/"},
        {"cmdNew", {240, 5160, 1695, 375}, "&New Game"},
        {"cmdLoad", {240, 5640, 1695, 375}, "&Load Game"},
        {"cmdSave", {240, 6120, 1695, 375}, "S&ave Game"},
        {"cmdLoadPicture", {2160, 5160, 1695, 375}, "Load &Picture ->"},
        {"cmdLoadSound", {2160, 5640, 1695, 375}, "Load &Sound ->"},
        {"cmdCancel", {2160, 6120, 1695, 375}, "&Close ->"},
        {"Drive1", {3960, 5160, 1695, 315}, nullptr},
        {"Dir1", {3960, 5460, 1695, 1665}, nullptr},
        {"File1", {5640, 5160, 1935, 1845}, nullptr},
        {"SampleCard", {7680, 5160, 1695, 1215}, nullptr},
        {"SamplePic", {7680, 5160, 1695, 1215}, nullptr},
        {"cmdPlaySound", {7680, 5160, 1695, 1215}, "Play Sound"},
        {"SampleNotFound", {7680, 5160, 1695, 1215}, "Object Not Found"},
        {"Label8", {720, 6600, 1215, 375}, "# of Pairs:"},
        {"labNumOfPairs", {2160, 6600, 1095, 375}, "0"},
        {"cmdExit", {7680, 6600, 1695, 375}, "E&xit Editor"},
        {"dlbGameList", {2040, 720, 2055, 2115}, nullptr},
        {"flbGameList", {4080, 720, 1935, 2010}, nullptr},
    };
    for (const Place& p : places) {
        QWidget* w = control(QString::fromLatin1(p.name));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), platform::fromTwips(p.twips)) << p.name;
        // Controls without a caption are still checked for their place; only the text comparison
        // is skipped.
        if (!p.caption)
            continue;
        QString caption;
        // Labels, buttons and line edits share no common text function, so each class is tried in
        // turn. A control of another class would leave the caption empty and fail against the
        // expected one.
        if (auto* label = qobject_cast<QLabel*>(w))
            caption = label->text();
        else if (auto* button = qobject_cast<QPushButton*>(w))
            caption = button->text();
        else if (auto* line = qobject_cast<QLineEdit*>(w))
            caption = line->text();
        EXPECT_EQ(caption, QString::fromUtf8(p.caption)) << p.name;
    }
    EXPECT_EQ(control("background")->size(), QSize(640, 480));
    EXPECT_EQ(form->windowTitle(), "Twindle - Zodovovavor Version - Edit Game Screen");
    EXPECT_EQ(typeBox(7)->toolTip(), "T = text, P = picture, S = sound");
    EXPECT_EQ(typeBox(8)->toolTip(), "T = text, P = picture, S = sound");
    // isHidden() asks whether the control itself was hidden, so the result does not depend on the
    // state of its parents.
    for (const char* hidden : {"cmdCancel", "Drive1", "Dir1", "File1", "SampleCard", "SamplePic",
                               "cmdPlaySound", "SampleNotFound", "dlbGameList", "flbGameList"})
        EXPECT_TRUE(control(QString::fromLatin1(hidden))->isHidden()) << hidden;
    EXPECT_FALSE(control("cmdSave")->isEnabled());
    EXPECT_EQ(base(box("txtDirName")), QColor(0xFF, 0xFF, 0xC0));

    const std::vector<std::pair<const char*, const char*>> entries{
        {"mnuFule", "&File"},
        {"mnuNew", "&New Game"},
        {"mnuLoad", "&Load Game"},
        {"mnuSave", "&Save Game"},
        {"mnuExit", "E&xit"},
        {"mnuEdit", "&Edit"},
        {"mnuLoadPic", "Load &Picture"},
        {"mnuLoadSound", "Load &Sound"},
    };
    // Looked up as plain QObjects, because the table mixes the two menus, which are QMenu objects
    // with a title, and their entries, which are QAction objects with a text. The ampersands are
    // compared too, so a changed access key fails here.
    for (const auto& [name, caption] : entries) {
        QObject* entry = form->findChild<QObject*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        const QString text = qobject_cast<QAction*>(entry) ? qobject_cast<QAction*>(entry)->text()
                                                           : qobject_cast<QMenu*>(entry)->title();
        EXPECT_EQ(text, caption) << name;
    }
}

TEST_F(Screen, NoCaptionIsClipped)
{
    open();
    // A caption drawn word-wrapped fits in lines; every other one on one line.
    const auto wrappedFits = [](QWidget* control, const QString& text) {
        // Keeps two pixels free on each side, so a text that only just touches the frame counts as
        // clipped.
        const QRect room = control->contentsRect().adjusted(2, 2, -2, -2);
        // For a text that does not fit, boundingRect() returns a rectangle larger than the room it
        // was given, so asking whether the room contains it catches both too many lines and a
        // single word that is too wide.
        const QRect needed = QFontMetrics(control->font())
                                 .boundingRect(room, Qt::AlignCenter | Qt::TextWordWrap, text);
        return room.contains(needed);
    };
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        // The ampersand marks the access key and is not drawn, so it must not count towards the
        // width. text() returns a copy; the button keeps its caption.
        const QString caption = button->text().remove(u'&');
        const QFontMetrics metrics(button->font());
        // QPushButton has no word wrap of its own, so this is a property set on the object by
        // name. Where it was not set, the value is invalid, toBool() gives false, and the caption
        // is measured as one line.
        if (button->property("wordWrap").toBool()) {
            EXPECT_TRUE(wrappedFits(button, caption)) << button->objectName().toStdString();
            continue;
        }
        EXPECT_LT(metrics.horizontalAdvance(caption), button->width() - 4)
            << button->objectName().toStdString();
        EXPECT_LE(metrics.height(), button->height()) << button->objectName().toStdString();
    }
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            EXPECT_TRUE(wrappedFits(label, label->text())) << label->objectName().toStdString();
            continue;
        }
        // Labels are measured against their contents rectangle, without frame and margins, and may
        // fill it exactly; buttons above must leave more than four pixels.
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString();
    }
}

// Before a gameset is opened or created the slots show placeholders, which never become items.
TEST_F(Screen, WithoutAGamesetThePlaceholdersNeverBecomeItems)
{
    open(false);
    // Forgets the notice shown on opening, so that the list of texts compared below holds just the
    // two boxes of creating a game.
    t.messages.clear();
    // The clicks lead the focus through type and content boxes on both sides of the grid, so each
    // box but the last is also left again.
    QTest::mouseClick(typeBox(1), Qt::LeftButton);
    QTest::mouseClick(typeBox(2), Qt::LeftButton);
    QTest::mouseClick(contentBox(3), Qt::LeftButton);
    QTest::mouseClick(typeBox(4), Qt::LeftButton);
    EXPECT_EQ(typeBox(1)->text(), "Text1");
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "0");
    // The model is checked besides the boxes: a placeholder that had been taken over as an item
    // would look the same on the screen but raise the count or fill ItemContents.
    EXPECT_EQ(form->model().ItemCount, 0);
    EXPECT_EQ(form->model().ItemContents[1], "");

    type(box(QStringLiteral("txtDirName")), QStringLiteral("birds"));
    // Yes answers the question whether to create birds, Ok closes the notice that it was created.
    // Both appear within the one click, so both answers must be ready before it.
    t.messages.expect(MessageButton::Yes);
    t.messages.expect(MessageButton::Ok);
    click(QStringLiteral("cmdNew"));
    EXPECT_EQ(t.messages.texts(),
              (QStringList{"Create a New Game called birds?", "Game Created."}));
    // Once a gameset is open, an empty slot is really empty: the placeholder Text1 has gone and
    // the count is still 0.
    EXPECT_EQ(typeBox(1)->text(), "");
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "0");
}

TEST_F(Screen, TheSlotsShowTheGamesetAndTheSelectedSlotIsLightRed)
{
    open();
    // Slot 14 holds the last item and slot 15 is the first one past the end, so this checks both
    // sides of the boundary. 14 items make 7 pairs.
    EXPECT_EQ(contentBox(14)->text(), "w14");
    EXPECT_EQ(contentBox(15)->text(), "");
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "7");
    // Taken from slot 3 before it is selected, so the test compares with the colour the slot
    // really had, whatever the palette in use.
    const QColor plain = base(typeBox(3));
    QTest::mouseClick(contentBox(3), Qt::LeftButton);
    EXPECT_EQ(base(typeBox(3)), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(base(contentBox(3)), QColor(0xFF, 0xC0, 0xC0));
    // The second slot is chosen through its type box this time; its content box has to change
    // colour as well, and slot 3 has to lose its own.
    QTest::mouseClick(typeBox(6), Qt::LeftButton);
    EXPECT_EQ(base(contentBox(3)), plain);
    EXPECT_EQ(base(contentBox(6)), QColor(0xFF, 0xC0, 0xC0));
    EXPECT_EQ(form->model().SelectedSlot, 6);
}

// Screen readers name each grid box by the item it shows, also after paging.
TEST_F(Screen, TheGridBoxesAreNamedByTheirItems)
{
    open();
    EXPECT_EQ(typeBox(3)->accessibleName(), "Item 3 type");
    EXPECT_EQ(contentBox(4)->accessibleName(), "Item 4 content");
    click(QStringLiteral("cmdDown"));
    // One row down moves the window by two items, so slot k now shows item k + 2: slot 1 is item 3
    // and slot 20 is item 22. The gameset ends at item 14; slots past the end are named by number
    // all the same.
    EXPECT_EQ(typeBox(1)->accessibleName(), "Item 3 type");
    EXPECT_EQ(contentBox(20)->accessibleName(), "Item 22 content");
}

// Controls whose captions are arrows, or that have none, are named for screen readers.
TEST_F(Screen, ControlsWithoutACaptionOfTheirOwnAreNamed)
{
    open();
    const std::pair<const char*, const char*> names[] = {
        {"txtCategory", "Game Name"},     {"txtDirName", "Directory"},
        {"SampleCard", "Sample card"},    {"dlbGameList", "Gameset folders"},
        {"flbGameList", "Gameset files"}, {"Drive1", "Drives"},
        {"Dir1", "Folders"},              {"File1", "Files"},
        {"cmdUpUp", "Ten rows up"},       {"cmdUp", "One row up"},
        {"cmdDown", "One row down"},      {"cmdDownDown", "Ten rows down"},
    };
    // The loop variable hides the fixture's control() function, hence the explicit this.
    for (const auto& [control, name] : names)
        EXPECT_EQ(this->control(QString::fromLatin1(control))->accessibleName(), name) << control;
}

// 50 text items, so that every slot of the first windows is filled.
void writeLongAnimals(support::TestServices& t)
{
    QList<QByteArray> records{"title:Animals"};
    for (int n = 1; n <= 50; ++n)
        records.append("T w" + QByteArray::number(n));
    t.writeFile(QStringLiteral("animals/animals.twd"), fileOf(records));
}

TEST_F(Screen, TabRunsDownTheScreenAndOutOfTheGrid)
{
    // Replaces the file the fixture wrote, so it has to run before open().
    writeLongAnimals(t);
    open();
    // The expected path has 73 stops: the two boxes at the top, six per grid row (INS, left type
    // and content, right type and content, DEL) for ten rows, and eleven controls below the grid.
    QStringList expected{"txtCategory", "txtDirName"};
    for (int r = 1; r <= 10; ++r)
        expected << QStringLiteral("cmdINS%1").arg(r) << QStringLiteral("txtType1_%1").arg(2 * r - 1)
                 << QStringLiteral("txtContent1_%1").arg(2 * r - 1)
                 << QStringLiteral("txtType1_%1").arg(2 * r)
                 << QStringLiteral("txtContent1_%1").arg(2 * r) << QStringLiteral("cmdDEL%1").arg(r);
    expected << "cmdUpUp" << "cmdUp" << "cmdDown" << "cmdDownDown" << "cmdNew" << "cmdLoad"
             << "cmdSave" << "cmdLoadPicture" << "cmdLoadSound" << "SampleCard" << "cmdExit";
    box(QStringLiteral("txtCategory"))->setFocus(Qt::TabFocusReason);
    QStringList visited{QApplication::focusWidget()->objectName()};
    // Stops after as many controls as are expected and not on reaching the last one, so a wrong
    // tab order ends in a failed comparison and never in an endless loop.
    while (visited.size() < expected.size()) {
        // Each key goes to the control that has the focus at that moment, so the walk follows the
        // editor's own order, including any place where a box passes the focus on.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(QApplication::focusWidget()->objectName());
    }
    EXPECT_EQ(visited, expected);
}

TEST_F(Screen, PageKeysPageTenRowsAndCtrlArrowsOneRow)
{
    writeLongAnimals(t);
    open();
    // The steps build on each other and firstVisible is the position after the step. Ten rows are
    // 20 items, so Page Down leads from 1 to 21 and Page Up back to 1; one row is two items, so
    // Ctrl+Down leads to 3. The last step returns to 1, which lets the second round start from the
    // same place.
    const struct {
        QKeyCombination key;
        int firstVisible;
        const char* sound;
    } steps[] = {
        {Qt::Key_PageDown, 21, "_clicku.wav"},
        {Qt::Key_PageUp, 1, "_clickd.wav"},
        {Qt::ControlModifier | Qt::Key_Down, 3, "_click4.wav"},
        {Qt::ControlModifier | Qt::Key_Up, 1, "_click3.wav"},
    };
    // The keys have to work from both places where a user may be typing. Entering the content box
    // of a text item by Tab leaves the focus there, while clicking it hands the focus to the
    // sample card.
    for (const bool onCard : {false, true}) {
        if (onCard)
            QTest::mouseClick(contentBox(5), Qt::LeftButton);
        else
            contentBox(5)->setFocus(Qt::TabFocusReason);
        // Without this check, both rounds could run with the focus in the same control and still
        // pass.
        ASSERT_EQ(QApplication::focusWidget()->objectName(),
                  onCard ? "SampleCard" : "txtContent1_5");
        for (const auto& step : steps) {
            t.sound.clear();
            QTest::keyClick(QApplication::focusWidget(), step.key.key(), step.key.keyboardModifiers());
            EXPECT_EQ(form->model().FirstVisibleItem, step.firstVisible) << onCard;
            EXPECT_EQ(t.sound.played(), QStringList{step.sound}) << onCard;
        }
    }
}

TEST_F(Screen, TypedTextsSurvivePagingAndInsertingAndAreSaved)
{
    open();
    // Slot 2 shows item 2 here, so this turns w2 into dog. The text has to reach the model before
    // the paging below puts another item into the box.
    type(contentBox(2), QStringLiteral("dog"));
    click(QStringLiteral("cmdDown"));
    EXPECT_EQ(t.sound.played(), QStringList{"_click4.wav"});
    EXPECT_EQ(contentBox(1)->text(), "w3");
    // Clicking the button must not take the focus from the grid: the focus stays with the slot,
    // although the slot now shows another item.
    EXPECT_TRUE(contentBox(2)->hasFocus()) << "slot 2 keeps the focus";
    click(QStringLiteral("cmdUp"));
    EXPECT_EQ(contentBox(2)->text(), "dog");
    // Inserting at row 1 puts an empty pair in front, so the former items 1 and 2 become 3 and 4:
    // dog moves from slot 2 to slot 4 and 7 pairs become 8.
    click(QStringLiteral("cmdINS1"));
    EXPECT_TRUE(typeBox(1)->hasFocus());
    EXPECT_EQ(contentBox(4)->text(), "dog");
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "8");
    type(typeBox(1), QStringLiteral("T"));
    // The empty content box hands the focus on to the sample card, where the text is typed.
    contentBox(1)->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control(QStringLiteral("SampleCard")));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("new"));
    EXPECT_EQ(contentBox(1)->text(), "new");
    // Slot 2 is given no type by hand, yet the saved record reads T pair: a text typed into an
    // untyped slot is kept as a text item.
    type(contentBox(2), QStringLiteral("pair"));
    t.messages.expect(MessageButton::Yes);
    trigger("mnuSave");
    EXPECT_EQ(t.messages.last().text, "Save animals.TWD?");
    const QList<QByteArray> saved = recordsOf(t.readFile(QStringLiteral("animals/animals.twd")));
    // The title and 16 items: the 14 of the fixture and the inserted pair.
    ASSERT_EQ(saved.size(), 17);
    EXPECT_EQ(saved.mid(1, 4), (QList<QByteArray>{"T new", "T pair", "T w1", "T dog"}));
}

TEST_F(Screen, MenuEntriesDoWhatTheirButtonsDo)
{
    open();
    trigger("mnuLoad");
    EXPECT_FALSE(control("flbGameList")->isHidden());
    // While the gameset list is open, the Save and Load Picture buttons are hidden; they return
    // when it closes.
    EXPECT_TRUE(control("cmdSave")->isHidden());
    EXPECT_TRUE(control("cmdLoadPicture")->isHidden());
    auto* folders = control<QTreeWidget>(QStringLiteral("dlbGameList"));
    QStringList listed;
    for (int i = 0; i < folders->topLevelItemCount(); ++i)
        listed.append(folders->topLevelItem(i)->text(0));
    // The order is fixed: the way up first, then the folder the list is in, then its subfolders.
    // That is why the current item below has index 1.
    EXPECT_EQ(listed, (QStringList{"[..]", QDir(t.programFolder()).dirName(), "animals"}));
    EXPECT_EQ(folders->indexOfTopLevelItem(folders->currentItem()), 1) << "the folder it is in";
    // The same button that opens the list closes it again, each time with its own sound.
    click(QStringLiteral("cmdLoad"));
    EXPECT_TRUE(control("flbGameList")->isHidden());
    EXPECT_FALSE(control("cmdSave")->isHidden());
    EXPECT_EQ(t.sound.played(), (QStringList{"_clicku.wav", "_clickd.wav"}));

    // Empties the name in the model directly, without typing into the box, to reach the refusal of
    // an empty name.
    form->model().dirNameBox.clear();
    t.messages.expect(MessageButton::Ok);
    trigger("mnuNew");
    EXPECT_EQ(t.messages.last().text,
              "Please specify a new 8-character name in the yellow box before trying to create a "
              "new game.");
    EXPECT_TRUE(box("txtDirName")->hasFocus());
    EXPECT_EQ(base(box("txtDirName")), QColor(0xFF, 0xFF, 0xC0));

    t.messages.expect(MessageButton::Ok);
    trigger("mnuExit");
    EXPECT_EQ(t.messages.last().text, "Cannot save without a directory name.");
    EXPECT_FALSE(closed()) << "the editor stays for a name to be typed";
    // With the name back and nothing else changed, leaving asks no question, so no answer is
    // registered for the second Exit.
    form->model().dirNameBox = QStringLiteral("animals");
    trigger("mnuExit");
    EXPECT_TRUE(closed());
}

// File > Export Gameset... sits after Save Game and offers unsaved changes to be saved first;
// the dialog proposes the directory's name in the home folder.
TEST_F(Screen, ExportWritesTheSavedGamesetToTheChosenFile)
{
    open();
    QMenu* file = form->findChild<QMenu*>(QStringLiteral("mnuFule"));
    ASSERT_TRUE(file);
    // The whole File menu is compared in order; the empty name in the list is the separator in
    // front of Exit.
    QStringList entries;
    for (const QAction* entry : file->actions())
        entries << entry->objectName();
    EXPECT_EQ(entries, (QStringList{"mnuNew", "mnuLoad", "mnuSave", "mnuExport", "mnuImportList",
                                    "mnuExportList", "mnuPrintCards", "", "mnuExit"}));

    const QTemporaryDir away;
    const QString destination = away.filePath(QStringLiteral("shared.twdz"));
    QStringList proposed;
    // Takes the place of the file dialog, which would block the test. It records the path it is
    // offered and returns the chosen destination. It refers to local variables, so it may be
    // called only while this test function runs.
    form->setExportChooser([&](const QString& path) {
        proposed << path;
        return destination;
    });
    type(contentBox(1), QStringLiteral("changed"));
    // The first attempt is cancelled at the question about unsaved changes. The chooser must not
    // have been called by then, because the question comes before the choice of a file.
    t.messages.expect(MessageButton::Cancel);
    trigger("mnuExport");
    EXPECT_EQ(t.messages.last().text, "Save Existing animals.TWD first?");
    EXPECT_TRUE(proposed.isEmpty()) << "Cancel stops the export";

    // Yes saves the gameset first, Ok closes the notice that the export has finished.
    t.messages.expect(MessageButton::Yes);
    t.messages.expect(MessageButton::Ok);
    trigger("mnuExport");
    // Exactly one entry: the cancelled attempt proposed nothing and the second one asked once.
    EXPECT_EQ(proposed, QStringList{QDir::homePath() + "/animals.twdz"});
    EXPECT_EQ(t.messages.last().text, "animals exported to " + destination +
                                          ".  Open this file on another computer to install the "
                                          "gameset there.");
    // The file is opened again with the archive reader, so the test proves that it can be read and
    // not just that it exists. On failure the refusal is printed as a number.
    records::ArchiveProblem problem;
    auto archive = records::GamesetArchive::open(destination, problem);
    ASSERT_TRUE(archive) << int(problem.refusal);
    EXPECT_EQ(archive->title(), "Animals");
    // Answering Yes also wrote the change into the gameset's own file, not only into the exported
    // one.
    EXPECT_EQ(recordsOf(t.readFile(QStringLiteral("animals/animals.twd"))).at(1), "T changed");
}

// Qt's dialog guesses the type of each file it lists by reading it unless told otherwise: a
// file that never ends (/proc/kmsg) would freeze the game.
TEST_F(Screen, TheExportDialogNamesFileTypesWithoutReadingTheFiles)
{
    open();
    bool seen = false;
    // The dialog runs its own event loop inside trigger(), which returns only after the dialog has
    // closed. The check is therefore queued beforehand and runs inside that loop.
    QTimer::singleShot(0, form, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        seen = true;
        // dynamic_cast and not qobject_cast, because Qt's icon providers are not QObjects.
        EXPECT_NE(dynamic_cast<widgets::NameOnlyIconProvider*>(dialog->iconProvider()), nullptr);
        // Ends the dialog's loop; without it trigger() below would never return.
        dialog->reject();
    });
    trigger("mnuExport");
    // An ASSERT inside the lambda leaves only the lambda, and a timer that never fired would
    // report nothing, so the test checks here that the dialog was really examined.
    EXPECT_TRUE(seen);
}

TEST_F(Screen, ExportWithoutAGamesetSaysSo)
{
    open(false);
    int asked = 0;
    // Only counts its calls. The count stays 0 because the refusal comes before a file is asked
    // for.
    form->setExportChooser([&](const QString&) {
        ++asked;
        return QString();
    });
    t.messages.expect(MessageButton::Ok);
    trigger("mnuExport");
    EXPECT_EQ(t.messages.last().text,
              "Please create or load a game before exporting it as a gameset file.");
    EXPECT_EQ(asked, 0);
}

TEST_F(Screen, TheGamesetListOpensTheClickedGameset)
{
    QList<QByteArray> birds{"title:Birds", "T owl", "T hoot"};
    t.writeFile(QStringLiteral("birds/birds.twd"), fileOf(birds));
    open();
    QTest::mouseClick(contentBox(3), Qt::LeftButton); // the sample card shows "w3"
    click(QStringLiteral("cmdLoad"));
    auto* folders = control<QTreeWidget>(QStringLiteral("dlbGameList"));
    // The first entry is the way up. The list opens in the program folder, which is the highest
    // level allowed, so activating it brings the refusal below.
    QTreeWidgetItem* up = folders->topLevelItem(0);
    t.messages.expect(MessageButton::Ok);
    // The signal is emitted directly in place of a double click or Enter, whose meaning depends on
    // the platform's style.
    emit folders->itemActivated(up, 0);
    EXPECT_EQ(t.messages.last().text,
              "Cannot navigate to a higher level directory than " + t.programFolder());
    emit folders->itemActivated(folders->findItems(QStringLiteral("birds"), Qt::MatchExactly)[0],
                                0);
    // Inside birds there are no subfolders, so only the way up and the folder itself are left.
    ASSERT_EQ(folders->topLevelItemCount(), 2);
    EXPECT_EQ(folders->topLevelItem(1)->text(0), "birds") << "the list names the folder it is in";
    auto* files = control<QListWidget>(QStringLiteral("flbGameList"));
    ASSERT_EQ(files->count(), 1);
    // Clicked, the list has the focus: hiding it hands the focus on to the next box.
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {},
                      files->visualItemRect(files->item(0)).center());
    EXPECT_TRUE(files->isHidden());
    EXPECT_EQ(box("txtDirName")->text(), "birds");
    EXPECT_EQ(box("txtCategory")->text(), "Birds");
    EXPECT_EQ(contentBox(2)->text(), "hoot");
    EXPECT_EQ(control<QLabel>("labNumOfPairs")->text(), "1");
    // The focus goes to the first slot of the new gameset.
    EXPECT_EQ(QApplication::focusWidget(), typeBox(1)) << "not the Game Name box";
    auto* card = control<QTextEdit>(QStringLiteral("SampleCard"));
    EXPECT_TRUE(card->isVisible());
    // Slot 3 was selected in animals, but birds has only two items. The selection starts again at
    // the first one, so the card must show owl and not the w3 left from before.
    EXPECT_EQ(card->toPlainText(), "owl") << "the sample of the slot selected in birds";
}

TEST_F(Screen, TheCloseBoxLeavesWithoutAQuestion)
{
    open();
    // Both a changed item and a changed directory name are pending, and closing the window still
    // asks nothing, unlike Exit Editor, which offers to save.
    type(contentBox(1), QStringLiteral("changed"));
    type(box(QStringLiteral("txtDirName")), QStringLiteral("elsewhere"));
    form->close();
    EXPECT_TRUE(closed());
    EXPECT_TRUE(t.messages.shown().isEmpty());
    // The name typed into the directory box is handed over to the game state, although nothing was
    // saved under it.
    EXPECT_EQ(t.state.GameDir, "elsewhere");
    EXPECT_EQ(t.state.CategoryName, "Animals");
    EXPECT_EQ(t.sound.played(), QStringList{"_click1.wav"});
    // The fixture's screens only record the request for the launcher; the flows below open the
    // real one.
    EXPECT_EQ(t.screens.calls(), QStringList{"showIntroForm"});
}

// The real screens: the launcher, the editor and the launcher again.
class Flow : public testing::Test
{
protected:
    Flow()
    {
        support::writeSystemSounds(t.programFolder());
        writeAnimals(t);
        // With catgy=1 the editor opens on the animals gameset. The flow that starts without one
        // writes this file again with catgy=0.
        t.writeFile(QStringLiteral("qorvel.cfg"), fileOf({"catgy=1", "gsize=0"}));
    }
    // Closes whatever windows the flow has left open and delivers their deferred deletes while the
    // services, the sound and the state still exist; the members are destroyed only after this
    // body.
    ~Flow() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Returns the one visible window of the given class, or null if there is none or more than
    // one. Closed windows are deleted first, so a form on its way out is not mistaken for an open
    // one. Comparing with null thus also serves to check that a screen has closed.
    template <typename Form> static Form* shown()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Form* found = nullptr;
        int count = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* form = qobject_cast<Form*>(window); form && form->isVisible()) {
                found = form;
                ++count;
            }
        }
        return count == 1 && QApplication::topLevelWidgets().size() >= 1 ? found : nullptr;
    }
    static void clickButton(QWidget* form, const char* name)
    {
        auto* button = form->findChild<QPushButton*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        // click() acts on the button without needing the mouse or the active window, but does
        // nothing if the button is disabled.
        button->click();
    }
    // Sends the keys straight to the box without moving the focus there, unlike type() of the
    // other fixture. The selected old text is replaced by the first key.
    static void typeInto(QWidget* form, const QString& name, const QString& text)
    {
        auto* box = form->findChild<QLineEdit*>(name);
        ASSERT_NE(box, nullptr) << name.toStdString();
        box->selectAll();
        QTest::keyClicks(box, text);
    }
    QStringList launcherCategories()
    {
        auto* launcher = shown<IntroForm>();
        EXPECT_NE(launcher, nullptr);
        QStringList names;
        if (!launcher)
            return names;
        auto* list = launcher->findChild<QComboBox*>(QStringLiteral("Choose_Category"));
        // Starts at 1 because the first entry of the box is not one of the gamesets' categories.
        // An index in the box is therefore one higher than in the returned list.
        for (int i = 1; i < list->count(); ++i)
            names.append(list->itemText(i));
        return names;
    }

    // The order of these members matters: the sound is built on the clock in t, and the screens on
    // the services, the sound and the state. They are constructed from top to bottom and destroyed
    // in reverse.
    support::TestServices t;
    support::RecordingSound sound{t.clock};
    GameState state;
    AppScreens screens{t.services(), sound, state};
};

TEST_F(Flow, EditGameChangeAndExitListsTheSavedCategory)
{
    screens.showIntroForm();
    ASSERT_NE(shown<IntroForm>(), nullptr);
    clickButton(shown<IntroForm>(), "cmdEdit");
    EditForm* editor = shown<EditForm>();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(shown<IntroForm>(), nullptr) << "the launcher closed";

    // Changes the title as well as an item, since it is the saved title that the launcher has to
    // list afterwards.
    typeInto(editor, QStringLiteral("txtCategory"), QStringLiteral("Zoo"));
    typeInto(editor, QStringLiteral("txtContent1_1"), QStringLiteral("lion"));
    t.messages.expect(MessageButton::Yes);
    clickButton(editor, "cmdExit");
    EXPECT_EQ(t.messages.texts(), QStringList{"Save Existing animals.TWD first?"});

    EXPECT_EQ(shown<EditForm>(), nullptr);
    // Zoo takes the place of Animals and does not join it: the directory is still animals, only
    // its category has a new name.
    EXPECT_EQ(launcherCategories(), QStringList{"Zoo"});
    EXPECT_EQ(recordsOf(t.readFile(QStringLiteral("animals/animals.twd"))).mid(0, 2),
              (QList<QByteArray>{"title:Zoo", "T lion"}));
    // Only asks whether the sound is among those played, because the launcher and the editor play
    // into the same record during the whole flow.
    EXPECT_TRUE(sound.played().contains("_click1.wav"));
}

TEST_F(Flow, ANewGamesetMadeInTheEditorIsListedAndPlays)
{
    // Replaces the settings written by the fixture, and has to do so before the launcher is shown.
    t.writeFile(QStringLiteral("qorvel.cfg"), fileOf({"catgy=0", "gsize=0"}));
    screens.showIntroForm();
    t.messages.expect(MessageButton::Ok); // the notice of the yellow box
    clickButton(shown<IntroForm>(), "cmdEdit");
    EditForm* editor = shown<EditForm>();
    ASSERT_NE(editor, nullptr);
    typeInto(editor, QStringLiteral("txtDirName"), QStringLiteral("birds"));
    typeInto(editor, QStringLiteral("txtCategory"), QStringLiteral("Birds"));
    t.messages.expect(MessageButton::Yes);
    t.messages.expect(MessageButton::Ok);
    QStringList behindCreated;
    // The callback runs for each message while its box is up, so it can read the screen at that
    // moment; checking the text picks out the notice of the new game. The values seen are compared
    // only after the click has returned.
    t.messages.onShow = [&](const platform::MessageRequest& box) {
        if (box.text == game::texts::GameCreated)
            behindCreated = {editor->findChild<QLabel*>(QStringLiteral("labNumOfPairs"))->text(),
                             editor->findChild<QLineEdit*>(QStringLiteral("txtType1_1"))->text()};
    };
    clickButton(editor, "cmdNew");
    // The callback uses the editor and a local list, and the editor is deleted later in this test,
    // so it is removed before the next message can call it.
    t.messages.onShow = nullptr;
    EXPECT_EQ(behindCreated, (QStringList{"0", ""})) << "the new, empty gameset behind its notice";
    // Fills all 20 slots of the first window, which makes ten complete pairs.
    for (int k = 1; k <= 20; ++k) {
        typeInto(editor, QStringLiteral("txtType1_%1").arg(k), QStringLiteral("T"));
        typeInto(editor, QStringLiteral("txtContent1_%1").arg(k), QStringLiteral("bird %1").arg(k));
    }
    t.messages.expect(MessageButton::Yes);
    clickButton(editor, "cmdSave");
    // No answer is registered for leaving: everything was saved just before, so Exit Editor has
    // nothing to ask.
    clickButton(editor, "cmdExit");
    EXPECT_EQ(t.messages.texts(),
              (QStringList{"To start, type an 8-character game name in the yellow box and hit "
                           "the NEW GAME button.",
                           "Create a New Game called birds?", "Game Created.", "Save birds.TWD?"}));

    EXPECT_EQ(launcherCategories(), (QStringList{"Animals", "Birds"}));
    auto* launcher = shown<IntroForm>();
    auto* categories = launcher->findChild<QComboBox*>(QStringLiteral("Choose_Category"));
    EXPECT_EQ(categories->currentIndex(), 2) << "the category just saved";
    // Setting the index from code does not emit activated(), which Qt reserves for a choice made
    // by the user, so the signal is emitted by hand to make the launcher take up the choice.
    categories->setCurrentIndex(2);
    emit categories->activated(2);
    EXPECT_EQ(state.GameDir, "birds");
    clickButton(launcher, "cmdBeginGame");
    // Still the four messages from the editor: starting the game added none.
    EXPECT_EQ(t.messages.shown().size(), 4) << "the gameset passed its check";
    EXPECT_EQ(shown<IntroForm>(), nullptr) << "the board took over";
}

// File > Import List... shows the preview of the chosen list and appends its pairs as unsaved
// changes; File > Export List... writes the pairs as they stand.
TEST_F(Screen, ImportedPairsJoinTheGamesetAndExportWithIt)
{
    open();
    const QTemporaryDir away;
    const QString list = away.filePath(QStringLiteral("words.csv"));
    // Three rows for three cases: a header, a complete pair, and a pair whose second column is
    // empty.
    support::writeBytes(away.path(), QStringLiteral("words.csv"), "word,Wort\ndog,Hund\ncat,\n");
    form->lists().setImportChooser([&](const QString&) { return list; });
    QStringList preview;
    // Builds the real import dialog but does not run it. The test ticks the header box, reads the
    // preview as a user would see it and returns the dialog's plan, as if it had been accepted.
    form->lists().setPlanChooser([&](editor::ListReader& reader, const editor::ListImport& import,
                                     int room, const QString& path) {
        editor::ListImportDialog dialog(reader, import, room, path, form);
        dialog.headerRowBox->setChecked(true);
        preview << dialog.pairsLabel->text() << dialog.skippedList->toPlainText();
        return std::optional(dialog.plan());
    });
    trigger("mnuImportList");
    // With the first row taken as a header, dog and Hund are the one pair to add. The skipped row
    // is numbered as in the file, header included, so cat is row 3.
    EXPECT_EQ(preview, (QStringList{"Pairs to add: 1", "row 3: column B is empty"}));
    // The gameset had 14 items, so the new pair takes slots 15 and 16 and the count goes from 7 to
    // 8.
    EXPECT_EQ(contentBox(15)->text(), "dog");
    EXPECT_EQ(contentBox(16)->text(), "Hund");
    EXPECT_EQ(typeBox(15)->text(), "T");
    EXPECT_EQ(control<QLabel>(QStringLiteral("labNumOfPairs"))->text(), "8");

    const QString exported = away.filePath(QStringLiteral("out.csv"));
    form->lists().setExportChooser([&](const QString&) { return exported; });
    t.messages.expect(MessageButton::Ok);
    trigger("mnuExportList");
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The end of the file shows the last old pair followed by the imported one, so the export
    // takes the items from the editor and not from the saved file. Values are quoted and lines end
    // in CR LF.
    EXPECT_TRUE(written.readAll().endsWith("\"w13\",\"w14\"\r\n\"dog\",\"Hund\"\r\n"));
    EXPECT_EQ(t.messages.last().text, "8 pairs written to " + exported + ".");

    // That the question appears at all proves that the import counts as an unsaved change. Cancel
    // keeps the editor open, and the fixture deletes it.
    t.messages.expect(MessageButton::Cancel);
    click(QStringLiteral("cmdExit"));
    EXPECT_EQ(t.messages.last().text, "Save Existing animals.TWD first?");
}

// File > Print Cards... prints the items as they stand, unsaved changes included.
TEST_F(Screen, PrintCardsPrintsTheItemsAsTheyStand)
{
    open();
    type(contentBox(1), QStringLiteral("changed"));
    trigger("mnuPrintCards");
    EXPECT_EQ(t.screens.calls().last(), "showPrintCards");
    EXPECT_EQ(t.screens.printed.title, "Animals");
    EXPECT_EQ(t.screens.printed.gamesetFolder, t.path(QStringLiteral("animals")));
    // Checked with ASSERT because the entries are indexed below. This list counts from 0, unlike
    // the slots: items[0] is slot 1 and items[13] is slot 14.
    ASSERT_EQ(t.screens.printed.items.size(), 14);
    EXPECT_EQ(t.screens.printed.items[0].content, "changed");
    EXPECT_EQ(t.screens.printed.items[13].content, "w14");
}

// With no gameset open, importing creates the one named in the directory box first; a list
// imported under a changed, unsaved directory name is refused before anything is read.
TEST_F(Screen, ImportingWithoutAGamesetCreatesItFirst)
{
    open(false);
    const QTemporaryDir away;
    // The columns are separated by a tab here although the file is named csv, so the separator has
    // to be found from the content.
    support::writeBytes(away.path(), QStringLiteral("words.csv"), "dog\tHund\n");
    int chosen = 0;
    form->lists().setImportChooser([&](const QString&) {
        ++chosen;
        return away.filePath(QStringLiteral("words.csv"));
    });
    // Makes the plan straight from the rows with default options and no dialog, as this test is
    // about the gameset and not about the preview.
    form->lists().setPlanChooser([](editor::ListReader& reader, const editor::ListImport& import,
                                    int room, const QString&) {
        return std::optional(import.plan(reader.rows(), {}, room));
    });
    type(box(QStringLiteral("txtDirName")), QStringLiteral("birds"));
    t.messages.expect(MessageButton::Yes);
    t.messages.expect(MessageButton::Ok);
    trigger("mnuImportList");
    // The first text is the notice from opening without a gameset, so it is skipped.
    EXPECT_EQ(t.messages.texts().mid(1),
              (QStringList{"Create a New Game called birds?", "Game Created."}));
    EXPECT_EQ(contentBox(1)->text(), "dog");
    EXPECT_EQ(contentBox(2)->text(), "Hund");

    type(box(QStringLiteral("txtDirName")), QStringLiteral("other"));
    t.messages.expect(MessageButton::Ok);
    trigger("mnuImportList");
    EXPECT_TRUE(t.messages.last().text.startsWith("The directory name has changed."));
    // The count is still 1 from the first import: the changed name is refused before a file is
    // asked for.
    EXPECT_EQ(chosen, 1);
}

// Rows copied from a spreadsheet fill the grid from the focused slot's pair on; Ctrl+Z takes
// the paste back, and a single value is pasted by the box as always.
TEST_F(Screen, PastedRowsFillTheGridAndCtrlZTakesThemBack)
{
    open();
    // Two rows of two columns, with the line end a spreadsheet puts after the last row; that line
    // end must not count as a third, empty row.
    QGuiApplication::clipboard()->setText(QStringLiteral("a\tb\nc\td\n"));
    // Slot 4 is the right side of its pair, yet the paste has to begin at slot 3, where the pair
    // begins. The empty text only focuses the box and selects its content.
    type(contentBox(4), QString());
    QTest::keyClick(contentBox(4), Qt::Key_V, Qt::ControlModifier);
    QStringList shown;
    // Reads one slot more than the four pasted values fill, to show that w7 is left alone.
    for (int k = 3; k <= 7; ++k)
        shown << contentBox(k)->text();
    EXPECT_EQ(shown, (QStringList{"a", "b", "c", "d", "w7"}));

    // Sent to whichever box has the focus after the paste, since that need not be slot 4 any more.
    // One Ctrl+Z has to bring back all four items.
    QTest::keyClick(form->focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    shown.clear();
    for (int k = 3; k <= 7; ++k)
        shown << contentBox(k)->text();
    EXPECT_EQ(shown, (QStringList{"w3", "w4", "w5", "w6", "w7"}));

    QGuiApplication::clipboard()->setText(QStringLiteral("one"));
    // Leaves w9 selected, so the box's own paste replaces it and does not insert into it.
    type(contentBox(9), QString());
    QTest::keyClick(contentBox(9), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(contentBox(9)->text(), "one");
    EXPECT_EQ(contentBox(10)->text(), "w10");
}

} // namespace

// Edit > Item 1 Language and Item 2 Language: each side's language is chosen among the offered
// voices, the menu shows what the gameset holds, and a save keeps it on the languages line.
TEST_F(Screen, TheEditMenuSetsTheLanguageOfEachSideAndASaveKeepsIt)
{
    open();
    // Returns the entries of a menu in order, or an empty list if the menu is missing; the size
    // checks below then stop the test before an entry is indexed.
    const auto entries = [this](const char* menuName) {
        auto* menu = form->findChild<QMenu*>(QLatin1String(menuName));
        EXPECT_NE(menu, nullptr) << menuName;
        return menu ? menu->actions() : QList<QAction*>();
    };
    const QList<QAction*> first = entries("mnuLanguage1");
    const QList<QAction*> second = entries("mnuLanguage2");
    // None and the four offered languages.
    ASSERT_EQ(first.size(), 5);
    ASSERT_EQ(second.size(), 5);
    EXPECT_EQ(first[0]->text(), "&None");
    EXPECT_EQ(second[1]->text(), "English");
    second[2]->trigger(); // Français
    EXPECT_EQ(form->model().sideLanguages, (records::SideLanguages{"", "fr"}));
    // None has to clear the side again. The languages are then set on both sides to show that
    // choosing one leaves the other as it was.
    second[0]->trigger();
    first[4]->trigger(); // Deutsch
    second[2]->trigger();
    EXPECT_EQ(form->model().sideLanguages, (records::SideLanguages{"de", "fr"}));

    t.messages.expect(MessageButton::Yes);
    click(QStringLiteral("cmdSave"));
    // The languages line comes directly after the title and names item 1's language first.
    EXPECT_TRUE(t.readFile(QStringLiteral("animals/animals.twd"))
                    .startsWith("\"title:Animals\"\r\n\"\" languages: de fr\r\n"));
    auto* shown = form->findChild<QMenu*>(QStringLiteral("mnuLanguage1"));
    // Stands in for opening the menu, which would put a popup on the screen. The check marks are
    // read after it, when they have to show the language the gameset holds.
    emit shown->aboutToShow();
    EXPECT_TRUE(first[4]->isChecked());
    EXPECT_FALSE(first[0]->isChecked());
}
