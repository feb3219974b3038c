// SPDX-License-Identifier: GPL-3.0-or-later
// Scanning a folder for gamesets and installing a large gameset, from a folder and from a
// gameset file (.twdz), and exporting one, against a plain copy of the same files.
#include "installer/gamesetinstall.h"
#include "installer/gamesetlist.h"
#include "installer/gamesetscan.h"
#include "platform/messageboxes.h"
#include "platform/qtfilesystem.h"
#include "records/gamesetarchive.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace
{

// write() gives the number of bytes taken, or -1 on an error, so a short write counts as failure
// too.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Items are numbered from 0: gamesetFile(1, 2) gives the title line, then picture0.gif and
// picture1.gif.
QByteArray gamesetFile(int number, int items)
{
    QByteArray bytes = "\"title:Gameset number " + QByteArray::number(number) + "\"\r\n";
    for (int i = 0; i < items; ++i)
        bytes += "\"P picture" + QByteArray::number(i) + ".gif\"\r\n";
    return bytes;
}

// Answers nothing: a benchmark run never expects a message box.
class NoMessageBoxes : public platform::MessageBoxes
{
public:
    platform::MessageButton show(const platform::MessageRequest& request) override
    {
        std::fprintf(stderr, "unexpected message: %s\n", qPrintable(request.text));
        ++shown;
        return platform::MessageButton::Ok;
    }
    // Never reset, so one message makes the check in installLargeGameset fail for the rest of that
    // run.
    int shown = 0;
};

// 100 gameset files of 42 items each, with range(0) media files beside each of them.
void scanFolderOf100Gamesets(benchmark::State& state)
{
    QTemporaryDir folder;
    for (int g = 1; g <= 100; ++g) {
        writeFile(folder.filePath(QStringLiteral("set%1.twd").arg(g)), gamesetFile(g, 42));
        // These names (set1_0.gif) are not the ones the gameset files mention (picture0.gif). They
        // serve as extra directory entries for the scan to get past: with 40 per gameset the
        // folder holds 100 + 4000 files.
        for (int m = 0; m < state.range(0); ++m)
            writeFile(folder.filePath(QStringLiteral("set%1_%2.gif").arg(g).arg(m)), "GIF89a");
    }
    platform::QtFileSystem files;
    for (auto _ : state) {
        // A fresh list per iteration, so the count of 100 checked below comes from this scan
        // alone.
        installer::GamesetList list;
        const bool scanned = installer::ScanGamesets(files, folder.path(), list);
        if (!scanned || list.GamesetCount() != 100)
            state.SkipWithError("the scan did not list 100 gamesets");
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(scanFolderOf100Gamesets)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

constexpr qint64 MediaFiles = 50;
constexpr qint64 MediaBytes = 2 * 1024 * 1024; // 50 files of 2 MB: a 100 MB gameset

// A source folder holding one gameset of 100 MB and a program folder with a category index.
struct LargeGameset {
    // Builds both folders on disk. This happens before the timed loops, as the benchmarks
    // construct it first.
    LargeGameset()
    {
        QByteArray media(MediaBytes, '\0');
        // The low byte of i * 131 repeats every 256 bytes, and i >> 9 alters the pattern from one
        // 512-byte block to the next: byte 0 is 0, byte 1 is 131, byte 512 is 1. The 50 files
        // share this content.
        for (qint64 i = 0; i < media.size(); ++i)
            media[i] = char((i * 131) ^ (i >> 9));
        writeFile(source.filePath("big.twd"), gamesetFile(1, 2 * MediaFiles));
        for (int m = 0; m < MediaFiles; ++m)
            writeFile(source.filePath(QStringLiteral("picture%1.gif").arg(m)), media);
        // The index starts out with another gameset's category in it, so an install meets an
        // existing file.
        writeFile(program.filePath("qorvel.ini"), "\"category=Other.other\"\r\n");
    }
    // Does nothing harmful when the folder is absent, as before the first iteration. It clears the
    // folder alone: qorvel.ini stays as the previous iteration left it.
    void removeInstalled() { QDir(program.filePath("big")).removeRecursively(); }

    QTemporaryDir source;
    QTemporaryDir program;
};

void installLargeGameset(benchmark::State& state)
{
    LargeGameset folders;
    platform::QtFileSystem files;
    NoMessageBoxes messages;
    installer::GamesetList list;
    // Scanning and selecting happen once, ahead of the loop, so the time is that of installing.
    installer::ScanGamesets(files, folders.source.path(), list);
    list.setGamesetSelected(1, 1);
    for (auto _ : state) {
        state.PauseTiming();
        // Without this, later iterations would install over the files of the one before, which is
        // different work.
        folders.removeInstalled();
        state.ResumeTiming();
        installer::GamesetInstall install(files, messages, folders.program.path());
        if (!install.InstallGamesets(folders.source.path(), list) || messages.shown > 0)
            state.SkipWithError("the install failed");
    }
    // Counts the media alone, 50 x 2 MB per iteration; the small gameset file is left out.
    state.SetBytesProcessed(state.iterations() * MediaFiles * MediaBytes);
}
// Real time, because waiting for the disk does not show in CPU time.
BENCHMARK(installLargeGameset)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same files copied by the standard library, each made durable as the install makes it.
void copyLargeGamesetPlainly(benchmark::State& state)
{
    LargeGameset folders;
    const std::filesystem::path source = folders.source.path().toStdString();
    const std::filesystem::path target = folders.program.filePath("big").toStdString();
    for (auto _ : state) {
        state.PauseTiming();
        folders.removeInstalled();
        state.ResumeTiming();
        std::filesystem::create_directory(target);
        for (const auto& entry : std::filesystem::directory_iterator(source)) {
            const auto to = target / entry.path().filename();
            std::filesystem::copy_file(entry.path(), to);
            if (state.range(0) == 1) {
                const int fd = ::open(to.c_str(), O_RDONLY);
                ::fsync(fd);
                ::close(fd);
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * MediaFiles * MediaBytes);
}
// Runs a program with an argument list, no shell; true when it exits with 0.
bool run(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return false;
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// What a user does to copy the files by hand: `cp -r` of the folder, then `sync` of the files
// it made, each durable when sync ends.
void copyLargeGamesetWithCpAndSync(benchmark::State& state)
{
    LargeGameset folders;
    const std::string source = folders.source.path().toStdString();
    const std::string target = folders.program.filePath("big").toStdString();
    std::vector<std::string> sync{"sync"};
    for (const auto& entry : std::filesystem::directory_iterator(source))
        sync.push_back(target + '/' + entry.path().filename().string());
    for (auto _ : state) {
        state.PauseTiming();
        folders.removeInstalled();
        state.ResumeTiming();
        if (!run({"cp", "-r", source, target}) || !run(sync))
            state.SkipWithError("cp or sync failed");
    }
    state.SetBytesProcessed(state.iterations() * MediaFiles * MediaBytes);
}
BENCHMARK(copyLargeGamesetWithCpAndSync)->Unit(benchmark::kMillisecond)->UseRealTime();

// The 100 MB gameset as an archive's members: its gameset file names exactly the 50 files.
QList<records::ArchiveMember> archiveMembers(const LargeGameset& folders, const QTemporaryDir& work)
{
    QByteArray twd = "\"title:Large\"\r\n";
    for (int m = 0; m < MediaFiles; ++m)
        twd += "\"P picture" + QByteArray::number(m) + ".gif\"\r\n";
    writeFile(work.filePath("big.twd"), twd);
    QList<records::ArchiveMember> members{{"big.twd", work.filePath("big.twd")}};
    for (int m = 0; m < MediaFiles; ++m) {
        const QString name = QStringLiteral("picture%1.gif").arg(m);
        members.append({name, folders.source.filePath(name)});
    }
    return members;
}

void exportLargeGameset(benchmark::State& state)
{
    LargeGameset folders;
    QTemporaryDir work;
    // The members hold paths and not contents, so both temporary folders must outlive the loop.
    // Reading the files is part of the timed export.
    const auto members = archiveMembers(folders, work);
    const QString archive = work.filePath("big.twdz");
    for (auto _ : state) {
        // Each iteration writes to the same path, so from the second one on an archive is already
        // there.
        if (!records::writeGamesetArchive(archive, members))
            state.SkipWithError("the export failed");
    }
    // The rate is in bytes of media put in, whatever the size of the archive that comes out.
    state.SetBytesProcessed(state.iterations() * MediaFiles * MediaBytes);
}
BENCHMARK(exportLargeGameset)->Unit(benchmark::kMillisecond)->UseRealTime();

// Opening the file, checking it, unpacking it and recording its category, as Install does.
void installLargeGamesetFile(benchmark::State& state)
{
    LargeGameset folders;
    QTemporaryDir work;
    const QString archive = work.filePath("big.twdz");
    // Packed once before the loop; the iterations read this same archive.
    records::writeGamesetArchive(archive, archiveMembers(folders, work));
    platform::QtFileSystem files;
    NoMessageBoxes messages;
    for (auto _ : state) {
        state.PauseTiming();
        folders.removeInstalled();
        state.ResumeTiming();
        records::ArchiveProblem problem;
        // Opened anew inside the timed part, so opening counts towards each install.
        auto opened = records::GamesetArchive::open(archive, problem);
        installer::GamesetInstall install(files, messages, folders.program.path());
        // The test for an archive that did not open comes first, so *opened is not reached without
        // one.
        if (!opened || install.InstallArchive(*opened, archive) != installer::ArchiveInstall::Installed)
            state.SkipWithError("the install failed");
    }
    state.SetBytesProcessed(state.iterations() * MediaFiles * MediaBytes);
}
BENCHMARK(installLargeGamesetFile)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument is shown by name in the results, as fsync:0 and fsync:1, which tells the cached
// copy from the durable one.
BENCHMARK(copyLargeGamesetPlainly)
    ->ArgName("fsync")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
