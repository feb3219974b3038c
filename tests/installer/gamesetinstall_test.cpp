// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesetfolders.h"
#include "installer/gamesetinstall.h"
#include "installer/gamesetlist.h"
#include "installer/gamesetscan.h"
#include "support/testservices.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using gamesetfolders::readFile;
using gamesetfolders::writeFile;
using gamesetfolders::writeGameset;
using installer::GamesetList;
using platform::MessageButton;

namespace
{

// Runs installs between real folders and checks what they leave on disk, in the category index, in
// the status texts and in the message boxes. The fixture starts each test with a source folder
// holding the gameset "cats" and a program folder with an index. A test then changes these
// folders, announces the box it expects and calls install(), which scans, ticks and installs in
// one go. Two hooks act inside that call: `meanwhile` runs between scan and install, and onStatus
// runs at each status text. Refused installs are judged by comparing folders and index with their
// state before the call.
class Install : public testing::Test
{
protected:
    // The two items in cats.twd make cat.gif and cat.wav part of the gameset; a file that no item
    // names would be left behind by the install. The index starts with its heading alone, so a
    // test sees exactly which category lines were added.
    void SetUp() override
    {
        ASSERT_TRUE(source.isValid());
        writeGameset(source.path(), "cats", "Cats", {"P cat.gif", "S cat.wav"});
        writeFile(source.path(), "cat.wav", "RIFF cat");
        writeFile(source.path(), "cat.gif", "GIF89a cat");
        services.writeFile("qorvel.ini", "\"[Categories]\"\r\n");
    }

    // Scans `folder`, ticks `names`, runs `meanwhile` and installs them; the status texts
    // of this install are kept.
    bool install(const QString& folder, const QStringList& names,
                 const std::function<void()>& meanwhile = {})
    {
        // A fresh list keeps the entries and ticks of an earlier install in the same test out of
        // this one.
        list = GamesetList();
        EXPECT_TRUE(installer::ScanGamesets(services.files, folder, list));
        for (const QString& name : names)
            EXPECT_TRUE(gamesetfolders::tick(list, name)) << name.toStdString();
        installer::GamesetInstall installation(services.files, services.messages,
                                               services.programFolder());
        statuses.clear();
        // The text is stored before onStatus runs, so a hook that disturbs the folders still
        // leaves the status that triggered it in `statuses`. The hook runs inside InstallGamesets,
        // which is how a test can break an install halfway.
        installation.setStatusHandler([this](const QString& text) {
            statuses << text;
            if (onStatus)
                onStatus(text);
        });
        // Runs after the scan has succeeded and the ticks are set, so whatever it removes or
        // limits is met by the install alone.
        if (meanwhile)
            meanwhile();
        return installation.InstallGamesets(folder, list);
    }

    // Fixed to the folder "cats"; tests of other gamesets build their paths with services.path().
    QString destination(const QString& name) const { return services.path("cats/" + name); }
    // Sorted by name, so a result can be compared with a literal list whatever order the file
    // system returns. Hidden entries are left out; allEntriesOf() is the one to use when leftovers
    // matter.
    QStringList entriesOf(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
    }
    // Hidden ones too: what an install leaves beside the gameset folders.
    QStringList allEntriesOf(const QString& folder) const
    {
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                      QDir::Name);
    }

public:
    // These are public because the lambdas in FailureCase are no members of the fixture and reach
    // `services` and `source` through an Install&.
    support::TestServices services;
    QTemporaryDir source;
    GamesetList list;
    QStringList statuses;
    std::function<void(const QString&)> onStatus; // called with each status text
};

