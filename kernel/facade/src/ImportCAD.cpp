// The exchange-text reader's entry: refuses texts of other dialects, reads the whole text, and only
// then replaces the model by the parts it describes. Suppliers come from the block table (a digest
// over each block as read) and from the producer texts of the parts' first BOM points.
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <strings.h>
#include <vector>

#include "BlockDigest.h"
#include "CMRISO13584.h"
#include "Diagnostics.h"
#include "Part.h"
#include "VEFModel.h"
#include "VEFTextCursor.h"
#include "meru/clipboard.h"
#include "meru/fs.h"

using mriso::vef::LineAt;
using mriso::vef::ParseError;
using mriso::vef::TextCursor;

namespace {

// One row of the block table. Rows are matched to parts by index in tableSupplier, and the name
// serves as the part's supplier once the digest agrees.
struct TableEntry {
    std::string name;
    unsigned long checksum = 0;
    std::string digest;
};

// An entry line: name, checksum, digest. The name is everything before the last two words, so
// that names with blanks and empty names (the line then starts with the blank) read as written.
bool parseEntry(std::string_view line, TableEntry& entry) {
    while (!line.empty() && static_cast<unsigned char>(line.back()) <= 32) line.remove_suffix(1);
    // Both separators are searched from the right, so blanks inside the name survive: "A B 12 ff"
    // splits into the name "A B", the checksum 12 and the digest "ff".
    const std::size_t digestAt = line.rfind(' ');
    if (digestAt == std::string_view::npos) return false;
    // With a single blank, as in "12 ff", sumAt becomes npos; the checksum then starts at index 0
    // and the name stays empty.
    const std::size_t sumAt = line.rfind(' ', digestAt == 0 ? 0 : digestAt - 1);
    const std::size_t sumBegin = sumAt == std::string_view::npos ? 0 : sumAt + 1;
    const std::string_view sum = line.substr(sumBegin, digestAt - sumBegin);
    // The digit test keeps std::stoul below from throwing invalid_argument. Ten digits are enough
    // for any 32-bit checksum, whose largest value is 4294967295.
    if (sum.empty() || sum.find_first_not_of("0123456789") != std::string_view::npos || sum.size() > 10) return false;
    entry.name = sumAt == std::string_view::npos ? std::string() : std::string(line.substr(0, sumAt));
    entry.checksum = std::stoul(std::string(sum));
    entry.digest = std::string(line.substr(digestAt + 1));
    return !entry.digest.empty();
}

// The block table after "VEF".
void readTable(TextCursor& in, std::vector<TableEntry>& table) {
    const int kind = in.Integer("the block table's kind");
    const std::size_t kindAt = in.LastValuePos();
    // Kind 1 states no count and has one entry; kind 2 gives its count next. A count of zero or
    // less leaves the table empty, because the loop does not run.
    int count = 1;
    if (kind == 2)
        count = in.Integer("the block table's entry count");
    else if (kind != 1)
        in.Fail(kindAt, "the block table's kind is " + std::to_string(kind) + ", neither 1 nor 2");
    in.Line();
    for (int i = 0; i < count; ++i) {
        if (in.AtEnd())
            in.Fail(in.Pos(), "the text ends before entry " + std::to_string(i + 1) + " of the block table's " +
                                  std::to_string(count));
        // Saved before Line() moves the cursor, so that a refusal points at the start of the bad
        // entry and not behind it.
        const std::size_t at = in.Pos();
        TableEntry entry;
        const std::string_view line = in.Line();
        if (!parseEntry(line, entry))
            in.Fail(at, "the block table's entry '" + std::string(line.substr(0, 80)) +
                            "' is not a name, a checksum and a digest");
        table.push_back(std::move(entry));
    }
}

// Supplier rows: 1 TORVANE, 2 KELMUND, 3 FERNOVIK, 4 ZELMAR, 5 VQL, 6 QUORVANE.
const char* const kSupplierRows[] = {nullptr, "TORVANE", "KELMUND", "FERNOVIK", "ZELMAR", "VQL", "QUORVANE"};

// Gives a part's supplier row when the BOM text with index text begins with prefix. The comparison
// is case-sensitive.
struct SupplierRule {
    int text;
    const char* prefix;
    int row;
};

constexpr SupplierRule kSinglePartRules[] = {
    {1, "TORVANE", 1}, {1, "KELMUND", 2}, {1, "Vestrim", 3}, {1, "Zelmar", 4}, {1, "VQL", 5}};
// The first three rules agree with the single-part table. Row 4 has no rule here, row 6 has one,
// and row 5 is looked for in text 0 instead of text 1.
constexpr SupplierRule kAssemblyPartRules[] = {
    {1, "TORVANE", 1}, {1, "KELMUND", 2}, {1, "Vestrim", 3}, {1, "Quorvan", 6}, {0, "VQL", 5}};

// Tries the rules in order without stopping, so the last match wins. Without a BOM point or a
// match, row keeps the value it came in with, which lets readText carry a row from part to part.
template <std::size_t N>
void applyRules(const SupplierRule (&rules)[N], const CkiPart& part, int& row) {
    const CkiBomPoint* p = part.FirstBomPoint();
    if (!p) return;
    for (const SupplierRule& r : rules)
        if (p->m_info.Text(r.text).starts_with(r.prefix)) row = r.row;
}

// Everything the text says, read before the model is touched.
struct ReadText {
    bool hasTable = false;
    std::vector<TableEntry> table;
    int kind = 0;
    std::vector<std::unique_ptr<CkiPart>> parts;  // retained, each with its position in the text
    // Runs parallel to parts. Empty parts are skipped but still use up a position: with the second
    // of three parts empty this holds 0 and 2, and tableSupplier needs these numbers to find the
    // right table row.
    std::vector<std::size_t> positions;
    std::unique_ptr<CkiBomPoint> asmPoint;
    // Index into kSupplierRows; 0 means that no supplier was recognised.
    int supplierRow = 0;
};

// Reads the whole text; throws ParseError where it is refused.
void readText(const char* text, ReadText& r) {
    TextCursor in{std::string_view(text)};
    if (in.AtEnd()) in.Fail(0, "the text is empty");
    std::string keyword = in.Word(15);
    std::size_t keywordAt = 0;
    if (keyword == "VEF") {
        r.hasTable = true;
        readTable(in, r.table);
        // Blank space between the table and CSG is skipped, and the keyword's position is taken
        // afterwards so that the refusals below point at the word itself.
        in.SkipWhite();
        keywordAt = in.Pos();
        keyword = in.Word(16);
    }
    if (keyword.empty())
        in.Fail(keywordAt,
                in.AtEnd() ? "the text ends before its keyword CSG" : "the text starts with a blank, not CSG");
    if (keyword != "CSG")
        in.Fail(keywordAt, std::string(r.hasTable ? "the block table is followed by '" : "the text starts with '") +
                               in.WordAt(keywordAt) +
                               "', not CSG: the reader takes the exchange text of the SolidWorks form (code 5)");
    r.kind = in.Integer("the kind of the text (1 a part, 2 an assembly)");
    if (r.kind == 1) {
        auto part = std::make_unique<CkiPart>();
        part->Read(in);
        // An empty single part is no error. The list stays empty and replaceModel then adds one
        // fresh part.
        if (!part->IsEmpty()) {
            applyRules(kSinglePartRules, *part, r.supplierRow);
            r.parts.push_back(std::move(part));
            r.positions.push_back(0);
        }
        return;
    }
    if (r.kind != 2)
        in.Fail(in.LastValuePos(),
                "the kind of the text is " + std::to_string(r.kind) + ", neither 1 (a part) nor 2 (an assembly)");
    CkiAsm assembly;
    assembly.Read(in);
    // Text 5 of the assembly's point is compared without regard to case, unlike the prefixes in
    // the rule tables.
    const bool torvaneAssembly = assembly.m_bomPoint && assembly.m_bomPoint->m_info.Text(5).size() >= 7 &&
                                 strncasecmp(assembly.m_bomPoint->m_info.Text(5).c_str(), "TORVANE", 7) == 0;
    for (std::size_t i = 0; i < assembly.m_parts.size(); ++i) {
        auto& part = assembly.m_parts[i];
        if (part->IsEmpty()) continue;
        // Set again before the rules of each filled part, so a row found for an earlier part does
        // not carry over. In other assemblies it does carry over, and the last part with a match
        // decides for the whole model.
        if (torvaneAssembly) r.supplierRow = 1;
        applyRules(kAssemblyPartRules, *part, r.supplierRow);
        r.parts.push_back(std::move(part));
        r.positions.push_back(i);
    }
    r.asmPoint = std::move(assembly.m_bomPoint);
}

// The table's supplier of a block when its digest matches the block as read.
const char* tableSupplier(const ReadText& r, std::size_t position, const CkiPart& part) {
    if (!r.hasTable || position >= r.table.size() || !part.Block()) return nullptr;
    const TableEntry& entry = r.table[position];
    const uint32_t sum = mriso::BlockChecksum(*part.Block());
    // A checksum of 0 enters the digest as an empty text, not as "0". Writing the digit would
    // change the digest and the entry would no longer match.
    const std::string sumText = sum ? std::to_string(sum) : std::string();
    std::unique_ptr<char[]> digest(MD5HexDigest(entry.name.c_str(), sumText.c_str()));
    // The result points into r.table, so it is valid while the read text lives. On a mismatch the
    // caller gets null and leaves the part's supplier alone.
    return entry.digest == digest.get() ? entry.name.c_str() : nullptr;
}

// Builds the read parts into a fresh parts list; the old list comes back when building throws
// (ParseError: a record the kernel built nothing of).
bool replaceModel(CMRISO13584& e, ReadText& r) {
    auto previous = std::move(e.m_parts);
    // A moved-from vector is only promised to be valid, not empty, so it is cleared before AddPart
    // appends to it.
    e.m_parts.clear();
    try {
        for (std::size_t i = 0; i < r.parts.size(); ++i) {
            CkiPart& read = *r.parts[i];
            Part* part = e.AddPart();
            read.Build(e);
            if (const char* supplier = tableSupplier(r, r.positions[i], read)) e.SetSupp(supplier, false);
            read.m_placement.Copy(part->m_placement);
        }
        if (e.m_parts.empty()) e.AddPart();
    } catch (const ParseError&) {
        // The assignment drops the half-built parts. The error goes on to ImportExchangeText,
        // which turns its position into a line number.
        e.m_parts = std::move(previous);
        throw;
    } catch (const std::exception& ex) {
        LogError("ImportCAD: building the parts failed: %s", ex.what());
        e.m_parts = std::move(previous);
        return false;
    } catch (...) {
        LogError("ImportCAD: building the parts failed");
        e.m_parts = std::move(previous);
        return false;
    }
    // The old parts are destroyed here, while ActiveEngine still keeps theISOEngine on this
    // engine.
    previous.clear();
    e.m_CSGFinished = e.m_CSGAborted = e.m_CSGValid = false;
    CMRISO13584::m_SenseEval = SENSE_TRUE_IS_CW;
    if (r.asmPoint) r.asmPoint->BuildAssemblyPoint(e);
    e.DataType(r.kind);
    e.UpdateBoundingBox();
    // Comes after the loop and writes to all parts, so a recognised row replaces the names that
    // the block table gave to single parts.
    if (r.supplierRow) e.SetSupp(kSupplierRows[r.supplierRow], true);
    return true;
}

// Entities reach the facade through theISOEngine while they are built and destroyed.
class ActiveEngine {
public:
    // Keeps the former engine and puts it back on leaving the scope, also when an exception leaves
    // it.
    explicit ActiveEngine(CMRISO13584& e) : previous_(theISOEngine) { theISOEngine = &e; }
    ~ActiveEngine() { theISOEngine = previous_; }
    ActiveEngine(const ActiveEngine&) = delete;
    ActiveEngine& operator=(const ActiveEngine&) = delete;

private:
    CMRISO13584* previous_;
};

// Returns a NUL-terminated copy made with new[]; the caller owns it and must release it with
// delete[].
char* newText(const std::string& text) {
    char* out = new char[text.size() + 1];
    std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

namespace mriso::vef {

// A null text returns false and leaves refusal as it was. Exceptions other than ParseError that
// arise while reading pass through to the caller.
bool ImportExchangeText(CMRISO13584& engine, const char* text, std::string* refusal) {
    if (!text) return false;
    ReadText read;
    try {
        readText(text, read);
        ActiveEngine active(engine);
        return replaceModel(engine, read);
    } catch (const ParseError& e) {
        const std::string why = "line " + std::to_string(LineAt(text, e.pos)) + ": " + e.why;
        LogWarning("ImportCAD: %s; the model stays", why.c_str());
        if (refusal) *refusal = why;
        return false;
    }
}

}  // namespace mriso::vef

char* CMRISO13584::ReadDataFromFile(const char* path) {
    if (!path) return nullptr;
    const auto text = meru::fs::readFile(path);
    return text ? newText(*text) : nullptr;
}

char* CMRISO13584::ReadDataFromClipboard() {
    const auto text = meru::clipboard::text();
    return text ? newText(*text) : nullptr;
}

bool CMRISO13584::ImportCAD(const char* path) {
    m_lastCADRefusal.clear();
    // A null path selects the clipboard. If nothing could be read, text is null and the import
    // returns false with an empty refusal.
    std::unique_ptr<char[]> text(path ? ReadDataFromFile(path) : ReadDataFromClipboard());
    bool built = false;
    try {
        built = mriso::vef::ImportExchangeText(*this, text.get(), &m_lastCADRefusal);
    } catch (const std::exception& ex) {
        LogError("ImportCAD: %s", ex.what());
    }
    ImportingTID(false);
    return built;
}
