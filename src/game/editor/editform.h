// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/editor/gamesetfiles.h"
#include "game/editor/itemfields.h"
#include "sound/owave.h"

#include <QWidget>
#include <array>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
struct GameContext;

namespace editor
{
class FileBox;
class GameFileList;
class ListActions;
class MediaBrowser;
class SampleArea;
class SampleCard;
class TextBox;
} // namespace editor

namespace widgets
{
class DriveList;
class FitLabel;
class FolderList;
} // namespace widgets

// The gameset editor's screen: the view of EditorModel and GamesetFiles. Its handlers hand each
// event to the rules, then show the values they left.
class EditForm : public QWidget
{
    Q_OBJECT
public:
    explicit EditForm(GameContext& context, QWidget* parent = nullptr);
    ~EditForm() override;

    bool load();

    editor::ItemFields& model() { return m_model; }
    editor::GamesetFiles& files() { return m_files; }
    // The screen := the values of the rules.
    void refresh();
    void refreshValues();

    // Buttons and menu entries of the same name run these.
    void cmdNew_Click()
    {
        run([this] { m_files.NewGame(); });
    }
    void cmdLoad_Click()
    {
        run([this] { m_files.LoadGame(); });
    }
    void cmdSave_Click()
    {
        run([this] { m_files.SaveGame(); });
    }
    void cmdExit_Click();
    // File > Export Gameset...: the saved gameset written into one file to hand on.
    void mnuExport_Click();
    // How the export asks where to write, given the path it proposes (a file dialog; tests
    // answer it). An empty answer writes nothing.
    void setExportChooser(std::function<QString(const QString&)> chooser)
    {
        m_chooseExport = std::move(chooser);
    }

    // File > Import List..., Export List...; the list steps, which tests give their choosers.
    editor::ListActions& lists() { return *m_lists; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    void buildGrid();
    void makeKeyboardReachable();
    void addSideLanguageMenu(QMenu* parent, const char* objectName, const QString& caption,
                             QByteArray records::SideLanguages::*side);
    void buildMediaAndSample();
    widgets::FitLabel* addLabel(const char* name, const QString& caption, QRect placeTwips,
                                qreal points, bool bold = false);
    QPushButton* addButton(const QString& name, const QString& caption, QRect placeTwips,
                           qreal points, bool bold);
    editor::TextBox* addBox(const QString& name, const QString& text, QRect placeTwips,
                            qreal points, bool bold);
    // Runs a step of the rules after the box that has the focus has given it up, as a click on a
    // button takes it, then shows the result.
    void run(const std::function<void()>& step);
    void playSound(sound::Sound sound);
    void watchBox(editor::TextBox* box);
    void boxFocusMoved(QLineEdit* box, bool gained, Qt::FocusReason reason);
    void boxFocused(QLineEdit* box, bool gained);
    void edited(QLineEdit* box);
    editor::Focus focusOf(QObject* box) const;
    QWidget* widgetOf(const editor::Focus& focus) const;
    void refreshSlots();
    void refreshVisibility();
    void refreshGameList();
    void syncFocus();

    // Pictures, sounds, the item fields and the sample area.
    void connectItemFields();
    void connectSampleCard();
    void cardFocused();
    void boxClicked(QObject* box);
    void refreshSample();
    void refreshMediaLists();
    void playFile(const QString& path);
    bool listKey(QObject* box, QKeyEvent* event);
    void mnuPrintCards_Click();

    GameContext& m_context;
    std::function<QString(const QString&)> m_chooseExport;
    // The editor's boxes come up over the screen as its step has left it so far.
    std::unique_ptr<platform::MessageBoxes> m_messages;
    sound::OWave OmegaWave1;
    editor::ItemFields m_model;
    editor::GamesetFiles m_files;
    QLabel* m_background = nullptr;
    bool m_syncingFocus = false;
    bool m_inStep = false; // a step of the rules is running
    QString m_listedPath;
    editor::MediaBrowser* m_browser = nullptr;
    std::unique_ptr<editor::SampleArea> m_sample;
    bool m_browserShown = false;
    std::unique_ptr<editor::ListActions> m_lists;

    widgets::FitLabel* Label1 = nullptr;
    editor::TextBox* txtCategory = nullptr;
    widgets::FitLabel* Label7 = nullptr;
    editor::TextBox* txtDirName = nullptr;
    widgets::FitLabel* Label2 = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    std::array<QPushButton*, editor::RowCount + 1> cmdINS{};
    std::array<QPushButton*, editor::RowCount + 1> cmdDEL{};
    std::array<editor::TextBox*, editor::SlotCount + 1> txtType1{};
    std::array<editor::TextBox*, editor::SlotCount + 1> txtContent1{};
    QPushButton* cmdUpUp = nullptr;
    QPushButton* cmdUp = nullptr;
    widgets::FitLabel* Label6 = nullptr;
    widgets::FitLabel* Label5 = nullptr;
    QPushButton* cmdDown = nullptr;
    QPushButton* cmdDownDown = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdLoad = nullptr;
    QPushButton* cmdSave = nullptr;
    QPushButton* cmdLoadPicture = nullptr;
    QPushButton* cmdLoadSound = nullptr;
    QPushButton* cmdCancel = nullptr;
    widgets::DriveList* Drive1 = nullptr;
    widgets::FolderList* Dir1 = nullptr;
    editor::FileBox* File1 = nullptr;
    editor::SampleCard* SampleCard = nullptr;
    QLabel* SamplePic = nullptr;
    QPushButton* cmdPlaySound = nullptr;
    QLabel* SampleNotFound = nullptr;
    widgets::FitLabel* Label8 = nullptr;
    widgets::FitLabel* labNumOfPairs = nullptr;
    QPushButton* cmdExit = nullptr;
    widgets::FolderList* dlbGameList = nullptr;
    editor::GameFileList* flbGameList = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuLoad = nullptr;
    QAction* mnuSave = nullptr;
    QAction* mnuExport = nullptr;
    QAction* mnuImportList = nullptr;
    QAction* mnuExportList = nullptr;
    QAction* mnuPrintCards = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuLoadPic = nullptr;
    QAction* mnuLoadSound = nullptr;
};
