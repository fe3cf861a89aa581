// The simplified housings of IVTAGH2KT to IVTAGH5KT through the part call, as their view-13
// drivers build them: nine solids each, with the boxes the values give; the bolt holes of
// IVTAGH3KT and IVTAGH5KT cut only the lugs and the flange body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parttest/family_table.h"

namespace ivtagh_housing13_test {

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// The main set: middle plane x = 200, block x = 50 to 350, flange and lugs x = 10 to 390; the
// flange end at y = -200, the outer section from x = 350 + V(57) - V(59) = 220 and from its tip
// y = 200 to the top at y = 250, the lugs to y = 280 and z = +-230, the housing's sides at
// z = +-200; the side plate from x = 350 + V(57) - V(12) = 170.
const parttest::Box kOuterSection{220, 200, -200, 350, 250, 200};
const parttest::Box kBoredSection{50, -195, -200, 220, 250, 200};
const parttest::Box kPlanBody{50, -180, -200, 350, 250, 200};
const parttest::Box kFlangeBody{10, -200, -230, 390, -90, 230};
const parttest::Box kLugUp{10, 160, 50, 390, 280, 230};
const parttest::Box kLugDown{10, 160, -230, 390, 280, -50};
const parttest::Box kGreyCylinder{50, 140, -90, 220, 200, -30};
const parttest::Box kBoss{350, 200, -50, 390, 250, 50};
const parttest::Box kSidePlate{170, -185, -10, 220.5, 200, 10};
const parttest::Box kWhole{10, -200, -230, 390, 280, 230};
const std::vector<parttest::Box> kNine{kOuterSection, kBoredSection, kPlanBody, kFlangeBody, kLugUp,
                                       kLugDown,      kGreyCylinder, kBoss,     kSidePlate};
const std::map<std::string, int> kStyles{{"solid_surface_deepskyblue4", 8}, {"solid_surface_lightgrey", 1}};

const parttest::Table kGh2Table(
    "IVTAGH2KT",
    {
        {.values = "IVTAGH2KT", .code = 13, .solids = 9, .styles = kStyles, .boxes = kNine, .whole = kWhole},
        {.values = "IVTAGH4KT", .code = 13, .solids = 9, .styles = kStyles, .boxes = kNine, .whole = kWhole},
        // The plan and flange bodies run from their end y = V(45) - V(17) = -180 up past the
        // flange plate's start -V(60) = -150. With the end above the plate's start the
        // plate's slots open through the plan body's end (it was refused); an end up in the
        // lugs' notches or the fork's pocket is refused. The detailed housing's own set has no
        // end components (V(33) = 0) and its plan body's end above the fork's top.
        {.values = "IVTAGH2KT", .label = "planendaboveplate", .changes = "V(45) = 60", .code = 13, .solids = 9},
        // Where the end meets the plate's start the bodies are built without their sides of
        // no length between the two.
        {.values = "IVTAGH2KT", .label = "planendonplate", .changes = "V(45) = 50", .code = 13, .solids = 9},
        {.values = "IVTAGH2KT-housing11",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13: the plan body's end V(45) - V(17) = -50 must lie below the "
                  "lugs' notches V(61) - V(62) = 190 and the fork's top -90"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH2KT, kGh2Table);

// The bolt holes (d 18 at x = 100 and 300, y = 220 in the lugs and -135 in the flange body) lie
// inside the solids they cut: the nine boxes stay. IVTAGH3KT places them by V(98) to V(101),
// IVTAGH5KT by V(103) to V(106), each through its own root.
const parttest::Table
    kGh3Table("IVTAGH3KT",
              {
                  {.values = "IVTAGH3KT", .code = 13, .solids = 9, .styles = kStyles, .boxes = kNine, .whole = kWhole},
              },
              modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH3KT, kGh3Table);
const parttest::Table
    kGh5Table("IVTAGH5KT",
              {
                  {.values = "IVTAGH5KT", .code = 13, .solids = 9, .styles = kStyles, .boxes = kNine, .whole = kWhole},
                  // The flange body's step -V(17) + V(46) = -159.5 above the plate's start -V(60) =
                  // -160, the flange end (374) higher than the housing (363): the body narrows from
                  // the plate's start straight to the step (its outline crossed itself, and the
                  // holes notching its end left it open); 0.5 lower the step stays below the start.
                  {.values = "IVTAGH5KT",
                   .label = "stepaboveplate",
                   .changes = "V(17) = 170\nV(36) = 363\nV(43) = 374\nV(45) = 16.5\nV(46) = 10.5\nV(60) = "
                              "160\nV(104) = 162",
                   .code = 13,
                   .solids = 9},
                  {.values = "IVTAGH5KT",
                   .label = "stepbelowplate",
                   .changes = "V(17) = 170\nV(36) = 363\nV(43) = 374\nV(45) = 16.5\nV(46) = 9.5\nV(60) = "
                              "160\nV(104) = 162",
                   .code = 13,
                   .solids = 9},
              },
              modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH5KT, kGh5Table);

// The end components at the first end (position 1, the bore cut) and at the other (2, or any
// other value: uncut): L2 = 50; the hub d 360 from x = 0, the plates from x = 10, 390 wide at x = 50.
// The bore (radius 58 about y = 170, z = -60) reaches the first plate only to z = -2 and passes
// the hub's rim point (y 180, z 0) sqrt(10^2 + 60^2) - 58 = 2.8 clear: neither box changes.
const parttest::Box kEndPlate1{10, -195, -10, 50, 195, 10};
const parttest::Box kEndPlate2{10, -10, -195, 50, 10, 195};
const parttest::Box kEndHub{0, -180, -180, 50, 180, 180};
const parttest::Table kEndPlainTable(
    "END13PLAIN",
    {
        {.values = "IVTAGH2KT",
         .label = "position1",
         .changes = "V(300) = 1",
         .code = 13,
         .solids = 3,
         .styles = {{"solid_surface_deepskyblue4", 3}},
         .boxes = {kEndPlate1, kEndPlate2, kEndHub}},
        {.values = "IVTAGH2KT",
         .label = "position2",
         .changes = "V(300) = 2",
         .code = 13,
         .solids = 3,
         .boxes = {kEndPlate1, kEndPlate2, kEndHub}},
        {.values = "IVTAGH2KT",
         .label = "position0",
         .changes = "V(300) = 0",
         .code = 13,
         .solids = 3,
         .boxes = {kEndPlate1, kEndPlate2, kEndHub}},
        {.values = "IVTAGH2KT",
         .label = "ribthickerthanhub",
         .changes = "V(300) = 1\nV(30) = 361",
         .code = 13,
         .status = parttest::kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the rib plates' thickness V(30) = 361 is greater than the "
                  "hub's diameter V(33) = 360"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(END13PLAIN, kEndPlainTable);

// The flange end: shaft x = 0 to 20.1 (d 100), flange x = 20 to 50.1 (d 360), the plates from
// x = V(71) = 30, 390 wide at x = 50.
const parttest::Box kEndShaft{0, -50, -50, 20.1, 50, 50};
const parttest::Box kEndFlange{20, -180, -180, 50.1, 180, 180};
const parttest::Box kFlangeEndPlate1{30, -195, -10, 50, 195, 10};
const parttest::Box kFlangeEndPlate2{30, -10, -195, 50, 10, 195};
const parttest::Table kEndFlangeTable("END13FLANGE",
                                      {
                                          {.values = "IVTAGH4KT",
                                           .label = "position1",
                                           .changes = "V(300) = 1",
                                           .code = 13,
                                           .solids = 4,
                                           .styles = {{"solid_surface_deepskyblue4", 4}},
                                           .boxes = {kEndShaft, kFlangeEndPlate1, kFlangeEndPlate2, kEndFlange}},
                                          {.values = "IVTAGH4KT",
                                           .label = "position2",
                                           .changes = "V(300) = 2",
                                           .code = 13,
                                           .solids = 4,
                                           .styles = {{"solid_surface_deepskyblue4", 4}},
                                           .boxes = {kEndShaft, kFlangeEndPlate1, kFlangeEndPlate2, kEndFlange}},
                                      },
                                      modelParts());
PARTTEST_FAMILY_TABLE(END13FLANGE, kEndFlangeTable);

// The detailed end component: the index V(300) and the family code V(301). At index 2 (at x = 400,
// mirrored) the disc runs from x = 400 back to the body's end face 350, from 380 with the flange,
// whose cylinder (d 100) fills x = 380 to 400. The notch of index 1 cuts the first arm. Codes 0 and 1, and 7 at index
// 2, give five solids; 8, and 7 at index 1, six markers more and the cylinder.
const parttest::Box kDisc1{0, -180, -180, 50, 180, 180};
const parttest::Box kFlangeDisc1{20, -180, -180, 50, 180, 180};
const parttest::Box kFlangeCylinder1{0, -50, -50, 20, 50, 50};
const parttest::Box kDisc2{350, -180, -180, 400, 180, 180};
const parttest::Box kFlangeDisc2{350, -180, -180, 380, 180, 180};
const parttest::Box kFlangeCylinder2{380, -50, -50, 400, 50, 50};
const std::map<std::string, int> kFlangeStyles{{"solid_surface_red", 6}, {"solid_surface_deepskyblue4", 6}};
const parttest::Table kEnd11Table(
    "END11",
    {
        {.values = "IVTAGH4KT",
         .label = "code0index1",
         .changes = "V(300) = 1\nV(301) = 0",
         .code = 11,
         .solids = 5,
         .boxes = {kDisc1}},
        {.values = "IVTAGH4KT",
         .label = "code0index2",
         .changes = "V(300) = 2\nV(301) = 0",
         .code = 11,
         .solids = 5,
         .styles = {{"solid_surface_deepskyblue4", 5}},
         .boxes = {kDisc2}},
        {.values = "IVTAGH4KT",
         .label = "code1index1",
         .changes = "V(300) = 1\nV(301) = 1",
         .code = 11,
         .solids = 5,
         .boxes = {kDisc1}},
        {.values = "IVTAGH4KT",
         .label = "code7index1",
         .changes = "V(300) = 1\nV(301) = 7",
         .code = 11,
         .solids = 12,
         .styles = kFlangeStyles,
         .boxes = {kFlangeDisc1, kFlangeCylinder1}},
        {.values = "IVTAGH4KT",
         .label = "code7index2",
         .changes = "V(300) = 2\nV(301) = 7",
         .code = 11,
         .solids = 5,
         .boxes = {kDisc2}},
        {.values = "IVTAGH4KT",
         .label = "code8index1",
         .changes = "V(300) = 1\nV(301) = 8",
         .code = 11,
         .solids = 12,
         .styles = kFlangeStyles,
         .boxes = {kFlangeDisc1, kFlangeCylinder1}},
        {.values = "IVTAGH4KT",
         .label = "code8index2",
         .changes = "V(300) = 2\nV(301) = 8",
         .code = 11,
         .solids = 12,
         .styles = kFlangeStyles,
         .boxes = {kFlangeDisc2, kFlangeCylinder2}},
        {.values = "IVTAGH4KT",
         .label = "holes6p7",
         .changes = "V(300) = 2\nV(301) = 8\nV(100) = 6.7",
         .code = 11,
         .solids = 12,
         .boxes = {kFlangeDisc2, kFlangeCylinder2}},
        {.values = "IVTAGH4KT",
         .label = "noholes",
         .changes = "V(300) = 2\nV(301) = 8\nV(100) = 0.5",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the flange needs at least one bolt hole, not 0.5"},
        {.values = "IVTAGH4KT",
         .label = "widearm",
         .changes = "V(300) = 2\nV(301) = 0\nV(30) = 400",
         .code = 11,
         .status = parttest::kRefused,
         .fault = "IVTAGH2KT: IVTAGH2KT_SOLID11_PART1: the arm width V(30) = 400 is greater than the disc diameter "
                  "V(33) = 360"},
        // Arms starting on the housing's face have no length: the end goes without them, saying so
        // (it was refused).
        {.values = "IVTAGH4KT",
         .label = "noarm",
         .changes = "V(300) = 2\nV(301) = 0\nV(71) = 50",
         .code = 11,
         .note = "left out the second end component's arms (they run from their start V(71) = 50 to the housing's "
                 "face (V(14) - V(79))/2 = 50: arms of no length)",
         .solids = 1,
         .boxes = {kDisc2}},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(END11, kEnd11Table);

}  // namespace ivtagh_housing13_test
