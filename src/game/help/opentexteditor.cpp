#include "game/help/opentexteditor.h"

#include "game/gamecontext.h"
#include "platform/services.h"

namespace
{

QString editorFailureText(platform::EditorFailure failure, const QString& fileName,
                          const QString& path)
{
    if (failure == platform::EditorFailure::FileMissing)
        return QStringLiteral("%1 was not found.  It belongs in the program folder:  %2")
            .arg(fileName.toUpper(), path);
    return QStringLiteral("Unable to start a text editor for %1.  Please open this file with any "
                          "text editor:  %2")
        .arg(fileName.toUpper(), path);
}

} // namespace

void OpenInTextEditor(platform::Services& services, const QString& fileName)
{
    const QString named = services.inProgramFolder(fileName);
    const QString existing = services.files.resolvedPath(named);
    const QString path = existing.isEmpty() ? named : existing;
    // The failure may be reported after the calling screen has closed; the message boxes live on.
    platform::MessageBoxes& messages = services.messages;
    const auto failed = [&messages, fileName, path](platform::EditorFailure failure) {
        messages.error(editorFailureText(failure, fileName, path),
                       QStringLiteral("Twindle Zodovovavor Error!"));
    };
    // No editor is started for a file that is not there.
    if (existing.isEmpty())
        failed(platform::EditorFailure::FileMissing);
    else
        services.textEditor.openFile(path, failed);
}

void OpenInTextEditor(GameContext& context, const QString& fileName)
{
    OpenInTextEditor(context.services, fileName);
}
