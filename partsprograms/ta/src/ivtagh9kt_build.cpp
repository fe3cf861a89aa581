#include "ivtagh9kt_build.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ta::gh9 {

namespace {

// The outline through the corners with its arc in short chords, which lie inside the arc by far
// less than the kernel's tolerance.
std::vector<build3d::Planar> outlineWithArc(const std::vector<UV>& corners, size_t arcFrom) {
    constexpr int kChords = 256;
    std::vector<build3d::Planar> outline;
    for (size_t k = 0; k < corners.size(); ++k) {
        const UV c = corners[k];
        outline.push_back({c.u, c.v});
        if (k != arcFrom) continue;
        const UV d = corners[(k + 1) % corners.size()];
        const double r = std::hypot(c.u, c.v), a = std::atan2(c.v, c.u);
        const double sweep = std::remainder(std::atan2(d.v, d.u) - a, 2 * std::numbers::pi);
        for (int i = 1; i < kChords; ++i) {
            const double t = a + sweep * i / kChords;
            outline.push_back({r * std::cos(t), r * std::sin(t)});
        }
    }
    return outline;
}

// How often the closed outline runs from outside the hole into it: a hole meeting a convex
// plate's outline in more than one run leaves the plate in as many pieces (reaching across it,
// or cutting a corner off).
int runsIntoHole(const std::vector<build3d::Planar>& outline, build3d::Planar centre, double radius) {
    int runs = 0;
    for (size_t k = 0; k < outline.size(); ++k) {
        const build3d::Planar a = outline[k], b = outline[(k + 1) % outline.size()];
        const double du = b.u - a.u, dv = b.v - a.v, fu = a.u - centre.u, fv = a.v - centre.v;
        const double qa = du * du + dv * dv, qb = 2 * (fu * du + fv * dv), qc = fu * fu + fv * fv - radius * radius;
        const double disc = qb * qb - 4 * qa * qc;
        if (!(qa > 0) || !(disc > 0)) continue;
        // The side enters the hole at the smaller root (counted once where it lies on a corner).
        const double enter = (-qb - std::sqrt(disc)) / (2 * qa);
        if (enter > 0 && enter <= 1) ++runs;
    }
    return runs;
}

}  // namespace

void checkHousingOutline(const char* model, const std::vector<UV>& corners, size_t arcFrom,
                         const std::string& outlineFrom) {
    const std::vector<build3d::Planar> outline = outlineWithArc(corners, arcFrom);
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t k = i + 2; k < n; ++k) {
            if (i == 0 && k == n - 1) continue;  // the last side meets the first at its start
            if (build3d::sidesApart(outline[i], outline[(i + 1) % n], outline[k], outline[(k + 1) % n]) > 0) continue;
            Refuse(model, outlineFrom + " crosses itself: its sides through (" + Num(outline[i].u) + ", " +
                              Num(outline[i].v) + ") and (" + Num(outline[k].u) + ", " + Num(outline[k].v) + ") meet");
        }
}

