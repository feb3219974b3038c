// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/gamesetname.h"

#include "records/gameset.h"

#include <algorithm>

namespace records
{
namespace
{

// Decides whether a name can be a gameset's directory and whether a title can stand in a category
// statement. gamesetNameProblem() runs its tests in a fixed order and reports the first that
// fails, ending with isProgramFolderName(), which ignores case and matches both whole names and
// patterns.
constexpr const char* OwnNames[] = {
    "qorvel.cfg",          "qorvel.ini", "twindle.conf", "twindle association version",
    "qorvel card install",
};

// The record of games, with the journal files SQLite keeps beside it.
constexpr char RecordOfGames[] = "twindle-records.sqlite";

bool isCardBackName(const QString& name)
{
    const QString ending = name.right(3).toUpper();
    return name.startsWith(u"blank", Qt::CaseInsensitive) &&
           (ending == u"BMP" || ending == u"JPG" || ending == u"GIF");
}

bool hasEnds(const QString& name, const char* start, const char* end)
{
    // The length test keeps start and end from sharing characters: without it "ab" and "bc" would
    // accept "abc".
    return name.size() >= qsizetype(qstrlen(start) + qstrlen(end)) &&
           name.startsWith(QLatin1String(start), Qt::CaseInsensitive) &&
           name.endsWith(QLatin1String(end), Qt::CaseInsensitive);
}

} // namespace

bool isProgramFolderName(const QString& name)
{
    const bool own = std::any_of(std::begin(OwnNames), std::end(OwnNames), [&](const char* own) {
        return name.compare(QLatin1String(own), Qt::CaseInsensitive) == 0;
    });
    // Matching the start alone also covers the journal files, whose names add a suffix to the
    // database's name.
    return own || name.startsWith(QLatin1String(RecordOfGames), Qt::CaseInsensitive) ||
           hasEnds(name, "_", ".wav") || hasEnds(name, "qorvel", ".txt") ||
           name.endsWith(u".so", Qt::CaseInsensitive) || isCardBackName(name);
}

GamesetNameProblem gamesetNameProblem(const QString& name)
{
    // Tested first, so a name with a quote gives DoubleQuote whatever the later tests would find.
    if (name.contains(u'"'))
        return GamesetNameProblem::DoubleQuote;
    if (!isRecordableName(name))
        return GamesetNameProblem::NotPlain;
    if (name.startsWith(u' ') || name.endsWith(u' '))
        return GamesetNameProblem::EdgeBlank;
    if (isProgramFolderName(name))
        return GamesetNameProblem::ProgramFile;
    return GamesetNameProblem::None;
}

bool isRecordableTitle(const QString& title)
{
    return !title.contains(u'"');
}

} // namespace records
