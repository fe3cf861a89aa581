// Fillet between two arcs: centres where the offset circles of the two arcs meet.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "CMRISO13584.h"
#include "Circle_Arc.h"
#include "Part.h"

namespace {

// The three offset circles of an arc (radii R + r, R - r, r - R), as full circles.
std::vector<Circle_Arc> offsetCircles(const Circle_Arc& a, double r, int id, int style) {
    const CVec3 c = a.Center(), n = a.Normal(), ref = a.BeginPoint() - c;
    const double ra = a.Radius();
    std::vector<Circle_Arc> circles;
    for (double radius : {ra + r, ra - r, r - ra})
        circles.emplace_back(c.x, c.y, c.z, n.x, n.y, n.z, ref.x, ref.y, ref.z, radius, 0, 360, true, 0, id, style);
    return circles;
}

// Whether the second arc's circle lies in the first arc's plane: its centre within 0.001 of that
// plane and the planes parallel closely enough that no point of either circle leaves the other's
// plane by more than 0.001. A centre and a begin point in the plane are not enough: a circle turned
// about the line through both centres keeps them there.
bool samePlane(const Circle_Arc& a1, const Circle_Arc& a2) {
    constexpr double kPlaneTolerance = 0.001;
    const CVec3 n1 = UnitOf(a1.Normal()), n2 = UnitOf(a2.Normal());
    const double reach = std::max(std::fabs(a1.Radius()), std::fabs(a2.Radius()));
    return std::fabs(a2.Center().distToPlane(a1.Center(), n1)) <= kPlaneTolerance &&
           reach * (n1 ^ n2).Length() <= kPlaneTolerance;
}

}  // namespace

Circle_Arc* CMRISO13584::arc_fillet_2_ent(Circle_Arc* a1, Circle_Arc* a2, double r, int cad) {
    const CVec3 c1 = a1->Center(), c2 = a2->Center();
    if (c1 == c2 || !samePlane(*a1, *a2)) return nullptr;
    const int id = CurrentPart()->m_nextEntityId;
    const int style = CurrentPart()->m_curveStyle;
    const double r1 = a1->Radius(), r2 = a2->Radius();
    const CVec3 n1 = a1->Normal();
    const bool s1 = a1->Sense(), s2 = a2->Sense();

    std::vector<CVec3> candidates;
    const auto circles1 = offsetCircles(*a1, r, id, style);
    const auto circles2 = offsetCircles(*a2, r, id, style);
    for (const Circle_Arc& o1 : circles1) {
        for (const Circle_Arc& o2 : circles2) {
            // A circle of radius 0 has no defined crossing, arcs in different planes (-1) none.
            if (o1.Radius() == 0 || o2.Radius() == 0) continue;
            CVec3 p, q;
            const int count = o1.IntersectArc(o2, p, q);
            if (count == 0 || count == -1) continue;
            candidates.push_back(p);
            if (count == 2) candidates.push_back(q);
        }
    }

    const CVec3 begin1 = a1->BeginPoint(), ref1 = begin1 - c1;
    double best = 2 * std::numbers::pi;
    int chosen = -1;
    bool chosenSense = false;
    CVec3 bestT1, bestT2;
    for (size_t k = 0; k < candidates.size(); ++k) {
        const CVec3 p = candidates[k];
        CVec3 t1, t2;
        if ((p - c1).Length() > r) {
            t1 = c1 + UnitOf(p - c1) * r1;
            t2 = c2 + UnitOf(p - c2) * r2;
        } else {
            t1 = p + UnitOf(c1 - p) * r;
            t2 = p + UnitOf(c2 - p) * r;
        }
        const bool sense = UnitOf(t1 - c1).equals(UnitOf(t1 - p)) ? s1 : !s1;
        double gamma = ref1.calcAngleToVec3(t1 - c1);
        if ((n1 ^ ref1).calcAngleToVec3(t1 - c1) > std::numbers::pi / 2) gamma = 2 * std::numbers::pi - gamma;
        if (s1) gamma = 2 * std::numbers::pi - gamma;
        const bool internal2 = UnitOf(t2 - c2).equals(UnitOf(t2 - p));
        const bool consistent = internal2 ? sense == s2 : sense != s2;
        if (consistent && gamma < best) {
            best = gamma;
            chosen = static_cast<int>(k);
            chosenSense = sense;
            bestT1 = t1;
            bestT2 = t2;
        }
    }
    if (chosen < 0) return nullptr;

    const CVec3 p = candidates[static_cast<size_t>(chosen)];
    const CVec3 ref = a1->EndPoint() - c1;
    auto fillet = std::make_unique<Circle_Arc>(p.x, p.y, p.z, n1.x, n1.y, n1.z, ref.x, ref.y, ref.z, r, 0, 360,
                                               chosenSense, cad, id, style);
    const CVec3 end2 = a2->EndPoint();
    a1->SetEndPoints(begin1.x, begin1.y, begin1.z, bestT1.x, bestT1.y, bestT1.z);
    a2->SetEndPoints(bestT2.x, bestT2.y, bestT2.z, end2.x, end2.y, end2.z);
    fillet->SetEndPoints(bestT1.x, bestT1.y, bestT1.z, bestT2.x, bestT2.y, bestT2.z);
    if (fillet->Normal() != n1) fillet->SetSense(!fillet->Sense());
    fillet->SetId(id);
    return fillet.release();
}
