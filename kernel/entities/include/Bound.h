// An axis-aligned box: minimum x, y, z, maximum x, y, z. The empty box has its minima at the
// largest double and its maxima at its negative, so that enclosing one point sets both corners.
#pragma once
#include "MRISOExport.h"

class CVec3;

class MRISO_API Bound {
public:
    Bound();
    Bound(double minX, double minY, double minZ, double maxX, double maxY, double maxZ);
    Bound(const CVec3& min, const CVec3& max);
    Bound(const Bound&) = default;
    Bound& operator=(const Bound&) = default;

    double MinX() const { return m_v[0]; }
    double MinY() const { return m_v[1]; }
    double MinZ() const { return m_v[2]; }
    double MaxX() const { return m_v[3]; }
    double MaxY() const { return m_v[4]; }
    double MaxZ() const { return m_v[5]; }
    double CenterX() const { return (m_v[0] + m_v[3]) / 2; }
    double CenterY() const { return (m_v[1] + m_v[4]) / 2; }
    double CenterZ() const { return (m_v[2] + m_v[5]) / 2; }

    void Enclose(double x, double y, double z);
    void Enclose(const CVec3& p);
    void Enclose(const Bound& b);
    // Reduces to the overlap (touching included); the empty box when the boxes are apart.
    void Intersect(const Bound& b);
    // True when on any axis the minimum is not below the maximum.
    bool IsEmpty() const;
    // True when the inner box lies within this one, each side allowed to stand out by the tolerance.
    bool Holds(const Bound& inner, double tolerance) const;
    // Maps all eight corners by the matrix (16 doubles, OpenGL column-major) and encloses them.
    void Transform(const double* m);
    // The twelve edges in immediate mode.
    void Draw() const;

private:
    double m_v[6];
};
