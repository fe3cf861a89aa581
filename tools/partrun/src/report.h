// The JSON report of one run.
#pragma once
#include <string>

#include "tessaron/drawing_document.h"

namespace partrun {

struct RunFacts {
    std::string family;
    int code = 0;
    int status = 0;
    std::string messages;  // the 2D interface's errors, warnings and messages
    int kernelMessageBoxes = 0;
    std::string kernelMessages;
    const DrawingDocument* doc = nullptr;
    std::string dxf;  // file name of the written drawing ("" none)
    std::string png;
};

std::string reportJson(const RunFacts& facts);

}  // namespace partrun
