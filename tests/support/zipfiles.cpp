// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/zipfiles.h"

#include "records/recordfile.h"

#include <QFile>
#include <QTemporaryDir>
#include <zip.h>
#include <zlib.h>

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

namespace
{

QByteArray rawDeflate(const QByteArray& data)
{
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&stream, uLong(data.size()))), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = uInt(data.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.truncate(qsizetype(stream.total_out));
    deflateEnd(&stream);
    return result == Z_STREAM_END ? out : QByteArray();
}

void put16(QByteArray& out, unsigned value)
{
    out.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
}

void put32(QByteArray& out, quint32 value)
{
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

struct Stated {
    quint32 crc = 0;
    quint32 packed = 0;
    quint32 size = 0;
};

// A local header of a deflated entry, or (with `offset`) its central directory record.
QByteArray header(const QByteArray& name, const Stated& stated, qint64 offset = -1)
{
    QByteArray out;
    const bool central = offset >= 0;
    put32(out, central ? 0x02014b50 : 0x04034b50);
    if (central)
        put16(out, 20);                          // made by
    for (unsigned field : {20u, 0u, 8u, 0u, 0u}) // needed, flags, deflate, time, date
        put16(out, field);
    put32(out, stated.crc);
    put32(out, stated.packed);
    put32(out, stated.size);
    put16(out, unsigned(name.size()));
    put16(out, 0); // extra field
    if (central) {
        for (unsigned field : {0u, 0u, 0u}) // comment, disk, internal attributes
            put16(out, field);
        put32(out, quint32(S_IFREG | 0644) << 16);
        put32(out, quint32(offset));
    }
    return out + name;
}

quint32 crcOf(const QByteArray& bytes)
{
    return quint32(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData()), uInt(bytes.size())));
}

} // namespace

QByteArray overlappingZipBytes(const ZipEntry& gamesetFile, const QList<QByteArray>& names,
                               const QByteArray& data)
{
    const QByteArray kernel = rawDeflate(data);
    const QByteArray packedGameset = rawDeflate(gamesetFile.data);
    const qsizetype count = names.size();
    // From the last entry back: each unpacks to the next one's local header, then to what
    // the next one unpacks to.
    QList<QByteArray> locals(count);
    QList<Stated> stated(count);
    stated[count - 1] = {crcOf(data), quint32(kernel.size()), quint32(data.size())};
    locals[count - 1] = header(names.last(), stated[count - 1]);
    for (qsizetype i = count - 2; i >= 0; --i) {
        const QByteArray& quoted = locals[i + 1];
        const Stated& next = stated[i + 1];
        stated[i] = {quint32(crc32_combine(crcOf(quoted), next.crc, z_off_t(next.size))),
                     quint32(5 + quoted.size() + next.packed), quint32(quoted.size() + next.size)};
        locals[i] = header(names[i], stated[i]);
    }
    const Stated twd{crcOf(gamesetFile.data), quint32(packedGameset.size()),
                     quint32(gamesetFile.data.size())};
    QByteArray out = header(gamesetFile.name, twd) + packedGameset;
    QByteArray directory = header(gamesetFile.name, twd, 0);
    for (qsizetype i = 0; i < count; ++i) {
        directory += header(names[i], stated[i], out.size());
        out += locals[i];
        if (i + 1 < count) {
            // A stored block, not the last, holding the next local header.
            const auto length = unsigned(locals[i + 1].size());
            out.append('\0');
            put16(out, length);
            put16(out, ~length & 0xffff);
        } else {
            out += kernel;
        }
    }
    QByteArray end;
    put32(end, 0x06054b50);
    put16(end, 0);
    put16(end, 0);
    put16(end, unsigned(count + 1));
    put16(end, unsigned(count + 1));
    put32(end, quint32(directory.size()));
    put32(end, quint32(out.size()));
    put16(end, 0);
    return out + directory + end;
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
