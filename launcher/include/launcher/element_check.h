// The check of the mould-parts element file that the selection module writes: every record is
// read, every part file named in it is looked for, and one readable line per element of each
// element group goes to the debug log. Nothing is built: the viewer imports the file itself.
#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace meru::launcher {

namespace stdfs = std::filesystem;

struct Placement {
    std::array<double, 3> offset{};
    std::array<double, 3> rotation{};  // degrees about x, y, z
};

// Element numbers run from 0 to kElementSlots - 1.
inline constexpr int kElementSlots = 500;

struct ElementCheckInput {
    stdfs::path elementFile;  // IOUT.<user>
    stdfs::path partFolder;   // folder 9, where the files of 860 records live
    int bomLogSwitch = 0;     // 0: the log ends a group of BOM mode 1 or 2 with its BOM line
    Placement start;          // offset and rotations asked for before the check
};

struct ElementCheckReport {
    int result = 0;  // 0, or -1 when the element file cannot be opened
    // Files that could not be opened (error 51 with the path).
    std::vector<stdfs::path> unopened;
    // Records left out, each "line N: reason".
    std::vector<std::string> refused;
};

using LogLine = std::function<void(const std::string&)>;

ElementCheckReport checkElementFile(const ElementCheckInput& input, const LogLine& log);

// The placement lines; returns how many were written (0 to 4).
int logPlacement(const Placement& p, const LogLine& log);
void logPlacementReset(int count, const LogLine& log);

}  // namespace meru::launcher
