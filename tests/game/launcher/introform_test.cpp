// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/launcher/introform.h"
#include "support/focusring.h"
#include "support/speechenvironment.h"
#include "support/testgamecontext.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <functional>
#include <gtest/gtest.h>

// Drives the real controls of the launcher window while sound, messages, processes, screens and
// the clock are recorded by test doubles. A test writes its preferences into the fixture's program
// folder, loads the launcher, operates controls found by object name, and then compares the game
// state, the recorded calls and the files written back. Answers to message boxes are queued with
// expect before the step that shows the box. The parameterised suites run one such path over a
// table of cases, and the keyboard fixture adds an active window with real key and wheel events.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace
{

using platform::MessageButton;
using platform::MessageIcon;

// The list of categories has an entry 0 that stands for no choice, so Animals is index 1 and
// Shapes index 2. A preference of catgy=1 therefore selects Animals.
const QByteArray Index = "\"category=Animals.animals\"\r\n\"category=Shapes.shapes\"\r\n";

// Puts each record in quotes and ends it with CR LF, so catgy=1 becomes "catgy=1" on its own line.
// Tests use it both to write a file and to state its expected bytes, so a change here alters both
// sides. An empty list gives an empty file, which still exists.
QByteArray recordsOf(const QList<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += '"' + record + "\"\r\n";
    return bytes;
}

// The launcher on the test doubles, over a program folder with the system sounds, an index of
// two categories and a playable Large "animals" gameset ("shapes" has no gameset).
class LauncherTest : public testing::Test
{
protected:
    LauncherTest()
    {
        t.writeSystemSounds();
        t.writeFile(QStringLiteral("qorvel.ini"), Index);
        QByteArray gameset = "\"title:Animals\"\r\n";
        // The print test relies on the 42 entries and on the last being "animal 42", so the bound
        // cannot change alone.
        for (int i = 1; i <= 42; ++i)
            gameset += "\"T animal " + QByteArray::number(i) + "\"\r\n";
        t.writeFile(QStringLiteral("animals/animals.twd"), gameset);
        t.writeFile(QStringLiteral("qorvel.txt"), "How to play");
    }

    // The launcher works on t, so it is deleted here, before the members are destroyed. A launcher
    // that has already deleted itself has left the QPointer null, and deleting null does nothing.
    ~LauncherTest() override { delete form; }

    void writePreferences(const QList<QByteArray>& records)
    {
        t.writeFile(QStringLiteral("qorvel.cfg"), recordsOf(records));
    }

    // Returns what the launcher's own load returned: false means that it ended the program instead
    // of getting ready. Sounds of the load are dropped, so a test sees only those its own steps
    // cause. The old pointer is simply overwritten, so a test that loads twice first deletes the
    // former launcher or lets closed() do it.
    bool load()
    {
        form = new IntroForm(t);
        const bool loaded = form->load();
        t.sound.clear();
        return loaded;
    }

    // For tests in which loading must succeed. A failed ASSERT leaves only this function, not the
    // test that called it.
    void loadWith(const QList<QByteArray>& preferences)
    {
        writePreferences(preferences);
        ASSERT_TRUE(load());
    }

    // Searches all descendants of the window for this type and object name. A miss is recorded as
    // a failure that gives the name, but null is still returned, and the helpers below use the
    // result directly, so they need names that exist with the right type.
    template <typename T> T* control(const char* name) const
    {
        T* found = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QPushButton* button(const char* name) const { return control<QPushButton>(name); }
    QString text(const char* name) const { return control<QLabel>(name)->text(); }
    // Asks whether the control itself is hidden, not whether it is visible: many tests never show
    // the window, and inside an unshown window isVisible is false for every control.
    bool shown(const char* name) const { return !control<QWidget>(name)->isHidden(); }
    // Gives -1 when the list has no current entry, as for a game size that was never chosen.
    int selected(const char* name) const { return control<QComboBox>(name)->currentIndex(); }
    // The highest player row shown (1 when only the first is).
    int rowsShown() const
    {
        // The rows are counted, which equals the highest one only while they are shown from
        // Player1 down without a gap. Player1 and Player3 alone would give 2.
        int rows = 0;
        for (const char* row : {"Player1", "Player2", "Player3", "Player4"})
            rows += shown(row) ? 1 : 0;
        return rows;
    }
    // Qt ignores click() on a disabled button but does not look at whether it is hidden. A hidden
    // button therefore acts here unless the launcher disables it as well.
    void click(const char* name) { button(name)->click(); }
    void trigger(const char* name) { control<QAction>(name)->trigger(); }
    // Player 2 leads to the box named "Player2". setText obeys the box's maximum length, so a
    // longer name is cut here just as typed text would be.
    void setName(int player, const QString& name)
    {
        control<QLineEdit>(("Player" + QByteArray::number(player)).constData())->setText(name);
    }
    // A choice of the user from the open list, as Qt reports it.
    void userChooses(const char* list, int index)
    {
        auto* combo = control<QComboBox>(list);
        // Setting the index from code does not emit activated, which Qt keeps for choices of the
        // user. It is emitted by hand afterwards, when the list already shows the new entry.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    }
    // A launcher that closes is deleted by a posted event, and no event loop runs here to deliver
    // it, so it is delivered by hand. If the launcher was closing, it is gone after this call:
    // anything to be read from its controls has to be read before.
    bool closed()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return form.isNull();
    }

    support::TestGameContext t;
    QPointer<IntroForm> form;
};

// One player, untimed, with the first size and Animals selected: a set from which a game can begin
// at once. The values come back in expectations elsewhere, such as the two clicks in the AsShipped
// case.
const QList<QByteArray> Defaults = {
    "catgy=1",        "gsize=0",        "plyrs=1",   "plyr1=Player 1", "plyr2=Player 2",
    "plyr3=Player 3", "plyr4=Player 4", "inter=off", "timed=off",      "gtime=1:00"};

// One preferences file with the screen width it is read on, and everything the launcher must show,
// say and play after reading it.
struct LoadCase {
    // Also becomes part of the test's name, so it has to be unique in the table and made of
    // letters and digits.
    const char* name;
    QList<QByteArray> preferences;
    int widthPixels;
    QString counter;
    // A count outside 1 to 4 is ignored, and a later plyrs=1 does not lower an earlier count: 3,
    // then 5, then 1 leaves 3. Timed play forces 1, and a count read after it changes nothing.
    int rows;
    bool timed;
    QString shuffle;
    int size;
    int category;
    // Compared even when the label is hidden, because an untimed launcher still reads the saved
    // time. A value off the fifteen-second steps loses its seconds: 2:20 becomes 2:00, not 2:15.
    QString time;
    QStringList messages;
    // The category list gives one click in each case, even when it ends on entry 0. A valid gsize
    // adds a second, and the fallback from a refused Large adds a third, so the narrow screen case
    // has three.
    QStringList sounds; // played during the load
};

// googletest finds this by argument type because it stands in the same namespace as LoadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const LoadCase& c, std::ostream* out)
{
    *out << c.name;
}

class LauncherLoadTest : public LauncherTest, public testing::WithParamInterface<LoadCase>
{
};

TEST_P(LauncherLoadTest, AppliesThePreferences)
{
    const LoadCase& c = GetParam();
    // The width has to be set before the load, since a saved Large size is checked against it
    // while the preferences are applied.
    t.display.setWidthPixels(c.widthPixels);
    writePreferences(c.preferences);
    for (qsizetype i = 0; i < c.messages.size(); ++i)
        t.messages.expect(MessageButton::Ok);
    // Built here rather than through load(), which would clear the very sounds that the last line
    // compares.
    form = new IntroForm(t);

    ASSERT_TRUE(form->load());

    EXPECT_EQ(text("labCounter"), c.counter);
    EXPECT_EQ(rowsShown(), c.rows);
    EXPECT_EQ(shown("cmdTimePlus"), c.timed);
    EXPECT_EQ(shown("labTimeGame"), c.timed);
    // The player counter and the time controls take turns: exactly one of the two groups is shown,
    // depending on the timed flag.
    EXPECT_EQ(shown("cmdPlus"), !c.timed);
    EXPECT_EQ(shown("labCounter"), !c.timed);
    EXPECT_EQ(t.state.TimedGame, c.timed);
    EXPECT_EQ(button("cmdTimedGame")->isChecked(), c.timed);
    EXPECT_EQ(text("labAutoShuffle"), c.shuffle);
    EXPECT_EQ(t.state.IntermittentShuffle, c.shuffle == "on");
    EXPECT_EQ(selected("Choose_Game_Type"), c.size);
    EXPECT_EQ(selected("Choose_Category"), c.category);
    EXPECT_EQ(text("labTimeGame"), c.time);
    EXPECT_EQ(t.messages.texts(), c.messages);
    EXPECT_EQ(t.sound.played(), c.sounds);
}

// Used for a saved size, for a chosen size and for the wheel. The tests vary only the width: 1024
// is accepted and 1023 refused.
const QString LargeMessage =
    QStringLiteral("Cannot play Large Game if screen resolution is less than 1024 x 867.");

// Record names are read in any letter case, as PLYRS=3 shows, but values are not: timed=ON and
// "on" with a trailing space both leave the option off. A category of 3 or -1 lies outside the
// list's 0 to 2 and falls back to entry 0, while sizes 3, -1 and 1.5 leave no size selected. In
// the timed case 5:45 is kept, although the plus button stops at 5:00.
INSTANTIATE_TEST_SUITE_P(
    Files, LauncherLoadTest,
    testing::Values(
        LoadCase{"Empty", {}, 1600, "1", 1, false, "off", -1, 0, "1:00", {}, {"_click2.wav"}},
        LoadCase{"AsShipped",
                 Defaults,
                 1600,
                 "1",
                 1,
                 false,
                 "off",
                 0,
                 1,
                 "1:00",
                 {},
                 {"_click2.wav", "_click2.wav"}},
        LoadCase{"PlayersAndNames",
                 {"PLYRS=3", "plyrs=5", "plyrs=1", "inter=on", "gtime=2:20"},
                 1600,
                 "3",
                 3,
                 false,
                 "on",
                 -1,
                 0,
                 "2:00",
                 {},
                 {"_click2.wav"}},
        LoadCase{"TimedKeepsOnePlayer",
                 {"plyrs=3", "timed=on", "plyrs=4", "gtime=5:45", "catgy=2"},
                 1600,
                 "1",
                 1,
                 true,
                 "off",
                 -1,
                 2,
                 "5:45",
                 {},
                 {"_click2.wav"}},
        LoadCase{"CategoryPastTheEnd",
                 {"catgy=3", "timed=ON", "inter=on "},
                 1600,
                 "1",
                 1,
                 false,
                 "off",
                 -1,
                 0,
                 "1:00",
                 {},
                 {"_click2.wav"}},
        LoadCase{"NegativeCategoryAndBadSizes",
                 {"catgy=-1", "gsize=3", "gsize=-1", "gsize=1.5"},
                 1600,
                 "1",
                 1,
                 false,
                 "off",
                 -1,
                 0,
                 "1:00",
                 {},
                 {"_click2.wav"}},
        LoadCase{"LargeOnANarrowScreen",
                 {"gsize=2", "catgy=1"},
                 1023,
                 "1",
                 1,
                 false,
                 "off",
                 1,
                 1,
                 "1:00",
                 {LargeMessage},
                 {"_click2.wav", "_click2.wav", "_click2.wav"}}),
    [](const testing::TestParamInfo<LoadCase>& info) { return info.param.name; });

// The flags follow what the new launcher shows, not what the last game used.
TEST_F(LauncherTest, LauncherAfterATimedGameWithoutTimedRecordIsUntimed)
{
    // Both flags are set before the launcher is built, as a finished timed game would leave them,
    // and the preferences hold no record that could switch them off.
    t.state.TimedGame = true;
    t.state.IntermittentShuffle = true;
    loadWith({"catgy=1", "gsize=0"});

    EXPECT_FALSE(shown("cmdTimePlus"));
    EXPECT_FALSE(t.state.TimedGame);
    EXPECT_FALSE(t.state.IntermittentShuffle);
    // A second player can be added only in untimed play, so a count of 2 after Begin Game shows
    // that the controls work as untimed ones too.
    click("cmdPlus");
    click("cmdBeginGame");
    EXPECT_EQ(t.state.PlayerCount, 2);
    EXPECT_FALSE(t.state.TimedGame);
}

// The fixture writes no qorvel.cfg, so calling load() without writing preferences is the whole
// set-up. A single box and a single end of the program show that the load stops there.
TEST_F(LauncherTest, LoadWithoutPreferencesEndsTheProgramBeforeReadingTheIndex)
{
    t.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(load());

    ASSERT_EQ(t.messages.shown().size(), 1);
    EXPECT_EQ(t.messages.last().text, "QORVEL.CFG not found in current directory.");
    EXPECT_EQ(t.messages.last().title, "Twindle Zodovovavor Error!");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(t.programEnd.endCount(), 1);
}

TEST_F(LauncherTest, LoadWithoutIndexEndsTheProgram)
{
    writePreferences(Defaults);
    QFile::remove(t.path(QStringLiteral("qorvel.ini")));
    t.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(load());

    EXPECT_EQ(t.messages.texts(), QStringList{"QORVEL.INI not found in current directory."});
    EXPECT_EQ(t.messages.last().title, "Twindle Error!");
    EXPECT_EQ(t.programEnd.endCount(), 1);
    // A missing index only ends the program. The installer is started in the other case, when the
    // index is there but holds no valid category.
    EXPECT_TRUE(t.processes.started().isEmpty());
}

TEST_F(LauncherTest, InvalidStatementsAreReportedOneByOneAndSkipped)
{
    writePreferences({"catgy=2"});
    // NoDir has no dot and so no directory, and .x has no name before its dot. Birds.birds between
    // them is valid and must survive both.
    t.writeFile(QStringLiteral("QORVEL.INI"),
                recordsOf({"category=NoDir", "category=Birds.birds", "category=.x"}));
    // Only the upper-case spelling is left, so the launcher has to find the index whatever the
    // case of its name. This needs a file system that tells the two spellings apart, or the file
    // just written would be removed.
    QFile::remove(t.path(QStringLiteral("qorvel.ini")));
    t.messages.expect(MessageButton::Ok);
    t.messages.expect(MessageButton::Ok);

    ASSERT_TRUE(load());

    const QString invalid = QStringLiteral(
        "Invalid CATEGORY statement found in QORVEL.INI.  This category will be skipped.");
    EXPECT_EQ(t.messages.texts(), QStringList({invalid, invalid}));
    EXPECT_EQ(t.messages.last().title, "QORVEL Error!");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Information);
    auto* list = control<QComboBox>("Choose_Category");
    // Entry 0 and Birds: skipped statements leave no gap in the list, so Birds is at index 1.
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), "Birds");
    EXPECT_EQ(list->currentIndex(), 0); // the saved index 2 is past the end
    EXPECT_EQ(t.state.CategoryCount, 1);
    // With entry 0 selected the directory is empty, and the path is built from it all the same.
    // The pattern is directory, slash, directory, .twd: "animals" gives animals/animals.twd and an
    // empty directory gives /.twd.
    EXPECT_EQ(t.state.GameFile, "/.twd");
    EXPECT_EQ(t.state.GameDir, "");
}

