// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/gamestate.h"
#include "game/launcher/launchermodel.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <gtest/gtest.h>

namespace
{

// Builds the exact bytes of a preferences file: each record in double quotes, ended by CRLF, so
// plyrs=3 becomes "plyrs=3" plus \r\n. Tests use it both to write the input and to state what a
// save must produce, so quoting, line ends and order are compared too. An empty list gives an
// empty file.
QByteArray recordsOf(const QList<QByteArray>& records)
{
    QByteArray bytes;
    for (const QByteArray& record : records)
        bytes += '"' + record + "\"\r\n";
    return bytes;
}

// A model over a preferences file in a folder of its own.
class LauncherModelTest : public testing::Test
{
protected:
    // Reads the records and applies them; the sizes the file asks for are returned in order.
    QList<int> load(const QList<QByteArray>& records) { return load(model, records); }
    // Takes the model as a parameter, hiding the fixture's own, so that a test can load the same
    // file into a second model. Settings are applied one at a time in the order read, because the
    // effect of one may depend on those before it.
    QList<int> load(LauncherModel& model, const QList<QByteArray>& records)
    {
        write(records);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and this function must
        // return the sizes.
        EXPECT_TRUE(model.readPreferences(path()));
        QList<int> sizes;
        // The parameter is also called records, but a name in front of :: is looked up only among
        // namespaces and types, so this still means the namespace.
        for (const records::PreferenceSetting& setting : model.preferences().settings) {
            // apply gives back a value only for a game size that was accepted; other settings
            // leave it empty and add nothing to the list.
            if (const auto size = model.apply(setting))
                sizes.append(*size);
        }
        return sizes;
    }
    void write(const QList<QByteArray>& records)
    {
        // Opening with WriteOnly empties an existing file, so repeated loads in one test don't
        // mix. The destructor closes the file at the end of the function, which flushes the bytes
        // before the model reads them.
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(recordsOf(records));
    }
    QByteArray saved() const
    {
        QFile file(path());
        // The marker can't equal anything recordsOf builds, so a file that can't be opened shows
        // up plainly in a failed comparison.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QString path() const { return dir.filePath(QStringLiteral("qorvel.cfg")); }

    QTemporaryDir dir;
    // Must be declared before model: members are constructed in this order, and the model is built
    // on this state. They are destroyed in reverse, so the state also outlives the model.
    GameState state;
    LauncherModel model{state};
};

// One preferences file and what the model must hold after loading it. The expected sizes are those
// apply returned, in file order.
struct LoadCase {
    const char* name;
    QList<QByteArray> records;
    int players;
    bool timed;
    bool shuffle;
    int timeLimit;
    int category; // with three entries in the list
    QList<int> sizes;
    // The typed name expected for seat 2; without an accepted plyr2 record it is the default,
    // Player 2.
    QString name2;
};

} // namespace

TEST_F(LauncherModelTest, AppliesThePreferencesInFileOrder)
{
    // Keys match in either case, values only exactly: PLYRS=3 counts, timed=ON does not. plyrs=5
    // is over four, so 3 stays. In the timed case the count goes to 3, timed=on brings it down to
    // 1, and the later plyrs=4 is ignored. With gtime, 5:45 is kept as 345 seconds while 2:20
    // becomes 120.
    const LoadCase cases[] = {
        {"nothing", {}, 1, false, false, 60, 0, {}, "Player 2"},
        {"players and names",
         {"PLYRS=3", "plyrs=5", "plyr2=Ann", "inter=on", "gtime=2:20"},
         3,
         false,
         true,
         120,
         0,
         {},
         "Ann"},
        {"timed keeps one player",
         {"plyrs=3", "timed=on", "plyrs=4", "gtime=5:45", "catgy=2"},
         1,
         true,
         false,
         345,
         2,
         {},
         "Player 2"},
        {"category past the end, flags not quite on",
         {"catgy=3", "timed=ON", "inter=on "},
         1,
         false,
         false,
         60,
         0,
         {},
         "Player 2"},
        {"negative category, sizes in order",
         {"catgy=-1", "gsize=2", "gsize=3", "gsize=0", "plyr2="} /* an empty name is not applied */,
         1,
         false,
         false,
         60,
         0,
         {2, 0},
         "Player 2"},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new state and model for each case hide the fixture's, so flags and names set by one
        // case can't reach the next.
        GameState state;
        LauncherModel model(state);
        EXPECT_EQ(load(model, c.records), c.sizes);
        EXPECT_EQ(model.playerCount(), c.players);
        EXPECT_EQ(model.isTimedGame(), c.timed);
        EXPECT_EQ(state.TimedGame, c.timed);
        EXPECT_EQ(state.IntermittentShuffle, c.shuffle);
        EXPECT_EQ(model.timeLimitSeconds(), c.timeLimit);
        // The argument is the number of categories in the list, so valid indexes are 0 to 2; the
        // saved 3 and -1 both fall back to 0.
        EXPECT_EQ(model.savedCategory(3), c.category);
        EXPECT_EQ(model.typedName(2), c.name2);
    }
}

TEST_F(LauncherModelTest, ALoadStartsWithTheFlagsOffAndAMissingFileIsNoFile)
{
    // Both flags are turned on first, so that startLoad has something to clear.
    state.TimedGame = true;
    state.IntermittentShuffle = true;
    model.startLoad();
    EXPECT_FALSE(model.isTimedGame());
    EXPECT_FALSE(model.isShuffle());
    // Nothing was written in this test's folder, so the read must report failure.
    EXPECT_FALSE(model.readPreferences(path()));
}

TEST(LauncherModel, NarrowScreensKeepASmallerSize)
{
    using M = LauncherModel;
    // Columns are the size, the width, the size refused and the size kept. Large holds at 15360
    // and gives way to Medium at 15345; at 12000 it still gets Medium, at 11985 only Small. An
    // empty third column means no fallback is expected, and the fourth is then not checked.
    const std::tuple<int, int, std::optional<M::GameSize>, M::GameSize> cases[] = {
        {M::Large, 15360, std::nullopt, M::Large},   {M::Large, 15345, M::Large, M::Medium},
        {M::Large, 12000, M::Large, M::Medium},      {M::Large, 11985, M::Large, M::Small},
        {M::Medium, 12000, std::nullopt, M::Medium}, {M::Medium, 11985, M::Medium, M::Small},
        {M::Small, 9600, std::nullopt, M::Small},    {M::NoSize, 9600, std::nullopt, M::NoSize},
    };
    for (const auto& [size, width, refused, kept] : cases) {
        SCOPED_TRACE(testing::Message() << size << " at " << width);
        const auto fallback = M::sizeFallback(size, width);
        // Has to be an ASSERT: the code below dereferences refused whenever there is a fallback,
        // which is valid only if both are set.
        ASSERT_EQ(fallback.has_value(), refused.has_value());
        if (fallback) {
            EXPECT_EQ(fallback->refused, *refused);
            EXPECT_EQ(fallback->kept, kept);
        }
    }
}

TEST(LauncherModel, PairCountFollowsTheSizeAndIsLargeWithoutOne)
{
    GameState state;
    LauncherModel model(state);
    // The first entry spells out std::pair to give the list its type; the others are converted to
    // it. Size -1 stands for no choice and gives 21 pairs, the same as size 2.
    for (const auto& [size, pairs] : {std::pair{-1, 21}, {0, 10}, {1, 15}, {2, 21}}) {
        model.chooseGameSize(size);
        EXPECT_EQ(model.pairCount(), pairs) << size;
    }
}

TEST(LauncherModel, TimeLimitStepsByFifteenSecondsWithinItsBounds)
{
    // From, step, whether it changes, to.
    const std::tuple<QString, int, bool, QString> cases[] = {
        {"5:00", 15, false, "5:00"}, {"0:15", -15, false, "0:15"}, {"4:45", 15, true, "5:00"},
        {"0:30", -15, true, "0:15"}, {"1:45", 15, true, "2:00"},   {"2:00", -15, true, "1:45"},
        {"5:45", 15, false, "5:45"}, {"5:45", -15, true, "5:30"},
    };
    for (const auto& [from, step, changes, to] : cases) {
        GameState state;
        LauncherModel model(state);
        // Sets the starting limit the way a loaded file would. Stepping up could not reach 5:45,
        // as it stops at 5:00.
        model.apply({records::PreferenceSetting::Key::Gtime, from});
        EXPECT_EQ(model.stepTimeLimit(step), changes) << from.toStdString() << " " << step;
        // For a refused step the expected text equals the starting one, so this also proves that a
        // refusal leaves the limit alone.
        EXPECT_EQ(records::timeLimitText(model.timeLimitSeconds()), to) << from.toStdString();
    }
}

TEST(LauncherModel, OneToFourPlayersAndOneInATimedGame)
{
    GameState state;
    LauncherModel model(state);
    // The model starts with one player, and the last one can't be removed.
    EXPECT_FALSE(model.removePlayer());
    for (int count = 2; count <= 4; ++count) {
        EXPECT_TRUE(model.addPlayer());
        EXPECT_EQ(model.playerCount(), count);
    }
    EXPECT_FALSE(model.addPlayer());
    EXPECT_TRUE(model.isPlayerShown(4));
    EXPECT_TRUE(model.removePlayer());
    EXPECT_FALSE(model.isPlayerShown(4));
    EXPECT_TRUE(model.isPlayerShown(3));

    // Three players are in the game here, and timed mode cuts them to one at once.
    model.setTimedGame(true);
    EXPECT_TRUE(state.TimedGame);
    EXPECT_EQ(model.playerCount(), 1);
    EXPECT_FALSE(model.addPlayer());
    model.setTimedGame(false);
    // Leaving timed mode doesn't bring the earlier players back; it only lets them be added again.
    EXPECT_EQ(model.playerCount(), 1);
    EXPECT_TRUE(model.addPlayer());
}

TEST(LauncherModel, NamesAreNeverEmptyAndAtMostTwentyFiveCharacters)
{
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80"); // two UTF-16 units
    // The limit of 25 counts UTF-16 units. 24 letters and the emoji make 26, and a cut at 25 would
    // leave half a surrogate pair, so the whole emoji goes. With 23 letters the total is exactly
    // 25 and it stays.
    const std::pair<QString, QString> cases[] = {
        {"", "Player 3"},
        {"Zo\u00eb", "Zo\u00eb"},
        {QString(30, u'x'), QString(25, u'x')},
        {QString(24, u'x') + emoji, QString(24, u'x')}, // never half a character
        {QString(23, u'x') + emoji, QString(23, u'x') + emoji},
    };
    GameState state;
    LauncherModel model(state);
    for (const auto& [typed, name] : cases) {
        model.setTypedName(3, typed);
        EXPECT_EQ(model.playerName(3), name) << typed.toStdString();
        // typedName keeps the text as entered, even empty or 30 long; the default and the cut
        // apply only to playerName.
        EXPECT_EQ(model.typedName(3), typed);
    }
}

TEST(LauncherModel, BeginningHandsThePlayersAndTheTimeLimitOver)
{
    GameState state;
    // Stale match counts from an earlier game, which handing the players over must reset to 0.
    for (Seat& seat : state.Seats)
        seat.matches = 7;
    state.TimeLimitText = "untouched";
    LauncherModel model(state);
    model.addPlayer();
    model.setTypedName(1, "Ann");
    model.setTypedName(4, "");
    model.chooseGameSize(LauncherModel::Medium);

    model.handOverPlayers();
    model.handOverTimeLimit();

    // Seats are numbered from 1, so the entry at index 0 only fills the gap. All four seats get a
    // name though just two play, and the empty text typed for seat 4 becomes its default.
    const std::array<QString, 5> names{"", "Ann", "Player 2", "Player 3", "Player 4"};
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(state.Seats[i].name, names[i]) << i;
        EXPECT_EQ(state.Seats[i].matches, 0) << i;
    }
    EXPECT_EQ(state.PlayerCount, 2);
    EXPECT_EQ(state.PairCount, 15);
    EXPECT_EQ(state.TimeLimitText, "untouched"); // not a timed game

