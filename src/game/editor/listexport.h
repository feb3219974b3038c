// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace editor
{

class EditorModel;

// The pairs of the editor's items as a CSV list (RFC 4180, UTF-8, CR LF between rows): one row
// a pair, a text as it reads, a picture or sound by its file's name. Reading the list back
// with the import gives the same items.
class ListExport
{
public:
    static QByteArray csv(const EditorModel& model);
    // One cell as the list holds it: quoted, its quotes doubled.
    static QByteArray cell(const QByteArray& utf8);
};

} // namespace editor
