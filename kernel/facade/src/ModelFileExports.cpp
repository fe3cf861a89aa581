// The facade's model-file entry points: each writes the file frame and lets every part (or the
// current one) add its solids.
#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>

#include "Bound.h"
#include "CMRISO13584.h"
#include "CStyleSurface.h"
#include "Diagnostics.h"
#include "ExportRefusals.h"
#include "ExportReport.h"
#include "ObjectGroup.h"
#include "Part.h"
#include "RewindableStream.h"
#include "SATFile.h"
#include "STEPWriteFrame.h"
#include "STEPWriteSolids.h"
#include "TDB.h"
#include "VRMLWriter.h"
#include "WrittenReals.h"
#include "meru/atomic_file.h"
#include "meru/clock.h"

namespace {

// An export's stream on a temporary file beside the target: the target is replaced only when
// the whole file was written, and written without a number that is not finite, so a failed
// export leaves an earlier file as it was. A writer may take back what it wrote last by seeking
// back (RewindableStream.h): the file ends where the stream's position ends.
struct ExportFile {
    explicit ExportFile(const char* path) : file(path ? path : "") {
        if (file.ok()) out.open(file.path(), std::ios::binary | std::ios::trunc);
        if (!out.is_open()) LogWarning("export: cannot open %s for writing", path ? path : "(null)");
        mriso::WatchWrittenReals(out);
        mriso::exchange::MarkRewindable(out);
    }
    // Closes the stream and puts the file in place; false when anything failed, or when the
    // writers found the file would not hold the model (the report's refusal).
    bool finish() {
        if (!out.is_open()) return false;
        const std::streamoff end = out.tellp();
        out.close();
        if (out.fail() || end < 0) return false;
        std::error_code error;
        if (std::filesystem::file_size(file.path(), error) != std::uintmax_t(end) || error)
            std::filesystem::resize_file(file.path(), std::uintmax_t(end), error);
        if (error) {
            LogWarning("export: cannot cut %s to its length: %s", file.path().c_str(), error.message().c_str());
            return false;
        }
        if (nonFinite.Met()) {
            mriso::exchange::CurrentReport().refusal = "the model holds a number that is not finite";
            LogWarning("export: the model holds a number that is not finite; nothing written");
            return false;
        }
        if (const std::string& refusal = mriso::exchange::CurrentReport().refusal; !refusal.empty()) {
            LogWarning("export: %s; nothing written", refusal.c_str());
            return false;
        }
        if (file.commit()) return true;
        LogWarning("export: %s", file.error().c_str());
        return false;
    }
    meru::fs::AtomicFile file;
    std::ofstream out;
    mriso::NonFiniteWatch nonFinite;
};

std::tm utcNow() {
    const std::time_t t = meru::clock::now();
    std::tm utc{};
    gmtime_r(&t, &utc);
    return utc;
}

// The solids an export of the part's CAD database (cad) or construction database is to write.
int solidsOf(const Part& part, bool cad) { return part.exportedSolids(cad); }

// The styles' STEP ids belong to one file: a style keeps none from an earlier export.
void forgetStyleIds(Part& part) {
    part.m_surfaceStyles.forEachMade([](CStyleSurface& style) { style.m_stepId = -1; });
}

}  // namespace

template <typename F>
void CMRISO13584::forExportedParts(bool currentOnly, F&& f) {
    if (currentOnly) {
        f(*CurrentPart());
        return;
    }
    for (auto& part : m_parts) f(*part);
}

void CMRISO13584::finishExport(bool written) {
    m_lastExportWritten = written;
    m_lastExport = mriso::exchange::CurrentReport();
}

int CMRISO13584::writeSTEPSolids(std::ostream& out, bool cad, bool currentOnly, std::vector<int>& shapeItems,
                                 std::vector<int>& styledItems) {
    int last = 0;
    forExportedParts(currentOnly, [&](Part& part) {
        forgetStyleIds(part);
        last = part.exportSTEP(out, last + 1, shapeItems, styledItems, cad);
    });
    return last;
}

Bound CMRISO13584::exportedBox(bool cad, bool currentOnly) {
    Bound box;
    forExportedParts(currentOnly, [&](Part& part) { box.Enclose(part.exportBound(cad)); });
    return box;
}

int CMRISO13584::exportedSolids(bool cad, bool currentOnly) {
    int solids = 0;
    forExportedParts(currentOnly, [&](Part& part) { solids += solidsOf(part, cad); });
    return solids;
}

bool CMRISO13584::refuseModelSpace(bool cad, bool currentOnly) {
    mriso::exchange::ExportReport& report = mriso::exchange::CurrentReport();
    report = {};
    // The first refusal of the parts holding solids (numbered from 1 among the exported ones).
    const auto eachPart = [&](auto&& refusal) {
        int number = 0;
        forExportedParts(currentOnly, [&](Part& part) {
            ++number;
            if (report.refusal.empty() && solidsOf(part, cad) > 0) report.refusal = refusal(part, number);
        });
    };
    eachPart([](Part& part, int number) { return mriso::exchange::PlacementRefusal(part.m_placement, number); });
    if (report.refusal.empty()) report.refusal = mriso::exchange::ModelSpaceRefusal(exportedBox(cad, currentOnly));
    if (report.refusal.empty())
        eachPart([cad](Part& part, int number) {
            return mriso::exchange::PressedRefusal(part.m_placement, number, (cad ? part.m_cad : part.m_tdb)->bound());
        });
    if (report.refusal.empty()) return false;
    LogWarning("export: %s; nothing written", report.refusal.c_str());
    finishExport(false);
    return true;
}

