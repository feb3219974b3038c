// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/samplecard.h"

#include "game/editor/itemtypes.h"
#include "game/gametexts.h"
#include "platform/messageboxes.h"
#include "platform/twips.h"
#include "widgets/cardtext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>

namespace editor
{
namespace
{

constexpr QChar Quote = u'"';

// The window being activated or left (a message box coming up) moves no focus within it.
bool isMoveWithinWindow(const QFocusEvent* event)
{
    return event->reason() != Qt::ActiveWindowFocusReason &&
           event->reason() != Qt::PopupFocusReason;
}

// Shift, Ctrl, Alt and the like only change other keys; letting one go is no typing.
bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt ||
           key == Qt::Key_AltGr || key == Qt::Key_Meta;
}

// A key that puts text in: not Backspace, Delete, Escape or Tab.
bool addsCharacters(const QString& typed)
{
    return !typed.isEmpty() && (typed.at(0).isPrint() || typed == u"\r");
}

// The length of card text as the item keeps it, each line break as CR LF.
qsizetype itemLength(const QString& cardText)
{
    return cardText.size() + cardText.count(u'\n') + cardText.count(u'\r');
}

} // namespace

SampleCard::SampleCard(platform::MessageBoxes& messages, QWidget* parent)
    : QTextEdit(parent), m_messages(messages)
{
    setAcceptRichText(false);
    setFont(platform::screenFont(9.75, true));
    setToolTip(game::texts::SampleCardTip);
    setStyleSheet(QStringLiteral("QTextEdit { background: #C0C0C0; color: black; }"));
    QTextOption centred(Qt::AlignHCenter);
    centred.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDefaultTextOption(centred);
    setPlainText(game::texts::SampleCardText);
}

QString SampleCard::text() const
{
    return itemLineBreaks(toPlainText());
}

void SampleCard::setTextKeepingCaret(const QString& text)
{
    const QString lines = editorLineBreaks(text);
    if (toPlainText() == lines)
        return;
    setPlainText(lines);
    // Clicking into a text to go on with it types at its end.
    moveCursor(QTextCursor::End);
}

void SampleCard::keyPressEvent(QKeyEvent* event)
{
    if (!isModifier(event->key()))
        m_keysDown.insert(event->key());
    const QString typed = event->text();
    if (typed.contains(Quote)) {
        refuseQuote();
    } else if (addsCharacters(typed) && roomLeft() < itemLength(typed)) {
        refuseTooLong();
    } else {
        QTextEdit::keyPressEvent(event);
    }
    if (!typed.isEmpty())
        emit keyPressed();
}

void SampleCard::keyReleaseEvent(QKeyEvent* event)
{
    QTextEdit::keyReleaseEvent(event);
    if (event->isAutoRepeat() || !m_keysDown.remove(event->key()))
        return;
    emit keyReleased();
}

void SampleCard::focusInEvent(QFocusEvent* event)
{
    QTextEdit::focusInEvent(event);
    emit gotFocus(!isMoveWithinWindow(event));
}

void SampleCard::focusOutEvent(QFocusEvent* event)
{
    QTextEdit::focusOutEvent(event);
    m_keysDown.clear();
    if (isMoveWithinWindow(event))
        emit lostFocus();
}

bool SampleCard::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void SampleCard::insertFromMimeData(const QMimeData* source)
{
    QString pasted = editorLineBreaks(source->text());
    const bool quoted = pasted.contains(Quote);
    pasted.remove(Quote);
    const qsizetype room = roomLeft();
    const bool cut = itemLength(pasted) > room;
    while (itemLength(pasted) > room)
        pasted.chop(1);
    textCursor().insertText(pasted);
    if (quoted)
        refuseQuote();
    if (cut)
        refuseTooLong();
    emit keyPressed();
    emit keyReleased();
}

void SampleCard::refuseQuote()
{
    m_messages.error(game::texts::QuotesNotAllowed, game::texts::ErrorTitle);
}

// The characters the item may still take: what the card holds counts with its line breaks as
// the item keeps them (CR LF), and the selection makes room, as typing replaces it.
qsizetype SampleCard::roomLeft() const
{
    const QString selected = textCursor().selectedText();
    const qsizetype selectedLength = selected.size() + selected.count(QChar::ParagraphSeparator);
    return widgets::MaxCardTextChars - (text().size() - selectedLength);
}

void SampleCard::refuseTooLong()
{
    m_messages.error(QString(game::texts::ItemTooLong).arg(widgets::MaxCardTextChars),
                     game::texts::ErrorTitle);
}

} // namespace editor
