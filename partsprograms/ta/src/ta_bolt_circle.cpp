#include "ta_bolt_circle.h"

#include <cmath>
#include <string>
#include <vector>

#include "draw2d.h"
#include "root_frame.h"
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
        THREAD_END_VIEW(&h, &core, &nominal, &none, font, width, width, &holes[static_cast<size_t>(k)]);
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
