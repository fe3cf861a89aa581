/*
 * Brackets a view's drawing between saved and restored global settings, and wraps the 2D calls the
 * view routines share. A ViewFrame sets its state when built, adds up its raises, and undoes both
 * when it goes out of scope. The free functions work on entity numbers and keep nothing between
 * calls.
 */
#include "kg_view.h"

#include <cstddef>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy::kg {

namespace {
int32_t constr = draw2d::kConstruction;
void hiddenMode(int32_t mode) {
    int32_t none = 0;
    HIDENT(&none, nullptr, &mode);
}
}  // namespace

ViewFrame::ViewFrame(int32_t width, int32_t font) : width_(width), font_(font) {
    draw2d::setDefaults(font_, width_);
    // Read before the next line overwrites it, so that the destructor can put the earlier mode
    // back.
    GETHID(&hidden_);
    hiddenMode(2);
}

ViewFrame::~ViewFrame() {
    hiddenMode(hidden_);
    // DEFRVL takes a step, not a level, so the summed raises come off in one call: two raises give
    // -2.
    double lower = -raised_;
    if (raised_ != 0) DEFRVL(&lower);
    draw2d::setDefaults(font_, width_);
}

void ViewFrame::raise() {
    double one = 1.0;
    DEFRVL(&one);
    raised_ += 1.0;
}

int32_t fillet(int32_t first, int32_t second, double radius) { return draw2d::fillet(first, second, radius); }
int32_t startOf(int32_t entity) { return PNTBEN(&entity, &constr); }
int32_t endOf(int32_t entity) { return PNTEEN(&entity, &constr); }

void outline(int32_t group) {
    int32_t one = 1;
    int32_t contour = CTRGEN(&one, &group, &constr);
    draw2d::silhouette(contour);
}

std::vector<int32_t> chain(const std::vector<int32_t>& points, bool closed) {
    std::vector<int32_t> lines;
    // Four points give four lines when closed, the last from point 3 back to point 0, and three
    // when open.
    const size_t n = closed ? points.size() : points.size() - 1;
    for (size_t i = 0; i < n; ++i) lines.push_back(draw2d::line(points[i], points[(i + 1) % points.size()]));
    return lines;
}

void fixAll(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size());
    FIXENT(&n, ids.data());
}

void centreLine(int32_t p, double hx, double hy, int32_t mode) {
    int32_t font = draw2d::kCentreFont, width = draw2d::kCentreWidth;
    LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &font, &width);
}

}  // namespace tivrend::sy::kg
