/*
 * Turns the program's arguments into a CappCmdLineInfo. ParseCmdLine splits a single quoted string
 * into tokens if needed, takes the sign off options and passes the tokens in order to ParseParam,
 * which tries the two option tables and otherwise may take the token as the file name. Order
 * counts, because a file name is accepted only after an option that sets integration, direct
 * access or no selection.
 */
#include "meru/viewer/command_line.h"

#include <cctype>
#include <filesystem>

#include "meru/plain_text.h"

namespace meru::viewer {
namespace {

std::string_view trimQuotes(std::string_view s) {
    while (!s.empty() && s.front() == '"') s.remove_prefix(1);
    while (!s.empty() && s.back() == '"') s.remove_suffix(1);
    return s;
}

// Trailing separators go one by one ("\" from old callers, "/" from ours); a lone "/" stays.
std::string_view trimTrailingSeparators(std::string_view s) {
    while (s.size() > 1 && (s.back() == '\\' || s.back() == '/')) s.remove_suffix(1);
    // The loop keeps one character, so a lone backslash is removed here: "C:\parts\" becomes
    // "C:\parts", while "\" becomes empty.
    if (s == "\\") s.remove_suffix(1);
    return s;
}

using C = CappCmdLineInfo;

// Options compared as the whole token.
struct WholeOption {
    // Lower case, since applyOption lowers the token's first character before comparing; this
    // holds for both tables.
    char letter;
    void (*apply)(C&);
};
constexpr WholeOption kWholeOptions[] = {
    {'i', [](C& c) { c.m_bIntegrate = 1; }},
    {'x', [](C& c) { c.m_bDirectAccess = 1; }},
    {'q',
     [](C& c) {
         c.m_bDirectAccess = 1;
         c.m_bQuiet = 1;
     }},
    {'a', [](C& c) { c.m_bNoSelection = 1; }},
    {'b', [](C& c) { c.m_bBOM = true; }},
    {'d', [](C&) {}},
};

// Options recognised by their first letter; the rest of the token is their argument.
struct LetterOption {
    char letter;
    void (*apply)(C&, std::string_view rest, const PathExists& exists);
};
constexpr LetterOption kLetterOptions[] = {
    {'f', [](C& c, std::string_view rest, const PathExists&) { c.m_strOutFile = trimQuotes(rest); }},
    {'c',
     [](C& c, std::string_view rest, const PathExists&) {
         c.m_bImportExchange = 1;
         c.m_strImportFile = trimQuotes(rest);
     }},
    {'w',
     [](C& c, std::string_view rest, const PathExists&) {
         c.m_bImportDXF = 1;
         c.m_strImportFile = trimQuotes(rest);
     }},
    {'n', [](C& c, std::string_view, const PathExists&) { c.m_bStandardImport = false; }},
    {'k',
     [](C& c, std::string_view rest, const PathExists& exists) {
         // Blanks go before quotes and quotes before separators, because each trim looks only at
         // the outermost characters. A folder that does not exist leaves the catalog path empty.
         std::string folder(trimTrailingSeparators(trimQuotes(trimBlanks(rest))));
         c.m_strCatalogPath = (!folder.empty() && exists(folder)) ? folder : std::string();
     }},
};

char lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

// Tells whether the token was used. "b" matches a whole option and "fout.txt" gives letter f with
// the argument "out.txt", but "bx" matches neither table, as b takes no argument.
bool applyOption(C& info, std::string_view token, const PathExists& exists) {
    if (token.empty()) return false;
    char first = lower(token.front());
    if (token.size() == 1) {
        for (const auto& o : kWholeOptions) {
            if (o.letter == first) {
                o.apply(info);
                return true;
            }
        }
    }
    for (const auto& o : kLetterOptions) {
        if (o.letter == first) {
            o.apply(info, token.substr(1), exists);
            return true;
        }
    }
    return false;
}

bool isOptionToken(std::string_view token) {
    if (token.empty()) return false;
    if (token.front() == '-') return true;
    // "/x" is an option; "/home/user/file" is a path.
    return token.front() == '/' && token.find('/', 1) == std::string_view::npos;
}

}  // namespace

bool pathExists(const std::string& path) {
    std::error_code ec;
    // The error_code form gives false on a file system error instead of throwing.
    return std::filesystem::exists(path, ec);
}

void CappCmdLineInfo::ParseParam(std::string_view token, bool isOption, bool, const PathExists& exists) {
    if (isOption && applyOption(*this, token, exists)) return;
    // A later file name replaces an earlier one.
    if (m_bIntegrate || m_bDirectAccess || m_bNoSelection) m_strFileName = trimQuotes(token);
}

// Splits at blanks outside quotes and leaves the quotes in the tokens for trimQuotes. For -x "a
// b.txt" the first blank ends -x; then the blank at index 2 lies inside the quotes, so the search
// resumes at index 9, after the closing quote.
std::vector<std::string> SplitQuotedCommandLine(std::string_view raw) {
    std::vector<std::string> tokens;
    std::string_view rest = trimBlanks(raw);
    // Where the search for the next blank begins; 0 means that a new token starts.
    std::size_t start = 0;
    while (!rest.empty()) {
        if (start == 0) {
            while (!rest.empty() && isBlank(rest.front())) rest.remove_prefix(1);
            if (rest.empty()) break;
        }
        std::size_t blank = rest.find(' ', start);
        std::size_t quote = rest.find('"', start);
        if (blank == std::string_view::npos) {
            tokens.emplace_back(rest);
            break;
        }
        if (quote != std::string_view::npos && quote < blank) {
            std::size_t close = rest.find('"', quote + 1);
            // A quote that is never closed protects nothing, and the token ends at the blank as
            // usual.
            if (close != std::string_view::npos) {
                start = close + 1;  // blanks inside the quotes do not split
                continue;
            }
        }
        tokens.emplace_back(rest.substr(0, blank));
        rest.remove_prefix(blank + 1);
        start = 0;
    }
    return tokens;
}

CappCmdLineInfo ParseCmdLine(const std::vector<std::string>& args, const PathExists& exists) {
    std::vector<std::string> tokens = args;
    // One argument containing a quote is taken as a whole command line that the shell did not
    // split.
    if (args.size() == 1 && args.front().find('"') != std::string::npos) tokens = SplitQuotedCommandLine(args.front());
    CappCmdLineInfo info;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        std::string_view t = tokens[i];
        bool option = isOptionToken(t);
        if (option) t.remove_prefix(1);
        info.ParseParam(t, option, i + 1 == tokens.size(), exists);
    }
    return info;
}

}  // namespace meru::viewer
