// IVSYSD3KT and IVSYSD3KTO through the real part call: one table per family with every code it
// answers, the codes it does not, the sizes on either side of 60, two pairs of the scaling table and
// one pair it does not hold, the values it refuses, and the facts of the models checked by hand.
//
// The main sets: plate 240 high from its base 100 below the origin, 160 across its flats, 40
// thick; the hub's axis on the origin; the hub D 80 (jaws 84, slots 30) from x = 180 to 260 on a
// neck 60 between cheeks 40 thick; the gusset and the web 40 thick; the boss at x = 90, 40 at its
// foot (y = 162) and 24 at its top 170 above the axis; IVSYSD3KT's ring bolt reaching 40 higher.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tests/sd_front_heads.h"
#include "../tests/sy_edges.h"
#include "parttest/family_table.h"

namespace sd3_test {

using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3", kRed = "solid_surface_red",
                  kRing = "solid_surface_lightgrey";
const Point kInfo{0, -100}, kHalfWidth{0, -80}, kBom{0, -100, 0};

// The drawings' extents. Side views: the axis line 1.05 x 130 about x = 130; the screws' axis lines
// 1.3 x (10 + 40)/2 about x = 40 + (10 - 40)/2 reach back to -7.5; the base at -100, up to the
// boss's top 170 or the ring bolt's centre line (170 + 40/2 + 1.05 x 40/2 = 211). Views from above
// and below: the same in x, the plate's sides at +-80. End views: the vertical centre line 1.05 x
// (100 + 170)/2 = 141.75 about y = 35 (from -106.75 to 176.75), or the ring bolt's to 211; view 4's
// horizontal centre line 1.1 x 80 about the origin, view 5's only 1.1 x 40, within the body's +-80.
std::vector<Row> viewRows(const char* values, double sideTop, double endTop) {
    const Extents side{-7.5, -100, 266.5, sideTop}, mirrored{-266.5, -100, 7.5, sideTop}, plan{-7.5, -80, 266.5, 80};
    std::vector<Row> rows;
    for (int mode : {1, 3}) {
        rows.push_back({.values = values, .code = 20 + mode, .at = kInfo, .extents = side});
        rows.push_back({.values = values, .code = 30 + mode, .at = kHalfWidth, .extents = plan});
        rows.push_back(
            {.values = values, .code = 40 + mode, .at = kInfo, .extents = Extents{-88, -106.75, 88, endTop}});
        rows.push_back(
            {.values = values, .code = 50 + mode, .at = kInfo, .extents = Extents{-80, -106.75, 80, endTop}});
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

// The coloured model's solids: the plate, the hub (x = 180 to 260), the neck of the diameter F from
// the plate's face to the hub, the cheek at z > 0 (TC thick about the axis, from 0.45 F out to the
// plate's side 80, from the face to the hub), the boss from its foot 162 to its top 170.
const Box kPlate{0, -100, -80, 40, 140, 80}, kHub{180, -40, -40, 260, 40, 40}, kBoss{70, 162, -20, 110, 170, 20};
Box neck(double F) { return {40, -F / 2, -F / 2, 180, F / 2, F / 2}; }
Box cheek(double TC, double F) { return {40, -TC / 2, 0.45 * F, 180, TC / 2, 80}; }

// The fixed-colour model: the plate with the screws' 10; the web from XP = 90 - 20 - tan 30 x (100 +
// 170 - 240) and from D - E = -20 up to the web's top 170, out to XH = 200 (beyond X1 = 90 + 20 +
// tan 30 x 30); the gusset under the neck's cylinder, whose top lies sqrt(30² - 20²) - 30 below the
// axis; the bar D 80 from the face to x = 260.
const double kXP = 70 - std::tan(0.5235987715423107) * 30, kGussetTop = std::sqrt(30.0 * 30 - 20 * 20) - 30;
const Box kPlate13{0, -100, -80, 50, 140, 80}, kWeb13{kXP, -20, -20, 200, 170, 20},
    kGusset13{40, -100, -20, 260, kGussetTop, 20}, kBar13{40, -40, -40, 260, 40, 40};

const parttest::Table kTable(
    "IVSYSD3KT",
    viewRows("IVSYSD3KT", 211, 211) +
        std::vector<Row>{
            // Twelve body solids (plate, hub, four jaws, neck, gusset, web, boss, two cheeks), the red part,
            // eight screw heads of four solids and the ring bolt's two.
            {.values = "IVSYSD3KT",
             .code = 11,
             .at = kBom,
             .solids = 47,
             .styles = {{kBody, 12}, {kHeads, 34}, {kRed, 1}},
             .boxes = {kPlate, kHub, neck(60), cheek(40, 60), kBoss},
             .whole = Box{0, -100, -80, 260, 210, 80}},
            {.values = "IVSYSD3KT",
             .code = 13,
             .at = kBom,
             .solids = 6,
             .styles = {{kBody, 4}, {kRing, 2}},
             .boxes = {kPlate13, kWeb13, kGusset13, kBar13},
             .whole = Box{0, -100, -80, 260, 210, 80}},
            // Eight heads below 60, ten from 60 on; four screws and eight holes below 60, five and ten from 60
            // on.
            {.values = "IVSYSD3KT-N599", .code = 11, .at = kBom, .solids = 47},
            {.values = "IVSYSD3KT-N60", .code = 11, .at = kBom, .solids = 55, .styles = {{kHeads, 42}}},
            {.values = "IVSYSD3KT-N599", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 4}}},
            {.values = "IVSYSD3KT-N60", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 5}}},
            {.values = "IVSYSD3KT-N599", .code = 71, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 4}}},
            {.values = "IVSYSD3KT-N60", .code = 71, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 2 + 5}}},
            {.values = "IVSYSD3KT-N599", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 8}}},
            {.values = "IVSYSD3KT-N60", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 10}}},
            // The scaling table: (10, D09) gives the neck 0.8 x 60 and the cheeks 0.8 x 20; (70, D18) the neck
            // 0.9 x 60 and the cheeks 0.7 x 40; (70, D16) is no row: nominal.
            {.values = "IVSYSD3KT-N10", .code = 11, .at = kBom, .solids = 47, .boxes = {neck(48), cheek(16, 48)}},
            {.values = "IVSYSD3KT-N70", .code = 11, .at = kBom, .solids = 55, .boxes = {neck(54), cheek(28, 54)}},
            {.values = "IVSYSD3KT-N70",
             .label = "D16",
             .changes = "T(57) = \"D16\"",
             .code = 11,
             .at = kBom,
             .solids = 55,
             .boxes = {neck(60), cheek(40, 60)}},
            // A boss whose flanks end on the top edge: V28 - (40 - 24)/2 = 137 lies below the top 140 (the ring
            // bolt's centre line up to 145 + 20 + 21 = 186).
            {.values = "IVSYSD3KT",
             .label = "lowboss",
             .changes = "V(28) = 145",
             .code = 21,
             .at = kInfo,
             .extents = Extents{-7.5, -100, 266.5, 186}},
            // Values outside the family.
            {.values = "IVSYSD3KT",
             .label = "wideslots",
             .changes = "V(17) = 90\nV(19) = 130",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYSD3KT: the slots V(17) = 90 must be below V(18) = 80"},
            // Jaws whose corners on the slots' sides lie beyond the hub's radius (V(19)^2 above
            // V(18)^2 + V(17)^2), and beyond the bar's diagonal V(18) sqrt 2 in the fixed-colour model.
            {.values = "IVSYSD3KT",
             .label = "widejaws",
             .changes = "V(19) = 100",
             .code = 11,
             .at = kBom,
             .solids = 47},
            {.values = "IVSYSD3KT", .label = "widejaws", .changes = "V(19) = 100", .code = 51, .at = kInfo},
            {.values = "IVSYSD3KT",
             .label = "thickcheeks",
             .changes = "V(20) = 90",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: the gusset V(20) = 90 must be below leg(V(18), V(17)) = 74.162"},
            {.values = "IVSYSD3KT",
             .label = "widegusset",
             .changes = "V(20) = 80",
             .code = 41,
             .status = kRefused,
             .fault = "IVSYSD3KT: the gusset V(20) = 80 must be below leg(V(18), V(17)) = 74.162"},
            {.values = "IVSYSD3KT",
             .label = "widegusset",
             .changes = "V(20) = 80",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: the gusset V(20) = 80 must be below leg(V(18), V(17)) = 74.162"},
            {.values = "IVSYSD3KT",
             .label = "shortgusset",
             .changes = "V(21) = 30",
             .code = 51,
             .status = kRefused,
             .fault = "IVSYSD3KT: the gusset's depth below the axis V(21) = 30 must be above leg(V(18)/2, V(20)/2) = "
                      "34.641"},
            // A neck narrower than the gusset meets it along its lowest line in the fixed-colour model
            // (it was refused there alone).
            {.values = "IVSYSD3KT", .label = "thinneck", .changes = "V(31) = 30", .code = 13, .at = kBom, .solids = 6},
            // A jaws' circle inside the hub: the slots' floors stand out as a cross on it in the end
            // views and the coloured model (the jaws left out), the fixed-colour bar is the circle.
            {.values = "IVSYSD3KT", .label = "narrowbar", .changes = "V(19) = 70", .code = 13, .at = kBom, .solids = 6},
            {.values = "IVSYSD3KT",
             .label = "narrowbar",
             .changes = "V(19) = 70",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 70 lies inside the hub V(18) = 80: the slots' "
                     "floors stand out as a cross)",
             .at = kBom},
            {.values = "IVSYSD3KT", .label = "narrowbar", .changes = "V(19) = 70", .code = 51, .at = kInfo},
            {.values = "IVSYSD3KT",
             .label = "widebar",
             .changes = "V(19) = 113.2",
             .code = 13,
             .at = kBom,
             .solids = 6},
            {.values = "IVSYSD3KT", .label = "widebar", .changes = "V(19) = 113.2", .code = 41, .at = kInfo},
            // A bore as wide as the boss's top or wider is refused by name, in every code alike (the red
            // part was not built; the views drew it).
            {.values = "IVSYSD3KT",
             .label = "widebore",
             .changes = "V(33) = 56\nV(25) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: the bore in the boss's top V(33) = 56 must be below V(44) = 24"},
            // A bore whose red ring has a wall within the kernel's tolerance (the red part was not built);
            // one just above it builds all its solids.
            {.values = "IVSYSD3KT",
             .label = "thinbore",
             .changes = "V(33) = 0.01",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: IVSYSD3KT_SOLID11: the red ring's wall 0.08 V(33) = 0.0008 must be more than the "
                      "kernel's tolerance 0.001 (the bore V(33) = 0.01)"},
            // A red ring's wall too thin for the model's file (it came out flat) is refused; a bore a
            // little wider builds. The gusset on the plate from the base to an axis 0.01 above it
            // came out flat; a little higher builds. The screw heads' rounding (a twentieth of their
            // diameter) laps a fifth of itself into them: within the kernel's tolerance it came out
            // flat; a socket no deeper than the rounding left the heads a piece short; a head just
            // high enough builds every piece.
            {.values = "IVSYSD3KT",
             .label = "flatbore",
             .changes = "V(33) = 0.05",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: IVSYSD3KT_SOLID11: the red ring's wall 0.08 V(33) = 0.004 must be above 0.0052: a "
                      "model whose hub's end V(22) = 260 holds no solid thinner"},
            {.values = "IVSYSD3KT",
             .label = "thinborenear",
             .changes = "V(33) = 0.07",
             .code = 11,
             .at = kBom,
             .solids = 47},
            {.values = "IVSYSD3KT",
             .label = "lowaxis",
             .changes = "V(16) = 0.01",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: IVSYSD3KT_SOLID11: the gusset's mean width V(16)/2 = 0.005 must be above 0.0052: a "
                      "model whose hub's end V(22) = 260 holds no solid thinner"},
            // A hub 146 across round the jaws' circle 84: the fixed-colour web's lower corner stays within
            // the round end piece (it rose above it and the web stood in the air).
            {.values = "IVSYSD3KT", .label = "widehub", .changes = "V(18) = 146", .code = 13, .at = kBom, .solids = 6},
            {.values = "IVSYSD3KT",
             .label = "lowaxisnear",
             .changes = "V(16) = 0.012",
             .code = 11,
             // The axis at the plate's foot leaves the four heads below it in the air.
             .note = "left out a screw head (its place V(39) = 70 from the axis, V(37) = 40 across, does not reach "
                     "onto the "
                     "plate's front face); left out a screw head (its place V(39) = 70 from the axis, V(36) = 40 "
                     "across, does not reach onto the plate's front face); left out a screw head (its place V(35) = 50 "
                     "from the axis, V(43) = 65 across, does not reach onto the plate's front face); left out a screw "
                     "head (its place V(35) = 50 from the axis, V(43) = 65 across, does not reach onto the plate's "
                     "front face)",
             .at = kBom,
             .solids = 31},
            {.values = "IVSYSD3KT",
             .label = "tinyheads",
             .changes = "V(52) = 0.05",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: the screw heads V(52) = 0.05 must be above 0.1"},
            {.values = "IVSYSD3KT",
             .label = "flatheads",
             .changes = "V(51) = 1",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KT: the screw heads' height V(51) = 1 must be above 0.1 V(52) = 1.2"},
            {.values = "IVSYSD3KT",
             .label = "flatheadsnear",
             .changes = "V(51) = 1.5",
             .code = 11,
             .at = kBom,
             .solids = 47},
        } +
        syedges::edgeRows(
            "IVSYSD3KT",
            {
                {"noflats", "V(11) = 0", 61, "IVSYSD3KT: the width across the flats V(11) = 0 must be above 0"},
                {"nohubend", "V(22) = 0", 21, "IVSYSD3KT: the hub's end V(22) = 0 must be above 0"},
                {"noweb", "V(25) = 0", 31, "IVSYSD3KT: the web V(25) = 0 must be above 0"},
                {"thinneck", "V(31) = 0.001", 11, "IVSYSD3KT: the neck V(31) = 0.001 must be above 0.001"},
                // A collar wider than the ring is the ring's foot (refused in every code, once).
                {"widecollar", "V(44) = 34", 41, "", kInfo},
                {"widehole", "V(45) = 48", 71, "IVSYSD3KT: the ring's hole V(45) = 48 must be below V(46) = 32"},
                {"faroffset", "V(48) = 80", 21, "IVSYSD3KT: the ring's offset V(48) = 80 must be below V(49) = 40"},
                {"ringtop", "V(49) = 41", 21, "", kInfo},
                {"thickwire", "V(50) = 16", 31, "IVSYSD3KT: the ring's half wire V(50) = 16 must be below V(46)/4 = 8"},
                // In the models too, as in the views: the ring around its hole.
                {"thinring", "V(46) = 0.01", 11, "IVSYSD3KT: the ring's hole V(45) = 12 must be below V(46) = 0.01"},
                {"thinring", "V(46) = 0.01", 13, "IVSYSD3KT: the ring's hole V(45) = 12 must be below V(46) = 0.01"},
                // A ring about a collar and hole small enough for it: the wire crossed the ring's axis
                // and the ring bolt was not built, in every code alike; just inside it builds.
                {"thinwire", "V(33) = 8\nV(44) = 11\nV(45) = 6\nV(46) = 15.9\nV(49) = 30", 13,
                 "IVSYSD3KT: the ring's half wire V(50) = 4 must be below V(46)/4 = 3.975"},
                {"thinringnear", "V(33) = 8\nV(44) = 11\nV(45) = 6\nV(46) = 16.5\nV(49) = 30", 11, "", kBom},
            }));
PARTTEST_FAMILY_TABLE(IVSYSD3KT, kTable);

const parttest::Table kTableO(
    "IVSYSD3KTO",
    viewRows("IVSYSD3KTO", 170, 176.75) +
        std::vector<Row>{
            {.values = "IVSYSD3KTO",
             .code = 11,
             .at = kBom,
             .solids = 45,
             .styles = {{kBody, 12}, {kHeads, 32}, {kRed, 1}},
             .boxes = {kPlate, kHub, neck(60), cheek(40, 60), kBoss},
             .whole = Box{0, -100, -80, 260, 170, 80}},
            {.values = "IVSYSD3KTO",
             .code = 13,
             .at = kBom,
             .solids = 4,
             .styles = {{kBody, 4}},
             .boxes = {kPlate13, kWeb13, kGusset13, kBar13},
             .whole = Box{0, -100, -80, 260, 170, 80}},
            {.values = "IVSYSD3KTO-N599", .code = 11, .at = kBom, .solids = 45},
            {.values = "IVSYSD3KTO-N60", .code = 11, .at = kBom, .solids = 53},
            {.values = "IVSYSD3KTO-N599", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 4}}},
            {.values = "IVSYSD3KTO-N60", .code = 21, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 5}}},
            {.values = "IVSYSD3KTO-N599", .code = 71, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 4}}},
            {.values = "IVSYSD3KTO-N60", .code = 71, .at = kInfo, .counts = {{"LINE w2 f5", 1 + 5}}},
            {.values = "IVSYSD3KTO-N599", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 8}}},
            {.values = "IVSYSD3KTO-N60", .code = 51, .at = kInfo, .counts = {{"CIRCLE", 10}}},
            // Values outside the family.
            {.values = "IVSYSD3KTO",
             .label = "wideslots",
             .changes = "V(17) = 90\nV(19) = 130",
             .code = 71,
             .status = kRefused,
             .fault = "IVSYSD3KTO: the slots V(17) = 90 must be below V(18) = 80"},
            // Jaws whose corners on the slots' sides lie beyond the hub's radius: built.
            {.values = "IVSYSD3KTO", .label = "widejaws", .changes = "V(19) = 100", .code = 11, .at = kBom},
            // A neck narrower than the gusset meets it along its lowest line in the fixed-colour model
            // (it was refused there alone).
            {.values = "IVSYSD3KTO", .label = "thinneck", .changes = "V(31) = 30", .code = 13, .at = kBom, .solids = 4},
            // A bore as wide as the boss's top or wider is refused by name, in every code alike (the red
            // part was not built; the views drew it).
            {.values = "IVSYSD3KTO",
             .label = "widebore",
             .changes = "V(33) = 56\nV(25) = 60",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KTO: the bore in the boss's top V(33) = 56 must be below V(44) = 24"},
            {.values = "IVSYSD3KTO",
             .label = "flushbore",
             .changes = "V(33) = 24",
             .code = 31,
             .status = kRefused,
             .fault = "IVSYSD3KTO: the bore in the boss's top V(33) = 24 must be below V(44) = 24"},
            // A bore whose red ring has a wall within the kernel's tolerance (the red part was not built);
            // one just above it builds all its solids.
            {.values = "IVSYSD3KTO",
             .label = "thinbore",
             .changes = "V(33) = 0.01",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KTO: IVSYSD3KTO_SOLID11: the red ring's wall 0.08 V(33) = 0.0008 must be more than the "
                      "kernel's tolerance 0.001 (the bore V(33) = 0.01)"},
            // A red ring's wall too thin for the model's file (it came out flat) is refused; a bore a
            // little wider builds. The gusset on the plate from the base to an axis 0.01 above it
            // came out flat; a little higher builds. The screw heads' rounding (a twentieth of their
            // diameter) laps a fifth of itself into them: within the kernel's tolerance it came out
            // flat; a socket no deeper than the rounding left the heads a piece short; a head just
            // high enough builds every piece.
            {.values = "IVSYSD3KTO",
             .label = "flatbore",
             .changes = "V(33) = 0.05",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KTO: IVSYSD3KTO_SOLID11: the red ring's wall 0.08 V(33) = 0.004 must be above 0.0052: a "
                      "model whose hub's end V(22) = 260 holds no solid thinner"},
            {.values = "IVSYSD3KTO",
             .label = "thinborenear",
             .changes = "V(33) = 0.07",
             .code = 11,
             .at = kBom,
             .solids = 45},
            {.values = "IVSYSD3KTO",
             .label = "lowaxis",
             .changes = "V(16) = 0.01",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KTO: IVSYSD3KTO_SOLID11: the gusset's mean width V(16)/2 = 0.005 must be above 0.0052: a "
                      "model whose hub's end V(22) = 260 holds no solid thinner"},
            // A hub 146 across round the jaws' circle 84: the fixed-colour web's lower corner stays within
            // the round end piece (it rose above it and the web stood in the air).
            {.values = "IVSYSD3KTO", .label = "widehub", .changes = "V(18) = 146", .code = 13, .at = kBom, .solids = 4},
            // The hub's end X = V(22) = 140 before the web's lower corner XH = 200: the fixed-colour web's
            // corner comes back to the bar's end, on which it stands (its lower edge rose clear of the
            // bar, and the web stood apart); the bar and the gusset end there too.
            {.values = "IVSYSD3KTO",
             .label = "shorthub",
             .changes = "V(22) = 140",
             .code = 13,
             .at = kBom,
             .solids = 4,
             .boxes = {kPlate13, Box{kXP, -20, -20, 140, 170, 20}, Box{40, -100, -20, 140, kGussetTop, 20},
                       Box{40, -40, -40, 140, 40, 40}}},
            {.values = "IVSYSD3KTO",
             .label = "lowaxisnear",
             .changes = "V(16) = 0.012",
             .code = 11,
             // The axis at the plate's foot leaves the four heads below it in the air.
             .note = "left out a screw head (its place V(39) = 70 from the axis, V(37) = 40 across, does not reach "
                     "onto the "
                     "plate's front face); left out a screw head (its place V(39) = 70 from the axis, V(36) = 40 "
                     "across, does not reach onto the plate's front face); left out a screw head (its place V(35) = 50 "
                     "from the axis, V(43) = 65 across, does not reach onto the plate's front face); left out a screw "
                     "head (its place V(35) = 50 from the axis, V(43) = 65 across, does not reach onto the plate's "
                     "front face)",
             .at = kBom,
             .solids = 29},
            {.values = "IVSYSD3KTO",
             .label = "tinyheads",
             .changes = "V(46) = 0.05",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KTO: the screw heads V(46) = 0.05 must be above 0.1"},
            {.values = "IVSYSD3KTO",
             .label = "flatheads",
             .changes = "V(45) = 1",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD3KTO: the screw heads' height V(45) = 1 must be above 0.1 V(46) = 1.2"},
            {.values = "IVSYSD3KTO",
             .label = "flatheadsnear",
             .changes = "V(45) = 1.5",
             .code = 11,
             .at = kBom,
             .solids = 45},
            // The views leave out the heads of a row off the plate (sdheads::expectRowLeftOut).
            {.values = "IVSYSD3KTO", .label = "rowabovetop", .changes = "V(40) = 166", .code = 21, .at = kInfo},
            {.values = "IVSYSD3KTO", .label = "rowabovetop", .changes = "V(40) = 166", .code = 31, .at = kHalfWidth},
            {.values = "IVSYSD3KTO", .label = "rowabovetop", .changes = "V(40) = 166", .code = 51, .at = kInfo},
        } +
        syedges::edgeRows("IVSYSD3KTO",
                          {
                              {"nobore", "V(33) = 0", 31, "IVSYSD3KTO: the bore V(33) = 0 must be above 0"},
                              {"nobosstop", "V(44) = 0", 31, "IVSYSD3KTO: the boss's top V(44) = 0 must be above 0"},
                              {"thinheads", "V(46) = 0.001", 11,
                               "IVSYSD3KTO: the screw heads V(46) = 0.001 must be above 0.001"},
                          }));
PARTTEST_FAMILY_TABLE(IVSYSD3KTO, kTableO);

std::string trimmed(std::string s) {
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
}

// The BOM texts follow the motor code text: PartTexts(58) to (63) for IVSYSD3KT, (52) to (57) for
// IVSYSD3KTO.
std::vector<std::string> bomFields(const parttest::Table& table, const char* values) {
    std::vector<std::string> out;
    for (const nlohmann::json& f : table.result(values, 11).report["model"]["bom_points"][0]["fields"])
        out.push_back(trimmed(f.get<std::string>()));
    return out;
}
TEST(IVSYSD3KT, RecordsAfterTheMotorCode) {
    EXPECT_EQ(
        bomFields(kTable, "IVSYSD3KT"),
        (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-SD3-80", "IVSYSD3KT D80", "Coupling bracket SD3",
                                  "Hub 80 between cheeks, ring bolt", "15.1 kg", "", "1", "SD3KT", "", ""}));
    const nlohmann::json& info = kTable.result("IVSYSD3KT", 31).report["info"][0];
    EXPECT_EQ(info["entries"][0]["text"], "Coupling bracket SD3 [TVL-SD3-80]|Hub 80 between cheeks, ring bolt|15.1 kg");
}
TEST(IVSYSD3KTO, RecordsAfterTheMotorCode) {
    EXPECT_EQ(
        bomFields(kTableO, "IVSYSD3KTO"),
        (std::vector<std::string>{"TVL", "Tivrend Ivelt GmbH", "TVL-SD3O-80", "IVSYSD3KTO D80", "Coupling bracket SD3O",
                                  "Hub 80 between cheeks", "14.6 kg", "", "1", "SD3KTO", "", ""}));
}

