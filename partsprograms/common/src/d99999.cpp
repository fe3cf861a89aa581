/*
 * Exports a C entry point that runs a part from the part table and lets no C++ exception out to
 * its caller.
 */
#include "tivrend/d99999.h"

#include "tivrend/checked.h"
#include "tivrend/part_table.h"

extern "C" void D99999(char* partName, int32_t nameLength, int32_t* control, double* values, char* texts, int32_t,
                       int32_t* status) {
    try {
        tivrend::DispatchPart(tivrend::PartTable(), partName, nameLength, control, values, texts, status);
    } catch (...) {
        if (status) *status = tivrend::kStatusProgramFault;
    }
}
