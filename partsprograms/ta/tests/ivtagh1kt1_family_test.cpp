// IVTAGH1KT1 through the real part call: the GH root takes modes 1 and 3, draws views 2 to 6 with
// the family's routines and builds the detailed and the simplified model. The facts of the root
// checked by hand.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace ivtagh1kt1_family_test {

using nlohmann::json;
using parttest::kNotServed;

// The information entity V(17) = 200 below the origin in views 2, 4, 5 and 7, V(36)/2 = 100 below
// in views 3 and 6; the BOM point at (V(14) - V(64), -V(17), 0).
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{100, -200, 0};
// The BOM point at the base V(14) - V(64) = 10 of the hub without its rib plates.
const parttest::Point kBomAlone{10, -200, 0};

// The simplified model: the hub (x = 0 to 100) with its plates, the housing's five solids, the two
// plugs of diameter 24 and length 16.8: the first along x from (95.2, 120, -40), the second turned
// to run along y from (380, -204.8, 60).
const parttest::Box kPlugAlongX{95.2, 108, -52, 112, 132, -28};
const parttest::Box kPlugAlongY{368, -204.8, 48, 392, -188, 72};
const parttest::Box kWhole{0, -204.8, -120, 440, 230, 120};
const parttest::Extents kView2{-3, -200, 440, 230};
// View 4: the body from -120 to 120 across, the foot at -203, the centre line to 3 above the top.
const parttest::Extents kView4{-120, -203, 120, 233};

// The detailed model of IVTAGH1KT1-housing11.values: the hub x 0 to 100 (diameter 100); the main
// block x 400 to 440, y 100 to 200, z +-50; the foot plates x 100 to 400 at y 190 to 250 and -150
// to -90, z +-80 to +-130; the cylinder x 300 to 400 (diameter 60); the shell x 100 to 200, y -190
// to -50, its tabs to z = +-100; the chamfered plates 2 and 3 x 300 to 400 and 260 to 300, y -50 to
// 110, z +-80; the end piece 56 x 200 to 400, y -180 to -50, z +-100.
const std::vector<parttest::Box> kDetailedBoxes{
    {0, -50, -50, 100, 50, 50},       {400, 100, -50, 440, 200, 50}, {100, 190, 80, 400, 250, 130},
    {100, -150, -130, 400, -90, -80}, {300, -30, -30, 400, 30, 30},  {100, -190, -100, 200, -50, 100},
    {300, -50, -80, 400, 110, 80},    {260, -50, -80, 300, 110, 80}, {200, -180, -100, 400, -50, 100},
};
// The detailed model of the family's own set: the shell from the foot line y = -170 up to the
// pocket's bottom at 195, x 100 to 120 (V(80)); chamfered plate 1 on to x = 200 over the same
// heights; the bored plate from the hub (y 50) to 195, z +-10; chamfered plates 3 and 2 from 200
// to 380 and on to 400, up to the top 230; the end piece 56 below the foot line to y = -180 and
// the wedge 58 under the shell to the underside -200.
const std::vector<parttest::Box> kOwnDetailedBoxes{
    {100, -170, -80, 120, 195, 80},  {120, -170, -80, 200, 195, 80}, {100, 50, -10, 200, 195, 10},
    {200, -170, -80, 380, 230, 80},  {380, -170, -80, 400, 230, 80}, {120, -180, -80, 400, -170, 80},
    {100, -200, -70, 120, -170, 70},
};
// The first socket head stands on the shell alone on the family's own set (y = 108 to 132, clear of
// the hub and the bored plate), and the model goes without it where it goes without the shell:
// its four solids.
const std::string kHeadLeftOut =
    "; left out the first socket head 7 (it stands in the housing's filleted shell 51, which the housing goes "
    "without)";
// The note of a model whose shell the lower tab at V(51) = 0 leaves out, on the family's own set
// (the tab from y = V(38) = 230 on the side z = 80).
const std::string kNoShell =
    "left out the housing's filleted shell 51 (its lower tab (from V(38) = 230: V(40) = 20 at the angle V(51) + 90, "
    "then V(41) = 12 at V(51) + 180 with V(51) = 0) runs along its side z = V(37)/2 = 80 and does not close on it)" +
    kHeadLeftOut;
// From the hub to the main block, from the second socket head (y = -185 - 21) to the foot ribs
// (y = 250 + 50 tan 15), over the foot plates' z.
const parttest::Box kDetailedWhole{0, -206, -130, 440, 250 + 13.397459621556, 130};

