// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/deck.h"
#include "game/board/gameform.h"
#include "game/board/imagecontrol.h"
#include "game/gamecontext.h"
#include "memory.h"
#include "noscreens.h"
#include "photo.h"
#include "platform/qtservices.h"
#include "sound/silentsoundservice.h"
#include "sound/systemsounds.h"
#include "widgets/fitlabel.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <memory>
#include <vector>

namespace
{

// QApplication keeps using argc and argv for as long as it lives, so they are static here, and the
// object is deliberately left undeleted. Later calls find qApp set and do nothing, which lets each
// benchmark call this first.
void ensureApplication()
{
    static int argc = 1;
    static char name[] = "board_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        // The platform plugin is picked while QApplication is constructed, so the variable has to
        // be set before that.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// Time that stands still: the deal's pauses cost nothing, so only the board's own work counts.
class StillClock : public platform::Clock
{
public:
    // Any span measured between two readings is zero.
    std::int64_t ticks() const override { return 0; }
    void busyWait(int) override {}
};

// Timers that tick only when told to.
class SteppedTimer : public platform::Timer
{
public:
    void setInterval(int ms) override { m_interval = ms; }
    int interval() const override { return m_interval; }
    void setEnabled(bool enabled) override { m_enabled = enabled; }
    bool isEnabled() const override { return m_enabled; }
    // Fires whether or not the timer is enabled and whatever its interval; both are merely stored
    // for the board to read back.
    void tick() { fire(); }

private:
    int m_interval = 0;
    bool m_enabled = false;
};

class SteppedTimers : public platform::TimerFactory
{
public:
    std::unique_ptr<platform::Timer> createTimer() override
    {
        auto timer = std::make_unique<SteppedTimer>();
        m_made.push_back(timer.get());
        return timer;
    }
    std::size_t madeCount() const { return m_made.size(); }
    // Ticks once each running timer made since `first`.
    void tickRunning(std::size_t first)
    {
        for (std::size_t i = first; i < m_made.size(); ++i)
            if (m_made[i]->isEnabled())
                m_made[i]->tick();
    }

private:
    // Grows with every board and is never cleared. dealTimer() counts four back from the end, so
    // it relies on the newest board having made exactly four timers: after two boards the list
    // holds 8 and index 4 is the second board's first. With fewer than four the unsigned index
    // wraps and at() throws.
    std::vector<SteppedTimer*> m_made;
};

// A short silent 16-bit mono WAV file.
void writeSilentWave(const QString& path)
{
    constexpr quint32 Rate = 22050;
    // A tenth of a second: 22050 / 10 = 2205 samples of 2 bytes, 4410 bytes.
    constexpr quint32 DataBytes = Rate / 10 * 2;
    QByteArray bytes;
    // Both helpers copy the number as it lies in memory. WAV fields are little-endian, so the
    // header comes out right on a little-endian machine.
    auto u32 = [&](quint32 v) { bytes.append(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](quint16 v) { bytes.append(reinterpret_cast<const char*>(&v), 2); };
    bytes += "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 36 + 4410 = 4446 for a file of 4454
    // bytes.
    u32(36 + DataBytes);
    bytes += "WAVEfmt ";
    // The format chunk: 16 bytes long, PCM, one channel, sample rate, bytes per second, bytes per
    // sample frame, bits per sample. The order is fixed by the format.
    u32(16);
    u16(1);
    u16(1);
    u32(Rate);
    u32(Rate * 2);
    u16(2);
    u16(16);
    bytes += "data";
    u32(DataBytes);
    bytes.append(QByteArray(DataBytes, '\0'));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A program folder holding the gameset "bench" of `items` items, with the board's services.
class BenchBoard
{
public:
    // With a valid `photo`, every item is a picture of that size.
    explicit BenchBoard(int items, QSize photo = {})
        : m_services{m_folder.path(),
                     m_clock,
                     m_timers,
                     m_qt.services().messages,
                     m_qt.services().processes,
                     m_qt.services().textEditor,
                     m_qt.services().display,
                     m_qt.services().drives,
                     m_qt.services().files,
                     m_qt.services().programEnd},
          m_sound(m_clock, m_qt.services().files), m_context{m_services, m_sound, m_state,
                                                             m_screens}
    {
        QDir(m_folder.path()).mkpath(QStringLiteral("bench"));
        for (const QString& name : sound::systemSoundNames())
            writeSilentWave(m_folder.filePath(name));
        QByteArray bytes = "\"title:Bench\"\r\n";
        for (int item = 1; item <= items; ++item) {
            bytes += photo.isValid() ? "\"P photo.jpg\"\r\n"
                              : "\"T A text of several words for item " + QByteArray::number(item) +
                                    "\"\r\n";
        }
        QFile file(m_folder.filePath(QStringLiteral("bench/bench.twd")));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        if (photo.isValid())
            writePhoto(m_folder.filePath(QStringLiteral("bench/photo.jpg")), photo);
        m_state.GameDir = QStringLiteral("bench");
        m_state.GameFile = QStringLiteral("bench/bench.twd");
        m_state.CategoryName = QStringLiteral("Bench");
        m_state.PairCount = 21;
        m_state.PlayerCount = 1;
        m_state.Seats[1].name = QStringLiteral("Player 1");
    }

    GameContext& context() { return m_context; }
    QString gamesetPath() const { return m_folder.filePath(QStringLiteral("bench/bench.twd")); }

    // A loaded board, dealt and open for the first turn.
    GameForm* openBoard(std::uint32_t seed)
    {
        const std::size_t first = m_timers.madeCount();
        auto* form = new GameForm(m_context, seed);
        form->load();
        form->show();
        for (int round = 0; round < 1000 && !form->cardControl(1)->isEnabled(); ++round)
            m_timers.tickRunning(first);
        QCoreApplication::processEvents();
        return form;
    }

private:
    // Declared first and so destroyed last: the folder is still on disk while the services and
    // context go away.
    QTemporaryDir m_folder;
    platform::QtServices m_qt;
    StillClock m_clock;
    SteppedTimers m_timers;
    platform::Services m_services;
    sound::SilentSoundService m_sound;
    GameState m_state;
    NoScreens m_screens;
    GameContext m_context;
};

// sendEvent() delivers straight to the widget, so the handlers have run by the time this returns
// and their work falls inside the timed part.
void click(QWidget* widget)
{
    const QPointF centre(widget->width() / 2.0, widget->height() / 2.0);
    const QPointF global = widget->mapToGlobal(centre);
    QMouseEvent press(QEvent::MouseButtonPress, centre, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The held buttons describe the state after the event, hence LeftButton for the press and
    // NoButton for the release.
    QMouseEvent release(QEvent::MouseButtonRelease, centre, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QCoreApplication::sendEvent(widget, &release);
}

} // namespace

// Loading a 42-card board from a gameset of 30000 items: reading the file, drawing the pairs,
// placing them and laying out the board.
static void buildBoardFrom30000Items(benchmark::State& state)
{
    ensureApplication();
    BenchBoard bench(30000);
    // A new seed per iteration varies the deal, while starting from 1 keeps the sequence the same
    // from run to run.
    std::uint32_t seed = 1;
    for (auto _ : state) {
        auto* form = new GameForm(bench.context(), seed++);
        benchmark::DoNotOptimize(form->load());
        state.PauseTiming();
        // Tearing the board down is left out of the measured time; constructing it is included.
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK(buildBoardFrom30000Items)->Unit(benchmark::kMillisecond);

// The deck alone: reading the 30000 items and dealing 21 pairs from them.
static void dealDeckFrom30000Items(benchmark::State& state)
{
    ensureApplication();
    BenchBoard bench(30000);
    // Made once, outside the loop, so successive deals continue one random sequence instead of
    // repeating the first deal.
    BoardRandom random(1);
    for (auto _ : state) {
        const DeckSource source = readDeckSource(bench.gamesetPath(), 21);
        Deck deck(21);
        benchmark::DoNotOptimize(deck.dealFrom(source.items, random));
    }
}
BENCHMARK(dealDeckFrom30000Items)->Unit(benchmark::kMillisecond);

// From the click on a face-down card to its face painted: a text card (0), whose text is fitted
// to the card, or a picture card showing a photo range(0) pixels wide (4:3), its face made
// while the deal ran. peak_MB: the most memory above the dealt board that the turn needed.
static void clickToFacePainted(benchmark::State& state)
{
    ensureApplication();
    const int width = int(state.range(0));
    BenchBoard bench(42, width > 0 ? QSize(width, width * 3 / 4) : QSize());
    std::uint32_t seed = 1;
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GameForm* form = bench.openBoard(seed++);
        form->pictureFaces().waitUntilPainted();
        ImageControl* card = form->cardControl(1 + int(seed % 42));
        resetPeakMemory();
        const double before = procStatusKilobytes("VmRSS:");
        state.ResumeTiming();
        click(card);
        card->repaint();
        form->cardText(1 + int(seed % 42))->repaint();
        state.PauseTiming();
        peak = std::max(peak, procStatusKilobytes("VmHWM:") - before);
        delete form;
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak / 1024;
}
BENCHMARK(clickToFacePainted)
    ->Arg(0)
    ->Arg(800)
    ->Arg(4000)
    ->Arg(8000)
    ->Iterations(40)
    ->Unit(benchmark::kMillisecond);
