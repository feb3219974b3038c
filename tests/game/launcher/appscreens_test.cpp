// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/appscreens.h"
#include "support/recordingsound.h"
#include "support/testservices.h"
#include "support/wavefiles.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace
{

// Tests the object that opens the program's windows, against real Qt widgets and recorded
// messages. A test builds a Start, writes any configuration files it needs into the program folder
// and asks for the launcher, and shownWindows reads back from QApplication what became visible.
// Start owns no window, so a test that opens the launcher also deletes it, or a later count would
// include it.
QList<QWidget*> shownWindows()
{
    QList<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible())
            shown.append(window);
    }
    return shown;
}

// The order of the members matters: sound is built on t's clock and screens on all three others,
// so each stands after what it uses.
struct Start {
    support::TestServices t;
    support::RecordingSound sound{t.clock};
    GameState state;
    AppScreens screens{t, sound, state};
};

TEST(AppScreens, ShowsTheLoadedLauncher)
{
    Start start;
    support::writeSystemSounds(start.t.programFolder());
    start.t.writeFile(QStringLiteral("qorvel.cfg"), "\"catgy=1\"\r\n");
    start.t.writeFile(QStringLiteral("qorvel.ini"), "\"category=Animals.animals\"\r\n");

    start.screens.showIntroForm();

    const QList<QWidget*> shown = shownWindows();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->objectName(), "IntroForm");
    EXPECT_EQ(start.state.GameDir, "animals");
    delete shown[0];
}

TEST(AppScreens, ShowsNoScreenWhenTheLoadEndsTheProgram)
{
    Start start;
    start.t.messages.expect(platform::MessageButton::Ok);

    start.screens.showIntroForm();

    EXPECT_TRUE(shownWindows().isEmpty());
    EXPECT_EQ(start.t.messages.texts(), QStringList{"QORVEL.CFG not found in current directory."});
    EXPECT_EQ(start.t.programEnd.endCount(), 1);
}

// What the record of games tells is said at once over an open launcher, and kept for the next
// launcher when none is open.
TEST(AppScreens, TellsOnTheLauncher)
{
    Start start;
    support::writeSystemSounds(start.t.programFolder());
    start.t.writeFile(QStringLiteral("qorvel.cfg"), "\"catgy=1\"\r\n");
    start.t.writeFile(QStringLiteral("qorvel.ini"), "\"category=Animals.animals\"\r\n");

    start.screens.tellOnLauncher(QStringLiteral("first"));
    EXPECT_TRUE(start.t.messages.texts().isEmpty());
    // One answer is for "first", told while the launcher opens, the other for "second", told at
    // once afterwards.
    start.t.messages.expect(platform::MessageButton::Ok);
    start.t.messages.expect(platform::MessageButton::Ok);
    start.screens.showIntroForm();
    EXPECT_EQ(start.t.messages.texts(), QStringList{"first"});
    start.screens.tellOnLauncher(QStringLiteral("second"));
    EXPECT_EQ(start.t.messages.texts(), QStringList({"first", "second"}));
    qDeleteAll(shownWindows());
}

} // namespace
