#include "game/editor/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QTimer>

namespace editor
{

TextBox::TextBox(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textEdited, this, &TextBox::dropRefused);
}

void TextBox::setRefusedCharacters(const QString& characters, std::function<void()> refused)
{
    m_refused = characters;
    m_onRefused = std::move(refused);
}

void TextBox::setTextKeepingCaret(const QString& text)
{
    if (this->text() != text)
        setText(text);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (m_keepingFocus) {
        m_keepingFocus = false;
        return;
    }
    emit gotFocus(event->reason());
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A box losing the focus to a message box, a menu or another window keeps it.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        return;
    if (m_validate && !m_validate()) {
        m_keepingFocus = true;
        QTimer::singleShot(0, this, [this] { setFocus(Qt::OtherFocusReason); });
        return;
    }
    emit lostFocus();
}

void TextBox::mouseReleaseEvent(QMouseEvent* event)
{
    QLineEdit::mouseReleaseEvent(event);
    emit clicked();
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    if (!event->text().isEmpty() && holdsRefused(event->text())) {
        if (m_onRefused)
            m_onRefused();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

bool TextBox::holdsRefused(const QString& text) const
{
    for (const QChar c : text) {
        if (m_refused.contains(c))
            return true;
    }
    return false;
}

QString TextBox::withoutRefused(const QString& text) const
{
    QString kept;
    for (const QChar c : text) {
        if (!m_refused.contains(c))
            kept += c;
    }
    return kept;
}

// Pasted or dropped text: the refused characters go, the caret stays after what was put in.
void TextBox::dropRefused()
{
    const QString edited = text();
    if (!holdsRefused(edited))
        return;
    const int caret = int(withoutRefused(edited.left(cursorPosition())).size());
    setText(withoutRefused(edited));
    setCursorPosition(caret);
    if (m_onRefused)
        m_onRefused();
}

} // namespace editor
