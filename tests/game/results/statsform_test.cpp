// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/results/statistics.h"
#include "game/results/statsform.h"
#include "resultsfixture.h"

#include <QPointer>
#include <vector>

namespace
{

struct Player {
    const char* name;
    int matches;
};

// `players` is the order at the table, `ranked` the order expected both on the screen and from
// rankPlayers().
struct RankingCase {
    const char* title;
    std::vector<Player> players;
    std::vector<Player> ranked;
};

void PrintTo(const RankingCase& value, std::ostream* out)
{
    *out << value.title;
}

class StatsFormRanking : public ResultsFixture, public testing::WithParamInterface<RankingCase>
{
};

TEST_P(StatsFormRanking, ListsPlayersByMatchesAndLeavesTheSeatsInTheirOrder)
{
    const RankingCase& played = GetParam();
    QList<std::pair<QString, int>> players;
    for (const Player& player : played.players)
        players.append({QString::fromLatin1(player.name), player.matches});
    setPlayers(players);
    // A copy to compare with later: neither ranking nor loading the form may touch the order of
    // the game's seats or of their matches, which are two lists tied by index.
    const MatchRecord before = game;
    const QList<Seat> ranked = rankPlayers(game);
    // Stops here on a wrong size, since the rows below index `ranked` without a check of their
    // own.
    ASSERT_EQ(ranked.size(), qsizetype(played.ranked.size()));

    auto* form = new StatsForm(test, game);
    ASSERT_TRUE(form->load());

    // Rows count from 1 as in the label names, the lists from 0. Four rows are checked whatever
    // the number of players: with three, row 4 must be hidden, name and score alike.
    for (int row = 1; row <= 4; ++row) {
        const QByteArray player = "labPlayer" + QByteArray::number(row);
        const QByteArray score = "labScore" + QByteArray::number(row);
        if (row <= int(played.ranked.size())) {
            const Player& expected = played.ranked[row - 1];
            EXPECT_EQ(shown(*form, player), QString::fromLatin1(expected.name)) << "row " << row;
            EXPECT_EQ(shown(*form, score), QString::number(expected.matches)) << "row " << row;
            EXPECT_EQ(ranked[row - 1].name, QString::fromLatin1(expected.name));
            EXPECT_EQ(ranked[row - 1].matches, expected.matches);
        } else {
            EXPECT_EQ(shown(*form, player), QStringLiteral("(hidden)")) << "row " << row;
            EXPECT_EQ(shown(*form, score), QStringLiteral("(hidden)")) << "row " << row;
        }
    }
    EXPECT_EQ(game.setup.seats, before.setup.seats) << "ranking sorts a copy";
    EXPECT_EQ(game.matches, before.matches);
    delete form;
}

// The four-player case expects the order of an exchange sort, which isn't stable. From A1 B2 C1
// D2, B swaps with A, giving B A C D; then D swaps with A, giving B D C A. A stable sort would end
// with A before C.
INSTANTIATE_TEST_SUITE_P(
    Games, StatsFormRanking,
    testing::Values(RankingCase{"TieKeepsOrder", {{"A", 5}, {"B", 5}}, {{"A", 5}, {"B", 5}}},
                    RankingCase{"SecondWins", {{"A", 3}, {"B", 7}}, {{"B", 7}, {"A", 3}}},
                    // A later swap moves C before A although their scores are equal.
                    RankingCase{"FourPlayersExchangeSort",
                                {{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}},
                                {{"B", 2}, {"D", 2}, {"C", 1}, {"A", 1}}},
                    RankingCase{"ThreePlayersShowThreeRows",
                                {{"Ann", 0}, {"Bob", 10}, {"Cy", 11}},
                                {{"Cy", 11}, {"Bob", 10}, {"Ann", 0}}}),
    [](const testing::TestParamInfo<RankingCase>& info) { return info.param.title; });

} // namespace
