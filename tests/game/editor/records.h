// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/recordfile.h"

#include <QByteArray>
#include <QList>

namespace editortest
{

// A record file's bytes as the programs write them.
inline QByteArray fileOf(const QList<QByteArray>& records)
{
    records::RecordWriter writer;
    for (const QByteArray& record : records)
        writer.WriteRecord(record);
    return writer.bytes();
}

// Every record of a file's bytes, in order.
inline QList<QByteArray> recordsOf(const QByteArray& bytes)
{
    QList<QByteArray> records;
    records::RecordReader reader(bytes);
    while (!reader.AtEndOfFile())
        records.append(reader.ReadRecord());
    return records;
}

} // namespace editortest
