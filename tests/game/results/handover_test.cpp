// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/appscreens.h"
#include "game/help/helpabout.h"
#include "game/launcher/introform.h"
#include "game/results/statsform.h"
#include "support/recordingsound.h"
#include "support/testservices.h"
#include "support/wavefiles.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// The real screen hand-over on test doubles, over a program folder with a preferences file and
// a category index.
class RealScreens : public testing::Test
{
protected:
    // The members below are built before this body runs, so `services` already has a program
    // folder to write into. The files are in place before a test shows its first screen.
    RealScreens()
    {
        writeIndex({"Colours.colours"});
        writePreferences("off");
    }

    // Runs before the members are destroyed, so the windows are closed and deleted while the
    // services, the sound and the state they were opened with still exist.
    ~RealScreens() override
    {
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        settle();
    }

    void writeIndex(std::initializer_list<const char*> categories)
    {
        QByteArray index;
        // An entry is a quoted line ending in CR LF: `Shapes.shapes` becomes
        // `"category=Shapes.shapes"`. The order of the list gives the categories their numbers,
        // from 1.
        for (const char* category : categories)
            index += "\"category=" + QByteArray(category) + "\"\r\n";
        services.writeFile(QStringLiteral("qorvel.ini"), index);
    }

    void writePreferences(const char* reshuffle)
    {
        services.writeFile(QStringLiteral("qorvel.cfg"),
                           "\"catgy=1\"\r\n\"gsize=0\"\r\n\"plyrs=2\"\r\n\"inter=" +
                               QByteArray(reshuffle) + "\"\r\n");
    }

    template <typename Form> static QList<Form*> openScreens()
    {
        QList<Form*> found;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // A closed form can still be among the top-level windows until its deferred delete
            // runs, so hidden ones are left out of the count.
            if (auto* form = qobject_cast<Form*>(window); form && form->isVisible())
                found.append(form);
        }
        return found;
    }

    // A deleteLater() waits for the event loop, which these tests don't start themselves. Sending
    // the posted deletes by hand makes a closed window really go, so that a QPointer to it turns
    // null.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The order of these four members matters: `sound` takes the clock of `services`, and
    // `screens` takes the three before it. Destruction runs the other way round.
    support::TestServices services;
    support::RecordingSound sound{services.clock};
    GameState state;
    AppScreens screens{services.services(), sound, state};
};

TEST_F(RealScreens, PlayAgainOpensALauncherThatReadTheFilesAgain)
{
    MatchRecord game;
    game.setup.seats = {Seat{QStringLiteral("Ann")}, Seat{QStringLiteral("Bob")}};
    game.matches = {3, 7};
    screens.showStatsForm(game);
    ASSERT_EQ(openScreens<StatsForm>().size(), 1);
    ASSERT_TRUE(openScreens<IntroForm>().isEmpty());

    // Edited by hand while the results are shown.
    writeIndex({"Colours.colours", "Shapes.shapes"});
    writePreferences("on");
    QPointer<StatsForm> stats = openScreens<StatsForm>().first();
    QTest::mouseClick(stats->findChild<QPushButton*>(QStringLiteral("cmdRestart")), Qt::LeftButton);
    settle();

    EXPECT_TRUE(stats.isNull());
    EXPECT_EQ(openScreens<IntroForm>().size(), 1);
    EXPECT_EQ(state.CategoryCount, 2);
    EXPECT_EQ(state.CategoryNames[2], QStringLiteral("Shapes"));
    EXPECT_TRUE(state.IntermittentShuffle);
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

// The results screen stops its win sound before the launcher loads, not after: the new
// launcher's category click is heard, as at program start.
TEST_F(RealScreens, PlayAgainLetsTheLauncherClick)
{
    support::writeSystemSounds(services.programFolder(), 1000);
    MatchRecord game;
    game.setup.seats = {Seat{}, Seat{}};
    game.matches = {0, 0};
    screens.showStatsForm(game);
    ASSERT_TRUE(sound.isPlaying()); // the win sound
    QPushButton* restart =
        openScreens<StatsForm>().first()->findChild<QPushButton*>(QStringLiteral("cmdRestart"));

    QTest::mouseClick(restart, Qt::LeftButton);
    settle();

    ASSERT_EQ(openScreens<IntroForm>().size(), 1);
    EXPECT_TRUE(sound.isPlaying());
    // A request to stop has an empty path. Were the results screen to stop its sound after the
    // launcher's load, that request would be the last one and not the click.
    EXPECT_EQ(sound.requests().last().path, services.path(QStringLiteral("_click2.wav")));
}

TEST_F(RealScreens, AboutWhileTheAboutScreenIsOpenShowsTheSameOne)
{
    screens.showHelpAbout();
    ASSERT_EQ(openScreens<HelpAbout>().size(), 1);
    QPointer<HelpAbout> first = openScreens<HelpAbout>().first();

    screens.showHelpAbout();

    ASSERT_EQ(openScreens<HelpAbout>().size(), 1);
    EXPECT_EQ(openScreens<HelpAbout>().first(), first.data());

    first->close();
    settle();
    ASSERT_TRUE(first.isNull());
    screens.showHelpAbout();
    EXPECT_EQ(openScreens<HelpAbout>().size(), 1) << "a closed about screen can be opened again";
}

} // namespace
