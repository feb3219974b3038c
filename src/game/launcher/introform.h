// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "game/launcher/launchermodel.h"
#include "sound/owave.h"
#include "sound/systemsounds.h"

#include <QMainWindow>
#include <array>
#include <functional>

class QAction;
class QLineEdit;
class QPushButton;
class SeatChoice;
struct GameContext;

namespace widgets
{
class DropDownList;
class FitLabel;
} // namespace widgets

// The launcher: the players choose the category, the game size, the players and the options,
// and begin the game. Every launcher shown is newly loaded and reads the preferences and the
// category index again.
class IntroForm : public QMainWindow
{
    Q_OBJECT

public:
    static constexpr int ClientWidth = 640; // 9600 x 7200 twips below the menu bar
    static constexpr int ClientHeight = 480;

    explicit IntroForm(GameContext& context, QWidget* parent = nullptr);

    // The load step. False when the program was ended: the launcher must not be shown then.
    bool load();

    // Applies the preferences file to the controls and the game state and keeps its records.
    bool LoadPreferences();
    // Rewrites the preferences file from the kept records and the current settings.
    bool SavePreferences();

    // How File > Install Gameset File... asks for the file (a file dialog; tests answer it).
    void setInstallFileChooser(std::function<QString()> chooser)
    {
        m_chooseInstallFile = std::move(chooser);
    }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void createMenus();
    void createLanguageMenu(QMenu* options);
    // Options > Read Text Cards Aloud and Voice, kept in the settings file.
    void createSpeechEntries(QMenu* options);
    void showOptions();
    void reportSettingsKept(LauncherModel::SettingsKept kept);
    void checkSpeechAvailable();
    void checkVoice(const QString& voice);
    void chooseLanguage(const QString& code);
    void fitCaptions();
    void makeKeyboardReachable();

    bool ReadCategories();
    void endProgram();
    void showSettings();
    void playSound(sound::Sound sound);

    void categoryChosen(int index);
    void gameTypeChosen(int index);
    void autoShuffleClicked();
    void plusClicked();
    void minusClicked();
    void timedGameClicked();
    void timeLimitClicked(int stepSeconds);
    void beginGameClicked();
    void editClicked();
    void installFileClicked();
    void printCardsClicked();
    void exitClicked();
    void howToClicked();

    void setRowVisible(int player, bool visible);
    void createSeatChoices();
    // The names of the record's profiles offered as each name box is typed in.
    void offerKnownNames();
    void seatChosen(int player, Seat::Kind kind, Seat::Level level);
    void showSeats();

    GameContext& m_context;
    sound::OWave OmegaWave1;

    QWidget* m_client = nullptr;
    widgets::FitLabel* Label2 = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    widgets::DropDownList* Choose_Game_Type = nullptr;
    widgets::FitLabel* Label1 = nullptr;
    widgets::DropDownList* Choose_Category = nullptr;
    QPushButton* cmdEdit = nullptr;
    widgets::FitLabel* labPlayers = nullptr;
    QPushButton* cmdMinus = nullptr;
    widgets::FitLabel* labCounter = nullptr;
    QPushButton* cmdPlus = nullptr;
    std::array<widgets::FitLabel*, 5> labPlayer{}; // 1..4
    std::array<widgets::FitLabel*, 5> labNum{};
    std::array<widgets::FitLabel*, 5> labName{};
    std::array<QLineEdit*, 5> Player{};
    std::array<SeatChoice*, 5> m_seatChoice{}; // 1..4: who plays each seat
    QPushButton* cmdTimedGame = nullptr;
    QPushButton* cmdTimeMinus = nullptr;
    widgets::FitLabel* labTimeGame = nullptr;
    QPushButton* cmdTimePlus = nullptr;
    QPushButton* cmdAutoShuffle = nullptr;
    widgets::FitLabel* labAutoShuffle = nullptr;
    QPushButton* cmdBeginGame = nullptr;

    QAction* mnuEdit = nullptr;
    QAction* mnuInstallFile = nullptr;
    QAction* mnuPrintCards = nullptr;
    QAction* mnuProgress = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHowTo = nullptr;
    QMenu* mnuLanguage = nullptr;
    QMenu* mnuOptions = nullptr;
    QAction* mnuReadAloud = nullptr;
    QMenu* mnuVoice = nullptr;
    bool m_speechChecked = false;
    bool m_settingsProblemShown = false;
    QAction* mnuHelpAbout = nullptr;

    LauncherModel m_model;
    bool m_beginGame = false;
    bool m_handedOver = false; // closing after Edit Game keeps its click
    std::function<QString()> m_chooseInstallFile;
};
