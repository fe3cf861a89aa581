// The closed outline of the shared 2D and 3D helpers, over either interface's line and fillet.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tivrend {

// The lines p0-p1, p1-p2, ..., the last point back to p0, each made by line(a, b).
template <class Line>
std::vector<int32_t> ClosedRing(const std::vector<int32_t>& points, Line line) {
    std::vector<int32_t> lines;
    for (size_t i = 0; i < points.size(); ++i) lines.push_back(line(points[i], points[(i + 1) % points.size()]));
    return lines;
}

// fillet(lines[i], lines[i + 1], radii[i]) in outline order, the last line with the first; none
// where the radius is 0.
template <class Fillet>
void FilletRing(const std::vector<int32_t>& lines, const std::vector<double>& radii, Fillet fillet) {
    for (size_t i = 0; i < lines.size() && i < radii.size(); ++i)
        if (radii[i] != 0) fillet(lines[i], lines[(i + 1) % lines.size()], radii[i]);
}

}  // namespace tivrend
