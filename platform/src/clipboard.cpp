#include "meru/clipboard.h"

#include <cctype>

#include "meru/fs.h"

namespace meru::clipboard {
namespace {

std::optional<std::filesystem::path> textFile() {
    auto dir = fs::privateUserDir("clipboard");
    if (!dir) return std::nullopt;
    return *dir / "text";
}

// A format's file: "fmt-" and the name with every byte but letters, digits, '-', '_' and '.'
// written as %XX, so that no name reaches outside the folder.
std::optional<std::filesystem::path> formatFile(std::string_view format) {
    if (format.empty()) return std::nullopt;
    auto dir = fs::privateUserDir("clipboard");
    if (!dir) return std::nullopt;
    std::string name = "fmt-";
    for (unsigned char c : format) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.') {
            name += static_cast<char>(c);
        } else {
            static const char* hex = "0123456789ABCDEF";
            name += '%';
            name += hex[c >> 4];
            name += hex[c & 15];
        }
    }
    return *dir / name;
}

}  // namespace

bool setData(std::string_view format, std::string_view bytes) {
    auto file = formatFile(format);
    return file && fs::writeFileAtomic(*file, bytes);
}

std::optional<std::string> data(std::string_view format) {
    auto file = formatFile(format);
    if (!file) return std::nullopt;
    return fs::readFile(*file);
}

bool available() { return fs::privateUserDir("clipboard").has_value(); }

bool setText(std::string_view text) {
    auto file = textFile();
    return file && fs::writeFileAtomic(*file, text);
}

std::optional<std::string> text() {
    auto file = textFile();
    if (!file) return std::nullopt;
    return fs::readFile(*file);
}

void clear() {
    auto dir = fs::privateUserDir("clipboard");
    if (!dir) return;
    std::error_code ec;
    std::filesystem::remove(*dir / "text", ec);
    for (const auto& e : std::filesystem::directory_iterator(*dir, ec)) {
        std::string name = e.path().filename().string();
        if (name.rfind("fmt-", 0) == 0) std::filesystem::remove(e.path(), ec);
    }
}

}  // namespace meru::clipboard