TEST_F(Install, CopiesEveryFileOfTheFolderAndAddsTheCategory)
{
    ASSERT_TRUE(install(source.path(), {"cats"}));

    EXPECT_EQ(entriesOf(services.path("cats")), QStringList({"cat.gif", "cat.wav", "cats.twd"}));
    EXPECT_EQ(readFile(destination("cat.wav")), "RIFF cat");
    EXPECT_EQ(readFile(destination("cats.twd")), readFile(source.path() + "/cats.twd"));
    // An index line joins title and gameset name with a full stop: title "Cats" and file cats.twd
    // give "category=Cats.cats".
    EXPECT_EQ(services.readFile("qorvel.ini"), "\"[Categories]\"\r\n\"category=Cats.cats\"\r\n");
    EXPECT_TRUE(statuses.contains("Copying " + source.path() + "/cat.wav   to   " +
                                  destination("cat.wav")));
    // Stops the test when there are fewer than two texts, since size() - 2 would then be a
    // negative index.
    ASSERT_GE(statuses.size(), 2);
    EXPECT_EQ(statuses.at(statuses.size() - 2),
              "Done copying cardsets.  Updating QORVEL.INI file with categories.");
    EXPECT_EQ(statuses.last(), "Files copied and QORVEL.INI updated with categories.");
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

TEST_F(Install, ASecondInstallDeletesEachFileFirstAndKeepsTheOthers)
{
    ASSERT_TRUE(install(source.path(), {"cats"}));
    // Neither this file nor the picture below is named by the gameset, so both stand for a user's
    // own files that a reinstall has to leave alone.
    writeFile(services.path("cats"), "my notes.txt", "mine");
    writeFile(services.path("cats"), "my pictures/dog.bmp", "BM dog");
    writeFile(source.path(), "cat.wav", "RIFF louder cat");
    statuses.clear();

    ASSERT_TRUE(install(source.path(), {"cats"}));

    for (const char* name : {"cat.wav", "cat.gif", "cats.twd"})
        EXPECT_TRUE(statuses.contains("Deleting Existing " + destination(name))) << name;
    // -1 means not seen yet. lastDelete moves on with each match while firstCopy keeps its first
    // one: deletes at 0, 1 and 2 with a first copy at 3 pass as 2 < 3, but a further delete at 5
    // would fail. Without a copy firstCopy stays -1 and the check fails too.
    qsizetype lastDelete = -1;
    qsizetype firstCopy = -1;
    for (qsizetype i = 0; i < statuses.size(); ++i) {
        if (statuses[i].startsWith("Deleting Existing "))
            lastDelete = i;
        if (firstCopy < 0 && statuses[i].startsWith("Copying "))
            firstCopy = i;
    }
    EXPECT_LT(lastDelete, firstCopy);
    EXPECT_EQ(readFile(destination("cat.wav")), "RIFF louder cat");
    EXPECT_EQ(readFile(destination("my notes.txt")), "mine");
    EXPECT_EQ(readFile(destination("my pictures/dog.bmp")), "BM dog");
    // Looks at hidden entries as well, so a temporary folder left over from replacing the gameset
    // would show up here.
    EXPECT_EQ(allEntriesOf(services.programFolder()), QStringList({"cats", "qorvel.ini"}));
    // The second install has to find its own category line again; a line merely appended would
    // appear twice.
    EXPECT_EQ(services.readFile("qorvel.ini"), "\"[Categories]\"\r\n\"category=Cats.cats\"\r\n");
}

TEST_F(Install, FromItsOwnFolderItCopiesNothingButRecordsTheCategory)
{
    // "cats" in the program folder is where a gameset of that name is installed to, so source and
    // destination coincide.
    const QString own = services.path("cats");
    writeGameset(own, "cats", "Own Cats");
    writeFile(own, "meow.wav", "RIFF");
    services.messages.expect(MessageButton::Ok);

    ASSERT_TRUE(install(own, {"cats"}));

    ASSERT_EQ(services.messages.shown().size(), 1);
    EXPECT_EQ(services.messages.last().text,
              "Source and Destination are the same.  Files WILL NOT be copied, but the "
              "QORVEL.INI will be updated with this category.");
    EXPECT_EQ(services.messages.last().title, "QORVEL Information!");
    EXPECT_EQ(services.messages.last().icon, platform::MessageIcon::Information);
    // meow.wav is named by no item and is still there: the folder was neither emptied nor rebuilt.
    EXPECT_EQ(entriesOf(own), QStringList({"cats.twd", "meow.wav"}));
    EXPECT_FALSE(statuses.join('\n').contains("Copying"));
    EXPECT_EQ(services.readFile("qorvel.ini"),
              "\"[Categories]\"\r\n\"category=Own Cats.cats\"\r\n");
}

TEST_F(Install, TheSameFolderUnderAnotherNameIsNotCopiedOntoItself)
{
    const QString own = services.path("cats");
    writeGameset(own, "cats", "Cats");
    // The link gives the destination a second path. Comparing the two paths as text would find
    // them different, and deleting the "existing" files would then delete the source itself.
    const QString link = source.path() + "/link";
    ASSERT_TRUE(QFile::link(own, link));
    services.messages.expect(MessageButton::Ok);

    ASSERT_TRUE(install(link, {"cats"}));

    EXPECT_EQ(services.messages.last().title, "QORVEL Information!");
    // This is what writeGameset wrote above, so the file survived with its contents.
    EXPECT_EQ(readFile(own + "/cats.twd"), "\"title:Cats\"\r\n\"T cats\"\r\n\"T pair\"\r\n");
}

// Each failure: one error box, the install ends at once and no category is recorded.
struct FailureCase {
    // Also serves as the test name's suffix, so it may hold letters, digits and underscores but no
    // blanks.
    const char* description;
    std::function<void(Install&)> arrange;
    const char* message;
};

// GoogleTest finds this by argument-dependent lookup and prints the description for a failing
// parameter, where it would otherwise dump the bytes of the struct.
void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.description;
}

