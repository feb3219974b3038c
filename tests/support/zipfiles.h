// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <sys/stat.h>

namespace support
{

// One entry of a zip archive made for a test, with the attributes a hostile tool could give it.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    unsigned mode = S_IFREG | 0644; // Unix attributes; 0 writes DOS attributes instead
    unsigned dosAttributes = 0;
    bool deflate = false;
    bool encrypt = false;
};

// The bytes of a zip archive holding `entries` in order, written by libzip.
QByteArray zipBytes(const QList<ZipEntry>& entries);
// An archive whose entries `names` share one deflated copy of `data` (the overlapping entries of
// a zip bomb): each entry's stored block quotes the next entry's local header, the last holds
// `data`. Every header agrees with the central directory; each entry unpacks to `data` and the
// headers after it. `gamesetFile` comes first as an entry of its own.
QByteArray overlappingZipBytes(const ZipEntry& gamesetFile, const QList<QByteArray>& names,
                               const QByteArray& data);
// The bytes written to `path`; false when that fails.
bool writeBytes(const QString& path, const QByteArray& bytes);

// A gameset file holding `records` after its title record.
QByteArray gamesetFile(const QByteArray& title, const QList<QByteArray>& records);

} // namespace support
