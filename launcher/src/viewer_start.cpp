#include "launcher/viewer_start.h"

#include <unistd.h>

#include <system_error>

#include "meru/config.h"
#include "meru/fs.h"
#include "meru/process.h"

namespace meru::launcher {

namespace {
constexpr std::string_view kMagic = "#KVX#\r\n";

bool writeAll(int fd, std::string_view text) {
    while (!text.empty()) {
        ssize_t n = ::write(fd, text.data(), text.size());
        if (n < 0) return false;
        text.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}
}  // namespace

std::string commandFileText(const stdfs::path& elementFile) {
    return std::string(kMagic) + elementFile.string() + "\r\n";
}

std::optional<stdfs::path> writeCommandFile(const stdfs::path& folder, const stdfs::path& elementFile) {
    if (folder.empty()) return std::nullopt;
    auto file = meru::fs::makeTempFile("tmp", ".tmp", folder);
    if (!file) return std::nullopt;
    const bool written = writeAll(file->fd, commandFileText(elementFile));
    const bool closed = ::close(file->fd) == 0;
    if (written && closed) return file->path;
    std::error_code ec;
    stdfs::remove(file->path, ec);
    return std::nullopt;
}

int removeCommandFiles(const stdfs::path& folder) {
    int removed = 0;
    std::error_code ec;
    if (folder.empty()) return 0;
    for (const auto& entry : stdfs::directory_iterator(folder, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.size() < 7 || name.rfind("tmp", 0) != 0 || !name.ends_with(".tmp")) continue;
        if (!entry.is_regular_file(ec)) continue;
        auto text = meru::fs::readFile(entry.path());
        if (!text || !text->starts_with(kMagic)) continue;
        if (stdfs::remove(entry.path(), ec)) ++removed;
    }
    return removed;
}

std::string viewerProgram(const config::Store& machine) {
    return machine.getString(kViewerKey, kViewerValue).value_or(std::string());
}

std::vector<std::string> viewerArgs(const stdfs::path& commandFile) { return {"/x", "/b", commandFile.string()}; }

bool startViewer(const stdfs::path& program, const stdfs::path& commandFile, std::string* error) {
    if (program.empty()) return false;
    return meru::process::startDetached(program, viewerArgs(commandFile), {}, error);
}

}  // namespace meru::launcher
