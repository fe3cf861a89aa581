#include "launcher/error_report.h"

#include <sstream>

#include "meru/fs.h"
#include "meru/ui.h"

namespace meru::launcher {
namespace {

// What the launcher says of its errors when the outside module's texts are not there.
std::string builtInText(int number, std::string_view detail) {
    switch (number) {
    case kNoMemory: return "Not enough memory for " + std::string(detail) + ".";
    case kOpenFailed: return "The file '" + std::string(detail) + "' cannot be opened.";
    default: return std::string(detail);
    }
}

ErrorBox builtInBox(int number, std::string_view detail, std::string_view why) {
    return {std::string(kProgramName),
            "Error " + std::to_string(number) + ": " + builtInText(number, detail) + "\n\n" + std::string(why)};
}

}  // namespace

ErrorBox errorBox(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts) {
    const std::optional<std::string> file = meru::fs::readFile(errorFile);
    if (!file) return builtInBox(number, detail, "(The error texts '" + errorFile.string() + "' cannot be read.)");
    std::istringstream in(*file);
    std::string line;
    while (std::getline(in, line)) {
        const auto f = splitCommaLine(line, 3);
        if (f[0].empty() || readInt(f[0]) != number) continue;
        const std::string title = f.size() > 1 ? f[1] : std::string();
        const std::string text = f.size() > 2 ? f[2] : std::string();
        return {title, text + " " + std::string(detail)};
    }
    if (texts.text(1).empty() && texts.text(30).empty())
        return builtInBox(number, detail, "(The error texts '" + errorFile.string() + "' have no text for it.)");
    return {texts.text(1), texts.text(30)};
}

void reportError(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts) {
    const ErrorBox box = errorBox(number, detail, errorFile, texts);
    meru::ui::messageBox(box.text, box.caption, meru::ui::Kind::Error);
}

void showSettingsMessage(const std::string& message) {
    meru::ui::messageBox(message, kProgramName, meru::ui::Kind::Error, meru::ui::Buttons::OkCancel);
}

}  // namespace meru::launcher
