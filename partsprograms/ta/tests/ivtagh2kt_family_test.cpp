// IVTAGH2KT through the real part call: the GH root with its two shaft ends in view 2, the body
// of views 2, 3 and 6 between them, the end views 4 and 5, and both models.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>

#include "parttest/family_table.h"

namespace ivtagh2kt_family_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 200 below
// in views 3 and 6; the BOM point at
// ((V(14) - V(63))/2, -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -200};
const parttest::Point kBom{10, -200, 0};
// The second plug past the flange end's far edge (V(14) = 586.5), as the models say they went
// without it.
constexpr const char* kPlugPastEnd =
    "at x = V(14) - V(95) = 526.5, z = V(94) = 40, V(96) = 30 across, it misses the flange end, V(63) = 380 long "
    "about the middle V(14)/2 = 293.25: it reaches from 511.5 to 541.5, the flange end from 103.25 to 483.25";

// The first plug at y = V(93) = -227.5 below the flange end and beyond the end component's disc.
constexpr const char* kFirstPlugApart =
    "about y = V(93) = -227.5, z = -V(92) = 0, V(96) = 30 across, it misses the end component's disc V(33) = 360 "
    "across and the housing's face, from the flange end -V(17) = -200 up to the lugs' top 280 and V(15)/2 = 230 "
    "either side";

// The simplified model: the end components at x = 0 to 50 and, turned about y through (400, 0,
// 0), at 350 to 400, their rib plates 390 wide, inside the housing of nine solids (lugs to y = 280,
// flange and lugs V(15) = 460 wide); the two plugs of diameter 30 and length 21: along x from
// (44, -120, 0), along y from (340, -206, 40).
const parttest::Box kPlugAlongX{44, -135, -15, 65, -105, 15};
const parttest::Box kPlugAlongY{325, -206, 25, 355, -185, 55};
const parttest::Box kWhole{0, -206, -230, 400, 280, 230};
// The detailed model's end components: the discs (d V(33) = 360) from x = 0 to the body's start
// (V(14) - V(79))/2 = 50 and, turned about y through (400, 0, 0), from its end 350 to 400.
const parttest::Box kDisc1{0, -180, -180, 50, 180, 180};
const parttest::Box kDisc2{350, -180, -180, 400, 180, 180};
// View 2: the centre line from -3 to 403, the shaft ends' faces and the flange end at y = -200,
// the lugs' top at 280.
const parttest::Extents kView2{-3, -200, 403, 280};
// Views 3 and 6: the centre line, the flange and the lugs at y = +-V(15)/2 = 230, beyond the shaft
// ends' faces at +-V(29)/2 = 195.
const parttest::Extents kSide{-3, -230, 403, 230};
// View 6: its vertical centre line runs 3 beyond the flange and the lugs.
const parttest::Extents kSix{-3, -233, 403, 233};
// Views 4 and 5: the lugs' sides at x = +-V(15)/2 = 230, about the rib plates' cross (to +-195)
// and the hub circle (radius 180); the lugs' top V(61) + V(15)/2 - V(36)/2 = 280, the vertical
// centre line 3 below the flange end (-203).
const parttest::Extents kEnd{-230, -203, 230, 280};

const char* const kBossApart =
    "the octagonal boss would stand apart: the outer housing section it stands on has no length (V(18) + V(19) = 250 "
    "at V(61) = 250); from y = V(18) - V(26) = 200 it stays above the lugs' notches V(61) - V(62) = 190, its half "
    "height (V(22)/2 = 50 over its middle, V(24)/2 = 30 at its ends) within the lugs' inner faces V(39) = 51 and "
    "beyond the far end component, which reaches 195 from the axis: nothing holds it";

