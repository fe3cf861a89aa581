// Silhouettes kept as many times as they were drawn: a group whose parts lie at one place keeps
// the same silhouettes once per part, and cutting every line of every further part at each copy
// would make the group's cost grow with the square of its parts. Copies that are the same bit for
// bit cut a line alike, so one record stands for all of them.
#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "tessaron/internal/hidden_removal.h"

namespace {

bool sameOutline(const TsCtrList& a, const TsCtrList& b) {
    if (a.loops.size() != b.loops.size() || a.pool.size() != b.pool.size() || a.first != b.first || a.npts != b.npts)
        return false;
    for (size_t i = 0; i < a.loops.size(); ++i)
        if (a.loops[i].kinds != b.loops[i].kinds) return false;
    return a.pool.empty() || std::memcmp(a.pool.data(), b.pool.data(), a.pool.size() * sizeof(TsPoint)) == 0;
}

}  // namespace

bool TsKrnlJoinCopies(std::vector<TsSilSlot>& records, size_t firstNew) {
    bool joined = false;
    for (size_t p = std::max<size_t>(firstNew, 1); p < records.size(); ++p) {
        TsSilRecord* r = records[p].record.get();
        if (!r) continue;
        for (size_t q = p; q-- > 1;) {
            const TsSilRecord* earlier = records[q].record.get();
            if (!earlier || !sameOutline(earlier->list, r->list)) continue;
            records[q].record->copies += r->copies;
            records[p] = std::move(records[q]);
            records[q] = TsSilSlot{};
            joined = true;
            break;
        }
    }
    return joined;
}
