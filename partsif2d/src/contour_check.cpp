// Closure check of contour lists (chaining and orienting loops), reversal, planarity.
#include <algorithm>
#include <cmath>

#include "geom_util.h"
#include "tessaron/internal/construct.h"
#include "tessaron/internal/contour.h"
#include "tessaron/internal/messages.h"
#include "tessaron/internal/packets.h"
#include "tessaron/internal/store.h"

using namespace tg;

namespace {

// A single element closes a loop when it is a closed polygon, a circle or a full ellipse.
bool singleClosed(TsCtrList& list, int element, int32_t kind) {
    // Only an open-ended kind needs its points compared here. A polygon must repeat its first
    // point as its last, and an ellipse must have six points whose start p[3] and end p[5]
    // coincide. Lines, open arcs and other kinds can't close on their own and give false.
    TsPoint* p = list.pts(element);
    int n = list.npts[static_cast<size_t>(element)];
    if (kind == tk::PGN) return n >= 2 && eq(p[0], p[n - 1]);
    if (kind == tk::CIR) return true;
    if (kind == tk::ELL) return n == 6 && eq(p[3], p[5]);
    return false;
}

// Mirrors a point across the X axis of a placement (local y negated).
TsPoint mirrorY(const TsPlacement& pl, TsPoint p) {
    TsPoint l = local(pl, p);
    l.y = -l.y;
    return global(pl, l);
}

// Reverses the sense of rotation by moving the axis point p[3] to the other side of the circle's
// plane: its local z is negated, so an axis point at z = 1 ends at z = -1. The other points stay
// put, and p is unchanged when no system can be built.
bool invCircle(TsPoint* p) {
    TsPlacement pl;
    if (TsKrnlCsAxis(&p[0], &p[3], &p[1], nullptr, &pl) != 0) return false;
    TsPoint l = local(pl, p[3]);
    l.z = -l.z;
    p[3] = global(pl, l);
    return true;
}

}  // namespace

// Reverses the direction of one element inside its own point array without changing its shape.
// Each kind has its own point layout, so kind must match what p holds. Returns 0, or 1 for an
// unlisted kind or degenerate geometry.
int TsKrnlInvPoints(int32_t kind, int n, TsPoint* p) {
    switch (kind) {
    case tk::LIN:
    case tk::VEC: std::swap(p[0], p[1]); return 0;
    case tk::PGN: std::reverse(p, p + n); return 0;
    case tk::CIR: return invCircle(p) ? 0 : 1;
    // Both steps belong together: exchanging start and end alone would describe the complementary
    // part of the circle, so the axis is flipped as well to keep the same arc.
    case tk::ARC: std::swap(p[1], p[2]); return invCircle(p) ? 0 : 1;
    case tk::HYP:
    case tk::PAR: std::swap(p[2], p[3]); return 0;
    case tk::ELL: {
        double a, b, s, e;
        TsPlacement pl;
        if (TsKrnlEllData(p, &a, &b, &s, &e, &pl) != 0) return 1;
        double span = e - s;
        // The range is in degrees. An open range exchanges its start p[3] and end p[5]. When the
        // span is about 0 or 360 these two coincide and a swap would change nothing, so p[4] is
        // mirrored instead.
        if (span >= tc::Tol && std::fabs(span - 360) >= tc::Tol)
            std::swap(p[3], p[5]);
        else
            p[4] = mirrorY(pl, p[4]);
        // Needed in both cases: turning the second half axis over reverses the normal formed by
        // the two half axes, and with it the sense of rotation.
        p[2] = mirrorY(pl, p[2]);
        return 0;
    }
    default: return 1;
    }
}

