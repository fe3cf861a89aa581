// IVSYFPKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, and the facts of the family checked by hand.
//
// The main set: plate 120 x 170 x 15 (y from -30 to -15 in 3D), its centre c = 50 from the
// origin along the length (2D y = 50, 3D z = -50), bars 40 x 20 and 15 high whose outer end faces
// lie c -/+ 65 apart.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace fp_test {

using parttest::Box;
using parttest::kNotServed;

const parttest::Point kInfoA{0, -60};  // views 2, 4, 5, 7: half the plate's width
const parttest::Point kInfoB{0, -30};  // views 3 and 6: the bottom face
const parttest::Point kBom{0, -30, 0};

// The plans: the plate's centre cross 3 beyond the plate, x -/+ 63, y 50 -/+ 88.
const parttest::Extents kPlan{-63, -38, 63, 138};
// The end view: the plate's width, the hole centre lines 3 below the bottom face, the bar's top.
const parttest::Extents kEnd{-60, -33, 60, 0};
// The side view is drawn along the length (x from -35 to 135, y from -33 to 0) turned a quarter
// turn anticlockwise: (x, y) -> (-y, x).
const parttest::Extents kSide{0, -35, 33, 135};

// Detailed model: zc = -50, the plate z from -135 to 35; yR = -20, yM = -22.5; the bars from
// their top faces 30 down, at z = zc + 65 - 20 .. zc + 65 and shifted by 20 - 130.
const Box kWhole{-60, -30, -135, 60, 0, 35};
const Box kEdge{-60, -20, -135, 60, -15, 35};
const Box kUpper{-60, -22.5, -135, 60, -20, 35};
const Box kTop{-55, -20, -130, 55, -15, 30};
const Box kLower{-60, -30, -135, 60, -22.5, 35};
const Box kBar1{-20, -30, -5, 20, 0, 15};
const Box kBar2{-20, -30, -115, 20, 0, -95};
// Simplified model: the bars centred on z = 0 and -(130 - 20), 15 deep; the plate centred on
// z = -(130 - 20)/2 = -55.
const Box kBar1s{-20, -15, -10, 20, 0, 10};
const Box kBar2s{-20, -15, -120, 20, 0, -100};
const Box kPlate{-60, -30, -140, 60, -15, 30};

parttest::Row view(int code, parttest::Point at, parttest::Extents extents) {
    return {.values = "IVSYFPKT", .code = code, .at = at, .extents = extents};
}

