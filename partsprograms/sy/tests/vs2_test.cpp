// IVSYVS2KT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, the flange corner's fillet running into the pad, the front view's switch
// at TotalLength 60, the boss without height and a collar wider than the ring drawn and built,
// and the facts checked by hand.
//
// The main set: housing x 0..100, 160 high, flange +-70, its bottom face 80 below the pad's centre,
// which lies 10 below the placement origin (y = -90 and y = -10 in the drawings and the model);
// neck x 100..140 and block x 140..200, both from y = -40 to 30 about the pad's centre; boss 40 at
// x = 90 narrowing to 24 at y = 88, where the ring attachment stands (40 high).
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <map>
#include <string>

#include "../tests/sy_edges.h"
#include "../tests/sy_watch.h"
#include "parttest/family_table.h"

namespace vs2_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

const Point kA{0, -90}, kB{0, -70}, kBom{0, -90, 0};
const std::string kBody = "solid_surface_deepskyblue4", kFittings = "solid_surface_azure3";

// Front view: bottom face -90, block end 200, the ring's vertical centre line up to 1.05 x 20 above
// its middle (78 + 20 + 21). Side views: the flange +-70, the axis from 3 below the bottom face to
// the ring's centre line. Top view: flange +-70 from x = 0 to 200; the bottom view adds the axis
// line from -3 to 203.
const parttest::Extents kFront{0, -90, 200, 119};
const parttest::Extents kRear{-200, -90, 0, 119};
const parttest::Extents kSide{-70, -93, 70, 119};
const parttest::Extents kTop{0, -70, 200, 70};
const parttest::Extents kBottom{-3, -70, 203, 70};

// The profile solids, 10 below their values: housing, block, neck, lug, pad, rib, web, boss (a
// cone from 40 to 24 over 8).
std::vector<Box> profiles() {
    return {{0, -90, -70, 100, 70, 70},   {140, -50, -40, 200, 20, 40},  {100, -50, -30, 140, 20, 25},
            {100, -30, 25, 170, -10, 70}, {100, -30, -55, 170, 10, -30}, {100, -90, -10, 140, -50, 10},
            {100, 20, -20, 130, 70, 20},  {70, 70, -20, 110, 78, 20}};
}
// The simplified model's cylinders, turned by -90 and 90 degrees: the first from 0.2 x 16 above the
// neck's step (y = 25) down by 10.4, the second from 3.2 below the neck's bottom up by 10.4.
std::vector<Box> withCylinders() {
    std::vector<Box> b = profiles();
    b.push_back({152, 7.8, 7, 168, 18.2, 23});
    b.push_back({172, -53.2, -23, 188, -42.8, -7});
    return b;
}
const Box kWhole{0, -90, -70, 200, 118, 70};

const char* const kNoPad =
    "left out the pad (the neck's lower zone V(35) = 55 reaches its outer face V(16)/2 + V(44) = 55)";

