// SPDX-License-Identifier: GPL-3.0-or-later
// The board's director without a window: whole games as inputs and the events they yield.
#include "game/session/boarddirector.h"
#include "records/preferences.h"

#include <QMap>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace
{

using namespace board;

// Names come from the enumerator and not from its number, so a reordered Step leaves the expected
// lines valid.
QString stepName(Step step)
{
    switch (step) {
    case Step::None:
        return QStringLiteral("None");
    case Step::TurnBack:
        return QStringLiteral("TurnBack");
    case Step::TakePairOff:
        return QStringLiteral("TakePairOff");
    case Step::AfterMiss:
        return QStringLiteral("AfterMiss");
    case Step::Evaluate:
        return QStringLiteral("Evaluate");
    case Step::AfterMatch:
        return QStringLiteral("AfterMatch");
    case Step::GameOver:
        return QStringLiteral("GameOver");
    case Step::LayOutAgain:
        return QStringLiteral("LayOutAgain");
    case Step::TimeUp:
        return QStringLiteral("TimeUp");
    case Step::NextTurn:
        return QStringLiteral("NextTurn");
    }
    return {};
}

QString labelName(BoardLabel label)
{
    // Indexed by the value of the label, so this list has to follow the order of BoardLabel; a
    // label added there needs its name here.
    const char* names[] = {"Category", "Turn", "MatchesTitle", "Matches", "TimeLeft"};
    return QString::fromLatin1(names[int(label)]);
}

QString onOff(bool on)
{
    return on ? QStringLiteral("on") : QStringLiteral("off");
}

// One event in a line of text; places are named by the content that lay there before the input.
class EventText
{
public:
    // Keeps a reference, so the map has to outlive this object. run() passes its local copy, which
    // lasts beyond the visit.
    explicit EventText(const QMap<int, QString>& contents) : m_contents(contents) {}

    // std::visit picks the overload for the event's type, and a new type in BoardEvent doesn't
    // compile without one here. Reading the const map at a place with no card gives an empty name
    // and adds no entry.
    QString operator()(const CardDealt& e) const { return "dealt " + m_contents[e.place]; }
    QString operator()(const GameOpened&) const { return QStringLiteral("opened"); }
    QString operator()(const FaceShown& e) const { return "face " + m_contents[e.place]; }
    QString operator()(const PairTakenOff& e) const
    {
        // First and second are the cards in the order they were turned, as in `off a1 a2` after
        // clicking a1 and then a2.
        return "off " + m_contents[e.first] + ' ' + m_contents[e.second];
    }
    QString operator()(const PairTurnedBack& e) const
    {
        return "back " + m_contents[e.first] + ' ' + m_contents[e.second];
    }
    QString operator()(const CardsGathered& e) const
    {
        // The number alone is compared, not the places, which depend on the shuffle. With one pair
        // off the board it is 20 - 2 = 18.
        return QStringLiteral("gathered %1").arg(e.places.size());
    }
    QString operator()(const CardsLaidOut& e) const
    {
        return QStringLiteral("laid out %1").arg(e.places.size());
    }
    QString operator()(const CardsEnabled& e) const { return "cards " + onOff(e.on); }
    QString operator()(const LabelSet& e) const
    {
        // The text is compared to the letter, including the double space in `Category:  Animals`.
        return "label " + labelName(e.label) + ' ' + e.text;
    }
    // The file names carry rules of the game. Matches in a row go from `_match1a.wav` to
    // `_match1b.wav`, the eighth, ninth and tenth play `_match1e.wav`, and a miss starts again at
    // `_match1a.wav`. A second card that is an unspoken text plays `_swipe2.wav` when it misses
    // and no swipe when it completes a pair.
    QString operator()(const SoundPlayed& e) const { return "sound " + sound::fileName(e.sound); }
    QString operator()(const FilePlayed& e) const { return "file " + e.path; }
    QString operator()(const WarningPlayed& e) const
    {
        // Kept apart from `sound`, so that a case can tell the warning from an ordinary sound; in
        // the 15-second game it comes as the display reaches 0:10.
        return "warning " + sound::fileName(e.sound);
    }
    QString operator()(const SoundsForced&) const { return QStringLiteral("forced"); }
    // Comes with the second card of a turn, after that card's own sound if it has one, and once
    // more when a speech awaited for the card is ready.
    QString operator()(const ProbeHeld& e) const { return "probe " + sound::fileName(e.sound); }
    QString operator()(const SoundStopped&) const { return QStringLiteral("sound stopped"); }
    // Sent when the state changes and not with each card: once bark.wav has switched it on, a
    // later meow.wav brings no second `repeat on`.
    QString operator()(const RepeatShown& e) const { return "repeat " + onOff(e.on); }
    QString operator()(const StepScheduled& e) const
    {
        // The delay is checked too, since it carries the pace. A missed turn waits 800 before
        // TurnBack when the second card is an unspoken text, but 1 when its sound has already been
        // waited for. AfterMiss is 300 with two players and 20 with one.
        return QStringLiteral("step %1 %2").arg(stepName(e.step)).arg(e.delayMs);
    }
    QString operator()(const StepsStopped&) const { return QStringLiteral("steps stop"); }
    // In a timed game the countdown stands still from the turn of a second sound card until its
    // sound is over, so listening costs no time.
    QString operator()(const CountdownRunning& e) const { return "countdown " + onOff(e.on); }
    QString operator()(const GameEnded& e) const
    {
        // As with the labels, the order must be that of the enumerators behind `screen`.
        const char* names[] = {"Stats", "OneStat", "Timed"};
        return QStringLiteral("end ") + QLatin1String(names[int(e.screen)]);
    }

private:
    const QMap<int, QString>& m_contents;
};

// One input and the events it must yield. "play a1 b1" plays a whole turn on these two cards
// without comparing its events.
struct Move {
    // `click`, `rendered` and `play` take card contents such as `a1`, not places, so that a case
    // doesn't depend on where the shuffle put a card.
    QString input;
    // In order and complete: an input that must do nothing has an empty list, such as a click on a
    // card already turned. Not looked at for `play`.
    QStringList events;
};

// A scripted game: SetUp() builds the director from the players, the limit and the switches, the
// test runs `moves` in turn, and `matches` is checked at the end.
struct Timeline {
    const char* name;
    QStringList players;
    QString timeLimit; // empty: not timed
    bool reshuffle = false;
    std::vector<Move> moves;
    // Its length is the number of seats checked, the first seat first.
    std::vector<int> matches; // of the seats at the end
    // Text cards read aloud: their speech is "speech/<text>.wav", still being rendered for the
    // texts listed here until "rendered <text>"; the speech of "ghost" fails.
    std::optional<QStringList> rendering;
};

void PrintTo(const Timeline& timeline, std::ostream* out)
{
    *out << timeline.name;
}

// Ten pairs of text items "a1"/"a2" to "h1"/"h2", a text item paired with a sound item, and
// two sound items that pair; the sound "nothere.wav" is missing from the gameset.
QList<records::Item> testItems()
{
    QList<records::Item> items;
    // Seven pairs of letters make 14 items and the six below bring them to 20, two cards for each
    // of the ten pairs in the setup. Partners stand next to each other in the list.
    for (char pair = 'a'; pair <= 'g'; ++pair) {
        items.append({"T", QByteArray(1, pair) + '1'});
        items.append({"T", QByteArray(1, pair) + '2'});
    }
    // Partners are dog and bark.wav, meow.wav and purr.wav, ghost and nothere.wav. The last pair
    // holds both failures: a speech that can't be made and a sound without a file.
    const char* mixed[][2] = {{"T", "dog"},      {"S", "bark.wav"}, {"S", "meow.wav"},
                              {"S", "purr.wav"}, {"T", "ghost"},    {"S", "nothere.wav"}};
    for (const auto& [type, content] : mixed)
        items.append({QByteArray(type), QByteArray(content)});
    return items;
}

class Director : public ::testing::TestWithParam<Timeline>
{
protected:
    // Takes the director to the point just before openGame(): reset, deal the items, choose the
    // back, deal the order. Until `open` a click gives no events, which the first case checks.
    void SetUp() override
    {
        const Timeline& timeline = GetParam();
        GameSetup setup;
        setup.pairCount = 10;
        setup.gameset.title = QStringLiteral("Animals");
        for (const QString& name : timeline.players)
            setup.seats.append(Seat{name});
        // Left at its default for an empty limit, which makes an untimed game.
        if (!timeline.timeLimit.isEmpty())
            setup.timeLimitSeconds = records::timeLimitSeconds(timeline.timeLimit);
        setup.reshuffle = timeline.reshuffle;
        // A fixed seed lays the same board on each run, so a failure can be repeated.
        setup.seed = 5;
        // Finds the file of a sound item: a path under `gs/`, or an empty one for the missing
        // file. Turning a card with an empty path yields `sound stopped` in the events, not a
        // file.
        m_director.emplace(setup, [](const QByteArray& name) {
            return name == "nothere.wav" ? QString() : "gs/" + QString::fromLatin1(name);
        });
        // An empty list is not the same as none: it switches reading aloud on with no speech left
        // to wait for, while nullopt leaves the text cards with their swipe sounds.
        if (timeline.rendering) {
            m_rendering = *timeline.rendering;
            // Three answers: nullopt while the speech is still being rendered, an empty path when
            // it failed, a path when it is ready. The list is read through `this` at the time of
            // the question, so a text taken off it later gets a new answer.
            m_director->readTextCardsAloud([this](const QByteArray& content) -> std::optional<QString> {
                const QString text = QString::fromLatin1(content);
                if (m_rendering.contains(text))
                    return std::nullopt;
                return text == u"ghost" ? QString() : "speech/" + text + ".wav";
            });
        }
        m_director->reset();
        ASSERT_TRUE(m_director->dealFrom(testItems()));
        m_director->chooseCardBack({});
        m_director->dealOrder();
        notePlaces();
    }

    // Runs one input; returns its events as text.
    QStringList run(const QString& input)
    {
        // Taken before the input because a match takes cards off and a reshuffle moves them: `off
        // a1 a2` has to name cards that are gone by the time the text is made.
        const QMap<int, QString> before = m_contents;
        BoardEvents events;
        if (input == u"open") {
            events = m_director->openGame();
        } else if (input.startsWith(u"click ")) {
            // A card that has left the board is clicked at its last place, so a case can check
            // that a click on the bare spot gives no events. An unknown name gives place 0.
            events = m_director->cardClicked(m_places.value(input.mid(6)));
        } else if (input == u"tick") {
            events = m_director->gameTimerTick();
        } else if (input == u"tick while the sound plays") {
            // `false` tells the director that the sound is still playing, so a step that waits for
            // it has to hold. A plain `tick` stands for a sound that is over.
            events = m_director->gameTimerTick(false);
        } else if (input == u"second") {
            events = m_director->countdownTick();
        } else if (input == u"stop") {
            events = m_director->stopPressed();
        } else if (input == u"repeat") {
            events = m_director->repeatPressed();
        } else if (input.startsWith(u"rendered ")) {
            // The text leaves the list first, so that a lookup made from speechDone() finds the
            // speech ready, or failed for `ghost`, and not still rendering.
            m_rendering.removeAll(input.mid(9));
            events = m_director->speechDone(input.mid(9).toLatin1());
        } else {
            ADD_FAILURE() << "unknown input " << input.toStdString();
        }
        notePlaces();
        QStringList texts;
        for (const BoardEvent& event : events)
            texts.append(std::visit(EventText(before), event));
        return texts;
    }

    // Turns the cards of `first` and `second` and runs the steps to the next turn.
    void playTurn(const QString& first, const QString& second)
    {
        // An accepted click yields at least its `face` event; no events mean that the card was
        // away, already turned or not taking clicks.
        ASSERT_FALSE(m_director->cardClicked(m_places.value(first)).empty()) << first.toStdString();
        ASSERT_FALSE(m_director->cardClicked(m_places.value(second)).empty()) << second.toStdString();
        bool stopped = false;
        // Ticks until the steps stop, which comes with the cards taking clicks again. An ordinary
        // miss needs four ticks and one with a reshuffle five, so ten is a limit that ends a loop
        // gone wrong.
        for (int tick = 0; tick < 10 && !stopped; ++tick) {
            for (const BoardEvent& event : m_director->gameTimerTick())
                stopped = stopped || std::holds_alternative<StepsStopped>(event);
        }
        ASSERT_TRUE(stopped);
        // The tenth turn of a reshuffling game moves the cards, so their places are read again.
        notePlaces();
    }

    void notePlaces()
    {
        // Cleared so that the place of a removed card doesn't keep a name; `m_places` is not
        // cleared, and its entries are overwritten as cards are seen.
        m_contents.clear();
        for (int place = 1; place <= m_director->cardCount(); ++place) {
            if (!m_director->isOnBoard(place))
                continue;
            const QString content = QString::fromLatin1(m_director->deck().card(place).content);
            m_contents[place] = content;
            m_places[content] = place; // a card that left the board keeps its last place
        }
    }

    // Optional because the setup has to be complete before the director is made from it in
    // SetUp().
    std::optional<BoardDirector> m_director;
    // From place to content, for the cards on the board now; `m_places` goes the other way and
    // keeps cards that have left.
    QMap<int, QString> m_contents;
    QMap<QString, int> m_places;
    // Changed by `rendered` while the game runs; the speech lookup reads it.
    QStringList m_rendering;
};

TEST_P(Director, WholeGameYieldsTheseEvents)
{
    const Timeline& timeline = GetParam();
    for (const Move& move : timeline.moves) {
        if (move.input.startsWith(u"play ")) {
            // `play a1 b1` splits into the word and two cards. It brings a game quickly to a given
            // turn: nine of these come before the tenth turn, whose reshuffle is then checked step
            // by step.
            const QStringList cards = move.input.split(u' ');
            playTurn(cards.at(1), cards.at(2));
            continue;
        }
        // Joined into one text with a line for each event, so a failure shows the difference line
        // by line, and a missing or extra event counts as one.
        EXPECT_EQ(run(move.input).join(u'\n').toStdString(), move.events.join(u'\n').toStdString())
            << move.input.toStdString();
    }
    for (int player = 1; player <= int(timeline.matches.size()); ++player)
        EXPECT_EQ(m_director->seat(player).matches, timeline.matches[player - 1]) << player;
}

// The opening of an untimed game whose first player is Ann. Timed games begin with other category
// and turn texts and add the countdown, so they spell theirs out.
const QStringList OpenAnn = {"label Category Category:  Animals",
                             "label MatchesTitle Matches:",
                             "label Turn Go, Ann",
                             "label Matches 0",
                             "sound _chng.wav",
                             "cards on"};
// The last tick of a turn that is followed by another one: the cards take clicks again and the
// steps end.
const QStringList NextTurn = {"cards on", "steps stop"};

// Empty events, since the test passes `play` moves to playTurn() and compares nothing.
Move play(const char* cards)
{
    return {QStringLiteral("play ") + QLatin1String(cards), {}};
}

// In the two reshuffle cases nine `play` moves and the turn clicked after them make ten; one pair
// is off by then, so 18 cards are gathered. When the last pair goes on the tenth turn, the game
// ends and no reshuffle follows although it is switched on. In the speech cases a late rendering
// is heard while the turn still waits for that card: `rendered d1` plays its file, but e1 and e2,
// ready after the turn was evaluated, yield nothing, and neither does f1 once a second card is
// turned.
INSTANTIATE_TEST_SUITE_P(
    Games, Director,
    ::testing::Values(
        Timeline{
            "MatchKeepsTheTurnAndClimbsTheStreak",
            {"Ann"},
            {},
            false,
            {{"click a1", {}},
             {"open", OpenAnn},
             {"click a1", {"face a1", "forced", "sound _swipe1.wav"}},
             {"click a1", {}},
             {"click a2",
              {"face a2", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
             {"click b1", {}},
             {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}},
             {"tick", {"off a1 a2", "label Matches 1", "sound _match2.wav", "step AfterMatch 100"}},
             {"tick", {"step NextTurn 1"}},
             {"tick", NextTurn},
             {"click a1", {}},
             {"click b1", {"face b1", "forced", "sound _swipe1.wav"}},
             {"click b2",
              {"face b2", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
             {"tick", {"forced", "sound _match1b.wav", "step TakePairOff 600"}}},
            {2}},
        Timeline{
            "MissPassesTheTurnAndRestartsTheStreak",
            {"Ann", "Bob"},
            {},
            false,
            {{"open", OpenAnn},
             play("a1 a2"),
             {"click c1", {"face c1", "forced", "sound _swipe1.wav"}},
             {"click d1",
              {"face d1", "forced", "sound _swipe2.wav", "probe _silent.wav", "step Evaluate 1",
               "cards off"}},
             {"tick", {"forced", "step TurnBack 800", "cards off"}},
             {"tick", {"back c1 d1", "sound _miss.wav", "step AfterMiss 300"}},
             {"tick",
              {"label Turn Go, Bob", "label Matches 0", "sound _chng.wav", "step NextTurn 600"}},
             {"tick", NextTurn},
             play("b1 e1"),
             {"click c1", {"face c1", "forced", "sound _swipe1.wav"}},
             {"click c2",
              {"face c2", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
             {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}},
             {"tick",
              {"off c1 c2", "label Matches 2", "sound _match2.wav", "step AfterMatch 100"}}},
            {2, 0}},
        Timeline{"SecondSoundCardIsWaitedForCutShortAndReplayed",
                 {"Ann"},
                 {},
                 false,
                 {{"open", OpenAnn},
                  {"click bark.wav", {"face bark.wav", "forced", "file gs/bark.wav", "repeat on"}},
                  {"stop", {}},
                  {"click a1",
                   {"face a1", "forced", "sound _swipe2.wav", "repeat off", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick", {"forced", "step TurnBack 800", "cards off"}},
                  {"tick", {"back bark.wav a1", "sound _miss.wav", "step AfterMiss 20"}},
                  {"tick", {"step NextTurn 1"}},
                  {"tick", NextTurn},
                  {"repeat", {}},
                  {"click a1", {"face a1", "forced", "sound _swipe1.wav"}},
                  {"click meow.wav",
                   {"face meow.wav", "forced", "file gs/meow.wav", "repeat on", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick while the sound plays", {}},
                  {"repeat", {"file gs/meow.wav"}},
                  {"stop", {"forced"}},
                  {"tick", {"forced", "step TurnBack 1", "cards off"}},
                  {"stop", {}},
                  {"tick", {"back a1 meow.wav", "sound _miss.wav", "step AfterMiss 20"}},
                  {"tick", {"step NextTurn 1"}},
                  {"tick", NextTurn},
                  {"repeat", {"file gs/meow.wav"}},
                  {"click ghost", {"face ghost", "forced", "sound _swipe1.wav", "repeat off"}},
                  {"click nothere.wav",
                   {"face nothere.wav", "forced", "sound stopped", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}},
                  {"repeat", {}}},
                 {1}},
        Timeline{
            "TimedGameWarnsStandsStillForASoundAndEndsOnTime",
            {"Ann"},
            "0:15",
            false,
            {{"open",
              {"label Category TIMED Category:  Animals",
               "label MatchesTitle Matches:", "label Turn HURRY, Ann", "label Matches 0",
               "sound _chng.wav", "label TimeLeft 0:15", "countdown on", "cards on"}},
             {"second", {"label TimeLeft 0:14"}},
             {"click dog", {"face dog", "forced", "sound _swipe1.wav"}},
             {"click bark.wav",
              {"face bark.wav", "countdown off", "forced", "file gs/bark.wav", "repeat on",
               "probe _silent.wav", "step Evaluate 1", "cards off"}},
             {"tick while the sound plays", {}},
             {"tick", {"forced", "countdown on", "sound _match1a.wav", "step TakePairOff 600"}},
             {"second", {"label TimeLeft 0:13"}},
             {"second", {"label TimeLeft 0:12"}},
             {"second", {"label TimeLeft 0:11"}},
             {"second", {"label TimeLeft 0:10", "warning _warn1.wav"}},
             {"second", {"label TimeLeft 0:09"}},
             {"second", {"label TimeLeft 0:08"}},
             {"second", {"label TimeLeft 0:07"}},
             {"second", {"label TimeLeft 0:06"}},
             {"second", {"label TimeLeft 0:05"}},
             {"second", {"label TimeLeft 0:04"}},
             {"second", {"label TimeLeft 0:03"}},
             {"second", {"label TimeLeft 0:02"}},
             {"second", {"label TimeLeft 0:01"}},
             {"second",
              {"label TimeLeft 0:00", "countdown off", "sound _time.wav", "cards off",
               "step TimeUp 1600"}},
             {"click a1", {}},
             {"tick", {"steps stop", "end Timed"}}},
            {1}},
        Timeline{"TenthTurnReshufflesAndPassesTheTurnOnceTheCardsAreBack",
                 {"Ann", "Bob"},
                 {},
                 true,
                 {{"open", OpenAnn},
                  play("a1 b1"),
                  play("b1 c1"),
                  play("c1 d1"),
                  play("a1 a2"),
                  play("b1 c1"),
                  play("c1 d1"),
                  play("d1 e1"),
                  play("b1 d1"),
                  play("c1 e1"),
                  {"click e1", {"face e1", "forced", "sound _swipe1.wav"}},
                  {"click f1",
                   {"face f1", "forced", "sound _swipe2.wav", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick", {"forced", "step TurnBack 800", "cards off"}},
                  {"tick", {"back e1 f1", "sound _miss.wav", "step AfterMiss 300"}},
                  {"tick", {"gathered 18", "step LayOutAgain 1300", "sound _reshuff.wav"}},
                  {"tick",
                   {"laid out 18", "label Turn Go, Bob", "label Matches 1", "sound _chng.wav",
                    "step NextTurn 600"}},
                  {"tick", NextTurn}},
                 {0, 1}},
        Timeline{
            "MatchOnTheTenthTurnReshufflesAndKeepsTheTurn",
            {"Ann"},
            {},
            true,
            {{"open", OpenAnn},
             play("a1 b1"),
             play("b1 c1"),
             play("c1 d1"),
             play("d1 e1"),
             play("e1 f1"),
             play("f1 a1"),
             play("a1 c1"),
             play("b1 d1"),
             play("c1 e1"),
             {"click g1", {"face g1", "forced", "sound _swipe1.wav"}},
             {"click g2",
              {"face g2", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
             {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}},
             {"tick", {"off g1 g2", "label Matches 1", "sound _match2.wav", "step AfterMatch 900"}},
             {"tick", {"gathered 18", "step LayOutAgain 800", "sound _reshuff.wav"}},
             {"tick", {"laid out 18", "step NextTurn 1"}},
             {"tick", NextTurn}},
            {1}},
        Timeline{
            "LastPairEndsTheGameWithoutAReshuffle",
            {"Ann"},
            "1:00",
            true,
            {{"open",
              {"label Category TIMED Category:  Animals",
               "label MatchesTitle Matches:", "label Turn HURRY, Ann", "label Matches 0",
               "sound _chng.wav", "label TimeLeft 1:00", "countdown on", "cards on"}},
             play("a1 a2"),
             play("b1 b2"),
             play("c1 c2"),
             play("d1 d2"),
             play("e1 e2"),
             play("f1 f2"),
             play("g1 g2"),
             {"click dog", {"face dog", "forced", "sound _swipe1.wav"}},
             {"click bark.wav",
              {"face bark.wav", "countdown off", "forced", "file gs/bark.wav", "repeat on",
               "probe _silent.wav", "step Evaluate 1", "cards off"}},
             {"tick", {"forced", "countdown on", "sound _match1e.wav", "step TakePairOff 600"}},
             {"tick",
              {"off dog bark.wav", "label Matches 8", "sound _match2.wav", "step AfterMatch 100"}},
             {"tick", {"step NextTurn 1"}},
             {"tick", NextTurn},
             {"click meow.wav", {"face meow.wav", "forced", "file gs/meow.wav"}},
             {"click purr.wav",
              {"face purr.wav", "countdown off", "forced", "file gs/purr.wav", "probe _silent.wav",
               "step Evaluate 1", "cards off"}},
             {"tick", {"forced", "countdown on", "sound _match1e.wav", "step TakePairOff 600"}},
             {"tick",
              {"off meow.wav purr.wav", "label Matches 9", "sound _match2.wav",
               "step AfterMatch 100"}},
             {"tick", {"step NextTurn 1"}},
             {"tick", NextTurn},
             {"click ghost", {"face ghost", "forced", "sound _swipe1.wav", "repeat off"}},
             {"click nothere.wav",
              {"face nothere.wav", "countdown off", "forced", "sound stopped", "probe _silent.wav",
               "step Evaluate 1", "cards off"}},
             {"tick",
              {"forced", "countdown on", "countdown off", "sound _match1e.wav",
               "step TakePairOff 600"}},
             {"tick",
              {"off ghost nothere.wav", "label Matches 10", "sound _match2.wav",
               "step GameOver 600"}},
             {"tick", {"steps stop", "end Timed"}}},
            {10}},
        Timeline{"TextCardsReadAloudAreSpokenAsSoundCardsPlay",
                 {"Ann"},
                 {},
                 false,
                 {{"open", OpenAnn},
                  {"click a1", {"face a1", "forced", "file speech/a1.wav", "repeat on"}},
                  {"click a2",
                   {"face a2", "forced", "file speech/a2.wav", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick while the sound plays", {}},
                  {"repeat", {"file speech/a2.wav"}},
                  {"stop", {"forced"}},
                  {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}},
                  {"tick",
                   {"off a1 a2", "label Matches 1", "sound _match2.wav", "step AfterMatch 100"}},
                  {"tick", {"step NextTurn 1"}},
                  {"tick", NextTurn},
                  {"click b1", {"face b1", "forced", "file speech/b1.wav"}},
                  {"click c1",
                   {"face c1", "forced", "file speech/c1.wav", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick while the sound plays", {}},
                  {"tick", {"forced", "step TurnBack 1", "cards off"}},
                  {"tick", {"back b1 c1", "sound _miss.wav", "step AfterMiss 20"}},
                  {"tick", {"step NextTurn 1"}},
                  {"tick", NextTurn},
                  {"repeat", {"file speech/c1.wav"}},
                  {"click dog", {"face dog", "forced", "file speech/dog.wav"}},
                  {"click bark.wav",
                   {"face bark.wav", "forced", "file gs/bark.wav", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}}},
                 {2},
                 QStringList{}},
        Timeline{"ASpeechStillRenderingIsSpokenWhenReadyOrNotAtAllOnceTheTurnMovedOn",
                 {"Ann"},
                 {},
                 false,
                 {{"open", OpenAnn},
                  {"click c1", {"face c1", "forced", "sound _swipe1.wav"}},
                  {"rendered c1", {"forced", "file speech/c1.wav", "repeat on"}},
                  {"click d1",
                   {"face d1", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
                  {"tick", {}},
                  {"rendered d1", {"forced", "file speech/d1.wav", "probe _silent.wav"}},
                  {"tick while the sound plays", {}},
                  {"tick", {"forced", "step TurnBack 1", "cards off"}},
                  {"tick", {"back c1 d1", "sound _miss.wav", "step AfterMiss 20"}},
                  {"tick", {"step NextTurn 1"}},
                  {"tick", NextTurn},
                  {"click e1", {"face e1", "forced", "sound _swipe1.wav", "repeat off"}},
                  {"click e2",
                   {"face e2", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
                  {"stop", {"forced"}},
                  {"tick", {"forced", "sound _match1a.wav", "step TakePairOff 600"}},
                  {"rendered e2", {}},
                  {"rendered e1", {}},
                  {"tick",
                   {"off e1 e2", "label Matches 1", "sound _match2.wav", "step AfterMatch 100"}},
                  {"tick", {"step NextTurn 1"}},
                  {"tick", NextTurn},
                  {"click f1", {"face f1", "forced", "sound _swipe1.wav"}},
                  {"click ghost",
                   {"face ghost", "forced", "sound _swipe2.wav", "probe _silent.wav",
                    "step Evaluate 1", "cards off"}},
                  {"rendered f1", {}},
                  {"tick", {"forced", "step TurnBack 800", "cards off"}}},
                 {1},
                 QStringList{"c1", "d1", "e1", "e2", "f1"}},
        Timeline{"ASecondCardWhoseSpeechFailsWhileAwaitedSoundsAndWaitsAsATextCard",
                 {"Ann"},
                 {},
                 false,
                 {{"open", OpenAnn},
                  {"click a1", {"face a1", "forced", "file speech/a1.wav", "repeat on"}},
                  {"click ghost",
                   {"face ghost", "forced", "probe _silent.wav", "step Evaluate 1", "cards off"}},
                  {"tick", {}},
                  {"rendered ghost", {"sound _swipe2.wav", "repeat off"}},
                  {"tick", {"forced", "step TurnBack 800", "cards off"}}},
                 {0},
                 QStringList{"ghost"}}),
    [](const ::testing::TestParamInfo<Timeline>& info) { return std::string(info.param.name); });

} // namespace

TEST(DirectorSeats, TheSeatsOfTheSetupSitAtTheMatchWithTheirKinds)
{
    GameSetup setup;
    setup.pairCount = 10;
    // The last turn was seat 1's, so the game opens with seat 2 and not with the first in the
    // list.
    setup.lastSeat = 1;
    setup.seats = {Seat{QStringLiteral("Ann")},
                   Seat{QStringLiteral("Hal"), Seat::Kind::Computer, Seat::Level::Hard},
                   Seat{QStringLiteral("Eve"), Seat::Kind::Computer, Seat::Level::Easy}};
    setup.seed = 5;
    BoardDirector director(setup, [](const QByteArray&) { return QString(); });
    director.reset();
    ASSERT_TRUE(director.dealFrom(testItems()));
    const MatchView& view = director.view();
    ASSERT_EQ(view.seatCount(), 3);
    for (int seat = 1; seat <= 3; ++seat)
        EXPECT_EQ(view.seat(seat), setup.seats[seat - 1]) << seat;
    director.openGame();
    // Taking the turn clears it, so the second call gives nullopt, while shownSeat() goes on
    // giving the seat.
    EXPECT_EQ(director.takeOpenedTurn(), std::optional<int>(2)) << "the seat after the last turn";
    EXPECT_EQ(director.takeOpenedTurn(), std::nullopt) << "told once";
    EXPECT_EQ(director.shownSeat(), 2);
}

// A seat's player is told once per turn, when the turn's cards first take clicks: not while
// the turn before still runs its steps, and not while a reshuffle has the cards away.
TEST(DirectorTurns, ThePlayerIsToldWhenTheTurnsCardsTakeClicks)
{
    GameSetup setup;
    setup.pairCount = 10;
    setup.seats = {Seat{QStringLiteral("Ann")}, Seat{QStringLiteral("Bob")}};
    // Needed for the tenth turn, where the cards are laid out before the steps end.
    setup.reshuffle = true;
    setup.seed = 5;
    BoardDirector director(setup, [](const QByteArray&) { return QString(); });
    director.reset();
    ASSERT_TRUE(director.dealFrom(testItems()));
    EXPECT_EQ(director.takeOpenedTurn(), std::nullopt) << "not during the deal";
    director.openGame();
    EXPECT_EQ(director.takeOpenedTurn(), std::optional<int>(1));

    // Ten missed turns: the turn passes at each; the tenth reshuffles first.
    for (int turn = 1; turn <= 10; ++turn) {
        SCOPED_TRACE(turn);
        // Picks two cards on the board that don't pair, so each of the ten turns is a miss. No
        // card leaves the board that way, and a card has one partner, so the search ends by the
        // third place.
        int first = 1;
        while (!director.isOnBoard(first))
            ++first;
        int second = first + 1;
        while (!director.isOnBoard(second) || director.deck().isPair(first, second))
            ++second;
        director.cardClicked(first);
        director.cardClicked(second);
        std::optional<int> told;
        int toldAtTick = 0, stopTick = 0, laidOutTick = 0;
        for (int tick = 1; tick <= 10 && stopTick == 0; ++tick) {
            for (const BoardEvent& event : director.gameTimerTick()) {
                if (std::holds_alternative<StepsStopped>(event))
                    stopTick = tick;
                if (std::holds_alternative<CardsLaidOut>(event))
                    laidOutTick = tick;
            }
            // Asked after each tick, so that the tick at which the seat was told can be compared
            // with the ticks of the events. A second answer within one turn is a failure.
            if (const std::optional<int> seat = director.takeOpenedTurn()) {
                EXPECT_FALSE(told) << "told twice";
                told = seat;
                toldAtTick = tick;
            }
        }
        // Seat 1 plays the odd turns and misses, so seat 2 is told after turn 1, seat 1 after turn
        // 2, and so on.
        EXPECT_EQ(told, std::optional<int>(turn % 2 == 0 ? 1 : 2));
        // The next turn's step opens the cards; after a reshuffle, laying them out does.
        EXPECT_EQ(toldAtTick, turn == 10 ? laidOutTick : stopTick);
        EXPECT_EQ(laidOutTick > 0, turn == 10);
    }
}
