#pragma once

#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>

namespace sound
{

// The system sounds by what they mean to the player, in the order of systemsoundnames.inc.
enum class Sound {
    Click1, // a list opens, an option is switched on, the editor's file panel closes
    Click2, // a list entry is chosen, an option is switched off, a file panel opens
    Click3, // a player is added, the time limit is raised, the item list moves up a row
    Click4, // a player is removed, the time limit is lowered, the item list moves down a row
    ClickU, // the item list moves down a page, the list of gamesets opens
    ClickD, // the item list moves up a page, the list of gamesets closes or gives a gameset
    Insert, // an item row is inserted
    Delete, // an item row is deleted
    Start,  // a game begins
    CardPlaced,         // a card laid down in the opening deal
    FirstCard,          // the first card of a turn is turned (not a sound card); the editor
                        // takes a picture into a picture item
    SecondCardNoPair,   // the second card is turned and does not pair with the first
    Silent,             // the probe that tells when the second card's sound is over
    Match,              // a pair found, the first in a seat's run
    Match2nd,           // the second in a row
    Match3rd,           // the third in a row
    Match4th,           // the fourth in a row
    Match5th,           // the fifth or later in a row
    PairLeaves,         // a found pair leaves the board
    Miss,               // the two cards of a miss turn face down
    TurnPasses,         // the turn passes to the next player, and the first turn begins
    Reshuffle,          // a reshuffle begins
    Warning,            // ten seconds are left in a timed game
    TimeUp,             // the time of a timed game is up
    Win,                // a results screen opens
};

namespace detail
{
inline constexpr const char* SystemSoundFiles[] = {
#include "sound/systemsoundnames.inc"
};
static_assert(std::size(SystemSoundFiles) == std::size_t(Sound::Win) + 1,
              "one Sound for every file of systemsoundnames.inc");
} // namespace detail

// The file of the program folder that plays `sound`: the one table from meanings to files.
inline QString fileName(Sound sound)
{
    return QString::fromLatin1(detail::SystemSoundFiles[std::size_t(sound)]);
}

// The match sound of the `streak`-th pair in a row found by one seat (1 and up).
inline Sound matchInRow(int streak)
{
    constexpr std::array<Sound, 5> sounds{Sound::Match, Sound::Match2nd, Sound::Match3rd,
                                          Sound::Match4th, Sound::Match5th};
    return sounds[std::size_t(std::clamp(streak, 1, int(sounds.size())) - 1)];
}

// Every system sound file of the program folder.
inline QStringList systemSoundNames()
{
    QStringList list;
    for (const char* name : detail::SystemSoundFiles)
        list.append(QString::fromLatin1(name));
    return list;
}

} // namespace sound
