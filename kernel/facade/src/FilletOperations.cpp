// The fillet operation of the facade: a tangent arc of a given radius between two curves, which
// are trimmed to its tangent points.
#include <cmath>
#include <limits>
#include <memory>

#include "Circle_Arc.h"
#include "CreateFrame.h"
#include "Diagnostics.h"
#include "Line.h"

using mriso::CreateFrame;

namespace {

// Builds a fillet between two curves, trims them to the touch points and registers the new arc.
// ARC_FILLET_2_ENT finds and checks both entities, then picks the arc_fillet_2_ent overload for
// their types. The overload for two lines tries the four sectors around their crossing and keeps
// the one that can be run through from the first line to the second. Entity order matters, because
// it sets the direction of the path.
constexpr double kHalfPi = 1.5707963267948966;

// A possible fillet: begin is its touch point on the first line, end the one on the second.
struct Candidate {
    CVec3 centre, begin, end;
};

// Sets the line's end (or begin) and reverses it when it no longer runs the old way.
void trimLine(Line& line, const CVec3& newBegin, const CVec3& newEnd) {
    // Must be taken before SetPoints overwrites the points it is compared with.
    CVec3 oldDir = line.EndPoint() - line.BeginPoint();
    line.SetPoints(newBegin, newEnd);
    CVec3 newDir = line.EndPoint() - line.BeginPoint();
    if (!newDir.sameDir(oldDir)) line.ChangeOrientation();
}

}  // namespace

// Returns an arc the caller owns, or null, in which case neither line has been changed.
Circle_Arc* CMRISO13584::arc_fillet_2_ent(Line* l1, Line* l2, double r, int cad) {
    const CVec3 w = l1->BeginPoint(), v = l1->EndPoint(), u = l2->BeginPoint(), s = l2->EndPoint();
    CVec3 z;
    if (l1->IntersectLine(*l2, z) == 0) {
        LogError("ARC_FILLET_2_ENT: unable to intersect Line <%g,%g,%g - %g,%g,%g> and Line <%g,%g,%g - %g,%g,%g>", w.x,
                 w.y, w.z, v.x, v.y, v.z, u.x, u.y, u.z, s.x, s.y, s.z);
        return nullptr;
    }
    CVec3 rDir = v - w, qDir = s - u;
    // Half the angle between the two directions. The sectors along the sum of the directions open
    // by 2h, those along their difference by the rest of the half turn.
    const double h = rDir.calcAngleToVec3(qDir) / 2;
    // a1 and a2 are the distances from the crossing to the centre, t1 and t2 those to the touch
    // points. For r = 5 and lines at 60 degrees, h is 30 degrees, so a1 = 10 and t1 = 8.66, while
    // a2 = 5.77 and t2 = 2.89.
    const double a1 = r / std::sin(h), a2 = r / std::sin(kHalfPi - h);
    const double t1 = r * (1 / std::tan(h)), t2 = r * (1 / std::tan(kHalfPi - h));
    const CVec3 n = rDir ^ qDir;
    rDir.Normalize();
    qDir.Normalize();
    CVec3 b1 = rDir + qDir, b2 = rDir - qDir;
    b1.Normalize();
    b2.Normalize();
    b1 *= a1;
    b2 *= a2;
    const Candidate candidates[] = {{z + b1, z + rDir * t1, z + qDir * t1},
                                    {z - b1, z - rDir * t1, z - qDir * t1},
                                    {z + b2, z + rDir * t2, z - qDir * t2},
                                    {z - b2, z - rDir * t2, z + qDir * t2}};
    const int id = CurrentPart()->m_nextEntityId;
    const int style = CurrentPart()->m_curveStyle;
    std::unique_ptr<Circle_Arc> best;
    double bestDistance = std::numeric_limits<double>::max();
    for (const Candidate& c : candidates) {
        auto arc = std::make_unique<Circle_Arc>(c.centre.x, c.centre.y, c.centre.z, n.x, n.y, n.z, rDir.x, rDir.y,
                                                rDir.z, r, 0, 360, true, cad, id, style);
        arc->SetEndPoints(c.begin.x, c.begin.y, c.begin.z, c.end.x, c.end.y, c.end.z);
        // The sense is set so that the arc leaves its begin in the direction of the first line.
        // Which flag value that takes depends on m_SenseEval.
        const bool f = arc->TangentAt(c.begin).sameDir(rDir);
        arc->SetSense(m_SenseEval == SENSE_TRUE_IS_CCW ? !f : f);
        // An arc that would reach the second line against its direction is dropped.
        if (!arc->DirectedTangentAt(c.end).sameDir(qDir)) continue;
        // Among the rest, the touch point closest to the first line's begin wins.
        const double d = Distance(c.begin, w);
        if (d < bestDistance) {
            bestDistance = d;
            best = std::move(arc);
        }
    }
    if (!best) return nullptr;
    const CVec3 fb = best->BeginPoint(), fe = best->EndPoint();
    // The first line keeps its begin and the second its end, so the path runs line, fillet, line.
    trimLine(*l1, w, fb);
    trimLine(*l2, fe, s);
    return new Circle_Arc(*best);
}

