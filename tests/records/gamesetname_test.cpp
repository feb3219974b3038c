// SPDX-License-Identifier: GPL-3.0-or-later
#include "records/categories.h"
#include "records/gameset.h"
#include "records/gamesetname.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{

using records::GamesetNameProblem;

// Fixes which names a gameset may carry and shows that the index update holds to the same rules.
// gamesetNameProblem() is compared with a table of names and their exact reasons,
// isProgramFolderName() is held against the folder the build staged, and recordCategory() is shown
// to refuse such names and leave the index bytes alone. Names that merely resemble program files,
// such as qorvel or wav_, pass, while QORVEL.INI is refused despite its capitals.
TEST(GamesetName, RefusesWhatTheProgramFolderOrTheIndexCannotKeep)
{
    const struct Case {
        QString name;
        GamesetNameProblem problem;
    } cases[] = {
        {"cats", GamesetNameProblem::None},
        {"fruit and veg", GamesetNameProblem::None},
        {"u.s.a", GamesetNameProblem::None},
        {"qorvel", GamesetNameProblem::None},
        {"blanket", GamesetNameProblem::None},
        {"wav_", GamesetNameProblem::None},
        {"twindle", GamesetNameProblem::None},
        {"a\\b", GamesetNameProblem::NotPlain},
        {"a\tb", GamesetNameProblem::NotPlain},
        {"..", GamesetNameProblem::NotPlain},
        {"", GamesetNameProblem::NotPlain},
        {"say \"hi\"", GamesetNameProblem::DoubleQuote},
        {"\"", GamesetNameProblem::DoubleQuote},
        {"cats ", GamesetNameProblem::EdgeBlank},
        {" cats", GamesetNameProblem::EdgeBlank},
        {"twindle.conf", GamesetNameProblem::ProgramFile},
        {"QORVEL.INI", GamesetNameProblem::ProgramFile},
        {"qorvel.cfg", GamesetNameProblem::ProgramFile},
        {"qorvel.txt", GamesetNameProblem::ProgramFile},
        {"qorvel_de.txt", GamesetNameProblem::ProgramFile},
        {"_del.wav", GamesetNameProblem::ProgramFile},
        {"_WIN1.WAV", GamesetNameProblem::ProgramFile},
        {"twindle association version", GamesetNameProblem::ProgramFile},
        {"Qorvel Card Install", GamesetNameProblem::ProgramFile},
        {"twindle-records.sqlite", GamesetNameProblem::ProgramFile},
        {"twindle-records.sqlite-wal", GamesetNameProblem::ProgramFile},
        {"sound device.so", GamesetNameProblem::ProgramFile},
        {"blank1.gif", GamesetNameProblem::ProgramFile},
        {"BLANKsky.Jpg", GamesetNameProblem::ProgramFile},
    };
    for (const Case& c : cases)
        EXPECT_EQ(records::gamesetNameProblem(c.name), c.problem) << c.name.toStdString();
}

// Whatever the build puts into the program folder beside the gameset folders is refused as a
// gameset's name: a gameset folder by that name would take the file's place.
TEST(GamesetName, EveryFileStagedInTheProgramFolderIsKeptForIt)
{
    const QDir staged(qEnvironmentVariable("TWZ_GAME_DIR"));
    ASSERT_TRUE(staged.exists()) << staged.path().toStdString();
    int files = 0;
    for (const QFileInfo& entry : staged.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        // A gameset folder holds a file of its own name, as cats/cats.twd; a folder without one
        // counts as the program's, and its name has to be refused too.
        const bool gameset =
            entry.isDir() && QFileInfo::exists(entry.filePath() + '/' + entry.fileName() + ".twd");
        if (gameset)
            continue;
        ++files;
        EXPECT_TRUE(records::isProgramFolderName(entry.fileName()))
            << entry.fileName().toStdString()
            << " lies in the program folder: add it to isProgramFolderName()";
    }
    // An empty or wrong folder would let the loop pass with nothing checked, so a minimum of
    // entries is required.
    EXPECT_GT(files, 25);
}

TEST(GamesetName, TheIndexRecordsNoStatementItCouldNotReadBack)
{
    // The index starts with one heading line; a refused record has to leave these bytes exactly as
    // they are.
    QByteArray bytes = "\"[Categories]\"\r\n";
    // Each row breaks one rule: a quote in the title, a blank at the end of the folder name, a
    // program file's name as folder.
    const struct Case {
        QString title;
        QString dir;
    } refused[] = {{"Say \"hi\"", "hi"}, {"Cats", "cats "}, {"Settings", "twindle.conf"}};
    QTemporaryDir folder;
    const QString path = folder.filePath("qorvel.ini");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    for (const Case& c : refused) {
        // Read afresh for each row, so no earlier attempt can affect the next.
        auto update = records::CategoryIndexUpdate::read(path);
        ASSERT_TRUE(update);
        EXPECT_FALSE(update->recordCategory(c.title, c.dir)) << c.dir.toStdString();
        EXPECT_EQ(update->bytes(), bytes);
    }
}

} // namespace
