// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/timedgameform.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/results/statistics.h"
#include "records/preferences.h"
#include "widgets/accessibility.h"
#include "widgets/fitlabel.h"

// Shows how a lone player did against the clock: the time limit, the pairs found out of those
// dealt and, for a complete game without the reshuffle, the ratio. The constructor splits the
// translated matches sentence into pieces around its two values and gives the pieces their own
// labels; load() puts the values in the order that translation needs. The congratulation starts
// hidden and appears only at a ratio of 100.
TimedGameForm::TimedGameForm(GameContext& context, MatchRecord game, QWidget* parent)
    : ResultsForm(context, artwork::Picture::TimedGameBackground, {7410, 4560}, 3600, parent),
      m_game(std::move(game))
{
    Label1 = addLabel("Label1", game::texts::TimedGameStatistics, {120, 120, 7095, 375},
                      Qt::AlignCenter);
    Label3 = addLabel("Label3", game::texts::PlayerCaption, {480, 840, 975, 375});
    labPlayerOne = addLabel("labPlayerOne", QString(), {2280, 840, 4575, 375});
    Label2 = addLabel("Label2", game::texts::TimeLimitCaption, {480, 1440, 1455, 375});
    labTimeLimit = addLabel("labTimeLimit", game::texts::ScorePlaceholder, {2280, 1440, 975, 375});
    // "Matches: n of m": the captions and the two values, in the order of the translation.
    m_matchesLine = platform::splitTwoValueSentence(game::texts::MatchesOfPairs);
    Label4 = addLabel("Label4", m_matchesLine.before, {480, 2040, 1215, 375});
    labScoreOne = addLabel("labScoreOne", game::texts::ScorePlaceholder, {2280, 2040, 375, 375});
    Label6 = addLabel("Label6", m_matchesLine.between, {2880, 2040, 375, 375});
    labTotal = addLabel("labTotal", game::texts::ScorePlaceholder, {3480, 2040, 375, 375});
    Label5 = addLabel("Label5", game::texts::RatioCaption, {480, 2640, 1455, 375});
    labRatioOne = addLabel("labRatioOne", game::texts::ScorePlaceholder, {2280, 2640, 2535, 375});
    // Shares the height of the buttons, 3600, and ends at 2775, left of Play Again at 3360.
    labCongrats = addLabel("labCongrats", game::texts::Congratulations, {480, 3600, 2295, 375});
    labCongrats->hide();
    setReadingOrder({Label1, labPlayerOne, labTimeLimit, labScoreOne, labRatioOne, labCongrats});
}

bool TimedGameForm::load()
{
    const int found = m_game.matchesOf(1);
    const int pairs = m_game.setup.pairCount;
    labPlayerOne->setText(m_game.setup.seats.value(0).name);
    // Out of the pairs dealt, as the matches count pairs: a perfect game reads "10 of 10".
    const QString foundText = QString::number(found);
    const QString pairsText = QString::number(pairs);
    const QString& after = m_matchesLine.after;
    // A translation may name the pairs before the matches. With 7 of 10 found, the first label
    // then shows 10 and labTotal shows 7.
    labScoreOne->setText(m_matchesLine.secondFirst ? pairsText : foundText);
    // Words that follow the second value have no label of their own, so they join labTotal after a
    // space.
    labTotal->setText((m_matchesLine.secondFirst ? foundText : pairsText) +
                      (after.isEmpty() ? QString() : QLatin1Char(' ') + after));
    labTimeLimit->setText(records::timeLimitText(m_game.setup.timeLimitSeconds));
    // An unfinished or reshuffled game has no ratio, and the congratulation keeps the hidden state
    // from the constructor.
    if (found != pairs || m_game.setup.reshuffle) {
        Label5->hide();
        labRatioOne->hide();
    } else {
        // Here found equals pairs, so 2 * found is every card dealt: 10 pairs with a miss total of
        // 20 give 100, with 25 they give 80.
        const int ratio = matchRatio(2 * found, m_game);
        labRatioOne->setText(QString(game::texts::RatioText).arg(ratio));
        labCongrats->setVisible(ratio == 100);
    }
    widgets::nameValue(labPlayerOne, Label3->fullText(), labPlayerOne->fullText());
    widgets::nameValue(labTimeLimit, Label2->fullText(), labTimeLimit->fullText());
    // The spoken line uses the whole sentence instead of the split labels, so its values land in
    // the translation's order by themselves.
    labScoreOne->setAccessibleName(
        QString(game::texts::MatchesOfPairs).arg(foundText, pairsText).simplified());
    widgets::nameValue(labRatioOne, Label5->fullText(), labRatioOne->fullText());
    playWinSound();
    return true;
}
