// What OpenCASCADE makes of a STEP file: its load and transfer failures, and per solid whether
// the topology checks, its volume and the colour of its faces (AP214 styles).
#pragma once
#include <string>
#include <vector>

namespace meru::occt {

struct SolidReport {
    // BRepCheck_Analyzer, and no face runs more than once round its periodic surface (a reading
    // OpenCASCADE makes of some faces of revolution and takes for valid, their area doubled)
    bool valid = false;
    // The volume; of a solid with faces that run more than once round their surface, that of the
    // solid with those faces taken once round (rewrapped of them), when they close so into a
    // valid solid: OpenCASCADE's volume of its own reading (readVolume) counts their extra turns.
    double volume = 0;
    int rewrapped = 0;
    double readVolume = 0;
    int faces = 0;
    bool hasColour = false;  // every face coloured, all alike
    double red = 0, green = 0, blue = 0;
    double box[6] = {0, 0, 0, 0, 0, 0};  // tight bounding box: min x, y, z, max x, y, z
    // Where an invalid solid fails, when asked for (CheckStep's `why`): one line per sub-shape with
    // a status, "<kind> #<STEP id> [in <kind> #<id>] <statuses>", e.g. "wire #488 in face #490
    // BRepCheck_NotClosed".
    std::vector<std::string> faults;
};

struct StepReport {
    bool read = false;       // the file was read
    int loadFails = 0;       // fail messages of the load check
    int transferFails = 0;   // fail messages of the transfer
    int unclosedShells = 0;  // shells that OpenCASCADE read without making them a solid
    std::vector<SolidReport> solids;
    // When asked for (CheckOptions::groups): how many groups the solids fall into, each solid
    // joining every one it touches, overlaps or lies within (within kTouching: on their meshes, and
    // on their exact faces where the meshes do not join them).
    int groups = 0;
    std::string error;
};

struct CheckOptions {
    bool why = false;     // each invalid solid lists the sub-shapes that fail and how (SolidReport::faults)
    bool box = true;      // each solid's tight box (SolidReport::box; else left zero): after the transfer
                          // the costliest fact, the search over each curved face
    bool groups = false;  // the groups of touching solids (StepReport::groups)
};

// How near two solids come, as a share of the model's largest side (and at least the kernel's
// tolerance, 0.001), for the groups to take them for touching.
inline constexpr double kTouching = 1e-6;

// Reads the file as it stands: a solid counts only when OpenCASCADE reads it as one, with no
// sewing or other repair of ours.
StepReport CheckStep(const std::string& path, const CheckOptions& options = {});

// Reads the file and writes OpenCASCADE's own STEP file of the shapes read; false on failure.
// writeSeconds receives the time OpenCASCADE took to translate and write the file.
bool RewriteStep(const std::string& in, const std::string& out, double* writeSeconds = nullptr);

}  // namespace meru::occt