TEST_F(LauncherTest, AfterTenInvalidStatementsOneBoxSaysHowManyMoreWereSkipped)
{
    writePreferences({"catgy=1"});
    // Of 25 invalid statements ten get a box each and the other 15 share one, which makes the
    // eleven answers queued below. The valid statement comes last to show that reading goes on
    // after the boxes stop.
    QList<QByteArray> index(25, "category=NoDir");
    index.append("category=Birds.birds");
    t.writeFile(QStringLiteral("qorvel.ini"), recordsOf(index));
    for (int i = 0; i < 11; ++i)
        t.messages.expect(MessageButton::Ok);

    ASSERT_TRUE(load());

    QStringList expected(10, QStringLiteral("Invalid CATEGORY statement found in QORVEL.INI.  "
                                            "This category will be skipped."));
    expected << "15 more invalid CATEGORY statements found in QORVEL.INI were skipped.";
    EXPECT_EQ(t.messages.texts(), expected);
    EXPECT_EQ(t.messages.last().title, "QORVEL Error!");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Information);
    EXPECT_EQ(t.state.CategoryCount, 1);
}

// Back from the editor, the category of the gameset it had open is selected once, over the
// saved one; a directory without a category leaves the saved one.
TEST_F(LauncherTest, TheCategoryTheEditorHadOpenIsSelectedOnce)
{
    // The directory is compared without regard to case, so SHAPES selects entry 2 over the saved
    // 1. The unknown name and the empty one both leave entry 1.
    const struct {
        const char* fromEditor;
        int selected;
    } cases[] = {{"SHAPES", 2}, {"animals", 1}, {"unsaved", 1}, {"", 1}};
    for (const auto& c : cases) {
        // In the first round the pointer is null and this does nothing; in later rounds it removes
        // the launcher before another takes its place.
        delete form;
        t.state.CategoryToSelect = QString::fromLatin1(c.fromEditor);
        loadWith({"catgy=1"});
        EXPECT_EQ(control<QComboBox>("Choose_Category")->currentIndex(), c.selected)
            << c.fromEditor;
        EXPECT_EQ(t.state.GameDir, c.selected == 2 ? "shapes" : "animals") << c.fromEditor;
        // The request is emptied even when no category matched it, so the launcher after this one
        // goes by its saved category again.
        EXPECT_TRUE(t.state.CategoryToSelect.isEmpty()) << c.fromEditor;
    }
}

