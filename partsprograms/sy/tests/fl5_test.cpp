// IVSYFL5KT1 and IVSYFL5KT2 through the real part call: every code they answer on their main sets
// (base plate 160 with lobes 190 and 12 thick, top plate 140 cut by the circle 150 with its upper
// face at 90 and 12 thick, hub 100 to the spigot 80 ending at 100, ribs 10 thick at 5), the codes
// they do not, and facts of the views and models checked by hand. The information records lie
// half V11 (75) below the origin in every view from 2 to 7 and at the BOM point.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <tuple>
#include <utility>

#include "partrun/part_runner.h"
#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fl5_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4";
const Point kInfo{0, -75}, kBom{0, -75, 0};
// End views: the base plate's centre lines 3 beyond its lobe circle 190. The left view: the axis
// from 3 before the base plate to 3 beyond the spigot's end (100), across the lobes.
const parttest::Extents kEnd{-98, -98, 98, 98}, kLeft{-3, -95, 103, 95};
// The hub, the base plate, the four ribs (-15 .. -5 at the base plate 48 .. 94 from the axis,
// turned a quarter at a time) and the whole part.
const Box kHub{-50, -50, 12, 50, 50, 100}, kBase{-95, -95, 0, 95, 95, 12}, kWhole{-95, -95, 0, 95, 95, 100};
const std::vector<Box> kRibs{
    {-15, 48, 12, -5, 94, 78}, {-94, -15, 12, -48, -5, 78}, {5, -94, 12, 15, -48, 78}, {48, 5, 12, 94, 15, 78}};

std::vector<Row> rows(const std::string& family, int solids, const std::vector<Box>& plates) {
    std::vector<Box> boxes{kHub, kBase};
    boxes.insert(boxes.end(), plates.begin(), plates.end());
    boxes.insert(boxes.end(), kRibs.begin(), kRibs.end());
    std::vector<Row> r;
    for (int mode : {1, 3}) {
        r.push_back({.values = family,
                     .code = 10 + mode,
                     .at = kBom,
                     .solids = solids,
                     .styles = {{kBody, solids}},
                     .boxes = boxes,
                     .whole = kWhole});
        r.push_back({.values = family, .code = 20 + mode, .at = kInfo, .extents = kEnd});
        r.push_back({.values = family, .code = 40 + mode, .at = kInfo, .extents = kLeft});
        r.push_back({.values = family, .code = 70 + mode, .at = kInfo, .extents = kEnd});
    }
    for (int code : {31, 51, 61}) r.push_back({.values = family, .code = code, .status = kNotServed, .at = kInfo});
    // A view outside 1 to 7 writes the information entity at the origin; modes 0 and 2 nothing.
    r.push_back({.values = family, .code = 81, .status = kNotServed, .at = Point{0, 0}});
    r.push_back({.values = family, .code = 22, .status = kNotServed});
    r.push_back({.values = family, .code = 20, .status = kNotServed});
    return r;
}

// A recess mouth V(25) = 90 wider than the spigot 80 ends the spigot in the edge where the cone
// from the recess bottom 60 meets its side, 20 (80 - 60)/(90 - 60) above the bottom at 80: the hub
// reaches 93.33, the end views draw the circle 80 alone, IVSYFL5KT2's left view its cylindrical
// recess from that edge (it was refused). At 100 the edge would lie on the top plate's face 90, the
// cone cutting into the plate: refused by name.
void mouthRows(std::vector<Row>& r, const std::string& family, int solids) {
    for (int code : {11, 21, 41, 71})
        r.push_back(
            {.values = family,
             .label = "widemouth",
             .changes = "V(25) = 90",
             .code = code,
             .at = code == 11 ? kBom : kInfo,
             .solids = code == 11 ? solids : -1,
             .boxes = code == 11 ? std::vector<Box>{{-50, -50, 12, 50, 50, 100 - 20.0 / 3}} : std::vector<Box>{}});
    r.push_back({.values = family,
                 .label = "platemouth",
                 .changes = "V(25) = 100",
                 .code = 41,
                 .status = parttest::kRefused,
                 .fault = family + ": the recess V(25) = 100 at the end face, no narrower than the spigot V(12) = 80, "
                                   "meets the spigot's side at 90, where the spigot ends"});
}

