// SPDX-License-Identifier: GPL-3.0-or-later
// Sound cards: waiting for the second card's sound, cutting it short, replaying, animation.
#include "boardfixture.h"

#include <QFile>

// Plays turns with sound cards against wave files of known length, so that the time spent in
// Step::Evaluate can be measured in ticks of the test clock. The constructor writes the waves and
// a gameset that mixes text and sound cards. The tests then look at three things together: the
// director's step, the sounds requested or played, and the pictures on the cards.
class SoundCards : public BoardFixture
{
protected:
    SoundCards()
    {
        // The last argument of writeWave is the length in milliseconds: bark.wav lasts 3000, which
        // is the wait that the first test measures.
        const QString folder = ctx.path(QStringLiteral("gs"));
        support::writeWave(folder, QStringLiteral("bark.wav"), 3000);
        support::writeWave(folder, QStringLiteral("meow.wav"), 2000);
        // The file is Purr.WAV while its item reads "s purr.wav", with a small type letter too.
        // The swing test relies on this card working like the other sound card.
        support::writeWave(folder, QStringLiteral("Purr.WAV"), 2000);
        support::writeWave(folder, QStringLiteral("short.wav"), 500);
        QList<QByteArray> items = {"T dog",      "S bark.wav", "S meow.wav",
                                   "s purr.wav", "T tick",     "S short.wav"};
        // Three pairs stand above and pairs 4 to 10 add seven, which makes the ten that start(10)
        // plays with.
        for (int pair = 4; pair <= 10; ++pair) {
            items.append("T word " + QByteArray::number(pair));
            items.append("T mate " + QByteArray::number(pair));
        }
        writeGameset(items);
    }

    // Turns `first`, then `second`; returns how long the evaluation waited.
    int turnAndWait(const QByteArray& first, const QByteArray& second)
    {
        click(placeOf(first));
        click(placeOf(second));
        int waited = 0;
        // One tick at a time gives the wait to the millisecond; a result of 1 means that the first
        // tick ended it. The limit of 10000 ends the loop if the step never changes.
        while (form->director().timerFunction() == Step::Evaluate && waited < 10000) {
            ctx.clock.advance(1);
            ++waited;
        }
        return waited;
    }

    // isHidden() reads the control's own state, so the answer does not depend on its window being
    // on the screen.
    bool repeatShown() const { return !form->findChild<ImageControl*>("imgRepeat")->isHidden(); }
};

TEST_F(SoundCards, EvaluationWaitsForTheSecondCardsSound)
{
    start(10);
    EXPECT_NEAR(turnAndWait("word 4", "bark.wav"), 3000, 1);
    EXPECT_EQ(played().filter("bark").size(), 1);
    EXPECT_EQ(form->director().timerFunction(), Step::TurnBack);
    ctx.clock.advance(1);
    EXPECT_EQ(played().last(), QStringLiteral("_miss.wav")) << "a sound card's miss turns at once";
    finishTurn();
    EXPECT_EQ(turnAndWait("bark.wav", "dog"), 1) << "a matching text card does not wait";
}

TEST_F(SoundCards, SpaceEscapeAndStopImageCutTheSecondCardsSound)
{
    const std::function<void(SoundCards&)> stoppers[] = {
        [](SoundCards& t) { t.key(Qt::Key_Space); },
        [](SoundCards& t) { t.key(Qt::Key_Escape); },
        [](SoundCards& t) {
            QTest::mouseClick(t.form->findChild<ImageControl*>("imgStop"), Qt::LeftButton);
        },
    };
    for (const auto& stop : stoppers) {
        start(10);
        click(placeOf("bark.wav"));
        stop(*this); // the first card's sound is not cut
        ctx.clock.advance(50);
        EXPECT_TRUE(ctx.sound.isPlaying());
        // This ends the first turn with a text card, so that the next turn can have the sound card
        // second.
        click(placeOf("word 4"));
        finishTurn();

        click(placeOf("word 4"));
        click(placeOf("bark.wav"));
        ctx.clock.advance(500);
        EXPECT_EQ(form->director().timerFunction(), Step::Evaluate);
        stop(*this);
        // Only 501 of the 3000 ms have passed, so it is the stop that ends the wait.
        ctx.clock.advance(1);
        EXPECT_EQ(form->director().timerFunction(), Step::TurnBack);
        EXPECT_TRUE(played().contains(QStringLiteral("_silent.wav")));
        // The next stopper starts a game of its own, and its sounds must not mix with these.
        delete form.data();
        ctx.sound.clear();
    }
}

