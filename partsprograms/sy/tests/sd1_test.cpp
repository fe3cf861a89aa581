// IVSYSD1KT and IVSYSD1KTO through the real part call: one table per family with every code it
// answers, the codes it does not, the sizes on either side of 60 and the values it refuses, and
// the facts of the records, views and models checked by hand.
//
// The main sets: body 300 high from its base 100 below the origin, 160 across its flats, 40
// thick; the hub's axis 50 above the origin (a = V16 - V15), hub 80, jaws 100, slots 30, from the
// body's face to x = 200; the boss at x = 70 with its top 220 above the origin, IVSYSD1KT's ring
// bolt reaching 40 higher.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../tests/sd_front_heads.h"
#include "../tests/sy_edges.h"
#include "parttest/family_table.h"

namespace sd1_test {

using nlohmann::json;
using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3", kRed = "solid_surface_red",
                  kRing = "solid_surface_lightgrey";
const Point kInfo{0, -100}, kHalfWidth{0, -80}, kBom{0, -100, 0};

// The drawings' extents. Side views: the axis line 1.05 x 100 about x = 100, the base at -100, up
// to the boss's top (220) or the ring bolt's centre line (220 + 20 + 1.05 x 20 = 261). Views from
// above and below: the axis line and the flats at +-80. End views: the horizontal centre line
// 1.05 x 80 about the axis, the vertical one 1.05 x 160 about y = -100 + 160.
std::vector<Row> viewRows(const char* values, double top, double endTop) {
    const Extents side{-5, -100, 205, top}, mirrored{-205, -100, 5, top}, plan{-5, -80, 205, 80},
        end{-84, -108, 84, endTop};
    std::vector<Row> rows;
    for (int mode : {1, 3}) {
        rows.push_back({.values = values, .code = 20 + mode, .at = kInfo, .extents = side});
        rows.push_back({.values = values, .code = 30 + mode, .at = kHalfWidth, .extents = plan});
        rows.push_back({.values = values, .code = 40 + mode, .at = kInfo, .counts = {{"CIRCLE", 0}}, .extents = end});
        rows.push_back({.values = values, .code = 50 + mode, .at = kInfo, .extents = end});
        rows.push_back({.values = values, .code = 60 + mode, .at = kHalfWidth, .extents = plan});
        rows.push_back({.values = values, .code = 70 + mode, .at = kInfo, .extents = mirrored});
    }
    rows.push_back({.values = values, .code = 81, .status = kNotServed, .at = Point{0, 0}});
    rows.push_back({.values = values, .code = 12, .status = kNotServed});
    return rows;
}
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The fixed-colour model: the body (its length with the screws' 10), the hub's end piece from the
// face to x = 200, the gusset down to 90 below the axis, the web from xL = 70 - 20 - 20/tan 30 up
// to the boss's top; IVSYSD1KT's ring bolt on (70, 220).
const double kXL = 50 - 20 / std::tan(0.5235987715423107);
const Box kBody13{0, -100, -80, 50, 200, 80}, kEnd13{40, 10, -40, 200, 90, 40}, kGusset13{40, -40, -20, 110, 10, 20},
    kWeb13{kXL, 90, -20, 150, 220, 20};
const Box kPlate{0, -100, -80, 40, 200, 80}, kHub{40, 10, -40, 200, 90, 40};
// The coloured model's jaws, from the face (x = 40) to x = 200: each between the slots' sides
// (15 from the axis, y = 50) and the crossings of those sides with the hub's circle (80) and the
// jaws' (100) beyond them: 15 to sqrt(100^2 - 30^2) / 2 = 47.697 from the axis either way.
const double kJawOut = std::sqrt(100.0 * 100 - 30 * 30) / 2;
const Box kJaw1{40, 50 + 15, 15, 200, 50 + kJawOut, kJawOut}, kJaw2{40, 50 - kJawOut, 15, 200, 50 - 15, kJawOut},
    kJaw3{40, 50 - kJawOut, -kJawOut, 200, 50 - 15, -15}, kJaw4{40, 50 + 15, -kJawOut, 200, 50 + kJawOut, -15};

// Sides of a view 5 hole row: the holes' circles (radius 6) and the hexagon heads' three each.
// Side views: the axis line, the ring bolt's two centre lines and one per screw.
Row sizeRow(const char* values, int code, int n) {
    if (code == 51) return {.values = values, .code = code, .at = kInfo, .counts = {{"CIRCLE", n + 6}}};
    return {.values = values, .code = code, .at = kInfo, .counts = {{"LINE w2 f5", 1 + n}}};
}

const parttest::Table kTable(
    "IVSYSD1KT",
    viewRows("IVSYSD1KT", 261, 261) +
        std::vector<Row>{
            {.values = "IVSYSD1KT",
             .code = 11,
             .at = kBom,
             .solids = 52,
             .styles = {{kBody, 9}, {kHeads, 42}, {kRed, 1}},
             .boxes = {kPlate, kHub, kJaw1, kJaw2, kJaw3, kJaw4},
             .whole = Box{0, -100, -80, 200, 260, 80}},
            {.values = "IVSYSD1KT",
             .code = 13,
             .at = kBom,
             .solids = 6,
             .styles = {{kBody, 4}, {kRing, 2}},
             .boxes = {kBody13, kEnd13, kGusset13, kWeb13},
             .whole = Box{0, -100, -80, 200, 260, 80}},
            // Four screws and eight holes below 60, five and ten from 60 on; two more screw heads.
            {.values = "IVSYSD1KT-N599", .code = 11, .at = kBom, .solids = 52},
            {.values = "IVSYSD1KT-N60", .code = 11, .at = kBom, .solids = 60, .styles = {{kHeads, 50}}},
            sizeRow("IVSYSD1KT-N599", 21, 4 + 2),
            sizeRow("IVSYSD1KT-N60", 21, 5 + 2),
            sizeRow("IVSYSD1KT-N599", 71, 4 + 2),
            sizeRow("IVSYSD1KT-N60", 71, 5 + 2),
            sizeRow("IVSYSD1KT-N599", 51, 8),
            sizeRow("IVSYSD1KT-N60", 51, 10),
            // The worked examples of the coloured model in one: the plate's corners and the jaws'.
            {.values = "IVSYSD1KT",
             .label = "examples",
             .changes = "V(11) = 200\nV(12) = 400\nV(14) = 200\nV(30) = 270\nV(17) = 20\nV(19) = 120",
             .code = 11,
             .at = kBom,
             .solids = 52},
            // Values outside the family.
            // A jaws' circle inside the hub: the slots' floors stand out as a cross on it in the end
            // view and the coloured model (the jaws left out); the fixed-colour end piece, the square
            // cut by that circle, is the circle. As large as the hub, the jaws are none.
            {.values = "IVSYSD1KT",
             .label = "jawsinside",
             .changes = "V(19) = 70",
             .code = 13,
             .at = kBom,
             .solids = 6},
            {.values = "IVSYSD1KT",
             .label = "jawsinside",
             .changes = "V(19) = 70",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 70 lies inside the hub V(18) = 80: the slots' "
                     "floors stand out as a cross)",
             .at = kBom,
             .solids = 48},
            {.values = "IVSYSD1KT", .label = "jawsinside", .changes = "V(19) = 70", .code = 51, .at = kInfo},
            // A jaws' circle within the slots' crossing square 30 sqrt 2 meets no slot's side (the end
            // view drew the whole circle over the cross, the model lost its hub naming no value): every
            // code refuses it; just outside the square the cross draws and builds.
            {.values = "IVSYSD1KT",
             .label = "jawsinsquare",
             .changes = "V(19) = 35",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYSD1KT: the jaws V(19) = 35 must be above 1.41421356 V(17) = 42.4264"},
            {.values = "IVSYSD1KT", .label = "jawsbysquare", .changes = "V(19) = 43", .code = 51, .at = kInfo},
            {.values = "IVSYSD1KT",
             .label = "jawsbysquare",
             .changes = "V(19) = 43",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 43 lies inside the hub V(18) = 80: the slots' "
                     "floors stand out as a cross)",
             .at = kBom,
             .solids = 48},
            // Jaws' circle beyond the end piece's diagonal 80 sqrt 2: it cuts no corner, the end
            // piece is the whole square (it was not built); a hub of no size is refused by name.
            {.values = "IVSYSD1KT",
             .label = "jawsbeyondcorners",
             .changes = "V(19) = 120",
             .code = 13,
             .at = kBom,
             .solids = 6,
             .boxes = {kEnd13}},
            {.values = "IVSYSD1KT",
             .label = "nohub",
             .changes = "V(18) = 0",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYSD1KT: the slots V(17) = 30 must be below V(18) = 0"},
            // The fixed-colour model builds no slots, but a hub far narrower than them came out
            // flat (V(18) = 0.01): refused by name as in the coloured model and the views; a hub
            // just wider than the slots builds.
            {.values = "IVSYSD1KT",
             .label = "hubinslots",
             .changes = "V(18) = 0.01",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYSD1KT: the slots V(17) = 30 must be below V(18) = 0.01"},
            // (with the boss's foot 30 within it: every code refuses a foot as wide as the hub)
            {.values = "IVSYSD1KT",
             .label = "hub30.01",
             .changes = "V(18) = 30.01\nV(26) = 30",
             .code = 13,
             .at = kBom,
             .solids = 6},
            {.values = "IVSYSD1KT",
             .label = "wideslots",
             .changes = "V(17) = 80\nV(19) = 120",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD1KT: IVSYSD1KT_SOLID11: the slots V(17) = 80 must be narrower than the hub V(18) = 80"},
            {.values = "IVSYSD1KT",
             .label = "flushjaws",
             .changes = "V(19) = 80",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 80 is the hub V(18) = 80)",
             .at = kBom,
             .solids = 48},
            {.values = "IVSYSD1KT", .label = "flushjaws", .changes = "V(19) = 80", .code = 51, .at = kInfo},
            // A gusset without thickness is refused by name in both models (it was reported
            // as a piece not built).
            {.values = "IVSYSD1KT",
             .label = "flatgusset",
             .changes = "V(20) = 0",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD1KT: IVSYSD1KT_SOLID11: the gusset's thickness V(20) = 0 must be greater than 0.001"},
            {.values = "IVSYSD1KT",
             .label = "flatgusset",
             .changes = "V(20) = 0",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYSD1KT: IVSYSD1KT_SOLID13: the gusset's thickness V(20) = 0 must be greater than 0.001"},
            // A bore as wide as the boss's top or wider is refused by name, in every code alike (the red
            // part was not built; the views drew it).
            {.values = "IVSYSD1KT",
             .label = "widebore",
             .changes = "V(33) = 56\nV(26) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD1KT: the bore in the boss's top V(33) = 56 must be below V(51) = 24"},
            // A boss's top no higher than the body's top, 150 above the axis, leaves the boss no height:
            // the ring bolt's collar rests on the body's top (its ring up to 241) in every code (every
            // code refused such a top).
            {.values = "IVSYSD1KT",
             .label = "sunkboss",
             .changes = "V(30) = 150",
             .code = 11,
             .note =
                 "left out the boss and its red part (its top V(30) = 150 above the axis is no higher than the body's "
                 "top V(12) - V(16) = 150)",
             .at = kBom,
             .solids = 50},
            {.values = "IVSYSD1KT",
             .label = "sunkboss",
             .changes = "V(30) = 150",
             .code = 21,
             .at = kInfo,
             .extents = Extents{-5, -100, 205, 241}},
            {.values = "IVSYSD1KT",
             .label = "boreinside",
             .changes = "V(33) = 23",
             .code = 11,
             .at = kBom,
             .solids = 52},
            // End view 5: a gusset narrower than the slots leave the hub's circle meets the circle,
            // its fillets V(24) too: fillets of 18 (20 + 18 beyond the slot's corner 37.1) drew the
            // gusset on the slot's edge inside the hub, with two more arcs crossing the jaws'.
            {.values = "IVSYSD1KT",
             .label = "gussetonhub",
             .changes = "V(24) = 18\nV(27) = 40",
             .code = 51,
             .at = kInfo,
             .counts = {{"ARC", 11}}},
        } +
        // Sets the views and models cannot take, refused by name before anything is drawn or built
        // (each failed in a 2D routine or the kernel, naming no value), and nearby sets that draw.
        syedges::edgeRows(
            "IVSYSD1KT",
            {
                {"noflats", "V(11) = 0", 41, "IVSYSD1KT: the width across the flats V(11) = 0 must be above 0"},
                {"thinflats", "V(11) = 0.001", 11,
                 "IVSYSD1KT: the width across the flats V(11) = 0.001 must be above 0.001"},
                {"nohubend", "V(23) = 0", 21, "IVSYSD1KT: the hub's end V(23) = 0 must be above 0"},
                {"thinbase", "V(15) = 0.001", 11,
                 "IVSYSD1KT: the base below the origin V(15) = 0.001 must be above 0.001"},
                {"thingusset", "V(20) = 0.001", 11,
                 "IVSYSD1KT: IVSYSD1KT_SOLID11: the gusset's thickness V(20) = 0.001 must be greater than 0.001"},
                {"nogussetdepth", "V(22) = 0.001", 51,
                 "IVSYSD1KT: the gusset's depth below the axis V(22) = 0.001 must be above 0.001"},
                // A gusset ending inside the hub: its sides met no hub circle (error 86 in the 2D
                // routine, naming no value); one ending just below the hub draws.
                {"gussetinhub", "V(22) = 0.01", 41,
                 "IVSYSD1KT: IVSYSD1KT_VIEW45: the gusset's depth below the axis V(22) = 0.01 must be more than "
                 "34.641, where the gusset V(20) = 40 meets the hub V(18) = 80"},
                {"gussetinhub", "V(22) = 0.01", 51,
                 "IVSYSD1KT: IVSYSD1KT_VIEW45: the gusset's depth below the axis V(22) = 0.01 must be more than "
                 "34.641, where the gusset V(20) = 40 meets the hub V(18) = 80"},
                {"gussetbelowhub", "V(22) = 34.7", 41, "", kInfo},
                {"gussetbelowhub", "V(22) = 34.7", 51, "", kInfo},
                {"nobore", "V(33) = 0", 11, "IVSYSD1KT: the bore V(33) = 0 must be above 0.001"},
                {"largehub", "V(18) = 320", 41,
                 "IVSYSD1KT: the height V(12) = 300 must be above V(16) + leg(V(18)/2, V(26)/2) "
                 "= 308.745"},
                {"hubinsidejaws", "V(18) = 99", 41, "", kInfo},
                // A body too low for the hub: the boss's foot runs down from the body's top and
                // finds the hub's circle above it (error 86 in the 2D routine at 165.5). The side
                // views and the model drew such a body where the end views refused it: every code
                // refuses it.
                {"lowbody", "V(12) = 165.5", 41,
                 "IVSYSD1KT: the height V(12) = 165.5 must be above V(16) + leg(V(18)/2, V(26)/2) "
                 "= 184.641"},
                {"lowbody", "V(12) = 165.5", 51,
                 "IVSYSD1KT: the height V(12) = 165.5 must be above V(16) + leg(V(18)/2, V(26)/2) "
                 "= 184.641"},
                {"lowbody", "V(12) = 165.5", 21,
                 "IVSYSD1KT: the height V(12) = 165.5 must be above V(16) + leg(V(18)/2, V(26)/2) = 184.641"},
                {"bodyoverhub", "V(12) = 185", 51, "", kInfo},
                // A collar wider than the ring is the ring's foot (refused in every code, once).
                {"widecollar", "V(51) = 96", 21, "", kInfo},
                {"widehole", "V(52) = 48", 11, "IVSYSD1KT: the ring's hole V(52) = 48 must be below V(53) = 32"},
                {"widehole", "V(52) = 48", 21, "IVSYSD1KT: the ring's hole V(52) = 48 must be below V(53) = 32"},
                {"widering", "V(53) = 128", 71, "IVSYSD1KT: the ring V(53) = 128 must be below 2 V(56) = 80"},
                {"faroffset", "V(55) = 80", 21, "IVSYSD1KT: the ring's offset V(55) = 80 must be below V(56) = 40"},
                // A neck ending below the ring's foot reaches up to it (refused in every code, once).
                {"highring", "V(56) = 160", 71, "", kInfo},
                {"ringtop", "V(56) = 41", 71, "", kInfo},
                {"nowire", "V(57) = 0", 41, "IVSYSD1KT: the ring's half wire V(57) = 0 must be above 0"},
                {"thickwire", "V(57) = 16", 31, "IVSYSD1KT: the ring's half wire V(57) = 16 must be below V(53)/4 = 8"},
                {"noheads", "V(58) = 0", 61, "IVSYSD1KT: the screw heads' height V(58) = 0 must be above 0"},
                {"thinheads", "V(59) = 0.001", 11, "IVSYSD1KT: the screw heads V(59) = 0.001 must be above 0.001"},
                // The fillets V(24) round both ends of the boss's foot V(26) = 40 in view 3 and the web's
                // root on the body's face (40 beside it): there they take at most half the end and the
                // face's line, so larger fillets draw in every code (30 crossed, 41 ran past the end's
                // lines, 40 failed in the 2D routine: every code refused them). In view 5 they round
                // the gusset foot's top (V(21) = 60) at both ends and its sides (V(27) = 15) at their
                // top: fillets larger than those take the whole sides or meet on the top's middle (a
                // fillet of 16 ran past the sides' foot, refused before).
                {"footfillets", "V(24) = 40", 31, "", kHalfWidth},
                {"footfillets30", "V(24) = 30", 31, "", kHalfWidth},
                {"footfillets41", "V(24) = 41", 31, "", kHalfWidth},
                {"footfillets20", "V(24) = 20\nV(27) = 40", 31, "", kHalfWidth},
                {"gussetfillets16", "V(24) = 16", 51, "", kInfo},
                // A hub of 51 leaves the slots' corner 20.6 from the axis, and the gusset's fillets
                // would touch the hub's circle at 21.6, past it: view 5 alone refused it, the other
                // codes drew it. Every code refuses it; a hub of 54 (corner 22.4, touch 22.0) draws.
                {"hubgussetfillets", "V(18) = 51", 11,
                 "IVSYSD1KT: the fillets V(24) = 10 must touch the hub V(18) = 51 between the gusset V(20) = 40 and "
                 "the slots V(17) = 30"},
                {"hubgussetfillets", "V(18) = 51", 21,
                 "IVSYSD1KT: the fillets V(24) = 10 must touch the hub V(18) = 51 between the gusset V(20) = 40 and "
                 "the slots V(17) = 30"},
                {"hubgussetfillets54", "V(18) = 54", 51, "", kInfo},
                {"gussetfillets15", "V(24) = 15", 51, "", kInfo},
                {"gussettop31", "V(24) = 31\nV(27) = 40\nV(26) = 70", 51, "", kInfo},
                {"gussettop30", "V(24) = 30\nV(27) = 40\nV(26) = 70", 51, "", kInfo},
                {"sidefillets40", "V(24) = 40", 21, "", kInfo},
                // Fillets so large that they would touch the hub beyond the slot's corner (a gusset
                // foot wide and high enough to take them) drew the gusset on the slot's edge: refused
                // in every code.
                {"hubfillets", "V(24) = 250\nV(21) = 600\nV(27) = 300", 51,
                 "IVSYSD1KT: the fillets V(24) = 250 must touch the hub V(18) = 80 between the gusset V(20) = 40 and "
                 "the slots V(17) = 30"},
            }));
PARTTEST_FAMILY_TABLE(IVSYSD1KT, kTable);

const parttest::Table kTableO(
    "IVSYSD1KTO",
    viewRows("IVSYSD1KTO", 220, 228) +
        std::vector<Row>{
            // The row V(47) 166 above the axis lies past the plate's top (150 above it): its two heads
            // would stand in the air, and the model goes without them, naming their values.
            {.values = "IVSYSD1KTO",
             .label = "headsabovetop",
             .changes = "V(47) = 166",
             .code = 11,
             .note = "left out a screw head (its place V(47) = 166 from the axis, V(48) = 40 across, does not reach "
                     "onto the plate's front face); left out a screw head (its place V(47) = 166 from the axis, V(49) "
                     "= 40 across, does not reach onto the plate's front face)",
             .at = kBom,
             .solids = 42},
            // The views leave the same two heads out (sdheads::expectRowLeftOut).
            {.values = "IVSYSD1KTO", .label = "headsabovetop", .changes = "V(47) = 166", .code = 21, .at = kInfo},
            {.values = "IVSYSD1KTO", .label = "headsabovetop", .changes = "V(47) = 166", .code = 31, .at = kHalfWidth},
            {.values = "IVSYSD1KTO", .label = "headsabovetop", .changes = "V(47) = 166", .code = 51, .at = kInfo},
            {.values = "IVSYSD1KTO",
             .code = 11,
             .at = kBom,
             .solids = 50,
             .styles = {{kBody, 9}, {kHeads, 40}, {kRed, 1}},
             .boxes = {kPlate, kHub, kJaw1, kJaw2, kJaw3, kJaw4},
             .whole = Box{0, -100, -80, 200, 220, 80}},
            {.values = "IVSYSD1KTO",
             .code = 13,
             .at = kBom,
             .solids = 4,
             .styles = {{kBody, 4}},
             .boxes = {kBody13, kEnd13, kGusset13, kWeb13},
             .whole = Box{0, -100, -80, 200, 220, 80}},
            {.values = "IVSYSD1KTO-N599", .code = 11, .at = kBom, .solids = 50},
            {.values = "IVSYSD1KTO-N60", .code = 11, .at = kBom, .solids = 58},
            {.values = "IVSYSD1KTO-N599", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 4}}},
            {.values = "IVSYSD1KTO-N60", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 5}}},
            {.values = "IVSYSD1KTO-N599", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 8 + 6}}},
            {.values = "IVSYSD1KTO-N60", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 10 + 6}}},
            // Values outside the family.
            {.values = "IVSYSD1KTO",
             .label = "jawsinside",
             .changes = "V(19) = 70",
             .code = 13,
             .at = kBom,
             .solids = 4},
            {.values = "IVSYSD1KTO",
             .label = "wideslots",
             .changes = "V(17) = 90\nV(19) = 130",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYSD1KTO: IVSYSD1KTO_VIEW2: the slots V(17) = 90 must lie within the hub V(18) = 80"},
            {.values = "IVSYSD1KTO",
             .label = "slotsbeyondjaws",
             .changes = "V(17) = 70\nV(19) = 60",
             .code = 51,
             .status = kRefused,
             .fault = "IVSYSD1KTO: the jaws V(19) = 60 must be above 1.41421356 V(17) = 98.9949"},
            // A boss's foot as wide as the hub meets no hub circle in the end views: every code refuses
            // it (the end views alone did, the other codes drew a hub 40 with it).
            {.values = "IVSYSD1KTO",
             .label = "wideboss",
             .changes = "V(26) = 80",
             .code = 41,
             .status = kRefused,
             .fault = "IVSYSD1KTO: the boss's foot V(26) = 80 must be below V(18) = 80"},
            {.values = "IVSYSD1KTO",
             .label = "narrowhub",
             .changes = "V(18) = 40",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD1KTO: the boss's foot V(26) = 40 must be below V(18) = 40"},
            // A bore as wide as the boss's top or wider is refused by name, in every code alike (the red
            // part was not built; the views drew it).
            {.values = "IVSYSD1KTO",
             .label = "widebore",
             .changes = "V(33) = 56\nV(26) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD1KTO: the bore in the boss's top V(33) = 56 must be below V(51) = 24"},
            // A boss's top no higher than the body's top, 150 above the axis, leaves the boss no height:
            // the models go without it (the fixed-colour web rises to the body's top), the views without
            // its lines, its circles and the bore's thread (every code refused such a top).
            {.values = "IVSYSD1KTO",
             .label = "sunkboss",
             .changes = "V(30) = 130",
             .code = 11,
             .note =
                 "left out the boss and its red part (its top V(30) = 130 above the axis is no higher than the body's "
                 "top V(12) - V(16) = 150)",
             .at = kBom,
             .solids = 48,
             .styles = {{kBody, 8}, {kHeads, 40}},
             .whole = Box{0, -100, -80, 200, 200, 80}},
            {.values = "IVSYSD1KTO",
             .label = "sunkboss",
             .changes = "V(30) = 130",
             .code = 13,
             .at = kBom,
             .solids = 4,
             .boxes = {kBody13, kEnd13, kGusset13, Box{50, 90, -20, 150, 200, 20}},
             .whole = Box{0, -100, -80, 200, 200, 80}},
            {.values = "IVSYSD1KTO",
             .label = "sunkboss",
             .changes = "V(30) = 130",
             .code = 21,
             .at = kInfo,
             .counts = {{"ARC", 4}},
             .extents = Extents{-5, -100, 205, 200}},
            {.values = "IVSYSD1KTO",
             .label = "sunkboss",
             .changes = "V(30) = 130",
             .code = 31,
             .at = kHalfWidth,
             .counts = {{"CIRCLE", 0}}},
            {.values = "IVSYSD1KTO",
             .label = "sunkboss",
             .changes = "V(30) = 130",
             .code = 51,
             .at = kInfo,
             .extents = Extents{-84, -107.5, 84, 207.5}},
            // At the limit the boss has no height either.
            {.values = "IVSYSD1KTO",
             .label = "flushboss",
             .changes = "V(30) = 150",
             .code = 11,
             .note =
                 "left out the boss and its red part (its top V(30) = 150 above the axis is no higher than the body's "
                 "top V(12) - V(16) = 150)",
             .at = kBom,
             .solids = 48},
        } +
        syedges::edgeRows(
            "IVSYSD1KTO",
            {
                {"nothread", "V(33) = 0", 31, "IVSYSD1KTO: the bore's thread V(33) = 0 must be above 0"},
                {"nobosstop", "V(51) = 0", 31, "IVSYSD1KTO: the boss's top V(51) = 0 must be above 0"},
                {"noheads", "V(52) = 0", 21, "IVSYSD1KTO: the screw heads' height V(52) = 0 must be above 0"},
                {"thinheads", "V(53) = 0.001", 11, "IVSYSD1KTO: the screw heads V(53) = 0.001 must be above 0.001"},
                {"footfillets", "V(24) = 40", 31, "", kHalfWidth},
                {"footfillets30", "V(24) = 30", 31, "", kHalfWidth},
                {"footfillets20", "V(24) = 20\nV(27) = 40", 31, "", kHalfWidth},
                {"gussetfillets16", "V(24) = 16", 51, "", kInfo},
                // A hub of 51 leaves the slots' corner 20.6 from the axis, and the gusset's fillets
                // would touch the hub's circle at 21.6, past it: view 5 alone refused it, the other
                // codes drew it. Every code refuses it; a hub of 54 (corner 22.4, touch 22.0) draws.
                {"hubgussetfillets", "V(18) = 51", 11,
                 "IVSYSD1KTO: the fillets V(24) = 10 must touch the hub V(18) = 51 between the gusset V(20) = 40 and "
                 "the slots V(17) = 30"},
                {"hubgussetfillets", "V(18) = 51", 21,
                 "IVSYSD1KTO: the fillets V(24) = 10 must touch the hub V(18) = 51 between the gusset V(20) = 40 and "
                 "the slots V(17) = 30"},
                {"hubgussetfillets54", "V(18) = 54", 51, "", kInfo},
            }));
PARTTEST_FAMILY_TABLE(IVSYSD1KTO, kTableO);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The records with the weight 12.5: "12.5 kg" in the BOM information and the main text, the
// "stl_weight" value 12.5 (four characters) without its unit.
TEST(IVSYSD1KT, RecordsWithTheWeight) {
    const json& bom = kTable.result("IVSYSD1KT", 11).report["model"]["bom_points"][0];
    std::vector<std::string> fields;
    for (const json& f : bom["fields"]) fields.push_back(trimmed(f.get<std::string>()));
    EXPECT_EQ(fields, (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-SD1-80", "IVSYSD1KT D80",
                                                "Coupling bracket SD1", "Hub 80 with ring bolt", "12.5 kg", "", "1",
                                                "SD1KT", "", ""}));
    EXPECT_EQ(bom["params"], json::parse(R"([{"name": "stl_weight", "value": "12.5"}])"));
    const json& info = kTable.result("IVSYSD1KT", 21).report["info"][0];
    EXPECT_EQ(info["texts"], json::array({"TVLIVSYSD1KT D80", "H:Tivrend Ivelt GmbH", "A:IVSYSD1KT D80"}));
    EXPECT_EQ(info["entries"][0]["text"], "Coupling bracket SD1 [TVL-SD1-80]|Hub 80 with ring bolt|12.5 kg");
    EXPECT_EQ(info["params"], json::parse(R"([{"a": 1, "b": 1, "name": "stl_weight", "value": "12.5"}])"));
}