parttest::Row refusedHousing(const char* label, const char* change, const std::string& why) {
    return {.values = "IVTAGH1KT1-housing11",
            .label = label,
            .changes = change,
            .code = 11,
            .status = parttest::kRefused,
            .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: " + why};
}

// The family's own set with a changed value (a shell tab, a piece's size), refused by the detailed
// model.
parttest::Row shellTab(const char* label, const char* change, const std::string& why) {
    return {.values = "IVTAGH1KT1",
            .label = label,
            .changes = change,
            .code = 11,
            .status = parttest::kRefused,
            .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: " + why};
}

// A value that leaves a view (or the model) without a drawing: refused before anything is drawn
// or built, naming it and the rule.
parttest::Row refused(const char* label, const char* change, int code, const std::string& why) {
    return {.values = "IVTAGH1KT1",
            .label = label,
            .changes = change,
            .code = code,
            .status = parttest::kRefused,
            .fault = "IVTAGH1KT1: " + why};
}

// A value at which a view draws, next to one that it refuses.
parttest::Row drawn(const char* label, const char* change, int code) {
    return {.values = "IVTAGH1KT1",
            .label = label,
            .changes = change,
            .code = code,
            .at = code == 31 || code == 61 ? kHalf : kLow};
}

// The notes of the models whose hub goes without its rib plates (the base V(14) - V(64) = 10).
const std::string kHubAloneWhy =
    " (their start V(72) = 20 lies at or past their end 0.5 before the housing's base, V(14) - V(64) - 0.5 = 9.5: "
    "the hub, from x = 0 to the base, reaches the housing without them)";
const std::string kHubAlone11 = "left out the hub's ribs" + kHubAloneWhy;
const std::string kHubAlone13 = "left out the hub's rib plates" + kHubAloneWhy;

const std::string kThinnest = " must be above 0.0088: a model whose length V(14) + V(58) = 440 holds no solid thinner";

// Sizes the views and models cannot draw or build (each failed with an error of the 2D interface
// or a piece the kernel did not build, naming no value), and values next to them that still draw.
const std::vector<parttest::Row> kEdgeRows{
    refused("nohole", "V(21) = 0", 21, "IVTAGH1KT1_VIEW2: the side plate's hole diameter V(21) = 0 must be above 0"),
    refused("noribgap", "V(36) = 0", 31, "IVTAGH1KT1_VIEW3: the height between the ribs V(36) = 0 must be above 0"),
    refused("noribwidth", "V(63) = 0", 51,
            "IVTAGH1KT1_VIEW5: the ribs' width at full height V(63) = 0 must be above 0"),
    refused("norear", "V(64) = 0", 31, "IVTAGH1KT1_VIEW3: the rear section's length V(64) = 0 must be above 0"),
    refused("nolug", "V(75) = 0", 61, "IVTAGH1KT1_VIEW6: the lug's radius V(75) = 0 must be above 0"),
    refused("noplug", "V(88) = 0", 61, "IVTAGH1KT1_VIEW6: the plugs' diameter V(88) = 0 must be above 0"),
    refused("noplug", "V(88) = 0", 13, "IVTAGH1KT1_SOLID13: the plugs' diameter V(88) = 0 must be above 0"),
    // The front plane at the hub's start puts the base behind it: every code refuses it by one rule
    // (view 6 by its own, the others by the tangents' start before).
    refused("nofront", "V(14) = 0", 61,
            "IVTAGH1KT1_VIEW6: the front plane V(14) = 0 must lie beyond the hub's front x = 0 with the housing's "
            "base V(14) - V(64) = -300 behind its start"),
    // The collar's edge level with the tip's: the filleted step between them has no length, and the
    // collar's edge runs on into the tip's (view 3 alone refused it, the other codes drawing it).
    drawn("collarontip", "V(20) = 80", 31),
    drawn("collarbelowtip", "V(20) = 79", 31),
    // The hub's end over the housing's base: its edge to the body stands along the collar's edge
    // (error 124 in ARCF2E where it was filleted to it, refused in every code since): the two are
    // drawn as they are, and the models build it (with V(12) = 340, V(12) - V(70) = 40 equals
    // V(18) + V(19) - V(67), which leaves the seat pieces 31 and 32 no area).
    drawn("endonbase", "V(58) = 80", 21),
    {.values = "IVTAGH1KT1",
     .label = "endonbase",
     .changes = "V(12) = 340",
     .code = 11,
     .note = "left out the seat pieces 31 and 32 (V(18) + V(19) - V(67) = V(12) - V(70) = 40: seat pieces of no "
             "area)",
     .at = kBom,
     .solids = 85 + 5 - 2},
    // (V(85) = 99 keeps the second plug on the end face, 60 before the shorter block's start.)
    drawn("endbeforebase", "V(58) = 79\nV(85) = 99", 21),
    // The second plug V(85) = 60 before the boss's end: a boss V(58) = 79 long puts it past the end
    // face's end at the main block's start (x 407 to 431 beside the block, in the air in view 6 and
    // both models). 71 long, its head (x 399 to 423) lies past the face's flat end at x = 390, under
    // end piece 59, which has risen 18 there, above the 12 the head is sunk: it stood apart from the
    // housing too. Every code goes without such a plug, view 6 without its head. 61 long its head
    // reaches onto the flat.
    drawn("plugpastface", "V(58) = 79", 61),
    drawn("plugunderend", "V(58) = 71", 61),
    drawn("plugonface", "V(58) = 61", 61),
    // Grooves 1 deep (V(15) = 240 below V(36) = 242): the foot chamfer's 45-degree line through P12
    // took its second point on the groove's corner, and view 4 failed (error 121 in PNTI2E).
    drawn("groovedeep1", "V(36) = 242", 41),
    // The lower rib of view 2 runs from V(80) to the pocket wall V(14) + V(58) - V(60) = 200: on one x
    // it has no length and is left out (error 123 in ARCF2E, refused before, while the other codes
    // drew the size); the rear ribs from the housing's base in views 2 and 3, and view 3's steps on
    // the front plane.
    drawn("lowribless", "V(80) = 200", 21),
    drawn("lowribshort", "V(80) = 199.5", 21),
    // View 6's lug edge before the housing's rear edge drew the lug's lines out past the housing;
    // it ends on the rear edge (it was refused there, though every other code drew the size).
    drawn("lugpastrear", "V(76) = 290.5", 61),
    drawn("lugfarpastrear", "V(76) = 540", 61),
    drawn("lugonrear", "V(76) = 290", 61),
    refused("ribless", "V(64) = 200", 31,
            "IVTAGH1KT1_VIEW3: the pocket wall V(14) + V(58) - V(60) = 200 must lie beyond the housing's base V(14) - "
            "V(64) = 200 by more than 0.001: the front section starts there, the rear section's ribs run from the "
            "base to it"),
    // A front tip as high as the boss's flats runs on into them: the step between the two and its
    // fillet are left out (view 3 alone refused it, the other codes drawing the size).
    drawn("flatstotip", "V(27) = 100", 31),
    drawn("pocketatboss", "V(59) = 40", 31),
    // The hub's cross of flats in view 4 ends on the hub's circle: a flat that starts outside the
    // circle runs on to it however far out it starts; one that starts within it, or below it (the
    // plates falling past the hub towards their far end), meets it nowhere and is left out.
    drawn("lowcorners", "V(16) = 0", 41),
    drawn("highcorners", "V(16) = 600", 41),
    drawn("cornerinhub", "V(16) = 200", 41),
    drawn("lowestcorners", "V(16) = 98.1", 41),
    drawn("highestcorners", "V(16) = 198", 41),
    drawn("wideplates", "V(29) = 784", 41),
    drawn("widestplates", "V(29) = 197", 41),
    // Plates of no width: the side flats start on the axis and end on the circle's far side, as
    // the detailed model builds them.
    drawn("noplatewidth", "V(29) = 0", 41),
    drawn("thickplates", "V(30) = 80", 41),
    refused("thinhub", "V(33) = 0.001", 41,
            "IVTAGH1KT1_VIEW4: the rib plates' thickness V(30) = 20 must be below the hub's diameter V(33) = 0.001"),
    drawn("widehub", "V(33) = 400", 41),
    // The second and fourth grooves stand for the shell's tabs, which the detailed model refuses
    // without size; the first and the third of no depth are none: their two fillet arcs and the
    // mirror images gone (30 arcs against the set's 34).
    refused("notabdepth", "V(90) = 0", 41, "IVTAGH1KT1_VIEW4: the second groove's depth V(90) = 0 must be above 0"),
    refused("notabwidth", "V(41) = 0", 41,
            "IVTAGH1KT1_VIEW4: the second and fourth grooves' width V(41) = 0 must be above 0"),
    {.values = "IVTAGH1KT1",
     .label = "nofirstgroove",
     .changes = "V(91) = 0",
     .code = 41,
     .at = kLow,
     .counts = {{"ARC", 30}}},
    {.values = "IVTAGH1KT1",
     .label = "nothirdgroove",
     .changes = "V(42) = 0",
     .code = 41,
     .at = kLow,
     .counts = {{"ARC", 30}}},
    // The detailed model: pieces thinner than its file holds, the bored plate's outline folding
    // over itself (not built).
    refused("thinplugs", "V(88) = 0.001", 11, "IVTAGH1KT1_SOLID11: the plugs' diameter V(88) = 0.001" + kThinnest),
    refused("thinribs", "V(30) = 0.001", 11,
            "IVTAGH1KT1_SOLID11_PART1: the hub's rib thickness V(30) = 0.001" + kThinnest),
    refused("thintip", "V(27) = 0.001", 11, "IVTAGH1KT1_SOLID11: the front tip's height V(27) = 0.001" + kThinnest),
    // Grooves (V(15) below V(36)) whose outer flanks lean out past their mouths into the rear
    // section's slanted end: the simplified section goes without the sliver the end cuts off
    // between flank and end (its outline crossed itself: "the rear housing section was not built").
    {.values = "IVTAGH1KT1",
     .label = "groovesliver",
     .changes = "V(15) = 203\nV(17) = 180\nV(32) = 328.5\nV(34) = 320\nV(36) = 239.5\nV(62) = 144",
     .code = 13,
     .at = parttest::Point{100, -180, 0},
     .solids = 10},
    // A front tip of no height is none: the tapered pieces 47 and 48 rise no height from their
    // station, and the model is built without those two wedges, saying so.
    {.values = "IVTAGH1KT1",
     .label = "notip",
     .changes = "V(27) = 0",
     .code = 11,
     .note = "left out the wedges of the tapered pieces 47 and 48 on their rise (V(17) + V(18) + V(19) + V(27)/2 = "
             "V(28) + V(37)/2 = 430: wedges of no height)",
     .at = kBom,
     .solids = 85 + 5 - 2},
    // The seat's inner plane V(12) on the bored plate's step V(70) leaves the seat pieces between
    // them no volume, and V(17) = V(46) + V(61) the end blocks no depth: the kernel built none of
    // them and the model was refused naming no value; it goes without them, saying so.
    {.values = "IVTAGH1KT1",
     .label = "seatonstep",
     .changes = "V(70) = 380",
     .code = 11,
     .note = "left out the seat pieces 27, 28, 33, 35 and 37 (V(12) = V(70) = 380: seat pieces of no volume)",
     .at = kBom,
     .solids = 85 + 5 - 5},
    // The hub's top edge V(33)/2 on the bored plate's step V(67) leaves the seat pieces rising
    // from the one to the other no height: the kernel built none of them and the model was refused
    // naming no value; it goes without them, saying so.
    {.values = "IVTAGH1KT1-housing11",
     .label = "seatfootonstep",
     .changes = "V(33) = 160",
     .code = 11,
     .note = "left out the seat pieces 27, 28 and 37 (V(67) = V(33)/2 = 80: seat pieces of no height)",
     .at = kBom,
     .solids = 85 + 5 - 3},
    // The groove's end V(80) on the pocket wall V(14) + V(58) - V(60) = 200 leaves chamfered plate 1
    // no depth (it was not built, naming no value); view 2's lower rib has no length there.
    {.values = "IVTAGH1KT1",
     .label = "lowribless",
     .changes = "V(80) = 200",
     .code = 11,
     .note = "left out the chamfered plate 38 (V(80) = V(14) + V(58) - V(60) = 200: a plate of no depth)",
     .at = kBom,
     .solids = 85 + 5 - 1},
    {.values = "IVTAGH1KT1",
     .label = "flatendblock",
     .changes = "V(46) = 80",
     .code = 11,
     .note = "left out the end blocks 54 and 55 (V(17) = V(46) + V(61) = 200: end blocks of no depth)",
     .at = kBom,
     .solids = 85 + 5 - 2},
    // The pocket's top edge V(59) ending on the main block's start V(58) leaves the tapered pieces
    // between them no length (refused in the detailed model alone, where every other code drew
    // the size): the model goes without them and their two copies each, saying so.
    {.values = "IVTAGH1KT1",
     .label = "taperedbackless",
     .changes = "V(59) = 40",
     .code = 11,
     .note = "left out the tapered pieces 42 and 44 to 48 (|V(59) - V(58)| = 0 (V(59) = 40, V(58) = 40): pieces of "
             "no length)",
     .at = kBom,
     .solids = 85 + 5 - 3 * 6},
    // A run of 0.3 leaves the pieces' wedges, tapered by V(71) = 5 degrees across it and 20 deep,
    // 0.0085 thick on average, below the 0.0088 the model's file holds (they came out flat, naming
    // no value): the model goes without the pieces, saying so. A run of 0.32 builds them.
    {.values = "IVTAGH1KT1",
     .label = "sliverwedges",
     .changes = "V(59) = 39.7",
     .code = 11,
     .note = "left out the tapered pieces 42 and 44 to 48 (|V(59) - V(58)| = 0.3 (V(59) = 39.7, V(58) = 40) with the "
             "taper V(71) = 5: wedges 0.00849045 thick on average, below 0.0088)",
     .at = kBom,
     .solids = 85 + 5 - 3 * 6},
    {.values = "IVTAGH1KT1", .label = "thinwedges", .changes = "V(59) = 40.32", .code = 11, .at = kBom},
    // The web pieces 17 and 18 rise (V(37) - V(36))/2 across from the sloped web's end to the web's
    // ends V(31) and V(32): half a unit high and a unit apart they are slivers 0.0028 thick, below
    // the 0.0088 the model's file holds (they came out flat, naming no value); the model goes
    // without them, saying so. 1.6 high they build.
    {.values = "IVTAGH1KT1",
     .label = "sliverwebsides",
     .changes = "V(31) = 399\nV(36) = 160.5",
     .code = 11,
     .note = "left out the web pieces 17 and 18 (V(31) = 399 and V(32) = 400 with V(36) = 160.5 and V(37) = 160 "
             "(V(34) = 350, V(35) = 320): slivers 0.00280889 thick on average, below 0.0088)",
     .at = kBom,
     .solids = 85 + 5 - 2},
    {.values = "IVTAGH1KT1", .label = "thinwebsides", .changes = "V(31) = 399\nV(36) = 161.6", .code = 11, .at = kBom},
    // The shell's lower tab V(38) = 330 past its chamfer V(35) = 320: the shell's outline would fold
    // back over itself, and the housing goes without the shell, saying so (it was refused where
    // every view drew the size, also where no groove held a shell).
    {.values = "IVTAGH1KT1",
     .label = "foldedshell",
     .changes = "V(38) = 330",
     .code = 11,
     .note = "left out the housing's filleted shell 51 (its stations V(46) = 30, V(38) = 330 and V(35) = 320 do not "
             "run one way along its side: its outline would fold back over itself)" +
             kHeadLeftOut,
     .at = kBom,
     .solids = 85 + 5 - 1 - 4},
    // Seat piece 29's shoulder V(69) on the bored plate's step V(67): the shoulder and the seat
    // pieces 31, 32, 33 and 35 rising across it have no volume, and the model goes without them,
    // saying so (it was refused where every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "shoulderonstep",
     .changes = "V(69) = 190",
     .code = 11,
     .note = "left out the seat pieces 31, 32, 33 and 35 (V(67) = V(69) = 190: seat pieces of no volume)",
     .at = kBom,
     .solids = 85 + 5 - 4},
    // Seat piece 29's shoulder V(69) at the seat pieces' top V(18) + V(19): the seat pieces 34 and
    // 36 rising to both stand edge-on, and the model goes without them, saying so (it was refused
    // where every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "shoulderattop",
     .changes = "V(69) = 230",
     .code = 11,
     .note = "left out the seat pieces 34 and 36 (V(69) = V(18) + V(19) = 230: seat pieces of no volume)",
     .at = kBom,
     .solids = 85 + 5 - 2},
    // Seat piece 29's face V(18) + V(19) - V(67) = 80 beyond the seat's inner plane on the bored
    // plate's step V(12) - V(70): the seat pieces 31 and 32 between the two have no area, and the
    // model goes without them, saying so (it was refused where every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "faceonstep",
     .changes = "V(67) = 150",
     .code = 11,
     .note = "left out the seat pieces 31 and 32 (V(18) + V(19) - V(67) = V(12) - V(70) = 80: seat pieces of no area)",
     .at = kBom,
     .solids = 85 + 5 - 2},
    {.values = "IVTAGH1KT1", .label = "facebystep", .changes = "V(67) = 150.5", .code = 11, .at = kBom},
    // The bored plate's step V(67) on the seat pieces' top V(18) + V(19): the seat pieces 29, 30,
    // 34 and 36 rising from one to the other have no volume, and the model goes without them,
    // saying so (it was refused where every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "steponseattop",
     .changes = "V(67) = 230",
     .code = 11,
     .note = "left out the seat pieces 29, 30, 34 and 36 (V(67) = V(18) + V(19) = 230: seat pieces of no height)",
     .at = kBom,
     .solids = 85 + 5 - 4},
    // Seat piece 29's face V(18) + V(19) - V(67) = 140 beyond the seat's inner plane where the
    // chamfered plates meet: the piece has no depth, and the model goes without it, saying so (it
    // was refused where every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "seatnodepth",
     .changes = "V(18) = 250",
     .code = 11,
     .note = "left out the seat piece 29 (V(18) + V(19) - V(67) = V(12) - V(60) = 140: a seat piece of no depth)",
     .at = kBom,
     .solids = 85 + 5 - 1},
    // The bored plate's step before its start (x = -5) and its top (195) short of the step's
    // height: nothing of the plate is left, and the model goes without it, saying so (it was
    // refused where every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "noboredplate",
     .changes = "V(70) = 345\nV(67) = 196",
     .code = 11,
     .note = "left out the bored plate 2 (its step at x = V(64) + V(58) - V(70) = -5 before its start (x = 0) and its "
             "top V(31) - V(17) = 195 not beyond the step's height V(67) = 196 seen from the hub's top edge V(33)/2 = "
             "50: a plate of no size)",
     .at = kBom,
     .solids = 85 + 5 - 1},
    // The slotted tapered pieces 49 and 50 rise V(34) - V(35) = -10 from their station, below the
    // taper's foot: their band folds through itself and is built as the two triangles meeting at
    // the fold (the crossed band fell into two pieces in the file, or left a sliver after the cut).
    {.values = "IVTAGH1KT1",
     .label = "foldedband",
     .changes = "V(34) = 310",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5 + 2},
    refused("flattaper", "V(71) = 0.001", 11,
            "IVTAGH1KT1_SOLID11: with V(71) = 0.001 the tapered pieces' wedge depth |V(36) - V(37)|/2 tan V(71) = "
            "0.000349066" +
                kThinnest),
    refused("flatfootribs", "V(82) = 0.001", 11,
            "IVTAGH1KT1_SOLID11: with V(82) = 0.001 the foot ribs' run (V(15) - V(37))/2 tan (V(82)/2) = "
            "0.000349066" +
                kThinnest),
    // A groove ending before the housing's base (the views draw it so) has no shell, cylinder,
    // chamfered plate 52 or end piece 58 along it: the model goes without the four, saying so (it
    // was refused, though every view drew the size).
    {.values = "IVTAGH1KT1",
     .label = "nogroove",
     .changes = "V(80) = 0",
     .code = 11,
     .note = "left out the filleted shell 51, the cylinder 40, chamfered plate 52, end piece 58 and the shell's slot "
             "in the tapered pieces 49 and 50 (the groove's end V(80) = 0 at or before the housing's base V(14) - "
             "V(64) = 100: no groove in the housing)" +
             kHeadLeftOut,
     .at = kBom,
     .solids = 85 + 5 - 4 - 4},
    // The shell's slot cuts the tapered pieces 49 and 50 (x 0 to 160 on the housing's base). On the
    // housing's own arrangement its section holds the lower piece's wedge whole: running to the
    // pieces' end it cuts the wedge away, and the piece goes without it, saying so (the kernel's
    // difference came out empty, naming no value; then every code refused the size); ending 1
    // short it leaves a sliver of it (and runs across piece 49's larger wedge, which falls into two
    // closed pieces, as at a hundredth the size). On the family's own set its section holds no
    // wedge whole, and a slot past the pieces' end builds.
    {.values = "IVTAGH1KT1-housing11",
     .label = "slotpastpieces",
     .changes = "V(80) = 600",
     .code = 11,
     .note =
         "left out the tapered pieces' wedges in the shell's slot (the shell's slot, V(80) - V(14) + V(64) = 500 long, "
         "reaches past the tapered pieces' end V(64) + V(58) - V(60) = 160, where its section at the slot "
         "angle V(51) = -80 holds a whole wedge of the lower piece 50 (V(34) = 15, V(35) = 20, V(36) = 200, "
         "V(37) = 160, V(38) = 50, V(54) = 10, V(55) = 10, V(71) = 5), or all of it but for a tip thinner than "
         "the model's file holds (0.0088 on average): the slot takes it away)",
     .at = kBom,
     .solids = 85 + 5 - 1,
     .stepSolids = 85 + 5 + 1},
    {.values = "IVTAGH1KT1-housing11",
     .label = "slottopiecesend",
     .changes = "V(80) = 260",
     .code = 11,
     .note =
         "left out the tapered pieces' wedges in the shell's slot (the shell's slot, V(80) - V(14) + V(64) = 160 long, "
         "reaches past the tapered pieces' end V(64) + V(58) - V(60) = 160, where its section at the slot "
         "angle V(51) = -80 holds a whole wedge of the lower piece 50 (V(34) = 15, V(35) = 20, V(36) = 200, "
         "V(37) = 160, V(38) = 50, V(54) = 10, V(55) = 10, V(71) = 5), or all of it but for a tip thinner than "
         "the model's file holds (0.0088 on average): the slot takes it away); left out the chamfered plate 38 (V(80) "
         "= V(14) + V(58) - V(60) = 260: a plate of no depth)",
     .at = kBom,
     .solids = 85 + 5 - 2,
     .stepSolids = 85 + 5},
    // With the outer level V(36) just inside the inner one V(37) the wedges lie on one side of the
    // slot's base plane, and the slot at its angle V(51) = -80 leaves of the lower wedge only a tip
    // at its far corner, 0.026 high and a third of that thick on average: it came out flat in the
    // model's file (the part failed, naming no value). The piece goes without the wedge, saying
    // so; a little lower it holds.
    {.values = "IVTAGH1KT1-housing11",
     .label = "sliverwedge",
     .changes = "V(36) = 158.3\nV(80) = 280",
     .code = 11,
     .note =
         "left out the tapered pieces' wedges in the shell's slot (the shell's slot, V(80) - V(14) + V(64) = 180 long, "
         "reaches past the tapered pieces' end V(64) + V(58) - V(60) = 160, where its section at the slot "
         "angle V(51) = -80 holds a whole wedge of the lower piece 50 (V(34) = 15, V(35) = 20, V(36) = 158.3, "
         "V(37) = 160, V(38) = 50, V(54) = 10, V(55) = 10, V(71) = 5), or all of it but for a tip thinner than "
         "the model's file holds (0.0088 on average): the slot takes it away)",
     .at = kBom,
     .solids = 85 + 5 - 1},
    {.values = "IVTAGH1KT1-housing11",
     .label = "tipwedge",
     .changes = "V(36) = 158\nV(80) = 280",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5},
    {.values = "IVTAGH1KT1-housing11",
     .label = "slotbeforepiecesend",
     .changes = "V(80) = 259",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5,
     .stepSolids = 85 + 5 + 1},
    {.values = "IVTAGH1KT1", .label = "longslot", .changes = "V(80) = 480", .code = 11, .at = kBom, .solids = 85 + 5},
    // The slot's cut ends half a unit past the slot: with the upper piece's sloping face crossing
    // its end a few ten-thousandths above the cut's top face, the piece came out flat in the model's
    // file (the part failed, naming no value; then the detailed model alone refused it). The cut
    // ends a little further on, off the face, and the size builds, as it does half a unit on.
    {.values = "IVTAGH1KT1-housing11",
     .label = "slotendonface",
     .changes = "V(80) = 155.07",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5},
    {.values = "IVTAGH1KT1-housing11",
     .label = "slotendpastface",
     .changes = "V(80) = 155.5",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5},
    // The rear section's end at y = -185, short of the end face's flanks (to -180), which rise
    // from the end face V(44) = 180 to the sides V(36) = 200: the end runs from where it meets the
    // flanks, and the size builds (every code refused it: the end's corners on the sides stood
    // outside the section).
    {.values = "IVTAGH1KT1-housing11",
     .label = "lowendface",
     .changes = "V(44) = 180",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5},
    // The end face V(44) = 210 above the sides V(36) = 200, its flanks to y = -155 past the first
    // rib's outer flank (-158.038): the section is the two together (every code refused the size).
    // The rear section's end at y = -185 cuts off a piece of the first rib, from its foot at
    // -188.038, that stands apart from the section: the end face's flanks, to -180, run in over it
    // from the sides. The simplified model goes without that piece, saying so, and the size builds
    // in every code (every code refused it, the section's outline holding two pieces).
    {.values = "IVTAGH1KT1-housing11",
     .label = "ribapart",
     .changes = "V(44) = 180\nV(61) = 180",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5},
    {.values = "IVTAGH1KT1-housing11",
     .label = "ribapart",
     .changes = "V(44) = 180\nV(61) = 180",
     .code = 13,
     .note =
         "left out the rear housing section's piece of the first rib (from the rib's foot -V(61) - T = -188.038 to "
         "the section's end V(34) - V(17) = -185 it stands apart from the section: the end face's flanks to V(47) - "
         "V(17) = -180 run in from the sides V(36) = 200 to the lower end face V(44) = 180 over it); left out the "
         "first plug (at y = V(87) = -120, z = -V(86) = 0 it misses the rear section's end at the housing's base "
         "V(14) - V(64) = 100 (its pocket or end from V(32) = 5 and V(34) = 15) and the hub)",
     .at = kBom,
     .solids = 9},
    {.values = "IVTAGH1KT1-housing11",
     .label = "highendface",
     .changes = "V(44) = 210\nV(47) = 45",
     .code = 11,
     .at = kBom,
     .solids = 85 + 5},
    // The simplified model (code 13): sections whose outlines run twice along their sides (the end
    // face's flanks over the side between the ribs, the ribs over each other), whose ribs stand
    // inwards or whose bore leaves them; pieces thinner than the file holds. Each was a section,
    // the side plate, the boss or the grey cylinder not built, or a solid left out flat, naming no
    // value. Flanks ending past the first rib's outer flank, ribs 0.7 apart and a bore 0.5 within
    // the sides still build.
    refused("endoverribs", "V(17) = 0", 13,
            "IVTAGH1KT1_SOLID13: the end face's flanks to V(47) - V(17) = 20 must end before the first rib's inner "
            "flank -V(61) + V(63) + T = -74.641 (T the flanks' run, from V(82), V(15) and V(36))"),
    {.values = "IVTAGH1KT1", .label = "flanksbyrib", .changes = "V(47) = 80", .code = 13, .at = kBom, .solids = 10},
    // Past the rib's outer flank an end face higher than the sides takes its flanks across the
    // rib's: the section is the two together, each flank clipped where it meets the rib, and the
    // size builds in every code (every code refused it). With the face itself past the rib's foot
    // (-V(17) = -115 past -125.359) the rib is clipped at the face.
    {.values = "IVTAGH1KT1",
     .label = "flanksoverrib",
     .changes = "V(47) = 80\nV(44) = 210",
     .code = 13,
     .at = kBom,
     .solids = 10},
    drawn("flanksoverrib", "V(47) = 80\nV(44) = 210", 41),
    {.values = "IVTAGH1KT1", .label = "flanksoverrib", .changes = "V(47) = 80\nV(44) = 210", .code = 11, .at = kBom},
    {.values = "IVTAGH1KT1",
     .label = "endfacepastribfoot",
     .changes = "V(17) = 115\nV(47) = 30\nV(44) = 260",
     .code = 13,
     .at = parttest::Point{100, -115, 0},
     .solids = 10},
    {.values = "IVTAGH1KT1",
     .label = "endfacepastribfoot",
     .changes = "V(17) = 115\nV(47) = 30\nV(44) = 260",
     .code = 41,
     .at = parttest::Point{0, -115}},
    {.values = "IVTAGH1KT1",
     .label = "flanksbyribflush",
     .changes = "V(47) = 80\nV(44) = 200",
     .code = 13,
     .at = kBom,
     .solids = 10},
    refused("ribsover", "V(63) = 115", 13,
            "IVTAGH1KT1_SOLID13: the first rib's inner flank -V(61) + V(63) + T = 0.358984 must lie before the second "
            "rib's V(62) - V(63) - T = -0.358984 (T the flanks' run, from V(82), V(15) and V(36))"),
    {.values = "IVTAGH1KT1", .label = "ribsclose", .changes = "V(63) = 114", .code = 13, .at = kBom, .solids = 10},
    // Ribs as high as the sides between them are none: the sections run straight along the sides
    // (model 13 alone refused them as ribs of no height, the other codes drew the size).
    {.values = "IVTAGH1KT1", .label = "flatribs", .changes = "V(36) = 240", .code = 13, .at = kBom, .solids = 10},
    // A rear section ending short of the second rib's flank (40 past the end face, the rib from 120
    // on) is cut off there, the rib with it (refused where the other codes drew the size).
    {.values = "IVTAGH1KT1", .label = "rearshortofrib", .changes = "V(34) = 240", .code = 13, .at = kBom, .solids = 10},
    // Ribs lower than the sides are grooves (it was refused, every view drawing them); grooves
    // whose flanks meet at their mouth are refused in every code, as the end views need.
    {.values = "IVTAGH1KT1", .label = "grooves", .changes = "V(15) = 180", .code = 13, .at = kBom, .solids = 10},
    refused("ribsinwards", "V(15) = 0", 13,
            "IVTAGH1KT1_SOLID13: with V(15) = 0 below V(36) = 200 the ribs are grooves, whose mouth V(63) - (V(36) - "
            "V(15)) = -160 must be above 0.001: the end views run their flanks at 45 degrees from the floor V(63) = 40 "
            "wide"),
    // The second rib's lower flank coming back to the side at the top corner's foot (y = 170) pinches
    // the end views' outline there (they failed naming no value, the models built the size): every
    // code refuses it by name; a rib 0.1 lower draws.
    refused("ribfootoncorner", "V(62) = 230", 41,
            "IVTAGH1KT1_VIEW4: the second rib's lower flank foot V(62) - V(63) - (V(15) - V(36))/2 = 170 must not "
            "lie on the top corner's foot V(18) + V(19) - (V(36) - V(27))/2 = 170: the end views' outline would "
            "touch itself there"),
    drawn("ribfootbelowcorner", "V(62) = 229.9", 51),
    // The lug V(75) = 60 about (40, 100) takes the start (V(72), V(33)/2) = (20, 50) of its tangent
    // inside it: views 2, 3 and 6 have no tangent to draw and refused it naming no value, while the
    // models built the size; every code refuses it by name. A lug of 50 leaves the start outside.
    refused("luginside", "V(75) = 60", 11,
            "IVTAGH1KT1_SOLID11: the lug's radius V(75) = 60 about (V(14) - V(64) - V(75), V(74)) = (40, 100) must "
            "leave the point (V(72), V(33)/2) = (20, 50) outside the lug (its tangent starts there)"),
    drawn("lugclear", "V(75) = 50", 21),
    refused("widebore", "V(89) = 320", 13,
            "IVTAGH1KT1_SOLID13: the bore V(89) = 320 must lie inside the sections' outlines: between the ribs' "
            "inner level V(36)/2 = 100, past the end face at -V(17) = -200 and the ribs from -V(61) = -120 to V(62) "
            "= 120"),
    {.values = "IVTAGH1KT1", .label = "widestbore", .changes = "V(89) = 199", .code = 13, .at = kBom, .solids = 10},
    // The end face V(17) = 364 below the axis leaves the rear section's end V(32) - V(17) = 36 within
    // the bore's radius 40: the bore reaches across it in one bite and is cut out of the section as
    // a notch (it was refused where every other code drew the size). The first plug, at y = 120
    // past that end, would stand in the air: the model goes without it, saying so.
    {.values = "IVTAGH1KT1",
     .label = "boreacrossrear",
     .changes = "V(17) = 364",
     .code = 13,
     .note = "left out the first plug (at y = V(87) = 120, z = -V(86) = -40 it misses the rear section's end at the "
             "housing's base V(14) - V(64) = 100 (its pocket or end from V(32) = 400 and V(34) = 350) and the hub)",
     .at = parttest::Point{100, -364, 0},
     .solids = 9},
    {.values = "IVTAGH1KT1",
     .label = "boreacrossrear",
     .changes = "V(17) = 364",
     .code = 51,
     .at = parttest::Point{0, -364}},
    refused("thinbore", "V(89) = 0.001", 13, "IVTAGH1KT1_SOLID13: the bore's diameter V(89) = 0.001" + kThinnest),
    // (the collar's chamfered end V(66) kept within it)
    refused("thinsideplate", "V(20) = 0.001\nV(66) = 0.0005", 13,
            "IVTAGH1KT1_SOLID13: the side plate's thickness V(20) = 0.001" + kThinnest),
    refused("nosideplatehole", "V(21) = 0", 13,
            "IVTAGH1KT1_SOLID13: the side plate's hole diameter V(21) = 0" + kThinnest),
    refused("flatboss", "V(22) = 0", 13,
            "IVTAGH1KT1_SOLID13: the boss's height at its middle flats V(22) = 0" + kThinnest),
    // A rear section shorter than the front one puts the pocket wall behind the housing's base,
    // which every code refuses before the model's own thickness rule.
    refused("norear13", "V(64) = 0.001", 13,
            "IVTAGH1KT1_SOLID13: the pocket wall V(14) + V(58) - V(60) = 200 must lie beyond the housing's base "
            "V(14) - V(64) = 399.999 by more than 0.001"),
    refused("thinplugs13", "V(88) = 0.001", 13, "IVTAGH1KT1_SOLID13: the plugs' diameter V(88) = 0.001" + kThinnest),
    // The bored plate's step V(67) = 760 past its top 195 leaves the plate without its strip beyond
    // the step (refused before); a plate ending before the housing's base has none: the pocket wall,
    // where it ends, lies behind the base, and every code refuses that (view 2 drew the front section
    // back over the hub's lug).
    // The seat pieces' top 230 below the step: the seat pieces 29, 30, 34 and 36 hang from the
    // step, piece 29 from 530 before the seat's inner plane to where the chamfered plates meet.
    {.values = "IVTAGH1KT1", .label = "highstep", .changes = "V(67) = 760", .code = 11, .at = kBom, .solids = 85 + 5},
    refused("longplate", "V(60) = 960", 11,
            "IVTAGH1KT1_SOLID11: the pocket wall V(14) + V(58) - V(60) = -520 must lie beyond the housing's base "
            "V(14) - V(64) = 100 by more than 0.001: the front section starts there, the rear section's ribs run "
            "from the base to it"),
    refused("longplate", "V(60) = 960", 21,
            "IVTAGH1KT1_VIEW2: the pocket wall V(14) + V(58) - V(60) = -520 must lie beyond the housing's base "
            "V(14) - V(64) = 100 by more than 0.001: the front section starts there, the rear section's ribs run "
            "from the base to it"),
    drawn("plateatbase", "V(60) = 339.5", 21),
    {.values = "IVTAGH1KT1", .label = "plateatbase", .changes = "V(60) = 339.5", .code = 11, .at = kBom},
    // Views 3 and 6 run the housing's base edge from the rib plates' edge V(33)/2 + (V(29) - V(16))/2
    // = 73 to the ribs' V(15)/2: at one height that edge has no length (error 123 in ARCF2E, refused
    // in every code since), and the outline leaves it out with its fillets. Ribs that low are
    // grooves: V(63) = 60 keeps their mouth open, and the shell's width V(37) = 140 below them
    // leaves the feet their thickness.
    drawn("baseonribs", "V(15) = 146\nV(63) = 60\nV(37) = 140", 61),
    drawn("basenearribs", "V(15) = 147\nV(63) = 60\nV(37) = 140", 61),
    // The collar's chamfered end V(66) = 12 stands within its full height V(20): view 3 drew a
    // thinner collar flared at its end while the detailed model refused the size.
    refused("collarflared", "V(20) = 10.5", 31,
            "IVTAGH1KT1_VIEW3: the seat pieces' middle V(66) = 12 must lie above 0 and below the bored plate's "
            "thickness V(20) = 10.5: the collar's chamfered end stands V(66) high within its full height V(20)"),
    drawn("collarthin", "V(20) = 12.5", 31),
    // View 2's base line runs through that height and the shell's chamfer V(35) - V(17).
    refused("chamferatplates", "V(35) = 273", 21,
            "IVTAGH1KT1_VIEW2: the housing's base line from the rib plates' edge V(33)/2 + (V(29) - V(16))/2 = 73 to "
            "the shell's chamfer V(35) - V(17) = 73 has no length: the two must differ"),
    drawn("chamfernearplates", "V(35) = 273.5", 21),
    // View 6 runs the end face's edge V(44)/2 from there.
    refused("endfaceatplates", "V(44) = 146", 61,
            "IVTAGH1KT1_VIEW6: the housing's base edge from the rib plates' edge V(33)/2 + (V(29) - V(16))/2 = 73 to "
            "the end face's edge V(44)/2 = 73 has no length: the two must differ"),
    drawn("endfacenearplates", "V(44) = 147", 61),
};

