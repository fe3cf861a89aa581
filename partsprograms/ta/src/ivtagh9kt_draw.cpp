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

double coneStepLength(const Gh9View& v) {
    // Along the shaft the step runs |V(19) - V(14)| / (2 |tan(180 - V(76))|); straight up at 90.
    const double run = v.PV(76) == 90 ? 0 : coneStepRun(v.PV(14), v.PV(19), v.PV(76));
    // One whose angle carries its top to the shaft's end or past it rises to the model's top V(81)
    // before the end, as the model's does (every code holds V(81) above 0 and the foot V(80) past it).
    return run < v.PV(80) ? run : v.PV(80) - v.PV(81);
}

double coneStepFillets(const Gh9View& v) {
    const double shoulder = v.PV(14), end = v.PV(19);
    const double run = coneStepLength(v);
    const double rise = 0.5 * std::fabs(end - shoulder), turn = std::atan2(rise, run);
    // Each fillet takes filletRun of the step's turn from both lines at its corner: both share the
    // step, the top's V(77) the end beyond it.
    const double length = std::hypot(run, rise), need = filletRun(v.PV(75) + v.PV(77), turn);
    const double beyond = v.PV(80) - run, second = filletRun(v.PV(77), turn);
    double f = 1;
    if (need > length) f = std::min(f, 0.999 * length / need);
    if (second > beyond) f = std::min(f, 0.999 * beyond / second);
    return f;
}

namespace {

using XY = std::array<double, 2>;

// The radii of the corners of the polyline (its first and last points are ends, their radii
// unused), each cut down where the lines it lies between are too short for the fillets at both
// their ends: the two fillets of a line share it in proportion to their runs.
std::vector<double> fittedRadii(const std::vector<XY>& pts, std::vector<double> radii, std::vector<double>* runs) {
    const size_t n = pts.size();
    std::vector<double> run(n, 0), factor(n, 1);
    for (size_t i = 1; i + 1 < n; ++i) {
        const double ax = pts[i][0] - pts[i - 1][0], ay = pts[i][1] - pts[i - 1][1];
        const double bx = pts[i + 1][0] - pts[i][0], by = pts[i + 1][1] - pts[i][1];
        const double turn = std::fabs(std::atan2(ax * by - ay * bx, ax * bx + ay * by));
        run[i] = filletRun(radii[i], turn);
    }
    // A point on the line through its neighbours is no corner: the fillets at the corners either
    // side of it share the whole line.
    std::vector<size_t> corners{0};
    for (size_t i = 1; i + 1 < n; ++i)
        if (run[i] > 0 || radii[i] == 0) corners.push_back(i);
    corners.push_back(n - 1);
    for (size_t k = 0; k + 1 < corners.size(); ++k) {
        const size_t i = corners[k], j = corners[k + 1];
        const double length = std::hypot(pts[j][0] - pts[i][0], pts[j][1] - pts[i][1]);
        const double need = run[i] + run[j];
        if (need > length) {
            // A hair inside the line, so that the fillets do not meet in one point.
            const double f = 0.999 * length / need;
            factor[i] = std::min(factor[i], f);
            factor[j] = std::min(factor[j], f);
        }
    }
    for (size_t i = 0; i < n; ++i) radii[i] *= factor[i], run[i] *= factor[i];
    *runs = run;
    return radii;
}

XY between(XY a, XY b, double f) { return {a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1])}; }

// One side of the shaft from where it leaves the housing at x = `from`: its foot, top and end
// (x along the shaft, y off the axis), the foot and top moved onto what shows of the shaft: 0 as
// they are, 1 the foot on the cone's visible part, 2 foot and top on the end diameter.
struct Leaving {
    std::array<XY, 3> p;
    int hidden;
};
Leaving leaving(double from, XY foot, XY top, XY end) {
    if (foot[0] > from) return {{XY{from, foot[1]}, foot, top}, 0};
    if (top[0] > from) {
        const XY start{from, foot[1] + (from - foot[0]) / (top[0] - foot[0]) * (top[1] - foot[1])};
        return {{start, between(start, top, 0.5), top}, 1};
    }
    const XY start{from, top[1]};
    return {{start, between(start, end, 1.0 / 3), between(start, end, 2.0 / 3)}, 2};
}

