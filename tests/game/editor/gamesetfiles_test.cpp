// SPDX-License-Identifier: GPL-3.0-or-later
// The editor's file operations on a temporary program folder: opening, saving (also under a
// new directory name with its media), creating and loading gamesets, the category index, every
// question and message, and the names and files that are refused.
#include "game/editor/editormodel.h"
#include "game/editor/gamesetfiles.h"
#include "game/gamestate.h"
#include "game/gametexts.h"
#include "records.h"
#include "records/gameset.h"
#include "support/testservices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using editor::EditorModel;
using editor::Focus;
using editor::FocusBox;
using editor::GamesetFiles;
using editor::MaxItems;
using platform::MessageButton;
using platform::MessageButtons;
using platform::MessageIcon;

using editortest::fileOf;
using editortest::recordsOf;

namespace
{

// Error boxes are checked against this title; the information boxes carry differing titles, so the
// tests write those out in full.
const QString ErrorTitle = QStringLiteral("Twindle Zodovovavor Error!");

// GoogleTest builds a new fixture for each test, so each starts with its own program folder
// holding one gameset, animals, two media files and the category index. A test queues the answers
// first, then calls the editor, then looks up the boxes shown by their position. The editor's
// outcome is read from three places: the model with its lists and boxes, the state handed back to
// the program, and the bytes on disk.
class Files : public testing::Test
{
protected:
    Files()
    {
        // The index also names cats, for which no directory is made. A test that needs that
        // directory makes it itself, and the Cats line shows whether a save leaves other
        // statements alone.
        t.writeFile(QStringLiteral("qorvel.ini"),
                    fileOf({"[Categories]", "category=Animals.animals", "category=Cats.cats"}));
        writeGameset(QStringLiteral("animals"), "Animals",
                     {"T dog", "P dog.gif", "T cat", "S cat.wav"});
        t.writeFile(QStringLiteral("animals/dog.gif"), "GIF");
        t.writeFile(QStringLiteral("animals/cat.wav"), "RIFF");
    }

    // One name serves as both the directory and the file in it, so "animals" gives
    // animals/animals.twd. open() builds its path by the same rule, and the two must stay alike.
    void writeGameset(const QString& dir, const QByteArray& category,
                      const QList<QByteArray>& items)
    {
        // The title record goes first, so in a list of records the item with number n stands at
        // index n: at(1) is the first item.
        QList<QByteArray> records{"title:" + category};
        records.append(items);
        t.writeFile(dir + '/' + dir + QStringLiteral(".twd"), fileOf(records));
    }
    // Fills the state as the choice of a gameset would, then lets Form_Load read from it. The
    // category comes from the argument and not from the file's title, so the two may differ: a
    // file titled "Odd ones" can be opened as "Odd". Opening again replaces what the model held,
    // which the loops below use to undo the edits of the round before.
    void open(const QString& dir, const QString& category)
    {
        state.CategoryName = category;
        state.GameDir = dir;
        state.GameFile = dir + '/' + dir + QStringLiteral(".twd");
        files.Form_Load();
    }
    void openAnimals() { open(QStringLiteral("animals"), QStringLiteral("Animals")); }
    QList<QByteArray> records(const QString& name) const { return recordsOf(t.readFile(name)); }
    QList<QByteArray> animalsFile() const { return records(QStringLiteral("animals/animals.twd")); }
    QByteArray index() const { return t.readFile(QStringLiteral("qorvel.ini")); }
    // Queues the buttons for the boxes to come, in the order in which they will be shown. It has
    // to run before the call that shows them.
    void answer(std::initializer_list<MessageButton> answers)
    {
        for (MessageButton a : answers)
            t.messages.expect(a);
    }
    // The box number counts from 0 over the messages shown since the last clear(), so a message
    // shown while opening shifts the questions after it. No must be the default button, so that a
    // hasty Enter neither overwrites nor creates anything.
    void expectQuestion(int box, const QString& text,
                        MessageButtons buttons = MessageButtons::YesNo)
    {
        // A failed ASSERT leaves only this helper, not the test that called it. It is here to keep
        // at() from reading past the end of the list.
        ASSERT_LT(box, t.messages.shown().size());
        const platform::MessageRequest& r = t.messages.shown().at(box);
        EXPECT_EQ(r.text, text);
        EXPECT_EQ(r.icon, MessageIcon::None);
        EXPECT_EQ(r.buttons, buttons);
        EXPECT_EQ(r.defaultButton, MessageButton::No);
        EXPECT_EQ(r.title, QString()) << "the program's title";
    }
    // For boxes that only inform: they offer OK alone, and unlike the questions they name their
    // title, which is why the title is a parameter.
    void expectMessage(int box, const QString& text, MessageIcon icon, const QString& title)
    {
        ASSERT_LT(box, t.messages.shown().size());
        const platform::MessageRequest& r = t.messages.shown().at(box);
        EXPECT_EQ(r.text, text);
        EXPECT_EQ(r.icon, icon);
        EXPECT_EQ(r.buttons, MessageButtons::Ok);
        EXPECT_EQ(r.title, title);
    }
    struct SavingStep {
        const char* how;
        std::vector<MessageButton> answers; // up to the OK of a refusal
        std::function<bool()> save;
    };
    // Every step that saves the open gameset.
    std::vector<SavingStep> savingSteps()
    {
        // The first two steps queue a single OK, so a refusal has to come before the question
        // whether to save. Exit first asks about the changes, hence its Yes before the OK.
        return {
            {"Save Game", {MessageButton::Ok}, [this] { return files.SaveGame(); }},
            {"Save Game under a new name", {MessageButton::Ok},
             [this] {
                 // The name is changed when the step runs and not when the list is built, because
                 // opening the gameset in between sets the box back to the open name.
                 model.dirNameBox = QStringLiteral("birds");
                 return files.SaveGame();
             }},
            {"Exit, saving first", {MessageButton::Yes, MessageButton::Ok},
             [this] { return files.ExitEditor(); }},
        };
    }
    // Items count from 1. ItemCount is not raised here, so the caller must set it for the new
    // items to count as part of the gameset.
    void setItem(int n, const QByteArray& type, const QByteArray& content)
    {
        model.ItemTypes[n] = type;
        model.ItemContents[n] = content;
    }

