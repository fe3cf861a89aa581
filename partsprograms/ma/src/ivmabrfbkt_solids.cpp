// IVMABRFBKT in 3D: the driver of mode 1, the detailed model and the simplified one.
#include <cmath>
#include <utility>
#include <vector>

#include "dm_motor3d.h"
#include "ivmabrfbkt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

namespace {

// The solid and its copies turned by 90, 180 and 270 degrees about the x axis through the point.
std::vector<int32_t> fourTurns(int32_t solid, int32_t point) {
    std::vector<int32_t> turns{solid};
    for (int i = 0; i < 3; ++i) turns.push_back(b3::rotated(turns.back(), point, 0, 90, 0));
    return turns;
}

// The shoulder turns about a centre inside the shell; outside it the shell comes out inside out.
void checkShoulderCentre(const char* routine, double V11, double V12) {
    if (!(V12 < V11))
        Refuse(routine, "the shoulder arc's centre diameter V(12) = " + Num(V12) +
                            " must be below the shell diameter V(11) = " + Num(V11));
}

// Where the simplified model's shoulder reaches the end plate's diameter DM: on its circle about
// (XA, DC/2), or, where that lies beyond the overall length LB or the circle never reaches DM, at
// the end plate's edge at LB, as the detailed model's does.
double simplifiedShoulderEnd(double DC, double XA, double RA, double LB, double DM) {
    const double reach = std::fabs(DM - DC) / 2;
    return reach <= RA ? std::fmin(LB, XA + std::sqrt(RA * RA - reach * reach)) : LB;
}

}  // namespace

bool ribsRunStraight(double V11, double V13, double V15, double V17, double V19) {
    return V15 != 0 && std::hypot(V17 - V13, (V11 - V19) / 2) > 2 * V15;
}

void checkArmsAndRibs(const char* routine, double V20, double V21) {
    RequireAbove(routine, "the arm width V(20)", V20, 4 * kKernelTolerance);
    RequireAbove(routine, "the rib thickness V(21)", V21, kKernelTolerance);
}

void checkShoulderToEndPlate(const char* routine, double V11, double V13, double V14, double V18, double V22) {
    if (!ShoulderRounds({V13, V11 / 2}, {V18, V22 / 2}, V14))
        Refuse(routine, "the shoulder radius V(14) = " + Num(V14) +
                            " must span from the shell's edge (V(13), V(11)/2) to the end plate's (V(18), V(22)/2), " +
                            Num(std::hypot(V18 - V13, (V11 - V22) / 2)) + " apart, or lie above " +
                            Num(kKernelTolerance) +
                            " and the end plate V(22) below the shell V(11) to round the corner between them");
}

void checkShellDetailed(const char* routine, double V11, double V12, double V13, double V14, double V15, double V16,
                        double V17, double V18, double V19, double V20, double V21, double V22) {
    checkShoulderCentre(routine, V11, V12);
    // The fins' edge, an arc of radius V15 tangent to the shell at its edge (about (V13, V11/2 -
    // V15)), runs to the arms' outer end (V17, V19/2): where the values put that end off the
    // circle, the arc of radius V15 through both ends, as view 2 draws it, or, where they lie
    // further apart than 2 V15, the arc tangent to the shell and straight on to the arms. 0 makes
    // it straight.
    if (V15 != 0 && !(V15 > kKernelTolerance))
        Refuse(routine, "the ribs' edge radius V(15) = " + Num(V15) + " must be 0 (a straight edge) or above " +
                            Num(kKernelTolerance));
    // The shoulder from the shell's edge (V(13), V(11)/2) to the end plate's (V(18), V(22)/2), the
    // arms between their diameters, arm, rib and plate thicker than the kernel's tolerance.
    if (!(V18 > V13 + kKernelTolerance))
        Refuse(routine, "the overall length V(18) = " + Num(V18) + " must lie beyond the shoulder's start V(13) = " +
                            Num(V13) + ": the shoulder runs from there to the end plate");
    checkShoulderToEndPlate(routine, V11, V13, V14, V18, V22);
    if (!(V16 < V19 - 2 * kKernelTolerance))
        Refuse(routine, "the arm inner diameter V(16) = " + Num(V16) + " must be below the outer V(19) = " + Num(V19));
    checkArmsAndRibs(routine, V20, V21);
    // An end plate of diameter 0 is none: the shell closes down to the axis.
    if (V22 != 0) RequireAbove(routine, "the end plate diameter V(22)", V22, 2 * kKernelTolerance);
    // What the views refuse of the shell, its shoulder and arms, so that a size has one answer.
    checkShellOutline(routine, V11, V12, V13, V14, V15, V16, V17, V18, V19);
    // The fins' edge runs from the shell's edge in to the arms' outer end.
    if (!(V19 < V11 - 2 * kKernelTolerance))
        Refuse(routine, "the arms' outer diameter V(19) = " + Num(V19) +
                            " must be below the shell diameter V(11) = " + Num(V11));
}

