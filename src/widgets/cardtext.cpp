// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/cardtext.h"

namespace widgets
{

QString cardText(const QString& text)
{
    if (text.size() <= MaxCardTextChars)
        return text;
    qsizetype end = MaxCardTextChars;
    // A character stored as two units would lose its second half here, so 1999 units are kept
    // instead.
    if (text.at(end - 1).isHighSurrogate())
        --end;
    return text.left(end);
}

} // namespace widgets