    // Members are built in the order they are declared, and model and files are constructed from
    // t, state and each other. Moving t or state below them would hand over objects that do not
    // exist yet.
    support::TestServices t;
    GameState state;
    QStringList sounds;
    EditorModel model{t.messages,
                      [this](sound::Sound played) { sounds.append(sound::fileName(played)); }};
    // Shares the model, the state and the message service with the tests, so a test can edit the
    // model directly, as the user's typing would, and then call a file operation.
    GamesetFiles files{
        model, state, t.messages, t.files, t.programFolder(), [this](sound::Sound played) {
            sounds.append(sound::fileName(played));
        }};
};

TEST_F(Files, OpeningShowsTheGamesetOfTheChosenCategory)
{
    // Of the five records the empty and the blank one are skipped, which leaves three items. "t
    // two" shows that a small type letter is read as a capital, and "Pthree.gif" that the space
    // after the type may be absent. Three items are made even by an empty fourth, which gives 2
    // pairs.
    writeGameset(QStringLiteral("odd"), "Odd ones", {"T one", "", "  ", "t two", "Pthree.gif"});
    open(QStringLiteral("odd"), QStringLiteral("Odd"));
    EXPECT_EQ(model.categoryBox, "Odd");
    EXPECT_EQ(model.OpenedCategory, "Odd");
    EXPECT_EQ(model.dirNameBox, "odd");
    EXPECT_EQ(model.OpenedDirName, "odd");
    EXPECT_EQ(model.ItemCount, 4) << "three items, made even";
    EXPECT_EQ(model.numOfPairsText(), "2");
    EXPECT_EQ(model.typeBox[2], "T");
    EXPECT_EQ(model.contentBox[2], "two");
    EXPECT_EQ(model.typeBox[3], "P");
    EXPECT_EQ(model.contentBox[3], "three.gif");
    EXPECT_EQ(model.contentBox[4], "");
    EXPECT_EQ(model.FirstVisibleItem, 1);
    // Rows count from 1, so 0 means that opening selects no row.
    EXPECT_EQ(model.SelectedSlot, 0);
    EXPECT_TRUE(model.saveEnabled);
    EXPECT_TRUE(t.messages.shown().isEmpty());
}

TEST_F(Files, OpeningWithoutAGamesetAsksForANameInTheYellowBox)
{
    answer({MessageButton::Ok});
    // The state is left as constructed, with no gameset named in it, so Form_Load takes the path
    // that invites the user to make a new game.
    files.Form_Load();
    expectMessage(0,
                  "To start, type an 8-character game name in the yellow box and hit the NEW "
                  "GAME button.",
                  MessageIcon::Information, "Twindle Zodovovavor");
    EXPECT_EQ(model.categoryBox, "New Game #1");
    EXPECT_EQ(model.dirNameBox, "DIRNAME");
    EXPECT_TRUE(model.dirNameYellow);
    EXPECT_FALSE(model.saveEnabled);
    EXPECT_EQ(model.numOfPairsText(), "0");
    // No items are loaded on this path, so the boxes still hold the texts they start with.
    EXPECT_EQ(model.typeBox[1], "Text1");
    EXPECT_EQ(model.contentBox[20], "Content 1");
}

TEST_F(Files, AMissingGamesetFileOpensEmptyWithAMessageAndIsNeverReportedAsChanged)
{
    answer({MessageButton::Ok});
    open(QStringLiteral("gone"), QStringLiteral("Gone"));
    expectMessage(0, "The game file gone/gone.twd could not be read.  The editor shows no items.",
                  MessageIcon::Error, ErrorTitle);
    EXPECT_EQ(model.ItemCount, 0);

    // The check shows a box of its own when the file is missing, so it needs an answer again. With
    // nothing to compare against it must not claim a change, or leaving the editor would ask to
    // save a gameset that was never read.
    answer({MessageButton::Ok});
    bool changed = false;
    files.CheckGameChanged(changed);
    expectMessage(1, "Unexpected error checking existing game file:  gone/gone.twd not found.",
                  MessageIcon::Error, ErrorTitle);
    EXPECT_FALSE(changed);
}

TEST_F(Files, ChangesAreFoundInTheCategoryTheTypesTheContentsAndTheCount)
{
    openAnimals();
    const std::vector<std::function<void(EditorModel&)>> changes{
        [](EditorModel& m) { m.categoryBox = QStringLiteral("Beasts"); },
        [](EditorModel& m) { m.ItemTypes[2] = "S"; },
        [](EditorModel& m) { m.ItemContents[3] = "kitten"; },
        [](EditorModel& m) { m.ItemCount = 6; },
    };
    bool changed = false;
    // The same gameset with spaces around the category and after an item's content is the control
    // case: both sides are compared without them.
    model.categoryBox = QStringLiteral(" Animals ");
    model.ItemContents[1] = "dog  ";
    files.CheckGameChanged(changed);
    EXPECT_FALSE(changed) << "spaces at the ends do not count";
    for (std::size_t i = 0; i < changes.size(); ++i) {
        // Opening again undoes the change of the round before, so each kind of change has to be
        // found by itself.
        openAnimals();
        changes[i](model);
        // Reset so that a true left over from the round before cannot pass for this one.
        changed = false;
        files.CheckGameChanged(changed);
        EXPECT_TRUE(changed) << i;
    }
}

// One row of the save table: the edit is applied to the opened animals gameset, which has four
// items, and the rest says what the file and the pair count must be afterwards.
struct WriteCase {
    const char* name;
    std::function<void(EditorModel&)> edit;
    QList<QByteArray> items; // the item records written
    // The count shown after the save, when left out or added pairs have already been taken into
    // account.
    const char* pairs;
};

class Writing : public Files, public testing::WithParamInterface<WriteCase>
{
};

TEST_P(Writing, SavesTheItemsAsTheBoardReadsThem)
{
    openAnimals();
    GetParam().edit(model);
    answer({MessageButton::Yes});
    files.SaveGame();
    expectQuestion(0, "Save animals.TWD?");
    QList<QByteArray> expected{"title:Animals"};
    expected.append(GetParam().items);
    EXPECT_EQ(animalsFile(), expected);
    EXPECT_EQ(model.numOfPairsText(), GetParam().pairs);
    // One box in all: dropping empty pairs or adding the filler pair happens without a message.
    EXPECT_EQ(t.messages.shown().size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, Writing,
                         testing::Values(WriteCase{"TwoTrailingEmptyItemsOfTwelve",
                                                   [](EditorModel& m) {
                                                       // Items 5 to 10 are filled and the count is set to
                                                       // 12, so 11 and 12 form an empty last pair. It is
                                                       // dropped, ten items are written and the pair count
                                                       // falls from 6 to 5.
                                                       for (int n = 5; n <= 10; ++n) {
                                                           m.ItemTypes[n] = "T";
                                                           m.ItemContents[n] =
                                                               "w" + QByteArray::number(n);
                                                       }
                                                       // A blank in the type box alone does not make an
                                                       // item: it counts as empty like its neighbour 12.
                                                       m.ItemTypes[11] = " ";
                                                       m.ItemCount = 12;
                                                   },
                                                   {"T dog", "P dog.gif", "T cat", "S cat.wav",
                                                    "T w5", "T w6", "T w7", "T w8", "T w9",
                                                    "T w10"},
                                                   "5"},
                                         WriteCase{"NoItems",
                                                   [](EditorModel& m) {
                                                       m.clearItems(4);
                                                       // A gameset with no items is not written bare: it
                                                       // gets one pair of "New Game" texts, so the count
                                                       // shown after the save is 1 and not 0.
                                                       m.ItemCount = 0;
                                                   },
                                                   {"T New Game", "T New Game"},
                                                   "1"},
                                         // Rows filled past the end leave the rows between
                                         // empty: a game that dealt such a pair would end.
                                         WriteCase{"EmptyPairsBetweenItemsLeftOut",
                                                   [](EditorModel& m) {
                                                       // Twelve items are six pairs. Items 5 to 10 hold
                                                       // nothing but stray types and a blank, so pairs 3, 4
                                                       // and 5 go, and owl and hoot move up from pair 6 to
                                                       // pair 3.
                                                       m.ItemTypes[7] = " ";
                                                       m.ItemTypes[8] = "T"; // as saved before
                                                       // A type with only a blank as content still counts
                                                       // as empty; the content decides.
                                                       m.ItemContents[8] = " ";
                                                       m.ItemTypes[11] = "T";
                                                       m.ItemContents[11] = "owl";
                                                       // Item 12 is given no type, and the expected "T
                                                       // hoot" shows that it is written as text.
                                                       m.ItemContents[12] = "hoot";
                                                       m.ItemCount = 12;
                                                   },
                                                   {"T dog", "P dog.gif", "T cat", "S cat.wav",
                                                    "T owl", "T hoot"},
                                                   "3"},
                                         WriteCase{"EmptyTypeWrittenAsText",
                                                   [](EditorModel& m) { m.ItemTypes[4].clear(); },
                                                   {"T dog", "P dog.gif", "T cat", "T cat.wav"},
                                                   "2"}),
                         [](const testing::TestParamInfo<WriteCase>& info) {
                             // The name becomes part of the test's name, where GoogleTest accepts
                             // only letters, digits and underscores. A case name with a space
                             // would stop the suite from being registered.
                             return std::string(info.param.name);
                         });

// Hand-edited lines may hold double quotes, which a quoted record cannot carry: a save keeps
// every item as it was read, and lines it did not change byte for byte.
TEST_F(Files, ItemsHoldingQuotesSurviveASaveAndAReopen)
{
    // The lines mix the forms a file may hold: quotes inside a bare line, a quoted record with a
    // comma and a line break in it, quotes right after the type, and the single byte e9, which is
    // not valid UTF-8. An item turned into text and back could lose that byte, so the comparison
    // is on bytes.
    const QByteArray lines = "T say \"hi\" 0\r\n"
                             "T say \"bye\" 1\r\n"
                             "\"T a, b\r\nc\"\r\n"
                             "T \"quoted\" start\r\n"
                             "P a\"b.gif\r\n"
                             "S caf\xe9 \"x\".wav\r\n";
    const QByteArray file = "\"title:Animals\"\r\n" + lines;
    t.writeFile(QStringLiteral("animals/animals.twd"), file);
    openAnimals();
    // The expected items come from the reader itself. The count of six guards against a reader
    // that loses some: the quoted record covers two lines but is one item.
    const QList<records::Item> items = records::decodeGameset(file)->items;
    ASSERT_EQ(items.size(), 6);
    answer({MessageButton::Yes});
    ASSERT_TRUE(files.SaveGame());
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), file);

