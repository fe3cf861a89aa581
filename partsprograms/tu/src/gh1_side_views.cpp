// IVTUGH1KT along its long axis (views 4 and 5): the housing as a half mirrored about the vertical
// axis, with the two shaft ends, the slots of the top edge and the bottom face, the side slots, the
// inner edges of the blocks, a circle below the axis and the stepped edge on the right; the end
// flange's profile in front of it; in view 4 the four holes of the end face.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "tu_views.h"

namespace tivrend::tu {

namespace {

using namespace draw2d;

// The centre lines of the views along the long axis: 3 beyond both shaft ends, 2 beyond the foot
// face and the top face.
int32_t axisLines(int32_t R, double width, double shaftEnd, double foot, double height) {
    const int32_t ends[4] = {at(R, -width / 2 - shaftEnd - 3, 0), at(R, width / 2 + shaftEnd + 3, 0),
                             at(R, 0, -foot - 2), at(R, 0, height - foot + 2)};
    const int32_t g = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(ends[0], ends[1]);
    line(ends[2], ends[3]);
    return g;
}

}  // namespace

namespace {

// The top edge of views 4 and 5 right of the foot plate's inner corner p1 = (a7 + lug, top): the
// plate's edge from p1 down to the middle block's top a24 at the housing plate's face -a16/2, and
// the ribs a22 wide with round tops (their corners filleted a22/2) at -2 a21, -a21 and (the left
// half of) 0 standing on the block up to a23 - a22/2. A rib beside the plate's edge stands on its
// own; one below the lugs' top that meets it merges with the plate (the outline runs down the edge
// to the rib and over the rib's free part); one wholly on the plate's side of the edge is hidden in
// the plate. A rib that meets the plate or hides in it must stay on the inner side of the lug's
// slanted outer edge from (xk, a10/2) to (lug, top); a rib reaching above the lugs' top stands
// through their top edge (lug, top) - p1 where that edge lies above the block's top (the outline
// runs along it to the rib and over it), and is drawn as one of its own elsewhere; the rib on the
// mid plane must stand clear of the plate's face.
struct TopEdge {
    struct Chain {
        std::vector<XY> points;
        std::vector<std::pair<int, double>> fillets;
    };
    std::vector<Chain> chains;  // the first starts at p1, or where a rib stands through the lugs' top
    struct Arc {
        XY from, through, to;
    };
    std::vector<Arc> arcs;  // the ribs' round tops where the plate's edge crosses them
};

TopEdge topEdge(const ViewArgs& a) {
    const double a7 = a(7), a10 = a(10), a11 = a(11), a16 = a(16), a17 = a(17), a18 = a(18), a19 = a(19), a21 = a(21),
                 a22 = a(22), a23 = a(23), a24 = a(24);
    const double s = a22 / 2, face = -a16 / 2, top = a19 - a18, lug = -a16 / 2 - a17, xk = -a11 / 4 - a16 / 4 - a17 / 2,
                 c = a23 - 2 * s, yt = a23 - s, tol = kKernelTolerance;
    const XY p1{a7 + lug, top}, q{face, a24};
    auto rule = [&](const std::string& why) {
        Refuse("IVTUGH1KT_VIEW45", "the top edge's ribs V(30) = " + Num(a22) + " wide at V(31) = " + Num(a21) +
                                       " and 2 V(31) = " + Num(2 * a21) +
                                       " from the mid plane, up to V(33) - V(30)/2 = " + Num(yt) + ", " + why);
    };
    // Where the plate's edge p1-q runs at the height y (x), and which side of it a point lies on (> 0:
    // the block's side, away from the plate).
    const double dx = q.x - p1.x, dy = q.y - p1.y;
    auto side = [&](XY p) { return (p.x - p1.x) * dy - (p.y - p1.y) * dx; };
    const double away = side({p1.x + 1, p1.y}) > 0 ? 1.0 : -1.0;
    // The crossings of the plate's edge with a rib's outline, as parameters t along p1-q (0 at p1).
    struct Hit {
        double t;
        XY at;
        int part;  // 0: left side, 1: round top, 2: right side
    };
    auto hits = [&](double x) {
        std::vector<Hit> found;
        auto onSegment = [&](double t) { return t >= -tol && t <= 1 + tol; };
        for (int k : {0, 2}) {
            const double xs = k == 0 ? x - s : x + s;
            if (std::fabs(dx) < tol) continue;
            const double t = (xs - p1.x) / dx, y = p1.y + t * dy;
            if (onSegment(t) && y >= a24 - tol && y <= c + tol) found.push_back({t, {xs, y}, k});
        }
        // The round top: |p1 + t d - (x, c)| = s with the point at or above c.
        const double fx = p1.x - x, fy = p1.y - c, A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy),
                     C = fx * fx + fy * fy - s * s, disc = B * B - 4 * A * C;
        if (A > 0 && disc >= 0)
            for (double sign : {-1.0, 1.0}) {
                const double t = (-B + sign * std::sqrt(disc)) / (2 * A);
                const XY at{p1.x + t * dx, p1.y + t * dy};
                if (onSegment(t) && at.y > c + tol) found.push_back({t, at, 1});
            }
        std::sort(found.begin(), found.end(), [](const Hit& l, const Hit& r) { return l.t < r.t; });
        return found;
    };
    // A rib that meets the plate or hides in it stays inside the lug.
    auto insideLug = [&](double x) {
        if (x - s >= lug - tol) return;
        // The rib's left side and the point of its round top farthest out across the slanted edge
        // lie on its inner side.
        const double ux = lug - xk, uy = top - a10 / 2, length = std::hypot(ux, uy), nx = -uy / length,
                     ny = ux / length;
        std::vector<XY> far = {{x - s, a24}, {x - s, c}};
        if (ny > 0) far.push_back({x + s * nx, c + s * ny});
        bool inside = uy > tol;
        for (const XY& p : far)
            if (inside) inside = p.y >= a10 / 2 - tol && (p.x - xk) * nx + (p.y - a10 / 2) * ny <= tol;
        if (!inside)
            rule("stand out of the lugs' slanted outer edges, from -(V(37) + V(38))/4 - V(36)/2 = " + Num(xk) +
                 " at V(27)/2 = " + Num(a10 / 2) + " to -V(38)/2 - V(36) = " + Num(lug) +
                 " at V(14) - V(13) = " + Num(top) + ", where they meet the plates");
    };
    TopEdge e;
    TopEdge::Chain chain{{p1}, {}};
    // The next point of the chain (one at the place of the last is left out), rounded with r.
    auto add = [&](XY p, double r = 0) {
        const XY& last = chain.points.back();
        if (std::fabs(p.x - last.x) > tol || std::fabs(p.y - last.y) > tol) chain.points.push_back(p);
        if (r > 0) chain.fillets.push_back({static_cast<int>(chain.points.size()) - 1, r});
    };
    bool met = false;
    // The outline runs along the lugs' top edge past a rib standing through it: back to p1 before
    // anything else.
    bool alongTop = false;
    auto backToP1 = [&] {
        if (alongTop) add(p1);
        alongTop = false;
    };
    for (double x : {-2 * a21, -a21}) {
        std::vector<Hit> h = hits(x);
        // A plate's face flush with the rib's left side runs down it: the outline leaves it where
        // the round top begins.
        const bool flush = std::fabs(dx) < tol && std::fabs(x - s - face) < tol;
        if (flush) h = {{0, {x - s, c}, 0}};
        // A rib reaching above the lugs' top from their top edge (lug, top) - p1, that edge above the
        // block's top: the outline leaves the edge at the rib's left side (or where it crosses the
        // round top), runs over the rib and comes down its right side onto the top edge, the plate's
        // edge p1-q or the block's top beyond q.
        const bool atStart = !met && e.chains.empty() && chain.points.size() == 1;
        const double w = top > c ? std::sqrt(std::max(0.0, s * s - (top - c) * (top - c))) : s;
        // A rib reaching above the lugs' top, their top edge above the block's top, stands through
        // that edge only between the lug's outer corner and p1; where p1 lies right of q, the
        // plate's edge leans back over the block and the rib must stand clear of it.
        if (!flush && yt > top + tol && top > a24 + tol) {
            if (dx < -tol && x - s < p1.x + tol)
                rule("reach above the lugs' top V(14) - V(13) = " + Num(top) +
                     " where the plates' edge runs from V(32) - V(38)/2 - V(36) = " + Num(p1.x) +
                     " at that top back to their faces -V(38)/2 = " + Num(face) + " at the block's top V(39) = " +
                     Num(a24) + ": a rib's left side at " + Num(x - s) + " must stand right of " + Num(p1.x));
            if (dx > -tol && x - s < face - tol && x - w <= lug + tol)
                rule("reach above the lugs' top V(14) - V(13) = " + Num(top) + ", where a rib's left side at " +
                     Num(x - w) + " must lie right of the lugs' outer faces -V(38)/2 - V(36) = " + Num(lug));
        }
        if (!flush && (atStart || (alongTop && chain.points.back().x < x - w - tol)) && yt > top + tol &&
            top > a24 + tol && dx > -tol && x - w > lug + tol && x - w < p1.x - tol) {
            const XY from{x - w, top};
            alongTop = true;
            if (atStart)
                chain.points.front() = from;
            else
                add(from);
            if (top > c + tol) {
                // The top edge crosses the round top: over it as an arc, on along the edge or down the
                // rib's right side.
                e.chains.push_back(chain);
                if (x + w < p1.x - tol) {
                    e.arcs.push_back({from, {x, yt}, {x + w, top}});
                    chain = {{{x + w, top}}, {}};
                    continue;
                }
                const double mid = std::atan2(top - c, -w) / 2;
                e.arcs.push_back({from, {x + s * std::cos(mid), c + s * std::sin(mid)}, {x + s, c}});
                chain = {{{x + s, c}}, {}};
            } else {
                add({x - s, yt}, s);
                add({x + s, yt}, s);
            }
            if (x + s < p1.x - tol) {
                add({x + s, top});
            } else {
                if (x + s < q.x - tol) {
                    add({x + s, p1.y + (x + s - p1.x) / dx * dy});
                    add(q);
                } else {
                    add({x + s, a24});
                }
                met = true;
                alongTop = false;
            }
            continue;
        }
        backToP1();
        if (!flush && x - s < face - tol && h.empty() && yt <= top + tol && side({x, (a24 + c) / 2}) * away < 0) {
            insideLug(x);  // hidden in the plate
            continue;
        }
        // A rib whose foot starts at or beyond the plate's face stands on its own; so, drawn
        // across the plate, does one reaching above the lugs' top, but for one right of p1 that the
        // plate's edge runs into below the lugs' top: that one merges with the plate.
        const bool intoEdge = dx > -tol && top > a24 + tol && x - w >= p1.x - tol;
        if (!flush && (x - s >= face - tol || h.empty() || (yt > top + tol && !intoEdge))) {
            if (!met) add(q);
            met = true;
            add({x - s, a24});
            add({x - s, yt}, s);
            add({x + s, yt}, s);
            add({x + s, a24});
            continue;
        }
        if (met) rule("meet the plate's edge beyond the rib beside it");
        insideLug(x);
        met = true;
        Hit in = h.front();
        if (in.part == 0 && in.at.y > c - tol) in = {in.t, {x - s, c}, 1};
        if (in.part == 1 && in.at.x > x + s - tol) in = {in.t, {x + s, c}, 2};
        // Where the edge leaves the rib on its right side, the outline follows the edge on to q.
        const Hit& out = h.back();
        const bool outRight = h.size() > 1 && out.part == 2 && out.t > in.t + tol && out.at.y > a24 + tol;
        add(in.at);
        if (in.part == 0) {
            add({x - s, yt}, s);
            add({x + s, yt}, s);
        } else if (in.part == 1) {
            // Over the round top from the crossing to its right end (x + s, c).
            const double mid = std::atan2(in.at.y - c, in.at.x - x) / 2;
            e.chains.push_back(chain);
            e.arcs.push_back({in.at, {x + s * std::cos(mid), c + s * std::sin(mid)}, {x + s, c}});
            chain = {{{x + s, c}}, {}};
        }
        if (outRight) {
            add(out.at);
            add(q);
        } else {
            add({x + s, a24});
        }
    }
    // A plate's face flush with the mid plane's rib runs straight down into its round top.
    backToP1();
    const bool flushMiddle = std::fabs(dx) < tol && std::fabs(-s - face) < tol;
    if (!met && !flushMiddle) add(q);
    if (!flushMiddle && -s < face - tol)
        rule("the one on the mid plane must stand clear of the plates' faces V(38)/2 = " + Num(-face));
    if (!flushMiddle) add({-s, a24});
    add({-s, yt}, s);
    add({0, yt});
    e.chains.push_back(chain);
    return e;
}

// The rim runs up the foot's flank x = -V(15)/2 to its top y1 = V(47) - V(49) (point 4), down or up
// to the centre section's lower side m = -V(27)/2 (5), across to the housing's face x = -V(37)/2 (6)
// and along the face to the shaft's edge y2 = -V(19)/2 (7). Where the flank and the face lie on one
// line the step across has no length; where y1 and y2 lie on one side of m the rim would run back
// along itself from the nearer of them to m: it runs from y1 straight to y2, and that stretch, the
// flank's and the face's at once, is drawn as an edge of its own. The points to leave out, last first.
struct FlankStep {
    std::vector<size_t> dropped;
    bool spur = false;
    double spurTo = 0;  // the spur runs from m to this height
};
FlankStep flankStep(double flank, double face, double y1, double m, double y2) {
    FlankStep f;
    if (std::fabs(flank - face) > kKernelTolerance) return f;
    const double tol = kKernelTolerance;
    if ((y1 - m) * (y2 - m) > 0 && std::fabs(y1 - m) > tol && std::fabs(y2 - m) > tol) {
        f.dropped = {6, 5};
        f.spur = true;
        f.spurTo = std::fabs(y1 - m) < std::fabs(y2 - m) ? y1 : y2;
        if (std::fabs(y1 - y2) <= tol) f.dropped = {7, 6, 5};
    } else {
        f.dropped = {6};
    }
    return f;
}
template <typename T>
void dropPoints(std::vector<T>& rim, const FlankStep& f) {
    for (size_t i : f.dropped) rim.erase(rim.begin() + static_cast<std::ptrdiff_t>(i));
}

// The rounded chains of the housing in views 4 and 5 by their offsets from its point, checked as
// IVTUGH1KT_VIEW45 draws them (fillets that do not fit a side shrink to share it).
void requireView45Fits(const ViewArgs& a) {
    const double a6 = a(6), a7 = a(7), a8 = a(8), a9 = a(9), a10 = a(10), a11 = a(11), a12 = a(12), a13 = a(13),
                 a14 = a(14), a15 = a(15), a16 = a(16), a17 = a(17), a18 = a(18), a19 = a(19), a20 = a(20), a22 = a(22),
                 a25 = a(25), a27 = a(27), a28 = a(28), a29 = a(29), a30 = a(30), a31 = a(31), a32 = a(32), a33 = a(33),
                 a35 = a(35), a39 = a(39), a40 = a(40), a41 = a(41), a42 = a(42);
    const double e1 = 0.5 * (a18 - a20) * (a8 - a6) / (a18 - a9), d2 = (a31 - a33) * (a28 - a30) / (a31 - a10 / 2),
                 d3 = 0.7f * d2, xk = -a11 / 4 - a16 / 4 - a17 / 2;
    const double xf = -a6 / 2 + a7, top = a19 - a18, s = a22 / 2, lug = -a16 / 2 - a17;
    const Rounding r48{a25, "IVTUGH1KT_VIEW45", "the 2D fillets V(48)"};
    const TopEdge edge = topEdge(a);
    // j2: the lug's slanted edge from (xk, V/2) to (lug, top) where it crosses the line y = a15 - a14.
    const double y2 = a15 - a14;
    if (std::fabs(top - a10 / 2) > kKernelTolerance) {
        const XY j2{xk + (lug - xk) * (y2 - a10 / 2) / (top - a10 / 2), y2};
        std::vector<XY> rim = {{0, -a20},
                               {xf + e1, -a20},
                               {xf, -a18},
                               {-a6 / 2, -a18},
                               {-a8 / 2, a9 - a14},
                               {-a8 / 2, -a10 / 2},
                               {-a11 / 2, -a10 / 2},
                               {-a11 / 2, -a12 / 2},
                               {-a11 / 2 - a13, -a12 / 2},
                               {-a11 / 2 - a13, a12 / 2},
                               {-a11 / 2, a12 / 2},
                               {-a11 / 2, a10 / 2},
                               {-a41 / 2, a10 / 2},
                               {-a41 / 2, a15 - a14},
                               j2,
                               {lug, top}};
        const FlankStep step = flankStep(a8, a11, a9 - a14, -a10 / 2, -a12 / 2);
        dropPoints(rim, step);
        std::vector<std::pair<int, Rounding>> rimFillets = {{13 - static_cast<int>(step.dropped.size()), r48}};
        const int k = static_cast<int>(rim.size());
        for (const auto& [i, r] : edge.chains.front().fillets) rimFillets.push_back({k + i, r});
        rim.insert(rim.end(), edge.chains.front().points.begin(), edge.chains.front().points.end());
        RequireChainFits(rim, rimFillets);
    }
    for (size_t i = 1; i < edge.chains.size(); ++i) {
        std::vector<std::pair<int, Rounding>> fillets;
        for (const auto& [j, r] : edge.chains[i].fillets) fillets.push_back({j, r});
        RequireChainFits(edge.chains[i].points, fillets);
    }
    RequireChainFits(
        {{-a29 / 2, -a28 + d3}, {-a29 / 2, a28}, {-a42, a28}, {-a42, a27}, {-a16 / 2, a27}, {-a16 / 2, a28}},
        {{1, r48}, {2, r48}, {3, r48}});
    RequireChainFits({{-a29 / 2, -a28 + d3}, {-a29 / 2, a28 - d3}, {xk, a28 - d3}, {xk, a10 / 2}},
                     {{1, r48}, {2, r48}});
    if (std::fabs(a20 - a32) > kKernelTolerance)
        RequireChainFits({{s, -a20}, {s, -a32}, {-s, -a32}, {-s, -a20}}, {{1, s}, {2, s}});
    RequireChainFits({{-a29 / 2, -s}, {-a35, -s}, {-a35, s}, {-a29 / 2, s}}, {{1, s}, {2, s}});
    RequireChainFits({{a29 / 2, a40}, {a29 / 2 - a39, a40}, {a29 / 2 - a39, a28}, {0, a28}}, {{1, r48}, {2, r48}});
}

// The end flange's fillets of IVTUGH1KT_VIEW45_B at its corners 2, 3, 5 and 0, shrunk to share a
// side too short for them.
std::vector<double> view45BRadii(const ViewArgs& a) {
    const double a4 = a(4), a5 = a(5), a6 = a(6), a7 = a(7), a8 = a(8), a9 = a(9);
    return FittedRadii(
        {{-a4 / 2, -a5}, {-a6 / 2, a7 - a5}, {-a6 / 2, a8 - a5}, {a6 / 2, a8 - a5}, {a6 / 2, a7 - a5}, {a4 / 2, -a5}},
        true, {{2, a9}, {3, a9}, {5, a9}, {0, a9}});
}
// The end flange's profile of IVTUGH1KT_VIEW45_C, checked as the side view.
void requireView45CFits(const ViewArgs& a) {
    const double a4 = a(4), a5 = a(5), a6 = a(6), a7 = a(7), a8 = a(8), a9 = a(9), a10 = a(10), a11 = a(11);
    const Rounding full{a4, "IVTUGH1KT_VIEW45_C", "the 2D fillets V(48)"},
        half{a4 / 2, "IVTUGH1KT_VIEW45_C", "the end flange's fillets V(48)/2"};
    RequireChainFits({{0, a6 - a5},
                      {-a7 / 2, a6 - a5},
                      {-a7 / 2, -a5},
                      {-a8 / 2, -a5},
                      {-a9 / 2, a10 - a5},
                      {-a9 / 2, a11 - a5},
                      {0, a11 - a5}},
                     {{1, half}, {2, half}, {3, half}, {5, full}});
}

}  // namespace