// IVSYFL5KT1's top plate: the square 140 whose corners the circle 150 cuts, 78 to 90.
std::vector<Row> rows1() {
    std::vector<Row> r = rows("IVSYFL5KT1", 7, {{-70, -70, 78, 70, 70, 90}});
    // A corner circle 130 inside the top plate's square 140 (the slots' ends 110 inside it) cuts no
    // corner: the top plate is the circle, built and drawn in every code (it was refused), the
    // ribs reaching its edge; ribs past it are refused by name.
    for (int code : {11, 21, 41, 71})
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "roundtopplate",
                     .changes = "V(11) = 130\nV(14) = 110",
                     .code = code,
                     .at = Point{0, -65, 0},
                     .solids = code == 11 ? 7 : -1,
                     .boxes = code == 11 ? std::vector<Box>{{-65, -65, 78, 65, 65, 90}} : std::vector<Box>{}});
    // Slots inside the corner circle 162.5 whose end circles (V(14) = 148, V(17) = 12) reach the
    // square 116.5's sides cut its corners off: the models failed "the top plate was not built"
    // while the views drew the size (a sweep); refused in every code.
    for (int code : {11, 21})
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "slotpastside",
                     .changes = "V(11) = 162.5\nV(14) = 148\nV(17) = 12\nV(32) = 116.5",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL5KT1: the slots' outer ends V(14) = 148 with V(17) = 12 inside the corner circle "
                              "must lie inside the square V(32) = 116.5: V(14) sqrt(1/2) + V(17) = 116.652 reaches its "
                              "sides and cuts the corner off"});
    mouthRows(r, "IVSYFL5KT1", 7);
    r.push_back({.values = "IVSYFL5KT1",
                 .label = "ribspastroundplate",
                 .changes = "V(11) = 130\nV(14) = 110\nV(29) = 60",
                 .code = 21,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL5KT1: the ribs' outer faces V(29) + V(30) = 70 must lie inside the round top plate "
                          "V(11) = 130"});
    // The base plate is its square 160 united with the lobe circle: a circle 230 past the square's
    // corners (226.3) is the plate alone, one of 150 inside the square leaves the square with its
    // corners filleted; both build and draw (they were refused), the end views' centre lines 3
    // beyond the plate, the left view across it.
    struct Plate {
        const char *label, *lobes;
        double half;
    };
    for (const Plate& p : {Plate{"lobespastcorners", "V(20) = 230", 115}, Plate{"lobesinsquare", "V(20) = 150", 80}}) {
        const double half = p.half;
        r.push_back({.values = "IVSYFL5KT1",
                     .label = p.label,
                     .changes = p.lobes,
                     .code = 11,
                     .at = Point{0, -75, 0},
                     .solids = 7,
                     .boxes = {{-half, -half, 0, half, half, 12}}});
        r.push_back({.values = "IVSYFL5KT1",
                     .label = p.label,
                     .changes = p.lobes,
                     .code = 21,
                     .at = Point{0, -75},
                     .extents = parttest::Extents{-half - 3, -half - 3, half + 3, half + 3}});
    }
    // A corner fillet 40 longer than the square's straight pieces between the lobe circle 190 and
    // the corner (28.77) shrinks to their length in the model and the end views (it was refused).
    for (int code : {11, 21})
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "widecornerfillet",
                     .changes = "V(21) = 40",
                     .code = code,
                     .at = code == 11 ? kBom : kInfo,
                     .solids = code == 11 ? 7 : -1,
                     .boxes = code == 11 ? std::vector<Box>{kBase} : std::vector<Box>{}});
    // A corner circle 600 past the square's corners cuts none: the top plate is the square 140,
    // built and drawn (it was refused); its slots must then lie inside the square's corners.
    for (int code : {11, 21})
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "squaretopplate",
                     .changes = "V(11) = 600",
                     .code = code,
                     .at = Point{0, -300, 0},
                     .solids = code == 11 ? 7 : -1,
                     .boxes = code == 11 ? std::vector<Box>{{-70, -70, 78, 70, 70, 90}} : std::vector<Box>{}});
    r.push_back({.values = "IVSYFL5KT1",
                 .label = "slotspastsquare",
                 .changes = "V(11) = 600\nV(14) = 180",
                 .code = 71,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL5KT1: the slot ends' outer circle V(14) = 180 must be below sqrt 2 (V(32) - V(17)) = "
                          "178.191"});
    // Slots ending inside the corner circle but past its 20 chords (144 of 144.5) crossed the
    // models' plate outline, which was not built naming no value: refused by name in every code;
    // inside the chords (145.8) they build.
    for (int code : {11, 21})
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "slotsinchords",
                     .changes = "V(11) = 144.5",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault =
                         "IVSYFL5KT1: the slots' outer ends V(14) + V(17) = 144 must lie inside the corner circle's "
                         "20 chords 0.98769 V(11) = 142.721"});
    r.push_back({.values = "IVSYFL5KT1",
                 .label = "slotsinsidechords",
                 .changes = "V(11) = 145.8",
                 .code = 11,
                 .at = Point{0, -72.9, 0},
                 .solids = 7});
    // Just inside the corner circle's diagonal view 2 draws.
    r.push_back(
        {.values = "IVSYFL5KT1", .label = "corners197", .changes = "V(11) = 197", .code = 21, .at = Point{0, -98.5}});
    // Slots whose outer ends reach the corner circle (140 + 14 past 150) open through the corner
    // arcs, ones whose inner ends reach the bore (90 - 14 inside 80) end on the spigot, and both
    // at once cut the top plate into four pieces, each from one slot to the next (they were
    // refused); a slot ending in the bore must reach out of it.
    struct Slots {
        const char *label, *changes;
        int solids;
    };
    // Inner ends whose walls start past the corner circle (V(18) = 149.5, 74.75 and 7 across from
    // the axis, beyond 75) leave the slots no walls: their end circles alone notch the plate's edge
    // (the walls ran back on themselves and the plate was not valid), down to ends just inside the
    // circle (163.9 - 14 below 150).
    for (const Slots& s :
         {Slots{"slotsopen", "V(14) = 140", 7}, Slots{"slotsinbore", "V(18) = 90", 7},
          Slots{"slotsthrough", "V(14) = 140\nV(18) = 90", 10}, Slots{"slotendsnotch", "V(14) = 170\nV(18) = 149.5", 7},
          Slots{"slotendsnotchshallow", "V(14) = 180\nV(18) = 163.9", 7}})
        for (int code : {11, 21, 71})
            r.push_back({.values = "IVSYFL5KT1",
                         .label = s.label,
                         .changes = s.changes,
                         .code = code,
                         .at = code == 11 ? Point{0, -75, 0} : kInfo,
                         .solids = code == 11 ? s.solids : -1});
    r.push_back({.values = "IVSYFL5KT1",
                 .label = "slotsinsidebore",
                 .changes = "V(18) = 70\nV(14) = 78",
                 .code = 21,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL5KT1: the slot ends' outer circle V(14) = 78 must be above the bore V(12) = 80"});
    // Slot ends' circles given the other way round (V(18) = 130 outside V(14) = 100) are the same
    // slots, drawn and built as the main set's; V(18) = 400 past V(14) runs them out through the
    // plate (they were refused). Circles alike leave the slots no length: refused in every code.
    for (int code : {11, 21, 71}) {
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "swappedslotends",
                     .changes = "V(14) = 100\nV(18) = 130",
                     .code = code,
                     .at = code == 11 ? Point{0, -75, 0} : kInfo,
                     .solids = code == 11 ? 7 : -1});
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "wideinnerslots",
                     .changes = "V(18) = 400",
                     .code = code,
                     .at = code == 11 ? Point{0, -75, 0} : kInfo,
                     .solids = code == 11 ? 7 : -1});
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "slotsmissplate",
                     .changes = "V(14) = 180\nV(18) = 164",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL5KT1: the slots' inner ends V(18) - V(17) = 150 must lie inside the corner "
                              "circle V(11) = 150: the slots cut the plate"});
        r.push_back({.values = "IVSYFL5KT1",
                     .label = "slotsnolength",
                     .changes = "V(18) = 130",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL5KT1: the slot ends' circles V(18) = 130 and V(14) = 130 must differ: the slots "
                              "between them have no length"});
    }
    return r;
}
const parttest::Table kTable1("IVSYFL5KT1", rows1());
PARTTEST_FAMILY_TABLE(IVSYFL5KT1, kTable1);