    model.ItemTypes[7] = "T";
    model.ItemContents[7] = "she said \"yes\"";
    // The small type letter must come back as a capital, so the expected list holds "T" for this
    // item too.
    model.ItemTypes[8] = "t";
    model.ItemContents[8] = "\"no\"";
    model.ItemCount = 8;
    answer({MessageButton::Yes});
    ASSERT_TRUE(files.SaveGame());
    openAnimals();
    EXPECT_EQ(records::decodeGameset(t.readFile(QStringLiteral("animals/animals.twd")))->items,
              (items + QList<records::Item>{{"T", "she said \"yes\""}, {"T", "\"no\""}}));
    // After the reopening the lists are compared with the file just written. Quotes that were read
    // differently from how they were saved would show up here as a change nobody made.
    bool changed = false;
    files.CheckGameChanged(changed);
    EXPECT_FALSE(changed);
}

// The sides' languages are kept through a save, a change of them is a change, and a gameset
// without them is written as it always was, byte for byte.
TEST_F(Files, TheSidesLanguagesSurviveASaveAndAFileWithoutThemStaysAsItWas)
{
    // The items are written in the quoted form that a save produces, so the whole file can be
    // compared byte for byte.
    const QByteArray items = "\"T dog\"\r\n\"P dog.gif\"\r\n";
    // The first round has no languages record and must not gain one; the second has one and must
    // keep it unaltered between the title and the items.
    for (const QByteArray& languagesLine : {QByteArray(), QByteArray("\"\" languages: en fr\r\n")}) {
        const QByteArray file = "\"title:Animals\"\r\n" + languagesLine + items;
        t.writeFile(QStringLiteral("animals/animals.twd"), file);
        openAnimals();
        EXPECT_EQ(model.sideLanguages.isEmpty(), languagesLine.isEmpty());
        bool changed = false;
        files.CheckGameChanged(changed);
        EXPECT_FALSE(changed);
        answer({MessageButton::Yes});
        ASSERT_TRUE(files.SaveGame());
        EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), file);
    }

    // The model still holds the gameset of the loop's second round, with en and fr. Only the
    // second language changes, so the saved record must read "en de".
    model.sideLanguages.second = "de";
    bool changed = false;
    files.CheckGameChanged(changed);
    EXPECT_TRUE(changed);
    answer({MessageButton::Yes});
    ASSERT_TRUE(files.SaveGame());
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")),
              "\"title:Animals\"\r\n\"\" languages: en de\r\n" + items);
}

// A double quote beside a comma or a line break fits no record: the item is named and shown,
// and nothing is written, whichever step saves.
TEST_F(Files, AnItemNoRecordCanHoldIsRefusedByNumberBeforeAnythingIsWritten)
{
    // Taken once before the loops: as every round must refuse, the files have to be the same after
    // all of them as before the first.
    const QByteArray before = t.readFile(QStringLiteral("animals/animals.twd"));
    const QByteArray indexBefore = index();
    // In the first content a quote stands directly before a comma, in the second directly before a
    // line break. The same words without the comma are saved unharmed in the test of quotes above.
    for (const QByteArray content : {"say \"hi\", 0", "\"hi\"\r\nthere"}) {
        for (const auto& [how, answers, save] : savingSteps()) {
            SCOPED_TRACE(content.toStdString() + ", " + how);
            openAnimals();
            // Thirty items put number 27 outside the window that opening shows, so the refusal has
            // to scroll to it. The window then starts at 27 and the focus is in its first row.
            for (int n = 5; n <= 30; ++n)
                setItem(n, "T", "w" + QByteArray::number(n));
            model.ItemContents[27] = content;
            model.ItemCount = 30;
            t.messages.clear();
            for (const MessageButton a : answers)
                t.messages.expect(a);
            EXPECT_FALSE(save());
            // The refusal is the last box whichever step ran: Save Game shows it alone, while Exit
            // has shown its question before it.
            expectMessage(int(t.messages.shown().size()) - 1,
                          QString(game::texts::UnwritableItem).arg(27), MessageIcon::Error,
                          ErrorTitle);
            EXPECT_EQ(model.FirstVisibleItem, 27);
            EXPECT_EQ(model.focus(), (Focus{FocusBox::Content, 1}));
            // Takes the focus away, so that the next round cannot pass on the focus this one left
            // behind.
            model.focusElsewhere();
        }
    }
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), before);
    EXPECT_EQ(index(), indexBefore);
    // The second step saves as birds. The items must be checked before the new directory is made,
    // or a refused save would leave an empty one behind.
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("birds"))));
}

TEST_F(Files, AnEmptyTypeWrittenAsTStandsSoInTheLists)
{
    openAnimals();
    // The letter the save puts into the file must also reach the list and the visible box, so that
    // the editor shows what was written.
    model.ItemTypes[3].clear();
    answer({MessageButton::Yes});
    files.SaveGame();
    EXPECT_EQ(model.ItemTypes[3], "T");
    EXPECT_EQ(model.typeBox[3], "T");
}

