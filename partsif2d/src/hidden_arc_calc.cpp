// Crossings of a circle (the full circle of an arc being hidden) with the loops of a silhouette,
// and the coverage of points of the arc.
#include <algorithm>
#include <cmath>

#include "tessaron/internal/contour.h"
#include "tessaron/internal/hidden_arc.h"
#include "tessaron/internal/messages.h"

namespace {

// Finds where the circle of an arc crosses silhouette loops and turns the crossings into coverage
// along the arc. ARC_CALC_HIDE collects the points of one loop at a time through lineMember and
// arcMember, whose candidates go through take, then adds them to the shared list as alternating +1
// and -1 changes by arc length. ARC_MERGE_INTR must run after the outlines have been cut: it sums
// these changes into running counts. Points are tested for coverage by walking the line from the
// point to the arc's centre.
double dist2(const TsPoint& a, const TsPoint& b) { return std::hypot(a.x - b.x, a.y - b.y); }
bool same2(const TsPoint& a, const TsPoint& b) {
    return std::fabs(a.x - b.x) <= tc::Tol && std::fabs(a.y - b.y) <= tc::Tol;
}

struct Circle {
    const TsArcData* arc;
    TsCtrList* list;
    // Points are found by base + m over the whole list, kinds by m within the loop, so base must
    // be the number of members in the loops before.
    int base, count, loop;
    const TsPoint* pts(int m) const { return list->pts(base + m); }
    int32_t kind(int m) const { return list->loops[static_cast<size_t>(loop)].kinds[static_cast<size_t>(m)]; }
};

TsPoint along(const TsPoint& a, const TsPoint& b, double s) {
    double l = dist2(a, b);
    return {a.x + (b.x - a.x) * s / l, a.y + (b.y - a.y) * s / l, a.z};
}

// A crossing at the end vertex of member i: kept when the outline passes from inside the circle
// to outside there (or back), not when it only touches it.
Keep ARC_KEEP_INTR(const Circle& c, int i) {
    const TsArcData& a = *c.arc;
    // A step s along a tangent leaves the circle by about s * s / (2r), so this one gives about
    // 1e-8 at ordinary radii: r = 50 gives a step of 0.001 and 1e-6 / 100 = 1e-8.
    const double step = std::sqrt(2e-8 * a.r + 1e-16);
    auto side = [&](const TsPoint& p) { return dist2(p, a.c) - a.r; };
    const TsPoint* q = c.pts(i);
    int32_t kind = c.kind(i);
    if (kind != tk::LIN && kind != tk::CIR && kind != tk::ARC) {
        TsKrnlReport(tl::Error, 2, "ARC_KEEP_INTR", kind);
        return KeepFail;
    }
    TsPoint before =
        kind == tk::LIN ? along(q[0], q[1], dist2(q[0], q[1]) - step) : TsKrnlArcNearEnd(TsKrnlArcOfPts(q));
    double sb = side(before);
    if (std::fabs(sb) <= tc::Tol) {
        TsKrnlReport(tl::Error, 5, "ARC_KEEP_INTR");
        return KeepFail;
    }
    int j = i;
    for (int k = 0; k < c.count; ++k) {
        j = CALC_INDX(j, c.count);
        const TsPoint* n = c.pts(j);
        TsPoint after = c.kind(j) == tk::LIN ? along(n[0], n[1], step) : TsKrnlArcNearStart(TsKrnlArcOfPts(n));
        double sa = side(after);
        // A member that starts along the circle does not tell the side yet, so the next one is
        // asked.
        if (std::fabs(sa) <= tc::Tol) continue;
        return (sa > 0) != (sb > 0) ? KeepYes : KeepNo;
    }
    return KeepNo;
}

// Takes point x of member i (touching or not); at the member's end point ARC_KEEP_INTR decides.
int take(const Circle& c, int i, const TsPoint& x, bool onMember, std::vector<TsPoint>& pts) {
    const TsPoint* q = c.pts(i);
    const TsPoint& end = c.kind(i) == tk::LIN ? q[1] : q[2];
    if (same2(x, end)) {
        Keep k = ARC_KEEP_INTR(c, i);
        if (k == KeepFail) return thr::Failed;
        if (k == KeepYes) pts.push_back(x);
        return thr::Ok;
    }
    // A point at the member's start is left to the member before, whose end it is; otherwise a
    // shared vertex would count twice.
    if (onMember) pts.push_back(x);
    return thr::Ok;
}

int lineMember(const Circle& c, int i, std::vector<TsPoint>& pts) {
    const TsArcData& a = *c.arc;
    const TsPoint* q = c.pts(i);
    double lq = dist2(q[0], q[1]);
    if (lq <= tc::Tol) return thr::Ok;
    TsPoint u{(q[1].x - q[0].x) / lq, (q[1].y - q[0].y) / lq, 0};
    // foot is the signed distance from q[0] to the point of the line nearest the centre, h the
    // centre's distance from the line. For a member (0,0) to (10,0), centre (4,3) and r = 5, foot
    // is 4, h is 3 and half is 4: the crossings lie at 0 and 8, and the one at 0 is dropped as the
    // start.
    double foot = (a.c.x - q[0].x) * u.x + (a.c.y - q[0].y) * u.y;
    double h = std::fabs((a.c.x - q[0].x) * u.y - (a.c.y - q[0].y) * u.x);
    if (h > a.r + tc::Tol) return thr::Ok;
    bool touching = std::fabs(h - a.r) <= tc::Tol;
    double half = touching ? 0 : std::sqrt(std::max(0.0, a.r * a.r - h * h));
    // The crossings' distances along the member, taken from an array: GCC 12 at -O2 (partial
    // redundancy elimination with basic-block vectorisation) computed the second crossing
    // wrongly when the distance was chosen inside the loop.
    const double distances[2] = {foot - half, foot + half};
    for (int k = 0; k < (touching ? 1 : 2); ++k) {
        const double s = distances[k];
        TsPoint x{q[0].x + s * u.x, q[0].y + s * u.y, a.c.z};
        bool on = !touching && s > tc::Tol && s < lq + tc::Tol;
        if (int r = take(c, i, x, on, pts); r != thr::Ok) return r;
    }
    return thr::Ok;
}

// Whether the member's range covers the arc's whole range.
bool covers(const TsArcData& m, const TsArcData& a) {
    if (m.full) return true;
    // Lifts the arc's start by whole turns into the member's range. With a member from 6.0 to 7.0
    // and an arc from 0.1 to 0.5, s becomes 6.383 and the end 6.783, so the arc is covered.
    double s = a.a1;
    while (s < m.a1 - tc::Tol) s += tc::TwoPi;
    return s + (a.a2 - a.a1) <= m.a2 + tc::Tol;
}

int arcMember(const Circle& c, int i, std::vector<TsPoint>& pts) {
    const TsArcData& a = *c.arc;
    TsArcData m = TsKrnlArcOfPts(c.pts(i));
    double d = dist2(a.c, m.c);
    if (d < tc::Tol) return std::fabs(a.r - m.r) <= tc::Tol && covers(m, a) ? thr::OnOutline : thr::Ok;
    // Circles that are apart, touch from outside or lie one within the other without touching add
    // nothing.
    if (d >= a.r + m.r - tc::Tol || d < std::fabs(a.r - m.r) - tc::Tol) return thr::Ok;
    TsPoint u{(m.c.x - a.c.x) / d, (m.c.y - a.c.y) / d, 0};
    if (std::fabs(d - std::fabs(a.r - m.r)) <= tc::Tol) {
        // The touching point lies on the line of centres, towards the member's centre when the
        // arc's circle is the larger, else on the far side.
        double dir = a.r >= m.r ? 1 : -1;
        TsPoint x{a.c.x + dir * a.r * u.x, a.c.y + dir * a.r * u.y, a.c.z};
        if (m.full) return thr::Ok;
        // A circle touching the member from within or without crosses it only where the outline
        // passes on at the member's end (ARC_KEEP_INTR decides there); within its run the circle
        // stays on one side, whichever way the member runs.
        return take(c, i, x, false, pts);
    }
    // l is the distance from the arc's centre to the common chord and w half that chord. Radii 3
    // and 4 with d = 5 give l = 1.8 and w = 2.4. The fabs keeps rounding from putting a negative
    // number under the root.
    double l = (a.r * a.r - m.r * m.r + d * d) / (2 * d);
    double w = std::sqrt(std::fabs(a.r * a.r - l * l));
    for (double sgn : {-1.0, 1.0}) {
        TsPoint x{a.c.x + l * u.x - sgn * w * u.y, a.c.y + l * u.y + sgn * w * u.x, a.c.z};
        if (int r = take(c, i, x, TsKrnlOnArcMember(m, x, false), pts); r != thr::Ok) return r;
    }
    return thr::Ok;
}

}  // namespace

