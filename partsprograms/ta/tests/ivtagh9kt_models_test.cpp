// The 3D models of IVTAGH9KT through their wrappers (view 11 detailed, view 13 simplified, each
// with its "63" twin): the hole code, compared as seven raw characters, and the values refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace {

using parttest::kRefused;

parttest::Series modelParts() {
    parttest::Series s = parttest::thisSeries();
    s.records = false;
    return s;
}

parttest::Row row(const char* values, const char* label, const std::string& changes) {
    return {.values = values, .label = label, .changes = changes, .code = 11, .meshBooleans = true};
}
parttest::Row refused(const char* values, const char* label, const std::string& changes, const std::string& fault) {
    return {.values = values, .label = label, .changes = changes, .code = 11, .status = kRefused, .fault = fault};
}

const parttest::Table kDetailed("GH9M11",
                                {
                                    row("IVTAGH9KT", "holes", ""),
                                    row("IVTAGH9KT", "code07", "T(95) = \"07\""),
                                    row("IVTAGH9KT", "code7x", "T(95) = \"7x\""),
                                    refused("IVTAGH9KT", "halfangle90", "V(61) = 90",
                                            "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's cylindrical part of "
                                            "half-angle 90 degrees has no tangent"),
                                    refused("IVTAGH9KT", "angle0", "V(55) = 0",
                                            "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's outline angle 0 degrees "
                                            "has no finite corner"),
                                    refused("IVTAGH9KT", "angle90", "V(55) = 90",
                                            "IVTAGH9KT: IVTAGH9KT_SOLID11: the housing's outline angle 90 degrees "
                                            "has no finite corner"),
                                },
                                modelParts());
PARTTEST_FAMILY_TABLE(GH9M11, kDetailed);

const parttest::Table kDetailedTwin("GH9M11T",
                                    {
                                        row("IVTAGH9KT-63", "holes", ""),
                                        row("IVTAGH9KT-63", "code07", "T(95) = \"07\""),
                                    },
                                    modelParts());
PARTTEST_FAMILY_TABLE(GH9M11T, kDetailedTwin);

const parttest::Table kSimplified("GH9M13",
                                  {
                                      row("IVTAGH9KT", "holes", ""),
                                      row("IVTAGH9KT", "code07", "T(95) = \"07\""),
                                      row("IVTAGH9KT", "code7x", "T(95) = \"7x\""),
                                      refused("IVTAGH9KT", "incline90", "V(61) = 90",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the housing outline's lines inclined "
                                              "by 90 degrees have no crossing"),
                                      refused("IVTAGH9KT", "cone0", "V(76) = 0",
                                              "IVTAGH9KT: IVTAGH9KT_SOLID13: the shaft's cone angle 0 gives no "
                                              "fillet"),
                                  },
                                  modelParts());
PARTTEST_FAMILY_TABLE(GH9M13, kSimplified);

const parttest::Table kSimplifiedTwin("GH9M13T",
                                      {
                                          row("IVTAGH9KT-63", "holes", ""),
                                          row("IVTAGH9KT-63", "code07", "T(95) = \"07\""),
                                          refused("IVTAGH9KT-63", "narrowbar", "V(17) = 90",
                                                  "IVTAGH9KT: IVTAGH9KT_SOLID13_63: the bar's turned diameter 90 is "
                                                  "smaller than its width 100"),
                                      },
                                      modelParts());
PARTTEST_FAMILY_TABLE(GH9M13T, kSimplifiedTwin);

}  // namespace
