// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every record of arbitrary bytes and checks that each record without a double quote
// survives being written and read again.
#include "records/gameset.h"
#include "records/recordfile.h"

#include <cstdint>
#include <cstdlib>

// Three checks run in turn: the record round trip, the decoded gameset's item limit, and calls
// whose results are dropped because only their completing matters.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    records::RecordReader reader(bytes);
    qsizetype count = 0;
    while (!reader.AtEndOfFile()) {
        const QByteArray record = reader.ReadRecord();
        // Each read must use up at least one byte, so more records than bytes means the reader is
        // stuck; aborting turns an endless loop into a reported failure.
        if (++count > bytes.size())
            std::abort();
        if (record.contains('"'))
            continue;
        records::RecordWriter writer;
        writer.WriteRecord(record);
        records::RecordReader again(writer.bytes());
        // The end-of-file test catches a writer whose single record reads back as two.
        if (again.ReadRecord() != record || !again.AtEndOfFile())
            std::abort();
    }
    if (const auto gameset = records::decodeGameset(bytes)) {
        if (gameset->items.size() > records::MaxItems)
            std::abort();
        for (const records::Item& item : gameset->items)
            (void)records::isPlainFileName(item.text());
    }
    (void)records::findTitleName(bytes);
    (void)records::displayText(bytes);
    return 0;
}
