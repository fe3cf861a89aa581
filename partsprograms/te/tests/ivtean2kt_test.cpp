// IVTEAN2KT through the real part call: the table of its codes and variants with the extents of
// its views and the boxes of its models, worked out from the values, and the facts checked by
// hand.
//
// The value set: shaft 60 across from x = 0, shoulder 120 at x = 60, housing 300 x 300 from the
// face at x = 100 to the flange's inner face at 370, flange 360 x 360 to x = 400; axis 150 above
// the base; six tapped holes on a pitch circle of 96.
#include <cmath>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ivtean_expectations.h"
#include "parttest/family_table.h"
#include "te_styles.h"

namespace ivtean2kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using namespace antest;

// The _B end views centre their vertical line at V17/2 - V66/2 = -70 (-/+ 157.5) and draw the
// horizontal one across the boss only.
const parttest::Extents kEnd4B{-150, -227.5, 150, 150};
const parttest::Extents kEnd5B{-180, -227.5, 180, 180};

const Box kShaft{0, -30, -30, 100, 30, 30};
const Box kShoulderShaft{0, -60, -60, 100, 60, 60};  // the shaft of the components without a shoulder
const Box kShoulder{60, -60, -60, 160, 60, 60};
// The simplified model: the flange 0.1 (single precision) thicker, the shaft as thick as the
// shoulder up to 0.1 past it, the shoulder to the housing face.
const Box kSimpleFlange{369.9, -180, -180, 400, 180, 180};
const Box kSimpleShaft{0, -60, -60, 60.1, 60, 60};
const Box kSimpleShoulder{60, -60, -60, 100, 60, 60};

using te_styles::styles;

const std::string kMain = "IVTEAN2KT", kB = "IVTEAN2KT-variantB", kRibs2 = "IVTEAN2KT-ribs2";
const std::string kHoles7 = "IVTEAN2KT-holes7", kLugs6 = "IVTEAN2KT-lugs6", kSide2 = "IVTEAN2KT-sideholes";
const std::string kNear40 = "V(74) = 40.0001  # not exactly 40: the plain routines";

// The models of the main set, for their scaled copies, in which the angles, the hole count and the flags and variant
// codes are no lengths.
const parttest::Row kDetailedModel{
    .values = kMain, .code = 11, .at = kBom, .solids = 17, .styles = styles(14, 0, 3), .whole = kWhole};
const parttest::Row kSimplifiedModel{.values = kMain, .code = 13, .at = kBom, .solids = 7, .styles = styles(6, 0, 1)};
// The variant's ribs start behind the step in front of the housing face (x = 150 against 99.8).
const parttest::Row kSimplifiedB{.values = kB, .code = 13, .at = kBom, .solids = 6, .styles = styles(6, 0, 0)};
constexpr const char* kRibSharp100 = "V(20) = 100\nV(21) = 40\nV(22) = 40";
constexpr const char* kRibSharp90 = "V(20) = 90\nV(21) = 40\nV(22) = 40";
const std::vector<int> kNotLengths{31, 41, 63, 70, 71, 72, 73, 74, 75};