// Adds the parameter to the existing fixture through WithParamInterface; TestWithParam would bring
// in a second testing::Test base.
class InstallFailure : public Install, public testing::WithParamInterface<FailureCase>
{
};

TEST_P(InstallFailure, ShowsItsMessageAndRecordsNothing)
{
    GetParam().arrange(*this);
    // Read after arrange(), so the comparison below covers the install alone and not what the case
    // set up.
    const QByteArray indexBefore = services.readFile("qorvel.ini");
    services.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(install(source.path(), {"cats"}));

    // An ASSERT, because last() below needs a box to have been shown.
    ASSERT_EQ(services.messages.shown().size(), 1);
    EXPECT_EQ(services.messages.last().text, GetParam().message);
    EXPECT_EQ(services.messages.last().title, "QORVEL Game Install Error!");
    EXPECT_EQ(services.messages.last().icon, platform::MessageIcon::Error);
    EXPECT_EQ(services.readFile("qorvel.ini"), indexBefore);
    EXPECT_FALSE(statuses.contains("Files copied and QORVEL.INI updated with categories."));
}

// The cases fail at different points: a source entry that cannot be read as a file, an existing
// file that may not be replaced, and a plain file standing where the gameset folder has to be.
INSTANTIATE_TEST_SUITE_P(
    Steps, InstallFailure,
    testing::Values(FailureCase{"ANamedFileIsAFolder",
                                [](Install& t) {
                                    // The file has to go first, as mkdir fails while the name is
                                    // taken. The item "S cat.wav" still names it, so the install
                                    // cannot pass over the folder as unrelated.
                                    QFile::remove(t.source.path() + "/cat.wav");
                                    QDir(t.source.path()).mkdir("cat.wav");
                                },
                                "There was an error copying a file."},
                    FailureCase{"ReadOnlyFileInDestination",
                                [](Install& t) {
                                    // Creates the destination folder with a file of the same name
                                    // as one to be copied, so the install has to replace it.
                                    const QString locked =
                                        writeFile(t.services.path("cats"), "cat.wav", "old");
                                    // Takes away the write permission. On Unix deleting a file
                                    // depends on the permissions of its folder, so a plain delete
                                    // would still succeed here; the file's own state has to be
                                    // respected for the case to fail.
                                    QFile::setPermissions(locked,
                                                          QFile::ReadOwner | QFile::ReadUser);
                                },
                                "There was an error replacing a file."},
                    FailureCase{"DestinationIsAFile",
                                [](Install& t) { t.services.writeFile("cats", "not a folder"); },
                                "There was an error copying a file."}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.description; });

