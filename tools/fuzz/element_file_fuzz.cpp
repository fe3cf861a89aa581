// Fuzzes the mould-parts element-file import: records, parts, placements, threads and Booleans.
#include <cstdint>

#include "CMRISO13584.h"
#include "command_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzinput::writeInput("input.kvx", data, size);
    CMRISO13584 engine;
    int maxBooleans = 0, progress = 0;
    engine.ImportKavex(path.c_str(), maxBooleans, progress);
    return 0;
}
