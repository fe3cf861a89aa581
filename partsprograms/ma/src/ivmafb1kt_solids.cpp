// IVMAFB1KT in 3D: the driver of mode 1, the detailed model and the simplified one.
#include <cmath>
#include <vector>

#include "dm_motor3d.h"
#include "ivmafb1kt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

void IVMAFB1KT_VIEW11(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17) {
    dm::OpenSet("IVMAFB1KT");
    int32_t base = b3::at(*origin, {0, 0, 0});
    const std::string hood = DetailStyle("solid_surface_DeepSkyBlue4"),
                      disc = DetailStyle("solid_surface_DarkSlateGray");
    dm::FixAndClose({IVMAFB1KT_SOLID11(&base, V11, V12, V13, V14, V15, V16, V17, hood.c_str(), disc.c_str())});
}

int32_t IVMAFB1KT_SOLID11(int32_t* base, double* DA, double* LA, double* XA, double* RA, double* TA, double* DC,
                          double* DM, const char* style1, const char* style2) {
    const int32_t f1 = b3::at(*base, {0, 0, 0});
    auto P = [f1](double x, double y) { return b3::at(f1, {x, y, 0}); };
    const double la = *LA, ta = *TA, ym = -*DM / 2;
    const int32_t f2 = P(0, -*DA / 2), f3 = P(*XA, -*DA / 2), f4 = P(la - ta, ym), f5 = P(la - ta, 0),
                  f9 = P(la - ta, ym + ta), f10 = P(la, ym), f11 = P(la, ym + ta), f12 = P(la - ta / 2, ym + ta),
                  f13 = P(la - ta / 2, 0), f14 = P(la - 5 * ta, ym + ta), f15 = P(la - 5 * ta, ym),
                  f17 = P(0, -*DA / 2 + ta / 2);
    // The inner wall runs from the ring's inner step back to the shell's inside where the shoulder
    // begins; a step at or before the shoulder's start meets the shell's inside straight across.
    const int32_t f16 = P(std::fmin(*XA, la - 5 * ta), -*DA / 2 + ta / 2);
    // The arc's placement: centre (XA, -DC/2) (or the one that takes the arc through the shell's
    // edge and the ring's corner), axis along -z, reference along +y.
    const Hood hood{*DA, *LA, *XA, *RA, *TA, *DC, *DM, {}};
    const b3::Planar c = HoodShoulderCentre(hood);
    const int32_t pl = b3::placement(f1, {c.u, -c.v, 0}, {0, 0, -1}, {0, 1, 0});
    // A hood too long for the shoulder to reach the ring's corner runs on as a neck from where the
    // shoulder reaches the ring's diameter; where the ring's step lies on the neck, the wall runs
    // half a width inside it back to the shoulder.
    const double neck = HoodNeckStart(hood);
    const bool necked = !std::isnan(neck);
    const bool stepOnNeck = necked && la - 5 * ta > neck + kKernelTolerance;
    const int32_t x5 = necked ? P(neck, ym) : f4;
    // The arc the short way from the shell's edge: turning as a shoulder running forward does, or
    // the other way round for one running back to a ring over the shell's end.
    const double endX = necked ? neck : la - ta;
    const double cross = (*XA - c.u) * (ym + c.v) - (-*DA / 2 + c.v) * (endX - c.u);
    const int32_t shell = b3::openGroup();
    b3::line(f2, f3);
    b3::arc(*RA, f3, x5, pl, cross >= 0 ? 0 : 1);
    if (necked) b3::line(x5, f4);
    std::vector<int32_t> wall{f4, f9, f14};
    if (stepOnNeck)
        wall.insert(wall.end(), {P(la - 5 * ta, ym + ta / 2), P(neck, ym + ta / 2)});
    else
        wall.push_back(f15);
    wall.insert(wall.end(), {f16, f17, f2});
    for (size_t i = 0; i + 1 < wall.size(); ++i) b3::line(wall[i], wall[i + 1]);
    b3::closeGroup();
    const int32_t ring = LoopGroup({f9, f4, f10, f11});
    const int32_t disc = LoopGroup({f5, f9, f12, f13});
    const int32_t s1 = b3::surface(b3::contour({shell})), s2 = b3::surface(b3::contour({ring})),
                  s3 = b3::surface(b3::contour({disc}));
    const int32_t axis = b3::axis(f1, {1, 0, 0});
    b3::surfaceStyle(style1);
    const int32_t shellSolid = b3::revolve(s1, axis);
    b3::surfaceStyle(style1);
    const int32_t ringSolid = b3::revolve(s2, axis);
    b3::surfaceStyle(style2);
    const int32_t discSolid = b3::revolve(s3, axis);
    return b3::gather({shellSolid, ringSolid, discSolid});
}

