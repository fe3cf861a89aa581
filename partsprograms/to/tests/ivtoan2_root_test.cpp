// IVTOAN2KT1 and IVTOAN2KT2 through their roots: every code of the dispatch, the records, the
// refused bulge, and facts of the views worked out from the main sets: housing from x = -150 to
// 150 and y = -130 to 130 (V87, V86; V46 + V47 + V48 + V33, V44 + V45 + V33), records V45 + V44 +
// V33 = 130 below the origin; in views 3 and 6 the side component's point P1 = (-V37 - V33,
// V81 + H) = (-140, 70) with H = V52 + V53 + V54 + V82 = 40; the shaft's end P5 = (V105 + H,
// V117) = (140, 0) in view 5.
#include <gtest/gtest.h>

#include <cmath>

#include "ivtoan1_roots.h"

namespace ivtoan2_root_test {

using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

const Point kBelow{0, -130};
const Point kOrigin{0, 0};
const Point kBom{0, -130, 0};

// A refusal of one of the model routines, which both families' drivers share.
parttest::Row modelRefused(const std::string& family, const char* label, const char* changes, int code,
                           const std::string& routine, const std::string& why) {
    return {.values = family,
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = family + ": " + routine + ": " + why};
}

std::vector<parttest::Row> rows(const std::string& family, int solids11, int solids13) {
    return {
        {.values = family, .code = 11, .at = kBom, .solids = solids11},
        {.values = family, .code = 13, .at = kBom, .solids = solids13},
        // From the tongue's band at -XF = -(V87 + V114 + V31 + V28 + V30 + V29 + V26 + V25) = -280 to
        // the shaft's centre line 10 beyond V115 = 250; from the face's centre line 3 V13 = 180
        // about V46 / 2 = 30.
        {.values = family, .code = 21, .at = kBelow, .extents = {{-280, -150, 260, 210}}},
        {.values = family, .code = 33, .at = kOrigin},
        {.values = family, .code = 41, .at = kBelow},
        // From the body's centre line V52 = 10 beyond its foot to the hub's profile axis, hidden
        // behind the body: the hub at V81 + H = 70, the axis from 157 beyond it reaching V80 / 2 + 10
        // further; across the housing, 130 each side.
        {.values = family, .code = 53, .at = kBelow, .extents = {{-10, -130, 322, 130}}},
        {.values = family, .code = 61, .at = kOrigin},
        {.values = family, .code = 71, .at = kBelow},
        {.values = family, .code = 22, .status = kNotServed},
        {.values = family, .code = 81, .status = kNotServed, .at = kOrigin},
        // The dome's lower part of no width: its outline would run back along itself in views 4
        // and 5, refused before either draws.
        {.values = family,
         .label = "flatDome",
         .changes = "V(62) = 0",
         .code = 41,
         .status = kRefused,
         .fault = family + ": IVTOAN2KT1_VIEW45: the dome's lower part's diameter V(62) = 0 must be greater than 0"},
        {.values = family,
         .label = "flatDome",
         .changes = "V(62) = 0",
         .code = 51,
         .status = kRefused,
         .fault = family + ": IVTOAN2KT1_VIEW45: the dome's lower part's diameter V(62) = 0 must be greater than 0"},
        // The top face's sides between a pad and an edge step, filleted into the step: a pad at the
        // step leaves the side no length, and the fillet no corner to round (error 123 in ARCF2E,
        // then refused); half a unit either way draws.
        {.values = family, .label = "lowerPadAtStep", .changes = "V(104) = 210", .code = 51, .at = kBelow},
        {.values = family, .label = "upperPadAtStep", .changes = "V(121) = 110", .code = 41, .at = kBelow},
        // A side as long as the fillet V(50) = 4 is the fillet's alone (error 123 in ARCF2E, a user's
        // V(45) = 54, then refused in every code); half a unit more draws.
        {.values = family,
         .label = "lowerPadFilletFromStep",
         .changes = "V(45) = 54",
         .code = 41,
         .at = Point{0, -124}},
        {.values = family,
         .label = "lowerPadFilletFromStep",
         .changes = "V(45) = 54",
         .code = 21,
         .at = Point{0, -124}},
        {.values = family,
         .label = "lowerPadBesideFillet",
         .changes = "V(45) = 54.5",
         .code = 51,
         .at = Point{0, -124.5}},
        {.values = family, .label = "lowerPadBesideStep", .changes = "V(104) = 209.5", .code = 41, .at = kBelow},
        {.values = family, .label = "upperPadBesideStep", .changes = "V(121) = 110.5", .code = 51, .at = kBelow},
        // Sizes the views draw a circle, arc or side of, and the coloured model's solid sizes at the
        // kernel's tolerance: refused naming the value (the 2D interface failed, or the kernel built
        // nothing, naming none); a boss of 0 is none in the model, which still builds.
        to_test::refusedRun(family.c_str(), "noCollar", "V(41) = 0", 21, "the collar V(41) = 0 must be above 0"),
        to_test::refusedRun(family.c_str(), "noSockets", "V(59) = 0", 71,
                            "the socket heads' sockets V(59) = 0 must be above 0"),
        to_test::refusedRun(family.c_str(), "noShaft", "V(108) = 0", 31, "the shaft V(108) = 0 must be above 0"),
        to_test::refusedRun(family.c_str(), "thinSteps", "V(124) = 0.001", 51,
                            "the main cylinder's first and third steps V(124) = 0.001 must be above 0.001"),
        to_test::refusedRun(family.c_str(), "thinWeb", "V(74) = 0.001", 11,
                            "the web's width V(74) = 0.001 must be above 0.001"),
        // The simplified model reads the plate's, the boss's and the side component's sizes as the
        // coloured one does (its plate came out flat, its boss and side pieces were not built,
        // naming no value); without a boss it builds one solid fewer.
        to_test::refusedRun(family.c_str(), "thinPlate", "V(54) = 0.001", 13,
                            "the plate's thickness V(54) = 0.001 must be above 0.001"),
        to_test::refusedRun(family.c_str(), "thinBoss", "V(93) = 0.001", 13,
                            "the boss V(93) = 0.001 must be above 0.001"),
        to_test::refusedRun(family.c_str(), "noSecondCylinder", "V(71) = 0", 13,
                            "the second cylinder's wide steps V(71) = 0 must be above 0.001"),
        {.values = family, .label = "noBoss", .changes = "V(93) = 0", .code = 13, .at = kBom, .solids = solids13 - 1},
        // Profiles the kernel turns or sweeps into no solid or a wrong one, refused by name before
        // anything is built: a collar whose chamfer reaches into the bore (its ring crosses the
        // axis), a housing too short for its inner outline, rounded corners longer than their sides,
        // sockets wider than their heads' faces, tangents from a point inside the circle they should
        // touch. A dome wider than its lower part is long (60 in radius against 18) hangs as its cap
        // alone, in the models and in the side and face views.
        to_test::refusedRun(family.c_str(), "collarInBore", "V(41) = 0.001", 11,
                            "the collar V(41) = 0.001 must be above V(42) + 2 V(53) = 70"),
        to_test::refusedRun(family.c_str(), "collarChamferInBore", "V(41) = 70", 13,
                            "the collar V(41) = 70 must be above V(42) + 2 V(53) = 70"),
        // A domed foot whose bottom V(80) = 170 lies within the foot plate (its bottom at 140 + 40)
        // stands nowhere below it: the models go on without it, the side and face views draw the
        // plate's bottom across (every code refused it). One ending 1 below the plate, within the
        // upper part's height 2, is that part alone, ended flat.
        {.values = family,
         .label = "thickFootPlate",
         .changes = "V(76) = 40",
         .code = 11,
         .note = "left out the domed foot (its bottom V(80) = 170 lies within the foot plate, whose bottom is at "
                 "V(77) + V(76) = 180)",
         .at = kBom,
         .solids = solids11 - 1},
        {.values = family,
         .label = "thickFootPlate",
         .changes = "V(76) = 40",
         .code = 13,
         .note = "left out the domed foot (its bottom V(80) = 170 lies within the foot plate, whose bottom is at "
                 "V(77) + V(76) = 180)",
         .at = kBom,
         .solids = solids13 - 1},
        {.values = family, .label = "thickFootPlate", .changes = "V(76) = 40", .code = 31, .at = kOrigin},
        {.values = family, .label = "thickFootPlate", .changes = "V(76) = 40", .code = 41, .at = kBelow},
        // Cylinder B runs from the housing's -x wall back to the second cylinder's end in both
        // models: moved out along y by V(95) = 60 past the lower block's face (to 120) and beside a
        // narrow end step V(24) = 15, it meets nothing and would stand apart, so each model goes
        // without it, naming it. Wide steps V(71) = 60 move it out too, but it still reaches the
        // lower block's face.
        {.values = family,
         .label = "cylinderBApart",
         .changes = "V(95) = 60\nV(24) = 15",
         .code = 13,
         .note = "left out cylinder B (its circle V(70)/2 + 5.2 = 10.2 about V(23) + V(71)/2 = 80 beside the main "
                 "axis meets neither the second cylinder's end V(24) = 15, the main cylinder nor the housing's wall)",
         .at = kBom,
         .solids = solids13 - 1},
        {.values = family,
         .label = "cylinderBApart",
         .changes = "V(95) = 60\nV(24) = 15",
         .code = 11,
         .note = "left out cylinder B (its circle V(70)/2 = 5 about V(23) + V(71)/2 = 80 beside the main axis meets "
                 "neither the second cylinder's end V(24) = 15, the main cylinder, cylinder A nor the housing's wall)",
         .at = kBom,
         .solids = solids11 - 1},
        {.values = family,
         .label = "cylinderBOnWall",
         .changes = "V(71) = 60",
         .code = 13,
         .at = kBom,
         .solids = solids13},
        // Pins placed beyond the top face's edge would stand in the air: the detailed model leaves
        // them out, naming them, and the views leave out their holes (view 2) and slots (views 3
        // to 6): pins 11 and 12 at V(35) - V(37) = 370 past V(86) = 150; the column at -V(37) =
        // -160 past -V(87) = -150; the lower row at -V(44) - V(46) = -140 past the face's side at
        // -130, as the views place it (the model placed it from V(14) down from the upper row).
        {.values = family,
         .label = "pinsPastEnd",
         .changes = "V(35) = 500",
         .code = 11,
         .note = "left out pins 11, 12 (their axes (370, 120), (370, 100) lie clear of the top face's flat, the c"
                 "ore from -136 to 136 across and from -116 to 116 along (V(94) + V(50) = 14 inside the housing's"
                 " outline) and the band V(94) = 10 round it, before the edge rounded by V(50) = 4)",
         .at = kBom,
         .solids = solids11 - 2},
        {.values = family, .label = "pinsPastEnd", .changes = "V(35) = 500", .code = 21, .at = kBelow},
        // The top face is flat only inside its edge rounded by V(50) = 4, and its corners turn about
        // the core 14 inside the outline: pins 11 and 12 at 153.5 overlapping the outline's end at 150
        // stand under the rounded edge, clear of the flat that ends at 146, and pins 0 and 4 of the
        // column at -149.5 (whose middle pins reach onto the flat) stand clear of its turned corners.
        {.values = family,
         .label = "pinsUnderEdge",
         .changes = "V(37) = 106.5",
         .code = 11,
         .note = "left out pins 11, 12 (their axes (153.5, 120), (153.5, 100) lie clear of the top face's flat, t"
                 "he core from -136 to 136 across and from -116 to 116 along (V(94) + V(50) = 14 inside the housi"
                 "ng's outline) and the band V(94) = 10 round it, before the edge rounded by V(50) = 4)",
         .at = kBom,
         .solids = solids11 - 2},
        {.values = family, .label = "pinsUnderEdge", .changes = "V(37) = 106.5", .code = 21, .at = kBelow},
        {.values = family,
         .label = "pinsOffCorners",
         .changes = "V(37) = 149.5",
         .code = 11,
         .note = "left out pins 0, 4 (their axes (-149.5, 120), (-149.5, -120) lie clear of the top face's flat, "
                 "the core from -136 to 136 across and from -116 to 116 along (V(94) + V(50) = 14 inside the hous"
                 "ing's outline) and the band V(94) = 10 round it, before the edge rounded by V(50) = 4)",
         .at = kBom,
         .solids = solids11 - 2},
        {.values = family, .label = "pinsOffCorners", .changes = "V(37) = 149.5", .code = 21, .at = kBelow},
        {.values = family, .label = "pinsOffCorners", .changes = "V(37) = 149.5", .code = 31, .at = kOrigin},
        {.values = family,
         .label = "pinColumnPastEnd",
         .changes = "V(37) = 160",
         .code = 11,
         .note = "left out pins 0, 1, 2, 3, 4 (their axes (-160, 120), (-160, 60), (-160, 0), (-160, -60), (-160,"
                 " -120) lie clear of the top face's flat, the core from -136 to 136 across and from -116 to 116 "
                 "along (V(94) + V(50) = 14 inside the housing's outline) and the band V(94) = 10 round it, befor"
                 "e the edge rounded by V(50) = 4)",
         .at = kBom,
         .solids = solids11 - 5},
        {.values = family, .label = "pinColumnPastEnd", .changes = "V(37) = 160", .code = 21, .at = kBelow},
        {.values = family, .label = "pinColumnPastEnd", .changes = "V(37) = 160", .code = 31, .at = kOrigin},
        {.values = family, .label = "pinColumnPastEnd", .changes = "V(37) = 160", .code = 61, .at = kOrigin},
        {.values = family,
         .label = "lowerPinsPastSide",
         .changes = "V(46) = 80",
         .code = 11,
         .note = "left out pins 4, 5, 6, 7 (their axes (-130, -140), (-50, -140), (50, -140), (130, -140) lie cle"
                 "ar of the top face's flat, the core from -136 to 136 across and from -116 to 136 along (V(94) +"
                 " V(50) = 14 inside the housing's outline) and the band V(94) = 10 round it, before the edge rou"
                 "nded by V(50) = 4)",
         .at = kBom,
         .solids = solids11 - 4},
        {.values = family, .label = "lowerPinsPastSide", .changes = "V(46) = 80", .code = 21, .at = kBelow},
        {.values = family, .label = "lowerPinsPastSide", .changes = "V(46) = 80", .code = 41, .at = kBelow},
        {.values = family, .label = "lowerPinsPastSide", .changes = "V(46) = 80", .code = 51, .at = kBelow},
        {.values = family,
         .label = "footInUpperPart",
         .changes = "V(80) = 151",
         .code = 11,
         .at = kBom,
         .solids = solids11},
        {.values = family,
         .label = "footInUpperPart",
         .changes = "V(80) = 151",
         .code = 13,
         .at = kBom,
         .solids = solids13},
        {.values = family, .label = "footInUpperPart", .changes = "V(80) = 151", .code = 61, .at = kOrigin},
        {.values = family, .label = "footInUpperPart", .changes = "V(80) = 151", .code = 51, .at = kBelow},
        {.values = family, .label = "wideDome", .changes = "V(62) = 120", .code = 11, .at = kBom, .solids = solids11},
        {.values = family, .label = "wideDome", .changes = "V(62) = 120", .code = 13, .at = kBom, .solids = solids13},
        {.values = family, .label = "wideDome", .changes = "V(62) = 120", .code = 31, .at = kOrigin},
        {.values = family, .label = "wideDome", .changes = "V(62) = 120", .code = 41, .at = kBelow},
        to_test::refusedRun(family.c_str(), "shortHousing", "V(86) = 0", 11,
                            "the housing's length along +x V(86) = 0 must be above V(94) + V(50) = 14"),
        to_test::refusedRun(family.c_str(), "shortHousingBack", "V(87) = 0.001", 11,
                            "the housing's length along -x V(87) = 0.001 must be above V(94) + V(50) = 14"),
        to_test::refusedRun(family.c_str(), "wideLip", "V(94) = 40", 11,
                            "the housing lip's height V(67) = 15 must be above 0.99 V(94) = 39.6"),
        to_test::refusedRun(family.c_str(), "wideLipOnHighWall", "V(94) = 17.5\nV(67) = 20", 11,
                            "the lip's width, rounding the lug's side of 17 by 0.99 of it, V(94) = 17.5 must be "
                            "below 17.17"),
        to_test::refusedRun(family.c_str(), "thickWall", "V(50) = 16", 11,
                            "the housing wall, rounding the boss of length 10 by as much, V(50) = 16 must be below 10"),
        to_test::refusedRun(family.c_str(), "shallowLipTop", "V(82) = 4", 11,
                            "the lip top's depth below the top face V(82) = 4 must be above V(50) + 0.5 = 4.5"),
        // The plate's corners rounded by sqrt 2 V(36) - V(40): half the side or more (931 against
        // 400, or a user's 111.1 against 110) leaves the disc of diameter V(36), in the model and in
        // view 2 (both refused it); below 0 leaves them sharp (both refused it).
        {.values = family, .label = "largePlate", .changes = "V(36) = 800", .code = 11, .at = kBom, .solids = solids11},
        {.values = family, .label = "largePlate", .changes = "V(36) = 800", .code = 21, .at = kBelow},
        {.values = family, .label = "discPlate", .changes = "V(36) = 220", .code = 11, .at = kBom, .solids = solids11},
        {.values = family, .label = "discPlate", .changes = "V(36) = 220", .code = 21, .at = kBelow},
        {.values = family,
         .label = "plateCutPastCorners",
         .changes = "V(40) = 800",
         .code = 11,
         .at = kBom,
         .solids = solids11},
        {.values = family, .label = "plateCutPastCorners", .changes = "V(40) = 800", .code = 21, .at = kBelow},
        // Views 4 and 5 join the circles V(124) and V(71) by tangents: one circle may not hold the
        // other (their radii differ by 100 against the axes' 67.5 apart); 174 still leaves them apart.
        modelRefused(family, "wideSteps", "V(124) = 240", 41, "IVTOAN2KT1_VIEW45",
                     "the main cylinder's first and third steps V(124) = 240 and the second cylinder's wide steps "
                     "V(71) = 40 must differ by less than twice their axes' distance sqrt(31^2 + V(23)^2) = 67.5352"),
        modelRefused(family, "wideSteps", "V(124) = 240", 51, "IVTOAN2KT1_VIEW45",
                     "the main cylinder's first and third steps V(124) = 240"),
        {.values = family, .label = "stepsApart", .changes = "V(124) = 174", .code = 41, .at = kBelow},
        // The models refuse the steps the views 4 and 5 cannot join, so that the size has one answer
        // (the simplified level's joined plate would still build steps of 230; at 240 it names its
        // own tangent first).
        modelRefused(family, "wideSteps", "V(124) = 240", 13, "IVTOAN2KT1_SOLID13_PART1",
                     "the main cylinder's first and third steps V(124) = 240 are too wide for the joined plate"),
        modelRefused(family, "widerSteps", "V(124) = 230", 13, "IVTOAN2KT1_VIEW45",
                     "the main cylinder's first and third steps V(124) = 230 and the second cylinder's wide steps "
                     "V(71) = 40 must differ by less than twice their axes' distance"),
        modelRefused(family, "wideSockets", "V(59) = 40", 11, "IVTOAN2KT1_SOLID11",
                     "the socket heads' socket V(59) = 40 across flats is 46.188 across corners, which must be "
                     "below 19.7538: the socket heads V(60) = 20 across, within its 20 straight sides"),
        modelRefused(family, "wideSecondSocket", "V(97) = 32", 11, "IVTOAN2KT1_SOLID11",
                     "the second socket head's socket V(97) = 32 across flats is 36.9504 across corners, which "
                     "must be below 15.803"),
        // Sockets whose corners reach past the face inside the rounded edge leave that face the six
        // caps beyond their flats, one solid each, in every head 20 across (10 more solids); their
        // corners stay inside the head's 20 sides up to a socket of 17.1 (refused at 17.2 in every
        // code). On heads V(60) = 80 the second head's edge radius 0.05 V(60) = 4 takes its whole
        // face: its flats lie in the edge's band and no caps are made.
        modelRefused(family, "widestSockets", "V(59) = 17.2", 31, "IVTOAN2KT1_SOLID11",
                     "the socket heads' socket V(59) = 17.2 across flats is 19.8608 across corners, which must be "
                     "below 19.7538"),
        {.values = family, .label = "wideSocketsInHeads", .changes = "V(59) = 17", .code = 11, .at = kBom},
        {.values = family,
         .label = "socketsPastTheFace",
         .changes = "V(59) = 14",
         .code = 11,
         .at = kBom,
         .solids = solids11 + 10},
        {.values = family, .label = "socketsPastTheFace", .changes = "V(59) = 14", .code = 71, .at = kBelow},
        {.values = family, .label = "largeSocketHeads", .changes = "V(60) = 80", .code = 11, .at = kBom},
        {.values = family,
         .label = "narrowSocketHeads",
         .changes = "V(60) = 13.5",
         .code = 11,
         .at = kBom,
         .solids = solids11 + 10},
        {.values = family, .label = "narrowSocketHeads", .changes = "V(60) = 13.5", .code = 31, .at = kOrigin},
        modelRefused(family, "wideEndPlate", "V(123) = 280", 11, "IVTOAN2KT1_SOLID11_PART2",
                     "the main cylinder's second step V(123) = 280 must be below 138.4"),
        modelRefused(family, "wideEndPlate", "V(123) = 139", 13, "IVTOAN2KT1_SOLID13_PART1",
                     "the main cylinder's second step V(123) = 139 must be below 138.4"),
        modelRefused(family, "wideFootPlate", "V(32) = 240", 13, "IVTOAN2KT1_SOLID13_PART1",
                     "the foot plate's round end V(32) = 240 must be below 152.315"),
        // The simplified level's joined plate carries the end plate's tangent down to the bracket's
        // side: from a round end of 131 on the tangent reaches the foot plate's level first (the
        // plate was not built, naming no value; then refused by the simplified model alone while
        // every other code drew the size) and cuts the bracket's corner; 130 meets the side. A
        // round end past the tangent's start is refused in every code.
        {.values = family,
         .label = "wideJoinedPlate",
         .changes = "V(123) = 131",
         .code = 13,
         .at = kBom,
         .solids = solids13},
        {.values = family,
         .label = "widerJoinedPlate",
         .changes = "V(123) = 136.5",
         .code = 13,
         .at = kBom,
         .solids = solids13},
        modelRefused(family, "wideEndPlate", "V(123) = 139", 21, "IVTOAN2KT1_SOLID11_PART2",
                     "the main cylinder's second step V(123) = 139 must be below 138.4"),
        {.values = family,
         .label = "joinedPlateNearBound",
         .changes = "V(123) = 130",
         .code = 13,
         .at = kBom,
         .solids = solids13},
        // Each of those just inside its bound still builds.
        {.values = family,
         .label = "nearBounds",
         .changes = "V(41) = 72\nV(62) = 34\nV(32) = 150\nV(123) = 120",
         .code = 13,
         .at = kBom,
         .solids = solids13},
    };
}

std::vector<parttest::Row> kt1Rows() {
    std::vector<parttest::Row> r = rows("IVTOAN2KT1", 51, 13);
    // The view-4 bulge: N = trunc(V67 - V81 + V78) = trunc(3.7) = 3 inside the face, radius 10.
    r.push_back(
        {.values = "IVTOAN2KT1", .label = "bulge", .changes = "V(67) = 13.7\nV(83) = 10", .code = 41, .at = kBelow});
    // A radius below |N| = 15 - 30 + 20 = 5 leaves no bulge: refused, not the root of -9.
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "flatBulge",
                 .changes = "V(83) = 4",
                 .code = 43,
                 .status = kRefused,
                 .fault = "IVTOAN2KT1: IVTOAN2KT1_VIEW4: the bulge's radius V(83) = 4 is less than |N| = 5 "
                          "(V(67) - V(81) + V(78) = 5)"});
    // No order code: the first 30 characters of T(132) stand in for it.
    r.push_back(
        {.values = "IVTOAN2KT1", .label = "noOrder", .changes = "T(130) = \"\"", .code = 13, .at = kBom, .solids = 13});
    // The radius |N| itself: both ends of the bulge in one point.
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "pointBulge",
                 .changes = "V(83) = 5",
                 .code = 41,
                 .status = kRefused,
                 .fault = "IVTOAN2KT1: IVTOAN2KT1_VIEW4: the bulge's radius V(83) = 5 leaves its ends no whole unit "
                          "apart (N = 5, M = trunc(sqrt(0)) = 0)"});
    // The tongue's end on the axis, 6 above the centre of the tongue's circle of radius 8: no tangent
    // from it, refused before the outline.
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "tongueInCircle",
                 .changes = "V(15) = 90\nV(123) = 12",
                 .code = 71,
                 .status = kRefused,
                 .fault = "IVTOAN2KT1_VIEW7_B: the tongue's end, V(21) + V(20) + V(16) + V(19) - V(15) = 0 beside "
                          "and 1.1 x V(123)/2 = 6.6 above the centre of the tongue's circle, must lie outside that "
                          "circle of radius 8"});
    // The shaft ending on the housing's lip V(86) - V(94) = 140 or on its face V(86) = 150: the plan
    // views' shaft outline turns straight back there, with no corner to round (the fillet failed in
    // the 2D interface); the simplified model goes without its stub of no length and says so.
    for (auto [label, end] : {std::pair{"lipShaft", "V(115) = 140"}, {"faceShaft", "V(115) = 150"}})
        for (int code : {31, 63})
            r.push_back({.values = "IVTOAN2KT1", .label = label, .changes = end, .code = code, .at = kOrigin});
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "lipShaft",
                 .changes = "V(115) = 140",
                 .code = 13,
                 .note = "left out the shaft stub (its length V(94) + V(115) - V(86) = 0)",
                 .at = kBom,
                 .solids = 12});
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "shortShaft",
                 .changes = "V(115) = 141",
                 .code = 13,
                 .at = kBom,
                 .solids = 13});
    // The shaft 100 across against the notches' reference diameter 130.
    r.push_back({.values = "IVTOAN2KT1", .label = "shaft100", .changes = "V(108) = 100", .code = 51, .at = kBelow});
    // The notches, arcs of radius (130 - V(108))/4 about the shaft's edge, cross the shaft's circle
    // only for a shaft above 26; a tenth of the main set (12) is below. A shaft of 130 or more
    // leaves them no radius: its circle is drawn whole (it was refused in every code).
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "shaft26",
                 .changes = "V(108) = 26",
                 .code = 51,
                 .status = kRefused,
                 .fault = "IVTOAN2KT1: IVTOAN2KT1_VIEW5_B: the shaft V(108) = 26 must be above 26: its notches, "
                          "arcs of radius (130 - V(108))/4 = 26 about its edge (130 fixed), must cross its circle"});
    for (auto [label, shaft] : {std::pair{"notch0", "V(108) = 130"}, {"shaftBeyondNotches", "V(108) = 160"}})
        r.push_back({.values = "IVTOAN2KT1", .label = label, .changes = shaft, .code = 51, .at = kBelow});
    // The top block stands the fixed 10 above the body's bottom: the step from the pads' top to it
    // may have no length, or that of its fillet V(50) = 4 (error 123 in ARCF2E, then refused in
    // every code; ten times the main set makes it -40 against the fillet 40); pads reaching past
    // the block, or a step shorter than the fillet, draw as well.
    r.push_back({.values = "IVTOAN2KT1", .label = "tallPads", .changes = "V(63) = 206", .code = 41, .at = kBelow});
    r.push_back({.values = "IVTOAN2KT1", .label = "tallPads", .changes = "V(63) = 206", .code = 11, .at = kBom});
    r.push_back({.values = "IVTOAN2KT1", .label = "padsAtBlock", .changes = "V(63) = 210", .code = 51, .at = kBelow});
    r.push_back({.values = "IVTOAN2KT1", .label = "padsPastBlock", .changes = "V(63) = 215", .code = 41, .at = kBelow});
    r.push_back({.values = "IVTOAN2KT1", .label = "padsNearBlock", .changes = "V(63) = 207", .code = 51, .at = kBelow});
    // The set ten times larger is refused by its lip, 100 wide against the fixed lug side of 17.
    r.push_back(parttest::scaledCopy({.values = "IVTOAN2KT1",
                                      .code = 51,
                                      .status = kRefused,
                                      .fault = "IVTOAN2KT1: the lip's width, rounding the lug's side of 17 by 0.99 of "
                                               "it, V(94) = 100 must be below 17.17"},
                                     parttest::kTenfold, {}, to_test::roots()));
    // Views 3 and 6 run the top edge from the slot at pin 7, 4 beyond V(39), to the housing's end
    // V(86): at one place (error 123 in ARCF2E, then refused in every code) the slot ends at the
    // housing's end and the fillet V(50) has no corner to round; 4 apart, the fillet's length, the
    // fillet alone joins them.
    r.push_back({.values = "IVTOAN2KT1", .label = "slotAtEnd", .changes = "V(86) = 134", .code = 31, .at = kOrigin});
    r.push_back({.values = "IVTOAN2KT1", .label = "slotAtEnd", .changes = "V(86) = 134", .code = 13, .at = kBom});
    r.push_back(
        {.values = "IVTOAN2KT1", .label = "slotFilletFromEnd", .changes = "V(86) = 138", .code = 61, .at = kOrigin});
    // Its bottom face likewise from the lip's inside -V(87) + V(94) = -140 to the pad's edge
    // -V(89) - V(60)/2 (error 123 in ARCF2E, a user's sizes of IVTOAN2KT2, then refused).
    r.push_back({.values = "IVTOAN2KT1", .label = "padAtLip", .changes = "V(89) = 130", .code = 61, .at = kOrigin});
    r.push_back({.values = "IVTOAN2KT1", .label = "padAtLip", .changes = "V(89) = 130", .code = 11, .at = kBom});
    r.push_back({.values = "IVTOAN2KT1", .label = "padPastLip", .changes = "V(89) = 131", .code = 31, .at = kOrigin});
    // The side component's steps at the main cylinder's second step V(21) + V(20) = 30 and at the
    // cylinders' end V(31) + V(114): at one place (error 97 in SORT_EL, a user's sizes, then
    // refused in every code) the outline passes there twice and is drawn as two contours, the
    // cylinders' and the second step's; half a unit apart they draw as one.
    for (auto [code, at] : {std::pair{31, kOrigin}, {61, kOrigin}, {13, kBom}})
        r.push_back(
            {.values = "IVTOAN2KT1", .label = "cylindersAtStep", .changes = "V(114) = 10", .code = code, .at = at});
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "cylindersBesideStep",
                 .changes = "V(114) = 10.5",
                 .code = 61,
                 .at = kOrigin});
    // The plate's four holes sit on the bolt circle 95 whatever the plate: a bore that reaches them
    // (90 + 14 > 95), a plate too small for them (their edges 33.6 + 7 from the middle along each
    // side against 40) and corners rounded past them (radius 90 sqrt 2 - 87.28 = 40 about (5, 5):
    // the holes' far edges 40.4 + 7 from that centre) leave profiles that make no solid.
    const std::string plate =
        "IVTOAN2KT1_SOLID11: the plate holes V(43) = 14 across on the bolt circle of diameter "
        "95 do not lie inside the plate, V(36) = ";
    const std::string bore =
        "IVTOAN2KT1_SOLID11: the bore V(42) = 90 meets the plate holes V(43) = 14 across on the "
        "bolt circle of diameter 95: V(42) + V(43) must stay below 95";
    for (const int code : {11, 13}) {
        const std::string model = code == 11 ? "IVTOAN2KT1_SOLID11" : "IVTOAN2KT1_SOLID13";
        auto named = [&](const std::string& fault) { return model + fault.substr(fault.find(':')); };
        r.push_back({.values = "IVTOAN2KT1",
                     .label = "boreOverHoles",
                     .changes = "V(42) = 90",
                     .code = code,
                     .status = kRefused,
                     .fault = named(bore)});
        r.push_back({.values = "IVTOAN2KT1",
                     .label = "smallPlate",
                     .changes = "V(36) = 80\nV(40) = 100",
                     .code = code,
                     .status = kRefused,
                     .fault = named(plate) + (code == 11 ? "80 square with corners rounded to 13.1371"
                                                         : "80 square with corners rounded to 0")});
    }
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "roundPlate",
                 .changes = "V(36) = 90\nV(40) = 87.28",
                 .code = 11,
                 .status = kRefused,
                 .fault = plate + "90 square with corners rounded to 39.9992"});
    // The shaft's bumps keep within their quarter; bumps of no radius leave the shaft round, and a
    // bump diameter below the shaft's cuts grooves into it.
    for (auto [label, bumps] : {std::pair{"roundShaft", "V(107) = 120"}, {"groovedShaft", "V(107) = 60"}})
        r.push_back({.values = "IVTOAN2KT1", .label = label, .changes = bumps, .code = 11, .at = kBom, .solids = 51});
    r.push_back(modelRefused("IVTOAN2KT1", "wideBumps", "V(107) = 544", 11, "IVTOAN2KT1_SOLID11_PART1",
                             "the shaft's bumps V(107) = 544 on the shaft V(108) = 120 reach 90.7495 "
                             "degrees from their middle: they must stay within 45"));
    // Only the coloured model builds the bumps, but every code refuses what it cannot build (the
    // views drew a shaft V(108) = 74 under the main set's bumps V(107) = 136).
    r.push_back(modelRefused("IVTOAN2KT1", "thinShaft", "V(108) = 74", 21, "IVTOAN2KT1_SOLID11_PART1",
                             "the shaft's bumps V(107) = 136 on the shaft V(108) = 74 reach 85.9865 "
                             "degrees from their middle: they must stay within 45"));
    // Just inside the model's bounds above: every solid built but the pins and pads that the
    // housing's end V(86) = 24 leaves in the air beyond the top and bottom faces, and cylinder B,
    // whose circle about y = 120 lies beyond the wall's flat, rounded off from 130 - V(94) - V(50)
    // - 0.5 = 106.1.
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "nearBounds",
                 .changes = "V(86) = 24\nV(94) = 14\nV(67) = 13.9\nV(50) = 9.4\nV(82) = 9.95\nV(107) = 413\n"
                            "V(59) = 13.65\nV(97) = 11.95\nV(40) = 183\nV(123) = 137",
                 .code = 11,
                 .note =
                     "left out pins 6, 7, 8, 10, 11, 12 (their axes (50, -120), (130, -120), (130, -60), (50, 120), ("
                     "130, 120), (130, 100) lie clear of the top face's flat, the core from -126.6 to 0.6 across and "
                     "from -106.6 to 106.6 along (V(94) + V(50) = 23.4 inside the housing's outline) and the band V(9"
                     "4) = 14 round it, before the edge rounded by V(50) = 9.4); left out pads 1, 4 (the pads V(60) ="
                     " 20 at (120, 100), (120, -100) (V(88), V(89), V(121), V(92)) lie clear of the bottom face's fla"
                     "t, the core from -126.6 to 0.6 across and from -106.6 to 106.6 along and the band 0.01 V(50) = "
                     "0.094 round it); left out cylinder B (its circle V(70)/2 = 5 about V(23) + V(71)/2 = 80 beside "
                     "the main axis meets neither the second cylinder's end V(24) = 30, the main cylinder, cylinder A "
                     "nor the housing's wall)",
                 .at = kBom,
                 .solids = 42});
    // The bottom face ends 0.01 V(50) = 0.04 beyond the core at -136, where the lower wall's edge
    // rounds up: pads reaching no further (V(89) = 148, to -138) stood under the round, clear of
    // it, and are left out; at 146 (to -136) they stand on the face.
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "padsUnderEdge",
                 .changes = "V(89) = 148",
                 .code = 11,
                 .note =
                     "left out pads 2, 3 (the pads V(60) = 20 at (-148, 100), (-148, -100) (V(88), V(89), V(121), V(9"
                     "2)) lie clear of the bottom face's flat, the core from -136 to 136 across and from -116 to 116 "
                     "along and the band 0.01 V(50) = 0.04 round it)",
                 .at = kBom,
                 .solids = 49});
    r.push_back({.values = "IVTOAN2KT1", .label = "padsUnderEdge", .changes = "V(89) = 148", .code = 71, .at = kBelow});
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "padsOnEdge",
                 .changes = "V(89) = 146",
                 .code = 11,
                 .at = kBom,
                 .solids = 51});
    // A lip of no height folds the lower wall's swept profile back on itself (it came out inside out).
    r.push_back({.values = "IVTOAN2KT1",
                 .label = "noLip",
                 .changes = "V(67) = 0",
                 .code = 11,
                 .status = kRefused,
                 .fault = "IVTOAN2KT1: IVTOAN2KT1_SOLID11: the housing's lip V(67) = 0 must be higher than 0"});
    return r;
}

