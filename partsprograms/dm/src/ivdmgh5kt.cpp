// IVDMGH5KT: the root's dispatch, the side views 2 and 7 and the top and bottom views 3 and 6.
#include "ivdmgh5kt.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::dm {

using namespace tivrend::draw2d;

namespace {

struct XY {
    double x, y;
};

// The sizes the side, top and bottom views derive: the flange's taper t, the leg c of the
// square's corner cut by the circle V50, the half chords s51 and s35 that the square's sides cut
// from the circles V51 and V35; a round housing (no square edges along it) and a flange whose
// corners the circle V35 cuts, or the disc of that circle where it lies within the square (its
// edge at V35/2, no corner edges).
struct Derived {
    double t, c, s51, s35;
    bool round, flangeCut;
    double q;          // the square's half side V28/2
    bool square;       // the housing circle lies within the square: no bulge beyond its sides
    double flangeTop;  // the flange's edge seen from the side: the square's V28/2 or the disc's V35/2
    bool flangeDisc;   // the flange is the disc V35: its front face's edge runs across it whole
};

Derived derive(const char* routine, double v24, double v27, double v28, double v50, double v51, double v35) {
    RequireHousingCircle(routine, v28, v51);
    RequireAngleBetween(routine, "taper angle V27", v27, -90, 90);
    const double d = std::sqrt(2 * (v28 / 2) * (v28 / 2));
    auto halfChord = [v28](double dia) {
        const double h = (dia - v28) / 2;
        return 0.5 * std::sqrt(8 * h * (dia / 2 - h / 2));
    };
    const double c = CornerUncut(v28, v50) || FlangeDisc(v28, v50) ? 0 : std::sqrt(2 * (d - v50 / 2) * (d - v50 / 2));
    const bool square = !RoundHousing(v28, v50, v51) && SquareHousing(v28, v51);
    const bool disc = FlangeDisc(v28, v35);
    return {v24 * std::tan(v27 * kDegToRad),
            c,
            square || RoundHousing(v28, v50, v51) ? 0 : halfChord(v51),
            disc ? 0 : halfChord(v35),
            RoundHousing(v28, v50, v51),
            !disc && !CornerUncut(v28, v35),
            v28 / 2,
            square,
            disc ? v35 / 2 : v28 / 2,
            disc};
}

// The side view's outline where the top body reaches down into the plate or the housing: the
// union of the stem, the top body, the plate and the housing with its front end, each a simple
// polygon. Every edge is cut where another polygon's edges cross or overlap it; a piece is outline
// where the union lies on one side of it only. The pieces, turned to have the union on their left,
// chain into loops: the largest is the outline, any other an opening between the parts.
double turnOf(XY a, XY b, XY c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool insidePolygon(const std::vector<XY>& poly, XY p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const XY a = poly[i], b = poly[j];
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) in = !in;
    }
    return in;
}

