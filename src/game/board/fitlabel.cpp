/*
 * Draws one centred text in a font stepped down from the base font until the text fits the widget.
 * Changes of text, wrapping, base font or size work out the font again and store it, and painting
 * uses the stored one. The colour has no part in the fit and only repaints.
 */
#include "game/board/fitlabel.h"

#include <QFontMetricsF>
#include <QPainter>

FitLabel::FitLabel(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void FitLabel::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    refit();
}

void FitLabel::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void FitLabel::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    refit();
}

void FitLabel::setBaseFont(const QFont& font)
{
    m_baseFont = font;
    refit();
}

QFont FitLabel::fittedFont() const
{
    return m_fitted;
}

QFont FitLabel::fit(const QFont& base, const QSize& size, const QString& text, int flags)
{
    constexpr qreal Step = 0.25;
    constexpr qreal Smallest = 4.0;
    QFont font = base;
    const QRectF area(QPointF(0, 0), QSizeF(size));
    // From 13.5 points it tries 13.5, 13.25, 13.0 and so on down to 4.0, and the first size that
    // fits is taken.
    for (qreal points = base.pointSizeF(); points >= Smallest; points -= Step) {
        font.setPointSizeF(points);
        const QRectF needed = QFontMetricsF(font).boundingRect(area, flags, text);
        // The 0.01 allows for rounding in the measured sizes, which could otherwise reject a text
        // that fits exactly.
        if (needed.width() <= area.width() + 0.01 && needed.height() <= area.height() + 0.01)
            return font;
    }
    font.setPointSizeF(Smallest);
    return font;
}

void FitLabel::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(m_fitted);
    painter.setPen(m_color);
    painter.drawText(rect(), flags(), m_text);
}

void FitLabel::resizeEvent(QResizeEvent*)
{
    refit();
}

int FitLabel::flags() const
{
    return Qt::AlignCenter | (m_wordWrap ? int(Qt::TextWordWrap) : 0);
}

void FitLabel::refit()
{
    m_fitted = fit(m_baseFont, size(), m_text, flags());
    update();
}
