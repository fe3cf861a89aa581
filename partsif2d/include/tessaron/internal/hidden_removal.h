// Hidden-line removal: drawn lines, circles and arcs are cut at the outlines of the silhouettes
// above them; hidden pieces are dropped or dashed (font 4). Silhouettes may be kept across part
// sessions (in world coordinates) so that they also hide the parts added after them.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "tessaron/internal/contour.h"
#include "tessaron/internal/hidden.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/types.h"

// One stored silhouette: its loops (outline first, then holes) with their points, and its level.
struct TsSilRecord {
    TsCtrList list;
    double level = 0;
    // How many identical silhouettes the record stands for: the parts of a group placed at one
    // place keep the same silhouettes, and one record hides (and is moved) for all of them.
    int copies = 1;
};

// A place of the store: the record, and while it is kept in world coordinates whether it lies in
// the xy plane and then its box there, held beside the record so that finding the silhouettes
// near a part reads the store alone.
struct TsSilSlot {
    std::unique_ptr<TsSilRecord> record;
    bool flat = false;
    double lo[2] = {0, 0}, hi[2] = {0, 0};
};

// Operations of the silhouette store.
namespace tso {
constexpr int Append = 0, Remove = 1, Get = 2, Count = 3, FreeAll = 4;
}
// The silhouette store (static, across part sessions; records numbered from 1). Append: a new
// record with the current level, result the new count (*record set). Remove: record `index`.
// Get: *record = record `index` (error 43 when there is none). Count: the count. FreeAll: empties
// the store. Another operation: error 42. Failures give -1.
int sil_adm(int operation, TsSilRecord** record, int index);
// The store's places themselves, for setting some aside and taking them back.
std::vector<TsSilSlot>& TsKrnlSilRecords();

// Hidden-line removal at the end of a part session. `flags`: the part request's flag word
// (0x1/0x2 without 0x4 keeps the silhouettes for later parts, 0x10 removes instead of dashing
// behind kept silhouettes). `placement`: the part placement, null when inactive. `dissolve`: run
// first when the dissolve flag is clear (the session's dissolving step), may be null.
// 0, or 1 after error 5 under TsKrnlHide.
int TsKrnlHide(uint32_t flags, const TsPlacement* placement, int (*dissolve)() = nullptr);

// What hides one entity: the silhouettes (numbers from 1) and the entity's effective mode.
struct TsHideContext {
    uint32_t flags = 0;
    int prev = 0;   // silhouettes kept from earlier parts: numbers 1 .. prev
    int total = 0;  // all silhouettes
    bool hasPlane = false;
    TsPlacement plane;  // the silhouettes' plane when not the part's xy plane
};

// Kept silhouettes that cannot reach the part's drawing: in a group every part hides its lines
// behind the silhouettes of the parts before it, and only those near it can hide anything.
struct TsSetAside {
    std::vector<TsSilSlot> all;  // the store as it was; those taken out empty
    std::vector<size_t> taken;   // the kept silhouettes left in the store
    int earlier = 0;             // the kept silhouettes before setting aside
    bool active = false;
};
// After the part's silhouettes joined the store: sets aside the kept silhouettes (never the
// first, whose plane the hiding takes) whose box lies clear of the box of the part's drawn lines,
// circles and arcs, when the part and every silhouette concerned lie in the xy plane; ctx.prev and
// ctx.total count what stays.
void TsKrnlSetAsideFar(TsHideContext& ctx, const TsPlacement* placement, TsSetAside& aside);
// After the store went back to world coordinates: the boxes of the silhouettes in the store, the
// part's silhouettes joined into the kept ones they repeat (TsKrnlJoinCopies), then those set
// aside back in their places before them.
void TsKrnlTakeBack(TsSetAside& aside);
// The store's places were removed or emptied: the silhouettes near a part are filed anew.
void TsKrnlSilStoreChanged();

// Joins each record from `firstNew` on into an earlier one (never the first, whose plane the
// hiding takes) that holds the same silhouette bit for bit: the earlier record counts the new
// one's copies and takes its place, so that the records stay in the order of their newest copies
// (the order in which hiding meets them); its old place is left empty. Whether any was joined.
bool TsKrnlJoinCopies(std::vector<TsSilSlot>& records, size_t firstNew);

// Hiding of one entity (line, or circle/arc). 0, or 1 after a failure reported under the name.
int LIN_HIDE(int32_t id, const TsHideContext& ctx);
int ARC_HIDE(int32_t id, const TsHideContext& ctx);

// What hiding one entity shares. Reads entity `id` and the first `n` points of its packet; false,
// after error 38, when it cannot.
bool TsKrnlReadHidden(int32_t id, TsEntry& e, int n, TsPoint* p);
// Marks the entity cleared; false, after error 35 under the name, when that cannot be stored.
bool TsKrnlClearHidden(int32_t id, const TsEntry& e, const char* name);
// Reports error 5 under the name; 1.
int TsKrnlHideFailed(const char* name, int32_t id);
// One cut (`cut()` appends crossings to `list`) for all the silhouettes record `s` stands for, as
// if each were cut in turn: its crossings count as many times, or, where the cut made a report
// (so that every report is made as often), it is made again for each further copy; with
// `stopAtFailure` no further copy is cut after a result other than thr::Ok. The last cut's result.
template <class Cut>
int TsKrnlCutEveryCopy(const TsSilRecord& s, std::vector<TsIntr>& list, bool stopAtFailure, Cut cut) {
    const size_t from = list.size();
    const long reports = TsKrnlReportCount();
    int r = cut();
    if (s.copies < 2 || (stopAtFailure && r != thr::Ok)) return r;
    if (TsKrnlReportCount() == reports) {
        for (size_t i = from; i < list.size(); ++i) list[i].count *= s.copies;
        return r;
    }
    for (int k = 1; k < s.copies && !(stopAtFailure && r != thr::Ok); ++k) r = cut();
    return r;
}

// Cuts the entity at the outlines of each hider: `cut(outline)` appends the crossings to `list`
// (through LIN_CALC_HIDE or ARC_CALC_HIDE). thr::Ok; thr::OnOutline when the entity lies on an
// outline (it is cleared then); the cut's failure code when one fails.
template <class Cut>
int TsKrnlCutByHiders(int32_t id, const TsEntry& e, const std::vector<TsSilRecord*>& hiders, const char* name,
                      std::vector<TsIntr>& list, Cut cut) {
    for (TsSilRecord* s : hiders) {
        const int r = TsKrnlCutEveryCopy(*s, list, true, [&] { return cut(s->list); });
        if (r == thr::OnOutline) TsKrnlClearHidden(id, e, name);
        if (r != thr::Ok) return r;
    }
    return thr::Ok;
}

// The silhouettes that hide entity `e` (numbers from 1), adjusting e's mode and the kept
// silhouettes' levels as the kept silhouettes require.
std::vector<TsSilRecord*> TsKrnlHiders(const TsHideContext& ctx, TsEntry& e);

// Stores the pieces of an entity: boundaries t0 < t1 < ... with the coverage of each piece;
// `pieceAt(j, pts)` fills the packet of piece j. The first kept piece replaces the entity's data.
int TsKrnlHideOutput(int32_t id, TsEntry e, int32_t pieceKind, int npts, const std::vector<TsIntr>& list,
                     const char* name, void (*pieceAt)(const void* ctx, double t0, double t1, TsPoint* pts),
                     const void* ctx);
