#include "game/board/imagecontrol.h"
#include "game/editor/itemfields.h"
#include "game/editor/samplearea.h"
#include "platform/messageboxes.h"
#include "platform/qtfilesystem.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "editor_media_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// Every question answered Yes.
class YesBoxes : public platform::MessageBoxes
{
public:
    platform::MessageButton show(const platform::MessageRequest&) override
    {
        return platform::MessageButton::Yes;
    }
};

// A program folder with an open gameset "animals", a folder of media outside it, and the
// editor's item fields over them with slot 1 selected.
struct BenchEditor {
    BenchEditor()
    {
        QDir(program.path()).mkdir("animals");
        fields.OpenedDirName = fields.dirNameBox = "animals";
        fields.ShowSlots();
        fields.focusTypeBox(1);
    }

    QTemporaryDir program;
    QTemporaryDir media;
    YesBoxes messages;
    platform::QtFileSystem files;
    editor::ItemFields fields{messages, files, program.path(), [](const QString&) {},
                              [](const QString&) {}};
};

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

// A 16-bit mono WAV file of `bytes` bytes of samples.
void writeWave(const QString& path, qint64 bytes)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    auto le32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
    auto le16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
    file.write("RIFF" + le32(quint32(36 + bytes)) + "WAVEfmt " + le32(16) + le16(1) + le16(1) +
               le32(22050) + le32(44100) + le16(2) + le16(16) + "data" + le32(quint32(bytes)));
    QByteArray samples(bytes, '\0');
    for (qint64 i = 0; i < bytes; ++i)
        samples[i] = char(i * 31 % 251);
    file.write(samples);
}

} // namespace

// From a click on an 800 x 600 JPEG in the file list to its preview painted in the sample area:
// the file decoded, the count of items raised, the picture stretched and painted.
static void clickPictureToPreviewPainted(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    writeJpeg(bench.media.filePath("photo.jpg"));
    QWidget screen;
    screen.resize(640, 480);
    editor::SampleArea area(bench.messages, &screen);
    screen.show();
    for (auto _ : state) {
        bench.fields.File1_Click(bench.media.path(), "photo.jpg");
        area.showPicture(bench.fields.SamplePicture);
        area.SamplePic->repaint();
    }
}
BENCHMARK(clickPictureToPreviewPainted)->Unit(benchmark::kMillisecond);

// A double click on a 5 MB WAV file: the duplicate test over the items, the copy into the
// gameset folder replacing the file of the same name, the slot stored.
static void placeFiveMegabyteWave(benchmark::State& state)
{
    ensureApplication();
    BenchEditor bench;
    writeWave(bench.media.filePath("long.wav"), 5 * 1024 * 1024);
    for (auto _ : state)
        bench.fields.File1_DblClick(bench.media.path(), "long.wav");
    if (bench.fields.ItemContents[1] != "long.wav")
        state.SkipWithError("the file was not placed");
}
BENCHMARK(placeFiveMegabyteWave)->Unit(benchmark::kMillisecond);
