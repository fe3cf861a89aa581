// IVTEAN3KT through the real part call: the table of its codes and output designs with the
// extents of its views and the solids of its models, worked out from the values, and the facts
// checked by hand.
//
// The value set: the housing of the IVTEAN2KT set (300 x 300 from the face at x = 100 to the
// flange's inner face at 370, flange 360 x 360 to x = 400, axis 150 above the base), tapped holes
// 12 in the side faces (rows 75 above and below the axis) and the base (75 either side), six
// holes on a pitch circle of 96; output design 10.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ivtean_expectations.h"
#include "parttest/family_table.h"
#include "te_styles.h"

namespace ivtean3kt_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using namespace antest;

const Box kSimpleFlange{369.9, -180, -180, 400, 180, 180};

using te_styles::styles;

const std::string kMain = "IVTEAN3KT", kTwoRibs = "IVTEAN3KT-design20", kFourRibs = "IVTEAN3KT-design40",
                  kNone = "IVTEAN3KT-design35";

// The detailed housing: housing, flange, two side blocks, the socket head (three solids), six
// pads with two red rings each and four webs: 27 members, 29 solids (14 body, 12 rings, 3 screw).
// Components: the shoulder with six holes and rings (6 + 6), two ribs (4 + 6), four ribs (6 + 6).
// The models of the main set, for their scaled copies, in which the angles, the hole count, the pitch flag and the
// design code are no lengths.
const parttest::Row kDetailedModel{
    .values = kMain, .code = 11, .at = kBom, .solids = 41, .styles = styles(20, 18, 3), .whole = kWhole};
const parttest::Row kSimplifiedModel{.values = kMain, .code = 13, .at = kBom, .solids = 7, .styles = styles(6, 0, 1)};
const std::vector<int> kNotLengths{31, 41, 63, 70, 72};
// The simplified model's ribs starting behind the step in front of the housing face (x = 150
// against 99.8) are joined round their outline, as in IVTEAN2KT: valid at a hundredfold.
const parttest::Row kRibsBehind{.values = kMain,
                                .label = "ribsbehind",
                                .changes = "V(45) = 130  # ribs from x = 150, behind the housing face (100)",
                                .code = 13,
                                .at = kBom,
                                .solids = 7,
                                .styles = styles(6, 0, 1)};
const std::string kTopWider =
    "the housing's top and bottom faces V(16) = 349.5 must not be wider than the housing V(67) = 300: the top "
    "chamfers (V(67) - V(16))/2 would lean out past the side faces";

const std::string kWaistBeside = "V(19) = 151.5\nV(26) = 272\nV(40) = 48.5\nV(65) = 122\nV(67) = 247.5\n";
const std::string kWaistOnSideNote =
    "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out the base "
    "pads (the lower chamfers meet above the base, leaving no bottom face); left out inclined plate 1 (the gap "
    "between the bands from V(30) - V(28) = 0 to V(30) = 20 lies below the side faces' foot at 47.75, outside the "
    "lower chamfer); left out inclined plate 3 (the gap between the bands from V(30) - V(28) = 0 to V(30) = 20 lies "
    "below the side faces' foot at 47.75, outside the lower chamfer); left out inclined plate 2 (the gap between the "
    "bands from V(30) - V(28) = 0 to V(30) = 20 lies below the side faces' foot at 47.75, outside the lower "
    "chamfer); left out inclined plate 4 (the gap between the bands from V(30) - V(28) = 0 to V(30) = 20 lies below "
    "the side faces' foot at 47.75, outside the lower chamfer)";
const std::string kWaistBesideWhy =
    "the waist V(26) = 272, standing out of the side faces V(67) = 247.5 with its lower apex -V(39) = -60 below "
    "their foot 55.75, must reach the side faces: its upper apex V(40) = 48.5 must lie above that foot";

