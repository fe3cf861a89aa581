#include "census_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <sstream>
#include <vector>

#include "Bound.h"
#include "CBRepSimpleSolid.h"
#include "CMRISO13584.h"
#include "ExportReport.h"
#include "Part.h"
#include "STEPWriteFrame.h"
#include "STEPWriteSolids.h"
#include "meru/atomic_file.h"
#include "meru/fs.h"
#include "occt_step.h"

namespace meru::census {

namespace {

double totalVolume(const occt::StepReport& report) {
    double volume = 0;
    for (const occt::SolidReport& s : report.solids) volume += std::fabs(s.volume);
    return volume;
}

int importedSolids(const CMRISO13584& engine) {
    int solids = 0;
    for (const auto& part : engine.m_parts) solids += part->m_importedSolid ? 1 : 0;
    return solids;
}

// The box of the parts that hold imported solids, as the facade gives it; false when none does.
bool partsBox(CMRISO13584& engine, double box[6]) {
    Bound all;
    for (const auto& part : engine.m_parts) {
        if (!part->m_importedSolid) continue;
        double b[6];
        engine.PartBoundingBox(part.get(), b[0], b[1], b[2], b[3], b[4], b[5]);
        all.Enclose(b[0], b[1], b[2]);
        all.Enclose(b[3], b[4], b[5]);
    }
    if (all.MinX() > all.MaxX()) return false;
    const double got[6] = {all.MinX(), all.MinY(), all.MinZ(), all.MaxX(), all.MaxY(), all.MaxZ()};
    std::copy(got, got + 6, box);
    return true;
}

// OpenCASCADE's box of all the solids it read.
bool solidsBox(const occt::StepReport& report, double box[6]) {
    if (report.solids.empty()) return false;
    std::copy(report.solids[0].box, report.solids[0].box + 6, box);
    for (const occt::SolidReport& s : report.solids)
        for (int k = 0; k < 3; ++k) {
            box[k] = std::min(box[k], s.box[k]);
            box[k + 3] = std::max(box[k + 3], s.box[k + 3]);
        }
    return true;
}

// The imported solids as the kernel writes them, in one AP214 file, joined at the precision the
// facade's export declares for them; false when nothing is written.
bool writeBack(CMRISO13584& engine, const std::string& file) {
    constexpr int kProtocol = 1;
    CMat4 identity;
    identity.identity();
    std::vector<CBRepSimpleSolid*> solids;
    Bound box;
    for (const auto& part : engine.m_parts)
        if (auto* solid = dynamic_cast<CBRepSimpleSolid*>(part->m_importedSolid.get())) {
            solids.push_back(solid);
            solid->EnclosePlacedFaces(box);
        }
    const double size = mriso::step::GeometrySize(box), reach = mriso::step::LargestCoordinate(box);
    const double sized = mriso::step::DeclaredPrecision(kProtocol, size, reach);
    double shortest = std::numeric_limits<double>::infinity();
    for (const CBRepSimpleSolid* solid : solids)
        shortest = std::min(shortest, solid->ShortestEdgeSTEP(identity, sized));
    mriso::exchange::ExportReport& report = mriso::exchange::CurrentReport();
    report = {};
    report.stepEdgeLimit = mriso::step::EdgePrecision(shortest);
    report.stepPrecision = mriso::step::DeclaredPrecision(kProtocol, size, reach, report.stepEdgeLimit);
    std::ostringstream out;
    const std::tm utc{};
    mriso::step::WriteHeader(out, kProtocol, utc);
    std::vector<int> items, styled;
    int last = 1;
    for (CBRepSimpleSolid* solid : solids) last = solid->ExportSTEP(out, identity, last, items, styled) + 1;
    mriso::step::WriteClosing(out, kProtocol, last, items, styled, utc, report.stepPrecision);
    return !items.empty() && meru::fs::writeFileAtomic(file, out.str());
}

// The refusal on one line, tabs and line breaks as blanks.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

}  // namespace

FileFacts ExamineFile(const std::string& path, bool check, const std::string& folder, std::optional<int> declared) {
    FileFacts facts;
    CMRISO13584 engine;
    facts.accepted = engine.ImportSTEP(path.c_str());
    facts.solids = facts.accepted ? importedSolids(engine) : 0;
    facts.refusal = oneLine(engine.LastSTEPRefusal());
    if (declared && !check) {
        facts.declared = *declared;
        return facts;
    }
    const occt::StepReport theirs = occt::CheckStep(path);
    if (theirs.read && theirs.error.empty()) {
        facts.declared = int(theirs.solids.size());
        facts.declaredVolume = totalVolume(theirs);
        facts.declaredValid =
            std::all_of(theirs.solids.begin(), theirs.solids.end(), [](const occt::SolidReport& s) { return s.valid; });
        facts.boxed = facts.accepted && partsBox(engine, facts.box) && solidsBox(theirs, facts.declaredBox);
    }
    if (!check || !facts.accepted) return facts;
    facts.checked = true;
    const std::string back = (std::filesystem::path(folder) / "back.stp").string();
    if (!writeBack(engine, back)) return facts;
    const occt::StepReport written = occt::CheckStep(back);
    facts.written = written.read && written.error.empty();
    facts.writtenSolids = int(written.solids.size());
    facts.writtenVolume = totalVolume(written);
    return facts;
}

}  // namespace meru::census
