// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtfilesystem.h"
#include "widgets/folderlist.h"

#include <QApplication>
#include <QDir>
#include <QFile>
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

// The resident memory of the process in kB, from /proc.
double residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toDouble();
    }
    return 0;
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
    const double before = residentKilobytes();
    widgets::FolderList list(files);
    list.resize(113, 111);
    list.show();
    for (auto _ : state) {
        list.setPath(QDir::rootPath());
        list.setPath(folder.path());
        QCoreApplication::processEvents();
    }
    state.counters["growth_MB"] = (residentKilobytes() - before) / 1024;
}
BENCHMARK(listTenThousandFolders)->Unit(benchmark::kMillisecond);

} // namespace
