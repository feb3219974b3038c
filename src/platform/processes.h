// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace platform
{

// Starts programs by full path with an argument list, never through a shell, without waiting.
class Processes
{
public:
    virtual ~Processes() = default;
    // False only when the program could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments = {}) = 0;
};

// Opens a file in the desktop's text editor, or a folder in its file manager, without waiting.
enum class EditorFailure { NoEditor, FileMissing };

class TextEditor
{
public:
    virtual ~TextEditor() = default;
    // `failed` runs on the user-interface thread when no editor could be started for the file,
    // saying why: at once, or later, when the desktop's opener gives up.
    virtual void openFile(const QString& path, std::function<void(EditorFailure)> failed) = 0;
};

} // namespace platform