parttest::Row refusedHousing(const char* label, const char* change, const std::string& why) {
    return {.values = "IVTAGH2KT",
            .label = label,
            .changes = change,
            .code = 11,
            .status = kRefused,
            .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11: " + why};
}

parttest::Row refused13(const char* label, const char* change, const std::string& why) {
    return {.values = "IVTAGH2KT",
            .label = label,
            .changes = change,
            .code = 13,
            .status = kRefused,
            .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13: " + why};
}

// The first end component beside the shaft cylinder, short of every other piece of the face.
const char* const kEndBesideShaft =
    "V(17) = 238.5\nV(29) = 331\nV(33) = 289.5\nV(37) = 440\nV(41) = 236\nV(79) = 262.5";
const std::string kEndBesideShaftWhy =
    "the end component's disc V(33)/2 = 144.75 and arms V(29)/2 = 165.5 (1.45 V(30) = 29 either side) must reach the "
    "housing's face, whose nearest piece stands 176 from the axis: the third cut plate's top V(31) - V(17) = -188.5, "
    "the ridge bar's foot V(41) - V(62) = 176, the inner walls V(37)/2 = 200, the end lugs' edge V(37) - V(36)/2 = "
    "200: it would stand apart";

const parttest::Table kTable(
    "IVTAGH2KT",
    {
        {.values = "IVTAGH2KT", .code = 12, .status = kNotServed},
        // The detailed model: the detailed housing of family code 0 (the 102 solids of its own table, the shaft
        // cylinder left out) and the plain end component at both ends (five each).
        {.values = "IVTAGH2KT",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112,
         .boxes = {kDisc1, kDisc2}},
        // The main set's shaft cylinder (y = 170, z = -60) misses the ridge bar's slanted side by 1.6
        // and lies clear of the third cut plate, whose hole it was meant to run through: it stood
        // apart and is left out by name (above). Moved 5 towards the middle it cuts into the bar's
        // side and is built.
        {.values = "IVTAGH2KT", .label = "shaftonbar", .changes = "V(85) = 55", .code = 11, .at = kBom, .solids = 113},
        // Outer ribs of no slant have no wedges: 16 solids fewer, and the model says so (it went
        // without them silently).
        {.values = "IVTAGH2KT",
         .label = "squareribs",
         .changes = "V(70) = 0",
         .code = 11,
         .note = "left out the outer ribs' wedges (V(70) = 0: ribs without slant)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 16},
        // The slot's bottom V(45) on the lower long block's top V(46): the upper long block has no
        // height and the model goes without it, saying so (it failed naming no value); below it the
        // size is refused naming both.
        {.values = "IVTAGH2KT",
         .label = "longblockflat",
         .changes = "V(45) = 10",
         .code = 11,
         .note = "left out the long block 61 (V(45) = V(46) = 10: a block of no height)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-190 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 1},
        refusedHousing("longblockbelow", "V(45) = 8",
                       "the slot's bottom V(45) = 8 must not lie below the lower long block's top V(46) = 10: the "
                       "upper long block runs from one to the other"),
        // The small triangles' start V(58) on the boss's length V(57): the six outer ribs at the
        // body's corners have no length, 18 solids fewer, and the model says so (it failed naming
        // the ribs and no value).
        {.values = "IVTAGH2KT",
         .label = "cornerribsflat",
         .changes = "V(58) = 40",
         .code = 11,
         .note = "left out the outer ribs 42 and 44 to 48 (V(58) = V(57) = 40: ribs of no length)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 18},
        // The side plate's top V(18) + V(19) on the shoulder V(68): the two slanted stiffeners
        // there have no height, two solids fewer, and the model says so (it failed on two flat
        // solids naming no value).
        {.values = "IVTAGH2KT",
         .label = "stiffenersflat",
         .changes = "V(19) = -35",
         .code = 11,
         .note = "left out the slanted stiffeners 34 and 36 (V(18) + V(19) = V(68) = 190: stiffeners of no height)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 2},
        // The side plate's top V(18) + V(19) on the step V(66): no corner cut, the stiffeners above
        // the step have no height (31 to 33 and 35 rose on to the shoulder V(68) = 190, above the
        // plate's top), eight solids fewer, and the model says so (it failed naming no value).
        {.values = "IVTAGH2KT",
         .label = "plateontop",
         .changes = "V(19) = -55",
         .code = 11,
         .note =
             "left out the plate stiffeners 29 to 36 (V(66) = 170 at or above the side plate's top V(18) + V(19) = "
             "170: a plate without its corner cut)"
             "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
             "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 "
             "to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 8},
        // The slanted stiffeners' foot V(12) - V(18) - V(19) + V(66) on the bored section's start
        // V(59): the plate stiffener 29 between them has no length, and the corner ribs' upper
        // wedges no rise, three solids fewer, and the model says so (it failed naming no value).
        {.values = "IVTAGH2KT",
         .label = "stiffener29flat",
         .changes = "V(18) = 245",
         .code = 11,
         .note = "left out the corner ribs' upper wedges (V(17) + V(18) + V(19) - V(37)/2 + V(27)/2 - V(28) = 0: no "
                 "rise); left out the plate stiffener 29 (V(12) - V(18) - V(19) + V(66) = V(59) = 170: a stiffener of "
                 "no length)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 3},
        // The shoulder V(68) on the step V(66): the plate stiffeners 31 and 32 between them have no
        // height and 33 and 35 stand edge-on, four solids fewer, and the model says so (it was
        // refused, and the other codes drew the size).
        {.values = "IVTAGH2KT",
         .label = "shoulderonstep",
         .changes = "V(66) = 190",
         .code = 11,
         .note = "left out the plate stiffeners 31 and 32 (V(66) = V(68) = 190: stiffeners of no height); left out the "
                 "slanted stiffeners 33 and 35 (V(12) - V(69) = 10 with V(68) - V(66) = 0: stiffeners standing "
                 "edge-on, of no thickness)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 4},
        // Outer ribs at 90 degrees would take an infinite tangent: every solid would come out flat.
        {.values = "IVTAGH2KT",
         .label = "rightangle",
         .changes = "V(70) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11: the outer ribs' angle V(70) = 90 must lie strictly between -90 and 90 "
                  "degrees"},
        // The end components' disc holds their arms: on the housing's own set, which has no
        // disc (nor, in the simplified model, a hub), and with an arm wider than the disc, refused
        // before anything is built.
        {.values = "IVTAGH2KT-housing11",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the end components' disc diameter V(33) = 0 must be greater "
                  "than 0"},
        {.values = "IVTAGH2KT-housing11",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the hub's diameter V(33) = 0 must be greater than 0"},
        {.values = "IVTAGH2KT",
         .label = "widearms",
         .changes = "V(30) = 400",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the end components' arm width V(30) = 400 is greater than "
                  "their disc diameter V(33) = 360"},
        // Arms thin enough to come out flat where the notch cuts the first one; a notch that does
        // not cross the disc's edge (missing it, inside it, of no radius) leaves the disc no
        // outline. Each was "not built", naming no value.
        {.values = "IVTAGH2KT",
         .label = "thinarms",
         .changes = "V(30) = 0.01",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the end components' arm width V(30) = 0.01 must be above "
                  "0.01: a thinner arm comes out flat where the notch about the second shaft cuts it"},
        {.values = "IVTAGH2KT",
         .label = "narrowarms",
         .changes = "V(30) = 0.02",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        // A notch within the disc bores a hole in it, one clear of it leaves it whole: both build
        // (they were refused); a notch of no radius is refused naming it.
        {.values = "IVTAGH2KT",
         .label = "notchinsidedisc",
         .changes = "V(33) = 1440",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH2KT",
         .label = "notchbeyonddisc",
         .changes = "V(84) = 210\nV(85) = 140",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 210, z = -V(85) = -140 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH2KT",
         .label = "nonotch",
         .changes = "V(81) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the notch's radius V(81) = 0 must be above 0.001"},
        // A notch that takes the whole first arm leaves it out, naming it (its cut left slivers
        // standing apart from the disc).
        {.values = "IVTAGH2KT",
         .label = "armwithinnotch",
         .changes = "V(14) = 439.5\nV(29) = 385.5\nV(30) = 16.5\nV(33) = 418.5\nV(71) = 9.5\nV(79) = 335\nV(81) = "
                    "72.5\nV(84) = 185.5\nV(85) = 48",
         .code = 11,
         .note = "left out the end component's first arm (its corners all lie within the notch about the second "
                 "shaft (radius V(81) = 72.5 about y = V(84) = 185.5, z = -V(85) = -48), which takes the whole arm)",
         .at = parttest::Point{29.75, -200, 0},
         .solids = 112},
        // A notch that takes all of the first arm standing out of the disc, its two corners at
        // (161.04, +-29) within the disc just outside the notch (30.353 from its centre): the arm
        // goes, as the simplified model's rib plate goes beyond the hub (cut, it left a sliver
        // hidden in the disc).
        {.values = "IVTAGH2KT",
         .label = "armoutofdisc",
         .changes = "V(81) = 30.34\nV(84) = 170\nV(85) = 0",
         .code = 11,
         .note = "left out the end component's first arm (the notch about the second shaft (radius V(81) = 30.34 "
                 "about y = V(84) = 170, z = -V(85) = 0) takes all of it that stands out of the disc V(33) = 360 "
                 "across, the rest hidden in the disc)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH2KT",
         .label = "armoutofdisc",
         .changes = "V(81) = 30.34\nV(84) = 170\nV(85) = 0",
         .code = 13,
         .at = kBom,
         .solids = 17},
        // The bore (radius V(81) = 48 about y = V(84) = 137.14, z = -V(85) = -23.1) across the first
        // rib plate reaches at its face z = 10.75 171.17 on its cutter's 20 sides, short of the
        // plate's end V(29)/2 = 171.25: a chip thinner than the cells the end was measured by, which
        // took the bore to leave none (code 13 failed "holds a sliver", naming no value).
        {.values = "IVTAGH2KT",
         .label = "plateendchip",
         .changes = "V(29) = 342.5\nV(30) = 21.5\nV(33) = 315.5\nV(81) = 48\nV(84) = 137.14\nV(85) = 23.1",
         .code = 13,
         .note = "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 48 about y = V(84) = "
                 "137.14, z = -V(85) = -23.1 crosses the plate, V(30) = 21.5 thick, so near its end 171.25 that the "
                 "end beyond it (of volume 0.000225954) is a sliver)",
         .at = kBom,
         .solids = 17},
        // An end component whose bore V(81) about the second shaft is wider than the shaft cylinder
        // V(80) never meets the cylinder: with the inner height merged with the housing's (no end
        // lugs) and nothing else of the face within its reach it stood apart (the model came in two
        // pieces); every code refuses it alike.
        {.values = "IVTAGH2KT",
         .label = "endbesideshaft",
         .changes = kEndBesideShaft,
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: " + kEndBesideShaftWhy},
        {.values = "IVTAGH2KT",
         .label = "endbesideshaft",
         .changes = kEndBesideShaft,
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: " + kEndBesideShaftWhy},
        {.values = "IVTAGH2KT",
         .label = "smallnotch",
         .changes = "V(81) = 1",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        // A notch within the disc is a hole in its face, which the kernel makes of 20 sides, the
        // notch alike: past the disc's sides it was "not built", naming no value. Every code
        // refuses it (view 4 and the simplified model drew it); just inside, it builds.
        {.values = "IVTAGH2KT",
         .label = "notchpastsides",
         .changes = "V(84) = 100\nV(81) = 63",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the end component's bore V(81) = 63, centred V(85) = 60 aside "
                  "and V(84) = 100 above the axis, lies within the hub circle V(33)/2 = 180 and must keep inside the "
                  "disc's 20 sides"},
        {.values = "IVTAGH2KT",
         .label = "notchpastsides",
         .changes = "V(84) = 100\nV(81) = 63",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW4: the end component's bore V(81) = 63, centred V(85) = 60 aside and "
                  "V(84) = 100 above the axis, lies within the hub circle V(33)/2 = 180 and must keep inside the "
                  "disc's 20 sides"},
        {.values = "IVTAGH2KT",
         .label = "notchinsides",
         .changes = "V(84) = 100\nV(81) = 62",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 100, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        // Values that leave a piece of the housing without thickness, refused before anything is
        // built and named: stiffeners whose middle is wider than the bored plate (the copy 32
        // would be shifted by V(20) - V(65)/2 = 0) or without a middle, cut plates without inner
        // height, the flat gusset without height. A middle as thick as the plate leaves the eight
        // stiffeners beside it no thickness: the model goes without them, saying so (it was refused).
        refusedHousing("widestiffener", "V(65) = 40",
                       "the stiffeners' middle V(65) = 40 must lie above 0.001 and not above the bored plate's "
                       "thickness V(20) = 20"),
        refusedHousing("nostiffener", "V(65) = 0",
                       "the stiffeners' middle V(65) = 0 must lie above 0.001 and not above the bored plate's "
                       "thickness V(20) = 20"),
        {.values = "IVTAGH2KT",
         .label = "stiffenersthin",
         .changes = "V(65) = 20",
         .code = 11,
         .note = "left out the plate stiffeners 27, 28 and 31 to 36 (V(65) = V(20) = 20: stiffeners of no thickness)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 8},
        // An octagonal flange whose middle flats have no height pinches to a point (it was not
        // built, and the refusal named no value); the simplified model's boss refuses the same.
        refusedHousing("nobossflats", "V(22) = 0", "the boss's middle flats' height V(22) = 0 must be above 0.001"),
        // Pieces at the kernel's tolerance came out flat or were not built (the refusal named no
        // value): the walls, the flat gusset, the flange body, the bore and the stiffeners 0.001
        // thick; the long blocks, the pad rows and the cut plates' cutters of no size; the web
        // plates' copies shifted by 2 V(82) = 0. Just above, the housing still builds.
        refusedHousing("thinwalls", "V(37) = 0.001", "the inner height V(37) = 0.001 must be above 0.001"),
        refusedHousing("thingusset", "V(91) = 0.001", "the flat gusset's height V(91) = 0.001 must be above 0.001"),
        refusedHousing("thinflangebody", "V(63) = 0.001", "the flange body's length V(63) = 0.001 must be above 0.001"),
        // Walls of no thickness (V(37) = V(36)): the corner blocks, wedges, long gussets, outer ribs
        // and end lugs standing on them have none, and the model goes without them, saying so (it
        // was refused); the views draw the inner lines on the outline.
        {.values = "IVTAGH2KT",
         .label = "flatwalls",
         .changes = "V(36) = 360",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = V(36) = "
                 "360: walls of no thickness)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 72},
        {.values = "IVTAGH2KT", .label = "flatwalls", .changes = "V(36) = 360", .code = 41, .at = kLow},
        // On walls, end ribs and pad ribs of no size the first pad row 0.5 above the outer section's
        // tip stood apart with the web plates on it (the model came in three groups): the model goes
        // without them, saying so.
        {.values = "IVTAGH2KT",
         .label = "padrowapart",
         .changes = "V(15) = 408.5\nV(36) = 417.5\nV(37) = 422.5\nV(63) = 337\nV(79) = 363\nV(62) = 49.5",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs, end lugs, the first pad row's "
                 "pads and the web plates on them (V(37) = 422.5 past the housing's height V(36) = 417.5: the inner "
                 "height merges with its sides, walls of no thickness; the first pad row's underside min(V(61), V(61) "
                 "- V(62)) = 200.5 above the outer section's tip V(18) + V(19) = 200, with no end ribs nor pad ribs: "
                 "held by none of them); left out the end ribs 19 to 21 and 23 to 25 (V(15) = 408.5 merged with the "
                 "housing's height V(36) = 417.5 at the inner height V(37) = 422.5 merged with the housing's height "
                 "V(36) = 417.5: ribs of no width); left out the pad ribs (the flange body's length V(63) = 337 within "
                 "the plan body's length V(79) = 363: ribs of no length); left out the shaft cylinder (its circle "
                 "V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = "
                 "190, V(40) = 20, V(62) = 49.5) and of the third cut plate (y = -180 to -150) between the housing's "
                 "inner walls V(37)/2 = 208.75, clear of every piece)",
         .at = parttest::Point{31.5, -200, 0},
         .solids = 50 - 2 - 2},  // two pads, two web plates
        // An inner height past the housing's height merges with its sides: walls of no thickness,
        // and the model goes without the pieces standing on them, naming the value as given (they
        // were refused; on walls of negative thickness the end lugs folded); the views draw the
        // inner lines on the outline.
        {.values = "IVTAGH2KT",
         .label = "nowalls",
         .changes = "V(36) = 320",
         .code = 11,
         .note = "left out the corner ribs' upper wedges (V(17) + V(18) + V(19) - V(37)/2 + V(27)/2 - V(28) = 0: no "
                 "rise); left out the slanted gussets 15 and 16 ((V(35) - V(17), V(37)/2), (V(34) - V(17), V(36)/2) "
                 "and (V(31) - V(17), V(91)/2) (almost) on one line with the inner height V(37) = 360 merged with the "
                 "housing's height V(36) = 320: gussets thinner than a model of the length V(14) = 400 holds); left "
                 "out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = 360 past the "
                 "housing's height V(36) = 320: the inner height merges with its sides, walls of no thickness); left "
                 "out the shaft cylinder "
                 "(its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge "
                 "bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) between "
                 "the housing's inner walls V(37)/2 = 160, clear of every piece)",
         .at = kBom,
         .solids = 70},
        // Walls 1.5 thick with the end lugs' top edge V(37) - V(36)/2 = 197 on the pads' inner faces
        // V(82) = 197: the edge runs back over the 2 their section runs along the faces, and the
        // section folds on itself (the lugs were not built, naming no value): the model goes
        // without them, saying so.
        {.values = "IVTAGH2KT",
         .label = "lugsfold",
         .changes = "V(37) = 397\nV(82) = 197",
         .code = 11,
         .note =
             "left out the end lugs 64 to 67 (their top edge V(37) - V(36)/2 = 197 on the pads' inner faces V(82) = "
             "197 with walls (V(36) - V(37))/2 = 1.5 thick, below 2: lugs whose section folds on itself); left out "
             "the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands "
             "clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 "
             "to -150) between the housing's inner walls V(37)/2 = 198.5, clear of every piece)",
         .at = kBom,
         .solids = 108},
        // The slanted gussets on walls of no thickness, from (-184.5, 200) to (-185, 200), slanting
        // by 1 in 34.5 towards (V(31) - V(17), V(91)/2) = (-150, 199): 0.0145 thick at their thick
        // end and tapering to nothing, thinner than the model holds (they came out flat): the model
        // goes without them, saying so.
        {.values = "IVTAGH2KT",
         .label = "thingussets",
         .changes = "V(37) = 420\nV(35) = 15.5\nV(91) = 398",
         .code = 11,
         .note = "left out the slanted gussets 15 and 16 ((V(35) - V(17), V(37)/2), (V(34) - V(17), V(36)/2) and "
                 "(V(31) - V(17), V(91)/2) (almost) on one line with the inner height V(37) = 420 merged with the "
                 "housing's height V(36) = 400: gussets thinner than a model of the length V(14) = 400 holds); left "
                 "out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = 420 past the "
                 "housing's height V(36) = 400: the inner height merges with its sides, walls of no thickness); left "
                 "out the web plate (2 V(82) - V(37) = 0 with V(82) = 200: plates of no thickness); left out the "
                 "shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear "
                 "of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to "
                 "-150) between the housing's inner walls V(37)/2 = 200, clear of every piece)",
         .at = kBom,
         .solids = 66},
        {.values = "IVTAGH2KT",
         .label = "nowalls",
         .changes = "V(36) = 320",
         .code = 31,
         .at = parttest::Point{0, -160}},
        // The end ribs 19 and 23 stand on the pads and the walls: with both of no thickness they
        // stood apart from the housing; every code refuses the size so.
        refusedHousing(
            "endribsapart", "V(36) = 360\nV(82) = 230",
            "the end ribs 19 and 23 stand on the pads, of no thickness with V(82) = 230 at the flange's side "
            "(V(15) = 460), and on the walls, of none with the inner height V(37) = 360 at or past the housing's "
            "height V(36) = "
            "360: they would stand apart from the housing"),
        {.values = "IVTAGH2KT",
         .label = "endribsapart",
         .changes = "V(36) = 360\nV(82) = 230",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW4: the end ribs 19 and 23 stand on the pads, of no thickness with V(82) = "
                  "230 at the flange's side (V(15) = 460), and on the walls, of none with the inner height V(37) = 360 "
                  "at or past the housing's "
                  "height V(36) = 360: they would stand apart from the housing"},
        // A flange and an inner height both merged with the housing's height leave the end ribs
        // and, with V(44) there too, the end webs no width: the model goes without them, saying so
        // (they were reported not built, naming no value). Ribs of no width stand nowhere, so the
        // rule above does not refuse them on pads and walls of no thickness.
        {.values = "IVTAGH2KT",
         .label = "flatendribs",
         .changes = "V(15) = 350\nV(37) = 420\nV(82) = 205",
         .code = 11,
         .note = "left out the corner blocks, corner wedges, long gussets, outer ribs and end lugs (V(37) = 420 past "
                 "the housing's height V(36) = 400: the inner height merges with its sides, walls of no thickness); "
                 "left out the end ribs 19 to 21 and 23 to 25 (V(15) = 350 merged with the housing's height V(36) = "
                 "400 at the inner height V(37) = 420 merged with the housing's height V(36) = 400: ribs of no "
                 "width); left out the end webs 22 and 26 (V(15) = 350 merged with the housing's height V(36) = 400 "
                 "and V(44) = 400 at the inner height V(37) = 420 merged with the housing's height V(36) = 400: webs "
                 "of no width); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = "
                 "-V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third "
                 "cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 200, clear of every piece)",
         .at = kBom,
         .solids = 64},
        {.values = "IVTAGH2KT",
         .label = "flatendribs",
         .changes = "V(15) = 360\nV(36) = 360\nV(82) = 180",
         .code = 41,
         .at = kLow},
        // The corner blocks 9 and 11 run V(28) - V(17) - V(61) along y: of none they have no volume
        // and the model goes without them, saying so (they were reported not built, naming no value).
        {.values = "IVTAGH2KT",
         .label = "flatcornerblocks",
         .changes = "V(28) = 450",
         .code = 11,
         .note = "left out the corner blocks 9 and 11 (V(28) - V(17) - V(61) = 0: blocks of no height); left out the "
                 "shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear "
                 "of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to "
                 "-150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 110},
        refusedHousing("thinbore", "V(80) = 0.001", "the bore's diameter V(80) = 0.001 must be above 0.001"),
        // Pad ribs from the body's ends to pads as long as the body have no length (the pads and
        // their ribs were reported not built, naming no value): the housing goes without them,
        // saying so; so it does with the pads ending within the body's ends (refused on main's code).
        {.values = "IVTAGH2KT",
         .label = "padribsnone",
         .changes = "V(63) = 300",
         .code = 11,
         .note = "left out the pad ribs (the flange body's length V(63) = 300 at the plan body's length V(79) = 300: "
                 "ribs of no length); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, "
                 "z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the "
                 "third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every "
                 "piece)",
         .at = parttest::Point{50, -200, 0},
         .solids = 96},
        {.values = "IVTAGH2KT",
         .label = "padribsbelow",
         .changes = "V(63) = 299.99",
         .code = 11,
         .note = "left out the pad ribs (the flange body's length V(63) = 299.99 within the plan body's length V(79) = "
                 "300: ribs of no length); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = "
                 "170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the "
                 "third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every "
                 "piece)",
         .at = parttest::Point{50.005, -200, 0},
         .solids = 96},
        refusedHousing("thinstiffener", "V(65) = 0.001",
                       "the stiffeners' middle V(65) = 0.001 must lie above 0.001 and not above the bored plate's "
                       "thickness V(20) = 20"),
        refusedHousing("nolongblock", "V(44) = 0", "the long blocks' width V(44) = 0 must be above 0.001"),
        refusedHousing("nolowerblock", "V(46) = 0", "the lower long block's height V(46) = 0 must be above 0.001"),
        refusedHousing("nofirstpads", "V(62) = 0", "the first pad row's width V(62) = 0 must be above 0.001"),
        refusedHousing("nosecondpads", "V(77) = 0", "the second pad row's width V(77) = 0 must be above 0.001"),
        refusedHousing("nocutters", "V(40) = 0", "the cut plates' cutters' reach V(40) = 0 must be above 0.001"),
        refusedHousing("padsinmiddle", "V(82) = 0",
                       "the pads' inner faces V(82) = 0 must lie at least 0.0005 off the middle: the second web plates "
                       "are copies of the first shifted by 2 V(82)"),
        {.values = "IVTAGH2KT",
         .label = "narrowcutters",
         .changes = "V(40) = 0.01",
         .code = 11,
         .at = kBom,
         .solids = 113},
        // The ridge bar widens downwards (V(62) beyond V(40)), narrows to a point at its foot
        // (V(62) = V(40)) or keeps its width (V(62) = 2 V(40), refused while its outline crossed
        // itself and enclosed no area there).
        {.values = "IVTAGH2KT",
         .label = "ridgebarpoint",
         .changes = "V(62) = 20",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 20) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH2KT",
         .label = "ridgebarupright",
         .changes = "V(62) = 40",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 40) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH2KT",
         .label = "padsnearmiddle",
         .changes = "V(82) = 0.001",
         .code = 11,
         .at = kBom,
         .solids = 113},
        refusedHousing("noinnerheight", "V(37) = 0", "the inner height V(37) = 0 must be above 0.001"),
        refusedHousing("flatgusset", "V(91) = 0", "the flat gusset's height V(91) = 0 must be above 0.001"),
        // Pieces the kernel built nothing of: the flange body and the socket heads (the model was
        // delivered without them, with the kernel's message box), the bore (an empty solid left
        // out of the file).
        refusedHousing("noflangebody", "V(63) = 0", "the flange body's length V(63) = 0 must be above 0.001"),
        refusedHousing("nobore", "V(80) = 0", "the bore's diameter V(80) = 0 must be above 0.001"),
        refusedHousing("nosocketheads", "V(96) = 0",
                       "the socket heads' diameter V(96) = 0 must be more than 0.01: their rounded edge, 0.1 of it, "
                       "must be more than the kernel's tolerance 0.001"),
        // Copies the kernel would not shift (by less than 0.001): the end lugs (51.8 long) on a
        // body of a tenth of the main set's length, the end ribs shifted by nothing.
        refusedHousing("shortbody", "V(79) = 30",
                       "the housing body's length V(79) = 30 must be at least 51.801: the end lugs are 51.8 long and "
                       "their copies at the far end are shifted by V(79) - 51.8"),
        refusedHousing("unshiftedribs", "V(77) = 400",
                       "the end ribs' shift V(60) + V(61) - V(77) = 150 + 250 - 400 must be at least 0.001"),
        // End ribs of no length (the notches as deep as they reach) were not built, and the refusal
        // named the ribs alone; outer ribs slanted by a hundredth of a degree came out flat in the
        // file (their wedges 0.003 thick over 20). Slanted by a tenth, they build.
        // The bored plate's hole: 0 is none (the plate was not built about a hole of no size); a hole
        // below the kernel's tolerance is refused by name.
        {.values = "IVTAGH2KT",
         .label = "noplatehole",
         .changes = "V(21) = 0",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        refusedHousing("tinyplatehole", "V(21) = 0.001",
                       "the bored plate's hole diameter V(21) = 0.001 must be more than 0.002: its radius, 0.5 of it, "
                       "must be more than the kernel's tolerance 0.001"),
        // A side plate's edge beyond the body's start turned the shaft cylinder inside out; the
        // views refuse it alike (they drew it).
        refusedHousing("edgebeyondstart", "V(12) = 880",
                       "the side plate's edge V(12) = 880 back from the boss's end must lie within the housing, less "
                       "than V(79) + V(57) = 340: the stiffeners and the shaft cylinder end there"),
        {.values = "IVTAGH2KT",
         .label = "edgebeyondstart",
         .changes = "V(12) = 880",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: the side plate's edge V(12) = 880 back from the boss's end must lie "
                  "within the housing, less than V(79) + V(57) = 340"},
        refusedHousing("noendribs", "V(62) = 240",
                       "the end ribs' length V(61) - V(62) - V(89)/2 = 250 - 240 - 10 = 0 must be above 0.001: they "
                       "run from the notches' bottom V(61) - V(62) to V(89)/2"),
        refusedHousing("flatouterribs", "V(70) = 0.01",
                       "the outer ribs' angle V(70) = 0.01 slants their wedges over V(58) - V(57) = 20 by "
                       "0.00349066: a model whose overall length V(14) = 400 holds no wedge slanted by less than "
                       "0.032"),
        {.values = "IVTAGH2KT",
         .label = "slightouterribs",
         .changes = "V(70) = 0.1",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112},
        {.values = "IVTAGH2KT",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .styles = {{"solid_surface_deepskyblue4", 14}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .boxes = {kPlugAlongX, kPlugAlongY},
         .whole = kWhole},
        // The outer section's tip V(18) + V(19) at the housing's top V(61): the section has no
        // length and the boss that stood on its end face is held by the lugs' inner faces V(39)
        // = V(22)/2 = 50, or by the plan body's end up to the notches V(61) - V(62) = 200. Clear of
        // both it stood apart (the model delivered in two groups): the model goes without it.
        {.values = "IVTAGH2KT",
         .label = "bossonlugs",
         .changes = "V(19) = 25",
         .code = 13,
         .note = "left out the outer housing section (its tip V(18) + V(19) = 250 at the housing's top V(61) = 250: a "
                 "section of no length)",
         .at = kBom,
         .solids = 16},
        {.values = "IVTAGH2KT",
         .label = "bossonbody",
         .changes = "V(19) = 25\nV(39) = 51\nV(62) = 50",
         .code = 13,
         .note = "left out the outer housing section (its tip V(18) + V(19) = 250 at the housing's top V(61) = 250: a "
                 "section of no length)",
         .at = kBom,
         .solids = 16},
        // Clear of the lugs, the body and the far end component the boss stood apart in the simplified
        // model (left out there, drawn in the views, held by the detailed model's cut plate): every
        // code refuses it alike. The end component's rib plates reaching past its foot hold it.
        refusedHousing("bossapart", "V(19) = 25\nV(39) = 51", kBossApart),
        refused13("bossapart", "V(19) = 25\nV(39) = 51", kBossApart),
        {.values = "IVTAGH2KT",
         .label = "bossapart",
         .changes = "V(19) = 25\nV(39) = 51",
         .code = 41,
         .status = kRefused,
         .fault = std::string("IVTAGH2KT: IVTAGH2KT_VIEW4: ") + kBossApart},
        {.values = "IVTAGH2KT",
         .label = "bossonribplate",
         .changes = "V(19) = 25\nV(39) = 51\nV(29) = 410",
         .code = 13,
         .note = "left out the outer housing section (its tip V(18) + V(19) = 250 at the housing's top V(61) = 250: a "
                 "section of no length)",
         .at = kBom,
         .solids = 16},
        // Rib plates at the kernel's tolerance came out flat; a bore of no radius cut no hub.
        {.values = "IVTAGH2KT",
         .label = "thinribplates",
         .changes = "V(30) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the rib plates' thickness V(30) = 0.001 must be above 0.001"},
        {.values = "IVTAGH2KT",
         .label = "nobore13",
         .changes = "V(81) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the bore's radius V(81) = 0 must be above 0"},
        {.values = "IVTAGH2KT",
         .label = "tinybore13",
         .changes = "V(81) = 0.001",
         .code = 13,
         .at = kBom,
         .solids = 17},
        refused13("shortboss", "V(57) = 0.001", "the boss's length V(57) = 0.001 must be above 0.001"),
        // End components' rib plates starting on the housing's face ((400 - 300)/2 = V(71) = 50, or
        // within the kernel's tolerance of it) have no length: both models go without them and the
        // arms, saying so, and the views draw the shaft ends as the disc alone (every code refused
        // the size).
        {.values = "IVTAGH2KT",
         .label = "noribplates13",
         .changes = "V(71) = 50",
         .code = 13,
         .note =
             "left out the first end component's rib plates (they run from their start V(71) = 50 to the shaft end's "
             "length (V(14) - V(79))/2 = 50: rib plates of no length); left out the second end component's rib "
             "plates (they run from their start V(71) = 50 to the shaft end's length (V(14) - V(79))/2 = 50: rib "
             "plates of no length)",
         .at = kBom,
         .solids = 17 - 4},
        {.values = "IVTAGH2KT",
         .label = "noarms11",
         .changes = "V(71) = 50.0005",
         .code = 11,
         .note =
             "left out the first end component's arms (they run from their start V(71) = 50.0005 to the housing's "
             "face (V(14) - V(79))/2 = 50: arms of no length); left out the second end component's arms (they run "
             "from their start V(71) = 50.0005 to the housing's face (V(14) - V(79))/2 = 50: arms of no length); left "
             "out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands "
             "clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to "
             "-150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 104},
        {.values = "IVTAGH2KT", .label = "ribsonface", .changes = "V(71) = 50", .code = 21, .at = kLow},
        {.values = "IVTAGH2KT", .label = "ribsonface", .changes = "V(71) = 49.9995", .code = 31, .at = kHalf},
        {.values = "IVTAGH2KT", .label = "ribsonface", .changes = "V(71) = 50", .code = 41, .at = kHalf},
        {.values = "IVTAGH2KT", .label = "ribsonface", .changes = "V(71) = 50.0005", .code = 51, .at = kHalf},
        {.values = "IVTAGH2KT", .label = "ribsonface", .changes = "V(71) = 50", .code = 61, .at = kHalf},
        // Rib plates from the face (none in either model) or past it (within the housing) show no
        // cross before the face: views 4 and 5 go without the plates' ends and their sides to the
        // hub circle, 6 and 7 lines mirrored (the views drew them, 146 and 133 lines).
        {.values = "IVTAGH2KT",
         .label = "nocross",
         .changes = "V(71) = 50",
         .code = 41,
         .at = kHalf,
         .counts = {{"LINE", 134}}},
        {.values = "IVTAGH2KT",
         .label = "nocross",
         .changes = "V(71) = 70",
         .code = 51,
         .at = kHalf,
         .counts = {{"LINE", 119}}},
        // Rib plates 0.002 long, past the face or before it, came out flat in the simplified model
        // (a failure naming no value): every code refuses them; 0.0084 long they are built.
        {.values = "IVTAGH2KT",
         .label = "flatribplates13",
         .changes = "V(71) = 50.002",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the end components' rib plates run from their start V(71) = "
                  "50.002 to the housing's face (V(14) - V(79))/2 = 50, 0.002 long: they must start on it (no rib "
                  "plates) or be longer than 0.0084, the thinnest solid a model of the length V(14) = 400 holds"},
        {.values = "IVTAGH2KT",
         .label = "flatribplates",
         .changes = "V(71) = 49.998",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW4: the end components' rib plates run from their start V(71) = 49.998 "
                  "to the housing's face (V(14) - V(79))/2 = 50, 0.002 long: they must start on it (no rib plates) "
                  "or be longer than 0.0084, the thinnest solid a model of the length V(14) = 400 holds"},
        {.values = "IVTAGH2KT",
         .label = "thinribplates13",
         .changes = "V(71) = 49.9916",
         .code = 13,
         .at = kBom,
         .solids = 17},
        // A flange no wider than the housing merges with its sides (every code refused it): the lugs
        // start at the housing's side V(36)/2 = 200 without chamfers, their top at V(61) = 250, and
        // the pads, run out to that side from V(82) = 200, have no thickness (the detailed model goes
        // without them, naming the width as given). A flange of no width merges alike.
        {.values = "IVTAGH2KT", .label = "noflange", .changes = "V(15) = 0", .code = 13, .at = kBom, .solids = 17},
        {.values = "IVTAGH2KT",
         .label = "narrowflange",
         .changes = "V(15) = 350",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .whole = parttest::Box{0, -206, -200, 400, 250, 200}},
        {.values = "IVTAGH2KT",
         .label = "narrowflange",
         .changes = "V(15) = 350",
         .code = 11,
         .note = "left out the pads and the pad ribs (V(82) = 200 at the flange's side, V(15) = 350 merged with the "
                 "housing's height V(36) = 400: pads of no thickness); left out the shaft cylinder (its circle V(80) "
                 "= 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, "
                 "V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's inner "
                 "walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 4 - 8 * 2},  // four pads, eight ribs of two prisms
        {.values = "IVTAGH2KT",
         .label = "narrowflange",
         .changes = "V(15) = 350",
         .code = 31,
         .at = kHalf,
         .extents = parttest::Extents{-3, -200, 403, 200}},
        {.values = "IVTAGH2KT",
         .label = "narrowflange",
         .changes = "V(15) = 350",
         .code = 41,
         .at = kLow,
         .extents = parttest::Extents{-203, -203, 203, 250}},  // the centre line 3 beyond the lugs
        // A housing higher than the flange merges the flange with it in the same way: the lugs' sides at
        // V(36)/2 = 264, the centre line 3 beyond them.
        {.values = "IVTAGH2KT",
         .label = "highhousing",
         .changes = "V(36) = 528",
         .code = 51,
         .at = kLow,
         .extents = parttest::Extents{-267, -203, 267, 324}},
        // A flange plate from the flange end V(60) = V(17) covers the end's profile (the outline
        // crossed itself through it); from below the step V(46) it covers the step: the outline
        // runs in from the plate's start to the sides V(44)/2, as both models build it.
        {.values = "IVTAGH2KT",
         .label = "flushplate",
         .changes = "V(60) = 200",
         .code = 41,
         .at = kLow,
         .counts = {{"LINE w1", 90}}},
        {.values = "IVTAGH2KT",
         .label = "flushplate",
         .changes = "V(60) = 200",
         .code = 51,
         .at = kLow,
         .counts = {{"LINE w1", 82}}},
        {.values = "IVTAGH2KT",
         .label = "platebelowstep",
         .changes = "V(60) = 195",
         .code = 41,
         .at = kLow,
         .counts = {{"LINE w1", 94}}},
        // A flange plate starting below the flange end would hang below the housing: every code
        // starts it at the end, V(77) thick from there (it was refused), and draws and builds it as
        // the plate from the end.
        {.values = "IVTAGH2KT",
         .label = "platebelowend",
         .changes = "V(60) = 215",
         .code = 41,
         .at = kLow,
         .counts = {{"LINE w1", 90}}},
        {.values = "IVTAGH2KT",
         .label = "platebelowend",
         .changes = "V(60) = 215",
         .code = 51,
         .at = kLow,
         .counts = {{"LINE w1", 82}}},
        {.values = "IVTAGH2KT",
         .label = "platebelowend",
         .changes = "V(60) = 215",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH2KT",
         .label = "platebelowend",
         .changes = "V(60) = 215",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .whole = kWhole},
        refused13("noblock", "V(79) = 0.001", "the housing block's length V(79) = 0.001 must be above 0.001"),
        // A flange plate of no thickness left the plan body inside out; lugs of no width split the
        // flange body in two; the plan body's end slots, a quarter of the flange's overhang deep,
        // must not meet (the kernel built no plan body); with the flange body within the plan
        // body's ends there are none (refused on main's code), and the model says so.
        refused13("noplate", "V(77) = 0", "the flange plate's thickness V(77) = 0 must be above 0"),
        refused13("nolugs", "V(39) = 200",
                  "the lugs' inner faces V(39) = 200 must lie within the housing's half-height V(36)/2 = 200"),
        refused13("longflange", "V(63) = 1520",
                  "the flange body's length V(63) = 1520 must lie below three times the plan body's length V(79) = "
                  "300, 900: the plan body's slots, a quarter of its overhang wide, would meet"),
        {.values = "IVTAGH2KT",
         .label = "shortflange",
         .changes = "V(63) = 299.99",
         .code = 13,
         .note = "left out the plan body's slots (the flange body's length V(63) = 299.99 within the plan body's "
                 "length V(79) = 300: slots of no width)",
         .at = parttest::Point{50.005, -200, 0}},
        // Flush with the plan body the flange body leaves the slots no width: the plan body goes
        // without them, saying so (refused on main's code naming the values).
        {.values = "IVTAGH2KT",
         .label = "flushflange",
         .changes = "V(63) = 300",
         .code = 13,
         .note = "left out the plan body's slots (the flange body's length V(63) = 300 at the plan body's length V(79) "
                 "= 300: slots of no width)",
         .at = parttest::Point{50, -200, 0},
         .solids = 17},
        // The plan body's end above the flange plate's start: the plate's slots open through it,
        // or, the plate below it, there are none (refused in the simplified model alone).
        {.values = "IVTAGH2KT", .label = "slotsopen", .changes = "V(60) = 175", .code = 13, .at = kBom, .solids = 17},
        {.values = "IVTAGH2KT", .label = "noslots", .changes = "V(60) = 185", .code = 13, .at = kBom, .solids = 17},
        {.values = "IVTAGH2KT",
         .label = "longflangenear",
         .changes = "V(63) = 880",
         .code = 13,
         .at = parttest::Point{-240, -200, 0},  // the BOM point at the flange's start, (V(14) - V(63))/2
         .solids = 17},
        // The bored section: a bore beside the slot on either side builds, one across the slot is
        // cut out of it (it was refused, every view drawing it); an outline that folds back, a slot
        // beyond the section's height and a bore touching the slot or beside the section, or of no
        // diameter, are refused naming the values (the section was not built).
        {.values = "IVTAGH2KT", .label = "boreabove", .changes = "V(85) = -60", .code = 13, .at = kBom, .solids = 17},
        refused13("tipbeyond", "V(32) = 20",
                  "the bored section's tip V(32) - V(17) = -180 must lie below its full height from V(34) - V(17) = "
                  "-185 and its slot's bottom V(45) - V(17) = -180, and these below its top V(61) = 250"),
        // A slot reaching down into the section's taper builds while it stays inside it there.
        {.values = "IVTAGH2KT", .label = "slotintaper", .changes = "V(45) = 10", .code = 13, .at = kBom, .solids = 17},
        refused13("slotpasttaper", "V(45) = 5.5\nV(91) = 10",
                  "the bored section's slot, V(40) = 20 either side of the axis down to V(45) - V(17) = -194.5, must "
                  "lie inside its taper there, 14.75 either side (from V(91)/2 at its tip V(32) - V(17) to V(36)/2 at "
                  "V(34) - V(17))"),
        refused13("nosection", "V(36) = 0",
                  "the bored section's slot, V(40) = 20 either side of the axis, must lie inside its height V(36) = 0"),
        refused13("noborediameter", "V(80) = 0",
                  "the bore's diameter V(80) = 0 must be more than 0.002: its radius, 0.5 of it, must be more than the "
                  "kernel's tolerance 0.001"),
        {.values = "IVTAGH2KT", .label = "boreinslot", .changes = "V(85) = 0", .code = 13, .at = kBom, .solids = 17},
        refused13("boretouchesslot", "V(85) = 50",
                  "the bore of diameter V(80) = 60 about y = V(84) = 170, z = -V(85) = -50 must lie inside the bored "
                  "section or reach into it across its edge or its slot, clear of touching them"),
        refused13("borebeside", "V(84) = 400",
                  "the bore of diameter V(80) = 60 about y = V(84) = 400, z = -V(85) = -60 must lie inside the bored "
                  "section or reach into it across its edge or its slot, clear of touching them"),
        // The side plate: a hole of diameter 0 is none; a plate of no width, thickness or height,
        // a corner beyond it and a hole across its edge are refused naming the values (the plate
        // was not built, and the refusal named none).
        {.values = "IVTAGH2KT",
         .label = "sideplatenohole",
         .changes = "V(21) = 0",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH2KT",
         .label = "sideplatewidehole",
         .changes = "V(21) = 30",
         .code = 13,
         .at = kBom,
         .solids = 17},
        // An edge at or past 0.5 beyond the bored section's start leaves the side plate no width:
        // every code goes without it (the simplified model without the plate and its hole, the
        // detailed model without the cut plate 38 between the two, views 2 and 3 without its
        // lines), where each refused the size. 0.5 short of that the plate stands, 0.5 wide.
        {.values = "IVTAGH2KT",
         .label = "sideplatenowidth",
         .changes = "V(12) = 110",
         .code = 13,
         .note = "left out the side plate 9 and its hole (V(12) = 110 at or below V(59) - 0.5 = 169.5: a side plate "
                 "of no width, within the bored section's start)",
         .at = kBom,
         .solids = 16},
        {.values = "IVTAGH2KT",
         .label = "sideplatenowidthlimit",
         .changes = "V(12) = 169.5",
         .code = 13,
         .note = "left out the side plate 9 and its hole (V(12) = 169.5 at or below V(59) - 0.5 = 169.5: a side "
                 "plate of no width, within the bored section's start)",
         .at = kBom,
         .solids = 16},
        {.values = "IVTAGH2KT",
         .label = "sideplatehalf",
         .changes = "V(12) = 170",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH2KT",
         .label = "sideplatenowidth",
         .changes = "V(12) = 110",
         .code = 11,
         .note = "left out the bored plate (V(69) = 210 beyond the side plate's edge V(12) = 110 at or within the "
                 "bored section's start V(59) = 170: the plate starts at that start, of no width); left out the "
                 "plate stiffeners 27, 28, 33, 35 and 37 (V(69) = 210 beyond the side plate's edge V(12) = 110: the "
                 "bored plate starts at the bored section's start V(59) = 170, the stiffeners have no width); left "
                 "out the cut plate 38 (V(12) = 110 at or below V(59) - 0.5 = 169.5: a side plate of no width, "
                 "within the bored section's start); left out the shaft cylinder (its circle V(80) = 60 across about "
                 "y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = "
                 "60) and of the third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 180, "
                 "clear of every piece)",
         .at = kBom},
        // With the side plate's edge at or within the bored section's start the bored plate
        // (V(69) = 210 beyond that edge) starts at that start, of no width, and the stiffeners have
        // none: the detailed model goes without them, saying so, and views 2 and 3 draw neither
        // (the model built them from x = 180 on, past the section's start, where view 2 drew the
        // band of the main set's plate, view 3 none, and view 2 a hole of the plate 0.5 wide that
        // lay beside it).
        {.values = "IVTAGH2KT",
         .label = "sideplatehalf",
         .changes = "V(12) = 170",
         .code = 11,
         .note = "left out the bored plate (V(69) = 210 beyond the side plate's edge V(12) = 170 at or within the "
                 "bored section's start V(59) = 170: the plate starts at that start, of no width); left out the "
                 "plate stiffeners 27, 28, 33, 35 and 37 (V(69) = 210 beyond the side plate's edge V(12) = 170: the "
                 "bored plate starts at the bored section's start V(59) = 170, the stiffeners have no width); left "
                 "out the cut plate 38 (V(12) = V(59) = 170: a plate of no length); left out the shaft cylinder (its "
                 "circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar "
                 "(V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) between the "
                 "housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom},
        {.values = "IVTAGH2KT", .label = "sideplatehalf", .changes = "V(12) = 170", .code = 21, .at = kLow},
        {.values = "IVTAGH2KT",
         .label = "sideplatenowidth",
         .changes = "V(12) = 110",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH2KT",
         .label = "sideplatenowidth",
         .changes = "V(12) = 110",
         .code = 31,
         .at = kHalf,
         .extents = kSide},
        // The stiffeners slant on from the plate's edge by V(18) + V(19) - V(66) = 30 towards the
        // boss's end: an edge nearer that end would stand them out of the housing's end face.
        refused13("sideplatenarrow", "V(12) = 0",
                  "the side plate's edge V(12) = 0 before the boss's end must leave room for the stiffeners that "
                  "slant on from it by V(18) + V(19) - V(66) = 30 towards that end: at least 30"),
        {.values = "IVTAGH2KT",
         .label = "sideplateatend",
         .changes = "V(12) = 30",
         .code = 11,
         .note = "left out the bored plate (V(69) = 210 beyond the side plate's edge V(12) = 30 at or within the "
                 "bored section's start V(59) = 170: the plate starts at that start, of no width); left out the "
                 "plate stiffeners 27, 28, 33, 35 and 37 (V(69) = 210 beyond the side plate's edge V(12) = 30: the "
                 "bored plate starts at the bored section's start V(59) = 170, the stiffeners have no width); left "
                 "out the cut plate 38 (V(12) = 30 at or below V(59) - 0.5 = 169.5: a side plate of no width, "
                 "within the bored section's start); left out the shaft cylinder (its circle V(80) = 60 across about "
                 "y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = "
                 "60) and of the third cut plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 180, "
                 "clear of every piece)",
         .at = kBom},
        refused13("sideplatethin", "V(20) = 0.001", "the side plate's thickness V(20) = 0.001 must be above 0.001"),
        // A corner at or above the plate's top is none: the plate is square (the model refused it
        // where the views drew the size); one at or below its bottom would cut across the bottom edge.
        {.values = "IVTAGH2KT",
         .label = "sideplatelow",
         .changes = "V(66) = 680",
         .code = 13,
         .at = kBom,
         .solids = 17},
        // The detailed model's bored plate and stiffeners end on that top too (they rose to 680),
        // without the stiffeners above the step, eight solids fewer, saying so.
        {.values = "IVTAGH2KT",
         .label = "sideplatelow",
         .changes = "V(66) = 680",
         .code = 11,
         .note = "left out the plate stiffeners 29 to 36 (V(66) = 680 at or above the side plate's top V(18) + V(19) = "
                 "200: a plate without its corner cut); left out the shaft cylinder (its circle V(80) = 60 across "
                 "about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, "
                 "V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's inner walls "
                 "V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 8,
         .whole = parttest::Box{0, -206, -230, 400, 430, 230}},
        // The bored plate's start V(69) = 240 beyond the side plate's edge V(12) = 220: it starts at
        // that edge (x = 170; it stood out of the side plate to x = 150, as view 3's stiffener
        // lines did, where view 2 and the simplified model have none), the stiffeners between them
        // of no width, five solids fewer, saying so.
        {.values = "IVTAGH2KT",
         .label = "boredbeyondedge",
         .changes = "V(69) = 240",
         .code = 11,
         .note = "left out the plate stiffeners 27, 28, 33, 35 and 37 (V(69) = 240 beyond the side plate's edge V(12) "
                 "= 220: the bored plate starts at that edge, stiffeners of no width); left out the shaft cylinder "
                 "(its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar "
                 "(V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) between the "
                 "housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112 - 5,
         .boxes = {parttest::Box{170, -150, -10, 220, 170, 10}}},
        {.values = "IVTAGH2KT", .label = "boredbeyondedge", .changes = "V(69) = 240", .code = 31, .at = kHalf},
        {.values = "IVTAGH2KT", .label = "sideplatelow", .changes = "V(66) = 680", .code = 31, .at = kHalf},
        {.values = "IVTAGH2KT", .label = "sideplatelow", .changes = "V(66) = 680", .code = 41, .at = kHalf},
        refused13("sideplatebelow", "V(66) = -185",
                  "the side plate's corner height V(66) = -185 must lie above its bottom V(34) - V(17) = -185"),
        // A corner cut wider than the plate (55 of 50.5) runs across it to the far edge, below the top.
        {.values = "IVTAGH2KT",
         .label = "sideplatecorner",
         .changes = "V(19) = 0",
         .code = 13,
         .at = kBom,
         .solids = 17},
        // View 2 cuts the corner as the model does, at 45 degrees from the plate's edge: off the
        // main set's tie of the web lines to it, square, and across the plate.
        {.values = "IVTAGH2KT",
         .label = "sideplateoffcorner",
         .changes = "V(12) = 200",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH2KT", .label = "sideplateoffcorner", .changes = "V(12) = 200", .code = 21, .at = kLow},
        {.values = "IVTAGH2KT", .label = "webband", .changes = "V(12) = 250", .code = 21, .at = kLow},
        {.values = "IVTAGH2KT", .label = "sideplatelow", .changes = "V(66) = 680", .code = 21, .at = kLow},
        {.values = "IVTAGH2KT", .label = "sideplatecorner", .changes = "V(19) = 0", .code = 21, .at = kLow},
        // The side plate's hole across its edge is cut out of it as a notch, one clear beside it is
        // none (both were refused where the views drew the size).
        {.values = "IVTAGH2KT", .label = "sideplatehole", .changes = "V(13) = 0", .code = 13, .at = kBom, .solids = 17},
        {.values = "IVTAGH2KT",
         .label = "sideplatehole70",
         .changes = "V(13) = 70",
         .code = 13,
         .at = kBom,
         .solids = 17},
        // Touching the plate's far edge from outside the hole cuts nothing (the views draw it); from
        // within it would leave a wall of no width.
        {.values = "IVTAGH2KT",
         .label = "sideplateholeonedge",
         .changes = "V(13) = 60.5",
         .code = 13,
         .at = kBom,
         .solids = 17},
        refused13(
            "sideplateholeinedge", "V(13) = 40.5",
            "the side plate's hole of diameter V(21) = 20 at V(13) = 40.5 from the plate's first edge and V(11) = "
            "0 along y must lie inside the plate, 50.5 wide (V(12) - V(59) + 0.5), from y = -185 (V(34) - V(17)) "
            "to 200 (V(18) + V(19)), its corner cut from V(66) = 170, reach into it across its edge or lie clear "
            "of it, not touching it nor over all of it"),
        // The other codes refuse it alike (they drew the size), so that it has one answer.
        {.values = "IVTAGH2KT",
         .label = "sideplateholeinedge",
         .changes = "V(13) = 40.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: the side plate's hole of diameter V(21) = 20 at V(13) = 40.5 from the "
                  "plate's first edge and V(11) = 0 along y must lie inside the plate, 50.5 wide (V(12) - V(59) + "
                  "0.5), from y = -185 (V(34) - V(17)) to 200 (V(18) + V(19)), its corner cut from V(66) = 170, reach "
                  "into it across its edge or lie clear of it, not touching it nor over all of it"},
        refusedHousing(
            "sideplateholeinedge", "V(13) = 40.5",
            "the side plate's hole of diameter V(21) = 20 at V(13) = 40.5 from the plate's first edge and V(11) = "
            "0 along y must lie inside the plate, 50.5 wide (V(12) - V(59) + 0.5), from y = -185 (V(34) - V(17)) "
            "to 200 (V(18) + V(19)), its corner cut from V(66) = 170, reach into it across its edge or lie clear "
            "of it, not touching it nor over all of it"),
        // A flange body without its step has two lines on one another and no face.
        {.values = "IVTAGH2KT",
         .label = "nostep",
         .changes = "V(45) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13: the flange body's step V(45) = 0 must be greater than 0"},
        // Plugs of no diameter came out empty.
        {.values = "IVTAGH2KT",
         .label = "noplugs",
         .changes = "V(96) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13: the plugs' diameter V(96) = 0 must be more than 0.002: their radius "
                  "must be more than the kernel's tolerance 0.001"},
        {.values = "IVTAGH2KT", .code = 21, .at = kLow, .counts = {{"CIRCLE", 1}}, .extents = kView2},
        {.values = "IVTAGH2KT", .code = 22, .status = kNotServed},
        // A side plate without its hole (V(21) = 0: none) draws without the circle and its centre
        // lines (the 2D interface failed on a circle of radius 0).
        {.values = "IVTAGH2KT",
         .label = "noplatehole",
         .changes = "V(21) = 0",
         .code = 21,
         .at = kLow,
         .counts = {{"CIRCLE", 0}},
         .extents = kView2},
        {.values = "IVTAGH2KT", .code = 23, .at = kLow, .extents = kView2},
        // The flange end as long as the flange body V(63) = 380 or longer has no chamfers: the body's
        // ends run straight down to it (longer, the chamfers turned outward past them, to x = -10 and
        // 410).
        {.values = "IVTAGH2KT",
         .label = "flushend",
         .changes = "V(64) = 380",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH2KT",
         .label = "longend",
         .changes = "V(64) = 420",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        // Outer ribs of square flanks draw their edges without the small triangles; at 90 degrees
        // they are refused naming the angle, as the detailed model does.
        {.values = "IVTAGH2KT",
         .label = "squareribs",
         .changes = "V(70) = 0",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH2KT",
         .label = "flatribs",
         .changes = "V(70) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: the outer ribs' angle V(70) = 90 must lie strictly between -90 and 90 "
                  "degrees"},
        {.values = "IVTAGH2KT",
         .label = "flatend",
         .changes = "V(72) = 9.5",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: the convex end's radius V(72) = 9.5 must reach half the rib plates' "
                  "width V(30)/2 = 10"},
        {.values = "IVTAGH2KT",
         .label = "biglug",
         .changes = "V(74) = 70",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: the shaft end's corner at the step V(71) = 10, V(33)/2 = 180 must lie "
                  "outside the end lug's circle of radius V(74) = 70 about ((V(14) - V(79))/2 - V(74), V(73)) = (-20, "
                  "120)"},
        // The rib plates starting beyond the housing's face ((400 - 300)/2 = 50 < V(71) = 70) lie
        // inside the housing in both models, which build the size; the views draw the shaft end
        // as the models build it, the disc alone to the face (its outline slanted back over itself).
        {.values = "IVTAGH2KT", .label = "stepbeyondface", .changes = "V(71) = 70", .code = 21, .at = kLow},
        {.values = "IVTAGH2KT", .label = "stepbeyondface", .changes = "V(71) = 70", .code = 31, .at = kHalf},
        {.values = "IVTAGH2KT", .label = "stepbeyondface", .changes = "V(71) = 70", .code = 61, .at = kHalf},
        // Both models and the end views refuse the shaft ends' limits as views 2, 3 and 6 do
        // (they built the sizes), naming the values.
        {.values = "IVTAGH2KT",
         .label = "flatend",
         .changes = "V(72) = 9.5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the convex end's radius V(72) = 9.5 must reach half the rib "
                  "plates' width V(30)/2 = 10"},
        {.values = "IVTAGH2KT",
         .label = "biglug",
         .changes = "V(74) = 70",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW4: the shaft end's corner at the step V(71) = 10, V(33)/2 = 180 must lie "
                  "outside the end lug's circle of radius V(74) = 70 about ((V(14) - V(79))/2 - V(74), V(73)) = (-20, "
                  "120)"},
        {.values = "IVTAGH2KT", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}, .extents = kSide},
        // The flange body V(63) long on the shorter body V(79) = 120: just below three times it the
        // view draws it; at 3 V(79) = 360 the simplified model's plan body slots meet, and every
        // code refuses the size as that model does (the view drew V(63) = 380 there).
        {.values = "IVTAGH2KT",
         .label = "short",
         .changes = "V(14) = 200\nV(79) = 120\nV(12) = 150\nV(59) = 100\nV(63) = 359",
         .code = 31,
         .at = kHalf},
        {.values = "IVTAGH2KT",
         .label = "shortslotsmeet",
         .changes = "V(14) = 200\nV(79) = 120\nV(12) = 150\nV(59) = 100\nV(63) = 360",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW3: the flange body's length V(63) = 360 must lie below three times the "
                  "plan body's length V(79) = 120, 360: the plan body's slots, a quarter of its overhang wide, would "
                  "meet"},
        // A body of no height at its faces: its outline's first corner would have no sides.
        {.values = "IVTAGH2KT",
         .label = "flatbody",
         .changes = "V(27) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW3: the body's height at its faces V(27) = 0 must be greater than 0"},
        // Sizes of 0 the views draw a line, circle, arc or fillet of (the 2D interface failed, naming
        // no value): refused by name, one row a view.
        {.values = "IVTAGH2KT",
         .label = "nooveralllength",
         .changes = "V(14) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW2: the overall length V(14) = 0 must be above 0"},
        {.values = "IVTAGH2KT",
         .label = "nolugradius",
         .changes = "V(74) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW3: the end lugs' radius V(74) = 0 must be above 0"},
        {.values = "IVTAGH2KT",
         .label = "nonotches",
         .changes = "V(62) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW4: the lugs' and notches' depth V(62) = 0 must be above 0"},
        {.values = "IVTAGH2KT",
         .label = "noslot",
         .changes = "V(40) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW5: the bored section's slot's half-height V(40) = 0 must be above 0"},
        {.values = "IVTAGH2KT",
         .label = "flangeendonaxis",
         .changes = "V(17) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW4: the flange end's distance below the axis V(17) = 0 must be above 0"},
        {.values = "IVTAGH2KT",
         .label = "noplugs",
         .changes = "V(96) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_VIEW6: the plugs' diameter V(96) = 0 must be above 0"},
        // The frame lines run in from the rib plates' cross to the hub circle, on past V(40) where
        // that falls short of it; view 4's bore circle must break the circle (the 2D interface
        // failed, naming no value).
        {.values = "IVTAGH2KT", .label = "framesshort", .changes = "V(29) = 1560", .code = 51, .at = kLow},
        {.values = "IVTAGH2KT", .label = "boreonhub", .changes = "V(84) = 0.001", .code = 41, .at = kLow},
        {.values = "IVTAGH2KT", .code = 41, .at = kLow, .extents = kEnd},
        // The end component's bore (radius 58 about (-60, 170)) beside a hub of radius 116.75
        // notches the rib plate's corner, across its end at x = -7.66 and its left side at y =
        // 140.6; one of radius 86.5 covers all of the plate beyond the hub. View 4 alone refused
        // both; it draws the plate's pieces outside the bore.
        {.values = "IVTAGH2KT", .label = "boreoffhub", .changes = "V(33) = 233.5", .code = 41, .at = kLow},
        {.values = "IVTAGH2KT", .label = "boreoverplate", .changes = "V(81) = 86.5", .code = 41, .at = kLow},
        // The bore on the plate's other side (centred 60 right of the axis) ends on its end at x =
        // 7.66, as the main set's on the left (view 4 alone refused it). One touching the hub
        // circle from inside leaves the disc a rim of no width: refused in every code (view 4
        // alone refused it).
        {.values = "IVTAGH2KT", .label = "boreright", .changes = "V(85) = -60", .code = 41, .at = kLow},
        {.values = "IVTAGH2KT",
         .label = "boretouchinghub",
         .changes = "V(84) = 122\nV(85) = 0",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the end component's bore V(81) = 58, centred V(85) = 0 aside and "
             "V(84) = 122 above the axis, must cross the hub circle V(33)/2 = 180, lie within it or clear of it, "
             "not touching it"},
        {.values = "IVTAGH2KT", .code = 51, .at = kLow, .extents = kEnd},
        {.values = "IVTAGH2KT", .code = 61, .at = kHalf, .counts = {{"CIRCLE", 1}}, .extents = kSix},
        // The outer section's tip V(18) + V(19) = 194 below the octagonal flange's foot V(18) -
        // V(26) = 200: the flange runs on down to the tip (it hung 6 above the section).
        {.values = "IVTAGH2KT",
         .label = "bossabovetip",
         .changes = "V(19) = -31",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 112,
         .boxes = {parttest::Box{350, 194, -50, 390, 250, 50}}},
        {.values = "IVTAGH2KT", .label = "bossabovetip", .changes = "V(19) = -31", .code = 51, .at = kLow},
        // In the simplified model the boss stands on the outer section's end face, from its tip
        // V(18) + V(19) = 194 to the housing's top V(61) = 196: it runs down to 196 (it hung 4
        // above the section).
        {.values = "IVTAGH2KT",
         .label = "bossabovesection",
         .changes = "V(19) = -31\nV(61) = 196",
         .code = 13,
         .at = kBom,
         .solids = 17,
         .boxes = {parttest::Box{350, 196, -50, 390, 250, 50}}},
        // A bore crossing the first rib plate beyond the hub's circle, the notch bottom below it:
        // the plate's end beyond the bore failed the model (a sliver); it is left out by name.
        {.values = "IVTAGH2KT",
         .label = "plateendapart",
         .changes = "V(84) = 175\nV(85) = 45",
         .code = 13,
         .note = "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 58 about y = V(84) = "
                 "175, z = -V(85) = -45 crosses the plate, V(30) = 20 thick: its end beyond, out to 195, lies outside "
                 "the circle of radius 180 it stands on and above the housing's notch bottom V(61) - V(62) = 190, "
                 "clear of every piece)",
         .at = kBom,
         .solids = 17},
        // The bore's far side at the plate's edge 182.9 from the axis, just inside the hub's circle
        // (182.93) but outside its 20 sides (181.9 there): the plate's end beyond the bore stood
        // apart from the hub; it is left out by name.
        {.values = "IVTAGH2KT",
         .label = "plateendbesidefacet",
         .changes = "V(30) = 21.5\nV(33) = 366.5\nV(62) = 72.5\nV(81) = 72.5\nV(84) = 169.5\nV(85) = 60.5",
         .code = 13,
         .note =
             "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 72.5 about y = V(84) = "
             "169.5, z = -V(85) = -60.5 crosses the plate, V(30) = 21.5 thick: its end beyond, out to 195, lies "
             "outside the circle of radius 183.25 it stands on and above the housing's notch bottom V(61) - V(62) = "
             "177.5, clear of every piece)",
         .at = kBom,
         .solids = 17},
        // The second plug at x = V(14) - V(95) stands on the flange end, V(63) = 380 long about
        // V(14)/2: with V(14) = 460 it reaches 415 of 420; with 500 it reaches over the end's edge
        // at 440 (it was refused while the rule asked it wholly on the end); with 586.5 it stood in
        // the air past the housing (simplified model, view 6): every code goes without it, saying
        // so, the detailed model without its socket head and view 6 without its hexagon.
        {.values = "IVTAGH2KT",
         .label = "plugnearend",
         .changes = "V(14) = 460",
         .code = 13,
         .at = parttest::Point{40, -200, 0}},
        {.values = "IVTAGH2KT", .label = "plugnearend", .changes = "V(14) = 460", .code = 61, .at = kHalf},
        {.values = "IVTAGH2KT",
         .label = "plugoveredge",
         .changes = "V(14) = 500",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{60, -200, 0},  // the BOM point at the flange's start, (V(14) - V(63))/2
         .solids = 112},
        {.values = "IVTAGH2KT", .label = "plugoveredge", .changes = "V(14) = 500", .code = 61, .at = kHalf},
        {.values = "IVTAGH2KT",
         .label = "plugpastend",
         .changes = "V(14) = 586.5",
         .code = 61,
         .at = kHalf,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVTAGH2KT",
         .label = "plugpastend",
         .changes = "V(14) = 586.5",
         .code = 11,
         .note = "left out the second socket head 39 (" + std::string(kPlugPastEnd) +
                 "); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{103.25, -200, 0},
         .solids = 108},
        {.values = "IVTAGH2KT",
         .label = "plugpastend",
         .changes = "V(14) = 586.5",
         .code = 13,
         .note = "left out the second plug (" + std::string(kPlugPastEnd) + ")",
         .at = parttest::Point{103.25, -200, 0},
         .solids = 16},
        // The first plug, 30 across about y = V(93), z = 0 on the housing's face towards the first
        // end: at y = -227.5 it misses the face (down to the flange end at -200) and the end
        // component's disc (radius 180) and stood apart from both (a sweep's one-value size). Every
        // code goes without it, saying so; at y = -214 it reaches 1 into the face and stays.
        {.values = "IVTAGH2KT",
         .label = "firstplugapart",
         .changes = "V(93) = -227.5",
         .code = 11,
         .note = "left out the first socket head 7 (" + std::string(kFirstPlugApart) +
                 "); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 108},
        {.values = "IVTAGH2KT",
         .label = "firstplugapart",
         .changes = "V(93) = -227.5",
         .code = 13,
         .note = "left out the first plug (" + std::string(kFirstPlugApart) + ")",
         .at = kBom,
         .solids = 16},
        {.values = "IVTAGH2KT",
         .label = "firstplugapart",
         .changes = "V(93) = -227.5",
         .code = 41,
         .at = kLow,
         .counts = {{"CIRCLE", 1}}},
        {.values = "IVTAGH2KT",
         .label = "firstplugheld",
         .changes = "V(93) = -214",
         .code = 13,
         .at = kBom,
         .solids = 17},
        {.values = "IVTAGH2KT",
         .label = "firstplugheld",
         .changes = "V(93) = -214",
         .code = 41,
         .at = kLow,
         .counts = {{"CIRCLE", 2}}},
        {.values = "IVTAGH2KT", .code = 71, .status = kNotServed, .at = kLow},
        {.values = "IVTAGH2KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
    });
PARTTEST_FAMILY_TABLE(IVTAGH2KT, kTable);

TEST(IVTAGH2KT, CodesTwentyOneAndTwentyThreeDrawTheSame) {
    const parttest::Result& a = kTable.result("IVTAGH2KT", 21);
    const parttest::Result& b = kTable.result("IVTAGH2KT", 23);
    EXPECT_EQ(a.report["entities"], b.report["entities"]);
    EXPECT_EQ(a.drawing.entities(), b.drawing.entities());
}

// The shaft ends span x = 0 to (V(14) - V(79))/2 = 50 and, turned about x = 400, 350 to 400: the
// outline of each starts on its end at +-V(33)/2 = 180 (the end line and the hub's edge meet
// there); each has its convex end (radius V(72) = 30), the second's centre mirrored about x = 200.
// (Their lug arcs are cut by the body's silhouette in the hidden-line pass.)
TEST(IVTAGH2KT, ShaftEndsAtBothEnds) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 21).drawing;
    for (double x : {0.0, 400.0})
        for (double y : {180.0, -180.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << x << " " << y;
    std::multiset<double> centres;
    for (const json& a : d.of("ARC"))
        if (std::abs(a["radius"].get<double>() - 30) < 1e-6)
            centres.insert(std::round(a["center"][0].get<double>() * 1e3) / 1e3);
    EXPECT_EQ(centres, (std::multiset<double>{-18.284, 418.284}));
}

// With the step V(71) = 70 beyond the face at x = 50 the shaft end is the disc, V(33) = 360
// across, from x = 0 to the face: its outline steps down at (50, 180), and nothing of the rib
// plates (their lines to the step, their convex end of radius V(72) = 30) is drawn.
TEST(IVTAGH2KT, StepBeyondTheFaceDrawsTheDisc) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 21, "stepbeyondface").drawing;
    EXPECT_EQ(d.lineEndsAt(50, 180), 2);
    for (double y : {180.0, 10.0, -10.0}) EXPECT_EQ(d.lineEndsAt(70, y), 0) << y;
    EXPECT_EQ(d.arcsOfRadius(30), 0);
    EXPECT_EQ(kTable.result("IVTAGH2KT", 21).drawing.arcsOfRadius(30), 2);
}

// View 2's side plate corner, cut at 45 degrees from the plate's edge at y = V(66) as the models
// cut it (not at x = R - V(69) - V(66) + V(68) = 200, where the main set's web lines meet it): from
// (190, 170) to the top at (220, 200) with the edge V(12) = 200, the bored plate's start R - V(69)
// = 180 outside it: no web band, the cut's ends meeting the plate's edge and top alone. With the
// edge V(12) = 250 the web band, as wide as the stiffeners (V(12) - V(69) = 40 along x), runs
// square to the cut from its ends (140, 170) and (170, 200) to (180, 130) on the bored plate's
// start and (210, 160), and on along x to the section's start (220, 160). With the cut as wide as the plate
// (V(19) = 0, top 225) across it to the section's start at (220, 220), which rises on to the top;
// with the corner above the top (V(66) = 680) none, the edge rising to the top at (170, 200) and
// the stiffeners beside it upright to that top, as the models build them: the bored plate's start
// x = 180 rising to (180, 200), no band; views 3 and 4 without the stiffeners above the step
// (they reached x = -310 and y = 680), view 4's plate V(20) = 20 thick up to the top. With the
// bored plate's start V(69) = 240 beyond the plate's edge view 3's slanted stiffeners stand on
// their foot R - V(12) + V(18) + V(19) - V(66) = 200, where the detailed model stands them (not
// at R - V(69) - V(66) + V(68) = 170).
TEST(IVTAGH2KT, SidePlateCornerFromItsEdge) {
    const parttest::Drawing& off = kTable.result("IVTAGH2KT", 21, "sideplateoffcorner").drawing;
    EXPECT_EQ(off.lineEndsAt(190, 170), 2);
    EXPECT_EQ(off.lineEndsAt(220, 200), 2);
    EXPECT_EQ(off.lineEndsAt(200, 200), 0);
    EXPECT_EQ(off.lineEndsAt(180, 160), 0);
    const parttest::Drawing& wide = kTable.result("IVTAGH2KT", 21, "webband").drawing;
    EXPECT_EQ(wide.lineEndsAt(140, 170), 3);
    EXPECT_EQ(wide.lineEndsAt(170, 200), 3);
    EXPECT_EQ(wide.lineEndsAt(180, 130), 3);
    EXPECT_EQ(wide.lineEndsAt(210, 160), 3);
    EXPECT_EQ(wide.horizontalAt(160), (std::pair<double, double>{210, 220}));
    EXPECT_EQ(wide.lineEndsAt(210, 190), 0);
    const parttest::Drawing& across = kTable.result("IVTAGH2KT", 21, "sideplatecorner").drawing;
    EXPECT_EQ(across.lineEndsAt(220, 220), 3);
    EXPECT_EQ(across.lineEndsAt(200, 225), 0);
    const parttest::Drawing& square = kTable.result("IVTAGH2KT", 21, "sideplatelow").drawing;
    EXPECT_EQ(square.lineEndsAt(170, 200), 2);
    EXPECT_EQ(square.lineEndsAt(180, 200), 1);
    EXPECT_EQ(square.lineEndsAt(170, 680), 0);
    EXPECT_EQ(square.lineEndsAt(210, 190), 0);
    const parttest::Drawing& plan = kTable.result("IVTAGH2KT", 31, "sideplatelow").drawing;
    EXPECT_EQ(plan.lineEndsAt(-310, 5), 0);
    EXPECT_EQ(plan.lineEndsAt(-310, -5), 0);
    const parttest::Drawing& beyond = kTable.result("IVTAGH2KT", 31, "boredbeyondedge").drawing;
    EXPECT_EQ(beyond.lineEndsAt(170, 10), 2);
    EXPECT_EQ(beyond.lineEndsAt(150, 10), 0);
    for (double z : {5.0, -5.0}) EXPECT_EQ(beyond.lineEndsAt(200, z), 2) << z;
    const parttest::Drawing& end = kTable.result("IVTAGH2KT", 41, "sideplatelow").drawing;
    EXPECT_EQ(end.lineEndsAt(-5, 680), 0);
    EXPECT_EQ(end.lineEndsAt(-10, 200), 2);
    EXPECT_EQ(end.lineEndsAt(10, 200), 2);
}

// A side plate of no width (V(12) = 110) or 0.5 wide within the bored section (V(12) = 170): the
// bored plate and its stiffeners start at the section's start x = 220, of no width, and views 2
// and 3 draw nothing of them before it (the band's slant from (180, 160), the plate's face from
// x = 180 at z = +-10); view 2 draws no hole beside the plate.
TEST(IVTAGH2KT, SidePlateWithinTheBoredSectionLeavesNoStiffeners) {
    for (const char* label : {"sideplatenowidth", "sideplatehalf"}) {
        const parttest::Drawing& two = kTable.result("IVTAGH2KT", 21, label).drawing;
        EXPECT_EQ(two.lineEndsAt(180, 160), 0) << label;
        EXPECT_EQ(two.lineEndsAt(210, 190), 0) << label;
        EXPECT_TRUE(two.of("CIRCLE").empty()) << label;
    }
    const parttest::Drawing& three = kTable.result("IVTAGH2KT", 31, "sideplatenowidth").drawing;
    for (double z : {10.0, -10.0}) EXPECT_EQ(three.lineEndsAt(180, z), 0) << z;
}

// With V(14) = 200 and V(79) = 120 the shaft ends span x = 0 to (200 - 120)/2 = 40 and 160 to
// 200: their end faces (V(29) = 390 high) at x = 40 and 160, where the face's detail line ends at
// each corner (the slanted outline and the face's outline lie under the flange and the lugs,
// V(15) = 460 wide; the unit's own ends lie under the body, which these two values alone do not
// shorten). The side plate, V(12) = 150 back from the boss's end, stays within the shorter housing
// (V(59) = 100 keeps it its width).
TEST(IVTAGH2KT, ShortUnitShaftEnds) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 31, "short").drawing;
    for (double x : {40.0, 160.0})
        for (double y : {195.0, -195.0}) EXPECT_EQ(d.lineEndsAt(x, y), 1) << x << " " << y;
}

// View 5's octagon, V(24) = 60 wide at its foot V(18) - V(26) = 200, stands on the outline's top
// between the lugs V(18) + V(19): at 194 its sides run on down to it, and the foot line lies there.
TEST(IVTAGH2KT, ViewFiveOctagonStandsOnTheOutlineTop) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 51, "bossabovetip").drawing;
    for (double x : {30.0, -30.0}) {
        EXPECT_EQ(d.lineEndsAt(x, 194), 2) << x;
        EXPECT_EQ(d.lineEndsAt(x, 200), 2) << x;
    }
}

// View 2's centre line runs from (-3, 0) to (A4 + 3, 0); the bore (diameter V(21) = 20) at
// (V(14) - V(97) - V(12) + V(13), V(11)) = (195, 0).
TEST(IVTAGH2KT, ViewTwoCentreLineAndBore) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 21).drawing;
    EXPECT_EQ(d.lineEndsAt(-3, 0), 1);
    EXPECT_EQ(d.lineEndsAt(403, 0), 1);
    ASSERT_EQ(d.of("CIRCLE").size(), 1u);
    EXPECT_TRUE(parttest::samePoint(d.of("CIRCLE")[0]["center"], json::array({195.0, 0.0})));
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{10}));
}

// View 3 runs on to the boss's end x = V(14) - V(97) = 390, V(22) = 100 high; view 6 has its
// vertical centre line 3 beyond the flange (V(15)/2 = 230) and the plug (d V(96) = 30) seen
// end-on at (V(14) - V(95), V(94)) = (340, 40).
TEST(IVTAGH2KT, ViewsThreeAndSix) {
    const parttest::Drawing& three = kTable.result("IVTAGH2KT", 31).drawing;
    for (double y : {50.0, -50.0}) EXPECT_EQ(three.lineEndsAt(390, y), 2) << y;
    const parttest::Drawing& six = kTable.result("IVTAGH2KT", 61).drawing;
    EXPECT_EQ(six.lineEndsAt(200, 233), 1);
    EXPECT_EQ(six.lineEndsAt(200, -233), 1);
    ASSERT_EQ(six.of("CIRCLE").size(), 1u);
    EXPECT_TRUE(parttest::samePoint(six.of("CIRCLE")[0]["center"], json::array({340.0, 40.0})));
    EXPECT_EQ(six.circleRadii(), (std::multiset<double>{15}));
}

// The lines of a drawing as (x1, y1, x2, y2) rounded to 1e-3, each with its ends in x order;
// mirrored about x = 0 when asked.
std::multiset<std::array<double, 4>> lineSet(const parttest::Drawing& d, bool mirrored) {
    auto r = [](double v) { return std::round(v * 1e3) / 1e3 + 0.0; };
    std::multiset<std::array<double, 4>> out;
    for (const json& l : d.of("LINE")) {
        const double k = mirrored ? -1 : 1;
        std::array<double, 4> e{r(k * l["start"][0].get<double>()), r(l["start"][1].get<double>()),
                                r(k * l["end"][0].get<double>()), r(l["end"][1].get<double>())};
        if (std::make_pair(e[2], e[3]) < std::make_pair(e[0], e[1])) e = {e[2], e[3], e[0], e[1]};
        out.insert(e);
    }
    return out;
}

// View 5 is symmetric about the vertical through the axis; its centre lines run 3 beyond the
// outline (A13/2 = V(36)/2 = 200 across) at y = 0 and y = A19 = V(18) = 225, the octagon's middle,
// and from A19 + A20 + 3 = 225 - 25 + 3 = 203 down to -A5 - 3 = -203; the frame lines from the
// rib plates' ends (x = -V(29)/2 = -195, y = +-10) end where they meet the hub circle, at
// x = -sqrt(180^2 - 10^2) = -179.722, inside the housing's sides at x = -200. The octagon (the
// boss seen end-on, standing on the outline's top y = 200): its middle flats at x = +-V(22)/2 =
// +-50 from y = V(18) - V(26) + (V(23) - V(25))/2 = 210 to 240, its ends at x = +-V(24)/2 = +-30
// on y = 200 and 250.
TEST(IVTAGH2KT, ViewFiveSymmetricWithItsCentreLines) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 51).drawing;
    EXPECT_EQ(lineSet(d, false), lineSet(d, true));
    for (auto [x, y] :
         {std::pair{-203.0, 0.0}, {203.0, 0.0}, {-203.0, 225.0}, {203.0, 225.0}, {0.0, 203.0}, {0.0, -203.0}})
        EXPECT_EQ(d.lineEndsAt(x, y), 1) << x << " " << y;
    const double c = std::sqrt(180.0 * 180.0 - 100.0);
    for (double x : {-c, c})
        for (double y : {10.0, -10.0}) EXPECT_GE(d.lineEndsAt(x, y, 1e-3), 1) << x << " " << y;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{180}));
    for (auto [x, y] : {std::pair{-50.0, 210.0}, {-30.0, 200.0}, {-30.0, 250.0}})
        EXPECT_EQ(d.lineEndsAt(x, y), 2) << x << " " << y;
}

// View 4: the centre line on the axis from -A15/2 - 3 to A15/2 + 3 only; the hub circle broken
// by the boss (radius V(81) = 58 about (-V(85), V(84)) = (-60, 170), 180.3 from the axis) into
// one arc of radius 180, the boss's arc and its hole of diameter V(80) = 60; the boss's arc ends
// on the rib plate's end y = V(29)/2 = 195 at x = -60 + sqrt(58^2 - 25^2) = -7.665, where the
// line along that end from x = V(30)/2 = 10 stops; the
// hexagon's circle (diameter V(96) = 30) at (-V(92), V(93)) = (0, -120).
TEST(IVTAGH2KT, ViewFourBossAndHexagon) {
    const parttest::Drawing& d = kTable.result("IVTAGH2KT", 41).drawing;
    EXPECT_EQ(d.lineEndsAt(-203, 0), 1);
    EXPECT_EQ(d.lineEndsAt(203, 0), 1);
    EXPECT_EQ(d.lineEndsAt(-203, 225), 0);
    EXPECT_EQ(d.arcsOfRadius(180), 1);
    EXPECT_EQ(d.arcsOfRadius(58), 1);
    EXPECT_EQ(d.lineEndsAt(-60 + std::sqrt(58.0 * 58 - 25 * 25), 195), 1);
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{15, 30}));
    for (const json& circle : d.of("CIRCLE")) {
        const json centre =
            circle["radius"].get<double>() < 20 ? json::array({0.0, -120.0}) : json::array({-60.0, 170.0});
        EXPECT_TRUE(parttest::samePoint(circle["center"], centre)) << circle.dump();
    }
}

TEST(IVTAGH2KT, InformationTexts) {
    const json& info = kTable.result("IVTAGH2KT", 21).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH2KT 460x400");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH2 [GH2KT-400]|Two shaft ends|42.5 kg");
    EXPECT_EQ(kTable.result("IVTAGH2KT", 21).report["sets"], json::array({"IVTAGH2KT "}));
    EXPECT_EQ(kTable.result("IVTAGH2KT", 13).report["model"]["sets"], json::array({"IVTAGH2KT"}));
}

}  // namespace ivtagh2kt_family_test
