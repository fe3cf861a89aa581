// The 3D models of IVTIGH2KT and their drivers: a housing and two copies of a side component on
// the band faces z = 0 and z = -V14. The builders take their values by address and the position
// code POS3, and return the id of the group of the solids they built; a solid the kernel did not
// build is left out of the group and named in *missing.
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "root_frame.h"

namespace tivrend::ti {

// The simplified side component (end selector 1 at z = 0; 2 built there too and turned by its
// driver): the plate a3 across with six holes a6 on the circle a1, the rib bar and the lug a5
// thick, the small end disc a2 across and, at a plain end, the large one a3 across; the notch
// cut from the plate and the large disc, everything of them beyond its flat (a4 wide at
// y = a12 - a11) and its sides (out to the chord a13 of the circle a14). It refuses a plate
// narrower than the rib bar (a5 > a3), a notch chord a13 longer than its circle a14, whose roots
// have no value, and a notch that does not cut the plate off: its flat's corners outside the plate
// or its sides ending inside it (a14 < a3).
int32_t IVTIGH2KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                double* a15, double* a16, double* a17, std::string_view code, int32_t* side,
                                std::string* missing);
// The simplified housing centred on z = -a24/2: the foot plate with its four holes, the 30-sided
// housing prism a21 thick with its through bore, the light-grey cylinder in the bore, and four
// blind bores in the bossed end face for "6L " and " 8 ". It refuses a flank angle a13 whose
// tangent is 0 and a foot plate no wider at its feet (a26) than a27 or the foot holes' span
// a22 + a23. The housing prism's section (x along the axis, y up) goes to *section when given.
// upperBoresCut: the upper bores lie wholly above where the left chamfer ends on the end face
// (Gh2UpperHolesCut) and are left out.
int32_t IVTIGH2KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, std::string_view code, std::string* missing,
                          std::vector<std::pair<double, double>>* section = nullptr, bool upperBoresCut = false);

// The coloured side component at the end centre *b1 along the z axis (end selector 1; 2 built
// there too and turned by its driver), in the style: the plate b11 across with its flat at
// y = b14 - b13 (N = b7 holes b24 on the circle b2 from the angle b6, each with its sleeve, at a
// flanged end), three ribs, the collar revolved about the axis and cut by the flat, and at a
// flanged end the end disc b5 across (left out when its circle cannot be made). The group holds
// N + 6 solids at a flanged end, 5 at a plain one; b19 and b21 are not read. It refuses fewer than
// one hole.
int32_t IVTIGH2KT_SOLID11_PART1(int32_t* b1, double* b2, double* b3, double* b4, double* b5, double* b6, double* b7,
                                double* b8, double* b9, double* b10, double* b11, double* b12, double* b13, double* b14,
                                double* b15, double* b16, double* b17, double* b18, double* b19, double* b20,
                                double* b21, double* b22, double* b23, double* b24, double* b25, double* b26,
                                std::string_view style, std::string_view code, int32_t* side, std::string* missing);

// The coloured housing about the reference point *a1, a25 high along z (0 down to -a25), in the
// style a69 (the screw and the cylinders in the covers' bores in a70): the middle plate, the two
// cover plates with their bores, the end plate, the pads (the end-face pads drilled for " 8 ",
// "6L " and "1L ", sleeved for " 8 " and "6L "), the ribs, blocks and the screw: 50 solids for
// " 8 " and "6L ", 46 for the other codes a71. a2, a4, a18, a33, a36, a37, a38 and a40 are not
// read. It refuses a slanted cover edge (angle a63) along y or parallel to the +y side it is cut by.
// upperFaceTop: where the left chamfer ends on the end face in the other codes, when the upper
// holes lie wholly above it (Gh2UpperHolesCut): they and their sleeves are left out, named.
int32_t IVTIGH2KT_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, double* a46, double* a47, double* a48, double* a49,
                          double* a50, double* a51, double* a52, double* a53, double* a54, double* a55, double* a56,
                          double* a57, double* a58, double* a59, double* a60, double* a61, double* a62, double* a63,
                          double* a64, double* a65, double* a66, double* a67, double* a68, std::string_view a69,
                          std::string_view a70, std::string_view a71, std::string* missing,
                          double upperFaceTop = HUGE_VAL);

