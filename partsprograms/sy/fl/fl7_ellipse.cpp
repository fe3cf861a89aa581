// ELL_CENTER_LINES: an ellipse about a point, its axes along the active reference position's, as
// four elliptic quarter arcs in a local system turned a quarter counterclockwise (its x axis along
// y), one fixed group whose contour is a silhouette, with a centre line along each axis reaching
// 0.3 of the half-axis beyond the ellipse.
#include <cstdint>

#include "draw2d.h"
#include "fl7.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

void ELL_CENTER_LINES(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, int32_t* W2, int32_t* F2) {
    using namespace tivrend::draw2d;
    setDefaults(*F, *W);
    double a = *D1 * 0.5, b = *D2 * 0.5;
    const int32_t P1 = at(*R, b, 0), P2 = at(*R, -b, 0), P3 = at(*R, 0, a), P4 = at(*R, 0, -a);
    int32_t X1 = at(*R, 0, 1), X2 = at(*R, -1, 0), r = *R;
    int32_t L = LCSGEN(&r, &X1, &X2);
    const int32_t G = draw2d::openGroup();
    const int32_t ends[][2] = {{P1, P3}, {P3, P2}, {P2, P4}, {P4, P1}};
    for (auto [from, to] : ends) {
        int32_t s = from, e = to, mode = kConstruction;
        ELL2HP(&a, &b, &s, &e, &L, &mode);
    }
    closeGroup(G);
    const int32_t C = contour(G);
    double zero = 0, alongY = 1.3 * a, alongX = 1.3 * b;
    int32_t y = 3, x = 1;
    LIN_CENTER_CROSS(&r, &zero, &alongY, &y, F2, W2);
    LIN_CENTER_CROSS(&r, &alongX, &zero, &x, F2, W2);
    silhouette(C);
    fix(G);
}

}  // namespace tivrend::sy