// IVSYFL5KT2's four sector plates: each from the left or right edge (70) to the corner circle's
// crossing of the top or bottom edge beyond the axis (the square root of 75² - 70²).
const double g = std::sqrt(75.0 * 75 - 70 * 70);
std::vector<Row> rows2() {
    std::vector<Row> r =
        rows("IVSYFL5KT2", 10,
             {{-70, 0, 78, g, 70, 90}, {-70, -70, 78, g, 0, 90}, {-g, 0, 78, 70, 70, 90}, {-g, -70, 78, 70, 0, 90}});
    mouthRows(r, "IVSYFL5KT2", 10);
    r.push_back(
        {.values = "IVSYFL5KT2", .label = "widecornerfillet", .changes = "V(21) = 40", .code = 71, .at = kInfo});
    // A hub at the base plate wider than the top plate leaves the ribs no top edge: the model
    // built no rib, naming no value; refused by name in every code, and a hub just inside the
    // plate's side builds.
    r.push_back({.values = "IVSYFL5KT2",
                 .label = "hubpastplate",
                 .changes = "V(24) = 168",
                 .code = 11,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL5KT2: the top plate's side V(32)/2 = 70 must stand above the hub's cylinder V(24)/2 - "
                          "2 = 82, where the ribs stand on it"});
    r.push_back({.values = "IVSYFL5KT2",
                 .label = "hubinplate",
                 .changes = "V(24) = 142",
                 .code = 11,
                 .at = kBom,
                 .solids = 10});
    r.push_back(
        {.values = "IVSYFL5KT2",
         .label = "widerecess",
         .changes = "V(13) = 240",
         .code = 21,
         .status = parttest::kRefused,
         .fault =
             "IVSYFL5KT2: the recess at its bottom, inside the spigot's wall down to the top plate, V(13) = 240 must "
             "be below V(12) = 80"});
    // Notches whose inner edges lie nearer the axis than the corner circle's crossing with the top
    // edge (V(13) = 52, or V(11) = 172 for both edges) open through the top edge: drawn in every
    // code (they were refused, having failed in the 2D interface).
    for (const auto& [label, changes, info] :
         {std::tuple{"narrowrecess", "V(13) = 52", -75.0}, std::tuple{"widecorners", "V(11) = 172", -86.0}})
        for (int code : {21, 71})
            r.push_back(
                {.values = "IVSYFL5KT2", .label = label, .changes = changes, .code = code, .at = Point{0, info}});
    r.push_back({.values = "IVSYFL5KT2", .label = "recess54", .changes = "V(13) = 54", .code = 21, .at = kInfo});
    r.push_back({.values = "IVSYFL5KT2",
                 .label = "thickbase",
                 .changes = "V(22) = 48",
                 .code = 11,
                 .status = parttest::kRefused,
                 .fault = "IVSYFL5KT2: the base plate's thickness V(22) = 48 must be below V(27) = 40"});
    // The model's notches' edges (29.77 and 43.77 from the axis) open through the corner arc while
    // it crosses the top edge nearer the axis than 29.77, and through the top edge beside it: a
    // corner circle of 167.5 (45.97) builds (its sector plates were once not built, naming no
    // value, then refused); so does one of 152 (29.09).
    r.push_back({.values = "IVSYFL5KT2",
                 .label = "notchespasttop",
                 .changes = "V(11) = 167.5",
                 .code = 11,
                 .at = Point{0, -83.75, 0},
                 .solids = 10});
    // A bore reaching past the notches' round ends (104 - 14 = 90) cuts each sector plate in two
    // along its notch: crossing the round ends (92) or the notches' inner edges (100), built
    // with eight plate pieces (it was refused); on the ends (90) the pieces meet at the notches' tips.
    for (const auto& [label, bore] :
         {std::pair{"boreacrossnotchends", "V(12) = 92"}, std::pair{"boreacrossnotchedges", "V(12) = 100"}})
        r.push_back({.values = "IVSYFL5KT2",
                     .label = label,
                     .changes = bore,
                     .code = 11,
                     .at = Point{0, -75, 0},
                     .solids = 14});
    r.push_back({.values = "IVSYFL5KT2",
                 .label = "boreonnotchends",
                 .changes = "V(12) = 90",
                 .code = 11,
                 .at = Point{0, -75, 0},
                 .solids = 14});
    // The notches' round ends may reach past the corner circle while their outer sides' ends lie
    // inside it: on the round plate V(11) = 116.5 (ends 7 past it, refused once) and on the main
    // plate with V(14) = 138 the notches draw and build. Where the outer sides' ends lie past the
    // circle the round ends open through it, the notches keeping their inner sides (they were
    // refused): in the model at V(14) = 140 and 159, in the model and the end views on the round
    // plate 111; at V(14) = 160 the inner sides' ends lie past the circle too, and every code
    // refuses, as where the bore reaches into the notches (V(14) = 94 on the plate 104: the model's
    // plates split by it keep both sides).
    for (const auto& [label, changes, y] :
         {std::tuple{"notchendspastroundplate", "V(11) = 116.5", -58.25},
          std::tuple{"notchendspastarc", "V(14) = 138", -75.0}, std::tuple{"notchsidespastarc", "V(14) = 140", -75.0},
          std::tuple{"notchsidespastarc159", "V(14) = 159", -75.0},
          std::tuple{"roundendsopen", "V(11) = 111\nV(25) = 49.5", -55.5}}) {
        r.push_back({.values = "IVSYFL5KT2",
                     .label = label,
                     .changes = changes,
                     .code = 11,
                     .at = Point{0, y, 0},
                     .solids = 10});
        for (int code : {21, 71})
            r.push_back({.values = "IVSYFL5KT2", .label = label, .changes = changes, .code = code, .at = Point{0, y}});
    }
    for (int code : {11, 21})
        r.push_back({.values = "IVSYFL5KT2",
                     .label = "notchinnersidespastarc",
                     .changes = "V(14) = 160",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL5KT2: the notch ends' circle V(14) = 160 must keep the notches' round ends inside "
                              "the top plate: their outer sides end past the corner circle V(11) = 150, and their "
                              "inner sides in the model, at V(14)/2 sin 45 - V(17)/2 = 49.5685 from the axis, end at "
                              "V(14)/2 sin 45 = 56.5685, which must be below 56.2846, where they meet the plate's "
                              "edge"});
    for (int code : {11, 71})
        r.push_back({.values = "IVSYFL5KT2",
                     .label = "notchsidespastboreplate",
                     .changes = "V(14) = 94\nV(11) = 104",
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = "IVSYFL5KT2: the notch ends' circle V(14) = 94 must keep the notches' round ends inside "
                              "the corner circle V(11) = 104 where the bore V(12) = 80 reaches into them: their outer "
                              "sides in the model, at V(14)/2 sin 45 + V(17)/2 = 40.234 from the axis, end at V(14)/2 "
                              "sin 45 = 33.234, which must be below sqrt((V(11)/2)^2 - (V(14)/2 sin 45 + V(17)/2)^2) "
                              "= 32.9427"});
    r.push_back({.values = "IVSYFL5KT2",
                 .label = "corners152",
                 .changes = "V(11) = 152",
                 .code = 11,
                 .at = Point{0, -76, 0},
                 .solids = 10});
    return r;
}
const parttest::Table kTable2("IVSYFL5KT2", rows2());
PARTTEST_FAMILY_TABLE(IVSYFL5KT2, kTable2);

