// A point entity: its position is the reference point.
#pragma once
#include "BasisPrimitiv.h"

class MRISO_API Point : public BasisPrimitiv {
public:
    Point(double x, double y, double z, int cadFlag, int id, int styleNumber);
    // Polar construction about an origin: first angle in the reference system's x-y plane from its x
    // axis, second angle from its z axis (degrees), distance along the reference axes.
    Point(double firstAngle, double secondAngle, double distance, int cadFlag, int id, int styleNumber,
          const CVec3& origin);
    Point(const Point&) = default;
    BasisPrimitiv* clone() const override { return new Point(*this); }
    void DrawDaten() override;
};
