/*
 * Reads an operation code and then operands A and B from one text, with a single position carried
 * through all three reads.
 */
#include "meru/csgworker/ops_file.h"

#include <climits>

namespace meru::csgworker {

bool readOpsText(std::string_view text, OpsFile& ops, std::string& error) {
    size_t pos = 0;
    std::string_view token;
    long long code = 0;
    if (!nextToken(text, pos, token)) {
        error = "empty operation file";
        return false;
    }
    // The range is tested while the value is still a long long, so 2147483648 is refused, not
    // narrowed.
    if (!parseInteger(token, code) || code < INT_MIN || code > INT_MAX) {
        error = "bad operation code \"" + std::string(token.substr(0, 40)) + "\"";
        return false;
    }
    ops.operation = static_cast<int>(code);
    // From here on, a failure leaves ops.operation already overwritten.
    if (!readPolyhedronText(text, pos, ops.a, error)) {
        error = "operand A: " + error;
        return false;
    }
    if (!readPolyhedronText(text, pos, ops.b, error)) {
        error = "operand B: " + error;
        return false;
    }
    return true;
}

}  // namespace meru::csgworker
