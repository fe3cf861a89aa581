#include "STEPReadTopology.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "Bound.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "STEPEntityCast.h"
#include "STEPReadBSpline.h"
#include "STEPReadConics.h"
#include "STEPReadFaceConversion.h"
#include "STEPReadOffsetSurface.h"
#include "STEPReadParser.h"
#include "STEPReadSweptSurface.h"
#include "STEPReader.h"

namespace {

constexpr double kCoincide = 0.001;

bool isSupportedCurve(const CSTEPEntity* e) {
    return STEPEntityAs<const CSTEPLine>(e) || STEPEntityAs<const CSTEPCircle>(e) ||
           STEPEntityAs<const CSTEPEllipse>(e) || STEPEntityAs<const CSTEPBSplineCurve>(e) ||
           STEPEntityAs<const CSTEPSurfaceCurve>(e) || STEPEntityAs<const CSTEPOpenConic>(e);
}

bool isSupportedSurface(const CSTEPEntity* e) {
    return STEPEntityAs<const CSTEPPlane>(e) || STEPEntityAs<const CSTEPCylindricalSurface>(e) ||
           STEPEntityAs<const CSTEPConicalSurface>(e) || STEPEntityAs<const CSTEPSphericalSurface>(e) ||
           STEPEntityAs<const CSTEPToroidalSurface>(e) || STEPEntityAs<const CSTEPBSplineSurface>(e) ||
           STEPEntityAs<const CSTEPSweptSurface>(e) || STEPEntityAs<const CSTEPOffsetSurface>(e);
}

// The curve in space of a curve on surfaces, else the curve itself.
const CSTEPEntity* spaceCurve(const CSTEPEntity* e) {
    const auto* onSurface = STEPEntityAs<const CSTEPSurfaceCurve>(e);
    return onSurface ? onSurface->m_curve : e;
}

Bound loopBox(const SpaceLoop& loop) {
    Bound box;
    for (const CBRepNURBSCurve& c : loop) c.EncloseInto(box);
    return box;
}

// The loop that holds the others: the only one whose box holds every other loop's box and is
// larger than theirs; the first when there is no such loop (a band between two equal circles).
std::size_t outerLoopIndex(const std::vector<SpaceLoop>& loops) {
    if (loops.size() < 2) return 0;
    std::vector<Bound> boxes;
    for (const SpaceLoop& loop : loops) boxes.push_back(loopBox(loop));
    const auto diagonal = [](const Bound& b) {
        return CBRepPoint(b.MaxX() - b.MinX(), b.MaxY() - b.MinY(), b.MaxZ() - b.MinZ()).Length();
    };
    std::size_t largest = 0;
    for (std::size_t i = 1; i < boxes.size(); ++i)
        if (diagonal(boxes[i]) > diagonal(boxes[largest])) largest = i;
    const double tolerance = kCoincide * std::max(1.0, diagonal(boxes[largest]));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        if (i == largest) continue;
        if (!boxes[largest].Holds(boxes[i], tolerance) || diagonal(boxes[i]) > diagonal(boxes[largest]) - tolerance)
            return 0;
    }
    return largest;
}

// The arc of the ellipse C + a cos t x + b sin t y from the point p to the point q (both on it),
// the way t grows: rational quadratic pieces of at most a quarter turn each. A very long, thin
// ellipse is written whole in single precision only to lose its short arcs: the arc alone keeps
// its controls near the edge.
CBRepNURBSCurve ellipseArc(const CBRepPoint& C, const CBRepPoint& x, const CBRepPoint& y, double a, double b,
                           const CBRepPoint& p, const CBRepPoint& q, int id) {
    constexpr double kTurn = 6.283185307179586;
    const auto angle = [&](const CBRepPoint& point) {
        const CBRepPoint d = point - C;
        return std::atan2((d * y) / b, (d * x) / a);
    };
    const double t0 = angle(p);
    double t1 = angle(q);
    while (t1 <= t0) t1 += kTurn;
    const int pieces = std::max(1, int(std::ceil((t1 - t0) / (kTurn / 4) - 1e-9)));
    const double half = (t1 - t0) / (2 * pieces);
    const auto at = [&](double t) { return C + x * (a * std::cos(t)) + y * (b * std::sin(t)); };
    std::vector<CBRepPoint> controls{p};
    std::vector<double> weights{1.0}, knots{0, 0, 0};
    for (int i = 0; i < pieces; ++i) {
        const double mid = t0 + (2 * i + 1) * half;
        const CBRepPoint m = C + (x * (a * std::cos(mid)) + y * (b * std::sin(mid))) * (1 / std::cos(half));
        controls.push_back(m);
        controls.push_back(i + 1 == pieces ? q : at(t0 + 2 * (i + 1) * half));
        weights.push_back(std::cos(half));
        weights.push_back(1.0);
        if (i + 1 < pieces) knots.insert(knots.end(), 2, double(i + 1) / pieces);
    }
    knots.insert(knots.end(), 3, 1.0);
    return CBRepNURBSCurve(2, controls, knots, weights, id);
}

