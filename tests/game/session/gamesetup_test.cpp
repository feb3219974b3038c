// SPDX-License-Identifier: GPL-3.0-or-later
// A gameset's items decoded once for a game: kinds, texts, media paths and the items' identity.
#include "game/session/gamesetup.h"

#include <gtest/gtest.h>

namespace
{

// Media that is "there" in this test: any name but "gone.wav", under /gs.
QString mediaPath(const QString& name)
{
    return name == QLatin1String("gone.wav") ? QString() : QStringLiteral("/gs/") + name;
}

TEST(GameSetup, DecodesEachItemOnceIntoKindTextAndMediaPath)
{
    struct Case {
        records::Item record;
        GameSetup::Item item;
    };
    const Case cases[] = {
        {{"T", "dog"}, {GameSetup::Kind::Text, QStringLiteral("dog"), {}}},
        // Not UTF-8: Windows-1252, as every record is shown.
        {{"T", "caf\xe9"}, {GameSetup::Kind::Text, QStringLiteral("caf\u00e9"), {}}},
        {{"T", "gr\xc3\xbc\xc3\x9f"}, {GameSetup::Kind::Text, QStringLiteral("gr\u00fc\u00df"), {}}},
        {{"P", "dog.jpg"},
         {GameSetup::Kind::Picture, QStringLiteral("dog.jpg"), QStringLiteral("/gs/dog.jpg")}},
        {{"S", "bark.wav"},
         {GameSetup::Kind::Sound, QStringLiteral("bark.wav"), QStringLiteral("/gs/bark.wav")}},
        {{"S", "gone.wav"}, {GameSetup::Kind::Sound, QStringLiteral("gone.wav"), {}}},
        // A media name that is not one plain file name is never followed.
        {{"S", "../qorvel.cfg"}, {GameSetup::Kind::Sound, QStringLiteral("../qorvel.cfg"), {}}},
        {{"P", "sub/dog.jpg"}, {GameSetup::Kind::Picture, QStringLiteral("sub/dog.jpg"), {}}},
        {{"X", "what"}, {GameSetup::Kind::Unknown, QStringLiteral("what"), {}}},
    };
    QList<records::Item> records;
    for (const Case& c : cases)
        records.append(c.record);

    const GameSetup::Gameset gameset =
        decodeGameset(QStringLiteral("Animals"), QStringLiteral("animals"), records, mediaPath);

    ASSERT_EQ(gameset.items.size(), std::size(cases));
    for (qsizetype i = 0; i < gameset.items.size(); ++i)
        EXPECT_EQ(gameset.items[i], cases[i].item) << "item " << i + 1;
    EXPECT_EQ(gameset.title, QStringLiteral("Animals"));
    EXPECT_EQ(gameset.file(), QStringLiteral("animals/animals.twd"));
}

TEST(GameSetup, TheItemsHashTellsAnEditedGamesetApart)
{
    const QList<records::Item> items{{"T", "dog"}, {"S", "bark.wav"}};
    auto hashOf = [](const QList<records::Item>& list) {
        return decodeGameset({}, QStringLiteral("a"), list, mediaPath).itemsHash;
    };
    const QByteArray original = hashOf(items);
    EXPECT_EQ(original.size(), 64);
    EXPECT_EQ(hashOf(items), original);
    EXPECT_NE(hashOf({{"T", "dog"}, {"S", "bark2.wav"}}), original);
    EXPECT_NE(hashOf({{"S", "bark.wav"}, {"T", "dog"}}), original);
    EXPECT_NE(hashOf({{"T", "dog"}, {"P", "bark.wav"}}), original);
}

} // namespace
