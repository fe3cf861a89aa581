// The reader's entities by number, in number order: a sorted array rather than a tree, so that
// the passes over every entity of a large file walk memory in sequence. Entities are added while
// the data section is read and settled once after it; a number given twice keeps its first entity.
#pragma once
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

class CSTEPEntity;

class STEPEntityTable {
public:
    using Entry = std::pair<int, CSTEPEntity*>;
    using const_iterator = std::vector<Entry>::const_iterator;

    // Adds an entity read; Settle orders the entries.
    void Add(int number, CSTEPEntity* entity) { m_entries.emplace_back(number, entity); }
    // Orders the entries by number, dropping those whose number an earlier one has.
    void Settle() {
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                        m_entries.end());
    }

    // The entity of the number, or null.
    CSTEPEntity* Find(int number) const {
        const auto it = std::lower_bound(m_entries.begin(), m_entries.end(), number,
                                         [](const Entry& e, int n) { return e.first < n; });
        return it != m_entries.end() && it->first == number ? it->second : nullptr;
    }
    // Removes the entries for which drop(entry) holds, keeping the others' order; drop sees every
    // entry once, in number order. True when one was removed.
    template <class Drop>
    bool RemoveIf(Drop drop) {
        std::size_t kept = 0;
        for (std::size_t i = 0; i < m_entries.size(); ++i)
            if (!drop(m_entries[i])) m_entries[kept++] = m_entries[i];
        const bool removed = kept != m_entries.size();
        m_entries.resize(kept);
        return removed;
    }

    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    int FirstNumber() const { return m_entries.front().first; }
    int LastNumber() const { return m_entries.back().first; }

private:
    std::vector<Entry> m_entries;
};
