// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fitlabel.h"

#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <algorithm>

namespace widgets
{
namespace
{

const QChar Ellipsis(0x2026);
// Lets a line end between two letters of a word.
const QChar BreakOpportunity(0x200B);

} // namespace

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

void FitLabel::setWhenTooLong(TooLong rule)
{
    m_tooLong = rule;
    refit();
}

void FitLabel::setInnerMargins(const QMargins& margins)
{
    m_innerMargins = margins;
    refit();
}

void FitLabel::setClearLeft(int pixels)
{
    m_clearLeft = pixels;
    refit();
}

void FitLabel::refit()
{
    // A label that a layout places gets its size when its window first shows, and is fitted
    // then: fitted to the default size before, a caption runs through every size to the
    // smallest.
    if (!hasItsSize()) {
        applyFont(m_baseFont);
        QLabel::setText(m_fullText);
        return;
    }
    const Fit fit = computeFit();
    applyArea(fit.area);
    applyFont(fit.font);
    QLabel::setText(fit.shownText);
    if (m_tooLong == TooLong::ShortenMiddle)
        setToolTip(fit.shownText == m_fullText ? QString() : m_fullText);
}

QFont FitLabel::fittedFont() const
{
    return computeFit().font;
}

QRect FitLabel::drawnTextRect() const
{
    const Fit fit = computeFit();
    return QFontMetrics(fit.font).boundingRect(rect().marginsRemoved(fit.area), textFlags(),
                                               fit.shownText);
}

bool FitLabel::isCut() const
{
    if (m_fullText.isEmpty())
        return false;
    const Fit fit = computeFit();
    QString shown = fit.shownText;
    shown.remove(BreakOpportunity);
    return shown != m_fullText || !fits(fit, fit.shownText);
}

// Computed from the label's size as it stands, so it holds even before a hidden label has been
// told of its new size.
FitLabel::Fit FitLabel::computeFit() const
{
    Fit fit{fitInto(m_fullText, room(m_innerMargins)), m_innerMargins, m_fullText};
    if (m_clearLeft > 0 && !m_fullText.isEmpty()) {
        const qreal textWidth =
            QFontMetricsF(fit.font).boundingRect(QRectF(rect()), textFlags(), m_fullText).width();
        if ((width() - textWidth) / 2 < m_clearLeft) {
            fit.area.setLeft(m_clearLeft);
            fit.font = fitInto(m_fullText, room(fit.area));
        }
    }
    if (m_fullText.isEmpty() || fits(fit, m_fullText))
        return fit;
    switch (m_tooLong) {
    case TooLong::DrawAsIs:
        break;
    case TooLong::ShortenMiddle:
        if (!wordWrap())
            fit.shownText = QFontMetrics(fit.font).elidedText(
                m_fullText, Qt::ElideMiddle, width() - fit.area.left() - 2 * frameWidth());
        break;
    case TooLong::BreakWordsThenCutEnd:
        breakLongWords(fit);
        if (!fits(fit, fit.shownText))
            cutEnd(fit);
        break;
    }
    return fit;
}

// A word too long for a line at the smallest size gets a break opportunity after each letter;
// the caption then takes the largest size it fits again.
void FitLabel::breakLongWords(Fit& fit) const
{
    const QFontMetricsF metrics(fit.font);
    const int width = room(fit.area).width();
    QStringList words = m_fullText.split(QLatin1Char(' '));
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) > width) {
            QString breakable;
            for (const QChar letter : word)
                breakable.append(letter).append(BreakOpportunity);
            word = breakable;
        }
    }
    fit.shownText = words.join(QLatin1Char(' '));
    fit.font = fitInto(fit.shownText, room(fit.area));
}

// Keeps as much of the caption as fits with an ellipsis after it.
void FitLabel::cutEnd(Fit& fit) const
{
    const QString whole = fit.shownText;
    qsizetype kept = 0;
    for (qsizetype low = 0, high = whole.size(); low <= high;) {
        const qsizetype middle = (low + high) / 2;
        if (fits(fit, whole.left(middle) + Ellipsis)) {
            kept = middle;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    fit.shownText = whole.left(kept).trimmed() + Ellipsis;
}

bool FitLabel::fits(const Fit& fit, const QString& text) const
{
    return platform::textsFit(fit.font, {text}, QSizeF(room(fit.area)), textFlags(), m_measure);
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
    m_resized = true;
    refit();
}

bool FitLabel::hasItsSize() const
{
    return m_resized || testAttribute(Qt::WA_Resized);
}

QFont FitLabel::fitInto(const QString& text, QSize room) const
{
    return platform::fittedFont(m_baseFont, {text}, QSizeF(room), textFlags(), m_smallestSize,
                                m_measure);
}

// The room for the caption: the label less its frame, margin, indent and `area` margins.
QSize FitLabel::room(const QMargins& area) const
{
    const int m = margin() + frameWidth();
    return size() - QSize(2 * m + std::max(indent(), 0) + area.left() + area.right(),
                          2 * m + area.top() + area.bottom());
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

// A frame lies in the contents margins too: a label with a frame keeps them as they are.
void FitLabel::applyArea(const QMargins& area)
{
    if (frameWidth() == 0 && contentsMargins() != area)
        setContentsMargins(area);
}

} // namespace widgets
