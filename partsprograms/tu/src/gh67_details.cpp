// The two small details that the IVTUGH6KT and IVTUGH7KT views place many times: each about a
// vertical centre line through its point, each placement an empty group and a group of its lines,
// both fixed. A caller that turned the reference position turns the detail with it.
#include <cmath>
#include <cstdint>
#include <string>

#include "draw2d.h"
#include "gh67_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The flanks' horizontal run over the rise, by the angle in degrees.
double run(double rise, double angle) { return rise / std::tan(angle * kDegToRad); }

// An empty group, then the group the details are drawn into (left open).
int32_t emptyThenOpen(int32_t& details) {
    const int32_t empty = openGroup();
    closeGroup(empty);
    details = openGroup();
    return empty;
}

}  // namespace

void RequireFlankAngle(const char* routine, double angle) {
    RequireAngleBetween(routine, "flank angle V(39)", angle, 0, 180);
}

Offset2d OffsetFrom(int32_t base, int32_t point) {
    double x = 0, y = 0, z = 0, bx = 0, by = 0, bz = 0;
    CARPNT(&point, &x, &y, &z);
    CARPNT(&base, &bx, &by, &bz);
    return {x - bx, y - by};
}

void IVTUGH6KT_VIEW27_PART1(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* angle,
                            double* B, double* H1, double* H2) {
    RequireFlankAngle("IVTUGH6KT_VIEW27_PART1", *angle);
    const int32_t w = *width, f = *font;
    setDefaults(f, w);
    const double h = *H1 - *H2, t = run((*D1 - *D2) / 2, *angle), b = *B / 2;
    auto P = [&](double dx, double dy) { return at(*point, dx, dy); };
    const int32_t P1 = P(0, 0), P2 = P(-b - t, 0), P3 = P(-b, h), P4 = P(-b - t, h), P5 = P(0, -3), P6 = P(0, h + 3),
                  P7 = P(b + t, 0), P8 = P(b, h), P9 = P(b + t, h);

    int32_t details = 0;
    const int32_t empty = emptyThenOpen(details);
    line(P1, P1);
    line(P2, P3);
    setDefaultWidth(2);
    line(P2, P4);
    setDefaults(kCentreFont, 2);
    line(P5, P6);
    setDefaults(f, 1);
    line(P7, P8);
    setDefaultWidth(2);
    line(P7, P9);
    closeGroup(details);
    fixAll({empty, details});
}

void IVTUGH6KT_VIEW3_PART1(int32_t* width, int32_t* font, int32_t* point, double* W, double* D1, double* D2,
                           double* angle, double* B) {
    RequireFlankAngle("IVTUGH6KT_VIEW3_PART1", *angle);
    setDefaults(*font, *width);
    const double h = (*D1 - *D2) / 2, s = run(h, *angle), w = *W / 2, b = *B / 2;
    auto P = [&](double dx, double dy) { return at(*point, dx, dy); };
    const int32_t P2 = P(-w, 0), P3 = P(-w - s, h), P4 = P(-b, h), P5 = P(w, 0), P6 = P(w + s, h), P7 = P(b, h),
                  P8 = P(0, -3), P9 = P(0, h + 3);

    int32_t details = 0;
    const int32_t empty = emptyThenOpen(details);
    const int32_t leftFlank = line(P2, P3), leftTop = line(P3, P4);
    fillet(leftFlank, leftTop, 1.5);
    const int32_t rightFlank = line(P5, P6), rightTop = line(P6, P7);
    fillet(rightFlank, rightTop, 1.5);
    setDefaults(kCentreFont, kCentreWidth);
    line(P8, P9);
    closeGroup(details);
    fixAll({empty, details});
}

}  // namespace tivrend::tu
