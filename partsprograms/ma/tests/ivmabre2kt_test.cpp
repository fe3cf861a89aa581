// IVMABRE2KT through the real part call: the table of its codes with the extents of its views,
// worked out from the values, and the facts checked by hand.
//
// The value set: the cylinder 100 across to x = 40, the step in to the radius 45, the cones at 10
// degrees from the axis and 45 degrees from the end face meeting at the ridge (88.56, 36.44), the
// end face 50 across at x = 100, the hub 30 across to x = 120; the flats 70 apart from x = 20 on,
// up to y = 10.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "parttest/family_table.h"

namespace ivmabre2kt_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

const parttest::Point kBelow{0, -50};
const parttest::Point kBom{0, -50, 0};
const parttest::Point kBelow90{0, -90};

// View 2: the body from x = 0 to the hub's end at 120 within y = +-50, the centre line 52 either
// side of x = 50. Views 3 and 6: the same body drawn along the local y axis in the system turned
// by a quarter turn (the centre line 53 either side of the middle, 3 beyond the start face).
// Views 4 and 5: the circle of radius 50 and the centre lines 52 either side.
const parttest::Extents kView2{-2, -50, 120, 50};
const parttest::Extents kTurned{-3, -50, 120, 50};
const parttest::Extents kEnd{-52, -52, 52, 52};

const std::string kBlue = "solid_surface_deepskyblue4";

