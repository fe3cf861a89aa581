// STEP output of a face: the surface, then per loop its points, vertices, edges and EDGE_LOOP,
// the bounds and the ADVANCED_FACE with its style.
#include <algorithm>
#include <limits>
#include <ostream>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMat4.h"
#include "FaceStyleSTEPWrite.h"
#include "FormatReal.h"
#include "STEPWriteShellTopology.h"

namespace {

// Twice the kernel's point tolerance: a curve whose controls lie within it of their centre is a
// point (CBRepNURBSCurve::IsPoint), and two copies of one short edge round either way.
constexpr double kAboutAPoint = 2 * 0.00001;
// The shortest edge any precision a file declares keeps apart: four times the finest (0.0001).
constexpr double kShortestKept = 4 * 0.0001;

// Whether the curve lies within the reach of the vertex all along (its samples do).
bool aboutAPoint(const mriso::step::ShellTopology::Curve& curve, const CBRepPoint& vertex, double reach) {
    for (const CBRepPoint& p : curve.samples)
        if ((p - vertex).Length() > std::max(reach, kAboutAPoint)) return false;
    return true;
}

}  // namespace

int CBRepNURBSTrimmedSurface::writeLoop(std::ostream& out, const CMat4& m, int next, std::vector<int>& items,
                                        const SpaceLoop& loop, int* loopId, mriso::step::ShellTopology* shell) const {
    std::vector<const CBRepNURBSCurve*> curves;
    for (const CBRepNURBSCurve& c : loop)
        if (!c.IsPoint()) curves.push_back(&c);
    const int K = int(curves.size());
    // Points 2k and 2k + 1 are the start and end of curve k, vertex k its start. Within a shell a
    // vertex written before is used again, and a curve ends on the point of the next vertex.
    std::vector<int> pointIds(2 * K), vertexIds(K);
    auto writePoint = [&](int id, const CBRepPoint& p) {
        if (!out.rdbuf()) return;  // a check that writes nowhere formats no text
        out << '#' << id << "=CARTESIAN_POINT('',(" << FormatReal(p.X()) << ',' << FormatReal(p.Y()) << ','
            << FormatReal(p.Z()) << "));" << kStepLineEnd;
    };
    for (int k = 0; k < K; ++k) {
        const CBRepPoint start = m * curves[k]->StartPoint();
        if (auto found = shell ? shell->FindVertex(start) : std::nullopt) {
            pointIds[2 * k] = found->pointId;
            vertexIds[k] = found->vertexId;
        } else {
            writePoint(next, start);
            out << '#' << next + 1 << "=VERTEX_POINT('',#" << next << ");" << kStepLineEnd;
            pointIds[2 * k] = next;
            vertexIds[k] = next + 1;
            if (shell) shell->AddVertex(start, next, next + 1);
        }
        if (!shell) writePoint(next + 2, m * curves[k]->EndPoint());
        pointIds[2 * k + 1] = next + 2;
        next += 3;
    }
    if (shell)
        for (int k = 0; k < K; ++k) pointIds[2 * k + 1] = pointIds[2 * ((k + 1) % K)];
    std::vector<int> edges;
    for (int k = 0; k < K; ++k) {
        int oriented = 0;
        mriso::step::ShellTopology::Curve curve{vertexIds[k], vertexIds[(k + 1) % K], {}, {}};
        std::optional<mriso::step::ShellTopology::Use> use;
        if (shell) {
            curves[k]->SamplePoints(m, curve.samples);
            // An edge about as short as a point, its ends one vertex: the face beside it may have
            // dropped its copy of the edge as a point (within rounding), and it is no edge here.
            // So is an edge that no precision keeps apart, within the shell's tolerance of its
            // vertex all along (0.0004 mm at a corner of a file written to 0.0006 mm): a reader
            // takes it for its vertex.
            if (K > 1 && curve.startVertex == curve.endVertex &&
                aboutAPoint(curve, m * curves[k]->StartPoint(), std::min(shell->Tolerance(), kShortestKept)))
                continue;
            if (curve.startVertex == curve.endVertex)
                curve.at = [piece = curves[k]->TrimmedPiece(), m](double f) {
                    return m * piece.PointAt(float(piece.FirstKnot() + (piece.LastKnot() - piece.FirstKnot()) * f));
                };
            use = shell->UseEdge(curve);
        }
        next = curves[k]->ExportSTEP(out, m, next + 1, items, &oriented, pointIds[2 * k], pointIds[2 * k + 1],
                                     curve.startVertex, curve.endVertex, use ? use->edgeId : 0,
                                     use ? use->sameSense : true);
        if (shell && !use) shell->AddEdge(curve, oriented - 1);
        edges.push_back(oriented);
    }
    // A loop left without edges (every curve of it a point) bounds nothing: an EDGE_LOOP holds at
    // least one edge, and a reader may fail on one without.
    if (edges.empty()) {
        *loopId = 0;
        return next;
    }
    out << '#' << next << "=EDGE_LOOP('',(";
    for (std::size_t i = 0; i < edges.size(); ++i) out << (i ? ",#" : "#") << edges[i];
    out << "));" << kStepLineEnd;
    *loopId = next;
    return next;
}

