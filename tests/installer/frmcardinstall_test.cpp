// SPDX-License-Identifier: GPL-3.0-or-later
#include "gamesetfolders.h"
#include "installer/frmcardinstall.h"
#include "platform/qtfilesystem.h"
#include "support/focusring.h"
#include "support/testservices.h"
#include "widgets/drivelist.h"
#include "widgets/fitlabel.h"
#include "widgets/folderlist.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidgetItem>
#include <QWheelEvent>
#include <cmath>
#include <gtest/gtest.h>

using gamesetfolders::writeFile;
using gamesetfolders::writeGameset;
using installer::frmCardInstall;
using platform::MessageButton;

namespace
{

// Drives a real install screen with simulated clicks, keys and signals, and checks its controls,
// its status line and the recorded calls to the test services. A test first writes gamesets into a
// temporary source folder, then opens the form, because loading it scans that folder at once. The
// fixture shares the services, the source folder and a pointer to the screen; tests that need
// another file system or message box build their own service set and fill that pointer themselves.
// Answers to message boxes are queued before the click that raises the box.
const QString NoGamesets = "No Gameset (.TWD) files found in this directory.";

// Relative luminance as used for contrast ratios, from 0 for black to 1 for white. The weights add
// up to 1, with green counting most.
double luminance(QRgb pixel)
{
    // Undoes the sRGB curve for one channel of 0 to 255. Channel 10 gives 0.0392 and takes the
    // straight part, about 0.003; channel 11 gives 0.0431 and takes the power; 255 gives exactly
    // 1.
    const auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(pixel)) + 0.7152 * linear(qGreen(pixel)) +
           0.0722 * linear(qBlue(pixel));
}

// The contrast ratio between a label's background as the window shows it (its corner) and its
// text: the pixel nearest to the text colour.
double textContrast(const QImage& image, const QColor& textColour)
{
    // The sum of the channel differences is enough to rank pixels. Smoothed letter edges blend
    // text and background, so the text colour is looked for by nearness and not by equality.
    const auto distance = [&](QRgb pixel) {
        return std::abs(qRed(pixel) - textColour.red()) +
               std::abs(qGreen(pixel) - textColour.green()) +
               std::abs(qBlue(pixel) - textColour.blue());
    };
    // The search starts from the corner pixel, so when no pixel is nearer to the text colour the
    // text counts as background and the ratio is 1. The image needs at least one pixel.
    QRgb text = image.pixel(0, 0);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (distance(image.pixel(x, y)) < distance(text))
                text = image.pixel(x, y);
        }
    }
    const double a = luminance(text);
    const double b = luminance(image.pixel(0, 0));
    // The lighter value goes on top, so the ratio is at least 1 whichever of the two is darker.
    // White on black gives 1.05 / 0.05 = 21.
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// Gives each test fresh services, an empty source folder and no screen yet. Rows on the screen
// count from 1 to 10 and gamesets from 1 upwards, so on the second page row 1 stands for gameset
// 11.
class CardInstallScreen : public testing::Test
{
protected:
    // Runs before the fixture's members are destroyed, so the screen goes while its services and
    // folder still exist. If the screen has already deleted itself the pointer is null and the
    // delete does nothing.
    void TearDown() override { delete screen.data(); }

    // Writes `count` gamesets titled "Title 1" and so on.
    void writeGamesets(const QString& folder, int count)
    {
        for (int i = 1; i <= count; ++i)
            writeGameset(folder, QStringLiteral("set%1").arg(i), "Title " + QByteArray::number(i));
    }

    // The folder must be filled beforehand for the first scan to find anything. Call it once in a
    // test: a second call would replace the pointer, and TearDown would delete only the later
    // screen.
    frmCardInstall& open(const QString& folder)
    {
        screen = new frmCardInstall(services, folder);
        screen->load();
        screen->show();
        return *screen;
    }

