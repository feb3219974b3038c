#pragma once

#include "artwork/artwork.h"
#include "sound/owave.h"

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
struct GameContext;

namespace widgets
{
class FitLabel;
}

// What the three results screens share: the fixed window with its background, the Play Again
// and Exit buttons, the File and Help menus, and the wave player that plays the win sound.
class ResultsForm : public QWidget
{
    Q_OBJECT
public:
    // `areaTwips` is the client area below the menu bar; `buttonTop` the top of both buttons.
    ResultsForm(GameContext& context, artwork::Picture background, QSize areaTwips, int buttonTop,
                QWidget* parent);

    // Fills the labels and plays the win sound. Never fails.
    virtual bool load() = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

    widgets::FitLabel* addLabel(const char* name, const QString& caption, QRect placeTwips,
                                Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter);
    void playWinSound();
    // Screen readers hear `lines` (the heading and one line for each value, each naming its
    // caption), then the buttons; the captions on their own are left out.
    void setReadingOrder(const QList<QWidget*>& lines);

    GameContext& m_context;
    sound::OWave OmegaWave1;

private:
    void buildMenus();
    void buildButtons(int buttonTop);
    QPushButton* addButton(const char* name, const QString& caption, int left, int top);
    void playAgainClicked();

    QLabel* m_background = nullptr;
    bool m_soundStopped = false;
    QPushButton* cmdRestart = nullptr;
    QPushButton* cmdExit = nullptr;
    QAction* mnuPlayAgain = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuHowTo = nullptr;
    QAction* mnuAbout = nullptr;
};
