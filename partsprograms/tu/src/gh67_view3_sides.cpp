// The bodies of view 3 of IVTUGH6KT and IVTUGH7KT from size 30 on that stand between a long side
// of the housing plan and the unit's outer plane: an outline symmetric about the body's axis from
// x = 0 (or from X2, behind an end rectangle) to L = (U1 - U2)/2, with a lug on each side that ends
// in an arc of radius R about (L - R, +-Yc), drawn as a silhouette with its edge lines. The lower
// lug is the mirror image of the upper one; the lower edge lines are drawn from their own points.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "gh67_views.h"
#include "gh67_views_b.h"

namespace tivrend::tu {

using namespace draw2d;

namespace {

// The arguments of the body, by role: the end rectangle's height is 0 and X2 the start for the
// plain body.
struct Body {
    double U1, U2, R, Yc, X1, H1, H2, H3, E, X2;
    bool withEnd;
    double endHeight;
};

void drawBody(int32_t width, int32_t font, int32_t base, const Body& b) {
    setDefaults(font, width);
    auto Q = [&](double dx, double dy) { return at(base, dx, dy); };
    const double L = (b.U1 - b.U2) / 2, start = b.withEnd ? b.X2 : 0;
    const int32_t P1 = Q(0, 0), C = Q(L - b.R, b.Yc), V1 = normalAt(C, -1.0), V2 = normalAt(C, 1.0);
    const int32_t P3 = Q(b.X1, b.H1 / 2), P4 = Q(b.X2, b.H2 / 2);
    // A lug covering the edge's start P3 takes the tangent from the inner line's start P4 on its
    // outer side instead.
    const int32_t outerFrom = LugCovers(b.X1, b.H1 / 2, L - b.R, b.Yc, b.R) ? P4 : P3;
    const int32_t T1 = LugTangentPoint(outerFrom, b.R, V1), T2 = LugTangentPoint(P4, b.R, V2);
    const int32_t P7 = Q(L, b.H2 / 2 + b.E), P8 = Q(b.X2, -b.H2 / 2), P9 = Q(L, -(b.H2 / 2 + b.E)), P11 = Q(L, 0),
                  P12 = Q(start, -b.H1 / 2), P13 = Q(b.X1, -b.H1 / 2), P14 = Q(L, -b.H3 / 2), P15 = Q(L, b.H3 / 2);
    const int32_t from = b.withEnd ? Q(b.X2, 0) : P1;
    const int32_t X = line(P1, P11);
    const std::vector<int32_t> lowerHalf = {line(from, P12), line(P12, P13), line(P13, P14), line(P14, P11)};

    const int32_t G1 = openGroup();
    mirror(gather(lowerHalf), X);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    setDefaultWidth(2);
    const int32_t lug = arc(b.R, T1, T2, V1), flank1 = line(outerFrom, T1), flank2 = line(P4, T2);
    setDefaultWidth(1);
    line(P4, P7);
    line(P7, P15);
    line(P8, P9);
    line(P9, P14);
    if (!b.withEnd) {
        setDefaultWidth(2);
        line(P8, P4);
        setDefaultWidth(1);
    }
    mirror(flank1, X);
    mirror(flank2, X);
    mirror(lug, X);
    closeGroup(G2);
    fixAll({G1, G2});

    if (b.withEnd) EndRectangle(base, b.endHeight, b.X2);
}

}  // namespace

void IVTUGH6KT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    drawBody(*width, *font, *point,
             {a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11), a(12) - a(13) - a(14), a(15), false, 0});
}

void IVTUGH6KT_VIEW3_C(int32_t* width, int32_t* font, int32_t* point, const ViewArgs& a) {
    drawBody(*width, *font, *point,
             {a(4), a(5), a(6), a(7), a(8), a(9), a(10), a(11), a(14) - a(15) - a(16), a(13), true, a(12)});
}

}  // namespace tivrend::tu
