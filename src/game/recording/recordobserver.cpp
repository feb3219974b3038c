// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/recording/recordobserver.h"

#include "game/gamestate.h"
#include "game/gametexts.h"
#include "game/session/match.h"
#include "learning/pairtest.h"
#include "platform/language.h"

#include <QHash>
#include <QTranslator>

namespace
{

// The test of a pair finds a game's reshuffles from its turns.
static_assert(Match::ReshuffleTurns == learning::TurnsBetweenReshuffles);

using learning::RecordedSeat;

// Turns the record of an ended match into the rows that the learning record keeps. The observer
// picks the end of a game out of the session's events, converts the match and hands the result to
// its callback. The conversion numbers the dealt pairs first, because the list of pairs and the
// cards of each turn must use the same numbers. The default player names decide which people count
// as guests.
RecordedSeat::Level levelOf(Seat::Level level)
{
    switch (level) {
    case Seat::Level::Easy:
        return RecordedSeat::Level::Easy;
    case Seat::Level::Medium:
        return RecordedSeat::Level::Medium;
    case Seat::Level::Hard:
        return RecordedSeat::Level::Hard;
    }
    return RecordedSeat::Level::None;
}

// A person with an empty or default name is a guest. Spaces and case are ignored in that test, so
// " player 1 " is a guest, but the name is stored as it was typed.
RecordedSeat seatOf(const Seat& seat, int matches, const QStringList& defaultNames)
{
    if (seat.kind == Seat::Kind::Computer)
        return {RecordedSeat::Kind::Computer, seat.name, levelOf(seat.level), matches};
    const QString name = seat.name.trimmed();
    const bool guest = name.isEmpty() || defaultNames.contains(name, Qt::CaseInsensitive);
    return {guest ? RecordedSeat::Kind::Guest : RecordedSeat::Kind::Profile, seat.name,
            RecordedSeat::Level::None, matches};
}

learning::CardSide sideOf(const GameSetup::Gameset& gameset, int item)
{
    // Items count from 1 and the list from 0, so item 1 is at index 0.
    const records::Item& record = gameset.records.value(item - 1);
    return {QString::fromLatin1(record.type), record.text()};
}

// The game's own pair numbers (from 1, in the order the deal met them) of the gameset's pairs.
struct DealtPairs {
    QHash<int, int> numberOf; // gameset pair -> game pair
    std::vector<learning::PairSides> sides;

    // The first card met of a pair gives the pair its number. Items 7, 2, 8, 1 are of gameset
    // pairs 4, 1, 4, 1, so pair 4 becomes 1 and pair 1 becomes 2.
    DealtPairs(const MatchRecord& match)
    {
        const GameSetup::Gameset& gameset = match.setup.gameset;
        for (const MatchRecord::Card& card : match.cards) {
            const int pair = GameSetup::Gameset::pairOf(card.item);
            if (numberOf.contains(pair))
                continue;
            // The number is taken before the sides are added, so game pair n is always at sides[n
            // - 1].
            numberOf.insert(pair, int(sides.size()) + 1);
            sides.push_back({sideOf(gameset, 2 * pair - 1), sideOf(gameset, 2 * pair)});
        }
    }

