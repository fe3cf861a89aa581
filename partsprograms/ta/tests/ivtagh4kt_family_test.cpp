// IVTAGH4KT through the real part call: IVTAGH2KT's views 2, 3, 5 and 6 with the first shaft end
// drawn with its shaft, view 4 with the flange's threaded holes on their bolt circle (counts the
// routine keeps no room for refused), the simplified model with the shaft's end component at x = 0.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace ivtagh4kt_family_test {

using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -200};
const parttest::Point kBom{10, -200, 0};

// The simplified model: the flange and the lugs to z = +-V(15)/2 = 230, about the rib plates (to
// +-195), at x = 0 (the shaft's end) to 400, the second plug's head at y = -206, the lugs' top at
// 280.
const parttest::Box kWhole{0, -206, -230, 400, 280, 230};
// The detailed model's end components: at x = 0 the shaft's cylinder (d V(16) = 100) to V(102) =
// 20, the flange disc (d V(33) = 360) from there to the body's start 50; at the other end the plain
// disc from the body's end 350 to 400.
const parttest::Box kShaft1{0, -50, -50, 20, 50, 50};
const parttest::Box kFlangeDisc1{20, -180, -180, 50, 180, 180};
const parttest::Box kDisc2{350, -180, -180, 400, 180, 180};

// View 4's bolt circle: four holes from 45 degrees; 2.5 holes, that is two 360/2.5 degrees apart.
const char* const kFour = "V(100) = 4\nV(101) = 45";
const char* const kTwoAndAHalf = "V(100) = 2.5";
// What every code says of a ridge bar raised clear of every piece below it (V(41) = 359), after the
// routine's name.
const std::string kBarApart =
    "the ridge bar, from its foot V(41) - V(62) = 299 up to V(41) = 359, must rest on the housing: its foot lies "
    "above the side plate's top V(18) + V(19) = 200, the end components' discs V(33)/2 = 180 and arms V(29)/2 = 195, "
    "and its section (V(40) = 20 either side at its top, 40 at its foot) stands clear of the octagonal flange's, "
    "from V(18) - V(26) = 200 to 250: it would stand apart";
// Views 4 and 5: the lugs' sides at x = +-V(15)/2 = 230, about the rib plates' cross (to +-195) and
// the hub circle (radius 180); the lugs' top 280, the vertical centre line 3 below the flange end
// (-203).
const parttest::Extents kEnd{-230, -203, 230, 280};
// Views 4 and 5 of a housing wider than the flange, its outer section's top on the lugs' foot:
// the centre lines 3 beyond the sides V(36)/2 = 232.75, the rib plates' cross to -195 below, the
// lugs' edges at their face 250 to 251.5.
const char* const kNoLugWidth = "V(17) = 168.5\nV(28) = 358.5\nV(36) = 465.5";
const parttest::Extents kNoLugWidthEnd{-235.75, -195, 235.75, 251.5};

