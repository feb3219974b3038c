#pragma once

#include <QLineEdit>
#include <functional>

namespace editor
{

// A single-line text box with the events the editor's fields are written against:
// gotFocus (with the reason), validate then lostFocus when the focus leaves (before the
// control that took the focus sees its click), clicked, and characters it keeps out, whether
// typed or pasted.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(QWidget* parent = nullptr);

    // Runs before lostFocus; false keeps the focus in the box and skips lostFocus.
    void setValidator(std::function<bool()> validate) { m_validate = std::move(validate); }
    // Characters dropped from what the user types or pastes; `refused` runs once for each
    // attempt, after the text is clean again.
    void setRefusedCharacters(const QString& characters, std::function<void()> refused);
    // Sets the text unless it already holds it, so the caret stays where the user left it.
    void setTextKeepingCaret(const QString& text);

signals:
    void gotFocus(Qt::FocusReason reason);
    void lostFocus();
    void clicked();

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool holdsRefused(const QString& text) const;
    QString withoutRefused(const QString& text) const;
    void dropRefused();

    std::function<bool()> m_validate;
    QString m_refused;
    std::function<void()> m_onRefused;
    bool m_keepingFocus = false;
};

} // namespace editor
