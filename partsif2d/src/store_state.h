// The static state of the entity store, shared by the store's own source files only.
#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tessaron/internal/store.h"
#include "tessaron/internal/vec.h"

struct Slot {
    TsEntry e;
    uint32_t* item;  // the item's first word (its size in words), null for no data
    int block;       // the pool block that holds the item
};

struct PoolBlock {
    uint32_t* words;
    int32_t size;
};

struct FreeDeleter {
    void operator()(uint32_t* p) const { TsKrnlFree(p); }
};

struct PlacementSlot {
    TsPlacement rec = TsKrnlIdentity();
    bool active = false;
};

struct StoreState {
    Slot* table = nullptr;  // grown with TsKrnlRealloc; never freed while loaded
    int capacity = 0;
    int count = 0;
    int seqCounter = 0;
    int drawnStorings = 0;
    std::vector<PoolBlock> blocks;  // the chain; block 0 is static
    std::vector<std::unique_ptr<uint32_t, FreeDeleter>> owned;
    int curBlock = 0;
    int curUsed = 0;
    std::vector<std::pair<int, int>> output;  // (sequence number, identifier)
    bool outputBuilt = false;
    size_t cursor = 0;
    TsAttr cur;
    std::vector<int32_t> groupStack{0};
    std::vector<int32_t> setStack{0};
    std::string setText;                  // "0" + name of the innermost open set, empty when none
    std::vector<std::string> openedSets;  // every set the session opened, in order
    PlacementSlot slots[2];
    double scale = 1.0;
    int dissolveFlag = 0;
    int hideFlag = 0;
};

extern StoreState g_store;
Slot* TsStoreSlot(int32_t id);
