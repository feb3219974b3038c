// SPDX-License-Identifier: GPL-3.0-or-later
#include "artwork/artwork.h"
#include "game/appscreens.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "game/progress/progresswindow.h"
#include "game/recording/recordmessages.h"
#include "game/recording/recordobserver.h"
#include "learning/gamerecord.h"
#include "learning/recordserver.h"
#include "platform/applicationname.h"
#include "platform/atomicfile.h"
#include "platform/gameargument.h"
#include "platform/language.h"
#include "platform/programfolders.h"
#include "platform/programstyle.h"
#include "platform/qtclock.h"
#include "platform/qtfilesystem.h"
#include "platform/qtservices.h"
#include "platform/twips.h"
#include "records/categories.h"
#include "records/settings.h"
#include "sound/soundsystem.h"
#include "widgets/afterfirstframe.h"

#include <QApplication>
#include <QTextStream>
#include <cstring>

namespace
{

constexpr qreal MenuPoints = 9;

// `--records-setup`: the administrator makes the record's tables, without a window.
bool isRecordsSetup(int argc, char* argv[])
{
    return argc == 2 && std::strcmp(argv[1], "--records-setup") == 0;
}

// `--progress`: the teacher's Progress window alone, without the launcher.
bool isProgress(int argc, char* argv[])
{
    return argc == 2 && std::strcmp(argv[1], "--progress") == 0;
}

platform::PreparedFolder preparedFolder()
{
    return platform::preparedProgramFolder(
        QCoreApplication::applicationDirPath(), platform::dataHome(),
        {records::namedGamesets, records::offerCategories, records::withdrawCategories});
}

int setUpRecordOnly(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    const platform::PreparedFolder prepared = preparedFolder();
    const QString& programFolder = prepared.programFolder;
    platform::installTranslations(application,
                                  platform::spokenLocale(records::keptLanguage(programFolder)));
    if (!prepared.failure.isEmpty()) {
        QTextStream(stderr) << QString(platform::FolderNotMade)
                                   .arg(platform::pathForPlayer(programFolder), prepared.failure)
                            << '\n';
        return 1;
    }
    QTextStream out(stdout);
    return setUpRecord(programFolder, out);
}

} // namespace

int main(int argc, char* argv[])
{
    if (isRecordsSetup(argc, argv))
        return setUpRecordOnly(argc, argv);
    // The thread that opens the audio device starts first. It probes the sound servers and
    // drivers once the launcher is on screen: before, the probing would slow the window down
    // (the process's dynamic loader and address space are shared). A sound asked for in between
    // starts on the device as soon as it opens.
    platform::QtClock soundClock;
    const platform::QtFileSystem soundFiles;
    const auto sound = sound::createSoundService(soundClock, soundFiles, sound::Opening::WhenAsked);
    QApplication application(argc, argv);
    const platform::PreparedFolder prepared = preparedFolder();
    const QString& programFolder = prepared.programFolder;
    // The language before the first window: the one chosen on the launcher, else the desktop's.
    platform::installTranslations(application,
                                  platform::spokenLocale(records::keptLanguage(programFolder)));
    platform::nameApplication(QString(game::texts::ApplicationName));
    QApplication::setStyle(new ProgramStyle);
    // Menus and message boxes use the screens' font at the desktop's usual 9 points, so the
    // first window loads one font, not two.
    QApplication::setFont(platform::screenFont(MenuPoints));
    platform::QtServices services(game::texts::ProgramTitle, programFolder);
    platform::ignoreFileSizeSignal();
    if (!prepared.failure.isEmpty()) {
        platform::reportFolderNotMade(services.services().messages, prepared,
                                      game::texts::ErrorTitle);
        return 1;
    }
    if (isProgress(argc, argv)) {
        const auto progress = game::progress::ProgressWindow::forProgramFolder(programFolder);
        QApplication::setWindowIcon(artwork::appIcon());
        progress->show();
        return application.exec();
    }
    GameState state;
    // Back from the Card Installer, the launcher selects the gameset it installed.
    state.CategoryToSelect = platform::categoryFromArguments(QApplication::arguments());
    AppScreens screens(services.services(), *sound, state);
    // The record of games writes on a thread of its own; its end waits for the last game.
    learning::GameRecord record({programFolder, learning::configuredService(programFolder)});
    screens.context().record = &record;
    RecordObserver recordObserver(
        [&record](const learning::RecordedGame& game) { record.record(game); });
    screens.context().gamesObserver = &recordObserver;
    QObject::connect(&record, &learning::GameRecord::notice, &record,
                     [&screens](learning::RecordNotice notice, const QString& detail) {
                         screens.tellOnLauncher(noticeText(notice, detail));
                     });
    // Once the launcher is on screen: the audio device, the icon in the desktop's sizes, the
    // clean-up of what an interrupted save left behind and the record of games.
    widgets::afterFirstFrame([&sound, &record, programFolder] {
        sound->openDevice();
        QApplication::setWindowIcon(artwork::appIcon());
        platform::removeUnfinishedFiles(programFolder);
        record.start();
    });
    screens.showIntroForm();
    return application.exec();
}
