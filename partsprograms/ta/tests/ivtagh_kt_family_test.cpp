// The ribbed GH families of the second TA part through the real part call: IVTAGH7KT1,
// IVTAGH8KT1, IVTAGH1KT2, IVTAGH7KT2, IVTAGH6KT2 and IVTAGH8KT2 on one root procedure, every code
// of their dispatch, the switches of the main view and the shaft end, the refused hole counts and
// convex ends; the facts of the new pieces checked by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh_kt_family_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;

// Every main set keeps IVTAGH1KT1's housing: the information entity V(17) = 200 below the origin
// in views 2, 4, 5 and 7, V(36)/2 = 100 below in views 3 and 6; the BOM point at (V(14) - V(64),
// -V(17), 0) = (100, -200, 0), in the detailed model's set as well.
const parttest::Point kLow{0, -200};
const parttest::Point kHalf{0, -100};
const parttest::Point kBom{100, -200, 0};

// The two plugs of the simplified model: diameter V(88) = 24, 0.7 x 24 = 16.8 long; the first
// from (V14 - V64 - 0.2 V88, V87, -V86) = (95.2, 120, -40) along x, the second from
// (V14 + V58 - V85, -V17 - 0.2 V88, V84) = (380, -204.8, 60) along y.
const parttest::Box kPlugAlongX{95.2, 108, -52, 112, 132, -28};
const parttest::Box kPlugAlongY{368, -204.8, 48, 392, -188, 72};

// The detailed model: the housing's 85 solids (76 blue, 9 azure), with the holed feet of the
// variant codes 6 and 8 eight red sleeves more; the plain hub's five (blue), or the flanged hub's
// five, six red sleeves and its shaft cylinder (code 7 and 8). On the detailed model's values of
// IVTAGH1KT1 and on each family's own set, whose shell runs from the foot line y = -170 up to 195
// beside the hub (x 100 to 120).
parttest::Row detailed(const char* values, bool holedFeet, bool flangedHub) {
    std::map<std::string, int> styles{{"solid_surface_deepskyblue4", 76 + 5 + (flangedHub ? 1 : 0)},
                                      {"solid_surface_azure3", 9}};
    const int red = (holedFeet ? 8 : 0) + (flangedHub ? 6 : 0);
    if (red) styles["solid_surface_red"] = red;
    parttest::Row row{
        .values = values, .code = 11, .at = kBom, .solids = 85 + 5 + red + (flangedHub ? 1 : 0), .styles = styles};
    if (std::string(values) != "IVTAGH1KT1-housing11") {
        row.boxes = {{100, -170, -80, 120, 195, 80}};
        return row;
    }
    // IVTAGH7KT1 and IVTAGH7KT2 hand the housing V93 to V98 as its foot holes (rows at y = 220 and
    // -120, 200 apart, diameter 18, 50 from the plates' end); the others V98 to V103.
    if (!flangedHub && holedFeet) {
        row.label = "feet";
        row.changes = "V(93) = 220\nV(94) = 120\nV(95) = 200\nV(96) = 18\nV(97) = 0\nV(98) = 50";
    }
    return row;
}

// The note of the first socket head, which stands on the shell alone on the families' own sets
// and goes with it.
const std::string kHeadLeftOut =
    "; left out the first socket head 7 (it stands in the housing's filleted shell 51, which the housing goes "
    "without)";

// The family's own set with the lower tab along the shell's side (V(51) = 0): the tab has no end
// on the side, so the model is delivered without its shell, with a note naming it and V(51).
parttest::Row withoutShell(const char* family, bool holedFeet, bool flangedHub) {
    parttest::Row row = detailed(family, holedFeet, flangedHub);
    row.label = "noshell";
    row.changes = "V(51) = 0";
    // The first socket head stands on the shell alone, and goes with it (its four solids).
    row.solids -= 1 + 4;
    row.styles["solid_surface_deepskyblue4"] -= 1;
    row.styles["solid_surface_azure3"] -= 4;
    row.boxes.clear();
    row.note =
        "left out the housing's filleted shell 51 (its lower tab (from V(38) = 230: V(40) = 20 at the angle V(51) + "
        "90, then V(41) = 12 at V(51) + 180 with V(51) = 0) runs along its side z = V(37)/2 = 80 and does not close "
        "on it)" +
        kHeadLeftOut;
    return row;
}

// The simplified model: the hub (three solids, or the flange hub's four), the housing's five and
// the two light grey plugs.
parttest::Row simplified(const char* family, bool flangedHub) {
    return {.values = family,
            .code = 13,
            .at = kBom,
            .solids = (flangedHub ? 4 : 3) + 5 + 2,
            .styles = {{"solid_surface_deepskyblue4", (flangedHub ? 4 : 3) + 4},
                       {"solid_surface_lightgrey", 1},
                       {"solid_surface_lightgray", 2}},
            .boxes = {kPlugAlongX, kPlugAlongY}};
}

// The codes every family answers with its main set.
std::vector<parttest::Row> codes(const char* family, bool holedFeet, bool flangedHub) {
    return {
        detailed("IVTAGH1KT1-housing11", holedFeet, flangedHub),
        detailed(family, holedFeet, flangedHub),
        withoutShell(family, holedFeet, flangedHub),
        {.values = family, .code = 12, .status = kNotServed},
        simplified(family, flangedHub),
        {.values = family, .code = 21, .at = kLow},
        {.values = family, .code = 22, .status = kNotServed},
        {.values = family, .code = 31, .at = kHalf},
        {.values = family, .code = 41, .at = kLow},
        {.values = family, .code = 51, .at = kLow},
        {.values = family, .code = 61, .at = kHalf},
        {.values = family, .code = 71, .status = kNotServed, .at = kLow},
    };
}

// View 4's profiles without their inner fillet V(k) = 0: the corners sharp, the four drawn fillet
// arcs gone (`arcs` left, four fewer than with the family's set).
parttest::Row sharpProfiles(const char* family, int k, int arcs) {
    return {.values = family,
            .label = "sharpprofiles",
            .changes = "V(" + std::to_string(k) + ") = 0",
            .code = 41,
            .at = kLow,
            .counts = {{"ARC", arcs}}};
}

// A value that leaves a view without a drawing: refused before the view draws, naming it.
parttest::Row refusedView(const char* family, const char* label, const char* changes, int code,
                          const std::string& fault) {
    return {.values = family,
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = std::string(family) + ": " + fault};
}

// The holed feet's holes wider than the foot plates (72 across plates 40 wide): the plates had no
// face and were left out without a word (their sleeves in the air); a hole reaching across a plate
// would cut it in pieces: refused naming the diameter V(k) and the values that place the holes
// (`holes`: the values of the rows' y, the spacing, the diameter and the distance from the plates'
// end).
parttest::Row wideFootHoles(const char* family, std::array<int, 4> holes) {
    auto v = [](int k) { return "V(" + std::to_string(k) + ")"; };
    return refusedView(family, "widefootholes", (v(holes[2]) + " = 72").c_str(), 11,
                       "IVTAGH1KT1_SOLID11: the foot holes of diameter " + v(holes[2]) + " = 72 at x = V(64) - " +
                           v(holes[3]) + " = 250 and 50 (" + v(holes[1]) + " = 200 behind) and y = " + v(holes[0]) +
                           " = 100 must lie inside their foot plates (x = 0 to V(64) = 300, y = V(62) - V(63) = 80 "
                           "to V(62) = 120), across an edge or clear of them, neither touching an edge within 0.001 "
                           "nor reaching across a plate");
}

// The rear holes touching the plates' rear end from within (x = 8, the holes 16 across): the
// detailed model would leave a sliver there and refused the size while the views and the simplified
// model drew it; every code refuses it, on behalf of its own routine.
parttest::Row footHolesTouchingWithin(const char* family, std::array<int, 4> holes, int code) {
    auto v = [](int k) { return "V(" + std::to_string(k) + ")"; };
    const std::string routine =
        code == 11 ? "IVTAGH1KT1_SOLID11"
                   : std::string(family) + (code == 13 ? "_SOLID13" : "_VIEW" + std::to_string(code / 10));
    return refusedView(family, "footholestouchwithin", (v(holes[3]) + " = 92").c_str(), code,
                       routine + ": the foot holes of diameter " + v(holes[2]) + " = 16 at x = V(64) - " + v(holes[3]) +
                           " = 208 and 8 (" + v(holes[1]) + " = 200 behind) and y = " + v(holes[0]) +
                           " = 100 must lie inside their foot plates (x = 0 to V(64) = 300, y = V(62) - V(63) = 80 "
                           "to V(62) = 120), across an edge or clear of them, neither touching an edge within 0.001 "
                           "nor reaching across a plate");
}

// The front holes 5 from the plates' end (the distance V(holes[3]) = 5, the holes 16 across) run
// across it: cut out of the four plates as notches, without their four sleeves, said so (the model
// was refused, while the views drew the size). `holes`: the values of the rows' y above and below,
// the spacing, the diameter and the distance.
parttest::Row notchedFootHoles(const char* family, std::array<int, 5> holes, bool flangedHub) {
    auto v = [](int k) { return "V(" + std::to_string(k) + ")"; };
    parttest::Row row = detailed(family, true, flangedHub);
    row.label = "notchedfootholes";
    row.changes = v(holes[4]) + " = 5";
    row.solids -= 4;
    row.styles["solid_surface_red"] -= 4;
    row.boxes.clear();
    row.note = "left out the red sleeves of the foot holes (the foot holes of diameter " + v(holes[3]) +
               " = 16 at x = V(64) - " + v(holes[4]) + " = 295 and 95 (" + v(holes[2]) +
               " = 200 behind): x = 295, y = " + v(holes[0]) +
               " = 100 (y = V(62) - V(63) = 80 to V(62) = 120); x = 295, y = -" + v(holes[1]) +
               " = -100 (y = -V(61) = -120 to V(63) - V(61) = -80): holes across a plate's edge or clear of it)";
    return row;
}

// The lower rear hole 6 in from both the plate's rear end and its lower edge (16 across) crosses
// both edges while the corner lies outside it: it cut the corner off as a piece apart (a sliver
// where it barely did), and the detailed model failed naming no value while the other codes drew
// it. Every code refuses it; 5 in from both, the hole holds the corner and is cut out as a notch.
parttest::Row cornerFootHoles(const char* family, int code) {
    const std::string routine =
        code == 11 ? "IVTAGH1KT1_SOLID11"
                   : std::string(family) + (code == 13 ? "_SOLID13" : "_VIEW" + std::to_string(code / 10));
    return refusedView(family, "footholecorner", "V(99) = 114\nV(103) = 94", code,
                       routine +
                           ": the foot holes of diameter V(101) = 16 at x = V(64) - V(103) = 206 and 6 (V(100) = "
                           "200 behind) and y = -V(99) = -114 must not cut a corner off their foot plates (x = 0 to "
                           "V(64) = 300, y = -V(61) = -120 to V(63) - V(61) = -80): across both edges at a corner, "
                           "they must hold the corner");
}

parttest::Row cornerInFootHole(const char* family) {
    parttest::Row row = detailed(family, true, true);
    row.label = "footholeholdscorner";
    row.changes = "V(99) = 115\nV(103) = 95";
    row.solids -= 6;
    row.styles["solid_surface_red"] -= 6;
    row.boxes.clear();
    row.note =
        "left out the red sleeves of the foot holes (the foot holes of diameter V(101) = 16 at x = V(64) - V(103) = "
        "205 and 5 (V(100) = 200 behind): x = 5, y = V(98) = 100 (y = V(62) - V(63) = 80 to V(62) = 120); x = 205, "
        "y = -V(99) = -115 (y = -V(61) = -120 to V(63) - V(61) = -80); x = 5, y = -V(99) = -115 (y = -V(61) = -120 "
        "to V(63) - V(61) = -80): holes across a plate's edge or clear of it)";
    return row;
}

// The rear holes V(95) = 258 behind the front ones (at 250), 16 across, touch the plates' start
// x = 0 from outside: they cut nothing, as holes clear of the plates, and the plates go without
// the sleeves, said so (the model was refused, while the views drew the size).
parttest::Row touchingFootHoles(const char* family) {
    parttest::Row row = detailed(family, true, false);
    row.label = "touchingfootholes";
    row.changes = "V(95) = 258";
    row.solids -= 4;
    row.styles["solid_surface_red"] -= 4;
    row.boxes.clear();
    row.note =
        "left out the red sleeves of the foot holes (the foot holes of diameter V(96) = 16 at x = V(64) - "
        "V(98) = 250 and -8 (V(95) = 258 behind): x = -8, y = V(93) = 100 (y = V(62) - V(63) = 80 to V(62) = "
        "120); x = -8, y = -V(94) = -100 (y = -V(61) = -120 to V(63) - V(61) = -80): holes across a plate's "
        "edge or clear of it)";
    return row;
}

// Foot holes of no diameter (V(k) = 0): the plates were not built and the refusal named no value.
parttest::Row noFootHoles(const char* family, int k) {
    const std::string v = "V(" + std::to_string(k) + ")";
    return refusedView(family, "nofootholes", (v + " = 0").c_str(), 11,
                       "IVTAGH1KT1_SOLID11: the foot holes' diameter " + v + " = 0 must be above 0");
}

