// IVSYZDKT 3D: the drivers of view codes 11 and 13 and the two models. The detailed model is a
// core cylinder with four corner prisms (the corner's section between the flats, its rounding
// taken as a chord) and, for D3 > 0, the revolved step and end section. The simplified model
// places its points by a placement matrix: the bar D1 across flats with corners rounded to D2,
// and the end and step cylinders reaching back into it.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "build3d.h"
#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"
#include "zd.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::build3d;

// A corner circle past the flats' corner leaves the corner square, flats beyond the core leave it
// inside the rounded square. The corners stand out of the core only while the core circle D1 is
// below the corner circle D2; at or beyond it the core covers them and the bar is round.
void checkSimplified(double D1) {
    if (!(D1 > 0)) Refuse("IVSYZDKT_SOLID13", "the core circle D1 = " + Num(D1) + " must be above 0");
}

// The placement matrix of the simplified model: local x along global y, local y along global z,
// local z along the axis from x0.
struct Placed {
    double m[16] = {};
    explicit Placed(double x0) {
        m[1] = 1;    // x axis (0, 1, 0)
        m[8] = 1;    // z axis (1, 0, 0)
        m[12] = x0;  // origin (x0, 0, 0)
        MATRIX_FROM_AXES(m);
    }
    int32_t point(double x, double y, double z = 0) {
        PNT_TRANSFORM_MATRIX(&x, &y, &z, m);
        return PNT_CARTESIAN_ABSOLUTE(&x, &y, &z, &cad);
    }
    // The placement of the local x-y plane at the local origin.
    int32_t placement() {
        int32_t o = point(0, 0, 0), z = point(0, 0, 1), x = point(1, 0, 0);
        return A2P_3_PNT(&o, &z, &x, &cad);
    }
    // The local z axis normalised, reversed when asked.
    Vec axis(double sign) {
        double x = m[8], y = m[9], z = m[10];
        VEC_NORMALIZE(&x, &y, &z);
        return {sign * x, sign * y, sign * z};
    }
};

// A cylinder of the diameter from x0 back along the axis by the length.
int32_t backCylinder(double x0, double D, double length) {
    Placed at(x0);
    const int32_t c = circle(D / 2, at.placement(), 1);
    return extrude(surface(build3d::contour({c})), at.axis(-1), length);
}

// The square bar of side D1 whose corners the circle D2 about its axis rounds off; a circle past
// the corners cuts none of them.
int32_t roundedBar(double D2, double D1, double L1) {
    const double R = D1 / 2, r = D2 / 2;
    Placed at(0);
    // A corner circle no wider than the core: the bar is round, the core circle D1.
    if (zdRound(R, r)) return extrude(surface(build3d::contour({circle(R, at.placement(), 1)})), at.axis(1), L1);
    const double s = std::sqrt(r * r - R * R);
    if (s > R) {
        const int32_t Q1 = at.point(-R, -R), Q2 = at.point(R, -R), Q3 = at.point(R, R), Q4 = at.point(-R, R);
        const int32_t c = build3d::contour(
            {build3d::line(Q1, Q2), build3d::line(Q2, Q3), build3d::line(Q3, Q4), build3d::line(Q4, Q1)});
        return extrude(surface(c), at.axis(1), L1);
    }
    const int32_t P1 = at.point(-s, -R), P2 = at.point(R, s), P3 = at.point(-s, R), P4 = at.point(s, R);
    const int32_t P5 = at.point(R, -s), P6 = at.point(-R, -s), P7 = at.point(s, -R), P8 = at.point(-R, s);
    int32_t P0 = at.point(0, 0);
    auto corner = [&](int32_t from, int32_t to) {
        return arc(DISTANCE_2_PNT(&P0, &from), from, to, at.placement(), 1);
    };
    const int32_t top = build3d::line(P3, P4), a1 = corner(P2, P4), right = build3d::line(P2, P5), a2 = corner(P7, P5);
    const int32_t left = build3d::line(P6, P8), a3 = corner(P6, P1), bottom = build3d::line(P1, P7),
                  a4 = corner(P3, P8);
    const int32_t c = build3d::contour({top, a1, right, a2, left, a3, bottom, a4});
    return extrude(surface(c), at.axis(1), L1);
}

}  // namespace