    QStringList rowTitles() const
    {
        QStringList titles;
        for (int row = 1; row <= 10; ++row)
            titles << screen->labTitle[row]->fullText();
        return titles;
    }
    QList<bool> rowsEnabled() const
    {
        QList<bool> enabled;
        for (int row = 1; row <= 10; ++row)
            enabled << screen->Check1[row]->isEnabled();
        return enabled;
    }
    // Takes the row's place on the current page, not the gameset's number. A disabled box ignores
    // the click.
    void clickRow(int row) { QTest::mouseClick(screen->Check1[row], Qt::LeftButton); }
    // A choice of the user from the open drive list, as Qt reports it.
    void chooseDrive(int index)
    {
        // Setting the index from code does not emit activated, which Qt keeps for choices by the
        // user, so it is emitted by hand. It is emitted even when the index stays the same, as
        // when a user picks the current drive again.
        screen->Drive1->setCurrentIndex(index);
        emit screen->Drive1->activated(index);
    }
    // Asks whether the widget itself was hidden, so the answer does not depend on the window being
    // visible.
    bool shown(const QWidget* widget) const { return !widget->isHidden(); }

    // Declared before the screen pointer and handed to the form on opening; it must outlive the
    // screen.
    support::TestServices services;
    QTemporaryDir source;
    // Turns null when the screen deletes itself, which lets a test see that it is gone.
    QPointer<frmCardInstall> screen;
};

TEST_F(CardInstallScreen, ElevenGamesetsPageByTenAndKeepTheirTicks)
{
    writeGamesets(source.path(), 11);
    frmCardInstall& form = open(source.path());
    const auto& list = form.gamesets();

    EXPECT_EQ(form.statusText(), "Found 11 Gamesets.");
    EXPECT_TRUE(shown(form.cmdUp));
    EXPECT_TRUE(shown(form.cmdDown));
    QStringList firstPage;
    // The expected titles come from the list in its own order, so the test does not depend on the
    // order in which the scan finds files.
    for (int k = 1; k <= 10; ++k)
        firstPage << list.GamesetTitles(k);
    EXPECT_EQ(rowTitles(), firstPage);
    clickRow(3);
    EXPECT_EQ(list.GamesetSelected(3), 1);

    QTest::mouseClick(form.cmdDown, Qt::LeftButton);
    // Ten empty strings with only the first filled: 11 gamesets leave one for the second page, and
    // the other nine rows must be blank and disabled.
    QStringList secondPage(10);
    secondPage[0] = list.GamesetTitles(11);
    EXPECT_EQ(rowTitles(), secondPage);
    EXPECT_EQ(rowsEnabled(),
              QList<bool>({true, false, false, false, false, false, false, false, false, false}));
    // The same ten boxes serve both pages, so each must take the state of the gameset it now
    // stands for.
    EXPECT_FALSE(form.Check1[1]->isChecked());
    clickRow(1);
    EXPECT_EQ(list.GamesetSelected(11), 1);

    // Paging down on the last page must stay there; one page further would hold no gameset.
    QTest::mouseClick(form.cmdDown, Qt::LeftButton);
    EXPECT_EQ(list.PageIndex(), 1);
    EXPECT_EQ(rowTitles(), secondPage);

    QTest::mouseClick(form.cmdUp, Qt::LeftButton);
    EXPECT_EQ(rowTitles(), firstPage);
    EXPECT_TRUE(form.Check1[3]->isChecked());
    EXPECT_FALSE(form.Check1[1]->isChecked());
    EXPECT_EQ(list.GamesetSelected(3), 1);
    EXPECT_EQ(list.GamesetSelected(11), 1);

    // Compares both pages with the titles written, to show that none is lost or doubled. Both
    // lists are sorted as text, so "Title 10" before "Title 2" does no harm.
    QStringList all = firstPage << secondPage[0];
    all.sort();
    QStringList written;
    for (int i = 1; i <= 11; ++i)
        written << QStringLiteral("Title %1").arg(i);
    written.sort();
    EXPECT_EQ(all, written);
}

// The boundary case: ten gamesets fill exactly one page, so the paging buttons stay hidden, while
// eleven bring them up.
TEST_F(CardInstallScreen, TenGamesetsShowNoPagingButtons)
{
    writeGamesets(source.path(), 10);
    frmCardInstall& form = open(source.path());

    EXPECT_EQ(form.statusText(), "Found 10 Gamesets.");
    EXPECT_FALSE(shown(form.cmdUp));
    EXPECT_FALSE(shown(form.cmdDown));
    EXPECT_EQ(rowsEnabled(), QList<bool>(10, true));
}