const parttest::Table kTable(
    "IVTEAN2KT",
    {
        // Detailed model: the component of four ribs and a shoulder (6 solids); the housing
        // without lugs of 9 members, its socket head of three solids (socket as deep as its edge
        // radius).
        {.values = kMain,
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3),
         .boxes = {kHousing, kFlange, kShaft, kShoulder},
         .whole = kWhole},
        // Simplified: housing, flange, shaft, shoulder, two ribs and the plug.
        {.values = kMain,
         .code = 13,
         .at = kBom,
         .solids = 7,
         .styles = styles(6, 0, 1),
         .boxes = {kSimpleFlange, kSimpleShaft, kSimpleShoulder}},
        // The shoulder has no holes here: of no thread they raised the kernel's message box
        // all the same (their contours were made), now the model is built without it.
        {.values = kMain,
         .label = "noholethread",
         .changes = "V(64) = 0",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .styles = styles(6, 0, 1)},
        // A plug wholly above the housing's top (V(53) = 170, 12 across, the top at 150) hung in the
        // air, apart from the housing: the models go without it, naming it, and view 4 draws none.
        // Reaching onto the face (V(53) = 160) it stays.
        {.values = kMain,
         .label = "plugofftop",
         .changes = "V(53) = 170",
         .code = 11,
         .note = "left out the plug (it stands wholly off the housing's face, V(55) = 24 across at V(54) = 80 to the "
                 "side and V(53) = 170 up)",
         .at = kBom,
         .solids = 14},
        {.values = kMain,
         .label = "plugofftop",
         .changes = "V(53) = 170",
         .code = 13,
         .note = "left out the plug (it stands wholly off the housing's face, V(55) = 24 across at V(54) = 80 to the "
                 "side and V(53) = 170 up)",
         .at = kBom,
         .solids = 6},
        {.values = kMain, .label = "plugofftop", .changes = "V(53) = 170", .code = 41, .at = kBelow},
        {.values = kMain, .label = "plugovertop", .changes = "V(53) = 160", .code = 11, .at = kBom, .solids = 17},
        // A plug of no thread: built without its solids and with the kernel's message box;
        // refused naming the value.
        {.values = kMain,
         .label = "noplug",
         .changes = "V(55) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11: the plug's thread V(55) = 0 must be more than 0.01: its "
                  "head's rounded edge, 0.1 of it, must be more than the kernel's tolerance 0.001"},
        {.values = kMain, .code = 21, .at = kBelow, .extents = kSide},
        // The housing's top V(66) - V(65) = 120 level with the flange's upper chamfer: the flange's
        // inner edge between them has no length (filleted, it folded back: error 123 in ARCF2E,
        // naming no value; then view 2 alone refused it): the chamfer's line runs on into the top.
        {.values = kMain, .label = "topAtChamfer", .changes = "V(66) = 270", .code = 21, .at = kBelow},
        {.values = kMain, .label = "topAboveChamfer", .changes = "V(66) = 270.5", .code = 21, .at = kBelow},
        // A band piece ending at the housing face (V(35) = V(36)): its chamfers stand in the face, in
        // line with the band's end, and their fillets failed (error 123 in ARCF2E, naming no value);
        // the face's line is the band's end, and half a unit off the chamfers draw again.
        {.values = kMain, .label = "bandsAtFace", .changes = "V(35) = 300", .code = 21, .at = kBelow, .extents = kSide},
        {.values = kMain, .label = "bandsNearFace", .changes = "V(35) = 299.5", .code = 21, .at = kBelow},
        // The output component's shoulder rounds its inner rectangle's corners by V(23) between sides
        // of sqrt(60^2 - 30^2) - 30 = 21.96 out to its circle: a fillet of 22 left an invalid solid,
        // one of 25 a model without it (the kernel made no fillet), naming no value; every code
        // refuses them, and 21 builds.
        {.values = kMain,
         .label = "longCornerFillet",
         .changes = "V(23) = 22",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTEAN2KT: IVTEAN2KT_SOLID11: the inner rectangle's corner fillet V(23) = 22 must be shorter than "
             "its sides out to the shoulder's circle V(20) = 120, the shorter 21.9615 long (V(21) = 60, V(22) = 60)"},
        {.values = kMain,
         .label = "longerCornerFillet",
         .changes = "V(23) = 25",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the inner rectangle's corner fillet V(23) = 25 must be shorter than"},
        {.values = kMain, .label = "cornerFillet21", .changes = "V(23) = 21", .code = 11, .at = kBom, .solids = 17},
        {.values = kMain, .code = 23, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 33, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .label = "ribsharp100", .changes = kRibSharp100, .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .label = "ribsharp90", .changes = kRibSharp90, .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .code = 43, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .code = 51, .at = kBelow, .extents = kEnd5},
        {.values = kMain, .code = 53, .at = kBelow, .extents = kEnd5},
        {.values = kMain, .code = 61, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 63, .at = kBelow, .extents = kSide},
        {.values = kMain, .code = 71, .status = kNotServed, .at = kBelow},
        {.values = kMain, .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = kMain, .code = 22, .status = kNotServed},
        // V(74) = 40: the _B views; the component of four ribs alone (5); the red ring in place of
        // the socket head; the simplified housing open at the plug, no plug cylinder.
        {.values = kB,
         .code = 11,
         .at = kBom,
         .solids = 14,
         .styles = styles(13, 1, 0),
         .boxes = {kHousing, kFlange, kShoulderShaft},
         .whole = kWhole},
        kSimplifiedB,
        {.values = kB, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kB, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kB, .code = 41, .at = kBelow, .extents = kEnd4B},
        {.values = kB, .code = 51, .at = kBelow, .extents = kEnd5B},
        {.values = kB, .code = 61, .at = kBelow, .extents = kSide},
        {.values = kB, .label = "near40", .changes = kNear40, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kB, .label = "near40", .changes = kNear40, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kB, .label = "near40", .changes = kNear40, .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kB, .label = "near40", .changes = kNear40, .code = 51, .at = kBelow, .extents = kEnd5},
        {.values = kB, .label = "near40", .changes = kNear40, .code = 61, .at = kBelow, .extents = kSide},
        // V(74) = 20: the IVTEFU1KT shaft pieces; the component of two ribs (3); the simplified
        // model leaves its second rib out.
        {.values = kRibs2, .code = 11, .at = kBom, .solids = 14, .styles = styles(11, 0, 3)},
        {.values = kRibs2, .code = 13, .at = kBom, .solids = 6, .styles = styles(5, 0, 1)},
        {.values = kRibs2, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kRibs2, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kRibs2, .code = 41, .at = kBelow, .extents = kEnd4},
        // V(75) = 7: the component with six holes and rings (12), the housing without lugs (9, the
        // socket head of three).
        {.values = kHoles7, .code = 11, .at = kBom, .solids = 23, .styles = styles(14, 6, 3)},
        {.values = kHoles7, .code = 13, .at = kBom, .solids = 7, .styles = styles(6, 0, 1)},
        // V(75) = 6: the housing of 21 members with the four side-bolt lugs and their eight red
        // rings; the simplified housing less its eight side-bolt bores (a mesh Boolean; the
        // bores reach 0.1 past the side faces), read as one valid closed solid.
        {.values = kLugs6,
         .code = 11,
         .at = kBom,
         .solids = 29,
         .styles = styles(18, 8, 3),
         .boxes = {kHousing, kFlange, kShaft, kShoulder},
         .whole = kWhole},
        {.values = kLugs6, .code = 13, .at = kBom, .solids = 7, .styles = styles(6, 0, 1)},
        // V(71) = V(72) = 1: the side holes.
        {.values = kSide2, .code = 21, .at = kBelow, .extents = kSide},
        {.values = kSide2, .code = 31, .at = kBelow, .extents = kSide},
        {.values = kSide2, .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kSide2, .code = 61, .at = kBelow, .extents = kSide},
        // Facts of single values.
        {.values = kMain,
         .label = "pitch67",
         .changes = "V(63) = 6.7  # six holes, 360/6.7 apart",
         .code = 41,
         .at = kBelow,
         .extents = kEnd4},
        // Holes of no thread or on a pitch circle of none: the end view draws no pitch holes, as
        // the models build none (it refused them).
        {.values = kMain, .label = "nopitchthread", .changes = "V(64) = 0", .code = 41, .at = kBelow},
        {.values = kMain, .label = "nopitchcircle", .changes = "V(69) = 0", .code = 41, .at = kBelow},
        // A base recess of no width at the bottom face, a wedge up to its top V(25) = 80: the
        // simplified model cuts it too, as the detailed model and the views have it (it went
        // without it, and before that refused it).
        {.values = kMain,
         .label = "norecess",
         .changes = "V(24) = 0",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .styles = styles(6, 0, 1)},
        // Side pads reaching over the waist's edge (60): the waist plates give way to them (the pads
        // and their rings stood in the plates).
        {.values = kLugs6,
         .label = "padsinwaist",
         .changes = "V(56) = 65  # upper pads 57.2 to 72.8 above the axis",
         .code = 11,
         .at = kBom,
         .solids = 29},
        // The shaft piece's end arc runs through the rib's corners, 70 apart: every code refuses
        // one shorter than 35 (only the side view and the plans did); 35 still builds.
        {.values = kMain,
         .label = "endarc0",
         .changes = "V(42) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the shaft piece's end arc V(42) = 0 must reach the rib's corners: "
                  "at least V(18)/2 = 35"},
        {.values = kMain, .label = "endarc35", .changes = "V(42) = 35", .code = 13, .at = kBom, .solids = 7},
        {.values = kMain, .label = "endarc35", .changes = "V(42) = 35", .code = 21, .at = kBelow},
        {.values = kMain,
         .label = "nocomponent",
         .changes = "V(74) = 45  # selects no component",
         .code = 11,
         .at = kBom,
         .solids = 11,
         .styles = styles(8, 0, 3)},
        // Values the routines refuse.
        // Chamfers of no run would leave the inclined plates 3 and 4 without volume.
        {.values = kMain,
         .label = "nochamfer",
         .changes = "V(33) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11_ALT: the chamfers' run V(33) = 0 must be greater than 0 (the "
                  "inclined plates 3 and 4 are as thick as it)"},
        {.values = kMain,
         .label = "upright",
         .changes = "V(41) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11_ALT: the waist lines' angle V(41) = 90 must lie strictly "
                  "between -90 and 90 degrees"},
        // Side faces of no height leave the section's outline without its sides, and top and
        // bottom faces no wider than the base recess fold the prism's outline over itself.
        {.values = kMain,
         .label = "noside",
         .changes = "V(19) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11_ALT: the side faces' height V(19) = 0 must be above 0.001"},
        // Side faces of 20 (-10 to 10) end inside the waist (-60 to 60): its lines cross the
        // chamfers, where the model's section and the end views' lines end (every code refused it).
        {.values = kMain,
         .label = "waistonchamfers",
         .changes = "V(19) = 20",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3)},
        {.values = kMain, .label = "waistonchamfers", .changes = "V(19) = 20", .code = 21, .at = kBelow},
        {.values = kMain, .label = "waistonchamfers", .changes = "V(19) = 20", .code = 41, .at = kBelow},
        // Side faces as high as the housing (V(66) = 300) leave the chamfers above and below them of
        // no height; higher (360) they run its whole height all the same, in every code (every code
        // refused them, their ends past the base and the top).
        {.values = kMain,
         .label = "sidesover",
         .changes = "V(19) = 360",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .whole = kWhole},
        {.values = kMain, .label = "sidesover", .changes = "V(19) = 360", .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kLugs6, .label = "sidesover", .changes = "V(19) = 360", .code = 13, .at = kBom},
        {.values = kMain, .label = "sidesashigh", .changes = "V(19) = 300", .code = 41, .at = kBelow, .extents = kEnd4},
        // The upper apex at 130 with level lines puts the waist's upper corner out past the top
        // chamfer: its face (V(26)/2 = 120) ends on the chamfer, no upper line left (every code
        // refused it). Sloping at V(41) = 10 the side view's lines rise past the top (156.4 against
        // 150): each ends where it leaves the housing (every code refused it); an apex at the top
        // itself is refused in every code.
        {.values = kMain,
         .label = "waistfacetochamfer",
         .changes = "V(40) = 130\nV(41) = 0",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3)},
        {.values = kMain,
         .label = "waistfacetochamfer",
         .changes = "V(40) = 130\nV(41) = 0",
         .code = 13,
         .at = kBom,
         .solids = 7},
        {.values = kMain, .label = "waistfacetochamfer", .changes = "V(40) = 130\nV(41) = 0", .code = 41, .at = kBelow},
        // A waist face inside the side faces (V(26)/2 = 140) with its upper apex past their end (105
        // against 90): the waist plates end on the top chamfer, at 100 on the waist's face, as the end
        // views cut them (they stood out past it to 105 on the side faces' plane).
        {.values = kMain,
         .label = "platesonchamfer",
         .changes = "V(26) = 280\nV(40) = 105",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .boxes = {{140, -60, 140, 360, 100, 150}, {140, -60, -150, 360, 100, -140}}},
        {.values = kMain, .label = "waistpasttop", .changes = "V(40) = 130", .code = 21, .at = kBelow},
        {.values = kMain, .label = "waistpasttop", .changes = "V(40) = 130", .code = 11, .at = kBom, .solids = 17},
        {.values = kMain, .label = "waistbelowtop", .changes = "V(40) = 149.9", .code = 21, .at = kBelow},
        {.values = kMain,
         .label = "waistapexattop",
         .changes = "V(40) = 150",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTEAN2KT: IVTEAN2KT_SOLID11: the waist's upper lines from the apex V(40) = 150 at V(41) = 10 degrees "
             "reach 176.449 (V(32), V(34), V(36)): with the waist's face ending on the top chamfer they end on "
             "the housing's top V(66) - V(65) = 150, and the apex must lie below it"},
        // A waist 5 deep (V(26)/2 = 145 against 150) with level lines (V(41) = 0): the end view's
        // fillets V(49) = 10 at its corners shrink to fit (they ran out past the side faces).
        {.values = kMain,
         .label = "shallowwaist",
         .changes = "V(26) = 290\nV(41) = 0",
         .code = 41,
         .at = kBelow,
         .extents = kEnd4},
        // A waist face out past the side faces (V(26)/2 = 155 against 150) with its upper apex above
        // their end (100 against 90): it stands out over the top chamfer, its outer face running
        // back along the side plane to the side face's end (every code refused it). Reaching past the
        // housing's top (155 against 150) it is refused in every code.
        {.values = kMain,
         .label = "waistoutpastend",
         .changes = "V(26) = 310\nV(40) = 100",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3)},
        {.values = kMain, .label = "waistoutpastend", .changes = "V(26) = 310\nV(40) = 100", .code = 41, .at = kBelow},
        {.values = kMain, .label = "waistoutpastend", .changes = "V(26) = 310\nV(40) = 100", .code = 51, .at = kBelow},
        // Seen onto the flange, a waist line from the flange's edge past the side faces' upper end
        // (V(40) = 100 against 90) runs back down the side plane to it, that corner unrounded (its
        // fillet against the side line curled into a hook).
        {.values = kMain,
         .label = "waistpastend",
         .changes = "V(40) = 100",
         .code = 51,
         .at = kBelow,
         .counts = {{"ARC", 18}, {"LINE", 40}},
         .extents = kEnd5},
        {.values = kMain,
         .label = "waistoutpasttop",
         .changes = "V(26) = 310\nV(40) = 155",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the waist's lines from its face V(26)/2 = 155 at -52.9469 and 147.947 "
                  "(V(33), V(41)) to the apexes V(40) = 155, standing out of the side faces (V(26) = 310 not under "
                  "V(67) = 300) past their upper end 90, must stay below the housing's top V(66) - V(65) = 150"},
        // An inner rectangle past the shoulder, which the detailed model and the end view refuse, is
        // refused by every code (the side view and the simplified model drew it).
        {.values = kMain,
         .label = "widerectangle",
         .changes = "V(21) = 110",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the shoulder's inner rectangle, V(21) = 110 by V(22) = 60, must lie "
                  "inside the shoulder V(20) = 120"},
        {.values = kMain,
         .label = "widerectangle",
         .changes = "V(21) = 110",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the shoulder's inner rectangle, V(21) = 110 by V(22) = 60, must lie "
                  "inside the shoulder V(20) = 120"},
        // A waist whose lower corner lies past the lower chamfer ends its face on the chamfer; with
        // its lines sloping at V(41) = 10 the side view's lower lines would reach past the base,
        // refused in every code (the simplified model too, which built it); level ones draw.
        {.values = kMain,
         .label = "lowwaist",
         .changes = "V(39) = 130",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the waist's lower lines from the apex -V(39) = -130 at V(41) = 10 "
                  "degrees reach -156.449 (V(32), V(34), V(36)): with the waist's face ending on the lower chamfer "
                  "they must stay within the base -V(65) = -150"},
        {.values = kMain,
         .label = "lowwaistlevel",
         .changes = "V(39) = 130\nV(41) = 0",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3)},
        {.values = kMain, .label = "lowwaistlevel", .changes = "V(39) = 130\nV(41) = 0", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "notop",
         .changes = "V(16) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11_ALT: the top and bottom faces' width V(16) = 0 must be greater "
                  "than 0 and than the base recess V(24) = 120 in the bottom face"},
        {.values = kMain,
         .label = "notop",
         .changes = "V(16) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the top and bottom faces' width V(16) = 0 must be greater than "
                  "0 and than the base recess V(24) = 120 in the bottom face"},
        // A base recess wider than the faces (280 against 180, 198 at its top) cuts into the lower
        // chamfers: its sloping sides meet them 9.8 up, no bottom face left, in every code. With its
        // top past V(51) + 90 either side its sides meet them nowhere within its depth: refused.
        {.values = kMain,
         .label = "recessridges",
         .changes = "V(24) = 280\nV(25) = 198",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3)},
        {.values = kMain, .label = "recessridges", .changes = "V(24) = 280\nV(25) = 198", .code = 13, .at = kBom},
        {.values = kMain, .label = "recessridges", .changes = "V(24) = 280\nV(25) = 198", .code = 21, .at = kBelow},
        {.values = kMain, .label = "recessridges", .changes = "V(24) = 280\nV(25) = 198", .code = 41, .at = kBelow},
        {.values = kMain, .label = "recessridges", .changes = "V(24) = 280\nV(25) = 198", .code = 61, .at = kBelow},
        {.values = kB, .label = "recessridgesB", .changes = "V(24) = 280\nV(51) = 40", .code = 41, .at = kBelow},
        {.values = kB, .label = "recessridgesB", .changes = "V(24) = 280\nV(51) = 40", .code = 61, .at = kBelow},
        {.values = kMain,
         .label = "recesspastridges",
         .changes = "V(24) = 280\nV(25) = 202",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the top and bottom faces' width V(16) = 180 must be greater than 0 "
                  "and than the base recess V(24) = 280 in the bottom face, or the recess, narrowing to its top "
                  "V(25) = 202, meet the lower chamfers (V(66) - V(19))/2 = 60 high within its depth V(51) = 10"},
        // The V(74) = 40 views' chamfers (60 high) are lower than the models' (100 with V(19) = 100):
        // a deep recess meeting the models' at 78.6 up passes the views' and is refused in every code.
        {.values = kB,
         .label = "recesspastridgesB",
         .changes = "V(19) = 100\nV(24) = 400\nV(51) = 200",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the base recess V(24) = 400, as wide as the faces V(16) = 180 or "
                  "wider and narrowing to its top V(25) = 80, must also meet the 45-degree lower chamfers of the "
                  "V(74) = 40 views, (V(67) - V(16))/2 = 60 high, within its depth V(51) = 200 and their height: "
                  "else it leaves their section no base"},
        {.values = kMain,
         .label = "deepridges",
         .changes = "V(19) = 100\nV(24) = 400\nV(51) = 200",
         .code = 51,
         .at = kBelow},
        // The views draw the section the models build: refused on the same values, before
        // anything is drawn.
        {.values = kMain,
         .label = "notop",
         .changes = "V(16) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the top and bottom faces' width V(16) = 0 must be greater than "
                  "0 and than the base recess V(24) = 120 in the bottom face"},
        // Outlines a value of 0 leaves a side of no length in, which the 2D interface could not
        // round (error 123, naming no value): refused by name; a base recess of no width at its
        // top is a vee, drawn with its point unrounded.
        {.values = kMain,
         .label = "noflange",
         .changes = "V(32) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the flange's thickness V(32) = 0 must be above 0"},
        {.values = kMain,
         .label = "nowidth",
         .changes = "V(67) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW6: the housing's width V(67) = 0 must be above 0"},
        {.values = kMain, .label = "veerecess", .changes = "V(25) = 0", .code = 41, .at = kBelow, .extents = kEnd4},
        {.values = kMain, .label = "veerecess", .changes = "V(25) = 0", .code = 51, .at = kBelow, .extents = kEnd5},
        {.values = kMain,
         .label = "noside",
         .changes = "V(19) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the side faces' height V(19) = 0 must be above 0.001"},
        {.values = kMain,
         .label = "noside",
         .changes = "V(19) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW5: the side faces' height V(19) = 0 must be above 0.001"},
        {.values = kMain,
         .label = "nochamfer",
         .changes = "V(33) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the chamfers' run V(33) = 0 must be greater than 0"},
        // No tapped holes: the end view draws none (it refused the count, the models built it).
        {.values = kMain, .label = "noholes", .changes = "V(63) = 0  # no holes", .code = 41, .at = kBelow},
        {.values = kMain,
         .label = "shortarc",
         .changes = "V(42) = 30  # end arc below half the boss flats (35)",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the shaft piece's end arc V(42) = 30 must reach the rib's "
                  "corners: at least V(18)/2 = 35"},
        {.values = kB,
         .label = "shortarc",
         .changes = "V(42) = 30  # end arc below half the boss flats (35)",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the shaft piece's end arc V(42) = 30 must reach the rib's "
                  "corners: at least V(18)/2 = 35"},
        {.values = kMain,
         .label = "wideplate",
         .changes = "V(21) = 130  # wider than the shoulder (120)",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the shoulder's inner rectangle, V(21) = 130 by V(22) = 60, must lie "
                  "inside the shoulder V(20) = 120"},
        // Ribs starting at the housing face (run d = 0) stand straight up to it.
        {.values = kMain,
         .label = "norun",
         .changes = "V(45) = 40",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .styles = styles(14, 0, 3),
         .whole = kWhole},
        {.values = kMain,
         .label = "thickrib",
         .changes = "V(18) = 130  # thicker than the shoulder (120)",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11: the boss flats V(18) = 130 must be narrower than the shoulder "
                  "V(20) = 120"},
        {.values = kMain,
         .label = "thickrib",
         .changes = "V(18) = 130  # thicker than the shoulder (120)",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the boss flats V(18) = 130 must be narrower than the shoulder "
                  "V(20) = 120"},
        // The detailed model's pattern holds 19 holes: every code refuses more (the views and the
        // simplified model drew 20).
        {.values = kHoles7,
         .label = "holes20",
         .changes = "V(63) = 20  # one more than the pattern holds",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11: the hole count V(63) = 20 exceeds the shoulder's 19 holes"},
        {.values = kHoles7,
         .label = "holes20",
         .changes = "V(63) = 20  # one more than the pattern holds",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the hole count V(63) = 20 exceeds the shoulder's 19 holes"},
        {.values = kHoles7, .label = "holes19", .changes = "V(63) = 19", .code = 21, .at = kBelow},
        {
            .values = kHoles7,
            .label = "holes0",
            .changes = "V(63) = 0  # no holes: the shoulder is whole",
            .code = 11,
            .note = "left out the shoulder holes (the hole count V(63) = 0)",
            .at = kBom,
        },
        // Copies with every length a hundredfold and a hundredth stay valid, closed and outward.
        // Band ends at 90 degrees run endlessly up and down in the side view and the end
        // sections: refused naming the angle; square or steep the other way they draw.
        {.values = kMain,
         .label = "bandsupright",
         .changes = "V(31) = 90",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the band ends' angle V(31) = 90 must lie strictly between "
                  "-90 and 90 degrees"},
        {.values = kMain,
         .label = "bandsupright",
         .changes = "V(31) = 90",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the band ends' angle V(31) = 90 must lie strictly between "
                  "-90 and 90"},
        {.values = kMain, .label = "bandssquare", .changes = "V(31) = 0", .code = 21, .at = kBelow},
        {.values = kMain, .label = "bandssteep", .changes = "V(31) = -80", .code = 51, .at = kBelow},
        // A detail code that picks no housing left the model without one.
        {.values = kMain,
         .label = "detailcode",
         .changes = "V(75) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11: the detail code V(75) = 90 is none of 6, 7 and 9"},
        // Sizes the detailed model has no solid for, refused by name before anything is built (ribs
        // and band gaps came out flat, the shoulder was not built, naming no value).
        {.values = kMain,
         .label = "flatribs",
         .changes = "V(18) = 0.001\nV(20) = 110  # within the boss's corner chamfers, 113.1 across",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11: the rib thickness V(18) = 0.001 must be above 0.008: a model "
                  "whose shaft end to flange face V(37) = 400 holds no solid thinner"},
        {.values = kMain,
         .label = "widerectangle",
         .changes = "V(21) = 240",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11: the shoulder's inner rectangle, V(21) = 240 by V(22) = 60, "
                  "must lie inside the shoulder V(20) = 120"},
        {.values = kMain,
         .label = "flatgap",
         .changes = "V(28) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11_ALT: the gap between the bands V(28) = 0.001 must be above "
                  "0.008: a model whose shaft end to flange face V(37) = 400 holds no solid thinner"},
        // The views and the simplified model refuse what the detailed model cannot build alike (they
        // drew and built it): a detail code of none of its housings, a rectangle too thin.
        {.values = kMain,
         .label = "detail36",
         .changes = "V(75) = 36",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the detail code V(75) = 36 is none of 6, 7 and 9"},
        {.values = kMain,
         .label = "thinrectangle",
         .changes = "V(21) = 0.001",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the shoulder's inner rectangle's width V(21) = 0.001 must be above "
                  "0.008: a model whose shaft end to flange face V(37) = 400 holds no solid thinner"},
        {.values = kMain,
         .label = "smallplug",
         .changes = "V(55) = 0.005",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW13: the plug's thread V(55) = 0.005 must be more than 0.01: its head's "
                  "rounded edge, 0.1 of it, must be more than the kernel's tolerance 0.001"},
        // A flange raised until its bottom is level with the housing's top still carries it; raised
        // further it stood apart from the housing in both models: every code refuses it.
        {.values = kMain, .label = "flangelevel", .changes = "V(15) = -150", .code = 13, .at = kBom, .solids = 7},
        {.values = kMain,
         .label = "flangeapart",
         .changes = "V(15) = -150.5",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID11_ALT: the flange from -V(15) = 150.5 to V(12) - V(15) = 510.5 must "
                  "meet the housing from its base -V(65) = -150 to its top V(66) - V(65) = 150: else the housing "
                  "stands apart from it"},
        // A flange far wider than the housing is long: the model's file holds no housing so thin
        // (the detailed model's plates came out flat, naming no value; the views drew the size).
        {.values = kMain,
         .label = "hugeflange",
         .changes = "V(11) = 1e9",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the waist's width V(26) = 240 must be above 20000: a model whose "
                  "flange's width V(11) = 1e+09 holds no solid thinner"},
        // The shaft-end view: boss flats wider than the shoulder (the 2D interface's line and arc
        // crossing failed, naming no value).
        // A shoulder past the boss stands in front of it: the view hides the boss behind its arms.
        {.values = kMain, .label = "shoulderoverboss", .changes = "V(20) = 240", .code = 41, .at = kBelow},
        {.values = kMain, .label = "shoulderoverboss", .changes = "V(20) = 240", .code = 13, .at = kBom},
        {.values = kMain,
         .label = "shoulderpastwaist",
         .changes = "V(20) = 250",
         .code = 11,
         .status = kRefused,
         .fault =
             "IVTEAN2KT: IVTEAN2KT_SOLID11: the shoulder V(20) = 250, its arms V(21) = 60 and V(22) = 60 wide, past "
             "the boss V(17) = 160 stands in front of the housing's face: its arms must lie clear of the waist's "
             "lines ±V(26)/2 = 120"},
        {.values = kMain,
         .label = "wideflats",
         .changes = "V(18) = 280",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the boss flats V(18) = 280 must be narrower than the shoulder "
                  "V(20) = 120"},
        {.values = kMain,
         .label = "noshaft",
         .changes = "V(68) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the shaft's diameter V(68) = 0 must be above 0"},
        parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kDetailedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredfold, kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, parttest::kHundredth, kNotLengths),
        parttest::scaledCopy(kSimplifiedB, parttest::kHundredfold, kNotLengths),
        // A waist face in the side faces (V(26) = V(67) = 300) leaves the waist plates and the
        // inclined plates of no width: the model goes without them, with a note (they were not
        // built, naming no value).
        {.values = kMain,
         .label = "waistinsides",
         .changes = "V(26) = 300",
         .code = 11,
         .note = "left out the waist plates and the inclined plates (the waist's face V(26) = 300 lies in the side "
                 "faces V(67) = 300: no width)",
         .at = kBom,
         .solids = 11},
        {.values = kMain, .label = "waistinsides", .changes = "V(26) = 300", .code = 21, .at = kBelow},
        // The shoulder stands between the shaft's end and the housing face: one placed at the
        // shaft's end or beyond it (V(38) past V(37) = 400) is cut back to the shaft's end, where
        // it starts, in every code (the models stood it in front of the shaft's end, their box
        // from x = -50 at 450, and every code refused it past 500). Each rib's edge in the side view
        // starts on the shoulder's face, not before the shaft's end.
        {.values = kMain,
         .label = "shoulderbeforeend",
         .changes = "V(38) = 450",
         .code = 11,
         .at = kBom,
         .solids = 17,
         .whole = kWhole},
        {.values = kMain,
         .label = "shoulderbeforeend",
         .changes = "V(38) = 450",
         .code = 13,
         .at = kBom,
         .whole = kWhole},
        {.values = kMain,
         .label = "shoulderbeyondend",
         .changes = "V(38) = 501",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .whole = kWhole},
        {.values = kMain,
         .label = "shoulderbeyondend",
         .changes = "V(38) = 501",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        {.values = kMain, .label = "shoulderbeyondend", .changes = "V(38) = 501", .code = 31, .at = kBelow},
        {.values = kB,
         .label = "shoulderbeyondend",
         .changes = "V(38) = 800",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        {.values = kMain,
         .label = "shoulderonshaftend",
         .changes = "V(38) = 500",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .styles = styles(6, 0, 1)},
        {.values = kMain, .label = "shoulderonshaftend", .changes = "V(38) = 500", .code = 31, .at = kBelow},
        {.values = kMain,
         .label = "shoulderatshaftend",
         .changes = "V(38) = 400",
         .code = 21,
         .at = kBelow,
         .extents = kSide},
        // Just short of the shaft's end the shoulder leaves a shaft before it.
        {.values = kMain, .label = "shoulderneareend", .changes = "V(38) = 399.9", .code = 21, .at = kBelow},
        {.values = kMain,
         .label = "shoulderneareend",
         .changes = "V(38) = 399.9",
         .code = 11,
         .at = kBom,
         .whole = kWhole},
        // Waist apexes at the housing face: the side view leaves out the waist's lines towards it.
        {.values = kMain, .label = "apexatface", .changes = "V(34) = 300", .code = 21, .at = kBelow},
        // The housing prism runs from its face to the flange's inner face, V(36) - V(32): as long as
        // the flange is thick or shorter, every code refuses it (both models failed naming no value
        // at 30, built a housing inside the flange below it, and the end view drew one of no length).
        // Just longer it builds, its BOM point at the housing face.
        {.values = kMain,
         .label = "housingflangelong",
         .changes = "V(36) = 30",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the housing's length before the flange V(36) - V(32) = 0 must be "
                  "above 0.008: a model whose shaft end to flange face V(37) = 400 holds no solid thinner"},
        {.values = kMain,
         .label = "nohousinglength",
         .changes = "V(36) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW4: the housing's length before the flange V(36) - V(32) = -30 must be "
                  "above 0.008: a model whose shaft end to flange face V(37) = 400 holds no solid thinner"},
        {.values = kMain,
         .label = "housingoffflange",
         .changes = "V(36) = 30.1",
         .code = 13,
         .at = parttest::Point{369.9, -150, 0}},
        // A shoulder at the housing face has no thickness (the simplified model built no disc, the
        // views failed in PNTI2E): every code refuses it; just off the face, or inside it, it builds.
        {.values = kMain,
         .label = "shoulderatface",
         .changes = "V(38) = 300",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_SOLID13: the shoulder V(38) = 300 from the flange face must not lie at the "
                  "housing face V(36) = 300: it would have no thickness"},
        {.values = kMain,
         .label = "shoulderatface",
         .changes = "V(38) = 300",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN2KT: IVTEAN2KT_VIEW2: the shoulder V(38) = 300 from the flange face must not lie at the "
                  "housing face V(36) = 300: it would have no thickness"},
        {.values = kMain, .label = "shoulderoffface", .changes = "V(38) = 300.5", .code = 13, .at = kBom},
        {.values = kMain, .label = "shoulderoffface", .changes = "V(38) = 300.5", .code = 21, .at = kBelow},
        {.values = kMain, .label = "shoulderinface", .changes = "V(38) = 299.5", .code = 61, .at = kBelow},
    });

PARTTEST_FAMILY_TABLE(IVTEAN2KT, kTable);

// A shoulder V(20) too small for the roundings V(50) between the rib sides (V(18) = 70) and its
// circle to stay on their side of the diagonals: the rib sides run sharp from the circle, at
// (35, h), to the boss, and between the arms (40 wide) the ribs' tops start at h, from the arm's
// side at 20 out to the rib's side; at V(20) = 90 (h = 28.28, inside the other rib) the start
// edges meet at (h, h) and the rib tops meet along the diagonals from there out to (35, 35).
// The simplified housing (270 long) less its base recess: 10 deep, 120 to 80 wide, or with no
// width at the bottom face a wedge 80 wide at its top.
TEST(IVTEAN2KT_Models, RecessOfNoWidthCutAsAWedge) {
    const auto &main = kTable.result(kMain, 13), &closed = kTable.result(kMain, 13, "norecess");
    if (!main.model || !closed.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const parttest::Box housing{100, -150, -150, 370, 150, 150};
    EXPECT_NEAR(closed.model->volumeWithBox(housing) - main.model->volumeWithBox(housing), 0.5 * 120 * 10 * 270, 20);
}

// The waist plate (220 long, 120 high, 30 deep) less the upper pad's box, 15.6 deep, over its
// upper 2.8.
TEST(IVTEAN2KT_Models, WaistPlatesGiveWayToThePads) {
    const auto& r = kTable.result(kLugs6, 11, "padsinwaist");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    for (double z : {120.0, -150.0})
        EXPECT_NEAR(r.model->volumeWithBox({140, -60, z, 360, 60, z + 30}), 220 * (120 * 30 - 2.8 * 15.6), 1) << z;
}

TEST(IVTEAN2KT, RibSidesSharpWhereRoundingsWouldCross) {
    for (const auto& [label, r] : {std::pair{"ribsharp100", 50.0}, std::pair{"ribsharp90", 45.0}}) {
        SCOPED_TRACE(label);
        const parttest::Drawing& d = kTable.result(kMain, 41, label).drawing;
        const double h = std::sqrt(r * r - 35 * 35);
        for (const double sx : {1.0, -1.0})
            for (const double sy : {1.0, -1.0}) {
                EXPECT_EQ(d.lineEndsAt(sx * 35, sy * h), 2);
                EXPECT_EQ(d.lineEndsAt(sx * h, sy * 35), 2);
                EXPECT_EQ(d.lineEndsAt(sx * 35, sy * 35), h < 35 ? 1 : 0);
                EXPECT_EQ(d.lineEndsAt(sx * h, sy * h), h < 35 ? 3 : 0);
                EXPECT_EQ(d.lineEndsAt(sx * 20, sy * h), h < 35 ? 0 : 1);
                EXPECT_EQ(d.lineEndsAt(sx * h, sy * 20), h < 35 ? 0 : 1);
            }
        for (const auto& a : d.of("ARC")) {
            const double x = a["center"][0].get<double>(), y = a["center"][1].get<double>();
            EXPECT_FALSE(std::abs(a["radius"].get<double>() - 10) < 1e-6 && std::hypot(x, y) < r + 11) << a;
        }
    }
}

std::set<std::string> groupsOf(const json& entities) {
    std::set<std::string> groups;
    for (const auto& [key, n] : entities.items()) groups.insert(key.substr(key.rfind(' ') + 1));
    return groups;
}

// V(74) = 40 exactly picks the _B routine of every 2D view: the _B views draw other entities
// than the plain ones, which 40.0001 draws as the main set does.
TEST(IVTEAN2KT, VariantBOnlyForFortyExactly) {
    for (int code : {21, 31, 41, 51, 61}) {
        SCOPED_TRACE(code);
        const json& plain = kTable.result(kMain, code).report["entities"];
        EXPECT_EQ(kTable.result(kB, code, "near40").report["entities"], plain);
        EXPECT_NE(kTable.result(kB, code).report["entities"], plain);
    }
}

// V(63) = 6.7 draws six tapped holes (core circles 0.8 x 8 across) 360/6.7 = 53.73 degrees apart
// from the +y axis.
TEST(IVTEAN2KT, SixHolesForSixPointSeven) {
    const std::vector<double> angles = kTable.result(kMain, 41, "pitch67").drawing.circleAngles(3.2);
    ASSERT_EQ(angles.size(), 6u);
    EXPECT_TRUE(parttest::isRing(angles, 0, 360 / 6.7, 6, 1e-4)) << ::testing::PrintToString(angles);
}

// A count of no holes, holes of no thread or a pitch circle of none draw no tapped holes.
TEST(IVTEAN2KT, NoPitchHolesOfNoSize) {
    for (const char* label : {"noholes", "nopitchthread", "nopitchcircle"}) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(kTable.result(kMain, 41, label).drawing.circleAngles(3.2).empty());
    }
}

// V(71) = V(72) = 1 draws the four thread end views of the side holes in view 2 (cores 0.8 x 12
// across) and fixes their four groups besides the two of the view.
TEST(IVTEAN2KT, SideHolesAddFourThreadEndViews) {
    const parttest::Result& holes = kTable.result(kSide2, 21);
    const parttest::Result& none = kTable.result(kMain, 21);
    EXPECT_EQ(holes.drawing.circleRadii().count(4.8), 4u);
    EXPECT_EQ(none.drawing.circleRadii().count(4.8), 0u);
    EXPECT_EQ(groupsOf(holes.report["entities"]).size(), groupsOf(none.report["entities"]).size() + 4);
}

}  // namespace ivtean2kt_test
