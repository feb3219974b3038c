#include "installer/fittedlabel.h"

#include "platform/textfit.h"

#include <QFontMetrics>

namespace installer
{
namespace
{

constexpr qreal SmallestPointSize = 6.0;
// A label lays its lines out on whole pixels: a line a fraction over its room is not clipped.
constexpr auto Measure = platform::TextMeasure::WholePixels;

} // namespace

FittedLabel::FittedLabel(const QFont& baseFont, QWidget* parent)
    : QLabel(parent), m_baseFont(baseFont)
{
    setFont(m_baseFont);
    setIndent(0);
    // Titles and paths come from files and folders: shown as written, never read as markup.
    setTextFormat(Qt::PlainText);
}

void FittedLabel::setFittedText(const QString& text)
{
    m_fullText = text;
    fit();
}

void FittedLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    fit();
}

void FittedLabel::fit()
{
    setText(m_fullText);
    setToolTip({});
    const QFont font = platform::fittedFont(m_baseFont, {m_fullText}, QSizeF(room()), textFlags(),
                                            SmallestPointSize, Measure);
    setFont(font);
    if (!wordWrap() &&
        !platform::textsFit(font, {m_fullText}, QSizeF(room()), textFlags(), Measure)) {
        setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width()));
        setToolTip(m_fullText);
    }
}

QSize FittedLabel::room() const
{
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin())).size();
}

int FittedLabel::textFlags() const
{
    return int(alignment()) | (wordWrap() ? int(Qt::TextWordWrap) : int(Qt::TextSingleLine));
}

} // namespace installer