// A blank order code: the bracket and the third BOM string hold the first 30 characters of BOM
// text 3.
TEST(IVSYSD1KT, BlankOrderCodeTakesBomTextThree) {
    const std::string first30 = "IVSYSD1KT D80 coupling bracket";
    const json& bom = kTable.result("IVSYSD1KT-N60", 11).report["model"]["bom_points"][0];
    EXPECT_EQ(trimmed(bom["fields"][2]), first30);
    const json& info = kTable.result("IVSYSD1KT-N60", 21).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Coupling bracket SD1 [" + first30 + "]|Hub 80 with ring bolt|12.5 kg");
}

// The lines of a drawing as unordered pairs of ends, x negated for `mirror`, rounded to 1e-6.
using Segment = std::tuple<long, long, long, long>;
std::multiset<Segment> segments(const parttest::Drawing& d, bool mirror) {
    std::multiset<Segment> out;
    auto r = [](double v) { return std::lround(v * 1e6); };
    for (const json& l : d.of("LINE")) {
        const double s = mirror ? -1 : 1;
        std::pair a{r(s * l["start"][0].get<double>()), r(l["start"][1].get<double>())};
        std::pair b{r(s * l["end"][0].get<double>()), r(l["end"][1].get<double>())};
        if (b < a) std::swap(a, b);
        out.insert({a.first, a.second, b.first, b.second});
    }
    return out;
}

