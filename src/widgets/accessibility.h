#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace widgets
{

// Enter and Return press the focused button of `screen`, as Space does: every push button below
// it at the time of the call.
void pressOnEnter(QWidget* screen);

// Tab visits `controls` in this order (controls hidden or disabled at the moment are skipped).
void setTabOrder(const QList<QWidget*>& controls);

// Screen readers read `value` as the pair "`caption` `valueText`" ("Matches: 7"). Call again
// when the value changes.
void nameValue(QWidget* value, const QString& caption, const QString& valueText);

} // namespace widgets
