#include "installer/fittedlabel.h"

#include <QFontMetrics>

namespace installer
{
namespace
{

constexpr qreal SmallestPointSize = 6.0;
constexpr qreal PointStep = 0.25;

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
    QFont font = m_baseFont;
    for (qreal size = m_baseFont.pointSizeF(); size >= SmallestPointSize; size -= PointStep) {
        font.setPointSizeF(size);
        if (fits(font))
            break;
    }
    setFont(font);
    if (!wordWrap() && !fits(font)) {
        setText(fontMetrics().elidedText(m_fullText, Qt::ElideMiddle, contentsRect().width()));
        setToolTip(m_fullText);
    }
}

bool FittedLabel::fits(const QFont& font) const
{
    const QFontMetrics metrics(font);
    const QRect box =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    if (!wordWrap())
        return metrics.horizontalAdvance(text()) <= box.width() && metrics.height() <= box.height();
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), 1 << 20),
                                              int(alignment()) | Qt::TextWordWrap, text());
    return needed.width() <= box.width() && needed.height() <= box.height();
}

} // namespace installer
