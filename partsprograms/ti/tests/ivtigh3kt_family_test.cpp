// IVTIGH3KT through the real part call: the whole view codes, the records written before the two
// text conditions, the views and both models in both variants and the values they refuse. The main set: along x
// the housing from -200 to 300, the feet's undersides at y = -220, the top at y = 160; along the
// output axis the square plate 100 long, the block 240 wide at its top y = 120 and 160 at its
// lower face y = -180, the foot plate 90 deep.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace ivtigh3kt_family_test {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The information entity V(12) = 180 below the origin for 21, 41, 51 and 71, V(27)/2 = 50 for
// 31 and 61, unmoved for every other code; the BOM point at (0, -V(12), -V(27)/2).
const Point kShaftInfo{0, -180}, kPlaneInfo{0, -50}, kOrigin{0, 0}, kBom{0, -180, -50};
// The -z boss below the arch tops in the far arch's opening (V(119) = 83).
constexpr const char* kBossApart = "V(12) = 146\nV(27) = 82\nV(28) = 83.5\nV(64) = 64\nV(95) = 268\nV(119) = 83";
// Both bosses' slanted sides meeting before their end.
constexpr const char* kBossesMeet = "V(63) = 62\nV(64) = 60";
constexpr const char* kBossApartDovetail =
    "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: V(12) + V(68)/2 - "
    "V(95) + V(113) = -67)";

// The note of a model whose foot pads, 1 behind their holes' centre, cannot hold the foot holes.
const char* const kPadsWithoutHoles =
    "left out the foot holes (V(121) = 12: the foot pads, from their holes' centre back to V18 - V46 - V120 = -1 "
    "and on to (V28 - V29)/2 = 12.5, do not hold them clear of their edges)";

// The note of a model without the drum's collars, their rim V(77) not above their waist V(76).
constexpr const char* kNoCollars =
    "left out the drum's collars (their rim V(77) not above their waist V(76) = 110: they have no thickness)";

// Views 4 and 5 about (-+V(27)/2, 0) = (-+50, 0): the block's top 120 each side, the underside
// y = -220; view 5's horizontal centre line reaches V(11)/2 + 3 = 123 each side and its vertical
// one from (0, (120 - 180)/2 = -30) (180 + 120)/2 + 3 = 153 up to y = 123; in view 4 the notch's
// far end reaches y = V(117) - V(101) = 200.
const parttest::Extents kView4{-170, -220, 70, 200}, kView5{-73, -220, 173, 123};
// Views 2 and 7 along the output axis: the near end x = -V(46) = -200, the far end
// V(102) - V(46) = 300 with the centre lines of the sector axis (280 + 20 + 3) and of the screw
// rows (285 + 15 + 3) 3 beyond it, the top y = V(96) = 160, the undersides y = -220; the foot
// holes' centre lines from y = 20/2 - 220 = -210 reach 20/2 + 3 lower, to -223. View 7 is view 2
// mirrored about x = 0.
const parttest::Extents kView2{-200, -223, 303, 160}, kView2NoHoles{-200, -220, 303, 160};
const parttest::Extents kView7{-303, -223, 200, 160}, kView7NoHoles{-303, -220, 200, 160};
// Views 3 and 6 about the mid-plane (y = 50 in view 3, -50 in view 6): the block's top 120 each
// side of it, the centre line along x from -200 - 3 to 300 + 3.
const parttest::Extents kView3{-203, -70, 303, 170}, kView6{-203, -170, 303, 70};

// The simplified model in the model frame: the square plate from z = 0 back to -V(27) = -100,
// 260 square about the output axis; the drum's collars of radius V(46) - 1 = 199 over the plate's
// length; the foot plate from the near end x = -200 to the tapered plate's inner face
// 500 - 200 - 30 + 0.1 = 270.1, from the undersides y = -220 up to V(96) = 160, 90 deep about the
// mid-plane z = -50.
const char* const kBlue = "solid_surface_deepskyblue4";
const parttest::Box kPlate{-130, -130, -100, 130, 130, 0}, kDrum{-199, -199, -100, 199, 199, 0};
const parttest::Box kFootPlate{-200, -220, -95, 270.1, 160, -5};
// The tapered block from x = 300 back by V(104) + V(26) = 40, from its lower face y = -180 to its
// top y = 120, 240 wide about the mid-plane at its top; the +z rib from x = 250 to 270.1, 30 wide
// about V(60) - V(101) = 40 above the input axis, from the mid-plane out to V(11)/2 = 120.
const parttest::Box kBlock{260, -180, -170, 300, 120, 70}, kRibPlus{250, 25, -50, 270.1, 55, 70};
// The coloured model's tapered plate: the same outline, V(26) = 30 thick.
const parttest::Box kTaperedPlate{270, -180, -170, 300, 120, 70};

// The values that are not lengths: the block's taper angle and the notch ends' slant.
const std::vector<int> kNotLengths{16, 65};
constexpr parttest::Scale kTenth{"tenth", 0.1};

// The feet's underside rule's words before its values.
const std::string kFeetUnder =
    "the feet's underside below the output axis, the feet standing V(95) - V(12) below the tapered plate's lower "
    "edge and rounding the arches by that height, ";

