// IVSYSD6KT through the real part call, in the modes 1, 3 and 4: every code it answers and the
// ones it does not, the values it refuses, and the facts of mode 4 and of its view values checked
// by hand.
//
// The main set: head 80 wide and 20 thick (top at 40, lower arcs about y = -60, bottom flat at
// -90), the pin 50 on the axis 10 above the origin to x = 120, 40 over its last 30, the cross bore
// 10 wide and 45 deep turned by +-30 degrees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "parttest/family_table.h"

namespace sd6_test {

using nlohmann::json;
using parttest::Box;
using parttest::Extents;
using parttest::kNotServed;
using parttest::kRefused;
using parttest::Point;
using parttest::Row;

const std::string kBody = "solid_surface_deepskyblue4", kHeads = "solid_surface_azure3";
// What every code says of a pin and ribs that reach nowhere onto the head (V(15) = 167.5).
const std::string kPinApart =
    "IVSYSD6KT: the pin V(16) = 50 about the axis V(15) - V(14) = 77.5 and its ribs V(23) = 45 below it, turned by "
    "V(22) = 30 and V(24) = 10 thick, must reach onto the head's front face (V(11) = 80 wide, V(13) = 60, cut at "
    "V(14) = 90), or they stand apart from the head";
const Point kInfo{0, -90}, kHalfWidth{0, -40}, kBom{0, -90, 0};

parttest::Series withModeFour(parttest::Series s) {
    s.modeFour = true;
    return s;
}

// Views 2, 3 and 6: the axis line V19/2 + 3 about x = 60, the head from 40 down to the flat (view
// 2) or +-40. End views: the head +-40, the vertical centre line 68 about y = -25.
const Extents kSide{-3, -90, 123, 40}, kPlan{-3, -40, 123, 40}, kEnd{-40, -93, 40, 43};

std::vector<Row> rows() {
    std::vector<Row> r;
    for (int mode : {1, 3, 4}) {
        r.push_back({.values = "IVSYSD6KT", .code = 20 + mode, .at = kInfo, .extents = kSide});
        r.push_back({.values = "IVSYSD6KT", .code = 30 + mode, .at = kHalfWidth, .extents = kPlan});
        r.push_back(
            {.values = "IVSYSD6KT", .code = 40 + mode, .at = kInfo, .counts = {{"CIRCLE", 0}}, .extents = kEnd});
        r.push_back({.values = "IVSYSD6KT", .code = 50 + mode, .at = kInfo, .extents = kEnd});
        r.push_back({.values = "IVSYSD6KT", .code = 60 + mode, .at = kHalfWidth, .extents = kPlan});
    }
    const std::vector<Row> more{
        {.values = "IVSYSD6KT", .code = 71, .status = kNotServed, .at = kInfo},
        {.values = "IVSYSD6KT", .code = 22, .status = kNotServed},
        {.values = "IVSYSD6KT", .code = 14, .status = kNotServed, .at = kBom, .bomPointFirst = true},
        // Plate, hub, neck, two screw heads of four solids each, two ribs.
        {.values = "IVSYSD6KT",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .styles = {{kBody, 5}, {kHeads, 8}},
         .boxes = {Box{0, -90, -40, 20, 40, 40}, Box{90, -10, -20, 120, 30, 20}, Box{20, -15, -25, 90, 35, 25}},
         .whole = Box{0, -90, -40, 120, 40, 40}},
        // The plate 20 + 8 thick, the cylinder 40 over the last 30, the cylinder 50 back to the plate.
        {.values = "IVSYSD6KT",
         .code = 13,
         .at = kBom,
         .solids = 5,
         .styles = {{kBody, 5}},
         .boxes = {Box{0, -90, -40, 28, 40, 40}, Box{90, -10, -20, 120, 30, 20}, Box{28, -15, -25, 90, 35, 25}},
         .whole = Box{0, -90, -40, 120, 40, 40}},
        // A base at or beyond the head's lowest point (40 + 40 = 80, 60 + 40 = 100) cuts no flat: the
        // head ends in its lower half circle in every code (each refused it).
        {.values = "IVSYSD6KT", .label = "deepflat", .changes = "V(13) = 40", .code = 41, .at = kInfo},
        {.values = "IVSYSD6KT", .label = "deepflat", .changes = "V(13) = 40", .code = 61, .at = kHalfWidth},
        {.values = "IVSYSD6KT",
         .label = "deepflat",
         .changes = "V(13) = 40",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .whole = Box{0, -80, -40, 120, 40, 40}},
        // Values outside the family: the cross bore wider than the end part. A base above the arcs'
        // centre cuts the head's straight sides (it was refused in every code, the end views having
        // drawn a whole circle crossed by a line): the end views draw the sides down to it, as both
        // models build the head.
        {.values = "IVSYSD6KT",
         .label = "highflat",
         .changes = "V(14) = 50",
         .code = 41,
         .at = Point{0, -50},
         .counts = {{"ARC", 1}, {"LINE w1", 3}, {"CIRCLE", 0}}},
        {.values = "IVSYSD6KT", .label = "highflat", .changes = "V(14) = 50", .code = 53, .at = Point{0, -50}},
        {.values = "IVSYSD6KT",
         .label = "highflat",
         .changes = "V(14) = 50",
         .code = 11,
         .at = Point{0, -50, 0},
         .solids = 13,
         .whole = Box{0, -50, -40, 120, 75, 40}},
        {.values = "IVSYSD6KT",
         .label = "touchingflat",
         .changes = "V(14) = 100",
         .code = 13,
         .at = Point{0, -100, 0},
         .solids = 5,
         .whole = Box{0, -100, -40, 120, 40, 40}},
        {.values = "IVSYSD6KT",
         .label = "widebore",
         .changes = "V(24) = 44",
         .code = 21,
         .status = kRefused,
         .fault = "IVSYSD6KT: CHORD_ENDS_ROT_XY: the chord B = 44 does not fit the circle of radius R = 20"},
        // Values a view or the model cannot take, refused naming the rule (they failed in a 2D routine
        // or left a piece out without naming a value).
        // A pin as wide as the end part has no step: the views run its lines on into the end
        // part's (error 123 in the 2D routine, filleting the step of no height).
        {.values = "IVSYSD6KT", .label = "flushpin", .changes = "V(16) = 40", .code = 21, .at = kInfo},
        {.values = "IVSYSD6KT", .label = "flushpin", .changes = "V(16) = 40", .code = 31, .at = kHalfWidth},
        {.values = "IVSYSD6KT", .label = "flushpin", .changes = "V(16) = 40", .code = 61, .at = kHalfWidth},
        // A pin wider than the head (refused in the side views, drawn by the models and the end
        // views): the head's fillet onto it has no size, none is drawn; every code draws it.
        {.values = "IVSYSD6KT", .label = "widepin", .changes = "V(16) = 200", .code = 21, .at = kInfo},
        // A plate as thick as the ribs are long (80 = 120 - 40) leaves them no length: the model
        // goes without them, saying so, and keeps its neck, and view 6 draws none of their lines
        // (it refused on their corner line of no length); at 60 they stand.
        {.values = "IVSYSD6KT", .label = "noribs", .changes = "V(25) = 80", .code = 61, .at = kHalfWidth},
        {.values = "IVSYSD6KT", .label = "shortribs", .changes = "V(25) = 60", .code = 61, .at = kHalfWidth},
        {.values = "IVSYSD6KT",
         .label = "noribs",
         .changes = "V(25) = 80",
         .code = 11,
         .note = "left out the ribs (the plate's face T = 80 lies at their end X - JR = 80)",
         .at = kBom,
         .solids = 11,
         .styles = {{kBody, 3}, {kHeads, 8}},
         .boxes = {Box{0, -90, -40, 80, 40, 40}, Box{80, -15, -25, 90, 35, 25}}},
        {.values = "IVSYSD6KT",
         .label = "noribs",
         .changes = "V(25) = 80",
         .code = 13,
         .note = "left out the ribs (the plate's face T = 80 lies at their end X - JR = 80)",
         .at = kBom,
         .solids = 3,
         .styles = {{kBody, 3}}},
        {.values = "IVSYSD6KT",
         .label = "shortribs",
         .changes = "V(25) = 60",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .styles = {{kBody, 5}, {kHeads, 8}}},
        // Heads 120 below the axis lie below the plate's base 90 below the origin: the model goes
        // without them, and the views leave them out alike (the end view 5 keeps the pin's circle
        // alone, the side and top views draw no recess).
        {.values = "IVSYSD6KT",
         .label = "headsbelow",
         .changes = "V(28) = 120",
         .code = 11,
         .note = "left out a screw head (its place V(28) = 120 below the axis, V(27) = 20 across, does not reach onto "
                 "the plate's front face); left out a screw head (its place V(28) = 120 below the axis, V(26) = 20 "
                 "across, does not reach onto the plate's front face)",
         .at = kBom,
         .solids = 5},
        {.values = "IVSYSD6KT",
         .label = "headsbelow",
         .changes = "V(28) = 120",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 1}}},
        {.values = "IVSYSD6KT", .label = "headsbelow", .changes = "V(28) = 120", .code = 21, .at = kInfo},
        {.values = "IVSYSD6KT", .label = "headsbelow", .changes = "V(28) = 120", .code = 61, .at = kHalfWidth},
        // An axis 77.5 above the origin lifts the pin clear of the head's top 40 above it, and the
        // ribs end just short of the head's upper half circle: every code refuses it; at 77.1 the
        // ribs still stand on the head's face and hold the pin to it.
        {.values = "IVSYSD6KT",
         .label = "pinabove",
         .changes = "V(15) = 167.5",
         .code = 11,
         .status = kRefused,
         .fault = kPinApart},
        {.values = "IVSYSD6KT",
         .label = "pinabove",
         .changes = "V(15) = 167.5",
         .code = 13,
         .status = kRefused,
         .fault = kPinApart},
        {.values = "IVSYSD6KT",
         .label = "pinabove",
         .changes = "V(15) = 167.5",
         .code = 21,
         .status = kRefused,
         .fault = kPinApart},
        {.values = "IVSYSD6KT",
         .label = "pinabove",
         .changes = "V(15) = 167.5",
         .code = 51,
         .status = kRefused,
         .fault = kPinApart},
        {.values = "IVSYSD6KT",
         .label = "ribsholdpin",
         .changes = "V(15) = 167.1",
         .code = 11,
         .at = kBom,
         .solids = 13,
         .styles = {{kBody, 5}, {kHeads, 8}}},
        {.values = "IVSYSD6KT", .label = "ribsholdpin", .changes = "V(15) = 167.1", .code = 21, .at = kInfo},
        // Ribs reaching 15 below the axis lie within the end part 40 across: both models go without
        // them, and the views draw none of the cross bore's lines: the end view 5 the end part's
        // circle whole, the side view 2 the pin's lower side as its upper one (three arcs: the
        // head's fillet and the step's two), the view from below the step's edge across.
        {.values = "IVSYSD6KT",
         .label = "ribsinpin",
         .changes = "V(23) = 15",
         .code = 11,
         .note = "left out the ribs (their reach V(23) = 15 below the axis lies within the V(17)/2 = 20)",
         .at = kBom,
         .solids = 11},
        {.values = "IVSYSD6KT",
         .label = "ribsinpin",
         .changes = "V(23) = 15",
         .code = 51,
         .at = kInfo,
         .counts = {{"CIRCLE", 4}, {"LINE w1 f1", 3}}},
        {.values = "IVSYSD6KT",
         .label = "ribsinpin",
         .changes = "V(23) = 15",
         .code = 21,
         .at = kInfo,
         .counts = {{"ARC", 3}, {"LINE w1 f1", 17}}},
        {.values = "IVSYSD6KT",
         .label = "ribsinpin",
         .changes = "V(23) = 15",
         .code = 61,
         .at = kHalfWidth,
         .counts = {{"LINE w1 f1", 26}}},
    };
    r.insert(r.end(), more.begin(), more.end());
    // So also a pin a little wider than the head, from above and below.
    for (int code : {31, 61})
        r.push_back(
            {.values = "IVSYSD6KT", .label = "widepin88", .changes = "V(16) = 88.5", .code = code, .at = kHalfWidth});
    r.push_back(
        {.values = "IVSYSD6KT", .label = "widepin88", .changes = "V(16) = 88.5", .code = 11, .at = kBom, .solids = 13});
    return r;
}

