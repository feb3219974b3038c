#include "game/editor/textbox.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QValidator>

namespace editor
{
namespace
{

// Where `edited` differs from `before`, the box's text before the edit: the span of `edited` that an edit put in, found as
// what lies between the longest common beginning and the longest common end.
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

// Takes the refused characters out of what an edit puts into the box before it reaches the
// text; the message waits until the edit is done. What the box already held, and every text
// the program shows in it, stays as it is.
class TextBox::Filter : public QValidator
{
public:
    explicit Filter(TextBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& input, int& position) const override
    {
        if (m_box->m_showingValue)
            return Acceptable;
        const auto [begin, end] = changedSpan(m_box->m_before, input);
        qsizetype removedBefore = 0;
        bool removed = false;
        for (qsizetype i = end - 1; i >= begin; --i) {
            if (!m_box->m_refused.contains(input[i]))
                continue;
            input.remove(i, 1);
            removed = true;
            if (i < position)
                ++removedBefore;
        }
        position -= int(removedBefore);
        m_box->m_before = input;
        if (removed)
            m_box->refuseLater();
        return Acceptable;
    }

private:
    TextBox* m_box;
};

TextBox::TextBox(const QString& text, QWidget* parent) : QLineEdit(text, parent) {}

void TextBox::setRefusedCharacters(const QString& characters, std::function<void()> refused)
{
    m_refused = characters;
    m_onRefused = std::move(refused);
    m_before = text();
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
        if (m_refused.contains(c))
            return refuse();
    }
    QLineEdit::keyPressEvent(event);
}

// One message for one edit, however many characters it lost.
void TextBox::refuseLater()
{
    if (m_refusalQueued)
        return;
    m_refusalQueued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_refusalQueued = false;
            refuse();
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

void TextBox::refuse()
{
    if (m_onRefused)
        m_onRefused();
}

} // namespace editor