struct OneSidedCase {
    const char* name;
    std::function<void(EditorModel&)> edit;
    // Pair n is made of items 2n-1 and 2n, so pair 17 is items 33 and 34. The message names the
    // pair and both items.
    int pair;
    // The item without content, which may be either side of the pair; the focus must land on this
    // one and not on its partner.
    int emptyItem;
    int firstVisible; // the window that shows it
};

// A game that dealt a pair with one empty side would end: whichever step saves, nothing is
// written and the empty side is shown with the focus in its content box.
TEST_F(Files, APairWithOneEmptySideIsRefusedAtEverySaveAndShown)
{
    // In the first case item 3 is only blanked, which counts as empty, and its partner cat.wav
    // remains. In the second, raising the count to 6 makes the untouched item 6 the empty partner
    // of owl. Both pairs are in view already, so the window stays at 1.
    const std::vector<OneSidedCase> cases{
        {"content cleared", [](EditorModel& m) { m.ItemContents[3] = "  "; }, 2, 3, 1},
        {"last item left empty",
         [](EditorModel& m) {
             m.ItemContents[5] = "owl";
             m.ItemCount = 6;
         },
         3, 6, 1},
        {"pair past the window",
         [](EditorModel& m) {
             for (int n = 5; n <= 40; ++n)
                 m.ItemContents[n] = "w" + QByteArray::number(n);
             // Item 34 is the second side of pair 17. The window starts at 33, the first side, so
             // both are in view and the empty one is in row 34 - 33 + 1 = 2.
             m.ItemContents[34].clear();
             m.ItemCount = 40;
         },
         17, 34, 33},
    };
    const QByteArray before = t.readFile(QStringLiteral("animals/animals.twd"));
    const QByteArray indexBefore = index();
    for (const OneSidedCase& c : cases) {
        for (const auto& [how, answers, save] : savingSteps()) {
            SCOPED_TRACE(std::string(c.name) + ", " + how);
            openAnimals();
            c.edit(model);
            t.messages.clear();
            for (const MessageButton a : answers)
                t.messages.expect(a);
            EXPECT_FALSE(save());
            ASSERT_FALSE(t.messages.shown().isEmpty());
            expectMessage(int(t.messages.shown().size()) - 1,
                          QString(game::texts::OneSidedPair)
                              .arg(c.pair)
                              .arg(2 * c.pair - 1)
                              .arg(2 * c.pair),
                          MessageIcon::Error, ErrorTitle);
            EXPECT_EQ(model.FirstVisibleItem, c.firstVisible);
            // The row is counted from 1 within the window: item 6 with the window at 1 is row 6.
            EXPECT_EQ(model.focus(), (Focus{FocusBox::Content, c.emptyItem - c.firstVisible + 1}));
            EXPECT_EQ(model.SelectedSlot, c.emptyItem - c.firstVisible + 1);
            model.focusElsewhere();
        }
    }
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), before);
    EXPECT_EQ(index(), indexBefore);
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("birds"))));
}

// A gameset directory that is a link leads out of the program folder: no step saves through it,
// whether the gameset was opened there or is saved under its name.
TEST_F(Files, NothingIsSavedThroughADirectoryThatIsALink)
{
    QTemporaryDir elsewhere;
    const QByteArray mine = fileOf({"title:Mine", "T one", "T two"});
    QFile file(elsewhere.filePath("mine.twd"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(mine) == mine.size());
    file.close();
    // The link is a directory name inside the program folder whose files lie in another temporary
    // directory, so a save that followed it would alter mine.twd there.
    ASSERT_TRUE(QFile::link(elsewhere.path(), t.path(QStringLiteral("mine"))));
    const QByteArray animalsBefore = t.readFile(QStringLiteral("animals/animals.twd"));
    const QByteArray indexBefore = index();
    // The third case opens animals and types MINE: the name must be matched with the linked
    // directory without regard to case. The message repeats the name as it stands in the box.
    const struct {
        const char* how;
        const char* open;
        const char* box;
        std::vector<MessageButton> answers;
        std::function<bool()> save;
    } cases[] = {
        {"Save Game", "mine", "mine", {MessageButton::Ok}, [this] { return files.SaveGame(); }},
        {"Exit, saving first", "mine", "mine", {MessageButton::Yes, MessageButton::Ok},
         [this] { return files.ExitEditor(); }},
        {"Save Game under its name", "animals", "MINE", {MessageButton::Ok},
         [this] { return files.SaveGame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Opening through the link is allowed and shows no refusal; only the saving is stopped.
        open(QString::fromLatin1(c.open), QStringLiteral("Mine"));
        // Exit asks nothing when nothing changed, so without this edit its case would leave the
        // editor and never reach the save.
        model.ItemContents[1] = "changed";
        model.dirNameBox = QString::fromLatin1(c.box);
        t.messages.clear();
        for (const MessageButton a : c.answers)
            t.messages.expect(a);
        EXPECT_FALSE(c.save());
        ASSERT_EQ(t.messages.shown().size(), c.answers.size());
        expectMessage(int(c.answers.size()) - 1,
                      QString(game::texts::LinkedDirectory).arg(QString::fromLatin1(c.box)),
                      MessageIcon::Error, ErrorTitle);
    }
    // Hidden entries are listed as well, so that a temporary file left by a half-made save would
    // be noticed.
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::Hidden |
                                               QDir::NoDotAndDotDot),
              QStringList{"mine.twd"});
    EXPECT_EQ(t.readFile(QStringLiteral("mine/mine.twd")), mine);
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), animalsBefore);
    EXPECT_EQ(index(), indexBefore);
}

TEST_F(Files, SavingTwiceReplacesTheOneStatementOfTheDirectory)
{
    openAnimals();
    model.categoryBox = QStringLiteral("Zoo animals");
    // One Yes for each of the two saves.
    answer({MessageButton::Yes, MessageButton::Yes});
    files.SaveGame();
    const QByteArray once = index();
    files.SaveGame();
    EXPECT_EQ(index(), once);
    // The statement is found by its directory, as the category has changed, and is replaced where
    // it stood: it is still before Cats and there is no second one for animals.
    EXPECT_EQ(recordsOf(index()), (QList<QByteArray>{"[Categories]", "category=Zoo animals.animals",
                                                     "category=Cats.cats"}));
    EXPECT_EQ(animalsFile().first(), "title:Zoo animals");
}

TEST_F(Files, AnIndexWithoutTheDirectoryGetsItsStatementAtTheEnd)
{
    // The index here has no heading and ends in a comment line. The new statement goes after both
    // lines, and neither a heading is added nor the comment touched.
    t.writeFile(QStringLiteral("qorvel.ini"), fileOf({"category=Cats.cats", "; mine"}));
    openAnimals();
    answer({MessageButton::Yes});
    files.SaveGame();
    EXPECT_EQ(recordsOf(index()),
              (QList<QByteArray>{"category=Cats.cats", "; mine", "category=Animals.animals"}));
}

TEST_F(Files, AMissingIndexIsReportedAndTheGamesetFileStaysWritten)
{
    // The gameset file is written before the index, so a missing index cannot undo it: the user
    // gets the error, and the items are on disk all the same.
    QFile::remove(t.path(QStringLiteral("qorvel.ini")));
    openAnimals();
    model.ItemContents[1] = "hound";
    answer({MessageButton::Yes, MessageButton::Ok});
    files.SaveGame();
    expectMessage(1, "There was an error accessing QORVEL.INI.", MessageIcon::Error, ErrorTitle);
    EXPECT_EQ(animalsFile().at(1), "T hound");
}

