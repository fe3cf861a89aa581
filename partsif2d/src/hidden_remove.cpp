// Hidden-line removal of a part session: silhouettes into the store, their plane, the entities
// cut against them, and the store kept or freed for the parts that follow.
#include <cstring>

#include "geom_util.h"
#include "tessaron/internal/hidden_removal.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

namespace {

// Copies the session's drawn silhouettes into the store, brings the stored ones into the frame of
// a common plane, and has LIN_HIDE and ARC_HIDE cut the drawn lines, circles and arcs against
// them. TsKrnlHide drives this through run. Silhouettes are numbered from 1: those kept from
// earlier parts come first (1 to prev), this session's follow (prev + 1 to total). TsKrnlHiders
// selects the silhouettes that may hide an entity, and TsKrnlHideOutput writes the resulting
// pieces back. At the end the store is either mapped back to world coordinates or freed.
TsSilRecord* sil(int number) {
    TsSilRecord* r = nullptr;
    sil_adm(tso::Get, &r, number);
    return r;
}

// Uses the same test as SIL_TO_MEM, because ctx.total is computed from this count before the
// silhouettes are stored. If the two tests differ, numbers up to total no longer match the
// records.
int drawnSilhouettes() {
    int n = 0;
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id; id = TsKrnlFindEnt(id, tf::Drawn, &e))
        if (e.kind == tk::SIL && e.marker == 0) ++n;
    return n;
}

// Each drawn silhouette of the session becomes a stored one.
bool SIL_TO_MEM() {
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        if (e.kind != tk::SIL || e.marker != 0) continue;
        TsSilRecord* r = nullptr;
        // The calls run left to right and stop at the first failure: the append sets r, and both
        // reads then work on r->list.
        if (sil_adm(tso::Append, &r, 0) < 0 || TsKrnlReadSilDat(id, r->list) != 0 || TsKrnlReadDpnt(r->list) != 0) {
            TsKrnlReport(tl::Error, 5, "SIL_TO_MEM", id);
            return false;
        }
        // Replaces the current attribute level that the append put in; TsKrnlHiders compares this
        // level with that of the entity.
        r->level = e.attr.level;
    }
    return true;
}

// The plane of silhouette i: its first circle or arc, else three of its points.
bool CALC_3X4(int i, TsPlacement* out) {
    TsSilRecord* r = sil(i);
    if (r && TsKrnlMakeCs(r->list, out) == 0) return true;
    if (r && r->list.pool.size() >= 3) {
        const auto& p = r->list.pool;
        // The first two points stay fixed while the third moves on, so one triple that gives no
        // frame does not end the search.
        for (size_t k = 2; k < p.size(); ++k)
            if (TsKrnlCs3Pnt(&p[0], &p[1], &p[k], nullptr, nullptr, out) == 0) return true;
    }
    TsKrnlReport(tl::Error, 60, "CALC_3X4", i);
    TsKrnlReport(tl::Error, 5, "CALC_3X4", i);
    return false;
}

// True when the plane differs from z = 0: its origin lies off it or its normal is tilted. An
// origin of (5, 3, 0) with normal (0, 0, 1) gives false, and the silhouettes then need no mapping.
bool isPlane(const TsPlacement& pl) {
    return std::fabs(pl.org.z) > tc::Tol || std::fabs(pl.ax[2].x) > tc::Tol || std::fabs(pl.ax[2].y) > tc::Tol;
}

// Maps silhouettes first .. first + count - 1 into (toLocal) or out of the system `pl`.
bool mapSils(int first, int count, const TsPlacement& pl, bool toLocal) {
    for (int i = first; i < first + count; ++i) {
        TsSilRecord* r = sil(i);
        if (!r) return false;
        auto& p = r->list.pool;
        if (p.empty()) continue;
        int n = static_cast<int>(p.size());
        // Source and target are the same array, so the points are mapped in place and a second
        // call would map them again.
        bool ok = toLocal ? TsKrnlGcs2cs(&pl, &pl.org, p.data(), n, p.data()) == 0
                          : TsKrnlCs2gcs(&pl, &pl.org, p.data(), n, p.data()) == 0;
        if (!ok) return false;
    }
    return true;
}

