// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/recordserver.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

// Checks which service name configuredService() finds in two settings files, one in the folder it
// is given and one at the path it is given. Each case writes both files into a temporary folder of
// its own, so no case sees another's settings. A name in the folder's file wins; the other file
// counts when the first has no name or one that is refused.
void writeText(const QString& path, const QByteArray& text)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// The files name a service; anything that could carry a connection string is not taken.
TEST(RecordServer, TheServiceIsNamedInTheProgramFoldersSettingsOrTheSystemsFile)
{
    // An empty service means that no name was taken, as in the fifth case, where the value has
    // spaces and the system's file is empty.
    const struct {
        const char* own;
        const char* system;
        const char* service;
    } cases[] = {
        {"", "", ""},
        {"", "records.service=twindle\n", "twindle"},
        {"records.service = room-2.b\n", "records.service=twindle\n", "room-2.b"},
        {"language=de\n", "records.service=twindle\n", "twindle"},
        {"records.service=host=db password=secret\n", "", ""},
        {"records.service=twindle;password=x\n", "records.service=school\n", "school"},
        {"", "records.service='twindle'\n", ""},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.own + std::string(" | ") + entry.system);
        QTemporaryDir folder;
        writeText(folder.filePath("twindle.conf"), entry.own);
        writeText(folder.filePath("records.conf"), entry.system);
        EXPECT_EQ(learning::configuredService(folder.path(), folder.filePath("records.conf")),
                  QString::fromLatin1(entry.service));
    }
}

} // namespace
