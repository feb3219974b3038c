// SPDX-License-Identifier: GPL-3.0-or-later
#include "memory.h"
#include "photo.h"
#include "platform/qtfilesystem.h"
#include "widgets/cardpicture.h"
#include "widgets/folderlist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace
{

void ensureApplication()
{
    static int argc = 1;
    static char name[] = "widgets_bench";
    static char* argv[] = {name, nullptr};
    if (!qApp) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
}

// A folder of 10,000 sub-folders listed by the folder list, as the editor's media browser lists
// the folder it starts in: the time of one listing and the memory the list holds then.
void listTenThousandFolders(benchmark::State& state)
{
    ensureApplication();
    QTemporaryDir folder;
    for (int i = 0; i < 10000; ++i)
        QDir(folder.path()).mkdir(QString::number(i));
    platform::QtFileSystem files;
    const double before = procStatusKilobytes("VmRSS:");
    widgets::FolderList list(files);
    list.resize(113, 111);
    list.show();
    for (auto _ : state) {
        list.setPath(QDir::rootPath());
        list.setPath(folder.path());
        QCoreApplication::processEvents();
    }
    state.counters["growth_MB"] = (procStatusKilobytes("VmRSS:") - before) / 1024;
}
BENCHMARK(listTenThousandFolders)->Unit(benchmark::kMillisecond);

// A picture card's face made from a photo of range(0) x 3/4 range(0) pixels, as the deal's
// workers make it (decoded at twice the card's size), and as it was made before, from the
// whole decoded photo (range(1) 1): the time of one face and the peak memory it needs.
void photoToCardFace(benchmark::State& state)
{
    ensureApplication();
    const QTemporaryDir folder;
    const int width = int(state.range(0));
    const QString path = folder.filePath(QStringLiteral("photo.jpg"));
    writePhoto(path, QSize(width, width * 3 / 4));
    const QSize card(113, 81);
    const bool whole = state.range(1) == 1;
    resetPeakMemory();
    const double before = procStatusKilobytes("VmRSS:");
    for (auto _ : state) {
        const QImage face = whole ? widgets::cardFace(widgets::pictureFile(path), card)
                                  : widgets::cardFace(path, card);
        benchmark::DoNotOptimize(face.constBits());
    }
    state.counters["peak_MB"] = (procStatusKilobytes("VmHWM:") - before) / 1024;
    state.counters["file_MB"] = double(QFileInfo(path).size()) / (1024 * 1024);
}
BENCHMARK(photoToCardFace)
    ->ArgsProduct({{800, 4000, 8000}, {0, 1}})
    ->ArgNames({"width", "whole"})
    ->Unit(benchmark::kMillisecond);

} // namespace
