// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/help/helptextwindow.h"

#include "game/gametexts.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QKeyEvent>
#include <QVBoxLayout>

namespace
{

// The help text is laid out in lines of up to 78 characters, in a fixed-width font.
constexpr int Columns = 80;
// Columns and Rows set only the opening size; longer text scrolls.
constexpr int Rows = 30;

} // namespace

HelpTextWindow::HelpTextWindow()
{
    // Closing destroys the window, which is why showText tracks it with a QPointer.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString(game::texts::HelpWindowCaption));
    txtHelp = new QPlainTextEdit(this);
    txtHelp->setObjectName(QStringLiteral("txtHelp"));
    txtHelp->setReadOnly(true);
    // Wrapping would break up text laid out in fixed columns; wider lines scroll sideways instead.
    txtHelp->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtHelp->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtHelp->setAccessibleName(QString(game::texts::HelpWindowCaption));
    auto* buttons = new QDialogButtonBox(this);
    // The reject role makes a click emit rejected, connected below to close().
    cmdClose = buttons->addButton(QString(game::texts::HelpCloseCaption),
                                  QDialogButtonBox::RejectRole);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(txtHelp);
    // A layout of its own gives the button a margin while the text reaches the window's edges.
    auto* buttonRow = new QVBoxLayout;
    buttonRow->setContentsMargins(8, 0, 8, 8);
    buttonRow->addWidget(buttons);
    layout->addLayout(buttonRow);
    // Measured after setFont, so that the size follows the fixed-width font.
    const QFontMetrics metrics(txtHelp->font());
    // With a character 8 pixels wide, a scroll bar of 16 and a frame of 1, the width is 640 + 16 +
    // 2 + 8 = 666.
    resize(metrics.horizontalAdvance(QLatin1Char('M')) * Columns +
               txtHelp->verticalScrollBar()->sizeHint().width() + 2 * txtHelp->frameWidth() + 8,
           metrics.lineSpacing() * Rows + buttons->sizeHint().height() + 8);
}

// The read-only text leaves Esc to its window.
void HelpTextWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}

HelpTextWindow* HelpTextWindow::showText(const QString& text)
{
    // Becomes null when the window is destroyed, so the next call builds a new one.
    static QPointer<HelpTextWindow> window;
    if (!window)
        window = new HelpTextWindow;
    window->txtHelp->setPlainText(text);
    window->show();
    // An already visible window may lie behind others, and show() alone would leave it there.
    window->raise();
    window->activateWindow();
    return window;
}
