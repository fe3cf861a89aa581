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
    bool declaredValid = true;  // every solid OpenCASCADE reads from the file passes its check
    // Faces of OpenCASCADE's reading ran more than once round their surface, and declaredVolume
    // is that of its solids with those faces taken once round (occt::SolidReport::rewrapped).
    bool declaredRewrapped = false;
    bool checked = false;   // written back and read by OpenCASCADE
    bool written = false;   // the write-back was written and OpenCASCADE read it
    int writtenSolids = 0;  // OpenCASCADE's solids of the write-back
    double writtenVolume = 0;
    // The box of the parts (PartBoundingBox) and OpenCASCADE's tight box of the file's solids:
    // min x, y, z, max x, y, z; boxed when both are known.
    bool boxed = false;
    double box[6] = {0, 0, 0, 0, 0, 0};
    double declaredBox[6] = {0, 0, 0, 0, 0, 0};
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
