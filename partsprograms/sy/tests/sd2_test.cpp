// IVSYSD2KT and IVSYSD2KTO through the real part call: one table per family with every code it
// answers, the codes it does not, the sizes on either side of 60, the neck table and the values it
// refuses, and the facts of the views and models checked by hand.
//
// The main sets: body 240 high from its base 100 below the origin, 160 across its flats, 40
// thick; the hub's axis on the origin; the neck 60 from the body's face to x = 180, the hub's end
// piece 80 (jaws 100, slots 30) to x = 260; the boss at x = 90 with its top 160 above the axis,
// IVSYSD2KT's ring bolt reaching 40 higher.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tests/sd_front_heads.h"
#include "../tests/sy_edges.h"
#include "parttest/family_table.h"

namespace sd2_test {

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

// The drawings' extents. Side views: the axis line 1.05 x 130 about x = 130, the base at -100, up
// to the boss's top (160) or the ring bolt's centre line (160 + 20 + 1.05 x 20 = 201). Views from
// above and below: the axis line and the flats at +-80. End views: the vertical centre line 1.05 x
// 130 about y = 30; view 4's horizontal centre line 1.1 x 80 about the origin, view 5's only 1.1 x
// 40 about the axis, within the body's +-80.
std::vector<Row> viewRows(const char* values, double top) {
    const Extents side{-6.5, -100, 266.5, top}, mirrored{-266.5, -100, 6.5, top}, plan{-6.5, -80, 266.5, 80};
    const double endTop = std::max(top, 166.5);
    std::vector<Row> rows;
    for (int mode : {1, 3}) {
        rows.push_back({.values = values, .code = 20 + mode, .at = kInfo, .extents = side});
        rows.push_back({.values = values, .code = 30 + mode, .at = kHalfWidth, .extents = plan});
        rows.push_back({.values = values,
                        .code = 40 + mode,
                        .at = kInfo,
                        .counts = {{"CIRCLE", 0}},
                        .extents = Extents{-88, -106.5, 88, endTop}});
        rows.push_back({.values = values, .code = 50 + mode, .at = kInfo, .extents = Extents{-80, -106.5, 80, endTop}});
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

// The fixed-colour model: the body (its length with the screws' 10); the upper web from xL = 90 -
// 15 - 20/tan 30 and from s = 30 - sqrt(30² - 20²) above the axis up to the boss's top, 30 thick;
// the lower web from 150 back to the face and from -s down to 90 below the axis; the end piece from
// x = 260 back to the face, the hub 60 from x = 180 back to it.
const double kXL = 75 - 20 / std::tan(0.5235987715423107), kS = 30 - std::sqrt(30.0 * 30 - 20 * 20);
const Box kBody13{0, -100, -80, 50, 140, 80}, kUpper13{kXL, kS, -15, 200, 160, 15},
    kLower13{40, -90, -20, 150, -kS, 20}, kEnd13{40, -40, -40, 260, 40, 40}, kHub13{40, -30, -30, 180, 30, 30};
const Box kPlate{0, -100, -80, 40, 140, 80}, kHub{180, -40, -40, 260, 40, 40};
// The neck of the diameter F from the body's face to the hub.
Box neck(double F) { return {40, -F / 2, -F / 2, 180, F / 2, F / 2}; }

const parttest::Table kTable(
    "IVSYSD2KT",
    viewRows("IVSYSD2KT", 201) +
        std::vector<Row>{
            {.values = "IVSYSD2KT",
             .code = 11,
             .at = kBom,
             .solids = 53,
             .styles = {{kBody, 10}, {kHeads, 42}, {kRed, 1}},
             .boxes = {kPlate, kHub, neck(60)},
             .whole = Box{0, -100, -80, 260, 200, 80}},
            {.values = "IVSYSD2KT",
             .code = 13,
             .at = kBom,
             .solids = 7,
             .styles = {{kBody, 5}, {kRing, 2}},
             .boxes = {kBody13, kUpper13, kLower13, kEnd13, kHub13},
             .whole = Box{0, -100, -80, 260, 200, 80}},
            // The ring's hole as wide as the collar or wider: the base cone still rises from the
            // collar to the ring's top less its wire and the hole; the models refused it, the views drew it.
            {.values = "IVSYSD2KT",
             .label = "holeascollar",
             .changes = "V(54) = 24",
             .code = 11,
             .at = kBom,
             .solids = 53},
            {.values = "IVSYSD2KT",
             .label = "holeascollar",
             .changes = "V(54) = 24",
             .code = 13,
             .at = kBom,
             .solids = 7},
            // The fixed-colour model builds no slots, but a hub far narrower than them came out
            // flat (V(18) = 0.01): refused by name as in the coloured model; just wider, it builds.
            {.values = "IVSYSD2KT",
             .label = "hubinslots",
             .changes = "V(18) = 0.01",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYSD2KT: the slots V(17) = 30 must be below V(18) = 0.01"},
            {.values = "IVSYSD2KT",
             .label = "hub30.01",
             .changes = "V(18) = 30.01",
             .code = 13,
             .at = kBom,
             .solids = 7},
            // Four screws and eight holes below 60, five and ten from 60 on; two more screw heads. The neck
            // by the pairs (size, motor code): (59.9, D08) none, (60, D16) 0.8 DN, (80, D18) 0.9 DN.
            {.values = "IVSYSD2KT-N599", .code = 11, .at = kBom, .solids = 53, .boxes = {neck(60)}},
            {.values = "IVSYSD2KT-N60",
             .code = 11,
             .at = kBom,
             .solids = 61,
             .styles = {{kHeads, 50}},
             .boxes = {neck(48)}},
            {.values = "IVSYSD2KT-N80", .code = 11, .at = kBom, .solids = 61, .boxes = {neck(54)}},
            // The pair compared exactly: (60, D18) is no row, the neck keeps DN.
            {.values = "IVSYSD2KT-N60",
             .label = "D18",
             .changes = "T(63) = \"D18\"",
             .code = 11,
             .at = kBom,
             .solids = 61,
             .boxes = {neck(60)}},
            {.values = "IVSYSD2KT-N599", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 4}}},
            {.values = "IVSYSD2KT-N60", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 5}}},
            {.values = "IVSYSD2KT-N599", .code = 71, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 4}}},
            {.values = "IVSYSD2KT-N60", .code = 71, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 5}}},
            // Hole circles (radius 6) and the two hexagon heads' three circles each.
            {.values = "IVSYSD2KT-N599", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 8 + 6}}},
            {.values = "IVSYSD2KT-N60", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 10 + 6}}},
            // A hub wider than the body (170 > 160): its circle's arcs close the outline at the sides (two
            // arcs besides the ring bolt's), view 4 draws the chords between their ends.
            {.values = "IVSYSD2KT",
             .label = "widehub",
             .changes = "V(18) = 170\nV(19) = 200",
             .code = 41,
             .at = kInfo,
             .counts = {{"ARC", 3}, {"CIRCLE", 0}}},
            {.values = "IVSYSD2KT", .label = "widehub", .changes = "V(18) = 170\nV(19) = 200", .code = 51, .at = kInfo},
            // Values outside the family.
            // A jaws' circle inside the hub: the slots' floors stand out as a cross on it in the end
            // views and the coloured model (the jaws left out), the fixed-colour end piece is the circle.
            {.values = "IVSYSD2KT",
             .label = "jawsinside",
             .changes = "V(19) = 70",
             .code = 13,
             .at = kBom,
             .solids = 7},
            {.values = "IVSYSD2KT",
             .label = "jawsinside",
             .changes = "V(19) = 70",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 70 lies inside the hub V(18) = 80: the slots' "
                     "floors stand out as a cross)",
             .at = kBom,
             .solids = 49},
            {.values = "IVSYSD2KT", .label = "jawsinside", .changes = "V(19) = 70", .code = 51, .at = kInfo},
            // A gusset wider than the hub V(33) meets it along its lowest line in the fixed-colour model
            // (it was refused there alone).
            {.values = "IVSYSD2KT",
             .label = "widegusset",
             .changes = "V(20) = 70",
             .code = 13,
             .at = kBom,
             .solids = 7},
            // A gusset as wide as the hub V(18) or wider stands out beside it up to the axis in view 5, as
            // the coloured model builds it (view 5 alone refused it).
            {.values = "IVSYSD2KT",
             .label = "flushgusset",
             .changes = "V(20) = 80",
             .code = 51,
             .at = kInfo,
             .extents = Extents{-80, -106.5, 80, 201}},
            {.values = "IVSYSD2KT", .label = "widegusset", .changes = "V(20) = 100", .code = 53, .at = kInfo},
            // With the axis 30 above the origin the fixed-colour model's neck, gusset and web stand on it.
            {.values = "IVSYSD2KT",
             .label = "highaxis",
             .changes = "V(16) = 130",
             .code = 13,
             .at = kBom,
             .solids = 7,
             .boxes = {Box{40, 0, -30, 180, 60, 30}, Box{40, -60, -20, 150, 22.3607, 20}}},
            {.values = "IVSYSD2KT",
             .label = "wideslots",
             .changes = "V(17) = 90\nV(19) = 130",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYSD2KT: IVSYSD2KT_VIEW2: the slots V(17) = 90 must lie within the hub V(18) = 80"},
            {.values = "IVSYSD2KT",
             .label = "flushjaws",
             .changes = "V(19) = 80",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 80 is the hub V(18) = 80)",
             .at = kBom,
             .solids = 49},
            // A bore as wide as the boss's top or wider is refused by name, in every code alike (the red
            // part was not built; the views drew it).
            {.values = "IVSYSD2KT",
             .label = "widebore",
             .changes = "V(35) = 56\nV(26) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD2KT: the bore in the boss's top V(35) = 56 must be below V(53) = 24"},
            // A boss's top no higher than the body's top, 140 above the axis, leaves the boss no height:
            // the ring bolt's collar rests on the body's top (its ring up to 181) in every code (every
            // code refused such a top).
            {.values = "IVSYSD2KT",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 11,
             .note =
                 "left out the boss and its red part (its top V(30) = 120 above the axis is no higher than the body's "
                 "top V(12) - V(16) = 140)",
             .at = kBom,
             .solids = 51},
            {.values = "IVSYSD2KT",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 21,
             .at = kInfo,
             .extents = Extents{-6.5, -100, 266.5, 181}},
            {.values = "IVSYSD2KT",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 41,
             .at = kInfo,
             .extents = Extents{-88, -106, 88, 181}},
            // The red ring in the boss's top is (V(26) - V(53))/2 long: a foot of 25 leaves it 0.5, too
            // short for two chamfers of 0.08 V(35) = 1.12 (it was refused in every code), and its
            // chamfers take 0.4 of that each; a foot as wide as the top or narrower leaves it none: the
            // coloured model goes without it and the views draw the boss (every code refused it); a
            // foot of 29 leaves 2.5 and builds.
            {.values = "IVSYSD2KT",
             .label = "narrowbossfoot",
             .changes = "V(26) = 25",
             .code = 11,
             .at = kBom,
             .solids = 53,
             .styles = {{kRed, 1}}},
            {.values = "IVSYSD2KT", .label = "narrowbossfoot", .changes = "V(26) = 25", .code = 41, .at = kInfo},
            {.values = "IVSYSD2KT",
             .label = "flushbossfoot",
             .changes = "V(26) = 24",
             .code = 11,
             .note = "left out the red part (the boss's foot V(26) = 24 is no wider than its top V(53) = 24)",
             .at = kBom,
             .solids = 52,
             .styles = {{kRed, 0}}},
            {.values = "IVSYSD2KT", .label = "flushbossfoot", .changes = "V(26) = 24", .code = 41, .at = kInfo},
            {.values = "IVSYSD2KT",
             .label = "narrowfoot",
             .changes = "V(26) = 20",
             .code = 11,
             .note = "left out the red part (the boss's foot V(26) = 20 is no wider than its top V(53) = 24)",
             .at = kBom,
             .solids = 52},
            {.values = "IVSYSD2KT", .label = "narrowfoot", .changes = "V(26) = 20", .code = 31, .at = kHalfWidth},
            {.values = "IVSYSD2KT",
             .label = "bossfoot29",
             .changes = "V(26) = 29",
             .code = 11,
             .at = kBom,
             .solids = 53,
             .styles = {{kRed, 1}}},
        } +
        syedges::edgeRows(
            "IVSYSD2KT",
            {
                {"thinflats", "V(11) = 0.001", 31,
                 "IVSYSD2KT: the width across the flats V(11) = 0.001 must be above 0.001"},
                {"noneck", "V(33) = 0", 31, "IVSYSD2KT: the neck V(33) = 0 must be above 0"},
                {"wideneck", "V(33) = 240", 61, "IVSYSD2KT: the neck V(33) = 240 must be below V(11) = 160"},
                {"neck", "V(33) = 150", 61, "", kHalfWidth},
                {"largehub", "V(18) = 320", 51,
                 "IVSYSD2KT: the height V(12) = 240 must be above V(16) + leg(V(18)/2, V(26)/2) "
                 "= 259.295"},
                {"widejaws", "V(19) = 400", 41, "", kInfo},
                {"widejaws", "V(19) = 400", 51, "", kInfo},
                {"widegusset", "V(20) = 160", 51, "", kInfo},
                {"gusset", "V(20) = 79", 51, "", kInfo},
                {"thinbody", "V(34) = 0.001", 11, "IVSYSD2KT: the body's thickness V(34) = 0.001 must be above 0.001"},
                // The fillets V(24) round both ends of the boss's foot V(26) = 30 in view 3 and the web's
                // root on the body's face (15 beside it): there they take at most half the end and the
                // face's line, so larger fillets draw in every code (more than half the end crossed
                // them, its whole width failed in the 2D routine: every code refused them). They round
                // the gusset foot's sides, V(27) = 15 high, at their top in view 5, where larger fillets
                // take the whole sides (refused before).
                {"footfillets16", "V(24) = 16", 31, "", kHalfWidth},
                {"footfillets30", "V(24) = 30", 31, "", kHalfWidth},
                {"footfillets15", "V(24) = 15", 31, "", kHalfWidth},
                {"gussetfillets16", "V(24) = 16\nV(26) = 40", 51, "", kInfo},
                {"footfillets16", "V(24) = 16", 11, "", kBom},
                {"gussetfillets15", "V(24) = 15", 51, "", kInfo},
                // A collar wider than the ring is the ring's foot (refused in every code, once).
                {"widecollar", "V(53) = 96", 31, "", kHalfWidth},
                // A neck ending below the ring's foot reaches up to it (refused in every code, once).
                {"highring", "V(58) = 160", 21, "", kInfo},
                {"thickwire", "V(59) = 16", 11, "IVSYSD2KT: the ring's half wire V(59) = 16 must be below V(55)/4 = 8"},
                {"wireovertop", "V(55) = 80\nV(59) = 16", 11,
                 "IVSYSD2KT: the ring V(55) = 80 must be below 2 V(58) = 80"},
                {"noheads", "V(60) = 0", 71, "IVSYSD2KT: the screw heads' height V(60) = 0 must be above 0"},
            }));