    model.setTimedGame(true);
    // From the default of 60 seconds one step down gives 45, handed over as 0:45 to both the limit
    // and the display text.
    model.stepTimeLimit(-15);
    model.handOverTimeLimit();
    EXPECT_EQ(state.TimeLimitText, "0:45");
    EXPECT_EQ(state.TimeDisplayText, "0:45");
}

TEST(LauncherModel, SeatsArePersonsUnlessSetOtherwise)
{
    GameState state;
    LauncherModel model(state);
    model.addPlayer();
    model.addPlayer();
    model.setSeatKind(2, Seat::Kind::Computer);
    model.setSeatLevel(2, Seat::Level::Hard);
    model.setTypedName(2, "Box");               // the computer's name may be changed
    model.setSeatKind(4, Seat::Kind::Computer); // not counted

    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments. Seat 4 was made a computer, but with three players it is left out.
    EXPECT_EQ(model.seats(),
              (QList<Seat>{{"Player 1", Seat::Kind::Person, Seat::Level::Medium, 0},
                           {"Box", Seat::Kind::Computer, Seat::Level::Hard, 0},
                           {"Player 3", Seat::Kind::Person, Seat::Level::Medium, 0}}));
}

TEST_F(LauncherModelTest, ChoosingACategoryNamesItsGameset)
{
    state.CategoryNames[2] = "Shapes";
    state.CategoryDirs[2] = "shapes";
    model.chooseCategory(2);
    EXPECT_EQ(model.category(), 2);
    // The folder name is used twice: for the folder and for the gameset file inside it.
    EXPECT_EQ(state.GameFile, "shapes/shapes.twd");
    EXPECT_EQ(state.GameDir, "shapes");
    EXPECT_EQ(state.CategoryName, "Shapes");
    model.chooseCategory(0);
    EXPECT_EQ(state.GameFile, "/.twd");
}

