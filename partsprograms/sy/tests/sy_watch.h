// The SY roots run through the parts library of the tests that watches the global view value and
// the hidden-line mode (sy_watch_parts): its series, the view values at which a row's silhouettes
// were made, and what every request must leave behind.
#pragma once
#include <string>

#include "parttest/family_table.h"

namespace sywatch {

inline parttest::Series watched() {
    parttest::Series s = parttest::thisSeries();
    s.name = "sy-watch";
    s.library = SY_WATCH_PARTS;
    return s;
}

inline const std::string kBack = "after the request: view value +0, hidden-line mode unchanged";

// " +1 +2": the view value, counted from the one before the request, of each silhouette made.
inline std::string silhouettes(const parttest::Table& t, int code, const char* label = "") {
    const std::string& err = t.result(t.family(), code, label).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// The entries of the model's own group, the last group the row's model gathered (-1: none).
inline int modelGroupEntries(const parttest::Table& t, const char* values, int code) {
    const std::string& err = t.result(values, code).err;
    const std::string head = "groups gathered:";
    const size_t at = err.find(head);
    if (at == std::string::npos) return -1;
    const std::string line = err.substr(at, err.find('\n', at) - at);
    return std::stoi(line.substr(line.rfind(' ') + 1));
}

}  // namespace sywatch
