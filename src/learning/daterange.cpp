// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/daterange.h"

#include <QDateTime>
#include <utility>

namespace learning
{

namespace
{

// Turns local days into millisecond ranges. startOfDay also copes with days whose midnight is
// skipped by a clock change.
std::int64_t startOf(QDate day)
{
    return day.startOfDay().toMSecsSinceEpoch();
}

} // namespace

DateRange DateRange::days(QDate first, QDate last)
{
    if (last < first)
        std::swap(first, last);
    // The end is the start of the next day, so days of 23 or 25 hours count whole.
    return {startOf(first), startOf(last.addDays(1))};
}

DateRange DateRange::weekOf(QDate today, Qt::DayOfWeek firstDay)
{
    // Adding 7 avoids a negative remainder: Wednesday (3) with weeks from Sunday (7) gives 3 days
    // back.
    const int back = (today.dayOfWeek() - firstDay + 7) % 7;
    const QDate first = today.addDays(-back);
    return days(first, first.addDays(6));
}

DateRange DateRange::monthOf(QDate today)
{
    const QDate first(today.year(), today.month(), 1);
    return days(first, first.addMonths(1).addDays(-1));
}

} // namespace learning
