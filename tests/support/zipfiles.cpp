// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/zipfiles.h"

#include "records/recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>

namespace support
{

QByteArray zipBytes(const QList<ZipEntry>& entries)
{
    // The archive is built as a real file and read back; the folder goes away on return.
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("made.zip")));
    int error = 0;
    zip_t* archive = zip_open(path.constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive)
        return {};
    for (const ZipEntry& entry : entries) {
        // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close(), so
        // `entries` must stay unchanged until then.
        zip_source_t* source =
            zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        // Names are stored as raw bytes, and a repeated name replaces the earlier entry.
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source,
                                               ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
        if (index < 0) {
            // The archive owns the source only once the add has succeeded.
            zip_source_free(source);
            zip_discard(archive);
            return {};
        }
        const auto at = zip_uint64_t(index);
        zip_set_file_compression(archive, at, entry.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
        // Unix modes sit in the upper 16 bits: octal 100644 becomes 0x81A40000.
        if (entry.mode != 0)
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_UNIX, entry.mode << 16);
        else
            zip_file_set_external_attributes(archive, at, 0, ZIP_OPSYS_DOS, entry.dosAttributes);
        if (entry.encrypt && zip_file_set_encryption(archive, at, ZIP_EM_AES_256, "secret") != 0) {
            zip_discard(archive);
            return {};
        }
    }
    // This is where the file gets written. A failed close leaves the archive open, so it has to be
    // discarded.
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        return {};
    }
    QFile file(QFile::decodeName(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size();
}

QByteArray gamesetFile(const QByteArray& title, const QList<QByteArray>& records)
{
    records::RecordWriter writer;
    // The title is the first record, such as "title:Test", with the given ones after it in order.
    writer.WriteRecord("title:" + title);
    for (const QByteArray& record : records)
        writer.WriteRecord(record);
    return writer.bytes();
}

} // namespace support
