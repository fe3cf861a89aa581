// STEP output of a surface: its control points and rational B-spline surface, and as a whole face
// its four boundary curves, vertices, edges, loop, ADVANCED_FACE and style. A boundary that
// collapses to a point (a cone apex, a sphere pole) gets no curve or edge; the vertex table keeps
// the loop closed. A boundary collapses when its control points lie together within the rounding
// of single-precision points of their size, or within the shell's tolerance, below which the
// shell makes its two ends one vertex anyway.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>

#include "CBRepNURBSSurface.h"
#include "CMat4.h"
#include "FaceStyleSTEPWrite.h"
#include "FormatReal.h"
#include "NURBSKnots.h"
#include "STEPWriteShellTopology.h"
#include "WrittenReals.h"

namespace {
constexpr double kDegenerateShell = 0.00001;
// Control points are kept in single precision and placed by a single-precision placement: a few
// units in the last place of the largest coordinate.
constexpr double kSingleRounding = 8.0 * 1.1920929e-7;

std::string fixed6(double v) {
    mriso::NoteWrittenReal(v);
    char buffer[kFormatRealBufferSize];
    std::snprintf(buffer, sizeof buffer, "%.6f", v);
    return buffer;
}

template <class T, class F>
std::string joined(const std::vector<T>& values, F&& format) {
    std::string s;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i) s += ',';
        s += format(values[i]);
    }
    return s;
}

bool collapses(const std::vector<CBRepPoint>& points, double shellTolerance) {
    if (points.empty()) return true;
    CBRepPoint centroid;
    double largest = 0;
    for (const CBRepPoint& p : points) {
        centroid += p;
        largest = std::max({largest, std::fabs(p.X()), std::fabs(p.Y()), std::fabs(p.Z())});
    }
    centroid /= double(points.size());
    const double tolerance = std::max({kDegenerateShell, kSingleRounding * largest, shellTolerance});
    for (const CBRepPoint& p : points)
        if ((p - centroid).Length() > tolerance) return false;
    return true;
}

// One boundary of the parameter square: its control ids, points, weights and knots.
struct Boundary {
    std::vector<int> ids;
    std::vector<CBRepPoint> points;
    std::vector<float> weights;
    int degree = 0;
    const float* knots = nullptr;
    int knotCount = 0;
};

void writeBoundary(std::ostream& out, int id, const Boundary& b) {
    std::vector<float> knots;
    std::vector<int> multiplicities;
    DistinctKnots(b.knots, b.knotCount, knots, multiplicities);
    out << '#' << id << "=(BOUNDED_CURVE()B_SPLINE_CURVE(" << b.degree << ',' << kStepLineEnd;
    out << '(' << joined(b.ids, [](int i) { return '#' + std::to_string(i); }) << ")," << kStepLineEnd;
    out << ".UNSPECIFIED.,.U.,.U.)B_SPLINE_CURVE_WITH_KNOTS(" << kStepLineEnd;
    out << '(' << joined(multiplicities, [](int m) { return std::to_string(m); }) << ")," << kStepLineEnd;
    out << '(' << joined(knots, [](float k) { return fixed6(k); }) << "),.UNSPECIFIED.)CURVE()" << kStepLineEnd;
    out << "GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_CURVE(" << kStepLineEnd;
    for (std::size_t i = 0; i < b.weights.size(); ++i) {
        out << (i == 0 ? "(" : "") << fixed6(b.weights[i]) << (i + 1 < b.weights.size() ? "," : "))") << kStepLineEnd;
    }
    out << "REPRESENTATION_ITEM(''));" << kStepLineEnd;
}

