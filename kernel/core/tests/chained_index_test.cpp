#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "ChainedIndex.h"

namespace chained_index_test {

struct SameHash {
    std::size_t operator()(int) const { return 7; }
};
struct OwnHash {
    std::size_t operator()(int key) const { return std::size_t(key); }
};

struct Room {
    std::size_t keys, items;  // reserved before the first item is filed; 0, 0 for none
};

template <typename Hash>
void expectKeysInOrder(Room room = {0, 0}) {
    // Items 0 .. 2999 under seven keys (item % 7, items 1000 .. 1999 left out), filed as the
    // table grows from empty or from the room reserved: each key gives back its items in the
    // order filed.
    mriso::ChainedIndex<int, Hash> index;
    if (room.keys || room.items) index.Reserve(room.keys, room.items);
    const auto keyOf = [](int item) { return item % 7 + 100; };
    for (int item = 0; item < 3000; ++item)
        if (item < 1000 || item >= 2000) index.Add(keyOf(item), item, keyOf);
    for (int key = 100; key < 107; ++key) {
        std::vector<int> items;
        index.ForEach(key, keyOf, [&](int item) {
            items.push_back(item);
            return true;
        });
        std::vector<int> expected;
        for (int item = key - 100; item < 3000; item += 7)
            if (item < 1000 || item >= 2000) expected.push_back(item);
        EXPECT_EQ(items, expected) << "key " << key;
    }
    int visited = 0;
    index.ForEach(99, keyOf, [&](int) { return ++visited, true; });
    EXPECT_EQ(visited, 0);
    index.ForEach(103, keyOf, [&](int) { return ++visited < 3; });
    EXPECT_EQ(visited, 3);
}

TEST(ChainedIndex, KeysGiveTheirItemsInTheOrderFiledWhateverTheirHashes) {
    expectKeysInOrder<OwnHash>();
    expectKeysInOrder<SameHash>();
    // Room for fewer than are filed, for as many, and for far more (a table on large pages).
    for (const Room room : {Room{2, 100}, Room{7, 3000}, Room{1u << 20, 4u << 20}}) {
        expectKeysInOrder<OwnHash>(room);
        expectKeysInOrder<SameHash>(room);
    }
    mriso::ChainedIndex<int, OwnHash> empty;
    int visited = 0;
    empty.ForEach(
        1, [](int item) { return item; }, [&](int) { return ++visited, true; });
    EXPECT_EQ(visited, 0);
}

}  // namespace chained_index_test