std::vector<parttest::Row> kt2Rows() {
    std::vector<parttest::Row> r = rows("IVTOAN2KT2", 53, 14);
    r.push_back(to_test::refusedRun("IVTOAN2KT2", "noLugSection", "V(116) = 0", 21,
                                    "the lug section's length V(116) = 0 must be above 0"));
    // Views 4 and 5 start each lug's flank where the lugs' circle meets its construction line, as
    // long as the shaft V(108): lugs four times as wide meet it beyond its end (the 2D interface
    // failed, naming no value); 230 still draws.
    r.push_back(modelRefused("IVTOAN2KT2", "wideLugs", "V(107) = 544", 41, "IVTOAN2KT2_VIEW45",
                             "the lugs V(107) = 544 must lie between V(110) = 20 and 240.832: their circle meets the "
                             "flanks' construction lines, V(110) apart and as long as the shaft V(108) = 120, within "
                             "them"));
    r.push_back({.values = "IVTOAN2KT2", .label = "widerLugs", .changes = "V(107) = 230", .code = 51, .at = kBelow});
    // Lugs 0.25 high and 20 wide: their corners lie nearer the axis than the point the coloured
    // model's flanks run to, (V(107) - V(108))/2 inside the shaft's circle, so that those flanks
    // turned outwards and missed the circle (the model alone refused the size). They run as the
    // views draw them, from the corner V(107) - V(108) towards the axis; views 4 and 5 round the
    // corners by less than 2, which the flanks cannot hold (the outline ran back across itself).
    for (int code : {11, 13, 41, 51})
        r.push_back({.values = "IVTOAN2KT2",
                     .label = "lowLugs",
                     .changes = "V(107) = 120.5",
                     .code = code,
                     .at = code < 20 ? kBom : kBelow,
                     .solids = code == 11   ? 53
                               : code == 13 ? 14
                                            : -1});
    // Slots 29.5 deep, 37 wide at their bottom and narrowing by 30 degrees: the flanks of a slot
    // cross before they reach the shaft's circle (views 4 and 5 drew the slots' outlines across each
    // other; the coloured model built them on its own construction); every code refuses them.
    for (int code : {11, 21})
        r.push_back(
            modelRefused("IVTOAN2KT2", "crossedSlots", "V(107) = 95.5\nV(108) = 154.5\nV(110) = 37\nV(111) = 30", code,
                         "IVTOAN2KT2_VIEW45",
                         "the lugs' flanks, V(110) = 37 apart at the lugs' diameter V(107) = 95.5 and widening "
                         "by V(111) = 30 degrees towards the shaft V(108) = 154.5, must meet the shaft's circle "
                         "less than 45 degrees from the lug's middle: they cross the lug's middle before it "
                         "(-0.506778 degrees)"));
    // A lugs' diameter below the shaft's makes them slots cut into it, in the models as in views 4
    // and 5 (the codes refused them); at the shaft's own diameter they have no height and are none
    // (every code refused it): the coloured model's lug section is the shaft's cylinder, and it
    // says so, the views draw the shaft without the lugs' detail and end-on as its circle. The lug
    // width V(110) = 150 past that diameter then names nothing.
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "slots",
                 .changes = "V(107) = 100\nV(110) = 30",
                 .code = 11,
                 .at = kBom,
                 .solids = 53});
    r.push_back(
        {.values = "IVTOAN2KT2", .label = "slots", .changes = "V(107) = 113", .code = 13, .at = kBom, .solids = 14});
    r.push_back({.values = "IVTOAN2KT2", .label = "slots", .changes = "V(107) = 113", .code = 41, .at = kBelow});
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "flatLugs",
                 .changes = "V(107) = 120\nV(110) = 150",
                 .code = 11,
                 .note = "left out the lugs (V(107) = V(108) = 120: lugs of no height, the lug section is the shaft's)",
                 .at = kBom,
                 .solids = 53});
    for (auto [code, at] : {std::pair{13, kBom}, {21, kBelow}, {31, kOrigin}, {51, kBelow}})
        r.push_back({.values = "IVTOAN2KT2", .label = "flatLugs", .changes = "V(107) = 120", .code = code, .at = at});
    // The shaft runs back from its end V(115): lugs V(118) = 30, the cylinder on to V(116) = 60, the
    // flattened end on to the housing V(86) = 150. A shaft ending at 200, or lugs longer than the
    // cylinder's end, ran the pieces back over each other (the coloured model delivered them, the
    // simplified one failed naming no value), and were then refused. A shaft ending at 200 reaches
    // the housing before its flats: the cylinder runs to it, the models go without the flattened
    // end and say so, and the views draw no flats; lugs reaching into the housing are refused by
    // every code, lugs ending on its face (V(115) = 180) are built and drawn; 211 still builds whole.
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "shortShaft",
                 .changes = "V(115) = 200",
                 .code = 11,
                 .note = "left out the shaft's flattened end (V(94) + V(115) - V(86) - V(116) = 0: the cylinder "
                         "reaches the housing)",
                 .at = kBom,
                 .solids = 52});
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "shortShaft",
                 .changes = "V(115) = 200",
                 .code = 13,
                 .note = "left out the flattened shaft end (V(94) + V(115) - V(86) - V(116) = 0: the stub reaches "
                         "as far)",
                 .at = kBom,
                 .solids = 13});
    r.push_back({.values = "IVTOAN2KT2", .label = "shortShaft", .changes = "V(115) = 200", .code = 21, .at = kBelow});
    r.push_back({.values = "IVTOAN2KT2", .label = "shortShaft", .changes = "V(115) = 200", .code = 61, .at = kOrigin});
    for (int code : {11, 13, 21})
        r.push_back(to_test::refusedRun("IVTOAN2KT2", "lugsInHousing", "V(115) = 175", code,
                                        "the shaft's end V(115) = 175 must not lie before V(86) + V(118) = 180: "
                                        "the lugs end at the housing or before it"));
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "lugsOnHousing",
                 .changes = "V(115) = 180",
                 .code = 11,
                 .note = "left out the shaft's flattened end (V(94) + V(115) - V(86) - V(116) = -20: the cylinder "
                         "reaches the housing)",
                 .at = kBom,
                 .solids = 52});
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "lugsOnHousing",
                 .changes = "V(115) = 180",
                 .code = 13,
                 .note = "left out the flattened shaft end (V(94) + V(115) - V(86) - V(116) = -20: the stub reaches "
                         "as far)",
                 .at = kBom,
                 .solids = 13});
    for (auto [code, at] : {std::pair{21, kBelow}, {31, kOrigin}})
        r.push_back(
            {.values = "IVTOAN2KT2", .label = "lugsOnHousing", .changes = "V(115) = 180", .code = code, .at = at});
    r.push_back(to_test::refusedRun("IVTOAN2KT2", "longLugs", "V(118) = 80", 11,
                                    "the cylinder's end V(116) = 60 must lie beyond the lugs' end V(118) = 80 by "
                                    "more than 0.001: the cylinder runs on from the lugs"));
    r.push_back(
        {.values = "IVTOAN2KT2", .label = "shaft211", .changes = "V(115) = 211", .code = 13, .at = kBom, .solids = 14});
    // Flats at the shaft's radius (V(108) = 105 with V(112) = 52.5) left views 3 and 6 no corner to
    // round (error 123 in ARCF2E), and were then refused: they cut nothing, and the shaft runs on
    // round to its end, as do flats beyond it (V(113) = 70 below); flats just inside still draw.
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "flatsAtRadius",
                 .changes = "V(108) = 105\nV(112) = 52.5",
                 .code = 31,
                 .at = kOrigin});
    r.push_back(
        {.values = "IVTOAN2KT2", .label = "lowerFlatOutside", .changes = "V(113) = 70", .code = 61, .at = kOrigin});
    r.push_back({.values = "IVTOAN2KT2", .label = "flats59", .changes = "V(112) = 59", .code = 61, .at = kOrigin});
    // A flat exactly the fillet V(50) = 4 inside the shaft's radius 60: the first fillet takes the
    // whole step and the second corner stays sharp (views 3 and 6 refused it, error 123 in ARCF2E
    // before that, while every other code drew the size); half a unit either way draws too.
    r.push_back(
        {.values = "IVTOAN2KT2", .label = "upperFlatOneFilletIn", .changes = "V(112) = 56", .code = 31, .at = kOrigin});
    r.push_back(
        {.values = "IVTOAN2KT2", .label = "lowerFlatOneFilletIn", .changes = "V(113) = 56", .code = 61, .at = kOrigin});
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "upperFlatBesideFillet",
                 .changes = "V(112) = 55.5",
                 .code = 31,
                 .at = kOrigin});
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "lowerFlatBesideFillet",
                 .changes = "V(113) = 56.5",
                 .code = 61,
                 .at = kOrigin});
    // Without a lug section the simplified model leaves out the stub that stands for it, and says
    // so, as the coloured one leaves out the section; one at the kernel's tolerance is refused (the stub was
    // not built, or came out flat, naming no value).
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "noLugSection",
                 .changes = "V(116) = 0",
                 .code = 13,
                 .note = "left out the shaft stub (its length V(116) = 0)",
                 .at = kBom,
                 .solids = 13});
    r.push_back(to_test::refusedRun("IVTOAN2KT2", "thinLugSection", "V(116) = 0.001", 13,
                                    "the lug section's length V(116) = 0.001 must be above 0.001"));
    // A user's sizes that put the lower pad's foot on the lower edge step, at -113 (refused).
    r.push_back({.values = "IVTOAN2KT2",
                 .label = "userPadAtStep",
                 .changes = "V(33) = 11\nV(44) = 61.5\nV(45) = 52\nV(94) = 11.5\nV(104) = 190\nV(121) = 87",
                 .code = 41,
                 .at = Point{0, -124.5}});
    // The body views are IVTOAN2KT1's: the set ten times larger makes the top block's step as long
    // as its fillet (refused), and its lip, 100 wide against the fixed lug side of 17, is refused.
    r.push_back(parttest::scaledCopy({.values = "IVTOAN2KT2",
                                      .code = 41,
                                      .status = kRefused,
                                      .fault = "IVTOAN2KT2: the lip's width, rounding the lug's side of 17 by 0.99 of "
                                               "it, V(94) = 100 must be below 17.17"},
                                     parttest::kTenfold, {111}, to_test::roots()));
    // The shaft's lugs widen by their flank angle V(111) towards the root, in the model and in the
    // views 4 and 5 alike: both refuse 90 degrees by the same rule; straight flanks (0) draw.
    for (int code : {11, 41})
        r.push_back({.values = "IVTOAN2KT2",
                     .label = "flatFlanks",
                     .changes = "V(111) = 90",
                     .code = code,
                     .status = kRefused,
                     .fault = "IVTOAN2KT2: IVTOAN2KT2_VIEW45: the lugs' flank angle V(111) = 90 is not 0 to below 90",
                     .at = code == 11 ? kBom : kBelow});
    r.push_back({.values = "IVTOAN2KT2", .label = "straightFlanks", .changes = "V(111) = 0", .code = 51, .at = kBelow});
    // The lugs' flanks meet the shaft's circle within their quarter, as views 4 and 5 draw them and
    // every code checks: lugs 80 wide on the shaft 120 meet it 44.7 degrees from their middle and
    // build (the coloured model's own flanks missed it, and the model alone refused them), lugs 82
    // wide meet it at 46.1 and are refused. Lugs four times as high, or 450 across, leave the views'
    // construction lines short of their circle: every code refuses them (the coloured model refused
    // the first by its own flanks' reach and built the second).
    r.push_back(modelRefused("IVTOAN2KT2", "tallLugs", "V(107) = 544", 11, "IVTOAN2KT2_VIEW45",
                             "the lugs V(107) = 544 must lie between V(110) = 20 and 240.832: their circle meets the "
                             "flanks' construction lines, V(110) apart and as long as the shaft V(108) = 120, within "
                             "them"));
    r.push_back(
        {.values = "IVTOAN2KT2", .label = "wideLugs", .changes = "V(110) = 80", .code = 11, .at = kBom, .solids = 53});
    r.push_back({.values = "IVTOAN2KT2", .label = "wideLugs", .changes = "V(110) = 80", .code = 51, .at = kBelow});
    for (int code : {11, 51})
        r.push_back(modelRefused("IVTOAN2KT2", "lugsPastQuarter", "V(110) = 82", code, "IVTOAN2KT2_VIEW45",
                                 "the lugs' flanks, V(110) = 82 apart at the lugs' diameter V(107) = 136 and widening "
                                 "by V(111) = 10 degrees towards the shaft V(108) = 120, must meet the shaft's circle "
                                 "less than 45 degrees from the lug's middle (46.0943 degrees)"));
    r.push_back(modelRefused("IVTOAN2KT2", "lugsBeyondLines", "V(107) = 450", 11, "IVTOAN2KT2_VIEW45",
                             "the lugs V(107) = 450 must lie between V(110) = 20 and 240.832: their circle meets the "
                             "flanks' construction lines, V(110) apart and as long as the shaft V(108) = 120, within "
                             "them"));
    return r;
}

