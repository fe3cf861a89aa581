// The detailed housing of IVTAGH2KT to IVTAGH5KT through the part call: 71 entities for every
// family code; the codes 1 and 8 tap the four pads (three solids per pad group).
#include <gtest/gtest.h>

#include "parttest/family_table.h"

namespace {

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

const parttest::Table kHousing11Table("HOUSING11", {
    {.values = "IVTAGH2KT-housing11", .label = "code0", .changes = "V(301) = 0", .code = 11, .solids = 103,
     .meshBooleans = true},
    {.values = "IVTAGH2KT-housing11", .label = "code1", .changes = "V(301) = 1", .code = 11, .solids = 111,
     .meshBooleans = true},
    {.values = "IVTAGH2KT-housing11", .label = "code7", .changes = "V(301) = 7", .code = 11, .solids = 103,
     .meshBooleans = true},
    {.values = "IVTAGH2KT-housing11", .label = "code8", .changes = "V(301) = 8", .code = 11, .solids = 111,
     .meshBooleans = true},
}, modelParts());
PARTTEST_FAMILY_TABLE(HOUSING11, kHousing11Table);

}  // namespace
