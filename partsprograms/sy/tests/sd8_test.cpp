// IVSYSD8KT1 to IVSYSD8KT5 through the real part call: one table per family with every code it
// answers, the codes it does not, the value sets it refuses by name, and the facts of the views
// and models checked by hand.
//
// The main sets share the plate: 120 wide (100 at the back edge 60 below the axis), its front
// edge 80 above the axis, the cylinder 50 on the axis; KT1 and KT3 a tab whose end lies 75 below
// the axis, KT3 to KT5 jaws 58 with slots 30.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace sd8_test {

using nlohmann::json;
using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
const double kPi = 3.14159265358979323846;

// The rows of a family's codes on its main set. Records: `tabEnd` is where the information
// point and the BOM point lie for the model and views 2, 4, 5 and 7; views 3 and 6 take theirs
// half the plate's width (60) below the axis. The extents: the side views reach from the axis
// line's start at -3 to 3 beyond the end X, from the back edge to the front edge (view 2) or
// across the plate (views 3 and 6); the end views across the plate, from the tab's end or the
// centre line 3 below the back edge up to the front edge (or the centre line 3 above it).
//
// The end views draw the nearer part last, one view value higher, and its silhouette hides
// what lies behind: in view 4 the plate hides the whole cylinder end (only the plate's fillets
// and its two centre lines are left), in view 5 the cylinder end (its circle, or the jaws' eight
// arcs) lies over the plate with the screw heads' circles.
struct Main {
    const char* values;
    double tabEnd, X;
    Extents end;
    int plateArcs;  // 8 with the tab, 4 without
    bool jaws;
    Row model11, model13;
};
std::vector<Row> mainRows(const Main& m) {
    const Point info{0, m.tabEnd}, half{0, -60};
    const Extents side{-3, -60, m.X + 3, 80}, plan{-3, -60, m.X + 3, 60};
    std::vector<Row> rows{m.model11, m.model13};
    for (int mode : {1, 3}) {
        rows.push_back({.values = m.values, .code = 20 + mode, .at = info, .extents = side});
        rows.push_back({.values = m.values, .code = 30 + mode, .at = half, .extents = plan});
        rows.push_back({.values = m.values,
                        .code = 40 + mode,
                        .at = info,
                        .counts = {{"ARC", m.plateArcs}, {"CIRCLE", 0}, {"LINE f5", 2}},
                        .extents = m.end});
        rows.push_back({.values = m.values,
                        .code = 50 + mode,
                        .at = info,
                        .counts = {{"ARC", m.plateArcs + (m.jaws ? 8 : 0)}, {"CIRCLE", m.jaws ? 2 : 3}},
                        .extents = m.end});
        rows.push_back({.values = m.values, .code = 60 + mode, .at = half, .extents = plan});
    }
    rows.push_back({.values = m.values, .code = 71, .status = kNotServed, .at = info});
    rows.push_back({.values = m.values, .code = 12, .status = kNotServed});
    return rows;
}
std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The plates of the coloured models (T = 40) and of the fixed-colour ones (T + KH = 50), with
// the tab down to -75 or without it down to -60.
const Box kTabPlate{0, -75, -60, 40, 80, 60}, kTabPlate13{0, -75, -60, 50, 80, 60};
const Box kPlate{0, -60, -60, 40, 80, 60}, kPlate13{0, -60, -60, 50, 80, 60};
const Box kCylinder20{20, -25, -25, 90, 25, 25}, kCylinder40{40, -25, -25, 100, 25, 25};

const Extents kTabEnd{-60, -75, 60, 80}, kPlainEnd{-63, -63, 63, 83};

// IVSYSD8KT1 also with the coloured model's worked example: plate 20 thick with its tab 10
// beyond the back edge, cylinder from 10 (inside the plate) to 35, radius 10.
const char* const kExample =
    "V(11) = 40\nV(12) = 100\nV(13) = 60\nV(14) = 20\nV(15) = 5\nV(16) = 30\nV(17) = 20\nV(18) = 15\n"
    "V(19) = 25\nV(20) = 35\nV(21) = 40\nV(22) = 10\nV(24) = 30\nV(25) = 50\nV(26) = -10\nV(27) = 6\nV(28) = 10";
const Box kExampleCylinder{10, -10, -10, 35, 10, 10};
// Its widest place is the back corner (y, z) = (-30, 30) between the back edge and the taper to
// (-10, 20), rounded with radius 5: the corner's angle phi has cos(phi) = 1/sqrt(5), the fillet's
// centre lies 5 cot(phi/2) = 5 (1 + sqrt(5))/2 inside the corner along z, and the plate reaches
// 5 beyond the centre.
const double kExampleCorner = 30 - 5 * (1 + std::sqrt(5.0)) / 2 + 5;