// Vertices written and edge ends (vertex index 0..3, -1 for no edge) by degenerate boundaries
// D1 (bit 0) .. D4 (bit 3).
struct FaceTopology {
    bool vertex[4];
    int edge[4][2];
};
constexpr int N = -1;
constexpr FaceTopology kTopology[16] = {
    {{1, 1, 1, 1}, {{0, 2}, {0, 1}, {1, 3}, {2, 3}}},  // none
    {{1, 1, 0, 1}, {{N, N}, {0, 1}, {1, 3}, {0, 3}}},  // D1
    {{1, 0, 1, 1}, {{0, 2}, {N, N}, {0, 3}, {2, 3}}},  // D2
    {{0, 1, 0, 1}, {{N, N}, {N, N}, {1, 3}, {1, 3}}},  // D1 D2
    {{1, 1, 1, 0}, {{0, 2}, {0, 1}, {N, N}, {2, 1}}},  // D3
    {{1, 1, 0, 0}, {{N, N}, {0, 1}, {N, N}, {0, 1}}},  // D1 D3
    {{1, 0, 1, 0}, {{0, 2}, {N, N}, {N, N}, {2, 0}}},  // D2 D3
    {{0, 0, 1, 0}, {{N, N}, {N, N}, {N, N}, {2, 2}}},  // D1 D2 D3
    {{1, 1, 1, 0}, {{0, 2}, {0, 1}, {1, 2}, {N, N}}},  // D4
    {{1, 1, 0, 0}, {{N, N}, {0, 1}, {1, 0}, {N, N}}},  // D1 D4
    {{1, 0, 1, 0}, {{0, 2}, {N, N}, {0, 2}, {N, N}}},  // D2 D4
    {{0, 1, 0, 0}, {{N, N}, {N, N}, {1, 1}, {N, N}}},  // D1 D2 D4
    {{1, 1, 0, 0}, {{0, 1}, {0, 1}, {N, N}, {N, N}}},  // D3 D4
    {{1, 0, 0, 0}, {{N, N}, {0, 0}, {N, N}, {N, N}}},  // D1 D3 D4
    {{1, 0, 0, 0}, {{0, 0}, {N, N}, {N, N}, {N, N}}},  // D2 D3 D4
    {{0, 0, 0, 0}, {{N, N}, {N, N}, {N, N}, {N, N}}},  // all four
};
}  // namespace

bool CBRepNURBSSurface::CollapsesInSTEP(const CMat4& m, const mriso::step::ShellTopology* shell) const {
    if (!IsValid()) return true;
    const double tolerance = shell ? shell->Tolerance() : 0.0;
    const int nu = UControlCount(), nv = VControlCount();
    std::vector<CBRepPoint> line;
    auto everyLine = [&](bool rows) {
        for (int a = 0; a < (rows ? nv : nu); ++a) {
            line.clear();
            for (int b = 0; b < (rows ? nu : nv); ++b) {
                const CBRepPoint p = m * (rows ? ControlPoint(b, a) : ControlPoint(a, b));
                // A point beyond the numbers (its size overflowed) is written as it is, and fails.
                if (!std::isfinite(p.X()) || !std::isfinite(p.Y()) || !std::isfinite(p.Z())) return false;
                line.push_back(p);
            }
            if (!collapses(line, tolerance)) return false;
        }
        return true;
    };
    return everyLine(true) || everyLine(false);
}

// A plane read from a file, a flat parallelogram of four controls (placed: points), as the PLANE
// #a + 4 through its first control, its normal along the patch's: #a the point, #a + 1 and #a + 2
// the normal and the reference direction, #a + 3 the placement. A reader works out a face's
// curves on a plane exactly; on a patch it approximates them, and two loops that touch (a hole
// meeting the outer loop at a vertex, tangent to it) crossed there: the face did not read back.
// False (nothing written) for any other surface.
bool CBRepNURBSSurface::writePlaneRecords(std::ostream& out, const std::vector<CBRepPoint>& points, int a) const {
    if (m_kind != KindPlane || m_uDegree != 1 || m_vDegree != 1 || points.size() != 4) return false;
    if (Weight(0, 0) != Weight(0, 1) || Weight(0, 0) != Weight(1, 0) || Weight(0, 0) != Weight(1, 1)) return false;
    CBRepPoint du = points[2] - points[0], dv = points[1] - points[0];
    CBRepPoint normal = CrossProduct(du, dv);
    const double size = std::max(du.Length(), dv.Length());
    if (!(normal.Length() > 1e-12 * size * size)) return false;
    normal.Normalize();
    du.Normalize();
    if (std::fabs((points[3] - points[0]) * normal) > kSingleRounding * std::max(1.0, size)) return false;
    const CBRepPoint& o = points[0];
    out << '#' << a << "=CARTESIAN_POINT('',(" << FormatReal(o.X()) << ',' << FormatReal(o.Y()) << ','
        << FormatReal(o.Z()) << "));" << kStepLineEnd;
    out << '#' << a + 1 << "=DIRECTION('',(" << FormatReal(normal.X()) << ',' << FormatReal(normal.Y()) << ','
        << FormatReal(normal.Z()) << "));" << kStepLineEnd;
    out << '#' << a + 2 << "=DIRECTION('',(" << FormatReal(du.X()) << ',' << FormatReal(du.Y()) << ','
        << FormatReal(du.Z()) << "));" << kStepLineEnd;
    out << '#' << a + 3 << "=AXIS2_PLACEMENT_3D('',#" << a << ",#" << a + 1 << ",#" << a + 2 << ");" << kStepLineEnd;
    out << '#' << a + 4 << "=PLANE('',#" << a + 3 << ");" << kStepLineEnd;
    return true;
}

