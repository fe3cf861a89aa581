// Centre lines, circles with centre lines, threads end-on and simple silhouettes.
#include <cmath>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

using namespace tivrend::draw2d;

// hx and hy are measured from the point to each end, so a line is twice as long. The end points
// are made before the group opens; the lines drawn inside it get their font and width before the
// group is fixed.
void LIN_CENTER_CROSS(int32_t* point, double* hx, double* hy, int32_t* mode, int32_t* font, int32_t* width) {
    int32_t left = at(*point, -*hx, 0.0), right = at(*point, *hx, 0.0);
    int32_t top = at(*point, 0.0, *hy), bottom = at(*point, 0.0, -*hy);
    int32_t group = openGroup();
    std::vector<int32_t> lines = crossLines({left, right, top, bottom}, *mode);
    setFont(lines, *font);
    setWidth(lines, *width);
    closeGroup(group);
    fix(group);
}

// The defaults change on the way: the caller's font and width for the thread, the centre font for
// the cross, then the caller's values again, which stay in force on return.
void THREAD_END_VIEW(int32_t* point, double* dc, double* dn, int32_t* mode, int32_t* font, int32_t* width,
                     int32_t* lineWidth, int32_t* group) {
    setDefaults(*font, *width);
    int32_t xPoint = at(*point, 1.0, 0.0), planePoint = at(*point, 0.0, 1.0);
    int32_t system = LCSGEN(point, &xPoint, &planePoint);
    int32_t normal = normalAt(*point);
    CrossEnds ends = crossEnds(*point, *dc);
    *group = openGroup();
    // The arc spans 337.5 - 67.5 = 270 degrees, and its open quarter contains the direction of
    // xPoint.
    double radius = *dn / 2, start = 67.5, end = 337.5;
    int32_t constr = kConstruction;
    int32_t threeQuarters = ARCR2A(&radius, &start, &end, &system, &constr);
    setWidth({threeQuarters}, 2);
    circle(*dc / 2, normal);
    setDefaults(kCentreFont, *lineWidth);
    crossLines(ends, *mode);
    setDefaults(*font, *width);
    closeGroup(*group);
}

// Here font and width go to the circle only; the cross gets the fixed centre font and width.
void CIR_CENTER_LINES(int32_t* point, double* D, int32_t* mode, int32_t* font, int32_t* width, int32_t* group) {
    int32_t normal = normalAt(*point);
    CrossEnds ends = crossEnds(*point, *D);
    *group = openGroup();
    int32_t c = circle(*D / 2, normal);
    setFont({c}, *font);
    setWidth({c}, *width);
    std::vector<int32_t> lines = crossLines(ends, *mode);
    setFont(lines, kCentreFont);
    setWidth(lines, kCentreWidth);
    closeGroup(*group);
}

void CIR_CENTER_LINES_GRP(int32_t* point, int32_t* width, int32_t* font, int32_t* lineWidth, int32_t* lineFont,
                          double* D, int32_t* mode, int32_t* contourFlag, int32_t* circleOut, int32_t* contour,
                          int32_t* group) {
    // The sign of D only turns the normal over: D = -20 draws a circle of radius 10 on the
    // reversed normal.
    int32_t normal = normalAt(*point, *D < 0 ? -1.0 : 1.0);
    double d = std::fabs(*D);
    *circleOut = circle(d / 2, normal);
    if (*contourFlag > 0) {
        int32_t one = 1, constr = kConstruction;
        *contour = CTRGEN(&one, circleOut, &constr);
    }
    setFont({*circleOut}, *font);
    setWidth({*circleOut}, *width);
    // With another mode no lines are drawn and group keeps the value the caller gave it; contour
    // likewise is written only for a positive contourFlag.
    if (*mode != 1 && *mode != 2 && *mode != 3) return;
    std::vector<int32_t> lines = crossLines(crossEnds(*point, d), *mode);
    setFont(lines, *lineFont);
    setWidth(lines, *lineWidth);
    *group = gather(lines);
}

void SIL_CIRCLE(int32_t* width, int32_t* font, int32_t* point, double* D) {
    setDefaults(*font, *width);
    int32_t c = circle(*D / 2, normalAt(*point));
    silhouette(c);
    fix(c);
}

// The point is the middle of the bottom side, not the rectangle's centre: B = 40 and H = 20 reach
// from -20 to 20 across and from 0 to 20 up.
void SIL_RECT_CENTERED(int32_t* width, int32_t* font, int32_t* point, double* B, double* H) {
    setDefaults(*font, *width);
    double half = *B / 2;
    int32_t bottomLeft = at(*point, -half, 0.0), bottomRight = at(*point, half, 0.0);
    int32_t topLeft = at(*point, -half, *H), topRight = at(*point, half, *H);
    int32_t group = openGroup();
    line(bottomLeft, topLeft);
    line(topLeft, topRight);
    line(topRight, bottomRight);
    line(bottomRight, bottomLeft);
    closeGroup(group);
    silhouette(group);
    fix(group);
}
