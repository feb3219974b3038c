// SPDX-License-Identifier: GPL-3.0-or-later
// A whole game on the board between a person and the computer, on the manual clock.
#include "boardfixture.h"
#include "game/session/computerplayer.h"

#include <QAccessible>

// Plays games with Ann in seat 1 and the computer in seat 2. Each pass of a test's loop is one
// whole turn: on Ann's the test clicks two cards, on the computer's it only advances the manual
// clock and watches the director for the first card and then for the Evaluate step. Ann misses on
// purpose as long as she can, which hands the turn over and leaves the pairs to the computer.
// seatComputer() has to come before start(), and the loops are bounded so that a game that stands
// still fails instead of hanging.
class ComputerGame : public BoardFixture
{
protected:
    // setPlayers() comes first, as it fills in the seats whose kind and level are then changed.
    void seatComputer(Seat::Level level)
    {
        setPlayers({QStringLiteral("Ann"), QStringLiteral("Computer")});
        ctx.state.Seats[2].kind = Seat::Kind::Computer;
        ctx.state.Seats[2].level = level;
    }

    bool computersTurn() const { return form->director().currentSeat() == 2; }
};

TEST_F(ComputerGame, PersonAndComputerPlayToTheResults)
{
    writeTextGameset(10);
    seatComputer(Seat::Level::Hard);
    start(10);
    ASSERT_EQ(label("Label2"), QStringLiteral("Go, Ann"));

    int computerCards = 0;
    int personTurns = 0;
    for (int step = 0; step < 400 && boardOpen(); ++step) {
        if (!computersTurn()) {
            ASSERT_TRUE(turnIsOpen());
            // The person misses while two cards that do not pair are left, then matches.
            const int first = firstOnBoard();
            const int other = nonPartnerOf(first);
            click(first);
            click(other != 0 ? other : form->director().partnerOnBoard(first));
            ++personTurns;
            finishTurn();
            continue;
        }
        EXPECT_EQ(label("Label2"), QStringLiteral("Go, Computer"));
        // A click during the computer's turn turns nothing.
        click(firstOnBoard());
        EXPECT_EQ(form->director().firstCard(), 0);
        // It thinks before its first card, then turns its second after the first one's sound.
        const std::int64_t opened = ctx.clock.ticks();
        // The 5000 ms are a limit on game time, far above the 700 ms a Hard computer thinks.
        ASSERT_TRUE(
            ctx.clock.advanceUntil([&] { return form->director().firstCard() != 0; }, 5000));
        // A lower bound, since waiting for quiet comes on top of the thinking time.
        EXPECT_GE(ctx.clock.ticks() - opened, ComputerPlayer::thinkingMs(Seat::Level::Hard));
        ++computerCards;
        const std::int64_t firstAt = ctx.clock.ticks();
        // firstCard() is already set by now, so the second card shows itself by the turn moving on
        // to its evaluation.
        ASSERT_TRUE(ctx.clock.advanceUntil(
            [&] { return form->director().timerFunction() == Step::Evaluate; }, 5000));
        EXPECT_GE(ctx.clock.ticks() - firstAt, ComputerPlayer::thinkingMs(Seat::Level::Hard));
        ++computerCards;
        finishTurn();
    }
    ASSERT_FALSE(boardOpen());
    EXPECT_EQ(ctx.screens.calls(), QStringList{QStringLiteral("showStatsForm")});
    EXPECT_EQ(ctx.state.Seats[1].matches + ctx.state.Seats[2].matches, 10);
    // Ann can match only when a single pair is left, so at least nine of the ten pairs are the
    // computer's.
    EXPECT_GT(ctx.state.Seats[2].matches, 0);
    // These two counts prove that both branches of the loop ran; without them a game played by one
    // side could pass.
    EXPECT_GT(computerCards, 0);
    EXPECT_GT(personTurns, 0);
}

// No focus is on the cards the computer turns: each is spoken with the seat's name and its face.
TEST_F(ComputerGame, ScreenReadersHearEachCardTheComputerTurns)
{
    writeMediaGameset({"P Big_dog.bmp", "S bark.wav"});
    seatComputer(Seat::Level::Hard);
    // Set after seatComputer(), which writes the name "Computer" through setPlayers().
    ctx.state.Seats[2].name = QStringLiteral("Robo");
    start(10);
    // The words expected for a card: a picture or sound is named by its kind and its file name
    // without extension, with "_" read as a space; text is spoken as it stands.
    const auto face = [this](int place) {
        const QByteArray content = form->director().deck().card(place).content;
        if (content == "Big_dog.bmp")
            return QStringLiteral("picture, Big dog");
        if (content == "bark.wav")
            return QStringLiteral("sound, bark");
        return QString::fromLatin1(content);
    };
    QAccessibleInterface* status = QAccessible::queryAccessibleInterface(child("status"));
    const auto spoken = [status] { return status->text(QAccessible::Name); };

    QStringList heard;
    for (int step = 0; step < 400 && boardOpen(); ++step) {
        if (!computersTurn()) {
            const int first = firstOnBoard();
            click(first);
            const int other = nonPartnerOf(first);
            click(other != 0 ? other : form->director().partnerOnBoard(first));
            // Ann's cards must not be announced through the status as well, or a screen reader
            // would speak them twice.
            EXPECT_FALSE(spoken().startsWith(QStringLiteral("Ann"))) << "a person's cards are focused";
            finishTurn();
            continue;
        }
        ASSERT_TRUE(
            ctx.clock.advanceUntil([&] { return form->director().firstCard() != 0; }, 5000));
        const int first = form->director().firstCard();
        EXPECT_EQ(spoken(), QStringLiteral("Robo turns card %1: %2").arg(first).arg(face(first)));
        heard << spoken();
        ASSERT_TRUE(ctx.clock.advanceUntil(
            [&] { return form->director().timerFunction() == Step::Evaluate; }, 5000));
        const int second = form->director().match().secondCard();
        EXPECT_EQ(spoken(), QStringLiteral("Robo turns card %1: %2").arg(second).arg(face(second)));
        heard << spoken();
        finishTurn();
    }
    ASSERT_FALSE(boardOpen());
    // Either card of the media pair is enough, since the deal and the computer's choices decide
    // which ones it turns.
    EXPECT_TRUE(heard.filter(QStringLiteral(": picture, Big dog")).size() +
                    heard.filter(QStringLiteral(": sound, bark")).size() >
                0)
        << heard.join(u'\n').toStdString();
}
