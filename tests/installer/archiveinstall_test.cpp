// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesetfolders.h"
#include "installer/archivemessage.h"
#include "installer/frmcardinstall.h"
#include "installer/gamesetinstall.h"
#include "records/gamesetarchive.h"
#include "support/testservices.h"
#include "support/zipfiles.h"
#include "widgets/drivelist.h"
#include "widgets/fitlabel.h"
#include "widgets/folderlist.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

using gamesetfolders::readFile;
using gamesetfolders::writeFile;
using installer::ArchiveInstall;
using installer::frmCardInstall;
using platform::MessageButton;
using support::ZipEntry;

namespace
{

// Installs gameset archives into a temporary program folder and checks the folder, the category
// index, the messages and the status texts that result. ArchiveInstallTest builds a small archive
// and runs it through GamesetArchive::open and GamesetInstall::InstallArchive.
// ArchiveInstallScreen reaches the same work through the form, by click, menu or drop. Answers to
// message boxes are queued with expect() before the step that asks for them, and the shown
// messages are read afterwards. Refusals and failures are checked as closely as successes, mostly
// by listing what the program folder holds.
const QByteArray Picture = "GIF89a dog";
const QByteArray Sound = "RIFF bark";
const QByteArray Index = "\"[Categories]\"\r\n";

// The media named here must match the entries of animalsArchive(), so that the archive holds every
// file its gameset asks for.
QByteArray animalsFile()
{
    return support::gamesetFile("Animals", {"P dog.gif", "S bark.wav"});
}

// A complete gameset: the gameset file, whose base name becomes the folder's name, and the two
// media files it refers to.
QByteArray animalsArchive()
{
    return support::zipBytes({{"animals.twd", animalsFile(), S_IFREG | 0644, 0, true},
                              {"dog.gif", Picture},
                              {"bark.wav", Sound}});
}

// Hidden entries are included, so a temporary folder or file left behind by an installation makes
// the comparison fail. Sorting by name keeps the expected lists stable.
QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Gives each test its own program folder with a category index, and a separate source folder that
// holds the archive, so that entries found in the program folder come from the installation or
// from the test itself.
class ArchiveInstallTest : public testing::Test
{
protected:
    void SetUp() override
    {
        services.writeFile("qorvel.ini", Index);
        archivePath = writeFile(source.path(), "animals.twdz", animalsArchive());
    }

    // Opens and installs in one step, as a user would see it. The file must pass open(): the
    // EXPECT reports a refused one, because Failed alone could not be told from the failure that
    // some tests want from the installation itself.
    ArchiveInstall install(const QString& path)
    {
        records::ArchiveProblem problem;
        auto archive = records::GamesetArchive::open(path, problem);
        EXPECT_TRUE(archive) << int(problem.refusal);
        if (!archive)
            return ArchiveInstall::Failed;
        installer::GamesetInstall installation(services.files, services.messages,
                                               services.programFolder());
        // Status texts are gathered in order, which lets a test also prove that an installation
        // never got as far as copying.
        installation.setStatusHandler([this](const QString& text) { statuses << text; });
        return installation.InstallArchive(*archive, path);
    }

    support::TestServices services;
    QTemporaryDir source;
    QString archivePath;
    // Keeps adding up over several calls of install() within one test.
    QStringList statuses;
};

TEST_F(ArchiveInstallTest, InstallsTheGamesetAsAFolderAndRecordsItsCategory)
{
    ASSERT_EQ(install(archivePath), ArchiveInstall::Installed);
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"animals", "qorvel.ini"}));
    // The archive itself is not copied, only its entries.
    EXPECT_EQ(entriesOf(services.path("animals")),
              QStringList({"animals.twd", "bark.wav", "dog.gif"}));
    EXPECT_EQ(services.readFile("animals/animals.twd"), animalsFile());
    EXPECT_EQ(services.readFile("animals/dog.gif"), Picture);
    // The new line goes after what the index already held and gives the title first, then the
    // folder: \"Animals\" and \"animals\".
    EXPECT_EQ(services.readFile("qorvel.ini"), Index + "\"category=Animals.animals\"\r\n");
    EXPECT_EQ(statuses,
              QStringList({"Copying " + archivePath + "   to   " + services.path("animals"),
                           "Done copying cardsets.  Updating QORVEL.INI file with "
                           "categories.",
                           "Files copied and QORVEL.INI updated with categories."}));
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

