// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "learning/recordnotice.h"

#include <QString>

class QTextStream;

// What the launcher tells the player of the record; `detail` is the file's name.
QString noticeText(learning::RecordNotice notice, const QString& detail);

// `--records-setup`: makes the record's tables on the school's server named for
// `programFolder`, or the machine's own file when none is; says so on `out`. The exit code:
// 0 when the record is ready, 1 when the role may not, 2 when it failed.
int setUpRecord(const QString& programFolder, QTextStream& out);
