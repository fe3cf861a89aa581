#include "NearSides.h"

#include <algorithm>
#include <cmath>

namespace mriso {

namespace {

// Runs of no more sides than this are compared side by side.
constexpr std::size_t kRunSides = 8;

// A run of the sides first .. last - 1 (a leaf without runs of its own), its corners' extents
// along x and y, and the box about them turned to axis u (v is u turned a quarter to the left):
// its centre and half sizes along u and v.
struct SideRun {
    std::size_t first = 0, last = 0;
    int left = -1, right = -1;
    double lo[2] = {0, 0}, hi[2] = {0, 0};
    double ux = 1, uy = 0;
    double cx = 0, cy = 0, hu = 0, hv = 0;
    bool leaf() const { return left < 0; }
};

class RunTree {
public:
    explicit RunTree(const std::vector<PlanePoint>& corners) : c_(corners) {
        const std::size_t n = c_.size();
        for (auto* v : {&lo_[0], &lo_[1], &hi_[0], &hi_[1]}) v->resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            const PlanePoint &a = c_[i], &b = c_[(i + 1) % n];
            lo_[0][i] = std::min(a.x, b.x), hi_[0][i] = std::max(a.x, b.x);
            lo_[1][i] = std::min(a.y, b.y), hi_[1][i] = std::max(a.y, b.y);
            far_ = std::max({far_, std::fabs(a.x), std::fabs(a.y)});
        }
        runs_.reserve(2 * (n / kRunSides + 1));
        if (n > 0) build(0, n);
    }

    const SideRun& run(int k) const { return runs_[static_cast<std::size_t>(k)]; }
    std::size_t sides() const { return c_.size(); }
    double far() const { return far_; }

    // Whether the extents of sides i and j (of this tree and of `other`) come within reach.
    bool near(std::size_t i, const RunTree& other, std::size_t j, double reach) const {
        for (int k = 0; k < 2; ++k)
            if (lo_[k][i] - other.hi_[k][j] > reach || other.lo_[k][j] - hi_[k][i] > reach) return false;
        return true;
    }

private:
    int build(std::size_t first, std::size_t last) {
        const int k = static_cast<int>(runs_.size());
        runs_.emplace_back();
        SideRun r;
        r.first = first;
        r.last = last;
        frame(r);
        if (last - first > kRunSides) {
            const std::size_t mid = first + (last - first) / 2;
            r.left = build(first, mid);
            r.right = build(mid, last);
        }
        runs_[static_cast<std::size_t>(k)] = r;
        return k;
    }

    // The extents and the turned box of the corners first .. last (the end of the run's last side).
    void frame(SideRun& r) const {
        const std::size_t n = c_.size();
        const PlanePoint &a = c_[r.first], &b = c_[r.last % n];
        const double dx = b.x - a.x, dy = b.y - a.y, chord = std::hypot(dx, dy);
        if (chord > 0 && std::isfinite(chord)) r.ux = dx / chord, r.uy = dy / chord;
        double u0 = HUGE_VAL, u1 = -HUGE_VAL, v0 = HUGE_VAL, v1 = -HUGE_VAL;
        r.lo[0] = r.lo[1] = HUGE_VAL;
        r.hi[0] = r.hi[1] = -HUGE_VAL;
        for (std::size_t i = r.first; i <= r.last; ++i) {
            const PlanePoint& p = c_[i % n];
            const double u = p.x * r.ux + p.y * r.uy, v = p.y * r.ux - p.x * r.uy;
            u0 = std::min(u0, u), u1 = std::max(u1, u), v0 = std::min(v0, v), v1 = std::max(v1, v);
            r.lo[0] = std::min(r.lo[0], p.x), r.hi[0] = std::max(r.hi[0], p.x);
            r.lo[1] = std::min(r.lo[1], p.y), r.hi[1] = std::max(r.hi[1], p.y);
        }
        const double cu = (u0 + u1) / 2, cv = (v0 + v1) / 2;
        r.cx = cu * r.ux - cv * r.uy;
        r.cy = cu * r.uy + cv * r.ux;
        r.hu = (u1 - u0) / 2;
        r.hv = (v1 - v0) / 2;
    }

