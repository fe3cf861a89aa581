// What OpenCASCADE makes of a STEP file: its load and transfer failures, and per solid whether
// the topology checks, its volume and the colour of its faces (AP214 styles).
#pragma once
#include <string>
#include <vector>

namespace meru::occt {

struct SolidReport {
    bool valid = false;      // BRepCheck_Analyzer
    double volume = 0;
    int faces = 0;
    bool hasColour = false;  // every face coloured, all alike
    double red = 0, green = 0, blue = 0;
    double box[6] = {0, 0, 0, 0, 0, 0};  // tight bounding box: min x, y, z, max x, y, z
};

struct StepReport {
    bool read = false;       // the file was read
    int loadFails = 0;       // fail messages of the load check
    int transferFails = 0;   // fail messages of the transfer
    int unclosedShells = 0;  // shells OpenCASCADE could not close (mesh faces need sewing)
    std::vector<SolidReport> solids;
    std::string error;
};

// Reads the file; with sew the faces of each solid are sewn into one closed shell first (the
// mesh output writes every triangle with its own edges).
StepReport CheckStep(const std::string& path, bool sew);

// Reads the file and writes OpenCASCADE's own STEP file of the shapes read; false on failure.
// writeSeconds receives the time OpenCASCADE took to translate and write the file.
bool RewriteStep(const std::string& in, const std::string& out, double* writeSeconds = nullptr);

}  // namespace meru::occt
