// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/gameset.h"

#include "records/recordfile.h"

#include <QStringDecoder>
#include <algorithm>
#include <cctype>

namespace records
{

namespace
{

bool isValidUtf8(const QByteArray& bytes)
{
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // hasError() reports only on conversions already done, and decode() converts nothing until its
    // result becomes a QString, so the string is needed although nobody reads it.
    [[maybe_unused]] const QString decoded = utf8.decode(bytes);
    return !utf8.hasError();
}

// Bytes taken by the first character: its whole UTF-8 sequence when the record is valid
// UTF-8, else one byte (Windows-1252).
qsizetype firstCharacterLength(const QByteArray& record)
{
    // The record must hold at least one byte; decodeItem() returns early for an empty one.
    const auto lead = static_cast<unsigned char>(record.at(0));
    if (lead < 0xC0 || !isValidUtf8(record))
        return 1;
    // With the whole record known to be valid, the lead byte alone gives the length: 0xC3 gives 2,
    // 0xE2 gives 3, 0xF0 gives 4. A Windows-1252 0xE9 followed by a space is not valid UTF-8 and
    // has already given 1.
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
}

// Only the record's side is converted, so `prefix` must be given in upper case.
bool hasPrefixIgnoringCase(const QByteArray& record, const char* prefix)
{
    const QByteArray wanted(prefix);
    return record.size() >= wanted.size() && record.left(wanted.size()).toUpper() == wanted;
}

enum class RecordForm { Quoted, Unquoted };

void write(RecordWriter& file, const QByteArray& record, RecordForm form)
{
    if (form == RecordForm::Quoted)
        file.WriteRecord(record);
    else
        file.writeUnquoted(record);
}

// The form in which `record`, read back and decoded, gives the item decoded from it.
std::optional<RecordForm> formThatReadsBack(const QByteArray& record)
{
    const Item wanted = decodeItem(record);
    // Quoted comes first and so wins when both forms work. For a record such as T 5" tall the
    // inner quote would end the quoted form early, and the unquoted one is chosen.
    for (const RecordForm form : {RecordForm::Quoted, RecordForm::Unquoted}) {
        RecordWriter line;
        write(line, record, form);
        RecordReader reader(line.bytes());
        // The end-of-file test catches a record that comes back as several: its first part could
        // match while the rest would become a further record.
        if (decodeItem(reader.ReadRecord()) == wanted && reader.AtEndOfFile())
            return form;
    }
    return std::nullopt;
}

} // namespace

QString Item::text() const
{
    return displayText(content);
}

bool Item::isComplete() const
{
    return !trimmedSpaces(type).isEmpty() && !content.isEmpty();
}

Item decodeItem(const QByteArray& record)
{
    if (record.isEmpty())
        return {};
    const qsizetype length = firstCharacterLength(record);
    return {record.left(length).toUpper(), trimmedSpaces(record.mid(length))};
}

QByteArray itemRecord(const Item& item)
{
    return item.type + ' ' + item.content;
}

bool writeItem(RecordWriter& file, const Item& item)
{
    const QByteArray record = itemRecord(item);
    const std::optional<RecordForm> form = formThatReadsBack(record);
    if (form)
        write(file, record, *form);
    return form.has_value();
}

bool isWritableItem(const Item& item)
{
    return formThatReadsBack(itemRecord(item)).has_value();
}

QString lastFour(const QString& name)
{
    return name.right(4).toUpper();
}

bool isPictureName(const QString& name)
{
    const QString ending = lastFour(name);
    // ".jpeg" needs a test of its own, because the last four characters of "dog.jpeg" are "JPEG",
    // without the full stop.
    return ending == u".GIF" || ending == u".BMP" || ending == u".JPG" || ending == u".PNG" ||
           name.endsWith(u".jpeg", Qt::CaseInsensitive);
}

bool isSoundName(const QString& name)
{
    return lastFour(name) == u".WAV";
}

QByteArray titleRecord(const QByteArray& categoryName)
{
    return "title:" + categoryName;
}

bool beginsWithTitle(const QByteArray& record)
{
    return hasPrefixIgnoringCase(record, "TITLE");
}

std::optional<QByteArray> titleCategoryName(const QByteArray& record)
{
    if (!hasPrefixIgnoringCase(record, "TITLE:"))
        return std::nullopt;
    // Six is the length of "TITLE:". "Title: Animals" gives " Animals", its leading space kept;
    // findTitleName() takes it off.
    return record.mid(6);
}

std::optional<QByteArray> findTitleName(const QByteArray& fileBytes)
{
    RecordReader reader(fileBytes);
    // Up to MaxItems + 1 records are looked at, blank ones counted too.
    for (int read = 0; !reader.AtEndOfFile() && read <= MaxItems; ++read) {
        if (const auto name = titleCategoryName(reader.ReadRecord()))
            return trimmedSpaces(*name);
    }
    return std::nullopt;
}

namespace
{

constexpr char LanguagesKey[] = " languages:";
constexpr char NoLanguage[] = "-";

} // namespace

bool isLanguageCode(const QByteArray& code)
{
    if (code.isEmpty() || code.size() > 16 || !std::isalpha(static_cast<unsigned char>(code[0])))
        return false;
    return std::all_of(code.begin(), code.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        // isalnum() depends on the locale and may accept bytes above 0x7F, hence the separate
        // ASCII test, which covers the first byte as well.
        return u < 0x80 && (std::isalnum(u) || c == '-');
    });
}

