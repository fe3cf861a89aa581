// Knot insertion on rational B-spline curves held in double precision: the piece of a curve
// between two parameters, two pieces joined, and the clamped form of a curve or of a surface whose
// knot vectors are not clamped (a periodic B-spline written with its knots running past the ends
// of its range, as some CAD systems write closed curves and surfaces).
#pragma once
#include <vector>

namespace mriso {

// A curve while knots are inserted: degree, knots and homogeneous controls (four per control).
struct HomCurve {
    int p = 0;
    std::vector<double> knots;
    std::vector<double> controls;
    int last() const { return int(controls.size() / 4) - 1; }
};

// The piece over [a, b], a < b, both within the curve's range, with clamped knots.
HomCurve piece(HomCurve c, double a, double b);

// Joins two pieces that meet at a point: the second one's knots follow the first one's, its
// homogeneous controls scaled so that its first weight is the first piece's last weight.
HomCurve join(HomCurve first, const HomCurve& second);

// True when the first and the last knot each stand degree + 1 times.
bool IsClamped(const std::vector<float>& knots, int degree);

// Clamps a knot vector and the homogeneous controls of a curve (stride 1 between controls) or of a
// net along one of its directions: `count` controls along the direction, `rows` such curves, the
// control (i, r) at 4 (i·step + r·rowStep). The knots and controls are replaced; returns the new
// count along the direction. A clamped vector is left as it is.
int ClampDirection(int degree, std::vector<float>& knots, std::vector<float>& controls, int count, int rows, int step,
                   int rowStep);

}  // namespace mriso