std::vector<std::vector<XY>> unionLoops(const std::vector<std::vector<XY>>& polys, double scale) {
    const double tol = 1e-9 * scale, side = 1e-6 * scale;
    auto same = [tol](XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y) <= 10 * tol; };
    auto inside = [&](XY p) {
        return std::any_of(polys.begin(), polys.end(), [p](const std::vector<XY>& q) { return insidePolygon(q, p); });
    };
    std::vector<std::pair<XY, XY>> pieces;
    for (size_t i = 0; i < polys.size(); ++i) {
        const auto& P = polys[i];
        for (size_t k = 0; k < P.size(); ++k) {
            const XY a = P[k], b = P[(k + 1) % P.size()];
            const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
            if (len2 <= tol * tol) continue;
            std::vector<double> ts{0, 1};
            auto add = [&](double t) {
                if (t > 0 && t < 1) ts.push_back(t);
            };
            for (size_t j = 0; j < polys.size(); ++j) {
                if (j == i) continue;
                const auto& Q = polys[j];
                for (size_t m = 0; m < Q.size(); ++m) {
                    const XY c = Q[m], d = Q[(m + 1) % Q.size()];
                    const double ex = d.x - c.x, ey = d.y - c.y, den = dx * ey - dy * ex;
                    const double el = std::hypot(ex, ey), len = std::sqrt(len2);
                    if (std::fabs(den) > 1e-12 * len * std::max(el, tol)) {
                        const double t = ((c.x - a.x) * ey - (c.y - a.y) * ex) / den,
                                     u = ((c.x - a.x) * dy - (c.y - a.y) * dx) / den;
                        if (u >= -tol / std::max(el, tol) && u <= 1 + tol / std::max(el, tol)) add(t);
                    } else if (std::fabs(turnOf(a, b, c)) <= tol * len) {
                        add(((c.x - a.x) * dx + (c.y - a.y) * dy) / len2);
                        add(((d.x - a.x) * dx + (d.y - a.y) * dy) / len2);
                    }
                }
            }
            std::sort(ts.begin(), ts.end());
            for (size_t n = 0; n + 1 < ts.size(); ++n) {
                const XY p0{a.x + ts[n] * dx, a.y + ts[n] * dy}, p1{a.x + ts[n + 1] * dx, a.y + ts[n + 1] * dy};
                if (same(p0, p1)) continue;
                const double l = std::hypot(p1.x - p0.x, p1.y - p0.y), nx = -(p1.y - p0.y) / l * side,
                             ny = (p1.x - p0.x) / l * side;
                const XY mid{(p0.x + p1.x) / 2, (p0.y + p1.y) / 2};
                const bool left = inside({mid.x + nx, mid.y + ny}), right = inside({mid.x - nx, mid.y - ny});
                if (left == right) continue;
                const std::pair<XY, XY> piece = left ? std::pair{p0, p1} : std::pair{p1, p0};
                if (std::none_of(pieces.begin(), pieces.end(), [&](const auto& q) {
                        return same(q.first, piece.first) && same(q.second, piece.second);
                    }))
                    pieces.push_back(piece);
            }
        }
    }
    std::vector<std::vector<XY>> loops;
    std::vector<bool> used(pieces.size(), false);
    for (size_t start = 0; start < pieces.size(); ++start) {
        if (used[start]) continue;
        std::vector<XY> loop{pieces[start].first};
        used[start] = true;
        XY end = pieces[start].second;
        while (!same(end, loop.front())) {
            size_t next = pieces.size(), found = 0;
            for (size_t q = 0; q < pieces.size(); ++q)
                if (!used[q] && same(pieces[q].first, end)) {
                    next = q;
                    ++found;
                }
            if (found != 1) return {};  // an open chain, or parts that touch in a point
            loop.push_back(end);
            used[next] = true;
            end = pieces[next].second;
        }
        // Pieces of one straight edge join into one line.
        std::vector<XY> merged;
        for (size_t q = 0; q < loop.size(); ++q) {
            const XY prev = loop[(q + loop.size() - 1) % loop.size()], here = loop[q],
                     next = loop[(q + 1) % loop.size()];
            const double l = std::hypot(next.x - prev.x, next.y - prev.y);
            const bool straight = std::fabs(turnOf(prev, here, next)) <= tol * std::max(l, tol) &&
                                  (here.x - prev.x) * (next.x - here.x) + (here.y - prev.y) * (next.y - here.y) > 0;
            if (!straight) merged.push_back(here);
        }
        loops.push_back(merged);
    }
    return loops;
}

