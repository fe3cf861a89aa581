/*
 * Handles the exchange's temporary files and its text files, which have CR LF line ends on disk
 * and plain LF in memory. It also looks up a block file's supplier through two list files in the
 * temporary directory, joined by the number that starts their lines.
 */
#include "ExchangeFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "meru/fs.h"

namespace mriso {
namespace {

// Number, one blank, rest of the line (a carriage return at its end dropped); false for a line of
// another form.
bool splitListLine(std::string line, long& number, std::string& rest) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const size_t blank = line.find(' ');
    if (blank == std::string::npos || blank == 0) return false;
    try {
        size_t used = 0;
        number = std::stol(line.substr(0, blank), &used);
        // std::stol stops at the first character that is no digit, so "12x name" is refused here;
        // a missing or overflowing number throws and is refused below.
        if (used != blank) return false;
    } catch (...) {
        return false;
    }
    rest = line.substr(blank + 1);
    return true;
}

// Stops at the first line that matches; lines of another form are passed over.
template <typename F>
bool findLine(const std::filesystem::path& file, F&& matches) {
    std::ifstream in = meru::fs::openInput(file);
    std::string line, rest;
    long number = 0;
    while (std::getline(in, line))
        if (splitListLine(line, number, rest) && matches(number, rest)) return true;
    return false;
}

}  // namespace

std::optional<std::filesystem::path> ExchangeTempDir() { return meru::fs::privateUserDir("exchange"); }

std::optional<std::filesystem::path> NewExchangeTempFile() {
    auto dir = ExchangeTempDir();
    if (!dir) return std::nullopt;
    auto file = meru::fs::makeTempFile("tmp", {}, *dir);
    if (!file) return std::nullopt;
    ::close(file->fd);
    // The descriptor is closed and just the path handed back, so the caller opens the file anew.
    return file->path;
}

// Each LF gets a CR, even one that has a CR already. ReadExchangeText drops one CR before each LF,
// so text written here reads back unchanged.
bool WriteExchangeText(const std::filesystem::path& file, const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (char c : text) {
        if (c == '\n') out += '\r';
        out += c;
    }
    return meru::fs::writeFileAtomic(file, out);
}

std::optional<std::string> ReadExchangeText(const std::filesystem::path& file) {
    auto bytes = meru::fs::readFile(file);
    if (!bytes) return std::nullopt;
    std::string text;
    text.reserve(bytes->size());
    for (size_t i = 0; i < bytes->size(); ++i)
        if (!((*bytes)[i] == '\r' && i + 1 < bytes->size() && (*bytes)[i + 1] == '\n')) text += (*bytes)[i];
    return text;
}

// With "7 a.blk" in fnm.tmp and "7 Smith" in spl.tmp, "a.blk" gives "Smith". An empty result means
// that a step of the lookup failed.
std::string FindSupplierOfFile(const std::string& blockFile) {
    auto dir = ExchangeTempDir();
    if (!dir) return {};
    long group = 0;
    if (!findLine(*dir / "fnm.tmp", [&](long number, const std::string& path) {
            // Set before the comparison, so that after a match the group is that of the matching
            // line.
            group = number;
            return path == blockFile;
        }))
        return {};
    std::string supplier;
    const bool found = findLine(*dir / "spl.tmp", [&](long number, const std::string& name) {
        supplier = name;
        return number == group;
    });
    // The name last seen belongs to another group when nothing matched, so it must not be returned
    // then.
    return found ? supplier : std::string();
}

}  // namespace mriso