void RequireGh1SideFits(Values& v, bool footVariant) {
    if (!footVariant) requireView45CFits(ArgsOf(v, {48, 49, 78, 76, 46, 44, 47, 45, 37, 21, 13, 14, 50}));
    requireView45Fits(ArgsOf(v, {43, 17, 16, 32, 15, 47, 27, 37, 19, 21, 49, 45, 38, 36, 13, 14, 40, 31, 30, 33,
                                 39, 48, 63, 73, 74, 35, 75, 11, 72, 59, 25, 34, 42, 41, 29, 70, 71, 44, 58}));
}

void IVTUGH1KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    requireView45Fits(a);
    const double a4 = a(4), a5 = a(5), a6 = a(6), a7 = a(7), a8 = a(8), a9 = a(9), a10 = a(10), a11 = a(11),
                 a12 = a(12), a13 = a(13), a14 = a(14), a15 = a(15), a16 = a(16), a17 = a(17), a18 = a(18), a19 = a(19),
                 a20 = a(20), a21 = a(21), a22 = a(22), a24 = a(24), a25 = a(25), a26 = a(26), a27 = a(27), a28 = a(28),
                 a29 = a(29), a30 = a(30), a31 = a(31), a32 = a(32), a33 = a(33), a34 = a(34), a35 = a(35), a36 = a(36),
                 a37 = a(37), a38 = a(38), a39 = a(39), a40 = a(40), a41 = a(41), a42 = a(42);
    const double e1 = 0.5 * (a18 - a20) * (a8 - a6) / (a18 - a9), d2 = (a31 - a33) * (a28 - a30) / (a31 - a10 / 2),
                 d3 = 0.7f * d2, c = std::fabs(a10 - a34 / std::sqrt(2.0)), xk = -a11 / 4 - a16 / 4 - a17 / 2;
    const int32_t R = *point;
    auto P = [R](double x, double y) { return at(R, x, y); };
    setDefaults(*font, *width);
    const double xf = -a6 / 2 + a7, top = a19 - a18, s = a22 / 2, lug = -a16 / 2 - a17;
    // j1: where the slant from the foot face up to the lower plate's corner runs on to the line y =
    // -a4. A corner V(40) at the foot face V(13) leaves the slant no length, but its line keeps its
    // direction (0.5 (a8 - a6), a18 - a9) all the same.
    const bool slantFlat = !(std::fabs(a18 - a20) > kKernelTolerance);
    const int32_t slantEnd = slantFlat ? P(xf + 0.5 * (a8 - a6), -a9) : P(xf + e1, -a20);
    const int32_t j1 = crossing(line(P(0, -a4), P(-a5 / 2, -a4)), line(P(xf, -a18), slantEnd));
    const int32_t j2 =
        crossing(line(P(xk, a10 / 2), P(lug, top)), line(P(-a41 / 2, a15 - a14), P(a7 / 2 - a41 / 2, a15 - a14)));
    const int32_t axis = line(P(0, -a4), R);

    std::vector<int32_t> rim = {P(0, -a20),
                                P(xf + e1, -a20),
                                P(xf, -a18),
                                P(-a6 / 2, -a18),
                                P(-a8 / 2, a9 - a14),
                                P(-a8 / 2, -a10 / 2),
                                P(-a11 / 2, -a10 / 2),
                                P(-a11 / 2, -a12 / 2),
                                P(-a11 / 2 - a13, -a12 / 2),
                                P(-a11 / 2 - a13, a12 / 2),
                                P(-a11 / 2, a12 / 2),
                                P(-a11 / 2, a10 / 2),
                                P(-a41 / 2, a10 / 2),
                                P(-a41 / 2, a15 - a14),
                                j2,
                                P(lug, top)};
    const FlankStep step = flankStep(a8, a11, a9 - a14, -a10 / 2, -a12 / 2);
    dropPoints(rim, step);
    const Rounding r48{a25, "IVTUGH1KT_VIEW45", "the 2D fillets V(48)"};
    std::vector<std::pair<int, Rounding>> rimFillets = {{13 - static_cast<int>(step.dropped.size()), r48}};
    const TopEdge edge = topEdge(a);
    auto chainPoints = [&](const TopEdge::Chain& chain) {
        std::vector<int32_t> ids;
        for (const XY& p : chain.points) ids.push_back(P(p.x, p.y));
        return ids;
    };
    const int k = static_cast<int>(rim.size());
    for (const auto& [i, r] : edge.chains.front().fillets) rimFillets.push_back({k + i, r});
    append(rim, chainPoints(edge.chains.front()));
    std::vector<int32_t> half = FilletedChain(rim, rimFillets);
    for (size_t i = 1; i < edge.chains.size(); ++i) {
        std::vector<std::pair<int, Rounding>> fillets;
        for (const auto& [j, r] : edge.chains[i].fillets) fillets.push_back({j, r});
        append(half, FilletedChain(chainPoints(edge.chains[i]), fillets));
    }
    for (const TopEdge::Arc& c : edge.arcs)
        half.push_back(arcThrough(P(c.from.x, c.from.y), P(c.through.x, c.through.y), P(c.to.x, c.to.y)));

    std::vector<int32_t> inner = FilletedChain({P(xf + e1, -a20), P(0, -a20)}, {});
    append(inner, FilletedChain({P(xf + e1, -a20), j1}, {}));
    // The centre section's lower edge from the foot's flank to the lug's edge xk: none where they meet.
    if (std::fabs(xk + a8 / 2) > kKernelTolerance)
        append(inner, FilletedChain({P(-a8 / 2, -a10 / 2), P(xk, -a10 / 2)}, {}));
    if (step.spur) append(inner, FilletedChain({P(-a8 / 2, -a10 / 2), P(-a8 / 2, step.spurTo)}, {}));
    append(inner, FilletedChain({P(-a11 / 2, -a12 / 2), P(-a11 / 2, a12 / 2)}, {}));
    append(inner, FilletedChain({P(-a41 / 2, a10 / 2), P(xk, a10 / 2), P(lug, top)}, {}));
    append(inner, FilletedChain({P(xk, a10 / 2), j2}, {}));
    append(inner, FilletedChain({P(-a16 / 2, a24), P(0, a24)}, {}));
    const double xb = -a26 + d3;
    const std::vector<int32_t> pts1 = {P(xb, -a27 - d3), P(xk, -a27 - d3), P(xk, -a28 + d2), P(-a29 / 2, -a28 + d2)};
    const std::vector<int32_t> pts2 = {P(-a29 / 2, -a28 + d3), P(xb, -a28 + d3), P(xb, -a27 - d3)};
    std::vector<int32_t> l1, l2;
    for (size_t i = 0; i + 1 < pts1.size(); ++i) l1.push_back(line(pts1[i], pts1[i + 1]));
    for (size_t i = 0; i + 1 < pts2.size(); ++i) l2.push_back(line(pts2[i], pts2[i + 1]));
    append(inner, l1);
    append(inner, l2);
    // The two lines' fillets as one chain from pts2 on through pts1, shrunk to share a side too
    // short for them.
    const std::vector<double> lowRadii = FittedRadii({{-a29 / 2, -a28 + d3},
                                                      {xb, -a28 + d3},
                                                      {xb, -a27 - d3},
                                                      {xk, -a27 - d3},
                                                      {xk, -a28 + d2},
                                                      {-a29 / 2, -a28 + d2}},
                                                     false, {{3, a25}, {4, a25}, {1, a25}, {2, a25}});
    const int32_t lowPairs[4][2] = {{l1[0], l1[1]}, {l1[1], l1[2]}, {l2[0], l2[1]}, {l2[1], l1[0]}};
    for (size_t k = 0; k < 4; ++k)
        if (lowRadii[k] > 0 || a25 <= 0) inner.push_back(fillet(lowPairs[k][0], lowPairs[k][1], lowRadii[k]));
    // The block's fillets shrink to share a side too short for them.
    const std::vector<double> blockRadii = FittedRadii({{-a26, -a27}, {-a42, -a27}, {-a42, -a28}, {-a26, -a28}}, true,
                                                       {{1, a25}, {2, a25}, {3, a25}, {0, a25}});
    const std::vector<int32_t> block = closedLines({P(-a26, -a27), P(-a42, -a27), P(-a42, -a28), P(-a26, -a28)});
    append(inner, block);
    for (int i = 0; i < 4; ++i)
        if (blockRadii[static_cast<size_t>(i)] > 0 || a25 <= 0)
            inner.push_back(fillet(block[i], block[(i + 1) % 4], blockRadii[static_cast<size_t>(i)]));
    append(inner, FilletedChain({P(-a29 / 2, -a28 + d3), P(-a29 / 2, a28), P(-a42, a28), P(-a42, a27), P(-a16 / 2, a27),
                                 P(-a16 / 2, a28)},
                                {{1, r48}, {2, r48}, {3, r48}}));
    append(inner, FilletedChain({P(-a29 / 2, -a28 + d3), P(-a29 / 2, a28 - d3), P(xk, a28 - d3), P(xk, a10 / 2)},
                                {{1, r48}, {2, r48}}));
    append(inner, FilletedChain({P(0, a28), P(-a5 / 2, a28)}, {}));
    append(inner, FilletedChain({P(-a11 / 2, a10 / 2 - c), P(xk, a10 / 2 - c)}, {}));
    append(inner, FilletedChain({P(-a11 / 2, -a10 / 2 + c), P(xk, -a10 / 2 + c)}, {}));

    // Bottom slots from the lower plate's corner V(40) to their depth V(72): at one level there is
    // no slot to draw.
    const bool bottomSlots = std::fabs(a20 - a32) > kKernelTolerance;
    const std::vector<int32_t> bottomSlot =
        bottomSlots ? FilletedChain({P(s, -a20), P(s, -a32), P(-s, -a32), P(-s, -a20)}, {{1, s}, {2, s}})
                    : std::vector<int32_t>{};
    const std::vector<int32_t> sideSlot =
        FilletedChain({P(-a29 / 2, -s), P(-a35, -s), P(-a35, s), P(-a29 / 2, s)}, {{1, s}, {2, s}});
    const int32_t shifts[4] = {Offset(R, -a21, 0), Offset(R, -2 * a21, 0), Offset(R, a21, 0), Offset(R, 2 * a21, 0)};
    const int32_t up = Offset(R, 0, a38), down = Offset(R, 0, -a38);
    const int32_t centre = P(0, -a36), normal = normalAt(centre);
    const std::vector<int32_t> stepPoints = {P(a29 / 2, a40), P(a29 / 2 - a39, a40), P(a29 / 2 - a39, a28), P(0, a28)};

    const int32_t outline = openGroup();
    mirror(gather(half), axis);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t details = openGroup();
    mirror(gather(inner), axis);
    if (bottomSlots) {
        const int32_t slot = gather(bottomSlot);
        for (int32_t v : shifts) Moved(slot, v);
    }
    const int32_t side = gather(sideSlot);
    for (int32_t copy : {side, Moved(side, up), Moved(side, down)}) mirror(copy, axis);
    circle(a37 / 2, normal);
    closeGroup(details);
    const int32_t stepped = openGroup();
    FilletedChain(stepPoints, {{1, r48}, {2, r48}});
    closeGroup(stepped);
    const int32_t centreLines = axisLines(R, a11, a13, a18, a19);
    closeGroup(centreLines);
    fixAll({outline, details});
    fixAll({stepped, centreLines});
}

