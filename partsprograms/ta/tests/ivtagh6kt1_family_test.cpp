// IVTAGH6KT1 through the real part call: the GH root on IVTAGH1KT1's routines with the flange hub,
// the shaft piece in front of the side views and the flange seen end-on in view 4; the simplified
// model with the flange hub; the detailed model with the flange hub.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace ivtagh6kt1_family_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 100 below
// in views 3 and 6; the BOM point at (V(14) - V(64), -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{100, -200, 0};
// The BOM point at the base V(14) - V(64) = 15 of the hub without its rib plates.
// Why the models go without the rib plates there.
const std::string kFlangeAloneWhy =
    " (their start V(72) = 20 lies at or past their end 0.5 before the housing's base, V(14) - V(64) - 0.5 = 14.5: "
    "the hub, from x = 10 (V(97)) to the base, reaches the housing without them)";
const parttest::Point kBomAlone{15, -200, 0};
const std::string kPastBaseWhy =
    " (their start V(72) = 20 lies at or past their end 0.5 before the housing's base, V(14) - V(64) - 0.5 = 14.5: "
    "the hub, from x = 0 to the base (its flange from V(97) = 25 back to it), reaches the housing without them)";

// The simplified model: the flange (d V(33) = 100) from x = V(97) = 10 to 100 and the shaft piece
// (d V(16) = 40) from 0 to 11, the rib plates, the housing's five solids, and the two plugs of
// diameter 24 and length 16.8 at (95.2, 120, -40) along x and at (380, -204.8, 60) along y.
const parttest::Box kFlange{10, -50, -50, 100, 50, 50};
const parttest::Box kShaftPiece{0, -20, -20, 11, 20, 20};
const parttest::Box kPlugAlongX{95.2, 108, -52, 112, 132, -28};
const parttest::Box kPlugAlongY{368, -204.8, 48, 392, -188, 72};
const parttest::Box kWhole{0, -204.8, -120, 440, 230, 120};
// View 2: the centre line from -3, the foot at -200, the boss to 440, the top at 230 (the pocket's edge ends at 210.5).
const parttest::Extents kView2{-3, -200, 440, 230};
// View 4: the body's plug circle, the flange's outer, inner and pitch circles and six hole cores.
const std::map<std::string, int> kView4Counts{{"CIRCLE", 10}, {"CIRCLE f5", 1}};

