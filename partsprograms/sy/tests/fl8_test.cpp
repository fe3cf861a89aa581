// IVSYFL8KT through the real part call: the flange drawn in 2D only, on its main set (the size
// S11 = 160 with the flange S12 = 120: chamfers on the circle 160, bulges 130, lugs of radius 12 on
// the circle 140 from 45 degrees, foot 90 wide to -62, hub 110, length 50), on the same values with
// S11 = 160.0001 (the front view of every other size) and with S12 = 120.5 (the lug plate's upper
// edge from the web). View 1 writes the BOM point half S19 below the origin and answers 3. Through
// the watched parts library: the view value of each silhouette and after each view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "parttest/family_table.h"
#include "parttest/watch.h"

namespace fl8_test {

using nlohmann::json;
using parttest::kNotServed;
using parttest::Point;
using parttest::Row;

constexpr double kRad = 0.01745329238474369;
const Point kBelow{0, -55}, kAtO{0, 0}, kAbove{0, 50};
// IVSYFL8KT_VIEW2_B: the bulges 65 beyond the lugs on 140 (70 cos 45 + 12 = 61.5); the foot 90.
const parttest::Extents kFrontB{-65, -65, 90, 65};
// Rear: the main cross 0.55 S19 = 60.5 beyond the hub 55; with S25 = 165 the circle S36 = 130.
const parttest::Extents kRear{-60.5, -60.5, 60.5, 60.5}, kRear165{-65, -65, 65, 65};
// Side views: the flange's bulges +-65 across the axis, the axis line 0.05 S23 = 2.5 beyond 0 and
// 50, the frame turned by -90 (top), 0 (left), 180 (right) and 90 (bottom); the bottom view's edge
// at -S17 = -90 across the axis (on the foot's side, +x on the sheet).
const parttest::Extents kTop{-65, -52.5, 65, 2.5}, kLeft{-2.5, -65, 52.5, 65}, kRight{-52.5, -65, 2.5, 65},
    kBottom{-65, -2.5, 90, 52.5};

std::vector<Row> rows() {
    std::vector<Row> r;
    // The lugs' arcs bound the front view of the size 160, whose extents ezdxf gives only to 1e-3.
    r.push_back({.values = "IVSYFL8KT", .code = 21, .at = kBelow});
    r.push_back({.values = "IVSYFL8KT-B", .code = 21, .at = kBelow, .extents = kFrontB});
    r.push_back({.values = "IVSYFL8KT-C", .code = 31, .at = kAtO, .extents = kTop});
    r.push_back({.values = "IVSYFL8KT-C", .code = 41, .at = kBelow, .extents = kLeft});
    r.push_back({.values = "IVSYFL8KT",
                 .label = "S25of165",
                 .changes = "V(25) = 165",
                 .code = 71,
                 .at = kBelow,
                 .extents = kRear165});
    for (int mode : {1, 3}) {
        r.push_back({.values = "IVSYFL8KT",
                     .code = 10 + mode,
                     .status = kNotServed,
                     .at = Point{0, -55, 0},
                     .bomPointFirst = true});
        r.push_back({.values = "IVSYFL8KT", .code = 30 + mode, .at = kAtO, .extents = kTop});
        r.push_back({.values = "IVSYFL8KT", .code = 40 + mode, .at = kBelow, .extents = kLeft});
        r.push_back({.values = "IVSYFL8KT", .code = 50 + mode, .at = kBelow, .extents = kRight});
        r.push_back({.values = "IVSYFL8KT", .code = 60 + mode, .at = kAbove, .extents = kBottom});
        r.push_back({.values = "IVSYFL8KT", .code = 70 + mode, .at = kBelow, .extents = kRear});
    }
    r.push_back({.values = "IVSYFL8KT", .code = 23, .at = kBelow});
    // The front view's lugs between 0 and 90 degrees, their roots inside the lug circle: refused
    // naming the rule (the view failed in a 2D routine).
    for (auto [label, changes, fault] : {
             std::tuple{"backlug", "V(34) = 180", "the first lug's angle V(34) = 180 must be below 90"},
             {"wideroots", "V(36) = 520",
              "the lug roots' circle V(36) = 520 must be below V(43) + 2 V(18) = 189 (the lug circle 140 drawn as "
              "165)"},
             // The size 160 joins the lug below to the foot and the lug above to the web: the foot's
             // bottom edge and the web's rising edge must cross their lug's end (each failed in a 2D
             // intersection); the main set crosses both.
             {"deepfoot", "V(15) = 288",
              "the foot's bottom edge 10 - V(15) = -278 across the foot's width V(17) = 90 must cross the lower lug's "
              "end of radius V(18) = 12 on the lug circle V(43) = 165"},
             // An edge so steep that it passes over the lug with the lug's root standing highest
             // across it has no end on the lug.
             {"steepweb", "V(42) = 60",
              "the web's rising edge V(42) = 60 degrees from V(39) = 55 must meet the upper lug's end"},
             // Chamfers on a circle less than 0.7071 times the flange's width leave its sides no
             // length (square corners of bulges within the sides: the chamfers meet on the axes).
             {"shortsides", "V(11) = 161\nV(43) = 80\nV(18) = 20\nV(36) = 110",
              "IVSYFL8KT_VIEW2_B: the chamfers' circle V(43) = 80 must be above 0.7071 V(12) = 84.8528, where its "
              "chamfers leave the flange's sides some length"},
         })
        r.push_back({.values = "IVSYFL8KT",
                     .label = label,
                     .changes = changes,
                     .code = 21,
                     .status = parttest::kRefused,
                     .fault = std::string("IVSYFL8KT: ") + fault});
    // The flange's shape is refused alike in the views that do not draw the lugs' ends (they drew a
    // size the front view refuses).
    for (auto [label, changes, code, fault] :
         {std::tuple{"wideroots", "V(36) = 520", 31,
                     "the lug roots' circle V(36) = 520 must be below V(43) + 2 V(18) = 189 (the lug circle 140 drawn "
                     "as 165)"},
          {"deepfoot", "V(15) = 288", 51, "the foot's bottom edge 10 - V(15) = -278 across the foot's width"}})
        r.push_back({.values = "IVSYFL8KT",
                     .label = label,
                     .changes = changes,
                     .code = code,
                     .status = parttest::kRefused,
                     .fault = std::string("IVSYFL8KT: ") + fault});
    r.push_back({.values = "IVSYFL8KT", .label = "web14", .changes = "V(42) = 14", .code = 21, .at = kBelow});
    // Outlines past the main set's (each refused before): a flange narrower than the bulges'
    // circle over sqrt 2, which holds its square (91.5: the flange round, its side views without
    // edges); bulges within the flange's sides (the chamfered square alone, one edge in the side
    // views where the chamfers start); lug roots past the ends of the lugs' half circles (each lug
    // a cap above the circle, one side still straight at 25 degrees; the size 160's lugs joined to
    // the foot and the web as caps too); the web starting above the bulges; a hub short of the
    // upper lug, the web's rising edge drawn on to it.
    for (auto [label, changes] : {std::pair{"narrowflange", "V(12) = 91.5"},
                                  {"bulgesinside", "V(36) = 110"},
                                  {"lugcaps", "V(11) = 161\nV(36) = 146\nV(34) = 25\nV(12) = 130"},
                                  {"highweb", "V(11) = 161\nV(39) = 70"},
                                  {"joinedlugcaps", "V(43) = 150\nV(36) = 160\nV(39) = 50"}})
        for (int code : {21, 41})
            r.push_back({.values = "IVSYFL8KT", .label = label, .changes = changes, .code = code, .at = kBelow});
    r.push_back(
        {.values = "IVSYFL8KT", .label = "smallhub", .changes = "V(19) = 95.5", .code = 21, .at = Point{0, -47.75}});
    // The size 160's web edge rising from lower (52) or flatter (11 degrees), or towards a larger lug
    // end (14), passes below the upper lug's half circle and meets its straight side (each refused
    // before).
    for (auto [label, changes] :
         {std::pair{"lowweb", "V(39) = 52"}, {"flatweb", "V(42) = 11"}, {"lugend14", "V(18) = 14"}})
        for (int code : {21, 41})
            r.push_back({.values = "IVSYFL8KT", .label = label, .changes = changes, .code = code, .at = kBelow});
    // The size 160's foot and web meeting their lugs otherwise than across the half circles (each
    // refused before): the foot's right side running into the lug that holds its corner (49), the
    // bottom edge meeting the side of a lug hanging below it (55), a foot holding its whole lug (the
    // lug circle 113: caps, the web's edge over the upper cap, dropping onto its start); the web's
    // edge entering the lug through its root (from 37) or passing over it and dropping onto the
    // half circle (16 and 22.5 degrees, from 82.5); lug ends of radius 48 holding the foot's corner
    // and the web's start; the lug circle 560, its lugs long arms whose sides cross the foot's
    // bottom edge; a foot whose bottom edge stays above the whole lug, drawn apart from it as the
    // other sizes draw them; a foot 46 wide whose right side runs through the lug and out of its
    // inner side just above the foot's corner; lug roots on 177, inside the lugs drawn on 165 (and
    // refused before against 140).
    for (auto [label, changes] : {std::pair{"footintolug", "V(17) = 49"},
                                  {"widelugends", "V(18) = 48"},
                                  {"widelugcircle", "V(43) = 560"},
                                  {"footabovelug", "V(15) = 40"},
                                  {"footthroughlug", "V(17) = 46"},
                                  {"roots177", "V(36) = 177"},
                                  {"lugbelowfoot", "V(15) = 55"},
                                  {"lugcircle113", "V(43) = 113"},
                                  {"webthroughroot", "V(39) = 37"},
                                  {"webover16", "V(42) = 16"},
                                  {"webover22", "V(42) = 22.5"},
                                  {"highweb82", "V(39) = 82.5"}})
        for (int code : {21, 41})
            r.push_back({.values = "IVSYFL8KT", .label = label, .changes = changes, .code = code, .at = kBelow});
    r.push_back({.values = "IVSYFL8KT", .label = "flange114", .changes = "V(12) = 114", .code = 21, .at = kBelow});
    // Square corners: the size 160 on a flange 100 wide, and the other sizes' chamfers' circle V(43)
    // of 180 past the corners of the flange 120.
    for (int code : {21, 41})
        r.push_back(
            {.values = "IVSYFL8KT", .label = "flange100", .changes = "V(12) = 100", .code = code, .at = kBelow});
    r.push_back({.values = "IVSYFL8KT",
                 .label = "lugcircle180",
                 .changes = "V(11) = 161\nV(43) = 180",
                 .code = 21,
                 .at = kBelow});
    r.push_back({.values = "IVSYFL8KT", .code = 81, .status = kNotServed, .at = kAtO});
    r.push_back({.values = "IVSYFL8KT", .code = 22, .status = kNotServed});
    // Ten times the size, the chamfer circle 1600 draws the front view of the other sizes, whole.
    r.push_back(parttest::scaledCopy({.values = "IVSYFL8KT", .code = 21, .at = kBelow}, parttest::kTenfold,
                                     {16, 24, 27, 31, 33, 34, 37, 38, 40}));
    return r;
}

const parttest::Table kTable("IVSYFL8KT", rows());
PARTTEST_FAMILY_TABLE(IVSYFL8KT, kTable);

// The distances from O of the centres of the arcs of the radius.
std::multiset<double> arcCentres(const parttest::Drawing& d, double radius) {
    std::multiset<double> out;
    for (const json& a : d.of("ARC"))
        if (std::fabs(a["radius"].get<double>() - radius) < 1e-6)
            out.insert(std::round(std::hypot(a["center"][0].get<double>(), a["center"][1].get<double>()) * 1e4) / 1e4);
    return out;
}

// S11 = 160 exactly draws IVSYFL8KT_VIEW2, which reads the lug circle 140 as 165; 160.0001 draws
// IVSYFL8KT_VIEW2_B with the lugs on 140. Either way the lugs' rounded ends have the radius S18.
TEST(IVSYFL8KT, SizeOf160ExactlyPutsTheLugsOnTheCircle165) {
    for (const auto& [values, r] : {std::pair{"IVSYFL8KT", 82.5}, {"IVSYFL8KT-B", 70.0}}) {
        const std::multiset<double> c = arcCentres(kTable.result(values, 21).drawing, 12);
        ASSERT_FALSE(c.empty()) << values;
        EXPECT_EQ(*c.begin(), r) << values;
        EXPECT_EQ(*c.rbegin(), r) << values;
    }
}

// The lug plate's upper edge (S21 to S30 = 20 to 35 along the axis): S12 = 120 exactly at
// h = cos 45 x 140 / 2 + 12; 120.5 at S39 + 2 S32 tan S42 = 55 + 18 tan 15 (left view, unturned).
TEST(IVSYFL8KT, FlangeOf120PutsTheLugPlatesUpperEdgeAtTheLugs) {
    const double h = std::cos(45 * kRad) * 70 + 12, web = 55 + 18 * std::tan(15 * kRad);
    for (const auto& [values, y] : {std::pair{"IVSYFL8KT", h}, {"IVSYFL8KT-C", web}}) {
        const auto [from, to] = kTable.result(values, 41).drawing.horizontalAt(y);
        EXPECT_NEAR(from, 20, 1e-6) << values;
        EXPECT_NEAR(to, 35, 1e-6) << values;
    }
}

// Rear view: S25 = 165 exactly adds the circle S36 at level 0; each threaded hole M8 is a full
// circle of radius 4 and a three-quarter arc of 0.85 x 8 / 2; the plain holes 11 on the circle 96.
TEST(IVSYFL8KT, RearViewThreadedHolesAndTheCircleOfLevelZero) {
    const auto radii = kTable.result("IVSYFL8KT", 71).drawing.circleRadii();
    EXPECT_EQ(radii.count(65), 0u);
    EXPECT_EQ(kTable.result("IVSYFL8KT", 71, "S25of165").drawing.circleRadii().count(65), 1u);
    EXPECT_EQ(kTable.result("IVSYFL8KT", 71).drawing.arcsOfRadius(0.85 * 4), 4);
    EXPECT_EQ(radii.count(4), 4u);
    EXPECT_EQ(radii.count(5.5), 4u);
}

parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    return s;
}