// The half width the side plate's flat keeps, at y = yFlat and `half` half wide in the plate's
// circle of the radius: `half`, or, where its corners lie outside that circle or within a hair
// (0.01) of it, half the flat's chord of the circle: the flat ends on the rim there, and the sides
// slanting on from its corners, outside the plate, cut nothing of it.
// This holds below the axis with the sides slanting down and outwards (`slope`, the tangent of
// their slant, at least 0): beyond the chord they run outside the circle.
double SidePlateFlatHalf(double radius, double yFlat, double half, double slope);
// Refuses a side plate's flat, at y = yFlat and 2 half wide, that does not cut the plate's circle
// (radius V38/2): below the axis, its sides slanting down and outwards by the tangent `slope`, it
// must cut it by more than a hair (0.01), or it cuts the plate nowhere or a sliver the kernel does
// not build; otherwise its corners must lie inside the circle. The message begins with `flat`, the
// flat as the model places it.
void RequireFlatInPlate(const char* name, const std::string& flat, double half, double yFlat, double radius,
                        double slope);
// Refuses, before anything is built, a side plate whose flat (at y = V42 - V41, V43 wide, its
// sides slanting by V44 out to x = +-V45/2) does not cut its circle V38: the flat must cross the
// circle and, where its corners lie inside it, its sides reach it, running away from the axis.
void CheckSidePlate(const char* name, const RootRequest& r);
// The inner left edge the lugs' flanks slope in to: V49, or the end face V15 where V49 reaches it.
double Gh2InnerLeftEdge(const RootRequest& r);
// Whether the disc of radius `radius` about c meets the closed outline, convex or not (touching
// counts).
bool DiscMeetsOutline(double cx, double cy, double radius, const std::vector<std::pair<double, double>>& outline);
// Why the coloured model's screw at (-V87, -V88) stands apart from the housing (empty when it is
// held): every code then goes without it, the models naming it.
std::string Gh2ScrewApart(const Values& v);
// The top face's width: V62, or the upper part's V63 where the top face is as wide or wider.
double Gh2TopFace(const RootRequest& r);
// The width across which the upper hexagon bodies' holes V95 about V27 open the top V19 - V18 (0
// for holes below it).
double Gh2TopNotch(const RootRequest& r);
// Whether the upper hexagon bodies' holes V95 about V27 lie wholly at or above the top V19 - V18,
// where their pad ends (at a position code with hexagon bodies): every code leaves them out.
bool Gh2UpperHolesAbove(const RootRequest& r);
// Where the coloured model's spigot recess side, rising from the inner edge (V58/2, V56) to the
// spigot edge (V57/2, V19 - V18), ends: at the spigot edge, or, with the spigot edges wider than
// the top face Gh2TopFace, where it crosses the top corner's chamfer from (V63/2, V56) (with no
// chamfers, the upper part's side V63/2 above V55); with V56 on the top or above it the recess has
// no depth and that end lies on the top. `holds` is false where it crosses neither.
struct Gh2SpigotCorner {
    double x = 0, y = 0;
    bool clipped = false, holds = true;
};
Gh2SpigotCorner SpigotCorner(const Values& v);
// Refuses spigot edges past the top face whose recess sides cross neither the top corners'
// chamfers nor the upper part's sides (SpigotCorner).
void CheckSpigotCorner(const char* name, const Values& v);
// The left top corner's chamfer, from the top face's edge (-face/2, top) down at 45 degrees to the
// upper part's side -V63/2 standing at or outside the left end: where it first meets the left
// end's outline `chain` (corners from the side's top at V55 back to the end face and down it),
// and the segment of the chain it meets; nothing where it meets none above the chain's last corner.
struct Gh2ChamferCut {
    double x = 0, y = 0;
    std::size_t segment = 0;
};
std::optional<Gh2ChamferCut> Gh2LeftChamferCut(double face, double v63, double top,
                                               const std::vector<std::pair<double, double>>& chain);
// A piece of an outline as its corners in order, each with an id of its own (0 where there is none).
// Where two of its sides cross, what lies beyond the crossing stands apart, held by no more than a
// corner: the chain turns where they first cross (the earliest side, then the earliest side it
// crosses), the corners between left out and the crossing, made by `at`, standing in their place,
// until no two sides cross. With `endsTouch` false sides that only meet at a corner of one of them
// are not taken as crossing. The ids of the crossings turned at go to `turns` when given.
struct Gh2ChainCorner {
    int32_t id = 0;
    double x = 0, y = 0;
};
void Gh2TurnAtCrossings(std::vector<Gh2ChainCorner>& chain, bool endsTouch,
                        const std::function<int32_t(double, double)>& at, std::vector<int32_t>* turns = nullptr);
