#include "records/recordfile.h"

#include <QList>
#include <gtest/gtest.h>

using records::RecordReader;

namespace
{

QList<QByteArray> readAll(const QByteArray& bytes)
{
    RecordReader reader(bytes);
    QList<QByteArray> result;
    while (!reader.AtEndOfFile())
        result.append(reader.ReadRecord());
    return result;
}

} // namespace

TEST(RecordReader, ReadsQuotedAndUnquotedRecords)
{
    EXPECT_EQ(readAll("\"a, b\"\r\n  c , d\r\n"), (QList<QByteArray>{"a, b", "c", "d"}));
}
