// A parts library for the tests. AFT<code> runs the root of the add-on family IVMA<code> as the
// part entry would and then draws a line from (0, 0) to (10, 10): where it ends shows whether the
// active system is the one before the request (the roots that turn it for a view turn it back).
#include <cstdint>
#include <string>

#include "mriso13584w/entrypoints.h"
#include "tessaron/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"

extern "C" __attribute__((visibility("default"))) void D99999(char* partName, int32_t nameLength, int32_t* control,
                                                              double* values, char* texts, int32_t, int32_t* status) {
    std::string part(partName, static_cast<size_t>(nameLength));
    part = part.substr(0, part.find(' '));
    *status = 0;
    try {
        if (part != "AFTBRE2KT") {
            *status = 9;
            return;
        }
        EVALUATE_SENSE_COUNTERCLOCKWISE();
        IVMABRE2KT(control, values, texts, 80, status);
        double zero = 0, ten = 10;
        int32_t construction = 0, drawn = 1;
        int32_t from = PNTCAB(&zero, &zero, &zero, &construction), to = PNTCAB(&ten, &ten, &zero, &construction);
        LIN2PT(&from, &to, &drawn);
    } catch (const std::exception& e) {
        tivrend::ReportFault(part + ": " + e.what());
        *status = tivrend::kStatusProgramFault;
    }
}
