#include "widgets/accessibility.h"

#include <QPushButton>

namespace widgets
{

void pressOnEnter(QWidget* screen)
{
    // A push button outside a dialog takes Enter only as an auto-default button.
    for (QPushButton* button : screen->findChildren<QPushButton*>())
        button->setAutoDefault(true);
}

void setTabOrder(const QList<QWidget*>& controls)
{
    for (qsizetype i = 1; i < controls.size(); ++i)
        QWidget::setTabOrder(controls[i - 1], controls[i]);
}

void nameValue(QWidget* value, const QString& caption, const QString& valueText)
{
    value->setAccessibleName(caption + QLatin1Char(' ') + valueText);
}

} // namespace widgets
