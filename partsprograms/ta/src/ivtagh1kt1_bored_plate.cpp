// The bored plate's outline with its step, wherever the step lies.
#include "ivtagh1kt1_bored_plate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ta::gh1 {

std::vector<build3d::Planar> BoredPlateOutline(double stepAt, double end, double hub, double step, double top) {
    const double sense = top > hub ? 1 : -1;
    // How far a part starting at `from` runs on towards the top; its parts along x before the step
    // and beyond it.
    auto rise = [&](double from) { return sense * (top - from); };
    const bool before = rise(hub) > kKernelTolerance && stepAt > kKernelTolerance && end > kKernelTolerance;
    const bool beyond = rise(step) > kKernelTolerance && stepAt < end - kKernelTolerance && end > kKernelTolerance;
    auto rectangle = [top](double to, double from) -> std::vector<build3d::Planar> {
        return {{to, from}, {to, top}, {0, top}, {0, from}};
    };
    if (before && beyond && std::fabs(step - hub) > kKernelTolerance)
        return {{stepAt, hub}, {stepAt, step}, {end, step}, {end, top}, {0, top}, {0, hub}};
    if (before && beyond) return rectangle(end, hub);
    if (before) return rectangle(std::min(stepAt, end), hub);
    if (beyond) return rectangle(end, step);
    return {};
}

std::vector<std::vector<build3d::Planar>> BoreCornerCutters(const std::vector<build3d::Planar>& outline,
                                                            build3d::Planar centre, double radius) {
    using build3d::Planar;
    std::vector<std::vector<Planar>> cutters;
    const size_t n = outline.size();
    if (n < 3 || !(radius > 0)) return cutters;
    double area = 0;
    for (size_t i = 0; i < n; ++i)
        area += outline[i].u * outline[(i + 1) % n].v - outline[(i + 1) % n].u * outline[i].v;
    const double sense = area > 0 ? 1 : -1;
    // The unit vector along the edge from a to b, its length, and the signed distance of the
    // centre from its line (positive inside the outline).
    struct Edge {
        double du, dv, length, inside;
    };
    auto edge = [&](Planar a, Planar b) {
        const double length = std::hypot(b.u - a.u, b.v - a.v);
        Edge e{(b.u - a.u) / length, (b.v - a.v) / length, length, 0};
        e.inside = sense * (e.du * (centre.v - a.v) - e.dv * (centre.u - a.u));
        return e;
    };
    for (size_t i = 0; i < n; ++i) {
        const Planar c = outline[i], a = outline[(i + n - 1) % n], b = outline[(i + 1) % n];
        if (!(std::hypot(a.u - c.u, a.v - c.v) > kKernelTolerance &&
              std::hypot(b.u - c.u, b.v - c.v) > kKernelTolerance))
            continue;
        const Edge e1 = edge(c, b);
        Edge e2 = edge(c, a);
        e2.inside = -e2.inside;  // the edge runs back against the outline's sense
        // Only a convex corner, the centre clear inside both edges' lines.
        const double turn = sense * (e2.du * e1.dv - e2.dv * e1.du);
        if (!(turn < 0) || !(e1.inside > kKernelTolerance && e2.inside > kKernelTolerance)) continue;
        // The bore's reach along an edge from the corner: [from, to], where it crosses the edge.
        struct Reach {
            bool across;
            double middle;
        };
        auto reach = [&](const Edge& e) {
            const double h = e.inside;
            if (!(h < radius - kKernelTolerance)) return Reach{false, 0};
            const double along = (centre.u - c.u) * e.du + (centre.v - c.v) * e.dv;
            const double half = std::sqrt(radius * radius - h * h);
            const double from = std::max(along - half, 0.0), to = along + half;
            // A reach from before the corner's far neighbour; one past it takes more than the corner.
            if (!(to > kKernelTolerance && to < e.length - kKernelTolerance && from < to)) return Reach{false, 0};
            return Reach{true, 0.5 * (from + to)};
        };
        const Reach r1 = reach(e1), r2 = reach(e2);
        if (!r1.across || !r2.across) continue;
        // The inward normals of the two edges; the cutter's corners on them lie a little outside.
        const Planar n1{-sense * e1.dv, sense * e1.du}, n2{sense * e2.dv, -sense * e2.du};
        const double out = std::min(0.5, 0.25 * std::min(e1.inside, e2.inside)), beyond = std::max(1.0, 0.25 * radius);
        const Planar q{c.u + r1.middle * e1.du - out * n1.u, c.v + r1.middle * e1.dv - out * n1.v};
        const Planar s{c.u + r2.middle * e2.du - out * n2.u, c.v + r2.middle * e2.dv - out * n2.v};
        const Planar p{c.u - beyond * (e1.du + e2.du), c.v - beyond * (e1.dv + e2.dv)};
        cutters.push_back({p, q, centre, s});
    }
    return cutters;
}