// View 7 is view 2 mirrored about the vertical through the origin, but for its fifth screw: 15
// below the axis (V37) where view 2 has it 10 below (V36). The screw is the rectangle from the face
// at x = 40 to 50 about its centre line (4 lines and 1).
TEST(IVSYSD1KT, ViewSevenMirrorsViewTwoButTheFifthScrew) {
    const auto two = segments(kTable.result("IVSYSD1KT-N60", 21).drawing, true);
    const auto seven = segments(kTable.result("IVSYSD1KT-N60", 71).drawing, false);
    std::vector<Segment> onlyTwo, onlySeven;
    std::set_difference(two.begin(), two.end(), seven.begin(), seven.end(), std::back_inserter(onlyTwo));
    std::set_difference(seven.begin(), seven.end(), two.begin(), two.end(), std::back_inserter(onlySeven));
    ASSERT_EQ(onlyTwo.size(), 5u);
    ASSERT_EQ(onlySeven.size(), 5u);
    auto around = [](const std::vector<Segment>& lines, double y) {
        for (const auto& [x0, y0, x1, y1] : lines)
            if (std::abs(y0 * 1e-6 - y) > 6 + 1e-6 || std::abs(y1 * 1e-6 - y) > 6 + 1e-6) return false;
        return true;
    };
    EXPECT_TRUE(around(onlyTwo, 50 - 10));
    EXPECT_TRUE(around(onlySeven, 50 - 15));
}

