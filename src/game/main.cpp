#include "game/appscreens.h"
#include "game/gamestate.h"
#include "platform/atomicfile.h"
#include "platform/qtclock.h"
#include "platform/qtservices.h"
#include "sound/soundsystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // The audio device opens while the window system starts and the launcher loads.
    platform::QtClock soundClock;
    const auto sound = sound::createSoundService(soundClock);
    QApplication application(argc, argv);
    platform::QtServices services;
    platform::prepareProgramFolder(services.services().programFolder);
    GameState state;
    AppScreens screens(services.services(), *sound, state);
    screens.showIntroForm();
    return application.exec();
}
