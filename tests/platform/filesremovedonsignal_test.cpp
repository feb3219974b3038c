// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/filesremovedonsignal.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace
{

// Each case runs in a child process of its own that makes the file and then `act`s on it.
TEST(FilesRemovedOnSignal, RemovesItsFilesOnlyWhileItLivesAndKeepsAnIgnoredSignalIgnored)
{
    using platform::FilesRemovedOnSignal;
    const struct {
        const char* description;
        std::function<void(const QString&)> act;
        int endedBy; // 0: the child exits
        bool removed;
    } cases[] = {
        {"a signal while it lives",
         [](const QString& file) {
             FilesRemovedOnSignal removed;
             FilesRemovedOnSignal second;
             // Only one object at a time may hold a file, so the second add must fail. Otherwise
             // the child exits with 2, which the parent does not take for an end by SIGTERM.
             if (!removed.add(file) || second.add(file))
                 ::_exit(2);
             ::raise(SIGTERM);
         },
         SIGTERM, true},
        {"a signal after its end",
         [](const QString& file) {
             {
                 // The inner block ends the object before the signal, which must then kill the
                 // child and leave the file.
                 FilesRemovedOnSignal removed;
                 removed.add(file);
             }
             ::raise(SIGINT);
         },
         SIGINT, false},
        {"a signal the program ignores",
         [](const QString& file) {
             // Ignored before the file is added: raise then returns, and the child goes on to exit
             // with 0.
             std::signal(SIGHUP, SIG_IGN);
             FilesRemovedOnSignal removed;
             removed.add(file);
             ::raise(SIGHUP);
         },
         0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.description);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral(".x.twz-unfinished-abcd1234"));
        QFile made(file);
        ASSERT_TRUE(made.open(QIODevice::WriteOnly));
        made.close();
        // The signal ends the child alone, and the test program lives to look at the file.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // _exit runs no destructors, so the child does not remove the temporary folder the
            // parent still checks.
            c.act(file);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        if (c.endedBy != 0)
            EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == c.endedBy) << status;
        else
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
        EXPECT_EQ(QFile::exists(file), !c.removed);
    }
}

} // namespace
