#include "CVec3.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <ostream>

#include "CBRepPoint.h"

namespace {
constexpr double kEqualTolerance = 0.001;
}

CVec3::CVec3(const CBRepPoint& p) : x(p.X()), y(p.Y()), z(p.Z()) {}

double CVec3::Length() const { return std::sqrt(x * x + y * y + z * z); }

void CVec3::Normalize() {
    const double l = Length();
    x /= l;
    y /= l;
    z /= l;
}

bool CVec3::equals(const CVec3& v) const {
    return std::fabs(x - v.x) <= kEqualTolerance && std::fabs(y - v.y) <= kEqualTolerance &&
           std::fabs(z - v.z) <= kEqualTolerance;
}

bool CVec3::sameDir(const CVec3& v) {
    CVec3 a = *this, b = v;
    a.Normalize();
    b.Normalize();
    return a.equals(b);
}

// The cosine of two vectors in line, rounded, may lie a step past 1 or -1, where acos has no angle:
// it is held to them.
double CVec3::calcAngleToVec3(const CVec3& v) const {
    return std::acos(std::clamp((*this * v) / (Length() * v.Length()), -1.0, 1.0));
}

double CVec3::distToLine(const CVec3& a, const CVec3& b) const {
    if (a.equals(b)) return 0.0;
    const CVec3 d = b - a;
    const double t = ((*this - a) * d) / (d * d);
    return Distance(*this, a + d * t);
}

CVec3 CVec3::projectOnLine(const CVec3& a, const CVec3& b) {
    if (a.equals(b)) return CVec3();
    const CVec3 d = b - a;
    const double t = ((*this - a) * d) / (d * d);
    return a + d * t;
}

double CVec3::distToPlane(const CVec3& p, const CVec3& n) const { return (*this - p) * n; }

double CVec3::distToPlane(const CVec3& a, const CVec3& b, const CVec3& c) const {
    CVec3 n = (b - a) ^ (c - a);
    n.Normalize();
    return (*this - a) * n;
}

bool CVec3::linePlaneIntersect(const CVec3& d, const CVec3& p, const CVec3& n, CVec3* out) {
    const double dn = d * n;
    if (std::fabs(dn) < kEqualTolerance) return false;
    const double t = ((p - *this) * n) / dn;
    *out = *this + d * t;
    return true;
}

double Distance(const CVec3& a, const CVec3& b) { return (a - b).Length(); }

std::istream& operator>>(std::istream& in, CVec3& v) { return in >> v.x >> v.y >> v.z; }

std::ostream& operator<<(std::ostream& out, const CVec3& v) { return out << v.x << ' ' << v.y << ' ' << v.z; }