const parttest::Table kTable("IVSYSD6KT",
                             sytest::joined(rows(),
                                            sytest::zeroSizeRows("IVSYSD6KT", {{25, 21, "the head's thickness"},
                                                                               {25, 61, "the head's thickness"}})),
                             withModeFour(parttest::thisSeries()));
PARTTEST_FAMILY_TABLE(IVSYSD6KT, kTable);

// Mode 4 draws view 2 as mode 1 does, everything but the centre lines in width 3 and line type 5
// instead of 1 and 1; the centre lines keep width 2 and type 5.
TEST(IVSYSD6KT, ModeFourDrawsInWidthThreeAndTypeFive) {
    const parttest::Result &one = kTable.result("IVSYSD6KT", 21), &four = kTable.result("IVSYSD6KT", 24);
    EXPECT_GT(one.count("LINE w1 f1"), 10);
    EXPECT_EQ(four.count("LINE w1 f1") + four.count("ARC w1 f1"), 0);
    EXPECT_EQ(four.count("LINE w3 f5"), one.count("LINE w1 f1"));
    EXPECT_EQ(four.count("ARC w3 f5"), one.count("ARC w1 f1"));
    EXPECT_EQ(four.count("w2 f5"), one.count("w2 f5"));
    EXPECT_EQ(four.count(""), one.count(""));
}

// Watched: the view value of each silhouette and what the request leaves behind. View 2: the
// recess at +0, the outline one higher; view 5: the outline and the circles at +0, the turned
// cross bore at +1, the end part's circle at +2; all taken back at the close.
const parttest::Table kWatch("IVSYSD6KT",
                             {{.values = "IVSYSD6KT", .code = 21, .at = kInfo},
                              {.values = "IVSYSD6KT", .code = 51, .at = kInfo},
                              {.values = "IVSYSD6KT", .code = 64, .at = kHalfWidth}},
                             withModeFour(sywatch::watched()));
PARTTEST_FAMILY_TABLE(IVSYSD6KT_Watched, kWatch);

TEST(IVSYSD6KT_Watched, ViewValuesTakenBackAtTheClose) {
    EXPECT_EQ(sywatch::silhouettes(kWatch, 21), " +0 +1");
    EXPECT_EQ(sywatch::silhouettes(kWatch, 51), " +0 +1 +1 +2");
    for (int code : {21, 51, 64})
        EXPECT_NE(kWatch.result("IVSYSD6KT", code).err.find(sywatch::kBack), std::string::npos) << code;
}

}  // namespace sd6_test
