// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/opentexteditor.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/help/helptextwindow.h"
#include "platform/atomicfile.h"
#include "records/recordfile.h"
#include "platform/services.h"

namespace
{

// Far more than any help text; a larger file is not shown in the game's own window.
constexpr qint64 MaxHelpTextBytes = 4 * 1024 * 1024;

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
    const bool isHelpText = fileName == QLatin1String(game::texts::HelpFile);
    const auto failed = [&messages, fileName, path, isHelpText](platform::EditorFailure failure) {
        // The help text is there to be read: the game shows it itself.
        if (failure == platform::EditorFailure::NoEditor && isHelpText) {
            if (const auto bytes = platform::readRegularFile(path, MaxHelpTextBytes)) {
                HelpTextWindow::showText(records::displayText(*bytes));
                return;
            }
        }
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
