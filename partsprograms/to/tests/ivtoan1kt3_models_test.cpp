// IVTOAN1KT3 through its 3D drivers, as the root will call them: every row reads back as valid
// solids; the boxes are those the values give (housing body from
// x = -250 to 300, y = -110 to 130, z = -60 to -140; hub 60 across from z = 0 to -200; D-shaped
// flanges 130 across, flat at y = -50, 40 thick; bolt circle 110 with holes 14; feet at
// x = +-90 with holes 18, 30 deep).
#include <gtest/gtest.h>

#include <cmath>

#include "to_model_series.h"

namespace ivtoan1kt3_models_test {

using parttest::Box;
using parttest::kRefused;
using to_test::modelParts;

// The flange holes on the diagonals: s = sin 45 degrees * 65 (the angle in the single-precision
// degree factor).
const double kS = std::sin(0.7853981573134661) * 55;
const Box kHub{-30, -30, -200, 30, 30, 0};
const Box kBody{-250, -110, -140, 300, 130, -60};
const Box kFrontFlange{-65, -50, -60, 65, 65, -20}, kBackFlange{-65, -50, -180, 65, 65, -140};
// The cylinder of radius 28 about (54.6, 9) from z = 76 - 100 down to -200 + 20.
const Box kCylinder{54.599998474121094 - 28, -19, -180, 54.599998474121094 + 28, 37, -24};
// The red sleeve in the front flange's hole at 45 degrees, 40 long into -z.
const Box kFlangeSleeve{kS - 7, kS - 7, -60, kS + 7, kS + 7, -20};
// The red sleeve in the upper left foot's first hole (x = -90, z = -80), 30 deep from y = 110.
const Box kFootSleeve{-99, 80, -89, -81, 110, -71};
// The socket head's full disc at P1 = (300 - 9, 130 - 12, -117): 13 across, from the seat 8 up
// along y (its end face 5 deep in the socket), turned from +x to -y.
const Box kHeadDisc{284.5, 118, -123.5, 297.5, 126, -110.5};

// The simplified model: the cylinder 56 across on the front side, from the front flange face
// z = -20 down 156; the block 100 thick about the mid-plane; flanges from their faces to the
// mid-plane; the rib block across x between the front face z = -50 and the flange rim at -25.
const double kW = std::sqrt(65.0 * 65 - 12 * 12);
const Box kSimpleCylinder{54.599998474121094 - 28, -19, -176, 54.599998474121094 + 28, 37, -20};
const Box kBlock{-250, -110, -150, 300, 130, -50};
const Box kSimpleFront{-65, -50, -120, 65, 65, -20}, kSimpleBack{-65, -50, -180, 65, 65, -80};
const Box kRibAcrossX{-kW, -6, -50, kW, 6, -25};

// Solids of view 11: the group's 25 solids, the web group copy's 3 and the cylinder, 8 red foot
// sleeves for "8"; the red flange sleeves (8 for "8", the 4 front ones for "7V"); the grey socket
// head (4 solids) and the azure component (3). View 13: 9 solids, the grey cylinder, 3 azure; the
// main set's holed housing block is a CSG difference.
const parttest::Table kKT3(
    "IVTOAN1KT3",
    {
        {.values = "IVTOAN1KT3",
         .code = 11,
         .solids = 52,
         .styles = {{"solid_surface_deepskyblue4", 29},
                    {"solid_surface_red", 16},
                    {"solid_surface_gray", 4},
                    {"solid_surface_azure3", 3}},
         .boxes = {kBody, kHub, kFrontFlange, kBackFlange, kCylinder, kFlangeSleeve, kFootSleeve, kHeadDisc}},
        {.values = "IVTOAN1KT3",
         .label = "7V",
         .changes = "T(100) = \"7V\"",
         .code = 11,
         .solids = 40,
         .styles = {{"solid_surface_deepskyblue4", 29},
                    {"solid_surface_red", 4},
                    {"solid_surface_gray", 4},
                    {"solid_surface_azure3", 3}},
         .boxes = {kFrontFlange, kFlangeSleeve}},
        // No flange-hole diameter for a code that holes the flanges.
        {.values = "IVTOAN1KT3",
         .label = "noFlangeHoles",
         .changes = "V(75) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTOAN1KT3: IVTOAN1KT3_SOLID11: the variant code \"8  \" needs flange holes, but their diameter "
                  "V(75) = 0 is not above 0"},
        // The socket head's edge rounding is 0.65 at every size: ten times the main set builds, a
        // hundred times is too large a model for it.
        parttest::scaledCopy({.values = "IVTOAN1KT3",
                              .code = 11,
                              .solids = 52,
                              .styles = {{"solid_surface_deepskyblue4", 29},
                                         {"solid_surface_red", 16},
                                         {"solid_surface_gray", 4},
                                         {"solid_surface_azure3", 3}}},
                             parttest::kTenfold, {}),
        parttest::scaledCopy({.values = "IVTOAN1KT3",
                              .code = 11,
                              .status = kRefused,
                              .fault = "IVTOAN1KT3: IVTOAN1KT3_SOLID11: the housing's length V(40) + V(41) = 55000 is "
                                       "too large for the socket head's fixed edge rounding 0.65: a model of that "
                                       "size holds no solid thinner than 1.1"},
                             parttest::kHundredfold, {}),
        {.values = "IVTOAN1KT3",
         .code = 13,
         .solids = 13,
         .styles = {{"solid_surface_deepskyblue4", 9}, {"solid_surface_gray", 1}, {"solid_surface_azure3", 3}}},
        {.values = "IVTOAN1KT3",
         .label = "7VH",
         .changes = "T(100) = \"7VH\"",
         .code = 13,
         .solids = 13,
         .boxes = {kSimpleCylinder, kBlock, kHub, kSimpleFront, kSimpleBack, kRibAcrossX}},
        // The flange ribs' section is (V(18) - V(19))/2 + 2 high: bosses and bars 4 narrower than
        // the body leave it no height, and the model goes without the four ribs (they were "not
        // built", naming no value). Tilted by 15 degrees about their edge on the flange's circle
        // (64.72 from the axis) their inner edge must come inside the flange's sides (64.20 across
        // the flats): 6 narrower turns the section outward and 3 narrower leaves it 0.5 high, both
        // standing apart from the flange, and the model goes without them; 2 narrower builds them.
        {.values = "IVTOAN1KT3",
         .label = "flatFlangeRibs",
         .changes = "V(18) = 76",
         .code = 11,
         .note = "left out the four flange ribs (their height (V(18) - V(19))/2 + 2 = 0, with V(18) = 76 and "
                 "V(19) = 80)",
         .solids = 48,
         .styles = {{"solid_surface_deepskyblue4", 25},
                    {"solid_surface_red", 16},
                    {"solid_surface_gray", 4},
                    {"solid_surface_azure3", 3}}},
        {.values = "IVTOAN1KT3",
         .label = "overturnedFlangeRibs",
         .changes = "V(18) = 74",
         .code = 11,
         .note = "left out the four flange ribs (their height (V(18) - V(19))/2 + 2 = -1, with V(18) = 74 and "
                 "V(19) = 80, tilted by 15 degrees puts their inner edge 65.6884 from the axis, not inside the "
                 "flange's sides 0.98769 V(13)/2 = 64.1998: they would stand apart from it)",
         .solids = 48},
        {.values = "IVTOAN1KT3",
         .label = "thinFlangeRibs",
         .changes = "V(18) = 77",
         .code = 11,
         .note = "left out the four flange ribs (their height (V(18) - V(19))/2 + 2 = 0.5, with V(18) = 77 and "
                 "V(19) = 80, tilted by 15 degrees puts their inner edge 64.2395 from the axis, not inside the "
                 "flange's sides 0.98769 V(13)/2 = 64.1998: they would stand apart from it)",
         .solids = 48},
        {.values = "IVTOAN1KT3",
         .label = "lowFlangeRibs",
         .changes = "V(18) = 78",
         .code = 11,
         .solids = 52,
         .styles = {{"solid_surface_deepskyblue4", 29},
                    {"solid_surface_red", 16},
                    {"solid_surface_gray", 4},
                    {"solid_surface_azure3", 3}}},
        // Rib blocks thicker than the flange's radius: no chord at that distance.
        {.values = "IVTOAN1KT3",
         .label = "thickRibs",
         .changes = "V(22) = 90",
         .code = 13,
         .status = kRefused,
         .fault = "IVTOAN1KT3: IVTOAN1KT3_SOLID13: the rib blocks' thickness V(22) = 90 must not exceed the flange "
                  "radius 65"},
        // The rib blocks run from V(15) = 5 inside the flanges (z = -25) to the housing faces
        // V(18)/2 from the mid-plane: a block 150 thick stands there, leaving them no length (they
        // were "not built", naming no value), and the model goes without them; 160 thick reaches
        // past it and still builds them, buried in the block.
        {.values = "IVTOAN1KT3",
         .label = "ribBlocksOfNoLength",
         .changes = "V(18) = 150",
         .code = 13,
         .note = "left out the four rib blocks (their length V(17)/2 - V(14) - V(15) - V(18)/2 = 0, with V(14) = "
                 "20, V(15) = 5, V(17) = 200 and V(18) = 150: the housing faces meet the flanges where they start)",
         .solids = 9},
        {.values = "IVTOAN1KT3", .label = "ribBlocksInBlock", .changes = "V(18) = 160", .code = 13, .solids = 13},
        // The lower flange holes on the circle 110 reach the flat's ends (41.53, -50) at a diameter
        // of 22.838: 23 across they take those corners away whole, and the flanges' outline runs
        // round their arcs (cut by the holes' 20 sides, the corners were left as slivers, naming no
        // value). From 22.22 across (down to the flat) to 22.83 they cross the flat and the circle
        // apart, each twice, and part the corners from the flanges as chips: the chips go with the
        // holes (written as small pieces of their own on the housing body's face, they stood apart
        // from the flange), and the outline is the one the holes taking the corners give.
        {.values = "IVTOAN1KT3",
         .label = "holesTakeFlatEnds",
         .changes = "V(75) = 23",
         .code = 11,
         .solids = 52,
         .boxes = {kFrontFlange, kBackFlange}},
        {.values = "IVTOAN1KT3",
         .label = "holesTakeFlatEnds",
         .changes = "V(75) = 23",
         .code = 13,
         .solids = 13,
         .boxes = {kSimpleFront, kSimpleBack}},
        {.values = "IVTOAN1KT3",
         .label = "holesShortOfFlatEnds",
         .changes = "V(75) = 22.83",
         .code = 11,
         .solids = 52,
         .boxes = {kFrontFlange, kBackFlange}},
        {.values = "IVTOAN1KT3",
         .label = "holesShortOfFlatEnds",
         .changes = "V(75) = 22.83",
         .code = 13,
         .solids = 13,
         .boxes = {kSimpleFront, kSimpleBack}},
        {.values = "IVTOAN1KT3", .label = "holesJustAcrossFlat", .changes = "V(75) = 22.3", .code = 11, .solids = 52},
        {.values = "IVTOAN1KT3", .label = "holesJustAcrossFlat", .changes = "V(75) = 22.3", .code = 13, .solids = 13},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTOAN1KT3, kKT3);

}  // namespace ivtoan1kt3_models_test
