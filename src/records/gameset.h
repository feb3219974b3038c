// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace records
{

// Item records read from one gameset file.
inline constexpr int MaxItems = 30000;

// One item record decoded: the type letter upper-cased (empty for an empty record) and the
// rest of the record with the spaces at both ends removed.
struct Item {
    QByteArray type;
    QByteArray content;

    bool isText() const { return type == "T"; }
    bool isPicture() const { return type == "P"; }
    bool isSound() const { return type == "S"; }
    // The board refuses a gameset holding an item with an empty type or content. A record
    // that begins with a blank (a quoted " dog") has a blank type.
    bool isComplete() const;
    QString text() const;

    bool operator==(const Item&) const = default;
};

Item decodeItem(const QByteArray& record);
// The record the editor writes for an item: the type letter, one space, the content.
QByteArray itemRecord(const Item& item);

class RecordWriter;
// Writes the item's record so that reading it gives back the item that decoding the record
// gives: quoted, as the programs write records, or unquoted when the content holds a double
// quote, which would end a quoted record. False, with nothing written, when neither form gives
// it back (a double quote beside a comma or a line break).
bool writeItem(RecordWriter& file, const Item& item);
bool isWritableItem(const Item& item);

// Items 2k - 1 and 2k (counted from 1) form pair k.
constexpr int pairNumber(int item)
{
    return (item - 1) / 2 + 1;
}

// The last four characters of a name, upper-cased (the whole name when shorter).
QString lastFour(const QString& name);
bool isPictureName(const QString& name); // ".GIF", ".BMP", ".JPG", ".PNG" or ".JPEG", any case
bool isSoundName(const QString& name);   // ".WAV", any case

// The title record: "title:" followed by the category's display name.
QByteArray titleRecord(const QByteArray& categoryName);
// The first five characters are "TITLE" in any case.
bool beginsWithTitle(const QByteArray& record);
// The category name of a record beginning with "title:" in any case (the rest, unchanged);
// nullopt for any other record.
std::optional<QByteArray> titleCategoryName(const QByteArray& record);
// The name of the first record of a file beginning with "title:" in any case, spaces at both
// ends removed; nullopt when no record does.
std::optional<QByteArray> findTitleName(const QByteArray& fileBytes);

// The languages the two sides of a gameset speak: `first` that of the first item of each pair,
// `second` that of the other; each a voice's language code such as "fr" or "en-us", empty
// where the gameset names none. A file carries them on a line after the title that every
// reader of records takes for an empty record, and so skips:
//     "" languages: en fr
// A side without a language is written "-".
struct SideLanguages {
    QByteArray first;
    QByteArray second;

    bool isEmpty() const { return first.isEmpty() && second.isEmpty(); }
    // The language of item `item` (counted from 1).
    const QByteArray& of(int item) const { return item % 2 == 1 ? first : second; }
    bool operator==(const SideLanguages&) const = default;
};
// A language code a side may carry: 1 to 16 ASCII letters, digits and "-", beginning with a
// letter.
bool isLanguageCode(const QByteArray& code);
// The line for `languages`, without its line end; empty when both sides are empty.
QByteArray sideLanguagesLine(const SideLanguages& languages);
// The languages of what a reader skipped after an empty quoted record; nullopt for anything
// else. A code that is not a language code counts as none.
std::optional<SideLanguages> readSideLanguages(const QByteArray& skipped);

// Blank records read before a gameset file is taken as ending: a file of blank lines alone
// would take seconds to read through.
inline constexpr int MaxBlankRecords = 1000000;

// A gameset file as the board and the editor read it: the first record set aside as the
// title, then the items that are not empty after removing spaces, at most MaxItems, with
// at most MaxBlankRecords blank records among them.
struct GamesetContent {
    QByteArray titleRecord;
    QList<Item> items;
    SideLanguages languages; // from the first languages line, wherever it stands
    bool complete = true; // false when reading stopped at either bound before the end
};
// nullopt when the file holds no record at all.
std::optional<GamesetContent> decodeGameset(const QByteArray& fileBytes);
// The files that the picture and sound items name, in item order.
QStringList mediaFileNames(const GamesetContent& content);

// One path component: not empty, no "/" or "\", not "." or "..", no control characters.
bool isPlainFileName(const QString& name);
// A directory name that a record carries whole and the file system makes as it is written: a
// plain file name without a double quote (it would end the quoted record) and nothing that
// UTF-8 cannot hold (half of a character).
bool isRecordableName(const QString& name);
// A media file name that an item record gives back as it was written: recordable, and no blank
// at either end, which reading an item takes off.
bool isRecordableMediaName(const QString& name);

} // namespace records