// Kernel solids: the eight profile solids, the ring 2, the screws 4 each as socket heads, 1 each
// as cylinders.
const parttest::Table kTable(
    "IVSYVS2KT",
    sytest::joined(
        {
            {.values = "IVSYVS2KT",
             .code = 11,
             .at = kBom,
             .solids = 8 + 2 + 8,
             .styles = {{kBody, 8}, {kFittings, 10}},
             .boxes = profiles(),
             .whole = kWhole},
            {.values = "IVSYVS2KT",
             .code = 13,
             .at = kBom,
             .solids = 8 + 2 + 2,
             .styles = {{kBody, 8}, {kFittings, 4}},
             .boxes = withCylinders(),
             .whole = kWhole},
            {.values = "IVSYVS2KT", .code = 21, .at = kA, .extents = kFront},
            {.values = "IVSYVS2KT", .code = 23, .at = kA, .extents = kFront},
            {.values = "IVSYVS2KT", .code = 31, .at = kB, .extents = kTop},
            {.values = "IVSYVS2KT", .code = 33, .at = kB, .extents = kTop},
            {.values = "IVSYVS2KT", .code = 41, .at = kA, .extents = kSide},
            {.values = "IVSYVS2KT", .code = 43, .at = kA, .extents = kSide},
            {.values = "IVSYVS2KT", .code = 51, .at = kA, .extents = kSide},
            {.values = "IVSYVS2KT", .code = 53, .at = kA, .extents = kSide},
            {.values = "IVSYVS2KT", .code = 61, .at = kB, .extents = kBottom},
            {.values = "IVSYVS2KT", .code = 63, .at = kB, .extents = kBottom},
            {.values = "IVSYVS2KT", .code = 71, .at = kA, .extents = kRear},
            {.values = "IVSYVS2KT", .code = 73, .at = kA, .extents = kRear},
            {.values = "IVSYVS2KT", .code = 81, .status = kNotServed, .at = Point{0, 0}},
            {.values = "IVSYVS2KT", .code = 12, .status = kNotServed},
            {.values = "IVSYVS2KT", .code = 22, .status = kNotServed},
            // The block's top flush with the housing's (V19 + V15 = V12) leaves the web no height: left
            // out of both models (it was "not built", naming no value), the views draw none; a block
            // rising above the housing is refused in every code (view 2 drew the web upside down).
            {.values = "IVSYVS2KT",
             .label = "flushblock",
             .changes = "V(15) = 120",
             .code = 11,
             .note = "left out the web (V(12) - V(19) - V(15) = 0: the block's top reaches the housing's)",
             .at = kBom,
             .solids = 7 + 2 + 8},
            {.values = "IVSYVS2KT", .label = "flushblock", .changes = "V(15) = 120", .code = 21, .at = kA},
            {.values = "IVSYVS2KT",
             .label = "tallblock",
             .changes = "V(15) = 121",
             .code = 13,
             .status = kRefused,
             .fault =
                 "IVSYVS2KT: the block's top V(19) + V(15) = 161 must not rise above the housing's top V(12) = 160: "
                 "the web stands between them"},
            // A neck of no length, or a block reaching into the housing (whose face holds its section),
            // leaves the block standing on the housing's face: the neck is left out of both models and
            // the views draw the block from the face (every code refused both). A neck shorter than the
            // model's file holds (0.002 here) is left out too: it came out flat, failing the part.
            {.values = "IVSYVS2KT",
             .label = "noneck",
             .changes = "V(33) = 100",
             .code = 11,
             .note = "left out the neck (V(26) - V(33) - V(34) = 0: the block stands on the housing's face)",
             .at = kBom,
             .solids = 7 + 2 + 8,
             .whole = kWhole},
            {.values = "IVSYVS2KT",
             .label = "blockinhousing",
             .changes = "V(33) = 110",
             .code = 13,
             .note = "left out the neck (V(26) - V(33) - V(34) = -10: the block stands on the housing's face)",
             .at = kBom,
             .solids = 7 + 2 + 2,
             .whole = kWhole},
            // A rib ending at the housing's face has no length: it is left out of both models and the
            // views (every code refused it); one shorter than the model's file holds (0.007 here) is
            // left out too (it came out flat, failing the models while the views drew it).
            {.values = "IVSYVS2KT",
             .label = "norib",
             .changes = "V(27) = 100",
             .code = 11,
             .note = "left out the rib (V(27) - V(34) = 0: a rib of no length)",
             .at = kBom,
             .solids = 7 + 2 + 8,
             .whole = kWhole},
            {.values = "IVSYVS2KT",
             .label = "shortrib",
             .changes = "V(27) = 100.007",
             .code = 13,
             .note = "left out the rib (V(27) - V(34) = 0.007: a rib of no length)",
             .at = kBom,
             .solids = 7 + 2 + 2},
            // A rib ending before the housing's face turns back into the housing: no rib to see, left
            // out of both models and every view (the models built it inside the housing and views 2,
            // 6 and 7 drew its slant there). It must lie within the housing's section: back to the
            // rear face and out to the housing's bottom width, refused beyond in every code.
            {.values = "IVSYVS2KT",
             .label = "ribwithin",
             .changes = "V(27) = 90",
             .code = 11,
             .note = "left out the rib (V(27) - V(34) = -10: the rib lies within the housing)",
             .at = kBom,
             .solids = 7 + 2 + 8,
             .whole = kWhole},
            {.values = "IVSYVS2KT",
             .label = "ribwithin",
             .changes = "V(27) = 0\nV(20) = 110",
             .code = 13,
             .note = "left out the rib (V(27) - V(34) = -100: the rib lies within the housing)",
             .at = kBom,
             .solids = 7 + 2 + 2},
            sytest::refusedRow("IVSYVS2KT", "ribbehind", "V(27) = -1", 21,
                               "the rib's end V(27) = -1 must not lie behind the housing's rear face (x = 0): a rib "
                               "ending before the housing's face V(34) = 100 lies within the housing"),
            sytest::refusedRow("IVSYVS2KT", "ribwide", "V(27) = 90\nV(20) = 111", 61,
                               "the rib V(20) = 111 ending at V(27) = 90, before the housing's face V(34) = 100, "
                               "must lie within the housing's section, which its side at z = +-55.5, y = -80 passes"),
            // A boss standing out of the face with the web's end at the face or within the housing: the
            // web hangs from the face under the boss, its sloped edge from the boss's front down to the
            // face (every code refused it; the models' web crossed itself).
            {.values = "IVSYVS2KT",
             .label = "webhangs",
             .changes = "V(32) = 90",
             .code = 11,
             .at = kBom,
             .solids = 8 + 2 + 8},
            {.values = "IVSYVS2KT", .label = "webhangs", .changes = "V(32) = 90", .code = 13, .at = kBom},
            {.values = "IVSYVS2KT", .label = "webhangs", .changes = "V(32) = 90", .code = 21, .at = kA},
            {.values = "IVSYVS2KT", .label = "webhangs", .changes = "V(32) = 90", .code = 31, .at = kB},
            {.values = "IVSYVS2KT", .label = "webhangs", .changes = "V(32) = 90", .code = 51, .at = kA},
            {.values = "IVSYVS2KT", .label = "webhangs", .changes = "V(32) = 90", .code = 71, .at = kA},
            {.values = "IVSYVS2KT", .label = "webendatface", .changes = "V(32) = 100", .code = 21, .at = kA},
            {.values = "IVSYVS2KT", .label = "webendatface", .changes = "V(32) = 100", .code = 11, .at = kBom},
            // A boss within the housing with the web's end within it too (at the face or behind it):
            // the housing holds the web, left out of both models, and the views run the housing's face
            // down to the neck's top (every code refused it); a face just short of the boss's front
            // leaves a web 0.1 long hanging from it.
            {.values = "IVSYVS2KT",
             .label = "webinside",
             .changes = "V(34) = 135",
             .code = 11,
             .note = "left out the web (V(32) - V(34) = -5: the web lies within the housing, the boss's front "
                     "V(31) + V(29)/2 = 110 too)",
             .at = kBom,
             .solids = 7 + 2 + 8},
            {.values = "IVSYVS2KT",
             .label = "webinside",
             .changes = "V(34) = 135",
             .code = 13,
             .note = "left out the web (V(32) - V(34) = -5: the web lies within the housing, the boss's front "
                     "V(31) + V(29)/2 = 110 too)",
             .at = kBom},
            {.values = "IVSYVS2KT", .label = "webinside", .changes = "V(34) = 135", .code = 21, .at = kA},
            {.values = "IVSYVS2KT", .label = "webinside", .changes = "V(34) = 135", .code = 31, .at = kB},
            {.values = "IVSYVS2KT", .label = "webinside", .changes = "V(34) = 135", .code = 51, .at = kA},
            {.values = "IVSYVS2KT", .label = "webinside", .changes = "V(34) = 135", .code = 71, .at = kA},
            {.values = "IVSYVS2KT", .label = "webatface", .changes = "V(34) = 110\nV(32) = 105", .code = 21, .at = kA},
            {.values = "IVSYVS2KT", .label = "webatface", .changes = "V(34) = 110\nV(32) = 105", .code = 31, .at = kB},
            {.values = "IVSYVS2KT",
             .label = "webpastface",
             .changes = "V(34) = 109.9\nV(32) = 105",
             .code = 31,
             .at = kB},
            {.values = "IVSYVS2KT",
             .label = "webpastface",
             .changes = "V(34) = 109.9\nV(32) = 105",
             .code = 11,
             .at = kBom},
            {.values = "IVSYVS2KT", .label = "webendbeyond", .changes = "V(32) = 100.5", .code = 11, .at = kBom},
            {.values = "IVSYVS2KT", .label = "webendbeyond", .changes = "V(32) = 100.5", .code = 21, .at = kA},
            {.values = "IVSYVS2KT",
             .label = "noneckorrib",
             .changes = "V(34) = 140\nV(27) = 140\nV(32) = 150",
             .code = 11,
             .note = "left out the neck (V(26) - V(33) - V(34) = 0: the block stands on the housing's face); left "
                     "out the rib (V(27) - V(34) = 0: a rib of no length)",
             .at = kBom,
             .solids = 6 + 2 + 8},
            {.values = "IVSYVS2KT",
             .label = "thinneck",
             .changes = "V(33) = 99.998",
             .code = 11,
             .note = "left out the neck (V(26) - V(33) - V(34) = 0.002: the block stands on the housing's face)",
             .at = kBom,
             .solids = 7 + 2 + 8},
            // The neck's lower zone out to the pad's outer face leaves the pad no width: left out of
            // both models (it was "not built", naming no value); beyond it refused in every code.
            // A boss as wide as the neck's lower zone or wider (V(29)/2 = 30 past LugInnerZ = 25)
            // leaves the neck's upper zone no height: the neck is its lower zone (it crossed itself
            // and was not built, naming no value).
            {.values = "IVSYVS2KT",
             .label = "wideboss",
             .changes = "V(29) = 60",
             .code = 11,
             .at = kBom,
             .solids = 8 + 2 + 8},
            // A boss as wide as the neck's lower zone or wider leaves the neck no step: the first large
            // screw stands on the block's top (at the step, raised with the boss past the simplified
            // model's reach 0.45 V(42) = 7.2 above the block's top, it stood apart from the block and
            // every code refused). The boss builds up to where the block's front beside it takes its
            // fillets V(37); a lower zone V(36) = 12.5 drops the step the same way.
            {.values = "IVSYVS2KT",
             .label = "headonblock",
             .changes = "V(29) = 64.4",
             .code = 11,
             .at = kBom,
             .solids = 8 + 2 + 8},
            {.values = "IVSYVS2KT", .label = "headonblock", .changes = "V(29) = 64.4", .code = 13, .at = kBom},
            {.values = "IVSYVS2KT", .label = "stepabove", .changes = "V(29) = 68", .code = 11, .at = kBom},
            {.values = "IVSYVS2KT", .label = "stepabove", .changes = "V(29) = 68", .code = 13, .at = kBom},
            {.values = "IVSYVS2KT", .label = "stepabove", .changes = "V(29) = 68", .code = 31, .at = kB},
            sytest::refusedRow("IVSYVS2KT", "bossatfillets", "V(29) = 70", 13,
                               "the fillets V(37) = 5 must differ from (V(16) - V(29))/2 = 5: the first would take "
                               "that whole line"),
            {.values = "IVSYVS2KT", .label = "lowzone", .changes = "V(36) = 12.5", .code = 13, .at = kBom},
            // A pad standing out past the flange's edge: the top view's outline turns out along the
            // housing's face to it, the front view runs the outline round it (the flange's edge
            // behind it hidden), the rear view draws what stands out of the housing.
            {.values = "IVSYVS2KT",
             .label = "padbeyond",
             .changes = "V(44) = 60",
             .code = 31,
             .at = kB,
             .extents = parttest::Extents{0, -70, 200, 100}},
            {.values = "IVSYVS2KT",
             .label = "padbeyond",
             .changes = "V(44) = 60",
             .code = 51,
             .at = kA,
             .extents = parttest::Extents{-70, -93, 100, 119}},
            {.values = "IVSYVS2KT",
             .label = "padbeyond",
             .changes = "V(44) = 60",
             .code = 41,
             .at = kA,
             .extents = parttest::Extents{-100, -93, 70, 119}},
            {.values = "IVSYVS2KT",
             .label = "nopad",
             .changes = "V(35) = 55",
             .code = 11,
             .note = kNoPad,
             .at = kBom,
             .solids = 7 + 2 + 8},
            {.values = "IVSYVS2KT",
             .label = "nopad",
             .changes = "V(35) = 55",
             .code = 13,
             .note = kNoPad,
             .at = kBom,
             .solids = 7 + 2 + 2},
            {.values = "IVSYVS2KT",
             .label = "widerneck",
             .changes = "V(35) = 60",
             .code = 31,
             .status = kRefused,
             .fault = "IVSYVS2KT: the neck's lower zone V(35) = 60 must be below V(16)/2 + V(44) + 0.001 = 55.001"},
            // The flange's edge 3 beyond the pad's outer face, less than a fillet radius: the outline
            // follows the corner's fillet into the pad.
            {.values = "IVSYVS2KT",
             .label = "padnearflange",
             .changes = "V(44) = 27",
             .code = 31,
             .at = kB,
             .extents = kTop},
            {.values = "IVSYVS2KT",
             .label = "padnearflange",
             .changes = "V(44) = 27",
             .code = 61,
             .at = kB,
             .extents = kBottom},
            // CornerRadius 0: the corners of views 2, 3, 6 and 7 stay sharp; a block chamfer of no
            // height is refused by the side views, which fillet its ends.
            {.values = "IVSYVS2KT", .label = "sharp", .changes = "V(37) = 0", .code = 21, .at = kA, .extents = kFront},
            {.values = "IVSYVS2KT", .label = "sharp", .changes = "V(37) = 0", .code = 31, .at = kB, .extents = kTop},
            {.values = "IVSYVS2KT", .label = "sharp", .changes = "V(37) = 0", .code = 61, .at = kB, .extents = kBottom},
            // A rib as wide as the block runs on in line with its sides: the block's front face beside
            // it has no length, and its corners no fillets (they failed in a 2D routine).
            {.values = "IVSYVS2KT",
             .label = "flushrib",
             .changes = "V(20) = 80",
             .code = 61,
             .at = kB,
             .extents = kBottom},
            {.values = "IVSYVS2KT", .label = "sharp", .changes = "V(37) = 0", .code = 71, .at = kA, .extents = kRear},
            {.values = "IVSYVS2KT",
             .label = "nochamfer",
             .changes = "V(18) = 0",
             .code = 41,
             .status = kRefused,
             .fault =
                 "IVSYVS2KT: IVSYVS2KT_VIEW45: the block's chamfer height ChamferHeight = 0 must be greater than 0: "
                 "the side views fillet the chamfer's ends"},
            // The front view's neck bottom at TotalLength 60 and just above (the main set at 0.3 scale).
            {.values = "IVSYVS2KT-length60", .code = 21, .at = Point{0, -27}, .extents = {{0, -27, 60, 35.7}}},
            {.values = "IVSYVS2KT-length60plus", .code = 21, .at = Point{0, -27}, .extents = {{0, -27, 60.0001, 35.7}}},
            // Up to 60 the neck's bottom meets the bottom corner's fillet only from below 4 CornerRadius
            // (6 here) above the housing's bottom: the main set at a tenth (BlockBase 4, CornerRadius
            // 0.5) and the block 6 high here are refused, naming the values.
            {.values = "IVSYVS2KT-length60",
             .label = "highneck",
             .changes = "V(19) = 6",
             .code = 21,
             .status = kRefused,
             .fault =
                 "IVSYVS2KT: IVSYVS2KT_VIEW27: at TotalLength = 60, 60 or less, the neck's bottom is filleted to the "
                 "housing's bottom corner: BlockBase = 6 must lie above 0 and below 4 x CornerRadius = 6"},
            // There a lug flush with the neck's bottom is refused in every code: the neck's bottom is
            // filleted to the corner, the lug's left none of its own.
            {.values = "IVSYVS2KT-length60",
             .label = "flushlug",
             .changes = "V(22) = 3",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYVS2KT: the lug's base V(22) = 3 must be above the block's base V(19) = 3 at the total "
                      "length V(26) = 60, 60 or less: the neck's bottom is filleted to the housing's bottom corner"},
            parttest::scaledCopy({.values = "IVSYVS2KT",
                                  .code = 71,
                                  .status = kRefused,
                                  .fault = "IVSYVS2KT: IVSYVS2KT_VIEW27: at TotalLength = 20, 60 or less, the neck's "
                                           "bottom is filleted to the housing's bottom corner: BlockBase = 4 must lie "
                                           "above 0 and below 4 x CornerRadius = 2"},
                                 {"tenth", 0.1}, {43, 54, 55}),
            // A boss whose top is as wide as its base or wider has no height in the models (the ring 48
            // wide around its collar): they leave it out with a note and stand the ring attachment on
            // the housing's top, while the views draw the boss up to BossHeight (both models refused
            // it while the views drew it). A collar wider than the ring is the ring's foot, in the
            // side views too (every code refused it, once).
            {.values = "IVSYVS2KT",
             .label = "flatboss",
             .changes = "V(47) = 40\nV(49) = 48",
             .code = 13,
             .note = "left out the boss (its height (BossDiameter V(29) - RingValue1 V(47))/2 = 0: none)",
             .at = kBom,
             .solids = 7 + 2 + 2},
            {.values = "IVSYVS2KT",
             .label = "flatboss",
             .changes = "V(47) = 40\nV(49) = 48",
             .code = 11,
             .note = "left out the boss (its height (BossDiameter V(29) - RingValue1 V(47))/2 = 0: none)",
             .at = kBom,
             .solids = 7 + 2 + 8,
             .boxes = {Box{70, 70, -20, 110, 90, 20}}},
            {.values = "IVSYVS2KT", .label = "flatboss", .changes = "V(47) = 40\nV(49) = 48", .code = 21, .at = kA},
            {.values = "IVSYVS2KT", .label = "widecollar", .changes = "V(47) = 36", .code = 41, .at = kA},
            // Block corners of radius 0 are sharp in view 5 (the fillets' identifiers 0 went into the
            // details' group, and the view failed).
            {.values = "IVSYVS2KT",
             .label = "sharpblock",
             .changes = "V(21) = 0",
             .code = 51,
             .at = kA,
             .extents = kSide},
        },
        // Sets the views and models cannot take, refused by name before anything is drawn or built
        // (each failed in a 2D routine or the kernel, naming no value), and nearby sets that draw.
        syedges::edgeRows(
            "IVSYVS2KT",
            {
                {"thinflange", "V(11) = 0.001", 61, "IVSYVS2KT: the flange's width V(11) = 0.001 must be above 0.001"},
                // A pad standing out past the flange's edge (40 + 60 = 100 beyond 70) draws and builds;
                // one standing out by less than the kernel's least size draws the flange's edge on
                // into the pad's face (the flange corner's fillet found no pad face to end on, error 3
                // in the 2D routine, naming no value).
                {"widepadgap", "V(44) = 60", 61, "", kB},
                {"widepadgap", "V(44) = 60", 11, "", kBom},
                {"flushpad", "V(44) = 30", 31, "", kB},
                {"padjustbeyond", "V(44) = 30.0005", 31, "", kB},
                {"padjustbeyond", "V(44) = 30.0005", 61, "", kB},
                {"widehole", "V(48) = 48", 11, "IVSYVS2KT: the ring's hole V(48) = 48 must be below V(49) = 32"},
                {"widering", "V(49) = 128", 21, "IVSYVS2KT: the ring V(49) = 128 must be below 2 V(52) = 80"},
                // Without a rib the views draw the housing's face on below the neck.
                {"norib", "V(27) = 100", 21, "", kA},
                {"norib", "V(27) = 100", 51, "", kA},
                {"norib", "V(27) = 100", 61, "", kB},
                {"noneckorrib", "V(34) = 140\nV(27) = 140\nV(32) = 150", 61, "", kB},
                {"noneckorrib", "V(34) = 140\nV(27) = 140\nV(32) = 150", 71, "", kA},
                // The side views round both ends of the block's front between the lug's bottom and
                // the neck's (60 - 40 = 20): by V(37) up to half its length, by half of it beyond
                // (a radius of its whole length left the second fillet no line, error 123 in the
                // 2D routine; above half of it the fillets crossed; every code refused both). View 3
                // rounds the block's front face beside the web, also 20 long: its whole length
                // leaves the second fillet no line, refused in every code.
                {"blockfillets", "V(37) = 20", 21,
                 "IVSYVS2KT: the fillets V(37) = 20 must differ from (V(16) - V(29))/2 = 20: the first would take "
                 "that whole line"},
                {"blockfillets19", "V(37) = 19", 71, "", kA},
                {"blockfillets12", "V(37) = 12", 21, "", kA},
                {"blockfillets10", "V(37) = 10", 71, "", kA},
                // A lug's base below the neck's bottom V(19) drew the block's front crossed; flush
                // with it (refused in every code), the block's bottom runs on into the lug's.
                {"lowlug", "V(22) = 0.001", 21,
                 "IVSYVS2KT: the lug's base V(22) = 0.001 must not lie below the block's base V(19) = 40: the lug "
                 "stands out from the neck, its bottom at the neck's or above"},
                {"highneck", "V(19) = 160", 71,
                 "IVSYVS2KT: the lug's base V(22) = 60 must not lie below the block's base V(19) = 160: the lug "
                 "stands out from the neck, its bottom at the neck's or above"},
                {"belowneck", "V(22) = 39.999", 11,
                 "IVSYVS2KT: the lug's base V(22) = 39.999 must not lie below the block's base V(19) = 40: the lug "
                 "stands out from the neck, its bottom at the neck's or above"},
                {"flushlug", "V(22) = 40", 21, "", kA},
                {"flushlug", "V(22) = 40", 71, "", kA},
                {"flushlug", "V(22) = 40", 41, "", kA},
                {"flushlug", "V(22) = 40", 11, "", kBom},
                {"flushlug", "V(22) = 40", 13, "", kBom},
                // With the lug's base raised to 85 (the block's front below it 45 long), the fillets
                // reach the limits of the block's front face beside the web: its whole length left
                // view 3 no line for the second fillet; beyond it the fillets crossed in the views 3
                // and 6. Every code holds both limits, the lug's too, so that a size has one answer.
                {"blockfillets", "V(22) = 85\nV(37) = 20", 31,
                 "IVSYVS2KT: the fillets V(37) = 20 must differ from (V(16) - V(29))/2 = 20"},
                {"blockfillets20", "V(22) = 85\nV(37) = 20", 61,
                 "IVSYVS2KT: the fillets V(37) = 20 must differ from (V(16) - V(29))/2 = 20"},
                {"blockfillets21", "V(22) = 85\nV(37) = 21", 31,
                 "IVSYVS2KT: the fillets V(37) = 21 must be at most (V(16) - V(29))/2 = 20: they round the block's "
                 "front face beside the web and would cross"},
                {"blockfillets21", "V(22) = 85\nV(37) = 21", 61,
                 "IVSYVS2KT: the fillets V(37) = 21 must be at most (V(16) - V(29))/2 = 20: they round the block's "
                 "front face beside the web and would cross"},
                {"blockfillets19", "V(22) = 85\nV(37) = 19", 31, "", kB},
                // The housing's face beside the pad, 70 - 40 - 15 = 15 long: fillets of half its length
                // (error 123 in the 2D routine once, then refused in every code) draw, as a little less does.
                {"padfillets", "V(37) = 7.5", 31, "", kB},
                {"padfillets", "V(37) = 7.5", 11, "", kBom},
                {"padfillets", "V(37) = 7.5", 61, "", kB},
                {"padfillets7", "V(37) = 7", 31, "", kB},
                // The block's front beside the lug, 40 - 30 = 10 long, the same (error 123; every
                // code refused it): the second fillet is drawn 0.002 smaller, leaving a line.
                {"lugfillets", "V(36) = 30", 31, "", kB},
                {"lugfillets", "V(36) = 30", 11, "", kBom},
                {"lugfillets29", "V(36) = 29", 31, "", kB},
                {"blockfillets19", "V(22) = 85\nV(37) = 19", 61, "", kB},
                {"blockfillets19", "V(22) = 85\nV(37) = 19", 11, "", kBom},
                // Fillets above half the block's front in the side views: those views round it by
                // half, and the model builds the size too.
                {"blockfillets12", "V(37) = 12", 11, "", kBom},
                // A boss as wide as the block or wider leaves the block's front face beside the web no
                // length (the views drew a broken outline).
                {"wideboss", "V(29) = 160", 31, "IVSYVS2KT: the boss V(29) = 160 must be below V(16) = 80"},
                {"narrowblock", "V(16) = 0.001", 61, "IVSYVS2KT: the boss V(29) = 40 must be below V(16) = 0.001"},
                // (A boss 64.4 on a block 65.4, its front beside the web 0.5 long: the boss 79 on the
                // block 80 raised the neck's step past the first large screw, which stood in the air.)
                {"boss79", "V(29) = 64.4\nV(16) = 65.4\nV(37) = 0.4", 61, "", kB},
                // The housing's face at the block's front leaves no neck: the block stands on the face
                // (the views failed, error 123, and the neck was not built; then the size was refused;
                // with the rib's and the web's ends beyond the face, the housing 140 long draws too, the
                // neck 0.03 long is drawn and built); past the boss's front the web begins on the housing's face,
                // its sloped edge meeting it 25 below the top at 120 (it turned the web's top back
                // over the housing and was refused); at the boss's front itself the edge starts at the
                // housing's top corner, and a face too short for both roundings (5 at 112) shrinks them
                // to fit (both refused, once; error 123 before); a neck shorter than two fillets crossed them in
                // the bottom view (error 123 at 135, with the boss and the web's end moved on so that
                // the housing stays before the boss's front).
                {"noneck", "V(33) = 100", 21, "", kA},
                {"noneck", "V(33) = 100", 71, "", kA},
                {"noneck", "V(33) = 100", 31, "", kB},
                {"blockinhousing", "V(33) = 110", 21, "", kA},
                {"blockinhousing", "V(33) = 110", 61, "", kB},
                {"neck003", "V(33) = 99.97", 11, "", kBom},
                {"neck003", "V(33) = 99.97", 31, "", kB},
                {"housingatblock", "V(34) = 140\nV(27) = 150\nV(32) = 150", 21, "", kA},
                {"housingatblock", "V(34) = 140\nV(27) = 150\nV(32) = 150", 61, "", kB},
                // Reaching into the housing, the block's section stays within the housing's face
                // (here its corners out to the flange's edge), else it would stand out of the
                // housing's sides.
                {"blockatflange", "V(33) = 110\nV(16) = 140", 31, "", kB},
                {"blockatflange", "V(33) = 110\nV(16) = 140", 71, "", kA},
                {"blockpastflange", "V(33) = 110\nV(16) = 140.002", 41,
                 "IVSYVS2KT: the block's front V(26) - V(33) = 90 reaches the housing's face V(34) = 100 (no neck): "
                 "the "
                 "block's section (V(15) to V(19)) must lie within the housing's face, which its corner at z = "
                 "+-70.001, "
                 "y = -25 passes"},
                {"blockpastflange", "V(33) = 110\nV(16) = 140.002", 11,
                 "IVSYVS2KT: the block's front V(26) - V(33) = 90 reaches the housing's face V(34) = 100 (no neck): "
                 "the "
                 "block's section (V(15) to V(19)) must lie within the housing's face, which its corner at z = "
                 "+-70.001, "
                 "y = -25 passes"},
                {"housingatboss", "V(34) = 110", 21, "", kA},
                {"housingatboss", "V(34) = 110", 31, "", kB},
                {"housingcramped", "V(34) = 112", 21, "", kA},
                {"housingcramped", "V(34) = 112", 71, "", kA},
                {"housingcramped", "V(34) = 112", 11, "", kBom},
                {"housingpastboss", "V(34) = 120", 11, "", kBom},
                {"housingpastboss", "V(34) = 120", 13, "", kBom},
                {"housingpastboss", "V(34) = 120", 21, "", kA},
                {"housingpastboss", "V(34) = 120", 31, "", kB},
                {"housingpastboss", "V(34) = 120", 71, "", kA},
                {"housingbeforeboss", "V(34) = 109.5", 31, "", kB},
                {"housingbeforeboss", "V(34) = 109.5", 21, "", kA},
                // A neck 5 long takes fillets of half its length at both ends of its lines (every
                // code refused fillets above that).
                {"shortneck", "V(31) = 120\nV(32) = 150\nV(34) = 135", 61, "", kB},
                {"shortneck", "V(31) = 120\nV(32) = 150\nV(34) = 135", 31, "", kB},
                {"shortneck", "V(31) = 120\nV(32) = 150\nV(34) = 135", 21, "", kA},
                // A neck 6 long rounds the lug's inner face by 3 where it meets the block's front
                // beside the lug: with that front 8 long the two fillets (5 and 3) meet on it (error
                // 123 in the 2D routine), and the second is drawn 0.002 smaller; 7.5 long, they fit.
                {"lugneckfillets", "V(31) = 120\nV(32) = 150\nV(34) = 134\nV(36) = 32", 31, "", kB},
                {"lugneck7.5", "V(31) = 120\nV(32) = 150\nV(34) = 134\nV(36) = 32.5", 31, "", kB},
                {"neck10", "V(31) = 120\nV(32) = 150\nV(34) = 130", 61, "", kB},
                {"neck10", "V(31) = 120\nV(32) = 150\nV(34) = 130", 11, "", kBom},
            })));
