// Helpers of the STEP reader tests: a file around data records, and the bounding box of a face
// found by sampling its edges and its surface inside the trim loops.
#pragma once
#include <algorithm>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <GL/gl.h>

#include "Bound.h"
#include "CBRepNURBSTrimmedSurface.h"
#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "CMat4.h"
#include "ExportReport.h"
#include "Part.h"
#include "STEPWriteFrame.h"
#include "STEPWriteSolids.h"
#include "meru/fs.h"

// Lit view of a box's centre seen along (1, 1, 1), on a cleared black picture; the projection
// is the caller's.
inline void lookAlongDiagonal(const Bound& box) {
    glRotated(-54.7356, 1, -1, 0);
    glTranslated(-box.CenterX(), -box.CenterY(), -box.CenterZ());
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
    glEnable(GL_LIGHT0);
    glEnable(GL_NORMALIZE);
    glEnable(GL_AUTO_NORMAL);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

inline std::string StepFile(const std::string& records) {
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nENDSEC;\nDATA;\n" + records +
           "ENDSEC;\nEND-ISO-10303-21;\n";
}

namespace steptest {

inline std::vector<CBRepPoint> loopPolygon(const TrimLoop& loop) {
    std::vector<CBRepPoint> points;
    for (const CBRepNURBSTrimCurve& c : loop)
        for (int i = 0; i < c.ControlPointCount(); ++i) points.push_back(c.ControlPoint(i));
    return points;
}

// Where the loops' sides cross the line at v, in order: a point (u, v) lies inside the loops when
// an odd number of them lie beyond it (u < x). A grid of samples takes them once a row.
inline std::vector<double> crossingsAt(const std::vector<std::vector<CBRepPoint>>& loops, double v) {
    std::vector<double> xs;
    for (const auto& poly : loops)
        for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
            const CBRepPoint& a = poly[i];
            const CBRepPoint& b = poly[j];
            if ((a.Y() > v) != (b.Y() > v)) xs.push_back((b.X() - a.X()) * (v - a.Y()) / (b.Y() - a.Y()) + a.X());
        }
    std::sort(xs.begin(), xs.end());
    return xs;
}

inline bool insideAt(const std::vector<double>& crossings, double u) {
    return (crossings.end() - std::upper_bound(crossings.begin(), crossings.end(), u)) % 2 == 1;
}

}  // namespace steptest

// Encloses the face's edges and the surface points inside its trim loops, transformed.
inline void EncloseSampled(const CBRepNURBSTrimmedSurface& face, const CMat4& m, Bound& bound, int steps = 120) {
    const auto add = [&](const CBRepPoint& p) {
        const CBRepPoint q = m * p;
        bound.Enclose(q.X(), q.Y(), q.Z());
    };
    const auto addEdges = [&](const SpaceLoop& loop) {
        for (const CBRepNURBSCurve& c : loop) {
            const CBRepNURBSCurve piece = c.TrimmedPiece();
            if (!piece.IsValid()) continue;
            const float u0 = piece.FirstKnot(), u1 = piece.LastKnot();
            for (int i = 0; i <= steps * 4; ++i) add(piece.PointAt(u0 + (u1 - u0) * float(i) / float(steps * 4)));
        }
    };
    addEdges(face.OuterEdges());
    for (const SpaceLoop& loop : face.InnerLoops()) addEdges(loop);
    std::vector<std::vector<CBRepPoint>> loops;
    if (face.IsTrimmed()) {
        loops.push_back(steptest::loopPolygon(face.OuterTrimLoop()));
        for (const TrimLoop& l : face.InnerTrimLoops()) loops.push_back(steptest::loopPolygon(l));
    }
    const CBRepNURBSSurface& s = face.Surface();
    for (int j = 0; j <= steps; ++j) {
        const double v = s.VMin() + (s.VMax() - s.VMin()) * j / steps;
        const std::vector<double> crossings = steptest::crossingsAt(loops, v);
        for (int i = 0; i <= steps; ++i) {
            const double u = s.UMin() + (s.UMax() - s.UMin()) * i / steps;
            if (face.IsTrimmed() && !steptest::insideAt(crossings, u)) continue;
            CBRepPoint p;
            s.PointAt(p, float(u), float(v));
            add(p);
        }
    }
}

