// IVSYFL8KT, the size 160: where the foot meets the lug below and the web the lug above when their
// edges do not cross the lugs' half circles as the front view's construction has them. A lug is
// its half circle of radius S18 with its two sides down to the roots' circle S36 and the chord
// there; the foot runs along its right side and its bottom edge until it first meets the lug's
// outline and then goes round the lug, the web along its rising edge.
#include <algorithm>
#include <cmath>
#include <vector>

#include "fl8.h"
#include "fl_draw.h"

namespace tivrend::sy {

namespace {

using fldraw::kRad;

// The pieces of a lug's outline, counter-clockwise: the half circle from P9 to P8, the side from
// P8 to its foot N8, the chord to N9 and the side back to P9.
enum class Piece { Arc, SideEnd, Chord, SideStart };

struct Lug {
    double cx, cy, R, from;  // the half circle from the angle `from` (radians) counter-clockwise
    double p9x, p9y, p8x, p8y, n8x, n8y, n9x, n9y;
    bool cut;       // the roots' circle passes an end of the half circle (the lug a cap)
    bool cutStart;  // ... its start P9, the cap starting on the circle at (s9x, s9y)
    bool cutEnd;    // ... its end P8
    double s9x, s9y;
    double capFrom, capTo;  // the angles about the centre where the cap leaves and meets the circle
};

// The lug at S34 + turn degrees (its half circle's ends on the line at 135 degrees, turned with it).
Lug lugAt(double lugCircle, double S34, double R, double S36, double turn) {
    const double a = (S34 + turn) * kRad, r = lugCircle / 2, d = std::sqrt(R * R * 0.5), rho = S36 / 2;
    const double t = turn * kRad, c = std::cos(t), s = std::sin(t);
    Lug L{};
    L.cx = r * std::cos(a);
    L.cy = r * std::sin(a);
    L.R = R;
    L.from = -45 * kRad + t;
    L.p9x = L.cx + d * c + d * s;  // (d, -d) turned
    L.p9y = L.cy + d * s - d * c;
    L.p8x = L.cx - d * c - d * s;  // (-d, d) turned
    L.p8y = L.cy - d * s + d * c;
    const double l9 = std::hypot(L.p9x, L.p9y), l8 = std::hypot(L.p8x, L.p8y);
    L.cut = l9 < rho || l8 < rho;
    L.cutStart = l9 < rho;
    L.cutEnd = l8 < rho;
    L.capFrom = L.from;
    L.capTo = L.from + 180 * kRad;
    if (L.cut) {
        const double phi = std::acos(std::clamp((rho * rho - r * r - R * R) / (2 * r * R), -1.0, 1.0));
        L.s9x = L.cx + R * std::cos(a - phi);
        L.s9y = L.cy + R * std::sin(a - phi);
        if (L.cutStart) L.capFrom = a - phi;
        if (L.cutEnd) L.capTo = a + phi;
    }
    L.n9x = rho * L.p9x / l9;
    L.n9y = rho * L.p9y / l9;
    L.n8x = rho * L.p8x / l8;
    L.n8y = rho * L.p8y / l8;
    return L;
}

double cross2(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Whether (x, y) lies inside the lug, `margin` within its outline.
bool inside(const Lug& L, double x, double y, double margin) {
    const double px[4] = {L.p9x, L.p8x, L.n8x, L.n9x}, py[4] = {L.p9y, L.p8y, L.n8y, L.n9y};
    // Inside the half disc: within the circle on the half circle's side of its diameter.
    const double mid = L.from + 90 * kRad;
    const double outward = (x - L.cx) * std::cos(mid) + (y - L.cy) * std::sin(mid);
    if (std::hypot(x - L.cx, y - L.cy) < L.R - margin && outward > margin) return true;
    // Inside the quadrilateral of the sides and the chord (convex, either orientation).
    int positive = 0, negative = 0;
    for (int i = 0; i < 4; ++i) {
        const int j = (i + 1) % 4;
        const double ex = px[j] - px[i], ey = py[j] - py[i], len = std::hypot(ex, ey);
        if (len == 0) return false;
        const double c = cross2(ex, ey, x - px[i], y - py[i]) / len;
        if (c > margin)
            ++positive;
        else if (c < -margin)
            ++negative;
        else
            return false;
    }
    return positive == 4 || negative == 4;
}

struct Hit {
    double t = 2;  // along the path's segment, 0 to 1
    Piece piece = Piece::Arc;
    double x = 0, y = 0;
};

// The first point where the segment from (x1, y1) to (x2, y2) meets the lug's outline.
Hit firstHit(const Lug& L, double x1, double y1, double x2, double y2) {
    Hit best;
    const double dx = x2 - x1, dy = y2 - y1;
    const auto take = [&](double t, Piece p) {
        if (t > 1e-9 && t <= 1 + 1e-9 && t < best.t) best = {t, p, x1 + t * dx, y1 + t * dy};
    };
    // The half circle.
    const double fx = x1 - L.cx, fy = y1 - L.cy, a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy),
                 c = fx * fx + fy * fy - L.R * L.R, disc = b * b - 4 * a * c;
    if (a > 0 && disc >= 0)
        for (double sign : {-1.0, 1.0}) {
            const double t = (-b + sign * std::sqrt(disc)) / (2 * a);
            const double angle = std::atan2(fy + t * dy, fx + t * dx);
            if (std::fabs(std::remainder(angle - L.from - 90 * kRad, 360 * kRad)) <= 90 * kRad + 1e-9)
                take(t, Piece::Arc);
        }
    // The straight pieces.
    const auto segment = [&](double ax, double ay, double bx, double by, Piece p) {
        const double ex = bx - ax, ey = by - ay, den = cross2(dx, dy, ex, ey);
        if (den == 0) return;
        const double t = cross2(ax - x1, ay - y1, ex, ey) / den, u = cross2(ax - x1, ay - y1, dx, dy) / den;
        if (u >= -1e-9 && u <= 1 + 1e-9) take(t, p);
    };
    segment(L.p8x, L.p8y, L.n8x, L.n8y, Piece::SideEnd);
    segment(L.n8x, L.n8y, L.n9x, L.n9y, Piece::Chord);
    segment(L.n9x, L.n9y, L.p9x, L.p9y, Piece::SideStart);
    return best;
}

// Where the line through (ax, ay) and (bx, by) meets the line through (cx, cy) and (dx, dy).
bool meet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy, double& x,
          double& y) {
    const double ex = bx - ax, ey = by - ay, fx = dx - cx, fy = dy - cy, den = cross2(ex, ey, fx, fy);
    if (den == 0) return false;
    const double t = cross2(cx - ax, cy - ay, fx, fy) / den;
    x = ax + t * ex;
    y = ay + t * ey;
    return true;
}

Fl8JoinAt joinAt(Fl8Join kind, double x = 0, double y = 0, Piece piece = Piece::Arc) {
    Fl8JoinAt j{};
    j.kind = kind;
    j.x = x;
    j.y = y;
    j.piece = static_cast<int>(piece);
    j.exitPiece = -1;
    return j;
}

// A foot that holds the whole lug below: its bottom edge ends where the lug's inner side, drawn
// on, meets it, and the foot goes up that side to the roots' circle; where the circle cuts the
// lug's start (a cap), the foot's edge runs straight from its top through the cap's start.
Fl8JoinAt fl8FootHoldsLug(const Lug& L, double y0, double S17, double tol) {
    double sx = 0, sy = 0;
    const bool cap = L.cutStart;
    if (!(cap ? meet(S17 / 2, 10, L.s9x, L.s9y, 0, y0, S17, y0, sx, sy)
              : meet(L.n9x, L.n9y, L.p9x, L.p9y, 0, y0, S17, y0, sx, sy)) ||
        sx <= tol || sx >= S17 - tol)
        return joinAt(Fl8Join::None);
    std::vector<std::pair<double, double>> foot{{S17 / 2, 10}, {S17, 10}, {S17, y0}, {sx, sy}};
    if (!cap) foot.emplace_back(L.n9x, L.n9y);
    const auto within = [&](double x, double y) {
        for (size_t i = 0; i < foot.size(); ++i) {
            const auto [ax, ay] = foot[i];
            const auto [bx, by] = foot[(i + 1) % foot.size()];
            if (cross2(bx - ax, by - ay, x - ax, y - ay) > tol) return false;  // a clockwise outline
        }
        return true;
    };
    for (size_t i = 0; i < foot.size(); ++i) {
        const auto [ax, ay] = foot[i];
        const auto [bx, by] = foot[(i + 1) % foot.size()];
        const auto [cx, cy] = foot[(i + 2) % foot.size()];
        if (cross2(bx - ax, by - ay, cx - bx, cy - by) >= 0) return joinAt(Fl8Join::None);  // not convex
    }
    const double rho = std::hypot(L.n9x, L.n9y);
    for (int k = 0; k <= 72; ++k) {
        const double a = L.from + k * 2.5 * kRad, x = L.cx + L.R * std::cos(a), y = L.cy + L.R * std::sin(a);
        if (std::hypot(x, y) >= rho - tol && !within(x, y)) return joinAt(Fl8Join::None);
    }
    if (!L.cutEnd && (!within(L.n8x, L.n8y) || !within(L.p8x, L.p8y))) return joinAt(Fl8Join::None);
    if (!cap && !within(L.p9x, L.p9y)) return joinAt(Fl8Join::None);
    return joinAt(Fl8Join::FootSwallowed, sx, sy);
}

// A foot whose bottom edge stays above the whole lug below meets it nowhere: the foot and the lug
// are drawn apart, as every other size draws them (the foot a quadrilateral down to x = 0, the lug
// on its own).
bool fl8LugBelowFoot(const Lug& L, double y0, double tol) {
    if (!(L.n8y < y0 - tol && L.n9y < y0 - tol)) return false;
    if (!L.cutEnd && !(L.p8y < y0 - tol)) return false;
    if (!L.cutStart && !(L.p9y < y0 - tol)) return false;
    for (int k = 0; k <= 72; ++k) {
        const double a = L.from + k * 2.5 * kRad;
        if (!(L.cy + L.R * std::sin(a) < y0 - tol)) return false;
    }
    return true;
}

}  // namespace

