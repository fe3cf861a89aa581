// IVTAGH9KT through the real part call: the root that writes its record first and then checks the
// dimension code, the series code and the view code; the six 2D views and the two models, each
// in both variants ("63" in PartTexts(94); view 51 has one routine for both); the values the views'
// formulas cannot take refused.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh9kt_family_test {

using parttest::kNotServed;
using parttest::kRefused;

// The information entity V(12) = 150 below the reference point in views 21, 41, 51 and 71,
// V(27)/2 = 15 below in views 31 and 61, at it for any other code; the BOM point at (V(30),
// -V(23), 0).
const parttest::Point kLow{0, -150};
const parttest::Point kHalf{0, -15};
const parttest::Point kBom{100, -80, 0};
// A shaft whose start lies within its foot fillet, under a steep cone.
const char* const kStartInFootFillet =
    "V(19) = 144.5\nV(34) = 84.5\nV(37) = 157.5\nV(42) = 191\nV(75) = 3.5\nV(81) = 36.5";
// Extents worked out from the main set: view 21 from the first axis' centre line (x = 150 -+ 163)
// to the bore's centre line at the shaft end (335 + 38), from the housing's bottom edge (-V(23))
// to the block's centre line (V(12) + V(39)/2 + V(91)/2 + V(91)/2 + 3); view 61 from the steps at x
// = 0 to the shaft axis' centre line (E + 3), from the foot's bottom (-V(24)) to the housing's top
// (V(49)); view 71 is view 21's outline turned over about x = 0.
// The values that are not lengths (angles), as the family's sweep file lists them.
const std::vector<int> kNotLengths{53, 55, 61, 76};
const char* const kBlue = "solid_surface_deepskyblue4";
const char* const kGrey = "solid_surface_lightgray";
const char* const kRed = "solid_surface_red";

parttest::Row served(const char* values, int code, parttest::Point at, const char* label = "",
                     const std::string& changes = "") {
    return {.values = values, .label = label, .changes = changes, .code = code, .at = at};
}
// What every code says where view 4's arc over the flange centre meets none of the upper body's
// outline (the start of the message, naming the shaft's radius and the housing's half-width).
std::string arcOverFlangeRefused(const char* routine, const char* radius, const char* halfWidth) {
    return std::string(routine) + ": the arc over the flange centre of radius V(82) = " + radius +
           " must rise above the upper body's top, V(12) - V(67) + V(66) = 160, and meet its outline (the top "
           "line, the fillet of radius V(52) = 12 or the side, which starts 10 inside the half-width V(50) = " +
           halfWidth;
}

