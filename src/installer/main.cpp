// SPDX-License-Identifier: GPL-3.0-or-later
// The gameset installer: copies gamesets from the product disc, any folder or a gameset file
// (.twdz, given as the one argument) into the program folder and records their categories.
#include "artwork/artwork.h"
#include "installer/frmcardinstall.h"
#include "installer/installertexts.h"
#include "platform/applicationname.h"
#include "platform/atomicfile.h"
#include "platform/language.h"
#include "platform/programfolders.h"
#include "platform/programstyle.h"
#include "platform/qtservices.h"
#include "records/categories.h"
#include "records/settings.h"
#include "widgets/afterfirstframe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(new ProgramStyle);
    const platform::PreparedFolder prepared = platform::preparedProgramFolder(
        QCoreApplication::applicationDirPath(), platform::dataHome(),
        {records::namedGamesets, records::offerCategories, records::withdrawCategories});
    const QString& programFolder = prepared.programFolder;
    // The game's language: the one chosen on its launcher, else the desktop's.
    platform::installTranslations(app,
                                  platform::spokenLocale(records::keptLanguage(programFolder)));
    platform::nameApplication(installer::texts::caption());
    // Matches the window to its desktop entry, for the icon and the name the desktop shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.twindle.Zodovovavor.Installer"));
    platform::QtServices services(QString(installer::texts::ProgramTitle), programFolder);
    platform::ignoreFileSizeSignal();
    if (!prepared.failure.isEmpty()) {
        platform::reportFolderNotMade(services.services().messages, prepared,
                                      installer::texts::ErrorTitle);
        return 1;
    }
    widgets::afterFirstFrame([programFolder] {
        QApplication::setWindowIcon(artwork::appIcon());
        platform::removeUnfinishedFiles(programFolder);
    });
    auto* screen = new installer::frmCardInstall(services.services(), QDir::currentPath());
    screen->load();
    screen->show();
    // A gameset file opened from the file manager: "qorvel card install FILE.twdz".
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() > 1) {
        const QString archive = QFileInfo(arguments.at(1)).absoluteFilePath();
        QTimer::singleShot(0, screen, [screen, archive] { screen->openArchive(archive); });
    }
    return QApplication::exec();
}