TEST_F(LauncherTest, ChoosingACategorySetsTheGamesetAndClicks)
{
    loadWith({"catgy=1"});
    EXPECT_EQ(t.state.GameFile, "animals/animals.twd");
    EXPECT_EQ(t.state.CategoryName, "Animals");

    // A real key press moves the closed list from Animals to Shapes and makes Qt report a choice
    // of the user, which setting the index from code would not.
    QTest::keyClick(control<QComboBox>("Choose_Category"), Qt::Key_Down);

    EXPECT_EQ(t.state.GameFile, "shapes/shapes.twd");
    EXPECT_EQ(t.state.GameDir, "shapes");
    EXPECT_EQ(t.state.CategoryName, "Shapes");
    EXPECT_EQ(t.sound.played(), QStringList{"_click2.wav"});
}

TEST_F(LauncherTest, OpeningEitherListClicks)
{
    loadWith({});
    for (const char* name : {"Choose_Category", "Choose_Game_Type"}) {
        auto* list = control<QComboBox>(name);
        // The click belongs to opening. Closing the list again without a choice adds no sound, so
        // two lists give exactly two clicks.
        list->showPopup();
        list->hidePopup();
    }
    EXPECT_EQ(t.sound.played(), QStringList({"_click1.wav", "_click1.wav"}));
}

// One choice from the size list on a screen of a given width: the index chosen, the index the list
// must end on, and the message in between.
struct SizeCase {
    int widthPixels;
    int chosen;
    int kept;
    QString message; // empty: none
};

class LauncherSizeTest : public LauncherTest, public testing::WithParamInterface<SizeCase>
{
};

// Shown when size 1 is chosen on a screen narrower than 800. Large on such a screen gives only its
// own message, not this one as well.
const QString MediumMessage =
    QStringLiteral("Cannot play Medium Game if screen resolution is less than 800 x 600.");

TEST_P(LauncherSizeTest, NarrowScreensFallBack)
{
    const SizeCase& c = GetParam();
    t.display.setWidthPixels(c.widthPixels);
    // Loaded without any preferences, so no size is selected and the choice below is the first one
    // made.
    loadWith({});
    if (!c.message.isEmpty())
        t.messages.expect(MessageButton::Ok);

    userChooses("Choose_Game_Type", c.chosen);

    EXPECT_EQ(selected("Choose_Game_Type"), c.kept);
    EXPECT_EQ(t.messages.texts(), c.message.isEmpty() ? QStringList() : QStringList{c.message});
    if (!c.message.isEmpty()) {
        EXPECT_EQ(t.messages.last().title, "Twindle Zodovovavor Information.");
        EXPECT_EQ(t.messages.last().icon, MessageIcon::Information);
    }
    // The fallback selection runs the handler again: one click for it, one for the choice.
    const int clicks = c.message.isEmpty() ? 1 : 2;
    EXPECT_EQ(t.sound.played(), QStringList(clicks, QStringLiteral("_click2.wav")));
}

// Each limit is tried at its exact width and one pixel below. From 1023 Large falls back to
// Medium, index 1, but at 799 Medium would not fit either, so Large goes straight to index 0 with
// one message and two clicks.
INSTANTIATE_TEST_SUITE_P(Widths, LauncherSizeTest,
                         testing::Values(SizeCase{1024, 2, 2, {}},
                                         SizeCase{1023, 2, 1, LargeMessage},
                                         SizeCase{799, 2, 0, LargeMessage}, SizeCase{800, 1, 1, {}},
                                         SizeCase{799, 1, 0, MediumMessage},
                                         SizeCase{640, 0, 0, {}}));

// One press of a time button: the time loaded, the button, and the time and sounds afterwards. No
// sound is expected when the press has no effect.
struct TimeCase {
    QByteArray start;
    const char* button;
    QString shown;
    QStringList sounds;
};

class LauncherTimeTest : public LauncherTest, public testing::WithParamInterface<TimeCase>
{
};

TEST_P(LauncherTimeTest, StepsOfFifteenSecondsWithinTheLimits)
{
    const TimeCase& c = GetParam();
    // The timed option has to be on, because the time buttons are disabled in untimed play and a
    // click on them would do nothing.
    loadWith({"timed=on", "gtime=" + c.start});

    click(c.button);

    EXPECT_EQ(text("labTimeGame"), c.shown);
    EXPECT_EQ(t.sound.played(), c.sounds);
}

// The buttons stop at 5:00 and 0:15 and stay silent there. Steps cross the minute both ways: 1:45
// and fifteen seconds is 2:00, and 2:00 less fifteen is 1:45. A loaded 5:45 lies above the upper
// limit, so plus leaves it alone, while minus still brings it to 5:30.
INSTANTIATE_TEST_SUITE_P(Buttons, LauncherTimeTest,
                         testing::Values(TimeCase{"5:00", "cmdTimePlus", "5:00", {}},
                                         TimeCase{"0:15", "cmdTimeMinus", "0:15", {}},
                                         TimeCase{"4:45", "cmdTimePlus", "5:00", {"_click3.wav"}},
                                         TimeCase{"0:30", "cmdTimeMinus", "0:15", {"_click4.wav"}},
                                         TimeCase{"1:45", "cmdTimePlus", "2:00", {"_click3.wav"}},
                                         TimeCase{"2:00", "cmdTimeMinus", "1:45", {"_click4.wav"}},
                                         TimeCase{"5:45", "cmdTimePlus", "5:45", {}},
                                         TimeCase{
                                             "5:45", "cmdTimeMinus", "5:30", {"_click4.wav"}}));

TEST_F(LauncherTest, PlayersFromOneToFour)
{
    loadWith({});
    // Already at one player, so this press changes nothing and plays nothing; the sound list at
    // the end starts with the first plus.
    click("cmdMinus");
    EXPECT_EQ(text("labCounter"), "1");

    // Three of the four presses raise the count from 1 to 4, and the last meets the limit
    // silently. That is why only three _click3.wav are expected before the one _click4.wav.
    for (int i = 0; i < 4; ++i)
        click("cmdPlus");
    EXPECT_EQ(text("labCounter"), "4");
    EXPECT_EQ(rowsShown(), 4);

    click("cmdMinus");
    EXPECT_EQ(text("labCounter"), "3");
    EXPECT_EQ(rowsShown(), 3);
    EXPECT_EQ(t.sound.played(),
              QStringList({"_click3.wav", "_click3.wav", "_click3.wav", "_click4.wav"}));
}

TEST_F(LauncherTest, TimedModeHasOnePlayer)
{
    loadWith({"plyrs=3"});

    // Kept to check that the button does not move or change size when it switches to its pressed
    // look.
    const QRect timeGamePlace = button("cmdTimedGame")->geometry();
    // Reads the state that a screen reader would get, asked afresh on each call, so it is checked
    // apart from the button's own isChecked.
    const auto checked = [this] {
        return QAccessible::queryAccessibleInterface(button("cmdTimedGame"))->state().checked;
    };
    EXPECT_FALSE(button("cmdTimedGame")->isChecked());
    EXPECT_FALSE(checked());
    click("cmdTimedGame");
    EXPECT_TRUE(t.state.TimedGame);
    EXPECT_TRUE(button("cmdTimedGame")->isChecked()) << "pressed while the timed game is on";
    EXPECT_TRUE(checked());
    EXPECT_EQ(button("cmdTimedGame")->geometry(), timeGamePlace);
    EXPECT_EQ(text("labCounter"), "1");
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_FALSE(shown("cmdPlus"));
    EXPECT_FALSE(shown("labPlayers"));
    EXPECT_TRUE(shown("cmdTimeMinus"));
    EXPECT_TRUE(control<QLabel>("labTimeGame")->isEnabled());
    click("cmdPlus"); // disabled: nothing happens

    // Leaving timed play does not bring back the three players loaded at the start: the count
    // stays at 1 and the player buttons work again.
    click("cmdTimedGame");
    EXPECT_FALSE(t.state.TimedGame);
    EXPECT_FALSE(button("cmdTimedGame")->isChecked());
    EXPECT_FALSE(checked());
    EXPECT_EQ(text("labCounter"), "1");
    EXPECT_EQ(rowsShown(), 1);
    EXPECT_TRUE(shown("cmdPlus"));
    EXPECT_TRUE(button("cmdMinus")->isEnabled());
    EXPECT_FALSE(shown("cmdTimePlus"));
    EXPECT_FALSE(button("cmdTimePlus")->isEnabled());
    // Switching on plays _click1.wav and switching off _click2.wav. The press on the disabled plus
    // button between them left no sound.
    EXPECT_EQ(t.sound.played(), QStringList({"_click1.wav", "_click2.wav"}));
}

