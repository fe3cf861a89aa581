// The FL6 adapters' body from the side (IVSYFL6KT1_VIEW237: the upper half of the outline mirrored
// about the axis, its contour the silhouette, the step edges and the axis) and the output shaft
// end-on (IVSYFL6KT1_VIEW5_B: the shaft circle with its key, the collar circle the silhouette, or
// the shaft's where the collar is no larger).
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "fl6.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

using namespace tivrend::draw2d;

void IVSYFL6KT1_VIEW237(int32_t* W, int32_t* F, int32_t* P, double* d1, double* l1, double* d2, double* x2, double* d3,
                        double* x3, double* d4, double* l4) {
    setDefaults(*F, *W);
    auto Q = [P](double x, double y) { return at(*P, x, y); };
    const int32_t P1 = Q(0, 0), P2 = Q(0, *d1 / 2), P3 = Q(*l1, *d1 / 2), P4 = Q(*l1, *d2 / 2);
    const int32_t P5 = Q(*x2, *d2 / 2), P6 = Q(*x2, *d3 / 2), P7 = Q(*x3, *d3 / 2), P8 = Q(*x3, *d4 / 2);
    const int32_t P9 = Q(*x3 + *l4, *d4 / 2), P10 = Q(*x3 + *l4, 0), P11 = Q(*x3, 0), P12 = Q(*l1, 0);
    const double r = *x2 / 15;
    // Where the rounded flange edge begins on the inner face.
    const int32_t E1 = draw2d::line(P5, P6);
    draw2d::fillet(E1, draw2d::line(P6, P7), r);
    int32_t e1 = E1, mode = kConstruction;
    const int32_t T = PNTEEN(&e1, &mode);
    const int32_t P13 = Q(*x2, 0), P14 = Q(-3, 0);
    const int32_t AX = draw2d::line(P1, P10);
    const int32_t L4 = draw2d::line(P4, P5), L5 = draw2d::line(P5, P6), L6 = draw2d::line(P6, P7);
    // No spigot: the outline closes down the flange's outer face, which has no step edge.
    const bool spigot = *l4 != 0;
    std::vector<int32_t> half{draw2d::line(P1, P2), draw2d::line(P2, P3), draw2d::line(P3, P4), L4, L5, L6};
    if (spigot) {
        for (int32_t e : {draw2d::line(P7, P8), draw2d::line(P8, P9), draw2d::line(P9, P10)}) half.push_back(e);
    } else {
        half.push_back(draw2d::line(P7, P11));
    }
    half.push_back(draw2d::fillet(L4, L5, r));
    half.push_back(draw2d::fillet(L5, L6, r));
    std::vector<int32_t> edges{draw2d::line(P3, P12)};
    if (spigot) edges.push_back(draw2d::line(P8, P11));
    edges.push_back(draw2d::line(P13, T));

    const int32_t G1 = draw2d::openGroup();
    mirror(draw2d::gather(half), AX);
    closeGroup(G1);
    silhouette(contour(G1));
    const int32_t G2 = draw2d::openGroup();
    mirror(draw2d::gather(edges), AX);
    setDefaults(kCentreFont, kCentreWidth);
    draw2d::line(P14, P10);
    closeGroup(G2);
    fixAll({G1, G2});
    setDefaults(*F, *W);
}

void IVSYFL6KT1_VIEW5_B(int32_t* P, int32_t* W, int32_t* F, double* d, double* dc, double* dt, double* b) {
    setDefaults(*F, *W);
    const int32_t Z = at(*P, 0, 0, 1), N = normalAt(*P);
    const double x = *d / 2 - *dt;
    const int32_t K1 = at(*P, 0, *b / 2), K2 = at(*P, x, *b / 2), K3 = at(*P, x, -*b / 2), K4 = at(*P, 0, -*b / 2);
    const int32_t C0 = circle(*d / 2, N);
    const int32_t I1 = draw2d::crossing(C0, draw2d::line(K1, K2)), I2 = draw2d::crossing(C0, draw2d::line(K3, K4));
    // A collar no larger than the shaft lies hidden behind it: the shaft's circle is the outline.
    const bool collarOutside = *dc > *d;
    const double outer = collarOutside ? *dc : *d;
    const int32_t G1 = draw2d::openGroup();
    circle(outer / 2, N);
    closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    draw2d::line(I1, K2);
    draw2d::line(K2, K3);
    draw2d::line(K3, I2);
    if (collarOutside) circle(*d / 2, N);
    closeGroup(G2);
    centreLine(Z, 1.1 * outer / 2, 1.1 * outer / 2, 2);
    silhouette(G1);
    fixAll({G1, G2});
}

bool Fl6KeyStandsOut(double dt, double d, double b) {
    const double r = d / 2, h = b / 2;
    return dt - r > std::sqrt(std::fmax(0.0, r * r - h * h));
}

void Fl6PlainShaftEnd(int32_t P, int32_t W, int32_t F, double d, double dc) {
    setDefaults(F, W);
    const int32_t Z = at(P, 0, 0, 1), N = normalAt(P);
    const bool collarOutside = dc > d;
    const double outer = collarOutside ? dc : d;
    const int32_t G1 = draw2d::openGroup();
    circle(outer / 2, N);
    closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    if (collarOutside) circle(d / 2, N);  // a collar no larger lies hidden behind the shaft
    closeGroup(G2);
    centreLine(Z, 1.1 * outer / 2, 1.1 * outer / 2, 2);
    silhouette(G1);
    fixAll({G1, G2});
}

}  // namespace tivrend::sy
