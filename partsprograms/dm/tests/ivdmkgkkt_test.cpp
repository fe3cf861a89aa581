// IVDMKGKKT through the real part call: the table of its codes with the extents of its views and
// the boxes of its models, worked out from the values, and the facts checked by hand.
//
// The value set: plate 120 x 80 x 20, x from -40 to 80, y from -15 to -35, corners of radius 10;
// bore 30 on the axis; stem 20 from 0 to -30; the bore cylinder from -30 to -35.
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace ivdmkgkkt_test {

using nlohmann::json;
using parttest::Box;
using parttest::kNotServed;
using parttest::kRefused;

// Records: (V16 - V11, -V12 - V15) in 3D; -V13/2 in views 3, 6, -V12 - V15 in the others.
const parttest::Point kBom{-40, -35, 0};
const parttest::Point kBelowPlate{0, -35};
const parttest::Point kBelowFace{0, -40};

// Views 2, 7: stem and plate from x = -40 to 80, the centre line from 2 to -37 about -17.5.
// Views 4, 5: the same across the width 80. Views 3, 6: the plate from -40 to 80 and 40 across,
// the centre line along x 62 either side of x = 20.
const parttest::Extents kView27{-40, -37, 80, 2};
const parttest::Extents kView45{-40, -37, 40, 2};
const parttest::Extents kView36{-42, -40, 82, 40};

const std::string kPlateStyle = "solid_surface_deepskyblue4";
const std::string kStemStyle = "solid_surface_darkslategray";
const Box kPlate{-40, -35, -40, 80, -15, 40};
const Box kBoreCylinder{-15, -35, -15, 15, -30, 15};
const Box kStem{-10, -30, -10, 10, 0, 10};

const parttest::Table kTable(
    "IVDMKGKKT",
    {
        {.values = "IVDMKGKKT",
         .code = 11,
         .at = kBom,
         .solids = 3,
         .styles = {{kPlateStyle, 2}, {kStemStyle, 1}},
         .boxes = {kPlate, kBoreCylinder, kStem}},
        {.values = "IVDMKGKKT",
         .code = 13,
         .at = kBom,
         .solids = 3,
         .styles = {{kPlateStyle, 2}, {kStemStyle, 1}},
         .boxes = {kPlate, kBoreCylinder, kStem}},
        {.values = "IVDMKGKKT", .code = 21, .at = kBelowPlate, .extents = kView27},
        {.values = "IVDMKGKKT", .code = 71, .at = kBelowPlate, .extents = kView27},
        {.values = "IVDMKGKKT", .code = 43, .at = kBelowPlate, .extents = kView45},
        {.values = "IVDMKGKKT", .code = 41, .at = kBelowPlate, .extents = kView45},
        {.values = "IVDMKGKKT", .code = 51, .at = kBelowPlate, .extents = kView45},
        {.values = "IVDMKGKKT", .code = 31, .at = kBelowFace, .extents = kView36},
        {.values = "IVDMKGKKT", .code = 61, .at = kBelowFace, .extents = kView36},
        {.values = "IVDMKGKKT", .code = 63, .at = kBelowFace, .extents = kView36},
        // Mode 2 is not taken; views 0, 8 and 9 after their records.
        {.values = "IVDMKGKKT", .code = 12, .status = kNotServed},
        {.values = "IVDMKGKKT", .code = 74, .status = kNotServed},
        {.values = "IVDMKGKKT", .code = 1, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMKGKKT", .code = 83, .status = kNotServed, .at = parttest::Point{0, 0}},
        {.values = "IVDMKGKKT", .code = 91, .status = kNotServed, .at = parttest::Point{0, 0}},
        // The stem's end on the plate's far face (T = E = 15) leaves the bore's cylinder no length:
        // a stem thinner than the bore stood in it apart from the plate, and every code refuses it;
        // one as wide as the bore takes its wall and builds.
        {.values = "IVDMKGKKT",
         .label = "stemEndOnFarFace",
         .changes = "V(12) = 15",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKGKKT: the stem's end 2 E = 2 V(15) = 30 lies on the plate's far face T + E = V(12) + V(15) = "
                  "30, leaving the bore's cylinder no length: the stem, V(14) = 20 across within the bore V(18) = "
                  "30, would stand apart from the plate"},
        {.values = "IVDMKGKKT",
         .label = "stemEndOnFarFace",
         .changes = "V(12) = 15",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKGKKT: the stem's end 2 E = 2 V(15) = 30 lies on the plate's far face"},
        {.values = "IVDMKGKKT",
         .label = "boreWideStemOnFarFace",
         .changes = "V(12) = 15\nV(14) = 30",
         .code = 11,
         .note = "left out the bore cylinder (the stem's end 2 E = 30 lies on the plate's far face T + E = 30)",
         .at = parttest::Point{-40, -30, 0},
         .solids = 2},
        // Outlines that would not close: a corner radius above W/2, a bore reaching past the plate's
        // -x edge (15 + 30 > 40), a corner of no radius.
        {.values = "IVDMKGKKT",
         .label = "widecorner",
         .changes = "V(19) = 41  # above W/2",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW1: the corner radius R = V19 = 41 is above half the width W = V13 = 80"},
        {.values = "IVDMKGKKT",
         .label = "widebore",
         .changes = "V(18) = 90  # reaches past the -x edge",
         .code = 13,
         .status = kRefused,
         .fault =
             "IVDMKGKKT: IVDMKGKKT_VIEW1: the bore of diameter D2 = V18 = 90 about the stem's axis must lie inside "
             "the plate: the axis lies 40 inside the plate's outline (L = V11 = 120, W = V13 = 80, X1 = V16 = 80, R = "
             "V19 = 10), "
             "which must be more than D2/2 = 45"},
        // The side and end views, which do not show the bore, refuse it as the model and the top view
        // do (they drew it).
        {.values = "IVDMKGKKT",
         .label = "widebore",
         .changes = "V(18) = 90  # reaches past the -x edge",
         .code = 41,
         .status = kRefused,
         .fault =
             "IVDMKGKKT: IVDMKGKKT_VIEW45: the bore of diameter D2 = V18 = 90 about the stem's axis must lie inside "
             "the plate: the axis lies 40 inside the plate's outline (L = V11 = 120, W = V13 = 80, X1 = V16 = 80, R = "
             "V19 = 10), "
             "which must be more than D2/2 = 45"},
        // A bore across an end of the plate notches it, in every code: the plate's end runs to the
        // bore's arc and on; the bore cylinder and the stem stand in the notch.
        {.values = "IVDMKGKKT",
         .label = "notched",
         .changes = "V(11) = 79.2  # the plate from 0.8 to 80, the bore 30 across the -x end",
         .code = 11,
         .at = parttest::Point{0.8, -35, 0},
         .solids = 3,
         .boxes = {Box{0.8, -35, -40, 80, -15, 40}, kBoreCylinder, kStem}},
        {.values = "IVDMKGKKT",
         .label = "notched",
         .changes = "V(11) = 79.2  # the plate from 0.8 to 80, the bore 30 across the -x end",
         .code = 61,
         .at = kBelowFace},
        {.values = "IVDMKGKKT",
         .label = "notched",
         .changes = "V(11) = 79.2  # the plate from 0.8 to 80, the bore 30 across the -x end",
         .code = 21,
         .at = kBelowPlate},
        {.values = "IVDMKGKKT",
         .label = "notchedfar",
         .changes = "V(16) = 10  # the plate from -110 to 10, the bore 30 across the +x end",
         .code = 11,
         .at = parttest::Point{-110, -35, 0},
         .solids = 3,
         .boxes = {Box{-110, -35, -40, 10, -15, 40}, kBoreCylinder, kStem}},
        {.values = "IVDMKGKKT",
         .label = "notchedfar",
         .changes = "V(16) = 10  # the plate from -110 to 10, the bore 30 across the +x end",
         .code = 31,
         .at = kBelowFace},
        // A plate notched by the bore past the stem: the side views show the stem, the bore's
        // cylinder below it and the plate beside them as one outline of 10 lines (from x = -15 to
        // 80, the centre line from -37 to 2), the edge line across the plate alone; the model holds
        // the three pieces (once refused: the stem had to reach the plate's end). A bore that
        // misses the plate leaves it apart from the stem.
        {.values = "IVDMKGKKT",
         .label = "stemoff",
         .changes = "V(11) = 68  # the plate from 12 to 80, past the stem's 10, within the bore's 15",
         .code = 21,
         .at = kBelowPlate,
         .counts = {{"LINE w1", 11}},
         .extents = parttest::Extents{-15, -37, 80, 2}},
        {.values = "IVDMKGKKT",
         .label = "stemoff",
         .changes = "V(11) = 68  # the plate from 12 to 80, past the stem's 10, within the bore's 15",
         .code = 11,
         .at = parttest::Point{12, -35, 0},
         .solids = 3,
         .boxes = {Box{12, -35, -40, 80, -15, 40}, kBoreCylinder, kStem}},
        {.values = "IVDMKGKKT",
         .label = "boreoff",
         .changes = "V(11) = 50  # the plate from 30 to 80, the bore 15 about the axis",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW6: the bore of diameter D2 = V18 = 30 about the stem's axis must lie "
                  "inside the plate: the axis lies -30 inside the plate's outline"},
        {.values = "IVDMKGKKT",
         .label = "sharp",
         .changes = "V(19) = 0  # no corner radius",
         .code = 61,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW6: the plate's corner radius R = V19 = 0 is not above 0"},
        // A stem of no diameter in view 3, which draws its circle (the view failed in the 2D
        // interface); a stem, bore, plate or distance thinner than the kernel's tolerance in the
        // model (it came out flat or was not built); a stem of 0.001 still draws.
        {.values = "IVDMKGKKT",
         .label = "nostem",
         .changes = "V(14) = 0",
         .code = 31,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW3: the stem's diameter D1 = V14 = 0 is not above 0"},
        {.values = "IVDMKGKKT", .label = "thinstem", .changes = "V(14) = 0.001", .code = 31, .at = kBelowFace},
        {.values = "IVDMKGKKT",
         .label = "thinstem",
         .changes = "V(14) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW1: the stem's diameter D1 = V14 = 0.001 must be above 0.002"},
        {.values = "IVDMKGKKT",
         .label = "thinbore",
         .changes = "V(18) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW1: the bore diameter D2 = V18 = 0.001 must be above 0.002"},
        {.values = "IVDMKGKKT",
         .label = "neardistance",
         .changes = "V(15) = 0.001",
         .code = 11,
         .status = kRefused,
         .fault = "IVDMKGKKT: IVDMKGKKT_VIEW1: the plate's distance E = V15 = 0.001 must be above 0.001"},
    },
    parttest::thisSeries());

PARTTEST_FAMILY_TABLE(IVDMKGKKT, kTable);

// 11 and 13 build the same model in the set "IVDMKGKKT"; 21 and 71 draw the same, as do 41 and
// 51; view 3 shows bore and stem, view 6 the bore alone in font 4.
TEST(IVDMKGKKT, CodesAlike) {
    const auto& m11 = kTable.result("IVDMKGKKT", 11).report["model"];
    EXPECT_EQ(m11, kTable.result("IVDMKGKKT", 13).report["model"]);
    EXPECT_EQ(m11["sets"], json::array({"IVDMKGKKT"}));
    EXPECT_EQ(kTable.result("IVDMKGKKT", 21).report["entities"], kTable.result("IVDMKGKKT", 71).report["entities"]);
    EXPECT_EQ(kTable.result("IVDMKGKKT", 41).report["entities"], kTable.result("IVDMKGKKT", 51).report["entities"]);
    EXPECT_EQ(kTable.result("IVDMKGKKT", 31).count("CIRCLE"), 2);
    EXPECT_EQ(kTable.result("IVDMKGKKT", 61).count("CIRCLE"), 1);
    EXPECT_EQ(kTable.result("IVDMKGKKT", 61).count("CIRCLE f4"), 1);
}

}  // namespace ivdmkgkkt_test