// The end flange's profile as a foot: base, shoulders and top, its top and base corners rounded.
void IVTUGH1KT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    const double a4 = a(4), a5 = a(5), a6 = a(6), a7 = a(7), a8 = a(8), a9 = a(9), a14 = a(14);
    const int32_t R = *point;
    auto P = [R](double x, double y) { return at(R, x, y); };
    setDefaults(*font, *width);
    const std::vector<int32_t> corners = {P(-a4 / 2, -a5),    P(-a6 / 2, a7 - a5), P(-a6 / 2, a8 - a5),
                                          P(a6 / 2, a8 - a5), P(a6 / 2, a7 - a5),  P(a4 / 2, -a5)};
    const int32_t shortLine[2] = {P(-a6 / 4, a14 - a5), P(a6 / 4, a14 - a5)};
    const std::vector<double> radii = view45BRadii(a);
    const int32_t outline = openGroup();
    const std::vector<int32_t> lines = closedLines(corners);
    const int at[4][2] = {{1, 2}, {2, 3}, {4, 5}, {5, 0}};
    for (size_t k = 0; k < 4; ++k)
        if (radii[k] > 0 || a9 <= 0) fillet(lines[at[k][0]], lines[at[k][1]], radii[k]);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t centreLines = axisLines(R, a(10), a(11), a(12), a(13));
    line(shortLine[0], shortLine[1]);
    closeGroup(centreLines);
    fixAll({outline, centreLines});
}

