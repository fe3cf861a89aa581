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
        out.parameters = record.substr(body);
        return true;
    }
    const size_t open = record.find('(', body);
    if (open == std::string::npos) return false;
    out.complex = false;
    out.keyword = TrimBlanks(record.substr(body, open - body));
    const size_t close = record.rfind(')');
    out.parameters = close != std::string::npos && close > open ? record.substr(open + 1, close - open - 1)
                                                                : record.substr(open + 1);
    return true;
}
