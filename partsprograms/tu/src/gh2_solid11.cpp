// The detailed model of the IVTUGH2KT group (view code 11): a housing of square section with
// bulging sides about the output axis (the z axis, the housing from z = 0 down to -q24), a boss
// with its hub on the input axis (y = q5, z = c, along x), webs and bars towards the side face
// x = -q4, pads on the side face and on the bottom face y = -q3, ribs, a lug, and markers of the
// threaded holes. The mounting position picks the holes in the pads and the red thread plugs.
// Every point is an offset from the model's origin point P1.
#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"
#include "tu_models.h"
#include "tu_simplified3d.h"

namespace tivrend::tu {

namespace {

using build3d::Built;
using build3d::Vec;
using simplified::copyAlong;
using simplified::extrudeAlong;
using simplified::oneOf;

constexpr double kCos45 = 0.7853981573134661;  // 45 degrees as 45 x the series' degree

struct Point3 {
    double x, y, z;
};

Point3 coordinates(int32_t p) {
    Point3 c{};
    PNT_RETRIEVE_COORDINATE(&p, &c.x, &c.y, &c.z);
    return c;
}

// The point where a line meets an arc, made again as an offset from the base point.
int32_t recreated(int32_t line, int32_t arc, int32_t base, const Point3& baseAt) {
    const Point3 c = coordinates(build3d::crossing(line, arc));
    return build3d::at(base, {c.x - baseAt.x, c.y - baseAt.y, c.z - baseAt.z});
}

// A planar area inside the profile (a group of its curves) with hole contours.
int32_t profileArea(int32_t profile, std::vector<int32_t> holes = {}) {
    int32_t one = 1;
    return build3d::surface(CTR_GEN(&one, &profile, &cad), std::move(holes));
}

void checkGh2Shift(const char* routine, const char* what, double distance) {
    if (!(distance >= 0.001))
        Refuse(routine, std::string("the ") + what + " " + Num(distance) +
                            " is below 0.001, so the copy it places would not be made");
}

// Where the housing's corner fillet (radius r about (h - r, h - r)) meets the bulging circle of
// radius R about the axis: the crossing towards the top side (x, y) and, mirrored in the diagonal,
// the one towards the side (y, x). None (nullopt) where the fillet lies wholly inside the circle.
std::optional<std::pair<double, double>> filletMeetsBulge(double h, double R, double r) {
    const double d = std::sqrt(2.0) * (h - r);
    if (!(d > 0)) return std::nullopt;
    const double s = (R * R - r * r + d * d) / (2 * d), t2 = R * R - s * s;
    if (!(t2 > 0) || !(d + r > R)) return std::nullopt;
    const double t = std::sqrt(t2);
    return std::pair{(s - t) / std::sqrt(2.0), (s + t) / std::sqrt(2.0)};
}

// The chamfer's length k along each side at the boss square's corners: flats V(31)/2 from the
// centre at or beyond a corner (or within the kernel's 0.001 of it) leave the corner sharp.
double bossChamfer(const Values& q) {
    const double k = q(19) - std::cos(kCos45) * q(21);
    return k > 0.001 ? k : 0.0;
}

// How a side hole of radius r about z = zh lies in a piece from z = z0 to z1 along the output axis:
// inside it, or across one of its ends by more than the kernel's 0.001 (the end it notches), or
// neither (touching an end, or beside the piece).
struct HoleAlong {
    bool fits, notches, atUpperEnd;
    double offset;  // from the piece's middle
};
HoleAlong holeAlong(double zh, double r, double z0, double z1) {
    const double half = (z1 - z0) / 2, offset = zh - (z0 + z1) / 2, e = std::fabs(offset);
    const bool inside = e + r<half, notches = e + r> half + 0.001 && e - r < half - 0.001;
    return {inside || notches, !inside && notches, offset > 0, offset};
}

// The lower side pad with its hole X3 about z = c - V(22)/2, and the upper strip with X2 there
// (X1 lies as far the other way from the strip's middle, the second pad's hole X4 as far from its
// own).
struct HolesInPads {
    HoleAlong pad, strip;
};
HolesInPads sideHolesInPads(const Values& q) {
    const double zh = -q(24) / 2 - q(12) / 2, r = q(7) / 2, zd = -q(24) + q(26);
    return {holeAlong(zh, r, zd, zd + q(25)), holeAlong(zh, r, zd, -q(26))};
}

// A notch of the circle of radius r about the centre in the side of a closed outline from corner
// `side` to the next, in a plane's own coordinates (u, v): the side runs to the circle, along the
// circle's arc inside the outline and on from the circle.
struct Notch {
    size_t side;
    build3d::Planar centre;
};

// The profile (a group of its curves) of the outline through the corners in the plane x = x0 of the
// model (u = y, v = z), with notches (at most one in a side); `pt` makes a point at (x, y, z). Its
// points are made before the group opens, which holds curves only.
int32_t notchedProfile(const std::function<int32_t(double, double, double)>& pt, double x0,
                       const std::vector<build3d::Planar>& corners, double r, const std::vector<Notch>& notches) {
    double area = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        const build3d::Planar a = corners[i], b = corners[(i + 1) % corners.size()];
        area += a.u * b.v - b.u * a.v;
    }
    // Each side as its chain of points: a notched side runs to the circle at t1 < t2 along it, round
    // the circle's point deepest inside the outline (on the side's left in an outline turning
    // counter-clockwise, on its right otherwise) and on from the circle.
    struct Side {
        int32_t from, to, start = 0, through = 0, end = 0;
    };
    std::vector<int32_t> points;
    for (const build3d::Planar& c : corners) points.push_back(pt(x0, c.u, c.v));
    std::vector<Side> sides;
    for (size_t i = 0; i < corners.size(); ++i) {
        Side side{points[i], points[(i + 1) % points.size()]};
        for (const Notch& n : notches) {
            if (n.side != i) continue;
            const build3d::Planar a = corners[i], b = corners[(i + 1) % corners.size()], c = n.centre;
            const double du = b.u - a.u, dv = b.v - a.v, len = std::hypot(du, dv);
            const double along = ((c.u - a.u) * du + (c.v - a.v) * dv) / len;
            const double across = ((c.u - a.u) * dv - (c.v - a.v) * du) / len;
            const double chord = std::sqrt(r * r - across * across);
            const double t1 = (along - chord) / len, t2 = (along + chord) / len, inward = area > 0 ? 1 : -1;
            side.start = pt(x0, a.u + t1 * du, a.v + t1 * dv);
            side.through = pt(x0, c.u - inward * r * dv / len, c.v + inward * r * du / len);
            side.end = pt(x0, a.u + t2 * du, a.v + t2 * dv);
        }
        sides.push_back(side);
    }
    const int32_t group = build3d::openGroup();
    for (Side& side : sides) {
        if (!side.start) {
            build3d::line(side.from, side.to);
            continue;
        }
        build3d::line(side.from, side.start);
        ARC_3_PNT(&side.start, &side.through, &side.end, &cad);
        build3d::line(side.end, side.to);
    }
    build3d::closeGroup();
    return group;
}

}  // namespace

