// Mathematical routines of the parts programs beyond <cmath>.
#pragma once
#include <cmath>

#include "tivrend/constants.h"

namespace tivrend {

inline double Cotan(double x) { return 1.0 / std::tan(x); }

// The tangent of an angle in degrees, turned into radians with the series' factor.
inline double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }

}  // namespace tivrend
