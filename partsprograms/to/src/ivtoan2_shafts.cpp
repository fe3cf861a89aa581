// The output shafts of the IVTOAN2 families, from the centre P of the shaft's outer end face
// along -x back to the housing. Profiles lie in the plane x = 0 through P on the placement E0
// (axis +x, reference +z); angles in that plane count from +y towards +z.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

constexpr double kNearHalf = 0.5009999871253967;  // 1.002 * 0.5

// A placement at P + (x, 0, 0) whose circles lie in the plane normal to x.
int32_t crossSection(int32_t P, double x) { return build3d::placement(P, {x, 0, 0}, kAlongX, kAlongZ); }

// Copies of a quarter of an outline turned on by 90, 180 and 270 degrees about x through P,
// joined with it into one contour.
int32_t fourQuarters(int32_t quarter, int32_t P) {
    std::vector<int32_t> quarters = {quarter};
    for (int i = 0; i < 3; ++i) quarters.push_back(build3d::rotated(quarters.back(), P, 0, 90, 0));
    return build3d::contour(quarters);
}

// How far from its middle, in degrees, IVTOAN2KT1's bump of radius r on the shaft's circle of
// radius R reaches: the arc through Q3, Q7 and Q5 that joins the bump to the circle (the points as
// the profile makes them, y along the bump's middle, z across) reaches the angle of its centre
// plus the half angle it is seen under from the axis.
double bumpReach(double R, double r) {
    const double theta = std::acos(1 - r * r / (2 * R * R));
    auto turned = [](double y, double z, double cy, double cz, double degrees) {
        const double c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
        return std::array<double, 2>{cy + (y - cy) * c - (z - cz) * s, cz + (y - cy) * s + (z - cz) * c};
    };
    const double iy = R * std::cos(theta), iz = R * std::sin(theta);
    const auto q3 = turned(iy, iz, R, 0, -15), q5 = turned(iy, iz, 0, 0, 3);
    const std::array<double, 2> q7{2 * kNearHalf * R, kSingle1p1 * r};
    const double d = 2 * (q3[0] * (q7[1] - q5[1]) + q7[0] * (q5[1] - q3[1]) + q5[0] * (q3[1] - q7[1]));
    auto squared = [](const std::array<double, 2>& p) { return p[0] * p[0] + p[1] * p[1]; };
    const double cy = (squared(q3) * (q7[1] - q5[1]) + squared(q7) * (q5[1] - q3[1]) + squared(q5) * (q3[1] - q7[1])) /
                      d,
                 cz = (squared(q3) * (q5[0] - q7[0]) + squared(q7) * (q3[0] - q5[0]) + squared(q5) * (q7[0] - q3[0])) /
                      d;
    const double radius = std::hypot(q3[0] - cy, q3[1] - cz), centre = std::hypot(cy, cz);
    if (!(radius < centre)) return 180;
    return (std::atan2(cz, cy) + std::asin(radius / centre)) / kDegToRad;
}

}  // namespace

void RefuseAn2Kt1ShaftBumps(double bumps, double shaft) {
    const double R = shaft / 2, r = (bumps - shaft) / 8;
    // Each bump lies in its quarter of the profile, or the outline crosses its turned copy.
    if (r > 0 && !(bumpReach(R, r) < 45))
        Refuse("IVTOAN2KT1_SOLID11_PART1",
               "the shaft's bumps V(107) = " + Num(bumps) + " on the shaft V(108) = " + Num(shaft) + " reach " +
                   Num(bumpReach(R, r)) + " degrees from their middle: they must stay within 45 (their radius " +
                   "(V(107) - V(108))/8 = " + Num(r) + ")");
}