// The arc of a circle or an ellipse between two of its points.
CBRepNURBSCurve conicArc(const CSTEPPlacedEntity& conic, const CBRepPoint& from, const CBRepPoint& to) {
    CBRepPoint x, y, z;
    conic.m_position->Frame(x, y, z);
    if (const auto* circle = STEPEntityAs<const CSTEPCircle>(&conic))
        return ellipseArc(conic.m_position->Location(), x, y, circle->Radius(), circle->Radius(), from, to, conic.Id());
    const auto& ellipse = static_cast<const CSTEPEllipse&>(conic);
    return ellipseArc(conic.m_position->Location(), x, y, ellipse.SemiAxis1(), ellipse.SemiAxis2(), from, to,
                      conic.Id());
}

// The vertices an oriented edge runs from and to, as its loop lists it; null where its edge curve
// has none.
std::pair<const CSTEPVertexPoint*, const CSTEPVertexPoint*> runEnds(const CSTEPOrientedEdge& edge) {
    const auto* curve = STEPEntityAs<const CSTEPEdgeCurve>(edge.m_element);
    if (!curve) return {nullptr, nullptr};
    return edge.m_orientation ? std::pair{curve->m_start, curve->m_end} : std::pair{curve->m_end, curve->m_start};
}

bool sameVertex(const CSTEPVertexPoint* a, const CSTEPVertexPoint* b) {
    return a && b && (a == b || (a->Point() - b->Point()).Length() < kCoincide);
}

// The edges of a loop listed against the way the loop runs: each begins where the next one begins
// and ends where the one before it ends, as though its orientation were the other one (some
// writers turn an arc so). Taken as listed, the loop jumps back and forth along them and the face
// is trimmed wrong; turned, the loop closes.
std::vector<bool> edgesListedAgainstLoop(const std::vector<CSTEPOrientedEdge*>& edges) {
    std::vector<bool> turned(edges.size(), false);
    const std::size_t n = edges.size();
    if (n < 2) return turned;
    for (std::size_t i = 0; i < n; ++i) {
        const auto [from, to] = runEnds(*edges[i]);
        const auto before = runEnds(*edges[(i + n - 1) % n]);
        const auto after = runEnds(*edges[(i + 1) % n]);
        if (sameVertex(from, to) || sameVertex(before.second, from) || sameVertex(to, after.first)) continue;
        turned[i] = sameVertex(before.second, to) && sameVertex(from, after.first);
    }
    return turned;
}

// Where an edge of a loop ends away from the start of the next (a writer left the edge between
// them out, in both faces beside it), the two points the loop jumps between: the loop is closed
// by a line there, the same line in both faces, so that they still meet along it.
std::optional<std::pair<CBRepPoint, CBRepPoint>> loopGap(const std::vector<CSTEPOrientedEdge*>& edges,
                                                         const std::vector<bool>& turned, std::size_t i) {
    const std::size_t n = edges.size();
    if (n < 2) return std::nullopt;
    auto ends = [&](std::size_t k) {
        const auto e = runEnds(*edges[k]);
        return turned[k] ? std::pair{e.second, e.first} : e;
    };
    const auto* to = ends(i).second;
    const auto* next = ends((i + 1) % n).first;
    if (!to || !next || sameVertex(to, next)) return std::nullopt;
    return std::pair{to->Point(), next->Point()};
}

}  // namespace

CSTEPVertexPoint::CSTEPVertexPoint(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_geometryNumber = ParseReference(text);
    SetValid(true);
}