// All silhouettes into the plane's frame, and every silhouette's plane parallel to it.
bool MAP_SIL_plane(TsHideContext& ctx) {
    if (ctx.hasPlane && !mapSils(1, ctx.total, ctx.plane, true)) {
        TsKrnlReport(tl::Error, 5, "MAP_SIL");
        return false;
    }
    // The planes are computed after the mapping, so each normal is compared with the z axis of the
    // common frame.
    const TsPoint z{0, 0, 1};
    for (int i = 1; i <= ctx.total; ++i) {
        TsPlacement pl;
        if (!CALC_3X4(i, &pl)) return false;
        if (TsKrnlVpar(&pl.ax[2], &z) != 2) {
            TsKrnlReport(tl::Error, 95, "MAP_SIL", i);
            return false;
        }
    }
    return true;
}

bool hideAll(const TsHideContext& ctx) {
    bool ok = true;
    // Cutting an entity can add new ones through TsKrnlAddEnt. The count taken beforehand keeps
    // the loop from cutting those pieces again.
    const int last = TsKrnlEntCount();
    TsEntry e;
    for (int32_t id = TsKrnlFindEnt(0, tf::Drawn, &e); id && id <= last; id = TsKrnlFindEnt(id, tf::Drawn, &e)) {
        if (e.marker != 0) continue;
        // The hide call stands before "&& ok", so a failure on one entity is remembered but the
        // others are still processed.
        if (e.kind == tk::LIN)
            ok = LIN_HIDE(id, ctx) == 0 && ok;
        else if (e.kind == tk::CIR || e.kind == tk::ARC)
            ok = ARC_HIDE(id, ctx) == 0 && ok;
    }
    return ok;
}

bool run(TsHideContext& ctx, const TsPlacement* placement, int (*dissolve)(), TsSetAside& aside) {
    int dissolveFlag = 1;
    // The flag starts at 1, so dissolve is called only if TsKrnlDissolveFlag sets it to 0.
    TsKrnlDissolveFlag(0, &dissolveFlag);
    if (dissolveFlag == 0 && dissolve) dissolve();
    if (!SIL_TO_MEM()) return false;
    TsKrnlSetAsideFar(ctx, placement, aside);
    TsPlacement pl;
    if (!CALC_3X4(1, &pl)) return false;
    ctx.hasPlane = isPlane(pl);
    if (ctx.hasPlane) ctx.plane = pl;
    // Kept silhouettes are stored in world coordinates, so they first go into this part's
    // placement. Only then can the plane mapping below treat them like the session's own.
    if (ctx.prev > 0 && placement && !mapSils(1, ctx.prev, *placement, true)) {
        TsKrnlReport(tl::Error, 5, "MAP_SIL");
        return false;
    }
    if (ctx.total > 1 && !MAP_SIL_plane(ctx))
        return false;
    else if (ctx.total == 1 && ctx.hasPlane && !mapSils(1, 1, ctx.plane, true))
        return false;
    bool ok = hideAll(ctx);
    return ok;
}

// Kept silhouettes go back to world coordinates for the next part.
bool keepForLater(const TsHideContext& ctx, const TsPlacement* placement) {
    // Undoes the mappings of run in reverse order: out of the plane first, then out of the
    // placement.
    int n = sil_adm(tso::Count, nullptr, 0);
    if (ctx.hasPlane && !mapSils(1, n, ctx.plane, false)) return false;
    return !placement || mapSils(1, n, *placement, false);
}

}  // namespace

int TsKrnlHide(uint32_t flags, const TsPlacement* placement, int (*dissolve)()) {
    // Bit 0 or 1 asks to keep the store and bit 2 overrides both: flags 1 keeps it, 5 and 0 free
    // it.
    const bool keep = (flags & 0x3u) && !(flags & 0x4u);
    TsHideContext ctx;
    ctx.flags = flags;
    // Must be read before run appends the session's silhouettes, since prev is the border between
    // old and new numbers.
    ctx.prev = sil_adm(tso::Count, nullptr, 0);
    ctx.total = ctx.prev + drawnSilhouettes();
    if (ctx.total == 0) return 0;
    TsSetAside aside;
    bool ok = run(ctx, placement, dissolve, aside);
    if (keep) {
        ok = keepForLater(ctx, placement) && ok;
        TsKrnlTakeBack(aside);
    } else {
        sil_adm(tso::FreeAll, nullptr, 0);
    }
    if (ok) return 0;
    TsKrnlReport(tl::Error, 5, "TsKrnlHide");
    return 1;
}