Fl8JoinAt fl8FootJoin(double lugCircle, double S34, double S18, double S36, double S15, double S17) {
    const Lug L = lugAt(lugCircle, S34, S18, S36, -90);
    const double y0 = 10 - S15, tol = 1e-6 * std::max({1.0, lugCircle, S17, S15});
    if (fl8SegmentMeetsHalfCircle(S17, y0, 0, y0, L.cx, L.cy, S18, -135)) return joinAt(Fl8Join::Drawn);
    if (S17 <= 0 || S15 <= 0 || L.n9y >= 10) return joinAt(Fl8Join::None);
    if (fl8LugBelowFoot(L, y0, tol)) return joinAt(Fl8Join::FootApart);
    if (L.cut) return fl8FootHoldsLug(L, y0, S17, tol);
    // Where the foot's outline from its top right corner down its right side and back along its
    // bottom edge first meets the lug.
    const Hit right = firstHit(L, S17, 10, S17, y0), bottom = firstHit(L, S17, y0, 0, y0);
    // Where the line from the foot's top (S17/2, 10) through the lug's inner foot N9, drawn on,
    // leaves the foot (its bottom edge or its right side): the foot lies on its right.
    double qx = 0, qy = 0;
    if (!meet(S17 / 2, 10, L.n9x, L.n9y, 0, y0, S17, y0, qx, qy)) return joinAt(Fl8Join::None);
    const bool qOnBottom = qx <= S17;
    if (!qOnBottom) meet(S17 / 2, 10, L.n9x, L.n9y, S17, 10, S17, y0, qx, qy);
    // The foot met at Z on the lug's outline: its bottom edge leaves the lug again at E, going on
    // to Q and up to the foot's top; or what the foot holds below E lies in the lug, and the
    // outline goes round the lug to its inner foot N9 and up from there.
    const auto roundTheLug = [&](Fl8Join kind, const Hit& z, double fromX) {
        if (z.piece == Piece::SideStart) return joinAt(Fl8Join::None);
        Fl8JoinAt j = joinAt(kind, z.x, z.y, z.piece);
        if (qOnBottom && qx < 0) return joinAt(Fl8Join::None);
        if (!qOnBottom && kind == Fl8Join::FootAround) return joinAt(Fl8Join::None);
        const Hit e = firstHit(L, fromX, y0, 0, y0);
        if (!qOnBottom || e.t > 1 || qx >= e.x - tol || inside(L, qx, qy, -tol)) {
            if (!qOnBottom && kind == Fl8Join::FootOverRight && (qy >= z.y || !inside(L, qx, qy, -tol)))
                return joinAt(Fl8Join::None);
            return j;
        }
        j.exitPiece = static_cast<int>(e.piece);
        j.ex = e.x;
        j.ey = e.y;
        j.qx = qx;
        j.qy = qy;
        return j;
    };
    if (right.t <= 1) {
        if (right.t >= 1 - 1e-9 || right.piece == Piece::SideStart) return joinAt(Fl8Join::None);
        // The foot's right side runs into the lug, which holds the foot's corner.
        if (inside(L, S17, y0, -tol)) return roundTheLug(Fl8Join::FootOverRight, right, S17);
        // The right side runs through the lug and out of it again at E above the corner: round the
        // lug to E, down to the corner, along the bottom edge to Q and up to the foot's top.
        const Hit e = firstHit(L, S17, right.y - tol, S17, y0);
        if (e.t > 1 || !qOnBottom || qx <= 0 || qx >= S17 - tol || inside(L, qx, qy, tol) ||
            firstHit(L, S17, y0, qx, qy).t <= 1)
            return joinAt(Fl8Join::None);
        Fl8JoinAt j = joinAt(Fl8Join::FootOverRight, right.x, right.y, right.piece);
        j.exitPiece = static_cast<int>(e.piece);
        j.ex = e.x;
        j.ey = e.y;
        j.qx = qx;
        j.qy = qy;
        j.viaCorner = true;
        return j;
    }
    if (bottom.t <= 1 && (bottom.piece == Piece::SideEnd || bottom.piece == Piece::Chord))
        // The lug hangs below the foot's bottom edge, which meets its side or its chord.
        return roundTheLug(Fl8Join::FootAround, bottom, bottom.x - tol);
    if (right.t > 1 && bottom.t > 1) return fl8FootHoldsLug(L, y0, S17, tol);
    return joinAt(Fl8Join::None);
}

