#pragma once

#include <QColor>
#include <QFont>
#include <QMargins>
#include <QString>
#include <QWidget>

// A transparent label that centres its text and, where the text does not fit at its font
// size, draws it smaller until it does: no text is ever clipped. With a readable size set, it
// never draws smaller than that: a word too long for a line even then is broken where it must
// be, and a text too long even so is cut short with an ellipsis.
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
    // Keeps the text inside the label less these margins (a frame drawn around it).
    void setInnerMargins(const QMargins& margins);
    void setSmallestReadableSize(qreal points);
    // The text as drawn: broken words and a cut end included.
    const QString& shownText() const { return m_shown; }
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
    void fitReadably();
    bool fits(const QString& text) const;

    static constexpr qreal SmallestSize = 4.0;

    QString m_text;
    QColor m_color = Qt::black;
    QFont m_baseFont;
    QFont m_fitted;
    bool m_wordWrap = false;
    int m_clearLeft = 0;
    QMargins m_margins;
    qreal m_readableSize = SmallestSize;
    QString m_shown;
    QRect m_textRect;
};