PARTTEST_FAMILY_TABLE(IVSYVS2KT, kTable);

// At TotalLength 60 the neck's bottom is filleted to the housing's bottom corner; above 60 it
// meets the front face, and the front face between the lug's fillet and the bottom corner's is
// drawn again: one line more in the view's fourth group (lug's top, neck's bottom, boss base).
int linesOfFourthGroup(const json& entities) {
    std::map<int, int> lines;  // continuous lines by group
    for (const auto& [key, count] : entities.items())
        if (key.rfind("LINE w1 f1 g", 0) == 0) lines[std::stoi(key.substr(12))] += count.get<int>();
    if (lines.size() < 4) return -1;
    return std::next(lines.begin(), 3)->second;
}

TEST(IVSYVS2KT, NeckBottomSwitchesAtSixty) {
    const json& at60 = kTable.result("IVSYVS2KT-length60", 21).report["entities"];
    const json& above = kTable.result("IVSYVS2KT-length60plus", 21).report["entities"];
    EXPECT_EQ(linesOfFourthGroup(at60), 3);   // P20-E3, E4-P17, P3-P6
    EXPECT_EQ(linesOfFourthGroup(above), 4);  // and E5-E6
}

// The rear view places the ring attachment at -BossPosition, its hole's centre 24 above its base.
TEST(IVSYVS2KT, RearRingAtMinusBossPosition) {
    bool found = false;
    for (const json& c : kTable.result("IVSYVS2KT", 71).drawing.of("CIRCLE"))
        if (std::abs(c["radius"].get<double>() - 6) < 1e-6)
            found = parttest::samePoint(c["center"], json::array({-90.0, 102.0}));
    EXPECT_TRUE(found);
}

