// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLineEdit>
#include <functional>

namespace editor
{

// A single-line box that keeps characters, and text past a length, out of what the user types
// or pastes: they never reach its text, and a message runs once for each attempt. A text the
// program shows (a value read from a file) is shown as it is, and editing around it refuses
// nothing.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(const QString& text, QWidget* parent = nullptr);

    void setRefusedCharacters(const QString& characters, std::function<void()> refused);
    // What the user types or pastes past `characters` in all is dropped, and `tooLong` runs
    // once for the edit.
    void setLongestText(int characters, std::function<void()> tooLong);
    // Shows the text as it is, unless the box already holds it (the caret stays then).
    void showValue(const QString& text);

signals:
    // After the box's own handling of the focus event, so that a handler may move the focus on
    // and the box is left without a caret.
    void focusMoved(bool gained, Qt::FocusReason reason);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Filter;
    void filterEdits();
    void later(bool& queued, const std::function<void()>& message);

    QString m_refused;
    std::function<void()> m_onRefused;
    int m_longest = 0; // 0: no bound of our own
    std::function<void()> m_onTooLong;
    QString m_before; // the text as the last edit or value left it
    bool m_showingValue = false;
    bool m_refusalQueued = false;
    bool m_tooLongQueued = false;
};

} // namespace editor
