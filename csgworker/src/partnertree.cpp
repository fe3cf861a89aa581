#include "meru/csgworker/partnertree.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace meru::csgworker {

namespace {

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
constexpr int kPartnerLeafSize = 4;
// Below this sine of the angle between the planes the line of a cut is too ill-defined to bound
// where it meets: such partners are always tried.
constexpr double kMinSine = 1e-3;
// Headroom over the bound worked out below.
constexpr double kSafety = 16;

bool rejects(double lo, double hi, double r) { return lo > r || hi < -r; }

}  // namespace

// Separating axes: the box's, the triangle's normal and the nine crossings of an edge with a box
// axis. Comparisons with NaN are false, so NaN never separates.
NearBoxTest::NearBoxTest(const CCSGPoint v[3]) {
    const CCSGPoint e[3] = {v[1] - v[0], v[2] - v[1], v[0] - v[2]};
    axis_[0] = e[0].Cross(e[1]);
    for (int k = 0; k < 3; ++k) {
        const CCSGPoint& d = e[k];
        axis_[1 + 3 * k] = {0, -d.z, d.y};
        axis_[2 + 3 * k] = {d.z, 0, -d.x};
        axis_[3 + 3 * k] = {-d.y, d.x, 0};
    }
    always_ = false;
    // A NaN among a, b and c makes their sum NaN.
    auto extent = [&](double a, double b, double c, double& lo, double& hi) {
        lo = std::min(a, std::min(b, c));
        hi = std::max(a, std::max(b, c));
        always_ = always_ || std::isnan(a + b + c);
    };
    for (int a = 0; a < 3; ++a) extent(v[0][a], v[1][a], v[2][a], lo_[a], hi_[a]);
    for (int k = 0; k < 10; ++k) {
        const CCSGPoint& d = axis_[k];
        extent(v[0].Dot(d), v[1].Dot(d), v[2].Dot(d), lo_[3 + k], hi_[3 + k]);
        size_[k] = {std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
    }
    for (int k = 0; k < 3; ++k) {
        v_[k] = v[k];
        const CCSGPoint& d = across_[k] = axis_[0].Cross(e[k]);
        extent(v[0].Dot(d), v[1].Dot(d), v[2].Dot(d), acrossLo_[k], acrossHi_[k]);
        acrossSize_[k] = {std::fabs(d.x), std::fabs(d.y), std::fabs(d.z)};
        acrossLength_[k] = acrossSize_[k].x + acrossSize_[k].y + acrossSize_[k].z;
    }
}

bool NearBoxTest::ApartOnBoxAxes(const CCSGPoint& min, const CCSGPoint& max, double margin, CCSGPoint& c,
                                 double h[3]) const {
    c = (min + max) * 0.5;
    h[0] = (max.x - min.x) * 0.5 + margin;
    h[1] = (max.y - min.y) * 0.5 + margin;
    h[2] = (max.z - min.z) * 0.5 + margin;
    for (int a = 0; a < 3; ++a)
        if (rejects(lo_[a] - c[a], hi_[a] - c[a], h[a])) return true;
    return false;
}

bool NearBoxTest::operator()(const CCSGPoint& min, const CCSGPoint& max, double margin) const {
    if (always_) return true;
    CCSGPoint c;
    double h[3];
    if (ApartOnBoxAxes(min, max, margin, c, h)) return false;
    for (int k = 0; k < 10; ++k) {
        const CCSGPoint &d = axis_[k], &m = size_[k];
        const double at = c.Dot(d), r = h[0] * m.x + h[1] * m.y + h[2] * m.z;
        if (rejects(lo_[3 + k] - at, hi_[3 + k] - at, r)) return false;
    }
    return true;
}

bool NearBoxTest::MayMeetBox(const CCSGPoint& min, const CCSGPoint& max, double margin) const {
    if (always_) return true;
    CCSGPoint c;
    double h[3];
    if (ApartOnBoxAxes(min, max, margin, c, h)) return false;
    auto apart = [&](const CCSGPoint& d, const CCSGPoint& m, double lo, double hi) {
        const double at = c.Dot(d), r = h[0] * m.x + h[1] * m.y + h[2] * m.z;
        return rejects(lo - at, hi - at, r);
    };
    if (apart(axis_[0], size_[0], lo_[3], hi_[3])) return false;
    for (int k = 0; k < 3; ++k)
        if (apart(across_[k], acrossSize_[k], acrossLo_[k], acrossHi_[k])) return false;
    return true;
}

bool NearBoxTest::MayMeetOriented(const OrientedBox& box, double margin, double slop) const {
    if (always_ || !box.valid) return true;
    // The box's extent along one of this triangle's axes: its centre's place and its half size.
    auto apart = [&](const CCSGPoint& d, const CCSGPoint& size, double lo, double hi) {
        const double s0 = box.axis[0].Dot(d), s1 = box.axis[1].Dot(d), s2 = box.axis[2].Dot(d);
        const double at = box.centre[0] * s0 + box.centre[1] * s1 + box.centre[2] * s2;
        const double half = box.half[0] * std::fabs(s0) + box.half[1] * std::fabs(s1) + box.half[2] * std::fabs(s2);
        const double r = (margin + slop) * (size.x + size.y + size.z);
        return lo - (at + half) > r || (at - half) - hi > r;
    };
    for (int k = 0; k < 3; ++k)
        if (apart(across_[k], acrossSize_[k], acrossLo_[k], acrossHi_[k])) return false;
    return !apart(axis_[0], size_[0], lo_[3], hi_[3]);
}

// Axes that part two triangles: the normals of this triangle's edges in its plane, which part it
// from the walls along whose lines it runs, then the other triangle's normal. Not every axis that
// may part them: a pair they leave together may still be apart. The margin goes with the axis's L1
// length, at least its length.
bool NearBoxTest::NearTriangle(const CCSGPoint p[3], double margin) const {
    if (always_) return true;
    auto apart = [&](const CCSGPoint& d, double lo, double hi, double length) {
        const double b0 = p[0].Dot(d), b1 = p[1].Dot(d), b2 = p[2].Dot(d);
        const double r = margin * length;
        return std::min(b0, std::min(b1, b2)) - hi > r || lo - std::max(b0, std::max(b1, b2)) > r;
    };
    for (int k = 0; k < 3; ++k)
        if (apart(across_[k], acrossLo_[k], acrossHi_[k], acrossLength_[k])) return false;
    const CCSGPoint n = (p[1] - p[0]).Cross(p[2] - p[0]);
    const double a0 = v_[0].Dot(n), a1 = v_[1].Dot(n), a2 = v_[2].Dot(n);
    return !apart(n, std::min(a0, std::min(a1, a2)), std::max(a0, std::max(a1, a2)),
                  std::fabs(n.x) + std::fabs(n.y) + std::fabs(n.z));
}

bool TriangleNearBox(const CCSGPoint v[3], const CCSGPoint& min, const CCSGPoint& max, double margin) {
    return NearBoxTest(v)(min, max, margin);
}

// The planes through the vertices with the normal n as it stands: a point of the triangle lies
// between its vertices' places along n, so at most their largest difference from either plane. The
// differences as computed are off by a few roundings of the largest coordinate (16 eps scale
// covers them); NaN stays NaN. A thin piece flat on a plane of the axes has no slack beyond them.
double PlaneSlack(const CCSGTriangle& t, double scale) {
    const double d1 = (t.V[1] - t.V[0]).Dot(t.n), d2 = (t.V[2] - t.V[0]).Dot(t.n);
    const double spread = std::max({std::fabs(d1), std::fabs(d2), std::fabs(d2 - d1)});
    return std::isnan(d1 + d2) ? d1 + d2 : spread + 16 * kEpsilon * scale;
}

void PartnerTree::Build(const CCSGTriangle& t, std::span<CCSGTriangle* const> partners, double scale) {
    normal_ = t.n;
    scale_ = scale;
    entries_.clear();
    nodes_.clear();
    for (size_t i = 0; i < partners.size(); ++i)
        if (partners[i]->coplanar == 0) entries_.push_back({{}, {}, 0, 0, static_cast<int>(i), partners[i]});
    if (entries_.size() <= static_cast<size_t>(kPartnerLeafSize)) return;  // not searched (Start)
    for (Entry& e : entries_) {
        const CCSGTriangle& p = *e.partner;
        e.min = p.boxMin;
        e.max = p.boxMax;
        e.slack = PlaneSlack(p, scale);
        e.sine = t.n.Cross(p.n).Length();
    }
    BuildNode(0, static_cast<int>(entries_.size()));
}

int PartnerTree::BuildNode(int begin, int end) {
    const int index = static_cast<int>(nodes_.size());
    Node node;
    node.min = {kLargest, kLargest, kLargest};
    node.max = {-kLargest, -kLargest, -kLargest};
    node.slack = 0;
    node.sine = kLargest;
    node.last = -1;
    for (int i = begin; i < end; ++i) {
        const Entry& e = entries_[static_cast<size_t>(i)];
        node.min = {std::min(node.min.x, e.min.x), std::min(node.min.y, e.min.y), std::min(node.min.z, e.min.z)};
        node.max = {std::max(node.max.x, e.max.x), std::max(node.max.y, e.max.y), std::max(node.max.z, e.max.z)};
        // NaN slack or sine must keep the node from ever being passed over.
        node.slack = std::isnan(e.slack) ? e.slack : std::max(node.slack, e.slack);
        node.sine = std::isnan(e.sine) ? 0 : std::min(node.sine, e.sine);
        node.last = std::max(node.last, e.position);
    }
    node.turned = TurnedBox(begin, end);
    nodes_.push_back(node);
    if (end - begin <= kPartnerLeafSize) {
        nodes_[static_cast<size_t>(index)].begin = begin;
        nodes_[static_cast<size_t>(index)].end = end;
        return index;
    }
    const int mid = begin + (end - begin) / 2;
    const int left = BuildNode(begin, mid);
    const int right = BuildNode(mid, end);
    nodes_[static_cast<size_t>(index)].left = left;
    nodes_[static_cast<size_t>(index)].right = right;
    return index;
}

OrientedBox PartnerTree::TurnedBox(int begin, int end) const {
    OrientedBox box;
    double lo[3], hi[3];
    const CCSGTriangle& p = *entries_[static_cast<size_t>(begin)].partner;
    CCSGPoint edge = p.V[1] - p.V[0];
    for (int k = 1; k < 3; ++k) {
        const CCSGPoint e = p.V[(k + 1) % 3] - p.V[k];
        if (e.Dot(e) > edge.Dot(edge)) edge = e;
    }
    const CCSGPoint n = p.n.Normalized();
    box.axis[0] = n;
    box.axis[1] = (edge - n * edge.Dot(n)).Normalized();
    box.axis[2] = box.axis[0].Cross(box.axis[1]);
    for (int i = 0; i < 3; ++i) {
        lo[i] = HUGE_VAL;
        hi[i] = -HUGE_VAL;
    }
    for (int e = begin; e < end; ++e)
        for (const CCSGPoint& v : entries_[static_cast<size_t>(e)].partner->V)
            for (int i = 0; i < 3; ++i) {
                const double at = v.Dot(box.axis[i]);
                lo[i] = std::min(lo[i], at);
                hi[i] = std::max(hi[i], at);
            }
    box.valid = true;
    for (int i = 0; i < 3; ++i) {
        box.centre[i] = (lo[i] + hi[i]) * 0.5;
        box.half[i] = (hi[i] - lo[i]) * 0.5;
        box.valid = box.valid && std::isfinite(box.centre[i]) && std::isfinite(box.half[i]) &&
                    std::isfinite(box.axis[i].x + box.axis[i].y + box.axis[i].z);
    }
    return box;
}

// A cut needs its two intervals on the line to overlap: a point x of the fragment and a point y of
// the partner (a meeting point on an edge of each) with the same place along the line. Both lie
// within d = the two slacks plus the rounding of the meeting points of both planes, so within
// 2 d / sine of the line, and so within 4 d / sine plus the rounding along the line of each other.
double PartnerTree::Reach(double sine, double slack) const {
    if (!(sine >= kMinSine)) return HUGE_VAL;
    const double d = fragmentSlack_ + slack + 4 * kEpsilon * scale_;
    return kSafety * (4 * d / sine + 4 * kEpsilon * scale_);
}

// |q x p| >= |t x p| - |q - t| for the unit normals q and t of the fragment and its triangle.
// A tree of one leaf is not searched: its few partners go to the cut as they are, which costs
// less than setting up the tests.
void PartnerTree::Start(const CCSGTriangle& fragment, int after) {
    fragment_ = &fragment;
    after_ = after;
    stack_.clear();
    next_ = end_ = 0;
    unsearched_ = entries_.size() <= static_cast<size_t>(kPartnerLeafSize);
    if (unsearched_) {
        end_ = static_cast<int>(entries_.size());
        return;
    }
    near_ = NearBoxTest(fragment.V);
    fragmentSlack_ = PlaneSlack(fragment, scale_);
    turn_ = (fragment.n - normal_).Length() * (1 + 1e-9);
    stack_.push_back(0);
}

// A walk over the tree from left to right, resumed where the last call left it.
int PartnerTree::Next() {
    for (;;) {
        while (next_ < end_) {
            const Entry& e = entries_[static_cast<size_t>(next_++)];
            if (e.position <= after_) continue;
            if (unsearched_) return e.position;
            const double reach = Reach(e.sine - turn_, e.slack);
            if (reach == HUGE_VAL || (near_.NearTriangle(e.partner->V, reach) && near_(e.min, e.max, reach)))
                return e.position;
        }
        if (stack_.empty()) return -1;
        const Node& node = nodes_[static_cast<size_t>(stack_.back())];
        stack_.pop_back();
        if (node.last <= after_) continue;
        const double reach = Reach(node.sine - turn_, node.slack);
        // The oriented box's corners are put together from axes square to rounding, a few
        // roundings of the largest coordinate.
        if (reach != HUGE_VAL) {
            // A leaf's box also before its entries' own tests; an inner node's oriented box alone.
            const bool leaf = node.left < 0;
            if ((leaf || !node.turned.valid) && !near_.MayMeetBox(node.min, node.max, reach)) continue;
            if (!near_.MayMeetOriented(node.turned, reach, 32 * kEpsilon * scale_)) continue;
        }
        if (node.left >= 0) {
            stack_.push_back(node.right);
            stack_.push_back(node.left);
        } else {
            next_ = node.begin;
            end_ = node.end;
        }
    }
}

}  // namespace meru::csgworker