TEST_F(LauncherTest, IntermittentShuffleToggles)
{
    loadWith({});
    click("cmdAutoShuffle");
    EXPECT_EQ(text("labAutoShuffle"), "on");
    EXPECT_TRUE(t.state.IntermittentShuffle);
    click("cmdAutoShuffle");
    EXPECT_EQ(text("labAutoShuffle"), "off");
    EXPECT_FALSE(t.state.IntermittentShuffle);
    // The option sounds as the timed one does, with one click for on and another for off.
    EXPECT_EQ(t.sound.played(), QStringList({"_click1.wav", "_click2.wav"}));
}

TEST_F(LauncherTest, BeginGameFillsTheStateSavesAndHandsOverToTheBoard)
{
    // The records include an unselected size and a comment, to show below that saving changes
    // values in place and keeps the order and the lines it has no value for.
    loadWith({"catgy=1", "gsize=-1", "plyrs=1", "plyr1=Player 1", "plyr2=Player 2",
              "plyr3=Player 3", "plyr4=Player 4", "inter=off", "timed=off", "gtime=1:00",
              "; a comment"});
    click("cmdPlus");
    // Thirty characters meet a box that holds 25. The empty name of player 3 is replaced by
    // "Player 3" in the seat, while the file keeps it empty as plyr3=.
    setName(2, QString(30, u'x'));
    setName(3, QString());
    // Left over from an earlier game; beginning a new one has to reset it to 0.
    t.state.Seats[1].matches = 7;
    // An untimed game must leave the time limit alone, so this text has to survive Begin Game.
    t.state.TimeLimitText = QStringLiteral("untouched");
    // The plus button above has already played its click, which would otherwise stand before the
    // start sound.
    t.sound.clear();

    click("cmdBeginGame");

    EXPECT_EQ(t.state.Seats[1].name, "Player 1");
    EXPECT_EQ(t.state.Seats[2].name, QString(25, u'x'));
    EXPECT_EQ(control<QLineEdit>("Player2")->text(), QString(25, u'x')); // the box holds no more
    EXPECT_EQ(t.state.Seats[3].name, "Player 3"); // hidden rows are taken too
    EXPECT_EQ(t.state.Seats[4].name, "Player 4");
    EXPECT_EQ(t.state.Seats[1].matches, 0);
    EXPECT_EQ(t.state.PlayerCount, 2);
    EXPECT_EQ(t.state.PairCount, 21); // no size selected
    EXPECT_EQ(t.state.TimeLimitText, "untouched");
    EXPECT_EQ(t.sound.played(), QStringList{"_start.wav"});
    // The launcher waits on the test clock after starting the sound, before it hands over to the
    // board.
    EXPECT_GE(t.clock.busyWaitTotal(), 800);
    EXPECT_EQ(t.screens.calls(), QStringList{"showGameForm"});
    // The name box was read further up because this call deletes the launcher. The stop request
    // checked next comes from the unloading, so it has to be looked at after this.
    EXPECT_TRUE(closed());
    EXPECT_TRUE(t.sound.requests().last().path.isEmpty()); // the unload step stops the sound
    EXPECT_EQ(t.readFile(QStringLiteral("qorvel.cfg")),
              recordsOf({"catgy=1", "gsize=-1", "plyrs=2", "plyr1=Player 1",
                         "plyr2=" + QByteArray(25, 'x'), "plyr3=", "plyr4=Player 4", "inter=off",
                         "timed=off", "gtime=1:00", "; a comment"}));
}

TEST_F(LauncherTest, TimedGameHandsTheTimeLimitOver)
{
    loadWith({"catgy=1", "gsize=0", "timed=off", "plyrs=3", "gtime=2:30"});
    click("cmdTimedGame");

    click("cmdBeginGame");

    EXPECT_TRUE(t.state.TimedGame);
    // Switching to timed play lowers the three saved players to 1, and the lowered count is also
    // what is saved.
    EXPECT_EQ(t.state.PlayerCount, 1);
    EXPECT_EQ(t.state.PairCount, 10);
    EXPECT_EQ(t.state.TimeLimitText, "2:30");
    // The displayed time starts out equal to the full limit.
    EXPECT_EQ(t.state.TimeDisplayText, "2:30");
    // Only the five records that the file had are written, in their old order. Player names and
    // the shuffle option were absent and are not added.
    EXPECT_EQ(t.readFile(QStringLiteral("qorvel.cfg")),
              recordsOf({"catgy=1", "gsize=0", "timed=on", "plyrs=1", "gtime=2:30"}));
}

TEST_F(LauncherTest, BeginGameWithoutAPlayableGamesetStaysAndSavesNothing)
{
    struct Case {
        QByteArray category;
        QString message;
    };
    // Two ways to have no gameset: entry 0, where nothing is chosen, and Shapes, whose directory
    // has no gameset file. Both load without a message and are refused only at Begin Game.
    for (const Case& c : {Case{"catgy=0", "No game has been selected yet."},
                          Case{"catgy=2", "The game file 'shapes/shapes.twd' does not exist."}}) {
        SCOPED_TRACE(c.category.constData());
        delete form;
        // The message of the previous round is dropped, so the comparison below sees only one.
        t.messages.clear();
        loadWith({c.category, "plyrs=1"});
        // Raises the count to 2 while the file still says 1, so that a save made in spite of the
        // refusal would show up in the file.
        click("cmdPlus");
        const QByteArray saved = t.readFile(QStringLiteral("qorvel.cfg"));
        t.sound.clear();
        t.messages.expect(MessageButton::Ok);

        click("cmdBeginGame");

        EXPECT_EQ(t.messages.texts(), QStringList{c.message});
        EXPECT_EQ(t.messages.last().title, "Twindle Zodovovavor Error!");
        EXPECT_EQ(t.messages.last().icon, MessageIcon::Error);
        EXPECT_EQ(t.readFile(QStringLiteral("qorvel.cfg")), saved);
        EXPECT_TRUE(t.sound.played().isEmpty());
        // No start sound and no wait: the gameset is checked before either of them.
        EXPECT_EQ(t.clock.busyWaitTotal(), 0);
        EXPECT_TRUE(t.screens.calls().isEmpty());
        // The launcher stays open for another choice, and the next round deletes it.
        EXPECT_FALSE(closed());
    }
}

TEST_F(LauncherTest, GameBeginsWhenThePreferencesCannotBeWritten)
{
    loadWith(Defaults);
    // A folder takes the place of the file, so writing under that name fails whatever rights the
    // user has. This has to come after the load, which needs to read the file.
    QFile::remove(t.path(QStringLiteral("qorvel.cfg")));
    QDir().mkdir(t.path(QStringLiteral("qorvel.cfg")));
    t.messages.expect(MessageButton::Ok);

    click("cmdBeginGame");

    EXPECT_EQ(t.messages.texts(),
              QStringList{"Your settings could not be saved in QORVEL.CFG.  The game begins with "
                          "them all the same."});
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Error);
    EXPECT_EQ(t.screens.calls(), QStringList{"showGameForm"});
    EXPECT_TRUE(closed());
}

TEST_F(LauncherTest, NoValidCategoryHandsOverToTheInstaller)
{
    writePreferences(Defaults);
    // The comment is passed over in silence, and the empty category= gets no box of its own. What
    // remains is an index without any category, which gives two boxes: the error and the notice
    // that the installer will run.
    t.writeFile(QStringLiteral("qorvel.ini"), recordsOf({"; nothing here", "category="}));
    for (int i = 0; i < 2; ++i)
        t.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(load());

    ASSERT_EQ(t.messages.shown().size(), 2);
    EXPECT_EQ(t.messages.shown()[0].text, "No valid CATEGORY statements found in QORVEL.INI.");
    EXPECT_EQ(t.messages.shown()[0].title, "QORVEL Error!");
    EXPECT_EQ(t.messages.shown()[0].icon, MessageIcon::Error);
    EXPECT_EQ(t.messages.shown()[1].text,
              "The Twindle Zodovovavor Card Installer will run.  This program will guide you "
              "through installing the gamesets that come with Twindle Zodovovavor.");
    EXPECT_EQ(t.messages.shown()[1].title, "QORVEL Information");
    EXPECT_EQ(t.messages.shown()[1].icon, MessageIcon::Information);
    ASSERT_EQ(t.processes.started().size(), 1);
    EXPECT_EQ(t.processes.started()[0].program, t.path(QStringLiteral("qorvel card install")));
    // Started without a file, unlike the call from the File menu, so that the installer guides the
    // user itself.
    EXPECT_TRUE(t.processes.started()[0].arguments.isEmpty());
    EXPECT_EQ(t.programEnd.endCount(), 1);
}

