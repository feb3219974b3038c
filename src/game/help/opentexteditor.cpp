#include "game/help/opentexteditor.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "platform/services.h"

namespace
{

QString editorFailureText(const QString& fileName, const QString& path)
{
    return QString(game::texts::EditorNotStarted).arg(fileName.toUpper(), path);
}

} // namespace

void OpenInTextEditor(platform::Services& services, const QString& fileName)
{
    const QString path = services.files.pathIn(services.programFolder, fileName);
    // The failure may be reported after the calling screen has closed; the message boxes live on.
    platform::MessageBoxes& messages = services.messages;
    services.textEditor.openFile(path, [&messages, fileName, path] {
        messages.error(editorFailureText(fileName, path), game::texts::ErrorTitle);
    });
}

void OpenInTextEditor(GameContext& context, const QString& fileName)
{
    OpenInTextEditor(context.services, fileName);
}