namespace {

// The sides of the outline with its arc in chords, each with the corner side it belongs to.
struct ChordedOutline {
    std::vector<build3d::Planar> points;
    std::vector<size_t> owner;  // owner[j]: the corner side of the chord from points[j] to the next
};

ChordedOutline chorded(const std::vector<UV>& corners, size_t arcFrom) {
    ChordedOutline c;
    c.points = outlineWithArc(corners, arcFrom);
    for (size_t k = 0; k < corners.size(); ++k) {
        const size_t chords = k == arcFrom ? c.points.size() - corners.size() + 1 : 1;
        c.owner.insert(c.owner.end(), chords, k);
    }
    return c;
}

// Where the circle about `centre` crosses the straight side from a to b: the lengths from a, or
// nothing where it does not cross it strictly within its ends.
bool crossesWithin(UV a, UV b, UV centre, double r, double* s1, double* s2) {
    const double du = b.u - a.u, dv = b.v - a.v, length = std::hypot(du, dv);
    if (length == 0) return false;
    const double tu = du / length, tv = dv / length;
    const double s0 = (centre.u - a.u) * tu + (centre.v - a.v) * tv;
    const double d = std::fabs((centre.u - a.u) * tv - (centre.v - a.v) * tu);
    if (!(d < r - kKernelTolerance)) return false;
    const double half = std::sqrt(r * r - d * d);
    *s1 = s0 - half;
    *s2 = s0 + half;
    const double margin = 10 * kKernelTolerance;
    return *s1 > margin && *s2 < length - margin;
}

// Where the circle about `centre` crosses the line of the side from a to b, as lengths s1 < s2
// from a along it (with the side's length): nothing where it does not cross it.
bool crossesLine(UV a, UV b, UV centre, double r, double* s1, double* s2, double* length) {
    const double du = b.u - a.u, dv = b.v - a.v;
    *length = std::hypot(du, dv);
    if (*length == 0) return false;
    const double tu = du / *length, tv = dv / *length;
    const double s0 = (centre.u - a.u) * tu + (centre.v - a.v) * tv;
    const double d = std::fabs((centre.u - a.u) * tv - (centre.v - a.v) * tu);
    if (!(d < r - kKernelTolerance)) return false;
    const double half = std::sqrt(r * r - d * d);
    *s1 = s0 - half;
    *s2 = s0 + half;
    return true;
}

// Whether the circle about `centre` covers the corner c of the outline, crossing the side before
// it and the side after it once each within their ends: s1 where it crosses the side before it,
// from that side's start, s2 where it crosses the side after it, from the corner.
bool coversCorner(const std::vector<UV>& corners, size_t c, UV centre, double r, double* s1, double* s2) {
    const size_t m = corners.size();
    const UV before = corners[(c + m - 1) % m], at = corners[c], after = corners[(c + 1) % m];
    const double margin = 10 * kKernelTolerance;
    if (!(std::hypot(at.u - centre.u, at.v - centre.v) < r - margin)) return false;
    double a1 = 0, a2 = 0, b1 = 0, b2 = 0, la = 0, lb = 0;
    if (!crossesLine(before, at, centre, r, &a1, &a2, &la) || !crossesLine(at, after, centre, r, &b1, &b2, &lb))
        return false;
    *s1 = a1;
    *s2 = b2;
    return a1 > margin && b2 < lb - margin;
}

}  // namespace

std::vector<BoltHole> boltHolesOn(const char* model, const std::vector<UV>& corners, size_t arcFrom, double circle,
                                  double diameter, const std::string& outlineFrom) {
    const ChordedOutline outline = chorded(corners, arcFrom);
    const size_t n = outline.points.size();
    const double q = 0.5 * std::sqrt(0.5 * circle * circle), r = 0.5 * diameter;
    std::vector<BoltHole> plan;
    for (const UV centre : {UV{q, q}, {q, -q}, {-q, q}, {-q, -q}}) {
        BoltHole hole{centre, build3d::HoleMeetsOutline(outline.points, {centre.u, centre.v}, r)};
        if (hole.meets == build3d::HoleIn::Across) {
            // A hole across one straight side alone, within its ends, notches that side.
            std::vector<size_t> near;
            for (size_t j = 0; j < n; ++j)
                if (build3d::distanceToSide(outline.points[j], outline.points[(j + 1) % n], {centre.u, centre.v}) <
                    r + kKernelTolerance)
                    near.push_back(outline.owner[j]);
            std::sort(near.begin(), near.end());
            near.erase(std::unique(near.begin(), near.end()), near.end());
            double s1 = 0, s2 = 0;
            // Over a corner between two straight sides, crossing each once within its ends, it cuts
            // the corner off.
            const size_t m = corners.size();
            const bool pair = near.size() == 2 && near[0] != arcFrom && near[1] != arcFrom;
            const size_t corner = !pair                              ? m
                                  : near[1] == near[0] + 1           ? near[1]
                                  : near[0] == 0 && near[1] == m - 1 ? 0
                                                                     : m;
            if (near.size() == 1 && near[0] != arcFrom &&
                crossesWithin(corners[near[0]], corners[(near[0] + 1) % corners.size()], centre, r, &s1, &s2)) {
                hole.side = near[0];
            } else if (corner < m && coversCorner(corners, corner, centre, r, &s1, &s2)) {
                hole.side = corner;
                hole.corner = true;
            } else {
                hole.meets = build3d::HoleIn::Touching;
            }
        }
        if (hole.meets == build3d::HoleIn::Touching)
            Refuse(model, "the bolt holes of diameter V(65) = " + Num(diameter) +
                              " on the circle V(63) = " + Num(circle) + " must lie inside " + outlineFrom +
                              ", clear of it or across one of its straight sides within its ends, which leaves the "
                              "hole at (" +
                              Num(centre.u) + ", " + Num(centre.v) + ") on its edge or over a corner");
        plan.push_back(hole);
    }
    return plan;
}

