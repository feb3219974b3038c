// SPDX-License-Identifier: GPL-3.0-or-later
// The content that ships: every bundled and disc gameset must be playable at every size,
// the category index must offer exactly the bundled gamesets, and the default files must be
// written the way the programs write them.

#include "game/session/deck.h"
#include "game/gamestate.h"
#include "game/launcher/checkgameset.h"
#include "records/categories.h"
#include "records/gameset.h"
#include "records/preferences.h"
#include "records/recordfile.h"
#include "support/testservices.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <gtest/gtest.h>

namespace
{

QString sourceDir()
{
    return QStringLiteral(TWZ_CONTENT_DIR);
}

QString bundledDir()
{
    return sourceDir() + "/gamesets";
}

QString discDir()
{
    return sourceDir() + "/cd/twindle association install/gamesets";
}

QByteArray readAll(const QString& path)
{
    const auto bytes = records::readWholeFile(path);
    EXPECT_TRUE(bytes.has_value()) << path.toStdString();
    return bytes.value_or(QByteArray());
}

QList<QByteArray> readRecords(const QByteArray& bytes)
{
    QList<QByteArray> list;
    records::RecordReader reader(bytes);
    while (!reader.AtEndOfFile())
        list.append(reader.ReadRecord());
    return list;
}

// A file is written as the programs write it when writing its records again gives it back.
void expectWrittenAsTheProgramsWrite(const QString& path)
{
    const QByteArray bytes = readAll(path);
    records::RecordWriter writer;
    for (const QByteArray& record : readRecords(bytes))
        writer.WriteRecord(record);
    EXPECT_EQ(writer.bytes(), bytes)
        << path.toStdString() << " is not quoted records ending in CR LF";
}

struct GamesetFile {
    QString folder; // where its media lie
    QString name;   // the gameset's directory name, the file's name without ".twd"

