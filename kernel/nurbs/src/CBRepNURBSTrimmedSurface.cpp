/*
 * Builds a face from a NURBS surface, its edge loops in space and the same loops projected into
 * the surface's (u, v) as trim curves. The constructors that trim store the edges first, project
 * them with projectLoop and then, where needed, turn or repair the loops. Edges and trims are kept
 * side by side because they serve different users: drawing reads the trims, STEP output and the
 * vertex query read the edges. Plane, axis and radius queries go straight to the surface.
 */
#include "CBRepNURBSTrimmedSurface.h"

#include <algorithm>
#include <utility>

#include "Bound.h"
#include "CBRepHolePolygon.h"
#include "CMat4.h"
#include "Diagnostics.h"

// Raised before use by the constructors that build a face, so the first serial is 1; a copy takes
// its source's serial and leaves the counter alone.
int CBRepNURBSTrimmedSurface::m_counter = 0;

namespace {
// Gives one trim curve per edge in the same order. Later repairs and reversals may end that
// pairing, so an index into the edges need not fit the trims.
TrimLoop projectLoop(const SpaceLoop& loop, const CBRepNURBSSurface& surface) {
    TrimLoop trims;
    trims.reserve(loop.size());
    for (const CBRepNURBSCurve& c : loop) trims.emplace_back(c, surface);
    return trims;
}
}  // namespace

// Both steps are needed: edges AB, BC, CA become AC, CB, BA. Turning the list alone would give CA,
// BC, AB, whose ends no longer meet in sequence.
void ReverseTrimLoop(TrimLoop& loop) {
    std::reverse(loop.begin(), loop.end());
    for (CBRepNURBSTrimCurve& c : loop) c.Reverse();
}

void ReverseSpaceLoop(SpaceLoop& loop) {
    std::reverse(loop.begin(), loop.end());
    for (CBRepNURBSCurve& c : loop) c.Reverse();
}

CBRepNURBSTrimmedSurface::CBRepNURBSTrimmedSurface(const CBRepNURBSSurface& surface, int sourceId)
    : m_serial(++m_counter), m_sourceId(sourceId), m_surface(surface) {}

CBRepNURBSTrimmedSurface::CBRepNURBSTrimmedSurface(const CBRepNURBSSurface& surface, const SpaceLoop& outer,
                                                   const std::vector<SpaceLoop>& inner, int sourceId, FaceSide side,
                                                   std::vector<bool> innerTurned)
    : m_serial(++m_counter), m_sourceId(sourceId), m_trimmed(true), m_surface(surface), m_outerEdges(outer),
      m_innerEdges(inner), m_side(side), m_innerTurned(std::move(innerTurned)) {
    // Keeps one flag per inner loop: with three loops, {true} becomes {true, false, false}, and a
    // longer list is cut.
    m_innerTurned.resize(m_innerEdges.size(), false);
    m_outerTrim = projectLoop(m_outerEdges, m_surface);
    for (const SpaceLoop& loop : m_innerEdges) m_innerTrims.push_back(projectLoop(loop, m_surface));
    // A result of 1 ends the work here. The repairs below are for other results and touch the
    // trims only; the edges in space stay as given.
    if (CorrectContour(m_outerTrim, m_innerTrims) == 1) return;
    // Comes before the winding steps, which turn outer and inner loops opposite ways and so depend
    // on which loop is the outer one.
    SelectOuterLoop(m_outerTrim, m_innerTrims);
    std::vector<TrimLoop> beyondSeam;
    if (!CloseOverDegenerateLines(m_outerTrim, m_surface, side, &beyondSeam)) MakePolylineLoop(m_outerTrim);
    // GLU keeps the part of the surface to the left of a trim curve, hence a counter-clockwise
    // outer loop and clockwise holes.
    if (!IsTrimLoopCounterClockwise(m_outerTrim)) ReverseTrimLoop(m_outerTrim);
    for (TrimLoop& loop : m_innerTrims) {
        MakePolylineLoop(loop);
        if (IsTrimLoopCounterClockwise(loop)) ReverseTrimLoop(loop);
    }
    // These parts bound area to be kept, so they are wound like the outer loop. They join the
    // inner list only after the loop above, which would have turned them into holes.
    for (TrimLoop& part : beyondSeam) {
        if (!IsTrimLoopCounterClockwise(part)) ReverseTrimLoop(part);
        m_innerTrims.push_back(std::move(part));
    }
}

