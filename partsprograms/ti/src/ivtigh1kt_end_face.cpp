// IVTIGH1KT_VIEW27_B: the plain end face seen along the shaft. The left side and the top of the
// octagon with their short lines to the shaft circle are built, and one corner cut; the rest are
// mirror images about the axes through the origin.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "ta_views.h"

namespace tivrend::ti {

using namespace draw2d;

void IVTIGH1KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* v31, double* v32, double* v30) {
    setDefaults(*font, *width);
    const int32_t o = *point;
    const double r = *v31 / 2, a = *v32 / 2, b = *v30 / 2;
    auto P = [o](double x, double y) { return at(o, x, y); };
    const int32_t normal = normalAt(at(o, 0, 0));
    const int32_t shaft = circle(r, normal);
    const int32_t p3 = P(-a, -b), p4 = P(r - a, -b), p5 = P(-a, b), p6 = P(r - a, b), p7 = P(-b, a), p8 = P(-b, a - r),
                  p9 = P(b, a), p10 = P(b, a - r), p11 = P(-r, 0), p12 = P(r, 0), p13 = P(0, r), p14 = P(0, -r);
    // Each search line runs from a corner of the octagon towards the centre and meets the circle on
    // its near side. A corner on or inside the circle has no edge in to it: its edges are left out.
    const bool edges = ta::CornerOutsideCircle(a, b, r);
    auto reach = [shaft, edges](int32_t from, int32_t to) {
        if (!edges) return 0;
        const int32_t search = line(from, to);
        return crossing(shaft, search);
    };
    const int32_t q1 = reach(p3, p4), q2 = reach(p5, p6), q3 = reach(p7, p8), q4 = reach(p9, p10);
    const int32_t horizontal = line(p11, p12), vertical = line(p13, p14);

    std::vector<int32_t> left, upper;
    if (edges) left.push_back(line(p3, q1));
    setDefaultWidth(2);
    left.push_back(line(p3, p5));
    setDefaultWidth(1);
    if (edges) {
        left.push_back(line(p5, q2));
        upper.push_back(line(p7, q3));
    }
    setDefaultWidth(2);
    upper.push_back(line(p7, p9));
    setDefaultWidth(1);
    if (edges) upper.push_back(line(p9, q4));

    const int32_t empty = openGroup();
    closeGroup(empty);
    const int32_t picture = openGroup();
    const int32_t leftSide = gather(left), top = gather(upper);
    mirror(leftSide, vertical);
    mirror(top, horizontal);
    circle(r, normal);
    setDefaultWidth(2);
    const int32_t cut = line(p5, p7);
    setDefaultWidth(1);
    const int32_t lowerLeft = mirror(cut, horizontal);
    mirror(cut, vertical);
    mirror(lowerLeft, vertical);
    closeGroup(picture);
    fixAll({empty, picture});
}

}  // namespace tivrend::ti
