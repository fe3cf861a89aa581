#include "launcher/error_report.h"

#include <sstream>

#include "meru/fs.h"
#include "meru/ui.h"

namespace meru::launcher {

ErrorBox errorBox(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts) {
    const std::optional<std::string> file = meru::fs::readFile(errorFile);
    if (!file) return {std::string(kProgramName), "ERROR by ERROR", true};
    std::istringstream in(*file);
    std::string line;
    while (std::getline(in, line)) {
        const auto f = splitCommaLine(line, 3);
        if (f[0].empty() || readInt(f[0]) != number) continue;
        const std::string title = f.size() > 1 ? f[1] : std::string();
        const std::string text = f.size() > 2 ? f[2] : std::string();
        return {title, text + " " + std::string(detail)};
    }
    return {texts.text(1), texts.text(30)};
}

void reportError(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts) {
    const ErrorBox box = errorBox(number, detail, errorFile, texts);
    meru::ui::messageBox(box.text, box.caption, meru::ui::Kind::Error,
                         box.errorByError ? meru::ui::Buttons::OkCancel : meru::ui::Buttons::Ok);
}

void showSettingsMessage(const std::string& message) {
    meru::ui::messageBox(message, kProgramName, meru::ui::Kind::Error, meru::ui::Buttons::OkCancel);
}

}  // namespace meru::launcher
