#include "CCSGPolyhedron.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <unordered_map>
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

namespace {

// Exact coordinates as a key: the corners a mesh shares are equal to the last bit.
struct PointKey {
    double x, y, z;
    bool operator==(const PointKey&) const = default;
};
struct PointKeyHash {
    std::size_t operator()(const PointKey& k) const {
        const std::hash<double> h;
        return h(k.x) ^ (h(k.y) * 0x9e3779b97f4a7c15ULL) ^ (h(k.z) * 0xc2b2ae3d27d4eb4fULL);
    }
};

PointKey keyOf(const CCSGPoint& p) { return {p.x, p.y, p.z}; }

// The representative of a point in a union-find over the mesh's distinct points.
int rootOf(std::vector<int>& parent, int i) {
    while (parent[std::size_t(i)] != i) i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
    return i;
}

bool hasShortSide(const CCSGTriangle& t) {
    return t.QualityValue(CCSGTriangle::SideA) < CCSGTriangle::kShortestSide ||
           t.QualityValue(CCSGTriangle::SideB) < CCSGTriangle::kShortestSide ||
           t.QualityValue(CCSGTriangle::SideC) < CCSGTriangle::kShortestSide;
}

}  // namespace

// A triangle erased for a short side would leave a slit in a closed mesh (a Boolean's result keeps
// slivers a few tenths of a micrometre wide where a cut passes that close to a corner): the two
// ends of every short side are made one point first, in every triangle that has them, so that the
// triangles along the side lose their area and the rest still meet.
void CCSGPolyhedron::RemoveDegenerate() {
    bool shortSides = false;
    for (CCSGTriangle& t : m_triangles) {
        t.UpdateQuality();
        shortSides = shortSides || hasShortSide(t);
    }
    if (shortSides) JoinShortSides();
    std::erase_if(m_triangles, [](const CCSGTriangle& t) { return t.IsDegenerate(); });
}

void CCSGPolyhedron::JoinShortSides() {
    std::unordered_map<PointKey, int, PointKeyHash> index;
    std::vector<CCSGPoint> points;
    std::vector<int> corner(3 * m_triangles.size());
    for (std::size_t i = 0; i < m_triangles.size(); ++i)
        for (int k = 0; k < 3; ++k) {
            const CCSGPoint& p = m_triangles[i].Vertex(k);
            auto [it, added] = index.try_emplace(keyOf(p), int(points.size()));
            if (added) points.push_back(p);
            corner[3 * i + std::size_t(k)] = it->second;
        }
    std::vector<int> parent(points.size());
    for (std::size_t i = 0; i < parent.size(); ++i) parent[i] = int(i);
    bool joined = false;
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        if (!hasShortSide(m_triangles[i])) continue;
        for (int k = 0; k < 3; ++k) {
            const int a = corner[3 * i + std::size_t(k)], b = corner[3 * i + std::size_t((k + 1) % 3)];
            if ((points[std::size_t(a)] - points[std::size_t(b)]).Length() >= CCSGTriangle::kShortestSide) continue;
            const int ra = rootOf(parent, a), rb = rootOf(parent, b);
            if (ra == rb) continue;
            // The point met first stays where it is, so that the result does not hang on the order of
            // the sides.
            parent[std::size_t(std::max(ra, rb))] = std::min(ra, rb);
            joined = true;
        }
    }
    if (!joined) return;
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        bool moved = false;
        for (int k = 0; k < 3; ++k) {
            const int c = corner[3 * i + std::size_t(k)], r = rootOf(parent, c);
            if (r == c) continue;
            m_triangles[i].Vertex(k) = points[std::size_t(r)];
            moved = true;
        }
        if (moved) m_triangles[i].UpdateQuality();
    }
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
