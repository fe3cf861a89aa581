#include "to_flange_holes.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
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
    constexpr double kGap = 1e-3;
    // A hole across the flat that holds one of its ends, where it meets the circle, by more than
    // kGap takes that corner away whole: the edge then runs from the hole's crossing of the flat
    // round the hole's arc within the face to its crossing of the circle. `cut` is the u where the
    // hole crosses the flat inside the face, `angle` where it leaves (right end) or meets (left
    // end) the circle.
    struct Corner {
        FaceHole hole;
        double cut, angle;
    };
    std::optional<Corner> right, left;
    const double cornerU = flat ? R * std::cos(beta) : 0;
    std::vector<FaceHole> within;
    std::vector<Notch> notches;
    for (const FaceHole& h : across) {
        const double d = std::hypot(h.x, h.y);
        const bool clearOfFlat = !flat || h.y - h.r > -face.flat + kKernelTolerance;
        if (d + h.r < sagged && clearOfFlat) {
            within.push_back(h);
            continue;
        }
        if (!(d + h.r > R + kKernelTolerance) || !(d - h.r < R - kKernelTolerance) || !(d > h.r)) return {};
        const double half = std::acos(std::clamp((d * d + R * R - h.r * h.r) / (2 * d * R), -1.0, 1.0));
        double at = std::atan2(h.y, h.x);
        if (!clearOfFlat) {
            const double rise = h.y + face.flat, reach = std::sqrt(std::max(0.0, h.r * h.r - rise * rise));
            const int chipped = ChippedCorner(h, face);
            const bool takesRight = std::hypot(cornerU - h.x, rise) < h.r - kGap || chipped > 0;
            const bool takesLeft = std::hypot(-cornerU - h.x, rise) < h.r - kGap || chipped < 0;
            if (takesRight == takesLeft || (takesRight ? right : left)) return {};
            if (takesRight) {
                right = Corner{h, h.x - reach, at + half};
            } else {
                while (at - half < from) at += 2 * kPi;
                while (at - half >= from + 2 * kPi) at -= 2 * kPi;
                left = Corner{h, h.x + reach, at - half};
            }
            continue;
        }
        while (at - half < from) at += 2 * kPi;
        while (at - half >= from + 2 * kPi) at -= 2 * kPi;
        notches.push_back({at - half, at + half, h});
    }
    // The edge over the top runs between the corners' holes, and the flat between their cuts.
    const double first = right ? right->angle : from, last = left ? left->angle : to;
    if (!(first + kGap < last)) return {};
    if ((right || left) && !((left ? left->cut : -cornerU) + kGap < (right ? right->cut : cornerU))) return {};
    std::sort(notches.begin(), notches.end(), [](const Notch& a, const Notch& b) { return a.in < b.in; });
    for (size_t i = 0; i + 1 < notches.size(); ++i)
        if (!(notches[i].out + kGap < notches[i + 1].in)) return {};
    if (!notches.empty() && (flat ? !(notches.front().in > first + kGap && notches.back().out + kGap < last)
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
    // The hole's arc within the face runs clockwise about its centre, from angle a.
    auto holeArc = [&](const FaceHole& h, double a, double b) {
        while (b > a) b -= 2 * kPi;
        arc(h.x, h.y, h.r, a, b);
    };
    const double flatV = -face.flat;
    double at = flat ? first : (notches.empty() ? 0 : notches.back().out - 2 * kPi);
    if (right)
        holeArc(right->hole, std::atan2(flatV - right->hole.y, right->cut - right->hole.x), about(right->hole, at));
    for (const Notch& n : notches) {
        arc(0, 0, R, at, n.in);
        holeArc(n.hole, about(n.hole, n.in), about(n.hole, n.out));
        at = n.out;
    }
    if (flat) {
        arc(0, 0, R, at, last);
        if (left) {
            holeArc(left->hole, about(left->hole, last), std::atan2(flatV - left->hole.y, left->cut - left->hole.x));
            loop.push_back({left->cut, flatV});
        } else {
            loop.push_back({R * std::cos(to), R * std::sin(to)});
        }
    } else if (notches.empty()) {
        arc(0, 0, R, 0, 2 * kPi);
    }
    return loop;
}

bool HoleBelowFlat(const FaceHole& h, const FlangeFace& face) {
    return face.flattened() && h.y + h.r < -face.flat - kKernelTolerance;
}

bool HoleBeyondFace(const FaceHole& h, const FlangeFace& face) {
    return std::hypot(h.x, h.y) - h.r > face.R + kKernelTolerance || HoleBelowFlat(h, face);
}

int ChippedCorner(const FaceHole& h, const FlangeFace& face) {
    if (!face.flattened()) return 0;
    const double R = face.R, rise = h.y + face.flat;
    const double d = std::hypot(h.x, h.y), cornerU = std::sqrt(std::max(0.0, R * R - face.flat * face.flat));
    if (!(std::fabs(rise) < h.r - kKernelTolerance) || !(d + h.r > R + kKernelTolerance) ||
        !(d > std::fabs(R - h.r) + kKernelTolerance))
        return 0;
    // Both crossings of the flat within the chord, the flat's ends outside the hole.
    const double reach = std::sqrt(h.r * h.r - rise * rise);
    if (!(h.x + reach < cornerU - kKernelTolerance) || !(h.x - reach > -cornerU + kKernelTolerance)) return 0;
    // Both crossings of the circle above the flat.
    const double at = std::atan2(h.y, h.x);
    const double half = std::acos(std::clamp((d * d + R * R - h.r * h.r) / (2 * d * R), -1.0, 1.0));
    for (double t : {at - half, at + half})
        if (!(R * std::sin(t) > -face.flat + kKernelTolerance)) return 0;
    return h.x > 0 ? 1 : -1;
}

std::vector<int32_t> SleevesAboveFlat(const std::vector<int32_t>& sleeves, const std::vector<FaceHole>& ring,
                                      const FlangeFace& face, bool* left) {
    std::vector<int32_t> kept;
    *left = false;
    if (ring.empty()) return sleeves;
    // The back ones are the front ones turned half a turn about the x axis: the back sleeve i sits
    // in the ring's hole i mirrored across it.
    for (size_t i = 0; i < sleeves.size(); ++i) {
        const FaceHole& h = ring[i % ring.size()];
        const bool below = HoleBelowFlat(i < ring.size() ? h : FaceHole{h.x, -h.y, h.r}, face);
        if (below)
            *left = true;
        else
            kept.push_back(sleeves[i]);
    }
    return kept;
}

void LowerSleevesLeftOut(double d, double D, double flat) {
    build3d::optionalPiece("the lower flange sleeves",
                           "their holes V(75) = " + Num(d) + " on the circle V(69) = " + Num(D) +
                               " lie wholly below the flange's flat V(96) = " + Num(flat),
                           [] { return 0; });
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
