// The IVTOAN2 families through their 3D drivers, as the roots will call them, and the two details
// of their 2D views. The detailed model's slotted head is a CSG tree: OpenCASCADE reads it as the
// worker's mesh. Housing from x = -150 to 150, y = -130 to 130, top face z = -30, lip top -40, bottom -240; collar 140
// across on a plate 200 square; output shaft 120 across about z = -140 from the housing's +x wall to x = 250; side
// component about (-140, 40, -70) along -x.
#include <gtest/gtest.h>

#include <cmath>

#include "to_model_series.h"

namespace ivtoan2_models_test {

using parttest::Box;
using parttest::kRefused;
using to_test::modelParts;

// The simplified models: collar and plate; the upper block from the lip's bottom z = -55 up to
// 20 above the top face, the arc of radius 17 about z = -50 bulging to -67; the lower block inset
// by the lip 10, to 1.5 below the bottom; the boss 40 across about y = 40, 10 each side of the
// bottom; the cylinder V60 x V60 at (-60, 121, -200) turned to -y.
const Box kCollar{-70, -70, -15, 70, 70, 0}, kPlate{-100, -100, -30, 100, 100, -15};
const Box kUpper{-150, -130, -67, 150, 130, -10}, kLower{-140, -120, -241.5, 140, 120, -55};
const Box kBoss{-20, 20, -250, 20, 60, -230}, kCylinder{-70, 101, -210, -50, 121, -190};
// The shaft stubs: the square 120 cut by the circle (R = 62.5, IVTOAN2KT2 68) from the end face
// x = 250 back to the housing wall at 140 (IVTOAN2KT2: 60 long), and IVTOAN2KT2's end with the
// flats z = -140 +- 50, from x = 190 back to 140.
const Box kStub1{140, -60, -200, 250, 60, -80}, kStub2{190, -60, -200, 250, 60, -80};
const Box kFlats{140, -60, -190, 190, 60, -90};
// The detailed model: the lower wall swept around the rectangle from the bottom z = -240 to the
// lip top, the upper wall from there to the top face; socket head 2's rounded edge ring, 1 + 1/5
// high from its socket face z = -241: its edge radius is 0.05 V60 = 1 (from a29, not 0.05 V96),
// its band a fifth of that.
const Box kLowerWall{-150, -130, -240, 150, 130, -40}, kUpperWall{-150, -130, -40, 150, 130, -30};
const Box kHead2Ring{-120.5, 32, -241, -104.5, 48, -239.8};
// IVTOAN2KT1's shaft turned by 45 degrees about x: its bumps (radius 2 on the circle 60) at 45
// degrees reach 62 cos 45 < 60, so the box is the circle's; unturned it would reach 62. It runs
// back to the housing's wall below the lip, x = 140, as the simplified stub does (it stopped at
// the lip's face 150, in the air).
const Box kShaftTurned{140, -60, -200, 250, 60, -80};
// IVTOAN2KT2's shaft: the lug section (lugs at 45 degrees, within the circle 60) from x = 250 to
// 220, the cylinder to 190, the flattened end to the housing's wall below the lip, 140.
const Box kLugs{220, -60, -200, 250, 60, -80}, kShaftCylinder{190, -60, -200, 220, 60, -80};
const Box kShaftFlats{140, -60, -190, 190, 60, -90};
// Flats at the shaft's radius or beyond it cut nothing: the end is round (in both models).
const Box kRoundEnd{140, -60, -200, 190, 60, -80};
// The side component's cylinder B, 10 across about (y 120, z -94), from the second cylinder's end
// x = -180 on to the housing's wall at -140 (it stopped at -160, in the air).
const Box kCylinderB{-180, 115, -99, -140, 125, -89};

// View 11: the model's 24 solids in the body colour, socket heads (4 solids each) and the slotted
// head in grey, 4 red sleeves; the shaft (1 or 3) in the body colour; the side component's 9 in
// grey. View 13: 6 (7) solids of the model, the side component's 6 and the cylinder in grey.
const parttest::Table kKT1(
    "IVTOAN2KT1",
    {
        {.values = "IVTOAN2KT1",
         .code = 11,
         .solids = 51,
         .styles = {{"solid_surface_deepskyblue4", 25}, {"solid_surface_gray", 22}, {"solid_surface_red", 4}}},
        {.values = "IVTOAN2KT1",
         .code = 13,
         .solids = 13,
         .styles = {{"solid_surface_deepskyblue4", 6}, {"solid_surface_gray", 7}},
         .boxes = {kCollar, kPlate, kUpper, kLower, kBoss, kStub1, kCylinder}},
        // The shaft's chords 140 apart: R = 32.5 + 35 = 67.5 lies inside the square's half-side 70,
        // and the stub is the circle alone (its stub 135 across, from x = 140 to 250).
        {.values = "IVTOAN2KT1",
         .label = "wideStub",
         .changes = "V(108) = 140",
         .code = 13,
         .solids = 13,
         .boxes = {Box{140, -67.5, -207.5, 250, 67.5, -72.5}}},
        // The arc of radius 4 about a centre 5 above the block's bottom edge does not reach it.
        {.values = "IVTOAN2KT1",
         .label = "shortArc",
         .changes = "V(83) = 4",
         .code = 13,
         .status = kRefused,
         .fault = "IVTOAN2KT1: IVTOAN2KT1_SOLID13: the arc radius V(83) = 4 does not reach the housing's bottom edge 5 "
                  "from its centre (V(67) - V(81) + V(78))"},
        // The second cylinder on the main axis: the end plate's angles divide by its distance.
        {.values = "IVTOAN2KT1",
         .label = "secondOnAxis",
         .changes = "V(23) = 0",
         .code = 13,
         .status = kRefused,
         .fault = "IVTOAN2KT1: IVTOAN2KT1_SOLID13_PART1: the second cylinder's axis V(23) = 0 is not beside the main "
                  "axis"},
        // The joined plate's lower tangent touches the round end V(123) = 86.5 about the second
        // axis 0.03 within the bracket's side V(124)/2 = 30.5 beside the main axis: the side runs
        // up to the round end, where it ran back along the tangent before.
        {.values = "IVTOAN2KT1",
         .label = "tangentInBracket",
         .changes = "V(23) = 58.5\nV(71) = 49\nV(123) = 86.5\nV(124) = 61",
         .code = 13,
         .solids = 13},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTOAN2KT1, kKT1);

// Every solid of view 11, the slotted head too, reads valid, with the boxes.
TEST(IVTOAN2KT1_Models, OpenCascadeReadsEverySolid) {
    to_test::expectAllRead(kKT1.result("IVTOAN2KT1", 11),
                           {kLowerWall, kUpperWall, kHead2Ring, kShaftTurned, kCylinderB});
}

// The joined plate of that size reads valid: x = -200 to -190, from the bracket's side and the foot
// plate's level (y = 9.5, z = -220) to the round end's far side.
TEST(IVTOAN2KT1_Models, JoinedPlateSideMeetsRoundEnd) {
    to_test::expectAllRead(kKT1.result("IVTOAN2KT1", 13, "tangentInBracket"),
                           {Box{-200, 9.5, -220, -190, 141.75, -39.5}});
}

// V108 = 120 gives the stub's profile the radius R = (130 - 120)/4 + 60 = 62.5: flats of half
// length h = 17.5 at 60 from the axis and arcs of R between them; the profile's area is four
// triangles 60 h and four sectors of 90 - 2 atan(h/60) degrees, 110 long.
TEST(IVTOAN2KT1_Models, StubProfileRadiusFollowsV108) {
    const parttest::Result& r = kKT1.result("IVTOAN2KT1", 13);
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double R = 62.5, h = std::sqrt(R * R - 60 * 60);
    const double area = 4 * 60 * h + 2 * R * R * (M_PI / 2 - 2 * std::atan(h / 60));
    EXPECT_NEAR(r.model->volumeWithBox(kStub1), area * 110, 1e-3 * area * 110);
}

const parttest::Table kKT2(
    "IVTOAN2KT2",
    {
        {.values = "IVTOAN2KT2",
         .code = 11,
         .solids = 53,
         .styles = {{"solid_surface_deepskyblue4", 27}, {"solid_surface_gray", 22}, {"solid_surface_red", 4}}},
        {.values = "IVTOAN2KT2",
         .code = 13,
         .solids = 14,
         .styles = {{"solid_surface_deepskyblue4", 7}, {"solid_surface_gray", 7}},
         .boxes = {kCollar, kPlate, kUpper, kLower, kBoss, kStub2, kFlats, kCylinder}},
        // The lugs' outer diameter below the shaft's makes them slots in the shaft's circle (they
        // were refused); their width beyond it is refused; flats at the shaft's radius, or outside
        // it, leave the end round (they were refused).
        {.values = "IVTOAN2KT2",
         .label = "lowLugs",
         .changes = "V(107) = 110",
         .code = 11,
         .solids = 53,
         .boxes = {kLugs}},
        {.values = "IVTOAN2KT2",
         .label = "wideLugs",
         .changes = "V(110) = 140",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN2KT2: IVTOAN2KT2_SOLID11_PART1: the lug width V(110) = 140 is not below the lugs' diameter "
                  "136"},
        {.values = "IVTOAN2KT2",
         .label = "flatsOutside",
         .changes = "V(112) = 60",
         .code = 11,
         .solids = 53,
         .boxes = {kRoundEnd}},
        // Flanks at 90 degrees: their widening has no tangent.
        {.values = "IVTOAN2KT2",
         .label = "flatFlanks",
         .changes = "V(111) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN2KT2: IVTOAN2KT2_SOLID11_PART1: the lugs' flank angle V(111) = 90 is not 0 to below 90"},
        // The simplified stub's circle is the lugs' V(107): one wider than the square's corners cuts
        // nothing from it, and the stub is the square of side V(108) = 120.
        {.values = "IVTOAN2KT2",
         .label = "wideStubCircle",
         .changes = "V(107) = 200",
         .code = 13,
         .solids = 14,
         .boxes = {kStub2}},
        // The simplified end's flats 140 apart on a shaft 120 across: the end is round.
        {.values = "IVTOAN2KT2",
         .label = "flatsOutside",
         .changes = "V(112) = 70",
         .code = 13,
         .solids = 14,
         .boxes = {kRoundEnd}},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTOAN2KT2, kKT2);

TEST(IVTOAN2KT2_Models, OpenCascadeReadsEverySolid) {
    to_test::expectAllRead(kKT2.result("IVTOAN2KT2", 11),
                           {kLowerWall, kHead2Ring, kLugs, kShaftCylinder, kShaftFlats, kCylinderB});
}

// The details of the 2D views at the origin. The hexagon socket (14, 13, 5) with centre lines 3
// beyond the circle 13: they reach 9.5 on each side, beyond the circle 14. The slot of the head
// 16 across, 2 wide, at 45 degrees: chords from 8 (cos, sin)(45 + b) to -8 (cos, sin)(45 - b) and
// their mirror images, b = asin(1/8); the drawing reaches 8 cos(45 - b) on each side.
const double kBeta = std::asin(1.0 / 8), kAlpha = 45 * 0.01745329238474369;
const double kSlotReach = 8 * std::cos(kAlpha - kBeta);
const parttest::Table kDetails(
    "TODETAILS",
    {
        {.values = "IVTOAN2KT1", .code = 31, .counts = {{"LINE f5", 2}}, .extents = {{-9.5, -9.5, 9.5, 9.5}}},
        {.values = "IVTOAN2KT1",
         .code = 71,
         .counts = {{"LINE", 2}},
         .extents = {{-kSlotReach, -kSlotReach, kSlotReach, kSlotReach}}},
        {.values = "IVTOAN2KT1",
         .label = "wideSlot",
         .changes = "V(98) = 20",
         .code = 71,
         .status = kRefused,
         .fault = "TODETAILS: IVTOAN2KT1_VIEW7_PART1: the slot width 20 does not fit into the head diameter 16"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(TODETAILS, kDetails);

}  // namespace ivtoan2_models_test
