// IVSYKGKT1 through the real part call, under both its names: the table of its codes and switches
// with the extents of its views and the boxes of its models, the values outside the family
// refused by name, and the facts checked by hand.
//
// The main set: housing x 0..120, y -80..80 (origin at mid-height, shaft axis at y = 20), flange
// +-70; shaft 40 from x = 170 to 220; upper pad y 100..120 from x = 80 to 140; ring attachment 40
// high on the upper pad at x = 110.
#include <gtest/gtest.h>

#include <string>

#include "../tests/sy_watch.h"
#include "../tests/sy_zero_sizes.h"
#include "kg_expectations.h"
#include "parttest/family_table.h"

namespace kg1_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;
using namespace kgtest;

const Box kShaft{170, 0, -20, 220, 40, 20};
const Box kUpperPad{80, 100, -15, 140, 120, 15};

parttest::Row view(const char* values, int code, const parttest::Point& at, parttest::Extents e) {
    return {.values = values, .code = code, .at = at, .extents = e};
}

std::vector<parttest::Row> rows(bool everyCode) {
    std::vector<parttest::Row> r{
        {.values = "IVSYKGKT1",
         .code = 11,
         .at = kBom,
         .solids = 46,
         .styles = {{kBody, 8}, {kFittings, 38}},
         .boxes = {kHousing, kShaft, kUpperPad},
         .whole = kWhole},
        {.values = "IVSYKGKT1",
         .code = 13,
         .at = kBom,
         .solids = 10,
         .styles = {{kBody, 8}, {kFittings, 2}},
         .boxes = {kHousingLong, kShaft, kUpperPad},
         .whole = kWhole},
        view("IVSYKGKT1", 21, kA, kFront),
        view("IVSYKGKT1", 31, kB, kTop),
        view("IVSYKGKT1", 41, kA, kSide),
        view("IVSYKGKT1", 51, kA, kSide),
        view("IVSYKGKT1", 61, kB, kBottom),
    };
    if (!everyCode) return r;
    for (parttest::Row row :
         {view("IVSYKGKT1", 23, kA, kFront), view("IVSYKGKT1", 33, kB, kTop), view("IVSYKGKT1", 43, kA, kSide),
          view("IVSYKGKT1", 53, kA, kSide), view("IVSYKGKT1", 63, kB, kBottom)})
        r.push_back(row);
    return r;
}

