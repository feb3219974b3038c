// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/gamesetscan.h"

#include "installer/installerlog.h"
#include "installer/installertexts.h"
#include "platform/filesystem.h"
#include "records/gameset.h"
#include "records/recordfile.h"

namespace installer
{

// Reads each entry found whole and lets its title record decide whether it is listed. The list is
// added to, not emptied, so a fresh scan needs clear() first.
bool ScanGamesets(const platform::FileSystem& files, const QString& folder, GamesetList& list)
{
    const QStringList entries =
        files.findEntries(folder, QStringLiteral("*.twd"), platform::EntryKinds::FilesAndFolders);
    for (const QString& entry : entries) {
        const auto bytes = records::readWholeFile(folder + '/' + entry);
        if (!bytes)
            return false;
        // chopped(4) drops the extension, so "Birds.TWD" is listed as "Birds". A file without a
        // title is logged and passed over; it does not fail the scan.
        if (const auto title = records::findTitleName(*bytes))
            list.add(entry.chopped(4), records::displayText(*title));
        else
            qCInfo(lcInstaller) << "not listed:" << folder + '/' + entry << "holds no title record";
    }
    return true;
}

QString foundStatus(const GamesetList& list)
{
    // 130 titled files give 100 listed and 30 not, so %n is 130 and %1 is 100.
    if (list.notListed() > 0)
        return texts::StatusFoundSomeListed.translated(list.found()).arg(MaxGamesets);
    return texts::StatusFound.translated(list.found());
}

} // namespace installer
