// The detailed housing of IVTAGH2KT to IVTAGH5KT through the part call: 71 entities for every
// family code; the codes 1 and 8 tap the four pads (three solids per pad group).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh_housing11_test {

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// The body x = 0 to 300, the flange on to 340; the housing's side at y = -200, the pad rows at
// y = -150 to -120 and 190 to 250, the pads 380 long (x -40 to 340) at z = +-100 to +-130.
const std::vector<parttest::Box> kHousingBoxes{
    {300, 100, -50, 340, 200, 50},         // octagonal flange
    {120, -190, -10, 160, 40, 10},         // bored plate
    {-40, 190, 100, 340, 250, 130},        // pads
    {-40, -150, 100, 340, -120, 130},      //
    {-40, 190, -130, 340, 250, -100},      //
    {-40, -150, -130, 340, -120, -100},    //
    {-0.5, -150, -30, 109.5, -90, 30},     // shaft cylinder
    {0, 190, 80, 300, 250, 130},           // end rib 19 and its copy 21
    {0, -180, 80, 300, -120, 130},         //
    {0, -190, -100, 300, -50, 100},        // long blocks
    {0, -200, -100, 300, -190, 100},       //
    {0, 190, -80, 300, 250, 80},           // ridge bar
    {0, -122, -100, 51.8, 192, -60},       // end lugs
    {0, -122, 60, 51.8, 192, 100},         //
    {248.2, -122, -100, 300, 192, -60},    //
    {248.2, -122, 60, 300, 192, 100},      //
    {0, -195, -80, 320, -190, -60},        // long gussets: from x = 0 and 160 on by 160
    {0, -195, 60, 320, -190, 80},          //
    {51.8, -150, -120, 216.4, -120, -80},  // web plates
    {51.8, 190, 80, 216.4, 220, 120},      //
};
const parttest::Box kHousingWhole{-40, -206, -130, 340, 250, 130};

const parttest::Table kHousing11Table(
    "HOUSING11",
    {
        {.values = "IVTAGH2KT-housing11", .label = "code0", .changes = "V(301) = 0", .code = 11, .solids = 103},
        {.values = "IVTAGH2KT-housing11", .label = "code1", .changes = "V(301) = 1", .code = 11, .solids = 111},
        {.values = "IVTAGH2KT-housing11", .label = "code7", .changes = "V(301) = 7", .code = 11, .solids = 103},
        {.values = "IVTAGH2KT-housing11", .label = "code8", .changes = "V(301) = 8", .code = 11, .solids = 111},
        // The end ribs' copies are shifted by A49 + A50 - A65 = 0: the kernel makes
        // none, and the model leaves them out of its group and reports them.
        {.values = "IVTAGH2KT-housing11",
         .label = "unshiftedcopies",
         .changes = "V(301) = 0\nV(77) = 400",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11: the end rib 21 was not built; "
                  "IVTAGH2KT_SOLID11: the end rib 25 was not built"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(HOUSING11, kHousing11Table);

// OpenCASCADE reads every solid of the housing valid and outward, the cut plates' mesh
// differences among them; the boxes follow the values, the whole from the pads' ends (x -40 to
// 340) and the second socket head (y from -185 - 21).
TEST(HOUSING11, ModelAsOpenCascadeReadsIt) {
    for (const char* label : {"code0", "code8"}) {
        SCOPED_TRACE(label);
        const parttest::Result& r = kHousing11Table.result("IVTAGH2KT-housing11", 11, label);
        if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
        const parttest::ModelRead& read = *r.model;
        EXPECT_EQ(read.unclosedShells, 0) << read.output;
        EXPECT_EQ(read.solids.size(), r.report["model"]["solids"].size());
        for (const parttest::SolidRead& s : read.solids) {
            EXPECT_TRUE(s.valid) << "not valid: the solid " << parttest::text(s.box);
            EXPECT_GT(s.volume, 0) << "inside out: the solid " << parttest::text(s.box);
        }
        const std::vector<parttest::Box> boxes = read.boxes();
        for (const parttest::Box& b : kHousingBoxes)
            EXPECT_TRUE(parttest::holds(boxes, b)) << "no solid with the box " << parttest::text(b);
        EXPECT_TRUE(parttest::near(parttest::unite(boxes), kHousingWhole, 0.01))
            << "all solids: " << parttest::text(parttest::unite(boxes));
    }
}

}  // namespace ivtagh_housing11_test
