// IVTUFUKT, the flange with a foot, through the real part call: every code of its dispatch, the
// records, the views as ezdxf reads them and both models as OpenCASCADE reads them; the view
// values of its views through the watched parts library of the tests.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fu_test {

using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;

// The foot's underside lies V(15) = 150 below the shaft centre: the BOM point there, the
// information entity of views 2, 4, 5 and 7 too; views 3 and 6 move it V(24) = 180 down.
const Point kBom{0, -150, 0};
const Point kInfo{0, -150};
const Point kPlanInfo{0, -180};

// Both models fill x = +-100 (the base), y from the underside to the top of the flange (80), z
// from the flange face to the base's far end (10 + 180). The detailed model's base pads reach the
// underside (-150); the simplified model's one plate is as thick as the middle plate, 20 - 5.
const Box kWhole{-100, -150, 0, 100, 80, 190};
const Box kWhole13{-100, -145, 0, 100, 80, 190};

// The side wall on -x leant by alpha degrees about its outer bottom edge (-100, -110): 12 thick,
// reaching L = sqrt(110^2 + 100^2 - 50^2) = 140 up; from z = 10 to 190.
Box wallOnMinusX(double alpha) {
    const double a = alpha * 0.017453292384743690, s = std::sin(a), c = std::cos(a);
    return {-100, -110 - 12 * s, 10, -100 + 12 * c + 140 * s, -110 + 140 * c, 190};
}

parttest::Row model(const char* values, int code, int solids, std::vector<Box> boxes) {
    return {.values = values,
            .code = code,
            .at = kBom,
            .solids = solids,
            .boxes = std::move(boxes),
            .whole = code == 11 ? kWhole : kWhole13};
}
parttest::Row view(int code, const parttest::Extents& extents) {
    const int v = code / 10;
    return {.values = "IVTUFUKT", .code = code, .at = (v == 3 || v == 6) ? kPlanInfo : kInfo, .extents = extents};
}
// A view refused before anything is drawn, and one drawn with the changes.
parttest::Row refusedView(const char* label, const char* changes, int code, const char* fault) {
    const int v = code / 10;
    return {.values = "IVTUFUKT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = fault,
            .at = (v == 3 || v == 6) ? kPlanInfo : kInfo};
}
parttest::Row drawnView(const char* label, const char* changes, int code) {
    const int v = code / 10;
    return {.values = "IVTUFUKT",
            .label = label,
            .changes = changes,
            .code = code,
            .at = (v == 3 || v == 6) ? kPlanInfo : kInfo};
}
parttest::Row refused(const char* label, const char* changes, int code, const char* fault) {
    return {.values = "IVTUFUKT",
            .label = label,
            .changes = changes,
            .code = code,
            .status = kRefused,
            .fault = fault,
            .at = kBom};
}

// The detailed model: the body on its flange disc (160 across, 20 thick; the body 100 across to
// z = 90), 4 lugs, 4 screws of 4 solids each, 3 base plates, web, base block, 6 ribs, 2 walls and
// the trapezoidal block: 19 + 16 solids. The simplified one: 8, its flange block the square of side
// 160 about the origin, 20 + 10 thick.
const Box kBody{-80, -80, 0, 80, 80, 90};
const Box kFlangeBlock{-80, -80, 0, 80, 80, 30};
// The first lug: the chord of the flange circle from (-65, w) to (-w, 65), w = sqrt(80^2 - 65^2).
const double kW = std::sqrt(80.0 * 80.0 - 65.0 * 65.0);
const Box kLug{-65, kW, 0, -kW, 65, 20};

