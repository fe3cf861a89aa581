// Mathematical routines of the parts programs beyond <cmath>.
#pragma once
#include <cmath>

#include "tivrend/constants.h"

namespace tivrend {

inline double Cotan(double x) { return 1.0 / std::tan(x); }

// The tangent of an angle in degrees, turned into radians with the series' factor.
inline double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }

// The length r tan(a/2) that a fillet of radius r takes of both sides of a corner at which an
// outline running along (ux, uy) turns to run along (wx, wy) by the angle a; 0 where the sides run
// in line. Neither direction may be of no length.
inline double FilletTakes(double ux, double uy, double wx, double wy, double r) {
    return r * std::tan(std::atan2(std::fabs(ux * wy - uy * wx), ux * wx + uy * wy) / 2);
}

// Whether the segment from (x1, y1) to (x2, y2) meets the circle of radius r about (cx, cy); a
// circle of no radius and a segment of no length meet nothing.
inline bool SegmentMeetsCircle(double x1, double y1, double x2, double y2, double cx, double cy, double r) {
    // (x1 - cx + t dx)^2 + (y1 - cy + t dy)^2 = r^2 for t from 0 to 1.
    const double dx = x2 - x1, dy = y2 - y1, ex = x1 - cx, ey = y1 - cy;
    const double a = dx * dx + dy * dy, b = 2 * (ex * dx + ey * dy), c = ex * ex + ey * ey - r * r;
    const double disc = b * b - 4 * a * c;
    if (!(r > 0 && a > 0 && disc >= 0)) return false;
    for (double sign : {-1.0, 1.0}) {
        const double t = (-b + sign * std::sqrt(disc)) / (2 * a);
        if (t >= 0 && t <= 1) return true;
    }
    return false;
}

}  // namespace tivrend
