#include "meru/viewer/one_time_notes.h"

#include <string>

#include "meru/viewer/direct_access_file.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {
namespace {

constexpr std::string_view kSettingsKey = "Software\\Meru\\Tessaron-KIV";
constexpr std::string_view kShowMessageBoxValue = "ShowMessageBox";

void writeShowMessageBox(config::Store& settings, int value) {
    settings.setString(kSettingsKey, kShowMessageBoxValue, std::to_string(value));
    settings.save();
}

}  // namespace

int ShowMessageBoxValue(config::Store& settings) {
    std::optional<std::string> text = settings.getString(kSettingsKey, kShowMessageBoxValue);
    if (text) return LeadingNumber(std::string_view(*text).substr(0, 10));
    writeShowMessageBox(settings, 255);
    return 255;
}

void OneTimeNote(config::Store& settings, int bit, const std::function<bool()>& show) {
    int value = ShowMessageBoxValue(settings);
    if (!(value & bit)) return;
    if (!show()) writeShowMessageBox(settings, value - bit);
}

void ShowExportNote(config::Store& settings, int bit, int textNumber) {
    OneTimeNote(settings, bit, [textNumber] { return ShowImportantNote(textNumber); });
}

}  // namespace meru::viewer