// The source changes between the scan and the install (a disc ejected, a file removed): the
// install fails before it creates or deletes anything, so an installed gameset stays whole.
TEST_F(Install, ASourceThatNoLongerHoldsTheGamesetFailsBeforeTouchingAnything)
{
    struct Case {
        const char* description;
        std::function<void(const QString& folder)> change;
    } cases[] = {
        {"folder gone", [](const QString& folder) { QDir(folder).removeRecursively(); }},
        {"gameset file gone", [](const QString& folder) { QFile::remove(folder + "/cats.twd"); }},
    };
    // Puts a complete gameset in place, which both cases then try to replace; the snapshots below
    // are what has to remain.
    ASSERT_TRUE(install(source.path(), {"cats"}));
    const QStringList installed = entriesOf(services.path("cats"));
    const QByteArray index = services.readFile("qorvel.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // Each case destroys its source, so each gets a new one and leaves the fixture's folder
        // alone.
        QTemporaryDir again;
        writeGameset(again.path(), "cats", "Cats");
        writeFile(again.path(), "cat.wav", "RIFF new cat");
        // Drops the box of the previous case, so that texts() below holds this case's box alone.
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);

        // The change is passed as `meanwhile` because made any earlier it would already disturb
        // the scan, which install() expects to succeed.
        EXPECT_FALSE(install(again.path(), {"cats"}, [&] { c.change(again.path()); }));

        EXPECT_EQ(services.messages.texts(), QStringList({"There was an error copying a file."}));
        EXPECT_EQ(entriesOf(services.path("cats")), installed);
        EXPECT_EQ(readFile(destination("cat.wav")), "RIFF cat");
        EXPECT_EQ(services.readFile("qorvel.ini"), index);
        // Not even a "Deleting Existing" text was reported, so the source was found wanting before
        // the first step on the destination.
        EXPECT_TRUE(statuses.isEmpty()) << statuses.join('\n').toStdString();
    }
}

// A reinstall that fails halfway through copying (the source folder renamed away, a file
// that can no longer be copied) leaves the installed gameset as it was, every file of it, and
// nothing of the new copy beside it.
TEST_F(Install, AnInstallThatFailsMidwayLeavesTheInstalledGamesetWhole)
{
    struct Case {
        const char* description;
        std::function<void(const QString& folder)> change;
    } cases[] = {
        {"source renamed away",
         [](const QString& folder) { QDir().rename(folder, folder + " moved"); }},
        {"a file turned into a folder",
         [](const QString& folder) {
             // All three names are changed, so the case does not depend on the order in which the
             // files are copied.
             for (const char* name : {"cat.wav", "cat.gif", "cats.twd"}) {
                 QFile::remove(folder + '/' + name);
                 QDir(folder).mkdir(name);
             }
         }},
    };
    ASSERT_TRUE(install(source.path(), {"cats"}));
    writeFile(services.path("cats"), "my notes.txt", "mine");
    writeFile(services.path("cats"), "my pictures/dog.bmp", "BM dog");
    const QStringList installed = entriesOf(services.path("cats"));
    const QByteArray gameset = readFile(destination("cats.twd"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        // The source lies one level down, so when a case renames it to "again moved" it stays
        // inside `parent` and is removed with it.
        QTemporaryDir parent;
        const QString again = parent.filePath("again");
        // Title and file contents differ from the installed ones, so a single file taken over from
        // the new copy would be noticed below.
        writeGameset(again, "cats", "New Cats", {"P cat.gif", "S cat.wav"});
        writeFile(again, "cat.wav", "RIFF new cat");
        writeFile(again, "cat.gif", "GIF89a new cat");
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);
        int copies = 0;
        onStatus = [&](const QString& text) {
            // The count goes up for "Copying" texts alone, because && skips the increment for
            // others. The first gives 1 and nothing happens, the second gives 2 and makes the
            // change, and later ones give 3 or more, so the change is made once.
            if (text.startsWith("Copying ") && ++copies == 2)
                c.change(again);
        };

        EXPECT_FALSE(install(again, {"cats"}));
        // The hook refers to `copies`, `again` and `c`, which end with this turn of the loop; left
        // in place it would refer to dead variables.
        onStatus = {};

        EXPECT_EQ(services.messages.texts(), QStringList({"There was an error copying a file."}));
        EXPECT_EQ(entriesOf(services.path("cats")), installed);
        EXPECT_EQ(readFile(destination("cat.wav")), "RIFF cat");
        EXPECT_EQ(readFile(destination("cats.twd")), gameset);
        EXPECT_EQ(readFile(destination("my pictures/dog.bmp")), "BM dog");
        EXPECT_EQ(allEntriesOf(services.programFolder()), QStringList({"cats", "qorvel.ini"}));
    }
}

