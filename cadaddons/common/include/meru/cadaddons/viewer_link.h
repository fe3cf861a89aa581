// What both add-ons need of the catalog viewer's installation: the profile values "APPNAME" (the
// command line of the program to start) and "APPCLASS" (the running program to bring to the
// front) under "Software\\Meru\\Tessaron\\TESSARON", and the start of that program.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "meru/config.h"

namespace meru::cadaddons {

constexpr std::string_view kProfileKey = "Software\\Meru\\Tessaron\\TESSARON";
constexpr std::string_view kAppName = "APPNAME";
constexpr std::string_view kAppClass = "APPCLASS";
// The add-ons read profile values into a buffer of this size: longer values are not read.
constexpr std::size_t kProfileBufferSize = 255;

// The value of name, or empty when it is missing or does not fit the buffer.
std::string ReadProfileValue(const config::Store& profile, std::string_view name);

// A command line split into a program and its arguments, without a shell: blanks separate,
// double quotes group (and are removed). A command line that names an existing file as a whole
// is that program alone, so that an unquoted path with blanks still starts.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);

struct ViewerLinkOptions {
    // The folder of the single-instance rendezvous; empty: the per-user default.
    std::filesystem::path instanceFolder;
};

struct ActivateResult {
    enum class Status { Activated, Started, Failed } status = Status::Failed;
    std::string commandLine;  // Started, Failed: the value of "APPNAME"
    int errorCode = 0;        // Failed: 2 when there is no program to start, else 1
};

// Brings the running program named by "APPCLASS" to the front (its single-instance listener is
// told to activate); otherwise starts "APPNAME" detached.
ActivateResult ActivateViewer(const config::Store& profile, const ViewerLinkOptions& options = {});

}  // namespace meru::cadaddons
