#include "ta_bolt_circle.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;

void CheckHoleCount(const char* routine, const char* arg, double count, int32_t most, const char* holder) {
    if (count >= 1 && count < most + 1) return;
    const std::string n = std::isfinite(count) ? Num(std::trunc(count) + 0.0) : Num(count);
    Refuse(routine, std::string(arg) + " = " + Num(count) + " gives " + n + " threaded holes; the " + holder +
                        " takes 1 to " + std::to_string(most));
}

namespace {

// The arc of radius `radius` about the origin of `system` from `start` over `sweep` degrees,
// anticlockwise from its x axis.
int32_t arcFromAngles(int32_t system, double radius, double start, double sweep) {
    start = std::fmod(std::fmod(start, 360) + 360, 360);
    double end = start + sweep;
    if (end > 360) end -= 360;
    int32_t constr = kConstruction;
    return ARCR2A(&radius, &start, &end, &system, &constr);
}

// The parts of the arc from `start` over `sweep` degrees that lie within the one from `from` over
// `span`, as (start, sweep) pairs.
std::vector<std::pair<double, double>> overlap(double start, double sweep, double from, double span) {
    std::vector<std::pair<double, double>> parts;
    start = std::fmod(std::fmod(start, 360) + 360, 360);
    from = std::fmod(std::fmod(from, 360) + 360, 360);
    for (const double shift : {-360.0, 0.0, 360.0}) {
        const double lo = std::max(start, from + shift), hi = std::min(start + sweep, from + shift + span);
        if (hi - lo > 1e-9) parts.emplace_back(lo, hi - lo);
    }
    return parts;
}

// A hole's circle of radius rho centred `pitch` from the rim's centre, outwards along `out`
// degrees: the arc of it within the rim of radius `rim` as (start, sweep); the whole circle where
// it stays within.
std::pair<double, double> withinRim(double rim, double pitch, double rho, double out) {
    const double k = (rim * rim - pitch * pitch - rho * rho) / (2 * pitch * rho);
    if (!(k < 1)) return {0, 360};
    const double beta = std::acos(std::max(k, -1.0)) / kDegToRad;
    return {out + beta, 360 - 2 * beta};
}

}  // namespace

int32_t SystemAt(int32_t centre) {
    int32_t origin = at(centre, 0.0, 0.0), xPoint = at(centre, 1.0, 0.0), planePoint = at(centre, 0.0, 1.0);
    return LCSGEN(&origin, &xPoint, &planePoint);
}

double RimGapHalfAngle(double rim, double pitch, double hole) {
    const double R = rim / 2, p = pitch / 2, rho = hole / 2;
    if (!(R > 0) || !(p + rho > R) || !(p > 0)) return 0;
    const double c = (R * R + p * p - rho * rho) / (2 * R * p);
    return std::acos(std::clamp(c, -1.0, 1.0)) / kDegToRad;
}

void DrawRim(int32_t system, int32_t normal, const BoltCircle& c) {
    const double gap = RimGapHalfAngle(c.rim, c.pitch, c.nominal);
    if (!(gap > 0)) {
        circle(c.rim / 2, normal);
        return;
    }
    const int32_t count = static_cast<int32_t>(c.count);
    const double step = 360 / c.count;
    for (int32_t k = 0; k < count; ++k) {
        // From this hole's gap to the next one's.
        const double start = c.first + k * step + gap,
                     sweep = (k + 1 < count ? step : 360 - (count - 1) * step) - 2 * gap;
        if (sweep > 1e-9) arcFromAngles(system, c.rim / 2, start, sweep);
    }
}

void DrawBoltCircle(int32_t ref, int32_t normal, int32_t* font, int32_t* width, const BoltCircle& c) {
    const int32_t count = static_cast<int32_t>(c.count);
    const double r = c.pitch / 2, alpha = c.first * kDegToRad, hx = r * std::cos(alpha), hy = r * std::sin(alpha);
    double core = kThreadCore * c.nominal, nominal = c.nominal;
    int32_t none = 0;
    std::vector<int32_t> holes(static_cast<size_t>(count));
    for (int32_t k = 0; k < count; ++k) {
        const double theta = k * (360 / c.count);
        if (k > 0) TurnSystem(theta, 0, 0);
        int32_t h = at(ref, hx, hy);
        if (RimGapHalfAngle(c.rim, c.pitch, c.nominal) > 0) {
            // A hole that opens the rim: the parts of its core circle and of its thread's three
            // quarters (67.5 to 337.5 degrees) within the rim.
            setDefaults(*font, *width);
            const int32_t system = SystemAt(h), holeNormal = normalAt(h);
            holes[static_cast<size_t>(k)] = openGroup();
            const auto [coreFrom, coreSpan] = withinRim(c.rim / 2, r, core / 2, c.first);
            const auto [threadFrom, threadSpan] = withinRim(c.rim / 2, r, nominal / 2, c.first);
            for (const auto& [from, span] : overlap(67.5, 270, threadFrom, threadSpan))
                setWidth({arcFromAngles(system, nominal / 2, from, span)}, 2);
            if (coreSpan < 360)
                arcFromAngles(system, core / 2, coreFrom, coreSpan);
            else
                circle(core / 2, holeNormal);
            closeGroup(holes[static_cast<size_t>(k)]);
        } else {
            THREAD_END_VIEW(&h, &core, &nominal, &none, font, width, width, &holes[static_cast<size_t>(k)]);
        }
        if (k > 0) TurnSystem(-theta, 0, 0);
    }
    setDefaults(*font, *width);
    // An inner circle of diameter 0 is none.
    int32_t inner = c.inner != 0 ? circle(c.inner / 2, normal) : 0;
    setDefaults(kCentreFont, kCentreWidth);
    int32_t pitch = circle(r, normal);
    if (inner != 0) fix(inner);
    fix(pitch);
    fixAll(holes);
}

}  // namespace tivrend::ta