const parttest::Table
    kTable1("IVSYSD8KT1",
            mainRows({"IVSYSD8KT1",
                      -75,
                      90,
                      kTabEnd,
                      8,
                      false,
                      {.values = "IVSYSD8KT1",
                       .code = 11,
                       .at = Point{0, -75, 0},
                       .solids = 10,
                       .styles = {{kBody, 2}, {kHeads, 8}},
                       .boxes = {kTabPlate, kCylinder20},
                       .whole = Box{0, -75, -60, 90, 80, 60}},
                      {.values = "IVSYSD8KT1",
                       .code = 13,
                       .at = Point{0, -75, 0},
                       .solids = 2,
                       .styles = {{kBody, 2}},
                       .boxes = {kTabPlate13, kCylinder20},
                       .whole = Box{0, -75, -60, 90, 80, 60}}}) +
                std::vector<Row>{
                    // A front face at the end leaves the plate X - U no thickness (the
                    // fixed-colour model lost it, naming no value, while the other codes
                    // drew it): every code refuses it; 5 before the end it builds.
                    {.values = "IVSYSD8KT1",
                     .label = "frontatend",
                     .changes = "V(18) = 90",
                     .code = 13,
                     .status = kRefused,
                     .fault = "IVSYSD8KT1: the front face's distance from the end V(18) = 90 must be "
                              "below V(20) = 90"},
                    // A plate 5 thick, the cylinder reaching back to its front face
                    // (at the limit: one any shorter would stand apart in front of
                    // the plate, refused in every code).
                    {.values = "IVSYSD8KT1",
                     .label = "front85",
                     .changes = "V(18) = 85\nV(19) = 85",
                     .code = 13,
                     .at = Point{0, -75, 0},
                     .solids = 2},
                    {.values = "IVSYSD8KT1",
                     .label = "front85",
                     .changes = "V(18) = 85\nV(19) = 85",
                     .code = 11,
                     .at = Point{0, -75, 0}},
                    {.values = "IVSYSD8KT1",
                     .label = "shortcylinder",
                     .changes = "V(18) = 85",
                     .code = 13,
                     .status = kRefused,
                     .fault = "IVSYSD8KT1: the cylinder's length V(19) = 70 must reach back to the "
                              "plate's front face, V(18) = 85 before the end face: the cylinder "
                              "would stand apart from the plate"},
                    {.values = "IVSYSD8KT1",
                     .label = "shortcylinder",
                     .changes = "V(18) = 85",
                     .code = 21,
                     .status = kRefused,
                     .fault = "IVSYSD8KT1: the cylinder's length V(19) = 70 must reach back to the "
                              "plate's front face, V(18) = 85 before the end face: the cylinder "
                              "would stand apart from the plate"},
                    // A tab whose root at the back edge has no width hangs on the
                    // plate by an edge: refused by name (the models were built so).
                    {.values = "IVSYSD8KT1",
                     .label = "pointroot",
                     .changes = "V(25) = 0",
                     .code = 11,
                     .status = kRefused,
                     .fault = "IVSYSD8KT1: the tab's root V(25) = 0 must be above 0.001"},
                    {.values = "IVSYSD8KT1",
                     .label = "example",
                     .changes = kExample,
                     .code = 11,
                     .at = Point{0, -40, 0},
                     .solids = 10,
                     .boxes = {{0, -40, -kExampleCorner, 20, 70, kExampleCorner}, kExampleCylinder}},
                    {.values = "IVSYSD8KT1",
                     .label = "example",
                     .changes = kExample,
                     .code = 13,
                     .at = Point{0, -40, 0},
                     .solids = 2,
                     .boxes = {{0, -40, -30, 26, 70, 30}, kExampleCylinder}},
                } +
                sytest::zeroSizeRows("IVSYSD8KT1", {{11, 41, "the plate's straight part", Point{0, -75}},
                                                    {24, 51, "the tab's end", Point{0, -75}}}) +
                std::vector<Row>{// Heads 100 below the axis lie past the tab's end (75 below it): the
                                 // model goes without them, and the end view 5 draws the cylinder's
                                 // circle alone.
                                 {.values = "IVSYSD8KT1",
                                  .label = "headspasttab",
                                  .changes = "V(22) = 100",
                                  .code = 11,
                                  .note = "left out the first screw head (its place V(22) = 100 below the axis, "
                                          "V(21)/2 = 45 across, does not reach onto the plate's front face); left out "
                                          "the second screw head (its place V(22) = 100 below the axis, V(21)/2 = 45 "
                                          "across, does not reach onto the plate's front face)",
                                  .at = Point{0, -75, 0}},
                                 {.values = "IVSYSD8KT1",
                                  .label = "headspasttab",
                                  .changes = "V(22) = 100",
                                  .code = 51,
                                  .at = Point{0, -75},
                                  .counts = {{"CIRCLE", 1}}}});
PARTTEST_FAMILY_TABLE(IVSYSD8KT1, kTable1);

// IVSYSD8KT2 also with the plate of the end view's worked example (200 long, 160 wide, back
// edge 140 wide and 120 below the axis, taper 30, corners 10).
const char* const kWidePlate = "V(11) = 160\nV(12) = 200\nV(13) = 140\nV(14) = 30\nV(15) = 10\nV(16) = 120";