Gh2LugSpan Gh2Lug(double v11, double v12, double v13, double v15, double v44, double v46) {
    const double half = v44 / 2, R = v46 / 2;
    const double meet = v15 + (half < R ? std::sqrt(R * R - half * half) : 0.0);
    // A lug of no thickness is none (the models leave it out), wherever it stands.
    if (!(std::fabs(v11 - v12) > kKernelTolerance && std::min(v11, v12) - v13 > meet))
        return {v11 - v13, v11 - v12, false};
    const double top = std::max(v11, v12) - v13;
    return {top, top - meet, true};
}

void RefuseGh2Solid11Size(const Values& q) {
    const char* routine = "IVTUGH2KT_SOLID11";
    const double h = q(13) / 2, R = q(14) / 2;
    // A circle inside the square leaves the square with its corners filleted, which must leave the
    // sides some length.
    if (R <= h && !(q(15) < h))
        Refuse(routine, "the housing's corner fillets V(25) = " + Num(q(15)) + " must be below V(23)/2 = " + Num(h) +
                            ", where its circle V(24) = " + Num(q(14)) + " lies inside the square");
    // A boss square at least as wide as its circle is the square chamfered by the flats V(31)/2 from
    // its centre on the diagonals: each flat must cut both its sides.
    const double chamfer = q(19) - std::cos(kCos45) * q(21);
    if (q(19) >= q(20) && !(chamfer < q(19) / 2))
        Refuse(routine, "the boss's flats V(31) = " + Num(q(21)) + " must cut its square V(29) = " + Num(q(19)) +
                            ", which holds its circle V(30) = " + Num(q(20)) + ": V(31)/sqrt 2 must be above V(29)/2");
    // The hub's profile runs back from the boss face x = V(16) - V(26) to its end V(16) - V(45), its
    // taper starting at V(16) - V(28): a taper start or an end inside the boss makes the outline
    // cross itself (a taper start beyond the end is sound).
    if (!(q(16) <= q(18) && q(16) < q(35)))
        Refuse(routine, "the hub's taper start V(28) = " + Num(q(18)) + " and its length V(45) = " + Num(q(35)) +
                            " from the input end must lie beyond the boss's thickness V(26) = " + Num(q(16)) +
                            " (V(26) <= V(28), V(26) < V(45))");
    // The upper web rises from the upper strip's top (V(20) + V(35))/2 to the input axis V(15), its
    // half-disc V(37) about it: an axis at or below the strip's top turns the web's sides back
    // across its top (the web was not built, views 2 to 7 drew the size).
    if (const double strip = q(10) / 2 + q(25) / 2; !(q(5) - strip > kKernelTolerance))
        Refuse(routine, "the input axis V(15) = " + Num(q(5)) + " must lie above the upper strip's top (V(20) + " +
                            "V(35))/2 = " + Num(strip) + ", from which the upper web rises to it");
    // The inner block runs from x = -(V(20) + V(35))/2 on to V(16) - V(32): an end before that start
    // leaves no block (it came out turned the other way); at the start it has no width (see the model).
    if (const double start = -(q(10) + q(25)) / 2, end = q(6) - q(22); end < start - kKernelTolerance)
        Refuse(routine, "the inner block's width V(16) - V(32) + (V(20) + V(35))/2 = " + Num(end - start) +
                            " must not be below 0: it runs from -(V(20) + V(35))/2 = " + Num(start) +
                            " on to V(16) - V(32) = " + Num(end));
    // Solids a value alone makes thick: thinner than the model's file holds, they come out flat.
    for (auto [name, value] : {std::pair{"the side face's distance V(14)", q(4)},
                               {"the boss's thickness V(26)", q(16)},
                               {"the webs' width V(37)", q(27)},
                               {"the bars' and ribs' thickness V(41)", q(31)},
                               {"the lug's width V(44)", q(34)}})
        RequireThickness(routine, name, value, "input end V(16)", q(6));
    checkGh2Shift(routine, "rib copies' distance (V(22) - V(35) + V(41))/2", (q(12) - q(25) + q(31)) / 2);
    checkGh2Shift(routine, "pads' spacing along z V(22)", q(12));
    checkGh2Shift(routine, "pads' spacing across the axis V(20)", q(10));
    // The second side pad is the first, V(36) inside the housing's near end, copied V(22) along the
    // output axis: starting at or past the far end it would stand apart from the housing.
    if (!(q(26) + q(12) < q(24)))
        Refuse(routine, "the second side pad, V(22) = " + Num(q(12)) + " along the output axis from the first at " +
                            "V(36) = " + Num(q(26)) + " inside the housing's end, must start inside the housing " +
                            "V(34) = " + Num(q(24)) + ": V(22) must be below V(34) - V(36) = " + Num(q(24) - q(26)));
}

