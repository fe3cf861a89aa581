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

double WebThickness(double run, double rise, double width) {
    const double L = std::fabs(run), h = std::fabs(rise), w = std::fabs(width);
    const double surface = L * h + w * (L + h + std::hypot(L, h));
    return surface > 0 ? L * h * w / surface : 0;
}

double SlopedWebRunThickness(double run, double dy, double dz, double sy, double sz) {
    const double L = std::fabs(run), slope = std::hypot(dy, dz), sweep = std::hypot(sy, sz);
    // The sweep's share square to the slope, times the slope: the side the slope sweeps.
    const double side = std::fabs(sz * dy - sy * dz);
    // The two triangles, and the sides their edges sweep: the slope's, the run's and the third.
    const double surface = L * slope + side + L * sweep + std::hypot(side, L * sweep);
    return surface > 0 ? L * side / surface : 0;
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