TEST_F(Files, AWriteProtectedGamesetFileIsKeptAndTheIndexLeftAlone)
{
    openAnimals();
    model.ItemContents[1] = "hound";
    const QString path = t.path(QStringLiteral("animals/animals.twd"));
    const QByteArray before = t.readFile(QStringLiteral("animals/animals.twd"));
    const QByteArray indexBefore = index();
    // With the file made read-only its writing fails, and that comes before the index is touched.
    // Both must be as they were, so the index never names a category that the file does not carry.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser);
    answer({MessageButton::Yes, MessageButton::Ok});
    files.SaveGame();
    expectMessage(
        1, "The game file animals/animals.twd could not be written.  The game was not saved.",
        MessageIcon::Error, ErrorTitle);
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), before);
    EXPECT_EQ(index(), indexBefore);
}

TEST_F(Files, RenamingCopiesTheMediaButNotTheOldGamesetFile)
{
    // The birds directory exists but has no birds.twd, so there is no question about replacing.
    // Its own dog.gif must survive the copying, while the absent cat.wav is brought over.
    t.writeFile(QStringLiteral("birds/dog.gif"), "old");
    openAnimals();
    model.dirNameBox = QStringLiteral("birds");
    answer({MessageButton::Yes, MessageButton::Ok});
    files.SaveGame();
    expectQuestion(0, "The Directory Name Box has changed.  Save to the new file?");
    expectMessage(1,
                  "animals directory's sound and graphics files copied to birds directory.  If "
                  "any files already existed there, they were not replaced.",
                  MessageIcon::Information, "Twindle Zodovovavor");
    EXPECT_EQ(t.readFile(QStringLiteral("birds/cat.wav")), "RIFF");
    EXPECT_EQ(t.readFile(QStringLiteral("birds/dog.gif")), "old");
    // The old gameset file is not media: copied along, it would leave two gamesets in one
    // directory.
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("birds/animals.twd"))));
    EXPECT_EQ(records(QStringLiteral("birds/birds.twd")),
              (QList<QByteArray>{"title:Animals", "T dog", "P dog.gif", "T cat", "S cat.wav"}));
    EXPECT_EQ(recordsOf(index()).last(), "category=Animals.birds");
    // After the save the editor works on the copy. The opened name and the state must move
    // together, or the next save or the return to the program would use the old directory.
    EXPECT_EQ(model.OpenedDirName, "birds");
    EXPECT_EQ(state.GameDir, "birds");
    EXPECT_EQ(state.GameFile, "birds/birds.twd");
}

// The parameter is the answer to the second question, whether to replace the file that is there.
class ReplaceExisting : public Files, public testing::WithParamInterface<bool>
{
};

TEST_P(ReplaceExisting, SavingOntoAnExistingGamesetAsksFirst)
{
    const bool replace = GetParam();
    writeGameset(QStringLiteral("birds"), "Birds", {"T owl", "T hoot"});
    const QByteArray birdsBefore = t.readFile(QStringLiteral("birds/birds.twd"));
    const QByteArray indexBefore = index();
    openAnimals();
    model.dirNameBox = QStringLiteral("birds");
    // The first Yes accepts the new name, the second answer is the one under test. Only a
    // replacement goes on to copy the media, and so only it needs a further OK for that message.
    answer({MessageButton::Yes, replace ? MessageButton::Yes : MessageButton::No});
    if (replace)
        answer({MessageButton::Ok});
    files.SaveGame();
    expectQuestion(1, "A file by this name already exists.  Replace?");
    if (replace) {
        EXPECT_EQ(records(QStringLiteral("birds/birds.twd")).at(1), "T dog");
        EXPECT_EQ(t.readFile(QStringLiteral("birds/cat.wav")), "RIFF");
        EXPECT_EQ(model.OpenedDirName, "birds");
        EXPECT_EQ(state.GameFile, "birds/birds.twd");
    } else {
        EXPECT_EQ(t.readFile(QStringLiteral("birds/birds.twd")), birdsBefore);
        EXPECT_EQ(index(), indexBefore);
        EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("birds/cat.wav"))));
        // A No takes the typed name back as well, so that the next save goes to the open gameset
        // again.
        EXPECT_EQ(model.dirNameBox, "animals");
        EXPECT_EQ(state.GameDir, "animals");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, ReplaceExisting, testing::Bool());

TEST_F(Files, ADirectoryNameDifferingOnlyInCaseIsTheOpenOne)
{
    writeGameset(QStringLiteral("birds"), "Birds", {"T owl", "T hoot"});
    open(QStringLiteral("birds"), QStringLiteral("Birds"));
    // Only the case differs from the open name. The question must be the plain one for birds.TWD:
    // taken as a new name, it would lead to replacing the gameset with itself.
    model.dirNameBox = QStringLiteral("Birds");
    answer({MessageButton::No});
    files.SaveGame();
    expectQuestion(0, "Save birds.TWD?");
}

TEST_F(Files, SavingWithAnEmptyDirectoryNameTurnsTheBoxYellow)
{
    openAnimals();
    model.dirNameBox.clear();
    answer({MessageButton::Ok});
    files.SaveGame();
    expectMessage(0, "Cannot save without a directory name.", MessageIcon::Information,
                  "QORVEL Information!");
    EXPECT_TRUE(model.dirNameYellow);
}

TEST_F(Files, ANameOfTenCharactersIsCutToEightFirst)
{
    // All three steps cut the name first and then ask with the shortened one. Exit asks although
    // no item changed, since a new name alone is reason to save, and its No lets the user leave.
    const std::vector<std::pair<const char*, std::function<void(GamesetFiles&)>>> steps{
        {"Create a New Game called abcdefgh?", [](GamesetFiles& f) { f.NewGame(); }},
        {"The Directory Name Box has changed.  Save to the new file?",
         [](GamesetFiles& f) { f.SaveGame(); }},
        {"The Directory Name Box has changed.  Save to the new file?",
         [](GamesetFiles& f) { EXPECT_TRUE(f.ExitEditor()); }},
    };
    for (const auto& [question, step] : steps) {
        openAnimals();
        t.messages.clear();
        // Ten characters become the eight of abcdefgh. The message shows them in capitals, but the
        // name itself keeps its case, as the question for a new game shows.
        model.dirNameBox = QStringLiteral("abcdefghij");
        answer({MessageButton::Ok, MessageButton::No});
        step(files);
        ASSERT_EQ(t.messages.shown().size(), 2) << question;
        expectMessage(0,
                      "Directory Name cannot exceed 8 characters.  Changing the name to ABCDEFGH",
                      MessageIcon::Information, "QORVEL Information!");
        expectQuestion(1, question);
        EXPECT_EQ(model.dirNameBox, "animals") << "No puts the open name back";
    }
}