void checkShellSimplified(const char* routine, double DA, double DC, double XA, double RA, double LB, double WP,
                          double T1, double T2, double DM) {
    checkShoulderCentre(routine, DA, DC);
    // The ribs' plate forks at V(13)/2 round the arms' plate, which starts at V(13).
    RequireAbove(routine, "the shoulder's start V(13)", XA, 2 * kKernelTolerance);
    if (!(LB > XA + kKernelTolerance))
        Refuse(routine, "the overall length V(18) = " + Num(LB) + " must lie beyond the shoulder's start V(13) = " +
                            Num(XA) + ": the shoulder runs from there to the end plate");
    // The shoulder ends where its circle reaches the end plate V(22) (simplifiedShoulderEnd): its
    // radius must span from the shell's edge to that end, or round the corner there.
    const double x4 = simplifiedShoulderEnd(DC, XA, RA, LB, DM);
    if (!ShoulderRounds({XA, DA / 2}, {x4, DM / 2}, RA))
        Refuse(routine, "the shoulder arc of radius V(14) = " + Num(RA) +
                            " must span from the shell's edge (V(13), V(11)/2) to where it reaches the end "
                            "diameter about (V(13), V(12)/2), " +
                            Num(std::hypot(x4 - XA, (DA - DM) / 2)) + " apart, or lie above " + Num(kKernelTolerance) +
                            " and the end plate V(22) below the shell V(11) to round the corner between them");
    // The ribs' plate spans the shell's diameter round the arms' plate.
    if (!(WP > kKernelTolerance && WP < DA - kKernelTolerance))
        Refuse(routine, "the arms' outer diameter V(19) = " + Num(WP) + " must lie between " + Num(kKernelTolerance) +
                            " and the shell diameter V(11) = " + Num(DA));
    checkArmsAndRibs(routine, T1, T2);
}

void IVMABRFBKT_VIEW11(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V21, double* V22) {
    dm::OpenSet("IVMABRFBKT");
    int32_t base = b3::at(*origin, {0, 0, 0});
    const std::string shell = DetailStyle("solid_surface_DeepSkyBlue4"),
                      plate = DetailStyle("solid_surface_DarkSlateGray");
    dm::FixAndClose({IVMABRFBKT_SOLID11(&base, V11, V12, V13, V14, V15, V16, V17, V18, V19, V20, V21, V22,
                                        shell.c_str(), plate.c_str())});
}

