// SPDX-License-Identifier: GPL-3.0-or-later
// Text cards read aloud: spoken through the one voice as sound cards play.
#include "boardfixture.h"
#include "game/board/textcardspeech.h"
#include "sound/waveinfo.h"

#include <QCoreApplication>
#include <QFileInfo>

// Plays a board whose text cards are rendered to wave files by espeak-ng, then checks which texts
// were rendered in which voice and which file sounds when a card is turned. Rendering has to be
// finished before the first click, so the tests start through a helper that waits for it. From
// then on the hand-moved clock decides how long a speech lasts and when the turn is evaluated.
class ReadAloud : public BoardFixture
{
protected:
    ReadAloud()
    {
        support::writeWave(ctx.path(QStringLiteral("gs")), QStringLiteral("bark.wav"), 3000);
        // Pair 1 mixes a text with a sound card. The numbered texts start at 2, so word 4 and mate
        // 4 are a pair, and word 4 with mate 5 is a miss.
        QList<QByteArray> items = {"T dog", "S bark.wav"};
        for (int pair = 2; pair <= 10; ++pair) {
            items.append("T word " + QByteArray::number(pair));
            items.append("T mate " + QByteArray::number(pair));
        }
        writeGameset(items);
    }

    void startReadingAloud()
    {
        // The settings go in before the start, as the form has no speech when reading aloud is
        // off.
        ctx.state.ReadTextAloud = true;
        ctx.state.Voice = QStringLiteral("en");
        start(10);
        ASSERT_TRUE(form->speech());
        // Waits until nothing is left to render and then runs the queued events, so each text is
        // either ready or failed when a test asks.
        form->speech()->waitUntilIdle();
        QCoreApplication::processEvents();
    }

    QString speechOf(const QString& text) const
    {
        return form->speech()->wavePath(text, QStringLiteral("en"));
    }

    // Advances 1 ms at a time and counts, which measures the wait before evaluation to the
    // millisecond. It gives 0 if no evaluation is pending, and the cap of 10000 ends the loop if
    // one never comes.
    int waitForEvaluation()
    {
        int waited = 0;
        while (form->director().timerFunction() == Step::Evaluate && waited < 10000) {
            ctx.clock.advance(1);
            ++waited;
        }
        return waited;
    }
};

TEST_F(ReadAloud, EveryTextCardOfTheDealIsRenderedAndNoOtherCard)
{
    startReadingAloud();
    for (int pair = 2; pair <= 10; ++pair) {
        for (const char* kind : {"word ", "mate "}) {
            const QString text = QLatin1String(kind) + QString::number(pair);
            EXPECT_EQ(form->speech()->state(text, QStringLiteral("en")),
                      sound::SpeechRenderer::State::Ready)
                << text.toStdString();
        }
    }
    // A sound card has its own wave, so its file name must never have been handed to the voice.
    EXPECT_EQ(form->speech()->state(QStringLiteral("bark.wav"), QStringLiteral("en")),
              sound::SpeechRenderer::State::Unasked);
}

TEST_F(ReadAloud, ATurnedTextCardIsSpokenAndTheEvaluationWaitsForItsEnd)
{
    startReadingAloud();
    click(placeOf("word 4"));
    EXPECT_EQ(played().last(), QFileInfo(speechOf(QStringLiteral("word 4"))).fileName());
    // Cleared between the two cards, so the list checked below begins with the second card's
    // speech.
    ctx.sound.clear();
    click(placeOf("mate 5"));
    const QString mate = QFileInfo(speechOf(QStringLiteral("mate 5"))).fileName();
    EXPECT_EQ(played().last(), mate);
    const auto info = sound::WaveInfo::read(speechOf(QStringLiteral("mate 5")));
    ASSERT_TRUE(info);
    // The evaluation waits as long as the rendered file lasts; 2 ms are allowed for the
    // whole-millisecond steps.
    EXPECT_NEAR(waitForEvaluation(), info->durationMs(), 2);
    finishTurn();
    EXPECT_EQ(played().mid(0, 2), (QStringList{mate, QStringLiteral("_silent.wav")}));
    EXPECT_TRUE(played().contains(QStringLiteral("_miss.wav")));

    // Pressed after the turn has ended, when both cards are face down again.
    key(Qt::Key_R);
    EXPECT_EQ(played().last(), mate) << "R repeats the last card heard";
}

TEST_F(ReadAloud, SpaceCutsTheSpeechAndTheMatchSoundFollows)
{
    startReadingAloud();
    click(placeOf("word 6"));
    click(placeOf("mate 6"));
    // Only 50 ms into the speech, so the evaluation is still waiting when Space is pressed; 1 ms
    // later the pair is already being taken off.
    ctx.clock.advance(50);
    EXPECT_EQ(form->director().timerFunction(), Step::Evaluate);
    key(Qt::Key_Space);
    ctx.clock.advance(1);
    EXPECT_EQ(form->director().timerFunction(), Step::TakePairOff);
    EXPECT_EQ(played().mid(played().size() - 2),
              (QStringList{QStringLiteral("_silent.wav"), QStringLiteral("_match1a.wav")}));
}