std::vector<parttest::Row> with(std::vector<parttest::Row> rows, std::vector<parttest::Row> more) {
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

const std::string kLongDescription2(80, 'D');
const std::string kLongDescription1(80, 'S');

const parttest::Table kGh7kt1(
    "IVTAGH7KT1",
    with(
        codes("IVTAGH7KT1", true, false),
        {
            {.values = "IVTAGH7KT1", .code = 23, .at = kLow},
            // Seat piece 29's shoulder V(69) = 210 below the bored plate's step: its section turned
            // over itself and the detailed model failed naming no value, the views drawing the size.
            // The step cuts the piece off where it narrows; the model is whole, as it is above the
            // shoulder.
            [] {
                parttest::Row row = detailed("IVTAGH7KT1", true, false);
                row.label = "shoulderbelowstep";
                row.changes = "V(67) = 226";
                return row;
            }(),
            {.values = "IVTAGH7KT1", .label = "shoulderbelowstep", .changes = "V(67) = 226", .code = 41, .at = kLow},
            [] {
                parttest::Row row = detailed("IVTAGH7KT1", true, false);
                row.label = "stepbelowshoulder";
                row.changes = "V(67) = 205";
                return row;
            }(),
            // The second plug (24 across) sunk 12 into the housing: past the end face's end at
            // x = 390 end piece 59 rises by V(47) = 20 over 10 to the main block. With its edge at
            // x = 397 it stood apart from the housing (risen 14 there); every code goes without it
            // (view 6 without its head), and a plug whose edge lies at 395 (risen 10) still reaches
            // the piece and builds.
            {.values = "IVTAGH7KT1",
             .label = "plugunderend",
             .changes = "V(85) = 31",
             .code = 11,
             .note = "left out the second socket head 39 (at x = V(14) + V(58) - V(85) = 409, z = V(84) = 60, V(88) = "
                     "24 across, it stays below the housing: past the end face's end at V(14) - (V(64) - V(65))/2 = "
                     "390, end piece 59 has risen by 14 (V(47) = 20 up to V(14)) at the plug's edge x = 397, beyond "
                     "the V(88)/2 it is sunk into it)",
             .at = kBom},
            {.values = "IVTAGH7KT1",
             .label = "plugunderend",
             .changes = "V(85) = 31",
             .code = 13,
             .note = "left out the second plug (at x = V(14) + V(58) - V(85) = 409, z = V(84) = 60, V(88) = 24 across, "
                     "it stays below the housing: past the end face's end at V(14) - (V(64) - V(65))/2 = 390, end "
                     "piece 59 has risen by 14 (V(47) = 20 up to V(14)) at the plug's edge x = 397, beyond the V(88)/2 "
                     "it is sunk into it)",
             .at = kBom},
            {.values = "IVTAGH7KT1", .label = "plugunderend", .changes = "V(85) = 31", .code = 61, .at = kHalf},
            [] {
                parttest::Row row = detailed("IVTAGH7KT1", true, false);
                row.label = "plugreachesend";
                row.changes = "V(85) = 33";
                return row;
            }(),
            // The tapered pieces 47 and 48 falling 3.47 where their run tapers by 3.4996: the band
            // between their wedges folds 0.03 from its end in a needle 0.0084 thick on average,
            // below the 0.0088 the model's file holds (it came out flat, naming no value). The
            // model goes without the needle, saying so; a fall of 3.468 builds it (0.0089 thick).
            {.values = "IVTAGH7KT1",
             .label = "foldneedle",
             .changes = "V(57) = 113.47",
             .code = 11,
             .note = "left out a sliver of the tapered pieces 47 and 48 (V(57) - V(56) - V(54) - KT = 3.47 (KT = 40) "
                     "against (V(59) - V(58)) tan V(71) = 3.49955: the wedges' band folds in a sliver 0.00842459 "
                     "thick on average, below 0.0088)",
             .at = kBom},
            {.values = "IVTAGH7KT1", .label = "foldneedle", .changes = "V(57) = 113.47", .code = 13, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "foldwedge", .changes = "V(57) = 113.468", .code = 11, .at = kBom},
            // The shell's slot, 41.02 long, with the upper tapered piece's sloping face (falling by
            // 3 over 100) crossing its cut's end 0.003 beyond the cut's top face: the detailed model
            // refused the size every other code draws. The cut ends a little further past the
            // slot, off the face, and the model builds.
            [] {
                parttest::Row row = detailed("IVTAGH7KT1", true, false);
                row.label = "slotendoffface";
                row.changes = "V(37) = 206\nV(80) = 141.02";
                row.boxes.clear();
                return row;
            }(),
            {.values = "IVTAGH7KT1",
             .label = "slotendoffface",
             .changes = "V(37) = 206\nV(80) = 141.02",
             .code = 21,
             .at = kLow},
            wideFootHoles("IVTAGH7KT1", {93, 95, 96, 98}),
            footHolesTouchingWithin("IVTAGH7KT1", {93, 95, 96, 98}, 11),
            footHolesTouchingWithin("IVTAGH7KT1", {93, 95, 96, 98}, 21),
            notchedFootHoles("IVTAGH7KT1", {93, 94, 95, 96, 98}, false),
            touchingFootHoles("IVTAGH7KT1"),
            // Holes across the plates' edges y = +-120 whose rear ones (at x = 4, y = +-113.1, 16
            // across) take the plates' corners at x = 0 by 0.02: the kernel's circle passed inside
            // the corners and left a chip of each, and the model failed with a sliver. The corners
            // are cut off whole.
            [] {
                parttest::Row row = detailed("IVTAGH7KT1", true, false);
                row.label = "cornerfootholes";
                row.changes = "V(93) = 113.1\nV(94) = 113.1\nV(95) = 246";
                row.solids -= 8;
                row.styles["solid_surface_red"] -= 8;
                row.boxes.clear();
                row.note =
                    "left out the red sleeves of the foot holes (the foot holes of diameter V(96) = 16 at x = "
                    "V(64) - V(98) = 250 and 4 (V(95) = 246 behind): x = 250, y = V(93) = 113.1 (y = V(62) - "
                    "V(63) = 80 to V(62) = 120); x = 4, y = V(93) = 113.1 (y = V(62) - V(63) = 80 to V(62) = "
                    "120); x = 250, y = -V(94) = -113.1 (y = -V(61) = -120 to V(63) - V(61) = -80); x = 4, y = "
                    "-V(94) = -113.1 (y = -V(61) = -120 to V(63) - V(61) = -80): holes across a plate's edge or "
                    "clear of it)";
                return row;
            }(),
            noFootHoles("IVTAGH7KT1", 96),
            {.values = "IVTAGH7KT1",
             .label = "nobore",
             .changes = "V(89) = 0",
             .code = 13,
             .status = kRefused,
             .fault = "IVTAGH7KT1: IVTAGH7KT1_SOLID13: the bore's diameter V(89) = 0 must be greater than 0"},
            // Ribs as high as the sides are none: the sections run straight along the sides and the
            // blind holes are drilled from them (model 13 alone refused ribs of no height).
            {.values = "IVTAGH7KT1", .label = "flatribs", .changes = "V(36) = 240", .code = 13, .at = kBom},
            // Blind holes thinner than the file holds left the cut sections unbuilt; holes
            // from both rib faces (V(15) = 240 apart) 120 deep met and cut the sections open;
            // 119 deep they leave a wall.
            {.values = "IVTAGH7KT1",
             .label = "thinholes",
             .changes = "V(96) = 0.001",
             .code = 13,
             .status = kRefused,
             .fault = "IVTAGH7KT1: IVTAGH7KT1_SOLID13: the blind holes' diameter V(96) = 0.001 must be above "
                      "0.0088: a model whose length V(14) + V(58) = 440 holds no solid thinner"},
            {.values = "IVTAGH7KT1",
             .label = "holesmeet",
             .changes = "V(97) = 120",
             .code = 13,
             .status = kRefused,
             .fault = "IVTAGH7KT1: IVTAGH7KT1_SOLID13: the wall between the blind holes V(15) - 2 V(97) = 0 "
                      "must be above 0.0088: a model whose length V(14) + V(58) = 440 holds no solid thinner"},
            {.values = "IVTAGH7KT1",
             .label = "deepholes",
             .changes = "V(97) = 119",
             .code = 13,
             .at = kBom,
             .solids = 3 + 5 + 2},
            // View 2 draws the blind holes end-on: of no diameter they are refused there as
            // in the simplified model.
            refusedView("IVTAGH7KT1", "noholes", "V(96) = 0", 21,
                        "IVTAGH7KT1_VIEW2: the blind holes' diameter V(96) = 0 must be greater than 0"),
            // The foot's chamfer does not fit (V(46) = 120 raises the foot line above it): the
            // inner edge it would end has no length, and the second groove ends on the
            // chamfer line, as IVTAGH1KT1's view draws it (error 121 in PNTI2E before).
            // The hub's end on the housing's base (V(12) = 340 puts it at x = 100): the edge from it
            // to the plates' corner stands along the seat's edge, and the two are drawn as they are
            // (refused in every code before, error 124 in ARCF2E).
            {.values = "IVTAGH7KT1", .label = "endonbase", .changes = "V(12) = 340", .code = 21, .at = kLow},
            // The shaft end's tangents start at the rib plates V(72) before the housing's base V(14) -
            // V(64) = 100, the models ending the plates 0.5 before it: a start at or past that end
            // (the stub and tangents ran back across the lug and the housing's outline, drawn crossed;
            // refused in every code since) leaves the hub without its plates, which reaches the base
            // on its own; every code goes without them. A hub of no length is refused.
            {.values = "IVTAGH7KT1", .label = "platesatbase", .changes = "V(72) = 100", .code = 61, .at = kHalf},
            {.values = "IVTAGH7KT1", .label = "platesnearbase", .changes = "V(72) = 99.5", .code = 61, .at = kHalf},
            {.values = "IVTAGH7KT1",
             .label = "platesnearbase",
             .changes = "V(72) = 99.5",
             .code = 11,
             .note = "left out the hub's ribs (their start V(72) = 99.5 lies at or past their end 0.5 before the "
                     "housing's base, V(14) - V(64) - 0.5 = 99.5: the hub, from x = 0 to the base, reaches the "
                     "housing without them)",
             .at = kBom},
            {.values = "IVTAGH7KT1", .label = "platesbybase", .changes = "V(72) = 99", .code = 61, .at = kHalf},
            // The rib plates' slanted edge ending on the inner step V(37)/2 = 80 at the base (V(29) =
            // 210): view 3 goes without the step's edge and fillet there (it was refused), as without
            // the plates (V(72) = 99.5, the hub's edge V(33)/2 on the step V(37) = 100).
            {.values = "IVTAGH7KT1",
             .label = "platesoninner",
             .changes = "V(29) = 210\nV(44) = 170",
             .code = 31,
             .at = kHalf},
            {.values = "IVTAGH7KT1",
             .label = "hubedgeoninner",
             .changes = "V(72) = 99.5\nV(37) = 100",
             .code = 31,
             .at = kHalf},
            // The inner level V(37) = 206 above the ribs' 200 (h = -3) and the shell's slot V(80) -
            // V(14) + V(64) = 41 long: a cut ending half a unit past the slot passes the upper
            // tapered piece's face 0.0024 beyond its cut's face, a tip the detailed model's file
            // cannot hold (refused there, every other code drawing the size). The cut now ends
            // off the face and every code builds the size, as it does a slot of 43.
            {.values = "IVTAGH7KT1",
             .label = "slottipthin",
             .changes = "V(37) = 206\nV(80) = 141",
             .code = 21,
             .at = kLow},
            {.values = "IVTAGH7KT1",
             .label = "slottipthin",
             .changes = "V(37) = 206\nV(80) = 141",
             .code = 13,
             .at = kBom},
            {.values = "IVTAGH7KT1",
             .label = "slottipthin",
             .changes = "V(37) = 206\nV(80) = 141",
             .code = 11,
             .at = kBom},
            {.values = "IVTAGH7KT1",
             .label = "slottipthick",
             .changes = "V(37) = 206\nV(80) = 143",
             .code = 21,
             .at = kLow},
            {.values = "IVTAGH7KT1",
             .label = "slottipthick",
             .changes = "V(37) = 206\nV(80) = 143",
             .code = 11,
             .at = kBom},
            refusedView("IVTAGH7KT1", "hubatbase", "V(64) = 400", 61,
                        "IVTAGH7KT1_VIEW6: the tangents' start at the rib plates V(72) = 20 must lie before the "
                        "housing's base V(14) - V(64) = 0: the hub's rib plates run from one to the other, and the "
                        "hub, from x = 0 to the base, has no length to reach it without them"),
            // The base 20 behind the hub's start (V(64) = 420; refused in every code before): the
            // hub, without its plates, lies within the housing, as the models build it; the side
            // views draw the base across it, the hub hidden behind.
            {.values = "IVTAGH7KT1", .label = "hubinhousing", .changes = "V(64) = 420", .code = 21, .at = kLow},
            {.values = "IVTAGH7KT1", .label = "hubinhousing", .changes = "V(64) = 420", .code = 61, .at = kHalf},
            {.values = "IVTAGH7KT1",
             .label = "hubinhousing",
             .changes = "V(64) = 420",
             .code = 11,
             .note = "left out the hub's ribs (their start V(72) = 20 lies at or past their end 0.5 before the "
                     "housing's base, V(14) - V(64) - 0.5 = -20.5: the hub, from x = 0 back to the base, lies "
                     "within the housing without them)",
             .at = parttest::Point{-20, -200, 0}},
            // The housing holds the hub within it up to its front plane: one on the hub's start is
            // refused in every code (views 3 and 6 by their own rule on the front plane before).
            refusedView("IVTAGH7KT1", "hubtofront", "V(14) = 0", 31,
                        "IVTAGH7KT1_VIEW3: the front plane V(14) = 0 must lie beyond the hub's front x = 0 with the "
                        "housing's base V(14) - V(64) = -300 behind its start"),
            refusedView("IVTAGH7KT1", "hubtofront", "V(14) = 0", 13,
                        "IVTAGH7KT1_SOLID13: the front plane V(14) = 0 must lie beyond the hub's front x = 0 with the "
                        "housing's base V(14) - V(64) = -300 behind its start"),
            // View 3's side plate and collar edges run from the collar's end back to the pocket wall
            // at x = 200, filleted to its line: V(67) = 150 puts the end on the wall, where the step
            // and its fillet are left out (refused in view 3 alone before, error 123 in ARCF2E
            // earlier); half a unit off it draws the step.
            {.values = "IVTAGH7KT1", .label = "collaronwall", .changes = "V(67) = 150", .code = 31, .at = kHalf},
            {.values = "IVTAGH7KT1", .label = "collarnearwall", .changes = "V(67) = 150.5", .code = 31, .at = kHalf},
            // Ribs lower than the sides are grooves: the simplified model drills the blind holes
            // into the grooves' floors, their cylinders reaching past the sides' faces too (it
            // refused the size, the cut sections having come out inside out where a hole missed a
            // floor), and the end views draw them from the floors (refused there while the models
            // built the size). A hole wholly beside a floor opens on the sides' face, and the end views
            // draw it from there (V(93) = 70: 62 to 78 below the floor from 80); one across a floor's
            // edge opens on both (V(93) = 80: 72 to 88), and the end views draw it from the sides'
            // face as well (it was refused in every code).
            {.values = "IVTAGH7KT1", .label = "grooves13", .changes = "V(15) = 180", .code = 13, .at = kBom},
            // The rear section's end V(32) - V(17) = 36 within the bore's radius 40: the bore is cut
            // out of it as a notch, before the blind holes (it was refused, the other codes drawing it).
            {.values = "IVTAGH7KT1",
             .label = "boreacrossrear",
             .changes = "V(17) = 364",
             .code = 13,
             .note =
                 "left out the first plug (at y = V(87) = 120, z = -V(86) = -40 it misses the rear section's end at "
                 "the "
                 "housing's base V(14) - V(64) = 100 (its pocket or end from V(32) = 400 and V(34) = 350) and the hub)",
             .at = parttest::Point{100, -364, 0}},
            {.values = "IVTAGH7KT1", .label = "grooves41", .changes = "V(15) = 180", .code = 41, .at = kLow},
            {.values = "IVTAGH7KT1", .label = "grooves51", .changes = "V(15) = 180", .code = 51, .at = kLow},
            {.values = "IVTAGH7KT1",
             .label = "holebesidegroove",
             .changes = "V(15) = 180\nV(93) = 70",
             .code = 41,
             .at = kLow},
            {.values = "IVTAGH7KT1",
             .label = "holebesidegroove",
             .changes = "V(15) = 180\nV(93) = 70",
             .code = 13,
             .at = kBom},
            {.values = "IVTAGH7KT1",
             .label = "holeacrossgroove",
             .changes = "V(15) = 180\nV(93) = 80",
             .code = 41,
             .at = kLow},
            {.values = "IVTAGH7KT1",
             .label = "holeacrossgroove",
             .changes = "V(15) = 180\nV(93) = 80",
             .code = 13,
             .at = kBom},
            // The detailed model takes V(93) as its foot holes' row: across the foot plates' edge it
            // goes without their red sleeves, saying so.
            {.values = "IVTAGH7KT1",
             .label = "holeacrossgroove",
             .changes = "V(15) = 180\nV(93) = 80",
             .code = 11,
             .note = "left out the red sleeves of the foot holes (the foot holes of diameter V(96) = 16 at x = V(64) "
                     "- V(98) = 250 and 50 (V(95) = 200 behind): x = 250, y = V(93) = 80 (y = V(62) - V(63) = 80 to "
                     "V(62) = 120); x = 50, y = V(93) = 80 (y = V(62) - V(63) = 80 to V(62) = 120): holes across a "
                     "plate's edge or clear of it)",
             .at = kBom},
            // The end views' 45-degree flanks close the grooves' mouth at V(36) - V(15) = V(63): the
            // outline touched itself there (error 97 in SORT_EL, naming no value) while the models
            // built the size. Every code refuses it; a groove one unit shallower draws.
            refusedView("IVTAGH7KT1", "groovesclosed", "V(36) = 280\nV(49) = 81.5", 41,
                        "IVTAGH7KT1_VIEW4: with V(15) = 240 below V(36) = 280 the ribs are grooves, whose mouth "
                        "V(63) - (V(36) - V(15)) = 0 must be above 0.001: the end views run their flanks at 45 "
                        "degrees from the floor V(63) = 40 wide"),
            refusedView("IVTAGH7KT1", "groovesclosed", "V(36) = 280\nV(49) = 81.5", 11,
                        "IVTAGH7KT1_SOLID11: with V(15) = 240 below V(36) = 280 the ribs are grooves, whose mouth"),
            {.values = "IVTAGH7KT1",
             .label = "groovesnarrow",
             .changes = "V(36) = 279\nV(49) = 81.5",
             .code = 41,
             .at = kLow},
            // The bored plate's bore V(21) = 20 at V(11) = 60 touches the hub's top edge V(33)/2 = 50,
            // and at V(13) = 50 the plate's start x = 0 from within: refused by name (the plate was
            // not built, naming no value; cut as a notch, the kernel's cut came out open on other
            // sizes); half a unit higher it lies inside.
            {.values = "IVTAGH7KT1",
             .label = "boreonhub",
             .changes = "V(11) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVTAGH7KT1: IVTAGH1KT1_SOLID11: the bore at V(11) = 60, V(13) = 15 of diameter V(21) = 20 "
                      "must lie inside the bored plate"},
            {.values = "IVTAGH7KT1",
             .label = "boreonbase",
             .changes = "V(12) = 380\nV(70) = 300\nV(13) = 50",
             .code = 11,
             .status = kRefused,
             .fault = "IVTAGH7KT1: IVTAGH1KT1_SOLID11: the bore at V(11) = 80, V(13) = 50 of diameter V(21) = 20 "
                      "must lie inside the bored plate"},
            {.values = "IVTAGH7KT1", .label = "boreoffhub", .changes = "V(11) = 60.5", .code = 11, .at = kBom},
            // The groove's end V(80) = 300 on the corner blocks' station V(60) - V(58) + V(14) - V(64):
            // chamfered plate 3 has no depth, and the detailed model goes without it (it was refused
            // there alone, the other codes building); 0.01 off it the plate is built.
            {.values = "IVTAGH7KT1",
             .label = "plate3nodepth",
             .changes = "V(80) = 300",
             .code = 11,
             .note = "left out the chamfered plate 53 (V(80) = V(60) - V(58) + V(14) - V(64) = 300: a plate of no "
                     "depth)",
             .at = kBom},
            {.values = "IVTAGH7KT1", .label = "plate3nodepth", .changes = "V(80) = 300", .code = 13, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "plate3short", .changes = "V(80) = 300.01", .code = 11, .at = kBom},
            // 0.005 off the station the plate is thinner than the model's file holds (0.0088 of its
            // 440): the detailed model goes without it as well (it refused the size alone).
            {.values = "IVTAGH7KT1",
             .label = "plate3sliver",
             .changes = "V(80) = 300.005",
             .code = 11,
             .note = "left out the chamfered plate 53 (V(80) = 300.005 within 0.005 of V(60) - V(58) + V(14) - "
                     "V(64) = 300: a plate thinner than 0.0088)",
             .at = kBom},
            // The groove ending at the main block's start V(80) = V(14) leaves end piece 56 (from that
            // start back to the groove's end) no length, and halfway to V(65), at 390, end piece 57:
            // the detailed model goes without the piece by name (it failed, naming no value; the
            // other codes build both sizes); 0.01 off either the piece is built.
            {.values = "IVTAGH7KT1",
             .label = "end56nolength",
             .changes = "V(80) = 400",
             .code = 11,
             .note = "left out the end piece 56 (V(80) = 400 at V(14) = 400: an end piece of no length)",
             .at = kBom},
            {.values = "IVTAGH7KT1",
             .label = "end57nolength",
             .changes = "V(80) = 390",
             .code = 11,
             .note = "left out the end piece 57 (V(80) = 390 at (V(65) - V(64))/2 + V(14) = 390: an end piece of no "
                     "length)",
             .at = kBom},
            // 0.004 past it the piece came out flat, naming no value: thinner than the model's file
            // holds (0.0088), it is left out as well.
            {.values = "IVTAGH7KT1",
             .label = "end56sliver",
             .changes = "V(80) = 400.004",
             .code = 11,
             .note = "left out the end piece 56 (V(80) = 400.004 at V(14) = 400: an end piece thinner than 0.0088)",
             .at = kBom},
            {.values = "IVTAGH7KT1", .label = "end56short", .changes = "V(80) = 400.01", .code = 11, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "end57short", .changes = "V(80) = 389.99", .code = 11, .at = kBom},
            // The bored plate (x 0 to 100, y from the hub's 50 to 195) steps up to V(67) = 190 at
            // x = V(64) + V(58) - V(70) = 70. A step past its top or its end, refused before, leaves
            // the plate without it; a bore across the step is cut out of the plate; a step before
            // its start leaves the strip above it alone, which the bore at y = 80 misses: the plate is
            // built whole (it was refused, every view drawing it).
            {.values = "IVTAGH7KT1", .label = "steppasttop", .changes = "V(31) = 385", .code = 11, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "steppastend", .changes = "V(70) = 230", .code = 11, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "boreacrossstep", .changes = "V(13) = 30", .code = 11, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "stepbeforestart", .changes = "V(70) = 350", .code = 11, .at = kBom},
            {.values = "IVTAGH7KT1", .label = "highfoot", .changes = "V(46) = 120", .code = 41, .at = kLow},
            {.values = "IVTAGH7KT1", .label = "tallribs", .changes = "V(15) = 640", .code = 41, .at = kLow},
            // Ribs so tall that their outer flank runs past the rear section's end face: the
            // simplified model cannot build the section (its outline crosses itself), and every
            // code refuses the size (view 4 and the detailed model drew it).
            refusedView("IVTAGH7KT1", "widebody", "V(15) = 960", 41,
                        "IVTAGH7KT1_VIEW4: the rear section's end face V(32) - V(17) = 200 must lie beyond the "
                        "second rib's outer flank V(62) + T = 221.821 (T the flanks' run, from V(82), V(15) and "
                        "V(36)), or the section's outline cross itself"),
            {.values = "IVTAGH7KT1", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
            {.values = "IVTAGH7KT1", .code = 81, .status = kNotServed, .at = parttest::Point{0, 0}},
            {.values = "IVTAGH7KT1", .code = -11, .status = kNotServed},
            {.values = "IVTAGH7KT1",
             .label = "longtexts",
             .changes = "T(100) = \"" + kLongDescription1 + "\"\nT(101) = \"" + kLongDescription2 + "\"\nT(104) = \"\"",
             .code = 21,
             .at = kLow},
        }));
PARTTEST_FAMILY_TABLE(IVTAGH7KT1, kGh7kt1);

const parttest::Table kGh8kt1(
    "IVTAGH8KT1",
    with(codes("IVTAGH8KT1", true, true),
         {
             wideFootHoles("IVTAGH8KT1", {98, 100, 101, 103}),
             footHolesTouchingWithin("IVTAGH8KT1", {98, 100, 101, 103}, 13),
             footHolesTouchingWithin("IVTAGH8KT1", {98, 100, 101, 103}, 41),
             notchedFootHoles("IVTAGH8KT1", {98, 99, 100, 101, 103}, true),
             cornerFootHoles("IVTAGH8KT1", 11),
             cornerFootHoles("IVTAGH8KT1", 13),
             cornerFootHoles("IVTAGH8KT1", 41),
             cornerInFootHole("IVTAGH8KT1"),
             noFootHoles("IVTAGH8KT1", 101),
             // The flange hub within the housing, the base 20 behind the hub's start and its shaft
             // piece's end V(97) = 10 (refused in every code before): view 2 draws the base across
             // the hub, its shaft piece hidden behind; the models build it there.
             {.values = "IVTAGH8KT1", .label = "hubinhousing", .changes = "V(64) = 420", .code = 21, .at = kLow},
             {.values = "IVTAGH8KT1",
              .label = "hubinhousing",
              .changes = "V(64) = 420",
              .code = 13,
              .note = "left out the hub's rib plates (their start V(72) = 20 lies at or past their end 0.5 before "
                      "the housing's base, V(14) - V(64) - 0.5 = -20.5: the hub, from x = 0 back to the base (its "
                      "flange from V(97) = 10 back to it), lies within the housing without them)",
              .at = parttest::Point{-20, -200, 0}},
             // The shell's slot cuts the tapered pieces 49 and 50 from its lower tab V(38) on: 0.5 past
             // the wedges' side V(35) it left a tip of 0.02 cut off from them, a sliver (the model
             // failed, naming no value). The slot now reaches past the wedges' side and takes the tip.
             [] {
                 parttest::Row row = detailed("IVTAGH8KT1", true, true);
                 row.label = "slotpasttaper";
                 row.changes = "V(35) = 229.5";
                 row.note =
                     "left out the housing's filleted shell 51 (its stations V(46) = 30, V(38) = 230 and V(35) = "
                     "229.5 do not run one way along its side: its outline would fold back over itself)" +
                     kHeadLeftOut;
                 row.boxes = {};
                 // The slot runs across one of piece 49's wedges, which it cuts in two solids; the
                 // first socket head goes with the shell.
                 row.solids += 1 - 4;
                 row.styles["solid_surface_deepskyblue4"] += 1;
                 row.styles["solid_surface_azure3"] -= 4;
                 return row;
             }(),
             // The foot line V(46) on the end face's flanks V(47): the end pieces 56, 60 and 61 there
             // have no height, three solids fewer, said so (they were not built, naming no value).
             {.values = "IVTAGH8KT1",
              .label = "flatendpieces",
              .changes = "V(46) = 20",
              .code = 11,
              .note = "left out the end pieces 56, 60 and 61 (V(46) = V(47) = 20: end pieces of no height)",
              .at = kBom,
              .solids = 105 - 3},
             // The end pieces 59, 60 and 61 run from the main block's start V(64) halfway to V(65):
             // on one station they have no length, three solids fewer, said so (end piece 59 was not
             // built, naming no value).
             {.values = "IVTAGH8KT1",
              .label = "flatendpieces59",
              .changes = "V(65) = 300",
              .code = 11,
              .note = "left out the end pieces 59, 60 and 61 (V(64) = V(65) = 300: end pieces of no length)",
              .at = kBom,
              .solids = 105 - 3},
             // The web pieces 14, 17 and 18 run from the station V(31) to V(32): on one station they
             // have no volume, three solids fewer, said so (web piece 14 was not built, naming no value).
             {.values = "IVTAGH8KT1",
              .label = "flatwebpieces",
              .changes = "V(32) = 395",
              .code = 11,
              .note = "left out the web pieces 14, 17 and 18 (V(31) = V(32) = 395: web pieces of no volume)",
              .at = kBom,
              .solids = 105 - 3},
             // The seat pieces' triangles between the bored plate's step V(67) = 80, the shoulder
             // V(69) = 95 and the top V(18) + V(19): where two met, pieces came out flat or were
             // not built, naming no value; a top one higher builds. The shoulder at the top leaves
             // the seat pieces 34 and 36 edge-on, and the model goes without them, saying so (it was
             // refused where every view drew the size).
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "flatseat";
                 row.changes = "V(18) = 35";
                 row.note = "left out the seat pieces 34 and 36 (V(69) = V(18) + V(19) = 95: seat pieces of no volume)";
                 row.solids -= 2;
                 row.styles["solid_surface_deepskyblue4"] -= 2;
                 return row;
             }(),
             // Seat piece 29's face on the bored plate's step: the seat pieces 31 and 32 between the
             // two have no area, and the model goes without them, saying so (it was refused where
             // every view drew the size).
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "seatonstep";
                 row.changes = "V(18) = 30";
                 row.note =
                     "left out the seat pieces 31 and 32 (V(18) + V(19) - V(67) = V(12) - V(70) = 10: seat "
                     "pieces of no area)";
                 row.solids -= 2;
                 row.styles["solid_surface_deepskyblue4"] -= 2;
                 return row;
             }(),
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "highseat";
                 row.changes = "V(18) = 36";
                 return row;
             }(),
             // The sloped web pieces 15 and 16 swept along their own slope (V(35) = 12.5 between V(34) =
             // 15 and V(31) = 10, the levels 20 apart both ways) have no thickness: the model goes
             // without them, saying so (it was refused where every view drew the size); half a unit
             // off they build.
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "flatwebs";
                 row.changes = "V(35) = 12.5";
                 row.note =
                     "left out the sloped web pieces 15 and 16 (V(35) = 12.5 on the line from V(34) = 15 to "
                     "V(31) = 10: web pieces of no thickness)";
                 row.solids -= 2;
                 row.styles["solid_surface_deepskyblue4"] -= 2;
                 return row;
             }(),
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "slopedwebs";
                 row.changes = "V(35) = 12";
                 return row;
             }(),
             // A thousandth of a unit off that line they are slivers 0.004 thick, below the 0.0088 the
             // model's file holds: they were refused where every view drew the size; the model now goes
             // without them, saying so.
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "sliverwebs";
                 row.changes = "V(35) = 12.502";
                 row.note =
                     "left out the sloped web pieces 15 and 16 (V(35) = 12.502 all but on the line from V(34) = 15 "
                     "to V(31) = 10 (the levels V(37) = 160, V(36) = 200 and V(39) = 120): slivers 0.00396916 thick, "
                     "below 0.0088)";
                 row.solids -= 2;
                 row.styles["solid_surface_deepskyblue4"] -= 2;
                 return row;
             }(),
             // Thicker than that but swept all but along their slope (a sine of 0.0013) they came out
             // flat, failing the model: it goes without them, saying so.
             [] {
                 parttest::Row row = detailed("IVTAGH1KT1-housing11", true, true);
                 row.label = "alongslopewebs";
                 row.changes = "V(35) = 12.487";
                 row.note =
                     "left out the sloped web pieces 15 and 16 (their sweep from V(35) = 12.487 to V(31) = 10 at "
                     "V(39)/2 = 60 runs all but along their slope from V(37)/2 = 80 to V(34) = 15 at V(36)/2 = 100: "
                     "slivers 0.0257972 thick across a sweep of 20.154)";
                 row.solids -= 2;
                 row.styles["solid_surface_deepskyblue4"] -= 2;
                 return row;
             }(),
             // The red sleeves in the foot holes are as long as the plates (V(15) - V(37))/2 are thick
             // and chamfered 0.16 x 16 at each end: plates 2.5 thick crossed their section, and the four
             // plates were not built; 3 thick they build.
             refusedView("IVTAGH8KT1", "thinfeet", "V(15) = 165", 11,
                         "IVTAGH1KT1_SOLID11: the foot plates' thickness (V(15) - V(37))/2 = 2.5 must be above 2.56, "
                         "the two chamfers of the red sleeves in their holes of diameter V(101) = 16"),
             {.values = "IVTAGH8KT1", .label = "thickerfeet", .changes = "V(15) = 166", .code = 11, .at = kBom},
             // The rear section's end face V(32) - V(17) = 40 on the bore's radius V(89)/2: the bore
             // touched it from within and the cut rear section was not built (naming no value).
             refusedView("IVTAGH8KT1", "boreonend", "V(32) = 240", 13,
                         "IVTAGH7KT1_SOLID13: the bore V(89) = 80 must lie inside the sections' outlines"),
             refusedView("IVTAGH8KT1", "boreonend", "V(32) = 240", 21,
                         "IVTAGH8KT1_VIEW2: the bore V(89) = 80 must lie inside the sections' outlines"),
             {.values = "IVTAGH8KT1",
              .label = "borenearend",
              .changes = "V(32) = 240.5",
              .code = 13,
              .note = "left out the first plug (at y = V(87) = 120, z = -V(86) = -40 it misses the rear section's end "
                      "at the housing's base V(14) - V(64) = 100 (its pocket or end from V(32) = 240.5 and V(34) = "
                      "350) and the hub)",
              .at = kBom},
             // Views 3 and 6 run the housing's base edge from the flange's edge V(29)/2 = 98 to the
             // ribs' V(15)/2, view 3 down to the inner step V(37)/2 as well: at one height the edge
             // had no length (error 123 in ARCF2E). Both are left out there with their fillets
             // (they were refused), in every code.
             {.values = "IVTAGH8KT1", .label = "baseonribs", .changes = "V(15) = 196", .code = 61, .at = kHalf},
             {.values = "IVTAGH8KT1", .label = "baseoninner", .changes = "V(37) = 196", .code = 31, .at = kHalf},
             {.values = "IVTAGH8KT1", .label = "baseoninner", .changes = "V(37) = 196", .code = 11, .at = kBom},
             {.values = "IVTAGH8KT1", .label = "basenearribs", .changes = "V(15) = 197", .code = 31, .at = kHalf},
             {.values = "IVTAGH8KT1", .label = "basenearinner", .changes = "V(37) = 197", .code = 31, .at = kHalf},
             // View 4's third groove as deep as it is wide (V(42) = 10) ends on the inner edge: its
             // last side, of no length, is none (error 123 in ARCF2E; refused in view 4 alone).
             {.values = "IVTAGH8KT1", .label = "squaregroove", .changes = "V(43) = 10", .code = 41, .at = kLow},
             {.values = "IVTAGH8KT1", .label = "widegroove", .changes = "V(43) = 10.5", .code = 41, .at = kLow},
             // The flanged hub's sleeve list holds eleven: a twelfth hole is refused by name.
             {.values = "IVTAGH1KT1-housing11",
              .label = "twelveholes",
              .changes = "V(95) = 12",
              .code = 11,
              .status = kRefused,
              .fault = "IVTAGH8KT1: IVTAGH1KT1_SOLID11_PART1: the flange's bolt-hole count V(95) = 12 must lie "
                       "between 1 and 11"},
         }));