// An existing folder of the name, spelt in any case, is replaced whole or kept whole.
TEST_F(ArchiveInstallTest, AsksBeforeReplacingAnExistingFolder)
{
    // No comes first and leaves the folder as it was; each round then writes the old file and the
    // index again, so that Yes starts from the same state.
    for (const MessageButton answer : {MessageButton::No, MessageButton::Yes}) {
        SCOPED_TRACE(support::buttonName(answer));
        services.writeFile("Animals/mine.gif", "mine");
        services.writeFile("qorvel.ini", Index);
        // Without clearing, the second round would count the question of the first and find two
        // messages.
        services.messages.clear();
        services.messages.expect(answer);
        const ArchiveInstall result = install(archivePath);
        ASSERT_EQ(services.messages.shown().size(), 1);
        const platform::MessageRequest& asked = services.messages.last();
        // The question names the folder as it is spelt on disk, \"Animals\", though the gameset
        // calls it \"animals\".
        EXPECT_EQ(asked.text, "The directory " + services.path("Animals") +
                                  " already exists.  Replace it and all of its files with this "
                                  "gameset?");
        EXPECT_EQ(asked.icon, platform::MessageIcon::None);
        EXPECT_EQ(asked.buttons, platform::MessageButtons::YesNo);
        // With No as the default, merely confirming the box keeps the player's files.
        EXPECT_EQ(asked.defaultButton, MessageButton::No);
        EXPECT_EQ(asked.title, "QORVEL Game Install");
        EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"Animals", "qorvel.ini"}));
        if (answer == MessageButton::No) {
            EXPECT_EQ(result, ArchiveInstall::Declined);
            EXPECT_EQ(entriesOf(services.path("Animals")), QStringList{"mine.gif"});
            EXPECT_EQ(services.readFile("qorvel.ini"), Index);
        } else {
            EXPECT_EQ(result, ArchiveInstall::Installed);
            // The old mine.gif is gone: the folder is replaced, not merged with the new files.
            EXPECT_EQ(entriesOf(services.path("Animals")),
                      QStringList({"animals.twd", "bark.wav", "dog.gif"}));
            // The index takes the gameset's own spelling, \"animals\", even though the replaced
            // folder keeps the name \"Animals\".
            EXPECT_EQ(services.readFile("qorvel.ini"), Index + "\"category=Animals.animals\"\r\n");
        }
    }
}

// A fault that shows only while unpacking: the message names it, the existing folder stays as
// it was and nothing of the archive is left.
TEST_F(ArchiveInstallTest, LeavesEverythingAsItWasWhenUnpackingFails)
{
    QByteArray damaged = animalsArchive();
    // Changes one byte within the sound, \"RIFF bark\" to \"RIXF bark\", so lengths and entry
    // names stay right and only the content is wrong. The search relies on the sound lying
    // uncompressed in the archive.
    damaged[damaged.indexOf(Sound) + 2] = 'X';
    const QString path = writeFile(source.path(), "damaged.twdz", damaged);
    services.writeFile("animals/mine.gif", "mine");
    // Two boxes follow in this order: Yes to replacing the folder, then Ok to the error. Agreeing
    // to the replacement must not cost the old folder when the unpacking fails.
    services.messages.expect(MessageButton::Yes);
    services.messages.expect(MessageButton::Ok);
    EXPECT_EQ(install(path), ArchiveInstall::Failed);
    ASSERT_EQ(services.messages.shown().size(), 2);
    EXPECT_EQ(services.messages.last().text,
              path + " is damaged.  Please copy the gameset file (.TWDZ) again.  Nothing was "
                     "installed.");
    EXPECT_EQ(services.messages.last().title, "QORVEL Game Install Error!");
    EXPECT_EQ(services.messages.last().icon, platform::MessageIcon::Error);
    // A half-unpacked or set-aside folder would show up here as a further entry.
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"animals", "qorvel.ini"}));
    EXPECT_EQ(entriesOf(services.path("animals")), QStringList{"mine.gif"});
    EXPECT_EQ(services.readFile("qorvel.ini"), Index);
}