PARTTEST_FAMILY_TABLE(IVSYSD2KT, kTable);

const parttest::Table kTableO(
    "IVSYSD2KTO",
    viewRows("IVSYSD2KTO", 160) +
        std::vector<Row>{
            {.values = "IVSYSD2KTO",
             .code = 11,
             .at = kBom,
             .solids = 51,
             .styles = {{kBody, 10}, {kHeads, 40}, {kRed, 1}},
             .boxes = {kPlate, kHub, neck(54)},
             .whole = Box{0, -100, -80, 260, 160, 80}},
            {.values = "IVSYSD2KTO",
             .code = 13,
             .at = kBom,
             .solids = 5,
             .styles = {{kBody, 5}},
             .boxes = {kBody13, kUpper13, kLower13, kEnd13, kHub13},
             .whole = Box{0, -100, -80, 260, 160, 80}},
            {.values = "IVSYSD2KTO-N599", .code = 11, .at = kBom, .solids = 51, .boxes = {neck(60)}},
            {.values = "IVSYSD2KTO-N60", .code = 11, .at = kBom, .solids = 59, .boxes = {neck(60)}},
            {.values = "IVSYSD2KTO-N599", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 4}}},
            {.values = "IVSYSD2KTO-N60", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 5}}},
            {.values = "IVSYSD2KTO-N599", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 8 + 6}}},
            {.values = "IVSYSD2KTO-N60", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 10 + 6}}},
            // A gusset foot lower than the fillets V(24) = 10: they take its whole sides in view 5
            // (refused before).
            {.values = "IVSYSD2KTO", .label = "lowfoot", .changes = "V(27) = 8", .code = 51, .at = kInfo},
            // Values outside the family.
            {.values = "IVSYSD2KTO",
             .label = "jawsinside",
             .changes = "V(19) = 70",
             .code = 13,
             .at = kBom,
             .solids = 5},
            // A body too low for the hub: the end views' boss's foot runs down from the body's top
            // and finds the hub's circle above it (error 86 in the 2D routine at 125.5).
            {.values = "IVSYSD2KTO",
             .label = "lowbody",
             .changes = "V(12) = 125.5",
             .code = 41,
             .status = kRefused,
             .fault = "IVSYSD2KTO: the height V(12) = 125.5 must be above V(16) + leg(V(18)/2, "
                      "V(26)/2) = 137.081"},
            {.values = "IVSYSD2KTO", .label = "bodyoverhub", .changes = "V(12) = 137.5", .code = 51, .at = kInfo},
            // A gusset wider than the hub V(33) meets it along its lowest line in the fixed-colour model
            // (it was refused there alone).
            {.values = "IVSYSD2KTO",
             .label = "widegusset",
             .changes = "V(20) = 70",
             .code = 13,
             .at = kBom,
             .solids = 5},
            {.values = "IVSYSD2KTO", .label = "flushgusset", .changes = "V(20) = 80", .code = 51, .at = kInfo},
            {.values = "IVSYSD2KTO",
             .label = "wideslots",
             .changes = "V(17) = 90\nV(19) = 130",
             .code = 71,
             .status = kRefused,
             .fault = "IVSYSD2KTO: IVSYSD2KTO_VIEW7: the slots V(17) = 90 must lie within the hub V(18) = 80"},
            // A bore as wide as the boss's top or wider is refused by name, in every code alike (the red
            // part was not built; the views drew it).
            {.values = "IVSYSD2KTO",
             .label = "widebore",
             .changes = "V(35) = 56\nV(26) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD2KTO: the bore in the boss's top V(35) = 56 must be below V(53) = 24"},
            // A boss's top no higher than the body's top, 140 above the axis, leaves the boss no height:
            // the models go without it, the views without its lines, its circles and the bore's thread
            // (every code refused such a top).
            {.values = "IVSYSD2KTO",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 11,
             .note =
                 "left out the boss and its red part (its top V(30) = 120 above the axis is no higher than the body's "
                 "top V(12) - V(16) = 140)",
             .at = kBom,
             .solids = 49,
             .styles = {{kBody, 9}, {kHeads, 40}},
             .whole = Box{0, -100, -80, 260, 140, 80}},
            {.values = "IVSYSD2KTO",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 13,
             .at = kBom,
             .solids = 5,
             .whole = Box{0, -100, -80, 260, 140, 80}},
            {.values = "IVSYSD2KTO",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 21,
             .at = kInfo,
             .counts = {{"ARC", 1}},
             .extents = Extents{-6.5, -100, 266.5, 140}},
            {.values = "IVSYSD2KTO",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 31,
             .at = kHalfWidth,
             .counts = {{"CIRCLE", 0}}},
            {.values = "IVSYSD2KTO",
             .label = "sunkboss",
             .changes = "V(30) = 120",
             .code = 41,
             .at = kInfo,
             .extents = Extents{-88, -106, 88, 146}},
            // The views leave out the heads of a row off the plate (sdheads::expectRowLeftOut).
            {.values = "IVSYSD2KTO", .label = "rowabovetop", .changes = "V(49) = 166", .code = 21, .at = kInfo},
            {.values = "IVSYSD2KTO", .label = "rowabovetop", .changes = "V(49) = 166", .code = 31, .at = kHalfWidth},
            {.values = "IVSYSD2KTO", .label = "rowabovetop", .changes = "V(49) = 166", .code = 51, .at = kInfo},
        } +
        syedges::edgeRows(
            "IVSYSD2KTO",
            {
                {"nothread", "V(35) = 0", 31, "IVSYSD2KTO: the bore's thread V(35) = 0 must be above 0"},
                {"noheads", "V(54) = 0", 61, "IVSYSD2KTO: the screw heads' height V(54) = 0 must be above 0"},
                {"wideneck", "V(33) = 240", 31, "IVSYSD2KTO: the neck V(33) = 240 must be below V(11) = 160"},
                {"footfillets30", "V(24) = 30", 31, "", kHalfWidth},
            }));
