// The launcher's error reports: the title and text of an error number from the error-text file
// "HTERRDL<l>.KVX" (lines "number,title,text"), the detail appended, shown in a message box.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "launcher/settings.h"

namespace meru::launcher {

namespace stdfs = std::filesystem;

inline constexpr std::string_view kProgramName = "kavex3dV80";

struct ErrorBox {
    std::string caption;
    std::string text;
    bool errorByError = false;  // the error-text file itself could not be read
};

// The box for an error number: the file's title, its text + " " + detail; interface texts 1 and
// 30 when the file lacks the number; "ERROR by ERROR" when the file cannot be read.
ErrorBox errorBox(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts);

// Shows errorBox(...) through the platform's message box (stop icon).
void reportError(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts);

// A message of the settings file ("ERROR OPENING > ... <  !"), stop icon, OK and Cancel.
void showSettingsMessage(const std::string& message);

}  // namespace meru::launcher