QByteArray sideLanguagesLine(const SideLanguages& languages)
{
    if (languages.isEmpty())
        return {};
    // The "-" holds the place of an empty side: without it, a lone second language would be read
    // back as the first.
    const auto side = [](const QByteArray& code) { return code.isEmpty() ? QByteArray(NoLanguage) : code; };
    return "\"\"" + QByteArray(LanguagesKey) + ' ' + side(languages.first) + ' ' +
           side(languages.second);
}

std::optional<SideLanguages> readSideLanguages(const QByteArray& skipped)
{
    if (!skipped.startsWith(LanguagesKey))
        return std::nullopt;
    // sizeof counts the terminating zero, hence the - 1. simplified() reduces runs of blanks to
    // one space, so the split yields no empty codes between two others.
    const QList<QByteArray> codes =
        skipped.mid(qsizetype(sizeof(LanguagesKey)) - 1).simplified().split(' ');
    const auto side = [&codes](qsizetype i) {
        // value() gives an empty array past the end of the list, so a line with one code leaves
        // the second side empty. "-" is refused for not beginning with a letter and thus reads
        // back as no language.
        const QByteArray code = codes.value(i);
        return isLanguageCode(code) ? code : QByteArray();
    };
    return SideLanguages{side(0), side(1)};
}

std::optional<GamesetContent> decodeGameset(const QByteArray& fileBytes)
{
    RecordReader reader(fileBytes);
    if (reader.AtEndOfFile())
        return std::nullopt;
    GamesetContent content;
    content.titleRecord = reader.ReadRecord();
    int blanks = 0;
    bool languagesRead = false;
    while (!reader.AtEndOfFile()) {
        const QByteArray record = reader.ReadRecord();
        // skippedAfterQuote() must be asked before the next ReadRecord(). The languages line is
        // itself an empty record and also counts towards the blanks below.
        if (record.isEmpty() && !languagesRead) {
            if (const auto languages = readSideLanguages(reader.skippedAfterQuote())) {
                content.languages = *languages;
                languagesRead = true;
            }
        }
        if (trimmedSpaces(record).isEmpty()) {
            if (++blanks == MaxBlankRecords) {
                // If the blank record that reaches the bound is also the last record, nothing was
                // cut off.
                content.complete = reader.AtEndOfFile();
                break;
            }
        } else if (content.items.size() == MaxItems) {
            // Only a further record that is not blank gets here, so a file with exactly MaxItems
            // items and trailing blank records still counts as complete.
            content.complete = false;
            break;
        } else {
            content.items.append(decodeItem(record));
        }
    }
    return content;
}

QStringList mediaFileNames(const GamesetContent& content)
{
    QStringList names;
    for (const Item& item : content.items) {
        if (item.isPicture() || item.isSound())
            names.append(item.text());
    }
    return names;
}

bool isPlainFileName(const QString& name)
{
    if (name.isEmpty() || name == u"." || name == u"..")
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isRecordableName(const QString& name)
{
    // Half of a surrogate pair does not survive the trip through UTF-8 and back, so the comparison
    // fails for such a name.
    return isPlainFileName(name) && !name.contains(u'"') &&
           QString::fromUtf8(name.toUtf8()) == name;
}

bool isRecordableMediaName(const QString& name)
{
    return isRecordableName(name) && !name.startsWith(u' ') && !name.endsWith(u' ');
}

} // namespace records
