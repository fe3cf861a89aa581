// STEP output of a face: the surface, then per loop its points, vertices, edges and EDGE_LOOP,
// the bounds and the ADVANCED_FACE with its style.
#include <ostream>

#include "CBRepNURBSTrimmedSurface.h"
#include "CMat4.h"
#include "FaceStyleSTEP.h"
#include "FormatReal.h"

// Here next is the first free id on entry, but the returned value is the id the EDGE_LOOP itself
// took, so a caller goes on from one past it.
int CBRepNURBSTrimmedSurface::writeLoop(std::ostream& out, const CMat4& m, int next, std::vector<int>& items,
                                        const SpaceLoop& loop, int* loopId) const {
    // Curves that shrink to a point are dropped first, so that the numbering below and the link to
    // the following vertex see only real edges.
    std::vector<const CBRepNURBSCurve*> curves;
    for (const CBRepNURBSCurve& c : loop)
        if (!c.IsPoint()) curves.push_back(&c);
    const int K = int(curves.size());
    std::vector<int> pointIds, vertexIds;
    // Each curve takes three ids: start point, its vertex, end point. With next = 10 and two
    // curves, the points are 10, 12, 13, 15, the vertices 11 and 14, and next ends at 16.
    for (int k = 0; k < K; ++k) {
        for (int end = 0; end < 2; ++end) {
            const CBRepPoint p = m * (end == 0 ? curves[k]->StartPoint() : curves[k]->EndPoint());
            out << '#' << next << "=CARTESIAN_POINT('',(" << FormatReal(p.X()) << ',' << FormatReal(p.Y()) << ','
                << FormatReal(p.Z()) << "));" << kStepLineEnd;
            pointIds.push_back(next);
            if (end == 0) {
                out << '#' << next + 1 << "=VERTEX_POINT('',#" << next << ");" << kStepLineEnd;
                vertexIds.push_back(next + 1);
                next += 2;
            } else {
                next += 1;
            }
        }
    }
    std::vector<int> edges;
    for (int k = 0; k < K; ++k) {
        int oriented = 0;
        // An edge ends on the start vertex of the curve after it, and the modulo leads the last
        // one back to the first; a single closed curve gets the same vertex twice.
        next = curves[k]->ExportSTEP(out, m, next + 1, items, &oriented, pointIds[2 * k], pointIds[2 * k + 1],
                                     vertexIds[k], vertexIds[(k + 1) % K]);
        edges.push_back(oriented);
    }
    out << '#' << next << "=EDGE_LOOP('',(";
    for (std::size_t i = 0; i < edges.size(); ++i) out << (i ? ",#" : "#") << edges[i];
    out << "));" << kStepLineEnd;
    *loopId = next;
    return next;
}

int CBRepNURBSTrimmedSurface::ExportSTEP(std::ostream& out, const CMat4& m, int id, std::vector<int>& items,
                                         std::vector<int>& faceIds, CStyleSurface* style, int* faceId,
                                         std::vector<int>& styledItems) const {
    // Nothing is written and no id used up; faceIds and faceId stay as they were.
    if (m_surface.IsDegenerate()) return id;
    int surfaceId = 0;
    if (!m_trimmed) {
        int face = 0;
        const int result = m_surface.ExportSTEPFace(out, m, id, items, true, &surfaceId, style, &face, styledItems);
        faceIds.push_back(face);
        if (faceId) *faceId = face;
        return result;
    }
    // Writes the surface without a face of its own, since the face can only be written once its
    // bounds have ids.
    int next = m_surface.ExportSTEPFace(out, m, id, items, false, &surfaceId, style, nullptr, styledItems);
    int loopId = 0;
    next = writeLoop(out, m, next, items, m_outerEdges, &loopId);
    // A loop with id 40 gets bound 41, and the next free id is 42.
    const int outerBound = next + 1;
    out << '#' << outerBound << "=FACE_OUTER_BOUND('',#" << loopId << ",.T.);" << kStepLineEnd;
    next += 2;
    std::vector<int> innerBounds;
    for (const SpaceLoop& loop : m_innerEdges) {
        next = writeLoop(out, m, next, items, loop, &loopId);
        out << '#' << next + 1 << "=FACE_BOUND('',#" << loopId << ",.T.);" << kStepLineEnd;
        innerBounds.push_back(next + 1);
        next += 2;
    }
    out << '#' << next << "=ADVANCED_FACE('',(#" << outerBound;
    for (int bound : innerBounds) out << ",#" << bound;
    out << "),#" << surfaceId << ",.T.);" << kStepLineEnd;
    faceIds.push_back(next);
    if (faceId) *faceId = next;
    // The style refers to the face by the id just written, so it comes last.
    return WriteFaceStyle(style, out, next, styledItems);
}
