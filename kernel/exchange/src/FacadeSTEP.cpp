// The facade's STEP reading entry points.
#include "CMRISO13584.h"
#include "CSTEPData.h"
#include "Diagnostics.h"

// The work happens in the constructor of CSTEPData. Null names, a copy that did not succeed and
// standard exceptions give false, the last two with a warning logged.
bool CMRISO13584::ReadWriteSTEP(const char* inputName, const char* outputName, double tolerance) {
    if (!inputName || !outputName) return false;
    try {
        CSTEPData copy(inputName, outputName, tolerance);
        if (!copy.Succeeded()) LogWarning("ReadWriteSTEP: %s", copy.ErrorText().c_str());
        return copy.Succeeded();
    } catch (const std::exception& e) {
        LogWarning("ReadWriteSTEP: %s", e.what());
        return false;
    }
}
