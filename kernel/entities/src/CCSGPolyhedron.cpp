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
    SplitBeyondNeedles();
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

namespace {

// A directed side by its ends' exact coordinates.
struct SideKey {
    PointKey from, to;
    bool operator==(const SideKey&) const = default;
};
struct SideKeyHash {
    std::size_t operator()(const SideKey& k) const {
        const PointKeyHash h;
        return h(k.from) ^ (h(k.to) * 0x94d049bb133111ebULL);
    }
};

// The needle's longest side k (from corner k to k + 1) where its three corners are apart; -1 for a
// triangle that is none, or whose corners meet (erasing one of those leaves no slit).
int needleSide(const CCSGTriangle& t) {
    if (!t.IsDegenerate() || hasShortSide(t)) return -1;
    const double a = t.QualityValue(CCSGTriangle::SideA), b = t.QualityValue(CCSGTriangle::SideB),
                 c = t.QualityValue(CCSGTriangle::SideC);  // opposite corners 0, 1, 2
    return a >= b && a >= c ? 1 : (b >= c ? 2 : 0);
}

// The triangle with its corner k moved to p: its normal there the blend of the normals at the
// corners of the side it lies on, weighted by where p lies along it.
CCSGTriangle movedCorner(const CCSGTriangle& t, int k, const CCSGPoint& p, int from, int to, double along) {
    CCSGTriangle out(t);
    out.Vertex(k) = p;
    const CCSGPoint n = t.Normal(from) * (1 - along) + t.Normal(to) * along;
    if (n.Length() > 0) out.Normal(k) = n.Normalized();
    out.UpdateQuality();
    out.UpdateCentroid();
    out.UpdateBox();
    return out;
}

}  // namespace

// A triangle without area whose corners lie apart (a Boolean's result leaves one where a cut runs
// through a corner: its middle corner on its long side) is all that joins the triangle beyond that
// side to the two on its short sides: erased alone it would leave a slit. That triangle is split at
// the middle corner first, the two halves taking its place in the order.
void CCSGPolyhedron::SplitBeyondNeedles() {
    if (std::none_of(m_triangles.begin(), m_triangles.end(), [](const CCSGTriangle& t) { return needleSide(t) >= 0; }))
        return;
    std::vector<CCSGTriangle> all(m_triangles);
    std::vector<std::size_t> root(all.size());  // the triangle of the given order each comes from
    for (std::size_t i = 0; i < root.size(); ++i) root[i] = i;
    std::unordered_map<SideKey, std::size_t, SideKeyHash> sides;
    auto enter = [&](std::size_t i) {
        for (int k = 0; k < 3; ++k) sides[{keyOf(all[i].Vertex(k)), keyOf(all[i].Vertex((k + 1) % 3))}] = i;
    };
    for (std::size_t i = 0; i < all.size(); ++i)
        if (!all[i].IsDegenerate()) enter(i);
    for (std::size_t i = 0; i < m_triangles.size(); ++i) {
        const int k = needleSide(m_triangles[i]);
        if (k < 0) continue;
        const CCSGPoint &a = m_triangles[i].Vertex(k), &b = m_triangles[i].Vertex((k + 1) % 3),
                        &middle = m_triangles[i].Vertex((k + 2) % 3);
        const auto beyond = sides.find({keyOf(b), keyOf(a)});
        if (beyond == sides.end()) continue;
        const std::size_t j = beyond->second;
        const CCSGTriangle u = all[j];
        int kb = 0;  // u's side from b to a runs from its corner kb
        while (kb < 2 && !(keyOf(u.Vertex(kb)) == keyOf(b))) ++kb;
        const int ka = (kb + 1) % 3;
        const CCSGPoint side = a - b;
        const double along = std::clamp((middle - b).Dot(side) / side.Dot(side), 0.0, 1.0);
        sides.erase(beyond);
        all[j] = movedCorner(u, ka, middle, kb, ka, along);        // b, middle, far corner
        all.push_back(movedCorner(u, kb, middle, kb, ka, along));  // middle, a, far corner
        root.push_back(root[j]);
        enter(j);
        enter(all.size() - 1);
    }
    std::vector<std::vector<std::size_t>> added(m_triangles.size());
    for (std::size_t i = m_triangles.size(); i < all.size(); ++i) added[root[i]].push_back(i);
    m_triangles.clear();
    for (std::size_t i = 0; i < added.size(); ++i) {
        m_triangles.push_back(std::move(all[i]));
        for (std::size_t n : added[i]) m_triangles.push_back(std::move(all[n]));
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
