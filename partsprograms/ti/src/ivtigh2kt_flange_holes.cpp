// The coloured side components' plate: its flat must cut its circle as the outline is made (the
// flat's corners inside, its slanted sides reaching the circle, or the flat ending on the rim). The ring of flange
// holes: a hole inside the plate, clear of its rim and of the flat cut off its -y side, is a hole of the plate's face;
// one across that edge opens there as a bay, and one wholly outside the plate leaves none.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ivtigh2kt_models.h"
#include "ti_constants.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

constexpr double kFlatHair = 0.01;  // the least the flat cuts into the plate, and its corners from the rim

// The plate in the side component's plane (relative to its end centre).
struct HolePlate {
    double radius;  // the plate's radius V38/2
    double ring;    // the hole circle's radius V11/2
    double hole;    // a hole's radius V20/2
    double yFlat;   // the flat's level V42 - V41
    double half;    // half the flat's width V43/2
    double slope;   // the tangent of the flat's sides' slant V44, down and outwards
};

// The distance of (px, py) from the ray from (ax, ay) along the unit direction (dx, dy).
double rayDistance(double px, double py, double ax, double ay, double dx, double dy) {
    const double t = std::max(0.0, (px - ax) * dx + (py - ay) * dy);
    return std::hypot(px - ax - t * dx, py - ay - t * dy);
}

// Whether the hole at the angle (degrees from +y, counter-clockwise about the axis) lies in the
// plate and clear of the cut-off part below the flat and its slanted sides.
bool holeClear(const HolePlate& p, double angle) {
    if (!(p.ring + p.hole < p.radius)) return false;
    const double a = angle * kDegToRad, x = -p.ring * std::sin(a), y = p.ring * std::cos(a);
    if (!(y > p.yFlat - std::max(0.0, std::abs(x) - p.half) * p.slope)) return false;
    const double flat = std::abs(x) <= p.half ? y - p.yFlat : std::hypot(std::abs(x) - p.half, y - p.yFlat);
    const double n = std::hypot(1.0, p.slope);
    const double side = rayDistance(std::abs(x), y, p.half, p.yFlat, 1 / n, -p.slope / n);
    return std::min(flat, side) > p.hole;
}

// The signed distance of (x, y) from the plate's edge: inside the plate (within its circle and
// above the flat and its slanted sides) positive, outside negative.
double plateDistance(const HolePlate& p, double x, double y) {
    const double ax = std::abs(x), rim = p.radius - std::hypot(x, y);
    const double n = std::hypot(1.0, p.slope);
    const double toFlat = ax <= p.half ? std::abs(y - p.yFlat) : std::hypot(ax - p.half, y - p.yFlat);
    const double toCut = std::min(toFlat, rayDistance(ax, y, p.half, p.yFlat, 1 / n, -p.slope / n));
    const double above = y - (p.yFlat - std::max(0.0, ax - p.half) * p.slope);
    return std::min(rim, above >= 0 ? toCut : -toCut);
}

// Whether the plate's edge nearest (x, y) (inside the plate) or the one it lies farthest
// outside is the rim, not the flat or its slanted sides.
bool nearRim(const HolePlate& p, double x, double y) {
    const HolePlate disc{p.radius, p.ring, p.hole, -2 * p.radius, 0, 0};  // the plate without its flat
    return plateDistance(disc, x, y) == plateDistance(p, x, y);
}

// The least and the greatest signed distance from the plate's edge of the circle of the hole's
// radius about its place at the angle, sampled round the circle and at its centre, and whether
// the edge each is measured from is the rim.
struct DistanceSpan {
    double lo, hi;
    bool loAtRim, hiAtRim;
};
DistanceSpan distanceSpan(const HolePlate& p, double angle) {
    const double a = angle * kDegToRad, cx = -p.ring * std::sin(a), cy = p.ring * std::cos(a);
    double lo = plateDistance(p, cx, cy), hi = lo, loX = cx, loY = cy, hiX = cx, hiY = cy;
    for (int k = 0; k < 720; ++k) {
        const double t = k * 0.5 * kDegToRad, x = cx + p.hole * std::cos(t), y = cy + p.hole * std::sin(t),
                     d = plateDistance(p, x, y);
        if (d < lo) lo = d, loX = x, loY = y;
        if (d > hi) hi = d, hiX = x, hiY = y;
    }
    return {lo, hi, nearRim(p, loX, loY), nearRim(p, hiX, hiY)};
}

