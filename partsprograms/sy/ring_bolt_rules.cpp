#include "ring_bolt_rules.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace tivrend::sy {

namespace {
std::string V(int32_t k) { return "V(" + std::to_string(k) + ")"; }
}  // namespace

const char* RingBoltRules::bound(std::string text) { return bounds_.emplace_back(std::move(text)).c_str(); }

void RingBoltRules::checkRingStands(const char* family, const Values& v) const {
    const RingBoltValues& k = values_;
    if (k.whileOn != 0 && v(k.whileOn) == 0.0) return;
    const double lowest = v(k.top) - v(k.ring), cone = v(k.top) - 2 * v(k.halfWire) - v(k.hole);
    if (lowest > v(k.collarHeight) && lowest > cone)
        Refuse(family, "the ring's lowest point, its top " + V(k.top) + " less the ring " + V(k.ring) + " = " +
                           Num(lowest) + ", must reach the collar's top " + V(k.collarHeight) + " = " +
                           Num(v(k.collarHeight)) + " or the base cone's top " + V(k.top) + " - 2 " + V(k.halfWire) +
                           " - " + V(k.hole) + " = " + Num(cone) + ": the ring would stand in the air");
    // A collar higher than its cone's top is a dish, falling from its rim to the axis: the ring's
    // lowest point below the rim may still pass over the dish.
    if (!(lowest > cone)) return;
    if (const double gap = ringGap(v); gap > 0)
        Refuse(family, "the ring " + V(k.ring) + " = " + Num(v(k.ring)) + " across, its wire 2 " + V(k.halfWire) +
                           " = " + Num(2 * v(k.halfWire)) + " thick, must reach the ring bolt's base: the collar " +
                           V(k.collar) + " = " + Num(v(k.collar)) + " across and " + V(k.collarHeight) + " = " +
                           Num(v(k.collarHeight)) + " high, its cone falling to " + V(k.top) + " - 2 " + V(k.halfWire) +
                           " - " + V(k.hole) + " = " + Num(cone) + " on the axis; it passes " + Num(gap) +
                           " above it: the ring would stand in the air");
}

// The model's base is the collar's section (its rim collar/2 out, collarHeight high, its top a cone
// to the axis at top - 2 halfWire - hole) turned about the axis; the ring is the wire's circle turned
// about the circle of radius ring/2 - halfWire round the ring's centre, ring/2 below its top, in a
// plane through the axis. Both meet where that circle comes within halfWire of the section.
double RingBoltRules::ringGap(const Values& v) const {
    const RingBoltValues& k = values_;
    const double r = 0.5 * v(k.collar), h = v(k.collarHeight), cone = v(k.top) - 2 * v(k.halfWire) - v(k.hole);
    const double wire = v(k.halfWire), rho = 0.5 * v(k.ring) - wire, centre = v(k.top) - 0.5 * v(k.ring);
    const std::pair<double, double> section[4] = {{0, 0}, {r, 0}, {r, h}, {0, cone}};
    // How far the point (x, y), x >= 0, lies from the section (0 within it: it is convex).
    auto distance = [&](double x, double y) {
        double nearest = std::numeric_limits<double>::infinity();
        bool inside = true;
        for (int i = 0; i < 4; ++i) {
            const auto [ax, ay] = section[i];
            const auto [bx, by] = section[(i + 1) % 4];
            const double ux = bx - ax, uy = by - ay, length2 = ux * ux + uy * uy;
            if ((ux * (y - ay) - uy * (x - ax)) < 0) inside = false;
            const double t = length2 > 0 ? std::clamp(((x - ax) * ux + (y - ay) * uy) / length2, 0.0, 1.0) : 0.0;
            nearest = std::min(nearest, std::hypot(x - ax - t * ux, y - ay - t * uy));
        }
        return inside ? 0.0 : nearest;
    };
    auto at = [&](double a) { return distance(rho * std::sin(a), centre - rho * std::cos(a)); };
    // The nearest of the circle's half from its lowest point up, sampled and then narrowed down.
    constexpr int kSteps = 2000;
    const double step = std::numbers::pi / kSteps;
    int best = 0;
    for (int i = 1; i <= kSteps; ++i)
        if (at(i * step) < at(best * step)) best = i;
    double lo = std::max(0, best - 1) * step, hi = std::min(kSteps, best + 1) * step;
    for (int i = 0; i < 100; ++i) {
        const double m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (at(m1) < at(m2))
            hi = m2;
        else
            lo = m1;
    }
    return at(0.5 * (lo + hi)) - wire;
}

