/*
 * Gathers helpers the viewer shares: it sends texts to the user by number, reads placement fields,
 * converts code pages, finds data files and works out scroll positions. Messages with a number
 * take their wording from viewerStrings or loadString and leave through viewerUi. Two plain
 * globals carry state between calls: the catalog name steers FindDataFile, and the engine messages
 * pile up until ShowEngineMessages empties them. Neither has a lock, so calls that touch them must
 * not overlap between threads.
 */
#include "meru/viewer/routines.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <system_error>

#include "meru/catalog/number_text.h"
#include "meru/plain_text.h"
#include "meru/viewer/viewer_strings.h"
#include "meru/viewer/viewer_ui.h"

namespace meru::viewer {
namespace {

std::string g_catalogName;
std::string g_engineMessages;

struct ClassBase {
    int messageClass;
    int base;
};
// The text number is base + number: class 16 with number 5 gives 12005, class 3 with number 0
// gives 11000. Class 16 must stay below number 50, as 12050 begins class 15.
constexpr std::array<ClassBase, 5> kClassBases{{{0, 0}, {3, 11000}, {15, 12050}, {16, 12000}, {17, 13000}}};

// Code page 437 -> 1252 for bytes 128..255, from the published code pages; no counterpart gives a
// blank. Deliberate differences kept for stored names: 0x8F -> 0xC2, 0x9F -> blank, 0xED -> 0xD8,
// 0xF8 -> 'L', 0xFF -> blank.
constexpr std::array<uint8_t, 128> kDosToWindows{
    0xC7, 0xFC, 0xE9, 0xE2, 0xE4, 0xE0, 0xE5, 0xE7, 0xEA, 0xEB, 0xE8, 0xEF, 0xEE, 0xEC, 0xC4, 0xC2, 0xC9, 0xE6, 0xC6,
    0xF4, 0xF6, 0xF2, 0xFB, 0xF9, 0xFF, 0xD6, 0xDC, 0xA2, 0xA3, 0xA5, 0x20, 0x20, 0xE1, 0xED, 0xF3, 0xFA, 0xF1, 0xD1,
    0xAA, 0xBA, 0xBF, 0x20, 0xAC, 0xBD, 0xBC, 0xA1, 0xAB, 0xBB, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20, 0xDF, 0x20, 0x20, 0x20, 0x20, 0xB5, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0xD8, 0x20, 0x20, 0x20, 0xB1,
    0x20, 0x20, 0x20, 0x20, 0xF7, 0x20, 0x4C, 0x20, 0xB7, 0x20, 0x20, 0xB2, 0x20, 0x20,
};

// Code page 1252 -> 437; differences: 0x83, 0xA0 and 0xC5 -> blank, 0xC2 -> 0x8F, 0xD8 -> 0xED.
constexpr std::array<uint8_t, 128> kWindowsToDos{
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20,
    0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0xAD, 0x9B, 0x9C, 0x20, 0x9D,
    0x20, 0x20, 0x20, 0x20, 0xA6, 0xAE, 0xAA, 0x20, 0x20, 0x20, 0xF8, 0xF1, 0xFD, 0x20, 0x20, 0xE6, 0x20, 0xFA, 0x20,
    0x20, 0xA7, 0xAF, 0xAC, 0xAB, 0x20, 0xA8, 0x20, 0x20, 0x8F, 0x20, 0x8E, 0x20, 0x92, 0x80, 0x20, 0x90, 0x20, 0x20,
    0x20, 0x20, 0x20, 0x20, 0x20, 0xA5, 0x20, 0x20, 0x20, 0x20, 0x99, 0x20, 0xED, 0x20, 0x20, 0x20, 0x9A, 0x20, 0x20,
    0xE1, 0x85, 0xA0, 0x83, 0x20, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B, 0x20, 0xA4,
    0x95, 0xA2, 0x93, 0x20, 0x94, 0xF6, 0x20, 0x97, 0xA3, 0x96, 0x81, 0x20, 0x20, 0x98,
};

bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != std::tolower(static_cast<unsigned char>(prefix[i])))
            return false;
    return true;
}

bool equalsNoCase(std::string_view a, std::string_view b) { return a.size() == b.size() && startsWithNoCase(a, b); }

}  // namespace

const std::string& GetCatalogName() { return g_catalogName; }
// Keeps the first 8 bytes. FindDataFile compares this cut name with whole folder names, so a
// longer folder name does not match. An empty name switches off the search of the own catalog.
void SetCatalogName(std::string_view name) { g_catalogName = std::string(name.substr(0, 8)); }

void AppendEngineMessage(std::string_view line) {
    if (!g_engineMessages.empty()) g_engineMessages += '\n';
    g_engineMessages += line;
}
const std::string& EngineMessages() { return g_engineMessages; }

