#include "game/editor/editform.h"
#include "game/editor/editormodel.h"
#include "game/editor/gamesetfiles.h"
#include "game/gamecontext.h"
#include "platform/qtservices.h"
#include "sound/silentsoundservice.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

constexpr int Items = 30000;

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "editor_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

class NoScreens : public Screens
{
public:
    void showIntroForm() override {}
    void showGameForm() override {}
    void showStatsForm() override {}
    void showOneStatForm() override {}
    void showTimedGameForm() override {}
    void showHelpAbout() override {}
    void showEditForm() override {}
};

QByteArray gamesetOf(int items)
{
    QByteArray bytes = "\"title:Bench\"\r\n";
    for (int item = 1; item <= items; ++item)
        bytes += "\"T A text of several words for item " + QByteArray::number(item) + "\"\r\n";
    return bytes;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
}

// A program folder holding the gameset "bench" of 30000 text items and its category, with the
// real services; the editor on it shows no message box.
class BenchEditor
{
public:
    BenchEditor()
        : m_services(m_qt.services()),
          m_sound(m_services.clock, m_services.files), m_context{m_services, m_sound, m_state,
                                                                 m_screens}
    {
        m_services.programFolder = m_folder.path();
        QDir(m_folder.path()).mkpath(QStringLiteral("bench"));
        writeFile(m_folder.filePath(QStringLiteral("bench/bench.twd")), gamesetOf(Items));
        writeFile(m_folder.filePath(QStringLiteral("qorvel.ini")), "\"category=Bench.bench\"\r\n");
        m_state.CategoryName = QStringLiteral("Bench");
        m_state.GameDir = QStringLiteral("bench");
        m_state.GameFile = QStringLiteral("bench/bench.twd");
    }

    GameContext& context() { return m_context; }
    GameState& state() { return m_state; }
    platform::Services& services() { return m_services; }

private:
    QTemporaryDir m_folder;
    platform::QtServices m_qt;
    platform::Services m_services;
    sound::SilentSoundService m_sound;
    GameState m_state;
    NoScreens m_screens;
    GameContext m_context;
};

// From a new editor screen to its first paint, the gameset of 30000 items read and shown.
void openEditorOn30000Items(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    for (auto _ : state) {
        auto* form = new EditForm(bench.context());
        form->load();
        form->show();
        form->repaint();
        state.PauseTiming();
        delete form;
        state.ResumeTiming();
    }
}
BENCHMARK(openEditorOn30000Items)->Unit(benchmark::kMillisecond);

// A click on ten rows down or up, to the screen repainted with the new rows.
void pagingStepRepainted(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    EditForm form(bench.context());
    form.load();
    form.show();
    form.repaint();
    auto* down = form.findChild<QPushButton*>(QStringLiteral("cmdDownDown"));
    auto* up = form.findChild<QPushButton*>(QStringLiteral("cmdUpUp"));
    int step = 0;
    for (auto _ : state) {
        (++step % 100 < 50 ? down : up)->click();
        form.repaint();
    }
}
BENCHMARK(pagingStepRepainted)->Unit(benchmark::kMillisecond);

// Writing the gameset file of 30000 items and its category statement.
void saveGamesetOf30000Items(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    platform::Services& services = bench.services();
    editor::EditorModel model(services.messages, [](const QString&) {});
    editor::GamesetFiles files(model, bench.state(), services.messages, services.files,
                               services.programFolder, [](const QString&) {});
    files.Form_Load();
    for (auto _ : state) {
        if (!files.WriteGameFile())
            state.SkipWithError("the gameset was not written");
    }
}
BENCHMARK(saveGamesetOf30000Items)->Unit(benchmark::kMillisecond);

} // namespace
