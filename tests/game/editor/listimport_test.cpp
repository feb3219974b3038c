// SPDX-License-Identifier: GPL-3.0-or-later
// A list's rows mapped to the editor's items: texts, pictures and sounds checked and copied as
// Load Picture and Load Sound do, every row left out named with its reason, the item bound, the
// export read back, and a paste undone.
#include "game/editor/editormodel.h"
#include "game/editor/itemfields.h"
#include "game/editor/listexport.h"
#include "game/editor/listimport.h"
#include "game/editor/listimportdialog.h"
#include "game/editor/listreader.h"
#include "records/gameset.h"
#include "records/recordfile.h"
#include "support/testservices.h"
#include "sound/silentsoundservice.h"
#include "support/wavefiles.h"

#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace editor
{
namespace
{

using Skip = SkippedRows;

// Joins one sentence per skipped entry with line feeds. Most tests stream it into a failed check,
// so a wrong plan shows its reasons in words; the test of the dialog's wording compares it
// directly.
QString describeAll(const ListPlan& plan)
{
    QStringList lines;
    for (const SkippedRows& skip : plan.skipped)
        lines << ListImportDialog::describe(skip);
    return lines.join(u'\n');
}

// Each test plans a list that lies in one temporary folder against a gameset in another, so
// whatever turns up in the gameset folder was put there by the test or by the import. The importer
// receives both folder names while it is constructed, which happens before SetUp makes the folders
// themselves.
class Import : public testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs on half a set
        // of files.
        ASSERT_TRUE(outside.isValid());
        ASSERT_TRUE(QDir(outside.path()).mkpath("list/pics"));
        // Writing this file also makes the gameset folder. It stays the folder's one entry until a
        // test copies something, which is what the checks on gamesetFiles() count on.
        services.writeFile("animals/animals.twd", "\"title:Animals\"\r\n");
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        ASSERT_TRUE(picture.save(listFolder() + "/pics/dog.jpg"));
        // Qt has no GIF writer, so the file holds BMP bytes under a .gif name. It lies one level
        // above the list, for the rows that reach it through "..".
        ASSERT_TRUE(picture.save(outside.filePath("up.gif"), "BMP"));
        picture.fill(Qt::red);
        // Same size and format as dog.jpg but another colour, so the bytes differ. The tests on
        // clashing names copy this file to wherever a different dog.jpg is needed.
        ASSERT_TRUE(picture.save(listFolder() + "/other.jpg"));
        ASSERT_FALSE(support::writeWave(listFolder(), "bark.wav", 200).isEmpty());
    }
    QString listFolder() const { return outside.filePath("list"); }
    QString gamesetFolder() const { return services.path("animals"); }
    // Reads the list and maps it in one step. The room is counted in pairs, not items, and the
    // reader's word on an unclosed quote goes along because the rows alone do not show it.
    ListPlan plan(const QByteArray& list, ListChoice choice = {}, int room = 15000)
    {
        const ListReader reader(list);
        return importer.plan(reader.rows(), choice, room, reader.unclosedQuote());
    }
    QStringList gamesetFiles() const
    {
        return services.files.findEntries(gamesetFolder(), "*");
    }

    // The order of these members matters: each one's initialiser uses those above it. The sound
    // service takes the clock and files of services, the model asks the sound service, and the
    // importer asks the model and needs the path of outside.
    support::TestServices services;
    QTemporaryDir outside;
    sound::SilentSoundService soundService{services.clock, services.files};
    // The two empty callbacks drop sounds and strings the tests do not look at. The last one is
    // real: it decides whether a file counts as a playable sound.
    ItemFields model{services.messages,
                     services.files,
                     services.programFolder(),
                     [](sound::Sound) {},
                     [](const QString&) {},
                     [this](const QString& path) { return soundService.isPlayable(path); }};
    // The importer leaves the judgement on a file to this callback. It returns the reason for a
    // refusal, and an empty string means that the file is accepted.
    ListImport importer{services.files,
                        [this](const QString& source, const QString& name) {
                            return model.mediaRefusal(source, name);
                        },
                        listFolder(), gamesetFolder()};
};