TEST_F(LauncherTest, InstallerThatCannotStartIsReported)
{
    writePreferences(Defaults);
    // An index of no bytes exists but has no category, so the load goes the way of the installer
    // and not that of the missing file.
    t.writeFile(QStringLiteral("qorvel.ini"), QByteArray());
    t.processes.setFailing(true);
    // Three boxes: the two that come before the installer is started, then the failure, which uses
    // the same text as a missing index.
    for (int i = 0; i < 3; ++i)
        t.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(load());

    EXPECT_EQ(t.messages.texts().last(), "QORVEL.INI not found in current directory.");
    EXPECT_EQ(t.messages.last().title, "Twindle Error!");
    EXPECT_EQ(t.programEnd.endCount(), 1);
}

TEST_F(LauncherTest, ExitAsksFirst)
{
    loadWith(Defaults);
    // With No the launcher stays open, and No is also the default button, so that pressing Enter
    // by habit does not end the program.
    t.messages.expect(MessageButton::No);
    trigger("mnuExit");
    EXPECT_FALSE(closed());
    const platform::MessageRequest& question = t.messages.last();
    EXPECT_EQ(question.text, "Are you sure you want to exit?");
    EXPECT_EQ(question.title, "Twindle Zodovovavor Version");
    EXPECT_EQ(question.icon, MessageIcon::None);
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageButton::No);

    t.messages.expect(MessageButton::Yes);
    trigger("mnuExit");
    EXPECT_TRUE(closed());
    // Leaving by Exit opens no other screen, unlike Begin Game and Edit.
    EXPECT_TRUE(t.screens.calls().isEmpty());
}

TEST_F(LauncherTest, HelpMenuOpensAboutAndTheHelpText)
{
    loadWith(Defaults);
    trigger("mnuHelpAbout");
    trigger("mnuHowTo");
    EXPECT_EQ(t.screens.calls(), QStringList{"showHelpAbout"});
    // The help text goes to the text editor by its full path in the program folder, while the
    // About window counts as a screen. Neither of them closes the launcher.
    EXPECT_EQ(t.textEditor.opened(), QStringList{t.path(QStringLiteral("qorvel.txt"))});
    EXPECT_FALSE(closed());
}

// A button's access key clicks it a moment later, as a click that is seen pressed.
TEST_F(LauncherTest, AccessKeysAndF1ReachTheirControls)
{
    loadWith(Defaults);
    form->show();
    form->activateWindow();
    // Shortcuts reach only the active window, so the keys below would be lost without this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    // Sends Alt with the key and then lets events run until the effect is seen, because the button
    // acts only later; checking at once would be too early.
    const auto altKey = [this](Qt::Key key, const std::function<bool()>& done) {
        QTest::keyClick(form, key, Qt::AltModifier);
        return QTest::qWaitFor(done);
    };

    EXPECT_TRUE(altKey(Qt::Key_T, [this] { return t.state.TimedGame; }));
    EXPECT_TRUE(altKey(Qt::Key_I, [this] { return t.state.IntermittentShuffle; }));
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_EQ(t.textEditor.opened(), QStringList{t.path(QStringLiteral("qorvel.txt"))});
    // Begin Game comes last because it closes the launcher that the other keys need.
    EXPECT_TRUE(altKey(Qt::Key_B, [this] { return !t.screens.calls().isEmpty(); }));
    EXPECT_EQ(t.screens.calls(), QStringList{"showGameForm"});
}

TEST_F(LauncherTest, EditGamePlaysItsClickOpensTheEditorAndCloses)
{
    // All three ways must have the same effects, so each round loads a new launcher and ends in
    // the same checks.
    for (const char* way : {"button", "menu", "access key"}) {
        loadWith(Defaults);
        // Runs at the moment another screen is asked for, and by then the launcher has to be out
        // of sight. A check after the click would come too late to show this order.
        t.screens.setHook([this](const QString&) { EXPECT_FALSE(form->isVisible()); });
        form->show();
        if (way == std::string("button")) {
            click("cmdEdit");
        } else if (way == std::string("menu")) {
            trigger("mnuEdit");
        } else {
            form->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(form));
            QTest::keyClick(form, Qt::Key_E, Qt::AltModifier);
            // The access key presses the button with a delay, so events have to run until the
            // editor has been asked for.
            EXPECT_TRUE(QTest::qWaitFor([this] { return !t.screens.calls().isEmpty(); }));
        }
        EXPECT_EQ(t.sound.played(), QStringList{"_click2.wav"}) << way;
        EXPECT_TRUE(t.sound.isPlaying()) << way << ": the click is not cut by the closing";
        EXPECT_EQ(t.screens.calls(), QStringList{"showEditForm"}) << way;
        EXPECT_TRUE(t.messages.shown().isEmpty()) << way;
        EXPECT_TRUE(closed()) << way;
        // Replaces both the hook and the recorded calls. A call left over from this round would
        // satisfy the wait in the access key round before its key had any effect.
        t.screens = support::RecordingScreens();
        t.sound.clear();
    }
}

// File > Install Gameset File... hands the chosen file to the installer, which returns to a new
// game; a cancelled choice does nothing, and an installer that cannot start is reported.
TEST_F(LauncherTest, InstallGamesetFileHandsTheFileToTheInstaller)
{
    loadWith(Defaults);
    QStringList entries;
    for (const QAction* entry : form->menuBar()->findChild<QMenu*>("mnuFile")->actions())
        entries << entry->objectName();
    // The entry has to follow Edit directly, and Exit has to stay last in the menu.
    EXPECT_EQ(entries.indexOf("mnuInstallFile"), entries.indexOf("mnuEdit") + 1);
    EXPECT_EQ(entries.last(), "mnuExit");
    form->show();
    QString chosen;
    // The chooser holds chosen by reference, so assigning the variable changes its next answer. An
    // empty answer counts as cancelled.
    form->setInstallFileChooser([&] { return chosen; });
    trigger("mnuInstallFile");
    EXPECT_TRUE(t.processes.started().isEmpty());

    chosen = QStringLiteral("/home/teacher/animals.twdz");
    // The failed start is tried first: the launcher must report it and stay open, so that the same
    // entry can be used again.
    t.processes.setFailing(true);
    t.messages.expect(MessageButton::Ok);
    trigger("mnuInstallFile");
    EXPECT_EQ(t.messages.texts(),
              QStringList{"The Twindle Zodovovavor Card Installer could not be started.  Please "
                          "check that \"qorvel card install\" lies in the game's folder."});
    EXPECT_FALSE(closed());

    t.processes.setFailing(false);
    trigger("mnuInstallFile");
    // The failed attempt is recorded too, so the successful one is the second. The cancelled
    // choice never got as far as starting anything.
    ASSERT_EQ(t.processes.started().size(), 2);
    EXPECT_EQ(t.processes.started().last().program, t.path(QStringLiteral("qorvel card install")));
    EXPECT_EQ(t.processes.started().last().arguments, QStringList{chosen});
    EXPECT_TRUE(closed());
}

// File > Print Cards... hands the chosen category's saved gameset to Print Cards; a gameset
// that cannot be read is named instead.
TEST_F(LauncherTest, PrintCardsPrintsTheChosenGameset)
{
    loadWith(Defaults);
    trigger("mnuPrintCards");
    EXPECT_EQ(t.screens.calls(), QStringList{"showPrintCards"});
    EXPECT_EQ(t.screens.printed.title, "Animals");
    // The folder is handed over as a full path, while the state holds the gameset path relative to
    // the program folder.
    EXPECT_EQ(t.screens.printed.gamesetFolder, t.path(QStringLiteral("animals")));
    ASSERT_EQ(t.screens.printed.items.size(), 42);
    EXPECT_EQ(t.screens.printed.items.last().content, "animal 42");

    // Changing the state directly has the effect of choosing Shapes, as the entry takes its path
    // from there when it is triggered. That file does not exist, so a message names it and the
    // count of print screens stays at 1.
    t.state.GameFile = QStringLiteral("shapes/shapes.twd");
    t.messages.expect(MessageButton::Ok);
    trigger("mnuPrintCards");
    EXPECT_EQ(t.messages.texts(), QStringList{"The game file 'shapes/shapes.twd' cannot be read."});
    EXPECT_EQ(t.screens.count(QStringLiteral("showPrintCards")), 1);
}

TEST_F(LauncherTest, FileProgressOpensTheProgressWindow)
{
    loadWith(Defaults);
    trigger("mnuProgress");
    EXPECT_EQ(t.screens.calls(), QStringList{"showProgress"});
}

TEST_F(LauncherTest, ClosingStopsTheSound)
{
    loadWith(Defaults);
    // Starts a sound that is still playing when the window closes. Closing stops it at once,
    // before the launcher is deleted; only the way to the editor lets its click play on.
    click("cmdAutoShuffle");
    ASSERT_TRUE(t.sound.isPlaying());
    form->close();
    EXPECT_FALSE(t.sound.isPlaying());
    EXPECT_TRUE(closed());
}

