#include "game/help/opentexteditor.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "platform/services.h"

namespace
{

QString editorFailureText(platform::EditorFailure failure, const QString& fileName,
                          const QString& path)
{
    if (failure == platform::EditorFailure::FileMissing)
        return QString(game::texts::HelpFileMissing).arg(fileName.toUpper(), path);
    return QString(game::texts::EditorNotStarted).arg(fileName.toUpper(), path);
}

} // namespace

void OpenInTextEditor(platform::Services& services, const QString& fileName)
{
    const QString path = services.files.pathIn(services.programFolder, fileName);
    // The failure may be reported after the calling screen has closed; the message boxes live on.
    platform::MessageBoxes& messages = services.messages;
    const auto failed = [&messages, fileName, path](platform::EditorFailure failure) {
        messages.error(editorFailureText(failure, fileName, path), game::texts::ErrorTitle);
    };
    // No editor is started for a file that is not there.
    if (services.files.resolvedIn(services.programFolder, fileName).isEmpty())
        failed(platform::EditorFailure::FileMissing);
    else
        services.textEditor.openFile(path, failed);
}

void OpenInTextEditor(GameContext& context, const QString& fileName)
{
    OpenInTextEditor(context.services, fileName);
}
