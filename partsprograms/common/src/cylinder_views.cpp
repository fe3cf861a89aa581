// Cylinders seen from the side and a drilled blind hole in section.
#include <cmath>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

using namespace tivrend::draw2d;

namespace {

// The body of length A and diameter D from P along +x (direction 1) or -x (-1), its axis line
// centred at P + (centre, 0) with half length halfAxis, and its silhouette.
void cylinderSide(int32_t point, int32_t width, int32_t font, double A, double D, double direction, double centre,
                  double halfAxis) {
    setDefaults(font, width);
    // The sign goes into the length alone: A = 40 with direction -1 puts the far end at x = -40,
    // while centre must come in already signed.
    double length = direction * A;
    int32_t axis = line(point, at(point, length, 0.0));
    int32_t middle = at(point, centre, 0.0);
    // The corners on the +y side are computed and the -y ones mirrored from them, so the axis line
    // must exist first.
    int32_t farCorner = at(point, length, D / 2), nearCorner = at(point, 0.0, D / 2);
    int32_t farMirror = mirror(farCorner, axis), nearMirror = mirror(nearCorner, axis);
    int32_t body = openGroup();
    polygon({farCorner, nearCorner, nearMirror, farMirror, farCorner});
    closeGroup(body);
    double zero = 0.0;
    int32_t horizontal = 1, centreFont = kCentreFont, centreWidth = kCentreWidth;
    LIN_CENTER_CROSS(&middle, &halfAxis, &zero, &horizontal, &centreFont, &centreWidth);
    silhouette(body);
    fix(body);
}

}  // namespace

void CYL_SIDE_VIEW(int32_t* point, int32_t* width, int32_t* font, double* A, double* D) {
    cylinderSide(*point, *width, *font, *A, *D, 1.0, *A / 2, 1.3 * *A / 2);
}

void CYL_SIDE_VIEW_NEG(int32_t* point, int32_t* width, int32_t* font, double* A, double* D) {
    cylinderSide(*point, *width, *font, *A, *D, -1.0, -*A / 2, 1.3 * *A / 2);
}

// The centre line allows for a stretch C behind P that is not drawn here: A = 50 and C = 10 span
// -10 to 50, so the centre is 20 and the half length 1.3 * 30 = 39.
void CYL_SIDE_VIEW_EXT(int32_t* point, int32_t* width, int32_t* font, double* A, double* D, double* C) {
    cylinderSide(*point, *width, *font, *A, *D, 1.0, (*A - *C) / 2, 1.3 * (*A + *C) / 2);
}

void PGN_CHAMFER_OUTLINE(int32_t* font, int32_t* width, int32_t* point, double* L, double* H, int32_t* contour) {
    setDefaults(*font, *width);
    double h = *L / 2;
    int32_t a = at(*point, h, 0.0), b = at(*point, h, *H);
    // Stepping back by h from b puts the tip on the axis: with L = 20, b lies at x = 10 and c at x
    // = 0.
    int32_t c = at(b, -h, h * std::tan(tivrend::kRad30));
    int32_t d = at(*point, -h, *H), e = at(*point, -h, 0.0);
    int32_t mouthOpen = openGroup();
    polygon({a, b, c, d, e});
    closeGroup(mouthOpen);
    // This closed ring, its mouth edge running through point, serves the contour; the group fixed
    // below leaves that edge out.
    int32_t closed = polygon({*point, a, b, c, d, e, *point});
    int32_t one = 1, constr = kConstruction;
    *contour = CTRGEN(&one, &closed, &constr);
    int32_t bottom = openGroup();
    line(b, d);
    closeGroup(bottom);
    silhouette(*contour);
    fix(mouthOpen);
    fix(bottom);
}