// How far the hole at the angle reaches into the plate and out of it (the largest distance from
// its edge on either side, 0 where it stays on one side).
std::pair<double, double> holeReach(const HolePlate& p, double angle) {
    const DistanceSpan s = distanceSpan(p, angle);
    return {std::max(0.0, s.hi), std::max(0.0, -s.lo)};
}

// The x > 0 where the flat's slanted side, from its corner (half, yFlat) down and outwards,
// meets the plate's circle (the corner itself where it lies outside the circle).
double rimCorner(const HolePlate& p) {
    const double n = std::hypot(1.0, p.slope), dx = 1 / n, dy = -p.slope / n;
    const double b = p.half * dx + p.yFlat * dy, c = p.half * p.half + p.yFlat * p.yFlat - p.radius * p.radius;
    return p.half + std::max(0.0, -b + std::sqrt(std::max(0.0, b * b - c))) * dx;
}

// Into how many parts the plate cuts the sleeve's wall, between its bore (0.84 of the hole) and
// the hole's circle: the wall sampled on a polar grid about the hole, each sample inside the plate
// joined to its inside neighbours round and across the wall.
int sleeveParts(const HolePlate& p, double angle) {
    constexpr int kRound = 720, kAcross = 6;
    const double a = angle * kDegToRad, cx = -p.ring * std::sin(a), cy = p.ring * std::cos(a);
    std::vector<int> part(kRound * kAcross, -1);  // -1 outside the plate, 0 not yet reached
    for (int i = 0; i < kRound; ++i)
        for (int j = 0; j < kAcross; ++j) {
            const double t = i * 2 * std::numbers::pi / kRound,
                         r = p.hole * (kSingle0p84 + (1 - kSingle0p84) * (j + 0.5) / kAcross);
            if (plateDistance(p, cx + r * std::cos(t), cy + r * std::sin(t)) > 0) part[i * kAcross + j] = 0;
        }
    int parts = 0;
    for (int start = 0; start < kRound * kAcross; ++start) {
        if (part[start] != 0) continue;
        ++parts;
        std::vector<int> open{start};
        part[start] = parts;
        while (!open.empty()) {
            const int c = open.back(), i = c / kAcross, j = c % kAcross;
            open.pop_back();
            for (const auto& [di, dj] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int ni = (i + di + kRound) % kRound, nj = j + dj;
                if (nj < 0 || nj >= kAcross || part[ni * kAcross + nj] != 0) continue;
                part[ni * kAcross + nj] = parts;
                open.push_back(ni * kAcross + nj);
            }
        }
    }
    return parts;
}

}  // namespace

double SidePlateFlatHalf(double radius, double yFlat, double half, double slope) {
    if (!(yFlat < 0 && slope >= 0 && -yFlat < radius)) return half;
    const double chord = std::sqrt(radius * radius - yFlat * yFlat);
    return chord < half + kFlatHair ? chord : half;
}

void RequireFlatInPlate(const char* name, const std::string& flat, double half, double yFlat, double radius,
                        double slope) {
    if (yFlat < 0 && slope >= 0) {
        if (!(radius + yFlat > kFlatHair))
            Refuse(name, flat + "must cut the plate's circle V38/2 = " + Num(radius) + " by more than " +
                             Num(kFlatHair) + ": it lies " + Num(-yFlat) + " below the axis");
    } else if (!(std::hypot(half, yFlat) < radius)) {
        Refuse(name, flat + "must have its corners, " + Num(std::hypot(half, yFlat)) +
                         " from the axis, inside the plate's circle V38/2 = " + Num(radius) +
                         ": above the axis, or with its sides slanting in, they would cut the plate again");
    }
}

