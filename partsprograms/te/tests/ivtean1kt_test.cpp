// IVTEAN1KT through the real part call: the table of its codes and switches with the extents of
// its views and the boxes of its models, the values outside the family refused by name, and the
// facts checked by hand.
//
// The main set: shaft 0..80 (d 40), flange 80..100 (d 200, holes of radius 9 on the pitch circle
// of 120), hub 100..160 (d 80), housing from the front face 160 to the rear face 360 (r 130),
// underside 150 below the axis (V(12)).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "meru/fs.h"
#include "parttest/family_table.h"

namespace ivtean1kt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

// The information entity lies the underside's depth below P in views 2, 4, 5 and 7, half the
// flange diameter below in views 3 and 6; the BOM point the underside's depth below the origin.
const parttest::Point kA{0, -150};
const parttest::Point kB{0, -100};
const parttest::Point kBom{0, -150, 0};

// Side and plan views run from the shaft end's centre line (-9) to the rear (369); view 2 from the
// underside (-150) to the housing top (130), views 3 and 6 across the housing (+-130). End views:
// the housing +-130, the vertical centre line down to -156.25, view 5's axis line +-136.5.
const parttest::Extents kSide{-9, -150, 369, 130};
const parttest::Extents kPlan{-9, -130, 369, 130};
const parttest::Extents kEnd4{-130, -156.25, 130, 130};
const parttest::Extents kEnd5{-136.5, -156.25, 136.5, 130};

const Box kWhole{0, -150, -130, 360, 130, 130};
const Box kShaft{0, -20, -20, 80, 20, 20};
const Box kFlange{80, -100, -100, 100, 100, 100};
const Box kHub{100, -40, -40, 160, 40, 40};
const std::string kHousingStyle = "solid_surface_deepskyblue4";
const std::string kScrewStyle = "solid_surface_azure3";
// The simplified model's housing and foot block start 10 (the screw-head height) before the front face.
const std::vector<Box> kSimplified{
    {150, -150, -130, 360, 130, 130}, kShaft, kFlange, kHub, {130, -150, -80, 150, -30, 80}};
const std::vector<Box> kDetailed{kShaft, kFlange, kHub, {140, -150, -80, 160, -30, 80}};

// The count and turn of the flange holes and the foot block's kind are no lengths.
const std::vector<int> kNotLengths{37, 39, 42};
const parttest::Scale kScales[] = {parttest::kHundredth, parttest::kTenfold, parttest::kHundredfold};

const parttest::Row kDetailedModel{.values = "IVTEAN1KT",
                                   .code = 11,
                                   .at = kBom,
                                   .solids = 27,
                                   .styles = {{kHousingStyle, 7}, {kScrewStyle, 20}},
                                   .whole = kWhole};
const parttest::Row kSimplifiedModel{
    .values = "IVTEAN1KT", .code = 13, .at = kBom, .solids = 7, .styles = {{kHousingStyle, 7}}, .whole = kWhole};

