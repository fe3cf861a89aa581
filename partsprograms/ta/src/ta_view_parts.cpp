// Small pieces that several TA views draw alike.
#include "ta_view_parts.h"

#include <algorithm>
#include <cmath>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// Two points closer than this are one: the line between them has no length.
constexpr double kViewPartsNoLength = 1e-9;

}  // namespace

// An empty list leaves the drawing as it is: no group is gathered and nothing is mirrored.
void gatheredAndMirrored(const std::vector<int32_t>& elements, int32_t axis) {
    if (!elements.empty()) draw2d::mirror(draw2d::gather(elements), axis);
}

int32_t tangentFrom(int32_t from, int32_t circle) {
    int32_t mode = draw2d::kConstruction;
    return LINPTC(&from, &circle, &mode);
}

int32_t endOf(int32_t entity) {
    int32_t mode = draw2d::kConstruction;
    return PNTEEN(&entity, &mode);
}

// The half chord is sqrt(radius² - aside²). With along 100, aside 30 and radius 50 it is 40,
// giving 60; with along 20 the near crossing, -20, lies behind the start, so the far one at 60
// counts. A circle wholly behind gives a negative result, a missed one NaN.
double FirstCrossing(double along, double aside, double radius) {
    const double half = std::sqrt(radius * radius - aside * aside);
    return along - half >= 0 ? along - half : along + half;
}

double RunToCircle(double along, double aside, double radius, double length) {
    const double at = FirstCrossing(along, aside, radius);
    // NaN fails the comparison too, so a missed circle keeps the given length. A crossing at 60
    // turns length 50 into 61, while 80 stays.
    return at >= 0 && at > length ? at + 1 : length;
}

int32_t lineOrNone(int32_t a, int32_t b) {
    const auto [dx, dy] = draw2d::offsetFrom(b, a);
    return std::hypot(dx, dy) < kViewPartsNoLength ? 0 : draw2d::line(a, b);
}

// Takes the 0 that lineOrNone returns for a line of no length.
int32_t filletOrNone(int32_t first, int32_t second, double radius) {
    return first == 0 || second == 0 ? 0 : draw2d::fillet(first, second, radius);
}

int32_t filletAtCorner(int32_t from, int32_t corner, int32_t to, int32_t first, int32_t second, double radius) {
    const auto [ax, ay] = draw2d::offsetFrom(from, corner);
    const auto [bx, by] = draw2d::offsetFrom(to, corner);
    const double cross = ax * by - ay * bx, scale = std::hypot(ax, ay) * std::hypot(bx, by);
    // The cross product vanishes when both arms run along one line, leaving no corner to round.
    // The negated test also returns 0 for NaN.
    if (!(std::fabs(cross) > kViewPartsNoLength * std::max(1.0, scale))) return 0;
    return filletOrNone(first, second, radius);
}

// Clips the line by its fractions from and to; a point is inside a side where a·x + b·y + c is not
// negative.
HeldLine holdWithin(int32_t ref, std::initializer_list<Side> region, int32_t pa, const double* ea, int32_t pb,
                    const double* eb) {
    double from = 0, to = 1;
    // Each side: how far inside it the line starts and how that changes along the line; an end
    // within the tolerance outside stays where it is.
    for (const Side& side : region) {
        const double depth = side.a * ea[0] + side.b * ea[1] + side.c;
        const double change = side.a * eb[0] + side.b * eb[1] + side.c - depth;
        if (std::fabs(change) < 1e-12) {
            if (depth < -kKernelTolerance) return {};
        } else if (change > 0 && depth < -kKernelTolerance) {
            // For the side x >= 0, a line from x = -10 to 30 has depth -10 and change 40, so it
            // starts at 0.25.
            from = std::max(from, -depth / change);
        } else if (change < 0 && depth + change < -kKernelTolerance) {
            to = std::min(to, -depth / change);
        }
    }
    if (from <= 0 && to >= 1) return {pa, pb, true};
    if (!(to > from)) return {};
    auto point = [&](double f) { return draw2d::at(ref, ea[0] + f * (eb[0] - ea[0]), ea[1] + f * (eb[1] - ea[1])); };
    return {from > 0 ? point(from) : pa, to < 1 ? point(to) : pb, false};
}

// Only a cut line can have shrunk to a point here, so only that one is tested for length.
int32_t drawHeld(const HeldLine& l) { return l.a == 0 ? 0 : l.whole ? draw2d::line(l.a, l.b) : lineOrNone(l.a, l.b); }

}  // namespace tivrend::ta
