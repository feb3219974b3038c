// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/listactions.h"

#include "game/editor/gamesetfiles.h"
#include "game/editor/itemfields.h"
#include "game/editor/listexport.h"
#include "game/editor/listimportdialog.h"
#include "game/editor/listreader.h"
#include "game/editor/listtexts.h"
#include "game/gametexts.h"
#include "platform/messageboxes.h"
#include "records/recordfile.h"
#include "widgets/cardtext.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace editor
{
namespace
{

namespace texts = listtexts;

// Turns row numbers into one phrase for a message: rows 3 and 7 each go through the OneRow text
// and are joined by a comma. An empty list gives an empty string.
QString joinedRows(const QList<int>& rows)
{
    QStringList names;
    for (const int row : rows)
        names << QString(texts::OneRow).arg(row);
    return names.join(QStringLiteral(", "));
}

} // namespace

// The three choosers start out as real dialogs over dialogParent, and a setter can swap each one.
// The steps below reach the user only through these functions and the message boxes, so a
// replacement must keep the same answers: an empty path or nullopt means cancelled.
ListActions::ListActions(ItemFields& model, GamesetFiles& files, platform::MessageBoxes& messages,
                         platform::FileSystem& fileSystem, QWidget* dialogParent)
    : m_model(model), m_files(files), m_messages(messages), m_fileSystem(fileSystem),
      m_lastFolder(QDir::homePath())
{
    m_chooseImport = [dialogParent](const QString& proposed) {
        return QFileDialog::getOpenFileName(dialogParent, texts::ImportTitle, proposed,
                                            texts::ListFileFilter);
    };
    m_chooseExport = [dialogParent](const QString& proposed) {
        // A dialog object rather than the static call, because the default suffix can only be set
        // on an object: a name typed without an ending gets .csv.
        QFileDialog dialog(dialogParent, texts::ExportTitle, proposed, texts::CsvFileFilter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.selectFile(proposed);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    // The reader comes in by reference, so an encoding or separator chosen in the dialog changes
    // the caller's reader too. The plan is returned by value because the dialog is gone after this
    // call.
    m_choosePlan = [dialogParent](ListReader& reader, const ListImport& import, int pairsRoom,
                                  const QString& path) -> std::optional<ListPlan> {
        ListImportDialog dialog(reader, import, pairsRoom, path, dialogParent);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return dialog.plan();
    };
}

// The returned function holds this object's pointer, so it may be used only while the ListActions
// lives. importList() and paste() hand it to a local ListImport.
ListImport::MediaCheck ListActions::mediaCheck() const
{
    return [this](const QString& source, const QString& name) {
        return m_model.mediaRefusal(source, name);
    };
}

// Files are copied into the gameset's own directory: one must be open, under its own name.
bool ListActions::gamesetReady()
{
    if (m_model.noGamesetOpen) {
        m_files.NewGame();
        // Asked again because NewGame() may return with still no gameset open; the step then ends
        // here without a message of its own.
        if (m_model.noGamesetOpen)
            return false;
    }
    // The model takes the gameset folder from the name box, so a box that differs from the opened
    // name would send the files to another directory. A difference in case alone passes.
    if (m_model.dirNameBox.compare(m_model.OpenedDirName, Qt::CaseInsensitive) != 0) {
        m_model.dirNameYellow = true;
        error(game::texts::MediaDirNameChanged);
        return false;
    }
    return true;
}

void ListActions::importList()
{
    if (!gamesetReady())
        return;
    const QString path = m_chooseImport(m_lastFolder);
    if (path.isEmpty())
        return;
    // Remembered before the file is read, so that the next dialog starts in this folder even when
    // reading fails.
    m_lastFolder = QFileInfo(path).path();
    const auto bytes = records::readWholeFile(path, MaxListBytes);
    if (!bytes)
        return error(QString(texts::ListNotRead).arg(path).arg(MaxListBytes / (1024 * 1024)));
    ListReader reader(*bytes);
    const ListImport import(m_fileSystem, mediaCheck(), QFileInfo(path).path(),
                            m_model.gamesetFolder());
    // The pairs go after the last item. With 10 items the list starts at 11, the first side of
    // pair 6. The same number must go to pairsRoom() and to apply(), or the plan's room would not
    // match the place it is written to.
    const int first = m_model.ItemCount + 1;
    const std::optional<ListPlan> plan =
        m_choosePlan(reader, import, ListImport::pairsRoom(first), path);
    if (!plan)
        return;
    // Up to here no item was changed, so a cancelled preview leaves the items as they were.
    const ListImport::Applied applied = import.apply(m_model, *plan, first);
    reportApplied(*plan, applied);
    if (applied.pairs > 0)
        m_model.showItem(first);
}

void ListActions::exportList()
{
    const QString name = m_model.OpenedDirName.isEmpty() ? QStringLiteral("list")
                                                         : m_model.OpenedDirName;
    const QString path = m_chooseExport(m_lastFolder + u'/' + name + QStringLiteral(".csv"));
    if (path.isEmpty())
        return;
    m_lastFolder = QFileInfo(path).path();
    const QByteArray list = ListExport::csv(m_model);
    if (!records::writeFileAtomically(path, list))
        return error(QString(texts::ListNotWritten).arg(path));
    // Counts the rows by reading the finished list back, because csv() leaves out blank pairs: 10
    // items with one blank pair are reported as 4, not 5.
    const qsizetype pairs = ListReader::parse(list, ListSeparator::Comma).rows.size();
    m_messages.information(texts::ListWritten.translated(int(pairs)).arg(path),
                           game::texts::InformationTitle);
}

bool ListActions::isRows(const QString& text)
{
    // Line breaks at the end do not count, so "Paris" followed by CR LF is still one value, while
    // "Paris", a tab and "France" are rows.
    QString rows = text;
    while (rows.endsWith(u'\n') || rows.endsWith(u'\r'))
        rows.chop(1);
    return rows.contains(u'\t') || rows.contains(u'\n') || rows.contains(u'\r');
}

void ListActions::paste(int slot, const QString& text)
{
    if (!gamesetReady())
        return;
    const int item = m_model.itemOfSlot(slot);
    // A paste always begins at the first side of a pair: from item 8 it starts at 7, from item 7
    // at 7 too.
    const int first = item % 2 == 1 ? item : item - 1;
    const ListReader::Parsed parsed = ListReader::parse(text.toUtf8(), ListSeparator::Tab);
    // A pasted name is a file of the gameset's directory, or a full path.
    const ListImport import(m_fileSystem, mediaCheck(), QString(), m_model.gamesetFolder());
    // No dialog here: the default choice takes columns A and B and treats the first row as data.
    const ListPlan plan =
        import.plan(parsed.rows, {}, ListImport::pairsRoom(first), parsed.unclosedQuote);
    const ListImport::Applied applied = import.apply(m_model, plan, first);
    // Replaces the snapshot of an earlier paste, so only the latest one can be undone.
    m_undo = applied.before;
    if (!plan.skipped.isEmpty()) {
        QStringList lines;
        for (const SkippedRows& skip : plan.skipped)
            lines << ListImportDialog::describe(skip);
        error(QString(texts::PasteLeftOut).arg(lines.join(u'\n')));
    }
    // An empty plan, because the message above already named every skipped row; this adds only the
    // rows whose files could not be copied.
    reportApplied({}, applied);
    m_model.focusContentBox(slot);
}

void ListActions::reportApplied(const ListPlan& plan, const ListImport::Applied& applied)
{
    if (!applied.copyFailedRows.isEmpty())
        error(QString(texts::ListNotCopied)
                  .arg(m_model.dirNameBox, joinedRows(applied.copyFailedRows)));
    if (plan.skipsFor(SkipReason::NoRoom))
        error(texts::ListNoRoom);
    if (plan.skipsFor(SkipReason::TooLong))
        error(QString(game::texts::ItemTooLong).arg(widgets::MaxCardTextChars));
}

void ListActions::error(const QString& text)
{
    m_messages.error(text, game::texts::ErrorTitle);
}

} // namespace editor
