// The facade's model-file entry points: each writes the file frame and lets every part (or the
// current one) add its solids.
#include <ctime>
#include <fstream>

#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "Diagnostics.h"
#include "ExportReport.h"
#include "Part.h"
#include "SATFile.h"
#include "STEPFrame.h"
#include "VRMLWriter.h"
#include "meru/clock.h"

namespace {

// Returns a closed stream, after a warning, when the path is null, empty or cannot be opened.
// Callers go on writing to it without effect and report the failure through finishExport. Binary
// mode keeps line ends exactly as the writers give them.
std::ofstream openForWriting(const char* path) {
    std::ofstream out;
    if (path && *path) out.open(path, std::ios::binary | std::ios::trunc);
    if (!out.is_open()) LogWarning("export: cannot open %s for writing", path ? path : "(null)");
    return out;
}

std::tm utcNow() {
    const std::time_t t = meru::clock::now();
    std::tm utc{};
    gmtime_r(&t, &utc);
    return utc;
}

// The styles' STEP ids belong to one file: a style keeps none from an earlier export.
void forgetStyleIds(Part& part) {
    for (auto& style : part.m_surfaceStyles) style->m_stepId = -1;
}

}  // namespace

template <typename F>
void CMRISO13584::forExportedParts(bool currentOnly, F&& f) {
    // With currentOnly there must be a current part, since the pointer is dereferenced unchecked.
    if (currentOnly) {
        f(*CurrentPart());
        return;
    }
    for (auto& part : m_parts) f(*part);
}

// Must run after the parts are written: the count of solids left out comes from the shared report,
// which each export clears at its start.
void CMRISO13584::finishExport(bool written) {
    m_lastExportWritten = written;
    m_lastExportLeftOut = mriso::exchange::CurrentReport().solidsLeftOut;
}

// Returns the last STEP id reached, not whether the file was written; that is kept by
// finishExport.
int CMRISO13584::ExportSTEP(const char* path, bool cad, bool currentOnly) {
    mriso::exchange::CurrentReport() = {};
    int last = 0;
    try {
        std::ofstream out = openForWriting(path);
        const bool opened = out.is_open();
        const std::tm utc = utcNow();
        mriso::step::WriteHeader(out, m_STEPAP, utc);
        std::vector<int> shapeItems;
        std::vector<int> styledItems;
        forExportedParts(currentOnly, [&](Part& part) {
            forgetStyleIds(part);
            // Each part numbers on from the one before, so ids stay unique in the file: if the
            // first part ends at 120, the second starts at 121.
            last = part.exportSTEP(out, last + 1, shapeItems, styledItems, cad);
        });
        mriso::step::WriteClosing(out, m_STEPAP, last, shapeItems, styledItems, utc);
        // Closing flushes the buffer, so fail() below also sees an error that shows only when the
        // last bytes are written.
        out.close();
        finishExport(opened && !out.fail());
    } catch (const std::exception& e) {
        LogWarning("ExportSTEP: %s", e.what());
        finishExport(false);
    }
    return last;
}

void CMRISO13584::ExportSAT(const char* path, bool cad, bool currentOnly) {
    mriso::exchange::CurrentReport() = {};
    // Declared outside the try block so that the records are deleted below whether the export
    // succeeds or throws. The parts only collect records; the file is written once, after the last
    // part.
    SATRecords bodies;
    SATRecords records;
    try {
        std::ofstream out = openForWriting(path);
        const bool opened = out.is_open();
        forExportedParts(currentOnly, [&](Part& part) { part.exportSAT(bodies, records, cad); });
        mriso::sat::WriteFile(out, bodies, records, meru::clock::localNow());
        out.close();
        finishExport(opened && !out.fail());
    } catch (const std::exception& e) {
        LogWarning("ExportSAT: %s", e.what());
        finishExport(false);
    }
    mriso::sat::DeleteRecords(bodies);
    mriso::sat::DeleteRecords(records);
}

void CMRISO13584::ExportVRML(const char* path, bool currentOnly) {
    mriso::exchange::CurrentReport() = {};
    try {
        std::ofstream out = openForWriting(path);
        const bool opened = out.is_open();
        out << mriso::vrml::kHeader << "\r\n";
        forExportedParts(currentOnly, [&](Part& part) { part.exportVRML(out); });
        out.close();
        finishExport(opened && !out.fail());
    } catch (const std::exception& e) {
        LogWarning("ExportVRML: %s", e.what());
        finishExport(false);
    }
}