TEST_F(LauncherTest, NoCaptionIsClipped)
{
    // A long category name makes the list entry wide enough to test the room in the box.
    t.writeFile(QStringLiteral("qorvel.ini"),
                recordsOf({"category=Countries and Capitals.capitals"}));
    loadWith(Defaults);
    form->show();
    for (QLabel* label : form->findChildren<QLabel*>()) {
        const QFontMetrics metrics(label->font());
        EXPECT_LE(metrics.horizontalAdvance(label->text()), label->contentsRect().width())
            << label->objectName().toStdString();
        EXPECT_LE(metrics.height(), label->contentsRect().height())
            << label->objectName().toStdString();
    }
    for (QPushButton* button : form->findChildren<QPushButton*>()) {
        const QFontMetrics metrics(button->font());
        // The ampersand marks the access key and is not drawn as a character, so it is left out of
        // the width.
        const QString caption = button->text().remove(u'&');
        EXPECT_LT(metrics.horizontalAdvance(caption), button->width() - 8)
            << button->objectName().toStdString();
    }
    for (QComboBox* list : form->findChildren<QComboBox*>()) {
        const QFontMetrics metrics(list->font());
        // Every entry is measured, not only the current one, and 30 pixels are kept free beside
        // the text, where the list draws its arrow.
        for (int i = 0; i < list->count(); ++i)
            EXPECT_LT(metrics.horizontalAdvance(list->itemText(i)), list->width() - 30)
                << list->itemText(i).toStdString();
    }
    EXPECT_EQ(form->centralWidget()->size(), QSize(640, 480));
}

} // namespace

// Playing without a mouse: Tab, Enter, the wheel and what screen readers hear.
class LauncherKeyboardTest : public LauncherTest
{
protected:
    // Keyboard focus and key events need an active window. Called after loadWith, since the window
    // has to exist, and before the focus is read.
    void showActive()
    {
        form->show();
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    }

    // The controls Tab visits from the size list until it comes round to it again.
    QStringList tabRound()
    {
        control<QWidget>("Choose_Game_Type")->setFocus(Qt::TabFocusReason);
        QStringList visited;
        // The first control is recorded before the loop looks for it again; testing first would
        // end the round at once. The limit of 30 stops a round in which the focus never comes back
        // to the size list.
        do {
            visited.append(QApplication::focusWidget()->objectName());
            // The key goes to whichever control has the focus at that moment, so each press
            // carries on from where the last one led.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        } while (QApplication::focusWidget()->objectName() != "Choose_Game_Type" &&
                 visited.size() < 30);
        return visited;
    }

    // Sends one notch of the wheel, 120 units with a negative sign for down, which would move a
    // list to its next entry. The event goes straight to the list, so neither the real pointer nor
    // the focus decides who receives it.
    void wheelDown(const char* list)
    {
        auto* combo = control<QComboBox>(list);
        const QPointF centre = QRectF(combo->rect()).center();
        QWheelEvent wheel(centre, combo->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
    }
};

TEST_F(LauncherKeyboardTest, TabVisitsEveryControlShownDownTheScreen)
{
    struct Case {
        const char* name;
        QList<QByteArray> preferences;
        QStringList order;
    };
    const QStringList top{"Choose_Game_Type", "Choose_Category", "cmdEdit"};
    const QStringList bottom{"cmdAutoShuffle", "cmdBeginGame"};
    // Between the fixed top and bottom, only controls that are shown may take the focus: a name
    // box for each player, and either the two player buttons or the two time buttons. The timed
    // case keeps Player1 but loses cmdMinus and cmdPlus.
    const Case cases[] = {
        {"one player", Defaults,
         top + QStringList{"cmdMinus", "cmdPlus", "Player1", "cmdTimedGame"} + bottom},
        {"four players",
         {"catgy=1", "gsize=0", "plyrs=4"},
         top +
             QStringList{"cmdMinus", "cmdPlus", "Player1", "Player2", "Player3", "Player4",
                         "cmdTimedGame"} +
             bottom},
        {"timed",
         {"catgy=1", "gsize=0", "plyrs=1", "timed=on"},
         top + QStringList{"Player1", "cmdTimedGame", "cmdTimeMinus", "cmdTimePlus"} + bottom},
    };
    for (const Case& c : cases) {
        loadWith(c.preferences);
        showActive();
        EXPECT_EQ(tabRound(), c.order) << c.name;
        // The next round builds a new launcher, and two open windows would compete for being
        // active.
        delete form;
    }
}

TEST_F(LauncherKeyboardTest, OpensOnTheGameSizeAndRingsEveryFocusedControlClearly)
{
    loadWith(Defaults);
    showActive();
    // The launcher has to put the focus there itself, since the test sets none before this line.
    EXPECT_EQ(QApplication::focusWidget(), control<QWidget>("Choose_Game_Type"));
    EXPECT_GE(support::focusRingContrast(form, QApplication::focusWidget()), 3.0)
        << "shown at once, before any key";
    for (const char* name : {"Choose_Category", "cmdEdit", "cmdPlus", "Player1", "cmdTimedGame",
                             "cmdAutoShuffle", "cmdBeginGame"}) {
        control<QWidget>(name)->setFocus(Qt::TabFocusReason);
        EXPECT_GE(support::focusRingContrast(form, control<QWidget>(name)), 3.0) << name;
    }
}

TEST_F(LauncherKeyboardTest, EnterPressesTheFocusedButton)
{
    loadWith(Defaults);
    showActive();
    button("cmdPlus")->setFocus(Qt::TabFocusReason);
    // Return and Enter are two different keys, so each is tried on one button. A Qt push button
    // answers them only when it is auto-default, which it is not by itself outside a dialog.
    QTest::keyClick(button("cmdPlus"), Qt::Key_Return);
    EXPECT_EQ(text("labCounter"), "2");
    button("cmdBeginGame")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button("cmdBeginGame"), Qt::Key_Enter);
    EXPECT_EQ(t.screens.calls(), QStringList{"showGameForm"});
}

TEST_F(LauncherKeyboardTest, TheWheelOverAClosedListChangesNoChoice)
{
    // Width 1023 makes a wrong move noticeable: one notch down from Medium would reach Large,
    // which brings a message and a click as well.
    t.display.setWidthPixels(1023); // Large would be refused with a message
    loadWith({"catgy=1", "gsize=1"});
    showActive();
    // The focus is moved away from both lists, so the wheel finds them closed and unfocused.
    button("cmdEdit")->setFocus(Qt::MouseFocusReason);
    for (const char* list : {"Choose_Game_Type", "Choose_Category"})
        wheelDown(list);
    EXPECT_EQ(selected("Choose_Game_Type"), 1);
    EXPECT_EQ(selected("Choose_Category"), 1);
    EXPECT_TRUE(t.messages.shown().isEmpty());
    EXPECT_TRUE(t.sound.played().isEmpty());

    // Focused by the keyboard, the wheel chooses as the arrow keys do.
    t.messages.expect(MessageButton::Ok);
    control<QWidget>("Choose_Game_Type")->setFocus(Qt::TabFocusReason);
    wheelDown("Choose_Game_Type");
    // The index is 1 before and after, since Large is refused and falls back to Medium. Only the
    // message proves that the wheel did choose.
    EXPECT_EQ(t.messages.texts(), QStringList{LargeMessage});
    EXPECT_EQ(selected("Choose_Game_Type"), 1);
}

TEST_F(LauncherKeyboardTest, ScreenReadersHearEveryControlByItsCaption)
{
    loadWith({"catgy=1", "gsize=0", "plyrs=2"});
    struct Case {
        const char* control;
        QAccessible::Role role;
        QString name;
    };
    const Case cases[] = {
        {"cmdEdit", QAccessible::Button, "Edit Game"},
        {"cmdMinus", QAccessible::Button, "-"},
        {"cmdPlus", QAccessible::Button, "+"},
        {"Player2", QAccessible::EditableText, "Player 2 Name"},
        // A button that stays pressed while its option is on: Qt's role for it.
        {"cmdTimedGame", QAccessible::CheckBox, "Time Game"},
        {"cmdAutoShuffle", QAccessible::Button, "Intermittent Shuffle:"},
        {"cmdBeginGame", QAccessible::Button, "Begin Game"},
    };
    for (const Case& c : cases) {
        // Asks Qt for what a screen reader would be given, so a control without a proper name
        // shows up even if it looks right on the screen.
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(control<QWidget>(c.control));
        EXPECT_EQ(face->role(), c.role) << c.control;
        EXPECT_EQ(face->text(QAccessible::Name), c.name) << c.control;
    }
    // A name of "+" says little when read aloud, so the description has to carry the meaning.
    EXPECT_EQ(
        QAccessible::queryAccessibleInterface(button("cmdPlus"))->text(QAccessible::Description),
        "More players");

    // A list reads its entry, labelled by the caption beside it.
    for (const auto& [list, caption] : {std::pair{"Choose_Game_Type", "Game Size:"},
                                        std::pair{"Choose_Category", "Current Game:"}}) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control<QWidget>(list));
        EXPECT_EQ(face->role(), QAccessible::ComboBox);
        const auto labels = face->relations(QAccessible::Label);
        // Exactly one label may be tied to the list. The check must stop here, because the next
        // line takes the first of them.
        ASSERT_EQ(labels.size(), 1) << list;
        EXPECT_EQ(labels.first().first->text(QAccessible::Name), caption);
    }
}

