// Numbered items (0, 1, 2 ...) filed under keys, each key's items in the order they were filed:
// one flat table (open addressing, at most half full) of the first and last item of each key, and
// one number an item for the next of its key. Takes a few bytes an item where a map of lists
// takes a node and a list a key; the key is not stored but worked out from an item (keyOf), so
// that an item filed by a key it lies under keeps it. Each slot keeps the high half of its key's
// hash, so that a look-up passing other keys' slots reads their items only when the halves agree.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "LargePages.h"

namespace mriso {

template <typename Key, typename Hash>
class ChainedIndex {
public:
    // Files the item under its key; keyOf(item) gives the key of any item filed. Items are filed
    // once each.
    template <typename KeyOf>
    void Add(const Key& key, int item, KeyOf&& keyOf) {
        if (2 * (m_used + 1) > m_slots.size()) grow(keyOf);
        if (std::size_t(item) >= m_next.size()) m_next.resize(std::size_t(item) + 1, -1);
        const std::size_t hash = mixed(key);
        Slot& slot = m_slots[find(key, hash, keyOf)];
        if (slot.first < 0) {
            slot.first = slot.last = item;
            slot.tag = tagOf(hash);
            ++m_used;
            return;
        }
        m_next[std::size_t(slot.last)] = item;
        slot.last = item;
    }

    // Makes room for about this many keys and items before the first is filed, so that a large
    // index is not copied as it grows; what is filed and found is the same either way.
    void Reserve(std::size_t keys, std::size_t items) {
        if (m_slots.empty()) {
            std::size_t size = 16;
            while (size < 2 * keys) size *= 2;
            ReserveLarge(m_slots, size);
            m_slots.resize(size);
        }
        ReserveLarge(m_next, items);
    }

    // Calls f(item) for the key's items in the order filed while f returns true.
    template <typename KeyOf, typename F>
    void ForEach(const Key& key, KeyOf&& keyOf, F&& f) const {
        if (m_slots.empty()) return;
        for (int item = m_slots[find(key, mixed(key), keyOf)].first; item >= 0; item = m_next[std::size_t(item)])
            if (!f(item)) return;
    }

private:
    struct Slot {
        int first = -1, last = -1;
        uint32_t tag = 0;
    };
    static uint32_t tagOf(std::size_t hash) { return uint32_t(uint64_t(hash) >> 32); }
    static std::size_t mixed(const Key& key) {
        uint64_t h = uint64_t(Hash()(key));
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        return std::size_t(h);
    }
    // The slot of the key (whose mixed hash is given), or the empty slot where it goes.
    template <typename KeyOf>
    std::size_t find(const Key& key, std::size_t hash, KeyOf&& keyOf) const {
        const std::size_t mask = m_slots.size() - 1;
        const uint32_t tag = tagOf(hash);
        for (std::size_t at = hash & mask;; at = (at + 1) & mask) {
            const Slot& s = m_slots[at];
            if (s.first < 0 || (s.tag == tag && keyOf(s.first) == key)) return at;
        }
    }
    template <typename KeyOf>
    void grow(KeyOf&& keyOf) {
        std::vector<Slot> old(m_slots.empty() ? 16 : 2 * m_slots.size());
        old.swap(m_slots);
        for (const Slot& s : old)
            if (s.first >= 0) {
                const Key key = keyOf(s.first);
                m_slots[find(key, mixed(key), keyOf)] = s;
            }
    }
    std::vector<Slot> m_slots;
    std::vector<int> m_next;
    std::size_t m_used = 0;
};

}  // namespace mriso
