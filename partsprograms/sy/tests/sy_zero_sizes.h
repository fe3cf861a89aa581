// Table rows of sizes of 0 that a view draws a filleted outline or lines of: each refused naming the
// value and the rule, "<name> V(k) = 0 must be above 0" (the 2D interface failed on a fillet with a
// side of no length, naming no value). With `smallAt` the same view still draws the size at 0.001,
// its information record at that point.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "parttest/family_table.h"

namespace sytest {

// A row refused for the family naming the rule: "<family>: <rule>".
inline parttest::Row refusedRow(const char* family, const char* label, const char* changes, int code,
                                const std::string& rule) {
    return {.values = family,
            .label = label,
            .changes = changes,
            .code = code,
            .status = parttest::kRefused,
            .fault = std::string(family) + ": " + rule};
}

struct ZeroSize {
    int k, code;
    const char* name;
    std::optional<parttest::Point> smallAt = std::nullopt;
};

inline std::vector<parttest::Row> zeroSizeRows(const char* family, std::initializer_list<ZeroSize> sizes) {
    std::vector<parttest::Row> rows;
    for (const ZeroSize& z : sizes) {
        const std::string k = std::to_string(z.k), v = "V(" + k + ")";
        rows.push_back(refusedRow(family, ("zero" + k).c_str(), (v + " = 0").c_str(), z.code,
                                  std::string(z.name) + " " + v + " = 0 must be above 0"));
        if (z.smallAt)
            rows.push_back(
                {.values = family, .label = "small" + k, .changes = v + " = 0.001", .code = z.code, .at = z.smallAt});
    }
    return rows;
}

// The rows of the tables one after the other.
template <class... More>
std::vector<parttest::Row> joined(std::vector<parttest::Row> a, const More&... more) {
    (a.insert(a.end(), more.begin(), more.end()), ...);
    return a;
}

}  // namespace sytest
