// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/gamesetlist.h"

#include <QMainWindow>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QCheckBox;
class QLabel;
class QPushButton;
class QStatusBar;

namespace platform
{
struct Services;
}

namespace records
{
class GamesetArchive;
}

namespace widgets
{
class DriveList;
class FitLabel;
class FolderList;
} // namespace widgets

namespace installer
{

class BackgroundPanel;
class GamesetInstall;

// The installer's one screen: pick a drive and folder, tick the gamesets found there and
// install them into the program folder. Closing it ends the installer.
class frmCardInstall : public QMainWindow
{
    Q_OBJECT

public:
    // `startFolder` is the folder list's first folder (the process's current folder).
    frmCardInstall(platform::Services& services, const QString& startFolder,
                   QWidget* parent = nullptr);
    ~frmCardInstall() override;

    // Lists the gamesets of the starting folder.
    void load();
    // Lists the gameset of a gameset file (.twdz) as the one row of the list, ticked; a file
    // that is refused is named in a message box and the list stays as it was.
    void openArchive(const QString& path);
    // How File > Open Gameset File... asks for the file (a file dialog; tests answer it).
    void setFileChooser(std::function<QString()> chooser) { m_chooseFile = std::move(chooser); }

    const GamesetList& gamesets() const { return m_list; }
    QString statusText() const;
    bool isInstalling() const { return m_installing; }

    // Controls, arrays indexed from 1 (element 0 is unused).
    widgets::FitLabel* labText1;
    widgets::FitLabel* Label4;
    widgets::FitLabel* labText2;
    widgets::FitLabel* labSelect;
    widgets::FitLabel* labGameTitle;
    std::array<QCheckBox*, RowsPerPage + 1> Check1{};
    std::array<widgets::FitLabel*, RowsPerPage + 1> labTitle{};
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    widgets::DriveList* Drive1;
    widgets::FolderList* Dir1;
    QPushButton* cmdInstall;
    QPushButton* cmdPlay;
    QPushButton* cmdExit;
    QStatusBar* StatusBar1;
    QAction* mnuOpenArchive;
    QAction* mnuExit;

    // Event handlers, also run when the program sets a control's value.
    void driveChanged();
    void folderChanged();
    void checkClicked(int row);
    void upClicked();
    void downClicked();
    void installClicked();
    void playClicked();
    void exitClicked();
    void menuExitClicked();
    void menuOpenArchiveClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void createControls();
    void createMenu();
    void connectHandlers();
    void ScanGamesets();
    void ShowPage();
    void showTitle(int row, const QString& title);
    void BeginInstall();
    bool installArchive(GamesetInstall& install);
    void restoreSelection();
    void clearRows();
    void finishInstall();
    void setSelectionVisible(bool visible);
    void setCheckValue(int row, int value);
    void setStatusText(const QString& text);
    void showProgress(const QString& text);
    bool isInThisWindow(const QObject* object) const;

    platform::Services& m_services;
    GamesetList m_list;
    BackgroundPanel* m_panel;
    widgets::FitLabel* m_status;
    std::unique_ptr<records::GamesetArchive> m_archive; // the gameset file listed, if any
    QString m_archivePath;
    QString m_lastInstalled; // the gameset the game's launcher selects on return
    std::function<QString()> m_chooseFile;
    bool m_installing = false;
    bool m_pagesShown = false; // UP and DOWN, as they were before an install
    bool m_copying = false;
};

} // namespace installer
