// Views 4, 5 and 6 of IVTUGH6KT and IVTUGH7KT, their main routines called directly before the
// roots place them, through the watched parts library of the tests (gh67_watch_direct_b.cpp).
#include <gtest/gtest.h>

#include <string>

#include "parttest/family_table.h"

namespace {

using parttest::kRefused;

parttest::Series direct() {
    parttest::Series s = parttest::thisSeries();
    s.name = "tu-gh67";
    s.library = GH67_WATCH_PARTS_B;
    s.records = false;
    return s;
}

const char* const kValues = "GH67-VIEWS";

const parttest::Table kView5("IVTUGH6KT_VIEW5",
                             {{.values = kValues, .code = 21},
                              {.values = kValues, .label = "S2999", .changes = "V(87) = 29.99", .code = 21},
                              {.values = kValues, .label = "S30", .changes = "V(87) = 30", .code = 21}},
                             direct());
PARTTEST_FAMILY_TABLE(GH67_VIEW5, kView5);

const parttest::Table kView6("IVTUGH6KT_VIEW6", {{.values = kValues, .code = 21}}, direct());
const parttest::Table kView6L("IVTUGH7KT_VIEW6-1L", {{.values = kValues, .code = 21}}, direct());
const parttest::Table kView6T("IVTUGH7KT_VIEW6-8", {{.values = kValues, .code = 21}}, direct());
const parttest::Table kView6U("IVTUGH7KT_VIEW6-1U", {{.values = kValues, .code = 21}}, direct());
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH6, kView6);
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH7Plain, kView6L);
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH7Threaded, kView6T);
PARTTEST_FAMILY_TABLE(GH67_VIEW6_GH7Circles, kView6U);

const parttest::Table kView4("IVTUGH6KT_VIEW4", {{.values = kValues, .code = 21}}, direct());
const parttest::Table kView4U("IVTUGH7KT_VIEW4-1U", {{.values = kValues, .code = 21}}, direct());
const parttest::Table kView4T("IVTUGH7KT_VIEW4-6L", {{.values = kValues, .code = 21}}, direct());
const parttest::Table kView4L("IVTUGH7KT_VIEW4-1L", {{.values = kValues, .code = 21}}, direct());
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH6, kView4);
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH7Plain, kView4U);
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH7Threaded, kView4T);
PARTTEST_FAMILY_TABLE(GH67_VIEW4_GH7Circles, kView4L);

}  // namespace
