// IVSYDSKT 3D. Mode 1: the hub turned about its axis (bore, spigot, chamfered body), two flank
// plates turned by the flank angle onto the tangents from the arm root to the hub, the arm plate
// with its cross bore, a web sector of 82 degrees about the arm direction (narrower where its rim
// would stand out of the flanks), and one socket-head
// screw per screw position on the far face, in the set "IVSYDSKT ". Mode 3: four extrusions from
// absolute points (arm plate, spigot, hub with flanks, the envelope of hub and screw heads).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "ds.h"
#include "ds_fork.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/checked.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy::ds {

namespace {

// A cross bore wholly past the arm's end cuts nothing: the model goes without it, saying so.
void leaveOutBore(const Values& v) {
    build3d::optionalPiece("the cross bore",
                           "its near edge V(11) - V(14)/2 = " + Num(v.BORE_X - v.BORE_D / 2) +
                               " lies at or past the arm's end V(12) = " + Num(v.ARM_L),
                           [] { return 0; });
}

using namespace tivrend::build3d;

constexpr double k95 = 0.949999988079071;

int32_t chain(const std::vector<int32_t>& points) {
    const int32_t g = build3d::openGroup();
    build3d::closedLines(points);
    closeGroup();
    return g;
}

// A closed chain through the (y, z) corners in the plane x = 0, corners that repeat the one before
// left out: a hub without chamfers (their length 0) has its end faces meet its side in one corner.
int32_t chainYZ(int32_t O3, std::vector<std::pair<double, double>> corners) {
    std::vector<int32_t> points;
    for (size_t i = 0; i < corners.size(); ++i) {
        const auto& prev = corners[(i + corners.size() - 1) % corners.size()];
        if (corners.size() > 1 && std::abs(corners[i].first - prev.first) < kKernelTolerance &&
            std::abs(corners[i].second - prev.second) < kKernelTolerance)
            continue;
        points.push_back(at(O3, {0, corners[i].first, corners[i].second}));
    }
    return chain(points);
}

int32_t tangentPoint(int32_t from, int32_t circle) {
    int32_t p = from, c = circle;
    int32_t l = LIN_TANGENTIAL_ARC(&p, &c, &cad);
    return PNT_END_ENT(&l, &cad);
}

void note(std::string* missing, int32_t id, const std::string& what) {
    if (id == 0) *missing += std::string(missing->empty() ? "" : "; ") + what + " was not built";
}

int32_t solid11(int32_t O3, const Values& v, const std::string& style, std::string* missing) {
    // Chamfers of no length (the root makes HUB_LC as long as the hub) have no depth either: the
    // hub's and the flanks' ends are plain edges.
    const double c = (v.HUB_L - v.HUB_LC) / 2, d = c > 0 ? (v.HUB_D - v.HUB_DC) / 2 : 0, R = v.HUB_D / 2;
    const double sl = v.SPIGOT_L, zm = sl + v.HUB_L / 2, zf = sl + v.HUB_L, h = v.ARM_H / 2, t = v.ARM_T / 2;
    auto pt = [O3](double x, double y, double z) { return at(O3, {x, y, z}); };
    const double dc = c > 0 ? v.HUB_DC / 2 : R, ft = R - v.FLANK_T;
    // The spigot's side's chamfer ends 0.1 above the end faces, at most at the hub: end faces at the
    // hub's own diameter leave it no chamfer, as the views draw it.
    const double hb = v.HUB_BORE / 2, sd = v.SPIGOT_D / 2;
    const std::pair<double, double> H1{hb, 0}, H2{hb, zf}, H3{dc, zf}, H4{R, zf - c}, H5{R, sl + c},
        H6{std::min(dc + 0.1, R), sl}, H7{sd, sl}, H8{sd, 0};
    const double fy[8] = {dc, R, R, dc, ft + d, ft, ft, ft + d};
    const double fz[8] = {sl, sl + c, zf - c, zf, zf, zf - c, sl + c, sl};
    std::vector<std::pair<double, double>> F, G;
    for (int i = 0; i < 8; ++i) F.push_back({fy[i], fz[i]});
    for (int i = 0; i < 8; ++i) G.push_back({-fy[i], fz[i]});
    const int32_t A1 = pt(-v.WEB_X, h, sl), A2 = pt(-v.ARM_X, h, zm - t), A3 = pt(-v.ARM_L, h, zm - t);
    const int32_t A4 = pt(-v.ARM_L, h, zm + t), A5 = pt(-v.ARM_X, h, zm + t), A6 = pt(-v.WEB_X, h, zf);
    const std::pair<double, double> W1{k95 * v.WEB_R1, zf}, W2{k95 * v.WEB_R2, zf - c}, W3{k95 * v.WEB_R2, sl + c},
        W4{k95 * v.WEB_R1, sl};
    const int32_t Q = pt(-v.ARM_X, -h, 0);

    // The flank angle from the tangent point on the hub circle, and the flank's length along the
    // tangent down to the height of the arm root (negative: towards -x).
    const int32_t Ch = circle(R, placement(O3, {0, 0, 0}, {0, 0, 1}, {1, 0, 0}), 0);
    int32_t T = tangentPoint(Q, Ch);
    double xt = 0, yt = 0, zt = 0;
    PNT_RETRIEVE_COORDINATE(&T, &xt, &yt, &zt);
    const double a = std::asin(xt / R) / kDegToRad, b = a * kDegToRad;
    const double Lf = R / std::tan(b) - h / std::sin(b);

    const int32_t PB = placement(pt(-v.BORE_X, h, zm), {0, 0, 0}, {0, 1, 0}, {1, 0, 0});
    const bool open = openFork(v), bore = !boreMissesArm(v);
    const int32_t Cb = open || !bore ? 0 : circle(v.BORE_D / 2, PB, 0);
    const int32_t Ghub = chainYZ(O3, {H1, H2, H3, H4, H5, H6, H7, H8}), Gf1 = chainYZ(O3, F);
    // An open fork: the arm's end face A3-A4 broken by the bore's inner half.
    int32_t Garm = 0;
    if (open) {
        const double cw = forkHalfWidth(v);
        const int32_t Pa = pt(-v.ARM_L, h, zm - cw), Pb = pt(-v.ARM_L, h, zm + cw);
        Garm = build3d::openGroup();
        for (auto [a, b] : {std::pair{Pb, A4}, {A4, A5}, {A5, A6}, {A6, A1}, {A1, A2}, {A2, A3}, {A3, Pa}})
            build3d::line(a, b);
        arc(v.BORE_D / 2, Pb, Pa, PB, 1);
        closeGroup();
    } else {
        Garm = chain({A1, A2, A3, A4, A5, A6});
    }
    // Chamfers of no length leave the web's rim no run from the faces' V(21) to the middle's V(22):
    // the web is a plain band at the middle's rim (a rim narrower in the middle ran the profile back
    // along the faces, a solid past its own box).
    const int32_t Gweb = c > 0 ? chainYZ(O3, {H1, H2, W1, W2, W3, W4, H7, H8}) : chainYZ(O3, {H1, H2, W2, W3, H7, H8});
    const int32_t Gf2 = chainYZ(O3, G);
    const int32_t Khub = build3d::contour({Ghub}), Kf1 = build3d::contour({Gf1}), Kf2 = build3d::contour({Gf2}),
                  Karm = build3d::contour({Garm});
    const int32_t Kweb = build3d::contour({Gweb});
    const double webHalf = webHalfAngle(v);
    rotate(Kweb, O3, 90.0 - webHalf, 0.0, 0.0);
    const int32_t Shub = surface(Khub), Sf1 = surface(Kf1), Sf2 = surface(Kf2), Sweb = surface(Kweb);
    const int32_t Sarm = open || !bore ? surface(Karm) : surface(Karm, {build3d::contour({Cb})});
    if (!bore) leaveOutBore(v);
    const int32_t Az = axis(O3, {0, 0, 1});

    surfaceStyle(style);
    const int32_t hub = revolve(Shub, Az, 360.0);
    // The flank's signed length as a direction along x and its size.
    const Vec along{Lf < 0 ? -1.0 : 1.0, 0, 0};
    const int32_t flank1 = extrude(Sf1, along, std::abs(Lf));
    if (flank1 != 0) rotate(flank1, O3, -a, 0.0, 0.0);
    const int32_t flank2 = extrude(Sf2, along, std::abs(Lf));
    if (flank2 != 0) rotate(flank2, O3, a, 0.0, 0.0);
    const int32_t arm = extrude(Sarm, {0, -1, 0}, v.ARM_H);
    const int32_t web = revolve(Sweb, Az, 2 * webHalf);
    return gatherBuilt("IVSYDSKT_SOLID11",
                       {{"hub", hub}, {"first flank", flank1}, {"second flank", flank2}, {"arm", arm}, {"web", web}},
                       missing);
}

}  // namespace

