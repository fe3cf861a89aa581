// The models of IVTOAN1KT1 through the part call, as its 3D drivers build them: every row reads
// back as valid solids; the boxes are those the values give (main set: housing from x = -110 to
// 300, y = +-110, z = -60 to -140; hub 60 across from z = 0 to -200; flanges 166 across, 15 thick,
// their faces 20 inside the hub's ends; bolt circle 130 with holes 14).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "to_model_series.h"

namespace ivtoan1kt1_models_test {

using parttest::Box;
using parttest::kRefused;
using to_test::modelParts;

const Box kHub{-30, -30, -200, 30, 30, 0};
const Box kWhole{-110, -110, -200, 300, 110, 0};
// The detailed model: housing body, flanges, the collar between them ("8") or from behind the
// front flange to the hub's end ("7V"), and the red sleeve in the flange hole on +x.
const Box kBody{-110, -110, -140, 300, 110, -60};
const Box kFrontFlange{-83, -83, -35, 83, 83, -20}, kBackFlange{-83, -83, -180, 83, 83, -165};
const Box kCollarBetween{-83, -83, -165, 83, 83, -35}, kCollarToEnd{-83, -83, -200, 83, 83, -35};
const Box kFlangeSleeve{58, -7, -35, 72, 7, -20};
// The simplified model: the block over the bosses and ends, collars from the holed flange faces
// to the mid-plane, and the rib block across x (w0 = sqrt(83^2 - 6^2) to each side, 12 thick).
const double kW0 = std::sqrt(83.0 * 83 - 6 * 6);
const Box kBlock{-170, -110, -150, 300, 110, -50};
const Box kFrontCollar{-83, -83, -100, 83, 83, -20}, kBackCollar{-83, -83, -180, 83, 83, -100};
const Box kRibBlock{-kW0, -6, -50, kW0, 6, -25};

// The values that are not lengths: the angles.
// Ten times the main set with its flange sleeves 70 across, not 140.
constexpr parttest::Scale kTenfoldSleeves70{"tenfoldSleeves70", 10};
const std::vector<int> kNotLengths{31, 66, 82};

// Solids: 60 gathered entries hold 79 solids (the back flange ribs 4, each long web group 3,
// each short web group 2), 8 of them red foot sleeves; "8" fixes 12 red flange sleeves, "7V"
// the 6 front ones beside 52 entries (71 solids).
const parttest::Table kKT1(
    "IVTOAN1KT1",
    {
        {.values = "IVTOAN1KT1",
         .code = 11,
         .solids = 91,
         .styles = {{"solid_surface_deepskyblue4", 71}, {"solid_surface_red", 20}},
         .boxes = {kBody, kHub, kFrontFlange, kBackFlange, kCollarBetween, kFlangeSleeve},
         .whole = kWhole},
        {.values = "IVTOAN1KT1",
         .label = "7V",
         .changes = "T(100) = \"7V\"",
         .code = 11,
         .solids = 77,
         .styles = {{"solid_surface_deepskyblue4", 71}, {"solid_surface_red", 6}},
         .boxes = {kCollarToEnd, kFlangeSleeve},
         .whole = kWhole},
        // A code that names no collar of its own runs it between the flanges, as "7VH" does; no
        // flange sleeve is fixed.
        {.values = "IVTOAN1KT1",
         .label = "7",
         .changes = "T(100) = \"7\"",
         .code = 11,
         .solids = 71,
         .styles = {{"solid_surface_deepskyblue4", 71}},
         .boxes = {kCollarBetween}},
        // The flanges are 15 thick at every size: the flange sleeves' 45-degree ends, a tenth of
        // their diameter deep each, fit only below 75 across. Ten times the main set is refused
        // naming V(75); with sleeves 70 across it builds.
        parttest::scaledCopy({.values = "IVTOAN1KT1",
                              .code = 11,
                              .status = kRefused,
                              .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID11: the flange sleeves' diameter V(75) = 140 "
                                       "must be below 75: the sleeves' 45-degree ends, a tenth of it deep each, "
                                       "take 28 of the flange's fixed thickness = 15"},
                             parttest::kTenfold, kNotLengths),
        parttest::scaledCopy({.values = "IVTOAN1KT1",
                              .changes = "V(75) = 7",
                              .code = 11,
                              .solids = 91,
                              .styles = {{"solid_surface_deepskyblue4", 71}, {"solid_surface_red", 20}}},
                             kTenfoldSleeves70, kNotLengths),
        {.values = "IVTOAN1KT1", .code = 13, .solids = 8, .styles = {{"solid_surface_deepskyblue4", 8}}},
        // Ten times the main set builds the rib blocks.
        parttest::scaledCopy(
            {.values = "IVTOAN1KT1", .code = 13, .solids = 8, .styles = {{"solid_surface_deepskyblue4", 8}}},
            parttest::kTenfold, kNotLengths),
        // A hundred times too: the strips that join each rib block's two triangles grow with the
        // model beyond 0.2 (held at 0.2 they came out flat in the file).
        parttest::scaledCopy(
            {.values = "IVTOAN1KT1", .code = 13, .solids = 8, .styles = {{"solid_surface_deepskyblue4", 8}}},
            parttest::kHundredfold, kNotLengths),
        {.values = "IVTOAN1KT1",
         .label = "7VH",
         .changes = "T(100) = \"7VH\"",
         .code = 13,
         .solids = 8,
         .boxes = {kHub, kFrontCollar, kBackCollar, kBlock, kRibBlock},
         .whole = Box{-170, -110, -200, 300, 110, 0}},
        // Flange holes across the collar's edge (the bolt circle V(69) 152 on the face V(13) 160) notch
        // its outline, and holes just within the circle but past the kernel's 20 sides (V(69)
        // 108 on V(13) 122.5) lie within the outline's finer sides: cut from the body by
        // Booleans both left it flat.
        {.values = "IVTOAN1KT1",
         .label = "holesAcrossEdge",
         .changes = "T(100) = \"7VH\"\nV(13) = 160\nV(69) = 152",
         .code = 13,
         .solids = 8},
        {.values = "IVTOAN1KT1",
         .label = "holesPastSides",
         .changes = "T(100) = \"7VH\"\nV(13) = 122.5\nV(69) = 108",
         .code = 13,
         .solids = 8},
        // The left foot notch (V(74) + 2 wide about -V(24)/2 = -92) running past the housing's
        // left end -93 and over the left part's end -97.5: the housing keeps its floor there,
        // joining the left part (the notch took the housing back to -93 and the left part
        // and what it holds stood apart, found by a sweep).
        {.values = "IVTOAN1KT1",
         .label = "notchoverleftpart",
         .changes = "V(13) = 145.5\nV(14) = 18.5\nV(24) = 184\nV(25) = 84\nV(36) = 54.5\nV(37) = 93\nV(40) = 157.5",
         .code = 11,
         .boxes = {{-97.5, -93, -140, 300, 93, -60}}},
        // The left part V(53) 100 (90) long ends over the left foot holes, leaning back to the
        // boss; holes V(73) deep whose floors lie level with its faces V(43) and V(39) (at the
        // top only, V(43) 80) go on past the faces by the kernel's tolerance: cut to the faces
        // the housing block did not close.
        {.values = "IVTOAN1KT1",
         .label = "holeFloorsOnLeftFaces",
         .changes = "V(53) = 100\nV(73) = 40",
         .code = 13,
         .solids = 8,
         .styles = {{"solid_surface_deepskyblue4", 8}}},
        {.values = "IVTOAN1KT1",
         .label = "holeFloorOnLeftTopFace",
         .changes = "V(53) = 90\nV(43) = 80\nV(73) = 30",
         .code = 13,
         .solids = 8,
         .styles = {{"solid_surface_deepskyblue4", 8}}},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTOAN1KT1, kKT1);

// The rib blocks' loops cross themselves: each block is two triangles from the flange's rim to
// the housing face joined by a strip 0.2 thick along the face, and all three belong to the solid.
// Its box is checked by the row; its volume is the loop's enclosed area (both triangles and the
// strip, which the loop goes round the other way) times the thickness 12.
TEST(IVTOAN1KT1_Models, RibBlocksHoldEveryRegionOfTheirCrossedLoop) {
    const parttest::Result& r = kKT1.result("IVTOAN1KT1", 13, "7VH");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    // Loop RA in (z, x): (-25, w0), (-49.8, w0), (-49.8, -w0), (-25, -w0), (-50, -30), (-50, 30).
    // The slanted side from (-25, -w0) to (-50, -30) crosses z = -49.8 at x = -30 - 0.2 (w0 - 30)/25.
    const double t = 0.20000000298023224, cross = 30 + t * (kW0 - 30) / 25;
    const double triangle = 0.5 * (25 - t) * (kW0 - cross);  // between z = -25, -49.8 and the slant
    const double strip = 0.5 * (2 * cross + 2 * 30) * t;     // trapezoid between z = -49.8 and -50
    const double volume = (2 * triangle + strip) * 12;
    EXPECT_NEAR(r.model->volumeWithBox(kRibBlock), volume, 1e-4 * volume);
}

}  // namespace ivtoan1kt1_models_test
