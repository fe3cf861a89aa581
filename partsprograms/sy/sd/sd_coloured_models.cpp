// The coloured models of the SD1 and SD2 families and their drivers of view code 11. The bracket:
// the eight-cornered plate (back face x = 0, front face x = T, outline in the y-z plane), the hub
// on the axis y = YA = A - E with four jaws between the crossing slots, the gusset below and the
// web above it, the boss with its bore and the red part, the counterbored and the socket-head
// screws on the front face, and on IVSYSD1KT and IVSYSD2KT the ring bolt. The SD2 models set the
// hub (length LJ) off the plate on a neck whose diameter the neck table gives.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "build3d.h"
#include "face_outline.h"
#include "mriso13584w/entrypoints.h"
#include "sd.h"
#include "sd_slotted_hub.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy::sd {

namespace {

using namespace tivrend::build3d;

// A closed chain of lines through the points, gathered in a group, and the planar surface it
// bounds (its contour made of the group).
int32_t chainSurface(const std::vector<int32_t>& points) {
    const int32_t group = build3d::openGroup();
    build3d::closedLines(points);
    closeGroup();
    return surface(build3d::contour({group}));
}

void checkJaws(const char* routine, double S, double D, double DJ) {
    if (!(S >= 0 && S < D))
        Refuse(routine, "the slots V(17) = " + Num(S) + " must be narrower than the hub V(18) = " + Num(D));
    if (!(DJ > S)) Refuse(routine, "the jaws V(19) = " + Num(DJ) + " must reach beyond the slots V(17) = " + Num(S));
}

// The neck table: (size, motor code, factor); the first matching row wins.
struct ColouredNeckRow {
    double N;
    const char* MC;
    double factor;
};
const ColouredNeckRow kColouredNeck[] = {{20, "D08", 0.85}, {30, "D08", 1.0},  {30, "D09", 0.85},
                                         {40, "D11", 1.0},  {50, "D11", 0.9},  {60, "D13", 0.85},
                                         {60, "D16", 0.8},  {70, "D16", 0.85}, {80, "D18", 0.9}};

}  // namespace

double neckDiameter(double N, const char MC[3], double DN) {
    for (const ColouredNeckRow& row : kColouredNeck)
        if (row.N == N && std::memcmp(row.MC, MC, 3) == 0) return row.factor * DN;
    return DN;
}

FrontHeadPlace frontHeadPlace(const FrontHeads& f, int k) {
    // y from the axis (negative: below it), z across, each by its value's number in W.
    static const int kPlace[13][2] = {{0, 0},    {-9, 6},  {7, -8},  {-11, 5}, {-11, -4}, {-3, -15}, {10, -15},
                                      {12, -13}, {12, 14}, {10, 15}, {-3, 15}, {-2, -15}, {-1, 15}};
    auto at = [&](int n) { return n < 0 ? -f.W[-n] : f.W[n]; };
    const int ky = kPlace[k][0], kz = kPlace[k][1];
    return {f.A - f.E + at(ky), at(kz), ky, kz};
}

bool frontHeadStands(const FrontHeads& f, int k) {
    const Outline plate{{-f.E, f.C / 2},
                        {f.L / 2 - f.M / 2 - f.E, f.B / 2},
                        {f.L / 2 + f.M / 2 - f.E, f.B / 2},
                        {f.L - f.E, f.C / 2},
                        {f.L - f.E, -f.C / 2},
                        {f.L / 2 + f.M / 2 - f.E, -f.B / 2},
                        {f.L / 2 - f.M / 2 - f.E, -f.B / 2},
                        {-f.E, -f.C / 2}};
    const FrontHeadPlace h = frontHeadPlace(f, k);
    return onOutline(plate, h.y, h.z, (k <= 2 ? f.DC : f.DH) / 2);
}

FrontHeads frontHeads(const Values& V, int kDC, int kDH) {
    FrontHeads f{V(11), V(12), V(13), V(14), V(15), V(16), V(kDC), V(kDH), {}};
    for (int k = 1; k <= 15; ++k) f.W[k] = V(kDC + k);
    return f;
}

int32_t frontHeadsMask(const FrontHeads& f, double N) {
    int32_t mask = 0;
    for (int k = 1; k <= (N >= 60 ? 12 : 10); ++k)
        if (frontHeadStands(f, k)) mask |= 1 << k;
    return mask;
}

