#pragma once

#include "platform/processes.h"

namespace platform
{

// Opens the file in the desktop's default application for it, through its local file URL.
class QtTextEditor : public TextEditor
{
public:
    bool openFile(const QString& path) override;
};

} // namespace platform