TEST_F(LauncherModelTest, SavingRewritesOnlyTheRecordsTheFileHolds)
{
    // There are no records for the names of players 1, 3 and 4, and the save must not add them.
    // The comment record and timed=off must come back unchanged and in place.
    load({"catgy=1", "gsize=0", "plyrs=1", "plyr2=Bob", "inter=off", "timed=off", "gtime=1:00",
          "; a comment"});
    state.CategoryDirs[2] = "shapes";
    model.chooseCategory(2);
    model.chooseGameSize(LauncherModel::Large);
    model.addPlayer();
    model.setTypedName(2, QString::fromUtf8("Zo\xc3\xab"));
    model.setShuffle(true);
    // 1:00 from the file plus 15 seconds gives the 1:15 expected below.
    model.stepTimeLimit(15);

    ASSERT_TRUE(model.savePreferences());

    EXPECT_EQ(saved(), recordsOf({"catgy=2", "gsize=2", "plyrs=2", "plyr2=Zo\xc3\xab", "inter=on",
                                  "timed=off", "gtime=1:15", "; a comment"}));
}

namespace
{

// A French translation of the default names.
class DefaultNamesInFrench : public QTranslator
{
public:
    // Looks at the source text alone and ignores the context, so it works whichever class asks for
    // the translation. The %1 stays in the result for the seat number to be filled in afterwards.
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const std::pair<const char*, const char*> names[] = {
            {"Player %1", "Joueur %1"},
            {"Computer %1 (Easy)", "Ordinateur %1 (facile)"},
            {"Computer %1 (Medium)", "Ordinateur %1 (moyen)"},
            {"Computer %1 (Hard)", "Ordinateur %1 (difficile)"},
        };
        for (const auto& [english, french] : names) {
            if (qstrcmp(source, english) == 0)
                return QString::fromUtf8(french);
        }
        // A null string tells Qt there is no translation here, so the source text is used.
        return {};
    }
    // The texts are in code and no translation file is loaded, so the base class would report this
    // translator as empty.
    bool isEmpty() const override { return false; }
};

