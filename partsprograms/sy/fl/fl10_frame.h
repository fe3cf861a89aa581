// The frame the IVSYFL10KT views draw in: points from R, circles about a point, the centre and
// default styles, and the view levels, each a tenth in front of the one before, counted in the
// root's running total.
#pragma once
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "fl_draw.h"

namespace tivrend::sy::fl10 {

// The side a side view looks from.
enum class Side { left, top, right };

struct Frame {
    int32_t W, F, R;
    double* VV;

    int32_t P(double x, double y) const { return draw2d::at(R, x, y); }
    int32_t circleAbout(double r, int32_t c, double dz = 1) const { return draw2d::circle(r, draw2d::normalAt(c, dz)); }
    void centreStyle() const { draw2d::setDefaults(draw2d::kCentreFont, draw2d::kCentreWidth); }
    void defaultStyle() const { draw2d::setDefaults(F, W); }
    void level() const { fldraw::nextLevel(VV, fldraw::kTenthLevel); }
    // The closed polygon of lines through the points, as a group of its own.
    int32_t closedGroup(const std::vector<int32_t>& points) const {
        const int32_t g = draw2d::openGroup();
        draw2d::closedLines(points);
        draw2d::closeGroup(g);
        return g;
    }
    // The group of the lines between the pairs of points, in this order.
    int32_t linesGroup(const std::vector<std::pair<int32_t, int32_t>>& pairs) const {
        const int32_t g = draw2d::openGroup();
        for (auto [a, b] : pairs) draw2d::line(a, b);
        draw2d::closeGroup(g);
        return g;
    }
    // The top view's box one level in front, silhouetted and added to the view's groups, and the
    // opening S32 across and the circle 68 across about the box's centre; the caller fixes the
    // two circles after the groups.
    std::vector<int32_t> topOpening(std::vector<int32_t>& groups, const std::vector<int32_t>& box, int32_t centre,
                                    double S32) const {
        level();
        const int32_t g = closedGroup(box);
        draw2d::contourSilhouette(g);
        groups.push_back(g);
        return {draw2d::circle(S32 / 2, centre), draw2d::circle(34, centre)};
    }
    // The axis line along x, centred at (x, 0) with the half length h.
    void axisLine(double x, double h) const { draw2d::centreLine(P(x, 0), h, 0, 1); }
};

// The tangent of 20 degrees, the angle taken as a single-precision number of radians.
inline const double kTan20 = std::tan(static_cast<double>(0.34906585f));

// Single-precision factors of the side views, as doubles.
inline double f32(float f) { return static_cast<double>(f); }

}  // namespace tivrend::sy::fl10
