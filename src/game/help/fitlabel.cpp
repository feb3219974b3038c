#include "game/help/fitlabel.h"

#include <QFontMetricsF>
#include <QPainter>

namespace
{

constexpr qreal SmallestPointSize = 6.0;
constexpr qreal PointStep = 0.25;

bool fits(const QFont& font, const QString& text, QSizeF room)
{
    const QFontMetricsF metrics(font);
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}

} // namespace

FitLabel::FitLabel(const QString& text, QWidget* parent) : QLabel(text, parent)
{
    setAutoFillBackground(false);
}

QFont FitLabel::fittedFont() const
{
    QFont candidate = font();
    const QSizeF room = contentsRect().size();
    while (candidate.pointSizeF() > SmallestPointSize && !fits(candidate, text(), room))
        candidate.setPointSizeF(candidate.pointSizeF() - PointStep);
    return candidate;
}

void FitLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(fittedFont());
    painter.setPen(palette().color(foregroundRole()));
    painter.drawText(contentsRect(), int(alignment()) | Qt::TextSingleLine, text());
}
