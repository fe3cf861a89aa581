// The operation file that the kernel writes for the worker.
#pragma once
#include <string>
#include <string_view>

#include "meru/csgworker/polyhedron.h"

namespace meru::csgworker {

struct OpsFile {
    int operation = 0;
    CCSGPolyhedron a, b;
};

// The operation code, then operand A and operand B as mesh text. False with a reason on a bad
// code, a bad count, a bad number or a text that ends early.
bool readOpsText(std::string_view text, OpsFile& ops, std::string& error);

}  // namespace meru::csgworker
