/*
 * Runs a two-column grid of twenty slots as a window onto two parallel item lists, one of types
 * and one of contents. A box that gains the focus selects its slot; when it loses the focus, its
 * text goes through store into the item under that slot, and includeItem may raise ItemCount. The
 * grid's commands release the focus, change the window or the lists, refill the boxes with
 * ShowSlots and may then focus a box again. Items belong in pairs, so FirstVisibleItem moves by
 * even steps and stays odd.
 */
#include "game/editor/editormodel.h"

#include "game/gametexts.h"
#include "platform/messageboxes.h"
#include "records/recordfile.h"

#include <algorithm>

namespace editor
{

QString trimmedSpaces(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && text.at(begin) == u' ')
        ++begin;
    while (end > begin && text.at(end - 1) == u' ')
        --end;
    return text.mid(begin, end - begin);
}

EditorModel::EditorModel(platform::MessageBoxes& messages, SoundPlayer playSound)
    : m_messages(messages), m_playSound(std::move(playSound))
{
    typeBox.fill(game::texts::InitialType);
    contentBox.fill(game::texts::InitialContent);
}

void EditorModel::ShowSlots()
{
    for (int k = 1; k <= SlotCount; ++k) {
        const int item = itemOfSlot(k);
        typeBox[k] = records::displayText(ItemTypes.valueAt(item));
        contentBox[k] = records::displayText(ItemContents.valueAt(item));
    }
}

void EditorModel::SelectSlot(int k)
{
    SelectedSlot = k;
    ShowSample(k);
    if (!mediaListsVisible)
        ShowMediaButtons();
    saveVisible = true;
    newVisible = true;
}

void EditorModel::ShowSample(int /*k*/)
{
    HideSample();
}

void EditorModel::HideSample()
{
    sample = Sample::Hidden;
}

void EditorModel::cmdUp_Click()
{
    // Must come before the window moves: the box left writes to itemOfSlot(SelectedSlot), which
    // depends on FirstVisibleItem.
    focusElsewhere();
    if (FirstVisibleItem < 3)
        return;
    FirstVisibleItem -= 2;
    ShowSlots();
    HideSample();
    // The item of slot 5 is now in slot 7, and the focus follows it. From slots 19 and 20 the item
    // has left the window, so the focus stays on the slot.
    if (SelectedSlot > 0)
        focusContentBox(SelectedSlot + 2 > SlotCount ? SelectedSlot : SelectedSlot + 2);
    m_playSound(sound::Sound::Click3);
}

void EditorModel::cmdDown_Click()
{
    focusElsewhere();
    // Checked against MaxItems and not ItemCount, so the user can page past the last item to fill
    // new rows. From 29979 the last slot reaches item 30000; from 29981 the step is refused.
    if (FirstVisibleItem + 2 + SlotCount - 1 > MaxItems)
        return refuseLimit(game::texts::NoRowsPastLimit);
    FirstVisibleItem += 2;
    ShowSlots();
    HideSample();
    if (SelectedSlot > 0)
        focusContentBox(SelectedSlot - 2 > 0 ? SelectedSlot - 2 : SelectedSlot);
    m_playSound(sound::Sound::Click4);
}

void EditorModel::cmdUpUp_Click()
{
    focusElsewhere();
    if (FirstVisibleItem <= 1)
        return;
    const int item = selectedItem();
    FirstVisibleItem = FirstVisibleItem - 20 < 1 ? 1 : FirstVisibleItem - 20;
    ShowSlots();
    HideSample();
    focusAfterTenRows(item, SlotCount - 1);
    m_playSound(sound::Sound::ClickD);
}

void EditorModel::cmdDownDown_Click()
{
    focusElsewhere();
    // The start of the last full window: 50 items give 31, so paging from 1 goes to 21 and then to
    // 31. With 20 items or fewer nothing moves.
    const int limit = ItemCount - 19;
    if (FirstVisibleItem >= limit)
        return;
    const int item = selectedItem();
    FirstVisibleItem = FirstVisibleItem + 20 > limit ? limit : FirstVisibleItem + 20;
    if (FirstVisibleItem % 2 == 0)
        --FirstVisibleItem;
    ShowSlots();
    HideSample();
    focusAfterTenRows(item, 1);
    m_playSound(sound::Sound::ClickU);
}

// The selected item keeps the focus while it stays in the window; otherwise the focus goes to the
// row given by `leftSlot`, in the selected slot's column.
void EditorModel::focusAfterTenRows(int item, int leftSlot)
{
    if (SelectedSlot <= 0)
        return;
    // SelectedSlot still dates from before the paging. Item 24 in slot 4, paged from 21 up to 1,
    // falls outside items 1 to 20, so slot 20 gets the focus.
    if (leftWindow(item))
        focusContentBox(SelectedSlot % 2 == 1 ? leftSlot : leftSlot + 1);
    else
        focusContentBox(item - FirstVisibleItem + 1);
}

