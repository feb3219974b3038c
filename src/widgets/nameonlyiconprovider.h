// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

class QFileDialog;

namespace widgets
{

// Icons and type names of a file dialog's entries, told from their names alone. Qt's own
// provider reads a file whose name tells nothing to guess its type, on the screen's thread: a
// file that never ends, such as /proc/kmsg, freezes the dialog.
class NameOnlyIconProvider : public QFileIconProvider
{
public:
    QIcon icon(IconType type) const override { return QFileIconProvider::icon(type); }
    QIcon icon(const QFileInfo& info) const override;
    QString type(const QFileInfo& info) const override;

    // The one provider that file dialogs share, set on `dialog`.
    static void setOn(QFileDialog& dialog);

private:
    QMimeDatabase m_types;
};

} // namespace widgets