// The file keeps the default names in English, so each language shows its own; names a
// player typed stay as they are. "Computer" is what earlier versions wrote for every computer.
TEST_F(LauncherModelTest, DefaultNamesAreShownInTheScreensLanguageAndKeptInEnglish)
{
    DefaultNamesInFrench french;
    QCoreApplication::installTranslator(&french);
    const QString settingsPath = dir.filePath(QStringLiteral("twindle.conf"));
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("player3.kind=computer\nplayer3.level=hard\nplayer4.kind=computer\n");
    // Closed by hand because the object lives on to the end of the test, and the text must be on
    // disk before readSettings opens it.
    file.close();
    // The names are loaded before the settings, as in the other tests that use both: whether a
    // name is a seat's default depends on the kind and level that readSettings then supplies.
    load({"plyrs=4", "plyr1=Player 1", "plyr2=Ann", "plyr3=Computer", "plyr4=Player 2"});
    model.readSettings(settingsPath);

    EXPECT_EQ(model.typedName(1), QStringLiteral("Joueur 1"));
    EXPECT_EQ(model.typedName(2), QStringLiteral("Ann"));
    EXPECT_EQ(model.typedName(3), QStringLiteral("Ordinateur 3 (difficile)"));
    EXPECT_EQ(model.typedName(4), QStringLiteral("Player 2")) << "another seat's default";

    // This is the French default for seat 2, so although it was typed, the save writes it as
    // Player 2. Seat 3's old Computer is saved as the full Computer 3 (Hard).
    model.setTypedName(2, QStringLiteral("Joueur 2"));
    ASSERT_TRUE(model.savePreferences());
    // The translator is a local object installed for the whole application, so it is taken out
    // before the test ends.
    QCoreApplication::removeTranslator(&french);

    EXPECT_EQ(saved(), recordsOf({"plyrs=4", "plyr1=Player 1", "plyr2=Player 2",
                                  "plyr3=Computer 3 (Hard)", "plyr4=Player 2"}));
}

