// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/captionfit.h"

#include "platform/textfit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <algorithm>

namespace widgets
{
namespace
{

constexpr qreal SmallestSize = 6;

void fitFont(QWidget* widget, const QStringList& texts, QSize room, int textFlags)
{
    // The size the screen asked for, kept where the caption is drawn smaller.
    if (!widget->property(BaseFontProperty).isValid())
        widget->setProperty(BaseFontProperty, widget->font());
    const QFont font =
        platform::fittedFont(widget->font(), texts, QSizeF(room), textFlags | Qt::TextSingleLine,
                             SmallestSize, platform::TextMeasure::WholePixels);
    // Setting a font makes the widget lay itself out anew, so an equal one is not set.
    if (font != widget->font())
        widget->setFont(font);
}

int buttonMargin(const QAbstractButton* button)
{
    // Covers both sides together, hence the frame width twice.
    const QStyle* style = button->style();
    return style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
           2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
}

} // namespace

void fitCaption(QAbstractButton* button)
{
    const int margin = buttonMargin(button);
    // The full margin comes off the width and half of it off the height: a margin of 10 takes 10
    // across and 5 down.
    fitFont(button, {button->text()}, button->size() - QSize(margin, margin / 2),
            Qt::TextShowMnemonic);
}

void widenToFit(QAbstractButton* button, int widest)
{
    const int needed =
        button->fontMetrics()
            .boundingRect(QRect(), Qt::TextShowMnemonic | Qt::TextSingleLine, button->text())
            .width() +
        buttonMargin(button);
    // Uses the current font, so call it before fitCaption(), which then fits to the new width.
    // `widest` must not be below the present width, or the button would shrink.
    if (needed > button->width())
        button->resize(std::min(needed, widest), button->height());
}

void fitCaption(QComboBox* list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    option.editable = list->isEditable();
    // The style tells the room left for text beside the arrow.
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    // Measuring all entries, not just the chosen one, keeps the font the same whichever is
    // selected.
    QStringList entries;
    for (int i = 0; i < list->count(); ++i)
        entries.append(list->itemText(i));
    // Entries are drawn as written: an "&" in a category name is shown, not an access key.
    fitFont(list, entries, field.size(), 0);
}

} // namespace widgets
