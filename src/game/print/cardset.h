// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gameset.h"

#include <QList>
#include <QString>

namespace platform
{
class FileSystem;
}

namespace print
{

// One card as it is printed.
struct PrintCard {
    enum class Kind { Text, Picture, Sound };
    Kind kind = Kind::Text;
    QString text; // a text card's text (lines broken by LF); a sound card's name
    QString file; // a picture card's file; empty when it is missing

    bool operator==(const PrintCard&) const = default;
};

// The cards of a gameset to print: both items of every pair whose items are complete, in pair
// order, so that partners lie side by side.
struct CardSet {
    QString title;
    QList<PrintCard> cards;
    QString backFile; // a card back picture of the program folder; empty for the built-in back

    // Picture files are found in `gamesetFolder` ignoring case, as the board finds them.
    static CardSet fromItems(const platform::FileSystem& files, const QString& title,
                             const QString& gamesetFolder, const QList<records::Item>& items);
};

} // namespace print
