// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/categories.h"

#include "records/gameset.h"
#include "records/gamesetname.h"
#include "records/recordfile.h"

#include <algorithm>

namespace records
{

namespace
{

// The two parts of a "category=name.dir" statement; nullopt when the statement is invalid.
std::optional<Category> splitStatement(const QByteArray& statement)
{
    // The name starts at 9, after "category=". The first dot ends it, so the folder part may hold
    // dots but the name may not.
    const qsizetype dot = statement.indexOf('.', 9);
    // Both parts must have at least one character. In "category=Sea.fish" the dot is at 12, which
    // gives "Sea" and "fish"; "category=.fish" and "category=Sea." are refused.
    if (dot <= 9 || dot + 1 >= statement.size())
        return std::nullopt;
    Category category{statement.mid(9, dot - 9), statement.mid(dot + 1)};
    if (!isPlainFileName(category.dirName()))
        return std::nullopt;
    return category;
}

// Compares only the end of the record, without regard to case. The dot put before the folder keeps
// "fish" from matching "category=Sea.goldfish".
bool isStatementForDir(const QByteArray& record, const QString& dirName)
{
    return record.left(8).toLower() == "category" &&
           displayText(record).endsWith(u'.' + dirName, Qt::CaseInsensitive);
}

} // namespace

QString Category::displayName() const
{
    return displayText(name);
}

QString Category::dirName() const
{
    return displayText(dir);
}

// Collects statements in file order and passes over other records without a word. Invalid
// statements are kept apart and do not count towards MaxCategories, at which reading stops.
CategoryIndex parseCategoryIndex(const QByteArray& fileBytes)
{
    CategoryIndex index;
    RecordReader reader(fileBytes);
    while (!reader.AtEndOfFile() && index.categories.size() < MaxCategories) {
        const QByteArray record = trimmedSpaces(reader.ReadRecord());
        if (record.size() < 10 || record.left(9).toUpper() != "CATEGORY=")
            continue;
        if (const auto category = splitStatement(record))
            index.categories.append(*category);
        else
            index.invalidStatements.append(record);
    }
    return index;
}

// Gives nullopt only when the file cannot be read; a file without statements gives an empty index.
std::optional<CategoryIndex> loadCategoryIndex(const QString& indexPath)
{
    const auto bytes = readWholeFile(indexPath);
    if (!bytes)
        return std::nullopt;
    return parseCategoryIndex(*bytes);
}

// A dot would end the name early when splitStatement() reads it back, so "St. Ives" is recorded as
// "St Ives". A name made only of dots leaves nothing, and the folder name takes its place.
QString recordedCategoryName(const QString& displayName, const QString& dirName)
{
    QString name = displayName;
    name.remove(u'.');
    return name.isEmpty() ? dirName : name;
}

// Keeps each record as read, category or not, because write() replaces the whole file with this
// list.
std::optional<CategoryIndexUpdate> CategoryIndexUpdate::read(const QString& indexPath)
{
    CategoryIndexUpdate update(indexPath);
    const auto bytes = readWholeFile(update.m_path);
    if (!bytes)
        return std::nullopt;
    RecordReader reader(*bytes);
    while (!reader.AtEndOfFile()) {
        // A file with more than MaxRecords records is refused, not cut short: writing back a
        // shortened list would lose the rest.
        if (update.m_records.size() == MaxRecords)
            return std::nullopt;
        update.m_records.append(reader.ReadRecord());
    }
    return update;
}

bool CategoryIndexUpdate::recordCategory(const QString& displayName, const QString& dirName)
{
    if (gamesetNameProblem(dirName) != GamesetNameProblem::None ||
        !isRecordableTitle(displayName))
        return false;
    const QByteArray statement =
        "category=" + storedText(recordedCategoryName(displayName, dirName)) + '.' +
        storedText(dirName);
    // Searches from the end, so with several statements for one folder the last is replaced and
    // the earlier ones stay. Replacing works even when the list is full; only appending needs
    // room.
    for (qsizetype i = m_records.size() - 1; i >= 0; --i) {
        if (isStatementForDir(m_records.at(i), dirName)) {
            m_records[i] = statement;
            return true;
        }
    }
    if (m_records.size() >= MaxRecords)
        return false;
    m_records.append(statement);
    return true;
}

// Takes out every statement for the folders, duplicates included. Blanks are trimmed only for the
// comparison; the records that stay keep theirs.
void CategoryIndexUpdate::removeStatements(const QStringList& dirNames)
{
    m_records.removeIf([&](const QByteArray& record) {
        const QByteArray statement = trimmedSpaces(record);
        return std::any_of(dirNames.cbegin(), dirNames.cend(), [&](const QString& dir) {
            return isStatementForDir(statement, dir);
        });
    });
}

QByteArray CategoryIndexUpdate::bytes() const
{
    RecordWriter writer;
    for (const QByteArray& record : m_records)
        writer.WriteRecord(record);
    return writer.bytes();
}

bool CategoryIndexUpdate::write() const
{
    return writeFileAtomically(m_path, bytes());
}

// Each step runs only if the one before succeeded, so a refused name leaves the file untouched.
bool RecordCategory(const QString& indexPath, const QString& displayName, const QString& dirName)
{
    auto update = CategoryIndexUpdate::read(indexPath);
    return update && update->recordCategory(displayName, dirName) && update->write();
}

// Copies statements from the shared index for those gamesets that have none in the index at
// `indexPath`. A gameset the shared index does not name, or whose statement is refused, is passed
// over without making the result false.
bool offerCategories(const QString& sharedIndexPath, const QString& indexPath,
                     const QStringList& gamesets)
{
    const auto shared = loadCategoryIndex(sharedIndexPath);
    auto update = CategoryIndexUpdate::read(indexPath);
    if (!shared || !update)
        return false;
    bool changed = false;
    for (const QString& dir : gamesets) {
        const QList<QByteArray>& records = update->records();
        // A gameset that already has a statement keeps it, whatever name the shared index gives.
        if (std::any_of(records.cbegin(), records.cend(), [&](const QByteArray& record) {
                return isStatementForDir(trimmedSpaces(record), dir);
            }))
            continue;
        for (const Category& category : shared->categories) {
            if (category.dirName().compare(dir, Qt::CaseInsensitive) == 0) {
                // The call stands left of the ||, so it still runs once `changed` is true. The
                // first shared category for a folder is the one used.
                changed = update->recordCategory(category.displayName(), dir) || changed;
                break;
            }
        }
    }
    // With nothing to add the file is not written, and that counts as success.
    return !changed || update->write();
}

// An index that cannot be read gives an empty list, the same as one that names no gameset.
QStringList namedGamesets(const QString& indexPath)
{
    QStringList names;
    if (const auto index = loadCategoryIndex(indexPath)) {
        for (const Category& category : index->categories)
            names.append(category.dirName());
    }
    return names;
}

bool withdrawCategories(const QString& indexPath, const QStringList& gamesets)
{
    auto update = CategoryIndexUpdate::read(indexPath);
    if (!update)
        return false;
    const qsizetype before = update->records().size();
    update->removeStatements(gamesets);
    // Statements are only ever removed here, so an equal count means that nothing changed and no
    // write is needed.
    return update->records().size() == before || update->write();
}

} // namespace records
