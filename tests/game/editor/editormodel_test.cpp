// The editor's slot grid without a screen: what the slots show, selection, the four paging
// steps with their focus moves and sounds, INS and DEL, and the 30000-item limit.
#include "game/editor/editormodel.h"
#include "game/gametexts.h"
#include "support/scriptedmessageboxes.h"

#include <gtest/gtest.h>

using editor::EditorModel;
using editor::Focus;
using editor::FocusBox;
using platform::MessageButton;

namespace
{

// The model gets a reference to messages and a callback that holds this, so messages and sounds
// are declared before it and a Grid must stay where it was built: the callback of a copy would
// still write to the first one's sounds.
struct Grid {
    support::ScriptedMessageBoxes messages;
    QStringList sounds;
    EditorModel model{messages,
                      [this](sound::Sound played) { sounds.append(sound::fileName(played)); }};

    // Items "T" / "item n" for n = 1..count, shown from `first`.
    void fill(int count, int first = 1)
    {
        // Items count from 1, as slots do. With the window at first, slot s shows item first + s -
        // 1.
        for (int n = 1; n <= count; ++n) {
            model.ItemTypes[n] = "T";
            model.ItemContents[n] = "item " + QByteArray::number(n);
        }
        model.ItemCount = count;
        model.FirstVisibleItem = first;
        // The lines above write the model's fields directly, so the boxes hold their old texts
        // until ShowSlots copies the items of the window into them.
        model.ShowSlots();
    }
    void select(int slot)
    {
        model.focusContentBox(slot);
        // Emptying the list here lets a test compare sounds with just what its own step plays.
        sounds.clear();
    }
    QString content(int n) const { return QString::fromLatin1(model.ItemContents[n]); }
};

enum class Step { Up, Down, UpUp, DownDown };

void run(EditorModel& model, Step step)
{
    switch (step) {
    case Step::Up:
        return model.cmdUp_Click();
    case Step::Down:
        return model.cmdDown_Click();
    case Step::UpUp:
        return model.cmdUpUp_Click();
    case Step::DownDown:
        return model.cmdDownDown_Click();
    }
}

TEST(EditorGrid, SlotsShowTheItemsOfTheWindowAndTheCountOfPairs)
{
    Grid g;
    // A new model holds placeholder texts in its boxes, and the first ShowSlots replaces them.
    EXPECT_EQ(g.model.typeBox[1], "Text1") << "before a gameset is open";
    EXPECT_EQ(g.model.contentBox[20], "Content 1");
    g.fill(14);
    EXPECT_EQ(g.model.numOfPairsText(), "7");
    EXPECT_EQ(g.model.typeBox[14], "T");
    EXPECT_EQ(g.model.contentBox[14], "item 14");
    // A window of 20 slots over 14 items leaves slots 15 to 20 without an item, and these must be
    // blanked rather than keep the placeholders.
    for (int k = 15; k <= 20; ++k) {
        EXPECT_EQ(g.model.typeBox[k], "") << k;
        EXPECT_EQ(g.model.contentBox[k], "") << k;
    }
}

// One click from a given window. The large steps move 20 items but stop where the last item is in
// the last slot: with 52 items, 21 goes to 33, as 33 + 19 = 52. A window starts on an odd item so
// that pairs stay in one row, which is why 4 goes to 23 and not 24.
struct PagingCase {
    int itemCount;
    int first;
    Step step;
    int firstAfter;
    const char* sound; // nullptr: nothing happens
};

class Paging : public testing::TestWithParam<PagingCase>
{
};

TEST_P(Paging, MovesTheWindowWithItsSoundOrDoesNothing)
{
    const PagingCase& c = GetParam();
    Grid g;
    g.fill(c.itemCount, c.first);
    run(g.model, c.step);
    EXPECT_EQ(g.model.FirstVisibleItem, c.firstAfter);
    EXPECT_EQ(g.sounds, c.sound ? QStringList{c.sound} : QStringList{});
    // A single step down may leave the items behind: with 14 items, 13 goes to 15 and the first
    // box is empty. A null QString equals an empty one, so QString() serves as the expected text.
    EXPECT_EQ(g.model.contentBox[1], c.firstAfter <= c.itemCount
                                         ? QStringLiteral("item %1").arg(c.firstAfter)
                                         : QString());
    EXPECT_TRUE(g.messages.shown().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Steps, Paging,
                         testing::Values(PagingCase{14, 1, Step::DownDown, 1, nullptr},
                                         PagingCase{50, 1, Step::DownDown, 21, "_clicku.wav"},
                                         PagingCase{50, 21, Step::DownDown, 31, "_clicku.wav"},
                                         PagingCase{50, 31, Step::DownDown, 31, nullptr},
                                         PagingCase{52, 21, Step::DownDown, 33, "_clicku.wav"},
                                         PagingCase{50, 4, Step::DownDown, 23, "_clicku.wav"},
                                         PagingCase{50, 5, Step::UpUp, 1, "_clickd.wav"},
                                         PagingCase{50, 25, Step::UpUp, 5, "_clickd.wav"},
                                         PagingCase{50, 1, Step::UpUp, 1, nullptr},
                                         PagingCase{50, 1, Step::Up, 1, nullptr},
                                         PagingCase{50, 3, Step::Up, 1, "_click3.wav"},
                                         PagingCase{14, 1, Step::Down, 3, "_click4.wav"},
                                         PagingCase{14, 13, Step::Down, 15, "_click4.wav"}));

// The focus stays with its item while that is in view: from window 3, slot 5 holds item 7, which
// is slot 7 once the window is at 1. If the item leaves the view, the focus takes the nearest edge
// row in the same column: from window 1, slot 8 holds item 8, and after a large step down to 21
// the focus is in slot 2.
struct FocusCase {
    int itemCount;
    int first;
    int selected;
    Step step;
    int focusedAfter; // the content box that has the focus, and the slot selected
};

class PagingFocus : public testing::TestWithParam<FocusCase>
{
};

TEST_P(PagingFocus, FollowsTheSelectedItemOrStaysInItsColumn)
{
    const FocusCase& c = GetParam();
    Grid g;
    g.fill(c.itemCount, c.first);
    g.select(c.selected);
    run(g.model, c.step);
    EXPECT_EQ(g.model.focus(), (Focus{FocusBox::Content, c.focusedAfter}));
    EXPECT_EQ(g.model.SelectedSlot, c.focusedAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, PagingFocus,
    testing::Values(FocusCase{50, 3, 20, Step::Up, 20}, FocusCase{50, 3, 5, Step::Up, 7},
                    FocusCase{50, 1, 2, Step::Down, 2}, FocusCase{50, 1, 5, Step::Down, 3},
                    FocusCase{50, 1, 7, Step::DownDown, 1}, FocusCase{50, 1, 8, Step::DownDown, 2},
                    FocusCase{50, 21, 15, Step::DownDown, 5}, FocusCase{50, 21, 19, Step::UpUp, 19},
                    FocusCase{50, 21, 20, Step::UpUp, 20}, FocusCase{50, 5, 1, Step::UpUp, 5}));

TEST(EditorGrid, PagingWithoutASelectedSlotSelectsNone)
{
    Grid g;
    g.fill(50);
    g.model.cmdDownDown_Click();
    // Slot 0 means that none is selected, and paging must not pick one by itself.
    EXPECT_EQ(g.model.SelectedSlot, 0);
    EXPECT_EQ(g.model.focus(), Focus{});
}

TEST(EditorGrid, ABoxLeftForAButtonHasWrittenItsValueAtTheOldWindow)
{
    Grid g;
    g.fill(50, 3);
    g.select(4);
    // This changes only the box, as typing does. The item gets the text when the box loses the
    // focus.
    g.model.contentBox[4] = QStringLiteral("dog");
    g.model.cmdDown_Click();
    // Slot 4 at window 3 is item 6. The text must be stored before the window moves to 5, since
    // the same slot would then be item 8.
    EXPECT_EQ(g.content(6), "dog");
    EXPECT_EQ(g.model.contentBox[2], "dog") << "one row higher on the screen";
    EXPECT_EQ(g.model.SelectedSlot, 2);
}

TEST(EditorGrid, ASlotPastTheEndGivenAValueJoinsTheGamesetWithItsPartner)
{
    Grid g;
    g.fill(4);
    g.select(7);
    g.model.focusContentBox(6);
    EXPECT_EQ(g.model.ItemCount, 4) << "an empty slot left alone stays outside";
    g.model.contentBox[7] = QStringLiteral("owl");
    // The text was set while slot 6 had the focus. Slot 7 has to be entered again so that leaving
    // it stores the value.
    g.select(7);
    g.model.focusElsewhere();
    // Slot 7 is item 7, and the count goes on to 8 because items come in pairs. Items 5 and 6 join
    // as an empty pair in between.
    EXPECT_EQ(g.model.ItemCount, 8);
    EXPECT_EQ(g.model.numOfPairsText(), "4");
}

TEST(EditorGrid, TextsLeftUnchangedKeepTheirBytes)
{
    Grid g;
    g.fill(2);
    // The lone byte E9 is not valid UTF-8, so storing the box's text again would change it.
    // Leaving a box must therefore write only when its text differs from what was shown.
    g.model.ItemContents[1] = "caf\xe9"; // Windows-1252, not UTF-8
    g.model.ShowSlots();
    g.select(1);
    g.model.focusContentBox(2);
    EXPECT_EQ(g.model.ItemContents[1], QByteArray("caf\xe9"));
    g.model.contentBox[2] = QStringLiteral("caf\u00e9");
    g.model.focusElsewhere();
    EXPECT_EQ(g.model.ItemContents[2], QByteArray("caf\xc3\xa9")) << "typed text is UTF-8";
}

TEST(EditorGrid, SelectingASlotShowsTheFileButtonsAndTheMediaButtonsUnlessTheBrowserIsOpen)
{
    Grid g;
    g.fill(10);
    g.model.saveVisible = g.model.newVisible = g.model.mediaButtonsVisible = false;
    g.model.focusTypeBox(3);
    EXPECT_EQ(g.model.SelectedSlot, 3);
    EXPECT_TRUE(g.model.saveVisible);
    EXPECT_TRUE(g.model.newVisible);
    EXPECT_TRUE(g.model.mediaButtonsVisible);

    g.model.HideMediaButtons();
    // With the lists open, selecting a slot must leave the media buttons hidden.
    g.model.mediaListsVisible = true;
    g.model.focusContentBox(4);
    EXPECT_EQ(g.model.SelectedSlot, 4);
    EXPECT_FALSE(g.model.mediaButtonsVisible);
}

TEST(EditorGrid, InsertOpensAnEmptyRowBeforeTheRow)
{
    Grid g;
    g.fill(10);
    // The argument is a row on the screen, not an item: row 3 is slots 5 and 6, here also items 5
    // and 6.
    g.model.cmdINS_Click(3);
    EXPECT_EQ(g.model.ItemCount, 12);
    EXPECT_EQ(g.model.numOfPairsText(), "6");
    EXPECT_EQ(g.model.ItemTypes[5], "");
    EXPECT_EQ(g.content(5), "");
    EXPECT_EQ(g.content(6), "");
    // The old items 5 to 10 each move up by two numbers, so item 7 now holds "item 5" and item 12
    // holds "item 10".
    for (int n = 7; n <= 12; ++n)
        EXPECT_EQ(g.content(n), QStringLiteral("item %1").arg(n - 2));
    EXPECT_EQ(g.content(4), "item 4");
    EXPECT_EQ(g.model.contentBox[7], "item 5");
    EXPECT_EQ(g.model.focus(), (Focus{FocusBox::Type, 5}));
    EXPECT_EQ(g.model.SelectedSlot, 5);
    EXPECT_EQ(g.sounds, QStringList{"_ins.wav"});
}

TEST(EditorGrid, DeleteTakesTheRowOutAndMovesTheRestUp)
{
    Grid g;
    g.fill(10, 3);
    // Row 2 is slots 3 and 4, which at window 3 are items 5 and 6.
    g.model.cmdDEL_Click(2); // items 5 and 6
    EXPECT_EQ(g.model.ItemCount, 8);
    EXPECT_EQ(g.content(5), "item 7");
    EXPECT_EQ(g.content(8), "item 10");
    // The two places freed at the end are cleared, so no copy of the moved items stays behind the
    // new count.
    EXPECT_EQ(g.content(9), "");
    EXPECT_EQ(g.content(10), "");
    EXPECT_EQ(g.model.focus(), (Focus{FocusBox::Type, 3}));
    EXPECT_EQ(g.sounds, QStringList{"_del.wav"});

    // Taking out the only pair leaves a valid empty gameset with blank boxes.
    Grid two;
    two.fill(2);
    two.model.cmdDEL_Click(1);
    EXPECT_EQ(two.model.ItemCount, 0);
    EXPECT_EQ(two.model.numOfPairsText(), "0");
    EXPECT_EQ(two.model.contentBox[1], "");
}

TEST(EditorGrid, InsertAndDeleteOnARowPastTheEndDoNothing)
{
    for (const bool insert : {true, false}) {
        Grid g;
        g.fill(10);
        // Row 6 is slots 11 and 12, just past the 10 items. The text here is not yet stored, and
        // it would be lost if the refused click refreshed the boxes.
        g.model.contentBox[11] = QStringLiteral("typed");
        insert ? g.model.cmdINS_Click(6) : g.model.cmdDEL_Click(6);
        EXPECT_EQ(g.model.ItemCount, 10) << insert;
        EXPECT_EQ(g.model.contentBox[11], "typed") << insert;
        EXPECT_TRUE(g.sounds.isEmpty()) << insert;
        EXPECT_EQ(g.model.focus(), Focus{}) << insert;
    }
}

TEST(EditorGrid, NothingReachesPastItem30000)
{
    Grid g;
    // The window covers items 29981 to 30000, the last that fit. Inserting would push the last
    // pair past the limit, and a step down would show slots for items 30001 and 30002.
    g.fill(editor::MaxItems, 29981);
    // The answer has to be queued before the click that opens the box.
    g.messages.expect(MessageButton::Ok);
    g.model.cmdINS_Click(1);
    g.messages.expect(MessageButton::Ok);
    g.model.cmdDown_Click();
    EXPECT_EQ(g.model.ItemCount, editor::MaxItems);
    EXPECT_EQ(g.model.FirstVisibleItem, 29981);
    EXPECT_EQ(g.content(29981), "item 29981");
    EXPECT_EQ(g.content(29983), "item 29983");
    EXPECT_TRUE(g.sounds.isEmpty());
    ASSERT_EQ(g.messages.shown().size(), 2);
    EXPECT_EQ(g.messages.texts(),
              (QStringList{game::texts::NoRoomToInsert, game::texts::NoRowsPastLimit}));
    for (const platform::MessageRequest& box : g.messages.shown()) {
        EXPECT_EQ(box.icon, platform::MessageIcon::Information);
        EXPECT_EQ(box.title, "Twindle Zodovovavor");
    }

    // Row 10 is slots 19 and 20, here items 29999 and 30000. Removing them makes room for exactly
    // one insert.
    g.model.cmdDEL_Click(10); // the last pair
    EXPECT_EQ(g.model.ItemCount, editor::MaxItems - 2);
    EXPECT_EQ(g.content(29999), "");
    g.model.cmdINS_Click(1);
    EXPECT_EQ(g.model.ItemCount, editor::MaxItems);
    EXPECT_EQ(g.content(30000), "item 29998");
    // From 29979 one step down ends at 29981, the last window allowed, since 29981 + 19 = 30000.
    g.model.FirstVisibleItem = 29979;
    g.model.cmdDown_Click();
    EXPECT_EQ(g.model.FirstVisibleItem, 29981);
    // The two refused clicks added no sound, so the list holds just the three that worked.
    EXPECT_EQ(g.sounds, (QStringList{"_del.wav", "_ins.wav", "_click4.wav"}));
}

} // namespace
