/*
 * Writes the text headers of parts and assemblies as lines of a key and a value, closed by an EOP
 * line. For a part, one BOM point is chosen and its trimmed texts decide the name and the optional
 * lines; an installation space gets a name made from the clock instead. Values that may hold
 * quotes go through QuotedHeaderLine.
 */
#include "ExchangeHeader.h"

#include <chrono>
#include <ctime>
#include <ostream>

#include "EngineContext.h"
#include "InfoPoints.h"
#include "STEPReadParser.h"
#include "SegmentSource.h"
#include "meru/clock.h"

namespace mriso {
namespace {

// Holds the trimmed texts under the same indices as BOMInfo, so that a text of blanks alone tests
// as empty.
struct TrimmedInfo {
    explicit TrimmedInfo(const BOMInfo& info) {
        for (int i = 0; i < BOMInfo::kTextCount; ++i) text[i] = TrimBlanks(info.Text(i));
    }
    std::string text[BOMInfo::kTextCount];
};

bool marksInstallationSpace(const std::string& t) { return t == "Einbauraum" || t == "KAVEX Bearbeitung"; }

// A field of the installation-space name: the number's first two digits, one digit doubled.
std::string nameField(int value, bool minute) {
    std::string s = std::to_string(value).substr(0, 2);
    // Minute 0 becomes 1 and is then doubled to "11". Otherwise 7 gives "77" and 347 gives "34".
    if (minute && !s.empty() && s[0] == '0') s[0] = '1';
    if (s.empty()) return "55";
    if (s.size() == 1) s += s;
    return s;
}

// The parameters that go into the header: "mat_" names longer than four characters.
void writeParameters(std::ostream& out, const BOMPoint& point) {
    static constexpr const char* kQuoted[] = {"mat_strength_class", "mat_name", "mat_surface"};
    for (const BOMParam& p : point.Params()) {
        const std::string name = TrimBlanks(p.Name());
        const std::string value = TrimBlanks(p.Value());
        if (name.size() <= 4 || name.compare(0, 4, "mat_") != 0) continue;
        // The three listed names get a quoted value; other parameters are written bare, as in:
        // mat_x 3.
        bool quoted = false;
        for (const char* q : kQuoted) quoted = quoted || name == q;
        if (quoted)
            out << QuotedHeaderLine(name.c_str(), value) << '\n';
        else
            out << name << ' ' << value << '\n';
    }
}

}  // namespace

meru::clock::Clock* SetClock(meru::clock::Clock* clock) { return meru::clock::setClock(clock); }

// Quotes inside the value are doubled: the value 5" pipe under the key k gives k "5"" pipe".
std::string QuotedHeaderLine(const char* key, const std::string& value) {
    std::string line = std::string(key) + " \"";
    for (char c : value) {
        if (c == '"') line += '"';
        line += c;
    }
    return line + '"';
}

// Each call blocks for the sleep before it reads the clock. At 12:05:09 UTC with 347 ms on the
// tick counter the name is "Einbauraum ID_559934".
std::string InstallationSpaceName() {
    meru::clock::sleep(std::chrono::milliseconds(255));
    const std::time_t now = meru::clock::now();
    std::tm utc{};
    gmtime_r(&now, &utc);
    const int millis = static_cast<int>(meru::clock::tickMs() % 1000);
    return "Einbauraum ID_" + nameField(utc.tm_min, true) + nameField(utc.tm_sec, false) + nameField(millis, false);
}

void WritePartHeader(std::ostream& out, std::vector<BOMPoint*>& bomPoints, const SegmentSource& cad, int partNumber) {
    const auto& points = BOMPoint::Prune(bomPoints);
    const BOMPoint* chosen = nullptr;
    bool installationSpace = false, zlt = false;
    // Goes from the last point to the first and stops at the first that marks an installation
    // space or has a text 0. The mark is tested first, so it wins when a point has both.
    for (auto it = points.rbegin(); it != points.rend() && !chosen; ++it) {
        const TrimmedInfo t((*it)->Info());
        if (marksInstallationSpace(t.text[5]) || marksInstallationSpace(t.text[3])) {
            chosen = *it;
            installationSpace = true;
        } else if (!t.text[0].empty()) {
            chosen = *it;
            zlt = t.text[0] == "ZLT";
        }
    }
    // With no such point the first one in the list serves.
    if (!chosen && !points.empty()) chosen = points.front();
    // Without a point, or when its entity is not found in the source, the header is the EOP line
    // alone.
    if (!chosen || !cad.findEntity(chosen->Id())) {
        out << "EOP\n";
        return;
    }
    if (installationSpace) {
        out << QuotedHeaderLine("stl_name", InstallationSpaceName()) << "\nEOP\n";
        return;
    }
    const TrimmedInfo t(chosen->Info());
    // A ZLT point is named by text 3 if it has one; otherwise the name is text 2, with ";;" and
    // text 7 added when that is not empty.
    std::string name = !t.text[3].empty() && zlt ? t.text[3]
                       : t.text[7].empty()       ? t.text[2]
                                                 : t.text[2] + ";;" + t.text[7];
    // A negative part number means no suffix; part 3 of "Bolt" becomes "Bolt_3" when the active
    // engine numbers its parts.
    if (const EngineContext* engine = ActiveEngineContext(); partNumber >= 0 && engine && engine->NumberAsmParts()) {
        name += '_';
        name += std::to_string(partNumber);
    }
    out << QuotedHeaderLine("stl_name", name) << '\n';
    static constexpr struct {
        const char* key;
        int text;
    } kLines[] = {{"stl_spec_descr", 5}, {"stl_producer", 1}, {"stl_notes", 6}};
    for (const auto& line : kLines)
        if (!t.text[line.text].empty()) out << QuotedHeaderLine(line.key, t.text[line.text]) << '\n';
    writeParameters(out, *chosen);
    out << "EOP\n";
}

// A null point or an empty name gives NOASMNAME, and the description is then left out as well.
void WriteAssemblyHeader(std::ostream& out, const BOMPoint* asmPoint) {
    const std::string name = asmPoint ? TrimBlanks(asmPoint->Info().Text(2)) : std::string();
    out << QuotedHeaderLine("stl_name", name.empty() ? std::string("NOASMNAME") : name) << '\n';
    const std::string description = asmPoint ? TrimBlanks(asmPoint->Info().Text(5)) : std::string();
    if (!name.empty() && !description.empty()) out << QuotedHeaderLine("stl_spec_descr", description) << '\n';
    out << "EOP\n";
}

}  // namespace mriso