    QString path() const { return folder + '/' + name + ".twd"; }
};

std::ostream& operator<<(std::ostream& out, const GamesetFile& file)
{
    return out << file.path().toStdString();
}

QList<GamesetFile> bundledGamesets()
{
    QList<GamesetFile> files;
    for (const QString& dir : QDir(bundledDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        files.append({bundledDir() + '/' + dir, dir});
    return files;
}

QList<GamesetFile> discGamesets()
{
    QList<GamesetFile> files;
    for (const QString& file : QDir(discDir()).entryList({"*.twd"}, QDir::Files))
        files.append({discDir(), file.chopped(4)});
    return files;
}

QList<GamesetFile> allGamesets()
{
    return bundledGamesets() + discGamesets();
}

records::GamesetContent decode(const GamesetFile& file)
{
    const auto content = records::decodeGameset(readAll(file.path()));
    EXPECT_TRUE(content.has_value()) << file;
    return content.value_or(records::GamesetContent());
}

QByteArray titleOf(const GamesetFile& file)
{
    return records::titleCategoryName(decode(file).titleRecord).value_or(QByteArray());
}

QSet<QString> mediaNames(const records::GamesetContent& content)
{
    QSet<QString> names;
    for (const records::Item& item : content.items) {
        if (!item.isText())
            names.insert(QString::fromUtf8(item.content));
    }
    return names;
}

// Every item is complete and names its picture or sound exactly as the file is spelled,
// so the gameset plays the same on file systems that tell case apart and those that do not.
void expectExactItems(const GamesetFile& file)
{
    const records::GamesetContent content = decode(file);
    const QStringList entries = QDir(file.folder).entryList(QDir::Files);
    for (const records::Item& item : content.items) {
        const QString name = QString::fromUtf8(item.content);
        EXPECT_TRUE(item.isComplete()) << file << ": incomplete item " << name.toStdString();
        if (!item.isText()) {
            EXPECT_TRUE(entries.contains(name)) << file << ": no file named " << name.toStdString();
        }
    }
    EXPECT_EQ(content.items.size() % 2, 0) << file << ": the last pair is incomplete";
}

// The check the launcher runs before a game, for a gameset lying as an installed one does:
// its folder inside the program folder. A disc gameset is installed first, as the installer
// does it: every file of the disc folder copied into the gameset's folder.
void expectPassesCheckBeforePlay(const GamesetFile& file)
{
    support::TestServices services;
    if (file.folder == discDir()) {
        for (const QString& name : QDir(discDir()).entryList(QDir::Files))
            services.writeFile(file.name + '/' + name, readAll(discDir() + '/' + name));
    } else {
        services.services().programFolder = bundledDir();
    }
    GameState state;
    state.GameDir = file.name;
    state.GameFile = file.name + '/' + file.name + ".twd";
    for (const int pairCount : {10, 15, 21}) {
        state.PairCount = pairCount;
        EXPECT_TRUE(CheckGameset(services, state)) << file << " at " << pairCount << " pairs";
    }
    EXPECT_TRUE(services.messages.shown().isEmpty())
        << file << ": " << services.messages.texts().join(" / ").toStdString();
}

class EveryGameset : public testing::TestWithParam<GamesetFile>
{
};

TEST_P(EveryGameset, PassesTheCheckBeforePlayAtEverySize)
{
    const GamesetFile& file = GetParam();
    EXPECT_TRUE(decode(file).titleRecord.startsWith("title:")) << file;
    EXPECT_FALSE(titleOf(file).trimmed().isEmpty()) << file;
    expectPassesCheckBeforePlay(file);
    expectExactItems(file);
    expectWrittenAsTheProgramsWrite(file.path());
}

// The board reads the gameset on its own terms; at every size it deals a full board of
// complete pairs.
TEST_P(EveryGameset, DealsAFullBoardAtEverySize)
{
    const GamesetFile& file = GetParam();
    BoardRandom random(20261221);
    for (const int pairCount : {10, 15, 21}) {
        const DeckSource source = readDeckSource(file.path(), pairCount);
        ASSERT_EQ(source.status, DeckSource::Status::Ok) << file << " at " << pairCount;
        Deck deck(pairCount);
        ASSERT_TRUE(deck.dealFrom(source.items, random)) << file << " at " << pairCount;
        for (int place = 1; place <= deck.cardCount(); ++place) {
            EXPECT_FALSE(deck.card(place).isFree()) << file << " place " << place;
            EXPECT_GT(deck.partnerOf(place), 0) << file << " place " << place;
        }
    }
}

TEST_P(EveryGameset, MediaLoadAsCardsAndWaves)
{
    const GamesetFile& file = GetParam();
    for (const QString& name : mediaNames(decode(file))) {
        const QString path = file.folder + '/' + name;
        if (records::isPictureName(name)) {
            const QImage picture(path);
            ASSERT_FALSE(picture.isNull()) << path.toStdString();
            EXPECT_GE(picture.width(), 113) << path.toStdString();
            EXPECT_GE(picture.height(), 81) << path.toStdString();
            continue;
        }
        // 16-bit mono PCM at 22050 Hz, with its samples right after a 44-byte header.
        const QByteArray wave = readAll(path);
        ASSERT_GT(wave.size(), 44) << path.toStdString();
        const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(wave.constData() + at); };
        const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(wave.constData() + at); };
        EXPECT_TRUE(wave.startsWith("RIFF") && wave.mid(8, 8) == "WAVEfmt ") << path.toStdString();
        EXPECT_EQ(u16(20), 1) << path.toStdString();
        EXPECT_EQ(u16(22), 1) << path.toStdString();
        EXPECT_EQ(u32(24), 22050u) << path.toStdString();
        EXPECT_EQ(u16(34), 16) << path.toStdString();
        EXPECT_EQ(wave.mid(36, 4), "data") << path.toStdString();
        const double seconds = u32(40) / (2.0 * 22050);
        EXPECT_GT(seconds, 0.2) << path.toStdString();
        EXPECT_LT(seconds, 2.5) << path.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Content, EveryGameset, testing::ValuesIn(allGamesets()),
                         [](const testing::TestParamInfo<GamesetFile>& info) {
                             const bool disc = info.param.folder == discDir();
                             return (disc ? "disc_" : "bundled_") + info.param.name.toStdString();
                         });

TEST(CategoryIndex, OffersEveryBundledGamesetUnderItsTitle)
{
    const QString path = sourceDir() + "/assets/qorvel.ini";
    expectWrittenAsTheProgramsWrite(path);
    const records::CategoryIndex index = records::parseCategoryIndex(readAll(path));
    EXPECT_TRUE(index.invalidStatements.isEmpty());

    QStringList listed;
    for (const records::Category& category : index.categories) {
        const GamesetFile file{bundledDir() + '/' + category.dirName(), category.dirName()};
        ASSERT_TRUE(QFile::exists(file.path())) << file;
        EXPECT_EQ(titleOf(file), category.name) << file;
        listed.append(category.dirName());
    }
    QStringList bundled;
    for (const GamesetFile& file : bundledGamesets())
        bundled.append(file.name);
    listed.sort();
    EXPECT_EQ(listed, bundled);
    EXPECT_GE(listed.size(), 8);
}

TEST(GamesetNames, AreShortLowerCaseDirectoryNames)
{
    for (const GamesetFile& file : allGamesets()) {
        EXPECT_LE(file.name.size(), 8) << file;
        EXPECT_EQ(file.name, file.name.toLower()) << file;
        EXPECT_TRUE(records::isPlainFileName(file.name)) << file;
    }
}

// The installer copies every file of the disc folder into each installed gameset: a shared
// media name would hand one gameset another's file, and a sub-folder cannot be copied.
TEST(ProductDisc, HoldsSeparateGamesetsSideBySide)
{
    EXPECT_TRUE(QDir(discDir()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    const QList<GamesetFile> disc = discGamesets();
    EXPECT_GE(disc.size(), 3);
    QSet<QString> seen;
    for (const GamesetFile& file : disc) {
        for (const QString& name : mediaNames(decode(file))) {
            EXPECT_FALSE(seen.contains(name.toLower())) << file << ": " << name.toStdString();
            seen.insert(name.toLower());
        }
    }
}

TEST(Preferences, HoldEverySettingOnceWithTheDefaults)
{
    const QString path = sourceDir() + "/assets/qorvel.cfg";
    expectWrittenAsTheProgramsWrite(path);
    const auto file = records::parsePreferences(readAll(path));
    ASSERT_TRUE(file.has_value());
    QStringList keys;
    for (const QByteArray& record : file->records)
        keys.append(QString::fromLatin1(record.left(5)));
    keys.sort();
    const QStringList expected{"catgy", "gsize", "gtime", "inter", "plyr1",
                               "plyr2", "plyr3", "plyr4", "plyrs", "timed"};
    EXPECT_EQ(keys, expected);
    EXPECT_TRUE(file->records.contains("catgy=1"));
    EXPECT_TRUE(file->records.contains("gsize=0"));
    EXPECT_TRUE(file->records.contains("gtime=1:00"));
}

} // namespace