PARTTEST_FAMILY_TABLE(IVTAGH8KT1, kGh8kt1);

// The shell of the row "tabendsonside": from x = 100 to 120, y = -170 to V(31) - V(17) = 293.5,
// z = -+72.
const parttest::Box kTabEndsOnSideShell{100, -170, -72, 120, 293.5, 72};

// IVTAGH1KT2: V(95) is the size code of view 4, the selector S of view 2 and the switch A16 of
// the shaft end; V(73) the convex end's radius A11, V(30) the stub's diameter A10.
const parttest::Table
    kGh1kt2("IVTAGH1KT2",
            with(codes("IVTAGH1KT2", false, false),
                 {
                     {.values = "IVTAGH1KT2", .label = "selector10", .changes = "V(95) = 10", .code = 21, .at = kLow},
                     // The seat pieces' top V(18) + V(19) = 185 below the bored plate's step V(67) =
                     // 190: the seat pieces 29, 30, 34 and 36 hang from the step; the step between the
                     // top and piece 29's shoulder V(69) = 210 cuts piece 29 off where it narrows.
                     {.values = "IVTAGH1KT2",
                      .label = "seattopbelowstep",
                      .changes = "V(18) = 105\nV(44) = 137.5",
                      .code = 11,
                      .at = kBom},
                     // A short hub (its base at V(14) - V(64) = 40.5) with the bored plate of no
                     // size and the seat pieces' top below its step: the seat pieces hang from the
                     // step on piece 29, and from V(14) + V(58) - V(12) = -6 to V(14) + V(58) - V(70) = 0
                     // they meet the hub's start as well. 2.5 shorter they end before it and still
                     // hang on piece 29; with their top on the step (piece 29 of no height) they
                     // stood on the hub's top edge alone, apart from it: every code refuses that.
                     {.values = "IVTAGH1KT2",
                      .label = "seatonhubstart",
                      .changes = "V(14) = 340.5\nV(19) = 65.5\nV(58) = 33.5\nV(67) = 226.5\nV(70) = 374",
                      .code = 11,
                      .note = "left out the bored plate 2 (its step at x = V(64) + V(58) - V(70) = -40.5 "
                              "before its start (x = 0) and its top V(31) - V(17) = 195 not beyond the step's height "
                              "V(67) = 226.5 seen from the hub's top edge V(33)/2 = 50: a plate of no size)",
                      .at = parttest::Point{40.5, -200, 0}},
                     {.values = "IVTAGH1KT2",
                      .label = "seatbeforehub",
                      .changes = "V(14) = 338\nV(19) = 65.5\nV(58) = 33.5\nV(67) = 226.5\nV(70) = 374",
                      .code = 11,
                      .note = "left out the bored plate 2 (its step at x = V(64) + V(58) - V(70) = -40.5 "
                              "before its start (x = 0) and its top V(31) - V(17) = 195 not beyond the step's height "
                              "V(67) = 226.5 seen from the hub's top edge V(33)/2 = 50: a plate of no size)",
                      .at = parttest::Point{38, -200, 0}},
                     refusedView("IVTAGH1KT2", "seatapart",
                                 "V(14) = 338\nV(19) = 76.5\nV(58) = 33.5\nV(67) = 226.5\nV(70) = 374", 11,
                                 "IVTAGH1KT2_SOLID11: the seat pieces would stand apart from the housing: the bored "
                                 "plate is left out (its step at x = V(64) + V(58) - V(70) = -40.5 before its start"),
                     refusedView("IVTAGH1KT2", "seatapart",
                                 "V(14) = 338\nV(19) = 76.5\nV(58) = 33.5\nV(67) = 226.5\nV(70) = 374", 41,
                                 "IVTAGH1KT2_VIEW4: the seat pieces would stand apart from the housing"),
                     // A side plate hole V(21) = 23 across at (V(14) + V(58) - V(12) + V(13), V(11)) =
                     // (5, 71.5) from the housing's base (the hub's top edge V(33)/2 = 61.25) takes the
                     // bored plate's corner 0.1 inside its rim: the faceted bore left a sliver of it,
                     // and the model failed naming no value. 0.5 narrower the hole crosses both sides
                     // short of the corner and cut it off, a chip of the plate standing free (a solid
                     // more). The corner goes with the hole either way.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "borecorner";
                         row.changes =
                             "V(11) = 71.5\nV(12) = 465\nV(13) = 74.5\nV(21) = 23\nV(33) = 122.5\nV(58) = 40.5\n"
                             "V(64) = 355";
                         row.at = parttest::Point{45, -200, 0};  // the housing's base V(14) - V(64)
                         row.boxes.clear();
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "borechip";
                         row.changes =
                             "V(11) = 71.5\nV(12) = 465\nV(13) = 74.5\nV(21) = 22.5\nV(33) = 122.5\nV(58) = "
                             "40.5\nV(64) = 355";
                         row.at = parttest::Point{45, -200, 0};
                         row.boxes.clear();
                         return row;
                     }(),
                     // The tapered pieces 49 and 50 run V(64) + V(58) - V(60) = 0.5 along x, down to
                     // V(35) - V(17) - V(55) - V(54) = -2 and up V(34) - V(35) = 108.5: their band
                     // folds 0.5 from the far end in a triangle thinner than the model's file holds,
                     // which came out flat (the model failed naming no value). 0.5 longer (V(60) =
                     // 339) the triangle is thick enough and built.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "foldsliver";
                         row.changes = "V(34) = 428.5\nV(55) = 112\nV(60) = 339.5";
                         row.note =
                             "left out a sliver of the tapered pieces 49 and 50 (V(35) - V(17) - V(55) - V(54) = -2 "
                             "against V(34) - V(35) = 108.5 over V(64) + V(58) - V(60) = 0.5: the wedges' band folds "
                             "in a sliver 0.00455664 thick on average, below 0.0088)";
                         return row;
                     }(),
                     // Tapered pieces 49 and 50 V(64) + V(58) - V(60) = 0.5 long: the wedge of their
                     // 5-degree taper is 0.04 thick, and the shell's slot (4.5 long, slanted at
                     // V(51) = 135) crosses it and left a tip thinner than the model's file holds,
                     // which came out flat (the model failed naming no value). The slot takes the
                     // wedge away, saying so; 0.5 longer (V(60) = 293.5) the slot leaves the wedge's
                     // part beside it thick enough, and it is built. (The shell, its stations out of
                     // turn, is left out on both.)
                     [] {
                         parttest::Row row = withoutShell("IVTAGH1KT2", false, false);
                         row.label = "slottip";
                         row.changes =
                             "V(14) = 370\nV(17) = 169\nV(35) = 257.5\nV(37) = 180\nV(38) = 287\nV(54) = 11.5\n"
                             "V(55) = 112\nV(60) = 294\nV(64) = 254.5";
                         row.at = parttest::Point{115.5, -169, 0};
                         // The slot cuts each piece's fold triangle rising to V(34) in two,
                         // written apart.
                         row.stepSolids = row.solids + 2;
                         row.note =
                             "left out the tapered pieces' wedges in the shell's slot (the shell's slot, V(80) - "
                             "V(14) + V(64) = 4.5 long, reaches past the tapered pieces' end V(64) + V(58) - V(60) = "
                             "0.5, where its section at the slot angle V(51) = 135 holds a whole wedge of the upper "
                             "piece 49 and the lower piece 50 (V(34) = 350, V(35) = 257.5, V(36) = 200, V(37) = 180, "
                             "V(38) = 287, V(54) = 11.5, V(55) = 112, V(71) = 5), or all of it but for a tip thinner "
                             "than the model's file holds (0.0082 on average): the slot takes it away); left out the "
                             "housing's filleted shell 51 (its stations V(46) = 30, V(38) = 287 and V(35) = 257.5 do "
                             "not run one way along its side: its outline would fold back over itself)" +
                             kHeadLeftOut;
                         return row;
                     }(),
                     [] {
                         parttest::Row row = withoutShell("IVTAGH1KT2", false, false);
                         row.label = "slottipkept";
                         row.changes =
                             "V(14) = 370\nV(17) = 169\nV(35) = 257.5\nV(37) = 180\nV(38) = 287\nV(54) = 11.5\n"
                             "V(55) = 112\nV(60) = 293.5\nV(64) = 254.5";
                         row.at = parttest::Point{115.5, -169, 0};
                         // The wedges kept; the fold triangles cut in two as above.
                         row.solids += 2;
                         row.stepSolids = row.solids + 2;
                         row.styles["solid_surface_deepskyblue4"] += 2;
                         row.note =
                             "left out the housing's filleted shell 51 (its stations V(46) = 30, V(38) = 287 and V(35) "
                             "= 257.5 do not run one way along its side: its outline would fold back over itself)" +
                             kHeadLeftOut;
                         return row;
                     }(),
                     // Tapered pieces 41, 43, 49 and 50 V(64) + V(58) - V(60) = 0.3 long: the wedges of
                     // their 5-degree taper, 10 deep, are thinner on average than the model's file
                     // holds (0.0085 against 0.0088), and came out flat (the model failed naming no
                     // value): the model goes without the four pieces (their ten solids), saying so.
                     // 0.05 longer they are thick enough and built.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "frontrunthin";
                         row.changes = "V(60) = 339.7";
                         row.note =
                             "left out the tapered pieces 41, 43, 49 and 50 (V(64) + V(58) - V(60) = 0.3 with the "
                             "taper V(71) = 5: wedges 0.00849045 thick on average, below 0.0088)";
                         row.solids -= 10;
                         row.styles["solid_surface_deepskyblue4"] -= 10;
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "frontrunkept";
                         row.changes = "V(60) = 339.65";
                         return row;
                     }(),
                     // The shell's slot, offset V(35) - V(38) = 52.5 and slanted at V(51) = 135, runs its
                     // side 0.25 inside the corner of the pieces 49 and 50 at y = V(34) - V(17) = 46,
                     // z = +-V(36)/2: the cut left a tip of each 0.005 in volume, a sliver of the piece
                     // (the model failed naming no value). The slot's side is taken half a unit past
                     // such a corner.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "slotpastcorner";
                         row.changes =
                             "V(14) = 330.5\nV(17) = 248.5\nV(34) = 294.5\nV(36) = 222.5\nV(37) = 168\nV(38) = "
                             "267.5\nV(80) = 141";
                         row.at = parttest::Point{30.5, -248.5, 0};  // the housing's base V(14) - V(64), -V(17)
                         row.boxes.clear();
                         return row;
                     }(),
                     // The web piece 14 and the sloped web pieces 15 and 16 run V(64) + V(58) - V(60)
                     // along x from the base as well: 0.01 long they are slivers about half the run
                     // thick, below the 0.0088 the model's file holds, and came out flat (the model
                     // failed naming no value; 0.005 long they were dropped without a word). The
                     // model goes without them (three solids), saying so; 0.018 long they are built.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "frontwebthin";
                         row.changes = "V(60) = 339.99";
                         row.note =
                             "left out the web piece 14 (V(31) = 395 to V(32) = 400 over V(64) + V(58) - V(60) = "
                             "0.01: a sliver 0.00499479 thick on average, below 0.0088); left out the sloped web "
                             "pieces 15 and 16 (their slope from V(35) = 320 to V(34) = 350 over V(64) + V(58) - "
                             "V(60) = 0.01: slivers 0.00499865 thick on average, below 0.0088); left out the tapered "
                             "pieces 41, 43, 49 and 50 (V(64) + V(58) - V(60) = 0.01 with the taper V(71) = 5: wedges "
                             "0.000283015 thick on average, below 0.0088)";
                         row.solids -= 13;
                         row.styles["solid_surface_deepskyblue4"] -= 13;
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "frontwebkept";
                         row.changes = "V(60) = 339.982";
                         row.note =
                             "left out the tapered pieces 41, 43, 49 and 50 (V(64) + V(58) - V(60) = 0.018 with the "
                             "taper V(71) = 5: wedges 0.000509427 thick on average, below 0.0088)";
                         row.solids -= 10;
                         row.styles["solid_surface_deepskyblue4"] -= 10;
                         return row;
                     }(),
                     // The hub's end x = V(14) + V(58) - V(12) between the housing's base (100) and
                     // the seat's edge x = 140, or on the base: the edge from the hub's corner to the
                     // plates' corner (100, 73) runs away from the seat's edge, or along it, and meets
                     // it only behind the hub's corner. Filleted to it, it ran across the housing to
                     // (140, -111.5) at 335 and down to y = -1767 at 339.5; on the base every code was
                     // refused (error 124 in ARCF2E). The two stand as they are, as past the seat.
                     {.values = "IVTAGH1KT2",
                      .label = "hubendpastbase",
                      .changes = "V(12) = 335",
                      .code = 21,
                      .at = kLow,
                      .extents = {{-3, -200, 440, 230}}},
                     {.values = "IVTAGH1KT2",
                      .label = "hubendnearbase",
                      .changes = "V(12) = 339.5",
                      .code = 21,
                      .at = kLow,
                      .extents = {{-3, -200, 440, 230}}},
                     {.values = "IVTAGH1KT2",
                      .label = "hubendonbase",
                      .changes = "V(12) = 340",
                      .code = 21,
                      .at = kLow,
                      .extents = {{-3, -200, 440, 230}}},
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "hubendpastbase";
                         row.changes = "V(12) = 335";
                         return row;
                     }(),
                     // The upper tab from z = V(49) = 72 on the side z = V(37)/2 = 72 (V(90) = V(41) =
                     // 9.5 at 45 degrees) ends on the side: it closes at its last corner, and the
                     // outline runs on along the side from there, its fillets kept (the model's
                     // refusal "must close ... without crossing or touching" named a side of no length,
                     // while the views drew it). Likewise the lower tab's last corner on the side
                     // (V(40) = V(41) at V(51) = 135).
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "tabendsonside";
                         row.changes = "V(31) = 493.5\nV(37) = 144\nV(41) = 9.5\nV(49) = 72\nV(90) = 9.5";
                         row.boxes = {kTabEndsOnSideShell};
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "lowertabendsonside";
                         row.changes = "V(40) = 12";
                         return row;
                     }(),
                     // The first socket head above every station of the housing at its base (up to
                     // V(32) - V(17) = 200) stood in the air: the model goes without it, saying so.
                     // Below that top it stands on the shell, whose section reaches V(31) - V(17) =
                     // 195 about the head's z: 18 lower (y 198 to 222) it still missed it and stood
                     // in the air too; 23 lower it reaches the shell.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "headabove";
                         row.changes = "V(87) = 228";
                         row.note =
                             "left out the first socket head 7 (at y = V(87) = 228, V(88) = 24 across, it "
                             "stands above the housing, which reaches 200 at its base (the highest of V(28), "
                             "V(31), V(32), V(34) and V(35) less V(17) = 200))";
                         row.solids -= 4;
                         row.styles["solid_surface_azure3"] -= 4;
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "headovershell";
                         row.changes = "V(87) = 210";
                         row.note =
                             "left out the first socket head 7 (at y = V(87) = 210, z = -V(86) = -40, V(88) = 24 "
                             "across, it reaches neither the bored plate nor the hub, nor the shell's section, which "
                             "stands up to V(31) - V(17) = 195 between z = +-V(39)/2 = 60, its chamfer out to "
                             "V(35) - V(17) = 120 at z = +-V(37)/2 = 80: it would stand apart from the housing)";
                         row.solids -= 4;
                         row.styles["solid_surface_azure3"] -= 4;
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "headonshelltop";
                         row.changes = "V(87) = 205";
                         return row;
                     }(),
                     // End view 4 leaves that head out with the model (its hexagon's circle
                     // beside the hub's); on the housing it draws it.
                     {.values = "IVTAGH1KT2",
                      .label = "headabove",
                      .changes = "V(87) = 228",
                      .code = 41,
                      .at = kLow,
                      .counts = {{"CIRCLE", 1}}},
                     {.values = "IVTAGH1KT2",
                      .label = "headovershell",
                      .changes = "V(87) = 210",
                      .code = 41,
                      .at = kLow,
                      .counts = {{"CIRCLE", 1}}},
                     {.values = "IVTAGH1KT2",
                      .label = "headonshelltop",
                      .changes = "V(87) = 205",
                      .code = 41,
                      .at = kLow,
                      .counts = {{"CIRCLE", 2}}},
                     // Below the housing's top, a head clear of the bored plate and the hub stands on
                     // the shell: a pocket bottom V(31) = 300 lowers the shell's section to
                     // V(31) - V(17) = 100 where the head (y 108 to 132) stands, and it stood in the
                     // air. The model and view 4 go without it; at 310 it reaches the shell.
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "headoffshell";
                         row.changes = "V(31) = 300";
                         row.boxes.clear();  // the shell's top follows V(31)
                         row.note =
                             "left out the first socket head 7 (at y = V(87) = 120, z = -V(86) = -40, V(88) = 24 "
                             "across, it reaches neither the bored plate nor the hub, nor the shell's section, which "
                             "stands up to V(31) - V(17) = 100 between z = +-V(39)/2 = 60, its chamfer out to "
                             "V(35) - V(17) = 120 at z = +-V(37)/2 = 80: it would stand apart from the housing)";
                         row.solids -= 4;
                         row.styles["solid_surface_azure3"] -= 4;
                         return row;
                     }(),
                     [] {
                         parttest::Row row = detailed("IVTAGH1KT2", false, false);
                         row.label = "headonshell";
                         row.changes = "V(31) = 310";
                         row.boxes.clear();
                         return row;
                     }(),
                     {.values = "IVTAGH1KT2",
                      .label = "headoffshell",
                      .changes = "V(31) = 300",
                      .code = 41,
                      .at = kLow,
                      .counts = {{"CIRCLE", 1}}},
                     {.values = "IVTAGH1KT2",
                      .label = "headonshell",
                      .changes = "V(31) = 310",
                      .code = 41,
                      .at = kLow,
                      .counts = {{"CIRCLE", 2}}},
                     // Ribs of square flanks: their edges without the small triangles.
                     {.values = "IVTAGH1KT2", .label = "squareribs", .changes = "V(71) = 0", .code = 21, .at = kLow},
                     {.values = "IVTAGH1KT2", .label = "selector10", .changes = "V(95) = 10", .code = 31, .at = kHalf},
                     {.values = "IVTAGH1KT2", .label = "switch50", .changes = "V(95) = 50", .code = 31, .at = kHalf},
                     {.values = "IVTAGH1KT2",
                      .label = "shortend",
                      .changes = "V(73) = 5",
                      .code = 31,
                      .status = kRefused,
                      .fault = "IVTAGH1KT2: IVTAGH1KT2_VIEW3: the convex end's radius A11 = 5 does not reach half the "
                               "stub diameter A10/2 = 10"},
                     // View 4's arc across the hub plates ends on the line the fixed 5 left of its
                     // end: a set a hundredth the size leaves that line outside the arc.
                     parttest::scaledCopy(
                         {.values = "IVTAGH1KT2",
                          .code = 41,
                          .status = kRefused,
                          .fault = "IVTAGH1KT2: IVTAGH1KT2_VIEW4: the line the fixed 5 left of the plates' arc end, at "
                                   "-V(93)/2 - 5 = -5.6, must cross that arc, of radius 1.73626 through the ends "
                                   "(+-V(93)/2, c45 x V(90) + V(46) - V(17)) = (+-0.6, -1.62929), between the axis and "
                                   "V(17) = 2 below it"},
                         parttest::kHundredth, {50, 51, 71, 82, 92, 95, 96}),
                     // The detailed housing's foot ribs without slope and its cylinder without
                     // diameter: refused before anything is built, naming the value.
                     {.values = "IVTAGH1KT1-housing11",
                      .label = "flatribs",
                      .changes = "V(82) = 0",
                      .code = 11,
                      .status = kRefused,
                      .fault = "IVTAGH1KT2: IVTAGH1KT1_SOLID11: the foot ribs' angle V(82) = 0 must lie strictly "
                               "between 0 and 180 degrees"},
                     {.values = "IVTAGH1KT1-housing11",
                      .label = "nocylinder",
                      .changes = "V(89) = 0",
                      .code = 11,
                      .status = kRefused,
                      .fault = "IVTAGH1KT2: IVTAGH1KT1_SOLID11: the cylinder's diameter V(89) = 0 must be greater "
                               "than 0"},
                     // A pocket V(56) - V(55) - V(54) narrower than its flanks' two tapers
                     // 2 (V(59) - V(58)) tan V(71) = 7: the flanks cross and the band between the
                     // wedges of pieces 45 and 46 folds, built as its two triangles meeting at the
                     // fold (two solids more); crossed, it was built through itself or, its corners
                     // 0.0005 from the far wedge's (V(56) = 113.5), came out of the file, two solids
                     // lost without a word. A triangle thinner than the file holds goes, named.
                     {.values = "IVTAGH1KT2",
                      .label = "pocketflankscross",
                      .changes = "V(56) = 113.5",
                      .code = 11,
                      .at = kBom,
                      .solids = 85 + 5 + 2},
                     {.values = "IVTAGH1KT2",
                      .label = "pocketfoldsliver",
                      .changes = "V(56) = 110.01",
                      .code = 11,
                      .note = "left out a sliver of the tapered pieces 45 and 46 (V(56) - V(55) - V(54) = 0.01 "
                              "against 2 40 tan V(71) = 6.99909: the flanks cross and the wedges' band folds in a "
                              "sliver 0.00458048 thick on average, below 0.0088)",
                      .at = kBom,
                      .solids = 85 + 5},
                     // The shell's upper tab whose outline runs back across it (built inside out
                     // before): refused by the housing shared with IVTAGH1KT1, naming its values.
                     {.values = "IVTAGH1KT2",
                      .label = "tabflat",
                      .changes = "V(50) = 0",
                      .code = 11,
                      .status = kRefused,
                      .fault = "IVTAGH1KT2: IVTAGH1KT1_SOLID11: the shell's upper tab (from z = V(49) = 70 at V(46) = "
                               "30: V(90) = 10 at the angle V(50) + 90, then V(41) = 12 at V(50) = 0) must close on "
                               "its side z = V(37)/2 = 80 without crossing or touching the shell's outline"},
                     sharpProfiles("IVTAGH1KT2", 94, 39),
                     // The side plate's corner on the hub's top edge cuts the plate's edge away (it was
                     // refused, the outline's step having no length).
                     {.values = "IVTAGH1KT2", .label = "corneronhub", .changes = "V(19) = 0", .code = 21, .at = kLow},
                     // The shaft end's tangents start at the hub's and the stub's top edges: a lug
                     // holding either point has no tangent from it (error 150 in LINPTC before).
                     refusedView("IVTAGH1KT2", "widelug", "V(75) = 80", 21,
                                 "IVTAGH1KT2_VIEW2: the lug's radius V(75) = 80 about (V(14) - V(64) - V(75), "
                                 "V(74)) = (20, 100) must leave the point (V(72), V(33)/2) = (20, 50) outside the lug "
                                 "(its tangent starts there)"),
                     // Collar lines no distance apart, a plates' arc of no width (errors of the 2D
                     // interface before).
                     // Ribs' faces V(15) inside the shell's width V(37) leave the detailed model's
                     // foot ribs a negative run: every code refuses it (that model refused it alone).
                     refusedView("IVTAGH1KT2", "footless", "V(15) = 185\nV(37) = 190", 21,
                                 "IVTAGH1KT2_VIEW2: with V(82) = 30 the foot ribs' run (V(15) - V(37))/2 tan "
                                 "(V(82)/2) = -0.669873 must be above 0.0088: a model whose length V(14) + V(58) = "
                                 "440 holds no solid thinner"),
                     refusedView("IVTAGH1KT2", "nocollar", "V(41) = 0", 31,
                                 "IVTAGH1KT2_VIEW3: the collar lines' spacing V(41) = 0 must be above 0"),
                     refusedView("IVTAGH1KT2", "noarc", "V(93) = 0", 41,
                                 "IVTAGH1KT2_VIEW4: the plates' arc's width V(93) = 0 must be greater than 0"),
                     // The first groove of no depth is none in the profiles as in the end view: its
                     // two fillet arcs gone there, four times, and in the end view with their mirror
                     // images.
                     {.values = "IVTAGH1KT2",
                      .label = "nofirstgroove",
                      .changes = "V(91) = 0",
                      .code = 41,
                      .at = kLow,
                      .counts = {{"ARC", 43 - 12}}},
                 }));