// espeak-ng 1.51 (Debian 12) aborts on this text; the game plays on, the card as a silent text
// card.
TEST_F(ReadAloud, ATextThatCrashesEspeakNgIsPlayedAsATextCardIsWithoutSpeech)
{
    // Builds 251 characters: 7 for the opening, 120 times 2, and 4 for the ending.
    QByteArray crashing = "The cat";
    for (int i = 0; i < 120; ++i)
        crashing += "'s";
    crashing += " toy";
    QList<QByteArray> items = {"T " + crashing, "T mate 1"};
    for (int pair = 2; pair <= 10; ++pair) {
        items.append("T word " + QByteArray::number(pair));
        items.append("T mate " + QByteArray::number(pair));
    }
    writeGameset(items);
    startReadingAloud();
    const QString text = QString::fromLatin1(crashing);
    // Whether the text fails depends on the espeak-ng installed; where it is read, there is no
    // failure to test.
    if (form->speech()->state(text, QStringLiteral("en")) != sound::SpeechRenderer::State::Failed)
        GTEST_SKIP() << "this espeak-ng reads the text";
    click(placeOf(crashing));
    // The failed card falls back to the swipe heard when reading aloud is off.
    EXPECT_EQ(played().last(), QStringLiteral("_swipe1.wav"));
    click(placeOf("word 3"));
    // The other texts still have their speech, so one failure does not stop the rendering of the
    // rest.
    EXPECT_EQ(played().last(), QFileInfo(speechOf(QStringLiteral("word 3"))).fileName());
    waitForEvaluation();
    finishTurn();
    EXPECT_TRUE(played().contains(QStringLiteral("_miss.wav")));
}

TEST_F(ReadAloud, OffByDefaultTextCardsSoundAsToday)
{
    start(10);
    EXPECT_FALSE(form->speech());
    ctx.sound.clear();
    click(placeOf("word 4"));
    click(placeOf("mate 5"));
    EXPECT_EQ(played(), (QStringList{QStringLiteral("_swipe1.wav"), QStringLiteral("_swipe2.wav")}));
}

TEST(CardVoice, IsTheVoiceOfItsSidesLanguageWhereEspeakNgHasOneElseTheChosenOne)
{
    // Stands in for the voice lookup: every language but zz has a voice.
    const auto hasVoice = [](const QString& voice) { return voice != u"zz"; };
    struct Case {
        records::SideLanguages languages;
        int item;
        const char* voice;
    };
    // Odd items belong to the first side and even ones to the second, so item 7 of fr and de is
    // read in fr. An empty language or one without a voice gives the chosen en.
    const Case cases[] = {
        {{"fr", "de"}, 1, "fr"}, {{"fr", "de"}, 2, "de"}, {{"fr", "de"}, 7, "fr"},
        {{"", "de"}, 3, "en"},   {{"", "de"}, 4, "de"},   {{"zz", "de"}, 1, "en"},
        {{}, 2, "en"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cardVoice(c.languages, c.item, QStringLiteral("en"), hasVoice),
                  QLatin1String(c.voice))
            << c.languages.first.constData() << "/" << c.languages.second.constData() << " "
            << c.item;
}

// The cards of each side are rendered in its language's voice; a side without one, or with a
// language espeak-ng does not read, in the chosen voice.
TEST_F(ReadAloud, EachSideIsReadInItsOwnLanguage)
{
    // The words' side is marked qq, which has no voice, and the mates' side fr.
    QByteArray bytes = "\"title:Animals\"\r\n\"\" languages: qq fr\r\n";
    for (int pair = 1; pair <= 10; ++pair)
        bytes += "\"T word " + QByteArray::number(pair) + "\"\r\n\"T mate " +
                 QByteArray::number(pair) + "\"\r\n";
    ctx.writeFile(QStringLiteral("gs/gs.twd"), bytes);
    startReadingAloud();
    for (int pair = 1; pair <= 10; ++pair) {
        const QString word = QStringLiteral("word %1").arg(pair);
        const QString mate = QStringLiteral("mate %1").arg(pair);
        EXPECT_EQ(form->speech()->state(word, QStringLiteral("en")),
                  sound::SpeechRenderer::State::Ready)
            << word.toStdString();
        EXPECT_EQ(form->speech()->state(mate, QStringLiteral("fr")),
                  sound::SpeechRenderer::State::Ready)
            << mate.toStdString();
        // The state is kept per text and voice, so this shows that a mate was rendered in French
        // alone and not in the chosen voice too.
        EXPECT_EQ(form->speech()->state(mate, QStringLiteral("en")),
                  sound::SpeechRenderer::State::Unasked)
            << mate.toStdString();
    }
}
