// The 3D drivers of IVTUGH6KT and IVTUGH7KT called directly through the parts library of the
// tests (their roots come with their views): one row per arrangement code that switches holes,
// taper parts or the end flanges' variant, for both drivers, and one per value a model refuses.
// The values of each family are kept for its root.
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace gh67_models_test {

using parttest::Box;

parttest::Series driverParts() {
    parttest::Series s = parttest::thisSeries();
    s.name = "tu3d";
    s.library = TU_MODEL_PARTS;
    s.records = false;
    return s;
}

// The end faces of the two end flanges at z = 0 and -300; the housing x from the side face (-200)
// to the octagonal block's face (250), y from the feet's underside (-150) to the boss (150); the
// simplified model's cylinder stands 0.2 x 16 above the boss.
const Box kDetailed{-200, -150, -300, 250, 150, 0};
const Box kSimplified{-200, -150, -300, 250, 150 + 0.20000000298023224 * 16, 0};
// The octagonal block (x 210..250, y -110..110) through the housing's width (z -250..-50); the right
// bottom foot (x 75..155) and its copy 230 to -x, 20 thick; the upper side foot, the lower one's
// copy 140 up.
const Box kOctagon{210, -110, -250, 250, 110, -50};
const Box kRightFoot{75, -150, -250, 155, -130, -50};
const Box kLeftFoot{-155, -150, -250, -75, -130, -50};
const Box kUpperSideFoot{-200, 30, -250, -180, 110, -50};

// A row of the arrangement code (none: the file's), labelled by the code's characters.
std::string arrangement(const char* code) { return *code ? std::string("T(88) = \"") + code + "\"" : ""; }
std::string labelOf(const char* code) {
    std::string l;
    for (const char* c = code; *c; ++c)
        if (*c != ' ') l += *c;
    return l;
}

parttest::Row detailed(const char* values, const char* code, int solids, int red) {
    return {.values = values,
            .label = labelOf(code),
            .changes = arrangement(code),
            .code = 11,
            .solids = solids,
            .styles = {{"solid_surface_red", red}, {"solid_surface_azure3", 4 + 6}},
            .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
            .whole = kDetailed};
}
parttest::Row simplified(const char* values, const char* code) {
    return {.values = values,
            .label = labelOf(code),
            .changes = arrangement(code),
            .code = 13,
            .solids = 2 + 5 + 5 + 1,
            .styles = {{"solid_surface_lightgray", 1}},
            .boxes = {kOctagon},
            .whole = kSimplified};
}

// The end flanges of the detailed model are cut by a CSG difference, and the simplified housing
// has its holes bored: OpenCASCADE reads every solid of both as valid and closed.
//
// The detailed model: each end flange 12 solids full (6 red bolts, plate, 4 ribs, collar), 5 plain;
// the housing 48 (6 blocks and feet, the screw's 4 solids, 3 disc pairs, 6 webs, 26 ribs) and the
// red taper parts of its code. IVTUGH7KT: " 8 " both flanges full and 8 taper parts; "7H " the
// second flange full; "1L " holes in the side feet only; "6U " holes and taper parts in the bottom
// feet.
const parttest::Table kGH7(
    "IVTUGH7KT",
    {
        detailed("IVTUGH7KT", "", 24 + 48 + 8, 12 + 8),
        simplified("IVTUGH7KT", ""),
        detailed("IVTUGH7KT", "7H ", 5 + 12 + 48, 6),
        detailed("IVTUGH7KT", "1L ", 5 + 5 + 48, 0),
        simplified("IVTUGH7KT", "1L "),
        detailed("IVTUGH7KT", "6U ", 5 + 5 + 48 + 4, 4),
        simplified("IVTUGH7KT", "6U "),
        // An inner wall V(52) = 184.5 beyond the side face V(13) = 179 runs in it, its walls 23.5
        // thick: the recess between the side feet has no rise, and its slope in from the lower
        // foot's top runs along that top over the plate's recess corner (the body's outline ran
        // back over itself there).
        // A housing's top edge V(41) - V(11) = 62 so low that the end flanges' cut edge (95.8 high at
        // most) lies below the bolt holes at 60 and 120 degrees on the circle V(15) = 239.5: the
        // plate is cut away about them and their bolts stood in the air (the model in three groups,
        // found by a sweep); the flanges go without those bolts, saying so.
        {.values = "IVTUGH7KT",
         .label = "boltsovercut",
         .changes = "V(15) = 239.5\nV(17) = 13.5\nV(21) = 242\nV(28) = 98\nV(41) = 212",
         .code = 11,
         .note = "left out the first flange's bolts above its cut (the holes V(18) = 14 on the circle V(15) = 239.5 at "
                 "60, 120 degrees lie above the plate's cut edge, 95.8182 high at most: the plate is cut away about "
                 "them); left out the second flange's bolts above its cut (the holes V(18) = 14 on the circle V(15) "
                 "= 239.5 at 60, 120 degrees lie above the plate's cut edge, 95.8182 high at most: the plate is cut "
                 "away about them)",
         .solids = 76},
        {.values = "IVTUGH7KT",
         .label = "wallbeyondside",
         .changes = "V(13) = 179\nV(52) = 184.5\nV(53) = 208",
         .code = 11,
         .solids = 24 + 48 + 8,
         .boxes = {kOctagon},
         .stepSolids = 24 + 48 + 8},
        // Walls V(53) - V(52) of no thickness: the body's slants and steps run straight and the
        // webs and ribs of the walls' thickness are left out (IVTUGH6KT's foot plates, which take
        // the walls' thickness, too). Thin plates that carry holes keep the walls' rule.
        {.values = "IVTUGH7KT",
         .label = "nowall",
         .changes = "V(53) = 160",
         .code = 11,
         .note = "left out the side, inner edge's, lower corner's and lower right webs and the lower and side "
                 "ribs (the walls V(53) - V(52) = -10 have no thickness)",
         .solids = 24 + 48 + 8 - 4 - 16,
         .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
         .stepSolids = 24 + 48 + 8 - 4 - 16},
        // With walls of none the lower side foot's underside runs level (y = -110): an inner wall
        // at 195.5 has the lower corner's 45-degree edge from (-155, -150) reach it at x = -195,
        // before the wall; the body runs from there along the underside to the plate's recess
        // (the size was refused).
        {.values = "IVTUGH7KT",
         .label = "cornermeetsfoot",
         .changes = "V(52) = 195.5",
         .code = 11,
         .note = "left out the side, inner edge's, lower corner's and lower right webs and the lower and side "
                 "ribs (the walls V(53) - V(52) = -5.5 have no thickness)",
         .solids = 24 + 48 + 8 - 4 - 16,
         .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
         .stepSolids = 24 + 48 + 8 - 4 - 16},
        {.values = "IVTUGH7KT",
         .label = "thinplatesnowall",
         .changes = "V(91) = 0\nV(52) = 190",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID11: the walls V(53) - V(52) = 0 must be thicker than 0 (V(53) = "
                  "190, V(52) = 190): the foot plates, V(91) = 0 below 0.01, take the walls' thickness and carry "
                  "the holes V(90) = 14"},
        {.values = "IVTUGH7KT",
         .label = "nowall",
         .changes = "V(53) = 170",
         .code = 13,
         .solids = 2 + 5 + 5 + 1,
         .boxes = {kOctagon}},
        // The end flanges' cut above the plates (the top edge at 150, the plates' 130):
        // nothing is taken away, and OpenCASCADE reads every solid.
        {.values = "IVTUGH7KT",
         .label = "cutabove",
         .changes = "V(41) = 300  # top edge y = 150\nV(28) = 150  # the cut's slant at y = 150",
         .code = 11,
         .solids = 24 + 48 + 8,
         .styles = {{"solid_surface_red", 12 + 8}, {"solid_surface_azure3", 4 + 6}},
         .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
         .whole = kDetailed},
        // The lower side foot about -95 (V(32)): its underside -135 lies below the bottom
        // foot plates' top (-130), the recesses run into each other and the corner between
        // them is left out with its web (the size was refused).
        {.values = "IVTUGH7KT",
         .label = "recessesmeet",
         .changes = "V(32) = 95",
         .code = 11,
         .note = "left out the lower corner's web (the lower side foot's underside -V(32) - "
                 "V(33)/2 = -135 is not above the left bottom foot plate's top -V(11) + V(91) "
                 "= -130: the plates' recesses run into each other and the corner between them "
                 "is left out)",
         .solids = 24 + 48 + 8 - 1,
         .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
         .stepSolids = 24 + 48 + 8 - 1},
        // The left bottom foot about -95 as well and the lowest side ribs about -145 (V(61)
        // 65): with the web gone the corner is filled down to the plates' top (-130), the ribs
        // (10 wide at the wall, 20 at their end) reach up to -135 and, from -190 to -150, touch
        // neither the side plate (to -180) nor the foot plate (from -135): they stood apart and
        // are left out. At V(61) = 62 they reach up to the side plate's underside and stay.
        {.values = "IVTUGH7KT",
         .label = "cornerribsapart",
         .changes = "V(32) = 95\nV(34) = 95\nV(61) = 65",
         .code = 11,
         .note = "left out the lower corner's web (the lower side foot's underside -V(32) - "
                 "V(33)/2 = -135 is not above the left bottom foot plate's top -V(11) + V(91) "
                 "= -130: the plates' recesses run into each other and the corner between them "
                 "is left out); left out the side ribs at y = -V(59) - V(60) - V(61) = -145 (their "
                 "top -V(59) - V(60) - V(61) + V(40) = -135 is not above the left bottom foot plate's "
                 "top -V(11) + V(91) = -130, and from -V(53) = -190 to -V(53) + 2 (V(53) - V(52)) = "
                 "-150 they reach neither foot plate: they stand on the lower corner's web, which is "
                 "left out)",
         .solids = 24 + 48 + 8 - 1 - 2,
         .boxes = {kOctagon, kRightFoot, kUpperSideFoot},
         .stepSolids = 24 + 48 + 8 - 1 - 2},
        {.values = "IVTUGH7KT",
         .label = "cornerribsonplate",
         .changes = "V(32) = 95\nV(34) = 95\nV(61) = 62",
         .code = 11,
         .note = "left out the lower corner's web (the lower side foot's underside -V(32) - "
                 "V(33)/2 = -135 is not above the left bottom foot plate's top -V(11) + V(91) "
                 "= -130: the plates' recesses run into each other and the corner between them "
                 "is left out)",
         .solids = 24 + 48 + 8 - 1,
         .boxes = {kOctagon, kRightFoot, kUpperSideFoot},
         .stepSolids = 24 + 48 + 8 - 1},
        // A top edge at 95, below web W5's top V(47) = 100: the web stands on the
        // step from the pad's side x = 100 (it reached out 5 over the pad).
        {.values = "IVTUGH7KT",
         .label = "webbesidepad",
         .changes = "V(41) = 245",
         .code = 11,
         .solids = 24 + 48 + 8,
         .boxes = {Box{100, 80, -160, 210, 100, -140}}},
        // Both flanges full (" 8 "): the ribs' top section V(17) - V(62) = 2 before the
        // plate stands past the cut's front 1 before it; the cut reaches past it, and
        // the top rib keeps no sliver of its front in the air.
        {.values = "IVTUGH7KT",
         .label = "ribsbeforecut",
         .changes = "V(62) = 13",
         .code = 11,
         .solids = 24 + 48 + 8,
         .whole = kDetailed,
         .stepSolids = 24 + 48 + 8},
        // Bottom holes V(16)/2 between the feet are bored into nothing where the
        // underside between them lies above the feet's; below them they stayed
        // inside the body, a cavity the model's file held inside out.
        {.values = "IVTUGH7KT",
         .label = "holesbetweenfeet",
         .changes = "V(16) = 60",
         .code = 13,
         .solids = 2 + 5 + 5 + 1,
         .whole = kSimplified},
        {.values = "IVTUGH7KT",
         .label = "holecavity",
         .changes = "V(16) = 60\nV(55) = 160",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID13: the bottom feet's hole V(90) = 14 at x = 30 "
                  "(V(16)/2 = 30), bored V(91) = 20 up from the feet's underside -V(11) = "
                  "-150, lies inside the body beside the feet"},
        {.values = "IVTUGH7KT",
         .label = "feetatone",
         .changes = "V(34) = -115  # the left bottom foot on the right one",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID11: the bottom feet's spacing V(34) + V(35) = 0 is "
                  "below 0.001: the second foot is not made"},
        // The upper side foot's recess stops 0.9 below the top edge: at 30.5 it would end below its
        // bottom at 30. The body runs from the foot's top (110) at the side face down to the top
        // pad's left side (-100) at the top edge, as views 2 and 7 draw it; the recess ends where
        // that line crosses the plate's inner face (-180, at 94.1), the plate stands on up to its
        // top (the size was refused). A plate 95 thick under a top edge at 15 has that line pass
        // its inner face (-105) at 19.75, below the recess's bottom: the plate would stand on
        // nothing of the body.
        {.values = "IVTUGH7KT",
         .label = "lowtop",
         .changes = "V(41) = 180.5  # top edge y = 30.5",
         .code = 11,
         .note = "left out the first flange's top rib (cut away above the top edge V(41) - V(11) = 30.5); left "
                 "out the second flange's top rib (cut away above the top edge V(41) - V(11) = 30.5)",
         .solids = 24 + 48 + 8,
         .boxes = {kOctagon, kUpperSideFoot},
         .stepSolids = 24 + 48 + 8 - 2},
        {.values = "IVTUGH7KT",
         .label = "lowtopwideplate",
         .changes = "V(41) = 165\nV(91) = 95",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID11: the top edge V(41) - V(11) = 15, less 0.9, is not above the "
                  "upper side foot's recess bottom V(31) - V(33)/2 = 30: the body runs from the foot's top "
                  "V(31) + V(33)/2 = 110 down to the top pad's left side V(14) - V(46) - V(45) = -100, and must "
                  "pass the foot plate's inner face -V(13) + V(91) = -105 above the recess's bottom: it passes "
                  "at y = 19.75"},
        {.values = "IVTUGH7KT",
         .label = "noholes",
         .changes = "V(19) = 0  # no pitch of the flange holes",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID13_PART1: the number of holes V(19) is 0: their "
                  "pitch 360/V(19) does not exist"},
        // One hole to the circle puts the holes either side of the y axis on one another.
        {.values = "IVTUGH7KT",
         .label = "onehole",
         .changes = "V(19) = 1  # a pitch of 360 degrees",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID13_PART1: the holes V(18) = 14 at the pitch "
                  "360/V(19) = 360 degrees on the circle V(15) = 200 run into each other"},
        // The foot holes of the simplified housing (" 8 " bores both faces): two holes
        // of a foot nearer than their size run into each other; at one place they are one.
        {.values = "IVTUGH7KT",
         .label = "footholesnear",
         .changes = "V(92) = 10",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID13: the foot holes V(90) = 14 V(92) = 10 apart "
                  "run into each other"},
        // Holes V(89) = 0 from the middle lie between the side feet and beside the
        // bottom ones: the model goes without them, as the detailed one does.
        {.values = "IVTUGH7KT",
         .label = "footholesatone",
         .changes = "V(89) = 0",
         .code = 13,
         .note = "left out the bottom feet's holes (the foot holes V(90) = 14 at V(89) = 0 lie "
                 "beside the bottom foot about V(35) = 115, V(36) = 80 wide: |V(89) - V(35)| is "
                 "not below V(36)/2 + V(90)/2); left out the side feet's holes (the foot holes "
                 "V(90) = 14 at V(89) = 0 lie beside the side foot about V(32) = 70, V(33) = 80 "
                 "wide: |V(89) - V(32)| is not below V(33)/2 + V(90)/2)",
         .solids = 2 + 5 + 5 + 1,
         .boxes = {kOctagon},
         .whole = kSimplified},
        // Holes on a circle so wide that they lie wholly outside the plate bore nothing: the
        // flanges go without them and say so; holes across the rim notch the plate (cut out of
        // it), and on the circle where they just clear it (V(15) - V(18) = V(29)) they are left out.
        {.values = "IVTUGH7KT",
         .label = "flangeholesoutside",
         .changes = "V(15) = 800",
         .code = 13,
         .note = "left out the first flange's bolt holes (the holes V(18) = 14 on the circle V(15) = 800 lie "
                 "outside the plate V(29) = 260: V(15) - V(18) reaches V(29)); left out the second flange's "
                 "bolt holes (the holes V(18) = 14 on the circle V(15) = 800 lie outside the plate V(29) = "
                 "260: V(15) - V(18) reaches V(29))",
         .solids = 13},
        {.values = "IVTUGH7KT",
         .label = "flangeholesclear",
         .changes = "V(15) = 274",
         .code = 13,
         .note = "left out the first flange's bolt holes (the holes V(18) = 14 on the circle V(15) = 274 lie "
                 "outside the plate V(29) = 260: V(15) - V(18) reaches V(29)); left out the second flange's "
                 "bolt holes (the holes V(18) = 14 on the circle V(15) = 274 lie outside the plate V(29) = "
                 "260: V(15) - V(18) reaches V(29))",
         .solids = 13},
        {.values = "IVTUGH7KT", .label = "flangeholesacrossrim", .changes = "V(15) = 273.5", .code = 13, .solids = 13},
        // Holes with their centres outside the rim hold their bolts by a sliver: the bolts are left out.
        {.values = "IVTUGH7KT",
         .label = "flangeholesacrossrim",
         .changes = "V(15) = 273.5",
         .code = 11,
         .note = "left out the first flange's bolts (the holes V(18) = 14 on the circle V(15) = 273.5 have their "
                 "centres on or outside the plate's rim V(29) = 260); left out the second flange's bolts (the "
                 "holes V(18) = 14 on the circle V(15) = 273.5 have their centres on or outside the plate's rim "
                 "V(29) = 260)",
         .solids = 12 + 48 + 8},
        // Holes centred on the rim (V(15) = V(29)), the top edge low enough for the cut to take
        // part of the upper ones: the notched plate is swept from its outline (cutting the holes
        // out of the round plate, the second flange's plate came out flat and open).
        {.values = "IVTUGH7KT",
         .label = "flangeholescentredonrim",
         .changes = "V(15) = 223.5\nV(18) = 12.5\nV(29) = 223.5\nV(41) = 218",
         .code = 11,
         .note = "left out the first flange's bolts (the holes V(18) = 12.5 on the circle V(15) = 223.5 have their "
                 "centres on or outside the plate's rim V(29) = 223.5); left out the second flange's bolts (the "
                 "holes V(18) = 12.5 on the circle V(15) = 223.5 have their centres on or outside the plate's rim "
                 "V(29) = 223.5)",
         .solids = 12 + 48 + 8,
         .stepSolids = 12 + 48 + 8},
        {.values = "IVTUGH7KT",
         .label = "flangeholescentreinside",
         .changes = "V(15) = 259.5",
         .code = 11,
         .solids = 24 + 48 + 8},
        // Holes just across the rim notch it; holes inside it with a wall to it of 0.05 (less
        // than V(29)/2000 = 0.13) or none are refused in every code (the detailed plate did not
        // close); a wall of 0.15 builds.
        {.values = "IVTUGH7KT",
         .label = "flangeholesjustacross",
         .changes = "V(15) = 246.01",
         .code = 11,
         .solids = 24 + 48 + 8},
        {.values = "IVTUGH7KT",
         .label = "flangeholesonrim",
         .changes = "V(15) = 246",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID13_PART1: the holes V(18) = 14 on the circle V(15) = 246 touch "
                  "the rim of the plate of diameter V(29) = 260: their wall to it, (V(29) - V(15) - V(18))/2 "
                  "= 0, must be at least V(29)/2000 = 0.13"},
        {.values = "IVTUGH7KT",
         .label = "flangeholesthinwall",
         .changes = "V(15) = 245.9",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID11_PART1: the holes V(18) = 14 on the circle V(15) = 245.9 "
                  "touch the rim of the plate of diameter V(29) = 260: their wall to it, (V(29) - V(15) - "
                  "V(18))/2 = 0.05"},
        {.values = "IVTUGH7KT",
         .label = "flangeholeswall",
         .changes = "V(15) = 245.7",
         .code = 11,
         .solids = 24 + 48 + 8},
        // Holes 14 on the circle 200 reach 106.86 from the axis at 60 degrees (3 off a side of
        // the rim's 20): inside a plate 216 across (its side 106.67 from the axis there) only as a
        // circle, so the holes there are cut out of the plate, as they are across the rim.
        {.values = "IVTUGH7KT",
         .label = "flangeholesatrim",
         .changes = "V(29) = 216",
         .code = 13,
         .note = "left out the first flange's wedge (its flat V(28) = 120 at or above the plate's top V(29)/2 = "
                 "108); left out the second flange's wedge (its flat V(28) = 120 at or above the plate's top "
                 "V(29)/2 = 108)",
         .solids = 11},
        {.values = "IVTUGH7KT",
         .label = "flangeholesnearrim",
         .changes = "V(29) = 216.5",
         .code = 11,
         .solids = 24 + 48 + 8,
         .stepSolids = 24 + 48 + 8},
        // Flange holes of no size are left out.
        {.values = "IVTUGH7KT",
         .label = "noflangeholes",
         .changes = "V(18) = 0",
         .code = 13,
         .solids = 2 + 5 + 5 + 1,
         .boxes = {kOctagon},
         .whole = kSimplified},
    },
    driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH7KT, kGH7);

// IVTUGH6KT: "7V " the first flange full; " 8 " both full, its foot holes and taper parts of no
// size (V(89) to V(92) passed as 0) left out.
const parttest::Table
    kGH6("IVTUGH6KT",
         {
             detailed("IVTUGH6KT", "", 12 + 5 + 48, 6),
             simplified("IVTUGH6KT", ""),
             detailed("IVTUGH6KT", " 8 ", 24 + 48, 12),
             simplified("IVTUGH6KT", " 8 "),
             // The inner wall x = -V(52) inside the side face (200), its walls V(53) - V(52) thick;
             // the simplified chamfers (V(56) - V(52))/2 from above 0 to the side face (V(56) =
             // 200). A wall over the left bottom foot's outer edge (155) leaves the lower corner no
             // 45-degree edge (the size was refused): the foot's outer face goes on up to the lower
             // side foot's slanted underside, and the corner's web is left out.
             {.values = "IVTUGH6KT",
              .label = "walloverfoot",
              .changes = "V(52) = 145\nV(53) = 165",
              .code = 11,
              .note = "left out the lower corner's web (the inner wall V(52) = 145 lies over the left bottom "
                      "foot's outer edge V(34) + V(36)/2 = 155: the corner has no 45-degree edge)",
              .solids = 12 + 5 + 48 - 1,
              .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
              .stepSolids = 12 + 5 + 48 - 1},
             // The inner wall -198 inside the lower side foot plate's inner face -200 + 10: the corner's
             // 45-degree edge from the left bottom foot's outer edge (-145) reaches that face at -105,
             // above the plate's underside (-110), before the wall (the size was refused). The body
             // runs up the face from there, and the corner's web is left out.
             {.values = "IVTUGH6KT",
              .label = "cornertosideplate",
              .changes = "V(52) = 198\nV(53) = 208\nV(34) = 105",
              .code = 11,
              .note = "left out the lower corner's web (its top, the lower side foot's underside -V(32) - V(33)/2 = "
                      "-110, is not above its corners at V(52) - V(11) - V(34) - V(36)/2 = -97 and V(13) - V(11) - "
                      "(V(52) + V(53))/2 = -153)",
              .solids = 12 + 5 + 48 - 1,
              .stepSolids = 12 + 5 + 48 - 1},
             // The body below the feet (-V(54) = -160) with the right bottom foot's outer edge past the
             // right part's side 210: the side would run down across the foot's recess, refused naming
             // them; 1 inside the side it builds.
             {.values = "IVTUGH6KT",
              .label = "rightfootpastside",
              .changes = "V(54) = 160\nV(35) = 180",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT_SOLID11: the right bottom foot's outer edge V(35) + V(36)/2 = 220 must lie inside "
                       "the right part's side V(14) - V(57) = 210, which runs down to the body's part below the feet "
                       "-V(54) = -160"},
             {.values = "IVTUGH6KT",
              .label = "rightfootinsideside",
              .changes = "V(54) = 160\nV(35) = 169",
              .code = 11,
              .solids = 12 + 5 + 48,
              .stepSolids = 12 + 5 + 48},
             // Disc pair 4 at x = V(75) = 140, right of the top pad (to 100): the step V(48) = 70 below
             // the pad's level 80 leaves it standing on nothing, and the model goes without it (it
             // stood apart). On the main set's step at the pad's level it stands.
             {.values = "IVTUGH6KT",
              .label = "discsbesidepad",
              .changes = "V(75) = 140\nV(48) = 70",
              .code = 11,
              .note = "left out disc pair 4 (8 across at x = V(75) = 140 lies beside the top pad from V(14) - V(46) - "
                      "V(45) = -100 to V(14) - V(46) = 100, where the body stays below the pad's level V(42) - V(11) "
                      "= 80)",
              .solids = 12 + 5 + 48 - 2,
              .stepSolids = 12 + 5 + 48 - 2},
             {.values = "IVTUGH6KT",
              .label = "discsonstep",
              .changes = "V(75) = 140",
              .code = 11,
              .solids = 12 + 5 + 48,
              .stepSolids = 12 + 5 + 48},
             // The top pad moved left (x -150..50) and raised: the upper ribs at x = V(70) = 70 stand beside
             // web W1, and with their foot V(42) - V(11) - (V(12) - V(42)) above the top edge (110) they
             // touch neither the body nor the end plates and are left out (they stood apart). With the foot
             // on the top edge they touch the plates and stay. Disc pair 4 beside the pad goes in both.
             {.values = "IVTUGH6KT",
              .label = "upperribsbesideweb",
              .changes = "V(42) = 281\nV(12) = 300\nV(46) = 200",
              .code = 11,
              .note = "left out disc pair 4 (8 across at x = V(75) = 80 lies beside the top pad from V(14) - V(46) - "
                      "V(45) = -150 to V(14) - V(46) = 50, which rises to V(42) - V(11) = 131 above the top edge "
                      "V(41) - V(11) = 110); left out the upper ribs at x = V(70) = 70 (their edge V(40) = 10 wide "
                      "lies beside web W1 from -150 to 50, and their foot V(42) - V(11) - (V(12) - V(42)) = 112 "
                      "stays above the body's top 100 under them and the end plates' top edge V(41) - V(11) = 110)",
              .solids = 12 + 5 + 48 - 4,
              .stepSolids = 12 + 5 + 48 - 4},
             {.values = "IVTUGH6KT",
              .label = "upperribsonplates",
              .changes = "V(42) = 280\nV(12) = 300\nV(46) = 200",
              .code = 11,
              .note = "left out disc pair 4 (8 across at x = V(75) = 80 lies beside the top pad from V(14) - V(46) - "
                      "V(45) = -150 to V(14) - V(46) = 50, which rises to V(42) - V(11) = 130 above the top edge "
                      "V(41) - V(11) = 110)",
              .solids = 12 + 5 + 48 - 2,
              .stepSolids = 12 + 5 + 48 - 2},
             // On the top edge but beside the smaller plates' rim (at x = 60 it runs at 103.9): they touch
             // nothing and are left out (they stood apart).
             {.values = "IVTUGH6KT",
              .label = "upperribsbesiderim",
              .changes = "V(42) = 280\nV(12) = 300\nV(46) = 200\nV(29) = 240",
              .code = 11,
              .note = "left out disc pair 4 (8 across at x = V(75) = 80 lies beside the top pad from V(14) - V(46) - "
                      "V(45) = -150 to V(14) - V(46) = 50, which rises to V(42) - V(11) = 130 above the top edge "
                      "V(41) - V(11) = 110); left out the upper ribs at x = V(70) = 70 (their edge V(40) = 10 wide "
                      "lies beside web W1 from -150 to 50, and their foot V(42) - V(11) - (V(12) - V(42)) = 110 "
                      "stays above the body's top 100 under them and the end plates' rim V(29)/2 = 120, at 103.923 "
                      "under them)",
              .solids = 12 + 5 + 48 - 4,
              .stepSolids = 12 + 5 + 48 - 4},
             // A flange plate no thicker than its taper bolts' two 45-degree ends, 0.16 V(18), leaves
             // them no profile ("the bolt was not built" while the other codes drew the size): the
             // model goes without the six bolts, the holes stay. Just thicker, they build.
             {.values = "IVTUGH6KT",
              .label = "thinflangebolts",
              .changes = "V(17) = 48",
              .code = 11,
              .note = "left out the first flange's bolts (the plate (V(20) - V(21))/2 - V(17) = 2 thick is no "
                      "thicker than their 45-degree ends, 0.16 V(18) = 2.24)",
              .solids = 12 + 5 + 48 - 6,
              .stepSolids = 12 + 5 + 48 - 6},
             {.values = "IVTUGH6KT",
              .label = "thinflangeboltsbuilt",
              .changes = "V(17) = 47.5",
              .code = 11,
              .solids = 12 + 5 + 48,
              .stepSolids = 12 + 5 + 48},
             // An inner wall V(52) at the side face or beyond it (the size was refused) runs in the side
             // face: the underside between the bottom feet lies on their level, the walls keep their
             // thickness V(53) - V(52), and over the left bottom foot the corner has no 45-degree
             // edge. Walls beyond V(53) have none, and the model goes without their webs and ribs.
             {.values = "IVTUGH6KT",
              .label = "wallbeyondside",
              .changes = "V(13) = 100",
              .code = 11,
              .note = "left out the lower corner's web (the inner wall at the side face V(13) = 100, V(52) = 170 "
                      "lying beyond it, lies over the left bottom foot's outer edge V(34) + V(36)/2 = 155: the "
                      "corner has no 45-degree edge)",
              .solids = 12 + 5 + 48 - 1,
              .stepSolids = 12 + 5 + 48 - 1},
             {.values = "IVTUGH6KT",
              .label = "wallatside",
              .changes = "V(13) = 170",
              .code = 11,
              .solids = 12 + 5 + 48,
              .stepSolids = 12 + 5 + 48},
             {.values = "IVTUGH6KT",
              .label = "wallbeyondwalls",
              .changes = "V(52) = 224.5",
              .code = 11,
              .note = "left out the side, inner edge's, lower corner's and lower right webs and the lower and side "
                      "ribs (the walls V(53) - V(52) = -34.5 have no thickness); left out the foot plates (the walls "
                      "V(53) - V(52) = -34.5 have no thickness: the body fills their recesses of no depth)",
              .solids = 12 + 5 + 24,
              .stepSolids = 12 + 5 + 24},
             {.values = "IVTUGH6KT",
              .label = "walloverfoot",
              .changes = "V(52) = 145\nV(53) = 165",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon},
              .whole = kSimplified},
             // The top pad's chamfer from (190, 110) down at 45 degrees meets the right part's side
             // (210) with its corner at 90 on the same 45-degree line: the upper right web between
             // them has no width and is left out (the model failed naming no value).
             {.values = "IVTUGH6KT",
              .label = "rightwebnowidth",
              .changes = "V(46) = 60",
              .code = 11,
              .note = "left out the upper right web (the top pad's chamfer from (V(14) - V(46), V(41) - V(11)) = "
                      "(190, 110) reaches the right part's side V(14) - V(57) = 210 with its corner at V(50) = 90: the "
                      "web between them has no width)",
              .solids = 12 + 5 + 48 - 1,
              .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
              .stepSolids = 12 + 5 + 48 - 1},
             // The lower side foot's underside at -110, below the lower corner web's corner at -105 (the
             // side face V(13) = 225), leaves the web no height there: left out with a note (the model
             // failed naming no value while the other codes drew the size). At -140 (V(32) = 100) it
             // lies below the bottom foot plates' top (-130) as well: the recesses run into each other.
             {.values = "IVTUGH6KT",
              .label = "cornerwebnoheight",
              .changes = "V(13) = 225",
              .code = 11,
              .note = "left out the lower corner's web (its top, the lower side foot's underside -V(32) - V(33)/2 = "
                      "-110, is not above its corners at V(52) - V(11) - V(34) - V(36)/2 = -135 and V(13) - V(11) - "
                      "(V(52) + V(53))/2 = -105)",
              .solids = 12 + 5 + 48 - 1,
              .stepSolids = 12 + 5 + 48 - 1},
             {.values = "IVTUGH6KT",
              .label = "cornerwebbelowplate",
              .changes = "V(32) = 100",
              .code = 11,
              .note = "left out the lower corner's web (the lower side foot's underside -V(32) - V(33)/2 = -140 is "
                      "not above the left bottom foot plate's top -V(11) + V(53) - V(52) = -130: the plates' recesses "
                      "run into each other and the corner between them is left out)",
              .solids = 12 + 5 + 48 - 1,
              .stepSolids = 12 + 5 + 48 - 1},
             // The web W5's top V(47) on the step V(48) = 80 leaves it no height: left out with a note
             // (the model was refused by the kernel while the other codes drew the size); a top at 85,
             // below the right corner V(50) = 90, has the web's right side rise straight to it.
             {.values = "IVTUGH6KT",
              .label = "rightwebnoheight",
              .changes = "V(47) = 80",
              .code = 11,
              .note = "left out the upper right web (its top V(47) = 80 is not above the right part's step V(48) = "
                      "80: the web between them has no height)",
              .solids = 12 + 5 + 48 - 1,
              .stepSolids = 12 + 5 + 48 - 1},
             {.values = "IVTUGH6KT",
              .label = "rightweblow",
              .changes = "V(47) = 85",
              .code = 11,
              .solids = 12 + 5 + 48,
              .stepSolids = 12 + 5 + 48},
             // Walls 39 thick: the underside passes below the foot plate's recess (39 high), whose top
             // runs out to it; walls so thick that the recess reaches above the lower side foot.
             {.values = "IVTUGH6KT",
              .label = "walloverrecess",
              .changes = "V(52) = 151",
              .code = 11,
              .note = "left out the lower corner's web (the inner wall V(52) = 151 lies over the left bottom "
                      "foot's outer edge V(34) + V(36)/2 = 155: the corner has no 45-degree edge)",
              .solids = 12 + 5 + 48 - 1,
              .boxes = {kOctagon, Box{-155, -150, -250, -75, -111, -50}},
              .stepSolids = 12 + 5 + 48 - 1},
             // Walls 44 thick: the foot plate's recess (44 high) reaches above the lower side foot's
             // underside (-110); the two recesses run into each other, the body's corner between them
             // is left out with its web and the plates stand in the one notch (the size was refused).
             // Walls 80 thick also bring the slants from the bottom feet's inner edges together below
             // the inner edge between them, which has no length: they meet in a point.
             {.values = "IVTUGH6KT",
              .label = "recessesmeet",
              .changes = "V(53) = 214",
              .code = 11,
              .note = "left out the lower corner's web (the lower side foot's underside -V(32) - V(33)/2 = -110 is "
                      "not above the left bottom foot plate's top -V(11) + V(53) - V(52) = -106: the plates' recesses "
                      "run into each other and the corner between them is left out)",
              .solids = 12 + 5 + 48 - 1,
              .boxes = {kOctagon, Box{-155, -150, -250, -75, -106, -50}, Box{-200, -110, -250, -156, -30, -50}},
              .stepSolids = 12 + 5 + 48 - 1},
             {.values = "IVTUGH6KT",
              .label = "slantsmeet",
              .changes = "V(53) = 250",
              .code = 11,
              .note = "left out the lower corner's web (the lower side foot's underside -V(32) - V(33)/2 = -110 is "
                      "not above the left bottom foot plate's top -V(11) + V(53) - V(52) = -70: the plates' recesses "
                      "run into each other and the corner between them is left out)",
              .solids = 12 + 5 + 48 - 1,
              .stepSolids = 12 + 5 + 48 - 1},
             // Walls 118 thick: the upper side foot plate (x -200..-82) reaches in past the top pad's
             // left side (-100), below its recess top (109.1): the pad's pocket and the recess run into
             // each other, the body steps from the recess's inner side to the pad's floor (80) and the
             // plate stands on up to its top (the size was refused). A floor at or below the recess's
             // bottom (30) would leave the plate on nothing of the body.
             {.values = "IVTUGH6KT",
              .label = "padoverfoot",
              .changes = "V(53) = 288",
              .code = 11,
              .note = "left out the lower corner's web (the lower side foot's underside -V(32) - V(33)/2 = -110 is "
                      "not above the left bottom foot plate's top -V(11) + V(53) - V(52) = -32: the plates' recesses "
                      "run into each other and the corner between them is left out)",
              .solids = 12 + 5 + 48 - 1,
              .boxes = {kOctagon, Box{-200, 30, -250, -82, 110, -50}},
              .stepSolids = 12 + 5 + 48 - 1},
             {.values = "IVTUGH6KT",
              .label = "padbelowfoot",
              .changes = "V(53) = 288\nV(42) = 170",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT: IVTUGH6KT_SOLID11: the top pad V(42) - V(11) = 20, from V(14) - V(46) - V(45) = "
                       "-100 over the upper side foot plate, must lie above the plate's recess bottom V(31) - "
                       "V(33)/2 = 30"},
             // The left bottom foot reaching past the side face (x = -210): the recess's top runs out
             // to the side face (the size was refused).
             {.values = "IVTUGH6KT",
              .label = "footpastside",
              .changes = "V(34) = 170",
              .code = 11,
              .note = "left out the lower corner's web (the inner wall V(52) = 170 lies over the left bottom foot's "
                      "outer edge V(34) + V(36)/2 = 210: the corner has no 45-degree edge)",
              .solids = 12 + 5 + 48 - 1,
              .boxes = {kOctagon, kRightFoot, Box{-210, -150, -250, -130, -130, -50}},
              .stepSolids = 12 + 5 + 48 - 1},
             // The recesses run into each other with the side foot's recess reaching in past the bottom
             // foot's inner edge (-75): the corner's outline would run back over itself.
             {.values = "IVTUGH6KT",
              .label = "innerwallatzero",
              .changes = "V(52) = 0",
              .code = 11,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT: IVTUGH6KT_SOLID11: the lower side foot's recess reaches in to -V(13) + V(53) - "
                       "V(52) = -10, where it meets the foot plate's recess -V(11) + V(53) - V(52) = 40: it must lie "
                       "outside the left bottom foot's inner edge -V(34) + V(36)/2 = -75"},
             // The top pad raised above the top edge (130 over 110): the screw at x = -120 and disc
             // pair 1 at -110, beside the pad (-100..100), would stand on nothing; they are left out.
             {.values = "IVTUGH6KT",
              .label = "besideraisedpad",
              .changes = "V(42) = 280\nV(76) = 110\nV(77) = 120",
              .code = 11,
              .note = "left out the screw (its head V(78) = 16 across at x = -V(77) = -120 lies beside the top pad "
                      "from V(14) - V(46) - V(45) = -100 to V(14) - V(46) = 100, which rises to V(42) - V(11) = 130 "
                      "above the top edge V(41) - V(11) = 110); left out disc pair 1 (8 across at x = -V(76) = -110 "
                      "lies beside the top pad from V(14) - V(46) - V(45) = -100 to V(14) - V(46) = 100, which rises "
                      "to V(42) - V(11) = 130 above the top edge V(41) - V(11) = 110)"},
             {.values = "IVTUGH6KT",
              .label = "nowall",
              .changes = "V(52) = 190",
              .code = 11,
              .note = "left out the side, inner edge's, lower corner's and lower right webs and the lower and side "
                      "ribs (the walls V(53) - V(52) = 0 have no thickness); left out the foot plates (the walls V(53) "
                      "- V(52) = 0 have no thickness: the body fills their recesses of no depth)",
              .solids = 12 + 5 + 48 - 4 - 4 - 16,
              .boxes = {kOctagon},
              .stepSolids = 12 + 5 + 48 - 4 - 4 - 16},
             {.values = "IVTUGH6KT",
              .label = "wallsinsideout",
              .changes = "V(53) = 95",
              .code = 11,
              .note = "left out the side, inner edge's, lower corner's and lower right webs and the lower and side "
                      "ribs (the walls V(53) - V(52) = -75 have no thickness); left out the foot plates (the walls "
                      "V(53) - V(52) = -75 have no thickness: the body fills their recesses of no depth)",
              .solids = 12 + 5 + 48 - 4 - 4 - 16,
              .stepSolids = 12 + 5 + 48 - 4 - 4 - 16},
             // A chamfer size V(56) below the inner wall V(52) leaves the body's lower corners
             // sharp (the root's views refuse this size, whose left face would lie in the feet).
             {.values = "IVTUGH6KT",
              .label = "chamfersatzero",
              .changes = "V(56) = 0",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon},
              .whole = kSimplified},
             // The top pad and its boss moved right (V(46) = 117.5: the boss top x -37.5..102.5) leave the
             // cylinder at x = -60 over no part of the body: the model goes without it, with a note.
             {.values = "IVTUGH6KT",
              .label = "cylinderbesideboss",
              .changes = "V(46) = 117.5",
              .code = 13,
              .note = "left out the motor cylinder (V(78) = 16 across at x = -V(77) = -60, V(72)/2 = 60 before the "
                      "middle plane, from y = 0.2 V(78) - V(11) + V(12) = 153.2 down by 0.7 V(78), meets no part of "
                      "the body (V(12), V(14), V(21), V(41), V(43), V(45), V(46)))",
              .solids = 2 + 5 + 5,
              .styles = {{"solid_surface_lightgray", 0}},
              .whole = kDetailed},
             // Outlines and thicknesses the simplified model checks before it builds them.
             {.values = "IVTUGH6KT",
              .label = "bodycrossing",
              .changes = "V(57) = 160  # the octagonal block reaches past the housing's top corner",
              .code = 13,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT: IVTUGH6KT_SOLID13: the body (from V(11) = 150, V(12) = 300"},
             {.values = "IVTUGH6KT",
              .label = "thinoctagon",
              .changes = "V(22) = 0.001",
              .code = 13,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT: IVTUGH6KT_SOLID13: the octagonal block's height V(22) = 0.001 must be above"},
             {.values = "IVTUGH6KT",
              .label = "flangenodepth",
              .changes = "V(20) = 200.01  # the full flange's collar runs 0.005 to the housing face",
              .code = 13,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT: IVTUGH6KT_SOLID13_PART1: the full flange's depth to the housing face (V(20) - "
                       "V(21))/2 = 0.005 must be above"},
             {.values = "IVTUGH6KT",
              .label = "nomotor",
              .changes = "V(78) = 0",
              .code = 13,
              .status = parttest::kRefused,
              .fault = "IVTUGH6KT: IVTUGH6KT_VIEW13: the motor cylinder's diameter V(78) = 0 must be above"},
             // The side face steps V(13) - V(56) down from the upper side foot and up from the lower
             // one: at half the gap between the feet (60) they meet; steps that would pass each
             // other meet there too, and a lower edge V(56) beyond the side face makes none.
             {.values = "IVTUGH6KT",
              .label = "sidestepsmeet",
              .changes = "V(13) = 220",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             {.values = "IVTUGH6KT",
              .label = "sidestepspass",
              .changes = "V(13) = 221",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             {.values = "IVTUGH6KT",
              .label = "edgebeyondside",
              .changes = "V(56) = 210",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             // The right part's corner V(50) above the step V(47) ends its side on the step; a
             // side slope (steps of 30 met in the gap) passing below the lower chamfer's start (-130)
             // ends on that level.
             {.values = "IVTUGH6KT",
              .label = "cornerabovestep",
              .changes = "V(50) = 110",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             {.values = "IVTUGH6KT",
              .label = "slopepastchamfer",
              .changes = "V(13) = 250",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             // A lower side foot reaching down past the lower chamfer's start (-125, or -115 with
             // the side corners V(53) beyond the side face) has the chamfer start at its bottom.
             {.values = "IVTUGH6KT",
              .label = "footpastchamfer",
              .changes = "V(32) = 90",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             // One reaching below the underside beside the feet (-137 under -135) runs in to the
             // left bottom foot's flank.
             {.values = "IVTUGH6KT",
              .label = "footonflank",
              .changes = "V(32) = 97\nV(53) = 210",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             {.values = "IVTUGH6KT",
              .label = "footpastchamferout",
              .changes = "V(32) = 90\nV(53) = 210\nV(56) = 210",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             // A boss 220 wide at its top on the pad 200 wide leans out past the pad's corners on
             // the top edge: its sides meet the rise and the top edge there.
             {.values = "IVTUGH6KT",
              .label = "bossleansout",
              .changes = "V(43) = 220",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon}},
             // The end flanges' cut starts at the flat V(28) in the end face: at the axis height its
             // edge lies where a cut no wider than the plate touches the plate's rim.
             {.values = "IVTUGH6KT",
              .label = "flatataxis",
              .changes = "V(28) = 0",
              .code = 11,
              .solids = 12 + 5 + 48,
              .styles = {{"solid_surface_red", 6}, {"solid_surface_azure3", 4 + 6}},
              .boxes = {kOctagon, kRightFoot, kLeftFoot, kUpperSideFoot},
              .whole = kDetailed},
             {.values = "IVTUGH6KT",
              .label = "chamfersatsideface",
              .changes = "V(56) = 200",
              .code = 13,
              .solids = 2 + 5 + 5 + 1,
              .boxes = {kOctagon},
              .whole = kSimplified},
         },
         driverParts());
PARTTEST_FAMILY_TABLE(TU3D_IVTUGH6KT, kGH6);

TEST(TU3D_IVTUGH7KT, ViewElevenIntoTheFamilysSetViewThirteenIntoNone) {
    EXPECT_EQ(kGH7.result("IVTUGH7KT", 11).report["model"]["sets"], nlohmann::json::array({"IVTUGH7KT"}));
    EXPECT_TRUE(kGH7.result("IVTUGH7KT", 13).report["model"]["sets"].empty());
}

}  // namespace gh67_models_test