PARTTEST_FAMILY_TABLE(IVSYSD2KTO, kTableO);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The BOM texts follow the motor code text: PartTexts(64) to (69) for IVSYSD2KT, (58) to (63) for
// IVSYSD2KTO.
std::vector<std::string> bomFields(const parttest::Table& table, const char* values) {
    std::vector<std::string> out;
    for (const json& f : table.result(values, 11).report["model"]["bom_points"][0]["fields"])
        out.push_back(trimmed(f.get<std::string>()));
    return out;
}
TEST(IVSYSD2KT, RecordsAfterTheMotorCode) {
    EXPECT_EQ(
        bomFields(kTable, "IVSYSD2KT"),
        (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-SD2-80", "IVSYSD2KT D80", "Coupling bracket SD2",
                                  "Hub 80 on a neck, ring bolt", "14.2 kg", "", "1", "SD2KT", "", ""}));
    const json& info = kTable.result("IVSYSD2KT", 31).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Coupling bracket SD2 [TVL-SD2-80]|Hub 80 on a neck, ring bolt|14.2 kg");
}
TEST(IVSYSD2KTO, RecordsAfterTheMotorCode) {
    EXPECT_EQ(
        bomFields(kTableO, "IVSYSD2KTO"),
        (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-SD2O-80", "IVSYSD2KTO D80", "Coupling bracket SD2O",
                                  "Hub 80 on a neck", "13.4 kg", "", "1", "SD2KTO", "", ""}));
}