const parttest::Table kTable2(
    "IVSYSD8KT2",
    mainRows({"IVSYSD8KT2",
              -60,
              100,
              kPlainEnd,
              4,
              false,
              {.values = "IVSYSD8KT2",
               .code = 11,
               .at = Point{0, -60, 0},
               .solids = 12,
               .styles = {{kBody, 4}, {kHeads, 8}},
               .boxes = {kPlate, kCylinder40},
               .whole = Box{0, -60, -60, 100, 80, 60}},
              {.values = "IVSYSD8KT2",
               .code = 13,
               .at = Point{0, -60, 0},
               .solids = 4,
               .styles = {{kBody, 4}},
               .boxes = {kPlate13, kCylinder40},
               .whole = Box{0, -60, -60, 100, 80, 60}}}) +
        std::vector<Row>{
            {.values = "IVSYSD8KT2",
             .label = "wideplate",
             .changes = kWidePlate,
             .code = 41,
             .at = Point{0, -120},
             .extents = Extents{-83, -123, 83, 83}},
            // Ribs of no reach and no thickness: their rectangle has no corners (no angle to turn by).
            {.values = "IVSYSD8KT2",
             .label = "norib",
             .changes = "V(23) = 0\nV(24) = 0",
             .code = 51,
             .status = kRefused,
             .fault = "IVSYSD8KT2: IVSYSD8KT2_VIEW5_PART1: the rectangle LQ = 0 by BQ = 0 has no corners to place"},
            // Ribs as thick as the cylinder: no rib face meets its surface.
            {.values = "IVSYSD8KT2",
             .label = "thickribs",
             .changes = "V(24) = 50",
             .code = 13,
             .status = kRefused,
             .fault =
                 "IVSYSD8KT2: IVSYSD8KT2_SOLID13: the rib thickness TR = 50 must be above 0 and below the cylinder "
                 "D = 50"},
            {.values = "IVSYSD8KT2",
             .label = "flatribs",
             .changes = "V(24) = 0.001",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD8KT2: the ribs V(24) = 0.001 must be above 0.001"},
            // The front view rounds both ends of the front face's edge from the plate's top to the
            // cylinder's by V(15) = 8: an edge of 8, shorter than the two, holds them shrunk to 4 and
            // draws (it failed in the 2D routine, naming no value, when they were not); an edge of no
            // length is refused in every code alike; a plate below the cylinder's top turns the edge
            // up, drawn.
            {.values = "IVSYSD8KT2",
             .label = "shortedge",
             .changes = "V(12) = 93",
             .code = 21,
             .at = Point{0, -60},
             .counts = {{"ARC", 2}}},
            {.values = "IVSYSD8KT2", .label = "shortedge", .changes = "V(12) = 93", .code = 11, .at = Point{0, -60, 0}},
            {.values = "IVSYSD8KT2",
             .label = "noedge",
             .changes = "V(12) = 85",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYSD8KT2: the front face's edge from the plate's top V(12) - V(16) = 25 to the cylinder's top "
                      "V(17)/2 = 25 must have a length"},
            {.values = "IVSYSD8KT2",
             .label = "noedge",
             .changes = "V(12) = 85",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD8KT2: the front face's edge from the plate's top V(12) - V(16) = 25 to the cylinder's top "
                      "V(17)/2 = 25 must have a length"},
            {.values = "IVSYSD8KT2", .label = "lowplate", .changes = "V(12) = 60", .code = 21, .at = Point{0, -60}},
            // Rib tips at the plate's face (JR = LC = 60) or behind it leave the ribs within the plate:
            // the models go without them, naming JR and LC, and every view leaves them out (the front
            // view's outline turns down the face at the cylinder's lower edge); half a unit in front
            // of the face builds them.
            {.values = "IVSYSD8KT2",
             .label = "ribsatface",
             .changes = "V(28) = 60",
             .code = 13,
             .note = "left out the ribs (their tips V(28) = 60 from the end lie at or behind the plate's front face, "
                     "the cylinder's length V(18) = 60 from the end: within the plate)",
             .at = Point{0, -60, 0},
             .solids = 2},
            {.values = "IVSYSD8KT2",
             .label = "ribsbehindface",
             .changes = "V(28) = 70",
             .code = 11,
             .note = "left out the ribs (their tips V(28) = 70 from the end lie at or behind the plate's front face, "
                     "the cylinder's length V(18) = 60 from the end: within the plate)",
             .at = Point{0, -60, 0},
             .solids = 10},
            {.values = "IVSYSD8KT2",
             .label = "ribsbehindface",
             .changes = "V(28) = 70",
             .code = 21,
             .at = Point{0, -60}},
            {.values = "IVSYSD8KT2",
             .label = "shortcylinder",
             .changes = "V(18) = 30",
             .code = 51,
             .at = Point{0, -60},
             .counts = {{"LINE w1", 8}}},
            {.values = "IVSYSD8KT2",
             .label = "ribsnearface",
             .changes = "V(28) = 59.5",
             .code = 11,
             .at = Point{0, -60, 0},
             .solids = 12},
            // A cylinder 0.001 long draws, the ribs' tips in front of the plate's face.
            {.values = "IVSYSD8KT2",
             .label = "small18",
             .changes = "V(18) = 0.001\nV(28) = 0.0005",
             .code = 21,
             .at = Point{0, -60}},
        } +
        sytest::zeroSizeRows("IVSYSD8KT2", {{11, 51, "the plate's straight part"},
                                            {13, 41, "the plate's back edge", Point{0, -60}},
                                            {18, 21, "the cylinder's length"}}) +
        std::vector<Row>{
            // Screw heads 80 below the axis lie 20 past the plate's back edge (60 below it): the model
            // goes without them, naming their values.
            {.values = "IVSYSD8KT2",
             .label = "headspastback",
             .changes = "V(21) = 80",
             .code = 11,
             .note = "left out the first screw head (its place V(21) = 80 below the axis, V(20)/2 = 45 across, does "
                     "not reach onto the plate's front face); left out the second screw head (its place V(21) = 80 "
                     "below the axis, V(20)/2 = 45 across, does not reach onto the plate's front face)",
             .at = Point{0, -60, 0},
             .solids = 4},
            // The views leave out the same heads: the end view 5 draws the cylinder's circle alone, the
            // front and bottom views no head.
            {.values = "IVSYSD8KT2",
             .label = "headspastback",
             .changes = "V(21) = 80",
             .code = 51,
             .at = Point{0, -60},
             .counts = {{"CIRCLE", 1}}},
            {.values = "IVSYSD8KT2",
             .label = "headspastback",
             .changes = "V(21) = 80",
             .code = 21,
             .at = Point{0, -60}},
            {.values = "IVSYSD8KT2",
             .label = "headspastback",
             .changes = "V(21) = 80",
             .code = 61,
             .at = Point{0, -60}}});
PARTTEST_FAMILY_TABLE(IVSYSD8KT2, kTable2);

// IVSYSD8KT3 also with the jawed end view's worked example (hub 80, slots 40, jaws 100), whose
// jaws reach beyond sqrt(D² + S²) = 89.44, where the slots' walls, D/2 long, ended short of the
// jaw circle: the walls run out to it, and the coloured model builds them as the views draw them.
const char* const kWideJaws = "V(17) = 40\nV(18) = 80\nV(19) = 100";

const parttest::Table
    kTable3("IVSYSD8KT3",
            mainRows({"IVSYSD8KT3",
                      -75,
                      90,
                      kTabEnd,
                      8,
                      true,
                      {.values = "IVSYSD8KT3",
                       .code = 11,
                       .at = Point{0, -75, 0},
                       .solids = 14,
                       .styles = {{kBody, 6}, {kHeads, 8}},
                       .boxes = {kTabPlate, kCylinder20},
                       .whole = Box{0, -75, -60, 90, 80, 60}},
                      {.values = "IVSYSD8KT3",
                       .code = 13,
                       .at = Point{0, -75, 0},
                       .solids = 2,
                       .styles = {{kBody, 2}},
                       .boxes = {kTabPlate13, kCylinder20},
                       .whole = Box{0, -75, -60, 90, 80, 60}}}) +
                std::vector<Row>{
                    {.values = "IVSYSD8KT3",
                     .label = "widejaws",
                     .changes = kWideJaws,
                     .code = 51,
                     .at = Point{0, -75},
                     .extents = kTabEnd},
                    {.values = "IVSYSD8KT3",
                     .label = "widejaws",
                     .changes = kWideJaws,
                     .code = 11,
                     .at = Point{0, -75, 0},
                     .solids = 14,
                     .styles = {{kBody, 6}, {kHeads, 8}}},
                    // A front face at the end leaves the plate X - U no thickness (the fixed-colour
                    // model lost it, naming no value): every code refuses it.
                    {.values = "IVSYSD8KT3",
                     .label = "frontatend",
                     .changes = "V(20) = 90",
                     .code = 21,
                     .status = kRefused,
                     .fault = "IVSYSD8KT3: the front face's distance from the end V(20) = 90 must be below V(22) = 90"},
                    // Jaws as large as the hub are none: the fixed-colour hub is the cylinder. A jaws'
                    // circle inside the hub leaves the slots' floors standing out as a cross, in the
                    // end view and the coloured model (the jaws left out, saying so).
                    {.values = "IVSYSD8KT3",
                     .label = "flushjaws",
                     .changes = "V(19) = 50",
                     .code = 13,
                     .at = Point{0, -75, 0},
                     .solids = 2,
                     .boxes = {kTabPlate13, kCylinder20}},
                    {.values = "IVSYSD8KT3",
                     .label = "jawsinside",
                     .changes = "V(19) = 46",
                     .code = 11,
                     .note = "left out the jaws (the jaws' circle V(19) = 46 lies inside the hub V(18) = 50: the "
                             "slots' floors stand out as a cross)",
                     .at = Point{0, -75, 0},
                     .solids = 10,
                     .boxes = {kTabPlate, kCylinder20}},
                    {.values = "IVSYSD8KT3",
                     .label = "jawsinside",
                     .changes = "V(19) = 46",
                     .code = 51,
                     .at = Point{0, -75},
                     .counts = {{"ARC", 16}, {"CIRCLE", 2}},
                     .extents = kTabEnd},
                    // Jaws beyond the hub's diagonal 50 sqrt 2 cut no corner: the fixed-colour hub is the
                    // whole square (it was not built); a hub and a tab's root of no size are refused by name.
                    {.values = "IVSYSD8KT3",
                     .label = "jawsbeyondcorners",
                     .changes = "V(19) = 80",
                     .code = 13,
                     .at = Point{0, -75, 0},
                     .solids = 2,
                     .boxes = {kTabPlate13, kCylinder20}},
                    {.values = "IVSYSD8KT3",
                     .label = "pointhub",
                     .changes = "V(18) = 0.001",
                     .code = 13,
                     .status = kRefused,
                     .fault = "IVSYSD8KT3: the hub V(18) = 0.001 must be above 0.001"},
                    {.values = "IVSYSD8KT3",
                     .label = "pointroot",
                     .changes = "V(27) = 0.001",
                     .code = 13,
                     .status = kRefused,
                     .fault = "IVSYSD8KT3: the tab's root V(27) = 0.001 must be above 0.001"},
                    {.values = "IVSYSD8KT3",
                     .label = "thinjaws",
                     .changes = "V(19) = 0.001",
                     .code = 41,
                     .status = kRefused,
                     .fault = "IVSYSD8KT3: the jaws V(19) = 0.001 must be above V(17) = 30"},
                } +
                sytest::zeroSizeRows("IVSYSD8KT3", {{17, 31, "the slots"},
                                                    {17, 21, "the slots", Point{0, -75}},
                                                    {20, 21, "the front face's distance from the end", Point{0, -75}},
                                                    {21, 61, "the cylinder's length"},
                                                    {26, 41, "the tab's end"}}));
PARTTEST_FAMILY_TABLE(IVSYSD8KT3, kTable3);

const parttest::Table kTable4(
    "IVSYSD8KT4",
    mainRows({"IVSYSD8KT4",
              -60,
              100,
              kPlainEnd,
              4,
              true,
              {.values = "IVSYSD8KT4",
               .code = 11,
               .at = Point{0, -60, 0},
               .solids = 16,
               .styles = {{kBody, 8}, {kHeads, 8}},
               .boxes = {kPlate, kCylinder40},
               .whole = Box{0, -60, -60, 100, 80, 60}},
              {.values = "IVSYSD8KT4",
               .code = 13,
               .at = Point{0, -60, 0},
               .solids = 4,
               .styles = {{kBody, 4}},
               .boxes = {kPlate13, kCylinder40},
               .whole = Box{0, -60, -60, 100, 80, 60}}}) +
        std::vector<Row>{
            // A cylinder longer than the part leaves the plate X - LC no thickness: the fixed-colour
            // model lost it ("the plate was not built") where the other codes drew; every code refuses.
            {.values = "IVSYSD8KT4",
             .label = "longcylinder",
             .changes = "V(20) = 110",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYSD8KT4: the cylinder's length V(20) = 110 must be below V(21) = 100"},
            {.values = "IVSYSD8KT4",
             .label = "longcylinder",
             .changes = "V(20) = 110",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYSD8KT4: the cylinder's length V(20) = 110 must be below V(21) = 100"},
            {.values = "IVSYSD8KT4",
             .label = "flushjaws",
             .changes = "V(19) = 50",
             .code = 11,
             .note = "left out the jaws (the jaws' circle V(19) = 50 is the hub V(18) = 50)",
             .at = Point{0, -60, 0},
             .solids = 12,
             .boxes = {kPlate, kCylinder40}},
            // The end views' slots inside the hub and jaws beyond it, a cylinder of some length: refused
            // naming the rule (the views failed in a 2D routine, the model came out flat); slots just
            // inside the hub still draw.
            {.values = "IVSYSD8KT4",
             .label = "wideslots",
             .changes = "V(17) = 120",
             .code = 41,
             .status = kRefused,
             .fault = "IVSYSD8KT4: the slots V(17) = 120 must be below V(18) = 50"},
            {.values = "IVSYSD8KT4", .label = "slots49", .changes = "V(17) = 49", .code = 41, .at = Point{0, -60}},
            // A hub 200 across the plate 120, its jaws' circle 58 inside it: the slots' floors stand
            // out as a cross over the plate.
            {.values = "IVSYSD8KT4",
             .label = "widehub",
             .changes = "V(18) = 200",
             .code = 51,
             .at = Point{0, -60},
             .counts = {{"ARC", 12}, {"CIRCLE", 2}}},
            {.values = "IVSYSD8KT4",
             .label = "flatcylinder",
             .changes = "V(20) = 0.001",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYSD8KT4: the cylinder's length V(20) = 0.001 must be above 0.001"},
        } +
        sytest::zeroSizeRows("IVSYSD8KT4", {{11, 41, "the plate's straight part"},
                                            {13, 51, "the plate's back edge"},
                                            {17, 61, "the slots"},
                                            {20, 31, "the cylinder's length"}}) +
        std::vector<Row>{// A cylinder shorter than the ribs' tips' distance from the end leaves them within the
                         // plate: the model goes without them, the views draw none.
                         {.values = "IVSYSD8KT4",
                          .label = "shortcylinder",
                          .changes = "V(20) = 30",
                          .code = 11,
                          .note = "left out the ribs (their tips V(30) = 40 from the end lie at or behind the plate's "
                                  "front face, the cylinder's length V(20) = 30 from the end: within the plate)",
                          .at = Point{0, -60, 0}},
                         {.values = "IVSYSD8KT4",
                          .label = "shortcylinder",
                          .changes = "V(20) = 30",
                          .code = 61,
                          .at = Point{0, -60}},
                         // A cylinder 0.001 long draws, the ribs' tips in front of the plate's face.
                         {.values = "IVSYSD8KT4",
                          .label = "small20",
                          .changes = "V(20) = 0.001\nV(30) = 0.0005",
                          .code = 31,
                          .at = Point{0, -60}}});
PARTTEST_FAMILY_TABLE(IVSYSD8KT4, kTable4);

const parttest::Table
    kTable5("IVSYSD8KT5",
            mainRows({"IVSYSD8KT5",
                      -60,
                      90,
                      kPlainEnd,
                      4,
                      true,
                      {.values = "IVSYSD8KT5",
                       .code = 11,
                       .at = Point{0, -60, 0},
                       .solids = 14,
                       .styles = {{kBody, 6}, {kHeads, 8}},
                       .boxes = {kPlate, kCylinder20},
                       .whole = Box{0, -60, -60, 90, 80, 60}},
                      {.values = "IVSYSD8KT5",
                       .code = 13,
                       .at = Point{0, -60, 0},
                       .solids = 2,
                       .styles = {{kBody, 2}},
                       .boxes = {kPlate13, kCylinder20},
                       .whole = Box{0, -60, -60, 90, 80, 60}}}) +
                std::vector<Row>{
                    // A front face at the end leaves the plate X - U no thickness (the fixed-colour
                    // model lost it, naming no value): every code refuses it.
                    {.values = "IVSYSD8KT5",
                     .label = "frontatend",
                     .changes = "V(20) = 90",
                     .code = 11,
                     .status = kRefused,
                     .fault = "IVSYSD8KT5: the front face's distance from the end V(20) = 90 must be below V(22) = 90"},
                    {.values = "IVSYSD8KT5",
                     .label = "wideslots",
                     .changes = "V(17) = 50",
                     .code = 11,
                     .status = kRefused,
                     .fault = "IVSYSD8KT5: the slots V(17) = 50 must be below V(18) = 50"},
                    // Slots 21.5 wide in the hub 50: the hub's crossing lies 22.6 out along a slot's edge,
                    // beyond the edge's construction line of the slot's width (the end views failed in the 2D
                    // interface, the coloured model refused the jaws 58 beyond sqrt(50² + 21.5²) = 54.4).
                    {.values = "IVSYSD8KT5",
                     .label = "narrowslots",
                     .changes = "V(17) = 21.5",
                     .code = 41,
                     .at = Point{0, -60},
                     .extents = kPlainEnd},
                    {.values = "IVSYSD8KT5",
                     .label = "narrowslots",
                     .changes = "V(17) = 21.5",
                     .code = 53,
                     .at = Point{0, -60},
                     .extents = kPlainEnd},
                    {.values = "IVSYSD8KT5",
                     .label = "narrowslots",
                     .changes = "V(17) = 21.5",
                     .code = 11,
                     .at = Point{0, -60, 0},
                     .solids = 14,
                     .styles = {{kBody, 6}, {kHeads, 8}},
                     .whole = Box{0, -60, -60, 90, 80, 60}},
                    // Slots 36 wide in a hub of 50 with the jaws inside it: at 50/sqrt 2 = 35.36 the
                    // cross's arms end inside their crossing (the model was not built and the end
                    // views drew its corners outside the hub): refused by name in every code.
                    {.values = "IVSYSD8KT5",
                     .label = "slotsbeyondcross",
                     .changes = "V(17) = 36\nV(19) = 46",
                     .code = 11,
                     .status = kRefused,
                     .fault = "IVSYSD8KT5: the slots V(17) = 36, where the jaws' circle V(19) = 46 lies inside the "
                              "hub V(18) = 50, must be narrower than V(18)/sqrt 2 = 35.3553"},
                    {.values = "IVSYSD8KT5",
                     .label = "slotsbeyondcross",
                     .changes = "V(17) = 36\nV(19) = 46",
                     .code = 51,
                     .status = kRefused,
                     .fault = "IVSYSD8KT5: the slots V(17) = 36"},
                    // A jaws' circle 35 within the slots' crossing square 30 sqrt 2: the plain cross,
                    // its four arcs on the hub's circle, in the end view and the coloured model.
                    {.values = "IVSYSD8KT5",
                     .label = "plaincross",
                     .changes = "V(19) = 35",
                     .code = 11,
                     .note = "left out the jaws (the jaws' circle V(19) = 35 lies inside the hub V(18) = 50: the "
                             "slots' floors stand out as a cross)",
                     .at = Point{0, -60, 0},
                     .solids = 10,
                     .boxes = {kPlate, kCylinder20}},
                    {.values = "IVSYSD8KT5",
                     .label = "plaincross",
                     .changes = "V(19) = 35",
                     .code = 53,
                     .at = Point{0, -60},
                     .counts = {{"ARC", 8}, {"CIRCLE", 2}},
                     .extents = kPlainEnd},
                    {.values = "IVSYSD8KT5",
                     .label = "plaincross",
                     .changes = "V(19) = 35",
                     .code = 13,
                     .at = Point{0, -60, 0},
                     .solids = 2,
                     .boxes = {kPlate13, kCylinder20}},
                    {.values = "IVSYSD8KT5",
                     .label = "noheads",
                     .changes = "V(27) = 0",
                     .code = 51,
                     .status = kRefused,
                     .fault = "IVSYSD8KT5: the screw heads V(27) = 0 must be above 0"},
                } +
                sytest::zeroSizeRows("IVSYSD8KT5", {{11, 51, "the plate's straight part"},
                                                    {13, 41, "the plate's back edge"},
                                                    {17, 21, "the slots"},
                                                    {20, 21, "the front face's distance from the end"},
                                                    {21, 31, "the cylinder's length"}}) +
                std::vector<Row>{
                    // A cylinder shorter than the front face's distance from the end stands apart in
                    // front of the plate (0.001 long it stood 50 before it): every code refuses it; one
                    // reaching back to the face exactly draws and builds.
                    sytest::refusedRow("IVSYSD8KT5", "small21", "V(21) = 0.001", 31,
                                       "the cylinder's length V(21) = 0.001 must reach back to the plate's front face, "
                                       "V(20) = 50 before the end face: the cylinder would stand apart from the plate"),
                    sytest::refusedRow("IVSYSD8KT5", "shortcylinder", "V(21) = 20", 11,
                                       "the cylinder's length V(21) = 20 must reach back to the plate's front face, "
                                       "V(20) = 50 before the end face: the cylinder would stand apart from the plate"),
                    sytest::refusedRow("IVSYSD8KT5", "shortcylinder", "V(21) = 20", 51,
                                       "the cylinder's length V(21) = 20 must reach back to the plate's front face, "
                                       "V(20) = 50 before the end face: the cylinder would stand apart from the plate"),
                    {.values = "IVSYSD8KT5",
                     .label = "cylinderatface",
                     .changes = "V(21) = 50",
                     .code = 31,
                     .at = Point{0, -60}},
                    {.values = "IVSYSD8KT5",
                     .label = "cylinderatface",
                     .changes = "V(21) = 50",
                     .code = 11,
                     .at = Point{0, -60, 0},
                     .solids = 14},
                    {.values = "IVSYSD8KT5",
                     .label = "cylinderatface",
                     .changes = "V(21) = 50",
                     .code = 13,
                     .at = Point{0, -60, 0},
                     .solids = 2}});
PARTTEST_FAMILY_TABLE(IVSYSD8KT5, kTable5);

// The coloured model of the worked example: the cylinder of radius 10 from x = 10 to 35; each
// screw head four solids standing on the front face x = T = 20 up to 26, 10 across, 10 below the
// axis and 20 to either side. The fixed-colour model: the plate T + KH = 26 thick, with straight
// corners, and the cylinder.
TEST(IVSYSD8KT1_Models, WorkedExample) {
    const parttest::Result& coloured = kTable1.result("IVSYSD8KT1", 11, "example");
    if (!coloured.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_NEAR(coloured.model->volumeWithBox(kExampleCylinder), kPi * 10 * 10 * 25, 0.1);
    const auto boxes = coloured.model->boxes();
    for (double z : {-20.0, 20.0}) {
        const Box head{20, -15, z - 5, 26, -5, z + 5};
        const auto pieces = parttest::within(boxes, head);
        EXPECT_EQ(pieces.size(), 4u) << z;
        EXPECT_TRUE(parttest::near(parttest::unite(pieces), head, 0.01)) << parttest::text(parttest::unite(pieces));
    }
    const auto fixed = kTable1.result("IVSYSD8KT1", 13, "example").model->boxes();
    EXPECT_TRUE(parttest::holds(fixed, {0, -40, -30, 26, 70, 30}));
}

// The plain cross of the coloured model: two arms 30 wide across the hub's circle 50, each
// 2 (15 sqrt(25² - 15²) + 25² asin(15/25)) in area, less their common square 30², along the
// cylinder's length 70.
TEST(IVSYSD8KT5_Models, PlainCross) {
    const parttest::Result& coloured = kTable5.result("IVSYSD8KT5", 11, "plaincross");
    if (!coloured.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double arm = 2 * (15 * 20 + 25 * 25 * std::asin(0.6));
    EXPECT_NEAR(coloured.model->volumeWithBox(kCylinder20), (2 * arm - 900) * 70, 1);
}

// The fixed-colour hub's contour crosses itself: four lines across the hub at y, z = +-D/2 and
// four arcs of the jaw circle DJ, each sweeping the long way round. The kernel takes the region
// the lines and arcs enclose together, the square D x D with its corners cut by the circle DJ:
// with D = 50 and DJ = 58 the lines meet the circle at s = sqrt(29² - 25²) from the axis, and a
// quarter of the section is 25 s + the circle's area between s and 25.
TEST(IVSYSD8KT3_Models, HubIsTheSquareCutByTheJawCircle) {
    const parttest::Result& r = kTable3.result("IVSYSD8KT3", 13);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double R = 29, h = 25, s = std::sqrt(R * R - h * h);
    auto F = [R](double z) { return (z * std::sqrt(R * R - z * z) + R * R * std::asin(z / R)) / 2; };
    EXPECT_NEAR(r.model->volumeWithBox(kCylinder20), 4 * (h * s + F(h) - F(s)) * 70, 0.5);
}

// The bottom view of IVSYSD8KT3 with AS = 60 and YS = 45: the screw heads stand on the front
// face (x = X - U = 40) at y = +-30, 16 across and 10 high.
TEST(IVSYSD8KT3, ScrewHeadsOfTheBottomView) {
    const parttest::Drawing& d = kTable3.result("IVSYSD8KT3", 61).drawing;
    for (double y : {38.0, 22.0, -22.0, -38.0}) EXPECT_EQ(d.horizontalAt(y), (std::pair{40.0, 50.0})) << y;
}

// The jawed end view with D = 80, S = 40, DJ = 100: h = sqrt(50² / 2) = 35.355; the upper left
// jaw runs out of the hub at I1 = (-sqrt(40² - 20²), 20) along y = 20 to I2 = (20 - 2h, 20), along
// its flat through (-h, h) to I3 = (-20, 2h - 20) and down x = -20 to I4 = (-20, 34.641); the
// other jaws are its mirror images (view 5, where the jaws lie over the plate).
TEST(IVSYSD8KT3, JawedEndViewOfTheWorkedExample) {
    const double h = std::sqrt(50.0 * 50.0 / 2), c = std::sqrt(40.0 * 40.0 - 20.0 * 20.0);
    EXPECT_NEAR(h, 35.355, 5e-4);
    EXPECT_NEAR(c, 34.641, 5e-4);
    const parttest::Drawing& d = kTable3.result("IVSYSD8KT3", 51, "widejaws").drawing;
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            EXPECT_EQ(d.lineEndsAt(sx * (2 * h - 20), sy * 20, 1e-6), 2) << sx << sy;  // I2
            EXPECT_EQ(d.lineEndsAt(sx * 20, sy * (2 * h - 20), 1e-6), 2) << sx << sy;  // I3
        }
    // The lines from the hub to I2 and I3 start at I1 and I4.
    EXPECT_EQ(d.lineEndsAt(-c, 20, 1e-6), 1);
    EXPECT_EQ(d.lineEndsAt(-20, c, 1e-6), 1);
}

// The plate end view with L = 200, E = 120, B = 160, K = 30, C = 140, RF = 10: the corners of
// the outline at (+-80, 80), (+-80, -90) and (+-70, -120), the taper's corner sharp and the front
// and back corners rounded with radius 10 (the back corner's angle is 108.43 degrees: its fillet
// leaves the back edge 10 / tan(54.22) = 7.208 short of the corner).
TEST(IVSYSD8KT2, PlateEndViewOfTheWorkedExample) {
    const parttest::Drawing& d = kTable2.result("IVSYSD8KT2", 41, "wideplate").drawing;
    EXPECT_EQ(d.lineEndsAt(80, -90), 2);
    EXPECT_EQ(d.lineEndsAt(-80, -90), 2);
    EXPECT_EQ(d.horizontalAt(80), (std::pair{-70.0, 70.0}));
    const double phi = std::acos(-10 / std::sqrt(10.0 * 10.0 + 30.0 * 30.0));
    const double back = 70 - 10 / std::tan(phi / 2);
    EXPECT_NEAR(d.horizontalAt(-120).first, -back, 1e-6);
    EXPECT_NEAR(d.horizontalAt(-120).second, back, 1e-6);
    EXPECT_EQ(d.arcsOfRadius(10), 4);
}

}  // namespace sd8_test