int32_t IVMABRFBKT_SOLID11(int32_t* base, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                           double* V17, double* V18, double* V19, double* V20, double* V21, double* V22,
                           const char* style1, const char* style2) {
    checkShellDetailed("IVMABRFBKT_SOLID11", *V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V19, *V20, *V21, *V22);
    // The shoulder from the shell's edge to the end plate's: an arc through both, or the rounding
    // of the corner between them (flat along the shell to p, the arc to q, flat down to the plate).
    const ShoulderPath path = ShoulderRounding({*V13, *V11 / 2}, {*V18, *V22 / 2}, *V14, {*V13, *V12 / 2});
    const b3::Planar shoulder = path.through
                                    ? ArcCentreThrough({*V13, -*V11 / 2}, {*V18, -*V22 / 2}, *V14, {*V13, -*V12 / 2})
                                    : b3::Planar{path.centre.u, -path.centre.v};
    const bool finsRun = ribsRunStraight(*V11, *V13, *V15, *V17, *V19);
    const TangentRun run = finsRun ? TangentRunTo({*V13, *V11 / 2}, {*V17, *V19 / 2}, *V15) : TangentRun{};
    const b3::Planar finsCentre =
        *V15 == 0 ? b3::Planar{0, 0}
        : finsRun ? b3::Planar{run.centre.u, -run.centre.v}
                  : ArcCentreThrough({*V13, -*V11 / 2}, {*V17, -*V19 / 2}, *V15, {*V13, -*V11 / 2 + *V15});
    const double W = *V11 == 192.0 ? 1.015 * *V19 / 2 : *V19 / 2;
    const int32_t p1 = b3::at(*base, {0, 0, 0});
    auto P = [p1](double x, double y, double z = 0) { return b3::at(p1, {x, y, z}); };
    const double r11 = *V11 / 2, q = *V20 / 4;
    const int32_t p2 = P(0, -r11), p3 = P(*V13, -r11), p4 = P(*V18, -*V22 / 2), p5 = P(*V18 - *V20, -*V22 / 2),
                  p6 = P(*V18 - *V20, 0), p10 = P(*V13, -r11 + q), p11 = P(0, -r11 + q), p12 = P(*V18 - q, -*V22 / 2),
                  p13 = P(*V18 - q, 0), p14 = P(*V17, *V16 / 2, *V20 / 2), p15 = P(*V17, *V16 / 2, -*V20 / 2),
                  p16 = P(*V17, W, -*V20 / 2), p17 = P(*V17, W, *V20 / 2), p18 = P(*V13, -*V19 / 2, *V21 / 2),
                  p19 = P(*V13, -r11, *V21 / 2), p20 = P(*V17, -*V19 / 2, *V21 / 2);
    // The arcs' placements: axis along -z, reference along +y, about P7 and P21.
    const int32_t q1 = b3::placement(p1, {shoulder.u, shoulder.v, 0}, {0, 0, -1}, {0, 1, 0});
    const int32_t q2 = b3::placement(p1, {finsCentre.u, finsCentre.v, *V21 / 2}, {0, 0, -1}, {0, 1, 0});
    const int32_t a = b3::openGroup();
    b3::line(p11, p2);
    b3::line(p2, p3);
    if (path.through) {
        b3::arc(*V14, p3, p4, q1, 0);
    } else {
        const int32_t pp = P(path.p.u, -path.p.v), pq = P(path.q.u, -path.q.v);
        if (PointsApart(path.p, {*V13, r11})) b3::line(p3, pp);
        b3::arc(*V14, pp, pq, q1, 0);
        if (PointsApart(path.q, {*V18, *V22 / 2})) b3::line(pq, p4);
    }
    b3::line(p4, p5);
    b3::line(p5, p10);
    b3::line(p10, p11);
    b3::closeGroup();
    const bool plate = *V22 != 0;
    const int32_t b = plate ? LoopGroup({p6, p5, p12, p13}) : 0;
    const int32_t c = LoopGroup({p14, p15, p16, p17});
    // The fins' edge from the shell to the arms' outer end: an arc of radius V15 tangent to the shell,
    // straight for 0.
    const int32_t d = b3::openGroup();
    b3::line(p18, p19);
    if (*V15 == 0) {
        b3::line(p19, p20);
    } else if (!finsRun) {
        b3::arc(*V15, p19, p20, q2, 0);
    } else {
        // The arc tangent to the shell to where its tangent runs straight on to the arms (an arc
        // too short to build leaves the straight run from the shell's edge itself).
        const bool arc = PointsApart(run.tangent, {*V13, *V11 / 2});
        const int32_t t = arc ? P(run.tangent.u, -run.tangent.v, *V21 / 2) : p19;
        if (arc) b3::arc(*V15, p19, t, q2, 0);
        if (PointsApart(run.tangent, {*V17, *V19 / 2})) b3::line(t, p20);
    }
    b3::line(p20, p18);
    b3::closeGroup();
    const int32_t sa = b3::surface(b3::contour({a})), sb = plate ? b3::surface(b3::contour({b})) : 0,
                  sc = b3::surface(b3::contour({c})), sd = b3::surface(b3::contour({d}));
    const int32_t axis = b3::axis(p1, {1, 0, 0});
    b3::surfaceStyle(style1);
    const int32_t s1 = b3::revolve(sa, axis);
    std::vector<int32_t> all{s1};
    if (plate) {
        b3::surfaceStyle(style2);
        all.push_back(b3::revolve(sb, axis));
    }
    b3::surfaceStyle(style1);
    const auto ribs = fourTurns(b3::extrude(sc, {-1, 0, 0}, *V17 - *V13), p1);
    b3::surfaceStyle(style1);
    const auto fins = fourTurns(b3::extrude(sd, {0, 0, -1}, *V21), p1);
    all.insert(all.end(), ribs.begin(), ribs.end());
    all.insert(all.end(), fins.begin(), fins.end());
    return b3::gather(all);
}

