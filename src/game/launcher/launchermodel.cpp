// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/launcher/launchermodel.h"

#include "game/gamestate.h"
#include "game/gametexts.h"

#include <array>

namespace
{

// The reshuffle as the preferences file records it.
constexpr char ShuffleOn[] = "on";
constexpr char ShuffleOff[] = "off";

// The preferences file keeps the default names in English ("Player 2", "Computer"), so that each
// language shows its own for them; any other name is kept as typed.
struct DefaultName {
    QString inFile;
    QString shown;
};

std::array<DefaultName, 2> defaultNames(int player)
{
    return {DefaultName{QString::fromLatin1(game::texts::DefaultPlayerName.source).arg(player),
                        QString(game::texts::DefaultPlayerName).arg(player)},
            DefaultName{QString::fromLatin1(game::texts::ComputerName.source),
                        game::texts::ComputerName}};
}

QString nameFromFile(int player, const QString& value)
{
    for (const DefaultName& name : defaultNames(player)) {
        if (value == name.inFile)
            return name.shown;
    }
    return value;
}

QString nameForFile(int player, const QString& typed)
{
    for (const DefaultName& name : defaultNames(player)) {
        if (typed == name.shown)
            return name.inFile;
    }
    return typed;
}

} // namespace

LauncherModel::LauncherModel(GameState& state) : m_state(state)
{
    for (int i = 1; i <= MaxPlayers; ++i)
        seat(i).typedName = QString(game::texts::DefaultPlayerName).arg(i);
}

void LauncherModel::startLoad()
{
    m_state.TimedGame = false;
    m_state.IntermittentShuffle = false;
}

bool LauncherModel::readPreferences(const QString& path)
{
    m_preferencesPath = path;
    std::optional<records::PreferencesFile> file = records::loadPreferences(path);
    if (!file)
        return false;
    m_preferences = std::move(*file);
    return true;
}

std::optional<int> LauncherModel::apply(const records::PreferenceSetting& setting)
{
    using Key = records::PreferenceSetting::Key;
    switch (setting.key) {
    case Key::Catgy:
        m_savedCategory = setting.number;
        break;
    case Key::Gsize:
        return setting.number;
    case Key::Inter:
        setShuffle(true);
        break;
    case Key::Timed:
        setTimedGame(true);
        break;
    case Key::Gtime:
        m_timeLimitSeconds = records::timeLimitSeconds(setting.value);
        break;
    case Key::Plyrs:
        // A timed game has one player, whatever a later record says.
        if (!isTimedGame())
            setPlayerCount(setting.number);
        break;
    case Key::Plyr1:
    case Key::Plyr2:
    case Key::Plyr3:
    case Key::Plyr4: {
        const int player = int(setting.key) - int(Key::Plyr1) + 1;
        setTypedName(player, nameFromFile(player, setting.value));
        break;
    }
    }
    return std::nullopt;
}

int LauncherModel::savedCategory(int entries) const
{
    return m_savedCategory >= entries || m_savedCategory <= 0 ? 0 : m_savedCategory;
}

