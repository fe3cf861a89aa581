// STEP output of a face: the surface, then per loop its points, vertices, edges and EDGE_LOOP,
// the bounds and the ADVANCED_FACE with its style.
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

bool aboutAPoint(const mriso::step::ShellTopology::Curve& curve, const CBRepPoint& vertex) {
    for (const CBRepPoint& p : curve.samples)
        if ((p - vertex).Length() > kAboutAPoint) return false;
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
            if (K > 1 && curve.startVertex == curve.endVertex && aboutAPoint(curve, m * curves[k]->StartPoint()))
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
    auto loopEdges = [&](const SpaceLoop& loop) {
        std::vector<CBRepPoint> starts;
        for (const CBRepNURBSCurve& c : loop)
            if (!c.IsPoint()) starts.push_back(m * c.StartPoint());
        for (std::size_t k = 0; k < starts.size(); ++k) edge(starts[k], starts[(k + 1) % starts.size()]);
    };
    loopEdges(m_outerEdges);
    for (const SpaceLoop& loop : m_innerEdges) loopEdges(loop);
    return shortest;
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
    int loopId = 0;
    next = writeLoop(out, m, next, items, m_outerEdges, &loopId, shell);
    const int outerBound = next + 1;
    out << '#' << outerBound << "=FACE_OUTER_BOUND('',#" << loopId << ",.T.);" << kStepLineEnd;
    next += 2;
    std::vector<int> innerBounds;
    for (const SpaceLoop& loop : m_innerEdges) {
        next = writeLoop(out, m, next, items, loop, &loopId, shell);
        out << '#' << next + 1 << "=FACE_BOUND('',#" << loopId << ",.T.);" << kStepLineEnd;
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