void CheckSidePlate(const char* name, const RootRequest& r) {
    const double radius = r.V(38) / 2, yFlat = r.V(42) - r.V(41), end = r.V(45) / 2,
                 slope = std::tan(r.V(44) * kDegToRad);
    const double half = SidePlateFlatHalf(radius, yFlat, r.V(43) / 2, slope);
    const double yEnd = yFlat - (end - half) * slope;
    const std::string flat = "the side plate's flat at y = V42 - V41 = " + Num(yFlat) + ", V43 = " + Num(r.V(43)) +
                             " wide, its sides slanting by V44 = " + Num(r.V(44)) +
                             " degrees out to x = +-V45/2 = " + Num(end) + ", ";
    const std::string circle = "the plate's circle V38/2 = " + Num(radius);
    RequireFlatInPlate(name, flat, half, yFlat, radius, slope);
    // A flat ending on the rim has no sides in the plate.
    if (half != r.V(43) / 2) return;
    // A side ending inside the circle runs on to it (the coloured model's plate and cutting profile).
    // From a corner the side must run away from the axis, or the circle it meets first lies behind.
    if (!(half * (end - half) + yFlat * (yEnd - yFlat) > 0))
        Refuse(name, flat + "must have its sides run away from the axis to meet " + circle);
}

void RequirePlateHoleRing(const char* name, double hole, double circle, double plate) {
    if (!(hole < circle / 2))
        Refuse(name, "the plate's holes V20 = " + Num(hole) + " must be narrower than their distance V11/2 = " +
                         Num(circle / 2) + " on their circle V11: neighbouring holes meet");
    // Holes across the plate's rim open there as notches: they must reach into the plate and out
    // of it by the least wall the kernel builds, 0.0075 V38, or a sliver stands beside the notch.
    const double least = 0.0075 * plate, in = (plate - circle + hole) / 2, out = (circle + hole - plate) / 2;
    if (in > 0 && out > 0 && (in < least || out < least))
        Refuse(name, "the plate's holes V20 = " + Num(hole) + " on their circle V11 = " + Num(circle) +
                         " across the rim of the plate V38 = " + Num(plate) + " must reach " +
                         (in < least ? "into it, (V38 - V11 + V20)/2 = " + Num(in)
                                     : "out of it, (V11 + V20 - V38)/2 = " + Num(out)) +
                         ", by at least 0.0075 V38 = " + Num(least));
}

HoleFit FlangeHoleFit(double radius, double ring, double hole, double yFlat, double half, double slope, double angle) {
    const HolePlate p{radius, ring, hole, yFlat, half, slope};
    if (holeClear(p, angle)) return HoleFit::kClear;
    return holeReach(p, angle).first > 0 ? HoleFit::kAcross : HoleFit::kOutside;
}

bool FlangeSleeveSliver(double radius, double ring, double hole, double yFlat, double half, double slope,
                        double angle) {
    // The sleeve's bore against the plate's edge: crossing it by less than a tenth of the least
    // wall, 0.00075 V38, either way, or passing it by less, the cut leaves tips or a web the kernel
    // does not build (one hole 12 across in a plate 120 across came apart crossing its bore by
    // 0.04, not by 0.14 nor passing it by 0.06).
    const HolePlate bore{radius, ring, kSingle0p84 * hole, yFlat, half, slope};
    const double thin = 0.0015 * radius;
    const auto [lo, hi, loAtRim, hiAtRim] = distanceSpan(bore, angle);
    if (lo < 0 ? hi > 0 && (hi < thin || -lo < thin) : lo < thin) return true;
    // A corner where a slanted side meets the rim within the sleeve's wall, or as near either of
    // its circles, cuts a tip of the wall off too small for the grid below to see (0.02 inside the
    // bore it came apart, 0.29 inside it not).
    const HolePlate p{radius, ring, hole, yFlat, half, slope};
    const double a = angle * kDegToRad, cx = -ring * std::sin(a), cy = ring * std::cos(a);
    for (const double x : {rimCorner(p), -rimCorner(p)}) {
        const double y = yFlat - (std::abs(x) - half) * slope, d = std::hypot(x - cx, y - cy);
        if (d > bore.hole - thin && d < hole + thin) return true;
    }
    return sleeveParts(p, angle) > 1;
}