const parttest::Table kTable(
    "IVTAGH4KT",
    {
        {.values = "IVTAGH4KT", .code = 12, .status = kNotServed},
        // The detailed model: the detailed housing of code 7 (103 solids), the flange end with its markers and
        // cylinder at x = 0 (12) and the plain end at V(14) (5), as the end component's table counts them.
        {.values = "IVTAGH4KT",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119,
         .boxes = {kShaft1, kFlangeDisc1, kDisc2}},
        // The housing's face at 25.25, before the arms' start V(71) = 30: the arms run back to it
        // from the disc's edge (radius 180) up to 224.25, tilted about -84 degrees, and over the
        // disc's depth (x = 20 to 25.25) their foot stayed above 178.65 from the axis, outside the
        // straight sides the kernel gives the disc's outer arc (17 sides over 318.5 degrees round
        // the notch's bite, 178.2 and 178.44 from the axis along -y and -z): an arm stood apart. The
        // pivot moves in to 179.201, the feet reaching 0.05 within the sides; the arms rise at -83.98
        // degrees to 224.25.
        {.values = "IVTAGH4KT",
         .label = "steeparms",
         .changes = "V(14) = 320\nV(17) = 167.5\nV(29) = 448.5\nV(79) = 269.5\nV(81) = 66\nV(84) = 142\nV(85) = 52.5",
         .code = 11,
         .at = parttest::Point{-30, -167.5, 0},
         .boxes = {{5.3603, 177.1036, -29, 30, 224.25, 29}}},
        // Arms from the disc's edge V(33) = 331 nearly level to the rib plates' V(29) = 329, 1.75 to
        // the housing's face, leave the flange holes' thread markers, as long as the arms, 1.91 long,
        // shorter than their two chamfers (1.76 each): each is the triangle the chamfers leave (their
        // corners crossed and all six were reported not built, naming no value).
        {.values = "IVTAGH4KT",
         .label = "shortmarkers",
         .changes = "V(14) = 342\nV(29) = 329\nV(33) = 331\nV(79) = 278.5",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{-19, -200, 0},
         .solids = 119},
        // End webs whose top V(44)/2 lies inside the walls V(37)/2 while their foot V(15)/2 lies
        // outside end where their outer side crosses the walls, a triangle on the foot (their
        // outline crossed itself and they were reported not built, naming no value; then refused,
        // though every view drew the size).
        {.values = "IVTAGH4KT",
         .label = "crossedwebs",
         .changes = "V(37) = 395\nV(44) = 380",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 197.5, clear of every piece)",
         .at = kBom,
         .solids = 119},
        // Inner walls beyond the housing's height merge with its sides (they were refused, as the
        // views drew the inner lines outside the outline): view 3 draws them on the outline.
        {.values = "IVTAGH4KT", .label = "wallsout", .changes = "V(37) = 445.5", .code = 31, .at = kHalf},
        // The slanted gussets from (-180, 180) to (-185, 200), slanting towards (V(31) - V(17), 160):
        // on one line at V(31) = 25 they have no thickness, and the model goes without them, saying
        // so (they came out flat, naming no value).
        {.values = "IVTAGH4KT",
         .label = "flatgussets",
         .changes = "V(31) = 25",
         .code = 11,
         .note = "left out the slanted gussets 15 and 16 ((V(35) - V(17), V(37)/2), (V(34) - V(17), V(36)/2) and "
                 "(V(31) - V(17), V(91)/2) (almost) on one line with the inner height V(37) = 360: gussets thinner "
                 "than a model of the length V(14) = 400 holds)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -175) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119 - 2},
        // Pads 0.5 thick (their inner faces V(82) = 245 beyond the flange's side V(15)/2 = 244.5) over a
        // drop of 1 from the pad's edge -V(60) = -134 to the slot's bottom V(45) - V(17) = -135: the
        // second pad row's ribs end in gussets 0.0056 thick across, thinner than the model's file
        // holds (they came out flat, naming no value), and the model goes without them, saying so.
        // A drop of 2 keeps them (0.011 thick; 1.5 came out flat).
        {.values = "IVTAGH4KT",
         .label = "thinpadgussets",
         .changes = "V(15) = 489\nV(17) = 160\nV(45) = 25\nV(60) = 134\nV(82) = 245",
         .code = 11,
         .note = "left out the gussets of the pad ribs 53 to 56 (V(17) - V(60) - V(45) = 1 below pads |V(15)/2 - "
                 "V(82)| = 0.5 thick: gussets thinner than a model reaching 430 holds)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-135 to -110) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{10, -160, 0},
         .solids = 119 - 4},
        {.values = "IVTAGH4KT",
         .label = "padgussets",
         .changes = "V(15) = 489\nV(17) = 160\nV(45) = 24\nV(60) = 134\nV(82) = 245",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-136 to -110) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{10, -160, 0},
         .solids = 119},
        // The plan body's end V(45) - V(17) = -136 on the flange plate's top V(77) - V(60) = -136
        // (V(60) past the flange end merges with it): the plate's slots have no length and the plan
        // body runs from its end without them, as above the plate (the simplified model refused it,
        // though every other code built the size).
        {.values = "IVTAGH4KT",
         .label = "planendonplate",
         .changes = "V(17) = 160.5\nV(45) = 24.5\nV(60) = 180.5\nV(77) = 24.5",
         .code = 13,
         .at = parttest::Point{10, -160.5, 0},
         .solids = 18},
        // The bore (d V(80) = 71 about y = V(84) = 202, z = -V(85) = -50) across both the bored
        // section's top V(61) = 226 and its slot's side -V(40) = -24 takes their corner 0.12 inside
        // its rim, which its faceted wall passed outside: the corner stood as a chip (code 13 failed
        // "holds a sliver", naming no value). It is taken first, from beyond it to the bore's centre.
        {.values = "IVTAGH4KT",
         .label = "borecorner",
         .changes = "V(40) = 24\nV(61) = 226\nV(80) = 71\nV(84) = 202\nV(85) = 50",
         .code = 13,
         .at = kBom,
         .solids = 18},
        // Rib plates from V(71) = 29.5, past the housing's face (V(14) - V(79))/2 = 29, run on into
        // it; the bore (radius V(81) = 61.5 about y = V(84) = 199.5) runs past their start as well
        // (ending 0.2 past the face it left the first plate's end a step beside it, with slivers,
        // and code 13 failed, naming no value).
        {.values = "IVTAGH4KT",
         .label = "platesintohousing",
         .changes = "V(14) = 410\nV(79) = 352\nV(84) = 199.5\nV(29) = 437.5\nV(71) = 29.5\nV(81) = 61.5",
         .code = 13,
         .at = parttest::Point{15, -200, 0},
         .solids = 18},
        // Rib plates from V(71) = 30 back to the housing's face 23, where they are V(29)/2 = 209.5
        // wide: the bore (radius V(81) = 66 about y = V(84) = 190.5, z = -V(85) = -52.5), across the
        // plate from face to face, reaches 209.35 on its circle at the face z = 10.75 and less on
        // its 20 sides, leaving of the plate's corner a chip (code 13 failed "holds a sliver", naming
        // no value, while every other code drew the size). The end beyond the bore goes with it.
        {.values = "IVTAGH4KT",
         .label = "platecornerchip",
         .changes = "V(14) = 336.5\nV(29) = 419\nV(30) = 21.5\nV(61) = 292\nV(79) = 290.5\nV(81) = 66\nV(84) = "
                    "190.5\nV(85) = 52.5",
         .code = 13,
         .note = "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 66 about y = V(84) = "
                 "190.5, z = -V(85) = -52.5 crosses the plate, V(30) = 21.5 thick, so near its end 209.5 that the "
                 "end beyond it (of volume 0.027191) is a sliver)",
         .at = parttest::Point{-21.75, -200, 0},
         .solids = 18},
        // Alike at the plate's far end: the bore (radius V(81) = 57 about y = V(84) = 199.68, z =
        // -V(85) = -34.1) reaches at the face z = 11 234.54 on its circle, short of the plate's end
        // V(29)/2 = 234.75, and less on its 20 sides: a chip of 0.01, thinner than the cells the end
        // was measured by, which took the bore to leave none (the model failed "holds a sliver").
        {.values = "IVTAGH4KT",
         .label = "plateendchip",
         .changes = "V(29) = 469.5\nV(30) = 22\nV(61) = 293\nV(62) = 48\nV(81) = 57\nV(84) = 199.68\nV(85) = 34.1",
         .code = 13,
         .note = "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 57 about y = V(84) = "
                 "199.68, z = -V(85) = -34.1 crosses the plate, V(30) = 22 thick, so near its end 234.75 that the end "
                 "beyond it (of volume 0.0101928) is a sliver)",
         .at = kBom,
         .solids = 18},
        {.values = "IVTAGH4KT",
         .label = "platecornerchip",
         .changes = "V(14) = 336.5\nV(29) = 419\nV(30) = 21.5\nV(61) = 292\nV(79) = 290.5\nV(81) = 66\nV(84) = "
                    "190.5\nV(85) = 52.5",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 190.5, z = -V(85) = "
                 "-52.5 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut "
                 "plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{-21.75, -200, 0},
         .solids = 119},
        // The side plate's shoulder V(68) = 209 below its step V(66) = 212, 1 below its top V(18) +
        // V(19) = 213: the stiffener 29 tapers from the step to the top as from the shoulder (its
        // outline ran down to the shoulder and back, crossing itself; the model was refused as "the
        // plate stiffener 29 was not built", naming no value, though every other code built it).
        {.values = "IVTAGH4KT",
         .label = "shoulderbelowstep",
         .changes = "V(18) = 235\nV(19) = -22\nV(20) = 18\nV(66) = 212\nV(68) = 209\nV(65) = 9",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119},
        // The slanted stiffeners 33 and 35 from the side plate's edge on the step V(66) = 170 to the
        // bored plate's start V(69) = 219, 1 further, and to their foot on the shoulder V(68) =
        // 169.5, 30 from the edge: their triangle stands almost edge-on along z, and the model goes
        // without them, saying so (they came out flat, failing the model).
        {.values = "IVTAGH4KT",
         .label = "edgeonstiffeners",
         .changes = "V(69) = 219\nV(68) = 169.5",
         .code = 11,
         .note = "left out the slanted stiffeners 33 and 35 (V(12) - V(69) = 1 with V(68) - V(66) = -0.5: stiffeners "
                 "standing edge-on, of no thickness)"
                 "; left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119 - 2},
        // A flange body three times the plan body's length: the simplified model's plan body slots,
        // each a quarter of the overhang wide, meet, and the detailed model refuses it alike (it
        // built the size).
        {.values = "IVTAGH4KT",
         .label = "slotsmeet",
         .changes = "V(63) = 900",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11: the flange body's length V(63) = 900 must lie below three times the "
                  "plan body's length V(79) = 300, 900: the plan body's slots, a quarter of its overhang wide, would "
                  "meet"},
        // A flange reaching the body's end face ((340 - 300)/2 = V(102) = 20) leaves the end
        // component's disc no depth (it was reported not built; then the model went without it,
        // and its bolt holes' markers and the first plug stood in the air): refused in every code.
        {.values = "IVTAGH4KT",
         .label = "discnodepth",
         .changes = "V(14) = 340",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the shaft's end V(102) = 20 must lie before the housing's face "
                  "(V(14) - V(79))/2 = 20: the end component's disc between them carries the flange's bolt holes, the "
                  "arms and the first plug"},
        // The flange's bolt holes that leave the disc no face, refused naming their values (the
        // disc was reported not built): 36 holes of 22 on the circle 200, 10 degrees and 17.4
        // apart. One hole on the circle 260 at 250 degrees, 50.3 from the notch's centre, reaches
        // out of the notch (radius 58) across its edge: the disc is bored through there and the
        // hole's marker cut where the notch takes its wall away, in every code; with the notch of
        // radius 80 about it the hole lies within it and the model goes without its marker. A hole
        // touching the notch's edge is refused in every code. At 110 degrees that hole keeps clear
        // of the notch: the model less five markers.
        {.values = "IVTAGH4KT",
         .label = "manyboltholes",
         .changes = "V(100) = 36",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the flange's bolt holes of diameter V(99) = 22 on the bolt "
                  "circle V(98) = 200, V(100) = 36 of them, must lie apart: their centres are 17.4311 apart"},
        {.values = "IVTAGH4KT",
         .label = "holeintonotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 250",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119 - 5},
        {.values = "IVTAGH4KT",
         .label = "holeintonotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 250",
         .code = 13,
         .at = kBom},
        {.values = "IVTAGH4KT",
         .label = "holeintonotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 250",
         .code = 21,
         .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "holeintonotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 250",
         .code = 41,
         .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "holeinnotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 250\nV(81) = 80",
         .code = 11,
         .note = "left out the thread marker 1 (its bolt hole of diameter V(99) = 22 at 250 degrees on the bolt "
                 "circle V(98) = 260 lies within the notch about the second shaft (radius V(81) = 80): no wall to "
                 "line); left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) "
                 "= -60 stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut "
                 "plate (y = -180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119 - 6},
        {.values = "IVTAGH4KT",
         .label = "holeinnotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 250\nV(81) = 80",
         .code = 21,
         .at = kLow},
        // Hole 5 at 270 degrees, (y, z) = (100, 0), 50 from the notch's centre (130, -40): of radius
        // 39 the notch touches it from outside, of 61 from within; refused in every code.
        {.values = "IVTAGH4KT",
         .label = "holetouchingnotch",
         .changes = "V(84) = 130\nV(85) = 40\nV(81) = 39",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the flange's bolt holes of diameter V(99) = 22 on the bolt "
                  "circle V(98) = 200, the first at V(101) = 30 degrees and each next 360 / V(100) = 60 further, "
                  "must keep clear of the notch about the second shaft (radius V(81) = 39 about y = V(84) = 130, z = "
                  "-V(85) = -40), reach across its edge or lie within it, not touching its edge within 0.001: hole 5 "
                  "at 270 degrees touches it"},
        {.values = "IVTAGH4KT",
         .label = "holetouchingnotch",
         .changes = "V(84) = 130\nV(85) = 40\nV(81) = 61",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the flange's bolt holes of diameter V(99) = 22 on the bolt circle "
                  "V(98) = 200, the first at V(101) = 30 degrees and each next 360 / V(100) = 60 further, must keep "
                  "clear of the notch about the second shaft (radius V(81) = 61"},
        {.values = "IVTAGH4KT",
         .label = "holewithinnotch",
         .changes = "V(84) = 130\nV(85) = 40\nV(81) = 62",
         .code = 11,
         .note = "left out the thread marker 5 (its bolt hole of diameter V(99) = 22 at 270 degrees on the bolt "
                 "circle V(98) = 200 lies within the notch about the second shaft (radius V(81) = 62): no wall to "
                 "line)",
         .at = kBom},
        {.values = "IVTAGH4KT",
         .label = "holesbeyonddisc",
         .changes = "V(98) = 392",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW3: the flange's bolt holes of diameter V(99) = 22 on the bolt "
                  "circle V(98) = 392 must lie inside the end components' disc V(33) = 360"},
        {.values = "IVTAGH4KT",
         .label = "holebesidenotch",
         .changes = "V(98) = 260\nV(100) = 1\nV(101) = 110",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119 - 5},
        // The flange cylinder of no length: refused naming the value.
        {.values = "IVTAGH4KT",
         .label = "noflangecylinder",
         .changes = "V(102) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the flange cylinder's length V(102) = 0 must be more than the "
                  "kernel's tolerance 0.001"},
        // A flange without bolt holes, or holes too narrow for their thread markers: refused naming
        // the value (the markers were not built, the refusal named no value).
        {.values = "IVTAGH4KT",
         .label = "noholes",
         .changes = "V(100) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the flange's bolt holes V(100) = 0 must be at least 1"},
        {.values = "IVTAGH4KT",
         .label = "narrowholes",
         .changes = "V(99) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the flange's bolt holes' diameter V(99) = 0.001 must be more "
                  "than 0.0125: the thread marker's wall, 0.08 of it, must be more than the kernel's tolerance 0.001"},
        // The shaft's end component (shaft, hub, two plates), IVTAGH2KT's turned one (three), the
        // housing's nine solids and the two plugs.
        {.values = "IVTAGH4KT",
         .code = 13,
         .at = kBom,
         .solids = 18,
         .styles = {{"solid_surface_deepskyblue4", 15}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .whole = kWhole},
        // The bore (71 in radius) centred at y = 187.5, past the first rib plate's end at 186.5:
        // the plate's band beyond the bore's centre had no width, and the cut plate was not built,
        // naming no value (the detailed model and the views drew the size). The plate ends on the
        // bore's arc.
        {.values = "IVTAGH4KT",
         .label = "borecentrepastplate",
         .changes = "V(29) = 373\nV(81) = 71\nV(84) = 187.5",
         .code = 13,
         .at = kBom,
         .solids = 18,
         .whole = kWhole},
        // The flange's off-axis holes turned onto the y axis lie on the two holes there: the
        // simplified model bores the two (it was refused). Holes of 100.1 on the circle 200, 30
        // degrees from z, run into each other and are cut out as one opening; at 100 they touch
        // (a seam of no width), refused in every code, at 99.9 they stand apart.
        {.values = "IVTAGH4KT", .label = "holesony", .changes = "V(101) = 90", .code = 13, .at = kBom},
        {.values = "IVTAGH4KT", .label = "holesinto", .changes = "V(99) = 100.1\nV(100) = 1", .code = 13, .at = kBom},
        {.values = "IVTAGH4KT", .label = "holesapart", .changes = "V(99) = 99.9\nV(100) = 1", .code = 13, .at = kBom},
        {.values = "IVTAGH4KT",
         .label = "holestouch",
         .changes = "V(99) = 100\nV(100) = 1",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the simplified model's six flange holes V(99) = 100 on the "
                  "circle V(98) = 200, two on its y axis and four V(101) = 30 degrees from its z axis, touch each "
                  "other"},
        {.values = "IVTAGH4KT",
         .label = "holestouch",
         .changes = "V(99) = 100\nV(100) = 1",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the simplified model's six flange holes V(99) = 100"},
        {.values = "IVTAGH4KT",
         .label = "holestouch",
         .changes = "V(99) = 100\nV(100) = 1",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the simplified model's six flange holes V(99) = 100"},
        // Bolt holes beyond the flange's edge or of no diameter left the cut flange unbuilt, the
        // refusal naming no value; holes four times as wide as the main set's run into the notch
        // about the second shaft, refused as the detailed model and the views refuse them (the
        // simplified model built them).
        {.values = "IVTAGH4KT",
         .label = "holesbeyondflange",
         .changes = "V(98) = 800",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the flange's bolt holes of diameter V(99) = 22 on the circle "
                  "V(98) = 800 must lie inside the flange of diameter V(33) = 360"},
        {.values = "IVTAGH4KT",
         .label = "noboltholes",
         .changes = "V(99) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the flange's bolt holes' diameter V(99) = 0 must be more than "
                  "0.002: their radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        // The flanged end's bore is a circle extruded: at the kernel's tolerance it cut nothing.
        {.values = "IVTAGH4KT",
         .label = "thinbore",
         .changes = "V(81) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the bore's radius V(81) = 0.001 must be above 0.001"},
        // A notch touching the fifth hole: refused as the detailed model refuses it.
        {.values = "IVTAGH4KT",
         .label = "holetouchingnotch",
         .changes = "V(84) = 130\nV(85) = 40\nV(81) = 39",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the flange's bolt holes of diameter V(99) = 22 on the bolt circle "
             "V(98) = 200, the first at V(101) = 30 degrees and each next 360 / V(100) = 60 further, must keep "
             "clear of the notch about the second shaft"},
        // A shaft cylinder of no diameter: refused naming V(16), as the detailed model does (the
        // kernel built no cylinder, and the refusal named no value).
        {.values = "IVTAGH4KT",
         .label = "noshaft",
         .changes = "V(16) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the shaft cylinder's diameter V(16) = 0.001 must be more than "
                  "0.002: its radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        // Rib plates whose end, V(29)/2 = 172.75, lies within the hub's width (218.57 at V(33) =
        // 437.5) are the whole trapezoid over the flange: the flange's rectangle cut from it crossed
        // its sides, and the bore about the second shaft left a sliver of it (the model failed). The
        // bore parts the plate in two, both within the flange.
        {.values = "IVTAGH4KT",
         .label = "narrowplates13",
         .changes = "V(33) = 437.5\nV(29) = 345.5\nV(30) = 17.5\nV(71) = 26.5\nV(102) = 19\nV(14) = 335.5\nV(79) = "
                    "277\nV(81) = 67\nV(84) = 148\nV(85) = 51.5",
         .code = 13,
         .at = parttest::Point{-22.25, -200, 0},
         .solids = 18,
         .stepSolids = 19},
        // Rib plates from the housing's face show no cross before it in views 4 and 5 (146 and
        // 133 lines with it).
        {.values = "IVTAGH4KT",
         .label = "nocross",
         .changes = "V(71) = 50",
         .code = 41,
         .at = kHalf,
         .counts = {{"LINE", 134}}},
        {.values = "IVTAGH4KT",
         .label = "nocross",
         .changes = "V(71) = 50",
         .code = 51,
         .at = kHalf,
         .counts = {{"LINE", 119}}},
        // Rib plates 0.002 past the face came out flat in the simplified model, naming no value.
        {.values = "IVTAGH4KT",
         .label = "flatribplates13",
         .changes = "V(71) = 50.002",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_SOLID13_PART1: the end components' rib plates run from their start V(71) = "
                  "50.002 to the housing's face (V(14) - V(79))/2 = 50, 0.002 long: they must start on it (no rib "
                  "plates) or be longer than 0.0084, the thinnest solid a model of the length V(14) = 400 holds"},
        {.values = "IVTAGH4KT", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT", .code = 22, .status = kNotServed},
        // A shaft reaching the step V(71) = 30 or past it: the outline runs from the shaft's end
        // to the slant towards the face, without a step (every code refused it, though the models
        // stand whole).
        {.values = "IVTAGH4KT", .label = "shaftatstep", .changes = "V(102) = 30", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "shaftpaststep",
         .changes = "V(102) = 40",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119},
        {.values = "IVTAGH4KT",
         .label = "shaftpaststep",
         .changes = "V(102) = 40",
         .code = 13,
         .at = kBom,
         .solids = 18},
        {.values = "IVTAGH4KT", .label = "shaftpaststep", .changes = "V(102) = 40", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT", .label = "shaftpaststep", .changes = "V(102) = 40", .code = 31, .at = kLow},
        {.values = "IVTAGH4KT", .label = "shaftpaststep", .changes = "V(102) = 40", .code = 51, .at = kLow},
        {.values = "IVTAGH4KT", .label = "shaftpaststep", .changes = "V(102) = 40", .code = 61, .at = kHalf},
        // The shaft's end V(102) = 23 on the housing's face (V(14) - V(79))/2: the detailed model's
        // disc between them has no depth, and without it the bolt holes' markers and the first
        // plug stood in the air (the model went without the disc, the other codes drew the size).
        // Every code refuses it; half a unit longer the disc is 0.5 deep and holds them.
        {.values = "IVTAGH4KT",
         .label = "shaftatface",
         .changes = "V(102) = 23\nV(14) = 346",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11_PART1: the shaft's end V(102) = 23 must lie before the housing's face "
                  "(V(14) - V(79))/2 = 23: the end component's disc between them carries the flange's bolt holes, the "
                  "arms and the first plug"},
        {.values = "IVTAGH4KT",
         .label = "shaftatface",
         .changes = "V(102) = 23\nV(14) = 346",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the shaft's end V(102) = 23 must lie before the housing's face (V(14) - "
                  "V(79))/2 = 23: the end component's disc between them carries the flange's bolt holes, the arms and "
                  "the first plug"},
        {.values = "IVTAGH4KT",
         .label = "shaftnearface",
         .changes = "V(102) = 23\nV(14) = 347",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{-16.5, -200, 0},
         .solids = 119},
        // The rib plates starting on the housing's face ((400 - 300)/2 = V(71) = 50, or within the
        // kernel's tolerance of it) have no length: both models go without them and the arms,
        // saying so, and the views draw the shaft ends as the disc alone, the first with its shaft
        // (every code refused the size).
        {.values = "IVTAGH4KT", .label = "ribsonface", .changes = "V(71) = 50", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT", .label = "ribsonface", .changes = "V(71) = 50.0005", .code = 31, .at = kHalf},
        {.values = "IVTAGH4KT", .label = "ribsonface", .changes = "V(71) = 49.9995", .code = 41, .at = kHalf},
        {.values = "IVTAGH4KT", .label = "ribsonface", .changes = "V(71) = 50", .code = 51, .at = kHalf},
        {.values = "IVTAGH4KT", .label = "ribsonface", .changes = "V(71) = 50.0005", .code = 61, .at = kHalf},
        {.values = "IVTAGH4KT",
         .label = "ribsonface",
         .changes = "V(71) = 50",
         .code = 13,
         .note =
             "left out the first end component's rib plates (they run from their start V(71) = 50 to the shaft end's "
             "length (V(14) - V(79))/2 = 50: rib plates of no length); left out the second end component's rib "
             "plates (they run from their start V(71) = 50 to the shaft end's length (V(14) - V(79))/2 = 50: rib "
             "plates of no length)",
         .at = kBom,
         .solids = 14},
        {.values = "IVTAGH4KT",
         .label = "ribsonface",
         .changes = "V(71) = 50",
         .code = 11,
         .note = "left out the first end component's arms (they run from their start V(71) = 50 to the housing's "
                 "face (V(14) - V(79))/2 = 50: arms of no length); left out the second end component's arms (they run "
                 "from their start V(71) = 50 to the housing's face (V(14) - V(79))/2 = 50: arms of no length); left "
                 "out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands "
                 "clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to "
                 "-150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 111},
        // The flange plate starting at -195, between the flange body's step (-190) and the flange end
        // (-200), runs from its start at the flange's width in to the slot's bottom (-180) on the
        // housing's sides as from above the step (it was refused below the step, though every code
        // built it); starting on the end, the housing's lowest edge, it is refused in every code.
        {.values = "IVTAGH4KT",
         .label = "platebelowstep",
         .changes = "V(60) = 195",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119},
        {.values = "IVTAGH4KT",
         .label = "platebelowstep",
         .changes = "V(60) = 195",
         .code = 13,
         .at = kBom,
         .solids = 18},
        {.values = "IVTAGH4KT", .label = "platebelowstep", .changes = "V(60) = 195", .code = 41, .at = kLow},
        // A plate starting on the flange end leaves no flange body below it (the simplified model
        // refused it, and every code with it); one starting below the end would hang below the
        // housing, and every code starts it at the end (it was refused).
        {.values = "IVTAGH4KT", .label = "plateatend", .changes = "V(60) = 200", .code = 13, .at = kBom, .solids = 18},
        {.values = "IVTAGH4KT", .label = "plateatend", .changes = "V(60) = 200", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT", .label = "platebelowend", .changes = "V(60) = 200.002", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "platebelowend",
         .changes = "V(60) = 230",
         .code = 13,
         .at = kBom,
         .solids = 18},
        // The detailed housing's ridge bar, V(62) = 60 deep below its top V(41), rests on the side
        // plate's top 200, the end components' discs and arms (to 195) and, against its far end, on
        // the octagonal flange (y = 200 to 250): with its foot at 299 it stood apart from the housing
        // (the model came in two pieces), and every code refuses the size. With its foot on the
        // flange's top (V(41) = 310), or on arms reaching V(29)/2 = 300, it rests on them.
        {.values = "IVTAGH4KT",
         .label = "barapart",
         .changes = "V(41) = 359",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID11: " + kBarApart},
        {.values = "IVTAGH4KT",
         .label = "barapart",
         .changes = "V(41) = 359",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID13: " + kBarApart},
        {.values = "IVTAGH4KT",
         .label = "barapart",
         .changes = "V(41) = 359",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: " + kBarApart},
        {.values = "IVTAGH4KT",
         .label = "baronflange",
         .changes = "V(41) = 310",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 310, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119},
        {.values = "IVTAGH4KT",
         .label = "baronarms",
         .changes = "V(41) = 340\nV(29) = 600",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 340, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-180 to -150) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom,
         .solids = 119},
        {.values = "IVTAGH4KT", .label = "baronflange", .changes = "V(41) = 310", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT", .code = 31, .at = kHalf},
        {.values = "IVTAGH4KT", .code = 41, .at = kLow, .extents = kEnd},
        // The housing's sides V(36)/2 = 232.75 beyond the flange's V(15)/2 = 230, which merges with
        // them: the lugs have no width, and the outline ran up the side to their top V(61) = 250 and
        // back down to the outer section's top V(28) - V(17) = 190, on the lugs' foot V(61) - V(62):
        // passing that corner twice its contour failed (error 97 in SORT_EL, naming no value). The
        // side ends there, running on to the top corner (-V(27)/2, V(18) + V(19)) = (-200, 200).
        {.values = "IVTAGH4KT",
         .label = "nolugwidth",
         .changes = kNoLugWidth,
         .code = 41,
         .at = parttest::Point{0, -168.5},
         .extents = kNoLugWidthEnd},
        {.values = "IVTAGH4KT",
         .label = "nolugwidth",
         .changes = kNoLugWidth,
         .code = 51,
         .at = parttest::Point{0, -168.5},
         .extents = kNoLugWidthEnd},
        {.values = "IVTAGH4KT", .label = "four", .changes = kFour, .code = 43, .at = kLow},
        {.values = "IVTAGH4KT", .label = "twoandahalf", .changes = kTwoAndAHalf, .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "nine",
         .changes = "V(100) = 9",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: A57 = 9 gives 9 threaded holes; the bolt circle takes 1 to 8"},
        {.values = "IVTAGH4KT",
         .label = "none",
         .changes = "V(100) = 0.5",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: A57 = 0.5 gives 0 threaded holes; the bolt circle takes 1 to 8"},
        // A shaft of diameter 0 draws no circle about the axis in view 4 (it failed); a bolt circle
        // or holes of 0 are refused naming them, as are the sizes IVTAGH2KT's views cannot draw at 0.
        {.values = "IVTAGH4KT", .label = "noshaft", .changes = "V(16) = 0", .code = 41, .at = kLow, .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "nobolts",
         .changes = "V(98) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the flange's bolt circle V(98) = 0 must be above 0"},
        {.values = "IVTAGH4KT",
         .label = "noplate",
         .changes = "V(77) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW2: the flange plate's thickness V(77) = 0 must be above 0"},
        // The end views' frame lines run in from the rib plates' cross to the hub circle, and view
        // 4's bore circle breaks the hub circle and ends on the rib plate's end: where they miss,
        // the views are refused naming the values (the 2D interface failed, naming none). Plates
        // ending within the hub circle have no frame lines; frame lines V(40) short of the circle
        // are drawn on to it; a longer frame, a wider bore still draw.
        {.values = "IVTAGH4KT", .label = "crossinsidehub", .changes = "V(29) = 0.001", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "crossinsidehub",
         .changes = "V(29) = 0.001",
         .code = 51,
         .at = kLow,
         .extents = kEnd},
        // A flange body shorter than the plan body: the views drew the pad ribs' lines across each
        // other (every code refused it on main's code); they run the housing's ends up the plan
        // body's faces, its lugs ending within them, as the models build it without pad ribs and slots.
        {.values = "IVTAGH4KT", .label = "shortflangebody", .changes = "V(63) = 279", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT", .label = "shortflangebody", .changes = "V(63) = 279", .code = 31, .at = kHalf},
        // An outer section as long as the housing block leaves the bored section no length: the views'
        // lines and fillets there failed and the models lost the bored section, naming no value.
        {.values = "IVTAGH4KT",
         .label = "noboredsection",
         .changes = "V(59) = 340",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW2: the outer section's length V(59) - V(57) = 300 must lie below the "
                  "housing block's length V(79) = 300 by more than 0.02: the bored section runs from the housing's "
                  "face to the outer section's start, and shorter it has no length or comes out flat"},
        {.values = "IVTAGH4KT",
         .label = "noboredsection",
         .changes = "V(59) = 340",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH2KT_SOLID13: the outer section's length V(59) - V(57) = 300 must lie below the "
                  "housing block's length V(79) = 300 by more than 0.02: the bored section runs from the housing's "
                  "face to the outer section's start, and shorter it has no length or comes out flat"},
        {.values = "IVTAGH4KT", .label = "shortboredsection", .changes = "V(59) = 339.97", .code = 21, .at = kLow},
        {.values = "IVTAGH4KT", .label = "shortboredsection", .changes = "V(59) = 339.97", .code = 31, .at = kHalf},
        // The outer section's full height V(28) - V(17) = 20 below its tip V(18) + V(19) = 200, on the
        // housing's side, on the end of its edge at V(88)/2 = 20: the outline ran down the side and
        // back (the 2D interface failed on it); it runs from the lugs' top straight to the tip.
        {.values = "IVTAGH4KT",
         .label = "sectionbelowtip",
         .changes = "V(28) = 220",
         .code = 41,
         .at = kLow,
         .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "sectionbelowtip",
         .changes = "V(28) = 220",
         .code = 51,
         .at = kLow,
         .extents = kEnd},
        // Flush with the plan body the lugs, the slots and the pad ribs have no length: the views
        // draw the lugs' ends on the body's ends.
        {.values = "IVTAGH4KT", .label = "flushflangebody", .changes = "V(63) = 300", .code = 61, .at = kHalf},
        // The flange end at -V(17) = -125, above the flange plate's start -V(60) = -150: the plate
        // starts at the end, 30 thick from there (it was refused), the third cut plate from V(45) -
        // V(17) = -105 to V(31) - V(17) = -75.
        {.values = "IVTAGH4KT",
         .label = "flangeendabove",
         .changes = "V(17) = 125",
         .code = 11,
         .note = "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 "
                 "stands clear of the ridge bar (V(41) = 190, V(40) = 20, V(62) = 60) and of the third cut plate (y = "
                 "-105 to -75) between the housing's inner walls V(37)/2 = 180, clear of every piece)",
         .at = parttest::Point{10, -125, 0},
         .solids = 119},
        // The first plug, 30 across at y = -120 within the bored section's slot, where the housing's
        // face is open, held by the end component's disc alone: a single bolt hole 88 across about
        // y = -100 bores the disc all round it, and its socket head stood apart from the housing.
        // The detailed model goes without it, saying so, and view 4 without its head.
        {.values = "IVTAGH4KT",
         .label = "firstpluginhole",
         .changes = "V(99) = 88\nV(100) = 1\nV(101) = 90",
         .code = 11,
         .note = "left out the first socket head 7 (about y = V(93) = -120, z = -V(92) = 0, V(96) = 30 across, it "
                 "lies within the bored section's slot V(40) = 20 either side of the axis from V(45) - V(17) = -180 "
                 "up, where the housing's face is open, and within the flange's bolt hole 1 of diameter V(99) = 88 "
                 "about y = -100, z = 0 through the end component's disc); left out the shaft cylinder (its circle "
                 "V(80) = 60 across about y = V(84) = 170, z = -V(85) = -60 stands clear of the ridge bar (V(41) = "
                 "190, V(40) = 20, V(62) = 60) and of the third cut plate (y = -180 to -150) between the housing's "
                 "inner walls V(37)/2 = 180, clear of every piece)",
         .at = kBom},
        {.values = "IVTAGH4KT",
         .label = "firstpluginhole",
         .changes = "V(99) = 88\nV(100) = 1\nV(101) = 90",
         .code = 41,
         .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "firstpluginhole",
         .changes = "V(99) = 88\nV(100) = 1\nV(101) = 90",
         .code = 13,
         .note = "left out the first plug (about y = V(93) = -120, z = -V(92) = 0, V(96) = 30 across, it lies within "
                 "the bored section's slot V(40) = 20 either side of the axis from V(45) - V(17) = -180 up, where the "
                 "housing's face is open, and within the flange's bolt hole 1 of diameter V(99) = 88 about y = -100, z "
                 "= 0 through the end component's disc)",
         .at = kBom},
        // A side plate's edge past the bored section's start leaves the plate no width: the view
        // draws without it, as the models go without it (it was refused).
        {.values = "IVTAGH4KT", .label = "sideplateback", .changes = "V(12) = 150", .code = 61, .at = kHalf},
        {.values = "IVTAGH4KT",
         .label = "sideplateback",
         .changes = "V(12) = 150",
         .code = 13,
         .note = "left out the side plate 9 and its hole (V(12) = 150 at or below V(59) - 0.5 = 169.5: a side plate "
                 "of no width, within the bored section's start)",
         .at = kBom},
        // View 4's bore leaves the top rib plate across its end further in than the frame (the
        // plate wider, below), across its side (the plate longer, or a larger bore lower down), or bites
        // the hub alone (further aside): each draws (they were refused in view 4 alone); a bore over
        // the plate's other side is refused naming the values (below).
        {.values = "IVTAGH4KT", .label = "framesshort", .changes = "V(29) = 1560", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "boreleftside",
         .changes = "V(84) = 150\nV(81) = 62",
         .code = 41,
         .at = kLow,
         .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "borehubonly",
         .changes = "V(85) = 76.5",
         .code = 41,
         .at = kLow,
         .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "nohubcircle",
         .changes = "V(33) = 0.001",
         .code = 51,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW5: the rib plates' width V(30) = 20 must not exceed the hub circle's "
                  "diameter V(33) = 0.001: the plates run out of the hub"},
        {.values = "IVTAGH4KT", .label = "hubbeyondcross", .changes = "V(33) = 1440", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "framesstub",
         .changes = "V(40) = 0.001",
         .code = 51,
         .at = kLow,
         .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "longframes",
         .changes = "V(40) = 40",
         .code = 41,
         .at = kLow,
         .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "longframes",
         .changes = "V(40) = 40",
         .code = 51,
         .at = kLow,
         .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "borepoint",
         .changes = "V(81) = 0.001",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the notch's radius V(81) = 0.001 must be above 0.001"},
        {.values = "IVTAGH4KT", .label = "boreonhub", .changes = "V(84) = 0\nV(98) = 300", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "borebeyondhub",
         .changes = "V(84) = 680",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH4KT: IVTAGH4KT_VIEW4: the bore of diameter V(80) = 60 about y = V(84) = 680, z = -V(85) = -60 "
                  "must lie inside the bored section or reach into it across its edge or its slot, clear of touching "
                  "them"},
        // Clear of the hub circle and of the rib plate, within the housing's bored section, the
        // bore leaves the hub whole beside it (it was refused in view 4 alone).
        {.values = "IVTAGH4KT",
         .label = "boreclearofhub",
         .changes = "V(84) = 210\nV(85) = 140",
         .code = 41,
         .at = kLow},
        // Beside the hub a bore biting into the plate's corner (across its end at x = -28.4 to 8.4
        // and its left side from y = 192) notches the plate's outline; the bore's circle closes it
        // (view 4 alone refused it, the models built it).
        {.values = "IVTAGH4KT", .label = "boreonplate", .changes = "V(84) = 250\nV(85) = 10", .code = 41, .at = kLow},
        // A bore crossing the first rib plate beyond the flange's circle, the notch bottom below
        // it: the plate's end beyond the bore stood apart; it is left out by name.
        {.values = "IVTAGH4KT",
         .label = "plateendapart",
         .changes = "V(84) = 175\nV(85) = 45",
         .code = 13,
         .note = "left out the first rib plate's end beyond the bore (the bore of radius V(81) = 58 about y = V(84) = "
                 "175, z = -V(85) = -45 crosses the plate, V(30) = 20 thick: its end beyond, out to 195, lies outside "
                 "the circle of radius 180 it stands on and above the housing's notch bottom V(61) - V(62) = 190, "
                 "clear of every piece)",
         .at = kBom,
         .solids = 18},
        // A bore about y = 184, past the plate's end 179.75, whose circle holds the plate's corner at its
        // start (the hub's width 198.8 there, 71.3 from the bore's centre) within its facets: the bore was
        // taken to bite the end alone and left that corner a sliver.
        {.values = "IVTAGH4KT",
         .label = "platecornerinbore",
         .changes = "V(30) = 17.5\nV(33) = 398\nV(81) = 72\nV(84) = 184\nV(85) = 61",
         .code = 13,
         .at = kBom,
         .solids = 18},
        // The detailed model's shaft cylinder there stands above the ridge bar, meeting no piece:
        // it is left out by name (it stood in the air).
        {.values = "IVTAGH4KT",
         .label = "boreonplate",
         .changes = "V(84) = 250\nV(85) = 10",
         .code = 11,
         .note =
             "left out the shaft cylinder (its circle V(80) = 60 across about y = V(84) = 250, z = -V(85) = -10 stands "
             "above the ridge bar's top V(41) = 190 between the housing's inner walls V(37)/2 = 180, clear of every "
             "piece)",
         .at = kBom,
         .solids = 119},
        // A bore over the plate's right side, breaking the hub circle (centred 30 right of the
        // axis, the plate's corner inside it): view 4 drew the end and the side inside the bore and
        // the bore's arc the wrong way round. It draws the plate's pieces outside the bore (the end
        // from x = -1.22, the left side) and the bore's arc within the disc and the plate.
        {.values = "IVTAGH4KT", .label = "boreoverright", .changes = "V(81) = 40\nV(85) = -30", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT",
         .label = "boreoverright",
         .changes = "V(81) = 40\nV(85) = -30",
         .code = 13,
         .at = kBom,
         .solids = 18},
        // Beside the bored section every code refuses the bore, as the simplified model did.
        {.values = "IVTAGH4KT",
         .label = "borebeyondhub",
         .changes = "V(84) = 680",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTAGH4KT: IVTAGH2KT_SOLID11: the bore of diameter V(80) = 60 about y = V(84) = 680, z = -V(85) = -60 "
             "must lie inside the bored section"},
        {.values = "IVTAGH4KT",
         .label = "boresideways",
         .changes = "V(85) = 240",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVTAGH4KT: IVTAGH4KT_VIEW4: the bore of diameter V(80) = 60 about y = V(84) = 170, z = -V(85) = -240 "
             "must lie inside the bored section"},
        // Rib plates wider than the convex end's diameter: views 2, 3 and 6 refuse them, and so do
        // the end views (they drew them).
        {.values = "IVTAGH4KT",
         .label = "wideplates",
         .changes = "V(30) = 80",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVTAGH4KT: IVTAGH4KT_VIEW4: the convex end's radius V(72) = 30 must reach half the rib plates' width "
             "V(30)/2 = 40"},
        // A bore over all of the plate beyond the hub: nothing of the plate shows, the bore's arc
        // within the hub closes the hub circle (view 4 alone refused these). Four times as wide it
        // holds three of the flange's bolt holes, which the detailed model goes without the markers
        // of.
        {.values = "IVTAGH4KT", .label = "borepastplate", .changes = "V(81) = 232", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT", .label = "boreabovehub", .changes = "V(85) = 0", .code = 41, .at = kLow},
        {.values = "IVTAGH4KT", .label = "boreabovehub", .changes = "V(85) = 0", .code = 13, .at = kBom, .solids = 18},
        // A bore whose middle lies 1 past the rib plate's end V(29)/2 = 195 and holds its end: it
        // bites the end (the plate was cut off there by a block of no width, and not built).
        {.values = "IVTAGH4KT",
         .label = "borepastplateend",
         .changes = "V(84) = 196\nV(81) = 71",
         .code = 13,
         .at = kBom,
         .solids = 18},
        {.values = "IVTAGH4KT", .label = "widebore", .changes = "V(81) = 70", .code = 41, .at = kLow, .extents = kEnd},
        {.values = "IVTAGH4KT",
         .label = "wideplates",
         .changes = "V(30) = 80",
         .code = 51,
         .status = kRefused,
         .fault =
             "IVTAGH4KT: IVTAGH4KT_VIEW5: the convex end's radius V(72) = 30 must reach half the rib plates' width "
             "V(30)/2 = 40"},
        {.values = "IVTAGH4KT", .code = 51, .at = kLow, .extents = kEnd},
        {.values = "IVTAGH4KT", .code = 61, .at = kHalf},
        {.values = "IVTAGH4KT", .code = 71, .status = kNotServed, .at = kLow},
    });
PARTTEST_FAMILY_TABLE(IVTAGH4KT, kTable);

// The shaft: a rectangle V(16) = 100 high from the origin to x = V(102) = 20, its corners the
// ends of two lines each; the far shaft end (IVTAGH2KT's, turned about x = 400) has no shaft, its
// outline starting on its end face at x = 400 (y = +-V(33)/2 = 180).
TEST(IVTAGH4KT, FirstShaftEndWithItsShaft) {
    for (int code : {21, 31, 61}) {
        const parttest::Drawing& d = kTable.result("IVTAGH4KT", code).drawing;
        for (double x : {0.0, 20.0})
            for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(x, y), 2) << code << ": " << x << " " << y;
        for (double y : {180.0, -180.0}) EXPECT_EQ(d.lineEndsAt(400, y), 2) << code << ": " << y;
        EXPECT_EQ(d.lineEndsAt(0, 180), 0) << code;
    }
}

// The shaft past the step V(71) = 30, to x = 40: the outline starts at the shaft's end and runs
// down to the slant from (30, 180) to the face (50, 195), meeting it at (40, 187.5); the step's
// corner holds only the lug's tangent.
TEST(IVTAGH4KT, ShaftPastTheStep) {
    for (int code : {21, 31, 61}) {
        const parttest::Drawing& d = kTable.result("IVTAGH4KT", code, "shaftpaststep").drawing;
        EXPECT_EQ(d.lineEndsAt(40, 187.5), 2) << code;
        EXPECT_EQ(d.lineEndsAt(30, 180), 1) << code;
        for (double y : {50.0, -50.0}) EXPECT_EQ(d.lineEndsAt(40, y), 2) << code << ": " << y;
    }
}

// View 4: the cores of the threads (0.86 V(99) across) on the bolt circle of diameter V(98) = 200,
// V(100) = 6 of them 60 degrees apart from V(101) = 30 degrees (angles from +y: -60); four from 45
// degrees at 45, 135, 225 and 315; 2.5 give two, 144 degrees apart. The circle of diameter V(16) =
// 100 and the bolt circle about the axis.
TEST(IVTAGH4KT, ViewFourBoltCircle) {
    const double core = 0.8600000143051147 * 22 / 2;
    const parttest::Drawing& d = kTable.result("IVTAGH4KT", 41).drawing;
    EXPECT_TRUE(parttest::isRing(d.circleAngles(core), -60, 60, 6, 1e-4));
    EXPECT_EQ(d.circleAngles(core).size(), 6u);
    EXPECT_EQ(d.circleAngles(50).size(), 1u);
    EXPECT_EQ(d.circleAngles(100).size(), 1u);
    const auto four = kTable.result("IVTAGH4KT", 43, "four").drawing.circleAngles(core);
    EXPECT_TRUE(parttest::isRing(four, -45, 90, 4, 1e-4));
    EXPECT_EQ(four.size(), 4u);
    const auto two = kTable.result("IVTAGH4KT", 41, "twoandahalf").drawing.circleAngles(core);
    EXPECT_TRUE(parttest::isRing(two, -60, 144, 2, 1e-4));
    EXPECT_EQ(two.size(), 2u);
    // Without the shaft's circle the bolt circle stays.
    const parttest::Drawing& plain = kTable.result("IVTAGH4KT", 41, "noshaft").drawing;
    EXPECT_EQ(plain.circleAngles(50).size(), 0u);
    EXPECT_EQ(plain.circleAngles(100).size(), 1u);
    EXPECT_EQ(plain.circleAngles(core).size(), 6u);
}

}  // namespace ivtagh4kt_family_test
