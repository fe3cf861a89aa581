// The helpers the 2D views of IVTAGH9KT share: numbered points, chains of lines, the layers of
// hidden-line removal and the checks of values that their formulas cannot take.
#include <cmath>
#include <string>

#include "draw2d.h"
#include "ivtagh9kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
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

namespace {

// What a fillet of radius r takes from each of its lines where they turn by `turn` (radians).
double filletRun(double r, double turn) { return r * std::tan(0.5 * turn); }

}  // namespace

double coneStepRun(double shoulder, double end, double angle) {
    return std::fabs(end - shoulder) / (2 * std::fabs(std::tan((180 - angle) * kDegToRad)));
}

void checkConeStep(const char* routine, const Gh9View& v) {
    const double shoulder = v.PV(14), end = v.PV(19), angle = v.PV(76);
    const std::string step = "the shaft's conical step from the shoulder V(14) = " + Num(shoulder) +
                             " to the end V(19) = " + Num(end) + " at V(76) = " + Num(angle) + " degrees";
    if (shoulder == end) Refuse(routine, step + " has no height: the two must differ");
    // Along the shaft the step runs |V(19) - V(14)| / (2 |tan(180 - V(76))|); straight up at 90.
    const double run = angle == 90 ? 0 : coneStepRun(shoulder, end, angle);
    // Each fillet takes filletRun of the step's turn from both lines at its corner.
    const double rise = 0.5 * std::fabs(end - shoulder), turn = std::atan2(rise, run);
    const double length = std::hypot(run, rise), need = filletRun(v.PV(75) + v.PV(77), turn);
    if (need > length * (1 + 1e-9))
        Refuse(routine, step + ", " + Num(length) + " long, must take its fillets V(75) = " + Num(v.PV(75)) +
                            " and V(77) = " + Num(v.PV(77)) + ", which take " + Num(need) + " of it");
    const double beyond = v.PV(80) - run, second = filletRun(v.PV(77), turn);
    if (second > beyond * (1 + 1e-9))
        Refuse(routine, "the shaft's end beyond its conical step, V(80) - " + Num(run) + " = " + Num(beyond) +
                            " long (V(80) = " + Num(v.PV(80)) + "), must take the step's fillet V(77) = " +
                            Num(v.PV(77)) + ", which takes " + Num(second) + " of it");
}

void checkShaftRuns(const char* routine, const Gh9View& v) {
    const double shoulder = v.PV(30) + v.PV(42) + v.PV(33), end = v.PV(30) + v.PV(34) + v.PV(37);
    const double face = v.PV(30) + v.PV(42) + v.PV(44);
    const double t = std::tan((v.PV(76) - 90) * kDegToRad);
    const double foot = end - v.PV(80), top = foot + (v.PV(19) / 2 - v.PV(82)) * t;
    const double low = top - (v.PV(19) / 2 - v.PV(83)) * t;
    // The step's turns off the shaft's lines above and below the axis.
    const double up = std::atan2(std::fabs(v.PV(19) / 2 - v.PV(82)), top - foot);
    const double down = std::atan2(std::fabs(v.PV(19) / 2 - v.PV(83)), top - low);
    auto fil = [](int32_t k, double r) { return "V(" + std::to_string(k) + ") = " + Num(r); };
    struct Run {
        std::string what;
        double length, need;
        std::string fillets;
    };
    const Run runs[] = {
        {"the shaft's thick part above the axis, from its shoulder V(30) + V(42) + V(33) = " + Num(shoulder) +
             " to the conical step's foot V(30) + V(34) + V(37) - V(80) = " + Num(foot),
         foot - shoulder, v.PV(33) + filletRun(v.PV(75), up), fil(33, v.PV(33)) + " and " + fil(75, v.PV(75))},
        {"the conical step above the axis, from V(82) = " + Num(v.PV(82)) + " to V(19)/2 = " + Num(v.PV(19) / 2),
         std::hypot(top - foot, v.PV(19) / 2 - v.PV(82)), filletRun(v.PV(75) + v.PV(77), up),
         fil(75, v.PV(75)) + " and " + fil(77, v.PV(77))},
        {"the shaft's end beyond the conical step above the axis, to V(30) + V(34) + V(37) = " + Num(end), end - top,
         filletRun(v.PV(77), up), fil(77, v.PV(77))},
        {"the shaft's end beyond the conical step below the axis, to V(30) + V(34) + V(37) = " + Num(end), end - top,
         filletRun(v.PV(77), down), fil(77, v.PV(77))},
        {"the conical step below the axis, from V(19)/2 = " + Num(v.PV(19) / 2) + " to V(83) = " + Num(v.PV(83)),
         std::hypot(top - low, v.PV(19) / 2 - v.PV(83)), filletRun(v.PV(75) + v.PV(77), down),
         fil(75, v.PV(75)) + " and " + fil(77, v.PV(77))},
        {"the shaft's thick part below the axis, from the conical step to the end plate's face V(30) + V(42) + "
         "V(44) = " +
             Num(face),
         low - face, filletRun(v.PV(75), down) + v.PV(22), fil(75, v.PV(75)) + " and " + fil(22, v.PV(22))},
    };
    for (const Run& run : runs)
        if (run.need > run.length + 1e-9 * std::fabs(end))
            Refuse(routine, run.what + " (V(76) = " + Num(v.PV(76)) + " degrees) is " + Num(run.length) +
                                " long and must take its fillets " + run.fillets + ", which take " + Num(run.need) +
                                " of it");
}

void checkSweep(const char* routine, const Gh9View& v) {
    RequireAngleBetween(routine, "sweep of the housing's bottom arc V(61)", v.PV(61), -90, 90);
}

}  // namespace tivrend::ta::gh9