void CSTEPVertexPoint::ResolveReferences(CSTEPData& data) {
    m_geometry = data.Resolve<CSTEPCartesianPoint>(*this, m_geometryNumber);
    SetValid(m_geometry != nullptr);
}

void CSTEPVertexPoint::Build(CSTEPData&) {
    MarkValid(m_geometry);
    SetValid(true);
}

CSTEPEllipse::CSTEPEllipse(int n, std::string t, std::string p) : CSTEPPlacedEntity(n, std::move(t), std::move(p), 2) {}

void CSTEPEllipse::CheckLengths() const {
    CheckLength("semi-axis", SemiAxis1());
    CheckLength("semi-axis", SemiAxis2());
}

CBRepNURBSCurve CSTEPEllipse::BuildCurve() const {
    CBRepPoint x, y, z;
    m_position->Frame(x, y, z);
    return CBRepNURBSCurve(m_position->Location(), x, y, SemiAxis1(), SemiAxis2(), Id());
}

CSTEPSurfaceCurve::CSTEPSurfaceCurve(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_curveNumber = ParseReference(text);
    SetValid(true);
}

void CSTEPSurfaceCurve::ResolveReferences(CSTEPData& data) {
    m_curve = data.GetEntity(m_curveNumber);
    const bool ok = isSupportedCurve(m_curve) && !STEPEntityAs<CSTEPSurfaceCurve>(m_curve);
    if (!ok) Blame(m_curveNumber);
    SetValid(ok);
}

void CSTEPSurfaceCurve::Build(CSTEPData&) {
    MarkValid(m_curve);
    SetValid(true);
}

CSTEPEdgeCurve::CSTEPEdgeCurve(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_startNumber = ParseReference(text);
    ExpectComma(text);
    m_endNumber = ParseReference(text);
    ExpectComma(text);
    m_geometryNumber = ParseReference(text);
    ExpectComma(text);
    m_sameSense = ParseBoolean(text);
    SetValid(true);
}

void CSTEPEdgeCurve::ResolveReferences(CSTEPData& data) {
    m_start = data.Resolve<CSTEPVertexPoint>(*this, m_startNumber);
    m_end = data.Resolve<CSTEPVertexPoint>(*this, m_endNumber);
    m_geometry = data.GetEntity(m_geometryNumber);
    if (!isSupportedCurve(m_geometry)) Blame(m_geometryNumber);
    SetValid(m_start && m_end && isSupportedCurve(m_geometry));
}

void CSTEPEdgeCurve::Build(CSTEPData&) {
    MarkValid(m_start);
    MarkValid(m_end);
    MarkValid(m_geometry);
    SetValid(true);
}

CBRepNURBSCurve CSTEPEdgeCurve::BuildCurve() const {
    CBRepNURBSCurve curve;
    const CSTEPEntity* geometry = spaceCurve(m_geometry);
    if (const auto* line = STEPEntityAs<const CSTEPLine>(geometry)) {
        curve = m_start && m_end ? CBRepNURBSCurve(m_start->Point(), m_end->Point(), line->Id()) : line->BuildCurve();
    } else if (STEPEntityAs<const CSTEPCircle>(geometry) || STEPEntityAs<const CSTEPEllipse>(geometry)) {
        CBRepPoint x, y, z;  // the curve's frame must have its axes
        static_cast<const CSTEPPlacedEntity*>(geometry)->m_position->PlacingFrame(x, y, z);
        const auto* circle = STEPEntityAs<const CSTEPCircle>(geometry);
        curve = circle ? circle->BuildCurve() : static_cast<const CSTEPEllipse*>(geometry)->BuildCurve();
        const bool closed = m_start && m_end && (m_start->Point() - m_end->Point()).Length() < kCoincide;
        const bool whole = closed && (curve.FirstControlPoint() - m_start->Point()).Length() < kCoincide &&
                           (curve.LastControlPoint() - m_end->Point()).Length() < kCoincide;
        if (m_start && m_end && !closed && !circle) {
            // An ellipse's arc between the vertices, the way the curve runs: it ends on them
            // exactly. (Circles keep their trimmed whole: their exact arcs closed some library
            // solids and opened others.)
            const CSTEPVertexPoint* from = m_sameSense ? m_start : m_end;
            const CSTEPVertexPoint* to = m_sameSense ? m_end : m_start;
            curve = conicArc(*static_cast<const CSTEPPlacedEntity*>(geometry), from->Point(), to->Point());
        } else if (whole) {
            curve.SetStartPoint(curve.FirstControlPoint());
            curve.SetEndPoint(curve.LastControlPoint());
        } else {
            if (m_start) curve.SetStartPoint(m_start->Point());
            if (m_end) curve.SetEndPoint(m_end->Point());
        }
    } else if (const auto* spline = STEPEntityAs<const CSTEPBSplineCurve>(geometry)) {
        curve = spline->BuildCurve();
        if (m_start) curve.SetStartPoint(m_start->Point());
        if (m_end) curve.SetEndPoint(m_end->Point());
    } else if (const auto* conic = STEPEntityAs<const CSTEPOpenConic>(geometry)) {
        // Built along the curve's sense; turned below where the edge runs against it.
        if (!m_start || !m_end) throw STEPParseError("#" + std::to_string(Id()) + " EDGE_CURVE: conic without ends");
        curve = m_sameSense ? conic->BuildArc(m_start->Point(), m_end->Point(), conic->Id())
                            : conic->BuildArc(m_end->Point(), m_start->Point(), conic->Id());
    } else {
        throw STEPParseError("#" + std::to_string(Id()) + " EDGE_CURVE: unsupported curve");
    }
    if (!m_sameSense) curve.Reverse();
    return curve;
}