PARTTEST_FAMILY_TABLE(IVTAGH1KT2, kGh1kt2);

const parttest::Table kGh7kt2(
    "IVTAGH7KT2",
    with(
        codes("IVTAGH7KT2", true, false),
        {
            wideFootHoles("IVTAGH7KT2", {93, 95, 96, 98}),
            noFootHoles("IVTAGH7KT2", 96),
            // Blind holes of no diameter would leave the housing sections they cut unbuilt.
            {.values = "IVTAGH7KT2",
             .label = "noholes",
             .changes = "V(96) = 0",
             .code = 13,
             .status = kRefused,
             .fault = "IVTAGH7KT2: IVTAGH7KT1_SOLID13: the blind holes' diameter V(96) = 0 must be greater "
                      "than 0"},
            sharpProfiles("IVTAGH7KT2", 101, 39),
            // Rib plates starting past the housing's base are left out, the shaft end drawn without
            // them; a hub of no length is refused.
            {.values = "IVTAGH7KT2", .label = "platespastbase", .changes = "V(72) = 120", .code = 21, .at = kLow},
            {.values = "IVTAGH7KT2",
             .label = "platespastbase",
             .changes = "V(72) = 120",
             .code = 11,
             .note = "left out the hub's ribs (their start V(72) = 120 lies at or past their end 0.5 before the "
                     "housing's base, V(14) - V(64) - 0.5 = 99.5: the hub, from x = 0 to the base, reaches the "
                     "housing without them)",
             .at = kBom},
            refusedView("IVTAGH7KT2", "hubatbase", "V(64) = 400", 61,
                        "IVTAGH7KT2_VIEW6: the tangents' start at the rib plates V(72) = 20 must lie before the "
                        "housing's base V(14) - V(64) = 0: the hub's rib plates run from one to the other, and the "
                        "hub, from x = 0 to the base, has no length to reach it without them"),
            // The hub within the housing, its base 20 behind the hub's start: the shaft end and its
            // collar are hidden in it too.
            {.values = "IVTAGH7KT2", .label = "hubinhousing", .changes = "V(64) = 420", .code = 21, .at = kLow},
            {.values = "IVTAGH7KT2",
             .label = "hubinhousing",
             .changes = "V(64) = 420",
             .code = 13,
             .note = "left out the hub's rib plates (their start V(72) = 20 lies at or past their end 0.5 before the "
                     "housing's base, V(14) - V(64) - 0.5 = -20.5: the hub, from x = 0 back to the base, lies "
                     "within the housing without them)",
             .at = parttest::Point{-20, -200, 0}},
            // Plates falling towards their far end (V(16) above V(29)) end in view 4 within the
            // hub's circle (the top at 50 + (196 - 250)/2 = 23, the flats meeting the circle at
            // +-49) or below its centre: the top flats meet the circle nowhere and are left out;
            // the models build the plates as ever.
            {.values = "IVTAGH7KT2", .label = "fallingplates", .changes = "V(16) = 250", .code = 41, .at = kLow},
            {.values = "IVTAGH7KT2", .label = "fallenplates", .changes = "V(16) = 350", .code = 41, .at = kLow},
            {.values = "IVTAGH7KT2", .label = "fallingplates", .changes = "V(16) = 250", .code = 13, .at = kBom},
            refusedView("IVTAGH7KT2", "notip", "V(27) = 0", 31,
                        "IVTAGH1KT1_VIEW3: the front tip's height V(27) = 0 must be greater than 0"),
            // Foot plates thinner than the two chamfers of the red sleeves in their holes:
            // the detailed model cannot build them, and every code refuses them (the model
            // refused the size alone).
            // The second plug (V(88) = 24 across, at z = V(84)) stands on the end face, sunk 12
            // into the housing: the face stands V(44)/2 = 80 either side of the axis in the
            // simplified model, V(44)/2 - V(47) = 60 in the detailed one, whose flanks rise at
            // 45 degrees to 80 (and on past the face's end at 390 the underside rises along x
            // too), so that at that depth they stand 72 off it under the plug's axis. At
            // V(84) = 115, and at 90 (4.2 beside the flanks in the detailed model), it stood
            // apart from the housing, and every code goes without it (view 6 without its head);
            // at 83 it still reaches into them.
            {.values = "IVTAGH7KT2", .label = "plugoffface", .changes = "V(84) = 115", .code = 61, .at = kHalf},
            {.values = "IVTAGH7KT2",
             .label = "plugoffface",
             .changes = "V(84) = 115",
             .code = 11,
             .note = "left out the second socket head 39 (at x = V(14) + V(58) - V(85) = 380, z = V(84) = 115, V(88) = "
                     "24 across, it misses the end face, which stands V(44)/2 = 80 either side of the axis)",
             .at = kBom},
            {.values = "IVTAGH7KT2",
             .label = "plugbesideflanks",
             .changes = "V(84) = 90",
             .code = 11,
             .note = "left out the second socket head 39 (at x = V(14) + V(58) - V(85) = 380, z = V(84) = 90, V(88) = "
                     "24 across, it stays below the housing's underside at y = -V(17), sunk V(88)/2 = 12 into it: the "
                     "end face stands V(44)/2 - V(47) = 60 either side of the axis, its flanks rising at 45 degrees to "
                     "V(44)/2 = 80 over V(47) = 20, and past its end at V(14) - (V(64) - V(65))/2 = 390 the underside "
                     "rises by up to V(47) to V(14): under the plug's head it stands 18 or more above -V(17))",
             .at = kBom},
            {.values = "IVTAGH7KT2",
             .label = "plugbesideflanks",
             .changes = "V(84) = 90",
             .code = 13,
             .note = "left out the second plug (at x = V(14) + V(58) - V(85) = 380, z = V(84) = 90, V(88) = 24 across, "
                     "it stays below the housing's underside at y = -V(17), sunk V(88)/2 = 12 into it: the end face "
                     "stands V(44)/2 - V(47) = 60 either side of the axis, its flanks rising at 45 degrees to V(44)/2 "
                     "= 80 over V(47) = 20, and past its end at V(14) - (V(64) - V(65))/2 = 390 the underside rises by "
                     "up to V(47) to V(14): under the plug's head it stands 18 or more above -V(17))",
             .at = kBom},
            {.values = "IVTAGH7KT2", .label = "plugbesideflanks", .changes = "V(84) = 90", .code = 61, .at = kHalf},
            {.values = "IVTAGH7KT2", .label = "plugonface", .changes = "V(84) = 83", .code = 11, .at = kBom},
            // Past the face's end (370 with V(65) = 240) the underside rises 20 over 30 along x: the
            // plug at x = 396 reaches end piece 59 where its head's edge falls back towards the face's
            // end and the flanks' foot. At V(84) = 68.5 it still does; at 69.5 it stood 0.3 apart from
            // the housing.
            {.values = "IVTAGH7KT2",
             .label = "plugpastfaceend",
             .changes = "V(65) = 240\nV(85) = 44\nV(84) = 68.5",
             .code = 11,
             .at = kBom},
            {.values = "IVTAGH7KT2",
             .label = "plugoffpastfaceend",
             .changes = "V(65) = 240\nV(85) = 44\nV(84) = 69.5",
             .code = 11,
             .note =
                 "left out the second socket head 39 (at x = V(14) + V(58) - V(85) = 396, z = V(84) = 69.5, V(88) = 24 "
                 "across, it stays below the housing's underside at y = -V(17), sunk V(88)/2 = 12 into it: the end "
                 "face stands V(44)/2 - V(47) = 60 either side of the axis, its flanks rising at 45 degrees to V(44)/2 "
                 "= 80 over V(47) = 20, and past its end at V(14) - (V(64) - V(65))/2 = 370 the underside rises by up "
                 "to V(47) to V(14): under the plug's head it stands 12.4457 or more above -V(17))",
             .at = kBom},
            refusedView("IVTAGH7KT2", "thinfeet", "V(15) = 164", 13,
                        "IVTAGH7KT2_SOLID13: the foot plates' thickness (V(15) - V(37))/2 = 2 must be above "
                        "2.56, the two chamfers of the red sleeves in their holes of diameter V(96) = 16"),
            refusedView("IVTAGH7KT2", "thinfeet", "V(15) = 164", 41,
                        "IVTAGH7KT2_VIEW4: the foot plates' thickness (V(15) - V(37))/2 = 2 must be above "
                        "2.56, the two chamfers of the red sleeves in their holes of diameter V(96) = 16"),
            // Sides V(36) = 279.5 over the ribs V(15) = 240 make the ribs grooves whose mouth
            // V(63) - (V(36) - V(15)) is 0.5 wide; at 280 the end views' flanks meet at the sides.
            {.values = "IVTAGH7KT2", .label = "narrowgrooves", .changes = "V(36) = 279.5", .code = 51, .at = kLow},
            {.values = "IVTAGH7KT2", .label = "narrowgrooves", .changes = "V(36) = 279.5", .code = 13, .at = kBom},
            // Grooves V(15) = 211.5 under sides V(36) = 241, their flanks leaning out past the mouth:
            // the rear row's hole at y = -122, 8 across, reaches 0.05 past the first groove's lip
            // at -114.05 and runs across the rear section's end 3.5 from its centre, where it stops
            // 0.76 short of the tip. The section goes without the lip's tip between the hole and
            // its end (it held it as a sliver of 0.9, and the model failed naming no value). So too
            // the front row 4 before the face x = 400, its holes at y = -74 and 76 reaching past
            // the first groove's far lip and the second groove's near one.
            {.values = "IVTAGH7KT2",
             .label = "lipcutatend",
             .changes =
                 "V(15) = 211.5\nV(36) = 241\nV(60) = 266.5\nV(61) = 118\nV(94) = 122\nV(95) = 176.5\nV(98) = 53",
             .code = 13,
             .at = kBom},
            {.values = "IVTAGH7KT2",
             .label = "lipcutatend",
             .changes =
                 "V(15) = 211.5\nV(36) = 241\nV(60) = 266.5\nV(61) = 118\nV(94) = 122\nV(95) = 176.5\nV(98) = 53",
             .code = 11,
             .note = "left out the red sleeves of the foot holes (the foot holes of diameter V(96) = 16 at x = V(64) - "
                     "V(98) = 247 and 70.5 (V(95) = 176.5 behind): x = 247, y = -V(94) = -122 (y = -V(61) = -118 to "
                     "V(63) - V(61) = -78); x = 70.5, y = -V(94) = -122 (y = -V(61) = -118 to V(63) - V(61) = -78): "
                     "holes across a plate's edge or clear of it)",
             .at = kBom},
            {.values = "IVTAGH7KT2",
             .label = "lipcutatface",
             .changes = "V(15) = 211.5\nV(36) = 241\nV(61) = 118\nV(93) = 76\nV(94) = 74\nV(98) = 4",
             .code = 13,
             .at = kBom},
            refusedView("IVTAGH7KT2", "closedgrooves", "V(36) = 280", 11,
                        "IVTAGH7KT2_SOLID11: with V(15) = 240 below V(36) = 280 the ribs are grooves, whose mouth "
                        "V(63) - (V(36) - V(15)) = 0 must be above 0.001: the end views run their flanks at 45 "
                        "degrees from the floor V(63) = 40 wide"),
        }));
