// Where a socket-head screw on a housing's front face meets the face.
#pragma once
#include <cmath>
#include <numbers>

namespace tivrend::te {

// Whether a screw head of the radius r about (y, z) on a front face meets it anywhere: its centre,
// or one of 360 points round its rim, lies where onFace(y, z) holds.
template <class OnFace>
bool headMeetsFace(double y, double z, double r, const OnFace& onFace) {
    if (onFace(y, z)) return true;
    for (int i = 0; i < 360; ++i) {
        const double t = i * std::numbers::pi / 180;
        if (onFace(y + r * std::sin(t), z + r * std::cos(t))) return true;
    }
    return false;
}

}  // namespace tivrend::te
