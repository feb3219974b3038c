#include "game/appscreens.h"
#include "game/gamestate.h"
#include "platform/qtservices.h"
#include "sound/silentsoundservice.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::QtServices services;
    sound::SilentSoundService sound(services.services().clock);
    GameState state;
    AppScreens screens(services.services(), sound, state);
    screens.showIntroForm();
    return application.exec();
}