// A gameset named like a file of the program folder, or a folder reached through a link, is no
// folder to offer to replace: refused at once, nothing touched.
TEST_F(ArchiveInstallTest, NeverReplacesAFileOrALinkOfTheProgramFolder)
{
    QTemporaryDir elsewhere;
    for (const bool link : {false, true}) {
        SCOPED_TRACE(link ? "link" : "file");
        // Clears away the plain file of the first round, since a link cannot be made where a file
        // of that name exists. In the first round there is nothing to remove.
        QFile::remove(services.path("animals"));
        if (link)
            ASSERT_TRUE(QFile::link(elsewhere.path(), services.path("animals")));
        else
            services.writeFile("animals", "a program");
        services.messages.clear();
        services.messages.expect(MessageButton::Ok);
        EXPECT_EQ(install(archivePath), ArchiveInstall::Failed);
        // The error is the only message, so the question about replacing was never asked.
        EXPECT_EQ(services.messages.texts(), QStringList{"There was an error copying a file."});
        EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"animals", "qorvel.ini"}));
        // The folder behind the link must stay empty: nothing may be written through it.
        EXPECT_EQ(entriesOf(elsewhere.path()), QStringList());
    }
    // The link itself has to survive as well, not be swapped for a real folder of the same name.
    EXPECT_TRUE(QFileInfo(services.path("animals")).isSymLink());
}

// The index is needed only after the files are in place, so this failure leaves the copied folder
// behind, unlike a failed unpacking, and no new index is created.
TEST_F(ArchiveInstallTest, ReportsAMissingCategoryIndexAfterCopyingAsAFolderInstallDoes)
{
    QFile::remove(services.path("qorvel.ini"));
    services.messages.expect(MessageButton::Ok);
    EXPECT_EQ(install(archivePath), ArchiveInstall::Failed);
    EXPECT_EQ(services.messages.texts(), QStringList{"There was an error accessing QORVEL.INI."});
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList{"animals"});
}

// Every refusal names the file, and the entries where its message has room for them, filled in
// one pass: a "%2" in the file's own name stays as it is.
TEST_F(ArchiveInstallTest, RefusesATitleTheIndexCannotKeepBeforeUnpacking)
{
    // The title runs to the end of its line and so is X followed by a quote. Index lines are
    // enclosed in double quotes, which is why such a title cannot be kept there.
    const QString path = writeFile(
        source.path(), "quoted.twdz",
        support::zipBytes({{"hzip.twd", "title:X\"\r\n\"T a\"\r\n\"T b\"\r\n"}}));
    services.messages.expect(MessageButton::Ok);

    EXPECT_EQ(install(path), ArchiveInstall::Failed);

    // The message names the gameset file inside the archive, hzip.twd, and not quoted.twdz,
    // because that is where the title must be changed.
    EXPECT_EQ(services.messages.texts(),
              QStringList{"The gameset file \"hzip.twd\" cannot be installed: its title \"X\"\" "
                          "holds a double quote (\"), which the list of categories (QORVEL.INI) "
                          "cannot keep.  Please change the title.  Nothing was installed."});
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"qorvel.ini"}));
    EXPECT_EQ(services.readFile("qorvel.ini"), Index);
    // No status text means that the refusal came before the copying was announced.
    EXPECT_TRUE(statuses.isEmpty());
}

TEST(ArchiveMessage, NamesTheFileAndTheEntriesOfEveryRefusal)
{
    using records::ArchiveRefusal;
    // The \"%2\" in the path looks like a placeholder for a second argument. Filling the text in
    // several passes would replace it with an entry's name.
    const QString path = "/home/x/a%2b.twdz";
    // Walks the refusals by number, so one added between the two ends is tested at once, and has
    // to be added to the lists below if its message names entries.
    for (int value = int(ArchiveRefusal::NotArchive); value <= int(ArchiveRefusal::WriteFailed);
         ++value) {
        const auto refusal = ArchiveRefusal(value);
        SCOPED_TRACE(value);
        const QString text = installer::archiveMessage({refusal, "dog.gif", "DOG.GIF"}, path);
        // A failed write is no fault of the archive, so its text is the general copying error and
        // names no file.
        if (refusal == ArchiveRefusal::WriteFailed) {
            EXPECT_EQ(text, "There was an error copying a file.");
            continue;
        }
        EXPECT_TRUE(text.startsWith(path + " ")) << text.toStdString();
        // The one percent sign is that of the path: a second would be a placeholder left unfilled,
        // none would mean that the path was altered.
        EXPECT_EQ(text.count('%'), 1) << text.toStdString();
        EXPECT_TRUE(text.endsWith(".")) << text.toStdString();
        // Both names are passed in for every refusal, so the test also catches a message that
        // names an entry where it should not.
        const bool namesEntry = refusal == ArchiveRefusal::UnsafeEntry ||
                                refusal == ArchiveRefusal::DuplicateName ||
                                refusal == ArchiveRefusal::TwoGamesetFiles ||
                                refusal == ArchiveRefusal::NoTitle ||
                                refusal == ArchiveRefusal::MissingMedia ||
                                refusal == ArchiveRefusal::TooLarge;
        EXPECT_EQ(text.contains("\"dog.gif\""), namesEntry) << text.toStdString();
        // These two concern a clash between two entries, so both must be named; the names differ
        // only in case, which the comparison respects.
        const bool namesOther = refusal == ArchiveRefusal::DuplicateName ||
                                refusal == ArchiveRefusal::TwoGamesetFiles;
        EXPECT_EQ(text.contains("\"DOG.GIF\""), namesOther) << text.toStdString();
    }
}