std::vector<int32_t> holesInside(const std::vector<int32_t>& holes, const std::vector<BoltHole>& plan) {
    std::vector<int32_t> kept;
    for (size_t k = 0; k < holes.size() && k < plan.size(); ++k)
        if (plan[k].meets == build3d::HoleIn::Inside) kept.push_back(holes[k]);
    return kept;
}

bool notchesOutline(const std::vector<BoltHole>& plan) {
    return std::any_of(plan.begin(), plan.end(), [](const BoltHole& h) { return h.meets == build3d::HoleIn::Across; });
}

std::vector<int32_t> notchedOutline(const Frame& f, const std::vector<UV>& corners, size_t arcFrom,
                                    const std::vector<BoltHole>& plan, double radius) {
    double twiceArea = 0;
    for (size_t k = 0; k < corners.size(); ++k) {
        const UV a = corners[k], b = corners[(k + 1) % corners.size()];
        twiceArea += a.u * b.v - b.u * a.v;
    }
    const std::vector<int32_t> p = points(f, corners);
    const int32_t origin = f.point(0, 0);
    const size_t m = corners.size();
    // The holes over a corner: the side before it ends where the hole crosses it (into[c]), the
    // hole's arc inside the outline runs to where it crosses the side after it (outOf[c]), which
    // starts there.
    std::vector<int32_t> into(m, 0), outOf(m, 0), over(m, 0);
    for (const BoltHole& h : plan) {
        double s1 = 0, s2 = 0;
        if (h.meets != build3d::HoleIn::Across || !h.corner ||
            !coversCorner(corners, h.side, h.centre, radius, &s1, &s2))
            continue;
        const size_t c = h.side;
        const UV before = corners[(c + m - 1) % m], at = corners[c], after = corners[(c + 1) % m];
        const double la = std::hypot(at.u - before.u, at.v - before.v), lb = std::hypot(after.u - at.u, after.v - at.v);
        into[c] = f.point(before.u + s1 * (at.u - before.u) / la, before.v + s1 * (at.v - before.v) / la);
        outOf[c] = f.point(at.u + s2 * (after.u - at.u) / lb, at.v + s2 * (after.v - at.v) / lb);
        const int32_t centre = f.point(h.centre.u, h.centre.v);
        over[c] = twiceArea > 0 ? arcAbout(f, centre, h.centre, outOf[c], into[c])
                                : arcAbout(f, centre, h.centre, into[c], outOf[c]);
    }
    std::vector<int32_t> curves;
    for (size_t k = 0; k < corners.size(); ++k) {
        const size_t next = (k + 1) % corners.size();
        if (k == arcFrom) {
            curves.push_back(arcAbout(f, origin, {0, 0}, p[k], p[next]));
            continue;
        }
        // The holes across this side, in order along it: the side to each, the hole's arc inside
        // the outline (on its left where the outline turns counter-clockwise), the side on.
        std::vector<std::pair<double, UV>> across;
        for (const BoltHole& h : plan) {
            double s1 = 0, s2 = 0;
            if (h.meets == build3d::HoleIn::Across && h.side == k &&
                crossesWithin(corners[k], corners[next], h.centre, radius, &s1, &s2))
                across.push_back({s1, h.centre});
        }
        std::sort(across.begin(), across.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
        const UV a = corners[k], b = corners[next];
        const double length = std::hypot(b.u - a.u, b.v - a.v), tu = (b.u - a.u) / length, tv = (b.v - a.v) / length;
        int32_t from = outOf[k] != 0 ? outOf[k] : p[k];
        for (const auto& [start, centre] : across) {
            double s1 = 0, s2 = 0;
            crossesWithin(a, b, centre, radius, &s1, &s2);
            const int32_t x1 = f.point(a.u + s1 * tu, a.v + s1 * tv), x2 = f.point(a.u + s2 * tu, a.v + s2 * tv);
            const int32_t c = f.point(centre.u, centre.v);
            curves.push_back(build3d::line(from, x1));
            curves.push_back(twiceArea > 0 ? arcAbout(f, c, centre, x2, x1) : arcAbout(f, c, centre, x1, x2));
            from = x2;
        }
        curves.push_back(build3d::line(from, into[next] != 0 ? into[next] : p[next]));
        if (over[next] != 0) curves.push_back(over[next]);
    }
    return curves;
}

void checkShaftRadius(const char* routine, double v82, double v22) {
    if (!(v82 > v22))
        Refuse(routine, "the shaft's main radius V(82) = " + Num(v82) +
                            " must be greater than the radius of its corner arc V(22) = " + Num(v22));
}

bool holesWanted(const char* code, int32_t length) { return length >= 7 && std::memcmp(code, "7      ", 7) == 0; }

int32_t arcAbout(const Frame& f, int32_t centre, UV c, int32_t from, int32_t to) {
    double r = DISTANCE_2_PNT(&centre, &from);
    return build3d::arc(r, from, to, f.placement(c.u, c.v), 1);
}

double cornerLeg(double s, double c) {
    const double d = std::sqrt(2 * s * s);
    if (c >= d - kKernelTolerance) return 0;
    return std::sqrt((d - c) * (0.5 * d - 0.5 * c));
}

bool SecondFlange::chamfers() const { return c <= s + kKernelTolerance; }
double SecondFlange::flat() const { return 0.5 * s - cornerLeg(s, c); }
double SecondFlange::reach() const {
    return chamfers() ? std::hypot(flat(), 0.5 * s) : std::min(0.5 * c, std::sqrt(0.5) * s);
}
bool SecondFlange::bossCovers() const { return 0.5 * b >= reach() - kKernelTolerance; }

std::vector<int32_t> chamferedSquare(const Frame& f, double s, double c) {
    const double h = 0.5 * s, m = h - cornerLeg(s, c);
    if (m == h) {
        std::vector<int32_t> p = points(f, {{h, h}, {-h, h}, {h, -h}, {-h, -h}});
        return lines(p, {{2, 1}, {3, 4}, {4, 2}, {1, 3}});
    }
    std::vector<int32_t> p = points(f, {{m, h}, {-m, h}, {m, -h}, {-m, -h}, {h, m}, {-h, m}, {h, -m}, {-h, -m}});
    return lines(p, {{2, 1}, {3, 4}, {8, 6}, {5, 7}, {6, 2}, {1, 5}, {7, 3}, {4, 8}});
}

bool holesAcrossCuts(const char* model, double side, double cut, double circle, double diameter) {
    // Along the diagonal the cut lies V(60)/2 from the middle, a hole's centre V(63)/2 and its
    // edge V(65)/2 on; the cut between the flat sides is sqrt 2 V(28) - V(60) long.
    const double past = 0.5 * (circle + diameter - cut), r = 0.5 * diameter, length = std::sqrt(2.0) * side - cut;
    if (past < -kKernelTolerance || holesBeyondCuts(side, cut, circle, diameter)) return false;
    const std::string holes =
        "the bolt holes of diameter V(65) = " + Num(diameter) + " on the circle V(63) = " + Num(circle) +
        " reach V(63)/2 + V(65)/2 = " + Num(0.5 * (circle + diameter)) + " along the first flange's diagonals, ";
    if (past <= kKernelTolerance)
        Refuse(model, holes + "onto its corner cuts V(60)/2 = " + Num(0.5 * cut) +
                          ": they must clear the cuts or cut across them (a hole touching a cut leaves a sliver)");
    // Holes beyond the cuts, their inner edge on a cut at the most, are clear of the flange
    // (holesBeyondCuts, above).
    const double chord = 2 * std::sqrt(r * r - (r - past) * (r - past));
    if (!(chord < length - 2 * kKernelTolerance))
        Refuse(model, holes + "past its corner cuts V(60)/2 = " + Num(0.5 * cut) + ": each cuts " + Num(chord) +
                          " of its cut, which must be longer, sqrt 2 V(28) - V(60) = " + Num(length) +
                          " (a hole across a cut's end cuts the flat sides)");
    return true;
}

bool holesBeyondCuts(double side, double cut, double circle, double diameter) {
    // Where no corner is cut the corner V(28)/sqrt 2 from the middle is the flange's farthest.
    const double farthest = cornerLeg(side, cut) == 0 ? std::sqrt(0.5) * side : 0.5 * cut;
    // A hole whose inner edge touches the cut (or the corner) from beyond bores nothing of the flange.
    return 0.5 * (circle - diameter) >= farthest - kKernelTolerance;
}

std::string flangeFarthest(double side, double cut) {
    return cornerLeg(side, cut) == 0 ? "corners V(28)/sqrt 2 = " + Num(std::sqrt(0.5) * side)
                                     : "corner cuts V(60)/2 = " + Num(0.5 * cut);
}

bool holesAcrossSides(const char* model, double side, double cut, double circle, double diameter) {
    if (holesBeyondCuts(side, cut, circle, diameter)) return false;
    // Each hole about (q, q) meets the upper side, V(28)/2 from the middle, from its middle to its
    // end m (the corner, or the corner cut's start) and, alike, the right side.
    const double h = 0.5 * side, m = h - cornerLeg(side, cut), q = 0.5 * std::sqrt(0.5 * circle * circle);
    const double r = 0.5 * diameter, inside = h - q;
    if (inside > r + kKernelTolerance) return false;
    const std::string holes = "the bolt holes of diameter V(65) = " + Num(diameter) +
                              " on the circle V(63) = " + Num(circle) + ", V(63)/sqrt 8 = " + Num(q) +
                              " off the first flange's middle along each side, ";
    // A hole on a side's line, or beyond it by its radius, touches or clears that line.
    if (std::abs(inside) >= r - kKernelTolerance) {
        if (q <= m + kKernelTolerance)
            Refuse(model, holes + "reach V(63)/sqrt 8 + V(65)/2 = " + Num(q + r) +
                              " onto its flat sides V(28)/2 = " + Num(h) +
                              ": they must cross the sides or keep inside them (a hole touching a side "
                              "leaves a sliver)");
        return false;
    }
    const double w = std::sqrt(r * r - inside * inside), nearer = q - w, farther = q + w;
    const std::string at =
        " (V(28)/2 = " + Num(h) + " from the middle) at " + Num(nearer) + " and " + Num(farther) + " along them";
    const std::string end =
        "the sides' ends, V(28)/2 less the corner cut's leg by V(60) = " + Num(cut) + ", at " + Num(m);
    if (std::abs(nearer - m) <= kKernelTolerance || std::abs(farther - m) <= kKernelTolerance)
        Refuse(model,
               holes + "cross its flat sides" + at + ", on " + end + ": a hole through a side's end leaves a sliver");
    // A hole crossing each side twice short of its end cuts the corner off as a piece of its own:
    // the flange goes without it, its side ending at the hole's nearer crossing as where the
    // corner lies inside the hole (cornersTaken).
    return nearer < m;
}

std::vector<int32_t> cornersTaken(const Frame& f, double s, double q, double r) {
    const double h = 0.5 * s, inside = h - q, n = q - std::sqrt(r * r - inside * inside);
    std::vector<int32_t> p = points(f, {{-n, h}, {n, h}, {h, n}, {h, -n}, {n, -h}, {-n, -h}, {-h, -n}, {-h, n}});
    std::vector<int32_t> out = lines(p, {{1, 2}, {3, 4}, {5, 6}, {7, 8}});
    // Clockwise about the middle each hole's arc runs counter-clockwise about its own centre, from
    // the side before the corner to the side after it.
    const UV centres[4] = {{q, q}, {q, -q}, {-q, -q}, {-q, q}};
    for (size_t k = 0; k < 4; ++k) {
        const UV c = centres[k];
        out.push_back(arcAbout(f, f.point(c.u, c.v), c, p[2 * k + 1], p[(2 * k + 2) % 8]));
    }
    return out;
}

void requireHolesHeldBeyondCuts(const char* model, const std::vector<BoltHole>& plan, const char* holder, double side,
                                double cut, double circle, double diameter, const std::string& outlineFrom) {
    if (!holesBeyondCuts(side, cut, circle, diameter)) return;
    for (const BoltHole& hole : plan)
        if (hole.meets == build3d::HoleIn::Clear)
            Refuse(model, "the bolt holes of diameter V(65) = " + Num(diameter) +
                              " on the circle V(63) = " + Num(circle) + " lie wholly beyond the first flange's " +
                              flangeFarthest(side, cut) + ", and " + holder + " alone holds them: the hole at (" +
                              Num(hole.centre.u) + ", " + Num(hole.centre.v) + ") must reach into " + outlineFrom +
                              " (clear of it, it bores nothing)");
}

std::vector<int32_t> notchedSquare(const Frame& f, double s, double c, double q, double r) {
    const double h = 0.5 * s, m = h - cornerLeg(s, c);
    std::vector<int32_t> p = points(f, {{m, h}, {-m, h}, {m, -h}, {-m, -h}, {h, m}, {-h, m}, {h, -m}, {-h, -m}});
    std::vector<int32_t> out = lines(p, {{2, 1}, {3, 4}, {8, 6}, {5, 7}});
    // Each cut from its start to its end clockwise about the middle, with the hole's centre; the
    // hole crosses it at its middle's either side, half its chord away.
    struct Cut {
        UV from, to, centre;
        int a, b;
    };
    const Cut cuts[4] = {{{-h, m}, {-m, h}, {-q, q}, 6, 2},
                         {{m, h}, {h, m}, {q, q}, 1, 5},
                         {{h, -m}, {m, -h}, {q, -q}, 7, 3},
                         {{-m, -h}, {-h, -m}, {-q, -q}, 4, 8}};
    for (const Cut& k : cuts) {
        const double du = k.to.u - k.from.u, dv = k.to.v - k.from.v, length = std::hypot(du, dv);
        const double tu = du / length, tv = dv / length;
        const UV mid{0.5 * (k.from.u + k.to.u), 0.5 * (k.from.v + k.to.v)};
        const double apart = std::hypot(mid.u - k.centre.u, mid.v - k.centre.v);
        const double half = std::sqrt(r * r - apart * apart);
        // A hole whose centre lies beyond the cut crosses it as well: the arc inside the square
        // is the hole's shorter one then.
        const int32_t x1 = f.point(mid.u - half * tu, mid.v - half * tv),
                      x2 = f.point(mid.u + half * tu, mid.v + half * tv);
        out.push_back(build3d::line(p[static_cast<size_t>(k.a - 1)], x1));
        out.push_back(arcAbout(f, f.point(k.centre.u, k.centre.v), k.centre, x1, x2));
        out.push_back(build3d::line(x2, p[static_cast<size_t>(k.b - 1)]));
    }
    return out;
}

void checkBoreBottom(const char* routine, double xH, double xE, double foot, double bottom, double section) {
    if (xE - foot < xH && !(xE - bottom > xH) && !(xE - section > xH))
        Refuse(routine, "the bore's first section V(38) = " + Num(section) +
                            " before the shaft's end V(30) + V(34) + V(37) = " + Num(xE) +
                            " must end past the housing's face V(30) + V(42) = " + Num(xH) +
                            ", which reaches past the step's foot V(80) = " + Num(foot) +
                            " and the bore's bottom V(81) = " + Num(bottom) + " before the end");
}

void checkConeTop(const char* routine, double top, double, double) {
    if (top > 0) return;
    Refuse(routine, "the shaft's cone top V(81) = " + Num(top) + " must lie before the shaft's end (above 0)");
}

void checkConeFoot(const char* routine, double foot, double top, double mainRadius, double topRadius11,
                   double topRadius13, double length, double edge) {
    // A step whose foot lies at the shaft's start or before it lies wholly before the start, its
    // top further back still: the shaft is its end radius alone (shaftStart), whichever way the
    // step turns.
    if (foot > top || !(length - foot > 0.01)) return;
    const std::string at = "with the cone's foot V(80) = " + Num(foot) +
                           " not further before the shaft's end than its top V(81) = " + Num(top) +
                           " (the cone turned back, or a square step)";
    // A cone that widens back to both end radii overhangs the main radius: its top may lie anywhere
    // past the shaft's start (over the start's edge, which stays under it, or left sharp where the
    // foot leaves it no room, shaftStart), its rim before the start would stand out of the shaft.
    const bool overhangs = topRadius11 > mainRadius + 0.01 && topRadius13 > mainRadius + 0.01;
    const std::string behind = ", or its foot lie at the shaft's start or before it, V(80) at least " +
                               Num(length - 0.01) +
                               " (the step wholly before the start, the shaft its end radius alone)";
    if (overhangs && !(length - top > 0.01))
        Refuse(routine, at +
                            ", the top must lie past the shaft's start: V(81) must be below V(37) + V(34) - V(42) - "
                            "V(33) - 0.01 = " +
                            Num(length - 0.01) + " (else the cone's rim stands before the shaft's start)" + behind);
    if (!overhangs && !(length - top > edge + 0.01))
        Refuse(routine, at +
                            ", the top must lie past the shaft's start edge: V(81) must be below V(37) + V(34) - V(42) "
                            "- V(33) - V(22) - 0.01 = " +
                            Num(length - edge - 0.01) + " (else the cone crosses the shaft's start)" + behind);
    if (!(std::abs(topRadius11 - mainRadius) > 0.01 && std::abs(topRadius13 - mainRadius) > 0.01))
        Refuse(routine, at + ", the end radii V(19)/2 = " + Num(topRadius11) + " and V(17)/2 = " + Num(topRadius13) +
                            " must differ from the main radius V(82) = " + Num(mainRadius) +
                            " by more than 0.01 (else the cone runs back along the main radius)");
}

void checkConeRise(const char* routine, double mainRadius, double topRadius, const std::string& topName,
                   double footFillet, double topFillet, double angle) {
    if (!(footFillet > 0 || topFillet > 0) || mainRadius < topRadius) return;
    Refuse(routine, "the shaft's main radius V(82) = " + Num(mainRadius) + " must lie inside the cone's top " +
                        topName + " = " + Num(topRadius) + " with its fillets V(75) = " + Num(footFillet) +
                        " and V(77) = " + Num(topFillet) + " at the cone angle V(76) = " + Num(angle) +
                        " (else the fillet at its foot stands out of the shaft; without fillets the step may "
                        "narrow)");
}

ConeFillets coneFillets(double foot, double top, double mainRadius, double topRadius, double footFillet,
                        double topFillet, double angle) {
    const double half = 0.5 * angle * kDegToRad, reach = 1 / std::tan(half);
    // Along the shaft each fillet takes cos(180 - angle) of its reach (towards the end at the foot,
    // back at the top), across it sin(angle).
    const double along = -std::cos(angle * kDegToRad) * reach, across = std::sin(angle * kDegToRad) * reach;
    const double both = footFillet + topFillet;
    // A cone turned back, or a square step of a foot on its top, leaves the fillets at the cone
    // angle no room: its corners are sharp.
    if (!(foot > top)) return {0, 0};
    double f = 1;
    if (both > 0 && along > 0 && both * along > 0.999 * (foot - top))
        f = std::min(f, 0.999 * (foot - top) / (both * along));
    if (both > 0 && both * across > 0.999 * (topRadius - mainRadius))
        f = std::min(f, 0.999 * (topRadius - mainRadius) / (both * across));
    if (topFillet > 0 && topFillet * reach > 0.999 * top) f = std::min(f, 0.999 * top / (topFillet * reach));
    return {footFillet * f, topFillet * f};
}

int32_t revolveStyled(const Frame& f, const std::vector<int32_t>& segments, double u1, double u2, double angle,
                      const char* style) {
    int32_t face = build3d::surface(build3d::contour(segments));
    int32_t a = f.point(u1, 0), b = f.point(u2, 0);
    int32_t axis = A1P_2_PNT(&a, &b, &cad);
    if (style) setStyle(style, kFixedStyleWidth);
    return SLD_REVOLUTION(&face, &angle, &axis, &cad);
}

void place(int32_t entity, int32_t origin, double angle, double dx, double dy, double dz) {
    if (entity == 0) return;
    build3d::rotate(entity, origin, 0, angle, 0);
    SHIFT_DISPLACEMENT_ENT(&entity, &dx, &dy, &dz);
}

void fix(int32_t entity) {
    int32_t one = 1;
    if (entity != 0) FIX_ENT(&one, &entity);
}

namespace {

struct SidePlate {
    double x0, xFar, low, top, corner;
    // The outline with its rounded corner taken by its chord (inside the true outline).
    std::vector<build3d::Planar> outline() const {
        return {{x0, low}, {xFar, low}, {xFar, top}, {x0 + corner, top}, {x0, top - corner}};
    }
    // The true outline about the corner arc's centre (cu, cv), the arc in short chords.
    double cu() const { return x0 + corner; }
    double cv() const { return top - corner; }
    std::vector<build3d::Planar> exact() const {
        return outlineWithArc(
            {{x0 - cu(), low - cv()}, {xFar - cu(), low - cv()}, {xFar - cu(), top - cv()}, {0, corner}, {-corner, 0}},
            3);
    }
    // How a hole meets the true outline: one clear of the chord may still bite into the arc.
    HoleIn hole(build3d::Planar centre, double r) const {
        if (!(corner > kKernelTolerance)) return HoleMeetsOutline(outline(), centre, r);
        return HoleMeetsOutline(exact(), {centre.u - cu(), centre.v - cv()}, r);
    }
};

}  // namespace

int32_t sidePlateWithHole(const Frame& f, const std::vector<int32_t>& segments, double x0, double xFar, double low,
                          double top, double corner, double hx, double hy, double hole, double depth) {
    const SidePlate plate{x0, xFar, low, top, corner};
    const HoleIn in = plate.hole({hx, hy}, 0.5 * hole);
    if (in == HoleIn::Inside) return extrudeStyled(f, segments, {f.circle(0.5 * hole, hx, hy)}, 1, depth);
    const int32_t solid = extrudeStyled(f, segments, {}, 1, depth);
    if (in == HoleIn::Clear || solid == 0) return solid;
    // A cylinder from 1 before the plate's back face to 1 past its front.
    const Frame c(FrameKind::Plan, {0, 0, -0.5 * depth - 1});
    const int32_t cutter = extrudeStyled(c, {c.circle(0.5 * hole, hx, hy)}, {}, 1, depth + 2);
    return cutter == 0 ? 0 : differenceStyled(solid, cutter);
}

void checkSidePlateHole(const char* model, const Values& v) {
    const double x0 = v(30), xFar = v(30) + v(34) + v(36) + v(22), low = v(12) - v(67) - v(22);
    const double top = v(12) - v(67) + v(66), hx = v(30) + v(34), hy = v(12) + v(35), r = 0.5 * v(32);
    const SidePlate plate{x0, xFar, low, top, v(33)};
    const HoleIn in = plate.hole({hx, hy}, r);
    // A hole reaching across the plate's true outline, or across both sides at a corner while the
    // corner (or the arc's middle) stands out of it, cuts a piece off.
    if (in != HoleIn::Touching &&
        !(in == HoleIn::Across && runsIntoHole(plate.exact(), {hx - plate.cu(), hy - plate.cv()}, r) > 1))
        return;
    Refuse(model, "the side plate's hole V(32) = " + Num(v(32)) + " at V(34) = " + Num(v(34)) + ", V(35) = " +
                      Num(v(35)) + " must lie inside the plate, reach into it across its edge or lie clear of it, " +
                      "neither touching its edge nor cutting it through or cutting a corner off (the plate runs from " +
                      Num(low) + " to " + Num(top) + " by V(12) - V(67) - V(22) and V(12) - V(67) + V(66), and from " +
                      Num(x0) + " to " + Num(xFar) + " by V(30) and V(30) + V(34) + V(36) + V(22))");
}

ShaftStart shaftStart(double edge, double mainRadius, double mainEnd, UV footAt, UV topAt, double endRadius) {
    // A piece shorter than the kernel's tolerance is no piece.
    constexpr double kRoom = 0.01;
    if (mainEnd > edge + kRoom) return {ShaftStart::Edge, {}};
    if (mainEnd > kRoom) return {ShaftStart::Main, {0, mainRadius}};
    // On the cone's line through its fillets' ends (the foot fillet, where it reaches past the
    // start, is left out with the main radius; the top fillet likewise with the cone).
    // A start within the foot fillet (its end on the cone past the start) lies where the fillet
    // stands at least the main radius high: the cone's line, run back from there, can fall below
    // it (and below the axis, a steep cone against its fillets' angle), and the start keeps the
    // main radius.
    if (topAt.u > kRoom) {
        const double onCone = footAt.v + (0 - footAt.u) / (topAt.u - footAt.u) * (topAt.v - footAt.v);
        return {ShaftStart::Cone, {0, std::max(onCone, mainRadius)}};
    }
    return {ShaftStart::End, {0, endRadius}};
}

}  // namespace tivrend::ta::gh9
