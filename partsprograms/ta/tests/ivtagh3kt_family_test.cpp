// IVTAGH3KT through the real part call: the shaft ends and the bodies of views 3 and 6 that it
// draws with IVTAGH2KT's routines, its own views 2, 4 and 5 (IVTAGH2KT's with the bolt holes seen
// end-on and their bores seen from the side), both models with the bolted housing.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh3kt_family_test {

using parttest::kNotServed;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 200 below
// in views 3 and 6; the BOM point at ((V(14) - V(63))/2, -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -200};
const parttest::Point kBom{10, -200, 0};
// Walls, end ribs and pad ribs of no size (the inner height and the flange's width merged with the
// housing's height, the flange body within the plan body), for the first pad row at V(62).
constexpr const char* kPadRowApart = "V(15) = 408.5\nV(36) = 417.5\nV(37) = 422.5\nV(63) = 337\nV(79) = 363";
const std::string kPadRowRest =
    "; left out the end ribs 19 to 21 and 23 to 25 (V(15) = 408.5 merged with the housing's height V(36) = 417.5 "
    "at the inner height V(37) = 422.5 merged with the housing's height V(36) = 417.5: ribs of no width); left out "
    "the pad ribs (the flange body's length V(63) = 337 within the plan body's length V(79) = 363: ribs of no "
    "length); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
    "stands clear of the ridge bar (V(41) = 190, V(40) = 20, ";
const std::string kPadRowShaft =
    ") and of the third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 208.75, clear of "
    "every piece)";
// Views 3 and 6: the centre line from -3 to V(14) + 3, the flange and the lugs at y = +-V(15)/2 =
// 230, beyond the shaft ends' faces at +-V(29)/2 = 195.
const parttest::Extents kSide{-3, -230, 403, 230};
// View 6: its vertical centre line runs 3 beyond the flange and the lugs.
const parttest::Extents kSix{-3, -233, 403, 233};
// Views 4 and 5: the side bores' axes 3 beyond the lugs' sides at x = +-V(15)/2 = 230, about the
// rib plates' cross (to +-195) and the hub circle (radius 180); the lugs' top 280, the vertical
// centre line 3 below the flange end (-203).
const parttest::Extents kEnd{-233, -203, 233, 280};

// View 2: the centre line from -3 to V(14) + 3, the flange end at y = -200, the lugs' top at 280.
const parttest::Extents kView2{-3, -200, 403, 280};
// View 4 with the hexagon's circle V(96) = 20 (13 across flats).
// The simplified model: the flange and the lugs to z = +-V(15)/2 = 230, about the end components'
// rib plates (to +-195), at x = 0 to 400, the second plug's head at y = -206, the lugs' top at 280.
const parttest::Box kWhole{0, -206, -230, 400, 280, 230};
// The detailed model's end components: the discs (d V(33) = 360) from x = 0 to the body's start
// (V(14) - V(79))/2 = 50 and, turned about y through (400, 0, 0), from its end 350 to 400.
const parttest::Box kDisc1{0, -180, -180, 50, 180, 180};
const parttest::Box kDisc2{350, -180, -180, 400, 180, 180};
const char* const kHex20 = "V(96) = 20  # the hexagon's circle 20: 13 across flats";
// The first end component short of every piece of the housing's face.
const char* const kEndApart = "V(17) = 247\nV(29) = 336\nV(33) = 302.5\nV(37) = 421\nV(41) = 217.5\nV(62) = 49";
const std::string kEndApartWhy =
    "the end component's disc V(33)/2 = 151.25 and arms V(29)/2 = 168 (1.45 V(30) = 29 either side) must reach the "
    "housing's face, whose nearest piece stands 168.5 from the axis: the third cut plate's top V(31) - V(17) = -197, "
    "the ridge bar's foot V(41) - V(62) = 168.5, the inner walls V(37)/2 = 200, the end lugs' edge V(37) - V(36)/2 = "
    "200: it would stand apart";

