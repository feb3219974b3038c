#include "game/appscreens.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "platform/atomicfile.h"
#include "platform/programstyle.h"
#include "platform/qtclock.h"
#include "platform/qtfilesystem.h"
#include "platform/qtservices.h"
#include "platform/twips.h"
#include "sound/soundsystem.h"

#include <QApplication>
#include <QTimer>

namespace
{

constexpr int LatestOpeningMs = 1000;
constexpr qreal MenuPoints = 9;

// Asks the sound system to open the audio device once the first window has been painted, at
// the latest a second after the start.
class OpenSoundAfterFirstFrame : public QObject
{
public:
    explicit OpenSoundAfterFirstFrame(sound::SoundSystem& sound) : m_sound(sound)
    {
        qApp->installEventFilter(this);
        QTimer::singleShot(LatestOpeningMs, this, [this] { open(); });
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        // The window is painted while its first exposure is handled; the device opens after.
        if (event->type() == QEvent::Expose)
            QTimer::singleShot(0, this, [this] { open(); });
        return false;
    }

private:
    void open()
    {
        qApp->removeEventFilter(this);
        m_sound.openDevice();
    }

    sound::SoundSystem& m_sound;
};

} // namespace

int main(int argc, char* argv[])
{
    // The thread that opens the audio device starts first. It probes the sound servers and
    // drivers once the launcher is on screen: meanwhile the probing would slow the window down
    // (the process's dynamic loader and address space are shared), and a sound asked for in
    // between starts on the device as soon as it opens.
    platform::QtClock soundClock;
    const platform::QtFileSystem soundFiles;
    const auto sound = sound::createSoundService(soundClock, soundFiles, sound::Opening::WhenAsked);
    QApplication application(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    // Menus and message boxes use the screens' font at the desktop's usual 9 points, so the
    // first window loads one font, not two.
    QApplication::setFont(platform::screenFont(MenuPoints));
    platform::QtServices services(game::texts::ProgramTitle);
    platform::prepareProgramFolder(services.services().programFolder);
    GameState state;
    AppScreens screens(services.services(), *sound, state);
    const OpenSoundAfterFirstFrame opening(*sound);
    screens.showIntroForm();
    return application.exec();
}
