#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QWidget>

// A transparent label that centres its text and, where the text does not fit at its font
// size, draws it smaller until it does: no text is ever clipped.
class BoardText : public QWidget
{
    Q_OBJECT

public:
    explicit BoardText(QWidget* parent = nullptr);

    void setText(const QString& text);
    const QString& text() const { return m_text; }
    void setTextColor(const QColor& color);
    void setWordWrap(bool wrap);
    void setBaseFont(const QFont& font);
    // Keeps the first `pixels` of the label free of text whenever the centred text would reach
    // into them (other controls lie there); the text is then centred in the rest.
    void setClearLeft(int pixels);
    // The font the text is drawn in at the label's size, and where it is drawn.
    QFont fittedFont() const;
    QRect drawnTextRect() const;

    // The largest font, from `base` down, in which `text` fits `size`.
    static QFont fit(const QFont& base, const QSize& size, const QString& text, int flags);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int flags() const;
    void refit();

    QString m_text;
    QColor m_color = Qt::black;
    QFont m_baseFont;
    QFont m_fitted;
    bool m_wordWrap = false;
    int m_clearLeft = 0;
    QRect m_textRect;
};