// The controls' CARTESIAN_POINTs #a, #a + 1, ... (placed: points) and the surface #a + n.
void CBRepNURBSSurface::writeSurfaceRecords(std::ostream& out, const std::vector<CBRepPoint>& points, int a) const {
    const int nu = UControlCount(), nv = VControlCount(), n = nu * nv;
    for (int i = 0; i < nu; ++i) {
        for (int j = 0; j < nv; ++j) {
            const CBRepPoint& p = points[i * nv + j];
            out << '#' << a + i * nv + j << "=CARTESIAN_POINT('',(" << FormatReal(p.X()) << ',' << FormatReal(p.Y())
                << ',' << FormatReal(p.Z()) << "));" << kStepLineEnd;
        }
    }
    const int S = a + n;
    std::vector<float> uKnots, vKnots;
    std::vector<int> uMult, vMult;
    DistinctKnots(m_uKnots.data(), UKnotCount(), uKnots, uMult);
    DistinctKnots(m_vKnots.data(), VKnotCount(), vKnots, vMult);
    auto real = [](float k) { return FormatReal(k); };
    auto integer = [](int k) { return std::to_string(k); };

    out << '#' << S << "=(BOUNDED_SURFACE()B_SPLINE_SURFACE(" << m_uDegree << ',' << m_vDegree << ",(" << kStepLineEnd;
    for (int i = 0; i < nu; ++i) {
        out << (i ? ",(" : "(");
        for (int j = 0; j < nv; ++j) out << (j ? ",#" : "#") << a + i * nv + j;
        out << ')';
    }
    out << "),.UNSPECIFIED.,.U.,.U.,.U.)" << kStepLineEnd;
    out << "B_SPLINE_SURFACE_WITH_KNOTS(" << kStepLineEnd;
    out << '(' << joined(uMult, integer) << "),(" << joined(vMult, integer) << ")," << '(' << joined(uKnots, real)
        << "),(" << joined(vKnots, real) << "),.UNSPECIFIED.)" << kStepLineEnd;
    out << "GEOMETRIC_REPRESENTATION_ITEM()RATIONAL_B_SPLINE_SURFACE(" << kStepLineEnd;
    for (int i = 0; i < nu; ++i) {
        out << (i == 0 ? "((" : "(");
        for (int j = 0; j < nv; ++j) out << (j ? "," : "") << FormatReal(Weight(i, j));
        out << ')' << (i + 1 < nu ? "," : "))") << kStepLineEnd;
    }
    out << "REPRESENTATION_ITEM('')SURFACE());" << kStepLineEnd;
}

// The point of boundary e (B1 v = first, B2 u = first, B3 v = last, B4 u = last) at the fraction f
// of its parameter range, and three of them at a quarter, half and three quarters.
CBRepPoint CBRepNURBSSurface::boundaryPoint(int e, const CMat4& m, double f) const {
    const bool alongU = e % 2 == 0;
    const double u = alongU ? UMin() + (UMax() - UMin()) * f : (e == 1 ? UMin() : UMax());
    const double v = alongU ? (e == 0 ? VMin() : VMax()) : VMin() + (VMax() - VMin()) * f;
    CBRepPoint p;
    PointAt(p, float(u), float(v));
    return m * p;
}

void CBRepNURBSSurface::boundarySamples(int e, const CMat4& m, CBRepPoint samples[3]) const {
    for (int k = 0; k < 3; ++k) samples[k] = boundaryPoint(e, m, 0.25 * (k + 1));
}

