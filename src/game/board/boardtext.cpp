#include "game/board/boardtext.h"

#include "platform/textfit.h"

#include <QFontMetricsF>
#include <QPainter>

BoardText::BoardText(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void BoardText::setText(const QString& text)
{
    if (text == m_text)
        return;
    m_text = text;
    refit();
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

void BoardText::setInnerMargins(const QMargins& margins)
{
    m_margins = margins;
    refit();
}

void BoardText::setSmallestReadableSize(qreal points)
{
    m_readableSize = points;
    refit();
}

QFont BoardText::fittedFont() const
{
    return m_fitted;
}

QRect BoardText::drawnTextRect() const
{
    return QFontMetrics(m_fitted).boundingRect(m_textRect, flags(), m_shown);
}

QFont BoardText::fit(const QFont& base, const QSize& size, const QString& text, int flags)
{
    return platform::fittedFont(base, {text}, QSizeF(size), flags, SmallestSize);
}

void BoardText::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(m_fitted);
    painter.setPen(m_color);
    painter.drawText(m_textRect, flags(), m_shown);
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
    m_textRect = rect().marginsRemoved(m_margins);
    m_shown = m_text;
    if (m_readableSize > SmallestSize) {
        fitReadably();
        update();
        return;
    }
    m_fitted = fit(m_baseFont, m_textRect.size(), m_text, flags());
    if (m_clearLeft > 0 && !m_text.isEmpty()) {
        const qreal textWidth =
            QFontMetricsF(m_fitted).boundingRect(QRectF(rect()), flags(), m_text).width();
        if ((width() - textWidth) / 2 < m_clearLeft) {
            m_textRect.setLeft(m_clearLeft);
            m_fitted = fit(m_baseFont, m_textRect.size(), m_text, flags());
        }
    }
    update();
}

bool BoardText::fits(const QString& text) const
{
    return platform::textsFit(m_fitted, {text}, QSizeF(m_textRect.size()), flags());
}

// Shrinks down to the readable size; then breaks the words too long for a line at that size
// (a zero-width space between their letters lets a line end there) and takes the largest size
// again; then cuts the end.
void BoardText::fitReadably()
{
    const QSizeF room(m_textRect.size());
    m_fitted = platform::fittedFont(m_baseFont, {m_text}, room, flags(), m_readableSize);
    if (m_text.isEmpty() || fits(m_text))
        return;

    const QFontMetricsF readable(m_fitted);
    QStringList words = m_text.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (readable.horizontalAdvance(word) > room.width()) {
            QString breakable;
            for (const QChar letter : word)
                breakable.append(letter).append(QChar(0x200B));
            word = breakable;
        }
    }
    m_shown = words.join(QLatin1Char(' '));
    m_fitted = platform::fittedFont(m_baseFont, {m_shown}, room, flags(), m_readableSize);
    if (fits(m_shown))
        return;

    const QString broken = m_shown;
    const QString ellipsis(QChar(0x2026));
    qsizetype kept = 0;
    for (qsizetype low = 0, high = broken.size(); low <= high;) {
        const qsizetype middle = (low + high) / 2;
        if (fits(broken.left(middle) + ellipsis)) {
            kept = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    m_shown = broken.left(kept).trimmed() + ellipsis;
}
