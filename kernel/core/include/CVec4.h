// A homogeneous 4-vector of doubles.
#pragma once
#include "MRISOExport.h"

// Holds x, y, z, w, all 0 by default; operator[] counts on from x, so member order matters and i
// must be 0 to 3.
class MRISO_API CVec4 {
public:
    CVec4(double x = 0, double y = 0, double z = 0, double w = 0) : x(x), y(y), z(z), w(w) {}
    CVec4(const CVec4&) = default;
    CVec4& operator=(const CVec4&) = default;
    ~CVec4() = default;

    double operator[](int i) const { return (&x)[i]; }

    double x, y, z, w;
};