void CheckFlangeHoles(const char* name, const RootRequest& r, std::string_view pos3) {
    if (!FlangedEnd(pos3, 1) && !FlangedEnd(pos3, 2)) return;
    const double count = std::trunc(r.V(30));
    if (!(count >= 1)) return;  // the side component refuses a ring without a hole
    // The coloured model cuts the holes out of the plate's disc: as with the IVTIGH1KT hub, the
    // kernel builds no wall between a hole and the plate's rim thinner than about 1.3 % of the
    // plate's radius (1.2 % fails at every scale). The other codes draw the same thin wall, so every
    // code refuses a wall under 1.5 % of the radius, 0.0075 V38, where the holes lie inside the plate.
    const double least = 0.0075 * r.V(38);
    if (const double wall = (r.V(38) - r.V(11) - r.V(20)) / 2; wall > 0 && wall < least)
        Refuse(name, "the flange holes V20 = " + Num(r.V(20)) + " on their circle V11 = " + Num(r.V(11)) +
                         " must leave the side plate V38 = " + Num(r.V(38)) + " a wall of at least 0.0075 V38 = " +
                         Num(least) + " at its rim: (V38 - V11 - V20)/2 = " + Num(wall));
    // A hole across the plate's rim or its flat opens there, a bay cut out of the plate, its sleeve
    // cut back to the plate; one wholly outside the plate leaves none. Across the rim it must reach
    // into the plate and out of it by that least wall, or the bay leaves a sliver of the plate
    // beside it: the kernel's rim is a polygon, and a bay that reaches past its chord by less
    // comes apart (0.4 past a rim 120 across did, 0.6 not). Across the flat or its slanted sides,
    // straight edges, the kernel cut bays reaching 0.006 past them (and not one touching the flat):
    // there the hole must reach past the edge by 0.0005 V38, a thousandth of the plate's radius
    // (a sleeve such a bay would cut into slivers is left out, named).
    const double slope = std::tan(r.V(44) * kDegToRad);
    const HolePlate p{r.V(38) / 2,
                      r.V(11) / 2,
                      r.V(20) / 2,
                      r.V(42) - r.V(41),
                      SidePlateFlatHalf(r.V(38) / 2, r.V(42) - r.V(41), r.V(43) / 2, slope),
                      slope};
    const double straight = 0.0005 * r.V(38), step = 360 / count;
    for (int k = 0; k < static_cast<int>(count); ++k) {
        const double angle = r.V(29) + k * step;
        if (holeClear(p, angle)) continue;
        const DistanceSpan s = distanceSpan(p, angle);
        const double in = std::max(0.0, s.hi), out = std::max(0.0, -s.lo);
        const double needIn = s.hiAtRim ? least : straight, needOut = s.loAtRim ? least : straight;
        if (in <= 0 || (in >= needIn && out >= needOut)) continue;
        const bool intoIt = in < needIn, atRim = intoIt ? s.hiAtRim : s.loAtRim;
        Refuse(name, "the flange hole V20 = " + Num(r.V(20)) + " on the circle V11 = " + Num(r.V(11)) + " at " +
                         Num(std::fmod(angle, 360)) + " degrees (V29 = " + Num(r.V(29)) + ", V30 = " + Num(count) +
                         ") across the " + (atRim ? "rim" : "flat") + " of the side plate V38 = " + Num(r.V(38)) +
                         (atRim ? ""
                                : " at y = V42 - V41 = " + Num(p.yFlat) + " (V43 = " + Num(r.V(43)) +
                                      " wide, its sides slanting by V44 = " + Num(r.V(44)) + " degrees)") +
                         " must reach " + (intoIt ? "into" : "out of") + " the plate by at least " +
                         (atRim ? "0.0075 V38 = " + Num(least) : "0.0005 V38 = " + Num(straight)) + ": it reaches " +
                         Num(intoIt ? in : out));
    }
}

}  // namespace tivrend::ti