// The scan enables every row it fills; a page shown again enables only rows with a title.
TEST_F(CardInstallScreen, AnEmptyTitleIsTickableUntilThePageIsShownAgain)
{
    writeGamesets(source.path(), 10);
    writeFile(source.path(), "blank.twd", "\"TITLE:   \"\r\n\"T a\"\r\n");
    frmCardInstall& form = open(source.path());
    const auto& list = form.gamesets();
    ASSERT_EQ(list.GamesetCount(), 11);
    // The blank title may land on any place from 1 to 11, so its number is looked up and the
    // expectations below are worked out from it.
    int blank = 0;
    for (int k = 1; k <= 11; ++k)
        if (list.GamesetNames(k) == "blank")
            blank = k;
    ASSERT_GT(blank, 0);
    EXPECT_EQ(rowsEnabled(), QList<bool>(10, true));

    // The second page holds only gameset 11, so its first row is disabled exactly when the blank
    // title is number 11.
    QTest::mouseClick(form.cmdDown, Qt::LeftButton);
    EXPECT_EQ(form.Check1[1]->isEnabled(), blank != 11);

    // Back on the first page, the row of the blank title is now disabled. If the blank one is
    // number 11, no row matches and all ten stay enabled.
    QTest::mouseClick(form.cmdUp, Qt::LeftButton);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(form.Check1[row]->isEnabled(), row != blank) << row;
        EXPECT_EQ(form.labTitle[row]->fullText().isEmpty(), row == blank) << row;
    }
}

TEST_F(CardInstallScreen, AFolderWithoutGamesetsAndAnUnreadableOne)
{
    frmCardInstall& form = open(source.path());
    // The scan on loading reports a count of zero, while a later change to a folder without
    // gamesets gives the longer message.
    EXPECT_EQ(form.statusText(), "Found 0 Gamesets.");

    QDir(source.path()).mkpath("empty");
    form.Dir1->setPath(source.path() + "/empty");
    EXPECT_EQ(form.statusText(), NoGamesets);

    // Here a folder carries the .twd ending, so there is an entry that matches by name but no
    // gameset file to read.
    QDir(source.path()).mkpath("broken/folder.twd");
    form.Dir1->setPath(source.path() + "/broken");
    EXPECT_EQ(form.statusText(), NoGamesets);
}

TEST_F(CardInstallScreen, ChangingTheFolderClearsEveryTick)
{
    // Twelve gamesets make a second page, so ticks can be set on both pages: gameset 2 here and
    // gameset 11 after paging down.
    writeGamesets(source.path(), 12);
    writeGamesets(source.path() + "/other", 2);
    frmCardInstall& form = open(source.path());
    clickRow(2);
    QTest::mouseClick(form.cmdDown, Qt::LeftButton);
    clickRow(1);

    form.Dir1->setPath(source.path() + "/other");

    const auto& list = form.gamesets();
    EXPECT_EQ(form.statusText(), "Found 2 Gamesets.");
    // The page must go back to the first one, or the rows would start at gameset 11 in a folder
    // that has only two.
    EXPECT_EQ(list.PageIndex(), 0);
    EXPECT_FALSE(list.hasSelection());
    EXPECT_EQ(rowsEnabled(),
              QList<bool>({true, true, false, false, false, false, false, false, false, false}));
    for (int row = 1; row <= 10; ++row)
        EXPECT_FALSE(form.Check1[row]->isChecked()) << row;
    EXPECT_TRUE(shown(form.cmdDown)) << "a scan never hides the paging buttons";
}

