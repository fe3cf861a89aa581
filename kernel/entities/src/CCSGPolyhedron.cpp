#include "CCSGPolyhedron.h"

#include <algorithm>
#include <utility>

CCSGPolyhedron::CCSGPolyhedron(const std::list<CCSGTriangle>& triangles)
    : m_triangles(triangles.begin(), triangles.end()) {}

CCSGPolyhedron::CCSGPolyhedron(const std::vector<CCSGTriangle>& triangles) : m_triangles(triangles) {}

CCSGPolyhedron::CCSGPolyhedron(std::vector<CCSGTriangle>&& triangles) : m_triangles(std::move(triangles)) {}

void CCSGPolyhedron::Draw() const {
    for (const CCSGTriangle& t : m_triangles) t.Draw();
}

void CCSGPolyhedron::Transform(const CMat4& m) {
    for (CCSGTriangle& t : m_triangles) t.Transform(m);
}

void CCSGPolyhedron::RemoveDegenerate() {
    std::erase_if(m_triangles, [](CCSGTriangle& t) {
        t.UpdateQuality();
        return t.IsDegenerate();
    });
}

void CCSGPolyhedron::Refresh() {
    for (CCSGTriangle& t : m_triangles) t.Refresh();
}

void CCSGPolyhedron::AddSphericalPatch(const CCSGTriangle& corners, int n, const CCSGPoint& centre, double radius) {
    const CCSGPoint& p0 = corners.Vertex(0);
    const CCSGPoint du = (corners.Vertex(1) - p0) / n;
    const CCSGPoint dv = (corners.Vertex(2) - p0) / n;
    auto q = [&](int i, int j) { return (p0 + du * i + dv * j).Normalized(); };
    auto add = [&](const CCSGPoint& a, const CCSGPoint& b, const CCSGPoint& c) {
        CCSGTriangle& t = m_triangles.emplace_back(centre + a * radius, centre + b * radius, centre + c * radius);
        t.Normal(0) = a;
        t.Normal(1) = b;
        t.Normal(2) = c;
    };
    for (int i = 0; i < n; ++i)
        for (int j = 0; i + j < n; ++j) add(q(i, j), q(i + 1, j), q(i, j + 1));
    for (int i = 0; i < n; ++i)
        for (int j = 1; i + j < n; ++j) add(q(i + 1, j - 1), q(i + 1, j), q(i, j));
}