parttest::Row refused(const char* label, const char* changes, int code, const std::string& why) {
    return {.values = "IVTIGH3KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = "IVTIGH3KT: " + why};
}

parttest::Row withLabel(parttest::Row row, const char* label) {
    row.label = label;
    return row;
}

parttest::Row text(const char* label, const char* changes, int code, int status) {
    return {.values = "IVTIGH3KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = status,
            .at = code == 51 ? kShaftInfo : kOrigin};
}

const parttest::Table kTable(
    "IVTIGH3KT",
    {
        {.values = "IVTIGH3KT", .code = 51, .at = kShaftInfo, .extents = kView5},
        {.values = "IVTIGH3KT", .code = 41, .at = kShaftInfo, .extents = kView4},
        // VARIANT "5, 6, 8" adds the tapped foot holes: two in the views 2 and 7 (eleven lines
        // of width 2 and font 4 each), four end-on in view 6 (a circle of V(121) and an arc
        // each, besides the plug's two circles); "1, 3, 7" none.
        {.values = "IVTIGH3KT", .code = 21, .at = kShaftInfo, .counts = {{"LINE f4", 22}}, .extents = kView2},
        {.values = "IVTIGH3KT-137", .code = 21, .at = kShaftInfo, .counts = {{"LINE f4", 0}}, .extents = kView2NoHoles},
        {.values = "IVTIGH3KT", .code = 71, .at = kShaftInfo, .counts = {{"LINE f4", 22}}, .extents = kView7},
        {.values = "IVTIGH3KT-137", .code = 71, .at = kShaftInfo, .counts = {{"LINE f4", 0}}, .extents = kView7NoHoles},
        {.values = "IVTIGH3KT", .code = 31, .at = kPlaneInfo, .extents = kView3},
        {.values = "IVTIGH3KT", .code = 61, .at = kPlaneInfo, .counts = {{"CIRCLE", 6}}, .extents = kView6},
        {.values = "IVTIGH3KT-137", .code = 61, .at = kPlaneInfo, .counts = {{"CIRCLE", 2}}},
        // The coloured model: its 34 solids, the four socket screws and three plugs (four solids
        // each) and, for "5, 6, 8", the four red sleeves; the pads' holes are holes of their
        // profiles, not differences.
        {.values = "IVTIGH3KT",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4,
         .styles = {{kBlue, 34}, {"solid_surface_lightgray", 28}, {"solid_surface_red", 4}},
         .boxes = {kPlate, kTaperedPlate, kRibPlus}},
        // The red sleeves stand in the foot pads' holes, at x = V(120) - V(18) and V(120): with the
        // far pads' row moved in to V(120) = 122.5 they stood at -+V(18)/2 = 150, apart from the
        // pads (5 groups standing apart against 1); they now move with the holes.
        {.values = "IVTIGH3KT",
         .label = "padsmovedin",
         .changes = "V(120) = 122.5",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4,
         .boxes = {{116.5, -220, -23.5, 128.5, -200, -11.5}, {-183.5, -220, -88.5, -171.5, -200, -76.5}}},
        {.values = "IVTIGH3KT-137",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28,
         .styles = {{kBlue, 34}, {"solid_surface_lightgray", 28}, {"solid_surface_red", 0}},
         .boxes = {kPlate, kTaperedPlate, kRibPlus}},
        // The simplified model's fourteen solids, the foot plate less its four holes for "5, 6, 8":
        // the holes reach 0.5 below the underside (a mesh-Boolean difference); the variant without
        // them gives the boxes.
        {.values = "IVTIGH3KT", .code = 13, .at = kBom, .solids = 14, .styles = {{kBlue, 14}}},
        {.values = "IVTIGH3KT-137",
         .code = 13,
         .at = kBom,
         .solids = 14,
         .styles = {{kBlue, 14}},
         .boxes = {kPlate, kDrum, kFootPlate, kBlock, kRibPlus}},
        // Codes the other TI roots would split into a view and a mode: not served, the
        // information entity unmoved; so is a code past the table.
        {.values = "IVTIGH3KT", .code = 23, .status = kNotServed, .at = kOrigin},
        {.values = "IVTIGH3KT", .code = 12, .status = kNotServed},
        {.values = "IVTIGH3KT", .code = 81, .status = kNotServed, .at = kOrigin},
        // The installation state must begin "Z1" (two bytes, case counts), the representation
        // with "S"; the state is tested first. Both after the records.
        text("z1", R"(T(1) = "Z1 mounted")", 51, 0),
        text("z2", R"(T(1) = "Z2")", 51, 1),
        text("lowerz1", R"(T(1) = "z1")", 51, 1),
        text("blankz1", R"(T(1) = " Z1")", 51, 1),
        text("m", R"(T(3) = "M")", 51, 2),
        text("both", "T(1) = \"Z2\"\nT(3) = \"M\"", 81, 1),
        {.values = "IVTIGH3KT",
         .label = "flat",
         .changes = "V(16) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTIGH3KT: IVTIGH3KT_VIEW4: the taper angle V16 = 0 is not between 0 and 180 degrees: the "
                  "flanks' height divides by its tangent"},
        // A taper angle of 0 or 180 degrees has a tangent that leaves the flanks' height undefined;
        // a top as wide as the lower face leaves the flanks no length (no crossing with the notch).
        {.values = "IVTIGH3KT",
         .label = "flat",
         .changes = "V(16) = 180",
         .code = 51,
         .status = kRefused,
         .fault = "IVTIGH3KT: IVTIGH3KT_VIEW5: the taper angle V16 = 180 is not between 0 and 180 degrees: the "
                  "flanks' height divides by its tangent"},
        // A foot plate exactly as deep as the square plate leaves the bosses between them no depth:
        // the models could not build them while the views drew them; every code refuses it, naming
        // both values, and a foot plate a little less or more deep builds.
        refused("deepfoot", "V(28) = 100", 13,
                "the foot plate V(28) = 100 must differ in depth from the square plate V(27) = 100: the bosses "
                "between them, (V(27) - V(28))/2 = 0 deep, must be deeper than 0.01, the thinnest the model's "
                "file holds for the housing's length V(102) = 500"),
        refused("deepfoot", "V(27) = 90\nV(28) = 90", 41,
                "the foot plate V(28) = 90 must differ in depth from the square plate V(27) = 90: the bosses "
                "between them, (V(27) - V(28))/2 = 0 deep, must be deeper than 0.01, the thinnest the model's "
                "file holds for the housing's length V(102) = 500"),
        refused("deepfoot", "V(27) = 90\nV(28) = 90", 11,
                "the foot plate V(28) = 90 must differ in depth from the square plate V(27) = 90: the bosses "
                "between them, (V(27) - V(28))/2 = 0 deep, must be deeper than 0.01, the thinnest the model's "
                "file holds for the housing's length V(102) = 500"),
        refused("thinbosses", "V(27) = 90\nV(28) = 90.004", 11,
                "the foot plate V(28) = 90.004 must differ in depth from the square plate V(27) = 90: the bosses "
                "between them, (V(27) - V(28))/2 = 0.002 deep, must be deeper than 0.01"),
        {.values = "IVTIGH3KT", .label = "shallowbosses", .changes = "V(28) = 99.5", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT", .label = "inwardbosses", .changes = "V(28) = 100.5", .code = 13, .at = kBom},
        // Side plates of no thickness (V71 = V70) or less (collars reaching past the drum's edges)
        // are left out of the coloured model, named.
        {.values = "IVTIGH3KT",
         .label = "thinside",
         .changes = "V(70) = 90",
         .code = 11,
         .note = "left out the outer side plates ((V(71) - V(70))/2 = 0 thick: the collars V(70) = 90 reach the "
                 "drum's edges V(71) = 90)",
         .at = kBom,
         .solids = 32 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "collarspastedges",
         .changes = "V(70) = 95.5",
         .code = 11,
         .note = "left out the outer side plates ((V(71) - V(70))/2 = -2.75 thick: the collars V(70) = 95.5 reach "
                 "the drum's edges V(71) = 90)",
         .at = kBom,
         .solids = 32 + 28 + 4},
        // The upper tie bar's notch, from V(87)/2 + V(76) - V(77) at the waist V(22) = 100 to V(87)/2 at
        // the rim, reaching the bar's edges -+V(71)/2 = -+42 about the mid-plane: as wide as the bar at
        // the waist it leaves the bar's base, 99 to 100; wider than the bar at V(48)/2 = 140 it cuts the
        // arms off where its walls cross the edges, 100 + 2 (199 - 100)/10 = 119.8 (the bar came out
        // reaching the rim beside the notch, crossing itself, or was not built).
        {.values = "IVTIGH3KT",
         .label = "notchonedges",
         .changes = "V(71) = 84\nV(87) = 88\nV(77) = 112",
         .code = 11,
         .at = kBom,
         .boxes = {{0, 99, -92, 270, 100, -8}}},
        {.values = "IVTIGH3KT",
         .label = "notchpastedges",
         .changes = "V(71) = 84\nV(87) = 100",
         .code = 11,
         .at = kBom,
         .boxes = {{0, 99, -92, 270, 119.8, -8}}},
        // The tapered block's flanks, V11 - V15 = 1 wide at 45 degrees, shorter than the 1.24 their
        // lower corners' rounding of 3 takes along them (and flanks turning inwards): the models
        // built no block (naming no rule) while the views drew it; every code refuses it, and a
        // flank a little longer builds.
        refused("shortflanks", "V(11) = 161", 41,
                "the tapered block's flanks, from V15 = 160 out to V11 = 161 at V16 = 135 degrees, 0.707107 long, must "
                "be longer than the 1.24264 their lower corners' rounding of the fixed radius 3 takes along them"),
        refused("inwardflanks", "V(11) = 150", 13, "IVTIGH3KT_VIEW13: the tapered block's flanks, from V15 = 160 out"),
        {.values = "IVTIGH3KT", .label = "flanksbeyondrounding", .changes = "V(11) = 162", .code = 11, .at = kBom},
        // The models refuse the same taper angles before they build anything.
        refused("flat", "V(16) = 180", 13,
                "IVTIGH3KT_VIEW13: the taper angle V16 = 180 is not between 0 and 180 degrees: the flanks' height "
                "divides by its tangent"),
        refused("flat", "V(16) = 0", 11,
                "IVTIGH3KT_VIEW11: the taper angle V16 = 0 is not between 0 and 180 degrees: the flanks' height "
                "divides by its tangent"),
        // Notch ends slanted by 0 or 90 degrees, and notch cutters of no length, leave the
        // gussets' notch cutters without volume: refused before anything is built.
        refused("notch90", "V(65) = 90", 13,
                "IVTIGH3KT_VIEW13: the notch ends' slant V(65) = 90 must lie strictly between 0 and 90 degrees"),
        refused("notch0", "V(65) = 0", 11,
                "IVTIGH3KT_VIEW11: the notch ends' slant V(65) = 0 must lie strictly between 0 and 90 degrees"),
        refused("nocutter", "V(52) = 0", 13,
                "IVTIGH3KT_VIEW13: the notch cutters' length V(52) = 0 must be greater than 0"),
        // (Every code refuses flanks of no length among the flanks too short for their rounding.)
        refused("square", "V(11) = 160", 41,
                "the tapered block's flanks, from V15 = 160 out to V11 = 160 at V16 = 135 degrees, 0 long, must be "
                "longer than the 1.24264 their lower corners' rounding of the fixed radius 3 takes along them"),
        // View 3's slope that meets the sector's edge (y = 110, from XL = 250) at none of the sector's
        // width up to XS = 270: level or crossing past XS (the edge then runs to XS), or starting
        // above it (no edge); a level slope was refused in view 3 alone. A drum inside the square
        // plate (no crossing with its sides).
        {.values = "IVTIGH3KT", .label = "level", .changes = "V(93) = 50", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "slopepastsector", .changes = "V(93) = 55", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "slopeabove", .changes = "V(91) = 65", .code = 31, .at = kPlaneInfo},
        // The square plate's corners rounded by V(47) = 0: sharp, the diagonal meeting the corner.
        {.values = "IVTIGH3KT",
         .label = "sharpcorners",
         .changes = "V(47) = 0",
         .code = 21,
         .at = kShaftInfo,
         .extents = kView2},
        {.values = "IVTIGH3KT",
         .label = "sharpcorners",
         .changes = "V(47) = 0",
         .code = 71,
         .at = kShaftInfo,
         .extents = kView7},
        // The models build the plate with sharp corners too (its arcs of no radius raised the
        // kernel's message box); corners rounded by less than the kernel keeps are refused.
        {.values = "IVTIGH3KT",
         .label = "sharpcorners",
         .changes = "V(47) = 0",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4,
         .boxes = {kPlate}},
        {.values = "IVTIGH3KT",
         .label = "sharpcorners",
         .changes = "V(47) = 0",
         .code = 13,
         .at = kBom,
         .solids = 14,
         .boxes = {kPlate}},
        // The simplified model keeps the coloured model's rules for the values both read.
        refused("nowaist13", "V(22) = 0", 13, "the drum's waist V(22) = 0 must be above 0.001"),
        // Collars spanning the square plate's length V(27) or more stand past its faces, the drum
        // running from collar to collar (its ends beside them are gone), in the models as in the
        // views.
        {.values = "IVTIGH3KT",
         .label = "collarspastplate13",
         .changes = "V(70) = 320",
         .code = 13,
         .at = kBom,
         .solids = 14,
         .boxes = {parttest::Box{-199, -199, -210, 199, 199, 110}}},
        {.values = "IVTIGH3KT",
         .label = "collarsatplate13",
         .changes = "V(70) = 100",
         .code = 13,
         .at = kBom,
         .solids = 14,
         .boxes = {kDrum}},
        {.values = "IVTIGH3KT",
         .label = "shortplate",
         .changes = "V(27) = 70",
         .code = 11,
         .at = Point{0, -180, -35},
         .boxes = {parttest::Box{-199, -199, -75, 199, 199, 5}}},
        {.values = "IVTIGH3KT", .label = "collarspastplate", .changes = "V(70) = 320", .code = 41, .at = kShaftInfo},
        // Foot holes V(121) = 12 on one another (V(29) apart along) and bosses without an inner face.
        refused("footholesmeet13", "V(29) = 6", 13,
                "IVTIGH3KT_SOLID13: the foot holes V(121) = 12 must lie apart, V(18) = 300 across and V(29) = 6 along"),
        refused("flatbosses13", "V(64) = 0.001", 13,
                "IVTIGH3KT_SOLID13: the bosses' inner face V(64) = 0.001 must be above 0.0052: a model whose square "
                "plate's side V(45) = 260 holds no solid thinner"),
        refused("tinycorners", "V(47) = 0.001", 13,
                "IVTIGH3KT_VIEW13: the square plate's corner radius V47/2 = 0.0005 must be 0 (sharp corners) or more "
                "than the kernel's tolerance 0.001"),
        // The diagonal towards (-V49, V49) finds the plate's rounded corner (at 121.2): one ending short
        // of it is taken on to the corner, in views 2 and 7 (they refused it while the other codes,
        // which do not draw it, built the size).
        {.values = "IVTIGH3KT",
         .label = "nodiagonal",
         .changes = "V(49) = 0",
         .code = 21,
         .at = kShaftInfo,
         .extents = kView2},
        {.values = "IVTIGH3KT",
         .label = "shortdiagonal",
         .changes = "V(49) = 121",
         .code = 71,
         .at = kShaftInfo,
         .extents = kView7},
        // A drum narrower than the square plate stands inside it: the plate's face alone; one as wide
        // as the plate's diagonal would hide the corners the outline is drawn from.
        {.values = "IVTIGH3KT",
         .label = "drum",
         .changes = "V(48) = 250",
         .code = 21,
         .at = kShaftInfo,
         .extents = kView2},
        // A drum as wide as the plate's diagonal or wider hides its corners: the face is the drum's (it
        // was refused in every code; the models built it), past the housing's top too.
        {.values = "IVTIGH3KT", .label = "widedrum", .changes = "V(48) = 370", .code = 13, .at = kBom, .solids = 14},
        {.values = "IVTIGH3KT",
         .label = "widedrum",
         .changes = "V(48) = 425",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"ARC w1", 7}}},
        {.values = "IVTIGH3KT",
         .label = "smallplate",
         .changes = "V(45) = 130",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"ARC w1", 7}}},
        {.values = "IVTIGH3KT",
         .label = "smallplate",
         .changes = "V(45) = 130",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        // A foot cross member of no depth between the feet, V(29) = V(28)/2 (refused before in every
        // code): the coloured model goes without it and the drain plug screwed into its underside,
        // naming both, and the other codes draw the size. One
        // deeper but thinner than the model's file holds is refused in every code; a cross member whose
        // chamfer V(116) - V(115) has no size keeps its corner square, naming it.
        {.values = "IVTIGH3KT",
         .label = "nocrossmember",
         .changes = "V(29) = 45",
         .code = 11,
         .note = "left out the drain plug (the foot cross member it screws into is left out); "
                 "left out the foot cross member (2 V(29) - V(28) = 0 (V(29) = 45, V(28) = 90): it has no depth)",
         .at = kBom,
         .solids = 34 + 24 + 4 - 1},
        {.values = "IVTIGH3KT", .label = "nocrossmember", .changes = "V(29) = 45", .code = 41, .at = kShaftInfo},
        refused("thincrossmember", "V(29) = 45.004", 41,
                "the foot cross member between the feet, 2 V(29) - V(28) = 0.008 deep (V(29) = 45.004, V(28) = 90), "
                "must be deeper than 0.01, the thinnest the model's file holds for the housing's length V(102) = 500"),
        refused("thincrossmember", "V(29) = 45.004", 11,
                "the foot cross member between the feet, 2 V(29) - V(28) = 0.008"),
        {.values = "IVTIGH3KT",
         .label = "crossmemberdeep",
         .changes = "V(29) = 45.01",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "squarecrossmember",
         .changes = "V(115) = 102\nV(116) = 87.5",
         .code = 11,
         .note = "left out the foot cross member's chamfer (V(116) - V(115) = -14.5: it has no size, the corner is "
                 "square)",
         .at = kBom,
         .solids = 34 + 28 + 4},
        // A square cross member of no height, the upper step V(118) on the pads' level V(115): its
        // profile is flat (the kernel raised a message box while the other codes drew the size), and
        // the coloured model goes without it, naming it.
        {.values = "IVTIGH3KT",
         .label = "flatcrossmember",
         .changes = "V(116) = 80\nV(118) = 90",
         .code = 11,
         .note = "left out the drain plug (the foot cross member it screws into is left out); "
                 "left out the foot cross member (V(118) - V(115) = 0 (V(118) = 90, V(115) = 90): it has no height)",
         .at = kBom,
         .solids = 34 + 24 + 4 - 1},
        {.values = "IVTIGH3KT",
         .label = "flatcrossmember",
         .changes = "V(116) = 80\nV(118) = 90",
         .code = 41,
         .at = kShaftInfo},
        // With the arch tops V(12) and the undersides V(95) lower no other piece meets the drain plug:
        // kept without its cross member, it stood apart from the housing (its four solids a second group).
        {.values = "IVTIGH3KT",
         .label = "drainplugapart",
         .changes = "V(12) = 150\nV(95) = 252.5\nV(115) = 101.5\nV(118) = 101.5",
         .code = 11,
         .note = "left out the drain plug (the foot cross member it screws into is left out); left out the foot cross "
                 "member (V(118) - V(115) = 0 (V(118) = 101.5, V(115) = 101.5): it has no height); left out the tie "
                 "bar's and the ring segment's dovetail (its flanks meet before the arch tops: V(12) + V(68)/2 - V(95) "
                 "+ V(113) = -47.5)",
         .at = Point{0, -150, -50},
         .solids = 34 + 24 + 4 - 1},
        // A shaft sector no wider than the square plate stands clear of its faces: the front views draw
        // its own outline in place of the chords the faces cut (they refused it, naming the rule, in
        // every code; the models built it).
        {.values = "IVTIGH3KT",
         .label = "sector",
         .changes = "V(31) = 100",
         .code = 71,
         .at = kShaftInfo,
         .extents = kView7},
        {.values = "IVTIGH3KT",
         .label = "sector",
         .changes = "V(31) = 60",
         .code = 21,
         .at = kShaftInfo,
         .extents = kView2},
        {.values = "IVTIGH3KT", .label = "sector", .changes = "V(31) = 88.5", .code = 11, .at = kBom},
        // The lugs, shaft sectors and tapered block round corners by 3: the models refuse a set too
        // small for them, naming the value, at a hundredth of the set in every code.
        parttest::scaledCopy(refused("", "", 13,
                                     "IVTIGH3KT_VIEW13: the lugs' length V106 = 0.2 must be greater than 6, the room "
                                     "their corners of the fixed radius 3 take"),
                             parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(refused("", "", 11,
                                     "IVTIGH3KT_VIEW11: the lugs' length V106 = 2 must be greater than 6, the room "
                                     "their corners of the fixed radius 3 take"),
                             kTenth, kNotLengths),
        // The plugs' heads are 13 across where their sockets fit: at ten times the set their sockets
        // V(41) = 100 across flats once left each head two of its four solids (60 solids for 66);
        // the heads now grow with their sockets and the model is whole, as with the sockets of the
        // set (V(41) = 1 scaled to 10). At a hundred times the set the plugs' layer of the fixed 0.1
        // behind the sockets, and the screws' edges of 0.2, came out flat in the file (14 solids left out).
        parttest::scaledCopy({.values = "IVTIGH3KT", .code = 11, .at = kBom, .solids = 34 + 28 + 4}, parttest::kTenfold,
                             kNotLengths),
        withLabel(parttest::scaledCopy(
                      {.values = "IVTIGH3KT", .changes = "V(41) = 1", .code = 11, .at = kBom, .solids = 34 + 28 + 4},
                      parttest::kTenfold, kNotLengths),
                  "tenfoldsetplugs"),
        parttest::scaledCopy(refused("", "", 11,
                                     "IVTIGH3KT_VIEW11: the housing's extent from the output axis, the largest of V46 "
                                     "= 20000, V102 - V46 = 30000, V95 = 22000 and V96 = 16000, must be at most 4000"),
                             parttest::kHundredfold, kNotLengths),
        // A shaft sector no longer than its rounding of 3 (V52 - V26 + 0.1 = 2.1) has the rounding cut
        // where it ends in the tapered plate (every code refused it); one starting at the plate's inner
        // face or inside the plate stands nowhere out of it: the models go without the sectors (the
        // coloured model's notch cutters, running from there, reach no gusset), naming them (every
        // code refused it). Starting at the far end they lie outside the housing, refused.
        {.values = "IVTIGH3KT", .label = "narrowsector", .changes = "V(52) = 32", .code = 13, .at = kBom},
        {.values = "IVTIGH3KT", .label = "narrowsector", .changes = "V(52) = 32", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT", .label = "thinsector", .changes = "V(52) = 30.01", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "sectorinplate",
         .changes = "V(52) = 30",
         .code = 13,
         .note = "left out the shaft sectors (their start V(52) = 30 from the far end not beyond the tapered plate's "
                 "inner face V(26) = 30: they lie inside the plate)",
         .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "sectorinplate",
         .changes = "V(52) = 25",
         .code = 11,
         .note = "left out the shaft sectors (their start V(52) = 25 from the far end not beyond the tapered plate's "
                 "inner face V(26) = 30: they lie inside the plate); left out the gussets' notches (the cutters' "
                 "start V(52) = 25 from the far end not beyond the tapered plate's inner face V(26) = 30: they reach "
                 "no gusset)",
         .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "sectornearend",
         .changes = "V(52) = 0.5",
         .code = 13,
         .note = "left out the shaft sectors (their start V(52) = 0.5 from the far end not beyond the tapered plate's "
                 "inner face V(26) = 30: they lie inside the plate)",
         .at = kBom},
        refused("sectoroutside", "V(52) = 0", 11,
                "IVTIGH3KT_VIEW11: the shaft sectors' start V52 = 0 from the far end must be greater than 0: at the "
                "far end or beyond it the sectors and their ellipses lie outside the housing"),
        // A left plate whose root, past its fillet, lies at or above the near end's top has no height:
        // the coloured model goes without it, naming it (it was refused there and drawn elsewhere).
        {.values = "IVTIGH3KT",
         .label = "leftplateout",
         .changes = "V(60) = 148.5",
         .code = 11,
         .note = "left out the left plate (the ribs' root level V(60) - V(61)/2 - V(101) = 93.5, past its fillet to "
                 "95.3787, does not lie below the near end's top V(97) = 60)",
         .at = kBom},
        // The views refuse what the models' rounded corners need, and draw the short sector they build.
        // Views 2 and 7 leave out the sectors' end, ellipses (the wide arcs) and axis where the models
        // go without them, the edges along them ending at the plate's face.
        {.values = "IVTIGH3KT", .label = "narrowsector31", .changes = "V(52) = 32", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "sectorinplate31", .changes = "V(52) = 29", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "sectorinplate41", .changes = "V(26) = 45", .code = 41, .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "sectorinplate",
         .changes = "V(52) = 30",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"ARC w2", 0}},
         .extents = kView2},
        {.values = "IVTIGH3KT",
         .label = "sectorinplate",
         .changes = "V(52) = 20",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"ARC w2", 0}},
         .extents = kView7},
        {.values = "IVTIGH3KT",
         .label = "thinsector",
         .changes = "V(52) = 30.01",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"ARC w2", 49}}},
        refused("sectoroutside", "V(52) = -1", 21,
                "the shaft sectors' start V52 = -1 from the far end must be greater than 0: at the far end or beyond "
                "it the sectors and their ellipses lie outside the housing"),
        // A boss that cannot hold its hole of 13 clear of its edges goes without the hole and its plug
        // in every code (refused in every code before): the coloured model names them (four solids a
        // plug), views 2 and 7 draw no plug there (its one circle), the simplified model drills none.
        // The -z plug stands at x = XF - V56 like the +z one, so a hole at the +z boss's edge leaves it
        // no seat either; a -z hole of its own, V(78), off its boss leaves the +z plug in place.
        {.values = "IVTIGH3KT",
         .label = "bosshole",
         .changes = "V(56) = 31",
         .code = 11,
         .note = "left out the +z boss's hole of 13 and its plug (its hole at x = XF - V56 = 269 (V64 = 76, the boss "
                 "from the tapered plate's inner face x = XF - V26 = 270 back to XF - V57 = 268, narrowing to XF + "
                 "V27/2 - V28/2 - V58 = 241) does not fit inside the boss's face); left out the -z boss's plug (its "
                 "plug's seat of 13 at x = XF - V56 = 269 (its hole at x = XF - V78 = 250, V64 = 76, V63 = 90) does "
                 "not fit inside the boss's face)",
         .at = kBom,
         .solids = 66 - 8},
        {.values = "IVTIGH3KT", .label = "bosshole", .changes = "V(56) = 31", .code = 13, .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "bosshole",
         .changes = "V(56) = 31",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVTIGH3KT",
         .label = "bossholeminus",
         .changes = "V(78) = 30",
         .code = 11,
         .note = "left out the -z boss's hole of 13 and its plug (its hole at x = XF - V78 = 270 (V64 = 76, V63 = "
                 "90) does not fit inside the boss's face)",
         .at = kBom,
         .solids = 66 - 4},
        {.values = "IVTIGH3KT",
         .label = "bossholeminus",
         .changes = "V(78) = 30",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVTIGH3KT",
         .label = "bossholeminus",
         .changes = "V(78) = 30",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"CIRCLE", 1}}},
        // A boss whose straight part ends inside the tapered plate (V(57) below V(26)) stands out
        // from the plate's face along its slanted sides, its hole inside them: it builds and draws
        // (refused in every code before, its outline folding back into the plate).
        {.values = "IVTIGH3KT", .label = "bossinplate", .changes = "V(57) = 28", .code = 11, .at = kBom, .solids = 66},
        {.values = "IVTIGH3KT", .label = "bossinplate", .changes = "V(57) = 28", .code = 13, .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "bossinplate",
         .changes = "V(57) = 28",
         .code = 21,
         .at = kShaftInfo,
         .extents = kView2},
        // With the arch tops V(12) and the undersides V(95) lower and a foot plate deeper than the
        // square plate, the -z boss about V(119) - V(95) lies below the arch tops past the far foot,
        // in the far arch's opening: it met no part of the housing (the models in two groups). Every
        // code goes without it and its plug, the models naming it; a boss reaching the far foot's
        // rounding (V(119) = 86.6, 86.42 the limit), or beside the -z gusset (its inner face V(71)/2
        // within the boss's span V(27)/2 .. V(28)/2), stands on it and is built and drawn.
        {.values = "IVTIGH3KT",
         .label = "bossapart",
         .changes = kBossApart,
         .code = 11,
         .note = "left out the -z boss, its hole of 13 and its plug (its face about y = V(119) - V(95) = -185 (V(64) = "
                 "64, V(63) = 90, V(57) = 32, V(58) = 64) lies wholly below the arch tops -V(12) = -146, in the far "
                 "arch's opening past the far foot V(120) + (V(28) - V(29))/2 + 0.1 = 159.35 and its rounding of "
                 "radius V(95) - V(12) = 122, beside no gusset (from V(113) - V(95) = -238 up, V(71)/2 = 45 to "
                 "V(66)/2 = 100 off the mid-plane, V(96) + V(101) - V(117) = -40 along): it would meet no part of the "
                 "housing); " +
                 std::string(kBossApartDovetail),
         .at = Point{0, -146, -41},
         .solids = 66 - 5},
        {.values = "IVTIGH3KT",
         .label = "bossapart",
         .changes = kBossApart,
         .code = 13,
         .note =
             "left out the -z boss (its face about y = V(119) - V(95) = -185 (V(64) = 64, V(63) = 90, V(57) = 32, "
             "V(58) = 64) lies wholly below the arch tops -V(12) = -146, in the far arch's opening past the far "
             "foot V(120) + (V(28) - V(29))/2 + 0.1 = 159.35 and its rounding of radius V(95) - V(12) = 122, beside "
             "no gusset (from V(113) - V(95) = -238 up, V(71)/2 = 45 to V(66)/2 = 100 off the mid-plane, V(96) + "
             "V(101) - V(117) = -40 along): it would meet no part of the housing)",
         .at = Point{0, -146, -41},
         .solids = 13},
        {.values = "IVTIGH3KT",
         .label = "bossapart",
         .changes = kBossApart,
         .code = 71,
         .at = Point{0, -146},
         .counts = {{"CIRCLE", 0}, {"LINE", 80}}},
        {.values = "IVTIGH3KT",
         .label = "bossapart",
         .changes = kBossApart,
         .code = 21,
         .at = Point{0, -146},
         .counts = {{"CIRCLE", 1}}},
        {.values = "IVTIGH3KT",
         .label = "bossonrounding",
         .changes = std::string(kBossApart) + "\nV(119) = 86.6",
         .code = 11,
         .note = kBossApartDovetail,
         .at = Point{0, -146, -41},
         .solids = 66},
        {.values = "IVTIGH3KT",
         .label = "bossonrounding",
         .changes = std::string(kBossApart) + "\nV(119) = 86.6",
         .code = 13,
         .at = Point{0, -146, -41},
         .solids = 14},
        {.values = "IVTIGH3KT",
         .label = "bossonrounding",
         .changes = std::string(kBossApart) + "\nV(119) = 86.6",
         .code = 71,
         .at = Point{0, -146},
         .counts = {{"CIRCLE", 1}, {"LINE", 110}}},
        {.values = "IVTIGH3KT",
         .label = "bossongusset",
         .changes = std::string(kBossApart) + "\nV(71) = 81.5",
         .code = 11,
         .note = kBossApartDovetail,
         .at = Point{0, -146, -41},
         .solids = 66},
        {.values = "IVTIGH3KT",
         .label = "bossongusset",
         .changes = std::string(kBossApart) + "\nV(71) = 81.5",
         .code = 13,
         .at = Point{0, -146, -41},
         .solids = 14},
        // Views 3 and 6 draw the bosses' corner cut on the side of the boss alone: without the -z
        // boss the mirrored half runs from the step straight down to the foot plate's face (three
        // lines fewer in view 3, four in view 6: the cut and its edges), as the models build it.
        {.values = "IVTIGH3KT",
         .label = "bossapart",
         .changes = kBossApart,
         .code = 31,
         .at = Point{0, -41},
         .counts = {{"LINE", 91}}},
        {.values = "IVTIGH3KT",
         .label = "bossapart",
         .changes = kBossApart,
         .code = 61,
         .at = Point{0, -41},
         .counts = {{"LINE", 95}}},
        // Bosses whose slanted sides narrow by more than half their height (V(64) = 60 and V(63) = 62
        // below twice the corner cut V(58) - V(57) = 32) end in the point where the sides meet, their
        // outlines crossing themselves no longer: the +z boss at x = 268 - 27 x 30/32 = 242.69 (not
        // at 241), the -z boss at 252 - 31 x 30/31 = 222 (not at 221), both holes inside them; views
        // 2 and 7 draw the boss's end cuts and its face's meeting alike (eleven lines, not fourteen).
        {.values = "IVTIGH3KT",
         .label = "bossesmeet",
         .changes = kBossesMeet,
         .code = 11,
         .at = kBom,
         .solids = 66,
         .boxes = {{242.6875, -150, -5, 270, -90, 0}, {222, -150, -100, 270, -90, -95}}},
        {.values = "IVTIGH3KT",
         .label = "bossesmeet",
         .changes = kBossesMeet,
         .code = 13,
         .at = kBom,
         .solids = 14,
         .boxes = {{242.6875, -150, -5, 270, -90, 0}, {222, -150, -100, 270, -90, -95}}},
        {.values = "IVTIGH3KT",
         .label = "bossesmeet",
         .changes = kBossesMeet,
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"LINE", 98}, {"CIRCLE", 1}}},
        {.values = "IVTIGH3KT",
         .label = "bossesmeet",
         .changes = kBossesMeet,
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"LINE", 109}, {"CIRCLE", 1}}},
        // A face V(64) = 96 wider than the outline V(63) = 90: views 2 and 7 draw the wider height as
        // the boss's outline and silhouette and the narrower as its face, set in by 3 all round, as
        // for V(63) = 96 and V(64) = 90 (the face's lines crossed the outline before); the same
        // fourteen lines of the boss.
        {.values = "IVTIGH3KT",
         .label = "facewider",
         .changes = "V(64) = 96",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"LINE", 101}},
         .extents = kView2},
        {.values = "IVTIGH3KT",
         .label = "facewider",
         .changes = "V(64) = 96",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"LINE", 112}},
         .extents = kView7},
        {.values = "IVTIGH3KT",
         .label = "outlinewider",
         .changes = "V(63) = 96\nV(64) = 90",
         .code = 21,
         .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "outlinewider",
         .changes = "V(63) = 96\nV(64) = 90",
         .code = 71,
         .at = kShaftInfo},
        // A corner cut past the far end (V(58) = 256): the +z boss's sides meet at x = 230.85 and it
        // holds its hole; the -z boss's straight part runs back past the tapered plate, its face
        // keeping nothing out of it where its sides meet: it is built as its outline stands, without
        // its hole (every code built before, as now).
        {.values = "IVTIGH3KT",
         .label = "cutpastend",
         .changes = "V(58) = 256",
         .code = 11,
         .note = "left out the -z boss's hole of 13 and its plug (its hole at x = XF - V78 = 250 (V64 = 76, V63 = 90) "
                 "does not fit inside the boss's face)",
         .at = kBom,
         .solids = 62},
        // The sector's ellipses spread from its end towards the step by V55 - 0.34 V26 - 0.66 V51 + 3
        // (+ 3.5 the lower one): a set-back or a notch that leaves them no spread draws the end's
        // straight edge alone (refused in every code before); thin ones still draw. A step nearer
        // the plate than its chamfer V50 cuts the chamfer, the floor left out of the outline.
        {.values = "IVTIGH3KT",
         .label = "sectorsetback",
         .changes = "V(55) = 40.1",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"ARC w2", 119}},
         .extents = kView2},
        {.values = "IVTIGH3KT", .label = "sectorsetback", .changes = "V(55) = 40.3", .code = 71, .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "sectornotch",
         .changes = "V(51) = 200",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"ARC w2", 0}},
         .extents = kView7},
        {.values = "IVTIGH3KT", .label = "sectornotch", .changes = "V(51) = 200", .code = 11, .at = kBom, .solids = 66},
        {.values = "IVTIGH3KT",
         .label = "stepcutschamfer",
         .changes = "V(55) = 35",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"ARC w2", 0}},
         .extents = kView2},
        {.values = "IVTIGH3KT",
         .label = "stepcutschamfer",
         .changes = "V(55) = 35",
         .code = 71,
         .at = kShaftInfo,
         .extents = kView7},
        {.values = "IVTIGH3KT", .label = "stepcutschamfer", .changes = "V(55) = 35", .code = 13, .at = kBom},
        // Ribs and lugs starting at or within the tapered plate's inner face have no length: refused
        // in every code; just outside it they still build and draw.
        refused("setbackinplate", "V(55) = 30", 11,
                "the ribs' and lugs' set-back from the far end, outside the tapered plate, V(55) = 30 must be above "
                "V(26) = 30"),
        refused("setbackinplate", "V(55) = 30", 41, "the ribs' and lugs' set-back from the far end"),
        {.values = "IVTIGH3KT",
         .label = "setbackonplate",
         .changes = "V(55) = 30.5",
         .code = 11,
         .at = kBom,
         .solids = 66},
        {.values = "IVTIGH3KT", .label = "setbackonplate", .changes = "V(55) = 30.5", .code = 71, .at = kShaftInfo},
        // View 3's sector step beyond the bosses' corner cut crossed its bottom line (error 97 in
        // SORT_EL): refused from the cut's end V(58) = 64 on, in every code. A step just inside the
        // cut's start, or on the cut (it meets the cut and the outline runs on down it), still
        // draws. No set-back at all leaves the sector's ellipses no half-axis: refused in view 3 as
        // in views 2 and 7, which draw them.
        refused("sectorstep", "V(52) = 160", 31,
                "the sector's ellipses' centre from the far end V(52) = 160 must be below the bosses' corner cut's "
                "end max(V(58), V(58) - V(27)/2 + V(28)/2) = 64"),
        refused("sectorstep", "V(52) = 64", 11,
                "the sector's ellipses' centre from the far end V(52) = 64 must be below the bosses' corner cut's "
                "end max(V(58), V(58) - V(27)/2 + V(28)/2) = 64"),
        {.values = "IVTIGH3KT", .label = "sectorstepinside", .changes = "V(52) = 58", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "sectorsteponcut", .changes = "V(52) = 62", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "sectorstepatcutend", .changes = "V(52) = 63.9", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "sectorstepatcutend", .changes = "V(52) = 63.9", .code = 71, .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "sectorstepatcutend",
         .changes = "V(52) = 63.9",
         .code = 11,
         .at = kBom,
         .solids = 66},
        // A housing so short that the bosses' 45-degree corner cut ends over the drum (refused before,
        // the outline of views 3 and 6 folding back over the drum, error 97 in SORT_EL): the drum
        // takes in what lies over its width. The cut starts on the drum's edge (V(102) = 399), or
        // past it and runs down to that edge (403: from (144, 0) to (140, 4), then down the edge);
        // a foot plate deeper than the plate (V(28) = 110) has the face run straight on to the drum,
        // also where the drum's edge lies only past the cut's start 231 (V(48) = 466; the outline's
        // drum edge crossed the cut before).
        // A drum reaching past the outline's step at the far end, 199 - 40 = 159, has the face run
        // straight on from the step; one reaching the tapered plate's inner face 169 is refused.
        {.values = "IVTIGH3KT", .label = "cornerpastdrum", .changes = "V(102) = 399", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT",
         .label = "cornerpastdrum",
         .changes = "V(102) = 399",
         .code = 13,
         .at = kBom,
         .solids = 14},
        {.values = "IVTIGH3KT", .label = "cornerondrumcut", .changes = "V(102) = 403", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "cornerondrumcut", .changes = "V(102) = 403", .code = 61, .at = kPlaneInfo},
        {.values = "IVTIGH3KT",
         .label = "cornerpastdrumdeepfoot",
         .changes = "V(102) = 399\nV(28) = 110",
         .code = 61,
         .at = kPlaneInfo},
        {.values = "IVTIGH3KT",
         .label = "drumovercutdeepfoot",
         .changes = "V(28) = 110\nV(48) = 466",
         .code = 31,
         .at = kPlaneInfo},
        {.values = "IVTIGH3KT",
         .label = "drumpaststep",
         .changes = "V(102) = 399\nV(48) = 330",
         .code = 31,
         .at = kPlaneInfo},
        {.values = "IVTIGH3KT",
         .label = "drumpaststep",
         .changes = "V(102) = 399\nV(48) = 336",
         .code = 61,
         .at = kPlaneInfo},
        refused("druminplate", "V(102) = 399\nV(48) = 338", 61,
                "the drum's edge V(48)/2 = 169, past the bosses' 45-degree corner cut, must lie before the tapered "
                "plate's inner face V(102) - V(46) - V(26) = 169: the drum would run into the plate"),
        refused("druminplate", "V(102) = 399\nV(48) = 338", 11, "the drum's edge V(48)/2 = 169, past the bosses'"),
        {.values = "IVTIGH3KT", .label = "cornerondrum", .changes = "V(102) = 404", .code = 31, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "cornerondrum", .changes = "V(102) = 404", .code = 61, .at = kPlaneInfo},
        // The +z boss's hole of 13 at x = 244 touching, within the kernel's tolerance, the tapered
        // plate's inner face 250.5 that cuts a boss whose straight part ends inside the plate: the
        // coloured model refused it naming no value ("the +z boss was not built"); it goes without
        // the hole (and its plug, as views 2 and 7 do).
        {.values = "IVTIGH3KT",
         .label = "bossholeatplate",
         .changes = "V(102) = 455\nV(46) = 170.5\nV(26) = 34\nV(56) = 40.5\nV(57) = 31.5\nV(58) = 60\nV(27) = "
                    "87.5\nV(28) = 95.5\nV(64) = 84",
         .code = 11,
         .note = "left out the +z boss's hole of 13 and its plug (its hole at x = XF - V56 = 244 (V64 = 84, the boss "
                 "from the tapered plate's inner face x = XF - V26 = 250.5 back to XF - V57 = 253, narrowing to XF + "
                 "V27/2 - V28/2 - V58 = 220.5) does not fit inside the boss's face); left out the -z boss's plug (its "
                 "plug's seat of 13 at x = XF - V56 = 244 (its hole at x = XF - V78 = 234.5, V64 = 84, V63 = 90) does "
                 "not fit inside the boss's face)",
         .at = Point{0, -180, -43.75},
         .solids = 58},
        refused("nosetback", "V(55) = 0", 31,
                "the ribs' and lugs' set-back from the far end, outside the tapered plate, V(55) = 0 must be above "
                "V(26) = 30"),
        // Notch ends slanted so far that they meet in the notch's middle, V(74)/2 tan V(65) in from
        // its root, before its narrow side: the notch is a V (the coloured model's cutters, view 4,
        // views 2 and 7 drawing the ends' run as half the notch). Upright ends (90 degrees) still
        // draw in view 4. A V shallower than the kernel's tolerance is refused in every code.
        {.values = "IVTIGH3KT", .label = "notchends", .changes = "V(65) = 20", .code = 41, .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "notchends",
         .changes = "V(65) = 20",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT", .label = "notchends", .changes = "V(65) = 20", .code = 21, .at = kShaftInfo},
        refused("flatvnotch", "V(65) = 0.001", 11,
                "the notch ends' slant V65 = 0.001 degrees makes their run (V66 - V67)/2 tan(90 - V65) (V66 = 200, "
                "V67 = 160) take half the notch V74/2 = 30: they meet V74/2 tan V65 = 0.000523964 in from its root, "
                "which must be more than the kernel's tolerance 0.001"),
        refused("flatvnotch", "V(65) = 0.001", 41, "the notch ends' slant V65 = 0.001 degrees"),
        {.values = "IVTIGH3KT",
         .label = "shallowvnotch",
         .changes = "V(65) = 0.01",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        // Notch ends as far out as each other: the gussets' cutters had no width and the coloured
        // model's notched gussets were not built; the gussets now stand uncut.
        {.values = "IVTIGH3KT",
         .label = "flushnotch",
         .changes = "V(67) = 200",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT", .label = "deepnotch", .changes = "V(66) = 282.5", .code = 71, .at = kShaftInfo},
        {.values = "IVTIGH3KT", .label = "deepnotch", .changes = "V(67) = 80", .code = 13, .at = kBom, .solids = 14},
        {.values = "IVTIGH3KT", .label = "notchendsapart", .changes = "V(65) = 35", .code = 41, .at = kShaftInfo},
        // Ends at 45 degrees that run (200 - 160)/2 = 20, half the notch V(74)/2, meet on its narrow
        // side: the cutters' narrow side, one point, came out a hair long in the computed run and
        // left both notched gussets open (a failed part naming no value, found by a one-value scan).
        {.values = "IVTIGH3KT",
         .label = "notchendsonnarrowside",
         .changes = "V(74) = 40",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "notchendsonnarrowside",
         .changes = "V(74) = 40",
         .code = 41,
         .at = kShaftInfo},
        {.values = "IVTIGH3KT", .label = "uprightnotchends", .changes = "V(65) = 90", .code = 41, .at = kShaftInfo},
        // A floor bar starting at or past the tapered plate's inner face has no length: the coloured
        // model goes without it, naming it (it failed there while the other codes drew the size).
        {.values = "IVTIGH3KT",
         .label = "floorbarout",
         .changes = "V(23) = 275",
         .code = 11,
         .note = "left out the floor bar (its left end V(23) = 275 not before the tapered plate's inner face V(102) - "
                 "V(46) - V(26) = 270: it has no length)",
         .at = kBom,
         .solids = 65},
        // The fixed gussets stand at fixed places, sqrt 2 (V(117) - V(96) - V(101)) long: the first,
        // that short, stood in the air before the square plate's front face; it is left out, naming it.
        {.values = "IVTIGH3KT",
         .label = "fixedgussetout",
         .changes = "V(117) = 208",
         .code = 11,
         .note = "left out the first fixed gusset (sqrt 2 (V(117) - V(96) - V(101)) = 11.3137 long, it does not reach "
                 "the square plate between its back face z = -V(27) = -100 and its front face z = 0)",
         .at = kBom,
         .solids = 65},
        // The screw rows stand on the tapered plate's inner face, below its top V(13): above it the
        // screws stood in the air beside the housing. Every code goes without an upper row there (the
        // coloured model naming its two screws, views 2, 4, 5 and 7 drawing no heads or centre lines
        // for them) and refuses a lower row there, about which the gussets' notch lies; just below
        // the top they build.
        {.values = "IVTIGH3KT",
         .label = "screwsabove",
         .changes = "V(108) = 400",
         .code = 11,
         .note = "left out the upper socket screws (V(108) - V(95) = 180: their row lies off the tapered plate's "
                 "inner face, between its lower edge -V(12) = -180 and its top V(13) = 120)",
         .at = kBom,
         .solids = 58},
        {.values = "IVTIGH3KT",
         .label = "screwsabove",
         .changes = "V(108) = 400",
         .code = 51,
         .at = kShaftInfo,
         .counts = {{"CIRCLE", 2}, {"LINE w2", 6}}},
        {.values = "IVTIGH3KT",
         .label = "screwsabove",
         .changes = "V(108) = 400",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"LINE w1", 62}, {"LINE w2", 34}}},
        refused("lowerscrewsabove", "V(107) = 400", 11,
                "the lower screw row V(107) - V(95) = 180 must lie on the tapered plate's inner face, between its "
                "lower edge -V(12) = -180 and its top V(13) = 120: the screws would stand off the housing"),
        refused("lowerscrewsabove", "V(107) = 400", 41,
                "the lower screw row V(107) - V(95) = 180 must lie on the tapered plate's inner face, between its "
                "lower edge -V(12) = -180 and its top V(13) = 120: the screws would stand off the housing"),
        {.values = "IVTIGH3KT",
         .label = "screwsbelowtop",
         .changes = "V(108) = 339",
         .code = 11,
         .at = kBom,
         .solids = 66},
        refused("footsunder", "V(95) = 0", 21, kFeetUnder + "V(95) = 0 must be at or above V(12) = 180"),
        refused("archesunder", "V(12) = 720", 71, kFeetUnder + "V(95) = 220 must be at or above V(12) = 720"),
        refused("feetabove", "V(95) = 179", 11, kFeetUnder + "V(95) = 179 must be at or above V(12) = 180"),
        // Feet of no height: the arches have no roundings, the underside running straight on, in every
        // code (the views failed drawing arcs of no radius and the models went without the foot walls,
        // the side plates and the foot plate). V(108) = 290 keeps the upper screws on the plate.
        {.values = "IVTIGH3KT",
         .label = "feetnoheight",
         .changes = "V(95) = 180\nV(108) = 290",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "feetnoheight",
         .changes = "V(95) = 180\nV(108) = 290",
         .code = 13,
         .at = kBom,
         .solids = 14},
        {.values = "IVTIGH3KT",
         .label = "feetnoheight",
         .changes = "V(95) = 180\nV(108) = 290",
         .code = 21,
         .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "feetnoheight",
         .changes = "V(95) = 180\nV(108) = 290",
         .code = 41,
         .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "feetnoheight",
         .changes = "V(95) = 180\nV(108) = 290",
         .code = 51,
         .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "feetnoheight",
         .changes = "V(95) = 180\nV(108) = 290",
         .code = 71,
         .at = kShaftInfo},
        {.values = "IVTIGH3KT", .label = "footsjustunder", .changes = "V(95) = 181", .code = 21, .at = kShaftInfo},
        // The ring segment's dovetail flanks then meet the arch tops past the ring's sides: the
        // coloured model's ring was not built.
        {.values = "IVTIGH3KT",
         .label = "footsjustunder",
         .changes = "V(95) = 181",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        refused("nearendtop", "V(97) = 240", 21, "the near end's top V(97) = 240 must be below V(45)/2 = 130"),
        {.values = "IVTIGH3KT", .label = "nearendtop", .changes = "V(97) = 125", .code = 71, .at = kShaftInfo},
        refused("nofeet", "V(18) = 0", 71, "the feet's distance V(18) = 0 must be above 0"),
        refused("nosocket", "V(41) = 0", 21, "the plugs' hexagon sockets across flats V(41) = 0 must be above 0"),
        // Sockets wider than the coloured model's plugs of 13 and 10.4 across hold: the heads grow
        // with them, so the model is whole and every code draws the size (views 2 and 7 drew it).
        {.values = "IVTIGH3KT",
         .label = "widesocket",
         .changes = "V(41) = 14",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT", .label = "widesocket", .changes = "V(41) = 14", .code = 71, .at = kShaftInfo},
        refused("nodrum", "V(48) = 0", 61, "the drum V(48) = 0 must be above 0"),
        refused("noblock", "V(11) = 0", 51, "the block's width at its top V(11) = 0 must be above 0"),
        refused("nosector", "V(31) = 0", 41, "the shaft sector V(31) = 0 must be above 0"),
        refused("noscrews", "V(103) = 0", 41, "the screw heads V(103) = 0 must be above 0"),
        refused("screwsmet", "V(109) = 0", 41, "the screws' distance V(109) = 0 must be above 0"),
        refused("nofootholes", "V(121) = 0", 61, "the foot holes V(121) = 0 must be above 0"),
        // The coloured model's pieces at sizes the kernel builds nothing of, refused by name before
        // anything is built; a piece built of values no rule names is named with them.
        refused("drumwaist", "V(22) = 0", 11, "the drum's waist V(22) = 0 must be above 0.001"),
        refused("flatblocks", "V(87) = 0.001", 11, "the bosses' depth V(87) = 0.001 must be above 0.001"),
        refused("pointsockets", "V(41) = 0.001", 11,
                "the plugs' hexagon sockets across flats V(41) = 0.001 must be above 0.001"),
        // The gussets' length V(96) + V(101) - V(117) = 0 (the models failed, naming their pieces, on
        // a size the views drew): both models go without the gussets, the corner gusset and the
        // coloured model's fixed gussets.
        {.values = "IVTIGH3KT",
         .label = "nogussets",
         .changes = "V(117) = 200",
         .code = 11,
         .note = "left out the gussets and the corner and fixed gussets (V(96) + V(101) - V(117) = 0: they have no "
                 "length)",
         .at = kBom,
         .solids = 34 + 28 + 4 - 5},
        {.values = "IVTIGH3KT",
         .label = "nogussets",
         .changes = "V(117) = 200",
         .code = 13,
         .note = "left out the gussets and the corner and fixed gussets (V(96) + V(101) - V(117) = 0: they have no "
                 "length)",
         .at = kBom,
         .solids = 11,
         .styles = {{kBlue, 11}}},
        // The drum's collars' rim V(77) at or below their waist V(76) = 110: their walls stand straight
        // (refused before), the models without the collars, which have no thickness, and the coloured
        // one without the floor bar as high as the walls are long. The drum's waist above the main
        // set's: the collars' walls ran down over the drum's side, and the drum came out inside out.
        {.values = "IVTIGH3KT",
         .label = "straightcollars",
         .changes = "V(77) = 110",
         .code = 11,
         .note = "left out the floor bar (the drum's collars' rim V(77) not above their waist V(76) = 110: it has "
                 "no height); left out the drum's collars (their rim V(77) not above their waist V(76) = 110: they "
                 "have no thickness)",
         .at = kBom,
         .solids = 34 + 28 + 4 - 1},
        {.values = "IVTIGH3KT",
         .label = "straightcollars",
         .changes = "V(77) = 100",
         .code = 13,
         .note = kNoCollars,
         .at = kBom,
         .solids = 14,
         .styles = {{kBlue, 14}}},
        {.values = "IVTIGH3KT",
         .label = "straightcollarswaist",
         .changes = "V(77) = 105\nV(22) = 114",
         .code = 13,
         .note = kNoCollars,
         .at = kBom,
         .solids = 14,
         .styles = {{kBlue, 14}}},
        {.values = "IVTIGH3KT",
         .label = "straightcollars",
         .changes = "V(77) = 100",
         .code = 41,
         .at = kShaftInfo,
         .extents = kView4},
        // Edges so low that the left block between the waist and 2 below them has no height (refused
        // before: the coloured model built it turned over, view 4 drew it so): the coloured model goes
        // without it, naming it, and view 4 without its sides, top and chamfers (the edges of width 2,
        // 12 each side of the axis, less its side). Just above, it builds.
        {.values = "IVTIGH3KT",
         .label = "lowedges",
         .changes = "V(75) = 102",
         .code = 11,
         .note = "left out the left block (its top, 2 below the edges V(75) - 2 = 100, not above the collars' waist "
                 "V(76) = 110: it has no height)",
         .at = kBom,
         .solids = 34 + 28 + 4 - 1},
        {.values = "IVTIGH3KT",
         .label = "lowedges",
         .changes = "V(75) = 112",
         .code = 41,
         .at = kShaftInfo,
         .counts = {{"LINE w2 f1", 22}}},
        {.values = "IVTIGH3KT", .label = "lowedges", .changes = "V(75) = 60", .code = 13, .at = kBom, .solids = 14},
        {.values = "IVTIGH3KT", .label = "edgesabovetheblock", .changes = "V(75) = 112.5", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "edgesabovetheblock",
         .changes = "V(75) = 112.5",
         .code = 41,
         .at = kShaftInfo,
         .counts = {{"LINE w2 f1", 24}}},
        // A square plate reaching past the near end: the models refused it naming no value, the views
        // drew the near end standing out.
        refused("platepastnearend", "V(45) = 401", 13,
                "the square plate's side, within the near end, V(45) = 401 must be below 2 V(46) = 400"),
        refused("platepastnearend", "V(45) = 400", 21,
                "the square plate's side, within the near end, V(45) = 400 must be below 2 V(46) = 400"),
        // A housing so short that the far foot starts at or past the foot walls' far end: the walls
        // have nothing to stand on there (the coloured model refused it naming no value, the views
        // drew the foot past the tapered plate).
        refused("shorthousing", "V(102) = 315", 21,
                "the far foot, starting at V(120) - (V(28) - V(29))/2 = 137.5, must start before the foot walls' far "
                "end min(V(102), V(99)) - V(46) - V(26) = 85: the walls stand on it"),
        refused("shorthousing", "V(102) = 367.5\nV(99) = 367.5", 11, "the far foot, starting at"),
        // A far foot reaching the walls' far end (refused before): the walls, the side plates and the
        // foot plate end over it, standing on it, at V(99) - V(46) - V(26) + 0.1 = 162.6, on its leg
        // 0.1 past the foot's end 162.5 (the far arch left out); past the sector's slant end with
        // V(99) = 500, the -z wall rises from that leg to the top's end 270.1; and with V(120) = 265
        // they end over the foot's slot, the arch-cut walls (V(12) = 110) as well.
        {.values = "IVTIGH3KT",
         .label = "farfootonleg",
         .changes = "V(102) = 392.5\nV(99) = 392.5\nV(58) = 52\nV(56) = 37\nV(23) = 135",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4,
         .boxes = {{-175, -220, -30, 162.6, -119, -5}, {-200, -220, -10, 162.6, 160, -5}}},
        {.values = "IVTIGH3KT",
         .label = "farfootonleg",
         .changes = "V(102) = 392.5\nV(99) = 392.5\nV(58) = 52\nV(56) = 37\nV(23) = 135",
         .code = 13,
         .at = kBom,
         .solids = 14,
         .boxes = {{-200, -220, -95, 162.6, 160, -5}}},
        {.values = "IVTIGH3KT",
         .label = "farfootonleg",
         .changes = "V(102) = 392.5\nV(99) = 392.5\nV(58) = 52\nV(56) = 37\nV(23) = 135",
         .code = 61,
         .at = kPlaneInfo},
        {.values = "IVTIGH3KT",
         .label = "farfootslant",
         .changes = "V(102) = 392.5\nV(58) = 52\nV(56) = 37\nV(23) = 135",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4,
         .boxes = {{-175, -220, -95, 270.1, -119, -70}}},
        {.values = "IVTIGH3KT",
         .label = "farfootoverslot",
         .changes = "V(120) = 265\nV(39) = 60",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4,
         .boxes = {{-175, -220, -30, 270.1, -119, -5}, {100, -220, -30, 277.5, -130, -5}}},
        {.values = "IVTIGH3KT",
         .label = "farfootoverslot",
         .changes = "V(120) = 265\nV(39) = 60",
         .code = 13,
         .at = kBom,
         .solids = 14,
         .boxes = {kFootPlate}},
        {.values = "IVTIGH3KT",
         .label = "farfootovercutwall",
         .changes = "V(120) = 265\nV(39) = 60\nV(12) = 110",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -55)",
         .at = Point{0, -110, -50},
         .solids = 34 + 28 + 4 + 2,
         .boxes = {{185.9775, -220, -30, 270.1, -119, -5}}},
        // Its floor bar, from V(23) = 220 to the tapered plate's inner face at 170, has no length
        // (it was built turned round, standing out 20 past the far end): left out, naming it. The
        // bosses' corner V(58) = 60 ends on the drum's edge, which a housing this short needs.
        {.values = "IVTIGH3KT",
         .label = "farfootinside",
         .changes = "V(102) = 400\nV(99) = 400\nV(58) = 60",
         .code = 11,
         .note = "left out the floor bar (its left end V(23) = 220 not before the tapered plate's inner face V(102) - "
                 "V(46) - V(26) = 170: it has no length)",
         .at = kBom,
         .solids = 34 + 28 + 4 - 1},
        // Collars' walls V(77) - V(76) that take the collars' whole span V(70) = 80 or more meet in
        // the middle, the groove between the collars a V (both models); the upper tie bar's notch and
        // the left block's chamfers, V(87) = 80 wide, turn a V too where they take its width (the
        // block came out in two lumps); every code draws the part.
        {.values = "IVTIGH3KT",
         .label = "collarwallsmeet",
         .changes = "V(76) = 80",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "collarwallsmeet",
         .changes = "V(76) = 55",
         .code = 13,
         .at = kBom,
         .solids = 14},
        {.values = "IVTIGH3KT", .label = "collarwallsmeet", .changes = "V(76) = 55", .code = 41, .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "collarwallscross",
         .changes = "V(77) = 240",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT", .label = "collarwallscross", .changes = "V(77) = 240", .code = 31, .at = kPlaneInfo},
        // Collars spanning the square plate's length, their walls meeting.
        {.values = "IVTIGH3KT",
         .label = "collarwallspastends",
         .changes = "V(76) = 55\nV(70) = 100",
         .code = 13,
         .at = kBom,
         .solids = 14},
        // A drum crossing the square plate's rounded corners rather than its sides: the plate's face
        // runs the drum to the rounding, the rounding between, the drum on (12 arcs, no side lines;
        // the roundings were drawn whole, their sides' lines standing inside the drum). One reaching
        // the roundings' far point, 100 sqrt 2 + 30 = 171.42 from the axis, or beyond hides them: the
        // face is the drum's four quarters (with the arches' three arcs, 7 arcs).
        {.values = "IVTIGH3KT",
         .label = "drumoncorners",
         .changes = "V(48) = 340",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"ARC w1", 15}, {"LINE w1", 59}}},
        {.values = "IVTIGH3KT",
         .label = "drumhidescorners",
         .changes = "V(48) = 367",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"ARC w1", 7}}},
        {.values = "IVTIGH3KT",
         .label = "drumhidescorners",
         .changes = "V(48) = 342.9",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"ARC w1", 7}}},
        {.values = "IVTIGH3KT",
         .label = "drumoncorners",
         .changes = "V(48) = 342.8",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"ARC w1", 15}}},
        // Foot holes the pads cannot hold: every code goes without them, the pads solid (no red
        // sleeves, the foot plate whole, no holes in the views), the models naming them. Pads that
        // still hold them keep them.
        {.values = "IVTIGH3KT",
         .label = "padholes",
         .changes = "V(18) = 349",
         .code = 11,
         .note = kPadsWithoutHoles,
         .at = kBom,
         .solids = 34 + 28,
         .styles = {{kBlue, 34}, {"solid_surface_lightgray", 28}, {"solid_surface_red", 0}}},
        {.values = "IVTIGH3KT",
         .label = "padholes",
         .changes = "V(18) = 349",
         .code = 13,
         .note = kPadsWithoutHoles,
         .at = kBom,
         .solids = 14},
        {.values = "IVTIGH3KT",
         .label = "padholes",
         .changes = "V(18) = 349",
         .code = 21,
         .at = kShaftInfo,
         .counts = {{"LINE f4", 0}}},
        {.values = "IVTIGH3KT",
         .label = "padholes",
         .changes = "V(18) = 349",
         .code = 61,
         .at = kPlaneInfo,
         .counts = {{"CIRCLE", 2}}},
        {.values = "IVTIGH3KT",
         .label = "padholes",
         .changes = "V(18) = 349",
         .code = 71,
         .at = kShaftInfo,
         .counts = {{"LINE f4", 0}}},
        {.values = "IVTIGH3KT",
         .label = "padsholdholes",
         .changes = "V(18) = 343.9",
         .code = 11,
         .at = kBom,
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "padsholdholes",
         .changes = "V(18) = 343.9",
         .code = 61,
         .at = kPlaneInfo,
         .counts = {{"CIRCLE", 6}}},
        // Pads whose holes' centres lie 12.5 or more behind the near end (V(18) - V(46) - V(120) at
        // (V(28) - V(29))/2 or past it) have no length: the coloured model goes without them and their
        // holes, naming them, and every code builds (refused in every code before); pads 0.1 long
        // still build.
        {.values = "IVTIGH3KT",
         .label = "padsnolength",
         .changes = "V(18) = 362.5",
         .code = 11,
         .note = "left out the foot holes (V(121) = 12: the foot pads, from their holes' centre back to V18 - V46 - "
                 "V120 = 12.5 and on to (V28 - V29)/2 = 12.5, do not hold them clear of their edges); left out the "
                 "foot pads (the foot pads, from their holes' centre back to V18 - V46 - V120 = 12.5 and on to (V28 - "
                 "V29)/2 = 12.5: they have no length, their holes' centres past the feet's ends)",
         .at = kBom,
         .solids = 30 + 28},
        {.values = "IVTIGH3KT",
         .label = "padsnolength",
         .changes = "V(18) = 396",
         .code = 13,
         .note = "left out the foot holes (V(121) = 12: the foot pads, from their holes' centre back to V18 - V46 - "
                 "V120 = 46 and on to (V28 - V29)/2 = 12.5, do not hold them clear of their edges)",
         .at = kBom},
        {.values = "IVTIGH3KT", .label = "padsnolength", .changes = "V(120) = 75", .code = 61, .at = kPlaneInfo},
        {.values = "IVTIGH3KT", .label = "padsnolength", .changes = "V(120) = 75", .code = 21, .at = kShaftInfo},
        {.values = "IVTIGH3KT",
         .label = "padsshort",
         .changes = "V(18) = 362.4",
         .code = 11,
         .note = "left out the foot holes (V(121) = 12: the foot pads, from their holes' centre back to V18 - V46 - "
                 "V120 = 12.4 and on to (V28 - V29)/2 = 12.5, do not hold them clear of their edges)",
         .at = kBom,
         .solids = 34 + 28},
        refused("sleeves", "V(121) = 0.06", 11,
                "IVTIGH3KT_VIEW11: the foot sleeves' wall V121/10 = 0.006 must be above"),
        // The foot sleeves' two 45-degree ends need the drilled depth V123 longer than V121/5 = 2.4:
        // at 0.001 the model failed with "the kernel built no solid" (no value named).
        refused("shallowfootholes", "V(123) = 0.001", 11,
                "IVTIGH3KT_VIEW11: the foot holes' drilled depth V123 = 0.001 must be above 2.4 (V121/5, the sleeves' "
                "two 45-degree ends)"),
        refused("shallowerfootholes", "V(123) = 2.3", 11, "IVTIGH3KT_VIEW11: the foot holes' drilled depth V123 = 2.3"),
        {.values = "IVTIGH3KT", .label = "footholesdeepenough", .changes = "V(123) = 2.45", .code = 11, .at = kBom},
        refused("screwsockets", "V(103) = 0.96", 11,
                "IVTIGH3KT_VIEW11: the socket screws' heads V103 = 0.96 must be above"),
        // Arch tops rising to the foot walls' top V(59) + V(101) - 1 = 119 or past it cut each wall
        // through: the part under the near foot stands apart from the rest (two more solids), and
        // every code draws the part. Arch tops near the axis leave no room for the near arch's
        // roundings, in every code.
        // The sector's side on the foot plate's face and the far block's step on the corner cut's end:
        // view 3 failed error 97 in SORT_EL where every other code drew the size (a fresh draw).
        refused("sectorcorneroncut", "V(28) = 107\nV(31) = 107\nV(55) = 60\nV(58) = 60", 31,
                "the shaft sector's width V(31) = 107 on the foot plate's depth V(28) = 107 and the ribs' setback "
                "V(55) = 60 "
                "on the bosses' corner cut V(58) = 60 put the sector's corner on the cut's end: the outline of view 3 "
                "would pass it twice"),
        refused("sectorcorneroncut", "V(28) = 107\nV(31) = 107\nV(55) = 60\nV(58) = 60", 11,
                "the shaft sector's width V(31) = 107 on the foot plate's depth V(28) = 107 and the ribs' setback "
                "V(55) = 60 "
                "on the bosses' corner cut V(58) = 60 put the sector's corner on the cut's end: the outline of view 3 "
                "would pass it twice"),
        refused("archtops", "V(12) = 0.01", 11,
                "the near arch, from the near foot's end V(28) - V(29) - V(46) = -175 to the far foot's start "
                "V(120) - (V(28) - V(29))/2 = 137.5, 0.1 clear of each, must be wider than its two roundings of "
                "radius V(95) - V(12) = 219.99"),
        {.values = "IVTIGH3KT",
         .label = "archesatwalltop",
         .changes = "V(12) = 119",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -46)",
         .at = Point{0, -119, -50},
         .solids = 34 + 28 + 4 + 2},
        {.values = "IVTIGH3KT",
         .label = "archesthroughwalls",
         .changes = "V(12) = 90",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -75)",
         .at = Point{0, -90, -50},
         .solids = 34 + 28 + 4 + 2},
        // The near arch's roundings of V(95) - V(12) must fit between the feet, 0.1 clear of each
        // (-175 + 0.1 to 137.5 - 0.1), or they meet before the arch top, in every code.
        refused("archroundings", "V(12) = 63.85", 13,
                "the near arch, from the near foot's end V(28) - V(29) - V(46) = -175 to the far foot's start "
                "V(120) - (V(28) - V(29))/2 = 137.5, 0.1 clear of each, must be wider than its two roundings of "
                "radius V(95) - V(12) = 156.15: they meet before the arch top"),
        refused("archroundings", "V(12) = 63.85", 31, "the near arch, from the near foot's end"),
        {.values = "IVTIGH3KT", .label = "archroundings", .changes = "V(12) = 63.86", .code = 61, .at = kPlaneInfo},
        // A far arch whose rounding runs past the tapered plate's inner face ends on that face (the
        // simplified model's foot plate stood out past it, into the tapered plate).
        {.values = "IVTIGH3KT",
         .label = "fararchatend",
         .changes = "V(12) = 130\nV(120) = 180\nV(18) = 360",
         .code = 13,
         .at = Point{0, -130, -50},
         .solids = 14,
         .boxes = {kPlate, kFootPlate}},
        {.values = "IVTIGH3KT",
         .label = "fararchatend",
         .changes = "V(12) = 130\nV(120) = 180\nV(18) = 360",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -35)",
         .at = Point{0, -130, -50},
         .solids = 34 + 28 + 4},
        {.values = "IVTIGH3KT",
         .label = "archesthroughwalls",
         .changes = "V(12) = 90",
         .code = 41,
         .at = Point{0, -90}},
        {.values = "IVTIGH3KT",
         .label = "archesthroughwalls",
         .changes = "V(12) = 90",
         .code = 21,
         .at = Point{0, -90}},
        {.values = "IVTIGH3KT",
         .label = "archtopsbelowwalls",
         .changes = "V(12) = 119.5",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -45.5)",
         .at = Point{0, -119.5, -50},
         .solids = 34 + 28 + 4},
        // Feet so low (or the dovetail's foot so near the arch tops) that the dovetail's 45-degree
        // flanks meet before they reach the arch tops: the tie bar and the ring segment go without
        // it, named, and the views draw the part.
        {.values = "IVTIGH3KT",
         .label = "nodovetail",
         .changes = "V(113) = 10",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -5)",
         .at = kBom,
         .solids = 34 + 28 + 4},
        // The drum's waist V(22) past the arch tops V(12) = 180: the lower tie bar runs from them away
        // from the axis to -V(22) + 1, over its dovetail (V(68) = 50 wide at the foot -190, 30 at
        // the arch tops), the section the wider of the two at each height; its end on the dovetail's
        // foot (191) failed "the lower tie bar was not built" in code 11 alone, and a bar ending
        // between the two was built as the difference of bar and dovetail. A bar ending on the arch
        // tops without a dovetail has no length: left out, named.
        {.values = "IVTIGH3KT", .label = "waistpastarchtops", .changes = "V(22) = 185", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT", .label = "waistondovetailfoot", .changes = "V(22) = 191", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT", .label = "waistpastdovetail", .changes = "V(22) = 200", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "tiebarnolength",
         .changes = "V(12) = 99\nV(22) = 100",
         .code = 11,
         .note = "left out the tie bar's and the ring segment's dovetail (its flanks meet before the arch tops: "
                 "V(12) + V(68)/2 - V(95) + V(113) = -66); left out the lower tie bar (it runs from the arch tops "
                 "-V(12) = -99 to -V(22) + 1 = -99: it has no length)",
         .at = Point{0, -99, -50}},
        {.values = "IVTIGH3KT", .label = "lowfeet", .changes = "V(95) = 235", .code = 41, .at = kShaftInfo},
        {.values = "IVTIGH3KT", .label = "lowerfeet", .changes = "V(95) = 234.5", .code = 11, .at = kBom},
        {.values = "IVTIGH3KT",
         .label = "nearlimits",
         .changes = "V(103) = 0.97\nV(121) = 0.08\nV(18) = 330",
         .code = 11,
         .at = kBom},
    },
    parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTIGH3KT, kTable);