const parttest::Table kTable(
    "IVTAGH3KT",
    {
        {.values = "IVTAGH3KT", .code = 12, .status = kNotServed},
        // A bore crossing the first rib plate from face to face so near its end that its facets leave
        // of the end beyond it a sliver (0.03 of 377,845): the end goes with the bore, named (the
        // simplified model failed "holds a sliver").
        {.values = "IVTAGH3KT-borenearend",
         .code = 13,
         .note = "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 71 about y = V(84) = "
                 "141.5, z = -V(85) = -52 crosses the plate, V(30) = 19.5 thick, so near its end 177.25 that the end "
                 "beyond it (of volume 0.032614) is a sliver); left out the second plug (at x = V(14) - V(95) = "
                 "427.5, z = V(94) = 43, V(96) = 25.5 across, it misses the flange end, V(63) = 342 long about the "
                 "middle V(14)/2 = 240.5: it reaches from 414.75 to 440.25, the flange end from 69.5 to 411.5)",
         .at = parttest::Point{69.5, -210.5, 0},
         .solids = 16},
        // A bore crossing the first rib plate whose circle reaches at the plate's face z = 9.75 to
        // 217.5, inside the hub's 20 sides (218.7 there), but whose cutter, 20 sides about the circle,
        // reaches 219.05: the plate's end beyond it stood apart from the hub (the model came in two
        // groups at exit 0); it is left out by name.
        {.values = "IVTAGH3KT",
         .label = "plateendpastfacets",
         .changes = "V(29) = 447.5\nV(30) = 19.5\nV(33) = 440.5\nV(61) = 221.5\nV(81) = 69.5\nV(84) = 195\nV(85) = 56",
         .code = 13,
         .note =
             "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 69.5 about y = V(84) = "
             "195, z = -V(85) = -56 crosses the plate, V(30) = 19.5 thick: its end beyond, out to 223.75, lies "
             "outside the 20 sides of the circle of radius 220.25 (to 218.706 at z = 9.75, where the bore's 20 "
             "sides about its circle reach 219.045) it stands on and above the housing's notch bottom V(61) - "
             "V(62) = 161.5, clear of every piece)",
         .at = kBom,
         .solids = 17},
        // The detailed model: the detailed housing with the pads tapped (code 1: 111 solids, as its own table counts
        // them) and the end component of variant 1 at both ends (five each).
        {.values = "IVTAGH3KT",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 120,
         .boxes = {kDisc1, kDisc2}},
        // The pads' tapped holes of no diameter: refused naming the value.
        {.values = "IVTAGH3KT",
         .label = "nopadholes",
         .changes = "V(101) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH2KT_SOLID11: the pads' bolt holes' diameter V(101) = 0 must be more than 0.002: "
                  "their radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        // The pads' holes across a pad's edge left pads unbuilt, the refusal naming no value, and
        // were then refused where the views drew the size: now a hole across the lugs' edge is cut
        // out of them as a notch and one clear of the flange plate cuts nothing, both without
        // their thread markers (four solids fewer); a hole touching the edge is refused.
        {.values = "IVTAGH3KT",
         .label = "lugholesout",
         .changes = "V(98) = 880",
         .code = 11,
         .note =
             "left out the thread markers of the pads' bolt holes (the lug holes' height V(98) = 880 (V(61) - V(62) "
             "= 190 to V(61) = 250): holes across a pad's edge or clear of it, holding no thread)"
             "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
             "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 "
             "to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 116},
        {.values = "IVTAGH3KT",
         .label = "lugholesacross",
         .changes = "V(98) = 245",
         .code = 11,
         .note =
             "left out the thread markers of the pads' bolt holes (the lug holes' height V(98) = 245 (V(61) - V(62) "
             "= 190 to V(61) = 250): holes across a pad's edge or clear of it, holding no thread)"
             "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
             "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 "
             "to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 116},
        {.values = "IVTAGH3KT",
         .label = "plateholesout",
         .changes = "V(60) = 0.001",
         .code = 11,
         .note =
             "left out the thread markers of the pads' bolt holes (the flange plate holes' depth V(99) = 135 (-V(60) "
             "= -0.001 to V(77) - V(60) = 29.999): holes across a pad's edge or clear of it, holding no thread)"
             "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
             "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 "
             "to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 116},
        // The shaft cylinder stands on the ridge bar; moved up clear of it, it stood in the air:
        // now left out by name (one solid fewer).
        {.values = "IVTAGH3KT",
         .label = "shaftoffbar",
         .changes = "V(84) = 223",
         .code = 11,
         .note =
             "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 223, z = -V(85) = -60 stands "
             "above the ridge bar's top V(41) = 190 between the housing's inner walls V(37)/2 = 180, clear of every "
             "piece)",
         .at = kBom,
         .solids = 120},
        {.values = "IVTAGH3KT",
         .label = "lugholestouching",
         .changes = "V(98) = 241",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH2KT_SOLID11: the lug holes' height V(98) = 241 of diameter V(101) = 18 must lie "
                  "inside the lugs (between V(61) - V(62) = 190 and V(61) = 250), across an edge or clear of them, "
                  "neither touching an edge within 0.001 nor reaching across them"},
        {.values = "IVTAGH3KT",
         .label = "pairontop",
         .changes = "V(100) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH2KT_SOLID11: the pads' bolt holes' spacing V(100) = 0 must be above their "
                  "diameter V(101) = 18"},
        {.values = "IVTAGH3KT",
         .label = "pairtoolong",
         .changes = "V(100) = 800",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH2KT_SOLID11: the pads' bolt holes' spacing and diameter V(100) + V(101) = 818 "
                  "must be below the pads' length V(63) = 380"},
        // The thread rings in the holes inside the pads are chamfered by 0.08 of their diameter at
        // both ends: pads no thicker than the two chamfers (1 thick, and 2.88 on them) hold none, and
        // the detailed model goes without them, saying so (every code refused them); thicker by no
        // more than the kernel's tolerance they are refused in every code; 3 thick they hold the rings.
        {.values = "IVTAGH3KT",
         .label = "padsthin",
         .changes = "V(82) = 229",
         .code = 11,
         .note =
             "left out the red thread rings in the pads' bolt holes (the pads, |V(15) - 2 V(82)|/2 = 1 thick (V(15) "
             "= 460), are no thicker than the chamfers 2.88 of the thread rings in their bolt holes of diameter "
             "V(101) = 18 (0.08 of it at each end)); left out the shaft cylinder (its circle V(80) = 60 across "
             "about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, "
             "V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 "
             "= 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH3KT", .label = "padsthin", .changes = "V(82) = 229", .code = 31, .at = kHalf},
        {.values = "IVTAGH3KT", .label = "padsthin", .changes = "V(82) = 229", .code = 13, .at = kBom},
        {.values = "IVTAGH3KT",
         .label = "padsonchamfers",
         .changes = "V(82) = 227.12",
         .code = 11,
         .note = "left out the red thread rings in the pads' bolt holes (the pads, |V(15) - 2 V(82)|/2 = 2.88 thick "
                 "(V(15) = 460), are no thicker than the chamfers 2.88 of the thread rings in their bolt holes of "
                 "diameter V(101) = 18 (0.08 of it at each end)); left out the shaft cylinder (its circle V(80) = 60 "
                 "across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = "
                 "20, V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's inner walls "
                 "V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH3KT",
         .label = "padsbychamfers",
         .changes = "V(82) = 227.1195",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_VIEW3: the pads, |V(15) - 2 V(82)|/2 = 2.8805 thick (V(15) = 460), must be "
                  "thicker than the chamfers 2.88 of the thread rings in their bolt holes of diameter V(101) = 18 "
                  "(0.08 of it at each end) by more than 0.001 or no thicker than them"},
        {.values = "IVTAGH3KT",
         .label = "thinpads",
         .changes = "V(82) = 227",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 120},
        // Pads whose inner faces V(82) = 264 lie beyond the flange's sides V(15)/2 = 230 run the other
        // way, 34 thick, their thread rings from z = 230 to 264 (every code refused them, the rings
        // having come out inside out).
        {.values = "IVTAGH3KT",
         .label = "padsturned",
         .changes = "V(82) = 264",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 120,
         .boxes = {parttest::Box{91, 211, 230, 109, 229, 264}, parttest::Box{291, -144, 230, 309, -126, 264}}},
        {.values = "IVTAGH3KT", .label = "padsturned", .changes = "V(82) = 264", .code = 31, .at = kHalf},
        // Turned pads only 2 thick (V(36) = 451 against V(82) = 227.5) whose flange plate holes cross
        // their edge: the notches' cutters ran from the pad's underside by its thickness + 2 = 0 and
        // the pads were reported not built, naming no value; they now run down from its top.
        {.values = "IVTAGH3KT",
         .label = "padsturnednotched",
         .changes = "V(15) = 373.5\nV(36) = 451\nV(60) = 130\nV(61) = 206.5\nV(82) = 227.5",
         .code = 11,
         .note = "left out the thread markers of the pads' bolt holes (the lug holes' height V(98) = 220 (V(61) - "
                 "V(62) = 146.5 to V(61) = 206.5); the flange plate holes' depth V(99) = 135 (-V(60) = -130 to V(77) "
                 "- V(60) = -100): holes across a pad's edge or clear of it, holding no thread); left out the shaft "
                 "cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the "
                 "ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) "
                 "between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        // The end components (three solids each), the housing's nine and the two plugs.
        {.values = "IVTAGH3KT",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .styles = {{"solid_surface_deepskyblue4", 14}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .whole = kWhole},
        // The lugs' bolt holes: a pair no farther apart than their diameter (the plan body's slots
        // cross: an invalid solid delivered, or, nearly on one another, cut lugs that do not
        // close), holes of no diameter, holes whose cylinders, starting 0.1 inside the lugs' inner
        // faces, lie on those of the other lug, and inner faces at the housing's half-height were
        // delivered open or refused naming no value. Holes just apart and inner faces 0.2 off the
        // middle still build.
        {.values = "IVTAGH3KT",
         .label = "pairoverlapping",
         .changes = "V(100) = 0.001",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_SOLID13: the bolt holes' spacing V(100) = 0.001 must be more than their "
                  "diameter V(101) = 18: the plan body's slots end half the difference either side of the middle "
                  "and would cross"},
        {.values = "IVTAGH3KT",
         .label = "nolugholes",
         .changes = "V(101) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_SOLID13: the lugs' bolt holes' diameter V(101) = 0 must be more than 0.002: "
                  "their radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        {.values = "IVTAGH3KT",
         .label = "lugsinmiddle",
         .changes = "V(39) = 0.001",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_SOLID13: the lugs' inner faces V(39) = 0.001 must be above 0.1: the bolt "
                  "holes' cylinders start 0.1 inside them, and those of the two lugs would lie on one another"},
        {.values = "IVTAGH3KT",
         .label = "lugsathalfheight",
         .changes = "V(39) = 200",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_SOLID13: the lugs' inner faces V(39) = 200 must lie within the housing's "
                  "half-height V(36)/2 = 200"},
        {.values = "IVTAGH3KT", .label = "pairapart", .changes = "V(100) = 18.1", .code = 13, .at = kBom, .solids = 17},
        // The outer section's tip V(18) + V(19) at the housing's top V(61): a section of no length,
        // left out by name (it was "not built", naming no value, where the other codes drew it).
        {.values = "IVTAGH3KT",
         .label = "outersection0",
         .changes = "V(61) = 200\nV(84) = 140",
         .code = 13,
         .note = "left out the outer housing section (its tip V(18) + V(19) = 200 at the housing's top V(61) = 200: a "
                 "section of no length)",
         .at = kBom,
         .solids = 16},
        // A top V(61) = 204 below the section's full height V(28) - V(17) = 240: it widens from its
        // tip and ends at the top, cut there (it was "not built", naming no value, where the other
        // codes drew the size).
        {.values = "IVTAGH3KT",
         .label = "outersectioncut",
         .changes = "V(61) = 204",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .boxes = {{220, 200, -164, 350, 204, 164}}},
        // Holes across the lugs' edge, or clear of the flange body, were refused where the views
        // drew the size: now cut as notches, or left out.
        {.values = "IVTAGH3KT",
         .label = "lugholesacross",
         .changes = "V(98) = 245",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH3KT", .label = "lugholesout", .changes = "V(98) = 880", .code = 13, .at = kBom, .solids = 17},
        // A flange plate starting below the flange end would hang below the housing: every code
        // starts it at the end, 30 thick from there, its holes at y = -185 inside it (it was refused).
        {.values = "IVTAGH3KT",
         .label = "platebelowend",
         .changes = "V(60) = 215\nV(99) = 185",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH3KT",
         .label = "platebelowend",
         .changes = "V(60) = 215\nV(99) = 185",
         .code = 31,
         .at = kHalf},
        {.values = "IVTAGH3KT",
         .label = "lugsnearmiddle",
         .changes = "V(39) = 0.2",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH3KT", .code = 21, .at = kLow, .counts = {{"CIRCLE", 5}}, .extents = kView2},
        {.values = "IVTAGH3KT", .code = 22, .status = kNotServed},
        {.values = "IVTAGH3KT", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}, .extents = kSide},
        // Sizes IVTAGH2KT's views cannot draw at 0, refused naming them in this family's views too.
        {.values = "IVTAGH3KT",
         .label = "nobody",
         .changes = "V(36) = 0",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_VIEW3: the housing sections' height V(36) = 0 must be above 0"},
        // A flange narrower than the housing merges with its sides (every code refused it, the views
        // having drawn the lugs back across the housing): the lugs start at the housing's side, and
        // the pads, run out to it from V(82) = 200, have no thickness; the detailed model goes
        // without them, saying so (pads of no thickness were refused, naming no value).
        {.values = "IVTAGH3KT",
         .label = "narrowflange",
         .changes = "V(15) = 390",
         .code = 61,
         .at = kHalf,
         .extents = parttest::Extents{-3, -203, 403, 203}},
        {.values = "IVTAGH3KT",
         .label = "narrowflange",
         .changes = "V(15) = 390",
         .code = 11,
         .note = "left out the pads and the pad ribs (V(82) = 200 at the flange's side, V(15) = 390 merged with the "
                 "housing's height V(36) = 400: pads of no thickness); left out the shaft cylinder (its circle V(80) "
                 "= 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, "
                 "V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's inner "
                 "walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 120 - 4 * 3 - 8 * 2},  // four pads with two markers each, eight ribs of two prisms
        // A housing block longer than the overall length drew the shaft ends inside the body, and
        // the simplified model's hub came out inside out on an every-length size: every code
        // refuses it.
        {.values = "IVTAGH3KT",
         .label = "noshaftends",
         .changes = "V(79) = 420",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_VIEW3: the shaft ends' length (V(14) - V(79))/2 = -10 must be above 0.001: the "
                  "end components run from the housing block V(79) long out to the overall length V(14)"},
        // An inner height past the housing's height merges with its sides (it was refused): the
        // simplified model, which has no walls of its own, builds as it is.
        {.values = "IVTAGH3KT", .label = "wallsout", .changes = "V(37) = 410", .code = 13, .at = kBom, .solids = 17},
        {.values = "IVTAGH3KT",
         .label = "flatpads",
         .changes = "V(82) = 230",
         .code = 11,
         .note = "left out the pads and the pad ribs (V(82) = 230 at the flange's side, V(15) = 460: pads of no "
                 "thickness)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 120 - 4 * 3 - 8 * 2},  // four pads with two markers each, eight ribs of two prisms
        // A disc V(33)/2 = 151.25 and arms V(29)/2 = 168 short of the ridge bar's foot 217.5 - 49 =
        // 168.5, the cut plate's top 50 - 247 = -197 and the walls 200 built the first end
        // component apart from the housing: every code refuses it; arms reaching the foot hold it.
        {.values = "IVTAGH3KT",
         .label = "endapart",
         .changes = kEndApart,
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH2KT_SOLID11_PART1: " + kEndApartWhy},
        {.values = "IVTAGH3KT",
         .label = "endapart",
         .changes = kEndApart,
         .code = 41,
         .status = parttest::kRefused,
         .fault = "IVTAGH3KT: IVTAGH3KT_VIEW4: " + kEndApartWhy},
        {.values = "IVTAGH3KT",
         .label = "endonbar",
         .changes = std::string(kEndApart) + "\nV(29) = 337.01",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = 421 past "
                 "the housing's height V(36) = 400: the inner height merges with its sides, walls of no thickness); "
                 "left out the web plate (2 V(82) - V(37) = 0 with V(82) = 200: plates of no thickness); left out the "
                 "shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear "
                 "of the ridge bar (V(41) = 217.5, V(40) = 20, V(62) = 49) and of the third cut plate (y = -227 to "
                 "-197) between the housing's inner walls V(37)/2 = 200, clear of every piece)",
         .at = parttest::Point{10, -247, 0}},
        // On walls of no thickness, with end ribs of no width and no pad ribs, the first pad row
        // 0.5 above the outer section's tip V(18) + V(19) = 200 stood apart with its markers and the
        // web plates on it (the model came in three groups): the model goes without them, saying
        // so. A row reaching down to the tip stands on the body and is built.
        {.values = "IVTAGH3KT",
         .label = "padrowapart",
         .changes = std::string(kPadRowApart) + "\nV(62) = 49.5",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs, end lugs, the first pad row's "
                 "pads and the web plates on them (V(37) = 422.5 past the housing's height V(36) = 417.5: the inner "
                 "height merges with its sides, walls of no thickness; the first pad row's underside min(V(61), V(61) "
                 "- V(62)) = 200.5 above the outer section's tip V(18) + V(19) = 200, with no end ribs nor pad ribs: "
                 "held by none of them)" +
                 kPadRowRest + "V(62) = 49.5" + kPadRowShaft,
         .at = parttest::Point{31.5, -200, 0},
         .solids = 58 - 2 * 3 - 2},  // two pads with two markers each, two web plates
        {.values = "IVTAGH3KT",
         .label = "padrowontip",
         .changes = std::string(kPadRowApart) + "\nV(62) = 50",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = 422.5 "
                 "past the housing's height V(36) = 417.5: the inner height merges with its sides, walls of no "
                 "thickness)" +
                 kPadRowRest + "V(62) = 50" + kPadRowShaft,
         .at = parttest::Point{31.5, -200, 0},
         .solids = 58},
        // Pads from V(82) = 205, outside the second cut plate's top V(27)/2 = 200: the row stands on
        // the plate's chamfer, (V(37) - V(27))/2 = 8.75 down to the tip, where that reaches 205 at
        // y = 195, and apart from it above.
        {.values = "IVTAGH3KT",
         .label = "padrowoffchamfer",
         .changes = std::string(kPadRowApart) + "\nV(82) = 205\nV(62) = 54.9",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs, end lugs, the first pad row's "
                 "pads and the web plates on them (V(37) = 422.5 past the housing's height V(36) = 417.5: the inner "
                 "height merges with its sides, walls of no thickness; the first pad row's underside min(V(61), V(61) "
                 "- V(62)) = 195.1 above where the second cut plate's top, chamfered by (V(37) - V(27))/2 = 8.75 to "
                 "the outer section's tip V(18) + V(19) = 200, reaches the row's inner face min(V(82), V(15)/2) = 205, "
                 "with no end ribs nor pad ribs: held by none of them)" +
                 kPadRowRest + "V(62) = 54.9" + kPadRowShaft,
         .at = parttest::Point{31.5, -200, 0},
         .solids = 50},
        {.values = "IVTAGH3KT",
         .label = "padrowonchamfer",
         .changes = std::string(kPadRowApart) + "\nV(82) = 205\nV(62) = 55.1",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = 422.5 "
                 "past the housing's height V(36) = 417.5: the inner height merges with its sides, walls of no "
                 "thickness)" +
                 kPadRowRest + "V(62) = 55.1" + kPadRowShaft,
         .at = parttest::Point{31.5, -200, 0},
         .solids = 58},
        // A short, steep first arm (V(71) = 11.5 on a face 12.75 from the end) whose foot on the disc
        // the notch about the second shaft takes away: its rest, poking into the housing, stood
        // apart from the disc and every piece (the model came in two pieces). The end goes without
        // that arm, saying so.
        {.values = "IVTAGH3KT",
         .label = "armcutapart",
         .changes = "V(14) = 353\nV(30) = 16\nV(33) = 381\nV(41) = 159.5\nV(71) = 11.5\nV(79) = 327.5\nV(81) = "
                    "62.5\nV(84) = 193\nV(85) = 51",
         .code = 11,
         .note = "left out the end component's first arm (the notch about the second shaft (radius V(81) = 62.5 about "
                 "y = V(84) = 193, z = -V(85) = -51) cuts it through, leaving a piece that stands apart from the disc "
                 "V(33) = 381 across); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = "
                 "193, z = -V(85) = -51 stands above the ridge bar's top V(41) = 159.5 between the housing's inner "
                 "walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{-13.5, -200, 0},
         .solids = 119},
        // A disc V(33) = 250 across whose notch (radius 58 about y = 170, z = -60) stands off to the
        // side: its point 58 towards the axis along y lies outside the disc, and the disc grew a
        // lobe round the notch's far side (to y = 228) in place of its bite.
        {.values = "IVTAGH3KT",
         .label = "smalldisc",
         .changes = "V(33) = 250",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 120,
         .boxes = {parttest::Box{0, -125, -125, 50, 125, 125}}},
        // The bores' edges in font 4: two bores, two edges each, on both sides.
        {.values = "IVTAGH3KT",
         .label = "hex20",
         .changes = kHex20,
         .code = 41,
         .at = kLow,
         .counts = {{"LINE f4", 8}},
         .extents = kEnd},
        {.values = "IVTAGH3KT", .code = 53, .at = kLow, .counts = {{"LINE f4", 8}}, .extents = kEnd},
        {.values = "IVTAGH3KT", .code = 63, .at = kHalf, .counts = {{"CIRCLE", 1}}, .extents = kSix},
        {.values = "IVTAGH3KT", .code = 71, .status = kNotServed, .at = kLow},
    });
PARTTEST_FAMILY_TABLE(IVTAGH3KT, kTable);

// Code 31 draws IVTAGH2KT's body of view 3 (on to the boss's end x = V(14) - V(97) = 390, V(22) =
// 100 high) between the two shaft ends (faces at x = 0 and 400 from y = -V(33)/2 = -180 to 180).
TEST(IVTAGH3KT, ViewThreeIsTheBodyOfIVTAGH2KT) {
    const parttest::Drawing& d = kTable.result("IVTAGH3KT", 31).drawing;
    for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(390, y), 2) << y;
    for (double x : {0.0, 400.0})
        for (double y : {180.0, -180.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << x << " " << y;
}

// Whether the drawing has a line from (x1, y1) to (x2, y2), in either direction.
bool hasLine(const std::vector<nlohmann::json>& lines, double x1, double y1, double x2, double y2) {
    auto at = [](const nlohmann::json& p, double x, double y) {
        return std::abs(p[0].get<double>() - x) < 1e-6 && std::abs(p[1].get<double>() - y) < 1e-6;
    };
    for (const nlohmann::json& l : lines)
        if ((at(l["start"], x1, y1) && at(l["end"], x2, y2)) || (at(l["start"], x2, y2) && at(l["end"], x1, y1)))
            return true;
    return false;
}

// View 2: the bolt holes (diameter V(101) = 18) V(100) = 200 apart about x = 200, at y = V(98) =
// 220 and -V(99) = -135, each with its cross 3 beyond it; the bore of diameter 20 at (225, 0).
TEST(IVTAGH3KT, ViewTwoBoltHoles) {
    const parttest::Drawing& d = kTable.result("IVTAGH3KT", 21).drawing;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{9, 9, 9, 9, 10}));
    std::multiset<std::pair<double, double>> centres;
    for (const nlohmann::json& c : d.of("CIRCLE"))
        if (c["radius"].get<double>() < 9.5)
            centres.insert({std::round(c["center"][0].get<double>()), std::round(c["center"][1].get<double>())});
    EXPECT_EQ(centres, (std::multiset<std::pair<double, double>>{{100, 220}, {300, 220}, {100, -135}, {300, -135}}));
    EXPECT_TRUE(hasLine(d.of("LINE", false), 88, 220, 112, 220));
    EXPECT_TRUE(hasLine(d.of("LINE", false), 300, -147, 300, -123));
}

// View 4: the hexagon of V(96) = 20 at (-V(92), V(93)) = (0, -120) is 13 across flats, its corners
// 13/sqrt(3) from its centre (within the single-precision factors of the hexagon's routine); the bores from x = V(82) =
// 200 to the housing's face V(15)/2 = 230 on y = 220 +- 9, their axes from 197 to 233, mirrored. View 5 has the same
// bores.
TEST(IVTAGH3KT, ViewFourHexagonAndBores) {
    const parttest::Drawing& d = kTable.result("IVTAGH3KT", 41, "hex20").drawing;
    const double corner = 13 / std::sqrt(3.0);
    int sides = 0;
    for (const nlohmann::json& l : d.of("LINE")) {
        auto r = [](const nlohmann::json& p) { return std::hypot(p[0].get<double>(), p[1].get<double>() + 120); };
        if (std::abs(r(l["start"]) - corner) < 1e-3 && std::abs(r(l["end"]) - corner) < 1e-3) ++sides;
    }
    EXPECT_EQ(sides, 6);
    for (const parttest::Drawing* v : {&d, &kTable.result("IVTAGH3KT", 53).drawing}) {
        const std::vector<nlohmann::json> hidden = v->of("LINE", false);
        for (double k : {1.0, -1.0}) {
            EXPECT_TRUE(hasLine(hidden, k * 200, 229, k * 230, 229)) << k;
            EXPECT_TRUE(hasLine(hidden, k * 200, -144, k * 230, -144)) << k;
            EXPECT_TRUE(hasLine(hidden, k * 197, 220, k * 233, 220)) << k;
        }
    }
}

TEST(IVTAGH3KT, InformationTexts) {
    const auto& info = kTable.result("IVTAGH3KT", 31).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH3KT 460x400");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH3 [GH3KT-400]|Bolted housing|44.0 kg");
    EXPECT_EQ(kTable.result("IVTAGH3KT", 13).report["model"]["sets"], nlohmann::json::array({"IVTAGH3KT"}));
}

}  // namespace ivtagh3kt_family_test
