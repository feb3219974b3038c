// SPDX-License-Identifier: GPL-3.0-or-later
// The Progress window on a record of its own (a SQLite file): what the table says, what the
// chart draws, and what stays chosen when the figures are read again.
#include "game/progress/progresstexts.h"
#include "game/progress/progresswindow.h"
#include "learning/localrecordfile.h"
#include "learning/recordstore.h"
#include "learning/samplegames.h"

#include <QAbstractBarSeries>
#include <QAccessible>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QLabel>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using game::progress::ProgressWindow;
namespace texts = game::progress::texts;

// Fills a temporary database with the games of handMadeRecord, opens a ProgressWindow on the same
// connection and compares what it shows with figures written out by hand. The tests that pick a
// view or a subject do it through the combo boxes, as a user would. The table and the chart are
// then read back as plain lists, so one comparison covers values, number and order together.
// Whatever a test changes in the database before it builds the window is in the window's first
// reading; later changes need a refresh.
class ProgressWindowTest : public testing::Test
{
protected:
    // A failed ASSERT here also keeps the test body from running, so no test goes on with a record
    // that is closed or half filled.
    void SetUp() override
    {
        ASSERT_EQ(file.open(), learning::LocalRecordFile::Opening::Opened);
        learning::RecordStore store(file.database());
        for (const learning::RecordedGame& game : support::handMadeRecord())
            ASSERT_EQ(store.write(game), learning::RecordStore::Outcome::Written);
    }

    static void choose(QComboBox* box, const QString& text)
    {
        const int index = box->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box->setCurrentIndex(index);
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so it is
        // sent by hand to reach slots connected to either signal.
        emit box->activated(index);
    }

    static std::vector<QStringList> tableOf(const QTableWidget& table)
    {
        std::vector<QStringList> rows;
        for (int row = 0; row < table.rowCount(); ++row) {
            QStringList cells;
            // item() returns null for a cell that was never set, so this needs an item in every
            // cell, even where the text is empty.
            for (int column = 0; column < table.columnCount(); ++column)
                cells << table.item(row, column)->text();
            rows.push_back(cells);
        }
        return rows;
    }

    static QList<qreal> barsOf(const QChartView& view)
    {
        const QList<QAbstractSeries*> series = view.chart()->series();
        // Anything but exactly one series gives an empty list, which then fails the comparison in
        // the test instead of reading a wrong series.
        if (series.size() != 1)
            return {};
        // The cast is unchecked: it holds only while the chart's one series is a bar series with
        // at least one set. Further sets would be ignored.
        const QList<QBarSet*> sets = static_cast<QAbstractBarSeries*>(series.front())->barSets();
        QList<qreal> values;
        for (int i = 0; i < sets.front()->count(); ++i)
            values << sets.front()->at(i);
        return values;
    }

    // Must stay above file: members are built in this order and destroyed in reverse, so the
    // folder exists before the record is opened and is removed after it is closed.
    QTemporaryDir folder;
    learning::LocalRecordFile file{folder.path()};
};

TEST_F(ProgressWindowTest, APlayersGamesAreTheTableAndTheBars)
{
    ProgressWindow window(file.database());
    choose(window.subjectBox(), QStringLiteral("Anna"));
    const std::vector<QStringList> rows = tableOf(*window.table());
    // An ASSERT, because the loop below indexes expected by the number of rows and a fifth row
    // would read past its end.
    ASSERT_EQ(rows.size(), 4u);
    // The last column is the third divided by the second: 2 of 4 is 0.50, 1 of 3 is 0.33. With 0
    // in both there is no division, and the row reads 0.00.
    const QStringList expected[] = {{"Capitals", "4", "2", "0.50"},
                                    {"Capitals of Europe", "2", "1", "0.50"},
                                    {"Animals", "3", "1", "0.33"},
                                    {"Capitals of Europe", "0", "0", "0.00"}};
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i].mid(1), expected[i]) << i;
    // The bars come in the order of the rows but unrounded: the third is 1.0 / 3, not 0.33, and
    // the lists are compared exactly.
    EXPECT_EQ(barsOf(*window.chart()), (QList<qreal>{0.5, 0.5, 1.0 / 3, 0}));

    choose(window.subjectBox(), QStringLiteral("Ben"));
    EXPECT_EQ(tableOf(*window.table()).size(), 2u);
}

TEST_F(ProgressWindowTest, AGamesetsHardestPairsComeMostMissedFirst)
{
    ProgressWindow window(file.database());
    choose(window.viewBox(), QString(texts::GamesetView));
    EXPECT_EQ(window.subjectBox()->currentText(), QStringLiteral("Animals"));
    choose(window.subjectBox(), QStringLiteral("Capitals of Europe"));
    // Both pairs have 3 in the middle column, so the last one decides the order: 2 comes before 1.
    EXPECT_EQ(tableOf(*window.table()), (std::vector<QStringList>{{"Spain – madrid.gif", "3", "2"},
                                                                  {"Italy – roma.wav", "3", "1"}}));
    // The bars run bottom to top: the most missed pair is the top one.
    EXPECT_EQ(barsOf(*window.chart()), (QList<qreal>{1, 2}));
}

// Games that arrive show at the next refresh; the view, the player and the range stay.
TEST_F(ProgressWindowTest, ARefreshKeepsWhatWasChosen)
{
    ProgressWindow window(file.database());
    choose(window.subjectBox(), QStringLiteral("Ben"));
    learning::RecordedGame later = support::handMadeRecord().back();
    // An id of its own makes this copy of the last game a further game in the record.
    later.id = 99;
    ASSERT_EQ(learning::RecordStore(file.database()).write(later),
              learning::RecordStore::Outcome::Written);
    window.refresh();
    EXPECT_EQ(window.subjectBox()->currentText(), QStringLiteral("Ben"));
    // Ben had two rows before the refresh; the third is the game just written.
    EXPECT_EQ(tableOf(*window.table()).size(), 3u);
}

TEST_F(ProgressWindowTest, ScreenReadersReadTheTableAndSkipTheChart)
{
    ProgressWindow window(file.database());
    // A widget not yet shown is reported invisible as well, so without this the check on the chart
    // would prove nothing and the one on the table would fail.
    window.show();
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(window.chart());
    ASSERT_TRUE(chart);
    EXPECT_TRUE(chart->state().invisible);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(window.table());
    ASSERT_TRUE(table);
    EXPECT_FALSE(table->state().invisible);
    EXPECT_EQ(table->text(QAccessible::Name), QString(texts::TableName));
}

// A record that cannot be read says so, instead of an empty table that looks like "no games".
TEST_F(ProgressWindowTest, AnUnreadableRecordIsSaidNotShownEmpty)
{
    // Dropped before the window is built, so that its first reading already fails.
    QSqlQuery drop(file.database());
    ASSERT_TRUE(drop.exec(QStringLiteral("DROP TABLE turns")));
    ProgressWindow window(file.database());
    // isVisible is false for every child of a hidden window, so the message can only be checked
    // once the window is shown.
    window.show();
    EXPECT_TRUE(window.message()->isVisible());
    EXPECT_EQ(window.message()->text(), QString(texts::CannotRead));
    EXPECT_FALSE(window.table()->isVisible());
    EXPECT_FALSE(window.chart()->isVisible());
}

} // namespace