// The left chamfer against the left end (see the root's rule): whether it applies (top corners below
// V55, the upper part's side at or outside the end face), the views' end face chain `face` (its
// foot V36/2 + T1 in y15) and where the chamfer meets it (`drawn`), where it meets the simplified
// model's upper lug (its foot V27 - V65/2 in lugFoot; `built`), and whether the end has lugs.
struct Gh2LeftChamfer {
    bool applies = false, lugs = true;
    double y15 = 0, lugFoot = 0;
    std::vector<std::pair<double, double>> face;
    std::optional<Gh2ChamferCut> drawn, built;
};
Gh2LeftChamfer Gh2LeftChamferOf(const RootRequest& r);
// Where the left chamfer ends on the end face (the lower of the views' and the simplified model's),
// or HUGE_VAL where it does not end on it.
double Gh2LeftFaceTop(const RootRequest& r);
// Whether the upper hexagon bodies' holes V95 about V27 (" 8 ", "6L ") lie wholly above where the
// left chamfer ends on the end face: there is no end face left for them, and every code leaves
// them out.
bool Gh2UpperHolesCut(const RootRequest& r);
// The name of the value Gh2TopFace gives, "V62" or "V63".
std::string Gh2TopFaceName(const RootRequest& r);
// The top corners above the top level V55, checked in every code.
void CheckTopCorners(const char* name, const RootRequest& r);
// Refuses the simplified plate's ring of holes (`hole` across on the circle `circle`, the plate
// `plate` across) whose neighbours meet, or whose holes cross the plate's rim by less than the
// least wall either way: across it they open as notches, wholly outside it there are none.
void RequirePlateHoleRing(const char* name, double hole, double circle, double plate);
// Where a flange hole, `hole` in radius at the angle (degrees from +y, counter-clockwise) on the
// circle `ring`, lies against the side plate of the radius cut off below the flat at yFlat, 2 half
// wide, its sides sloping down and out by `slope`: clear inside it, across its edge, or outside.
enum class HoleFit { kClear, kAcross, kOutside };
HoleFit FlangeHoleFit(double radius, double ring, double hole, double yFlat, double half, double slope, double angle);
// Whether the plate's edge, across such a hole, passes its sleeve's bore (0.84 of the hole) so
// near that the sleeve cut back to the plate would keep slivers: within a tenth of the least wall,
// 0.00075 V38, of touching it, on either side of it, or crossing it by less; or cuts the sleeve's
// wall apart.
bool FlangeSleeveSliver(double radius, double ring, double hole, double yFlat, double half, double slope, double angle);
// Refuses, before anything is built, flange holes of the side components (at a flanged end) that
// leave the side plate too thin a wall at its rim, or cross its edge (the rim or the flat) by less
// than that wall either way.
void CheckFlangeHoles(const char* name, const RootRequest& r, std::string_view pos3);
// Refuses, naming the values, a foot plate no wider at the feet V(25) than the top face V(51)
// that divides its first edge: the simplified model's check, and the side and plan views' (which
// draw the foot plate) under their own name.
void CheckFootPlate(const char* name, const RootRequest& r);

// The simplified model's notch in the side plate, from its flat out to the chord V45 of the circle
// V37, which must reach the plate's rim V38: the simplified model refuses what it cannot build
// before it builds anything, every other code after its own side-plate rules, so that a size has
// one answer.
void CheckSimplifiedNotch(const char* name, const RootRequest& r);
// The simplified model's foot plate, narrowing from the feet V25 to the walls V50 across the waist
// V58 between the feet: the model refuses an outline that crosses itself before it builds anything,
// every other code too, so that a size has one answer.
void CheckSimplifiedFootPlate(const char* name, const RootRequest& r);

// The tangent of the cover edges' slant (degrees); an angle whose cosine is 0 is refused.
double CoverSlantTangent(const char* name, double angle);
// The coloured model's cover plates' outline (x, y) in the housing's frame; none where the
// slanted cover edge V53 has no tangent or runs parallel to the +y side (those sizes are refused).
std::vector<std::pair<double, double>> Gh2CoverOutline(const Values& v);
// The coloured model's middle plate outline (x, y) in the housing's frame, and the piece split off
// it under the lower end-face pad where there is one.
std::vector<std::vector<std::pair<double, double>>> Gh2PlateOutlines(const Values& v);

// The driver of the coloured model (view 1, mode 1) at the 3D origin point.
void IVTIGH2KT_VIEW11(int32_t point, RootRequest& r, std::string_view pos3);

// The driver of the simplified model (view 1, mode 3) at the 3D origin point.
void IVTIGH2KT_VIEW13(int32_t point, RootRequest& r, std::string_view pos3);

}  // namespace tivrend::ti
