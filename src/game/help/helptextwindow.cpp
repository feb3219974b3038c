// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/helptextwindow.h"

#include "game/gametexts.h"

#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QVBoxLayout>

namespace
{

// The help text is laid out in lines of up to 78 characters, in a fixed-width font.
constexpr int Columns = 80;
constexpr int Rows = 30;

} // namespace

HelpTextWindow::HelpTextWindow()
{
    // Closing deletes the window, which also clears the QPointer in showText.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString(game::texts::HelpWindowCaption));
    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    txtHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHelp->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtHelp->setAccessibleName(QString(game::texts::HelpWindowCaption));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHelp);
    // The font must be set before it is measured. The width is 80 columns plus scroll bar, frame
    // and 8 pixels, leaving two spare columns beside a 78-character line.
    const QFontMetrics metrics(txtHelp->font());
    resize(metrics.horizontalAdvance(QLatin1Char('M')) * Columns +
               txtHelp->verticalScrollBar()->sizeHint().width() + 2 * txtHelp->frameWidth() + 8,
           metrics.lineSpacing() * Rows);
}

// Reuses the open window, replacing its text, or creates one if none exists. The returned pointer
// dangles once the user closes the window, so callers should not keep it.
HelpTextWindow* HelpTextWindow::showText(const QString& text)
{
    static QPointer<HelpTextWindow> window;
    if (!window)
        window = new HelpTextWindow;
    window->txtHelp->setPlainText(text);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}
