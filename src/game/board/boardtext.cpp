/*
 * Draws one centred text in a widget, in the largest font from the base font down in which it
 * fits. Changes of text, wrapping, base font, clear margin or size go through refit(), which
 * stores the font and the rectangle to draw in. paintEvent() only uses what was stored, so a
 * change that skips refit() would be painted with the old fit; a new colour needs no more than a
 * repaint.
 */
#include "game/board/boardtext.h"

#include "platform/textfit.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

BoardText::BoardText(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BoardText::setText(const QString& text)
{
    // Setting the same text again sends no event, so a screen reader does not repeat it.
    if (text == m_text)
        return;
    m_text = text;
    refit();
    // Screen readers hear the turn, the matches and the time left as they change.
    QAccessibleEvent event(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&event);
}

void BoardText::setTextColor(const QColor& color)
{
    m_color = color;
    update();
}

void BoardText::setWordWrap(bool wrap)
{
    m_wordWrap = wrap;
    refit();
}

void BoardText::setClearLeft(int pixels)
{
    m_clearLeft = pixels;
    refit();
}

void BoardText::setBaseFont(const QFont& font)
{
    m_baseFont = font;
    refit();
}

QFont BoardText::fittedFont() const
{
    return m_fitted;
}

QRect BoardText::drawnTextRect() const
{
    return QFontMetrics(m_fitted).boundingRect(m_textRect, flags(), m_text);
}

QFont BoardText::fit(const QFont& base, const QSize& size, const QString& text, int flags)
{
    constexpr qreal SmallestPointSize = 4.0;
    return platform::fittedFont(base, {text}, QSizeF(size), flags, SmallestPointSize);
}

void BoardText::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(m_fitted);
    painter.setPen(m_color);
    painter.drawText(m_textRect, flags(), m_text);
}

void BoardText::resizeEvent(QResizeEvent*)
{
    refit();
}

int BoardText::flags() const
{
    return Qt::AlignCenter | (m_wordWrap ? int(Qt::TextWordWrap) : 0);
}

void BoardText::refit()
{
    // Starts from the whole widget again, which drops any narrowing left by an earlier fit.
    m_textRect = rect();
    m_fitted = fit(m_baseFont, size(), m_text, flags());
    if (m_clearLeft > 0 && !m_text.isEmpty()) {
        const qreal textWidth =
            QFontMetricsF(m_fitted).boundingRect(QRectF(rect()), flags(), m_text).width();
        // Centred text leaves half the spare width on each side. In a label 200 wide, text 150
        // wide leaves 25; with 40 to keep clear, the left edge moves to 40 and the font is fitted
        // again to the remaining 160.
        if ((width() - textWidth) / 2 < m_clearLeft) {
            m_textRect.setLeft(m_clearLeft);
            m_fitted = fit(m_baseFont, m_textRect.size(), m_text, flags());
        }
    }
    update();
}
