// Rows of the values a family's value rules refuse by name before anything is drawn or built, and
// of nearby values that still draw: one line each in the family's table.
#pragma once
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "parttest/family_table.h"
#include "sy_zero_sizes.h"  // sytest::joined puts a family's rows and these together

namespace syedges {

struct Edge {
    const char* label;    // names the changed set in the row's name
    const char* changes;  // the value lines read after the file's
    int code;
    const char* fault;                       // the refusal's text; "" the part is drawn or built
    std::optional<parttest::Point> at = {};  // a part drawn or built: where its information record lies
};

inline std::vector<parttest::Row> edgeRows(const char* values, std::initializer_list<Edge> edges) {
    std::vector<parttest::Row> rows;
    for (const Edge& e : edges) {
        parttest::Row row{.values = values, .label = e.label, .changes = e.changes, .code = e.code, .at = e.at};
        if (*e.fault != '\0') {
            row.status = parttest::kRefused;
            row.fault = e.fault;
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace syedges
