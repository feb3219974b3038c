// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/gamesetexport.h"
#include "records.h"
#include "records/gamesetarchive.h"
#include "support/testservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using editortest::fileOf;
using platform::MessageButton;

namespace
{

// A file that can't be opened reads as empty. The files compared with it all have content, so a
// missing one still fails the comparison.
QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class Export : public testing::Test
{
protected:
    // The items spell the names in other cases than the disk does and name the dog picture twice.
    // One file is named by no item, and "T dog" is an item that names no file.
    void SetUp() override
    {
        t.writeFile("animals/dog.gif", "GIF89a dog");
        t.writeFile("animals/Bark.WAV", "RIFF bark");
        t.writeFile("animals/unused.gif", "GIF89a unused");
        writeItems({"P DOG.gif", "S bark.wav", "T dog", "P dog.GIF"});
    }
    // Each call replaces the whole gameset file, with the title record first, so a test can change
    // the items after SetUp.
    void writeItems(const QList<QByteArray>& items)
    {
        QList<QByteArray> records{"title:Animals"};
        records.append(items);
        t.writeFile("animals/animals.twd", fileOf(records));
    }
    bool exportTo(const QString& destination)
    {
        return editor::GamesetExport(t.files, t.messages, t.programFolder())
            .exportGameset("animals/animals.twd", destination);
    }
    // Hidden entries are listed too, so a temporary file left by an export would show up. Sorting
    // by name gives the lists a fixed order.
    QStringList entriesOf(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

    support::TestServices t;
    // The destination is apart from the gameset's files, so its listing holds only what the export
    // and the test put there.
    QTemporaryDir home;
};

TEST_F(Export, WritesTheGamesetFileAndEveryNamedFileFoundIgnoringCase)
{
    EXPECT_EQ(editor::GamesetExport::proposedPath(home.path(), "animals"),
              home.path() + "/animals.twdz");
    const QString destination = home.filePath("animals.twdz");
    t.messages.expect(MessageButton::Ok);
    ASSERT_TRUE(exportTo(destination));
    EXPECT_EQ(t.messages.texts(), QStringList{"animals exported to " + destination +
                                              ".  Open this file on another computer to install "
                                              "the gameset there."});
    EXPECT_EQ(t.messages.last().title, "Twindle Zodovovavor");
    EXPECT_EQ(entriesOf(home.path()), QStringList{"animals.twdz"});

    records::ArchiveProblem problem;
    auto archive = records::GamesetArchive::open(destination, problem);
    ASSERT_TRUE(archive) << int(problem.refusal);
    // The gameset file comes first, then the named files in the order of their first mention. Each
    // is stored once, under its spelling on disk, and unused.gif stays out.
    EXPECT_EQ(archive->entryNames(), QStringList({"animals.twd", "dog.gif", "Bark.WAV"}));
    const QString unpacked = archive->unpackInto(home.path(), problem);
    ASSERT_FALSE(unpacked.isEmpty());
    for (const QString name : {"animals.twd", "dog.gif", "Bark.WAV"})
        EXPECT_EQ(readBytes(unpacked + "/" + name), t.readFile("animals/" + name))
            << name.toStdString();
}

// The file is named as the game names it; nothing is written, an older file stays whole.
TEST_F(Export, NamesAMissingFileAndWritesNothing)
{
    const QString destination = home.filePath("animals.twdz");
    // This leaves an empty file behind, as the temporary QFile closes at the end of the statement.
    // Its size of 0 later shows that the failed export did not touch it.
    ASSERT_TRUE(QFile(destination).open(QIODevice::WriteOnly));
    // Files that lie where the names lead, outside the gameset's own directory.
    t.writeFile("dog.gif", "GIF89a outside");
    t.writeFile("animals/sub/dog.gif", "GIF89a below");
    for (const QByteArray& item : {QByteArray("S meow.wav"), QByteArray("P ../dog.gif"),
                                   QByteArray("P sub/dog.gif")}) {
        SCOPED_TRACE(item.toStdString());
        // The first item can be found, so the export has to fail even though part of the gameset
        // is in order.
        writeItems({"P dog.gif", item});
        // The boxes of the earlier rounds are dropped, so texts() holds this round's message
        // alone.
        t.messages.clear();
        t.messages.expect(MessageButton::Ok);
        EXPECT_FALSE(exportTo(destination));
        EXPECT_EQ(t.messages.texts(),
                  QStringList{"The file " + QString::fromUtf8(item.mid(2)) +
                              " that this game names is not in the animals directory.  The "
                              "gameset file was not written."});
        EXPECT_EQ(t.messages.last().icon, platform::MessageIcon::Error);
        EXPECT_EQ(entriesOf(home.path()), QStringList{"animals.twdz"});
        EXPECT_EQ(QFileInfo(destination).size(), 0);
    }
}

TEST_F(Export, SaysSoWhenTheFileCannotBeWritten)
{
    // The folder "gone" does not exist, so no file can be created in it. The empty listing at the
    // end shows that the export does not make the folder either.
    const QString destination = home.filePath("gone/animals.twdz");
    t.messages.expect(MessageButton::Ok);
    EXPECT_FALSE(exportTo(destination));
    EXPECT_EQ(t.messages.texts(), QStringList{"The gameset file " + destination +
                                              " could not be written.  Nothing was exported."});
    EXPECT_EQ(entriesOf(home.path()), QStringList());
}

} // namespace
