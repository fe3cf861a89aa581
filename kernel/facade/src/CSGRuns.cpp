// The facade's mesh-Boolean runs: counting the pending Boolean operations for the host's progress
// display, and evaluating the CSG trees through the worker.
#include <exception>

#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "Part.h"

namespace {

// Resets both flags, then turns a standard exception into a log line and an invalid result. The
// abort flag is read after the evaluation because it can be set while that runs.
template <class Evaluate>
void runCalculation(CMRISO13584& engine, const char* name, Evaluate evaluate) {
    engine.m_CSGAborted = false;
    engine.m_CSGValid = true;
    try {
        evaluate();
    } catch (const std::exception& e) {
        LogError("%s: %s", name, e.what());
        engine.m_CSGValid = false;
    }
    if (engine.m_CSGAborted) engine.m_CSGValid = false;
}

}  // namespace

int CMRISO13584::CSGWork() {
    // The counting calls hand back nothing here; the total gathers in this member, so it must
    // start at zero.
    m_CSGWork = 0;
    for (auto& part : m_parts)
        if (part->m_cad) part->countCSGWork();
    return m_CSGWork;
}

void CMRISO13584::CSGCalculation() {
    runCalculation(*this, "CSGCalculation", [this] {
        for (auto& part : m_parts) {
            // An abort during one part skips the evaluation of the parts after it.
            if (m_CSGAborted)
                m_CSGValid = false;
            else if (part->m_cad)
                part->evaluateCSG();
        }
    });
}

int CMRISO13584::CSGWorkPlastor() {
    m_CSGWork = 0;
    // Counts the construction database of the current part alone, where CSGWork goes through all
    // parts.
    if (Part* part = CurrentPart(); part && part->m_tdb) part->countCSGWorkConstruction();
    return m_CSGWork;
}

void CMRISO13584::CSGCalculationPlastor() {
    runCalculation(*this, "CSGCalculationPlastor", [this] {
        if (Part* part = CurrentPart(); part && part->m_tdb) part->evaluateCSGConstruction();
    });
}