// The solids' boxes as the kernel reports them.
json boxes(const parttest::Table& t, int code) {
    json b = json::array();
    for (const json& s : t.result(t.family(), code).report["model"]["solids"]) b.push_back(s["box"]);
    return b;
}

// Both modes build the one model, into the set "IVSYFL5KT1" also for IVSYFL5KT2.
void oneModelInSetIVSYFL5KT1(const parttest::Table& t) {
    EXPECT_EQ(boxes(t, 11), boxes(t, 13));
    EXPECT_EQ(t.result(t.family(), 11).report["model"]["sets"], json::array({"IVSYFL5KT1"}));
}
TEST(IVSYFL5KT1, BothModesBuildTheOneModel) { oneModelInSetIVSYFL5KT1(kTable1); }
TEST(IVSYFL5KT2, BothModesBuildTheOneModelOfIVSYFL5KT1sSet) { oneModelInSetIVSYFL5KT1(kTable2); }

// The front views: the top plate's bore circles 60, 66 and 80 with the pitch circles as centre
// lines (IVSYFL5KT1: its slots' 100 and 130; IVSYFL5KT2: its notches' 104). The rear views: the
// base plate lies in front and hides the top plate and the ribs whole; its outline has two lobe
// arcs and a corner fillet in each quarter.
void plateLevels(const parttest::Table& t, int circles, int pitchCircles) {
    const auto& front = t.result(t.family(), 21);
    EXPECT_EQ(front.count("CIRCLE"), circles);
    EXPECT_EQ(front.count("CIRCLE f5"), pitchCircles);
    const auto& rear = t.result(t.family(), 71);
    EXPECT_EQ(rear.count("CIRCLE"), 0);
    EXPECT_EQ(rear.count("ARC"), 12);
}
TEST(IVSYFL5KT1, TopPlateInFrontOfTheBasePlateAndBehindItFromTheRear) { plateLevels(kTable1, 5, 2); }
TEST(IVSYFL5KT2, TopPlateInFrontOfTheBasePlateAndBehindItFromTheRear) { plateLevels(kTable2, 4, 1); }