// Vertical lines at x from y0 to y1 (either way round).
int verticalLines(const parttest::Result& r, double x, double y0, double y1) {
    int n = 0;
    for (const json& l : r.drawing.of("LINE")) {
        const double xa = l["start"][0], ya = l["start"][1], xb = l["end"][0], yb = l["end"][1];
        if (std::abs(xa - x) < 1e-6 && std::abs(xb - x) < 1e-6 &&
            std::abs(std::min(ya, yb) - std::min(y0, y1)) < 1e-6 &&
            std::abs(std::max(ya, yb) - std::max(y0, y1)) < 1e-6)
            ++n;
    }
    return n;
}

// Without a rib the bottom view draws the housing's face across below the neck from one flange
// corner's fillet to the other, and the block's front across the neck's bottom; the front view
// draws no rib sides below the neck (from its bottom at -50 to the housing's at -90).
TEST(IVSYVS2KT, WithoutRibFacesRunAcross) {
    const parttest::Result& bottom = kTable.result("IVSYVS2KT", 61, "norib");
    EXPECT_EQ(verticalLines(bottom, 100, -65, 65), 1);
    EXPECT_EQ(verticalLines(bottom, 140, -35, 35), 1);
    EXPECT_EQ(verticalLines(kTable.result("IVSYVS2KT", 61), 100, -65, 65), 0);
    for (double x : {-10.0, 10.0}) {
        EXPECT_EQ(verticalLines(kTable.result("IVSYVS2KT", 51, "norib"), x, -50, -90), 0);
        EXPECT_EQ(verticalLines(kTable.result("IVSYVS2KT", 51), x, -50, -90), 1);
    }
}