    learning::RecordedCard card(int item, int place, bool seenBefore) const
    {
        // An odd item is side 1 of its pair and an even one side 2. A pair that was not dealt
        // would get number 0, which no dealt pair has.
        return {numberOf.value(GameSetup::Gameset::pairOf(item)), item % 2 == 1 ? 1 : 2, place,
                seenBefore};
    }
};

// The same game gives the same id, so that a game handed over twice is kept once.
std::int64_t idOf(const MatchRecord& match)
{
    // Both values come from the match itself and not from the moment of the call, which keeps the
    // id the same.
    return learning::gameId(match.startedAt.toMSecsSinceEpoch(), match.id.data1);
}

// The places of each turn's two cards, from the cards turned face up in order.
std::vector<learning::RecordedTurn> turnsOf(const MatchRecord& match, const DealtPairs& pairs)
{
    std::vector<learning::RecordedTurn> turns;
    qsizetype next = 0;
    for (const MatchRecord::Turn& turn : match.turns) {
        // Each turn uses two reveals, so the third turn reads indexes 4 and 5. A card turned up at
        // the end without a completed turn is left out, and value() gives a default Reveal where
        // one is missing.
        const MatchRecord::Reveal first = match.reveals.value(next);
        const MatchRecord::Reveal second = match.reveals.value(next + 1);
        next += 2;
        turns.push_back({turn.seat, pairs.card(turn.firstItem, first.place, turn.firstSeenBefore),
                         pairs.card(turn.secondItem, second.place, turn.secondSeenBefore),
                         turn.matched, static_cast<int>(turn.msToSecondCard)});
    }
    return turns;
}

} // namespace

RecordObserver::RecordObserver(Keep keep, Names defaultNames)
    : m_keep(std::move(keep)), m_names(std::move(defaultNames))
{
}

void RecordObserver::observe(const SessionEvent& event)
{
    // get_if gives null for the other kinds of event, which are ignored.
    const auto* ended = std::get_if<sessionevent::GameEnded>(&event);
    if (!ended)
        return;
    // Kept after the first call, because the default source loads a translation file for each
    // language.
    if (!m_defaultNames)
        m_defaultNames = m_names();
    // The converted game is a temporary: the callback must copy what it needs after it returns.
    m_keep(recordedGame(ended->record, *m_defaultNames));
}

learning::RecordedGame recordedGame(const MatchRecord& match, const QStringList& defaultNames)
{
    const GameSetup& setup = match.setup;
    const DealtPairs pairs(match);
    learning::RecordedGame game;
    game.id = idOf(match);
    game.startedMs = match.startedAt.toMSecsSinceEpoch();
    game.endedMs = match.endedAt.toMSecsSinceEpoch();
    game.finished = match.isFinished();
    game.gamesetTitle = setup.gameset.title;
    game.gamesetDir = setup.gameset.directory;
    game.gamesetHash = QString::fromLatin1(setup.gameset.itemsHash);
    game.pairCount = setup.pairCount;
    game.timed = setup.isTimed();
    game.timeLimitSeconds = setup.timeLimitSeconds;
    game.reshuffle = setup.reshuffle;
    game.speech = setup.speech.on;
    // The match numbers seats from 1 and the list from 0; the rows keep the order of the seats.
    for (int seat = 1; seat <= setup.seats.size(); ++seat)
        game.seats.push_back(seatOf(setup.seats.at(seat - 1), match.matchesOf(seat), defaultNames));
    // Turns name their pairs by number, so this list must stay in the order of DealtPairs.
    game.pairs = pairs.sides;
    game.turns = turnsOf(match, pairs);
    return game;
}

QStringList defaultPlayerNames()
{
    QStringList names;
    const auto addAll = [&names](const QString& pattern) {
        for (int player = 1; player <= GameState::MaxPlayers; ++player)
            names.append(pattern.arg(player));
    };
    // The source text is the English pattern and needs no translation file.
    addAll(QString::fromLatin1(game::texts::DefaultPlayerName.source));
    for (const platform::Language& language : platform::Languages) {
        // A translator that is loaded but not installed gives its texts without changing the
        // language of the running program.
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/i18n/twindle_%1.qm").arg(QLatin1String(language.code))))
            continue;
        const QString pattern =
            translator.translate(platform::TextContext, game::texts::DefaultPlayerName.source);
        // A missing translation comes back empty, and without %1 there is no place for the
        // player's number, so such a pattern adds no names.
        if (pattern.contains(QLatin1String("%1")))
            addAll(pattern);
    }
    // Languages that share a pattern would otherwise list the same names twice.
    names.removeDuplicates();
    return names;
}
