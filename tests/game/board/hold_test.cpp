// SPDX-License-Identifier: GPL-3.0-or-later
// Every question and window over the board holds the players and the clock until it goes.
#include "boardfixture.h"

#include <QAction>
#include <QApplication>

namespace
{

class Hold : public BoardFixture
{
protected:
    Hold()
    {
        writeTextGameset(10);
        ctx.writeFile(QStringLiteral("qorvel.txt"), "How to play");
        setPlayers({QStringLiteral("Hal")});
        ctx.state.Seats[1].kind = Seat::Kind::Computer;
        setTimed(QStringLiteral("1:00"));
        start(10);
        ctx.clock.advance(2000); // the computer is turning its cards
    }

    QAction* entry(const char* name) const
    {
        return form->findChild<QAction*>(QLatin1String(name));
    }

    // Nothing moves while held: no card, no sound, no second of the countdown.
    void expectHeldFor(int ms)
    {
        const int sounds = int(ctx.sound.requests().size());
        const QString time = label("labTimeDisplay");
        ctx.clock.advance(ms);
        EXPECT_EQ(int(ctx.sound.requests().size()), sounds) << "no card turned";
        EXPECT_EQ(label("labTimeDisplay"), time) << "the clock stands";
    }

    void expectGoingOn()
    {
        const QString time = label("labTimeDisplay");
        const int sounds = int(ctx.sound.requests().size());
        ctx.clock.advance(3000);
        EXPECT_NE(label("labTimeDisplay"), time);
        EXPECT_GT(int(ctx.sound.requests().size()), sounds);
    }
};

TEST_F(Hold, AQuestionOfNewGameOrExitHoldsTheGameUntilItIsAnswered)
{
    for (const char* name : {"mnuNewGame", "mnuExit"}) {
        SCOPED_TRACE(name);
        bool asked = false;
        ctx.messages.onShow = [&](const platform::MessageRequest&) {
            asked = true;
            expectHeldFor(10000);
        };
        ctx.messages.expect(platform::MessageButton::No);
        entry(name)->trigger();
        ctx.messages.onShow = {};
        EXPECT_TRUE(asked);
        expectGoingOn();
    }
}

TEST_F(Hold, TheAboutScreenAndTheHelpWindowHoldTheGameWhileTheyAreOpen)
{
    QWidget* about = nullptr;
    ctx.screens.setHook([&](const QString& call) {
        if (call == u"showHelpAbout") {
            about = new QWidget;
            about->show();
        }
    });
    entry("mnuAbout")->trigger();
    ASSERT_NE(about, nullptr);
    expectHeldFor(10000);
    about->close();
    delete about;
    expectGoingOn();

    // With no text editor the game shows the help text in a window of its own.
    ctx.textEditor.setFailing(true);
    entry("mnuHowTo")->trigger();
    QWidget* help = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window != form && window->isVisible() && window->windowType() == Qt::Window)
            help = window;
    }
    ASSERT_NE(help, nullptr);
    ASSERT_NE(help, form.data());
    expectHeldFor(10000);
    help->close();
    expectGoingOn();
}

} // namespace