// The side view 5 draws the web's sides from the neck's top at 20 up to the housing's at 70; none
// for a web within the housing, and from where it meets the face (25 above the neck's top) for a
// web hanging from the face.
TEST(IVSYVS2KT, WebSidesWhereTheWebStands) {
    for (double x : {-20.0, 20.0}) {
        EXPECT_EQ(verticalLines(kTable.result("IVSYVS2KT", 51, "webinside"), x, 20, 70), 0);
        EXPECT_EQ(verticalLines(kTable.result("IVSYVS2KT", 51), x, 20, 70), 1);
        EXPECT_EQ(verticalLines(kTable.result("IVSYVS2KT", 51, "webhangs"), x, 45, 70), 1);
    }
}

// The root's hidden-line set-up, watched: the view value raised by 1 for every accepted code and
// once more before the ring and the screw of the top and bottom views, all taken back at the
// close; a mode the family does not take leaves both untouched.
const parttest::Table kWatch("IVSYVS2KT",
                             {
                                 {.values = "IVSYVS2KT", .code = 11, .at = kBom},
                                 {.values = "IVSYVS2KT", .code = 13, .at = kBom},
                                 {.values = "IVSYVS2KT", .code = 21, .at = kA},
                                 {.values = "IVSYVS2KT", .code = 31, .at = kB},
                                 {.values = "IVSYVS2KT", .code = 61, .at = kB},
                                 {.values = "IVSYVS2KT", .code = 81, .status = kNotServed, .at = Point{0, 0}},
                                 {.values = "IVSYVS2KT", .code = 22, .status = kNotServed},
                             },
                             sywatch::watched());
