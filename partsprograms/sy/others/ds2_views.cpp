// IVSYDS2KT 2D views: the side view 2 with the crank, its bends and the screw heads; the views
// from above (3) and below (6) with the bend lines of their face; the end views 4 and 5. The side
// and end views turn the reference position by -90 degrees while they draw the screw heads, so
// that the cylinder side view, drawn along +x, hangs down, and turn it back after.
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "ds2.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::sy {

namespace {

// A screw head seen from the side, hanging `HEAD_H` down from p.
void headBelow(int32_t p, int32_t W, int32_t F, double HEAD_H, double HEAD_D) {
    CYL_SIDE_VIEW(&p, &W, &F, &HEAD_H, &HEAD_D);
}

// The group's outline as a drawn silhouette; both groups fixed.
void outlineAndFix(int32_t outline, int32_t second) {
    draw2d::contourSilhouette(outline);
    draw2d::fixAll({outline, second});
}

}  // namespace

void checkCrankAngle(const char* routine, double CRANK_W) {
    if (!(CRANK_W > 0 && CRANK_W < 90))
        Refuse(routine, "the crank angle CRANK_W = " + Num(CRANK_W) + " must lie between 0 and 90 degrees");
}

void IVSYDS2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* END_X, double* BAR_T, double* BEND_X,
                     double* CRANK_W, double* BAR_L, double* HOLE_X, double* CRANK_H, double* BEND1_RO,
                     double* BEND2_RI, double* BEND2_RO, double* BEND1_RI, double* SCREW_DIST, double* HOLE_D,
                     double* HEAD_H, double* HEAD_D, const int32_t* heads) {
    checkCrankAngle("IVSYDS2KT_VIEW2", *CRANK_W);
    const int32_t O = *point, W = *width, F = *font;
    draw2d::setDefaults(F, W);
    const double t = *BAR_T, H = *CRANK_H, h = H - t;
    const double s1 = std::tan((45 - *CRANK_W / 2) * kDegToRad), s2 = std::tan(*CRANK_W * kDegToRad);
    const double xb0 = *END_X - *BEND_X, xb1 = xb0 - s1 * t, xr = *END_X - *BAR_L;
    const double xh = *END_X - *BAR_L + *HOLE_X, r = *HOLE_D / 2;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t V1 = pt(*END_X, 0), V2 = pt(*END_X, -t), V3 = pt(xb1, -t), V4 = pt(xb1 - s2 * h, H - 2 * t);
    const int32_t V5 = pt(xr, H - 2 * t), V6 = pt(xr, H - t), V7 = pt(xb0, 0), V8 = pt(xb0 - s2 * h, H - t);

    // The upper bend's fillets as the models hold them on the raised end's faces before the hole.
    const Ds2BendFillets upper = Ds2RaisedEndFillets(
        "IVSYDS2KT_VIEW2", {*BAR_L, *BEND_X, t, H, *CRANK_W, *HOLE_D, *END_X, *BEND2_RI, *BEND2_RO, *HOLE_X});
    const int32_t G1 = draw2d::openGroup();
    draw2d::filletCorners(draw2d::closedLines({V1, V2, V3, V4, V5, V6, V8, V7}),
                          {0, *BEND1_RO, upper.inner, 0, 0, upper.outer, *BEND1_RI, 0});
    draw2d::closeGroup(G1);
    const int32_t K1 = pt(xh - r, H - 2 * t), K2 = pt(xh - r, H - t), K3 = pt(xh + r, H - t),
                  K4 = pt(xh + r, H - 2 * t);
    const int32_t G2 = draw2d::openGroup();
    draw2d::setDefaults(4, W);
    draw2d::line(K1, K2);
    draw2d::line(K3, K4);
    draw2d::setDefaults(F, W);
    draw2d::closeGroup(G2);
    outlineAndFix(G1, G2);
    draw2d::centreLine(pt(xh, H - 1.5 * t), 0.0, t / 2 + 3, 3);

    const int32_t S2 = pt(-*SCREW_DIST, -t), S1 = pt(0, -t);
    turnZ(-90);
    if (*heads & 2) headBelow(S2, W, F, *HEAD_H, *HEAD_D);
    if (*heads & 1) headBelow(S1, W, F, *HEAD_H, *HEAD_D);
    turnZ(90);
    draw2d::setDefaults(F, W);
}