namespace
{

// With one player, no timed game and names that fit their boxes, beginning a game writes these
// records back unchanged, so any difference in the file comes from elsewhere.
const QList<QByteArray> PlainPreferences = {"catgy=1", "gsize=-1", "plyrs=1", "plyr1=Ann",
                                            "plyr2=Bob", "plyr3=Cy", "plyr4=Di", "inter=off",
                                            "timed=off", "gtime=1:00"};

TEST_F(LauncherTest, ReadingAloudIsOffByDefaultKeptInTheSettingsFileAndHandedToTheBoard)
{
    loadWith(PlainPreferences);
    auto* options = control<QMenu>("mnuOptions");
    QStringList entries;
    // A submenu appears among the actions as an entry of its own, and the object name is then read
    // from its menu.
    for (QAction* action : options->actions())
        entries.append(action->menu() ? action->menu()->objectName() : action->objectName());
    EXPECT_EQ(entries, (QStringList{"mnuLanguage", "mnuReadAloud", "mnuVoice"}));
    auto* readAloud = control<QAction>("mnuReadAloud");
    EXPECT_FALSE(readAloud->isChecked());
    // The entries are brought up to date when the menu is about to open. The signal is emitted by
    // hand, which does this without showing a popup.
    emit options->aboutToShow();
    EXPECT_TRUE(readAloud->isEnabled());

    trigger("mnuReadAloud");
    trigger("mnuVoice_fr");
    EXPECT_TRUE(control<QAction>("mnuVoice_fr")->isChecked());
    click("cmdBeginGame");

    EXPECT_TRUE(t.state.ReadTextAloud);
    EXPECT_EQ(t.state.Voice, QStringLiteral("fr"));
    const QByteArray settings = t.readFile(QStringLiteral("twindle.conf"));
    EXPECT_TRUE(settings.contains("speech=1\n")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("voice=fr\n")) << settings.toStdString();
    // Speech choices belong to twindle.conf alone, and qorvel.cfg stays as it was.
    EXPECT_EQ(t.readFile(QStringLiteral("qorvel.cfg")), recordsOf(PlainPreferences));

    delete form;
    // A new launcher has only the files to go by, so the two checks below show that the choices
    // were read back.
    loadWith(PlainPreferences);
    EXPECT_TRUE(control<QAction>("mnuReadAloud")->isChecked());
    EXPECT_TRUE(control<QAction>("mnuVoice_fr")->isChecked());
}

TEST_F(LauncherTest, WithoutEspeakNgReadingAloudIsGreyedOutAndNamesItsPackage)
{
    t.writeFile(QStringLiteral("twindle.conf"), "speech=1\nvoice=en\n");
    loadWith(PlainPreferences);
    support::SpeechEnvironment environment;
    // The program disappears after the launcher has loaded, so the check has to be made again when
    // the menu opens.
    environment.withoutProgram();
    emit control<QMenu>("mnuOptions")->aboutToShow();
    auto* readAloud = control<QAction>("mnuReadAloud");
    EXPECT_FALSE(readAloud->isEnabled());
    EXPECT_TRUE(readAloud->toolTip().contains(QStringLiteral("package espeak-ng.")))
        << readAloud->toolTip().toStdString();
    EXPECT_TRUE(control<QAction>("mnuVoice_en")->isEnabled()) << "no voice is at fault";
    click("cmdBeginGame");
    // The file still asks for speech, but a game must not begin reading aloud when there is
    // nothing to read with.
    EXPECT_FALSE(t.state.ReadTextAloud);
}

// espeak-ng's French dictionary unreadable: the voice is checked as it is chosen and at Begin
// Game, greyed out with espeak-ng's reason, and no game begins reading aloud in it.
TEST_F(LauncherTest, AVoiceWhoseDataIsPartlyMissingIsGreyedOutWithTheReason)
{
    t.writeFile(QStringLiteral("twindle.conf"), "speech=1\nvoice=en\n");
    loadWith(PlainPreferences);
    support::SpeechEnvironment environment;
    ASSERT_TRUE(environment.withDataMissing({QStringLiteral("fr_dict")}));
    // Opening the menu checks only the voice in use, here English, so reading aloud stays
    // available and the French fault is not yet known.
    emit control<QMenu>("mnuOptions")->aboutToShow();
    auto* readAloud = control<QAction>("mnuReadAloud");
    auto* french = control<QAction>("mnuVoice_fr");
    EXPECT_TRUE(readAloud->isEnabled());
    EXPECT_TRUE(french->isEnabled()) << "a voice not chosen is not yet checked";

    french->trigger();
    // Choosing the voice is what checks it. Since it is now the selected voice, reading aloud is
    // greyed out with it, and both entries give the same reason.
    EXPECT_FALSE(french->isEnabled());
    EXPECT_FALSE(readAloud->isEnabled());
    for (const QAction* entry : {french, readAloud}) {
        EXPECT_TRUE(entry->toolTip().contains(QStringLiteral("espeak-ng-data")));
        EXPECT_TRUE(entry->toolTip().contains(QStringLiteral("fr_dict"))) << entry->toolTip().toStdString();
    }

    control<QAction>("mnuVoice_de")->trigger();
    EXPECT_TRUE(readAloud->isEnabled()) << "another voice reads again";
    EXPECT_FALSE(readAloud->toolTip().contains(QStringLiteral("espeak-ng-data")));
    // The result for French is kept after the change to German, so the voice cannot be picked
    // again by mistake.
    EXPECT_FALSE(french->isEnabled());
    click("cmdBeginGame");
    EXPECT_TRUE(t.state.ReadTextAloud);
    EXPECT_EQ(t.state.Voice, QStringLiteral("de"));
}

TEST_F(LauncherTest, BeginGameChecksTheVoiceOnceMoreBeforeReadingAloud)
{
    t.writeFile(QStringLiteral("twindle.conf"), "speech=1\nvoice=fr\n");
    // The data is missing before the launcher loads, and the menu is never opened in this test.
    // Begin Game therefore has to make its own check and cannot rely on one made by the menu.
    support::SpeechEnvironment environment;
    ASSERT_TRUE(environment.withDataMissing({QStringLiteral("fr_dict")}));
    loadWith(PlainPreferences);
    click("cmdBeginGame");
    EXPECT_FALSE(t.state.ReadTextAloud);
}

TEST_F(LauncherTest, AVoiceEspeakNgCannotReadDisablesReadingAloudAndNamesThePackage)
{
    // A voice name from the file that matches no entry of the menu is kept and tested, not
    // replaced by a default voice. The result is the same as for missing data.
    t.writeFile(QStringLiteral("twindle.conf"), "speech=1\nvoice=zz-no-voice\n");
    loadWith(PlainPreferences);
    emit control<QMenu>("mnuOptions")->aboutToShow();
    auto* readAloud = control<QAction>("mnuReadAloud");
    EXPECT_FALSE(readAloud->isEnabled());
    EXPECT_TRUE(readAloud->toolTip().contains(QStringLiteral("espeak-ng-data")));
    click("cmdBeginGame");
    EXPECT_FALSE(t.state.ReadTextAloud);
}

} // namespace

