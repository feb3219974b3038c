#include "game/editor/textbox.h"

#include <QKeyEvent>
#include <QValidator>

namespace editor
{

// Takes the refused characters out of every edit before it reaches the text; the message waits
// until the edit is done.
class TextBox::Filter : public QValidator
{
public:
    explicit Filter(TextBox* box) : QValidator(box), m_box(box) {}

    State validate(QString& input, int& position) const override
    {
        qsizetype removedBefore = 0;
        bool removed = false;
        for (qsizetype i = input.size() - 1; i >= 0; --i) {
            if (!m_box->m_refused.contains(input[i]))
                continue;
            input.remove(i, 1);
            removed = true;
            if (i < position)
                ++removedBefore;
        }
        position -= int(removedBefore);
        if (removed)
            QMetaObject::invokeMethod(m_box, &TextBox::refuse, Qt::QueuedConnection);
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
    setValidator(new Filter(this));
}

void TextBox::keyPressEvent(QKeyEvent* event)
{
    for (const QChar c : event->text()) {
        if (m_refused.contains(c))
            return refuse();
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::refuse()
{
    if (m_onRefused)
        m_onRefused();
}

} // namespace editor
