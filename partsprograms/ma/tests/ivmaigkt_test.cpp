// IVMAIGKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its model, worked out from the values, and the facts checked by hand; its view
// values watched through the parts library of the tests.
//
// The value set: the body 150 long in steps 60, 80, 90 and 100 across (20, 30, 40 and 60 long),
// the boss at x = 120: base 40 across at 60, top 30 across at 80; in variant 3 the body and the
// hood (140 across, 128 long) start at x = 10 behind the cylinder piece 50 across; variant 1 the
// body alone at x = 0; variant 4 with G = 0 the body and the hood at x = 0 without the piece.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parttest/family_table.h"

namespace ivmaigkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;

const parttest::Point kInfo{0, -70};
const parttest::Point kBom{0, -40, 0};

// Variant 1: the side view's axis 3 beyond the body (x = -3 to 153), the boss's from y = -2 to
// 82; from above the body within y = +-50; the end view's centre lines 52 beyond the axis and up
// to 82. Variant 3 adds the piece from x = 0, the hood within y = +-70 and the body's axis to 163;
// its end views the hood's circle 70 and centre lines 77 either side. Variant 4 with G = 0: the
// hood's centre line from 64 - 70.4.
const parttest::Extents kSide1{-3, -50, 153, 82};
const parttest::Extents kTop1{-3, -50, 153, 50};
const parttest::Extents kEnd1{-52, -52, 52, 82};
const parttest::Extents kSide3{0, -70, 163, 82};
const parttest::Extents kTop3{0, -70, 163, 70};
const parttest::Extents kEnd3{-77, -77, 77, 82};
const parttest::Extents kSide4{64 - 70.4, -70, 153, 82};

// The values that are not lengths (the chamfer angle, the variant and values not read), as the
// family's sweep file lists them.
const std::vector<int> kNotLengths{19, 25, 27, 37, 38, 39};

const std::string kBlue = "solid_surface_deepskyblue4";
const std::string kGray = "solid_surface_darkslategray";
const std::vector<Box> kBody{{0, -30, -30, 20, 30, 30},
                             {20, -40, -40, 50, 40, 40},
                             {50, -45, -45, 90, 45, 45},
                             {90, -50, -50, 150, 50, 50},
                             {100, 0, -20, 140, 80, 20}};
const std::vector<Box> kBodyHoodPiece{{10, -30, -30, 30, 30, 30},   {100, -50, -50, 160, 50, 50},
                                      {110, 0, -20, 150, 80, 20},   {10, -70, -70, 130, 70, 70},
                                      {130, -50, -50, 138, 50, 50}, {0, -25, -25, 10, 25, 25}};

