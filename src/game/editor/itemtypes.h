// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace editor
{

// The type box's text upper-cased, spaces at both ends removed, cut to its first character.
QString normalisedType(const QString& text);
// "T" (text), "P" (picture) or "S" (sound).
bool isItemType(const QString& type);
// The type letter of a media file put into a slot: "S" for a wave file, else "P".
QString mediaTypeLetter(const QString& fileName);

enum class PreviewKind { None, Sound, Picture };
// What a click on a file of the media browser previews, told by the name's last three letters
// (or ".jpeg").
PreviewKind previewKind(const QString& fileName);

// The item count after `item` became part of the gameset: raised to cover it, made even.
int itemCountCovering(int itemCount, int item);

// Line breaks as items keep them (CR LF) and as a multi-line box edits them (LF).
QString itemLineBreaks(const QString& text);
QString editorLineBreaks(const QString& text);

} // namespace editor
