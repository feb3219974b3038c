// SPDX-License-Identifier: GPL-3.0-or-later
// The facts of a game without a window: whole games as inputs and the facts they yield.
#include "game/session/match.h"

#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>

namespace
{

using namespace matchevent;

// Seven pairs of text items "a1"/"a2" to "g1"/"g2", a text paired with a sound, two sounds that
// pair, and a text paired with a picture.
QList<records::Item> testItems()
{
    // Fourteen letter items and six mixed ones make 20, just the ten pairs that SetUp asks for, so
    // each of them is dealt. No two contents are alike, which lets the steps name a card by its
    // content.
    QList<records::Item> items;
    for (char pair = 'a'; pair <= 'g'; ++pair) {
        items.append({"T", QByteArray(1, pair) + '1'});
        items.append({"T", QByteArray(1, pair) + '2'});
    }
    // Neighbours pair up: dog with bark.wav, meow.wav with purr.wav, ghost with ghost.jpg.
    const char* mixed[][2] = {{"T", "dog"},      {"S", "bark.wav"}, {"S", "meow.wav"},
                              {"S", "purr.wav"}, {"T", "ghost"},    {"P", "ghost.jpg"}};
    for (const auto& [type, content] : mixed)
        items.append({QByteArray(type), QByteArray(content)});
    return items;
}

QList<Seat> seats(const QStringList& names)
{
    QList<Seat> list;
    for (const QString& name : names)
        list.append(Seat{name});
    return list;
}

// One input and the facts it must yield, one a line. "turn a1 b1" plays a whole turn on these
// two cards (reveal, reveal, resolve, end, next) without comparing what it yields.
struct Step {
    QString input;
    // Empty when the input must yield nothing, as for a move that is refused.
    QStringList facts;
};

// The games below fill these fields by position, so a new field in the middle shifts the values of
// the whole table.
struct Game {
    const char* name;
    QStringList seats;
    // The seat that had the last turn of the game before, 0 for none. The turn goes to the seat
    // after it and wraps round: after seat 3 of three comes seat 1, and a 2 with one seat also
    // gives 1.
    int lastSeat = 0;
    // In seconds; the untimed games leave it at 0.
    int timeLimit = 0;
    bool reshuffle = false;
    std::vector<Step> steps;
    std::vector<int> matches; // of each seat at the end
};

// GoogleTest finds this function by the type of its argument and prints the name of the game in
// place of the raw bytes of the struct.
void PrintTo(const Game& game, std::ostream* out)
{
    *out << game.name;
}

class MatchGames : public ::testing::TestWithParam<Game>
{
protected:
    void SetUp() override
    {
        const Game& game = GetParam();
        // The match is built here and not in a constructor list because its setup comes from the
        // test's parameter. The setup is filled by position: pairs, seats, last seat, time limit,
        // reshuffle.
        m_match.emplace(Match::Setup{10, seats(game.seats), game.lastSeat, game.timeLimit,
                                     game.reshuffle},
                        5);
        ASSERT_TRUE(m_match->deal(testItems()));
        // The first step may already name a card, so the places have to be known before it runs.
        notePlaces();
    }

    // Answers from the last notePlaces, with "?" for a place that had no card on the table then.
    QString name(int place) const { return m_names.value(place, QStringLiteral("?")); }

