// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/progressqueries.h"

#include <QWidget>
#include <memory>

class QChart;
class QChartView;
class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace learning
{
class LocalRecordFile;
class RecordConnection;
} // namespace learning

namespace game::progress
{

// The teacher's view of the record of games: a chart and, beside it, the same figures as a
// table that screen readers read. It only reads the record.
class ProgressWindow : public QWidget
{
public:
    enum class View { Player, Gameset };
    enum class Range { ThisWeek, ThisMonth, All };

    explicit ProgressWindow(QSqlDatabase db, QWidget* parent = nullptr);
    ~ProgressWindow() override;
    // The window on the record the program folder names: the school's server when its
    // settings name a service (a teacher's machine names the teacher's), else the machine's file.
    static std::unique_ptr<ProgressWindow> forProgramFolder(const QString& programFolder);

    // Reads the figures again, keeping the view, the player or gameset and the range chosen.
    void refresh();

    QComboBox* viewBox() const { return m_view; }
    QComboBox* subjectBox() const { return m_subject; }
    QComboBox* rangeBox() const { return m_range; }
    QTableWidget* table() const { return m_table; }
    QChartView* chart() const { return m_chart; }
    QLabel* message() const { return m_message; }

private:
    learning::DateRange chosenRange() const;
    void fillSubjects();
    void showFigures();
    void showPlayer(const QString& key);
    void showGameset(const QString& dir);
    bool shownWithoutError(learning::QueryError error);
    void showChart(QChart* chart);
    void setColumns(const QStringList& headers, int rows);

    // The connection the window owns, if any: it outlives the queries on it.
    std::unique_ptr<learning::LocalRecordFile> m_file;
    std::unique_ptr<learning::RecordConnection> m_server;
    learning::ProgressQueries m_queries;
    QComboBox* m_view;
    QComboBox* m_subject;
    QComboBox* m_range;
    QPushButton* m_refresh;
    QChartView* m_chart;
    QTableWidget* m_table;
    QLabel* m_message;
};

} // namespace game::progress