std::vector<parttest::Row> plainRows() {
    std::vector<parttest::Row> r = rows(true);
    for (parttest::Row row : std::initializer_list<parttest::Row>{
             {.values = "IVSYKGKT1", .code = 71, .status = kNotServed, .at = kA},
             {.values = "IVSYKGKT1", .code = 91, .status = kNotServed, .at = parttest::Point{0, 0}},
             {.values = "IVSYKGKT1", .code = 12, .status = kNotServed},
             {.values = "IVSYKGKT1", .code = 22, .status = kNotServed},
             // RingFlag = 0: no ring attachment anywhere.
             {.values = "IVSYKGKT1-noring",
             .code = 11,
             .at = kBom,
             .solids = 44,
             .styles = {{kBody, 8}, {kFittings, 36}}},
             {.values = "IVSYKGKT1-noring", .code = 13, .at = kBom, .solids = 8, .styles = {{kBody, 8}}},
             view("IVSYKGKT1-noring", 21, kA, kFrontNoRing),
             view("IVSYKGKT1-noring", 31, kB, kTop),
             view("IVSYKGKT1-noring", 41, kA, kSideNoRing),
             view("IVSYKGKT1-noring", 51, kA, kSideNoRing),
             // A negative RingFlag adds the ring as well.
             {.values = "IVSYKGKT1",
             .label = "negativering",
             .changes = "V(48) = -1",
             .code = 13,
             .at = kBom,
             .solids = 10},
             // The values that are not read change nothing.
             {.values = "IVSYKGKT1",
             .label = "unread",
             .changes = "V(51) = 7\nV(52) = -3\nV(54) = 1e6",
             .code = 21,
             .at = kA,
             .extents = kFront},
             // The side plates straight from the flange to the shaft.
             {.values = "IVSYKGKT1",
             .label = "plainplates",
             .changes = "V(30) = 40",
             .code = 31,
             .at = kB,
             .extents = kTop},
             {.values = "IVSYKGKT1",
             .label = "plainplates",
             .changes = "V(30) = 40",
             .code = 11,
             .at = kBom,
             .solids = 46},
             // Side plates standing 10 above the housing's top: the front view draws their rear edge
             // above it and their front end down to the shaft end's line (two lines more), the model
             // builds them as they stand.
             {.values = "IVSYKGKT1",
             .label = "plates70",
             .changes = "V(33) = 70",
             .code = 21,
             .at = kA,
             .counts = {{"LINE", 55}},
             .extents = kFront},
             {.values = "IVSYKGKT1",
             .label = "plates70",
             .changes = "V(33) = 70",
             .code = 11,
             .at = kBom,
             .solids = 46,
             .boxes = {{120, 5, 35, 170, 90, 70}, {120, 5, -70, 170, 90, -35}}},
             // CornerRadius 0: the corners of views 2, 3 and 6 stay sharp, their corner points standing
             // for the fillets' ends that the views draw on from.
             {.values = "IVSYKGKT1", .label = "sharp", .changes = "V(64) = 0", .code = 21, .at = kA, .extents = kFront},
             {.values = "IVSYKGKT1", .label = "sharp", .changes = "V(64) = 0", .code = 31, .at = kB, .extents = kTop},
             {.values = "IVSYKGKT1",
             .label = "sharp",
             .changes = "V(64) = 0",
             .code = 61,
             .at = kB,
             .extents = kBottom},
             // The side plates' step to a shaft of 60 is shorter than its two fillets of V(64) take
             // (error 123 in ARCF2E in the top and bottom views; every code refused it): the top and
             // bottom views round it by less, the two fillets meeting on it; at 54.5 V(64) fits.
             {.values = "IVSYKGKT1", .label = "shaft54.5", .changes = "V(17) = 54.5", .code = 31, .at = kB},
             {.values = "IVSYKGKT1", .label = "shaft60", .changes = "V(17) = 60", .code = 61, .at = kB},
             {.values = "IVSYKGKT1", .label = "shaft60", .changes = "V(17) = 60", .code = 31, .at = kB},
             {.values = "IVSYKGKT1", .label = "shaft60", .changes = "V(17) = 60", .code = 11, .at = kBom},
             // Pads wider than the shaft cut no flats on it (every code refused them): the front view
             // draws the shaft end's start up to the shaft's top, the top view the plates' ends in to
             // the shaft's sides; the model is the same.
             {.values = "IVSYKGKT1", .label = "widepads", .changes = "V(19) = 44", .code = 21, .at = kA},
             {.values = "IVSYKGKT1", .label = "widepads", .changes = "V(19) = 44", .code = 31, .at = kB},
             {.values = "IVSYKGKT1", .label = "widepads", .changes = "V(19) = 44", .code = 11, .at = kBom},
             // A collar V(58) = 18 high over a cone falling to 15 on the axis (the hole V(56) = 17) is a
             // dish: a ring 24.62 across, its lowest point 15.38 below the rim, passes 0.001 above the
             // dish and stood apart in both models (found by a sweep at 23.5); every code refuses it.
             // 24.65 across it reaches the dish and builds in one piece.
             {.values = "IVSYKGKT1",
             .label = "ringoverdish",
             .changes = "V(56) = 17\nV(57) = 24.62",
             .code = 21,
             .status = kRefused,
             .fault = "IVSYKGKT1: the ring V(57) = 24.62 across, its wire 2 V(61) = 8 thick, must reach the ring "
                      "bolt's base: the collar V(55) = 24 across and V(58) = 18 high, its cone falling to V(60) - 2 "
                      "V(61) - V(56) = 15 on the axis; it passes 0.00110833 above it: the ring would stand in the air"},
             {.values = "IVSYKGKT1",
             .label = "ringindish",
             .changes = "V(56) = 17\nV(57) = 24.65",
             .code = 13,
             .at = kBom,
             .solids = 10},
             // Values outside the family.
             {.values = "IVSYKGKT1",
             .label = "widerib",
             .changes = "V(27) = 44",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT1: the rib V(27) = 44 must be at most the shaft V(17) = 40: the shaft end's profile "
                      "holds it"},
             {.values = "IVSYKGKT1",
             .label = "deepplates",
             .changes = "V(34) = 21",
             .code = 13,
             .status = kRefused,
             .fault =
                  "IVSYKGKT1: the side plates' depth V(34) = 21 must be at most V(17)/2 = 20: the plates' bottom stays "
                  "above the shaft's lowest line"},
             // The views refuse what the models cannot build: one answer for the size.
             {.values = "IVSYKGKT1",
             .label = "deepplates",
             .changes = "V(34) = 21",
             .code = 21,
             .status = kRefused,
             .fault =
                  "IVSYKGKT1: the side plates' depth V(34) = 21 must be at most V(17)/2 = 20: the plates' bottom stays "
                  "above the shaft's lowest line"},
             // Side plates ending 0.0005 inside the web's side, or a housing 0.01 short of the shaft
             // end's start: the plates' bit past their crossing with the web's side, too thin for the
             // model, is left out (the models failed, naming no value); the run itself must be a solid
             // the model holds, and the plates' run to the crossing as well, in every code.
             {.values = "IVSYKGKT1", .label = "plateend", .changes = "V(30) = 83.999", .code = 11, .at = kBom},
             {.values = "IVSYKGKT1", .label = "plateend", .changes = "V(30) = 83.999", .code = 13, .at = kBom},
             {.values = "IVSYKGKT1", .label = "shortrun", .changes = "V(32) = 169.99", .code = 11, .at = kBom},
             {.values = "IVSYKGKT1", .label = "shortrun", .changes = "V(32) = 169.99", .code = 13, .at = kBom},
             {.values = "IVSYKGKT1",
             .label = "runinside",
             .changes = "V(32) = 169.995\nV(30) = 90",
             .code = 11,
             .at = kBom},
             {.values = "IVSYKGKT1",
             .label = "thinrun",
             .changes = "V(32) = 169.998",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT1: the web and side plates' length V(21) - V(29) - V(32) = 0.002 must be above 0.0044"},
             {.values = "IVSYKGKT1",
             .label = "thinrun",
             .changes = "V(32) = 169.998",
             .code = 31,
             .status = kRefused,
             .fault = "IVSYKGKT1: the web and side plates' length V(21) - V(29) - V(32) = 0.002 must be above 0.0044"},
             {.values = "IVSYKGKT1",
             .label = "thinplaterun",
             .changes = "V(32) = 169.995\nV(30) = 20",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYKGKT1: the side plates' run from V(32) to where they cross the web's side 0.3 V(11), "
                      "ending inside it at V(30)/2 = 10, = 0.00233333 must be above 0.0044"},
             // A ring attachment whose eye has no wire is refused by name (the kernel reported an open
             // contour and the eye was left out); without the attachment the wire is not read.
             {.values = "IVSYKGKT1",
             .label = "nowire",
             .changes = "V(61) = 0",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT1: the ring's half wire V(61) = 0 must be greater than 0 while the ring "
                      "attachment is on (V(48) = 1)"},
             {.values = "IVSYKGKT1",
             .label = "nowire",
             .changes = "V(61) = 0",
             .code = 13,
             .status = kRefused,
             .fault = "IVSYKGKT1: the ring's half wire V(61) = 0 must be greater than 0 while the ring "
                      "attachment is on (V(48) = 1)"},
             {.values = "IVSYKGKT1-noring", .label = "nowire", .changes = "V(61) = 0", .code = 11, .at = kBom},
             // The views refuse the ring's values they cannot draw while the ring is on, naming the rule
             // (they failed in a 2D routine): no wire, a wire thicker than a quarter of the ring.
             {.values = "IVSYKGKT1",
             .label = "nowire",
             .changes = "V(61) = 0",
             .code = 41,
             .status = kRefused,
             .fault = "IVSYKGKT1: the ring's half wire V(61) = 0 must be above 0"},
             {.values = "IVSYKGKT1",
             .label = "thickwire",
             .changes = "V(61) = 16",
             .code = 31,
             .status = kRefused,
             .fault = "IVSYKGKT1: the ring's half wire V(61) = 16 must be below V(57)/4 = 8"},
             {.values = "IVSYKGKT1",
             .label = "thickwire",
             .changes = "V(61) = 16",
             .code = 11,
             .status = kRefused,
             .fault = "IVSYKGKT1: the ring's half wire V(61) = 16 must be below V(57)/4 = 8"},
         })
        r.push_back(row);
    return r;
}

// The ring stands on the upper pad (80 to 140): its collar 24 across reaches onto it up to 152; at
// or past that it would stand in the air and is left out (ringOffPadRows).
const std::vector<parttest::Row> kRingOnPad{
    {.values = "IVSYKGKT1", .label = "ringatpadend", .changes = "V(26) = 151.9", .code = 11, .at = kBom, .solids = 46},
    {.values = "IVSYKGKT1", .label = "ringatpadend", .changes = "V(26) = 151.9", .code = 21, .at = kA}};

// The pads' top 2 above the housing's top, less than V(64) = 5: the front view rounds the pads'
// rear by those 2 (a fillet of 5 left a hook above the housing's top).
const std::vector<parttest::Row> kLowPads{
    {.values = "IVSYKGKT1", .label = "housing198", .changes = "V(12) = 198", .code = 21, .at = kA}};

const parttest::Table kTable("IVSYKGKT1",
                             sytest::joined(plainRows(), ringHoleRows("IVSYKGKT1"), noUpperPadRows("IVSYKGKT1", 46, 10),
                                            kRingOnPad, ringOffPadRows("IVSYKGKT1", 46, 10),
                                            noRibRows("IVSYKGKT1", 46, 10), padsBelowTopRows("IVSYKGKT1"), kLowPads,
                                            sytest::zeroSizeRows("IVSYKGKT1", {{11, 61, "the flange's width"},
                                                                               {19, 31, "the pads"},
                                                                               {23, 21, "the pads' rear"},
                                                                               {29, 61, "the shaft end's length"},
                                                                               {32, 31, "the housing's length"}})));
PARTTEST_FAMILY_TABLE(IVSYKGKT1, kTable);

// The second name answers every view and both models the same; its front view is compared with
// the first name's, run by a table of its own (its outputs in a folder of their own).
const parttest::Table kTableO("IVSYKGKT1O", rows(false));
PARTTEST_FAMILY_TABLE(IVSYKGKT1O, kTableO);

const parttest::Table kFirstName("IVSYKGKT1", {view("IVSYKGKT1", 21, kA, kFront)}, firstNameSeries());

TEST(IVSYKGKT1O, DrawsWhatTheFirstNameDraws) {
    const json& first = kFirstName.result("IVSYKGKT1", 21).report["entities"];
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(kTableO.result("IVSYKGKT1", 21).report["entities"], first);
}

// View 31 moves the information entity by -FlangeWidth/2, the model's BOM point lies on the
// bottom face; values 51, 52 and 54 change nothing.
TEST(IVSYKGKT1, RecordsAndUnreadValues) {
    EXPECT_EQ(kTable.result("IVSYKGKT1", 31).report["info"][0]["point"], json::array({0.0, -70.0}));
    EXPECT_EQ(kTable.result("IVSYKGKT1", 21, "unread").report["entities"],
              kTable.result("IVSYKGKT1", 21).report["entities"]);
    for (int code : {23, 33, 43, 53, 63})
        EXPECT_EQ(kTable.result("IVSYKGKT1", code).report["entities"],
                  kTable.result("IVSYKGKT1", code - 2).report["entities"])
            << code;
}

TEST(IVSYKGKT1, PadsJustAboveTheHousingsTop) {
    EXPECT_EQ(kTable.result("IVSYKGKT1", 21, "housing198").drawing.arcsOfRadius(2), 1);
}

// The model's group: the housing, shaft end, rib, two pads, web and two side plates, the large screw
// and eight small ones in mode 1, the profile solids alone in mode 3; the ring attachment one entry
// more.
const parttest::Table kWatch("IVSYKGKT1",
                             {
                                 {.values = "IVSYKGKT1", .code = 11, .at = kBom},
                                 {.values = "IVSYKGKT1", .code = 13, .at = kBom},
                                 {.values = "IVSYKGKT1-noring", .code = 11, .at = kBom},
                                 {.values = "IVSYKGKT1-noring", .code = 13, .at = kBom},
                             },
                             sywatch::watched());
PARTTEST_FAMILY_TABLE(IVSYKGKT1_Watched, kWatch);

TEST(IVSYKGKT1_Watched, ModelGroupEntries) {
    using sywatch::modelGroupEntries;
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT1-noring", 11), 17);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT1", 11), 18);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT1-noring", 13), 8);
    EXPECT_EQ(modelGroupEntries(kWatch, "IVSYKGKT1", 13), 9);
}

}  // namespace kg1_test