bool ShowEngineMessages() {
    if (g_engineMessages.empty()) return false;
    std::string text = ReplaceAll(g_engineMessages, "\n", "\r\n");
    // Emptied before the dialog opens, so a line appended while it is up waits for the next call
    // instead of being wiped with the old ones.
    g_engineMessages.clear();
    ShowErrorTextDialog(text, 0);
    return true;
}

void ErrorBox(int number, std::string_view first, std::string_view second) {
    viewerUi().messageBox(viewerStrings().format(number, {first, second}));
}

void StatusMessage(int number, std::string_view first, std::string_view second) {
    if (number == 0) {
        SetStatusText({});
        return;
    }
    viewerUi().statusText(viewerStrings().format(number, {first, second}));
}

void SetStatusText(std::string_view text) {
    // The string from loadString is a temporary that lives to the end of this statement; a view of
    // it kept in a variable first would dangle.
    viewerUi().statusText(text.empty() ? std::string_view(loadString(msg::IdleStatus)) : text);
}

void AppMessageBox(std::string_view text) { viewerUi().messageBox(text); }

std::string LoadTextByClass(int messageClass, int number) {
    for (const auto& c : kClassBases) {
        if (c.messageClass != messageClass) continue;
        int id = c.base + number;
        return id == 0 ? std::string() : loadString(id);
    }
    return {};
}

void MessageByClass(int messageClass, int number, std::initializer_list<std::string_view> args) {
    std::string text = strings::formatLikePrintf(LoadTextByClass(messageClass, number), args);
    // Cut after the arguments are filled in, so long arguments count towards the 255 bytes too.
    if (text.size() > 255) text.resize(255);
    AppMessageBox(text);
}

void ShowErrorTextDialog(std::string_view text, int captionNumber) {
    std::string caption = loadString(captionNumber != 0 ? captionNumber : msg::ErrorMessagesCaption);
    viewerUi().errorText(text, caption);
}

bool ShowImportantNote(int textNumber, std::string_view first) {
    return viewerUi().importantNote(viewerStrings().format(textNumber, {first}));
}