// The view 5 ring of arcs and lines about the axis: four arcs of the hub's circle (radius 40) and
// four of the jaws' (radius 50), each the short way round: the jaws' tops between the slots'
// sides at 30/2 from the axes, the hub's arcs across the slots and under the jaws.
TEST(IVSYSD2KT, JawFaceOfViewFive) {
    const parttest::Drawing& d = kTable.result("IVSYSD2KT", 51).drawing;
    const double s = std::sqrt(50.0 * 50 - 15 * 15), h = std::sqrt(40.0 * 40 - 15 * 15);
    int jawTops = 0;
    for (const json& a : d.of("ARC")) {
        if (std::abs(a["radius"].get<double>() - 50) > 1e-6) continue;
        double sweep = a["end_angle"].get<double>() - a["start_angle"].get<double>();
        if (sweep < 0) sweep += 360;
        EXPECT_NEAR(sweep, 2 * std::atan2(s, 15) * 180 / M_PI - 90, 1e-6);
        ++jawTops;
    }
    EXPECT_EQ(jawTops, 4);
    for (double x : {-1.0, 1.0})
        for (double y : {-1.0, 1.0}) {
            EXPECT_EQ(d.lineEndsAt(x * s, y * 15), 1) << x << y;
            EXPECT_EQ(d.lineEndsAt(x * h, y * 15), 1) << x << y;
        }
}

// The upper row V(49) moved to 166 above the axis, past the plate's top (140 above it, on the axis):
// the model leaves out its two heads, and the side view loses its screw at a + 120 = 120, the view
// from above the two at V(50) = V(51) = 40 across, the end view 5 two of its eight holes of
// V(55)/2 = 6.
TEST(IVSYSD2KTO, ViewsLeaveOutTheHeadsTheModelLeavesOut) {
    sdheads::expectRowLeftOut(kTableO, "IVSYSD2KTO", "rowabovetop", {40, 10, 12, 5}, 120, 40, 8);
}

}  // namespace sd2_test
