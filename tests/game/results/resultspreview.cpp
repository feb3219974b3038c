// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one results screen, or the about screen, over a game filled in by hand, on the real
// services and the staged program folder: for looking at the screens without playing a game.
//   [LANGUAGE=de] results_preview stats|onestat|timed|timed-out|about
#include "game/appscreens.h"
#include "game/gamestate.h"
#include "game/session/matchrecord.h"
#include "game/gametexts.h"
#include "platform/language.h"
#include "platform/qtservices.h"
#include "sound/silentsoundservice.h"

#include <QApplication>
#include <cstdio>

namespace
{

MatchRecord players(int count)
{
    const QStringList names{QStringLiteral("Margarethe"), QStringLiteral("Bob"),
                            QStringLiteral("Christopher Montgomery Jr."), QStringLiteral("Dee")};
    const std::array<int, 4> matches{4, 7, 4, 6};
    MatchRecord game;
    for (int i = 0; i < count; ++i) {
        game.setup.seats.append(Seat{names[i]});
        game.matches.append(matches[i]);
    }
    return game;
}

// One player who found `found` of `pairs` pairs, the cards' miss counters adding up to
// `missTotal`, in a game of 1:30.
MatchRecord onePlayer(int pairs, int found, int missTotal)
{
    MatchRecord game;
    game.setup.seats = {Seat{QStringLiteral("Margarethe")}};
    game.matches = {found};
    game.setup.pairCount = pairs;
    game.setup.timeLimitSeconds = 90;
    for (int item = 1; item <= 2 * pairs; ++item)
        game.cards.append({item, 0, true});
    game.cards[0].misses = 1 + missTotal - 2 * pairs;
    return game;
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // In the desktop's language, as LANGUAGE=fr sets it.
    platform::installTranslations(application, platform::spokenLocale(QString()));
    const QString which = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("stats");
    platform::QtServices services(game::texts::ProgramTitle);
    services.services().programFolder = qEnvironmentVariable("TWZ_GAME_DIR", TWZ_GAME_DIR);
    sound::SilentSoundService sound(services.services().clock, services.services().files);
    GameState state;
    AppScreens screens(services.services(), sound, state);

    if (which == QLatin1String("stats")) {
        screens.showStatsForm(players(4));
    } else if (which == QLatin1String("onestat")) {
        screens.showOneStatForm(onePlayer(15, 15, 44));
    } else if (which == QLatin1String("timed")) {
        screens.showTimedGameForm(onePlayer(10, 10, 20));
    } else if (which == QLatin1String("timed-out")) {
        screens.showTimedGameForm(onePlayer(21, 7, 30));
    } else if (which == QLatin1String("about")) {
        screens.showHelpAbout();
    } else {
        std::fprintf(stderr, "usage: results_preview stats|onestat|timed|timed-out|about\n");
        return 2;
    }
    return application.exec();
}