// Gives the arc length from a1 to x by increasing angle. A crossing outside the arc gets a value
// beyond the arc's length and stays in the list, since the merge needs the whole circle. With a1 =
// 5, r = 2 and x at angle 1, the result is (7.283 - 5) * 2 = 4.57.
double TsKrnlArcParam(const TsArcData& a, const TsPoint& x) {
    double ang = TsKrnlAngleAbout(a.c, x);
    while (ang < a.a1 - tc::Tol) ang += tc::TwoPi;
    return std::max(0.0, ang - a.a1) * a.r;
}

TsPoint TsKrnlArcPointAt(const TsArcData& a, double t) { return TsKrnlArcPoint(a, a.a1 + t / a.r); }

// The line is infinite, so crossings behind x have negative t. Their sum tells whether x is inside
// when the first crossing ahead is met; with none ahead, x is outside.
bool PNT_IS_HIDDEN(const TsPoint& x, const TsArcData& a, TsCtrList& list, int loop) {
    std::vector<TsIntr> e;
    if (LIN_CALC_HIDE(x, a.c, list, e, loop) != thr::Ok) return false;
    TsKrnlSortIntr(e);
    int sum = 0;
    for (const auto& k : e) {
        if (k.t > tc::Tol) return sum > 0;
        sum += k.count;
    }
    return false;
}

