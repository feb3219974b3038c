// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace records
{

inline constexpr int MaxCategories = 50;
// Records held by the updater, and read by any reader of the index.
inline constexpr int MaxRecords = 30000;

inline constexpr char CategoryIndexName[] = "qorvel.ini";

// A category statement's two parts, exactly as they stand in the record.
struct Category {
    QByteArray name;
    QByteArray dir;

    QString displayName() const;
    QString dirName() const;
};

struct CategoryIndex {
    QList<Category> categories;          // at most MaxCategories, in file order
    QList<QByteArray> invalidStatements; // in file order, each reported once
};

// Reads "category=name.dir" statements (keyword in any case) until MaxCategories are
// accepted, however many other records come first. Statements without a name or directory, or whose
// directory is not one plain path component, are invalid; every other record is ignored.
CategoryIndex parseCategoryIndex(const QByteArray& fileBytes);

// The index file's path is the program folder's CategoryIndexName as the file system finds it
// (platform::FileSystem::pathIn). nullopt when the file cannot be read.
std::optional<CategoryIndex> loadCategoryIndex(const QString& indexPath);

// A display name as a statement records it: the first full stop of a statement ends the name,
// so full stops are left out ("U.S. States" is recorded as "US States").
// A name of nothing but full stops is recorded as the directory's name.
QString recordedCategoryName(const QString& displayName, const QString& dirName);

// The records of the index file, read once, updated for one or more categories and written
// back once.
class CategoryIndexUpdate
{
public:
    // nullopt when the file is missing, unreadable or holds more than MaxRecords records.
    static std::optional<CategoryIndexUpdate> read(const QString& indexPath);

    // Puts "category=name.dir" in place of the last statement for that directory, or after
    // the last record, the name as recordedCategoryName() gives it. False, changing nothing, when
    // the list would exceed MaxRecords, the directory name is refused by gamesetNameProblem()
    // or the name holds a double quote.
    bool recordCategory(const QString& displayName, const QString& dirName);
    // Takes out every statement for one of the directories.
    void removeStatements(const QStringList& dirNames);
    QByteArray bytes() const;
    const QList<QByteArray>& records() const { return m_records; }
    bool write() const;

private:
    explicit CategoryIndexUpdate(QString path) : m_path(std::move(path)) {}

    QString m_path;
    QList<QByteArray> m_records;
};

// Records one category in the index file at `indexPath` (see loadCategoryIndex). False on any
// failure; a failure leaves the file as it was.
bool RecordCategory(const QString& indexPath, const QString& displayName, const QString& dirName);

// Offers gamesets that came with the programs: for each folder of `gamesets` that the index at
// `indexPath` has no statement for, the statement of the index at `sharedIndexPath` is recorded,
// read and written once. What the index holds already (a title of the player's own included)
// stays. False when either index cannot be read or the index cannot be written.
bool offerCategories(const QString& sharedIndexPath, const QString& indexPath,
                     const QStringList& gamesets);

// The gameset directories that the valid statements of the index at `indexPath` name, in file
// order; empty when it cannot be read.
QStringList namedGamesets(const QString& indexPath);

// Takes every statement for the directories `gamesets` out of the index at `indexPath`, read and
// written once. False when it cannot be read or written.
bool withdrawCategories(const QString& indexPath, const QStringList& gamesets);

} // namespace records
