// The direct-access command file: the text file by which the catalog program or the mould-parts
// launcher tells the viewer what to produce. Line 0 is the tag, which sets the document mode:
//
//   "#SYNC#" "#SYNC_3D#" "#DRAW#"    one part (form A): standard, record, placement, then
//                                    "#FM#" count presets [ "#BOM#" BOM lines ] or "#BOM#" ...
//   "#DRAW_3D#"                      one part (form B): as A, led by a BOM designation line in
//                                    BOM mode; its BOM block ends at "#EOBOM#"
//   "#GROUP#" "#GROUP_3D#"           a group: name, [ "#BOM#" ... "#EOBOM#" ] and members, each
//                                    "#GPART#" standard, record, placement, BOM designation ...
//   "#DXF#" "#DXF_3D#" "#STEP#" "#KVX#" "#CADBAS_MF#"   a file to import, then BOM texts
//
// Lines are read in pieces of at most 249 characters (a longer line goes on as the next line),
// CR LF and LF both end a line, and a line that begins with NUL ends the file, as does a
// Ctrl+Z byte (the end mark of old DOS text files).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

// Document modes (m_nMode).
enum DocMode : int {
    ModeNone = 0,
    ModeSync = 1,
    ModeDraw = 2,
    ModeGroup = 3,
    ModeDxf = 4,
    ModeCadImport = 5,
    ModeStep = 6,
    ModeKvx = 7,
    ModeCadbas = 8,
};

// One member of a group.
struct GroupPart {
    std::string standard;
    int record = 0;
    std::string placement;
    std::string bomDesignation;
    std::vector<std::string> presets;
    std::vector<std::string> bomLines;

    bool operator==(const GroupPart&) const = default;
};

// What a command file puts into the document (the members keep the document's names).
struct DirectAccessData {
    int m_nMode = ModeNone;
    bool m_b3Dats = false;
    std::string m_strStandard;
    int m_nRecord = -1;
    std::string m_strPlacement;
    std::string m_strBOMDesignation;
    std::vector<std::string> m_astrPresets;
    std::vector<std::string> m_astrBOMIn;
    std::vector<std::string> m_astrBOM;  // not emptied by a command file; file forms append
    std::string m_strFile;               // not emptied by a command file
    std::string m_strOutFile;            // not emptied by a command file
    std::vector<std::string> m_astrGroupBOM;
    std::vector<GroupPart> m_aGroupParts;

    // The command file's share of the document reset that precedes every command file.
    void clearForCommandFile();
    bool operator==(const DirectAccessData&) const = default;
};

// The lines of a command file as the reader sees them.
class CommandFileLines {
public:
    static constexpr std::size_t kPiece = 249;
    explicit CommandFileLines(std::string_view text) : text_(text.substr(0, text.find('\x1A'))) {}
    // The next line without its line end; false at the end of the text or at a line that
    // begins with NUL. A NUL inside a line ends the line's text.
    bool next(std::string& line);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

struct DirectAccessResult {
    bool ok = true;
    int faultLine = -1;  // 0-based line of the fault; the line count for a fault at the end
    const char* reason = "";
};

// Reads a command file's text into doc (already reset). bomMode is the document's BOM mode.
// On a fault doc keeps what was read before it and its mode becomes 0.
DirectAccessResult ReadDirectAccess(std::string_view text, bool bomMode, DirectAccessData& doc);

// An optional sign and the digits at the start of a line (after blanks), as a 32-bit value;
// 0 when the line does not begin with a number.
int LeadingNumber(std::string_view line);

// A preset line "identifier=value": the identifier has 1 to 6 characters and the value at most
// 63; other lines preset nothing.
struct PresetLine {
    std::string_view identifier;
    std::string_view value;
};
bool SplitPreset(std::string_view line, PresetLine& out);

// A path from a command file: "\" from old writers is a separator.
std::string CommandFilePath(std::string_view text);

}  // namespace meru::viewer