// Lists that would trip a reader, each with the pairs it still gives and what it leaves out.
TEST_F(Import, HostileListsGiveThePairsTheyHoldAndNameEveryRowLeftOut)
{
    // Rows w1 to w100000, each a valid pair, so room is the one thing that can leave any of them
    // out.
    QByteArray hundredThousand;
    for (int r = 1; r <= 100000; ++r)
        hundredThousand += "w" + QByteArray::number(r) + ",v\n";
    // An expected skip holds the first row, the last row, the reason, the column and a detail;
    // rows count from 1 and columns from 0. Neighbouring rows left out for want of room share one
    // entry, as 15001 to 100000 do. With mixed separators the tab wins, so "e,f" is a single cell
    // and column 1 of row 3 is empty. The NUL case passes its length, 10, because a QByteArray
    // made from a plain literal ends at the first NUL.
    const struct {
        const char* name;
        QByteArray list;
        int pairs;
        QList<Skip> skipped;
    } cases[] = {
        {"quote never closed", "a,b\nc,\"d\ne,f\n", 1, {{2, 2, SkipReason::UnclosedQuote}}},
        {"a line of 1 MB", "a,b\n" + QByteArray(1 << 20, 'x') + ",y\nc,d\n", 2,
         {{2, 2, SkipReason::TooLong, 0}}},
        {"NUL bytes", QByteArray("a\0b,c\nd,e\n", 10), 1,
         {{1, 1, SkipReason::ControlCharacter, 0}}},
        {"mixed separators", "a\tb\nc\td\ne,f\n", 2, {{3, 3, SkipReason::EmptyCell, 1}}},
        {"an empty file", "", 0, {}},
        {"a byte order mark alone", "\xEF\xBB\xBF", 0, {}},
        {"100,000 rows", hundredThousand, 15000, {{15001, 100000, SkipReason::NoRoom}}},
        {"a double quote in a text", "\"say \"\"hi\"\"\",x\n", 0,
         {{1, 1, SkipReason::DoubleQuote, 0}}},
        {"empty rows and cells", "a,b\n,\n,c\nd,\n", 1,
         {{2, 2, SkipReason::Empty}, {3, 3, SkipReason::EmptyCell, 0},
          {4, 4, SkipReason::EmptyCell, 1}}},
        {"a cell naming /etc/passwd is a text", "/etc/passwd,x\n", 1, {}},
        {"a picture that is not there", "nothere.gif,x\n", 0,
         {{1, 1, SkipReason::FileMissing, 0, "nothere.gif"}}},
    };
    for (const auto& c : cases) {
        // Puts the case's name into each failure message, as all cases share the same two checks.
        SCOPED_TRACE(c.name);
        const ListPlan result = plan(c.list);
        EXPECT_EQ(result.pairs.size(), c.pairs);
        EXPECT_EQ(result.skipped, c.skipped) << describeAll(result).toStdString();
    }
}

// The list's bare line feed becomes CR LF in the item, and the spaces around a text go even when
// they stand inside the quotes. The third field of a cell, the source path, stays empty for a
// text.
TEST_F(Import, TextsKeepTheirLineBreaksAsItemsDo)
{
    const ListPlan result = plan("\"two\nlines\",\"  spaced  \"\n");
    ASSERT_EQ(result.pairs.size(), 1);
    EXPECT_EQ(result.pairs[0].first, (ListCell{"T", "two\r\nlines", {}}));
    EXPECT_EQ(result.pairs[0].second, (ListCell{"T", "spaced", {}}));
}

TEST_F(Import, TheChosenColumnsAndTheHeaderRowMakeThePairs)
{
    // The choice reads: first half from column 2, second half from column 0, and the first row is
    // a header. The header gives no pair but still counts, so "Hund" comes from row 2. The empty
    // picture cell in the "cat" row leaves nothing out because its column was not chosen.
    const ListPlan result = plan("word,picture,meaning\ndog,pics/dog.jpg,Hund\ncat,,Katze\n",
                                 {2, 0, true});
    ASSERT_EQ(result.pairs.size(), 2);
    EXPECT_EQ(result.pairs[0].row, 2);
    EXPECT_EQ(result.pairs[0].first.content, "Hund");
    EXPECT_EQ(result.pairs[0].second.content, "dog");
    EXPECT_EQ(result.pairs[1].first.content, "Katze");
    EXPECT_TRUE(result.skipped.isEmpty());
}

