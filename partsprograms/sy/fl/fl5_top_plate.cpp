// The intermediate flanges' top plate: square with its corners cut by a circle, the circle alone
// where it is no larger than the square, the square alone where the circle reaches its corners,
// and how far the ribs below it reach.
#include <cmath>

#include "fl5.h"

namespace tivrend::sy {

bool Fl5TopPlateRound(double V11, double V32) { return V11 <= V32; }

// The family's bound on the diagonal, 1.4142: a circle between it and the true diagonal would cut
// corners of less than a hundred-thousandth of the square.
bool Fl5TopPlateSquare(double V11, double V32) { return V11 >= 1.4142 * V32; }

double Fl5RibReach(double V11, double V32, double V29, double V30) {
    if (!Fl5TopPlateRound(V11, V32)) return V32 / 2;
    const double r = V11 / 2, x = V29 + V30;
    return std::sqrt(r * r - x * x);
}

bool Fl5BoreInNotches(double V12, double V14, double V17) { return V12 >= V14 - V17; }

}  // namespace tivrend::sy
