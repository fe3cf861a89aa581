#include "meru/clipboard.h"

#include "meru/fs.h"

namespace meru::clipboard {
namespace {

std::optional<std::filesystem::path> textFile() {
    auto dir = fs::privateUserDir("clipboard");
    if (!dir) return std::nullopt;
    return *dir / "text";
}

}  // namespace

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
    if (auto file = textFile()) {
        std::error_code ec;
        std::filesystem::remove(*file, ec);
    }
}

}  // namespace meru::clipboard
