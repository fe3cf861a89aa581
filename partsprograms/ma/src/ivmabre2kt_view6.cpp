// IVMABRE2KT's view 6: the body with its axis along the local y axis and the outline of the flats.
#include <cmath>

#include "draw2d.h"
#include "ivmabre2kt.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;

void IVMABRE2KT_VIEW6(int32_t* width, int32_t* font, int32_t* R, double* V11, double* V13, double* V12, double* V16,
                      double* V20, double* V19, double* V25, double* V23, double* V24, double* V22, double* V17,
                      double* V18, double* V14, double* V15) {
    (void)V23;
    setDefaultWidth(*width);
    setDefaults(*font, *width);
    int32_t r = *R;
    double xR = 0, yR = 0, zR = 0;
    CARPNT(&r, &xR, &yR, &zR);
    const double u = *V20 * kDegToRad, w = *V19 * kDegToRad;
    auto P = [r](double x, double y) { return at(r, x, y); };
    // Where the rising cone alone bounds the body, the step runs in to it: no falling cone, no ridge,
    // and the flats end on the step.
    const double alone = RisingConeAlone(*V11, *V12, *V13, *V16, *V19, *V20, *V25);
    const bool risingAlone = !std::isnan(alone);
    // No step where the radius behind it is the body's: the cylinder runs on into the falling cone.
    const bool noStep = !risingAlone && std::fabs(*V25 - *V12 / 2) <= kKernelTolerance;
    const int32_t p1 = P(0, 0),
                  p2 = P(risingAlone ? alone
                         : noStep    ? *V12 / 2
                                     : *V25,
                         *V13),
                  p3 = P(*V25 + (*V13 - *V11) * std::tan(u), *V11), p4 = P(*V16 / 2, *V11),
                  p5 = P(*V25, *V11 - (*V25 - *V16 / 2) * std::tan(w)), p6 = P(*V12 / 2, *V13), p7 = P(*V12 / 2, 0),
                  p8 = P(*V12 / 2 + 2, *V22), p9 = P(*V24 / 2, *V22), p10 = P(*V24 / 2, *V11), p11 = P(*V17 / 2, *V11),
                  p12 = P(*V17 / 2, *V18 + *V11), p13 = P(0, *V18 + *V11);
    // Where the falling cone alone bounds the body, it ends on the end face at P3, the end face's
    // edge there: no rising cone, no ridge.
    const bool fallingAlone = !std::isnan(FallingConeAlone(*V11, *V16, *V19, *V20, *V13, *V25)),
               ridge = !risingAlone && !fallingAlone;
    int32_t q1 = risingAlone ? p2 : fallingAlone ? p3 : crossing(line(p2, p3), line(p4, p5));
    double x1 = 0, y1 = 0, z1 = 0;
    CARPNT(&q1, &x1, &y1, &z1);
    y1 -= yR;
    x1 -= xR;
    const int32_t p14 = P(0, *V11);
    // The flats' line leaves the body where the outline's radius falls to V24/2: on the rising cone
    // when they cut the ridge, on the falling one when they are wider apart than the ridge, at the
    // step when they are wider apart than the radius behind it. The ridge's line ends on the flats
    // or, where they do not reach it, on the outline.
    const double h = *V24 / 2;
    const int32_t q2 = risingAlone && h >= x1 - kKernelTolerance ? P(h, *V13)
                       : fallingAlone && h < x1                  ? P(h, *V11)
                       : h < x1                                  ? crossing(line(p9, p10), line(q1, p4))
                       : h < *V25                                ? crossing(line(p9, p10), line(p2, q1))
                                                                 : P(h, *V13);
    const int32_t p15 = P(0, y1 - *V15 / 2), p16 = P(std::fmin(h, x1), y1 - *V15 / 2);
    const bool clear = FlatsClear(*V12, *V24, *V25);
    // Flats at or beyond the body's diameter, within the radius of a step out, cut the body behind
    // the step alone: their line starts on the step.
    const bool ring = !clear && h >= *V12 / 2;
    const int32_t p17 = P(0, *V11 / 2);
    const int32_t axis = line(p1, p13);
    const int32_t a1 = line(p1, p7), a2 = risingAlone ? 0 : line(p2, q1), a3 = line(fallingAlone ? q1 : p4, p11),
                  a4 = noStep ? 0 : line(p6, p2), a5 = line(p7, p6), a6 = line(p11, p12), a7 = line(p12, p13),
                  a8 = fallingAlone ? 0 : line(q1, p4);
    const int32_t a9 = ridge ? fillet(a2, a8, *V14) : 0, a10 = risingAlone || noStep ? 0 : fillet(a4, a2, *V14);
    const int32_t b1 = clear ? 0 : line(ring ? P(h, *V13) : p9, q2), b2 = line(p11, p14),
                  b3 = clear || ring ? 0 : line(crossing(line(p7, p6), line(p9, p8)), p9);
    setDefaultWidth(2);
    const int32_t b4 = ridge ? line(p15, p16) : 0;
    const int32_t g1 = openGroup();
    mirror(gather({a1, a2, a3, a4, a5, a6, a7, a8, a9, a10}), axis);
    closeGroup(g1);
    silhouette(contour(g1));
    const int32_t g2 = openGroup();
    // Flats at or beyond the body's diameter cut nothing: their lines are none.
    if (clear)
        mirror(gather({b2, b4}), axis);
    else
        mirror(gather({b1, b2, b3, b4}), axis);
    closeGroup(g2);
    fixAll({g1, g2});
    setDefaultWidth(*width);
    setDefaults(*font, *width);
    centreLine(p17, 0.0, *V11 / 2 + 3, 3);
}

}  // namespace tivrend::ma
