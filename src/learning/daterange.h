// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <cstdint>
#include <limits>

namespace learning
{

// The games a view counts: those started at or after `fromMs` and before `untilMs`
// (milliseconds since 1970 UTC). Whole days are the machine's local days.
struct DateRange {
    std::int64_t fromMs = std::numeric_limits<std::int64_t>::min();
    std::int64_t untilMs = std::numeric_limits<std::int64_t>::max();
    bool operator==(const DateRange&) const = default;

    static DateRange all() { return {}; }
    // From the start of `first` to the end of `last`, both included, in either order.
    static DateRange days(QDate first, QDate last);
    // The week that holds `today`, starting on `firstDay` as the locale's weeks do.
    static DateRange weekOf(QDate today, Qt::DayOfWeek firstDay);
    static DateRange monthOf(QDate today);
};

} // namespace learning