// Runs the same installations through the form, with a gameset of another name in the source
// folder so that the first row tells which source is listed.
class ArchiveInstallScreen : public ArchiveInstallTest
{
protected:
    // The form was given the services by the test, so it is deleted here, before the fixture's
    // members are destroyed.
    void TearDown() override { delete screen.data(); }

    // Writes the \"Birds\" gameset first, because the form lists the source folder while it loads.
    // The reference is good until TearDown().
    frmCardInstall& open()
    {
        gamesetfolders::writeGameset(source.path(), "birds", "Birds");
        screen = new frmCardInstall(services, source.path());
        screen->load();
        screen->show();
        return *screen;
    }
    QStringList rowTitles() const
    {
        QStringList titles;
        // Rows are numbered from 1, as the form's own arrays are, so titles[0] belongs to row 1.
        for (int row = 1; row <= 10; ++row)
            titles << screen->labTitle[row]->fullText();
        return titles;
    }

    // Becomes null if the form is deleted earlier, which makes the delete in TearDown() harmless.
    QPointer<frmCardInstall> screen;
};

TEST_F(ArchiveInstallScreen, ListsTheOpenedFileAsOneTickedRowAndInstallsIt)
{
    frmCardInstall& form = open();
    ASSERT_EQ(rowTitles().first(), "Birds");
    // Kept to prove at the end that the button is back where it was after the installation.
    const QRect installPlace = form.cmdInstall->geometry();
    form.openArchive(archivePath);
    // Ten empty titles: apart from the first, the rows must be blank, with nothing left over from
    // the folder's list.
    QStringList expected(10);
    expected[0] = "Animals";
    EXPECT_EQ(rowTitles(), expected);
    EXPECT_TRUE(form.Check1[1]->isChecked());
    EXPECT_TRUE(form.Check1[1]->isEnabled());
    // Rows without a gameset cannot be ticked.
    EXPECT_FALSE(form.Check1[2]->isEnabled());
    EXPECT_EQ(form.statusText(), "Found a QORVEL Gameset in " + archivePath + ".");

    QTest::mouseClick(form.cmdInstall, Qt::LeftButton);
    // The installation runs to its end within the click, so its results can be checked without
    // waiting.
    EXPECT_FALSE(form.isInstalling());
    EXPECT_EQ(form.labText1->fullText(),
              "The gameset installation is complete.  You may now start Twindle Zodovovavor, and "
              "play with these categories.");
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList({"animals", "qorvel.ini"}));
    EXPECT_EQ(services.readFile("qorvel.ini"), Index + "\"category=Animals.animals\"\r\n");
    // The tick is taken off once the gameset is installed.
    EXPECT_FALSE(form.Check1[1]->isChecked());
    EXPECT_EQ(form.cmdInstall->geometry(), installPlace);

    // The game's launcher selects the category just installed.
    QTest::mouseClick(form.cmdPlay, Qt::LeftButton);
    ASSERT_EQ(services.processes.started().size(), 1);
    // The category is passed by its folder name, \"animals\", not by the title \"Animals\".
    EXPECT_EQ(services.processes.started().first().arguments, QStringList{"--category=animals"});
}

// No to the question leaves the screen as it was before Install, for another choice.
TEST_F(ArchiveInstallScreen, KeepingTheExistingFolderReturnsToTheListAsItWas)
{
    frmCardInstall& form = open();
    services.writeFile("animals/mine.gif", "mine");
    form.openArchive(archivePath);
    // Queued after the file is opened but before the click, as the question about the folder comes
    // only with Install.
    services.messages.expect(MessageButton::No);
    QTest::mouseClick(form.cmdInstall, Qt::LeftButton);
    EXPECT_FALSE(form.isInstalling());
    EXPECT_TRUE(form.mnuOpenArchive->isEnabled());
    // isHidden() asks about each widget's own state, so a control that the installation hid and
    // did not show again is caught.
    for (QWidget* shown : std::initializer_list<QWidget*>{
             form.labText1, form.labText2, form.cmdInstall, form.Dir1, form.Check1[1]})
        EXPECT_FALSE(shown->isHidden()) << shown->objectName().toStdString();
    EXPECT_TRUE(form.cmdUp->isHidden());
    EXPECT_TRUE(form.cmdDown->isHidden());
    EXPECT_EQ(form.labText1->fullText(),
              "Please make sure your Twindle Zodovovavor CD-Rom is in the drive and direct the "
              "Drive window to your CD-Rom drive.");
    // The choice itself is kept too, so Install can be pressed again at once.
    EXPECT_TRUE(form.Check1[1]->isChecked());
    EXPECT_EQ(entriesOf(services.path("animals")), QStringList{"mine.gif"});
}

