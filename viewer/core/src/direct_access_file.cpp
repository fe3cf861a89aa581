/*
 * Reads a command file that tells the viewer which part, group or file to open, and fills a
 * DirectAccessData from it. ReadDirectAccess takes lines from CommandFileLines and feeds them to a
 * DirectAccessReader, whose first line, the tag, selects one of four layouts. From then on the
 * reader is a state machine: each line is judged by the state the earlier ones left. The first
 * fault stops the reading, and finish checks that the text did not end halfway.
 */
#include "meru/viewer/direct_access_file.h"

#include <climits>

#include "meru/plain_text.h"

namespace meru::viewer {
namespace {

constexpr std::string_view kFM = "#FM#";
constexpr std::string_view kBOM = "#BOM#";
constexpr std::string_view kEOBOM = "#EOBOM#";
constexpr std::string_view kGPART = "#GPART#";

// A and B describe a single part. They differ in BOM mode, where B has a designation line before
// the standard, and in what may follow the blocks.
enum class Form { A, B, Group, File };

struct Tag {
    std::string_view text;
    int mode;
    bool threeD;
    Form form;
};
// The tag must equal the whole line, so even a trailing space makes it unknown.
constexpr Tag kTags[] = {
    {"#SYNC#", ModeSync, false, Form::A},          {"#SYNC_3D#", ModeSync, true, Form::A},
    {"#DRAW#", ModeDraw, false, Form::A},          {"#DRAW_3D#", ModeDraw, true, Form::B},
    {"#GROUP#", ModeGroup, false, Form::Group},    {"#GROUP_3D#", ModeGroup, true, Form::Group},
    {"#DXF#", ModeDxf, false, Form::File},         {"#DXF_3D#", ModeDxf, true, Form::File},
    {"#STEP#", ModeStep, true, Form::File},        {"#KVX#", ModeKvx, true, Form::File},
    {"#CADBAS_MF#", ModeCadbas, true, Form::File},
};

// Where the reader stands inside a block of lines.
enum class Block { None, PresetCount, Presets, AfterPresets, Bom, AfterEoBom };
// A group's lines before its first member.
enum class GroupHeader { Name, Opening, OwnBom, AfterOwnBom, Members };

class DirectAccessReader {
public:
    // Keeps a reference to doc and writes into it line by line, so doc must outlive the reader and
    // is partly filled after a fault.
    DirectAccessReader(bool bomMode, DirectAccessData& doc) : bom_(bomMode), doc_(doc) {}

    // False at a fault (reason_ tells which).
    bool line(std::string_view text) {
        ++lineNo_;
        if (lineNo_ == 0) return tag(text);
        switch (form_) {
        case Form::A:
        case Form::B: return single(text);
        case Form::Group: return group(text);
        case Form::File: return file(text);
        }
        return false;
    }

    // To be called once, after the last line and only if no line failed, since it advances the
    // line number. A BOM block still open at the end is accepted; promised preset lines that did
    // not come are not.
    bool finish() {
        ++lineNo_;  // a fault here lies at the end, after the last line
        if (lineNo_ == 0) return fault("no tag line");
        if (block_ == Block::PresetCount || block_ == Block::Presets) return fault("preset lines missing at the end");
        if ((form_ == Form::A || form_ == Form::B) && !markerSeen_) return fault("missing #FM# or #BOM# line");
        if (form_ == Form::Group && header_ != GroupHeader::Members) return fault("group without #GPART#");
        return true;
    }

    int lineNo() const { return lineNo_; }
    const char* reason() const { return reason_; }

private:
    bool fault(const char* why) {
        reason_ = why;
        return false;
    }

    bool tag(std::string_view text) {
        for (const Tag& t : kTags) {
            if (t.text == text) {
                doc_.m_nMode = t.mode;
                doc_.m_b3Dats = t.threeD;
                form_ = t.form;
                return true;
            }
        }
        return fault("unknown tag line");
    }

    // ---- single part, forms A and B

    bool single(std::string_view text) {
        if (markerSeen_) return singleBlock(text);
        const bool formB = form_ == Form::B;
        int field = formB && bom_ ? lineNo_ - 1 : lineNo_;
        switch (field) {
        case 0: doc_.m_strBOMDesignation = text; return true;
        case 1: doc_.m_strStandard = text; return true;
        case 2: {
            int n = LeadingNumber(text);
            // A line without a number, or with 0, is stored as -1, the value a cleared document
            // has.
            doc_.m_nRecord = n == 0 ? -1 : n;
            return true;
        }
        case 3: doc_.m_strPlacement = text; return true;
        default:
            // Set before the marker is checked, so after a wrong marker finish would not be the
            // one to complain; the fault here already stops the reading.
            markerSeen_ = true;
            if (text == kFM) return openBlock(Block::PresetCount);
            if (text == kBOM && (!formB || bom_)) return openBlock(Block::Bom);
            return fault("#FM# or #BOM# expected");
        }
    }

