// IVMABRFBKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: shell 200 across to x = 60, the shoulder a quarter circle of radius 50 about
// (60, 50) to the bore of diameter 100 at x = 110; arms 40 to 160 across and 16 wide from x = 60 to
// 104, ribs 6 thick whose edge of radius 58.4 about (60, 41.6) joins them to the shell; the end
// plate 100 across.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "parttest/family_table.h"

namespace ivmabrfbkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -100};
const parttest::Point kBom{0, -100, 0};

// View 2: the outline from x = 0 to 110 within y = +-100, the centre line 1.1 * 52 either side
// of x = 52. Views 4 and 5: the shell circle of radius 100, the centre lines 105 either side.
const parttest::Extents kView2{52 - 57.2, -100, 110, 100};
const parttest::Extents kEnd{-105, -105, 105, 105};

const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kGray = "solid_surface_darkslategray";
const Box kShell{0, -100, -100, 110, 100, 100};
const Box kPlate{94, -50, -50, 106, 50, 50};
const Box kArmUp{60, 20, -8, 104, 80, 8};
const Box kArmDown{60, -80, -8, 104, -20, 8};
const Box kRibDown{60, -100, -3, 104, -80, 3};
const Box kRibBack{60, -3, -100, 104, 3, -80};
// Mode 3: the plate from x = 60 to 104 and 160 wide, 16 thick, and the forked plate from x = 30
// to 104 and 200 wide, 6 thick, each with its copy turned about x.
const Box kPlate1{60, -80, -8, 104, 80, 8};
const Box kPlate1Turned{60, -8, -80, 104, 8, 80};
const Box kFork{30, -100, -3, 104, 100, 3};
const Box kForkTurned{30, -3, -100, 104, 3, 100};

const std::string kWideArms = "V(12) = 60\nV(19) = 180  # |V(19) - V(12)|/2 = 60 above the shoulder radius 50";
const std::string kWidePlate = "V(22) = 210  # |V(22) - V(12)|/2 = 55 above the shoulder radius 50";
// The shell's edge (10, 100) and the end (110, 50) 111.8 apart, more than twice the shoulder
// radius 50: the shoulder rounds the corner, flat along the shell to (60, 100), a quarter circle
// about (60, 50) to the end plate's edge (110, 50).
const std::string kRounded = "V(13) = 10";
// The shell's edge (60, 125) and the end (90, 37.5) 92.5 apart, more than 80: the corner's side
// along the shell (30) is shorter than the radius 40, so the arc runs from the shell's edge to the
// end face, tangent to it at (90, 125 - sqrt(30 * 50)), and on flat down it.
const std::string kRoundedShort = "V(11) = 250\nV(12) = 75\nV(14) = 40\nV(18) = 90";

// The simplified model's five solids in their boxes, on the main set with the changes.
parttest::Row simplifiedModel(std::string label, std::string changes) {
    return {.values = "IVMABRFBKT",
            .label = std::move(label),
            .changes = std::move(changes),
            .code = 13,
            .at = kBom,
            .solids = 5,
            .styles = {{kBlue, 5}},
            .boxes = {kShell, kPlate1, kPlate1Turned, kFork, kForkTurned}};
}