const parttest::Table kKT1("IVTOAN2KT1", kt1Rows(), to_test::roots());
const parttest::Table kKT2("IVTOAN2KT2", kt2Rows(), to_test::roots());
PARTTEST_FAMILY_TABLE(IVTOAN2KT1_Root, kKT1);
PARTTEST_FAMILY_TABLE(IVTOAN2KT2_Root, kKT2);

double at(const nlohmann::json& p, int i) { return p[static_cast<size_t>(i)].get<double>(); }
double lengthOf(const nlohmann::json& l) {
    return std::hypot(at(l["end"], 0) - at(l["start"], 0), at(l["end"], 1) - at(l["start"], 1));
}
bool midpointAt(const nlohmann::json& l, double x, double y) {
    return std::abs((at(l["start"], 0) + at(l["end"], 0)) / 2 - x) < 1e-6 &&
           std::abs((at(l["start"], 1) + at(l["end"], 1)) / 2 - y) < 1e-6;
}

// The BOM texts stand in T(130) to T(135): order code, descriptions 1 to 3, short text and
// weight, in the records of both kinds; a blank order code is taken from T(132).
// Views 4 and 5 round each lug's four corners by 2 (16 roundings); lugs 0.25 high by less, and the
// arcs of the lugs' circle between them stay within their quarter.
TEST(IVTOAN2KT2_Root, LowLugsRoundedByLess) {
    EXPECT_EQ(kKT2.result("IVTOAN2KT2", 51, "widerLugs").drawing.arcsOfRadius(2), 16);
    const parttest::Drawing& d = kKT2.result("IVTOAN2KT2", 51, "lowLugs").drawing;
    EXPECT_EQ(d.arcsOfRadius(2), 0);
    int tips = 0, small = 0;
    for (const auto& a : d.of("ARC")) {
        const double radius = a["radius"],
                     span = std::fmod(a["end_angle"].get<double>() - a["start_angle"].get<double>() + 720, 360);
        if (std::fabs(radius - 60.25) < 1e-6) {
            ++tips;
            EXPECT_LT(span, 45) << a.dump();
        }
        if (radius < 0.5) ++small;
    }
    EXPECT_EQ(tips, 4);
    EXPECT_EQ(small, 16);
}