TEST_F(Install, OnlyWhatLiesInTheSourceFolderIsCopied)
{
    // A separate folder gives the links below a target that really exists but lies outside the
    // source.
    QTemporaryDir outside;
    const QString secret = writeFile(outside.path(), "secret.txt", "not yours");
    ASSERT_TRUE(QFile::link(secret, source.path() + "/leak.txt"));
    ASSERT_TRUE(QFile::link(outside.path(), source.path() + "/elsewhere"));
    ASSERT_TRUE(QFile::link(source.path() + "/missing", source.path() + "/dangling"));
    // This link stays within the source folder, so unlike the three above it leads to something
    // that may be copied.
    ASSERT_TRUE(QFile::link(source.path() + "/cat.wav", source.path() + "/meow.wav"));
    // Rewrites cats.twd so that items name every link. Files without an item are skipped anyway,
    // and the test would then prove nothing about links.
    writeGameset(source.path(), "cats", "Cats",
                 {"P cat.gif", "S cat.wav", "S meow.wav", "P leak.txt", "P elsewhere",
                  "S dangling"});

    // Links that lead outside or nowhere are passed over without failing the install.
    ASSERT_TRUE(install(source.path(), {"cats"}));

    EXPECT_EQ(entriesOf(services.path("cats")),
              QStringList({"cat.gif", "cat.wav", "cats.twd", "meow.wav"}));
    EXPECT_EQ(readFile(destination("meow.wav")), "RIFF cat");
    // The copy has to be a file of its own; a copied link would break as soon as the source folder
    // went away.
    EXPECT_FALSE(QFileInfo(destination("meow.wav")).isSymLink());
}

// A full disk, as a file size limit makes it: the failing step says so and nothing is reported
// as copied; the category index stays whole.
TEST_F(Install, AFullDiskFailsTheStepThatWritesAndKeepsTheIndex)
{
    // Limits are in bytes per file. With 5 even cat.wav, 8 bytes long, cannot be written. With 45
    // the gameset's files fit, and so does the index written below, which is exactly 45 bytes; the
    // line "category=Cats.cats" adds 22 with its quotes and line end, and 67 no longer fit.
    struct Case {
        rlim_t limit;
        const char* message;
    } cases[] = {{5, "There was an error copying a file."},
                 {45, "There was an error accessing QORVEL.INI."}};
    services.writeFile("qorvel.ini", "\"; the categories that the launcher offers\"\r\n");
    // Writing beyond the limit raises SIGXFSZ, which ends the process by default. Ignored, it lets
    // the write fail with an error that the install can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        // Removes what the previous case copied, so that each one starts without an installed
        // gameset.
        QDir(services.path("cats")).removeRecursively();
        const QByteArray index = services.readFile("qorvel.ini");
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);

        // The limit is set in `meanwhile`, so the scan and the test's own files are not subject to
        // it.
        const bool installed = install(source.path(), {"cats"}, [&] {
            rlimit small = saved;
            // Only the soft limit is lowered. The hard limit stays as it was, which lets an
            // unprivileged process raise the soft one again afterwards.
            small.rlim_cur = c.limit;
            setrlimit(RLIMIT_FSIZE, &small);
        });
        // Lifted before the checks, as the limit holds for the whole process, including a test log
        // written to a file.
        setrlimit(RLIMIT_FSIZE, &saved);

        EXPECT_FALSE(installed);
        EXPECT_EQ(services.messages.texts(), QStringList({c.message}));
        EXPECT_EQ(services.readFile("qorvel.ini"), index);
        EXPECT_FALSE(statuses.contains("Files copied and QORVEL.INI updated with categories."));
    }
    std::signal(SIGXFSZ, previousHandler);
}

