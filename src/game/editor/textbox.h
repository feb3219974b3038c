#pragma once

#include <QLineEdit>
#include <functional>

namespace editor
{

// A single-line box that keeps characters out, typed or pasted: they never reach its text,
// and `refused` runs once for each attempt.
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(const QString& text, QWidget* parent = nullptr);

    void setRefusedCharacters(const QString& characters, std::function<void()> refused);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Filter;
    void refuse();

    QString m_refused;
    std::function<void()> m_onRefused;
};

} // namespace editor