double CBRepNURBSTrimmedSurface::ShortestEdge(const CMat4& m, double longerThan) const {
    double shortest = std::numeric_limits<double>::infinity();
    auto edge = [&](const CBRepPoint& a, const CBRepPoint& b) {
        const double length = (a - b).Length();
        if (length > longerThan && length < shortest) shortest = length;
    };
    if (!m_trimmed) {
        // Corners (0, 0), (last, 0), (0, last), (last, last) of the control net.
        std::vector<CBRepPoint> corners;
        m_surface.CornerPoints(corners);
        if (corners.size() < 4) return shortest;
        for (CBRepPoint& c : corners) c = m * c;
        edge(corners[0], corners[1]);
        edge(corners[0], corners[2]);
        edge(corners[2], corners[3]);
        edge(corners[1], corners[3]);
        return shortest;
    }
    // As writeLoop numbers them: vertex k is the start of the loop's k-th curve that is no point.
    // A loop of one closed edge (a circle round a thin wire) is as short as it is wide: from its
    // vertex to the point half way round.
    auto loopEdges = [&](const SpaceLoop& loop) {
        std::vector<CBRepPoint> starts;
        const CBRepNURBSCurve* only = nullptr;
        for (const CBRepNURBSCurve& c : loop)
            if (!c.IsPoint()) starts.push_back(m * c.StartPoint()), only = &c;
        for (std::size_t k = 0; k < starts.size(); ++k) edge(starts[k], starts[(k + 1) % starts.size()]);
        if (starts.size() != 1) return;
        const CBRepNURBSCurve piece = only->TrimmedPiece();
        edge(starts[0], m * piece.PointAt((piece.FirstKnot() + piece.LastKnot()) / 2));
    };
    loopEdges(m_outerEdges);
    for (const SpaceLoop& loop : m_innerEdges) loopEdges(loop);
    return shortest;
}

namespace {

// A loop folds back where the curve leaving a vertex sets off against the one that arrived there
// (their directions over the last and first thousandth of each opposite within kFoldBackCosine)
// and the shorter of the two, one of them curved, runs back along the other within the file's
// precision: a slit of no width between two curves a reader cannot tell apart and cannot take for
// one (a line back along a fillet's end). Two straight edges back along each other lie on one line,
// which a reader takes; a curve that sets off back but bends away (a circle touching a line) leaves
// a cusp a reader takes; a seam run up and down again (a cone's to its apex) leaves along its own
// way back and is no fold.
constexpr double kFoldBackCosine = -0.99999;
constexpr float kEndShare = 1e-3f;
constexpr int kFoldSamples = 64;

// Whether the curve's control points lie on one line (relative to its size).
bool straight(const CBRepNURBSCurve& piece) {
    std::vector<CBRepPoint> points;
    piece.ControlPoints(points);
    if (points.size() < 3) return true;
    const CBRepPoint along = points.back() - points.front();
    const double length = along.Length();
    if (!(length > 0)) return false;
    return std::all_of(points.begin(), points.end(), [&](const CBRepPoint& p) {
        const CBRepPoint off = p - points.front();
        const double t = (off * along) / (length * length);
        return (off - along * t).Length() <= 1e-9 * length;
    });
}

// The point of the curve, mapped by m, at the share f of its way from start to end.
CBRepPoint along(const CMat4& m, const CBRepNURBSCurve& piece, float f) {
    return m * piece.PointAt(piece.FirstKnot() + (piece.LastKnot() - piece.FirstKnot()) * f);
}

std::vector<CBRepPoint> polyline(const CMat4& m, const CBRepNURBSCurve& piece) {
    std::vector<CBRepPoint> points;
    for (int i = 0; i <= kFoldSamples; ++i) points.push_back(along(m, piece, float(i) / kFoldSamples));
    return points;
}

double length(const std::vector<CBRepPoint>& points) {
    double sum = 0;
    for (std::size_t i = 1; i < points.size(); ++i) sum += (points[i] - points[i - 1]).Length();
    return sum;
}

double distanceTo(const CBRepPoint& p, const std::vector<CBRepPoint>& points) {
    double nearest = std::numeric_limits<double>::infinity();
    for (std::size_t i = 1; i < points.size(); ++i) {
        const CBRepPoint a = points[i - 1], d = points[i] - a;
        const double dd = d * d, t = dd > 0 ? std::clamp(((p - a) * d) / dd, 0.0, 1.0) : 0.0;
        nearest = std::min(nearest, (p - (a + d * t)).Length());
    }
    return nearest;
}

// Whether the shorter of the two curves lies within the precision of the other all along.
bool runsAlong(const CMat4& m, const CBRepNURBSCurve& a, const CBRepNURBSCurve& b, double precision) {
    std::vector<CBRepPoint> pa = polyline(m, a), pb = polyline(m, b);
    if (length(pa) > length(pb)) std::swap(pa, pb);
    return std::all_of(pa.begin(), pa.end(), [&](const CBRepPoint& p) { return distanceTo(p, pb) <= precision; });
}

bool loopFoldsBack(const CMat4& m, const SpaceLoop& loop, double precision) {
    std::vector<CBRepNURBSCurve> pieces;
    for (const CBRepNURBSCurve& c : loop)
        if (!c.IsPoint()) pieces.push_back(c.TrimmedPiece());
    const std::size_t K = pieces.size();
    if (K < 2) return false;
    for (std::size_t k = 0; k < K; ++k) {
        const CBRepNURBSCurve& before = pieces[(k + K - 1) % K];
        const CBRepPoint at = along(m, pieces[k], 0), arriving = along(m, before, 1 - kEndShare),
                         leaving = along(m, pieces[k], kEndShare);
        const CBRepPoint in = at - arriving, out = leaving - at;
        const double lengths = in.Length() * out.Length();
        if (!(lengths > 0) || !((in * out) / lengths < kFoldBackCosine)) continue;
        if ((arriving - leaving).Length() <= 1e-6 * std::min(in.Length(), out.Length())) continue;  // a seam and back
        if (straight(before) && straight(pieces[k])) continue;
        if (runsAlong(m, before, pieces[k], precision)) return true;
    }
    return false;
}

}  // namespace

