// The ring bolt the SD, VS and KG families carry: its collar, the ring's hole, the ring, the
// collar's height, the ring's offset, the ring's top and the ring's half wire, and the screw heads
// checked beside them. Every family keeps the same relations between these values; the numbers of
// the values, the views that draw or build each piece and the switch that turns the ring off are
// the family's own. RingBoltRules makes the family's rows of its value-rule table from them.
#pragma once
#include <cstdint>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "tivrend/value_rules.h"
#include "tivrend/values.h"

namespace tivrend::sy {

// The numbers of the values in the family's list. `headHeight` and `heads` may be 0: the family
// checks its screw heads elsewhere. While V(whileOn) is 0 the ring is off and its rules do not hold
// (0: the ring is always on); the screw heads' rules always hold.
struct RingBoltValues {
    int32_t collar, hole, ring, collarHeight, offset, top, halfWire;
    int32_t headHeight = 0, heads = 0;
    int32_t whileOn = 0;
};

// The views each rule holds in, as InViews masks; a mask of 0 leaves the rule out. "Sized": above
// 0.001 (the kernel's and the 2D routines' least size); "drawn": above 0.
struct RingBoltViews {
    uint32_t collarSized, holeSized, ringSized, collarHeightSized, offsetSized, topSized, topDrawn, halfWireSized,
        halfWireDrawn, headHeightSized, headHeightDrawn, headsSized, headsDrawn;
    // The model's collar height above 0.001, 0 meaning no collar.
    uint32_t modelCollarHeight;
    bool halfWireZeroIsNone;  // a half wire of 0 in the halfWireSized views means no ring
    // The hole inside the ring, the hole inside the collar, the ring below twice its top (the collar
    // may be as wide as the ring or wider: it then holds the ring's lower half within its sides).
    uint32_t holeInRing, holeInCollar, ringBelowTwiceTop;
    // The hole across the line of the ring's offset (the side views cross them): the offset below
    // top - ring/2 + hole/2, the top below offset + ring/2 + hole/2.
    uint32_t offsetInHole, topInHole;
    // The wire below a quarter of the ring (the model's ring, its wire's circle turned about the ring's
    // centre, crosses its axis past it); within the ring's top: below top/2 - hole/2.
    uint32_t wireInRing, wireInTop;
    // The collar's side reaching the ring (the views from the front draw it up to its crossing with
    // the ring): the collar height above top - ring/2 - sqrt(ring²/4 - collar²/4). The ring around
    // the collar seen from above, the wire's flats reaching the collar's circle: the ring above
    // 2 wire + 2 sqrt(collar²/4 - wire²).
    uint32_t collarMeetsRing, ringAroundCollar;
    // The ring's circle crossing the collar's side above the collar's foot (below it the ring would
    // reach into the part the bolt is screwed into): the top above ring/2 + sqrt(ring²/4 - collar²/4).
    uint32_t ringAboveFoot;
    // The neck's flanks ending below the ring's top (the front view draws a collar too low to reach
    // the ring on its neck, whose flanks meet the ring's circle, or, ending at or below the ring's
    // foot, meet there): the offset below top.
    uint32_t offsetInRing = 0;
    // The wire within the collar seen from above (the view from above draws the collar's circle
    // beside the wire's flats): the half wire below collar/2.
    uint32_t wireInCollar = 0;
};

// The mask of a rule every code holds: the model and each view.
inline constexpr uint32_t kInEveryCode = ~0u;

// The relations between the ring bolt's values held in every code: the views from the front and
// from above cannot draw a ring bolt that breaks one (the lines they meet miss each other), and the
// model and the other views refuse the same size so that it has one answer. The model's base cone
// rises to the ring's top less its wire and the hole, which must stay above the foot (the wire within
// the ring's top); the hole need not lie within the collar. The front view ends the neck's flanks on
// the hole where the line of the offset crosses it, on the axis where that line passes the hole (at
// the ring's foot where it passes below the ring), and carries a ring that the collar does not reach
// on those flanks: the offset need only lie below the ring's top, the collar need not reach it. The view from above
// draws a collar reaching past the wire's flats along the ring's rounded ends: the wire need only lie within the
// collar.
inline constexpr RingBoltViews relationsInEveryCode(RingBoltViews v) {
    v.holeInRing = v.ringBelowTwiceTop = kInEveryCode;
    v.wireInRing = v.wireInTop = v.ringAboveFoot = v.offsetInRing = v.wireInCollar = kInEveryCode;
    v.holeInCollar = v.offsetInHole = v.topInHole = v.collarMeetsRing = v.ringAroundCollar = 0;
    return v;
}

// The SD families' ring bolt: the collar drawn end-on (view 3), the ring in the side and end views.
inline constexpr RingBoltViews kSdRingBoltViews{.collarSized = InViews({3}),
                                                .holeSized = InViews({2, 7}),
                                                .ringSized = InViews({2, 3, 4, 5, 7}),
                                                .collarHeightSized = InViews({2, 7}),
                                                .offsetSized = InViews({2, 7}),
                                                .topSized = InViews({1, 2, 7}),
                                                .topDrawn = InViews({4, 5}),
                                                .halfWireSized = InViews({1}),
                                                .halfWireDrawn = InViews({3, 4, 5}),
                                                .headHeightSized = InViews({1}),
                                                .headHeightDrawn = InViews({2, 3, 6, 7}),
                                                .headsSized = InViews({1}),
                                                .headsDrawn = InViews({5}),
                                                .modelCollarHeight = InViews({1}),
                                                .halfWireZeroIsNone = false,
                                                .holeInRing = InViews({2, 7}),
                                                .holeInCollar = InViews({1}),
                                                .ringBelowTwiceTop = InViews({2, 7}),
                                                .offsetInHole = InViews({2, 7}),
                                                .topInHole = InViews({2, 7}),
                                                .wireInRing = InViews({1, 3}),
                                                .wireInTop = InViews({1}),
                                                .collarMeetsRing = InViews({2, 7}),
                                                .ringAroundCollar = InViews({3}),
                                                .ringAboveFoot = InViews({2, 7})};

// The SD families' rules as their codes hold them: the relations in every code, so that the model and
// the views that could draw a ring bolt the side views cannot refuse it too. The hole need not lie
// within the collar: the model's base cone rises from the collar to the ring's top less its wire and
// the hole, whatever the hole's width.
inline constexpr RingBoltViews kSdRingBoltViewsEveryCode = relationsInEveryCode(kSdRingBoltViews);

// The VS families': the collar of some size in the model too; the ring's size not in the side views 4
// and 5; the screw heads' height in the views 2 and 7 only; the relations in every code.
inline constexpr RingBoltViews kVsRingBoltViews = [] {
    RingBoltViews v = kSdRingBoltViews;
    v.collarSized = InViews({1, 3});
    v.ringSized = InViews({2, 3, 7});
    v.headHeightDrawn = InViews({2, 7});
    return relationsInEveryCode(v);
}();

// The KG families': the ring's pieces of some size in the views that draw them (the front view 2; the
// side views 4 and 5 draw it end-on), a half wire of 0 no ring; the relations in every code
// (kKgRingBoltViews).
inline constexpr RingBoltViews kKgRingBoltViewsDrawn{.collarSized = InViews({1, 3}),
                                                     .holeSized = InViews({2}),
                                                     .ringSized = InViews({2, 3, 4, 5}),
                                                     .collarHeightSized = InViews({2}),
                                                     .offsetSized = InViews({2}),
                                                     .topSized = InViews({1, 2}),
                                                     .topDrawn = InViews({4, 5}),
                                                     .halfWireSized = InViews({1}),
                                                     .halfWireDrawn = InViews({3, 4, 5}),
                                                     .headHeightSized = InViews({1}),
                                                     .headHeightDrawn = InViews({2, 3, 6}),
                                                     .headsSized = InViews({1}),
                                                     .headsDrawn = InViews({5}),
                                                     .modelCollarHeight = InViews({1}),
                                                     .halfWireZeroIsNone = true,
                                                     .holeInRing = InViews({2}),
                                                     .holeInCollar = InViews({1}),
                                                     .ringBelowTwiceTop = InViews({2}),
                                                     .offsetInHole = InViews({2}),
                                                     .topInHole = InViews({2}),
                                                     .wireInRing = InViews({1, 3}),
                                                     .wireInTop = 0,
                                                     .collarMeetsRing = InViews({2}),
                                                     .ringAroundCollar = InViews({3}),
                                                     .ringAboveFoot = InViews({2})};
inline constexpr RingBoltViews kKgRingBoltViews = relationsInEveryCode(kKgRingBoltViewsDrawn);

class RingBoltRules {
public:
    RingBoltRules(const RingBoltValues& values, const RingBoltViews& views);
    RingBoltRules(const RingBoltRules&) = delete;
    RingBoltRules& operator=(const RingBoltRules&) = delete;

    std::span<const ValueRule> rules() const { return rules_; }
    // Refuses, for every code alike, a ring standing in the air: its lowest point, top - ring above
    // the foot, above both the collar's top and the model's base cone, which rises to the ring's top
    // less its wire (2 half wire) and the hole; or, over a cone that falls from a higher collar's rim
    // to the axis, a ring whose wire passes over it without reaching it. Only while the ring is on.
    void checkRingStands(const char* family, const Values& v) const;

private:
    const char* bound(std::string text);
    // How far the ring's wire passes from the model's base (0 or less: they meet).
    double ringGap(const Values& v) const;

    RingBoltValues values_;
    std::deque<std::string> bounds_;  // the bounds the rules point into (a deque keeps them in place)
    std::vector<ValueRule> rules_;
};

}  // namespace tivrend::sy
