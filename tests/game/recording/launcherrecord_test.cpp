// SPDX-License-Identifier: GPL-3.0-or-later
// The names the record of games knows, offered in the launcher's name boxes.
#include "game/launcher/introform.h"
#include "learning/gamerecord.h"
#include "learning/recordwriter.h"
#include "support/testgamecontext.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace
{

// Writes three one-seat games with a RecordWriter, lets a GameRecord read their names from the
// same folder, and picks one of them by keyboard in the launcher's first name box. The order
// matters: the writer is gone before the reader starts, and the names have arrived before the form
// is loaded.
learning::RecordedGame gameOf(std::int64_t id, const char* name)
{
    learning::RecordedGame game;
    game.id = id;
    game.gamesetTitle = QStringLiteral("Animals");
    game.seats = {{learning::RecordedSeat::Kind::Profile, QString::fromUtf8(name),
                   learning::RecordedSeat::Level::None, 0}};
    return game;
}

void writeLauncherFiles(support::TestGameContext& t)
{
    t.writeSystemSounds();
    t.writeFile(QStringLiteral("qorvel.cfg"), "\"catgy=1\"\r\n");
    t.writeFile(QStringLiteral("qorvel.ini"), "\"category=Animals.animals\"\r\n");
}

TEST(LauncherRecord, TheNameBoxesOfferTheNamesOfTheRecordByKeyboard)
{
    support::TestGameContext t;
    writeLauncherFiles(t);
    {
        // The block ends the writer's life before the record is read, so the three games must be
        // stored by then.
        learning::RecordWriter writer({t.programFolder(), {}});
        writer.start();
        writer.record(gameOf(1, "Zoë"));
        writer.record(gameOf(2, "Anna"));
        writer.record(gameOf(3, "zack"));
    }
    learning::GameRecord record({t.programFolder(), {}});
    t.context().record = &record;
    // Attached before start(), so no signal can slip past it.
    QSignalSpy names(&record, &learning::GameRecord::namesChanged);
    record.start();
    ASSERT_TRUE(names.wait(20'000));

    IntroForm form(t);
    ASSERT_TRUE(form.load());
    form.show();
    auto* box = form.findChild<QLineEdit*>(QStringLiteral("Player1"));
    ASSERT_NE(box, nullptr);
    QApplication::setActiveWindow(&form);
    box->setFocus();
    // Removes any name the form filled in, so that "z" is the whole text to complete.
    box->clear();
    QTest::keyClicks(box, QStringLiteral("z"));
    QAbstractItemView* popup = box->completer()->popup();
    ASSERT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->accessibleName(), QStringLiteral("Players known here"));
    // "z" finds "zack" and "Zoë", as case is ignored; "Anna" stays out.
    EXPECT_EQ(box->completer()->completionCount(), 2);
    // The first Down selects "zack", the second "Zoë", and Return puts it in the box.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    EXPECT_EQ(box->text(), QStringLiteral("Zoë"));
}

} // namespace