const parttest::Table kTable(
    "IVTEAN1KT",
    {
        {.values = "IVTEAN1KT",
         .code = 11,
         .at = kBom,
         .solids = 27,
         .styles = {{kHousingStyle, 7}, {kScrewStyle, 20}},
         .boxes = kDetailed,
         .whole = kWhole},
        {.values = "IVTEAN1KT",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .styles = {{kHousingStyle, 7}},
         .boxes = kSimplified,
         .whole = kWhole},
        {.values = "IVTEAN1KT", .code = 21, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT", .code = 23, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT", .code = 31, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT", .code = 33, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT", .code = 41, .at = kA, .extents = kEnd4},
        {.values = "IVTEAN1KT", .code = 43, .at = kA, .extents = kEnd4},
        {.values = "IVTEAN1KT", .code = 51, .at = kA, .extents = kEnd5},
        {.values = "IVTEAN1KT", .code = 53, .at = kA, .extents = kEnd5},
        {.values = "IVTEAN1KT", .code = 61, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT", .code = 63, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT", .code = 71, .status = kNotServed, .at = kA},
        {.values = "IVTEAN1KT", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVTEAN1KT", .code = 22, .status = kNotServed},
        {.values = "IVTEAN1KT", .code = 20, .status = kNotServed},
        {.values = "IVTEAN1KT", .code = 14, .status = kNotServed},
        // The foot variants 4 and 5 (on the housing arc), the half-pitch switch and a pitch of 6.5 holes.
        {.values = "IVTEAN1KT-foot4", .code = 11, .at = kBom, .solids = 27, .whole = kWhole},
        {.values = "IVTEAN1KT-foot4", .code = 13, .at = kBom, .solids = 7, .boxes = kSimplified, .whole = kWhole},
        {.values = "IVTEAN1KT-foot4", .code = 21, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT-foot4", .code = 31, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT-foot4", .code = 41, .at = kA, .extents = kEnd4},
        {.values = "IVTEAN1KT-foot4", .code = 61, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT-foot5", .code = 11, .at = kBom, .solids = 27, .whole = kWhole},
        {.values = "IVTEAN1KT-foot5", .code = 13, .at = kBom, .solids = 7, .whole = kWhole},
        {.values = "IVTEAN1KT-foot5", .code = 21, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT-foot5", .code = 31, .at = kB},
        {.values = "IVTEAN1KT-foot5", .code = 41, .at = kA},
        {.values = "IVTEAN1KT-foot5", .code = 61, .at = kB},
        {.values = "IVTEAN1KT-halfpitch", .code = 11, .at = kBom, .solids = 27, .whole = kWhole},
        {.values = "IVTEAN1KT-halfpitch", .code = 13, .at = kBom, .solids = 7, .whole = kWhole},
        {.values = "IVTEAN1KT-halfpitch", .code = 41, .at = kA, .extents = kEnd4},
        {.values = "IVTEAN1KT-pitch65", .code = 11, .at = kBom, .solids = 27, .whole = kWhole},
        {.values = "IVTEAN1KT-pitch65", .code = 13, .at = kBom, .solids = 7, .whole = kWhole},
        {.values = "IVTEAN1KT-pitch65", .code = 41, .at = kA, .extents = kEnd4},
        // The lower body's front fillet V(25) of radius 0: its corner drawn sharp in the side view and
        // in view 6.
        {.values = "IVTEAN1KT", .label = "nofillet", .changes = "V(25) = 0", .code = 21, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT", .label = "nofillet", .changes = "V(25) = 0", .code = 61, .at = kB, .extents = kPlan},
        // A foot block ending at the housing's front face has no length: the models reported it not
        // built, naming no value, and the views drew it; every code refuses it by name.
        {.values = "IVTEAN1KT",
         .label = "footatface",
         .changes = "V(23) = 200",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID13: the foot block's end V(23) = 200 before the rear face must differ "
                  "from the housing's front face V(13) - V(14) = 200 by more than 0.001: the foot block has no length"},
        {.values = "IVTEAN1KT",
         .label = "footatface",
         .changes = "V(23) = 200",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW4: the foot block's end V(23) = 200 before the rear face"},
        // Values outside the family: the routine that would compute with them refuses the part with a
        // message naming itself and the value, and nothing is drawn.
        // An underside past the lower arcs (V(12) - V(26) = 140 beyond V(11) = 130) cuts nothing: the
        // arcs run round the housing's bottom at -160, and the housing hangs above the underside on
        // the plain foot block ahead of its front face, which alone reaches down to -170. The
        // views draw no flat; the side view runs the outline up the block's rear to the housing's
        // bottom. A plain block ending behind the front face (V(23) = 180) runs back under the
        // housing, its top inside the housing's bottom: the side view runs the outline along its
        // underside to its end and up to the housing's bottom, the front end view shows it below the
        // lower arcs only. A foot block of variant 4 or 5 would stand on nothing.
        {.values = "IVTEAN1KT-deepunder",
         .code = 11,
         .at = parttest::Point{0, -170, 0},
         .solids = 27,
         .boxes = {{160, -160, -130, 360, 130, 130}, {140, -170, -80, 160, -30, 80}}},
        {.values = "IVTEAN1KT-deepunder",
         .code = 13,
         .at = parttest::Point{0, -170, 0},
         .solids = 7,
         .boxes = {{130, -170, -80, 150, -30, 80}}},
        {.values = "IVTEAN1KT-deepunder",
         .code = 21,
         .at = parttest::Point{0, -170},
         .extents = parttest::Extents{-9, -170, 369, 130}},
        {.values = "IVTEAN1KT-deepunder", .code = 31, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT-deepunder", .code = 41, .at = parttest::Point{0, -170}},
        {.values = "IVTEAN1KT-deepunder", .code = 51, .at = parttest::Point{0, -170}},
        {.values = "IVTEAN1KT-deepunder", .code = 61, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT-deepunder",
         .label = "footonarc",
         .changes = "V(42) = 5",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW4: the underside V(12) = 170 lies past the housing's lower arcs V(11) = "
                  "130 about V(26) = 30 below the axis (V(12) - V(26) = 140): the housing hangs above it on the foot "
                  "block, which must be the plain block (V(42) = 6): V(42) = 5"},
        {.values = "IVTEAN1KT-deepunder",
         .label = "footunder",
         .changes = "V(23) = 180",
         .code = 11,
         .at = parttest::Point{0, -170, 0},
         .solids = 27,
         .boxes = {{160, -160, -130, 360, 130, 130}, {160, -170, -80, 180, -30, 80}}},
        {.values = "IVTEAN1KT-deepunder",
         .label = "footunder",
         .changes = "V(23) = 180",
         .code = 13,
         .at = parttest::Point{0, -170, 0},
         .solids = 7,
         .boxes = {{150, -170, -80, 170, -30, 80}}},
        {.values = "IVTEAN1KT-deepunder",
         .label = "footunder",
         .changes = "V(23) = 180",
         .code = 21,
         .at = parttest::Point{0, -170},
         .extents = parttest::Extents{-9, -170, 369, 130}},
        {.values = "IVTEAN1KT-deepunder",
         .label = "footunder",
         .changes = "V(23) = 180",
         .code = 41,
         .at = parttest::Point{0, -170}},
        {.values = "IVTEAN1KT-deepunder",
         .label = "footunder",
         .changes = "V(23) = 180",
         .code = 61,
         .at = kB,
         .extents = kPlan},
        // A plain foot block wider than the lower body's arc (V(19)/2 = 100 past V(24) = 90) shows its
        // sides up to its top at the arcs' centre in the side and end views, and the models build it
        // 200 wide (every code refused it); one wider than the housing (V(19) = 287) stands out past
        // its sides. The variant 4 and 5 blocks end on the housing's lower arc (below).
        {.values = "IVTEAN1KT-widefoot", .code = 21, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT-widefoot", .code = 41, .at = kA, .extents = kEnd4},
        {.values = "IVTEAN1KT-widefoot", .code = 61, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT-widefoot",
         .code = 11,
         .at = kBom,
         .solids = 27,
         .boxes = {{140, -150, -100, 160, -30, 100}},
         .whole = kWhole},
        {.values = "IVTEAN1KT",
         .label = "footpasthousing",
         .changes = "V(19) = 287",
         .code = 13,
         .at = kBom,
         .solids = 7,
         .whole = Box{0, -150, -143.5, 360, 130, 143.5}},
        {.values = "IVTEAN1KT", .label = "footpasthousing", .changes = "V(19) = 287", .code = 51, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "highunderside",
         .changes = "V(12) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW36: V(12) - V(26) = -30 must lie above 0 and below V(11) = 130"},
        {.values = "IVTEAN1KT-variant7",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW2: variant code V(42) = 7 is none of 4, 5 and 6"},
        {.values = "IVTEAN1KT-tenholes",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: V(37) = 10 flange holes; the flange takes at most 9"},
        {.values = "IVTEAN1KT-tenholes",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID13: V(37) = 10 flange holes; the flange takes at most 9"},
        // A foot block on the arc wider than the arc: its sides never cross the arc that cuts its
        // corners; both models refuse it before anything is built.
        {.values = "IVTEAN1KT-widefoot4",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: the foot block of variant V(42) = 4 is V(19) = 280 wide: its "
                  "sides at V(19)/2 = 140 do not cross the housing's lower arc V(11) = 130 that cuts its corners"},
        {.values = "IVTEAN1KT-widefoot4",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID13: the foot block of variant V(42) = 4 is V(19) = 280 wide: its "
                  "sides at V(19)/2 = 140 do not cross the housing's lower arc V(11) = 130 that cuts its corners"},
        // A flange of no thickness, V(36) = V(35), which the models refused and the views drew.
        {.values = "IVTEAN1KT",
         .label = "flatflange",
         .changes = "V(36) = 80",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW2: the flange's rear face V(36) = 80 must differ from its front face "
                  "V(35) = 80 by more than 0.001: the flange has no thickness"},
        // A lower body whose front V(16) lies at the housing's front face V(14) has no length: left
        // out with a note (it was not built, naming no value).
        {.values = "IVTEAN1KT",
         .label = "nolowerbody",
         .changes = "V(16) = 160",
         .code = 11,
         .note = "left out the lower body (V(16) = V(14): no length)",
         .at = kBom,
         .solids = 26},
        // A housing front face V(14) on the flange's rear face V(36) leaves the hub no length: left
        // out with a note in both models (they failed, "the hub was not built", naming no value).
        {.values = "IVTEAN1KT",
         .label = "hubonflange",
         .changes = "V(14) = 100",
         .code = 11,
         .note = "left out the hub (V(14) = V(36): no length)",
         .at = kBom,
         .solids = 26},
        // Sizes the models have no solid for, refused by name before anything is built (the housing
        // came out open, the flange, hub or lower body was not built or came out flat, naming no
        // value): an underside above the lower arcs' centre, flange holes into each other, a lower
        // body and a hub of no size.
        {.values = "IVTEAN1KT",
         .label = "highunderside",
         .changes = "V(12) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: the housing's underside V(12) = 0 below the axis must lie below its "
                  "lower arcs' centre V(26) = 30"},
        {.values = "IVTEAN1KT",
         .label = "wideholes",
         .changes = "V(38) = 72",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: the flange holes of diameter V(38) = 72, V(37) = 6 on the circle "
                  "midway between the shaft V(34) = 40 and the flange's rim V(33) = 200, must lie apart, clear of "
                  "both"},
        // A rim inside the shaft leaves the holes no room: the end views drew them while the models
        // refused; every code refuses them by name.
        {.values = "IVTEAN1KT",
         .label = "rimonshaft",
         .changes = "V(33) = 1",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW4: the flange holes of diameter V(38) = 18, V(37) = 6 on the circle "
                  "midway between the shaft V(34) = 40 and the flange's rim V(33) = 1, must lie apart, clear of "
                  "both"},
        // The kernel makes the flange's rim of 20 straight sides: holes 1 clear of the rim (V(34) =
        // 160: holes on the circle 180, reaching 198 across) met its sides, and the part said only
        // that the flange was not built. Holes reaching 195.5 across build.
        {.values = "IVTEAN1KT",
         .label = "holesatrim",
         .changes = "V(34) = 160",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: the flange holes of diameter V(38) = 18 on the circle (V(33) + "
                  "V(34))/2 = 180 reach 198 across: they must lie within the flange's rim, a circle of 20 sides, "
                  "0.98769 V(33) = 197.538"},
        {.values = "IVTEAN1KT",
         .label = "holesatrim",
         .changes = "V(34) = 160",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID13: the flange holes of diameter V(38) = 18 on the circle (V(33) + "
                  "V(34))/2 = 180 reach 198 across"},
        {.values = "IVTEAN1KT",
         .label = "holesnearrim",
         .changes = "V(34) = 155",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVTEAN1KT",
         .label = "flatlowerbody",
         .changes = "V(24) = 0.001\nV(25) = 0  # no fillet for the side view's web to touch",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: the lower body's radius V(24) = 0.001 must be above 0.0072: a model "
                  "whose overall length V(13) = 360 holds no solid thinner"},
        {.values = "IVTEAN1KT",
         .label = "nohub",
         .changes = "V(15) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID13: the hub's diameter V(15) = 0 must be above 0.0072: a model whose "
                  "overall length V(13) = 360 holds no solid thinner"},
        // End views: a lower body reaching below the underside (V(26) + V(24) = 155 past V(12) =
        // 150) draws, as the models build it, the web's and the foot block's sides ending on its arc
        // (both views were refused; before that the 2D interface's line and arc crossing failed).
        {.values = "IVTEAN1KT", .label = "deeplowerbody", .changes = "V(24) = 125", .code = 41, .at = kA},
        {.values = "IVTEAN1KT", .label = "deeplowerbody", .changes = "V(24) = 125", .code = 51, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "deeplowerbody",
         .changes = "V(24) = 125",
         .code = 11,
         .at = kBom,
         .solids = 27},
        // A foot block as wide as the lower body's arc shows its sides up to the arc's end (it was
        // refused); a web wider than the arc has no side to end on it.
        {.values = "IVTEAN1KT", .label = "footaslowerbody", .changes = "V(24) = 80", .code = 41, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "webpastlowerbody",
         .changes = "V(18) = 200",
         .code = 11,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID11: the lower body's arc V(24) = 90 about the point V(26) = 30 below the "
                  "axis must hold the web V(18)/2 = 100: the web's sides end on it"},
        // A lower arc wider or narrower than the upper half-cylinder V(17) = 130 draws the housing's
        // sides slanted from (V(17), 0) to (V(11), -V(26)), as the models build them (both views
        // were refused).
        {.values = "IVTEAN1KT",
         .label = "widelowerarc",
         .changes = "V(11) = 140",
         .code = 41,
         .at = kA,
         .extents = parttest::Extents{-140, -156.25, 140, 130}},
        {.values = "IVTEAN1KT", .label = "narrowlowerarc", .changes = "V(11) = 125", .code = 51, .at = kA},
        // The underside meets the lower arc 50 from the axis: a flange of 90, narrower than that,
        // draws (the end views were refused: the underside's construction line ended at the rim).
        {.values = "IVTEAN1KT", .label = "smallflange", .changes = "V(33) = 90", .code = 51, .at = kA},
        // An upper half-cylinder or a flange of no radius leaves the end views no outline (the 2D
        // interface's arc and circle failed, naming no value, while the other codes drew or built):
        // every code refuses it by name; half a unit draws.
        {.values = "IVTEAN1KT",
         .label = "noupperhalf",
         .changes = "V(17) = 0",
         .code = 41,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW4: the housing's upper half-cylinder's radius V(17) = 0 must be above "
                  "0.001: the end views' outline runs round it"},
        {.values = "IVTEAN1KT",
         .label = "noupperhalf",
         .changes = "V(17) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_SOLID13: the housing's upper half-cylinder's radius V(17) = 0"},
        {.values = "IVTEAN1KT",
         .label = "thinupperhalf",
         .changes = "V(17) = 0.5\nV(29) = 0.25\nV(30) = 0.25\nV(27) = 0.25  # the top and upper side screws on it",
         .code = 51,
         .at = kA},
        {.values = "IVTEAN1KT",
         .label = "noflange",
         .changes = "V(33) = 0",
         .code = 51,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW5: the flange's radius V(33)/2 = 0 must be above 0.001: the end views "
                  "draw its circle"},
        // The lower arc cuts the foot block's corners only where the block is wider than the flat
        // underside, 2 x 50: variant 5 with a block of 90 stands on the flat whole and is the plain
        // block (the models' foot block was not built, view 4's crossing failed), one of 110 is cut.
        {.values = "IVTEAN1KT-foot5",
         .label = "narrowfoot",
         .changes = "V(19) = 90",
         .code = 13,
         .at = kBom,
         .solids = 7},
        {.values = "IVTEAN1KT-foot5", .label = "narrowfoot", .changes = "V(19) = 90", .code = 41, .at = kA},
        {.values = "IVTEAN1KT-foot5",
         .label = "foot110",
         .changes = "V(19) = 110",
         .code = 13,
         .at = kBom,
         .solids = 7},
        {.values = "IVTEAN1KT",
         .label = "flatheads",
         .changes = "V(40) = 0",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW2: the screw heads' height V(40) = 0 must be above 0"},
        // The side view's web runs from the flange's lower edge to touch the lower body's front fillet
        // on its forward lower quarter: a lower body ahead of the flange, a flange reaching below
        // the fillet, a flange behind the lower body (the 2D interface's tangent failed, naming no
        // value). A lower body just behind the flange still draws.
        {.values = "IVTEAN1KT",
         .label = "lowerbodyahead",
         .changes = "V(16) = 0.001",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW2: the web from the flange's lower edge at V(36) = 100, V(20) - V(33)/2 "
                  "= -70 must touch the lower body's front fillet V(25) = 10 about V(16) + V(25) = 10.001, -V(26) - "
                  "V(24) + V(25) = -110 on its quarter facing forward and down"},
        {.values = "IVTEAN1KT",
         .label = "deepflange",
         .changes = "V(33) = 800",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW2: the web from the flange's lower edge at V(36) = 100, V(20) - V(33)/2 "
                  "= -370 must touch the lower body's front fillet V(25) = 10 about V(16) + V(25) = 130, -V(26) - "
                  "V(24) + V(25) = -110 on its quarter facing forward and down"},
        {.values = "IVTEAN1KT",
         .label = "flangebehind",
         .changes = "V(36) = 400",
         .code = 21,
         .status = kRefused,
         .fault = "IVTEAN1KT: IVTEAN1KT_VIEW2: the web from the flange's lower edge at V(36) = 400, V(20) - V(33)/2 "
                  "= -70 must touch the lower body's front fillet V(25) = 10 about V(16) + V(25) = 130, -V(26) - "
                  "V(24) + V(25) = -110 on its quarter facing forward and down"},
        {.values = "IVTEAN1KT", .label = "lowerbodyjustbehind", .changes = "V(16) = 101", .code = 21, .at = kA},
        // A lower body starting under the flange, behind its front face V(35) = 80 (V(16) = 90, or
        // at its rear face), was refused in every code: it holds the web, which the models leave out
        // saying so; the side view runs its outline along the flange's underside and down the
        // lower body's front, the end and bottom views draw no web. A fillet reaching up into the
        // flange was refused in every code: the outline meets it where it comes out from under the
        // flange (or, behind the flange, down its rear face); a flange reaching round the lower body
        // hides its front, seen from the side and from below.
        {.values = "IVTEAN1KT",
         .label = "webwithin",
         .changes = "V(16) = 90",
         .code = 11,
         .note = "left out the web (the lower body's front V(16) = 90 lies under the flange, at or ahead of its rear "
                 "face V(36) = 100: the web is within the lower body)",
         .at = kBom,
         .solids = 26},
        {.values = "IVTEAN1KT",
         .label = "webwithin",
         .changes = "V(16) = 90",
         .code = 13,
         .note = "left out the web (the lower body's front V(16) = 90 lies under the flange, at or ahead of its "
                 "rear face V(36) = 100: the web is within the lower body)",
         .at = kBom,
         .solids = 6},
        {.values = "IVTEAN1KT", .label = "webwithin", .changes = "V(16) = 90", .code = 21, .at = kA, .extents = kSide},
        {.values = "IVTEAN1KT", .label = "webwithin", .changes = "V(16) = 90", .code = 41, .at = kA, .extents = kEnd4},
        {.values = "IVTEAN1KT", .label = "webwithin", .changes = "V(16) = 90", .code = 61, .at = kB, .extents = kPlan},
        {.values = "IVTEAN1KT",
         .label = "webatrearface",
         .changes = "V(16) = 100",
         .code = 13,
         .note = "left out the web (the lower body's front V(16) = 100 lies under the flange, at or ahead of its "
                 "rear face V(36) = 100: the web is within the lower body)",
         .at = kBom,
         .solids = 6},
        {.values = "IVTEAN1KT", .label = "webatrearface", .changes = "V(16) = 100", .code = 21, .at = kA},
        {.values = "IVTEAN1KT", .label = "filletinflange", .changes = "V(16) = 90\nV(25) = 25", .code = 21, .at = kA},
        {.values = "IVTEAN1KT", .label = "filletinflange", .changes = "V(16) = 90\nV(25) = 25", .code = 61, .at = kB},
        {.values = "IVTEAN1KT",
         .label = "filletinflange",
         .changes = "V(16) = 90\nV(25) = 25",
         .code = 11,
         .note = "left out the web (the lower body's front V(16) = 90 lies under the flange, at or ahead of its rear "
                 "face V(36) = 100: the web is within the lower body)",
         .at = kBom,
         .solids = 26},
        {.values = "IVTEAN1KT",
         .label = "filletatrearface",
         .changes = "V(16) = 100\nV(25) = 25",
         .code = 21,
         .at = kA},
        {.values = "IVTEAN1KT", .label = "bottomatflange", .changes = "V(16) = 90\nV(33) = 240", .code = 21, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "flangeroundbody",
         .changes = "V(16) = 90\nV(33) = 280",
         .code = 13,
         .note = "left out the web (the lower body's front V(16) = 90 lies under the flange, at or ahead of its "
                 "rear face V(36) = 100: the web is within the lower body)",
         .at = kBom,
         .solids = 6},
        {.values = "IVTEAN1KT", .label = "flangeroundbody", .changes = "V(16) = 90\nV(33) = 280", .code = 21, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "flangeroundbody",
         .changes = "V(16) = 90\nV(33) = 280",
         .code = 61,
         .at = parttest::Point{0, -140}},  // half the flange below REF
        // An underside the lower arcs do not reach left the housing's outline open (the kernel's
        // message box at V(26) = 0) or built its upper half alone (V(26) = 0.001): the arcs now run
        // round the housing's bottom, a whole cylinder with the arcs' centre on the axis, which
        // hangs on the foot block. With an underside they reach, the housing has no straight sides
        // and builds whole. The lower screws move in to 80 aside, onto the cylinder's 83.07 there.
        {.values = "IVTEAN1KT",
         .label = "centredarcs",
         .changes = "V(26) = 0\nV(28) = 80",
         .code = 11,
         .at = kBom,
         .solids = 27,
         .boxes = {{160, -130, -130, 360, 130, 130}}},
        {.values = "IVTEAN1KT",
         .label = "centredarcshalf",
         .changes = "V(26) = 0.001\nV(28) = 80",
         .code = 13,
         .at = kBom,
         .solids = 7},
        {.values = "IVTEAN1KT", .label = "centredarcs", .changes = "V(26) = 0\nV(28) = 80", .code = 41, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "centredarcsreached",
         .changes = "V(26) = 0\nV(12) = 120\nV(28) = 80",
         .code = 13,
         .at = parttest::Point{0, -120, 0},
         .solids = 7},
        // Copies with every length times a hundredth to a hundredfold (a collar 40 m across is beyond
        // any gear unit, but the file must hold whatever size it gets) stay valid, closed and outward.
        parttest::scaledCopy(kSimplifiedModel, kScales[0], kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, kScales[1], kNotLengths),
        parttest::scaledCopy(kSimplifiedModel, kScales[2], kNotLengths),
        parttest::scaledCopy(kDetailedModel, kScales[0], kNotLengths),
        parttest::scaledCopy(kDetailedModel, parttest::kHundredfold, kNotLengths),
        // The top screw stands on the front face below the upper half-cylinder V(17) = 130: at it or
        // above, it would stand in the air, and the detailed model goes without it, naming it (the
        // end views never draw it). Just below, it builds.
        {.values = "IVTEAN1KT",
         .label = "topscrewabove",
         .changes = "V(29) = 130",
         .code = 11,
         .note = "left out the top screw (the top screw V(29) = 130 stands at or above the housing's upper "
                 "half-cylinder V(17) = 130: it misses the front face)",
         .at = kBom,
         .solids = 23},
        {.values = "IVTEAN1KT", .label = "topscrewabove", .changes = "V(29) = 130", .code = 21, .at = kA},
        {.values = "IVTEAN1KT", .label = "topscrewabove", .changes = "V(29) = 130", .code = 51, .at = kA},
        {.values = "IVTEAN1KT",
         .label = "topscrewbelow",
         .changes = "V(29) = 128",
         .code = 11,
         .at = kBom,
         .solids = 27},
        // The side screws stand on the front face, their axes meeting it: the lower ones 100 below
        // the axis within the lower arc's 109.54 there, the upper ones 60 above it within the
        // half-cylinder's 115.33. Beside it they would stand in the air: the detailed model goes
        // without the pair, naming it, and every view leaves it out. Just inside, they build.
        {.values = "IVTEAN1KT",
         .label = "lowerscrewsbeside",
         .changes = "V(28) = 110",
         .code = 11,
         .note = "left out the lower screws (the lower screws V(28) = 110 aside at V(32) = 100 below the axis "
                 "stand beside the front face: their axes miss it)",
         .at = kBom,
         .solids = 19},
        {.values = "IVTEAN1KT", .label = "lowerscrewsbeside", .changes = "V(28) = 110", .code = 41, .at = kA},
        {.values = "IVTEAN1KT", .label = "lowerscrewsbeside", .changes = "V(28) = 110", .code = 61, .at = kB},
        {.values = "IVTEAN1KT",
         .label = "lowerscrewsinside",
         .changes = "V(28) = 109",
         .code = 11,
         .at = kBom,
         .solids = 27},
        {.values = "IVTEAN1KT",
         .label = "upperscrewsbeside",
         .changes = "V(27) = 116",
         .code = 11,
         .note = "left out the upper side screws (the upper side screws V(27) = 116 aside at V(30) = 60 above the "
                 "axis stand beside the front face: their axes miss it)",
         .at = kBom,
         .solids = 19},
        {.values = "IVTEAN1KT", .label = "upperscrewsbeside", .changes = "V(27) = 116", .code = 21, .at = kA},
        {.values = "IVTEAN1KT", .label = "upperscrewsbeside", .changes = "V(27) = 116", .code = 31, .at = kB},
        {.values = "IVTEAN1KT", .label = "upperscrewsinside", .changes = "V(27) = 115", .code = 13, .at = kBom},
    });

PARTTEST_FAMILY_TABLE(IVTEAN1KT, kTable);

// End view 4 draws the lower screws' heads (radius 8) where they stand on the front face; beside
// it, it leaves them out with the detailed model.
TEST(IVTEAN1KT, EndViewFourLeavesOutTheScrewsBesideTheFace) {
    EXPECT_EQ(kTable.result("IVTEAN1KT", 41).drawing.circleAngles(8).size(), 2u);
    EXPECT_EQ(kTable.result("IVTEAN1KT", 41, "lowerscrewsbeside").drawing.circleAngles(8).size(), 0u);
}

// The side view's outline along the flange's underside (y = -100, from its front face at 80) meets
// a front fillet V(25) = 25 about (V(16) + 25, -95) reaching up into the flange where it comes out
// from under it, at 115 - sqrt(25^2 - 5^2); with the lower body at the flange's rear face (100) it
// comes out behind it: the outline runs to the rear face and down it to the fillet's top at -95.
TEST(IVTEAN1KT, SideViewMeetsAFilletReachingIntoTheFlange) {
    const parttest::Drawing& under = kTable.result("IVTEAN1KT", 21, "filletinflange").drawing;
    const double x = 115 - std::sqrt(600.0);
    EXPECT_NEAR(under.horizontalAt(-100).first, 80, 1e-6);
    EXPECT_NEAR(under.horizontalAt(-100).second, x, 1e-6);
    EXPECT_EQ(under.lineEndsAt(x, -100), 1);
    const parttest::Drawing& behind = kTable.result("IVTEAN1KT", 21, "filletatrearface").drawing;
    EXPECT_NEAR(behind.horizontalAt(-100).second, 100, 1e-6);
    EXPECT_GE(behind.lineEndsAt(100, -95), 1);
}

// End view 4 holds the flange holes (radius 9) on their pitch circle: the first on the vertical
// above the axis, the others one pitch on; 6.5 makes six at 360/6.5; the half-pitch switch turns
// the ring by half a pitch. The ring may run either way round.
TEST(IVTEAN1KT, FlangeHolesOfEndViewFour) {
    struct Case {
        const char* values;
        double first, pitch;
    } cases[] = {{"IVTEAN1KT", 0, 60}, {"IVTEAN1KT-halfpitch", 30, 60}, {"IVTEAN1KT-pitch65", 0, 360 / 6.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.values);
        const std::vector<double> angles = kTable.result(c.values, 41).drawing.circleAngles(9);
        ASSERT_EQ(angles.size(), 6u);
        EXPECT_TRUE(parttest::isRing(angles, c.first, c.pitch, 6, 1e-4)) << ::testing::PrintToString(angles);
    }
}

// Both models in the family's set with the BOM point outside it.
TEST(IVTEAN1KT, ModelsInTheirSet) {
    for (int code : {11, 13}) {
        const json& m = kTable.result("IVTEAN1KT", code).report["model"];
        EXPECT_EQ(m["sets"], json::array({"IVTEAN1KT"}));
        for (const json& s : m["solids"]) EXPECT_EQ(s["set"], "IVTEAN1KT");
    }
}

// The revolved solids with their exact volumes; the detailed housing and its five socket heads
// (16 across, from 0.01 behind the head's face to the front face, at the screw points (y, z)
// (-100, +-90), (60, +-100), (100, 0)) fill their regions.
TEST(IVTEAN1KT, ModelsAsOpenCascadeReadsThem) {
    constexpr double kPi = 3.141592653589793;
    for (int code : {11, 13}) {
        const auto& r = kTable.result("IVTEAN1KT", code);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        EXPECT_NEAR(r.model->volumeWithBox(kShaft), kPi * 20 * 20 * 80, kPi * 20 * 20 * 80 * 1e-4) << code;
        EXPECT_NEAR(r.model->volumeWithBox(kHub), kPi * 40 * 40 * 60, kPi * 40 * 40 * 60 * 1e-4) << code;
    }
    const std::vector<Box> read = kTable.result("IVTEAN1KT", 11).model->boxes();
    std::vector<Box> regions{{160, -150, -130, 360, 130, 130}};
    for (auto [y, z] : {std::pair{-100.0, 90.0}, {-100.0, -90.0}, {60.0, 100.0}, {60.0, -100.0}, {100.0, 0.0}})
        regions.push_back({150.01, y - 8, z - 8, 160, y + 8, z + 8});
    for (const Box& region : regions) {
        const std::vector<Box> inside = parttest::within(read, region);
        EXPECT_FALSE(inside.empty()) << "no solid in " << parttest::text(region);
        if (!inside.empty()) {
            EXPECT_TRUE(parttest::near(parttest::unite(inside), region, 0.01)) << parttest::text(region);
        }
    }
}

// The scaled copies' revolved solids keep their exact volumes, times the cube of the scale.
TEST(IVTEAN1KT, ScaledCopiesKeepTheirVolumes) {
    constexpr double kPi = 3.141592653589793;
    for (const parttest::Scale& s : kScales) {
        SCOPED_TRACE(s.label);
        const auto& r = kTable.result("IVTEAN1KT", 13, s.label);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        const double cube = s.factor * s.factor * s.factor;
        for (auto [box, volume] : {std::pair{kShaft, kPi * 20 * 20 * 80}, {kHub, kPi * 40 * 40 * 60}})
            EXPECT_NEAR(r.model->volumeWithBox(parttest::scaled(box, s.factor)), volume * cube, volume * cube * 1e-4)
                << parttest::text(parttest::scaled(box, s.factor)) << "\n"
                << r.model->output;
    }
}

}  // namespace ivtean1kt_test