int32_t IVSYZDKT_SOLID11(int32_t* point, double* D2, double* B1, double* D1, double* D3, double* D4, double* L1,
                         double* L2, double* L3, const char* style, int32_t styleLength, std::string* missing) {
    const double R = *D1 / 2, r = *D2 / 2, w = *B1 / 2, xs = *L1 + *L2 - *L3, xe = *L1 + *L2;
    const std::string_view styleName(style, static_cast<size_t>(styleLength));
    const int32_t B = at(*point, {0, 0, 0});
    auto pt = [B](double x, double y, double z) { return at(B, {x, y, z}); };
    const int32_t A1 = pt(0, -R, 0), A2 = pt(*L1, -R, 0), A3 = pt(*L1, 0, 0);
    int32_t X1 = pt(1, 0, 0), Z1 = pt(0, 0, 1), Bc = B;
    const int32_t PL = A2P_3_PNT(&Bc, &X1, &Z1, &cad);
    const int32_t C1 = circle(R, PL, 0), C2 = circle(r, PL, 0);
    const int32_t La = build3d::line(pt(0, 0, w), pt(0, *B1, w)), Lb = build3d::line(pt(0, w, 0), pt(0, w, *B1));
    const bool step = *D3 > 0;

    const int32_t core = polygonSurface({B, A1, A2, A3});
    // The corner prism from the flat y = w round the corner to the flat z = w. A corner circle that
    // reaches the flats' corner (D2 >= sqrt(2) B1) rounds nothing off: the prism keeps the square's
    // corner, as the simplified bar does. Flats at or beyond the core take the prism in to the
    // axis, the quadrant of the rounded square (the core inside it); else it ends on the core.
    const bool inside = zdCoreInside(w, R);
    std::vector<int32_t> prism{inside ? pt(0, w, 0) : build3d::crossing(Lb, C1)};
    if (zdSquareCorner(w, r)) {
        prism.push_back(pt(0, w, w));
    } else {
        prism.push_back(build3d::crossing(Lb, C2));
        prism.push_back(build3d::crossing(La, C2));
    }
    if (inside) {
        prism.push_back(pt(0, 0, w));
        prism.push_back(B);
    } else {
        prism.push_back(build3d::crossing(La, C1));
    }
    // A core at or beyond the corner circle, or beyond the square corners the corner circle passes,
    // covers the corners: the bar is round, the core alone.
    const bool covered = zdCoreCovers(w, R, r);
    // Corners standing out of the core by a sliver (a thousandth of the bar's size) make prisms of
    // no thickness: the core stands for them, as for a round bar.
    const double standout = std::min(r, std::sqrt(2.0) * w) - R;
    const bool sliver = !covered && standout < 1e-3 * std::max(*L1 + std::max(*L2, 0.0), *D2);
    const bool round = covered || sliver;
    const int32_t corner = round ? 0 : polygonSurface(prism);
    int32_t stepSection = 0;
    // An end section as long as L2 leaves the step no length: the section runs from the bar's end.
    if (step && xs > *L1)
        stepSection = polygonSurface(
            {A3, pt(*L1, -*D3 / 2, 0), pt(xs, -*D3 / 2, 0), pt(xs, -*D4 / 2, 0), pt(xe, -*D4 / 2, 0), pt(xe, 0, 0)});
    else if (step)
        stepSection = polygonSurface({A3, pt(*L1, -*D4 / 2, 0), pt(xe, -*D4 / 2, 0), pt(xe, 0, 0)});
    const int32_t AX = axis(B, {1, 0, 0});

    surfaceStyle(styleName);
    const int32_t body = revolve(core, AX);
    int32_t E1 = 0, E2 = 0, E3 = 0, E4 = 0;
    if (round) {
        const std::string how = sliver          ? "lies " + Num(standout) + " inside the corners"
                                : zdRound(R, r) ? "reaches the corner circle V(11) = " + Num(*D2)
                                                : "covers the corners of the flats V(12) = " + Num(*B1);
        // Flats at or beyond the corner circle cut none of it (the root hands the corner circle on
        // as the core): the bar is round, the corner circle.
        const std::string why =
            *B1 >= *D2 ? "the flats V(12) = " + Num(*B1) + " cut nothing of the corner circle V(11) = " + Num(*D2)
                       : "the core circle V(13) = " + Num(*D1) + " " + how;
        optionalPiece("the corner prisms", why + ": the bar is round", [] { return 0; });
    } else {
        surfaceStyle(styleName);
        E1 = extrude(corner, {1, 0, 0}, *L1);
        double zero = 0, quarter = 90;
        E2 = DUP_ROTATE_ENT(&E1, &Bc, &zero, &quarter, &zero, &cad);
        E3 = DUP_ROTATE_ENT(&E2, &Bc, &zero, &quarter, &zero, &cad);
        E4 = DUP_ROTATE_ENT(&E3, &Bc, &zero, &quarter, &zero, &cad);
    }
    std::vector<Built> solids{{"core", body}};
    if (!round)
        solids.insert(solids.end(), {{"corner prism", E1},
                                     {"second corner prism", E2},
                                     {"third corner prism", E3},
                                     {"fourth corner prism", E4}});
    if (step) {
        surfaceStyle(styleName);
        solids.push_back({"step", revolve(stepSection, AX)});
    }
    return gatherBuilt("IVSYZDKT_SOLID11", solids, missing);
}