TEST_F(SoundCards, RepeatReplaysTheLastSoundCardAndIsRefusedWhileItPlays)
{
    start(10);
    click(placeOf("word 4"));
    EXPECT_FALSE(repeatShown());
    click(placeOf("bark.wav"));
    EXPECT_TRUE(repeatShown());
    ctx.clock.advance(500);
    key(Qt::Key_R);
    EXPECT_EQ(ctx.sound.requests().last().path.section('/', -1), QStringLiteral("bark.wav"));
    EXPECT_FALSE(ctx.sound.requests().last().result) << "refused while the card's sound plays";
    // The key came 500 ms into a sound of 3000 ms, so 2500 ms remain. The refused replay does not
    // lengthen the wait: the turn moves on at the same moment as the held sound starts.
    const std::int64_t pressed = ctx.clock.ticks();
    ASSERT_TRUE(ctx.clock.advanceUntil(
        [this] { return form->director().timerFunction() != Step::Evaluate; }, 5000));
    EXPECT_NEAR(ctx.clock.ticks() - pressed, 2500, 1);
    EXPECT_EQ(played().filter("bark").size(), 2) << "the poll plays the held sound once more";
    EXPECT_EQ(form->director().timerFunction(), Step::TurnBack);
    ctx.clock.advance(1);
    EXPECT_EQ(played().last(), QStringLiteral("_miss.wav"));
    finishTurn();

    EXPECT_TRUE(repeatShown()) << "the last sound can be replayed at the next turn";
    key(Qt::Key_R);
    EXPECT_EQ(played().last(), QStringLiteral("bark.wav"));
    QTest::mouseClick(form->findChild<ImageControl*>("imgRepeat"), Qt::LeftButton);
    // The four are the turned card, the held replay, the R key and the click on the image.
    EXPECT_EQ(played().filter("bark").size(), 4);

    click(placeOf("word 5"));
    EXPECT_FALSE(repeatShown());
    ctx.sound.clear();
    key(Qt::Key_R);
    // The requests are checked, not the played sounds: with a text card turned last, R does not
    // even ask for a sound.
    EXPECT_TRUE(ctx.sound.requests().isEmpty());
}

TEST_F(SoundCards, TwoSoundCardsSwingTogetherAndStopWithTheTurn)
{
    start(10);
    const int meow = placeOf("meow.wav");
    const int purr = placeOf("purr.wav");
    click(meow);
    // The first card gets a head start of 22 ms and has left frame 1 by the time the second is
    // turned. The loop below shows that the lead is gone and both show the same frame.
    ctx.clock.advance(22);
    EXPECT_NE(form->cardControl(meow)->picture().cacheKey(), form->soundFrame(1).cacheKey());
    click(purr);
    EXPECT_EQ(form->cardControl(purr)->picture().cacheKey(), form->soundFrame(1).cacheKey());
    // Frames 1 2 3 4 5 6 7 6 5 4 3 2, one for each frame of the 60 Hz display (17 ms), both
    // cards in step.
    const int expected[] = {2, 3, 4, 5, 6, 7, 6, 5, 4, 3, 2, 1, 2};
    // Each pass advances 5 + 12 = 17 ms, one frame. The thirteen values climb to 7, return to 1
    // and go on to 2, which shows that the cycle starts again.
    for (const int frame : expected) {
        const qint64 shown = form->cardControl(purr)->picture().cacheKey();
        ctx.clock.advance(5);
        EXPECT_EQ(form->cardControl(purr)->picture().cacheKey(), shown)
            << "no frame that the display would not show";
        ctx.clock.advance(12);
        EXPECT_EQ(form->cardControl(meow)->picture().cacheKey(),
                  form->soundFrame(frame).cacheKey());
        EXPECT_EQ(form->cardControl(purr)->picture().cacheKey(),
                  form->soundFrame(frame).cacheKey());
    }
    finishTurn(); // a match: both leave the board
    EXPECT_FALSE(isOnBoard(meow));
    EXPECT_FALSE(isOnBoard(purr));
}

TEST_F(SoundCards, UnplayableProbeDoesNotHoldTheTurn)
{
    QFile::remove(ctx.path(QStringLiteral("_silent.wav")));
    start(10);
    EXPECT_NEAR(turnAndWait("tick", "short.wav"), 500, 1) << "goes on once no sound plays";
    finishTurn();

    // Now bark.wav cannot play at all, so its 3000 ms are not waited for and the first tick ends
    // the step.
    ctx.sound.setFailing(true);
    EXPECT_EQ(turnAndWait("word 4", "bark.wav"), 1);
}

TEST_F(SoundCards, UnsafeOrMissingSoundNameIsSilence)
{
    // This file exists, so the silence of the first card comes from its name and not from a
    // missing file. The second card covers the missing one.
    support::writeWave(ctx.programFolder(), QStringLiteral("outside.wav"), 3000);
    writeGameset({"T dog", "S ../outside.wav",
                  "T cat", "S nothere.wav",
                  "T 3",   "T 3b",
                  "T 4",   "T 4b",
                  "T 5",   "T 5b",
                  "T 6",   "T 6b",
                  "T 7",   "T 7b",
                  "T 8",   "T 8b",
                  "T 9",   "T 9b",
                  "T 10",  "T 10b"});
    start(10);
    for (const QByteArray& name : {QByteArray("../outside.wav"), QByteArray("nothere.wav")}) {
        ctx.sound.clear();
        click(placeOf(name));
        EXPECT_TRUE(played().isEmpty()) << name.constData();
        EXPECT_FALSE(repeatShown());
        EXPECT_EQ(form->cardControl(placeOf(name))->picture().cacheKey(),
                  form->soundFrame(1).cacheKey());
        // A text card ends the turn, so that the next name is again the first card of a turn.
        click(placeOf("3"));
        finishTurn();
    }
}

TEST_F(SoundCards, TimedGameCountdownStandsStillWhileTheSecondSoundPlays)
{
    setTimed(QStringLiteral("1:00"));
    start(10);
    // Two full seconds are gone and a third is half over when the cards are turned.
    ctx.clock.advance(2500);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:58"));
    click(placeOf("word 4"));
    click(placeOf("bark.wav"));
    ctx.clock.advance(2999);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:58"));
    // The half second used before the sound is dropped. The display therefore changes 1000 ms
    // after the evaluation, not 500 ms after it.
    ctx.clock.advance(1); // evaluated: the countdown starts a new second
    ctx.clock.advance(999);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:58"));
    ctx.clock.advance(1);
    EXPECT_EQ(label("labTimeDisplay"), QStringLiteral("0:57"));
}
