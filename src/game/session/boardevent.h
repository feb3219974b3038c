// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include "sound/systemsounds.h"

#include <QString>
#include <variant>
#include <vector>

// The steps of a turn that the session's step timer performs.
enum class Step {
    None,
    TurnBack,
    TakePairOff,
    AfterMiss,
    Evaluate,
    AfterMatch,
    GameOver,
    LayOutAgain,
    TimeUp,
    NextTurn, // the cards open to the next turn
};

// The labels of the board that the director writes.
enum class BoardLabel {
    Category,     // Label1
    Turn,         // Label2
    MatchesTitle, // Label3
    Matches,      // Label4
    TimeLeft,     // labTimeDisplay, shown from its first text on
};

enum class ResultsScreen { Stats, OneStat, Timed };

// What the board's window does after an input to the director, one struct per kind of change.
// The director reports them in order; the window applies each as it comes.
namespace board
{

// The opening deal lays the card back at `place`.
struct CardDealt {
    int place = 0;
    bool operator==(const CardDealt&) const = default;
};

// The deal is over: the game opens (its titles, the first turn and the cards follow).
struct GameOpened {
    bool operator==(const GameOpened&) const = default;
};

// The card at `place` shows its face; `turnCard` is 1 for the first card of a turn, 2 for the
// second.
struct FaceShown {
    int place = 0;
    int turnCard = 0;
    bool operator==(const FaceShown&) const = default;
};

// The pair leaves the board for good: `second` first, then `first`.
struct PairTakenOff {
    int first = 0;
    int second = 0;
    bool operator==(const PairTakenOff&) const = default;
};

// Both cards lie face down again under a renewed cover: `second` first, then `first`.
struct PairTurnedBack {
    int first = 0;
    int second = 0;
    bool operator==(const PairTurnedBack&) const = default;
};

// A reshuffle took these cards off the board; "Reshuffling" shows.
struct CardsGathered {
    QList<int> places;
    bool operator==(const CardsGathered&) const = default;
};

// The gathered cards lie face down at these new places under a renewed cover, and take clicks;
// "Reshuffling" goes.
struct CardsLaidOut {
    QList<int> places;
    bool operator==(const CardsLaidOut&) const = default;
};

// Every card on the board takes clicks, or no card does.
struct CardsEnabled {
    bool on = false;
    bool operator==(const CardsEnabled&) const = default;
};

struct LabelSet {
    BoardLabel label = BoardLabel::Category;
    QString text;
    bool operator==(const LabelSet&) const = default;
};

// A system sound played as the wave player stands.
struct SoundPlayed {
    sound::Sound sound = sound::Sound::Silent;
    bool operator==(const SoundPlayed&) const = default;
};

// A sound file of the gameset played as the wave player stands (a sound card, a replay).
struct FilePlayed {
    QString path;
    bool operator==(const FilePlayed&) const = default;
};

// A system sound that is dropped while another sound plays.
struct WarningPlayed {
    sound::Sound sound = sound::Sound::Warning;
    bool operator==(const WarningPlayed&) const = default;
};

// From now on a sound cuts the one that is playing (ForcePlay true).
struct SoundsForced {
    bool operator==(const SoundsForced&) const = default;
};

// The wave player holds this system sound without playing it, and no longer cuts a playing
// sound: the evaluation polls it until it plays.
struct ProbeHeld {
    sound::Sound sound = sound::Sound::Silent;
    bool operator==(const ProbeHeld&) const = default;
};

// A sound card whose file is not in the gameset folder: silence.
struct SoundStopped {
    bool operator==(const SoundStopped&) const = default;
};

// The last sound card can be replayed (imgRepeat shown), or not.
struct RepeatShown {
    bool on = false;
    bool operator==(const RepeatShown&) const = default;
};

// GameTimer performs `step` after `delayMs`, counted from now.
struct StepScheduled {
    Step step = Step::None;
    int delayMs = 0;
    bool operator==(const StepScheduled&) const = default;
};

// GameTimer stops.
struct StepsStopped {
    bool operator==(const StepsStopped&) const = default;
};

// The countdown's one-second timer runs or stands still.
struct CountdownRunning {
    bool on = false;
    bool operator==(const CountdownRunning&) const = default;
};

// The game is over: this results screen opens and the board closes.
struct GameEnded {
    ResultsScreen screen = ResultsScreen::OneStat;
    bool operator==(const GameEnded&) const = default;
};

} // namespace board

using BoardEvent =
    std::variant<board::CardDealt, board::GameOpened, board::FaceShown, board::PairTakenOff,
                 board::PairTurnedBack, board::CardsGathered, board::CardsLaidOut, board::CardsEnabled, board::LabelSet, board::SoundPlayed,
                 board::FilePlayed, board::WarningPlayed, board::SoundsForced, board::ProbeHeld,
                 board::SoundStopped, board::RepeatShown, board::StepScheduled, board::StepsStopped,
                 board::CountdownRunning, board::GameEnded>;
using BoardEvents = std::vector<BoardEvent>;