void IVMABRFBKT_SOLID13(double* DA, double* DC, double* XA, double* RA, double* XP, double* LB, double* WP, double* T1,
                        double* T2, double* DM) {
    const char* routine = "IVMABRFBKT_SOLID13";
    checkShellSimplified(routine, *DA, *DC, *XA, *RA, *LB, *WP, *T1, *T2, *DM);
    // What the detailed model refuses of its shoulder, so that a size has one answer.
    checkShoulderToEndPlate(routine, *DA, *XA, *RA, *LB, *DM);
    // And what the views refuse of the shell, its shoulder and arms (the simplified model's plates
    // have no ribs' edge).
    checkShellOutline(routine, *DA, *DC, *XA, *RA, 0, 0, *XP, *LB, *WP);
    const double x4 = simplifiedShoulderEnd(*DC, *XA, *RA, *LB, *DM);
    const std::string style = SimpleStyle("solid_surface_DeepSkyBlue4");
    b3::SolidFrame body({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    const int32_t e1 = body.point(0, *DA / 2), e2 = body.point(*LB, 0), e3 = body.point(0, 0),
                  e4 = body.point(x4, *DM / 2), e6 = body.point(*XA, *DA / 2);
    const ShoulderPath path = ShoulderRounding({*XA, *DA / 2}, {x4, *DM / 2}, *RA, {*XA, *DC / 2});
    std::vector<int32_t> outline;
    if (path.through) {
        const b3::Planar centre =
            ShoulderCentre(routine, *DA, *DC, *XA, *RA, {x4, *DM / 2}, {"V(11)", "V(12)", "V(13)", "V(14)"});
        outline = ShoulderArc(body, centre, e4, {x4, *DM / 2}, e6, {*XA, *DA / 2});
    } else {
        // The rounding of the corner: flat from the shell's edge to p, the arc to q, flat to the end.
        const int32_t ep = body.point(path.p.u, path.p.v), eq = body.point(path.q.u, path.q.v);
        if (PointsApart(path.p, {*XA, *DA / 2})) outline.push_back(b3::line(e6, ep));
        outline.push_back(body.arc(path.centre.u, path.centre.v, eq, ep, 1));
        if (PointsApart(path.q, {x4, *DM / 2})) outline.push_back(b3::line(e4, eq));
    }
    for (auto [from, to] : {std::pair{e2, e3}, {e1, e6}, {e4, e2}, {e3, e1}}) outline.push_back(b3::line(from, to));
    const int32_t s = b3::surface(b3::contour(outline));
    double x0 = -20, x1 = 112.6, zero = 0;
    int32_t cad = 0;
    int32_t a0 = PNT_CARTESIAN_ABSOLUTE(&x0, &zero, &zero, &cad), a1 = PNT_CARTESIAN_ABSOLUTE(&x1, &zero, &zero, &cad);
    const int32_t axis = A1P_2_PNT(&a0, &a1, &cad);
    b3::surfaceStyle(style);
    dm::FixOne(b3::revolve(s, axis));
    // The plates turn about the body's origin point.
    const double w = *WP / 2;
    b3::SolidFrame first({1, 0, 0}, {0, 0, 1}, {0, 0, -*T1 / 2});
    const int32_t f1 = first.point(*XP, w), f2 = first.point(*XA, w), f3 = first.point(*XP, -w),
                  f4 = first.point(*XA, -w);
    const int32_t plate1 =
        b3::surface(b3::contour({b3::line(f4, f2), b3::line(f2, f1), b3::line(f1, f3), b3::line(f3, f4)}));
    b3::surfaceStyle(style);
    const int32_t p1 = b3::extrude(plate1, first.normal(1), *T1);
    FixSolids({p1, b3::rotated(p1, e3, 0, 90, 0)});
    b3::SolidFrame fork({1, 0, 0}, {0, 0, 1}, {0, 0, -*T2 / 2});
    const double a = *DA / 2;
    const int32_t k1 = fork.point(*XP, -w), k2 = fork.point(*XA / 2, a), k3 = fork.point(*XP, a),
                  k4 = fork.point(*XP, w), k5 = fork.point(*XA / 2, -a), k6 = fork.point(*XA, -w),
                  k7 = fork.point(*XA, w), k8 = fork.point(*XP, -a);
    const int32_t forked =
        b3::surface(b3::contour({b3::line(k5, k2), b3::line(k4, k7), b3::line(k6, k1), b3::line(k8, k5),
                                 b3::line(k2, k3), b3::line(k3, k4), b3::line(k7, k6), b3::line(k1, k8)}));
    b3::surfaceStyle(style);
    const int32_t p2 = b3::extrude(forked, fork.normal(1), *T2);
    FixSolids({p2, b3::rotated(p2, e3, 0, 90, 0)});
    CLEAR_TDB();
}

}  // namespace tivrend::ma