// View 3 at the boss (x = 90): IVSYSD3KT the boss's circle V25 and the ring bolt seen from above
// (its collar's arcs), IVSYSD3KTO the boss's circles V25 and V44 and the bore's thread end-on, its
// core circle 0.8 x 14.
std::vector<double> planRadii(const parttest::Table& t, const char* values) {
    std::vector<double> r;
    for (double x : t.result(values, 31).drawing.circleRadii()) r.push_back(x);
    return r;
}
TEST(IVSYSD3KT, BossFromAboveWithRingBolt) {
    const std::vector<double> r = planRadii(kTable, "IVSYSD3KT");
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0], 20, 1e-9);
}
TEST(IVSYSD3KTO, BossFromAboveWithThread) {
    const std::vector<double> r = planRadii(kTableO, "IVSYSD3KTO");
    ASSERT_EQ(r.size(), 3u);
    EXPECT_NEAR(r[0], 0.8 * 14 / 2, 1e-9);
    EXPECT_NEAR(r[1], 12, 1e-9);
    EXPECT_NEAR(r[2], 20, 1e-9);
}

// Size 60 (V53 = 60) draws the holes H7 and H8 (radius 6) at (-V43, -V55) = (-65, -30) and (V43, -V56)
// = (65, -32) in view 5, and the fifth screw 0.99 x 30 below the axis in view 2: its head from x =
// 40 to 50, 6 above and below; just below 60 neither.
int circlesAt(const parttest::Drawing& d, double x, double y) {
    int n = 0;
    for (const nlohmann::json& c : d.of("CIRCLE"))
        if (std::abs(c["center"][0].get<double>() - x) < 1e-6 && std::abs(c["center"][1].get<double>() - y) < 1e-6 &&
            std::abs(c["radius"].get<double>() - 6) < 1e-6)
            ++n;
    return n;
}
TEST(IVSYSD3KT, SizeSixtyDrawsTheFifthScrewAndTheHolesSevenAndEight) {
    for (const char* values : {"IVSYSD3KT-N60", "IVSYSD3KT-N599"}) {
        const int expected = std::string(values) == "IVSYSD3KT-N60" ? 1 : 0;
        const parttest::Drawing& end = kTable.result(values, 51).drawing;
        EXPECT_EQ(circlesAt(end, -65, -30), expected) << values;
        EXPECT_EQ(circlesAt(end, 65, -32), expected) << values;
        const parttest::Drawing& side = kTable.result(values, 21).drawing;
        EXPECT_EQ(side.lineEndsAt(50, -0.99 * 30 + 6) > 0, expected == 1) << values;
        EXPECT_EQ(side.lineEndsAt(50, -0.99 * 30 - 6) > 0, expected == 1) << values;
    }
}

