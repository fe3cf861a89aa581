// IVSYFP2KT: two equal top plates with rounded corners and a rounded top edge, side by side along
// x with a gap, and the base under the gap that joins them: a body with four holes and an
// octagonal opening, four tapered lugs that carry the holes and four ribs on the underside. The
// origin lies on the plates' top faces at the centre of the first plate; the base centre lies at
// x = xb = (TopWidth + TopGap) / 2. Its 2D views (front 2, plan from above 3, side 4, plan from
// below 6) and its two 3D models. The values are handed over by name.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy::fp2 {

// PartValues 11 to 39 (24 and 34 are not read).
struct Values {
    double BaseWidth, BaseLength, LugSpanOuter, LugSpanInner, NotchWidth, HolePitchX, BoreDia, HoleOffsetX, LugStart,
        LugEnd, SideRibWidth, BaseDepth, HolePitchZ, OpeningSize, OpeningFlat, BaseMidLength, BaseRadius, NotchRadius,
        OpeningRadius, TopWidth, TopLength, TopGap, TopRadius, LugDepth, TopThickness, RibClearance, EdgeRadius;
    double xb() const { return 0.5 * TopWidth + 0.5 * TopGap; }
    // The depth of the lugs' bottom face below the plates' top faces.
    double d() const { return LugDepth + TopThickness; }
    // The notches run in from the base's ends to BaseMidLength/2; one whose bottom lies at or past
    // the end BaseLength/2 is none: the base runs whole along its end between the lugs.
    bool notched() const { return BaseMidLength < BaseLength; }
    // The middle ribs stand at the notches' bottoms, BaseDepth long inwards, cut at the base's end
    // where the notch is none: the half length of the base they end at.
    double ribEnd() const { return notched() ? 0.5 * BaseMidLength : 0.5 * BaseLength; }
};

// The octagonal opening: its flats OpeningFlat shorter than its size OpeningSize by room for the
// rounded corners OpeningRadius, else its outline crosses itself. Refused by name before anything is
// drawn or built (views 3 and 6, both models).
void checkOpening(const char* routine, const Values& v);

// The plans' notch corners: the lug's inner edge from the notch line to the base's end long enough
// for the notch's fillet V(29) and the base's V(28), the lug's end for the base's. Views 3 and 6 draw
// them; checked in every code before anything is drawn or built, so that a size has one answer.
void checkNotchCorner(const char* routine, const Values& v);
// The factor both fillets of that edge take: 1, or where the edge is shorter than their takes the
// share that fits them on it, just short of meeting.
double notchFilletShrink(const Values& v);

// What the models' bases need of the values, checked in every code before anything is drawn or
// built: the detailed base's slanted edge clear of the bolt holes and meeting the lugs' ends at an
// angle its fillet takes, the lugs' sides long enough for their fillets, the simplified base's
// holes inside it and clear of its notches.
void checkShape(const Values& v);

// The octagonal opening V(25) inside the base, clear of the middle ribs and notch walls (from
// V(27)/2 - V(22) on), the side ribs (V(11)/2 - V(21) out), the lugs' inner ends V(20)/2 beside the
// notch V(15)/2 and the bolt holes. Checked in every code.
void checkOpeningFits(const char* routine, const Values& v);

// Where the bolt holes V(17) at V(23)/2 lie against the base's ends V(12)/2: wholly inside, across
// an end (each end notched by its holes' arcs) or wholly beyond it (no hole is left).
enum class HoleAtEnd { inside, across, beyond };
HoleAtEnd holeAtEnd(const Values& v);
// Holes across the ends cross each lug's end between its fillets V(28) (and, for the simplified
// base, between the notch V(15)/2 and the base's side V(11)/2), at the holes' offsets V(18) and
// V(16)/2 both; a hole touching an end would leave an edge of no length. Checked in every code.
void checkHoleAtEnd(const char* routine, const Values& v);

// Views 2 and 4 about the origin O; views 3 and 6 about the base centre B.
void view2(int32_t W, int32_t F, int32_t O, const Values& v);
void view4(int32_t W, int32_t F, int32_t O, const Values& v);
void view3(int32_t W, int32_t F, int32_t B, const Values& v);
void view6(int32_t W, int32_t F, int32_t B, const Values& v);

// Mode 1: the detailed model of thirteen solids in the set "IVSYFP2KT ", about the 3D origin O3.
void model11(int32_t O3, const Values& v);
// The group of the detailed model's thirteen solids (a solid the kernel could not build is left
// out and named in `*missing`).
int32_t solid11(int32_t O3, const Values& v, const std::string& style, std::string* missing);
// Mode 3: the simplified model of three solids from absolute points, its group fixed; no set.
void model13(const Values& v);

}  // namespace tivrend::sy::fp2