    // There is one overload of text for each kind of event, and texts picks among them through
    // std::visit. A new kind of event needs its own overload here before the test compiles.
    QString text(const TurnStarted& e) const { return QStringLiteral("turn %1").arg(e.seat); }
    // The first name comes from the noted places and the type and content from the event, so
    // "revealed 1 bark.wav S bark.wav" also shows that the event carries the face of the card at
    // that place.
    QString text(const CardRevealed& e) const
    {
        return QStringLiteral("revealed %1 %2 %3 %4")
            .arg(e.turnCard)
            .arg(name(e.place), QString::fromLatin1(e.face.type),
                 QString::fromLatin1(e.face.content));
    }
    QString text(const PairMatched& e) const
    {
        return QStringLiteral("matched %1 %2 %3 streak %4")
            .arg(e.seat)
            .arg(name(e.first), name(e.second))
            .arg(e.streak);
    }
    QString text(const PairMissed& e) const
    {
        return QStringLiteral("missed %1 %2 %3").arg(e.seat).arg(name(e.first), name(e.second));
    }
    QString text(const Reshuffled& e) const
    {
        // The cards keep what they are: each lies at its new place now.
        for (int i = 0; i < e.from.size(); ++i) {
            // The deck has already moved the cards while the noted names are still the old ones.
            // The name at the old place is what the card was, and the content at the new place is
            // what it is now.
            if (m_match->deck().card(e.to.at(i)).content.toStdString() !=
                name(e.from.at(i)).toStdString())
                return QStringLiteral("reshuffled, a card changed on the way");
        }
        // The number is that of the cards moved: 18 once one pair of the 20 cards is gone.
        return QStringLiteral("reshuffled %1").arg(e.from.size());
    }
    QString text(const SecondsLeft& e) const
    {
        // The suffix appears on the tick that warns, as in "seconds 10 warning"; the ticks before
        // and after it give the bare number.
        return QStringLiteral("seconds %1%2").arg(e.seconds).arg(e.warning ? " warning" : "");
    }
    QString text(const MatchOver& e) const
    {
        return e.reason == MatchOver::Reason::TimeUp ? QStringLiteral("over, time up")
                                                     : QStringLiteral("over, all pairs found");
    }

    QStringList texts(const MatchEvents& events) const
    {
        QStringList lines;
        // The order of the events is kept, so a step also checks that the last match is told
        // before the end of the game.
        for (const MatchEvent& event : events)
            lines.append(std::visit([this](const auto& e) { return text(e); }, event));
        return lines;
    }

    // An unknown content gives 0, which is no place. A card that was removed gives the place it
    // last had, which is how the steps try to turn it again; after a reshuffle another card may
    // lie there.
    int place(const QString& content) const { return m_places.value(content); }

    // Runs one input (or a question about the game); returns what it yields as text.
    QStringList run(const QString& input)
    {
        const QStringList words = input.split(u' ');
        const QString& verb = words.first();
        QStringList lines;
        // "end" yields no text, so its effect is seen through a later "table?" or "next".
        // "misses?" counts turns that matched as well: in the first game a1 is turned in one turn,
        // which matches, and the answer is 1.
        if (verb == u"begin")
            lines = texts(m_match->begin());
        else if (verb == u"reveal")
            lines = texts(m_match->reveal(words.size() > 1 ? place(words.at(1)) : 0));
        else if (verb == u"resolve")
            lines = texts(m_match->resolveTurn());
        else if (verb == u"end")
            m_match->endTurn();
        else if (verb == u"next")
            lines = texts(m_match->nextTurn());
        else if (verb == u"second")
            lines = texts(m_match->tickSecond());
        else if (verb == u"misses?")
            lines.append(QString::number(m_match->missCount(place(words.at(1)))));
        else if (verb == u"seat?")
            lines.append(QString::number(m_match->currentSeat()));
        else if (verb == u"table?")
            lines.append(QString::number(onTable()));
        else if (verb == u"turns?")
            lines.append(QString::number(m_match->turnsSinceReshuffle()));
        else
            ADD_FAILURE() << "unknown input " << input.toStdString();
        // This has to follow the texts above. Refreshed earlier, the names would already be those
        // of the new places, and a reshuffle could no longer be compared with what lay there
        // before.
        notePlaces();
        return lines;
    }

    // The next turn must start for this to pass, so it cannot play the turn that ends a game;
    // those turns are written out step by step. A failed ASSERT leaves this method, and the test
    // goes on with the next step.
    void playTurn(const QString& first, const QString& second)
    {
        ASSERT_EQ(m_match->reveal(place(first)).size(), 1u) << first.toStdString();
        ASSERT_EQ(m_match->reveal(place(second)).size(), 1u) << second.toStdString();
        ASSERT_FALSE(m_match->resolveTurn().empty());
        m_match->endTurn();
        ASSERT_FALSE(m_match->nextTurn().empty());
        // The tenth turn may have reshuffled, and the next step looks its cards up by their new
        // places.
        notePlaces();
    }

