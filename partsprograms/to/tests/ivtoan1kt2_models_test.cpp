// The models of IVTOAN1KT2 through the part call, as its 3D drivers build them: every row reads
// back as valid solids; the boxes are those the values give (main set: housing from x = -250 to
// 300, y = +-110, z = -60 to -140; shaft 60 across from z = 0 to -200; D-shaped flanges 136
// across, flattened at y = -60, 15 thick, their faces 20 inside the shaft's ends).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "to_model_series.h"

namespace ivtoan1kt2_models_test {

using parttest::Box;
using parttest::kRefused;
using to_test::modelParts;

const Box kShaft{-30, -30, -200, 30, 30, 0};
const Box kBody{-250, -110, -140, 300, 110, -60};
const Box kFrontFlange{-68, -60, -35, 68, 68, -20}, kBackFlange{-68, -60, -180, 68, 68, -165};
// "8": the hub fills the space between the flanges; "7V": it runs from behind the front flange
// to the shaft's end.
const Box kHubBetween{-68, -60, -165, 68, 68, -35}, kHubToEnd{-68, -60, -200, 68, 68, -35};
// The simplified model ("7VH"): flange bodies from their holed faces 120 towards the other end.
const Box kBlock{-250, -110, -150, 300, 110, -50};
const Box kFrontBody{-68, -60, -140, 68, 68, -20}, kBackBody{-68, -60, -180, 68, 68, -60};

// Solids: 59 gathered entries hold 75 solids (the back flange ribs 3, each fan of three webs 3,
// each fan of two 2, the right-web fan 3), 8 of them red foot sleeves; "8" fixes 12 red flange
// sleeves, "7V" the 6 front ones beside 51 entries (67 solids).
// The values that are not lengths: the angles.
// Ten times the main set with its flange sleeves 70 across, not 140.
constexpr parttest::Scale kTenfoldSleeves70{"tenfoldSleeves70", 10};
const std::vector<int> kNotLengths{31, 82};

const parttest::Table
    kKT2("IVTOAN1KT2",
         {
             {.values = "IVTOAN1KT2",
              .code = 11,
              .solids = 87,
              .styles = {{"solid_surface_deepskyblue4", 67}, {"solid_surface_red", 20}},
              .boxes = {kBody, kShaft, kFrontFlange, kBackFlange, kHubBetween}},
             {.values = "IVTOAN1KT2",
              .label = "7V",
              .changes = "T(100) = \"7V\"",
              .code = 11,
              .solids = 73,
              .styles = {{"solid_surface_deepskyblue4", 67}, {"solid_surface_red", 6}},
              .boxes = {kHubToEnd}},
             // A code that names no hub length of its own (here a blank one) runs the hub between the
             // flanges, as "7VH" does; its eight foot sleeves are gathered, no flange sleeve fixed.
             {.values = "IVTOAN1KT2",
              .label = "blank",
              .changes = "T(100) = \"\"",
              .code = 11,
              .solids = 75,
              .styles = {{"solid_surface_deepskyblue4", 67}, {"solid_surface_red", 8}},
              .boxes = {kHubBetween}},
             // The flanges are 15 thick at every size: ten times the main set's flange sleeves are
             // refused naming V(75); sleeves 70 across build.
             parttest::scaledCopy({.values = "IVTOAN1KT2",
                                   .code = 11,
                                   .status = kRefused,
                                   .fault = "IVTOAN1KT2: IVTOAN1KT2_SOLID11: the flange sleeves' diameter V(75) = 140 "
                                            "must be below 75: the sleeves' 45-degree ends, a tenth of it deep each, "
                                            "take 28 of the flange's fixed thickness = 15"},
                                  parttest::kTenfold, kNotLengths),
             parttest::scaledCopy({.values = "IVTOAN1KT2",
                                   .changes = "V(75) = 7",
                                   .code = 11,
                                   .solids = 87,
                                   .styles = {{"solid_surface_deepskyblue4", 67}, {"solid_surface_red", 20}}},
                                  kTenfoldSleeves70, kNotLengths),
             // The right webs and the gusset fill the step from the mid plate's lower edge V(39) to
             // the right end's lower edge V(44): level edges leave no step, and the model goes
             // without the seven solids (they were "not built", naming no value). An edge above the
             // mid plate's (95) turns the step over and builds them all.
             {.values = "IVTOAN1KT2",
              .label = "rightEdgeLevel",
              .changes = "V(44) = 100",
              .code = 11,
              .note = "left out the right webs and the gusset (the right end's lower edge V(44) = 100 level with "
                      "the mid plate's lower edge V(39) = 100)",
              .solids = 80,
              .styles = {{"solid_surface_deepskyblue4", 60}, {"solid_surface_red", 20}}},
             {.values = "IVTOAN1KT2",
              .label = "rightEdgeAbove",
              .changes = "V(44) = 95",
              .code = 11,
              .solids = 87,
              .styles = {{"solid_surface_deepskyblue4", 67}, {"solid_surface_red", 20}}},
             // The flange ribs, tilted by 50 degrees about their edge on the flange's circle, reach
             // inside its sides (67.16 across the flats) where their section is high enough: bosses
             // 2 narrower than the body leave it 0.06 high, the ribs stood apart from the flange, and
             // the model goes without them.
             {.values = "IVTOAN1KT2",
              .label = "lowFlangeRibs",
              .changes = "V(18) = 78",
              .code = 11,
              .note = "left out the six flange ribs (their inner edge, (V(18) - V(19))/2 + 5 (V(13)/2 - y0) = "
                      "0.0608924 inside their edge y0 = 67.7348 on the flange's circle, with V(18) = 78 and V(19) = "
                      "80, tilted by 50 degrees lies 67.6956 from the axis, not inside the flange's sides 0.98769 "
                      "V(13)/2 = 67.1629: they would stand apart from it)",
              .solids = 81},
             {.values = "IVTOAN1KT2", .code = 13, .solids = 8, .styles = {{"solid_surface_deepskyblue4", 8}}},
             // Feet 200 apart: their holes lie over the bosses' outer flank steps, which with the mid
             // plate's lower edge V(39) = 115 below the bottom edge (110) step down from the bosses'
             // bottom: the bottom holes run on out through the step (they started inside the block,
             // which came out inside out).
             {.values = "IVTOAN1KT2",
              .label = "holesOverLowerStep",
              .changes = "V(39) = 115\nV(24) = 200",
              .code = 13,
              .solids = 8,
              .styles = {{"solid_surface_deepskyblue4", 8}}},
             // Ten times the main set builds the rib blocks.
             parttest::scaledCopy(
                 {.values = "IVTOAN1KT2", .code = 13, .solids = 8, .styles = {{"solid_surface_deepskyblue4", 8}}},
                 parttest::kTenfold, kNotLengths),
             // A hundred times too: the strips that join each rib block's two triangles grow with the
             // model beyond 0.2 (held at 0.2 they came out flat in the file).
             parttest::scaledCopy(
                 {.values = "IVTOAN1KT2", .code = 13, .solids = 8, .styles = {{"solid_surface_deepskyblue4", 8}}},
                 parttest::kHundredfold, kNotLengths),
             {.values = "IVTOAN1KT2",
              .label = "7VH",
              .changes = "T(100) = \"7VH\"",
              .code = 13,
              .solids = 8,
              .boxes = {kShaft, kFrontBody, kBackBody, kBlock},
              .whole = Box{-250, -110, -200, 300, 110, 0}},
             // Flange holes across the flange body's edge (the bolt circle V(69) 152 on the face V(13) 160) notch
             // its outline, and holes just within the circle but past the kernel's 20 sides (V(69)
             // 108 on V(13) 122.5) lie within the outline's finer sides: cut from the body by
             // Booleans both left it flat.
             {.values = "IVTOAN1KT2",
              .label = "holesAcrossEdge",
              .changes = "T(100) = \"7VH\"\nV(13) = 160\nV(69) = 152",
              .code = 13,
              .solids = 8},
             {.values = "IVTOAN1KT2",
              .label = "holesPastSides",
              .changes = "T(100) = \"7VH\"\nV(13) = 122.5\nV(69) = 108",
              .code = 13,
              .solids = 8},
         },
         modelParts());
PARTTEST_FAMILY_TABLE(IVTOAN1KT2, kKT2);

}  // namespace ivtoan1kt2_models_test