// Adds up the changes at or behind x over the hiders. An outer loop entered at -8 gives +1 and its
// hole entered at -5 gives -1, so a point in the hole has 0.
int NUM_PNT_HIDDEN(const TsPoint& x, const TsArcData& a, const std::vector<TsSilRecord*>& hiders) {
    std::vector<TsIntr> e;
    for (TsSilRecord* s : hiders) TsKrnlCutEveryCopy(*s, e, false, [&] { return LIN_CALC_HIDE(x, a.c, s->list, e); });
    std::sort(e.begin(), e.end(), [](const TsIntr& p, const TsIntr& q) { return p.t < q.t; });
    int sum = 0;
    for (const auto& k : e)
        if (k.t < tc::Tol) sum += k.count;
    return sum;
}

int ARC_CALC_HIDE(const TsArcData& a, TsCtrList& list, std::vector<TsIntr>& out) {
    int base = 0;
    for (int l = 0; l < static_cast<int>(list.loops.size()); ++l) {
        Circle c{&a, &list, base, list.loops[static_cast<size_t>(l)].count(), l};
        base += c.count;
        std::vector<TsPoint> pts;
        for (int i = 0; i < c.count; ++i) {
            int32_t kind = c.kind(i);
            int r;
            if (kind == tk::LIN)
                r = lineMember(c, i, pts);
            else if (kind == tk::CIR || kind == tk::ARC)
                r = arcMember(c, i, pts);
            else {
                TsKrnlReport(tl::Error, 2, "ARC_CALC_HIDE", kind);
                r = thr::Failed;
            }
            if (r != thr::Ok) return r;
        }
        if (pts.size() == 1 || pts.empty()) continue;
        // A closed loop is left as often as it is entered, so an odd number cannot be paired.
        if (pts.size() % 2 != 0) {
            TsKrnlReport(tl::Error, 94, "ARC_CALC_HIDE");
            return thr::Failed;
        }
        std::vector<double> ts;
        for (const auto& p : pts) ts.push_back(TsKrnlArcParam(a, p));
        std::sort(ts.begin(), ts.end());
        // The stretch between the first two crossings fixes the sign: with crossings at 2 and 6
        // the point at 4 is tested. If it is inside, the first crossing enters the loop, which
        // adds 1 for loop 0 and takes 1 away for a later loop, a hole.
        bool inside = PNT_IS_HIDDEN(TsKrnlArcPointAt(a, (ts[0] + ts[1]) / 2), a, list, l);
        int32_t cnt = (l == 0) == inside ? 1 : -1;
        for (double t : ts) {
            out.push_back({cnt, t});
            cnt = -cnt;
        }
    }
    return thr::Ok;
}

void ARC_MERGE_INTR(std::vector<TsIntr>& list, double length, const TsArcData& a,
                    const std::vector<TsSilRecord*>& hiders) {
    // Without crossings the coverage is the same all along, so one point in the middle decides it.
    if (list.empty()) {
        int c0 = NUM_PNT_HIDDEN(TsKrnlArcPointAt(a, length / 2), a, hiders);
        list = {{c0, 0}, {c0, length}};
        return;
    }
    list.push_back({0, 0});
    list.push_back({0, length});
    TsKrnlSortIntr(list);
    // The count is taken in the middle of the widest gap, as far as possible from a crossing,
    // where tolerances could spoil it.
    size_t widest = 1;
    for (size_t k = 1; k < list.size(); ++k)
        if (list[k].t - list[k - 1].t > list[widest].t - list[widest - 1].t) widest = k;
    int c0 =
        list.size() > 1 ? NUM_PNT_HIDDEN(TsKrnlArcPointAt(a, (list[widest].t + list[widest - 1].t) / 2), a, hiders) : 0;
    // The sum starts after that gap and wraps round the list, which works because the changes of a
    // loop cancel over the full circle. Counts 0, +1, -1, 0 at 0, 3, 4, 20 with c0 = 0 start at
    // the last entry and become 0, 1, 0, 0.
    int32_t sum = c0;
    for (size_t n = 0; n < list.size(); ++n) {
        auto& e = list[(widest + n) % list.size()];
        e.count = sum += e.count;
    }
    TsKrnlKeepChanges(list, length);
}