Fl8JoinAt fl8WebJoin(double lugCircle, double S34, double S18, double S36, double S19, double S39, double S42) {
    const Lug L = lugAt(lugCircle, S34, S18, S36, 90);
    const double x2 = -fl8RisingEdgeReach(S19, S39, S42, L.cx, L.cy, S18);
    const double tr = std::tan(S42 * kRad);
    if (fl8SegmentMeetsHalfCircle(0, S39, x2, S39 - tr * x2, L.cx, L.cy, S18, 45) ||
        fl8RisingEdgeOnLugSide(S36, S39, S42, lugCircle, S34, S18) >= 0)
        return joinAt(Fl8Join::Drawn);
    if (S42 <= 0 || S42 >= 90) return joinAt(Fl8Join::None);
    // The web's bottom from the lug's outer foot N8 must lie below the rising edge, which starts
    // right of the lug.
    const auto below = [&](double x, double y) { return y < S39 - tr * x; };
    if (L.cx >= 0 || !below(L.n8x, L.n8y)) return joinAt(Fl8Join::None);
    const double far = 2 * (std::fabs(L.cx) + std::fabs(L.cy) + S18 + S19);
    const Hit h = firstHit(L, 0, S39, -far, S39 + tr * far);
    if (h.t <= 1 && !L.cut) {
        switch (h.piece) {
        case Piece::Arc: return joinAt(Fl8Join::WebArc, h.x, h.y, h.piece);
        case Piece::SideStart: return joinAt(Fl8Join::WebSide, h.x, h.y, h.piece);
        case Piece::Chord: return joinAt(Fl8Join::WebChord, h.x, h.y, h.piece);
        case Piece::SideEnd: return joinAt(Fl8Join::None);
        }
    }
    // The edge passes over the whole lug: it ends above the lug's highest point across the edge (the
    // half circle's point whose tangent runs with the edge, or else the start of the half circle or
    // of the cap) and drops along the edge's normal onto it. An edge so steep that the side's foot
    // N9 on the roots' circle stands highest has no end on the lug.
    const double nx = tr / std::hypot(1, tr), ny = 1 / std::hypot(1, tr);  // the edge's upper normal
    const double dist = L.cx * nx + (L.cy - S39) * ny;                     // the centre's height over the edge
    if (dist > -S18 * (1 - 1e-9)) return joinAt(Fl8Join::None);
    const double half = (L.capTo - L.capFrom) / 2, angle = std::atan2(ny, nx);
    struct Top {
        double x, y;
        int piece;
    };
    std::vector<Top> tops;
    if (std::fabs(std::remainder(angle - L.capFrom - half, 360 * kRad)) < half)
        tops.push_back({L.cx + S18 * nx, L.cy + S18 * ny, 0});
    tops.push_back(L.cutStart ? Top{L.s9x, L.s9y, 0} : Top{L.p9x, L.p9y, 1});
    if (!L.cutStart) tops.push_back({L.n9x, L.n9y, 3});
    const Top top = *std::max_element(tops.begin(), tops.end(), [&](const Top& u, const Top& v) {
        return u.x * nx + u.y * ny < v.x * nx + v.y * ny;
    });
    const double under = top.x * nx + (top.y - S39) * ny;  // under the edge: negative
    const double fx = top.x - under * nx, fy = top.y - under * ny;
    if (top.piece == 3 || under >= 0 || fx >= 0) return joinAt(Fl8Join::None);
    Fl8JoinAt j = joinAt(Fl8Join::WebAbove, fx, fy);
    j.gx = top.x;
    j.gy = top.y;
    j.piece = top.piece;
    return j;
}

}  // namespace tivrend::sy
