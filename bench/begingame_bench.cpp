// SPDX-License-Identifier: GPL-3.0-or-later
// From a click on Begin Game to the first card of the deal, on the real screens, services and
// sound of the program, in a copy of the staged program folder. The launcher's wait after the
// start sound (800 ms) and the board's first tick of the deal timer (100 ms) are the game's own
// pacing; the counters show them apart from the program's own work:
//   to_board_shown   click to the board shown, less the 800 ms wait (checking the gameset,
//                    saving the preferences, building and laying out the board)
//   to_first_card    board shown to the first card laid down (the deal timer's first tick)
//   to_card_painted  first card laid down to it painted (after the deal's pause for that card)
// Runs on $DISPLAY when set (bench/startup.sh gives it an Xvfb), offscreen otherwise.
#include "game/appscreens.h"
#include "game/board/imagecontrol.h"
#include "game/gamestate.h"
#include "platform/qtservices.h"
#include "sound/soundsystem.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <optional>

namespace
{

constexpr double StartWaitMs = 800;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "begingame_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        const QString target = to + source.mid(from.size());
        const bool copied =
            it.fileInfo().isDir() ? QDir().mkpath(target) : QFile::copy(source, target);
        if (!copied)
            return false;
    }
    return true;
}

// The process's sound service, noting when the first card's sound was asked for.
class WatchedSound : public sound::SoundService
{
public:
    WatchedSound(sound::SoundService& sound, const QElapsedTimer& clock)
        : m_sound(sound), m_clock(clock)
    {
    }
    bool play(const QString& path, unsigned flags) override
    {
        if (!m_placed && path.endsWith(QLatin1String("_place.wav")))
            m_placed = m_clock.nsecsElapsed();
        return m_sound.play(path, flags);
    }
    bool isPlaying() const override { return m_sound.isPlaying(); }
    bool isPlayable(const QString& path) override { return m_sound.isPlayable(path); }
    std::optional<qint64> placed() const { return m_placed; }
    void reset() { m_placed.reset(); }

private:
    sound::SoundService& m_sound;
    const QElapsedTimer& m_clock;
    std::optional<qint64> m_placed;
};

// Notes when the board is shown and when its first card with a picture is painted; then
// closes the board, which ends the deal.
class BoardWatcher : public QObject
{
public:
    explicit BoardWatcher(const QElapsedTimer& clock) : m_clock(clock) {}
    std::optional<qint64> shown, painted;

    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() == QEvent::Show && object->inherits("GameForm") && !shown)
            shown = m_clock.nsecsElapsed();
        if (event->type() == QEvent::Paint && !painted) {
            auto* card = qobject_cast<ImageControl*>(object);
            if (card && card->objectName().startsWith(QLatin1String("card")) &&
                !card->picture().isNull()) {
                painted = m_clock.nsecsElapsed();
                QMetaObject::invokeMethod(card->window(), &QWidget::close, Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    const QElapsedTimer& m_clock;
};

QWidget* topLevel(const QString& name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

void beginGameToFirstCard(benchmark::State& state)
{
    ensureApplication();
    QTemporaryDir folder;
    if (!folder.isValid() || !copyFolder(QStringLiteral(TWZ_GAME_DIR), folder.path())) {
        state.SkipWithError("cannot copy the program folder");
        return;
    }
    platform::QtServices services;
    services.services().programFolder = folder.path();
    platform::QtClock soundClock;
    const auto device =
        sound::createSoundService(soundClock, services.services().files, sound::Opening::AtOnce,
                                  QStringLiteral(TWZ_GAME_DIR));
    device->device();
    QElapsedTimer clock;
    clock.start();
    WatchedSound sound(*device, clock);
    GameState game;
    AppScreens screens(services.services(), sound, game);

    double toBoard = 0, toCard = 0, toPaint = 0;
    for (auto _ : state) {
        screens.showIntroForm();
        QWidget* launcher = topLevel(QStringLiteral("IntroForm"));
        auto* begin = launcher ? launcher->findChild<QPushButton*>("cmdBeginGame") : nullptr;
        if (!begin) {
            state.SkipWithError("the launcher did not open");
            return;
        }
        QElapsedTimer wait;
        for (wait.start(); wait.elapsed() < 200;)
            QApplication::processEvents();
        BoardWatcher watcher(clock);
        qApp->installEventFilter(&watcher);
        sound.reset();
        const qint64 clicked = clock.nsecsElapsed();
        begin->click();
        for (wait.start(); !watcher.painted && wait.elapsed() < 5000;)
            QApplication::processEvents();
        qApp->removeEventFilter(&watcher);
        QApplication::processEvents();
        if (!watcher.shown || !watcher.painted || !sound.placed()) {
            state.SkipWithError("no card was dealt");
            return;
        }
        const double ms = 1e-6;
        toBoard += (*watcher.shown - clicked) * ms - StartWaitMs;
        toCard += (*sound.placed() - *watcher.shown) * ms;
        toPaint += (*watcher.painted - *sound.placed()) * ms;
        state.SetIterationTime((*sound.placed() - clicked) * 1e-9);
    }
    const double runs = double(state.iterations());
    state.counters["to_board_shown_ms"] = toBoard / runs;
    state.counters["to_first_card_ms"] = toCard / runs;
    state.counters["to_card_painted_ms"] = toPaint / runs;
}

BENCHMARK(beginGameToFirstCard)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