const parttest::Table kTable(
    "IVMABRE2KT",
    {
        // The cylinder and the turned body, each minus the two flats (differences the worker makes).
        {.values = "IVMABRE2KT", .code = 11, .at = kBom, .solids = 2, .styles = {{kBlue, 2}}},
        {.values = "IVMABRE2KT", .code = 13, .at = kBom, .solids = 2, .styles = {{kBlue, 2}}},
        {.values = "IVMABRE2KT", .code = 21, .at = kBelow, .extents = kView2},
        {.values = "IVMABRE2KT", .code = 23, .at = kBelow, .extents = kView2},
        {.values = "IVMABRE2KT", .code = 31, .at = kBelow, .extents = kTurned},
        {.values = "IVMABRE2KT", .code = 41, .at = kBelow, .extents = kEnd},
        {.values = "IVMABRE2KT", .code = 51, .at = kBelow, .extents = kEnd},
        {.values = "IVMABRE2KT", .code = 61, .at = kBelow, .extents = kTurned},
        // The turned body minus the flats at a size whose cut by cutters from V(22) on the kernel took
        // for flat (its cutters now start between V(22) and the step, where it begins).
        {.values = "IVMABRE2KT",
         .label = "turnedcutflat",
         .changes = "V(11) = 123.5\nV(12) = 84\nV(13) = 34\nV(15) = 6.5\nV(16) = 44.5\nV(17) = 31\nV(18) = 23\n"
                    "V(22) = 21.5\nV(23) = 8.5\nV(24) = 57.5\nV(25) = 46.5",
         .code = 11,
         .at = parttest::Point{0, -42, 0},
         .solids = 2,
         .styles = {{kBlue, 2}}},
        // Mode 2 before any record; views 7 and 8 after theirs, moved like every other 2D view.
        {.values = "IVMABRE2KT", .code = 22, .status = kNotServed},
        {.values = "IVMABRE2KT", .code = 71, .status = kNotServed, .at = kBelow},
        {.values = "IVMABRE2KT", .code = 81, .status = kNotServed, .at = kBelow},
        // Cones that meet off the body or not at all are refused naming both angles. Flats wider
        // apart than the ridge end, in the side view, on the falling cone where its radius is
        // V(24)/2 (the side view was refused while every other code drew them): with the end face's
        // cone at 0 the ridge is 34.42 high, within the flats' 35; flats 80 apart end at x = 68.4.
        {.values = "IVMABRE2KT", .label = "flatendcone", .changes = "V(19) = 0", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatendcone", .changes = "V(19) = 0", .code = 31, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatendcone", .changes = "V(19) = 0", .code = 61, .at = kBelow},
        // The model's ridge with the end face's cone at 0: the falling cone meets the end face (its
        // check divided by the cone's tangent and refused it, naming no reason but a "nan").
        {.values = "IVMABRE2KT", .label = "flatendcone", .changes = "V(19) = 0", .code = 11, .at = kBom, .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "flatendconenarrowflats",
         .changes = "V(19) = 0\nV(24) = 60",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatspastridge",
         .changes = "V(24) = 80",
         .code = 21,
         .at = kBelow,
         .extents = kView2},
        // Flats wider apart than the radius behind the step end on the step: the side view draws
        // them from V(22) to the step, view 5 their notch in the step's face outside a whole circle
        // V(25), view 6 their lines to the step (every code refused them; view 6 also ran the lines
        // of flats 80 apart past the falling cone to the rising one). Their planes cut the cylinder
        // within sqrt(50^2 - 45^2) = 21.79 of the axis.
        {.values = "IVMABRE2KT", .label = "flatsatstep", .changes = "V(24) = 90", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatsatstep", .changes = "V(24) = 90", .code = 51, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatsatstep", .changes = "V(24) = 90", .code = 61, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatsatstep", .changes = "V(24) = 90", .code = 11, .at = kBom, .solids = 2},
        {.values = "IVMABRE2KT", .label = "flatspastridge", .changes = "V(24) = 80", .code = 61, .at = kBelow},
        // Their top at 25, beyond where their planes leave the cylinder (21.79), runs them across it
        // whole: view 2 draws their top on that line, view 5 their planes across the body's circle,
        // the model cuts them through (every code refused the size); a top below -21.79 leaves them
        // nothing to cut.
        {.values = "IVMABRE2KT",
         .label = "flatsatstephigh",
         .changes = "V(24) = 90\nV(23) = 25",
         .code = 11,
         .at = kBom,
         .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "flatsatstephigh",
         .changes = "V(24) = 90\nV(23) = 25",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsatstephigh",
         .changes = "V(24) = 90\nV(23) = 25",
         .code = 51,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsatsteplow",
         .changes = "V(24) = 90\nV(23) = -22",
         .code = 31,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW3: the flats V(24) = 90 apart, reaching up to V(23) = -22, must lie "
                  "within the radius behind the step V(25) = 45 and, ending on the step, reach above -21.7945"},
        // An end face 71 across: the views' falling cone reaches the end face at the radius 34.42,
        // below its edge 35.5, and alone bounds the body to it (every code refused the size); the
        // model's, from its step fillet's end, still meets the rising cone 1.5 before the end face.
        {.values = "IVMABRE2KT", .label = "endface71", .changes = "V(16) = 71", .code = 11, .at = kBom, .solids = 2},
        // An end face 76 across: both falling cones end on it (the model's at the radius 36.95), the
        // flats 60 apart running through to it; the end view draws the end face's circle at 34.42.
        {.values = "IVMABRE2KT",
         .label = "fallingalone",
         .changes = "V(16) = 76\nV(24) = 60",
         .code = 11,
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -50, -50, 40, 50, 50}, {40, -50, -48.41616, 120, 50, 48.41616}}},
        {.values = "IVMABRE2KT",
         .label = "fallingalone",
         .changes = "V(16) = 76\nV(24) = 60",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "fallingalone",
         .changes = "V(16) = 76\nV(24) = 60",
         .code = 31,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "fallingalone",
         .changes = "V(16) = 76\nV(24) = 60",
         .code = 51,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "fallingalone",
         .changes = "V(16) = 76\nV(24) = 60",
         .code = 61,
         .at = kBelow},
        // A size of the sweep (every length moved): the falling cones reach the end face at V(11) =
        // 124 at the radii 23.5 and 26.85, below its edge 27.5; the flats 59.5 apart end on the
        // views' falling cone.
        {.values = "IVMABRE2KT",
         .label = "fallingalonesweep",
         .changes = "V(11) = 124\nV(12) = 87.5\nV(13) = 44.5\nV(14) = 3.5\nV(15) = 7.5\nV(16) = 55\nV(17) = 27\n"
                    "V(18) = 21.5\nV(22) = 21\nV(23) = 9.5\nV(24) = 59.5\nV(25) = 37.5",
         .code = 13,
         .at = parttest::Point{0, -43.75, 0},
         .solids = 2,
         .boxes = {{0, -43.75, -43.75, 44.5, 43.75, 43.75}, {44.5, -43.75, -42.24535, 145.5, 43.75, 42.24535}}},
        {.values = "IVMABRE2KT",
         .label = "fallingalonesweep",
         .changes = "V(11) = 124\nV(12) = 87.5\nV(13) = 44.5\nV(14) = 3.5\nV(15) = 7.5\nV(16) = 55\nV(17) = 27\n"
                    "V(18) = 21.5\nV(22) = 21\nV(23) = 9.5\nV(24) = 59.5\nV(25) = 37.5",
         .code = 21,
         .at = parttest::Point{0, -43.75}},
        // A falling cone at 40 degrees reaches the axis before the end face: refused in every code by
        // the views' cone.
        {.values = "IVMABRE2KT",
         .label = "fallingtoaxis",
         .changes = "V(20) = 40",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW1: the falling cone at V(20) = 40 degrees from V(25) = 45 at the step "
                  "V(13) = 40 passes below the rising cone at V(19) = 45 degrees up to the end face V(11) = 100: it "
                  "must reach the end face above the axis, where it ends at the radius -5.34598"},
        {.values = "IVMABRE2KT",
         .label = "fallingtoaxis",
         .changes = "V(20) = 40",
         .code = 61,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW6: the falling cone at V(20) = 40 degrees from V(25) = 45 at the step "
                  "V(13) = 40 passes below the rising cone at V(19) = 45 degrees up to the end face V(11) = 100: it "
                  "must reach the end face above the axis, where it ends at the radius -5.34598"},
        {.values = "IVMABRE2KT",
         .label = "steependcone",
         .changes = "V(19) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW2: the cones at V(19) = 90 and V(20) = 10 degrees must each lie"},
        {.values = "IVMABRE2KT",
         .label = "steepstepcone",
         .changes = "V(20) = 90",
         .code = 31,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW3: the cones at V(19) = 45 and V(20) = 90 degrees must each lie"},
        // The rising cone at 68.6 degrees reaches the step's plane at the radius 48.5, below V(25) = 49:
        // the views' cones meet before the step and the views draw the rising cone alone, while the
        // model's meet 0.9 after its step fillet's end (43, 47) and it builds its ridge (every code
        // refused the size).
        {.values = "IVMABRE2KT",
         .label = "highridge",
         .changes = "V(20) = 0\nV(19) = 68.6\nV(25) = 49",
         .code = 61,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "highridge",
         .changes = "V(20) = 0\nV(19) = 68.6\nV(25) = 49",
         .code = 11,
         .at = kBom,
         .solids = 2},
        // At 80 degrees it reaches the step's plane at 35.6, below both: it alone bounds the body.
        {.values = "IVMABRE2KT",
         .label = "shallowrising",
         .changes = "V(20) = 0\nV(19) = 80",
         .code = 61,
         .at = kBelow},
        // Sections no code can draw or build, refused naming the values (the views failed in the 2D
        // interface, the model with no solid or an open one); view 5 draws an end face of 0 as none.
        {.values = "IVMABRE2KT",
         .label = "nobody",
         .changes = "V(12) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW4: the body diameter V(12) = 0 must be above 0"},
        // A step out to the radius V(25) = 55 beyond the body's 50 draws in every code (it was
        // refused, though nothing but the step's own fillet needs it inward); one to 180 puts the
        // views' ridge before the step: the views step out to the rising cone's radius 85 there and
        // run along it (every code refused the size), the model builds its ridge.
        {.values = "IVMABRE2KT", .label = "stepout", .changes = "V(25) = 55", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "stepout", .changes = "V(25) = 55", .code = 51, .at = kBelow},
        // Flats 97 apart behind a step out to 50.5: the fillet where they end reaches 51.5 from the
        // axis, past the cutters' top at the body's radius + 1, whose outline crossed itself (no
        // solid in SLD_EXTRUSION, the model holding no solid).
        {.values = "IVMABRE2KT",
         .label = "wideflatsstepout",
         .changes = "V(24) = 97\nV(25) = 50.5",
         .code = 11,
         .at = kBom,
         .solids = 2},
        {.values = "IVMABRE2KT", .label = "widestep", .changes = "V(25) = 180", .code = 11, .at = kBom, .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "widestep",
         .changes = "V(25) = 180",
         .code = 21,
         .at = kBelow,
         .extents = parttest::Extents{-2, -85, 120, 85}},
        {.values = "IVMABRE2KT", .label = "widestep", .changes = "V(25) = 180", .code = 41, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "widestep", .changes = "V(25) = 180", .code = 51, .at = kBelow},
        // Flats wider apart than a body narrower than the step (V(12) = 51 beside V(25) = 45) cut the
        // step out behind the cylinder alone (every code refused them; the side view had failed in
        // the 2D interface, error 3 in TsKrnlIntrLinarcN): the side view draws their notch from the
        // step to the falling cone, view 6 their line from the step, view 5 their section of the
        // circle V(25); the model, whose body keeps within the cylinder, goes without them. Their
        // top must lie within sqrt(45^2 - 35^2) = 28.28 of the axis. Flats 86 apart leave a ledge of
        // sqrt(45^2 - 10^2) - 43 = 0.87 out to that circle in view 5, whose fillet takes half of it.
        {.values = "IVMABRE2KT",
         .label = "narrowbody",
         .changes = "V(12) = 51",
         .code = 11,
         .note = "left out the flats (V(24) = 70 apart, at or beyond the body's diameter V(12) = 51: they cut nothing)",
         .at = parttest::Point{0, -25.5, 0},
         .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "narrowbody",
         .changes = "V(12) = 51",
         .code = 21,
         .at = parttest::Point{0, -25.5}},
        {.values = "IVMABRE2KT",
         .label = "narrowbody",
         .changes = "V(12) = 51",
         .code = 51,
         .at = parttest::Point{0, -25.5}},
        {.values = "IVMABRE2KT",
         .label = "narrowbody",
         .changes = "V(12) = 51",
         .code = 61,
         .at = parttest::Point{0, -25.5}},
        {.values = "IVMABRE2KT",
         .label = "narrowbodyledge",
         .changes = "V(12) = 51\nV(24) = 86",
         .code = 51,
         .at = parttest::Point{0, -25.5}},
        // Behind a step in to 36 the flats 70 apart leave its circle at y = sqrt(36^2 - 35^2) = 8.5,
        // below their top V(23) = 10: view 5 runs them across the circle whole, with no ledge or
        // fillet (its fillet V(14) had no ledge to round; error 117 in ARCF2E, naming no value).
        {.values = "IVMABRE2KT", .label = "flatscrossstep", .changes = "V(25) = 36", .code = 51, .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "narrowbodyhigh",
         .changes = "V(12) = 51\nV(23) = 29",
         .code = 31,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW3: the flats V(24) = 70 apart, at or beyond the body's diameter V(12) = "
                  "51, cut the step out to V(25) = 45 alone: their top V(23) = 29 must lie within 28.2843 of the axis"},
        // A radius behind the step at the body's, 50, leaves no step: the cylinder runs on into the
        // falling cone with no step's fillet, the flats' lower line on along it (every code refused
        // the size, as if a step of no height needed its fillet); a radius of 0 leaves no body.
        {.values = "IVMABRE2KT", .label = "flatstep", .changes = "V(25) = 50", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatstep", .changes = "V(25) = 50", .code = 31, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatstep", .changes = "V(25) = 50", .code = 61, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatstep", .changes = "V(25) = 50", .code = 11, .at = kBom, .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "nostepradius",
         .changes = "V(25) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW6: the radius behind the step V(25) = 0 must be above 0"},
        {.values = "IVMABRE2KT", .label = "noendface", .changes = "V(16) = 0", .code = 51, .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "nocylinder",
         .changes = "V(13) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW1: the flats' start V(22) = 20 must lie within the cylinder V(13) = 0 "
                  "or at its end"},
        // Flats starting at the step (V(22) = V(13)) leave the cylinder whole and cut the turned body
        // from its start on (every code refused them: the model's cutters touching the cylinder's end
        // face left it cut in facets); flats starting past the step are refused in every code.
        {.values = "IVMABRE2KT",
         .label = "flatsfromstep",
         .changes = "V(22) = 20\nV(13) = 20",
         .code = 11,
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -50, -50, 20, 50, 50}, {20, -50, -48.4162, 120, 50, 48.4162}}},
        {.values = "IVMABRE2KT",
         .label = "flatsfromstep",
         .changes = "V(22) = 20\nV(13) = 20",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsfromstep",
         .changes = "V(22) = 20\nV(13) = 20",
         .code = 61,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatspaststep",
         .changes = "V(22) = 21\nV(13) = 20",
         .code = 21,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW2: the flats' start V(22) = 21 must lie within the cylinder V(13) = 20 "
                  "or at its end"},
        {.values = "IVMABRE2KT",
         .label = "noflats",
         .changes = "V(24) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW1: the flats V(24) = 0 apart, reaching up to V(23) = 10, must lie within "
                  "the radius behind the step V(25) = 45"},
        // The model's cones meet 1.2 after the step's fillet at V(11) = 66, short of the 1.9 the
        // ridge's fillet V(15) = 6 takes of each: the fillet shrinks to what fits and ends at the
        // step's fillet (the kernel built no body, then every code refused the size), as it ends on
        // the end face's edge where the rising cone is the short one (sizes of the sweep, the end
        // face's cone 0.3 long).
        {.values = "IVMABRE2KT", .label = "shortbody", .changes = "V(11) = 66", .code = 11, .at = kBom, .solids = 2},
        {.values = "IVMABRE2KT", .label = "shortbody", .changes = "V(11) = 66", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "shortridge",
         .changes = "V(11) = 124\nV(12) = 95\nV(13) = 35.5\nV(15) = 7\nV(16) = 58.5\nV(25) = 52",
         .code = 11,
         .at = parttest::Point{0, -47.5, 0},
         .solids = 2},
        // A body 50 long: the rising cone from the end face's edge (50, 25) at 45 degrees reaches the
        // step's plane at the radius 35, below the model's step fillet and below the radius V(25) =
        // 45 the views' falling cone starts from: it alone bounds the turned body from the step (every
        // code refused the size, the views' cones meeting before the step). The flats 70 apart end on
        // the step there, just at that radius; flats 60 apart end on the cone where its radius is
        // 30 (x = 45), their top above the axis. At V(11) = 44 the step is at the radius 29.
        {.values = "IVMABRE2KT",
         .label = "risingalone",
         .changes = "V(11) = 50",
         .code = 11,
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -50, -50, 40, 50, 50}, {40, -35, -35, 70, 35, 35}}},
        {.values = "IVMABRE2KT", .label = "risingalone", .changes = "V(11) = 50", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "risingalone", .changes = "V(11) = 50", .code = 31, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "risingalone", .changes = "V(11) = 50", .code = 51, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "risingalone", .changes = "V(11) = 50", .code = 61, .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "risingalone44",
         .changes = "V(11) = 44",
         .code = 13,
         .at = kBom,
         .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "flatsonrising",
         .changes = "V(11) = 50\nV(24) = 60",
         .code = 11,
         .at = kBom,
         .solids = 2},
        {.values = "IVMABRE2KT",
         .label = "flatsonrising",
         .changes = "V(11) = 50\nV(24) = 60",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsonrising",
         .changes = "V(11) = 50\nV(24) = 60",
         .code = 61,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsonrisinglow",
         .changes = "V(11) = 50\nV(24) = 60\nV(23) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW5: the rising cone at V(19) = 45 degrees alone bounds the body from "
                  "the step V(13) = 40 at the radius 35, below V(25) = 45: the flats V(24) = 60 apart end on the "
                  "rising cone, which needs their top V(23) = 0 above the axis"},
        {.values = "IVMABRE2KT",
         .label = "flatsonrisingend",
         .changes = "V(11) = 50\nV(24) = 50",
         .code = 21,
         .status = kRefused,
         .fault = "their planes beyond the end face's radius V(16)/2 = 25"},
        {.values = "IVMABRE2KT",
         .label = "flatsonrisingnearend",
         .changes = "V(11) = 50\nV(24) = 51",
         .code = 21,
         .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsonrisingtop",
         .changes = "V(11) = 50\nV(24) = 60\nV(23) = 0.5",
         .code = 51,
         .at = kBelow},
        // A body 180 across: the model's falling cone from the step's fillet end (43, 87) lies above
        // the rising cone from the end face's edge (100, 25) at 45 degrees, which passes the fillet's
        // centre (43, 90) 22/sqrt 2 = 15.6 below, clear of its radius 3: the rising cone alone bounds
        // the turned body, from the step's plane x = 40 at the radius 25 + 60 = 85 (the cylinder's
        // end face an annulus out to 90) to the end face. The views step in to V(25) as before.
        {.values = "IVMABRE2KT",
         .label = "risingonly",
         .changes = "V(12) = 180",
         .code = 11,
         .at = parttest::Point{0, -90, 0},
         .solids = 2,
         .whole = parttest::Box{0, -90, -90, 120, 90, 90}},
        {.values = "IVMABRE2KT", .label = "risingonly", .changes = "V(12) = 180", .code = 21, .at = kBelow90},
        // A cylinder 76 long: the rising cone passes 2.83 from the step's fillet's centre (79, 50),
        // within its radius 3 (every code refused it): the turned body runs along the rising cone
        // from the step's plane at the radius 25 + 24 = 49, along the fillet where it dips below
        // the cone and along the cone again to the end face.
        {.values = "IVMABRE2KT",
         .label = "risingcrossesfillet",
         .changes = "V(13) = 76",
         .code = 11,
         .at = kBom,
         .solids = 2,
         .boxes = {parttest::Box{0, -50, -50, 76, 50, 50}, parttest::Box{76, -49, -47.41616, 120, 49, 47.41616}}},
        {.values = "IVMABRE2KT", .label = "risingcrossesfillet", .changes = "V(13) = 76", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "body67", .changes = "V(11) = 67", .code = 11, .at = kBom, .solids = 2},
        // An end face 72 across moves the model's ridge to x = 98.85, 1.63 along the rising cone
        // before the end face's edge, short of the fillet's 1.89 (the kernel built no body, naming no
        // value): the fillet shrinks to fit, while the views' falling cone ends on the end face.
        {.values = "IVMABRE2KT", .label = "ridgeatend", .changes = "V(16) = 72", .code = 11, .at = kBom, .solids = 2},
        // At 70 the model's ridge meets 3.35 before the end face's edge, the views' falling cone ends
        // on the end face below its radius 35 (every code refused the size).
        {.values = "IVMABRE2KT", .label = "ridgenearend", .changes = "V(16) = 70", .code = 11, .at = kBom, .solids = 2},
        {.values = "IVMABRE2KT", .label = "ridgenearend", .changes = "V(16) = 70", .code = 31, .at = kBelow},
        // Flats at or beyond the body's diameter (and the radius behind the step) cut nothing: every
        // code goes without them (every code refused them); the model says so. A body narrower than
        // the step's radius still is refused above (narrowbody).
        {.values = "IVMABRE2KT",
         .label = "flatsclear",
         .changes = "V(24) = 106",
         .code = 11,
         .note = "left out the flats (V(24) = 106 apart, at or beyond the body's diameter V(12) = 100: they cut "
                 "nothing)",
         .at = kBom,
         .solids = 2,
         .boxes = {{0, -50, -50, 40, 50, 50}, {40, -50, -50, 120, 50, 50}}},
        {.values = "IVMABRE2KT", .label = "flatsclear", .changes = "V(24) = 106", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatsclear", .changes = "V(24) = 106", .code = 51, .at = kBelow},
        {.values = "IVMABRE2KT", .label = "flatsclear", .changes = "V(24) = 106", .code = 61, .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "flatsatbody",
         .changes = "V(24) = 100",
         .code = 13,
         .note = "left out the flats (V(24) = 100 apart, at or beyond the body's diameter V(12) = 100: they cut "
                 "nothing)",
         .at = kBom,
         .solids = 2},
        {.values = "IVMABRE2KT", .label = "flatsatbody", .changes = "V(24) = 100", .code = 21, .at = kBelow},
        {.values = "IVMABRE2KT",
         .label = "nolength",
         .changes = "V(11) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVMABRE2KT: IVMABRE2KT_VIEW1: the body length V(11) = 0 must be above 0.001"},
    });

