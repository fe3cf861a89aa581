// A model as OpenCASCADE reads it back from the STEP file, as the file stands: load and
// transfer failures, open shells, and per solid whether it is valid, its volume and its box; with
// helpers for the boxes tests compare.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace parttest {

using Box = std::array<double, 6>;  // min x, y, z, max x, y, z

struct SolidRead {
    bool valid = false;
    double volume = 0;
    Box box{};
};

struct ModelRead {
    bool read = false;
    int loadFails = -1, transferFails = -1, unclosedShells = -1;
    std::vector<SolidRead> solids;
    std::string output;  // what the checker printed for the file, for failure messages

    std::vector<Box> boxes() const;
    // The volume of the solid with the box (within 0.01), NaN when none has it.
    double volumeWithBox(const Box& box) const;
};

// A box or point with every coordinate times the factor.
template <size_t N>
std::array<double, N> scaled(std::array<double, N> a, double factor) {
    for (double& c : a) c *= factor;
    return a;
}

bool near(const Box& a, const Box& b, double tolerance);
std::string text(const Box& b);
// One of the boxes is the wanted one, within the tolerance.
bool holds(const std::vector<Box>& boxes, const Box& want, double tolerance = 0.01);
// The box around all the boxes (inside out where there are none).
Box unite(const std::vector<Box>& boxes);
// The boxes that lie inside a region, within 0.01.
std::vector<Box> within(const std::vector<Box>& boxes, const Box& region);

}  // namespace parttest
