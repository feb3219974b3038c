// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/print/cardset.h"

#include "platform/filesystem.h"
#include "records/recordfile.h"

#include <QFileInfo>

namespace print
{
namespace
{

// Turns the items of a gameset into cards to print. fromItems walks the list in pairs and checks
// both items, then cardOf makes each one a picture card with its resolved file, a sound card named
// after its file, or a text card.
PrintCard cardOf(const platform::FileSystem& files, const QString& folder,
                 const records::Item& item)
{
    const QString content = records::displayText(item.content);
    if (item.isPicture())
        return {PrintCard::Kind::Picture, content, files.resolvedIn(folder, content)};
    if (item.isSound())
        return {PrintCard::Kind::Sound, QFileInfo(content).completeBaseName(), {}};
    QString text = content;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return {PrintCard::Kind::Text, text, {}};
}

bool isPrintable(const records::Item& item)
{
    return item.isComplete() && (item.isText() || item.isPicture() || item.isSound());
}

} // namespace

CardSet CardSet::fromItems(const platform::FileSystem& files, const QString& title,
                           const QString& gamesetFolder, const QList<records::Item>& items)
{
    CardSet set{title, {}};
    // Items 0 and 1 are the first pair, 2 and 3 the second; a single item left at the end is
    // skipped. One unprintable item drops its partner too.
    for (qsizetype first = 0; first + 1 < items.size(); first += 2) {
        if (!isPrintable(items[first]) || !isPrintable(items[first + 1]))
            continue;
        set.cards << cardOf(files, gamesetFolder, items[first])
                  << cardOf(files, gamesetFolder, items[first + 1]);
    }
    return set;
}

} // namespace print
