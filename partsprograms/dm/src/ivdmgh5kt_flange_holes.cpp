// IVDMGH5KT: how the flange's four holes on its diagonals meet the flange, the square V28 whose
// corners a circle cuts, and what view 5 draws of a hole that crosses the flange's edge.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "ivdmgh5kt.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace {

using build3d::HoleIn;
using build3d::Planar;

double length(Planar p) { return std::hypot(p.u, p.v); }

// The flange's quarter in the first quadrant: inside the square's half side q and the corner circle
// of the radius r (0: the corner is not cut); xa is where the circle meets the sides.
struct Quarter {
    double q, r;
    double xa() const { return r == 0 ? q : std::sqrt(std::max(0.0, r * r - q * q)); }
    bool holds(Planar p) const { return p.u <= q && p.v <= q && (r == 0 || length(p) <= r); }
};

double toSegment(Planar a, Planar b, Planar p) {
    const double du = b.u - a.u, dv = b.v - a.v, l2 = du * du + dv * dv;
    const double t = l2 == 0 ? 0 : std::clamp(((p.u - a.u) * du + (p.v - a.v) * dv) / l2, 0.0, 1.0);
    return std::hypot(a.u + t * du - p.u, a.v + t * dv - p.v);
}

// The distance from p to the quarter's edge: the two sides from the axes to the corner circle and
// the circle's arc between them.
double toEdge(const Quarter& f, Planar p) {
    const double xa = f.xa();
    double d = std::min(toSegment({0, f.q}, {xa, f.q}, p), toSegment({f.q, 0}, {f.q, xa}, p));
    if (f.r != 0) {
        const double a = std::atan2(p.v, p.u), from = std::atan2(xa, f.q), to = std::atan2(f.q, xa);
        d = std::min(d, a >= from && a <= to
                            ? std::fabs(f.r - length(p))
                            : std::min(std::hypot(p.u - xa, p.v - f.q), std::hypot(p.u - f.q, p.v - xa)));
    }
    return d;
}

HoleIn holeMeets(const Quarter& f, Planar c, double radius) {
    const double d = toEdge(f, c);
    if (std::fabs(d - radius) <= kKernelTolerance) return HoleIn::Touching;
    if (d < radius) return HoleIn::Across;
    return f.holds(c) ? HoleIn::Inside : HoleIn::Clear;
}

// The parameters in (0, 1) where the segment a-b crosses the circle about c.
std::vector<double> lineCrossings(Planar a, Planar b, Planar c, double radius) {
    const double du = b.u - a.u, dv = b.v - a.v, eu = a.u - c.u, ev = a.v - c.v;
    const double A = du * du + dv * dv, B = 2 * (du * eu + dv * ev), C = eu * eu + ev * ev - radius * radius;
    const double disc = B * B - 4 * A * C;
    std::vector<double> t;
    if (A == 0 || disc <= 0) return t;
    for (double s : {-1.0, 1.0}) {
        const double x = (-B + s * std::sqrt(disc)) / (2 * A);
        if (x > 0 && x < 1) t.push_back(x);
    }
    return t;
}

// The angles about the origin in (from, to) where the circle of the radius R about it crosses the
// circle about c.
std::vector<double> arcCrossings(double R, double from, double to, Planar c, double radius) {
    const double lc = length(c), k = (R * R + lc * lc - radius * radius) / (2 * R * lc);
    std::vector<double> a;
    if (!(std::fabs(k) < 1)) return a;
    const double phi = std::atan2(c.v, c.u), w = std::acos(k);
    for (double x : {phi - w, phi + w})
        if (x > from && x < to) a.push_back(x);
    std::sort(a.begin(), a.end());
    return a;
}

Planar onCircle(Planar c, double radius, double a) { return {c.u + radius * std::cos(a), c.v + radius * std::sin(a)}; }

bool outsideHole(Planar p, Planar c, double radius) { return std::hypot(p.u - c.u, p.v - c.v) > radius; }

