// The point and vector type of the boundary-represented solids and the NURBS code. Each point made
// from coordinates takes a new serial number from a process-wide counter; copies keep it.
#pragma once
#include <cmath>

#include "MRISOExport.h"

class CVec3;
class Bound;

class MRISO_API CBRepPoint {
public:
    CBRepPoint(double x = 0, double y = 0, double z = 0) : m_serial(++m_counter), m_x(x), m_y(y), m_z(z) {}
    explicit CBRepPoint(const CVec3& v);
    CBRepPoint(const CBRepPoint&) = default;
    CBRepPoint& operator=(const CBRepPoint&) = default;
    virtual ~CBRepPoint() = default;

    double X() const { return m_x; }
    double Y() const { return m_y; }
    double Z() const { return m_z; }
    void X(double v) { m_x = v; }
    void Y(double v) { m_y = v; }
    void Z(double v) { m_z = v; }
    void Normal(double nx, double ny, double nz);
    bool HasNormal() const { return m_hasNormal; }
    double NX() const { return m_nx; }
    double NY() const { return m_ny; }
    double NZ() const { return m_nz; }
    int SerialNumber() const { return m_serial; }
    bool Selected() const { return m_selected; }
    void Select(bool on) { m_selected = on; }

    double Length() const { return std::sqrt(m_x * m_x + m_y * m_y + m_z * m_z); }
    // Leaves points not longer than 1e-30 unchanged.
    void Normalize();
    void invert() {
        m_x = -m_x;
        m_y = -m_y;
        m_z = -m_z;
    }
    void Translate(double dx, double dy, double dz) {
        m_x += dx;
        m_y += dy;
        m_z += dz;
    }
    // 16 doubles in OpenGL column-major order, with the homogeneous divide; the normal stays.
    void Transform(double* const m);
    void EncloseInto(Bound& bound) const;

    double operator*(const CBRepPoint& p) const { return m_x * p.m_x + m_y * p.m_y + m_z * p.m_z; }
    CBRepPoint operator+(const CBRepPoint& p) const { return CBRepPoint(m_x + p.m_x, m_y + p.m_y, m_z + p.m_z); }
    CBRepPoint operator-(const CBRepPoint& p) const { return CBRepPoint(m_x - p.m_x, m_y - p.m_y, m_z - p.m_z); }
    CBRepPoint operator*(double f) const { return CBRepPoint(m_x * f, m_y * f, m_z * f); }
    CBRepPoint operator/(double f) const { return CBRepPoint(m_x / f, m_y / f, m_z / f); }
    CBRepPoint operator-() const { return CBRepPoint(-m_x, -m_y, -m_z); }
    CBRepPoint& operator+=(const CBRepPoint& p) {
        m_x += p.m_x;
        m_y += p.m_y;
        m_z += p.m_z;
        return *this;
    }
    CBRepPoint& operator-=(const CBRepPoint& p) {
        m_x -= p.m_x;
        m_y -= p.m_y;
        m_z -= p.m_z;
        return *this;
    }
    CBRepPoint& operator*=(double f) {
        m_x *= f;
        m_y *= f;
        m_z *= f;
        return *this;
    }
    CBRepPoint& operator/=(double f) {
        m_x /= f;
        m_y /= f;
        m_z /= f;
        return *this;
    }
    // x, y, z for 0, 1, 2; 0.0 for any other index.
    double operator[](int i) const;

    // Draws a pickable OpenGL point under the names 1, 4, point handle, owner handle.
    void Draw(void* owner);
    void DebugPrint() const;

protected:
    static int m_counter;

private:
    bool m_selected = false;
    int m_serial = 0;
    double m_x, m_y, m_z;
    double m_nx = 0, m_ny = 0, m_nz = 0;
    bool m_hasNormal = false;
};

// The point taken as a vector and scaled to length 1; it keeps its serial number.
inline CBRepPoint NormalisedOf(CBRepPoint p) {
    p.Normalize();
    return p;
}

MRISO_API CBRepPoint CrossProduct(CBRepPoint a, CBRepPoint b);
// The caller deletes the result.
MRISO_API CBRepPoint* NewCrossProduct(const CBRepPoint& a, const CBRepPoint& b);
MRISO_API double DotProduct(const CBRepPoint& a, const CBRepPoint& b);
// Foot of the perpendicular from p onto the line through q with direction d; the origin when d is 0.
MRISO_API void ProjectPointOnLine(const CBRepPoint& q, const CBRepPoint& d, const CBRepPoint& p, CBRepPoint& result);
// Parameter of p's projection on a + t (b - a); the largest double for a degenerate line.
MRISO_API double LineParameter(const CBRepPoint& a, const CBRepPoint& b, const CBRepPoint& p);
// As ProjectPointOnLine with the point first and no test of d.
MRISO_API void ProjectPointOnLineUnchecked(const CBRepPoint& p, const CBRepPoint& d, const CBRepPoint& q,
                                           CBRepPoint& result);
