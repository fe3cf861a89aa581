// IVTEFU3KT through the real part call: the table of its codes and sizes with the extents of its
// views, worked out from the values, and the facts checked by hand.
//
// The value set (size 70): shaft end at x = 0, flange face at 20, housing face at 100, far end at
// 500; axis 250 above the foot underside, the top 150 above the axis at the far end; foot 400
// wide from x = 80 with holes 360 apart across, at x = 200 and 400 (and 300 for sizes 80 and
// above).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "parttest/family_table.h"
#include "te_styles.h"

namespace ivtefu3kt_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity lies the axis height below REF in views 2, 4, 5 and 7 (250), half the
// foot width in views 3 and 6 (200).
const parttest::Point kBelow{0, -250};
const parttest::Point kBelowPlan{0, -200};
// The BOM point at the foot's front end (x = 80) on the foot underside.
const parttest::Point kBom{80, -250, 0};

// Side view: the axis's centre line (250 -/+ 262.5), the foot holes' centre lines 1.1 x 20 about
// the foot's middle (-230), the top at 150; view 7 mirrored about x = 0. Plans: the foot (+-200).
// End views: the foot (+-200), the vertical centre line 1.05 x 190 about -60.
const parttest::Extents kSide{-12.5, -252, 512.5, 150};
const parttest::Extents kSideMirrored{-512.5, -252, 12.5, 150};
const parttest::Extents kPlan{-12.5, -200, 512.5, 200};
const parttest::Extents kEnd{-200, -259.5, 200, 139.5};

const std::string kMain = "IVTEFU3KT", k80 = "IVTEFU3KT-size80", k100 = "IVTEFU3KT-size100",
                  kHoles6 = "IVTEFU3KT-holes6";

// The simplified model: foot, lower and upper housing sections, far-end section (4; the side
// block of size 100 besides), shaft, flange, two ribs (4), the two plugs.
const parttest::Box kFoot{80, -250, -200, 440, -210, 200};
const parttest::Box kFarEnd{439.9, -180, -150, 500, 120, 150};
const parttest::Box kSideBlock{160, -245, 160, 185, 65, 175};
const std::map<std::string, int> kSimple = te_styles::styles(8, 0, 2);
const std::map<std::string, int> kSimple100 = te_styles::styles(9, 0, 2);

// The detailed model: four ribs on the shaft (5) or, with V(73) = 1, with the flange and a red
// ring in each of its holes (6 + n); the main model of 15 members (17 for size 100: the side wall
// and the side block), its two socket heads of three solids each.
std::map<std::string, int> detailed(int body, int rings) { return te_styles::styles(body, rings, 6); }
const parttest::Box kHousingFace{100, -250, -160, 140, 130, 160};
const parttest::Box kFootPlate{100, -250, 160, 440, -210, 200};
const parttest::Box kWhole{0, -250, -200, 500, 153.6, 200};  // the top plug's head 3.6 over the top
// The detailed model's upright rib: from its start V(50) = 60 at h = sqrt(70^2 - 20^2) = 67.082 on
// the flange, 40 deep and 2.9 x 40 wide at its foot, turned by atan(32.918/40) up to the boss's
// top 100 at the face (x = 100); its foot's far corner reaches 40 + 40 sin 39.45 = 65.418 past it.
const parttest::Box kRibUp{60, 36.196, -58, 125.418, 100, 58};

// The models of the main set, for their scaled copies, in which the angles, the flange holes' count and switches and
// the size code are no lengths.
const parttest::Row kDetailedModel{
    .values = kMain, .code = 11, .at = kBom, .solids = 24, .styles = detailed(18, 0), .whole = kWhole};
const parttest::Row kSimplifiedModel{.values = kMain, .code = 13, .at = kBom, .solids = 10, .styles = kSimple};
const std::vector<int> kNotLengths{26, 33, 46, 65, 73, 74, 75, 77, 78, 79};
// Ribs that start within the step 0.2 in front of the housing face (x = 99.9 against 99.8): each is
// the one region round the outline of its six points, from the step to the face and 100 either side
// of the axis. Ribs starting behind the face (x = 150) lie within the housing and are left out, at a
// hundredfold too.
const parttest::Row kRibsBehind{.values = kMain,
                                .label = "ribsbehind",
                                .changes = "V(50) = 150  # behind the housing face (100)",
                                .code = 13,
                                .note =
                                    "left out the ribs (their start V(50) = 150 lies at or behind the housing "
                                    "face V(40) - V(39) = 100: they lie within the housing)",
                                .at = kBom,
                                .solids = 8,
                                .styles = te_styles::styles(6, 0, 2)};
const parttest::Row kRibsInStep{.values = kMain,
                                .label = "ribsinstep",
                                .changes = "V(50) = 99.9  # within the step ahead of the housing face (100)",
                                .code = 13,
                                .at = kBom,
                                .solids = 10,
                                .styles = kSimple,
                                .boxes = {{99.8, -100, -20, 100, 100, 20}, {99.8, -20, -100, 100, 20, 100}}};

