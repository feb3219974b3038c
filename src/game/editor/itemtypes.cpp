// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/itemtypes.h"

namespace editor
{

QString normalisedType(const QString& text)
{
    // Trimming comes before the cut, so " picture" gives "P" and not a space; blank text gives an
    // empty type.
    return text.trimmed().toUpper().left(1);
}

bool isItemType(const QString& type)
{
    return type == u"T" || type == u"P" || type == u"S";
}

QString mediaTypeLetter(const QString& fileName)
{
    return fileName.right(3).toLower() == u"wav" ? QStringLiteral("S") : QStringLiteral("P");
}

PreviewKind previewKind(const QString& fileName)
{
    const QString ending = fileName.right(3).toLower();
    if (ending == u"wav")
        return PreviewKind::Sound;
    // The last three characters of ".jpeg" are "peg", so that ending needs its own test.
    if (ending == u"gif" || ending == u"bmp" || ending == u"jpg" || ending == u"png" ||
        fileName.endsWith(u".jpeg", Qt::CaseInsensitive))
        return PreviewKind::Picture;
    return PreviewKind::None;
}

int itemCountCovering(int itemCount, int item)
{
    if (item <= itemCount)
        return itemCount;
    // Items come in pairs, so an odd item brings its partner along: with a count of 4, item 5 or 6
    // gives 6, while item 3 leaves 4.
    return item % 2 == 1 ? item + 1 : item;
}

QString itemLineBreaks(const QString& text)
{
    // Reducing every break to "\n" first keeps an existing "\r\n" from turning into "\r\r\n".
    QString lines = editorLineBreaks(text);
    lines.replace(u'\n', QStringLiteral("\r\n"));
    return lines;
}

QString editorLineBreaks(const QString& text)
{
    QString lines = text;
    // Pairs go before lone "\r"; the other way round, one "\r\n" would become two line breaks.
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(u'\r', u'\n');
    return lines;
}

} // namespace editor
