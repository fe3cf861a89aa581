#include "to_flange_holes.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tivrend/values.h"
#include "to_construction.h"

namespace tivrend::to {

namespace {
constexpr double kPi = 3.14159265358979323846;
}  // namespace

bool FlangeFace::flattened() const { return flat < R - kKernelTolerance; }

std::vector<FaceHole> HoleRing(double D, double d, int count, double first) {
    std::vector<FaceHole> holes;
    for (int i = 0; i < count; ++i) {
        const double a = (first + 360.0 * i / count) * kPi / 180;
        holes.push_back({D / 2 * std::cos(a), D / 2 * std::sin(a), d / 2});
    }
    return holes;
}

bool HoleWithinFace(const FaceHole& h, const FlangeFace& face, bool sided) {
    const double edge = sided ? face.R * kSidedShare : face.R;
    if (!(std::hypot(h.x, h.y) + h.r < edge - kKernelTolerance)) return false;
    return !face.flattened() || h.y - h.r > -face.flat + kKernelTolerance;
}

bool HolesWithinFace(const std::vector<FaceHole>& holes, const FlangeFace& face, bool sided) {
    return std::all_of(holes.begin(), holes.end(), [&](const FaceHole& h) { return HoleWithinFace(h, face, sided); });
}

bool HoleBeyondFace(const FaceHole& h, const FlangeFace& face) {
    return std::hypot(h.x, h.y) - h.r > face.R + kKernelTolerance;
}

FlangeHoleCuts CutFlangeHoles(const RelativeModel& m, const std::vector<FaceHole>& ring, const FlangeFace& face,
                              std::vector<int32_t> within, double z) {
    if (HolesWithinFace(ring, face, true)) return {std::move(within), {}};
    FlangeHoleCuts cuts;
    const int32_t back = build3d::direction({0, 0, -1});
    for (const FaceHole& h : ring)
        if (HoleWithinFace(h, face, true))
            cuts.inner.push_back(m.circle({h.x, h.y, z}, kAlongZ, kAlongY, h.r));
        else if (!HoleBeyondFace(h, face))
            cuts.cutters.push_back(
                extrudeAlong(circleArea(m.circle({h.x, h.y, z + 1}, kAlongZ, kAlongY, h.r)), back, 17));
    return cuts;
}

}  // namespace tivrend::to