PARTTEST_FAMILY_TABLE(IVTAGH7KT2, kGh7kt2);

// IVTAGH6KT2: V(95) is the flange's hole count A14 of view 4.
const parttest::Table kGh6kt2(
    "IVTAGH6KT2",
    with(
        codes("IVTAGH6KT2", false, true),
        {
            {.values = "IVTAGH6KT2", .label = "fourandahalf", .changes = "V(95) = 4.5", .code = 41, .at = kLow},
            // Holes across the flange's rim break it in view 4, with the plates and without them (a
            // hole whose thread crosses the rim while its core stays within it drew an entity into
            // its group that fixing it failed on, naming no value).
            {.values = "IVTAGH6KT2", .label = "boltsacrossrim", .changes = "V(93) = 90.5", .code = 41, .at = kLow},
            {.values = "IVTAGH6KT2",
             .label = "boltsacrossrimalone",
             .changes = "V(93) = 92\nV(72) = 100",
             .code = 41,
             .at = kLow},
            // The rib plates from V(72) to 0.5 before the housing's base V(14) - V(64) = 100: a start
            // at or past that end (refused in every code, the shaft end's tangents running back
            // across the lug) leaves the hub without them, reaching the base on its own; the side
            // views draw the collar lines alone, view 4 the hub's circle, and the models say so.
            {.values = "IVTAGH6KT2", .label = "platesatbase", .changes = "V(72) = 100", .code = 21, .at = kLow},
            {.values = "IVTAGH6KT2", .label = "platesatbase", .changes = "V(72) = 100", .code = 31, .at = kHalf},
            {.values = "IVTAGH6KT2", .label = "platesatbase", .changes = "V(72) = 100", .code = 41, .at = kLow},
            {.values = "IVTAGH6KT2", .label = "platesatbase", .changes = "V(72) = 100", .code = 61, .at = kHalf},
            {.values = "IVTAGH6KT2",
             .label = "platesatbase",
             .changes = "V(72) = 100",
             .code = 13,
             .note = "left out the hub's rib plates (their start V(72) = 100 lies at or past their end 0.5 before "
                     "the housing's base, V(14) - V(64) - 0.5 = 99.5: the hub, from x = 10 (V(97)) to the base, "
                     "reaches the housing without them)",
             .at = kBom},
            {.values = "IVTAGH6KT2", .label = "platesbybase", .changes = "V(72) = 99", .code = 31, .at = kHalf},
            // The side plate's face x = V(14) + V(58) - V(12) = -35 before the hub's start V(97) = 10,
            // its 45-degree corner from y = 35 below the hub's top edge: the outline runs along that
            // edge back from the hub's start to x = -20, where the corner meets it (every code refused
            // it, the corner meeting the edge before the tangents' start V(72) = 20).
            {.values = "IVTAGH6KT2", .label = "cornerbeforehub", .changes = "V(12) = 475", .code = 21, .at = kLow},
            {.values = "IVTAGH6KT2", .label = "cornerbeforehub", .changes = "V(12) = 475", .code = 13, .at = kBom},
            // The rib plates' edge V(29)/2 on the ribs' edge V(15)/2 at the housing's base: the base
            // edge between them has no length, and views 3 and 6 leave it out with its fillets (every
            // code refused the size); a unit apart they draw it.
            {.values = "IVTAGH6KT2",
             .label = "platesonribs",
             .changes = "V(15) = 230\nV(29) = 230",
             .code = 31,
             .at = kHalf},
            {.values = "IVTAGH6KT2",
             .label = "platesonribs",
             .changes = "V(15) = 230\nV(29) = 230",
             .code = 61,
             .at = kHalf},
            {.values = "IVTAGH6KT2",
             .label = "platesonribs",
             .changes = "V(15) = 230\nV(29) = 230",
             .code = 13,
             .at = kBom},
            {.values = "IVTAGH6KT2",
             .label = "platesbyribs",
             .changes = "V(15) = 230\nV(29) = 231",
             .code = 31,
             .at = kHalf},
            // The rear section's end face V(32) before its full height V(34) leaves a pocket at
            // its end, across the first plug's place on the housing's base: the plug would stand in
            // the air, and the simplified model goes without it, saying so (the other codes draw
            // the size).
            [] {
                parttest::Row row = simplified("IVTAGH6KT2", true);
                row.label = "plugoverpocket";
                row.changes = "V(32) = 280";
                row.note =
                    "left out the first plug (at y = V(87) = 120, z = -V(86) = -40 it misses the rear "
                    "section's end at the housing's base V(14) - V(64) = 100 (its pocket or end from V(32) "
                    "= 280 and V(34) = 350) and the hub)";
                row.solids -= 1;
                row.styles["solid_surface_lightgray"] -= 1;
                row.boxes = {kPlugAlongY};
                return row;
            }(),
            {.values = "IVTAGH6KT2",
             .label = "seven",
             .changes = "V(95) = 7",
             .code = 41,
             .status = kRefused,
             .fault = "IVTAGH6KT2: IVTAGH6KT2_VIEW4: V(95) = 7 gives 7 threaded holes; the flange takes 1 to 6"},
            {.values = "IVTAGH6KT2",
             .label = "widearc",
             .changes = "V(99) = 6000",
             .code = 41,
             .status = kRefused,
             .fault = "IVTAGH6KT2: IVTAGH6KT2_VIEW4: the line the fixed 5 left of the plates' arc end, at -V(99)/2 - 5 "
                      "= -3005, must cross that arc, of radius 3004.42 through the ends (+-V(99)/2, c45 x V(90) + "
                      "V(46) - V(17)) = (+-3000, -162.929), between the axis and V(17) = 200 below it"},
            {.values = "IVTAGH6KT2",
             .label = "none",
             .changes = "V(95) = 0.5",
             .code = 41,
             .status = kRefused,
             .fault = "IVTAGH6KT2: IVTAGH6KT2_VIEW4: V(95) = 0.5 gives 0 threaded holes; the flange takes 1 to 6"},
            sharpProfiles("IVTAGH6KT2", 100, 45),
            refusedView("IVTAGH6KT2", "nobore", "V(89) = 0", 51,
                        "IVTAGH1KT1_VIEW5: the bore's diameter V(89) = 0 must be greater than 0"),
            // The rear ribs run from the housing's base V(14) - V(64) to the pocket wall V(14) + V(58) -
            // V(60) = 200 in views 2 and 3: on one x they had no length (error 123 in ARCF2E). A wall
            // behind the base reached the front section back over the hub's lug in view 2 and left the
            // detailed model's bored plate no length (model 11 alone refused it): every code refuses it.
            refusedView("IVTAGH6KT2", "ribless", "V(64) = 200", 21,
                        "IVTAGH6KT2_VIEW2: the pocket wall V(14) + V(58) - V(60) = 200 must lie beyond the housing's "
                        "base V(14) - V(64) = 200 by more than 0.001: the front section starts there, the rear "
                        "section's ribs run from the base to it"),
            refusedView("IVTAGH6KT2", "ribless", "V(64) = 200", 31,
                        "IVTAGH6KT2_VIEW3: the pocket wall V(14) + V(58) - V(60) = 200 must lie beyond the housing's "
                        "base V(14) - V(64) = 200 by more than 0.001: the front section starts there, the rear "
                        "section's ribs run from the base to it"),
            {.values = "IVTAGH6KT2", .label = "shortribs", .changes = "V(64) = 200.5", .code = 21, .at = kLow},
            {.values = "IVTAGH6KT2", .label = "shortribs", .changes = "V(64) = 200.5", .code = 31, .at = kHalf},
            refusedView("IVTAGH6KT2", "backribs", "V(64) = 199.5", 21,
                        "IVTAGH6KT2_VIEW2: the pocket wall V(14) + V(58) - V(60) = 200 must lie beyond the housing's "
                        "base V(14) - V(64) = 200.5 by more than 0.001: the front section starts there, the rear "
                        "section's ribs run from the base to it"),
            // A short hub (the base at V(14) - V(64) = 35.5) with the shell left out (its stations
            // folding back) and the bored plate's step before its start: the seat pieces end at
            // V(14) + V(58) - V(70) = 9, before the flange's start V(97) = 10, and the ribs reach
            // 56.2 from the axis at the base, short of the tapered pieces at V(37) - V(36)/2 = 60. The
            // hub stood apart from the housing (the model delivered in two groups): every code
            // refuses it. Ribs from V(72) = 11 reach 60.4, into the tapered pieces, and hold the hub.
            [] {
                parttest::Row row = detailed("IVTAGH6KT2", false, true);
                row.label = "hubonribs";
                row.changes = "V(14) = 335.5\nV(35) = 272\nV(38) = 284\nV(70) = 366.5\nV(72) = 11";
                row.note =
                    "left out the housing's filleted shell 51 (its stations V(46) = 30, V(38) = 284 and V(35) = "
                    "272 do not run one way along its side: its outline would fold back over itself)" +
                    kHeadLeftOut;
                row.boxes = {};
                // The shell goes, and the first socket head with it (its four solids);
                // the file holds two solids more than the model lists.
                row.solids -= 3;
                row.stepSolids = row.solids + 2;
                row.styles["solid_surface_deepskyblue4"] += 1;
                row.styles["solid_surface_azure3"] -= 4;
                row.at = parttest::Point{35.5, -200, 0};
                return row;
            }(),
            refusedView("IVTAGH6KT2", "hubapart", "V(14) = 335.5\nV(35) = 272\nV(38) = 284\nV(70) = 366.5", 11,
                        "IVTAGH6KT2_SOLID11: the hub would stand apart from the housing: the shell 51 is left out "
                        "(its stations V(46) = 30, V(38) = 284 and V(35) = 272 do not run one way along its side"),
            refusedView("IVTAGH6KT2", "hubapart", "V(14) = 335.5\nV(35) = 272\nV(38) = 284\nV(70) = 366.5", 21,
                        "IVTAGH6KT2_VIEW2: the hub would stand apart from the housing"),
            refusedView("IVTAGH6KT2", "backribs", "V(64) = 199.5", 11,
                        "IVTAGH6KT2_SOLID11: the pocket wall V(14) + V(58) - V(60) = 200 must lie beyond the housing's "
                        "base V(14) - V(64) = 200.5 by more than 0.001: the front section starts there, the rear "
                        "section's ribs run from the base to it"),
        }));