const parttest::Table kTable(
    "IVTEFU3KT",
    {
        {.values = kMain,
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0),
         .boxes = {kHousingFace, kFootPlate, kRibUp},
         .whole = kWhole},
        {.values = k100,
         .code = 11,
         .at = kBom,
         .solids = 26,
         .styles = detailed(20, 0),
         .boxes = {kHousingFace, kFootPlate}},
        {.values = kHoles6, .code = 11, .at = kBom, .solids = 31, .styles = detailed(19, 6)},
        // The top wider than the housing (V(17)/2 = 152.25 past V(28)/2 = 149.5): the chamfer from
        // the side face's end leans outwards, and cut by its line the band bosses kept only a strip
        // at the side, under the top plug they hold: the plug stood apart. The bosses end at the
        // side, the top alone cutting them, and hold the plug (the face plug lies in the notch).
        {.values = kMain,
         .label = "topwiderthanside",
         .changes = "V(17) = 304.5\nV(28) = 299\nV(43) = 340\nV(83) = 168",
         .code = 11,
         .note = "left out the face plug (the face plug V(59) = 80 above the axis and V(60) = 100 aside, V(61) = 24 "
                 "across, lies wholly in the bands' notch outside V(83)/2 = 84: it touches nothing)",
         .at = kBom,
         .solids = 21,
         .boxes = {{160, -130, 84, 420, 90, 149.5}}},  // band boss 1, up to the middle top
        {.values = "IVTEFU3KT-holes8", .code = 11, .at = kBom, .solids = 33, .styles = detailed(19, 8)},
        {.values = "IVTEFU3KT-holes8turned", .code = 11, .at = kBom, .solids = 33, .styles = detailed(19, 8)},
        {.values = kMain, .code = 13, .at = kBom, .solids = 10, .styles = kSimple, .boxes = {kFoot, kFarEnd}},
        {.values = k100,
         .code = 13,
         .at = kBom,
         .solids = 11,
         .styles = kSimple100,
         .boxes = {kFoot, kFarEnd, kSideBlock}},
        {.values = "IVTEFU3KT-holes8", .code = 13, .at = kBom, .solids = 10, .styles = kSimple},
        // Five flange holes: the six-hole pattern at the angle 0 on every call, not one left from
        // another call. At 0 its holes fall together in pairs (30 + 60k degrees apart only for
        // the angle 30): each pair is one hole, and the flange reads as a valid solid.
        {.values = kHoles6,
         .label = "five",
         .changes = "V(65) = 5  # neither 6 nor 8",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = kSimple},
        {.values = kMain, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 23, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 31, .at = kBelowPlan, .extents = kPlan},
        {.values = kMain, .code = 41, .at = kBelow, .extents = kEnd},
        {.values = kMain, .code = 51, .at = kBelow, .extents = kEnd},
        {.values = kMain, .code = 61, .at = kBelowPlan, .extents = kPlan},
        {.values = kMain, .code = 63, .at = kBelowPlan, .extents = kPlan},
        {.values = kMain, .code = 71, .at = kBelow, .extents = kSideMirrored},
        {.values = kMain, .code = 73, .at = kBelow, .extents = kSideMirrored},
        {.values = kMain, .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = kMain, .code = 72, .status = kNotServed},
        // Size 80: the third pair of foot holes.
        {.values = k80, .code = 21, .at = kBelow, .extents = kSide},
        {.values = k80, .code = 31, .at = kBelowPlan, .extents = kPlan},
        {.values = k80, .code = 61, .at = kBelowPlan, .extents = kPlan},
        // Size 100: the _B side and far-end views, the boss on the side in the plan from above
        // and the end views; view 7 stays the plain side view.
        {.values = k100, .code = 21, .at = kBelow, .extents = kSide},
        {.values = k100, .code = 31, .at = kBelowPlan, .extents = kPlan},
        {.values = k100, .code = 41, .at = kBelow, .extents = kEnd},
        {.values = k100, .code = 51, .at = kBelow, .extents = kEnd},
        {.values = k100, .code = 71, .at = kBelow, .extents = kSideMirrored},
        // V(73) = 1: the output flange's six threaded holes in the shaft-end view.
        {.values = kHoles6, .code = 41, .at = kBelow, .extents = kEnd},
        // Values the routines refuse.
        // A flat foot edge (0 degrees) would leave the foot edges without volume.
        {.values = kMain,
         .label = "flatfoot",
         .changes = "V(26) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the slanted foot edge's angle V(26) = 0 must lie "
                  "strictly between 0 and 180 degrees"},
        // An output flange whose face lies at or behind the housing face (V(41) <= V(39) = 400) has
        // no length ahead of it: the side and plan views failed in PNTI2E, the simplified model's
        // flange was not built, naming no value. Without holes it is the shaft's diameter in both
        // models: every code leaves it out, the shaft running on to the face with the ribs on it
        // (every code refused it). The flange with its holes is refused by every code by name, and
        // one a unit ahead draws.
        {.values = kMain, .label = "flangeatface", .changes = "V(41) = 400", .code = 21, .at = kBelow},
        {.values = kMain, .label = "flangeatface", .changes = "V(41) = 400", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "flangeatface", .changes = "V(41) = 400", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "flangeatface",
         .changes = "V(41) = 400",
         .code = 13,
         .note = "left out the output flange (its face V(41) = 400 from the far end lies at or behind the housing face "
                 "V(39) = 400: it has no length, the shaft running on to the face)",
         .at = kBom,
         .solids = 9,
         .boxes = {{0, -70, -70, 100.1, 70, 70}}},
        {.values = kMain, .label = "flangeatface", .changes = "V(41) = 400", .code = 11, .at = kBom, .solids = 24},
        {.values = kMain, .label = "flangebehindface", .changes = "V(41) = 350", .code = 21, .at = kBelow},
        {.values = kMain,
         .label = "flangebehindface",
         .changes = "V(41) = 350",
         .code = 13,
         .note = "left out the output flange (its face V(41) = 350 from the far end lies at or behind the housing face "
                 "V(39) = 400: it has no length, the shaft running on to the face)",
         .at = kBom,
         .solids = 9},
        {.values = kHoles6,
         .label = "flangeatface",
         .changes = "V(41) = 400",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the output flange's face V(41) = 400 from the far end must lie ahead "
                  "of the housing face V(39) = 400: the flange between them would have no length (with its holes, "
                  "V(73) = 1, or with the face at or ahead of the shaft's end V(40) and the ribs' start V(50) ahead "
                  "of the face, where neither shaft nor flange carries them)"},
        {.values = kHoles6,
         .label = "flangeatface",
         .changes = "V(41) = 400",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: the output flange's face V(41) = 400"},
        {.values = kHoles6,
         .label = "flangeatface",
         .changes = "V(41) = 400",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the output flange's face V(41) = 400"},
        {.values = kHoles6,
         .label = "flangeatface",
         .changes = "V(41) = 400",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11: the output flange's face V(41) = 400"},
        {.values = kHoles6, .label = "flangeahead", .changes = "V(41) = 401", .code = 13, .at = kBom, .solids = 10},
        // A housing face at the shaft's end (V(39) = V(40) = 500) or behind it, the flange's face
        // behind it too, holds the whole output side: every code refused it (the detailed model had
        // failed, its shaft of no length not built); every code leaves it out, the models with a
        // note. With the flange's holes it is refused by name.
        {.values = kMain,
         .label = "faceatshaftendflanged",
         .changes = "V(39) = 500",
         .code = 11,
         .note = "left out the output side (the shaft's end V(40) = 500 and the flange's face V(41) = 480 from the far "
                 "end lie at or behind the housing face V(39) = 500: shaft, flange and ribs lie within the housing)",
         .at = kBom,
         .solids = 19},
        {.values = kMain,
         .label = "facebehindshaftend",
         .changes = "V(39) = 600",
         .code = 13,
         .note = "left out the output side (the shaft's end V(40) = 500 and the flange's face V(41) = 480 from the far "
                 "end lie at or behind the housing face V(39) = 600: shaft, flange and ribs lie within the housing)",
         .at = kBom,
         .solids = 6},
        {.values = kMain, .label = "facebehindshaftend", .changes = "V(39) = 600", .code = 21, .at = kBelow},
        {.values = kMain, .label = "facebehindshaftend", .changes = "V(39) = 600", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "facebehindshaftend", .changes = "V(39) = 600", .code = 41, .at = kBelow},
        {.values = kHoles6,
         .label = "faceatshaftendflanged",
         .changes = "V(39) = 500",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW6: the output flange's face V(41) = 480 from the far end must lie ahead "
                  "of the housing face V(39) = 500"},
        {.values = kMain, .label = "flangeahead", .changes = "V(41) = 401", .code = 13, .at = kBom, .solids = 10},
        {.values = kMain, .label = "flangeahead", .changes = "V(41) = 401", .code = 21, .at = kBelow},
        // The camber's peak at the housing face (V(37) = V(39) = 400): the side view crossed the
        // inner boss edge with the camber lines towards the face, of no length (error 121 in
        // PNTI2E), while the other codes drew it; it now meets the far end's lines, and one a unit
        // behind the face draws as before.
        {.values = kMain, .label = "peakatface", .changes = "V(37) = 400", .code = 21, .at = kBelow},
        {.values = kMain, .label = "peakatface", .changes = "V(37) = 400", .code = 71, .at = kBelow},
        {.values = kMain, .label = "peakatface", .changes = "V(37) = 400", .code = 11, .at = kBom, .solids = 24},
        {.values = kMain, .label = "peakbehindface", .changes = "V(37) = 399", .code = 21, .at = kBelow},
        // Plugs and flange holes of no size: the simplified model left the plugs out as empty
        // solids, the holes raised the kernel's message box; refused naming the value.
        {.values = kMain,
         .label = "noplugs",
         .changes = "V(61) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the plugs' size V(61) = 0 must be more than 0.002: their "
                  "radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        // Second foot holes reaching ahead of the housing face, 100 ahead of it (V(71) = 400) or on
        // it (V(42) = 200), stand on the foot edge there, out from its band: every code refused them
        // (the detailed model's plates hold holes only behind the face); the detailed model bores
        // them through the edge and the plate. Holes past the foot's end ahead of the face (V(69) =
        // 5) are refused, and so are holes running into the plans' fillet V(51) at the foot end's
        // corner; one a little smaller builds.
        {.values = kMain,
         .label = "footholesahead",
         .changes = "V(71) = 400",
         .code = 11,
         .at = parttest::Point{-120, -250, 0},
         .solids = 24},
        {.values = kMain, .label = "footholesahead", .changes = "V(71) = 400", .code = 21, .at = kBelow},
        {.values = kMain, .label = "footholesahead", .changes = "V(71) = 400", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "footholesahead", .changes = "V(71) = 400", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "footholeatface",
         .changes = "V(42) = 200",
         .code = 11,
         .at = parttest::Point{-20, -250, 0},
         .solids = 24},
        {.values = kMain, .label = "footholeatface", .changes = "V(42) = 200", .code = 61, .at = kBelowPlan},
        {.values = kMain,
         .label = "footholespastfootend",
         .changes = "V(71) = 400\nV(69) = 5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the foot holes of diameter V(70) = 22 at V(36)/2 = 180 across and "
                  "V(39) - V(42) = 300, less V(71) = 400 from the face must lie apart, inside the foot plates from the "
                  "face to V(39) - V(34) = 340, between the housing V(28)/2 = 160 and the foot V(11)/2 = 200: they "
                  "reach 111 ahead of the face, where the foot's edge holds them only from its end V(39) - V(42) - "
                  "V(69) - V(71) = -105, clear of the face, out from its band at 130 across"},
        {.values = kMain,
         .label = "footholeatcorner",
         .changes = "V(71) = 400\nV(69) = 12\nV(36) = 376\nV(51) = 15",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW3: the foot hole V(70) = 22 across at V(36)/2 = 188 and -100 from the "
                  "face, on the foot's edge ahead of it, must lie clear of the fillet V(51) = 15 at the foot end's "
                  "corner (V(39) - V(42) - V(69) - V(71) = -112, V(11)/2 = 200)"},
        {.values = kMain,
         .label = "footholeatcorner",
         .changes = "V(71) = 400\nV(69) = 12\nV(36) = 376\nV(51) = 15",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11: the foot hole V(70) = 22 across at V(36)/2 = 188"},
        {.values = kMain,
         .label = "footholeclearofcorner",
         .changes = "V(71) = 400\nV(69) = 12\nV(36) = 376\nV(51) = 14",
         .code = 31,
         .at = kBelowPlan},
        // Foot holes reaching the foot's side (V(36)/2 + V(70)/2 against V(11)/2 = 200) have no
        // plate to be bored through: every code refused them; they are left out with a note, as
        // holes beside the foot are. A far-end section without height is refused by name; holes
        // just inside build.
        {.values = kMain,
         .label = "footholesout",
         .changes = "V(70) = 40",
         .code = 13,
         .note = "left out the foot holes (they do not lie on the foot plates between the housing V(28)/2 = 160 and "
                 "the foot's side V(11)/2 = 200: V(70) = 40 wide at V(36)/2 = 180 across, they reach from 160 to "
                 "200)",
         .at = kBom,
         .solids = 10},
        {.values = kMain,
         .label = "footholesnotchside",
         .changes = "V(36) = 390",
         .code = 11,
         .note = "left out the foot holes (they do not lie on the foot plates between the housing V(28)/2 = 160 and "
                 "the foot's side V(11)/2 = 200: V(70) = 22 wide at V(36)/2 = 195 across, they reach from 184 to "
                 "206)",
         .at = kBom,
         .solids = 24},
        {.values = kMain, .label = "footholesnotchside", .changes = "V(36) = 390", .code = 31, .at = kBelowPlan},
        // A foot as wide as the housing leaves the plates beside it no width: the detailed model
        // goes without them and their holes, naming both (it failed naming no value, "the foot
        // plate 1 was not built").
        {.values = kMain,
         .label = "footashousing",
         .changes = "V(28) = 400",
         .code = 11,
         .note = "left out the foot holes (they do not lie on the foot plates between the housing V(28)/2 = 200 and "
                 "the foot's side V(11)/2 = 200: V(70) = 22 wide at V(36)/2 = 180 across, they reach from 169 to "
                 "191); left out the foot plates (the foot V(11) = 400 is as wide as the housing V(28) = 400: they "
                 "have no width beside it)",
         .at = kBom,
         .solids = 22},
        // A foot starting at the housing face (V(42) + V(69) + V(71) = V(39)) leaves the foot edges
        // ahead of it no length: the detailed model failed naming no value ("the foot edge 1 was not
        // built"); it goes without them, naming them, as the views draw the foot from the face.
        {.values = kMain,
         .label = "footatface",
         .changes = "V(42) = 80",
         .code = 11,
         .note = "left out the foot edges (the foot starts at the housing face, V(39) - V(42) - V(69) - V(71) = 0: "
                 "they have no length ahead of it)",
         .at = parttest::Point{100, -250, 0},  // the BOM point at the foot's start, at the face
         .solids = 22},
        // Holes wholly beside the foot (209 to 231 across, out from 200) bore nothing: every code
        // refused them; they are left out, the models with a note, the views drawing nothing of them.
        {.values = kMain,
         .label = "footholesbeside",
         .changes = "V(36) = 440",
         .code = 11,
         .note = "left out the foot holes (they lie wholly beside the foot, V(70) = 22 wide at V(36)/2 = 220 across, "
                 "out from its side V(11)/2 = 200 and the housing V(28)/2 = 160)",
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        {.values = kMain,
         .label = "footholesbeside",
         .changes = "V(36) = 440",
         .code = 13,
         .note = "left out the foot holes (they lie wholly beside the foot, V(70) = 22 wide at V(36)/2 = 220 across, "
                 "out from its side V(11)/2 = 200 and the housing V(28)/2 = 160)",
         .at = kBom,
         .solids = 10,
         .styles = kSimple},
        {.values = kMain, .label = "footholesbeside", .changes = "V(36) = 440", .code = 21, .at = kBelow},
        {.values = kMain, .label = "footholesbeside", .changes = "V(36) = 440", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "footholesbeside", .changes = "V(36) = 440", .code = 41, .at = kBelow},
        {.values = k80, .label = "footholesbeside", .changes = "V(36) = 440", .code = 61, .at = kBelowPlan},
        {.values = k80, .label = "footholesbeside", .changes = "V(36) = 440", .code = 71, .at = kBelow},
        // The message names the side the holes reach: the foot's end, the far-end section.
        {.values = kMain,
         .label = "footholespastend",
         .changes = "V(69) = 10",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the foot holes V(70) = 22, V(36) = 360 apart across, V(42) = 100 and "
                  "V(42) + V(71) = 300 from the far end, must lie apart inside the foot V(11) = 400 wide from V(34) = "
                  "60 before the far end to V(69) = 10 beyond the second row: they reach 11 beyond the second row, "
                  "not short of the foot's end V(69) = 10"},
        // First holes reaching past the foot's far end notch it (1 deep at V(42) = 70, their centres
        // past it at 55); holes wholly past it cut nothing and are refused by name.
        {.values = kMain,
         .label = "footholesatfarend",
         .changes = "V(42) = 70",
         .code = 13,
         .at = parttest::Point{110, -250, 0},
         .solids = 10,
         .boxes = {{110, -250, -200, 440, -210, 200}}},
        {.values = kMain,
         .label = "footendnotch",
         .changes = "V(42) = 55",
         .code = 13,
         .at = parttest::Point{125, -250, 0},
         .solids = 10,
         .boxes = {{125, -250, -200, 440, -210, 200}}},
        // Second holes at the first's place (V(71) = 0) notch the end with them: one hole, not a
        // second contour across the foot's end (which left the foot unbuilt).
        {.values = kMain,
         .label = "footendnotchonehole",
         .changes = "V(42) = 55\nV(71) = 0",
         .code = 13,
         .at = parttest::Point{325, -250, 0},
         .solids = 10},
        {.values = kMain,
         .label = "footendnotchonehole",
         .changes = "V(42) = 55\nV(71) = 0",
         .code = 11,
         .at = parttest::Point{325, -250, 0},
         .solids = 24},
        {.values = k80,
         .label = "footendnotchthird",
         .changes = "V(42) = 55\nV(76) = 200",
         .code = 11,
         .at = parttest::Point{125, -250, 0},
         .solids = 24},
        {.values = kMain,
         .label = "footholespastfarend",
         .changes = "V(42) = 45",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the first foot holes V(70) = 22 at V(36)/2 = 180 across and "
                  "V(42) = 45 from the far end notch the foot's end at V(34) = 60: they lie past the foot's end, "
                  "V(42) + V(70)/2 = 56 from the far end"},
        {.values = kMain, .label = "footholesin", .changes = "V(70) = 37", .code = 13, .at = kBom, .solids = 10},
        {.values = kMain,
         .label = "nofarendheight",
         .changes = "V(13) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the far-end section's height V(13) = 0 must be above 0"},
        {.values = kMain,
         .label = "noholethread",
         .changes = "V(66) = 0  # the flange has no holes (V(73) = 0)",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = kMain,
         .label = "size75",
         .changes = "V(75) = 75  # no size of the family",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW27: the size code V(75) = 75 is none of 70, 80, 90 and 100"},
        {.values = kMain,
         .label = "shortarc",
         .changes = "V(47) = 15  # below half the boss flats (20)",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2367_PART1: the arc term V(47) = 15 is less than V(20)/2 = 20"},
        // The models and the end views refuse these alike (they built and drew them), and every code
        // refuses plugs too small for the detailed model's rounded edge.
        {.values = kMain,
         .label = "size75",
         .changes = "V(75) = 75  # no size of the family",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11: the size code V(75) = 75 is none of 70, 80, 90 and 100"},
        {.values = kMain,
         .label = "shortarc",
         .changes = "V(47) = 15  # below half the boss flats (20)",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: the arc term V(47) = 15 is less than V(20)/2 = 20"},
        {.values = kMain,
         .label = "smallplugs",
         .changes = "V(61) = 0.005",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the plugs' size V(61) = 0.005 must be more than 0.01: their "
                  "rounded edge, 0.1 of it, must be more than the kernel's tolerance 0.001"},
        {.values = kMain,
         .label = "smallplugs",
         .changes = "V(61) = 0.005",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the plugs' size V(61) = 0.005 must be more than 0.01: their "
                  "rounded edge, 0.1 of it, must be more than the kernel's tolerance 0.001"},
        {.values = kHoles6,
         .label = "noholes",
         .changes = "V(65) = 0  # no pitch",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: the hole count V(65) = 0 is not above 0"},
        {.values = kMain,
         .label = "widerib",
         .changes = "V(20) = 160  # ribs wider than the flange (140)",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the boss flats V(20) = 160 long must be shorter than the "
                  "flange's diameter V(22) = 140"},
        // A flange reaching the ribs' corners at the face, hypot(V(19), V(20)) = 203.961 across, was
        // refused by every code: it buries the ribs and the boss, which every code leaves out (the
        // end view failed in the 2D routine, the flats' lines not reaching the flange's circle). A
        // flange holding them with the ribs starting ahead of its face, or of no length ahead of the
        // housing face, is refused by every code. One wider than the boss (200) but within them
        // builds: the flange's circle cuts the boss's flats, the side view's outline runs up the face
        // to the flange.
        {.values = kMain, .label = "wideflange", .changes = "V(22) = 204", .code = 21, .at = kBelow},
        {.values = kMain, .label = "wideflange", .changes = "V(22) = 204", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "wideflange",
         .changes = "V(22) = 204",
         .code = 13,
         .note = "left out the ribs (the flange V(22) = 204 holds their corners at the face, hypot(V(19), V(20)) = "
                 "203.961 across, from their start V(50) = 60 on it: they lie within the flange)",
         .at = kBom,
         .solids = 8},
        {.values = kMain,
         .label = "wideflangeribsahead",
         .changes = "V(22) = 204\nV(50) = 10",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the boss flats V(20) = 40 long must be shorter than the flange's "
                  "diameter V(22) = 204, and it less than hypot(V(19), V(20)) = 203.961 across the ribs' corners at "
                  "the boss's size V(19) = 200: else the ribs would not rise from the flange to the boss (a flange "
                  "holding their corners buries them only standing ahead of the housing face, with the ribs' start "
                  "V(50) = 10 at or behind its face V(40) - V(41) = 20)"},
        {.values = kMain,
         .label = "wideflangeribsahead",
         .changes = "V(22) = 204\nV(50) = 20",
         .code = 11,
         .note = "left out the ribs (the flange V(22) = 204 holds their corners at the face, hypot(V(19), V(20)) = "
                 "203.961 across, from their start V(50) = 20 on it: they lie within the flange)",
         .at = kBom,
         .solids = 20},
        {.values = kMain,
         .label = "wideflangenolength",
         .changes = "V(22) = 204\nV(41) = 390",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the boss flats V(20) = 40 long must be shorter than the "
                  "flange's diameter V(22) = 204"},
        {.values = kMain, .label = "flangeoverboss", .changes = "V(22) = 203.9", .code = 21, .at = kBelow},
        {.values = kMain, .label = "flangeoverboss", .changes = "V(22) = 203.9", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "flangeoverboss", .changes = "V(22) = 203.9", .code = 41, .at = kBelow},
        {.values = kMain, .label = "flangeoverboss", .changes = "V(22) = 203.9", .code = 13, .at = kBom, .solids = 10},
        {.values = kMain,
         .label = "flangeoverboss",
         .changes = "V(22) = 203.9",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        // The housing as wide as at the bands' notches (V(83) = V(28)) has no notch: the band
        // bosses, the ribs and the side wall across it have no width, and the detailed model goes
        // without them (it refused the size the other codes drew); a notch just narrower keeps them.
        {.values = k100,
         .label = "equalwidth",
         .changes = "V(83) = 320  # the boss as wide as the housing",
         .code = 11,
         .note = "left out the band bosses, the ribs and the side wall (the housing V(28) = 320 is as wide as at "
                 "the bands' notches V(83) = 320: there is no notch, and they have no width across)",
         .at = kBom,
         .solids = 19},
        {.values = k100, .label = "narrowernotch", .changes = "V(83) = 319.99", .code = 11, .at = kBom, .solids = 26},
        // Copies with every length a hundredfold and a hundredth stay valid, closed and outward.
        // Tapers and a camber of 90 degrees run endlessly, and a foot edge slanted at 0 has no
        // height: refused naming the angle, in the views as in the model.
        {.values = kMain,
         .label = "uprighttaper",
         .changes = "V(33) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the far-end bosses' taper V(33) = 90 must lie strictly "
                  "between -90 and 90 degrees"},
        {.values = kMain,
         .label = "uprighttaper",
         .changes = "V(33) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the far-end bosses' taper V(33) = 90"},
        {.values = kMain,
         .label = "uprightcamber",
         .changes = "V(46) = 90",
         .code = 71,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW7: the camber V(46) = 90 must lie strictly between -90 and 90 "
                  "degrees"},
        // A camber steep enough to lift the bands' top line past the top chamfer, out through the top,
        // leaves the housing's section no shape the detailed model could build: every code refuses it.
        {.values = kMain,
         .label = "steepcamber",
         .changes = "V(46) = 80",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: in the housing's section at the face, the bands' top line from "
                  "V(83)/2 = 100 at V(45) = 110 to the bands' top V(45) + V(35) tan V(46) = 563.703, above the "
                  "boss edges' end V(56) - V(67) = 120, must start inside the section and cross the top chamfer "
                  "below the top at the face V(68) - V(67) = 130 at V(17)/2 = 130"},
        // Side faces ending below the bands' top (V(56) - V(67) = 105 at the face, 120 at the top's
        // step, under the bands' top 117): the bands end on the top chamfer, the band bosses cut by
        // it (every code refused these sizes, most every-length sizes among them).
        {.values = kMain,
         .label = "bandsonchamfer",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385",
         .code = 41,
         .at = kBelow},
        {.values = kMain,
         .label = "bandsonchamfer",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385",
         .code = 51,
         .at = kBelow},
        {.values = kMain,
         .label = "bandsonchamfer",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        // A far-end section wider than the housing (V(12)/2 = 170 against 160): view 5's bands'
        // top runs in from the octagon's side, past the housing's side above the side faces' end
        // (107 against 105), to the top chamfer (every code refused these sizes).
        {.values = kMain,
         .label = "wideendbands",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385\nV(12) = 340\nV(45) = 100",
         .code = 51,
         .at = kBelow},
        {.values = kMain,
         .label = "wideendbands",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385\nV(12) = 340\nV(45) = 100",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = kSimple},
        // A top at the face (105) below the notch's upper corner V(45) = 110: the notch runs out
        // through the top, the housing's first piece V(83) wide above the bands' foot, with no
        // bands' top line (every code refused these sizes, most every-length sizes among them).
        {.values = kMain,
         .label = "notchthroughtop",
         .changes = "V(68) = 355\nV(56) = 360\nV(18) = 350",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        {.values = kMain,
         .label = "notchthroughtop",
         .changes = "V(68) = 355\nV(56) = 360\nV(18) = 350",
         .code = 21,
         .at = kBelow},
        {.values = kMain,
         .label = "notchthroughtop",
         .changes = "V(68) = 355\nV(56) = 360\nV(18) = 350",
         .code = 41,
         .at = kBelow},
        {.values = kMain,
         .label = "notchthroughtop",
         .changes = "V(68) = 355\nV(56) = 360\nV(18) = 350",
         .code = 51,
         .at = kBelow},
        {.values = k100,
         .label = "notchthroughtop",
         .changes = "V(68) = 355\nV(56) = 360\nV(18) = 350",
         .code = 51,
         .at = kBelow},
        // A top at the step (105) below the notch's upper corner V(45) = 110: the notch runs out
        // through the top there too, the band bosses cut by it, the side view's camber line drawn
        // only ahead of the step, below the face's top (every code refused these sizes).
        {.values = kMain, .label = "stepthroughtop", .changes = "V(43) = 355", .code = 11, .at = kBom, .solids = 24},
        {.values = kMain, .label = "stepthroughtop", .changes = "V(43) = 355", .code = 13, .at = kBom, .solids = 10},
        {.values = kMain, .label = "stepthroughtop", .changes = "V(43) = 355", .code = 21, .at = kBelow},
        {.values = kMain, .label = "stepthroughtop", .changes = "V(43) = 355", .code = 31, .at = kBelowPlan},
        {.values = k100, .label = "stepthroughtop", .changes = "V(43) = 355", .code = 21, .at = kBelow},
        // At the step the bands' top (from 148 at V(83)/2 = 100, rising 7 over 60) reaches the top 150
        // at 117, inside its edge V(17)/2 = 130, and meets the chamfer's line only above the top: the
        // chamfer lies wholly in the notch, which runs out through the top from there, the band
        // bosses cut by it (every code refused these sizes).
        {.values = kMain,
         .label = "bandsacrosssteptop",
         .changes = "V(56) = 300\nV(45) = 148",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        {.values = kMain,
         .label = "bandsacrosssteptop",
         .changes = "V(56) = 300\nV(45) = 148",
         .code = 21,
         .at = kBelow},
        // Tops at the face and the step at or under the notch (90 and 62 against V(45) = 90): no camber
        // line at all.
        {.values = kMain,
         .label = "stepunderbands",
         .changes = "V(43) = 312\nV(45) = 90\nV(68) = 340",
         .code = 21,
         .at = kBelow},
        {.values = kMain,
         .label = "stepunderbands",
         .changes = "V(43) = 312\nV(45) = 90\nV(68) = 340",
         .code = 11,
         .at = kBom,
         .solids = 24},
        // A top wider than the housing (V(17)/2 = 165 against 160): the chamfer leans outwards, and
        // the bands' top meets it past the side's line (every code refused these sizes).
        {.values = kMain,
         .label = "outwardchamfer",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385\nV(17) = 330",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        {.values = kMain,
         .label = "outwardchamfer",
         .changes = "V(56) = 355\nV(18) = 355\nV(43) = 385\nV(17) = 330",
         .code = 41,
         .at = kBelow},
        {.values = kMain, .label = "camber7", .changes = "V(46) = 7", .code = 41, .at = kBelow},
        // The top chamfer rises from the side faces' upper end V(56) to the top V(68). Side faces
        // reaching the top or running past it have the top cut the boss edges off: both sections
        // are the housing's width up to the top, with no chamfer and no top edges V(17) in any view
        // (the band bosses' top at 132 crossing that top ends on it, its corner left sharp).
        // The side view's camber line, from its peak 110 + 200 tan 5 up to the face, reaching it
        // above the face's top (V(45) = 120: 137.5 against 130) ends on the step (see below).
        {.values = kMain,
         .label = "camberovertop",
         .changes = "V(45) = 120",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        {.values = kMain, .label = "levelchamfer", .changes = "V(56) = 380", .code = 21, .at = kBelow},
        {.values = kMain, .label = "levelchamfer", .changes = "V(56) = 380", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "topcutsedges",
         .changes = "V(56) = 385",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0),
         .boxes = {kHousingFace}},
        {.values = kMain,
         .label = "topcutsedges",
         .changes = "V(56) = 385",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = kSimple,
         .boxes = {kFoot, kFarEnd}},
        {.values = kMain,
         .label = "topcutsedges",
         .changes = "V(56) = 385",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        {.values = kMain,
         .label = "topcutsedges",
         .changes = "V(56) = 385",
         .code = 31,
         .at = kBelowPlan,
         .extents = kPlan},
        {.values = kMain, .label = "topcutsedges", .changes = "V(56) = 385", .code = 41, .at = kBelow, .extents = kEnd},
        {.values = k100, .label = "topcutsedges", .changes = "V(56) = 400", .code = 21, .at = kBelow},
        {.values = k100, .label = "topcutsedges", .changes = "V(56) = 400", .code = 51, .at = kBelow},
        {.values = kMain,
         .label = "bandsovertop",
         .changes = "V(56) = 385\nV(45) = 125",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        {.values = kMain, .label = "bandsovertop", .changes = "V(56) = 385\nV(45) = 125", .code = 41, .at = kBelow},
        {.values = kMain, .label = "bandsovertop", .changes = "V(56) = 385\nV(45) = 125", .code = 51, .at = kBelow},
        // The shaft piece's boss edge from S9 (V(50), V(20)/2) to its corner S10 and back to S6
        // (V(50), V(22)/2 - V(50)): with V(22)/2 - V(50) = V(20)/2 it runs back over itself and has
        // no corner to round (the fillet failed with error 123, naming no value).
        {.values = kMain,
         .label = "bossedgeback",
         .changes = "V(22) = 160",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        {.values = kMain,
         .label = "bossedgeback",
         .changes = "V(22) = 160",
         .code = 31,
         .at = kBelowPlan,
         .extents = kPlan},
        {.values = kMain,
         .label = "flatfootedge",
         .changes = "V(26) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: the slanted foot edge's angle V(26) = 0 must lie strictly "
                  "between 0 and 180 degrees"},
        // Values the detailed model has no solid for, refused by name before anything is built (it
        // named only the solids not built, or delivered one open or flat): a pinched section, a
        // recess of no width, a foot too thin, a band below the underside, a top below the bands.
        // A recess of no height is none and still builds; holes far beside the plates are left out.
        {.values = kMain,
         .label = "pinched",
         .changes = "V(83) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the housing's width at the bands' notches V(83) = 0.001 "
                  "must be above 0.01: a model whose length V(40) = 500 holds no solid thinner"},
        // An output shaft of no diameter under a flange with holes (V(73) = 1): every code refuses it
        // by name (both models failed, naming no value).
        {.values = kHoles6,
         .label = "noshaft",
         .changes = "V(21) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the output shaft's radius at its sides' middles 0.98769 V(21)/2 = "
                  "0 must be above 0.01: a "
                  "model whose length V(40) = 500 holds no solid thinner"},
        // A round shaft is as thick as its radius at the middles of its circle's 20 sides: at V(21) =
        // 0.02, thinner there than the file holds, the simplified model's shaft came out flat (the
        // rule held the diameter); every code refuses it, and builds one just thicker.
        {.values = kHoles6,
         .label = "thinshaft",
         .changes = "V(21) = 0.0202",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the output shaft's radius at its sides' middles 0.98769 V(21)/2 = "
                  "0.00997567 must be above 0.01: a "
                  "model whose length V(40) = 500 holds no solid thinner"},
        {.values = kHoles6,
         .label = "thinshaft",
         .changes = "V(21) = 0.0202",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the output shaft's radius at its sides' middles 0.98769 V(21)/2 = "
                  "0.00997567 must be above 0.01: a "
                  "model whose length V(40) = 500 holds no solid thinner"},
        {.values = kHoles6,
         .label = "shaftjustthick",
         .changes = "V(21) = 0.0203",
         .code = 13,
         .at = kBom,
         .solids = 10},
        // Without flange holes the shaft V(21) is not built, and of no diameter the end view draws no
        // circle (it refused it).
        {.values = kMain, .label = "noshaft", .changes = "V(21) = 0", .code = 41, .at = kBelow},
        // A far-end section lowered until its top is level with the foot's underside still stands on
        // the part; lowered further it stood apart in both models: every code refuses it.
        {.values = kMain, .label = "farendlevel", .changes = "V(16) = 550", .code = 13, .at = kBom, .solids = 10},
        {.values = kMain,
         .label = "farendapart",
         .changes = "V(16) = 550.5",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW5: the far-end section from -V(16) = -550.5 to V(13) - V(16) = -250.5 "
                  "must meet the housing's far end from the foot's underside -V(67) = -250 to its top V(43) - V(67) "
                  "= 150: else it stands apart from it"},
        // The other codes refuse such sizes alike (they drew and built them), and a part far wider
        // than it is long is held to its width (the detailed model failed it naming no value).
        {.values = kMain,
         .label = "thingap",
         .changes = "V(30) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the gap between the bands V(30) = 0.001 must be above 0.01: a "
                  "model whose length V(40) = 500 holds no solid thinner"},
        {.values = kMain,
         .label = "thinfoot",
         .changes = "V(64) = 0.001",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: the foot's thickness V(64) = 0.001 must be above 0.01: a "
                  "model whose length V(40) = 500 holds no solid thinner"},
        {.values = kMain,
         .label = "hugesection",
         .changes = "V(12) = 1e9",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the housing's width at the bands' notches V(83) = 200 must "
                  "be above 20000: a model whose far-end section's width V(12) = 1e+09 holds no solid thinner"},
        {.values = kMain,
         .label = "norecesswidth",
         .changes = "V(58) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the recess in the foot underside, V(58) = 0 wide and "
                  "V(55) = 5 high under 45 degrees, must be wider than 2 V(55) and narrower than the "
                  "housing V(28) = 320"},
        {.values = kMain,
         .label = "thinfoot",
         .changes = "V(64) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the foot's thickness V(64) = 0.001 must be above 0.01: a "
                  "model whose length V(40) = 500 holds no solid thinner"},
        {.values = kMain,
         .label = "holesoff",
         .changes = "V(36) = 1440  # far beside the foot: they bore nothing and are left out",
         .code = 11,
         .note = "left out the foot holes (they lie wholly beside the foot, V(70) = 22 wide at V(36)/2 = 720 across, "
                 "out from its side V(11)/2 = 200 and the housing V(28)/2 = 160)",
         .at = kBom,
         .solids = 24},
        // Holes into the housing standing on the foot have no plate to be bored through: every
        // code refused them; they are left out, the models with a note, the views drawing nothing
        // of them. Holes into the far-end section: the detailed plates name the side, in the views
        // as in the model.
        {.values = kMain, .label = "holesinhousing", .changes = "V(36) = 320", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "holesinhousing", .changes = "V(36) = 320", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "holesinhousing",
         .changes = "V(36) = 320",
         .code = 11,
         .note = "left out the foot holes (they do not lie on the foot plates between the housing V(28)/2 = 160 and "
                 "the foot's side V(11)/2 = 200: V(70) = 22 wide at V(36)/2 = 160 across, they reach from 149 to "
                 "171)",
         .at = kBom,
         .solids = 24},
        {.values = kMain,
         .label = "holesunderhousing",
         .changes = "V(36) = 100",
         .code = 13,
         .note = "left out the foot holes (they do not lie on the foot plates between the housing V(28)/2 = 160 and "
                 "the foot's side V(11)/2 = 200: V(70) = 22 wide at V(36)/2 = 50 across, they reach from 39 to 61)",
         .at = kBom,
         .solids = 10},
        // The detailed plates are notched as the simplified foot is, and the plans' far end runs
        // round the notches (an arc for each hole's circle); a notch into the foot's side fillet is
        // refused in every code.
        {.values = kMain,
         .label = "holesatfarendsection",
         .changes = "V(42) = 70",
         .code = 11,
         .at = parttest::Point{110, -250, 0},
         .solids = 24,
         .boxes = {kFootPlate}},
        {.values = kMain,
         .label = "footendnotch",
         .changes = "V(42) = 55",
         .code = 11,
         .at = parttest::Point{125, -250, 0},
         .solids = 24,
         .boxes = {kFootPlate}},
        {.values = kMain,
         .label = "footendnotch",
         .changes = "V(42) = 55",
         .code = 31,
         .at = kBelowPlan,
         .counts = {{"CIRCLE", 5}, {"ARC", 19}}},
        {.values = kMain,
         .label = "footendnotch",
         .changes = "V(42) = 55",
         .code = 61,
         .at = kBelowPlan,
         .counts = {{"CIRCLE", 2}, {"ARC", 15}}},
        {.values = kMain,
         .label = "footendnotchonside",
         .changes = "V(42) = 62\nV(36) = 375",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW6: the first foot holes V(70) = 22 at V(36)/2 = 187.5 across and "
                  "V(42) = 62 from the far end notch the foot's end at V(34) = 60: they reach V(36)/2 + V(70)/2 = "
                  "198.5 across, not inside the foot's side V(11)/2 = 200 less its fillet V(51) = 5"},
        // The shaft-side boss's inner edge at the housing face (V(38) = V(39)): the side views rounded
        // its tapers onto its edge in line with them (error 123 in ARCF2E); a boss of no length
        // draws its edges in the face, without the band edges, tapers and fillets towards them.
        {.values = kMain,
         .label = "bossatface",
         .changes = "V(38) = 400",
         .code = 21,
         .at = kBelow,
         .counts = {{"LINE", 59}, {"ARC", 20}},
         .extents = kSide},
        {.values = kMain,
         .label = "bossatface",
         .changes = "V(38) = 400",
         .code = 71,
         .at = kBelow,
         .counts = {{"LINE", 59}, {"ARC", 20}},
         .extents = kSideMirrored},
        // A boss 0.5 long: its tapers meet its edge at 2 degrees, where the roundings V(53) = 3 ran
        // far past both lines (down to the foot); its corners are left sharp.
        {.values = kMain,
         .label = "shortboss",
         .changes = "V(38) = 399.5",
         .code = 21,
         .at = kBelow,
         .counts = {{"LINE", 67}, {"ARC", 20}},
         .extents = kSide},
        // The inner edge ahead of the face (V(38) > V(39)): every code drew and built the boss before
        // the face, its tapers and the model's ribs pointing backwards. The boss has no length on the
        // housing: every code leaves its part ahead of the face out, drawing and building the part
        // with the boss at the face (the detailed model with a note). Size 100's side block and side
        // wall start at the inner edge: every code refuses that size by name, and at the face it
        // builds. Size 100 at the face: the side wall before the side block has no length, and the
        // detailed model failed naming no value; it goes without it.
        {.values = kMain,
         .label = "bossaheadofface",
         .changes = "V(38) = 460",
         .code = 21,
         .at = kBelow,
         .counts = {{"LINE", 59}, {"ARC", 20}},
         .extents = kSide},
        {.values = kMain, .label = "bossaheadofface", .changes = "V(38) = 460", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "bossaheadofface",
         .changes = "V(38) = 460",
         .code = 11,
         .note = "left out the shaft-side boss's part ahead of the face (the inner edge V(38) = 460 from the far "
                 "end lies ahead of the housing face V(39) = 400: the boss has no length on the housing, the band "
                 "bosses starting at the face)",
         .at = kBom,
         .solids = 24},
        {.values = kMain, .label = "bossaheadofface", .changes = "V(38) = 460", .code = 13, .at = kBom, .solids = 10},
        {.values = k100,
         .label = "bossaheadofface",
         .changes = "V(38) = 400.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the shaft-side boss's inner edge V(38) = 400.5 from the far end "
                  "must lie at or behind the housing face V(39) = 400: for size 100 (V(75) = 100) the side block "
                  "and side wall start at it, and ahead of the face they would stand before it with no housing to "
                  "carry them"},
        {.values = k100,
         .label = "bossaheadofface",
         .changes = "V(38) = 400.5",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID13: the shaft-side boss's inner edge V(38) = 400.5"},
        {.values = kMain, .label = "bossatface", .changes = "V(38) = 400", .code = 11, .at = kBom, .solids = 24},
        {.values = kMain, .label = "bossatface", .changes = "V(38) = 400", .code = 13, .at = kBom, .solids = 10},
        {.values = k100,
         .label = "bossatface",
         .changes = "V(38) = 400",
         .code = 11,
         .note = "left out the side wall (the shaft-side boss's inner edge V(38) = 400 lies at the housing face "
                 "V(39) = 400: it has no length)",
         .at = kBom,
         .solids = 25},
        // The boss edges' arc through its apex V(40) - V(41) + V(50) + 2 = 157 would run on into the
        // housing (face at 100): the edges end at the ribs' start x = 60, closed by a straight line.
        {.values = kMain, .label = "arcpastface", .changes = "V(41) = 405", .code = 21, .at = kBelow},
        {.values = kMain, .label = "arcpastface", .changes = "V(41) = 405", .code = 31, .at = kBelowPlan},
        // The ribs start at V(50) = 60 from the shaft's end in every code, ahead of the face also with
        // the flange's face at 95 (the detailed model started them V(50) past it, at 155, within the
        // housing).
        {.values = kMain,
         .label = "arcpastface",
         .changes = "V(41) = 405",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .boxes = {kRibUp}},
        // Ribs starting behind the face (V(50) = 120) lie within the housing: no rib or boss edge
        // is drawn there, and the outline runs up the face to the flange; the end view shows no
        // boss, and the models go without the ribs.
        {.values = kMain, .label = "ribsbehindface", .changes = "V(50) = 120", .code = 21, .at = kBelow},
        {.values = kMain, .label = "ribsbehindface", .changes = "V(50) = 120", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "ribsbehindface",
         .changes = "V(50) = 120",
         .code = 11,
         .note = "left out the ribs (their start V(50) = 120 lies at or behind the housing face V(40) - V(39) = 100: "
                 "they lie within the housing)",
         .at = kBom,
         .solids = 20},
        // A flange 232 across ahead of the face hides the bands' notch lines at V(83)/2 = 100 and the
        // face plug's edge (113 to 143 from the axis) within its circle.
        {.values = kMain,
         .label = "flangeoverface",
         .changes = "V(20) = 120\nV(22) = 232",
         .code = 41,
         .at = kBelow,
         .extents = kEnd},
        // The shaft's end at or behind the flange's face (V(41) >= V(40) = 500): the shaft has no
        // length and every code leaves it out, the flange's face ending the part (every code refused
        // it); a flange face 20 past the shaft's end stands there, and a shaft 0.5 long still builds.
        {.values = kMain,
         .label = "shaftatflange",
         .changes = "V(41) = 500",
         .code = 13,
         .note = "left out the output shaft (its end V(40) = 500 from the far end lies at or behind the flange's face "
                 "V(41) = 500: it has no length)",
         .at = kBom,
         .solids = 9},
        {.values = kMain,
         .label = "shaftatflange",
         .changes = "V(41) = 500",
         .code = 41,
         .at = kBelow,
         .extents = kEnd},
        {.values = kMain,
         .label = "flangepastshaft",
         .changes = "V(41) = 520",
         .code = 21,
         .at = kBelow,
         .extents = {{-20, -252, 512.5, 150}}},
        {.values = kMain,
         .label = "flangepastshaft",
         .changes = "V(41) = 520",
         .code = 31,
         .at = kBelowPlan,
         .extents = {{-20, -200, 512.5, 200}}},
        {.values = kMain,
         .label = "flangepastshaft",
         .changes = "V(41) = 520",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .whole = parttest::Box{-20, -250, -200, 500, 153.6, 200}},
        {.values = kHoles6,
         .label = "flangepastshaft",
         .changes = "V(41) = 520",
         .code = 11,
         .at = kBom,
         .solids = 31,
         .whole = parttest::Box{-20, -250, -200, 500, 153.6, 200}},
        {.values = kMain,
         .label = "flangepastshaft",
         .changes = "V(41) = 520",
         .code = 13,
         .note = "left out the output shaft (its end V(40) = 500 from the far end lies at or behind the flange's face "
                 "V(41) = 520: it has no length)",
         .at = kBom,
         .solids = 9},
        // The side view's axis runs from the shaft's end to the housing face: with the face at the
        // shaft's end (V(39) = V(40)) it runs to the flange's face beyond.
        {.values = kMain,
         .label = "faceatshaftend",
         .changes = "V(39) = 500\nV(41) = 520\nV(38) = 500",
         .code = 21,
         .at = kBelow},
        {.values = kMain,
         .label = "shortshaft",
         .changes = "V(40) = 480.5",
         .code = 11,
         .at = parttest::Point{60.5, -250, 0},  // the BOM point 19.5 nearer the shaft's end
         .solids = 24},
        {.values = kMain,
         .label = "shortshaft",
         .changes = "V(40) = 480.5",
         .code = 13,
         .at = parttest::Point{60.5, -250, 0},
         .solids = 10},
        {.values = kMain, .label = "shortshaft", .changes = "V(40) = 480.5", .code = 21, .at = kBelow},
        // A slanted foot edge starting past the foot's width left the detailed model's foot edges
        // unbuilt, naming no value, while the views drew them: every code refuses it by name.
        {.values = kMain,
         .label = "footedgepastfoot",
         .changes = "V(23) = 448",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the slanted foot edge's band, V(25) = 20 wide along V(24) = 50 at "
                  "V(26) = 30 degrees from V(23)/2 = 224, must meet the underside and the foot's top within the "
                  "foot's width V(11)/2 = 200"},
        {.values = kMain,
         .label = "wideband",
         .changes = "V(25) = 80",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: the slanted foot edge's band, V(25) = 80 wide along "
                  "V(24) = 50 at V(26) = 30 degrees, must stand on the edge: its lower corner, at -259.641, "
                  "lies on or below the foot underside -V(67) = -250"},
        {.values = kMain,
         .label = "notop",
         .changes = "V(68) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11_ALT: in the housing's section at the face, the bands' top line "
                  "from V(83)/2 = 100 at V(45) = 110 to the bands' top V(45) + V(35) tan V(46) = 116.999, above "
                  "the top at the face V(68) - V(67) = -250, must start inside the section, below it"},
        {.values = kMain,
         .label = "norecess",
         .changes = "V(55) = 0",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .styles = detailed(18, 0)},
        // Views: a flange circle outside the boss (drawn without the boss it buries), boss flats of
        // no length (the 2D interface's circle and arc routines failed, naming no value).
        {.values = kMain, .label = "flangeoverhousing", .changes = "V(22) = 560", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "noflats",
         .changes = "V(20) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the boss flats' length V(20) = 0 must be above 0"},
        // Outlines a value of 0 (or fillets too large for their side) leave a side of no length
        // that the 2D interface could not round (error 123, naming no value): refused by name.
        {.values = kMain,
         .label = "nofootwidth",
         .changes = "V(11) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW3: the foot's width V(11) = 0 must be above 0"},
        // A top of no width at the step is a ridge: the plan draws it, as the models build it.
        {.values = kMain, .label = "notopwidth", .changes = "V(17) = 0  # a ridge", .code = 31, .at = kBelowPlan},
        {.values = kMain,
         .label = "nohousingwidth",
         .changes = "V(28) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW3: the housing's width V(28) = 0 must be above 0"},
        {.values = kMain,
         .label = "nofarboss",
         .changes = "V(35) = 0",
         .code = 71,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW7: the far-end bosses' width V(35) = 0 must be above 0"},
        {.values = kMain,
         .label = "stepatface",
         .changes = "V(57) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW2: the top step's distance behind the face V(57) = 0 must be above 0"},
        {.values = kMain,
         .label = "flatfootview",
         .changes = "V(64) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW5: the foot's thickness V(64) = 0 must be above 0"},
        // Fillets past half the band's width overlap: every code refuses them (only the end view
        // did); fillets of half its width meet at its middle and draw in every code (the end view
        // refused them).
        {.values = kMain,
         .label = "bandfillets",
         .changes = "V(27) = 20  # the band is 20 wide",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_VIEW4: the band's fillets V(27) = 20 must be at most V(25)/2 = 10: the fillets "
                  "at the band's two corners across it would overlap"},
        {.values = kMain,
         .label = "bandfillets",
         .changes = "V(27) = 20  # the band is 20 wide",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU3KT: IVTEFU3KT_SOLID11: the band's fillets V(27) = 20 must be at most V(25)/2 = 10: the "
                  "fillets at the band's two corners across it would overlap"},
        {.values = kMain,
         .label = "bandfilletsmeet",
         .changes = "V(27) = 10",
         .code = 41,
         .at = kBelow,
         .extents = kEnd},
        // A band of no width along the slanted foot edge is none: the edge is drawn without it and
        // its fillets; fillets just under half the band's width still fit.
        {.values = kMain, .label = "noband", .changes = "V(25) = 0", .code = 41, .at = kBelow, .extents = kEnd},
        {.values = kMain,
         .label = "bandfilletsfit",
         .changes = "V(27) = 9.9",
         .code = 41,
         .at = kBelow,
         .extents = kEnd},
        parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kDetailedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredth, kNotLengths),
        kRibsBehind,
        kRibsInStep,
        [] {
            parttest::Row r = parttest::scaledCopy(kRibsBehind, {"ribsbehindhundredfold", 100}, kNotLengths);
            r.note =
                "left out the ribs (their start V(50) = 15000 lies at or behind the housing face V(40) - V(39) = "
                "10000: they lie within the housing)";
            return r;
        }(),
        // The top plug stands on the top of the section it lies over: on the main set the middle
        // one's, 150 above the axis (it stood at the face's top, 130, buried in it); with the face
        // 542 high, on that same top (it stood at 292, in the air).
        {.values = kMain,
         .label = "plugonmiddle",
         .changes = "V(68) = 542",
         .code = 11,
         .at = kBom,
         .solids = 24,
         .boxes = {{238, 138, 88, 262, 151.2, 112}}},
        {.values = kMain,
         .label = "plugonmiddle",
         .changes = "V(68) = 542",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .boxes = {{238, 139.2, 88, 262, 154.8, 112}}},
        // A plug before the housing face, past the far end or beyond the top's side stands in the
        // air: every code refused it; both models go without it, naming it, and the plan leaves it
        // out. Behind the face, before the top's step, it builds.
        {.values = kMain,
         .label = "plugbeforeface",
         .changes = "V(62) = 90",
         .code = 11,
         .note = "left out the top plug (the top plug at V(62) = 90 along the axis lies off the housing: only "
                 "between its face V(40) - V(39) = 100 and its far end V(40) = 500 would it stand on its top)",
         .at = kBom,
         .solids = 21},
        {.values = kMain, .label = "plugbeforeface", .changes = "V(62) = 90", .code = 31, .at = kBelowPlan},
        {.values = kMain,
         .label = "plugbeyondside",
         .changes = "V(63) = 160",
         .code = 13,
         .note = "left out the top plug (the top plug V(63) = 160 aside lies off the housing's middle top "
                 "V(43) - V(67): only within 160 of the axis would it stand on it)",
         .at = kBom,
         .solids = 9},
        {.values = kMain, .label = "plugbehindface", .changes = "V(62) = 130", .code = 31, .at = kBelowPlan},
        {.values = kMain, .label = "plugbehindface", .changes = "V(62) = 130", .code = 13, .at = kBom, .solids = 10},
        // With the middle top at 110, no higher than the bands' notch's upper corner V(45) = 110,
        // the notch runs out through it outside V(83)/2 = 100: a plug 24 across 115 aside at
        // x = 170, ahead of the band bosses (from x = 200), stands in the air there. The detailed
        // model goes without it, naming it, and the plan leaves it out; the simplified housing has
        // no notch and keeps it. Reaching over the bosses (from x = 170), or over the notch's
        // inner edge, it stands on them and builds.
        {.values = kMain,
         .label = "topplugnotch",
         .changes = "V(43) = 360\nV(63) = 115\nV(62) = 170\nV(38) = 300",
         .code = 11,
         .note = "left out the top plug (the top plug at V(62) = 170 along the axis and V(63) = 115 aside, V(61) = 24 "
                 "across, lies wholly in the bands' notch outside V(83)/2 = 100, open through the top V(45) = 110 "
                 "and clear of the band bosses V(38) to V(35) from the far end: it touches nothing)",
         .at = kBom,
         .solids = 21},
        {.values = kMain,
         .label = "topplugnotch",
         .changes = "V(43) = 360\nV(63) = 115\nV(62) = 170\nV(38) = 300",
         .code = 13,
         .at = kBom,
         .solids = 10},
        {.values = kMain,
         .label = "topplugnotch",
         .changes = "V(43) = 360\nV(63) = 115\nV(62) = 170\nV(38) = 300",
         .code = 31,
         .at = kBelowPlan},
        // Over the bosses along the axis (V(43) = 340, V(17) = 304.5): the top wider than the housing
        // leans its chamfer outwards, past the bosses, which only the top cuts; the plug 100 aside
        // stands on them (it stood apart where the chamfer was taken to cut them down).
        {.values = kMain,
         .label = "topplugoverbosscut",
         .changes = "V(17) = 304.5\nV(28) = 299\nV(43) = 340\nV(83) = 168",
         .code = 11,
         .note = "left out the face plug (the face plug V(59) = 80 above the axis and V(60) = 100 aside, V(61) = 24 "
                 "across, lies wholly in the bands' notch outside V(83)/2 = 84: it touches nothing)",
         .at = kBom,
         .solids = 21},
        {.values = kMain,
         .label = "topplugoverbosscut",
         .changes = "V(17) = 304.5\nV(28) = 299\nV(43) = 340\nV(83) = 168",
         .code = 31,
         .at = kBelowPlan},
        {.values = kMain,
         .label = "topplugoverboss",
         .changes = "V(43) = 360\nV(63) = 115\nV(62) = 170\nV(38) = 330",
         .code = 11,
         .at = kBom,
         .solids = 24},
        {.values = kMain,
         .label = "topplugoverinner",
         .changes = "V(43) = 360\nV(63) = 111\nV(62) = 170\nV(38) = 300",
         .code = 11,
         .at = kBom,
         .solids = 24},
        // The face plug stands on the housing's face, below its top there (130 above the axis on
        // the main set): at or above it, it would stand in the air, and both models go without it,
        // naming it, as view 4 does. Just below, it builds.
        {.values = kMain,
         .label = "faceplugabove",
         .changes = "V(59) = 130",
         .code = 11,
         .note = "left out the face plug (the face plug V(59) = 130 above the axis and V(60) = 100 aside lies off the "
                 "housing's face: below its top there, 130 above the axis (V(68) - V(67) = 130 at the middle), above "
                 "its underside -V(67) = -250 and within V(28)/2 = 160 aside it would touch the face)",
         .at = kBom,
         .solids = 21},
        {.values = kMain,
         .label = "faceplugabove",
         .changes = "V(59) = 130",
         .code = 13,
         .note = "left out the face plug (the face plug V(59) = 130 above the axis and V(60) = 100 aside lies off the "
                 "housing's face: below its top there, 130 above the axis (V(68) - V(67) = 130 at the middle), above "
                 "its underside -V(67) = -250 and within V(28)/2 = 160 aside it would touch the face)",
         .at = kBom},
        {.values = kMain, .label = "faceplugabove", .changes = "V(59) = 130", .code = 41, .at = kBelow},
        // A face whose top V(68) - V(67) = -32 lies below the axis holds no plug 80 above it: the
        // plug stood apart from the housing; both models now go without it.
        {.values = kMain,
         .label = "facetopbelowaxis",
         .changes = "V(68) = 218",
         .code = 11,
         .note = "left out the face plug (the face plug V(59) = 80 above the axis and V(60) = 100 aside lies off the "
                 "housing's face: below its top there, -32 above the axis (V(68) - V(67) = -32 at the middle), above "
                 "its underside -V(67) = -250 and within V(28)/2 = 160 aside it would touch the face)",
         .at = kBom,
         .solids = 21},
        {.values = kMain, .label = "faceplugbelow", .changes = "V(59) = 128", .code = 11, .at = kBom, .solids = 24},
        // Outside V(83)/2 the detailed model's face is cut by the bands' notch, 110 below to 110
        // above the axis on the main set: a plug 24 across 100 aside lies wholly in it beside
        // V(83)/2 = 85 and would stand in the air. The detailed model goes without it, naming it,
        // and view 4 leaves it out; the simplified housing has no notch and keeps it. Overlapping the
        // face by 1 at V(83)/2 = 89, it builds.
        {.values = kMain,
         .label = "faceplugnotch",
         .changes = "V(83) = 170",
         .code = 11,
         .note = "left out the face plug (the face plug V(59) = 80 above the axis and V(60) = 100 aside, V(61) = 24 "
                 "across, lies wholly in the bands' notch outside V(83)/2 = 85: it touches nothing)",
         .at = kBom,
         .solids = 21},
        {.values = kMain, .label = "faceplugnotch", .changes = "V(83) = 170", .code = 13, .at = kBom},
        {.values = kMain, .label = "faceplugnotch", .changes = "V(83) = 170", .code = 41, .at = kBelow},
        {.values = kMain, .label = "faceplugoverface", .changes = "V(83) = 178", .code = 11, .at = kBom, .solids = 24},
        {.values = kMain, .label = "faceplugoverface", .changes = "V(83) = 178", .code = 41, .at = kBelow},
        // The size-100 side block's outline is made for size 100 alone: another size whose block
        // values leave it no height (V(82) = V(28)/2) builds ("Contour is not planar" before).
        {.values = kMain, .label = "noblockheight", .changes = "V(82) = 160", .code = 13, .at = kBom, .solids = 10},
    });

PARTTEST_FAMILY_TABLE(IVTEFU3KT, kTable);

// Entities of the report whose key starts with the words (kind, width, font).
int entitiesStarting(const parttest::Result& r, const std::string& words) {
    int n = 0;
    for (const auto& [key, count] : r.report["entities"].items())
        if (key.rfind(words, 0) == 0) n += count.get<int>();
    return n;
}

std::vector<std::array<double, 4>> lineEnds(const parttest::Drawing& d, double mirror) {
    std::vector<std::array<double, 4>> ends;
    for (const json& l : d.of("LINE")) {
        std::array<double, 4> e{mirror * l["start"][0].get<double>(), l["start"][1].get<double>(),
                                mirror * l["end"][0].get<double>(), l["end"][1].get<double>()};
        if (std::make_pair(e[0], e[1]) > std::make_pair(e[2], e[3])) e = {e[2], e[3], e[0], e[1]};
        for (double& x : e) x = std::round(x * 1000) / 1000;
        ends.push_back(e);
    }
    std::sort(ends.begin(), ends.end());
    return ends;
}

// View 7 is view 2 mirrored about the vertical through REF: every line at its mirror image.
TEST(IVTEFU3KT, ViewSevenIsViewTwoMirrored) {
    const auto two = lineEnds(kTable.result(kMain, 21).drawing, 1);
    ASSERT_FALSE(two.empty());
    EXPECT_EQ(lineEnds(kTable.result(kMain, 71).drawing, -1), two);
}

// Size 70 has two foot holes along the foot (two hidden lines each in the side view, four circles
// in the plans), sizes 80 and above three.
TEST(IVTEFU3KT, FootHolesBySize) {
    for (auto [values, holes] : {std::pair{kMain, 4u}, std::pair{k80, 6u}, std::pair{k100, 6u}}) {
        SCOPED_TRACE(values);
        EXPECT_EQ(kTable.result(values, 31).drawing.circleRadii().count(11), holes);
        EXPECT_EQ(entitiesStarting(kTable.result(values, 21), "LINE w3 f4 "), static_cast<int>(holes));
    }
    EXPECT_EQ(kTable.result(kMain, 61).drawing.circleRadii().count(11), 4u);
    EXPECT_EQ(kTable.result(k80, 61).drawing.circleRadii().count(11), 6u);
}

// A notch running out through the top: view 4's inner lines at V(83)/2 = 100 end on the top at the
// face (105), and no bands' top line leaves them.
TEST(IVTEFU3KT, NotchThroughTheTop) {
    const parttest::Drawing& d = kTable.result(kMain, 41, "notchthroughtop").drawing;
    EXPECT_GE(d.lineEndsAt(100, 105, 1e-6), 1);
    EXPECT_GE(d.lineEndsAt(-100, 105, 1e-6), 1);
    EXPECT_EQ(d.lineEndsAt(160, 110 + 80 * std::tan(5 * 0.017453292519943295), 1e-3), 0);
}

// On the main set the bands' top meets the side face at T2 (160, 117), 3 below its end (120): too
// short a run for the fillet V(51) = 5, which ran past the side face's end onto the chamfer. The
// corner stays sharp, as the models build it: the bands' top line ends on the side face at T2, and
// no arc reaches above the side face's end there.
TEST(IVTEFU3KT, BandsTopCornerSharpWhereTheFilletDoesNotFit) {
    const parttest::Drawing& d = kTable.result(kMain, 41).drawing;
    const double y = 110 + 80 * std::tan(5 * 0.017453292519943295);
    EXPECT_EQ(d.lineEndsAt(160, y, 1e-3), 1);
    EXPECT_EQ(d.lineEndsAt(-160, y, 1e-3), 1);
    for (const json& a : d.of("ARC")) {
        if (std::abs(a["radius"].get<double>() - 5) > 1e-9 || std::abs(a["center"][0].get<double>()) < 150) continue;
        for (const char* end : {"start_angle", "end_angle"})
            EXPECT_LE(a["center"][1].get<double>() + 5 * std::sin(a[end].get<double>() * M_PI / 180), 120 + 1e-6)
                << a.dump();
    }
}

// View 4 draws the face plug's hexagon in its circle of 1.25 V(61) = 30 on the main set; wholly in
// the bands' notch, or above the face's top, it leaves it out with the models.
TEST(IVTEFU3KT, EndViewFourLeavesOutTheFacePlugOffTheFace) {
    const size_t all = kTable.result(kMain, 41).drawing.circleRadii().count(15);
    EXPECT_GE(all, 1u);
    for (const char* label : {"faceplugnotch", "faceplugabove"})
        EXPECT_EQ(kTable.result(kMain, 41, label).drawing.circleRadii().count(15), all - 1) << label;
}

// Foot holes left out beside the foot draw nothing: no circles in the plans, no hidden edges in
// the side and end views.
TEST(IVTEFU3KT, FootHolesBesideDrawNothing) {
    for (auto [values, code] : {std::pair{kMain, 31}, {k80, 61}})
        EXPECT_EQ(kTable.result(values, code, "footholesbeside").drawing.circleRadii().count(11), 0u) << code;
    for (auto [values, code] : {std::pair{kMain, 21}, {kMain, 41}, {k80, 71}})
        EXPECT_EQ(entitiesStarting(kTable.result(values, code, "footholesbeside"), "LINE w3 f4 "), 0) << code;
}

// A top plug off the housing's top, or in the air over the bands' notch, is left out of the plan:
// one hexagon plug fewer.
TEST(IVTEFU3KT, PlanLeavesOutTheTopPlugOffTheTop) {
    const size_t all = kTable.result(kMain, 31).drawing.circleRadii().count(15);
    EXPECT_GE(all, 1u);
    EXPECT_EQ(kTable.result(kMain, 31, "plugbeforeface").drawing.circleRadii().count(15), all - 1);
    EXPECT_EQ(kTable.result(kMain, 31, "plugbehindface").drawing.circleRadii().count(15), all);
    EXPECT_EQ(kTable.result(kMain, 31, "topplugnotch").drawing.circleRadii().count(15), all - 1);
}

// Foot holes off the plates, into the housing or across the foot's side, are left out as well:
// the plan draws none of their circles, the end view none of their edges.
TEST(IVTEFU3KT, FootHolesOffThePlatesDrawNothing) {
    ASSERT_GT(kTable.result(kMain, 31).drawing.circleRadii().count(11), 0u);
    for (const char* label : {"holesinhousing", "footholesnotchside"})
        EXPECT_EQ(kTable.result(kMain, 31, label).drawing.circleRadii().count(11), 0u) << label;
    ASSERT_GT(entitiesStarting(kTable.result(kMain, 41), "LINE w3 f4 "), 0);
    EXPECT_EQ(entitiesStarting(kTable.result(kMain, 41, "holesinhousing"), "LINE w3 f4 "), 0);
}

// V(73) = 1 draws the six threaded holes of the output flange (cores 0.8 x 10 across) 60 degrees
// apart on the pitch circle of 110; without it none.
TEST(IVTEFU3KT, FlangeHolesOnlyWithTheOption) {
    const std::vector<double> angles = kTable.result(kHoles6, 41).drawing.circleAngles(4);
    ASSERT_EQ(angles.size(), 6u);
    EXPECT_TRUE(parttest::isRing(angles, 0, 60, 6, 1e-4)) << ::testing::PrintToString(angles);
    EXPECT_TRUE(kTable.result(kMain, 41).drawing.circleAngles(4).empty());
}

// The shaft piece rounds the boss edges' corner (13 degrees, V(48) = 2 beyond the housing face)
// by V(48) on the edges themselves: each end of its two fillets ends one of the trimmed edges.
TEST(IVTEFU3KT, ShaftPieceFilletsOnTheirEdges) {
    for (int code : {21, 31, 61, 71}) {
        SCOPED_TRACE(code);
        const parttest::Drawing& d = kTable.result(kMain, code).drawing;
        int fillets = 0;
        for (const json& a : d.of("ARC")) {
            if (std::abs(a["radius"].get<double>() - 2) > 1e-9) continue;
            ++fillets;
            for (const char* end : {"start_angle", "end_angle"}) {
                const double t = a[end].get<double>() * M_PI / 180;
                EXPECT_EQ(d.lineEndsAt(a["center"][0].get<double>() + 2 * std::cos(t),
                                       a["center"][1].get<double>() + 2 * std::sin(t), 1e-4),
                          1);
            }
        }
        EXPECT_EQ(fillets, 2);
    }
}

// The camber line rising to the face above the face's top (V(45) = 120) ends where it meets the
// step at x = 140, at 134: nothing is drawn above the face's top (130) from the face to the step.
TEST(IVTEFU3KT, CamberLineEndsOnTheTop) {
    const parttest::Drawing& d = kTable.result(kMain, 21, "camberovertop").drawing;
    int camber = 0;
    for (const json& l : d.of("LINE")) {
        const double x0 = l["start"][0].get<double>(), y0 = l["start"][1].get<double>();
        const double x1 = l["end"][0].get<double>(), y1 = l["end"][1].get<double>();
        for (int i = 0; i <= 10; ++i) {
            const double x = x0 + (x1 - x0) * i / 10, y = y0 + (y1 - y0) * i / 10;
            if (x > 100 + 1e-6 && x < 140 - 1e-6) {
                EXPECT_LE(y, 130 + 1e-6) << l.dump();
            }
        }
        if (std::abs(x0 - 140) < 1e-6 && std::abs(y0 - 134) < 0.01) ++camber;
        if (std::abs(x1 - 140) < 1e-6 && std::abs(y1 - 134) < 0.01) ++camber;
    }
    EXPECT_EQ(camber, 1);
}

// With the camber's peak at the housing face the inner boss edge (x = 160) runs between the
// camber lines as they fall from the face: 60 tan 5 below the underside's peak (-150) and above
// the top's (110).
TEST(IVTEFU3KT, BossEdgeMeetsTheCamberBehindItsPeak) {
    const parttest::Drawing& d = kTable.result(kMain, 21, "peakatface").drawing;
    const double fall = 60 * std::tan(5 * std::acos(-1.0) / 180);
    int edges = 0;
    for (const json& l : d.of("LINE")) {
        const double x0 = l["start"][0].get<double>(), x1 = l["end"][0].get<double>();
        if (std::abs(x0 - 160) > 1e-6 || std::abs(x1 - 160) > 1e-6) continue;
        const double y0 = l["start"][1].get<double>(), y1 = l["end"][1].get<double>();
        if (std::abs(std::min(y0, y1) - (-150 - fall)) < 1e-3 && std::abs(std::max(y0, y1) - (110 + fall)) < 1e-3)
            ++edges;
    }
    EXPECT_EQ(edges, 1);
}

// The boss edges' arc whose apex lies behind the housing face ends none of its points there: the
// edges end at the ribs' start x = 60, closed by the line from (60, -20) to (60, 20). Ribs starting
// behind the face leave no edge ending at their start, the outline running up the face.
TEST(IVTEFU3KT, BossEdgesEndAheadOfTheFace) {
    for (int code : {21, 31}) {
        SCOPED_TRACE(code);
        const parttest::Drawing& d = kTable.result(kMain, code, "arcpastface").drawing;
        for (const json& a : d.of("ARC")) {
            const double cx = a["center"][0].get<double>(), cy = a["center"][1].get<double>();
            if (std::abs(cy) > 1e-6) continue;
            const double r = a["radius"].get<double>(), t0 = a["start_angle"].get<double>();
            const double t1 = a["end_angle"].get<double>() + (a["end_angle"].get<double>() < t0 ? 360 : 0);
            for (int i = 0; i <= 20; ++i)
                EXPECT_LE(cx + r * std::cos((t0 + (t1 - t0) * i / 20) * M_PI / 180), 100 + 1e-6) << a.dump();
        }
        int closing = 0;
        for (const auto& e : lineEnds(d, 1))
            if (e == std::array<double, 4>{60, -20, 60, 20}) ++closing;
        EXPECT_EQ(closing, 1);
    }
    const parttest::Drawing& behind = kTable.result(kMain, 21, "ribsbehindface").drawing;
    for (double y : {20.0, -20.0, 70.0 - 120, 120 - 70.0}) EXPECT_EQ(behind.lineEndsAt(120, y), 0) << y;
    const auto outline = lineEnds(behind, 1);
    EXPECT_EQ(std::count(outline.begin(), outline.end(), std::array<double, 4>{100, -70, 100, 70}), 1);
}

// A flange wider than the boss (V(22) = 203.9 over V(19) = 200) stands ahead of it: in the
// shaft-end view no line of the boss (within its corners, 101.98 from the axis) runs inside the
// flange's circle; the side view's outline runs up the housing face to the flange's circle.
TEST(IVTEFU3KT, FlangeWiderThanTheBossHidesItsMiddle) {
    const double rf = 203.9 / 2, corners = std::hypot(100.0, 20.0);
    int boss = 0;
    for (const json& l : kTable.result(kMain, 41, "flangeoverboss").drawing.of("LINE", true)) {
        const double x0 = l["start"][0].get<double>(), y0 = l["start"][1].get<double>();
        const double x1 = l["end"][0].get<double>(), y1 = l["end"][1].get<double>();
        if (std::hypot(x0, y0) > corners + 1e-6 || std::hypot(x1, y1) > corners + 1e-6) continue;
        ++boss;
        for (int i = 1; i < 10; ++i)
            EXPECT_GE(std::hypot(x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10), rf - 1e-6) << l.dump();
    }
    EXPECT_GT(boss, 0);
    const auto side = lineEnds(kTable.result(kMain, 21, "flangeoverboss").drawing, 1);
    EXPECT_EQ(std::count(side.begin(), side.end(), std::array<double, 4>{100, -rf, 100, rf}), 1);
}

// A flange of 232 ahead of the face hides what lies within its circle in the shaft-end view: no
// line or arc but the centre lines runs inside it; the face plug shows its outer circle's arc
// outside it. Ribs starting behind the face leave the end view without the boss: no line ends at
// its corner (20, 100).
TEST(IVTEFU3KT, FlangeHidesTheFaceWithinItsCircle) {
    const parttest::Drawing& d = kTable.result(kMain, 41, "flangeoverface").drawing;
    const double rf = 116;
    for (const json& l : d.of("LINE", true)) {
        const double x0 = l["start"][0].get<double>(), y0 = l["start"][1].get<double>();
        const double x1 = l["end"][0].get<double>(), y1 = l["end"][1].get<double>();
        for (int i = 0; i <= 10; ++i)
            EXPECT_GE(std::hypot(x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10), rf - 1e-6) << l.dump();
    }
    int plugArcs = 0;
    for (const json& a : d.of("ARC")) {
        const double cx = a["center"][0].get<double>(), cy = a["center"][1].get<double>();
        if (std::hypot(cx + 100, cy - 80) > 1e-6) continue;
        ++plugArcs;
        const double r = a["radius"].get<double>(), t0 = a["start_angle"].get<double>();
        const double t1 = a["end_angle"].get<double>() + (a["end_angle"].get<double>() < t0 ? 360 : 0);
        for (int i = 0; i <= 20; ++i) {
            const double t = (t0 + (t1 - t0) * i / 20) * M_PI / 180;
            EXPECT_GE(std::hypot(cx + r * std::cos(t), cy + r * std::sin(t)), rf - 1e-6) << a.dump();
        }
    }
    EXPECT_EQ(plugArcs, 1);
    EXPECT_GT(kTable.result(kMain, 41).drawing.lineEndsAt(20, 100), 0);
    EXPECT_EQ(kTable.result(kMain, 41, "ribsbehindface").drawing.lineEndsAt(20, 100), 0);
}

// A flange face behind the housing face (x = 150 against 100) leaves the flange out: the side view's
// outline runs along the shaft's top (30 above the axis) from its end to where the ribs' edge from
// the boss's top (100, 100) towards (60, 10) meets it, x = 100 - 40 x 70/90; no flange corner is
// drawn at x = 150.
TEST(IVTEFU3KT, NoFlangeTheShaftRunsToTheRibs) {
    const parttest::Drawing& d = kTable.result(kMain, 21, "flangebehindface").drawing;
    const double x7 = 100 - 40 * 70.0 / 90;
    for (double y : {30.0, -30.0}) {
        EXPECT_GE(d.lineEndsAt(x7, y, 1e-4), 1) << y;
        EXPECT_EQ(d.lineEndsAt(150, 70 * y / 30), 0) << y;
    }
}

// View 2 of size 100 is the _B routine, view 7 the plain one: its lines mirrored are not view 2's.
TEST(IVTEFU3KT, SizeHundredSideViewOnlyInViewTwo) {
    EXPECT_NE(lineEnds(kTable.result(k100, 71).drawing, -1), lineEnds(kTable.result(k100, 21).drawing, 1));
}

// The foot plates of the detailed model: two holes of 22 each for size 70, three from size 80 on.
TEST(IVTEFU3KT_Models, FootPlateHolesBySize) {
    const double plate = 340 * 40 * 40, hole = M_PI * 11 * 11 * 40;
    for (auto [values, holes] : {std::pair{kMain, 2}, std::pair{k100, 3}}) {
        const parttest::Result& r = kTable.result(values, 11);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_NEAR(r.model->volumeWithBox(kFootPlate), plate - holes * hole, 1) << values;
    }
}

// The red rings of the flange's eight holes (10 across, 8.4 inside, 100 long with 45-degree
// ends: pi x 730.28 each) lie 45 degrees apart about the shaft axis, as OpenCASCADE reads them;
// V(74) = 1 turns the pattern by half of that.
std::vector<double> ringAngles(const parttest::Result& r) {
    std::vector<double> angles;
    const double ring = M_PI * (7.36 * 98.4 + 2 * (3.2 - 0.8 * 0.8 * 0.8 / 3));
    for (const parttest::SolidRead& s : r.model->solids) {
        if (std::abs(s.volume - ring) > 1) continue;
        const double y = (s.box[1] + s.box[4]) / 2, z = (s.box[2] + s.box[5]) / 2;
        angles.push_back(std::fmod(std::atan2(z, y) * 180 / M_PI + 360, 45.0));
    }
    return angles;
}

TEST(IVTEFU3KT_Models, HalfPitchTurnsTheFlangeHoles) {
    const parttest::Result& plainRun = kTable.result("IVTEFU3KT-holes8", 11);
    if (!plainRun.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const std::vector<double> plain = ringAngles(plainRun);
    const std::vector<double> turned = ringAngles(kTable.result("IVTEFU3KT-holes8turned", 11));
    ASSERT_EQ(plain.size(), 8u);
    ASSERT_EQ(turned.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(std::fmod(plain[i] - plain[0] + 90.5, 45.0), 0.5, 1e-3);
        EXPECT_NEAR(std::fmod(turned[i] - plain[0] + 90, 45.0), 22.5, 1e-3);
    }
}

}  // namespace ivtefu3kt_test