RingBoltRules::RingBoltRules(const RingBoltValues& v, const RingBoltViews& in) : values_(v) {
    const char* const collar = "the ring bolt's collar";
    const char* const hole = "the ring's hole";
    const char* const ring = "the ring";
    const char* const collarHeight = "the ring's collar height";
    const char* const offset = "the ring's offset";
    const char* const top = "the ring's top";
    const char* const wire = "the ring's half wire";
    auto add = [this](int32_t k, const char* name, char relation, const char* bound, uint32_t views, bool zeroIsNone,
                      int32_t whileOn) {
        if (k != 0 && views != 0) rules_.push_back({k, name, relation, bound, views, zeroIsNone, whileOn});
    };
    auto ringRule = [&](int32_t k, const char* name, char relation, const char* bound, uint32_t views,
                        bool zeroIsNone = false) { add(k, name, relation, bound, views, zeroIsNone, v.whileOn); };
    // The pieces of some size.
    ringRule(v.collar, collar, '>', "0.001", in.collarSized);
    ringRule(v.hole, hole, '>', "0.001", in.holeSized);
    ringRule(v.ring, ring, '>', "0.001", in.ringSized);
    ringRule(v.collarHeight, collarHeight, '>', "0.001", in.collarHeightSized);
    ringRule(v.collarHeight, collarHeight, '>', "0.001", in.modelCollarHeight, true);
    ringRule(v.offset, offset, '>', "0.001", in.offsetSized);
    ringRule(v.top, top, '>', "0.001", in.topSized);
    ringRule(v.top, top, '>', "0", in.topDrawn);
    ringRule(v.halfWire, wire, '>', "0.001", in.halfWireSized, in.halfWireZeroIsNone);
    ringRule(v.halfWire, wire, '>', "0", in.halfWireDrawn);
    add(v.headHeight, "the screw heads' height", '>', "0.001", in.headHeightSized, false, 0);
    add(v.headHeight, "the screw heads' height", '>', "0", in.headHeightDrawn, false, 0);
    add(v.heads, "the screw heads", '>', "0.001", in.headsSized, false, 0);
    add(v.heads, "the screw heads", '>', "0", in.headsDrawn, false, 0);
    // The model's socket heads are rounded by a twentieth of their diameter, and the rounding laps a
    // fifth of itself into the layers below it: that band must be more than the kernel's tolerance
    // 0.001 (below it the rounding comes out flat). Their socket, half the height deep, must be
    // deeper than the rounding, or the head has no socket layer and is built of a piece fewer.
    add(v.heads, "the screw heads", '>', "0.1", in.headsSized, false, 0);
    if (v.heads != 0)
        add(v.headHeight, "the screw heads' height", '>', bound("0.1 " + V(v.heads)), in.headHeightSized, false, 0);
    // The relations between them.
    ringRule(v.hole, hole, '<', bound(V(v.collar)), in.holeInCollar);
    ringRule(v.hole, hole, '<', bound(V(v.ring)), in.holeInRing);
    ringRule(v.ring, ring, '<', bound("2 " + V(v.top)), in.ringBelowTwiceTop);
    ringRule(v.offset, offset, '<', bound(V(v.top) + " - " + V(v.ring) + "/2 + " + V(v.hole) + "/2"), in.offsetInHole);
    ringRule(v.top, top, '<', bound(V(v.offset) + " + " + V(v.ring) + "/2 + " + V(v.hole) + "/2"), in.topInHole);
    ringRule(v.offset, offset, '<', bound(V(v.top)), in.offsetInRing);
    ringRule(v.halfWire, wire, '<', bound(V(v.ring) + "/4"), in.wireInRing);
    ringRule(v.halfWire, wire, '<', bound(V(v.collar) + "/2"), in.wireInCollar);
    ringRule(v.halfWire, wire, '<', bound(V(v.top) + "/2 - " + V(v.hole) + "/2"), in.wireInTop);
    ringRule(v.collarHeight, collarHeight, '>',
             bound(V(v.top) + " - " + V(v.ring) + "/2 - leg(" + V(v.ring) + "/2, " + V(v.collar) + "/2)"),
             in.collarMeetsRing);
    // The ring's circle meets the collar's side above the collar's foot; a collar as wide as the ring
    // or wider holds the ring's lower half within its sides, whose centre stays above the foot.
    ringRule(v.top, top, '>', bound(V(v.ring) + "/2 + leg0(" + V(v.ring) + "/2, " + V(v.collar) + "/2)"),
             in.ringAboveFoot);
    ringRule(v.ring, ring, '>', bound("2 " + V(v.halfWire) + " + 2 leg(" + V(v.collar) + "/2, " + V(v.halfWire) + ")"),
             in.ringAroundCollar);
}

}  // namespace tivrend::sy
