// The silhouette store: silhouettes kept across part sessions.
#include <memory>

#include "tessaron/internal/hidden_removal.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/store.h"

namespace {
// Holds the silhouettes in one vector shared by all callers, which reach it through sil_adm with
// numbers starting at 1 or directly through TsKrnlSilRecords. Removing and freeing also call
// TsKrnlSilStoreChanged; appending does not.
std::vector<TsSilSlot> g_sils;

bool valid(int index) {
    return index >= 1 && index <= static_cast<int>(g_sils.size()) && g_sils[static_cast<size_t>(index - 1)].record;
}
}  // namespace

std::vector<TsSilSlot>& TsKrnlSilRecords() { return g_sils; }

int sil_adm(int operation, TsSilRecord** record, int index) {
    switch (operation) {
    case tso::Append: {
        auto rec = std::make_unique<TsSilRecord>();
        TsAttr cur;
        if (TsKrnlGetCurAttr(&cur) == 0) rec->level = cur.level;
        // The record lives on the heap and the slot owns it, so this pointer survives growth of
        // the vector but not Remove or FreeAll.
        if (record) *record = rec.get();
        g_sils.push_back({std::move(rec)});
        return static_cast<int>(g_sils.size());
    }
    case tso::Remove:
        if (!valid(index)) break;
        // Later silhouettes move down by one: after removing 2 of 4, the former 3 and 4 answer to
        // 2 and 3.
        g_sils.erase(g_sils.begin() + (index - 1));
        TsKrnlSilStoreChanged();
        return 0;
    case tso::Get:
        if (!valid(index) || !record) break;
        *record = g_sils[static_cast<size_t>(index - 1)].record.get();
        return 0;
    case tso::Count: return static_cast<int>(g_sils.size());
    case tso::FreeAll:
        g_sils.clear();
        g_sils.shrink_to_fit();
        TsKrnlSilStoreChanged();
        return 0;
    default: TsKrnlReport(tl::Error, 42, "sil_adm", operation); return -1;
    }
    TsKrnlReport(tl::Error, 43, "sil_adm", index);
    return -1;
}
