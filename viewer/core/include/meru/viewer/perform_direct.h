// Reading a direct-access command file into the document (PerformDirect), with what the
// command line and the hand-over records put into the document beside it.
#pragma once
#include <string>

#include "meru/viewer/direct_access_file.h"

namespace meru::viewer {

// The document's inputs: the command file's data plus the command line's settings.
struct DocumentInput : DirectAccessData {
    bool m_bBOMMode = false;
    int m_bQuiet = 0;
    bool m_bStandardImport = true;
    int m_bNoSelection = 0;
    std::string m_strCommandFile;
    std::string m_strImportFile;
    std::string m_strCatalogPath;
};

// What PerformDirect asks of the document and the frame around it.
class DirectAccessHost {
public:
    virtual ~DirectAccessHost() = default;
    // The rest of the document reset before a command file (kernel object, results).
    virtual void resetDocument() {}
    // Sets timer 1 of the main frame to 500 ms again (the hand-over).
    virtual void restartGenerationTimer() = 0;
    virtual void showView3D() {}
    // The file cannot be opened or read.
    virtual void fileError(const std::string& path) = 0;
    // Message 579 "Direct access file faulty: '%1'".
    virtual void fileFaulty(const std::string& path) = 0;
};

// Resets the document, reads the command file and, after a complete read, deletes the file when
// asked, restarts the generation timer when asked and brings up the 3D view. Returns 1 always.
int PerformDirect(DocumentInput& doc, const std::string& path, bool deleteFile, bool restartTimer,
                  DirectAccessHost& host);

}  // namespace meru::viewer