double SeatWedgeThickness(double run, double shoulder, double side, double rise) {
    const double volume = 0.5 * std::fabs(run * shoulder) * rise;
    // The triangle's corners from the first: (run, 0, rise) and (side, shoulder, rise).
    const double cx = -rise * shoulder, cy = rise * side - rise * run, cz = run * shoulder;
    const double faces = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double sides = rise * (std::fabs(run) + std::hypot(side - run, shoulder) + std::hypot(side, shoulder));
    const double surface = faces + sides;
    return surface > 0 ? 2 * volume / surface : 0;
}

double SlopedWebThickness(double dy, double dz, double sy, double sz) {
    const double slope = std::hypot(dy, dz);
    return slope > 0 ? std::fabs(sz * dy - sy * dz) / slope : 0;
}

bool SlopedWebAlongSlope(double dy, double dz, double sy, double sz) {
    const double sweep = std::hypot(sy, sz);
    return !(sweep > 0 && SlopedWebThickness(dy, dz, sy, sz) / sweep >= 0.0018);
}

double WebSideThickness(double run, double across, double back, double rise) {
    const double volume = 0.5 * std::fabs(run * rise * (across - back));
    // The triangle's sides from its first corner: (0, across, rise) and (-run, back, rise).
    const double cx = rise * (across - back), cy = -run * rise, cz = run * across;
    const double faces = std::sqrt(cx * cx + cy * cy + cz * cz);
    const double sides =
        std::fabs(run) * (std::hypot(across, rise) + std::hypot(back, rise) + std::fabs(across - back));
    const double surface = faces + sides;
    return surface > 0 ? 2 * volume / surface : 0;
}

double TaperWedgeThickness(double run, double taper, double depth) {
    const double L = std::fabs(run), d = std::fabs(depth), b = L * std::fabs(std::tan(taper * kDegToRad));
    // The triangle's two faces, and the sides its three edges sweep across z.
    const double surface = L * std::hypot(d, b) + b * d + L * d + d * std::hypot(L, b);
    return surface > 0 ? b * L * d / surface : 0;
}

namespace {

// Whether a cut ending `along` of the way along the pieces leaves a sloping face passing one of
// the cut's faces by less than `thinnest` (or short of it within the kernel's tolerance).
bool SlotCutLeavesFlatTip(double along, double rise, double angle, double thinnest) {
    for (const bool upper : {true, false}) {
        const double Sn = std::fabs(2 * rise * std::sin((upper ? angle - 90 : angle) * kDegToRad));
        if (!(Sn > 0)) continue;
        // The sloping face and the piece's other face across z, from the pieces' foot.
        const double face = (upper ? rise : -rise) * along,
                     faces[2] = {face, face + (upper ? -1 : 1) * std::fabs(rise)};
        for (const double f : faces)
            for (const double outward : {1.0, -1.0})
                if (const double beyond = outward * f - Sn; beyond >= -kKernelTolerance && beyond < thinnest)
                    return true;
    }
    return false;
}

}  // namespace

double SlotCutOvershoot(double run, double slot, double rise, double angle, double thinnest) {
    constexpr double kUsual = 0.5, kStep = 0.01;
    if (!(run > 0)) return kUsual;
    for (int k = 0; k <= 45; ++k)
        for (const double overshoot : {kUsual + k * kStep, kUsual - k * kStep}) {
            const double along = (slot + overshoot) / run;
            if (!(along > 0 && along < 1) || !SlotCutLeavesFlatTip(along, rise, angle, thinnest)) return overshoot;
        }
    return std::numeric_limits<double>::quiet_NaN();
}

}  // namespace tivrend::ta::gh1
