// IVTOAN1KT2 through its root: every code of the dispatch, the variant switches of the views and
// the records. Main set: face from x = -250 to 300, central circle 136 cut by the chord at
// y = -60 (view 2) or -65 (view 7), six threaded holes 14 on the circle 110; hub 200 long (V17),
// stubs 20 long (V14) of diameter 60 (V70), or beside the axis 68 + 60 = 128 across (V13/2 + V96).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ivtoan1_roots.h"

namespace ivtoan1kt2_root_test {

using parttest::kNotServed;
using parttest::Point;

const Point kBelow{0, -110};
const Point kOrigin{0, 0};
const Point kBom{0, -110, -50};

// The models' note of a component clear of the housing's left end, its hub V(93) above the
// mid-plane and the body's edges reaching `edge` each side of the axis beside the arm: it stands in
// the air, and every code goes without it (the views leave out its arm and hub).
std::string componentLeftOut(const char* v93, const char* edge, const char* v87 = "150") {
    return std::string("left out the component (its hub V(78) = 50 across at V(93) = ") + v93 +
           " above the part's mid-plane, its arm V(91) = 30 wide from V(86) = 60 to V(87) = " + v87 +
           " and its pin to V(88) = 230 swivelled by V(82) = 60, reaches nowhere into the housing's left end, its body "
           "max(V(19), V(34)) = 80 "
           "high about the mid-plane from -" +
           edge + " to " + edge +
           " across (its edges V(38), V(37) less the chamfer V(94) = 40 at the left end) and its side bars V(18) = 100 "
           "high, 20 across: it would stand in the air)";
}
const parttest::Box kBody{-250, -110, -140, 300, 110, -60};

// The component beside the simplified housing block (V(18) = 88 high, its bottom at the mid
// plate's lower edge V(39) = 97.5 at the left end): both models go without it, saying so.
parttest::Row besideBlock(int code, int solids) {
    return {.values = "IVTOAN1KT2",
            .label = "componentBesideBlock",
            .changes = "V(18) = 88\nV(38) = 136\nV(39) = 97.5\nV(93) = 119",
            .code = code,
            .note =
                "left out the component (its hub V(78) = 50 across at V(93) = 119 above the part's mid-plane, "
                "its arm V(91) = 30 wide from V(86) = 60 to V(87) = 150 and its pin to V(88) = 230 swivelled by "
                "V(82) = 60, reaches nowhere into the housing's left end, its simplified block V(18) = 88 high "
                "about the mid-plane from -97.5 to 84.2857 across (its edges V(39), V(37) less the chamfer "
                "V(94) = 40 at the left end) and its side bars V(18) = 88 high, 20 across: it would stand in the "
                "air)",
            .at = Point{0, -136, -56},
            .solids = solids};
}

bool samePointXY(const nlohmann::json& p, double x, double y) {
    return std::hypot(p[0].get<double>() - x, p[1].get<double>() - y) < 1e-3;
}

const parttest::Table kKT2(
    "IVTOAN1KT2",
    {
        // The simplified model's housing outline steps down by V(49) at each side of the bosses
        // V(48) wide at +-V(72)/2: bosses too narrow for their steps (an open block) or so wide
        // that their inner steps cross were refused saying nothing or only that the housing block
        // was not built; bosses of 120 still build. Feet closer than their holes are wide left the
        // block open.
        // The right end's lower edge below the bottom edge ran the housing outline back across
        // itself (the notched outline's housing body was not built, naming no value, and later
        // refused): it steps down to it past the right boss, or runs on straight at its level.
        {.values = "IVTOAN1KT2",
         .label = "rightEndBelowBottom",
         .changes = "V(44) = 144",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "rightEndAtBottom",
         .changes = "V(44) = 110",
         .code = 11,
         .at = kBom,
         .solids = 90},
        to_test::refusedRun("IVTOAN1KT2", "narrowBosses", "V(48) = 0.001", 13,
                            "the bosses' width, holding their flank steps V(49), V(48) = 0.001 must be above V(49) "
                            "= 20"),
        // The bosses' inner flank steps V(49) = 20 that would cross beyond the axis (V(48) = 135 puts
        // the inner flanks 17.5 from it) meet at it, and bosses that reach it (V(48) = 110 at V(72)/2
        // = 50) merge, the top and bottom running on over both (they were refused). Bosses as wide
        // as the face circle V(13) = 136 leave the diagonal band's inner lines no crossing with it:
        // refused in every code.
        {.values = "IVTOAN1KT2", .label = "bossesMeet", .changes = "V(48) = 135", .code = 13, .at = kBom, .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "bossesMerge",
         .changes = "V(48) = 110\nV(72) = 100",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT2", "bandPastFace", "V(48) = 200", 13,
                            "the diagonal band, its inner lines across the face circle, V(48) = 200 must be below "
                            "V(13) = 136"),
        to_test::refusedRun("IVTOAN1KT2", "bandPastFace", "V(48) = 200", 41,
                            "the diagonal band, its inner lines across the face circle, V(48) = 200 must be below "
                            "V(13) = 136"),
        {.values = "IVTOAN1KT2",
         .label = "bossesNearBound",
         .changes = "V(48) = 120",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT2", "footHolesMeet", "V(24) = 0.001", 13,
                            "IVTOAN1KT2_SOLID13: the housing block cannot hold its foot holes: the foot holes of "
                            "diameter V(74), V(24) apart along x, meet (V(24) = 0.001, V(67) = 40, V(68) = 0, V(73) "
                            "= 30, V(74) = 18)"),
        // Foot holes V(74) across that meet along z make one slot with the middle hole between
        // them (the simplified model was refused, and cut one at a time the holes left the housing
        // without a solid): the middle hole meeting both sleeve holes, and a middle hole moved to
        // meet only one, build as the coloured model does.
        {.values = "IVTOAN1KT2",
         .label = "footHolesOneSlot",
         .changes = "V(67) = 36\nV(74) = 19.5",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT2", "footHolesTouchMiddle", "V(67) = 36", 13,
                            "IVTOAN1KT2_SOLID13: the housing block cannot hold its foot holes: the middle foot holes "
                            "at V(68)/2 touch those of diameter V(74) at V(67)/2"),
        {.values = "IVTOAN1KT2",
         .label = "footHolesMeetOne",
         .changes = "V(68) = 6",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "footHolesOneSlot",
         .changes = "V(67) = 36\nV(74) = 19.5",
         .code = 11,
         .at = kBom,
         .solids = 90},
        // The simplified model's foot holes cut into the bosses V(48) = 50 wide at +-V(72)/2 = 85, or
        // beside them into the housing block, which runs the full width: feet four times as far
        // apart lie beyond the housing's ends, where they cut nothing (the model came without its
        // foot holes); refused by name where the code holes the feet. Feet 142 and 198 apart build,
        // the latter's bottom right holes opening into the rise beyond that boss's shorter bottom
        // edge, and so do feet 110 and 235 apart, whose holes and the coloured model's notches run
        // past the bosses' inner (60) and outer (110) edges into the steps and the flange flat's
        // recess beside them (they were refused); feet at the axis are refused as the coloured
        // model's are, so that every code answers alike. Bosses at +-50 (from 25 to 75) miss the
        // holes at +-85, which cut the block's top beside them (it was refused); at +-115 the holes
        // 10.5 deep still reach the block's top over the left end's slope (102.9) and above its
        // bottom beside the bosses (V(39) = 100), 10 deep the bottom ones end on it.
        to_test::refusedRun("IVTOAN1KT2", "feetBetweenBosses", "V(24) = 0", 13,
                            "the feet's distance V(24) = 0 must be above 0.001"),
        to_test::refusedRun("IVTOAN1KT2", "feetBeyondBosses", "V(24) = 680", 13,
                            "IVTOAN1KT2_SOLID13: the foot holes V(74) at -+V(24)/2 miss the bosses V(48) wide at "
                            "-+V(72)/2 and lie beyond the housing block's end -V(40) or V(41) = 250 (V(24) = 680, "
                            "V(72) = 170, V(48) = 50, V(74) = 18)"),
        {.values = "IVTOAN1KT2",
         .label = "feetBesideBosses",
         .changes = "V(72) = 100",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "feetBesideBosses", .changes = "V(72) = 100", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT2",
         .label = "shallowFeetBesideBosses",
         .changes = "V(72) = 100\nV(24) = 230\nV(73) = 10.5",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT2", "shallowFeetOffBlock", "V(72) = 100\nV(24) = 230\nV(73) = 10", 13,
                            "IVTOAN1KT2_SOLID13: the foot holes V(74) at -+V(24)/2 miss the bosses V(48) wide at "
                            "-+V(72)/2: V(73) = 10 deep from the bottom edge V(38) = 110 they must reach above the "
                            "block's bottom beside the bosses, V(39) = 100 (V(24) = 230, V(72) = 100, V(48) = 50, "
                            "V(74) = 18)"),
        {.values = "IVTOAN1KT2",
         .label = "feetPastInnerEdges",
         .changes = "V(24) = 110",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "feetPastInnerEdges",
         .changes = "V(24) = 110",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "feetPastOuterEdges",
         .changes = "V(24) = 235",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "feetPastOuterEdges",
         .changes = "V(24) = 235",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "feetNearInnerFlanks",
         .changes = "V(24) = 142",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "feetNearOuterFlanks",
         .changes = "V(24) = 198",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2-7VH",
         .label = "feetAtAxis",
         .changes = "V(24) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTOAN1KT2: the feet's distance V(24) = 0 must be above 0.001"},
        // Flange holes on the bolt circle 110 wider than its 60-degree steps of 55 meet, and the feet
        // four times as far apart leave their bosses (no housing body): refused by name. The bolt
        // circle four times as large puts the holes wholly beyond the flange: they and their sleeves
        // are left out; on the circle 149 they would cut only the corners of the kernel's 20 sides,
        // refused in every code. Holes on the bolt circle 125 reach past the flange's edge (to 69.5 against its 68)
        // and the lower two past its flat (61.1 below the axis against 60): each cuts a notch
        // through the edge, in both models and in the face views.
        to_test::refusedRun("IVTOAN1KT2", "wideHoles", "V(75) = 56", 11,
                            "the flange holes V(75) = 56 must be below V(69)/2 = 55"),
        {.values = "IVTOAN1KT2",
         .label = "holesOutside",
         .changes = "V(69) = 440",
         .code = 11,
         .note = "left out the flange sleeves (the flange holes V(75) = 14 on the circle V(69) = 440 lie wholly "
                 "beyond the flange V(13) = 136)",
         .at = kBom,
         .solids = 78},
        {.values = "IVTOAN1KT2", .label = "holesOutside", .changes = "V(69) = 440", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT2", "holesOverCorners", "V(69) = 149", 13,
                            "the flange holes' bolt circle, its holes cutting into the flange's 20 sides, V(69) = "
                            "149 must be below 0.98769 V(13) + V(75) = 148.326, or above V(13) + V(75) = 150"),
        {.values = "IVTOAN1KT2",
         .label = "notchedFlange",
         .changes = "V(69) = 125",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "notchedFlange",
         .changes = "V(69) = 125",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "notchedFlange", .changes = "V(69) = 125", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "notchedFlange", .changes = "V(69) = 125", .code = 71, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT2", "feetApart", "V(24) = 600", 11,
                            "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide "
                            "at V(25), V(24) = 600 must be below 2 V(25) + V(35) + V(74) + 2 = 240"),
        // Views 2 and 7 cut the face circle V(13) with the side bar's edge below the steps' line: a
        // flange of 150 reaches past it (the 2D interface's error 86, naming no value; then refused
        // in these views alone while every other code drew the size) and covers the edge, the steps'
        // line and the webs above it, drawn only outside the face; 140 still meets the edge.
        {.values = "IVTOAN1KT2", .label = "wideFace", .changes = "V(13) = 150", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "wideFace", .changes = "V(13) = 150", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "faceAtSteps", .changes = "V(13) = 140", .code = 21, .at = kBelow},
        // They also cut it with the diagonal band's inner lines, V(48)/2 from the axis, and with a
        // chord: the flat V(96) below the axis (view 2) or the bottom rib's height
        // V(61) - V(47) - V(39) (view 7). A band or flat four times as large misses the circle (the
        // 2D interface's error 3, naming no value); just inside, they draw. A rib below the circle
        // (-69, -71.5 where its radius is 68) leaves it whole: view 7 refused it while every other
        // code drew the size.
        to_test::refusedRun("IVTOAN1KT2", "wideBand", "V(48) = 200", 21,
                            "the diagonal band, its inner lines across the face circle, V(48) = 200 must be "
                            "below V(13) = 136"),
        to_test::refusedRun("IVTOAN1KT2", "farFlat", "V(96) = 240", 21,
                            "the flange flat's distance from the axis, the housing's recess up from the bottom "
                            "steps, V(96) = 240 must be below V(39) = 100"),
        {.values = "IVTOAN1KT2", .label = "lowRib", .changes = "V(39) = 104", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT2",
         .label = "ribBelowCircle",
         .changes = "V(61) = 98.5\nV(83) = 21.5",
         .code = 71,
         .at = kBelow},
        to_test::refusedRun("IVTOAN1KT2", "highRib", "V(61) = 420", 71,
                            "the mid plate's lower edge, the bottom rib's height V(61) - V(47) - V(39) across the "
                            "face circle, V(39) = 100 must be above V(61) - V(47) - V(13)/2 = 282"),
        {.values = "IVTOAN1KT2",
         .label = "bandAndFlatNearCircle",
         .changes = "V(48) = 129\nV(96) = 67",
         .code = 21,
         .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "ribNearCircle", .changes = "V(39) = 102", .code = 71, .at = kBelow},
        // View 4 cuts the front boss's slanted edges, from 3 inside the body's face V(19)/2 = 40 out
        // to the bosses' side V(18)/2, with the face where they run out past it: bosses 74 wide
        // leave them upright and 60 lean them in, inside the face, which then runs on whole
        // (FaceRunsWholePastBossEdgesWithin); every code builds, and 75 cuts the face.
        {.values = "IVTOAN1KT2", .label = "uprightBossEdges", .changes = "V(18) = 74", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT2",
         .label = "uprightBossEdges",
         .changes = "V(18) = 74",
         .code = 13,
         .at = Point{0, -110, -63},
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "bossEdgesIn", .changes = "V(18) = 60", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT2",
         .label = "bossEdgesIn",
         .changes = "V(18) = 60",
         .code = 13,
         .at = Point{0, -110, -70},
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "bossEdges75", .changes = "V(18) = 75", .code = 41, .at = kBelow},
        // Sizes the views draw a circle, arc or side of, and the coloured model's solid sizes at
        // the kernel's tolerance: refused naming the value (the 2D interface failed, or the
        // kernel built nothing, naming none).
        to_test::refusedRun("IVTOAN1KT2", "pointFlange", "V(13) = 0.001", 21,
                            "the flange V(13) = 0.001 must be above 0.001"),
        to_test::refusedRun("IVTOAN1KT2", "noFlankSteps", "V(49) = 0", 71,
                            "the bosses' flank steps V(49) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT2", "noBosses", "V(35) = 0", 31, "the bosses' width V(35) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT2", "noComponentHub", "V(78) = 0", 41,
                            "the component's hub V(78) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT2", "noComponentBore", "V(79) = 0", 51,
                            "the component's hub bore V(79) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT2", "flatMidPlate", "V(39) = 0.001", 11,
                            "the mid plate's lower edge V(39) = 0.001 must be above 0.001"),
        // The housing outline does not cross itself, the pieces over its right end and bosses fit
        // them, and the D-shaped flange's flat lies within the housing's recess: steps too deep to
        // meet (bosses four times as wide, the top or bottom edge four times as far out) or above
        // the top edge (which at 0 is no edge), notches meeting across the housing, a set-back
        // reaching over the right boss's step or too short for its rise, a right end below the
        // steps (inside out), the swept ribs' section wider than the bosses (open solids) and a flat
        // outside the flange are refused by name;
        // before, "the housing body was not built", "the front flange was not built" or a wrong
        // model was delivered. Values just inside the bounds build.
        to_test::refusedRun("IVTOAN1KT2", "wideBosses", "V(35) = 200", 11,
                            "the bottom steps between the bosses, 45 degrees up from their inner edges, V(39) = 100 "
                            "must be above V(38) - V(25) + V(35)/2 = 125"),
        to_test::refusedRun("IVTOAN1KT2", "noTop", "V(37) = 0", 11,
                            "the steps between the bosses V(47) = 70 must be below V(37) = 0"),
        to_test::refusedRun("IVTOAN1KT2", "highTop", "V(37) = 440", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 60 must be below V(41) "
                            "- V(25) - V(35)/2 - V(37) + V(47) = -180"),
        // Steps between the bosses that meet before they reach V(47) = 70, 45 degrees down from
        // the bosses' inner edges 60 from the axis, meet at the axis (they were refused): a top of
        // 140 meets at 80, one of 130 just at 70.
        {.values = "IVTOAN1KT2", .label = "stepsMeet", .changes = "V(37) = 140", .code = 11, .at = kBom, .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "stepsMeetAtV47",
         .changes = "V(37) = 130",
         .code = 11,
         .at = kBom,
         .solids = 90},
        to_test::refusedRun("IVTOAN1KT2", "lowBottom", "V(38) = 440", 11,
                            "the bottom steps between the bosses, 45 degrees up from their inner edges, V(39) = "
                            "100 must be above V(38) - V(25) + V(35)/2 = 380"),
        to_test::refusedRun("IVTOAN1KT2", "stepsAboveTop", "V(47) = 280", 11,
                            "the steps between the bosses V(47) = 280 must be below V(37) = 110"),
        to_test::refusedRun("IVTOAN1KT2", "deepNotches", "V(73) = 120", 11,
                            "the foot notches' depth V(73) = 120 must be below V(37)/2 + V(38)/2 = 110"),
        to_test::refusedRun("IVTOAN1KT2", "longSetBack", "V(42) = 240", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 240 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = 150"),
        // A set-back V(42) shorter than the rise V(61) - V(47) = 35 cuts the rise at the right face
        // (it was refused); one of no length leaves the right end no rise at all.
        {.values = "IVTOAN1KT2",
         .label = "riseCutAtEnd",
         .changes = "V(42) = 30",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2", .label = "riseCutAtEnd", .changes = "V(42) = 30", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT2", "shortSetBack", "V(42) = 0.001", 11,
                            "the right end's set-back V(42) = 0.001 must be above 0.001"),
        to_test::refusedRun("IVTOAN1KT2", "lowRightEnd", "V(61) = 0", 11,
                            "the right end's upper edge V(61) = 0 must be above V(47) = 70"),
        to_test::refusedRun("IVTOAN1KT2", "wideRibs", "V(18) = 400", 11,
                            "the width over the bosses and bars, the swept ribs' section within the bosses' "
                            "width, V(18) = 400 must be below V(19) + 2 V(35) = 180"),
        to_test::refusedRun("IVTOAN1KT2", "flatOutsideFlange", "V(96) = 240", 11,
                            "the flange flat's distance from the axis, the housing's recess up from the bottom "
                            "steps, V(96) = 240 must be below V(39) = 100"),
        // A mid plate reaching down to the bosses' bottom V(38) = 110 or below it (it was refused):
        // its steps lean outwards and down, the recess's walls in the coloured model rise straight
        // from the bosses' inner edges, and the flat still ends within the recess.
        {.values = "IVTOAN1KT2",
         .label = "plateBelowBosses",
         .changes = "V(39) = 140",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "plateBelowBosses",
         .changes = "V(39) = 140",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "plateBelowBosses", .changes = "V(39) = 140", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "plateBelowBosses", .changes = "V(39) = 140", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT2",
         .label = "plateAtBosses",
         .changes = "V(39) = 110",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "plateAtBosses", .changes = "V(39) = 110", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT2", "flatBelowBosses", "V(39) = 140\nV(96) = 115", 21,
                            "the flange flat's distance from the axis, the housing's recess up from the bosses' "
                            "bottom, V(96) = 115 must be below V(38) = 110"),
        // A flat beyond the flange's circle (68) leaves it a full disc, in the models and the views
        // (they refused it).
        {.values = "IVTOAN1KT2", .label = "roundFlange", .changes = "V(96) = 80", .code = 11, .at = kBom, .solids = 90},
        {.values = "IVTOAN1KT2", .label = "roundFlange", .changes = "V(96) = 80", .code = 13, .at = kBom, .solids = 11},
        {.values = "IVTOAN1KT2", .label = "roundFlange", .changes = "V(96) = 80", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "roundFlange", .changes = "V(96) = 80", .code = 41, .at = kBelow},
        // A flange whose flat is wider than the housing's recess between the bottom steps (50 each
        // side): the coloured model's chord runs on past the recess's corners to the flange's circle
        // (every code refused the size, the chord ending short of the circle).
        {.values = "IVTOAN1KT2",
         .label = "flangeOverRecess",
         .changes = "V(13) = 180",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2", .label = "flangeOverRecess", .changes = "V(13) = 180", .code = 21, .at = kBelow},
        // Views 2 and 7 run the diagonal band's lines V(61) long from V(48)/2 beside the axis out to
        // the face circle: with V(61) = 60 and the circle 150 across they stopped short of it (the
        // 2D interface failed, error 86, naming no value, where the models built); every code
        // refuses it.
        to_test::refusedRun("IVTOAN1KT2", "bandShortOfFace", "V(47) = 55\nV(61) = 60\nV(13) = 150", 11,
                            "the diagonal band's lines' length, reaching the face circle V(13) from V(48)/2 beside "
                            "the axis, V(61) = 60 must be above leg(V(13)/2, V(48)/2) = 70.7107"),
        to_test::refusedRun("IVTOAN1KT2", "bandShortOfFace", "V(47) = 55\nV(61) = 60\nV(13) = 150", 21,
                            "the diagonal band's lines' length, reaching the face circle V(13) from V(48)/2 beside "
                            "the axis, V(61) = 60 must be above"),
        // Bolt holes touching the flange's circle from inside (61 + 7 = 68 on the circle 122) leave
        // the flange a face of no width there: refused in every code (the simplified model's notch
        // did not close on a sweep size); on the circle 121 they cut across the kernel's 20 sides.
        to_test::refusedRun("IVTOAN1KT2", "holesTouchEdge", "V(69) = 122", 13,
                            "the flange's bolt holes V(75) = 14 across on the circle V(69) = 122 reach V(69)/2 + "
                            "V(75)/2 = 68, the flange's radius V(13)/2"),
        to_test::refusedRun("IVTOAN1KT2", "holesTouchEdge", "V(69) = 122", 21,
                            "the flange's bolt holes V(75) = 14 across on the circle V(69) = 122 reach V(69)/2 + "
                            "V(75)/2 = 68, the flange's radius V(13)/2"),
        // The gusset's foot runs along the lower edge from the mid plate's end V(50) to the right
        // end's set-back V(42): where the two meet it has no width and the detailed model goes
        // without it (it was reported not built, naming no value); just apart, it builds.
        {.values = "IVTOAN1KT2",
         .label = "flatGusset",
         .changes = "V(50) = 60",
         .code = 11,
         .note = "left out the gusset (its foot from the mid plate's end V(50) = 60 to the right end's set-back V(42) "
                 "= 60 has no width)",
         .at = kBom,
         .solids = 89},
        {.values = "IVTOAN1KT2",
         .label = "narrowGusset",
         .changes = "V(50) = 59.5",
         .code = 11,
         .at = kBom,
         .solids = 90},
        // The flange's flat against the tops of its lower bolt holes (40.63 below the axis on the
        // main set), in the detailed model and in the simplified one of a holed variant: a flat at 50
        // cuts the holes (to 54.63), each a notch through it, and one at 55 passes below them; a flat
        // above them leaves them wholly below it, cutting nothing, and the model goes without them
        // and the lower sleeves (they were refused); a flat on their tops would leave the flange an
        // edge of no width there.
        {.values = "IVTOAN1KT2",
         .label = "flatOverHoleTops",
         .changes = "V(96) = 40",
         .code = 11,
         .note = "left out the lower flange sleeves (their holes V(75) = 14 on the circle V(69) = 110 lie wholly below "
                 "the flange's flat V(96) = 40)",
         .at = kBom,
         .solids = 86},
        {.values = "IVTOAN1KT2",
         .label = "flatOverHoleTops",
         .changes = "V(96) = 30",
         .code = 13,
         .at = kBom,
         .solids = 11},
        // The face views draw the four upper holes' cores, the stub V(70) and the bolt circle: none
        // at the lower holes, also in view 7, whose chord runs at the bottom rib's height below them.
        {.values = "IVTOAN1KT2",
         .label = "flatOverHoleTops",
         .changes = "V(96) = 30",
         .code = 21,
         .at = kBelow,
         .counts = {{"CIRCLE", 6}}},
        {.values = "IVTOAN1KT2",
         .label = "flatOverHoleTops",
         .changes = "V(96) = 30",
         .code = 71,
         .at = kBelow,
         .counts = {{"CIRCLE", 6}}},
        to_test::refusedRun("IVTOAN1KT2", "flatOnHoleTops", "V(96) = 40.6314", 11,
                            "IVTOAN1KT2_SOLID11: the flange's bolt holes V(75) = 14 across on the circle V(69) = "
                            "110 reach up to V(69)/2 cos 30 - V(75)/2 = 40.6314 below the axis: the flange's flat "
                            "V(96) = 40.6314 must lie below that, for them to cut into the flange, or above it, for "
                            "them to lie wholly below the flat"),
        to_test::refusedRun("IVTOAN1KT2", "flatOnHoleTops", "V(96) = 40.6314", 13,
                            "IVTOAN1KT2_SOLID13: the flange's bolt holes V(75) = 14 across on the circle V(69) = "
                            "110 reach up to V(69)/2 cos 30 - V(75)/2 = 40.6314 below the axis"),
        {.values = "IVTOAN1KT2",
         .label = "holesOverFlat",
         .changes = "V(96) = 50",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "flatBelowHoles",
         .changes = "V(96) = 55",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "outlineNearBounds",
         .changes = "V(47) = 51\nV(73) = 100\nV(18) = 178\nV(96) = 67",
         .code = 11,
         .at = Point{0, -110, -11},
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "longSetBackNearBound",
         .changes = "V(42) = 149\nV(61) = 71",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "shortSetBackNearBound",
         .changes = "V(42) = 36",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "flangeNearRecess",
         .changes = "V(13) = 156",
         .code = 11,
         .at = kBom,
         .solids = 90},
        // View 11: the main model (67 blue, 20 red) and the arm (3 azure).
        {.values = "IVTOAN1KT2",
         .code = 11,
         .at = kBom,
         .solids = 90,
         .styles = {{"solid_surface_deepskyblue4", 67}, {"solid_surface_red", 20}, {"solid_surface_azure3", 3}},
         .boxes = {kBody}},
        {.values = "IVTOAN1KT2",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .styles = {{"solid_surface_deepskyblue4", 8}, {"solid_surface_azure3", 3}}},
        {.values = "IVTOAN1KT2", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT2", .code = 33, .at = kOrigin},
        {.values = "IVTOAN1KT2", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT2", .code = 51, .at = kBelow},
        {.values = "IVTOAN1KT2", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT2", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT2", .code = 25, .status = kNotServed},
        {.values = "IVTOAN1KT2", .code = 81, .status = kNotServed, .at = kOrigin},
        {.values = "IVTOAN1KT2-7V", .code = 71, .at = kBelow},
        // A small hole meeting a sleeve hole makes one slot with it in the holed inserts; variants
        // beginning with 7 have plain inserts, where its place does not matter.
        {.values = "IVTOAN1KT2",
         .label = "smallHoleOnSleeve",
         .changes = "V(68) = 30",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2-7V",
         .label = "smallHoleOnSleeve",
         .changes = "V(68) = 30",
         .code = 11,
         .at = kBom,
         .solids = 76},
        {.values = "IVTOAN1KT2", .label = "6UX", .changes = "T(100) = \"6UX\"", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT2-6U", .code = 41, .at = kBelow},
        // The body's faces V(19)/2 level with the bosses' sides V(18)/2 leave the bosses no height
        // (the coloured model's bosses were not built, naming no value) and the filleted steps of
        // views 4 and 5 no length (error 123 in ARCF2E): refused by every code; half a unit apart,
        // either way, they draw.
        to_test::refusedRun("IVTOAN1KT2", "bossesFlush", "V(18) = 80", 41,
                            "IVTOAN1KT2_SOLID11: the bosses' rise from the housing body's thickness V(19) = 80 to "
                            "the width over them V(18) = 80 has no length"),
        to_test::refusedRun("IVTOAN1KT2", "bossesFlush", "V(18) = 80", 11,
                            "IVTOAN1KT2_SOLID11: the bosses' rise from the housing body's thickness V(19) = 80 to "
                            "the width over them V(18) = 80 has no length"),
        {.values = "IVTOAN1KT2", .label = "bossesJustOut", .changes = "V(18) = 80.5", .code = 51, .at = kBelow},
        // View 5's flange arcs bulge from the ribs' foot V(17)/2 - V(14) - V(15) = 75 to 3 beyond the
        // bosses' side V(18)/2: at one place (error 120 in ARC3PT, a user's sizes) they are their chords.
        {.values = "IVTOAN1KT2", .label = "flangeArcsInLine", .changes = "V(18) = 144", .code = 51, .at = kBelow},
        {.values = "IVTOAN1KT2", .label = "bossesIn", .changes = "V(18) = 78", .code = 41, .at = kBelow},
        // The recess flanks of views 3 and 6 slant by half V(31): at 0 they are upright and drawn
        // without their slanted wedges, at 90 they slant by 45 degrees, at 180 their run has no
        // value and the angle is refused by name.
        {.values = "IVTOAN1KT2", .label = "uprightFlanks", .changes = "V(31) = 0", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT2", .label = "uprightFlanks", .changes = "V(31) = 0", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT2", .label = "steepFlanks", .changes = "V(31) = 90", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT2",
         .label = "flatFlanks",
         .changes = "V(31) = 180",
         .code = 61,
         .status = parttest::kRefused,
         .fault = "IVTOAN1KT2: IVTOAN1KT2_VIEW6: the recess flanks' angle V(31) = 180 must lie strictly between "
                  "-180 and 180 degrees",
         .at = kOrigin},
        // Views 3 and 6 step the outline in the fixed 5 from its ends V(40): the step must
        // stay outside the flange V(13), which a set a hundredth the size does not. Both sizes are
        // refused first by the models' rules (the simplified model's left end beyond its boss, the
        // coloured model's foot notches), which every code checks. The hub's core V(59) shortens with
        // the end, for the component to stand on it.
        {.values = "IVTOAN1KT2",
         .label = "shortEnds",
         .changes = "V(40) = 73\nV(59) = 100",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVTOAN1KT2: the left end, beyond the left boss, V(40) = 73 must be above V(72)/2 + V(48)/2 = "
                  "110"},
        // The component stands on the housing's left end while its arm's outer face lies ahead of
        // that end, V(40) - V(59) + V(58) + V(62) = 15; 10 behind it the hub and arm would stand in
        // the air, and every code goes without them. At 5 ahead the arm lies where the left end's
        // chamfer leaves the housing lower than its reach (in the coloured model it stood in the
        // air, the simplified model's block touching it): every code goes without the component.
        {.values = "IVTOAN1KT2",
         .label = "armAheadOfEnd",
         .changes = "V(59) = 275",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2", .label = "armAheadOfEnd", .changes = "V(59) = 275", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT2",
         .label = "armAheadOfEnd",
         .changes = "V(59) = 275",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "armOverChamfer",
         .changes = "V(59) = 285",
         .code = 13,
         .note = componentLeftOut("100", "71.4286"),
         .at = kBom,
         .solids = 8},
        {.values = "IVTOAN1KT2", .label = "armOverChamfer", .changes = "V(59) = 285", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT2",
         .label = "armBehindEnd",
         .changes = "V(59) = 300",
         .code = 11,
         .note = componentLeftOut("100", "70"),
         .at = kBom,
         .solids = 87},
        {.values = "IVTOAN1KT2", .label = "armBehindEnd", .changes = "V(59) = 300", .code = 71, .at = kBelow},
        // The component's hub V(93) = 107 above the mid-plane swings its arm and pin clear of the
        // housing's left end, over its chamfered edge and above its body and side bars: it stood in
        // the air (its solids apart from the housing's), and every code goes without it; at 105 the arm
        // reaches the side bars.
        {.values = "IVTOAN1KT2",
         .label = "componentAboveEnd",
         .changes = "V(93) = 107",
         .code = 11,
         .note = componentLeftOut("107", "84.2857"),
         .at = kBom,
         .solids = 87},
        {.values = "IVTOAN1KT2", .label = "componentAboveEnd", .changes = "V(93) = 107", .code = 31, .at = kOrigin},
        // Beside the simplified housing block, V(18) high with its bottom at the mid plate's lower
        // edge V(39) at the left end, the component's arm ends clear of it: the simplified model came in
        // two pieces (the coloured body's bands, reaching to V(38), held it). Both models go without it.
        besideBlock(13, 8),
        besideBlock(11, 87),
        // A short arm (V(87) = 89) leaves the pin, a round bar V(62) = 20 across about the arm's
        // mid-plane, passing the body's chamfered corner at the left end: where the pin is widest the
        // corner stands in further than at the arm's outer face, and the component stood apart from
        // the coloured body (two pieces). Both models go without it; at V(87) = 94.5 the pin reaches
        // the body.
        {.values = "IVTOAN1KT2",
         .label = "pinBesideCorner",
         .changes = "V(87) = 89",
         .code = 11,
         .note = componentLeftOut("100", "84.2857", "89"),
         .at = kBom,
         .solids = 87},
        {.values = "IVTOAN1KT2",
         .label = "pinBesideCorner",
         .changes = "V(87) = 89",
         .code = 13,
         .note = componentLeftOut("100", "84.2857", "89"),
         .at = kBom,
         .solids = 8},
        // The mid plate's lower edge level with the right end's (V(39) = V(44)) and the step between
        // them leaning back (V(50) past V(55)): the simplified housing block's outline ran back over
        // itself and the block was not built; the bottom now runs straight on.
        {.values = "IVTOAN1KT2",
         .label = "levelStepBack",
         .changes = "V(39) = 103\nV(44) = 103\nV(50) = 47.5\nV(55) = 41",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT2",
         .label = "pinOnCorner",
         .changes = "V(87) = 94.5",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "componentOnEnd",
         .changes = "V(93) = 105",
         .code = 11,
         .at = kBom,
         .solids = 90},
        {.values = "IVTOAN1KT2",
         .label = "componentOnEnd",
         .changes = "V(93) = 105",
         .code = 13,
         .at = kBom,
         .solids = 11},
        parttest::scaledCopy({.values = "IVTOAN1KT2",
                              .code = 61,
                              .status = parttest::kRefused,
                              .fault = "IVTOAN1KT2: the feet's distance, their notches V(74) + 2 wide keeping "
                                       "apart, V(24) = 1.7 must be above V(74) + 2 = 2.18"},
                             parttest::kHundredth, {31, 82}, to_test::roots()),
    },
    to_test::roots());
PARTTEST_FAMILY_TABLE(IVTOAN1KT2_Root, kKT2);

// The six threaded holes (core 0.8 x 14) every 60 degrees from +x, each copy turned from the one
// before; "7V " in the rear view and a code that differs in its third character ("6UX") none.
TEST(IVTOAN1KT2_Root, SixThreadedHolesTurnedOneFromTheOther) {
    const double core = 0.800000011920929 * 14 / 2;
    EXPECT_TRUE(parttest::isRing(kKT2.result("IVTOAN1KT2", 21).drawing.circleAngles(core), 270, 60, 6, 1e-6));
    EXPECT_TRUE(kKT2.result("IVTOAN1KT2-7V", 71).drawing.circleAngles(core).empty());
    EXPECT_TRUE(kKT2.result("IVTOAN1KT2", 21, "6UX").drawing.circleAngles(core).empty());
}

// View 4's stubs run 20 along -x from their anchors: for "8" the first on the axis, 60 across
// (its start edge at x = 0 up to y = 30); for "6U " beside it at y = (68 - 60)/2 = 4 from the
// origin, V13/2 + V96 = 128 across (from y = -60 to 68). The hub hides parts of the edge, so the
// visible pieces are measured by their outer ends.
TEST(IVTOAN1KT2_Root, FirstStubOfTheEndViewsFollowsTheVariantCode) {
    auto span = [](const parttest::Result& r) {
        std::pair<double, double> s{1e9, -1e9};
        for (const auto& l : r.drawing.of("LINE", true)) {
            const double x0 = l["start"][0], x1 = l["end"][0], y0 = l["start"][1], y1 = l["end"][1];
            if (std::abs(x0) > 1e-6 || std::abs(x1) > 1e-6) continue;
            s = {std::min({s.first, y0, y1}), std::max({s.second, y0, y1})};
        }
        return s;
    };
    EXPECT_NEAR(span(kKT2.result("IVTOAN1KT2", 41)).second, 30, 1e-6);
    EXPECT_EQ(span(kKT2.result("IVTOAN1KT2-6U", 41)), (std::pair{-60.0, 68.0}));
}

// View 4 (its axis at x = -100): the body's faces at -60 and -140 run from the step at 70 down to
// the plate's edge, cut where the front boss's slanted edges cross them (at -+8.308 with bosses 100
// wide); with bosses 60 wide those edges lean in, inside the faces, and each face is one line.
TEST(IVTOAN1KT2_Root, FaceRunsWholePastBossEdgesWithin) {
    auto whole = [](const parttest::Result& r, double x, double y0, double y1) {
        for (const auto& l : r.drawing.of("LINE", true))
            if ((samePointXY(l["start"], x, y0) && samePointXY(l["end"], x, y1)) ||
                (samePointXY(l["start"], x, y1) && samePointXY(l["end"], x, y0)))
                return true;
        return false;
    };
    const auto& in = kKT2.result("IVTOAN1KT2", 41, "bossEdgesIn");
    EXPECT_TRUE(whole(in, -140, 70, -100));
    EXPECT_TRUE(whole(in, -60, 70, -73.923));
    EXPECT_EQ(in.drawing.lineEndsAt(-140, 8.308, 1e-3), 0);
    const auto& main = kKT2.result("IVTOAN1KT2", 41);
    EXPECT_FALSE(whole(main, -140, 70, -100));
    EXPECT_EQ(main.drawing.lineEndsAt(-140, 8.308, 1e-3), 1);
}

// A mid plate below the bosses' bottom: the band's lines below the axis end on the outline, none
// between the bosses reaches below the plate's edge y = -140, and the left step runs outwards from
// the boss's corner (-110, -110) down to (-140, -140).
TEST(IVTOAN1KT2_Root, LinesEndOnTheOutlineOfAPlateBelowTheBosses) {
    for (int code : {21, 71}) {
        const parttest::Result& r = kKT2.result("IVTOAN1KT2", code, "plateBelowBosses");
        double lowest = 1e9;
        bool step = false;
        for (const auto& l : r.drawing.of("LINE", true)) {
            const double x0 = l["start"][0], x1 = l["end"][0], y0 = l["start"][1], y1 = l["end"][1];
            const double side = code == 21 ? 1 : -1;  // the rear view is mirrored
            if (std::abs(x0) < 100 && std::abs(x1) < 100) lowest = std::min({lowest, y0, y1});
            const bool from =
                std::hypot(x0 + side * 110, y0 + 110) < 1e-6 && std::hypot(x1 + side * 140, y1 + 140) < 1e-6;
            const bool to =
                std::hypot(x1 + side * 110, y1 + 110) < 1e-6 && std::hypot(x0 + side * 140, y0 + 140) < 1e-6;
            step = step || from || to;
        }
        EXPECT_NEAR(lowest, -140, 1e-6) << code;
        EXPECT_TRUE(step) << code;
    }
}

}  // namespace ivtoan1kt2_root_test
