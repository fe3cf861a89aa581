// The facade's STEP reading entry points.
#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "Part.h"
#include "STEPReader.h"

// Reads a STEP file into parts, one solid to a part, or copies one STEP file to another through
// the same reader class. ImportSTEP takes the solids, gives the styles to the part that is current
// at the start, then fills the current part and calls AddPart for each solid. Failures and
// exceptions end as a text in m_lastSTEPRefusal.
bool CMRISO13584::ImportSTEP(const char* fileName) {
    m_importingSTEP = true;
    m_lastSTEPRefusal.clear();
    bool ok = false;
    try {
        CSTEPData reader{std::string(fileName ? fileName : "")};
        std::vector<std::unique_ptr<CBRepSimpleSolid>> solids = reader.TakeSolids();
        if (!reader.Succeeded()) {
            m_lastSTEPRefusal = reader.ErrorText();
        } else if (solids.empty()) {
            m_lastSTEPRefusal = "the file holds no solid";
        } else {
            // The solids refer to the styles, which the part current at the start keeps.
            Part* first = CurrentPart();
            for (auto& style : reader.TakeStyles()) first->addSurfaceStyle(std::move(style));
            for (auto& solid : solids) {
                solid->UpdateBound();
                // CurrentPart() is asked anew in each round because AddPart has run since the last
                // one.
                CurrentPart()->m_importedSolid = std::move(solid);
                AddPart();
            }
            ok = true;
        }
    } catch (const std::exception& e) {
        m_lastSTEPRefusal = e.what();
    }
    if (!m_lastSTEPRefusal.empty())
        LogWarning("ImportSTEP: %s: %s", fileName ? fileName : "", m_lastSTEPRefusal.c_str());
    if (ok) UpdateBoundingBox();
    m_importingSTEP = false;
    if (ok) m_logRenderErrors = true;
    return ok;
}

// Null names are refused before the reader is built; its constructor does the whole copy.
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
