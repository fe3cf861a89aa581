#include "STEPReadRecord.h"

#include <charconv>

#include "STEPReadParser.h"

bool SplitSTEPRecord(const std::string& record, STEPRecord& out) {
    const size_t hash = record.find('#');
    if (hash == std::string::npos) return false;
    const size_t equals = record.find('=', hash);
    if (equals == std::string::npos) return false;
    const size_t body = record.find_first_not_of(' ', equals + 1);
    if (body == std::string::npos) return false;
    out.number = 0;
    std::from_chars(record.data() + hash + 1, record.data() + equals, out.number);
    out.bodyStart = body;
    if (record[body] == '(') {
        out.complex = true;
        out.keyword.clear();
        out.parameters.assign(record, body);
        return true;
    }
    const size_t open = record.find('(', body);
    if (open == std::string::npos) return false;
    out.complex = false;
    size_t keywordEnd = open;  // the keyword starts at a non-blank
    while (record[keywordEnd - 1] == ' ') --keywordEnd;
    out.keyword.assign(record, body, keywordEnd - body);
    const size_t close = record.rfind(')');
    out.parameters.assign(record, open + 1,
                          close != std::string::npos && close > open ? close - open - 1 : std::string::npos);
    return true;
}