PARTTEST_FAMILY_TABLE(IVTAGH6KT2, kGh6kt2);

// IVTAGH8KT2 draws view 3 with IVTAGH6KT1's routine and view 5 with IVTAGH7KT1's: their
// refusals name them.
const parttest::Table kGh8kt2(
    "IVTAGH8KT2",
    with(codes("IVTAGH8KT2", true, true),
         {
             // Rib plates from 0.5 before the housing's base on are left out (the shaft end drawn
             // without them, as the models build the hub).
             {.values = "IVTAGH8KT2", .label = "platesnearbase", .changes = "V(72) = 99.5", .code = 23, .at = kLow},
             {.values = "IVTAGH8KT2", .label = "platesnearbase", .changes = "V(72) = 99.5", .code = 43, .at = kLow},
             // The flange hub within the housing, the base 20 behind the hub's start and its shaft
             // piece's end V(97) = 10 (refused in every code before): the side views draw the base
             // across the hub, its shaft piece and the shaft end hidden behind it.
             {.values = "IVTAGH8KT2", .label = "hubinhousing", .changes = "V(64) = 420", .code = 31, .at = kHalf},
             {.values = "IVTAGH8KT2", .label = "hubinhousing", .changes = "V(64) = 420", .code = 61, .at = kHalf},
             // The shell's lower tab V(38) level with the tapered pieces' side V(35): the slot's faces
             // lay on the wedges', and piece 49 did not close (the model failed, naming no value).
             [] {
                 parttest::Row row = detailed("IVTAGH8KT2", true, true);
                 row.label = "slotontaper";
                 row.changes =
                     "V(14) = 349\nV(35) = 256.5\nV(36) = 188\nV(38) = 256.5\nV(60) = 287.5\nV(64) = "
                     "296.5\nV(80) = 144";
                 row.note =
                     "left out the housing's filleted shell 51 (its stations V(46) = 30, V(38) = 256.5 and V(35) = "
                     "256.5 do not run one way along its side: its outline would fold back over itself)" +
                     kHeadLeftOut;
                 row.boxes = {};
                 // The slot runs across one of piece 49's wedges, which it cuts in two solids; the
                 // first socket head goes with the shell.
                 row.solids += 1 - 4;
                 row.styles["solid_surface_deepskyblue4"] += 1;
                 row.styles["solid_surface_azure3"] -= 4;
                 row.at = parttest::Point{349 - 296.5, -200, 0};
                 return row;
             }(),
             wideFootHoles("IVTAGH8KT2", {98, 100, 101, 103}),
             noFootHoles("IVTAGH8KT2", 101),
             sharpProfiles("IVTAGH8KT2", 106, 45),
             {.values = "IVTAGH8KT2", .label = "corneronhub", .changes = "V(19) = 0", .code = 21, .at = kLow},
             refusedView("IVTAGH8KT2", "notip", "V(27) = 0", 31,
                         "IVTAGH6KT1_VIEW3: the front tip's height V(27) = 0 must be greater than 0"),
             // On the front plane view 3 steps from the inner step V(37) = 160 to the boss's flats
             // V(22) = 100 and on to the front tip V(27): a step of no length failed in the
             // fillet at its corner (error 123 in ARCF2E). A tip as high as the flats runs on
             // into them, the step and its fillet left out (view 3 alone refused it), and so
             // does an inner step as high as the flats (view 3 alone refused it, every other code
             // drawing the size).
             {.values = "IVTAGH8KT2", .label = "fliptip", .changes = "V(27) = 100", .code = 31, .at = kHalf},
             {.values = "IVTAGH8KT2", .label = "flushstep", .changes = "V(37) = 100", .code = 31, .at = kHalf},
             {.values = "IVTAGH8KT2", .label = "hightip", .changes = "V(27) = 99.5", .code = 31, .at = kHalf},
             refusedView("IVTAGH8KT2", "nobore", "V(89) = 0", 51,
                         "IVTAGH7KT1_VIEW5: the bore's diameter V(89) = 0 must be greater than 0"),
             refusedView("IVTAGH8KT2", "noarc", "V(105) = 0", 41,
                         "IVTAGH6KT2_VIEW4: the plates' arc's width V(105) = 0 must be greater than 0"),
             // Grooves (V(15) below V(36)) and the end face's flanks ending past the first
             // groove's outer flank: the flanks run across the groove's floor (model 13 built
             // neither section, naming no value, the other codes drew the flanks across it).
             refusedView("IVTAGH8KT2", "flanksovergroove", "V(36) = 244\nV(44) = 200\nV(47) = 90", 13,
                         "IVTAGH7KT1_SOLID13: the end face's flanks to V(47) - V(17) = -110 end past the "
                         "first rib's outer flank -V(61) - T = -119.464 (T the flanks' run, from V(82), V(15) "
                         "and V(36)): from the end face V(44) = 200 they run across the grooves V(15) = 240 over "
                         "the sides V(36) = 244, and the sections' outline crosses itself"),
             refusedView("IVTAGH8KT2", "flanksovergroove", "V(36) = 244\nV(44) = 200\nV(47) = 90", 41,
                         "IVTAGH8KT2_VIEW4: the end face's flanks to V(47) - V(17) = -110 end past the"),
             {.values = "IVTAGH8KT2",
              .label = "flanksbygroove",
              .changes = "V(36) = 244\nV(44) = 200",
              .code = 13,
              .at = kBom},
             refusedView("IVTAGH8KT2", "widelug", "V(75) = 80", 61,
                         "IVTAGH8KT2_VIEW6: the lug's radius V(75) = 80 about (V(14) - V(64) - V(75), "
                         "V(74)) = (20, 100) must leave the point (V(72), V(33)/2) = (20, 50) outside the lug "
                         "(its tangent starts there)"),
             // The lower row's holes at y = -120 across the first rib's edge, as deep (20) as the ribs
             // are high: their bottoms lay on the sides' plane across the rib's flank, and both cut
             // sections did not close. They reach 0.5 past the sides' faces.
             {.values = "IVTAGH8KT2",
              .label = "holesonsides",
              .changes = "V(99) = 120\nV(102) = 20",
              .code = 13,
              .at = kBom},
             // The models built that size while views 2, 3 and 6 refused it: every code refuses it now.
             refusedView("IVTAGH8KT2", "widelug", "V(75) = 80", 13,
                         "IVTAGH8KT2_SOLID13: the lug's radius V(75) = 80 about (V(14) - V(64) - V(75), "
                         "V(74)) = (20, 100) must leave the point (V(72), V(33)/2) = (20, 50) outside the lug "
                         "(its tangent starts there)"),
             // The collar's chamfered end V(66) = 12 within a bored plate V(20) = 12.1 thick: the seat
             // pieces 0.05 thick either side of their middle; at V(20) = 12 it flares out of the collar.
             {.values = "IVTAGH8KT2", .label = "thinseat", .changes = "V(20) = 12.1", .code = 11, .at = kBom},
             refusedView("IVTAGH8KT2", "flaredseat", "V(20) = 12", 31,
                         "IVTAGH8KT2_VIEW3: the seat pieces' middle V(66) = 12 must lie above 0 and below the bored "
                         "plate's thickness V(20) = 12: the collar's chamfered end stands V(66) high within its full "
                         "height V(20)"),
             // The flange runs from the shaft piece's end V(97) = 10 to the housing's base, here 10.1:
             // on the base itself neither model had a hub to build ("the hub was not built").
             {.values = "IVTAGH8KT2",
              .label = "shortflange",
              .changes = "V(64) = 389.9",
              .code = 13,
              .note = "left out the hub's rib plates (their start V(72) = 20 lies at or past their end 0.5 before the "
                      "housing's base, V(14) - V(64) - 0.5 = 9.6: the hub, from x = 10 (V(97)) to the base, reaches "
                      "the housing without them)",
              .at = parttest::Point{10.1, -200, 0}},
             // The housing's base V(14) - V(64) = -5 before the shaft piece's end V(97) = 10 takes
             // the flange back from there to the base; its holes V(94) = 10.5 on the circle
             // V(93) = 81 reach the rim's sides and are cut as notches, their cutters once run
             // forward from 9 and the flange came out inside out.
             {.values = "IVTAGH8KT2",
              .label = "flangebehindbase",
              .changes = "V(14) = 361\nV(15) = 251.5\nV(33) = 92.5\nV(64) = 366\nV(93) = 81\nV(94) = 10.5",
              .code = 13,
              .note = "left out the hub's rib plates (their start V(72) = 20 lies at or past their end 0.5 before the "
                      "housing's base, V(14) - V(64) - 0.5 = -5.5: the hub, from x = 0 back to the base (its flange "
                      "from V(97) = 10 back to it), lies within the housing without them)",
              .at = parttest::Point{-5, -200, 0}},
             refusedView("IVTAGH8KT2", "flangeonbase", "V(64) = 390", 11,
                         "IVTAGH8KT2_SOLID11: the flange from the shaft piece's end V(97) = 10 to the housing's base "
                         "V(14) - V(64) = 10 has no length: the two must differ by more than 0.001"),
         }));
