// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/opentexteditor.h"

#include "game/gamecontext.h"
#include "game/gametexts.h"
#include "game/help/helptextwindow.h"
#include "platform/atomicfile.h"
#include "platform/services.h"
#include "records/recordfile.h"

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

void openFile(platform::Services& services, const QString& fileName, bool isHelpText)
{
    const QString path = services.files.pathIn(services.programFolder, fileName);
    // The failure may be reported after the calling screen has closed; the message boxes live on.
    platform::MessageBoxes& messages = services.messages;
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

} // namespace

void OpenInTextEditor(platform::Services& services, const QString& fileName)
{
    openFile(services, fileName, fileName == QLatin1String(game::texts::HelpFile));
}

void OpenInTextEditor(GameContext& context, const QString& fileName)
{
    OpenInTextEditor(context.services, fileName);
}

QString HelpFileFor(const platform::Services& services, const QLocale& locale)
{
    const QString english = QLatin1String(game::texts::HelpFile);
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return english;
    const QString translated =
        QStringLiteral("qorvel_%1.txt")
            .arg(QLocale::languageToCode(locale.language(), QLocale::ISO639Part1));
    return services.files.resolvedIn(services.programFolder, translated).isEmpty() ? english
                                                                                   : translated;
}

void OpenHelpText(GameContext& context)
{
    openFile(context.services, HelpFileFor(context.services, QLocale()), true);
}