// Records of a tetrahedron with corners (0,0,0), (s,0,0), (0,s,0), (0,0,s): planar faces bounded
// by line edges. Numbers start at `first`; returns the records and sets the solid's and shell's numbers.
inline std::string TetraRecords(int first, double s, int& solid, int& shell) {
    std::ostringstream out;
    int n = first;
    const double corners[4][3] = {{0, 0, 0}, {s, 0, 0}, {0, s, 0}, {0, 0, s}};
    int vertex[4];
    for (int i = 0; i < 4; ++i) {
        out << "#" << n << "=CARTESIAN_POINT('',(" << corners[i][0] << "," << corners[i][1] << "," << corners[i][2]
            << "));\n";
        out << "#" << n + 1 << "=VERTEX_POINT('',#" << n << ");\n";
        vertex[i] = n + 1;
        n += 2;
    }
    int edge[4][4] = {};
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            out << "#" << n << "=DIRECTION('',(" << corners[b][0] - corners[a][0] << ","
                << corners[b][1] - corners[a][1] << "," << corners[b][2] - corners[a][2] << "));\n";
            out << "#" << n + 1 << "=VECTOR('',#" << n << ",1.);\n";
            out << "#" << n + 2 << "=LINE('',#" << vertex[a] - 1 << ",#" << n + 1 << ");\n";
            out << "#" << n + 3 << "=EDGE_CURVE('',#" << vertex[a] << ",#" << vertex[b] << ",#" << n + 2 << ",.T.);\n";
            edge[a][b] = edge[b][a] = n + 3;
            n += 4;
        }
    const int faces[4][3] = {{0, 2, 1}, {0, 1, 3}, {0, 3, 2}, {1, 2, 3}};
    std::ostringstream shellFaces;
    out << "#" << n << "=DIRECTION('',(0.,0.,1.));\n#" << n + 1 << "=DIRECTION('',(1.,0.,0.));\n";
    const int z = n, x = n + 1;
    n += 2;
    for (int f = 0; f < 4; ++f) {
        const int* c = faces[f];
        for (int k = 0; k < 3; ++k) {
            const int a = c[k], b = c[(k + 1) % 3];
            out << "#" << n + k << "=ORIENTED_EDGE('',*,*,#" << edge[a][b] << "," << (a < b ? ".T." : ".F.") << ");\n";
        }
        out << "#" << n + 3 << "=EDGE_LOOP('',(#" << n << ",#" << n + 1 << ",#" << n + 2 << "));\n";
        out << "#" << n + 4 << "=FACE_OUTER_BOUND('',#" << n + 3 << ",.T.);\n";
        out << "#" << n + 5 << "=AXIS2_PLACEMENT_3D('',#" << vertex[0] - 1 << ",#" << z << ",#" << x << ");\n";
        out << "#" << n + 6 << "=PLANE('',#" << n + 5 << ");\n";
        out << "#" << n + 7 << "=ADVANCED_FACE('',(#" << n + 4 << "),#" << n + 6 << ",.T.);\n";
        shellFaces << (f ? "," : "") << "#" << n + 7;
        n += 8;
    }
    shell = n;
    solid = n + 1;
    out << "#" << shell << "=CLOSED_SHELL('',(" << shellFaces.str() << "));\n";
    out << "#" << solid << "=MANIFOLD_SOLID_BREP('',#" << shell << ");\n";
    return out.str();
}

// Records of a prism: the profile (x, y corners, counter-clockwise) extruded along z by height,
// planar faces bounded by line edges. Numbers start at `first`; returns the records and sets the
// solid's number.
inline std::string PrismRecords(int first, const std::vector<std::pair<double, double>>& profile, double height,
                                int& solid) {
    std::ostringstream out;
    out.precision(17);
    int n = first;
    const int count = int(profile.size());
    auto point = [&](double x, double y, double z) {
        out << "#" << n << "=CARTESIAN_POINT('',(" << x << "," << y << "," << z << "));\n";
        out << "#" << n + 1 << "=VERTEX_POINT('',#" << n << ");\n";
        n += 2;
        return n - 1;
    };
    std::vector<int> bottom, top;
    for (const auto& [x, y] : profile) bottom.push_back(point(x, y, 0));
    for (const auto& [x, y] : profile) top.push_back(point(x, y, height));
    // Each edge: direction, vector, line, edge curve.
    auto line = [&](int a, int b, double dx, double dy, double dz) {
        const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
        out << "#" << n << "=DIRECTION('',(" << dx / length << "," << dy / length << "," << dz / length << "));\n";
        out << "#" << n + 1 << "=VECTOR('',#" << n << ",1.);\n";
        out << "#" << n + 2 << "=LINE('',#" << a - 1 << ",#" << n + 1 << ");\n";
        out << "#" << n + 3 << "=EDGE_CURVE('',#" << a << ",#" << b << ",#" << n + 2 << ",.T.);\n";
        n += 4;
        return n - 1;
    };
    std::vector<int> low(count), high(count), up(count);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double dx = profile[j].first - profile[i].first, dy = profile[j].second - profile[i].second;
        low[i] = line(bottom[i], bottom[j], dx, dy, 0);
        high[i] = line(top[i], top[j], dx, dy, 0);
        up[i] = line(bottom[i], top[i], 0, 0, 1);
    }
    std::vector<int> faces;
    // A planar face through the point (vertex id) with the normal and x direction, bounded by
    // the oriented edges (edge id, sense).
    auto face = [&](int at, CVec3 normal, CVec3 x, const std::vector<std::pair<int, bool>>& edges) {
        const int start = n;
        for (const auto& [e, sense] : edges)
            out << "#" << n++ << "=ORIENTED_EDGE('',*,*,#" << e << "," << (sense ? ".T." : ".F.") << ");\n";
        out << "#" << n << "=EDGE_LOOP('',(";
        for (int k = start; k < n; ++k) out << (k > start ? ",#" : "#") << k;
        out << "));\n";
        out << "#" << n + 1 << "=FACE_OUTER_BOUND('',#" << n << ",.T.);\n";
        out << "#" << n + 2 << "=DIRECTION('',(" << normal.x << "," << normal.y << "," << normal.z << "));\n";
        out << "#" << n + 3 << "=DIRECTION('',(" << x.x << "," << x.y << "," << x.z << "));\n";
        out << "#" << n + 4 << "=AXIS2_PLACEMENT_3D('',#" << at - 1 << ",#" << n + 2 << ",#" << n + 3 << ");\n";
        out << "#" << n + 5 << "=PLANE('',#" << n + 4 << ");\n";
        out << "#" << n + 6 << "=ADVANCED_FACE('',(#" << n + 1 << "),#" << n + 5 << ",.T.);\n";
        faces.push_back(n + 6);
        n += 7;
    };
    std::vector<std::pair<int, bool>> loop;
    for (int i = count - 1; i >= 0; --i) loop.push_back({low[i], false});
    face(bottom[0], CVec3(0, 0, -1), CVec3(1, 0, 0), loop);
    loop.clear();
    for (int i = 0; i < count; ++i) loop.push_back({high[i], true});
    face(top[0], CVec3(0, 0, 1), CVec3(1, 0, 0), loop);
    for (int i = 0; i < count; ++i) {
        const int j = (i + 1) % count;
        const double dx = profile[j].first - profile[i].first, dy = profile[j].second - profile[i].second;
        const double length = std::sqrt(dx * dx + dy * dy);
        face(bottom[i], CVec3(dy / length, -dx / length, 0), CVec3(dx / length, dy / length, 0),
             {{low[i], true}, {up[j], true}, {high[i], false}, {up[i], false}});
    }
    out << "#" << n << "=CLOSED_SHELL('',(";
    for (std::size_t k = 0; k < faces.size(); ++k) out << (k ? ",#" : "#") << faces[k];
    out << "));\n";
    solid = n + 1;
    out << "#" << solid << "=MANIFOLD_SOLID_BREP('',#" << n << ");\n";
    return out.str();
}