// The pieces of the segment a-b outside the hole.
void clipLine(Planar a, Planar b, Planar c, double radius, std::vector<FlangePiece>& out) {
    std::vector<double> t{0};
    for (double x : lineCrossings(a, b, c, radius)) t.push_back(x);
    t.push_back(1);
    auto at = [&](double s) { return Planar{a.u + s * (b.u - a.u), a.v + s * (b.v - a.v)}; };
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        const Planar m = at((t[i] + t[i + 1]) / 2);
        if (t[i + 1] - t[i] > 0 && outsideHole(m, c, radius)) out.push_back({at(t[i]), m, at(t[i + 1]), true});
    }
}

// The pieces outside the hole of the arc of the radius R about the origin from the angle `to`
// down to `from` (the flange's corner, turning clockwise from its top side to its right side).
void clipArc(double R, double from, double to, Planar c, double radius, std::vector<FlangePiece>& out) {
    std::vector<double> a{to};
    const std::vector<double> x = arcCrossings(R, from, to, c, radius);
    a.insert(a.end(), x.rbegin(), x.rend());
    a.push_back(from);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const Planar m = onCircle({0, 0}, R, (a[i] + a[i + 1]) / 2);
        if (outsideHole(m, c, radius))
            out.push_back({onCircle({0, 0}, R, a[i]), m, onCircle({0, 0}, R, a[i + 1]), false});
    }
}

// The angles on the hole about c where it crosses the quarter's edge.
std::vector<double> holeCrossings(const Quarter& f, Planar c, double radius) {
    const double xa = f.xa();
    std::vector<Planar> points;
    for (auto [a, b] : {std::pair{Planar{0, f.q}, Planar{xa, f.q}}, {Planar{f.q, xa}, Planar{f.q, 0}}})
        for (double t : lineCrossings(a, b, c, radius))
            points.push_back({a.u + t * (b.u - a.u), a.v + t * (b.v - a.v)});
    if (f.r != 0)
        for (double a : arcCrossings(f.r, std::atan2(xa, f.q), std::atan2(f.q, xa), c, radius))
            points.push_back(onCircle({0, 0}, f.r, a));
    std::vector<double> angles;
    for (Planar p : points) angles.push_back(std::atan2(p.v - c.v, p.u - c.u));
    std::sort(angles.begin(), angles.end());
    return angles;
}

// The quarter of the flange, the square V28 whose corners the circle `corner` cuts; a circle within
// the square leaves the disc, a quarter whose sides meet the circle on the axes.
Quarter quarterOf(double v28, double corner) {
    if (FlangeDisc(v28, corner)) return {corner / 2, corner / 2};
    return {v28 / 2, CornerUncut(v28, corner) ? 0 : corner / 2};
}

// The flange in words, for the messages.
std::string flangeNamed(double v28, double v50) {
    if (FlangeDisc(v28, v50))
        return "the disc of the corner circle V50 = " + Num(v50) + " within the square V28 = " + Num(v28);
    return "the square V28 = " + Num(v28) + " with the corners the circle V50 = " + Num(v50) + " cuts";
}

}  // namespace

build3d::HoleIn FlangeHoleMeets(double v28, double corner, double v42, double v32) {
    const double h = std::sqrt((v42 / 2) * (v42 / 2) / 2);
    return holeMeets(quarterOf(v28, corner), {h, h}, v32 / 2);
}

