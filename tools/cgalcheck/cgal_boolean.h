// CGAL's corefinement Boolean on triangle soups: the independent reference for the worker.
#pragma once
#include <array>
#include <string>
#include <vector>

namespace meru::cgalcheck {

using Soup = std::vector<std::array<double, 9>>;

struct CgalResult {
    bool ok = false;
    std::string error;
    double volume = 0;
    size_t triangles = 0;
    Soup result;  // the result's triangles
};

// operation: 1 union, 2 intersection, 3 difference a minus b. The soups are welded at equal
// coordinates (with weld > 0: corners closer than weld) and must each bound a volume.
CgalResult Boolean(int operation, const Soup& a, const Soup& b, double weld = 0);

struct SolidResult {
    bool ok = false;  // the soup is a closed manifold mesh (error tells why not)
    std::string error;
    bool outward = false;  // its faces point out of the volume it bounds
    bool selfIntersecting = false;
    double volume = 0;
    size_t triangles = 0;  // after welding and dropping faces with repeated corners
};

// Checks one triangle soup as the surface of a solid. Corners closer than weld are one vertex.
SolidResult CheckSolid(const Soup& soup, double weld);

}  // namespace meru::cgalcheck