TEST(IVTOAN2KT1_Root, RecordsFromTheTextsFrom130) {
    const auto& bom = kKT1.result("IVTOAN2KT1", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][2], "IVTOAN2KT1-200-120");
    EXPECT_EQ(bom["fields"][3], "IVTOAN2KT1 plate 200 shaft 120");
    EXPECT_EQ(bom["fields"][4], "Gear unit with square plate");
    EXPECT_EQ(bom["fields"][5], "output shaft 120");
    EXPECT_EQ(bom["fields"][6], "38.5 kg");
    EXPECT_EQ(bom["fields"][9], "AN2KT1");
    const auto& info = kKT1.result("IVTOAN2KT1", 71).report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVLIVTOAN2KT1 plate 200 shaft 120");
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit with square plate [IVTOAN2KT1-200-120]|output shaft 120|38.5 kg");
    const auto& bare = kKT1.result("IVTOAN2KT1", 13, "noOrder").report["model"]["bom_points"][0];
    EXPECT_EQ(bare["fields"][2], "IVTOAN2KT1 plate 200 shaft 120");
}

// View 2's face: the pitch circle of radius 47.5 (diameter 95 whatever the values), thirteen
// holes of the roots' diameter 8, each with both centre lines of half-length 8; the fourteenth
// circle of radius 4 is the tongue's small circle, with its vertical centre line only.
TEST(IVTOAN2KT1_Root, FaceHolesAndPitchCircle) {
    const parttest::Drawing& d = kKT1.result("IVTOAN2KT1", 21).drawing;
    int pitch = 0, holes = 0, crossed = 0;
    for (double r : d.circleRadii()) pitch += std::abs(r - 47.5) < 1e-9;
    const auto centreLines = d.of("LINE", false);
    for (const auto& c : d.of("CIRCLE")) {
        if (std::abs(c["radius"].get<double>() - 4) > 1e-9) continue;
        ++holes;
        int lines = 0;
        for (const auto& l : centreLines)
            lines += midpointAt(l, at(c["center"], 0), at(c["center"], 1)) && std::abs(lengthOf(l) - 16) < 1e-6;
        crossed += lines == 2;
    }
    EXPECT_EQ(pitch, 1);
    EXPECT_EQ(holes, 14);
    EXPECT_EQ(crossed, 13);
}

