// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/seat.h"
#include "records/preferences.h"
#include "records/settings.h"

#include <QString>
#include <array>
#include <optional>

struct GameState;

// The launcher's settings and rules, without widgets: who plays, timed mode and its limit, the
// game size and what a narrow screen keeps of it, the reshuffle, the category, and the
// preferences file they are read from and saved to. The flags for timed mode and the reshuffle
// live in GameState, which the board reads; everything else is handed over by beginGame().
class LauncherModel
{
public:
    static constexpr int MaxPlayers = 4;
    static constexpr int MaxNameLength = 25;
    static constexpr int TimeStepSeconds = 15;
    static constexpr int MinTimeSeconds = 15;
    static constexpr int MaxTimeSeconds = 5 * 60;
    // Entries of the size list; NoSize when none is selected.
    enum GameSize { NoSize = -1, Small = 0, Medium = 1, Large = 2 };
    // The narrowest screens, in twips, that can show a Medium and a Large board.
    static constexpr int MediumWidthTwips = 12000;
    static constexpr int LargeWidthTwips = 15360;

    // A size the screen cannot show, and the one it keeps instead.
    struct SizeFallback {
        GameSize refused;
        GameSize kept;
    };

    explicit LauncherModel(GameState& state);

    // The start of every load: the flags follow the buttons, which start off.
    void startLoad();

    // False when the file cannot be read; nothing is applied then.
    bool readPreferences(const QString& path);
    const records::PreferencesFile& preferences() const { return m_preferences; }
    // Applies one setting read. A game size is not applied here: it is returned, to be chosen
    // as the player would choose it (sizeFallback(), chooseGameSize()).
    std::optional<int> apply(const records::PreferenceSetting& setting);
    // The saved category, or 0 ("Choose Category") when the list of `entries` has no such entry.
    int savedCategory(int entries) const;
    // The entry the category list selects at load: back from the editor, once, the category of
    // the gameset it saved or had open; otherwise the saved one.
    int categoryToSelect(int entries);
    // Rewrites the file read from the kept records and the current settings.
    bool savePreferences() const;

    void chooseCategory(int index);
    int category() const { return m_category; }

    // What a screen `widthTwips` wide keeps of the size chosen; nullopt when it keeps it.
    static std::optional<SizeFallback> sizeFallback(int size, int widthTwips);
    void chooseGameSize(int size) { m_gameSize = size; }
    int gameSize() const { return m_gameSize; }
    // 10, 15 or 21 pairs; a Large game when no size is chosen.
    int pairCount() const;

    // Each returns false when nothing changes.
    bool addPlayer();
    bool removePlayer();
    int playerCount() const { return m_playerCount; }
    // A player's row is shown when it is one of the players counted.
    bool isPlayerShown(int player) const { return player <= m_playerCount; }

    // The name as typed (rows that are not shown keep theirs) and the name as the game uses it:
    // "Player n" for an empty one, at most MaxNameLength characters.
    void setTypedName(int player, const QString& name) { seat(player).typedName = name; }
    const QString& typedName(int player) const { return seat(player).typedName; }
    // What a name box holds after a change: a box holds at most MaxNameLength characters, so a
    // longer name read from the file shows cut there and stays whole until the player edits it.
    void setNameInBox(int player, const QString& shown);
    QString playerName(int player) const;
    // Who plays for a seat; every seat is a person's unless set otherwise. The computer takes
    // a seat only where it may (computerAllowed()). A seat's default name follows who plays it
    // and at which level ("Player 2", "Computer 2 (Easy)"); a name the player typed stays, and
    // the name typed for a person comes back when a person takes the seat again.
    bool setSeatKind(int player, Seat::Kind kind);
    Seat::Kind seatKind(int player) const { return seat(player).kind; }
    void setSeatLevel(int player, Seat::Level level);
    Seat::Level seatLevel(int player) const { return seat(player).level; }
    static QString defaultName(int player, Seat::Kind kind, Seat::Level level);
    // Why the computer may not take the seat of `player` now, if it may not.
    enum class ComputerRefusal { None, TimedGame, LastPerson };
    ComputerRefusal computerRefusal(int player) const;
    bool computerAllowed(int player) const
    {
        return computerRefusal(player) == ComputerRefusal::None;
    }
    // The seats of the players counted, in order, with no matches yet.
    QList<Seat> seats() const;

    // Timed mode is a one-player game: switching it on leaves one player, and the count cannot
    // grow while it is on. Switching it off keeps the one player.
    void setTimedGame(bool on);
    bool isTimedGame() const;
    bool stepTimeLimit(int stepSeconds);
    int timeLimitSeconds() const { return m_timeLimitSeconds; }

    void setShuffle(bool on);
    bool isShuffle() const;

    // The program's own settings file: the language, reading aloud, the voice and who plays
    // each seat, read at each load after the preferences. Every change is kept in the file the
    // moment it is made; the result says whether the file took it.
    using SettingsKept = records::SettingsFile::Kept;
    void readSettings(const QString& path);
    QString language() const; // empty for the desktop's
    SettingsKept setLanguage(const QString& code);
    bool isReadAloud() const;
    SettingsKept setReadAloud(bool on);
    // The voice chosen under Options > Voice, else the one of the screens' language.
    QString voice() const;
    SettingsKept setVoice(const QString& name);
    // A seat chosen from its menu, kept at once; nullopt when the computer may not take it.
    std::optional<SettingsKept> chooseSeat(int player, Seat::Kind kind, Seat::Level level);
    // Keeps who plays each seat where it differs from the file (timed mode and fewer players
    // may have given a seat back to a person).
    SettingsKept keepSeats();

    // Hands the players, their count, the pair count and, for a timed game, the time limit over
    // to the game state.
    void handOverPlayers();
    void handOverTimeLimit();

private:
    struct LauncherSeat {
        QString typedName;
        Seat::Kind kind = Seat::Kind::Person;
        Seat::Level level = Seat::Level::Medium;
        QString personName; // the name typed before the computer took the seat
    };
    bool isDefaultName(int player, const QString& name) const;
    LauncherSeat& seat(int player) { return m_seats.at(player - 1); }
    const LauncherSeat& seat(int player) const { return m_seats.at(player - 1); }
    void setPlayerCount(int count);
    // With no person among the players counted, the first seat is a person's again.
    void keepAPerson();

    GameState& m_state;
    std::array<LauncherSeat, MaxPlayers> m_seats;
    int m_playerCount = 1;
    int m_timeLimitSeconds = 60;
    int m_gameSize = NoSize;
    int m_category = 0;
    int m_savedCategory = 0;
    QString m_preferencesPath;
    records::PreferencesFile m_preferences;
    records::SettingsFile m_settings;
};