// A blank weight text writes no "stl_weight" and leaves the weight's places empty, also right
// after a part that had a weight, in the same process.
TEST(IVSYFL5KT2, BlankWeightAfterAPartWithAWeight) {
    const std::filesystem::path out = kTable2.result("IVSYFL5KT2", 21).out.parent_path() / "in-turn";
    const parttest::Series& series = kTable2.series();
    std::string error;
    auto run = [&](const char* family, int code) {
        partrun::RunRequest q{.library = series.library,
                              .family = family,
                              .code = code,
                              .values = parttest::valueFile(series, family),
                              .out = out};
        const auto report = partrun::runHere(q, &error);
        EXPECT_TRUE(report) << error;
        return report ? json::parse(*report) : json();
    };
    for (int code : {11, 21}) {
        run("IVSYFL5KT1", code);
        const json r = run("IVSYFL5KT2", code);
        if (code == 11) {
            const json& bom = r["model"]["bom_points"][0];
            EXPECT_EQ(bom["fields"][6], " ");
            EXPECT_TRUE(bom["params"].empty());
        } else {
            EXPECT_EQ(r["info"][0]["entries"][0]["text"], "Intermediate flange [TVL-FL5-150-2]|Notched top plate|");
            EXPECT_TRUE(r["info"][0]["params"].empty());
        }
    }
}

// Through the parts library of the tests that watches the view value: the base plate and the top
// plate on their levels, the top plate first from the rear; the left view on one level under the
// root's half turn of the reference position; everything taken back after each request.
parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    return s;
}
const parttest::Table kWatch("IVSYFL5KT2",
                             {{.values = "IVSYFL5KT2", .code = 21, .at = kInfo},
                              {.values = "IVSYFL5KT2", .code = 41, .at = kInfo},
                              {.values = "IVSYFL5KT2", .code = 71, .at = kInfo}},
                             watched());
PARTTEST_FAMILY_TABLE(IVSYFL5KT2_Watched, kWatch);

TEST(IVSYFL5KT2_Watched, PlatesOnTheirLevelsAndTheViewValueBack) {
    EXPECT_EQ(parttest::watch::silhouettes(kWatch, 21), " +1 +2");
    EXPECT_EQ(parttest::watch::silhouettes(kWatch, 41), " +1");
    EXPECT_EQ(parttest::watch::silhouettes(kWatch, 71), " +1 +2");
    for (int code : {21, 41, 71})
        EXPECT_NE(kWatch.result("IVSYFL5KT2", code).err.find(parttest::watch::kBack), std::string::npos) << code;
}

}  // namespace fl5_test
