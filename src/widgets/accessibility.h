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

// Screen readers meet `screen` as a dialog: a window of its own that the player answers.
void readAsDialog(QWidget* screen);

// Screen readers hear `status` as a status message each time its accessible name is set: a
// widget that draws nothing and speaks only to them.
void readAsStatus(QWidget* status);

// Screen readers find in `area`, a plain panel, only `controls`, in this order, as far as they
// are shown: captions whose values already name them are left out, so nothing is read twice.
void setReadingOrder(QWidget* area, const QList<QWidget*>& controls);

// Screen readers read `value` as the pair "`caption` `valueText`" ("Matches: 7"). Call again
// when the value changes.
void nameValue(QWidget* value, const QString& caption, const QString& valueText);

} // namespace widgets
