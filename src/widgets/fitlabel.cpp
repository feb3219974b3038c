#include "widgets/fitlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>

namespace widgets
{

FitLabel::FitLabel(QWidget* parent) : FitLabel(QString(), parent) {}

FitLabel::FitLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), m_fullText(text), m_baseFont(font())
{
    setTextFormat(Qt::PlainText);
}

void FitLabel::setText(const QString& text)
{
    m_fullText = text;
    refit();
}

void FitLabel::setBaseFont(const QFont& font)
{
    m_baseFont = font;
    refit();
}

void FitLabel::setSmallestSize(qreal size)
{
    m_smallestSize = size;
    refit();
}

void FitLabel::setMeasure(platform::TextMeasure measure)
{
    m_measure = measure;
    refit();
}

void FitLabel::setClearLeft(int pixels)
{
    if (m_clearLeft > 0 && pixels == 0)
        applyClearLeft(0);
    m_clearLeft = pixels;
    refit();
}

void FitLabel::setElideWhenTooLong(bool elide)
{
    m_elide = elide;
    refit();
}

void FitLabel::refit()
{
    const Fit fit = computeFit();
    if (m_clearLeft > 0)
        applyClearLeft(fit.clearLeft);
    applyFont(fit.font);
    QLabel::setText(fit.shownText);
    if (m_elide)
        setToolTip(fit.shownText == m_fullText ? QString() : m_fullText);
}

QFont FitLabel::fittedFont() const
{
    return computeFit().font;
}

QRect FitLabel::drawnTextRect() const
{
    const Fit fit = computeFit();
    const QRect area = rect().adjusted(fit.clearLeft, 0, 0, 0);
    return QFontMetrics(fit.font).boundingRect(area, textFlags(), fit.shownText);
}

// Computed from the label's size as it stands, so it holds even before a hidden label has been
// told of its new size.
FitLabel::Fit FitLabel::computeFit() const
{
    Fit fit;
    fit.font = fitInto(room(0));
    if (m_clearLeft > 0 && !m_fullText.isEmpty()) {
        const qreal textWidth =
            QFontMetricsF(fit.font).boundingRect(QRectF(rect()), textFlags(), m_fullText).width();
        if ((width() - textWidth) / 2 < m_clearLeft) {
            fit.clearLeft = m_clearLeft;
            fit.font = fitInto(room(m_clearLeft));
        }
    }
    fit.shownText = m_fullText;
    if (m_elide && !wordWrap() &&
        !platform::textsFit(fit.font, {m_fullText}, QSizeF(room(fit.clearLeft)), textFlags(),
                            m_measure)) {
        fit.shownText = QFontMetrics(fit.font).elidedText(
            m_fullText, Qt::ElideMiddle, width() - fit.clearLeft - 2 * frameWidth());
    }
    return fit;
}

void FitLabel::changeEvent(QEvent* event)
{
    // A font set from outside, or passed on by the parent, is the new size to start from.
    if (event->type() == QEvent::FontChange && !m_applying) {
        m_baseFont = font();
        refit();
    }
    QLabel::changeEvent(event);
}

void FitLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refit();
}

QFont FitLabel::fitInto(QSize room) const
{
    return platform::fittedFont(m_baseFont, {m_fullText}, QSizeF(room), textFlags(), m_smallestSize,
                                m_measure);
}

// The room for the caption: the label less its frame, margin, indent and clear-left strip.
QSize FitLabel::room(int clearLeft) const
{
    const int m = margin() + frameWidth();
    return size() - QSize(2 * m + std::max(indent(), 0) + clearLeft, 2 * m);
}

int FitLabel::textFlags() const
{
    // A label shows "&" as an access key only when it has a buddy to pass the focus to.
    const int mnemonic = buddy() ? int(Qt::TextShowMnemonic) : 0;
    const int lines = wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine);
    return int(alignment()) | lines | mnemonic;
}

void FitLabel::applyFont(const QFont& font)
{
    if (font == this->font())
        return;
    m_applying = true;
    setFont(font);
    m_applying = false;
}

// A frame lies in the contents margins too: only a label that keeps a strip clear sets them.
void FitLabel::applyClearLeft(int pixels)
{
    if (contentsMargins().left() != pixels)
        setContentsMargins(pixels, 0, 0, 0);
}

} // namespace widgets
