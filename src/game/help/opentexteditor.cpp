#include "game/help/opentexteditor.h"

#include "game/gamecontext.h"
#include "platform/services.h"

namespace
{

QString editorFailureText(const QString& fileName, const QString& path)
{
    return QStringLiteral("Unable to start a text editor for %1.  Please open this file with any "
                          "text editor:  %2")
        .arg(fileName.toUpper(), path);
}

} // namespace

bool OpenInTextEditor(platform::Services& services, const QString& fileName)
{
    const QString path = services.inProgramFolder(fileName);
    if (services.textEditor.openFile(path))
        return true;
    services.messages.error(editorFailureText(fileName, path),
                            QStringLiteral("Twindle Zodovovavor Error!"));
    return false;
}

bool OpenInTextEditor(GameContext& context, const QString& fileName)
{
    return OpenInTextEditor(context.services, fileName);
}