CSTEPOrientedEdge::CSTEPOrientedEdge(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_startNumber = ParseReference(text);
    ExpectComma(text);
    m_endNumber = ParseReference(text);
    ExpectComma(text);
    m_elementNumber = ParseReference(text);
    ExpectComma(text);
    m_orientation = ParseBoolean(text);
    SetValid(true);
}

void CSTEPOrientedEdge::ResolveReferences(CSTEPData& data) {
    m_start = data.GetAs<CSTEPVertexPoint>(m_startNumber);
    m_end = data.GetAs<CSTEPVertexPoint>(m_endNumber);
    m_element = data.GetEntity(m_elementNumber);
    const bool ok = STEPEntityAs<CSTEPEdgeCurve>(m_element) != nullptr;
    if (!ok) Blame(m_elementNumber);
    SetValid(ok);
}

void CSTEPOrientedEdge::Build(CSTEPData&) {
    MarkValid(m_start);
    MarkValid(m_end);
    MarkValid(m_element);
    SetValid(true);
}

CBRepNURBSCurve CSTEPOrientedEdge::BuildCurve() const {
    const auto* edge = STEPEntityAs<const CSTEPEdgeCurve>(m_element);
    if (!edge) throw STEPParseError("#" + std::to_string(Id()) + " ORIENTED_EDGE: element is no edge curve");
    CBRepNURBSCurve curve = edge->BuildCurve();
    if (m_start) curve.SetStartPoint(m_start->Point());
    if (m_end) curve.SetEndPoint(m_end->Point());
    if (!m_orientation) curve.Reverse();
    return curve;
}

CSTEPEdgeLoop::CSTEPEdgeLoop(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    ParseReferenceList(text, m_edgeNumbers);
    SetValid(true);
}

void CSTEPEdgeLoop::ResolveReferences(CSTEPData& data) {
    m_edges.clear();
    bool ok = true;
    for (int n : m_edgeNumbers) {
        m_edges.push_back(data.Resolve<CSTEPOrientedEdge>(*this, n));
        ok = ok && m_edges.back();
    }
    SetValid(ok);
}

void CSTEPEdgeLoop::Build(CSTEPData&) {
    for (CSTEPOrientedEdge* e : m_edges) MarkValid(e);
    SetValid(true);
}

CSTEPFaceBound::CSTEPFaceBound(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_boundNumber = ParseReference(text);
    ExpectComma(text);
    m_orientation = ParseBoolean(text);
    SetValid(true);
}

void CSTEPFaceBound::ResolveReferences(CSTEPData& data) {
    m_bound = data.GetAs<CSTEPEdgeLoop>(m_boundNumber);
    m_vertexLoop = data.GetAs<CSTEPVertexLoop>(m_boundNumber);
    if (!m_bound && !m_vertexLoop) Blame(m_boundNumber);
    SetValid(m_bound || m_vertexLoop);
}