std::string ReplaceAll(std::string_view text, std::string_view token, std::string_view replacement) {
    // find reports an empty token at every position, so pos would never move on and the loop would
    // not end.
    if (token.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    for (;;) {
        size_t hit = text.find(token, pos);
        if (hit == std::string_view::npos) break;
        out.append(text.substr(pos, hit - pos));
        out.append(replacement);
        // The search goes on behind the hit in the source text, and the replacement is not
        // searched itself. A line feed can therefore become CR LF although that contains the
        // token.
        pos = hit + token.size();
    }
    out.append(text.substr(pos));
    return out;
}

std::string PadCopy(std::string_view text, std::size_t width) {
    std::string out(text.substr(0, width));
    out.resize(width, ' ');
    return out;
}

namespace {

// Up to kFields comma-separated numbers into v (empty fields 0); the last field takes the rest
// of the text, so one field too many makes it fail.
template <std::size_t kFields>
bool readPlacementFields(std::string_view text, std::array<double, kFields>& v) {
    // Fields that the text leaves out keep this 0: 10,20 read into three fields gives 10, 20, 0,
    // and an empty text gives zeros and succeeds.
    v.fill(0);
    for (std::size_t i = 0; i < kFields; ++i) {
        size_t comma = text.find(',');
        std::string_view field = text.substr(0, comma);
        if (i + 1 == kFields) field = text;
        std::string_view f = field;
        while (!f.empty() && std::isspace(static_cast<unsigned char>(f.front()))) f.remove_prefix(1);
        if (!f.empty()) {
            auto n = catalog::parseLeadingNumber(f);
            if (!n) return false;
            std::string_view after = f.substr(n->length);
            while (!after.empty() && std::isspace(static_cast<unsigned char>(after.front()))) after.remove_prefix(1);
            // Only white space may follow the number, so 12mm fails the whole text.
            if (!after.empty()) return false;
            v[i] = n->value;
        }
        if (comma == std::string_view::npos) break;
        text = text.substr(comma + 1);
    }
    return true;
}

}  // namespace

bool ParsePlacement(Placement& placement, std::string_view text) {
    // Read into a local array first, so a faulty text leaves the caller's placement as it was.
    // 0,10.2,45 gives x 0, y 10.2 and angle 45; z has no field and is set to 0.
    std::array<double, 3> v;
    if (!readPlacementFields(text, v)) return false;
    placement.x = v[0];
    placement.y = v[1];
    placement.z = 0;
    placement.angle = v[2];
    return true;
}

bool ParseModelPlacement(ModelPlacement& placement, std::string_view text) {
    std::array<double, 6> v;
    if (!readPlacementFields(text, v)) return false;
    placement = {v[0], v[1], v[2], v[3], v[4], v[5]};
    return true;
}

uint32_t ByteSwap32(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

uint8_t ConvertCodePageByte(uint8_t byte, CodePage direction) {
    // The tables start at byte 128, hence the offset: 0x84 reads entry 4 and gives 0xE4, which
    // maps back to 0x84. A byte that turned into a blank does not come back.
    if (byte < 128) return byte;
    return direction == CodePage::ToWindows ? kDosToWindows[byte - 128] : kWindowsToDos[byte - 128];
}

void ConvertCodePage(std::string& text, CodePage direction) {
    for (char& c : text) c = static_cast<char>(ConvertCodePageByte(static_cast<uint8_t>(c), direction));
}

bool IsPlainFile(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    std::string name = path.filename().string();
    return !name.empty() && name.front() != '.';
}

// The name is replaced by the path found, and only on success. A name with a slash is taken as a
// path; others are looked up as catalog folder, kind folder, then name.kind, ignoring case. The
// current catalog's folder comes first, and localOnly ends the search there.
bool FindDataFile(std::string& name, std::string_view kind, bool localOnly, const std::filesystem::path& catalogPath) {
    namespace stdfs = std::filesystem;
    if (name.find('/') != std::string::npos) {
        stdfs::path p(name);
        if (!p.has_extension()) p += "." + std::string(kind);
        if (!IsPlainFile(p)) return false;
        name = p.string();
        return true;
    }
    std::string file = name + "." + std::string(kind);
    auto tryFolder = [&](const stdfs::path& catalogFolder) -> bool {
        std::error_code ec;
        // A folder that cannot be opened gives an empty iteration through ec, so the search moves
        // on.
        for (const auto& kindDir : stdfs::directory_iterator(catalogFolder, ec)) {
            if (!kindDir.is_directory(ec) || !equalsNoCase(kindDir.path().filename().string(), kind)) continue;
            for (const auto& f : stdfs::directory_iterator(kindDir.path(), ec)) {
                if (equalsNoCase(f.path().filename().string(), file) && IsPlainFile(f.path())) {
                    name = f.path().string();
                    return true;
                }
            }
        }
        return false;
    };
    std::error_code ec;
    stdfs::path own;
    if (!GetCatalogName().empty()) {
        for (const auto& d : stdfs::directory_iterator(catalogPath, ec)) {
            if (d.is_directory(ec) && equalsNoCase(d.path().filename().string(), GetCatalogName())) {
                own = d.path();
                if (tryFolder(own)) return true;
            }
        }
    }
    if (localOnly) return false;
    for (const auto& d : stdfs::directory_iterator(catalogPath, ec)) {
        // Skips the folder searched above; own is empty when none matched, and then no folder is
        // left out.
        if (!d.is_directory(ec) || d.path() == own) continue;
        if (tryFolder(d.path())) return true;
    }
    return false;
}

bool ReadExact(void* buffer, std::size_t length, std::FILE* file) {
    size_t got = std::fread(buffer, 1, length, file);
    if (got == length) return true;
    // A short read at the end of the file fails without a message, leaving it to the caller; other
    // read failures are shown. The buffer may then hold a part of the data.
    if (!std::feof(file)) ErrorBox(msg::FileReadError);
    return false;
}

ScrollRange SetScrollRangeFor(int total, int visibleCount, int position) {
    ScrollRange r;
    // With total 100 and 30 visible the highest position is 70, so position 90 becomes 70; when
    // everything fits, the maximum is 0 and visible is false.
    r.maximum = std::max(0, total - visibleCount);
    r.position = std::min(position, r.maximum);
    r.visible = total > visibleCount;
    return r;
}

void ScrollPosition(int& position, ScrollCode code, int maximum, int thumbPosition, int page) {
    switch (code) {
    case ScrollCode::LineUp: position -= 1; break;
    case ScrollCode::PageUp: position -= page; break;
    case ScrollCode::LineDown: position += 1; break;
    case ScrollCode::PageDown: position += page; break;
    case ScrollCode::ThumbPosition:
    case ScrollCode::ThumbTrack: position = thumbPosition; break;
    case ScrollCode::Top: position = 0; break;
    case ScrollCode::Bottom: position = maximum; break;
    case ScrollCode::EndScroll: break;
    }
    // Steps may overshoot: position 3 less a page of 10 is -7 and becomes 0. The inner max is
    // needed because std::clamp is undefined when the upper bound lies below the lower.
    position = std::clamp(position, 0, std::max(0, maximum));
}

}  // namespace meru::viewer
