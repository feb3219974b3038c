#include "platform/qttexteditor.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace platform
{

bool QtTextEditor::openFile(const QString& path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()));
}

} // namespace platform
