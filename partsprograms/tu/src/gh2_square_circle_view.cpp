// The square-circle end outline: the upper left quadrant (two arcs of the circle, the square's
// side and top pieces and the corner fillet) mirrored into the three others, as one contour with
// its silhouette, and the two centre lines. A circle no wider than the square lies inside it: the
// outline is the square with its corners filleted; one reaching the square's corners (D >= B sqrt 2)
// holds the square: the outline is the circle.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "tu_views.h"

namespace tivrend::tu {

void MirrorQuarter(const std::vector<int32_t>& pieces, int32_t lx, int32_t ly) {
    using namespace draw2d;
    const int32_t quarter = gather(pieces);
    const int32_t right = mirror(quarter, ly);
    mirror(quarter, lx);
    mirror(right, lx);
}

void CloseWithCentreLines(int32_t outline, int32_t h1, int32_t h2, int32_t v1, int32_t v2) {
    using namespace draw2d;
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t centre = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(h1, h2);
    line(v1, v2);
    closeGroup(centre);
    fixAll({outline, centre});
}

}  // namespace tivrend::tu

void IVTUGH2KT_VIEW2_B(int32_t* width, int32_t* font, int32_t* point, double* D, double* B, double* R) {
    using namespace tivrend;
    using namespace tivrend::draw2d;
    const double d = *D, b = *B, r = *R;
    if (!(b > 0 && d > 0))
        Refuse("IVTUGH2KT_VIEW2_B", "the square B = " + Num(b) + " and the circle D = " + Num(d) + " must be above 0");
    const bool squareOnly = d <= b, circleOnly = d >= b * std::sqrt(2.0);
    if (squareOnly && !(r < b / 2))
        Refuse("IVTUGH2KT_VIEW2_B", "the corner fillets R = " + Num(r) + " of the square B = " + Num(b) +
                                        " (the circle D = " + Num(d) + " inside it) must be below B/2");
    setDefaults(*font, *width);
    const int32_t c = at(*point, 0, 0);
    const int32_t up = normalAt(c, 1.0), down = normalAt(c, -1.0);
    const int32_t s1 = at(*point, -b / 2, 0), k = at(*point, -b / 2, b / 2), s2 = at(*point, 0, b / 2);
    const int32_t e1 = at(*point, -d / 2, 0), e2 = at(*point, 0, d / 2);
    // The centre lines reach 3 past the outline.
    const double reach = std::max(d, b) / 2 + 3;
    const int32_t h1 = at(*point, -reach, 0), h2 = at(*point, reach, 0);
    const int32_t v1 = at(*point, 0, -reach), v2 = at(*point, 0, reach);

    const int32_t round = circle(d / 2, up);
    const bool bulges = !squareOnly && !circleOnly;
    const int32_t q1 = bulges ? crossing(round, line(s1, k)) : s1, q2 = bulges ? crossing(round, line(k, s2)) : s2;
    const int32_t lx = line(c, e1), ly = line(c, e2);
    int32_t outline = 0;
    if (circleOnly) {
        outline = openGroup();
        circle(d / 2, up);
    } else {
        std::vector<int32_t> pieces;
        if (bulges) pieces = {arc(d / 2, e1, q1, down), arc(d / 2, q2, e2, down)};
        const int32_t top = line(k, q2), side = line(q1, k);
        pieces.insert(pieces.end(), {top, side, fillet(side, top, r)});
        outline = openGroup();
        tu::MirrorQuarter(pieces, lx, ly);
    }
    tu::CloseWithCentreLines(outline, h1, h2, v1, v2);
}