int32_t colouredModel(const char* routine, int32_t P, const Coloured& c, const char* style1, const char* style2,
                      const char* style3, std::string* missing) {
    const double F = c.sd2 ? neckDiameter(c.N, c.MC, c.DN) : 0;
    const double YA = c.A - c.E, XJ = c.sd2 ? c.X - c.LJ : c.T;
    const int32_t P0 = at(P, {0, 0, 0});
    auto Q = [P0](double x, double y, double z) { return at(P0, {x, y, z}); };
    const int32_t ML = build3d::line(Q(0, -c.E, 0), Q(0, c.L - c.E, 0));

    // The plate's outline and its mirror image about the line along y.
    const int32_t Q1 = Q(0, -c.E, c.C / 2), Q2 = Q(0, c.L / 2 - c.M / 2 - c.E, c.B / 2),
                  Q3 = Q(0, c.L / 2 + c.M / 2 - c.E, c.B / 2), Q4 = Q(0, c.L - c.E, c.C / 2);
    const int32_t Q5 = mirrored(Q4, ML), Q6 = mirrored(Q3, ML), Q7 = mirrored(Q2, ML), Q8 = mirrored(Q1, ML);
    const int32_t HU1 = Q(XJ, YA, 0), HU2 = Q(XJ, YA, c.D / 2), HU3 = Q(c.X, YA, c.D / 2), HU4 = Q(c.X, YA, 0);

    // The jaw between the slots' sides and the hub's and the jaws' circles, in the plane x = XJ.
    // The slots' sides NA (z = S/2, towards +y) and NB (y = YA + S/2, towards +z) start on a
    // diameter of both circles, so each crosses a circle twice at the same distance from its start.
    // The jaw lies ahead of both starts: the crossing taken is the one in the line's direction
    // (checkJaws keeps S < D < DJ, so each exists and lies off the diameter).
    auto ahead = [](double diameter, double side) { return std::sqrt(diameter * diameter - side * side) / 2; };
    const int32_t K1 = Q(XJ, YA + c.S / 2, ahead(c.D, c.S)), K2 = Q(XJ, YA + c.S / 2, ahead(c.DJ, c.S)),
                  K3 = Q(XJ, YA + ahead(c.DJ, c.S), c.S / 2), K4 = Q(XJ, YA + ahead(c.D, c.S), c.S / 2);

    std::vector<int32_t> gusset, web;
    if (c.sd2) {
        gusset = {Q(c.T, YA - c.HG, c.TG / 2), Q(c.X, YA - c.S / 2, c.TG / 2), Q(c.X, YA, c.TG / 2),
                  Q(c.T, YA, c.TG / 2)};
        web = {Q(c.T, YA, c.TW / 2), Q(c.X, YA, c.TW / 2), Q(c.XW, YA + c.S / 2, c.TW / 2),
               Q(c.XB + c.TW / 2, c.L - c.E, c.TW / 2), Q(c.XB - c.TW / 2, c.L - c.E, c.TW / 2)};
    } else {
        gusset = {Q(c.T, YA - c.HG, c.TG / 2), Q(c.XG, YA - c.S / 2, c.TG / 2), Q(c.T, YA - c.S / 2, c.TG / 2)};
        web = {Q(c.XB - c.TW / 2, YA + c.S / 2, c.TW / 2), Q(c.XW, YA + c.S / 2, c.TW / 2),
               Q(c.XB + c.TW / 2, c.L - c.E, c.TW / 2), Q(c.XB - c.TW / 2, c.L - c.E, c.TW / 2)};
    }
    const int32_t BO1 = Q(c.XB, c.L - c.E, 0), BO2 = Q(c.XB, YA + c.HB, 0);
    const std::vector<int32_t> boss{Q(c.XB + c.DB / 2, c.L - c.E, 0), Q(c.XB + c.TW / 2, c.L - c.E, 0),
                                    Q(c.XB + c.DT / 2, YA + c.HB, 0), Q(c.XB + c.DB / 2, YA + c.HB, 0)};
    const double xc = c.T - c.DC / 2;
    FrontHeads f{c.B, c.L, c.C, c.M, c.E, c.A, c.DC, c.DH, {}};
    for (int k = 1; k <= 15; ++k) f.W[k] = c.W[k];
    int32_t headPoint[13] = {0};
    for (int k = 1; k <= 12; ++k) {
        const FrontHeadPlace h = frontHeadPlace(f, k);
        headPoint[k] = Q(k <= 2 ? xc : c.T, h.y, h.z);
    }

    const int32_t plateFace = chainSurface({Q1, Q2, Q3, Q4, Q5, Q6, Q7, Q8});
    const Jaws jaws = jawsAgainstHub(c.D, c.DJ);
    const int32_t hubFace =
        jaws == Jaws::kInside ? crossedHubFace(P0, XJ, YA, c.S, c.D, c.DJ) : chainSurface({HU1, HU2, HU3, HU4});
    const int32_t jawFace = jaws == Jaws::kBeyond ? chainSurface({K1, K2, K3, K4}) : 0;
    int32_t neckFace = 0;
    if (c.sd2) neckFace = chainSurface({HU1, Q(c.T, YA, 0), Q(c.T, YA, F / 2), Q(c.X - c.LJ, YA, F / 2)});
    // A boss whose top YA + HB lies no higher than the body's top L - E has no height: it and its
    // bore with the red ring would lie inside the web, and the model goes without them.
    const bool bossStands = c.HB > c.L - c.A;
    const int32_t gussetFace = chainSurface(gusset), webFace = chainSurface(web),
                  bossFace = bossStands ? chainSurface(boss) : 0;

    const int32_t AH = axis(HU1, {1, 0, 0}), AB = axis(BO1, {0, 1, 0});
    std::vector<Built> solids;
    auto add = [&solids](const char* name, int32_t id) {
        solids.push_back({name, id});
        return id;
    };
    surfaceStyle(style1);
    add("plate", extrude(plateFace, {1, 0, 0}, c.T));
    surfaceStyle(style1);
    add("hub", jaws == Jaws::kInside ? extrude(hubFace, {1, 0, 0}, c.X - XJ) : revolve(hubFace, AH));
    if (jaws == Jaws::kBeyond) {
        surfaceStyle(style1);
        int32_t jaw = add("jaw 1", extrude(jawFace, {1, 0, 0}, c.sd2 ? c.LJ : c.X - c.T));
        for (const char* name : {"jaw 2", "jaw 3", "jaw 4"}) jaw = add(name, rotated(jaw, HU1, 0, 90, 0));
    } else {
        build3d::optionalPiece("the jaws", jawsLeftOut(jaws, "V(19)", c.DJ, "V(18)", c.D), [] { return 0; });
    }
    if (c.sd2) {
        surfaceStyle(style1);
        add("neck", revolve(neckFace, axis(HU1, {-1, 0, 0})));
    }
    surfaceStyle(style1);
    add("gusset", extrude(gussetFace, {0, 0, -1}, c.TG));
    surfaceStyle(style1);
    add("web", extrude(webFace, {0, 0, -1}, c.TW));
    if (bossStands) {
        surfaceStyle(style1);
        add("boss", revolve(bossFace, AB));
    } else {
        const std::string why = "its top V(30) = " + Num(c.HB) + " above the axis is no higher than the body's top " +
                                "V(12) - V(16) = " + Num(c.L - c.A);
        build3d::optionalPiece("the boss and its red part", why, [] { return 0; });
    }
    // The red ring in the bore runs as long as the boss's flank, (foot - top)/2: a foot no wider
    // than the top (by a band the kernel keeps in a model reaching out to the hub's end) leaves it
    // no length, and the model goes without it.
    if (bossStands && c.TW > c.DT + 0.01 + 0.0002 * c.X) {
        surfaceStyle(style3);
        int32_t at0 = BO2;
        double d1 = c.DB, d2 = 0.84 * c.DB, length = c.TW / 2 - c.DT / 2, angle = redRingAngle(length, c.DB);
        const int32_t red = add("red part", SLD_TAPER_RED(&at0, &d1, &d2, &length, &angle));
        rotate(red, BO2, 270, 0, 0);
    } else if (bossStands) {
        build3d::optionalPiece("the red part",
                               "the boss's foot V(26) = " + Num(c.TW) + " is no wider than its top V(" +
                                   std::to_string(c.kDT) + ") = " + Num(c.DT),
                               [] { return 0; });
    }
    auto head = [&](int k, double D, double Hh, double s, double t, double r) {
        if (!frontHeadStands(f, k)) {
            const FrontHeadPlace h = frontHeadPlace(f, k);
            auto value = [&](int n) {
                return "V(" + std::to_string(c.kW + std::abs(n)) + ") = " + Num(c.W[std::abs(n)]);
            };
            build3d::optionalPiece("a screw head",
                                   "its place " + value(h.ky) + " from the axis, " + value(h.kz) +
                                       " across, does not reach onto the plate's front face",
                                   [] { return 0; });
            return;
        }
        surfaceStyle(style2);
        int32_t at0 = headPoint[k];
        const int32_t id = SLD_SOCKET_HEAD(&at0, &D, &Hh, &s, &t, &r);
        rotate(id, headPoint[k], 180, 0, 0);
        add("screw head", id);
    };
    for (int k : {1, 2}) head(k, c.DC, 0.65 * c.DC, c.DC / 2, 0.1 * c.DC, 0.05 * c.DC);
    for (int k = 3; k <= 10; ++k) head(k, c.DH, c.KH, c.DH / 2, c.KH / 2, 0.05 * c.DH);
    if (c.ring) {
        // The collar rests on the boss's top, or on the body's top where the boss has no height.
        surfaceStyle(style2);
        int32_t at0 = bossStands ? BO2 : BO1;
        double dt = c.DT, rd = c.RD, ri = c.RI, rh = c.RH, thick = 2 * c.RR, rc = c.RC;
        add("ring bolt", SLD_RING_TORUS(&at0, &dt, &rd, &ri, &rh, &thick, &rc));
    }
    if (c.N >= 60)
        for (int k : {11, 12}) head(k, c.DH, c.KH, c.DH / 2, c.KH / 2, 0.05 * c.DH);
    return gatherBuilt(routine, solids, missing);
}

