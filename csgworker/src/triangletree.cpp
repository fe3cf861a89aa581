#include "meru/csgworker/triangletree.h"

#include <algorithm>
#include <cmath>

#include "meru/csgworker/triangle.h"

namespace meru::csgworker {

namespace {

constexpr int kTreeLeafSize = 4;

bool finiteCorners(const CCSGPoint* v) {
    for (int c = 0; c < 3; ++c)
        if (!std::isfinite(v[c].x + v[c].y + v[c].z)) return false;
    return true;
}

// A unit vector square to the unit vector a: a crossed with the coordinate axis it leans on least.
CCSGPoint squareTo(const CCSGPoint& a) {
    const double x = std::fabs(a.x), y = std::fabs(a.y), z = std::fabs(a.z);
    const CCSGPoint other = x <= y && x <= z ? CCSGPoint{1, 0, 0} : y <= z ? CCSGPoint{0, 1, 0} : CCSGPoint{0, 0, 1};
    return a.Cross(other).Normalized();
}

}  // namespace

TriangleTree::TriangleTree(const std::vector<const CCSGPoint*>& corners, double margin)
    : corners_(corners), margin_(margin) {
    std::vector<CCSGPoint> centroids(corners.size());
    for (size_t i = 0; i < corners.size(); ++i) {
        const CCSGPoint* v = corners[i];
        if (!finiteCorners(v)) {
            unbounded_.push_back(static_cast<int>(i));
            continue;
        }
        order_.push_back(static_cast<int>(i));
        centroids[i] = (v[0] + v[1] + v[2]) / 3.0;
    }
    if (order_.empty()) return;
    Build(0, static_cast<int>(order_.size()), centroids);
    entries_.reserve(order_.size());
    for (int i : order_) {
        const CCSGPoint* v = corners[static_cast<size_t>(i)];
        Entry e;
        e.min = {std::min({v[0].x, v[1].x, v[2].x}), std::min({v[0].y, v[1].y, v[2].y}),
                 std::min({v[0].z, v[1].z, v[2].z})};
        e.max = {std::max({v[0].x, v[1].x, v[2].x}), std::max({v[0].y, v[1].y, v[2].y}),
                 std::max({v[0].z, v[1].z, v[2].z})};
        e.normal = (v[1] - v[0]).Cross(v[2] - v[0]).Normalized();  // NaN without area: never apart
        e.lo = std::min({v[0].Dot(e.normal), v[1].Dot(e.normal), v[2].Dot(e.normal)});
        e.hi = std::max({v[0].Dot(e.normal), v[1].Dot(e.normal), v[2].Dot(e.normal)});
        entries_.push_back(e);
    }
}

// The node's triangles split in two halves along the axis on which their centroids spread most.
int TriangleTree::Build(int begin, int end, const std::vector<CCSGPoint>& centroids) {
    const int index = static_cast<int>(nodes_.size());
    nodes_.emplace_back();
    Node node;
    node.begin = begin;
    node.end = end;
    Bound(node);
    if (end - begin > kTreeLeafSize) {
        CCSGPoint lo{kLargest, kLargest, kLargest}, hi{-kLargest, -kLargest, -kLargest};
        for (int i = begin; i < end; ++i) {
            const CCSGPoint& c = centroids[static_cast<size_t>(order_[static_cast<size_t>(i)])];
            lo = {std::min(lo.x, c.x), std::min(lo.y, c.y), std::min(lo.z, c.z)};
            hi = {std::max(hi.x, c.x), std::max(hi.y, c.y), std::max(hi.z, c.z)};
        }
        const CCSGPoint spread = hi - lo;
        const int axis = spread.x >= spread.y && spread.x >= spread.z ? 0 : spread.y >= spread.z ? 1 : 2;
        const int mid = begin + (end - begin) / 2;
        std::nth_element(order_.begin() + begin, order_.begin() + mid, order_.begin() + end, [&](int a, int b) {
            return centroids[static_cast<size_t>(a)][axis] < centroids[static_cast<size_t>(b)][axis];
        });
        Build(begin, mid, centroids);
        node.right = Build(mid, end, centroids);
    }
    nodes_[static_cast<size_t>(index)] = node;
    return index;
}

// The box on the coordinate axes, and the one turned along the longest edge and square to it on
// the part of the normals' sum square to that edge (any direction when nothing is left of it).
void TriangleTree::Bound(Node& node) const {
    node.min = {kLargest, kLargest, kLargest};
    node.max = {-kLargest, -kLargest, -kLargest};
    CCSGPoint edge, normals;
    double longest = -1;
    for (int i = node.begin; i < node.end; ++i) {
        const CCSGPoint* v = corners_[static_cast<size_t>(order_[static_cast<size_t>(i)])];
        for (int c = 0; c < 3; ++c) {
            const CCSGPoint& p = v[c];
            node.min = {std::min(node.min.x, p.x), std::min(node.min.y, p.y), std::min(node.min.z, p.z)};
            node.max = {std::max(node.max.x, p.x), std::max(node.max.y, p.y), std::max(node.max.z, p.z)};
            const CCSGPoint e = v[(c + 1) % 3] - p;
            if (e.Dot(e) > longest) {
                longest = e.Dot(e);
                edge = e;
            }
        }
        normals = normals + (v[1] - v[0]).Cross(v[2] - v[0]);
    }
    if (!(longest > 0)) return;
    CCSGPoint* axis = node.axis;
    axis[0] = edge.Normalized();
    const CCSGPoint across = normals - axis[0] * normals.Dot(axis[0]);
    const double length = across.Length();
    axis[1] = length > 1e-6 * normals.Length() && length > 0 ? across / length : squareTo(axis[0]);
    axis[2] = axis[0].Cross(axis[1]);
    for (int a = 0; a < 3; ++a) {
        node.lo[a] = kLargest;
        node.hi[a] = -kLargest;
    }
    for (int i = node.begin; i < node.end; ++i) {
        const CCSGPoint* v = corners_[static_cast<size_t>(order_[static_cast<size_t>(i)])];
        for (int c = 0; c < 3; ++c)
            for (int a = 0; a < 3; ++a) {
                const double at = v[c].Dot(axis[a]);
                node.lo[a] = std::min(node.lo[a], at);
                node.hi[a] = std::max(node.hi[a], at);
            }
    }
    // Tested only where it is much the smaller of the two (by the sum of the areas of three sides):
    // triangles along the coordinate axes gain nothing from it.
    auto sides = [](double x, double y, double z) { return x * y + y * z + z * x; };
    const CCSGPoint size = node.max - node.min;
    const double turnedSides = sides(node.hi[0] - node.lo[0], node.hi[1] - node.lo[1], node.hi[2] - node.lo[2]);
    node.turned = turnedSides < 0.5 * sides(size.x, size.y, size.z);
}

// The triangle in the turned box's axes against the box widened by the margin, on the separating
// axes of a triangle and a box: the box's, the crossings of an edge with them, the triangle's
// normal. Widening the box makes each axis's bound at least the margin along it. The axes are
// square to rounding, which the margin covers; NaN never separates.
bool TriangleTree::NearTurned(const CCSGPoint v[3], const Node& node) const {
    if (!node.turned) return true;
    const CCSGPoint* axis = node.axis;
    CCSGPoint p[3];
    for (int c = 0; c < 3; ++c) p[c] = {v[c].Dot(axis[0]), v[c].Dot(axis[1]), v[c].Dot(axis[2])};
    for (int a = 0; a < 3; ++a)
        if (std::min({p[0][a], p[1][a], p[2][a]}) > node.hi[a] + margin_ ||
            std::max({p[0][a], p[1][a], p[2][a]}) < node.lo[a] - margin_)
            return false;
    const CCSGPoint c = CCSGPoint{node.lo[0] + node.hi[0], node.lo[1] + node.hi[1], node.lo[2] + node.hi[2]} * 0.5;
    const CCSGPoint h = CCSGPoint{node.hi[0] - node.lo[0], node.hi[1] - node.lo[1], node.hi[2] - node.lo[2]} * 0.5 +
                        CCSGPoint{margin_, margin_, margin_};
    const CCSGPoint q[3] = {p[0] - c, p[1] - c, p[2] - c};
    // The edge from q[k] to q[k + 1] crossed with each axis: q[k] and q[k + 1] fall in one place.
    for (int k = 0; k < 3; ++k) {
        const CCSGPoint e = q[(k + 1) % 3] - q[k];
        const CCSGPoint& s = q[k];
        const CCSGPoint& o = q[(k + 2) % 3];
        auto apart = [](double at, double other, double r) {
            return std::min(at, other) > r || std::max(at, other) < -r;
        };
        if (apart(s.z * e.y - s.y * e.z, o.z * e.y - o.y * e.z, h.y * std::fabs(e.z) + h.z * std::fabs(e.y)) ||
            apart(s.x * e.z - s.z * e.x, o.x * e.z - o.z * e.x, h.x * std::fabs(e.z) + h.z * std::fabs(e.x)) ||
            apart(s.y * e.x - s.x * e.y, o.y * e.x - o.x * e.y, h.x * std::fabs(e.y) + h.y * std::fabs(e.x)))
            return false;
    }
    const CCSGPoint n = (q[1] - q[0]).Cross(q[2] - q[0]);
    const double at = n.Dot(q[0]);
    return !(std::fabs(at) > h.x * std::fabs(n.x) + h.y * std::fabs(n.y) + h.z * std::fabs(n.z));
}

void TriangleTree::Query(const CCSGPoint v[3], std::vector<int>& out) {
    if (!finiteCorners(v)) {
        out.resize(corners_.size());
        for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<int>(i);
        return;
    }
    out.assign(unbounded_.begin(), unbounded_.end());
    if (nodes_.empty()) return;
    const CCSGPoint grow{margin_, margin_, margin_};
    const CCSGPoint min = CCSGPoint{std::min({v[0].x, v[1].x, v[2].x}), std::min({v[0].y, v[1].y, v[2].y}),
                                    std::min({v[0].z, v[1].z, v[2].z})} -
                          grow;
    const CCSGPoint max = CCSGPoint{std::max({v[0].x, v[1].x, v[2].x}), std::max({v[0].y, v[1].y, v[2].y}),
                                    std::max({v[0].z, v[1].z, v[2].z})} +
                          grow;
    auto apart = [&](const CCSGPoint& lo, const CCSGPoint& hi) {
        return hi.x < min.x || max.x < lo.x || hi.y < min.y || max.y < lo.y || hi.z < min.z || max.z < lo.z;
    };
    stack_.assign(1, 0);
    while (!stack_.empty()) {
        const int index = stack_.back();
        stack_.pop_back();
        const Node& node = nodes_[static_cast<size_t>(index)];
        if (apart(node.min, node.max) || !NearTurned(v, node)) continue;
        if (node.right < 0) {
            for (int i = node.begin; i < node.end; ++i) {
                const Entry& e = entries_[static_cast<size_t>(i)];
                if (apart(e.min, e.max)) continue;
                // The query's corners on one side of the triangle's plane, farther than the margin.
                const double a0 = v[0].Dot(e.normal), a1 = v[1].Dot(e.normal), a2 = v[2].Dot(e.normal);
                if (std::min({a0, a1, a2}) > e.hi + margin_ || std::max({a0, a1, a2}) < e.lo - margin_) continue;
                out.push_back(order_[static_cast<size_t>(i)]);
            }
            continue;
        }
        stack_.push_back(node.right);
        stack_.push_back(index + 1);
    }
}

}  // namespace meru::csgworker
