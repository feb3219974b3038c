// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "records/gameset.h"
#include "sound/systemsounds.h"

#include <QByteArray>
#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace platform
{
class MessageBoxes;
}

namespace editor
{

inline constexpr int MaxItems = 30000;
inline constexpr int SlotCount = 20;
inline constexpr int RowCount = 10;

// The text with the spaces (not tabs or line breaks) at both ends removed.
QString trimmedSpaces(const QString& text);

// One of the two item lists: entries 0 to MaxItems, fixed in size; entry 0 is never an item.
// Entries hold the record's bytes, so that what the user did not change is saved as it was read.
class ItemList
{
public:
    ItemList() : m_entries(MaxItems + 1) {}

    QByteArray& operator[](int n) { return m_entries.at(std::size_t(n)); }
    const QByteArray& operator[](int n) const { return m_entries.at(std::size_t(n)); }
    // Reads past the last entry give an empty item, as the lists end there.
    QByteArray valueAt(int n) const
    {
        return n <= MaxItems ? m_entries.at(std::size_t(n)) : QByteArray();
    }

private:
    std::vector<QByteArray> m_entries;
};

// The boxes of the screen that can hold the keyboard focus, as the rules see them.
enum class FocusBox { None, Type, Content, Category, DirName, SampleCard };

struct Focus {
    FocusBox box = FocusBox::None;
    int slot = 0; // 1..20 for a type or content box
    bool operator==(const Focus&) const = default;
};

// What the sample area shows: at most one of its controls.
enum class Sample { Hidden, Card, Picture, PlaySound, NotFound };

// The gameset editor's model: the items in memory, the values of the screen's boxes and what
// of the screen is visible, and the rules of the slot grid (selection, paging, INS and DEL).
// The screen shows these values; tests drive the rules directly.
class EditorModel
{
public:
    using SoundPlayer = std::function<void(sound::Sound)>;

    EditorModel(platform::MessageBoxes& messages, SoundPlayer playSound);
    virtual ~EditorModel() = default;

    // The items.
    ItemList ItemTypes;
    ItemList ItemContents;
    int ItemCount = 0;        // always even
    int FirstVisibleItem = 1; // item shown in slot 1, odd
    int SelectedSlot = 0;     // 1..20, 0 for none
    QString OpenedCategory;
    QString OpenedDirName;
    // The editor opened without a gameset: until one is opened or created, the slots show their
    // placeholder texts and nothing in them becomes an item.
    bool noGamesetOpen = false;
    // The languages the Item 1 and Item 2 sides speak, kept in the gameset file.
    records::SideLanguages sideLanguages;

    // The boxes as the screen shows them: slots 1..20 (entry 0 unused), the category box and
    // the directory name box.
    std::array<QString, SlotCount + 1> typeBox;
    std::array<QString, SlotCount + 1> contentBox;
    QString categoryBox;
    QString dirNameBox;
    bool dirNameYellow = false;
    bool dirNameSelectAll = false; // the box's whole text is selected when it takes the focus

    // What of the screen is visible or enabled.
    bool saveVisible = true;         // cmdSave
    bool newVisible = true;          // cmdNew
    bool saveEnabled = true;         // cmdSave
    bool mediaButtonsVisible = true; // cmdLoadPicture, cmdLoadSound
    bool mediaListsVisible = false;  // the media browser: Drive1, Dir1, File1, cmdCancel
    bool gameListVisible = false;    // dlbGameList, flbGameList
    Sample sample = Sample::Hidden;
    QString sampleCardText;

    // The item shown in slot k.
    int itemOfSlot(int k) const { return FirstVisibleItem + k - 1; }
    // labNumOfPairs.
    QString numOfPairsText() const { return QString::number(ItemCount / 2); }

    // Slot boxes := the items of the window.
    void ShowSlots();
    void SelectSlot(int k);
    // The sample area: ShowSample(k) previews slot k; the editor's item fields fill it in.
    virtual void ShowSample(int k);
    void HideSample();
    void ShowMediaButtons() { mediaButtonsVisible = true; }
    void HideMediaButtons() { mediaButtonsVisible = false; }
    void HideMediaLists() { mediaListsVisible = false; }

    // The grid's buttons. Each first takes the focus from the box that holds it, as a click
    // does, so the box has written its value back.
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdUpUp_Click();
    void cmdDownDown_Click();
    void cmdINS_Click(int row);
    void cmdDEL_Click(int row);

    // The keyboard focus. Moving it runs the events of the box it leaves, then of the box it
    // reaches; giving the focus to the box that has it changes nothing.
    const Focus& focus() const { return m_focus; }
    void setFocus(Focus to);
    void focusTypeBox(int k) { setFocus({FocusBox::Type, k}); }
    void focusContentBox(int k) { setFocus({FocusBox::Content, k}); }
    void focusDirNameBox();
    // The focus goes to a control that is no box (a button, a list).
    void focusElsewhere() { setFocus({}); }

    // The events of the slot boxes.
    virtual void typeBoxGotFocus(int k);
    virtual void typeBoxLostFocus(int k);
    virtual void contentBoxGotFocus(int k);
    virtual void contentBoxLostFocus(int k);
    void dirNameBoxLostFocus();
    // The sample card and the category box losing the focus.
    virtual void otherBoxLostFocus(FocusBox /*box*/) {}

    // Pages the grid to show `item`, unless it is in the window already, and gives its content
    // box the focus.
    void showItem(int item);
    // Raises ItemCount to cover `item` (and its partner) when it holds a value.
    void includeItem(int item);
    // Empties items 1 to `last` of both lists.
    void clearItems(int last);
    // Stores a box's text as an item value, keeping the bytes read when the text is unchanged.
    static void store(QByteArray& value, const QString& boxText);

protected:
    platform::MessageBoxes& m_messages;
    SoundPlayer m_playSound;

private:
    int selectedItem() const { return SelectedSlot > 0 ? itemOfSlot(SelectedSlot) : 0; }
    bool leftWindow(int item) const
    {
        return item > FirstVisibleItem + SlotCount - 1 || item < FirstVisibleItem;
    }
    void focusAfterTenRows(int item, int leftSlot);
    void moveItem(int from, int to);
    void refuseLimit(const QString& text);

    Focus m_focus;
};

} // namespace editor
