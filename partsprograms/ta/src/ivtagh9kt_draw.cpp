// The helpers the 2D views of IVTAGH9KT share: numbered points, chains of lines, the layers of
// hidden-line removal and the checks of values that their formulas cannot take.
#include <cmath>
#include <string>

#include "draw2d.h"
#include "ivtagh9kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/values.h"

namespace tivrend::ta::gh9 {

using namespace draw2d;

void Points::set(int k, double x, double y) { put(k, at(from_, x, y)); }

void Points::set(int first, const std::vector<std::array<double, 2>>& xy) {
    for (const auto& [x, y] : xy) set(first++, x, y);
}

std::vector<int32_t> chain(const Points& p, int k0, int k1) {
    std::vector<int32_t> ids;
    for (int k = k0; k <= k1; ++k) ids.push_back(p[k]);
    return closedLines(ids);
}

int32_t ln(const Points& p, int i, int j) { return line(p[i], p[j]); }

std::vector<int32_t> lines(const Points& p, std::initializer_list<std::array<int, 2>> pairs) {
    std::vector<int32_t> ids;
    for (const auto& [i, j] : pairs) ids.push_back(ln(p, i, j));
    return ids;
}

void defaults(const Gh9View& v) {
    setDefaultWidth(v.width);
    setDefaults(v.font, v.width);
}

Layers::Layers(const Gh9View& v) : v_(v) {
    int32_t none = 0, two = 2;
    GETHID(&saved_);
    HIDENT(&none, nullptr, &two);
    next();
}

void Layers::next() {
    raiseLevel(1);
    added_ += 1;
}

void Layers::end() {
    int32_t none = 0;
    HIDENT(&none, nullptr, &saved_);
    raiseLevel(-added_);
    added_ = 0;
    defaults(v_);
}

void checkConeAngle(const char* routine, const Gh9View& v) {
    RequireAngleBetween(routine, "shaft's conical step's angle V(76)", v.PV(76), 0, 180);
}

void checkConeStep(const char* routine, const Gh9View& v) {
    const double shoulder = v.PV(14), end = v.PV(19), angle = v.PV(76);
    const std::string step = "the shaft's conical step from the shoulder V(14) = " + Num(shoulder) +
                             " to the end V(19) = " + Num(end) + " at V(76) = " + Num(angle) + " degrees";
    if (shoulder == end) Refuse(routine, step + " has no height: the two must differ");
    // Along the shaft the step runs (V(19) - V(14)) / (2 tan(180 - V(76))); straight up at 90.
    const double run = angle == 90 ? 0 : (end - shoulder) / (2 * std::tan((180 - angle) * kDegToRad));
    if (angle != 90 && !(run > 0))
        Refuse(routine, step +
                            " must run towards the shaft's end: above 90 degrees the end must be the wider, below "
                            "90 the narrower");
    // Each fillet takes its radius times tan(turn/2) from both lines at its corner.
    const double rise = 0.5 * std::fabs(end - shoulder), share = std::tan(0.5 * std::atan2(rise, run));
    const double length = std::hypot(run, rise), need = (v.PV(75) + v.PV(77)) * share;
    if (need > length * (1 + 1e-9))
        Refuse(routine, step + ", " + Num(length) + " long, must take its fillets V(75) = " + Num(v.PV(75)) +
                            " and V(77) = " + Num(v.PV(77)) + ", which take " + Num(need) + " of it");
    const double beyond = v.PV(80) - run, second = v.PV(77) * share;
    if (second > beyond * (1 + 1e-9))
        Refuse(routine, "the shaft's end beyond its conical step, V(80) - " + Num(run) + " = " + Num(beyond) +
                            " long (V(80) = " + Num(v.PV(80)) + "), must take the step's fillet V(77) = " +
                            Num(v.PV(77)) + ", which takes " + Num(second) + " of it");
}

void checkSweep(const char* routine, const Gh9View& v) {
    RequireAngleBetween(routine, "sweep of the housing's bottom arc V(61)", v.PV(61), -90, 90);
}

}  // namespace tivrend::ta::gh9