void model11(int32_t O3, const Values& v) {
    OPEN_SET("IVSYDSKT ", 9);
    const int32_t n = static_cast<int32_t>(v.SCREW_N);
    const double step = 360.0 / v.SCREW_N, zf = v.SPIGOT_L + v.HUB_L;
    std::vector<int32_t> Sc{at(O3, {0, v.PCD / 2, zf})};
    rotate(Sc[0], O3, 90.0 - v.SCREW_W, 0.0, 0.0);
    for (int32_t k = 2; k <= n; ++k) Sc.push_back(rotated(Sc.back(), O3, step, 0.0, 0.0));

    std::string missing;
    int32_t model = solid11(O3, v, styleField("solid_surface_DeepSkyBlue4", 40), &missing);
    int32_t one = 1;
    if (model != 0) FIX_ENT(&one, &model);
    surfaceStyle("solid_surface_Azure3");
    double D = v.SCREW_HD, H = v.SCREW_HH, s = D / 2, depth = H / 2, R = kSingle0p1 * D;
    // Heads that reach onto no face are left out, in one note naming their places.
    std::vector<int32_t> standing;
    std::string off;
    size_t offCount = 0;
    for (size_t k = 0; k < Sc.size(); ++k) {
        const double angle = screwAngle(v, static_cast<int32_t>(k) + 1);
        if (screwHeadOnFace(v, angle)) {
            standing.push_back(Sc[k]);
            continue;
        }
        off += (off.empty() ? "" : ", ") + Num(std::remainder(angle, 360.0));
        ++offCount;
    }
    if (offCount > 0)
        build3d::optionalPiece(offCount == 1 ? "a screw head" : "the screw heads",
                               "at " + off + " degrees on the pitch circle V(18) = " + Num(v.PCD) +
                                   " the heads V(36) = " + Num(D) +
                                   " reach onto none of the hub's far face from the bore V(19) = " + Num(v.HUB_BORE) +
                                   " to the end faces V(17) = " + Num(std::min(v.HUB_DC, v.HUB_D)) +
                                   ", the web's within V(21) = " + Num(v.WEB_R1) + " or the flanks' ends",
                               [] { return 0; });
    for (int32_t p : standing) {
        int32_t at = p;
        int32_t head = SLD_SOCKET_HEAD(&at, &D, &H, &s, &depth, &R);
        note(&missing, head, "IVSYDSKT_VIEW11: a screw head");
        if (head == 0) continue;
        rotate(head, p, 0.0, 0.0, 90.0);  // built along -x: now standing on the far face along +z
        FIX_ENT(&one, &head);
    }
    CLOSE_SET();
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

namespace {

// The placement of the frame's x-y plane at the frame point (x, y).
int32_t framePlacement(SolidFrame& f, double x, double y) {
    int32_t o = f.point(x, y), z = f.point(x, y, 1), xa = f.point(x + 1, y);
    return A2P_3_PNT(&o, &z, &xa, &cad);
}

}  // namespace

void model13(const Values& v) {
    const double sl = v.SPIGOT_L, zm = sl + v.HUB_L / 2, h = v.ARM_H / 2, t = v.ARM_T / 2, R = v.HUB_D / 2;
    const std::string style = styleField("solid_surface_deepskyblue4", 35);
    std::string missing;

    // The arm plate: local (x, y, z) at (y, z - ARM_H/2, x + zm).
    SolidFrame arm({0, 0, 1}, {0, 1, 0}, {0, -h, zm});
    const int32_t a1 = arm.point(-v.HUB_L / 2, -v.WEB_X), a2 = arm.point(t, -v.ARM_X),
                  a3 = arm.point(v.HUB_L / 2, -v.WEB_X);
    const int32_t a4 = arm.point(-t, -v.ARM_X), a5 = arm.point(-t, -v.ARM_L), a6 = arm.point(t, -v.ARM_L);
    int32_t plate = 0;
    if (openFork(v)) {
        // The open fork: the end face a6-a5 broken by the bore's inner half.
        const double cw = forkHalfWidth(v);
        const int32_t pa = arm.point(-cw, -v.ARM_L), pb = arm.point(cw, -v.ARM_L);
        const int32_t armOutline = build3d::contour(
            {build3d::line(a1, a3), build3d::line(pa, a5), build3d::line(a5, a4), build3d::line(a4, a1),
             build3d::line(a6, pb), build3d::arc(v.BORE_D / 2, pb, pa, framePlacement(arm, 0, -v.BORE_X), 1),
             build3d::line(a3, a2), build3d::line(a2, a6)});
        surfaceStyle(style);
        plate = extrude(surface(armOutline), arm.normal(1), v.ARM_H);
    } else {
        const int32_t armOutline =
            build3d::contour({build3d::line(a1, a3), build3d::line(a5, a4), build3d::line(a4, a1),
                              build3d::line(a6, a5), build3d::line(a3, a2), build3d::line(a2, a6)});
        std::vector<int32_t> bore;
        if (boreMissesArm(v))
            leaveOutBore(v);
        else
            bore.push_back(build3d::contour({circle(v.BORE_D / 2, framePlacement(arm, 0, -v.BORE_X), 1)}));
        surfaceStyle(style);
        plate = extrude(surface(armOutline, bore), arm.normal(1), v.ARM_H);
    }

    // The spigot, reaching 0.1 into the hub.
    SolidFrame base({1, 0, 0}, {0, 0, 1}, {0, 0, 0});
    // A bore of 0 is none: the spigot, the hub and the envelope are then whole.
    const bool bored = v.HUB_BORE != 0;
    std::vector<int32_t> hole;
    if (bored) hole.push_back(build3d::contour({circle(v.HUB_BORE / 2, framePlacement(base, 0, 0), 1)}));
    const int32_t spigotOutline = build3d::contour({circle(v.SPIGOT_D / 2, framePlacement(base, 0, 0), 1)});
    surfaceStyle(style);
    const int32_t spigot = extrude(surface(spigotOutline, hole), base.normal(1), sl + kSingle0p1);

    // The hub with the flanks: the tangents from the arm root's corners and the hub's far side.
    SolidFrame hubFrame({1, 0, 0}, {0, 0, 1}, {0, 0, sl});
    const int32_t Ah = framePlacement(hubFrame, 0, 0);
    const int32_t Ch1 = circle(R, Ah, 1), Ch0 = circle(R, Ah, 0);
    const int32_t u1 = hubFrame.point(-v.ARM_X, h), u2 = hubFrame.point(-v.ARM_X, -h);
    const int32_t T1 = tangentPoint(u1, Ch1), T2 = tangentPoint(u2, Ch0);
    const int32_t hubOutline =
        build3d::contour({build3d::line(u1, u2), build3d::line(u2, T2), build3d::line(u1, T1), arc(R, T1, T2, Ah, 0)});
    std::vector<int32_t> Cb;
    if (bored) Cb.push_back(build3d::contour({circle(v.HUB_BORE / 2, Ah, 1)}));
    surfaceStyle(style);
    const int32_t hub = extrude(surface(hubOutline, Cb), hubFrame.normal(1), v.HUB_L);
    const int32_t envelope =
        extrude(surface(build3d::contour({circle(R, Ah, 1)}), Cb), hubFrame.normal(1), v.HUB_L + v.SCREW_HH);

    const int32_t group = gatherBuilt(
        "IVSYDSKT_SOLID13",
        {{"arm plate", plate}, {"spigot", spigot}, {"hub with flanks", hub}, {"envelope", envelope}}, &missing);
    int32_t one = 1, g = group;
    if (g != 0) FIX_ENT(&one, &g);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

namespace {

// The distance from (x, y) to the segment from the origin's circle of radius r0 to that of r1 along
// the direction at angle a (radians).
double toRadialEdge(double x, double y, double a, double r0, double r1) {
    const double ux = std::cos(a), uy = std::sin(a), t = std::clamp(x * ux + y * uy, r0, r1);
    return std::hypot(x - t * ux, y - t * uy);
}

// The distance from (x, y) to the rectangle [x0, x1] x [y0, y1].
double toBox(double x, double y, double x0, double x1, double y0, double y1) {
    return std::hypot(std::max({x0 - x, x - x1, 0.0}), std::max({y0 - y, y - y1, 0.0}));
}

// The flanks' ends at the far face: each flank's band between the end faces' circle and the flank's
// inner chamfer edge, along the tangent from the hub to the arm's root, turned by the flank angle.
// The distance from (x, y) to the nearer of the two.
double toFlankEnds(const Values& v, double dc, double x, double y) {
    const double R = v.HUB_D / 2, qx = -v.ARM_X, qy = -v.ARM_H / 2, d2 = qx * qx + qy * qy;
    if (!(R > 0 && d2 > R * R)) return HUGE_VAL;
    const double s = R * std::sqrt(d2 - R * R) / d2, k = R * R / d2;
    const double xa = k * qx - s * qy, ya = k * qy + s * qx, xb = k * qx + s * qy, yb = k * qy - s * qx;
    const double b = std::asin((ya < yb ? xa : xb) / R), Lf = R / std::tan(b) + qy / std::sin(b);
    const double d = v.HUB_L - v.HUB_LC > 0 ? (v.HUB_D - std::min(v.HUB_DC, v.HUB_D)) / 2 : 0;
    const double inner = R - v.FLANK_T + d, y0 = -std::max(dc, inner), y1 = -std::min(dc, inner);
    const double x0 = std::min(0.0, Lf), x1 = std::max(0.0, Lf), cb = std::cos(b), sb = std::sin(b);
    double nearest = HUGE_VAL;
    for (double m : {1.0, -1.0}) {
        // The second flank below the arm's axis turned by b; the first its mirror image.
        const double my = m * y;
        nearest = std::min(nearest, toBox(x * cb + my * sb, -x * sb + my * cb, x0, x1, y0, y1));
    }
    return nearest;
}

}  // namespace

double webHalfAngle(const Values& v) {
    // The flank's outer face is the line p.n = R (n its tangent point's normal, at theta from the
    // arm's axis): the rim's corner at alpha from the axis reaches it where rim cos(theta - alpha) = R.
    const FlankNormal n = flankNormal(v);
    const double R = v.HUB_D / 2, rim = k95 * std::max(v.WEB_R1, v.WEB_R2);
    if (!n.valid || !(rim > R)) return 41.0;
    const double theta = std::atan2(n.y, n.x) / kDegToRad, reach = theta - std::acos(R / rim) / kDegToRad;
    return std::min(41.0, reach);
}

// The hub's far face at zf is flat from the bore V(19) out to the end faces' circle V(17) (beyond
// it the chamfer falls away), the web sector's face from the bore to 0.95 of its rim V(21),
// webHalfAngle either side of the arm, and the flanks' ends: a head whose circle reaches onto none of
// them would stand in the air over the chamfer, the window or the bore.
bool screwHeadOnFace(const Values& v, double angle) {
    const double r = v.SCREW_HD / 2, rho = v.PCD / 2, hb = v.HUB_BORE / 2;
    const double dc = v.HUB_L - v.HUB_LC > 0 ? std::min(v.HUB_DC, v.HUB_D) / 2 : v.HUB_D / 2;
    if (std::max(hb - rho, rho - dc) < r) return true;
    const double t = angle * kDegToRad;
    if (toFlankEnds(v, dc, rho * std::cos(t), rho * std::sin(t)) < r) return true;
    const double rw = k95 * v.WEB_R1;
    if (!(rw > hb)) return false;
    // The head's angle from the arm's direction (180 degrees), within -180 .. 180.
    const double off = std::remainder(angle - 180.0, 360.0), half = webHalfAngle(v);
    if (std::abs(off) <= half) return std::max(hb - rho, rho - rw) < r;
    const double a = off * kDegToRad, x = rho * std::cos(a), y = rho * std::sin(a);
    return std::min(toRadialEdge(x, y, half * kDegToRad, hb, rw), toRadialEdge(x, y, -half * kDegToRad, hb, rw)) < r;
}

double screwAngle(const Values& v, int32_t k) { return 180.0 - v.SCREW_W + (k - 1) * (360.0 / v.SCREW_N); }

bool anyScrewHeadOnFace(const Values& v, bool (*seen)(const Values&, double angle, double at), double at) {
    for (int32_t k = 1; k <= static_cast<int32_t>(v.SCREW_N); ++k) {
        const double angle = screwAngle(v, k);
        if (seen(v, angle, at) && screwHeadOnFace(v, angle)) return true;
    }
    return false;
}

void checkScrewCountForModel(const Values& v) {
    if (!(v.SCREW_N >= 1))
        Refuse("IVSYDSKT_VIEW11", "the screw count SCREW_N = " + Num(v.SCREW_N) + " must be at least 1");
}

// The flank angle is taken from the tangent from the arm root (-ARM_X, -ARM_H/2) to the hub
// circle: it needs a hub, the root outside it and the tangent point off the y axis (its x not 0,
// which ARM_H = HUB_D would give).
void checkFlankTangent(const Values& v, const char* routine) {
    const double R = v.HUB_D / 2, qx = -v.ARM_X, qy = -v.ARM_H / 2, d2 = qx * qx + qy * qy;
    bool ok = R > 0 && d2 > R * R;
    if (ok) {
        // The two tangent points R²/d² Q -/+ R sqrt(d² - R²)/d² Q⊥; the flank's is the lower one.
        const double s = R * std::sqrt(d2 - R * R) / d2, k = R * R / d2;
        const double xa = k * qx - s * qy, ya = k * qy + s * qx, xb = k * qx + s * qy, yb = k * qy - s * qx;
        const double xt = ya < yb ? xa : xb;
        ok = std::abs(xt) > 1e-9 * R;
    }
    if (!ok)
        Refuse(routine, "the hub HUB_D = " + Num(v.HUB_D) +
                            " must be greater than 0 and the tangent from "
                            "the arm root (ARM_X = " +
                            Num(v.ARM_X) + ", ARM_H = " + Num(v.ARM_H) + ") must touch it off the arm's axis");
}

// The views and models draw the end faces' circle HUB_DC between the bore and the hub; end faces
// as wide as the hub or wider are the hub's own, with no chamfers (the coloured model's chamfer on
// the spigot's side, from 0.1 above them, then ends at the hub).
void checkHubEndFaces(const Values& v, const char* routine) {
    if (std::min(v.HUB_DC, v.HUB_D) > v.HUB_BORE) return;
    Refuse(routine, "the hub's end faces HUB_DC V(17) = " + Num(v.HUB_DC) + ", at most the hub HUB_D V(16) = " +
                        Num(v.HUB_D) + ", must lie above the bore HUB_BORE V(19) = " + Num(v.HUB_BORE));
}

}  // namespace tivrend::sy::ds
