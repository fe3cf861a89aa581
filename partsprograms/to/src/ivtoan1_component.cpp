// The component that every IVTOAN1 model adds: a hub on the x axis through P, an arm from the
// hub's boss down to a straight end and a pin with a domed tip below it; arm and pin swivelled
// together about the hub's axis.
#include <algorithm>
#include <cmath>
#include <string>

#include "mriso13584w/entrypoints.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_models.h"

namespace tivrend::to {

namespace {

// The views end the arm 57 beyond the pin's upper part V(84) and run the pin's slot on to its tip.
constexpr double kAn1ArmEndInViews = 57;

// The end point of the line from the point to its tangency on the circle; 0 when the point lies
// inside the circle.
int32_t tangencyPoint(int32_t point, int32_t circle) {
    int32_t tangent = LIN_TANGENTIAL_ARC(&point, &circle, &cad);
    return tangent == 0 ? 0 : PNT_END_ENT(&tangent, &cad);
}

// The pin runs down from the arm's end face a9 below the axis, a13 at the arm's thickness and
// then at its own diameter a11 to the domed tip a14 below the axis. A tip nearer than the dome's
// radius to the upper part's end leaves the lower part no length: the dome, cut where the upper
// part ends, sits on it. A tip at or above that end ends the upper part there, flat; a tip at or
// above the arm's end face leaves no pin, and the component goes without it.
bool pinHasLength(double a9, double a14) { return a14 - a9 > kKernelTolerance; }

// The pin's tip lies within its upper part (at or above the upper part's end a9 + a13).
bool tipInUpperPart(double a9, double a13, double a14) { return !(a14 - (a9 + a13) > kKernelTolerance); }

// Where the pin's outline leaves the upper part's end (at depth zs) for its lower part: the lower
// part's start (radius r at zs) or, where the dome's centre zc lies above zs, the dome's circle
// there.
double pinStepRadius(double r, double zc, double zs) {
    const double d = zc - zs;
    return d > 0 ? std::sqrt(std::max(0.0, r * r - d * d)) : r;
}

// The component's shape the views draw and the models build alike: the bore inside the hub, the
// arm's straight part outside the boss, and the pin's slot of the views, from the arm's end 57
// beyond the pin's upper part a13 to the tip a14, running outward.
void checkShape(const char* model, double a2, double a3, double a4, double a5, double a6, double a7, double a8,
                double a10, double a13, double a14) {
    // The hub runs from P to the arm's outer face x2 = V(40) - V(59) + V(58) + V(62), ahead of P
    // or behind it; an arm's face at P leaves the hub no length.
    if (const double x2 = a2 - a4 + a3 + a5; !(std::fabs(x2) > kKernelTolerance))
        Refuse(model, "the arm's outer face V(40) - V(59) + V(58) + V(62) = " + Num(x2) +
                          " must lie off the hub's face by more than " + Num(kKernelTolerance) +
                          ": the hub runs from its face to the arm");
    if (!(a14 > a13 + kAn1ArmEndInViews))
        Refuse(model, "the pin's tip V(88) = " + Num(a14) + " must lie beyond the arm's end V(84) + 57 = " +
                          Num(a13 + kAn1ArmEndInViews) + " where the views start the pin's slot");
    if (!(a7 < a6))
        Refuse(model, "the hub's bore V(79) = " + Num(a7) + " must be less than the hub's diameter V(78) = " + Num(a6));
    RequireArmOutsideBoss(model, a6, a8, a10);
}

}  // namespace

bool An1ArmBehindHubFace(double x2) { return x2 <= kKernelTolerance; }

bool An1BoreThroughHub(double x0, double x2) { return x0 <= kKernelTolerance && !An1ArmBehindHubFace(x2); }

bool An1ArmCoversHub(double x0, double x1, double x2) { return An1BoreThroughHub(x0, x2) && x1 <= kKernelTolerance; }

namespace {}  // namespace

void RequireAn1ComponentShape(const char* routine, const Values& v) {
    checkShape(routine, v(40), v(58), v(59), v(62), v(78), v(79), v(86), v(91), v(84), v(88));
}

void RequireArmOutsideBoss(const char* routine, double boss, double from, double width) {
    const double corner = std::hypot(width / 2, from);
    if (!(corner > boss / 2))
        Refuse(routine, "the arm's straight part, V(91) = " + Num(width) + " wide from V(86) = " + Num(from) +
                            " below the hub's axis, has its corners " + Num(corner) +
                            " from the axis, inside the boss circle V(78) = " + Num(boss) +
                            ": its edges have no tangent to it");
}

int32_t IVTOAN1KT1_SOLID1_PART1(int32_t* P, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                const char* style, int32_t styleLength, std::string* missing) {
    const char* model = "IVTOAN1KT1_SOLID1_PART1";
    checkShape(model, *a2, *a3, *a4, *a5, *a6, *a7, *a8, *a10, *a13, *a14);
    // Sizes the kernel builds nothing of: the arm's thickness (the pin's upper part as wide), the
    // width of its straight part, the pin's diameter (0 for either builds: the arm runs to a point,
    // the pin has no lower part); a bore V(79) not inside the hub V(78) leaves the hub's half
    // section crossing itself.
    RequireAbove(model, "the arm's thickness V(62)", *a5, kKernelTolerance);
    if (*a10 != 0) RequireAbove(model, "the arm's straight part's width V(91)", *a10, kKernelTolerance);
    if (*a11 != 0) RequireFeatureSize(model, "the pin's diameter", 81, *a11, 0.5, "its radius");
    const RelativeModel m(*P);
    const double x0 = *a2 - *a4, x1 = x0 + *a3, x2 = x1 + *a5, xm = x1 + *a5 / 2, zc = *a11 / 2 - *a14;
    // 1. Points of the hub, the arm and the pin.
    const int32_t H1 = m.point(x0, 0, 0), H2 = m.point(x0, *a7 / 2, 0), H3 = m.point(x2, *a7 / 2, 0),
                  H4 = m.point(x2, *a6 / 2, 0), H5 = m.point(0, *a6 / 2, 0);
    const int32_t PC = build3d::placement(*P, {x2, 0, 0}, {1, 0, 0}, {0, 0, 1});
    const int32_t Q1 = m.point(x2, *a10 / 2, -*a8), Q2 = m.point(x2, -*a10 / 2, -*a8), Q3 = m.point(x2, *a10 / 2, -*a9),
                  Q4 = m.point(x2, -*a10 / 2, -*a9);
    const double zs = -*a9 - *a13;
    // The lower part has a length unless the dome's centre lies at or above the upper part's end.
    const bool lowerPart = *a11 == 0 || zs - zc > kKernelTolerance;
    const int32_t B = m.point(xm, 0, -*a9), N1 = m.point(xm, *a5 / 2, -*a9), N2 = m.point(xm, *a5 / 2, zs),
                  N3 = m.point(xm, lowerPart ? *a11 / 2 : pinStepRadius(*a11 / 2, zc, zs), zs);
    const int32_t PT = build3d::placement(*P, {xm, 0, zc}, {1, 0, 0}, {0, 0, 1});
    const int32_t N4 = lowerPart ? m.point(xm, *a11 / 2, zc) : N3, N5 = m.point(xm, 0, -*a14);
    // 2, 3. The boss circle in both senses and the outer tangents from the arm's straight part.
    const int32_t K1 = build3d::circle(*a6 / 2, PC, 0), K2 = build3d::circle(*a6 / 2, PC, 1);
    const int32_t R1 = tangencyPoint(Q1, K1), R2 = tangencyPoint(Q2, K2);
    // 4. The hub's half section; a bore that starts at P or behind it runs through the hub. With
    // the arm behind P the same outline is the hub from the arm's face x2 back to P and the
    // bore's stub from x2 on through the arm to x0.
    const int32_t hubArea = An1BoreThroughHub(x0, x2) ? RelativeModel::loopArea({m.point(0, *a7 / 2, 0), H3, H4, H5})
                                                      : RelativeModel::loopArea({H1, H2, H3, H4, H5, *P});
    // 5. The arm: the boss joined by the two tangents to the straight end. Without a tangency
    // point there is no closed outline: the arm is left out.
    int32_t armArea = 0;
    if (R1 != 0 && R2 != 0) {
        const int32_t group = build3d::openGroup();
        build3d::line(Q3, Q1);
        build3d::line(Q1, R1);
        build3d::line(R2, Q2);
        build3d::line(Q2, Q4);
        build3d::line(Q4, Q3);
        build3d::arc(*a6 / 2, R1, R2, PC, 1);
        build3d::closeGroup();
        armArea = build3d::surface(build3d::contour({group}));
    }
    // 6. The pin's half section with its domed tip, or the upper part alone ending flat at a tip
    // that lies within it.
    const bool pinBuilt = pinHasLength(*a9, *a14);
    int32_t pinArea = 0;
    if (pinBuilt) {
        const int32_t pinGroup = build3d::openGroup();
        if (tipInUpperPart(*a9, *a13, *a14)) {
            const int32_t end = m.point(xm, *a5 / 2, -*a14);
            build3d::line(B, N1);
            build3d::line(N1, end);
            build3d::line(end, N5);
        } else {
            build3d::line(B, N1);
            build3d::line(N1, N2);
            build3d::line(N2, N3);
            if (lowerPart) build3d::line(N3, N4);
            build3d::arc(*a11 / 2, N4, N5, PT, 0);
        }
        build3d::line(N5, B);
        build3d::closeGroup();
        pinArea = build3d::surface(build3d::contour({pinGroup}));
    }
    // 7, 8. The solids in the style received; arm and pin swivelled about the x axis through P.
    int32_t dXn = build3d::direction({-1, 0, 0});
    const int32_t hubAxis = A1P_GEN(P, &dXn, &cad);
    const int32_t pinAxis = build3d::axis(B, {0, 0, -1});
    setStyle(style, styleLength);
    const int32_t hub = build3d::revolve(hubArea, hubAxis);
    int32_t arm = 0;
    if (armArea != 0) {
        arm = extrudeAlong(armArea, dXn, *a5);
        build3d::rotate(arm, *P, 0, -*a12, 0);
    }
    std::vector<Built> solids;
    if (pinBuilt) {
        const int32_t pin = build3d::revolve(pinArea, pinAxis);
        build3d::rotate(pin, *P, 0, -*a12, 0);
        solids.push_back({"pin", pin});
    } else {
        build3d::optionalPiece(
            "the pin", "its tip V(88) = " + Num(*a14) + " at the arm's end face V(87) = " + Num(*a9) + " or above it",
            [] { return int32_t{0}; });
    }
    solids.insert(solids.begin(), {"hub", hub});
    if (armArea != 0)
        solids.insert(solids.begin() + 1, {"arm", arm});
    else if (missing)
        *missing += std::string(missing->empty() ? "" : "; ") + model +
                    ": the arm was not built: a corner of its straight part lies inside the boss circle of radius " +
                    Num(*a6 / 2);
    return build3d::gatherBuilt(model, solids, missing);
}

}  // namespace tivrend::to