PARTTEST_FAMILY_TABLE(IVMABRE2KT, kTable);

// View 2: the thick lines at x = 88.56 - 3 (half V(15) before the ridge), the flats' outline from
// x = 20 where the lower flat meets the body circle at y = -sqrt(50^2 - 35^2).
TEST(IVMABRE2KT, SideView) {
    const auto& r = kTable.result("IVMABRE2KT", 21);
    EXPECT_EQ(r.count("LINE w2 f1"), 2);
    EXPECT_EQ(r.drawing.lineEndsAt(40, -std::sqrt(2500.0 - 1225.0), 1e-6), 3);
    EXPECT_EQ(r.report["entities"], kTable.result("IVMABRE2KT", 23).report["entities"]);
}

// View 5: the flats' section as two arcs of radius 45 each side with their fillets, the circles of
// the end face and the hub inside the outline circle.
TEST(IVMABRE2KT, EndView) {
    const auto& d = kTable.result("IVMABRE2KT", 51).drawing;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{15, 25, 50}));
    EXPECT_EQ(d.arcsOfRadius(45), 4);
    EXPECT_EQ(d.arcsOfRadius(3), 2);
    EXPECT_EQ(kTable.result("IVMABRE2KT", 41).drawing.circleRadii(), (std::multiset<double>{50}));
}