    bool singleBlock(std::string_view text) {
        const bool formB = form_ == Form::B;
        switch (block_) {
        case Block::PresetCount:
        case Block::Presets: return presetLine(text, doc_.m_astrPresets);
        case Block::AfterPresets:
            if (text == kBOM && (!formB || bom_)) return openBlock(Block::Bom);
            return fault(formB ? "nothing may follow the presets" : "only #BOM# may follow the presets");
        case Block::Bom:
            if (text == kEOBOM) {
                // In form A the end marker is skipped and the block stays open, so later lines are
                // still collected. In form B a line after it is a fault.
                if (formB) block_ = Block::AfterEoBom;
                return true;
            }
            doc_.m_astrBOMIn.emplace_back(text);
            return true;
        case Block::AfterEoBom: return fault("line after #EOBOM#");
        case Block::None: break;
        }
        return fault("unexpected line");
    }

    // ---- presets (count line, then that many lines)

    bool openBlock(Block b) {
        block_ = b;
        return true;
    }

    // Shared by single parts and group members; the caller passes the list to fill. A count line
    // "2" takes the next two lines as they are, even if one looks like a marker, and then moves to
    // AfterPresets. A count of 0, a negative one or a text without a number moves there at once.
    bool presetLine(std::string_view text, std::vector<std::string>& presets) {
        if (block_ == Block::PresetCount) {
            int n = LeadingNumber(text);
            presetsLeft_ = n > 0 ? n : 0;
        } else {
            presets.emplace_back(text);
            --presetsLeft_;
        }
        block_ = presetsLeft_ > 0 ? Block::Presets : Block::AfterPresets;
        return true;
    }

    // ---- group

    bool group(std::string_view text) {
        // The header states cover the lines before the first #GPART#; after that member handles
        // everything, and its block_ state starts afresh for each member.
        switch (header_) {
        case GroupHeader::Name:
            doc_.m_strFile = text;
            header_ = GroupHeader::Opening;
            return true;
        case GroupHeader::Opening:
            if (text == kGPART) return newMember();
            // The group's own BOM is allowed only in BOM mode and only directly after the name
            // line.
            if (text == kBOM && bom_) {
                header_ = GroupHeader::OwnBom;
                return true;
            }
            return fault("#GPART# expected");
        case GroupHeader::OwnBom:
            if (text == kEOBOM)
                header_ = GroupHeader::AfterOwnBom;
            else
                doc_.m_astrGroupBOM.emplace_back(text);
            return true;
        case GroupHeader::AfterOwnBom:
            if (text == kGPART) return newMember();
            return fault("#GPART# expected after the group's BOM");
        case GroupHeader::Members: return member(text);
        }
        return false;
    }

    bool newMember() {
        header_ = GroupHeader::Members;
        doc_.m_aGroupParts.emplace_back();
        // Both resets are needed: otherwise the new member would go on with the field count and
        // block of the one before.
        field_ = 0;
        block_ = Block::None;
        return true;
    }

    bool member(std::string_view text) {
        // The newest member is the one being filled. newMember appends another, so no branch uses
        // part after calling it.
        GroupPart& part = doc_.m_aGroupParts.back();
        switch (block_) {
        case Block::None: return memberField(text, part);
        case Block::PresetCount:
        case Block::Presets: return presetLine(text, part.presets);
        case Block::AfterPresets:
            if (text == kGPART) return newMember();
            if (text == kBOM) return openBlock(Block::Bom);
            return fault("#GPART# or #BOM# expected after the presets");
        case Block::Bom:
            if (text == kEOBOM) return openBlock(Block::AfterEoBom);
            part.bomLines.emplace_back(text);
            return true;
        case Block::AfterEoBom:
            if (text == kGPART) return newMember();
            return fault("only #GPART# may follow #EOBOM#");
        }
        return false;
    }

    bool memberField(std::string_view text, GroupPart& part) {
        // Counts the lines since #GPART#: four fixed fields, then a marker as the fifth. A fifth
        // line #GPART# starts the next member, leaving this one without presets and BOM.
        switch (++field_) {
        case 1: part.standard = text; return true;
        case 2: part.record = LeadingNumber(text); return true;
        case 3: part.placement = text; return true;
        case 4: part.bomDesignation = text; return true;
        default:
            if (text == kFM) return openBlock(Block::PresetCount);
            if (text == kBOM && bom_) return openBlock(Block::Bom);
            if (text == kGPART) return newMember();
            return fault("#FM#, #BOM# or #GPART# expected");
        }
    }