// The rear view's twin receives V94: its projection ends at V94 - V87 = -140 from the point,
// 140 after the half turn about y, from yc - V124/2 = 10 to yc + V124/2 = 70 (yc = V95 - V72);
// the front view's twin ends at -V87 = -150.
TEST(IVTOAN2KT1_Root, RearTwinEndsAtV94) {
    const parttest::Drawing& rear = kKT1.result("IVTOAN2KT1", 71).drawing;
    EXPECT_EQ(rear.lineEndsAt(140, 10), 2);
    EXPECT_EQ(rear.lineEndsAt(140, 70), 2);
    const parttest::Drawing& front = kKT1.result("IVTOAN2KT1", 21).drawing;
    EXPECT_EQ(front.lineEndsAt(-140, 10), 0);
}

// View 6 is drawn under the half turn about x (angle 2): its outline is view 3's mirrored about
// the x axis.
void expectTopViewMirrored(const parttest::Table& t) {
    const parttest::Extents top = t.result(t.family(), 33).drawing.extents();
    const parttest::Extents bottom = t.result(t.family(), 61).drawing.extents();
    EXPECT_NEAR(bottom[0], top[0], 1e-6);
    EXPECT_NEAR(bottom[1], -top[3], 1e-6);
    EXPECT_NEAR(bottom[2], top[2], 1e-6);
    EXPECT_NEAR(bottom[3], -top[1], 1e-6);
}
TEST(IVTOAN2KT1_Root, BottomViewIsTheTopViewTurnedAboutX) { expectTopViewMirrored(kKT1); }
TEST(IVTOAN2KT2_Root, BottomViewIsTheTopViewTurnedAboutX) { expectTopViewMirrored(kKT2); }

