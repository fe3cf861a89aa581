// One file of the STEP census, read in the child process: what the kernel's import makes of it,
// what OpenCASCADE reads from it and, when checked, from the kernel's write-back.
#pragma once
#include <optional>
#include <string>

namespace meru::census {

struct FileFacts {
    bool accepted = false;
    int solids = 0;       // the kernel's solids
    std::string refusal;  // the kernel's refusal when not accepted
    int declared = -1;    // OpenCASCADE's solids of the file; -1 when it cannot read it
    double declaredVolume = 0;
    bool checked = false;   // written back and read by OpenCASCADE
    bool written = false;   // the write-back was written and OpenCASCADE read it
    int writtenSolids = 0;  // OpenCASCADE's solids of the write-back
    double writtenVolume = 0;
};

// Imports the file with the kernel; with check, writes its solids back as STEP into folder and
// measures both files with OpenCASCADE. The solids the file declares are OpenCASCADE's reading,
// or, given and without check, taken as given (OpenCASCADE then does not read the file).
FileFacts ExamineFile(const std::string& path, bool check, const std::string& folder,
                      std::optional<int> declared = std::nullopt);

// One line of text and back (the child's answer to the parent).
std::string FormatFacts(const FileFacts& facts);
std::optional<FileFacts> ParseFacts(const std::string& text);

}  // namespace meru::census