// The lower tie bar past the arch tops, 270 long: its section is the bar (60 wide from the arch tops
// -180 to -V(22) + 1) and the dovetail (50 wide at -190 narrowing to 30 at -180) taken together.
TEST(IVTIGH3KT_Models, TieBarPastTheArchTopsHoldsItsDovetail) {
    const struct {
        const char* label;
        double end, section;
    } cases[] = {{"waistpastarchtops", -184, 4 * 60 + 6 * (50 + 38) / 2.0},
                 {"waistondovetailfoot", -190, 10 * 60},
                 {"waistpastdovetail", -199, 19 * 60}};
    for (const auto& c : cases) {
        const auto& r = kTable.result("IVTIGH3KT", 11, c.label);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        const parttest::Box bar{0, std::min(c.end, -190.0), -80, 270, -180, -20};
        EXPECT_NEAR(r.model->volumeWithBox(bar), 270 * c.section, 0.1) << c.label;
    }
}

// Only 11 and 13 write the BOM point: 12, a model code of the other TI roots, gets the 2D
// information entity at the origin, then status 3.
TEST(IVTIGH3KT, CodeTwelveWritesTheInformationEntity) {
    const parttest::Result& r = kTable.result("IVTIGH3KT", 12);
    EXPECT_EQ(r.count("INFO"), 1) << r.written()["entities"];
    ASSERT_FALSE(r.written()["info"].empty());
    const auto& at = r.written()["info"][0]["point"];
    EXPECT_NEAR(at[0].get<double>(), 0, 1e-9);
    EXPECT_NEAR(at[1].get<double>(), 0, 1e-9);
    EXPECT_TRUE(r.report["model"]["bom_points"].empty());
}

