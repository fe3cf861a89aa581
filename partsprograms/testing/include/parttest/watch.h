// The watched parts library of a series (parttest_add_watch_parts): its series for the tables,
// what every request must leave behind, and what the library reports of a row's run.
#pragma once
#include <string>

#include "parttest/family_table.h"

namespace parttest::watch {

inline Series watched(const char* name, const char* library) {
    Series s = thisSeries();
    s.name = name;
    s.library = library;
    return s;
}

inline const std::string kBack = "after the request: view value +0, hidden-line mode unchanged";

// " +1 +2": the view value, counted from the one before the request, of each silhouette made.
inline std::string silhouettes(const Table& t, int code, const char* label = "") {
    const std::string& err = t.result(t.family(), code, label).err;
    const std::string head = "silhouettes at view values";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

// The entries of the model's own group, the last group the row's model gathered (-1: none).
inline int modelGroupEntries(const Table& t, const char* values, int code) {
    const std::string& err = t.result(values, code).err;
    const std::string head = "groups gathered:";
    const size_t at = err.find(head);
    if (at == std::string::npos) return -1;
    const std::string line = err.substr(at, err.find('\n', at) - at);
    return std::stoi(line.substr(line.rfind(' ') + 1));
}

// The model's own group entry by entry: "s" a solid, a number a gathered group of that many entries.
inline std::string modelGroup(const Table& t, const char* values, int code) {
    const std::string& err = t.result(values, code).err;
    const std::string head = "last group's entries: ";
    const size_t at = err.find(head);
    if (at == std::string::npos) return "(none reported)";
    return err.substr(at + head.size(), err.find('\n', at) - at - head.size());
}

}  // namespace parttest::watch
