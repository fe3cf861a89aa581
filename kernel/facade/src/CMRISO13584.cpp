/*
 * Sets up and tears down the facade with its list of parts, binds its static members to
 * process-wide settings, and switches, clears and removes parts. The current part is the last
 * element of m_parts, so adding a part makes it current and switching moves one to the end. The
 * first facade built becomes theISOEngine, which the kernel reaches through the installed lookup
 * function. Shared kernel state is acquired before the members are built and released after the
 * parts are gone.
 */
#include "CMRISO13584.h"

#include <algorithm>

#include "Bound.h"
#include "CMat4.h"
#include "Diagnostics.h"
#include "GLMatrix.h"
#include "InfoPoints.h"
#include "KernelShared.h"
#include "NURBSDrawState.h"
#include "Part.h"
#include "STEPProgress.h"

CMRISO13584* theISOEngine = nullptr;
int nMRISO13584 = 0;
int fnMRISO13584() { return 42; }

// These are references, not copies: a write through the facade changes the kernel's own variable,
// and so the setting of every facade in the process.
int& CMRISO13584::m_Rotation_slices = mriso::settings::rotationSlices;
int& CMRISO13584::m_Circlearc_slices = mriso::settings::circleArcSlices;
int& CMRISO13584::m_Boundary_slices = mriso::settings::boundarySlices;
double& CMRISO13584::m_wireRed = mriso::settings::wireRed;
double& CMRISO13584::m_wireGreen = mriso::settings::wireGreen;
double& CMRISO13584::m_wireBlue = mriso::settings::wireBlue;
sense_eval_t& CMRISO13584::m_SenseEval = mriso::settings::senseEval;
void (*&CMRISO13584::m_STEPProgressCallback)(int, int, int) = mriso::step::progressCallback;
CBRepNURBSTrimmedSurface*& CMRISO13584::m_currentNURBSSurface = mriso::nurbs::currentSurface;
CBRepNURBSCurve*& CMRISO13584::m_currentNURBSCurve = mriso::nurbs::currentCurve;
std::set<SolidObject*>* CMRISO13584::m_deletedPrims = nullptr;
bool& CMRISO13584::m_importingSTEP = mriso::nurbs::importingSTEP;
bool& CMRISO13584::m_logRenderErrors = mriso::nurbs::logRenderErrors;

namespace {
mriso::EngineContext* activeEngine() { return theISOEngine; }
}  // namespace

CMRISO13584::CMRISO13584() {
    DebugOutput("starting program %d %.6f %s\n", 1, 2.5678, "345");
    LogOpen("MRISO13584.log");
    mriso::KernelShared::acquire();
    mriso::InstallEngineLookup(activeEngine);
    if (!theISOEngine) theISOEngine = this;
    m_sceneBound = std::make_unique<Bound>();
    m_parts.push_back(std::make_unique<Part>());
    m_refSystem = std::make_unique<CMat4>();
    m_refSystem->identity();
}

CMRISO13584::~CMRISO13584() {
    m_refSystem.reset();
    m_sceneBound.reset();
    // Entities reach the facade through theISOEngine while they are destroyed.
    CMRISO13584* previous = theISOEngine;
    theISOEngine = this;
    for (auto& part : m_parts) {
        try {
            part.reset();
        } catch (...) {
        }
    }
    m_parts.clear();
    delete m_asmBOMPoint;  // the assembly's BOM point belongs to the facade alone
    m_asmBOMPoint = nullptr;
    // If this facade was the engine itself, no engine is left; otherwise the one set aside above
    // takes its place again.
    theISOEngine = previous == this ? nullptr : previous;
    mriso::KernelShared::release();
    LogClose();
}

// back() needs a part in the list: the constructor adds one and RemovePart refuses to take the
// last.
Part* CMRISO13584::CurrentPart() const { return m_parts.back().get(); }

CStyleSurface* CMRISO13584::CurrentSurfaceStyle() const {
    return m_parts.empty() ? nullptr : CurrentPart()->m_surfaceStyle;
}

Part* CMRISO13584::AddPart() {
    m_parts.push_back(std::make_unique<Part>());
    return m_parts.back().get();
}

void CMRISO13584::SwitchToPart(Part* part) {
    auto it = std::find_if(m_parts.begin(), m_parts.end(), [&](const auto& p) { return p.get() == part; });
    if (it == m_parts.end()) return;
    // Moves the part to the end and keeps the order of the others: switching to B in A, B, C, D
    // gives A, C, D, B.
    std::rotate(it, it + 1, m_parts.end());
}

void CMRISO13584::RemovePart(Part* part) {
    auto it = std::find_if(m_parts.begin(), m_parts.end(), [&](const auto& p) { return p.get() == part; });
    if (it == m_parts.end()) return;
    if (m_parts.size() == 1) {
        LogWarning("RemovePart: the only part of the model stays");
        return;
    }
    m_parts.erase(it);
}

void CMRISO13584::CLEAR_TDB() {
    Part* part = CurrentPart();
    part->replaceTDB();
    LogInfo("TDB cleared");
    LogInfo("CAD contains %i entities", part->m_cad->entityCount());
}

void CMRISO13584::CLEAR_CAD() {
    CurrentPart()->replaceCAD();
    LogInfo("CAD cleared");
}

// Changes the present system rather than replacing it, as the old matrix is loaded first. v[0]
// turns about z, v[1] about x and v[2] about y, while v[3] to v[5] shift the origin. Rotations do
// not commute, so the order of the calls is part of the result.
void CMRISO13584::REF_SYS_POSITION_RELATIVE(double* v) {
    double old[16];
    m_refSystem->Copy(old);
    mriso::GLMatrix m;
    m.load(old);
    m.translate(v[3], v[4], v[5]);
    m.rotate(v[2], 0, 1, 0);
    m.rotate(v[1], 1, 0, 0);
    m.rotate(v[0], 0, 0, 1);
    *m_refSystem = m.toCMat4();
    LogInfo(
        "REF_SYS_POSITION_RELATIVE: reference system changed about rotation <%g , %g , %g> and origin <%g , %g , %g>",
        v[0], v[1], v[2], v[3], v[4], v[5]);
}

void CMRISO13584::SET_SENSE_EVALUATION(bool clockwise) {
    m_SenseEval = clockwise ? SENSE_TRUE_IS_CW : SENSE_TRUE_IS_CCW;
    LogInfo("SENSE evaluation: sense == TRUE --> circles are %s oriented",
            m_SenseEval == SENSE_TRUE_IS_CW ? "CW" : "CCW");
}
