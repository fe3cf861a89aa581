#include "MeshNeedles.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace mriso::step {

namespace {

// A corner under this angle (radians) makes a needle: its two sides stay within a reader's
// precision of each other for thousands of times the precision.
constexpr double kNeedleAngle = 1e-3;

double smallestAngle(const CVec3& a, const CVec3& b, const CVec3& c) {
    const CVec3* p[3] = {&a, &b, &c};
    double least = M_PI;
    for (int k = 0; k < 3; ++k) {
        const CVec3 u = *p[(k + 1) % 3] - *p[k], w = *p[(k + 2) % 3] - *p[k];
        least = std::min(least, std::atan2((u ^ w).Length(), u * w));
    }
    return least;
}

// At least the smallest corner's angle, against it: a triangle this is not under is no needle,
// which saves the angles of all the others.
bool mayBeNeedle(const Triangle& t) {
    const CVec3 u = t.p[1] - t.p[0], w = t.p[2] - t.p[0], v = t.p[2] - t.p[1];
    const double longest = std::max({u * u, w * w, v * v});
    return (u ^ w).Length() < 2 * kNeedleAngle * longest;
}

CVec3 normal(const CVec3& a, const CVec3& b, const CVec3& c) { return (b - a) ^ (c - a); }

int shortestSide(const Triangle& t) {
    double length[3];
    for (int k = 0; k < 3; ++k) length[k] = (t.p[(k + 1) % 3] - t.p[k]).Length();
    return int(std::min_element(length, length + 3) - length);
}

// The triangle's two longer sides, the longest first: a needle is turned across one of them.
std::array<int, 2> longerSides(const Triangle& t) {
    const int shortest = shortestSide(t), a = (shortest + 1) % 3, b = (shortest + 2) % 3;
    const double la = (t.p[(a + 1) % 3] - t.p[a]).Length(), lb = (t.p[(b + 1) % 3] - t.p[b]).Length();
    return la >= lb ? std::array{a, b} : std::array{b, a};
}

// The side of triangle i that is one piece, and that piece's number; -1 where it is cut.
int wholeSide(const mesh::Topology& topology, int i, int k) {
    const mesh::PieceRun run = topology.Triangles()[std::size_t(i)].pieces[k];
    return run.size() == 1 ? *run.begin() : -1;
}

bool keptWhole(const mesh::Topology& topology, int i) {
    const mesh::TriangleSides& s = topology.Triangles()[std::size_t(i)];
    if (!s.active || s.folded) return false;
    for (int k = 0; k < 3; ++k)
        if (wholeSide(topology, i, k) < 0) return false;
    return true;
}

// Triangle t's side k turned with triangle u beyond it, whose side ku runs the other way along it:
// the two new triangles, or nothing where turning would fold the surface, leave the plane or make
// nothing better.
std::optional<std::array<Triangle, 2>> turned(const Triangle& t, int k, const Triangle& u, int ku, double flat) {
    const CVec3 &a = t.p[k], &b = t.p[(k + 1) % 3], &apex = t.p[(k + 2) % 3];
    const CVec3& d = u.p[(ku + 2) % 3];
    const CVec3 beyond = normal(u.p[0], u.p[1], u.p[2]);
    const double length = beyond.Length();
    if (length <= 0 || std::abs((apex - a) * beyond) / length > flat) return std::nullopt;
    const Triangle first{{apex, a, d}}, second{{apex, d, b}};
    for (const Triangle& n : {first, second})
        if (normal(n.p[0], n.p[1], n.p[2]) * beyond <= 0) return std::nullopt;
    const double before = std::min(smallestAngle(a, b, apex), smallestAngle(u.p[0], u.p[1], u.p[2]));
    const double after = std::min(smallestAngle(apex, a, d), smallestAngle(apex, d, b));
    if (after <= before) return std::nullopt;
    return std::array{first, second};
}

// Whether some triangle joins vertices v and w already: the turned side would be a third one's.
bool joined(const mesh::Topology& topology, int v, int w) {
    for (const mesh::TriangleSides& s : topology.Triangles()) {
        if (!s.active) continue;
        const int* end = s.vertex + 3;
        if (std::find(s.vertex, end, v) != end && std::find(s.vertex, end, w) != end) return true;
    }
    return false;
}

// The needle's shortest side, from corner k to k + 1 of triangle i, made one point where it is
// shorter than least (a reader takes its ends for one anyway): the triangles at its far end move
// that corner onto its near end in out, the two triangles on the side are dropped. Nothing
// changes where a moved triangle would turn over or lose its area, or was changed already.
bool collapse(const mesh::Topology& topology, int i, int k, std::vector<Triangle>& out, std::vector<bool>& dropped,
              std::vector<bool>& touched) {
    const auto& sides = topology.Triangles();
    const int keep = sides[std::size_t(i)].vertex[k], gone = sides[std::size_t(i)].vertex[(k + 1) % 3];
    const CVec3 onto = out[std::size_t(i)].p[k];
    std::vector<std::pair<int, Triangle>> moved;
    std::vector<int> on;
    for (int j = 0; j < int(sides.size()); ++j) {
        const mesh::TriangleSides& s = sides[std::size_t(j)];
        const int* end = s.vertex + 3;
        if (!s.active || std::find(s.vertex, end, gone) == end) continue;
        if (touched[std::size_t(j)]) return false;
        if (std::find(s.vertex, end, keep) != end) {
            on.push_back(j);
            continue;
        }
        Triangle t = out[std::size_t(j)];
        const CVec3 before = normal(t.p[0], t.p[1], t.p[2]);
        for (int c = 0; c < 3; ++c)
            if (s.vertex[c] == gone) t.p[c] = onto;
        const CVec3 after = normal(t.p[0], t.p[1], t.p[2]);
        if (after * before <= 0 || after.Length() <= 0) return false;
        moved.emplace_back(j, t);
    }
    for (const auto& [j, t] : moved) out[std::size_t(j)] = t, touched[std::size_t(j)] = true;
    for (int j : on) dropped[std::size_t(j)] = touched[std::size_t(j)] = true;
    return true;
}

}  // namespace

