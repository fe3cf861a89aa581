#include "census_file.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Bound.h"
#include "CMRISO13584.h"
#include "Part.h"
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

// The imported solids as users get them: the facade's export of the model (what the viewer's
// STEP export writes), in AP214; false when it wrote no solid.
bool writeBack(CMRISO13584& engine, const std::string& file) {
    engine.STEPAP(1);
    engine.ExportSTEP(file.c_str(), true, false);
    return engine.LastExportWritten() && engine.LastExportSolidsWritten() > 0;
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
        facts.declaredRewrapped = std::any_of(theirs.solids.begin(), theirs.solids.end(),
                                              [](const occt::SolidReport& s) { return s.rewrapped > 0; });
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
