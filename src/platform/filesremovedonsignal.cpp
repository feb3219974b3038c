// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesremovedonsignal.h"

#include <QFile>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <iterator>
#include <unistd.h>

namespace platform
{
namespace
{

// Deletes registered files when one of these signals ends the program. The state is global because
// a signal handler gets no object, so one FilesRemovedOnSignal at a time is active, guarded by
// `taken`; others stay inactive and their add() returns false. The constructor installs the
// handler, add() fills `paths`, and the destructor puts the earlier handling back.
constexpr int EndingSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM};

// What the handler reads: only the first `fileCount` paths are complete.
char paths[FilesRemovedOnSignal::MaxFiles][PATH_MAX];
std::atomic<int> fileCount{0};
std::atomic<bool> taken{false};
struct sigaction previousActions[std::size(EndingSignals)];
// True where our handler was installed, so the destructor restores just those signals.
bool handled[std::size(EndingSignals)];

int indexOf(int signal)
{
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        if (EndingSignals[i] == signal)
            return int(i);
    }
    return -1;
}

// Only async-signal-safe calls: the files go, the handling before ours comes back, and the
// signal, blocked while this runs, reaches it once this returns.
extern "C" void removeFilesAndEnd(int signal)
{
    const int count = fileCount.load();
    for (int i = 0; i < count; ++i)
        ::unlink(paths[i]);
    const int index = indexOf(signal);
    if (index >= 0)
        ::sigaction(signal, &previousActions[index], nullptr);
    ::raise(signal);
}

} // namespace

FilesRemovedOnSignal::FilesRemovedOnSignal()
{
    if (taken.exchange(true))
        return;
    m_active = true;
    fileCount = 0;
    struct sigaction action {
    };
    action.sa_handler = removeFilesAndEnd;
    action.sa_flags = SA_RESTART;
    sigemptyset(&action.sa_mask);
    // Blocks the other ending signals too, so that one handler run is not interrupted by another.
    for (const int signal : EndingSignals)
        sigaddset(&action.sa_mask, signal);
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        // A signal that was ignored before, as under nohup, stays ignored.
        handled[i] = ::sigaction(EndingSignals[i], nullptr, &previousActions[i]) == 0 &&
                     previousActions[i].sa_handler != SIG_IGN &&
                     ::sigaction(EndingSignals[i], &action, nullptr) == 0;
    }
}

FilesRemovedOnSignal::~FilesRemovedOnSignal()
{
    if (!m_active)
        return;
    for (std::size_t i = 0; i < std::size(EndingSignals); ++i) {
        if (handled[i])
            ::sigaction(EndingSignals[i], &previousActions[i], nullptr);
    }
    fileCount = 0;
    taken = false;
}

bool FilesRemovedOnSignal::add(const QString& path)
{
    const QByteArray encoded = QFile::encodeName(path);
    const int count = fileCount.load();
    // A path of PATH_MAX bytes is refused because its closing zero would not fit.
    if (!m_active || count >= MaxFiles || encoded.size() >= PATH_MAX)
        return false;
    std::memcpy(paths[count], encoded.constData(), std::size_t(encoded.size()) + 1);
    // Raised only after the copy, so a signal arriving in between does not see a half-written
    // path.
    fileCount = count + 1;
    return true;
}

} // namespace platform
