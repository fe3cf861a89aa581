// IVTOAN1KT3 through its root: every code of the dispatch, the variant switches of the views and
// the records. Main set: housing from x = -250 to 300, central circle 130 with four threaded holes
// 14 on the circle 110, the boss of radius 28 about (54.6, 9); hub 200 long (V17).
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "ivtoan1_roots.h"

namespace ivtoan1kt3_root_test {

using parttest::kNotServed;
using parttest::Point;

const Point kBelow{0, -110};
const Point kOrigin{0, 0};
const Point kBom{0, -110, -50};
const parttest::Box kBody{-250, -110, -140, 300, 130, -60};
constexpr parttest::Scale kTenth{"tenth", 0.1};

const parttest::Table kKT3(
    "IVTOAN1KT3",
    {
        // The simplified model: flange holes of no diameter are none, as in the coloured model (the
        // flanges were not built); its housing outline's top edge is the coloured model's, checked
        // by the same rules (no top edge left the block open), and its bottom edge steps up to
        // V(39) between the bosses, meeting at the axis where they would reach it beyond: a
        // bottom four times as deep is refused as its left end cannot rise to it (the block was
        // not built), 125 still builds.
        {.values = "IVTOAN1KT3",
         .label = "noFlangeHoles",
         .changes = "V(75) = 0",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // The component's hub, 50 across, stands on the housing's left end, its centre V(93) above
        // the mid-plane: on the body's face 40 up in the main set. At 66 it clears the coloured
        // model's body (the simplified block, 50 up, still holds it) and the arm, turned along -y,
        // stays beside the end (it stood in the air in the coloured model): every code goes without
        // it, the models naming it; at 64 the hub still takes the face.
        {.values = "IVTOAN1KT3",
         .label = "componentOverEnd",
         .changes = "V(93) = 66",
         .code = 11,
         .note = "left out the component (its hub V(78) = 50 across at V(93) = 66 above the part's mid-plane, its "
                 "arm V(91) = 30 wide from V(86) = 60 to V(87) = 150 and its pin to V(88) = 190 swivelled by V(82) = "
                 "90, reaches nowhere into the housing's left end, 80 high about the mid-plane (the body V(19) = 80, "
                 "the simplified block V(18) = 100) from -48 to 60 across (-48 or -V(39), 60 or V(37) - V(94)): it "
                 "would stand in the air)",
         .at = kBom,
         .solids = 49},
        {.values = "IVTOAN1KT3", .label = "componentOverEnd", .changes = "V(93) = 66", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT3",
         .label = "componentOnEnd",
         .changes = "V(93) = 64",
         .code = 11,
         .at = kBom,
         .solids = 52},
        {.values = "IVTOAN1KT3",
         .label = "componentOnEnd",
         .changes = "V(93) = 64",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // A body V(19) as thick as the ribs' width V(18) leaves the swept ribs no height (the
        // coloured model's swept ribs were not built, naming no value, while the other codes drew
        // it; then every code refused it): the coloured model goes without them, naming them.
        {.values = "IVTOAN1KT3",
         .label = "ribsFlush",
         .changes = "V(19) = 100",
         .code = 11,
         .note = "left out the swept ribs (the housing body's thickness V(19) = 100 is the width over them V(18) = "
                 "100: they have no height)",
         .at = kBom,
         .solids = 44},
        {.values = "IVTOAN1KT3", .label = "ribsFlush", .changes = "V(19) = 100", .code = 21, .at = kBelow},
        // The flanges, (V(17) - V(19))/2 - V(14) thick, hold the flange sleeves V(75) = 14 with
        // their 45-degree ends 1.4 deep each: a body V(19) = 155 leaves them 2.5 (the coloured
        // model's sleeves were not built, naming no value, while the other codes drew it); refused
        // by every code of a holed variant. 154 leaves 3 and builds.
        to_test::refusedRun("IVTOAN1KT3", "thinFlanges", "V(19) = 155", 11,
                            "IVTOAN1KT3_SOLID11: the flange sleeves' diameter V(75) = 14 must be below 12.5: the "
                            "sleeves' 45-degree ends, a tenth of it deep each, take 2.8 of the flanges' thickness "
                            "(V(17) - V(19))/2 - V(14) = 2.5"),
        to_test::refusedRun("IVTOAN1KT3", "thinFlanges", "V(19) = 155", 31,
                            "IVTOAN1KT3_SOLID11: the flange sleeves' diameter V(75) = 14 must be below 12.5"),
        // Its flange ribs, (V(18) - V(19))/2 + 2 = -25 high, would reach outward of the flanges.
        {.values = "IVTOAN1KT3",
         .label = "flangesHoldSleeves",
         .changes = "V(19) = 154",
         .code = 11,
         .note = "left out the four flange ribs (their height (V(18) - V(19))/2 + 2 = -25, with V(18) = 100 and "
                 "V(19) = 154, tilted by 15 degrees puts their inner edge 88.8706 from the axis, not inside the "
                 "flange's sides 0.98769 V(13)/2 = 64.1998: they would stand apart from it)",
         .at = kBom,
         .solids = 48},
        to_test::refusedRun("IVTOAN1KT3", "noTopEdge", "V(37) = 0", 13,
                            "the upper steps between the bosses V(47) = 70 must be below V(37) = 0"),
        to_test::refusedRun("IVTOAN1KT3", "deepBottom", "V(38) = 440", 13,
                            "the left end, beyond the left boss's lower step, V(40) = 250 must be above V(25) + "
                            "V(35)/2 + V(38) - V(39) = 490"),
        {.values = "IVTOAN1KT3",
         .label = "deeperBottom",
         .changes = "V(38) = 125",
         .code = 13,
         .at = Point{0, -125, -50},  // the BOM point V(38) below the axis
         .solids = 13},
        // Its foot holes cut into the bosses' edges, V(35) = 60 wide about x = +-V(25) = 90: feet at
        // the axis or four times as far apart put them over the step between the bosses or
        // beyond the housing's ends, where they cut nothing; refused by name where the code holes
        // the feet. Feet 218 apart build, and so do feet 110 and 235 apart, whose holes and
        // notches run past the bosses' inner (60) and outer (120) edges into the steps beside
        // them (they were refused); feet at the axis, where the code holes none, are refused as
        // the coloured model's are, so that every code answers alike.
        to_test::refusedRun("IVTOAN1KT3", "feetBetweenBosses", "V(24) = 0", 13,
                            "IVTOAN1KT3_SOLID13: the feet's distance, their holes V(74) across cutting into the "
                            "bosses V(35) wide at V(25), V(24) = 0 must be above 2 V(25) - V(35) - V(74) = 102"),
        to_test::refusedRun("IVTOAN1KT3", "feetBeyondBosses", "V(24) = 600", 13,
                            "IVTOAN1KT3_SOLID13: the feet's distance, their holes V(74) across cutting into the "
                            "bosses V(35) wide at V(25), V(24) = 600 must be below 2 V(25) + V(35) + V(74) = 258"),
        {.values = "IVTOAN1KT3",
         .label = "feetPastInnerEdges",
         .changes = "V(24) = 110",
         .code = 11,
         .at = kBom,
         .solids = 52},
        {.values = "IVTOAN1KT3",
         .label = "feetPastInnerEdges",
         .changes = "V(24) = 110",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTOAN1KT3",
         .label = "feetPastOuterEdges",
         .changes = "V(24) = 235",
         .code = 11,
         .at = kBom,
         .solids = 52},
        {.values = "IVTOAN1KT3",
         .label = "feetPastOuterEdges",
         .changes = "V(24) = 235",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTOAN1KT3",
         .label = "feetNearBossEdge",
         .changes = "V(24) = 218",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTOAN1KT3-7VH",
         .label = "feetAtAxis",
         .changes = "V(24) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTOAN1KT3: the feet's distance V(24) = 0 must be above 0.001"},
        // Feet so close that their notches miss the bosses' top edges, and the bosses four times
        // as far apart reach over the right end (the kernel built no housing body): refused by
        // name.
        to_test::refusedRun("IVTOAN1KT3", "feetTogether", "V(24) = 100", 11,
                            "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide "
                            "at V(25), V(24) = 100 must be above 2 V(25) - V(35) - V(74) - 2 = 100"),
        to_test::refusedRun("IVTOAN1KT3", "bossesApart", "V(25) = 300", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 30 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = -70"),
        // The housing outline does not cross itself, the swept ribs fit the bosses, and the four
        // flange holes keep apart, within the flange and above its flat, which lies inside the
        // flange: bosses four times as wide (also in views 2 and 7, which draw the same steps),
        // the top or bottom edge four times as far out, no right end, notches meeting across the
        // housing, the ribs' thickness four times as large (open solids), holes on a bolt circle
        // four times as large or four times as wide, and a flat outside the flange (also in views
        // 2 and 7) are refused by name; before, "the housing body/front flange was not built",
        // the 2D interface's errors 121 and 3, or open solids. Values just inside build and draw.
        to_test::refusedRun("IVTOAN1KT3", "wideBosses", "V(35) = 240", 11,
                            "the bosses' distance, their inner edges V(35)/2 inside it apart at the axis, V(25) = 90 "
                            "must be above V(35)/2 = 120"),
        to_test::refusedRun("IVTOAN1KT3", "wideBosses", "V(35) = 240", 21,
                            "the bosses' distance, their inner edges V(35)/2 inside it apart at the axis, V(25) = 90 "
                            "must be above V(35)/2 = 120"),
        to_test::refusedRun("IVTOAN1KT3", "highTop", "V(37) = 440", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 30 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = -190"),
        // The upper steps between the bosses, 45 degrees down from the bosses' inner edges 60 from
        // the axis (1 with bosses 178 wide), meet at the axis where they would reach V(47) only
        // beyond it, in both models and views 2 and 7 (they were refused): a top edge at 200, 130
        // above V(47).
        {.values = "IVTOAN1KT3", .label = "upperStepsMeetAtAxis", .changes = "V(37) = 200", .code = 11, .at = kBom},
        {.values = "IVTOAN1KT3", .label = "upperStepsMeetAtAxis", .changes = "V(37) = 200", .code = 13, .at = kBom},
        {.values = "IVTOAN1KT3", .label = "upperStepsMeetAtAxis", .changes = "V(37) = 200", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "upperStepsMeetAtAxis", .changes = "V(37) = 200", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "bossesNearAxis", .changes = "V(35) = 178", .code = 11, .at = kBom},
        {.values = "IVTOAN1KT3", .label = "bossesNearAxis", .changes = "V(35) = 178", .code = 21, .at = kBelow},
        // The lower steps between the bosses, 45 degrees up from the bosses' inner edges 60 from
        // the axis, meet at the axis where they would reach V(46) and V(39) only beyond it: steps
        // to 45 (65 above the bottom edge) build in both models (they were refused), and the
        // bottom edge four times as far out is refused as the simplified model's left end
        // cannot rise to it. The mid plate between -V(44) and -V(39) at one height would be flat
        // (the model came without it, naming no value): refused by name.
        to_test::refusedRun("IVTOAN1KT3", "lowBottom", "V(38) = 440", 11,
                            "the left end, beyond the left boss's lower step, V(40) = 250 must be above V(25) + "
                            "V(35)/2 + V(38) - V(39) = 490"),
        {.values = "IVTOAN1KT3",
         .label = "lowerStepsMeetAtAxis",
         .changes = "V(39) = 45\nV(46) = 45",
         .code = 11,
         .at = kBom,
         .solids = 52},
        {.values = "IVTOAN1KT3",
         .label = "lowerStepsMeetAtAxis",
         .changes = "V(39) = 45\nV(46) = 45",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // A mid plate whose edges V(39) and V(44) lie at one height has no thickness: the model goes
        // without it (every code refused the size).
        {.values = "IVTOAN1KT3",
         .label = "flatMidPlate",
         .changes = "V(39) = 40",
         .code = 11,
         .note = "left out the mid plate (its lower edge V(39) = 40 lies on its upper edge V(44) = 40: it has no "
                 "thickness)",
         .at = kBom,
         .solids = 51},
        {.values = "IVTOAN1KT3",
         .label = "flatMidPlate",
         .changes = "V(39) = 40",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTOAN1KT3", .label = "flatMidPlate", .changes = "V(39) = 40", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT3", "noRightEnd", "V(41) = 0", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 30 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = -160"),
        to_test::refusedRun("IVTOAN1KT3", "deepNotches", "V(73) = 120", 11,
                            "the foot notches' depth V(73) = 120 must be below V(37)/2 + V(38)/2 = 110"),
        to_test::refusedRun("IVTOAN1KT3", "wideRibs", "V(18) = 400", 11,
                            "the ribs' and block's thickness, the swept ribs' section within the bosses' width, "
                            "V(18) = 400 must be below V(19) + 2 V(35) = 200"),
        // Flange holes past the flange's edge or flat cut notches through them, in the models and
        // views 2 and 7 alike; holes wholly beyond the flange's circle are left out, with their
        // sleeves and the bolt circle (they were refused). Between the middles of the model's 20
        // sides and the circle they would miss the model's flange and cut the drawn one: refused.
        {.values = "IVTOAN1KT3",
         .label = "holesOutside",
         .changes = "V(69) = 440",
         .code = 11,
         .note = "left out the flange sleeves (the flange holes V(75) = 14 on the circle V(69) = 440 lie wholly beyond "
                 "the flange V(13) = 130)",
         .at = kBom,
         .solids = 44},
        {.values = "IVTOAN1KT3",
         .label = "holesOutside",
         .changes = "V(69) = 440",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTOAN1KT3", .label = "holesOutside", .changes = "V(69) = 440", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT3", "holesAtSides", "V(69) = 143", 11,
                            "the flange holes' bolt circle, its holes cutting into the flange's 20 sides, V(69) = "
                            "143 must be below 0.98769 V(13) + V(75) = 142.4, or above V(13) + V(75) = 144 for the "
                            "holes V(75) = 14 to lie wholly beyond the flange V(13) = 130: between, they would cut "
                            "the drawn circle and miss the model's sides"),
        to_test::refusedRun("IVTOAN1KT3", "holesAtSides", "V(69) = 143", 71,
                            "the flange holes' bolt circle, its holes cutting into the flange's 20 sides, V(69) = 143"),
        {.values = "IVTOAN1KT3", .label = "wideHoles", .changes = "V(75) = 56", .code = 11, .at = kBom, .solids = 52},
        {.values = "IVTOAN1KT3", .label = "wideHoles", .changes = "V(75) = 56", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVTOAN1KT3", .label = "wideHoles", .changes = "V(75) = 56", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "outerHoles", .changes = "V(69) = 128", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "holesChipFlatEnds", .changes = "V(75) = 22.5", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "holesChipFlatEnds", .changes = "V(75) = 22.5", .code = 71, .at = kBelow},
        // A flat above the lower holes' tops (31.89 below the axis) leaves them wholly below it,
        // cutting nothing: the model goes without them and their sleeves (they were refused); a flat
        // on their tops would leave the flange an edge of no width there.
        {.values = "IVTOAN1KT3",
         .label = "flatOverHoleTops",
         .changes = "V(96) = 25",
         .code = 11,
         .note = "left out the lower flange sleeves (their holes V(75) = 14 on the circle V(69) = 110 lie wholly below "
                 "the flange's flat V(96) = 25)",
         .at = kBom,
         .solids = 48},
        {.values = "IVTOAN1KT3",
         .label = "flatOverHoleTops",
         .changes = "V(96) = 25",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTOAN1KT3", .label = "flatOverHoleTops", .changes = "V(96) = 25", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT3", "flatOnHoleTops", "V(96) = 31.8909", 11,
                            "the flange holes' bolt circle, its lower holes' tops V(69)/2 sin 45 - V(75)/2 = 31.8909 "
                            "below the axis on the flange's flat V(96) = 31.8909: they must cut into the flange above "
                            "its flat or lie wholly below it"),
        to_test::refusedRun("IVTOAN1KT3", "flatOnHoleTops", "V(96) = 31.8909", 71,
                            "the flange holes' bolt circle, its lower holes' tops V(69)/2 sin 45 - V(75)/2 = 31.8909"),
        // A flat beyond the flange's circle leaves it a full disc (every code refused it).
        {.values = "IVTOAN1KT3", .label = "farFlat", .changes = "V(96) = 200", .code = 11, .at = kBom, .solids = 52},
        {.values = "IVTOAN1KT3", .label = "farFlat", .changes = "V(96) = 200", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVTOAN1KT3", .label = "farFlat", .changes = "V(96) = 200", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT3",
         .label = "outlineNearBounds",
         .changes = "V(47) = 51\nV(46) = 51\nV(73) = 100\nV(18) = 190\nV(96) = 64",
         .code = 11,
         .at = Point{0, -110, -5},
         .solids = 52},
        {.values = "IVTOAN1KT3",
         .label = "setBackAndHolesNearBounds",
         .changes = "V(42) = 139\nV(69) = 114",
         .code = 11,
         .at = kBom,
         .solids = 52},
        // Views 3 and 6 step the long faces V(17)/2 - V(14) = 80 to the foot notch's fixed edge
        // 76 and fillet that step by 2 at the long face: a step of 0 or of 2 either way left the
        // fillet no side (the interface failed naming no value, then every code refused them). A
        // step of the fillet down to the edge is taken whole by it and its corner at the notch's
        // edge stays sharp; a step of 0 is none, the long face running on into the notch's edge;
        // one of the fillet up to the edge leaves the contour open and is refused by every code;
        // 1.5 and 2.5 draw.
        {.values = "IVTOAN1KT3", .label = "notchStepAtFillet", .changes = "V(14) = 22", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT3", .label = "noNotchStep", .changes = "V(14) = 24", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT3", .label = "noNotchStep", .changes = "V(14) = 24", .code = 11, .at = kBom, .solids = 52},
        {.values = "IVTOAN1KT3", .label = "noNotchStep", .changes = "V(14) = 24", .code = 13, .at = kBom},
        to_test::refusedRun("IVTOAN1KT3", "notchStepUp", "V(17) = 148\nV(14) = 0", 31,
                            "IVTOAN1KT3_VIEW36: the notch step from the long faces V(17)/2 - V(14) = 74 to the foot "
                            "notch's edge = 76 is as long as its fillet = 2 at its end, which leaves it no side: "
                            "the two lengths must differ by more than 0.001"),
        to_test::refusedRun("IVTOAN1KT3", "notchStepUp", "V(17) = 148\nV(14) = 0", 11,
                            "IVTOAN1KT3_VIEW36: the notch step from the long faces V(17)/2 - V(14) = 74 to the foot "
                            "notch's edge = 76 is as long as its fillet = 2 at its end"),
        {.values = "IVTOAN1KT3", .label = "notchStepBelowFillet", .changes = "V(14) = 22.5", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT3", .label = "notchStepAboveFillet", .changes = "V(14) = 21.5", .code = 61, .at = kOrigin},
        // The flange ribs V(22) = 12 wide meet the central circle of radius 65 at 64.72 from the
        // axis, inside the square about it at V(97): a square at 64.5 left the ribs short of the
        // circle (the interface failed naming no value; then every code refused it). A square within
        // that leaves the ribs no length and the circle covers its sides: neither is drawn, the
        // circle whole; 64.8 draws the ribs.
        {.values = "IVTOAN1KT3", .label = "squareInsideRibEnds", .changes = "V(97) = 64.5", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "squareWithinCircle", .changes = "V(97) = 60", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "squareWithinCircle", .changes = "V(97) = 60", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "squareBeyondRibEnds", .changes = "V(97) = 64.8", .code = 71, .at = kBelow},
        // A body 160 thick on the hub 200 long, its faces 20 in, leaves the flanges no thickness.
        to_test::refusedRun("IVTOAN1KT3", "flatFlanges", "V(19) = 160", 11,
                            "the housing body's thickness, leaving the flanges (V(17) - V(19))/2 - V(14) thick, "
                            "V(19) = 160 must be below V(17) - 2 V(14) - 0.002 = 159.998"),
        // A flange of 179.5 (radius 89.75) misses the boss circle of radius 28 beside it, whose
        // corners views 2 and 7 round where the two cross: they refused it while the models and the
        // other views drew it; every code refuses it.
        to_test::refusedRun("IVTOAN1KT3", "squareInsideWideFlange", "V(13) = 179.5\nV(70) = 60.5", 11,
                            "IVTOAN1KT3_VIEW27: the central circle's radius V(13)/2 = 89.75 must lie between "
                            "27.3368 and 83.3368: only there it crosses the boss circle of radius 28 about (54.6, 9)"),
        {.values = "IVTOAN1KT3", .label = "bossesNearSteps", .changes = "V(35) = 99", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "flatNearCircle", .changes = "V(96) = 64", .code = 71, .at = kBelow},
        // Sizes the views draw a circle, arc or side of, and the coloured model's solid sizes at
        // the kernel's tolerance: refused naming the value (the 2D interface failed, or the
        // kernel built nothing, naming none).
        to_test::refusedRun("IVTOAN1KT3", "noUpperEdge", "V(61) = 0", 41,
                            "the right end's upper edge V(61) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT3", "pointSquare", "V(97) = 0.001", 21,
                            "the square about the central circle V(97) = 0.001 must be above 0.001"),
        to_test::refusedRun("IVTOAN1KT3", "noRightEnd", "V(41) = 0", 71, "the right end V(41) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT3", "flatFlangeFlat", "V(96) = 0.001", 11,
                            "the flange flat's distance from the axis V(96) = 0.001 must be above 0.001"),
        // View 11: the main model (29 blue, 16 red), the socket head (4 grey) and the arm (3 azure).
        {.values = "IVTOAN1KT3",
         .code = 11,
         .at = kBom,
         .solids = 52,
         .styles = {{"solid_surface_deepskyblue4", 29},
                    {"solid_surface_red", 16},
                    {"solid_surface_gray", 4},
                    {"solid_surface_azure3", 3}},
         .boxes = {kBody}},
        {.values = "IVTOAN1KT3",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .styles = {{"solid_surface_deepskyblue4", 9}, {"solid_surface_gray", 1}, {"solid_surface_azure3", 3}}},
        {.values = "IVTOAN1KT3", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT3", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT3", .code = 43, .at = kBelow},
        {.values = "IVTOAN1KT3", .code = 51, .at = kBelow},
        {.values = "IVTOAN1KT3", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT3", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT3", .code = 22, .status = kNotServed},
        {.values = "IVTOAN1KT3", .code = 81, .status = kNotServed, .at = kOrigin},
        {.values = "IVTOAN1KT3-7V", .code = 71, .at = kBelow},
        // A small hole meeting a sleeve hole makes one slot with it in the holed inserts; variants
        // beginning with 7 have plain inserts, where its place does not matter.
        {.values = "IVTOAN1KT3",
         .label = "smallHoleOnSleeve",
         .changes = "V(68) = 30",
         .code = 11,
         .at = kBom,
         .solids = 52},
        {.values = "IVTOAN1KT3-7V",
         .label = "smallHoleOnSleeve",
         .changes = "V(68) = 30",
         .code = 11,
         .at = kBom,
         .solids = 40},
        {.values = "IVTOAN1KT3-6O", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT3", .label = "7VH", .changes = "T(100) = \" 7VH\"", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "flatBeyondFlange", .changes = "V(96) = 200", .code = 31, .at = kOrigin},
        // The boss's inner circle of radius 13.5 about (54.6, 9) drawn whole where the central
        // circle passes inside it (radius 40) or beyond it (radius 70): views 2 and 7 refused both
        // while the models built them.
        {.values = "IVTOAN1KT3",
         .label = "bossApart",
         .changes = "V(13) = 80\nV(96) = 30\nV(69) = 60",
         .code = 21,
         .at = kBelow},
        {.values = "IVTOAN1KT3", .label = "bossInside", .changes = "V(13) = 140\nV(97) = 75", .code = 71, .at = kBelow},
        // The right end's 45-degree chamfer starts 16 inside the end: a corner step V(42) of 16
        // or less would fold the housing's outline over its top, in the models and in views 2 and
        // 7 alike; every code refuses it (views 3 to 6 drew it).
        to_test::refusedRun("IVTOAN1KT3", "shortCorner", "V(42) = 16", 11,
                            "the right end's corner step, beyond where its 45-degree chamfer starts, V(42) = 16 must "
                            "be above 16"),
        to_test::refusedRun("IVTOAN1KT3", "shortCorner", "V(42) = 10", 71,
                            "the right end's corner step, beyond where its 45-degree chamfer starts, V(42) = 10 must "
                            "be above 16"),
        to_test::refusedRun("IVTOAN1KT3", "shortCorner", "V(42) = 15", 41,
                            "the right end's corner step, beyond where its 45-degree chamfer starts, V(42) = 15 must "
                            "be above 16"),
        // At a tenth of its size the central circle misses the boss beside it, which every code
        // checks first (the corner step V(42) = 3 is short too).
        parttest::scaledCopy({.values = "IVTOAN1KT3",
                              .code = 13,
                              .status = parttest::kRefused,
                              .fault = "the central circle's radius V(13)/2 = 6.5 must lie between 27.3368 and "
                                       "83.3368"},
                             kTenth, {}),
    },
    to_test::roots());
PARTTEST_FAMILY_TABLE(IVTOAN1KT3_Root, kKT3);

int radiusCount(const parttest::Result& r, double radius) {
    int n = 0;
    for (double x : r.drawing.circleRadii()) n += std::abs(x - radius) < 1e-6;
    return n;
}

// The four threaded holes (core 0.8 x 14) stand on the bolt circle at 45, 135, 225 and 315
// degrees in both views for "8"; "7V " holes the front face only.
TEST(IVTOAN1KT3_Root, ThreadedHolesOnTheDiagonals) {
    const double core = 0.800000011920929 * 14 / 2;
    EXPECT_TRUE(parttest::isRing(kKT3.result("IVTOAN1KT3", 21).drawing.circleAngles(core), 45, 90, 4, 1e-6));
    EXPECT_TRUE(parttest::isRing(kKT3.result("IVTOAN1KT3", 71).drawing.circleAngles(core), 45, 90, 4, 1e-6));
    EXPECT_EQ(radiusCount(kKT3.result("IVTOAN1KT3-7V", 71), core), 0);
}

// View 3 draws the socket head end-on (circles 14 and 13 and the hexagon at (291, 117)); view 6
// does not. Both hole their own face: "6O " the top view only.
TEST(IVTOAN1KT3_Root, SocketHeadInTheTopViewOnly) {
    const auto& top = kKT3.result("IVTOAN1KT3", 31);
    const auto& bottom = kKT3.result("IVTOAN1KT3", 61);
    EXPECT_EQ(radiusCount(top, 7), 1);
    EXPECT_EQ(radiusCount(top, 6.5), 1);
    EXPECT_EQ(radiusCount(bottom, 7), 0);
    EXPECT_EQ(radiusCount(bottom, 6.5), 0);
    const double core = 0.800000011920929 * 18 / 2;
    EXPECT_EQ(radiusCount(top, core), 4);
    EXPECT_EQ(radiusCount(bottom, core), 4);
    EXPECT_EQ(radiusCount(kKT3.result("IVTOAN1KT3-6O", 61), core), 0);
}

// Views 2 and 7: the diagonal band's outer lines (x + y = -+2c, c = 0.7071 x (V48/2 + V49) = 0.7071
// x 32) turn up at x = -122, just left of the left boss (x -120 to -60), to the outline's upper slope
// at y = 100 + 10 x 128/130 and, mirrored, to the lower boss's 45-degree flank at y = -108, inside
// the bottom -110 (with lines 10 beside the band the mirrored line ran on to y = -120); the inner
// ones turn up at x = -58 to y = 58 + 2c, below the boss's flank. View 7 is view 2 mirrored about
// the vertical through the hub.
TEST(IVTOAN1KT3_Root, BandLinesTurnUpInsideTheHousing) {
    const double c2 = 2 * 0.707099974155426 * 32;
    for (auto [code, s] : {std::pair{21, 1.0}, {71, -1.0}}) {
        const auto& d = kKT3.result("IVTOAN1KT3", code).drawing;
        for (auto [x, y] : {std::pair{-122.0, 122 - c2},
                            {-122.0, 100 + 10 * 128 / 130.0},
                            {-122.0, c2 - 122},
                            {-122.0, -108.0},
                            {-58.0, 58 + c2}})
            EXPECT_GT(d.lineEndsAt(s * x, y, 1e-3), 0) << code << " (" << s * x << ", " << y << ")";
    }
}

// A square about the central circle within it (V(97) = 60, inside the ribs' meeting at 64.72):
// of the lines at its cut corners (-+6, -+60) and (-+60, -+6) only the 45-degree cuts are left, none
// of the square's sides or the ribs (they run along x or y).
TEST(IVTOAN1KT3_Root, SquareWithinTheCentralCircleIsNotDrawn) {
    for (int code : {21, 71}) {
        int alongAxes = 0;
        for (const auto& l : kKT3.result("IVTOAN1KT3", code, "squareWithinCircle").drawing.of("LINE", true)) {
            const double x0 = l["start"][0], y0 = l["start"][1], x1 = l["end"][0], y1 = l["end"][1];
            auto corner = [](double x, double y) {
                x = std::abs(x), y = std::abs(y);
                return std::hypot(x - 6, y - 60) < 1e-6 || std::hypot(x - 60, y - 6) < 1e-6;
            };
            const bool axial = std::abs(x0 - x1) < 1e-6 || std::abs(y0 - y1) < 1e-6;
            if (axial && (corner(x0, y0) || corner(x1, y1))) ++alongAxes;
        }
        EXPECT_EQ(alongAxes, 0) << code;
    }
}

// Holes 22.5 across on the circle 110 cross the flat y = -50 and the circle 130 each twice beside
// the flat's ends (-+41.53, -50), parting those corners from the face: the views leave the chips
// out with the models, the chord stopping at the holes' inner crossings (-+27.89 .. -+49.89 wide
// about -+38.89), no line running on to the corners.
TEST(IVTOAN1KT3_Root, ChippedFlatEndsGoWithTheHoles) {
    const double end = std::sqrt(65.0 * 65 - 50.0 * 50);
    for (int code : {21, 71}) {
        int atEnds = 0;
        for (const auto& l : kKT3.result("IVTOAN1KT3", code, "holesChipFlatEnds").drawing.of("LINE", true))
            for (const char* at : {"start", "end"})
                atEnds += std::hypot(std::abs(double(l[at][0])) - end, double(l[at][1]) + 50) < 1e-3;
        EXPECT_EQ(atEnds, 0) << code;
    }
}

}  // namespace ivtoan1kt3_root_test