// The arm's end in view 3: two fillets of radius V62/2 = 15 on the end V62 = 30 wide share
// their centre (-V15, V80 - 15) from P1 = (-260, 225): one half circle of diameter 30.
TEST(IVTOAN2KT1_Root, ArmEndIsOneHalfCircle) {
    const parttest::Drawing& d = kKT1.result("IVTOAN2KT1", 33).drawing;
    double sweep = 0;
    int arcs = 0;
    for (const auto& a : d.of("ARC")) {
        if (std::abs(a["radius"].get<double>() - 15) > 1e-9) continue;
        ++arcs;
        EXPECT_NEAR(at(a["center"], 0), -260, 1e-6);
        EXPECT_NEAR(at(a["center"], 1), 225, 1e-6);
        sweep += std::fmod(a["end_angle"].get<double>() - a["start_angle"].get<double>() + 360, 360);
    }
    EXPECT_EQ(arcs, 2);
    EXPECT_NEAR(sweep, 180, 1e-6);
}

// A plate rounded by half its side or more is the disc of diameter V(36) in view 2: a circle of
// radius 400 (110), where the square's sides and corners were.
TEST(IVTOAN2KT1_Root, RoundPlateIsADisc) {
    for (auto [label, radius] : {std::pair{"largePlate", 400.0}, {"discPlate", 110.0}}) {
        const auto radii = kKT1.result("IVTOAN2KT1", 21, label).drawing.circleRadii();
        EXPECT_EQ(radii.count(radius), 1u) << label;
    }
    EXPECT_EQ(kKT1.result("IVTOAN2KT1", 21).drawing.circleRadii().count(100.0), 0u);
}

