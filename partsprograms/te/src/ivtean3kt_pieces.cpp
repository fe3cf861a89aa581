// IVTEAN3KT view pieces: the octagonal boss about the shaft seen end-on, and a stepped hub with
// bore and shoulder seen from the side that the library offers to the views of the series. Each
// draws relative to the reference point on the axis.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtean3kt.h"
#include "ivtean_housing_views.h"

namespace tivrend::te {

using namespace tivrend::draw2d;

// Builds the axis line and the boss construction first, then draws the boss into one group and
// fixes it. The axis spans S/2 either side of the reference point, and S/2 is also the last entry
// of the size.
void IVTEAN3KT_VIEW4_PART1(int32_t* ref, int32_t* width, int32_t* font, double* S, double* F, double* B, double* D,
                           double* R) {
    setDefaults(*font, *width);
    const int32_t P0 = *ref;
    const int32_t Y = line(at(P0, 0, *S / 2), at(P0, 0, -*S / 2));
    const BossSize size{*S, *F, *B, *D, *R, *S / 2};
    const Boss o = bossConstruction(P0, Y, size);
    // Construction comes before this call because a point made inside an open group would be
    // drawn.
    const int32_t group = openGroup();
    boss(o, size);
    closeGroup(group);
    fix(group);
}

// Places the upper half's points from the reference point, mirrors them across the axis X, then
// draws two groups: G1 the closed outline, G2 the edges inside it and the rounded lines.
void IVTE_VIEW7_PART1(int32_t* ref, int32_t* width, int32_t* font, int32_t* K, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15) {
    setDefaults(*font, *width);
    const int32_t P0 = *ref;
    const bool emphasised = *K == 7;
    const double L = *a10 - *a9, shoulder = *a10 - *a11;
    const int32_t P1 = at(P0, L, 0), X = line(P0, P1), P2 = at(P0, L / 2, 0);
    (void)P2;
    const int32_t P3 = at(P0, L, *a5 / 2), P4 = at(P0, shoulder, *a8 / 2), P5 = at(P0, shoulder, *a7 / 2),
                  P6 = at(P0, 0, *a7 / 2);
    const int32_t M1 = mirror(P6, X), M2 = mirror(P5, X), M3 = mirror(P4, X), M4 = mirror(P3, X);
    const int32_t P7 = at(P0, L, *a8 / 2), D1 = line(P4, P7);
    const int32_t P8 = at(P0, *a15, *a8 / 2 - *a15), D2 = line(P3, P8);
    // The slant from P3 to P8 is cut at height a8/2. With L = 35, a5 = 60, a8 = 40 and a15 = 5 it
    // runs from (35, 30) to (5, 15), so P9 is (15, 20).
    const int32_t P9 = crossing(D2, D1), P10 = at(P0, *a15, *a8 / 2);
    const int32_t M5 = mirror(P9, X), M6 = mirror(P8, X);
    mirror(P10, X);
    const int32_t P11 = at(P0, L, *a6 / 2), P12 = at(P0, *a15, *a6 / 2);
    const int32_t M8 = mirror(P12, X), M9 = mirror(P11, X);
    const int32_t P13 = at(P0, 0.93 * *a13 + L, *a14), M10 = mirror(P13, X);
    const double r = *a12, halfRib = *a6 / 2;
    // The root needs a12 to be at least a6/2, otherwise the point is NaN. For a12 = 10 and a6 = 12
    // the rise is 10 - 8 = 2.
    const int32_t P14 = at(P0, shoulder + *a15 + r - std::sqrt(r * r - halfRib * halfRib), 0);
    const int32_t P15 = at(P0, 0, *a8 / 2), M11 = mirror(P15, X);

    const int32_t G1 = openGroup();
    line(M4, P3);
    line(P3, P9);
    line(P9, P4);
    const int32_t u1 = line(P4, P15), u2 = line(P15, P6);
    line(P6, M1);
    const int32_t u3 = line(M1, M11), u4 = line(M11, M3);
    line(M3, M5);
    line(M5, M4);
    if (emphasised) restyle({u1, u2, u3, u4}, 2, 1);
    closeGroup(G1);

    const int32_t G2 = openGroup();
    // This edge joins two outline corners across the inside, so it belongs here and not in G1's
    // loop.
    if (emphasised) line(P4, M3);
    line(P5, P6);
    line(M2, M1);
    line(P9, P8);
    line(M5, M6);
    line(P11, P12);
    line(M9, M8);
    const int32_t arc = arcThrough(M8, P14, P12);
    const int32_t w1 = line(P12, P13), w2 = line(P13, P8);
    // Both lines must exist first and share the corner P13, which moves out with the radius a13.
    const int32_t f1 = fillet(w1, w2, *a13);
    const int32_t w3 = line(M8, M10), w4 = line(M10, M6);
    const int32_t f2 = fillet(w3, w4, *a13);
    restyle({f1, f2, arc}, 2, 1);
    restyle({w2, w1, w4, w3}, 2, 1);
    closeGroup(G2);
    silhouette(G1);
    fixAll({G1, G2});
}

}  // namespace tivrend::te
