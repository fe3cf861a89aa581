#include "LoopCrossings.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>
#include <vector>

#include "NearSides.h"

namespace mriso {

namespace {

// Crossings closer to a corner than this fraction of the sides are touches, not crossings.
constexpr double kEndFraction = 1e-9;

bool atEnd(double fraction) { return fraction <= kEndFraction || fraction >= 1 - kEndFraction; }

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

// Where side a0-a1 meets side b0-b1: the fractions along a and along b of a crossing or of a
// touch where a corner lies on a side (both NaN for overlapping sides).
Meeting meet(const Plane& pl, const CVec3& a0, const CVec3& a1, const CVec3& b0, const CVec3& b1, double& t,
             double& s) {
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
        t = s = std::numeric_limits<double>::quiet_NaN();
        return std::max(s0, s1) < -kEndFraction || std::min(s0, s1) > 1 + kEndFraction ? Meeting::None : Meeting::Touch;
    }
    t = (cx * by - cy * bx) / d;
    s = (cx * ay - cy * ax) / d;
    if (t < -kEndFraction || t > 1 + kEndFraction || s < -kEndFraction || s > 1 + kEndFraction) return Meeting::None;
    if (atEnd(t) || atEnd(s)) return Meeting::Touch;
    return Meeting::Crossing;
}

// The corners in the plane and the slack of comparing their sides; false when a corner does not
// lie at a finite place in the plane or a side is no more than a point there (meet does not tell
// where such sides are).
bool flatCorners(const std::vector<CVec3>& c, const Plane& pl, std::vector<PlanePoint>& flat, double& slack) {
    const std::size_t n = c.size();
    flat.resize(n);
    double far = 0, lo[2] = {HUGE_VAL, HUGE_VAL}, hi[2] = {-HUGE_VAL, -HUGE_VAL};
    for (std::size_t i = 0; i < n; ++i) {
        const PlanePoint p{pl.x(c[i]), pl.y(c[i])};
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        flat[i] = p;
        lo[0] = std::min(lo[0], p.x), hi[0] = std::max(hi[0], p.x);
        lo[1] = std::min(lo[1], p.y), hi[1] = std::max(hi[1], p.y);
        far = std::max({far, std::fabs(p.x), std::fabs(p.y)});
    }
    for (std::size_t i = 0; i < n; ++i) {
        const PlanePoint &a = flat[i], &b = flat[(i + 1) % n];
        if (!((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) > 0)) return false;
    }
    // Far beyond the reach of meet's tolerances (1e-9 of a side) and of the rounding of the
    // corners' places in the plane.
    slack = 1e-6 * std::max(hi[0] - lo[0], hi[1] - lo[1]) + 1e-9 * far;
    return true;
}

std::vector<SidesMeeting> meetingSides(const std::vector<CVec3>& c, const Plane& pl, bool everyPair) {
    const size_t n = c.size();
    std::vector<SidesMeeting> found;
    if (n < 4) return found;  // every two sides are neighbours
    const auto tryPair = [&](size_t i, size_t j) {
        if (j == i + 1 || (i == 0 && j == n - 1)) return;  // neighbours meet at their corner
        const CVec3 &a0 = c[i], &a1 = c[(i + 1) % n], &b0 = c[j], &b1 = c[(j + 1) % n];
        double t = 0, s = 0;
        const Meeting m = meet(pl, a0, a1, b0, b1, t, s);
        if (m == Meeting::None) return;
        found.push_back({i, j, t, s, m == Meeting::Touch});
    };
    std::vector<PlanePoint> flat;
    double slack = 0;
    if (everyPair || !flatCorners(c, pl, flat, slack)) {
        for (size_t i = 0; i < n; ++i)
            for (size_t j = i + 1; j < n; ++j) tryPair(i, j);
        return found;
    }
    for (const auto& [i, j] : NearSides(flat, slack)) tryPair(i, j);
    std::sort(found.begin(), found.end(), [](const SidesMeeting& a, const SidesMeeting& b) {
        return a.first != b.first ? a.first < b.first : a.second < b.second;
    });
    return found;
}

// A corner that lies on a side which is not its own, met as a touch of one of the corner's sides;
// false for sides that overlap or corners that meet.
bool cornerOnSide(const SidesMeeting& m, size_t n, size_t& corner, size_t& side, double& along) {
    if (std::isnan(m.alongFirst) || atEnd(m.alongFirst) == atEnd(m.alongSecond)) return false;
    const bool firstEnds = atEnd(m.alongFirst);
    const double end = firstEnds ? m.alongFirst : m.alongSecond;
    const size_t own = firstEnds ? m.first : m.second;
    corner = end < 0.5 ? own : (own + 1) % n;
    side = firstEnds ? m.second : m.first;
    along = firstEnds ? m.alongSecond : m.alongFirst;
    return true;
}

// The corners with the crossing points inserted along each side. A corner that lies on another
// side is a crossing too: the chain comes back there, and the point is inserted along that side.
// False for touches of another kind, and for a corner on two sides.
bool walkWithCrossings(const std::vector<CVec3>& c, const std::vector<SidesMeeting>& meetings, std::vector<Node>& walk,
                       int& crossings) {
    const size_t n = c.size();
    std::vector<std::vector<std::pair<double, Node>>> along(n);
    std::vector<int> atCorner(n, -1);
    std::vector<size_t> sideOfCorner(n, n);
    crossings = 0;
    for (const SidesMeeting& m : meetings) {
        if (!m.touch) {
            const Node x{c[m.first] + (c[(m.first + 1) % n] - c[m.first]) * m.alongFirst, crossings++};
            along[m.first].push_back({m.alongFirst, x});
            along[m.second].push_back({m.alongSecond, x});
            continue;
        }
        size_t corner = 0, side = 0;
        double t = 0;
        if (!cornerOnSide(m, n, corner, side, t)) return false;
        // Both sides of the corner touch the side: the second touch is the same point.
        if (atCorner[corner] >= 0) {
            if (sideOfCorner[corner] != side) return false;
            continue;
        }
        atCorner[corner] = crossings;
        sideOfCorner[corner] = side;
        along[side].push_back({t, Node{c[corner], crossings++}});
    }
    for (size_t i = 0; i < n; ++i) {
        walk.push_back({c[i], atCorner[i]});
        std::sort(along[i].begin(), along[i].end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [t, x] : along[i]) walk.push_back(x);
    }
    return true;
}

// Whether the polygon can be split: four corners or more, a plane, no side of no length.
bool splittable(const std::vector<CVec3>& corners, const CVec3& normal) {
    if (corners.size() < 4 || !(normal.Length() > 0)) return false;
    for (size_t i = 0; i < corners.size(); ++i)
        if (!(Distance(corners[i], corners[(i + 1) % corners.size()]) > 0)) return false;
    return true;
}

}  // namespace

std::vector<SidesMeeting> MeetingSides(const std::vector<CVec3>& corners, const CVec3& normal, bool everyPair) {
    if (!(normal.Length() > 0)) return {};
    return meetingSides(corners, planeOf(normal), everyPair);
}

std::vector<std::vector<CVec3>> SplitAtCrossings(const std::vector<CVec3>& corners, const CVec3& normal) {
    if (!splittable(corners, normal)) return {corners};
    return SplitAtCrossings(corners, normal, MeetingSides(corners, normal));
}

std::vector<std::vector<CVec3>> SplitAtCrossings(const std::vector<CVec3>& corners, const CVec3& normal,
                                                 const std::vector<SidesMeeting>& meetings) {
    const std::vector<std::vector<CVec3>> whole{corners};
    if (!splittable(corners, normal)) return whole;
    std::vector<Node> walk;
    int crossings = 0;
    if (!walkWithCrossings(corners, meetings, walk, crossings) || crossings == 0) return whole;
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
