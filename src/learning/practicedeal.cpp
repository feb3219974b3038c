// SPDX-License-Identifier: GPL-3.0-or-later
#include "learning/practicedeal.h"

#include <algorithm>
#include <map>

namespace learning
{

namespace
{

// Fills a practice deal by offering pairs to one Choice in three passes: due, never dealt, then
// the rest. take() ignores 0, repeats and whatever comes after the deal is full, so
// practicePairs() can offer pairs without checking them first. Randomness comes only from the
// caller's uniform, which makes a deal repeatable with a fixed source.
class Choice
{
public:
    Choice(int count, const std::vector<std::int64_t>& pairIds) : m_count(count)
    {
        for (int pair = 1; pair <= int(pairIds.size()); ++pair)
            m_numberOf.emplace(pairIds.at(pair - 1), pair);
    }

    bool isFull() const { return int(m_chosen.size()) >= m_count; }
    bool has(int pair) const
    {
        return std::find(m_chosen.begin(), m_chosen.end(), pair) != m_chosen.end();
    }
    // The pair of `id`, or 0 when the gameset no longer holds it.
    int numberOf(std::int64_t id) const
    {
        const auto found = m_numberOf.find(id);
        return found == m_numberOf.end() ? 0 : found->second;
    }
    void take(int pair)
    {
        if (pair != 0 && !isFull() && !has(pair))
            m_chosen.push_back(pair);
    }
    // Takes pairs of `group` in random order until full.
    void takeAtRandom(std::vector<int> group, const Uniform& uniform)
    {
        // Each drawn pair leaves the group, so the loop ends even when the group is smaller than
        // the places left.
        while (!group.empty() && !isFull()) {
            const int i = uniform(0, int(group.size()) - 1);
            take(group.at(i));
            group.erase(group.begin() + i);
        }
    }
    std::vector<int> chosen() const { return m_chosen; }

private:
    int m_count;
    std::map<std::int64_t, int> m_numberOf;
    std::vector<int> m_chosen;
};

} // namespace

std::vector<int> practicePairs(int count, const std::vector<std::int64_t>& pairIds,
                               const std::vector<PracticeHistory>& people, const Uniform& uniform)
{
    Choice choice(count, pairIds);
    // With due lists 7, 9 and 7, 4, rank 0 takes pair 7 once and rank 1 takes 9, then 4. A shorter
    // list drops out, and the loop stops when no list reaches this rank.
    for (std::size_t rank = 0; !choice.isFull(); ++rank) {
        bool more = false;
        for (const PracticeHistory& person : people) {
            if (rank < person.due.size()) {
                more = true;
                choice.take(choice.numberOf(person.due.at(rank)));
            }
        }
        if (!more)
            break;
    }
    std::vector<int> fresh;
    std::vector<int> rest;
    for (int pair = 1; pair <= int(pairIds.size()); ++pair) {
        // One person having been dealt the pair is enough to put it in the rest.
        const bool dealt = std::any_of(people.begin(), people.end(), [&](const PracticeHistory& p) {
            return p.dealt.contains(pairIds.at(pair - 1));
        });
        if (!choice.has(pair))
            (dealt ? rest : fresh).push_back(pair);
    }
    choice.takeAtRandom(fresh, uniform);
    choice.takeAtRandom(rest, uniform);
    return choice.chosen();
}

} // namespace learning
