#include "launcher/settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "meru/fs.h"

namespace meru::launcher {

namespace {

const std::string kEmpty;

bool isCodeChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

stdfs::path folderFromValue(const std::string& value, const Settings& s) {
    std::string v = value;
    for (char& c : v)
        if (c == '\\') c = '/';
    if (s.absoluteFolders != 0) return stdfs::path(v);
    return s.folders[0] / v;
}

// Stores line `line` (1-based) of the settings file.
void storeLine(Settings& s, int line, const std::string& value, std::array<std::string, 9>& folderValues) {
    switch (line) {
    case 1: s.languageLetter = value.empty() ? 'D' : value[0]; break;
    case 2: s.line2 = readInt(value); break;
    case 3: s.placementDialog = readInt(value); break;
    case 4: s.bomLogSwitch = readInt(value); break;
    case 5: s.logOn = readInt(value) == 1; break;
    case 6: s.line6 = readInt(value); break;
    case 7: s.absoluteFolders = readInt(value); break;
    case 18: s.line18 = value; break;
    default:
        if (line >= 8 && line <= 16) folderValues[line - 8] = value;
        break;
    }
}

std::string openingMessage(const stdfs::path& file) { return "\n\n ERROR OPENING > " + file.string() + " <  !"; }

}  // namespace

stdfs::path defaultDataFolder() {
    if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) return stdfs::path(x) / "meru" / "kavex";
    const char* home = std::getenv("HOME");
    return stdfs::path(home && *home ? home : ".") / ".local" / "share" / "meru" / "kavex";
}

std::optional<std::string> userCodeFrom(const char* value) {
    if (!value) return std::nullopt;
    std::string code(value, std::min<std::size_t>(3, std::char_traits<char>::length(value)));
    if (code.empty()) return std::nullopt;
    for (char c : code)
        if (!isCodeChar(c)) return std::nullopt;
    return code;
}

std::string userExtension(const std::optional<std::string>& userCode) {
    return userCode ? *userCode : std::string("KVX");
}

std::vector<std::string> splitCommaLine(std::string_view line, std::size_t n) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    std::vector<std::string> fields;
    while (fields.size() < n) {
        std::size_t comma = line.find(',');
        fields.emplace_back(line.substr(0, comma));
        if (comma == std::string_view::npos) break;
        line.remove_prefix(comma + 1);
    }
    return fields;
}

int readInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long v = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        v = v * 10 + (text[i] - '0');
        if (v > 2147483647LL) v = 2147483647LL;
    }
    return static_cast<int>(negative ? -v : v);
}

SettingsResult readSettings(const SettingsFiles& files, Settings& settings) {
    const std::string name = "KAVEXINI3D." + userExtension(files.userCode);
    const stdfs::path path = files.dataFolder / name;
    std::error_code ec;
    if (!stdfs::exists(path, ec)) {
        const stdfs::path tmpl = files.templateFolder / "KAVEXINI3D.KVX";
        const std::optional<std::string> text = meru::fs::readFile(tmpl);
        if (!text) return {kOpenFailed, openingMessage(tmpl)};
        stdfs::create_directories(files.dataFolder, ec);
        if (!meru::fs::writeFileAtomic(path, *text)) return {kOpenFailed, openingMessage(path)};
    }
    std::ifstream in = meru::fs::openInput(path);
    if (!in) return {kOpenFailed, openingMessage(path)};

    Settings s;
    s.folders[0] = files.dataFolder;
    std::array<std::string, 9> folderValues;
    std::string line;
    int n = 0;
    while (n < kSettingsLines && std::getline(in, line)) {
        ++n;
        auto f = splitCommaLine(line, 2);
        storeLine(s, n, f[0], folderValues);
        s.comments[n - 1] = f.size() > 1 ? f[1] : std::string();
    }
    if (n == 0) return {kReadFailed, "\n\n ERROR READING > " + path.string() + " <  !"};
    for (int k = n + 1; k <= kSettingsLines; ++k) s.missingLines.push_back(k);
    for (int k = 0; k < 9; ++k) s.folders[k + 1] = folderFromValue(folderValues[k], s);
    settings = std::move(s);
    return {};
}

int InterfaceTexts::load(const stdfs::path& file) {
    std::ifstream in = meru::fs::openInput(file);
    if (!in) return kOpenFailed;
    std::string line;
    while (std::getline(in, line)) {
        auto f = splitCommaLine(line, 2);
        if (f.size() == 1 && f[0].empty()) continue;  // empty line
        std::string_view idx = f[0];
        bool digits = !idx.empty() && idx.size() <= 3;
        for (char c : idx) digits = digits && std::isdigit(static_cast<unsigned char>(c));
        int index = digits ? readInt(idx) : -1;
        if (index < 0 || index > kMaxIndex) {
            rejected_.push_back(line);
            continue;
        }
        texts_[index] = f.size() > 1 ? f[1] : std::string();
    }
    loaded_ = true;
    return kOk;
}

const std::string& InterfaceTexts::text(int index) const {
    if (!has(index)) return kEmpty;
    return *texts_[index];
}

bool InterfaceTexts::has(int index) const { return index >= 0 && index <= kMaxIndex && texts_[index].has_value(); }

std::optional<stdfs::path> dataFilePath(int kind, std::string_view name, std::string_view extension,
                                        const Settings& settings, const std::optional<std::string>& userCode) {
    struct KindRow {
        int folder;
        const char* prefix;
    };
    static constexpr KindRow kKinds[] = {{4, ""}, {3, "HL"}, {1, "HD"}, {2, "HG"}, {5, ""}, {6, ""},
                                         {0, ""}, {0, ""},   {7, ""},   {8, ""},   {9, ""}};
    if (kind < 1 || kind > 11) return std::nullopt;
    const KindRow& row = kKinds[kind - 1];
    std::string ext(extension);
    if (kind == 7 && userCode) ext = *userCode;
    std::string file = std::string(row.prefix) + std::string(name);
    if (!ext.empty()) file += "." + ext;
    return settings.folders[row.folder] / file;
}

stdfs::path interfaceTextPath(const Settings& settings) {
    return *dataFilePath(5, std::string("HTTXTDL") + settings.languageLetter, "KVX", settings, std::nullopt);
}

stdfs::path errorTextPath(const Settings& settings) {
    return *dataFilePath(5, std::string("HTERRDL") + settings.languageLetter, "KVX", settings, std::nullopt);
}

}  // namespace meru::launcher
