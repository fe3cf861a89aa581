// The intermediate flanges' top plate: square with its corners cut by a circle, the circle alone
// where it is no larger than the square, the square alone where the circle reaches its corners,
// and how far the ribs below it reach.
#include <algorithm>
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

bool Fl5NotchEndOpen(double R, double cx, double cy, double w) { return !(std::hypot(cx - w, cy) < R); }

namespace {

// The turn, clockwise about (cx, cy) from the inner side's end, to the crossing of the round end
// with the corner circle on the end's bottom (the smaller of the two crossings' turns).
double crossingTurn(double R, double cx, double cy, double w) {
    const double d = std::hypot(cx, cy), a = (R * R - w * w + d * d) / (2 * d);
    const double h = std::sqrt(std::max(0.0, R * R - a * a)), ux = cx / d, uy = cy / d;
    double best = 2 * M_PI;
    for (double side : {1.0, -1.0}) {
        const double x = a * ux - side * h * uy, y = a * uy + side * h * ux;
        const double turn = std::fmod(-std::atan2(y - cy, x - cx) + 2 * M_PI, 2 * M_PI);
        best = std::min(best, turn);
    }
    return best;
}

Fl5Point onEnd(double cx, double cy, double w, double turn) {
    return {cx + w * std::cos(-turn), cy + w * std::sin(-turn)};
}

}  // namespace

Fl5Point Fl5NotchEndCrossing(double R, double cx, double cy, double w) {
    return onEnd(cx, cy, w, crossingTurn(R, cx, cy, w));
}

Fl5Point Fl5NotchEndMiddle(double R, double cx, double cy, double w) {
    return onEnd(cx, cy, w, crossingTurn(R, cx, cy, w) / 2);
}

}  // namespace tivrend::sy
