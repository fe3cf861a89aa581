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

std::vector<UV> NotchedOutline(const FlangeFace& face, const std::vector<FaceHole>& across,
                               std::vector<FaceHole>* inside) {
    struct Notch {
        double in, out;  // the angles on the face's circle where the edge enters and leaves the hole
        FaceHole hole;
    };
    const double R = face.R;
    const bool flat = face.flattened();
    // The edge runs counter-clockwise from `from` to `to`: the whole circle, or from the flat's
    // right end over the top to its left end.
    const double beta = flat ? std::asin(face.flat / R) : 0;
    const double from = flat ? -beta : 0, to = flat ? kPi + beta : 2 * kPi;
    // The circle is made of sides of at most kStep: a hole within the true circle by more than their
    // sag lies within them.
    constexpr double kStep = kPi / 80;
    const double sagged = R * std::cos(kStep / 2) - kKernelTolerance;
    std::vector<FaceHole> within;
    std::vector<Notch> notches;
    for (const FaceHole& h : across) {
        const double d = std::hypot(h.x, h.y);
        const bool clearOfFlat = !flat || h.y - h.r > -face.flat + kKernelTolerance;
        if (d + h.r < sagged && clearOfFlat) {
            within.push_back(h);
            continue;
        }
        if (!(d + h.r > R + kKernelTolerance) || !(d - h.r < R - kKernelTolerance) || !(d > h.r) || !clearOfFlat)
            return {};
        const double half = std::acos(std::clamp((d * d + R * R - h.r * h.r) / (2 * d * R), -1.0, 1.0));
        double at = std::atan2(h.y, h.x);
        while (at - half < from) at += 2 * kPi;
        while (at - half >= from + 2 * kPi) at -= 2 * kPi;
        notches.push_back({at - half, at + half, h});
    }
    std::sort(notches.begin(), notches.end(), [](const Notch& a, const Notch& b) { return a.in < b.in; });
    constexpr double kGap = 1e-3;
    for (size_t i = 0; i + 1 < notches.size(); ++i)
        if (!(notches[i].out + kGap < notches[i + 1].in)) return {};
    if (!notches.empty() && (flat ? !(notches.front().in > from + kGap && notches.back().out + kGap < to)
                                  : !(notches.back().out + kGap < notches.front().in + 2 * kPi)))
        return {};
    *inside = within;
    std::vector<UV> loop;
    // Points along an arc about (cx, cy) of radius r from angle a to b (b below a: clockwise),
    // without its end.
    auto arc = [&](double cx, double cy, double r, double a, double b) {
        const int n = std::max(1, static_cast<int>(std::ceil(std::fabs(b - a) / kStep)));
        for (int i = 0; i < n; ++i) {
            const double t = a + (b - a) * i / n;
            loop.push_back({cx + r * std::cos(t), cy + r * std::sin(t)});
        }
    };
    // The angle about the hole's centre of a point on the face's circle.
    auto about = [&](const FaceHole& h, double a) { return std::atan2(R * std::sin(a) - h.y, R * std::cos(a) - h.x); };
    double at = flat ? from : (notches.empty() ? 0 : notches.back().out - 2 * kPi);
    for (const Notch& n : notches) {
        arc(0, 0, R, at, n.in);
        // The hole's arc within the face runs clockwise about its centre.
        const double a = about(n.hole, n.in);
        double b = about(n.hole, n.out);
        while (b > a) b -= 2 * kPi;
        arc(n.hole.x, n.hole.y, n.hole.r, a, b);
        at = n.out;
    }
    if (flat) {
        arc(0, 0, R, at, to);
        loop.push_back({R * std::cos(to), R * std::sin(to)});
    } else if (notches.empty()) {
        arc(0, 0, R, 0, 2 * kPi);
    }
    return loop;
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
