// Checks shared by the mesh tests: closedness up to a weld distance, and the enclosed volume.
#pragma once
#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "CCSGPolyhedron.h"

namespace meshcheck {

// Signed volume by the divergence theorem: positive when the triangles face outward.
inline double volume(const CCSGPolyhedron& m) {
    double v = 0;
    for (const CCSGTriangle& t : m.Triangles()) v += t.Vertex(0).Dot(t.Vertex(1).Cross(t.Vertex(2)));
    return v / 6;
}

// "" when every directed edge meets exactly one reverse edge (corners closer than weld are one
// vertex), else what is wrong.
inline std::string closedness(const CCSGPolyhedron& m, double weld) {
    std::vector<CCSGPoint> vertices;
    auto index = [&](const CCSGPoint& p) {
        for (size_t i = 0; i < vertices.size(); ++i)
            if ((vertices[i] - p).Length() < weld) return static_cast<int>(i);
        vertices.push_back(p);
        return static_cast<int>(vertices.size() - 1);
    };
    std::map<std::pair<int, int>, int> edges;
    for (const CCSGTriangle& t : m.Triangles()) {
        const int v[3] = {index(t.Vertex(0)), index(t.Vertex(1)), index(t.Vertex(2))};
        for (int i = 0; i < 3; ++i) ++edges[{v[i], v[(i + 1) % 3]}];
    }
    for (const auto& [e, n] : edges) {
        if (n != 1) return "edge used " + std::to_string(n) + " times in one direction";
        auto back = edges.find({e.second, e.first});
        if (back == edges.end()) return "open edge";
    }
    return "";
}

}  // namespace meshcheck
