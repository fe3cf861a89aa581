// The simplified housings of IVTAGH2KT to IVTAGH5KT through the part call, as their view-13
// drivers build them: nine solids each, with the boxes the values give; the bolt holes of
// IVTAGH3KT and IVTAGH5KT cut only the lugs and the flange body.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "parttest/family_table.h"

namespace {

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

// The main set: middle plane x = 200, block x = 50 to 350, flange and lugs x = 10 to 390; the
// flange end at y = -200, the top at y = 250, the lugs to y = 280 and z = +-130.
const parttest::Box kOuterSection{250, 70, -100, 350, 250, 100};
const parttest::Box kBoredSection{50, -195, -100, 250, 250, 100};
const parttest::Box kPlanBody{50, -180, -100, 350, 250, 100};
const parttest::Box kFlangeBody{10, -200, -130, 390, -90, 130};
const parttest::Box kLugUp{10, 160, 50, 390, 280, 130};
const parttest::Box kLugDown{10, 160, -130, 390, 280, -50};
const parttest::Box kGreyCylinder{50, 70, -90, 250, 130, -30};
const parttest::Box kBoss{350, 100, -50, 390, 200, 50};
const parttest::Box kSidePlate{200, -185, -10, 250.5, 70, 10};
const parttest::Box kWhole{10, -200, -130, 390, 280, 130};
const std::vector<parttest::Box> kNine{kOuterSection, kBoredSection, kPlanBody, kFlangeBody, kLugUp,
                                       kLugDown,      kGreyCylinder, kBoss,     kSidePlate};
const std::map<std::string, int> kStyles{{"solid_surface_deepskyblue4", 8}, {"solid_surface_lightgrey", 1}};

const parttest::Table kGh2Table("IVTAGH2KT", {
    {.values = "IVTAGH2KT", .code = 13, .solids = 9, .styles = kStyles, .boxes = kNine, .whole = kWhole},
    {.values = "IVTAGH4KT", .code = 13, .solids = 9, .styles = kStyles, .boxes = kNine, .whole = kWhole},
}, modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH2KT, kGh2Table);

const parttest::Table kGh3Table("IVTAGH3KT", {
    {.values = "IVTAGH3KT", .code = 13, .solids = 9, .styles = kStyles, .meshBooleans = true},
    {.values = "IVTAGH5KT", .code = 13, .solids = 9, .styles = kStyles, .meshBooleans = true},
}, modelParts());
PARTTEST_FAMILY_TABLE(IVTAGH3KT, kGh3Table);

// The end components at the first end (position 1, the bore cut) and at the other (2, or any
// other value: uncut): L2 = 50; the hub d 320 from x = 0, the plates from x = 10, 400 wide at x = 50.
const parttest::Box kEndPlate1{10, -200, -10, 50, 200, 10};
const parttest::Box kEndPlate2{10, -10, -200, 50, 10, 200};
const parttest::Box kEndHub{0, -160, -160, 50, 160, 160};
const parttest::Table kEndPlainTable("END13PLAIN", {
    {.values = "IVTAGH2KT", .label = "position1", .changes = "V(300) = 1", .code = 13, .solids = 3,
     .styles = {{"solid_surface_deepskyblue4", 3}}, .meshBooleans = true},
    {.values = "IVTAGH2KT", .label = "position2", .changes = "V(300) = 2", .code = 13, .solids = 3,
     .boxes = {kEndPlate1, kEndPlate2, kEndHub}},
    {.values = "IVTAGH2KT", .label = "position0", .changes = "V(300) = 0", .code = 13, .solids = 3,
     .boxes = {kEndPlate1, kEndPlate2, kEndHub}},
    {.values = "IVTAGH2KT", .label = "ribthickerthanhub", .changes = "V(300) = 1\nV(30) = 321", .code = 13,
     .status = parttest::kRefused,
     .fault = "IVTAGH2KT: IVTAGH2KT_SOLID13_PART1: the rib plates (321 thick) are thicker than the hub (320)"},
}, modelParts());
PARTTEST_FAMILY_TABLE(END13PLAIN, kEndPlainTable);

// The flange end: shaft x = 0 to 20.1 (d 100), flange x = 20 to 50.1 (d 320).
const parttest::Box kEndShaft{0, -50, -50, 20.1, 50, 50};
const parttest::Box kEndFlange{20, -160, -160, 50.1, 160, 160};
const parttest::Table kEndFlangeTable("END13FLANGE", {
    {.values = "IVTAGH4KT", .label = "position1", .changes = "V(300) = 1", .code = 13, .solids = 4,
     .styles = {{"solid_surface_deepskyblue4", 4}}, .meshBooleans = true},
    {.values = "IVTAGH4KT", .label = "position2", .changes = "V(300) = 2", .code = 13, .solids = 4,
     .styles = {{"solid_surface_deepskyblue4", 4}}, .boxes = {kEndShaft, kEndPlate1, kEndPlate2, kEndFlange}},
}, modelParts());
PARTTEST_FAMILY_TABLE(END13FLANGE, kEndFlangeTable);

}  // namespace
