#include "census_file.h"

#include <cmath>
#include <filesystem>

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
