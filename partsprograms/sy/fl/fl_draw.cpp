/*
 * Lets the flange views pass plain values to drawing entry points that take addresses: arguments
 * are copied into locals, and entity numbers come back as results. The repeated copies are all
 * built on turned, and the lists keep the order of creation.
 */
#include "fl_draw.h"

#include <cstddef>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::fldraw {

using namespace tivrend::draw2d;

int32_t turned(int32_t entity, int32_t about, double angle) {
    double zero = 0;
    int32_t e = entity, o = about, mode = kConstruction;
    return DUPROT(&e, &o, &angle, &zero, &zero, &mode);
}

void turnInPlace(int32_t entity, int32_t about, double angle) {
    double zero = 0;
    int32_t e = entity, o = about;
    ROTENT(&e, &o, &angle, &zero, &zero);
}

std::vector<int32_t> copiesOf(int32_t entity, int32_t about, double angle, int n) {
    std::vector<int32_t> ids;
    // Each copy starts from the previous one, so an angle of 30 and n = 3 give 30, 60 and 90
    // degrees. The original is not in the list, unlike in fourOf, and n of 0 or less gives an
    // empty list.
    for (int32_t e = entity; n-- > 0;) ids.push_back(e = turned(e, about, angle));
    return ids;
}

std::vector<int32_t> fourOf(int32_t entity, int32_t about, double angle) {
    std::vector<int32_t> ids{entity};
    for (int i = 0; i < 3; ++i) ids.push_back(turned(ids.back(), about, angle));
    return ids;
}

// The total and the level must grow by the same step, so views should not raise the level
// directly.
void nextLevel(double* total, double step) {
    *total += step;
    raiseLevel(step);
}

void cross(int32_t P, double h) {
    int32_t p = P, both = 2, five = kCentreFont, two = kCentreWidth;
    LIN_CENTER_CROSS(&p, &h, &h, &both, &five, &two);
}

void silCircle(int32_t W, int32_t F, int32_t P, double D) {
    int32_t w = W, f = F, p = P;
    SIL_CIRCLE(&w, &f, &p, &D);
}

int32_t vector(int32_t P, int32_t Q) {
    int32_t p = P, q = Q;
    return VECGEN(&p, &q);
}

std::vector<int32_t> path(const std::vector<int32_t>& points) {
    std::vector<int32_t> lines;
    // Fewer than two points give no line.
    for (size_t i = 1; i < points.size(); ++i) lines.push_back(draw2d::line(points[i - 1], points[i]));
    return lines;
}

Offset offsetOf(int32_t P, int32_t Q) {
    double px = 0, py = 0, pz = 0, qx = 0, qy = 0, qz = 0;
    int32_t p = P, q = Q;
    CARPNT(&p, &px, &py, &pz);
    CARPNT(&q, &qx, &qy, &qz);
    return {px - qx, py - qy};
}

int32_t foot(int32_t P, int32_t curve) {
    int32_t p = P, c = curve, mode = kConstruction;
    return PNTPEN(&p, &c, &mode);
}

}  // namespace tivrend::sy::fldraw