CBRepNURBSTrimmedSurface::CBRepNURBSTrimmedSurface(const std::vector<CBRepPoint>& outline, const CBRepPoint& normal,
                                                   SpaceLoop outer, std::vector<SpaceLoop> inner)
    : m_serial(++m_counter), m_trimmed(true), m_surface(CBRepNURBSSurface::PlanarPatch(outline, normal)),
      m_outerEdges(std::move(outer)), m_innerEdges(std::move(inner)) {
    m_outerTrim = projectLoop(m_outerEdges, m_surface);
    // Trims and edges are tested separately, the trims in (u, v) and the edges about the surface's
    // own normal, so one may be reversed while the other is not.
    if (!IsTrimLoopCounterClockwise(m_outerTrim)) ReverseTrimLoop(m_outerTrim);
    const CBRepPoint planeNormal = m_surface.Normal();
    if (!IsLoopCounterClockwise(m_outerEdges, planeNormal)) ReverseSpaceLoop(m_outerEdges);
    for (SpaceLoop& loop : m_innerEdges) {
        // Projected before the edges are turned below; each hole's trim then gets its own winding
        // test.
        m_innerTrims.push_back(projectLoop(loop, m_surface));
        if (IsTrimLoopCounterClockwise(m_innerTrims.back())) ReverseTrimLoop(m_innerTrims.back());
        if (IsLoopCounterClockwise(loop, planeNormal)) ReverseSpaceLoop(loop);
    }
}

namespace {
std::vector<SpaceLoop> innerEdges(const CBRepHolePolygon& polygon) {
    std::vector<SpaceLoop> loops;
    for (int i = 0; i < polygon.InnerContourCount(); ++i) loops.push_back(polygon.InnerContour(i)->Curves());
    return loops;
}
}  // namespace

// A null polygon, or one without an outer contour, passes on empty outer data but still ends up as
// a trimmed face. The polygon is only read: no pointer to it is kept.
CBRepNURBSTrimmedSurface::CBRepNURBSTrimmedSurface(CBRepHolePolygon* polygon)
    : CBRepNURBSTrimmedSurface(polygon && polygon->OuterContour() ? polygon->OuterContour()->Points()
                                                                  : std::vector<CBRepPoint>(),
                               polygon ? polygon->PlaneNormal() : CBRepPoint(),
                               polygon && polygon->OuterContour() ? polygon->OuterContour()->Curves() : SpaceLoop(),
                               polygon ? innerEdges(*polygon) : std::vector<SpaceLoop>()) {}

CBRepNURBSTrimmedSurface::CBRepNURBSTrimmedSurface(const CBRepPoint& centre, const CBRepPoint& xDir,
                                                   const CBRepPoint& yDir, double radius)
    : m_serial(++m_counter), m_trimmed(true), m_surface(centre, xDir, yDir, radius) {
    // One closed curve makes the whole outer loop, running the full turn from 0 to 360.
    m_outerEdges.emplace_back(centre, xDir, yDir, radius, 0.0, 360.0, -1);
    m_outerTrim = projectLoop(m_outerEdges, m_surface);
}

// A new field must be added to this list by hand. Display lists and cached boxes are left out:
// with a shared list id, redrawing one face would delete the list the other still calls.
CBRepNURBSTrimmedSurface::CBRepNURBSTrimmedSurface(const CBRepNURBSTrimmedSurface& other)
    : CBRepSurface(other), m_serial(other.m_serial), m_sourceId(other.m_sourceId), m_trimmed(other.m_trimmed),
      m_surface(other.m_surface), m_outerEdges(other.m_outerEdges), m_innerEdges(other.m_innerEdges),
      m_outerTrim(other.m_outerTrim), m_innerTrims(other.m_innerTrims), m_side(other.m_side),
      m_innerTurned(other.m_innerTurned) {}

CBRepNURBSTrimmedSurface::~CBRepNURBSTrimmedSurface() = default;

// The caller owns the result, which carries the same serial as this face.
CBRepNURBSTrimmedSurface* CBRepNURBSTrimmedSurface::Clone() const { return new CBRepNURBSTrimmedSurface(*this); }

bool CBRepNURBSTrimmedSurface::PlaneParams(CBRepPoint& point, CBRepPoint& normal) {
    return m_surface.GetPlane(point, normal);
}

bool CBRepNURBSTrimmedSurface::AxisParams(CBRepPoint& point, CBRepPoint& direction) const {
    return m_surface.GetAxis(point, direction);
}

bool CBRepNURBSTrimmedSurface::Radius(double& radius) const { return m_surface.GetRadius(radius); }

// Appends to the list without clearing it or merging points that neighbouring edges share.
void CBRepNURBSTrimmedSurface::VertexPoints(std::vector<CBRepPoint>& points) const {
    if (!m_trimmed) {
        m_surface.CornerPoints(points);
        return;
    }
    for (const CBRepNURBSCurve& c : m_outerEdges) c.VertexPoints(points);
    for (const SpaceLoop& loop : m_innerEdges)
        for (const CBRepNURBSCurve& c : loop) c.VertexPoints(points);
}

void CBRepNURBSTrimmedSurface::DebugPrint() const {
    DebugOutput("\n*****  CBRepNURBSTrimmedSurface  *****\n");
    DebugOutput("no: %d\n", m_serial);
    DebugOutput("  *** surface:\n");
    m_surface.DebugPrint();
    DebugOutput("  *** 3D outer contur:\n");
    for (const CBRepNURBSCurve& c : m_outerEdges) c.DebugPrint();
    DebugOutput("  *** 2D outer contour:\n");
    for (const CBRepNURBSTrimCurve& c : m_outerTrim) c.DebugPrint();
    DebugOutput("\n*****  end  CBRepNURBSTrimmedSurface *****\n\n");
}