int32_t IVSYZDKT_SOLID13(double* D2, double* D1, double* D3, double* D4, double* L1, double* L2, double* L3,
                         std::string* missing) {
    checkSimplified(*D1);
    const std::string style = build3d::styleField("solid_surface_deepskyblue4", 35);
    // Without a step the two cylinders would not be gathered, and without an end section (D4 = 0)
    // the end cylinder: they are not built (a cylinder of diameter 0 has no contour).
    int32_t end = 0, stepCylinder = 0;
    const bool ended = *D4 != 0.0;
    if (*D3 != 0.0) {
        if (ended) {
            surfaceStyle(style);
            end = backCylinder(*L1 + *L2, *D4, *L2 + *L3);
        }
        surfaceStyle(style);
        stepCylinder = backCylinder(*L1 + *L2 - *L3, *D3, *L2);
    }
    surfaceStyle(style);
    const int32_t body = roundedBar(*D2, *D1, *L1);
    if (*D3 == 0.0) return gatherBuilt("IVSYZDKT_SOLID13", {{"bar", body}}, missing);
    if (!ended) return gatherBuilt("IVSYZDKT_SOLID13", {{"step cylinder", stepCylinder}, {"bar", body}}, missing);
    return gatherBuilt("IVSYZDKT_SOLID13", {{"end cylinder", end}, {"step cylinder", stepCylinder}, {"bar", body}},
                       missing);
}

void IVSYZDKT_VIEW11(int32_t* origin, double* D2, double* B1, double* D1, double* D3, double* D4, double* L1,
                     double* L2, double* L3) {
    const std::string style = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
    buildInSet("IVSYZDKT ", [&](std::string* missing) {
        int32_t P = at(*origin, {0, 0, 0});
        return IVSYZDKT_SOLID11(&P, D2, B1, D1, D3, D4, L1, L2, L3, style.data(), 40, missing);
    });
}

void IVSYZDKT_VIEW13(double* D2, double* D1, double* D3, double* D4, double* L1, double* L2, double* L3) {
    std::string missing;
    int32_t group = IVSYZDKT_SOLID13(D2, D1, D3, D4, L1, L2, L3, &missing);
    int32_t one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace tivrend::sy