// Flats that cut nothing: view 2 draws the step's edge whole across the body (it ends at (40, -50)
// with the outline's two lines there) and the ridge's thick line whole, view 5 the circle behind
// the step whole and no section of the flats.
TEST(IVMABRE2KT, FlatsClear) {
    const auto& r = kTable.result("IVMABRE2KT", 21, "flatsclear");
    EXPECT_EQ(r.count("LINE w2 f1"), 1);
    EXPECT_EQ(r.drawing.lineEndsAt(40, -50, 1e-6), 3);
    const auto& d = kTable.result("IVMABRE2KT", 51, "flatsclear").drawing;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{15, 25, 45, 50}));
    EXPECT_EQ(d.arcsOfRadius(45), 0);
}

// Where the rising cone alone bounds the body from the step: view 2 steps in at x = 40 to the
// radius 35 and runs along the cone to the end face's edge (50, 25), with no ridge's thick lines and
// no fillets but the flats' corners; view 5 draws the step's circle at 35, the flats' section ending
// on it.
TEST(IVMABRE2KT, RisingConeAlone) {
    const auto& r = kTable.result("IVMABRE2KT", 21, "risingalone");
    EXPECT_EQ(r.count("LINE w2 f1"), 0);
    EXPECT_GE(r.drawing.lineEndsAt(50, 25, 1e-6), 1);
    EXPECT_GE(r.drawing.lineEndsAt(40, -35, 1e-6), 1);
    const auto& d = kTable.result("IVMABRE2KT", 51, "risingalone").drawing;
    EXPECT_EQ(d.circleRadii(), (std::multiset<double>{15, 25, 35, 50}));
    EXPECT_EQ(d.arcsOfRadius(3), 2);
}