int32_t IVTOAN2KT1_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, std::string* missing) {
    const RelativeModel m(*P);
    const double R = *a4 / 2, r = (*a3 - *a4) / 8;
    RefuseAn2Kt1ShaftBumps(*a3, *a4);
    const int32_t E0 = crossSection(*P, 0);
    const int32_t Q0 = m.point(0, R, 0);
    const int32_t Q1 = build3d::rotated(Q0, *P, 0, 45, 0), Q2 = build3d::rotated(Q0, *P, 0, -45, 0);
    const auto extruded = [&](int32_t area) {
        const int32_t solid = extrudeAlong(area, build3d::direction({-1, 0, 0}), *a5 - *a2);
        return build3d::gatherBuilt("IVTOAN2KT1_SOLID11_PART1", {{"shaft", solid}}, missing);
    };
    // Bumps of no radius leave the shaft round; a bump diameter V(107) below the shaft's makes each
    // bump a groove of radius (V(108) - V(107))/8 about the same point of the circle, cut into it.
    if (r == 0) return extruded(circleArea(build3d::circle(R, E0, 0)));
    if (r < 0) {
        const double g = -r, y = R - g * g / (2 * R), z = std::sqrt(g * g - (R - y) * (R - y));
        const int32_t E1 = build3d::placement(*P, {0, R, 0}, kAlongX, kAlongZ);
        const int32_t I0 = m.point(0, y, z), I1 = m.point(0, y, -z);
        const int32_t G = build3d::openGroup();
        build3d::arc(R, Q1, I0, E0, 0);
        build3d::arc(g, I0, I1, E1, 1);
        build3d::arc(R, I1, Q2, E0, 0);
        build3d::closeGroup();
        return extruded(build3d::surface(fourQuarters(G, *P)));
    }
    const int32_t K0 = build3d::circle(R, E0, 0), K1 = build3d::circle(R, E0, 1);
    const int32_t E1 = build3d::placement(*P, {0, R, 0}, kAlongX, kAlongZ);
    const int32_t S = build3d::circle(r, E1, 1);
    // Where the feature's circle crosses the shaft circle: on +z (I0) and on -z (I1).
    const int32_t I0 = build3d::crossing(K0, S), I1 = build3d::crossing(K1, S);
    const int32_t Q3 = build3d::rotated(I0, Q0, 0, -15, 0), Q4 = build3d::rotated(I1, Q0, 0, 15, 0);
    const int32_t Q5 = build3d::rotated(I0, *P, 0, 3, 0), Q6 = build3d::rotated(I1, *P, 0, -3, 0);
    int32_t Q7 = m.point(0, kNearHalf * *a4, kSingle1p1 * r), Q8 = m.point(0, kNearHalf * *a4, -kSingle1p1 * r);
    // The quarter from 45 to -45 degrees with the bump at 0.
    const int32_t G = build3d::openGroup();
    build3d::arc(r, Q3, Q4, E1, 0);
    build3d::arc(R, Q1, Q5, E0, 0);
    build3d::arc(R, Q6, Q2, E0, 0);
    int32_t cad = 0, from = Q3, to = Q5, from2 = Q6, to2 = Q4;
    ARC_3_PNT(&from, &Q7, &to, &cad);
    ARC_3_PNT(&from2, &Q8, &to2, &cad);
    build3d::closeGroup();
    return extruded(build3d::surface(fourQuarters(G, *P)));
}