// View 2: the foot's width (+-100), the centre lines 3 below the base and 3 above the flange
// circle (80). View 7: the foot, the flange outline's centre lines 3 beyond the circle. View 3,
// turned by 180 degrees: the foot from the flange face down to its far edge (-180), the axis'
// centre line 3 above the face. View 6: the foot upwards, the axis from 3 below the face. View 4:
// the axis from 3 before the flange face, the foot to its far end (180), the foot hole's centre
// line 3 below the base, the flange's top (80).
const parttest::Table kFU(
    "IVTUFUKT",
    {
        model("IVTUFUKT", 11, 35, {kBody, kLug, wallOnMinusX(10)}),
        model("IVTUFUKT", 13, 8, {kFlangeBlock, wallOnMinusX(10)}),
        model("IVTUFUKT-TU02", 11, 35, {wallOnMinusX(22.19f)}),
        model("IVTUFUKT-TU03", 13, 8, {wallOnMinusX(18.94f)}),
        view(21, {-100, -153, 100, 83}),
        view(23, {-100, -153, 100, 83}),
        view(31, {-100, -180, 100, 3}),
        view(33, {-100, -180, 100, 3}),
        view(41, {-3, -153, 180, 80}),
        view(43, {-3, -153, 180, 80}),
        view(61, {-100, -3, 100, 180}),
        view(63, {-100, -3, 100, 180}),
        view(71, {-100, -150, 100, 83}),
        view(73, {-100, -150, 100, 83}),
        {.values = "IVTUFUKT", .code = 51, .status = kNotServed, .at = kInfo},
        {.values = "IVTUFUKT", .code = 81, .status = kNotServed, .at = Point{0, 0}},
        {.values = "IVTUFUKT", .code = 12, .status = kNotServed},
        {.values = "IVTUFUKT",
         .label = "lowercase",
         .changes = R"(T(41) = "tu02"  # not "TU02": the side walls lean by 10 degrees)",
         .code = 13,
         .at = kBom,
         .solids = 8,
         .boxes = {wallOnMinusX(10)}},
        // The body's end V(23) lies beyond the flange's face V(22) = 20 in the plan, side and end views
        // too (views 2 and 7 drew the hub of a body that no other code has).
        refusedView("nobody", "V(23) = 0", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the body's end V(23) = 0 must lie beyond the flange's face V(22) = 20"),
        refusedView("nobody", "V(23) = 20", 71, "IVTUFUKT: IVTUFUKT_VIEW7: the body's end V(23) = 20 must lie beyond"),
        {.values = "IVTUFUKT",
         .label = "nobody",
         .changes = "V(23) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTUFUKT: IVTUFUKT_VIEW3: the body's end V(23) = 0 must lie beyond the flange's face V(22) = 20",
         .at = kPlanInfo},
        {.values = "IVTUFUKT",
         .label = "nobody",
         .changes = "V(23) = 20",
         .code = 41,
         .status = kRefused,
         .fault = "IVTUFUKT: IVTUFUKT_VIEW4: the body's end V(23) = 20 must lie beyond",
         .at = kInfo},
        // A slot of no depth leaves its outline a side of no length (the 2D interface failed on its
        // fillet, naming no value): refused by name.
        {.values = "IVTUFUKT",
         .label = "noslot",
         .changes = "V(35) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVTUFUKT: IVTUFUKT_VIEW3: the slot's depth V(35) = 0 must be above 0",
         .at = kPlanInfo},
        // Top ribs wider apart than the body stand off it on the flange's back, from the plane
        // through the axis square to them (once refused in every code): view 2's diagonal lines
        // start at the perpendiculars' feet 55 from the axis, the ribs' ends there two lines more,
        // and the neighbouring pairs' facing ribs meet across the vertical, four more (48 thin
        // lines, the main set's 40).
        {.values = "IVTUFUKT",
         .label = "wideribs",
         .changes = "V(28) = 110  # top ribs wider than the body (100)",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .boxes = {Box{-38.8909, 31.8198, 20, 9.25939, 79.9701, 60}}},
        {.values = "IVTUFUKT", .label = "wideribs", .changes = "V(28) = 110", .code = 13, .at = kBom, .solids = 8},
        {.values = "IVTUFUKT",
         .label = "wideribs",
         .changes = "V(28) = 110",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 48}},
         .extents = parttest::Extents{-100, -153, 100, 83}},
        // Top ribs 100 apart: the neighbouring pairs' facing ribs cross the vertical (inner sides at
        // 56.6, outer at 70.7) and run into each other: view 2 draws each facing side only outside the
        // other rib, four lines more than whole sides (which crossed as an X at the top).
        {.values = "IVTUFUKT",
         .label = "meetingribs",
         .changes = "V(28) = 100  # facing ribs cross the vertical inside the flange circle",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 44}}},
        // Ribs V(27) thick up to the body's radius: the bottom rib's other side, V(27) from the shaft
        // axis, touches the body at 50 (view 2 failed in ARCF2E naming no value; every code refuses it),
        // crosses it just inside. A top pair as thick as half its width or more is one rib: its inner
        // lines are left out (they were drawn with the gap's width turned over).
        refused("ribsonbody", "V(27) = 50", 21,
                "IVTUFUKT_VIEW2: the ribs' thickness V(27) = 50 must be below the body's radius V(21)/2 = 50"),
        refused("ribsonbody", "V(27) = 50", 11,
                "IVTUFUKT_VIEW2: the ribs' thickness V(27) = 50 must be below the body's radius V(21)/2 = 50"),
        // (The bottom ribs 20 degrees apart reach V(29) = 60 there: their outer corners stay on the flange.)
        {.values = "IVTUFUKT",
         .label = "ribsnearbody",
         .changes = "V(27) = 49.99\nV(29) = 60\nV(30) = 20",
         .code = 21,
         .at = kInfo},
        {.values = "IVTUFUKT",
         .label = "onetoprib",
         .changes = "V(27) = 45\nV(28) = 80\nV(29) = 60",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 36}}},
        // Each bottom rib stands on the flange's back and the foot: V(27) = 40.797 puts its outer
        // lower corner on the side wall's outer face, leaning 10 degrees from the base block's top
        // edge; thicker, it would stand out past it in the air. Ribs reaching below the underside
        // (V(29) cos 30 past V(15) = 150) poke out beneath the foot (they were built so). Every code
        // refuses both.
        {.values = "IVTUFUKT", .label = "ribsonfoot", .changes = "V(27) = 40.7", .code = 21, .at = kInfo},
        {.values = "IVTUFUKT", .label = "ribsonfoot", .changes = "V(27) = 40.7", .code = 11, .at = kBom, .solids = 35},
        refused("ribspastwall", "V(27) = 40.9", 11,
                "IVTUFUKT: the bottom ribs V(27) = 40.9 thick, reaching V(29) = 120 at V(30) = 60 degrees apart, "
                "have their outer lower corner at (-95.4204, -83.473) beyond the flange"),
        refused("ribspastwall", "V(27) = 40.9", 21, "IVTUFUKT: the bottom ribs V(27) = 40.9 thick"),
        {.values = "IVTUFUKT", .label = "ribsonbase", .changes = "V(29) = 173", .code = 11, .at = kBom, .solids = 35},
        refused("ribsbelowbase", "V(29) = 174", 13,
                "IVTUFUKT: the bottom ribs V(27) = 10 thick, reaching V(29) = 174 at V(30) = 60 degrees apart, "
                "have their lower corner on the side facing the other rib at (-87, -150.688)"),
        // The simplified base plate: its outline, its thickness and its holes, checked before it is built;
        // holes of no size are left out.
        refused("notchwide", "V(38) = 400  # the notch wider than the foot", 13,
                "IVTUFUKT_SOLID13: the base plate (from V(11) = 200, V(38) = 400, V(25) = 10, V(24) = 180, V(35) = "
                "40) cannot be built: its outline turns back on itself at (200, 10)"),
        // Holes wholly beside the foot in the views, which hold them at +-V(13): refused in every
        // code (the end views and the plan views would draw them in the air).
        refused("holesoutside", "V(13) = 280", 13,
                "IVTUFUKT_VIEW3: the views' foot holes V(16) = 14 at x = +-V(13) = +-280 must reach into the foot "
                "V(11) = 200 wide"),
        refused("holesoutside", "V(13) = 280", 11,
                "IVTUFUKT_VIEW3: the views' foot holes V(16) = 14 at x = +-V(13) = +-280 must reach into the foot "
                "V(11) = 200 wide"),
        refusedView("holesoutside", "V(13) = 280", 31,
                    "IVTUFUKT: IVTUFUKT_VIEW3: the views' foot holes V(16) = 14 at x = +-V(13) = +-280"),
        // The models' hole at V(12) - V(13) = 115 wholly beside the plate (to 100) bores nothing:
        // both models go without it, saying so; the views draw their holes at +-70.
        {.values = "IVTUFUKT",
         .label = "holebesideplate",
         .changes = "V(12) = 185",
         .code = 13,
         .note = "left out the base hole at x = V(12) - V(13) = 115 (V(16) = 14 across, it lies wholly beside the "
                 "base plate V(11) = 200 wide)",
         .at = kBom,
         .solids = 8},
        {.values = "IVTUFUKT",
         .label = "holebesideplate",
         .changes = "V(12) = 185",
         .code = 11,
         .note = "left out the base hole at x = V(12) - V(13) = 115 (V(16) = 14 across, it lies wholly beside the "
                 "base plate V(11) = 200 wide)",
         .at = kBom,
         .solids = 35},
        // A hole wholly inside the far-end notch cuts nothing: both models go without it, the plan
        // view draws its holes at +-V(13); one across the notch's edge notches the plate.
        {.values = "IVTUFUKT",
         .label = "holeinnotch",
         .changes = "V(12) = 77  # the +x hole at x = 7, the notch 50 either side",
         .code = 11,
         .at = kBom,
         .solids = 35},
        {.values = "IVTUFUKT", .label = "holeinnotch", .changes = "V(12) = 77", .code = 13, .at = kBom, .solids = 8},
        drawnView("holeinnotch", "V(12) = 77", 31),
        {.values = "IVTUFUKT",
         .label = "holeacrossnotch",
         .changes = "V(12) = 120  # the +x hole at x = 50 on the notch's edge",
         .code = 13,
         .at = kBom,
         .solids = 8},
        {.values = "IVTUFUKT",
         .label = "holeacrossnotch",
         .changes = "V(12) = 120",
         .code = 11,
         .at = kBom,
         .solids = 35},
        // Holes at +-52 whose centres lie 2 below the slot's bottom and 2 beside its sides take the
        // slot's corners (and the plan views' fillets there) into them: the pieces and the outline
        // run along their arcs.
        {.values = "IVTUFUKT",
         .label = "holesatcorners",
         .changes = "V(13) = 52\nV(12) = 104\nV(36) = 42",
         .code = 11,
         .at = kBom,
         .solids = 35},
        {.values = "IVTUFUKT",
         .label = "holesatcorners",
         .changes = "V(13) = 52\nV(12) = 104\nV(36) = 42",
         .code = 13,
         .at = kBom,
         .solids = 8},
        drawnView("holesatcorners", "V(13) = 52\nV(12) = 104\nV(36) = 42", 31),
        drawnView("holesatcorners", "V(13) = 52\nV(12) = 104\nV(36) = 42", 61),
        // A hole that only touches the notch's side would leave the plate an edge of no length:
        // refused in every code.
        refused("holetouchesnotch", "V(12) = 127  # the +x hole at x = 57, 7 from the notch's side", 13,
                "IVTUFUKT_SOLID13: the base holes V(16) = 14 at x = V(12) - V(13) = 57 and -V(13) = -70, V(36) = 30 "
                "from the far end, touch an edge or a corner of the base plate"),
        refusedView("holetouchesnotch", "V(12) = 127", 31,
                    "IVTUFUKT: IVTUFUKT_SOLID13: the base holes V(16) = 14 at x = V(12) - V(13) = 57 and -V(13) = -70, "
                    "V(36) = 30 from the far end, touch an edge or a corner"),
        refused("thinnotch", "V(38) = 0.001", 13, "IVTUFUKT_SOLID13: the notch's width V(38) = 0.001 must be above"),
        refused("flatbase", "V(34) = 20", 13,
                "IVTUFUKT_SOLID13: the base plate's thickness V(14) - V(34) = 0 must be above"),
        // The base starting at the flange's back leaves the trapezoidal block and the base block's
        // strip no length: one answer in every code; a short one still builds.
        refused("basestart", "V(22) = 10", 11,
                "IVTUFUKT: the trapezoidal block's length V(22) - V(25) = 0 must be above"),
        refused("basestart", "V(22) = 10", 13,
                "IVTUFUKT: the trapezoidal block's length V(22) - V(25) = 0 must be above"),
        refusedView("basestart", "V(22) = 10", 21,
                    "IVTUFUKT: the trapezoidal block's length V(22) - V(25) = 0 must be above"),
        refusedView("basestart", "V(25) = 25  # behind the flange (20)", 31,
                    "IVTUFUKT: the trapezoidal block's length V(22) - V(25) = -5 must be above"),
        {.values = "IVTUFUKT", .label = "shortblock", .changes = "V(22) = 12", .code = 13, .at = kBom, .solids = 8},
        // A base block of no height, its top V(32) on the base plates V(14): one answer in every code.
        refused("flatblock", "V(32) = 20", 11, "IVTUFUKT: the base block's height V(32) - V(14) = 0 must be above"),
        refusedView("flatblock", "V(32) = 20", 21, "IVTUFUKT: the base block's height V(32) - V(14) = 0 must be above"),
        {.values = "IVTUFUKT", .label = "lowblock", .changes = "V(32) = 21", .code = 11, .at = kBom, .solids = 35},
        // The detailed model's base pads without holes.
        {.values = "IVTUFUKT",
         .label = "noholes",
         .changes = "V(16) = 0",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .boxes = {kBody, kLug}},
        {.values = "IVTUFUKT",
         .label = "noholes",
         .changes = "V(16) = 0",
         .code = 13,
         .at = kBom,
         .solids = 8,
         .boxes = {kFlangeBlock, wallOnMinusX(10)}},
        refused("notangent", "V(21) = 320  # body wider than the walls' reach: 110^2 + 100^2 < 160^2", 13,
                "IVTUFUKT: IVTUFUKT_SOLID13: the side walls' tangent to the body V(21) = 320 does "
                "not exist from the base block's edge (-100, -110)"),
        // A lug's corner arc about its screw whose ends stay inside the flange circle's chord (the
        // lug was not built in the detailed model, while the other codes drew the size): the lug is
        // the arc's sector about the screw, 26.6 degrees either side of the diagonal; an arc that
        // does not reach the chord leaves no lug, and the model says so.
        {.values = "IVTUFUKT",
         .label = "lugsector",
         .changes = "V(19) = 10  # the arc 70 + 10 out, the chord 78.9",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .boxes = {kBody, Box{-49.4975 - 9.4904, 49.4975, 0, -49.4975, 49.4975 + 9.4904, 20}}},
        {.values = "IVTUFUKT",
         .label = "smallcorner",
         .changes = "V(19) = 5",
         .code = 11,
         .note = "left out the four lugs (their corners V(20)/2 + V(19) = 75 out do not reach beyond the chord "
                 "between the crossings of the square V(17) with the flange circle V(18), 78.9392 out)",
         .at = kBom,
         .solids = 31,
         .boxes = {kBody}},
        // The simplified flange block is its square cut by the corner circle V(20)/2 + V(19): inside
        // the square's 80 the block is that circle, beyond its corners (113.1) the square.
        {.values = "IVTUFUKT",
         .label = "smallcorner",
         .changes = "V(19) = 5  # corner circle 70 + 5, inside the square's 80",
         .code = 13,
         .at = kBom,
         .solids = 8,
         .boxes = {Box{-75, -75, 0, 75, 75, 30}}},
        {.values = "IVTUFUKT",
         .label = "cornerbeyond",
         .changes = "V(19) = 50  # corner circle 70 + 50, beyond the square's corners",
         .code = 13,
         .at = kBom,
         .solids = 8,
         .boxes = {kFlangeBlock}},
        // Ribs ending on the flange's back V(22) = 20 (V(23) - V(26) = 20) have no length: the detailed
        // model goes without them and says so (they were not built, while the other codes drew the size).
        {.values = "IVTUFUKT",
         .label = "noribs",
         .changes = "V(23) = 50",
         .code = 11,
         .note = "left out the six ribs (they end at V(23) - V(26) = 20, on the flange's back V(22) = 20, and have "
                 "no length)",
         .at = kBom,
         .solids = 29},
        refused("bodyinflange", "V(23) = 0  # the body would end before the flange's face (20)", 13,
                "IVTUFUKT: IVTUFUKT_SOLID13: the body's end V(23) = 0 must lie beyond the flange's face "
                "V(22) = 20"),
        refused("bodyatflange", "V(23) = 20  # the body would end at the flange's face", 11,
                "IVTUFUKT: IVTUFUKT_SOLID11: the body's end V(23) = 20 must lie beyond the flange's face "
                "V(22) = 20"),
        // A piece the kernel does not build is named with the values it is built from: the middle
        // base plate as deep as the base plates themselves.
        refused("flatmiddle", "V(34) = 20  # the base plates' depth V(14)", 11,
                "IVTUFUKT: IVTUFUKT_SOLID11: the middle base plate (from V(14) = 20, V(15) = 150, V(24) = 180, "
                "V(25) = 10, V(34) = 20, V(35) = 40, V(38) = 100) was not built"),
        // Screw heads of no size: the kernel called their outline not planar; now refused up front.
        refused("noscrews", "V(40) = 0", 11,
                "IVTUFUKT: IVTUFUKT_SOLID11: the screw heads' diameter V(40) = 0 must be above 0.0038: a model "
                "whose far end V(24) + V(25) = 190 holds no solid thinner"),
        // View 2's lines that end on the flange circle V(18) or the hub circle V(21): each must meet
        // its circle first on the line (the 2D interface failed, naming no value).
        // A flank V(29) short of the circle runs on to the axis' level: one that passes outside the
        // circle below the axis does not meet it.
        refusedView("flankbelowflange", "V(15) = 600", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-100, -560) to (103.823, 0), placed "
                    "by V(11), V(15), V(32) and V(29), does not meet the circle V(18) = 160 across about the "
                    "shaft axis"),
        drawnView("shortflank", "V(29) = 80  # the flank ends at r = 80.7, outside the circle 160", 21),
        drawnView("shortflank", "V(29) = 80", 71),
        // A foot so wide that its flank passes beside the circle: the foot's top through the flank's
        // end meets the circle (views 2 and 7), as the trapezoidal block stands out of the flange up
        // to the axis in both models (once refused, the flank not meeting the circle).
        drawnView("flankbesideflange", "V(11) = 250  # the flank ends at (-83.96, 2.76), the circle 80 out", 21),
        drawnView("flankbesideflange", "V(11) = 250", 71),
        {.values = "IVTUFUKT",
         .label = "flankbesideflange",
         .changes = "V(11) = 250",
         .code = 11,
         .at = kBom,
         .solids = 35},
        {.values = "IVTUFUKT",
         .label = "flankbesideflange",
         .changes = "V(11) = 250",
         .code = 13,
         .at = kBom,
         .solids = 8},
        // A flank that passes the axis' level outside the circle and meets it above: the flange's
        // outline starts there, each half three arcs (circle, lug, circle) and the hub's two, none
        // below the flank (once the arc below ran the long way round, through the foot).
        {.values = "IVTUFUKT",
         .label = "flankentersabove",
         .changes = "V(11) = 250\nV(29) = 160  # the flank meets the circle at (-76.76, 22.55)",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC w1", 18}},
         .extents = parttest::Extents{-125, -153, 125, 83}},
        // Where the circle cuts the square, the flank must meet the circle below the square's side:
        // the side V(17) = 150 leaves it at y = 27.84, above the crossing; 155 at 19.84, below it.
        drawnView("flankentersbelowside", "V(11) = 250\nV(29) = 160\nV(17) = 150", 21),
        refusedView("flankentersaboveside", "V(11) = 250\nV(29) = 160\nV(17) = 155", 71,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-125, -110) to (-70.2768, 40.3508), placed by "
                    "V(11), V(15), V(32) and V(29), meets the flange circle V(18) = 160 at y = 22.5451, not below "
                    "where the square's side V(17) leaves the circle at y = 19.8431"),
        refusedView("flankabove", "V(32) = 160", 21, "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-100, 10)"),
        // A flank passing beside a circle V(18) = 140 that the square cuts meets the square's side in
        // its upper corner, at y = 40.35 (the corner stands out of the circle above 26): the circle up
        // to there lies in the foot, the outline leaving it on the side; ending short of the side,
        // the foot's top through its end meets it (both refused before in every code, the flank not
        // meeting the circle). Below the corner's fillet (the straight side up to 50).
        {.values = "IVTUFUKT",
         .label = "flankoncorner",
         .changes = "V(11) = 240\nV(18) = 140\nV(29) = 165",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 38}, {"ARC w1", 16}}},
        {.values = "IVTUFUKT",
         .label = "flankoncorner",
         .changes = "V(11) = 240\nV(18) = 140\nV(29) = 165",
         .code = 11,
         .at = kBom,
         .solids = 35},
        drawnView("flankbesidecorner", "V(11) = 240\nV(18) = 140\nV(29) = 160", 21),
        refusedView("flankatcornerfillet", "V(11) = 240\nV(18) = 140\nV(29) = 165\nV(32) = 50", 71,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-120, -100) to (-63.5667, 55.0493), placed by "
                    "V(11), V(15), V(32) and V(29), passes beside the flange circle V(18) = 140 reaching the side "
                    "x = -V(17)/2 = -65 of the square at y = 51.1113, not below its corner fillet V(19) = 15 from "
                    "V(17)/2 = 65"),
        // A circle no wider than the square lies inside it: views 2 and 7 draw the square with its
        // filleted corners alone, the plan and side views the flange V(17) across, and the detailed
        // model's lugs run from the square's sides to the axis; a circle that touches the sides too
        // (once lines view 2 could not sort, error 97 in SORT_EL). The flank leaves the square on its
        // side between the corner fillets: in every code.
        {.values = "IVTUFUKT",
         .label = "squareholdscircle",
         .changes = "V(18) = 128",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .whole = Box{-100, -150, 0, 100, 65, 190}},
        {.values = "IVTUFUKT", .label = "squareholdscircle", .changes = "V(18) = 128", .code = 13, .at = kBom},
        drawnView("squareholdscircle", "V(18) = 128", 21),
        drawnView("squareholdscircle", "V(18) = 128", 31),
        drawnView("squareholdscircle", "V(18) = 128", 41),
        drawnView("squareholdscircle", "V(18) = 128", 71),
        {.values = "IVTUFUKT",
         .label = "squareascircle",
         .changes = "V(17) = 160",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .whole = kWhole},
        drawnView("squareascircle", "V(17) = 160", 21),
        drawnView("squareascircle", "V(17) = 160", 41),
        drawnView("squareascircle", "V(17) = 160", 61),
        drawnView("squareascircle", "V(17) = 160", 71),
        drawnView("squarenearfootcorner", "V(17) = 171", 21),
        // A flank meeting the square's side below its straight part (at y = -71.54, the straight part
        // down to -71) enters the square through the lower corner's fillet: view 2's outline runs
        // along the fillet from there up to the side, each half an arc more (refused before in every
        // code, the lower corner standing out of the foot, though view 7 and the models drew).
        {.values = "IVTUFUKT",
         .label = "squarepastflank",
         .changes = "V(17) = 172",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC w1", 16}, {"LINE w1", 40}}},
        {.values = "IVTUFUKT", .label = "squarepastflank", .changes = "V(17) = 172", .code = 13, .at = kBom},
        // A foot wider than a square holding the circle whose flank ends short of the square's side:
        // the foot's top through the flank's end meets the side, as view 7 and the models show it
        // (view 2 refused the size, the flank not meeting the side: two answers). Each half of the
        // outline gains the top's line. The top meets the side below the upper corner's fillet.
        {.values = "IVTUFUKT",
         .label = "flankbesidesquare",
         .changes = "V(18) = 128\nV(11) = 215  # the flank ends at (-66.46, 2.76), the side at -65",
         .code = 11,
         .at = kBom,
         .solids = 35},
        {.values = "IVTUFUKT",
         .label = "flankbesidesquare",
         .changes = "V(18) = 128\nV(11) = 215",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 40}},
         .extents = parttest::Extents{-107.5, -153, 107.5, 70}},
        drawnView("flankbesidesquare", "V(18) = 128\nV(11) = 215", 71),
        drawnView("flanktopbelowcorner", "V(18) = 128\nV(11) = 215\nV(32) = 85  # the top at y = 47.76", 21),
        refusedView("flanktopatcorner", "V(18) = 128\nV(11) = 215\nV(32) = 88", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-107.5, -62) to (-66.4576, 50.7631), placed by "
                    "V(11), V(15), V(32) and V(29), ends short of the side x = -V(17)/2 = -65; the foot's top through "
                    "its end meets the side of the flange square V(17) = 130 that holds the circle V(18) = 128 at "
                    "y = 50.7631, not below its corner fillet V(19) = 15 from V(17)/2 = 65"),
        refused("flanktopatcorner", "V(18) = 128\nV(11) = 215\nV(32) = 88", 13,
                "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank"),
        // A foot narrower than a square holding the circle rises into it through its bottom: view 2's
        // outline runs along the bottom from the lower corner's fillet to the foot's side, as view 7
        // and the models show it (view 2 refused the size, the flank not meeting the square's side:
        // two answers). At V(17) = 230 the side meets the bottom where its straight part ends.
        {.values = "IVTUFUKT",
         .label = "footintosquare",
         .changes = "V(17) = 232.5",
         .code = 11,
         .at = kBom,
         .solids = 35},
        drawnView("footintosquare", "V(17) = 232.5", 21),
        drawnView("footintosquare", "V(17) = 232.5", 71),
        drawnView("footintosquarelimit", "V(17) = 230.5", 21),
        // A foot side beside the bottom's straight part (x = -100, the straight part from -99.5) rises
        // into the square through the lower corner's fillet, at y = -114.49 (refused before in every
        // code); the outline runs along the fillet up to the side.
        {.values = "IVTUFUKT",
         .label = "footonsquarecorner",
         .changes = "V(17) = 229",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC w1", 16}, {"LINE w1", 40}}},
        {.values = "IVTUFUKT", .label = "footonsquarecorner", .changes = "V(17) = 229", .code = 13, .at = kBom},
        refusedView("squareinsidecircle", "V(17) = 520", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the bottom -V(17)/2 = -260 of the flange square V(17) = 520 must stay "
                    "above the base's recess V(34) = 5 at -V(15) + V(34) = -145"),
        drawnView("flangeoverbody", "V(18) = 101", 21),
        refused("flangeinbody", "V(18) = 100", 11,
                "IVTUFUKT: IVTUFUKT_VIEW2: the flange circle V(18) = 100 must be wider than the body V(21) = 100: "
                "the top ribs run from the body out to the flange circle"),
        // A body as wide as the flange left the detailed model without its top ribs while the views
        // drew them.
        refusedView("bodyasflange", "V(21) = 160", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the flange circle V(18) = 160 must be wider than the body V(21) = 160"),
        drawnView("lugsinsquare", "V(18) = 128\nV(19) = 15.5", 41),
        // Lugs whose arcs reach past a square holding the circle stand out of it (refused before in
        // every code, though the model builds them): the first lug from the axis out to 70 cos 45 +
        // 16 = 65.4975, past the side at 65. Views 2 and 7 draw the lugs' outline in place of the
        // square, each half a line more than the square's (from the side's point on the horizontal
        // out to the arc's end), the side view the flange up to the lugs' top; with the screws 85
        // out, 60.1 cos 45 + 15 = 75.1041 (view 7's centre lines 3 past that).
        {.values = "IVTUFUKT",
         .label = "lugsbeyondsquare",
         .changes = "V(18) = 128\nV(19) = 16",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .boxes = {Box{-65.4975, 0, 0, 0, 65.4975, 20}},
         .whole = Box{-100, -150, 0, 100, 65.4975, 190}},
        drawnView("lugsbeyondsquare", "V(18) = 128\nV(19) = 16", 71),
        {.values = "IVTUFUKT",
         .label = "lugsfarout",
         .changes = "V(18) = 128\nV(20) = 170",
         .code = 11,
         .at = kBom,
         .solids = 35,
         .whole = Box{-100, -150, 0, 100, 75.1041, 190}},
        {.values = "IVTUFUKT",
         .label = "lugsfarout",
         .changes = "V(18) = 128\nV(20) = 170",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 42}, {"ARC w1", 14}}},
        {.values = "IVTUFUKT",
         .label = "lugsfarout",
         .changes = "V(18) = 128\nV(20) = 170",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-3, -153, 180, 75.104076}},
        {.values = "IVTUFUKT",
         .label = "lugsfarout",
         .changes = "V(18) = 128\nV(20) = 170",
         .code = 71,
         .at = kInfo,
         .extents = parttest::Extents{-100, -150, 100, 78.104076}},
        drawnView("lugsfarout", "V(18) = 128\nV(20) = 170", 31),
        // The lower lugs lie in the foot: with arcs V(19) = 40 the lower left one's end (-89.5, -49.5)
        // stands out past the flank placed by V(32) = 60 (at -85.26), and lies in it by V(32) = 75.
        drawnView("lowerluginfoot", "V(18) = 128\nV(19) = 40\nV(32) = 75", 21),
        refusedView("lowerlugbesidefoot", "V(18) = 128\nV(19) = 40\nV(32) = 60", 71,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the lower lug's arc end (-89.4975, -49.4975) of the lugs, arcs V(19) = "
                    "40 about screws V(20)/2 = 70 out, reaching V(20)/2 cos 45 + V(19) = 89.4975 past the side "
                    "V(17)/2 = 65 of the flange square that holds the circle V(18) = 128 stands out of the foot"),
        refused("lowerlugbesidefoot", "V(18) = 128\nV(19) = 40\nV(32) = 60", 11,
                "IVTUFUKT: IVTUFUKT_VIEW2: the lower lug's arc end (-89.4975, -49.4975)"),
        // A flank ending short of the lugs, at (-78.96, 2.76): the foot's top through its end meets
        // the upper lug's side (at x = -65.16), as it meets the square's side without lugs.
        {.values = "IVTUFUKT",
         .label = "flankbesidelugs",
         .changes = "V(18) = 128\nV(20) = 150\nV(11) = 240",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 40}, {"ARC w1", 14}}},
        drawnView("flankbesidelugs", "V(18) = 128\nV(20) = 150\nV(11) = 240", 71),
        // A narrower foot's flank passes beside the lower lug's side and meets its arc, at about
        // (-74, -67): the outline runs along the arc up to its end and on along the side (refused
        // before in every code, the flank meeting neither side).
        {.values = "IVTUFUKT",
         .label = "flankonlowerlug",
         .changes = "V(18) = 128\nV(20) = 170\nV(11) = 180",
         .code = 21,
         .at = kInfo,
         .counts = {{"LINE w1", 42}, {"ARC w1", 16}}},
        drawnView("flankonlowerlug", "V(18) = 128\nV(20) = 170\nV(11) = 180", 71),
        refused("screwsonaxis", "V(18) = 128\nV(20) = 0", 13,
                "IVTUFUKT: the screw circle V(20) = 0 must be above 0 where the flange square V(17) = 130 holds the "
                "circle V(18) = 128: the lugs run from the square's sides out to their arcs about the screws"),
        refusedView("screwsonaxis", "V(18) = 128\nV(20) = 0", 71,
                    "IVTUFUKT: the screw circle V(20) = 0 must be above 0"),
        // A circle past the square's corners holds the square: view 2 draws the circle alone, its
        // diagonal lines reaching it, and the detailed model's lugs stay inside it; in every code.
        // A circle round the whole foot leaves the flanks nothing to meet.
        drawnView("circlebeyondcorners", "V(18) = 200", 21),
        {.values = "IVTUFUKT",
         .label = "circlebeyondcorners",
         .changes = "V(18) = 200",
         .code = 11,
         .note = "left out the four lugs (the flange circle V(18) = 200 holds the square V(17) = 130 and their "
                 "corners V(20)/2 + V(19) = 85 out)",
         .at = kBom,
         .solids = 31},
        // Lugs reaching past a circle that holds the square stand out of it, the sectors of their
        // arcs beyond it, in the detailed model and the end views; lugs just inside it are left out.
        // Their arcs reach into the circle: in every code.
        {.values = "IVTUFUKT",
         .label = "lugspastcircle",
         .changes = "V(18) = 184\nV(19) = 22.5",
         .code = 11,
         .at = kBom,
         .solids = 35},
        {.values = "IVTUFUKT",
         .label = "lugspastcircle",
         .changes = "V(18) = 184\nV(19) = 22.5",
         .code = 13,
         .at = kBom},
        drawnView("lugspastcircle", "V(18) = 184\nV(19) = 22.5", 21),
        drawnView("lugspastcircle", "V(18) = 184\nV(19) = 22.5", 71),
        // A screw so near the circle that the arc beyond it is the longer one.
        {.values = "IVTUFUKT",
         .label = "lugsnearcircle",
         .changes = "V(17) = 65\nV(19) = 22\nV(20) = 156",
         .code = 11,
         .at = kBom,
         .solids = 35},
        drawnView("lugsnearcircle", "V(17) = 65\nV(19) = 22\nV(20) = 156", 71),
        // Lugs reaching beyond the circle's width, 70 cos 45 + 40 = 89.4975 out past 80: the plan and
        // side views draw the flange as wide as the lugs reach (refused before in every code, though
        // the model and the end views have them).
        {.values = "IVTUFUKT",
         .label = "lugsbeyondflange",
         .changes = "V(17) = 65\nV(19) = 40",
         .code = 11,
         .at = kBom,
         .solids = 35},
        {.values = "IVTUFUKT",
         .label = "lugsbeyondflange",
         .changes = "V(17) = 65\nV(19) = 40",
         .code = 41,
         .at = kInfo,
         .extents = parttest::Extents{-3, -153, 180, 89.497475}},
        drawnView("lugsbeyondflange", "V(17) = 65\nV(19) = 40", 31),
        drawnView("lugsbeyondflange", "V(17) = 65\nV(19) = 40", 71),
        // A screw beyond the circle whose arc still reaches into it; one whose arc stays outside
        // would stand apart.
        {.values = "IVTUFUKT",
         .label = "screwsbeyondcircle",
         .changes = "V(17) = 65\nV(19) = 10\nV(20) = 170",
         .code = 11,
         .at = kBom,
         .solids = 35},
        drawnView("screwsbeyondcircle", "V(17) = 65\nV(19) = 10\nV(20) = 170", 21),
        refused("lugsapart", "V(17) = 65\nV(19) = 10\nV(20) = 180", 13,
                "IVTUFUKT: the lugs' arcs V(19) = 10 about their screws V(20)/2 = 90 out must reach into the flange "
                "circle V(18) = 160"),
        refusedView("lugsapart", "V(17) = 65\nV(19) = 10\nV(20) = 180", 71,
                    "IVTUFUKT: the lugs' arcs V(19) = 10 about their screws V(20)/2 = 90 out must reach into the "
                    "flange circle V(18) = 160"),
        drawnView("lugsincircle", "V(18) = 184\nV(19) = 22", 21),
        drawnView("circleatcornersplan", "V(18) = 184", 31),
        refusedView("circlebeyondfoot", "V(18) = 640", 11,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-100, -110) to (-58.9576, 2.76311), placed by "
                    "V(11), V(15), V(32) and V(29), does not meet the circle V(18) = 640"),
        refusedView("hubbeyonddiagonals", "V(21) = 400", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the inner diagonal line from (-14.1421, -14.1421) to (-79.1421, "
                    "50.8579), placed by V(17), V(27) and V(28), does not meet the circle V(21) = 400"),
        refusedView("wideribpair", "V(28) = 240", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the inner diagonal line from (-77.7817, -77.7817)"),
        // The same lines in every code: one answer for a size view 2 cannot draw.
        refusedView("hubbeyonddiagonals", "V(21) = 400", 61,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the inner diagonal line from (-14.1421, -14.1421)"),
        refusedView("flankbelowflange", "V(15) = 600", 41,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's flank from (-100, -560)"),
        // The window's inner flank joins the body through the fillet V(33) = 10 only while it passes
        // the axis within V(21)/2 + 2 V(33) (the 2D interface failed, naming no value), in every
        // code. The main set's flank passes 45.07 from the axis.
        refused("innerflankpastfillet", "V(21) = 50\nV(28) = 40  # the body 25 + 20 from the axis", 13,
                "IVTUFUKT: IVTUFUKT_VIEW2: the foot's inner flank, placed by V(11), V(31), V(15) and V(32), passes "
                "45.0707 from the shaft axis, beyond V(21)/2 + 2 V(33) = 45: the fillet V(33) = 10 cannot join it "
                "to the body V(21) = 50"),
        refusedView("innerflankpastfillet", "V(21) = 50\nV(28) = 40", 21,
                    "IVTUFUKT: IVTUFUKT_VIEW2: the foot's inner flank, placed by V(11), V(31), V(15) and V(32), "
                    "passes 45.0707"),
        drawnView("innerflankinfillet", "V(21) = 54\nV(28) = 40  # the body 27 + 20 from the axis", 21),
        // View 7's square-circle end outline: the circle alone past the square's corners.
        drawnView("endcircleatcorners", "V(18) = 184", 71),
        drawnView("endcirclebeyondcorners", "V(18) = 260", 71),
        drawnView("endcirclenearcorners", "V(18) = 183.5", 71),
        drawnView("circleatcorners", "V(18) = 183", 21),
        drawnView("shortflanks", "V(29) = 100", 21),
        // The side walls' inner lines from the flange V(22) to the slot's bottom V(24) - V(35), their
        // corner rounded V(37) (the 2D interface failed, naming no value).
        refusedView("deepslot", "V(35) = 160", 31,
                    "IVTUFUKT: IVTUFUKT_VIEW3: the slot's depth V(35) = 160 must be below V(24) - V(22) - V(37) "
                    "= 155"),
        refusedView("deepslot", "V(35) = 160", 61, "IVTUFUKT: IVTUFUKT_VIEW6: the slot's depth V(35) = 160"),
        drawnView("slotnearflange", "V(35) = 150", 31),
    });
PARTTEST_FAMILY_TABLE(IVTUFUKT, kFU);

// The records read the BOM texts from T(42) on, after the type code T(41): the order code, the
// first BOM line, the description, the second BOM line, the further text and the weight.
TEST(IVTUFUKT, RecordsAfterTheTypeCode) {
    std::vector<std::string> fields;
    for (const auto& f : kFU.result("IVTUFUKT", 11).report["model"]["bom_points"][0]["fields"]) {
        std::string t = f.get<std::string>();
        t.erase(t.find_last_not_of(' ') + 1);
        fields.push_back(t);
    }
    EXPECT_EQ(fields,
              (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-FUKT-160", "FUKT 160x150",
                                        "Flange with foot FUKT", "Foot 200x180", "24.5 kg", "", "1", "FUKT", "", ""}));
    const auto& info = kFU.result("IVTUFUKT", 81).written()["info"][0];
    EXPECT_EQ(info["texts"], nlohmann::json::array({"TVLFUKT 160x150", "H:Tivrend Ivelt GmbH", "A:FUKT 160x150"}));
    EXPECT_EQ(info["entries"][0]["text"], "Flange with foot FUKT [TVL-FUKT-160]|Foot 200x180|24.5 kg");
}

// Codes 21 and 23 draw the same view.
TEST(IVTUFUKT, ModesOneAndThreeDrawTheSameEndView) {
    EXPECT_EQ(kFU.result("IVTUFUKT", 21).report["entities"], kFU.result("IVTUFUKT", 23).report["entities"]);
}

// The four flange holes (14 across) lie at 45, 135, 225 and 315 degrees on the hole circle 140.
TEST(IVTUFUKT, FlangeHolesOfViewTwo) {
    const parttest::Drawing& d = kFU.result("IVTUFUKT", 21).drawing;
    EXPECT_TRUE(parttest::isRing(d.circleAngles(7), 45, 90, 4, 1e-6));
    int onCircle = 0;
    for (const auto& c : d.of("CIRCLE"))
        if (std::fabs(c["radius"].get<double>() - 7) < 1e-6)
            onCircle += std::fabs(std::hypot(c["center"][0].get<double>(), c["center"][1].get<double>()) - 70) < 1e-6;
    EXPECT_EQ(onCircle, 4);
}

// View 3: the foot, placed with its far corner at (-100, 180) and its chamfer's end at
// (-100, 90), is drawn turned by 180 degrees; the hub of the second routine where it is placed,
// from (50, -20) to (50, -90); the foot holes at (+-70, -150).
TEST(IVTUFUKT, PlanViewTurnsTheFootOnly) {
    const parttest::Drawing& d = kFU.result("IVTUFUKT", 31).drawing;
    EXPECT_EQ(d.lineEndsAt(100, -180), 2);
    EXPECT_EQ(d.lineEndsAt(-100, 180), 0);
    EXPECT_EQ(d.lineEndsAt(100, -90), 2);
    EXPECT_EQ(d.lineEndsAt(-100, 90), 0);
    EXPECT_GE(d.lineEndsAt(50, -90), 1);
    EXPECT_GE(d.lineEndsAt(-50, -90), 1);
    int holes = 0;
    for (const auto& c : d.of("CIRCLE"))
        holes += std::fabs(c["radius"].get<double>() - 7) < 1e-6 &&
                 std::fabs(std::fabs(c["center"][0].get<double>()) - 70) < 1e-6 &&
                 std::fabs(c["center"][1].get<double>() + 150) < 1e-6;
    EXPECT_EQ(holes, 2);
}

// A top pair as thick as half its width is one rib (V(27) = 45, V(28) = 80): the neighbouring ribs
// meet across the vertical, each facing side drawn from the flange circle to the vertical, where the
// two meet at (0, 80/sqrt 2); they crossed as an X.
TEST(IVTUFUKT, OneRibPairsMeetOnTheVertical) {
    const parttest::Drawing& d = kFU.result("IVTUFUKT", 21, "onetoprib").drawing;
    EXPECT_EQ(d.lineEndsAt(0, 80 / std::sqrt(2.0)), 2);
}

// The lugs stand at 90-degree steps about the axis: the first one's box turned by a quarter
// turn each time.
TEST(IVTUFUKT, FourLugsAtQuarterTurns) {
    const auto& r = kFU.result("IVTUFUKT", 11);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const std::vector<Box> boxes = r.model->boxes();
    Box lug = kLug;
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(parttest::holds(boxes, lug)) << parttest::text(lug);
        lug = {-lug[4], lug[0], lug[2], -lug[1], lug[3], lug[5]};  // (x, y) -> (-y, x)
    }
}

