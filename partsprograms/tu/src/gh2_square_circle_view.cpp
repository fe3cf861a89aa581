// The square-circle end outline: the upper left quadrant (two arcs of the circle, the square's
// side and top pieces and the corner fillet) mirrored into the three others, as one contour with
// its silhouette, and the two centre lines. The circle meets the square's sides only for
// B < D < B sqrt 2; other values are refused before anything is made.
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

void IVTUGH2KT_VIEW2_B(int32_t* width, int32_t* font, int32_t* point, double* D, double* B, double* R) {
    using namespace tivrend;
    using namespace tivrend::draw2d;
    const double d = *D, b = *B, r = *R;
    if (!(b > 0 && d > b && d < b * std::sqrt(2.0)))
        Refuse("IVTUGH2KT_VIEW2_B",
               "the circle D = " + Num(d) + " meets the square's sides only for B = " + Num(b) + " < D < B sqrt 2");
    setDefaults(*font, *width);
    const int32_t c = at(*point, 0, 0);
    const int32_t up = normalAt(c, 1.0), down = normalAt(c, -1.0);
    const int32_t s1 = at(*point, -b / 2, 0), k = at(*point, -b / 2, b / 2), s2 = at(*point, 0, b / 2);
    const int32_t e1 = at(*point, -d / 2, 0), e2 = at(*point, 0, d / 2);
    const int32_t h1 = at(*point, -d / 2 - 3, 0), h2 = at(*point, d / 2 + 3, 0);
    const int32_t v1 = at(*point, 0, -d / 2 - 3), v2 = at(*point, 0, d / 2 + 3);

    const int32_t round = circle(d / 2, up);
    const int32_t q1 = crossing(round, line(s1, k)), q2 = crossing(round, line(k, s2));
    const int32_t lx = line(c, e1), ly = line(c, e2);

    const int32_t a1 = arc(d / 2, e1, q1, down), a2 = arc(d / 2, q2, e2, down);
    const int32_t top = line(k, q2), side = line(q1, k);
    const int32_t corner = fillet(side, top, r);
    const int32_t outline = openGroup();
    const int32_t quarter = gather({a1, a2, top, side, corner});
    const int32_t right = mirror(quarter, ly);
    mirror(quarter, lx);
    mirror(right, lx);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t centre = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(h1, h2);
    line(v1, v2);
    closeGroup(centre);
    fixAll({outline, centre});
}
