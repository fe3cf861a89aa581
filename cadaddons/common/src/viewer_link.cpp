/*
 * Brings a running viewer to the front or, if none answers, starts the program named in the
 * profile. ActivateViewer tries the instance connection first and splits the APPNAME command line
 * only when that fails, so a running viewer is not started twice.
 */
#include "meru/cadaddons/viewer_link.h"

#include "meru/instance.h"
#include "meru/process.h"

namespace meru::cadaddons {

std::string ReadProfileValue(const config::Store& profile, std::string_view name) {
    auto value = profile.getString(kProfileKey, name);
    // A missing value and one that is too long both come back empty, which callers treat as not
    // set.
    if (!value || value->size() >= kProfileBufferSize) return {};
    return *value;
}

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
    std::error_code ec;
    // An unquoted path with spaces stays whole if it names an existing file. The error code keeps
    // a failed lookup from throwing.
    if (!commandLine.empty() && std::filesystem::is_regular_file(std::filesystem::path(commandLine), ec))
        return {std::string(commandLine)};
    std::vector<std::string> args;
    std::string current;
    bool inToken = false, quoted = false;
    for (char c : commandLine) {
        if (c == '"') {
            // Quotes are dropped but mark a token as begun, so "" yields an empty argument and a"b
            // c"d yields ab cd.
            quoted = !quoted;
            inToken = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inToken) args.push_back(std::move(current));
            current.clear();
            inToken = false;
        } else {
            current += c;
            inToken = true;
        }
    }
    if (inToken) args.push_back(std::move(current));
    return args;
}

namespace {

bool activateRunning(std::string_view appClass, const ViewerLinkOptions& options) {
    if (appClass.empty()) return false;
    auto folder = options.instanceFolder.empty() ? instance::defaultFolder() : std::optional(options.instanceFolder);
    if (!folder) return false;
    auto sender = instance::connect(*folder, appClass);
    if (!sender) return false;
    sender->close();  // the listener activates its window for every connection
    return true;
}

}  // namespace

ActivateResult ActivateViewer(const config::Store& profile, const ViewerLinkOptions& options) {
    ActivateResult result;
    if (activateRunning(ReadProfileValue(profile, kAppClass), options)) {
        result.status = ActivateResult::Status::Activated;
        return result;
    }
    // Stored before the failure exits, so the caller can report which command line failed.
    result.commandLine = ReadProfileValue(profile, kAppName);
    std::vector<std::string> args = SplitCommandLine(result.commandLine);
    if (args.empty()) {
        result.errorCode = 2;
        return result;
    }
    std::filesystem::path program = args.front();
    args.erase(args.begin());
    if (!process::startDetached(program, args)) {
        result.errorCode = 1;
        return result;
    }
    result.status = ActivateResult::Status::Started;
    return result;
}

}  // namespace meru::cadaddons
