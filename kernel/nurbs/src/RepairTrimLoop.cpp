// Repair of a polyline trim loop in the unit square whose pieces miss each other at the seams,
// the apex line and the pole lines of closed surfaces.
#include <cmath>

#include "CBRepNURBSSurface.h"
#include "TrimLoops.h"

namespace {
// Ends closer than this in the unit square count as meeting; the same distance decides whether a
// control lies on a border or a pole line.
constexpr double kGap = 0.0001;
// Gaps up to this length are left alone by snapEnds, and any wider one is closed, however wide it
// is.
constexpr double kSnap = 1e-8;

// Holds references, so each change goes straight into the caller's loop. Indices wrap round the
// loop, which therefore must not be empty.
struct Context {
    TrimLoop& loop;
    const CBRepNURBSSurface& surface;

    std::size_t count() const { return loop.size(); }
    CBRepNURBSTrimCurve& at(std::size_t i) { return loop[i % loop.size()]; }
    // The size is added first because i is unsigned: with three curves, the one before 0 is (0 + 3
    // - 1) % 3 = 2.
    CBRepNURBSTrimCurve& previous(std::size_t i) { return loop[(i + loop.size() - 1) % loop.size()]; }
    bool meet(const CBRepPoint& p, const CBRepPoint& q) const { return PointsCoincide(p, q, surface, kGap); }
    bool apex(const CBRepPoint& p, const CBRepPoint& q) const { return OnApexLine(p, q, surface); }
};

// 0 none or several, else 1: u = 0, 2: u = 1, 3: v = 0, 4: v = 1 for every control.
int borderOf(const CBRepNURBSTrimCurve& c) {
    // Each side counts as touched until a control lies off it.
    bool on[4] = {true, true, true, true};
    for (int i = 0; i < c.ControlPointCount(); ++i) {
        const CBRepPoint p = c.ControlPoint(i);
        on[0] = on[0] && std::fabs(p.X()) < kGap;
        on[1] = on[1] && std::fabs(p.X() - 1) < kGap;
        on[2] = on[2] && std::fabs(p.Y()) < kGap;
        on[3] = on[3] && std::fabs(p.Y() - 1) < kGap;
    }
    int found = 0, which = 0;
    for (int k = 0; k < 4; ++k)
        if (on[k]) {
            ++found;
            which = k + 1;
        }
    // A curve shrunk into a corner such as (0, 0) lies on two sides at once, so no single opposite
    // side exists and it is left where it is.
    return found == 1 ? which : 0;
}

// The coordinate across the border is set exactly, so a small offset is lost: border 1 takes
// (0.00005, 0.3) to (1, 0.3). Callers rule out border 0, which would otherwise fall into the
// default.
CBRepPoint toOppositeSide(const CBRepPoint& p, int border) {
    switch (border) {
    case 1: return CBRepPoint(1, p.Y(), 0);
    case 2: return CBRepPoint(0, p.Y(), 0);
    case 3: return CBRepPoint(p.X(), 1, 0);
    default: return CBRepPoint(p.X(), 0, 0);
    }
}

// Moves a curve lying on one border to the opposite one when it misses its neighbours here and
// would fit them there. Neighbours are read afresh for each curve, so a move made earlier in the
// pass already counts for the next one.
bool seamPass(Context& c) {
    bool moved = false;
    const bool hasApex = c.surface.HasApex();
    for (std::size_t i = 0; i < c.count(); ++i) {
        CBRepNURBSTrimCurve& curve = c.at(i);
        const CBRepPoint start = curve.FirstControlPoint(), end = curve.LastControlPoint();
        const CBRepPoint prevEnd = c.previous(i).LastControlPoint(), nextStart = c.at(i + 1).FirstControlPoint();
        bool attention = !c.meet(start, prevEnd) && !c.meet(end, nextStart);
        // Two ends on the apex line need not meet, since apexBridges can join them later; it is
        // then enough that the other end misses its neighbour.
        if (hasApex)
            attention = attention || (!c.meet(start, prevEnd) && c.apex(end, nextStart)) ||
                        (c.apex(start, prevEnd) && !c.meet(end, nextStart));
        if (!attention) continue;
        const int border = borderOf(curve);
        if (border == 0) continue;
        // Only the two ends are tried at first, so a curve that would not fit keeps all its
        // controls.
        const CBRepPoint movedStart = toOppositeSide(start, border), movedEnd = toOppositeSide(end, border);
        const bool startMeets = c.meet(movedStart, prevEnd), endMeets = c.meet(movedEnd, nextStart);
        const bool fits =
            (startMeets && endMeets) ||
            (hasApex && ((startMeets && c.apex(movedEnd, nextStart)) || (endMeets && c.apex(movedStart, prevEnd))));
        if (!fits) continue;
        for (int k = 0; k < curve.ControlPointCount(); ++k)
            curve.SetControlPoint(k, toOppositeSide(curve.ControlPoint(k), border));
        moved = true;
    }
    return moved;
}

void apexBridges(Context& c) {
    for (std::size_t i = 0; i < c.count(); ++i) {
        // The points are copied, because the insertion below may reallocate the loop.
        const CBRepPoint end = c.at(i).LastControlPoint(), nextStart = c.at(i + 1).FirstControlPoint();
        if (!c.meet(end, nextStart) && c.apex(end, nextStart)) {
            // The bridge goes right behind curve i, and the extra step of i passes over it. After
            // the last curve it lands at the end of the loop, leading back to the first start.
            c.loop.insert(c.loop.begin() + long(i) + 1, CBRepNURBSTrimCurve(end, nextStart, 1));
            ++i;
        }
    }
}

bool nearPole(double v, const CBRepNURBSSurface& s) {
    return std::fabs(v - s.FirstPoleParameter()) < kGap || std::fabs(v - s.SecondPoleParameter()) < kGap;
}

// Handles a loop of one curve whose signed area is not positive. Stretches between controls on
// pole lines are tried on the opposite u side, and the loop is replaced only if the result runs
// counterclockwise.
void poleBridges(Context& c) {
    if (!c.surface.HasPoles() || c.count() != 1 || IsTrimLoopCounterClockwise(c.loop)) return;
    const CBRepNURBSTrimCurve& curve = c.loop[0];
    std::vector<int> poles;
    for (int i = 0; i < curve.ControlPointCount(); ++i)
        if (nearPole(curve.ControlPoint(i).Y(), c.surface)) poles.push_back(i);
    if (poles.size() < 2) return;
    // Moves for earlier pairs stay in the copy while later pairs are tried; if none succeeds, the
    // loop itself is unchanged.
    TrimLoop copy = c.loop;
    auto allU = [&](int from, int to, double u) {
        for (int i = from; i < to; ++i)
            if (std::fabs(copy[0].ControlPoint(i).X() - u) >= kGap) return false;
        return true;
    };
    for (std::size_t p = 0; p + 1 < poles.size(); ++p) {
        const int j = poles[p], k = poles[p + 1];
        const bool atZero = allU(j, k, 0), atOne = allU(j + 1, k, 1);
        if (atZero != atOne) {
            // Only controls strictly between the two on pole lines move, so with k = j + 1 nothing
            // changes. The first and last controls of the curve never move either.
            for (int i = j + 1; i < k; ++i) {
                const CBRepPoint q = copy[0].ControlPoint(i);
                copy[0].SetControlPoint(i, CBRepPoint(atZero ? 1 : 0, q.Y(), 0));
            }
        }
        // As the ends of the curve stay fixed, a closing bridge added for one pair remains right
        // for the later ones; the size test keeps it from being added twice.
        const CBRepPoint end = copy[0].LastControlPoint(), start = copy[0].FirstControlPoint();
        if (copy.size() == 1 && !c.meet(end, start) && OnPoleLine(end, start, c.surface))
            copy.emplace_back(end, start, 1);
        if (IsTrimLoopCounterClockwise(copy)) {
            c.loop = copy;
            return;
        }
    }
}

// Closes what remains by moving the last control of a curve onto the start of the next. A single
// curve is its own successor, so its end goes onto its own start.
void snapEnds(Context& c) {
    for (std::size_t i = 0; i < c.count(); ++i) {
        CBRepNURBSTrimCurve& curve = c.at(i);
        const CBRepPoint nextStart = c.at(i + 1).FirstControlPoint();
        if (curve.ControlPointCount() > 0 && (curve.LastControlPoint() - nextStart).Length() > kSnap)
            curve.SetControlPoint(curve.ControlPointCount() - 1, nextStart);
    }
}
}  // namespace

void RepairTrimLoop(TrimLoop& loop, const CBRepNURBSSurface& surface) {
    if (loop.empty()) return;
    // One curve that is no polyline or has no controls leaves the whole loop untouched.
    for (const CBRepNURBSTrimCurve& c : loop)
        if (!c.IsPolyline() || c.ControlPointCount() == 0) return;
    Context c{loop, surface};
    // A moved curve can make its neighbour fit in the next pass; the limit ends the loop even if
    // curves keep moving.
    for (int pass = 0; pass < 100 && seamPass(c); ++pass) {
    }
    // Bridges come after the seam moves, so they span only gaps those moves left. Snapping comes
    // last because it would pull ends across gaps that a move or a bridge should close.
    if (surface.HasApex()) apexBridges(c);
    poleBridges(c);
    snapEnds(c);
}