const parttest::Table kTable(
    "IVSYFPKT",
    {
        {.values = "IVSYFPKT",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .styles = {{"solid_surface_deepskyblue4", 6}},
         .boxes = {kEdge, kUpper, kTop, kLower, kBar1, kBar2},
         .whole = kWhole},
        // Exactly three solids, each fixed on its own, no set.
        {.values = "IVSYFPKT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{"solid_surface_deepskyblue4", 3}},
         .boxes = {kBar1s, kBar2s, kPlate},
         .whole = Box{-60, -30, -140, 60, 0, 30}},
        view(21, kInfoA, kPlan),
        view(23, kInfoA, kPlan),
        view(51, kInfoA, kSide),
        view(53, kInfoA, kSide),
        view(61, kInfoB, kEnd),
        view(63, kInfoB, kEnd),
        view(71, kInfoA, kPlan),
        view(73, kInfoA, kPlan),
        {.values = "IVSYFPKT", .code = 31, .status = kNotServed, .at = kInfoB},
        {.values = "IVSYFPKT", .code = 41, .status = kNotServed, .at = kInfoA},
        {.values = "IVSYFPKT", .code = 12, .status = kNotServed},
        // Bars of no height: view 2 leaves out their lines.
        {.values = "IVSYFPKT",
         .label = "nobars",
         .changes = "V(26) = 15",
         .code = 21,
         .at = parttest::Point{0, -60},
         .extents = kPlan},
        // The models leave such bars out with a note (they were not built, naming no value); a total
        // height below the plate's thickness leaves the bars none and is refused in every code.
        {.values = "IVSYFPKT",
         .label = "nobars",
         .changes = "V(26) = 15",
         .code = 11,
         .note = "left out the bars (V(26) - V(25) = 0: no height)",
         .at = parttest::Point{0, -15, 0},
         .solids = 4},
        {.values = "IVSYFPKT",
         .label = "nobars",
         .changes = "V(26) = 15",
         .code = 13,
         .note = "left out the bars (V(26) - V(25) = 0: no height)",
         .at = parttest::Point{0, -15, 0},
         .solids = 1},
        {.values = "IVSYFPKT",
         .label = "sunkbars",
         .changes = "V(26) = 14",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the total height V(26) = 14 must be above V(25) - 0.001 = 14.999"},
        // The bars' inner ends V(30) in from their outer end faces lie over the plate while V(29) is
        // below V(12) + 2 V(30) = 210: just inside they stand on its ends; at 210 and past it (228.5)
        // they stood in the air beyond them in both models, refused in every code.
        {.values = "IVSYFPKT", .label = "barsatends", .changes = "V(29) = 209.5", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT", .label = "barsatends", .changes = "V(29) = 209.5", .code = 13, .at = kBom, .solids = 3},
        {.values = "IVSYFPKT", .label = "barsatends", .changes = "V(29) = 209.5", .code = 51, .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "barsoffplate",
         .changes = "V(29) = 210",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the bars' span, their inner ends over the plate, V(29) = 210 must be below V(12) + 2 "
                  "V(30) = 210"},
        {.values = "IVSYFPKT",
         .label = "barsoffplate",
         .changes = "V(29) = 210",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the bars' span, their inner ends over the plate, V(29) = 210 must be below V(12) + 2 "
                  "V(30) = 210"},
        // PartValues(33) is not read.
        {.values = "IVSYFPKT", .label = "value33", .changes = "V(33) = 0", .code = 71, .at = kInfoA, .extents = kPlan},
        // Holes wider than both the plate's side and its end allow (at x = -/+50 in a plate 120
        // wide, y = 50 -/+ 70 in one 170 long): refused by name before anything is built (the kernel
        // refused the plate's layers, reported as not built), in every code (the views drew them).
        {.values = "IVSYFPKT",
         .label = "holesacrossedge",
         .changes = "V(19) = 36",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the holes V(19) = 36 at V(13) = 100 by V(16) = 140 notch both the plate's sides and its "
                  "ends: (V(11) - V(13))/2 = 10 or (V(12) - V(16))/2 = 15 must be above V(19)/2 = 18"},
        // Holes past the plate's sides (x = -/+56, 4.5 wide, the side at 60) or its ends (y = 50
        // -/+ 81 against 85) notch them: the plans draw the notches' arcs in the outline, the side
        // and end views the notches' edges, the model bores the holes through the plate (its rounded
        // edge in four pieces). They were refused.
        {.values = "IVSYFPKT",
         .label = "sidenotches",
         .changes = "V(13) = 112",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 9},
        {.values = "IVSYFPKT",
         .label = "sidenotches",
         .changes = "V(13) = 112",
         .code = 21,
         .at = kInfoA,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVSYFPKT", .label = "sidenotches", .changes = "V(13) = 112", .code = 51, .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "endnotches",
         .changes = "V(16) = 162",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 9},
        {.values = "IVSYFPKT", .label = "endnotches", .changes = "V(16) = 162", .code = 61, .at = kInfoB},
        {.values = "IVSYFPKT", .label = "endnotches", .changes = "V(16) = 162", .code = 71, .at = kInfoA},
        // Holes whose centres lie beyond the plate's sides (x = -/+62.5) or ends (y = 50 -/+ 87) still
        // reach into it and notch it as above (they were refused at the edge); notches 2 deep leave the
        // rounded edge V(24) = 5 whole (six solids). A hole wholly beyond the edge, or touching it from
        // outside, is refused by name.
        {.values = "IVSYFPKT",
         .label = "sidenotchesbeyond",
         .changes = "V(13) = 125",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 6},
        {.values = "IVSYFPKT",
         .label = "sidenotchesbeyond",
         .changes = "V(13) = 125",
         .code = 21,
         .at = kInfoA,
         .counts = {{"CIRCLE", 0}}},
        {.values = "IVSYFPKT", .label = "sidenotchesbeyond", .changes = "V(13) = 125", .code = 51, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "sidenotchesbeyond", .changes = "V(13) = 125", .code = 61, .at = kInfoB},
        {.values = "IVSYFPKT",
         .label = "endnotchesbeyond",
         .changes = "V(16) = 174",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 6},
        {.values = "IVSYFPKT", .label = "endnotchesbeyond", .changes = "V(16) = 174", .code = 61, .at = kInfoB},
        {.values = "IVSYFPKT", .label = "endnotchesbeyond", .changes = "V(16) = 174", .code = 71, .at = kInfoA},
        // Holes wholly beyond the plate's sides or ends, or touching them from outside, bore nothing:
        // every code leaves them out, the detailed model with a note, the views without their circles,
        // edges and crosses.
        {.values = "IVSYFPKT",
         .label = "holesbeyondside",
         .changes = "V(13) = 130",
         .code = 11,
         .note = "left out the holes (the holes V(19) = 9 at V(13) = 130 by V(16) = 140 lie beyond the plate V(11) = "
                 "120 by V(12) = 170)",
         .at = kBom,
         .solids = 6,
         .boxes = {kEdge, kUpper, kTop, kLower, kBar1, kBar2}},
        {.values = "IVSYFPKT", .label = "holesbeyondside", .changes = "V(13) = 130", .code = 13, .at = kBom},
        {.values = "IVSYFPKT", .label = "holesbeyondside", .changes = "V(13) = 130", .code = 21, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "holesbeyondside", .changes = "V(13) = 130", .code = 51, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "holesbeyondside", .changes = "V(13) = 130", .code = 61, .at = kInfoB},
        {.values = "IVSYFPKT", .label = "holesbeyondside", .changes = "V(13) = 130", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "holesbeyondend", .changes = "V(12) = 100.5", .code = 51, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "holesbeyondend", .changes = "V(12) = 100.5", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "holestouchsidefromoutside",
         .changes = "V(16) = 178.9995",
         .code = 11,
         .note = "left out the holes (the holes V(19) = 9 at V(13) = 100 by V(16) = 179 lie beyond the plate V(11) = "
                 "120 by V(12) = 170)",
         .at = kBom,
         .solids = 6},
        {.values = "IVSYFPKT",
         .label = "holestouchsidefromoutside",
         .changes = "V(16) = 178.9995",
         .code = 21,
         .at = kInfoA},
        // A hole touching the plate's edge would leave a sliver; notches reaching the corners' arcs
        // the outline cannot take: refused by name in every code.
        {.values = "IVSYFPKT",
         .label = "holestouchside",
         .changes = "V(13) = 111",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the holes V(19) = 9 at V(13) = 111 by V(16) = 140 touch the plate's edge: (V(11) - "
                  "V(13))/2 = 4.5 and (V(12) - V(16))/2 = 15 must differ from V(19)/2 = 4.5"},
        {.values = "IVSYFPKT",
         .label = "notchesincorners",
         .changes = "V(13) = 112\nV(16) = 155",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the holes V(19) = 9 at V(13) = 112 by V(16) = 155 notch the plate's sides into its "
                  "corners' arcs: V(16) + V(19) = 164 must be below V(12) - 2 V(24) = 160"},
        {.values = "IVSYFPKT",
         .label = "holesinedge",
         .changes = "V(24) = 6",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .boxes = {Box{-60, -21, -135, 60, -15, 35}, Box{-60, -22.5, -135, 60, -21, 35},
                   Box{-54, -21, -129, 54, -15, 29}, kLower, kBar1, kBar2},
         .whole = kWhole},
        {.values = "IVSYFPKT", .label = "holesinedge", .changes = "V(24) = 6", .code = 21, .at = kInfoA},
        // An edge radius of half the plate's thickness rounds its whole upper half: the model leaves
        // the upper layer out by name, the side views round the edge down to the lower half; a
        // larger radius is refused in every code.
        {.values = "IVSYFPKT",
         .label = "allrounded",
         .changes = "V(24) = 7.5",
         .code = 11,
         .note = "left out the plate's upper layer (V(25)/2 - V(24) = 0: no height)",
         .at = kBom,
         .solids = 5,
         .whole = kWhole},
        {.values = "IVSYFPKT", .label = "allrounded", .changes = "V(24) = 7.5", .code = 51, .at = kInfoA},
        // An upper layer a few thousandths high (0.002) is thinner than the model's file holds: the
        // rounded edge and the top layer reach down to the lower half in its place (it came out
        // flat, failing the part, naming no value).
        {.values = "IVSYFPKT",
         .label = "thinupper",
         .changes = "V(24) = 7.498",
         .code = 11,
         .at = kBom,
         .solids = 5,
         .boxes = {Box{-60, -22.5, -135, 60, -15, 35}, Box{-52.502, -22.5, -127.502, 52.502, -15, 27.502}, kLower,
                   kBar1, kBar2},
         .whole = kWhole},
        {.values = "IVSYFPKT",
         .label = "edgepasthalf",
         .changes = "V(24) = 7.501",
         .code = 61,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the plate's edge radius V(24) = 7.501 must be at most V(25)/2 = 7.5: the rounded "
                  "edge lies in the plate's upper half"},
        // Holes at the plate's corners (x -/+55.25 and 50 -/+80.25 in a plate rounded by 7 about
        // x -/+53 and 50 -/+78) reaching past the corner's arc: refused by name in every code.
        {.values = "IVSYFPKT",
         .label = "holespastcorner",
         .changes = "V(13) = 110.5\nV(16) = 160.5\nV(24) = 7",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the holes V(19) = 9 at V(13) = 110.5 by V(16) = 160.5 reach 7.68198 from the centre "
                  "of the plate's corner V(24) = 7: they must lie inside it"},
        {.values = "IVSYFPKT",
         .label = "holesatcorner",
         .changes = "V(13) = 110.5\nV(16) = 160.5",
         .code = 11,
         .at = kBom,
         .solids = 6,
         .whole = kWhole},
        // A recess wider than the plate (the model left the plate's lower half out), arms beyond the
        // holes (view 7 failed in a 2D routine): refused naming the rule.
        {.values = "IVSYFPKT",
         .label = "widerecess",
         .changes = "V(14) = 240",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the recess's width V(14) = 240 must be below V(11) = 120"},
        {.values = "IVSYFPKT",
         .label = "widearms",
         .changes = "V(32) = 320",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the arms' outer width V(32) = 320 must be below V(11) = 120"},
        // View 7's arms no wider than the recess's middle V(14) = 60 have no width: the plan from below
        // draws the middle alone (they were refused); the other codes never read V(32).
        {.values = "IVSYFPKT", .label = "noplanarms", .changes = "V(32) = 60", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "narrowplanarms", .changes = "V(32) = 40", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "narrowplanarms", .changes = "V(32) = 40", .code = 11, .at = kBom, .solids = 6},
        // View 7's arms past the holes' pitch across draw where they end before the holes along
        // (they were refused from V(13) = 100 on); their end fillets V(22) reach the flank up to 120
        // (error 91 in ARCF2E there).
        {.values = "IVSYFPKT", .label = "arms110", .changes = "V(32) = 110", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "arms120",
         .changes = "V(32) = 120\nV(11) = 130",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the arms' outer width V(32) = 120 must be below V(14) + 4 V(21) + 4 V(22) = 120"},
        // The model's arms run along the length: a span of 140 builds (refused by the width, 120); wide
        // arms reach the holes only where they run past them along too.
        {.values = "IVSYFPKT", .label = "span140", .changes = "V(18) = 140", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT", .label = "arms25", .changes = "V(21) = 25", .code = 11, .at = kBom, .solids = 6},
        // A span past the plate's ends (V(18)/2 + V(22) = 95 against 85) opens the arms there: the lower
        // half is built in four pieces, beside the arms (x beyond -/+40) and beyond the recess's middle
        // (z from zc -/+ 30 to the ends); it was refused. The arms' outer sides cut the ends inside
        // the plate's corners V(24), or the size is refused.
        {.values = "IVSYFPKT",
         .label = "armsthroughends",
         .changes = "V(18) = 180",
         .code = 11,
         .at = kBom,
         .solids = 9,
         .boxes = {kEdge, kUpper, kTop, Box{-60, -30, -135, -40, -22.5, 35}, Box{40, -30, -135, 60, -22.5, 35},
                   Box{-30, -30, -20, 30, -22.5, 35}, Box{-30, -30, -135, 30, -22.5, -80}, kBar1, kBar2},
         .whole = kWhole},
        {.values = "IVSYFPKT", .label = "armsthroughends", .changes = "V(18) = 180", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "armsthroughwindow",
         .changes = "V(18) = 180\nV(31) = 85\nV(13) = 112",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 12},
        {.values = "IVSYFPKT",
         .label = "armsthroughcorners",
         .changes = "V(18) = 180\nV(13) = 140\nV(21) = 23\nV(24) = 7",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the model's arms, their span V(18) + 2 V(22) = 190 running out through the plate's "
                  "ends V(12) = 170, V(14) + 2 V(21) = 106 across, must cut them inside their corners: below "
                  "V(11) - 2 V(24) = 106"},
        {.values = "IVSYFPKT",
         .label = "armsinsidecorners",
         .changes = "V(18) = 180\nV(13) = 140\nV(21) = 22.9\nV(24) = 7",
         .code = 11,
         .note = "left out the holes (the holes V(19) = 9 at V(13) = 140 by V(16) = 140 lie beyond the plate "
                 "V(11) = 120 by V(12) = 170)",
         .at = kBom,
         .solids = 9},
        {.values = "IVSYFPKT",
         .label = "armsonholes",
         .changes = "V(21) = 25\nV(18) = 140",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the model's arms reach the holes V(19) = 9: V(14) + 2 V(21) = 110 must be below "
                  "V(13) - V(19) = 91, or V(18) + 2 V(22) = 150 below V(16) - V(19) = 131"},
        // Sizes of 0 the plans and the side view draw a filleted outline of (the 2D interface failed
        // on the fillet, naming no value), holes along so close that they cut into each other, and
        // arms' end fillets wider than the arms' end (the kernel left the plate's layers out): each
        // refused by name; nearby good values still draw.
        {.values = "IVSYFPKT",
         .label = "noplatewidth",
         .changes = "V(11) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the plate's width V(11) = 0 must be above 0"},
        {.values = "IVSYFPKT",
         .label = "noplatelength",
         .changes = "V(12) = 0",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the plate's length V(12) = 0 must be above 0"},
        {.values = "IVSYFPKT",
         .label = "nothickness",
         .changes = "V(25) = 0",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the plate's thickness V(25) = 0 must be above 0"},
        {.values = "IVSYFPKT",
         .label = "nowindowwidth",
         .changes = "V(28) = 0",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's width V(28) = 0 must be above 0"},
        {.values = "IVSYFPKT",
         .label = "nowindowlength",
         .changes = "V(31) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's length V(31) = 0 must be above 0"},
        {.values = "IVSYFPKT",
         .label = "narrowwindow",
         .changes = "V(28) = 0.1\nV(31) = 0.1",
         .code = 21,
         .at = kInfoA,
         .extents = kPlan},
        {.values = "IVSYFPKT",
         .label = "holesalongtouch",
         .changes = "V(16) = 0.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the holes' pitch along V(16) = 0.001 must be above V(19) = 9"},
        {.values = "IVSYFPKT",
         .label = "holesalongapart",
         .changes = "V(16) = 10",
         .code = 11,
         .at = kBom,
         .solids = 6},
        // The arms' ends, V(21) wide, take 0.6 V(21) at their inner corners; a wide end radius V(22)
        // takes the rest at the outer ones, where the two meet (such sizes were refused in every code
        // above V(21)/1.5: arms 7.49 wide left the model's lower half unbuilt with an end radius of 5).
        {.values = "IVSYFPKT", .label = "widearmradius", .changes = "V(22) = 20", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT", .label = "armradius7.5", .changes = "V(22) = 7.5", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "armradius", .changes = "V(22) = 6.5", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT", .label = "narrowarms", .changes = "V(21) = 7.49", .code = 11, .at = kBom, .solids = 6},
        // The inner rounding 0.6 V(21) = 6 also takes the arm's side beside the recess's middle,
        // V(18)/2 + V(22) - V(15)/2 = 5.9 long: it ends there (it overran the side by 0.1 and the
        // lower half came out invalid, "a face's boundary turns straight back on itself").
        {.values = "IVSYFPKT", .label = "shortarmside", .changes = "V(18) = 61.8", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT", .label = "arms7.5", .changes = "V(21) = 7.5", .code = 11, .at = kBom, .solids = 6},
        // A window longer than the recess's middle (70 and 78 against 60) runs through the lower
        // half beyond its ends: the model cuts it through (six solids), view 7 draws the ends from the
        // window's sides out to the arms (it was refused). Too wide there for the ends' fillets, or
        // past them by a sliver, it is refused in every code.
        {.values = "IVSYFPKT",
         .label = "windowpastrecess",
         .changes = "V(31) = 70",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 6},
        {.values = "IVSYFPKT", .label = "windowpastrecess", .changes = "V(31) = 70", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "widewindowpastrecess",
         .changes = "V(31) = 78\nV(28) = 50",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 6},
        {.values = "IVSYFPKT",
         .label = "widewindowpastrecess",
         .changes = "V(31) = 78\nV(28) = 50",
         .code = 71,
         .at = kInfoA},
        {.values = "IVSYFPKT",
         .label = "windowpastrecessends",
         .changes = "V(31) = 70\nV(28) = 56",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window V(28) = 56 by V(31) = 70 passes the recess's ends V(15) = 60, 56 wide there: "
                  "that must be below V(14) - 2 V(20) = 54, the ends and their fillets beside it"},
        {.values = "IVSYFPKT",
         .label = "windowslivers",
         .changes = "V(31) = 60.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's length V(31) = 60.001 must be at most the recess's length V(15) = 60 or "
                  "above it by more than 0.002"},
        // The detailed model's square window wider than the recess's arms (a window of 90 in a recess
        // 100 long, its arms' outer sides at 80; one of 50 with the recess's middle 25 wide) is cut
        // through the lower half too (it was refused); as wide as the arms it needs no cut. Past them
        // by a sliver, ending on the arms' ends (100) or on the top layer's edge (110) it is refused.
        {.values = "IVSYFPKT",
         .label = "windowpastarms",
         .changes = "V(31) = 90\nV(15) = 100",
         .code = 11,
         .at = kBom,
         .whole = kWhole,
         .stepSolids = 6},
        {.values = "IVSYFPKT", .label = "narrowrecess", .changes = "V(14) = 25", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT", .label = "narrowrecess", .changes = "V(14) = 25", .code = 71, .at = kInfoA},
        {.values = "IVSYFPKT", .label = "windowasarms", .changes = "V(14) = 30", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT",
         .label = "windowarmsliver",
         .changes = "V(31) = 80.001\nV(15) = 100",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's length V(31) = 80.001 must be at most V(14) + 2 V(21) = 80 or above it by "
                  "more than 0.002"},
        {.values = "IVSYFPKT",
         .label = "windowonarmends",
         .changes = "V(31) = 100",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's length V(31) = 100 must differ from the arms' span V(18) + 2 V(22) = 100 by "
                  "more than 0.002: cut through the lower half, the window would end on the arms' ends"},
        {.values = "IVSYFPKT", .label = "widewindow", .changes = "V(31) = 101", .code = 11, .at = kBom, .solids = 6},
        {.values = "IVSYFPKT",
         .label = "windowattoplayer",
         .changes = "V(31) = 110",
         .code = 71,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's length V(31) = 110 must be below the plate's top layer, the smaller of "
                  "V(11) and V(12) less 2 V(24) = 110"},
        // The simplified model's window through the plate: of some width and inside the plate (the
        // kernel left the plate out); the detailed model does not read V(28).
        {.values = "IVSYFPKT",
         .label = "nowindowwidth",
         .changes = "V(28) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's width V(28) = 0 must be above 0.001"},
        {.values = "IVSYFPKT",
         .label = "widewindow",
         .changes = "V(28) = 121",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVSYFPKT: the window's width V(28) = 121 must be below V(11) = 120"},
        {.values = "IVSYFPKT", .label = "nowindowwidth", .changes = "V(28) = 0", .code = 11, .at = kBom, .solids = 6},
    });
PARTTEST_FAMILY_TABLE(IVSYFPKT, kTable);

// TotalHeight = PlateThickness omits the six bar lines of each half, and nothing else.
TEST(IVSYFPKT, NoBarLinesWithoutBarHeight) {
    const parttest::Drawing &bars = kTable.result("IVSYFPKT", 21).drawing,
                            &none = kTable.result("IVSYFPKT", 21, "nobars").drawing;
    EXPECT_EQ(bars.linesNotIn(none).size(), 12u);
    EXPECT_TRUE(none.linesNotIn(bars).empty());
    // The bars' outer ends at c -/+ 65 = 115 and -15, x from -20 to 20.
    EXPECT_EQ(bars.horizontalAt(115), (std::pair{-20.0, 20.0}));
    EXPECT_EQ(bars.horizontalAt(-15), (std::pair{-20.0, 20.0}));
    // Four holes in both plans.
    EXPECT_EQ(bars.circleRadii(), (std::multiset<double>{4.5, 4.5, 4.5, 4.5}));
}

// Holes beyond the plate: the plans draw no hole circles, the end view no hole edges or centre
// lines (and nothing else differs).
TEST(IVSYFPKT, HolesBeyondThePlate) {
    EXPECT_TRUE(kTable.result("IVSYFPKT", 21, "holesbeyondside").drawing.circleRadii().empty());
    EXPECT_TRUE(kTable.result("IVSYFPKT", 71, "holesbeyondside").drawing.circleRadii().empty());
    const parttest::Drawing &main = kTable.result("IVSYFPKT", 61).drawing,
                            &beyond = kTable.result("IVSYFPKT", 61, "holesbeyondside").drawing;
    EXPECT_EQ(main.linesNotIn(beyond).size(), 6u);
    EXPECT_TRUE(beyond.linesNotIn(main).empty());
}

// The underside view draws the recess arms' ends with arcs of radius ArmWidth; the plan from the
// bars' side no recess.
TEST(IVSYFPKT, RecessOnlyFromBelow) {
    EXPECT_EQ(kTable.result("IVSYFPKT", 21).drawing.arcsOfRadius(10), 0);
    EXPECT_EQ(kTable.result("IVSYFPKT", 71).drawing.arcsOfRadius(10), 4);
    EXPECT_EQ(kTable.result("IVSYFPKT", 71, "value33").report["entities"],
              kTable.result("IVSYFPKT", 71).report["entities"]);
}

// Arms no wider than the recess's middle: view 7 draws no arm ends, the middle's sides running
// straight between its corners' fillets V(20) = 3, from c - 30 to c + 30.
TEST(IVSYFPKT, NoPlanArmsWithinTheRecess) {
    const parttest::Drawing& main = kTable.result("IVSYFPKT", 71).drawing;
    for (const char* label : {"noplanarms", "narrowplanarms"}) {
        const parttest::Drawing& plan = kTable.result("IVSYFPKT", 71, label).drawing;
        EXPECT_EQ(plan.arcsOfRadius(10), 0) << label;
        for (double x : {-30.0, 30.0}) {
            EXPECT_EQ(plan.lineEndsAt(x, 23), 1) << label;
            EXPECT_EQ(plan.lineEndsAt(x, 77), 1) << label;
            EXPECT_EQ(main.lineEndsAt(x, 77), 0);
        }
    }
}

}  // namespace fp_test
