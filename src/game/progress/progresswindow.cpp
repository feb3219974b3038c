// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/progress/progresswindow.h"

#include "game/progress/progresstexts.h"
#include "learning/localrecordfile.h"
#include "learning/recordserver.h"

#include <QAccessibleWidget>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValueAxis>

namespace game::progress
{

namespace
{

// Queries the record of games and shows the answer twice, as a bar chart and as a table filled
// from the same rows. The boxes hold the state: their item data gives the view, the player or
// gameset and the range, and is read back for each query. A refresh first fills the subject box
// and then shows the figures for the subject chosen there. The result of each query passes through
// one check that shows either the figures or a message.
constexpr int HardestPairs = 10;
// The name of a dynamic property that marks a widget for hiddenFactory; both places must use the
// same name.
constexpr char HiddenFromReaders[] = "twzHiddenFromReaders";

// The chart repeats the table: screen readers skip it and read the table.
class HiddenAccessible : public QAccessibleWidget
{
public:
    explicit HiddenAccessible(QWidget* widget) : QAccessibleWidget(widget) {}
    QAccessible::State state() const override
    {
        // The other state bits stay as Qt sets them; only the invisible bit is added.
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
    // With no children reported, a reader cannot step past the hidden widget into the parts inside
    // it.
    int childCount() const override { return 0; }
};

// Once installed, the factory is asked about objects of the whole program, so the property test
// keeps it to the marked widgets. Returning nullptr leaves an object to Qt's other factories. An
// interface it returns belongs to Qt.
QAccessibleInterface* hiddenFactory(const QString&, QObject* object)
{
    if (object && object->isWidgetType() && object->property(HiddenFromReaders).toBool())
        return new HiddenAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

void hideFromReaders(QWidget* widget)
{
    // A static local is initialised once, so the factory is installed at the first call and later
    // windows do not install it again. The comma expression turns the void call into a value to
    // store.
    static const bool installed = (QAccessible::installFactory(hiddenFactory), true);
    Q_UNUSED(installed);
    widget->setProperty(HiddenFromReaders, true);
    // Without this the Tab key could stop on a widget that the screen reader does not announce.
    widget->setFocusPolicy(Qt::NoFocus);
}

QString sideText(const learning::CardSide& side)
{
    return side.content;
}

QString pairText(const learning::PairSides& pair)
{
    return sideText(pair.first) + QStringLiteral(" – ") + sideText(pair.second);
}

QTableWidgetItem* cell(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    // Replaces the default flags, so the cell cannot be edited or dragged but can still be reached
    // and selected by keyboard.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

QTableWidgetItem* numberCell(double value, int decimals = 0)
{
    // The locale sets the decimal sign: 0.5 with two decimals is "0.50" in English and "0,50" in
    // German.
    QTableWidgetItem* item = cell(QLocale().toString(value, 'f', decimals));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

void selectData(QComboBox* box, const QVariant& data)
{
    // findData gives -1 for a value not in the box, and the first entry is taken instead. In an
    // empty box index 0 selects nothing, so the current data stays invalid.
    const int index = box->findData(data);
    box->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

// Runs the first queries itself, so the connection must be open before it is handed in. The
// widgets start without a parent; the layouts give them to the window.
ProgressWindow::ProgressWindow(QSqlDatabase db, QWidget* parent)
    : QWidget(parent), m_queries(std::move(db)), m_view(new QComboBox), m_subject(new QComboBox),
      m_range(new QComboBox), m_refresh(new QPushButton(texts::Refresh)), m_chart(new QChartView),
      m_table(new QTableWidget), m_message(new QLabel)
{
    setWindowTitle(texts::WindowTitle);
    m_view->addItem(texts::PlayerView, int(View::Player));
    m_view->addItem(texts::GamesetView, int(View::Gameset));
    m_view->setAccessibleName(texts::ViewName);
    m_subject->setAccessibleName(texts::SubjectName);
    m_range->addItem(texts::ThisWeek, int(Range::ThisWeek));
    m_range->addItem(texts::ThisMonth, int(Range::ThisMonth));
    m_range->addItem(texts::AllGames, int(Range::All));
    // Must come after the items are added, since the first item added becomes the current one.
    m_range->setCurrentIndex(m_range->findData(int(Range::All)));
    m_range->setAccessibleName(texts::RangeName);
    m_table->setAccessibleName(texts::TableName);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->verticalHeader()->hide();
    m_chart->setRenderHint(QPainter::Antialiasing);
    m_chart->setMinimumSize(420, 300);
    hideFromReaders(m_chart);
    m_message->setWordWrap(true);
    m_message->hide();

    auto* filters = new QHBoxLayout;
    filters->addWidget(m_view);
    filters->addWidget(m_subject, 1);
    filters->addWidget(m_range);
    filters->addWidget(m_refresh);
    auto* figures = new QHBoxLayout;
    figures->addWidget(m_chart, 1);
    figures->addWidget(m_table, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addWidget(m_message);
    layout->addLayout(figures, 1);
    resize(1180, 620);

    // The signal activated comes only from the user's choice. currentIndexChanged would also fire
    // while fillSubjects clears and refills the box, and start queries in the middle of it.
    connect(m_view, &QComboBox::activated, this, [this] { refresh(); });
    connect(m_range, &QComboBox::activated, this, [this] { refresh(); });
    // Another subject leaves the list as it is, so only the figures are read again.
    connect(m_subject, &QComboBox::activated, this, [this] { showFigures(); });
    connect(m_refresh, &QPushButton::clicked, this, [this] { refresh(); });
    refresh();
}

// Defined here because destroying the unique_ptr members needs the full connection types, which
// the header only declares.
ProgressWindow::~ProgressWindow() = default;

std::unique_ptr<ProgressWindow> ProgressWindow::forProgramFolder(const QString& programFolder)
{
    const QString service = learning::configuredService(programFolder);
    if (!service.isEmpty()) {
        auto server = learning::connectToService(service);
        // Without a connection the window is still made, on a default QSqlDatabase, which is not
        // valid. The server is moved into the window only after its database has been taken;
        // moving the unique_ptr leaves the connection object where it is.
        auto window =
            std::make_unique<ProgressWindow>(server ? server->database() : QSqlDatabase());
        window->m_server = std::move(server);
        return window;
    }
    auto file = std::make_unique<learning::LocalRecordFile>(programFolder);
    file->open();
    auto window = std::make_unique<ProgressWindow>(file->database());
    window->m_file = std::move(file);
    return window;
}

learning::DateRange ProgressWindow::chosenRange() const
{
    // Read at each call, so a window left open past midnight uses the new day at its next query.
    const QDate today = QDate::currentDate();
    switch (Range(m_range->currentData().toInt())) {
    case Range::ThisWeek:
        // The locale decides where a week begins, Monday in Germany and Sunday in the United
        // States, so a Sunday belongs to different weeks there.
        return learning::DateRange::weekOf(today, QLocale().firstDayOfWeek());
    case Range::ThisMonth:
        return learning::DateRange::monthOf(today);
    case Range::All:
        break;
    }
    return learning::DateRange::all();
}

void ProgressWindow::refresh()
{
    fillSubjects();
    showFigures();
}

void ProgressWindow::fillSubjects()
{
    // Keeps the key and not the row, because another range can change the list: a player who moves
    // from the third row to the first stays chosen. A key that is no longer listed gives way to
    // the first entry.
    const QVariant chosen = m_subject->currentData();
    m_subject->clear();
    if (View(m_view->currentData().toInt()) == View::Player) {
        const auto players = m_queries.players(chosenRange());
        if (!shownWithoutError(players.error))
            return;
        for (const learning::PlayerEntry& player : players.rows)
            m_subject->addItem(player.name, player.key);
    } else {
        const auto gamesets = m_queries.gamesets(chosenRange());
        if (!shownWithoutError(gamesets.error))
            return;
        for (const learning::GamesetEntry& gameset : gamesets.rows)
            m_subject->addItem(gameset.title, gameset.dir);
    }
    selectData(m_subject, chosen);
}

// Shows either the message or the chart and table, never both, and returns whether the caller may
// use the rows. A later success brings the figures back.
bool ProgressWindow::shownWithoutError(learning::QueryError error)
{
    const bool ok = error == learning::QueryError::None;
    m_message->setText(error == learning::QueryError::NotAllowed ? QString(texts::NotAllowed)
                                                                 : QString(texts::CannotRead));
    m_message->setVisible(!ok);
    m_chart->setVisible(ok);
    m_table->setVisible(ok);
    return ok;
}

void ProgressWindow::showFigures()
{
    if (m_message->isVisible())
        return;
    const QString subject = m_subject->currentData().toString();
    if (View(m_view->currentData().toInt()) == View::Player)
        showPlayer(subject);
    else
        showGameset(subject);
}

// The order matters: clear() also removes the old headings, and labels are set only for columns
// that already exist. The rows are there but empty until the caller fills them.
void ProgressWindow::setColumns(const QStringList& headers, int rows)
{
    m_table->clear();
    m_table->setColumnCount(int(headers.size()));
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setRowCount(rows);
}

// Takes a new chart and gives it to the view. Qt then hands the previous chart back to the caller,
// so it is deleted here, and only after the view has let go of it.
void ProgressWindow::showChart(QChart* chart)
{
    chart->legend()->hide();
    QChart* old = m_chart->chart();
    m_chart->setChart(chart);
    delete old;
}

void ProgressWindow::showPlayer(const QString& key)
{
    const auto games = m_queries.playerGames(key, chosenRange());
    if (!shownWithoutError(games.error))
        return;
    setColumns({texts::DateColumn, texts::GamesetColumn, texts::TurnsColumn, texts::FoundColumn,
                texts::PerTurnColumn},
               int(games.rows.size()));
    // Allocated after the error check, so an early return leaks nothing. The set then passes to
    // its series, the series and axes to the chart, and the chart to the view.
    auto* perTurn = new QBarSet(texts::PerTurnColumn);
    QStringList dates;
    for (int row = 0; row < int(games.rows.size()); ++row) {
        const learning::PlayerGame& game = games.rows[row];
        const QString date = QLocale().toString(QDateTime::fromMSecsSinceEpoch(game.startedMs),
                                                QLocale::ShortFormat);
        m_table->setItem(row, 0, cell(date));
        m_table->setItem(row, 1, cell(game.gamesetTitle));
        m_table->setItem(row, 2, numberCell(game.turns));
        m_table->setItem(row, 3, numberCell(game.pairsFound));
        // The table rounds and the bar does not: 0.333 reads "0.33" here but is drawn at its full
        // value.
        m_table->setItem(row, 4, numberCell(game.pairsPerTurn, 2));
        *perTurn << game.pairsPerTurn;
        dates << date;
    }
    m_table->resizeColumnsToContents();
    auto* series = new QBarSeries;
    series->append(perTurn);
    auto* chart = new QChart;
    // The series must be in the chart before attachAxis is called on it, or the axis is not
    // attached.
    chart->addSeries(series);
    chart->setTitle(texts::PerTurnColumn);
    auto* axisX = new QBarCategoryAxis;
    axisX->append(dates);
    // Upright labels take little width, so more dates fit side by side.
    axisX->setLabelsAngle(-90);
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    auto* axisY = new QValueAxis;
    // A turn finds at most one pair, so the value lies between 0 and 1. The fixed range lets
    // charts of different players be compared by eye.
    axisY->setRange(0, 1);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    showChart(chart);
}

void ProgressWindow::showGameset(const QString& dir)
{
    const auto pairs = m_queries.hardestPairs(dir, chosenRange(), HardestPairs);
    if (!shownWithoutError(pairs.error))
        return;
    setColumns({texts::PairColumn, texts::ChancesColumn, texts::MissesColumn},
               int(pairs.rows.size()));
    auto* misses = new QBarSet(texts::MissesColumn);
    QStringList names;
    // Starts at 1 so that the axis still has a length when there are no rows or no misses.
    int most = 1;
    for (int row = 0; row < int(pairs.rows.size()); ++row) {
        const learning::HardPair& pair = pairs.rows[row];
        m_table->setItem(row, 0, cell(pairText(pair.sides)));
        m_table->setItem(row, 1, numberCell(pair.chances));
        m_table->setItem(row, 2, numberCell(pair.misses));
        most = std::max(most, pair.misses);
    }
    // The most missed pair at the top of the bars, as at the top of the table.
    for (int row = int(pairs.rows.size()) - 1; row >= 0; --row) {
        *misses << pairs.rows[row].misses;
        // Added in the same reversed order as the bars, so that each position means the same pair
        // in both lists: rows A, B, C become C, B, A.
        names << pairText(pairs.rows[row].sides);
    }
    m_table->resizeColumnsToContents();
    auto* series = new QHorizontalBarSeries;
    series->append(misses);
    auto* chart = new QChart;
    chart->addSeries(series);
    chart->setTitle(texts::MissesColumn);
    auto* axisY = new QBarCategoryAxis;
    axisY->append(names);
    chart->addAxis(axisY, Qt::AlignLeft);
    series->attachAxis(axisY);
    auto* axisX = new QValueAxis;
    axisX->setRange(0, most);
    // Dynamic ticks stand at the anchor plus multiples of the interval, here at 0 and upwards.
    axisX->setTickType(QValueAxis::TicksDynamic);
    axisX->setTickAnchor(0);
    // Whole-number division: 23 misses give a step of 4, with ticks at 0, 4, 8 and so on to 20.
    // For 3 misses it gives 0, which is raised to 1, since a step of 0 would not advance.
    axisX->setTickInterval(std::max(1, most / 5));
    axisX->setLabelFormat(QStringLiteral("%d"));
    chart->addAxis(axisX, Qt::AlignBottom);
    series->attachAxis(axisX);
    showChart(chart);
}

} // namespace game::progress
