#pragma once

#include <QLabel>

namespace installer
{

// A label whose font shrinks from its base size until the text fits the label, so that no
// caption is ever clipped. A one-line text too long even at the smallest size (a long path)
// is shortened in the middle, and shown whole in the label's tool tip.
class FittedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit FittedLabel(const QFont& baseFont, QWidget* parent = nullptr);

    void setFittedText(const QString& text);
    // The text as set, before any shortening.
    const QString& fullText() const { return m_fullText; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void fit();
    QSize room() const;
    int textFlags() const;

    QFont m_baseFont;
    QString m_fullText;
};

} // namespace installer
