// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/processes.h"

#include <QObject>

namespace platform
{

// Hands the file to the desktop's opener (xdg-open), which starts the application the desktop
// has for it. The opener runs without a shell and is not waited for; when it exits with a
// failure (no application took the file, or the file is missing), the caller is told which.
class QtTextEditor : public TextEditor
{
public:
    explicit QtTextEditor(QString opener = QStringLiteral("xdg-open"));
    ~QtTextEditor() override;
    QtTextEditor(const QtTextEditor&) = delete;
    QtTextEditor& operator=(const QtTextEditor&) = delete;

    void openFile(const QString& path, std::function<void(EditorFailure)> failed) override;

private:
    QString m_opener;
    QObject m_running; // parent of the openers that have not finished
};

} // namespace platform