// Chains the elements of one loop end to start, keeping the first element and its direction fixed.
// Only ids, kinds, first and npts are permuted; the points in the pool stay where they are, and
// elements to be reversed are just noted in inversions. Returns 0 when closed, 1 when no closed
// chain results, 2 when an end point can't be had.
int SORT_EL(int firstIndex, int loopNo, TsCtrList& list, std::vector<int>& inversions) {
    TsLoop& loop = list.loops[static_cast<size_t>(loopNo)];
    const int n = loop.count();
    // The loop is rewritten in place while later steps still search by the old positions, so the
    // search reads from these copies. They also serve to undo everything on failure.
    const TsLoop saved = loop;
    const std::vector<int32_t> savedFirst(list.first.begin() + firstIndex, list.first.begin() + firstIndex + n);
    const std::vector<int32_t> savedN(list.npts.begin() + firstIndex, list.npts.begin() + firstIndex + n);
    const size_t savedInversions = inversions.size();
    auto endPoint = [&](int orig, int sel) -> TsPoint* {
        return GET_PKT(sel, savedN[static_cast<size_t>(orig)], saved.kinds[static_cast<size_t>(orig)],
                       list.pool.data() + savedFirst[static_cast<size_t>(orig)]);
    };
    // Drops just the inversions noted for this loop; those of loops sorted before it remain in the
    // vector.
    auto restore = [&] {
        loop = saved;
        std::copy(savedFirst.begin(), savedFirst.end(), list.first.begin() + firstIndex);
        std::copy(savedN.begin(), savedN.end(), list.npts.begin() + firstIndex);
        inversions.resize(savedInversions);
    };
    std::vector<char> used(static_cast<size_t>(n), 0);
    used[0] = 1;
    TsPoint* s0 = endPoint(0, tsel::Start);
    TsPoint* e0 = endPoint(0, tsel::End);
    if (!s0 || !e0) return 2;
    TsPoint S0 = *s0, E = *e0;
    // h is where the next search begins, one past the last match, so a loop that is already in
    // order finds each successor at the first try.
    int h = 1 % n;
    for (int i = 1; i < n; ++i) {
        int found = -1;
        bool reversed = false;
        for (int step = 0; step < n && found < 0; ++step, h = (h + 1) % n) {
            if (used[static_cast<size_t>(h)]) continue;
            TsPoint* st = endPoint(h, tsel::Start);
            TsPoint* en = endPoint(h, tsel::End);
            if (!st || !en) {
                restore();
                return 2;
            }
            // E is the free end of the chain. With E at (10,0), an element running from (10,5) to
            // (10,0) matches by its end, is marked reversed, and moves E on to (10,5).
            if (eq(*st, E)) {
                found = h;
                E = *en;
            } else if (eq(*en, E)) {
                found = h;
                reversed = true;
                E = *st;
            }
            if (found >= 0) break;
        }
        if (found < 0) {
            restore();
            TsKrnlReport(tl::Error, 97, "SORT_EL");
            return 1;
        }
        used[static_cast<size_t>(found)] = 1;
        // The new position is stored, not the old one in found, because INV_ELEM looks the element
        // up after the list has been reordered.
        if (reversed) inversions.push_back(firstIndex + i);
        loop.ids[static_cast<size_t>(i)] = saved.ids[static_cast<size_t>(found)];
        loop.kinds[static_cast<size_t>(i)] = saved.kinds[static_cast<size_t>(found)];
        list.first[static_cast<size_t>(firstIndex + i)] = savedFirst[static_cast<size_t>(found)];
        list.npts[static_cast<size_t>(firstIndex + i)] = savedN[static_cast<size_t>(found)];
        h = (found + 1) % n;
    }
    if (!eq(E, S0)) {
        // An open chain is not a closed loop: silhouettes and hatches need closed boundaries.
        restore();
        TsKrnlReport(tl::Error, 97, "SORT_EL");
        return 1;
    }
    return 0;
}

// Carries out the reversals noted by SORT_EL. The indices run through all loops in sequence and
// refer to the sorted order. Only the points in the list's pool change; the stored entities are
// not written.
int INV_ELEM(TsCtrList& list, const std::vector<int>& inversions) {
    for (int idx : inversions) {
        int l, pos;
        if (TsKrnlCtrFindElem(list, idx, &l, &pos) != 0) return 1;
        int32_t kind = list.loops[static_cast<size_t>(l)].kinds[static_cast<size_t>(pos)];
        if (TsKrnlInvPoints(kind, list.npts[static_cast<size_t>(idx)], list.pts(idx)) != 0) {
            TsKrnlReport(tl::Error, 2, "INV_ELEM", kind);
            return 1;
        }
    }
    return 0;
}

// Returns the worst result of all checked loops: 0 closed, 1 open or empty, 2 failure. An open
// loop doesn't stop the others from being sorted, while a failure does. The list's points must
// have been read beforehand, since closure is judged from the pool.
int TsKrnlCheckCtr(TsCtrList& list) {
    std::vector<int> inversions;
    int result = 0;
    int start = 0;
    for (size_t l = 0; l < list.loops.size() && result < 2; ++l) {
        const TsLoop& loop = list.loops[l];
        int r;
        if (loop.count() == 0)
            r = 1;
        else if (loop.count() == 1)
            r = singleClosed(list, start, loop.kinds[0]) ? 0 : 1;
        else
            r = SORT_EL(start, static_cast<int>(l), list, inversions);
        result = std::max(result, r);
        // start is the running index of the next loop's first element. Sorting permutes a loop
        // within its own range, so the counts stay valid.
        start += loop.count();
    }
    // Reversal waits until every loop has proved closed; otherwise the points keep their
    // direction.
    if (result == 0 && !inversions.empty() && INV_ELEM(list, inversions) != 0) result = 2;
    if (result == 2) TsKrnlReport(tl::Error, 5, "TsKrnlCheckCtr");
    return result;
}