const parttest::Table kWatch("IVSYFL8KT",
                             {
                                 {.values = "IVSYFL8KT", .code = 21, .at = kBelow},
                                 {.values = "IVSYFL8KT-B", .code = 21, .at = kBelow},
                                 {.values = "IVSYFL8KT", .code = 31, .at = kAtO},
                                 {.values = "IVSYFL8KT", .code = 41, .at = kBelow},
                                 {.values = "IVSYFL8KT", .code = 51, .at = kBelow},
                                 {.values = "IVSYFL8KT", .code = 61, .at = kAbove},
                                 {.values = "IVSYFL8KT", .code = 71, .at = kBelow},
                             },
                             watched());
PARTTEST_FAMILY_TABLE(IVSYFL8KT_Watched, kWatch);

std::string silhouettes(const char* values, int code) {
    const std::string& err = kWatch.result(values, code).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// Each level in front of the one before. Front: the hub and four holes, the four lug groups, then
// the flange's contour and the bore (the view value 2 higher than on entry). Top: the flange, the
// hub and plate, then two ellipses; right: the flange, the bore's ellipse and the plate, then the
// hub; left, bottom: one level; rear: the hub and bore, then the four plain holes. The root takes
// back all the routines added, in every view.
TEST(IVSYFL8KT_Watched, ViewLevelsAndTheViewValueBackAfterEveryView) {
    EXPECT_EQ(silhouettes("IVSYFL8KT", 21), " +1 +1 +1 +1 +1 +2 +2 +2 +2 +3 +3");
    EXPECT_EQ(silhouettes("IVSYFL8KT-B", 21), " +1 +1 +1 +1 +1 +2 +2 +2 +2 +2 +2 +3 +3");
    EXPECT_EQ(silhouettes("IVSYFL8KT", 31), " +1 +1 +2 +2");
    EXPECT_EQ(silhouettes("IVSYFL8KT", 41), " +1 +1");
    EXPECT_EQ(silhouettes("IVSYFL8KT", 51), " +1 +1 +1 +2");
    EXPECT_EQ(silhouettes("IVSYFL8KT", 61), " +1 +1");
    EXPECT_EQ(silhouettes("IVSYFL8KT", 71), " +1 +1 +2 +2 +2 +2");
    for (const Row& row : kWatch.rows())
        EXPECT_NE(kWatch.result(row.values, row.code).err.find(parttest::watch::kBack), std::string::npos)
            << row.values << " " << row.code;
}

// A foot whose bottom edge (10 - S15 = -190) misses the lower lug's arc is refused by name before
// anything is drawn: the 2D interface used to refuse the crossing, and the view stopped after
// level 0 (the hub and the four holes) with a message naming no value.
const parttest::Table kRefused("IVSYFL8KT", {{.values = "IVSYFL8KT",
                                              .label = "lowfoot",
                                              .changes = "V(15) = 200",
                                              .code = 21,
                                              .status = parttest::kRefused,
                                              .fault = "IVSYFL8KT: the foot's bottom edge 10 - V(15) = -190"}});

TEST(IVSYFL8KT, AFootMissingItsLugIsRefusedBeforeTheView) {
    const parttest::Result& r = kRefused.result(0);
    ASSERT_TRUE(r.completed) << r.failure;
    EXPECT_EQ(r.report["messages"].dump().find("PNTI2E"), std::string::npos) << r.report["messages"];
    EXPECT_EQ(r.count("CIRCLE"), 0);
    EXPECT_EQ(r.count("LINE"), 0);
    EXPECT_EQ(r.count("ARC"), 0);
}

}  // namespace fl8_test