// Two computers are told apart by their seats and levels; a name the player typed stays.
TEST_F(LauncherModelTest, ASeatsDefaultNameFollowsWhoPlaysItAndATypedNameStays)
{
    load({"PLYRS=3", "PLYR1=Ann", "PLYR3=Robo"});
    model.readSettings(dir.filePath(QStringLiteral("twindle.conf")));
    // The steps share one model and build on each other: Robo can only come back in the fifth
    // because the third set it aside. Seat 1 becomes a computer last, when seats 2 and 3 are
    // persons again, so the choice isn't refused.
    const struct Step {
        int seat;
        Seat::Kind kind;
        Seat::Level level;
        QString name;
    } steps[] = {
        {2, Seat::Kind::Computer, Seat::Level::Medium, "Computer 2 (Medium)"},
        {2, Seat::Kind::Computer, Seat::Level::Easy, "Computer 2 (Easy)"},
        {3, Seat::Kind::Computer, Seat::Level::Easy, "Computer 3 (Easy)"}, // Robo is kept aside
        {2, Seat::Kind::Person, Seat::Level::Medium, "Player 2"},
        {3, Seat::Kind::Person, Seat::Level::Medium, "Robo"}, // the person's name comes back
        {1, Seat::Kind::Computer, Seat::Level::Hard, "Computer 1 (Hard)"},
    };
    for (const Step& step : steps) {
        ASSERT_TRUE(model.chooseSeat(step.seat, step.kind, step.level));
        EXPECT_EQ(model.typedName(step.seat), step.name) << step.seat;
    }

    model.setTypedName(1, QStringLiteral("Robo"));
    // Only the level changes here. A default name would follow it, but a typed one must not.
    model.chooseSeat(1, Seat::Kind::Computer, Seat::Level::Easy);
    EXPECT_EQ(model.typedName(1), QStringLiteral("Robo")) << "typed for the computer";
    model.chooseSeat(1, Seat::Kind::Person, Seat::Level::Medium);
    // Ann was set aside when the computer took the seat, but the name typed since then wins over
    // it.
    EXPECT_EQ(model.typedName(1), QStringLiteral("Robo"));
}

