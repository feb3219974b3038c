// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/onestatform.h"
#include "game/results/statsform.h"
#include "game/results/timedgameform.h"
#include "resultsfixture.h"
#include "support/focusring.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <functional>
#include <memory>

namespace
{

using FormFactory = std::function<ResultsForm*(GameContext&, const MatchRecord&)>;

// One results screen and what it must say for the fixture's game. The tests of the suite run once
// for each entry, so another screen is covered by adding an entry.
struct Screen {
    const char* title;
    // Returns a form made with new. The tests don't delete it themselves: closing it leads to its
    // deferred delete, which they then send.
    FormFactory make;
    // What screen readers hear of each value shown, for the game of the fixture.
    QList<std::pair<const char*, QString>> spoken;
    // Heard first, before the values of `spoken` in their order and the two buttons.
    QString heading;
};

// The names of what screen readers find in `face`, depth first, without the menus.
QStringList linesIn(QAccessibleInterface* face)
{
    // A face with children contributes their lines and not its own name, so the list holds leaves
    // alone, in child order. The menu bar is skipped with its whole subtree.
    QStringList lines;
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface* child = face->child(i);
        if (child->role() == QAccessible::MenuBar)
            continue;
        if (child->childCount() == 0)
            lines.append(child->text(QAccessible::Name));
        else
            lines += linesIn(child);
    }
    return lines;
}

void PrintTo(const Screen& value, std::ostream* out)
{
    *out << value.title;
}

class EveryResultsForm : public ResultsFixture, public testing::WithParamInterface<Screen>
{
protected:
    EveryResultsForm()
    {
        // One game serves the three screens. The one-player screens show the first seat, Ann with
        // 4, while the ranking puts Bob with 6 on top.
        setPlayers({{QStringLiteral("Ann"), 4}, {QStringLiteral("Bob"), 6}});
        game.setup.timeLimitSeconds = 120;
        // The miss counters come to 25 for 20 cards, so the ratio is 20 * 100 / 25 = 80 %. The
        // call also sets the pair count to 10, the total in `Matches: 4 of 10`.
        setMissTotal(10, 25);
    }

    // A loaded screen on show, as the screens' hand-over opens it.
    QPointer<ResultsForm> open()
    {
        // A QPointer, since the form is deleted after closing; the tests then check that the
        // pointer has turned null.
        QPointer<ResultsForm> form = GetParam().make(test, game);
        EXPECT_TRUE(form->load());
        form->show();
        return form;
    }

    static void closeAndSettle(ResultsForm* form)
    {
        form->close();
        // Closing leaves a deferred delete in the queue, where it would wait for the event loop.
        // Sending it here ends the form before the test looks at its pointer and before the
        // fixture's members go.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static QAction* action(QWidget& form, const char* name)
    {
        auto* found = form.findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    static QPushButton* button(QWidget& form, const char* name)
    {
        auto* found = form.findChild<QPushButton*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
};

TEST_P(EveryResultsForm, PlaysTheWinSoundOnLoadAndStopsItOnClose)
{
    QPointer<ResultsForm> form = open();

    ASSERT_EQ(test.sound.requests().size(), 1);
    EXPECT_EQ(test.sound.requests().first().path, test.path(QStringLiteral("_win1.wav")));
    EXPECT_TRUE(test.sound.isPlaying());

    closeAndSettle(form);

    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(test.sound.requests().last().path.isEmpty()) << "the last request stops the sound";
    EXPECT_FALSE(test.sound.isPlaying());
}

TEST_P(EveryResultsForm, PlayAgainOpensALauncherBeforeClosing)
{
    // The button and the menu entry must lead to the same hand-over, so both go through the same
    // checks with a fresh form.
    for (const char* trigger : {"cmdRestart", "mnuPlayAgain"}) {
        SCOPED_TRACE(trigger);
        QPointer<ResultsForm> form = open();
        bool openWhenLauncherShown = false;
        // The hook runs while the launcher is being asked for and notes whether the results screen
        // is still up. Closing first would leave no window open for a moment, which by default
        // ends a Qt application.
        test.screens.setHook(
            [&](const QString&) { openWhenLauncherShown = form && form->isVisible(); });

        if (QString::fromLatin1(trigger).startsWith(QStringLiteral("cmd")))
            QTest::mouseClick(button(*form, trigger), Qt::LeftButton);
        else
            action(*form, trigger)->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        EXPECT_TRUE(openWhenLauncherShown);
        EXPECT_TRUE(form.isNull());
        EXPECT_EQ(test.screens.calls(), QStringList{QStringLiteral("showIntroForm")});
        // The hook refers to locals of this pass, so it is taken out before they go out of scope.
        // The fresh recorder after it lets the next pass expect exactly one call again.
        test.screens.setHook(nullptr);
        test.screens = support::RecordingScreens();
    }
}

TEST_P(EveryResultsForm, ExitClosesWithoutAQuestionOrALauncher)
{
    QPointer<ResultsForm> form = open();
    QTest::mouseClick(button(*form, "cmdExit"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());

    form = open();
    action(*form, "mnuExit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());

    EXPECT_TRUE(test.messages.shown().isEmpty());
    EXPECT_TRUE(test.screens.calls().isEmpty());
}

TEST_P(EveryResultsForm, HelpMenuOpensTheHelpTextAndTheAboutScreen)
{
    QPointer<ResultsForm> form = open();

    // Shortcuts reach a window that is active, so F1 is sent after the activation has come
    // through.
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_F1);
    EXPECT_EQ(test.textEditor.opened(), QStringList{test.path(QStringLiteral("qorvel.txt"))});

    action(*form, "mnuAbout")->trigger();
    EXPECT_EQ(test.screens.calls(), QStringList{QStringLiteral("showHelpAbout")});
    EXPECT_TRUE(form->isVisible()) << "the results screen stays open behind the about screen";

    closeAndSettle(form);
}

TEST_P(EveryResultsForm, ThePlayerTabsBetweenTheButtonsAndPressesThemWithEnter)
{
    QPointer<ResultsForm> form = open();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form));
    QPushButton* restart = button(*form, "cmdRestart");
    EXPECT_EQ(QApplication::focusWidget(), restart) << "Play Again has the focus first";
    EXPECT_GE(support::focusRingContrast(form, restart), 3.0) << "ringed at once";
    QTest::keyClick(restart, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), button(*form, "cmdExit"));
    EXPECT_GE(support::focusRingContrast(form, button(*form, "cmdExit")), 3.0);
    // Tab went from Play Again to Exit; Backtab goes back, so Return presses Play Again and the
    // launcher is asked for.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(form.isNull());
    EXPECT_EQ(test.screens.calls(), QStringList{QStringLiteral("showIntroForm")});
}

TEST_P(EveryResultsForm, ScreenReadersHearEachValueWithItsCaption)
{
    QPointer<ResultsForm> form = open();
    for (const auto& [name, spoken] : GetParam().spoken) {
        auto* value = form->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(value, nullptr) << name;
        EXPECT_EQ(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name), spoken)
            << name;
    }
    closeAndSettle(form);
}