    const std::vector<PlanePoint>& c_;
    std::vector<double> lo_[2], hi_[2];
    double far_ = 0;
    std::vector<SideRun> runs_;
};

// Whether the box of b lies farther than reach from that of a along one of a's axes.
bool apartAlongAxesOf(const SideRun& a, const SideRun& b, double reach) {
    const double dx = b.cx - a.cx, dy = b.cy - a.cy;
    const double bu = b.ux * a.ux + b.uy * a.uy, bv = b.ux * a.uy - b.uy * a.ux;  // b's axis in a's frame
    const double alongU = std::fabs(dx * a.ux + dy * a.uy), alongV = std::fabs(dy * a.ux - dx * a.uy);
    if (alongU - a.hu - b.hu * std::fabs(bu) - b.hv * std::fabs(bv) > reach) return true;
    return alongV - a.hv - b.hu * std::fabs(bv) - b.hv * std::fabs(bu) > reach;
}

// Whether no side of run a comes within reach of a side of run b: their extents along x or y lie
// apart by more than reach, or their turned boxes do along one of the boxes' axes (`turned`
// widens reach by the rounding of the turned boxes).
bool runsApart(const SideRun& a, const SideRun& b, double reach, double turned) {
    for (int k = 0; k < 2; ++k)
        if (a.lo[k] - b.hi[k] > reach || b.lo[k] - a.hi[k] > reach) return true;
    return apartAlongAxesOf(a, b, turned) || apartAlongAxesOf(b, a, turned);
}

bool finite(const std::vector<PlanePoint>& loop) {
    return std::all_of(loop.begin(), loop.end(),
                       [](const PlanePoint& p) { return std::isfinite(p.x) && std::isfinite(p.y); });
}

// The pairs of sides of two trees (or of one, `same`) whose runs come near each other.
std::vector<SidePair> pairsOfNearRuns(const RunTree& a, const RunTree& b, bool same, double reach) {
    std::vector<SidePair> out;
    if (a.sides() == 0 || b.sides() == 0) return out;
    const double turned = reach + 1e-12 * std::max(a.far(), b.far());
    const auto leafPairs = [&](const SideRun& ra, const SideRun& rb) {
        for (std::size_t i = ra.first; i < ra.last; ++i)
            for (std::size_t j = same && &ra == &rb ? i + 1 : rb.first; j < rb.last; ++j)
                if (a.near(i, b, j, reach)) out.emplace_back(same ? std::min(i, j) : i, same ? std::max(i, j) : j);
    };
    std::vector<std::pair<int, int>> stack{{0, 0}};
    while (!stack.empty()) {
        const auto [i, j] = stack.back();
        stack.pop_back();
        const SideRun &ra = a.run(i), &rb = b.run(j);
        if (same && i == j) {
            if (ra.leaf()) {
                leafPairs(ra, ra);
            } else {
                stack.push_back({ra.left, ra.left});
                stack.push_back({ra.right, ra.right});
                stack.push_back({ra.left, ra.right});
            }
            continue;
        }
        if (runsApart(ra, rb, reach, turned)) continue;
        if (ra.leaf() && rb.leaf()) {
            leafPairs(ra, rb);
        } else if (rb.leaf() || (!ra.leaf() && ra.last - ra.first >= rb.last - rb.first)) {
            stack.push_back({ra.left, j});
            stack.push_back({ra.right, j});
        } else {
            stack.push_back({i, rb.left});
            stack.push_back({i, rb.right});
        }
    }
    return out;
}

std::vector<SidePair> allSidePairs(std::size_t na, std::size_t nb, bool same) {
    std::vector<SidePair> out;
    for (std::size_t i = 0; i < na; ++i)
        for (std::size_t j = same ? i + 1 : 0; j < nb; ++j) out.emplace_back(i, j);
    return out;
}

}  // namespace

std::vector<SidePair> NearSides(const std::vector<PlanePoint>& loop, double reach) {
    if (!finite(loop)) return allSidePairs(loop.size(), loop.size(), true);
    const RunTree tree(loop);
    return pairsOfNearRuns(tree, tree, true, reach);
}

std::vector<SidePair> NearSides(const std::vector<PlanePoint>& a, const std::vector<PlanePoint>& b, double reach) {
    if (!finite(a) || !finite(b)) return allSidePairs(a.size(), b.size(), false);
    const RunTree ta(a), tb(b);
    return pairsOfNearRuns(ta, tb, false, reach);
}

}  // namespace mriso
