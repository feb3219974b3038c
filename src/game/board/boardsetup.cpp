// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/board/boardsetup.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/session/deck.h"
#include "records/preferences.h"

#include <algorithm>

namespace
{

// On a fault the player has been told and sent on before this returns nullopt, so the caller has
// only to stop.
std::optional<DeckSource> readSource(GameContext& context, int pairCount)
{
    const GameState& state = context.state;
    platform::Services& services = context.services;
    const DeckSource source =
        readDeckSource(services.files.pathIn(services.programFolder, state.GameFile), pairCount);
    switch (source.status) {
    // An invalid item ends the program after two messages, while the other two faults bring the
    // launcher back.
    case DeckSource::Status::InvalidItem:
        services.messages.error(QString(game::texts::InvalidItem)
                                    .arg(state.GameFile, QString::number(source.invalidItem)),
                                game::texts::ErrorTitle);
        services.messages.error(game::texts::CannotProceed, game::texts::ErrorTitle);
        services.programEnd.endNow();
        return std::nullopt;
    case DeckSource::Status::Unreadable:
        services.messages.error(QString(game::texts::GameUnreadable).arg(state.GameFile),
                                game::texts::ErrorTitle);
        context.screens.showIntroForm();
        return std::nullopt;
    case DeckSource::Status::TooFewPairs:
        services.messages.error(QString(game::texts::TooFewPairs).arg(state.GameFile),
                                game::texts::ErrorTitle);
        context.screens.showIntroForm();
        return std::nullopt;
    case DeckSource::Status::Ok:
        break;
    }
    return source;
}

} // namespace

std::optional<GameSetup> readBoardSetup(GameContext& context, int pairCount, std::uint32_t seed)
{
    const std::optional<DeckSource> source = readSource(context, pairCount);
    // No message here: readSource() has shown it.
    if (!source)
        return std::nullopt;
    const GameState& state = context.state;
    GameSetup setup;
    // The resolver turns each media name into a path through gamesetMediaPath(), so the plain-name
    // rule holds for decoding as well as for the board's own lookups.
    setup.gameset =
        decodeGameset(state.CategoryName, state.GameDir, source->items,
                      [&context](const QString& file) { return gamesetMediaPath(context, file); });
    // Set after decodeGameset(), whose result replaces the whole gameset and would overwrite
    // languages stored earlier.
    setup.gameset.languages = source->languages;
    setup.pairCount = pairCount;
    // A count of 0 gives one seat, and one above MaxPlayers is cut to it, which keeps the loop
    // within the seats the state holds.
    const int players = std::clamp<int>(state.PlayerCount, 1, GameState::MaxPlayers);
    // The state counts seats from 1 and slot 0 is skipped, so Seats[1] becomes the first entry of
    // the list.
    for (int player = 1; player <= players; ++player)
        setup.seats.append(state.Seats[player]);
    // GameForm::keepScores() writes CurrentPlayer back, so a following game learns here which seat
    // was shown last.
    setup.lastSeat = state.CurrentPlayer;
    // An untimed game leaves the limit at its default, and the text is not parsed.
    if (state.TimedGame)
        setup.timeLimitSeconds = records::timeLimitSeconds(state.TimeDisplayText);
    setup.reshuffle = state.IntermittentShuffle;
    setup.speech = {state.ReadTextAloud, state.Voice};
    setup.seed = seed;
    return setup;
}

QString gamesetMediaPath(const GameContext& context, const QString& file)
{
    const platform::Services& services = context.services;
    // The folder is the gameset's own, below the program folder. A refused name gives the same
    // empty string as a file that is not there.
    const QString folder = services.files.pathIn(services.programFolder, context.state.GameDir);
    // A media name that is not one plain file name is never followed.
    return records::isPlainFileName(file) ? services.files.resolvedIn(folder, file) : QString();
}