void checkHoodSimplified(const char* routine, double DA, double DC, double XA, double RA, double DM, double LA) {
    RequireAbove(routine, "the shell's diameter V(11)", DA, kKernelTolerance);
    RequireAbove(routine, "the neck ring's diameter V(17)", DM, kKernelTolerance);
    RequireAbove(routine, "the shoulder's start V(13)", XA, kKernelTolerance);
    if (!(DM < DA))
        Refuse(routine, "the neck ring's diameter V(17) = " + Num(DM) + " must be below the shell's diameter V(11) = " +
                            Num(DA) + ": the shoulder runs in from the shell to the ring");
    const double reach = std::fabs(DM - DC) / 2;
    if (reach > RA) {
        // The circle about (XA, DC/2) never reaches the ring's diameter: the shoulder runs from the
        // shell's edge to the ring's edge at the hood's end, an arc through both or the rounding
        // of the corner between the shell and the end face.
        if (!(LA - XA > kKernelTolerance))
            Refuse(routine,
                   "the hood's end V(12) = " + Num(LA) + " must lie beyond the shoulder's start V(13) = " + Num(XA));
        if (!ShoulderRounds({XA, DA / 2}, {LA, DM / 2}, RA))
            Refuse(routine, "the shoulder radius V(14) = " + Num(RA) + ", below |V(17) - V(16)|/2 = " + Num(reach) +
                                ", must span from the shell's edge (V(13), V(11)/2) to the ring's at the hood's end "
                                "(V(12), V(17)/2), " +
                                Num(std::hypot(LA - XA, (DA - DM) / 2)) + " apart, or lie above " +
                                Num(kKernelTolerance) + " to round the corner between them");
        return;
    }
    const double x5 = XA + std::sqrt(RA * RA - reach * reach);
    // The arc about (XA, DC/2) from the ring's diameter back to the shell's edge (XA, DA/2).
    ShoulderCentre(routine, DA, DC, XA, RA, {x5, DM / 2}, {"V(11)", "V(16)", "V(13)", "V(14)"});
    // A shoulder reaching the ring's diameter only at or past the hood's end is cut there by the end face.
    if (!(LA - XA > kKernelTolerance))
        Refuse(routine,
               "the hood's end V(12) = " + Num(LA) + " must lie beyond the shoulder's start V(13) = " + Num(XA));
}

void IVMAFB1KT_SOLID13(double* DA, double* DC, double* XA, double* RA, double* DM, double* LA) {
    const char* routine = "IVMAFB1KT_SOLID13";
    checkHoodSimplified(routine, *DA, *DC, *XA, *RA, *DM, *LA);
    b3::SolidFrame m({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    std::vector<int32_t> outline;
    if (std::fabs(*DM - *DC) / 2 > *RA) {
        // A shoulder whose circle never reaches the ring's diameter runs from the shell's edge to
        // the ring's edge at the hood's end (checkHoodSimplified).
        const b3::Planar edge{*XA, *DA / 2}, end{*LA, *DM / 2};
        const ShoulderPath path = ShoulderRounding(edge, end, *RA, {*XA, *DC / 2});
        const int32_t p1 = m.point(*LA, 0), p2 = m.point(0, *DA / 2), p3 = m.point(end.u, end.v), p4 = m.point(0, 0),
                      p7 = m.point(edge.u, edge.v);
        outline = {b3::line(p3, p1), b3::line(p1, p4), b3::line(p2, p7)};
        if (path.through) {
            for (int32_t arc : ShoulderArc(m, path.centre, p3, end, p7, edge)) outline.push_back(arc);
        } else {
            const int32_t pp = m.point(path.p.u, path.p.v), pq = m.point(path.q.u, path.q.v);
            if (PointsApart(path.p, edge)) outline.push_back(b3::line(p7, pp));
            outline.push_back(m.arc(path.centre.u, path.centre.v, pq, pp, 1));
            if (PointsApart(path.q, end)) outline.push_back(b3::line(p3, pq));
        }
        outline.push_back(b3::line(p4, p2));
    } else {
        const double x5 = *XA + std::sqrt(*RA * *RA - (*DM - *DC) / 2 * ((*DM - *DC) / 2));
        const b3::Planar centre =
            ShoulderCentre(routine, *DA, *DC, *XA, *RA, {x5, *DM / 2}, {"V(11)", "V(16)", "V(13)", "V(14)"});
        // A shoulder that reaches the ring's diameter DM only at or past the hood's end LA is cut by the
        // end face where it crosses x = LA.
        const bool cutShoulder = !(*LA - x5 > kKernelTolerance);
        const double dx = *LA - centre.u;
        const b3::Planar end = cutShoulder ? b3::Planar{*LA, centre.v + std::sqrt(std::fmax(0.0, *RA * *RA - dx * dx))}
                                           : b3::Planar{x5, *DM / 2};
        const int32_t p1 = m.point(*LA, 0), p2 = m.point(0, *DA / 2), p3 = m.point(*LA, cutShoulder ? end.v : *DM / 2);
        const int32_t l31 = b3::line(p3, p1);
        const int32_t p4 = m.point(0, 0), p5 = cutShoulder ? p3 : m.point(x5, *DM / 2);
        const int32_t p7 = m.point(*XA, *DA / 2);
        const int32_t l14 = b3::line(p1, p4), l27 = b3::line(p2, p7);
        outline = {l31, l14, l27};
        if (!cutShoulder) outline.insert(outline.begin() + 1, b3::line(p5, p3));
        for (int32_t arc : ShoulderArc(m, centre, p5, end, p7, {*XA, *DA / 2})) outline.push_back(arc);
        outline.push_back(b3::line(p4, p2));
    }
    const int32_t s = b3::surface(b3::contour(outline));
    double x0 = -20, x1 = 70.7, zero = 0;
    int32_t cad = 0;
    int32_t a0 = PNT_CARTESIAN_ABSOLUTE(&x0, &zero, &zero, &cad), a1 = PNT_CARTESIAN_ABSOLUTE(&x1, &zero, &zero, &cad);
    const int32_t axis = A1P_2_PNT(&a0, &a1, &cad);
    b3::surfaceStyle(SimpleStyle("solid_surface_DeepSkyBlue4"));
    dm::FixOne(b3::revolve(s, axis));
    CLEAR_TDB();
}

}  // namespace tivrend::ma
