// SPDX-License-Identifier: GPL-3.0-or-later
// Shows one results screen, or the about screen, over a game filled in by hand, on the real
// services and the staged program folder: for looking at the screens without playing a game.
//   [LANGUAGE=de] results_preview stats|onestat|timed|timed-out|about
#include "game/appscreens.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "platform/language.h"
#include "platform/qtservices.h"
#include "sound/silentsoundservice.h"

#include <QApplication>
#include <cstdio>

namespace
{

void fillPlayers(GameState& state, int count)
{
    const QStringList names{QStringLiteral("Margarethe"), QStringLiteral("Bob"),
                            QStringLiteral("Christopher Montgomery Jr."), QStringLiteral("Dee")};
    const std::array<std::int16_t, 4> matches{4, 7, 4, 6};
    state.PlayerCount = std::int16_t(count);
    for (int i = 1; i <= count; ++i) {
        state.Seats[i].name = names[i - 1];
        state.Seats[i].matches = matches[i - 1];
    }
}

void fillOnePlayer(GameState& state, int pairs, int found, int missTotal)
{
    state.PlayerCount = 1;
    state.Seats[1].name = QStringLiteral("Margarethe");
    state.Seats[1].matches = std::int16_t(found);
    state.PairCount = std::int16_t(pairs);
    for (int card = 1; card <= 2 * pairs; ++card)
        state.CardMissCounts[card] = 1;
    state.CardMissCounts[1] = std::int16_t(1 + missTotal - 2 * pairs);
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

    state.TimeLimitText = QStringLiteral("1:30");
    if (which == QLatin1String("stats")) {
        fillPlayers(state, 4);
        screens.showStatsForm();
    } else if (which == QLatin1String("onestat")) {
        fillOnePlayer(state, 15, 15, 44);
        screens.showOneStatForm();
    } else if (which == QLatin1String("timed")) {
        fillOnePlayer(state, 10, 10, 20);
        screens.showTimedGameForm();
    } else if (which == QLatin1String("timed-out")) {
        fillOnePlayer(state, 21, 7, 30);
        screens.showTimedGameForm();
    } else if (which == QLatin1String("about")) {
        screens.showHelpAbout();
    } else {
        std::fprintf(stderr, "usage: results_preview stats|onestat|timed|timed-out|about\n");
        return 2;
    }
    return application.exec();
}