parttest::Row refused(int code, const char* label, const std::string& changes, const std::string& fault) {
    return {.values = "IVTAGH9KT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = "IVTAGH9KT: " + fault};
}

const char* const kHoleInCorner = "V(33) = 50\nV(66) = 70\nV(32) = 8\nV(34) = 13.23\nV(35) = 36.77\nV(37) = 245";

const parttest::Table kTable(
    "IVTAGH9KT",
    {
        // The detailed model: 27 solids of its own and the sub-component's, eight socket screws of
        // four solids, four red rings for the hole code "7"; the twin without shaft, end block
        // and ribs. Boxes: the first flange x 60 to 76, 120 square; the shaft x 310 to 370, its
        // end of V(19) = 130 about the second axis (y = 150).
        {.values = "IVTAGH9KT",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4,
         .styles = {{kBlue, 27}, {kGrey, 32}, {kRed, 4}},
         .boxes = {{60, -60, -60, 76, 60, 60}, {310, 85, -65, 370, 215, 65}}},
        {.values = "IVTAGH9KT-63",
         .code = 11,
         .at = kBom,
         .solids = 22 + 32 + 4,
         .styles = {{kBlue, 22}, {kGrey, 32}, {kRed, 4}},
         .boxes = {{60, -60, -60, 76, 60, 60}}},
        // The simplified model: the group's eight and the block, two cylinders; the plain one's
        // square cut of the shaft is a mesh difference.
        {.values = "IVTAGH9KT", .code = 13, .at = kBom, .solids = 11, .styles = {{kBlue, 9}, {kGrey, 2}}},
        {.values = "IVTAGH9KT-63", .code = 13, .at = kBom, .solids = 11, .styles = {{kBlue, 9}, {kGrey, 2}}},
        {.values = "IVTAGH9KT", .code = 12, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTAGH9KT", .label = "z2", .changes = "T(1) = \"Z2\"", .code = 21, .status = 1, .at = kLow},
        {.values = "IVTAGH9KT", .label = "seriesE", .changes = "T(3) = \"E\"", .code = 31, .status = 2, .at = kHalf},
        {.values = "IVTAGH9KT", .code = 21, .at = kLow, .extents = parttest::Extents{-13, -80, 373, 231}},
        served("IVTAGH9KT-63", 21, kLow),
        served("IVTAGH9KT", 21, kLow, "variant6", "T(94) = \"6\""),
        refused(
            21, "cone0", "V(76) = 0",
            "IVTAGH9KT_VIEW2: the shaft's conical step's angle V(76) = 0 must lie strictly between 0 and 180 degrees"),
        served("IVTAGH9KT", 31, kHalf),
        served("IVTAGH9KT-63", 31, kHalf),
        // The bore's inner arc V(86) is a length: the set ten times larger draws.
        parttest::scaledCopy(served("IVTAGH9KT", 31, kHalf), parttest::kTenfold, kNotLengths),
        // The cone's fillets of radius 0 (V(75) at its foot, V(77) at its top) leave its corners
        // sharp: two arcs fewer than the main set's 32 in view 31 (12 in view 61), the mirrored
        // pair.
        {.values = "IVTAGH9KT",
         .label = "sharpfoot",
         .changes = "V(75) = 0",
         .code = 31,
         .at = kHalf,
         .counts = {{"ARC", 30}}},
        {.values = "IVTAGH9KT",
         .label = "sharptop",
         .changes = "V(77) = 0",
         .code = 31,
         .at = kHalf,
         .counts = {{"ARC", 30}}},
        // A cone of 90 degrees is a square step: its top fillet ends before the bore's bottom
        // line, which meets the shaft's end line (it sought the fillet, and the 2D routine failed).
        // Its fillets of 2 fit on the step 5 high (those of 3 take a share of it, below).
        {.values = "IVTAGH9KT",
         .label = "squarestep",
         .changes = "V(76) = 90\nV(75) = 2\nV(77) = 2",
         .code = 31,
         .at = kHalf,
         .counts = {{"ARC", 32}}},
        {.values = "IVTAGH9KT",
         .label = "sharpfoot",
         .changes = "V(75) = 0",
         .code = 61,
         .at = kHalf,
         .counts = {{"ARC", 10}}},
        // The cone's top on the shaft's end, refused as the models refuse it. The inner line turns
        // onto the housing's right face by its fillet: up to the shoulder where it lies deeper, down
        // where it lies above it (on the axis it has no fillet at its left end; it was refused
        // there); on the shoulder's height it runs straight on into the shoulder's line (it was
        // refused in view 31 alone).
        refused(31, "conetop0", "V(81) = 0",
                "IVTAGH9KT_VIEW3: the shaft's cone top V(81) = 0 must lie before the shaft's end (above 0)"),
        // The upper body's side starting 10 right of the axis (V(50) = 0): view 4 has no arc over
        // the flange centre there, and every code refuses the size as it does (view 31 drew it).
        refused(31, "innerline0", "V(50) = 0\nV(56) = 70", arcOverFlangeRefused("IVTAGH9KT_VIEW3", "30", "0")),
        served("IVTAGH9KT", 31, kHalf, "innerlineabove", "V(50) = 55"),
        served("IVTAGH9KT", 31, kHalf, "innerlineonshoulder", "V(50) = 60"),
        refused(31, "cone180", "V(76) = 180",
                "IVTAGH9KT_VIEW3: the shaft's conical step's angle V(76) = 180 must lie strictly between 0 and 180 "
                "degrees"),
        // Views 3 and 6 draw the shaft's conical step from the shoulder V(14) = 120 to the end V(19)
        // = 130 at V(76) = 135 degrees, which makes the end the wider. A shoulder wider than the end
        // tapers down to it at the same angle, towards the end (it ran back under the shoulder and
        // was refused). A step too short for its two fillets of 3 folded the outline back on itself
        // (error 123 in ARCF2E, error 86 in TsKrnlIntrLinarcN at the bore's bottom, or drawn folded
        // in view 6). A shoulder as wide as the end has no step: the shaft runs straight on, as the
        // models and the other views build it (views 3 and 6 refused it).
        served("IVTAGH9KT", 31, kHalf, "shoulderwider", "V(14) = 134"),
        served("IVTAGH9KT", 61, kHalf, "shoulderwider", "V(14) = 134"),
        served("IVTAGH9KT", 31, kHalf, "shoulderasend", "V(14) = 130"),
        served("IVTAGH9KT", 61, kHalf, "shoulderasend", "V(14) = 130"),
        // A step too short for its fillets of 3 (1.41 long, the fillets taking 2.49 of it) takes
        // smaller ones in proportion (it was refused); a step whose foot V(80) lies no further
        // before the end than the step runs leaves no end past it.
        served("IVTAGH9KT", 61, kHalf, "shortstep", "V(14) = 128"),
        served("IVTAGH9KT", 31, kHalf, "shortstep", "V(14) = 128"),
        // A step reaching the shaft's end from its foot rises to the model's top V(81) before the
        // end instead (views 3 and 6 refused it while the models built it).
        served("IVTAGH9KT", 31, kHalf, "stepontheend", "V(80) = 5\nV(81) = 2"),
        served("IVTAGH9KT", 61, kHalf, "stepontheend", "V(80) = 5\nV(81) = 2"),
        served("IVTAGH9KT", 31, kHalf, "steppastend", "V(14) = 214"),
        // The square step's fillets of 3 overlap on the step 5 high (it was drawn with the step's
        // line turned back between them, then refused): both take a share of the step.
        served("IVTAGH9KT", 31, kHalf, "squarestepfolded", "V(76) = 90"),
        served("IVTAGH9KT", 61, kHalf, "squarestepfolded", "V(76) = 90"),
        served("IVTAGH9KT", 31, kHalf, "longerstep", "V(14) = 125"),
        // The foot's block end steps V(70) on the slot's middle (V(74) - V(71))/2: the ellipses
        // there still drawn (their frames had no x axis and the view failed naming no value).
        served("IVTAGH9KT", 31, kHalf, "steponslot", "V(70) = 5"),
        served("IVTAGH9KT", 61, kHalf, "longerstep", "V(14) = 125"),
        // A housing reaching to the step's foot or over it in view 6: the shaft leaves the housing's
        // face on the step or on its end (with the foot on the face, error 39 in TsKrnlGetEtyp).
        served("IVTAGH9KT", 61, kHalf, "footonface", "V(34) = 70"),
        served("IVTAGH9KT", 31, kHalf, "foothidden", "V(34) = 67"),
        served("IVTAGH9KT", 31, kHalf, "stephidden", "V(80) = 75"),
        // View 3 draws a bore whose bottom V(81) lies in the housing from the housing's face on, its
        // bottom hidden (it was refused: the bottom's line crossed the shaft's outline there).
        served("IVTAGH9KT", 31, kHalf, "boreinhousing", "V(34) = 65"),
        served("IVTAGH9KT", 61, kHalf, "foothidden", "V(34) = 67"),
        // The housing over the step with the bore's bottom V(81) past its face or in it draws; a
        // first section V(38) that ends in it too leaves view 3 no line to start on the face: every
        // code refuses it (views 6 and 7 drew it).
        served("IVTAGH9KT", 61, kHalf, "stephidden", "V(34) = 60\nV(81) = 25"),
        served("IVTAGH9KT", 61, kHalf, "bottominhousing", "V(34) = 60"),
        served("IVTAGH9KT", 31, kHalf, "bottominhousing", "V(34) = 60"),
        refused(61, "sectioninhousing", "V(34) = 60\nV(38) = 31",
                "IVTAGH9KT_VIEW6: the bore's first section V(38) = 31 before the shaft's end V(30) + V(34) + V(37) = "
                "330 must end past the housing's face V(30) + V(42) = 300"),
        // Below 90 degrees the step narrows to the end: the bore's bottom line meets the fillet at
        // its foot, which then curves below the end's line (error 86 in TsKrnlIntrLinarcN before).
        served("IVTAGH9KT", 31, kHalf, "narrowingstep", "V(76) = 45\nV(14) = 140"),
        // A bore as deep as the step's foot or deeper ends on the shoulder's line or on the foot's
        // fillet (a cone turned back in the models; every code refused it).
        served("IVTAGH9KT", 31, kHalf, "borebehindfoot", "V(81) = 45"),
        served("IVTAGH9KT", 31, kHalf, "boreonfootfillet", "V(81) = 40.5"),
        // The bore's lower corner on the shaft's end line (the 2D interface failed on its line
        // down to the outline, which has no length there).
        served("IVTAGH9KT", 31, kHalf, "borecorneronend", "V(81) = 30\nV(79) = 70"),
        {.values = "IVTAGH9KT-63",
         .label = "wideBore",
         .changes = "V(13) = 140",
         .code = 31,
         .status = kRefused,
         .fault =
             "IVTAGH9KT: IVTAGH9KT_VIEW3_63: the bore line of diameter 140 lies outside the shaft of diameter 130"},
        // Four tapped holes (a circle each) besides the circles about R and P26, for the hole code
        // "7" and six blanks only.
        {.values = "IVTAGH9KT", .code = 41, .at = kLow, .counts = {{"CIRCLE", 6}, {"ARC", 29}}},
        {.values = "IVTAGH9KT",
         .label = "code7x",
         .changes = "T(95) = \"7x\"",
         .code = 41,
         .at = kLow,
         .counts = {{"CIRCLE", 2}}},
        {.values = "IVTAGH9KT-63", .code = 41, .at = kLow, .counts = {{"CIRCLE", 6}}},
        refused(41, "sweep90", "V(61) = 90",
                "IVTAGH9KT_VIEW4: the sweep of the housing's bottom arc V(61) = 90 must lie strictly between -90 and "
                "90 degrees"),
        refused(41, "shortblock", "V(56) = 1",
                "IVTAGH9KT_VIEW4_PART1: the block's length V(56) = 1 must be greater than 0 and at least the "
                "difference 2 of the housing's half-widths V(50) = 72 and V(15) = 70"),
        // The shaft seen end-on without radius, refused as the models refuse it.
        refused(41, "shaftradius0", "V(82) = 0",
                "IVTAGH9KT_VIEW4: the shaft's main radius V(82) = 0 must be greater than the radius of its corner "
                "arc V(22) = 8"),
        // The block views 41 and 51 tilt between the half-widths V(50) and V(15), and the one view
        // 71 draws between V(50) and V(59), refused in every code where they cannot span them (the
        // other codes drew such sizes).
        refused(11, "blockspan", "V(50) = 130.5",
                "IVTAGH9KT_SOLID11: the block's length V(56) = 40 must be greater than 0 and at least the "
                "difference 60.5 of the housing's half-widths V(50) = 130.5 and V(15) = 70"),
        refused(31, "blockspan", "V(50) = 130.5",
                "IVTAGH9KT_VIEW3: the block's length V(56) = 40 must be greater than 0 and at least the "
                "difference 60.5 of the housing's half-widths V(50) = 130.5 and V(15) = 70"),
        refused(13, "block7span", "V(59) = 160",
                "IVTAGH9KT_SOLID13: the block's length V(56) = 40 must be at least half the difference 44 of the "
                "half-widths V(50) = 72 and V(59) = 160 it spans"),
        refused(41, "halfwidth0", "V(50) = 0",
                "IVTAGH9KT_VIEW4_PART1: the block's length V(56) = 40 must be greater than 0 and at least the "
                "difference 70 of the housing's half-widths V(50) = 0 and V(15) = 70"),
        // The arc over C ends where its circle first meets the upper body's outline: the top
        // fillet (the main set), the slanted side (a wider circle; it was refused, as was the set
        // ten times larger, whose body's side starts the fixed 10 inside V(50)) or the top line.
        // A circle under the body's top is hidden behind it: no arc (two arcs fewer than the main
        // set's 29, the mirrored pair).
        served("IVTAGH9KT", 41, kLow, "arcwide", "V(82) = 40"),
        parttest::scaledCopy(served("IVTAGH9KT", 41, kLow), parttest::kTenfold, kNotLengths),
        {.values = "IVTAGH9KT",
         .label = "archidden",
         .changes = "V(82) = 9",
         .code = 41,
         .at = kLow,
         .counts = {{"ARC", 27}}},
        // A body V(66) = 52 high hides the circle's top (at 180, the body's top at 182) while the
        // circle crosses its slanted sides out and back in: the arc is the piece outside each side,
        // the mirrored pair as in the main set (view 4 alone refused the size, the other codes
        // drew it).
        {.values = "IVTAGH9KT",
         .label = "arctophidden",
         .changes = "V(66) = 52",
         .code = 41,
         .at = kLow,
         .counts = {{"ARC", 29}}},
        served("IVTAGH9KT", 13, kBom, "arctophidden", "V(66) = 52"),
        // The simplified housing body from V(30) + V(34) = 230, past the housing's middle V(30) +
        // V(42)/2 = 200: the sub-component block stands on the body's start face (x 205 to 255) as
        // in the main set, not before it in the air at 175 to 225.
        {.values = "IVTAGH9KT",
         .label = "bodystartpastmiddle",
         .changes = "V(34) = 130",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {parttest::Box{205, 2.679, -87.931, 255, 52.321, -41.95}}},
        // The housing body's far lower corner rises with the upper corner V(15): at 110 its lower side
        // still holds the simplified model's sub-component block, at 112 the block hung 0.54 below it,
        // standing apart from the model; every code refuses it so.
        {.values = "IVTAGH9KT", .label = "blockonbody", .changes = "V(15) = 110", .code = 13, .at = kBom, .solids = 11},
        {.values = "IVTAGH9KT",
         .label = "blockapart",
         .changes = "V(15) = 112",
         .code = 13,
         .status = kRefused,
         .fault = "IVTAGH9KT: IVTAGH9KT_SOLID13: "
                  "the sub-component block, V(56) = 40 wide and V(26) + V(57) = 30 deep, turned by V(55) = 30 degrees "
                  "about x at y = 20, z = -51.95, must reach into the housing body: it stands 0.543314 apart from "
                  "the body's outline, whose lower side runs from z = -V(59) = -60 to (V(12) - V(67), -(V(50) - V(15) "
                  "+ V(59))) = (130, -20)"},
        {.values = "IVTAGH9KT",
         .label = "blockapart",
         .changes = "V(15) = 112",
         .code = 41,
         .status = kRefused,
         .fault = "IVTAGH9KT: IVTAGH9KT_VIEW4: "
                  "the sub-component block, V(56) = 40 wide and V(26) + V(57) = 30 deep, turned by V(55) = 30 degrees "
                  "about x at y = 20, z = -51.95, must reach into the housing body: it stands 0.543314 apart from "
                  "the body's outline, whose lower side runs from z = -V(59) = -60 to (V(12) - V(67), -(V(50) - V(15) "
                  "+ V(59))) = (130, -20)"},
        served("IVTAGH9KT", 51, kLow),
        served("IVTAGH9KT", 51, kLow, "variant63", "T(94) = \"63\""),
        // The screw head's inner circle is the fixed 0.5 narrower than the head V(90).
        refused(51, "head05", "V(90) = 0.5",
                "IVTAGH9KT_VIEW5: the screw head V(90) = 0.5 must be wider than 0.5: its inner circle is 0.5 narrower"),
        refused(51, "shortblock", "V(56) = 1",
                "IVTAGH9KT_VIEW5_PART1: the block's length V(56) = 1 must be greater than 0 and at least the "
                "difference 2 of the housing's half-widths V(50) = 72 and V(15) = 70"),
        // The second flange's corners are cut by the circle V(17); one no wider than the sides V(13)
        // cuts them straight, as the models do (the views refused it: error 3 in TsKrnlIntrLinarcN
        // before the rule); the boss V(19) = 130 holds that flange whole, 100 leaves its flats.
        served("IVTAGH9KT", 51, kLow, "cornersinside", "V(13) = 120\nV(17) = 113"),
        served("IVTAGH9KT", 41, kLow, "cornersinside", "V(13) = 120\nV(17) = 113"),
        {.values = "IVTAGH9KT",
         .label = "cornerscut",
         .changes = "V(13) = 120\nV(17) = 113\nV(19) = 100",
         .code = 51,
         .at = kLow,
         .counts = {{"LINE", 63}, {"ARC", 9}}},
        served("IVTAGH9KT", 51, kLow, "cornerstouch", "V(17) = 100"),
        refused(51, "sweep90", "V(61) = 90",
                "IVTAGH9KT_VIEW5: the sweep of the housing's bottom arc V(61) = 90 must lie strictly between -90 and "
                "90 degrees"),
        {.values = "IVTAGH9KT", .code = 61, .at = kHalf, .extents = parttest::Extents{0, -110, 373, 80}},
        served("IVTAGH9KT-63", 61, kHalf),
        // The foot's ends of no height: the slot's arc through their middle would have its three
        // points on one line.
        refused(61, "foot0", "V(27) = 0", "IVTAGH9KT_VIEW6: the foot's ends' height V(27) = 0 must be greater than 0"),
        // The foot's bottom on the housing's lower side: the slots' axis between them has no length
        // (MIRGEN failed, naming no value); every code refuses it, just below it draws.
        refused(61, "footonside", "V(24) = 60",
                "IVTAGH9KT_VIEW6: the foot's bottom V(24) = 60 must lie below the housing's lower side V(59) = 60: "
                "the foot hangs from it, its slots mirrored about the line between them"),
        refused(11, "footonside", "V(24) = 60",
                "IVTAGH9KT_SOLID11: the foot's bottom V(24) = 60 must lie below the housing's lower side V(59) = 60"),
        served("IVTAGH9KT", 61, kHalf, "footbelowside", "V(24) = 60.5"),
        refused(
            61,
            "cone0", "V(76) = 0",
            "IVTAGH9KT_VIEW6: the shaft's conical step's angle V(76) = 0 must lie strictly between 0 and 180 degrees"),
        // Sizes the model or a view cannot build or draw at 0 or at the kernel's tolerance, refused
        // naming them (a flange the kernel did not build, a wall that came out flat, the 2D
        // interface failing); bars 0.001 high still draw.
        refused(11, "noflange", "V(13) = 0.001",
                "IVTAGH9KT_SOLID11: the second flange's size V(13) = 0.001 must be above 0.001"),
        refused(11, "flatwall", "V(22) = 0.001",
                "IVTAGH9KT_SOLID11: the wall's thickness V(22) = 0.001 must be above 0.001"),
        // A wall of 0.01 left the strip along its rounded edge flat in the file ("solid 474 came out
        // flat"), one of 0.018 builds it.
        refused(11, "thinwall", "V(22) = 0.01",
                "IVTAGH9KT_SOLID11: the wall's edge strip V(22)/2.4 = 0.00416667 must be above 0.0074: a model whose "
                "length V(30) + V(34) + V(37) = 370 holds no solid thinner"),
        served("IVTAGH9KT", 11, kBom, "thinwallnear", "V(22) = 0.018"),
        refused(31, "nohousing", "V(42) = 0", "IVTAGH9KT_VIEW3: the housing's length V(42) = 0 must be above 0"),
        refused(41, "noshaftend", "V(19) = 0.001",
                "IVTAGH9KT_VIEW4: the output shaft's end diameter V(19) = 0.001 must be above 0.001"),
        refused(71, "noheads", "V(72) = 0.001",
                "IVTAGH9KT_VIEW7: the screws' heads' diameter V(72) = 0.001 must be above 0.001"),
        served("IVTAGH9KT", 31, kHalf, "thinbars", "V(47) = 0.001"),
        // Sizes whose pieces or lines cross where the kernel built no piece or the 2D interface
        // failed naming no value, refused naming them; sizes just inside still build and draw.
        // The square flanges' cut corners lie beyond the side over sqrt 2; from the side times
        // sqrt 2 on none is cut: the flanges are square (the second without the ribs in its
        // corners, said so), 120 and 100 wide; the tube's bore inside the tube; the bracket's
        // notches apart.
        refused(11, "flange2sides", "V(13) = 400",
                "IVTAGH9KT_SOLID11: the second flange's size across its cut corners V(17) = 135 must be above "
                "0.70710678 V(13) = 282.843"),
        {.values = "IVTAGH9KT",
         .label = "flange2corners",
         .changes = "V(17) = 540",
         .code = 11,
         .note = "left out the second flange's corner ribs (V(17) = 540 reaches sqrt 2 V(13) = 141.421: a square "
                 "flange of no cut corners)",
         .at = kBom,
         .solids = 23 + 32 + 4,
         .boxes = {{350, 100, -50, 370, 200, 50}}},
        // The ribs' wedge grows with the corner cut (22 times half the cut's width across): at
        // V(17) = 124 it stood 47.8 out of the flange, through its face and past its sides (the
        // model was delivered so); the model goes without the ribs, saying so. At V(13) = 101 they
        // still fit.
        {.values = "IVTAGH9KT",
         .label = "ribsout",
         .changes = "V(17) = 124",
         .code = 11,
         .note = "left out the second flange's corner ribs (their wedge, sized by V(13) and V(17), would stand "
                 "47.8251 out of the flange, V(13) square, V(17) across its cut corners, its face at V(30) + V(34) + "
                 "V(37))",
         .at = kBom,
         .solids = 23 + 32 + 4},
        served("IVTAGH9KT", 11, kBom, "ribsfit", "V(13) = 101"),
        // Just short of the diagonal the wedge, as thick at its tip as the cut is short of it,
        // came out flat in the model's file: four solids without volume failed the model. The
        // model goes without the ribs, saying so; a little thicker they build.
        {.values = "IVTAGH9KT",
         .label = "ribsflat",
         .changes = "V(17) = 141.42",
         .code = 11,
         .note = "left out the second flange's corner ribs (their wedge, sqrt 2 V(13) - V(17) = 0.00135624 thick at "
                 "its tip, must be thicker than 0.0074: a model whose length V(30) + V(34) + V(37) = 370 holds no "
                 "solid thinner)",
         .at = kBom,
         .solids = 23 + 32 + 4},
        served("IVTAGH9KT", 11, kBom, "ribsthin", "V(17) = 141.4138"),
        // The second flange's cuts meet at V(13)/sqrt 2 in every code, those that show no second
        // flange too (they drew the size the models refused); just above it the flange builds.
        refused(13, "flange2sides", "V(17) = 69",
                "IVTAGH9KT_SOLID13: the second flange's size across its cut corners V(17) = 69 must be above "
                "0.70710678 V(13) = 70.7107"),
        refused(21, "flange2sides", "V(17) = 69",
                "IVTAGH9KT_VIEW2: the second flange's size across its cut corners V(17) = 69 must be above "
                "0.70710678 V(13) = 70.7107"),
        served("IVTAGH9KT", 13, kBom, "flange2cut", "V(17) = 70.72"),
        served("IVTAGH9KT", 21, kLow, "flange2cut", "V(17) = 70.72"),
        // Across its cut corners V(60) = 150 a little above V(28)/sqrt 2 the first flange keeps short
        // flat sides; below it view 4 drew the square crossed by the cuts: every code refuses it.
        served("IVTAGH9KT", 41, kLow, "flange1cut", "V(28) = 210"),
        refused(41, "flange1sides", "V(28) = 225.5",
                "IVTAGH9KT_VIEW4: the first flange's size across its cut corners V(60) = 150 must be above "
                "0.70710678 V(28) = 159.453"),
        refused(21, "flange1sides", "V(28) = 225.5",
                "IVTAGH9KT_VIEW2: the first flange's size across its cut corners V(60) = 150 must be above "
                "0.70710678 V(28) = 159.453"),
        refused(11, "flange1sides", "V(28) = 480",
                "IVTAGH9KT_SOLID11: the first flange's size across its cut corners V(60) = 150 must be above "
                "0.70710678 V(28) = 339.411"),
        {.values = "IVTAGH9KT",
         .label = "flange1corners",
         .changes = "V(60) = 600",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4,
         .boxes = {{60, -60, -60, 76, 60, 60}}},
        {.values = "IVTAGH9KT",
         .label = "flange1corners",
         .changes = "V(60) = 600",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {{60, -60, -60, 76, 60, 60}}},
        // The bolt holes on the circle V(63) keep within the first flange's flat sides: at 155
        // they reach 59.8 of its 60 along each side and notch its cut corners in every code; at
        // 160 on a flange with square corners they cross its sides next to the corners and take
        // them (both models; the red rings stand out of the flange where the holes do; every
        // code refused the size naming V(28)). At 199.5 they
        // lie wholly beyond its corner cuts, and the housing behind, which alone would hold them,
        // does not: every code refuses them.
        served("IVTAGH9KT", 11, kBom, "holesflat", "V(63) = 155"),
        served("IVTAGH9KT", 13, kBom, "holesflat", "V(63) = 155"),
        served("IVTAGH9KT", 41, kLow, "holesflat", "V(63) = 155"),
        {.values = "IVTAGH9KT",
         .label = "cornerstaken",
         .changes = "V(60) = 600\nV(63) = 160",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4,
         .boxes = {{60, -60, -60, 76, 60, 60}, {60, 51.5685, 51.5685, 76, 61.5685, 61.5685}}},
        {.values = "IVTAGH9KT",
         .label = "cornerstaken",
         .changes = "V(60) = 600\nV(63) = 160",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {{60, -60, -60, 76, 60, 60}}},
        served("IVTAGH9KT", 41, kLow, "cornerstaken", "V(60) = 600\nV(63) = 160"),
        served("IVTAGH9KT", 21, kLow, "cornerstaken", "V(60) = 600\nV(63) = 160"),
        // Holes crossing each side twice short of the corner (V(63) = 157) cut it off as a piece of
        // its own: the flange goes without it, as where the corner lies inside the hole (every code
        // refused the size).
        {.values = "IVTAGH9KT",
         .label = "cornerapart",
         .changes = "V(60) = 600\nV(63) = 157",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4,
         .boxes = {{60, -60, -60, 76, 60, 60}}},
        {.values = "IVTAGH9KT",
         .label = "cornerapart",
         .changes = "V(60) = 600\nV(63) = 157",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {{60, -60, -60, 76, 60, 60}}},
        served("IVTAGH9KT", 41, kLow, "cornerapart", "V(60) = 600\nV(63) = 157"),
        refused(11, "holesout", "V(63) = 199.5",
                "IVTAGH9KT_SOLID11: the bolt holes of diameter V(65) = 10 on the circle V(63) = 199.5 lie wholly "
                "beyond the first flange's corner cuts V(60)/2 = 75, and "),
        refused(13, "holesout", "V(63) = 199.5",
                "IVTAGH9KT_SOLID13: the bolt holes of diameter V(65) = 10 on the circle V(63) = 199.5 lie wholly "
                "beyond the first flange's corner cuts V(60)/2 = 75, and "),
        refused(41, "holesout", "V(63) = 199.5",
                "IVTAGH9KT_VIEW4: the bolt holes of diameter V(65) = 10 on the circle V(63) = 199.5 lie wholly "
                "beyond the first flange's corner cuts V(60)/2 = 75, and "),
        // A bolt hole that crosses both sides at the housing outline's lower corner, the corner
        // outside it, would cut the corner's tip off the simplified model's front plate: every code
        // refuses the size (the detailed model and view 4 drew it); with the outline's corner
        // higher, V(15) = 70, the holes lie inside it.
        refused(11, "holesovercorner", "V(23) = 64\nV(59) = 49.5\nV(63) = 127.5\nV(15) = 65",
                "IVTAGH9KT_SOLID11: the bolt holes of diameter V(65) = 10 on the circle V(63) = 127.5 must lie inside "
                "the housing outline (from V(12) = 150, V(15) = 65, V(22) = 8, V(23) = 64, V(50) = 72, V(59) = 49.5"),
        refused(41, "holesovercorner", "V(23) = 64\nV(59) = 49.5\nV(63) = 127.5\nV(15) = 65",
                "IVTAGH9KT_VIEW4: the bolt holes of diameter V(65) = 10 on the circle V(63) = 127.5 must lie inside "
                "the housing outline"),
        served("IVTAGH9KT", 11, {100, -64, 0}, "holesinoutline", "V(23) = 64\nV(59) = 49.5\nV(63) = 127.5"),
        served("IVTAGH9KT", 41, kLow, "holesinoutline", "V(23) = 64\nV(59) = 49.5\nV(63) = 127.5"),
        // The housing core's upper corner, V(22) inside the housing's, at or below the top of the
        // core's arc leaves its upper flank no length (the detailed model built no core): every
        // code refuses it; at V(15) = 43 the corner lies 1.3 above that top.
        refused(
            11,
            "coreflank", "V(15) = 38",
            "IVTAGH9KT_SOLID11: the housing core's upper corner V(15) - V(22) sin(g + V(55)) / sin g = 26.7066 (g = "
            "(90 + V(61) - V(55))/2; V(15) = 38, V(22) = 8, V(55) = 30, V(61) = 25) must lie above the top of its "
            "arc (V(23) - V(22)) sin V(61) = 30.4285 (V(23) = 80), or its upper flank has no length"),
        refused(13, "coreflank", "V(15) = 38", "IVTAGH9KT_SOLID13: the housing core's upper corner"),
        refused(31, "coreflank", "V(15) = 38", "IVTAGH9KT_VIEW3: the housing core's upper corner"),
        served("IVTAGH9KT", 11, kBom, "coreflankshort", "V(15) = 43"),
        served("IVTAGH9KT", 31, kHalf, "coreflankshort", "V(15) = 43"),
        refused(11, "tubebore", "V(64) = 120",
                "IVTAGH9KT_SOLID11: the tube's bore V(64) = 120 must be below V(29) = 60"),
        // A bore as wide as the tube leaves it no wall: the views refuse it as the models do, in both
        // variants (they drew the size); a wall of 0.25 is drawn and built.
        refused(21, "tubenowall", "V(29) = 30", "IVTAGH9KT_VIEW2: the tube's bore V(64) = 30 must be below V(29) = 30"),
        {.values = "IVTAGH9KT-63",
         .label = "tubenowall",
         .changes = "V(29) = 30",
         .code = 71,
         .status = kRefused,
         .fault = "IVTAGH9KT: IVTAGH9KT_VIEW7: the tube's bore V(64) = 30 must be below V(29) = 30"},
        served("IVTAGH9KT", 21, kLow, "tubewall", "V(29) = 30.5"),
        served("IVTAGH9KT-63", 71, kLow, "tubewall", "V(29) = 30.5"),
        served("IVTAGH9KT", 13, kBom, "tubewall", "V(29) = 30.5"),
        // A bore of 0 leaves the tube a rod, in both models; a bore too small for the kernel's
        // circle, or a wall too thin for the model's file, is refused by every code alike (the
        // views drew the sizes the models refused or failed on).
        served("IVTAGH9KT", 11, kBom, "rod", "V(64) = 0"),
        served("IVTAGH9KT", 13, kBom, "rod", "V(64) = 0"),
        refused(21, "tinybore", "V(64) = 0.006472",
                "IVTAGH9KT_VIEW2: the tube's bore V(64) = 0.006472 must be above 0.006472"),
        served("IVTAGH9KT", 13, kBom, "smallbore", "V(64) = 0.006473"),
        refused(41, "thinwall", "V(29) = 30.014",
                "IVTAGH9KT_VIEW4: the tube's wall (V(29) - V(64))/2 = 0.007 must be above 0.00814"),
        // A wall 0.0075 thick passed the thinnest solid's share of the length (0.0074) and came out
        // flat in model 11, naming no value.
        refused(11, "thinwallflat", "V(29) = 30.015",
                "IVTAGH9KT_SOLID11: the tube's wall (V(29) - V(64))/2 = 0.0075 must be above 0.00814"),
        served("IVTAGH9KT", 11, kBom, "thinwallbuilt", "V(29) = 30.017"),
        served("IVTAGH9KT", 13, kBom, "thinwallbuilt", "V(29) = 30.017"),
        // A hole across both sides at the side plate's rounded corner, the arc's middle standing out
        // of it, cuts the corner off: every code refuses it (the model delivered the piece apart, the
        // views drew it); one holding the whole corner notches the plate.
        refused(11, "holecutscorner", "V(32) = 24.2\nV(34) = 12\nV(35) = -2\nV(37) = 258",
                "IVTAGH9KT_SOLID11: the side plate's hole V(32) = 24.2 at V(34) = 12, V(35) = -2 must lie inside the "
                "plate, reach into it across its edge or lie clear of it, neither touching its edge nor cutting it "
                "through or cutting a corner off"),
        refused(21, "holecutscorner", "V(32) = 24.2\nV(34) = 12\nV(35) = -2\nV(37) = 258",
                "IVTAGH9KT_VIEW2: the side plate's hole V(32) = 24.2"),
        {.values = "IVTAGH9KT",
         .label = "holenotchescorner",
         .changes = "V(32) = 30\nV(34) = 12\nV(35) = -2\nV(37) = 258",
         .code = 11,
         .note = "left out the second flange's corner ribs (their wedge, sized by V(13) and V(17), would stand "
                 "66.2124 out of the flange, V(13) square, V(17) across its cut corners, its face at V(30) + V(34) + "
                 "V(37))",
         .at = kBom},
        refused(11, "notches", "V(69) = 16",
                "IVTAGH9KT_SOLID11: the bracket's notches' radius V(69) = 16 must be below V(73)/2 = 7.5"),
        served("IVTAGH9KT", 11, kBom, "notchesapart", "V(69) = 7"),
        // The other codes refuse it alike (they drew the size).
        refused(41, "notches", "V(69) = 16",
                "IVTAGH9KT_VIEW4: the bracket's notches' radius V(69) = 16 must be below V(73)/2 = 7.5"),
        served("IVTAGH9KT", 41, kLow, "notchesapart", "V(69) = 7"),
        // The rim's run leaving room for its corner arcs; the side plate's hole inside the plate; the first flange's
        // bolt holes apart (0: one on the axis); the wall strips round both ends of the housing; the end block past its
        // notch (29 to 51 before the shaft's end); the revolved wall strips thicker than the file holds. The rim's
        // corner arcs no larger than its wall V(52) leaves off the axis (a wall thinner than the corner radius was
        // refused); the side plate's corner within its height.
        served("IVTAGH9KT", 11, kBom, "rimwallthin", "V(52) = 7"),
        refused(11, "rimcorners", "V(33) = 40",
                "IVTAGH9KT_SOLID11: the side plate's corner radius V(33) = 40 must be below V(66) + V(22) = 38"),
        refused(11, "rimrun", "V(36) = 240",
                "IVTAGH9KT_SOLID11: the side plate's length V(36) = 240 must be below V(37) - V(38) - 2 V(33) = 130"),
        // The side plate's hole across its top edge is cut out of it, a notch (it was refused); one
        // through the plate's whole height would cut it in two.
        refused(11, "platehole", "V(32) = 64",
                "IVTAGH9KT_SOLID11: the side plate's hole V(32) = 64 at V(34) = 100, V(35) = 0 must lie inside the "
                "plate, reach into it across its edge or lie clear of it, neither touching its edge nor cutting it "
                "through or cutting a corner off (the plate runs from 122 to 160 by V(12) - V(67) - V(22) and V(12) - "
                "V(67) + V(66), and from 100 to 268 by V(30) and V(30) + V(34) + V(36) + V(22))"),
        // The views refuse it alike (they drew it).
        refused(31, "platehole", "V(32) = 64",
                "IVTAGH9KT_VIEW3: the side plate's hole V(32) = 64 at V(34) = 100, V(35) = 0 must lie inside the "
                "plate"),
        {.values = "IVTAGH9KT",
         .label = "platenotch",
         .changes = "V(32) = 24",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4,
         .boxes = {{100, 122, -4, 268, 160, 4}}},
        {.values = "IVTAGH9KT",
         .label = "platenotch",
         .changes = "V(32) = 24",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {{100, 122, -4, 268, 160, 4}}},
        refused(11, "boltcircle", "V(63) = 0.001",
                "IVTAGH9KT_SOLID11: the bolt circle V(63) = 0.001 must be above 1.41421356 V(65) = 14.1421"),
        refused(11, "shorthousing", "V(42) = 0.001",
                "IVTAGH9KT_SOLID11: the housing's length V(42) = 0.001 must be above 2 V(22) = 16"),
        refused(11, "longhousing", "V(42) = 800",
                "IVTAGH9KT_SOLID11: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) "
                "+ V(37), the end block between them 0.1 short of that end): its thickness V(44) = 20 must be below "
                "V(37) + V(34) - V(42) - 0.1 = "
                "-530.1"),
        refused(11, "endplate", "V(44) = 80",
                "IVTAGH9KT_SOLID11: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) "
                "+ V(37), the end block between them 0.1 short of that end): its thickness V(44) = 80 must be below "
                "V(37) + V(34) - V(42) - 0.1 = "
                "69.9"),
        // An end block shorter than its notch (15 long) carries what of the notch lies on it (it was
        // refused below 30); one shorter than its corner arc V(33) takes a smaller arc.
        {.values = "IVTAGH9KT",
         .label = "shortendblock",
         .changes = "V(44) = 55",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4,
         .boxes = {{354.9, 88, -60, 369.9, 150, 60}}},
        {.values = "IVTAGH9KT",
         .label = "shortestendblock",
         .changes = "V(44) = 68.5",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4},
        // A block just over the 0.1 its outline stands back from the shaft's end takes a corner arc
        // of half what lies before that end (it was refused below 1 long); at 0.1 it has no outline.
        {.values = "IVTAGH9KT",
         .label = "thinnestendblock",
         .changes = "V(44) = 69.85",
         .code = 11,
         .at = kBom,
         .solids = 27 + 32 + 4},
        refused(13, "noendblock", "V(44) = 69.9",
                "IVTAGH9KT_SOLID13: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) "
                "+ V(37), the end block between them 0.1 short of that end): its thickness V(44) = 69.9 must be below "
                "V(37) + V(34) - V(42) - 0.1 "
                "= 69.9"),
        // The end block's notch follows its lower side down: the block, 50 long, ends V(83) + 10
        // below the shaft's axis (y = 150).
        {.values = "IVTAGH9KT",
         .label = "rimruns",
         .changes = "V(83) = 208",
         .code = 11,
         .at = kBom,
         .boxes = {{319.9, -68, -60, 369.9, 150, 60}}},
        served("IVTAGH9KT", 11, kBom, "rimrunsnear", "V(83) = 100"),
        refused(11, "thinstrips", "V(61) = 0.001",
                "IVTAGH9KT_SOLID11: the revolved wall strips' thickness (V(23) - V(22)) x V(61) in radians = "
                "0.00125664 must be above 0.0074: a model whose length V(30) + V(34) + V(37) = 370 holds no solid "
                "thinner"),
        // The simplified model's pieces read the values otherwise: the shaft end cut square inside
        // its diameter (flats as wide as the end or wider leave it round: it was refused, every view
        // drawing it); the cone's foot before its top and on the shaft (else the shaft reached back
        // over the housing); the shaft block before the housing's end (else it stood beyond the
        // shaft's end); the side block's corner within its height; the bolt holes clear of the
        // square flange's centre hole, with the hole code alone.
        served("IVTAGH9KT", 13, kBom, "s-flats", "V(19) = 140"),
        // A shaft end V(19) = 520 holds the second flange whole: views 4 and 5 draw its circle as the
        // outline, and every code builds it (every code refused it for the views).
        served("IVTAGH9KT", 13, kBom, "s-bossbeyond", "V(19) = 520"),
        served("IVTAGH9KT", 13, kBom, "s-flatsround", "V(19) = 135"),
        served("IVTAGH9KT", 13, kBom, "s-flatsnear", "V(19) = 134"),
        refused(13, "s-conetop", "V(81) = 140",
                "IVTAGH9KT_SOLID13: with the cone's foot V(80) = 40 not further before the shaft's end than its top "
                "V(81) = 140 (the cone turned back, or a square step), the top must lie past the shaft's start: "
                "V(81) must be below V(37) + V(34) - V(42) - V(33) - 0.01 = 59.99 (else the cone's rim stands "
                "before the shaft's start)"),
        // Both models: the fillets of 3 at a cone of 135 degrees take 1.757 along the shaft
        // between the foot and the top 35 before the end; a foot within that (which was refused)
        // takes smaller fillets, in proportion; a foot on the top is a square step, a foot nearer
        // the end than the top a cone turned back under its top (both were refused), their corners
        // sharp.
        served("IVTAGH9KT", 11, kBom, "conefillets", "V(80) = 36.7"),
        served("IVTAGH9KT", 13, kBom, "s-conefillets", "V(80) = 36.7"),
        served("IVTAGH9KT", 11, kBom, "conefootontop", "V(80) = 35"),
        served("IVTAGH9KT", 11, kBom, "coneturnedback", "V(80) = 30"),
        served("IVTAGH9KT", 13, kBom, "s-coneturnedback", "V(80) = 30"),
        // The housing reaching past the foot fillet's start (the main radius ends 0.45 before the
        // shaft's start, the fillet's end on the cone 2.03 past it) under a cone far steeper than
        // its fillets' angle: the cone's line run back to the start fell 20 below the axis and
        // neither model built the shaft, naming no value. The start keeps the main radius.
        {.values = "IVTAGH9KT",
         .label = "startinfootfillet",
         .changes = kStartInFootFillet,
         .code = 11,
         .note = "left out the second flange's corner ribs (their wedge, sized by V(13) and V(17), would stand "
                 "8.29964 out of the flange, V(13) square, V(17) across its cut corners, its face at V(30) + V(34) + "
                 "V(37))",
         .at = kBom},
        served("IVTAGH9KT", 13, kBom, "startinfootfillet", kStartInFootFillet),
        // Turned back to the main radius, the cone's side would run back along it.
        refused(11, "coneturnedflat", "V(80) = 30\nV(82) = 65",
                "IVTAGH9KT_SOLID11: with the cone's foot V(80) = 30 not further before the shaft's end than its top "
                "V(81) = 35 (the cone turned back, or a square step), the end radii V(19)/2 = 65 and V(17)/2 = 67.5 "
                "must differ from the main radius V(82) = 65 by more than 0.01 (else the cone runs back along the "
                "main radius)"),
        served("IVTAGH9KT", 13, kBom, "s-conefilletsnear", "V(80) = 36.8"),
        // Without fillets only the top bounds the foot.
        served("IVTAGH9KT", 13, kBom, "s-sharpconenear", "V(75) = 0\nV(77) = 0\nV(80) = 35.1"),
        // Across the shaft the fillets take 1.757 of the cone's rise from the main radius V(82) to
        // the top's radius (V(19)/2 = 65 in the detailed model, V(17)/2 = 67.5 in the simplified):
        // a main radius within that takes smaller fillets (it was refused); one at the top's radius
        // or beyond would stand the fillet at its foot out of the shaft as a lip. Without fillets
        // the step may narrow.
        served("IVTAGH9KT", 11, kBom, "conerise", "V(82) = 63.3"),
        served("IVTAGH9KT", 11, kBom, "conerisenear", "V(82) = 63.2"),
        // Such shafts are wider than the upper body of view 4, whose arc over the flange centre
        // then meets none of its outline: every code refuses them as view 4 does (the simplified
        // model built the two nearer ones).
        refused(13, "s-conerise", "V(82) = 120", arcOverFlangeRefused("IVTAGH9KT_SOLID13", "120", "72")),
        refused(13, "s-conerisenear", "V(82) = 65.7", arcOverFlangeRefused("IVTAGH9KT_SOLID13", "65.7", "72")),
        refused(13, "s-narrowstep", "V(75) = 0\nV(77) = 0\nV(82) = 100",
                arcOverFlangeRefused("IVTAGH9KT_SOLID13", "100", "72")),
        // A housing reaching over the shaft's start edge, its cone's foot or its top: the shaft
        // starts there on its main radius, its cone or its end radius, the edge sharp against the
        // housing (the cone's foot inside the housing was refused). A housing past the shaft's end
        // leaves no shaft.
        {.values = "IVTAGH9KT",
         .label = "s-conefoot",
         .changes = "V(80) = 160",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {{310, 85, -65, 370, 215, 65}}},
        {.values = "IVTAGH9KT",
         .label = "startonmain",
         .changes = "V(42) = 218",
         .code = 11,
         .at = kBom,
         .boxes = {{328, 85, -65, 370, 215, 65}}},
        {.values = "IVTAGH9KT",
         .label = "startoncone",
         .changes = "V(42) = 222\nV(44) = 5",
         .code = 11,
         .at = kBom,
         .boxes = {{332, 85, -65, 370, 215, 65}}},
        {.values = "IVTAGH9KT",
         .label = "startonend",
         .changes = "V(42) = 230\nV(44) = 5",
         .code = 11,
         .at = kBom,
         .boxes = {{340, 85, -65, 370, 215, 65}}},
        {.values = "IVTAGH9KT",
         .label = "s-startonend",
         .changes = "V(42) = 230\nV(44) = 5",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .boxes = {{340, 85, -65, 370, 215, 65}}},
        refused(61, "endplatepastend", "V(42) = 258",
                "IVTAGH9KT_VIEW6: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) + "
                "V(37), the end block between them 0.1 short of that end): its thickness V(44) = 20 must be below "
                "V(37) + V(34) - V(42) - 0.1 = 11.9"),
        refused(13, "s-endplatepastend", "V(42) = 258",
                "IVTAGH9KT_SOLID13: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) "
                "+ V(37), the end block between them 0.1 short of that end): its thickness V(44) = 20 must be below "
                "V(37) + V(34) - V(42) - 0.1 = "
                "11.9"),
        refused(13, "s-inhousing", "V(42) = 262\nV(44) = 5",
                "IVTAGH9KT_SOLID13: the shaft end's position V(37) = 170 must be above V(42) + V(33) - V(34) = 172"),
        // A shaft block starting at or past the housing's end has no length: the simplified model
        // goes without it, saying so (it was refused while views 2 to 7 drew the size).
        {.values = "IVTAGH9KT",
         .label = "s-shaftblock",
         .changes = "V(36) = 240",
         .code = 13,
         .note = "left out the shaft block (V(36) = 240 reaches the housing's end V(42) + V(33) - V(34) = 110)",
         .at = kBom,
         .solids = 10},
        // A housing whose end V(42) lies at the side plate's hole V(34) or before it leaves the
        // simplified housing body no length: the model goes without it, saying so (it failed "the
        // housing body was not built" naming no value while the other codes drew the size).
        {.values = "IVTAGH9KT",
         .label = "s-nobody",
         .changes = "V(42) = 100",
         .code = 13,
         .note = "left out the housing body (the housing's length V(42) = 100 reaches no further than the side "
                 "plate's hole V(34) = 100); left out the shaft block (V(36) = 60 reaches the housing's end V(42) + "
                 "V(33) - V(34) = 10)",
         .at = kBom,
         .solids = 9},
        {.values = "IVTAGH9KT",
         .label = "s-shortbody",
         .changes = "V(42) = 100.5",
         .code = 13,
         .note = "left out the shaft block (V(36) = 60 reaches the housing's end V(42) + V(33) - V(34) = 10.5)",
         .at = kBom,
         .solids = 10},
        refused(13, "s-sidecorner", "V(33) = 40",
                "IVTAGH9KT_SOLID13: the side block's corner radius V(33) = 40 must be below V(66) + V(22) = 38"),
        refused(13, "s-narrow", "V(14) = 20",
                "IVTAGH9KT_SOLID13: the housing's width V(14) = 20 must be above 2 V(52) = 24"),
        refused(13, "s-tube", "V(29) = 240",
                "IVTAGH9KT_SOLID13: the tube's diameter V(29) = 240 must be below V(28) = 120"),
        // The square flange's centre hole as wide as the flange cuts it apart: every code refuses
        // it (the others drew such sizes); a little narrower it builds.
        refused(41, "s-tube", "V(29) = 120",
                "IVTAGH9KT_VIEW4: the tube's diameter V(29) = 120 must be below V(28) = 120"),
        refused(11, "s-tube", "V(29) = 120",
                "IVTAGH9KT_SOLID11: the tube's diameter V(29) = 120 must be below V(28) = 120"),
        served("IVTAGH9KT", 13, kBom, "s-tubenear", "V(29) = 119\nV(63) = 130"),
        served("IVTAGH9KT", 41, kLow, "s-tubenear", "V(29) = 119\nV(63) = 130"),
        refused(13, "s-boltcircle", "V(63) = 60",
                "IVTAGH9KT_SOLID13: the bolt circle V(63) = 60 must be above V(29) + V(65) = 70"),
        // View 4 drew the holes into the centre hole, the detailed model built them: every code
        // refuses them alike.
        refused(41, "boltcircle", "V(63) = 60",
                "IVTAGH9KT_VIEW4: the bolt circle V(63) = 60 must be above V(29) + V(65) = 70"),
        {.values = "IVTAGH9KT",
         .label = "s-noholes",
         .changes = "T(95) = \"\"\nV(63) = 60\nV(65) = 0",
         .code = 13,
         .at = kBom,
         .solids = 11},
        // View 3: the bore's lower corner inside the shaft's end, above where the bore's bottom
        // meets its outline (here the cone's top fillet); the inner line above the inner arc's foot.
        refused(31, "borecorner", "V(79) = 120",
                "IVTAGH9KT_VIEW3: the bore's lower corner (V(79) + V(13) - V(40))/2 = 90 below the axis must lie "
                "inside the shaft's end, whose outline lies 64.7305 below the axis there"),
        refused(31, "borecornerfillet", "V(79) = 69.9",
                "IVTAGH9KT_VIEW3: the bore's lower corner (V(79) + V(13) - V(40))/2 = 64.95 below the axis must lie "
                "inside the shaft's end, whose outline lies 64.7305 below the axis there"),
        served("IVTAGH9KT", 31, kHalf, "borecornerin", "V(79) = 69"),
        refused(31, "innerline", "V(51) = 32",
                "IVTAGH9KT_VIEW3: the inner line V(51) + V(52) cos 30 = 42.3923 below the axis must lie above the "
                "inner arc's foot V(85)/2 + V(86) = 25"),
        served("IVTAGH9KT", 31, kHalf, "innerlinein", "V(51) = 14.5"),
        // ... in every code, so that a size has one answer (the other codes drew it).
        refused(11, "innerline", "V(51) = 32",
                "IVTAGH9KT_SOLID11: the inner line V(51) + V(52) cos 30 = 42.3923 below the axis must lie above the "
                "inner arc's foot V(85)/2 + V(86) = 25"),
        // Views 4 and 5: the second flange as the model has it; the boss V(19) breaks its sides
        // within the cut corners.
        refused(41, "flange2sides", "V(13) = 400",
                "IVTAGH9KT_VIEW4: the second flange's size across its cut corners V(17) = 135 must be above "
                "0.70710678 V(13) = 282.843"),
        // A corner circle past the flange's corners cuts none: the square's corners stand out of the
        // boss (view 41 has the first flange square alike).
        served("IVTAGH9KT", 51, kLow, "flange2corners", "V(17) = 540"),
        served("IVTAGH9KT", 41, kLow, "flange2corners", "V(17) = 540"),
        served("IVTAGH9KT", 41, kLow, "flange1corners", "V(60) = 600"),
        // Bolt holes wholly past the first flange's corner cuts are clear of it: the models bore
        // them through the housing behind alone, the detailed one without its red rings (saying
        // so), and view 4 draws them as plain holes beside the flange.
        {.values = "IVTAGH9KT",
         .label = "holesbeyond",
         .changes = "V(60) = 100",
         .code = 11,
         .note = "left out the red rings in the bolt holes (the holes of diameter V(65) = 10 on the circle V(63) = "
                 "120 lie wholly beyond the first flange's corner cuts V(60)/2 = 50 from its middle)",
         .at = kBom,
         .solids = 27 + 32},
        served("IVTAGH9KT", 13, kBom, "holesbeyond", "V(60) = 100"),
        served("IVTAGH9KT", 41, kLow, "holesbeyond", "V(60) = 100"),
        served("IVTAGH9KT", 21, kLow, "holesbeyond", "V(60) = 100"),
        // Their inner edge on a cut (V(60) = 110) touches the flange from beyond: it is clear of
        // them as well (every code refused it, a sliver).
        {.values = "IVTAGH9KT",
         .label = "holesoncut",
         .changes = "V(60) = 110",
         .code = 11,
         .note = "left out the red rings in the bolt holes (the holes of diameter V(65) = 10 on the circle V(63) = "
                 "120 lie wholly beyond the first flange's corner cuts V(60)/2 = 55 from its middle)",
         .at = kBom,
         .solids = 27 + 32},
        served("IVTAGH9KT", 13, kBom, "holesoncut", "V(60) = 110"),
        served("IVTAGH9KT", 41, kLow, "holesoncut", "V(60) = 110"),
        // Holes beyond the flange that cross the housing core's lower side (V(59) = 50) notch it,
        // as where the flange holds them too (every code refused them).
        {.values = "IVTAGH9KT",
         .label = "beyondnotch",
         .changes = "V(60) = 100\nV(63) = 124\nV(59) = 50",
         .code = 11,
         .note = "left out the red rings in the bolt holes (the holes of diameter V(65) = 10 on the circle V(63) = "
                 "124 lie wholly beyond the first flange's corner cuts V(60)/2 = 50 from its middle)",
         .at = kBom,
         .solids = 27 + 32},
        served("IVTAGH9KT", 13, kBom, "beyondnotch", "V(60) = 100\nV(63) = 124\nV(59) = 50"),
        served("IVTAGH9KT", 41, kLow, "beyondnotch", "V(60) = 100\nV(63) = 124\nV(59) = 50"),
        // A boss reaching past the cut corners V(17) holds the whole flange: its circle is the
        // outline (at 160 the sides ran back from the boss's crossing to the corner arc's, 10 lines
        // more; 520 was refused).
        served("IVTAGH9KT", 41, kLow, "bossbeyond", "V(19) = 520"),
        {.values = "IVTAGH9KT",
         .label = "bosswide",
         .changes = "V(19) = 160",
         .code = 51,
         .at = kLow,
         .counts = {{"LINE", 49}, {"ARC", 11}}},
        // A boss no wider than the flange's side lies inside the square: the sides run straight
        // from the axes to the corner arcs (it was refused, the 2D routine finding no crossing).
        served("IVTAGH9KT", 41, kLow, "bossinside", "V(19) = 92"),
        served("IVTAGH9KT", 51, kLow, "bossinside", "V(19) = 92"),
        served("IVTAGH9KT", 51, kLow, "bossonside", "V(19) = 100"),
        // Views 2 and 7: where the angle V(76) carries the conical step's top past the shaft's end
        // (at 0.001 degrees two million to the right), the step rises to the model's top V(81) before
        // the end as the model's does (they were refused while every other code drew the size). A
        // shaft of main radius 0 is refused in every code, as the models and view 4 refused it; so
        // are a cone's top on the end and a cone turned back to its top before the shaft's start.
        served("IVTAGH9KT", 71, kLow, "cone0001", "V(76) = 0.001"),
        served("IVTAGH9KT", 21, kLow, "cone0001", "V(76) = 0.001"),
        served("IVTAGH9KT", 21, kLow, "shortfoot", "V(80) = 30\nV(81) = 20"),
        served("IVTAGH9KT", 71, kLow, "shortfoot", "V(80) = 30\nV(81) = 20"),
        refused(71, "shaftradius0", "V(82) = 0",
                "IVTAGH9KT_VIEW7: the shaft's main radius V(82) = 0 must be greater than the radius of its corner "
                "arc V(22) = 8"),
        refused(61, "shaftradius0", "V(82) = 0",
                "IVTAGH9KT_VIEW6: the shaft's main radius V(82) = 0 must be greater than the radius of its corner "
                "arc V(22) = 8"),
        served("IVTAGH9KT", 21, kLow, "footbehindtop", "V(80) = 30"),
        // The sub-component's cushion, drawn 2 inside its pad: a pad V(56) = 20 wide, half of it the
        // corner radius V(22) = 8 and 2, leaves the cushion's right side no length, its corner arcs
        // meeting (the detailed model refused it, every other code drew it); a narrower one would
        // run the cushion's sides backwards, and every code refuses it.
        {.values = "IVTAGH9KT",
         .label = "cushionmeets",
         .changes = "V(56) = 20",
         .code = 11,
         .note = "left out the sub-component's corner screws 1 to 4 (their heads, V(72) = 6 across, are narrower "
                 "than their notches 2 V(69) = 8 and stand 2.34166 clear of the pad (V(74) = 60 by V(56) = 20, "
                 "corners V(22) = 8) about the notches' centres (+-25, +-15) = (+-V(71)/2, +-V(73)): nothing holds "
                 "them)",
         .at = kBom},
        served("IVTAGH9KT", 11, kBom, "cushionmeetsends", "V(74) = 20\nV(71) = 20"),
        refused(11, "cushionnarrow", "V(56) = 19.5",
                "IVTAGH9KT_SOLID11: the sub-component's cushion is drawn 2 inside its pad: half the pad's width "
                "V(56)/2 = 9.75 and half its length V(74)/2 = 30 must be at least its corner radius V(22) = 8 and 2 "
                "(else the cushion's sides run backwards)"),
        refused(21, "cushionnarrow", "V(56) = 19.5",
                "IVTAGH9KT_VIEW2: the sub-component's cushion is drawn 2 inside its pad"),
        refused(13, "cushionnarrow", "V(56) = 19.5",
                "IVTAGH9KT_SOLID13: the sub-component's cushion is drawn 2 inside its pad"),
        // A cone turned back that widens to the end radii overhangs the shaft: its top 2.5 past the
        // shaft's start lies over the start's edge V(22) = 8, and a foot 5 past it leaves the edge no
        // room (the start's edge sharp, as where the housing reaches over it); every code refused
        // both (the top had to lie past the edge). A top on the start would stand the cone's rim
        // before it.
        served("IVTAGH9KT", 21, kLow, "topoveredge", "V(81) = 57.5"),
        served("IVTAGH9KT", 11, kBom, "topoveredge", "V(81) = 57.5"),
        served("IVTAGH9KT", 13, kBom, "topoveredge", "V(81) = 57.5"),
        served("IVTAGH9KT", 11, kBom, "footinedge", "V(80) = 55\nV(81) = 59.9"),
        served("IVTAGH9KT", 13, kBom, "footinedge", "V(80) = 55\nV(81) = 59.9"),
        served("IVTAGH9KT", 71, kLow, "footinedge", "V(80) = 55\nV(81) = 59.9"),
        served("IVTAGH9KT", 31, kHalf, "footinedge", "V(80) = 55\nV(81) = 59.9"),
        refused(21, "topatstart", "V(81) = 60",
                "IVTAGH9KT_VIEW2: with the cone's foot V(80) = 40 not further before the shaft's end than its top "
                "V(81) = 60 (the cone turned back, or a square step), the top must lie past the shaft's start: V(81) "
                "must be below V(37) + V(34) - V(42) - V(33) - 0.01 = 59.99"),
        refused(11, "topatstart", "V(81) = 60",
                "IVTAGH9KT_SOLID11: with the cone's foot V(80) = 40 not further before the shaft's end than its top "
                "V(81) = 60 (the cone turned back, or a square step), the top must lie past the shaft's start"),
        // A step whose foot lies at the shaft's start or before it (V(80) = 60 on the start, 62)
        // lies wholly before the start, its top further back: the shaft is its end radius alone
        // (every code refused it, the top before the start); a foot 0.5 inside the shaft stands the
        // turned-back step's rim before the start.
        served("IVTAGH9KT", 11, kBom, "stepbehind", "V(80) = 60\nV(81) = 65"),
        served("IVTAGH9KT", 13, kBom, "stepbehind", "V(80) = 60\nV(81) = 65"),
        served("IVTAGH9KT", 21, kLow, "stepbehind", "V(80) = 60\nV(81) = 65"),
        served("IVTAGH9KT", 61, kHalf, "stepbehind", "V(80) = 60\nV(81) = 65"),
        served("IVTAGH9KT", 11, kBom, "stepbehindnear", "V(80) = 62\nV(81) = 63"),
        refused(11, "stepinstart", "V(80) = 59.5\nV(81) = 65",
                "IVTAGH9KT_SOLID11: with the cone's foot V(80) = 59.5 not further before the shaft's end than its top "
                "V(81) = 65 (the cone turned back, or a square step), the top must lie past the shaft's start: V(81) "
                "must be below V(37) + V(34) - V(42) - V(33) - 0.01 = 59.99 (else the cone's rim stands before the "
                "shaft's start), or its foot lie at the shaft's start or before it, V(80) at least 59.99"),
        // A line too short for the fillets at its ends takes smaller ones, in proportion: the square
        // step's lower fillet V(75) and the end plate's corner V(22) = 8 on the thick part below the
        // axis, 10 long (they overlapped with V(75) = 3); the thick part above it, 11 long, with
        // V(33) = 10 and V(75) = 3 (at 9.5 error 123 in ARCF2E). Both were refused.
        served("IVTAGH9KT", 71, kLow, "cone90", "V(76) = 90\nV(75) = 1.5"),
        served("IVTAGH9KT", 71, kLow, "cone90folded", "V(76) = 90"),
        served("IVTAGH9KT", 71, kLow, "shortthick", "V(80) = 49"),
        served("IVTAGH9KT", 21, kLow, "shortthick", "V(80) = 49"),
        served("IVTAGH9KT", 71, kLow, "thickpart", "V(80) = 48"),
        served("IVTAGH9KT", 21, kLow, "thickpart", "V(80) = 48"),
        // A housing reaching over the step's foot (its shoulder at 340, the foot at 330): the shaft
        // leaves it on its cone; over the cone's top (the shoulder at 368, the end plate's face at
        // 363), on its end diameter; a thick part below the axis deeper than the end (V(83) = 70
        // against 65) narrows to it. A housing past the shaft's end leaves no shaft to draw.
        served("IVTAGH9KT", 21, kLow, "overfoot", "V(42) = 230"),
        served("IVTAGH9KT", 71, kLow, "overfoot", "V(42) = 230"),
        served("IVTAGH9KT", 71, kLow, "overtop", "V(42) = 258\nV(44) = 5\nV(81) = 8"),
        refused(11, "overtopbore", "V(42) = 258\nV(44) = 5",
                "IVTAGH9KT_SOLID11: the bore's first section V(38) = 20 before the shaft's end V(30) + V(34) + "
                "V(37) = 370 must end past the housing's face V(30) + V(42) = 358"),
        served("IVTAGH9KT", 21, kLow, "narrowbelow", "V(83) = 70"),
        // A housing over the step's foot and just past its top (the shaft leaves it on the end's
        // line) with the bore's bottom beyond it: the bore's lower line meets the end's line (view 31
        // failed looking for the step's top fillet, which the housing hides).
        served("IVTAGH9KT", 31, kHalf, "boreoverfoot",
               "V(14) = 132\nV(19) = 160.5\nV(34) = 85\nV(37) = 149\nV(42) = 199\nV(80) = 49.5\nV(81) = 34.5"),
        // Every code refuses an end plate past the shaft's end by the models' rule (views 41 and 51
        // drew it).
        refused(21, "inhousing", "V(42) = 265",
                "IVTAGH9KT_VIEW2: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) + "
                "V(37), the end block between them 0.1 short of that end): its thickness V(44) = 20 must be below "
                "V(37) + V(34) - V(42) - 0.1 = 4.9"),
        refused(41, "inhousing", "V(42) = 265",
                "IVTAGH9KT_VIEW4: the end plate (its face V(30) + V(42) + V(44) before the shaft's end V(30) + V(34) + "
                "V(37), the end block between them 0.1 short of that end): its thickness V(44) = 20 must be below "
                "V(37) + V(34) - V(42) - 0.1 = 4.9"),
        {.values = "IVTAGH9KT", .code = 71, .at = kLow, .extents = parttest::Extents{-373, -80, 13, 231}},
        served("IVTAGH9KT-63", 71, kLow),
        refused(71, "cone180", "V(76) = 180",
                "IVTAGH9KT_VIEW7: the shaft's conical step's angle V(76) = 180 must lie strictly between 0 and 180 "
                "degrees"),
        refused(71, "shortblock", "V(56) = 4\nV(59) = 90",
                "IVTAGH9KT_VIEW7_PART1: the block's length V(56) = 4 must be at least half the difference 9 of "
                "the half-widths V(50) = 72 and V(59) = 90 it spans"),
        // The bracket's columns run from V(71)/2 - V(69) out to V(74)/2: with the pad's sides at or
        // within the notches' inner edges they have no room, and the bracket ends with the pad, its
        // web alone, the notches clear beyond it (every code refused the size): the detailed model
        // goes without the screws there, which nothing holds, and view 71 without the middle
        // notches (28 arcs less their 2). Ears short of the notches' centres (V(74) = 45 < V(71) =
        // 50) end the columns on the notches' arcs (the bracket's outline crossed itself).
        {.values = "IVTAGH9KT",
         .label = "nocolumns",
         .changes = "V(71) = 80",
         .code = 11,
         .note = "left out the sub-component's corner screws 1 to 4 (their heads, V(72) = 6 across, stand in the "
                 "notches beyond the bracket, which ends with the pad's sides at V(74)/2 = 30, at or within the "
                 "notches' inner edges V(71)/2 - V(69) = 36, and stand 7.24829 clear of the pad (V(74) = 60 by V(56) "
                 "= 40, corners V(22) = 8) about the notches' centres (+-40, +-15) = (+-V(71)/2, +-V(73)): nothing "
                 "holds them); left out the sub-component's middle screws 5 and 6 (their heads, V(72) = 6 across, "
                 "stand in the notches beyond the bracket, which ends with the pad's sides at V(74)/2 = 30, at or "
                 "within the notches' inner edges V(71)/2 - V(69) = 36, and stand 7 clear of the pad (V(74) = 60 by "
                 "V(56) = 40, corners V(22) = 8) about the notches' centres (+-40, 0) = (+-V(71)/2, 0): nothing holds "
                 "them)",
         .at = kBom},
        served("IVTAGH9KT", 13, kBom, "nocolumns", "V(71) = 80"),
        {.values = "IVTAGH9KT",
         .label = "nocolumns",
         .changes = "V(71) = 80",
         .code = 71,
         .at = kLow,
         .counts = {{"ARC", 26}}},
        // The pad's sides on the notches' inner edges (V(74)/2 = V(71)/2 - V(69) = 21): columns of
        // no width, the bracket the web alone.
        {.values = "IVTAGH9KT",
         .label = "columnsnone",
         .changes = "V(74) = 42",
         .code = 11,
         .note = "left out the sub-component's corner screws 1 to 4 (their heads, V(72) = 6 across, stand in the "
                 "notches beyond the bracket, which ends with the pad's sides at V(74)/2 = 21, at or within the "
                 "notches' inner edges V(71)/2 - V(69) = 21, and stand 1.36932 clear of the pad (V(74) = 42 by V(56) "
                 "= 40, corners V(22) = 8) about the notches' centres (+-25, +-15) = (+-V(71)/2, +-V(73)): nothing "
                 "holds them); left out the sub-component's middle screws 5 and 6 (their heads, V(72) = 6 across, "
                 "stand in the notches beyond the bracket, which ends with the pad's sides at V(74)/2 = 21, at or "
                 "within the notches' inner edges V(71)/2 - V(69) = 21, and stand 1 clear of the pad (V(74) = 42 by "
                 "V(56) = 40, corners V(22) = 8) about the notches' centres (+-25, 0) = (+-V(71)/2, 0): nothing holds "
                 "them)",
         .at = kBom},
        served("IVTAGH9KT", 11, kBom, "earsatnotches", "V(74) = 50"),
        served("IVTAGH9KT", 11, kBom, "earsshort", "V(74) = 45"),
        served("IVTAGH9KT", 71, kLow, "earsshort", "V(74) = 45"),
        // A bracket reaching beyond the pad (V(73) = 35): the detailed model leaves the corner
        // screws out, and view 71 draws the middle pair alone.
        served("IVTAGH9KT", 71, kLow, "cornerscrewsout", "V(73) = 35"),
        // The band's fillets have the fixed radius V(22) - 2: a tenth of the main set is refused.
        refused(71, "band2", "V(22) = 2",
                "IVTAGH9KT_VIEW7_PART1: the band's fillets have the radius V(22) - 2, so V(22) = 2 must be greater "
                "than 2"),
        refused(71, "band08", "V(22) = 0.8",
                "IVTAGH9KT_VIEW7_PART1: the band's fillets have the radius V(22) - 2, so V(22) = 0.8 must be "
                "greater than 2"),
        // A side plate's hole clear of the chord across its rounded corner, biting into the corner's
        // arc (radius V(33) = 50 about (150, 150), the hole of radius 4 about a point 52 from it).
        {.values = "IVTAGH9KT",
         .label = "holeincorner",
         .changes = kHoleInCorner,
         .code = 11,
         .note = "left out the second flange's corner ribs (their wedge, sized by V(13) and V(17), would stand 64.7059 "
                 "out of the flange, V(13) square, V(17) across its cut corners, its face at V(30) + V(34) + V(37))",
         .at = kBom},
        {.values = "IVTAGH9KT", .label = "holeincorner", .changes = kHoleInCorner, .code = 13, .at = kBom},
    },
    parttest::withModeTwo(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVTAGH9KT, kTable);

// The hole bites into the rounded corner: both models cut it out of the side plate (x 100 to
// 181.23, y 122 to 200, 8 thick; 46395.5 whole), at least the lens of 9.55 its circle shares with
// the corner's disc.
TEST(IVTAGH9KT, HoleBitesTheSidePlatesRoundedCorner) {
    for (int code : {11, 13}) {
        const parttest::Result& r = kTable.result("IVTAGH9KT", code, "holeincorner");
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_LT(r.model->volumeWithBox({100, 122, -4, 181.23, 200, 4}), 46395.5 - 8 * 9.5) << "code " << code;
    }
}

// The same drawing: no line of one that the other lacks, as many entities of each kind.
void expectSameDrawing(const parttest::Result& a, const parttest::Result& b) {
    EXPECT_TRUE(a.drawing.linesNotIn(b.drawing).empty());
    EXPECT_TRUE(b.drawing.linesNotIn(a.drawing).empty());
    EXPECT_EQ(a.report["entities"], b.report["entities"]);
}

// "63" picks no other routine for view 51; "6" and a blank (the first two characters compared)
// picks the plain routine of view 21.
TEST(IVTAGH9KT, VariantTextComparedOnTwoCharacters) {
    expectSameDrawing(kTable.result("IVTAGH9KT", 51), kTable.result("IVTAGH9KT", 51, "variant63"));
    expectSameDrawing(kTable.result("IVTAGH9KT", 21), kTable.result("IVTAGH9KT", 21, "variant6"));
    EXPECT_FALSE(kTable.result("IVTAGH9KT", 21).drawing.linesNotIn(kTable.result("IVTAGH9KT-63", 21).drawing).empty());
}

// A blank order code takes the first 30 characters of the second description; the weight ends
// the description text with " kg".
TEST(IVTAGH9KT, InformationTexts) {
    const auto& info = kTable.result("IVTAGH9KT", 21).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH9KT 200x120");
    EXPECT_EQ(info["texts"][1], "H:Tivrend Ivelt GmbH");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH9 [IVTAGH9KT 200x120]|Angular, flanged|21 kg");
}

// View 41's bolt marks: crosses of arms V(19)/20 = 6.5 on the circle of V(18) = 100 about the
// flange centre C = (0, 150), at 135 and 45 degrees, each turned 45 degrees (drawn as an x).
TEST(IVTAGH9KT, BoltMarksOfViewFourAtFortyFiveAndOneThirtyFive) {
    const parttest::Drawing& d = kTable.result("IVTAGH9KT", 41).drawing;
    const double c = 50 / std::sqrt(2.0), arm = 6.5 / std::sqrt(2.0);
    for (double x : {-c, c})
        for (double sx : {-arm, arm})
            for (double sy : {-arm, arm})
                EXPECT_EQ(d.lineEndsAt(x + sx, 150 + c + sy, 1e-6), 1) << x << " " << sx << sy;
    EXPECT_EQ(d.lineEndsAt(0, 150 + 50 + 6.5, 1e-6), 0);
}

// View 71's six screw heads (diameter V(72) = 6) about the block's centre Q = (-V(30) - V(42)/2,
// V(12) - V(67) - V(56)/2) = (-200, 110): at x = -200 -+ V(71)/2, y = 110 + V(73), 110, 110 - V(73).
// With the bracket beyond the pad (V(73) = 35) the model leaves the corner screws out: the view
// draws the middle pair alone.
std::set<std::pair<double, double>> screwHeads(const char* label) {
    std::set<std::pair<double, double>> got;
    for (const auto& c : kTable.result("IVTAGH9KT", 71, label).drawing.of("CIRCLE"))
        if (std::fabs(c["radius"].get<double>() - 3) < 1e-9)
            got.insert({std::round(c["center"][0].get<double>() * 1e6) / 1e6,
                        std::round(c["center"][1].get<double>() * 1e6) / 1e6});
    return got;
}
TEST(IVTAGH9KT, ScrewsOfViewSeven) {
    std::set<std::pair<double, double>> want;
    for (double x : {-225.0, -175.0})
        for (double y : {125.0, 110.0, 95.0}) want.insert({x, y});
    EXPECT_EQ(screwHeads(""), want);
    EXPECT_EQ(screwHeads("cornerscrewsout"), (std::set<std::pair<double, double>>{{-225, 110}, {-175, 110}}));
}

}  // namespace ivtagh9kt_family_test
