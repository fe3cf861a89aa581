// The anatomy of a record of the data section: "#n=KEYWORD(...)" or "#n=(A(...)B(...))".
#pragma once
#include <string>

struct STEPRecord {
    int number = 0;
    bool complex = false;
    std::string keyword;     // simple records, trimmed, as written
    std::string parameters;  // simple: inside the outer parentheses; complex: from the "(" on
    size_t bodyStart = 0;    // position of the keyword (simple) or of the "(" (complex)
};

// False when the record ends the data section: no "#", no "=" after it, nothing after the "=",
// or a simple record without "(".
bool SplitSTEPRecord(const std::string& record, STEPRecord& out);