// View 2's boss flanks: from (V27 +- V25/2) = 110 and 70 up to the boss's top, ending e = V28 - (V25 -
// V44)/2 above the axis (162 in the main set), or on the top edge 140 when that lies lower (V28 = 145:
// e = 137).
TEST(IVSYSD3KT, BossFlanksEndOnTheTopEdgeOrAtTheirHeight) {
    const parttest::Drawing& main = kTable.result("IVSYSD3KT", 21).drawing;
    const parttest::Drawing& low = kTable.result("IVSYSD3KT", 21, "lowboss").drawing;
    for (double x : {110.0, 70.0}) {
        EXPECT_GT(main.lineEndsAt(x, 162), 0) << x;
        EXPECT_GT(low.lineEndsAt(x, 140), 0) << x;
        EXPECT_EQ(low.lineEndsAt(x, 137), 0) << x;
    }
}

// The solid with the box, as OpenCASCADE reads it.
double volume(const parttest::Table& table, const char* values, int code, const Box& box) {
    const parttest::Result& r = table.result(values, code);
    return r.model ? r.model->volumeWithBox(box) : NAN;
}

// (10, D09): the cheeks TC = 0.8 x 20 = 16 meet the hub at KC = sqrt(80²/4 - 16²/4) = 39.1918...; the
// cheek's outline in the x-z plane runs (40, 21.6), (40, 80), (120, 80), (180, KC), (180, 21.6) with
// 0.45 F = 0.45 x 48 = 21.6, its area 140 x 58.4 less the triangle over (120, 80), (180, 80),
// (180, KC); the web's corner over the hub lies at XH' = 1.2 x 200 = 240, which adds to the nominal
// web (area 19680, see below) the triangle (260, 0), (240, 40), (200, 40), 40 x 40 / 2 = 800, and the
// triangle (200, 40), (240, 40), (110, 162), 40 x 122 / 2 = 2440.
TEST(IVSYSD3KT_Models, ScalingTableOfSizeTenAndD09) {
    if (!kTable.result("IVSYSD3KT-N10", 11).model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double KC = std::sqrt(1600.0 - 64);
    EXPECT_NEAR(KC, 39.1918, 1e-4);
    const double cheekArea = 140 * 58.4 - 60 * (80 - KC) / 2;
    EXPECT_NEAR(volume(kTable, "IVSYSD3KT-N10", 11, cheek(16, 48)), 16 * cheekArea, 0.01);
    // The web: U1 (60, 140), U2 (40, 0), U3 (260, 0), U4 (XH', 40), U5 (110, 162), U6 (70, 162), 40
    // thick; at XH' = 200 (the main set) its area is 19680.
    const Box web{40, 0, -20, 260, 162, 20};
    EXPECT_NEAR(volume(kTable, "IVSYSD3KT", 11, web), 40 * 19680.0, 0.01);
    EXPECT_NEAR(volume(kTable, "IVSYSD3KT-N10", 11, web), 40 * (19680.0 + 800 + 2440), 0.01);
}

// The upper row V(40) moved to 166 above the axis, past the plate's top 140: the model leaves out its
// two heads, and the side view loses its screw at a + 110 = 110, the view from above the two at
// V(41) = V(42) = 40 across, the end view 5 two of its eight holes of V(46)/2 = 6.
TEST(IVSYSD3KTO, ViewsLeaveOutTheHeadsTheModelLeavesOut) {
    sdheads::expectRowLeftOut(kTableO, "IVSYSD3KTO", "rowabovetop", {40, 10, 12, 4}, 110, 40, 8);
}

}  // namespace sd3_test