// View 3's lines along the sector's edge y = 110 (the upper half): the step's 250..260 and the edge
// from XL = 250 to where the slope meets it, on the main set at 260; to XS = 270 where the slope stays
// below (level, or crossing past XS); none where it starts above.
TEST(IVTIGH3KT, SectorEdgeEndsOnTheSlopeOrTheSector) {
    const auto spans = [](const char* label) {
        std::multiset<std::pair<double, double>> out;
        for (const auto& l : kTable.result("IVTIGH3KT", 31, label).drawing.of("LINE")) {
            const double x0 = l["start"][0].get<double>(), x1 = l["end"][0].get<double>();
            if (std::abs(l["start"][1].get<double>() - 110) < 1e-6 && std::abs(l["end"][1].get<double>() - 110) < 1e-6)
                out.insert({std::round(std::min(x0, x1) * 1e6) / 1e6, std::round(std::max(x0, x1) * 1e6) / 1e6});
        }
        return out;
    };
    using Spans = std::multiset<std::pair<double, double>>;
    EXPECT_EQ(spans(""), (Spans{{250, 260}, {250, 260}}));
    EXPECT_EQ(spans("level"), (Spans{{250, 260}, {250, 270}}));
    EXPECT_EQ(spans("slopepastsector"), (Spans{{250, 260}, {250, 270}}));
    EXPECT_EQ(spans("slopeabove"), (Spans{{250, 260}}));
}

