// IVTEFU2KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: shaft 60 x 100, housing from x = 100 to 500, axis 160 above the feet's underside
// (V(45)), housing top 150, feet 340 wide with inner edges at 110, feet 25 thick (top at y = -135),
// ribs from 330 before the rear face (V(25)).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtefu2kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity lies the axis height below P in views 2, 4, 5 and 7, the rib start in
// views 3 and 6, at P in views the family does not number; the BOM point the axis height below.
const parttest::Point kBelowAxis{0, -160};
const parttest::Point kBelowRibs{0, -330};
const parttest::Point kBom{0, -160, 0};

// Views 2, 3 and 6 run from the axis's centre line (250 -/+ 262.5) and reach the housing top
// (150), the feet's underside with the hole centre lines (160 + 3.75) or the feet's width (170);
// the end views span the feet (170) and the vertical centre line through (0, -5) of half-length
// 1.05 x 155.
const parttest::Extents kSide{-12.5, -163.75, 512.5, 150};
const parttest::Extents kPlan{-12.5, -170, 512.5, 170};
const parttest::Extents kEnd{-170, -167.75, 170, 157.75};

const Box kShaft{0, -30, -30, 100, 30, 30};
const Box kHousing{100, -160, -170, 500, 150, 170};  // middle, front and rear body with the right foot
const Box kLeftFoot{100, -160, -170, 300, -135, -110};

// A rib: the triangle (170, 98), (300, 98), (300, 130) in x and y, 16 thick about z = 0, turned
// about the axis by the angle (degrees, +y towards +z).
Box ribBox(double degrees) {
    const double a = degrees * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    Box b{170, 1e9, 1e9, 300, -1e9, -1e9};
    for (double y : {98.0, 130.0})
        for (double z : {-8.0, 8.0}) {
            const double ty = y * c - z * s, tz = y * s + z * c;
            b[1] = std::min(b[1], ty), b[4] = std::max(b[4], ty);
            b[2] = std::min(b[2], tz), b[5] = std::max(b[5], tz);
        }
    return b;
}
constexpr double kRibVolume = 0.5 * 130 * 32 * 16;
constexpr double kShaftVolume = std::numbers::pi * 30 * 30 * 100;

// A screw head 12 high and 20 across, seated on the front face at x = 300.
Box headBox(double y, double z) { return {288.01, y - 10, z - 10, 300, y + 10, z + 10}; }

const std::string kHousingStyle = "solid_surface_deepskyblue4";
const std::string kScrewStyle = "solid_surface_azure3";

// The models of the main set, for their scaled copies, in which the taper of the feet and the angles of the ribs and
// flanks are no lengths.
const parttest::Row kDetailedModel{
    .values = "IVTEFU2KT", .code = 11, .at = kBom, .solids = 28, .styles = {{kHousingStyle, 8}, {kScrewStyle, 20}}};
const parttest::Row kSimplifiedModel{
    .values = "IVTEFU2KT", .code = 13, .at = kBom, .solids = 8, .styles = {{kHousingStyle, 8}}};
const std::vector<int> kNotLengths{16, 22, 26};

