// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/statsform.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/results/statistics.h"
#include "widgets/fitlabel.h"

namespace
{

// Shows the players of a finished game as rows of name and matches. The constructor creates a
// hidden row for each possible player, and load() fills and shows one row for each seat that
// rankPlayers() returns, so unused rows stay hidden. Rows count from 1 here and in the label
// arrays, which leaves index 0 unused.
constexpr std::array<int, 5> RowTops{0, 1440, 1920, 2400, 2880};

} // namespace

StatsForm::StatsForm(GameContext& context, MatchRecord game, QWidget* parent)
    : ResultsForm(context, artwork::Picture::StatsBackground, {7410, 4545}, 3840, parent),
      m_game(std::move(game))
{
    Label1 =
        addLabel("Label1", game::texts::GameStatistics, {120, 120, 7095, 375}, Qt::AlignCenter);
    Label3 = addLabel("Label3", game::texts::PlayerCaption, {1800, 840, 975, 375}, Qt::AlignCenter);
    Label4 =
        addLabel("Label4", game::texts::MatchesCaption, {4920, 840, 1215, 375}, Qt::AlignCenter);
    // MaxPlayers has to be 4: the arrays end at index 4, and the reading order below names rows 1
    // to 4.
    for (int row = 1; row <= GameState::MaxPlayers; ++row) {
        const QByteArray player = "labPlayer" + QByteArray::number(row);
        const QByteArray score = "labScore" + QByteArray::number(row);
        labPlayer[row] = addLabel(player.constData(), game::texts::PlayerPlaceholder,
                                  {1080, RowTops[row], 4095, 375});
        labScore[row] = addLabel(score.constData(), game::texts::ScorePlaceholder,
                                 {5640, RowTops[row], 495, 375}, Qt::AlignCenter);
        labPlayer[row]->hide();
        labScore[row]->hide();
    }
    // A row is one line, its score named by the player: "Ann Matches: 5".
    setReadingOrder({Label1, labScore[1], labScore[2], labScore[3], labScore[4]});
}

bool StatsForm::load()
{
    const QList<Seat> ranked = rankPlayers(m_game);
    // Row 1 takes ranked[0], hence the row - 1 below. More than four seats would run past the
    // label arrays.
    for (int row = 1; row <= ranked.size(); ++row) {
        labPlayer[row]->setText(ranked[row - 1].name);
        labScore[row]->setText(QString::number(ranked[row - 1].matches));
        labPlayer[row]->show();
        labScore[row]->show();
        // Each row reads as its player and the matches: "Ann Matches: 5".
        labScore[row]->setAccessibleName(
            QString(game::texts::PlayerMatchesLine)
                .arg(labPlayer[row]->fullText(), labScore[row]->fullText()));
    }
    // Played after the rows are filled and shown.
    playWinSound();
    return true;
}