TEST_F(LauncherModelTest, TheComputerTakesASeatOnlyBesideAPersonAndNeverInATimedGame)
{
    load({"PLYRS=2", "PLYR1=Ann", "PLYR2=Bob"});
    EXPECT_TRUE(model.setSeatKind(1, Seat::Kind::Computer));
    EXPECT_FALSE(model.setSeatKind(2, Seat::Kind::Computer)); // Bob is the last person
    EXPECT_EQ(model.seatKind(1), Seat::Kind::Computer);
    EXPECT_EQ(model.typedName(1), QStringLiteral("Computer 1 (Medium)"));
    EXPECT_EQ(model.seatKind(2), Seat::Kind::Person);
    EXPECT_EQ(model.computerRefusal(2), LauncherModel::ComputerRefusal::LastPerson);
    EXPECT_FALSE(model.chooseSeat(2, Seat::Kind::Computer, Seat::Level::Hard));
    // The refused call asked for Hard, so a level still at Medium shows that it was not applied in
    // part.
    EXPECT_EQ(model.seatLevel(2), Seat::Level::Medium) << "a refused choice changes nothing";

    // A person takes the seat back with the name typed before.
    EXPECT_TRUE(model.setSeatKind(1, Seat::Kind::Person));
    EXPECT_EQ(model.typedName(1), QStringLiteral("Ann"));

    // Removing the person leaves the computer alone: the first seat is a person's again.
    model.setSeatKind(1, Seat::Kind::Computer);
    model.setSeatKind(2, Seat::Kind::Person);
    // Removes seat 2, the last one and the only person. That would leave a lone computer in seat
    // 1, so the seat goes back to a person along with the name set aside for it.
    model.removePlayer();
    EXPECT_EQ(model.seatKind(1), Seat::Kind::Person);
    EXPECT_EQ(model.typedName(1), QStringLiteral("Ann"));

    // Timed mode is one person's game.
    model.addPlayer();
    model.setSeatKind(2, Seat::Kind::Computer);
    model.setTimedGame(true);
    // Seat 1 now also holds the last person, yet the reason given is the timed game: that is the
    // one reported when both apply.
    EXPECT_EQ(model.computerRefusal(1), LauncherModel::ComputerRefusal::TimedGame);
    EXPECT_FALSE(model.setSeatKind(1, Seat::Kind::Computer));
    EXPECT_EQ(model.seats().size(), 1);
    EXPECT_EQ(model.seats().at(0).kind, Seat::Kind::Person);
}

TEST_F(LauncherModelTest, WhoPlaysEachSeatIsKeptInTheSettingsFileAtOnce)
{
    const QString settingsPath = dir.filePath(QStringLiteral("twindle.conf"));
    const QList<QByteArray> preferences{"PLYRS=3", "PLYR1=Ann", "PLYR2=Player 2", "PLYR3=Robo"};
    load(preferences);
    model.readSettings(settingsPath);
    // No save of the preferences follows in this test, so what the next model reads about the
    // seats can only come from these calls.
    EXPECT_EQ(model.chooseSeat(3, Seat::Kind::Computer, Seat::Level::Hard),
              LauncherModel::SettingsKept::Yes);
    EXPECT_EQ(model.chooseSeat(2, Seat::Kind::Computer, Seat::Level::Easy),
              LauncherModel::SettingsKept::Yes);

    // Read again without a game begun: qorvel.cfg still holds the names as they were.
    GameState again;
    // A second state and model play the part of a new start of the program and share nothing with
    // the first but the files.
    LauncherModel next{again};
    load(next, preferences);
    next.readSettings(settingsPath);
    EXPECT_EQ(next.seatKind(1), Seat::Kind::Person);
    EXPECT_EQ(next.seatKind(2), Seat::Kind::Computer);
    EXPECT_EQ(next.seatLevel(2), Seat::Level::Easy);
    // The file holds Player 2, the person's default for this seat, so it turns into the computer's
    // default. Robo is no default and stays, even with a computer in the seat.
    EXPECT_EQ(next.playerName(2), QStringLiteral("Computer 2 (Easy)")) << "the seat's default";
    EXPECT_EQ(next.seatKind(3), Seat::Kind::Computer);
    EXPECT_EQ(next.seatLevel(3), Seat::Level::Hard);
    EXPECT_EQ(next.playerName(3), QStringLiteral("Robo")) << "a name as the file holds it";
    // qorvel.cfg holds no record of who plays.
    EXPECT_FALSE(saved().contains("computer"));

    // Timed mode gives the first seat back to a person; the file learns it with the game.
    next.chooseSeat(1, Seat::Kind::Computer, Seat::Level::Easy);
    next.setTimedGame(true);
    EXPECT_EQ(next.keepSeats(), LauncherModel::SettingsKept::Yes);
    GameState third;
    LauncherModel last{third};
    load(last, preferences);
    last.readSettings(settingsPath);
    EXPECT_EQ(last.seatKind(1), Seat::Kind::Person);
}

