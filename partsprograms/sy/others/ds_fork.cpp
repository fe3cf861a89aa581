// IVSYDSKT's open fork: where the cross bore cuts the arm's end face.
#include "ds_fork.h"

#include <algorithm>
#include <cmath>

#include "tivrend/values.h"

namespace tivrend::sy::ds {

// A near edge exactly on the end face counts as a miss: BORE_X 50, BORE_D 10, ARM_L 45 gives 45 <
// 45, false.
bool boreMissesArm(const Values& v) { return !(v.BORE_X - v.BORE_D / 2 < v.ARM_L); }

bool openFork(const Values& v) { return !boreMissesArm(v) && v.BORE_X + v.BORE_D / 2 > v.ARM_L; }

double forkHalfWidth(const Values& v) {
    const double r = v.BORE_D / 2, a = v.ARM_L - v.BORE_X;
    // Half the chord at distance a from the bore's axis: r 5, a 3 gives 4. The clamp yields 0, not
    // NaN, where the circle stays clear of the end face.
    return std::sqrt(std::max(r * r - a * a, 0.0));
}

void checkFork(const Values& v) {
    const double edge = v.BORE_X + v.BORE_D / 2;
    // The tolerance grows with the arm's length but never drops below 1e-9.
    if (std::fabs(edge - v.ARM_L) <= 1e-9 * std::max(1.0, std::fabs(v.ARM_L)))
        Refuse("IVSYDSKT", "the cross bore's edge V(11) + V(14)/2 = " + Num(edge) +
                               " must not touch the arm's end V(12) = " + Num(v.ARM_L) +
                               ": it cuts the end face or stays inside it");
}

double forkJawFillet(const Values& v) {
    const double side = v.ARM_T / 2 - forkHalfWidth(v);
    return std::min(v.ARM_H / 16.5, 0.98 * side);
}

}  // namespace tivrend::sy::ds