// Where the falling cone alone bounds the body: view 2 runs it to the end face's edge (100, 34.42)
// with no ridge's thick lines and ends the flats' lower line on the end face; view 5 draws the end
// face's circle there.
TEST(IVMABRE2KT, FallingConeAlone) {
    const auto& r = kTable.result("IVMABRE2KT", 21, "fallingalone");
    const double end = 45 - 60 * std::tan(10 * M_PI / 180);
    EXPECT_EQ(r.count("LINE w2 f1"), 0);
    EXPECT_EQ(r.drawing.lineEndsAt(100, end, 1e-4), 2);
    EXPECT_GE(r.drawing.lineEndsAt(100, -std::sqrt(end * end - 900), 1e-4), 1);
    const auto& d = kTable.result("IVMABRE2KT", 51, "fallingalone").drawing;
    const auto radii = d.circleRadii();
    ASSERT_EQ(radii.size(), 3u);
    EXPECT_NEAR(*std::next(radii.begin()), end, 1e-6);
    EXPECT_EQ(d.arcsOfRadius(45), 4);
}

// Flats beyond the body's cylinder (V(12) = 51) cut the step out to 45 alone: view 2 runs their
// lower line from the step at y = -sqrt(45^2 - 35^2) and draws the step's edge whole across the body;
// view 5 rounds the ledge of 0.87 where flats 86 apart meet their top with half of it, not V(14) = 3
// (whose fillet ran out past the circle V(25)). Behind a step in to 36 the flats cross its circle
// whole, from y = -8.5 to 8.5, with no fillet.
TEST(IVMABRE2KT, FlatsBehindStep) {
    const auto& r = kTable.result("IVMABRE2KT", 21, "narrowbody");
    EXPECT_EQ(r.drawing.lineEndsAt(40, -std::sqrt(2025.0 - 1225.0), 1e-6), 1);
    EXPECT_GE(r.drawing.lineEndsAt(40, -25.5, 1e-6), 1);
    const auto& d = kTable.result("IVMABRE2KT", 51, "narrowbodyledge").drawing;
    EXPECT_EQ(d.arcsOfRadius(3), 0);
    EXPECT_EQ(d.arcsOfRadius((std::sqrt(2025.0 - 100.0) - 43) / 2), 2);
    const auto& c = kTable.result("IVMABRE2KT", 51, "flatscrossstep").drawing;
    EXPECT_EQ(c.arcsOfRadius(3), 0);
    EXPECT_EQ(c.arcsOfRadius(36), 4);
    EXPECT_GE(c.lineEndsAt(35, -std::sqrt(1296.0 - 1225.0), 1e-6), 1);
}

