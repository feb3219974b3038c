// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text.h"

#include <algorithm>

namespace platform
{

// Cuts a sentence at %1 and %2, whichever comes first, and drops the two characters of each
// marker: "Matches: %1 of %2" gives "Matches:", "of" and an empty rest, with secondFirst false.
TwoValueSentence splitTwoValueSentence(const QString& sentence)
{
    const qsizetype first = sentence.indexOf(QLatin1String("%1"));
    const qsizetype second = sentence.indexOf(QLatin1String("%2"));
    if (first < 0 || second < 0)
        return {sentence.trimmed(), {}, {}, false};
    const qsizetype earlier = std::min(first, second);
    const qsizetype later = std::max(first, second);
    return {sentence.left(earlier).trimmed(),
            sentence.mid(earlier + 2, later - earlier - 2).trimmed(),
            sentence.mid(later + 2).trimmed(), second < first};
}

} // namespace platform