// A cell of type P or S keeps two names: the plain file name that the item will hold, and the full
// path the file is later copied from.
TEST_F(Import, CellsNamingFilesBecomePicturesAndSounds)
{
    const QString absolute = listFolder() + "/pics/DOG.JPG"; // found ignoring case
    const ListPlan result =
        plan("pics/dog.jpg,bark.wav\n" + absolute.toUtf8() + ",../up.gif\n");
    ASSERT_EQ(result.pairs.size(), 2) << describeAll(result).toStdString();
    EXPECT_EQ(result.pairs[0].first, (ListCell{"P", "dog.jpg", listFolder() + "/pics/dog.jpg"}));
    EXPECT_EQ(result.pairs[0].second, (ListCell{"S", "bark.wav", listFolder() + "/bark.wav"}));
    // The row spelt it DOG.JPG; the item takes the spelling on the disk. As both rows lead to the
    // same file, the second is no clash of names.
    EXPECT_EQ(result.pairs[1].first.content, "dog.jpg");
    // A name going up from the list's folder finds its file; the item keeps the plain name.
    EXPECT_EQ(result.pairs[1].second, (ListCell{"P", "up.gif", outside.filePath("up.gif")}));
}

// Each row names a file that exists, so the reason must be FileRefused and not FileMissing. The
// refusal has to come from plan(), as apply() is not called here.
TEST_F(Import, FilesThatCannotBecomeItemsAreLeftOutBeforeAnythingIsCopied)
{
    // Opening a pipe for reading blocks until something writes to it. A check that simply opened
    // the file would hang here instead of failing.
    ASSERT_EQ(mkfifo(QFile::encodeName(listFolder() + "/pipe.wav").constData(), 0600), 0);
    for (const char* name : {"huge.wav", "huge.gif"}) {
        QFile huge(listFolder() + "/" + name);
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        // The LL makes the product 64 bits wide: 2 * 1024 * 1024 * 1024 is 2147483648, one more
        // than a 32-bit int holds.
        ASSERT_TRUE(huge.resize(2LL * 1024 * 1024 * 1024)); // sparse: takes no disk
    }
    support::writeBytes(listFolder(), "broken.jpg", "no picture in here");
    const ListPlan result = plan("pipe.wav,x\nhuge.wav,x\nhuge.gif,x\nbroken.jpg,x\n");
    EXPECT_TRUE(result.pairs.isEmpty());
    // Four neighbouring rows with the same reason stay four entries here, each with a detail of
    // its own, whereas neighbouring empty rows are merged into one.
    ASSERT_EQ(result.skipped.size(), 4) << describeAll(result).toStdString();
    for (const Skip& skip : result.skipped) {
        EXPECT_EQ(skip.reason, SkipReason::FileRefused) << skip.firstRow;
        EXPECT_FALSE(skip.detail.isEmpty());
    }
    EXPECT_EQ(gamesetFiles(), QStringList{"animals.twd"});
}

// All media of a gameset lie in one folder under their plain names, so pics/dog.jpg and
// more/dog.jpg would both become dog.jpg there. The first file keeps the name and a later,
// different one is left out.
TEST_F(Import, ANameTwoFilesShareIsLeftOutAfterItsFirstUse)
{
    ASSERT_TRUE(QDir(listFolder()).mkpath("more"));
    ASSERT_TRUE(QFile::copy(listFolder() + "/other.jpg", listFolder() + "/more/dog.jpg"));
    const ListPlan result = plan("pics/dog.jpg,x\npics/dog.jpg,y\nmore/dog.jpg,z\n");
    EXPECT_EQ(result.pairs.size(), 2); // the same file twice is one file
    EXPECT_EQ(result.skipped, (QList<Skip>{{3, 3, SkipReason::NameTaken, 0, "dog.jpg"}}));
}