const parttest::Table kTable(
    "IVTEFU2KT",
    {
        // Eight housing solids; the detailed model adds five socket heads of four solids each.
        {.values = "IVTEFU2KT",
         .code = 11,
         .at = kBom,
         .solids = 28,
         .styles = {{kHousingStyle, 8}, {kScrewStyle, 20}},
         .boxes = {kShaft, kLeftFoot, ribBox(30), ribBox(-30)}},
        {.values = "IVTEFU2KT",
         .code = 13,
         .at = kBom,
         .solids = 8,
         .styles = {{kHousingStyle, 8}},
         .boxes = {kShaft, kLeftFoot, ribBox(30), ribBox(-30)}},
        {.values = "IVTEFU2KT", .code = 21, .at = kBelowAxis, .extents = kSide},
        {.values = "IVTEFU2KT", .code = 23, .at = kBelowAxis, .extents = kSide},
        {.values = "IVTEFU2KT", .code = 31, .at = kBelowRibs, .extents = kPlan},
        {.values = "IVTEFU2KT", .code = 33, .at = kBelowRibs, .extents = kPlan},
        {.values = "IVTEFU2KT", .code = 41, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU2KT", .code = 43, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU2KT", .code = 51, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU2KT", .code = 53, .at = kBelowAxis, .extents = kEnd},
        {.values = "IVTEFU2KT", .code = 61, .at = kBelowRibs, .extents = kPlan},
        {.values = "IVTEFU2KT", .code = 63, .at = kBelowRibs, .extents = kPlan},
        // View 7 and view 8 are not served, after their records; other modes are refused before.
        {.values = "IVTEFU2KT", .code = 71, .status = kNotServed, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTEFU2KT", .code = 22, .status = kNotServed},
        {.values = "IVTEFU2KT", .code = 20, .status = kNotServed},
        {.values = "IVTEFU2KT", .code = 14, .status = kNotServed},
        // A rib of no thickness builds no rib: refused by name before anything is built (both ribs
        // were left out of the model's group and named "the solid S12", "S13" after the set).
        {.values = "IVTEFU2KT",
         .label = "thinrib",
         .changes = "V(23) = 0  # a rib of no thickness: no rib solid",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID13: the rib thickness V(23) = 0 must be above 0.01: a model whose "
                  "overall length V(19) = 500 holds no solid thinner"},
        // Screw heads too flat for the detailed model's file, and a rear body far wider than the
        // part is long, are refused alike in every code (the other codes drew and built the first;
        // the detailed model failed the second naming no value).
        {.values = "IVTEFU2KT",
         .label = "flatheads",
         .changes = "V(46) = 0.001",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID13: the screw heads' height V(46) = 0.001 must be above 0.01: a "
                  "model whose overall length V(19) = 500 holds no solid thinner"},
        {.values = "IVTEFU2KT",
         .label = "hugerear",
         .changes = "V(11) = 1e9",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the shaft's diameter V(18) = 60 must be above 20000: a model "
                  "whose rear body's lower arcs' radius V(11) = 1e+09 holds no solid thinner"},
        {.values = "IVTEFU2KT",
         .label = "hugelength",
         .changes = "V(19) = 1e7",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW4: the shaft's diameter V(18) = 60 must be above 200: a model "
                  "whose overall length V(19) = 1e+07 holds no solid thinner"},
        {.values = "IVTEFU2KT",
         .label = "smallheads",
         .changes = "V(47) = 0.005",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW4: the screw heads' diameter V(47) = 0.005 must be more than 0.02: "
                  "their rounded edge, 0.05 of it, must be more than the kernel's tolerance 0.001"},
        // A front face at the rear body (V(20) = V(19) - V(29) = 420) leaves the front body no
        // length: the detailed model failed with "the housing was not built", naming no value; it
        // goes without it now, saying so, and the simplified model and the views draw the size.
        {.values = "IVTEFU2KT",
         .label = "frontatrear",
         .changes = "V(20) = 420",
         .code = 11,
         .note = "left out the front body (the front face V(20) = 420 lies at the rear body V(19) - V(29) = 420)",
         .at = kBom,
         .solids = 27},
        {.values = "IVTEFU2KT", .label = "frontatrear", .changes = "V(20) = 420", .code = 13, .at = kBom, .solids = 8},
        {.values = "IVTEFU2KT", .label = "frontatrear", .changes = "V(20) = 420", .code = 21, .at = kBelowAxis},
        // The rear view's outline of a middle body of no height has a side of no length, which the
        // 2D interface could not round (error 123, naming no value): refused by name.
        {.values = "IVTEFU2KT",
         .label = "nomiddlebody",
         .changes = "V(14) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW3: the middle body's height V(14) = 0 must be above 0"},
        // Sections the models have no solid for, refused by name before anything is built (they
        // named only the solids not built, or delivered one open, flat or in two pieces): feet
        // whose top reaches the lower arcs' centre, a recess top above it, a recess wider than
        // the feet's gap, lower arcs past the feet's inner edges, screw heads too flat.
        {.values = "IVTEFU2KT",
         .label = "highfeet",
         .changes = "V(41) = 100",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the feet's top V(41) - V(45) = -60 must lie below the lower "
                  "arcs' centre -V(30) = -60"},
        {.values = "IVTEFU2KT",
         .label = "highrecess",
         .changes = "V(12) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID13: the underside of the rear body and of the recess, V(12) = 0 "
                  "below the axis, must lie below the lower arcs' centre V(30) = 60"},
        {.values = "IVTEFU2KT",
         .label = "widerecess",
         .changes = "V(37) = 480",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the recess between the feet V(37) = 480 must be narrower than "
                  "the feet's inner edges V(27) = 220"},
        // Every code refuses it, so that a size gets one answer (the end views drew the recess past
        // the feet's inner edges); just inside them it draws.
        {.values = "IVTEFU2KT",
         .label = "widerecess",
         .changes = "V(37) = 234",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW4: the recess between the feet V(37) = 234 must be narrower than "
                  "the feet's inner edges V(27) = 220"},
        {.values = "IVTEFU2KT", .label = "recessinside", .changes = "V(37) = 218", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "widearcs",
         .changes = "V(15) = 400",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW4: the middle body's lower arcs, of radius V(15) = 400 about the "
                  "point V(30) = 60 below the axis, reach the feet's inner edges (V(27)/2 = 110 across on the "
                  "feet's top V(41) - V(45) = -135), 133.135 from it, where the flanks start"},
        // No recess and lower arcs about the axis are none: the model builds without them.
        {.values = "IVTEFU2KT",
         .label = "norecess",
         .changes = "V(37) = 0\nV(30) = 0",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "flatheads",
         .changes = "V(46) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the screw heads' height V(46) = 0.001 must be above 0.01: a "
                  "model whose overall length V(19) = 500 holds no solid thinner"},
        {.values = "IVTEFU2KT",
         .label = "noholes",
         .changes = "V(40) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW3: the foot holes' diameter V(40) = 0 must be above 0"},
        // Upright flanks stand at the feet's inner edges (110), beyond the middle body's lower arc
        // (radius 100): they never meet it, in either model.
        {.values = "IVTEFU2KT",
         .label = "uprightflanks",
         .changes = "V(26) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the flanks at V(26) = 90 degrees from the feet's inner edges "
                  "(V(27)/2 = 110, V(41) - V(45) = -135 from the axis) do not meet the middle body's lower "
                  "arc: they pass its centre V(30) = 60 below the axis at 110, not within its radius V(15) = "
                  "100"},
        {.values = "IVTEFU2KT",
         .label = "uprightflanks",
         .changes = "V(26) = 90",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID13: the flanks at V(26) = 90 degrees from the feet's inner edges "
                  "(V(27)/2 = 110, V(41) - V(45) = -135 from the axis) do not meet the middle body's lower "
                  "arc: they pass its centre V(30) = 60 below the axis at 110, not within its radius V(15) = "
                  "100"},
        // Lower arcs of radius 66 about their centre 60 below the axis: the flanks first meet their
        // circle above the centre, where the arcs do not run (error 87 in views 4 and 5, the
        // middle body not built in the models, naming no value; then refused in every code). They
        // end on the middle body's sides now, its section without lower arcs, in every code; at
        // 68 they meet the arcs.
        {.values = "IVTEFU2KT", .label = "smalllowerarcs", .changes = "V(15) = 66", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "smalllowerarcs",
         .changes = "V(15) = 66",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "flanksonsides",
         .changes = "V(15) = 40",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT", .label = "flanksonsides", .changes = "V(15) = 40", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "lowerarcs68", .changes = "V(15) = 68", .code = 51, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "lowerarcs68", .changes = "V(15) = 68", .code = 11, .at = kBom, .solids = 28},
        // The middle body's side lines end at V(14)/2 in the table of points, but its arcs end V(14)
        // and V(15) aside: a recess top, a lower arcs' centre or lower arcs near those ends were
        // joined across the gaps in the wrong order, and the middle body was not built, naming no
        // value. The side lines now join the arcs' ends.
        {.values = "IVTEFU2KT",
         .label = "highrecess78",
         .changes = "V(12) = 78.5",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT", .label = "higharcs45", .changes = "V(30) = 45", .code = 11, .at = kBom, .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "widelowerarcs",
         .changes = "V(15) = 116",
         .code = 13,
         .at = kBom,
         .solids = 8},
        // Foot holes wider than the feet (72 across feet 60 wide at the holes) left the feet
        // without a face, reported as two solids not built: refused naming the values.
        {.values = "IVTEFU2KT",
         .label = "widefootholes",
         .changes = "V(40) = 72",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the foot holes of diameter V(40) = 72 at z = V(38)/2 = 140, x "
                  "= V(19) - V(42) - V(43) = 130 and V(19) - V(42) = 270 must lie on the feet (x from V(19) "
                  "- V(42) - V(43) - V(44) = 100, which they may notch, to the rear body V(19) - V(29) = 420, z "
                  "from V(27)/2 = 110 to V(39)/2 = 170 less V(20) sin V(16) = 10.4698 at the shoulder)"},
        // A hole may reach past the foot's end: at the shoulder it notches the foot, past the front
        // face it runs on up into the housing standing on the feet's plane there, or lies in it
        // alone; in every code.
        {.values = "IVTEFU2KT",
         .label = "holepastfront",
         .changes = "V(42) = 205  # rear holes at x = 295, 286 to 304, past the front face (300)",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT", .label = "holepastfront", .changes = "V(42) = 205", .code = 21, .at = kBelowAxis},
        // Seen from above, those holes show their part on the feet alone, up to the front face.
        {.values = "IVTEFU2KT", .label = "holepastfront", .changes = "V(42) = 205", .code = 31, .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holepastshoulder",
         .changes = "V(44) = 5\nV(42) = 255  # front holes at x = 105, 96 to 114, past the shoulder (100)",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "holepastshoulder",
         .changes = "V(44) = 5\nV(42) = 255",
         .code = 31,
         .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holeunderhousing",
         .changes = "V(42) = 180  # rear holes at x = 320, 311 to 329, under the housing",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT", .label = "holeunderhousing", .changes = "V(42) = 180", .code = 31, .at = kBelowRibs},
        {.values = "IVTEFU2KT", .label = "holeunderhousing", .changes = "V(42) = 180", .code = 21, .at = kBelowAxis},
        // Holes across a foot's outer edge (z = 155, 146 to 164, past 161.1 at the front holes) or
        // its inner one (z = 115, 106 to 124, across 110) notch it; the plan views draw the outer
        // edge round them.
        {.values = "IVTEFU2KT",
         .label = "holesacrossouteredge",
         .changes = "V(38) = 310",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "holesacrossouteredge",
         .changes = "V(38) = 310",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "holesacrossouteredge",
         .changes = "V(38) = 310",
         .code = 31,
         .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holesacrossouteredge",
         .changes = "V(38) = 310",
         .code = 61,
         .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holesacrossouteredge",
         .changes = "V(38) = 310",
         .code = 41,
         .at = kBelowAxis},
        // The plans taper the feet over the whole length, inside the model's edge: front holes at
        // z = 165 cross the foot's edge (161.1) but lie beside the plans' (153.9), refused in every
        // code.
        {.values = "IVTEFU2KT",
         .label = "holesbesideplanedge",
         .changes = "V(38) = 330",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the foot holes of diameter V(40) = 18 at z = V(38)/2 = 165"},
        {.values = "IVTEFU2KT",
         .label = "holesbesideplanedge",
         .changes = "V(38) = 330",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW6: the foot holes of diameter V(40) = 18 at z = V(38)/2 = 165"},
        {.values = "IVTEFU2KT",
         .label = "holesacrossinneredge",
         .changes = "V(38) = 230",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "holesacrossinneredge",
         .changes = "V(38) = 230",
         .code = 41,
         .at = kBelowAxis},
        // The middle body fills the feet's plane inside their inner edges' line: the plans draw each
        // hole clipped by it (an arc and a line, no circle; view 3 keeps its two fillets' arcs).
        {.values = "IVTEFU2KT",
         .label = "holesacrossinneredge",
         .changes = "V(38) = 230",
         .code = 31,
         .at = kBelowRibs,
         .counts = {{"CIRCLE", 0}, {"ARC", 6}}},
        {.values = "IVTEFU2KT",
         .label = "holesacrossinneredge",
         .changes = "V(38) = 230",
         .code = 61,
         .at = kBelowRibs,
         .counts = {{"CIRCLE", 0}, {"ARC", 4}}},
        // Holes wholly off the feet, beside them (z = 190, 181 to 199, out from 170) or in the
        // recess between them (z = 40, 31 to 49, inside 60), bore nothing: left out in every code,
        // the models with a note.
        {.values = "IVTEFU2KT",
         .label = "holesbesidefeet",
         .changes = "V(38) = 380",
         .code = 11,
         .note = "left out the foot holes (they lie wholly off the feet, V(40) = 18 wide at z = V(38)/2 = 190, "
                 "beside them out from V(39)/2 = 170)",
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT", .label = "holesbesidefeet", .changes = "V(38) = 380", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "holesbesidefeet", .changes = "V(38) = 380", .code = 31, .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holesinrecess",
         .changes = "V(38) = 80",
         .code = 13,
         .note = "left out the foot holes (they lie wholly off the feet, V(40) = 18 wide at z = V(38)/2 = 40, "
                 "in the recess between them inside V(37)/2 = 60)",
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT", .label = "holesinrecess", .changes = "V(38) = 80", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "holesinrecess", .changes = "V(38) = 80", .code = 61, .at = kBelowRibs},
        // Between the feet (z = 140, 131 to 149, inside 150) wholly ahead of the front face (x = 130
        // and 270, to 279 short of 300) holes lie under the middle body, which stands on the feet:
        // they bore nothing either. Behind the front face (x = 320, 311 to 329) the rear pair bores
        // up into the housing standing there between the feet, its end view showing both its edges;
        // across the face it would notch the face's foot: still refused.
        {.values = "IVTEFU2KT",
         .label = "holesbetweenfeet",
         .changes = "V(27) = 300",
         .code = 13,
         .note = "left out the foot holes (they lie wholly off the feet, V(40) = 18 wide at z = V(38)/2 = 140, "
                 "between them inside V(27)/2 = 150 ahead of the front face V(20) = 300)",
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT", .label = "holesbetweenfeet", .changes = "V(27) = 300", .code = 31, .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holesunderhousing",
         .changes = "V(27) = 300\nV(42) = 180",
         .code = 11,
         .note = "left out the front foot holes (they lie wholly off the feet, V(40) = 18 wide at z = V(38)/2 = "
                 "140, between them inside V(27)/2 = 150 ahead of the front face V(20) = 300)",
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "holesunderhousing",
         .changes = "V(27) = 300\nV(42) = 180",
         .code = 21,
         .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "holesunderhousing",
         .changes = "V(27) = 300\nV(42) = 180",
         .code = 41,
         .at = kBelowAxis},
        // Across the feet's inner edges' line (z = 140, 131 to 149, across 145) the front pair
        // notches the feet ahead of the front face, the rear pair behind it bores up into the
        // housing, its end view showing both its edges.
        {.values = "IVTEFU2KT",
         .label = "holesunderhousingacrossinneredge",
         .changes = "V(27) = 290\nV(42) = 180",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "holesunderhousingacrossinneredge",
         .changes = "V(27) = 290\nV(42) = 180",
         .code = 41,
         .at = kBelowAxis,
         .counts = {{"LINE w3 f4", 4}}},
        {.values = "IVTEFU2KT",
         .label = "holesunderhousingacrossinneredge",
         .changes = "V(27) = 290\nV(42) = 180",
         .code = 61,
         .at = kBelowRibs},
        // The shaft runs from its end to the shoulder V(19) - V(42) - V(43) - V(44): 0.5 long it
        // is built; of no length (the shoulder at or ahead of its end) every code leaves it out, the
        // shoulder's face ending the part (every code refused it).
        {.values = "IVTEFU2KT",
         .label = "shortshaft",
         .changes = "V(19) = 400.5",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT", .label = "shortshaft", .changes = "V(19) = 400.5", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "noshaft",
         .changes = "V(19) = 400",
         .code = 13,
         .note = "left out the shaft (the shoulder V(19) - V(42) - V(43) - V(44) = 0 lies at or ahead of its end: it "
                 "has no length)",
         .at = kBom,
         .solids = 7},
        {.values = "IVTEFU2KT", .label = "noshaft", .changes = "V(19) = 400", .code = 31, .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "shaftinside",
         .changes = "V(19) = 390  # shoulder 10 ahead of the shaft's end",
         .code = 11,
         .note = "left out the shaft (the shoulder V(19) - V(42) - V(43) - V(44) = -10 lies at or ahead of its end: "
                 "it has no length)",
         .at = kBom,
         .solids = 27},
        {.values = "IVTEFU2KT", .label = "shaftinside", .changes = "V(19) = 390", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "shaftinside", .changes = "V(19) = 390", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "shaftinside", .changes = "V(19) = 390", .code = 61, .at = kBelowRibs},
        // Across the front face and the feet's inner edges' line (x = 300, z = 115, 106 to 124,
        // across 110) the rear pair notches the feet's ends and bores up into the housing behind
        // the face, clear of the recess (60): the end view shows both its edges.
        {.values = "IVTEFU2KT",
         .label = "holeacrossfaceandinneredge",
         .changes = "V(38) = 230\nV(42) = 200",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "holeacrossfaceandinneredge",
         .changes = "V(38) = 230\nV(42) = 200",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "holeacrossfaceandinneredge",
         .changes = "V(38) = 230\nV(42) = 200",
         .code = 31,
         .at = kBelowRibs},
        {.values = "IVTEFU2KT",
         .label = "holeacrossfaceandinneredge",
         .changes = "V(38) = 230\nV(42) = 200",
         .code = 41,
         .at = kBelowAxis,
         .counts = {{"LINE w3 f4", 4}}},
        // From below the rear pair shows all but the middle body's corner ahead of the face and
        // inside the inner edges' line.
        {.values = "IVTEFU2KT",
         .label = "holeacrossfaceandinneredge",
         .changes = "V(38) = 230\nV(42) = 200",
         .code = 61,
         .at = kBelowRibs,
         .counts = {{"CIRCLE", 0}, {"ARC", 4}}},
        // Across the housing's side behind the front face (x = 340, z = 165, 156 to 174, across
        // 170; the plans' edge tapered by V(16) = 0.5 to 168.6 there) the rear pair notches the
        // side's foot, the front pair the feet's outer edge: the end view shows their inner edges
        // alone, the plan from below the outer edge round both.
        {.values = "IVTEFU2KT",
         .label = "holesacrosshousingside",
         .changes = "V(16) = 0.5\nV(38) = 330\nV(42) = 160",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "holesacrosshousingside",
         .changes = "V(16) = 0.5\nV(38) = 330\nV(42) = 160",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTEFU2KT",
         .label = "holesacrosshousingside",
         .changes = "V(16) = 0.5\nV(38) = 330\nV(42) = 160",
         .code = 41,
         .at = kBelowAxis,
         .counts = {{"LINE w3 f4", 2}}},
        {.values = "IVTEFU2KT",
         .label = "holesacrosshousingside",
         .changes = "V(16) = 0.5\nV(38) = 330\nV(42) = 160",
         .code = 61,
         .at = kBelowRibs},
        // Reaching the recess's edge behind the face (V(37)/2 = 106) it has no housing to bore into.
        {.values = "IVTEFU2KT",
         .label = "holeacrossfaceintorecess",
         .changes = "V(38) = 230\nV(42) = 200\nV(37) = 212",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW6: the foot holes of diameter V(40) = 18 at z = V(38)/2 = 115"},
        {.values = "IVTEFU2KT",
         .label = "holesbetweenfeetacrossface",
         .changes = "V(27) = 300\nV(42) = 200",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW2: the foot holes of diameter V(40) = 18 at z = V(38)/2 = 140, x = "
                  "V(19) - V(42) - V(43) = 160 and V(19) - V(42) = 300"},
        {.values = "IVTEFU2KT",
         .label = "holeintorearbody",
         .changes = "V(42) = 85",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW4: the foot holes of diameter V(40) = 18 at z = V(38)/2 = 140"},
        // Every code checks the part's shape the models need, so that a size gets one answer: the
        // plan view refuses those foot holes, the side view flanks that meet no lower arc.
        {.values = "IVTEFU2KT",
         .label = "widefootholes",
         .changes = "V(40) = 72",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW3: the foot holes of diameter V(40) = 72 at z = V(38)/2 = 140"},
        {.values = "IVTEFU2KT", .label = "smalllowerarcs", .changes = "V(15) = 66", .code = 21, .at = kBelowAxis},
        // Screw heads of no diameter: the model was delivered without the five screws and with
        // the kernel's message box; refused naming the value.
        {.values = "IVTEFU2KT",
         .label = "noscrewheads",
         .changes = "V(47) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the screw heads' diameter V(47) = 0 must be more than 0.02: "
                  "their rounded edge, 0.05 of it, must be more than the kernel's tolerance 0.001"},
        // Copies with every length a hundredfold and a hundredth stay valid, closed and outward.
        // The views draw the ribs and flanks the models build: ribs lying flat (90 degrees from
        // the vertical) and flanks that miss the arc are refused naming the angle.
        {.values = "IVTEFU2KT",
         .label = "flatribs",
         .changes = "V(22) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW2: the ribs' angle from the vertical V(22) = 90 must lie strictly "
                  "between -90 and 90 degrees"},
        {.values = "IVTEFU2KT",
         .label = "flatribs",
         .changes = "V(22) = 90",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW4: the ribs' angle from the vertical V(22) = 90"},
        {.values = "IVTEFU2KT", .label = "steepribs", .changes = "V(22) = 80", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "uprightflanks",
         .changes = "V(26) = 90",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW5: the flanks at V(26) = 90 degrees from the feet's inner edges"},
        // Ribs that end inside the middle body are buried in it: the models leave them out with a
        // note and the views draw no rib lines (every code refused the size). Lower arcs narrower
        // than the sides they join are drawn, the sides running to their ends.
        {.values = "IVTEFU2KT", .label = "shortribs", .changes = "V(21) = 80", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "shortribs", .changes = "V(21) = 80", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "shortribs", .changes = "V(21) = 80", .code = 31, .at = kBelowRibs},
        // A rear body's arcs reaching past the feet: the underside runs out to them (the end views
        // refused it, the models built it); feet narrower than their inner edges have no width.
        {.values = "IVTEFU2KT",
         .label = "narrowfeet",
         .changes = "V(39) = 0.001",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW5: the feet's outer edges V(39)/2 = 0.0005, tapered by V(20) sin V(16) = "
                  "10.4698 to the shoulder, must lie outside their inner edges V(27)/2 = 110"},
        {.values = "IVTEFU2KT",
         .label = "narrowfeet",
         .changes = "V(39) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID11: the feet's outer edges V(39)/2 = 0.0005"},
        {.values = "IVTEFU2KT", .label = "widereararc", .changes = "V(11) = 600", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "widereararc", .changes = "V(11) = 600", .code = 51, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "widereararc", .changes = "V(11) = 600", .code = 11, .at = kBom, .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "shortribs",
         .changes = "V(21) = 80",
         .code = 13,
         .note = "left out the ribs (their ends V(13) - V(21) = 70 lie inside the middle body V(14) = 100)",
         .at = kBom,
         .solids = 6},
        // Ribs ending right at the middle body's top are buried too (their profile had no height).
        {.values = "IVTEFU2KT",
         .label = "ribsatbody",
         .changes = "V(21) = 50",
         .code = 11,
         .note = "left out the ribs (their ends V(13) - V(21) = 100 lie inside the middle body V(14) = 100)",
         .at = kBom,
         .solids = 26},
        // Ribs starting at the front face V(19) - V(25) = 300 have no length before it (their profile
        // had none: "the rib 1 was not built", naming no value); behind it they lie within the
        // housing. Every code leaves them out, the views drawing the face straight down; a rib 1
        // long is built.
        {.values = "IVTEFU2KT",
         .label = "ribsatface",
         .changes = "V(25) = 200",
         .code = 11,
         .note = "left out the ribs (their start V(19) - V(25) = 300 lies at the front face V(20) = 300 or behind it, "
                 "within the housing)",
         .at = kBom,
         .solids = 26},
        {.values = "IVTEFU2KT",
         .label = "ribsbehindface",
         .changes = "V(25) = 150",
         .code = 13,
         .note = "left out the ribs (their start V(19) - V(25) = 350 lies at the front face V(20) = 300 or behind it, "
                 "within the housing)",
         .at = kBom,
         .solids = 6},
        {.values = "IVTEFU2KT", .label = "ribsatface", .changes = "V(25) = 200", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "ribsatface",
         .changes = "V(25) = 200",
         .code = 31,
         .at = parttest::Point{0, -200}},  // the plan view's point V(25) below
        {.values = "IVTEFU2KT", .label = "ribsatface", .changes = "V(25) = 200", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "ribsjustahead",
         .changes = "V(25) = 201",
         .code = 11,
         .at = kBom,
         .solids = 28},
        // A middle body whose top arc the ribs' sides (V(23)/2 either side of their axes) meet below
        // the axis or not at all: the end views failed in the 2D interface ("error 3 in
        // TsKrnlIntrLinarcN", naming no value); every code refuses it, and a size just inside draws.
        {.values = "IVTEFU2KT",
         .label = "narrowmiddle",
         .changes = "V(14) = 0.001",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_VIEW5: the middle body V(14) = 0.001 times cos V(22) = 0.000866025 must be "
                  "more than half the ribs' thickness V(23)/2 = 8: the ribs' sides start on its top arc, above the "
                  "axis"},
        {.values = "IVTEFU2KT",
         .label = "narrowmiddle",
         .changes = "V(14) = 9",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEFU2KT: IVTEFU2KT_SOLID13: the middle body V(14) = 9 times cos V(22) = 7.79423"},
        {.values = "IVTEFU2KT", .label = "narrowmiddle", .changes = "V(14) = 9.5", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "narrowarcs",
         .changes = "V(15) = 80\nV(11) = 120",
         .code = 41,
         .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "narrowarcs",
         .changes = "V(15) = 80\nV(11) = 120",
         .code = 51,
         .at = kBelowAxis},
        parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kDetailedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredth, kNotLengths),
        // The top screw stands on the front face below the housing's top V(13) = 150: at it or
        // above, it would stand in the air, and the detailed model goes without it, naming it, as
        // every view does. Just below, it builds.
        {.values = "IVTEFU2KT",
         .label = "topscrewabove",
         .changes = "V(33) = 150",
         .code = 11,
         .note = "left out the top screw (the top screw V(33) = 150 stands at or above the housing's top V(13) = "
                 "150: it misses the front face)",
         .at = kBom,
         .solids = 24},
        {.values = "IVTEFU2KT", .label = "topscrewabove", .changes = "V(33) = 150", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "topscrewabove", .changes = "V(33) = 150", .code = 31, .at = kBelowRibs},
        // A housing top of no radius ends in a point on the axis: the models build its front face
        // and rear body up to it, with neither screws nor ribs, and the end views draw it (they
        // refused it).
        {.values = "IVTEFU2KT",
         .label = "pointedtop",
         .changes = "V(13) = 0",
         .code = 11,
         .note = "left out the lower screws (the lower screws V(32) = 135 aside at V(35) = 80 below the axis stand "
                 "beside the front face: their axes miss it); left out the upper side screws (the upper side screws "
                 "V(31) = 108 aside at V(34) = 62 above the axis stand beside the front face: their axes miss it); "
                 "left out the top screw (the top screw V(33) = 125 stands at or above the housing's top V(13) = 0: "
                 "it misses the front face); left out the ribs (their ends V(13) - V(21) = -20 lie inside the "
                 "middle body V(14) = 100)",
         .at = kBom,
         .solids = 6},
        {.values = "IVTEFU2KT", .label = "pointedtop", .changes = "V(13) = 0", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "pointedtop", .changes = "V(13) = 0", .code = 51, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "topscrewbelow",
         .changes = "V(33) = 148",
         .code = 11,
         .at = kBom,
         .solids = 28},
        // The side screws stand on the front face, their axes meeting it: the lower ones 80 below
        // the axis within its 161.85 half-width there (the line from the top's end to the feet's width
        // at their top), the upper ones 62 above it within the top's 136.59. Beside it they would
        // stand in the air: the detailed model goes without the pair, naming it, and every view
        // leaves it out. Just inside, they build.
        {.values = "IVTEFU2KT",
         .label = "lowerscrewsbeside",
         .changes = "V(32) = 163",
         .code = 11,
         .note = "left out the lower screws (the lower screws V(32) = 163 aside at V(35) = 80 below the axis stand "
                 "beside the front face: their axes miss it)",
         .at = kBom,
         .solids = 20},
        {.values = "IVTEFU2KT", .label = "lowerscrewsbeside", .changes = "V(32) = 163", .code = 21, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "lowerscrewsbeside", .changes = "V(32) = 163", .code = 41, .at = kBelowAxis},
        {.values = "IVTEFU2KT",
         .label = "lowerscrewsinside",
         .changes = "V(32) = 161",
         .code = 11,
         .at = kBom,
         .solids = 28},
        {.values = "IVTEFU2KT",
         .label = "upperscrewsbeside",
         .changes = "V(31) = 137",
         .code = 11,
         .note = "left out the upper side screws (the upper side screws V(31) = 137 aside at V(34) = 62 above the "
                 "axis stand beside the front face: their axes miss it)",
         .at = kBom,
         .solids = 20},
        {.values = "IVTEFU2KT", .label = "upperscrewsbeside", .changes = "V(31) = 137", .code = 51, .at = kBelowAxis},
        {.values = "IVTEFU2KT", .label = "upperscrewsinside", .changes = "V(31) = 136", .code = 13, .at = kBom},
    });

PARTTEST_FAMILY_TABLE(IVTEFU2KT, kTable);

// End view 4 draws the five screw heads (radius 10) where they stand on the front face; beside it,
// it leaves the pair out with the detailed model.
TEST(IVTEFU2KT, EndViewFourLeavesOutTheScrewsBesideTheFace) {
    const size_t all = kTable.result("IVTEFU2KT", 41).drawing.circleRadii().count(10);
    EXPECT_GE(all, 5u);
    EXPECT_EQ(kTable.result("IVTEFU2KT", 41, "lowerscrewsbeside").drawing.circleRadii().count(10), all - 2);
}

// A shoulder 10 ahead of the shaft's end (x = -10) leaves the shaft out: the side view's outline
// runs down the shoulder's face at x = -10 across the shaft's place (30 either side of the axis),
// and no line ends at the shaft's end (0, +-30); the shaft-end view draws no shaft circle (30).
TEST(IVTEFU2KT, NoShaftTheShoulderEndsThePart) {
    const parttest::Drawing& side = kTable.result("IVTEFU2KT", 21, "shaftinside").drawing;
    for (double y : {30.0, -30.0}) {
        EXPECT_GE(side.lineEndsAt(-10, y), 1) << y;
        EXPECT_EQ(side.lineEndsAt(0, y), 0) << y;
    }
    EXPECT_EQ(kTable.result("IVTEFU2KT", 41, "shaftinside").drawing.circleRadii().count(30), 0u);
    EXPECT_GE(kTable.result("IVTEFU2KT", 41).drawing.circleRadii().count(30), 1u);
}

// Ribs of no thickness are refused before the model's set is opened: nothing of it is built (the
// six other solids were built, and left in the refused model's report).
TEST(IVTEFU2KT, RibsOfNoThicknessBuildNothing) {
    const json& m = kTable.result("IVTEFU2KT", 13, "thinrib").report["model"];
    EXPECT_EQ(m["solids"].size(), 0u);
    EXPECT_EQ(m["sets"], json::array());
}

// The plan views taper the feet over the whole length: 170 - 500 sin 2 degrees = 152.55 at the
// shoulder (to 0.01).
TEST(IVTEFU2KT, PlanViewsTaperTheFeet) {
    for (int code : {31, 61}) {
        const parttest::Drawing& d = kTable.result("IVTEFU2KT", code).drawing;
        EXPECT_GE(d.lineEndsAt(100, 152.55, 0.01), 1) << code;
        EXPECT_GE(d.lineEndsAt(100, -152.55, 0.01), 1) << code;
    }
}

// Seen from above the front holes across the outer edge are notches (arcs of radius 9, the edge
// ending at their crossings); from below all four are. The end view leaves out the hidden edges
// of holes across the inner edge, past the foot (z = -106 and 106).
TEST(IVTEFU2KT, HolesAcrossTheFeetsEdges) {
    for (auto [code, notches] : {std::pair{31, 4}, {61, 4}}) {
        const parttest::Drawing& d = kTable.result("IVTEFU2KT", code, "holesacrossouteredge").drawing;
        EXPECT_EQ(d.arcsOfRadius(9), notches) << code;
        EXPECT_EQ(d.circleRadii().count(9), 4u - notches) << code;
    }
    // Behind the front face, across the housing's side, the rear holes notch the edge as well.
    const parttest::Drawing& side = kTable.result("IVTEFU2KT", 61, "holesacrosshousingside").drawing;
    EXPECT_EQ(side.arcsOfRadius(9), 4);
    EXPECT_EQ(side.circleRadii().count(9), 0u);
    const parttest::Drawing& end = kTable.result("IVTEFU2KT", 41, "holesacrossinneredge").drawing;
    const parttest::Drawing& main = kTable.result("IVTEFU2KT", 41).drawing;
    EXPECT_EQ(main.of("LINE", false).size() - end.of("LINE", false).size(), 2u);
}

// Holes left out draw nothing: no circle or notch of radius 9 in the plans, no hidden edges nor
// centre lines in the side and end views (the main set's four edges and two centre lines in each).
TEST(IVTEFU2KT, HolesOffTheFeetDrawNothing) {
    for (auto [code, label] : {std::pair{31, "holesbesidefeet"}, {61, "holesinrecess"}}) {
        const parttest::Drawing& d = kTable.result("IVTEFU2KT", code, label).drawing;
        EXPECT_EQ(d.arcsOfRadius(9), 0) << code;
        EXPECT_EQ(d.circleRadii().count(9), 0u) << code;
    }
    for (auto [code, label] : {std::pair{21, "holesbesidefeet"}, {41, "holesinrecess"}}) {
        const parttest::Drawing& main = kTable.result("IVTEFU2KT", code).drawing;
        const parttest::Drawing& off = kTable.result("IVTEFU2KT", code, label).drawing;
        EXPECT_EQ(main.of("LINE", false).size() - off.of("LINE", false).size(), 6u) << code;
    }
}

TEST(IVTEFU2KT, InformationEntityTexts) {
    for (int code : {21, 31, 71}) {
        const json& i = kTable.result("IVTEFU2KT", code).written()["info"][0];
        EXPECT_EQ(i["texts"], json::array({"TVLIVTEFU2KT 160", "H:Tivrend Ivelt GmbH", "A:IVTEFU2KT 160"}));
        EXPECT_EQ(i["entries"][0]["text"], "Foot-mounted gear unit [TVL-FU2-160]|Axis height 160|96 kg");
        EXPECT_EQ(i["params"][0]["value"], "96");
    }
}

// Both models in the family's set with the BOM point outside it; the front body reaches the
// screw-head height (12) beyond the rear body's start (420) in the simplified model.
TEST(IVTEFU2KT, ModelSetsAndFrontBody) {
    for (auto [code, frontEnd] : {std::pair{11, 420.0}, {13, 432.0}}) {
        const json& m = kTable.result("IVTEFU2KT", code).report["model"];
        EXPECT_EQ(m["sets"], json::array({"IVTEFU2KT"}));
        for (const json& s : m["solids"]) EXPECT_EQ(s["set"], "IVTEFU2KT");
        double end = 0;
        for (const json& s : m["solids"])
            if (std::abs(s["box"][0].get<double>() - 300) < 1e-6) end = s["box"][3].get<double>();
        EXPECT_NEAR(end, frontEnd, 1e-6) << code;
    }
}

// What OpenCASCADE reads: the two ribs apart from the housing at +-30 degrees with their volume,
// the revolved shaft with its exact volume, the housing's bodies together, and the five screw
// heads of the detailed model (top 125 up, sides 108 aside and 62 up, lower 135 aside and 80 down).
TEST(IVTEFU2KT, ModelsAsOpenCascadeReadsThem) {
    for (int code : {11, 13}) {
        SCOPED_TRACE(code);
        const auto& r = kTable.result("IVTEFU2KT", code);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_NEAR(r.model->volumeWithBox(kShaft), kShaftVolume, kShaftVolume * 1e-4);
        for (double angle : {30.0, -30.0})
            EXPECT_NEAR(r.model->volumeWithBox(ribBox(angle)), kRibVolume, kRibVolume * 1e-3);
        std::vector<Box> bodies;
        for (const Box& b : r.model->boxes())
            if (!parttest::holds({kShaft, kLeftFoot, ribBox(30), ribBox(-30)}, b) && !(b[0] > 280 && b[3] < 300.01))
                bodies.push_back(b);
        EXPECT_TRUE(parttest::near(parttest::unite(bodies), kHousing, 0.01)) << parttest::text(parttest::unite(bodies));
    }
    const std::vector<Box> read = kTable.result("IVTEFU2KT", 11).model->boxes();
    for (const Box& head :
         {headBox(125, 0), headBox(62, 108), headBox(62, -108), headBox(-80, 135), headBox(-80, -135)})
        EXPECT_TRUE(parttest::near(parttest::unite(parttest::within(read, head)), head, 0.01))
            << "no screw head in " << parttest::text(head);
}

}  // namespace ivtefu2kt_test