void CMRISO13584::startSTEPReport(bool cad, bool currentOnly) {
    mriso::exchange::CurrentReport() = {};
    // The precision is declared once for the whole file, and the solids' faces are joined within
    // it as they are written: it follows the size of everything the file will hold.
    // An edge between two vertices that this precision keeps apart, but not by much, asks for a
    // finer one: a reader would take its two vertices for one, and its faces would not close.
    Bound box = exportedBox(cad, currentOnly);
    const double size = mriso::step::GeometrySize(box), reach = mriso::step::LargestCoordinate(box);
    const double sized = mriso::step::DeclaredPrecision(m_STEPAP, size, reach);
    double shortest = std::numeric_limits<double>::infinity();
    forExportedParts(currentOnly,
                     [&](Part& part) { shortest = std::min(shortest, part.exportShortestEdge(cad, sized)); });
    mriso::exchange::ExportReport& report = mriso::exchange::CurrentReport();
    report.stepEdgeLimit = mriso::step::EdgePrecision(shortest);
    report.stepPrecision = mriso::step::DeclaredPrecision(m_STEPAP, size, reach, report.stepEdgeLimit);
}

mriso::exchange::ExportReport CMRISO13584::CheckSTEP(bool currentOnly) {
    startSTEPReport(true, currentOnly);
    std::ostream nowhere(nullptr);
    std::vector<int> shapeItems;
    std::vector<int> styledItems;
    try {
        writeSTEPSolids(nowhere, true, currentOnly, shapeItems, styledItems);
    } catch (const std::exception& e) {
        LogWarning("CheckSTEP: %s", e.what());
    }
    mriso::exchange::ExportReport report = mriso::exchange::CurrentReport();
    mriso::exchange::CurrentReport() = {};
    return report;
}

int CMRISO13584::ExportSTEP(const char* path, bool cad, bool currentOnly) {
    if (refuseModelSpace(cad, currentOnly)) return 0;
    startSTEPReport(cad, currentOnly);
    int last = 0;
    try {
        ExportFile file(path);
        std::ofstream& out = file.out;
        const std::tm utc = utcNow();
        mriso::step::WriteHeader(out, m_STEPAP, utc);
        std::vector<int> shapeItems;
        std::vector<int> styledItems;
        last = writeSTEPSolids(out, cad, currentOnly, shapeItems, styledItems);
        mriso::exchange::ExportReport& report = mriso::exchange::CurrentReport();
        mriso::step::WriteClosing(out, m_STEPAP, last, shapeItems, styledItems, utc, report.stepPrecision);
        const Bound box = exportedBox(cad, currentOnly);
        report.refusal =
            mriso::exchange::StepRefusal(report, exportedSolids(cad, currentOnly),
                                         mriso::step::DeclaredPrecision(m_STEPAP, mriso::step::GeometrySize(box)), box);
        finishExport(file.finish());
    } catch (const std::exception& e) {
        LogWarning("ExportSTEP: %s", e.what());
        finishExport(false);
    }
    return last;
}

void CMRISO13584::ExportSAT(const char* path, bool cad, bool currentOnly) {
    if (refuseModelSpace(cad, currentOnly)) return;
    SATRecords bodies;
    SATRecords records;
    try {
        ExportFile file(path);
        forExportedParts(currentOnly, [&](Part& part) { part.exportSAT(bodies, records, cad); });
        mriso::sat::WriteFile(file.out, bodies, records, meru::clock::localNow());
        mriso::exchange::CurrentReport().refusal =
            mriso::exchange::MeshFileRefusal("SAT", exportedSolids(cad, currentOnly), int(bodies.size()));
        finishExport(file.finish());
    } catch (const std::exception& e) {
        LogWarning("ExportSAT: %s", e.what());
        finishExport(false);
    }
    mriso::sat::DeleteRecords(bodies);
    mriso::sat::DeleteRecords(records);
}

void CMRISO13584::ExportVRML(const char* path, bool currentOnly) {
    if (refuseModelSpace(true, currentOnly)) return;
    try {
        ExportFile file(path);
        file.out << mriso::vrml::kHeader << "\r\n";
        std::string collapsed;
        forExportedParts(currentOnly, [&](Part& part) {
            part.exportVRML(file.out);
            if (collapsed.empty()) collapsed = mriso::exchange::VrmlRefusal(part.m_cad->bound(), part.m_placement);
        });
        mriso::exchange::ExportReport& report = mriso::exchange::CurrentReport();
        report.refusal = mriso::exchange::MeshFileRefusal("VRML", exportedSolids(true, currentOnly), report.shapes);
        if (report.refusal.empty()) report.refusal = collapsed;
        finishExport(file.finish());
    } catch (const std::exception& e) {
        LogWarning("ExportVRML: %s", e.what());
        finishExport(false);
    }
}