bool CBRepNURBSTrimmedSurface::BoundaryFoldsBack(const CMat4& m, double precision) const {
    if (!m_trimmed) return false;
    if (loopFoldsBack(m, m_outerEdges, precision)) return true;
    for (const SpaceLoop& loop : m_innerEdges)
        if (loopFoldsBack(m, loop, precision)) return true;
    return false;
}

int CBRepNURBSTrimmedSurface::ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                                         std::vector<int>& faceIds, CStyleSurface* style, int* faceId,
                                         std::vector<int>& styledItems, mriso::step::ShellTopology* shell) const {
    if (m_surface.IsDegenerate() || m_surface.CollapsesInSTEP(m, shell)) return id;
    int surfaceId = 0;
    if (!m_trimmed) {
        int face = 0;
        const int result =
            m_surface.ExportSTEPFace(out, m, id, items, true, &surfaceId, style, &face, styledItems, shell);
        faceIds.push_back(face);
        if (faceId) *faceId = face;
        return result;
    }
    int next = m_surface.ExportSTEPFace(out, m, id, items, false, &surfaceId, style, nullptr, styledItems);
    // The face lies on the left of its bounds seen from the surface's normal: a face on the right
    // of its loops (read from a file whose bounds turned them) turns its bounds. A reader left to
    // mend the sense itself took a hole's loop for a second outer one (a varistor's rim).
    const bool outerSense = m_side != FaceSide::Right;
    const auto sense = [](bool forward) { return forward ? ".T." : ".F."; };
    int loopId = 0;
    next = writeLoop(out, m, next, items, m_outerEdges, &loopId, shell);
    // Without an outer loop the face has no area: it is left out (what it wrote before stays
    // unreferenced), and the shell closes without it or not at all.
    if (loopId == 0) return next;
    const int outerBound = next + 1;
    out << '#' << outerBound << "=FACE_OUTER_BOUND('',#" << loopId << ',' << sense(outerSense) << ");" << kStepLineEnd;
    next += 2;
    std::vector<int> innerBounds;
    for (std::size_t i = 0; i < m_innerEdges.size(); ++i) {
        next = writeLoop(out, m, next, items, m_innerEdges[i], &loopId, shell);
        if (loopId == 0) continue;
        out << '#' << next + 1 << "=FACE_BOUND('',#" << loopId << ','
            << sense(outerSense != (i < m_innerTurned.size() && m_innerTurned[i])) << ");" << kStepLineEnd;
        innerBounds.push_back(next + 1);
        next += 2;
    }
    out << '#' << next << "=ADVANCED_FACE('',(#" << outerBound;
    for (int bound : innerBounds) out << ",#" << bound;
    out << "),#" << surfaceId << ",.T.);" << kStepLineEnd;
    faceIds.push_back(next);
    if (faceId) *faceId = next;
    return WriteFaceStyle(style, out, next, styledItems);
}