PARTTEST_FAMILY_TABLE(IVTAGH8KT2, kGh8kt2);

// Circles of the radius about (x, y).
int circlesAt(const parttest::Drawing& d, double r, double x, double y) {
    int n = 0;
    for (const json& c : d.of("CIRCLE"))
        if (std::fabs(c["radius"].get<double>() - r) < 1e-6 && parttest::samePoint(c["center"], json::array({x, y})))
            ++n;
    return n;
}

// The 2D set: IVTAGH7KT1 opens "IVTAGH1KT " and IVTAGH8KT1 "IVTAGH8KT " (ten characters each),
// IVTAGH6KT2 its eleven; IVTAGH7KT2 its ten-character name, handed with that length. The models go
// into the 3D set of the unit size.
// Each family's sets, checked under the family's own name: a test that reads another family's
// table would run that table in a second process into the same folder at once.
TEST(IVTAGH7KT1, SetNames) {
    EXPECT_EQ(kGh7kt1.result("IVTAGH7KT1", 31).report["sets"], json::array({"IVTAGH1KT "}));
    EXPECT_EQ(kGh7kt1.result("IVTAGH7KT1", 13).report["model"]["sets"], json::array({"IVTAGH7KT"}));
}
TEST(IVTAGH8KT1, SetNames) { EXPECT_EQ(kGh8kt1.result("IVTAGH8KT1", 21).report["sets"], json::array({"IVTAGH8KT "})); }
TEST(IVTAGH1KT2, SetNames) {
    EXPECT_EQ(kGh1kt2.result("IVTAGH1KT2", 21).report["sets"], json::array({"IVTAGH1KT2"}));
    EXPECT_EQ(kGh1kt2.result("IVTAGH1KT2", 13).report["model"]["sets"], json::array({"IVTAGH1KT"}));
}
// The shell whose upper tab ends on its side keeps its eight fillets of V(79) = 1: its profile
// of 64282 (sharp) and 1.245 more at the fillets, 20 deep (sharp it held 1285640).
// The hub's corner (105, 50) past the housing's base: its two lines to the plates' corner (100, 73)
// end there, as the base's two lines up from it, and the seat's edge rises whole from (140, 50).
TEST(IVTAGH1KT2, HubEndPastTheBaseLeavesTheSeatEdgeWhole) {
    const parttest::Drawing& d = kGh1kt2.result("IVTAGH1KT2", 21, "hubendpastbase").drawing;
    EXPECT_EQ(d.lineEndsAt(105, 50), 2);
    EXPECT_EQ(d.lineEndsAt(100, 73), 4);
    EXPECT_EQ(d.lineEndsAt(140, 50), 1);
}