    // ---- file forms

    bool file(std::string_view text) {
        // The first line after the tag is the path, used for the output file as well until
        // something else replaces it; the remaining lines are kept as BOM lines.
        if (lineNo_ == 1) {
            doc_.m_strFile = CommandFilePath(text);
            doc_.m_strOutFile = doc_.m_strFile;
        } else {
            doc_.m_astrBOM.emplace_back(text);
        }
        return true;
    }

    const bool bom_;
    DirectAccessData& doc_;
    int lineNo_ = -1;
    Form form_ = Form::A;
    bool markerSeen_ = false;
    Block block_ = Block::None;
    int presetsLeft_ = 0;
    GroupHeader header_ = GroupHeader::Name;
    int field_ = 0;
    const char* reason_ = "";
};

}  // namespace

// ReadDirectAccess does not call this, and the reader appends to the lists, so a document used
// again needs it first, or the old presets and parts would stay in front of the new ones.
// m_strFile and m_strOutFile are not touched.
void DirectAccessData::clearForCommandFile() {
    m_nMode = ModeNone;
    m_b3Dats = false;
    m_strStandard.clear();
    m_nRecord = -1;
    m_strPlacement.clear();
    m_strBOMDesignation.clear();
    m_astrPresets.clear();
    m_astrBOMIn.clear();
    m_astrGroupBOM.clear();
    m_aGroupParts.clear();
}

// Gives one line without its line end. An empty line returns true with an empty text; only false
// means the end. A line longer than kPiece comes back in several pieces, and the reader counts
// each as a line.
bool CommandFileLines::next(std::string& line) {
    line.clear();
    if (pos_ >= text_.size()) return false;
    std::size_t taken = 0;
    while (pos_ < text_.size() && taken < kPiece) {
        char c = text_[pos_++];
        // Only a CR directly before an LF is dropped, and it does not count towards the piece; a
        // CR elsewhere stays in the text.
        if (c == '\r' && pos_ < text_.size() && text_[pos_] == '\n') continue;  // CR LF reads as LF
        line.push_back(c);
        ++taken;
        if (c == '\n') break;
    }
    // front is valid here, because a dropped CR is followed by an LF that is stored. A NUL at the
    // start of a line ends the whole text, so moving pos_ to the end makes later calls return
    // false too.
    if (line.front() == '\0') {
        pos_ = text_.size();
        line.clear();
        return false;
    }
    // A NUL further in cuts off just the rest of this piece, and reading goes on after it.
    if (auto nul = line.find('\0'); nul != std::string::npos) line.resize(nul);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return true;
}

DirectAccessResult ReadDirectAccess(std::string_view text, bool bomMode, DirectAccessData& doc) {
    DirectAccessReader reader(bomMode, doc);
    CommandFileLines lines(text);
    std::string line;
    bool ok = true;
    while (ok && lines.next(line)) ok = reader.line(line);
    // Skipped after a fault, so that faultLine keeps the number of the failing line, counted from
    // 0 at the tag.
    if (ok) ok = reader.finish();
    DirectAccessResult result;
    if (!ok) {
        result.ok = false;
        result.faultLine = reader.lineNo();
        result.reason = reader.reason();
        // The fields read before the fault stay in doc; the mode is what marks them as unusable.
        doc.m_nMode = ModeNone;
    }
    return result;
}

// Reads an optional sign and digits after leading white space and ignores the rest: "12abc" gives
// 12, "-5" gives -5, and "abc" or an empty line gives 0.
int LeadingNumber(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && isSpace(line[i])) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == '+' || line[i] == '-')) negative = line[i++] == '-';
    long long value = 0;
    for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i) {
        value = value * 10 + (line[i] - '0');
        // Holding the value at INT_MAX + 1 keeps the next multiplication within long long however
        // many digits follow. It also lets "-2147483648" come out exactly as INT_MIN, while the
        // positive number is cut to INT_MAX below.
        if (value > INT_MAX) value = static_cast<long long>(INT_MAX) + 1;  // saturate
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// Splits at the first '=', so the value may contain more of them or be empty. The name must have 1
// to 6 characters and the value at most 63: "DN=25" gives "DN" and "25", while "=25" is refused.
// On false, out is unchanged.
bool SplitPreset(std::string_view line, PresetLine& out) {
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos || eq < 1 || eq > 6) return false;
    std::string_view value = line.substr(eq + 1);
    if (value.size() > 63) return false;
    out = {line.substr(0, eq), value};
    return true;
}

// Turns backslashes into slashes, so "parts\a.dxf" becomes "parts/a.dxf"; nothing else is changed,
// and the path need not exist.
std::string CommandFilePath(std::string_view text) {
    std::string path(text);
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

}  // namespace meru::viewer