// An emoji is two UTF-16 units: cut between them, the folder would be made with U+FFFD while
// the index recorded "?".
TEST_F(Files, ALongNameIsCutBetweenCharactersAndTheIndexNamesTheFolderMade)
{
    const QString emoji = QString::fromUtf8("\xf0\x9f\x98\x80");
    // Seven letters and the emoji are 8 characters but 9 UTF-16 units; with the "b" added the name
    // is 9 characters and 10 units. Cutting at 8 units would split the emoji, so the cut must
    // count characters.
    const QString cut = "aaaaaaa" + emoji;
    openAnimals();
    t.messages.clear();
    model.dirNameBox = cut + "b";
    // The OK is for the shortened name, the Yes for creating the game, the last OK for the note
    // that it was created.
    answer({MessageButton::Ok, MessageButton::Yes, MessageButton::Ok});
    files.NewGame();
    expectMessage(
        0, "Directory Name cannot exceed 8 characters.  Changing the name to " + cut.toUpper(),
        MessageIcon::Information, "QORVEL Information!");
    EXPECT_EQ(model.dirNameBox, cut);
    answer({MessageButton::Yes});
    // Creating a game does not touch the index, so it takes this save to get the statement that is
    // compared with the folder's name below.
    EXPECT_TRUE(files.SaveGame());
    EXPECT_EQ(QDir(t.programFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              (QStringList{cut, "animals"}));
    EXPECT_TRUE(index().endsWith("\"category=Animals." + cut.toUtf8() + "\"\r\n"));
}

TEST_F(Files, AFileOfMoreItemsThanTheEditorHoldsIsNeverCutWithoutAQuestion)
{
    QList<QByteArray> items;
    // Two more items than the editor holds, so that the surplus is itself a whole pair.
    for (int i = 1; i <= MaxItems + 2; ++i)
        items.append("T w" + QByteArray::number(i));
    writeGameset(QStringLiteral("big"), "Big", items);
    const QByteArray whole = t.readFile(QStringLiteral("big/big.twd"));
    answer({MessageButton::Ok});
    open(QStringLiteral("big"), QStringLiteral("Big"));
    expectMessage(0,
                  "Only the first 30000 items of big/big.twd are shown; saving will drop the rest.",
                  MessageIcon::Information, "Twindle Zodovovavor Information.");
    EXPECT_EQ(model.ItemCount, MaxItems);

    // The comparison covers only the items shown. If the items cut off counted as a change, every
    // visit to a long file would end with an offer to shorten it.
    EXPECT_TRUE(files.ExitEditor()) << "the items shown are unchanged: nothing to save";
    // Yes to saving, then No to dropping the rest. The second question is box 2, after the message
    // at opening and the ordinary save question.
    answer({MessageButton::Yes, MessageButton::No});
    EXPECT_FALSE(files.SaveGame());
    expectQuestion(2, "big/big.twd holds more than the editor shows.  Saving over it will drop "
                      "the rest.  Save anyway?");
    EXPECT_EQ(t.readFile(QStringLiteral("big/big.twd")), whole);

    // The first save takes two answers, the second only one: once the shortened file is written,
    // nothing is left to drop. With the three boxes before, that makes six.
    answer({MessageButton::Yes, MessageButton::Yes, MessageButton::Yes});
    EXPECT_TRUE(files.SaveGame());
    EXPECT_EQ(records(QStringLiteral("big/big.twd")).size(), 1 + MaxItems);
    EXPECT_TRUE(files.SaveGame());
    EXPECT_EQ(t.messages.shown().size(), 6) << "the file saved holds all there is";
}

// The editor holds an item of at most 2000 characters, counted as characters: two bytes of
// UTF-8 are one.
TEST_F(Files, AnItemLongerThanTheEditorHoldsIsCutWithOneMessageAndNeverSavedUnasked)
{
    const QByteArray e = "\xc3\xa9"; // é
    // The second item has 2000 characters in 4000 bytes and must stay whole, while the third, one
    // character longer, is cut. A limit counted in bytes would halve both. Three items are cut,
    // yet there is a single message.
    writeGameset(QStringLiteral("long"), "Long",
                 {"T " + QByteArray(2500, 'a'), "T " + e.repeated(2000), "T " + e.repeated(2001),
                  "T " + QByteArray(3000, 'b')});
    answer({MessageButton::Ok});
    open(QStringLiteral("long"), QStringLiteral("Long"));
    ASSERT_EQ(t.messages.shown().size(), 1);
    expectMessage(0,
                  "Some items of long/long.twd are longer than 2000 characters; the editor shows "
                  "the first 2000 characters of each, and saving will drop the rest.",
                  MessageIcon::Information, "Twindle Zodovovavor Information.");
    EXPECT_EQ(model.ItemContents[1], QByteArray(2000, 'a'));
    EXPECT_EQ(model.ItemContents[2], e.repeated(2000));
    EXPECT_EQ(model.ItemContents[3], e.repeated(2000));
    EXPECT_EQ(model.ItemContents[4], QByteArray(2000, 'b'));

    EXPECT_TRUE(files.ExitEditor()) << "what the editor shows is unchanged";
    // Cutting within items leads to the same second question as cutting the number of items does.
    answer({MessageButton::Yes, MessageButton::No});
    EXPECT_FALSE(files.SaveGame());
    expectQuestion(2, "long/long.twd holds more than the editor shows.  Saving over it will drop "
                      "the rest.  Save anyway?");
}

TEST_F(Files, UnsafeDirectoryNamesAreRefusedBeforeAnythingHappens)
{
    const QByteArray indexBefore = index();
    // Path separators of either kind, the two dot names, a tab and a double quote. Each name is
    // short enough not to be cut first, so the one box shown is the refusal.
    for (const char* name : {"a/b", "..", ".", "a\\b", "x\ty", "/", "a\"b"}) {
        // Save and New Game must both refuse, and before their own question, which would otherwise
        // be a second box.
        for (const bool save : {true, false}) {
            openAnimals();
            t.messages.clear();
            model.dirNameBox = QString::fromLatin1(name);
            answer({MessageButton::Ok});
            if (save)
                EXPECT_FALSE(files.SaveGame()) << name;
            else
                files.NewGame();
            ASSERT_EQ(t.messages.shown().size(), 1) << name;
            expectMessage(0, game::texts::UnsafeDirName, MessageIcon::Error, ErrorTitle);
            EXPECT_TRUE(model.dirNameYellow);
        }
    }
    // The folder still has exactly its two first entries, so no refused name has made a directory
    // along the way.
    EXPECT_EQ(QDir(t.programFolder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              (QStringList{"animals", "qorvel.ini"}));
    EXPECT_EQ(index(), indexBefore);
}

TEST_F(Files, ADirectoryNamedAfterAFileOfTheProgramFolderIsRefused)
{
    const QByteArray indexBefore = index();
    // Neither file exists in this temporary folder, so the names are refused for what they are and
    // not because something is in the way. Both have eight characters and are therefore not
    // shortened first.
    for (const char* name : {"_del.wav", "BLANKJPG"}) {
        openAnimals();
        t.messages.clear();
        model.dirNameBox = QString::fromLatin1(name);
        answer({MessageButton::Ok});
        EXPECT_FALSE(files.SaveGame()) << name;
        ASSERT_EQ(t.messages.shown().size(), 1) << name;
        expectMessage(0, QString(game::texts::OwnFileDirName).arg(name), MessageIcon::Error,
                      ErrorTitle);
        EXPECT_TRUE(model.dirNameYellow);
    }
    EXPECT_EQ(index(), indexBefore);
}

TEST_F(Files, CategoriesThatTheFilesCannotHoldAreRefusedAtSave)
{
    const QByteArray before = t.readFile(QStringLiteral("animals/animals.twd"));
    const QByteArray indexBefore = index();
    // In the index a dot separates the category from the directory, as in "category=Cats.cats", so
    // a category with a dot could not be told from its directory. A double quote and a blank name
    // are refused too.
    for (const char* category : {"Zoo.animals", "Say \"hi\"", "  "}) {
        // With birds the name has changed as well, and still only the refusal is shown: the
        // category is checked before the question about the new name.
        for (const char* dir : {"animals", "birds"}) {
            openAnimals();
            t.messages.clear();
            model.categoryBox = QString::fromLatin1(category);
            model.dirNameBox = QString::fromLatin1(dir);
            answer({MessageButton::Ok});
            files.SaveGame();
            ASSERT_EQ(t.messages.shown().size(), 1) << category;
            expectMessage(0, game::texts::UnsafeCategory, MessageIcon::Error, ErrorTitle);
        }
    }
    EXPECT_EQ(t.readFile(QStringLiteral("animals/animals.twd")), before);
    EXPECT_EQ(index(), indexBefore);
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("birds"))));
}

