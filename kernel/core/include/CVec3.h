// A 3-vector or point of doubles: the kernel's everyday geometry value.
#pragma once
#include <iosfwd>

#include "MRISOExport.h"

class CBRepPoint;
class CCSGPoint;
class Point;

class MRISO_API CVec3 {
public:
    CVec3(double x = 0, double y = 0, double z = 0) : x(x), y(y), z(z) {}
    CVec3(const CVec3&) = default;
    explicit CVec3(const CBRepPoint& p);
    explicit CVec3(const CCSGPoint& p);
    explicit CVec3(const Point& p);  // the point entity's position
    CVec3& operator=(const CVec3&) = default;
    ~CVec3() = default;

    double operator[](int i) const { return (&x)[i]; }
    double& operator[](int i) { return (&x)[i]; }
    double M_C(int i) const { return (&x)[i]; }

    double Length() const;
    // No guard: the vector must not be zero.
    void Normalize();
    void invert() {
        x = -x;
        y = -y;
        z = -z;
    }

    CVec3 operator+(const CVec3& v) const { return CVec3(x + v.x, y + v.y, z + v.z); }
    CVec3 operator-(const CVec3& v) const { return CVec3(x - v.x, y - v.y, z - v.z); }
    CVec3 operator-() const { return CVec3(-x, -y, -z); }
    CVec3 operator*(double f) const { return CVec3(x * f, y * f, z * f); }
    CVec3 operator/(double f) const { return CVec3(x / f, y / f, z / f); }
    CVec3& operator+=(const CVec3& v) {
        x += v.x;
        y += v.y;
        z += v.z;
        return *this;
    }
    CVec3& operator*=(double f) {
        x *= f;
        y *= f;
        z *= f;
        return *this;
    }
    CVec3& operator/=(double f) {
        x /= f;
        y /= f;
        z /= f;
        return *this;
    }
    double operator*(const CVec3& v) const { return x * v.x + y * v.y + z * v.z; }
    CVec3 operator^(const CVec3& v) const { return CVec3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
    bool operator==(const CVec3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const CVec3& v) const { return !(*this == v); }

    // Every component within 0.001 (bound included).
    bool equals(const CVec3& v) const;
    bool sameDir(const CVec3& v);
    double calcAngleToVec3(const CVec3& v) const;
    double distToLine(const CVec3& a, const CVec3& b) const;
    CVec3 projectOnLine(const CVec3& a, const CVec3& b);
    double distToPlane(const CVec3& p, const CVec3& n) const;
    double distToPlane(const CVec3& a, const CVec3& b, const CVec3& c) const;
    // This is a point of the line, d its direction; false when the line runs parallel to the plane.
    bool linePlaneIntersect(const CVec3& d, const CVec3& p, const CVec3& n, CVec3* out);

    double x, y, z;
};

// The vector scaled to length 1 (it must not be zero).
inline CVec3 UnitOf(CVec3 v) {
    v.Normalize();
    return v;
}

// As UnitOf; the zero vector stays zero.
inline CVec3 UnitOrZero(const CVec3& v) {
    const double l = v.Length();
    return l > 0 ? v / l : v;
}

MRISO_API double Distance(const CVec3& a, const CVec3& b);
MRISO_API std::istream& operator>>(std::istream& in, CVec3& v);
MRISO_API std::ostream& operator<<(std::ostream& out, const CVec3& v);