int CBRepNURBSSurface::ExportSTEPFace(std::ostream& out, const CMat4& m, int a, std::vector<int>& /*items*/,
                                      bool asFace, int* surfaceId, CStyleSurface* style, int* faceId,
                                      std::vector<int>& styledItems, mriso::step::ShellTopology* shell) const {
    if (!IsValid()) return a;
    const int nu = UControlCount(), nv = VControlCount(), n = nu * nv;
    std::vector<CBRepPoint> points(n);
    for (int i = 0; i < nu; ++i)
        for (int j = 0; j < nv; ++j) points[i * nv + j] = m * ControlPoint(i, j);
    const int S = a + n;
    if (surfaceId) *surfaceId = S;
    // A check that writes nowhere (a stream without buffer) formats no text.
    if (out.rdbuf() && (asFace || !writePlaneRecords(out, points, a))) writeSurfaceRecords(out, points, a);
    if (!asFace) return a + n + 1;

    Boundary boundaries[4];
    auto add = [&](Boundary& b, int i, int j) {
        b.ids.push_back(a + i * nv + j);
        b.points.push_back(points[i * nv + j]);
        b.weights.push_back(Weight(i, j));
    };
    for (int i = 0; i < nu; ++i) add(boundaries[0], i, 0);
    for (int j = 0; j < nv; ++j) add(boundaries[1], 0, j);
    for (int i = 0; i < nu; ++i) add(boundaries[2], i, nv - 1);
    for (int j = 0; j < nv; ++j) add(boundaries[3], nu - 1, j);
    for (int k = 0; k < 4; ++k) {
        const bool alongU = k % 2 == 0;
        boundaries[k].degree = alongU ? m_uDegree : m_vDegree;
        boundaries[k].knots = alongU ? m_uKnots.data() : m_vKnots.data();
        boundaries[k].knotCount = alongU ? UKnotCount() : VKnotCount();
    }

    int next = S + 1, degenerate = 0, curveId[4] = {0, 0, 0, 0};
    for (int k = 0; k < 4; ++k) {
        if (collapses(boundaries[k].points, shell ? shell->Tolerance() : 0.0)) {
            degenerate |= 1 << k;
            continue;
        }
        curveId[k] = next++;
    }
    const int U = next;
    const int cornerPoint[4] = {a, a + nv - 1, a + nv * (nu - 1), a + nu * nv - 1};
    const FaceTopology& topology = kTopology[degenerate];
    // Vertex and edge ids; within a shell those written by an earlier face (their own ids unused).
    int vertexId[4] = {0, 0, 0, 0}, edgeId[4] = {0, 0, 0, 0};
    bool ownVertex[4] = {false, false, false, false}, ownEdge[4] = {false, false, false, false};
    bool sameSense[4] = {true, true, true, true};
    for (int v = 0; v < 4; ++v) {
        if (!topology.vertex[v]) continue;
        const CBRepPoint& corner = points[cornerPoint[v] - a];
        if (auto found = shell ? shell->FindVertex(corner) : std::nullopt) {
            vertexId[v] = found->vertexId;
            continue;
        }
        vertexId[v] = U + v;
        ownVertex[v] = true;
        if (shell) shell->AddVertex(corner, cornerPoint[v], U + v);
    }
    for (int e = 0; e < 4; ++e) {
        if (topology.edge[e][0] < 0) continue;
        edgeId[e] = U + 4 + e;
        ownEdge[e] = true;
        if (!shell) continue;
        mriso::step::ShellTopology::Curve curve{vertexId[topology.edge[e][0]], vertexId[topology.edge[e][1]], {}, {}};
        boundarySamples(e, m, curve.samples);
        if (curve.startVertex == curve.endVertex) curve.at = [this, m, e](double f) { return boundaryPoint(e, m, f); };
        if (auto use = shell->UseEdge(curve)) {
            edgeId[e] = use->edgeId;
            sameSense[e] = use->sameSense;
            ownEdge[e] = false;
        } else {
            shell->AddEdge(curve, U + 4 + e);
        }
    }
    for (int k = 0; k < 4; ++k)
        if (curveId[k] && ownEdge[k]) writeBoundary(out, curveId[k], boundaries[k]);
    for (int v = 0; v < 4; ++v)
        if (ownVertex[v]) out << '#' << U + v << "=VERTEX_POINT('',#" << cornerPoint[v] << ");" << kStepLineEnd;
    for (int e = 0; e < 4; ++e) {
        if (!ownEdge[e]) continue;
        out << '#' << U + 4 + e << "=EDGE_CURVE('',#" << vertexId[topology.edge[e][0]] << ",#"
            << vertexId[topology.edge[e][1]] << ",#" << curveId[e] << ",.T.);" << kStepLineEnd;
    }
    std::vector<int> oriented;
    for (int e = 0; e < 4; ++e) {
        if (topology.edge[e][0] < 0) continue;
        const bool forward = (e == 1 || e == 2) == sameSense[e];
        out << '#' << U + 8 + e << "=ORIENTED_EDGE('',*,*,#" << edgeId[e] << ',' << (forward ? ".T." : ".F.") << ");"
            << kStepLineEnd;
        oriented.push_back(U + 8 + e);
    }
    out << '#' << U + 12 << "=EDGE_LOOP('',(" << joined(oriented, [](int i) { return '#' + std::to_string(i); })
        << "));" << kStepLineEnd;
    out << '#' << U + 13 << "=FACE_OUTER_BOUND('',#" << U + 12 << ",.F.);" << kStepLineEnd;
    out << '#' << U + 14 << "=ADVANCED_FACE('',(#" << U + 13 << "),#" << S << ",.T.);" << kStepLineEnd;
    if (faceId) *faceId = U + 14;
    return WriteFaceStyle(style, out, U + 14, styledItems);
}