TEST(IVTAGH1KT2, TabEndingOnTheSideKeepsTheShellsFillets) {
    const parttest::Result& r = kGh1kt2.result("IVTAGH1KT2", 11, "tabendsonside");
    if (!r.model) GTEST_SKIP() << "no OpenCASCADE checker";
    EXPECT_NEAR(r.model->volumeWithBox(kTabEndsOnSideShell), 1285664.89, 0.05);
}
TEST(IVTAGH7KT2, SetNames) {
    EXPECT_EQ(kGh7kt2.result("IVTAGH7KT2", 21).report["sets"], json::array({"IVTAGH7KT2"}));
    EXPECT_EQ(kGh7kt2.result("IVTAGH7KT2", 13).report["model"]["sets"], json::array({"IVTAGH7KT"}));
}
// The outline from the hub's start (10, 50) back along the hub's top edge to (-20, 50) and up the
// side plate's corner to (160, 230).
TEST(IVTAGH6KT2, SidePlateCornerBeforeTheHub) {
    const parttest::Drawing& d = kGh6kt2.result("IVTAGH6KT2", 21, "cornerbeforehub").drawing;
    EXPECT_EQ(d.lineEndsAt(-20, 50), 2);
    EXPECT_GE(d.lineEndsAt(10, 50), 1);
}

TEST(IVTAGH6KT2, SetNames) {
    EXPECT_EQ(kGh6kt2.result("IVTAGH6KT2", 21).report["sets"], json::array({"IVTAGH6KT2 "}));
    EXPECT_EQ(kGh6kt2.result("IVTAGH6KT2", 13).report["model"]["sets"], json::array({"IVTAGH6KT"}));
}
TEST(IVTAGH8KT2, SetNames) {
    EXPECT_EQ(kGh8kt2.result("IVTAGH8KT2", 21).report["sets"], json::array({"IVTAGH8KT2"}));
    EXPECT_EQ(kGh8kt2.result("IVTAGH1KT1-housing11", 11).report["model"]["sets"], json::array({"IVTAGH8KT"}));
}

TEST(IVTAGH7KT1, CodesTwentyOneAndTwentyThreeDrawTheSame) {
    EXPECT_EQ(kGh7kt1.result("IVTAGH7KT1", 21).report["entities"], kGh7kt1.result("IVTAGH7KT1", 23).report["entities"]);
    EXPECT_EQ(kGh7kt1.result("IVTAGH7KT1", 21).drawing.entities(), kGh7kt1.result("IVTAGH7KT1", 23).drawing.entities());
}

// Description 2 of 80 characters: 77 of them after "TVL", 78 after "A:"; the summary (80
// characters of description 1, " [", the order code, "]|" and description 3) is cut at 110; a
// blank weight leaves no weight record.
TEST(IVTAGH7KT1, InformationTextsCut) {
    const json& info = kGh7kt1.result("IVTAGH7KT1", 21, "longtexts").report["info"][0];
    EXPECT_EQ(info["texts"][0], "TVL" + kLongDescription2.substr(0, 77));
    EXPECT_EQ(info["texts"][2], "A:" + kLongDescription2.substr(0, 78));
    EXPECT_EQ(info["entries"][0]["text"], kLongDescription1 + " [GH7KT1-100-M16]|Blind holes,");
    EXPECT_TRUE(info["params"].empty());
    const json& plain = kGh7kt1.result("IVTAGH7KT1", 21).report["info"][0];
    EXPECT_EQ(plain["entries"][0]["text"], "Gear unit GH7 [GH7KT1-100-M16]|Blind holes, ribbed|13.5 kg");
}

// A blank order code takes the first 30 characters of description 2.
TEST(IVTAGH1KT2, BlankOrderCodeTakesDescriptionTwo) {
    const json& bom = kGh1kt2.result("IVTAGH1KT2", 13).report["model"]["bom_points"][0];
    EXPECT_EQ(bom["fields"][2], "IVTAGH1KT2 240x440");
    EXPECT_EQ(bom["fields"][6], "13 kg");
}

// View 2's tapped holes end-on: the core circles (0.84 x 16 across) at x = V14 - V98 = 350 and
// 350 - V95 = 150, y = +-V93 = +-100, each with its three-quarter thread arc (radius 8); none in
// IVTAGH1KT2 and IVTAGH6KT2.
void tappedHolesOfViewTwo(const parttest::Table& table, bool cores) {
    const double core = 0.8399999737739563 * 16 / 2;
    const parttest::Drawing& d = table.result(table.family(), 21).drawing;
    for (double x : {350.0, 150.0}) {
        for (double y : {100.0, -100.0}) {
            if (cores) {
                EXPECT_EQ(circlesAt(d, core, x, y), 1) << x << y;
            }
        }
    }
    EXPECT_EQ(d.arcsOfRadius(8), 4);
}
TEST(IVTAGH7KT1, ViewTwoTappedHoles) { tappedHolesOfViewTwo(kGh7kt1, true); }
TEST(IVTAGH7KT2, ViewTwoTappedHoles) { tappedHolesOfViewTwo(kGh7kt2, true); }
TEST(IVTAGH8KT1, ViewTwoTappedHoles) { tappedHolesOfViewTwo(kGh8kt1, false); }
TEST(IVTAGH8KT2, ViewTwoTappedHoles) { tappedHolesOfViewTwo(kGh8kt2, false); }
TEST(IVTAGH1KT2, ViewTwoWithoutTappedHoles) { EXPECT_EQ(kGh1kt2.result("IVTAGH1KT2", 21).drawing.arcsOfRadius(8), 0); }
TEST(IVTAGH6KT2, ViewTwoWithoutTappedHoles) { EXPECT_EQ(kGh6kt2.result("IVTAGH6KT2", 21).drawing.arcsOfRadius(8), 0); }

// The threaded blind holes of views 4 and 5 in the walls x = -+A10/2 = -+V15/2 = -+120 at y = V93 = 100 and
// -V94 = -100: thread d = V96 = 16 to the depth t = V97 = 30, the core 0.42 d either side drilled
// 1.5 t with its 60-degree flanks; the right pair points towards -x.
TEST(IVTAGH7KT1, BlindHolesOfTheEndViews) {
    const double c = 0.41999998688697815 * 16, k = c / std::tan(1.0471975430846214), deep = 1.5 * 30;
    for (int code : {41, 51}) {
        const parttest::Drawing& d = kGh7kt1.result("IVTAGH7KT1", code).drawing;
        for (double y : {100.0, -100.0}) {
            for (double side : {-1.0, 1.0}) {
                const double wall = 120 * side, in = -side;
                EXPECT_EQ(d.lineEndsAt(wall + in * deep, y), 2) << code << " tip " << side << " " << y;
                EXPECT_EQ(d.lineEndsAt(wall + in * (deep - k), y + c), 3) << code << " core " << side << " " << y;
                EXPECT_EQ(d.lineEndsAt(wall + in * 30, y + 8), 2) << code << " thread " << side << " " << y;
            }
        }
    }
}

// The selector S = 10 (exactly) lowers the foot's points P89 and P91 by half of A44 = V46 = 30:
// the line between them at y = V47 + V46 - V17 = -150, or -165; it runs between the foot lines
// x = 390 - V76 = 120 and 390 - V78 = 380.
TEST(IVTAGH1KT2, SelectorLowersTheFootLine) {
    EXPECT_EQ(kGh1kt2.result("IVTAGH1KT2", 21).drawing.horizontalAt(-150), (std::pair<double, double>{120, 380}));
    EXPECT_EQ(kGh1kt2.result("IVTAGH1KT2", 21, "selector10").drawing.horizontalAt(-165),
              (std::pair<double, double>{120, 380}));
}

// The shaft end's switch A16 = V95: with 50 the inner tangent's line goes on from its touching
// point to P10 on the face x = V14 - V64 = 100, at y = V92/2 + 0.9796398209456024 (V41 - V43) +
// V81, mirrored below the axis; with 60 and with 10 there is no such line.
TEST(IVTAGH1KT2, ShaftEndSwitch) {
    const double y10 = 128.0 / 2 + 0.9796398209456024 * (12 - 8) + 5;
    for (const char* label : {"", "selector10", "switch50"}) {
        const parttest::Drawing& d = kGh1kt2.result("IVTAGH1KT2", 31, label).drawing;
        const int expected = std::string(label) == "switch50" ? 1 : 0;
        EXPECT_EQ(d.lineEndsAt(100, y10), expected) << label;
        EXPECT_EQ(d.lineEndsAt(100, -y10), expected) << label;
    }
}

// A14 = 4.5: four holes (the count truncated) 360/4.5 = 80 degrees apart from A15 = V96 = 60
// degrees on the pitch circle (angles measured from +y); six with the main set.
TEST(IVTAGH6KT2, FlangeHolesByTheCount) {
    const double core = 0.8600000143051147 * 10 / 2;
    const auto six = kGh6kt2.result("IVTAGH6KT2", 41).drawing.circleAngles(core);
    EXPECT_EQ(six.size(), 6u);
    EXPECT_TRUE(parttest::isRing(six, -30, 60, 6, 1e-4));
    const auto four = kGh6kt2.result("IVTAGH6KT2", 41, "fourandahalf").drawing.circleAngles(core);
    EXPECT_EQ(four.size(), 4u);
    EXPECT_TRUE(parttest::isRing(four, -30, 80, 4, 1e-4));
}

// IVTAGH7KT1 through a parts library of the tests that follows the global view value: view 3
// draws the body's outline at the raised value (+1) and the collar's a value higher (+2); after
// views 3 and 4 the value and the hidden-line mode are those the request found.
parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ta-watch";
    s.library = TA_WATCH_PARTS;
    return s;
}
const parttest::Table kGh7kt1Watched("IVTAGH7KT1",
                                     {
                                         {.values = "IVTAGH7KT1", .code = 31, .at = kHalf},
                                         {.values = "IVTAGH7KT1", .code = 41, .at = kLow},
                                     },
                                     watched());
PARTTEST_FAMILY_TABLE(IVTAGH7KT1_Watched, kGh7kt1Watched);

TEST(IVTAGH7KT1_Watched, CollarOneViewValueHigherAndAllTakenBack) {
    const std::string& plan = kGh7kt1Watched.result("IVTAGH7KT1", 31).err;
    EXPECT_NE(plan.find("silhouettes at view values +1 +2"), std::string::npos) << plan;
    for (int code : {31, 41}) {
        const std::string& err = kGh7kt1Watched.result("IVTAGH7KT1", code).err;
        EXPECT_NE(err.find("after the request: view value +0, hidden-line mode unchanged"), std::string::npos)
            << code << err;
    }
}

}  // namespace ivtagh_kt_family_test
