// The two sweeps of CBRepSimpleSolid: a planar profile with holes extruded along a direction or
// revolved about an axis. Each builds both face sets, the box and the feature description.
#include <algorithm>
#include <cmath>

#include "CBRepHolePolygon.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimplePolygon.h"
#include "CBRepSimpleSolid.h"
#include "CCSGPolyhedron.h"
#include "CCSGTriangle.h"
#include "CMat4.h"
#include "CSldInf.h"
#include "Diagnostics.h"
#include "KernelSettings.h"
#include "LoopCrossings.h"
#include "PolygonTessellation.h"
#include "ProfileLoops.h"
#include "SweepGeometry.h"

using mriso::ColumnMatrix;
using mriso::SideQuad;

namespace {

std::vector<CVec3> pointsOf(const CBRepContur& loop) {
    std::vector<CVec3> points;
    points.reserve(static_cast<size_t>(loop.PointCount()));
    for (int i = 0; i < loop.PointCount(); ++i) points.push_back(CVec3(*loop.PointAt(i)));
    return points;
}

// The profile's loops, outer first.
std::vector<std::vector<CVec3>> loopsOf(const CBRepHolePolygon& profile) {
    std::vector<std::vector<CVec3>> loops{pointsOf(*profile.OuterContour())};
    for (int k = 0; k < profile.InnerContourCount(); ++k) loops.push_back(pointsOf(*profile.InnerContour(k)));
    return loops;
}

std::unique_ptr<CBRepHolePolygon> cloneOf(const CBRepHolePolygon& p) {
    return std::unique_ptr<CBRepHolePolygon>(static_cast<CBRepHolePolygon*>(p.Clone()));
}

// The side face of a quadrilateral.
std::unique_ptr<CBRepSimplePolygon> sideFace(const SideQuad& q) {
    std::vector<CBRepPoint> corners;
    corners.reserve(4);
    for (const CVec3& c : q.corners) corners.emplace_back(c.x, c.y, c.z);
    auto face = std::make_unique<CBRepSimplePolygon>(std::move(corners));
    if (q.flip) face->Flip();
    face->UpdateNormal();
    return face;
}

// The loop with a corner added where a side crosses the axis. A side across the axis would sweep a
// quadrilateral that crosses itself at the axis, which no tessellation covers; parted there, each
// part sweeps a plain one (a triangle at the axis).
std::vector<CVec3> splitAtAxis(const std::vector<CVec3>& loop, const CVec3& normal, const CVec3& o, const CVec3& a) {
    CVec3 across = a ^ normal;
    across.Normalize();
    std::vector<CVec3> split;
    for (size_t i = 0; i < loop.size(); ++i) {
        const CVec3 &p = loop[i], &q = loop[(i + 1) % loop.size()];
        split.push_back(p);
        const double sp = (p - o) * across, sq = (q - o) * across;
        if ((sp < 0 && sq > 0) || (sp > 0 && sq < 0)) split.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return split;
}

// Where corner k of a quadrilateral lies in its side face, flipped or not.
int sideCorner(bool flip, int k) { return flip ? 3 - k : k; }

CVec3 faceNormal(const CBRepSimplePolygon& face) { return face.Normal() ? CVec3(*face.Normal()) : CVec3(0, 0, 0); }

// The profile normal after UpdateNormal, or false when the outer loop has none.
bool profileNormal(CBRepHolePolygon& profile, CVec3& n) {
    if (!profile.OuterContour()) return false;
    profile.UpdateNormal();
    if (!profile.Normal()) return false;
    n = CVec3(*profile.Normal());
    return n.Length() >= mriso::kSweepMinimum;
}

// Every edge curve of the face's loops, outer loop first.
// Whether every control point of the curve lies on the axis through o along a, within a millionth
// of its distance from o or of its largest coordinate: the rounding of a large part's coordinates
// (profile points are held in single precision, the axis in double: at x = 155 the two differ by
// some 7e-6 where they are one point).
bool onAxis(const CBRepNURBSCurve& curve, const CVec3& o, const CVec3& a) {
    std::vector<CBRepPoint> controls;
    curve.ControlPoints(controls);
    return std::all_of(controls.begin(), controls.end(), [&](const CBRepPoint& c) {
        const CVec3 p = CVec3(c);
        const double size = std::max({(p - o).Length(), std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
        return p.distToLine(o, o + a) <= 1e-6 * (1 + size);
    });
}

// The sides of the regions of a crossed loop, in the order in which a shell pairs their edges:
// where two regions meet at a crossing, the side that ends there is followed by the side of the
// other region that starts there, so that the edge along the extrusion at the crossing joins the
// regions (as the loop itself does) and the solid stays one piece. Every side runs the same way
// about the extrusion (its surface's first control row is the side of the start face).
std::vector<size_t> crossingOrder(const CBRepSimpleSolid::Faces& sides, const std::vector<int>& pieceOf) {
    const size_t n = sides.size();
    std::vector<CVec3> from(n), to(n);
    for (size_t i = 0; i < n; ++i) {
        const auto* face = dynamic_cast<const CBRepNURBSTrimmedSurface*>(sides[i].get());
        if (!face) {
            std::vector<size_t> order(n);
            for (size_t k = 0; k < n; ++k) order[k] = k;
            return order;
        }
        const CBRepNURBSSurface& s = face->Surface();
        from[i] = CVec3(s.ControlPoint(0, 0));
        to[i] = CVec3(s.ControlPoint(0, s.VControlCount() - 1));
    }
    auto starts = [&](const CVec3& p) {
        std::vector<size_t> found;
        for (size_t k = 0; k < n; ++k)
            if (from[k].equals(p)) found.push_back(k);
        return found;
    };
    std::vector<size_t> order;
    std::vector<bool> placed(n, false);
    // Cycles start at a side whose start is no crossing, then any side left.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t first = 0; first < n; ++first) {
            if (placed[first] || (pass == 0 && starts(from[first]).size() > 1)) continue;
            for (size_t i = first; !placed[i];) {
                placed[i] = true;
                order.push_back(i);
                const auto next = starts(to[i]);
                size_t chosen = n;
                for (size_t k : next)
                    if (!placed[k] && (chosen == n || pieceOf[k] != pieceOf[i])) chosen = k;
                if (chosen == n) break;
                i = chosen;
            }
        }
    return order;
}

std::vector<const SpaceLoop*> edgeLoopsOf(const CBRepNURBSTrimmedSurface& face) {
    std::vector<const SpaceLoop*> loops{&face.OuterEdges()};
    for (const auto& l : face.InnerLoops()) loops.push_back(&l);
    return loops;
}

}  // namespace

void CBRepSimpleSolid::refuse(const char* reason) {
    m_refused = true;
    m_planarFaces.clear();
    m_nurbsFaces.clear();
    LogError("CBRepSimpleSolid %i: %s", m_id, reason);
}

CBRepSimpleSolid::CBRepSimpleSolid(CBRepHolePolygon* profile, Direction direction, double length, int cadFlag, int id,
                                   bool endFace, bool startFace)
    : CBRepSolid(cadFlag, id), m_serial(++m_counter) {
    setType(TYPE_BREP_SIMPLE_SOLID);
    SetBox(Bound());
    if (!profile)
        refuse("no profile to extrude");
    else
        buildExtrusion(*profile, direction, length, endFace, startFace);
}

void CBRepSimpleSolid::buildExtrusion(CBRepHolePolygon& profile, const Direction& direction, double length,
                                      bool endFace, bool startFace) {
    CVec3 n;
    if (!profileNormal(profile, n)) return refuse("the profile's outer contour has no normal");
    if (extrudeCrossedLoop(profile, n, direction, length, endFace, startFace)) return;
    for (int k = 0; k < profile.InnerContourCount(); ++k)
        if (!profile.InnerContour(k)->Normal()) return refuse("an inner contour of the profile has no normal");
    const auto loops = loopsOf(profile);
    if (const std::string fault = mriso::ProfileLoopFault(loops, n); !fault.empty())
        return refuse(("the profile makes no solid: " + fault).c_str());
    mriso::ExtrusionFrame frame;
    if (!mriso::MakeExtrusionFrame(direction.Components(), length, n, frame))
        return refuse("the extrusion direction or length is zero");
    const CVec3& v = frame.vector;

    auto start = cloneOf(profile);
    start->Flip();
    start->UpdateNormal();
    if (frame.reversed) {
        start->Flip();
        start->UpdateNormal();
    }
    auto startNURBS = std::make_unique<CBRepNURBSTrimmedSurface>(start.get());
    auto end = cloneOf(profile);
    end->Translate(v.x, v.y, v.z);
    end->UpdateNormal();
    if (frame.reversed) {
        end->Flip();
        end->UpdateNormal();
    }
    auto endNURBS = std::make_unique<CBRepNURBSTrimmedSurface>(end.get());

    Faces nurbsSides;
    const CBRepPoint unit(frame.unit.x, frame.unit.y, frame.unit.z);
    for (const SpaceLoop* loop : edgeLoopsOf(*startNURBS))
        for (const CBRepNURBSCurve& c : *loop) {
            CBRepNURBSCurve curve(c);
            nurbsSides.emplace_back(new CBRepNURBSTrimmedSurface(CBRepNURBSSurface(&curve, unit, length), -1));
        }
    if (startFace) {
        m_planarFaces.push_back(std::move(start));
        m_nurbsFaces.push_back(std::move(startNURBS));
    }
    if (endFace) {
        m_planarFaces.push_back(std::move(end));
        m_nurbsFaces.push_back(std::move(endNURBS));
    }
    for (auto& f : nurbsSides) m_nurbsFaces.push_back(std::move(f));

    Bound box;
    for (const CVec3& p : loops[0]) {
        box.Enclose(p);
        box.Enclose(p + v);
    }
    std::vector<SideQuad> quads;
    mriso::OuterExtrusionSides(mriso::SideLoop(loops[0]), frame, quads);
    for (int k = 0; k < profile.InnerContourCount(); ++k)
        mriso::InnerExtrusionSides(mriso::SideLoop(loops[static_cast<size_t>(k) + 1]),
                                   CVec3(*profile.InnerContour(k)->Normal()), n, frame, quads);
    for (const SideQuad& q : quads) m_planarFaces.push_back(sideFace(q));
    SetBox(box);
    SetExtrusion(std::make_unique<CSldInfExtrusion>(&profile, direction, length));
}

bool CBRepSimpleSolid::extrudeCrossedLoop(CBRepHolePolygon& profile, const CVec3& normal, const Direction& direction,
                                          double length, bool endFace, bool startFace) {
    if (profile.InnerContourCount() > 0) return false;
    const CBRepContur& outer = *profile.OuterContour();
    std::vector<CVec3> corners;
    for (int i = 0; i < outer.CurveCount(); ++i) {
        const CBRepNURBSCurve& side = *outer.CurveAt(i);
        if (side.Degree() != 1 || side.ControlPointCount() != 2) return false;
        corners.push_back(CVec3(side.StartPoint()));
    }
    // A loop of points alone is the polygon through them.
    if (outer.CurveCount() == 0)
        for (int i = 0; i < outer.PointCount(); ++i) corners.push_back(CVec3(*outer.PointAt(i)));
    const auto loops = mriso::SplitAtCrossings(corners, normal);
    if (loops.size() < 2) return false;
    std::vector<std::unique_ptr<CBRepSimpleSolid>> pieces;
    for (const auto& loop : loops) {
        std::vector<CBRepPoint> points;
        for (const CVec3& p : loop) points.emplace_back(p.x, p.y, p.z);
        CBRepHolePolygon piece;
        piece.SetOuterContour(CBRepContur::Polygon(points).get());
        pieces.push_back(
            std::make_unique<CBRepSimpleSolid>(&piece, direction, length, CadFlag(), m_id, endFace, startFace));
        if (pieces.back()->Refused()) return false;
    }
    Bound box;
    Faces sides;
    std::vector<int> pieceOfSide;
    for (size_t k = 0; k < pieces.size(); ++k) {
        auto& piece = *pieces[k];
        for (auto& f : piece.m_planarFaces) m_planarFaces.push_back(std::move(f));
        const size_t caps = size_t(startFace) + size_t(endFace);
        for (size_t i = 0; i < piece.m_nurbsFaces.size(); ++i) {
            if (i < caps) {
                m_nurbsFaces.push_back(std::move(piece.m_nurbsFaces[i]));
            } else {
                sides.push_back(std::move(piece.m_nurbsFaces[i]));
                pieceOfSide.push_back(int(k));
            }
        }
        if (piece.Box()) box.Enclose(*piece.Box());
    }
    for (size_t i : crossingOrder(sides, pieceOfSide)) m_nurbsFaces.push_back(std::move(sides[i]));
    SetBox(box);
    SetExtrusion(std::make_unique<CSldInfExtrusion>(&profile, direction, length));
    LogInfo("CBRepSimpleSolid %i: the profile's loop crosses itself: %i regions extruded", m_id, int(loops.size()));
    return true;
}

CBRepSimpleSolid::CBRepSimpleSolid(CBRepHolePolygon* profile, SAxis axis, double angle, int cadFlag, int id,
                                   bool startFace, bool endFace, AcrossAxis acrossAxis)
    : CBRepSolid(cadFlag, id), m_serial(++m_counter) {
    setType(TYPE_BREP_SIMPLE_SOLID);
    SetBox(Bound());
    if (!profile)
        refuse("no profile to revolve");
    else
        buildRevolution(*profile, axis, angle, startFace, endFace, acrossAxis);
}

void CBRepSimpleSolid::buildRevolution(CBRepHolePolygon& profile, const SAxis& axis, double angle, bool startFace,
                                       bool endFace, AcrossAxis acrossAxis) {
    const CVec3 o(axis.LocationX(), axis.LocationY(), axis.LocationZ());
    const CVec3 a(axis.AxisX(), axis.AxisY(), axis.AxisZ());
    if (!(a.Length() >= mriso::kSweepMinimum) || !std::isfinite(angle) || std::fabs(angle) < mriso::kSweepMinimum)
        return refuse("the rotation axis has no direction or the angle is zero");
    CVec3 n;
    if (!profileNormal(profile, n)) return refuse("the profile's outer contour has no normal");
    const auto loops = loopsOf(profile);
    if (const std::string fault = mriso::ProfileLoopFault(loops, n); !fault.empty())
        return refuse(("the profile makes no solid: " + fault).c_str());

    const int segments = mriso::RevolutionSegments(angle, mriso::settings::rotationSlices);
    const bool fullTurn = std::fabs(angle) >= 360;
    const double step = angle / segments;
    // A profile across the axis sweeps its two sides against each other: the solid would run into
    // itself. A side or a corner on the axis is no crossing.
    const auto sense = mriso::AnalyseRevolution(loops[0], n, o, a, mriso::AxisRotation(o, a, step));
    if (sense.crossing && acrossAxis == AcrossAxis::refused)
        return refuse("the profile makes no solid: outer loop crosses the axis of revolution");
    std::vector<std::vector<CVec3>> sideLoops;
    for (const auto& loop : loops) {
        sideLoops.push_back(mriso::SideLoop(loop));
        if (sense.crossing) sideLoops.back() = splitAtAxis(sideLoops.back(), n, o, a);
    }
    // The loops turned by R(k) for k from -1 to segments + 1; a full turn ends exactly where it began.
    std::vector<std::vector<std::vector<CVec3>>> turned(static_cast<size_t>(segments) + 3);
    auto turnedAt = [&](int k) -> const std::vector<std::vector<CVec3>>& { return turned[static_cast<size_t>(k + 1)]; };
    for (int k = -1; k <= segments + 1; ++k) {
        auto& at = turned[static_cast<size_t>(k + 1)];
        if (std::fabs(angle) == 360 && k >= segments) {
            at = turnedAt(k - segments);
            continue;
        }
        const ColumnMatrix r = mriso::AxisRotation(o, a, k == segments ? angle : k * step);
        for (const auto& loop : sideLoops) {
            at.emplace_back();
            for (const CVec3& p : loop) at.back().push_back(k == 0 ? p : mriso::Rotated(r, p));
        }
    }

    auto start = cloneOf(profile);
    if (sense.reversed) start->Flip();
    start->UpdateNormal();
    auto startNURBS = std::make_unique<CBRepNURBSTrimmedSurface>(start.get());
    auto end = cloneOf(profile);
    ColumnMatrix full = mriso::AxisRotation(o, a, angle);
    end->Transform(full.data());
    end->Flip();
    if (sense.reversed) end->Flip();
    end->UpdateNormal();
    auto endNURBS = std::make_unique<CBRepNURBSTrimmedSurface>(end.get());

    Faces nurbsSides;
    CVec3 m = n, axisUnit = a;
    m.Normalize();
    axisUnit.Normalize();
    const CBRepPoint mp(m.x, m.y, m.z), op(o.x, o.y, o.z), ap(a.x, a.y, a.z);
    bool inner = false;
    for (const SpaceLoop* loop : edgeLoopsOf(*startNURBS)) {
        const bool ccw = IsLoopCounterClockwise(*loop, mp);
        const bool pos = IsLoopOnPositiveSide(*loop, mp, op, ap);
        for (const CBRepNURBSCurve& c : *loop) {
            // A piece of the profile on the axis turns about itself: no face.
            if (onAxis(c, o, a)) continue;
            CBRepNURBSCurve curve(c);
            CBRepNURBSSurface surface(&curve, op, ap, angle);
            if (surface.IsFlat()) {
                const double d1 = CVec3(curve.FirstControlPoint()).distToLine(o, o + a);
                const double d2 = CVec3(curve.LastControlPoint()).distToLine(o, o + a);
                const CVec3 fn = mriso::FlatSideNormal(d1, d2, ccw, pos, inner, axisUnit);
                surface.SetFlatNormal(CBRepPoint(fn.x, fn.y, fn.z));
            }
            nurbsSides.emplace_back(new CBRepNURBSTrimmedSurface(surface, -1));
        }
        inner = true;
    }
    if (!fullTurn && startFace) {
        m_planarFaces.push_back(std::move(start));
        m_nurbsFaces.push_back(std::move(startNURBS));
    }
    if (!fullTurn && endFace) {
        m_planarFaces.push_back(std::move(end));
        m_nurbsFaces.push_back(std::move(endNURBS));
    }
    for (auto& f : nurbsSides) m_nurbsFaces.push_back(std::move(f));

    // Side quadrilaterals; each corner gets the mean of the normals of the two faces beside it. A
    // hole that runs the same way as the outer loop is turned the other way round, so that its
    // sides too face out of the solid.
    std::vector<bool> flips{sense.reversed};
    for (int k = 0; k < profile.InnerContourCount(); ++k) {
        const CBRepPoint* hn = profile.InnerContour(k)->Normal();
        flips.push_back(sense.reversed != (hn && mriso::RunsLikeOuter(CVec3(*hn), n)));
    }
    // The faces of the steps, and the normals of those and of the faces one step before and after
    // them, each computed once: a step's face is the one after the step before it.
    size_t perStep = 0;
    for (const auto& loop : sideLoops) perStep += loop.size();
    std::vector<CVec3> normals((static_cast<size_t>(segments) + 2) * perStep);
    std::vector<std::unique_ptr<CBRepSimplePolygon>> faces(static_cast<size_t>(segments) * perStep);
    Bound box;
    for (int j = -1; j <= segments; ++j) {
        const bool own = j >= 0 && j < segments;
        size_t k = 0;
        for (size_t l = 0; l < sideLoops.size(); ++l)
            for (size_t i = 0; i < sideLoops[l].size(); ++i, ++k) {
                const SideQuad q = mriso::RevolutionSide(turnedAt(j)[l], turnedAt(j + 1)[l], i, flips[l]);
                auto face = sideFace(q);
                normals[static_cast<size_t>(j + 1) * perStep + k] = faceNormal(*face);
                if (!own) continue;
                if (l == 0)
                    for (const CVec3& p : q.corners) box.Enclose(p);
                faces[static_cast<size_t>(j) * perStep + k] = std::move(face);
            }
    }
    for (int j = 0; j < segments; ++j) {
        size_t k = 0;
        for (size_t l = 0; l < sideLoops.size(); ++l)
            for (size_t i = 0; i < sideLoops[l].size(); ++i, ++k) {
                const size_t at = static_cast<size_t>(j + 1) * perStep + k;
                const CVec3 &before = normals[at - perStep], &here = normals[at], &after = normals[at + perStep];
                const CVec3 atStart = (before + here) / 2, atEnd = (after + here) / 2;
                auto& face = faces[static_cast<size_t>(j) * perStep + k];
                for (int c : {2, 3}) face->SetPointNormal(sideCorner(flips[l], c), atStart.x, atStart.y, atStart.z);
                for (int c : {0, 1}) face->SetPointNormal(sideCorner(flips[l], c), atEnd.x, atEnd.y, atEnd.z);
                m_planarFaces.push_back(std::move(face));
            }
    }
    SetBox(box);
    SetRevolution(std::make_unique<CSldInfRevolution>(&profile, axis, angle));
    if (!sense.crossing)
        m_turn = std::make_shared<const Turn>(Turn{sideLoops, flips, n, o, a, angle, segments, sense.reversed});
}

CCSGPolyhedron* CBRepSimpleSolid::CSGRemovedPolyhedron() const {
    if (!m_turn) return CSGPolyhedron();
    const Turn& t = *m_turn;
    const double step = t.angle / t.segments;
    const auto loops = mriso::EnclosingRevolutionLoops(t.loops, t.normal, t.origin, t.axis, step);
    // Widened loops that touch or cross each other (a gap narrower than the widening) make no
    // sound mesh: the planar faces' mesh then stands in.
    if (!mriso::ProfileLoopFault(loops, t.normal).empty()) return CSGPolyhedron();
    const bool fullTurn = std::fabs(t.angle) >= 360;
    auto turned = [&](int k) {
        std::vector<std::vector<CVec3>> at = loops;
        if (k == 0 || (fullTurn && k == t.segments)) return at;
        const ColumnMatrix r = mriso::AxisRotation(t.origin, t.axis, k == t.segments ? t.angle : k * step);
        for (auto& loop : at)
            for (CVec3& p : loop) p = mriso::Rotated(r, p);
        return at;
    };
    std::vector<CCSGTriangle> triangles;
    std::vector<std::vector<CVec3>> before = turned(0);
    for (int j = 0; j < t.segments; ++j) {
        std::vector<std::vector<CVec3>> after = turned(j + 1);
        for (size_t l = 0; l < loops.size(); ++l)
            for (size_t i = 0; i < loops[l].size(); ++i)
                sideFace(mriso::RevolutionSide(before[l], after[l], i, t.flips[l]))->Triangles(triangles);
        before = std::move(after);
    }
    if (!fullTurn) {
        // The end faces as the planar faces have them: the start facing against the sweep, the end
        // along it.
        auto cap = [&](std::vector<std::vector<CVec3>> at, bool flip) {
            if (flip)
                for (auto& loop : at) std::reverse(loop.begin(), loop.end());
            mriso::AppendMeshTriangles(mriso::TessellateLoops(at), triangles);
        };
        cap(turned(0), t.reversed);
        cap(turned(t.segments), !t.reversed);
    }
    const CMat4 placement = PlacementMatrix();
    for (auto& tri : triangles) tri.Transform(placement);
    auto* mesh = new CCSGPolyhedron(triangles);
    mesh->RemoveDegenerate();
    return mesh;
}
