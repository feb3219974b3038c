// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace platform
{

// While it lives, a signal that ends the program (a logout's SIGHUP or SIGTERM, Ctrl+C) first
// removes the files it was given, then ends the program as the signal would have (a signal the
// program ignores stays ignored). For the
// unfinished files of a long write that nothing else would ever remove. One lives at a time;
// a second one given while another lives removes nothing.
class FilesRemovedOnSignal
{
public:
    static constexpr int MaxFiles = 2;

    FilesRemovedOnSignal();
    ~FilesRemovedOnSignal();
    FilesRemovedOnSignal(const FilesRemovedOnSignal&) = delete;
    FilesRemovedOnSignal& operator=(const FilesRemovedOnSignal&) = delete;

    // False when the path is not kept: too long, MaxFiles given already, or not the living one.
    bool add(const QString& path);

private:
    bool m_active = false;
};

} // namespace platform