TEST_P(EveryResultsForm, ScreenReadersMeetADialogThatReadsEachValueOnce)
{
    QPointer<ResultsForm> form = open();
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.data());
    EXPECT_EQ(window->role(), QAccessible::Dialog);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Twindle - Zodovovavor Version"));
    QAccessibleInterface* area = QAccessible::queryAccessibleInterface(
        form->findChild<QWidget*>(QStringLiteral("background")));
    EXPECT_EQ(area->role(), QAccessible::Pane) << "a panel, not a picture";

    // The whole list is compared, so a caption label that screen readers also met on its own would
    // show up as an extra line. For StatsForm the list is the heading, `Bob Matches: 6`, `Ann
    // Matches: 4`, Play Again and Exit.
    QStringList expected{GetParam().heading};
    for (const auto& value : GetParam().spoken)
        expected.append(value.second);
    expected << QStringLiteral("Play Again") << QStringLiteral("Exit");
    EXPECT_EQ(linesIn(window), expected);
    closeAndSettle(form);
}

TEST_P(EveryResultsForm, IsAFixedWindowWithItsCaptionAndArea)
{
    QPointer<ResultsForm> form = open();

    EXPECT_EQ(form->windowTitle(), QStringLiteral("Twindle - Zodovovavor Version"));
    auto* area = form->findChild<QLabel*>(QStringLiteral("background"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->width(), 494);
    EXPECT_GE(area->height(), 303);
    // Equal limits leave the user nothing to resize.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    EXPECT_EQ(form->height(), area->height() + area->y()) << "the menu bar sits above the area";
    // A label's geometry is relative to its parent, so comparing it with rect(), which starts at
    // 0, 0, takes the labels as children of the area. Hidden labels are found and checked too.
    for (auto* fitted : form->findChildren<widgets::FitLabel*>()) {
        EXPECT_TRUE(area->rect().contains(fitted->geometry()))
            << fitted->objectName().toStdString();
    }

    closeAndSettle(form);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, EveryResultsForm,
    testing::Values(Screen{"StatsForm",
                           [](GameContext& c, const MatchRecord& g) -> ResultsForm* {
                               return new StatsForm(c, g);
                           },
                           {{"labScore1", "Bob Matches: 6"}, {"labScore2", "Ann Matches: 4"}},
                           "Game Statistics:"},
                    Screen{"OneStatForm",
                           [](GameContext& c, const MatchRecord& g) -> ResultsForm* {
                               return new OneStatForm(c, g);
                           },
                           {{"labPlayerOne", "Player: Ann"},
                            {"labScoreOne", "Matches: 4"},
                            {"labRatioOne", "Ratio: 80 %"}},
                           "Game Statistics:"},
                    Screen{"TimedGameForm",
                           [](GameContext& c, const MatchRecord& g) -> ResultsForm* {
                               return new TimedGameForm(c, g);
                           },
                           {{"labPlayerOne", "Player: Ann"},
                            {"labTimeLimit", "Time Limit: 2:00"},
                            {"labScoreOne", "Matches: 4 of 10"}},
                           "Timed Game Statistics:"}),
    [](const testing::TestParamInfo<Screen>& info) { return info.param.title; });

} // namespace
