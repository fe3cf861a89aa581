// Fuzzes the STEP reader: records, parameters, references, face and solid building.
#include <cstdint>
#include <sstream>
#include <string>

#include "STEPReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CSTEPData reader(in);
    reader.TakeStyles();
    return 0;
}
