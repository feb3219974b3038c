// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/onestatform.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/results/statistics.h"
#include "widgets/accessibility.h"
#include "widgets/fitlabel.h"

// Shows the figures of a lone player's untimed game on the shared results window. The constructor
// lays out captions and value labels, some holding placeholder text; load() then fills the values
// from the record kept in m_game, gives them accessible names and starts the win sound. The ratio
// line stays only for games without the reshuffle.
OneStatForm::OneStatForm(GameContext& context, MatchRecord game, QWidget* parent)
    : ResultsForm(context, artwork::Picture::OneStatBackground, {7410, 4545}, 3840, parent),
      m_game(std::move(game))
{
    Label1 =
        addLabel("Label1", game::texts::GameStatistics, {120, 480, 7095, 375}, Qt::AlignCenter);
    Label3 = addLabel("Label3", game::texts::PlayerCaption, {960, 1200, 975, 375}, Qt::AlignCenter);
    labPlayerOne = addLabel("labPlayerOne", QString(), {2040, 1200, 4575, 375});
    Label4 = addLabel("Label4", game::texts::MatchesCaption, {1920, 1680, 1215, 375});
    labScoreOne = addLabel("labScoreOne", game::texts::ScorePlaceholder, {3360, 1680, 375, 375});
    Label5 = addLabel("Label5", game::texts::RatioCaption, {1920, 2640, 1215, 375});
    labRatioOne = addLabel("labRatioOne", game::texts::ScorePlaceholder, {3360, 2640, 3015, 375});
    setReadingOrder({Label1, labPlayerOne, labScoreOne, labRatioOne});
}

bool OneStatForm::load()
{
    labPlayerOne->setText(m_game.setup.seats.value(0).name);
    // matchesOf() counts seats from 1 while the seats list counts from 0, so both lines speak of
    // the same player.
    labScoreOne->setText(QString::number(m_game.matchesOf(1)));
    if (m_game.setup.reshuffle) {
        Label5->hide();
        labRatioOne->hide();
    } else {
        // All dealt cards count as matched here: 10 pairs give 20 cards, and a miss total of 25
        // makes the ratio 80.
        const int ratio = matchRatio(2 * m_game.setup.pairCount, m_game);
        labRatioOne->setText(QString(game::texts::RatioText).arg(ratio));
    }
    // The names are built from the label texts, so this has to follow the setText() calls.
    widgets::nameValue(labPlayerOne, Label3->fullText(), labPlayerOne->fullText());
    widgets::nameValue(labScoreOne, Label4->fullText(), labScoreOne->fullText());
    widgets::nameValue(labRatioOne, Label5->fullText(), labRatioOne->fullText());
    playWinSound();
    return true;
}
