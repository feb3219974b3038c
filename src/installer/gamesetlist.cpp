// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/gamesetlist.h"

namespace installer
{

// One slot more than MaxGamesets leaves index 0 unused, so entries 1 to 100 index the lists
// directly and those above the count read as empty text and 0.
GamesetList::GamesetList()
    : m_names(MaxGamesets + 1), m_titles(MaxGamesets + 1), m_selected(MaxGamesets + 1, 0)
{
}

void GamesetList::add(const QString& name, const QString& title)
{
    if (m_count == MaxGamesets) {
        ++m_notListed;
        return;
    }
    ++m_count;
    m_names[m_count] = name;
    m_titles[m_count] = title;
    m_selected[m_count] = 0;
}

void GamesetList::clear()
{
    // The count is reset only after this loop, which needs it to find the filled slots.
    for (int k = 1; k <= m_count; ++k) {
        m_names[k].clear();
        m_titles[k].clear();
        m_selected[k] = 0;
    }
    m_count = 0;
    m_notListed = 0;
    m_pageIndex = 0;
}

bool GamesetList::hasSelection() const
{
    for (int k = 1; k <= m_count; ++k) {
        if (m_selected[k] == 1)
            return true;
    }
    return false;
}

void GamesetList::clearSelection()
{
    for (int k = 1; k <= m_count; ++k)
        m_selected[k] = 0;
}

bool GamesetList::nextPage()
{
    // With 20 entries page 0 gives 10 and moves on, while page 1 gives 20 and stays, so no empty
    // page is reached.
    if (RowsPerPage * m_pageIndex + RowsPerPage >= m_count)
        return false;
    ++m_pageIndex;
    return true;
}

bool GamesetList::previousPage()
{
    if (m_pageIndex <= 0)
        return false;
    --m_pageIndex;
    return true;
}

} // namespace installer
