/*
 * Paints a one-line label with a font worked out afresh on every paint from the current font, text
 * and contents rectangle, so no fitted size is stored that could go stale.
 */
#include "game/help/fitlabel.h"

#include "platform/textfit.h"

#include <QPainter>

namespace
{

constexpr qreal SmallestPointSize = 6.0;

} // namespace

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAutoFillBackground(false);
}

QFont FitLabel::fittedFont() const
{
    return platform::fittedFont(font(), {text()}, contentsRect().size(), Qt::TextSingleLine,
                                SmallestPointSize);
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    // QLabel's own painting is bypassed, so its colour and alignment must be applied here.
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}
