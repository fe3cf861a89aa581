#include "LoopCrossings.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

namespace mriso {

namespace {

// Crossings closer to a corner than this fraction of the sides are touches, not crossings.
constexpr double kEndFraction = 1e-9;

struct Node {
    CVec3 point;
    int crossing = -1;  // the crossing's number, -1 for a corner
};

struct Plane {
    CVec3 u, v;
    double x(const CVec3& p) const { return p * u; }
    double y(const CVec3& p) const { return p * v; }
};

Plane planeOf(const CVec3& normal) {
    CVec3 n = normal;
    n.Normalize();
    const CVec3 other = std::fabs(n.x) < 0.6 ? CVec3(1, 0, 0) : CVec3(0, 1, 0);
    CVec3 u = other ^ n;
    u.Normalize();
    return {u, n ^ u};
}

enum class Meeting { None, Crossing, Touch };

// Where side a0-a1 meets side b0-b1: the fraction along a of a proper crossing.
Meeting meet(const Plane& pl, const CVec3& a0, const CVec3& a1, const CVec3& b0, const CVec3& b1, double& t) {
    const double ax = pl.x(a1) - pl.x(a0), ay = pl.y(a1) - pl.y(a0);
    const double bx = pl.x(b1) - pl.x(b0), by = pl.y(b1) - pl.y(b0);
    const double cx = pl.x(b0) - pl.x(a0), cy = pl.y(b0) - pl.y(a0);
    const double d = ax * by - ay * bx;
    const double scale = std::sqrt((ax * ax + ay * ay) * (bx * bx + by * by));
    if (std::fabs(d) <= 1e-12 * scale) {
        // Parallel: overlapping sides are beyond this; apart ones do not meet.
        const double off = cx * ay - cy * ax;
        if (std::fabs(off) > 1e-9 * (ax * ax + ay * ay)) return Meeting::None;
        const double len = ax * ax + ay * ay;
        const double s0 = (cx * ax + cy * ay) / len, s1 = ((cx + bx) * ax + (cy + by) * ay) / len;
        return std::max(s0, s1) < -kEndFraction || std::min(s0, s1) > 1 + kEndFraction ? Meeting::None : Meeting::Touch;
    }
    t = (cx * by - cy * bx) / d;
    const double s = (cx * ay - cy * ax) / d;
    if (t < -kEndFraction || t > 1 + kEndFraction || s < -kEndFraction || s > 1 + kEndFraction) return Meeting::None;
    if (t <= kEndFraction || t >= 1 - kEndFraction || s <= kEndFraction || s >= 1 - kEndFraction) return Meeting::Touch;
    return Meeting::Crossing;
}

// The corners with the crossing points inserted along each side; false for a touch.
bool walkWithCrossings(const std::vector<CVec3>& c, const Plane& pl, std::vector<Node>& walk, int& crossings) {
    const size_t n = c.size();
    std::vector<std::vector<std::pair<double, Node>>> along(n);
    crossings = 0;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            const bool neighbours = j == i + 1 || (i == 0 && j == n - 1);
            if (neighbours) continue;
            const CVec3 &a0 = c[i], &a1 = c[(i + 1) % n], &b0 = c[j], &b1 = c[(j + 1) % n];
            double t = 0, s = 0;
            const Meeting m = meet(pl, a0, a1, b0, b1, t);
            if (m == Meeting::None) continue;
            if (m == Meeting::Touch) return false;
            meet(pl, b0, b1, a0, a1, s);
            const Node x{a0 + (a1 - a0) * t, crossings++};
            along[i].push_back({t, x});
            along[j].push_back({s, x});
        }
    for (size_t i = 0; i < n; ++i) {
        walk.push_back({c[i], -1});
        std::sort(along[i].begin(), along[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [t, x] : along[i]) walk.push_back(x);
    }
    return true;
}

}  // namespace

std::vector<std::vector<CVec3>> SplitAtCrossings(const std::vector<CVec3>& corners, const CVec3& normal) {
    const std::vector<std::vector<CVec3>> whole{corners};
    if (corners.size() < 4 || !(normal.Length() > 0)) return whole;
    for (size_t i = 0; i < corners.size(); ++i)
        if (!(Distance(corners[i], corners[(i + 1) % corners.size()]) > 0)) return whole;
    const Plane pl = planeOf(normal);
    std::vector<Node> walk;
    int crossings = 0;
    if (!walkWithCrossings(corners, pl, walk, crossings) || crossings == 0) return whole;
    // A crossing met the second time closes the loop run since the first; the crossing stays as
    // the corner where the chain goes on. A crossing still open inside that loop means loops
    // that cross each other.
    std::vector<std::vector<CVec3>> loops;
    std::vector<Node> stack;
    std::vector<long> firstAt(static_cast<size_t>(crossings), -1);
    std::set<int> closed;
    for (const Node& node : walk) {
        if (node.crossing >= 0 && firstAt[static_cast<size_t>(node.crossing)] >= 0) {
            const size_t from = static_cast<size_t>(firstAt[static_cast<size_t>(node.crossing)]);
            std::vector<CVec3> loop;
            for (size_t k = from; k < stack.size(); ++k) {
                if (k > from && stack[k].crossing >= 0 && !closed.count(stack[k].crossing)) return whole;
                loop.push_back(stack[k].point);
            }
            loops.push_back(std::move(loop));
            closed.insert(node.crossing);
            stack.resize(from + 1);
            continue;
        }
        if (node.crossing >= 0) firstAt[static_cast<size_t>(node.crossing)] = static_cast<long>(stack.size());
        stack.push_back(node);
    }
    loops.push_back({});
    for (const Node& node : stack) loops.back().push_back(node.point);
    for (const auto& loop : loops)
        if (loop.size() < 3) return whole;
    return loops;
}

}  // namespace mriso
