// The bored plate's outline with its step, wherever the step lies.
#include "ivtagh1kt1_bored_plate.h"

#include <algorithm>
#include <cmath>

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

}  // namespace tivrend::ta::gh1