// The side's three points and their fillets, fitted with the corners before it (`before`, their
// radii `beforeR`) and its end corner (no fillet). A point moved onto a line is no corner: it is
// put between the tangent points of the fillets at that line's ends, so that no piece of the line
// is left beyond a fillet.
struct Side {
    std::array<XY, 3> p;
    std::array<double, 3> r;
};
Side fittedSide(std::vector<XY> pts, std::vector<double> radii, const Leaving& l, std::array<double, 3> r, XY end) {
    const size_t k = pts.size();
    pts.insert(pts.end(), l.p.begin(), l.p.end());
    pts.push_back(end);
    radii.insert(radii.end(), r.begin(), r.end());
    radii.push_back(0);
    std::vector<double> run;
    const std::vector<double> fit = fittedRadii(pts, radii, &run);
    Side side{l.p, {fit[k], fit[k + 1], fit[k + 2]}};
    const XY start = l.p[0];
    if (l.hidden == 1) {
        const double a = run[k], b = run[k + 2];
        side.p[1] = between(start, l.p[2], a + b > 0 ? a / (a + b) : 0.5);
    } else if (l.hidden == 2) {
        const double length = std::hypot(end[0] - start[0], end[1] - start[1]);
        const XY t = between(start, end, length > 0 ? run[k] / length : 0);
        side.p[1] = between(t, end, 1.0 / 3);
        side.p[2] = between(t, end, 2.0 / 3);
    }
    return side;
}

}  // namespace

ShaftSide shaftSide(const char* routine, const Gh9View& v) {
    const double h = v.PV(12), shoulder = v.PV(30) + v.PV(42) + v.PV(33), face = v.PV(30) + v.PV(42) + v.PV(44);
    // The step runs towards the shaft's end, widening to it or narrowing, above the axis from the
    // main radius V(82) and below it from V(83) to the end's V(19)/2, at the angle V(76) between its
    // face and the axis.
    const double end = v.PV(30) + v.PV(34) + v.PV(37), rise = std::fabs(v.PV(19) / 2 - v.PV(82)), foot = end - v.PV(80);
    double t = std::fabs(std::tan((v.PV(76) - 90) * kDegToRad)), top = foot + rise * t;
    // Where the angle carries the step's top past the shaft's end, the step rises to the model's top
    // V(81) before the end, as the model's does, and the lower side at the same slope (every code
    // holds the top between the end and the foot V(80)).
    if (!(top <= end)) {
        top = end - v.PV(81);
        t = rise > 0 ? (top - foot) / rise : 0;
    }
    const double low = top - std::fabs(v.PV(19) / 2 - v.PV(83)) * t;
    if (!(shoulder < end && face < end))
        Refuse(routine, "the shaft must leave the housing before its end V(30) + V(34) + V(37) = " + Num(end) +
                            ": its shoulder V(30) + V(42) + V(33) = " + Num(shoulder) +
                            ", the end plate's face V(30) + V(42) + V(44) = " + Num(face));
    const double yM = h + v.PV(82), yE = h + v.PV(19) / 2, yL = h - v.PV(83), yB = h - v.PV(19) / 2;
    ShaftSide s;
    // The fillets with their neighbours: above, from the housing's top corner P10 (radius 1) to the
    // end's corner P14; below, from the end plate's lower corner P19 along the thick part on V(83)
    // and up the step to the end's corner P15.
    const double yT = h + 0.5 * v.PV(39);
    const Side up =
        fittedSide({{shoulder - 1, yT}, {shoulder, yT}}, {0, 1}, leaving(shoulder, {foot, yM}, {top, yE}, {end, yE}),
                   {v.PV(33), v.PV(75), v.PV(77)}, {end, yE});
    const Side down = fittedSide({{face, -v.PV(45)}}, {0}, leaving(face, {low, yL}, {top, yB}, {end, yB}),
                                 {v.PV(22), v.PV(75), v.PV(77)}, {end, yB});
    s.up = up.p;
    s.upR = up.r;
    s.low = {down.p[2], down.p[1], down.p[0]};
    s.lowR = {down.r[2], down.r[1], down.r[0]};
    s.lowFoot = low;
    return s;
}

void checkSweep(const char* routine, const Gh9View& v) {
    RequireAngleBetween(routine, "sweep of the housing's bottom arc V(61)", v.PV(61), -90, 90);
}

}  // namespace tivrend::ta::gh9
