// Entity table, data pool, numbering and output order.
#include <algorithm>
#include <cstring>
#include <vector>

#include "store_state.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

// Keeps a session's entities in one growing table and their variable-length data in a chain of
// pool blocks, with all state in this single object. TsKrnlReset has to run first because it
// allocates the table; without it TsKrnlAddEnt returns -10. An entity's identifier is its
// zero-based table index plus one. Storing an entity with the drawn bit passes it to number(), and
// the first TsKrnlNextOutput call sorts the numbered entities into a list that is handed out one
// by one until the next reset.
StoreState g_store;

namespace {

constexpr int kFirstBlockWords = 3000;
constexpr int kBlockWords = 1000;
constexpr int kTableStart = 1000;
constexpr int kTableGrow = 500;

uint32_t g_firstBlock[kFirstBlockWords];

// Two header words (size in words, length in bytes) plus the data rounded up to whole words: 4
// bytes give 0 + 3 = 3 words, 5 bytes give 1 + 3 = 4. Needs n >= 1, which poolPut checks before
// calling.
int32_t itemWords(int32_t n) { return (n - 1) / 4 + 3; }

// The pointer goes into g_store.table, so it is stale once TsKrnlAddEnt has grown the table.
// Identifiers of 0 or less give null.
Slot* slotOf(int32_t id) { return (id >= 1 && id <= g_store.count) ? &g_store.table[id - 1] : nullptr; }

// Finds room for an item of `words` words: the rest of the current block, else the next block of
// the chain that holds it whole, else a new block large enough for the item.
uint32_t* poolPlace(int32_t words, int* blockOut) {
    auto& blocks = g_store.blocks;
    if (blocks.empty()) blocks.push_back({g_firstBlock, kFirstBlockWords});
    while (g_store.curBlock < static_cast<int>(blocks.size())) {
        PoolBlock& b = blocks[g_store.curBlock];
        if (b.size - g_store.curUsed >= words) {
            uint32_t* p = b.words + g_store.curUsed;
            g_store.curUsed += words;
            *blockOut = g_store.curBlock;
            return p;
        }
        ++g_store.curBlock;
        g_store.curUsed = 0;
    }
    int32_t size = std::max(words, kBlockWords);
    auto* mem = static_cast<uint32_t*>(TsKrnlMalloc(sizeof(uint32_t) * size, "TsKrnlPool"));
    if (!mem) {
        // Stay at the end of the chain so that the next item tries again.
        g_store.curBlock = static_cast<int>(blocks.size()) - 1;
        g_store.curUsed = blocks.back().size;
        return nullptr;
    }
    try {
        blocks.push_back({mem, size});
    } catch (...) {
        // The memory is not yet in the chain or in owned, so nothing else would release it.
        TsKrnlFree(mem);
        return nullptr;
    }
    g_store.owned.emplace_back(mem);
    g_store.curBlock = static_cast<int>(blocks.size()) - 1;
    g_store.curUsed = words;
    *blockOut = g_store.curBlock;
    return mem;
}

// Clears the slot's data fields first, so a call that fails with -10 leaves s without data. A
// length of 0 or null data counts as success with no item.
int poolPut(Slot& s, int32_t len, const void* data) {
    s.item = nullptr;
    s.block = -1;
    s.e.dataLen = 0;
    s.e.dataRef = 0;
    if (len <= 0 || !data) return 0;
    int32_t words = itemWords(len);
    int block = -1;
    uint32_t* p = poolPlace(words, &block);
    if (!p) return -10;
    p[0] = static_cast<uint32_t>(words);
    p[1] = static_cast<uint32_t>(len);
    std::memcpy(p + 2, data, static_cast<size_t>(len));
    s.item = p;
    s.block = block;
    s.e.dataLen = len;
    s.e.dataRef = 1;
    return 0;
}

void number(Slot& s, int32_t id, TsEntry* callerCopy) {
    // Both bits of 0xa (8 and 2) must be set; flags of 0x12, for example, hold the 2 but not the 8
    // and get no number.
    if ((s.e.flags & 0xa) != 0xa) return;
    ++g_store.drawnStorings;
    // An entity that already has a number keeps its place in the output order.
    if (s.e.seq != 0) return;
    s.e.seq = ++g_store.seqCounter;
    // A stack size of 1 is just the base entry 0, meaning no open set. Otherwise an entity with no
    // set of its own joins the innermost open one.
    if (s.e.attr.set == 0 && g_store.setStack.size() > 1) {
        s.e.attr.set = g_store.setStack.back();
        if (callerCopy) callerCopy->attr.set = s.e.attr.set;
    }
    (void)id;
}

// If memory runs out, outputBuilt stays false and the next TsKrnlNextOutput tries again. After a
// successful build, entities numbered later do not appear, because the list is not rebuilt before
// TsKrnlReset.
bool buildOutputList() {
    g_store.output.clear();
    try {
        g_store.output.reserve(static_cast<size_t>(g_store.drawnStorings));
        for (int32_t id = 1; id <= g_store.count; ++id) {
            const TsEntry& e = g_store.table[id - 1].e;
            if (e.seq != 0 && (e.flags & 0xa) == 0xa) g_store.output.emplace_back(e.seq, id);
        }
    } catch (...) {
        return false;
    }
    std::stable_sort(g_store.output.begin(), g_store.output.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    g_store.outputBuilt = true;
    g_store.cursor = 0;
    return true;
}

}  // namespace

Slot* TsStoreSlot(int32_t id) { return slotOf(id); }

// Returns 1 for bad arguments and -10 when memory runs out. The slot is prepared in a local and
// count is raised only once the data has its place, so a failed add leaves both the entity count
// and *id unchanged.
int TsKrnlAddEnt(int32_t* id, const TsEntry* entry, int32_t dataLen, const void* data) {
    if (!id || !entry || dataLen < 0) return 1;
    if (!g_store.table) return -10;
    if (g_store.count >= g_store.capacity) {
        int newCap = g_store.capacity + kTableGrow;
        auto* grown = static_cast<Slot*>(
            TsKrnlRealloc(g_store.table, sizeof(Slot) * static_cast<long long>(newCap), "TsKrnlAlloc"));
        // A table that cannot grow keeps the session's entities; only the new one fails.
        if (!grown) return -10;
        g_store.table = grown;
        g_store.capacity = newCap;
    }
    Slot s{};
    s.e = *entry;
    if (int r = poolPut(s, dataLen, data); r != 0) return r;
    ++g_store.count;
    g_store.table[g_store.count - 1] = s;
    *id = g_store.count;
    // Works on the slot in the table, since the local s has already been copied there.
    if (s.e.flags & tf::DrawnBit) number(g_store.table[g_store.count - 1], *id, nullptr);
    return 0;
}

// The entry is written before the buffer check, so a return of -1 still leaves *entry filled. Null
// data reads the entry alone, whatever bufSize is.
int TsKrnlReadEnt(int32_t id, TsEntry* entry, int32_t bufSize, void* data) {
    Slot* s = slotOf(id);
    if (!s) return 1;
    if (entry) {
        *entry = s->e;
        entry->dataRef = 0;
    }
    if (data) {
        if (bufSize < s->e.dataLen) return -1;
        if (s->item && s->e.dataLen > 0) std::memcpy(data, s->item + 2, static_cast<size_t>(s->e.dataLen));
    }
    return 0;
}

// A null entry or null data leaves that half as it is. The sequence number comes from *entry, so
// read the entry, change it and write it back to keep the number.
int TsKrnlUpdateEnt(int32_t id, const TsEntry* entry, int32_t dataLen, const void* data) {
    Slot* s = slotOf(id);
    if (!s) return 1;
    if (entry) {
        // These two fields describe the pool item and must survive the overwrite; an entry
        // obtained from TsKrnlReadEnt has dataRef 0.
        int32_t len = s->e.dataLen;
        uint32_t ref = s->e.dataRef;
        s->e = *entry;
        s->e.dataLen = len;
        s->e.dataRef = ref;
    }
    if (data) {
        // The room is the item's rounded size: 5 bytes took 4 words, so (4 - 2) * 4 = 8 bytes fit
        // in place and 9 need a new item.
        int32_t capacity = s->item ? (static_cast<int32_t>(s->item[0]) - 2) * 4 : 0;
        if (s->item && dataLen > 0 && dataLen <= capacity) {
            s->item[1] = static_cast<uint32_t>(dataLen);
            std::memcpy(s->item + 2, data, static_cast<size_t>(dataLen));
            s->e.dataLen = dataLen;
        } else {
            // poolPut clears the slot it is given, so it gets a copy and the old data stays if
            // there is no room. A length of 0 also comes here and drops the data.
            Slot fresh = *s;
            if (int r = poolPut(fresh, dataLen, data); r != 0) return r;
            s->item = fresh.item;
            s->block = fresh.block;
            s->e.dataLen = fresh.e.dataLen;
            s->e.dataRef = fresh.e.dataRef;
        }
    }
    if (entry && (s->e.flags & tf::DrawnBit)) number(*s, id, nullptr);
    return 0;
}

// Each bit of mask must be set in the flags; an entity that lacks one is treated like an unknown
// identifier, with error 39 and tk::NTS.
int TsKrnlGetEtyp(uint32_t mask, int32_t id) {
    Slot* s = slotOf(id);
    if (s && (mask == tf::AnyFlags || (s->e.flags & mask) == mask)) return s->e.kind;
    TsKrnlReport(tl::Error, 39, "TsKrnlGetEtyp", id);
    return tk::NTS;
}

int TsKrnlGetEntMark(int32_t id) {
    Slot* s = slotOf(id);
    return s ? s->e.marker : -1;
}

int TsKrnlReadRecordSize(int32_t id) {
    Slot* s = slotOf(id);
    if (!s) {
        TsKrnlReport(tl::Error, 39, "TsKrnlReadRecordSize", id);
        return 0;
    }
    return s->e.dataLen;
}

int TsKrnlEntCount() { return g_store.count; }
int TsKrnlEntCapacity() { return g_store.capacity; }

int TsKrnlDataBlock(int32_t id) {
    Slot* s = slotOf(id);
    return s && s->item ? s->block : -1;
}

// The search starts behind `after`, so passing the last result back in continues the scan; a
// result of 0 marks its end. A mask of 0 matches whatever entity comes next.
static int findEnt(int32_t after, uint32_t mask) {
    if (after < 0) after = 0;
    for (int32_t id = after + 1; id <= g_store.count; ++id) {
        uint32_t f = g_store.table[id - 1].e.flags;
        if ((f & mask) == mask) return id;
    }
    return 0;
}

int TsKrnlFindEnt(int32_t after, uint32_t mask, TsEntry* entry) {
    int id = findEnt(after, mask);
    if (id && entry) TsKrnlReadEnt(id, entry, 0, nullptr);
    return id;
}

int TsKrnlFindEntKind(int32_t after, uint32_t mask, int32_t* kind) {
    int id = findEnt(after, mask);
    if (id && kind) *kind = g_store.table[id - 1].e.kind;
    return id;
}

int TsKrnlFindEntGroup(int32_t after, uint32_t mask, int32_t* group) {
    int id = findEnt(after, mask);
    if (id && group) *group = g_store.table[id - 1].e.attr.group;
    return id;
}

// Returns 0 at the end of the list and -1 on failure. The cursor then stays at the end until
// TsKrnlReset.
int TsKrnlNextOutput(TsEntry* entry) {
    if (!g_store.outputBuilt && !buildOutputList()) return -1;
    if (g_store.cursor >= g_store.output.size()) return 0;
    int32_t id = g_store.output[g_store.cursor++].second;
    if (entry && TsKrnlReadEnt(id, entry, 0, nullptr) != 0) return -1;
    return id;
}

int TsKrnlGetCurAttr(TsAttr* block) {
    if (!block) return 1;
    *block = g_store.cur;
    return 0;
}

int TsKrnlSetCurAttr(const TsAttr* block) {
    if (!block) return 1;
    g_store.cur = *block;
    return 0;
}

// The value is written even when the return is 1, which marks a scale within tc::Tol of zero.
int TsKrnlGetScale(double* out) {
    if (!out) return 1;
    *out = g_store.scale;
    return (g_store.scale == 0.0 || std::abs(g_store.scale) <= tc::Tol) ? 1 : 0;
}

int TsKrnlSetScale(double value) {
    g_store.scale = value;
    return 0;
}

int TsKrnlDissolveFlag(int mode, int* value) {
    if (!value) return 1;
    if (mode == 0) {
        *value = g_store.dissolveFlag;
        return 0;
    }
    if (mode != 1 || (*value != 0 && *value != 1)) return 1;
    g_store.dissolveFlag = *value;
    return 0;
}

int TsKrnlHideFlag(int mode, int* value) {
    if (!value) return 1;
    if (mode == 0) {
        *value = g_store.hideFlag;
        return 0;
    }
    if (mode != 1 || (*value != 0 && *value != 1)) return 1;
    g_store.hideFlag = *value;
    return 0;
}

// Keeps the table and the pool blocks of the last session; setting count, curBlock and curUsed to
// 0 lets their memory be filled again from the start.
int TsKrnlReset() {
    if (!g_store.table) {
        g_store.table = static_cast<Slot*>(TsKrnlMalloc(sizeof(Slot) * kTableStart, "TsKrnlAlloc"));
        if (!g_store.table) return -10;
        g_store.capacity = kTableStart;
    }
    try {
        g_store.output.clear();
        g_store.output.reserve(200);
        // The base entry 0 stays at the bottom of both stacks, so back() is valid with nothing
        // open and a size above 1 means that something is open.
        g_store.groupStack.assign(1, 0);
        g_store.groupStack.reserve(32);
        g_store.setStack.assign(1, 0);
        g_store.setStack.reserve(32);
        g_store.setText.clear();
        g_store.openedSets.clear();
    } catch (...) {
        return -10;
    }
    g_store.cursor = 0;
    g_store.curBlock = 0;
    g_store.curUsed = 0;
    g_store.count = 0;
    g_store.seqCounter = 0;
    g_store.drawnStorings = 0;
    g_store.outputBuilt = false;
    TsKrnlClearMessages();
    g_store.scale = 1.0;
    g_store.cur = TsAttr{};
    for (auto& slot : g_store.slots) slot = PlacementSlot{};
    return 0;
}