TEST_F(Install, ATitleWithFullStopsIsRecordedWithoutThemAndTheStatusSaysSo)
{
    writeGameset(source.path(), "usstates", "U.S. States");

    ASSERT_TRUE(install(source.path(), {"usstates"}));

    // The full stop separates title from name in this line, so those inside "U.S. States" are
    // dropped and the one before "usstates" remains.
    EXPECT_EQ(services.readFile("qorvel.ini"),
              "\"[Categories]\"\r\n\"category=US States.usstates\"\r\n");
    EXPECT_EQ(statuses.last(), "Files copied and QORVEL.INI updated with categories.  "
                               "\"U.S. States\" is listed as \"US States\": a category name "
                               "holds no full stop.");
}

TEST_F(Install, AReadOnlyFileStopsEverythingAfterIt)
{
    const QString locked = writeFile(services.path("cats"), "cat.wav", "old");
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadUser);
    services.messages.expect(MessageButton::Ok);

    EXPECT_FALSE(install(source.path(), {"cats"}));

    EXPECT_EQ(readFile(locked), "old");
    // The refusal comes while existing files are being cleared away, which is before the first
    // copy.
    EXPECT_FALSE(statuses.join('\n').contains("Copying"));
}

TEST_F(Install, WithoutACategoryIndexTheFilesAreCopiedAndNoIndexIsMade)
{
    QFile::remove(services.path("qorvel.ini"));
    services.messages.expect(MessageButton::Ok);

    // Reported as failed although the files are in place: the index is updated last, and a missing
    // one does not undo the copying.
    EXPECT_FALSE(install(source.path(), {"cats"}));

    EXPECT_EQ(services.messages.texts(), QStringList({"There was an error accessing QORVEL.INI."}));
    EXPECT_EQ(entriesOf(services.path("cats")), QStringList({"cat.gif", "cat.wav", "cats.twd"}));
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"cats"}));
}

TEST_F(Install, GamesetsNewToTheIndexAreAddedInListOrder)
{
    writeGameset(source.path(), "dogs", "Dogs");
    writeGameset(source.path(), "birds", "Birds");

    // The ticks are set in another order than the names were written, to show that ticking order
    // has no influence.
    ASSERT_TRUE(install(source.path(), {"dogs", "cats", "birds"}));

    // The expected text is built from the list itself, because the order in which a scan meets the
    // files depends on the file system. Entries count from 1, and all three are ticked, so each
    // one has a line.
    QByteArray expected = "\"[Categories]\"\r\n";
    for (int k = 1; k <= list.GamesetCount(); ++k)
        expected += "\"category=" + list.GamesetTitles(k).toUtf8() + '.' +
                    list.GamesetNames(k).toUtf8() + "\"\r\n";
    EXPECT_EQ(services.readFile("qorvel.ini"), expected);
}

