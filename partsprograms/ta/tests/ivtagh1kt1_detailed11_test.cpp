// The detailed hub and housing of the IVTAGH1KT1 group (view 11) through the part call, each on
// its own with the family code V(301): the codes that switch the hub's flange and the housing's
// holed feet, and the values refused.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace ivtagh1kt1_detailed11_test {

using parttest::kRefused;

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

parttest::Row hub(const char* label, const std::string& changes, int solids) {
    return {.values = "IVTAGH1KT1-housing11", .label = label, .changes = changes, .code = 11, .solids = solids};
}

// The hub x 0 to 100 about the x axis (diameter 100); the flanged hub from x = 20, its shaft
// cylinder (diameter 40) from 0 to 20.
const parttest::Table kHubTable("GH1HUB11",
                                {
                                    hub("code0", "V(301) = 0", 5),
                                    hub("code1", "V(301) = 1", 5),
                                    hub("code6", "V(301) = 6", 5),
                                    hub("code7", "V(301) = 7", 5 + 6 + 1),
                                    hub("code8", "V(301) = 8", 5 + 6 + 1),
                                    // The sleeve list holds eleven sleeves; the bolt circle needs one.
                                    {.values = "IVTAGH1KT1-housing11",
                                     .label = "noholes",
                                     .changes = "V(301) = 7\nV(95) = 0.9",
                                     .code = 11,
                                     .status = kRefused,
                                     .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11_PART1: the flange takes 1 to 11 bolt "
                                              "holes, not 0.9"},
                                    {.values = "IVTAGH1KT1-housing11",
                                     .label = "twelveholes",
                                     .changes = "V(301) = 8\nV(95) = 12\nV(96) = 30",
                                     .code = 11,
                                     .status = kRefused,
                                     .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11_PART1: the flange takes 1 to 11 bolt "
                                              "holes, not 12"},
                                },
                                modelParts());
PARTTEST_FAMILY_TABLE(GH1HUB11, kHubTable);

// 85 solids: 76 in the body style (61 entries, the groups of the shared routines counted by their
// solids: a foot plate 1, a tapered piece 3 or 2) and 9 in the accent style (two socket heads of
// four solids and the cylinder); the holed feet add a red sleeve in each of their eight holes.
parttest::Row housing(const char* label, const std::string& changes, bool holedFeet) {
    std::map<std::string, int> styles{{"solid_surface_deepskyblue4", 76}, {"solid_surface_azure3", 9}};
    if (holedFeet) styles["solid_surface_red"] = 8;
    return {.values = "IVTAGH1KT1-housing11",
            .label = label,
            .changes = changes,
            .code = 11,
            .solids = holedFeet ? 93 : 85,
            .styles = styles};
}

const parttest::Table kHousingTable(
    "GH1HOUSING11",
    {
        housing("code0", "V(301) = 0", false),
        housing("code6", "V(301) = 6", true),
        housing("code7", "V(301) = 7", false),
        housing("code8", "V(301) = 8", true),
        // The lower tab's closing side along the base line: no crossing point, so no shell; the
        // model runs to its end and names it (the family's driver delivers the model without it).
        // The slot of tapered piece 50 at that angle has no width and cuts nothing: the piece is
        // built whole.
        {.values = "IVTAGH1KT1-housing11",
         .label = "flatlowertab",
         .changes = "V(301) = 0\nV(51) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: the filleted shell 51 was not built"},
        // Upright: the slot of tapered piece 49 (at the slot angle less 90) has no width and cuts
        // nothing; the model is whole.
        housing("uprightslot", "V(301) = 0\nV(51) = -90", false),
        // No slope: the foot ribs' triangles collapse, no rib is built, the model names them.
        {.values = "IVTAGH1KT1-housing11",
         .label = "flatribs",
         .changes = "V(301) = 0\nV(82) = 0",
         .code = 11,
         .status = kRefused,
         .fault = "IVTAGH1KT1: IVTAGH1KT1_SOLID11: the foot rib 19 was not built; IVTAGH1KT1_SOLID11: the foot rib "
                  "20 was not built; IVTAGH1KT1_SOLID11: the foot rib 21 was not built; IVTAGH1KT1_SOLID11: the "
                  "foot rib 22 was not built; IVTAGH1KT1_SOLID11: the foot rib 23 was not built; "
                  "IVTAGH1KT1_SOLID11: the foot rib 24 was not built; IVTAGH1KT1_SOLID11: the foot rib 25 was not "
                  "built; IVTAGH1KT1_SOLID11: the foot rib 26 was not built"},
    },
    modelParts());
PARTTEST_FAMILY_TABLE(GH1HOUSING11, kHousingTable);

// Without its shell the model still builds its other entries: 85 solids less the shell.
TEST(GH1HOUSING11, TheOtherEntriesOfAFlatLowerTab) {
    const parttest::Result& r = kHousingTable.result("IVTAGH1KT1-housing11", 11, "flatlowertab");
    EXPECT_EQ(r.report["model"]["solids"].size(), 85u - 1);
}

}  // namespace ivtagh1kt1_detailed11_test