// The imported solids of every part of the facade, placed, joined in one box (sampled on their
// edges and surfaces); solids and faces count them.
inline Bound ImportedBox(CMRISO13584& engine, int& solids, int* faces = nullptr) {
    Bound box;
    solids = 0;
    if (faces) *faces = 0;
    for (const auto& part : engine.m_parts) {
        const auto* solid = dynamic_cast<const CBRepSimpleSolid*>(part->m_importedSolid.get());
        if (!solid) continue;
        ++solids;
        if (faces) *faces += int(solid->NURBSFaces().size());
        const CMat4 placement(solid->PlacementArray());
        for (const auto& face : solid->NURBSFaces())
            EncloseSampled(dynamic_cast<const CBRepNURBSTrimmedSurface&>(*face), placement, box);
    }
    return box;
}

// The imported solids' faces written as one STEP file (exact faces), each solid as its part holds
// it: at the protocol's default precision, or (ownPrecision) joined at the precision the facade's
// export declares for them. False when no solid was written or the file could not be.
inline bool WriteImportedSolids(CMRISO13584& engine, const std::filesystem::path& file, bool ownPrecision = false) {
    constexpr int kProtocol = 1;
    CMat4 identity;
    identity.identity();
    std::vector<CBRepSimpleSolid*> solids;
    for (const auto& part : engine.m_parts)
        if (auto* solid = dynamic_cast<CBRepSimpleSolid*>(part->m_importedSolid.get())) solids.push_back(solid);
    mriso::exchange::ExportReport& report = mriso::exchange::CurrentReport();
    double precision = 0;
    if (ownPrecision) {
        Bound box;
        for (const CBRepSimpleSolid* solid : solids) solid->EnclosePlacedFaces(box);
        const double size = mriso::step::GeometrySize(box), reach = mriso::step::LargestCoordinate(box);
        double shortest = std::numeric_limits<double>::infinity();
        for (const CBRepSimpleSolid* solid : solids)
            shortest = std::min(
                shortest, solid->ShortestEdgeSTEP(identity, mriso::step::DeclaredPrecision(kProtocol, size, reach)));
        report = {};
        report.stepEdgeLimit = mriso::step::EdgePrecision(shortest);
        report.stepPrecision = mriso::step::DeclaredPrecision(kProtocol, size, reach, report.stepEdgeLimit);
        precision = report.stepPrecision;
    }
    std::ostringstream out;
    const std::tm utc{};
    mriso::step::WriteHeader(out, kProtocol, utc);
    std::vector<int> items, styled;
    int last = 1;
    for (CBRepSimpleSolid* solid : solids) last = solid->ExportSTEP(out, identity, last, items, styled) + 1;
    mriso::step::WriteClosing(out, kProtocol, last, items, styled, utc, precision);
    if (ownPrecision) report = {};
    return !items.empty() && meru::fs::writeFileAtomic(file, out.str());
}