TEST_F(Files, NewGameCreatesAnEmptyGamesetWithItsTitleOnly)
{
    openAnimals();
    // This item lies far beyond the four that count. It must be cleared too, or it would turn up
    // in the new gameset once the count reached 30.
    model.ItemContents[30] = "past the end";
    model.dirNameBox = QStringLiteral("newone");
    const QByteArray indexBefore = index();
    answer({MessageButton::Yes, MessageButton::Ok});
    files.NewGame();
    expectQuestion(0, "Create a New Game called newone?");
    expectMessage(1, "Game Created.", MessageIcon::Information, "Twindle Zodovovavor");
    EXPECT_EQ(records(QStringLiteral("newone/newone.twd")), QList<QByteArray>{"title:Animals"});
    // The new gameset is not listed by its creation; its statement comes with the first save.
    EXPECT_EQ(index(), indexBefore);
    EXPECT_EQ(model.ItemCount, 0);
    EXPECT_EQ(model.ItemContents[30], "");
    EXPECT_EQ(model.contentBox[1], "");
    EXPECT_EQ(model.OpenedDirName, "newone");
    EXPECT_EQ(state.GameFile, "newone/newone.twd");
    EXPECT_EQ(model.focus(), (Focus{FocusBox::Type, 1}));
    EXPECT_EQ(model.SelectedSlot, 1);
    EXPECT_TRUE(model.saveEnabled);
}

TEST_F(Files, NewGameWithUnsavedChangesAsksToSaveThemAndCancelStopsEverything)
{
    openAnimals();
    model.ItemContents[1] = "hound";
    model.dirNameBox = QStringLiteral("newone");
    // The Yes agrees to create the game, the Cancel answers the question about the old one. It
    // must stop before the directory is made, and it keeps both the typed name and the unsaved
    // item.
    answer({MessageButton::Yes, MessageButton::Cancel});
    files.NewGame();
    expectQuestion(1, "Save Existing animals.TWD first?", MessageButtons::YesNoCancel);
    EXPECT_EQ(t.messages.shown().size(), 2);
    EXPECT_FALSE(QFile::exists(t.path(QStringLiteral("newone"))));
    EXPECT_EQ(model.dirNameBox, "newone");
    EXPECT_EQ(model.ItemContents[1], "hound");
}

// The game name box holds the new gameset's name: the open one is asked about, and saved, under
// its own name, for changes of its items only.
TEST_F(Files, NewGameAsksOnlyAboutTheItemsAndKeepsTheOpenGamesetsName)
{
    for (const bool itemChanged : {false, true}) {
        SCOPED_TRACE(itemChanged ? "an item changed" : "nothing changed");
        // The first round has created trap. Left there, the second would end in the refusal of an
        // existing directory.
        QDir(t.path(QStringLiteral("trap"))).removeRecursively();
        openAnimals();
        t.messages.clear();
        if (itemChanged)
            model.ItemContents[1] = "hound";
        model.categoryBox = QStringLiteral("Trap Test");
        model.dirNameBox = QStringLiteral("trap");
        // The open gameset is saved under its old category, so even the round that saves must
        // leave the index as it is here.
        const QByteArray indexBefore = index();
        if (itemChanged)
            answer({MessageButton::Yes, MessageButton::Yes, MessageButton::Ok});
        else
            answer({MessageButton::Yes, MessageButton::Ok});
        files.NewGame();
        QStringList expected{"Create a New Game called trap?", "Game Created."};
        // The question about the open gameset comes between the one for the new game and the note
        // that it was created.
        if (itemChanged)
            expected.insert(1, "Save Existing animals.TWD first?");
        EXPECT_EQ(t.messages.texts(), expected);
        // The title must remain Animals although the box already says Trap Test; only the item
        // edited in the second round may differ.
        EXPECT_EQ(animalsFile().mid(0, 2),
                  (QList<QByteArray>{"title:Animals", itemChanged ? "T hound" : "T dog"}));
        EXPECT_EQ(index(), indexBefore);
        EXPECT_EQ(records(QStringLiteral("trap/trap.twd")), QList<QByteArray>{"title:Trap Test"});
        EXPECT_EQ(model.categoryBox, "Trap Test");
    }
}

TEST_F(Files, NewGameNeedsANewNameThatNoDirectoryHas)
{
    openAnimals();
    // An empty name and the open gameset's own name in other case get the same message, and no
    // question comes before it.
    for (const char* name : {"", "ANIMALS"}) {
        t.messages.clear();
        model.dirNameBox = QString::fromLatin1(name);
        answer({MessageButton::Ok});
        files.NewGame();
        expectMessage(0,
                      "Please specify a new 8-character name in the yellow box before trying to "
                      "create a new game.",
                      MessageIcon::Error, ErrorTitle);
        EXPECT_TRUE(model.dirNameYellow);
        // The directory name box is a single box and has no row, hence the 0.
        EXPECT_EQ(model.focus(), (Focus{FocusBox::DirName, 0}));
        EXPECT_TRUE(model.dirNameSelectAll);
        model.focusElsewhere();
    }
    t.messages.clear();
    model.dirNameBox = QStringLiteral("CATS");
    // An empty directory in small letters is enough to stop CATS, even where the file system tells
    // the two apart. It is found only after the Yes, and then the open name returns to the box and
    // the four items stay.
    QDir(t.programFolder()).mkdir(QStringLiteral("cats"));
    answer({MessageButton::Yes, MessageButton::Ok});
    files.NewGame();
    expectMessage(1, "A directory by this name already exists.  New game not created.",
                  MessageIcon::Error, ErrorTitle);
    EXPECT_EQ(model.dirNameBox, "animals");
    EXPECT_EQ(model.ItemCount, 4);
}

