// The hand-over to the catalog viewer: a "#KVX#" command file naming the element file, and the
// viewer program (machine setting "START") started with "/x /b <command file>".
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace meru::config {
class Store;
}

namespace meru::launcher {

namespace stdfs = std::filesystem;

inline constexpr std::string_view kViewerKey = "Software\\Meru\\Tessaron-KIV";
inline constexpr std::string_view kViewerValue = "START";

// "#KVX#\r\n<element file>\r\n".
std::string commandFileText(const stdfs::path& elementFile);
// Writes a new, uniquely named command file "tmp*.tmp" in folder; nullopt (and no file left)
// when it cannot be made or written.
std::optional<stdfs::path> writeCommandFile(const stdfs::path& folder, const stdfs::path& elementFile);
// Removes the command files an earlier run left in folder ("tmp*.tmp" starting "#KVX#").
int removeCommandFiles(const stdfs::path& folder);

// The viewer program from the machine settings; empty when the key or value is missing.
std::string viewerProgram(const config::Store& machine);
// argv after the program: {"/x", "/b", command file}.
std::vector<std::string> viewerArgs(const stdfs::path& commandFile);
// Starts the viewer without waiting for it.
bool startViewer(const stdfs::path& program, const stdfs::path& commandFile, std::string* error = nullptr);

}  // namespace meru::launcher