void RefuseGh2PadHoles(const Values& q, std::string_view position) {
    const char* routine = "IVTUGH2KT_SOLID11";
    const bool side = oneOf(position, {" 8", " 7", "3H", "3V", "1L", "6L"}),
               bottom = oneOf(position, {" 8", " 7", "3H", "3V", "1U", "6U"});
    if (!(side || bottom) || !(q(7) > 0)) return;
    // The holes V(17) bored in the middle of the pads V(35) across: a hole as wide as a pad leaves
    // its face no outline the kernel builds (the pad was not built).
    const double r = q(7) / 2, half = q(25) / 2;
    if (!(r < half))
        Refuse(routine,
               "the feet holes V(17) = " + Num(q(7)) + " must be narrower than the pads V(35) = " + Num(q(25)));
    if (!side) return;
    // Along the output axis the side holes lie V(22) apart about the middle of the housing V(34), the
    // side pads V(35) long from V(36) inside its ends, the upper strip between V(36) from both ends:
    // a hole inside them, or across one end, which it notches.
    const HolesInPads at = sideHolesInPads(q);
    const std::string holes = "the side holes V(17) = " + Num(q(7)) + " V(22) = " + Num(q(12)) +
                              " apart about the housing's middle V(34)/2 = " + Num(q(24) / 2);
    if (!at.pad.fits)
        Refuse(routine, holes + " must lie inside the side pads V(35) = " + Num(q(25)) + " long from V(36) = " +
                            Num(q(26)) + " inside its ends or cut across one end by more than 0.001: their centres " +
                            "|V(34)/2 - V(22)/2 - V(36) - V(35)/2| = " + Num(std::fabs(at.pad.offset)) +
                            " off the pads' middle must be below V(35)/2 - V(17)/2 = " + Num(half - r) +
                            " or between it + 0.001 and V(35)/2 + V(17)/2 - 0.001 = " + Num(half + r - 0.001));
    if (!at.strip.fits)
        Refuse(routine, holes + " must lie inside the upper strip from V(36) = " + Num(q(26)) +
                            " inside the housing's ends or cut across its end by more than 0.001: their centres " +
                            "V(34)/2 - V(22)/2 - V(36) = " + Num(q(24) / 2 - q(12) / 2 - q(26)) +
                            " inside it must be above V(17)/2 = " + Num(r) + " or between -V(17)/2 + 0.001 and " +
                            "V(17)/2 - 0.001");
}

// The end of a threaded hole: a disc of diameter D between x = a and a + t along +x from the
// point, hollowed towards the point by a cone whose tip lies on the axis at a + t.
int32_t IVTUGH2KT_SOLID11_SUB1(int32_t* point, double* D, double* d, double* a, double* angle) {
    const double t = std::tan(*angle * kDegToRad) * (*D - *d) / 2;
    const int32_t A = build3d::at(*point, {*a, *D / 2, 0}), B = build3d::at(*point, {*a + t, 0, 0}),
                  C = build3d::at(*point, {*a + t, *D / 2, 0});
    const int32_t profile =
        build3d::surface(build3d::contour({build3d::line(A, B), build3d::line(B, C), build3d::line(C, A)}));
    return build3d::revolve(profile, build3d::axis(*point, {1, 0, 0}));
}

