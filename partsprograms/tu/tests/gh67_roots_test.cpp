// IVTUGH6KT and IVTUGH7KT through the real part call: the dispatch of every view code, the records,
// the size switch V(87) and the arrangement codes in views 2, 7 and 3, and the values the views
// refuse. Both main sets: the housing from the side face x = -200 (the left bosses) to the
// octagonal block's face x = 250, the pads at y = -150, the top face at y = 150 (V(12) - V(11));
// the end faces at 0 and V(20) = 300 along the output axis.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace gh67_roots_test {

using json = nlohmann::json;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The BOM point V(11) below the axis, halfway between the housing's middle and the first end face:
// (V(21) - V(20))/2 = -50; the information entity V(11) below the origin in views 2 and 7, at the
// origin in view 3 and for a view not served.
const Point kBom{0, -150, -50};
const Point kInfo{0, -150};
const Point kBase{0, 0};

// View 2: the bosses' face x = -200 (IVTUGH7KT: its threaded holes' centre lines 2 beyond it), the
// housing's horizontal centre line 3 beyond the block's face (253); the square face's vertical
// centre line 3 below its width 300 (-153), the housing's 3 above the top face (153). View 7 is
// view 2 turned about y.
const parttest::Extents kFront6{-200, -153, 253, 153};
const parttest::Extents kRear6{-253, -153, 200, 153};
const parttest::Extents kFront7{-202, -153, 253, 153};
const parttest::Extents kRear7{-253, -153, 202, 153};
// View 3: the middle line's centre line from 3 beyond the left end (-203) to 3 beyond the right end
// (253), the vertical one from 3 before the first end face to 3 beyond the second (303).
const parttest::Extents kPlan{-203, -3, 253, 303};
// The simplified model of IVTUGH6KT, read whole: its cylinder stands 0.2 x 16 above the boss.
const parttest::Box kSimplified{-200, -150, -300, 250, 150 + 0.20000000298023224 * 16, 0};

parttest::Row view(const char* values, int code, const parttest::Extents* extents = nullptr) {
    const int v = code / 10;
    parttest::Row r{.values = values, .code = code, .at = (v == 3 || v == 6) ? kBase : kInfo};
    if (extents) r.extents = *extents;
    return r;
}
// A changed set the view draws.
parttest::Row sized(const char* values, const char* label, const char* changes, int code) {
    parttest::Row r = view(values, code);
    r.label = label;
    r.changes = changes;
    return r;
}
parttest::Row refused(const char* values, const char* label, const char* changes, int code, const char* fault) {
    return {.values = values,
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = fault,
            .at = (code / 10 == 3 || code / 10 == 6) ? kBase : kInfo};
}

