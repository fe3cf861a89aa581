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
    // A file-form command file names its file as the output too; a q run keeps the output of its
    // command line, so that it never writes over the file it imports.
    const std::string quietOutput = doc.m_strOutFile;
    const bool read = ReadDirectAccess(*text, doc.m_bBOMMode, doc).ok;
    if (doc.m_bQuiet) doc.m_strOutFile = quietOutput;
    if (!read) {
        host.fileFaulty(path);
        return 1;
    }
    if (deleteFile) std::remove(path.c_str());
    if (restartTimer) host.restartGenerationTimer();
    host.showView3D();
    return 1;
}

}  // namespace meru::viewer