PARTTEST_FAMILY_TABLE(IVSYVS2KT_Watched, kWatch);

TEST(IVSYVS2KT_Watched, ViewValueRaisedAndLowered) {
    using sywatch::silhouettes;
    EXPECT_EQ(silhouettes(kWatch, 21), " +1 +1");     // body, ring
    EXPECT_EQ(silhouettes(kWatch, 31), " +1 +2 +2");  // body; ring and screw one value above
    EXPECT_EQ(silhouettes(kWatch, 61), " +1 +2");     // body; screw
    EXPECT_EQ(silhouettes(kWatch, 81), "");
    EXPECT_EQ(silhouettes(kWatch, 22), "");
    for (int code : {21, 31, 61, 81, 22})
        EXPECT_NE(kWatch.result("IVSYVS2KT", code).err.find(sywatch::kBack), std::string::npos) << code;
}

// Both models gather eleven entries: eight profile solids, two screws, the ring attachment.
TEST(IVSYVS2KT_Watched, ElevenEntriesInBothModes) {
    EXPECT_EQ(sywatch::modelGroupEntries(kWatch, "IVSYVS2KT", 11), 11);
    EXPECT_EQ(sywatch::modelGroupEntries(kWatch, "IVSYVS2KT", 13), 11);
}

}  // namespace vs2_test
