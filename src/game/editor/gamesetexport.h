// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{
class FileSystem;
class MessageBoxes;
} // namespace platform

namespace editor
{

// Writes a saved gameset of the program folder into one gameset file (.twdz) to hand on: its
// gameset file and every picture and sound file its items name, found ignoring case as the
// board finds them. A named file that is missing is named in a message and nothing is written.
class GamesetExport
{
public:
    GamesetExport(platform::FileSystem& files, platform::MessageBoxes& messages,
                  QString programFolder);

    // "<directory>.twdz" in `folder`, the name a file dialog proposes.
    static QString proposedPath(const QString& folder, const QString& gameDir);

    // `gameFile` is "dir/dir.twd" as GameState holds it. True when the file was written.
    bool exportGameset(const QString& gameFile, const QString& destination);

private:
    void error(const QString& text);

    platform::FileSystem& m_files;
    platform::MessageBoxes& m_messages;
    QString m_programFolder;
};

} // namespace editor
