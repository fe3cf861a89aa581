// The simplified ribbed housings of the IVTAGH1KT1 group and their hub components through the
// part call, as the view-13 drivers build them: five solids for each housing, three or four for
// the hubs, with the boxes of the values.
#include <gtest/gtest.h>

#include <cmath>

#include "parttest/family_table.h"

namespace ivtagh_ribbed13_test {

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// Front plane x = 400; sections from the end face y = -200, ribs to z = +-120; rear section to
// y = 200, front tip at 230; boss x = 400 to 440.
const parttest::Box kRear{100, -200, -120, 400, 200, 120};
const parttest::Box kFront{200, -200, -120, 400, 230, 120};
const parttest::Box kGrey{100, -40, -40, 400, 40, 40};
const parttest::Box kBoss{400, 50, -50, 440, 150, 50};
const parttest::Box kPlate{140, 0, -10, 200, 230, 10};
const parttest::Box kWhole{100, -200, -120, 440, 230, 120};
const std::map<std::string, int> kStyles{{"solid_surface_deepskyblue4", 4}, {"solid_surface_lightgrey", 1}};

// The side plate of IVTAGH1KT1 and IVTAGH6KT1 from x = 400 - V(12) + 40 = 60.
const parttest::Box kGh1Plate{60, 0, -10, 200, 230, 10};
const parttest::Box kGh1Whole{60, -200, -120, 440, 230, 120};
const parttest::Table kGh1Table(
    "IVTAGH1KT1",
    {
        {.values = "IVTAGH1KT1",
         .code = 13,
         .solids = 5,
         .styles = kStyles,
         .boxes = {kRear, kFront, kGrey, kBoss, kGh1Plate},
         .whole = kGh1Whole},
        {.values = "IVTAGH6KT1", .code = 13, .solids = 5, .boxes = {kRear, kFront, kGrey, kBoss, kGh1Plate}},
        {.values = "IVTAGH1KT1",
         .label = "straightflanks",
         .changes = "V(82) = 0",
         .code = 13,
         .solids = 5,
         .boxes = {kRear, kFront, kGrey, kBoss, kGh1Plate}},
        // The sections run from the end face y = -200 past the second rib (its outer flank at
        // 120 + tan 15 x 20 = 125.36): the rear section's end at 150 and 200, the front
        // section's taper from 150 to its tip at 230; the side plate's hole inside the plate.
        // A rear end (120) or a taper start (100) short of the flank runs under the rib,
        // which covers it: their outlines do not cross themselves, and the sections are
        // built (they were refused where the views drew the size).
        {.values = "IVTAGH1KT1", .label = "rearendonrib", .changes = "V(34) = 320", .code = 13, .solids = 5},
        {.values = "IVTAGH1KT1", .label = "taperonrib", .changes = "V(28) = 300", .code = 13, .solids = 5},
        {.values = "IVTAGH1KT1",
         .label = "flattip",
         .changes = "V(28) = 430  # the taper's start at the tip (230): a flat end",
         .code = 13,
         .solids = 5,
         .boxes = {kRear, kFront, kGrey, kBoss, kGh1Plate}},
        // A corner at or above the plate's top is none: the plate is square (refused where
        // the views drew the size), also with a tip short of the flank.
        {.values = "IVTAGH1KT1",
         .label = "platecornerabovetop",
         .changes = "V(19) = 0  # the plate's top at 150, below its corner's start (190)",
         .code = 13,
         .solids = 5},
        {.values = "IVTAGH1KT1", .label = "tiponrib", .changes = "V(19) = -30", .code = 13, .solids = 5},
        // A corner cut wider than the plate (150 of 140) runs across it to the far edge,
        // below the top (its outline crossed itself: refused by the hole's rule, or the
        // plate not built, naming no value).
        {.values = "IVTAGH1KT1", .label = "platecutacross", .changes = "V(67) = 80", .code = 13, .solids = 5},
        // The side plate's hole clear beside the plate is none (refused where the views
        // drew the size).
        {.values = "IVTAGH1KT1", .label = "holeoffplate", .changes = "V(11) = -100", .code = 13, .solids = 5},
        // Touching the plate's edge from outside it cuts nothing either.
        {.values = "IVTAGH1KT1", .label = "holeonplateedge", .changes = "V(11) = -10", .code = 13, .solids = 5},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH1KT1, kGh1Table);

// The rear section behind the front one (x = 100 to 200); both keep their boxes, the holes blind.
const parttest::Box kRearBehind{100, -200, -120, 200, 200, 120};
const parttest::Table kGh7Table("IVTAGH7KT1",
                                {
                                    {.values = "IVTAGH7KT1",
                                     .code = 13,
                                     .solids = 5,
                                     .styles = kStyles,
                                     .boxes = {kRearBehind, kFront, kGrey, kBoss, kPlate},
                                     .whole = kWhole},
                                },
                                modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH7KT1, kGh7Table);

// The hubs: the plain hub x = 0 to 100 (d 100), the plates from x = 20, 196 wide at their end.
const parttest::Box kPlate1{20, -98, -10, 100, 98, 10};
const parttest::Box kPlate2{20, -10, -98, 100, 10, 98};
const parttest::Table kHubPlainTable(
    "HUB13PLAIN",
    {
        {.values = "IVTAGH1KT1",
         .code = 13,
         .solids = 3,
         .styles = {{"solid_surface_deepskyblue4", 3}},
         .boxes = {{0, -50, -50, 100, 50, 50}, kPlate1, kPlate2}},
        {.values = "IVTAGH1KT1",
         .label = "ribthickerthanhub",
         .changes = "V(30) = 120",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID13_PART1: the rib plates' thickness V(30) = 120 is greater than "
                  "the hub's diameter V(33) = 100"},
        {.values = "IVTAGH1KT1",
         .label = "nohub",
         .changes = "V(33) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID13_PART1: the hub's diameter V(33) = 0 must be greater than 0"},
        {.values = "IVTAGH1KT1",
         .label = "noribs",
         .changes = "V(30) = 0",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID13_PART1: the rib plates' thickness V(30) = 0 must be above 0.001"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(HUB13PLAIN, kHubPlainTable);

// The flange hub: flange x = 10 to 100 with six holes, shaft cylinder x = 0 to 11 (d 40).
const parttest::Table kHubFlangeTable(
    "HUB13FLANGE",
    {
        {.values = "IVTAGH6KT1",
         .code = 13,
         .solids = 4,
         .styles = {{"solid_surface_deepskyblue4", 4}},
         .boxes = {kPlate1, kPlate2, {10, -50, -50, 100, 50, 50}, {0, -20, -20, 11, 20, 20}}},
        {.values = "IVTAGH6KT1",
         .label = "flangeatzero",
         .changes = "V(97) = 0",
         .code = 13,
         .solids = 4,
         .boxes = {{0, -50, -50, 100, 50, 50}, {0, -20, -20, 1, 20, 20}}},
        {.values = "IVTAGH6KT1",
         .label = "ribthickerthanhub",
         .changes = "V(30) = 101",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH6KT1: IVTAGH6KT1_SOLID13_PART1: the rib plates' thickness V(30) = 101 is greater than "
                  "the hub's diameter V(33) = 100"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(HUB13FLANGE, kHubFlangeTable);

double volumeOf(const parttest::Table& t, const char* values, const char* label, const parttest::Box& box) {
    const parttest::Result& r = t.result(values, 13, label);
    return r.model ? r.model->volumeWithBox(box) : NAN;
}

// Six holes of diameter 10 through the flange (90 long), whatever the angle; the plain hub is the
// full cylinder.
TEST(HUB13FLANGE_Models, FlangeHasSixHoles) {
    if (!kHubFlangeTable.result("IVTAGH6KT1", 13).model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    EXPECT_NEAR(volumeOf(kHubFlangeTable, "IVTAGH6KT1", "", {10, -50, -50, 100, 50, 50}), M_PI * (2500 - 6 * 25) * 90,
                1e-4 * M_PI * 2500 * 90);
    EXPECT_NEAR(volumeOf(kHubPlainTable, "IVTAGH1KT1", "", {0, -50, -50, 100, 50, 50}), M_PI * 2500 * 100,
                1e-4 * M_PI * 2500 * 100);
}

}  // namespace ivtagh_ribbed13_test