const parttest::Table kTable(
    "IVTAGH6KT1",
    {
        // The detailed model on the detailed model's values of IVTAGH1KT1 (with the flange values
        // V93 to V97): the housing's 85 solids, the flange hub's five, six red sleeves and the shaft
        // cylinder, all read valid by OpenCASCADE; the hub's shaft cylinder (diameter 40) from x = 0
        // to 20 and the flanged hub from 20 to 100.
        {.values = "IVTAGH1KT1-housing11",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1,
         .styles = {{"solid_surface_deepskyblue4", 76 + 5 + 1}, {"solid_surface_azure3", 9}, {"solid_surface_red", 6}},
         .boxes = {{0, -20, -20, 20, 20, 20}, {20, -50, -50, 100, 50, 50}}},
        // The family's own set: the same solids; the shaft cylinder to V(97) = 10, the flanged hub
        // on to 100, the shell from the foot line y = -170 up to 195 at x 100 to 120.
        {.values = "IVTAGH6KT1",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1,
         .styles = {{"solid_surface_deepskyblue4", 76 + 5 + 1}, {"solid_surface_azure3", 9}, {"solid_surface_red", 6}},
         .boxes = {{0, -20, -20, 10, 20, 20}, {10, -50, -50, 100, 50, 50}, {100, -170, -80, 120, 195, 80}}},
        // The lower tab along the shell's side: delivered without the shell, naming it and V(51), and
        // without the first socket head, which stands on the shell alone.
        {.values = "IVTAGH6KT1",
         .label = "noshell",
         .changes = "V(51) = 0",
         .code = 11,
         .note = "left out the housing's filleted shell 51 (its lower tab (from V(38) = 230: V(40) = 20 at the angle "
                 "V(51) + 90, then V(41) = 12 at V(51) + 180 with V(51) = 0) runs along its side z = V(37)/2 = 80 and "
                 "does not close on it); left out the first socket head 7 (it stands in the housing's filleted "
                 "shell 51, which the housing goes without)",
         .at = kBom,
         .solids = 85 + 5 + 6 + 1 - 1 - 4,
         .styles = {{"solid_surface_deepskyblue4", 76 + 5 + 1 - 1},
                    {"solid_surface_azure3", 9 - 4},
                    {"solid_surface_red", 6}},
         .boxes = {{0, -20, -20, 10, 20, 20}, {10, -50, -50, 100, 50, 50}}},
        // The seat pieces' top V(18) + V(19) = 204 below the bored plate's step V(67) = 210.5, the
        // shoulder V(69) = 210 between them: the seat pieces 29, 30, 34 and 36 hang from the step,
        // piece 29 carrying the seat ahead of the housing's base (x = 28) back to x = 128 (left out,
        // the seat stood apart).
        {.values = "IVTAGH6KT1",
         .label = "seatbelowstep",
         .changes = "V(14) = 328\nV(18) = 124\nV(31) = 420.5\nV(67) = 210.5\nV(70) = 362.5",
         .code = 11,
         .at = parttest::Point{28, -200, 0},
         .solids = 85 + 5 + 6 + 1,
         .boxes = {{-18.5, 204, -10, 128, 210.5, 10}}},
        {.values = "IVTAGH6KT1", .code = 12, .status = kNotServed},
        {.values = "IVTAGH6KT1",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .styles = {{"solid_surface_deepskyblue4", 8}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .boxes = {kFlange, kShaftPiece, kPlugAlongX, kPlugAlongY},
         .whole = kWhole},
        // The flange's off-axis holes turned onto the y axis run into each other in pairs.
        {.values = "IVTAGH6KT1",
         .label = "holesony",
         .changes = "V(96) = 90",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13_PART1: the holes V(94) = 10 on the circle V(93) = 70, four of them "
                  "V(96) = 90 degrees from the z axis, run into each other"},
        {.values = "IVTAGH6KT1", .code = 21, .at = kLow, .extents = kView2},
        {.values = "IVTAGH6KT1", .code = 22, .status = kNotServed},
        {.values = "IVTAGH6KT1", .code = 23, .at = kLow, .extents = kView2},
        {.values = "IVTAGH6KT1", .label = "noweight", .changes = "T(103) = \"\"", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}},
        {.values = "IVTAGH6KT1", .code = 41, .at = kLow, .counts = kView4Counts},
        {.values = "IVTAGH6KT1",
         .label = "four",
         .changes = "V(95) = 4.7\nV(96) = 45",
         .code = 41,
         .at = kLow,
         .counts = {{"CIRCLE", 8}, {"CIRCLE f5", 1}}},
        {.values = "IVTAGH6KT1",
         .label = "seven",
         .changes = "V(95) = 7",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: V(95) = 7 gives 7 threaded holes; the flange takes 1 to 6"},
        {.values = "IVTAGH6KT1",
         .code = 51,
         .at = kLow,
         .counts = {{"CIRCLE", 1}},
         .extents = {{-123, -203, 123, 233}}},
        {.values = "IVTAGH6KT1", .code = 61, .at = kHalf, .counts = {{"CIRCLE", 1}}},
        // The side plate's corner on the hub's top edge (view 2) cuts the plate's edge away and
        // draws (it was refused); a front tip of no height (view 3, IVTAGH6KT1's second form of the
        // twins) is refused before the view draws, naming it.
        {.values = "IVTAGH6KT1", .label = "corneronhub", .changes = "V(19) = 0", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1",
         .label = "notip",
         .changes = "V(27) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW3: the front tip's height V(27) = 0 must be greater than 0"},
        // The flange's end view draws the shaft piece's circle and the holes on their bolt circle:
        // of no diameter they are refused naming the value (errors of the 2D interface before);
        // a hub narrower than its rib plates leaves the cross of flats off the hub's circle.
        {.values = "IVTAGH6KT1",
         .label = "noshaftpiece",
         .changes = "V(16) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: the shaft piece's diameter V(16) = 0 must be above 0"},
        {.values = "IVTAGH6KT1",
         .label = "nobolts",
         .changes = "V(94) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: the bolt holes' diameter V(94) = 0 must be above 0"},
        {.values = "IVTAGH6KT1",
         .label = "nohub",
         .changes = "V(33) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: the rib plates' thickness V(30) = 20 must be below the hub's "
                  "diameter V(33) = 0"},
        // The detailed model's flanged hub: bolt holes beyond the flange's rim, a shaft piece
        // thinner than the file holds (the hub, or its shaft piece, was not built or came out flat).
        {.values = "IVTAGH6KT1",
         .label = "widebolts",
         .changes = "V(93) = 280",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID11: the bolt holes' centres on the circle V(93) = 280 must lie inside "
                  "the flange's rim V(33) = 100: a hole across the rim is cut out of it as a notch, one centred on or "
                  "past it would leave the most of it and its sleeve outside the flange"},
        {.values = "IVTAGH6KT1",
         .label = "thinshaftpiece",
         .changes = "V(97) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTAGH6KT1: IVTAGH1KT1_SOLID11_PART1: the shaft piece's length V(97) = 0.001 must be above 0.0088: a "
             "model whose length V(14) + V(58) = 440 holds no solid thinner"},
        // The simplified model's flange hub: a shaft cylinder or bolt holes thinner than the file
        // holds, holes beyond the flange's rim (the cylinder or the flange was not built, naming no
        // value).
        {.values = "IVTAGH6KT1",
         .label = "thinshaft13",
         .changes = "V(16) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13_PART1: the shaft piece's diameter V(16) = 0.001 must be above "
                  "0.0088: a model whose length V(14) + V(58) = 440 holds no solid thinner"},
        {.values = "IVTAGH6KT1",
         .label = "nobolts13",
         .changes = "V(94) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13_PART1: the bolt holes' diameter V(94) = 0 must be above 0.0088: a "
                  "model whose length V(14) + V(58) = 440 holds no solid thinner"},
        {.values = "IVTAGH6KT1",
         .label = "widebolts13",
         .changes = "V(93) = 90",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13: the bolt holes of diameter V(94) = 10 on the circle V(93) = 90 "
                  "touch the flange's rim V(33) = 100: the wall or notch (V(33) - V(93) - V(94))/2 = 0 must be at "
                  "least 0.001 either way"},
        {.values = "IVTAGH6KT1",
         .label = "outerbolts13",
         .changes = "V(93) = 88.5",
         .code = 13,
         .at = kBom,
         .solids = 11},
        // The kernel makes the rim of 20 sides, its corners at the top and every 18 degrees on: the
        // holes at the top and bottom stand at corners, the others 3 degrees off a side's middle.
        // On the circle 88.85 each clears its sides; on 88.95 the four beside the middles reach past
        // them, on 89.9 all six (the flange was not built, naming no value, then refused in every
        // code): both models cut those out of the flange, notches in its sides within the rim's
        // circle, which the views draw round with the holes inside.
        {.values = "IVTAGH6KT1",
         .label = "boltsbysides",
         .changes = "V(93) = 88.85",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltsbysides13",
         .changes = "V(93) = 88.85",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTAGH6KT1",
         .label = "boltspastsides13",
         .changes = "V(93) = 88.95",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTAGH6KT1",
         .label = "boltsnotched",
         .changes = "V(93) = 89.9",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltsnotched13",
         .changes = "V(93) = 89.9",
         .code = 13,
         .at = kBom,
         .solids = 11},
        // Holes across the rim's circle are notches in both models and break the rim in view 4; a
        // hole touching the rim (the detailed model's hub came out open), centred on or past it, or
        // opening it where view 4's flats end on it, is refused in every code.
        {.values = "IVTAGH6KT1",
         .label = "boltsacrossrim",
         .changes = "V(93) = 92",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltsacrossrim",
         .changes = "V(93) = 92",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTAGH6KT1", .label = "boltsacrossrim", .changes = "V(93) = 92", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1", .label = "boltsacrossrim", .changes = "V(93) = 92", .code = 41, .at = kLow},
        {.values = "IVTAGH6KT1", .label = "threadacrossrim", .changes = "V(93) = 90.5", .code = 41, .at = kLow},
        {.values = "IVTAGH6KT1",
         .label = "boltsbyrimtouch",
         .changes = "V(93) = 89.997",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltspasttouch",
         .changes = "V(93) = 90.003",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltstouchrim",
         .changes = "V(93) = 90.001",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: the bolt holes of diameter V(94) = 10 on the circle V(93) = 90.001 "
                  "touch the flange's rim V(33) = 100: the wall or notch (V(33) - V(93) - V(94))/2 = -0.0005 must "
                  "be at least 0.001 either way"},
        {.values = "IVTAGH6KT1",
         .label = "boltsnearrim",
         .changes = "V(93) = 99.9",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1", .label = "boltsnearrim", .changes = "V(93) = 99.9", .code = 41, .at = kLow},
        {.values = "IVTAGH6KT1",
         .label = "boltsonrim",
         .changes = "V(93) = 100",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW4: the bolt holes' centres on the circle V(93) = 100 must lie inside "
                  "the flange's rim V(33) = 100: a hole across the rim is cut out of it as a notch, one centred on or "
                  "past it would leave the most of it and its sleeve outside the flange"},
        {.values = "IVTAGH6KT1",
         .label = "boltsbyflats",
         .changes = "V(93) = 92\nV(94) = 20.5",
         .code = 41,
         .at = kLow},
        {.values = "IVTAGH6KT1",
         .label = "boltsbyflats",
         .changes = "V(93) = 92\nV(94) = 20.5",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltsacrossflats",
         .changes = "V(93) = 92\nV(94) = 21",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13: the bolt holes of diameter V(94) = 21 on the circle V(93) = 92 "
                  "open the flange's rim V(33) = 100 over 23.2367 degrees each: view 4's hole at 180 degrees "
                  "(V(95) = 6, V(96) = 60) would open it where the rib plates' flats, V(30) = 20 apart, end on it"},
        // The shaft piece ends on the flange's face: holes over its circle leave it the rest of the
        // face, and every code builds them; holes into each other are refused in every code, the
        // simplified model's six (at the top, the bottom and V(96) either side) with one hole of
        // the detailed model's.
        {.values = "IVTAGH6KT1",
         .label = "boltsonshaft",
         .changes = "V(93) = 50",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTAGH6KT1",
         .label = "boltsonshaft11",
         .changes = "V(93) = 35\nV(16) = 80",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "boltsonshaft41",
         .changes = "V(93) = 35\nV(16) = 80",
         .code = 41,
         .at = kLow,
         .counts = kView4Counts},
        {.values = "IVTAGH6KT1",
         .label = "sixboltsmeet",
         .changes = "V(95) = 1\nV(93) = 19",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13: the six bolt holes of diameter V(94) = 10 at the top, the bottom "
                  "and V(96) = 60 degrees either side of each on the bolt circle V(93) = 19 must lie clear of each "
                  "other (or on each other)"},
        {.values = "IVTAGH6KT1",
         .label = "sixboltsclear",
         .changes = "V(95) = 1\nV(93) = 20.5",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTAGH6KT1",
         .label = "boltspastsides",
         .changes = "V(93) = 89.5",
         .code = 41,
         .at = kLow,
         .counts = kView4Counts},
        // The detailed model's bolt holes turn by V(96) each: 16 degrees apart on the circle 70 they
        // run into each other, 17 apart they lie clear (a thousandth of a degree apart the hub was
        // not built, naming no value). Holes a whole turn on lie on each other and are one hole.
        {.values = "IVTAGH6KT1",
         .label = "crowdedbolts",
         .changes = "V(96) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH1KT1_SOLID11_PART1: the V(95) = 6 bolt holes of diameter V(94) = 10, V(96) = "
                  "0.001 degrees apart on the bolt circle V(93) = 70, must lie clear of each other (or on each other)"},
        {.values = "IVTAGH6KT1",
         .label = "touchingbolts",
         .changes = "V(96) = 16",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH1KT1_SOLID11_PART1: the V(95) = 6 bolt holes of diameter V(94) = 10, V(96) = "
                  "16 degrees apart on the bolt circle V(93) = 70, must lie clear of each other (or on each other)"},
        {.values = "IVTAGH6KT1",
         .label = "closebolts",
         .changes = "V(96) = 17",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1",
         .label = "repeatedbolts",
         .changes = "V(96) = 240",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        // The inner level V(37) = 160 lies inside the height between the ribs V(36): the detailed
        // model's tapered pieces stand between the two, views 3, 4 and 5 step in from one to the
        // other. Beyond it they step out and the pieces stand out to it (the detailed model refused
        // it while the other codes drew the size); at one height every code refuses the size
        // (views 3 to 5 failed in ARCF2E or PNTI2E).
        {.values = "IVTAGH6KT1",
         .label = "ribsflush",
         .changes = "V(36) = 160",
         .code = 51,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW5: the inner level V(37) = 160 must differ from the height between the "
                  "ribs V(36) = 160 by more than 0.001: the tapered pieces and the ribs' inner step stand between the "
                  "two"},
        {.values = "IVTAGH6KT1",
         .label = "ribsbelowinner",
         .changes = "V(36) = 150",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5 + 6 + 1},
        {.values = "IVTAGH6KT1", .label = "ribsbelowinner", .changes = "V(36) = 150", .code = 13, .at = kBom},
        {.values = "IVTAGH6KT1", .label = "ribsbelowinner", .changes = "V(36) = 150", .code = 41, .at = kLow},
        {.values = "IVTAGH6KT1", .label = "ribsjustbelowinner", .changes = "V(36) = 159.5", .code = 51, .at = kLow},
        {.values = "IVTAGH6KT1", .label = "ribsnearflush", .changes = "V(36) = 160.5", .code = 51, .at = kLow},
        // The front plane at 0 puts the housing's base at V(14) - V(64) = -300, behind the hub's
        // start: the hub within the housing, whose front plane stands short of the shaft piece's
        // end V(97) = 10 (the shaft end's tangents were drawn back across the whole housing).
        {.values = "IVTAGH6KT1",
         .label = "nofront",
         .changes = "V(14) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW3: the front plane V(14) = 0 must lie beyond the hub's front x = "
                  "max(0, V(97)) = 10 with the housing's base V(14) - V(64) = -300 behind its start",
         .at = kHalf},
        // The housing's base V(14) - V(64) = 15 before the rib plates' start V(72) = 20, beyond the
        // flange's start V(97) = 10: the flange alone reaches the base, and every code goes without
        // the plates, the models saying so.
        {.values = "IVTAGH6KT1",
         .label = "flangealone",
         .changes = "V(64) = 385",
         .code = 11,
         .note = "left out the hub's ribs" + kFlangeAloneWhy,
         .at = kBomAlone,
         .solids = 85 + 5 + 6 + 1 - 4},
        {.values = "IVTAGH6KT1",
         .label = "flangealone",
         .changes = "V(64) = 385",
         .code = 13,
         .note = "left out the hub's rib plates" + kFlangeAloneWhy,
         .at = kBomAlone},
        {.values = "IVTAGH6KT1", .label = "flangealone", .changes = "V(64) = 385", .code = 31, .at = kHalf},
        {.values = "IVTAGH6KT1", .label = "flangealone", .changes = "V(64) = 385", .code = 41, .at = kLow},
        // The flange's start V(97) = 25 past the base V(14) - V(64) = 15: the shaft piece reaches the
        // base from x = 0, the flange runs from V(97) back to it, and every code goes without the
        // plates starting at V(72) = 20 (refused in every code before); a base at 0 leaves the hub
        // no length.
        {.values = "IVTAGH6KT1",
         .label = "flangepastbase",
         .changes = "V(64) = 385\nV(97) = 25",
         .code = 11,
         .note = "left out the hub's ribs" + kPastBaseWhy,
         .at = kBomAlone,
         .solids = 85 + 5 + 6 + 1 - 4},
        {.values = "IVTAGH6KT1",
         .label = "flangepastbase",
         .changes = "V(64) = 385\nV(97) = 25",
         .code = 13,
         .note = "left out the hub's rib plates" + kPastBaseWhy,
         .at = kBomAlone},
        {.values = "IVTAGH6KT1",
         .label = "flangepastbase",
         .changes = "V(64) = 385\nV(97) = 25",
         .code = 31,
         .at = kHalf},
        {.values = "IVTAGH6KT1",
         .label = "flangepastbase",
         .changes = "V(64) = 385\nV(97) = 25",
         .code = 41,
         .at = kLow},
        {.values = "IVTAGH6KT1",
         .label = "hubatbase",
         .changes = "V(64) = 400",
         .code = 21,
         .status = kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_VIEW2: the tangents' start at the rib plates V(72) = 20 must lie before the "
                  "housing's base V(14) - V(64) = 0: the hub's rib plates run from one to the other, and the hub, "
                  "from x = 0 to the base, has no length to reach it without them",
         .at = kLow},
        // View 2 runs the edge from the hub's corner (60, 50) through the rib plates' corner (100, 98)
        // on to the seat's edge x = 140, which it meets at y = 146 and is filleted to by V(81) = 5,
        // 1.81 up: a step V(67) within that reach takes the corner unrounded (the fillet failed on
        // the step, error 123 in ARCF2E, or ran the seat's edge back down past it), one below it
        // lies under the edge, which passes over the seat: the two edges stand as they are (both
        // ran on past the side plate's top).
        {.values = "IVTAGH6KT1", .label = "edgeonstep", .changes = "V(67) = 146", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1", .label = "edgeonstep", .changes = "V(67) = 146", .code = 13, .at = kBom},
        {.values = "IVTAGH6KT1", .label = "edgebystep", .changes = "V(67) = 147", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1", .label = "edgepaststep", .changes = "V(67) = 145.5", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1",
         .label = "steepedge",
         .changes = "V(12) = 342",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        // The step V(67) = 140 puts the end of the side plate's 45-degree corner, and of the seat's
        // shoulder below it, at x = 210, past the pocket wall x = 200: the wall stands under the
        // corner from (200, 220), the shoulder ends on it (both ran across the other).
        {.values = "IVTAGH6KT1", .label = "cornerpastwall", .changes = "V(67) = 140", .code = 21, .at = kLow},
        {.values = "IVTAGH6KT1", .code = 71, .status = kNotServed, .at = kLow},
        {.values = "IVTAGH6KT1", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
    });
PARTTEST_FAMILY_TABLE(IVTAGH6KT1, kTable);

TEST(IVTAGH6KT1, CodesTwentyOneAndTwentyThreeDrawTheSame) {
    const parttest::Result& a = kTable.result("IVTAGH6KT1", 21);
    const parttest::Result& b = kTable.result("IVTAGH6KT1", 23);
    EXPECT_EQ(a.report["entities"], b.report["entities"]);
    EXPECT_EQ(a.drawing.entities(), b.drawing.entities());
}

// The shaft piece, 40 high from x = 0 to V(97) = 10, stands in front of the outline in views 2, 3
// and 6: its corners are line ends, its right edge lies on the outline's line at x = 10.
TEST(IVTAGH6KT1, ShaftPieceBeforeTheOutline) {
    for (int code : {21, 31, 61}) {
        const parttest::Drawing& d = kTable.result("IVTAGH6KT1", code).drawing;
        for (double y : {20.0, -20.0}) {
            EXPECT_EQ(d.lineEndsAt(0, y), 2) << code << " " << y;
            EXPECT_EQ(d.lineEndsAt(10, y), 2) << code << " " << y;
        }
        // The outline's corner at the piece's length; in view 2 the top line on to x = V(72) starts there too.
        EXPECT_EQ(d.lineEndsAt(10, 50), code == 21 ? 3 : 2) << code;
    }
}

// View 4: IVTAGH1KT1's body (the plug of diameter 24 below the axis), the flange end view (circles
// of diameter 100, 40 and the pitch circle 70) and the side plate from y = 50 to the top at 230.
// Its holes' cores (0.86 x 10 / 2) lie 60 degrees apart from 60 degrees; with A10 = 4.7 four of
// them 360/4.7 degrees apart from 45 degrees (angles from +y).
TEST(IVTAGH6KT1, ViewFourBodyFlangeAndSidePlate) {
    const parttest::Drawing& d = kTable.result("IVTAGH6KT1", 41).drawing;
    const std::multiset<double> radii = d.circleRadii();
    for (double r : {12.0, 50.0, 20.0, 35.0}) EXPECT_EQ(radii.count(r), 1u) << r;
    const double core = 0.8600000143051147 * 10 / 2;
    EXPECT_TRUE(parttest::isRing(d.circleAngles(core), -30, 60, 6, 1e-4));
    const auto four = kTable.result("IVTAGH6KT1", 41, "four").drawing.circleAngles(core);
    EXPECT_TRUE(parttest::isRing(four, -45, 360 / 4.7, 4, 1e-4));
    EXPECT_EQ(four.size(), 4u);
}

// The edge from the hub's corner meets the seat's edge at (140, 146): on the step V(67) = 146 the
// shoulder starts there, by it (V(67) = 147) the seat's edge from there is left 1 long; past it
// (V(67) = 145.5) the seat's edge rises whole from the hub's height y = 50, the edge ends on the
// rib plates' corner (100, 98).
TEST(IVTAGH6KT1, EdgeFromTheHubMeetsTheSeat) {
    const parttest::Drawing& on = kTable.result("IVTAGH6KT1", 21, "edgeonstep").drawing;
    EXPECT_EQ(on.lineEndsAt(140, 146), 2);
    const parttest::Drawing& by = kTable.result("IVTAGH6KT1", 21, "edgebystep").drawing;
    EXPECT_EQ(by.lineEndsAt(140, 146), 2);
    EXPECT_EQ(by.lineEndsAt(140, 147), 2);
    const parttest::Drawing& past = kTable.result("IVTAGH6KT1", 21, "edgepaststep").drawing;
    EXPECT_EQ(past.lineEndsAt(140, 50), 1);
    EXPECT_EQ(past.lineEndsAt(140, 145.5), 2);
    EXPECT_EQ(past.lineEndsAt(100, 98), 4);
}

// The side plate's corner ends at (210, 230), past the pocket wall x = 200: the wall runs down from
// the corner at (200, 220), and the shoulder from the step (140, 140) ends on it at (200, 200).
TEST(IVTAGH6KT1, PocketWallUnderTheSidePlatesCorner) {
    const parttest::Drawing& d = kTable.result("IVTAGH6KT1", 21, "cornerpastwall").drawing;
    EXPECT_EQ(d.lineEndsAt(200, 220), 1);
    EXPECT_GE(d.lineEndsAt(200, 200), 1);
    EXPECT_EQ(d.lineEndsAt(210, 210), 0);
}

// The information texts; with a blank weight the main text ends with "|" and no weight parameter.
TEST(IVTAGH6KT1, InformationTexts) {
    const json& info = kTable.result("IVTAGH6KT1", 21).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH6KT1 240x440");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH6 [GH6KT1-100-M10]|Flange hub, ribbed|14 kg");
    EXPECT_EQ(info["params"].size(), 1u);
    const json& blank = kTable.result("IVTAGH6KT1", 21, "noweight").report["info"][0];
    EXPECT_EQ(blank["entries"][0]["text"], "Gear unit GH6 [GH6KT1-100-M10]|Flange hub, ribbed|");
    EXPECT_EQ(blank["params"].size(), 0u);
    const json& bom = kTable.result("IVTAGH6KT1", 13).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][2], "GH6KT1-100-M10");
    EXPECT_EQ(bom["fields"][6], "14 kg");
}

// The 2D set keeps its ten characters, the 3D set is "IVTAGH6KT"; the 2D set is opened around the
// models too.
TEST(IVTAGH6KT1, SetNames) {
    EXPECT_EQ(kTable.result("IVTAGH6KT1", 21).report["sets"], json::array({"IVTAGH6KT1"}));
    EXPECT_EQ(kTable.result("IVTAGH6KT1", 13).report["sets"], json::array({"IVTAGH6KT1"}));
    EXPECT_EQ(kTable.result("IVTAGH6KT1", 13).report["model"]["sets"], json::array({"IVTAGH6KT"}));
}

}  // namespace ivtagh6kt1_family_test
