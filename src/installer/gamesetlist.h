// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

namespace installer
{

inline constexpr int MaxGamesets = 100;
inline constexpr int RowsPerPage = 10;

// The gamesets found in the folder shown, which of them are ticked, and the page of ten rows
// on screen. Entries are numbered from 1; row i of the page shows entry 10 x PageIndex + i.
class GamesetList
{
public:
    GamesetList();

    int GamesetCount() const { return m_count; }
    int PageIndex() const { return m_pageIndex; }
    // Empty text and 0 for entries above GamesetCount.
    const QString& GamesetNames(int k) const { return m_names.at(k); }
    const QString& GamesetTitles(int k) const { return m_titles.at(k); }
    int GamesetSelected(int k) const { return m_selected.at(k); }
    void setGamesetSelected(int k, int value) { m_selected[k] = value; }

    // Gamesets found beyond the first MaxGamesets; they are counted but not listed.
    int notListed() const { return m_notListed; }
    int found() const { return m_count + m_notListed; }

    // Adds a gameset after the last; counts it as not listed when the list is full.
    void add(const QString& name, const QString& title);
    // Empties every entry and returns to page 0.
    void clear();

    int entryOfRow(int row) const { return RowsPerPage * m_pageIndex + row; }
    bool isEntry(int k) const { return k >= 1 && k <= MaxGamesets; }
    bool hasSelection() const;
    void clearSelection();

    // False, changing nothing, when there is no next or previous page.
    bool nextPage();
    bool previousPage();

private:
    int m_count = 0;
    int m_notListed = 0;
    int m_pageIndex = 0;
    QList<QString> m_names;
    QList<QString> m_titles;
    QList<int> m_selected;
};

} // namespace installer