// A boss whose face V(64) is wider than its outline V(63) is drawn as the one with the two heights
// the other way round. In view 7 the lines not on the main set's drawing, the boss's 22 and four
// edges its silhouette now hides further, cross none of each other: the face lies inside the
// outline, the edges between them meeting both at corners (the outline crossed itself on its left
// side before). View 2's fourteen cross as the main set's do (the face's top edge runs on to the
// sector's ellipse over the outline's slanted side).
TEST(IVTIGH3KT, WiderFaceDrawnInsideTheOutline) {
    for (int code : {21, 71}) {
        const auto& wider = kTable.result("IVTIGH3KT", code, "facewider").drawing;
        const auto& swapped = kTable.result("IVTIGH3KT", code, "outlinewider").drawing;
        EXPECT_TRUE(wider.linesNotIn(swapped).empty()) << code;
        EXPECT_TRUE(swapped.linesNotIn(wider).empty()) << code;
        const auto boss = wider.linesNotIn(kTable.result("IVTIGH3KT", code).drawing);
        EXPECT_EQ(boss.size(), code == 21 ? 14u : 26u) << code;
        if (code == 21) continue;
        const auto end = [](const auto& l, const char* which) {
            return std::pair{l[which][0].template get<double>(), l[which][1].template get<double>()};
        };
        const auto side = [](std::pair<double, double> a, std::pair<double, double> b, std::pair<double, double> c) {
            return (b.first - a.first) * (c.second - a.second) - (b.second - a.second) * (c.first - a.first);
        };
        for (size_t i = 0; i < boss.size(); ++i)
            for (size_t j = i + 1; j < boss.size(); ++j) {
                const auto a = end(boss[i], "start"), b = end(boss[i], "end");
                const auto c = end(boss[j], "start"), d = end(boss[j], "end");
                const bool cross = side(a, b, c) * side(a, b, d) < -1e-9 && side(c, d, a) * side(c, d, b) < -1e-9;
                EXPECT_FALSE(cross) << code << " " << boss[i] << " " << boss[j];
            }
    }
}