FlangeNotch NotchedFlangeQuarter(double v28, double corner, double v42, double v32, double xs, double ys) {
    const Quarter f = quarterOf(v28, corner);
    const double h = std::sqrt((v42 / 2) * (v42 / 2) / 2), radius = v32 / 2, xa = f.xa();
    const Planar c{h, h};
    FlangeNotch n;
    // A disc's edge is its quarter arc, whatever stands beside it.
    if (FlangeDisc(v28, corner)) {
        clipArc(f.r, 0, std::numbers::pi / 2, c, radius, n.edges);
    } else {
        // A start past the corner circle's cut (beside a pedestal across the corner arcs) lies on the
        // arc.
        const bool onArc = f.r != 0 && xs > xa;
        if (!onArc) clipLine({xs, f.q}, {xa, f.q}, c, radius, n.edges);
        const double to = onArc ? std::atan2(std::sqrt(std::max(0.0, f.r * f.r - xs * xs)), xs) : std::atan2(f.q, xa);
        if (f.r != 0) clipArc(f.r, std::atan2(xa, f.q), to, c, radius, n.edges);
        clipLine({f.q, xa}, {f.q, ys}, c, radius, n.edges);
    }
    std::vector<double> a = holeCrossings(f, c, radius);
    if (a.empty()) return n;
    a.push_back(a.front() + 2 * std::numbers::pi);
    for (size_t i = 0; i + 1 < a.size(); ++i) {
        const Planar m = onCircle(c, radius, (a[i] + a[i + 1]) / 2);
        if (a[i + 1] - a[i] > 0 && f.holds(m))
            n.hole.push_back({onCircle(c, radius, a[i]), m, onCircle(c, radius, a[i + 1]), false});
    }
    return n;
}

// The flange's holes V32 (0: none) on the pitch circle V42: apart from each other, and each inside
// the flange (the square V28 with the corners the circle V50 cuts) or across its edge, where it
// notches the flange; holes that miss the flange leave it whole (the model names them left out);
// one that touches its edge (a sliver or an edge of no length) is refused.
void CheckFlangeHoles(const char* routine, double v28, double v32, double v42, double v50) {
    if (v32 == 0) return;
    RequireAbove(routine, "the flange holes' diameter V32", v32, 2 * kKernelTolerance, " (0: none)");
    const std::string holes = "the flange holes V32 = " + Num(v32) + " on the pitch circle V42 = " + Num(v42);
    const double h = std::sqrt((v42 / 2) * (v42 / 2) / 2);
    if (!(h > v32 / 2 + kKernelTolerance))
        Refuse(routine, holes + " must lie apart from each other: V42/sqrt(2) = " + Num(2 * h) + " must be above V32");
    switch (FlangeHoleMeets(v28, v50, v42, v32)) {
    case HoleIn::Touching:
        Refuse(routine, holes + " touch the edge of the flange, " + flangeNamed(v28, v50) +
                            ": they must lie inside it or cross its edge");
    case HoleIn::Across: {
        // A hole that crosses the edge more than twice cuts the flange's corner off: a loose piece.
        if (holeCrossings(quarterOf(v28, v50), {h, h}, v32 / 2).size() > 2)
            Refuse(routine, holes + " cut the corners off the flange, " + flangeNamed(v28, v50) +
                                ": they must cross its edge once, or hold the corner whole");
        // The model's file holds each hole as a polygon of 20 sides with corners every 18 degrees
        // from the axes (0.98769 of its radius at a side's middle): a corner of the flange inside the
        // round hole but not inside that polygon stays there as a sliver.
        const Quarter f = quarterOf(v28, v50);
        const double xa = f.xa(), side = std::numbers::pi / 10;
        std::vector<Planar> corners;
        if (f.r == 0)
            corners = {{f.q, f.q}};
        else if (xa > 0 && xa < f.q)
            corners = {{xa, f.q}, {f.q, xa}};
        for (Planar corner : corners) {
            const double d = std::hypot(corner.u - h, corner.v - h);
            const double off = std::remainder(std::atan2(corner.v - h, corner.u - h) - side / 2, side);
            const double polygon = v32 / 2 * std::cos(side / 2) / std::cos(off);
            if (d < v32 / 2 && !(d < polygon))
                Refuse(routine, holes + " hold the flange's corner (" + Num(corner.u) + ", " + Num(corner.v) + "), " +
                                    Num(d) + " from their centres, only within their rim: the model's file holds " +
                                    "each hole as a polygon of 20 sides, which reaches " + Num(polygon) +
                                    " towards the corner, and a sliver of the corner would stay");
        }
        break;
    }
    default: break;
    }
}

}  // namespace tivrend::dm
