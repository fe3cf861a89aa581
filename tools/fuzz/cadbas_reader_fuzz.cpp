// Fuzzes the CADBAS command-file reader: command lines, nesting, profiles, solids and Booleans.
#include <cstdint>

#include "CMRISO13584.h"
#include "command_file_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzzinput::writeInput("input.mn", data, size);
    CMRISO13584 engine;
    engine.ImportCBMn(path.c_str());
    return 0;
}
