#pragma once

#include <QWidget>

class FitLabel;
class QAction;
class QLabel;
class QPushButton;
struct GameContext;

// The about screen: names the product, points to the help text and the project page, and
// opens the category index for hand editing. Top-level and independent of the screen that
// opened it.
class HelpAbout : public QWidget
{
    Q_OBJECT
public:
    explicit HelpAbout(GameContext& context, QWidget* parent = nullptr);

    bool load();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildMenus();
    void buildControls();
    FitLabel* addLabel(const char* name, const QString& caption, QRect place, qreal pointSize,
                       bool bold, Qt::Alignment alignment);
    void mnuEditINI_Click();

    GameContext& m_context;
    QLabel* m_background = nullptr;
    FitLabel* Label1 = nullptr;
    FitLabel* Label9 = nullptr;
    FitLabel* Label2 = nullptr;
    FitLabel* Label3 = nullptr;
    FitLabel* Label4 = nullptr;
    FitLabel* Label5 = nullptr;
    FitLabel* Label6 = nullptr;
    QPushButton* Command1 = nullptr;
    QAction* mnuExit = nullptr;
    QAction* mnuEditINI = nullptr;
    QAction* mnuHowTo = nullptr;
};