TEST_F(CardInstallScreen, ChoosingTheDiscDriveOpensItsGamesetFolder)
{
    QTemporaryDir disc;
    const QString gamesets = disc.path() + "/Twindle Association Install/GameSets";
    writeGamesets(gamesets, 2);
    QTemporaryDir emptyDrive;
    // Four cases by index: the root, a disc with the gameset folder, an existing drive without it,
    // and a path that does not exist.
    services.drives.setDrives({"/", disc.path(), emptyDrive.path(), "/no/such/drive"});
    frmCardInstall& form = open(source.path());
    ASSERT_EQ(form.Drive1->currentIndex(), 0);

    chooseDrive(1);
    EXPECT_EQ(form.Dir1->path(), gamesets);
    EXPECT_EQ(form.statusText(), "Found 2 Gamesets.");
    EXPECT_EQ(form.gamesets().GamesetCount(), 2);

    // Without the known folder on the drive, the list opens the drive's own top folder.
    chooseDrive(2);
    EXPECT_EQ(form.Dir1->path(), emptyDrive.path());
    EXPECT_EQ(form.statusText(), NoGamesets);
    EXPECT_EQ(form.gamesets().GamesetCount(), 0);

    // A drive that cannot be opened leaves the folder and the status as they were and raises no
    // message box.
    chooseDrive(3);
    EXPECT_EQ(form.Dir1->path(), emptyDrive.path());
    EXPECT_EQ(form.statusText(), NoGamesets);
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

// The normal first run: the installer is open before the disc goes in.
TEST_F(CardInstallScreen, ADiscPutInLaterAppearsAndChoosingItAgainOpensItsGamesets)
{
    QTemporaryDir disc;
    // The folder names are in lower case here and in mixed case in the test before; both must be
    // found, and the path keeps the spelling on the disc.
    const QString gamesets = disc.path() + "/twindle association install/gamesets";
    writeGamesets(gamesets, 1);
    frmCardInstall& form = open(source.path());
    ASSERT_EQ(form.Drive1->count(), 1);

    services.drives.setDrives({"/", disc.path()});
    // Opening the list is what reads the drives again, so the new disc shows up only after this
    // call.
    form.Drive1->showPopup();
    form.Drive1->hidePopup();
    ASSERT_EQ(form.Drive1->count(), 2);
    EXPECT_EQ(form.Drive1->currentIndex(), 0) << "opening the list chooses nothing";
    EXPECT_EQ(form.Dir1->path(), source.path());

    // One notch of the wheel downwards. A plain combo box would step to the next drive on it and
    // so change the folder without a real choice.
    QWheelEvent wheel(QPointF(5, 5), form.Drive1->mapToGlobal(QPointF(5, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(form.Drive1, &wheel);
    EXPECT_EQ(form.Drive1->currentIndex(), 0) << "the wheel over the closed list";
    EXPECT_EQ(form.Dir1->path(), source.path());

    chooseDrive(1);
    EXPECT_EQ(form.Dir1->path(), gamesets);
    // Moves away while the drive list still stands on index 1. Choosing 1 again changes no index,
    // so the form has to react to the choice itself.
    form.Dir1->setPath(source.path());
    chooseDrive(1);
    EXPECT_EQ(form.Dir1->path(), gamesets);

    services.drives.setDrives({"/"});
    form.Drive1->showPopup();
    form.Drive1->hidePopup();
    EXPECT_EQ(form.Drive1->count(), 1) << "a drive taken out leaves the list";
    EXPECT_EQ(form.Dir1->path(), gamesets);
}

TEST_F(CardInstallScreen, AFolderThatCannotBeEnteredSaysSoAndLeavesTheList)
{
    QDir(source.path()).mkpath("gone");
    frmCardInstall& form = open(source.path());
    const auto found = form.Dir1->findItems("gone", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    // Removed only after the list was filled, so the entry is still there but leads nowhere.
    QDir(source.path()).rmdir("gone");

    // Stands for a double click or Enter on the entry. The folder stays as it was, and the stale
    // entry is dropped.
    emit form.Dir1->itemActivated(found.first(), 0);

    EXPECT_EQ(form.Dir1->path(), source.path());
    EXPECT_EQ(form.statusText(), NoGamesets);
    EXPECT_TRUE(form.Dir1->findItems("gone", Qt::MatchExactly | Qt::MatchRecursive).isEmpty());
}

TEST_F(CardInstallScreen, TheFolderListMovesIntoAnActivatedSubFolder)
{
    QDir(source.path()).mkpath("inner");
    writeGamesets(source.path() + "/inner", 1);
    frmCardInstall& form = open(source.path());
    QSignalSpy changes(form.Dir1, &widgets::FolderList::pathChanged);
    const auto found = form.Dir1->findItems("inner", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);

    emit form.Dir1->itemActivated(found.first(), 0);

    // One activation must give one change signal, not a second one for the same move.
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(form.Dir1->path(), source.path() + "/inner");
    EXPECT_EQ(form.statusText(), "Found 1 Gameset.");
}

QImage pixels(const QIcon& icon, int side, QIcon::Mode mode, QIcon::State state)
{
    // Brings both pictures to one pixel format, since images held in different formats do not
    // compare as equal.
    return icon.pixmap(side, mode, state).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The list reads the folder pictures itself; they must look as the style's own in every mode and
// state the list draws them in (expanded entries are drawn in the open state).
TEST_F(CardInstallScreen, TheFolderListShowsTheStylesFolderPictures)
{
    QDir(source.path()).mkpath("inner");
    frmCardInstall& form = open(source.path());
    const auto current = form.Dir1->findItems(QFileInfo(source.path()).fileName(),
                                              Qt::MatchExactly | Qt::MatchRecursive);
    const auto inner = form.Dir1->findItems("inner", Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(current.size(), 1);
    ASSERT_EQ(inner.size(), 1);
    // The current folder must show the open picture and its sub folder the closed one.
    const std::pair<QTreeWidgetItem*, QStyle::StandardPixmap> entries[] = {
        {current.first(), QStyle::SP_DirOpenIcon}, {inner.first(), QStyle::SP_DirIcon}};

    for (const auto& [item, which] : entries) {
        const QIcon expected = form.Dir1->style()->standardIcon(which);
        // Two sizes, three modes and two states make 12 comparisons for each entry.
        for (const int side : {16, 32})
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Selected, QIcon::Disabled})
                for (const QIcon::State state : {QIcon::Off, QIcon::On})
                    EXPECT_EQ(pixels(item->icon(0), side, mode, state),
                              pixels(expected, side, mode, state))
                        << item->text(0).toStdString() << " " << side << " " << mode << " "
                        << state;
    }
}

TEST_F(CardInstallScreen, InstallingWithNothingTickedOnlySaysSo)
{
    writeGamesets(source.path(), 2);
    frmCardInstall& form = open(source.path());
    // Queued before the click, because the box is raised and answered while the click is still
    // being handled.
    services.messages.expect(MessageButton::Ok);

    QTest::mouseClick(form.cmdInstall, Qt::LeftButton);

    EXPECT_EQ(services.messages.texts(), QStringList({"No gamesets have been selected."}));
    EXPECT_EQ(services.messages.last().title, "QORVEL Game Install Error!");
    EXPECT_FALSE(form.isInstalling());
    EXPECT_TRUE(shown(form.Dir1));
}

// Refused before anything is written, the install leaves the screen as it was, the tick kept.
TEST_F(CardInstallScreen, AGamesetRefusedByItsNameLeavesTheScreenAsItWas)
{
    writeGameset(source.path(), "twindle.conf", "Settings");
    // With the index file in place, the refusal can only come from the gameset's name.
    services.writeFile("qorvel.ini", "");
    frmCardInstall& form = open(source.path());
    clickRow(1);
    services.messages.expect(MessageButton::Ok);

    QTest::mouseClick(form.cmdInstall, Qt::LeftButton);

    ASSERT_EQ(services.messages.shown().size(), 1);
    EXPECT_TRUE(services.messages.last().text.contains("\"twindle.conf\" is a name that"));
    EXPECT_FALSE(form.isInstalling());
    for (QWidget* control : std::initializer_list<QWidget*>{form.labText1, form.cmdInstall,
                                                            form.Dir1, form.Check1[1]})
        EXPECT_TRUE(shown(control)) << control->objectName().toStdString();
    EXPECT_TRUE(form.Check1[1]->isChecked());
    EXPECT_EQ(form.statusText(), "Found 1 Gameset.");
    // A destination folder made before the refusal would show up as a second entry.
    EXPECT_EQ(QDir(services.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"qorvel.ini"}));
}

TEST_F(CardInstallScreen, AfterAnInstallTheScreenOffersMore)
{
    writeGamesets(source.path(), 3);
    services.writeFile("qorvel.ini", "");
    frmCardInstall& form = open(source.path());
    // Rows 1 and 3 are installed and row 2 is left out, so the ticks are not simply the first ones
    // in a row.
    clickRow(1);
    clickRow(3);

    QTest::mouseClick(form.cmdInstall, Qt::LeftButton);

    EXPECT_EQ(form.statusText(), "Files copied and QORVEL.INI updated with categories.");
    EXPECT_EQ(form.labText1->fullText(),
              "The gameset installation is complete.  You may now start Twindle Zodovovavor, and "
              "play with these categories.");
    EXPECT_EQ(
        form.labText2->fullText(),
        "To install another gameset, navigate to a new directory and select another gameset.");
    EXPECT_EQ(form.labText2->palette().color(QPalette::WindowText), QColor(255, 192, 192));
    for (widgets::FitLabel* text : {form.labText1, form.labText2}) {
        const int margin = text->margin();
        // The space left for text once frame and margin are taken off. The wrapped text, measured
        // in the label's own font, must fit inside it or its last lines would be cut off.
        const QRect room = text->contentsRect().adjusted(margin, margin, -margin, -margin);
        EXPECT_TRUE(room.contains(
            QFontMetrics(text->font())
                .boundingRect(room, int(text->alignment()) | Qt::TextWordWrap, text->fullText())))
            << "clipped: " << text->fullText().toStdString();
    }
    // Grabs the labels through the window, so the background measured is the one the user sees.
    // 4.5 is the usual minimum contrast for normal text.
    for (QWidget* text : {form.labText1, form.labText2})
        EXPECT_GE(
            textContrast(form.grab(QRect(text->mapTo(&form, QPoint()), text->size())).toImage(),
                         QColor(255, 192, 192)),
            4.5);
    // Installing hides these controls, so each must be back. The paging buttons show too, although
    // three gamesets fit on one page, which is why paging is tried below.
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.labText1, form.labText2, form.labSelect, form.labGameTitle, form.cmdUp,
             form.cmdDown, form.cmdInstall, form.Drive1, form.Dir1, form.cmdPlay, form.cmdExit})
        EXPECT_TRUE(shown(control)) << control->metaObject()->className();
    EXPECT_FALSE(form.gamesets().hasSelection());
    for (int row = 1; row <= 10; ++row)
        EXPECT_FALSE(form.Check1[row]->isChecked()) << row;
    EXPECT_EQ(rowsEnabled(),
              QList<bool>({true, true, true, false, false, false, false, false, false, false}));
    // Each folder holds its own gameset, not the other gameset files of the source folder.
    EXPECT_FALSE(QFileInfo::exists(services.path(form.gamesets().GamesetNames(3) + "/set1.twd")));

    const QStringList before = rowTitles();
    // With a single page, Down must not leave it: the index stays 0 and the titles stay the same.
    QTest::mouseClick(form.cmdDown, Qt::LeftButton);
    QTest::mouseClick(form.cmdUp, Qt::LeftButton);
    EXPECT_EQ(form.gamesets().PageIndex(), 0);
    EXPECT_EQ(rowTitles(), before);
}

// Calls back before every copy, to look at the screen while the install runs.
class WatchedFileSystem : public platform::QtFileSystem
{
public:
    bool copyFile(const QString& from, const QString& to) override
    {
        // An empty std::function throws when called, so the hook is optional.
        if (onCopy)
            onCopy(from);
        return QtFileSystem::copyFile(from, to);
    }
    std::function<void(const QString&)> onCopy;
};

TEST_F(CardInstallScreen, WhileCopyingTheStatusNamesTheFileAndClicksAreDropped)
{
    writeGameset(source.path(), "set1", "Title 1", {"S extra.wav", "T bark"});
    writeFile(source.path(), "extra.wav", "RIFF");
    services.writeFile("qorvel.ini", "");
    WatchedFileSystem files;
    // The fields are given by position, so their order matters. All come from the fixture except
    // the file system, which is the watched one.
    platform::Services watched{services.programFolder(), services.clock,     services.timers,
                               services.messages,        services.processes, services.textEditor,
                               services.display,         services.drives,    files,
                               services.programEnd};
    screen = new frmCardInstall(watched, source.path());
    screen->load();
    screen->show();
    QStringList copied;
    QStringList statuses;
    // Runs inside the click on cmdInstall, before each copy, when the status line should already
    // name that file. The click on cmdPlay tries to start the game halfway through.
    files.onCopy = [&](const QString& from) {
        copied << from;
        statuses << screen->statusText();
        QTest::mouseClick(screen->cmdPlay, Qt::LeftButton);
    };
    clickRow(1);

    QTest::mouseClick(screen->cmdInstall, Qt::LeftButton);

    // The gameset's files, then the gameset file once more.
    ASSERT_EQ(copied.size(), 3);
    // Compares the status for extra.wav and set1.twd, in whichever order they come. The third copy
    // is only counted.
    for (int i = 0; i < 2; ++i) {
        const QString name = QFileInfo(copied[i]).fileName();
        EXPECT_EQ(statuses[i], "Copying " + source.path() + '/' + name + "   to   " +
                                   services.path("set1/" + name));
    }
    // A click that got through would have started the game and closed the screen, so both are
    // checked.
    EXPECT_TRUE(services.processes.started().isEmpty());
    ASSERT_FALSE(screen.isNull());
    EXPECT_EQ(screen->statusText(), "Files copied and QORVEL.INI updated with categories.");
    QTest::mouseClick(screen->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(screen->isVisible()) << "input is taken again after the install";
}

// Stands for a real box: a window of its own, answered by a click on its button.
class ClickedMessageBoxes : public platform::MessageBoxes
{
public:
    // Clicks a button in a separate window while the install is running. If the install dropped
    // input for the whole application and not just its own window, the click would be lost and
    // false recorded.
    MessageButton show(const platform::MessageRequest& request) override
    {
        QPushButton ok(QStringLiteral("OK"));
        ok.show();
        bool clicked = false;
        QObject::connect(&ok, &QPushButton::clicked, [&clicked] { clicked = true; });
        QTest::mouseClick(&ok, Qt::LeftButton);
        texts << request.text;
        answered << clicked;
        return MessageButton::Ok;
    }
    QStringList texts;
    QList<bool> answered;
};

TEST_F(CardInstallScreen, MessageBoxesDuringTheInstallTakeClicks)
{
    // A gameset called cats is installed into the folder cats below the program folder, so reading
    // it from there makes source and destination the same.
    const QString own = services.path("cats");
    writeGameset(own, "cats", "Cats");
    ClickedMessageBoxes boxes;
    // The recording boxes take the place of the fixture's messages; the other services are the
    // fixture's own.
    platform::Services clicked{
        services.programFolder(), services.clock,      services.timers,  boxes,
        services.processes,       services.textEditor, services.display, services.drives,
        services.files,           services.programEnd};
    screen = new frmCardInstall(clicked, own);
    screen->load();
    screen->show();
    clickRow(1);

    QTest::mouseClick(screen->cmdInstall, Qt::LeftButton);

    // The same folder, then no category index to update.
    EXPECT_EQ(boxes.texts, QStringList({"Source and Destination are the same.  Files WILL NOT be "
                                        "copied, but the QORVEL.INI will be updated with this "
                                        "category.",
                                        "There was an error accessing QORVEL.INI."}));
    EXPECT_EQ(boxes.answered, QList<bool>({true, true}));
}

TEST_F(CardInstallScreen, AFailedInstallKeepsOnlyTheWaysOut)
{
    writeGamesets(source.path(), 2);
    // No qorvel.ini is written here, so the copying succeeds and the step after it, updating the
    // index, fails.
    frmCardInstall& form = open(source.path());
    clickRow(1);
    services.messages.expect(MessageButton::Ok);

    QTest::mouseClick(form.cmdInstall, Qt::LeftButton);

    EXPECT_EQ(services.messages.texts(), QStringList({"There was an error accessing QORVEL.INI."}));
    // The screen stays in its installing state after the failure, with the last step still in the
    // status line and only cmdPlay and cmdExit to go on with.
    EXPECT_TRUE(form.isInstalling());
    for (QWidget* control : std::initializer_list<QWidget*>{
             form.labText1, form.labText2, form.labSelect, form.labGameTitle, form.cmdInstall,
             form.Drive1, form.Dir1, form.Check1[1], form.labTitle[1]})
        EXPECT_FALSE(shown(control)) << control->metaObject()->className();
    EXPECT_TRUE(shown(form.cmdPlay));
    EXPECT_TRUE(shown(form.cmdExit));
    EXPECT_EQ(form.statusText(),
              "Done copying cardsets.  Updating QORVEL.INI file with categories.");
}

TEST_F(CardInstallScreen, ReturnToTheGameStartsItAndCloses)
{
    frmCardInstall& form = open(source.path());

    QTest::mouseClick(form.cmdPlay, Qt::LeftButton);

    ASSERT_EQ(services.processes.started().size(), 1);
    EXPECT_EQ(services.processes.started().first().program,
              services.path("twindle association version"));
    EXPECT_TRUE(services.processes.started().first().arguments.isEmpty());
    // The screen is deleted through a deferred delete, which a test without a running event loop
    // must deliver itself; until then the pointer would not be null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

TEST_F(CardInstallScreen, TabReachesEveryControlAndEnterPressesTheFocusedButton)
{
    // Eleven gamesets enable all ten rows and show both paging buttons. Tab passes over disabled
    // or hidden controls, so fewer would leave gaps in the chain.
    writeGamesets(source.path(), 11);
    frmCardInstall& form = open(source.path());
    form.activateWindow();
    // Qt gives keyboard focus only in an active window, so nothing below holds before this
    // succeeds.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    QList<QWidget*> expected{form.Drive1, form.Dir1};
    for (int row = 1; row <= 10; ++row)
        expected << form.Check1[row];
    expected << form.cmdUp << form.cmdDown << form.cmdInstall << form.cmdPlay << form.cmdExit;
    EXPECT_EQ(QApplication::focusWidget(), form.Drive1) << "the drive has the focus first";
    // Each round checks the focus first and then presses Tab, so the first round tests the
    // starting control and the Tab after cmdExit is not checked. 3.0 is the usual minimum contrast
    // for parts of a control.
    for (QWidget* control : expected) {
        EXPECT_EQ(QApplication::focusWidget(), control);
        EXPECT_GE(support::focusRingContrast(&form, control), 3.0)
            << control->metaObject()->className();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(form.Check1[1]->accessibleName(), form.gamesets().GamesetTitles(1))
        << "screen readers hear a row's box by its title";

    // Qt presets a push button to answer Return only inside a dialog, so in this window it has to
    // be arranged.
    form.cmdPlay->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form.cmdPlay, Qt::Key_Return);
    EXPECT_EQ(services.processes.started().size(), 1);
}

TEST_F(CardInstallScreen, AGameThatCannotStartIsReportedAndTheScreenStays)
{
    frmCardInstall& form = open(source.path());
    // Makes the start of the game fail, so cmdPlay must report it and keep the screen open instead
    // of closing it.
    services.processes.setFailing(true);
    services.messages.expect(MessageButton::Ok);

    QTest::mouseClick(form.cmdPlay, Qt::LeftButton);

    ASSERT_EQ(services.messages.shown().size(), 1);
    EXPECT_EQ(services.messages.last().icon, platform::MessageIcon::Error);
    EXPECT_TRUE(services.messages.last().text.contains("could not be started"));
    EXPECT_TRUE(form.isVisible());
}

TEST_F(CardInstallScreen, FileExitAsksFirstAndExitDoesNot)
{
    frmCardInstall& form = open(source.path());
    // The first answer is No and must leave the window open; the second is Yes and must close it.
    // No is also the default button, so a stray Enter does not quit.
    services.messages.expect(MessageButton::No);
    form.mnuExit->trigger();
    ASSERT_EQ(services.messages.shown().size(), 1);
    const platform::MessageRequest& question = services.messages.last();
    EXPECT_EQ(question.text, "Are you sure you want to exit?");
    EXPECT_EQ(question.title, "QORVEL Game Install");
    EXPECT_EQ(question.icon, platform::MessageIcon::None);
    EXPECT_EQ(question.buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(question.defaultButton, MessageButton::No);
    EXPECT_TRUE(form.isVisible());

    services.messages.expect(MessageButton::Yes);
    form.mnuExit->trigger();
    EXPECT_FALSE(form.isVisible());
}

TEST_F(CardInstallScreen, ExitClosesAtOnce)
{
    frmCardInstall& form = open(source.path());
    QTest::mouseClick(form.cmdExit, Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    // No answer was queued, as this button closes without asking.
    EXPECT_TRUE(services.messages.shown().isEmpty());
}

TEST_F(CardInstallScreen, TheWindowAndItsControlsHaveTheirPlaces)
{
    frmCardInstall& form = open(source.path());
    EXPECT_EQ(form.windowTitle(), "Twindle Zodovovavor - Card Install - Version 1.1");
    EXPECT_EQ(form.centralWidget()->width(), 636);
    // The status bar's height depends on the style, so only the sum with the central area is
    // fixed.
    EXPECT_EQ(form.centralWidget()->height() + form.StatusBar1->height(), 462);
    EXPECT_EQ(form.Check1[10]->geometry(), QRect(32, 392, 17, 17));
    EXPECT_EQ(form.cmdExit->geometry(), QRect(400, 384, 185, 25));
    EXPECT_EQ(form.labText1->fullText(),
              "Please make sure your Twindle Zodovovavor CD-Rom is in the drive and direct the "
              "Drive window to your CD-Rom drive.");

    // The controls have fixed places and no layout moves them, so a larger window leaves the
    // button where it was.
    form.resize(900, 700);
    EXPECT_EQ(form.cmdExit->geometry(), QRect(400, 384, 185, 25));
}

} // namespace
