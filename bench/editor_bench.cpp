#include "game/editor/editform.h"
#include "game/editor/editormodel.h"
#include "game/editor/filebox.h"
#include "game/editor/gamesetfiles.h"
#include "game/gamecontext.h"
#include "noscreens.h"
#include "platform/qtservices.h"
#include "sound/silentsoundservice.h"
#include "widgets/folderlist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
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
    editor::EditorModel model(services.messages, [](sound::Sound) {});
    editor::GamesetFiles files(model, bench.state(), services.messages, services.files,
                               services.programFolder, [](sound::Sound) {});
    files.Form_Load();
    for (auto _ : state) {
        if (!files.WriteGameFile())
            state.SkipWithError("the gameset was not written");
    }
}
BENCHMARK(saveGamesetOf30000Items)->Unit(benchmark::kMillisecond);

// A photograph-like 800 x 600 JPEG: noise, so the decoder has real work.
void writeJpeg(const QString& path)
{
    QImage image(800, 600, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qRgb((x + random.bounded(64)) % 256, (y + random.bounded(64)) % 256,
                           random.bounded(256));
    }
    image.save(path, "JPG", 90);
}

// A 16-bit mono WAV file with `bytes` bytes of samples.
void writeWave(const QString& path, qint64 bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    const auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    const auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    file.write("RIFF" + le32(quint32(36 + bytes)) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
               le32(22050) + le32(44100) + le16(2) + le16(16) + "data" + le32(quint32(bytes)));
    QByteArray samples(bytes, '\0');
    for (qint64 i = 0; i < bytes; ++i)
        samples[i] = char(i * 31 % 251);
    file.write(samples);
}

void mouse(QWidget* widget, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, widget->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

// The editor on the 30000 items with its media browser open on a folder of its own that holds
// `file`, listed first.
struct BrowsingEditor {
    BrowsingEditor(BenchEditor& bench, const char* button) : form(bench.context())
    {
        form.load();
        form.show();
        form.findChild<QPushButton*>(QString::fromLatin1(button))->click();
        form.findChild<widgets::FolderList*>(QStringLiteral("Dir1"))->setPath(media.path());
        files = form.findChild<editor::FileBox*>(QStringLiteral("File1"));
    }
    QPoint firstRow() const { return files->visualItemRect(files->item(0)).center(); }

    QTemporaryDir media;
    EditForm form;
    editor::FileBox* files = nullptr;
};

// From a click on an 800 x 600 JPEG in the media browser's file list to its preview painted.
void clickPictureToPreviewPainted(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    BrowsingEditor editor(bench, "cmdLoadPicture");
    writeJpeg(editor.media.filePath(QStringLiteral("photo.jpg")));
    editor.files->refresh();
    QWidget* preview = editor.form.findChild<QWidget*>(QStringLiteral("SamplePic"));
    QWidget* rows = editor.files->viewport();
    for (auto _ : state) {
        mouse(rows, QEvent::MouseButtonPress, editor.firstRow());
        mouse(rows, QEvent::MouseButtonRelease, editor.firstRow());
        preview->repaint();
    }
    if (preview->isHidden())
        state.SkipWithError("no preview was shown");
}
BENCHMARK(clickPictureToPreviewPainted)->Unit(benchmark::kMillisecond);

// A double click on a 5 MB WAV file: its preview, the test for the name among the 30000 items,
// the copy into the gameset directory replacing the file of that name, the slot stored.
void placeFiveMegabyteWave(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    BrowsingEditor editor(bench, "cmdLoadSound");
    writeWave(editor.media.filePath(QStringLiteral("long.wav")), 5 * 1024 * 1024);
    editor.files->refresh();
    QWidget* rows = editor.files->viewport();
    for (auto _ : state) {
        mouse(rows, QEvent::MouseButtonPress, editor.firstRow());
        mouse(rows, QEvent::MouseButtonRelease, editor.firstRow());
        mouse(rows, QEvent::MouseButtonDblClick, editor.firstRow());
        mouse(rows, QEvent::MouseButtonRelease, editor.firstRow());
    }
    if (editor.form.model().ItemContents[1] != "long.wav")
        state.SkipWithError("the file was not placed");
}
BENCHMARK(placeFiveMegabyteWave)->Unit(benchmark::kMillisecond);

} // namespace