// The end flange's profile with a central recess: a half mirrored about the vertical axis.
void IVTUGH1KT_VIEW45_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    const double a4 = a(4), a5 = a(5), a6 = a(6), a7 = a(7), a8 = a(8), a9 = a(9), a10 = a(10), a11 = a(11),
                 a16 = a(16);
    const int32_t R = *point;
    auto P = [R](double x, double y) { return at(R, x, y); };
    setDefaults(*font, *width);
    const Rounding full{a4, "IVTUGH1KT_VIEW45_C", "the 2D fillets V(48)"},
        half{a4 / 2, "IVTUGH1KT_VIEW45_C", "the end flange's fillets V(48)/2"};
    const std::vector<int32_t> outlineHalf =
        FilletedChain({P(0, a6 - a5), P(-a7 / 2, a6 - a5), P(-a7 / 2, -a5), P(-a8 / 2, -a5), P(-a9 / 2, a10 - a5),
                       P(-a9 / 2, a11 - a5), P(0, a11 - a5)},
                      {{1, half}, {2, half}, {3, half}, {5, full}});
    const int32_t axis = line(P(0, a6 - a5), P(0, a11 - a5));
    const int32_t shortLine[2] = {P(-a9 / 4, a16 - a5), P(a9 / 4, a16 - a5)};
    const int32_t outline = openGroup();
    mirror(gather(outlineHalf), axis);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t centreLines = axisLines(R, a(12), a(13), a(14), a(15));
    line(shortLine[0], shortLine[1]);
    closeGroup(centreLines);
    fixAll({outline, centreLines});
}

namespace {
void endFaceHoles(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a, bool tapped) {
    setDefaults(*font, *width);
    HolesAtCorners(*point, a(4) / 2, a(5), tapped);
    int32_t p = at(*point, 0, -a(7));
    centreLine(p, a(6) / 2 + 2, a(6) / 2 + 2, 1);
}
}  // namespace

void IVTUGH1KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    endFaceHoles(width, font, point, a, true);
}

void IVTUGH1KT_VIEW4_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    endFaceHoles(width, font, point, a, false);
}

}  // namespace tivrend::tu
