// IVTOAN1KT1 through its root: every code of the dispatch, the variant switches of the views and
// the records. Main set: housing face from x = -170 to 300, central circle 166 with six threaded
// holes 14 on the circle 130, tapped holes 18 at x = -95 and -55 in both faces; hub 200 long
// (V17), stubs 20 long (V14) of diameter 60 (V70) or 166 (V13).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "ivtoan1_roots.h"

namespace ivtoan1kt1_root_test {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

const Point kBelow{0, -110};  // views 2, 4, 5 and 7: the information entity V38 below the origin
const Point kOrigin{0, 0};
const Point kBom{0, -110, -50};  // (0, -V38, -(V17 - V18) / 2)
const parttest::Box kBody{-110, -110, -140, 300, 110, -60};

// The models' note of a component clear of the bracket and the housing: it stands in the air, and
// every code goes without it (the views leave out its arm and hub).
struct ComponentApart {
    const char* v93 = "100";  // the hub's height above the mid-plane
    const char* v91 = "30";   // the arm's width
    const char* v18 = "100";  // the bracket's and end rib's height
    const char* plates = "-70";
    const char* edge = "70";  // the housing's edge beside the arm
    const char* boss = "-105";
    const char* swept = "5";
};
std::string componentLeftOut(const ComponentApart& c) {
    return std::string("left out the component (its hub V(78) = 50 across at V(93) = ") + c.v93 +
           " above the part's mid-plane, its arm V(91) = " + c.v91 +
           " wide from V(86) = 60 to V(87) = 150 and its pin to V(88) = 230 swivelled by V(82) = 60, reaches nowhere "
           "into the bracket, V(53) = 60 long from -V(40), V(18) = " +
           c.v18 +
           " high about the mid-plane and V(43) = 70 each side of the axis, its plates from -V(39) = " + c.plates +
           ", its end face bevelled by V(94) = 10, or the housing from its left end V(36) - V(40) + V(94) = -110, its "
           "body V(19) = 80 thick and " +
           c.edge +
           " each side of the axis beside it (V(43) = 70 rising to V(37) = 110 at the left boss's outer side "
           "-V(25) - V(35)/2 = " +
           c.boss + "), its end rib V(18) = " + c.v18 +
           " high and 20 across, over the left boss its swept ribs (V(18) - V(19))/4 = " + c.swept +
           " high on its faces, V(61)/3 = 30 from its top and bottom: it would stand in the air)";
}
// The rows of a size whose component stands apart: the models (11: 110 solids less its three, 13:
// 11 less them) name it, the views draw the part alone.
parttest::Row apartModel(const char* label, const char* changes, int code, const ComponentApart& c, Point at = kBom) {
    return {.values = "IVTOAN1KT1",
            .label = label,
            .changes = changes,
            .code = code,
            .note = componentLeftOut(c),
            .at = at,
            .solids = code == 11 ? 107 : 8};
}
parttest::Row apartView(const char* label, const char* changes, int code) {
    return {.values = "IVTOAN1KT1",
            .label = label,
            .changes = changes,
            .code = code,
            .at = code / 10 == 3 || code / 10 == 6 ? kOrigin : kBelow};
}
const std::string kHubOfNoLength =
    "IVTOAN1KT1_SOLID1_PART1: the arm's outer face V(40) - V(59) + V(58) + V(62) = 0 must lie off the hub's face by "
    "more than 0.001: the hub runs from its face to the arm";
const parttest::Table kKT1(
    "IVTOAN1KT1",
    {
        // The simplified model's housing block has an outline of its own: the left end V(43) high
        // steps up to the top edge beside each boss, and the lower right corner is set back by
        // V(27). Bosses at the axis and a set-back past the right boss were refused saying only
        // that the housing block was not built; a set-back of 170 still builds. Steps beside the
        // bosses' inner sides that would meet beyond the axis (a top edge of 165, the steps 47.5
        // wide against the inner sides 45 from the axis) meet at it and build (they were refused). Foot holes that
        // meet, or top and bottom ones that reach each other, left the block open: refused by name
        // where the code holes the feet top and bottom; holes from the top alone build. The flange
        // is checked as in the coloured model (its collars were not built).
        // Flange holes touching the flange's circle (V(69)/2 + V(75)/2 = V(13)/2) left the simplified
        // model's flange open: refused by name in every code; a hair inside, the holes build.
        to_test::refusedRun("IVTOAN1KT1", "holesTouchEdge", "V(69) = 152", 13,
                            "the flange's bolt holes V(75) = 14 across on the circle V(69) = 152 reach V(69)/2 + "
                            "V(75)/2 = 83, the flange's radius V(13)/2"),
        to_test::refusedRun("IVTOAN1KT1", "holesTouchEdge", "V(69) = 152", 31,
                            "the flange's bolt holes V(75) = 14 across on the circle V(69) = 152 reach V(69)/2 + "
                            "V(75)/2 = 83, the flange's radius V(13)/2"),
        {.values = "IVTOAN1KT1",
         .label = "holesNearEdge",
         .changes = "V(69) = 151.9",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT1", "bossesAtAxis", "V(25) = 0", 13,
                            "IVTOAN1KT1_SOLID13: the feet's distance, their holes V(74) across cutting into the "
                            "bosses V(35) wide at V(25), V(24) = 150 must be below 2 V(25) + V(35) + V(74) = 78"),
        {.values = "IVTOAN1KT1",
         .label = "simplifiedStepsMeetAtAxis",
         .changes = "V(37) = 165\nV(38) = 165",
         .code = 13,
         .at = Point{0, -165, -50},
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT1", "longCornerSetBack", "V(27) = 280", 13,
                            "the lower right corner's set-back, beyond the right boss's step, V(27) = 280 must be "
                            "below V(41) - V(25) - V(35)/2 - V(37)/2 + V(43)/2 = 175"),
        // A left part reaching past the left boss's outer corner leans the boss's side back over
        // it, as far as the boss's inner side (x = -45, stepping down 20 to -25): 100 long it ends
        // at x = -70 and builds, 150 long at -20 it is refused.
        {.values = "IVTOAN1KT1",
         .label = "leftPartPastBoss",
         .changes = "V(53) = 100",
         .code = 13,
         .at = kBom,
         .solids = 11},
        // A left part shorter than the housing's start (x = -170 + 32 = -138 against -110): the
        // detailed model runs the housing's left part level at V(43) to the bracket's end, as the
        // views draw it, where the bracket stood in the air.
        {.values = "IVTOAN1KT1",
         .label = "shortLeftPart",
         .changes = "V(53) = 32",
         .code = 11,
         .at = kBom,
         .solids = 110},
        // A housing leaning back from its left end at x = -80, inside the foot notch from -85 to
        // -65, to the boss's top corner at -105: passing the notch's side below its floor (V(37) =
        // 108: 77.6 against 78) the corner beyond the notch holds on, and the model is one piece; at
        // 107 (77.4 against 77) the notch parts the corner from the housing (it failed naming no
        // value, later it was refused): the corner is left out, the slant running up to the notch's
        // floor, and the model is one piece in every code.
        {.values = "IVTOAN1KT1",
         .label = "leanUnderNotch",
         .changes = "V(36) = 58.5\nV(40) = 148.5\nV(37) = 108",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "leanThroughNotch",
         .changes = "V(36) = 58.5\nV(40) = 148.5\nV(37) = 107",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "leanThroughNotch",
         .changes = "V(36) = 58.5\nV(40) = 148.5\nV(37) = 107",
         .code = 31,
         .at = kOrigin},
        // Leaning back from x = -50, past the notch's far side (-65), the slant meets that side
        // above the floor (80.9 against 80): the housing runs up it from there.
        {.values = "IVTOAN1KT1",
         .label = "leanPastNotch",
         .changes = "V(36) = 110",
         .code = 11,
         .at = kBom,
         .solids = 110},
        // A left end above the notch's floor (V(43) = 85 against 80) at x = -70, within the notch:
        // the notch cuts the left part's edge down to its floor from its near side on.
        {.values = "IVTOAN1KT1",
         .label = "leftEndInNotch",
         .changes = "V(36) = 90\nV(43) = 85",
         .code = 11,
         .at = kBom,
         .solids = 110},
        to_test::refusedRun("IVTOAN1KT1", "leftPartPastBossSide", "V(53) = 150", 13,
                            "the left part's length, ending before the left boss's inner side, V(53) = 150 must be "
                            "below V(40) - V(25) + V(35)/2 + V(37)/2 - V(43)/2 = 145"),
        {.values = "IVTOAN1KT1",
         .label = "cornerSetBackNearBound",
         .changes = "V(27) = 170",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT1", "deepFootHoles", "V(73) = 120", 13,
                            "IVTOAN1KT1_SOLID13: the housing block cannot hold its foot holes: the foot holes V(73) "
                            "deep from the top edge V(37) and the bottom edge V(38) reach each other (V(24) = 150, "
                            "V(67) = 40, V(73) = 120, V(74) = 18)"),
        // Holed from the top alone, they are refused as deep notches of the coloured model's feet:
        // every code answers a size alike.
        {.values = "IVTOAN1KT1-6O",
         .label = "deepFootHoles",
         .changes = "V(73) = 120",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTOAN1KT1: the foot notches' depth V(73) = 120 must be below V(37) = 110"},
        to_test::refusedRun("IVTOAN1KT1", "wideFootHoles", "V(74) = 72", 13,
                            "IVTOAN1KT1_SOLID13: the housing block cannot hold its foot holes: the foot holes of "
                            "diameter V(74), V(67) apart along z, meet (V(24) = 150, V(67) = 40, V(73) = 30, V(74) = "
                            "72)"),
        to_test::refusedRun("IVTOAN1KT1", "noFlange", "V(13) = 0", 13,
                            "the flange and collar V(13) = 0 must be above 0.001"),
        // The foot holes cut into the bosses' top and bottom edges, V(35) = 60 wide about x =
        // +-V(25) = 75: feet at the axis or four times as far apart put them over the step between
        // the bosses or beyond the housing's ends, where they cut nothing (the model came without
        // its foot holes); refused by name where the code holes the feet. Feet 188 apart build,
        // and so do feet whose holes run past a boss's edge into the step beside it or past the
        // housing's left end (below); feet at the axis, where the code holes none, are refused as
        // the coloured model's feet are, so that every code answers alike.
        to_test::refusedRun("IVTOAN1KT1", "feetBetweenBosses", "V(24) = 0", 13,
                            "IVTOAN1KT1_SOLID13: the feet's distance, their holes V(74) across cutting into the "
                            "bosses V(35) wide at V(25), V(24) = 0 must be above 2 V(25) - V(35) - V(74) = 72"),
        to_test::refusedRun("IVTOAN1KT1", "feetBeyondBosses", "V(24) = 600", 13,
                            "IVTOAN1KT1_SOLID13: the feet's distance, their holes V(74) across cutting into the "
                            "bosses V(35) wide at V(25), V(24) = 600 must be below 2 V(25) + V(35) + V(74) = 228"),
        {.values = "IVTOAN1KT1",
         .label = "feetNearBossEdge",
         .changes = "V(24) = 188",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1-7VH",
         .label = "feetAtAxis",
         .changes = "V(24) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTOAN1KT1: the feet's distance V(24) = 0 must be above 0.001"},
        // Sizes the views draw a circle, arc or side of, and the coloured model's solid sizes at
        // the kernel's tolerance: refused naming the value (the 2D interface failed, or the
        // kernel built nothing, naming none); a value just above still draws.
        to_test::refusedRun("IVTOAN1KT1", "noHub", "V(70) = 0", 21, "the hub V(70) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT1", "noFlange", "V(13) = 0", 31,
                            "the flange and collar V(13) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT1", "noComponentHub", "V(78) = 0", 41,
                            "the component's hub V(78) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT1", "noComponentBore", "V(79) = 0", 51,
                            "the component's hub bore V(79) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT1", "noBracketCylinder", "V(83) = 0", 41,
                            "the bracket's cylinder in the bore V(83) = 0 must be above 0"),
        to_test::refusedRun("IVTOAN1KT1", "noRibBlocks", "V(97) = 0", 51,
                            "the simplified rib blocks' upper end V(97) = 0 must be above 0"),
        {.values = "IVTOAN1KT1", .label = "thinRibBlocks", .changes = "V(97) = 0.001", .code = 51, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT1", "flatLeftPart", "V(53) = 0.001", 11,
                            "the left part's length V(53) = 0.001 must be above 0.001"),
        // The housing outline's foot notches cut into the bosses' top edges, and the flange's six
        // holes lie apart and cut into the flange: feet four times as far apart or closer than the
        // bosses and holes on a bolt circle four times as large are refused by name (the kernel
        // built no housing body or flange); bosses four times as far apart reach over the right
        // end. A notch that runs past its boss's edge ends at the step beside it, one past the
        // housing's left end lowers the end to its floor (they were refused): feet 100 apart
        // (notches from 40, the bosses' inner edges at 45), 205 (to 111.5, the outer ones at 105)
        // and 220 (the left notch to -120, the left end at -110) build in both models. Holes on
        // the bolt circle 148 (to 81 against the flange's 82) build; holes four times as wide (to
        // 93) cut notches through the flange's edge, in the models and the face views.
        to_test::refusedRun("IVTOAN1KT1", "feetApart", "V(24) = 600", 11,
                            "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide "
                            "at V(25), V(24) = 600 must be below 2 V(25) + V(35) + V(74) + 2 = 230"),
        to_test::refusedRun("IVTOAN1KT1", "feetTogether", "V(24) = 60", 11,
                            "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide "
                            "at V(25), V(24) = 60 must be above 2 V(25) - V(35) - V(74) - 2 = 70"),
        {.values = "IVTOAN1KT1",
         .label = "feetPastInnerEdges",
         .changes = "V(24) = 100",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "feetPastInnerEdges",
         .changes = "V(24) = 100",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1",
         .label = "feetPastOuterEdges",
         .changes = "V(24) = 205",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "feetPastOuterEdges",
         .changes = "V(24) = 205",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1",
         .label = "feetPastLeftEnd",
         .changes = "V(24) = 220",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "feetPastLeftEnd",
         .changes = "V(24) = 220",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT1", "bossesApart", "V(25) = 300", 11,
                            "the feet's distance, their notches V(74) + 2 wide cutting into the bosses V(35) wide "
                            "at V(25), V(24) = 150 must be above 2 V(25) - V(35) - V(74) - 2 = 520"),
        to_test::refusedRun("IVTOAN1KT1", "bossesOverRightEnd", "V(24) = 600\nV(25) = 300", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 60 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = -70"),
        // A body V(19) as thick as the width over the face ribs V(18) leaves the ribs no height (the
        // coloured model's face ribs were not built, naming no value, while the views drew it; then
        // every code refused it): the coloured model goes without the ribs standing out of the faces,
        // naming them; a body 1 thicker or thinner builds them.
        {.values = "IVTOAN1KT1",
         .label = "ribsFlush",
         .changes = "V(19) = 100",
         .code = 11,
         .note = "left out the face ribs, end lugs, flange ribs and swept ribs (the housing body's thickness "
                 "V(19) = 100 is the width over them V(18) = 100: they have no height)",
         .at = kBom,
         .solids = 86},
        {.values = "IVTOAN1KT1", .label = "ribsFlush", .changes = "V(19) = 100", .code = 13, .at = kBom, .solids = 11},
        {.values = "IVTOAN1KT1", .label = "ribsFlush", .changes = "V(19) = 100", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1", .label = "ribsSunk", .changes = "V(19) = 101", .code = 11, .at = kBom, .solids = 110},
        // (The component hangs straight down into the bracket, clear of its top plate shortened to -40.)
        // A mid plate whose edges V(39) and V(44) lie at one height has no thickness: the model goes
        // without it (every code refused the size).
        {.values = "IVTOAN1KT1",
         .label = "flatMidPlate",
         .changes = "V(39) = 40\nV(82) = 0",
         .code = 11,
         .note = "left out the mid plate (its lower edge V(39) = 40 lies on its upper edge V(44) = 40: it has no "
                 "thickness)",
         .at = kBom,
         .solids = 109},
        {.values = "IVTOAN1KT1",
         .label = "flatMidPlate",
         .changes = "V(39) = 40\nV(82) = 0",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1",
         .label = "flatMidPlate",
         .changes = "V(39) = 40\nV(82) = 0",
         .code = 31,
         .at = kOrigin},
        // Flange holes 14 across on the bolt circle 520 lie wholly beyond the flange 166 across: they
        // and their sleeves are left out, the face view drawing the whole flange circle without them.
        // On the circle 179 their inner edges (86) lie between the middles of the kernel's 20 sides
        // (82) and the corners (83): refused in every code.
        {.values = "IVTOAN1KT1",
         .label = "holesOutside",
         .changes = "V(69) = 520",
         .code = 11,
         .note = "left out the flange sleeves (the flange holes V(75) = 14 on the circle V(69) = 520 lie wholly "
                 "beyond the flange V(13) = 166)",
         .at = kBom,
         .solids = 98},
        {.values = "IVTOAN1KT1",
         .label = "holesOutside",
         .changes = "V(69) = 520",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1", .label = "holesOutside", .changes = "V(69) = 520", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT1", "holesOverCorners", "V(69) = 179", 21,
                            "the flange holes' bolt circle, its holes cutting into the flange's 20 sides, V(69) = "
                            "179 must be below 0.98769 V(13) + V(75) = 177.957, or above V(13) + V(75) = 180"),
        {.values = "IVTOAN1KT1", .label = "wideHoles", .changes = "V(75) = 56", .code = 11, .at = kBom, .solids = 110},
        {.values = "IVTOAN1KT1", .label = "wideHoles", .changes = "V(75) = 56", .code = 13, .at = kBom, .solids = 11},
        {.values = "IVTOAN1KT1", .label = "wideHoles", .changes = "V(75) = 56", .code = 21, .at = kBelow},
        // The housing outline does not cross itself, and the pieces over its right end and bosses
        // fit them: bosses four times as wide (meeting across the axis), steps above the top edge,
        // notches meeting across the housing, a set-back reaching over the right boss's step or
        // too short for its rise, a right end below the steps (the end lugs inside out) and the
        // swept ribs' section wider than the bosses (open solids) are refused by name; before,
        // "the housing body was not built" or a wrong model was delivered. Steps of 66, notches
        // 100 deep and a width of 190 build, and so do a set-back of 21, and one of 154 with the
        // right end at 71. Steps down to 40, 45 degrees down from the bosses' inner edges 45 from
        // the axis, meet at the axis 65 from the top edge (they were refused) and build.
        to_test::refusedRun("IVTOAN1KT1", "wideBosses", "V(35) = 240", 11,
                            "the bosses' distance, their inner edges V(35)/2 inside it apart at the axis, V(25) = 75 "
                            "must be above V(35)/2 = 120"),
        {.values = "IVTOAN1KT1",
         .label = "stepsMeetAtAxis",
         .changes = "V(47) = 40",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "stepsMeetAtAxis",
         .changes = "V(47) = 40",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT1", "lowTop", "V(37) = 0.001", 11,
                            "the steps between the bosses V(47) = 70 must be below V(37) = 0.001"),
        to_test::refusedRun("IVTOAN1KT1", "highTop", "V(37) = 440", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 60 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = -175"),
        to_test::refusedRun("IVTOAN1KT1", "stepsAboveTop", "V(47) = 280", 11,
                            "the steps between the bosses V(47) = 280 must be below V(37) = 110"),
        // Steps so shallow that the right end's rise, V(61) - V(47) = 89.999, outruns the set-back
        // V(42) = 60 (it was refused): the rise is cut at the right face, in every code.
        {.values = "IVTOAN1KT1",
         .label = "shallowSteps",
         .changes = "V(47) = 0.001",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "shallowSteps",
         .changes = "V(47) = 0.001",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1", .label = "shallowSteps", .changes = "V(47) = 0.001", .code = 21, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT1", "deepNotches", "V(73) = 120", 11,
                            "the foot notches' depth V(73) = 120 must be below V(37) = 110"),
        to_test::refusedRun("IVTOAN1KT1", "longSetBack", "V(42) = 240", 11,
                            "the right end's set-back, beyond the right boss's step, V(42) = 240 must be below "
                            "V(41) - V(25) - V(35)/2 - V(37) + V(47) = 155"),
        // A set-back V(42) shorter than the rise V(61) - V(47) = 20 cuts the rise at the right face
        // (it was refused); one of no length leaves the right end no rise at all.
        {.values = "IVTOAN1KT1",
         .label = "riseCutAtEnd",
         .changes = "V(42) = 15",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1", .label = "riseCutAtEnd", .changes = "V(42) = 15", .code = 71, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT1", "shortSetBack", "V(42) = 0.001", 11,
                            "the right end's set-back V(42) = 0.001 must be above 0.001"),
        to_test::refusedRun("IVTOAN1KT1", "shortSetBack", "V(42) = 0.001", 21,
                            "the right end's set-back V(42) = 0.001 must be above 0.001"),
        to_test::refusedRun("IVTOAN1KT1", "lowRightEnd", "V(61) = 0", 11,
                            "the right end's upper edge V(61) = 0 must be above 0.001"),
        // An upper edge V(61) at or below the steps V(47) = 70 (it was refused) leaves the right end
        // no rise: the housing's edge runs on at V(47) to the right face in the models and views 2
        // and 7, and the coloured model goes without the cross web, end lugs and webs that fill the
        // rise.
        {.values = "IVTOAN1KT1",
         .label = "upperEdgeBelowSteps",
         .changes = "V(61) = 45",
         .code = 11,
         .note = "left out the cross web, the end lugs and the webs (the right end's upper edge V(61) = 45 lies at "
                 "or below the steps V(47) = 70: they have no height)",
         .at = kBom,
         .solids = 71},
        {.values = "IVTOAN1KT1",
         .label = "upperEdgeAtSteps",
         .changes = "V(61) = 70",
         .code = 11,
         .note = "left out the cross web, the end lugs and the webs (the right end's upper edge V(61) = 70 lies at "
                 "or below the steps V(47) = 70: they have no height)",
         .at = kBom,
         .solids = 71},
        {.values = "IVTOAN1KT1",
         .label = "upperEdgeBelowSteps",
         .changes = "V(61) = 45",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1", .label = "upperEdgeBelowSteps", .changes = "V(61) = 45", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "upperEdgeBelowSteps", .changes = "V(61) = 45", .code = 71, .at = kBelow},
        to_test::refusedRun("IVTOAN1KT1", "wideRibs", "V(18) = 400", 11,
                            "the width over the face ribs, the swept ribs' section within the bosses' width, "
                            "V(18) = 400 must be below V(19) + 2 V(35) = 200"),
        {.values = "IVTOAN1KT1",
         .label = "outlineNearBounds",
         .changes = "V(47) = 66\nV(73) = 100\nV(18) = 190",
         .code = 11,
         .at = Point{0, -110, -5},
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "longSetBackNearBound",
         .changes = "V(42) = 154\nV(61) = 71",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "shortSetBackNearBound",
         .changes = "V(42) = 21",
         .code = 11,
         .at = kBom,
         .solids = 110},
        // The bracket's core, 120 x 80 about the bore's axis, holds the bore: a bore four times
        // as wide or a bevel four times as large (the core 20 high) leave it no wall; a bore of 78
        // still builds.
        // Views 2 and 7 draw the lower half's details to the lower bosses' own bottom V(38), the
        // lower edge V(39) and the lower steps V(46): lower bosses shorter than the upper ones,
        // refused while the upper details were mirrored down, draw and build in every code.
        {.values = "IVTOAN1KT1",
         .label = "shortLowerBosses",
         .changes = "V(38) = 100\nV(39) = 60\nV(46) = 55",
         .code = 21,
         .at = Point{0, -100}},
        {.values = "IVTOAN1KT1",
         .label = "shortLowerBosses",
         .changes = "V(38) = 100\nV(39) = 60\nV(46) = 55",
         .code = 71,
         .at = Point{0, -100}},
        {.values = "IVTOAN1KT1",
         .label = "shortLowerBosses",
         .changes = "V(38) = 100\nV(39) = 60\nV(46) = 55",
         .code = 11,
         .at = Point{0, -100, -50},
         .solids = 110},
        // The band's inner lines rise at x = -100 and -50 to the bosses' top and bottom; its second
        // outer line at x = -40 to the bosses' inner flank, from the top V(37) (bottom V(38)) at
        // x = -45 to the edge V(43) (V(39)) at -25. Where the flank lies below its turn at 89.5 and
        // the face circle stands out of the housing there, the line lies beyond the edge all the
        // way and is not drawn (BandLineBeyondTheEdgeIsLeftOut); every code builds. Lower bosses of
        // 97 (the flank at 90.25) keep the turn, and lines that meet the edge before their turn end
        // there (bandMeetsEdge below).
        {.values = "IVTOAN1KT1", .label = "bandOverTop", .changes = "V(37) = 80", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "bandOverTop", .changes = "V(37) = 80", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1",
         .label = "shallowLowerBosses",
         .changes = "V(38) = 80",
         .code = 11,
         .at = Point{0, -80, -50},
         .solids = 110},
        {.values = "IVTOAN1KT1", .label = "lowerFlankShort", .changes = "V(38) = 95", .code = 71, .at = Point{0, -95}},
        {.values = "IVTOAN1KT1",
         .label = "bandMeetsEdge",
         .changes = "V(40) = 200",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1", .label = "bandMeetsEdge", .changes = "V(40) = 200", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "bandMeetsEdge", .changes = "V(40) = 200", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "lowerFlankAtBand", .changes = "V(38) = 97", .code = 21, .at = Point{0, -97}},
        // A left end V(43) = 55 high, below where the band's outer line reaches the vertical line
        // x = V(53) - V(40): the line ends on the boss's outer flank, inside the face.
        {.values = "IVTOAN1KT1", .label = "lowLeftEnd", .changes = "V(43) = 55", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "lowLeftEnd", .changes = "V(43) = 55", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1",
         .label = "longLowerBosses",
         .changes = "V(38) = 135",
         .code = 21,
         .at = Point{0, -135}},
        {.values = "IVTOAN1KT1",
         .label = "boreWiderThanCore",
         .changes = "V(89) = 160",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11_PART1: the bracket's bore V(89) = 160 must be below 80"},
        {.values = "IVTOAN1KT1",
         .label = "wideBevel",
         .changes = "V(94) = 40",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11_PART1: the bracket's bore V(89) = 40 must be below 20"},
        {.values = "IVTOAN1KT1",
         .label = "nearBounds",
         .changes = "V(69) = 148\nV(24) = 185\nV(89) = 78",
         .code = 11,
         .at = kBom,
         .solids = 110},
        // View 11: the main model (71 blue, 20 red solids), the bracket (16) and the arm (3 azure).
        {.values = "IVTOAN1KT1",
         .code = 11,
         .at = kBom,
         .solids = 110,
         .styles = {{"solid_surface_deepskyblue4", 87}, {"solid_surface_red", 20}, {"solid_surface_azure3", 3}},
         .boxes = {kBody}},
        {.values = "IVTOAN1KT1",
         .code = 13,
         .at = kBom,
         .solids = 11,
         .styles = {{"solid_surface_deepskyblue4", 8}, {"solid_surface_azure3", 3}}},
        {.values = "IVTOAN1KT1", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1", .code = 23, .at = kBelow},
        {.values = "IVTOAN1KT1", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT1", .code = 51, .at = kBelow},
        {.values = "IVTOAN1KT1", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT1", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1", .code = 22, .status = kNotServed},
        {.values = "IVTOAN1KT1", .code = 25, .status = kNotServed},
        {.values = "IVTOAN1KT1", .code = 81, .status = kNotServed, .at = kOrigin},
        // The face variant: "7H " holes the rear face (view 7) only.
        {.values = "IVTOAN1KT1-7H", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1-7H", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1-blank", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1-6U", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1-6U", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1-6U", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT1", .label = "7VH", .changes = "T(100) = \" 7VH\"", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1-7V", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1",
         .label = "noWeight",
         .changes = "T(107) = \" \"",
         .code = 11,
         .at = kBom,
         .solids = 110},
        // The recess flanks of views 3 and 6 slant by V(31) from the vertical: upright (0) they
        // draw, at 90 degrees their run has no value and the angle is refused by name.
        {.values = "IVTOAN1KT1", .label = "uprightFlanks", .changes = "V(31) = 0", .code = 61, .at = kOrigin},
        // The arcs from the feet to the flange pass through a point V(18)/2 from the axis: at
        // V(18) = 132.5 that point lies on their chord and they are drawn straight.
        {.values = "IVTOAN1KT1", .label = "straightFootArcs", .changes = "V(18) = 132.5", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1", .label = "straightFootArcs", .changes = "V(18) = 132.5", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT1",
         .label = "flatFlanks",
         .changes = "V(31) = 90",
         .code = 31,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_VIEW3: the recess flanks' angle V(31) = 90 must lie strictly between "
                  "-90 and 90 degrees",
         .at = kOrigin},
        // The strips of width V22 beside the central circle cut it in chords of half length
        // sqrt((V13/2)^2 - (V22/2)^2): a strip wider than the circle is refused before anything is drawn.
        {.values = "IVTOAN1KT1",
         .label = "wideStrip",
         .changes = "V(22) = 170",
         .code = 21,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_VIEW27: the strip of width V(22) = 170 does not meet the central circle "
                  "of diameter 166"},
        // The arm, hub and pin of the component every IVTOAN1 model and face-on view draws: an
        // arm whose straight part has a corner inside the boss circle (its edges have no tangent
        // to it; the views failed in the 2D interface), a bore not inside the hub, an arm, its
        // straight part or a pin at the kernel's tolerance were refused saying only which solid
        // was not built. A boss a little wider still draws.
        // Every view refuses the component's and the models' sizes as the models do: a pin's tip
        // short of the arm's end in view 6 (which draws the arm from the side), foot holes whose
        // notches reach each other in view 3. A tip above the model's arm end face V(87) but beyond
        // the views' arm end draws; the models go without the pin.
        to_test::refusedRun("IVTOAN1KT1", "pinAboveArm", "V(88) = 90", 61,
                            "IVTOAN1KT1_SOLID1_PART1: the pin's tip V(88) = 90 must lie beyond the arm's end V(84) + "
                            "57 = 117 where the views start the pin's slot"),
        {.values = "IVTOAN1KT1", .label = "pinInArm", .changes = "V(88) = 130", .code = 61, .at = kOrigin},
        {.values = "IVTOAN1KT1", .label = "pinInArm", .changes = "V(88) = 130", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1",
         .label = "pinInArm",
         .changes = "V(88) = 130",
         .code = 11,
         .note = "left out the pin (its tip V(88) = 130 at the arm's end face V(87) = 150 or above it)",
         .at = kBom,
         .solids = 109},
        to_test::refusedRun("IVTOAN1KT1", "deepFootHoles", "V(73) = 120", 31,
                            "the foot notches' depth V(73) = 120 must be below V(37) = 110"),
        {.values = "IVTOAN1KT1",
         .label = "bossOverArm",
         .changes = "V(78) = 200",
         .code = 41,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the arm's straight part, V(91) = 30 wide from V(86) = 60 "
                  "below the hub's axis, has its corners 61.8466 from the axis, inside the boss circle V(78) = "
                  "200: its edges have no tangent to it"},
        {.values = "IVTOAN1KT1",
         .label = "armAtAxis",
         .changes = "V(86) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the arm's straight part, V(91) = 30 wide from V(86) = "
                  "0.001 below the hub's axis, has its corners 15 from the axis, inside the boss circle V(78) = "
                  "50: its edges have no tangent to it"},
        {.values = "IVTOAN1KT1",
         .label = "wideBore",
         .changes = "V(79) = 120",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the hub's bore V(79) = 120 must be less than the hub's "
                  "diameter V(78) = 50"},
        // The hub's core V(40) - V(59) from its face to the bore's start: at 0 or below the bore
        // runs through the hub (before, the hub came out inside out or was not built), in the
        // models and in the views that cut the hub. An arm whose inner face V(40) - V(59) + V(58)
        // lies at the hub's face or behind it holds the whole hub within its length: the views draw
        // the arm alone; an arm that ends there too, V(40) - V(59) + V(58) + V(62) = -10, holds
        // hub, arm and pin wholly beyond the part's left end -V(40) (the bracket's end face, the
        // simplified housing's): they stood apart from it in both models, and every code goes without
        // them. An arm ending at the left end leaves the hub no length: refused in every code. 0.5
        // long the core builds.
        {.values = "IVTOAN1KT1",
         .label = "boreBehindFace",
         .changes = "V(59) = 171",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1",
         .label = "boreAtFace",
         .changes = "V(59) = 170",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1", .label = "boreAtFace", .changes = "V(59) = 170", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1", .label = "boreAtFace", .changes = "V(59) = 170", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "armAtFace", .changes = "V(59) = 190", .code = 41, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "armBehindFace", .changes = "V(59) = 200", .code = 21, .at = kBelow},
        {.values = "IVTOAN1KT1", .label = "armBehindFace", .changes = "V(59) = 200", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1", .label = "armBehindFace", .changes = "V(59) = 200", .code = 71, .at = kBelow},
        {.values = "IVTOAN1KT1",
         .label = "armBehindFace",
         .changes = "V(59) = 200",
         .code = 11,
         .at = kBom,
         .solids = 110},
        apartModel("armBeyondHub", "V(59) = 220", 11, {}),
        apartModel("armBeyondHub", "V(59) = 220", 13, {}),
        apartView("armBeyondHub", "V(59) = 220", 31),
        apartView("armBeyondHub", "V(59) = 220", 71),
        // The component raised over a lower bracket (67.5 high about the mid-plane, 70 across):
        // at V(93) = 92 the arm, swivelled by 60 degrees, passes over the bracket's upper corner and
        // the pin hangs beside it; hub, arm and pin stood in the air in both models. Every code goes
        // without it; at 91 the arm's lower edge still takes the corner.
        apartModel("componentAbove", "V(18) = 67.5\nV(93) = 92", 11, {.v93 = "92", .v18 = "67.5", .swept = "0"},
                   Point{0, -110, -66.25}),
        apartView("componentAbove", "V(18) = 67.5\nV(93) = 92", 41),
        // The bracket's top plate from -V(39) to V(43): one ending at -56 leaves the corner the arm's
        // lower edge crosses (at -70 to -57.7 across, 50 to 57.7 down) empty (both models had the
        // component in the air, and go without it); at -57 the arm still takes the plate.
        apartModel("shortTopPlate", "V(39) = 56", 13, {.plates = "-56"}),
        {.values = "IVTOAN1KT1",
         .label = "topPlateUnderArm",
         .changes = "V(39) = 57",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "componentOnCorner",
         .changes = "V(18) = 67.5\nV(93) = 91",
         .code = 13,
         .at = parttest::Point{0, -110, -66.25},
         .solids = 11},
        // The arm, 20 thick, over the bracket's end within its bevels V(94) = 10 (its outer face 5 in
        // from the end face at -170): there the top plate has not begun, and the bevel prism over
        // the core reaches only from -60 across, short of the corner the arm crosses at -70 to
        // -57.7 (the component stood in the air in the coloured model). Every code goes without it; with
        // the outer face on the plates' start at -160 (armBehindFace) the arm takes the plate.
        apartModel("armOverBevel", "V(59) = 205", 11, {}),
        apartModel("armOverBevel", "V(59) = 205", 13, {}),
        apartView("armOverBevel", "V(59) = 205", 21),
        // Raised over the lower bracket as in componentAbove, but with the arm's outer face at -110
        // over the left boss, whose outer side at -115 leans back past the housing's left end: the
        // arm takes the boss in the coloured model and the housing block's rise in the simplified
        // one, and every code builds.
        {.values = "IVTOAN1KT1",
         .label = "componentOnBoss",
         .changes = "V(18) = 67.5\nV(25) = 85\nV(59) = 150\nV(93) = 92",
         .code = 11,
         .at = parttest::Point{0, -110, -66.25},
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "componentOnBoss",
         .changes = "V(18) = 67.5\nV(25) = 85\nV(59) = 150\nV(93) = 92",
         .code = 13,
         .at = parttest::Point{0, -110, -66.25},
         .solids = 11},
        {.values = "IVTOAN1KT1",
         .label = "componentOnBoss",
         .changes = "V(18) = 67.5\nV(25) = 85\nV(59) = 150\nV(93) = 92",
         .code = 41,
         .at = kBelow},
        // The arm's outer face at -80, over the left boss beside the housing's left end: raised to
        // V(93) = 128 the arm crosses the bottom edge -110 44 to 50 above the mid-plane, over the
        // body's face (40) and the swept ribs' top (45) but below the face ribs' V(18)/2 = 50 that
        // do not run there (the component stood in the air in the coloured model). Every code
        // goes without it; at 125 the arm takes the swept rib.
        apartModel("armOverBossRaised", "V(59) = 120\nV(93) = 128", 11, {.v93 = "128", .edge = "110"}),
        apartView("armOverBossRaised", "V(59) = 120\nV(93) = 128", 41),
        {.values = "IVTOAN1KT1",
         .label = "armOnSweptRib",
         .changes = "V(59) = 120\nV(93) = 125",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "armOnSweptRib",
         .changes = "V(59) = 120\nV(93) = 125",
         .code = 21,
         .at = kBelow},
        // Beside the housing's left end (at -110) rather than wholly beside the bracket, the arm's
        // outer face at -105: the housing's edge there rises from V(43) = 70 to V(37) = 110 at the
        // left boss's outer side -90, and is 80 from the axis at the arm. Raised to V(93) = 108 the
        // component takes neither the bracket nor the body (its hub, arm and pin stood apart in the
        // coloured model): every code goes without it; at 107.5 the pin still takes the body.
        apartModel("componentBesideEnd", "V(25) = 60\nV(59) = 145\nV(93) = 108", 11,
                   {.v93 = "108", .edge = "80", .boss = "-90"}),
        apartModel("componentBesideEnd", "V(25) = 60\nV(59) = 145\nV(93) = 108", 13,
                   {.v93 = "108", .edge = "80", .boss = "-90"}),
        apartView("componentBesideEnd", "V(25) = 60\nV(59) = 145\nV(93) = 108", 31),
        {.values = "IVTOAN1KT1",
         .label = "componentOnEnd",
         .changes = "V(25) = 60\nV(59) = 145\nV(93) = 107.5",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1",
         .label = "componentOnEnd",
         .changes = "V(25) = 60\nV(59) = 145\nV(93) = 107.5",
         .code = 13,
         .at = kBom,
         .solids = 11},
        to_test::refusedRun("IVTOAN1KT1", "hubOfNoLength", "V(59) = 210", 11, kHubOfNoLength),
        to_test::refusedRun("IVTOAN1KT1", "hubOfNoLength", "V(59) = 210", 61, kHubOfNoLength),
        {.values = "IVTOAN1KT1",
         .label = "shortCore",
         .changes = "V(59) = 169.5",
         .code = 13,
         .at = kBom,
         .solids = 11},
        {.values = "IVTOAN1KT1",
         .label = "thinArm",
         .changes = "V(62) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the arm's thickness V(62) = 0.001 must be above 0.001"},
        {.values = "IVTOAN1KT1",
         .label = "narrowArm",
         .changes = "V(91) = 0.001",
         .code = 11,
         .note = componentLeftOut({.v91 = "0.001"}),
         .at = kBom,
         .solids = 107},
        {.values = "IVTOAN1KT1",
         .label = "thinPin",
         .changes = "V(81) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the pin's diameter V(81) = 0.001 must be more than 0.002: "
                  "its radius, 0.5 of it, must be more than the kernel's tolerance 0.001"},
        {.values = "IVTOAN1KT1", .label = "widerBoss", .changes = "V(78) = 110", .code = 41, .at = kBelow},
        // A pin's lower part of 0 is none: the pin ends at its upper part. An arm straight part of
        // 0 runs the arm to a point: here the boss and its tangents stand clear of the bracket and
        // the pin hangs from nothing (both stood apart in the models); every code goes without them.
        apartModel("pointedArm", "V(91) = 0", 11, {.v91 = "0"}),
        apartView("pointedArm", "V(91) = 0", 21),
        {.values = "IVTOAN1KT1", .label = "shortPin", .changes = "V(81) = 0", .code = 11, .at = kBom, .solids = 110},
        {.values = "IVTOAN1KT1", .label = "widerBoss", .changes = "V(78) = 110", .code = 11, .at = kBom, .solids = 110},
        // The holed foot inserts: a housing body thinner than their holes, an insert narrower than
        // the small hole of the fixed diameter 12 (V(74) + 2 = 10), and a small hole touching a
        // sleeve hole (from outside at V(68) = 10, from within at 34) leave profiles that make no
        // sound solid: refused before anything is built. A small hole meeting a sleeve hole
        // (V(68) = 30) makes one slot with it.
        {.values = "IVTOAN1KT1",
         .label = "thinBody",
         .changes = "V(19) = 0.01",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11: the foot insert cannot hold its holes: its small hole of "
                  "diameter 12 at V(68)/2 does not lie within V(19) (V(19) = 0.01, V(67) = 40, V(68) = 0, "
                  "V(74) = 18)"},
        {.values = "IVTOAN1KT1",
         .label = "narrowInsert",
         .changes = "V(74) = 8",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11: the foot insert cannot hold its holes: its small hole of "
                  "diameter 12 is not narrower than the insert, V(74) + 2 (V(19) = 80, V(67) = 40, V(68) = 0, "
                  "V(74) = 8)"},
        {.values = "IVTOAN1KT1",
         .label = "smallHoleOnSleeve",
         .changes = "V(68) = 30",
         .code = 11,
         .at = kBom,
         .solids = 110},
        {.values = "IVTOAN1KT1", .label = "smallHoleOnSleeve", .changes = "V(68) = 30", .code = 31, .at = kOrigin},
        {.values = "IVTOAN1KT1",
         .label = "smallHoleTouchesSleeve",
         .changes = "V(68) = 10",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11: the foot insert cannot hold its holes: its small hole of "
                  "diameter 12 at V(68)/2 touches a sleeve hole of diameter V(74) at V(67)/2 (V(19) = 80, "
                  "V(67) = 40, V(68) = 10, V(74) = 18)"},
        {.values = "IVTOAN1KT1",
         .label = "smallHoleTouchesSleeveWithin",
         .changes = "V(68) = 34",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11: the foot insert cannot hold its holes: its small hole of "
                  "diameter 12 at V(68)/2 touches a sleeve hole of diameter V(74) at V(67)/2 (V(19) = 80, "
                  "V(67) = 40, V(68) = 34, V(74) = 18)"},
        // Variants beginning with 7 have plain inserts: the small hole's place does not matter.
        {.values = "IVTOAN1KT1-7V",
         .label = "smallHoleOnSleeve",
         .changes = "V(68) = 30",
         .code = 11,
         .at = kBom,
         .solids = 96},
        // The bracket is built of bevel pieces: without a bevel they have no volume.
        {.values = "IVTOAN1KT1",
         .label = "nobevel",
         .changes = "V(94) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11_PART1: the bracket's bevel V(94) = 0 must be greater than 0"},
        // Views 3 and 6: filleted rectangles no wider than their two fillets of the fixed radius
        // 5 (of no width, or of 10) are refused before the view draws; a
        // right face without its notch (V(54) = 0) is drawn plain, without the notch's two lines
        // and arc and their mirror image (133 lines and 36 arcs against the main set's 137 and 38).
        {.values = "IVTOAN1KT1",
         .label = "noRectangles",
         .changes = "V(26) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_VIEW3: the filleted rectangles' width V(26) = 0 must be greater than "
                  "twice their fillets' radius 5"},
        {.values = "IVTOAN1KT1",
         .label = "noRectangles",
         .changes = "V(26) = 0",
         .code = 61,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_VIEW6: the filleted rectangles' width V(26) = 0 must be greater than "
                  "twice their fillets' radius 5"},
        {.values = "IVTOAN1KT1",
         .label = "narrowRectangles",
         .changes = "V(26) = 10",
         .code = 31,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_VIEW3: the filleted rectangles' width V(26) = 10 must be greater than "
                  "twice their fillets' radius 5"},
        {.values = "IVTOAN1KT1",
         .label = "noNotch",
         .changes = "V(54) = 0",
         .code = 31,
         .at = kOrigin,
         .counts = {{"LINE", 133}, {"ARC", 36}}},
        {.values = "IVTOAN1KT1", .label = "noNotch", .changes = "V(54) = 0", .code = 61, .at = kOrigin},
    },
    to_test::roots());
PARTTEST_FAMILY_TABLE(IVTOAN1KT1_Root, kKT1);

constexpr double kThreadCore = 0.800000011920929 * 14 / 2;  // 0.8 x V75, the threaded holes' core circle

bool hasRadius(const parttest::Result& r, double radius) {
    for (double x : r.drawing.circleRadii())
        if (std::abs(x - radius) < 1e-6) return true;
    return false;
}

// Upper face holes (turned 0) end their thread lines V73 = 30 below the face y = 110 at x - 9;
// lower face holes (turned 180) 30 above y = -110 at x + 9.
int tappedHoles(const parttest::Result& r) {
    int n = 0;
    for (auto [x, y] : {std::pair{-104.0, 80.0}, {-64.0, 80.0}, {-86.0, -80.0}, {-46.0, -80.0}})
        n += r.drawing.lineEndsAt(x, y) > 0;
    return n;
}

TEST(IVTOAN1KT1_Root, FaceVariantHolesOnlyTheFacesItNames) {
    const auto& front8 = kKT1.result("IVTOAN1KT1", 21);
    // "8  ": six threaded holes on the circle 130 from +x every 60 degrees, the hole circle 130,
    // C3 of diameter V70 = 60 and all four tapped holes.
    EXPECT_TRUE(parttest::isRing(front8.drawing.circleAngles(kThreadCore), 270, 60, 6, 1e-6));
    EXPECT_TRUE(hasRadius(front8, 65));
    EXPECT_TRUE(hasRadius(front8, 30));
    EXPECT_EQ(tappedHoles(front8), 4);
    const auto& front7H = kKT1.result("IVTOAN1KT1-7H", 21);
    const auto& rear7H = kKT1.result("IVTOAN1KT1-7H", 71);
    EXPECT_FALSE(hasRadius(front7H, kThreadCore));
    EXPECT_FALSE(hasRadius(front7H, 65));
    EXPECT_FALSE(hasRadius(front7H, 30));
    EXPECT_EQ(rear7H.drawing.circleAngles(kThreadCore).size(), 6u);
    EXPECT_TRUE(hasRadius(rear7H, 30));
    EXPECT_EQ(tappedHoles(front7H), 0);
    // "6U ": the two tapped holes of the lower face; a blank code none.
    EXPECT_EQ(tappedHoles(kKT1.result("IVTOAN1KT1-6U", 21)), 2);
    EXPECT_EQ(tappedHoles(kKT1.result("IVTOAN1KT1-blank", 21)), 0);
}

// View 3 holes the upper face for "O" codes, view 6 the lower one for "U" codes: four threaded
// holes at x = -+75, y = -+20 (core circles 0.8 x 18) with two circles 12 at y = 0.
TEST(IVTOAN1KT1_Root, TopAndBottomViewsHoleTheirOwnFace) {
    const double core = 0.800000011920929 * 18 / 2;
    auto holes = [&](const parttest::Result& r) {
        int n = 0;
        for (double x : r.drawing.circleRadii()) n += std::abs(x - core) < 1e-6;
        return n;
    };
    EXPECT_EQ(holes(kKT1.result("IVTOAN1KT1", 31)), 4);
    EXPECT_EQ(holes(kKT1.result("IVTOAN1KT1", 61)), 4);
    EXPECT_EQ(holes(kKT1.result("IVTOAN1KT1-6U", 31)), 0);
    EXPECT_EQ(holes(kKT1.result("IVTOAN1KT1-6U", 61)), 4);
}

// View 3's stubs stand on the origin and on P5 = (0, V17 - V14) = (0, 180), turned to run 20
// along +y: their far edges at y = 20 and 200 span the stub's diameter. " 7VH" is adjusted to
// "7VH": both stubs 60 across; "7V " only the first.
TEST(IVTOAN1KT1_Root, VariantCodeIsAdjustedAndPicksTheStubDiameters) {
    const auto& both = kKT1.result("IVTOAN1KT1", 31, "7VH");
    EXPECT_EQ(both.drawing.horizontalAt(200), (std::pair{-30.0, 30.0}));
    EXPECT_EQ(both.drawing.horizontalAt(0), (std::pair{-30.0, 30.0}));
    const auto& first = kKT1.result("IVTOAN1KT1-7V", 31);
    EXPECT_EQ(first.drawing.horizontalAt(200), (std::pair{-83.0, 83.0}));
    EXPECT_EQ(first.drawing.horizontalAt(0), (std::pair{-30.0, 30.0}));
}

// Views 2 and 7: the diagonal band's lines turn up into the left boss (top 110 from x = -105 to
// -45, its inner flank from (-45, 110) down to (-25, 70)) below the housing's edges: the outer
// lines from x + y = -+2c at x = -110 (the housing's left end) and -40 (up to the flank at 100),
// the inner ones from x + y = -+2h at x = -100 and -50 up to the boss's top, with
// c = 0.7071 x (V49 + V48/2) and h = 0.7071 x V48/2. The view is mirrored about both axes, so
// view 7 (turned by 180 degrees) holds the same lines.
TEST(IVTOAN1KT1_Root, BandLinesRiseIntoTheLeftBoss) {
    const double k = 0.707099974155426, c2 = 2 * k * 35, h2 = 2 * k * 25;
    for (int code : {21, 71}) {
        const auto& d = kKT1.result("IVTOAN1KT1", code).drawing;
        for (auto [x, y] : {std::pair{-110.0, 110 - c2},
                            {-40.0, 40 + c2},
                            {-40.0, 100.0},
                            {-100.0, 100 - h2},
                            {-50.0, 50 + h2},
                            {-100.0, 110.0},
                            {-50.0, 110.0}})
            EXPECT_GT(d.lineEndsAt(x, y), 0) << code << " (" << x << ", " << y << ")";
    }
}

// With the lower bosses' bottom at 100, the lower edge at 60 and the lower steps at 55 (the upper
// ones 110, 70 and 70) the lower half's band lines rise from the lower left boss's bottom at
// x = -100 and -50, the outer one from the lower edge at the left end x = -110, and the short
// line beside the right end's strip ends on the lower step; none hangs at the mirror of the upper
// ones. View 7 holds the same lines mirrored in x.
TEST(IVTOAN1KT1_Root, LowerBandLinesMeetTheLowerBosses) {
    for (int code : {21, 71}) {
        const auto& d = kKT1.result("IVTOAN1KT1", code, "shortLowerBosses").drawing;
        const double side = code == 71 ? -1 : 1;  // view 7 mirrored in x
        for (auto [x, y] : {std::pair{-100.0, -100.0}, {-50.0, -100.0}, {-110.0, -60.0}, {230.0, -55.0}})
            EXPECT_GT(d.lineEndsAt(side * x, y), 0) << code << " (" << x << ", " << y << ")";
        for (auto [x, y] : {std::pair{-100.0, -110.0}, {-50.0, -110.0}, {-110.0, -70.0}, {230.0, -70.0}})
            EXPECT_EQ(d.lineEndsAt(side * x, y), 0) << code << " (" << x << ", " << y << ")";
    }
}

// With the left end at -200 the band's lines turn upright at x = -130, -80 and -70, above the
// housing's edges there (they were refused): the first inner line x + y = -2h ends on the left
// boss's outer flank from (-140, 70) to (-105, 110), the second one x + y = 2h on the boss's top
// 110 at x = 2h - 110, and none stands upright there. The lower half is the upper one mirrored.
TEST(IVTOAN1KT1_Root, BandLinesEndOnTheEdgeTheyMeet) {
    const double h2 = 2 * 0.707099974155426 * 25, s = (-h2 + 140 - 70) / (35 + 40);
    for (int code : {21, 71}) {
        const auto& d = kKT1.result("IVTOAN1KT1", code, "bandMeetsEdge").drawing;
        const double side = code == 71 ? -1 : 1;  // view 7 mirrored in x
        for (double y : {1.0, -1.0}) {
            EXPECT_GT(d.lineEndsAt(side * (-140 + 35 * s), y * (70 + 40 * s), 1e-6), 0) << code << " " << y;
            EXPECT_GT(d.lineEndsAt(side * (h2 - 110), y * 110, 1e-6), 0) << code << " " << y;
            EXPECT_EQ(d.lineEndsAt(side * -130, y * 110), 0) << code << " " << y;
            EXPECT_EQ(d.lineEndsAt(side * -80, y * 110), 0) << code << " " << y;
        }
    }
}

// With the bosses' top at 80 the second outer line x + y = 2c would turn up at x = -40 to 89.5,
// above the boss's inner flank (77.5 there); from the face circle (radius 83, standing out of the
// housing over the boss) to that turn it lies beyond the edge: neither its slant to the turn nor
// the upright from it is drawn, while the first inner line still rises to the boss's top. The lower
// half, its bosses at 110, keeps the line.
TEST(IVTOAN1KT1_Root, BandLineBeyondTheEdgeIsLeftOut) {
    const double k = 0.707099974155426, c2 = 2 * k * 35, h2 = 2 * k * 25;
    for (int code : {21, 71}) {
        const auto& d = kKT1.result("IVTOAN1KT1", code, "bandOverTop").drawing;
        const double side = code == 71 ? -1 : 1;  // view 7 mirrored in x
        EXPECT_EQ(d.lineEndsAt(side * -40, 40 + c2), 0) << code;
        EXPECT_EQ(d.lineEndsAt(side * -40, 77.5), 0) << code;
        EXPECT_GT(d.lineEndsAt(side * -40, -40 - c2), 0) << code;
        EXPECT_GT(d.lineEndsAt(side * -100, 100 - h2), 0) << code;
        EXPECT_GT(d.lineEndsAt(side * -100, 80), 0) << code;
    }
}

// The band's outer line x + y = -2c (c = 0.7071 x 35) turns up at x = -110 to y = 60.5; with the
// left end's edge at 55 it leaves the face through the boss's outer flank, from (-110, 55) to
// (-105, 110), and ends there instead of standing above the edge. The lower half, its edge at 70,
// keeps the turn.
TEST(IVTOAN1KT1_Root, BandOuterLineEndsOnTheOutline) {
    const double k = -2 * 0.707099974155426 * 35, t = (k + 110 - 55) / (5 + 55);
    for (int code : {21, 71}) {
        const auto& d = kKT1.result("IVTOAN1KT1", code, "lowLeftEnd").drawing;
        const double side = code == 71 ? -1 : 1;  // view 7 mirrored in x
        EXPECT_EQ(d.lineEndsAt(side * (-110 + 5 * t), 55 + 55 * t, 1e-6), 1) << code;
        EXPECT_EQ(d.lineEndsAt(side * -110, k + 110), 0) << code;
        EXPECT_EQ(d.lineEndsAt(side * -110, -(k + 110)), 2) << code;
    }
}

// Views 3 and 6: the thin arcs from the feet's corners (75, -+40) over the body's edge (81, -+50)
// to the flange's corners (83, -+75) and their mirror images bend gently; with the body's edge
// point beyond the flange's corner they closed into arcs of 297 degrees at the housing's corners.
TEST(IVTOAN1KT1_Root, TopAndBottomViewsArcsBendGently) {
    for (int code : {31, 61}) {
        int arcs = 0;
        for (const auto& a : kKT1.result("IVTOAN1KT1", code).drawing.of("ARC")) {
            if (a["radius"].get<double>() < 20) continue;  // fillets, threads and the arm's slot
            const double sweep = std::fmod(a["end_angle"].get<double>() - a["start_angle"].get<double>() + 360, 360);
            EXPECT_LT(sweep, 90) << code;
            ++arcs;
        }
        EXPECT_EQ(arcs, 8) << code;
    }
}

// The weight "12.5": the BOM text 7 "12.5 kg", the parameter "12.5" in 3D and 2D; without a
// weight no parameter and an empty seventh text.
TEST(IVTOAN1KT1_Root, WeightReachesTheRecords) {
    const auto& bom = kKT1.result("IVTOAN1KT1", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][6], "12.5 kg");
    EXPECT_EQ(bom["params"][0]["value"], "12.5");
    const auto& info = kKT1.result("IVTOAN1KT1", 21).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Shaft-mounted gear unit [IVTOAN1KT1-166-8]|hollow shaft 60|12.5 kg");
    EXPECT_EQ(info["params"][0]["value"], "12.5");
    const auto& bare = kKT1.result("IVTOAN1KT1", 11, "noWeight").report["model"]["bom_points"][0];
    EXPECT_TRUE(bare["params"].empty());
}

}  // namespace ivtoan1kt1_root_test
