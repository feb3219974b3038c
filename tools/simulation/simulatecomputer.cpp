// SPDX-License-Identifier: GPL-3.0-or-later
// Plays seeded games of the computer player at each level against models of other players,
// without a window, and prints the computer's share of the pairs and its wins.
// Usage: simulatecomputer [games per table row, default 2000] [pairs, default 10]
#include "game/session/autoplay.h"
#include "game/session/computermind.h"
#include "game/session/match.h"

#include <QList>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

namespace
{

using Opponent = std::function<std::unique_ptr<CardChooser>(std::uint32_t seed)>;

// The first two count pairs, the computer's and those of both players. The other three count games
// from the computer's side and add up to the games played.
struct Tally {
    int pairs = 0;
    int allPairs = 0;
    int wins = 0;
    int draws = 0;
    int losses = 0;
};

// Makes two different texts for each pair, told apart by a mark: for 2 pairs they are 1, 1', 2 and
// 2'.
QList<records::Item> items(int pairs)
{
    QList<records::Item> list;
    for (int pair = 1; pair <= pairs; ++pair) {
        list.append({"T", QByteArray::number(pair)});
        list.append({"T", QByteArray::number(pair) + "'"});
    }
    return list;
}

// The computer sits at seat 1 or 2 by turns, so neither side always starts.
Tally play(Seat::Level level, const Opponent& opponent, int games, int pairs)
{
    Tally tally;
    for (int game = 0; game < games; ++game) {
        // Depends only on the number of the game, so each row of the table uses the same match
        // seeds and a second run with the same arguments can be compared with the first.
        const auto seed = std::uint32_t(1000 + game);
        const int computerSeat = 1 + game % 2;
        Match match(Match::Setup{pairs, {Seat{"1"}, Seat{"2"}}, 0, 0, false}, seed);
        // A game that cannot be dealt or played to its end stops the program, as leaving it out
        // would bend the percentages.
        if (!match.deal(items(pairs)))
            std::abort();
        // Match, computer and opponent get different seeds from the same number: 1000, 7001 and
        // 13005 in the first game.
        ComputerMind computer(ComputerMind::skill(level), seed * 7 + 1);
        const std::unique_ptr<CardChooser> other = opponent(seed * 13 + 5);
        // The order follows the seats, hence the swap when the computer has seat 2. The list owns
        // neither player, and both live until the game is counted.
        QList<CardChooser*> choosers{&computer, other.get()};
        if (computerSeat == 2)
            std::swap(choosers[0], choosers[1]);
        if (!autoPlay(match, choosers))
            std::abort();
        const int mine = match.seat(computerSeat).matches;
        // 3 minus the seat is the other one: 1 gives 2 and 2 gives 1.
        const int theirs = match.seat(3 - computerSeat).matches;
        tally.pairs += mine;
        tally.allPairs += mine + theirs;
        tally.wins += mine > theirs ? 1 : 0;
        tally.draws += mine == theirs ? 1 : 0;
        tally.losses += mine < theirs ? 1 : 0;
    }
    return tally;
}

} // namespace

int main(int argc, char** argv)
{
    const int games = argc > 1 ? std::atoi(argv[1]) : 2000;
    const int pairs = argc > 2 ? std::atoi(argv[2]) : 10;
    // atoi returns 0 for text without a leading number, so such arguments are refused here too.
    // Both lower limits also keep the divisions below from dividing by zero.
    if (games < 1 || pairs < 1 || pairs > 21) {
        std::fprintf(stderr, "usage: simulatecomputer [games] [pairs 1-21]\n");
        return 2;
    }
    // Holds functions that make an opponent, not the opponents themselves, so each game gets a new
    // one with its own seed and nothing remembered from the last game.
    const struct {
        const char* name;
        Opponent make;
    } opponents[] = {
        {"random", [](std::uint32_t seed) { return std::make_unique<RandomChooser>(seed); }},
        {"child (K=4, p=0.7)",
         [](std::uint32_t seed) {
             // The chance is given in percent: 70 is the 0.7 of the label.
             return std::make_unique<ComputerMind>(ComputerMind::Skill{4, 70}, seed);
         }},
        {"perfect",
         [](std::uint32_t seed) {
             return std::make_unique<ComputerMind>(ComputerMind::Skill{0, 100}, seed);
         }},
    };
    const struct {
        const char* name;
        Seat::Level level;
    } levels[] = {
        {"Easy", Seat::Level::Easy}, {"Medium", Seat::Level::Medium}, {"Hard", Seat::Level::Hard}};

    std::printf("%d games of %d pairs each row, the computer starting every other game\n\n", games,
                pairs);
    std::printf("| level | against | computer's share of pairs | won | drawn | lost |\n");
    std::printf("|---|---|---|---|---|---|\n");
    for (const auto& level : levels) {
        for (const auto& opponent : opponents) {
            const Tally t = play(level.level, opponent.make, games, pairs);
            // The share is taken over all pairs won, the other columns over the games. Starting
            // with 100.0 keeps the division out of whole numbers: 11000 of 20000 pairs prints as
            // 55.0 %.
            std::printf("| %s | %s | %.1f %% | %.1f %% | %.1f %% | %.1f %% |\n", level.name,
                        opponent.name, 100.0 * t.pairs / t.allPairs, 100.0 * t.wins / games,
                        100.0 * t.draws / games, 100.0 * t.losses / games);
        }
    }
    return 0;
}
