// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/editor/itemtypes.h"

#include <gtest/gtest.h>

namespace editor
{
namespace
{

// Checks the small rules the editor's item fields rest on, each as a table of inputs and results:
// the type letter, the kind of a media file, the item count and the line breaks. They work on
// plain values, so no fixture or files are needed. Normalising and validating are separate steps:
// X and 7 come out of the first and are turned down by the second.
TEST(ItemTypes, NormalisedIsTheFirstLetterUpperCasedWithoutSpaces)
{
    const struct {
        const char* typed;
        const char* type;
        bool valid;
    } cases[] = {{" p ", "P", true}, {"sound", "S", true}, {"t", "T", true},  {"x", "X", false},
                 {"", "", false},    {"  ", "", false},    {"Pt", "P", true}, {"7", "7", false}};
    for (const auto& c : cases) {
        const QString type = normalisedType(QString::fromUtf8(c.typed));
        EXPECT_EQ(type, QString::fromUtf8(c.type)) << c.typed;
        EXPECT_EQ(isItemType(type), c.valid) << c.typed;
    }
    EXPECT_FALSE(isItemType(QStringLiteral("p"))) << "only upper case letters are types";
}

TEST(ItemTypes, MediaFilesAreSoundsOrPicturesByTheirEnding)
{
    // The letter and the preview are decided separately. Whatever does not end in wav gets P, so
    // notes.txt has a letter but no preview. The bare name wav counts as a sound, so no dot is
    // required.
    const struct {
        const char* name;
        const char* letter;
        PreviewKind preview;
    } cases[] = {
        {"bark.wav", "S", PreviewKind::Sound},  {"BARK.WAV", "S", PreviewKind::Sound},
        {"bark.Wav", "S", PreviewKind::Sound},  {"dog.gif", "P", PreviewKind::Picture},
        {"DOG.GIF", "P", PreviewKind::Picture}, {"dog.jpg", "P", PreviewKind::Picture},
        {"dog.BMP", "P", PreviewKind::Picture}, {"dog.jpeg", "P", PreviewKind::Picture},
        {"DOG.PNG", "P", PreviewKind::Picture}, {"dog.tif", "P", PreviewKind::None},
        {"notes.txt", "P", PreviewKind::None},  {"wav", "S", PreviewKind::Sound},
    };
    for (const auto& c : cases) {
        const QString name = QString::fromUtf8(c.name);
        EXPECT_EQ(mediaTypeLetter(name), QString::fromUtf8(c.letter)) << c.name;
        EXPECT_EQ(previewKind(name), c.preview) << c.name;
    }
}

TEST(ItemTypes, AnItemPastTheCountRaisesItToAnEvenNumber)
{
    const struct {
        // Item 25 is past a count of 12, so the count becomes 25 and then 26. Item 3 is already
        // covered and leaves 12 alone, since the count is never lowered.
        int count, item, raised;
    } cases[] = {{12, 25, 26}, {12, 26, 26}, {12, 12, 12}, {12, 3, 12}, {0, 1, 2}, {0, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(itemCountCovering(c.count, c.item), c.raised) << c.count << " " << c.item;
}

TEST(ItemTypes, LineBreaksTravelBetweenItemsAndBoxes)
{
    EXPECT_EQ(itemLineBreaks(QStringLiteral("\n\nDog")), QStringLiteral("\r\n\r\nDog"));
    // A break that is already a pair must not gain a second carriage return.
    EXPECT_EQ(itemLineBreaks(QStringLiteral("a\r\nb")), QStringLiteral("a\r\nb"));
    EXPECT_EQ(editorLineBreaks(QStringLiteral("\r\n\r\nDog")), QStringLiteral("\n\nDog"));
    // A lone carriage return also becomes one line feed.
    EXPECT_EQ(editorLineBreaks(QStringLiteral("a\rb\nc")), QStringLiteral("a\nb\nc"));
}

} // namespace
} // namespace editor
