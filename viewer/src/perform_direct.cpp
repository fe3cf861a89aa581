#include "meru/viewer/perform_direct.h"

#include "meru/fs.h"

#include <cstdio>
#include <filesystem>

namespace meru::viewer {

int PerformDirect(DocumentInput& doc, const std::string& path, bool deleteFile, bool restartTimer,
                  DirectAccessHost& host) {
    host.resetDocument();
    doc.clearForCommandFile();
    std::error_code ec;
    std::optional<std::string> text;
    if (!std::filesystem::is_directory(path, ec)) text = fs::readFile(path);
    if (!text) {
        host.fileError(path);
        return 1;
    }
    if (!ReadDirectAccess(*text, doc.m_bBOMMode, doc).ok) {
        host.fileFaulty(path);
        return 1;
    }
    if (deleteFile) std::remove(path.c_str());
    if (restartTimer) host.restartGenerationTimer();
    host.showView3D();
    return 1;
}

}  // namespace meru::viewer