// Goes from the newest silhouette down to the first, and the order matters: the kept ones change
// e.attr.hide, which would let the session's silhouettes pass their test if these came later. Both
// e and the stored levels are modified.
std::vector<TsSilRecord*> TsKrnlHiders(const TsHideContext& ctx, TsEntry& e) {
    std::vector<TsSilRecord*> out;
    for (int i = ctx.total; i >= 1; --i) {
        TsSilRecord* r = sil(i);
        if (!r) continue;
        if (i > ctx.prev) {
            if (e.attr.hide != 1 && e.attr.hide != 2) {
                // Skips the rest of the session's silhouettes. With prev 2 and total 5, i goes
                // from 5 to 3 and the loop's decrement makes it 2, the last kept one.
                i = ctx.prev + 1;
                continue;
            }
            if (r->level > e.attr.level + tc::Tol) out.push_back(r);
            continue;
        }
        // A kept silhouette hides the entity whatever its own level was, so it is put one above
        // it. The hide mode becomes 1 only for font 1 with flag 0x10 clear, otherwise 2.
        r->level = e.attr.level + 1;
        e.attr.hide = e.attr.font != 1 || (ctx.flags & 0x10u) ? 2 : 1;
        out.push_back(r);
    }
    return out;
}

bool TsKrnlReadHidden(int32_t id, TsEntry& e, int n, TsPoint* p) {
    if (TsKrnlReadEnt(id, &e, 0, nullptr) == 0 && TsKrnlGetpktENT(id, n, p) == 0) return true;
    TsKrnlReport(tl::Fatal, 38, "TsKrnlGetpktENT", id);
    return false;
}

bool TsKrnlClearHidden(int32_t id, const TsEntry& e, const char* name) {
    TsEntry gone = e;
    gone.flags = tf::Cleared;
    if (TsKrnlUpdateEnt(id, &gone, 0, nullptr) == 0) return true;
    TsKrnlReport(tl::Fatal, 35, name, id);
    return false;
}

int TsKrnlHideFailed(const char* name, int32_t id) {
    TsKrnlReport(tl::Error, 5, name, id);
    return 1;
}

// Entry j of the list opens a piece that ends at entry j + 1 and is hidden when its count is above
// 0. With t = 0, 0.3, 0.7, 1 and counts 0, 1, 0, 0, mode 2 writes 0 to 0.3 over the entity and
// adds 0.7 to 1 as a new one; mode 1 also writes the middle piece, in font 4.
int TsKrnlHideOutput(int32_t id, TsEntry e, int32_t pieceKind, int npts, const std::vector<TsIntr>& list,
                     const char* name, void (*pieceAt)(const void* ctx, double t0, double t1, TsPoint* pts),
                     const void* ctx) {
    const int32_t mode = e.attr.hide;
    const int32_t font = e.attr.font;
    std::vector<TsPoint> pts(static_cast<size_t>(npts));
    bool first = true;
    for (size_t j = 0; j + 1 < list.size(); ++j) {
        bool hidden = list[j].count > 0;
        if (hidden && mode != 1) continue;
        pieceAt(ctx, list[j].t, list[j + 1].t, pts.data());
        TsEntry piece = e;
        piece.kind = pieceKind;
        piece.attr.hide = 0;
        piece.attr.font = hidden ? 4 : font;
        int r;
        if (first) {
            r = TsKrnlUpdateEnt(id, &piece, 24 * npts, pts.data());
        } else {
            int32_t nid = 0;
            r = TsKrnlAddEnt(&nid, &piece, 24 * npts, pts.data());
        }
        if (r != 0) {
            TsKrnlReport(tl::Fatal, 35, name, id);
            TsKrnlReport(tl::Error, 5, name, id);
            return 1;
        }
        first = false;
    }
    // No piece was written, so nothing of the entity remains to be drawn and it is cleared.
    if (first && !TsKrnlClearHidden(id, e, name)) return 1;
    return 0;
}