const parttest::Table kTable(
    "IVMABRFBKT",
    {
        {.values = "IVMABRFBKT",
         .code = 11,
         .at = kBom,
         .solids = 10,
         .styles = {{kBlue, 9}, {kGray, 1}},
         .boxes = {kShell, kPlate, kArmUp, kArmDown, kRibDown, kRibBack}},
        {.values = "IVMABRFBKT",
         .code = 13,
         .at = kBom,
         .solids = 5,
         .styles = {{kBlue, 5}},
         .boxes = {kShell, kPlate1, kPlate1Turned, kFork, kForkTurned}},
        {.values = "IVMABRFBKT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVMABRFBKT", .code = 23, .at = kBelow, .extents = kView2},
        {.values = "IVMABRFBKT", .code = 41, .at = kBelow, .extents = kEnd},
        {.values = "IVMABRFBKT", .code = 51, .at = kBelow, .extents = kEnd},
        // Mode 2 before any record; views 3, 6, 7 and 0 after theirs.
        {.values = "IVMABRFBKT", .code = 52, .status = kNotServed},
        {.values = "IVMABRFBKT", .code = 31, .status = kNotServed, .at = kBelow},
        {.values = "IVMABRFBKT", .code = 61, .status = kNotServed, .at = kBelow},
        {.values = "IVMABRFBKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        // The end views' ribs and arms must cross their circles between V(16)/2 and 0.6 V(11): arms
        // of a thousandth, an end plate past that reach, arms starting beyond the arms' circle are
        // refused by name (the views failed with an error of the 2D interface); ribs four times as
        // thick still cross.
        {.values = "IVMABRFBKT",
         .label = "thinarms",
         .changes = "V(19) = 0.001",
         .code = 51,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the ribs' sides at V(21)/2 = 3 do not cross the circle V(19) = 0.001 "
                  "between the arms' inner diameter V(16)/2 = 20 and 0.6 V(11) = 120"},
        {.values = "IVMABRFBKT",
         .label = "wideplate",
         .changes = "V(22) = 400",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the arms' sides at V(20)/2 = 8 do not cross the circle V(22) = 400 "
                  "between the arms' inner diameter V(16)/2 = 20 and 0.6 V(11) = 120"},
        {.values = "IVMABRFBKT",
         .label = "farstart",
         .changes = "V(16) = 160",
         .code = 51,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the ribs' sides at V(21)/2 = 3 do not cross the circle V(19) = 160 "
                  "between the arms' inner diameter V(16)/2 = 80 and 0.6 V(11) = 120"},
        {.values = "IVMABRFBKT",
         .label = "thickribs",
         .changes = "V(21) = 24",
         .code = 51,
         .at = kBelow,
         .extents = kEnd},
        // The ribs' edge radius 0 draws the edge straight.
        {.values = "IVMABRFBKT",
         .label = "straightribs",
         .changes = "V(15) = 0",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        {.values = "IVMABRFBKT",
         .label = "straightribs",
         .changes = "V(15) = 0",
         .code = 23,
         .at = kBelow,
         .extents = kView2},
        // Ribs as wide as thick: view 2 leaves out the lines at the bottom of the shoulder.
        {.values = "IVMABRFBKT",
         .label = "thickribs",
         .changes = "V(21) = 16",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        // V(11) = 192 widens the arms to 1.015 V(19)/2 (the shell, shoulder and ribs kept
        // consistent: shoulder about (60, 46) to the bore 92 across, rib edge 68.5 about (60, 27.5)).
        {.values = "IVMABRFBKT",
         .label = "d192",
         .changes = "V(11) = 192\nV(12) = 92\nV(15) = 68.5\nV(22) = 92",
         .code = 11,
         .at = parttest::Point{0, -96, 0},
         .solids = 10,
         .boxes = {{0, -96, -96, 110, 96, 96}, {60, 20, -8, 104, 81.2, 8}}},
        // Arms beyond the reach of the shoulder's circle about (V13, V12/2): view 2 ends the lines
        // of the arm and rib seen edge on where the arms' outer line meets the shoulder as drawn
        // (every code refused the size). An end plate beyond that reach: the simplified model ends
        // the shoulder at the overall length, as the detailed model does (it refused the size the
        // other codes drew).
        {.values = "IVMABRFBKT", .label = "widearms", .changes = kWideArms, .code = 21, .at = kBelow},
        {.values = "IVMABRFBKT", .label = "widearms", .changes = kWideArms, .code = 11, .at = kBom, .solids = 10},
        {.values = "IVMABRFBKT", .label = "wideplate", .changes = kWidePlate, .code = 13, .at = kBom, .solids = 5},
        // Shoulder ends further apart than twice its radius: the rounding of the corner between the
        // shell and the end face, in every code (they were refused).
        {.values = "IVMABRFBKT", .label = "rounded", .changes = kRounded, .code = 21, .at = kBelow},
        {.values = "IVMABRFBKT",
         .label = "rounded",
         .changes = kRounded,
         .code = 11,
         .at = kBom,
         .solids = 10,
         .boxes = {kShell, kPlate, {10, 20, -8, 104, 80, 8}}},
        {.values = "IVMABRFBKT", .label = "rounded", .changes = kRounded, .code = 13, .at = kBom, .solids = 5},
        {.values = "IVMABRFBKT",
         .label = "roundedshort",
         .changes = kRoundedShort,
         .code = 21,
         .at = parttest::Point{0, -125},
         .extents = parttest::Extents{52 - 57.2, -125, 52 + 57.2, 125}},
        {.values = "IVMABRFBKT",
         .label = "roundedshort",
         .changes = kRoundedShort,
         .code = 11,
         .at = parttest::Point{0, -125, 0},
         .solids = 10,
         .boxes = {{0, -125, -125, 90, 125, 125}}},
        // A shoulder's end below the arms' inner line: the end face runs on as one line.
        {.values = "IVMABRFBKT",
         .label = "lowshoulder",
         .changes = "V(12) = 20\nV(13) = 45\nV(14) = 40\nV(18) = 137",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRFBKT",
         .label = "outsidecentre",
         .changes = "V(12) = 400",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID11: the shoulder arc's centre diameter V(12) = 400 must be below the "
                  "shell diameter V(11) = 200"},
        // The kernel puts an arc's ends where the rays from its centre meet it: where the values put
        // the shell's edge or the end plate's off the shoulder's circle about (V13, V12/2), the model
        // takes the arc of radius V(14) through both, as view 2 does (it was refused, a torn outline
        // before that); an overall length before the shoulder's start is refused.
        {.values = "IVMABRFBKT",
         .label = "flatshoulder",
         .changes = "V(14) = 200",
         .code = 11,
         .at = kBom,
         .solids = 10},
        {.values = "IVMABRFBKT",
         .label = "flatshoulder",
         .changes = "V(14) = 200",
         .code = 13,
         .at = kBom,
         .solids = 5},
        // A centre on the axis with a shoulder that spans to the end (111.8 of 2 V14 = 120) and arms it
        // reaches (V19/2 = 45 of V14 = 60); with V14 = 50 the views' shoulder rounds the corner down
        // to the axis and meets the arms' outer line of 160 (every code refused the size).
        {.values = "IVMABRFBKT",
         .label = "centreonaxis",
         .changes = "V(12) = 0\nV(14) = 60\nV(19) = 90",
         .code = 11,
         .at = kBom,
         .solids = 10},
        {.values = "IVMABRFBKT",
         .label = "centreonaxiswidearms",
         .changes = "V(12) = 0",
         .code = 11,
         .at = kBom,
         .solids = 10},
        {.values = "IVMABRFBKT",
         .label = "centreonaxiswidearms",
         .changes = "V(12) = 0",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        {.values = "IVMABRFBKT",
         .label = "nolength",
         .changes = "V(18) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID11: the overall length V(18) = 0 must lie beyond the shoulder's start "
                  "V(13) = 60: the shoulder runs from there to the end plate"},
        // View 2: a shell of no length (the simplified model's forked plate starts at half of it),
        // arms ending before the shoulder (the view failed in the 2D interface); the model's
        // shoulder and solids the kernel cannot build.
        {.values = "IVMABRFBKT",
         .label = "shortshoulder",
         .changes = "V(13) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the shoulder's start V(13) = 0 must be above 0.002"},
        {.values = "IVMABRFBKT",
         .label = "shortarms",
         .changes = "V(17) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the arms' end face V(17) = 0 must lie beyond the shoulder's start "
                  "V(13) = 60: the arms and ribs run from there to it"},
        // Arms ending before the shoulder's start: the detailed model's ribs came out far outside the
        // shell (to x = 190, 140 off the axis) while view 2 refused the size; every code refuses it.
        {.values = "IVMABRFBKT",
         .label = "armsbeforeshoulder",
         .changes = "V(13) = 76\nV(17) = 73",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID11: the arms' end face V(17) = 73 must lie beyond the shoulder's start "
                  "V(13) = 76: the arms and ribs run from there to it"},
        // A wider shell alone moves the shoulder's centre off (V13, V12/2): the arc of radius 50
        // from (110, 50) to (60, 111.5) meets the arms' outer line at 107.8, past their end face
        // 104, so the arms end inside the shell and their outer line is not drawn (it failed with
        // error 86 in the 2D interface); at V(11) = 211 it meets it at 103.9.
        {.values = "IVMABRFBKT",
         .label = "wideshell",
         .changes = "V(11) = 223",
         .code = 21,
         .at = parttest::Point{0, -111.5}},
        // Arms ending well inside the shell: the ribs' edges end on their end face as short arcs
        // within the outline (they were drawn as circles round the shell before the rule moved).
        {.values = "IVMABRFBKT",
         .label = "shortarms795",
         .changes = "V(17) = 79.5",
         .code = 21,
         .at = kBelow,
         .extents = parttest::Extents{39.75 - 43.725, -100, 110, 100}},
        {.values = "IVMABRFBKT",
         .label = "shell211",
         .changes = "V(11) = 211",
         .code = 21,
         .at = parttest::Point{0, -105.5}},
        // A short shoulder, 13 long and 50 high: the arc of radius 50 turns about the centre on the
        // side of (V13, V12/2), as in the models, and meets the arms' outer line at 74 (about the
        // far centre it was hollow and crossed that line at 59.8, before the shell's edge, and the
        // view refused a size the models and end views drew).
        {.values = "IVMABRFBKT",
         .label = "shortshoulder13",
         .changes = "V(13) = 61.5\nV(18) = 74.5",
         .code = 21,
         .at = kBelow,
         .extents = parttest::Extents{52 - 57.2, -100, 104 + 5.2, 100}},
        // Arms ending so far out that the ribs' edge V(15) cannot span to them: the edge leaves the
        // shell on its arc of radius V(15) tangent to the shell and runs straight on to the arms, in
        // view 2 and the detailed model (every code refused the size); just above the kernel's
        // tolerance the arc is too short to draw and the edge runs straight from the shell's edge.
        {.values = "IVMABRFBKT", .label = "fararms", .changes = "V(17) = 199", .code = 13, .at = kBom, .solids = 5},
        {.values = "IVMABRFBKT", .label = "farribs", .changes = "V(17) = 208", .code = 21, .at = kBelow},
        {.values = "IVMABRFBKT", .label = "farribs", .changes = "V(17) = 208", .code = 11, .at = kBom, .solids = 10},
        {.values = "IVMABRFBKT", .label = "tinyribedge", .changes = "V(15) = 0.0015", .code = 21, .at = kBelow},
        {.values = "IVMABRFBKT",
         .label = "tinyribedge",
         .changes = "V(15) = 0.0015",
         .code = 11,
         .at = kBom,
         .solids = 10},
        {.values = "IVMABRFBKT",
         .label = "noribedge",
         .changes = "V(15) = 0.0005",
         .code = 51,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the ribs' edge radius V(15) = 0.0005 must be 0 (a straight edge) or "
                  "above 0.001"},
        // A shoulder that starts past the overall length: the models and view 2 refused it, the end
        // views drew it; every code refuses it.
        {.values = "IVMABRFBKT",
         .label = "shoulderpastend",
         .changes = "V(13) = 112.5",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the overall length V(18) = 110 must lie beyond the shoulder's start "
                  "V(13) = 112.5: the shoulder runs from there to the end plate"},
        {.values = "IVMABRFBKT",
         .label = "noarms",
         .changes = "V(19) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the arm outer diameter V(19) = 0 must lie above the arms' inner V(16) "
                  "= 40 and below the shell's V(11) = 200: the ribs run from the shell to the arms"},
        // The end views refuse the shell, shoulder and arms the side view and the models refuse
        // (they drew the arms' circle outside the shell's).
        {.values = "IVMABRFBKT",
         .label = "narrowshell",
         .changes = "V(11) = 141.5",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the arm outer diameter V(19) = 160 must lie above the arms' inner "
                  "V(16) = 40 and below the shell's V(11) = 141.5: the ribs run from the shell to the arms"},
        // Arms as wide as the shell leave the ribs no height: the models refused them, the views drew
        // them; every code refuses them.
        {.values = "IVMABRFBKT",
         .label = "armsasshell",
         .changes = "V(19) = 200",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the arm outer diameter V(19) = 200 must lie above the arms' inner "
                  "V(16) = 40 and below the shell's V(11) = 200: the ribs run from the shell to the arms"},
        // A shoulder far longer than its radius rounds the corner at the end plate (it was refused);
        // it cannot round a plate as wide as the shell, which every code refuses, and just inside
        // builds.
        {.values = "IVMABRFBKT",
         .label = "longshoulder",
         .changes = "V(18) = 440",
         .code = 11,
         .at = kBom,
         .solids = 10,
         .boxes = {{0, -100, -100, 440, 100, 100}}},
        {.values = "IVMABRFBKT",
         .label = "longshoulderwideplate",
         .changes = "V(18) = 440\nV(22) = 200",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the shoulder radius V(14) = 50 must span from the shell's edge "
                  "(V(13), V(11)/2) to the end plate's (V(18), V(22)/2), 380 apart, or lie above 0.001 and the end "
                  "plate V(22) below the shell V(11) to round the corner between them"},
        {.values = "IVMABRFBKT",
         .label = "longshouldernearplate",
         .changes = "V(18) = 440\nV(22) = 199.9",
         .code = 11,
         .at = kBom,
         .solids = 10},
        // An end plate inside the arms' inner corners: the end views cannot draw its edge between
        // the arms, and every code refuses it (view 2 and the models drew it).
        {.values = "IVMABRFBKT",
         .label = "smallplate",
         .changes = "V(22) = 20",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the arms' sides at V(20)/2 = 8 do not cross the circle V(22) = 20 "
                  "between the arms' inner diameter V(16)/2 = 20 and 0.6 V(11) = 120"},
        {.values = "IVMABRFBKT",
         .label = "smallplate",
         .changes = "V(22) = 20",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID11: the arms' sides at V(20)/2 = 8 do not cross the circle V(22) = 20 "
                  "between the arms' inner diameter V(16)/2 = 20 and 0.6 V(11) = 120"},
        // Arms of no width and ribs of no thickness: the models refused them, the views drew them.
        {.values = "IVMABRFBKT",
         .label = "flatarms",
         .changes = "V(20) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW45: the arm width V(20) = 0 must be above 0.004"},
        {.values = "IVMABRFBKT",
         .label = "noribs",
         .changes = "V(21) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_VIEW2: the rib thickness V(21) = 0 must be above 0.001"},
        {.values = "IVMABRFBKT",
         .label = "noribs",
         .changes = "V(21) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID11: the rib thickness V(21) = 0 must be above 0.001"},
        // Mode 3 keeps the same shoulder: its arc starts at the shell's edge (else the kernel built
        // no shell or a torn one) and starts before the overall length (else the shell ran on to
        // x = 290 and back); its arms' plate inside the shell (else the ribs' forked plate
        // crossed itself) and of some thickness.
        {.values = "IVMABRFBKT",
         .label = "centreonaxis",
         .changes = "V(12) = 0\nV(14) = 60\nV(19) = 90",
         .code = 13,
         .at = kBom,
         .solids = 5},
        {.values = "IVMABRFBKT",
         .label = "lateshoulder",
         .changes = "V(13) = 240",
         .code = 13,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID13: the overall length V(18) = 110 must lie beyond the shoulder's "
                  "start V(13) = 240: the shoulder runs from there to the end plate"},
        {.values = "IVMABRFBKT",
         .label = "widearms",
         .changes = "V(19) = 640",
         .code = 13,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID13: the arms' outer diameter V(19) = 640 must lie between 0.001 and "
                  "the shell diameter V(11) = 200"},
        {.values = "IVMABRFBKT",
         .label = "noarms",
         .changes = "V(20) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVMABRFBKT: IVMABRFBKT_SOLID13: the arm width V(20) = 0 must be above 0.004"},
        // An end plate of no diameter: the shoulder runs down to the axis, and the detailed model
        // has no hub disc and the end views no arcs of its edge (they refused the size the other
        // codes drew).
        simplifiedModel("noplate", "V(22) = 0"),
        {.values = "IVMABRFBKT",
         .label = "noplate",
         .changes = "V(22) = 0",
         .code = 11,
         .at = kBom,
         .solids = 9,
         .styles = {{kBlue, 9}},
         .boxes = {kShell, kArmUp, kArmDown, kRibDown, kRibBack}},
        {.values = "IVMABRFBKT", .label = "noplate", .changes = "V(22) = 0", .code = 51, .at = kBelow, .extents = kEnd},
        {.values = "IVMABRFBKT",
         .label = "noplate",
         .changes = "V(22) = 0",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        // An end plate as wide as the shell leaves the shoulder no length: its arc of no length was
        // the whole circle to the kernel ("Contour is not planar", naming no value). The body now
        // closes from the shell's edge straight to the end; just below, the shoulder is an arc.
        simplifiedModel("shellwideplate", "V(22) = 200"),
        simplifiedModel("nearshellplate", "V(22) = 199.5"),
    });

PARTTEST_FAMILY_TABLE(IVMABRFBKT, kTable);

// View 4 draws the shell circle and the centre cross alone; view 5 adds the arms' eight arcs
// (four of radius 80 over the arms' ends, four of radius 50 of the end plate between them), their
// four polygons and the eight rib lines from radius 80 out to 100 at 3 from an axis.
TEST(IVMABRFBKT, EndViews) {
    const auto& v4 = kTable.result("IVMABRFBKT", 41).drawing;
    const auto& v5 = kTable.result("IVMABRFBKT", 51).drawing;
    EXPECT_EQ(v4.of("LINE", true).size(), 0u);
    EXPECT_EQ(v4.of("ARC").size(), 0u);
    EXPECT_EQ(v5.arcsOfRadius(80), 4);
    EXPECT_EQ(v5.arcsOfRadius(50), 4);
    // The construction points of the arms stay out of the drawn groups.
    EXPECT_EQ(kTable.result("IVMABRFBKT", 51).count("POINT"), 0);
    const double inner = std::sqrt(80 * 80 - 9.0), outer = std::sqrt(100 * 100 - 9.0);
    for (auto [x, y] : {std::pair{3.0, inner}, {3.0, outer}, {-inner, -3.0}, {-outer, -3.0}})
        EXPECT_EQ(v5.lineEndsAt(x, y, 1e-6), 1) << x << " " << y;
}

// In view 2 the lines W3-W4 and W3-W2 and their mirror images appear only when V(20) > V(21):
// four lines more, at x = 110 - g with g = 50 - sqrt(50^2 - 30^2) = 10.
TEST(IVMABRFBKT, ShoulderLines) {
    const auto& thin = kTable.result("IVMABRFBKT", 21).drawing;
    const auto& thick = kTable.result("IVMABRFBKT", 21, "thickribs").drawing;
    EXPECT_EQ(thin.of("LINE", true).size(), thick.of("LINE", true).size() + 4);
    EXPECT_EQ(thin.lineEndsAt(100, 8, 1e-6), 2);
    EXPECT_EQ(kTable.result("IVMABRFBKT", 23).report["entities"], kTable.result("IVMABRFBKT", 21).report["entities"]);
}

// A shoulder whose ends lie more than twice its radius apart rounds the corner: with V(13) = 10 a
// flat along the shell to (60, +-100) and the quarter circle of radius 50 about (60, +-50) to the
// end (110, +-50); with the shell's side 30 shorter than the radius 40 the arc runs from the shell's
// edge (60, +-125) to the end face at (90, +-(125 - sqrt(30 * 50))), and a flat down it to the end
// (90, +-37.5), one line with the end face from the arms' inner line.
TEST(IVMABRFBKT, RoundedShoulder) {
    const auto& rounded = kTable.result("IVMABRFBKT", 21, "rounded").drawing;
    for (double y : {100.0, -100.0}) {
        EXPECT_EQ(rounded.lineEndsAt(10, y, 1e-6), 2) << y;
        EXPECT_EQ(rounded.lineEndsAt(60, y, 1e-6), 1) << y;
    }
    EXPECT_EQ(rounded.arcsOfRadius(50), 2);
    const auto& shortSide = kTable.result("IVMABRFBKT", 21, "roundedshort").drawing;
    const double tangent = 125 - std::sqrt(30.0 * 50.0);
    for (double y : {tangent, -tangent}) EXPECT_EQ(shortSide.lineEndsAt(90, y, 1e-6), 1) << y;
    EXPECT_EQ(shortSide.lineEndsAt(90, 37.5, 1e-6), 0);
    EXPECT_EQ(shortSide.arcsOfRadius(40), 2);
}

// The ribs' edge of radius 58.4 cannot span from the shell's edge (60, 100) to the arms' outer end
// (208, 80): its arc about (60, 41.6) runs to where its tangent passes through the arms' end, and a
// straight line on to it (the end face, the arms' outer line and the run end there).
TEST(IVMABRFBKT, RibsRunStraight) {
    const auto& far = kTable.result("IVMABRFBKT", 21, "farribs").drawing;
    EXPECT_EQ(far.arcsOfRadius(58.4), 2);
    for (double y : {80.0, -80.0}) EXPECT_EQ(far.lineEndsAt(208, y, 1e-6), 3) << y;
}

// The model builds in the 10-character set "IVMABRFBKT"; mode 3 opens none.
TEST(IVMABRFBKT_Models, Sets) {
    EXPECT_EQ(kTable.result("IVMABRFBKT", 11).report["model"]["sets"], json::array({"IVMABRFBKT"}));
    EXPECT_EQ(kTable.result("IVMABRFBKT", 13).report["model"]["sets"], json::array());
}

}  // namespace ivmabrfbkt_test