TEST_F(Import, ADifferentFileOfTheNameInTheGamesetFolderIsNeverReplaced)
{
    // The red picture lies in the gameset as dog.jpg while the list offers the green one. Copying
    // would silently change the picture of items that already use the name.
    ASSERT_TRUE(QFile::copy(listFolder() + "/other.jpg", gamesetFolder() + "/dog.jpg"));
    const ListPlan different = plan("pics/dog.jpg,x\n");
    EXPECT_EQ(different.skipped,
              (QList<Skip>{{1, 1, SkipReason::NameInGameset, 0, "dog.jpg"}}));
    // The same bytes under the name: nothing is lost by copying it.
    ASSERT_TRUE(QFile::remove(gamesetFolder() + "/dog.jpg"));
    // The red file had to be removed first, since QFile::copy does not overwrite and returns false
    // when the target exists.
    ASSERT_TRUE(QFile::copy(listFolder() + "/pics/dog.jpg", gamesetFolder() + "/dog.jpg"));
    EXPECT_EQ(plan("pics/dog.jpg,x\n").pairs.size(), 1);
}

// Items are numbered from 1 and each pair takes two neighbouring ones. Starting at ItemCount + 1 =
// 3, the three pairs fill items 3 to 8 and leave items 1 and 2 alone.
TEST_F(Import, ApplyingCopiesTheFilesAndAppendsThePairsAsUnsavedItems)
{
    model.ItemTypes[1] = "T";
    model.ItemContents[1] = "old";
    model.ItemTypes[2] = "T";
    model.ItemContents[2] = "alt";
    model.ItemCount = 2;
    const ListPlan result = plan("pics/dog.jpg,Hund\nbark.wav,\"bellen\nlaut\"\n../up.gif,x\n");
    const ListImport::Applied applied = importer.apply(model, result, model.ItemCount + 1);
    EXPECT_EQ(applied.pairs, 3);
    EXPECT_TRUE(applied.copyFailedRows.isEmpty());
    EXPECT_EQ(model.ItemCount, 8);
    // In item order, the first and second half of each pair by turns. The item for ../up.gif holds
    // just "up.gif", the name under which the file now lies in the gameset folder.
    const QList<QByteArray> expected{"P dog.jpg", "T Hund", "S bark.wav", "T bellen\r\nlaut",
                                     "P up.gif", "T x"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(model.ItemTypes[3 + i] + " " + model.ItemContents[3 + i], expected[i]) << i;
    EXPECT_EQ(model.ItemContents[1], "old");
    // Sorted so that the check does not depend on the order in which the folder is listed.
    QStringList copied = gamesetFiles();
    copied.sort();
    EXPECT_EQ(copied, (QStringList{"animals.twd", "bark.wav", "dog.jpg", "up.gif"}));
    // Nothing was written beside the list or above it.
    EXPECT_FALSE(QFile::exists(outside.filePath("animals")));
}

// Between the preview and the import a file can vanish, so apply() has to cope with a copy that
// fails although the plan accepted the row.
TEST_F(Import, ARowWhoseFileCannotBeCopiedIsLeftOutWithoutAHole)
{
    const ListPlan result = plan("a,b\npics/dog.jpg,c\nd,e\n");
    ASSERT_EQ(result.pairs.size(), 3);
    ASSERT_TRUE(QFile::remove(listFolder() + "/pics/dog.jpg")); // gone after the preview
    const ListImport::Applied applied = importer.apply(model, result, 1);
    EXPECT_EQ(applied.pairs, 2);
    // The number is the row in the list, not an index into the pairs, so it can be shown to the
    // user as it is.
    EXPECT_EQ(applied.copyFailedRows, QList<int>{2});
    EXPECT_EQ(model.ItemCount, 4);
    // Row 3 moved up into the place of the failed row: "a" and "b" are items 1 and 2, "d" and "e"
    // are items 3 and 4. An item left empty in between would shift the halves of later pairs or
    // leave a blank card.
    EXPECT_EQ(model.ItemContents[3], "d");
}

TEST_F(Import, TheItemBoundLeavesOutWhatDoesNotFit)
{
    // Four items are free, from MaxItems - 3 to MaxItems, which is room for two pairs. Rows 1 and
    // 2 fill them exactly, so "d" lands in the very last item and rows 3 and 4 are reported as one
    // entry.
    model.ItemCount = MaxItems - 4;
    const int first = model.ItemCount + 1;
    EXPECT_EQ(ListImport::pairsRoom(first), 2);
    const ListPlan result = plan("a,b\nc,d\ne,f\ng,h\n", {}, ListImport::pairsRoom(first));
    EXPECT_EQ(result.skipped, (QList<Skip>{{3, 4, SkipReason::NoRoom}}));
    importer.apply(model, result, first);
    EXPECT_EQ(model.ItemCount, MaxItems);
    EXPECT_EQ(model.ItemContents[MaxItems], "d");
}

// The paste starts at item 5 of 6, so its three pairs overwrite items 5 and 6 and add items 7 to
// 10. Undoing has to do both: put the old contents back and empty what was added.
TEST_F(Import, UndoingGivesBackTheItemsAPasteOverwrote)
{
    for (int i = 1; i <= 6; ++i) {
        model.ItemTypes[i] = "T";
        model.ItemContents[i] = "item " + QByteArray::number(i);
    }
    model.ItemCount = 6;
    const ListPlan result = plan("a\tb\nc\td\ne\tf\n");
    const ListImport::Applied applied = importer.apply(model, result, 5);
    EXPECT_EQ(model.ItemCount, 10);
    EXPECT_EQ(model.ItemContents[5], "a");
    // apply() hands back the state from before it wrote, and the caller needs to keep that result
    // for as long as undo is on offer.
    applied.before.restore(model);
    EXPECT_EQ(model.ItemCount, 6);
    // Runs on to 10, past the restored count, to see that items 7 to 10 hold no leftovers of the
    // paste.
    for (int i = 1; i <= 10; ++i)
        EXPECT_EQ(model.ItemContents[i], i <= 6 ? "item " + QByteArray::number(i) : "") << i;
}

// Rows 2 and 3 are both empty and become one line with a range, while a single row is named alone.
// Columns appear as letters, index 0 as A and index 1 as B.
TEST_F(Import, TheReasonsReadAsTheDialogListsThem)
{
    const ListPlan result = plan("a,\n,\n,\nnothere.wav,x\n");
    EXPECT_EQ(describeAll(result),
              "row 1: column B is empty\n"
              "rows 2 to 3: the row is empty\n"
              "row 4: column A names the file nothere.wav, which was not found");
    // Indexes 0 to 25 take the letters A to Z, so 26 is the first that needs two letters.
    EXPECT_EQ(ListImportDialog::columnName(26), "column AA");
}

// A list that is not UTF-8 is offered as Windows-1252 or ISO-8859-1; the choice reads it again.
TEST_F(Import, ThePreviewAsksTheEncodingOfAListThatIsNotUtf8)
{
    // The byte 80 cannot stand alone in UTF-8, so the list has to be in a one-byte encoding. The
    // reader is not const because the dialog makes it read the bytes again when the choice
    // changes.
    ListReader reader("Preis\t5 \x80\nPreis\t\n");
    ListImportDialog dialog(reader, importer, 15000, listFolder() + "/prices.txt");
    EXPECT_TRUE(dialog.encodingBox->isEnabled());
    // isHidden() tells whether the widget itself was hidden. isVisible() would be false for every
    // widget here, since the dialog is never shown.
    EXPECT_FALSE(dialog.encodingNote->isHidden());
    ASSERT_EQ(dialog.encodingBox->count(), 2);
    // In Windows-1252 the byte 80 is the euro sign, which is E2 82 AC in UTF-8.
    EXPECT_EQ(dialog.preview->item(0, 1)->text(), QString::fromUtf8("5 \xE2\x82\xAC"));
    EXPECT_EQ(dialog.plan().pairs.value(0).second.content, QString::fromUtf8("5 \xE2\x82\xAC"));
    EXPECT_EQ(dialog.skippedList->toPlainText(), "row 2: column B is empty");
    // In ISO-8859-1 the byte is a control character, which no card shows.
    dialog.encodingBox->setCurrentIndex(1);
    EXPECT_EQ(dialog.encodingBox->currentText(), "ISO-8859-1");
    // ISO-8859-1 maps the byte 80 to U+0080, which is C2 80 in UTF-8. The preview still shows the
    // cell although its row no longer gives a pair.
    EXPECT_EQ(dialog.preview->item(0, 1)->text(), QString::fromUtf8("5 \xC2\x80"));
    EXPECT_TRUE(dialog.plan().pairs.isEmpty());
    EXPECT_EQ(dialog.skippedList->toPlainText(),
              "row 1: column B holds a control character\nrow 2: column B is empty");

    // Plain ASCII is valid UTF-8 too, so there is nothing to ask and the choice is locked.
    ListReader utf8("a,b\n");
    const ListImportDialog known(utf8, importer, 15000, listFolder() + "/ab.csv");
    EXPECT_FALSE(known.encodingBox->isEnabled());
    EXPECT_TRUE(known.encodingNote->isHidden());
}

// Every bundled gameset written as a list and read back gives its items.
TEST(ListExport, ImportingTheExportOfEveryBundledGamesetGivesItsItems)
{
    support::TestServices services;
    EditorModel model{services.messages, [](sound::Sound) {}};
    // When the variable is not set this becomes "/gamesets". The loop would then most likely find
    // nothing, and the count at the end makes the test fail instead of passing empty.
    const QString bundled = qEnvironmentVariable("TWZ_SOURCE_DIR") + "/gamesets";
    int gamesets = 0;
    for (QDirIterator it(bundled, {"*.twd"}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();) {
        const QString file = it.next();
        SCOPED_TRACE(file.toStdString());
        const auto content = records::decodeGameset(*records::readWholeFile(file));
        ASSERT_TRUE(content);
        // One model serves all gamesets, so items of a longer one before must not remain behind a
        // shorter one.
        model.clearItems(MaxItems);
        model.ItemCount = int(content->items.size());
        // The decoded items count from 0 and the model's from 1, hence the shift by one.
        for (int i = 0; i < content->items.size(); ++i) {
            model.ItemTypes[i + 1] = content->items[i].type;
            model.ItemContents[i + 1] = content->items[i].content;
        }
        const QString folder = QFileInfo(file).path();
        const ListReader reader(ListExport::csv(model));
        // Accepts each file by returning an empty refusal, so the test compares the mapping of
        // cells to items and not the check of the media.
        const auto accepted = [](const QString&, const QString&) { return QString(); };
        const ListPlan plan =
            ListImport(services.files, accepted, QString(), folder).plan(reader.rows(), {}, 15000);
        EXPECT_TRUE(plan.skipped.isEmpty()) << describeAll(plan).toStdString();
        // An ASSERT because the loop below uses the number of pairs to index the items, and too
        // many pairs would read past their end.
        ASSERT_EQ(plan.pairs.size() * 2, content->items.size());
        for (int p = 0; p < plan.pairs.size(); ++p) {
            // Pair p stands for items 2p and 2p + 1: pair 0 is items 0 and 1, pair 1 is items 2
            // and 3.
            for (const auto& [cell, item] :
                 {std::pair{plan.pairs[p].first, content->items[2 * p]},
                  std::pair{plan.pairs[p].second, content->items[2 * p + 1]}}) {
                EXPECT_EQ(cell.type.toUtf8(), item.type);
                EXPECT_EQ(cell.content, records::displayText(item.content));
            }
        }
        ++gamesets;
    }
    EXPECT_GE(gamesets, 9);
}

TEST(ListExport, QuotesEveryCellAndDoublesItsQuotes)
{
    support::TestServices services;
    EditorModel model{services.messages, [](sound::Sound) {}};
    // Three pairs, but just two rows are expected. An empty half beside a filled one is written as
    // "", so its row keeps two columns, while the last pair, empty on both sides, gives no row.
    const char* items[] = {"a, b", "say \"x\"", "two\r\nlines", "", "", ""};
    for (int i = 0; i < 6; ++i) {
        model.ItemTypes[i + 1] = "T";
        model.ItemContents[i + 1] = items[i];
    }
    model.ItemCount = 6;
    EXPECT_EQ(ListExport::csv(model), "\"a, b\",\"say \"\"x\"\"\"\r\n\"two\r\nlines\",\"\"\r\n");
}

} // namespace
} // namespace editor
