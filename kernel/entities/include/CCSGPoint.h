// A point or vector of three doubles: the vertex type of the triangle meshes.
#pragma once
#include <cmath>

#include "MRISOExport.h"

// Does component-wise arithmetic on three doubles: the binary operators build new values, the
// compound ones change the object in place, and the length and both normalising methods rest on
// the dot product.
class CVec3;

class MRISO_API CCSGPoint {
public:
    CCSGPoint() = default;
    CCSGPoint(double x, double y, double z) : x(x), y(y), z(z) {}
    explicit CCSGPoint(const CVec3& v);

    double& X() { return x; }
    double& Y() { return y; }
    double& Z() { return z; }
    double X() const { return x; }
    double Y() const { return y; }
    double Z() const { return z; }
    // Any index other than 0 or 1 gives z; there is no range check.
    double operator[](int i) const { return i == 0 ? x : i == 1 ? y : z; }

    CCSGPoint operator+(const CCSGPoint& o) const { return {x + o.x, y + o.y, z + o.z}; }
    CCSGPoint operator-(const CCSGPoint& o) const { return {x - o.x, y - o.y, z - o.z}; }
    CCSGPoint operator*(double s) const { return {x * s, y * s, z * s}; }
    CCSGPoint operator/(double s) const { return {x / s, y / s, z / s}; }
    CCSGPoint operator+=(const CCSGPoint& o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    CCSGPoint operator-=(const CCSGPoint& o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    // The divisor is a copy, so dividing a point by its own x stays correct after x changes.
    CCSGPoint operator/=(double s) {
        x /= s;
        y /= s;
        z /= s;
        return *this;
    }
    // Exact comparison without tolerance; a point holding a NaN is unequal even to itself.
    bool operator==(const CCSGPoint& o) const = default;

    // Right-handed, so order matters: (1,0,0) x (0,1,0) gives (0,0,1), swapped operands (0,0,-1).
    CCSGPoint Cross(const CCSGPoint& o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double Dot(const CCSGPoint& o) const { return x * o.x + y * o.y + z * o.z; }
    double Length() const { return std::sqrt(Dot(*this)); }
    // No guard: a zero vector gives non-finite components, whose length fails every threshold.
    void Normalize() { *this /= Length(); }
    CCSGPoint Normalized() const { return *this / Length(); }

    double x = 0, y = 0, z = 0;
};
