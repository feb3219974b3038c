#include "game/appscreens.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "platform/atomicfile.h"
#include "platform/qtservices.h"
#include "sound/soundsystem.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    platform::QtServices services(game::texts::ProgramTitle);
    platform::prepareProgramFolder(services.services().programFolder);
    const auto sound =
        sound::createSoundService(services.services().clock, services.services().files);
    GameState state;
    AppScreens screens(services.services(), *sound, state);
    screens.showIntroForm();
    return application.exec();
}