const parttest::Table kTable(
    "IVMAIGKT",
    {
        {.values = "IVMAIGKT",
         .code = 11,
         .at = kBom,
         .solids = 9,
         .styles = {{kBlue, 7}, {kGray, 2}},
         .boxes = kBodyHoodPiece},
        {.values = "IVMAIGKT", .code = 13, .at = kBom, .solids = 9, .boxes = kBodyHoodPiece},
        {.values = "IVMAIGKT", .code = 21, .at = kInfo, .extents = kSide3},
        {.values = "IVMAIGKT", .code = 31, .at = kInfo, .extents = kTop3},
        {.values = "IVMAIGKT", .code = 41, .at = kInfo, .extents = kEnd3},
        {.values = "IVMAIGKT", .code = 51, .at = kInfo, .extents = kEnd3},
        {.values = "IVMAIGKT", .code = 61, .at = kInfo, .extents = kTop3},
        {.values = "IVMAIGKT-v1", .code = 11, .at = kBom, .solids = 5, .styles = {{kBlue, 5}}, .boxes = kBody},
        {.values = "IVMAIGKT-v1", .code = 21, .at = kInfo, .extents = kSide1},
        {.values = "IVMAIGKT-v1", .code = 31, .at = kInfo, .extents = kTop1},
        {.values = "IVMAIGKT-v1", .code = 41, .at = kInfo, .extents = kEnd1},
        {.values = "IVMAIGKT-v1", .code = 51, .at = kInfo, .extents = kEnd1},
        {.values = "IVMAIGKT-v1", .code = 61, .at = kInfo, .extents = kTop1},
        {.values = "IVMAIGKT-v4", .code = 11, .at = kBom, .solids = 8, .boxes = {kBody[0], kBody[4]}},
        {.values = "IVMAIGKT-v4", .code = 23, .at = kInfo, .extents = kSide4},
        // A hood 86 long: its ring (78 to 86) reaches over the shell's end at 80, the shoulder runs
        // back to it (every code refused it).
        {.values = "IVMAIGKT", .label = "lateshoulder", .changes = "V(35) = 86", .code = 11, .at = kBom, .solids = 9},
        {.values = "IVMAIGKT", .label = "lateshoulder", .changes = "V(35) = 86", .code = 21, .at = kInfo},
        // The cylinder piece 15 long: body and hood from x = 15, the group of three members.
        {.values = "IVMAIGKT",
         .label = "g15",
         .changes = "V(26) = 15",
         .code = 11,
         .at = kBom,
         .solids = 9,
         .boxes = {{0, -25, -25, 15, 25, 25}, {15, -70, -70, 135, 70, 70}}},
        // The hood's grid pitch V(36) of a thousandth asked for 50,000 rings of chords (the run
        // did not end); the body alone (variant 1) draws no grid and does not read it.
        {.values = "IVMAIGKT",
         .label = "finepitch",
         .changes = "V(36) = 0.001",
         .code = 51,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAFB1KT_VIEW45: the chord pitch V(36) = 0.001 gives 50000 rings of chords in "
                  "the circle V(34) = 100: at most 1000 rings are drawn, the pitch must be at least "
                  "V(34)/2000 = 0.05"},
        {.values = "IVMAIGKT-v1",
         .label = "finepitch",
         .changes = "V(36) = 0.001",
         .code = 51,
         .at = kInfo,
         .extents = kEnd1},
        // A chamfer angle of 0: the chamfer would have no width (H / tan 0).
        {.values = "IVMAIGKT",
         .label = "nochamfer",
         .changes = "V(19) = 0",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAIGKT_VIEW2: the chamfer angle ALPHA = 0 gives the boss no chamfer width"},
        {.values = "IVMAIGKT",
         .label = "nochamfer",
         .changes = "V(19) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAIGKT_SOLID1: the chamfer angle ALPHA = 0 gives the boss no chamfer width"},
        // The boss's chamfer is the fixed 2 high: a boss top 4 across (or a set a tenth the
        // size) leaves the top face no radius, a top 1 above the shoulder no room for it; the
        // view from below, which shows no boss, refuses that size too (it drew it: one size had
        // two answers).
        {.values = "IVMAIGKT",
         .label = "narrowtop",
         .changes = "V(17) = 4",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: the boss top's radius V(17)/2 = 2 must exceed its chamfer's width 2, "
                  "the fixed height 2 over tan V(19) = tan 45"},
        // A top section lower than the chamfer (1 above the shoulder) is the chamfer alone, shrunk
        // to its height; one below the shoulder is buried in the base, which ends flat there: every
        // code draws and builds them so.
        {.values = "IVMAIGKT", .label = "lowtop", .changes = "V(20) = 61", .code = 11, .at = kBom, .solids = 9},
        {.values = "IVMAIGKT", .label = "lowtop", .changes = "V(20) = 61", .code = 21, .at = kInfo},
        {.values = "IVMAIGKT", .label = "lowtop", .changes = "V(20) = 61", .code = 41, .at = kInfo},
        {.values = "IVMAIGKT", .label = "buriedtop", .changes = "V(21) = 114", .code = 13, .at = kBom, .solids = 9},
        {.values = "IVMAIGKT", .label = "buriedtop", .changes = "V(21) = 114", .code = 21, .at = kInfo},
        {.values = "IVMAIGKT", .label = "lowtop", .changes = "V(20) = 61", .code = 31, .at = kInfo},
        {.values = "IVMAIGKT", .label = "buriedtop", .changes = "V(21) = 114", .code = 31, .at = kInfo},
        {.values = "IVMAIGKT", .label = "buriedtop", .changes = "V(21) = 114", .code = 51, .at = kInfo},
        // A top wider than the base overhangs it from the shoulder, above the step; one as wide
        // leaves no shoulder, the boss running straight up to its chamfer: every code draws and
        // builds them (every code refused a base not wider than the top). A wide top whose
        // shoulder lies at the step's top would run into it.
        {.values = "IVMAIGKT", .label = "widetop", .changes = "V(17) = 60", .code = 11, .at = kBom, .solids = 9},
        {.values = "IVMAIGKT", .label = "widetop", .changes = "V(17) = 60", .code = 21, .at = kInfo},
        {.values = "IVMAIGKT", .label = "widetop", .changes = "V(17) = 60", .code = 31, .at = kInfo},
        {.values = "IVMAIGKT", .label = "widetop", .changes = "V(17) = 60", .code = 41, .at = kInfo},
        {.values = "IVMAIGKT-v1", .label = "widetop", .changes = "V(17) = 60", .code = 13, .at = kBom},
        {.values = "IVMAIGKT", .label = "topasbase", .changes = "V(17) = 40", .code = 11, .at = kBom, .solids = 9},
        {.values = "IVMAIGKT", .label = "topasbase", .changes = "V(17) = 40", .code = 21, .at = kInfo},
        {.values = "IVMAIGKT", .label = "topasbase", .changes = "V(17) = 40", .code = 31, .at = kInfo},
        {.values = "IVMAIGKT", .label = "topasbase", .changes = "V(17) = 40", .code = 51, .at = kInfo},
        {.values = "IVMAIGKT",
         .label = "widetoponstep",
         .changes = "V(17) = 60\nV(21) = 50",
         .code = 21,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: the boss's top V(17) = 60 wider than its base V(22) = 40 overhangs it from the shoulder "
                  "V(21) = 50, which must then lie above the step's top V(23)/2 = 50"},
        {.values = "IVMAIGKT",
         .label = "widetoponstep",
         .changes = "V(17) = 60\nV(21) = 50",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAIGKT_SOLID1: the boss's top V(17) = 60 wider than its base V(22) = 40 overhangs"},
        parttest::scaledCopy({.values = "IVMAIGKT",
                              .code = 31,
                              .status = parttest::kRefused,
                              .fault = "IVMAIGKT: the boss top's radius V(17)/2 = 1.5 must exceed its "
                                       "chamfer's width 2, the fixed height 2 over tan V(19) = tan 45"},
                             {"tenth", 0.1}, kNotLengths),
        parttest::scaledCopy({.values = "IVMAIGKT",
                              .code = 61,
                              .status = parttest::kRefused,
                              .fault = "IVMAIGKT: the boss top's radius V(17)/2 = 1.5 must exceed its "
                                       "chamfer's width 2, the fixed height 2 over tan V(19) = tan 45"},
                             {"tenth", 0.1}, kNotLengths),
        // The hood's ring of no width: its walls (half as thick) would be none, and the kernel
        // built a solid inside out; both models are refused by name.
        {.values = "IVMAIGKT",
         .label = "noring",
         .changes = "V(33) = 0",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAFB1KT_SOLID11: the neck ring's width V(33) = 0 must be above 0.002"},
        {.values = "IVMAIGKT",
         .label = "noring",
         .changes = "V(33) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAFB1KT_SOLID11: the neck ring's width V(33) = 0 must be above 0.002"},
        // A boss chamfer of 180 degrees (every solid came out flat) and a cylinder piece shorter
        // than the kernel's tolerance (flat), refused naming the value.
        {.values = "IVMAIGKT",
         .label = "flatchamfer",
         .changes = "V(19) = 180",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: the chamfer angle V(19) = 180 must lie strictly between 0 and 180 degrees"},
        {.values = "IVMAIGKT",
         .label = "thinpiece",
         .changes = "V(26) = 0.001",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVMAIGKT: IVMAIGKT_SOLID1: the cylinder piece's length V(26) = 0.001 must be above 0.001 (0: "
                  "none)"},
        // Mode 2 before any record; views 7 and 0 after theirs (view 0 not moved).
        {.values = "IVMAIGKT", .code = 12, .status = kNotServed},
        {.values = "IVMAIGKT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVMAIGKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
    });

PARTTEST_FAMILY_TABLE(IVMAIGKT, kTable);

// Variant 3, G = 10: the piece's rectangle from x = 0 to 10, 25 either side; the body and the hood
// from x = 10 (the hood hides the body's lines inside it; the boss's top stands out above it, at
// y = 80 from x = 10 + 120 - 15 + 2 to 10 + 120 + 15 - 2). Variant 4 with G = 0 draws no piece,
// the boss's top from 107 to 133.
TEST(IVMAIGKT, CylinderPiece) {
    const auto& v3 = kTable.result("IVMAIGKT", 21).drawing;
    EXPECT_EQ(v3.lineEndsAt(0, 25), 2);
    EXPECT_EQ(v3.lineEndsAt(0, -25), 2);
    EXPECT_EQ(v3.horizontalAt(80), (std::pair<double, double>{117, 143}));
    EXPECT_EQ(v3.horizontalAt(70), (std::pair<double, double>{10, 90}));
    const auto& v4 = kTable.result("IVMAIGKT-v4", 23).drawing;
    EXPECT_EQ(v4.lineEndsAt(0, 25), 0);
    EXPECT_EQ(v4.horizontalAt(80), (std::pair<double, double>{107, 133}));
}

// The top view of a top section 1 high: its chamfer 1 wide (13 + 1); of a buried one the base's
// circle alone.
TEST(IVMAIGKT, LowAndBuriedTop) {
    EXPECT_EQ(kTable.result("IVMAIGKT", 31, "lowtop").drawing.circleRadii(), (std::multiset<double>{14, 15, 20}));
    EXPECT_EQ(kTable.result("IVMAIGKT", 31, "buriedtop").drawing.circleRadii(), (std::multiset<double>{20}));
}

// View 3: the three boss circles (20, 15 and 15 - 2) about (120, 0) alone; with the hood a second
// time about (130, 0) after it, over the hood that hides the first three. Code 41 draws the end view
// and then, one view value up, the circles of D2 and D1; 51 the circle of D2 first, which the end
// view's body circle then hides. With the hood its end view comes last, 51 with the chords.
TEST(IVMAIGKT, BossAndEndViews) {
    EXPECT_EQ(kTable.result("IVMAIGKT-v1", 31).drawing.circleRadii(), (std::multiset<double>{13, 15, 20}));
    EXPECT_EQ(kTable.result("IVMAIGKT-v1", 61).drawing.circleRadii(), (std::multiset<double>{}));
    EXPECT_EQ(kTable.result("IVMAIGKT", 31).drawing.circleRadii(), (std::multiset<double>{13, 15, 20}));
    EXPECT_EQ(kTable.result("IVMAIGKT-v1", 41).drawing.circleRadii(), (std::multiset<double>{30, 40, 50}));
    EXPECT_EQ(kTable.result("IVMAIGKT-v1", 51).drawing.circleRadii(), (std::multiset<double>{50}));
    EXPECT_EQ(kTable.result("IVMAIGKT", 51).count("LINE w1 f1"),
              kTable.result("IVMAIGKT", 41).count("LINE w1 f1") + 2 + 16);
}

// The model opens no set and is the same in modes 1 and 3.
TEST(IVMAIGKT_Models, Sets) {
    EXPECT_EQ(kTable.result("IVMAIGKT", 11).report["model"]["sets"], json::array());
    EXPECT_EQ(kTable.result("IVMAIGKT", 11).report["model"], kTable.result("IVMAIGKT", 13).report["model"]);
}

parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "ma-watch";
    s.library = MA_WATCH_PARTS;
    return s;
}

const parttest::Table kWatch("IVMAIGKT",
                             {
                                 {.values = "IVMAIGKT", .code = 21, .at = kInfo},
                                 {.values = "IVMAIGKT", .code = 41, .at = kInfo},
                                 {.values = "IVMAIGKT-v4", .code = 23, .at = kInfo},
                             },
                             watched());
PARTTEST_FAMILY_TABLE(IVMAIGKT_Watched, kWatch);

std::string afterLine(const std::string& err, const std::string& head) {
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// Code 21 with the hood: the body and the piece one view value up (the root's bracket), the hood
// two; code 41: the end view, the two circles and the hood's end view one level each. Each request
// lowers the view value by all it raised (2 and 3) and gives back the hidden-line mode.
TEST(IVMAIGKT_Watched, ViewValues) {
    EXPECT_EQ(afterLine(kWatch.result("IVMAIGKT", 21).err, "silhouettes at view values"), " +1 +1 +2");
    EXPECT_EQ(afterLine(kWatch.result("IVMAIGKT-v4", 23).err, "silhouettes at view values"), " +1 +2");
    EXPECT_EQ(afterLine(kWatch.result("IVMAIGKT", 41).err, "silhouettes at view values"), " +1 +2 +2 +3");
    for (auto [values, code] : {std::pair{"IVMAIGKT", 21}, {"IVMAIGKT", 41}, {"IVMAIGKT-v4", 23}})
        EXPECT_NE(kWatch.result(values, code).err.find("after the request: view value +0, hidden-line mode unchanged"),
                  std::string::npos)
            << values << " " << code;
}

}  // namespace ivmaigkt_test
