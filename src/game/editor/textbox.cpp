// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace editor
{
namespace
{

// Where `edited` differs from `before`, the box's text before the edit: the span of `edited`
// that an edit put in, found as what lies between the longest common beginning and the longest
// common end.
std::pair<qsizetype, qsizetype> changedSpan(const QString& before, const QString& edited)
{
    const qsizetype shorter = std::min(before.size(), edited.size());
    qsizetype begin = 0;
    while (begin < shorter && before[begin] == edited[begin])
        ++begin;
    qsizetype end = 0;
    while (end < shorter - begin &&
           before[before.size() - 1 - end] == edited[edited.size() - 1 - end])
        ++end;
    return {begin, edited.size() - end};
}

} // namespace

// Takes the refused characters, and what would pass the longest text, out of what an edit puts
// into the box before it reaches the text; the message waits until the edit is done. What the
// box already held, and every text the program shows in it, stays as it is.
class TextBox::Filter : public QValidator
{
public:
    explicit Filter(TextBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& input, int& position) const override
    {
        if (m_box->m_showingValue)
            return Acceptable;
        auto [begin, end] = changedSpan(m_box->m_before, input);
        qsizetype removedBefore = 0;
        bool refused = false;
        for (qsizetype i = end - 1; i >= begin; --i) {
            if (!m_box->m_refused.contains(input[i]))
                continue;
            input.remove(i, 1);
            --end;
            refused = true;
            if (i < position)
                ++removedBefore;
        }
        position -= int(removedBefore);
        const bool cut = cutToLongest(input, position, begin, end);
        m_box->m_before = input;
        if (refused)
            m_box->later(m_box->m_refusalQueued, m_box->m_onRefused);
        if (cut)
            m_box->later(m_box->m_tooLongQueued, m_box->m_onTooLong);
        return Acceptable;
    }

private:
    // Drops the end of what the edit put in, [begin, end), past the longest text.
    bool cutToLongest(QString& input, int& position, qsizetype begin, qsizetype end) const
    {
        if (m_box->m_longest <= 0)
            return false;
        const qsizetype room = std::max<qsizetype>(m_box->m_longest, m_box->m_before.size());
        const qsizetype excess = std::min(input.size() - room, end - begin);
        if (excess <= 0)
            return false;
        const qsizetype from = end - excess;
        input.remove(from, excess);
        if (position >= end)
            position -= int(excess);
        else if (position > from)
            position = int(from);
        return true;
    }

    TextBox* m_box;
};

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TextBox::setRefusedCharacters(const QString& characters, std::function<void()> refused)
{
    m_refused = characters;
    m_onRefused = std::move(refused);
    filterEdits();
}

void TextBox::setLongestText(int characters, std::function<void()> tooLong)
{
    m_longest = characters;
    m_onTooLong = std::move(tooLong);
    filterEdits();
}

void TextBox::filterEdits()
{
    m_before = text();
    if (!validator())
        setValidator(new Filter(this));
}

void TextBox::showValue(const QString& text)
{
    if (this->text() == text)
        return;
    m_showingValue = true;
    setText(text);
    m_showingValue = false;
    m_before = text;
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    for (const QChar c : event->text()) {
        if (m_refused.contains(c)) {
            if (m_onRefused)
                m_onRefused();
            return;
        }
    }
    QLineEdit::keyPressEvent(event);
}

// One message for one edit, however many characters it lost.
void TextBox::later(bool& queued, const std::function<void()>& message)
{
    if (queued || !message)
        return;
    queued = true;
    QMetaObject::invokeMethod(
        this,
        [&queued, &message] {
            queued = false;
            message();
        },
        Qt::QueuedConnection);
}

void TextBox::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    emit focusMoved(true, event->reason());
}

void TextBox::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    emit focusMoved(false, event->reason());
}

} // namespace editor
