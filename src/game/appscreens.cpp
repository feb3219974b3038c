#include "game/appscreens.h"

#include "game/launcher/introform.h"

AppScreens::AppScreens(platform::Services& services, sound::SoundService& sound, GameState& state)
    : m_context{services, sound, state, *this}
{
}

namespace
{

// Loads a new screen and shows it; a screen whose load ended the program is never shown.
template <typename Form> void showLoaded(GameContext& context)
{
    auto* form = new Form(context);
    if (!form->load()) {
        delete form;
        return;
    }
    form->show();
}

} // namespace

void AppScreens::showIntroForm()
{
    showLoaded<IntroForm>(m_context);
}

void AppScreens::showGameForm()
{
    // The game board is added here by its library.
}

void AppScreens::showStatsForm()
{
    // The results screens are added here by their library.
}

void AppScreens::showOneStatForm()
{
    // The results screens are added here by their library.
}

void AppScreens::showTimedGameForm()
{
    // The results screens are added here by their library.
}

void AppScreens::showHelpAbout()
{
    // The about screen is added here by its library.
}

void AppScreens::showEditForm()
{
    // The gameset editor is not part of this version; the launcher tells the user so.
}
