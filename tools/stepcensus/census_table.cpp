#include "census_table.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <istream>
#include <regex>
#include <sstream>

namespace meru::census {

namespace {

constexpr Verdict kVerdicts[] = {Verdict::Whole, Verdict::Fewer, Verdict::RefusedClass, Verdict::Refused,
                                 Verdict::Failed};
constexpr Check kChecks[] = {Check::VolumeOk, Check::VolumeOff, Check::Lost, Check::NotWritten};

// A refusal names a class when it holds a STEP keyword: capitals and digits joined by '_'.
bool namesClass(const std::string& refusal) {
    static const std::regex keyword("[A-Z][A-Z0-9]*(_[A-Z0-9]+)+");
    return std::regex_search(refusal, keyword);
}

Check checkOf(const FileFacts& f, double tolerance, double& deviation) {
    if (!f.checked) return Check::None;
    if (!f.written) return Check::NotWritten;
    if (f.writtenSolids < f.solids) return Check::Lost;
    if (f.declaredVolume <= 0) return Check::VolumeOff;
    deviation = (f.writtenVolume - f.declaredVolume) / f.declaredVolume;
    return std::fabs(deviation) <= tolerance ? Check::VolumeOk : Check::VolumeOff;
}

// The largest difference of a coordinate between the two boxes, and the largest extent of the file's.
void judgeBox(const FileFacts& f, double tolerance, FileResult& r) {
    if (!f.boxed) return;
    double size = 0;
    for (int k = 0; k < 3; ++k) size = std::max(size, f.declaredBox[k + 3] - f.declaredBox[k]);
    for (int k = 0; k < 6; ++k) r.boxDeviation = std::max(r.boxDeviation, std::fabs(f.box[k] - f.declaredBox[k]));
    r.boxOff = r.boxDeviation > tolerance * size;
}

}  // namespace

const char* VerdictName(Verdict v) {
    switch (v) {
    case Verdict::Whole: return "whole";
    case Verdict::Fewer: return "fewer";
    case Verdict::RefusedClass: return "refused-class";
    case Verdict::Refused: return "refused";
    case Verdict::Failed: return "failed";
    }
    return "?";
}

const char* CheckName(Check c) {
    switch (c) {
    case Check::None: return "-";
    case Check::VolumeOk: return "volume-ok";
    case Check::VolumeOff: return "volume-off";
    case Check::Lost: return "solids-lost";
    case Check::NotWritten: return "not-written";
    }
    return "?";
}

FileResult Judge(const std::optional<FileFacts>& facts, double tolerance) {
    FileResult r;
    if (!facts) return r;
    if (!facts->accepted)
        r.verdict = namesClass(facts->refusal) ? Verdict::RefusedClass : Verdict::Refused;
    else
        r.verdict = facts->solids >= facts->declared ? Verdict::Whole : Verdict::Fewer;
    if (facts->accepted) r.check = checkOf(*facts, tolerance, r.deviation);
    judgeBox(*facts, tolerance, r);
    r.fileInvalid = facts->declared > 0 && !facts->declaredValid;
    return r;
}

std::string FileLine(const std::string& path, const std::optional<FileFacts>& facts, const FileResult& r) {
    char head[160];
    std::snprintf(head, sizeof head, "%-13s %4d/%-4d %-11s", VerdictName(r.verdict), facts ? facts->solids : 0,
                  facts ? facts->declared : -1, CheckName(r.check));
    std::string line = head;
    if (r.check == Check::VolumeOk || r.check == Check::VolumeOff) {
        char dev[32];
        std::snprintf(dev, sizeof dev, " %+8.4f%%", 100 * r.deviation);
        line += dev;
    }
    line += " " + path;
    if (r.boxOff) {
        char box[48];
        std::snprintf(box, sizeof box, " box-off %.4g", r.boxDeviation);
        line += box;
    }
    if (r.fileInvalid) line += " occt-invalid";
    if (facts && facts->declaredRewrapped) line += " occt-rewrapped";
    if (facts && !facts->accepted) line += ": " + facts->refusal;
    return line;
}

void Totals::Add(const FileResult& r) {
    ++m_files;
    ++m_verdicts[r.verdict];
    if (r.check != Check::None) ++m_checks[r.check];
    if (r.boxOff) ++m_boxOff;
    if (r.fileInvalid) ++m_fileInvalid;
}

std::string Totals::Table(bool checked) const {
    const auto count = [](const auto& map, auto key) {
        const auto it = map.find(key);
        return it == map.end() ? 0 : it->second;
    };
    std::string t = "| files | " + std::to_string(m_files) + " |\n|---|---|\n";
    for (Verdict v : kVerdicts)
        t += "| " + std::string(VerdictName(v)) + " | " + std::to_string(count(m_verdicts, v)) + " |\n";
    if (checked)
        for (Check c : kChecks)
            t += "| " + std::string(CheckName(c)) + " | " + std::to_string(count(m_checks, c)) + " |\n";
    t += "| box-off | " + std::to_string(m_boxOff) + " |\n";
    t += "| occt-invalid | " + std::to_string(m_fileInvalid) + " |\n";
    return t;
}

// The solids declared per file (its path in the folder) as an earlier census printed them:
// "<verdict> <solids>/<declared> ...  <path>[: <refusal>]"; empty when it cannot be read.
std::map<std::string, int> DeclaredSolids(std::istream& in) {
    std::map<std::string, int> declared;
    for (std::string line; std::getline(in, line);) {
        std::istringstream l(line);
        std::string verdict, counts, check, path;
        if (!(l >> verdict >> counts >> check)) continue;
        const auto slash = counts.find('/');
        if (slash == std::string::npos || line.rfind("| ", 0) == 0) continue;
        l >> path;
        if (!path.empty() && (path.back() == '%' || path[0] == '+' || path[0] == '-')) l >> path;
        if (!path.empty() && path.back() == ':') path.pop_back();
        try {
            declared[path] = std::stoi(counts.substr(slash + 1));
        } catch (const std::exception&) {
        }
    }
    return declared;
}

}  // namespace meru::census