void EditorModel::cmdINS_Click(int row)
{
    focusElsewhere();
    // Row 3 with FirstVisibleItem 5 gives item 9, the one in slot 5.
    const int first = 2 * row + FirstVisibleItem - 2;
    if (first > ItemCount)
        return;
    if (ItemCount + 2 > MaxItems)
        return refuseLimit(game::texts::NoRoomToInsert);
    // Runs from the end down so that each item is copied before its place is overwritten.
    for (int i = ItemCount; i >= first; --i)
        moveItem(i, i + 2);
    ItemCount += 2;
    for (int i : {first, first + 1}) {
        ItemTypes[i].clear();
        ItemContents[i].clear();
    }
    ShowSlots();
    focusTypeBox(2 * row - 1);
    m_playSound(sound::Sound::Insert);
}

void EditorModel::cmdDEL_Click(int row)
{
    focusElsewhere();
    const int first = 2 * row + FirstVisibleItem - 2;
    if (first > ItemCount)
        return;
    // With 6 items and first at 3, items 5 to 8 land on 3 to 6, then 5 and 6 are cleared. At the
    // end of the lists valueAt supplies empty items for i + 2.
    for (int i = first; i <= ItemCount; ++i)
        moveItem(i + 2, i);
    for (int i : {ItemCount, ItemCount - 1}) {
        ItemTypes[i].clear();
        ItemContents[i].clear();
    }
    ItemCount -= 2;
    ShowSlots();
    focusTypeBox(2 * row - 1);
    m_playSound(sound::Sound::Delete);
}

void EditorModel::moveItem(int from, int to)
{
    ItemTypes[to] = ItemTypes.valueAt(from);
    ItemContents[to] = ItemContents.valueAt(from);
}

// Nothing changes: the request would reach past the last item the lists hold.
void EditorModel::refuseLimit(const QString& text)
{
    m_messages.information(text, game::texts::EditorNoticeTitle);
}

void EditorModel::setFocus(Focus to)
{
    if (to == m_focus)
        return;
    // m_focus changes before the handlers run, so a handler that calls setFocus itself starts from
    // the new focus and the box left does not get its event twice.
    const Focus from = m_focus;
    m_focus = to;
    if (from.box == FocusBox::Type)
        typeBoxLostFocus(from.slot);
    else if (from.box == FocusBox::Content)
        contentBoxLostFocus(from.slot);
    else if (from.box == FocusBox::DirName)
        dirNameBoxLostFocus();
    else if (from.box != FocusBox::None)
        otherBoxLostFocus(from.box);
    // A handler of the box left may have moved the focus on already.
    if (m_focus != to)
        return;
    if (to.box == FocusBox::Type)
        typeBoxGotFocus(to.slot);
    else if (to.box == FocusBox::Content)
        contentBoxGotFocus(to.slot);
}

void EditorModel::focusDirNameBox()
{
    dirNameSelectAll = true;
    setFocus({FocusBox::DirName, 0});
}

void EditorModel::typeBoxGotFocus(int k)
{
    SelectSlot(k);
}

void EditorModel::typeBoxLostFocus(int /*k*/)
{
    if (SelectedSlot <= 0 || noGamesetOpen)
        return;
    store(ItemTypes[itemOfSlot(SelectedSlot)], typeBox[SelectedSlot]);
    // Comes after store, since it decides by the values already in the lists.
    includeItem(itemOfSlot(SelectedSlot));
}

void EditorModel::contentBoxGotFocus(int k)
{
    SelectSlot(k);
}

void EditorModel::contentBoxLostFocus(int /*k*/)
{
    if (SelectedSlot <= 0 || noGamesetOpen)
        return;
    store(ItemContents[itemOfSlot(SelectedSlot)], contentBox[SelectedSlot]);
    includeItem(itemOfSlot(SelectedSlot));
}

void EditorModel::showItem(int item)
{
    if (leftWindow(item)) {
        // The odd item of the pair: 43 and 44 both give 43. Near the end the window stops at
        // 29981, so item 30000 shows in slot 20.
        const int pairStart = item - (item + 1) % 2;
        FirstVisibleItem = std::min(pairStart, MaxItems - SlotCount + 1);
        ShowSlots();
        HideSample();
    }
    focusContentBox(item - FirstVisibleItem + 1);
}

// An item past the end that was given a value becomes part of the gameset, with its partner.
void EditorModel::includeItem(int item)
{
    if (item <= ItemCount)
        return;
    if (records::trimmedSpaces(ItemTypes[item]).isEmpty() &&
        records::trimmedSpaces(ItemContents[item]).isEmpty())
        return;
    // Rounds up to the partner: 7 gives 8, and 8 stays 8. Blank items in between are counted too.
    ItemCount = item + item % 2;
}

void EditorModel::dirNameBoxLostFocus()
{
    dirNameYellow = false;
    dirNameBox = trimmedSpaces(dirNameBox);
}

void EditorModel::clearItems(int last)
{
    for (int i = 1; i <= last && i <= MaxItems; ++i) {
        ItemTypes[i].clear();
        ItemContents[i].clear();
    }
}

void EditorModel::store(QByteArray& value, const QString& boxText)
{
    if (records::displayText(value) != boxText)
        value = records::storedText(boxText);
}

} // namespace editor