TEST_F(Files, ExitAsksOnlyWhenTheGamesetChanged)
{
    openAnimals();
    EXPECT_TRUE(files.ExitEditor());
    EXPECT_TRUE(t.messages.shown().isEmpty());

    model.categoryBox = QStringLiteral("Beasts");
    answer({MessageButton::Cancel});
    EXPECT_FALSE(files.ExitEditor());
    expectQuestion(0, "Save Existing animals.TWD first?", MessageButtons::YesNoCancel);

    // No discards the changes. The category must go back to the opened one before Form_Unload,
    // which hands the state to the program; otherwise the program would look for a category that
    // was never saved.
    answer({MessageButton::No});
    EXPECT_TRUE(files.ExitEditor());
    EXPECT_EQ(model.categoryBox, "Animals") << "the category as it was opened";
    files.Form_Unload();
    EXPECT_EQ(state.CategoryName, "Animals");
    EXPECT_EQ(state.GameDir, "animals");
    // The one sound belongs to the unloading: asking and answering made none.
    EXPECT_EQ(sounds, QStringList{"_click1.wav"});
}

TEST_F(Files, ASaveAnsweredYesThatFailsKeepsTheUserInTheEditor)
{
    openAnimals();
    // The dots make the category unfit for the index. Yes was answered, but the save fails, so
    // ExitEditor must return false or the edits would be lost with the editor.
    model.categoryBox = QStringLiteral("Beasts.of.prey");
    answer({MessageButton::Yes, MessageButton::Ok});
    EXPECT_FALSE(files.ExitEditor());
    expectMessage(1, game::texts::UnsafeCategory, MessageIcon::Error, ErrorTitle);
}

// Exit saves under a changed directory name; a save that could not happen leaves the user in the
// editor with the changes and the message that asks for another name, while a No leaves.
TEST_F(Files, ExitUnderAChangedNameStaysWhenTheSaveCouldNotHappen)
{
    openAnimals();
    // Edited once for all rounds: a refused exit must not reload the gameset, so the change is
    // still there for the next one.
    model.ItemContents[1] = "wolf";
    for (const char* name : {"", "a/b"}) {
        model.dirNameBox = QString::fromLatin1(name);
        answer({MessageButton::Ok});
        EXPECT_FALSE(files.ExitEditor()) << name;
        EXPECT_EQ(t.messages.last().text,
                  *name ? QString(game::texts::UnsafeDirName) : QString(game::texts::NoDirName));
    }
    model.dirNameBox = QStringLiteral("birds");
    answer({MessageButton::No});
    EXPECT_TRUE(files.ExitEditor());
    // The messages are not cleared in between, so the two refusals are boxes 0 and 1 and this
    // question is box 2.
    expectQuestion(2, game::texts::DirNameChanged);
}

TEST_F(Files, TheGamesetListOpensAtTheProgramFolderAndStaysInsideIt)
{
    openAnimals();
    // LoadGame works as a switch: the first call shows the list in place of the save, new and
    // media buttons, the second below closes it and brings them back, each with its own sound.
    files.LoadGame();
    EXPECT_TRUE(model.gameListVisible);
    EXPECT_FALSE(model.saveVisible);
    EXPECT_FALSE(model.newVisible);
    EXPECT_FALSE(model.mediaButtonsVisible);
    EXPECT_EQ(files.gameListPath(), t.programFolder());
    EXPECT_EQ(sounds, QStringList{"_clicku.wav"});

    answer({MessageButton::Ok});
    files.dlbGameList_Change(QFileInfo(t.programFolder()).path());
    expectMessage(0, "Cannot navigate to a higher level directory than " + t.programFolder(),
                  MessageIcon::Error, ErrorTitle);
    EXPECT_EQ(files.gameListPath(), t.programFolder());
    answer({MessageButton::Ok});
    // A sibling directory whose path begins with the whole path of the program folder. Comparing
    // only the beginnings of the two paths would take it for a directory inside.
    files.dlbGameList_Change(t.programFolder() + QStringLiteral("2"));
    EXPECT_EQ(files.gameListPath(), t.programFolder());
    files.dlbGameList_Change(t.path(QStringLiteral("animals")));
    EXPECT_EQ(files.gameListPath(), t.path(QStringLiteral("animals")));

    files.LoadGame();
    EXPECT_FALSE(model.gameListVisible);
    EXPECT_TRUE(model.saveVisible && model.newVisible && model.mediaButtonsVisible);
    EXPECT_EQ(sounds.last(), "_clickd.wav");
}

TEST_F(Files, LoadGameWithUnsavedChangesCancelledKeepsTheListClosed)
{
    openAnimals();
    model.ItemContents[2] = "puppy.gif";
    answer({MessageButton::Cancel});
    files.LoadGame();
    EXPECT_FALSE(model.gameListVisible);
    EXPECT_TRUE(model.saveVisible && model.newVisible && model.mediaButtonsVisible);
    // The sound goes with the opening of the list, so a cancelled question leaves it unplayed.
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(Files, ClickingAGamesetFileOpensIt)
{
    writeGameset(QStringLiteral("birds"), "Garden birds", {"T owl", "T hoot", "T crow"});
    openAnimals();
    // Set by hand to show that opening a gameset takes the warning colour away.
    model.dirNameYellow = true;
    files.LoadGame();
    files.dlbGameList_Change(t.path(QStringLiteral("birds")));
    files.flbGameList_Click(QStringLiteral("birds.twd"));
    EXPECT_FALSE(model.gameListVisible);
    EXPECT_EQ(state.GameDir, "birds");
    EXPECT_EQ(state.GameFile, "birds/birds.twd");
    EXPECT_EQ(model.dirNameBox, "birds");
    EXPECT_FALSE(model.dirNameYellow);
    // Opened from the list, a gameset gets its category from the title in the file, unlike
    // Form_Load, which takes the one given in the state.
    EXPECT_EQ(model.categoryBox, "Garden birds");
    EXPECT_EQ(model.OpenedCategory, "Garden birds");
    EXPECT_EQ(model.OpenedDirName, "birds");
    EXPECT_EQ(model.ItemCount, 4);
    EXPECT_EQ(model.contentBox[3], "crow");
    // Choosing a file closes the list with the same sound as closing it by hand.
    EXPECT_EQ(sounds, (QStringList{"_clicku.wav", "_clickd.wav"}));
}

TEST_F(Files, AFileWithoutATitleOrOutsideAGamesetDirectoryIsNotOpened)
{
    t.writeFile(QStringLiteral("plain/plain.twd"), fileOf({"T owl", "T hoot"}));
    // This file does have a title, but it lies directly in the program folder, where no directory
    // gives the gameset its name. The other one is in a directory and lacks the title, so each
    // case fails for one reason only.
    t.writeFile(QStringLiteral("top.twd"), fileOf({"title:Top", "T a", "T b"}));
    const std::vector<std::pair<QString, QString>> clicks{
        {QStringLiteral("plain"), game::texts::NotTwdFile},
        {QString(), game::texts::NotInGamesetDir},
    };
    for (const auto& [dir, message] : clicks) {
        openAnimals();
        t.messages.clear();
        files.LoadGame();
        files.dlbGameList_Change(dir.isEmpty() ? t.programFolder() : t.path(dir));
        answer({MessageButton::Ok});
        files.flbGameList_Click(dir.isEmpty() ? QStringLiteral("top.twd") : dir + ".twd");
        expectMessage(0, message, MessageIcon::Error, ErrorTitle);
        // A refused file must leave the open gameset in place, in the model as well as in the
        // state.
        EXPECT_EQ(model.OpenedDirName, "animals");
        EXPECT_EQ(state.GameFile, "animals/animals.twd");
        EXPECT_EQ(model.focus(), (Focus{FocusBox::Type, 1}));
        model.focusElsewhere();
    }
}

} // namespace