int32_t IVTOAN2KT2_SOLID11_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                 double* a8, double* a9, double* a10, std::string* missing) {
    const char* model = "IVTOAN2KT2_SOLID11_PART1";
    // The lugs stand out of the shaft (a3 > a4), or a diameter a3 below the shaft's makes them
    // slots cut into it, their bottoms on that circle and their flanks narrowing by the same angle
    // out to the shaft's circle; at a3 = a4 they have no height and are none: the lug section is
    // the shaft's cylinder, and the model says so. The lugs' tips or the slots' bottoms fit their
    // circle (a6 < a3); flats at the shaft's radius or beyond it (a10 >= a4/2) cut nothing: the end
    // is round.
    const bool hasLugs = *a3 != *a4;
    if (hasLugs && !(*a6 < *a3))
        Refuse(model, "the lug width V(110) = " + Num(*a6) + " is not below the lugs' diameter " + Num(*a3));
    if (!(*a10 >= 0)) Refuse(model, "the flats' distance V(112) = " + Num(*a10) + " must not be below 0");
    if (hasLugs) RequireLugFlankAngle(model, *a7);
    const RelativeModel m(*P);
    if (!hasLugs)
        build3d::optionalPiece("the lugs",
                               "V(107) = V(108) = " + Num(*a4) + ": lugs of no height, the lug section is the shaft's",
                               [] { return int32_t{0}; });
    const double t = (*a3 - *a4) * std::tan(*a7 * kDegToRad), R3 = *a3 / 2, R4 = *a4 / 2;
    const int32_t E0 = crossSection(*P, 0);
    // The lug's corners I1 to I4 and the quarter's ends F8, F9.
    int32_t I1 = 0, I2 = 0, I3 = 0, I4 = 0, F8 = 0, F9 = 0;
    if (hasLugs) {
        // The lug's outer corners on the circle a3, on the +y side: the flank lines from the axis
        // meet that circle at the same distance on both sides, so the corners are made at their place.
        const double yo = std::sqrt(R3 * R3 - (*a6 / 2) * (*a6 / 2));
        // Each flank runs from the outer corner towards the point F5 (F6), (a3 - a4)/2 inside the shaft's
        // circle. Lugs low beside their width have their corners nearer the axis than that point: the
        // line turns outwards and misses the circle, or meets it beyond the lug's quarter. Those flanks
        // run as the views draw them, from the corner a3 - a4 towards the axis and t wider.
        double rootY = *a4 - R3;
        double flank = LugFlankCrossing(yo, *a6 / 2, rootY, t, R4);
        if (!(flank >= 0 && flank < 45)) {
            rootY = yo - (*a3 - *a4);
            flank = LugFlankCrossing(yo, *a6 / 2, rootY, t, R4);
        }
        // Each lug lies in its quarter: its flanks meet the shaft's circle less than 45 degrees from
        // its middle, or the quarter's outline turns back on itself.
        if (!(flank >= 0 && flank < 45))
            Refuse(model, "the lugs' flanks, V(110) = " + Num(*a6) + " apart at the lugs' diameter V(107) = " +
                              Num(*a3) + " and widening by V(111) = " + Num(*a7) +
                              " degrees, must meet the shaft's circle V(108) = " + Num(*a4) +
                              " less than 45 degrees from the lug's middle" + LugFlankFault(flank));
        I1 = m.point(0, yo, -*a6 / 2);
        I2 = m.point(0, yo, *a6 / 2);
        const int32_t F5 = m.point(0, rootY, -t - *a6 / 2), F6 = m.point(0, rootY, t + *a6 / 2);
        const int32_t C1 = build3d::circle(R4, E0, 0);
        I3 = build3d::crossing(C1, build3d::line(I1, F5));
        I4 = build3d::crossing(C1, build3d::line(I2, F6));
        if (I3 == 0 || I4 == 0)
            Refuse(model, "the lugs' flanks do not meet the shaft's circle V(108) = " + Num(*a4) +
                              " (V(107) = " + Num(*a3) + ", V(110) = " + Num(*a6) + ", V(111) = " + Num(*a7) + ")");
        const int32_t F7 = m.point(0, R4, 0);
        F8 = build3d::rotated(F7, *P, 0, 45, 0);
        F9 = build3d::rotated(F7, *P, 0, -45, 0);
    }
    // The flats at x = -a9: J1, J2 on +y, J3, J4 on -y, at z = -a10 and a10.
    const bool flatsCut = *a10 < R4 - kKernelTolerance;
    int32_t J1 = 0, J2 = 0, J3 = 0, J4 = 0, E2 = 0;
    if (flatsCut) {
        const int32_t F10 = m.point(-*a9, R4, -*a10), F11 = m.point(-*a9, -R4, -*a10), F12 = m.point(-*a9, R4, *a10),
                      F13 = m.point(-*a9, -R4, *a10);
        E2 = crossSection(*P, -*a9);
        const int32_t C2 = build3d::circle(R4, E2, 0);
        const int32_t C3 = build3d::circle(R4, E2, 1);
        J1 = build3d::crossing(C2, build3d::line(F10, F11));
        J2 = build3d::crossing(C2, build3d::line(F12, F13));
        J3 = build3d::crossing(C3, build3d::line(F11, F10));
        J4 = build3d::crossing(C3, build3d::line(F13, F12));
    }
    // The lug quarter from 45 to -45 degrees.
    int32_t G = 0;
    if (hasLugs) {
        G = build3d::openGroup();
        build3d::arc(R4, F8, I4, E0, 0);
        build3d::line(I4, I2);
        build3d::arc(R3, I2, I1, E0, 0);
        build3d::line(I1, I3);
        build3d::arc(R4, I3, F9, E0, 0);
        build3d::closeGroup();
    }
    const int32_t C4 = build3d::circle(R4, crossSection(*P, -*a8), 0);
    // The flattened outline at x = -a9, or the shaft's circle where the flats cut nothing.
    int32_t H = 0;
    if (flatsCut) {
        H = build3d::openGroup();
        build3d::arc(R4, J2, J1, E2, 0);
        build3d::line(J1, J3);
        build3d::arc(R4, J3, J4, E2, 0);
        build3d::line(J4, J2);
        build3d::closeGroup();
    }
    const int32_t lugArea = hasLugs ? build3d::surface(fourQuarters(G, *P)) : circleArea(build3d::circle(R4, E0, 0)),
                  circle = circleArea(C4),
                  flats = flatsCut ? build3d::surface(build3d::contour({H}))
                                   : circleArea(build3d::circle(R4, crossSection(*P, -*a9), 0));
    const int32_t D = build3d::direction({-1, 0, 0});
    const int32_t lugs = extrudeAlong(lugArea, D, *a8);
    build3d::rotate(lugs, *P, 0, 45, 0);
    // A shaft that reaches the housing before its flats start runs on as the cylinder to the
    // housing's face and has no flattened end: the model goes without it, and says so.
    const double flatLength = *a5 - *a2 - *a9;
    if (!(flatLength > kKernelTolerance)) {
        build3d::optionalPiece("the shaft's flattened end",
                               "V(94) + V(115) - V(86) - V(116) = " + Num(flatLength) +
                                   ": the cylinder reaches the housing",
                               [] { return int32_t{0}; });
        return build3d::gatherBuilt(
            model, {{"lug section", lugs}, {"cylinder", extrudeAlong(circle, D, *a5 - *a2 - *a8)}}, missing);
    }
    return build3d::gatherBuilt(model,
                                {{"lug section", lugs},
                                 {"cylinder", extrudeAlong(circle, D, *a9 - *a8)},
                                 {"flattened end", extrudeAlong(flats, D, flatLength)}},
                                missing);
}

}  // namespace tivrend::to
