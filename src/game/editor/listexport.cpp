// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/listexport.h"

#include "game/editor/editormodel.h"
#include "records/recordfile.h"

#include <csv.h>

namespace editor
{

QByteArray ListExport::cell(const QByteArray& utf8)
{
    // Every character doubled at worst, and the two quotes around them.
    QByteArray quoted(2 * utf8.size() + 2, Qt::Uninitialized);
    // csv_write() returns the length it produced, which the buffer is then cut to. For a"b the
    // buffer has 8 bytes and 6 are used: two outer quotes, a, the doubled quote and b.
    const size_t written =
        csv_write(quoted.data(), size_t(quoted.size()), utf8.constData(), size_t(utf8.size()));
    quoted.truncate(qsizetype(written));
    return quoted;
}

QByteArray ListExport::csv(const EditorModel& model)
{
    QByteArray list;
    // Items count from 1 and go in twos, so an odd last item without a partner is not written.
    for (int first = 1; first + 1 <= model.ItemCount && first + 1 <= MaxItems; first += 2) {
        const QString a = records::displayText(model.ItemContents[first]);
        const QString b = records::displayText(model.ItemContents[first + 1]);
        // A pair is dropped only when both sides are blank; with one side filled, the other
        // becomes an empty quoted cell.
        if (trimmedSpaces(a).isEmpty() && trimmedSpaces(b).isEmpty())
            continue;
        list += cell(a.toUtf8()) + ',' + cell(b.toUtf8()) + "\r\n";
    }
    return list;
}

} // namespace editor
