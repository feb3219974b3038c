// SPDX-License-Identifier: GPL-3.0-or-later
// The product disc's gamesets, installed through the screen into a program folder that has no
// category yet, as a new player does it.
#include "installer/frmcardinstall.h"
#include "platform/qtfilesystem.h"
#include "records/categories.h"
#include "records/gameset.h"
#include "records/recordfile.h"
#include "support/testservices.h"
#include "widgets/drivelist.h"
#include "widgets/fitlabel.h"
#include "widgets/folderlist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Ticks as many rows as the disc has gamesets, installs them, then reads the written index back
// and compares it with the screen's own list.
TEST(DiscInstall, TheDiscsGamesetsBecomeTheGamesCategories)
{
    const QString disc = qEnvironmentVariable("TWZ_SOURCE_DIR") + "/cd";
    const QString discGamesets = disc + "/twindle association install/gamesets";
    ASSERT_TRUE(QDir(discGamesets).exists()) << discGamesets.toStdString();
    support::TestServices services;
    // The index must exist before the install, or it ends with an error box. This one holds a
    // single quoted comment and no category, so the categories counted later all come from this
    // install.
    services.writeFile("qorvel.ini", "\"; Categories offered by the launcher\"\r\n");
    services.drives.setDrives({"/", disc});
    QPointer<installer::frmCardInstall> screen =
        new installer::frmCardInstall(services, services.programFolder());
    screen->load();
    screen->show();

    // In Qt, setting the index from code does not emit `activated`, which stands for a user's
    // choice, so it is emitted by hand. Index 1 is the disc in the drive list above.
    screen->Drive1->setCurrentIndex(1);
    emit screen->Drive1->activated(1);
    ASSERT_EQ(screen->Dir1->path(), discGamesets);
    const int count = screen->gamesets().GamesetCount();
    ASSERT_GE(count, 1);
    // The screen has ten rows, numbered from 1, and the loop below clicks `Check1[row]` without
    // paging, so an eleventh gameset would have no row.
    ASSERT_LE(count, 10);
    EXPECT_EQ(screen->statusText(), QStringLiteral("Found %1 Gamesets.").arg(count));
    for (int row = 1; row <= count; ++row)
        QTest::mouseClick(screen->Check1[row], Qt::LeftButton);
    QTest::mouseClick(screen->cmdInstall, Qt::LeftButton);

    EXPECT_TRUE(services.messages.shown().isEmpty());
    EXPECT_EQ(screen->statusText(), "Files copied and QORVEL.INI updated with categories.");
    const auto index = records::loadCategoryIndex(
        platform::QtFileSystem().pathIn(services.programFolder(), records::CategoryIndexName));
    ASSERT_TRUE(index.has_value());
    EXPECT_TRUE(index->invalidStatements.isEmpty());
    ASSERT_EQ(index->categories.size(), count);
    for (int k = 1; k <= count; ++k) {
        // Gamesets count from 1 and the index from 0: gameset 1 is compared with `at(0)`. The
        // categories must therefore be stored in list order.
        const records::Category& category = index->categories.at(k - 1);
        EXPECT_EQ(category.displayName(), screen->gamesets().GamesetTitles(k));
        const QString dir = services.path(category.dirName());
        const auto bytes = records::readWholeFile(dir + '/' + category.dirName() + ".twd");
        ASSERT_TRUE(bytes.has_value()) << dir.toStdString();
        // Every medium the gameset names lies in its folder.
        const auto content = records::decodeGameset(*bytes);
        ASSERT_TRUE(content.has_value());
        for (const records::Item& item : content->items) {
            if (item.isPicture() || item.isSound()) {
                EXPECT_FALSE(platform::QtFileSystem().resolvedIn(dir, item.text()).isEmpty())
                    << dir.toStdString() << ": " << item.text().toStdString();
            }
        }
    }

    QTest::mouseClick(screen->cmdPlay, Qt::LeftButton);
    ASSERT_EQ(services.processes.started().size(), 1);
    EXPECT_EQ(services.processes.started().first().program,
              services.path("twindle association version"));
    // No event loop runs here, so the deletion the screen requested on closing is delivered by
    // hand; only then does the QPointer become null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(screen.isNull());
}

} // namespace
