#include "game/launcher/captionfit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace
{

constexpr int SmallestPixelSize = 6;

// The text as drawn: an "&" marks the access key and is not drawn, "&&" is one "&".
QString drawnText(QString text)
{
    return text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(u'&')
        .replace(u'\x01', u'&');
}

bool fits(const QFont& font, const QStringList& texts, QSize room)
{
    const QFontMetrics metrics(font);
    if (metrics.height() > room.height())
        return false;
    for (const QString& text : texts) {
        if (metrics.horizontalAdvance(drawnText(text)) > room.width())
            return false;
    }
    return true;
}

void fitFont(QWidget* widget, const QStringList& texts, QSize room)
{
    QFont font = widget->font();
    if (font.pixelSize() <= 0)
        return;
    while (!fits(font, texts, room) && font.pixelSize() > SmallestPixelSize)
        font.setPixelSize(font.pixelSize() - 1);
    if (font != widget->font())
        widget->setFont(font);
}

} // namespace

void fitCaption(QLabel* label)
{
    const int margins = 2 * label->margin() + std::max(label->indent(), 0);
    fitFont(label, {label->text()}, label->contentsRect().size() - QSize(margins, 0));
}

void fitCaption(QAbstractButton* button)
{
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    fitFont(button, {button->text()}, button->size() - QSize(margin, margin / 2));
}

void fitCaption(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    fitFont(list, entries, field.size());
}