// No step (V(25) = 50, the body's radius): view 2 runs the cylinder's line on from (40, 50) into
// the falling cone, with no step's fillet and no jog of the flats' lower line at the step (the one
// fillet of V(14) = 3 left is the flats' top corner).
TEST(IVMABRE2KT, NoStep) {
    const auto& d = kTable.result("IVMABRE2KT", 21, "flatstep").drawing;
    EXPECT_EQ(d.arcsOfRadius(3), 1);
    EXPECT_EQ(d.lineEndsAt(40, 50, 1e-6), 3);
    EXPECT_EQ(d.lineEndsAt(40, -std::sqrt(2500.0 - 1225.0), 1e-6), 3);
}

// The model opens no set and is not turned: the cylinder runs from x = 0 to 40 and keeps its full
// radius before x = 20; the turned body runs on to the hub's end at 120, and the flats 35 off the
// axis, from x = 20 on, leave it short of the radius 50 across them (z) but not along y.
TEST(IVMABRE2KT_Models, Solids) {
    const auto& r = kTable.result("IVMABRE2KT", 11);
    EXPECT_EQ(r.report["model"]["sets"], json::array());
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    auto boxes = r.model->boxes();
    ASSERT_EQ(boxes.size(), 2u);
    std::sort(boxes.begin(), boxes.end());
    EXPECT_TRUE(parttest::near(boxes[0], {0, -50, -50, 40, 50, 50}, 0.01)) << parttest::text(boxes[0]);
    EXPECT_NEAR(boxes[1][0], 40, 0.01);
    EXPECT_NEAR(boxes[1][3], 120, 0.01);
    EXPECT_NEAR(boxes[1][4], 50, 0.01);
    EXPECT_LT(boxes[1][5], 49.0);
    EXPECT_EQ(r.report["model"], kTable.result("IVMABRE2KT", 13).report["model"]);
}

// After views 3 and 6 the active system is the one before the request: the line the test library
// draws from (0, 0) to (10, 10) after the root ends where it should.
parttest::Series afterwards() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ma-after";
    s.library = TEST_PARTS_LIBRARY;
    return s;
}
const parttest::Table kAfter("AFTBRE2KT",
                             {
                                 {.values = "IVMABRE2KT", .code = 31, .at = kBelow},
                                 {.values = "IVMABRE2KT", .code = 63, .at = kBelow},
                             },
                             afterwards());
PARTTEST_FAMILY_TABLE(IVMABRE2KT_After, kAfter);

TEST(IVMABRE2KT_After, SystemTurnedBack) {
    for (size_t i = 0; i < kAfter.rows().size(); ++i)
        EXPECT_EQ(kAfter.result(i).drawing.lineEndsAt(10, 10), 1) << kAfter.rowName(i);
}

}  // namespace ivmabre2kt_test