double loopArea(const std::vector<XY>& loop) {
    double a = 0;
    for (size_t i = 0; i < loop.size(); ++i) {
        const XY p = loop[i], q = loop[(i + 1) % loop.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a / 2;
}

// Whether the chains from a and from b (polylines) cross or touch anywhere but at the point both
// start from.
bool chainsMeet(const std::vector<XY>& a, const std::vector<XY>& b, double scale) {
    const double tol = 1e-9 * scale;
    auto segmentsMeet = [tol](XY p, XY q, XY r, XY s) {
        const double d1 = turnOf(p, q, r), d2 = turnOf(p, q, s), d3 = turnOf(r, s, p), d4 = turnOf(r, s, q);
        auto on = [tol](XY u, XY v, XY w) {
            return std::min(u.x, v.x) - tol <= w.x && w.x <= std::max(u.x, v.x) + tol &&
                   std::min(u.y, v.y) - tol <= w.y && w.y <= std::max(u.y, v.y) + tol;
        };
        const double lp = std::hypot(q.x - p.x, q.y - p.y) + tol, lr = std::hypot(s.x - r.x, s.y - r.y) + tol;
        if (((d1 > tol * lp && d2 < -tol * lp) || (d1 < -tol * lp && d2 > tol * lp)) &&
            ((d3 > tol * lr && d4 < -tol * lr) || (d3 < -tol * lr && d4 > tol * lr)))
            return true;
        return (std::fabs(d1) <= tol * lp && on(p, q, r)) || (std::fabs(d2) <= tol * lp && on(p, q, s)) ||
               (std::fabs(d3) <= tol * lr && on(r, s, p)) || (std::fabs(d4) <= tol * lr && on(r, s, q));
    };
    const XY o = a.front();
    auto atStart = [&](XY p) { return std::hypot(p.x - o.x, p.y - o.y) <= 10 * tol; };
    for (size_t i = 0; i + 1 < a.size(); ++i)
        for (size_t j = 0; j + 1 < b.size(); ++j) {
            XY p = a[i], q = a[i + 1], r = b[j], s = b[j + 1];
            // Segments from the common start meet there only: test them from just past it.
            if (atStart(p) && atStart(r)) {
                const double lq = std::hypot(q.x - p.x, q.y - p.y), ls = std::hypot(s.x - r.x, s.y - r.y);
                if (lq <= 10 * tol || ls <= 10 * tol) continue;
                if (std::fabs(turnOf(p, q, s)) <= tol * lq && (q.x - p.x) * (s.x - r.x) + (q.y - p.y) * (s.y - r.y) > 0)
                    return true;  // running on along each other
                continue;
            }
            if (atStart(p)) {
                const double f = 1e-6;
                p = {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
            }
            if (atStart(r)) {
                const double f = 1e-6;
                r = {r.x + f * (s.x - r.x), r.y + f * (s.y - r.y)};
            }
            if (segmentsMeet(p, q, r, s)) return true;
        }
    return false;
}

// Points at the offsets from the origin, numbered as the table that `first` starts (index = number).
std::vector<int32_t> numbered(int32_t o, int first, const std::vector<XY>& table) {
    std::vector<int32_t> ids(static_cast<size_t>(first), 0);
    for (const XY& p : table) ids.push_back(at(o, p.x, p.y));
    return ids;
}

// The lines of the closed polygon through the points in order; fillets of the front end between
// consecutive lines from the one that ends at the taper's start (index `taper` of `lines`).
std::vector<int32_t> frontEndOutline(const std::vector<int32_t>& ring, size_t taper, double v25, double v26) {
    std::vector<int32_t> lines = closedLines(ring);
    const double radii[6] = {v25, v26, v26 / 2, v26 / 2, v26, v25};
    // A spigot of no length V23 or no diameter V41 leaves lines of no length: no corner to round.
    auto hasLength = [&ring](size_t j) {
        double ax = 0, ay = 0, az = 0, bx = 0, by = 0, bz = 0;
        int32_t a = ring[j], b = ring[(j + 1) % ring.size()];
        CARPNT(&a, &ax, &ay, &az);
        CARPNT(&b, &bx, &by, &bz);
        return std::hypot(bx - ax, by - ay) > kKernelTolerance;
    };
    for (size_t i = 0; i < 6; ++i)
        if (hasLength(taper + i) && hasLength(taper + i + 1)) fillet(lines[taper + i], lines[taper + i + 1], radii[i]);
    return lines;
}

// A line and at once its mirror image about the axis.
void withMirror(int32_t a, int32_t b, int32_t axis) { mirror(line(a, b), axis); }

// An axis line in the centre-line font and width, the defaults put back after it.
void centre(int32_t a, int32_t b, int32_t font, int32_t width) {
    setDefaults(kCentreFont, kCentreWidth);
    line(a, b);
    setDefaults(font, width);
}

// Which of the side view's square and flange edges a size has: a square whose corners are not
// cut (`cut` false) has no corner edges P36-P37 and P45-P46, a round housing no square edges
// P34 to P39 along it, and a flange whose corners the circle V35 does not cut no edges P42-P44
// where that circle meets its sides, nor the corner edge P45-P46; a disc flange has its top P41-P42
// and its front face's edge P42-P43 down to the axis.
bool hasEdge(int a, const Derived& d) {
    const bool cut = d.c > 0;
    if (a >= 34 && a <= 39) return !d.round && (cut || a != 36) && !(d.square && a == 38);
    if (a == 42) return d.flangeCut || d.flangeDisc;
    if (a == 43) return d.flangeCut;
    if (a == 45) return cut && d.flangeCut;
    return true;
}

// The housing and flange edges of views 3 and 6 (points of the side view's numbers 22 to 48),
// each with its mirror image about the axis; `pedestal` adds the pedestal's edge. Seen from above,
// the housing's edges along it within the pedestal's half width `under` (0: none) lie under the
// pedestal (the circle's bulge and the corner cut where the pedestal stands on the square's top or
// across the corner arcs) and are not drawn.
void housingEdges(const std::vector<int32_t>& p, int32_t axis, bool pedestal, const Derived& d, double under) {
    auto hidden = [&](int a) {
        const double at = a == 36 ? d.q - d.c : a == 38 ? d.s51 : d.q;
        return under > 0 && at <= under;
    };
    for (auto [a, b] : {std::pair{34, 35}, {36, 37}, {38, 39}, {41, 42}, {42, 43}, {43, 44}})
        if (hasEdge(a, d) && !(a <= 39 && hidden(a)))
            withMirror(p[static_cast<size_t>(a)], p[static_cast<size_t>(b)], axis);
    line(p[22], p[31]);
    line(p[23], p[30]);
    line(p[25], p[28]);
    if (hasEdge(45, d)) withMirror(p[45], p[46], axis);
    if (pedestal) withMirror(p[47], p[48], axis);
}

// The points 22 to 46 of the front end, square and flange edges (the side view's numbers).
std::vector<XY> frontPoints(const Values& v, const Derived& d) {
    const double x20 = v(20), x21 = x20 + v(21), x24 = x21 + v(24), x22 = x21 + v(22), x23 = x22 + v(23);
    const double r51 = v(51) / 2, r41 = v(41) / 2, q = v(28) / 2;
    return {{x20, r51},
            {x21, r51},
            {x24, r51 - d.t},
            {x22, r41},
            {x23, r41},
            {x23, -r41},
            {x22, -r41},
            {x24, -(r51 - d.t)},
            {x21, -r51},
            {x20, -r51},
            {0, d.square ? -q : -r51},
            {0, 0},
            {0, q},
            {x20, q},
            {0, q - d.c},
            {x20, q - d.c},
            {0, d.s51},
            {x20, d.s51},
            {x23, 0},
            {x21, d.flangeTop},
            {x24, d.flangeTop},
            {x24, d.flangeDisc ? 0 : d.s35},
            {x21, d.s35},
            {x24, q - d.c},
            {x21, q - d.c}};
}

// The side view's points P1 to P53 (index n - 1 for Pn).
std::vector<XY> sideTable(const Values& v, const Derived& d) {
    const double x10 = v(48) - v(14) / 2 + v(13), top = v(11) + v(12), s0 = v(48) - v(14) / 2, s1 = v(48) + v(14) / 2,
                 x11 = x10 + v(16) + v(17), x12 = x11 + v(18);
    // The top body's taper starts V47 below the stem's top, or below the body's top where the stem
    // stands out of the body (above it the stem's side runs on down to it).
    const double taper = std::min(top, v(11) + v(30) / 2) - v(47);
    std::vector<XY> table{{0, 0},
                          {0, v(49)},
                          {v(48) - v(43) / 2, v(49)},
                          {v(48) - v(43) / 2, v(49) + 2},
                          {s0, v(49) + 2},
                          {s0, top},
                          {s1, top},
                          {s1, taper},
                          {x10 - v(47), taper},
                          {x10, v(11) + v(30) / 2},
                          {x11, v(11) + v(30) / 2},
                          {x12, v(11) + v(31) / 2},
                          {x12, v(11) - v(31) / 2},
                          {x11, v(11) - v(30) / 2},
                          {x10, v(11) - v(30) / 2},
                          {x10 - v(47), v(11) - v(30) / 2 + v(47)},
                          {s1, v(11) - v(30) / 2 + v(47)},
                          {s1, v(49) + 2},
                          {v(48) + v(43) / 2, v(49) + 2},
                          {v(48) + v(43) / 2, v(49)},
                          {v(20), v(49)}};
    const std::vector<XY> front = frontPoints(v, d);
    table.insert(table.end(), front.begin(), front.begin() + 11);  // P22 .. P32
    table.push_back({v(48) + v(19), v(11)});                       // P33
    table.insert(table.end(), front.begin() + 12, front.end());    // P34 .. P46
    table.push_back({x12 + 2, v(11)});                             // P47
    table.push_back({v(48) + v(19), top + 2});                     // P48
    table.push_back({v(48) + v(19), v(49) - 2});                   // P49
    table.push_back({-2, 0});                                      // P50
    table.push_back({v(20) + v(21) + v(22) + v(23) + 2, 0});       // P51
    table.push_back({x10 + v(16), v(11) + v(30) / 2});             // P52
    table.push_back({x10 + v(16), v(11) - v(30) / 2});             // P53
    return table;
}

// The side view's outline: the polygon P2 to P32 where the top body's underside stays above the plate
// and the housing, else the union of the parts (the plate's top or the housing's cut where the body
// reaches into them). Refused where that union does not leave the front end whole.
struct SideRing {
    std::vector<XY> ring;  // from P2 on, the front end's taper line P23-P24 at `taper`
    size_t taper = 0;
    std::vector<std::vector<XY>> openings;  // loops enclosed between the parts
    bool unioned = false;
    std::vector<std::vector<XY>> below;  // the plate and the housing, which the body reaches into
    // The segment from a, outside the plate and the housing, to b, ended where it enters them.
    XY clipped(XY a, XY b) const {
        double first = 1;
        for (const auto& poly : below)
            for (size_t i = 0; i < poly.size(); ++i) {
                const XY c = poly[i], e = poly[(i + 1) % poly.size()];
                const double dx = b.x - a.x, dy = b.y - a.y, ex = e.x - c.x, ey = e.y - c.y, den = dx * ey - dy * ex;
                if (den == 0) continue;
                const double t = ((c.x - a.x) * ey - (c.y - a.y) * ex) / den,
                             u = ((c.x - a.x) * dy - (c.y - a.y) * dx) / den;
                if (t > 0 && t < first && u >= 0 && u <= 1) first = t;
            }
        return {a.x + first * (b.x - a.x), a.y + first * (b.y - a.y)};
    }
};

SideRing sideRing(const char* routine, const Values& v, const Derived& d, const std::vector<XY>& t) {
    auto T = [&t](int n) { return t[static_cast<size_t>(n - 1)]; };
    SideRing out;
    std::vector<XY> housing{T(2)};
    for (int n = 21; n <= 32; ++n) {
        if (d.square && n == 32) housing.push_back({v(20), -d.q});
        housing.push_back(T(n));
    }
    std::vector<XY> body, rest;
    for (int n = 18; n >= 8; --n) body.push_back(T(n));
    for (int n = 18; n <= 21; ++n) rest.push_back(T(n));
    rest.insert(rest.end(), housing.begin() + 2, housing.end());
    for (int n = 2; n <= 5; ++n) rest.push_back(T(n));
    double scale = 0;
    for (const XY& q : t) scale = std::max({scale, std::fabs(q.x), std::fabs(q.y)});
    if (!chainsMeet(body, rest, scale)) {
        out.ring.push_back(T(2));
        for (int n = 3; n <= 32; ++n) {
            if (d.square && n == 32) out.ring.push_back({v(20), -d.q});
            out.ring.push_back(T(n));
        }
        out.taper = 21;
        return out;
    }
    const std::vector<XY> stem{T(5), T(6), T(7), T(18)}, plate{T(3), T(4), T(19), T(20)};
    std::vector<XY> top;
    for (int n = 8; n <= 17; ++n) top.push_back(T(n));
    auto loops = unionLoops({stem, top, plate, housing}, scale);
    auto refuse = [&] {
        Refuse(routine, "the top body V30 = " + Num(v(30)) + " about V11 = " + Num(v(11)) +
                            " reaches into the front end (V20 = " + Num(v(20)) + ", V51/2 = " + Num(v(51) / 2) +
                            ") or touches the plate or the housing in a point only");
    };
    if (loops.empty()) refuse();
    std::sort(loops.begin(), loops.end(),
              [](const auto& a, const auto& b) { return std::fabs(loopArea(a)) > std::fabs(loopArea(b)); });
    std::vector<XY> ring = loops.front();
    if (loopArea(ring) > 0) std::reverse(ring.begin(), ring.end());
    const double tol = 1e-8 * scale;
    auto same = [tol](XY a, XY b) { return std::hypot(a.x - b.x, a.y - b.y) <= tol; };
    const auto from = std::find_if(ring.begin(), ring.end(), [&](XY q) { return same(q, T(2)); });
    if (from == ring.end()) refuse();
    std::rotate(ring.begin(), from, ring.end());
    const auto taper = std::find_if(ring.begin(), ring.end(), [&](XY q) { return same(q, T(23)); });
    if (taper == ring.end()) refuse();
    const size_t k = static_cast<size_t>(taper - ring.begin());
    for (int n = 24; n <= 30; ++n)
        if (!same(ring[(k + static_cast<size_t>(n - 23)) % ring.size()], T(n))) refuse();
    out.ring = ring;
    out.taper = k;
    out.openings.assign(loops.begin() + 1, loops.end());
    out.unioned = true;
    out.below = {plate, housing};
    return out;
}

// Views 3 and 6: the outline of housing and front end, and the edges; `top` draws what view 3
// adds (plate, top body, pedestal and stem).
void planView(const char* routine, int32_t width, int32_t font, int32_t o, const Values& v, bool top) {
    CheckFlangeTaper(routine, v(22), v(23), v(24));
    const Derived d = derive(routine, v(24), v(27), v(28), v(50), v(51), v(35));
    // The top view draws the stem's circle, which the end views and the model refuse as they do.
    if (top) RequireAbove(routine, "the stem's diameter V14", v(14), kKernelTolerance);
    setDefaults(font, width);
    // p[n] is the point Pn: P1, P2, the front end's P22 to P46, the pedestal edge's P47 and P48.
    std::vector<int32_t> p{0, at(o, 0, 0), at(o, 0, d.square ? d.q : v(51) / 2)};
    p.resize(22, 0);
    for (const XY& q : frontPoints(v, d)) p.push_back(at(o, q.x, q.y));
    p.push_back(at(o, 0, v(29) / 2));
    p.push_back(at(o, v(20), v(29) / 2));
    const double reach = v(20) + v(21) + v(22) + v(23);
    const int32_t e1 = at(o, -2, 0), e2 = at(o, reach + 2, 0);
    const int32_t axis = line(p[1], p[40]);
    // A housing within the square is the square's sides wide, the front end's cylinder V51 narrower.
    const int32_t sideTop = d.square ? at(o, v(20), d.q) : 0, sideBottom = d.square ? at(o, v(20), -d.q) : 0;
    const int32_t g1 = openGroup();
    std::vector<int32_t> ring{p[2]};
    if (d.square) ring.push_back(sideTop);
    for (size_t i = 22; i <= 32; ++i) {
        if (d.square && i == 32) ring.push_back(sideBottom);
        ring.push_back(p[i]);
    }
    frontEndOutline(ring, d.square ? 3 : 2, v(25), v(26));  // from the line P23-P24 on
    closeGroup(g1);
    contourSilhouette(g1);
    std::vector<int32_t> q;
    int32_t s = 0, normal = 0;
    if (top) {
        const double x10 = v(48) - v(14) / 2 + v(13), a = v(48) - v(43) / 2, b = v(48) + v(43) / 2;
        const double x7 = x10 + v(47), x19 = x7 + v(16), x8 = x19 + v(17), x9 = x8 + v(18);
        q = numbered(o, 3,
                     {{a, v(46) / 2},
                      {b, v(46) / 2},
                      {b, v(45) / 2},
                      {x10, v(45) / 2},
                      {x7, v(30) / 2},
                      {x8, v(30) / 2},
                      {x9, v(31) / 2},
                      {x9, -v(31) / 2},
                      {x8, -v(30) / 2},
                      {x7, -v(30) / 2},
                      {x10, -v(45) / 2},
                      {b, -v(45) / 2},
                      {b, -v(46) / 2},
                      {a, -v(46) / 2},
                      {a, v(45) / 2},
                      {a, -v(45) / 2},
                      {x19, v(30) / 2},
                      {x19, -v(30) / 2},
                      {v(48), 0}});
        s = q[21];
        normal = normalAt(s);
    }
    const int32_t g2 = openGroup();
    if (top) {
        for (auto [i, j] : {std::pair{3, 4},
                            {4, 5},
                            {17, 6},
                            {6, 7},
                            {7, 8},
                            {8, 9},
                            {9, 10},
                            {10, 11},
                            {11, 12},
                            {12, 13},
                            {13, 18},
                            {14, 15},
                            {15, 16},
                            {16, 3},
                            {6, 13},
                            {7, 12},
                            {8, 11},
                            {19, 20}})
            line(q[static_cast<size_t>(i)], q[static_cast<size_t>(j)]);
        housingEdges(p, axis, true, d, v(29) / 2);
        circle(v(14) / 2, normal);
    } else {
        housingEdges(p, axis, false, d, 0);
    }
    centre(e1, e2, font, width);
    closeGroup(g2);
    fixAll({g1, g2});
    if (top) centreLine(s, v(14) / 2 + 2, v(14) / 2 + 2, 2);
    setDefaults(font, width);
}

// The routine that draws or builds the view, named in a refusal.
const char* viewRoutine(int32_t view) {
    switch (view) {
    case 1: return "IVDMGH5KT_VIEW1";
    case 3: return "IVDMGH5KT_VIEW3";
    case 4: return "IVDMGH5KT_VIEW4";
    case 5: return "IVDMGH5KT_VIEW5";
    case 6: return "IVDMGH5KT_VIEW6";
    default: return "IVDMGH5KT_VIEW27";
    }
}

bool shaftlessMotorDispatch(MotorRequest& r) {
    int32_t w = r.width, f = r.font, o = r.origin;
    Values& v = r.v;
    auto view27 = [&] {
        IVDMGH5KT_VIEW27(&w, &f, &o, v.at(49), v.at(48), v.at(43), v.at(11), v.at(12), v.at(13), v.at(30), v.at(16),
                         v.at(17), v.at(23), v.at(31), v.at(20), v.at(51), v.at(21), v.at(22), v.at(24), v.at(14),
                         v.at(47), v.at(27), v.at(41), v.at(19), v.at(28), v.at(50), v.at(25), v.at(26), v.at(35),
                         v.at(18));
    };
    if (r.view < 1 || r.view > 7) return false;
    const char* routine = viewRoutine(r.view);
    // The side, top and bottom views draw the spigot's outline, which a diameter V41 of 0 leaves
    // without a contour.
    if (r.view == 2 || r.view == 3 || r.view == 6 || r.view == 7)
        RequireAbove(routine, "the spigot diameter V41", r.V(41), 0);
    // The housing's section, the stem, the flange's corners and holes that the end views and the model
    // draw: every view refuses the same sizes, so that one size has one answer.
    CheckSection(routine, r.V(28), r.V(29), r.V(49), r.V(50), r.V(51));
    if (r.view == 1) CheckStem(routine, r.V(11), r.V(12), r.V(14), r.V(49));
    // Every code checks the plates of both end views.
    CheckStemFoot(routine, r.V(11), r.V(12), r.V(14), r.V(29), r.V(30), r.V(49), r.V(43) / 2, "V43/2");
    CheckStemFoot(routine, r.V(11), r.V(12), r.V(14), r.V(29), r.V(30), r.V(49), r.V(46) / 2, "V46/2");
    CheckStemTop(routine, r.V(12), r.V(14), r.V(30));
    CheckFlangeHoles(routine, r.V(28), r.V(32), r.V(42), r.V(50));
    // The side view's outline where the top body reaches down into the plate or the housing.
    sideRing(routine, v, derive(routine, r.V(24), r.V(27), r.V(28), r.V(50), r.V(51), r.V(35)),
             sideTable(v, derive(routine, r.V(24), r.V(27), r.V(28), r.V(50), r.V(51), r.V(35))));
    // Views 3 and 6 draw the pedestal's edge at its width, or where a pedestal within the housing
    // circle leaves the housing's flat top.
    double w29 = PedestalWidth(r.V(28), r.V(29), r.V(49), r.V(50), r.V(51));
    switch (r.view) {
    case 1: {
        int32_t p0 = Origin3d();
        IVDMGH5KT_VIEW1(&p0, v.at(11), v.at(12), v.at(13), v.at(14), v.at(16), v.at(17), v.at(18), v.at(20), v.at(21),
                        v.at(22), v.at(23), v.at(24), v.at(25), v.at(26), v.at(27), v.at(28), v.at(29), v.at(30),
                        v.at(31), v.at(32), v.at(41), v.at(42), v.at(43), v.at(46), v.at(47), v.at(48), v.at(49),
                        v.at(50), v.at(51));
        return true;
    }
    case 2: view27(); return true;
    case 3:
        IVDMGH5KT_VIEW3(&w, &f, &o, v.at(48), v.at(43), v.at(11), v.at(13), v.at(30), v.at(16), v.at(17), v.at(23),
                        v.at(31), v.at(20), v.at(51), v.at(21), v.at(22), v.at(24), v.at(14), v.at(47), v.at(27),
                        v.at(41), v.at(19), v.at(28), v.at(50), v.at(25), v.at(26), v.at(35), v.at(46), v.at(45), &w29,
                        v.at(18));
        return true;
    case 6:
        IVDMGH5KT_VIEW6(&w, &f, &o, v.at(48), v.at(43), v.at(11), v.at(13), v.at(30), v.at(16), v.at(17), v.at(23),
                        v.at(31), v.at(20), v.at(51), v.at(21), v.at(22), v.at(24), v.at(14), v.at(47), v.at(27),
                        v.at(41), v.at(19), v.at(28), v.at(50), v.at(25), v.at(26), v.at(35), v.at(46), v.at(45), &w29);
        return true;
    case 4:
        IVDMGH5KT_VIEW4(&w, &f, &o, v.at(50), v.at(51), v.at(28), v.at(29), v.at(49), v.at(43), v.at(11), v.at(12),
                        v.at(30), v.at(14), v.at(33), v.at(26));
        return true;
    case 5:
        IVDMGH5KT_VIEW5(&w, &f, &o, v.at(50), v.at(51), v.at(35), v.at(28), v.at(29), v.at(49), v.at(11), v.at(30),
                        v.at(46), v.at(14), v.at(12), v.at(42), v.at(32), v.at(31), v.at(26), v.at(33), v.at(41),
                        PartTextAt(r.texts, 52), PartTextAt(r.texts, 53));
        return true;
    case 7:
        TurnSystem(0, 0, 180);
        view27();
        TurnSystem(0, 0, -180);
        return true;
    default: return false;
    }
}

}  // namespace

void IVDMGH5KT_VIEW27(int32_t* width, int32_t* font, int32_t* origin, double* v49, double* v48, double* v43,
                      double* v11, double* v12, double* v13, double* v30, double* v16, double* v17, double* v23,
                      double* v31, double* v20, double* v51, double* v21, double* v22, double* v24, double* v14,
                      double* v47, double* v27, double* v41, double* v19, double* v28, double* v50, double* v25,
                      double* v26, double* v35, double* v18) {
    const Values v{{49, v49}, {48, v48}, {43, v43}, {11, v11}, {12, v12}, {13, v13}, {30, v30}, {16, v16}, {17, v17},
                   {23, v23}, {31, v31}, {20, v20}, {51, v51}, {21, v21}, {22, v22}, {24, v24}, {14, v14}, {47, v47},
                   {27, v27}, {41, v41}, {19, v19}, {28, v28}, {50, v50}, {25, v25}, {26, v26}, {35, v35}, {18, v18}};
    CheckFlangeTaper("IVDMGH5KT_VIEW27", v(22), v(23), v(24));
    const Derived d = derive("IVDMGH5KT_VIEW27", v(24), v(27), v(28), v(50), v(51), v(35));
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const std::vector<XY> table = sideTable(v, d);
    const SideRing outline = sideRing("IVDMGH5KT_VIEW27", v, d, table);
    const auto p = numbered(o, 1, table);
    auto P = [&p](int n) { return p[static_cast<size_t>(n)]; };
    const int32_t axis = line(P(1), P(40));
    // A housing within the square reaches down to the square's side below the front end's cylinder.
    const int32_t sideBottom = d.square && !outline.unioned ? at(o, v(20), -d.q) : 0;
    std::vector<int32_t> ring;
    for (const XY& q : outline.ring)
        if (outline.unioned) ring.push_back(at(o, q.x, q.y));
    const int32_t g1 = openGroup();
    if (!outline.unioned) {
        for (int n = 2; n <= 32; ++n) {
            if (d.square && n == 32) ring.push_back(sideBottom);
            ring.push_back(P(n));
        }
    }
    frontEndOutline(ring, outline.taper, v(25), v(26));  // from the line P23-P24 on
    closeGroup(g1);
    contourSilhouette(g1);
    // The body's edges down to its underside end where the body enters the plate or the housing
    // (their points made before the group, which would draw them).
    std::map<int, int32_t> ends;
    for (auto [a, b] : {std::pair{9, 16}, {10, 15}, {11, 14}, {33, 17}, {52, 53}}) {
        const XY end = outline.unioned
                           ? outline.clipped(table[static_cast<size_t>(a - 1)], table[static_cast<size_t>(b - 1)])
                           : XY{};
        ends[b] = outline.unioned ? at(o, end.x, end.y) : P(b);
    }
    std::vector<std::vector<int32_t>> openings;
    for (const auto& opening : outline.openings) {
        openings.emplace_back();
        for (const XY& q : opening) openings.back().push_back(at(o, q.x, q.y));
    }
    // A pedestal's top within the square cuts the square's top away: of its edges P34-P35 only the
    // lower one, the mirror image of a line made outside the group, is drawn.
    const bool topCut = v(49) < d.q && hasEdge(34, d);
    const int32_t squareTop = topCut ? line(P(34), P(35)) : 0;
    const int32_t g2 = openGroup();
    auto edge = [&](int a, int b) { return line(P(a), ends[b]); };
    for (auto [a, b] :
         {std::pair{3, 20}, {5, 18}, {9, 16}, {10, 15}, {11, 14}, {22, 31}, {23, 30}, {25, 28}, {33, 17}, {33, 8}})
        if (a == 9 || a == 10 || a == 11 || b == 17)
            edge(a, b);
        else
            line(P(a), P(b));
    centre(P(33), P(47), *font, *width);
    for (auto [a, b] : {std::pair{34, 35}, {36, 37}, {38, 39}})
        if (hasEdge(a, d) && !(a == 34 && topCut)) line(P(a), P(b));
    for (auto [a, b] : {std::pair{38, 39}, {34, 35}, {36, 37}})
        if (a == 34 && topCut)
            mirror(squareTop, axis);
        else if (hasEdge(a, d))
            withMirror(P(a), P(b), axis);
    const std::pair<int, int> flange[4] = {{41, 42}, {42, 43}, {43, 44}, {45, 46}};
    for (auto [a, b] : flange)
        if (hasEdge(a, d)) line(P(a), P(b));
    for (auto [a, b] : flange)
        if (hasEdge(a, d)) withMirror(P(a), P(b), axis);
    setDefaults(kCentreFont, kCentreWidth);
    line(P(48), P(49));
    line(P(50), P(51));
    setDefaults(*font, *width);
    edge(52, 53);
    for (const auto& loop : openings) closedLines(loop);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaults(*font, *width);
}

void IVDMGH5KT_VIEW3(int32_t* width, int32_t* font, int32_t* origin, double* v48, double* v43, double* v11, double* v13,
                     double* v30, double* v16, double* v17, double* v23, double* v31, double* v20, double* v51,
                     double* v21, double* v22, double* v24, double* v14, double* v47, double* v27, double* v41,
                     double* v19, double* v28, double* v50, double* v25, double* v26, double* v35, double* v46,
                     double* v45, double* v29, double* v18) {
    const Values v{{48, v48}, {43, v43}, {11, v11}, {13, v13}, {30, v30}, {16, v16}, {17, v17},
                   {23, v23}, {31, v31}, {20, v20}, {51, v51}, {21, v21}, {22, v22}, {24, v24},
                   {14, v14}, {47, v47}, {27, v27}, {41, v41}, {19, v19}, {28, v28}, {50, v50},
                   {25, v25}, {26, v26}, {35, v35}, {46, v46}, {45, v45}, {29, v29}, {18, v18}};
    planView("IVDMGH5KT_VIEW3", *width, *font, *origin, v, true);
}

void IVDMGH5KT_VIEW6(int32_t* width, int32_t* font, int32_t* origin, double* v48, double* v43, double* v11, double* v13,
                     double* v30, double* v16, double* v17, double* v23, double* v31, double* v20, double* v51,
                     double* v21, double* v22, double* v24, double* v14, double* v47, double* v27, double* v41,
                     double* v19, double* v28, double* v50, double* v25, double* v26, double* v35, double* v46,
                     double* v45, double* v29) {
    const Values v{{48, v48}, {43, v43}, {11, v11}, {13, v13}, {30, v30}, {16, v16}, {17, v17}, {23, v23}, {31, v31},
                   {20, v20}, {51, v51}, {21, v21}, {22, v22}, {24, v24}, {14, v14}, {47, v47}, {27, v27}, {41, v41},
                   {19, v19}, {28, v28}, {50, v50}, {25, v25}, {26, v26}, {35, v35}, {46, v46}, {45, v45}, {29, v29}};
    planView("IVDMGH5KT_VIEW6", *width, *font, *origin, v, false);
}

}  // namespace tivrend::dm

void IVDMGH5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVDMGH5KT", control, values, texts, status, nullptr,
                              tivrend::dm::shaftlessMotorDispatch);
}
