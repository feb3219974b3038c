// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// The help text in a plain, read-only, scrollable window of the game's own, for a desktop
// where no application opens it. It lives beside the screens, like the about screen: there
// is one, and asking for it again brings it to the front with the text given anew. Its Close
// button, the default one, and Esc close it.
class HelpTextWindow : public QWidget
{
public:
    static HelpTextWindow* showText(const QString& text);

    QPlainTextEdit* txtHelp = nullptr;
    QPushButton* cmdClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    HelpTextWindow();
};
