// The worker's point and vector: three doubles.
#pragma once
#include <cmath>

namespace meru::csgworker {

// Serves as position and direction alike: the operators and products return new values and leave
// their operands unchanged, and Length and Normalized both rest on Dot.
struct CCSGPoint {
    double x = 0, y = 0, z = 0;

    constexpr CCSGPoint() = default;
    constexpr CCSGPoint(double X, double Y, double Z) : x(X), y(Y), z(Z) {}

    constexpr CCSGPoint operator+(const CCSGPoint& o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr CCSGPoint operator-(const CCSGPoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr CCSGPoint operator*(double s) const { return {x * s, y * s, z * s}; }
    constexpr CCSGPoint operator/(double s) const { return {x / s, y / s, z / s}; }
    // Compares the components exactly, with no tolerance: 0 equals -0, and a point with a NaN
    // component is not equal even to itself.
    constexpr bool operator==(const CCSGPoint&) const = default;

    constexpr double Dot(const CCSGPoint& o) const { return x * o.x + y * o.y + z * o.z; }
    // Right-handed, so swapping the operands flips the sign: (1,0,0) with (0,1,0) gives z = 1 * 1
    // - 0 * 0 = 1.
    constexpr CCSGPoint Cross(const CCSGPoint& o) const {
        return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x};
    }
    double Length() const { return std::sqrt(Dot(*this)); }
    // A zero vector gives NaN components; callers rely on that to flag degenerate triangles.
    CCSGPoint Normalized() const {
        double l = Length();
        return {x / l, y / l, z / l};
    }
    // Any axis other than 0 or 1 reads z, with no range check.
    constexpr double operator[](int axis) const { return axis == 0 ? x : axis == 1 ? y : z; }
};

}  // namespace meru::csgworker
