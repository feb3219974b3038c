// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QAction;
class QLabel;
class QPushButton;
struct GameContext;

namespace widgets
{
class FitLabel;
}

// The about screen: names the product, its version and licence, points to the help text and to
// the game folder (opened in the file manager on a click), and opens the category index for
// hand editing. Top-level and independent of the screen that
// opened it.
class HelpAbout : public QWidget
{
    Q_OBJECT
public:
    explicit HelpAbout(GameContext& context, QWidget* parent = nullptr);

    bool load();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    widgets::FitLabel* addLabel(const char* name, const QString& caption, QRect place,
                                qreal pointSize, bool bold, Qt::Alignment alignment);
    void editIniClicked();
    void openGameFolder();

    GameContext& m_context;
    QLabel* m_background = nullptr;
    widgets::FitLabel* Label1 = nullptr;
    widgets::FitLabel* Label9 = nullptr;
    widgets::FitLabel* Label2 = nullptr;
    widgets::FitLabel* Label3 = nullptr;
    widgets::FitLabel* Label4 = nullptr;
    widgets::FitLabel* Label5 = nullptr;
    widgets::FitLabel* Label6 = nullptr;
    widgets::FitLabel* labVersion = nullptr;
    QPushButton* Command1 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuEditINI = nullptr;
    QAction* mnuHowTo = nullptr;
};