void CSTEPFaceBound::Build(CSTEPData&) {
    MarkValid(m_bound);
    MarkValid(m_vertexLoop);
    SetValid(true);
}

CSTEPVertexLoop::CSTEPVertexLoop(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_vertexNumber = ParseReference(text);
    SetValid(true);
}

void CSTEPVertexLoop::ResolveReferences(CSTEPData& data) {
    m_vertex = data.Resolve<CSTEPVertexPoint>(*this, m_vertexNumber);
    SetValid(m_vertex != nullptr);
}

void CSTEPVertexLoop::Build(CSTEPData&) {
    MarkValid(m_vertex);
    SetValid(true);
}

CSTEPAdvancedFace::CSTEPAdvancedFace(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    ParseReferenceList(text, m_boundNumbers);
    ExpectComma(text);
    m_geometryNumber = ParseReference(text);
    ExpectComma(text);
    m_sameSense = ParseBoolean(text);
    SetValid(true);
}

CSTEPAdvancedFace::~CSTEPAdvancedFace() = default;

void CSTEPAdvancedFace::ResolveReferences(CSTEPData& data) {
    m_bounds.clear();
    bool ok = !m_boundNumbers.empty();
    for (int n : m_boundNumbers) {
        m_bounds.push_back(data.GetEntity(n));
        if (!STEPEntityAs<CSTEPFaceBound>(m_bounds.back())) Blame(n);
        ok = ok && STEPEntityAs<CSTEPFaceBound>(m_bounds.back());
    }
    if (ok && m_bounds.size() > 1) {
        const auto isOuter = [](CSTEPEntity* e) { return STEPEntityAs<CSTEPFaceOuterBound>(e) != nullptr; };
        const auto outers = std::count_if(m_bounds.begin(), m_bounds.end(), isOuter);
        if (outers > 1)
            ok = false;
        else if (outers == 1)
            std::stable_partition(m_bounds.begin(), m_bounds.end(), isOuter);
    }
    m_geometry = data.GetEntity(m_geometryNumber);
    if (!isSupportedSurface(m_geometry)) Blame(m_geometryNumber);
    SetValid(ok && isSupportedSurface(m_geometry));
}

// The face lies on the left of its loops' edges seen from the face's normal (the surface's normal,
// turned when same_sense is false); an outer loop kept as listed where its bound's orientation is
// false turns that side.
FaceSide CSTEPAdvancedFace::faceSide(const CBRepNURBSSurface& surface, bool outerTurned) const {
    const bool left = (m_sameSense != outerTurned) == FollowsStepNormal(*m_geometry, surface);
    return left ? FaceSide::Left : FaceSide::Right;
}