namespace
{

// The seat menu's entry for `caption` ("Computer - &Hard") of player `player`.
QAction* seatEntry(IntroForm& form, int player, const QString& caption)
{
    const auto* menu = form.findChild<QMenu*>(QStringLiteral("seatMenu%1").arg(player));
    // A missing menu is treated as one without entries, so it ends in the failure below and not in
    // a null access.
    for (QAction* entry : menu ? menu->actions() : QList<QAction*>{}) {
        // The caption is compared with its ampersand, so the text passed in has to contain the
        // access key mark.
        if (entry->text() == caption)
            return entry;
    }
    ADD_FAILURE() << "no entry " << caption.toStdString();
    return nullptr;
}

// Two players, so that the row of player 2 is shown and its seat can be given to the computer.
const QList<QByteArray> TwoPlayers = {"catgy=1", "gsize=-1", "plyrs=2", "plyr1=Ann",
                                      "plyr2=Player 2"};

// Every choice of the Options menu and of a seat's menu is kept the moment it is made, by the
// one owner of the settings file, whichever way the launcher is left.
TEST_F(LauncherTest, EveryChoiceIsKeptAtOnceWhicheverWayTheLauncherIsLeft)
{
    for (const char* way : {"Begin Game", "Install Gameset File"}) {
        SCOPED_TRACE(way);
        // The first round has saved the same choices, and without this the second could pass on
        // what the first one left behind.
        QFile::remove(t.path(QStringLiteral("twindle.conf")));
        delete form;
        loadWith(TwoPlayers);
        // Only the change of language brings a box; speech, voice and seat are kept without a
        // word.
        t.messages.expect(MessageButton::Ok); // the language is used from the next start
        trigger("mnuLanguage_de");
        trigger("mnuReadAloud");
        trigger("mnuVoice_es");
        seatEntry(*form, 2, "Computer - &Hard")->trigger();
        EXPECT_EQ(t.messages.texts(),
                  QStringList{"The game speaks the chosen language from its next start, and so "
                              "does the Card Installer."});
        if (way == std::string("Begin Game")) {
            click("cmdBeginGame");
            EXPECT_EQ(t.screens.calls(), QStringList{"showGameForm"});
        } else {
            form->setInstallFileChooser([] { return QStringLiteral("/tmp/animals.twdz"); });
            trigger("mnuInstallFile");
        }
        EXPECT_TRUE(closed());

        // The whole text is compared, so the order of the lines counts as well. Player 1 stays a
        // person and has no line.
        EXPECT_EQ(t.readFile(QStringLiteral("twindle.conf")),
                  "language=de\nspeech=1\nvoice=es\nplayer2.kind=computer\nplayer2.level=hard\n");
        t.messages.clear();
        // The calls are emptied before the next round, which must not find showGameForm from this
        // one.
        t.screens = support::RecordingScreens();
        loadWith(TwoPlayers);
        EXPECT_TRUE(control<QAction>("mnuLanguage_de")->isChecked());
        EXPECT_TRUE(control<QAction>("mnuReadAloud")->isChecked());
        EXPECT_TRUE(control<QAction>("mnuVoice_es")->isChecked());
        EXPECT_TRUE(seatEntry(*form, 2, "Computer - &Hard")->isChecked());
        EXPECT_EQ(control<QLineEdit>("Player2")->text(), "Computer 2 (Hard)");
        // Reading the saved language back is not a choice, so the notice about the next start must
        // not appear again.
        EXPECT_TRUE(t.messages.shown().isEmpty());
    }
}

// A settings file that cannot take a choice is said once, as a failed qorvel.cfg write is; the
// next game uses the choices all the same.
TEST_F(LauncherTest, ASettingsFileThatCannotBeWrittenIsSaidOnce)
{
    t.writeFile(QStringLiteral("twindle.conf"), "voice=en\n");
    loadWith(TwoPlayers);
    // Something in the way of the new file, after the launcher read the old one.
    QFile::remove(t.path(QStringLiteral("twindle.conf")));
    // Writing a file below twindle.conf turns that name into a folder with something in it, so the
    // settings cannot be written there.
    t.writeFile(QStringLiteral("twindle.conf/in the way"), "");
    // A single answer is queued although three choices and Begin Game follow, because the failure
    // may be told only once.
    t.messages.expect(MessageButton::Ok);

    trigger("mnuReadAloud");
    trigger("mnuVoice_fr");
    seatEntry(*form, 2, "Computer - &Easy")->trigger();
    click("cmdBeginGame");

    EXPECT_EQ(t.messages.texts(),
              QStringList{"Your settings could not be saved in twindle.conf.  The next game uses "
                          "them all the same."});
    EXPECT_EQ(t.messages.last().title, "Twindle Zodovovavor Error!");
    EXPECT_EQ(t.messages.last().icon, MessageIcon::Error);
    // The launcher holds the choices itself, so the game gets them without the file.
    EXPECT_TRUE(t.state.ReadTextAloud);
    EXPECT_EQ(t.state.Voice, "fr");
    EXPECT_EQ(t.state.Seats[2].kind, Seat::Kind::Computer);
    EXPECT_EQ(t.screens.calls(), QStringList{"showGameForm"});
}

// A settings file too large to read keeps every line: nothing replaces it with defaults, and the
// player hears of it once, when a choice cannot be kept there.
TEST_F(LauncherTest, ASettingsFileThatCouldNotBeReadIsNeverOverwritten)
{
    // 70 * 1024 filler characters, 71680 bytes, take the file past what the launcher reads. The
    // settings in front of them are real ones that would be lost if the file were replaced.
    const QByteArray large =
        "language=fr\nspeech=1\nplayer2.kind=computer\n" + QByteArray(70 * 1024, '#') + "\n";
    t.writeFile(QStringLiteral("twindle.conf"), large);
    loadWith(TwoPlayers);
    // Begin Game with no choice made must neither write the file nor mention it.
    click("cmdBeginGame");
    EXPECT_TRUE(t.messages.shown().isEmpty()) << "nothing chosen, nothing to say";
    EXPECT_EQ(t.readFile(QStringLiteral("twindle.conf")), large);

    delete form;
    loadWith(TwoPlayers);
    t.messages.expect(MessageButton::Ok);
    // Two boxes for three choices: the first choice reports the unread file, the language adds its
    // own because it could take effect only through the file, and the seat adds none.
    t.messages.expect(MessageButton::Ok);
    trigger("mnuReadAloud");
    trigger("mnuLanguage_de");
    seatEntry(*form, 2, "Computer - &Easy")->trigger();
    click("cmdBeginGame");

    EXPECT_EQ(t.messages.texts(),
              QStringList({"Your settings in twindle.conf could not be read, so the game leaves "
                           "that file as it is.  The next game uses your choices all the same.",
                           "The language could not be kept in twindle.conf.  The game keeps "
                           "speaking as before."}));
    // Compared byte for byte, after choices that would each have rewritten a readable file.
    EXPECT_EQ(t.readFile(QStringLiteral("twindle.conf")), large);
    EXPECT_TRUE(t.state.ReadTextAloud);
    EXPECT_EQ(t.state.Seats[2].kind, Seat::Kind::Computer);
}

// A name the box cannot hold whole is used cut, and kept whole in the file until the player
// changes it.
TEST_F(LauncherTest, ALongNameReadFromThePreferencesIsWrittenBackWhole)
{
    const QByteArray name(30, 'y');
    const QList<QByteArray> preferences{"catgy=1", "plyrs=2", "plyr1=" + name, "plyr2=" + name};
    loadWith(preferences);
    EXPECT_EQ(control<QLineEdit>("Player1")->text(), QString(25, u'y'));
    // One character shorter than the 25 that the box shows, so this counts as a change and 24 are
    // saved. Player 1 is left alone, so its 30 characters go back into the file although the game
    // uses 25.
    setName(2, QString(24, u'y'));

    click("cmdBeginGame");

    EXPECT_EQ(t.state.Seats[1].name, QString(25, u'y'));
    EXPECT_EQ(t.readFile(QStringLiteral("qorvel.cfg")),
              recordsOf({"catgy=1", "plyrs=2", "plyr1=" + name, "plyr2=" + QByteArray(24, 'y')}));
}

} // namespace

// Shift+F10 opens a name box's menu as the menu key does: the seat's entries first, then the
// box's editing entries after a separator.
TEST_F(LauncherKeyboardTest, ShiftF10OpensTheSeatsMenuWithItsEntriesFirst)
{
    loadWith(TwoPlayers);
    showActive();
    auto* box = control<QLineEdit>("Player2");
    box->setFocus(Qt::TabFocusReason);
    QStringList shown;
    // Started before the key press because it has to run while the menu is open, inside keyClick;
    // the list it fills is compared straight after that call.
    QTimer::singleShot(0, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failed ASSERT leaves only the lambda. The list then stays empty, and the size check
        // after the key press ends the test.
        ASSERT_NE(menu, nullptr);
        for (const QAction* entry : menu->actions())
            shown.append(entry->isSeparator() ? QStringLiteral("-") : entry->text());
        for (QAction* entry : menu->actions()) {
            if (entry->text() == "Computer - &Easy")
                entry->trigger();
        }
        // Triggering an entry from code does not close the menu, so it is closed here to let the
        // key press finish.
        menu->close();
    });

    QTest::keyClick(box, Qt::Key_F10, Qt::ShiftModifier);

    // Four seat entries, the separator and at least one editing entry; the slices below rely on
    // this.
    ASSERT_GE(shown.size(), 6);
    EXPECT_EQ(shown.mid(0, 5), (QStringList{"&Person", "Computer - &Easy", "Computer - &Medium",
                                            "Computer - &Hard", "-"}));
    EXPECT_TRUE(shown.mid(5).join(' ').contains("Paste")) << shown.join('|').toStdString();
    EXPECT_EQ(box->text(), "Computer 2 (Easy)");
    // The seat is saved by the choice alone, with no Begin Game in this test.
    EXPECT_EQ(t.readFile(QStringLiteral("twindle.conf")),
              "player2.kind=computer\nplayer2.level=easy\n");
}
