// Whether a point lies on a face given by its outline: the screw heads of the SD, KG and VS
// families stand on a face of the body at a place their values give, and a head that does not
// reach onto that face (its circle wholly off it) would stand in the air. The models go without
// such a head (with a note) and the views that can tell do not draw it.
#pragma once
#include <array>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tivrend::sy {

using Outline = std::vector<std::array<double, 2>>;

// True where (u, v) lies inside the closed outline through the corners or within `tolerance` of
// its edge (a head's radius: the head reaches onto the face); the outline may be concave.
inline bool onOutline(const Outline& corners, double u, double v, double tolerance = 1e-6) {
    bool inside = false;
    const size_t n = corners.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        const auto& a = corners[i];
        const auto& b = corners[j];
        const double du = b[0] - a[0], dv = b[1] - a[1], len = std::hypot(du, dv);
        if (len > 0) {
            const double t = ((u - a[0]) * du + (v - a[1]) * dv) / (len * len);
            if (t >= 0 && t <= 1 && std::hypot(a[0] + t * du - u, a[1] + t * dv - v) <= tolerance) return true;
        }
        if ((a[1] > v) != (b[1] > v) && u < a[0] + (v - a[1]) * du / dv) inside = !inside;
    }
    return inside;
}

}  // namespace tivrend::sy
