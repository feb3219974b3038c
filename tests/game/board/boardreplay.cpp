// SPDX-License-Identifier: GPL-3.0-or-later
// Not a test: replays whole games on fixed seeds with the test doubles and writes, for each, what
// the board showed (a hash of the window every 5 ms of game time, with a PNG of each new
// picture) and every sound request, so that two builds can be compared file by file:
//   TWZ_REPLAY_DIR=out build/tests/board_replay ; diff -r out other-out
#include "boardfixture.h"

#include "game/session/dealorders.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTextStream>

namespace
{

// Drives scripted games and records what they show. The constructor writes one gameset that all
// scripts share and empties the output folder; a script then sets players and options, opens a
// board with begin() and makes its moves through clickOn(), press() and turn(). Game time passes
// through run(), which moves the manual clock in steps of FrameMs and calls frame() after each.
// frame() hashes the window and hands a line to note(), which collects the timeline in memory. The
// destructor writes it out at the end, together with the sound requests and the final state.
constexpr int FrameMs = 5;

class Replay : public BoardFixture
{
protected:
    // Writes 7 + 3 + 11 = 21 pairs, as many as the largest board of the scripts needs.
    // Neighbouring items form a pair, so "dog" goes with "bark.wav" and "meow.wav" with
    // "purr.wav".
    Replay()
    {
        const QString folder = ctx.path(QStringLiteral("gs"));
        support::writeWave(folder, QStringLiteral("bark.wav"), 3000);
        support::writeWave(folder, QStringLiteral("meow.wav"), 2000);
        support::writeWave(folder, QStringLiteral("purr.wav"), 1500);
        QList<QByteArray> items;
        for (char pair = 'a'; pair <= 'g'; ++pair) {
            // The byte array must stand first: `pair + '1'` on its own would add two characters as
            // integers instead of joining them.
            items.append(QByteArray("T ") + pair + '1');
            items.append(QByteArray("T ") + pair + '2');
        }
        // No wave is written here for "nothere.wav", so the "ghost" pair brings a sound card
        // without a file into the game.
        items << "T dog" << "S bark.wav" << "S meow.wav" << "S purr.wav" << "T ghost"
              << "S nothere.wav";
        for (int pair = 11; pair <= 21; ++pair) {
            items.append("T word " + QByteArray::number(pair));
            items.append("T mate " + QByteArray::number(pair));
        }
        writeGameset(items);
        const QString name = QString::fromLatin1(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // One folder per test name, so the scripts do not overwrite each other's timeline.
        m_dir = qEnvironmentVariable("TWZ_REPLAY_DIR", QStringLiteral("replay")) + u'/' + name;
        // Pictures are named by hash, so those of an earlier run would stay behind and show up as
        // differences.
        QDir(m_dir).removeRecursively();
        QDir().mkpath(m_dir);
    }

    // Writing from the destructor gives a timeline even when a script ends early. It runs before
    // the base class is destroyed, so `ctx` and its records are still there.
    ~Replay() override { writeSounds(); }

    // The window as it is now, noted when it differs from the last picture.
    void frame(const QString& what = {})
    {
        if (!boardOpen()) {
            note(QStringLiteral("closed ") + ctx.screens.calls().join(u','));
            return;
        }
        const QImage image = form->grab().toImage();
        const QByteArray hash =
            QCryptographicHash::hash(QByteArray(reinterpret_cast<const char*>(image.constBits()),
                                                image.sizeInBytes()),
                                     QCryptographicHash::Md5)
                .toHex()
                .left(12);
        // A described action gets past this check even when the picture is unchanged, so a click
        // that does nothing still appears in the timeline.
        if (hash == m_lastHash && what.isEmpty())
            return;
        m_lastHash = hash;
        // Pictures come back during a game, for example when a missed pair is covered again; the
        // file is saved once and the timeline refers to it by hash.
        if (!m_saved.contains(hash)) {
            m_saved.insert(hash);
            image.save(m_dir + u'/' + QString::fromLatin1(hash) + QStringLiteral(".png"));
        }
        note(QString::fromLatin1(hash) + u' ' + what);
    }

    // Compares the line without its tick, so a closed board looked at every 5 ms gives one entry,
    // stamped with the time it was first seen.
    void note(const QString& line)
    {
        if (line == m_lastLine)
            return;
        m_lastLine = line;
        m_frames.append(QStringLiteral("%1 %2").arg(ctx.clock.ticks()).arg(line));
    }

    // Game time passes, the window looked at every few milliseconds.
    void run(int ms)
    {
        // The last step is shortened to land exactly on `ms`: run(12) advances 5, 5 and 2. Zero or
        // a negative time does nothing.
        for (int passed = 0; passed < ms; passed += FrameMs) {
            ctx.clock.advance(std::min(FrameMs, ms - passed));
            frame();
        }
    }

    // Stops at an open turn, a closed board or 20 s of game time, whichever comes first; the limit
    // keeps a game that got stuck from looping for ever.
    void runUntilTurnOpen()
    {
        for (int passed = 0; passed < 20000 && boardOpen() && !turnIsOpen(); passed += FrameMs)
            run(FrameMs);
        // Needed when the turn was open from the start and the loop never ran; after a loop the
        // picture is the same and nothing is added.
        frame();
    }

    void clickOn(int place)
    {
        click(place);
        frame(QStringLiteral("click %1").arg(place));
    }

    // The content must have been dealt, as placeOf() gives 0 otherwise.
    void clickOn(const QByteArray& content) { clickOn(placeOf(content)); }

    void press(Qt::Key k, const char* name)
    {
        key(k);
        frame(QLatin1String(name));
    }

    void turn(int first, int second)
    {
        clickOn(first);
        run(40);
        clickOn(second);
        runUntilTurnOpen();
    }

    // Whole turns to the end of the game: every `missEvery`-th turn misses.
    void playToTheEnd(int missEvery)
    {
        for (int turnNumber = 1; boardOpen() && turnNumber < 200; ++turnNumber) {
            const int first = firstOnBoard();
            const int partner = form->director().partnerOnBoard(first);
            const int other = nonPartnerOf(first);
            // Without two unpaired cards left, nonPartnerOf() gives 0 and the turn matches
            // instead. With ten pairs and `missEvery` 4, turns 4 and 8 miss; turn 12 is due to
            // miss, but one pair is left, so it matches and ends the game.
            turn(first, turnNumber % missEvery == 0 && other != 0 ? other : partner);
        }
        run(100);
    }

    void begin(int pairs, std::uint32_t seed)
    {
        open(pairs, seed);
        frame(QStringLiteral("loaded"));
        runPastTheDeal(pairs);
    }

    // The first move comes 300 ms after the last card of the deal has been laid with its pause.
    void runPastTheDeal(int pairs)
    {
        // An absolute tick, counted from a board opened at tick 0: for ten pairs 100 + 20 * 60 =
        // 1300, so the run ends at 1600. Subtracting the present tick allows for time that has
        // already passed.
        const std::int64_t dealEnd = 100 + 2 * pairs * dealorders::pauseMs(pairs);
        run(int(dealEnd + 300 - ctx.clock.ticks()));
    }

    void writeSounds()
    {
        QFile file(m_dir + QStringLiteral("/timeline.txt"));
        file.open(QIODevice::WriteOnly);
        QTextStream out(&file);
        for (const QString& line : std::as_const(m_frames))
            out << line << '\n';
        out << "-- sounds\n";
        // The folder is left out of the path, so runs in different program folders compare equal.
        // A request that stops the sound has an empty path and gives an empty name.
        for (const support::PlayRequest& request : ctx.sound.requests())
            out << request.atMs << ' ' << QFileInfo(request.path).fileName() << ' '
                << request.flags << ' ' << request.result << '\n';
        out << "-- screens " << ctx.screens.calls().join(u',') << '\n';
        out << "-- matches";
        // Seats and places count from 1, and all of them are written whatever the size of the
        // game, so the lines keep the same shape.
        for (int player = 1; player <= GameState::MaxPlayers; ++player)
            out << ' ' << ctx.state.Seats[player].matches;
        out << "\n-- misses";
        for (int place = 1; place <= GameState::MaxCards; ++place)
            out << ' ' << ctx.state.CardMissCounts[place];
        out << "\n-- current " << ctx.state.CurrentPlayer << '\n';
    }

    QString m_dir;
    QByteArray m_lastHash;
    QString m_lastLine;
    QSet<QByteArray> m_saved;
    QStringList m_frames;
};

TEST_F(Replay, OnePlayerStreaksAndMisses)
{
    begin(10, 5);
    playToTheEnd(4);
}

TEST_F(Replay, ThreePlayersPassTheTurnOnAMiss)
{
    setPlayers({QStringLiteral("Ann"), QStringLiteral("Bob"), QStringLiteral("Cy")});
    begin(15, 8);
    playToTheEnd(2);
}

// The key presses fall at chosen moments: Space with no time after a sound card is turned, R as a
// turn opens, R and Space again while a second card's sound may be running. "bark.wav" with "a1"
// and "a1" with "meow.wav" are misses; the "ghost" and "dog" turns are matches.
TEST_F(Replay, SoundCardsAreWaitedForCutShortAndReplayed)
{
    begin(21, 3);
    clickOn("bark.wav");
    press(Qt::Key_Space, "space");
    run(200);
    clickOn("a1");
    runUntilTurnOpen();
    press(Qt::Key_R, "R");
    clickOn("a1");
    run(100);
    clickOn("meow.wav");
    run(500);
    press(Qt::Key_R, "R");
    run(300);
    press(Qt::Key_Space, "space");
    runUntilTurnOpen();
    press(Qt::Key_R, "R");
    run(300);
    clickOn("ghost");
    run(50);
    clickOn("nothere.wav");
    runUntilTurnOpen();
    press(Qt::Key_R, "R");
    clickOn("dog");
    run(50);
    clickOn("bark.wav");
    runUntilTurnOpen();
    playToTheEnd(3);
}

TEST_F(Replay, TimedGameWarnsStandsStillForASoundAndEndsOnTime)
{
    setTimed(QStringLiteral("0:15"));
    begin(10, 5);
    run(1000);
    clickOn("dog");
    run(100);
    clickOn("bark.wav");
    runUntilTurnOpen();
    // Longer than the whole 15 s limit, so the end by time falls inside this run even after the
    // countdown has stood still.
    run(20000);
}

TEST_F(Replay, TenthTurnMissReshufflesAndPassesTheTurn)
{
    setPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    ctx.state.IntermittentShuffle = true;
    begin(10, 5);
    // Ten misses take no card off, so nonPartnerOf() finds a card each time and the tenth turn is
    // a miss.
    for (int turnNumber = 1; turnNumber <= 10; ++turnNumber) {
        const int first = firstOnBoard();
        turn(first, nonPartnerOf(first));
    }
    playToTheEnd(3);
}

TEST_F(Replay, TenthTurnMatchReshufflesAndKeepsTheTurn)
{
    ctx.state.IntermittentShuffle = true;
    begin(15, 9);
    for (int turnNumber = 1; turnNumber <= 9; ++turnNumber) {
        const int first = firstOnBoard();
        turn(first, nonPartnerOf(first));
    }
    // The count in playToTheEnd() starts again at 1, so its first turn, a match, is the tenth of
    // the game.
    playToTheEnd(5);
}

TEST_F(Replay, LastPairOfATimedReshuffledGameEndsIt)
{
    setTimed(QStringLiteral("1:00"));
    ctx.state.IntermittentShuffle = true;
    begin(10, 12);
    // The loop ends before turn 1000, so no turn misses: ten pairs take ten turns, and the tenth
    // turn is also the one that takes the last pair.
    playToTheEnd(1000);
}

TEST_F(Replay, KeyboardGame)
{
    begin(10, 11);
    const int columns = BoardLayout::forPairCount(10).columns;
    // Goes to the right row first, then along it, and reads the focus again after each press
    // because an arrow need not land on the neighbouring place. With five columns, place 3 is in
    // row 0 and place 14 in row 2, so the way starts downwards. After 12 presses it gives up and
    // the script goes on from the card in focus.
    auto moveTo = [&](int place) {
        for (int presses = 0; presses < 12 && form->keyboardFocus().place() != place; ++presses) {
            const int at = form->keyboardFocus().place();
            const int row = (at - 1) / columns, targetRow = (place - 1) / columns;
            if (targetRow != row)
                press(targetRow < row ? Qt::Key_Up : Qt::Key_Down, "arrow");
            else
                press(place < at ? Qt::Key_Left : Qt::Key_Right, "arrow");
            run(30);
        }
    };
    for (int turnNumber = 1; boardOpen() && turnNumber < 100; ++turnNumber) {
        const int first = form->keyboardFocus().place();
        press(Qt::Key_Return, "enter");
        run(60);
        const int partner = form->director().partnerOnBoard(first);
        const int other = nonPartnerOf(first);
        moveTo(turnNumber % 3 == 0 && other != 0 ? other : partner);
        press(Qt::Key_Return, "enter");
        runUntilTurnOpen();
    }
    run(100);
}

TEST_F(Replay, TwoComputersPlayAGame)
{
    setPlayers({QStringLiteral("Ann"), QStringLiteral("Bob")});
    ctx.state.Seats[1].kind = Seat::Kind::Computer;
    ctx.state.Seats[1].level = Seat::Level::Easy;
    ctx.state.Seats[2].kind = Seat::Kind::Computer;
    ctx.state.Seats[2].level = Seat::Level::Hard;
    begin(10, 7);
    // The script makes no moves here; the computers act on the clock alone. The limit is 300 s of
    // game time.
    for (int passed = 0; boardOpen() && passed < 300000; passed += 100)
        run(100);
}

TEST_F(Replay, TextCardsReadAloud)
{
    ctx.state.ReadTextAloud = true;
    ctx.state.Voice = QStringLiteral("en");
    // The steps of begin() are spelled out because the speech has to be idle, and its queued
    // events handled, before the first picture is taken; otherwise the record could depend on real
    // time.
    open(10, 5);
    form->speech()->waitUntilIdle();
    QCoreApplication::processEvents();
    frame(QStringLiteral("loaded"));
    runPastTheDeal(10);
    clickOn("dog");
    run(100);
    clickOn("bark.wav");
    runUntilTurnOpen();
    playToTheEnd(3);
}

} // namespace
