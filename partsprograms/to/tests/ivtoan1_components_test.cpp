// The components of the IVTOAN1 models through the part call, at the points the IVTOAN1KT1
// view-11 driver gives them: the hub, arm and pin component at (-170, 0, 0) and the bracket at
// (-110, 0, -100); both read back as valid solids with the boxes the values give.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "to_model_series.h"

namespace ivtoan1_components_test {

using parttest::Box;
using parttest::kRefused;
using to_test::modelParts;

// The component at P = (-170, 0, 0), arm and pin turned a quarter to -y (y' = z, z' = -y): the
// hub from x = -170 to -120 with radius 25; the arm 20 thick from x = -140, from the boss's top
// (25 beyond the axis) to its end face 150 below it and 50 across the boss; the pin about
// x = -130 with radius 10 from 150 to 170 below the axis, then 8 to its domed tip at 190. The
// quarter turn and the arm's slot are the values the model issue gave (the main set's views want
// a swivel of 60).
constexpr const char* kQuarterTurn = "V(82) = 90\nV(84) = 20\nV(88) = 190";
const Box kHub{-170, -25, -25, -120, 25, 25}, kArm{-140, -150, -25, -120, 25, 25};
const Box kPin{-140, -190, -10, -120, -150, 10};
// The main set's component, swivelled by 60 degrees: the pin from 150 below the axis, 60 at radius
// 10 and 12 at radius 8, its dome to 230, turned with the arm (y' = y/2 + z sqrt(3)/2, z' = z/2 -
// y sqrt(3)/2): its lowest y' the dome's, (-222) sqrt(3)/2 - 8.
const Box kMainPin{-140, -200.25765, -119, -120, -124.90381, -66.33975};
const parttest::Table kComponent(
    "AN1PART1",
    {
        {.values = "IVTOAN1KT1",
         .code = 11,
         .solids = 3,
         .styles = {{"solid_surface_azure3", 3}},
         .boxes = {kHub, kMainPin}},
        {.values = "IVTOAN1KT1",
         .label = "quarter",
         .changes = kQuarterTurn,
         .code = 11,
         .solids = 3,
         .styles = {{"solid_surface_azure3", 3}},
         .boxes = {kHub, kArm, kPin},
         .whole = Box{-170, -190, -25, -120, 25, 25}},
        // The arm's straight part starts 10 below the axis: its corners lie 18 from the boss's centre,
        // inside its radius 25, and no tangent reaches the boss. Refused before anything is built,
        // naming the values.
        {.values = "IVTOAN1KT1",
         .label = "armInsideBoss",
         .changes = "V(86) = 10",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the arm's straight part, V(91) = 30 wide from V(86) = 10 "
                  "below the hub's axis, has its corners 18.0278 from the axis, inside the boss circle V(78) = 50: "
                  "its edges have no tangent to it"},
        // The pin's tip 130 below the axis, above the arm's end face (150): there is no pin, and the
        // component goes without it (it was refused). A tip 90 below it, short of where the views
        // start the pin's slot (V84 + 57 = 117), is refused. A tip 160 below it, above the end of
        // its upper part (170), ends the upper part there, flat (its outline ran back across itself
        // and was refused).
        {.values = "IVTOAN1KT1",
         .label = "tipAboveArm",
         .changes = "V(82) = 90\nV(84) = 20\nV(88) = 130",
         .code = 11,
         .note = "left out the pin (its tip V(88) = 130 at the arm's end face V(87) = 150 or above it)",
         .solids = 2,
         .boxes = {kHub, kArm}},
        {.values = "IVTOAN1KT1",
         .label = "tipShortOfSlot",
         .changes = "V(88) = 90",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT1: IVTOAN1KT1_SOLID1_PART1: the pin's tip V(88) = 90 must lie beyond the arm's end "
                  "V(84) + 57 = 117 where the views start the pin's slot"},
        {.values = "IVTOAN1KT1",
         .label = "tipInUpperPart",
         .changes = "V(82) = 90\nV(84) = 20\nV(88) = 160",
         .code = 11,
         .solids = 3,
         .boxes = {kHub, kArm, Box{-140, -160, -10, -120, -150, 10}}},
        // The tip 4 below the upper part's end, less than the dome's radius 8: the lower part has no
        // length and the dome, cut where the upper part ends, sits on it (it was refused).
        // The arm's outer face 10 behind the hub's face (V59 = 220): the hub runs back from its face
        // at -170 to the arm at -180, the arm hangs beyond it from -200 to -180 and the bore's outline
        // stands out as a stub of radius 15 from -180 on through the arm to -220.
        {.values = "IVTOAN1KT1",
         .label = "armBeyondHub",
         .changes = "V(82) = 90\nV(84) = 20\nV(88) = 190\nV(59) = 220",
         .code = 11,
         .solids = 3,
         .boxes = {Box{-220, -25, -25, -170, 25, 25}, Box{-200, -150, -25, -180, 25, 25},
                   Box{-200, -190, -10, -180, -150, 10}}},
        {.values = "IVTOAN1KT1",
         .label = "tipInDome",
         .changes = "V(82) = 90\nV(84) = 20\nV(88) = 174",
         .code = 11,
         .solids = 3,
         .boxes = {kHub, kArm, Box{-140, -174, -10, -120, -150, 10}}},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(AN1PART1, kComponent);

// The pin's domed tip is a quarter arc ending on its axis: the turned pin reads back whole, two
// cylinders under a half ball.
TEST(AN1PART1, TurnedPinKeepsItsDomedTip) {
    const parttest::Result& r = kComponent.result("IVTOAN1KT1", 11, "quarter");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double pi = std::acos(-1.0);
    const double volume = pi * (10 * 10 * 20 + 8 * 8 * 12 + 2.0 / 3 * 8 * 8 * 8);
    EXPECT_NEAR(r.model->volumeWithBox(kPin), volume, 1e-4 * volume);
}

// The hub behind its face: 10 at radius 25 and the bore's stub, 40 at radius 15, in one solid.
TEST(AN1PART1, HubBehindItsFaceHoldsTheStub) {
    const parttest::Result& r = kComponent.result("IVTOAN1KT1", 11, "armBeyondHub");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double pi = std::acos(-1.0);
    const double volume = pi * (25 * 25 * 10 + 15 * 15 * 40);
    EXPECT_NEAR(r.model->volumeWithBox(Box{-220, -25, -25, -170, 25, 25}), volume, 1e-4 * volume);
}

// The main set's pin, swivelled: two cylinders (60 at radius 10, 12 at radius 8) under a half ball.
TEST(AN1PART1, MainSetPinIsWhole) {
    const parttest::Result& r = kComponent.result("IVTOAN1KT1", 11, "");
    if (!r.model) GTEST_SKIP() << "the OpenCASCADE checker is not built";
    const double pi = std::acos(-1.0);
    const double volume = pi * (10 * 10 * 60 + 8 * 8 * 12 + 2.0 / 3 * 8 * 8 * 8);
    EXPECT_NEAR(r.model->volumeWithBox(kMainPin), volume, 1e-4 * volume);
}

// The bracket: the block from x = -170 to -110, y = +-70, z = -150 to -50, its end-face edges
// bevelled by 10; the core with the bore 40 and the cylinder 30 in it, about (y, z) = (0, -100).
// Twelve solids and two groups of two corner blocks.
const Box kCore{-170, -60, -140, -110, 60, -60}, kCylinder{-170, -15, -115, -110, 15, -85};
const Box kUpperPlate{-160, -70, -60, -110, 70, -50}, kLowerPlate{-160, -70, -150, -110, 70, -140};
const parttest::Table kBracket("KT1BRACKET",
                               {
                                   {.values = "IVTOAN1KT1",
                                    .code = 11,
                                    .solids = 16,
                                    .styles = {{"solid_surface_deepskyblue4", 16}},
                                    .boxes = {kCore, kCylinder, kUpperPlate, kLowerPlate},
                                    .whole = Box{-170, -70, -150, -110, 70, -50}},
                               },
                               modelParts());
PARTTEST_FAMILY_TABLE(KT1BRACKET, kBracket);

}  // namespace ivtoan1_components_test
