// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/listimportdialog.h"

#include "game/editor/listtexts.h"
#include "widgets/cardtext.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace editor
{
namespace
{

namespace texts = listtexts;

// Limits only the table; the plan and its counts cover the whole list.
constexpr int PreviewRows = 8;
// A preview cell shows the start of its text on one line.
constexpr int PreviewChars = 60;

// Each entry must sit at the index equal to its encoding's value, because buildControls() looks
// names up by int(encoding). A new encoding has to keep this order.
const std::pair<ListEncoding, const char*> Encodings[] = {
    {ListEncoding::Utf8, "UTF-8"},
    {ListEncoding::Utf8Bom, "UTF-8 (BOM)"},
    {ListEncoding::Utf16LE, "UTF-16 LE (BOM)"},
    {ListEncoding::Utf16BE, "UTF-16 BE (BOM)"},
    {ListEncoding::Windows1252, "Windows-1252"},
    {ListEncoding::Latin1, "ISO-8859-1"},
};

// One row and a run of rows have different wording: an entry from 4 to 4 names a single row, one
// from 4 to 6 names both ends.
QString rowsText(const SkippedRows& skip)
{
    return skip.firstRow == skip.lastRow ? QString(texts::OneRow).arg(skip.firstRow)
                                         : QString(texts::SomeRows)
                                               .arg(skip.firstRow)
                                               .arg(skip.lastRow);
}

// A cell of 61 characters shows its first 60 and an ellipsis. Only the table's copy is shortened;
// the reader's rows keep the full text.
QString previewText(const QString& cell)
{
    QString line = cell;
    line.replace(u'\n', u' ');
    return line.size() > PreviewChars ? line.left(PreviewChars) + QChar(0x2026) : line;
}

} // namespace

// The reader and the import are kept as references and must outlive the dialog. The order of the
// calls matters: the controls must exist first, and the column boxes need their entries before
// planAgain() reads the chosen columns.
ListImportDialog::ListImportDialog(ListReader& reader, const ListImport& import, int pairsRoom,
                                   const QString& listPath, QWidget* parent)
    : QDialog(parent), m_reader(reader), m_import(import), m_pairsRoom(pairsRoom)
{
    setObjectName(QStringLiteral("ListImportDialog"));
    setWindowTitle(texts::ImportTitle);
    buildControls(listPath);
    fillColumns();
    fillPreview();
    planAgain();
}

void ListImportDialog::buildControls(const QString& listPath)
{
    auto* layout = new QVBoxLayout(this);
    auto* file = new QLabel(QString(texts::ListFileCaption).arg(QFileInfo(listPath).fileName()));
    file->setToolTip(listPath);
    layout->addWidget(file);

    auto* form = new QFormLayout;
    encodingBox = new QComboBox;
    encodingBox->setObjectName(QStringLiteral("encodingBox"));
    // A known encoding is shown as the single entry of a disabled box, so the user sees it but
    // cannot change it.
    if (m_reader.encodingKnown()) {
        for (const auto& [encoding, name] : Encodings) {
            if (encoding == m_reader.encoding())
                encodingBox->addItem(QLatin1String(name), int(encoding));
        }
        encodingBox->setEnabled(false);
    } else {
        // Bytes that are not UTF-8: the user tells which of the two it is.
        for (const ListEncoding encoding : {ListEncoding::Windows1252, ListEncoding::Latin1})
            encodingBox->addItem(QLatin1String(Encodings[int(encoding)].second), int(encoding));
        // Starts on the reader's present choice. The boxes carry the enum value as item data, so
        // it is looked up by value and not by position.
        encodingBox->setCurrentIndex(encodingBox->findData(int(m_reader.encoding())));
    }
    form->addRow(QString(texts::EncodingCaption), encodingBox);
    encodingNote = new QLabel(texts::EncodingUnknown);
    encodingNote->setWordWrap(true);
    encodingNote->setVisible(!m_reader.encodingKnown());
    form->addRow(encodingNote);

    separatorBox = new QComboBox;
    separatorBox->setObjectName(QStringLiteral("separatorBox"));
    separatorBox->addItem(texts::TabSeparator, int(ListSeparator::Tab));
    separatorBox->addItem(texts::CommaSeparator, int(ListSeparator::Comma));
    separatorBox->addItem(texts::SemicolonSeparator, int(ListSeparator::Semicolon));
    // Unlike a known encoding, the separator can always be changed; the reader's present one is
    // only the starting choice.
    separatorBox->setCurrentIndex(separatorBox->findData(int(m_reader.separator())));
    form->addRow(QString(texts::SeparatorCaption), separatorBox);

    firstColumnBox = new QComboBox;
    firstColumnBox->setObjectName(QStringLiteral("firstColumnBox"));
    secondColumnBox = new QComboBox;
    secondColumnBox->setObjectName(QStringLiteral("secondColumnBox"));
    form->addRow(QString(texts::FirstSideCaption), firstColumnBox);
    form->addRow(QString(texts::SecondSideCaption), secondColumnBox);
    headerRowBox = new QCheckBox(texts::HeaderRowCaption);
    headerRowBox->setObjectName(QStringLiteral("headerRowBox"));
    form->addRow(headerRowBox);
    layout->addLayout(form);

    layout->addWidget(new QLabel(texts::PreviewCaption));
    preview = new QTableWidget;
    preview->setObjectName(QStringLiteral("preview"));
    preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    layout->addWidget(preview, 2);

    pairsLabel = new QLabel;
    pairsLabel->setObjectName(QStringLiteral("pairsLabel"));
    layout->addWidget(pairsLabel);
    skippedLabel = new QLabel;
    layout->addWidget(skippedLabel);
    skippedList = new QPlainTextEdit;
    skippedList->setObjectName(QStringLiteral("skippedList"));
    skippedList->setReadOnly(true);
    skippedList->setLineWrapMode(QPlainTextEdit::NoWrap);
    skippedLabel->setBuddy(skippedList);
    layout->addWidget(skippedList, 1);

    buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    // The role is what planAgain() later uses to find this button and switch it on or off.
    buttons->addButton(QString(texts::ImportButton), QDialogButtonBox::AcceptRole)
        ->setObjectName(QStringLiteral("importButton"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // The signals are connected only now, after the starting choices are set, so that filling the
    // boxes above does not set off a new reading or a plan.
    connect(encodingBox, &QComboBox::currentIndexChanged, this, [this] {
        m_reader.setEncoding(ListEncoding(encodingBox->currentData().toInt()));
        // Another encoding or separator can change the number of columns, so everything that
        // depends on the rows is filled again.
        readAgain();
    });
    connect(separatorBox, &QComboBox::currentIndexChanged, this, [this] {
        m_reader.setSeparator(ListSeparator(separatorBox->currentData().toInt()));
        readAgain();
    });
    // The table shows every column whichever two are chosen, so a new choice only needs a new
    // plan.
    for (QComboBox* box : {firstColumnBox, secondColumnBox})
        connect(box, &QComboBox::currentIndexChanged, this, &ListImportDialog::planAgain);
    // The header choice changes both the bold first row of the table and the rows that become
    // pairs.
    connect(headerRowBox, &QCheckBox::toggled, this, [this] {
        fillPreview();
        planAgain();
    });
    resize(640, 600);
}

// The columns come first, because the plan reads the choice that fillColumns() may have to move
// back into range.
void ListImportDialog::readAgain()
{
    fillColumns();
    fillPreview();
    planAgain();
}

// Two columns to choose from at least, so that a list of one column names its empty second.
void ListImportDialog::fillColumns()
{
    const int columns = std::max(2, m_reader.columnCount());
    for (QComboBox* box : {firstColumnBox, secondColumnBox}) {
        // Read before clear() loses it. It is -1 the first time, when the boxes are still empty.
        const int chosen = box->currentIndex();
        // Without the blocker, clear() and the first addItem() would each run planAgain() with a
        // box half filled.
        const QSignalBlocker blocker(box);
        box->clear();
        for (int c = 0; c < columns; ++c)
            box->addItem(columnName(c));
        // The choice is kept while that column still exists. If column D was chosen and another
        // separator leaves two columns, the first box falls back to A and the second to B.
        box->setCurrentIndex(chosen >= 0 && chosen < columns ? chosen
                                                             : (box == firstColumnBox ? 0 : 1));
    }
}

void ListImportDialog::fillPreview()
{
    const QList<QStringList>& rows = m_reader.rows();
    // The same minimum of two as in fillColumns(), so that each column offered in the boxes also
    // has a place in the table.
    const int columns = std::max(2, m_reader.columnCount());
    const int shown = int(std::min<qsizetype>(PreviewRows, rows.size()));
    // This removes the header texts along with the cells, so the labels are set again below.
    preview->clear();
    preview->setColumnCount(columns);
    preview->setRowCount(shown);
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << columnName(c);
    preview->setHorizontalHeaderLabels(names);
    for (int r = 0; r < shown; ++r) {
        // Goes by the row's own length; a row shorter than the others leaves its last places
        // empty.
        for (int c = 0; c < rows[r].size(); ++c) {
            auto* item = new QTableWidgetItem(previewText(rows[r][c]));
            if (r == 0 && headerRowBox->isChecked()) {
                QFont font = item->font();
                font.setBold(true);
                item->setFont(font);
            }
            // The table takes ownership of the item and deletes it at the next clear().
            preview->setItem(r, c, item);
        }
    }
}

// Runs after every change, so m_plan always matches what the controls show and plan() can hand it
// out when the dialog is accepted.
void ListImportDialog::planAgain()
{
    const ListChoice choice{firstColumnBox->currentIndex(), secondColumnBox->currentIndex(),
                            headerRowBox->isChecked()};
    // Works on all rows, not just those in the table. It also looks up and checks the files that
    // cells name, but copies none.
    m_plan = m_import.plan(m_reader.rows(), choice, m_pairsRoom, m_reader.unclosedQuote());
    pairsLabel->setText(QString(texts::PairsToAdd).arg(m_plan.pairs.size()));
    int left = 0;
    QStringList lines;
    for (const SkippedRows& skip : m_plan.skipped) {
        // An entry can stand for several rows: one from 4 to 6 adds 3, so the label counts rows
        // while the list below has one line an entry.
        left += skip.lastRow - skip.firstRow + 1;
        lines << describe(skip);
    }
    skippedLabel->setText(QString(texts::RowsLeftOut).arg(left));
    skippedList->setPlainText(lines.join(u'\n'));
    for (QAbstractButton* button : buttons->buttons()) {
        // With no pair to add, only Cancel stays usable.
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            button->setEnabled(!m_plan.pairs.isEmpty());
    }
}

// Letters as a spreadsheet has them: 0 is A, 25 is Z, 26 is AA. For 27, n is 28: 27 % 26 gives B,
// then n becomes 27 / 26 = 1 and gives A in front, so AB.
QString ListImportDialog::columnName(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return QString(texts::ColumnName).arg(letters);
}

// One line for one entry, used by the dialog's list and by the message after a paste.
QString ListImportDialog::describe(const SkippedRows& skip)
{
    const QString rows = rowsText(skip);
    // Reasons for a whole row have column -1, which gives a name without letters; their cases
    // below leave it out.
    const QString column = columnName(skip.column);
    // There is no default case: a new reason needs its own text here, or only the row numbers are
    // returned at the end.
    switch (skip.reason) {
    case SkipReason::Empty:
        return QString(texts::SkipEmpty).arg(rows);
    case SkipReason::EmptyCell:
        return QString(texts::SkipEmptyCell).arg(rows, column);
    case SkipReason::TooLong:
        return QString(texts::SkipTooLong).arg(rows, column).arg(widgets::MaxCardTextChars);
    case SkipReason::ControlCharacter:
        return QString(texts::SkipControlCharacter).arg(rows, column);
    case SkipReason::DoubleQuote:
        return QString(texts::SkipDoubleQuote).arg(rows, column);
    case SkipReason::FileMissing:
        // The strings go in with a single arg() call, so a file name that holds something like %1
        // is not taken for a place to fill.
        return QString(texts::SkipFileMissing).arg(rows, column, skip.detail);
    case SkipReason::FileRefused:
        // Here the detail is a whole message, the refusal from the media check or the
        // unreadable-file text, not just a name.
        return QString(texts::SkipFileRefused).arg(rows, column, skip.detail);
    case SkipReason::NameTaken:
        return QString(texts::SkipNameTaken).arg(rows, column, skip.detail);
    case SkipReason::NameInGameset:
        return QString(texts::SkipNameInGameset).arg(rows, column, skip.detail);
    case SkipReason::NoRoom:
        return QString(texts::SkipNoRoom).arg(rows);
    case SkipReason::UnclosedQuote:
        return QString(texts::SkipUnclosedQuote).arg(rows);
    }
    return rows;
}

} // namespace editor
