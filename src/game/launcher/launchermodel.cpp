// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/launcher/launchermodel.h"

#include "game/gamestate.h"
#include "game/gametexts.h"
#include "sound/speechrenderer.h"

#include <QLocale>

namespace
{

// The reshuffle as the preferences file records it.
constexpr char ShuffleOn[] = "on";
constexpr char ShuffleOff[] = "off";

// Who plays a seat, as the settings file keeps it.
constexpr char PersonKey[] = "person";
constexpr char ComputerKey[] = "computer";

// Medium leaves the switch by break and shares the final return, so a value outside the enum is
// also kept as "medium".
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

// The inverse of levelKey(), found by trying each level's key, so the two cannot drift apart. The
// match is exact; a missing or unknown key reads as Medium.
Seat::Level levelOf(const QString& key)
{
    for (const Seat::Level level : {Seat::Level::Easy, Seat::Level::Medium, Seat::Level::Hard}) {
        if (key == QLatin1String(levelKey(level)))
            return level;
    }
    return Seat::Level::Medium;
}

// Only the exact text "computer" makes a computer seat. An absent or misspelt entry leaves the
// seat to a person.
Seat::Kind kindOf(const QString& key)
{
    return key == QLatin1String(ComputerKey) ? Seat::Kind::Computer : Seat::Kind::Person;
}

// The name earlier versions gave every computer seat.
constexpr char OldComputerName[] = "Computer";

// The text still lacks the seat number: callers fill it in with arg().
const platform::Text& computerName(Seat::Level level)
{
    switch (level) {
    case Seat::Level::Easy:
        return game::texts::ComputerEasyName;
    case Seat::Level::Medium:
        break;
    case Seat::Level::Hard:
        return game::texts::ComputerHardName;
    }
    return game::texts::ComputerMediumName;
}

// The preferences file keeps a seat's default names in English ("Player 2", "Computer 2
// (Easy)"), so that each language shows its own for them; any other name is kept as typed.
struct DefaultName {
    QString inFile;
    QString shown;
};

// Pairs the file form and the shown form of the four default names this seat can have: one for a
// person and one for each computer level. The list is built on each call.
QList<DefaultName> defaultNames(int player)
{
    const auto both = [player](const platform::Text& text) {
        return DefaultName{QString::fromLatin1(text.source).arg(player), QString(text).arg(player)};
    };
    QList<DefaultName> names{both(game::texts::DefaultPlayerName)};
    for (const Seat::Level level : {Seat::Level::Easy, Seat::Level::Medium, Seat::Level::Hard})
        names.append(both(computerName(level)));
    return names;
}

// The defaults compared carry this seat's own number, so "Player 3" stored for seat 2 matches none
// of them and stays as it is.
QString nameFromFile(int player, const QString& value)
{
    for (const DefaultName& name : defaultNames(player)) {
        if (value == name.inFile)
            return name.shown;
    }
    return value;
}

// The inverse of nameFromFile(). A name typed by hand that equals a shown default is stored in the
// default's English form too.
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
    // apply() only ever switches these two flags on, so without this reset a flag left in the game
    // state by an earlier launcher would survive a load whose file does not set it.
    m_state.TimedGame = false;
    m_state.IntermittentShuffle = false;
}

bool LauncherModel::readPreferences(const QString& path)
{
    // Kept even when the read fails, because savePreferences() writes to this path.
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
        // The record's presence is what counts here; its value is not looked at.
        setShuffle(true);
        break;
    case Key::Timed:
        // This also cuts the count to one player, and the Plyrs case below then leaves that count
        // alone.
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
        // Relies on Plyr1 to Plyr4 being consecutive in the enum: Plyr3 lies two after Plyr1,
        // which gives player 3.
        const int player = int(setting.key) - int(Key::Plyr1) + 1;
        setTypedName(player, nameFromFile(player, setting.value));
        break;
    }
    }
    return std::nullopt;
}

int LauncherModel::savedCategory(int entries) const
{
    // With 5 entries, 1 to 4 are accepted, while 5, 0 and negative numbers all give 0.
    return m_savedCategory >= entries || m_savedCategory <= 0 ? 0 : m_savedCategory;
}