// The domed foot's dome, the two fillets of radius 15 in the side and face views, is not drawn
// where the foot stands nowhere below the plate (V(76) = 40) or ends within its upper part
// (V(80) = 151): that part, 60 across about x = -260, ends flat 1 below the plate's bottom at
// 220 from P1 (view 6 mirrored in y).
TEST(IVTOAN2KT1_Root, DomedFootEndsWhereItsBottomLies) {
    for (auto [main, code] : {std::pair{33, 31}, {41, 41}}) {
        EXPECT_EQ(kKT1.result("IVTOAN2KT1", main).drawing.arcsOfRadius(15), 2) << main;
        EXPECT_EQ(kKT1.result("IVTOAN2KT1", code, "thickFootPlate").drawing.arcsOfRadius(15), 0) << code;
    }
    const parttest::Drawing& d = kKT1.result("IVTOAN2KT1", 61, "footInUpperPart").drawing;
    EXPECT_EQ(d.arcsOfRadius(15), 0);
    EXPECT_EQ(d.lineEndsAt(-290, -221), 2);
    EXPECT_EQ(d.lineEndsAt(-230, -221), 2);
}

// With V108 = 100 the notch radius is (130 - 100)/4 = 7.5, each notch centred on the rim, 50
// from the shaft's end P5 = (140, 0), on the diagonals.
TEST(IVTOAN2KT1_Root, NotchesOfTheShaftEnd) {
    const parttest::Drawing& d = kKT1.result("IVTOAN2KT1", 51, "shaft100").drawing;
    std::vector<double> angles;
    for (const auto& a : d.of("ARC")) {
        if (std::abs(a["radius"].get<double>() - 7.5) > 1e-9) continue;
        const double x = at(a["center"], 0) - 140, y = at(a["center"], 1);
        EXPECT_NEAR(std::hypot(x, y), 50, 1e-6);
        angles.push_back(std::fmod(std::atan2(-x, y) * 180 / M_PI + 360, 360));
    }
    EXPECT_TRUE(parttest::isRing(angles, 45, 90, 4, 1e-6));
}