void IVSYDS2KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* END_X, double* BAR_W, double* BAR_L,
                      double* BEND_X, double* CRANK_H, double* BAR_T, double* CRANK_W, double* HOLE_X,
                      double* SCREW_DIST, double* HOLE_D, double* HEAD_D, int32_t* view, const int32_t* heads) {
    checkCrankAngle("IVSYDS2KT_VIEW36", *CRANK_W);
    int32_t O = *point, W = *width, F = *font;
    draw2d::setDefaults(F, W);
    const double t = *BAR_T, h = *CRANK_H - t, b = *BAR_W / 2, xr = *END_X - *BAR_L;
    const double s1 = std::tan((45 - *CRANK_W / 2) * kDegToRad), s2 = std::tan(*CRANK_W * kDegToRad);
    const double xb0 = *END_X - *BEND_X, xb1 = xb0 - s1 * t, xh = *END_X - *BAR_L + *HOLE_X;
    const bool below = *view == 6;
    const double bend = below ? xb1 : xb0;  // the bottom face seen from below, the top face from above
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };

    const int32_t U1 = pt(*END_X, b), U2 = pt(*END_X, -b), U3 = pt(xr, -b), U4 = pt(xr, b);
    const int32_t B1 = pt(bend - s2 * h, b), B2 = pt(bend - s2 * h, -b), B3 = pt(bend, b), B4 = pt(bend, -b);
    const int32_t G1 = draw2d::openGroup();
    draw2d::closedLines({U1, U2, U3, U4});
    draw2d::closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    draw2d::setDefaultWidth(2);
    draw2d::line(B1, B2);
    draw2d::line(B3, B4);
    draw2d::closeGroup(G2);
    draw2d::setDefaults(F, W);
    outlineAndFix(G1, G2);

    int32_t H0 = pt(xh, 0), S2 = pt(-*SCREW_DIST, 0);
    double hole = *HOLE_D, head = *HEAD_D;
    SIL_CIRCLE(&W, &F, &H0, &hole);
    if (below) {
        if (*heads & 2) SIL_CIRCLE(&W, &F, &S2, &head);
        if (*heads & 1) SIL_CIRCLE(&W, &F, &O, &head);
    }
    draw2d::centreLine(pt(*END_X - *BAR_L / 2, 0), *BAR_L / 2 + 3, 0.0, 1);
    draw2d::centreLine(H0, 0.0, hole / 2 + 3, 3);
    draw2d::centreLine(S2, 0.0, head / 2 + 3, 3);
    draw2d::centreLine(O, 0.0, head / 2 + 3, 3);
    draw2d::setDefaults(F, W);
}

void IVSYDS2KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* BAR_W, double* BAR_T, double* CRANK_H,
                      double* HEAD_H, double* HEAD_D, int32_t* view, const int32_t* heads) {
    const int32_t O = *point, W = *width, F = *font;
    draw2d::setDefaults(F, W);
    const double t = *BAR_T, H = *CRANK_H, b = *BAR_W / 2;
    const double y5 = *view == 5 ? 0.0 : H - 2 * t;  // the low end's top face, or the raised end's bottom
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };

    const int32_t E1 = pt(-b, -t), E2 = pt(-b, H - t), E3 = pt(b, H - t), E4 = pt(b, -t);
    const int32_t E5 = pt(b, y5), E6 = pt(-b, y5);
    const int32_t G1 = draw2d::openGroup();
    draw2d::closedLines({E1, E2, E3, E4});
    draw2d::closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    draw2d::line(E5, E6);
    draw2d::closeGroup(G2);
    outlineAndFix(G1, G2);

    const int32_t E7 = pt(0, -t);  // both screws, one behind the other
    turnZ(-90);
    if (*heads != 0) headBelow(E7, W, F, *HEAD_H, *HEAD_D);
    turnZ(90);
    draw2d::setDefaults(F, W);
}

}  // namespace tivrend::sy
