// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/listimport.h"

#include "game/editor/editormodel.h"
#include "game/editor/itemtypes.h"
#include "game/editor/mediacopy.h"
#include "game/gametexts.h"
#include "platform/filesystem.h"
#include "records/gameset.h"
#include "records/recordfile.h"
#include "widgets/cardpicture.h"
#include "widgets/cardtext.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace editor
{
namespace
{

// Only LF and tab pass. A CR counts as a control character here, so line breaks must already be LF
// when a cell arrives.
bool holdsControlCharacter(const QString& text)
{
    for (const QChar c : text) {
        if (c.category() == QChar::Other_Control && c != u'\n' && c != u'\t')
            return true;
    }
    return false;
}

// A cell that names a file by a picture's or a sound's ending, on one line.
bool namesMediaFile(const QString& text)
{
    return !text.contains(u'\n') &&
           previewKind(QFileInfo(text).fileName()) != PreviewKind::None;
}

// Resolves links and dots, so two spellings of one file compare equal. The result is empty for a
// file that does not exist.
QString canonical(const QString& path)
{
    return QFileInfo(path).canonicalFilePath();
}

bool sameContent(const QString& a, const QString& b)
{
    // The sizes are compared first, so the files are read only when they could be equal. A file
    // that cannot be read within the limit counts as different.
    if (QFileInfo(a).size() != QFileInfo(b).size())
        return false;
    const auto first = records::readWholeFile(a, widgets::MaxPictureFileBytes);
    const auto second = records::readWholeFile(b, widgets::MaxPictureFileBytes);
    return first && second && *first == *second;
}

// Adds rows to the last entry when they follow it for the same reason.
void addSkip(QList<SkippedRows>& skipped, SkippedRows skip)
{
    if (!skipped.isEmpty()) {
        SkippedRows& last = skipped.last();
        // Empty rows 4 and 5 become one entry, 4 to 5. If row 6 gives a pair and row 7 is empty
        // again, 5 + 1 is not 7 and a new entry starts.
        if (last.reason == skip.reason && last.column == skip.column &&
            last.detail == skip.detail && last.lastRow + 1 == skip.firstRow) {
            last.lastRow = skip.lastRow;
            return;
        }
    }
    skipped.append(std::move(skip));
}

} // namespace

bool ListPlan::skipsFor(SkipReason reason) const
{
    return std::any_of(skipped.begin(), skipped.end(),
                       [reason](const SkippedRows& skip) { return skip.reason == reason; });
}

// Puts back the saved items from firstItem on, then the old count, which may be lower than the
// present one. ShowSlots() comes last so that the slots are shown from the restored items.
void ItemsSnapshot::restore(EditorModel& model) const
{
    for (qsizetype i = 0; i < types.size(); ++i) {
        model.ItemTypes[firstItem + int(i)] = types[i];
        model.ItemContents[firstItem + int(i)] = contents[i];
    }
    model.ItemCount = itemCount;
    model.ShowSlots();
}

ListImport::ListImport(platform::FileSystem& files, MediaCheck mediaRefusal, QString listFolder,
                       QString gamesetFolder)
    : m_files(files), m_mediaRefusal(std::move(mediaRefusal)), m_listFolder(std::move(listFolder)),
      m_gamesetFolder(std::move(gamesetFolder))
{
}

// Whole pairs only: when firstItem is four below MaxItems, five items are left and two pairs fit.
// On the very last item half a pair is left, which gives 0.
int ListImport::pairsRoom(int firstItem)
{
    return std::max(0, (MaxItems - firstItem + 1) / 2);
}

// Copies no file and writes no item, so it can run again after every change of choice. After the
// optional header, each row ends up either as a pair or in the skipped list with the first reason
// found.
ListPlan ListImport::plan(const QList<QStringList>& rows, const ListChoice& choice, int pairsRoom,
                          bool unclosedQuote) const
{
    ListPlan plan;
    QHash<QString, QString> sourceOfName; // lower-cased name -> canonical source
    for (int r = choice.headerRow ? 1 : 0; r < rows.size(); ++r) {
        // Numbered as in the list, header included: with a header row the first data row is row 2.
        const int row = r + 1;
        auto skip = [&](SkipReason reason, int column = -1, const QString& detail = {}) {
            addSkip(plan.skipped, {row, row, reason, column, detail});
        };
        // Checked before the cells, since the last row has swallowed everything after the open
        // quote and its cells mean nothing.
        if (unclosedQuote && r == rows.size() - 1) {
            skip(SkipReason::UnclosedQuote);
            continue;
        }
        // value() gives an empty string for a column the row does not have, so short rows need no
        // check of their own.
        const QString first = rows[r].value(choice.firstColumn);
        const QString second = rows[r].value(choice.secondColumn);
        if (first.isEmpty() && second.isEmpty()) {
            skip(SkipReason::Empty);
            continue;
        }
        // Asked after the empty test, so blank rows past the limit are still listed as empty. Rows
        // skipped here never have their cells or files checked.
        if (plan.pairs.size() >= pairsRoom) {
            skip(SkipReason::NoRoom);
            continue;
        }
        ListPair pair{row, {}, {}};
        bool ok = true;
        // The names of this row are kept apart until both sides have passed, so a row that is left
        // out does not reserve a name for later rows.
        QHash<QString, QString> namesOfRow;
        for (const auto& [column, text, cell] :
             {std::tuple{choice.firstColumn, first, &pair.first},
              std::tuple{choice.secondColumn, second, &pair.second}}) {
            if (text.isEmpty()) {
                skip(SkipReason::EmptyCell, column);
                ok = false;
                break;
            }
            CellResult result = mapCell(text);
            if (result.ok && !result.cell.source.isEmpty()) {
                const QString key = result.cell.content.toLower();
                const QString source = canonical(result.cell.source);
                // Looks among the accepted rows first, then at the other side of this row.
                // a/cat.png and b/Cat.png clash, because both would be the same name in the
                // gameset folder; the same file named twice is accepted.
                const QString taken = sourceOfName.value(key, namesOfRow.value(key));
                if (!taken.isEmpty() && taken != source) {
                    result = {{}, SkipReason::NameTaken, result.cell.content, false};
                } else {
                    namesOfRow.insert(key, source);
                }
            }
            if (!result.ok) {
                skip(result.reason, column, result.detail);
                ok = false;
                break;
            }
            *cell = result.cell;
        }
        if (!ok)
            continue;
        sourceOfName.insert(namesOfRow);
        plan.pairs.append(pair);
    }
    return plan;
}

// The file test comes first: a one-line cell with a media ending is never taken as text, so if its
// file is missing the row is skipped.
ListImport::CellResult ListImport::mapCell(const QString& text) const
{
    if (namesMediaFile(text))
        return mapMedia(text);
    if (text.size() > widgets::MaxCardTextChars)
        return {{}, SkipReason::TooLong, {}, false};
    if (holdsControlCharacter(text))
        return {{}, SkipReason::ControlCharacter, {}, false};
    if (text.contains(u'"'))
        return {{}, SkipReason::DoubleQuote, {}, false};
    // The reason is only a filler here; plan() reads it when ok is false.
    return {{QStringLiteral("T"), itemLineBreaks(text), {}}, SkipReason::Empty, {}, true};
}

ListImport::CellResult ListImport::mapMedia(const QString& text) const
{
    const QString source = findSource(text);
    if (source.isEmpty())
        return {{}, SkipReason::FileMissing, text, false};
    // Taken from the file found, not from the cell: pics/cat.png becomes the item cat.png.
    const QString name = QFileInfo(source).fileName();
    if (!isReadableFile(source))
        return {{}, SkipReason::FileRefused, QString(game::texts::MediaUnreadable).arg(source),
                false};
    if (const QString refusal = m_mediaRefusal(source, name); !refusal.isEmpty())
        return {{}, SkipReason::FileRefused, refusal, false};
    if (!m_gamesetFolder.isEmpty()) {
        // A file already in the folder is accepted if it is the source itself or has the same
        // bytes. Otherwise one name would have to stand for two different files.
        const QString existing = m_files.resolvedIn(m_gamesetFolder, name);
        if (!existing.isEmpty() && canonical(existing) != canonical(source) &&
            !sameContent(existing, source))
            return {{}, SkipReason::NameInGameset, name, false};
    }
    return {{mediaTypeLetter(name), name, source}, SkipReason::Empty, {}, true};
}

QString ListImport::findSource(const QString& text) const
{
    QString found;
    if (QDir::isAbsolutePath(text))
        found = m_files.resolvedPath(QDir::cleanPath(text));
    else if (!m_listFolder.isEmpty())
        found = m_files.resolvedPath(QDir::cleanPath(m_listFolder + u'/' + text));
    // The gameset folder is the last resort, and only for a bare name: cat.png is looked up there,
    // pics/cat.png is not. A paste has no list folder, so its relative names are found only this
    // way.
    if (found.isEmpty() && !m_gamesetFolder.isEmpty() && records::isPlainFileName(text))
        found = m_files.resolvedIn(m_gamesetFolder, text);
    return found;
}

bool ListImport::copyCell(const ListCell& cell) const
{
    if (cell.source.isEmpty())
        return true;
    const MediaCopyResult copied = copyMediaFile(m_files, QFileInfo(cell.source).path(),
                                                 cell.content, m_gamesetFolder);
    // A file already in place is as good as a copied one, which lets a list name files of the
    // gameset itself.
    return copied == MediaCopyResult::Copied || copied == MediaCopyResult::AlreadyThere;
}

ListImport::Applied ListImport::apply(EditorModel& model, const ListPlan& plan,
                                      int firstItem) const
{
    Applied applied;
    // Three pairs from item 11 cover 11 + 6 - 1 = 16. The snapshot is taken for all planned pairs
    // before the first write, so it also covers items that a failed copy leaves unchanged.
    const int lastItem = std::min(MaxItems, firstItem + 2 * int(plan.pairs.size()) - 1);
    applied.before.firstItem = firstItem;
    applied.before.itemCount = model.ItemCount;
    for (int i = firstItem; i <= lastItem; ++i) {
        applied.before.types.append(model.ItemTypes[i]);
        applied.before.contents.append(model.ItemContents[i]);
    }
    int item = firstItem;
    for (const ListPair& pair : plan.pairs) {
        if (item + 1 > MaxItems)
            break;
        // Both files must be in place before either item is written, so no half pair appears. The
        // item number stays where it is, and the next pair moves up without leaving a gap.
        if (!copyCell(pair.first) || !copyCell(pair.second)) {
            applied.copyFailedRows.append(pair.row);
            continue;
        }
        for (const ListCell* cell : {&pair.first, &pair.second}) {
            EditorModel::store(model.ItemTypes[item], cell->type);
            EditorModel::store(model.ItemContents[item], cell->content);
            ++item;
        }
        ++applied.pairs;
    }
    // The item number is now one past the last written. The count is only ever raised, so a paste
    // into the middle of the gameset does not shorten it.
    if (applied.pairs > 0)
        model.ItemCount = itemCountCovering(model.ItemCount, item - 1);
    model.ShowSlots();
    return applied;
}

} // namespace editor
