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
};

// The box for an error number: the file's title, its text + " " + detail; interface texts 1 and
// 30 when the file lacks the number. Where those texts are missing too, or the error-text file
// cannot be read, built-in texts name the error, its file and why the error texts are not used.
ErrorBox errorBox(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts);

// Shows errorBox(...) through the platform's message box (stop icon, OK).
void reportError(int number, std::string_view detail, const stdfs::path& errorFile, const InterfaceTexts& texts);

// A message of the settings file ("ERROR OPENING > ... <  !"), stop icon, OK and Cancel.
void showSettingsMessage(const std::string& message);

}  // namespace meru::launcher