// The view value of every silhouette, counted from the value before the request: each routine
// that takes the level total raises it by 0.1 once; the root raises by 1 before the second
// routine of views 3 and 7. Every request ends at the view value it began with.
parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "tu-watch";
    s.library = TU_WATCH_PARTS;
    return s;
}
const parttest::Table kWatch("IVTUFUKT",
                             {
                                 {.values = "IVTUFUKT", .code = 21, .at = kInfo},
                                 {.values = "IVTUFUKT", .code = 31, .at = kPlanInfo},
                                 {.values = "IVTUFUKT", .code = 41, .at = kInfo},
                                 {.values = "IVTUFUKT", .code = 61, .at = kPlanInfo},
                                 {.values = "IVTUFUKT", .code = 71, .at = kInfo},
                             },
                             watched());
PARTTEST_FAMILY_TABLE(IVTUFUKT_Watched, kWatch);

TEST(IVTUFUKT_Watched, ViewValuesOfTheViews) {
    using parttest::watch::silhouettes;
    EXPECT_EQ(silhouettes(kWatch, 21), " +1");
    // The foot, the flange block; the hub, two ribs; two screws.
    EXPECT_EQ(silhouettes(kWatch, 31), " +1 +1.1 +2.1 +2.1 +2.1 +2.2 +2.2");
    // The outline and the rib; the screw.
    EXPECT_EQ(silhouettes(kWatch, 41), " +1 +1 +1.1");
    // The flange block behind the foot.
    EXPECT_EQ(silhouettes(kWatch, 61), " +1 +1.1");
    EXPECT_EQ(silhouettes(kWatch, 71), " +1 +2");
    for (int code : {21, 31, 41, 61, 71})
        EXPECT_NE(kWatch.result("IVTUFUKT", code).err.find(parttest::watch::kBack), std::string::npos) << code;
}

}  // namespace fu_test
