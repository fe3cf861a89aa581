// The coloured side components' plate: its flat must cut its circle as the outline is made (the
// flat's corners inside, its slanted sides reaching the circle). The ring of flange holes: every
// hole lies in the plate, inside its circle and clear of the flat cut off its -y side, or the
// plate's face cannot take it. The holes stand at equal angles from the first one's angle V29, so
// the angles that hold depend on how many holes there are and where the flat lies; a refusal
// names that range.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "ivtigh2kt_models.h"
#include "ti_solids.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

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

// Half the arc about the -y direction (degrees) in which a hole meets the cut: the holes clear
// it from that far on either side of 180 degrees. 180 when no hole position is clear.
double blockedHalfArc(const HolePlate& p) {
    if (holeClear(p, 180)) return 0;
    if (!holeClear(p, 0)) return 180;
    double lo = 0, hi = 180;
    for (int k = 0; k < 60; ++k) {
        const double mid = (lo + hi) / 2;
        (holeClear(p, 180 + mid) ? hi : lo) = mid;
    }
    return hi;
}

}  // namespace

void RequireFlatInPlate(const char* name, const std::string& flat, double half, double yFlat, double radius) {
    if (!(std::hypot(half, yFlat) < radius))
        Refuse(name, flat + "must have its corners, " + Num(std::hypot(half, yFlat)) +
                         " from the axis, inside the plate's circle V38/2 = " + Num(radius));
}

void CheckSidePlate(const char* name, const RootRequest& r) {
    const double radius = r.V(38) / 2, half = r.V(43) / 2, yFlat = r.V(42) - r.V(41), end = r.V(45) / 2;
    const double yEnd = yFlat - (end - half) * std::tan(r.V(44) * kDegToRad);
    const std::string flat = "the side plate's flat at y = V42 - V41 = " + Num(yFlat) + ", V43 = " + Num(r.V(43)) +
                             " wide, its sides slanting by V44 = " + Num(r.V(44)) +
                             " degrees out to x = +-V45/2 = " + Num(end) + ", ";
    const std::string circle = "the plate's circle V38/2 = " + Num(radius);
    RequireFlatInPlate(name, flat, half, yFlat, radius);
    // A side ending inside the circle runs on to it (the coloured model's plate and cutting profile).
    // From a corner the side must run away from the axis, or the circle it meets first lies behind.
    if (!(half * (end - half) + yFlat * (yEnd - yFlat) > 0))
        Refuse(name, flat + "must have its sides run away from the axis to meet " + circle);
}

void CheckFlangeHoles(const char* name, const RootRequest& r, std::string_view pos3) {
    if (!FlangedEnd(pos3, 1) && !FlangedEnd(pos3, 2)) return;
    const double count = std::trunc(r.V(30));
    if (!(count >= 1)) return;  // the side component refuses a ring without a hole
    // The coloured model cuts the holes out of the plate's disc: as with the IVTIGH1KT hub, the
    // kernel builds no wall between a hole and the plate's rim thinner than about 1.3 % of the
    // plate's radius (1.2 % fails at every scale). The other codes draw the same thin wall, so every
    // code refuses a wall under 1.5 % of the radius, 0.0075 V38, where the holes lie inside the plate.
    if (const double wall = (r.V(38) - r.V(11) - r.V(20)) / 2, least = 0.0075 * r.V(38); wall > 0 && wall < least)
        Refuse(name, "the flange holes V20 = " + Num(r.V(20)) + " on their circle V11 = " + Num(r.V(11)) +
                         " must leave the side plate V38 = " + Num(r.V(38)) + " a wall of at least 0.0075 V38 = " +
                         Num(least) + " at its rim: (V38 - V11 - V20)/2 = " + Num(wall));
    const HolePlate p{r.V(38) / 2,       r.V(11) / 2, r.V(20) / 2,
                      r.V(42) - r.V(41), r.V(43) / 2, std::tan(r.V(44) * kDegToRad)};
    const double step = 360 / count;
    double blocked = -1;
    for (int k = 0; k < static_cast<int>(count); ++k)
        if (!holeClear(p, r.V(29) + k * step)) blocked = r.V(29) + k * step;
    if (blocked < 0) return;
    std::string why = "the flange holes V20 = " + Num(r.V(20)) + " on the circle V11 = " + Num(r.V(11)) +
                      " must lie in the side plate V38 = " + Num(r.V(38)) +
                      " clear of its flat at y = V42 - V41 = " + Num(p.yFlat) + " (V43 = " + Num(r.V(43)) +
                      " wide, its sides slanting by V44 = " + Num(r.V(44)) + " degrees): ";
    const double half = blockedHalfArc(p);
    if (!(p.ring + p.hole < p.radius)) {
        why += "they reach past the plate's edge";
    } else if (half >= 180) {
        why += "no place on that circle keeps a hole clear of the flat";
    } else if (2 * half >= step) {
        why += "V30 = " + Num(count) + " holes " + Num(step) + " degrees apart leave no first-hole angle V29 that " +
               "keeps them all clear of the flat";
    } else {
        // The first hole's angles that keep every hole clear: from 180 + half on, over step - 2 half,
        // shown about the nearest multiple of step, rounded inwards to a tenth of a degree.
        double from = std::fmod(180 + half, step);
        if (from > step / 2) from -= step;
        why += "the hole at " + Num(std::fmod(blocked, 360)) + " degrees is not; with V30 = " + Num(count) +
               " holes the first hole's angle V29 = " + Num(r.V(29)) + " must lie between " +
               Num(std::ceil(from * 10) / 10) + " and " + Num(std::floor((from + step - 2 * half) * 10) / 10) +
               " degrees (or that range turned by a multiple of " + Num(step) + ")";
    }
    Refuse(name, why);
}

}  // namespace tivrend::ti
