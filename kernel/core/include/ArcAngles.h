#pragma once

#include <cmath>
#include <numbers>

// Arc angles in degrees and the radians the kernel's arcs are built with. The kernel's arcs have
// always turned degrees into radians with 3.14159, and stored files and drawings rest on those
// points; an angle that is a whole number of quarter turns is turned exactly, so that quadrants,
// half and full circles end on their vertices and on the circle's axes.
namespace mriso {

constexpr double kArcPi = 3.14159;

inline bool wholeQuarterTurns(double degrees, double& quarters) {
    quarters = std::round(degrees / 90);
    return std::fabs(degrees - quarters * 90) < 1e-9;
}

inline double arcRadians(double degrees) {
    double quarters = 0;
    if (wholeQuarterTurns(degrees, quarters)) return quarters * (std::numbers::pi / 2);
    return degrees / 180 * kArcPi;
}

// The inverse of arcRadians: a direction on an axis gives a whole number of quarter turns.
inline double arcDegrees(double radians) {
    double quarters = 0;
    if (wholeQuarterTurns(radians * (180 / std::numbers::pi), quarters)) return quarters * 90;
    return radians / kArcPi * 180;
}

}  // namespace mriso