    // Matched cards still count until endTurn: in the first game the answer is 20 after the match
    // is resolved and 18 after "end".
    int onTable() const
    {
        int count = 0;
        for (int place = 1; place <= m_match->cardCount(); ++place)
            count += m_match->isOnTable(place) ? 1 : 0;
        return count;
    }

    void notePlaces()
    {
        // m_places is left alone on purpose here: just the way from place to name has to forget
        // cards that are gone.
        m_names.clear();
        for (int place = 1; place <= m_match->cardCount(); ++place) {
            if (!m_match->isOnTable(place))
                continue;
            const QString content = QString::fromLatin1(m_match->deck().card(place).content);
            m_names[place] = content;
            m_places[content] = place; // a card that left the table keeps its last place
        }
    }

    // Empty until SetUp, which runs before the body of the test.
    std::optional<Match> m_match;
    // From place to content, for the cards on the table at the last notePlaces.
    QMap<int, QString> m_names;
    // From content to place, the other way round, and including cards already removed.
    QMap<QString, int> m_places;
};

TEST_P(MatchGames, WholeGameYieldsTheseFacts)
{
    const Game& game = GetParam();
    for (const Step& step : game.steps) {
        // The space matters: without it the question "turns?" would be taken for a whole turn.
        if (step.input.startsWith(u"turn ")) {
            const QStringList cards = step.input.split(u' ');
            playTurn(cards.at(1), cards.at(2));
            continue;
        }
        // Joined into one string, an empty list equals an empty result, and a mismatch prints the
        // facts in readable form.
        EXPECT_EQ(run(step.input).join(u'\n').toStdString(), step.facts.join(u'\n').toStdString())
            << step.input.toStdString();
    }
    // Seats count from 1 and the vector from 0.
    for (int seat = 1; seat <= int(game.matches.size()); ++seat)
        EXPECT_EQ(m_match->seat(seat).matches, game.matches[seat - 1]) << seat;
}

// The facts stay empty because the test does not compare them for a whole turn.
Step turn(const char* cards)
{
    return {QStringLiteral("turn ") + QLatin1String(cards), {}};
}

// Where the tenth turn is the point, nine turns come first and the tenth is spelled out. In the
// first of those games three misses pass the turn from Ann to Bob, back to Ann and to Bob again,
// so the pair a1 a2 is Bob's and the matches end at 0 and 1. After the ninth turn "turns?" gives
// 9, and the reshuffle sets it back to 0. In the timed game the first tick comes before "begin"
// and still counts, taking 12 to 11.
INSTANTIATE_TEST_SUITE_P(
    Games, MatchGames,
    ::testing::Values(
        Game{"AMatchKeepsTheTurnAndClimbsTheStreak",
             {"Ann"},
             0,
             0,
             false,
             {{"reveal a1", {}},
              {"begin", {"turn 1"}},
              {"begin", {}},
              {"resolve", {}},
              {"reveal a1", {"revealed 1 a1 T a1"}},
              {"reveal a1", {}},
              {"next", {}},
              {"reveal a2", {"revealed 2 a2 T a2"}},
              {"reveal b1", {}},
              {"resolve", {"matched 1 a1 a2 streak 1"}},
              {"resolve", {}},
              {"next", {}},
              {"table?", {"20"}},
              {"end", {}},
              {"table?", {"18"}},
              {"next", {"turn 1"}},
              {"reveal a1", {}},
              {"reveal b1", {"revealed 1 b1 T b1"}},
              {"reveal b2", {"revealed 2 b2 T b2"}},
              {"resolve", {"matched 1 b1 b2 streak 2"}},
              {"end", {}},
              {"next", {"turn 1"}},
              turn("c1 c2"),
              turn("d1 d2"),
              turn("e1 e2"),
              {"reveal f1", {"revealed 1 f1 T f1"}},
              {"reveal f2", {"revealed 2 f2 T f2"}},
              {"resolve", {"matched 1 f1 f2 streak 6"}},
              {"misses? a1", {"1"}}},
             {6}},
        Game{"AMissPassesTheTurnAndRestartsTheStreak",
             {"Ann", "Bob"},
             0,
             0,
             false,
             {{"begin", {"turn 1"}},
              turn("a1 a2"),
              {"reveal c1", {"revealed 1 c1 T c1"}},
              {"reveal d1", {"revealed 2 d1 T d1"}},
              {"resolve", {"missed 1 c1 d1"}},
              {"end", {}},
              {"table?", {"18"}},
              {"seat?", {"1"}},
              {"next", {"turn 2"}},
              turn("b1 c1"),
              {"seat?", {"1"}},
              {"reveal bark.wav", {"revealed 1 bark.wav S bark.wav"}},
              {"reveal dog", {"revealed 2 dog T dog"}},
              {"resolve", {"matched 1 bark.wav dog streak 1"}},
              {"misses? c1", {"2"}},
              {"misses? d1", {"1"}},
              {"misses? bark.wav", {"1"}},
              {"misses? e1", {"0"}}},
             {2, 0}},
        Game{"TheFirstTurnGoesToTheSeatAfterTheLastGamesLastTurn",
             {"Ann", "Bob", "Cy"},
             3,
             0,
             false,
             {{"begin", {"turn 1"}}, turn("a1 b1"), {"seat?", {"2"}}, turn("a1 b1"),
              {"seat?", {"3"}}, turn("a1 b1"), {"seat?", {"1"}}},
             {0, 0, 0}},
        Game{"ASecondGameOfOneSeatAfterAGameOfTwo",
             {"Ann"},
             2,
             0,
             false,
             {{"begin", {"turn 1"}}, turn("a1 b1"), {"seat?", {"1"}}},
             {0}},
        Game{"TheTenthTurnReshufflesThenPassesTheTurn",
             {"Ann", "Bob"},
             0,
             0,
             true,
             {{"begin", {"turn 1"}},
              turn("a1 b1"),
              turn("b1 c1"),
              turn("c1 d1"),
              turn("a1 a2"),
              turn("b1 c1"),
              turn("c1 d1"),
              turn("d1 e1"),
              turn("b1 d1"),
              turn("c1 e1"),
              {"turns?", {"9"}},
              {"reveal e1", {"revealed 1 e1 T e1"}},
              {"reveal f1", {"revealed 2 f1 T f1"}},
              {"resolve", {"missed 1 e1 f1"}},
              {"misses? e1", {"3"}},
              {"end", {}},
              {"next", {"reshuffled 18", "turn 2"}},
              {"turns?", {"0"}},
              {"table?", {"18"}}},
             {0, 1}},
        Game{"AMatchOnTheTenthTurnReshufflesAndKeepsTheTurn",
             {"Ann"},
             0,
             0,
             true,
             {{"begin", {"turn 1"}},
              turn("a1 b1"),
              turn("b1 c1"),
              turn("c1 d1"),
              turn("d1 e1"),
              turn("e1 f1"),
              turn("f1 a1"),
              turn("a1 c1"),
              turn("b1 d1"),
              turn("c1 e1"),
              {"reveal g1", {"revealed 1 g1 T g1"}},
              {"reveal g2", {"revealed 2 g2 T g2"}},
              {"resolve", {"matched 1 g1 g2 streak 1"}},
              {"end", {}},
              {"next", {"reshuffled 18", "turn 1"}},
              {"table?", {"18"}}},
             {1}},
        Game{"WithoutTheOptionTheTurnsCountButNothingReshuffles",
             {"Ann"},
             0,
             0,
             false,
             {{"begin", {"turn 1"}},
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              turn("a1 b1"),
              {"reveal a1", {"revealed 1 a1 T a1"}},
              {"reveal b1", {"revealed 2 b1 T b1"}},
              {"resolve", {"missed 1 a1 b1"}},
              {"end", {}},
              {"next", {"turn 1"}},
              {"turns?", {"10"}},
              turn("a1 b1"),
              {"turns?", {"11"}},
              {"misses? a1", {"11"}}},
             {0}},
        Game{"ATimedGameWarnsAtTenSecondsAndEndsAtNought",
             {"Ann"},
             0,
             12,
             false,
             {{"second", {"seconds 11"}},
              {"begin", {"turn 1"}},
              {"second", {"seconds 10 warning"}},
              {"reveal a1", {"revealed 1 a1 T a1"}},
              {"second", {"seconds 9"}},
              {"second", {"seconds 8"}},
              {"second", {"seconds 7"}},
              {"second", {"seconds 6"}},
              {"second", {"seconds 5"}},
              {"second", {"seconds 4"}},
              {"second", {"seconds 3"}},
              {"second", {"seconds 2"}},
              {"second", {"seconds 1"}},
              {"second", {"seconds 0", "over, time up"}},
              {"second", {}},
              {"reveal a2", {}},
              {"resolve", {}}},
             {0}},
        Game{"TheLastPairIsReshuffledLikeAnyOtherAndEndsTheGame",
             {"Ann", "Bob"},
             0,
             0,
             true,
             {{"begin", {"turn 1"}},
              turn("a1 a2"),
              turn("b1 b2"),
              turn("c1 c2"),
              turn("d1 d2"),
              turn("e1 e2"),
              turn("f1 f2"),
              turn("g1 g2"),
              turn("dog bark.wav"),
              turn("meow.wav ghost"),
              {"seat?", {"2"}},
              {"reveal ghost", {"revealed 1 ghost T ghost"}},
              {"reveal ghost.jpg", {"revealed 2 ghost.jpg P ghost.jpg"}},
              {"resolve", {"matched 2 ghost ghost.jpg streak 1"}},
              {"reveal meow.wav", {}},
              {"end", {}},
              {"table?", {"2"}},
              {"next", {"reshuffled 2", "turn 2"}},
              {"reveal meow.wav", {"revealed 1 meow.wav S meow.wav"}},
              {"reveal purr.wav", {"revealed 2 purr.wav S purr.wav"}},
              {"resolve", {"matched 2 meow.wav purr.wav streak 2", "over, all pairs found"}},
              {"end", {}},
              {"next", {}},
              {"reveal ghost", {}}},
             {8, 2}},
        Game{"TheLastPairOfTenthTurnEndsTheGameWithoutAReshuffle",
             {"Ann"},
             0,
             0,
             true,
             {{"begin", {"turn 1"}},
              turn("a1 a2"),
              turn("b1 b2"),
              turn("c1 c2"),
              turn("d1 d2"),
              turn("e1 e2"),
              turn("f1 f2"),
              turn("g1 g2"),
              turn("dog bark.wav"),
              turn("meow.wav purr.wav"),
              {"reveal ghost", {"revealed 1 ghost T ghost"}},
              {"reveal ghost.jpg", {"revealed 2 ghost.jpg P ghost.jpg"}},
              {"resolve", {"matched 1 ghost ghost.jpg streak 10", "over, all pairs found"}},
              {"end", {}},
              {"next", {}},
              {"table?", {"0"}}},
             {10}}),
    [](const ::testing::TestParamInfo<Game>& info) { return std::string(info.param.name); });

TEST(Match, TooFewPairsAreNotDealtAndTheGameDoesNotBegin)
{
    Match match(Match::Setup{10, seats({"Ann"})}, 1);
    // Cutting the list to 19 items drops ghost.jpg and leaves nine whole pairs for the ten asked
    // for.
    EXPECT_FALSE(match.deal(testItems().mid(0, 19)));
    // After a refused deal, begin and reveal yield no events instead of running on a board without
    // cards.
    EXPECT_TRUE(match.begin().empty());
    EXPECT_TRUE(match.reveal(1).empty());
}

} // namespace