int LauncherModel::categoryToSelect(int entries)
{
    int selected = savedCategory(entries);
    // Bounded by both the category count and the list's length, so the index returned exists in
    // the list. Entry 0 is skipped because it stands for no category.
    for (int i = 1; i <= m_state.CategoryCount && i < entries; ++i) {
        if (!m_state.CategoryToSelect.isEmpty() &&
            m_state.CategoryDirs[i].compare(m_state.CategoryToSelect, Qt::CaseInsensitive) == 0) {
            selected = i;
            break;
        }
    }
    // Cleared whether or not a category matched, so a request that found nothing does not affect a
    // later load either.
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
    // All four names are written, also those of rows not shown, and uncut: typedName() is used
    // rather than playerName(), which shortens to MaxNameLength.
    for (int i = 1; i <= MaxPlayers; ++i)
        current.playerNames[i - 1] = nameForFile(i, typedName(i));
    return records::writePreferences(m_preferencesPath, m_preferences, current);
}

// The index must be valid in both CategoryDirs and CategoryNames. The gameset file is named after
// its folder: a folder "birds" gives "birds/birds.twd".
void LauncherModel::chooseCategory(int index)
{
    m_category = index;
    const QString& dir = m_state.CategoryDirs[index];
    m_state.GameFile = dir + u'/' + dir + QStringLiteral(".twd");
    m_state.GameDir = dir;
    m_state.CategoryName = m_state.CategoryNames[index];
}

// A width equal to a limit is enough. Large on 13000 twips falls back to Medium, on 11000 to
// Small, and on 15360 it is kept. Small and NoSize are never refused.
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
    // Dropping the last row may drop the only person; setPlayerCount() then gives seat 1 back to
    // one.
    setPlayerCount(m_playerCount - 1);
    return true;
}

QString LauncherModel::defaultName(int player, Seat::Kind kind, Seat::Level level)
{
    if (kind == Seat::Kind::Person)
        return QString(game::texts::DefaultPlayerName).arg(player);
    return QString(computerName(level)).arg(player);
}

// Accepts any of the seat's four defaults, not just the one for its present kind and level, so a
// default is still recognised while the kind or level is changing.
bool LauncherModel::isDefaultName(int player, const QString& name) const
{
    for (const DefaultName& known : defaultNames(player)) {
        if (name == known.shown)
            return true;
    }
    return false;
}

void LauncherModel::setNameInBox(int player, const QString& shown)
{
    // Text equal to the cut name is only the box showing what it was given. Any other text
    // replaces the whole name, including the part beyond the cut.
    if (shown != typedName(player).left(MaxNameLength))
        setTypedName(player, shown);
}

QString LauncherModel::playerName(int player) const
{
    const QString& typed = typedName(player);
    if (typed.isEmpty())
        return QString(game::texts::DefaultPlayerName).arg(player);
    QString name = typed.left(MaxNameLength);
    // A character stored as a surrogate pair may straddle the cut. Its first half alone is not
    // valid text, so it is dropped and the name ends up with 24 units.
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
        // Seats 2 to 4 keep their names, kinds and levels, and show them again if players are
        // added later.
        setPlayerCount(1);
        setSeatKind(1, Seat::Kind::Person);
    }
}

// Every change of the count passes through here, so that the players counted include a person
// afterwards.
void LauncherModel::setPlayerCount(int count)
{
    m_playerCount = count;
    keepAPerson();
}

void LauncherModel::keepAPerson()
{
    // Only the seats counted matter: a person in a row that is not shown cannot play.
    for (int player = 1; player <= m_playerCount; ++player) {
        if (seatKind(player) == Seat::Kind::Person)
            return;
    }
    setSeatKind(1, Seat::Kind::Person);
}

// Timed mode is tested first, so it is the reason given even when the seat is also the last
// person's. With a person in seat 1 and the computer in seat 2, seat 1 is refused as LastPerson,
// while seat 2 is allowed.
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
    // Returning early also protects personName: setting Computer twice would find a default name
    // the second time and forget the person's name.
    if (kind == changed.kind)
        return true;
    if (kind == Seat::Kind::Computer) {
        if (!computerAllowed(player))
            return false;
        // A default name is remembered as empty, so that a fresh default is made when a person
        // returns. With "Ann" typed, "Ann" is remembered and comes back.
        changed.personName = isDefaultName(player, changed.typedName) ? QString() : changed.typedName;
        changed.typedName = defaultName(player, kind, changed.level);
    } else if (isDefaultName(player, changed.typedName)) {
        changed.typedName = changed.personName.isEmpty() ? defaultName(player, kind, changed.level)
                                                         : changed.personName;
    }
    changed.kind = kind;
    return true;
}

void LauncherModel::setSeatLevel(int player, Seat::Level level)
{
    LauncherSeat& changed = seat(player);
    changed.level = level;
    if (isDefaultName(player, changed.typedName))
        changed.typedName = defaultName(player, changed.kind, level);
}