double redRingAngle(double length, double bore) {
    // SLD_TAPER_RED makes each chamfer (D1 - D2)/2 tan(angle) = 0.08 bore tan(angle) long.
    if (length >= 0.2 * bore) return 45;
    return std::atan(0.4 * length / (0.08 * bore)) / kDegToRad;
}

void requireGusset(const char* routine, double V20) {
    if (!(V20 > 0.001)) Refuse(routine, "the gusset's thickness V(20) = " + Num(V20) + " must be greater than 0.001");
}

void checkBore(const char* routine, int kDB, double DB, int kDT, double DT, int kX, double X) {
    if (!(DB < DT))
        Refuse(routine, "the bore V(" + std::to_string(kDB) + ") = " + Num(DB) +
                            " must be narrower than the boss's top V(" + std::to_string(kDT) + ") = " + Num(DT));
    // The red ring in the bore narrows it to 0.84 of itself: its wall, 0.08 of the bore, is a face.
    if (!(0.08 * DB > kKernelTolerance))
        Refuse(routine, "the red ring's wall 0.08 V(" + std::to_string(kDB) + ") = " + Num(0.08 * DB) +
                            " must be more than the kernel's tolerance " + Num(kKernelTolerance) + " (the bore V(" +
                            std::to_string(kDB) + ") = " + Num(DB) + ")");
    // The model reaches out to the hub's end: its file holds no thinner wall.
    RequireThickness(routine, "the red ring's wall 0.08 V(" + std::to_string(kDB) + ")", 0.08 * DB,
                     "hub's end V(" + std::to_string(kX) + ")", X);
}

void colouredDriver(const char* model, const char* setName, int32_t origin, const Coloured& c) {
    checkJaws(model, c.S, c.D, c.DJ);
    requireGusset(model, c.TG);
    checkBore(model, c.kDB, c.DB, c.kDT, c.DT, 23, c.X);
    const std::string s1 = styleField("solid_surface_DeepSkyBlue4", 40), s2 = styleField("solid_surface_Azure3", 40),
                      s3 = styleField("solid_surface_Red", 40);
    buildInSet(setName, [&](std::string* missing) {
        const int32_t P = at(origin, {0, 0, 0});
        return colouredModel(model, P, c, s1.c_str(), s2.c_str(), s3.c_str(), missing);
    });
}

}  // namespace tivrend::sy::sd