void CSTEPAdvancedFace::Build(CSTEPData& data) {
    m_surface.reset();
    std::vector<SpaceLoop> loops;
    std::vector<const CSTEPFaceBound*> loopBounds;
    const bool turnsLoops = STEPEntityAs<const CSTEPPlane>(m_geometry) != nullptr;
    for (CSTEPEntity* b : m_bounds) {
        const auto* bound = STEPEntityAs<CSTEPFaceBound>(b);
        if (!bound) throw STEPParseError("#" + std::to_string(Id()) + " ADVANCED_FACE: bound without loop");
        if (!bound->m_bound) continue;  // a vertex loop
        if (bound->m_bound->m_edges.empty())
            bound->m_bound->Refuse("bounds face #" + std::to_string(Id()) + " without edges");
        loopBounds.push_back(bound);
        SpaceLoop loop;
        const std::vector<CSTEPOrientedEdge*>& edges = bound->m_bound->m_edges;
        const std::vector<bool> turned = edgesListedAgainstLoop(edges);
        for (std::size_t i = 0; i < edges.size(); ++i) {
            loop.push_back(edges[i]->BuildCurve());
            if (turned[i]) loop.back().Reverse();
            if (const auto gap = loopGap(edges, turned, i)) loop.emplace_back(gap->first, gap->second, Id());
        }
        // On a plane a bound whose orientation is false runs its loop the other way: the plane
        // takes its normal from its edges the way they run round it, as its neighbours run them the
        // other way. A curved face keeps its loops as listed and turns its side instead (faceSide):
        // the trimming of its loops in the surface's parameters rests on their listed sense.
        if (!bound->m_orientation && turnsLoops) ReverseSpaceLoop(loop);
        loops.push_back(std::move(loop));
    }
    if (loops.empty()) {
        // Bounded by vertices only: the whole surface.
        m_surface = std::make_unique<CBRepNURBSTrimmedSurface>(
            ConvertFaceSurface(*m_geometry, SpaceLoop(), data.PlaneAngleFactor()), Id());
        for (CSTEPEntity* b : m_bounds) MarkValid(b);
        SetValid(true);
        return;
    }
    // A face without an outer bound lists its loops in any order: the outer one holds the others.
    const bool marked = STEPEntityAs<const CSTEPFaceOuterBound>(loopBounds.front()) != nullptr;
    const std::size_t o = marked ? 0 : outerLoopIndex(loops);
    const SpaceLoop outer = std::move(loops[o]);
    loops.erase(loops.begin() + std::ptrdiff_t(o));
    const CBRepNURBSSurface surface = ConvertFaceSurface(*m_geometry, outer, data.PlaneAngleFactor());
    const bool outerTurned = !loopBounds[o]->m_orientation && !turnsLoops;
    // An inner loop runs against the outer one as listed where its bound's orientation differs.
    std::vector<bool> innerTurned;
    for (std::size_t i = 0; i < loopBounds.size(); ++i)
        if (i != o) innerTurned.push_back(!turnsLoops && loopBounds[i]->m_orientation != loopBounds[o]->m_orientation);
    // A plane takes its normal from its outer loop, run as its bound has it: the face lies on its left.
    const FaceSide side = turnsLoops ? FaceSide::Left : faceSide(surface, outerTurned);
    m_surface = std::make_unique<CBRepNURBSTrimmedSurface>(surface, outer, loops, Id(), side, std::move(innerTurned));
    for (CSTEPEntity* b : m_bounds) MarkValid(b);
    SetValid(true);
}

CSTEPClosedShell::CSTEPClosedShell(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    ParseReferenceList(text, m_faceNumbers);
    // A face named twice is no closed shell (each face holds the shell's inside on one side).
    std::vector<int> sorted = m_faceNumbers;
    std::sort(sorted.begin(), sorted.end());
    if (const auto twice = std::adjacent_find(sorted.begin(), sorted.end()); twice != sorted.end())
        throw STEPParseError("face #" + std::to_string(*twice) + " is named twice");
    SetValid(true);
}

CSTEPClosedShell::~CSTEPClosedShell() = default;

void CSTEPClosedShell::ResolveReferences(CSTEPData& data) {
    m_faces.clear();
    for (int n : m_faceNumbers)
        if (auto* face = data.GetAs<CSTEPAdvancedFace>(n)) m_faces.push_back(face);
    SetValid(!m_faces.empty());
}

void CSTEPClosedShell::BuildSolid(CSTEPData&) {
    m_surfaces.clear();
    m_solid = std::make_unique<CBRepSimpleSolid>();
    for (const CSTEPAdvancedFace* face : m_faces) {
        if (!face->TrimmedSurface()) continue;
        m_surfaces.push_back(face->TrimmedSurface());
        m_solid->AddNURBSSurface(face->TrimmedSurface()->Clone());
    }
}

CSTEPManifoldSolidBRep::CSTEPManifoldSolidBRep(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    ParseString(text);
    ExpectComma(text);
    m_outerNumber = ParseReference(text);
    SetValid(true);
}

namespace {

struct NamedColour {
    const char* name;
    double r, g, b;
};

constexpr NamedColour kPredefinedColours[] = {
    {"RED", 1, 0, 0},     {"GREEN", 0, 1, 0}, {"BLUE", 0, 0, 1},  {"YELLOW", 1, 1, 0},
    {"MAGENTA", 1, 0, 1}, {"CYAN", 0, 1, 1},  {"BLACK", 0, 0, 0}, {"WHITE", 1, 1, 1},
};

}  // namespace

CSTEPDraughtingPreDefColour::CSTEPDraughtingPreDefColour(int number, std::string typeName, std::string text)
    : CSTEPEntity(number, std::move(typeName), text) {
    m_name = ParseString(text);
    const std::string upper = ToUpper(m_name);
    for (const NamedColour& c : kPredefinedColours) {
        if (upper != c.name) continue;
        m_red = c.r;
        m_green = c.g;
        m_blue = c.b;
    }
    SetValid(true);
}
