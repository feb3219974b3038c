// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/display.h"

namespace support
{

// "/" unless told otherwise.
class FakeDrives : public platform::Drives
{
public:
    QStringList drives() const override { return m_drives; }
    // Replaces the whole list, so "/" is kept only if the new list has it.
    void setDrives(const QStringList& drives) { m_drives = drives; }

private:
    QStringList m_drives{QStringLiteral("/")};
};

} // namespace support
