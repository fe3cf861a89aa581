#include "meru/viewer/perform_direct.h"

#include "meru/fs.h"

#include <cstdio>
#include <optional>
#include <string>

namespace meru::viewer {

int PerformDirect(DocumentInput& doc, const std::string& path, bool deleteFile, bool restartTimer,
                  DirectAccessHost& host) {
    host.resetDocument();
    doc.clearForCommandFile();
    // Only a regular file is read: a folder, a FIFO or a device is refused before it is opened.
    const std::optional<std::string> text = fs::readFile(path);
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
