// Fillet between an arc and a line: centres where the offset circles of the arc meet the offset
// lines of the line, in eight candidate slots.
#include <cmath>
#include <limits>
#include <memory>
#include <numbers>

#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "Diagnostics.h"
#include "Line.h"
#include "Part.h"

namespace {

// The counter-clockwise angle about n from a to b (radians, 0 to 2 pi).
double angleAbout(const CVec3& n, const CVec3& a, const CVec3& b) {
    // calcAngleToVec3 gives no more than pi, so the side has to be found separately: n ^ a points
    // a quarter turn counter-clockwise from a, and a b more than pi/2 away from it lies on the
    // other side. With n = z, a = x and b = -y the plain angle is 90 degrees and the result 270.
    const double angle = a.calcAngleToVec3(b);
    return (n ^ a).calcAngleToVec3(b) > std::numbers::pi / 2 ? 2 * std::numbers::pi - angle : angle;
}

// One candidate fillet: its centre, its touch points on both curves, and the arc it owns. The
// centre comes from the intersections, the rest is filled in by the selection loop.
struct Slot {
    CVec3 centre, onArc, onLine;
    std::unique_ptr<Circle_Arc> arc;
    bool sense = false;
};

}  // namespace

// Returns a fillet the caller owns, or null. The arc and the line are trimmed only after a
// candidate has been chosen, so a null result leaves both unchanged. arcFirst tells whether the
// path runs from arc to line or from line to arc.
Circle_Arc* CMRISO13584::arc_fillet_2_ent(Circle_Arc* a, Line* l, double r, int cad, bool arcFirst) {
    // Only read, not advanced, so a failed attempt uses up no id here.
    const int id = CurrentPart()->m_nextEntityId;
    const int style = CurrentPart()->m_curveStyle;
    const CVec3 c = a->Center();
    const double ra = a->Radius();
    const CVec3 n = a->Normal();
    const bool s = a->Sense();
    const CVec3 lb = l->BeginPoint(), le = l->EndPoint();
    const CVec3 d = UnitOf(le - lb);
    // The unit vector in the arc's plane at right angles to the line; the two offset lines lie at
    // r and -r along it.
    const CVec3 x = UnitOf(n ^ d);
    const CVec3 aBegin = a->BeginPoint(), aEnd = a->EndPoint();

    // Offset circles and lines; the centres are where they meet.
    const CVec3 ref = aBegin - c;
    const Circle_Arc offsetCircles[2] = {
        Circle_Arc(c.x, c.y, c.z, n.x, n.y, n.z, ref.x, ref.y, ref.z, ra + r, 0, 360, true, 0, id, style),
        Circle_Arc(c.x, c.y, c.z, n.x, n.y, n.z, ref.x, ref.y, ref.z, ra - r, 0, 360, true, 0, id, style)};
    const CVec3 offsets[2] = {x * r, x * -r};
    Slot slots[8];
    int counts[4];
    bool any = false;
    // pair / 2 picks the circle, pair % 2 the side of the line. Pair 3 is the inner circle with
    // the -x line, and its crossings go to slots 6 and 7.
    for (int pair = 0; pair < 4; ++pair) {
        const CVec3& off = offsets[pair % 2];
        int count = offsetCircles[pair / 2].IntersectLine(lb + off, le + off, slots[2 * pair].centre,
                                                          slots[2 * pair + 1].centre);
        // A line off the arc's plane (-1) has no usable crossing.
        counts[pair] = count < 0 ? 0 : count;
        any = any || counts[pair] != 0;
    }
    if (!any) {
        LogError("ARC_FILLET_2_ENT: no arcs found from entnm1 to entnm2");
        return nullptr;
    }

    const CVec3 aRef = aEnd - c;
    Slot* chosen = nullptr;
    // The measure compared below is an angle when the arc comes first and a length otherwise,
    // hence two starting values.
    double best = arcFirst ? 2 * std::numbers::pi : std::numeric_limits<double>::max();
    for (int k = 0; k < 8; ++k) {
        const int count = counts[k / 2];
        // The odd slot of a pair holds a centre only when there were two crossings.
        if (count == 0 || (k % 2 == 1 && count != 2)) continue;
        Slot& slot = slots[k];
        const CVec3 i = slot.centre;
        slot.onArc = c + UnitOf(i - c) * ra;
        // Undoes the offset that led to this centre: slots 0, 1, 4 and 5 came from the +x line.
        slot.onLine = (k % 4 < 2) ? i - x * r : i + x * r;
        // On the outer circle (slots 0 to 3) the fillet bends against the arc and needs the
        // opposite sense; on the inner one it bends the same way.
        slot.sense = k < 4 ? !s : s;
        slot.arc = std::make_unique<Circle_Arc>(i.x, i.y, i.z, n.x, n.y, n.z, aRef.x, aRef.y, aRef.z, r, 0, 360,
                                                slot.sense, cad, id, style);
        slot.arc->SetEndPoints(slot.onArc.x, slot.onArc.y, slot.onArc.z, slot.onLine.x, slot.onLine.y, slot.onLine.z);
        // Read back after SetEndPoints, since the tests below must allow for a normal that differs
        // from n.
        const CVec3 nk = slot.arc->Normal();
        // Tangency: the candidate runs on from the arc and arrives along the line.
        CVec3 t1 = UnitOf(n ^ (slot.onArc - c));
        if (s) t1 = -t1;
        CVec3 t2 = UnitOf(nk ^ UnitOf(slot.onArc - i));
        if (slot.sense) t2 = -t2;
        if (!nk.equals(n)) t2 = -t2;
        CVec3 t3 = UnitOf(nk ^ UnitOf(slot.onLine - i));
        if (slot.sense) t3 = -t3;
        if (!t1.equals(t2) || !t3.equals(d) || !UnitOf(slot.onLine - lb).equals(d) ||
            !((slot.onLine - lb).Length() > 0.001))
            continue;
        // Sweep: at most half a turn.
        const CVec3 toLine = UnitOf(slot.onLine - i), toArc = UnitOf(slot.onArc - i);
        double alpha = angleAbout(nk, toLine, toArc), beta = angleAbout(nk, toArc, toLine);
        // The angles are counter-clockwise, while a true sense runs the other way here: 270
        // degrees becomes a sweep of 90.
        if (slot.sense) {
            alpha = 2 * std::numbers::pi - alpha;
            beta = 2 * std::numbers::pi - beta;
        }
        if ((arcFirst ? beta : alpha) > std::numbers::pi) continue;
        double measure;
        if (arcFirst) {
            const double gamma = ref.calcAngleToVec3(slot.onArc - c);
            bool cw = slot.sense;
            if ((n ^ ref).calcAngleToVec3(slot.onArc - c) > std::numbers::pi / 2) cw = !cw;
            measure = cw ? 2 * std::numbers::pi - gamma : gamma;
        } else {
            // With the line first, the touch point nearest to the line's begin wins.
            measure = (slot.onLine - lb).Length();
        }
        if (measure < best) {
            best = measure;
            chosen = &slot;
        }
    }
    if (!chosen) return nullptr;

    auto fillet = std::make_unique<Circle_Arc>(*chosen->arc);
    const CVec3 ta = chosen->onArc, tl = chosen->onLine;
    if (arcFirst) {
        l->SetBegin(tl.x, tl.y, tl.z);
        a->SetEndPoints(aBegin.x, aBegin.y, aBegin.z, ta.x, ta.y, ta.z);
    } else {
        l->SetEnd(tl.x, tl.y, tl.z);
        a->SetEndPoints(ta.x, ta.y, ta.z, aEnd.x, aEnd.y, aEnd.z);
        // The candidate was built from arc to line; with the line first its ends are swapped to
        // follow the path.
        const CVec3 fb = fillet->BeginPoint(), fe = fillet->EndPoint();
        fillet->SetEndPoints(fe.x, fe.y, fe.z, fb.x, fb.y, fb.z);
    }
    fillet->SetId(id);
    return fillet.release();
}