// IVTUGH6KT: "7V " and size 30 in the main set; the other sizes and the codes that switch its views.
// The detailed model: the first end flange full (12 solids), the second plain (5), the housing 48.
const parttest::Table kGH6(
    "IVTUGH6KT",
    {
        {.values = "IVTUGH6KT", .code = 11, .at = kBom, .solids = 12 + 5 + 48},
        // The corner's 45-degree edge reaching the lower side foot plate's inner face before the inner
        // wall (the models' rows in gh67_models_test): views 2 and 7 draw the size too.
        {.values = "IVTUGH6KT",
         .label = "cornertosideplate",
         .changes = "V(52) = 198\nV(53) = 208\nV(34) = 105",
         .code = 21,
         .at = kInfo},
        // A top edge V(41) - V(11) = 60 with the steps V(47), V(48), the corner V(50) and the square
        // face's flat V(28) set below it to suit: the flanges' cut takes their top ribs whole (they
        // came out empty, naming no value): the model goes without them and says so.
        {.values = "IVTUGH6KT",
         .label = "ribscutaway",
         .changes = "V(41) = 210\nV(47) = 50\nV(48) = 40\nV(50) = 45\nV(28) = 100",
         .code = 11,
         .note = "left out the first flange's top rib (cut away above the top edge V(41) - V(11) = 60); left "
                 "out the second flange's top rib (cut away above the top edge V(41) - V(11) = 60)",
         .at = kBom,
         .solids = 12 + 5 + 48,
         .stepSolids = 12 + 5 + 48 - 2},
        // Bottom feet 201.5 below the axis sink the top edge to 58.5, under the step V(47) = 100 (the
        // rises between the feet then meet in a point): the flanges' cut takes their top ribs whole,
        // and the model goes without them and says so (views 2 and 7 close the square face's gable on
        // the axis).
        {.values = "IVTUGH6KT",
         .label = "deepfeet",
         .changes = "V(11) = 201.5",
         .code = 11,
         .note = "left out the first flange's top rib (cut away above the top edge V(41) - V(11) = 58.5); left "
                 "out the second flange's top rib (cut away above the top edge V(41) - V(11) = 58.5)",
         .at = Point{0, -201.5, -50},
         .solids = 12 + 5 + 48,
         .stepSolids = 12 + 5 + 48 - 2},
        // Bottom feet 190 below the axis: the left foot's flank from its outer corner x = -155 reaches
        // the simplified body's underside -V(54) only at x = -210, past the side face x = -200. It ends
        // on the face 145 below the axis, under the lower side foot, as the detailed model's foot does:
        // the simplified model reaches no further left than -200.
        {.values = "IVTUGH6KT",
         .label = "flankonface",
         .changes = "V(11) = 190",
         .code = 13,
         .at = Point{0, -190, -50},
         .solids = 13,
         .whole = parttest::Box{-200, -190, -300, 250, 120.00005, 0}},
        // With view 2's step -V(44) at -115 the flank reaches it at x = -230, past the bosses' faces and
        // beyond the lower boss's chamfer: the flank ends on the faces there too, in every code.
        {.values = "IVTUGH6KT",
         .label = "flankonfaces",
         .changes = "V(11) = 190\nV(44) = 115",
         .code = 11,
         .at = Point{0, -190, -50}},
        {.values = "IVTUGH6KT",
         .label = "flankonfaces",
         .changes = "V(11) = 190\nV(44) = 115",
         .code = 13,
         .at = Point{0, -190, -50}},
        {.values = "IVTUGH6KT",
         .label = "flankonfaces",
         .changes = "V(11) = 190\nV(44) = 115",
         .code = 21,
         .at = Point{0, -190}},
        {.values = "IVTUGH6KT",
         .label = "flankonfaces",
         .changes = "V(11) = 190\nV(44) = 115",
         .code = 71,
         .at = Point{0, -190}},
        // The right foot's flank reaches the underside -V(54) at x = 210, past the end x = V(14) = 205,
        // whose part's bottom -V(83) = -138 lies below it: the foot stands out past the end part, whose
        // lower corner lies inside it.
        {.values = "IVTUGH6KT",
         .label = "footpastend",
         .changes = "V(11) = 190\nV(44) = 115\nV(14) = 205\nV(83) = 138",
         .code = 21,
         .at = Point{0, -190}},
        {.values = "IVTUGH6KT",
         .label = "footpastend",
         .changes = "V(11) = 190\nV(44) = 115\nV(14) = 205\nV(83) = 138",
         .code = 13,
         .at = Point{0, -190, -50}},
        {.values = "IVTUGH6KT", .code = 13, .at = kBom, .solids = 13, .whole = kSimplified},
        {.values = "IVTUGH6KT", .code = 12, .status = kNotServed},
        {.values = "IVTUGH6KT", .code = 14, .status = kNotServed},
        view("IVTUGH6KT", 21, &kFront6),
        view("IVTUGH6KT", 23, &kFront6),
        view("IVTUGH6KT", 71, &kRear6),
        view("IVTUGH6KT", 31, &kPlan),
        view("IVTUGH6KT", 33, &kPlan),
        view("IVTUGH6KT", 41),
        view("IVTUGH6KT", 43),
        view("IVTUGH6KT", 51),
        view("IVTUGH6KT", 53),
        view("IVTUGH6KT", 61),
        view("IVTUGH6KT", 63),
        {.values = "IVTUGH6KT", .code = 81, .status = kNotServed, .at = kBase},
        view("IVTUGH6KT-S10", 21, &kFront6),
        view("IVTUGH6KT-S20", 21, &kFront6),
        view("IVTUGH6KT-S40", 21, &kFront6),
        view("IVTUGH6KT-S10", 31, &kPlan),
        view("IVTUGH6KT-S10", 41),
        view("IVTUGH6KT-S10", 51),
        view("IVTUGH6KT-S10", 61),
        view("IVTUGH6KT-S20", 31, &kPlan),
        view("IVTUGH6KT-7H", 21),
        view("IVTUGH6KT-7H", 71),
        view("IVTUGH6KT-7H", 31, &kPlan),
        view("IVTUGH6KT-7H", 41),
        view("IVTUGH6KT-7H", 51),
        view("IVTUGH6KT-7H", 61),
        view("IVTUGH6KT-7VH", 71),
        view("IVTUGH6KT-7VH", 31, &kPlan),
        view("IVTUGH6KT-8", 21),
        view("IVTUGH6KT-8", 41),
        view("IVTUGH6KT-8", 51),
        view("IVTUGH6KT-8", 61),
        {.values = "IVTUGH6KT", .label = "N4", .changes = "V(19) = 4", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT", .label = "N6.5", .changes = "V(19) = 6.5", .code = 21, .at = kInfo},
        refused("IVTUGH6KT", "flat", "V(39) = 0", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        refused("IVTUGH6KT", "flat", "V(39) = 180", 31,
                "IVTUGH6KT: IVTUGH6KT_VIEW3: the flank angle V(39) = 180 must lie strictly between 0 and "
                "180 degrees"),
        refused("IVTUGH6KT", "flat", "V(39) = 0", 41,
                "IVTUGH6KT: IVTUGH6KT_VIEW4: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        refused("IVTUGH6KT", "flat", "V(39) = 0", 71,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        // The models and view 5, which draw no such details, refuse the size by the same rule.
        refused("IVTUGH6KT", "flat", "V(39) = 0", 13,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        refused("IVTUGH6KT", "flat", "V(39) = 0", 51,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        // The body's underside beside the feet -V(54) below the feet's underside: both models' bodies
        // reach down to it beside the right foot, the end views' outlines with them (their vertical
        // centre line 3 below); at the tie the body ends at the feet, and less than the kernel's
        // tolerance below them the detailed model goes without the part.
        {.values = "IVTUGH6KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 11,
         .at = kBom,
         .boxes = {{-200, -220, -250, 210, 110, -50}}},
        {.values = "IVTUGH6KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .boxes = {{-200, -220, -250, 210, 150, -50}}},
        {.values = "IVTUGH6KT", .label = "belowfeet", .changes = "V(54) = 220", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-303, -223, 3, 153}},
        // View 5 looks at the part's side face: the line across is its chamfer's edge 10 above the
        // bottom, and the strip under the right part lies behind the face (two lines of width 1 and
        // the one of width 2 between them left out).
        {.values = "IVTUGH6KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 51,
         .at = kInfo,
         .counts = {{"LINE w1", 50}, {"LINE w2 f1", 9}},
         .extents = parttest::Extents{-3, -223, 303, 153}},
        // View 6 shows the part from below in front of the right foot and the right part's step: their
        // fillets behind it are hidden (26 of the 30 arcs left).
        {.values = "IVTUGH6KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 61,
         .at = kBase,
         .counts = {{"ARC w1", 26}}},
        {.values = "IVTUGH6KT",
         .label = "feetbelow",
         .changes = "V(11) = 120",
         .code = 11,
         .note = "left out the lower corner's web (the lower side foot's underside -V(32) - V(33)/2 = -110 is not "
                 "above the left bottom foot plate's top -V(11) + V(53) - V(52) = -100: the plates' recesses run "
                 "into each other and the corner between them is left out)",
         .at = Point{0, -120, -50},
         .boxes = {{-200, -135, -250, 210, 140, -50}}},
        {.values = "IVTUGH6KT", .label = "feetbelow", .changes = "V(11) = 120", .code = 71, .at = Point{0, -120}},
        {.values = "IVTUGH6KT",
         .label = "justbelowfeet",
         .changes = "V(54) = 150.0000001",
         .code = 11,
         .note = "left out the body's part below the feet (the underside beside the feet -V(54) = -150 lies V(54) - "
                 "V(11) = 1e-07 below the feet's underside -V(11) = -150, within the kernel's tolerance: it has no "
                 "thickness)",
         .at = kBom,
         .boxes = {{-200, -150, -250, 210, 110, -50}}},
        {.values = "IVTUGH6KT", .label = "atfeet", .changes = "V(54) = 150", .code = 11, .at = kBom},
        {.values = "IVTUGH6KT", .label = "atfeet", .changes = "V(54) = 150", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVTUGH6KT", .label = "atfeet", .changes = "V(54) = 150", .code = 21, .at = kInfo},
        // The housing's lower edge V(56) below the axis lies between the inner wall V(52) = 170 and
        // the side face V(13) = 200, as the simplified model asks.
        {.values = "IVTUGH6KT", .label = "edgeatside", .changes = "V(56) = 200", .code = 21, .at = kInfo},
        // A boss V(43) = 280 wide at its top leans out past the top pad's sides: the pieces overlap,
        // and the outlines of views 2 and 7 and of the simplified body are those of the area they
        // cover together.
        {.values = "IVTUGH6KT", .label = "bossoverpad", .changes = "V(43) = 280", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVTUGH6KT", .label = "bossoverpad", .changes = "V(43) = 280", .code = 71, .at = kInfo},
        // Walls V(53) - V(52) too thick for the housing run the detailed body's profile over itself
        // (its body was not built): the side foot's recess reaches in to the bottom foot's inner
        // edge, where the two recesses meet; every code refuses the size as the detailed model must.
        refused("IVTUGH6KT", "thickwalls", "V(53) = 295", 21,
                "IVTUGH6KT: IVTUGH6KT_SOLID11: the lower side foot's recess reaches in to -V(13) + V(53) - V(52) = "
                "-75, where it meets the foot plate's recess -V(11) + V(53) - V(52) = -25: it must lie outside the "
                "left bottom foot's inner edge -V(34) + V(36)/2 = -75"),
        // A lower edge at the axis puts the housing's left face inside the feet: the outline of views
        // 2 and 7 crosses itself, in every code.
        refused("IVTUGH6KT", "noedge", "V(56) = 0", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the housing of views 2 and 7 (from V(11) = 150"),
        // A top block wider at its top face V(43) than at its shoulder V(45) leans out over its
        // pocket: views 2 and 7 run the outline along the top edge to the block's flank and the
        // right flank down to the 45-degree line, the pocket's sides inside the block (the sizes
        // were refused), as the simplified model does.
        {.values = "IVTUGH6KT", .label = "blockleansout", .changes = "V(45) = 100", .code = 21, .at = kInfo},
        {.values = "IVTUGH7KT", .label = "blockleansout", .changes = "V(43) = 212", .code = 71, .at = kInfo},
        // A lower edge at the inner wall makes chamfers and a wall of no size; one beyond the side
        // face makes its steps point out.
        {.values = "IVTUGH6KT", .label = "edgeatwall", .changes = "V(56) = 170", .code = 71, .at = kInfo},
        // Disc pair 4 right of the top pad, where the step V(48) = 70 stays below the pad's level: the
        // model leaves it out, and views 2 and 7 draw three of the four cylinders (5 lines each);
        // with the step at the pad's level it stands there, and the views draw all four.
        {.values = "IVTUGH6KT",
         .label = "disc4beside",
         .changes = "V(75) = 140\nV(48) = 70",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE", 145}}},
        {.values = "IVTUGH6KT",
         .label = "disc4beside",
         .changes = "V(75) = 140\nV(48) = 70",
         .code = 71,
         .at = kInfo,
         .counts = {{"LINE", 145}}},
        {.values = "IVTUGH6KT",
         .label = "disc4onstep",
         .changes = "V(75) = 140",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE", 150}}},
        {.values = "IVTUGH6KT", .label = "edgebeyondside", .changes = "V(56) = 210", .code = 21, .at = kInfo},
        // A left face V(56) beyond the side bosses' faces V(13) leaves them no height: views 2 and 7
        // run the face straight past them, the lower boss's corner below the chamfer's start (-105)
        // left out.
        {.values = "IVTUGH6KT", .label = "bossesflush", .changes = "V(56) = 240", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT", .label = "bossesflush", .changes = "V(56) = 240", .code = 71, .at = kInfo},
        // The right end part's corner V(50) above the line V(47) ends its side on that line, in the
        // views as in the simplified model.
        {.values = "IVTUGH6KT", .label = "cornerabovestep", .changes = "V(50) = 110", .code = 71, .at = kInfo},
        // The bottom line V(55) = 72 between the feet lies so near the pads that the 45-degree rises
        // to it from the feet's inner edges pass each other: views 2 and 7 end them in their meeting
        // point, as the simplified model does; at 80 they end apart.
        {.values = "IVTUGH6KT", .label = "risespass", .changes = "V(55) = 72", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVTUGH6KT", .label = "risespass", .changes = "V(55) = 72", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT", .label = "risesapart", .changes = "V(55) = 80", .code = 21, .at = kInfo},
        // A top edge so high that the top block's 45-degree side reaches the right end part's side
        // (V(41) = 365) or its top (380) before the line V(47) ends there at the meeting point.
        {.values = "IVTUGH6KT", .label = "slantmeetsside", .changes = "V(41) = 365", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT", .label = "slantmeetstop", .changes = "V(41) = 380", .code = 71, .at = kInfo},
        // The detailed body's side face runs in V(53) - V(52) while it rises V(13) - V(52) from the
        // lower side foot, and falls V(53) - V(52) from the upper one: at the gap 60 between the feet
        // both slopes reach the wall's inner face at one point.
        {.values = "IVTUGH6KT",
         .label = "sidestepsmeet",
         .changes = "V(13) = 210",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // Past the gap the two slopes meet: the detailed body's recess between the side feet is their
        // notch, and every code draws the size.
        {.values = "IVTUGH6KT", .label = "sidestepspass", .changes = "V(13) = 211", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT",
         .label = "sidestepspass",
         .changes = "V(13) = 211",
         .code = 11,
         .at = kBom,
         .solids = 12 + 5 + 48},
        refused("IVTUGH6KT", "N9", "V(19) = 9", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27_B: the hole count N = 9 is outside 1 to 8"),
        // View 7, which draws no hole circle for "7V ", and the models refuse it too.
        refused("IVTUGH6KT", "N9", "V(19) = 9", 71,
                "IVTUGH6KT: IVTUGH6KT_VIEW27_B: the hole count N = 9 is outside 1 to 8"),
        refused("IVTUGH6KT", "N9", "V(19) = 9", 11,
                "IVTUGH6KT: IVTUGH6KT_VIEW27_B: the hole count N = 9 is outside 1 to 8"),
        refused("IVTUGH6KT-S10", "N0.5", "V(19) = 0.5", 21,
                "IVTUGH6KT: IVTUGH6KT_SOLID13_PART1: the holes V(18) = 14 at the pitch 360/V(19) = 720 degrees on the "
                "circle V(15) = 200 run into each other"),
        // The top pad's left edge V(14) - V(46) - V(45) = -80 on the detail at -V(68): the cross line
        // rounds into the edge inside the block as in the set (the 2D interface failed, naming no
        // value, on the edge's stretch of no length).
        {.values = "IVTUGH6KT", .label = "padondetail", .changes = "V(14) = 270", .code = 31, .at = kBase},
        // Views 3 to 6 round both ends of the housing's width with the fixed radius 2.
        refused("IVTUGH6KT", "narrow", "V(21) = 4", 51,
                "IVTUGH6KT: the housing's width V(21) = 4 must exceed 4: views 3 to 6 round both "
                "its ends with the fixed radius 2"),
        // Sizes of 0 the views draw a line or circle of (the 2D interface failed, naming no value).
        refused("IVTUGH6KT", "nooctagon", "V(22) = 0", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW2: the octagon's height V(22) = 0 must be above 0"),
        // The square face's circle V(29) ends the lines from the square's sides V(26)/2 off the
        // axes inside the square V(27) (the 2D interface failed, naming no value); a flat V(28) at
        // or above the circle's top leaves it whole, without a chord (the simplified flanges
        // without their wedges); a flat below the circle cuts the whole plate away.
        refused("IVTUGH6KT", "circlewithinlines", "V(29) = 0.001", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the square face's circle V(29) = 0.001 must be above V(26) = 20"),
        // A circle past the square's corners holds them: no lines from the sides, and the simplified
        // flanges hold their slabs whole.
        {.values = "IVTUGH6KT", .label = "circlepastcorners", .changes = "V(29) = 320", .code = 71, .at = kInfo},
        {.values = "IVTUGH6KT",
         .label = "circlepastcorners",
         .changes = "V(29) = 320",
         .code = 13,
         .note = "left out the first flange's slabs (the plate V(29) = 320 holds them: sqrt(V(29)^2 - V(26)^2)/2 "
                 "reaches V(27)/2 = 150); left out the second flange's slabs (the plate V(29) = 320 holds them: "
                 "sqrt(V(29)^2 - V(26)^2)/2 reaches V(27)/2 = 150)",
         .at = kBom,
         .solids = 9},
        refused("IVTUGH6KT", "squarewithincuts", "V(27) = 19", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the square face V(27) = 19 must be wider than V(26) = 20"),
        {.values = "IVTUGH6KT", .label = "flatbeyondcircle", .changes = "V(28) = 480", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT", .label = "flatatcircle", .changes = "V(28) = 130", .code = 71, .at = kInfo},
        {.values = "IVTUGH6KT",
         .label = "flatatcircle",
         .changes = "V(28) = 130",
         .code = 13,
         .note = "left out the first flange's wedge (its flat V(28) = 130 at or above the plate's top V(29)/2 = "
                 "130); left out the second flange's wedge (its flat V(28) = 130 at or above the plate's top "
                 "V(29)/2 = 130)",
         .at = kBom,
         .solids = 11},
        // The housing's top V(41) - V(11) at the flat: the simplified flanges go without their wedges.
        {.values = "IVTUGH6KT",
         .label = "flatattop",
         .changes = "V(28) = 110",
         .code = 13,
         .note = "left out the first flange's wedge (the housing's top V(41) - V(11) = 110 at its flat V(28) = 110 "
                 "leaves it no height); left out the second flange's wedge (the housing's top V(41) - V(11) = 110 "
                 "at its flat V(28) = 110 leaves it no height)",
         .at = kBom,
         .solids = 11},
        {.values = "IVTUGH6KT",
         .label = "flatatcircle",
         .changes = "V(28) = 130",
         .code = 11,
         .at = kBom,
         .solids = 12 + 5 + 48},
        refused("IVTUGH6KT", "flatbelowcircle", "V(28) = -130", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the square face's flat V(28) = -130 must lie above -V(29)/2 = "
                "-130"),
        // Bottom feet so deep that the top edge V(41) - V(11) = 56 sinks below the step V(47) = 100
        // and the rises between the feet meet below V(55): the simplified body holds, and views 2 and
        // 7 close the square face's gable on the axis.
        {.values = "IVTUGH6KT",
         .label = "deepfeet",
         .changes = "V(11) = 204",
         .code = 13,
         .at = Point{0, -204, -50},
         .solids = 13},
        {.values = "IVTUGH6KT", .label = "deepfeet", .changes = "V(11) = 204", .code = 71, .at = Point{0, -204}},
        // A top edge V(41) - V(11) = 77.5 below the step V(47) = 100 and the pad V(42) - V(11) = 80: the
        // top block's right side rises straight to the step (views 2 and 7 ran it back at 45 degrees,
        // the detailed model refused its body), in every code. Lower, at 65, the square face's gable
        // down from its flat reaches the axis before the top edge: its 45-degree lines meet there,
        // and the gable runs from the square's sides straight to the top edge on the axis.
        {.values = "IVTUGH6KT", .label = "topbelowstep", .changes = "V(41) = 227.5", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT",
         .label = "topbelowstep",
         .changes = "V(41) = 227.5",
         .code = 11,
         .at = kBom,
         .solids = 12 + 5 + 48},
        {.values = "IVTUGH6KT",
         .label = "topbelowstep",
         .changes = "V(41) = 227.5",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // Feet 190 deep bring the top edge to 70, where the gable's 45-degree lines meet on the axis.
        {.values = "IVTUGH6KT", .label = "gableonaxis", .changes = "V(11) = 190", .code = 21, .at = Point{0, -190}},
        {.values = "IVTUGH6KT",
         .label = "gablepastaxis",
         .changes = "V(41) = 215",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTUGH6KT", .label = "gablepastaxis", .changes = "V(41) = 130", .code = 21, .at = kInfo},
        {.values = "IVTUGH6KT",
         .label = "gablepastaxis",
         .changes = "V(41) = 130",
         .code = 11,
         .note = "left out the first flange's top rib (cut away above the top edge V(41) - V(11) = -20); left "
                 "out the second flange's top rib (cut away above the top edge V(41) - V(11) = -20)",
         .at = kBom,
         .solids = 12 + 5 + 48,
         .stepSolids = 12 + 5 + 48 - 2},
        // A top edge at the small square's bottom -V(27)/2 would run the gable over its lower corners.
        refused("IVTUGH6KT", "gableatbottom", "V(41) = 130\nV(27) = 40", 21,
                "IVTUGH6KT: IVTUGH6KT_VIEW27: the square face's gable runs down to the top edge V(41) - V(11) = -20 "
                "on the axis: it must lie above the square's bottom -V(27)/2 = -20"),
        {.values = "IVTUGH6KT",
         .label = "gableabovebottom",
         .changes = "V(41) = 130\nV(27) = 41",
         .code = 21,
         .at = kInfo},
        {.values = "IVTUGH6KT", .label = "circlenearcorners", .changes = "V(29) = 300", .code = 21, .at = kInfo},
        // The end flanges' lugs V(64) about ((V(20) - V(21))/2 - V(64), V(65)) must leave the starts of
        // their inner tangents outside (the 2D interface failed, naming no value).
        refused("IVTUGH6KT", "lugoveredge", "V(64) = 100", 31,
                "IVTUGH6KT: the lug of radius V(64) = 100 about ((V(20) - V(21))/2 - V(64), V(65)) = (-50, 70) "
                "must leave its tangent's start at V(17) = 15 and the inner line V(26)/2 = 10 outside"),
        refused("IVTUGH6KT", "lugoveredge", "V(64) = 100", 61,
                "IVTUGH6KT: the lug of radius V(64) = 100 about ((V(20) - V(21))/2 - V(64), V(65)) = (-50, 70) "
                "must leave its tangent's start at V(62) = 20 and the inner line V(26)/2 = 10 outside"),
        // Views 2 and 7 where the housing's pieces cross: the left foot's flank passing the lower
        // corner's chamfer into the lower boss (the step -V(44) at -112 above the boss's chamfer end
        // -120), the right foot's flank reaching the right end part's side x = 210 at -95 before the
        // bottom line -V(54) = -94.5 (the end part's bottom at -110), and the top block's side from
        // (100, 266) passing over the right part's top past the right end x = 250, where it is
        // clipped: each outline is that of the area the pieces cover, the small corner a chamfer
        // leaves between them filled; the models build these sizes as well.
        sized("IVTUGH6KT", "flankintoboss", "V(44) = 112", 21),
        sized("IVTUGH6KT", "flankintoboss", "V(44) = 112", 71),
        sized("IVTUGH6KT", "flankonendpart", "V(54) = 94.5", 21),
        {.values = "IVTUGH6KT",
         .label = "flankonendpart",
         .changes = "V(54) = 94.5",
         .code = 11,
         .at = kBom,
         .solids = 12 + 5 + 48},
        sized("IVTUGH6KT", "blockpastend", "V(41) = 416", 21),
        sized("IVTUGH6KT", "blockpastend", "V(41) = 416", 71),
        {.values = "IVTUGH6KT",
         .label = "blockpastend",
         .changes = "V(41) = 416",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // A top pad's pocket reaching left past the side face x = -200 (from 250 - 150 - 320 = -220): the
        // top block's left side, slanting from the top face down to the pocket's corner, meets the
        // upper boss's face first, and the pocket's part beyond and the corner above are cut away in
        // the views and the simplified body; the detailed body's pocket takes the corner over the
        // upper side foot plate away.
        sized("IVTUGH6KT", "pocketpastside", "V(45) = 320", 21),
        {.values = "IVTUGH6KT",
         .label = "pocketpastside",
         .changes = "V(45) = 320",
         .code = 11,
         .at = kBom,
         .solids = 12 + 5 + 48},
        {.values = "IVTUGH6KT",
         .label = "pocketpastside",
         .changes = "V(45) = 320",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // Its floor above the upper side foot's top 110: the detailed body's side face rises straight
        // to the floor.
        {.values = "IVTUGH6KT",
         .label = "pocketfloorpastside",
         .changes = "V(41) = 300\nV(42) = 270\nV(45) = 320",
         .code = 11,
         .at = kBom,
         .solids = 12 + 5 + 48},
        sized("IVTUGH6KT", "pocketfloorpastside", "V(41) = 300\nV(42) = 270\nV(45) = 320", 71),
        // A left face so far in that the lower boss's chamfer, as deep as the boss stands out, would
        // end below the bottom feet: the chamfer ends on the feet's underside (at x = -160), along
        // which the outline runs on over the left foot, standing out past the face (the sizes were
        // refused); the lower corner has no web. With the face past the left foot's inner edge
        // V(34) - V(36)/2 = 75, between the feet, the size is refused in every code. One ending 1
        // above the feet draws.
        {.values = "IVTUGH6KT",
         .label = "bosschamferbelowfeet",
         .changes = "V(56) = 152",
         .code = 21,
         .at = kInfo,
         .extents = parttest::Extents{-200, -153, 253, 153}},
        {.values = "IVTUGH6KT",
         .label = "bosschamferbelowfeet",
         .changes = "V(56) = 152",
         .code = 13,
         .at = kBom,
         .solids = 13},
        sized("IVTUGH6KT", "bosschamferbelowfeet", "V(56) = 152", 71),
        refused("IVTUGH6KT", "facebetweenfeet", "V(56) = 75", 13,
                "the lower boss's chamfer from -V(32) - V(33)/2 = -110 runs V(13) - V(56) = 125 down to the left "
                "face, to y = -235, below the bottom feet's underside -V(11) = -150"),
        sized("IVTUGH6KT", "bosschamferabovefeet", "V(56) = 161", 21),
        // A left bottom step V(44) below the feet's underside V(11), the left foot standing out past
        // the left face: the lower corner, hanging below the feet, would touch the underside where
        // the outline runs back along it to the face. The step lies on the underside instead, as the
        // models' left part ends there (the size was refused in every code).
        {.values = "IVTUGH6KT",
         .label = "stepbelowfeet",
         .changes = "V(11) = 120.5\nV(15) = 226\nV(34) = 141.5\nV(44) = 146.5\nV(56) = 158.5",
         .code = 21,
         .at = Point{0, -120.5},
         .extents = parttest::Extents{-200, -153, 253, 182.5}},
        {.values = "IVTUGH6KT",
         .label = "stepbelowfeet",
         .changes = "V(11) = 120.5\nV(15) = 226\nV(34) = 141.5\nV(44) = 146.5\nV(56) = 158.5",
         .code = 71,
         .at = Point{0, -120.5}},
        // A lug covering the flange's edge (20, 130), its centre past it, or a plate whose edge (20, 78)
        // lies in the lug: the lug takes the inner line's tangent on that side in views 3 to 6 (view 3
        // below size 30 leaves its edge's tangent out); the models have no lugs.
        sized("IVTUGH6KT", "lugpastedge", "V(65) = 140", 31),
        sized("IVTUGH6KT", "lugpastedge", "V(65) = 140", 41),
        sized("IVTUGH6KT", "lugpastedge", "V(65) = 140", 51),
        sized("IVTUGH6KT", "lugpastedge", "V(65) = 140", 61),
        sized("IVTUGH6KT", "plateinlug", "V(29) = 156", 31),
        sized("IVTUGH6KT", "plateinlug", "V(29) = 156", 61),
        sized("IVTUGH6KT", "plateinlug", "V(29) = 156", 21),
        {.values = "IVTUGH6KT",
         .label = "plateinlug",
         .changes = "V(29) = 156",
         .code = 11,
         .note = "left out the first flange's bolt holes and bolts (the holes V(18) = 14 on the circle V(15) = 200 "
                 "lie outside the plate V(29) = 156: V(15) - V(18) reaches V(29))",
         .at = kBom,
         .solids = 6 + 5 + 48},
        sized("IVTUGH6KT-S20", "lugpastedge", "V(65) = 140", 31),
        sized("IVTUGH6KT-S20", "lugpastedge", "V(65) = 140", 41),
        sized("IVTUGH6KT-S20", "lugpastedge", "V(65) = 140", 61),
        sized("IVTUGH6KT-7H", "lugpastedge", "V(65) = 140", 61),
        refused("IVTUGH6KT", "lugonaxis", "V(65) = 0.001", 31,
                "IVTUGH6KT: the lug of radius V(64) = 25 about ((V(20) - V(21))/2 - V(64), V(65)) = (25, 0.001) "
                "must leave its tangent's start at V(17) = 15 and the inner line V(26)/2 = 10 outside"),
        refused("IVTUGH6KT", "lugonaxis", "V(65) = 0.001", 41,
                "must leave its tangent's start at V(62) = 20 and the inner line V(26)/2 = 10 outside"),
        {.values = "IVTUGH6KT", .label = "lugnearaxis", .changes = "V(65) = 40", .code = 51, .at = kInfo},
        // A lug covering the flat's start (20, 120) in views 4 and 5 takes the inner line's tangent on
        // its upper side; the flange's edge (20, 130) stays outside it.
        {.values = "IVTUGH6KT", .label = "lugoverflat", .changes = "V(65) = 100", .code = 41, .at = kInfo},
        {.values = "IVTUGH6KT", .label = "lugoverflat", .changes = "V(65) = 100", .code = 51, .at = kInfo},
        // The flanges' slabs and wedges (model 13) and their ribs (model 11) run from V(62) behind the
        // flange's front back to the housing face (V(20) - V(21))/2 = 50: with V(62) at or past that
        // face nothing of them lies before it, and the models go without them (the views draw the
        // size); one just before it (within the slab's 0.2 step at the face) still builds them.
        {.values = "IVTUGH6KT",
         .label = "slabcornerpastface",
         .changes = "V(62) = 50",
         .code = 13,
         .note = "left out the first flange's slabs (their outer corners V(62) = 50 behind the flange's front lie at "
                 "or past the housing face (V(20) - V(21))/2 = 50: nothing of them lies before it); left out the "
                 "first flange's wedge (its outer corner V(62) = 50 behind the flange's front lies at or past the "
                 "housing face (V(20) - V(21))/2 = 50: nothing of it lies before it); left out the second "
                 "flange's slabs (their outer corners V(62) = 50 behind the flange's front lie at or past the "
                 "housing face (V(20) - V(21))/2 = 50: nothing of them lies before it); left out the second "
                 "flange's wedge (its outer corner V(62) = 50 behind the flange's front lies at or past the "
                 "housing face (V(20) - V(21))/2 = 50: nothing of it lies before it)",
         .at = kBom,
         .solids = 13 - 2 * 3},
        {.values = "IVTUGH6KT",
         .label = "slabcornerpastface",
         .changes = "V(62) = 60",
         .code = 11,
         .note = "left out the first flange's ribs (their top section V(62) = 60 behind the flange's front lies at "
                 "or past the housing face (V(20) - V(21))/2 = 50: nothing of them lies before it); left out the "
                 "second flange's ribs (their top section V(62) = 60 behind the flange's front lies at or past the "
                 "housing face (V(20) - V(21))/2 = 50: nothing of them lies before it)",
         .at = kBom,
         .solids = 12 + 5 + 48 - 2 * 4},
        {.values = "IVTUGH6KT", .label = "slabcornerpastface", .changes = "V(62) = 50", .code = 31, .at = kBase},
        {.values = "IVTUGH6KT",
         .label = "slabcornerinstep",
         .changes = "V(62) = 49.9",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // A collar V(17) reaching past the housing face: the full first flange goes without its plate
        // (and what it carries), its collar running from the flange's end to the housing face.
        {.values = "IVTUGH6KT",
         .label = "collarpastface",
         .changes = "V(17) = 60",
         .code = 13,
         .note = "left out the first flange's plate and its holes (its thickness (V(20) - V(21))/2 - V(17) = -10, the "
                 "collar V(17) = 60 against the housing face (V(20) - V(21))/2 = 50 behind the flange's end, is not "
                 "above 0.0052, the thinnest solid a model whose plate's diameter V(29) = 260 holds)",
         .at = kBom,
         .solids = 13 - 1},
        {.values = "IVTUGH6KT",
         .label = "collarpastface",
         .changes = "V(17) = 60",
         .code = 11,
         .note = "left out the first flange's plate, bolt holes and bolts (its thickness (V(20) - V(21))/2 - V(17) = "
                 "-10, the collar V(17) = 60 against the housing face (V(20) - V(21))/2 = 50 behind the flange's "
                 "end, is not above 0.0052, the thinnest solid a model whose plate's diameter V(29) = 260 holds)",
         .at = kBom,
         .solids = 5 + 5 + 48},
        sized("IVTUGH6KT", "collarpastface", "V(17) = 60", 31),
    });
PARTTEST_FAMILY_TABLE(IVTUGH6KT, kGH6);

// IVTUGH7KT: " 8 " and size 30 in the main set, holes and taper parts in every foot of the model.
const parttest::Table kGH7(
    "IVTUGH7KT",
    {
        {.values = "IVTUGH7KT", .code = 11, .at = kBom, .solids = 24 + 48 + 8},
        // A collar V(17) reaching the housing face leaves the full flanges' plates no thickness: the
        // models build both flanges without their plates and what they carry (the detailed flange's
        // holes and bolts, the simplified one's holes), the collars standing on the housing face; the
        // views draw the size.
        {.values = "IVTUGH7KT",
         .label = "collaratface",
         .changes = "V(17) = 50",
         .code = 11,
         .note =
             "left out the first flange's plate, bolt holes and bolts (its thickness (V(20) - V(21))/2 - V(17) = "
             "0, the collar V(17) = 50 against the housing face (V(20) - V(21))/2 = 50 behind the flange's end, is not "
             "above 0.0052, the thinnest solid a model whose plate's diameter V(29) = 260 holds); "
             "left out the second flange's plate, bolt holes and bolts (its thickness (V(20) - V(21))/2 - V(17) = "
             "0, the collar V(17) = 50 against the housing face (V(20) - V(21))/2 = 50 behind the flange's end, is not "
             "above 0.0052, the thinnest solid a model whose plate's diameter V(29) = 260 holds)",
         .at = kBom,
         .solids = 2 * 5 + 48 + 8},
        {.values = "IVTUGH7KT",
         .label = "collaratface",
         .changes = "V(17) = 50",
         .code = 13,
         .note = "left out the first flange's plate and its holes (its thickness (V(20) - V(21))/2 - V(17) = 0, the "
                 "collar V(17) = 50 against the housing face (V(20) - V(21))/2 = 50 behind the flange's end, is not "
                 "above 0.0052, the thinnest solid a model whose plate's diameter V(29) = 260 holds); "
                 "left out the second flange's plate and its holes (its thickness (V(20) - V(21))/2 - V(17) = 0, the "
                 "collar V(17) = 50 against the housing face (V(20) - V(21))/2 = 50 behind the flange's end, is not "
                 "above 0.0052, the thinnest solid a model whose plate's diameter V(29) = 260 holds)",
         .at = kBom,
         .solids = 13 - 2},
        sized("IVTUGH7KT", "collaratface", "V(17) = 50", 41),
        // The bolt circle V(15) = 224.5 keeps the holes inside the round plate's 20 sides but not
        // inside the 16 the kernel gives the rim's arc below the flat V(28) = 107: the simplified
        // model's plate was not built (the views and the detailed model drew the size). Those holes
        // are cut out of the plate as notching ones are.
        {.values = "IVTUGH7KT",
         .label = "holesbycutrim",
         .changes = "V(15) = 224.5\nV(28) = 107\nV(29) = 241.5",
         .code = 13,
         .at = kBom,
         .solids = 13},
        // The top pad moved left (x -150..50) and raised: the model goes without the upper ribs at
        // V(70) = 70 and disc pair 4 beside it, and views 2 and 7 draw neither (178 lines, 188 with
        // them).
        {.values = "IVTUGH7KT",
         .label = "upperribsbeside",
         .changes = "V(42) = 281\nV(12) = 300\nV(46) = 200",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE", 178}}},
        {.values = "IVTUGH7KT",
         .label = "upperribsbeside",
         .changes = "V(42) = 281\nV(12) = 300\nV(46) = 200",
         .code = 71,
         .at = kInfo,
         .counts = {{"LINE", 178}}},
        {.values = "IVTUGH7KT",
         .label = "ribscutaway",
         .changes = "V(41) = 210\nV(47) = 50\nV(48) = 40\nV(50) = 45\nV(28) = 100",
         .code = 11,
         .note = "left out the first flange's top rib (cut away above the top edge V(41) - V(11) = 60); left out "
                 "the second flange's top rib (cut away above the top edge V(41) - V(11) = 60)",
         .at = kBom,
         .solids = 24 + 48 + 8,
         .stepSolids = 24 + 48 + 8 - 2},
        // End flange holes past the plate's rim as the models hold it (a polygon of 20 sides) are cut
        // out of the plate in both models; the views draw the size.
        {.values = "IVTUGH7KT",
         .label = "flangeholesatrim",
         .changes = "V(29) = 216",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        {.values = "IVTUGH7KT", .label = "flangeholesatrim", .changes = "V(29) = 216", .code = 21, .at = kInfo},
        // Holes touching the rim from inside are refused in every code, the views too.
        refused("IVTUGH7KT", "flangeholesonrim", "V(15) = 246", 21,
                "IVTUGH7KT: IVTUGH6KT_SOLID13_PART1: the holes V(18) = 14 on the circle V(15) = 246 touch the rim"),
        // Feet 222.5 deep sink the top edge to 37.5: the flanges' cut takes their top ribs whole, and
        // views 2 and 7 close the square face's gable on the axis.
        {.values = "IVTUGH7KT",
         .label = "deepfeet",
         .changes = "V(11) = 222.5",
         .code = 11,
         .note = "left out the first flange's top rib (cut away above the top edge V(41) - V(11) = 37.5); left out "
                 "the second flange's top rib (cut away above the top edge V(41) - V(11) = 37.5)",
         .at = Point{0, -222.5, -50},
         .solids = 24 + 48 + 8,
         .stepSolids = 24 + 48 + 8 - 2},
        {.values = "IVTUGH7KT", .code = 13, .at = kBom, .solids = 13},
        {.values = "IVTUGH7KT", .code = 12, .status = kNotServed},
        {.values = "IVTUGH7KT", .code = 14, .status = kNotServed},
        view("IVTUGH7KT", 21, &kFront7),
        view("IVTUGH7KT", 23, &kFront7),
        view("IVTUGH7KT", 71, &kRear7),
        view("IVTUGH7KT", 31, &kPlan),
        view("IVTUGH7KT", 41),
        view("IVTUGH7KT", 51),
        view("IVTUGH7KT", 61),
        {.values = "IVTUGH7KT", .code = 81, .status = kNotServed, .at = kBase},
        view("IVTUGH7KT-1U", 21),
        view("IVTUGH7KT-1L", 21),
        view("IVTUGH7KT-1L", 71),
        view("IVTUGH7KT-6U", 21),
        view("IVTUGH7KT-6L", 21),
        view("IVTUGH7KT-7V", 21, &kFront6),
        view("IVTUGH7KT-7V", 31, &kPlan),
        view("IVTUGH7KT-7V", 41),
        view("IVTUGH7KT-7V", 51),
        view("IVTUGH7KT-7V", 61),
        {.values = "IVTUGH7KT-7V", .label = "S20", .changes = "V(87) = 20", .code = 21, .at = kInfo},
        refused("IVTUGH7KT", "flat", "V(39) = 0", 21,
                "IVTUGH7KT: IVTUGH7KT_VIEW27: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        refused("IVTUGH7KT", "flat", "V(39) = 0", 31,
                "IVTUGH7KT: IVTUGH6KT_VIEW3: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        {.values = "IVTUGH7KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 11,
         .at = kBom,
         .boxes = {{-200, -220, -250, 210, 110, -50}}},
        {.values = "IVTUGH7KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-303, -223, 3, 153}},
        {.values = "IVTUGH7KT", .label = "belowfeet", .changes = "V(54) = 220", .code = 71, .at = kInfo},
        // View 6: the part below the feet hides the right foot's two holes.
        {.values = "IVTUGH7KT",
         .label = "belowfeet",
         .changes = "V(54) = 220",
         .code = 61,
         .at = kBase,
         .counts = {{"CIRCLE", 2}}},
        refused("IVTUGH7KT", "noedge", "V(56) = 0", 71,
                "IVTUGH7KT: IVTUGH7KT_VIEW27: the housing of views 2 and 7 (from V(11) = 150"),
        refused("IVTUGH7KT", "flat", "V(39) = 0", 61,
                "IVTUGH7KT: IVTUGH7KT_VIEW6: the flank angle V(39) = 0 must lie strictly between 0 and "
                "180 degrees"),
        // Sizes of 0 the views draw a line or circle of (the 2D interface failed, naming no value).
        refused("IVTUGH7KT", "nofootholes", "V(90) = 0", 41,
                "IVTUGH7KT: IVTUGH7KT_VIEW4: the foot holes' diameter V(90) = 0 must be above 0"),
        // The boss's side from the top pad V(42) to the boss's top V(12): at one level (error 123 in
        // ARCF2E in view 4, the web not built) refused in every code; a pad just below draws.
        refused("IVTUGH7KT", "padatbosstop", "V(42) = 300", 41,
                "IVTUGH7KT: the boss's side from the top pad V(42) = 300 to the boss's top V(12) = 300 has no length"),
        {.values = "IVTUGH7KT", .label = "padbelowbosstop", .changes = "V(42) = 299", .code = 41, .at = kInfo},
        // The side face's bosses V(33) = 130.5 high leave a gap of 9.5 between them, too small for
        // both 45-degree chamfers V(13) - V(56): views 2 and 7 end them where they meet, as the
        // models end their slopes.
        {.values = "IVTUGH7KT", .label = "bosschamfersmeet", .changes = "V(33) = 130.5", .code = 21, .at = kInfo},
        {.values = "IVTUGH7KT", .label = "bosschamfersmeet", .changes = "V(33) = 130.5", .code = 71, .at = kInfo},
        // The left bottom step V(44) = 112 lies so high that the 45-degree line up to it from the
        // left pad passes the step's end at the wall (-180) into the lower boss: views 2 and 7 draw
        // the outline of the area the pieces cover (the models have no such step); a step at 136
        // draws as placed.
        {.values = "IVTUGH7KT",
         .label = "bottomstephigh",
         .changes = "V(44) = 112",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        sized("IVTUGH7KT", "bottomstephigh", "V(44) = 112", 71),
        // The bottom holes' floor -V(11) + V(91) = -130 level with the body's underside V(54) = 130
        // beside the left foot, where the chamfer (V(56) - V(52))/2 = 35 reaches in over the foot's
        // flank, and the hole at -V(16)/2 = -150 under that stretch: the simplified model's cut had
        // a face lying in the body's and came out open; the hole now starts 0.1 above it.
        {.values = "IVTUGH7KT",
         .label = "holefloorontheunderside",
         .changes = "V(52) = 120\nV(54) = 130\nV(16) = 300",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTUGH7KT", .label = "bottomstepbelow", .changes = "V(44) = 136", .code = 21, .at = kInfo},
        // The detailed model bores the foot holes V(90) at V(89) into the bottom foot (75 to 155) and
        // the side foot (-110 to -30): a hole over a foot's edge notches the foot, one touching its
        // edge is refused in every code; holes just inside build. Holes wholly beside the bottom
        // foot bore nothing: the model goes without them and their taper parts, with a note, and
        // views 2 and 7 draw only the side foot's (the size was refused in every code).
        {.values = "IVTUGH7KT",
         .label = "footholeoveredge",
         .changes = "V(89) = 76",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        {.values = "IVTUGH7KT", .label = "footholeoveredge", .changes = "V(89) = 76", .code = 21, .at = kInfo},
        {.values = "IVTUGH7KT",
         .label = "footholebeside",
         .changes = "V(89) = 60",
         .code = 11,
         .note = "left out the bottom feet's holes and taper parts (the foot holes V(90) = 14 at V(89) = 60 lie "
                 "beside the bottom foot about V(35) = 115, V(36) = 80 wide: |V(89) - V(35)| is not below V(36)/2 + "
                 "V(90)/2)",
         .at = kBom,
         .solids = 24 + 48 + 8 - 4},
        {.values = "IVTUGH7KT", .label = "footholebeside", .changes = "V(89) = 60", .code = 21, .at = kInfo},
        // The simplified model bores its bottom holes at V(16)/2, not at V(89): it goes without them
        // as well (where they beside the feet could close a cavity in the body).
        {.values = "IVTUGH7KT",
         .label = "footholebeside",
         .changes = "V(89) = 60",
         .code = 13,
         .note = "left out the bottom feet's holes (the foot holes V(90) = 14 at V(89) = 60 lie beside the bottom "
                 "foot about V(35) = 115, V(36) = 80 wide: |V(89) - V(35)| is not below V(36)/2 + V(90)/2)",
         .at = kBom,
         .solids = 13},
        // The second foot of a pair is the first one's copy with its holes, its taper parts V(89)
        // from the middle the other way: the upper side foot about V(31) = 45 (5..85), the left
        // bottom foot about -V(34) = -145 (-185..-105) hold none of theirs (at y = 95, x = -95). The
        // model goes without those two taper parts, with a note, and views 2 and 7 without their
        // threaded holes.
        {.values = "IVTUGH7KT",
         .label = "uppertapersbeside",
         .changes = "V(31) = 45",
         .code = 11,
         .note = "left out the upper side foot's taper parts (at y = V(89) = 95 they lie beside the upper side foot "
                 "about V(31) = 45, V(33) = 80 wide: |V(89) - V(31)| is not below V(33)/2 + V(90)/2)",
         .at = kBom,
         .solids = 24 + 48 + 8 - 2},
        {.values = "IVTUGH7KT", .label = "uppertapersbeside", .changes = "V(31) = 45", .code = 21, .at = kInfo},
        {.values = "IVTUGH7KT",
         .label = "lefttapersbeside",
         .changes = "V(34) = 145",
         .code = 11,
         .note = "left out the left bottom foot's taper parts (at x = -V(89) = -95 they lie beside the left bottom "
                 "foot about -V(34) = -145, V(36) = 80 wide: |V(89) - V(34)| is not below V(36)/2 + V(90)/2); left "
                 "out the lower corner's web (the inner wall V(52) = 170 lies over the left bottom foot's outer edge "
                 "V(34) + V(36)/2 = 185: the corner has no 45-degree edge)",
         .at = kBom,
         .solids = 24 + 48 + 8 - 1 - 2},
        // Side holes at y = -+V(89) = 5 beside the side feet (30..110) and the bottom ones beside theirs:
        // left out, the side holes 2 V(89) = 10 apart are not refused as running into each other.
        {.values = "IVTUGH7KT",
         .label = "footholesbesideboth",
         .changes = "V(89) = 5",
         .code = 13,
         .note = "left out the bottom feet's holes (the foot holes V(90) = 14 at V(89) = 5 lie beside the bottom "
                 "foot about V(35) = 115, V(36) = 80 wide: |V(89) - V(35)| is not below V(36)/2 + V(90)/2); left out "
                 "the side feet's holes (the foot holes V(90) = 14 at V(89) = 5 lie beside the side foot about V(32) "
                 "= 70, V(33) = 80 wide: |V(89) - V(32)| is not below V(33)/2 + V(90)/2)",
         .at = kBom,
         .solids = 13},
        refused("IVTUGH7KT", "footholetouching", "V(89) = 82", 13,
                "IVTUGH7KT: IVTUGH6KT_SOLID11: the foot holes V(90) = 14 at V(89) = 82 touch an edge or a corner of "
                "the bottom foot"),
        {.values = "IVTUGH7KT",
         .label = "footholeinside",
         .changes = "V(89) = 83",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        // A housing so narrow that the foot holes V(92) apart lie wholly past the feet's ends, and
        // the screw and disc pairs 1 and 4 V(72)/2 from the middle past the housing's ends: they
        // stand on nothing (the pieces came apart, in the both-full code 7VH too), and the model
        // goes without them, the views too; holes across the ends stay refused. The BOM point
        // moves with the housing's front face, -(V(20) - V(21))/2 = -100.
        {.values = "IVTUGH7KT",
         .label = "narrowhousing",
         .changes = "V(21) = 100",
         .code = 11,
         .note = "left out the feet's holes and taper parts (the foot holes V(90) = 14 V(92) = 120 apart lie "
                 "past the feet's ends across the housing's width V(21) = 100: V(92)/2 - V(90)/2 is not below "
                 "V(21)/2); left out the screw (its head V(78) = 16 across at x = -V(77) = -60 lies V(72)/2 = "
                 "60 before the middle, past the housing's ends V(21)/2 = 50 from it); left out disc pair 1 (8 "
                 "across at x = -V(76) = -80 lies V(72)/2 = 60 either side of the middle, past the housing's "
                 "ends V(21)/2 = 50 from it); left out disc pair 4 (8 across at x = V(75) = 80 lies V(72)/2 = "
                 "60 either side of the middle, past the housing's ends V(21)/2 = 50 from it)",
         .at = Point{0, -150, -100},
         .solids = 64},
        {.values = "IVTUGH7KT-7VH",
         .label = "narrowhousing",
         .changes = "V(21) = 100",
         .code = 11,
         .note = "left out the screw (its head V(78) = 16 across at x = -V(77) = -60 lies V(72)/2 = 60 before "
                 "the middle, past the housing's ends V(21)/2 = 50 from it); left out disc pair 1 (8 across at "
                 "x = -V(76) = -80 lies V(72)/2 = 60 either side of the middle, past the housing's ends "
                 "V(21)/2 = 50 from it); left out disc pair 4 (8 across at x = V(75) = 80 lies V(72)/2 = 60 "
                 "either side of the middle, past the housing's ends V(21)/2 = 50 from it)",
         .at = Point{0, -150, -100},
         .solids = 64},
        {.values = "IVTUGH7KT", .label = "narrowhousing", .changes = "V(21) = 100", .code = 21, .at = kInfo},
        // Holes V(92) apart reaching over the feet's ends across a narrow housing: the detailed model
        // left the feet out while the views drew; refused in every code.
        refused("IVTUGH7KT", "holesbeyondwidth", "V(21) = 115.5", 21,
                "IVTUGH7KT: IVTUGH6KT_SOLID11: the foot holes V(90) = 14 V(92) = 120 apart must lie inside the feet "
                "across the housing's width V(21) = 115.5"),
        // Side feet so narrow that their holes reach over the feet's edges: the feet are notched.
        {.values = "IVTUGH7KT",
         .label = "narrowsidefeet",
         .changes = "V(33) = 63",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        // The end flange's holes on a circle four times its size lie outside the plate and bore
        // nothing: both full flanges go without them and their six bolts each, and say so; holes
        // across the rim notch the plate, their bolts in the notches, and the views draw the size.
        {.values = "IVTUGH7KT",
         .label = "bigplate",
         .changes = "V(15) = 800",
         .code = 11,
         .note = "left out the first flange's bolt holes and bolts (the holes V(18) = 14 on the circle V(15) = 800 "
                 "lie outside the plate V(29) = 260: V(15) - V(18) reaches V(29)); left out the second flange's bolt "
                 "holes and bolts (the holes V(18) = 14 on the circle V(15) = 800 lie outside the plate V(29) = 260: "
                 "V(15) - V(18) reaches V(29))",
         .at = kBom,
         .solids = 12 + 48 + 8},
        {.values = "IVTUGH7KT",
         .label = "flangeholesacrossrim",
         .changes = "V(15) = 273.5",
         .code = 11,
         .note = "left out the first flange's bolts (the holes V(18) = 14 on the circle V(15) = 273.5 have their "
                 "centres on or outside the plate's rim V(29) = 260); left out the second flange's bolts (the "
                 "holes V(18) = 14 on the circle V(15) = 273.5 have their centres on or outside the plate's rim "
                 "V(29) = 260)",
         .at = kBom,
         .solids = 12 + 48 + 8},
        {.values = "IVTUGH7KT", .label = "flangeholesacrossrim", .changes = "V(15) = 273.5", .code = 21, .at = kInfo},
        // Side feet without spacing: the detailed model refuses it as the simplified one does.
        {.values = "IVTUGH7KT",
         .label = "nosidespacing",
         .changes = "V(31) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH6KT_SOLID11: the side feet about V(31) = 0 and -V(32) = -70, V(33) = 80 wide, must leave a "
                  "gap V(31) + V(32) - V(33) = -10 between them"},
        // An inner wall V(52) beyond the lower edge V(56) leaves a wall and chamfers of no size: sharp
        // corners in the simplified model, the wall's lines on the outline in views 2 and 7, the
        // chamfers' cross line on the line at -V(44) in view 4 and the left step at the band's end in
        // view 6.
        {.values = "IVTUGH7KT",
         .label = "wallbeyondedge",
         .changes = "V(52) = 182",
         .code = 13,
         .at = kBom,
         .solids = 13,
         .whole = kSimplified},
        {.values = "IVTUGH7KT", .label = "wallbeyondedge", .changes = "V(52) = 182", .code = 21, .at = kInfo},
        // An inner wall beyond the side face (the detailed model runs it in the face) is drawn in
        // every view.
        {.values = "IVTUGH7KT", .label = "wallbeyondside", .changes = "V(13) = 152", .code = 41, .at = kInfo},
        {.values = "IVTUGH7KT", .label = "wallbeyondedge", .changes = "V(52) = 182", .code = 41, .at = kInfo},
        {.values = "IVTUGH7KT", .label = "wallbeyondedge", .changes = "V(52) = 182", .code = 61, .at = kBase},
        // A left face V(56) = 160 just outside the bottom foot (its outer edge at 155), with the lower
        // boss's chamfer running down past the lower corner: views 2 and 7 draw the outline of the
        // pieces together where they overlap, and every code draws or builds the size.
        {.values = "IVTUGH7KT",
         .label = "edgeinfoot",
         .changes = "V(56) = 160",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        {.values = "IVTUGH7KT", .label = "edgeinfoot", .changes = "V(56) = 160", .code = 21, .at = kInfo},
        {.values = "IVTUGH7KT", .label = "edgeinfoot", .changes = "V(56) = 160", .code = 41, .at = kInfo},
        {.values = "IVTUGH7KT", .label = "edgeinfoot", .changes = "V(56) = 160", .code = 71, .at = kInfo},
        // A size one code refuses is refused in every code, each naming the value: the end flanges'
        // lug over the edge (views 3 to 5) in both models.
        refused("IVTUGH7KT", "lugoveredge", "V(64) = 100", 11,
                "IVTUGH7KT: the lug of radius V(64) = 100 about ((V(20) - V(21))/2 - V(64), V(65))"),
        refused("IVTUGH7KT", "lugoveredge", "V(64) = 100", 13,
                "IVTUGH7KT: the lug of radius V(64) = 100 about ((V(20) - V(21))/2 - V(64), V(65))"),
        // An end arc too small to reach the inner lines' ends, in views 4 and 5.
        refused("IVTUGH7KT", "noendarc", "V(63) = 0", 41,
                "IVTUGH7KT: IVTUGH6KT_VIEW45_B: the end arc's radius V(63) = 0 is below half the distance of the "
                "inner lines V(26)/2 = 10: the arc cannot reach their ends"),
        // The housing's pieces crossing in views 2 and 7, as IVTUGH6KT's.
        sized("IVTUGH7KT", "flankintoboss", "V(44) = 112", 21),
        sized("IVTUGH7KT", "flankonendpart", "V(54) = 94.5", 71),
        sized("IVTUGH7KT", "blockpastend", "V(41) = 416", 21),
        // A lug past the flange's edge takes the inner line's tangent there, as IVTUGH6KT's.
        sized("IVTUGH7KT", "lugpastedge", "V(65) = 140", 31),
        sized("IVTUGH7KT", "lugpastedge", "V(65) = 140", 61),
        {.values = "IVTUGH7KT",
         .label = "lugpastedge",
         .changes = "V(65) = 140",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        // The square face's circle and the end flanges' lugs are checked as IVTUGH6KT's.
        {.values = "IVTUGH7KT", .label = "circlepastcorners", .changes = "V(29) = 320", .code = 21, .at = kInfo},
        refused("IVTUGH7KT", "squarewithincuts", "V(27) = 19", 71,
                "IVTUGH7KT: IVTUGH7KT_VIEW27: the square face V(27) = 19 must be wider than V(26) = 20"),
        {.values = "IVTUGH7KT", .label = "flatbeyondcircle", .changes = "V(28) = 145", .code = 21, .at = kInfo},
        {.values = "IVTUGH7KT",
         .label = "deepfeet",
         .changes = "V(11) = 222.5",
         .code = 13,
         .at = Point{0, -222.5, -50},
         .solids = 13},
        {.values = "IVTUGH7KT", .label = "deepfeet", .changes = "V(11) = 222.5", .code = 21, .at = Point{0, -222.5}},
        // The top edge below the step V(47) and the pad as IVTUGH6KT's.
        {.values = "IVTUGH7KT", .label = "topbelowstep", .changes = "V(41) = 227.5", .code = 71, .at = kInfo},
        {.values = "IVTUGH7KT",
         .label = "gablepastaxis",
         .changes = "V(41) = 215",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        refused("IVTUGH7KT", "gableatbottom", "V(41) = 130\nV(27) = 40", 71,
                "IVTUGH7KT: IVTUGH7KT_VIEW27: the square face's gable runs down to the top edge V(41) - V(11) = -20"),
        refused("IVTUGH7KT", "lugonaxis", "V(65) = 0.001", 51,
                "IVTUGH7KT: the lug of radius V(64) = 25 about ((V(20) - V(21))/2 - V(64), V(65)) = (25, 0.001) must "
                "leave its tangent's start"),
        refused("IVTUGH7KT", "wideslabs", "V(26) = 80", 51,
                "IVTUGH7KT: IVTUGH6KT_VIEW45_B: the end arc's radius V(63) = 20 is below half the distance of the "
                "inner lines V(26)/2 = 40: the arc cannot reach their ends"),
        // View 5's lines across the body are filleted into guides from the collar's edges, (V(22) +-
        // V(24))/2 - V(84) - V(25) = 55 and -55: a line level with its edge has no guide to round
        // into and is drawn to the side edge as it stands (it failed in the fillet, error 123 in
        // ARCF2E, naming no value), in every code.
        {.values = "IVTUGH7KT", .label = "lineoncollar", .changes = "V(48) = 55", .code = 51, .at = kInfo},
        {.values = "IVTUGH7KT",
         .label = "lineoncollar",
         .changes = "V(48) = 55",
         .code = 11,
         .at = kBom,
         .solids = 24 + 48 + 8},
        {.values = "IVTUGH7KT", .label = "underoncollar", .changes = "V(83) = 55", .code = 51, .at = kInfo},
        {.values = "IVTUGH7KT",
         .label = "underoncollar",
         .changes = "V(83) = 55",
         .code = 13,
         .at = kBom,
         .solids = 13},
        {.values = "IVTUGH7KT", .label = "lineabovecollar", .changes = "V(48) = 55.5", .code = 51, .at = kInfo},
        // A screw of no size: the kernel called its outline not planar; now refused up front.
        {.values = "IVTUGH7KT",
         .label = "noscrew",
         .changes = "V(78) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTUGH7KT: IVTUGH6KT_SOLID11: the screw's size V(78) = 0 must be above 0.006: a model whose top "
                  "of the boss V(12) = 300 holds no solid thinner"},
        // A hundredth of the set leaves the housing 2 wide for the fixed fillets of radius 2.
        parttest::scaledCopy(refused("IVTUGH7KT", "", "", 61,
                                     "IVTUGH7KT: the housing's width V(21) = 2 must exceed 4: views 3 "
                                     "to 6 round both its ends with the fixed radius 2"),
                             parttest::kHundredth, {19, 39, 49, 87}),
    });
PARTTEST_FAMILY_TABLE(IVTUGH7KT, kGH7);

// The thread cores of the tapped holes seen end-on: 0.86 x V(18) = 14 across.
const double kCore = 0.8600000143051147 * 14 / 2;

// The hole circle by the code and the view: "7V " in view 2 only, "7H " in view 7 only, "7VH" and
// " 8 " in both; six holes (V(19) = 6) on the circle 200 across, the first at 60 degrees from +x,
// i.e. 30 degrees from +y towards +x.
TEST(IVTUGH6KT, HoleCircleByCodeAndView) {
    struct Case {
        const char* values;
        int code;
        size_t holes;
    } cases[] = {{"IVTUGH6KT", 21, 6},    {"IVTUGH6KT", 71, 0},     {"IVTUGH6KT-7H", 21, 0},
                 {"IVTUGH6KT-7H", 71, 6}, {"IVTUGH6KT-7VH", 71, 6}, {"IVTUGH6KT-8", 21, 6}};
    for (const auto& c : cases) {
        const auto angles = kGH6.result(c.values, c.code).drawing.circleAngles(kCore);
        EXPECT_EQ(angles.size(), c.holes) << c.values << " " << c.code;
    }
    EXPECT_TRUE(parttest::isRing(kGH6.result("IVTUGH6KT", 21).drawing.circleAngles(kCore), 330, 60, 6, 1e-6));
}

// N = 4: the holes at 60, 150, 240 and 330 degrees from +x (330, 60, 150, 240 from +y); N = 6.5:
// six holes 360/6.5 degrees apart, the first again at 60 degrees.
TEST(IVTUGH6KT, HolesTurnedByTheirCount) {
    EXPECT_TRUE(parttest::isRing(kGH6.result("IVTUGH6KT", 21, "N4").drawing.circleAngles(kCore), 330, 90, 4, 1e-6));
    EXPECT_TRUE(
        parttest::isRing(kGH6.result("IVTUGH6KT", 21, "N6.5").drawing.circleAngles(kCore), 330, 360 / 6.5, 6, 1e-6));
}

// The size switch compared exactly: from 30 on the chord face (one arc of the circle D = 260, from
// the chord past the bottom) and the four cylinders on the shoulder y = 80, 16 across and 10 high,
// one level in front; below 30 the band face (three arcs of the circle) and no cylinders.
TEST(IVTUGH6KT, SizeSwitchPicksTheFaceAndTheCylinders) {
    struct Case {
        const char* values;
        int arcs;
        int cylinderTops;
    } cases[] = {{"IVTUGH6KT-S10", 3, 0}, {"IVTUGH6KT-S20", 3, 0}, {"IVTUGH6KT", 1, 4}, {"IVTUGH6KT-S40", 1, 4}};
    for (const auto& c : cases) {
        const parttest::Drawing& d = kGH6.result(c.values, 21).drawing;
        EXPECT_EQ(d.arcsOfRadius(130), c.arcs) << c.values;
        int tops = 0;
        for (double x : {-80.0, 0.0, 40.0, 80.0}) tops += d.lineEndsAt(x - 8, 90) > 0 && d.lineEndsAt(x + 8, 90) > 0;
        EXPECT_EQ(tops, c.cylinderTops) << c.values;
    }
}

// The corner chamfer of the right end part at (210, -135): (V56 - V52)/4 = 5 for the sizes 10 and
// 40, (V56 - V52)/2 = 10 otherwise; each chamfer end joins the outline's next line.
TEST(IVTUGH6KT, CornerChamferBySize) {
    struct Case {
        const char* values;
        double c;
    } cases[] = {{"IVTUGH6KT-S10", 5}, {"IVTUGH6KT-S20", 10}, {"IVTUGH6KT", 10}, {"IVTUGH6KT-S40", 5}};
    for (const auto& k : cases) {
        const parttest::Drawing& d = kGH6.result(k.values, 21).drawing;
        EXPECT_EQ(d.lineEndsAt(210 - k.c, -135), 2) << k.values;
        EXPECT_EQ(d.lineEndsAt(210, -135 + k.c), 2) << k.values;
        EXPECT_EQ(d.lineEndsAt(210 - (15 - k.c), -135), 0) << k.values;
    }
}

// Size 20 leaves out the fifth top detail (hanging from the top face at x = V(70) = 70, its centre
// line 3 above it); IVTUGH7KT draws it for every size.
TEST(IVTUGH6KT, SizeTwentyWithoutTheFifthTopDetail) {
    EXPECT_EQ(kGH6.result("IVTUGH6KT-S20", 21).drawing.lineEndsAt(70, 153), 0);
    EXPECT_EQ(kGH6.result("IVTUGH6KT-S10", 21).drawing.lineEndsAt(70, 153), 1);
    EXPECT_EQ(kGH6.result("IVTUGH6KT", 21).drawing.lineEndsAt(70, 153), 1);
    EXPECT_EQ(kGH7.result("IVTUGH7KT-7V", 21, "S20").drawing.lineEndsAt(70, 153), 1);
}

// View 3: the body with the end rectangle (190 across, V(16)) where the code puts it, the plain
// body's end face (260 across, V(29)) at the other end face: "7V " at the origin, "7H " at the far
// end, any other code both ends.
TEST(IVTUGH6KT, SideBodiesOfViewThreeByCode) {
    struct Case {
        const char* values;
        double nearHalf, farHalf;
    } cases[] = {{"IVTUGH6KT", 95, 130}, {"IVTUGH6KT-7H", 130, 95}, {"IVTUGH6KT-7VH", 95, 95}};
    for (const auto& c : cases) {
        const parttest::Drawing& d = kGH6.result(c.values, 31).drawing;
        EXPECT_EQ(d.horizontalAt(0), std::make_pair(-c.nearHalf, c.nearHalf)) << c.values;
        EXPECT_EQ(d.horizontalAt(300), std::make_pair(-c.farHalf, c.farHalf)) << c.values;
        // Each body's lug ends in an arc of radius V(64) = 25, mirrored.
        EXPECT_EQ(d.arcsOfRadius(25), 4) << c.values;
    }
}

// The end flange with the end rectangle (190 across, V(17) = 15 long) where the code puts it: in
// view 4 at the origin (turned, reaching to x = -15) and at -V(20); in view 5 at the origin and at
// V(20) (turned); in view 6 at the origin (turned back a quarter, reaching to y = -15) and at
// -V(20) (turned a quarter). "7V " puts it at the origin end, "7H " at the far end, IVTUGH6KT's
// other codes and IVTUGH7KT's " 8 " at both, IVTUGH7KT's other codes at neither. Each corner of
// the rectangle joins two of its sides.
TEST(IVTUGH6KT, EndRectanglesOfViewsFourToSixByCode) {
    struct End {
        double x, y;
    };
    struct Case {
        const parttest::Table* table;
        const char* values;
        bool origin, far;
    } cases[] = {{&kGH6, "IVTUGH6KT", true, false},
                 {&kGH6, "IVTUGH6KT-7H", false, true},
                 {&kGH6, "IVTUGH6KT-8", true, true},
                 {&kGH7, "IVTUGH7KT", true, true},
                 {&kGH7, "IVTUGH7KT-7V", false, false}};
    struct View {
        int code;
        End origin[2], far[2];
    } views[] = {{41, {{0, 95}, {-15, 95}}, {{-300, 95}, {-285, 95}}},
                 {51, {{0, 95}, {15, 95}}, {{300, 95}, {285, 95}}},
                 {61, {{95, 0}, {95, -15}}, {{95, -300}, {95, -285}}}};
    for (const auto& c : cases)
        for (const auto& v : views) {
            const parttest::Drawing& d = c.table->result(c.values, v.code).drawing;
            for (const End& e : v.origin) EXPECT_EQ(d.lineEndsAt(e.x, e.y), c.origin ? 2 : 0) << c.values << v.code;
            for (const End& e : v.far) EXPECT_EQ(d.lineEndsAt(e.x, e.y), c.far ? 2 : 0) << c.values << v.code;
        }
}

// View 7 is view 2 mirrored about the vertical axis: every line of one mirrored is a line of the
// other.
TEST(IVTUGH6KT, ViewSevenMirrorsViewTwo) {
    const parttest::Drawing& front = kGH6.result("IVTUGH6KT-7VH", 71).drawing;
    const parttest::Drawing& rear = kGH6.result("IVTUGH6KT-8", 21).drawing;
    auto mirrored = [](const parttest::Drawing& d) {
        std::multiset<std::pair<long, long>> ends;
        for (const json& l : d.of("LINE"))
            for (const char* k : {"start", "end"})
                ends.insert({std::lround(-l[k][0].get<double>() * 1000), std::lround(l[k][1].get<double>() * 1000)});
        return ends;
    };
    auto plain = [](const parttest::Drawing& d) {
        std::multiset<std::pair<long, long>> ends;
        for (const json& l : d.of("LINE"))
            for (const char* k : {"start", "end"})
                ends.insert({std::lround(l[k][0].get<double>() * 1000), std::lround(l[k][1].get<double>() * 1000)});
        return ends;
    };
    EXPECT_EQ(mirrored(front), plain(rear));
}

// An underside beside the feet below the feet's underside takes the simplified body down only
// beside and under the right foot (from its outer corner (155, -150) at 45 degrees to (85, -220),
// along -220 to the chamfer at x = 210); beside the left foot the body ends at the feet, as in
// the detailed model and views 2 and 7.
TEST(IVTUGH6KT, SimplifiedBodyBelowTheFeetOnlyOnTheRight) {
    const auto& deep = kGH6.result("IVTUGH6KT", 13, "belowfeet").model;
    const auto& tie = kGH6.result("IVTUGH6KT", 13, "atfeet").model;
    ASSERT_TRUE(deep && tie);
    // (155, -150), (85, -220), (200, -220), (210, -210), (210, -140), (200, -150): the tie's chamfer
    // corner at the right part's side gives way to the deeper one.
    const double rightPart = 6300, width = 200;
    EXPECT_NEAR(deep->volumeWithBox({-200, -220, -250, 210, 150, -50}) -
                    tie->volumeWithBox({-200, -150, -250, 210, 150, -50}),
                rightPart * width, 1);
}

// " 8 " draws four threaded holes: two into the left bosses' face x = -200 at y = +-95 (V(89)),
// two up from the pad level y = -150 at x = +-95; each hole's centre line begins 2 outside its face.
TEST(IVTUGH7KT, EightDrawsFourThreadedHoles) {
    const parttest::Drawing& d = kGH7.result("IVTUGH7KT", 21).drawing;
    for (auto [x, y] : {std::pair{-202.0, 95.0}, {-202.0, -95.0}, {-95.0, -152.0}, {95.0, -152.0}})
        EXPECT_EQ(d.lineEndsAt(x, y), 1) << x << " " << y;
}

// Without holes the housing of IVTUGH7KT is that of IVTUGH6KT for the same values.
TEST(IVTUGH7KT, WithoutHolesTheHousingOfIVTUGH6KT) {
    const parttest::Drawing& gh7 = kGH7.result("IVTUGH7KT-7V", 21).drawing;
    const parttest::Drawing& gh6 = kGH6.result("IVTUGH6KT", 21).drawing;
    EXPECT_TRUE(gh7.linesNotIn(gh6).empty());
    EXPECT_TRUE(gh6.linesNotIn(gh7).empty());
}

// The drilled holes' centre lines come from the root after the turn of view 7 is undone: "1U "
// across the pad level at x = -+95, "1L " along the left face (x = -200 + 10) in view 2 and along
// the right (200 - 10) in view 7, each V(91)/2 + 3 = 13 beyond its point.
TEST(IVTUGH7KT, DrilledHolesCentreLinesWhereTheHolesAre) {
    EXPECT_EQ(kGH7.result("IVTUGH7KT-1U", 21).drawing.lineEndsAt(-95, -140 - 13), 1);
    EXPECT_EQ(kGH7.result("IVTUGH7KT-1U", 21).drawing.lineEndsAt(95, -140 + 13), 1);
    EXPECT_EQ(kGH7.result("IVTUGH7KT-1L", 21).drawing.lineEndsAt(-190 - 13, 95), 1);
    EXPECT_EQ(kGH7.result("IVTUGH7KT-1L", 71).drawing.lineEndsAt(190 + 13, 95), 1);
    EXPECT_EQ(kGH7.result("IVTUGH7KT-1L", 71).drawing.lineEndsAt(-190 - 13, 95), 0);
}

// The view value of every silhouette, counted from the value before the request: the root raises
// by 1 first and by 1 before the last routine of views 3 to 6; the cylinders, the hexagon and each
// band of the smaller sizes raise by 0.1 more. Every request ends at the view value it began with.
const parttest::Table
    kWatch("IVTUGH6KT",
           {
               view("IVTUGH6KT", 21),
               view("IVTUGH6KT", 31),
               view("IVTUGH6KT", 41),
               view("IVTUGH6KT", 51),
               view("IVTUGH6KT", 61),
               {.values = "IVTUGH6KT", .label = "S10", .changes = "V(87) = 10", .code = 31, .at = kBase},
               {.values = "IVTUGH6KT", .label = "S10", .changes = "V(87) = 10", .code = 41, .at = kInfo},
               {.values = "IVTUGH6KT", .label = "S10", .changes = "V(87) = 10", .code = 51, .at = kInfo},
               {.values = "IVTUGH6KT", .label = "S10", .changes = "V(87) = 10", .code = 61, .at = kBase},
           },
           parttest::watch::watched("tu-watch", TU_WATCH_PARTS));
PARTTEST_FAMILY_TABLE(IVTUGH6KT_Watched, kWatch);

TEST(IVTUGH6KT_Watched, ViewValuesOfTheViews) {
    using parttest::watch::silhouettes;
    // The housing; the four cylinders and the square face in front of it.
    EXPECT_EQ(silhouettes(kWatch, 21), " +1 +1.1 +1.1 +1.1 +1.1 +1.1");
    // The plain body at the far end, the body with its end rectangle at the origin; the housing
    // plan, the hexagon.
    EXPECT_EQ(silhouettes(kWatch, 31), " +1 +1 +1 +2 +2.1");
    // The flange with its end rectangle at the origin, the plain one; the main part and its two
    // cylinders.
    EXPECT_EQ(silhouettes(kWatch, 41), " +1 +1 +1 +2 +2.1 +2.1");
    EXPECT_EQ(silhouettes(kWatch, 51), " +1 +1 +1 +2 +2.1 +2.1");
    // The TA shaft ends, the one at the origin with its shaft; the main part.
    EXPECT_EQ(silhouettes(kWatch, 61), " +1 +1 +1 +2");
    // Below size 30 each end flange's two bands one level in front of what came before, the view's
    // last routine 1 above them; no cylinders, the hexagon of view 3 still.
    EXPECT_EQ(silhouettes(kWatch, 31, "S10"), " +1 +1.1 +1.2 +1.2 +1.2 +1.3 +1.4 +2.4 +2.5");
    EXPECT_EQ(silhouettes(kWatch, 41, "S10"), " +1 +1 +1.1 +1.2 +1.2 +1.3 +1.4 +2.4");
    EXPECT_EQ(silhouettes(kWatch, 51, "S10"), " +1 +1.1 +1.2 +1.2 +1.2 +1.3 +1.4 +2.4");
    EXPECT_EQ(silhouettes(kWatch, 61, "S10"), " +1 +1 +1.1 +1.2 +1.2 +1.3 +1.4 +2.4");
    for (const auto& [code, label] : {std::pair{21, ""},
                                      {31, ""},
                                      {41, ""},
                                      {51, ""},
                                      {61, ""},
                                      {31, "S10"},
                                      {41, "S10"},
                                      {51, "S10"},
                                      {61, "S10"}})
        EXPECT_NE(kWatch.result("IVTUGH6KT", code, label).err.find(parttest::watch::kBack), std::string::npos)
            << code << label;
}

}  // namespace gh67_roots_test