int LauncherModel::categoryToSelect(int entries)
{
    int selected = savedCategory(entries);
    for (int i = 1; i <= m_state.CategoryCount && i < entries; ++i) {
        if (!m_state.CategoryToSelect.isEmpty() &&
            m_state.CategoryDirs[i].compare(m_state.CategoryToSelect, Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    }
    m_state.CategoryToSelect.clear();
    return selected;
}

bool LauncherModel::savePreferences() const
{
    records::CurrentPreferences current;
    current.category = m_category;
    current.gameSize = m_gameSize;
    current.autoShuffle = QString::fromLatin1(isShuffle() ? ShuffleOn : ShuffleOff);
    current.timedGame = isTimedGame();
    current.timeLimit = records::timeLimitText(m_timeLimitSeconds);
    current.playerCount = QString::number(m_playerCount);
    for (int i = 1; i <= MaxPlayers; ++i)
        current.playerNames[i - 1] = nameForFile(i, typedName(i));
    return records::writePreferences(m_preferencesPath, m_preferences, current);
}

void LauncherModel::chooseCategory(int index)
{
    m_category = index;
    const QString& dir = m_state.CategoryDirs[index];
    m_state.GameFile = dir + u'/' + dir + QStringLiteral(".twd");
    m_state.GameDir = dir;
    m_state.CategoryName = m_state.CategoryNames[index];
}

std::optional<LauncherModel::SizeFallback> LauncherModel::sizeFallback(int size, int widthTwips)
{
    if (size == Medium && widthTwips < MediumWidthTwips)
        return SizeFallback{Medium, Small};
    if (size == Large && widthTwips < LargeWidthTwips)
        return SizeFallback{Large, widthTwips >= MediumWidthTwips ? Medium : Small};
    return std::nullopt;
}

int LauncherModel::pairCount() const
{
    return m_gameSize == Small ? 10 : m_gameSize == Medium ? 15 : 21;
}

bool LauncherModel::addPlayer()
{
    if (isTimedGame() || m_playerCount >= MaxPlayers)
        return false;
    setPlayerCount(m_playerCount + 1);
    return true;
}

bool LauncherModel::removePlayer()
{
    if (m_playerCount < 2)
        return false;
    setPlayerCount(m_playerCount - 1);
    return true;
}

QString LauncherModel::playerName(int player) const
{
    const QString& typed = typedName(player);
    if (typed.isEmpty())
        return QString(game::texts::DefaultPlayerName).arg(player);
    QString name = typed.left(MaxNameLength);
    if (name.size() == MaxNameLength && name.back().isHighSurrogate())
        name.chop(1);
    return name;
}

QList<Seat> LauncherModel::seats() const
{
    QList<Seat> result;
    for (int i = 1; i <= m_playerCount; ++i)
        result.append(Seat{playerName(i), seatKind(i), seatLevel(i), 0});
    return result;
}

void LauncherModel::setTimedGame(bool on)
{
    m_state.TimedGame = on;
    if (on) {
        setPlayerCount(1);
        setSeatKind(1, Seat::Kind::Person);
    }
}

void LauncherModel::setPlayerCount(int count)
{
    m_playerCount = count;
    keepAPerson();
}

void LauncherModel::keepAPerson()
{
    for (int player = 1; player <= m_playerCount; ++player) {
        if (seatKind(player) == Seat::Kind::Person)
            return;
    }
    setSeatKind(1, Seat::Kind::Person);
}

LauncherModel::ComputerRefusal LauncherModel::computerRefusal(int player) const
{
    if (isTimedGame())
        return ComputerRefusal::TimedGame;
    for (int other = 1; other <= m_playerCount; ++other) {
        if (other != player && seatKind(other) == Seat::Kind::Person)
            return ComputerRefusal::None;
    }
    return ComputerRefusal::LastPerson;
}

bool LauncherModel::setSeatKind(int player, Seat::Kind kind)
{
    LauncherSeat& changed = seat(player);
    if (kind == changed.kind)
        return true;
    if (kind == Seat::Kind::Computer) {
        if (!computerAllowed(player))
            return false;
        changed.personName = changed.typedName;
        changed.typedName = game::texts::ComputerName;
    } else if (changed.typedName == QString(game::texts::ComputerName)) {
        changed.typedName = changed.personName;
    }
    changed.kind = kind;
    return true;
}

namespace
{

const char* levelKey(Seat::Level level)
{
    switch (level) {
    case Seat::Level::Easy:
        return "easy";
    case Seat::Level::Medium:
        break;
    case Seat::Level::Hard:
        return "hard";
    }
    return "medium";
}

Seat::Level levelOf(const QString& key)
{
    for (const Seat::Level level : {Seat::Level::Easy, Seat::Level::Medium, Seat::Level::Hard}) {
        if (key == QLatin1String(levelKey(level)))
            return level;
    }
    return Seat::Level::Medium;
}

} // namespace

// Who plays each seat, after the preferences (the names, the count, timed mode) were read; the
// rules hold for a file written by hand too.
void LauncherModel::readSettings(const QString& path)
{
    m_settingsPath = path;
    m_settings = records::Settings::load(path);
    for (int player = 1; player <= MaxPlayers; ++player) {
        using namespace records::settingkeys;
        setSeatLevel(player, levelOf(m_settings.value(playerLevel(player))));
        // The name box keeps the computer's name as it was saved with the preferences.
        if (m_settings.value(playerKind(player)) == u"computer")
            seat(player).kind = Seat::Kind::Computer;
    }
    keepAPerson();
    if (isTimedGame())
        setSeatKind(1, Seat::Kind::Person);
}

bool LauncherModel::saveSettings()
{
    for (int player = 1; player <= MaxPlayers; ++player) {
        using namespace records::settingkeys;
        const bool computer = seatKind(player) == Seat::Kind::Computer;
        m_settings.setValue(playerKind(player), computer ? "computer" : "person");
        m_settings.setValue(playerLevel(player), levelKey(seatLevel(player)));
    }
    return m_settings.save(m_settingsPath);
}

bool LauncherModel::isTimedGame() const
{
    return m_state.TimedGame;
}

bool LauncherModel::stepTimeLimit(int stepSeconds)
{
    const int seconds = m_timeLimitSeconds;
    if (stepSeconds > 0 ? seconds >= MaxTimeSeconds : seconds <= MinTimeSeconds)
        return false;
    m_timeLimitSeconds = seconds + stepSeconds;
    return true;
}

void LauncherModel::setShuffle(bool on)
{
    m_state.IntermittentShuffle = on;
}

bool LauncherModel::isShuffle() const
{
    return m_state.IntermittentShuffle;
}

void LauncherModel::handOverPlayers()
{
    for (int i = 1; i <= MaxPlayers; ++i) {
        m_state.Seats[i] = Seat{playerName(i), seatKind(i), seatLevel(i), 0};
    }
    m_state.PlayerCount = std::int16_t(m_playerCount);
    m_state.PairCount = std::int16_t(pairCount());
}

void LauncherModel::handOverTimeLimit()
{
    if (!m_state.TimedGame)
        return;
    m_state.TimeLimitText = records::timeLimitText(m_timeLimitSeconds);
    m_state.TimeDisplayText = m_state.TimeLimitText;
}