// The voice follows the screens' language however it was chosen, until one is chosen.
TEST_F(LauncherModelTest, TheDefaultVoiceIsTheScreensLanguageAndAChosenOneStays)
{
    // Copies the current default locale. setDefault works on the whole process, so the value is
    // put back at the end for the tests that follow.
    const QLocale before;
    const QString settingsPath = dir.filePath(QStringLiteral("twindle.conf"));
    model.readSettings(settingsPath);
    const std::pair<QLocale::Language, const char*> cases[] = {
        {QLocale::French, "fr"}, {QLocale::German, "de"}, {QLocale::Spanish, "es"},
        {QLocale::English, "en"}, {QLocale::Italian, "en"}};
    // The same model is asked after each change, so the default voice has to be worked out on
    // every call and not remembered. Italian has no voice of its own and gets English.
    for (const auto& [language, voice] : cases) {
        QLocale::setDefault(QLocale(language));
        EXPECT_EQ(model.voice(), QLatin1String(voice)) << voice;
    }
    // French makes the default voice fr, so the en read back below can only be the stored choice.
    QLocale::setDefault(QLocale(QLocale::French));
    EXPECT_EQ(model.setVoice(QStringLiteral("en")), LauncherModel::SettingsKept::Yes);
    GameState again;
    LauncherModel next{again};
    next.readSettings(settingsPath);
    EXPECT_EQ(next.voice(), QStringLiteral("en"));
    QLocale::setDefault(before);
}

// Earlier versions named every computer seat "Computer"; a person may be called so too.
TEST_F(LauncherModelTest, TheOldComputerNameIsADefaultOnlyForAComputer)
{
    const QString settingsPath = dir.filePath(QStringLiteral("twindle.conf"));
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("player2.kind=computer\nplayer2.level=easy\n");
    file.close();
    // Both seats hold the same name and only their kind differs. Seat 1 has no entry in the
    // settings and is therefore a person, whose name stays as it is.
    load({"PLYRS=2", "PLYR1=Computer", "PLYR2=Computer"});
    model.readSettings(settingsPath);
    EXPECT_EQ(model.typedName(1), QStringLiteral("Computer"));
    EXPECT_EQ(model.typedName(2), QStringLiteral("Computer 2 (Easy)"));
}

TEST_F(LauncherModelTest, ASettingsFileOfComputersOnlyStillLeavesAPerson)
{
    const QString settingsPath = dir.filePath(QStringLiteral("twindle.conf"));
    QFile file(settingsPath);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Both seats in play are given to computers, which the model doesn't allow: the first goes
    // back to a person and the second stays. The unknown level falls back to Medium.
    file.write("player1.kind=computer\nplayer2.kind=computer\nplayer1.level=bogus\n");
    file.close();
    load({"PLYRS=2", "PLYR1=A", "PLYR2=B"});
    model.readSettings(settingsPath);
    EXPECT_EQ(model.seatKind(1), Seat::Kind::Person);
    EXPECT_EQ(model.seatKind(2), Seat::Kind::Computer);
    EXPECT_EQ(model.seatLevel(1), Seat::Level::Medium);
}

} // namespace
