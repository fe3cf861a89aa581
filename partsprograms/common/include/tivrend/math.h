// Mathematical routines of the parts programs beyond <cmath>.
#pragma once
#include <cmath>

namespace tivrend {

inline double Cotan(double x) { return 1.0 / std::tan(x); }

}  // namespace tivrend
