// SPDX-License-Identifier: GPL-3.0-or-later
// Every bundled gameset shared as one file: exported by the editor, unpacked by Info-ZIP's
// unzip, installed into an empty program folder and played there, each time byte for byte the
// same files. And the other way: a file made by Info-ZIP's zip from a gameset folder installs.

#include "game/session/deck.h"
#include "game/editor/gamesetexport.h"
#include "game/gamestate.h"
#include "game/launcher/checkgameset.h"
#include "installer/gamesetinstall.h"
#include "records/gameset.h"
#include "records/gamesetarchive.h"
#include "records/recordfile.h"
#include "support/testservices.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::MessageButton;

namespace
{

// Sends gamesets through the editor's export, Info-ZIP and the installer, then checks the
// resulting files and deals boards from them. The bundled folder is the reference throughout:
// sharedFiles() works out from a gameset file which files belong together, and expectSameFiles()
// holds any unpacked or installed folder against that list and those bytes. Each installation goes
// into the program folder of its own TestServices, which needs a category index written first and
// is then handed to expectPlayable(). Info-ZIP's zip and unzip must be installed.
QString bundledDir()
{
    return QStringLiteral(TWZ_CONTENT_DIR) + "/gamesets";
}

// A failed read gives a marker text instead of ending the test, so comparing it with a readable
// file fails and shows the marker in the output.
QByteArray readAll(const QString& path)
{
    return records::readWholeFile(path).value_or(QByteArray("(unreadable)"));
}

// The gameset file and the files its items name, as they lie in the bundled folder.
QStringList sharedFiles(const QString& name)
{
    const QString folder = bundledDir() + '/' + name;
    QStringList files{name + ".twd"};
    const auto content = records::decodeGameset(readAll(folder + '/' + name + ".twd"));
    // A gameset that cannot be decoded counts as one without items, which leaves only the .twd
    // name in the list.
    for (const records::Item& item : content.value_or(records::GamesetContent()).items) {
        // Several items may name the same picture or sound, but the folder holds that file once.
        if (!item.isText() && !files.contains(item.text()))
            files.append(item.text());
    }
    // The list is compared as a whole with a folder listing in name order, so items' order must
    // not matter.
    files.sort();
    return files;
}

QStringList filesIn(const QString& folder)
{
    // Hidden entries and sub-folders are listed too, so that anything left behind by an export or
    // installation shows up as a difference.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

void expectSameFiles(const QString& folder, const QString& name)
{
    // Comparing the whole lists catches surplus files as well as missing ones; the loop below
    // would notice only the missing.
    EXPECT_EQ(filesIn(folder), sharedFiles(name)) << folder.toStdString();
    for (const QString& file : sharedFiles(name)) {
        EXPECT_EQ(readAll(folder + '/' + file), readAll(bundledDir() + '/' + name + '/' + file))
            << file.toStdString();
    }
}

// Info-ZIP's programs, run with an argument list.
bool run(const QString& program, const QStringList& arguments)
{
    const QString found = QStandardPaths::findExecutable(program);
    EXPECT_FALSE(found.isEmpty()) << program.toStdString() << " is not installed";
    QProcess process;
    process.start(found, arguments);
    // The exit code means something only after a normal exit, so a crash is ruled out first. A
    // program still running after 60 seconds counts as failed.
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Installs the archive into the program folder of `services`, as the installer's Install does.
void install(support::TestServices& services, const QString& archivePath)
{
    records::ArchiveProblem problem;
    auto archive = records::GamesetArchive::open(archivePath, problem);
    // A failed ASSERT leaves only this function, before the archive is dereferenced; the calling
    // test goes on to its next check.
    ASSERT_TRUE(archive) << archivePath.toStdString() << ": refused " << int(problem.refusal)
                         << " " << problem.name.toStdString();
    installer::GamesetInstall installation(services.files, services.messages,
                                           services.programFolder());
    ASSERT_EQ(installation.InstallArchive(*archive, archivePath), installer::ArchiveInstall::Installed)
        << services.messages.texts().join(" / ").toStdString();
}

// The launcher's check and the board's deal, at every size, in the new program folder.
void expectPlayable(support::TestServices& services, const QString& name)
{
    GameState state;
    state.GameDir = name;
    state.GameFile = name + '/' + name + ".twd";
    // The fixed seed makes every run deal the same boards. One generator serves all three sizes,
    // so each deal also depends on those before it.
    BoardRandom random(20261221);
    for (const int pairCount : {10, 15, 21}) {
        state.PairCount = pairCount;
        EXPECT_TRUE(CheckGameset(services, state)) << pairCount << " pairs";
        const DeckSource source = readDeckSource(services.path(state.GameFile), pairCount);
        ASSERT_EQ(source.status, DeckSource::Status::Ok) << pairCount << " pairs";
        Deck deck(pairCount);
        EXPECT_TRUE(deck.dealFrom(source.items, random)) << pairCount << " pairs";
    }
    // Checked after all sizes: a message put up along the way fails the test even when every check
    // returned true.
    EXPECT_TRUE(services.messages.shown().isEmpty())
        << services.messages.texts().join(" / ").toStdString();
}

class EveryBundledGameset : public testing::TestWithParam<QString>
{
};

// The unzip and the installation both start from the one exported archive, so a difference in just
// one of them points to that reader and not to the export.
TEST_P(EveryBundledGameset, IsExportedUnpackedInstalledAndPlayedWithTheSameFiles)
{
    const QString name = GetParam();
    QTemporaryDir away;
    const QString archive = away.filePath(name + ".twdz");
    support::TestServices exporting;
    exporting.messages.expect(MessageButton::Ok);
    ASSERT_TRUE(editor::GamesetExport(exporting.files, exporting.messages, bundledDir())
                    .exportGameset(name + '/' + name + ".twd", archive))
        << exporting.messages.texts().join(" / ").toStdString();

    const QString unzipped = away.filePath("unzipped");
    ASSERT_TRUE(run("unzip", {"-q", archive, "-d", unzipped}));
    expectSameFiles(unzipped, name);

    support::TestServices player;
    // The index starts with its heading alone, so whatever follows it later was added by the
    // installation.
    player.writeFile("qorvel.ini", "\"[Categories]\"\r\n");
    install(player, archive);
    // Sorted like the folder listing, as a gameset's name may fall on either side of the index:
    // "animals" comes before "qorvel.ini", "zoo" would come after.
    QStringList folder{name, "qorvel.ini"};
    folder.sort();
    EXPECT_EQ(filesIn(player.programFolder()), folder) << "nothing unfinished is left";
    expectSameFiles(player.path(name), name);
    const QByteArray title = records::findTitleName(readAll(player.path(name + '/' + name + ".twd")))
                                 .value_or(QByteArray());
    // The new record joins title and folder name with a dot: a gameset "pets" titled "My Pets"
    // would add "category=My Pets.pets", quoted and ended by CR LF.
    EXPECT_EQ(player.readFile("qorvel.ini"),
              "\"[Categories]\"\r\n\"category=" + title + "." + name.toUtf8() + "\"\r\n");
    expectPlayable(player, name);
}

INSTANTIATE_TEST_SUITE_P(Bundled, EveryBundledGameset,
                         testing::ValuesIn(QDir(bundledDir()).entryList(QDir::Dirs |
                                                                        QDir::NoDotAndDotDot)),
                         [](const testing::TestParamInfo<QString>& info) {
                             // The folder name becomes part of the test's name, so it may hold
                             // only letters, digits and underscores.
                             return info.param.toStdString();
                         });

// zip -j: the folder's files side by side, as a teacher would make one by hand.
TEST(InfoZip, AFileZippedFromAGamesetFolderInstalls)
{
    QTemporaryDir away;
    const QString archive = away.filePath("animals.twdz");
    QStringList arguments{"-q", "-j", archive};
    for (const QString& file : sharedFiles("animals"))
        arguments << bundledDir() + "/animals/" + file;
    ASSERT_TRUE(run("zip", arguments));
    support::TestServices player;
    player.writeFile("qorvel.ini", "\"[Categories]\"\r\n");
    install(player, archive);
    expectSameFiles(player.path("animals"), "animals");
    expectPlayable(player, "animals");
}

TEST(InfoZip, AFileEncryptedByZipIsRefused)
{
    QTemporaryDir away;
    const QString archive = away.filePath("animals.twdz");
    // -P passes the password as an argument, so zip does not stop to prompt for one.
    ASSERT_TRUE(run("zip", {"-q", "-j", "-P", "secret", archive,
                            bundledDir() + "/animals/animals.twd"}));
    records::ArchiveProblem problem;
    // The refusal comes from opening the archive, before any installation is set up.
    EXPECT_FALSE(records::GamesetArchive::open(archive, problem));
    EXPECT_EQ(problem.refusal, records::ArchiveRefusal::Encrypted);
}

} // namespace