// The bulge's circle in view 4 stands N = 3 inside the side face XS = X0 + V82 + V67 = 30 + 10 +
// 13.7: its centre lies at x = -(53.7 - 3) after the half turn about y, at y = V84 = 0 (the two
// fillets of radius V94 = 10 at the face's ends lie at y = -120 and 120).
TEST(IVTOAN2KT1_Root, BulgeCentreTruncatedInsideTheSideFace) {
    const parttest::Drawing& d = kKT1.result("IVTOAN2KT1", 41, "bulge").drawing;
    std::vector<std::pair<double, double>> centres;
    for (const auto& a : d.of("ARC"))
        if (std::abs(a["radius"].get<double>() - 10) < 1e-9 && std::abs(at(a["center"], 1)) < 100)
            centres.emplace_back(at(a["center"], 0), at(a["center"], 1));
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_NEAR(centres[0].first, -50.7, 1e-6);
    EXPECT_NEAR(centres[0].second, 0, 1e-6);
}

// The square's corners of view 2 at a radius below 0 (V36 sqrt 2 - V40 = 282.8 - 300, and the
// main table's 800): the view keeps them sharp (the 2D interface answered its own error 117 in
// ARCF2E, naming no value; then the view refused them). Each corner of the square 200 about P1
// ends both its sides and a diagonal, where the main set's fillets leave the diagonal alone.
const parttest::Table
    kSharpCorners("IVTOAN2KT1",
                  {{.values = "IVTOAN2KT1", .label = "squareCorner0", .changes = "V(40) = 300", .code = 21}},
                  to_test::roots());

TEST(IVTOAN2KT1_Root, ViewKeepsCornersOfRadiusBelowZeroSharp) {
    const parttest::Result& r = kSharpCorners.result("IVTOAN2KT1", 21, "squareCorner0");
    EXPECT_EQ(r.report["status"], 0) << r.err;
    for (const auto& m : r.report["messages"]) EXPECT_NE(m["level"], 2) << m;
    for (auto [d, ends] : {std::pair{&r.drawing, 3},
                           {&kKT1.result("IVTOAN2KT1", 21, "plateCutPastCorners").drawing, 3},
                           {&kKT1.result("IVTOAN2KT1", 21).drawing, 1}})
        for (auto [x, y] : {std::pair{-100.0, 100.0}, {100.0, 100.0}, {100.0, -100.0}, {-100.0, -100.0}})
            EXPECT_EQ(d->lineEndsAt(x, y), ends) << x << " " << y;
}

// The view value, watched through the parts library of the tests: the view value at which each
// silhouette is made and what the request leaves behind. View 4 raises it twice for IVTOAN2KT1
// (body, bolt circle, hub) and three times for IVTOAN2KT2 (its slotted disc first); view 7 draws
// the face with its two socket heads, then one higher the tongue and the shaft.
parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "to-watch";
    s.library = TO_WATCH_PARTS;
    return s;
}
const parttest::Table kWatch1("IVTOAN2KT1",
                              {{.values = "IVTOAN2KT1", .code = 41, .at = kBelow},
                               {.values = "IVTOAN2KT1", .code = 71, .at = kBelow}},
                              watched());
const parttest::Table kWatch2("IVTOAN2KT2", {{.values = "IVTOAN2KT2", .code = 41, .at = kBelow}}, watched());
PARTTEST_FAMILY_TABLE(IVTOAN2KT1_Watched, kWatch1);
PARTTEST_FAMILY_TABLE(IVTOAN2KT2_Watched, kWatch2);

std::string silhouettes(const parttest::Table& t, int code) {
    const std::string& err = t.result(t.family(), code).err;
    const std::string head = "silhouettes at view values";
    const size_t found = err.find(head);
    if (found == std::string::npos) return "(none reported)";
    return err.substr(found + head.size(), err.find('\n', found) - found - head.size());
}

const std::string kBack = "after the request: view value +0, hidden-line mode unchanged";

TEST(IVTOAN2KT1_Watched, RaisesBetweenTheRoutinesAndBack) {
    EXPECT_EQ(silhouettes(kWatch1, 41), " +1 +2 +3");
    EXPECT_EQ(silhouettes(kWatch1, 71), " +1 +1 +1 +2 +2");
    for (int code : {41, 71}) EXPECT_NE(kWatch1.result("IVTOAN2KT1", code).err.find(kBack), std::string::npos);
}

TEST(IVTOAN2KT2_Watched, RaisesBetweenTheRoutinesAndBack) {
    EXPECT_EQ(silhouettes(kWatch2, 41), " +1 +2 +3 +4");
    EXPECT_NE(kWatch2.result("IVTOAN2KT2", 41).err.find(kBack), std::string::npos);
}

}  // namespace ivtoan2_root_test