// Takes the plane from the first circle or arc, whose centre, axis point and first point fix a
// system. Returns 0 with out set, 1 when that system can't be built, 2 when the list has no circle
// or arc.
int TsKrnlMakeCs(TsCtrList& list, TsPlacement* out) {
    int idx = 0;
    for (const auto& loop : list.loops)
        for (int i = 0; i < loop.count(); ++i, ++idx) {
            if (loop.kinds[static_cast<size_t>(i)] != tk::CIR && loop.kinds[static_cast<size_t>(i)] != tk::ARC)
                continue;
            TsPoint* p = list.pts(idx);
            if (TsKrnlCsAxis(&p[0], &p[3], &p[1], nullptr, out) != 0) {
                TsKrnlReport(tl::Error, 49, "TsKrnlMakeCs");
                return 1;
            }
            return 0;
        }
    return 2;
}

// Returns 0 for planar, 1 when a point lies off the plane, 2 when all points are collinear and -1
// for null or fewer than three points. Exactly three points return 0 at once, leaving out
// untouched.
int TsKrnlPntsPlanar(int count, const TsPoint* pts, TsPlacement* out) {
    if (!pts || count < 3) return -1;
    if (count == 3) return 0;
    TsPlacement pl;
    int third = -1;
    // Points collinear with the first two can't span a plane, so the search moves on until one
    // gives a valid system.
    for (int i = 2; i < count && third < 0; ++i)
        if (TsKrnlCs3Pnt(&pts[0], &pts[1], &pts[i], nullptr, nullptr, &pl) == 0) third = i;
    if (third < 0) return 2;
    if (out) *out = pl;
    for (int i = 2; i < count; ++i)
        if (std::fabs(local(pl, pts[i]).z) > tc::Tol) return 1;
    return 0;
}

// Returns 0 for planar, 1 for not planar and 2 when it can't be decided. A circle or arc, if
// present, dictates the plane; without one, all points in the pool are tested together.
int TsKrnlCtrPlanar(TsCtrList& list) {
    TsPlacement pl;
    int rc = TsKrnlMakeCs(list, &pl);
    if (rc == 1) return 2;
    if (rc == 0) {
        int idx = 0;
        for (const auto& loop : list.loops)
            for (int i = 0; i < loop.count(); ++i, ++idx) {
                int32_t k = loop.kinds[static_cast<size_t>(i)];
                TsPoint* p = list.pts(idx);
                // The axis point p[3] lies off the circle's plane on purpose, so circles and arcs
                // are compared by centre and axis rather than by testing all their points.
                bool in = (k == tk::CIR || k == tk::ARC)
                              ? TsKrnlCirInCs(&p[0], &p[3], &pl) == 0
                              : TsKrnlPntsInCs(list.npts[static_cast<size_t>(idx)], p, &pl) == 0;
                if (!in) {
                    TsKrnlReport(tl::Warning, 6, "TsKrnlCtrPlanar");
                    return 1;
                }
            }
        return 0;
    }
    switch (TsKrnlPntsPlanar(static_cast<int>(list.pool.size()), list.pool.data(), nullptr)) {
    case 0: return 0;
    case 2: TsKrnlReport(tl::Warning, 102, "TsKrnlCtrPlanar"); return 1;
    default: return 2;
    }
}

// Reverses each element in the store itself, unlike INV_ELEM. The order of the elements in the
// loop is left alone. A failed element sets the result to 1, and the rest are still processed.
int TsKrnlInvdir(const TsLoop& loop) {
    int result = 0;
    for (int i = 0; i < loop.count(); ++i) {
        int32_t id = loop.ids[static_cast<size_t>(i)], kind = loop.kinds[static_cast<size_t>(i)];
        int n = TsKrnlDefPntCnt(id, kind);
        if (n <= 0) {
            result = 1;
            continue;
        }
        std::vector<TsPoint> p(static_cast<size_t>(n));
        if (TsKrnlGetpktENT(id, n, p.data()) != 0) {
            result = 1;
            continue;
        }
        TsKrnlInvPoints(kind, n, p.data());
        if (TsKrnlUpdateEnt(id, nullptr, 24 * n, p.data()) != 0) {
            TsKrnlReport(tl::Fatal, 46, "TsKrnlInvdir", id);
            result = 1;
        }
    }
    return result;
}
