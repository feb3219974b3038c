#pragma once

#include <QString>
#include <QStringList>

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

// Opens a file in the desktop's text editor.
class TextEditor
{
public:
    virtual ~TextEditor() = default;
    virtual bool openFile(const QString& path) = 0;
};

} // namespace platform