// "5, 6, 8" adds to the views 2 and 7 only the two tapped foot holes: eleven lines each and a
// centre line, about the foot centres x = -+(V(18)/2) = -+150 within the thread's V(121)/2 = 6,
// from the underside y = -220 up to the drilled depth's point and the centre line's ends,
// (20/2 - 220) -+ (20/2 + 3) = -223 .. -197.
TEST(IVTIGH3KT, FootHolesOnlyAtTheFootCentres) {
    for (int code : {21, 71}) {
        const auto added =
            kTable.result("IVTIGH3KT", code).drawing.linesNotIn(kTable.result("IVTIGH3KT-137", code).drawing);
        EXPECT_EQ(added.size(), 24u) << code;
        int left = 0;
        for (const auto& l : added) {
            for (const char* end : {"start", "end"}) {
                const double x = l[end][0].get<double>(), y = l[end][1].get<double>();
                EXPECT_LE(std::abs(std::abs(x) - 150), 6 + 1e-9) << code << " " << l;
                EXPECT_TRUE(y >= -223 - 1e-9 && y <= -197 + 1e-9) << code << " " << l;
            }
            left += l["start"][0].get<double>() < 0;
        }
        EXPECT_EQ(left, 12) << code;
    }
}

// View 4 through a parts library of the tests that follows the global view value: the block at
// +1, the ribs at +2 and +3 after the notch's raise, the shaft sector at +5 after the screw heads',
// the lug at +6 and the feet with the drum at +7; the view value and the hidden-line mode back as
// the request found them, a refused view included (the root itself sets neither).
parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ti-watch";
    s.library = TI_WATCH_PARTS;
    return s;
}