// Returns the id of the new arc, or 0 on any failure.
int CMRISO13584::ARC_FILLET_2_ENT(int first, int second, double r, int cad) {
    if (!CurrentPart() || !CurrentPart()->m_tdb) return 0;
    CreateFrame f(*this);
    BasisPrimitiv* entities[2] = {f.find(first), f.find(second)};
    const int ids[2] = {first, second};
    // Both entities are checked before any geometry is built, so a bad second id can't leave the
    // first one trimmed.
    for (int i = 0; i < 2; ++i) {
        BasisPrimitiv* e = entities[i];
        if (!e || (e->Type() != TYPE_LINE && e->Type() != TYPE_CIRCLE_ARC)) {
            LogError("ARC_FILLET_2_ENT: entity %i not found in TDB or was no Line or CircleArc", ids[i]);
            return 0;
        }
    }
    BasisPrimitiv* e1 = entities[0];
    BasisPrimitiv* e2 = entities[1];
    const bool arc1 = e1->Type() == TYPE_CIRCLE_ARC, arc2 = e2->Type() == TYPE_CIRCLE_ARC;
    std::unique_ptr<Circle_Arc> fillet;
    // The overload for mixed types takes the arc first in either case; its last argument carries
    // the order the caller gave.
    if (arc1 && !arc2)
        fillet.reset(arc_fillet_2_ent(static_cast<Circle_Arc*>(e1), static_cast<Line*>(e2), r, cad, true));
    else if (arc1 && arc2)
        fillet.reset(arc_fillet_2_ent(static_cast<Circle_Arc*>(e1), static_cast<Circle_Arc*>(e2), r, cad));
    else if (!arc1 && !arc2)
        fillet.reset(arc_fillet_2_ent(static_cast<Line*>(e1), static_cast<Line*>(e2), r, cad));
    else
        fillet.reset(arc_fillet_2_ent(static_cast<Circle_Arc*>(e2), static_cast<Line*>(e1), r, cad, false));
    if (!fillet) {
        LogError("ARC_FILLET_2_ENT: unable to build a fillet between entities %i <%s> and %i <%s>", first,
                 e1->TypeName(), second, e2->TypeName());
        return 0;
    }
    const Circle_Arc& a = *fillet;
    const CVec3 c = a.Center(), b = a.BeginPoint(), e = a.EndPoint();
    const int id = f.nextId();
    LogInfo(
        "ARC_FILLET_2_ENT: new CircleArc %i at <%g , %g, %g> with radius %g, sense %s, start <%g , %g , %g> and "
        "end <%g , %g , %g> between entity %i <%s> and %i <%s> created",
        id, c.x, c.y, c.z, a.Radius(), a.Sense() ? "True" : "False", b.x, b.y, b.z, e.x, e.y, e.z, first,
        e1->TypeName(), second, e2->TypeName());
    // Comes after the log because a refers to the arc whose ownership is given away here.
    f.registerAfter(std::move(fillet), cad);
    return id;
}