// The bounds of a gameset file (.twdz) hold for a folder too, by the sizes its files state: a
// sparse file of gigabytes, or files that come to more than a gameset holds, are refused before
// anything is copied. A file the gameset does not name is no part of it.
TEST_F(Install, FilesBeyondAGamesetsBoundsAreRefusedBeforeCopying)
{
    // 64 bits wide because 3 * 1024 * MB is 3221225472, more than a 32-bit int can hold.
    constexpr qint64 MB = 1024 * 1024;
    const struct Case {
        const char* what;
        QList<std::pair<QString, qint64>> files; // each named by an item
        const char* tooLarge;                    // the file named, "" for any
    } cases[] = {
        {"a sparse file of 3 GB", {{"cat.wav", 3 * 1024 * MB}}, "cat.wav"},
        {"a file just over 256 MB", {{"cat.wav", 256 * MB + 1}}, "cat.wav"},
        {"five files of 250 MB",
         {{"a.wav", 250 * MB}, {"b.wav", 250 * MB}, {"c.wav", 250 * MB}, {"d.wav", 250 * MB},
          {"e.wav", 250 * MB}},
         ""},
    };
    const QByteArray index = services.readFile("qorvel.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        QList<QByteArray> items;
        for (const auto& [name, size] : c.files) {
            QFile file(writeFile(folder.path(), name, "RIFF"));
            // Sets the size without writing the data; where the file system supports sparse files,
            // gigabytes take almost no room.
            ASSERT_TRUE(file.resize(size));
            items << "S " + name.toUtf8() << "T pair";
        }
        writeGameset(folder.path(), "cats", "Cats", items);
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);

        EXPECT_FALSE(install(folder.path(), {"cats"}));

        ASSERT_EQ(services.messages.texts().size(), 1);
        const QString message = services.messages.texts().first();
        const QString start = "The gameset file \"cats.twd\" cannot be installed: its files "
                              "come to more than a gameset can hold (\"";
        EXPECT_TRUE(message.startsWith(start)) << message.toStdString();
        // The exact file is checked where a single one is to blame. When the sum is too large, the
        // test leaves open which file the message names.
        if (*c.tooLarge)
            EXPECT_EQ(message, start + c.tooLarge + "\" is too large).  Nothing was installed.");
        EXPECT_EQ(allEntriesOf(services.programFolder()), QStringList({"qorvel.ini"}));
        EXPECT_EQ(services.readFile("qorvel.ini"), index);
        EXPECT_TRUE(statuses.isEmpty()) << statuses.join('\n').toStdString();
    }

    // The counterpart to the cases above: 3 GB beside the gameset, but named by no item, so the
    // install succeeds and leaves it behind.
    QFile beside(writeFile(source.path(), "huge.wav", "RIFF"));
    ASSERT_TRUE(beside.resize(3 * 1024 * MB));
    EXPECT_TRUE(install(source.path(), {"cats"}));
    EXPECT_EQ(entriesOf(services.path("cats")), QStringList({"cat.gif", "cat.wav", "cats.twd"}));
}

// A folder of many gamesets (the product disc's): each install copies its gameset file and the
// files its items name, found ignoring case; nothing of the other gamesets, and nothing that
// the board would not follow or that is missing.
TEST_F(Install, EachGamesetReceivesOnlyTheFilesItsItemsName)
{
    // DOG.GIF has to find dog.gif, cat.wav is shared with "cats", ../cat.gif leads out of the
    // folder and gone.wav does not exist. That leaves three files and dogs.twd itself.
    writeGameset(source.path(), "dogs", "Dogs",
                 {"P DOG.GIF", "S cat.wav", "S bark.wav", "T dog", "P ../cat.gif", "S gone.wav"});
    writeFile(source.path(), "dog.gif", "GIF89a dog");
    writeFile(source.path(), "bark.wav", "RIFF bark");
    writeFile(source.path(), "notes.txt", "not named");

    ASSERT_TRUE(install(source.path(), {"dogs", "cats"}));

    EXPECT_EQ(entriesOf(services.path("dogs")),
              QStringList({"bark.wav", "cat.wav", "dog.gif", "dogs.twd"}));
    EXPECT_EQ(entriesOf(services.path("cats")), QStringList({"cat.gif", "cat.wav", "cats.twd"}));
    QStringList copied = statuses.filter("Copying ");
    // The same text may be reported more than once, so distinct ones are counted: four for "dogs"
    // and three for "cats" make 7. cat.wav counts twice, since its two destinations give different
    // texts.
    copied.removeDuplicates();
    EXPECT_EQ(copied.size(), 7) << copied.join('\n').toStdString();
    EXPECT_FALSE(statuses.join('\n').contains("notes.txt"));
}