const parttest::Table kTable(
    "IVTEAN3KT",
    {
        {.values = kMain,
         .code = 11,
         .at = kBom,
         .solids = 41,
         .styles = styles(20, 18, 3),
         .boxes = {kHousing, kFlange},
         .whole = kWhole},
        // The lower side holes and the base holes, alike and at the same places, run into each other
        // in the housing: the mesh of their Boolean held a needle whose corners, written to the file's
        // steps, lay on one line, and its plane's normal came out 0/0 (code 11 failed, the file
        // "holds a number that is not finite", while every other code drew the size). Such a face
        // takes a plane through its longest side.
        {.values = kMain,
         .label = "needleface",
         .changes = "V(16) = 178.5\nV(19) = 170.5\nV(26) = 217.5\nV(57) = 91\nV(60) = 11.5\nV(65) = 148\nV(66) = "
                    "346.5\nV(67) = 294.5\nV(71) = 152",
         .code = 11,
         .note =
             "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out the "
             "base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = parttest::Point{100, -148, 0},
         .solids = 37},
        // Simplified: housing less its eight side-hole bores (a mesh Boolean, see IVTEAN2KT),
        // flange, shaft, shoulder, two ribs and the plug.
        {.values = kMain, .code = 13, .at = kBom, .solids = 7, .styles = styles(6, 0, 1)},
        // A plug wholly above the housing's top (V(53) = 170, 12 across, the top at 150) hung in the
        // air: the models go without it, naming it, and view 4 draws none.
        {.values = kMain,
         .label = "plugofftop",
         .changes = "V(53) = 170",
         .code = 11,
         .note = "left out the plug (it stands wholly off the housing's face, V(55) = 24 across at V(54) = 80 to the "
                 "side and V(53) = 170 up)",
         .at = kBom,
         .solids = 38},
        {.values = kMain, .label = "plugofftop", .changes = "V(53) = 170", .code = 41, .at = kBelow},
        // Its circle touching the top from above (V(53) = 162) it is off the face too; just below,
        // it reaches onto the face and is built.
        {.values = kMain,
         .label = "plugtouchestop",
         .changes = "V(53) = 162",
         .code = 13,
         .note = "left out the plug (it stands wholly off the housing's face, V(55) = 24 across at V(54) = 80 to the "
                 "side and V(53) = 162 up)",
         .at = kBom,
         .solids = 6},
        {.values = kMain, .label = "plugontop", .changes = "V(53) = 161.999", .code = 13, .at = kBom, .solids = 7},
        // The shoulder's red rings, as long as it is thick (V(37) - V(36)), chamfer both ends by
        // 0.08 V(64) = 0.64: a shoulder 1 thick leaves them no room, and the model failed naming
        // none ("the ring 1 was not built"); it goes without them, naming them. 1.3 thick, they
        // are built.
        {.values = kMain,
         .label = "thinshoulderrings",
         .changes = "V(36) = 399",
         .code = 11,
         .note = "left out the red rings of the shoulder holes (of thread diameter V(64) = 8, as long as the shoulder "
                 "is thick, V(37) - V(36) = 1: their chamfers at both ends need over 0.16 V(64) = 1.28)",
         .at = parttest::Point{1, -150, 0},  // the BOM point at the housing face
         .solids = 35},
        {.values = kMain,
         .label = "shoulderrings",
         .changes = "V(36) = 398.7",
         .code = 11,
         .at = parttest::Point{1.3, -150, 0},
         .solids = 41},
        {.values = kMain, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 23, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 33, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .code = 43, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .code = 51, .at = kBelow, .extents = kEnd5},
        {.values = kMain, .code = 53, .at = kBelow, .extents = kEnd5},
        {.values = kMain, .code = 61, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 63, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 71, .status = kNotServed, .at = kBelow},
        {.values = kMain, .code = 73, .status = kNotServed, .at = kBelow},
        {.values = kMain, .code = 22, .status = kNotServed},
        // V(72) = 20: the two-rib hub pieces in 2D, the two-rib component; the simplified model
        // leaves its second rib out.
        {.values = kTwoRibs, .code = 11, .at = kBom, .solids = 39, .styles = styles(18, 18, 3)},
        {.values = kTwoRibs, .code = 13, .at = kBom, .solids = 6, .styles = styles(5, 0, 1)},
        {.values = kTwoRibs, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kTwoRibs, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kTwoRibs, .code = 41, .at = kBelow, .extents = kEnd4},
        // V(72) = 40: the four-rib hub pieces and the boss piece of the end view.
        {.values = kFourRibs, .code = 11, .at = kBom, .solids = 41, .styles = styles(20, 18, 3)},
        {.values = kFourRibs, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kFourRibs, .code = 61, .at = kBelow, .extents = kSide},
        {.values = kFourRibs, .code = 41, .at = kBelow, .extents = kEnd4},
        // V(72) = 35: no output-side component in 3D, the IVTEAN2KT pieces in 2D.
        {.values = kNone, .code = 11, .at = kBom, .solids = 29, .styles = styles(14, 12, 3)},
        {.values = kNone, .code = 21, .at = kBelow, .extents = kSide},
        // No holes on the pitch circle: the detailed model's shoulder is whole, the end view draws
        // none (both refused the count). The model's pattern holds 19 holes: every code refuses more
        // (the views and the simplified model drew and built 24).
        {
            .values = kMain,
            .label = "nopitch",
            .changes = "V(63) = 0",
            .code = 11,
            .note = "left out the shoulder holes (the hole count V(63) = 0)",
            .at = kBom,
        },
        {.values = kMain,
         .label = "holes24",
         .changes = "V(63) = 24",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the hole count V(63) = 24 exceeds the shoulder's 19 holes"},
        {.values = kMain, .label = "holes19", .changes = "V(63) = 19", .code = 13, .at = kBom},
        {.values = kMain, .label = "holes19", .changes = "V(63) = 19", .code = 41, .at = kBelow},
        // Facts of single values.
        {.values = kMain,
         .label = "pitch45",
         .changes = "V(63) = 4.5  # four holes, 360/4.5 = 80 degrees apart",
         .code = 41,
         .at = kBelow,
         .extents = kEnd4},
        {.values = kMain,
         .label = "sharp",
         .changes = "V(52) = 0  # side-face corners left sharp",
         .code = 51,
         .at = kBelow,
         .extents = kEnd5},
        // The shoulder is a cross of arms V(21) and V(22) wide; of its six holes (48 from the axis,
        // 8 across) the four 24 off the arm along z cross its side at V(22) = 53.5: they are cut out
        // of the shoulder as notches with no ring (37 solids, 4 rings fewer), and lie inside at 57.
        // The views draw the holes on the pitch circle as they stand.
        {.values = kMain,
         .label = "narrowarm",
         .changes = "V(22) = 53.5",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 2, 3, 5, 6 (of thread diameter V(64) = 8 on the pitch "
                 "circle V(69) = 96, they lie across or beside the arms V(21) = 60 and V(22) = 53.5 wide: notches or "
                 "no holes)",
         .at = kBom,
         .solids = 37,
         .styles = styles(20, 14, 3)},
        // Half a pitch on, the holes 1, 2, 4 and 5 lie 24 off the other arm's axis and cross its side
        // at V(21) = 52.
        {.values = kMain,
         .label = "halfpitcharm",
         .changes = "V(70) = 1\nV(21) = 52",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 1, 2, 4, 5 (of thread diameter V(64) = 8 on the pitch "
                 "circle V(69) = 96, they lie across or beside the arms V(21) = 52 and V(22) = 60 wide: notches or "
                 "no holes)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "arm57", .changes = "V(22) = 57", .code = 11, .at = kBom, .solids = 41},
        // The holes 2, 3, 5 and 6 (41.75 from the axis, 8.5 across) cross the arm's side V(22) =
        // 49.5 where its corner fillet V(23) ends, into the fillet: their notches, cut with the holes
        // inside as cylinders too, leave the shoulder closed.
        {.values = kMain,
         .label = "notchatfillet",
         .changes = "V(20) = 124\nV(21) = 60.5\nV(22) = 49.5\nV(64) = 8.5\nV(69) = 83.5",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 2, 3, 5, 6 (of thread diameter V(64) = 8.5 on the "
                 "pitch circle V(69) = 83.5, they lie across or beside the arms V(21) = 60.5 and V(22) = 49.5 wide: "
                 "notches or no holes)",
         .at = kBom,
         .solids = 37,
         .styles = styles(20, 14, 3)},
        // The holes 2, 3, 5 and 6 (43.75 from the axis, 7.5 across) cross the arm's side V(22) = 48
        // where its corner fillet V(23) = 4.5 begins, on a shoulder V(20) = 99.5: cut one after the
        // other, the notches left a sliver of the shoulder's face crossing itself (an invalid
        // solid); cut at once they leave it sound, as on the shoulder of 120.
        {.values = kMain,
         .label = "notchesatonce",
         .changes = "V(20) = 99.5\nV(21) = 69\nV(22) = 48\nV(23) = 4.5\nV(64) = 7.5\nV(69) = 87.5",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 2, 3, 5, 6 (of thread diameter V(64) = 7.5 on the "
                 "pitch circle V(69) = 87.5, they lie across or beside the arms V(21) = 69 and V(22) = 48 wide: "
                 "notches or no holes)",
         .at = kBom,
         .solids = 37,
         .styles = styles(20, 14, 3)},
        // The holes 2, 3, 5 and 6 (47 from the axis, 9.5 across) lie inside the shoulder's circle
        // V(20) = 106 but reach past the arm V(22) = 60.5 wide at its end, an arc of 34.8 degrees
        // the kernel makes one straight side: they are notches there (their face failed, the
        // shoulder not built).
        {.values = kMain,
         .label = "notchesatarmend",
         .changes = "V(20) = 106\nV(21) = 74\nV(22) = 60.5\nV(64) = 9.5\nV(69) = 94",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 2, 3, 5, 6 (of thread diameter V(64) = 9.5 on the "
                 "pitch circle V(69) = 94, they lie across or beside the arms V(21) = 74 and V(22) = 60.5 wide: "
                 "notches or no holes)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "notchesonwideshoulder",
         .changes = "V(21) = 69\nV(22) = 48\nV(23) = 4.5\nV(64) = 7.5\nV(69) = 87.5",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 2, 3, 5, 6 (of thread diameter V(64) = 7.5 on the "
                 "pitch circle V(69) = 87.5, they lie across or beside the arms V(21) = 69 and V(22) = 48 wide: "
                 "notches or no holes)",
         .at = kBom,
         .solids = 37,
         .styles = styles(20, 14, 3)},
        {.values = kMain, .label = "narrowarm", .changes = "V(22) = 53.5", .code = 21, .at = kBelow, .extents = kSide},
        // A flange lowered until its top is level with the housing's base still carries it; lowered
        // further it stood apart from the housing in both models (the views drew it): every code
        // refuses it.
        {.values = kMain, .label = "flangelevel", .changes = "V(15) = 510", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain,
         .label = "flangeapart",
         .changes = "V(15) = 510.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the flange from -V(15) = -510.5 to V(12) - V(15) = -150.5 must meet "
                  "the housing from its base -V(65) = -150 to its top V(66) - V(65) = 150: else the housing stands "
                  "apart from it"},
        // A plug too small for the detailed model's rounded head is refused in every code (the views
        // drew it).
        {.values = kMain,
         .label = "smallplug",
         .changes = "V(55) = 0.005",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the plug's thread V(55) = 0.005 must be more than 0.01: its head's "
                  "rounded edge, 0.1 of it, must be more than the kernel's tolerance 0.001"},
        // A flange too low for the model's file, still meeting the housing, is refused in every code
        // (the views drew it, the models refused it).
        {.values = kMain,
         .label = "flatflange",
         .changes = "V(12) = 0.001\nV(15) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the flange's height V(12) = 0.001 must be above 0.008: a model whose "
                  "shaft end to flange face V(37) = 400 holds no solid thinner"},
        // A flange far wider than the housing is long: the model's file holds no housing so thin
        // (the models' flange came out flat, not built, naming no value).
        {.values = kMain,
         .label = "hugeflange",
         .changes = "V(11) = 1e9",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the waist's width V(26) = 240 must be above 20000: a model whose "
                  "flange's width V(11) = 1e+09 holds no solid thinner"},
        // A shoulder past the boss's flats or its corner chamfers stands in front of the boss: the
        // shaft-end view hides the boss behind its arms (every code refused it; the view drew the
        // chamfers across the shoulder, or failed in the 2D interface naming no value).
        {.values = kMain,
         .label = "wideshoulder",
         .changes = "V(20) = 170",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .styles = styles(6, 0, 1)},
        {.values = kMain, .label = "wideshoulder", .changes = "V(20) = 170", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain, .label = "shoulderoverboss", .changes = "V(20) = 240", .code = 41, .at = kBelow},
        {.values = kMain, .label = "shoulderoverboss", .changes = "V(20) = 240", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain,
         .label = "shoulderoverchamfers",
         .changes = "V(18) = 40\nV(20) = 142",
         .code = 41,
         .at = kBelow},
        // Standing in front of the housing's face, the arms hide nothing of it: the horizontal arm's
        // end arc reaching 122.5 passes the waist's line at 120 (one of 240 touches it), an arm
        // reaching over the plug's edge at -43 + 13.8 hides it (at -44 it clears the arm).
        {.values = kMain,
         .label = "shoulderpastwaist",
         .changes = "V(20) = 245\nV(21) = 40",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW4: the shoulder V(20) = 245, its arms V(21) = 40 and V(22) = 60 wide, past "
                  "the boss V(17) = 160 stands in front of the housing's face: its arms must lie clear of the waist's "
                  "lines ±V(26)/2 = 120"},
        {.values = kMain,
         .label = "shoulderoverplug",
         .changes = "V(20) = 200\nV(54) = 43",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the shoulder V(20) = 200, its arms V(21) = 60 and V(22) = 60 wide, "
                  "past the boss V(17) = 160 stands in front of the housing's face: its arms must lie clear of the "
                  "plug V(55) = 24 at (-V(54), V(53)) = (-43, 80)"},
        {.values = kMain,
         .label = "shoulderbesideplug",
         .changes = "V(20) = 200\nV(54) = 44",
         .code = 41,
         .at = kBelow},
        // The hub pieces draw their shoulder within the boss: every code refuses one wider, or past
        // the boss's corner chamfers (flats of 40 bring them to 70.71 from the axis; one of 141 lies
        // within them).
        {.values = kTwoRibs,
         .label = "wideshoulder",
         .changes = "V(20) = 170",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the boss flats V(18) = 70 must be narrower than the shoulder V(20) = "
                  "170, and it no wider than the boss V(17) = 160"},
        {.values = kTwoRibs,
         .label = "shoulderoverchamfers",
         .changes = "V(18) = 40\nV(20) = 142",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW4: the shoulder V(20) = 142 must lie within the boss's corner chamfers, "
                  "(V(17) + V(18))/sqrt 2 = 141.421 across (V(17) = 160, V(18) = 40)"},
        {.values = kFourRibs,
         .label = "shoulderoverchamfers",
         .changes = "V(18) = 40\nV(20) = 142",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the shoulder V(20) = 142 must lie within the boss's corner chamfers, "
                  "(V(17) + V(18))/sqrt 2 = 141.421 across (V(17) = 160, V(18) = 40)"},
        {.values = kTwoRibs,
         .label = "shoulderinchamfers",
         .changes = "V(18) = 40\nV(20) = 141",
         .code = 41,
         .at = kBelow},
        // A waist 5 deep (V(26)/2 = 145 against 150) with level lines (V(41) = 0) has no room for its
        // corners' fillets V(49) = 10: they shrink to fit, 4.5 in the end views (every code refused it).
        {.values = kMain,
         .label = "shallowwaist",
         .changes = "V(26) = 290\nV(41) = 0",
         .code = 11,
         .at = kBom,
         .solids = 41},
        {.values = kMain,
         .label = "shallowwaist",
         .changes = "V(26) = 290\nV(41) = 0",
         .code = 41,
         .at = kBelow,
         .extents = kEnd4},
        // A shoulder as wide as the boss touches its flats and draws (every code refused it).
        {.values = kMain, .label = "shoulderatboss", .changes = "V(20) = 160", .code = 41, .at = kBelow},
        {.values = kMain, .label = "shoulderatboss", .changes = "V(20) = 160", .code = 11, .at = kBom, .solids = 41},
        // A base recess within the bottom face narrowed by V(19) = 160 to 70 either side draws (the
        // side faces end at -70: the lower side holes at -75 lie on the chamfer, the base holes
        // across the bottom face's edge, both without pads).
        {.values = kMain,
         .label = "recessinbase",
         .changes = "V(19) = 160\nV(24) = 130",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base holes lie across an edge of the bottom face)",
         .at = kBom,
         .solids = 37},
        // A waist face out past the side faces (V(26)/2 = 155 against 150) stands out as drawn while
        // its apexes lie on the side faces; with the upper apex above their end (95 against 90) its
        // outer face runs on over the top chamfer, back to the side face's end (every code refused it).
        {.values = kMain,
         .label = "waistout",
         .changes = "V(26) = 310\nV(40) = 85",
         .code = 11,
         .at = kBom,
         .solids = 41},
        {.values = kMain, .label = "waistoutpastend", .changes = "V(26) = 310\nV(40) = 95", .code = 41, .at = kBelow},
        // A waist standing out of the side faces (V(26) = 298 against 288) beside upper side holes
        // across the side faces' corner (61.5): holes reaching below the waist's end there (60) would
        // start inside it (the model's cut did not close), refused in every code; from V(56) = 66 up
        // they clear it.
        {.values = kMain,
         .label = "waistoutholes",
         .changes = "V(16) = 189\nV(26) = 298\nV(65) = 136.5\nV(66) = 247.5\nV(67) = 288\nV(56) = 62.5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the upper side holes at V(56) = 62.5 of thread V(60) = 12, across the "
                  "side faces' corner at 61.5, must clear the end of the waist V(26) = 298 that stands out of the side "
                  "faces V(67) = 288, at 60"},
        {.values = kMain,
         .label = "waistoutholes",
         .changes = "V(16) = 189\nV(26) = 298\nV(65) = 136.5\nV(66) = 247.5\nV(67) = 288\nV(56) = 62.5",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW4: the upper side holes at V(56) = 62.5"},
        {.values = kMain,
         .label = "waistoutholesclear",
         .changes = "V(16) = 189\nV(26) = 298\nV(65) = 136.5\nV(66) = 247.5\nV(67) = 288\nV(56) = 66",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = parttest::Point{100, -136.5, 0},
         .solids = 39},
        {.values = kMain,
         .label = "waistoutpastend",
         .changes = "V(26) = 310\nV(40) = 95",
         .code = 11,
         .at = kBom,
         .solids = 41},
        // A waist face no more than twice the kernel's tolerance past the side faces (V(26)/2 =
        // 150.001) lies in them: with the upper apex past their end (95 against 90) the outline
        // stood out by so little that it folded back on itself, and the housing was not built. A
        // waist as shallow (V(26)/2 = 149.998) left the plates 0.002 thick, flat in the model's file
        // (not delivered). The plates go, named; 0.0085 thick, past the file's thinnest, they build.
        {.values = kMain,
         .label = "waistinsides",
         .changes = "V(26) = 300.002\nV(40) = 95",
         .code = 11,
         .note = "left out the waist plates and the inclined plates (the waist's face V(26) = 300.002, V(67) = 300, "
                 "leaves them 0.001 thick, too thin for the model's file (the shaft end to flange face V(37) = 400))",
         .at = kBom,
         .solids = 35},
        {.values = kMain, .label = "waistinsides", .changes = "V(26) = 300.002\nV(40) = 95", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "waistthin",
         .changes = "V(26) = 299.996",
         .code = 11,
         .note = "left out the waist plates and the inclined plates (the waist's face V(26) = 299.996, V(67) = 300, "
                 "leaves them 0.002 thick, too thin for the model's file (the shaft end to flange face V(37) = 400))",
         .at = kBom,
         .solids = 35},
        {.values = kMain,
         .label = "waistthinbuilt",
         .changes = "V(26) = 299.983",
         .code = 11,
         .at = kBom,
         .solids = 41},
        // The upper apex at 130 with level lines, far past the side faces' end (90): the waist's
        // upper corner lies out past the top chamfer, so its face (V(26)/2 = 120) runs up to the
        // chamfer and ends there, no upper line left (every code refused it). Sloping at V(41) = 10
        // the side view's waist lines rise past the housing's top (156.4 against 150): each ends on
        // the top (every code refused it), or on the top's corner rounded by V(49) where it leaves
        // the housing there (V(40) = 124, a line main drew up to 150.45 past the face's corner). An
        // apex at the top itself is refused in every code; just below it the lines end on the top.
        {.values = kMain,
         .label = "waistfacetochamfer",
         .changes = "V(40) = 130\nV(41) = 0",
         .code = 11,
         .at = kBom,
         .solids = 41},
        {.values = kMain,
         .label = "waistfacetochamfer",
         .changes = "V(40) = 130\nV(41) = 0",
         .code = 13,
         .at = kBom,
         .solids = 7},
        {.values = kMain, .label = "waistfacetochamfer", .changes = "V(40) = 130\nV(41) = 0", .code = 21, .at = kBelow},
        {.values = kMain, .label = "waistfacetochamfer", .changes = "V(40) = 130\nV(41) = 0", .code = 41, .at = kBelow},
        {.values = kMain, .label = "waistfacetochamfer", .changes = "V(40) = 130\nV(41) = 0", .code = 51, .at = kBelow},
        // So too the lower corner past the lower chamfer: the face ends on it.
        {.values = kMain,
         .label = "lowwaistlevel",
         .changes = "V(39) = 130\nV(41) = 0",
         .code = 11,
         .at = kBom,
         .solids = 41},
        {.values = kMain, .label = "lowwaistlevel", .changes = "V(39) = 130\nV(41) = 0", .code = 41, .at = kBelow},
        {.values = kMain, .label = "waistpasttop", .changes = "V(40) = 130", .code = 13, .at = kBom, .solids = 7},
        {.values = kMain, .label = "waistpasttop", .changes = "V(40) = 130", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain, .label = "waistpasttop", .changes = "V(40) = 130", .code = 21, .at = kBelow},
        {.values = kMain, .label = "waistpasttop", .changes = "V(40) = 130", .code = 41, .at = kBelow},
        {.values = kMain, .label = "waistoncorner", .changes = "V(40) = 124", .code = 21, .at = kBelow},
        {.values = kMain, .label = "waistbelowtop", .changes = "V(40) = 149.9", .code = 21, .at = kBelow},
        {.values = kMain, .label = "waistbelowtop", .changes = "V(40) = 149.9", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain,
         .label = "waistapexattop",
         .changes = "V(40) = 150",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVTEAN3KT: IVTEAN3KT_SOLID13: the waist's upper lines from the apex V(40) = 150 at V(41) = 10 degrees "
             "reach 176.449 (V(32), V(34), V(36)): with the waist's face ending on the top chamfer they end on "
             "the housing's top V(66) - V(65) = 150, and the apex must lie below it"},
        {.values = kMain,
         .label = "waistapexattop",
         .changes = "V(40) = 150",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the waist's upper lines from the apex V(40) = 150"},
        // Values the routines refuse.
        {.values = kMain, .label = "noholes", .changes = "V(63) = 0  # no holes", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "wideplate",
         .changes = "V(21) = 130  # wider than the shoulder (120)",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the shoulder's inner rectangle, V(21) = 130 by V(22) = 60, must lie "
                  "inside the shoulder V(20) = 120"},
        // The simplified model's shoulder, a circle of 20 sides (0.98769 V(20) = 118.52 at a side's
        // middle): holes of 23 (V(69) + V(64) = 119) cross its edge and are cut out of it as notches.
        // Holes whose edge runs along the shoulder's (V(69) + V(64) = V(20)) are refused in every code;
        // a housing too low to hold a solid, a base recess closed at the bottom face and side bores on
        // one another are refused by name.
        {.values = kMain, .label = "shoulderholesout", .changes = "V(64) = 23", .code = 13, .at = kBom, .solids = 7},
        {.values = kMain,
         .label = "shoulderholesedge",
         .changes = "V(64) = 24",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the shoulder's six holes V(64) = 24 on their circle V(69) = 96 "
                  "touch the shoulder's edge from inside: V(69) + V(64) = 120 is the shoulder V(20) = 120"},
        {.values = kMain,
         .label = "shoulderholesedge",
         .changes = "V(64) = 24",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the shoulder's six holes V(64) = 24 on their circle V(69) = 96 "
                  "touch the shoulder's edge from inside"},
        // Holes of 22 lie within the simplified model's shoulder and across the detailed model's
        // arms, which notch them: every code draws them.
        {.values = kMain, .label = "shoulderholesin", .changes = "V(64) = 22", .code = 13, .at = kBom, .solids = 7},
        {.values = kMain,
         .label = "shoulderholesin",
         .changes = "V(64) = 22",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 2, 3, 5, 6 (of thread diameter V(64) = 22 on the pitch "
                 "circle V(69) = 96, they lie across or beside the arms V(21) = 60 and V(22) = 60 wide: notches or "
                 "no holes)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "flathousing13",
         .changes = "V(66) = 0.001",
         .code = 13,
         .status = kRefused,
         // Every code refuses the detailed housing's sizes first (the simplified model built what the
         // detailed one refused).
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the top chamfers, (V(67) - V(16))/2 = 60 high, must end above the "
                  "base: the housing's height V(66) = 0.001 leaves the side faces V(19) = 180 no height"},
        {
            .values = kMain,
            .label = "closedrecess13",
            .changes = "V(24) = 0  # closed at the bottom face: a wedge up to V(25) = 80, cut as in model 11",
            .code = 13,
            .at = kBom,
        },
        {.values = kMain,
         .label = "boresmeet13",
         .changes = "V(58) = 6",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the side holes of thread V(60) = 12, V(58) = 6 apart with the first "
                  "V(59) + V(58) = 106 before the flange face, must lie apart on their lugs"},
        // Outlines a value of 0 leaves a side of no length in, which the 2D interface could not
        // round (error 123, naming no value): refused by name; a base recess of no width at its
        // top is a vee, drawn with its point unrounded.
        {.values = kMain,
         .label = "noflange",
         .changes = "V(32) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the flange's thickness V(32) = 0 must be above 0"},
        {.values = kMain, .label = "veerecess", .changes = "V(25) = 0", .code = 41, .at = kBelow, .extents = kEnd4},
        // A recess wider at its top than at the base (V(25) = 146.5 against V(24) = 120) overhangs the
        // bottom face up to 73.25, over the base pads' inner edge at 67.2: the pads are left out and
        // the holes cut up into the housing (the section crossed itself where the pads were cut in,
        // and the detailed model failed with "the housing was not built", naming no value).
        {.values = kMain,
         .label = "overhangingrecess",
         .changes = "V(25) = 146.5",
         .code = 11,
         .note =
             "left out the base pads (their 1.3 V(60) = 15.6 at V(71)/2 = 75 would reach past the bottom face, from "
             "the recess's overhanging top V(25)/2 = 73.25 to 90)",
         .at = kBom,
         .solids = 39,
         .styles = styles(18, 18, 3)},
        {.values = kMain, .label = "overhangingrecess", .changes = "V(25) = 146.5", .code = 41, .at = kBelow},
        {.values = kMain, .label = "veerecess", .changes = "V(25) = 0", .code = 51, .at = kBelow, .extents = kEnd5},
        // Side faces too short for the waist or reaching below the base, and top and bottom faces no
        // wider than the base recess, fold the housing's outline over itself.
        {.values = kMain,
         .label = "noside",
         .changes = "V(19) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the side faces' height V(19) = 0 must be above 0.001"},
        // The waist's lower apex at -95, past the side faces' foot (-90): its lines cross the lower
        // chamfer, where the section and the end views' lines end (every code refused it).
        {.values = kMain, .label = "apexonchamfer", .changes = "V(39) = 95", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain, .label = "apexonchamfer", .changes = "V(39) = 95", .code = 41, .at = kBelow},
        {.values = kMain, .label = "apexonchamfer", .changes = "V(39) = 95", .code = 51, .at = kBelow},
        // The side holes' pads may reach past the side faces' foot (-90) onto the lower chamfer or
        // over the waist's edge (60): the section's notches follow them (every code refused them).
        // A row whose holes' axes leave the side faces has its holes cut into the chamfer there,
        // without pads, where the holes lie wholly on it; one across the chamfer's end is refused by
        // every code.
        {.values = kMain,
         .label = "lowpads",
         .changes = "V(57) = 88  # lower pads 80.2 to 95.8 below the axis: past the side face (-90)",
         .code = 11,
         .at = kBom,
         .solids = 41},
        {.values = kMain,
         .label = "padsinwaist",
         .changes = "V(56) = 65  # upper pads 57.2 to 72.8 above the axis: over the waist's edge (60)",
         .code = 11,
         .at = kBom,
         .solids = 41},
        {.values = kMain, .label = "padsinwaist", .changes = "V(56) = 65", .code = 21, .at = kBelow},
        // Upper pads over the gap between the bands (0 to 20), where the inclined plates run in from
        // the band ends: the plates give way to them too (the pads stood in them).
        {.values = kMain,
         .label = "padsatbands",
         .changes = "V(56) = 20  # upper pads 12.2 to 27.8 above the axis",
         .code = 11,
         .at = kBom,
         .solids = 41},
        // A row with its axes on the chamfer may reach across the side faces' plain corner: its
        // holes notch the corner, and the end view starts each line on the rounded outline.
        {.values = kMain,
         .label = "holesacrosscorner",
         .changes = "V(56) = 93\nV(57) = 95  # rows from 87 to 99 and -101 to -89, across the corners at 90",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer); "
                 "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "holesacrosscorner", .changes = "V(56) = 93\nV(57) = 95", .code = 41, .at = kBelow},
        // A waist 280 across (its vertical at 140 in the shaft-end view) whose corner there (105) lies
        // past the top chamfer (x + y = 240): the vertical ends on the chamfer at 100.
        {.values = kMain,
         .label = "waistcornerpastchamfer",
         .changes = "V(26) = 280\nV(40) = 105",
         .code = 41,
         .at = kBelow},
        // So too the model: the waist plates end on the chamfer, at 100 on the waist's face (they stood
        // out past it to V(40) = 105 on the side faces' plane). The upper pads (67.2 to 82.8, 15.6
        // deep) take the plates' whole width of 10 there: each plate is left in two pieces, below and
        // above them (the pads stood in the plates).
        {.values = kMain,
         .label = "waistcornerpastchamfer",
         .changes = "V(26) = 280\nV(40) = 105",
         .code = 11,
         .at = kBom,
         .solids = 43,
         .boxes = {{140, -60, 140, 360, 67.2, 150},
                   {140, -60, -150, 360, 67.2, -140},
                   {140, 82.8, 140, 360, 100, 150},
                   {140, 82.8, -150, 360, 100, -140}}},
        // Apexes at 100 past the side faces' ends (90): the waist ends both chamfers, sharp, at
        // 98.1 either way. Rows of thread 18 with their axes on the chamfers at 104 reach across
        // that corner onto the waist's line, short of its corner rounded by V(49) = 10 (from 94.76):
        // their holes notch the corner (every code refused them). A row from 94 reaches the rounding.
        {.values = kMain,
         .label = "holesacrosswaistcorner",
         .changes = "V(39) = 100\nV(40) = 100\nV(60) = 18\nV(56) = 104\nV(57) = 104  # rows from 95 to 113 either way",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer); "
                 "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "holesacrosswaistcorner",
         .changes = "V(39) = 100\nV(40) = 100\nV(60) = 18\nV(56) = 104\nV(57) = 104",
         .code = 41,
         .at = kBelow},
        {.values = kMain,
         .label = "holesacrosswaistcorner",
         .changes = "V(39) = 100\nV(40) = 100\nV(60) = 18\nV(56) = 104\nV(57) = 104",
         .code = 31,
         .at = kBelow},
        // Where the holes lie on the waist plates (from 40 to 260 along the axis), which fill the waist
        // out to the chamfers, they meet the chamfer: a row from 94 builds there (every code refused
        // it). Moved along the axis to reach past the plates (V(59) = 41: to 268), it meets the waist's
        // rounded corner.
        {.values = kMain,
         .label = "holesontowaistcorner",
         .changes = "V(39) = 100\nV(40) = 100\nV(60) = 18\nV(56) = 103\nV(57) = 104",
         .code = 41,
         .at = kBelow},
        {.values = kMain,
         .label = "holesontowaistcorner",
         .changes = "V(39) = 100\nV(40) = 100\nV(60) = 18\nV(56) = 103\nV(57) = 104",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer); "
                 "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "holesofftheplates",
         .changes = "V(39) = 100\nV(40) = 100\nV(60) = 18\nV(56) = 103\nV(57) = 104\nV(59) = 41",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVTEAN3KT: IVTEAN3KT_VIEW4: the upper side holes at V(56) = 103 of thread V(60) = 18, off the side "
             "faces from -90 to 90 (V(19) = 180 high), must lie on the top chamfer below 150 (short of the top face "
             "V(66) - V(65)), its axes at or above 98.0965 (where the waist's line from V(40) = 100 meets it) and "
             "the holes above 94.7599 (short of the waist's corner rounded by V(49) = 10), or the holes, from 190 "
             "to 268 along the axis, on the waist plates from V(36) - V(35) = 40 to V(36) - V(33) = 260"},
        // A row below where the waist's line meets the top chamfer (106.2), its holes on the plates.
        {.values = kMain,
         .label = "holesbelowwaistcrossing",
         .changes = "V(40) = 110\nV(56) = 100",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 39},
        {.values = kMain,
         .label = "holesbelowwaistcrossing",
         .changes = "V(40) = 110\nV(56) = 100",
         .code = 41,
         .at = kBelow},
        {.values = kMain,
         .label = "holesbelowwaistcrossing",
         .changes = "V(40) = 110\nV(56) = 100",
         .code = 31,
         .at = kBelow},
        // The top's corner rounded by V(49) = 10 carries on the chamfer's face from 147.071 up to the
        // top face at 150: a row from 137.5 to 149.5 starts on it, one from 139 to 151 breaks through.
        {.values = kMain,
         .label = "holesontopcorner",
         .changes = "V(56) = 143.5",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 39},
        {.values = kMain, .label = "holesontopcorner", .changes = "V(56) = 143.5", .code = 13, .at = kBom},
        {.values = kMain, .label = "holesontopcorner", .changes = "V(56) = 143.5", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "holesacrosstop",
         .changes = "V(56) = 145",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW4: the upper side holes at V(56) = 145 of thread V(60) = 12, off the "
                  "side faces from -90 to 90 (V(19) = 180 high), must lie on the top chamfer below 150 (short of "
                  "the top face V(66) - V(65))"},
        // The side faces' corners rounded by V(52) = 8 reach 8 tan 22.5 = 3.3 along the 45-degree
        // chamfers, 2.3 in height: a row 4 past the faces' ends starts on the chamfer, in every code.
        {.values = kMain,
         .label = "holesbythefillet",
         .changes = "V(56) = 100\nV(57) = 100  # rows from 94 to 106 either way, the chamfers' flat from 92.3",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer); "
                 "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "holesbythefillet", .changes = "V(56) = 100\nV(57) = 100", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "holesonchamfers",
         .changes = "V(56) = 110\nV(57) = 110  # both rows on the chamfers, 20 past the side faces",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer); "
                 "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "holesonchamfers", .changes = "V(56) = 110\nV(57) = 110", .code = 13, .at = kBom},
        {.values = kMain, .label = "holesonchamfers", .changes = "V(56) = 110\nV(57) = 110", .code = 41, .at = kBelow},
        // The plans start the row they see on the chamfer, cut at its axis.
        {.values = kMain, .label = "holesonchamfers", .changes = "V(56) = 110\nV(57) = 110", .code = 31, .at = kBelow},
        {.values = kMain, .label = "holesonchamfers", .changes = "V(56) = 110\nV(57) = 110", .code = 61, .at = kBelow},
        {.values = kMain,
         .label = "baseonchamfers",
         .changes = "V(71) = 200  # base holes 100 aside, past the base's corner (90): on the lower chamfers",
         .code = 11,
         .note = "left out the base pads (the base holes lie off the bottom face)",
         .at = kBom,
         .solids = 39},
        // A waist standing out of the side faces (V(26)/2 = 155 against 150) past their foot (-60) down
        // to its apex (-65), beside the lower side holes at -72 on the chamfer: a row off the faces has
        // no pad for the waist to reach; its holes (to -66) clear the waist's end (every code refused
        // it, as if the row had its pad).
        {.values = kMain,
         .label = "waistoutlowerholes",
         .changes = "V(19) = 150\nV(26) = 310\nV(39) = 65\nV(57) = 72",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "waistoutlowerholes",
         .changes = "V(19) = 150\nV(26) = 310\nV(39) = 65\nV(57) = 72",
         .code = 41,
         .at = kBelow},
        {.values = kMain, .label = "baseonchamfers", .changes = "V(71) = 200", .code = 41, .at = kBelow},
        // Base holes on the lower chamfer (118 aside, from -122) beside the lower side holes there
        // (-100, from 140 across): both cut 1.3 V(60) = 15.6 deep, they pass each other (every code
        // refused them at V(62) = 24); at 120 aside the bores meet and run into each other, as
        // drilled holes do (every code refused that too).
        {.values = kMain,
         .label = "basebesideholes",
         .changes = "V(57) = 100\nV(71) = 236",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base holes lie off the bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "basebesideholes", .changes = "V(57) = 100\nV(71) = 236", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "baseintoholes",
         .changes = "V(57) = 100\nV(71) = 240",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base holes lie off the bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "baseintoholes",
         .changes = "V(57) = 100\nV(71) = 240",
         .code = 13,
         .at = kBom,
         .solids = 7},
        // Base holes out on the lower chamfer (130 aside, from -110) past where the lower side holes
        // (-128) start on it (112 across): the bores, up from the base and in from the side plane,
        // cross only in the air under the chamfer (every code refused them).
        {.values = kMain,
         .label = "basecrossinair",
         .changes = "V(57) = 128\nV(71) = 260",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base holes lie off the bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "basecrossinair", .changes = "V(57) = 128\nV(71) = 260", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "baseinrecess",
         .changes = "V(71) = 40  # base holes 20 aside, under the base recess's top (40)",
         .code = 11,
         .note = "left out the base pads (the base holes lie off the bottom face)",
         .at = kBom,
         .solids = 39},
        {.values = kMain, .label = "baseinrecess", .changes = "V(71) = 40", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "baseacrosscorner",
         .changes = "V(71) = 290",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW6: the base holes of thread V(60) = 12 at V(71)/2 = 145, off the bottom "
                  "face (90 either side of the axis), must lie wholly on the lower chamfer out to 142"},
        // A tall housing's lower chamfers narrow its bottom face to 42 either side: the base recess
        // (60 at the base, 40 at its top) cuts into them, its sloping sides meeting them at 48.7 aside
        // 6.3 up, and no bottom face is left, in every code (the simplified model's section keeps its
        // bottom face V(16)).
        {.values = kMain,
         .label = "recessridges",
         .changes = "V(66) = 348",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "recessridges", .changes = "V(66) = 348", .code = 13, .at = kBom},
        {.values = kMain, .label = "recessridges", .changes = "V(66) = 348", .code = 21, .at = kBelow},
        {.values = kMain, .label = "recessridges", .changes = "V(66) = 348", .code = 41, .at = kBelow},
        {.values = kMain, .label = "recessridges", .changes = "V(66) = 348", .code = 61, .at = kBelow},
        // Lower still (V(66) = 380: the bottom face 10 either side), the recess is wider than the
        // section all through its depth: its top cuts the chamfers 20 either side, 10 up, and the
        // housing's underside runs between them, with the base holes V(71) = 20 under it.
        {.values = kMain,
         .label = "recesstopcut",
         .changes = "V(66) = 380\nV(71) = 20",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "recesstopcut", .changes = "V(66) = 380\nV(71) = 20", .code = 13, .at = kBom},
        {.values = kMain, .label = "recesstopcut", .changes = "V(66) = 380\nV(71) = 20", .code = 21, .at = kBelow},
        {.values = kMain, .label = "recesstopcut", .changes = "V(66) = 380\nV(71) = 20", .code = 41, .at = kBelow},
        {.values = kMain, .label = "recesstopcut", .changes = "V(66) = 380\nV(71) = 20", .code = 61, .at = kBelow},
        // Where the chamfers cross above the recess's top (V(66) = 420: 30 above the base) they meet
        // in the axis at -120, the housing's lowest edge, with no bottom face; the recess below it
        // cuts nothing and the base holes start on the chamfers, in every code (every code refused
        // it). The end view leaves out the lower band's edges that start on the chamfer or past it.
        {.values = kMain,
         .label = "chamfersmeet",
         .changes = "V(66) = 420",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the lower chamfers meet above the base, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "chamfersmeet", .changes = "V(66) = 420", .code = 13, .at = kBom},
        {.values = kMain, .label = "chamfersmeet", .changes = "V(66) = 420", .code = 21, .at = kBelow},
        {.values = kMain, .label = "chamfersmeet", .changes = "V(66) = 420", .code = 31, .at = kBelow},
        {.values = kMain, .label = "chamfersmeet", .changes = "V(66) = 420", .code = 41, .at = kBelow},
        {.values = kMain, .label = "chamfersmeet", .changes = "V(66) = 420", .code = 51, .at = kBelow},
        {.values = kMain, .label = "chamfersmeet", .changes = "V(66) = 420", .code = 61, .at = kBelow},
        // The side faces lowered instead (V(19) = 80): the chamfers meet 10 above the base. A recess
        // reaching the tolerance above that point (V(51) = 10.001) still cuts nothing; reaching
        // higher (V(51) = 10.5) its top cuts the chamfers, 0.5 either side, and the plug on the
        // housing's face stays (the models and view 4 left it out as off the face: the octagon they
        // tested it against crossed itself below the chamfers' meeting).
        {.values = kMain,
         .label = "chamfersmeetlow",
         .changes = "V(19) = 80\nV(57) = 40\nV(51) = 10.001",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the lower chamfers meet above the base, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "chamfersmeetlow",
         .changes = "V(19) = 80\nV(57) = 40\nV(51) = 10.001",
         .code = 41,
         .at = kBelow},
        {.values = kMain,
         .label = "recesstopatmeeting",
         .changes = "V(19) = 80\nV(57) = 40\nV(51) = 10.5",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain,
         .label = "recesstopatmeeting",
         .changes = "V(19) = 80\nV(57) = 40\nV(51) = 10.5",
         .code = 61,
         .at = kBelow},
        // Lower side holes on the chamfers near where they meet (at -120): the section there, 15
        // either side, is narrower than the holes' depths 1.3 V(60) = 15.6, and one bore runs
        // across it (two bores overlapping along one axis left the housing open).
        {.values = kMain,
         .label = "sideholesmeet",
         .changes = "V(66) = 420\nV(57) = 105",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the lower chamfers meet above the base, leaving no bottom face)",
         .at = kBom,
         .solids = 37},
        {.values = kMain, .label = "sideholesmeet", .changes = "V(66) = 420\nV(57) = 105", .code = 13, .at = kBom},
        {.values = kMain, .label = "sideholesmeet", .changes = "V(66) = 420\nV(57) = 105", .code = 41, .at = kBelow},
        // The gap between the bands (0 to 20) wholly below the side faces' foot (80), where the
        // lower chamfer lies 60 to 90 from the axis, inside the waist (120): the inclined plates
        // are left out, named (they came out empty and failed the model).
        {.values = kMain,
         .label = "platesbelowchamfer",
         .changes = "V(66) = 470\nV(57) = 45",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out the base "
                 "pads (the lower chamfers meet above the base, leaving no bottom face); left out inclined plate 1 "
                 "(the gap between the bands from V(30) - V(28) = 0 to V(30) = 20 lies below the side faces' foot "
                 "at 80, outside the lower chamfer); left out inclined plate 3 (the gap between the bands from "
                 "V(30) - V(28) = 0 to V(30) = 20 lies below the side faces' foot at 80, outside the lower "
                 "chamfer); left out inclined plate 2 (the gap between the bands from V(30) - V(28) = 0 to V(30) = "
                 "20 lies below the side faces' foot at 80, outside the lower chamfer); left out inclined plate 4 "
                 "(the gap between the bands from V(30) - V(28) = 0 to V(30) = 20 lies below the side faces' foot "
                 "at 80, outside the lower chamfer)",
         .at = kBom,
         .solids = 35,
         .stepSolids = 31},
        {.values = kMain, .label = "platesbelowchamfer", .changes = "V(66) = 470\nV(57) = 45", .code = 13, .at = kBom},
        {.values = kMain,
         .label = "platesbelowchamfer",
         .changes = "V(66) = 470\nV(57) = 45",
         .code = 21,
         .at = kBelow},
        // Top and bottom faces V(16) narrower than the base recess: the simplified model's recess
        // cuts into its lower chamfers; the detailed section's bottom face (270) carries it.
        {.values = kMain, .label = "facesinsiderecess", .changes = "V(16) = 90", .code = 13, .at = kBom},
        {.values = kMain, .label = "facesinsiderecess", .changes = "V(16) = 90", .code = 61, .at = kBelow},
        {.values = kMain,
         .label = "recessoutofchamfers",
         .changes = "V(16) = 90\nV(24) = 140\nV(25) = 130  # its sloping side meets the chamfer 11.1 up",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the top and bottom faces' width V(16) = 90 must be greater than 0 "
                  "and than the base recess V(24) = 140 in the bottom face, or the recess, narrowing to its top "
                  "V(25) = 130, meet the lower chamfers (V(66) - V(19))/2 = 60 high within its depth V(51) = 10"},
        // Base holes on the bottom face whose pads would reach over the recess's side (60) or past
        // the base's corner (90) are cut into the housing without their pads, in every code; so are
        // holes across either edge, drilled from the face their axes meet, their lines past the edge
        // starting on the recess's sloping side or the chamfer.
        {.values = kMain,
         .label = "padsoverrecess",
         .changes = "V(71) = 133  # holes 60.5 to 72.5 aside, their pads from 58.7 over the recess's side",
         .code = 11,
         .note = "left out the base pads (their 1.3 V(60) = 15.6 at V(71)/2 = 66.5 would reach past the bottom "
                 "face, from V(24)/2 = 60 to 90)",
         .at = kBom,
         .solids = 39},
        {.values = kMain, .label = "padsoverrecess", .changes = "V(71) = 133", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "padspastcorner",
         .changes = "V(71) = 167  # holes 77.5 to 89.5 aside, their pads to 91.3, past the corner",
         .code = 13,
         .at = kBom},
        {.values = kMain, .label = "padspastcorner", .changes = "V(71) = 167", .code = 61, .at = kBelow},
        {.values = kMain,
         .label = "holeacrossrecess",
         .changes = "V(71) = 126  # holes 57 to 69 aside, across the recess's side (60)",
         .code = 11,
         .note = "left out the base pads (the base holes lie across an edge of the bottom face)",
         .at = kBom,
         .solids = 39},
        {.values = kMain, .label = "holeacrossrecess", .changes = "V(71) = 126", .code = 21, .at = kBelow},
        {.values = kMain, .label = "holeacrossrecess", .changes = "V(71) = 126", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "holeacrosscorner",
         .changes = "V(71) = 184  # holes 86 to 98 aside, across the corner (90), their axes on the chamfer",
         .code = 11,
         .note = "left out the base pads (the base holes lie across an edge of the bottom face)",
         .at = kBom,
         .solids = 39},
        {.values = kMain, .label = "holeacrosscorner", .changes = "V(71) = 184", .code = 41, .at = kBelow},
        // Across the recess's side up to its top edge, rounded by V(46) in the end views.
        {.values = kMain,
         .label = "holeacrossrecesstop",
         .changes = "V(71) = 100  # holes 44 to 56 aside, the recess's top edge rounded to 45",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the base holes of thread V(60) = 12 at V(71)/2 = 50 either side, "
                  "across the base recess's side from V(24)/2 = 60 (V(51) = 10 deep), must stay on that sloping "
                  "side, out from its top V(25)/2 = 40 rounded by V(46): from 45"},
        {.values = kMain,
         .label = "upperonchamfer",
         .changes = "V(56) = 110  # the upper row on the top chamfer, the lower one on its face",
         .code = 11,
         .note = "left out the upper side holes' pads (their holes lie off the side faces, on the chamfer)",
         .at = kBom,
         .solids = 39},
        // Side faces of 245 under chamfers of 60 would need 305 of the housing's height 300: they run
        // to the base (240 high), the lower chamfers of no height, the bottom face the housing's whole
        // width, in every code (each refused it); at 240 they meet the base exactly.
        {.values = kMain, .label = "tallside", .changes = "V(19) = 245", .code = 51, .at = kBelow, .extents = kEnd5},
        {.values = kMain, .label = "tallside", .changes = "V(19) = 245", .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .label = "tallside", .changes = "V(19) = 245", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain, .label = "tallside", .changes = "V(19) = 245", .code = 13, .at = kBom, .solids = 7},
        {.values = kMain, .label = "tallside", .changes = "V(19) = 245", .code = 21, .at = kBelow},
        {.values = kMain, .label = "tallside", .changes = "V(19) = 245", .code = 61, .at = kBelow},
        {.values = kMain, .label = "sidetobase", .changes = "V(19) = 240", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain, .label = "sidetobase", .changes = "V(19) = 240", .code = 41, .at = kBelow},
        // The side faces run V(19) up from their foot to the top chamfer (V(67) - V(16))/2 high:
        // narrower top faces of 150 end them at 75, at the upper holes' axes (their pads reach onto
        // the chamfer; it was refused), faces of 170 at 85.
        // Top and bottom faces wider than the housing V(67) = 300 lean the chamfers out past the side
        // faces: the views drew V(16) = 349.5, the detailed model was not built (naming no value);
        // every code refuses them. As wide as the housing, the section has no chamfers and builds.
        {.values = kMain,
         .label = "topwiderthanhousing",
         .changes = "V(16) = 349.5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: " + kTopWider},
        {.values = kMain,
         .label = "topwiderthanhousing",
         .changes = "V(16) = 349.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: " + kTopWider},
        // A waist standing out of the side faces (V(26) = 272 against V(67) = 247.5) with both
        // apexes below the side faces' foot (55.75 at V(66) = 363) stands beside the lower chamfer,
        // clear of the housing: the detailed model's housing was not built (naming no value), the
        // other codes drew it. Every code refuses it; at V(66) = 355 the foot lies at 47.75, below
        // the upper apex V(40) = 48.5, and the size builds.
        {.values = kMain,
         .label = "waistbesidechamfer",
         .changes = kWaistBeside + "V(66) = 363",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: " + kWaistBesideWhy},
        {.values = kMain,
         .label = "waistbesidechamfer",
         .changes = kWaistBeside + "V(66) = 363",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW3: " + kWaistBesideWhy},
        {.values = kMain,
         .label = "waistonsideface",
         .changes = kWaistBeside + "V(66) = 355",
         .code = 11,
         .note = kWaistOnSideNote,
         .at = parttest::Point{100, -122, 0},
         .solids = 37,
         .stepSolids = 33},
        {.values = kMain,
         .label = "topashousing",
         .changes = "V(16) = 300",
         .code = 11,
         .note = "left out the lower side holes' pads (their holes lie off the side faces, on the chamfer); left out "
                 "the base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = kBom},
        {.values = kMain, .label = "narrowtop", .changes = "V(16) = 150", .code = 31, .at = kBelow},
        {.values = kMain, .label = "narrowtop", .changes = "V(16) = 150", .code = 11, .at = kBom, .solids = 41},
        {.values = kMain, .label = "top170", .changes = "V(16) = 170", .code = 31, .at = kBelow},
        {.values = kMain,
         .label = "notop",
         .changes = "V(16) = 0  # chamfers of 150 from the side faces' ends: below the base",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the top and bottom faces' width V(16) = 0 must be "
                  "greater than 0 and than the base recess V(24) = 120 in the bottom face"},
        {.values = kMain,
         .label = "notop",
         .changes = "V(16) = 0  # chamfers of 150 from the side faces' ends: below the base",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the top and bottom faces' width V(16) = 0 must be "
                  "greater than 0 and than the base recess V(24) = 120 in the bottom face"},
        // The views draw the section the detailed model builds: refused on the same values,
        // before anything is drawn.
        {.values = kMain,
         .label = "notop",
         .changes = "V(16) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the top and bottom faces' width V(16) = 0 must be "
                  "greater than 0 and than the base recess V(24) = 120 in the bottom face"},
        {.values = kMain,
         .label = "noside",
         .changes = "V(19) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW4: the side faces' height V(19) = 0 must be above 0.001"},
        {.values = kMain,
         .label = "nochamfer",
         .changes = "V(33) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the chamfers' run V(33) = 0 must be greater than 0"},
        // Copies with every length a hundredfold and a hundredth stay valid, closed and outward.
        // Band ends at 90 degrees run endlessly: refused naming the angle.
        {.values = kMain,
         .label = "bandsupright",
         .changes = "V(31) = 90",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW5: the band ends' angle V(31) = 90 must lie strictly between "
                  "-90 and 90"},
        // Holes across the shoulder's edge are notches in both models, with no ring; holes beyond it
        // (V(69) = 141) cut nothing, and the views draw them on the housing face as they stand.
        {.values = kMain,
         .label = "wideshoulderholes",
         .changes = "V(64) = 32",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 1, 2, 3, 4, 5, 6 (of thread diameter V(64) = 32 on the "
                 "pitch circle V(69) = 96, they lie across or beyond the shoulder's edge V(20) = 120: notches or no "
                 "holes)",
         .at = kBom,
         .solids = 35},
        {.values = kMain, .label = "wideshoulderholes", .changes = "V(64) = 32", .code = 13, .at = kBom, .solids = 7},
        // The round shoulder of design 20 notched by holes whose centres lie on its edge (V(69) =
        // V(20)): the cutters' sides are turned from the shoulder's, which they met in a solid that
        // did not close.
        {.values = kTwoRibs,
         .label = "holesonedge",
         .changes = "V(69) = 120",
         .code = 11,
         .note = "left out the red rings of the shoulder holes 1, 2, 3, 4, 5, 6 (of thread diameter V(64) = 8 on the "
                 "pitch circle V(69) = 120, they lie across or beyond the shoulder's edge V(20) = 120: notches or no "
                 "holes)",
         .at = kBom,
         .solids = 33},
        {.values = kMain,
         .label = "shoulderholecircle",
         .changes = "V(69) = 141",
         .code = 13,
         .note = "left out the shoulder's six holes (V(64) = 8 on their circle V(69) = 141 lie beyond the shoulder "
                 "V(20) = 120)",
         .at = kBom,
         .solids = 7},
        {.values = kMain,
         .label = "shoulderholecircle",
         .changes = "V(69) = 141",
         .code = 41,
         .at = kBelow,
         .extents = kEnd4},
        // Values the detailed model has no solid for, refused by name before anything is built (the
        // lugs or housing were not built, naming no value): side holes off their lugs, base pads off
        // the bottom face, a base recess wider than it. Side holes at one place (V(58) = 0) are one
        // hole and build.
        {.values = kMain,
         .label = "holesofflugs",
         .changes = "V(59) = 400",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the side holes of thread V(60) = 12, V(58) = 60 apart with the "
                  "first V(59) + V(58) = 460 before the flange face, must lie apart on their lugs, from the "
                  "housing face to the flange's inner face V(36) - V(32) = 270"},
        {.values = kMain,
         .label = "padsoff",
         .changes = "V(71) = 600",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the base holes of thread V(60) = 12 at V(71)/2 = 300, off the "
                  "bottom face (90 either side of the axis), must lie wholly on the lower chamfer out to 142, "
                  "V(52) = 8 short of the side faces"},
        // A recess wider than the housing, narrowing to 80 at its top, cuts into the lower chamfers up
        // to 7.1 above the base; one still 300 wide at its top meets them nowhere within its depth.
        {.values = kMain,
         .label = "widerecess",
         .changes = "V(24) = 480",
         .code = 11,
         .note = "left out the base pads (the base recess cuts into the lower chamfers, leaving no bottom face)",
         .at = kBom,
         .solids = 39},
        {.values = kMain, .label = "widerecess", .changes = "V(24) = 480", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "widerecesstop",
         .changes = "V(24) = 480\nV(25) = 300",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID11: the top and bottom faces' width V(16) = 180 must be greater "
                  "than 0 and than the base recess V(24) = 480 in the bottom face, or the recess, narrowing to its "
                  "top V(25) = 300, meet the lower chamfers (V(66) - V(19))/2 = 60 high within its depth V(51) = 10"},
        {.values = kMain, .label = "oneside", .changes = "V(58) = 0", .code = 11, .at = kBom},
        {.values = kMain,
         .label = "widerectangle",
         .changes = "V(21) = 240",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW4: the shoulder's inner rectangle, V(21) = 240 by V(22) = 60, must "
                  "lie inside the shoulder V(20) = 120"},
        parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kDetailedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kRibsBehind, {"ribsbehindhundredfold", 100}, kNotLengths),
        // The shoulder V(38) = 380 from the flange face lies beyond the shaft's end V(37) = 307: it is
        // cut back to the shaft's end and starts there in every code (every code refused it), the
        // shaft's 7 before the housing face all shoulder; V(38) = 450 on the main set likewise (the
        // models stood the shoulder in front of the shaft's end, their box from x = -50).
        {.values = kMain,
         .label = "shoulderbeyondend",
         .changes = "V(37) = 307",
         .code = 11,
         .at = parttest::Point{7, -150, 0},
         .solids = 41,
         .whole = parttest::Box{0, -180, -180, 307, 180, 180}},
        {.values = kMain, .label = "shoulderbeyondend", .changes = "V(37) = 307", .code = 21, .at = kBelow},
        {.values = kMain,
         .label = "shoulderbeforeend",
         .changes = "V(38) = 450",
         .code = 13,
         .at = kBom,
         .whole = kWhole},
        {.values = kMain,
         .label = "shoulderbeforeend",
         .changes = "V(38) = 450",
         .code = 11,
         .at = kBom,
         .solids = 41,
         .whole = kWhole},
        {.values = kMain, .label = "shoulderbeforeend", .changes = "V(38) = 450", .code = 41, .at = kBelow},
        // Waist apexes at the housing face (V(34) = V(36)): the side view leaves out the waist's lines
        // towards it (error 121 in PNTI2E); the band piece's end crosses the lines towards the flange.
        {.values = kMain, .label = "apexatface", .changes = "V(34) = 300", .code = 21, .at = kBelow},
        {.values = kMain, .label = "apexnearface", .changes = "V(34) = 280", .code = 21, .at = kBelow},
        // A shoulder at the housing face has no thickness: every code refuses it; just off it, it builds.
        {.values = kMain,
         .label = "shoulderatface",
         .changes = "V(38) = 300",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW6: the shoulder V(38) = 300 from the flange face must not lie at the "
                  "housing face V(36) = 300: it would have no thickness"},
        {.values = kMain, .label = "shoulderoffface", .changes = "V(38) = 300.5", .code = 13, .at = kBom},
        {.values = kMain, .label = "shoulderoffface", .changes = "V(38) = 300.5", .code = 61, .at = kBelow},
        {.values = kMain,
         .label = "shoulderonend",
         .changes = "V(37) = 345",
         .code = 11,
         .at = parttest::Point{45, -150, 0},  // V(37) - V(36) from the shaft end
         .solids = 41},
        // A shaft end inside the housing (V(37) = 290 against V(36) = 300) drew the shaft and its
        // pieces over the housing, run backwards: every code refuses it.
        {.values = kMain,
         .label = "shaftinside",
         .changes = "V(37) = 290\nV(38) = 250",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_SOLID13: the shaft's end V(37) = 290 must lie beyond the housing and flange's "
                  "length V(36) = 300 by more than 0.001: the shaft leaves the housing at its face"},
        {.values = kMain,
         .label = "shaftinside",
         .changes = "V(37) = 290\nV(38) = 250",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN3KT: IVTEAN3KT_VIEW2: the shaft's end V(37) = 290 must lie beyond the housing and flange's "
                  "length V(36) = 300 by more than 0.001: the shaft leaves the housing at its face"},
    });

PARTTEST_FAMILY_TABLE(IVTEAN3KT, kTable);

// The simplified housing (270 long) less its base recess: 10 deep, 120 to 80 wide, or with no
// width at the bottom face a wedge 80 wide at its top.
TEST(IVTEAN3KT_Models, RecessOfNoWidthCutAsAWedge) {
    const auto &main = kTable.result(kMain, 13), &closed = kTable.result(kMain, 13, "closedrecess13");
    if (!main.model || !closed.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const parttest::Box housing{100, -150, -150, 370, 150, 150};
    EXPECT_NEAR(closed.model->volumeWithBox(housing) - main.model->volumeWithBox(housing), 0.5 * 120 * 10 * 270, 20);
}

// The waist plate (220 long, 120 high, 30 deep) less the upper pad's box, 15.6 deep, over its
// upper 2.8: the pad and its rings stood in the plate.
TEST(IVTEAN3KT_Models, WaistPlatesGiveWayToThePads) {
    const auto& r = kTable.result(kMain, 11, "padsinwaist");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    for (double z : {120.0, -150.0})
        EXPECT_NEAR(r.model->volumeWithBox({140, -60, z, 360, 60, z + 30}), 220 * (120 * 30 - 2.8 * 15.6), 1) << z;
}

// The inclined plates at the housing face (20 high, 30 by 50, turned 36.87 degrees about the
// waist plates' end at the side face) less the pad's box, 15.6 deep, over their upper 7.8: the
// corner of the plate above 134.4 across, a triangle 15.6 high between its edges at slopes 3/4
// and 4/3.
TEST(IVTEAN3KT_Models, InclinedPlatesGiveWayToThePads) {
    const auto& r = kTable.result(kMain, 11, "padsatbands");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double corner = 0.5 * 15.6 * (15.6 / 0.75 + 15.6 * 0.75);
    for (double z : {96.0, -150.0})
        EXPECT_NEAR(r.model->volumeWithBox({100, 0, z, 158, 20, z + 54}), 20 * 30 * 50 - 7.8 * corner, 0.5) << z;
}

// V(63) = 4.5 draws four tapped holes (cores 0.8 x 8 across) 360/4.5 = 80 degrees apart from the
// +y axis.
TEST(IVTEAN3KT, FourHolesEightyApartForFourPointFive) {
    const std::vector<double> angles = kTable.result(kMain, 41, "pitch45").drawing.circleAngles(3.2);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_TRUE(parttest::isRing(angles, 0, 80, 4, 1e-4)) << ::testing::PrintToString(angles);
}

// The side-face corners of the end views are rounded by V(52) = 8 only while it is above 0.
TEST(IVTEAN3KT, SideFaceCornersRoundedOnlyForPositiveRadius) {
    EXPECT_EQ(kTable.result(kMain, 51).drawing.arcsOfRadius(8), 4);
    EXPECT_EQ(kTable.result(kMain, 51, "sharp").drawing.arcsOfRadius(8), 0);
}

// The shaft-end view draws nothing of the waist past the top chamfer (x + y = 240): the waist's
// vertical at 140 ends on it at 100, each side.
TEST(IVTEAN3KT, WaistEndsOnTheTopChamfer) {
    const parttest::Drawing& d = kTable.result(kMain, 41, "waistcornerpastchamfer").drawing;
    EXPECT_EQ(d.lineEndsAt(140, 100), 1);
    EXPECT_EQ(d.lineEndsAt(-140, 100), 1);
    for (const auto& l : d.of("LINE", true))
        for (const char* end : {"start", "end"})
            EXPECT_LE(std::abs(l[end][0].get<double>()) + l[end][1].get<double>(), 240 + 1e-6) << l.dump();
}

// The output design picks the piece of the side view: 20 and 40 the hub pieces, 10 and 35 the
// same IVTEAN2KT shaft.
TEST(IVTEAN3KT, OutputDesignPicksTheSidePiece) {
    const auto& main = kTable.result(kMain, 21).report["entities"];
    EXPECT_EQ(kTable.result(kNone, 21).report["entities"], main);
    EXPECT_NE(kTable.result(kTwoRibs, 21).report["entities"], main);
    EXPECT_NE(kTable.result(kFourRibs, 21).report["entities"], main);
}

}  // namespace ivtean3kt_test
