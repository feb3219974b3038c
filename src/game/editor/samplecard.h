// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSet>
#include <QTextEdit>

namespace platform
{
class MessageBoxes;
}

namespace editor
{

// The editable sample card: several lines, each centred. Enter starts a new line; the double
// quote, which a gameset record cannot carry, is refused with a message whether typed or
// pasted, and so is text past what one item holds. Its text is given and taken with CR LF line
// breaks, as items keep them.
class SampleCard : public QTextEdit
{
    Q_OBJECT

public:
    SampleCard(platform::MessageBoxes& messages, QWidget* parent = nullptr);

    QString text() const;
    // Sets the text unless the card already shows it, so the caret stays where it was.
    void setTextKeepingCaret(const QString& text);

signals:
    // A character key (Enter and Backspace included), refused or not; a paste counts as one.
    void keyPressed();
    // A key let go that was pressed on the card, other than Shift, Ctrl or Alt: an access key
    // such as Alt+S types nothing. After a paste as well.
    void keyReleased();
    // `ofWindow`: the window got the focus back (a message box closed, another window left) and
    // gave it to the card, which had it before.
    void gotFocus(bool ofWindow);
    // The focus moved within the window; the window losing it moves nothing.
    void lostFocus();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    void refuseQuote();
    qsizetype roomLeft() const;
    void refuseTooLong();

    platform::MessageBoxes& m_messages;
    QSet<int> m_keysDown;
};

} // namespace editor
