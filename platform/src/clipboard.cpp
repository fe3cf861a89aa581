#include "meru/clipboard.h"

#include <cctype>
#include <mutex>
#include <utility>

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

struct DesktopState {
    std::mutex mutex;
    Desktop* desktop = nullptr;
    Desktop::Forms forms;  // placed since the last clear()
};
DesktopState& desktopState() {
    static DesktopState state;
    return state;
}

// Adds forms to those on the desktop clipboard, when there is one.
void offer(std::initializer_list<std::pair<std::string_view, std::string_view>> forms) {
    auto& d = desktopState();
    std::lock_guard lock(d.mutex);
    if (!d.desktop) return;
    for (const auto& [name, bytes] : forms) d.forms.insert_or_assign(std::string(name), std::string(bytes));
    d.desktop->offer(d.forms);
}

// The desktop's form, or nothing when there is no desktop clipboard.
std::optional<std::optional<std::string>> readDesktop(std::string_view format) {
    auto& d = desktopState();
    std::lock_guard lock(d.mutex);
    if (!d.desktop) return std::nullopt;
    return d.desktop->read(format);
}

}  // namespace

Desktop* setDesktop(Desktop* desktop) {
    auto& d = desktopState();
    std::lock_guard lock(d.mutex);
    d.forms.clear();
    return std::exchange(d.desktop, desktop);
}

bool setData(std::string_view format, std::string_view bytes, std::optional<std::string_view> desktopText) {
    auto file = formatFile(format);
    if (!file || !fs::writeFileAtomic(*file, bytes)) return false;
    if (desktopText)
        offer({{format, bytes}, {Desktop::kPlainText, *desktopText}});
    else
        offer({{format, bytes}});
    return true;
}

std::optional<std::string> data(std::string_view format) {
    if (format.empty()) return std::nullopt;
    if (auto desktop = readDesktop(format)) return *desktop;
    auto file = formatFile(format);
    if (!file) return std::nullopt;
    return fs::readFile(*file);
}

bool available() { return fs::privateUserDir("clipboard").has_value(); }

bool setText(std::string_view text) {
    auto file = textFile();
    if (!file || !fs::writeFileAtomic(*file, text)) return false;
    offer({{Desktop::kPlainText, text}});
    return true;
}

std::optional<std::string> text() {
    if (auto desktop = readDesktop(Desktop::kPlainText)) return *desktop;
    auto file = textFile();
    if (!file) return std::nullopt;
    return fs::readFile(*file);
}

void clear() {
    {
        auto& d = desktopState();
        std::lock_guard lock(d.mutex);
        d.forms.clear();
        if (d.desktop) d.desktop->offer(d.forms);
    }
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