const parttest::Table kWatched("IVTIGH3KT",
                               {
                                   {.values = "IVTIGH3KT", .code = 41, .at = kShaftInfo},
                                   {.values = "IVTIGH3KT", .code = 21, .at = kShaftInfo},
                                   {.values = "IVTIGH3KT", .code = 31, .at = kPlaneInfo},
                                   {.values = "IVTIGH3KT", .code = 61, .at = kPlaneInfo},
                                   {.values = "IVTIGH3KT", .code = 71, .at = kShaftInfo},
                                   {.values = "IVTIGH3KT", .code = 11, .at = kBom},
                                   // the holed foot plate is a mesh-Boolean difference
                                   {.values = "IVTIGH3KT", .code = 13, .at = kBom},
                                   {.values = "IVTIGH3KT",
                                    .label = "flat",
                                    .changes = "V(16) = 0",
                                    .code = 41,
                                    .status = kRefused,
                                    .fault = "IVTIGH3KT: IVTIGH3KT_VIEW4: the taper angle V16 = 0"},
                               },
                               watched());
PARTTEST_FAMILY_TABLE(IVTIGH3KT_Watched, kWatched);

TEST(IVTIGH3KT_Watched, ViewFourLevelsAndSettingsBack) {
    const std::string back = "after the request: view value +0, hidden-line mode unchanged";
    const std::string& err = kWatched.result("IVTIGH3KT", 41).err;
    EXPECT_NE(err.find("silhouettes at view values +1 +2 +3 +5 +6 +7\n"), std::string::npos) << err;
    EXPECT_NE(err.find(back), std::string::npos) << err;
    EXPECT_NE(kWatched.result("IVTIGH3KT", 41, "flat").err.find(back), std::string::npos);
}