TEST_F(ArchiveInstallScreen, NamesARefusedFileAndKeepsTheListAsItWas)
{
    frmCardInstall& form = open();
    // The \"../\" would put the picture outside the gameset's folder. The form refuses the file on
    // opening, before Install is pressed.
    const QString path = writeFile(
        source.path(), "bad.twdz",
        support::zipBytes(
            {{"animals.twd", animalsFile()}, {"../dog.gif", Picture}, {"bark.wav", Sound}}));
    services.messages.expect(MessageButton::Ok);
    form.openArchive(path);
    EXPECT_EQ(services.messages.texts(),
              QStringList{path + " holds \"../dog.gif\", which is not a sound or graphics file of "
                                 "a gameset.  Nothing was installed."});
    // A refused file must not clear the rows or the status text of the folder listed before it.
    EXPECT_EQ(rowTitles().first(), "Birds");
    EXPECT_EQ(form.statusText(), "Found 1 Gameset.");
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList{"qorvel.ini"});
}

TEST_F(ArchiveInstallScreen, RefusesAGamesetNamedAfterAFileOfTheProgramFolderWhenOpened)
{
    frmCardInstall& form = open();
    // The archive's own name is harmless; it is the gameset file inside, Twindle.Conf.twd, that
    // would give the folder its reserved name.
    const QString path = writeFile(
        source.path(), "settings.twdz",
        support::zipBytes({{"Twindle.Conf.twd", animalsFile()}, {"dog.gif", Picture},
                           {"bark.wav", Sound}}));
    services.messages.expect(MessageButton::Ok);
    form.openArchive(path);
    EXPECT_EQ(services.messages.texts(),
              QStringList{"The gameset file \"Twindle.Conf.twd\" cannot be installed: "
                          "\"Twindle.Conf\" is a name that Twindle Zodovovavor keeps for its own "
                          "files.  Please rename the file.  Nothing was installed."});
    EXPECT_EQ(rowTitles().first(), "Birds");
    EXPECT_EQ(entriesOf(services.programFolder()), QStringList{"qorvel.ini"});
}

// The three ways in: the File menu's entry (before Exit), a drop on the window, and (in
// main) the command line, which calls openArchive as these do.
TEST_F(ArchiveInstallScreen, OpensAFileChosenFromTheMenuOrDroppedOnTheWindow)
{
    frmCardInstall& form = open();
    QMenu* file = form.menuBar()->findChild<QMenu*>("mnuFile");
    ASSERT_TRUE(file);
    const QList<QAction*> entries = file->actions();
    ASSERT_GE(entries.size(), 2);
    // Open must be first and Exit last; entries in between are left free.
    EXPECT_EQ(entries.first(), form.mnuOpenArchive);
    EXPECT_EQ(entries.last(), form.mnuExit);
    EXPECT_EQ(form.mnuOpenArchive->text(), "&Open Gameset File...");

    int asked = 0;
    // Takes the place of the file dialog, which would wait for a user. The counter shows that one
    // trigger asks once.
    form.setFileChooser([&] {
        ++asked;
        return archivePath;
    });
    form.mnuOpenArchive->trigger();
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(rowTitles().first(), "Animals");

    // A folder change lists the folder again; a drop brings the file back.
    form.folderChanged();
    EXPECT_EQ(rowTitles().first(), "Birds");
    // The plain gameset file comes first and must be turned down on entering; the archive comes
    // last, so its row is the one left to check.
    for (const QString& dropped : {source.path() + "/birds.twd", archivePath}) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(dropped)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        // sendEvent() delivers the event before it returns, so the data and events can live on the
        // stack.
        QApplication::sendEvent(&form, &enter);
        EXPECT_EQ(enter.isAccepted(), dropped == archivePath) << dropped.toStdString();
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        // The drop is sent even after a refused entry, which a real drag would not do.
        QApplication::sendEvent(&form, &drop);
    }
    EXPECT_EQ(rowTitles().first(), "Animals");
}

} // namespace
