// The viewer's command line: option letters led by "-" or "/" in either case.
//
//   i x q a b d   the whole token (any case): integrate, direct access, quiet direct access,
//                 no selection, BOM mode, nothing
//   f c w n k     the first letter; the rest of the token is the argument: output file,
//                 exchange-text import, DXF import, no standard import, catalog folder
//
// Any other token is the command file's name when i, x, q or a came before it. On Linux a token
// that starts with "/" and holds another "/" is an absolute path, never an option.
#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::viewer {

using PathExists = std::function<bool(const std::string& path)>;
bool pathExists(const std::string& path);

struct CappCmdLineInfo {
    std::string m_strFileName;  // the command file (first non-option after i, x, q or a)
    int m_bIntegrate = 0;
    int m_bDirectAccess = 0;
    int m_bNoSelection = 0;
    int m_bQuiet = 0;
    bool m_bBOM = false;
    std::string m_strOutFile;
    int m_bDeleteFile = 0;  // no option sets it
    std::string m_strImportFile;
    int m_bImportExchange = 0;
    int m_bImportDXF = 0;
    bool m_bStandardImport = true;
    std::string m_strCatalogPath;

    // One token, its option mark already removed when isOption. k checks its folder with exists.
    void ParseParam(std::string_view token, bool isOption, bool isLast, const PathExists& exists = pathExists);

    bool operator==(const CappCmdLineInfo&) const = default;
};

// Splits one raw argument at blanks, keeping blanks inside double quotes (the quotes stay).
std::vector<std::string> SplitQuotedCommandLine(std::string_view raw);

// Parses the program's arguments (without the program name). A single argument that holds a
// double quote is split by SplitQuotedCommandLine first, as callers that hand over the whole
// command line as one string expect.
CappCmdLineInfo ParseCmdLine(const std::vector<std::string>& args, const PathExists& exists = pathExists);

}  // namespace meru::viewer
