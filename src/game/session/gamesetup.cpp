// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/session/gamesetup.h"

#include "records/recordfile.h"

#include <QCryptographicHash>

namespace
{

// Turns the records of a gameset file into the decoded items a game shows. decodeGameset() walks
// the records once in file order: decodeItem() settles the kind, text and media path of each, and
// the same record goes into the hash.
GameSetup::Kind kindOf(const records::Item& item)
{
    if (item.isText())
        return GameSetup::Kind::Text;
    if (item.isPicture())
        return GameSetup::Kind::Picture;
    if (item.isSound())
        return GameSetup::Kind::Sound;
    return GameSetup::Kind::Unknown;
}

GameSetup::Item decodeItem(const records::Item& record, const MediaPath& mediaPath)
{
    GameSetup::Item item;
    item.kind = kindOf(record);
    // Filled for every kind; for a picture or sound this is the file name that the lookup below
    // needs.
    item.text = records::displayText(record.content);
    const bool isMedia =
        item.kind == GameSetup::Kind::Picture || item.kind == GameSetup::Kind::Sound;
    // A media name that is not one plain file name is never followed.
    if (isMedia && mediaPath && records::isPlainFileName(item.text))
        item.mediaPath = mediaPath(item.text);
    return item;
}

} // namespace

GameSetup::Gameset decodeGameset(const QString& title, const QString& directory,
                                 const QList<records::Item>& items, const MediaPath& mediaPath)
{
    GameSetup::Gameset gameset;
    gameset.title = title;
    gameset.directory = directory;
    gameset.records = items;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const records::Item& record : items) {
        gameset.items.append(decodeItem(record, mediaPath));
        hash.addData(records::itemRecord(record));
        // The line end marks where a record stops: without it, records "ab" and "c" would hash
        // like "a" and "bc".
        hash.addData(QByteArrayView("\n"));
    }
    gameset.itemsHash = hash.result().toHex();
    return gameset;
}