// The plate of B = 200, L = 400, C = 120, M = 200, E = 100: corners (y, z) = (-100, +-60),
// (0, +-100), (200, +-100), (300, +-60); its section is 200 x 200 with two trapezoids 100 high
// between the widths 120 and 200, 40 thick.
TEST(IVSYSD1KT_Models, PlateCorners) {
    const parttest::Result& r = kTable.result("IVSYSD1KT", 11, "examples");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_NEAR(r.model->volumeWithBox({0, -100, -100, 40, 300, 100}), (200 * 200 + 2 * 100 * 160) * 40.0, 1);
}

// The jaws of S = 20, D = 80, DJ = 120 (axis at y = 50): the first between the slots' sides y - 50 =
// 10 and z = 10, its corners (10, sqrt(40² - 10²) = 38.7298), (10, sqrt(60² - 10²) = 59.1608),
// (59.1608, 10) and (38.7298, 10), 160 long from the face x = 40.
TEST(IVSYSD1KT_Models, JawCorners) {
    const parttest::Result& r = kTable.result("IVSYSD1KT", 11, "examples");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double i = std::sqrt(40.0 * 40 - 10 * 10), o = std::sqrt(60.0 * 60 - 10 * 10);
    EXPECT_NEAR(i, 38.7298, 1e-4);
    EXPECT_NEAR(o, 59.1608, 1e-4);
    const Box jaw{40, 50 + 10, 10, 200, 50 + o, o};
    // The quadrilateral (10, i), (10, o), (o, 10), (i, 10) by the shoelace formula.
    const double area = 0.5 * std::abs((10 * o - 10 * i) + (10 * 10 - o * o) + (o * 10 - i * 10) + (i * i - 10 * 10));
    EXPECT_NEAR(r.model->volumeWithBox(jaw), area * 160, 0.5);
}

// The upper row V(47) moved to 166 above the axis, past the plate's top (150 above it): the side
// view loses its screw at a + 130 = 180, the view from above the two at V(48) = V(49) = 40 across,
// the end view 5 two of its eight holes of V(53) = 12 (screws from the face x = 40 out by V(52) = 10).
TEST(IVSYSD1KTO, ViewsLeaveOutTheHeadsTheModelLeavesOut) {
    sdheads::expectRowLeftOut(kTableO, "IVSYSD1KTO", "headsabovetop", {40, 10, 12, 5}, 180, 40, 8);
}

}  // namespace sd1_test