// The other views: view 2 its foot profile at +1, the plate face and the upper screw head at +2,
// the lower screw head and the plug at +3; view 3 its outline at +1, the two screw heads at +2;
// view 6 its outline and the plug at +0 (it raises nothing); view 7 the outline at +1, the plate
// face at +2, the rib at +3, the boss and the upper screw head at +4, the lower one and the plug
// at +5. Each leaves the view value and the hidden-line mode as it found them.
TEST(IVTIGH3KT_Watched, ViewLevelsAndSettingsBack) {
    const struct {
        int code;
        const char* levels;
    } views[] = {{21, " +1 +2 +2 +3 +3"}, {31, " +1 +2 +2"}, {61, " +0 +0"}, {71, " +1 +2 +3 +4 +4 +5 +5"}};
    for (const auto& v : views) {
        EXPECT_EQ(parttest::watch::silhouettes(kWatched, v.code), v.levels) << v.code;
        EXPECT_NE(kWatched.result("IVTIGH3KT", v.code).err.find(parttest::watch::kBack), std::string::npos) << v.code;
    }
}

// The models' own groups: the coloured model's 34 solids in their slots, the simplified model's
// fourteen, every one a solid (the differences in place of their operands).
TEST(IVTIGH3KT_Watched, ModelGroups) {
    std::string solids34, solids14;
    for (int k = 0; k < 34; ++k) solids34 += k ? " s" : "s";
    for (int k = 0; k < 14; ++k) solids14 += k ? " s" : "s";
    EXPECT_EQ(parttest::watch::modelGroup(kWatched, "IVTIGH3KT", 11), solids34);
    EXPECT_EQ(parttest::watch::modelGroup(kWatched, "IVTIGH3KT", 13), solids14);
}

}  // namespace ivtigh3kt_family_test
