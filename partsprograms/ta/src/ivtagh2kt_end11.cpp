// The detailed end component of IVTAGH2KT to IVTAGH5KT: a disc about the main axis from its own
// position to the housing body's end face, four arms at 90-degree steps and, for the families
// with a flange, bolt holes with red thread markers and a separately fixed cylinder. At the
// first end (index 1) the disc and the first arm leave a notch about the second shaft.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "build3d.h"
#include "mriso13584w/entrypoints.h"
#include "ta_construction.h"
#include "ta_models.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

// A placement at the point with its axis along x and its reference direction along z.
int32_t axialPlacement(int32_t r, Vec c) { return build3d::placement(r, c, {1, 0, 0}, {0, 0, 1}); }

void rotateAboutX(int32_t entity, int32_t centre, double angle) {
    double zero = 0;
    ROTATE_ENT(&entity, &centre, &zero, &angle, &zero);
}

int32_t copyTurnedAboutX(int32_t entity, int32_t centre, double angle) {
    double zero = 0;
    return DUP_ROTATE_ENT(&entity, &centre, &zero, &angle, &zero, &cad);
}

// Whether the notch (radius r about c) takes all of the arm that stands out of the disc (radius R
// about the axis), seen along x, where both run the arm's whole length: the arm's outline there is
// the hull of its corners, and its part outside the disc is bounded by the hull's edges and the
// disc's circle, which bulges into it. Its extreme points are the hull's corners outside the disc
// and the edges' crossings of the circle: the notch, convex, holds that part when it holds them.
// The arm's rest then lies within the disc, and cut by the notch it would leave only pieces hidden
// in the disc (slivers where a corner stood just outside the notch).
bool armTakenByNotch(std::vector<build3d::Planar> corners, double R, build3d::Planar c, double r) {
    auto inNotch = [&](double u, double v) { return std::hypot(u - c.u, v - c.v) <= r + kKernelTolerance; };
    std::sort(corners.begin(), corners.end(), [](const build3d::Planar& a, const build3d::Planar& b) {
        return a.u < b.u || (a.u == b.u && a.v < b.v);
    });
    auto cross = [](const build3d::Planar& o, const build3d::Planar& a, const build3d::Planar& b) {
        return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
    };
    std::vector<build3d::Planar> hull;
    for (int pass = 0; pass < 2; ++pass) {
        const size_t base = hull.size();
        for (const build3d::Planar& p : corners) {
            while (hull.size() >= base + 2 && cross(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
            hull.push_back(p);
        }
        hull.pop_back();
        std::reverse(corners.begin(), corners.end());
    }
    for (size_t k = 0; k < hull.size(); ++k) {
        const build3d::Planar p = hull[k], q = hull[(k + 1) % hull.size()];
        if (std::hypot(p.u, p.v) > R + kKernelTolerance && !inNotch(p.u, p.v)) return false;
        // The edge's crossings of the disc's circle: |p + t (q - p)| = R for t in [0, 1].
        const double du = q.u - p.u, dv = q.v - p.v, a = du * du + dv * dv, b = 2 * (p.u * du + p.v * dv),
                     e = p.u * p.u + p.v * p.v - R * R, disc = b * b - 4 * a * e;
        if (a <= 0 || disc < 0) continue;
        for (double t : {(-b - std::sqrt(disc)) / (2 * a), (-b + std::sqrt(disc)) / (2 * a)})
            if (t >= 0 && t <= 1 && !inNotch(p.u + t * du, p.v + t * dv)) return false;
    }
    return true;
}

// The corners the kernel gives the disc's outer arc where the notch crosses the disc, seen along x
// as (y, z): where the circles cross and, between them the long way round, as many equal sides as
// the arc's whole share of a circle's 20 allows (at least one). (A whole circle's 20 corners, from
// z on, stand at the four arms' directions.)
std::vector<build3d::Planar> OuterArcCorners(double R, build3d::Planar notch, double bite) {
    constexpr int kSides = 20;
    const double towards = std::atan2(notch.v, notch.u), span = 2 * std::numbers::pi - 2 * bite;
    const int k = std::max(1, static_cast<int>(kSides * span / (2 * std::numbers::pi)));
    std::vector<build3d::Planar> corners;
    for (int i = 0; i <= k; ++i) {
        const double turn = towards + bite + i * span / k;
        corners.push_back({R * std::cos(turn), R * std::sin(turn)});
    }
    return corners;
}

// How far the outer arc's sides reach from the axis along the direction `turn` (radians from y
// towards z) within `half` of it either side; -1 where no side stands there.
double SidesReach(const std::vector<build3d::Planar>& corners, double turn, double half) {
    const double cu = std::cos(turn), su = std::sin(turn);
    double best = -1;
    for (size_t i = 0; i + 1 < corners.size(); ++i) {
        const build3d::Planar p = corners[i], q = corners[i + 1];
        const double rp = p.u * cu + p.v * su, lp = p.v * cu - p.u * su, rq = q.u * cu + q.v * su,
                     lq = q.v * cu - q.u * su;
        const double lo = std::max(-half, std::min(lp, lq)), hi = std::min(half, std::max(lp, lq));
        if (lo > hi) continue;
        for (double l : {lo, hi})
            best = std::max(best, lq == lp ? std::max(rp, rq) : rp + (rq - rp) * (l - lp) / (lq - lp));
    }
    return best;
}

// The pivot of the arms (their outer edge's foot along y, in the arms' plane at x = V(71) from the
// end's point, unmirrored): s on the disc's circle, or, where an arm's foot over the disc's depth
// (x from x0 to the housing's face) stays outside the outer arc's sides (`corners`), as far in as
// brings the foot's lowest point 0.05 within them. The arms stand at the quarter turns from y;
// those facing the notch's bite (`towards`, `bite` either side) are cut by it or left to it. The
// arm rises from its pivot to the radius V(29)/2 at the face, as it does from s.
double ArmPivot(double s, double H, double d29, double w, double x71, double x0, double face,
                const std::vector<build3d::Planar>& corners, double towards, double bite) {
    double pivot = s;
    for (int pass = 0; pass < 50; ++pass) {
        const double a = std::atan((0.5 * d29 - pivot) / H), sa = std::sin(a), ca = std::cos(a);
        // The foot runs from the pivot along (sin a, -cos a) for the arm's width w, widening from
        // w/2 to 1.45 w either side.
        double t0 = 0, t1 = w;
        if (std::fabs(sa) > 1e-12) {
            const double u = (x0 - x71) / sa, v = (face - x71) / sa;
            t0 = std::max(t0, std::min(u, v));
            t1 = std::min(t1, std::max(u, v));
        } else if (x71 < std::min(x0, face) || x71 > std::max(x0, face)) {
            t1 = -1;
        }
        if (t1 < t0) return pivot;
        const double lowest = pivot - t1 * ca, half = 0.5 * w + 0.95 * t1;
        double inside = pivot;
        for (int k = 0; k < 4; ++k) {
            const double turn = k * 0.5 * std::numbers::pi;
            if (std::fabs(std::remainder(turn - towards, 2 * std::numbers::pi)) <= bite) continue;
            inside = std::min(inside, SidesReach(corners, turn, half) - 0.05);
        }
        if (lowest <= inside + 1e-9 || inside <= 0) return pivot;
        pivot -= lowest - inside;
    }
    return pivot;
}

// The first arm as built, a slanted plate: its foot edge from the pivot (y = s at x = x) runs
// along (w sin a, -w cos a) in (x, y), widening in z from w/2 to 1.45 w either side, and the plate
// runs H along x and H q along y to the housing's face. Where the notch about the second shaft (a
// cylinder of radius r about c from x = `notch[0]` to `notch[1]`) cuts through it, what it leaves may stand apart from
// the disc (the model came in two pieces): seen on a grid over the plate, each piece the notch leaves must reach the
// disc, which runs to the face inside its outline (`inDisc`; the arm starts within the disc's depth or before it).
struct ArmPlate {
    double x, s, w, a, H, q;
};
template <class InDisc>
bool armCutApart(const ArmPlate& arm, double face, build3d::Planar c, double r, const double (&notch)[2],
                 InDisc inDisc) {
    constexpr int kE = 16, kT = 32, kZ = 32;
    auto at = [&](int i, int j, int k) {
        const double e = double(i) / kE, t = double(j) / kT, zf = 2.0 * k / kZ - 1;
        return Vec{arm.x + e * arm.w * std::sin(arm.a) + t * arm.H,
                   arm.s - e * arm.w * std::cos(arm.a) + t * arm.H * arm.q, zf * (0.5 * arm.w + 0.95 * e * arm.w)};
    };
    auto index = [](int i, int j, int k) { return (i * (kT + 1) + j) * (kZ + 1) + k; };
    const int count = (kE + 1) * (kT + 1) * (kZ + 1);
    std::vector<signed char> kept(static_cast<size_t>(count), 0);
    for (int i = 0; i <= kE; ++i)
        for (int j = 0; j <= kT; ++j)
            for (int k = 0; k <= kZ; ++k) {
                const Vec p = at(i, j, k);
                kept[static_cast<size_t>(index(i, j, k))] = p.x < notch[0] - kKernelTolerance ||
                                                            p.x > notch[1] + kKernelTolerance ||
                                                            std::hypot(p.y - c.u, p.z - c.v) > r + kKernelTolerance;
            }
    std::vector<int> stack;
    for (int start = 0; start < count; ++start) {
        if (kept[static_cast<size_t>(start)] != 1) continue;
        bool held = false;
        stack.assign(1, start);
        kept[static_cast<size_t>(start)] = 2;
        while (!stack.empty()) {
            const int n = stack.back();
            stack.pop_back();
            const int i = n / ((kT + 1) * (kZ + 1)), j = n / (kZ + 1) % (kT + 1), k = n % (kZ + 1);
            const Vec p = at(i, j, k);
            held = held || (p.x <= face + kKernelTolerance && inDisc(p.y, p.z));
            const int next[6][3] = {{i - 1, j, k}, {i + 1, j, k}, {i, j - 1, k},
                                    {i, j + 1, k}, {i, j, k - 1}, {i, j, k + 1}};
            for (const auto& m : next) {
                if (m[0] < 0 || m[0] > kE || m[1] < 0 || m[1] > kT || m[2] < 0 || m[2] > kZ) continue;
                signed char& mark = kept[static_cast<size_t>(index(m[0], m[1], m[2]))];
                if (mark != 1) continue;
                mark = 2;
                stack.push_back(index(m[0], m[1], m[2]));
            }
        }
        if (!held) return true;
    }
    return false;
}

}  // namespace

int32_t IVTAGH2KT_SOLID11_PART1(int32_t* point, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                                double* a15, double* a16, const char* style, int32_t styleLength, int32_t* familyCode,
                                int32_t* index, std::string* missing) {
    const char* model = "IVTAGH2KT_SOLID11_PART1";
    const bool first = *index == 1;
    const bool flange = *familyCode == 8 || (*familyCode == 7 && first);
    const double sigma = first ? 1.0 : -1.0;
    if (*a10 > *a11)
        Refuse(model, "the arm width V(30) = " + Num(*a10) + " is greater than the disc diameter V(33) = " + Num(*a11));
    const double H = 0.5 * *a2 - 0.5 * *a13 - *a12;
    // Arms starting on the housing's face have no length: the end goes without them, saying so.
    const bool noArms = std::fabs(H) <= kKernelTolerance;
    if (flange && !(*a6 >= 1)) Refuse(model, "the flange needs at least one bolt hole, not " + Num(*a6));
    const int n = flange ? static_cast<int>(*a6) : 0;
    const double x0 = flange ? sigma * *a8 : 0;
    const double s = std::sqrt(0.25 * *a11 * *a11 - 0.25 * *a10 * *a10);
    const double Ls = std::sqrt(H * H + (0.5 * *a9 - s) * (0.5 * *a9 - s));
    const double apart = std::hypot(*a15, *a16), discRadius = 0.5 * *a11;
    const bool notchClear = first && apart > discRadius + *a14;
    const bool notchWithin = first && apart + *a14 < discRadius;
    const bool notchCrosses = first && !notchClear && !notchWithin;
    // The arms pivot on the disc's circle, where their edges meet it. Tilted steeply over a short
    // run to the housing's face, an arm's foot stays within a sliver of the circle over the disc's
    // depth, outside the straight sides the kernel gives the outer arc of a disc the notch crosses:
    // there the pivot moves in until the foot reaches a little into those sides.
    const build3d::Planar notchCentre{*a15, -*a16};
    const double towards = std::atan2(notchCentre.v, notchCentre.u),
                 bite = notchCrosses ? std::acos(std::clamp((apart * apart + discRadius * discRadius - *a14 * *a14) /
                                                                (2 * apart * discRadius),
                                                            -1.0, 1.0))
                                     : 0;
    const double sArm = noArms || !notchCrosses
                            ? s
                            : ArmPivot(s, H, *a9, *a10, *a12, flange ? *a8 : 0, 0.5 * *a2 - 0.5 * *a13,
                                       OuterArcCorners(discRadius, notchCentre, bite), towards, bite);
    const double q = noArms ? 0 : (0.5 * *a9 - sArm) / H, a = std::atan(q) / kDegToRad;

    // 1, 2. The direction, the reference point and, with a flange, its cylinder fixed at once.
    int32_t D = build3d::direction({sigma, 0, 0});
    int32_t R = build3d::at(*point, {0, 0, 0});
    if (flange) {
        setStyle(style, styleLength, true);
        int32_t base = first ? R : build3d::at(R, {-*a8, 0, 0});
        int32_t cylinder = CYL_DIAMETER_GEN(&base, a3, a8), one = 1;
        if (cylinder == 0)
            Refuse(model,
                   "the flange cylinder of diameter V(16) = " + Num(*a3) + ", " + Num(*a8) + " long, was not built");
        FIX_ENT(&one, &cylinder);
    }
    // 3 to 5. The notch circle about the second shaft, the disc circle and, at the first end, the
    // disc's outline with the notch's bite.
    // A notch clear of the disc's edge leaves the disc whole; one within it bores a hole in it.
    int32_t K1 = 0, arcA = 0, arcB = 0;
    if (first) K1 = build3d::circle(*a14, axialPlacement(R, {x0, *a15, -*a16}), 0);
    int32_t K2 = build3d::circle(discRadius, axialPlacement(R, {x0, 0, 0}), 0);
    if (notchCrosses) {
        int32_t j1 = PNT_INTERSECTION_2_ENT(&K2, &K1, &cad), j2 = PNT_INTERSECTION_2_ENT(&K1, &K2, &cad);
        // The notch's arc runs inside the disc, through its point nearest the axis, and the disc's
        // arc outside the notch, through its point farthest from the notch: the notch's point
        // V(81) towards the axis along y lies outside the disc where the notch stands well off to
        // the side (an arc through it ran round the notch's far side, the disc growing a lobe in
        // place of its bite), and the disc's top lies within a notch above the axis.
        const double toAxis = *a14 / apart, away = discRadius / apart;
        int32_t top = build3d::at(R, {x0, -away * *a15, away * *a16});
        int32_t inner = build3d::at(R, {x0, *a15 - toAxis * *a15, -*a16 + toAxis * *a16});
        arcA = ARC_3_PNT(&j1, &top, &j2, &cad);
        arcB = ARC_3_PNT(&j1, &inner, &j2, &cad);
    }
    // 6. The arm's profile in the plane x = sigma A12, pivoting about V0.
    const double xa = sigma * *a12, w = *a10;
    int32_t V0 = build3d::at(R, {xa, sArm, 0});
    int32_t arm =
        build3d::polygonGroup({build3d::at(R, {xa, sArm, -0.5 * w}), build3d::at(R, {xa, sArm - w, -0.5 * (2.9 * w)}),
                               build3d::at(R, {xa, sArm - w, 0.5 * (2.9 * w)}), build3d::at(R, {xa, sArm, 0.5 * w})});
    // 7. The bolt holes and their red markers, the first turned by A7, each next by 360 / A6.
    std::vector<int32_t> C, S;
    if (flange) {
        int32_t P = build3d::at(R, {x0, 0, 0.5 * *a4});
        rotateAboutX(P, R, *a7);
        int32_t hole = build3d::circle(0.5 * *a5, axialPlacement(P, {0, 0, 0}), 0);
        C.push_back(build3d::contour({hole}));
        int32_t Q = build3d::at(R, {first ? *a8 : -*a8 - Ls, 0, 0.5 * *a4});
        rotateAboutX(Q, R, *a7);
        double inner = kRedRingInner * *a5, length = Ls, chamfer = 45;
        S.push_back(SLD_TAPER_RED(&Q, a5, &inner, &length, &chamfer));
        for (int k = 2; k <= n; ++k) {
            C.push_back(copyTurnedAboutX(C.back(), R, 360 / *a6));
            S.push_back(copyTurnedAboutX(S.back(), R, 360 / *a6));
        }
    }
    // At the first end a bolt hole that reaches across the notch's edge merges with the notch: the
    // face holds only the holes clear of it, the others are bored through the disc once it stands,
    // and their markers are cut where the notch takes the hole's wall away. A hole within the notch
    // bores nothing the notch leaves, and its marker, with no wall to line, is left out. (Holes
    // touching the notch's edge are refused before the model is built.)
    std::vector<int> intoNotch;
    std::vector<bool> withinNotch(static_cast<size_t>(n), false);
    std::vector<int32_t> faceHoles;
    for (int k = 0; k < n; ++k) {
        const double turn = (*a7 + k * 360 / *a6) * kDegToRad;
        const double y = -0.5 * *a4 * std::sin(turn), z = 0.5 * *a4 * std::cos(turn);
        const double apart = first ? std::hypot(y - *a15, z + *a16) : 0;
        if (first && apart + 0.5 * *a5 < *a14)
            withinNotch[static_cast<size_t>(k)] = true;
        else if (first && apart < *a14 + 0.5 * *a5)
            intoNotch.push_back(k);
        else
            faceHoles.push_back(C[static_cast<size_t>(k)]);
    }
    // 8, 9. Contours and faces.
    int32_t outline = notchCrosses ? build3d::contour({arcA, arcB}) : build3d::contour({K2});
    int32_t notch = first ? build3d::contour({K1}) : 0;
    int32_t armContour = build3d::contour({arm});
    if (notchWithin) faceHoles.push_back(build3d::contour({K1}));
    int32_t discFace = build3d::surface(outline, faceHoles);
    int32_t armFace = build3d::surface(armContour);
    int32_t notchFace = first ? build3d::surface(notch) : 0;
    // 10 to 13. The disc to the body's end face, the arm turned up to the radius 0.5 A9 there, and
    // its copies at 90, 180 and 270 degrees.
    setStyle(style, styleLength, true);
    double discDepth = 0.5 * *a2 - 0.5 * *a13 - (flange ? *a8 : 0), armDepth = H / std::cos(kDegToRad * a);
    // A flange reaching the body's end face leaves the disc between them no depth: the end goes
    // without it, saying so.
    int32_t disc = 0;
    if (std::fabs(discDepth) < kKernelTolerance)
        build3d::optionalPiece("the end component's disc",
                               "V(14)/2 - V(79)/2 less the flange's length = " + Num(discDepth) +
                                   ": a disc of no depth",
                               [] { return 0; });
    else
        disc = SLD_EXTRUSION(&discFace, &D, &discDepth, &cad);
    // The holes into the notch, cylinders from 1 before the disc to 1 past it, and the notch's
    // cylinder from 1 before the markers to 1 past them.
    for (int k : intoNotch) {
        const double turn = *a7 + k * 360 / *a6;
        if (disc != 0) {
            int32_t P = build3d::at(R, {x0 - sigma, 0, 0.5 * *a4});
            rotateAboutX(P, R, turn);
            double depth = std::fabs(discDepth) + 2;
            int32_t face =
                build3d::surface(build3d::contour({build3d::circle(0.5 * *a5, axialPlacement(P, {0, 0, 0}), 0)}));
            int32_t bore = SLD_EXTRUSION(&face, &D, &depth, &cad);
            disc = DIFFERENCE_SLD(&disc, &bore, &cad);
        }
        double depth = Ls + 2;
        int32_t face = build3d::surface(
            build3d::contour({build3d::circle(*a14, axialPlacement(R, {x0 - sigma, *a15, -*a16}), 0)}));
        int32_t cutter = SLD_EXTRUSION(&face, &D, &depth, &cad);
        build3d::surfaceStyle("solid_surface_red");
        S[static_cast<size_t>(k)] = DIFFERENCE_SLD(&S[static_cast<size_t>(k)], &cutter, &cad);
        setStyle(style, styleLength, true);
    }
    int32_t arms[4]{};
    if (noArms) {
        build3d::optionalPiece(first ? "the first end component's arms" : "the second end component's arms",
                               "they run from their start V(71) = " + Num(*a12) + " to the housing's face (V(14) - " +
                                   "V(79))/2 = " + Num(0.5 * *a2 - 0.5 * *a13) + ": arms of no length",
                               [] { return 0; });
    } else {
        arms[0] = SLD_EXTRUSION(&armFace, &D, &armDepth, &cad);
        double turn = sigma * a, zero = 0;
        ROTATE_ENT(&arms[0], &V0, &turn, &zero, &zero);
        for (int k = 1; k < 4; ++k) arms[k] = copyTurnedAboutX(arms[k - 1], R, 90);
    }
    // 14. At the first end the first arm is cut by the cylinder about the second shaft. An arm
    // whose eight corners all lie within the notch lies wholly within it (both are convex): the
    // notch takes it all, and the end goes without it, saying so. So it does where the notch
    // takes all of it that stands out of the disc (the rest hidden in the disc).
    bool armInNotch = first && !noArms, cornersInNotch = first && !noArms;
    std::vector<build3d::Planar> corners;
    for (double y : {sArm, sArm - w * std::cos(kDegToRad * a)})
        for (double dy : {0.0, H * q})
            for (double z : {0.5 * w, -0.5 * w, 0.5 * (2.9 * w), -0.5 * (2.9 * w)})
                if ((y == sArm) == (std::fabs(z) < w)) {
                    corners.push_back({y + dy, z});
                    if (std::hypot(y + dy - *a15, z + *a16) > *a14) cornersInNotch = false;
                }
    const bool discRunsAlong = 0.5 * *a2 - 0.5 * *a13 - (flange ? *a8 : 0) >= H - kKernelTolerance;
    if (first && !noArms && !cornersInNotch)
        armInNotch = discRunsAlong && armTakenByNotch(corners, discRadius, {*a15, -*a16}, *a14);
    // The notch's cylinder runs from the disc's face on past the arm's length.
    const double notchDepth = Ls + 10;
    // An arm the notch cuts through, leaving a piece that stands apart from the disc.
    bool armApart = false;
    if (first && !noArms && !armInNotch) {
        const std::vector<build3d::Planar> arc = OuterArcCorners(discRadius, notchCentre, bite);
        auto inDisc = [&](double y, double z) {
            return notchCrosses ? build3d::circleInOutline(arc, {y, z}, 0, 0)
                                : std::hypot(y, z) <= discRadius + kKernelTolerance;
        };
        const double notchRun[2]{x0, x0 + notchDepth};
        armApart = armCutApart({xa, sArm, w, kDegToRad * a, H, q}, 0.5 * *a2 - 0.5 * *a13, notchCentre, *a14, notchRun,
                               inDisc);
    }
    if (armApart) {
        build3d::optionalPiece(
            "the end component's first arm",
            "the notch about the second shaft (radius V(81) = " + Num(*a14) + " about y = V(84) = " + Num(*a15) +
                ", z = -V(85) = " + Num(0.0 - *a16) +
                ") cuts it through, leaving a piece that stands apart from the disc V(33) = " + Num(*a11) + " across",
            [] { return 0; });
    } else if (armInNotch) {
        build3d::optionalPiece("the end component's first arm",
                               cornersInNotch
                                   ? "its corners all lie within the notch about the second shaft (radius V(81) = " +
                                         Num(*a14) + " about y = V(84) = " + Num(*a15) +
                                         ", z = -V(85) = " + Num(0.0 - *a16) + "), which takes the whole arm"
                                   : "the notch about the second shaft (radius V(81) = " + Num(*a14) +
                                         " about y = V(84) = " + Num(*a15) + ", z = -V(85) = " + Num(0.0 - *a16) +
                                         ") takes all of it that stands out of the disc V(33) = " + Num(*a11) +
                                         " across, the rest hidden in the disc",
                               [] { return 0; });
    } else if (first && !noArms) {
        double cutDepth = notchDepth;
        int32_t cutter = SLD_EXTRUSION(&notchFace, &D, &cutDepth, &cad);
        arms[0] = DIFFERENCE_SLD(&arms[0], &cutter, &cad);
    }
    std::vector<Built> solids;
    for (int k = 0; k < n; ++k) {
        const std::string marker = "thread marker " + std::to_string(k + 1);
        if (!withinNotch[static_cast<size_t>(k)]) {
            solids.push_back({marker, S[static_cast<size_t>(k)]});
            continue;
        }
        build3d::optionalPiece("the " + marker,
                               "its bolt hole of diameter V(99) = " + Num(*a5) + " at " + Num(*a7 + k * 360 / *a6) +
                                   " degrees on the bolt circle V(98) = " + Num(*a4) +
                                   " lies within the notch about the second shaft (radius V(81) = " + Num(*a14) +
                                   "): no wall to line",
                               [] { return 0; });
    }
    if (std::fabs(discDepth) >= kKernelTolerance) solids.push_back({"disc", disc});
    for (int k = armInNotch || armApart ? 1 : 0; k < (noArms ? 0 : 4); ++k)
        solids.push_back({"arm " + std::to_string(k + 1), arms[k]});
    return gatherBuilt(model, solids, missing);
}

}  // namespace tivrend::ta
