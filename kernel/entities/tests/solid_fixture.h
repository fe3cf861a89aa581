// Profiles, traces and mesh measures for the tests of the B-rep solids.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CBRepContur.h"
#include "CBRepHolePolygon.h"
#include "CCSGPolyhedron.h"
#include "CMRISO13584.h"
#include "CVec3.h"
#include "Diagnostics.h"
#include "Part.h"
#include "Surface.h"
#include "traced_test.h"

namespace solidtest {

using Loop = std::vector<CVec3>;

// A hole polygon from point loops, the first the outer one.
inline std::unique_ptr<CBRepHolePolygon> Profile(const std::vector<Loop>& loops) {
    auto p = std::make_unique<CBRepHolePolygon>();
    for (size_t k = 0; k < loops.size(); ++k) {
        std::vector<CBRepPoint> points;
        for (const CVec3& v : loops[k]) points.emplace_back(v.x, v.y, v.z);
        CBRepContur loop(points);
        if (k == 0)
            p->SetOuterContour(&loop);
        else
            p->AddInnerContour(&loop);
    }
    return p;
}

// A rectangle as a contour of four lines gives it, every corner twice in a row, counter-clockwise
// about +z (or clockwise).
inline Loop Rectangle(double x0, double y0, double x1, double y1, bool ccw = true, double z = 0) {
    Loop l = {{x0, y0, z}, {x1, y0, z}, {x1, y0, z}, {x1, y1, z}, {x1, y1, z}, {x0, y1, z}, {x0, y1, z}, {x0, y0, z}};
    if (!ccw) std::reverse(l.begin(), l.end());
    return l;
}

// The same in the x-z plane (y = 0).
inline Loop RectangleXZ(double x0, double z0, double x1, double z1) {
    Loop l = Rectangle(x0, z0, x1, z1);
    for (CVec3& p : l) p = CVec3(p.x, 0, p.y);
    return l;
}

// Signed volume enclosed by the triangles (positive when they face outwards).
inline double Volume(const CCSGPolyhedron& mesh) {
    double v = 0;
    for (const auto& t : mesh.Triangles()) {
        const CCSGPoint &a = t.Vertex(0), &b = t.Vertex(1), &c = t.Vertex(2);
        v += a.x * (b.y * c.z - b.z * c.y) - a.y * (b.x * c.z - b.z * c.x) + a.z * (b.x * c.y - b.y * c.x);
    }
    return v / 6;
}

// Directed edges without their opposite edge (coordinates compared exactly): 0 for a closed,
// consistently oriented mesh without T-junctions.
inline int OpenEdges(const CCSGPolyhedron& mesh) {
    using Key = std::array<double, 6>;
    std::map<Key, int> edges;
    for (const auto& t : mesh.Triangles())
        for (int i = 0; i < 3; ++i) {
            const CCSGPoint &a = t.Vertex(i), &b = t.Vertex((i + 1) % 3);
            const Key back{b.x, b.y, b.z, a.x, a.y, a.z};
            auto it = edges.find(back);
            if (it != edges.end() && --it->second == 0)
                edges.erase(it);
            else if (it == edges.end())
                ++edges[{a.x, a.y, a.z, b.x, b.y, b.z}];
        }
    int open = 0;
    for (const auto& e : edges) open += e.second;
    return open;
}

// A planar surface entity in the engine's construction database over closed polygons of lines
// (the first the outer one), made as the parts programs make them.
inline int PolygonSurface(CMRISO13584& engine, const std::vector<Loop>& polygons) {
    Part& part = *engine.CurrentPart();
    std::vector<BasisPrimitiv*> contours;
    for (const Loop& corners : polygons) {
        std::vector<int> lines;
        for (size_t i = 0; i < corners.size(); ++i) {
            const CVec3 &a = corners[i], &b = corners[(i + 1) % corners.size()];
            lines.push_back(engine.LIN_2_PNT(engine.PNT_CARTESIAN_ABSOLUTE(a.x, a.y, a.z, 0),
                                             engine.PNT_CARTESIAN_ABSOLUTE(b.x, b.y, b.z, 0), 0));
        }
        contours.push_back(
            part.m_tdb->findEntity(engine.CTR_GEN(static_cast<int>(lines.size()), lines.data(), 0, true)));
    }
    const int id = part.takeEntityId();
    part.m_tdb->addEntity(std::make_unique<Surface>(
        contours[0], std::vector<BasisPrimitiv*>(contours.begin() + 1, contours.end()), 0, id, 0));
    return id;
}

using kerneltest::TracedTest;

}  // namespace solidtest