TEST_F(Install, AnExistingStatementIsReplacedInPlace)
{
    // The first line belongs to "cats" although its case differs. "wildcats" merely ends in the
    // same letters and has to stay, so the whole name after the full stop is what counts.
    services.writeFile("qorvel.ini", "\"CATEGORY=Old Cats.CATS\"\r\n"
                                     "\"category=Wild Cats.wildcats\"\r\n"
                                     "; hand-written note\r\n");

    ASSERT_TRUE(install(source.path(), {"cats"}));

    // The new line takes the place of the old one instead of going to the end. Rewriting also puts
    // the unquoted note in quotes.
    EXPECT_EQ(services.readFile("qorvel.ini"), "\"category=Cats.cats\"\r\n"
                                               "\"category=Wild Cats.wildcats\"\r\n"
                                               "\"; hand-written note\"\r\n");
}

// A gameset that could be copied but never played, or would take a file of the program
// folder's place, is refused before anything is written, the gameset ticked before it too.
TEST_F(Install, AGamesetTheFolderOrTheIndexCannotKeepIsRefusedBeforeAnythingIsWritten)
{
    // `name` is the file name without its ending. `file` gives the raw contents where the title
    // itself is at fault; otherwise writeGameset makes a valid file and the name alone is the
    // reason for refusal. Names with a double quote or a backslash can exist as files on Unix.
    const struct Case {
        QString name;
        QByteArray file;
        QString message;
    } cases[] = {
        {"hzip", "title:X\"\r\n\"T a\"\r\n\"T b\"\r\n",
         "The gameset file \"hzip.twd\" cannot be installed: its title \"X\"\" holds a double "
         "quote (\"), which the list of categories (QORVEL.INI) cannot keep.  Please change the "
         "title.  Nothing was installed."},
        {"cats ", {},
         "The gameset file \"cats .twd\" cannot be installed: the name of a gameset cannot begin "
         "or end with a blank.  Please rename the file.  Nothing was installed."},
        {"say\"hi", {},
         "The gameset file \"say\"hi.twd\" cannot be installed: the name of a gameset cannot "
         "hold a double quote (\").  Please rename the file.  Nothing was installed."},
        {"twindle.conf", {},
         "The gameset file \"twindle.conf.twd\" cannot be installed: \"twindle.conf\" is a name "
         "that Twindle Zodovovavor keeps for its own files.  Please rename the file.  Nothing "
         "was installed."},
        {"up\\..", {},
         "The gameset file \"up\\...twd\" cannot be installed: the name of a gameset cannot hold "
         "a backslash (\\) or a control character.  Please rename the file.  Nothing was "
         "installed."},
    };
    const QByteArray index = services.readFile("qorvel.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QTemporaryDir folder;
        // A faultless gameset is ticked along with the refused one; that no "cats" folder appears
        // shows that all ticked ones are checked before the first is copied.
        writeGameset(folder.path(), "cats", "Cats");
        if (c.file.isEmpty())
            writeGameset(folder.path(), c.name, "Refused");
        else
            writeFile(folder.path(), c.name + ".twd", c.file);
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);

        EXPECT_FALSE(install(folder.path(), {"cats", c.name}));

        EXPECT_EQ(services.messages.texts(), QStringList({c.message}));
        EXPECT_EQ(services.messages.last().title, "QORVEL Game Install Error!");
        EXPECT_EQ(allEntriesOf(services.programFolder()), QStringList({"qorvel.ini"}));
        EXPECT_EQ(services.readFile("qorvel.ini"), index);
        EXPECT_TRUE(statuses.isEmpty()) << statuses.join('\n').toStdString();
    }
}

TEST_F(Install, AGamesetWithoutTitleIsRecordedUnderItsName)
{
    // Only blanks follow the colon, so the trimmed title is empty and the gameset name stands on
    // both sides of the full stop.
    writeFile(source.path(), "blank.twd", "\"title:  \"\r\n\"T a\"\r\n\"T b\"\r\n");

    ASSERT_TRUE(install(source.path(), {"blank"}));

    EXPECT_EQ(services.readFile("qorvel.ini"), "\"[Categories]\"\r\n\"category=blank.blank\"\r\n");
}

} // namespace
