// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qttexteditor.h"

#include "platform/platformlog.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform
{
namespace
{

// xdg-open's exit code for a file that does not exist.
constexpr int OpenerFileMissing = 2;

} // namespace

QtTextEditor::QtTextEditor(QString opener) : m_opener(std::move(opener)) {}

// An opener may wait for the editor it started. At program end it is let go; killing it leaves
// the editor open, and no failure is reported any more.
QtTextEditor::~QtTextEditor()
{
    for (QProcess* process : m_running.findChildren<QProcess*>()) {
        process->disconnect();
        process->kill();
        process->waitForFinished();
    }
}

void QtTextEditor::openFile(const QString& path, std::function<void(EditorFailure)> failed)
{
    const QString program = QStandardPaths::findExecutable(m_opener);
    if (program.isEmpty()) {
        qCInfo(lcPlatform) << "no text editor: cannot find" << m_opener;
        failed(EditorFailure::NoEditor);
        return;
    }
    auto* process = new QProcess(&m_running);
    // What the opener and the application it starts print ("x-terminal-emulator: not found")
    // is theirs, not the game's: it stays off the terminal.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         qCInfo(lcPlatform) << "cannot start the text editor" << process->program()
                                            << process->errorString();
                         process->deleteLater();
                         failed(EditorFailure::NoEditor);
                     });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed](int exitCode, QProcess::ExitStatus status) {
                         process->deleteLater();
                         if (status != QProcess::NormalExit || exitCode != 0)
                             qCInfo(lcPlatform)
                                 << "the text editor's opener ended with" << exitCode
                                 << (status == QProcess::NormalExit ? "" : "(crashed)");
                         if (status != QProcess::NormalExit || exitCode != 0)
                             failed(exitCode == OpenerFileMissing && status == QProcess::NormalExit
                                        ? EditorFailure::FileMissing
                                        : EditorFailure::NoEditor);
                     });
    // An absolute path: never taken for an option or a URL.
    process->start(program, {QFileInfo(path).absoluteFilePath()});
}

} // namespace platform
