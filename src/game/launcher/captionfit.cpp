#include "game/launcher/captionfit.h"

#include "platform/textfit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace
{

constexpr qreal SmallestPixelSize = 6;

void fitFont(QWidget* widget, const QStringList& texts, QSize room, int textFlags)
{
    const QFont font =
        platform::fittedFont(widget->font(), texts, QSizeF(room), textFlags | Qt::TextSingleLine,
                             SmallestPixelSize, platform::TextMeasure::WholePixels);
    if (font != widget->font())
        widget->setFont(font);
}

} // namespace

void fitCaption(QLabel* label)
{
    const int margins = 2 * label->margin() + std::max(label->indent(), 0);
    // A label draws "&" as an access key only when it has a buddy to pass the focus to.
    const int mnemonic = label->buddy() ? int(Qt::TextShowMnemonic) : 0;
    fitFont(label, {label->text()}, label->contentsRect().size() - QSize(margins, 0), mnemonic);
}

void fitCaption(QAbstractButton* button)
{
    const QStyle* style = button->style();
    const int margin = style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                       2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    fitFont(button, {button->text()}, button->size() - QSize(margin, margin / 2),
            Qt::TextShowMnemonic);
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
    // Entries are drawn as written: an "&" in a category name is shown, not an access key.
    fitFont(list, entries, field.size(), 0);
}