// Who plays each seat, after the preferences (the names, the count, timed mode) were read; the
// rules hold for a file written by hand too. A default name follows the seat as it is read.
void LauncherModel::readSettings(const QString& path)
{
    m_settings = records::SettingsFile::read(path);
    const records::Settings& file = m_settings.settings();
    for (int player = 1; player <= MaxPlayers; ++player) {
        using namespace records::settingkeys;
        LauncherSeat& read = seat(player);
        // The fields are set directly because setSeatKind() would judge this seat against others
        // not yet read. The rules are applied once the loop has read all four.
        read.level = levelOf(file.value(playerLevel(player)));
        read.kind = kindOf(file.value(playerKind(player)));
        // Only a computer's seat has the old name replaced; a person called "Computer" keeps it.
        const bool oldComputerName = read.kind == Seat::Kind::Computer &&
                                     read.typedName == QLatin1String(OldComputerName);
        if (oldComputerName || isDefaultName(player, read.typedName))
            read.typedName = defaultName(player, read.kind, read.level);
    }
    keepAPerson();
    if (isTimedGame())
        setSeatKind(1, Seat::Kind::Person);
}

QString LauncherModel::language() const
{
    return m_settings.settings().value(QLatin1String(records::settingkeys::Language));
}

LauncherModel::SettingsKept LauncherModel::setLanguage(const QString& code)
{
    return m_settings.keep({{QLatin1String(records::settingkeys::Language), code}});
}

bool LauncherModel::isReadAloud() const
{
    return m_settings.settings().flag(QLatin1String(records::settingkeys::Speech), false);
}

LauncherModel::SettingsKept LauncherModel::setReadAloud(bool on)
{
    return m_settings.keep(
        {{QLatin1String(records::settingkeys::Speech), on ? QStringLiteral("1") : QStringLiteral("0")}});
}

QString LauncherModel::voice() const
{
    // QLocale() speaks the screens' language, however it was chosen.
    return m_settings.settings().value(QLatin1String(records::settingkeys::Voice),
                                       sound::defaultSpeechVoice(QLocale().name()));
}

LauncherModel::SettingsKept LauncherModel::setVoice(const QString& name)
{
    return m_settings.keep({{QLatin1String(records::settingkeys::Voice), name}});
}

std::optional<LauncherModel::SettingsKept> LauncherModel::chooseSeat(int player, Seat::Kind kind,
                                                                     Seat::Level level)
{
    if (!setSeatKind(player, kind))
        return std::nullopt;
    // Comes after the kind, so a refused choice leaves the level untouched. A default name made
    // for the old level is renamed here to the new one.
    setSeatLevel(player, level);
    return keepSeats();
}

LauncherModel::SettingsKept LauncherModel::keepSeats()
{
    const records::Settings& file = m_settings.settings();
    QList<std::pair<QString, QString>> changed;
    for (int player = 1; player <= MaxPlayers; ++player) {
        using namespace records::settingkeys;
        // The file's value goes through kindOf(), as levelOf() does for the level below, so an
        // absent entry equals Person or Medium and unchanged seats add nothing to the file.
        if (kindOf(file.value(playerKind(player))) != seatKind(player))
            changed.append({playerKind(player), QLatin1String(seatKind(player) == Seat::Kind::Computer
                                                                  ? ComputerKey
                                                                  : PersonKey)});
        if (levelOf(file.value(playerLevel(player))) != seatLevel(player))
            changed.append({playerLevel(player), QLatin1String(levelKey(seatLevel(player)))});
    }
    return m_settings.keep(changed);
}

bool LauncherModel::isTimedGame() const
{
    return m_state.TimedGame;
}

bool LauncherModel::stepTimeLimit(int stepSeconds)
{
    const int seconds = m_timeLimitSeconds;
    // Only the limit in the direction of the step is tested. From 60 a step of 15 gives 75; at 300
    // a step up is refused, at 15 a step down.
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
    // Fills all four seats, also those beyond the count, with their matches back at 0; PlayerCount
    // tells how many of them play.
    for (int i = 1; i <= MaxPlayers; ++i) {
        m_state.Seats[i] = Seat{playerName(i), seatKind(i), seatLevel(i), 0};
    }
    m_state.PlayerCount = std::int16_t(m_playerCount);
    m_state.PairCount = std::int16_t(pairCount());
}

void LauncherModel::handOverTimeLimit()
{
    // An untimed game leaves both texts in the game state as they were.
    if (!m_state.TimedGame)
        return;
    m_state.TimeLimitText = records::timeLimitText(m_timeLimitSeconds);
    // The time displayed starts at the full limit.
    m_state.TimeDisplayText = m_state.TimeLimitText;
}
