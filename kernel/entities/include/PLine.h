// A polyline through a list of points.
#pragma once
#include <vector>

#include "BasisPrimitiv.h"

// Keeps the polyline's corners as one flat run of doubles and reads each coordinate through a
// single bounds-checked accessor. The begin and end queries take the first and last corner and
// subtract the inherited m_x, m_y and m_z, while the point queries return the stored numbers
// unchanged, so the two differ whenever those members are not zero.
class MRISO_API PLine : public BasisPrimitiv {
public:
    // The polyline takes over the array of 3 * count doubles (allocated with new[]).
    PLine(int count, double* points, int cadFlag, int id, int styleNumber);
    PLine(int count, std::vector<double> points, int cadFlag, int id, int styleNumber);
    PLine(const PLine&) = default;
    // The copy duplicates the coordinate vector, so changing the clone's points leaves this
    // polyline's alone; the caller gets a raw pointer from new.
    BasisPrimitiv* clone() const override { return new PLine(*this); }

    void DrawDaten() override;
    void Mirror_ENT(double x1, double y1, double z1, double x2, double y2, double z2) override;
    void Move_ENT(double dx, double dy, double dz) override;
    void Transform(const CMat4& m) override;
    void ChangeOrientation() override;
    double BeginX() const override { return PointX(0) - m_x; }
    // With a count of 0 the index is -1, the lookup gives 0.0 and the result is -m_x.
    double EndX() const override { return PointX(m_count - 1) - m_x; }
    double BeginY() const override { return PointY(0) - m_y; }
    double EndY() const override { return PointY(m_count - 1) - m_y; }
    double BeginZ() const override { return PointZ(0) - m_z; }
    double EndZ() const override { return PointZ(m_count - 1) - m_z; }
    CVec3 BeginPoint() const override { return CVec3(BeginX(), BeginY(), BeginZ()); }
    CVec3 EndPoint() const override { return CVec3(EndX(), EndY(), EndZ()); }

    int PointCount() const { return m_count; }
    // Points into the vector's own storage, so it must not be used after the polyline is destroyed
    // or its vector reallocates.
    const double* Points() const { return m_points.data(); }
    // 0.0 outside the points.
    double PointX(int i) const { return coordinate(i, 0); }
    double PointY(int i) const { return coordinate(i, 1); }
    double PointZ(int i) const { return coordinate(i, 2); }

private:
    // The y of point 2 is element 3 * 2 + 1 = 7. The check is against m_count, not the vector's
    // size, so the vector must hold at least 3 * m_count doubles.
    double coordinate(int i, int axis) const { return i >= 0 && i < m_count ? m_points[3 * i + axis] : 0.0; }
    void transformPoints(const CMat4& m);

    std::vector<double> m_points;
    int m_count;
};