std::vector<parttest::Row> withEdgeRows(std::vector<parttest::Row> rows) {
    rows.insert(rows.end(), kEdgeRows.begin(), kEdgeRows.end());
    return rows;
}

const parttest::Table kTable(
    "IVTAGH1KT1",
    withEdgeRows({
        // The detailed model: the hub (x 0 to 100) and the housing from its base point x = 100.
        // 90 solids: the housing's 85 and the hub with its four ribs.
        {.values = "IVTAGH1KT1-housing11",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5,
         .boxes = kDetailedBoxes,
         .whole = kDetailedWhole},
        // A hundredth the size: the slot cutter of tapered pieces 49 and 50 starts a fixed 0.5
        // ahead of them and runs a fixed 1 beyond the shell's length V(80) = 2, so it reaches
        // across the larger wedge of piece 49 (x 1 to 2.6, z 0.6 to 1), which falls into two
        // closed pieces: the file holds one solid more than the kernel built.
        parttest::scaledCopy({.values = "IVTAGH1KT1-housing11",
                              .code = 11,
                              .at = kBom,
                              .solids = 85 + 5,
                              .whole = kDetailedWhole,
                              .stepSolids = 85 + 5 + 1},
                             parttest::kHundredth, {50, 51, 71, 82, 92, 96}),
        // The family's own set builds the same 90 solids, every one valid.
        {.values = "IVTAGH1KT1", .code = 11, .at = kBom, .solids = 85 + 5, .boxes = kOwnDetailedBoxes},
        // Tapered pieces without taper: their wedges have no run and no volume, and are not made
        // (they were built flat and left out of the file): the ten pieces keep their middle prisms,
        // 16 solids fewer, and the model says so (it went without them silently).
        {.values = "IVTAGH1KT1",
         .label = "notaper",
         .changes = "V(71) = 0",
         .code = 11,
         .note = "left out the tapered pieces' wedges (V(71) = 0: ribs without taper)",
         .at = kBom,
         .solids = 85 + 5 - 16,
         .boxes = kOwnDetailedBoxes},
        // Tapered pieces at 90 degrees would take an infinite tangent: every solid would come out flat.
        {.values = "IVTAGH1KT1-housing11",
         .label = "rightangle",
         .changes = "V(71) = 90",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: the tapered pieces' angle V(71) = 90 must lie strictly between -90 "
                  "and 90 degrees"},
        // The detailed model's values in the simplified construction: the rear section, cut off
        // short of the ribs 5 past the end face, lies clear of the bore, which misses it, and the
        // side plate's hole lies beyond the plate (both were refused, the detailed model building
        // the size). The first plug, at y = -120 on the base below the section's end, would stand in
        // the air: the model goes without it, saying so.
        {.values = "IVTAGH1KT1-housing11",
         .code = 13,
         .note = "left out the first plug (at y = V(87) = -120, z = -V(86) = 0 it misses the rear section's end at "
                 "the housing's base V(14) - V(64) = 100 (its pocket or end from V(32) = 5 and V(34) = 15) and the "
                 "hub)",
         .at = kBom,
         .solids = 9},
        // The side plate's hole across the plate's edge is cut out of it as a notch (refused where
        // the views drew the size).
        {.values = "IVTAGH1KT1", .label = "platehole0", .changes = "V(11) = 0", .code = 13, .at = kBom, .solids = 10},
        // One touching the plate's edge y = 0 from within left a face of no width: the simplified
        // model refuses it, and every code with it (the views and the detailed model drew it).
        {.values = "IVTAGH1KT1",
         .label = "plateholetouches",
         .changes = "V(11) = 10",
         .code = 13,
         .status = parttest::kRefused,
         .fault =
             "IVTAGH1KT1: IVTAGH1KT1_SOLID13: the side plate's hole V(21) = 20 at V(13) = 60 from its edge and y = "
             "V(11) = 10 must lie inside the plate"},
        {.values = "IVTAGH1KT1",
         .label = "plateholetouches",
         .changes = "V(11) = 10",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW2: the side plate's hole V(21) = 20 at V(13) = 60 from its edge and y = "
                  "V(11) = 10 must lie inside the plate"},
        // The slot angle along the base line: the lower tab's closing side runs along it and has no
        // end there, so the housing is built without its shell, and says so naming V(51); the slot
        // of tapered piece 50 has no width and cuts nothing. At 90 degrees that tab crosses the
        // shell's outline: refused by its values. The first socket head (y = -120, z = 0) stands on
        // the bored plate as well, and stays.
        {.values = "IVTAGH1KT1-housing11",
         .label = "flatlowertab",
         .changes = "V(51) = 0",
         .code = 11,
         .note = "left out the housing's filleted shell 51 (its lower tab (from V(38) = 50: V(40) = 20 at the angle "
                 "V(51) + 90, then V(41) = 10 at V(51) + 180 with V(51) = 0) runs along its side z = V(37)/2 = 80 and "
                 "does not close on it)",
         .at = kBom,
         .solids = 85 + 5 - 1},
        refusedHousing("slot90", "V(51) = 90",
                       "the shell's lower tab (from V(38) = 50: V(40) = 20 at the angle V(51) + 90, then V(41) = 10 "
                       "at V(51) + 180 with V(51) = 90) must close on its side z = V(37)/2 = 80 without crossing or "
                       "touching the shell's outline"),
        // Values that leave a piece of the housing without volume are refused before anything is
        // built, naming the value: the foot ribs without slope, the end pieces without height (end
        // piece 58), the cylinder and the hole of chamfered plate 52 without diameter.
        refusedHousing("flatribs", "V(82) = 0",
                       "the foot ribs' angle V(82) = 0 must lie strictly between 0 and 180 degrees"),
        refusedHousing("flatendpieces", "V(46) = 0", "the end pieces' height V(46) = 0 must be greater than 0"),
        refusedHousing("nocylinder", "V(89) = 0", "the cylinder's diameter V(89) = 0 must be greater than 0"),
        // Web pieces and end piece 58 without width; seat pieces whose middle is wider than the bored
        // plate (they were built turned inside out, without a word).
        refusedHousing("flatwebs", "V(39) = 0", "the web pieces' width V(39) = 0 must be greater than 0"),
        refusedHousing("flatendpiece", "V(49) = 0", "end piece 58's half width V(49) = 0 must be greater than 0"),
        refusedHousing("wideseat", "V(66) = 30",
                       "the seat pieces' middle V(66) = 30 must lie above 0 and below the bored plate's thickness "
                       "V(20) = 20"),
        // On the family's own set: the shell's chamfer starting below its lower tab (its outline would
        // run back across the tabs), the bored plate ending at its bore's edge (a sliver) and its
        // shell's side crossing itself; a bore clear above the plate cuts nothing: the plate is built
        // whole (it was refused, every view drawing it).
        {.values = "IVTAGH1KT1",
         .label = "shellback",
         .changes = "V(35) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: the shell's stations V(46) = 30, V(38) = 230 and V(35) = 0 must "
                  "run one way along its side"},
        // A bore touching the bored plate's edge from outside (the plate's top at the bore's lowest
        // point) cuts nothing: the plate is built whole (it was refused, the views and the
        // simplified model drawing it, as on the family's code 30 to 70 sets). One touching it from
        // within would leave a wall of no width (cut as a notch, the kernel's cut came out open):
        // refused. One over all of the plate would leave nothing of it.
        // The shell lowered with the plate (to V(31) - V(17) = 70) leaves the first socket head
        // (y 108 to 132) on nothing: the model goes without it, saying so.
        {.values = "IVTAGH1KT1",
         .label = "platetouchesbore",
         .changes = "V(31) = 270",
         .code = 11,
         .note = "left out the first socket head 7 (at y = V(87) = 120, z = -V(86) = -40, V(88) = 24 across, it "
                 "reaches neither the bored plate nor the hub, nor the shell's section, which stands up to V(31) - "
                 "V(17) = 70 between z = +-V(39)/2 = 60, its chamfer out to V(35) - V(17) = 120 at z = +-V(37)/2 = 80: "
                 "it would stand apart from the housing)",
         .at = kBom,
         .solids = 90 - 4},
        {.values = "IVTAGH1KT1",
         .label = "boretouchesplatewithin",
         .changes = "V(11) = 60",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: the bore at V(11) = 60, V(13) = 60 of diameter V(21) = 20 must lie "
                  "inside the bored plate (up to V(31) = 395 and V(67) = 190)"},
        // Every code refuses what the detailed model cannot build (the views and the simplified
        // model drew it).
        {.values = "IVTAGH1KT1",
         .label = "boretouchesplatewithin",
         .changes = "V(11) = 60",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID13: the bore at V(11) = 60, V(13) = 60 of diameter V(21) = 20 must lie "
                  "inside the bored plate"},
        {.values = "IVTAGH1KT1",
         .label = "boretouchesplatewithin",
         .changes = "V(11) = 60",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW5: the bore at V(11) = 60, V(13) = 60 of diameter V(21) = 20 must lie "
                  "inside the bored plate"},
        {.values = "IVTAGH1KT1",
         .label = "boreoverplate",
         .changes = "V(21) = 1000",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: the bore at V(11) = 80, V(13) = 60 of diameter V(21) = 1000 must "
                  "not cover all of the bored plate (up to V(31) = 395 and V(67) = 190)"},
        // The shell's chamfer back from V(35) = 320 to V(31) = 0 runs its side across itself: the
        // housing goes without the shell, saying so (model 11 alone refused it).
        {.values = "IVTAGH1KT1",
         .label = "plateshort",
         .changes = "V(31) = 0",
         .code = 11,
         .note = "left out the housing's filleted shell 51 (its side (V(46) = 30 to V(35) = 320 and V(31) = 0 at the "
                 "half heights V(37)/2 = 80 and V(39)/2 = 60) crosses or touches itself)" +
                 kHeadLeftOut,
         .at = kBom,
         .solids = 85 + 5 - 1 - 4},
        {.values = "IVTAGH1KT1", .label = "boreclear", .changes = "V(11) = 250", .code = 11, .at = kBom},
        // The shell's tabs on the family's own set: the upper tab's second side V(41) at V(50)
        // reaches above the side z = 80, and its closing side runs on towards the construction
        // point behind the foot line, so the outline runs back along the side across the tab (at
        // -90 to 2 degrees, and from 95 to 180); at 10 and 11 degrees its closing side is shorter
        // than its fillets of V(79) = 1, which shrink to fit (it was refused while the views drew
        // the size); a lower tab leaning back crosses the side. Each was built inside out
        // or across itself without a word. At 5 degrees the tab reaches above the side (its corner
        // at z = 81.08, rounded to 81.027) and closes ahead of itself: built, the shell a sound
        // solid (as from 3 to 9, 12 to 90 and -175 to -95 degrees).
        shellTab("tabflat", "V(50) = 0",
                 "the shell's upper tab (from z = V(49) = 70 at V(46) = 30: V(90) = 10 at the angle V(50) + 90, "
                 "then V(41) = 12 at V(50) = 0) must close on its side z = V(37)/2 = 80 without crossing or "
                 "touching the shell's outline"),
        shellTab("tabback", "V(50) = 120",
                 "the shell's upper tab (from z = V(49) = 70 at V(46) = 30: V(90) = 10 at the angle V(50) + 90, "
                 "then V(41) = 12 at V(50) = 120) must close on its side z = V(37)/2 = 80 without crossing or "
                 "touching the shell's outline"),
        {.values = "IVTAGH1KT1",
         .label = "tabshort",
         .changes = "V(50) = 10",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5},
        shellTab("lowertabback", "V(51) = -25",
                 "the shell's lower tab (from V(38) = 230: V(40) = 20 at the angle V(51) + 90, then V(41) = 12 at "
                 "V(51) + 180 with V(51) = -25) must close on its side z = V(37)/2 = 80 without crossing or "
                 "touching the shell's outline"),
        shellTab("negativefillet", "V(79) = -1", "the shell's fillet radius V(79) = -1 must not be negative"),
        // Pieces without width on the family's own set, refused naming the value: the foot plates
        // (delivered without them, with a kernel message), the main block, the hub's ribs and the
        // end pieces set in by half the end face's height (each reported only as not built).
        shellTab("nofootplates", "V(63) = 0", "the foot plates' width V(63) = 0 must be greater than 0"),
        shellTab("flatmainblock", "V(22) = 0",
                 "the main block's height at its middle flats V(22) = 0 must be greater than 0"),
        {.values = "IVTAGH1KT1",
         .label = "nohubribs",
         .changes = "V(30) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11_PART1: the hub's rib thickness V(30) = 0 must lie above 0 and "
                  "below the hub's diameter V(33) = 100"},
        shellTab("wideflanks", "V(47) = 80",
                 "the end face's flanks V(47) = 80 must lie above 0 and below half the end face's height V(44)/2 = "
                 "80"),
        {.values = "IVTAGH1KT1",
         .label = "tabup",
         .changes = "V(50) = 5",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5,
         .boxes = {{100, -170, -81.027, 120, 195, 81.027}}},
        // The family's own set with the lower tab along the shell's side: delivered without the
        // shell, naming it and V(51); every other piece as on the set itself.
        {.values = "IVTAGH1KT1",
         .label = "noshell",
         .changes = "V(51) = 0",
         .code = 11,
         .note = kNoShell,
         .at = kBom,
         .solids = 85 + 5 - 1 - 4,
         .boxes = {kOwnDetailedBoxes.begin() + 1, kOwnDetailedBoxes.end()}},
        // The simplified model's bore of no size: refused by name (the sections and the grey
        // cylinder were reported not built).
        {.values = "IVTAGH1KT1",
         .label = "nobore",
         .changes = "V(89) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID13: the bore's diameter V(89) = 0 must be greater than 0"},
        {.values = "IVTAGH1KT1", .code = 12, .status = kNotServed},
        {.values = "IVTAGH1KT1",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = {{"solid_surface_deepskyblue4", 7}, {"solid_surface_lightgrey", 1}, {"solid_surface_lightgray", 2}},
         .boxes = {kPlugAlongX, kPlugAlongY, {0, -50, -50, 100, 50, 50}, {400, 50, -50, 440, 150, 50}},
         .whole = kWhole},
        {.values = "IVTAGH1KT1", .code = 21, .at = kLow, .extents = kView2},
        {.values = "IVTAGH1KT1", .code = 22, .status = kNotServed},
        {.values = "IVTAGH1KT1", .code = 23, .at = kLow, .extents = kView2},
        {.values = "IVTAGH1KT1", .code = 31, .at = kHalf, .counts = {{"CIRCLE", 0}}},
        {.values = "IVTAGH1KT1", .code = 41, .at = kLow, .counts = {{"CIRCLE", 2}}},
        {.values = "IVTAGH1KT1",
         .code = 51,
         .at = kLow,
         .counts = {{"CIRCLE", 1}},
         .extents = {{-123, -203, 123, 233}}},
        {.values = "IVTAGH1KT1", .code = 61, .at = kHalf, .counts = {{"CIRCLE", 1}}},
        // A fillet radius of 0 is no fillet: the steps of views 2, 3 and 6 meet in sharp corners.
        {.values = "IVTAGH1KT1",
         .label = "nofillet",
         .changes = "V(81) = 0",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH1KT1", .label = "nofillet", .changes = "V(81) = 0", .code = 31, .at = kHalf},
        {.values = "IVTAGH1KT1", .label = "nofillet", .changes = "V(81) = 0", .code = 61, .at = kHalf},
        // Ribs of square flanks (no taper) draw their edges without the small triangles; a taper
        // of 90 degrees has no tangent and is refused naming it, as the detailed model does.
        {.values = "IVTAGH1KT1",
         .label = "squareribs",
         .changes = "V(71) = 0",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH1KT1",
         .label = "flatribs",
         .changes = "V(71) = 90",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW2: the tapered pieces' angle V(71) = 90 must lie strictly between -90 "
                  "and 90 degrees"},
        // The side plate's 45-degree corner starting on the hub's top edge or below it cuts the
        // plate's edge away: view 2's outline runs along the hub's edge to where the corner meets
        // it (once refused in every code, view 2's step having no length or turning down across
        // the hub). The models and the other views draw the size as well, also where the corner
        // meets the hub's edge before the tangents' start V(72) or the hub's start (once refused
        // in every code): the plate's face then lies before the hub's start.
        // Values that leave a view without a drawing are refused before it draws, naming them: a
        // front tip of no height (view 3), a bore of no diameter (view 5, as the simplified model).
        {.values = "IVTAGH1KT1", .label = "corneronhub", .changes = "V(19) = 0", .code = 21, .at = kLow},
        {.values = "IVTAGH1KT1", .label = "cornerbelowhub", .changes = "V(19) = -10", .code = 21, .at = kLow},
        {.values = "IVTAGH1KT1", .label = "cornerbelowhub", .changes = "V(19) = -10", .code = 11, .at = kBom},
        {.values = "IVTAGH1KT1", .label = "cornerbelowhub", .changes = "V(19) = -10", .code = 51, .at = kLow},
        // The edge from the hub's corner (60, 50) through the rib plates' corner (100, 73) meets the
        // seat's edge x = 140 at y = 96, above the step V(67) = 90: it meets the shoulder, which
        // rises more steeply, at (154.1, 104.1) and is filleted to it there, the seat's edge under
        // it left out (the fillet onto the seat's edge ran it back down past the step, the edge on
        // across the shoulder).
        {.values = "IVTAGH1KT1", .label = "edgeonshoulder", .changes = "V(67) = 90", .code = 21, .at = kLow},
        // The seat's step V(67) above the side plate's top 230, its shoulder running down to V(69) =
        // 210: the seat's edge and the shoulder end on the top (they ran on above it), and with the
        // step 290 or more above the shoulder's end the plate's 45-degree corner would turn back
        // over its face x = 60 (the outline crossed itself): the corner is square, the shoulder cut
        // off at the face or left out. The models build these sizes as well.
        {.values = "IVTAGH1KT1",
         .label = "stepabovetop",
         .changes = "V(67) = 240",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH1KT1",
         .label = "cornerturned",
         .changes = "V(67) = 300",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH1KT1", .label = "cornerturned", .changes = "V(67) = 300", .code = 13, .at = kBom},
        // View 4 draws the seat's lines under the cap's top and 45-degree corners (they stood above them).
        {.values = "IVTAGH1KT1",
         .label = "stepabovetop",
         .changes = "V(67) = 240",
         .code = 41,
         .at = kLow,
         .extents = kView4},
        {.values = "IVTAGH1KT1", .label = "stepbycorner", .changes = "V(67) = 228", .code = 41, .at = kLow},
        {.values = "IVTAGH1KT1", .label = "cornersquare", .changes = "V(67) = 290", .code = 21, .at = kLow},
        // The side plate's corner ending on the pocket wall x = 200 (V(67) = 150) and just past it.
        {.values = "IVTAGH1KT1", .label = "corneratwall", .changes = "V(67) = 150", .code = 21, .at = kLow},
        {.values = "IVTAGH1KT1", .label = "cornerjustpastwall", .changes = "V(67) = 149.5", .code = 21, .at = kLow},
        // The seat's top V(69) = 250 above the side plate's top: the shoulder ends on it, the seat's
        // top and the pocket wall's rise from it are left out (they stood above the outline).
        {.values = "IVTAGH1KT1",
         .label = "shoulderabovetop",
         .changes = "V(69) = 250",
         .code = 21,
         .at = kLow,
         .extents = kView2},
        {.values = "IVTAGH1KT1",
         .label = "cornerbeforetangents",
         .changes = "V(70) = 420\nV(12) = 580",
         .code = 21,
         .at = kLow},
        {.values = "IVTAGH1KT1",
         .label = "cornerbeforetangents",
         .changes = "V(70) = 420\nV(12) = 580",
         .code = 13,
         .at = kBom},
        {.values = "IVTAGH1KT1", .label = "cornerabovehub", .changes = "V(19) = 0.5", .code = 11, .at = kBom},
        {.values = "IVTAGH1KT1", .label = "highcorners", .changes = "V(16) = 600", .code = 13, .at = kBom},
        // An end face as high as the sides V(36) = V(44) = 200 whose corner lies on the first rib's
        // foot (V(17) = V(61) + (V(15) - V(36))/2 = 140): the end views' flanks, from V(17) - V(47) =
        // 120 past the foot, ran back onto it and the outline touched itself (error 97 in SORT_EL,
        // naming no value) while the models built the size. The views run from the foot straight to
        // the end face's corner.
        {.values = "IVTAGH1KT1",
         .label = "endonribfoot",
         .changes = "V(44) = 200\nV(17) = 140",
         .code = 41,
         .at = parttest::Point{0, -140}},
        {.values = "IVTAGH1KT1",
         .label = "endonribfoot",
         .changes = "V(44) = 200\nV(17) = 140",
         .code = 51,
         .at = parttest::Point{0, -140}},
        {.values = "IVTAGH1KT1",
         .label = "endonribfoot",
         .changes = "V(44) = 200\nV(17) = 140",
         .code = 13,
         .at = parttest::Point{100, -140, 0}},
        // The end face as high as the sides (V(44) = V(36) = 200) and the first rib moved back to
        // V(61) = 190, its foot before the end face's flanks at V(17) - V(47) = 180: the simplified
        // model's side doubled back along itself there, and every code refused the size. The side
        // runs straight from the foot to the end face, in every code.
        {.values = "IVTAGH1KT1-housing11",
         .label = "flanksbeforefoot",
         .changes = "V(61) = 190",
         .code = 13,
         .note = "left out the first plug (at y = V(87) = -120, z = -V(86) = 0 it misses the rear section's end at "
                 "the housing's base V(14) - V(64) = 100 (its pocket or end from V(32) = 5 and V(34) = 15) and the "
                 "hub)",
         .at = kBom},
        {.values = "IVTAGH1KT1-housing11",
         .label = "flanksbeforefoot",
         .changes = "V(61) = 190",
         .code = 11,
         .at = kBom},
        {.values = "IVTAGH1KT1-housing11",
         .label = "flanksbeforefoot",
         .changes = "V(61) = 190",
         .code = 41,
         .at = kLow},
        {.values = "IVTAGH1KT1",
         .label = "notip",
         .changes = "V(27) = 0",
         .code = 31,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW3: the front tip's height V(27) = 0 must be greater than 0"},
        {.values = "IVTAGH1KT1",
         .label = "nobore",
         .changes = "V(89) = 0",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW5: the bore's diameter V(89) = 0 must be greater than 0"},
        // The main block (y = V(18) - V(26) to V(18) - V(26) + V(23)) stands on chamfered plate 2's
        // face, up to the side plate's top V(18) + V(19) = 230: with its side there it stood apart
        // from the housing (a piece in the air in both models); 1 below, it stands on the plate.
        {.values = "IVTAGH1KT1",
         .label = "blockoffplate",
         .changes = "V(26) = -80",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_VIEW5: the main block from y = V(18) - V(26) = 230 to V(18) - V(26) + "
                  "V(23) = 330 (V(26) = -80, V(23) = 100) must overlap the plate face it stands on, from the foot "
                  "line V(46) - V(17) = -170 to the side plate's top V(18) + V(19) = 230, by more than 0.001: "
                  "otherwise it stands apart from the housing"},
        {.values = "IVTAGH1KT1",
         .label = "blockonplate",
         .changes = "V(26) = -79",
         .code = 11,
         .at = kBom,
         .solids = 85 + 5},
        {.values = "IVTAGH1KT1", .label = "blockonplate", .changes = "V(26) = -79", .code = 13, .at = kBom},
        // The housing's base V(14) - V(64) = 10 before the rib plates' start V(72) = 20 (refused in
        // every code, the plates turning back over the hub): the hub alone reaches the base, and
        // every code goes without its plates, the models saying so (the detailed one its four ribs).
        {.values = "IVTAGH1KT1",
         .label = "hubalone",
         .changes = "V(64) = 390",
         .code = 11,
         .note = kHubAlone11,
         .at = kBomAlone,
         .solids = 85 + 5 - 4},
        {.values = "IVTAGH1KT1",
         .label = "hubalone",
         .changes = "V(64) = 390",
         .code = 13,
         .note = kHubAlone13,
         .at = kBomAlone,
         .solids = 10 - 2},
        drawn("hubalone", "V(64) = 390", 21),
        drawn("hubalone", "V(64) = 390", 31),
        drawn("hubalone", "V(64) = 390", 41),
        drawn("hubalone", "V(64) = 390", 61),
        {.values = "IVTAGH1KT1", .code = 71, .status = kNotServed, .at = kLow},
        {.values = "IVTAGH1KT1", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
    }));
PARTTEST_FAMILY_TABLE(IVTAGH1KT1, kTable);

// The side plate's corner from y = 40 (V(19) = -10), below the hub's top edge y = 50: the outline
// runs along that edge to x = 70, where the corner's line from the top (x = 160, y = 140) meets it,
// and the plate's edge at x = 60 has no line up from the edge.
TEST(IVTAGH1KT1, SidePlateCornerBelowTheHub) {
    const parttest::Drawing& d = kTable.result("IVTAGH1KT1", 21, "cornerbelowhub").drawing;
    EXPECT_GE(d.lineEndsAt(70, 50), 2);
    EXPECT_EQ(d.lineEndsAt(60, 40), 0);
}

// The edge from the hub's corner passes over the step V(67) = 90 onto the shoulder: nothing stands
// on the seat's edge x = 140, and the shoulder starts where the edge's fillet ends, past the step.
TEST(IVTAGH1KT1, EdgeFromTheHubOntoTheShoulder) {
    const parttest::Drawing& d = kTable.result("IVTAGH1KT1", 21, "edgeonshoulder").drawing;
    EXPECT_EQ(d.lineEndsAt(140, 90), 0);
    for (const json& l : d.of("LINE")) EXPECT_FALSE(l["start"][0] == 140 && l["end"][0] == 140) << l.dump();
}

// The step V(67) = 240 above the top: the seat's edge x = 140 ends on the top, where the shoulder
// starts 10 before it (130, 230) down to (110, 210). At V(67) = 300 the plate's corner is square
// (60, 230), the shoulder cut off at the face from (60, 220) to (70, 230).
TEST(IVTAGH1KT1, SeatHeldBelowTheSidePlatesTop) {
    const parttest::Drawing& above = kTable.result("IVTAGH1KT1", 21, "stepabovetop").drawing;
    EXPECT_EQ(above.lineEndsAt(140, 230), 1);
    EXPECT_EQ(above.lineEndsAt(130, 230), 1);
    const parttest::Drawing& turned = kTable.result("IVTAGH1KT1", 21, "cornerturned").drawing;
    EXPECT_EQ(turned.lineEndsAt(60, 230), 2);
    EXPECT_EQ(turned.lineEndsAt(60, 220), 1);
    EXPECT_EQ(turned.lineEndsAt(70, 230), 1);
}

// View 4's cap: the seat's step V(67) = 228 above the start of its 45-degree corners (226, at x =
// -10 and 10): its lines down to the step's end at y = 168, 4 in, start on the corners.
TEST(IVTAGH1KT1, SeatHeldWithinViewFoursCap) {
    const parttest::Drawing& d = kTable.result("IVTAGH1KT1", 41, "stepbycorner").drawing;
    EXPECT_EQ(d.lineEndsAt(-9.875, 226.125, 1e-6), 1);
    EXPECT_EQ(d.lineEndsAt(9.875, 226.125, 1e-6), 1);
    EXPECT_EQ(d.lineEndsAt(-10, 228), 0);
}

// Without the rib plates the side views draw neither the stub from (V(72), V(30)/2) = (20, 10)
// nor the tangent from (20, 50); the family's own set draws both.
TEST(IVTAGH1KT1, SideViewsWithoutTheRibPlates) {
    for (int code : {21, 31, 61}) {
        const parttest::Drawing& alone = kTable.result("IVTAGH1KT1", code, "hubalone").drawing;
        const parttest::Drawing& own = kTable.result("IVTAGH1KT1", code).drawing;
        for (double y : {10.0, 50.0, -10.0}) {
            EXPECT_GE(own.lineEndsAt(20, y), 1) << code << " " << y;
            EXPECT_EQ(alone.lineEndsAt(20, y), 0) << code << " " << y;
        }
    }
}

TEST(IVTAGH1KT1, CodesTwentyOneAndTwentyThreeDrawTheSame) {
    const parttest::Result& a = kTable.result("IVTAGH1KT1", 21);
    const parttest::Result& b = kTable.result("IVTAGH1KT1", 23);
    EXPECT_EQ(a.report["entities"], b.report["entities"]);
    EXPECT_EQ(a.drawing.entities(), b.drawing.entities());
}

// A blank order code takes the first 30 characters of the second description, in both records.
TEST(IVTAGH1KT1, BlankOrderCodeFromTheSecondDescription) {
    const json& bom = kTable.result("IVTAGH1KT1", 13).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][2], "IVTAGH1KT1 240x440");
    EXPECT_EQ(bom["fields"][6], "12.5 kg");
    const json& info = kTable.result("IVTAGH1KT1", 21).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Gear unit GH1 [IVTAGH1KT1 240x440]|Shaft-mounted, ribbed|12.5 kg");
    EXPECT_EQ(info["texts"][0], "TVLIVTAGH1KT1 240x440");
}

// Without its shell the model has no solid in the shell's place (x 100 to 120 from the foot line
// to the pocket's bottom).
TEST(IVTAGH1KT1, NoSolidWhereTheShellIsLeftOut) {
    const parttest::Result& r = kTable.result("IVTAGH1KT1", 11, "noshell");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_FALSE(parttest::holds(r.model->boxes(), kOwnDetailedBoxes[0]));
    EXPECT_TRUE(parttest::holds(kTable.result("IVTAGH1KT1", 11).model->boxes(), kOwnDetailedBoxes[0]));
}

// The 2D set keeps its ten characters, the 3D set is "IVTAGH1KT".
TEST(IVTAGH1KT1, SetNames) {
    EXPECT_EQ(kTable.result("IVTAGH1KT1", 21).report["sets"], json::array({"IVTAGH1KT1"}));
    EXPECT_EQ(kTable.result("IVTAGH1KT1", 13).report["model"]["sets"], json::array({"IVTAGH1KT"}));
}

}  // namespace ivtagh1kt1_family_test
