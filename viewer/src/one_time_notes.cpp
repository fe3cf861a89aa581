#include "meru/viewer/one_time_notes.h"

#include <string>

#include "meru/viewer/direct_access_file.h"
#include "meru/viewer/routines.h"

namespace meru::viewer {
namespace {

constexpr std::string_view kKey = "Software\\Meru\\Tessaron-KIV";
constexpr std::string_view kValue = "ShowMessageBox";

void write(config::Store& settings, int value) {
    settings.setString(kKey, kValue, std::to_string(value));
    settings.save();
}

}  // namespace

int ShowMessageBoxValue(config::Store& settings) {
    std::optional<std::string> text = settings.getString(kKey, kValue);
    if (text) return LeadingNumber(std::string_view(*text).substr(0, 10));
    write(settings, 255);
    return 255;
}

void OneTimeNote(config::Store& settings, int bit, const std::function<bool()>& show) {
    int value = ShowMessageBoxValue(settings);
    if (!(value & bit)) return;
    if (!show()) write(settings, value - bit);
}

void ShowExportNote(config::Store& settings, int bit, int textNumber) {
    OneTimeNote(settings, bit, [textNumber] { return ShowImportantNote(textNumber); });
}

}  // namespace meru::viewer