std::optional<std::vector<Triangle>> TurnNeedles(const std::vector<Triangle>& triangles, const mesh::Topology& topology,
                                                 const std::vector<int>& partner, double flat, double least) {
    const auto& pieces = topology.Pieces();
    std::optional<std::vector<Triangle>> out;
    std::vector<bool> touched(triangles.size(), false), dropped;
    bool changed = false;
    for (int i = 0; i < int(triangles.size()); ++i) {
        const Triangle& t = triangles[std::size_t(i)];
        if (touched[std::size_t(i)] || !mayBeNeedle(t) || smallestAngle(t.p[0], t.p[1], t.p[2]) >= kNeedleAngle ||
            !keptWhole(topology, i))
            continue;
        if (const int k = shortestSide(t); (t.p[(k + 1) % 3] - t.p[k]).Length() < least) {
            if (!out) out = triangles, dropped.assign(triangles.size(), false);
            if (collapse(topology, i, k, *out, dropped, touched)) {
                changed = true;
                continue;
            }
        }
        for (const int k : longerSides(t)) {
            const int q = partner[std::size_t(wholeSide(topology, i, k))];
            if (q < 0) continue;
            const int u = pieces[std::size_t(q)].triangle;
            if (touched[std::size_t(u)] || !keptWhole(topology, u)) continue;
            int ku = -1;
            for (int j = 0; j < 3; ++j)
                if (wholeSide(topology, u, j) == q) ku = j;
            if (ku < 0) continue;
            const auto pair = turned(t, k, triangles[std::size_t(u)], ku, flat);
            if (!pair || joined(topology, topology.Triangles()[std::size_t(i)].vertex[(k + 2) % 3],
                                topology.Triangles()[std::size_t(u)].vertex[(ku + 2) % 3]))
                continue;
            if (!out) out = triangles, dropped.assign(triangles.size(), false);
            (*out)[std::size_t(i)] = (*pair)[0];
            (*out)[std::size_t(u)] = (*pair)[1];
            touched[std::size_t(i)] = touched[std::size_t(u)] = true;
            changed = true;
            break;
        }
    }
    // A collapse tried and given up copied the triangles and changed nothing.
    if (!changed) return std::nullopt;
    if (out) {
        std::size_t kept = 0;
        for (std::size_t j = 0; j < out->size(); ++j)
            if (!dropped[j]) (*out)[kept++] = (*out)[j];
        out->resize(kept);
    }
    return out;
}

}  // namespace mriso::step