int32_t IVTUGH2KT_SOLID11(int32_t* origin, const Values& q, const std::string& style, std::string_view position) {
    RefuseGh2Solid11Size(q);
    RefuseGh2PadHoles(q, position);
    const int32_t dDown = build3d::direction({0, 0, -1}), dY = build3d::direction({0, 1, 0}),
                  dX = build3d::direction({1, 0, 0}), dMinusY = build3d::direction({0, -1, 0}),
                  dUp = build3d::direction({0, 0, 1}), dMinusX = build3d::direction({-1, 0, 0});
    const Point3 originAt = coordinates(*origin);
    const double c = -q(24) / 2, h = q(13) / 2, R = q(14) / 2;
    const double g = q(19) / 2, rho = q(20) / 2, k = bossChamfer(q);
    const double w = q(27) / 2, yS = q(10) / 2 + q(25) / 2, xb = q(6) - q(16), pad = q(10) / 2 + q(25) / 2;
    const int32_t P1 = build3d::at(*origin, {0, 0, 0});
    auto pt = [&](double x, double y, double z) { return build3d::at(P1, {x, y, z}); };
    // A placement at the point (x, y, z) with its axis and reference towards the unit offsets.
    auto place = [&](double x, double y, double z, Vec axis, Vec ref) {
        int32_t centre = pt(x, y, z), onAxis = pt(x + axis.x, y + axis.y, z + axis.z),
                towards = pt(x + ref.x, y + ref.y, z + ref.z);
        return A2P_3_PNT(&centre, &onAxis, &towards, &cad);
    };
    const int32_t P2 = pt(q(6), q(5), c);
    const Point3 P2at = coordinates(P2);

    // The housing's section: its corners K filleted, its sides bulging on the circle through T. A
    // circle inside the square leaves the square (T in the middle of its sides), one through or
    // past its corners the circle.
    const bool squareOnly = R <= h, circleOnly = R >= h * std::sqrt(2.0);
    const int32_t h0 = pt(0, h, 0), hh = pt(h, h, 0), h1 = pt(h, 0, 0), r0 = pt(0, R, 0), r1 = pt(R, 0, 0);
    const int32_t Q0 = place(0, 0, 0, {0, 0, 1}, {1, 0, 0});
    const int32_t top = build3d::line(h0, hh), side = build3d::line(hh, h1);
    const int32_t bulge = build3d::arc(R, r0, r1, Q0, 0);
    int32_t T[9] = {};
    if (!circleOnly) {
        T[1] = squareOnly ? h0 : recreated(top, bulge, P1, originAt);
        T[2] = squareOnly ? h1 : recreated(side, bulge, P1, originAt);
        for (int i = 3; i <= 8; ++i) T[i] = build3d::rotated(T[i - 2], P1, 90, 0, 0);
    }
    const int32_t K1 = pt(h, h, 0), K2 = pt(-h, h, 0), K3 = pt(-h, -h, 0), K4 = pt(h, -h, 0);
    const int32_t M0 = pt(0, 0, c);

    // The boss's section about C: the same figure with chamfered corners.
    const int32_t b0 = pt(xb, q(5) + g, c + g), b1 = pt(xb, q(5), c + g), b2 = pt(xb, q(5) + g, c);
    const int32_t b3 = pt(xb, q(5), c + rho), b4 = pt(xb, q(5) + rho, c);
    const int32_t QB = place(xb, q(5), c, {1, 0, 0}, {0, 0, 1});
    const int32_t bossArc = build3d::arc(rho, b3, b4, QB, 0);
    int32_t B[9] = {};
    // A square at least as wide as its circle holds it: the section is the chamfered square. Flats
    // V(31)/2 from the centre that cut the square's sides inside the circle leave its corners inside
    // it: the section is the circle.
    const bool circleInSquare = g >= rho;
    const bool cornersInCircle = !circleInSquare && !(g - k > std::sqrt(rho * rho - g * g));
    if (!cornersInCircle) {
        // The side from the square's middle meets the full circle at +-sigma about the centre, as far
        // from its start either way: a crossing the kernel took on the far side is made where the
        // side meets the arc.
        const double sigma = std::sqrt(std::max(rho * rho - g * g, 0.0));
        auto onArc = [&](int32_t p, double y, double z) {
            const Point3 at = coordinates(p);
            const double dy = at.y - originAt.y - y, dz = at.z - originAt.z - z;
            return std::hypot(dy, dz) <= 1e-6 * (1 + rho) ? p : pt(xb, y, z);
        };
        B[1] =
            circleInSquare ? b1 : onArc(recreated(build3d::line(b0, b1), bossArc, P1, originAt), q(5) + sigma, c + g);
        B[2] =
            circleInSquare ? b2 : onArc(recreated(build3d::line(b2, b0), bossArc, P1, originAt), q(5) + g, c + sigma);
        for (int i = 3; i <= 8; ++i) B[i] = build3d::rotated(B[i - 2], P2, 0, 90, 0);
    }
    const int32_t E1 = pt(xb, q(5) + g, c + g), E2 = pt(xb, q(5) - g, c + g), E3 = pt(xb, q(5) - g, c - g),
                  E4 = pt(xb, q(5) + g, c - g);

    const int32_t S1 = pt(-q(4), q(10) / 2 - q(25) / 2, -q(24) + q(26)), S2 = pt(-q(4), yS, -q(24) + q(26));
    const int32_t U1 = pt(-q(4), yS, c - w), U2 = pt(-q(4), q(5), c - w), U3 = pt(-q(4), q(5), c + w),
                  U4 = pt(-q(4), yS, c + w);
    const int32_t S5 = pt(-q(4), yS, -q(26)), S6 = pt(-q(4), q(10) / 2 - q(25) / 2, -q(26));
    const int32_t QT = place(-q(4), q(5), c, {-1, 0, 0}, {0, 1, 0});
    const int32_t H1 = pt(q(6) - q(35), q(5), c), H2 = pt(q(6) - q(35), q(5) + q(36) / 2, c),
                  H3 = pt(q(6) - q(18), q(5) + q(36) / 2, c), H4 = pt(xb, q(5) + q(17) / 2, c), H5 = pt(xb, q(5), c);
    int32_t hubFrom = H5, hubAlong = dX;
    const int32_t hubAxis = A1P_GEN(&hubFrom, &hubAlong, &cad);

    // The bars: as wide as the hub circle at their top faces.
    const int32_t QH = place(0, q(5), c, {1, 0, 0}, {0, 1, 0});
    const int32_t AH = build3d::arc(q(36) / 2, pt(0, q(5) + q(36) / 2, c), pt(0, q(5), c + q(36) / 2), QH, 0);
    std::vector<int32_t> barLines;
    for (double m : {q(28), q(29), 2 * q(29) - q(28)})
        barLines.push_back(build3d::line(pt(0, q(5) + m, c - q(17)), pt(0, q(5) + m, c + q(17))));
    std::vector<std::vector<int32_t>> barCorners;
    std::vector<double> barHalfWidths;
    {
        const double ms[3] = {q(28), q(29), 2 * q(29) - q(28)};
        for (int n = 0; n < 3; ++n) {
            // A bar whose top lies on the hub circle or outside it takes no width from the circle.
            const double m = ms[n], x = -q(4) - q(6);
            const double tau = std::fabs(m) < q(36) / 2
                                   ? P2at.z - coordinates(build3d::crossing(barLines[static_cast<size_t>(n)], AH)).z
                                   : 0.0;
            barHalfWidths.push_back(std::fabs(tau));
            barCorners.push_back({build3d::at(P2, {x, m, -tau}), build3d::at(P2, {x, m, tau}),
                                  build3d::at(P2, {x, m - q(31), tau}), build3d::at(P2, {x, m - q(31), -tau})});
        }
    }
    const Gh2LugSpan lugSpan = Gh2Lug(q(1), q(2), q(3), q(5), q(34), q(36));
    const double yL = lugSpan.top;
    const int32_t G1 = pt(xb, yL, c - q(34) / 2), G2 = pt(xb, yL, c + q(34) / 2),
                  G3 = pt(q(6) - q(37), yL, c + q(34) / 2), G4 = pt(q(6) - q(37), yL, c - q(34) / 2);
    const int32_t QL = place(q(6) - q(37), yL, c, {0, 1, 0}, {1, 0, 0});
    const int32_t N1 = pt(-pad, q(5) - q(23), -q(24) + q(25)), N2 = pt(q(6) - q(22), q(5) - q(23), -q(24) + q(25)),
                  N3 = pt(q(6) - q(22), q(5) - q(23), -q(25)), N4 = pt(-pad, q(5) - q(23), -q(25));
    // The lower web ends on the boss circle below the axis. A web wider than the circle fills the
    // circle's lower half: beside the circle there is no boss for it to stand on.
    const bool webPastBoss = w > rho;
    const int32_t v0 = pt(xb, q(5) - rho, c - w), V3 = pt(xb, q(5), c - w), V4 = pt(xb, q(5), c + w);
    const int32_t lowerArc = build3d::arc(rho, pt(xb, q(5), c - rho), pt(xb, q(5), c + rho), QB, 0);
    int32_t V1 = 0, V2 = 0;
    if (webPastBoss) {
        V1 = pt(xb, q(5), c - rho);
        V2 = pt(xb, q(5), c + rho);
    } else {
        const Point3 v1 = coordinates(build3d::crossing(build3d::line(v0, V3), lowerArc));
        V1 = build3d::at(P2, {v1.x - P2at.x, v1.y - P2at.y, v1.z - P2at.z});
        V2 = build3d::at(P2, {v1.x - P2at.x, v1.y - P2at.y, w});
    }
    const double zr = c - q(31) / 2;
    const int32_t R1 = pt(-pad, q(5) - q(23), zr), R2 = pt(-q(32), q(5) - q(23), zr),
                  R3 = pt(-q(33), q(5) - q(23) + q(33) - q(32), zr), R4 = pt(-q(33), q(10) / 2 - q(25) / 2, zr),
                  R5 = pt(-pad, q(10) / 2 - q(25) / 2, zr);
    const double zd = -q(24) + q(26);
    const int32_t D1 = pt(-q(4), -pad, zd), D2 = pt(-q(4), -pad, zd + q(25)),
                  D3 = pt(-q(4), -q(10) / 2 + q(25) / 2, zd + q(25)), D4 = pt(-q(4), -q(10) / 2 + q(25) / 2, zd);
    const double zf = c + q(12) / 2;
    const int32_t F1 = pt(-pad, -q(3), zf - q(25) / 2), F2 = pt(-pad, -q(3), zf + q(25) / 2),
                  F3 = pt(-q(10) / 2 + q(25) / 2, -q(3), zf + q(25) / 2),
                  F4 = pt(-q(10) / 2 + q(25) / 2, -q(3), zf - q(25) / 2);
    const int32_t X[4] = {pt(-q(4), q(10) / 2, c + q(12) / 2), pt(-q(4), q(10) / 2, c - q(12) / 2),
                          pt(-q(4), -q(10) / 2, c - q(12) / 2), pt(-q(4), -q(10) / 2, c + q(12) / 2)};
    const int32_t Y[4] = {pt(-q(10) / 2, -q(3), c - q(12) / 2), pt(q(10) / 2, -q(3), c - q(12) / 2),
                          pt(q(10) / 2, -q(3), c + q(12) / 2), pt(-q(10) / 2, -q(3), c + q(12) / 2)};
    int32_t holePlaces[4] = {};
    for (int i = 0; i < 3; ++i) {
        const double hy = i < 2 ? q(10) / 2 : -q(10) / 2, hz = i == 0 ? c + q(12) / 2 : c - q(12) / 2;
        holePlaces[i] = place(-q(4), hy, hz, {-1, 0, 0}, {0, 1, 0});
    }
    holePlaces[3] = place(-q(10) / 2, -q(3), c + q(12) / 2, {0, -1, 0}, {1, 0, 0});

    // The profiles.
    auto profile = [](const std::function<void()>& edges) {
        const int32_t group = build3d::openGroup();
        edges();
        build3d::closeGroup();
        return group;
    };
    // A fillet longer than the straight piece from the bulge to the corner runs from the circle to
    // the circle about its own centre; one that would lie wholly inside the circle rounds the
    // corners away: the section is the circle.
    const bool filletOnCircle = q(15) > h - std::sqrt(R * R - h * h);
    const std::optional<std::pair<double, double>> meets = filletMeetsBulge(h, R, q(15));
    if (filletOnCircle && meets) {
        T[1] = pt(meets->first, meets->second, 0);
        T[2] = pt(meets->second, meets->first, 0);
        for (int i = 3; i <= 8; ++i) T[i] = build3d::rotated(T[i - 2], P1, 90, 0, 0);
    }
    int32_t filletPlaces[4] = {};
    if (filletOnCircle && meets) {
        const double a = h - q(15), centres[4][2] = {{a, a}, {-a, a}, {-a, -a}, {a, -a}};
        for (int i = 0; i < 4; ++i) filletPlaces[i] = place(centres[i][0], centres[i][1], 0, {0, 0, 1}, {1, 0, 0});
    }
    const int32_t housing =
        circleOnly || (filletOnCircle && !meets) ? profile([&] { build3d::circle(R, Q0, 0); }) : profile([&] {
            const int32_t corners[4][3] = {{T[1], K1, T[2]}, {T[3], K2, T[4]}, {T[5], K3, T[6]}, {T[7], K4, T[8]}};
            const int32_t arcs[4][2] = {{T[4], T[1]}, {T[6], T[3]}, {T[8], T[5]}, {T[2], T[7]}};
            for (int i = 0; i < 4; ++i) {
                if (filletOnCircle) {
                    build3d::arc(q(15), corners[i][0], corners[i][2], filletPlaces[i], 0);
                } else {
                    const int32_t l1 = build3d::line(corners[i][0], corners[i][1]),
                                  l2 = build3d::line(corners[i][1], corners[i][2]);
                    build3d::fillet(l1, l2, q(15));
                }
                if (!squareOnly) build3d::arc(R, arcs[i][0], arcs[i][1], Q0, 0);
            }
        });
    const int32_t boss = cornersInCircle ? profile([&] { build3d::circle(rho, QB, 0); }) : profile([&] {
        const int32_t corners[4][3] = {{B[1], E1, B[2]}, {B[3], E2, B[4]}, {B[5], E3, B[6]}, {B[7], E4, B[8]}};
        const int32_t arcs[4][2] = {{B[4], B[1]}, {B[6], B[3]}, {B[8], B[5]}, {B[2], B[7]}};
        for (int i = 0; i < 4; ++i) {
            int32_t l1 = build3d::line(corners[i][0], corners[i][1]), l2 = build3d::line(corners[i][1], corners[i][2]);
            double d = k;
            if (k > 0) LIN_CHAMFER_2_LIN(&d, &d, &l1, &l2, &cad);
            // A circle as wide as the square touches its sides: no arc is left between the corners.
            if (q(19) < q(20)) build3d::arc(rho, arcs[i][0], arcs[i][1], QB, 0);
        }
    });
    const int32_t upperWeb = profile([&] {
        build3d::line(U1, U2);
        build3d::arc(w, U2, U3, QT, 0);
        build3d::line(U3, U4);
        build3d::line(U4, U1);
    });
    const int32_t hub = profile([&] { build3d::closedLines({H1, H2, H3, H4, H5}); });
    // A bar whose top lies on the hub circle, or outside it, has no width there: it is left out (its
    // profile not made).
    std::vector<int32_t> bars;
    for (size_t n = 0; n < barCorners.size(); ++n)
        bars.push_back(barHalfWidths[n] > kKernelTolerance ? profile([&] { build3d::closedLines(barCorners[n]); }) : 0);
    const int32_t lug = profile([&] {
        build3d::line(G1, G2);
        build3d::line(G2, G3);
        build3d::arc(q(34) / 2, G3, G4, QL, 0);
        build3d::line(G4, G1);
    });
    // The inner block runs from x = -(V(20) + V(35))/2 to V(16) - V(32): where the two meet it has no
    // width, and the model goes without it (its profile not made).
    const double innerWidth = q(6) - q(22) + pad;
    const bool innerFlat = std::fabs(innerWidth) <= kKernelTolerance;
    const int32_t inner = innerFlat ? 0 : profile([&] { build3d::closedLines({N1, N2, N3, N4}); });
    const int32_t lowerWeb = profile([&] {
        if (webPastBoss) {
            build3d::line(V1, V2);
        } else {
            build3d::line(V1, V3);
            build3d::line(V3, V4);
            build3d::line(V4, V2);
        }
        build3d::arc(rho, V2, V1, QB, 1);
    });
    // Side holes across the ends of the upper strip and the side pads notch them.
    const bool sideHoles = oneOf(position, {" 8", " 7", "3H", "3V", "1L", "6L"});
    const bool bottomHoles = oneOf(position, {" 8", " 7", "3H", "3V", "1U", "6U"});
    const HolesInPads inPads = sideHolesInPads(q);
    const bool stripNotched = sideHoles && inPads.strip.notches, padNotched = sideHoles && inPads.pad.notches;
    const double yStrip = q(10) / 2 - q(25) / 2, yPad = -q(10) / 2 + q(25) / 2;
    const size_t lowerHole = inPads.strip.atUpperEnd ? 4 : 0;
    const int32_t strip =
        stripNotched
            ? notchedProfile(pt, -q(4),
                             {{yStrip, -q(24) + q(26)},
                              {yS, -q(24) + q(26)},
                              {yS, c - w},
                              {yS, c + w},
                              {yS, -q(26)},
                              {yStrip, -q(26)}},
                             q(7) / 2,
                             {{lowerHole, {q(10) / 2, c - q(12) / 2}}, {4 - lowerHole, {q(10) / 2, c + q(12) / 2}}})
            : profile([&] {
                  build3d::closedLines({S1, S2, U1, U4, S5, S6});
              });
    const int32_t rib = profile([&] { build3d::closedLines({R1, R2, R3, R4, R5}); });
    const int32_t sidePad =
        padNotched
            ? notchedProfile(pt, -q(4), {{-pad, zd}, {-pad, zd + q(25)}, {yPad, zd + q(25)}, {yPad, zd}}, q(7) / 2,
                             {{inPads.pad.atUpperEnd ? size_t{1} : size_t{3}, {-q(10) / 2, c - q(12) / 2}}})
            : profile([&] {
                  build3d::closedLines({D1, D2, D3, D4});
              });
    const int32_t bottomPad = profile([&] { build3d::closedLines({F1, F2, F3, F4}); });

    // The hole circles and the areas; the pads carry holes as the position says.
    int32_t holes[4] = {};
    for (int i = 0; i < 4; ++i) holes[i] = build3d::contour({build3d::circle(q(7) / 2, holePlaces[i], 0)});
    const int32_t housingArea = profileArea(housing), bossArea = profileArea(boss),
                  upperWebArea = profileArea(upperWeb), hubArea = profileArea(hub);
    std::vector<int32_t> barAreas;
    for (int32_t b : bars) barAreas.push_back(b != 0 ? profileArea(b) : 0);
    const int32_t lugArea = profileArea(lug), innerArea = inner != 0 ? profileArea(inner) : 0,
                  lowerWebArea = profileArea(lowerWeb);
    const int32_t stripArea =
        sideHoles && !stripNotched ? profileArea(strip, {holes[0], holes[1]}) : profileArea(strip);
    const int32_t ribArea = profileArea(rib);
    const int32_t sidePadArea = sideHoles && !padNotched ? profileArea(sidePad, {holes[2]}) : profileArea(sidePad);
    const int32_t bottomPadArea = bottomHoles ? profileArea(bottomPad, {holes[3]}) : profileArea(bottomPad);

    // Each piece named with the values it is built from (q(n) is V(n + 10)), for the message of a
    // piece the kernel did not build.
    Values V;
    for (int32_t n = 1; n <= 39; ++n) V.set(n + 10, q(n));
    const std::initializer_list<int32_t> kHousing = {23, 24, 25, 34}, kRib = {15, 20, 22, 33, 34, 35, 41, 42, 43},
                                         kSidePad = {14, 17, 20, 22, 34, 35, 36}, kBottomPad = {13, 17, 20, 22, 34, 35},
                                         kMarker = {17, 18};
    auto piece = [&](const char* name, std::initializer_list<int32_t> ks, int32_t id) {
        return Built{SizedBy(V, name, ks), id};
    };

    build3d::surfaceStyle(style);
    std::vector<Built> members;
    const int32_t half = extrudeAlong(housingArea, dDown, q(24) / 2);
    members.push_back(piece("housing", kHousing, half));
    members.push_back(piece("second housing half", kHousing, build3d::rotated(half, M0, 0, 0, 180)));
    members.push_back(piece("boss", {15, 16, 26, 29, 30, 31, 34}, extrudeAlong(bossArea, dX, q(16))));
    members.push_back(piece("upper web", {14, 15, 16, 20, 26, 34, 35, 37}, extrudeAlong(upperWebArea, dX, q(4) + xb)));
    members.push_back(piece("hub", {15, 16, 26, 27, 28, 45, 46}, build3d::revolve(hubArea, hubAxis)));
    static const char* const kBarTops[3] = {"V(38)", "V(39)", "2 V(39) - V(38)"};
    const double barTops[3] = {q(28), q(29), 2 * q(29) - q(28)};
    for (size_t n = 0; n < barAreas.size(); ++n) {
        if (barAreas[n] != 0)
            members.push_back(
                piece("bar", {14, 16, 27, 38, 39, 41, 45, 46}, extrudeAlong(barAreas[n], dX, q(4) + q(6) - q(35))));
        else
            build3d::optionalPiece(
                "a bar",
                std::string("its top ") + kBarTops[n] +
                    (std::fabs(barTops[n]) > q(36) / 2 ? " = " + Num(barTops[n]) + " outside" : std::string(" on")) +
                    " the hub circle V(46)/2 = " + Num(q(36) / 2) + ": it has no width",
                [] { return 0; });
    }
    // The lug spans V(11) - V(12): with its faces at one level it has no thickness, and the model
    // goes without it.
    if (std::fabs(q(1) - q(2)) <= kKernelTolerance)
        build3d::optionalPiece("the lug", "its thickness V(11) - V(12) = " + Num(q(1) - q(2)), [] { return 0; });
    else
        members.push_back(piece("lug", {11, 12, 13, 16, 26, 44, 47}, extrudeAlong(lugArea, dMinusY, lugSpan.length)));
    if (innerFlat)
        build3d::optionalPiece("the inner block", "its width V(16) - V(32) + (V(20) + V(35))/2 = " + Num(innerWidth),
                               [] { return 0; });
    else
        members.push_back(
            piece("inner block", {15, 16, 20, 24, 32, 33, 34, 35}, extrudeAlong(innerArea, dY, q(14) / 2 + q(10) / 2)));
    members.push_back(piece("upper strip", {14, 17, 20, 22, 34, 35, 36, 37}, extrudeAlong(stripArea, dX, q(4))));
    members.push_back(piece("lower web", {15, 16, 26, 30, 37}, extrudeAlong(lowerWebArea, dMinusX, xb)));
    const int32_t ribSolid = extrudeAlong(ribArea, dUp, q(31));
    members.push_back(piece("rib", kRib, ribSolid));
    members.push_back(piece("upper rib copy", kRib, copyAlong(ribSolid, dUp, (q(12) - q(25) + q(31)) / 2)));
    members.push_back(piece("lower rib copy", kRib, copyAlong(ribSolid, dDown, (q(12) - q(25) + q(31)) / 2)));
    const int32_t side1 = extrudeAlong(sidePadArea, dX, q(4) - pad);
    members.push_back(piece("side pad", kSidePad, side1));
    members.push_back(piece("second side pad", kSidePad, copyAlong(side1, dUp, q(12))));
    const int32_t bottom1 = extrudeAlong(bottomPadArea, dY, q(3) - pad);
    const int32_t bottom2 = copyAlong(bottom1, dX, q(10));
    members.push_back(piece("bottom pad", kBottomPad, bottom1));
    members.push_back(piece("second bottom pad", kBottomPad, bottom2));
    members.push_back(piece("third bottom pad", kBottomPad, copyAlong(bottom1, dDown, q(12))));
    members.push_back(piece("fourth bottom pad", kBottomPad, copyAlong(bottom2, dDown, q(12))));

    // The markers of the threaded holes: red plugs where the position asks for them, thread
    // ends at all eight holes.
    // A side hole wholly beside the piece it lies in along the output axis (the upper strip for the
    // first two, a side pad for the others) bores nothing there: its markers would stand in the air
    // and are left out.
    double D = q(7), d = kRedRingInner * q(7), plug = q(8), end = 2 * q(8) / 3, angle = 45;
    bool besideX[4] = {};
    for (int k = 0; k < 4; ++k) {
        const double zh = k == 0 || k == 3 ? c + q(12) / 2 : c - q(12) / 2;
        const double z0 = k < 2 ? zd : k == 2 ? zd : zd + q(12), z1 = k < 2 ? -q(26) : z0 + q(25);
        besideX[k] = std::fabs(zh - (z0 + z1) / 2) - q(7) / 2 > (z1 - z0) / 2 + kKernelTolerance;
        if (besideX[k])
            build3d::optionalPiece(
                "the markers of a side hole",
                "the hole V(17) = " + Num(q(7)) + " at z = -V(34)/2 " + (zh > c ? "+" : "-") + " V(22)/2 = " + Num(zh) +
                    (k < 2 ? " lies beside the upper strip from V(36) = " + Num(q(26)) + " inside the housing's ends"
                           : " lies beside its side pad V(35) = " + Num(q(25)) + " long from z = " + Num(z0)) +
                    " (V(34) = " + Num(q(24)) + ")",
                [] { return 0; });
    }
    if (oneOf(position, {"6L", " 8"}))
        for (int k = 0; k < 4; ++k) {
            int32_t p = X[k];
            if (!besideX[k]) members.push_back(piece("red plug", kMarker, SLD_TAPER_RED(&p, &D, &d, &plug, &angle)));
        }
    build3d::surfaceStyle(style);
    for (int k = 0; k < 4; ++k) {
        int32_t p = X[k];
        if (!besideX[k])
            members.push_back(piece("thread end", kMarker, IVTUGH2KT_SOLID11_SUB1(&p, &D, &d, &end, &angle)));
    }
    auto turned = [](int32_t solid, int32_t p) {
        build3d::rotate(solid, p, 90, 0, 0);
        return solid;
    };
    if (oneOf(position, {"6U", " 8"}))
        for (int32_t p : Y)
            members.push_back(piece("red plug", kMarker, turned(SLD_TAPER_RED(&p, &D, &d, &plug, &angle), p)));
    build3d::surfaceStyle(style);
    for (int32_t p : Y)
        members.push_back(piece("thread end", kMarker, turned(IVTUGH2KT_SOLID11_SUB1(&p, &D, &d, &end, &angle), p)));
    return simplified::gatherAll("IVTUGH2KT_SOLID11", members);
}

}  // namespace tivrend::tu
