// IVDMGH5KT in 3D: the driver of modes 1 and 3 and the model.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "dm_motor3d.h"
#include "ivdmgh5kt.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::dm {

namespace b3 = tivrend::build3d;

namespace {

b3::Vec coordinates(int32_t p) {
    b3::Vec c{};
    PNT_RETRIEVE_COORDINATE(&p, &c.x, &c.y, &c.z);
    return c;
}

// The front end's half profile from the flange's rim to the spigot's end face (p22 to p26 of the
// model) must hold its fillets: each edge longer than the fillets at its two ends take of it,
// r tan(turn/2) each (V25 at the taper's end, V26 at the spigot's root, V26/2 at its front edge);
// fillets that take more fold the profile over itself, or are not built.
void checkFrontEndFillets(const char* routine, const Values& v) {
    const double t = v(24) * std::tan(v(27) * kDegToRad), r51 = v(51) / 2, s = v(41) / 2;
    const double x[5] = {0, v(24), v(22), v(22) + v(23), v(22) + v(23)}, y[5] = {r51, r51 - t, s, s, 0};
    const double radius[5] = {0, v(25), v(26), v(26) / 2, 0};
    auto length = [&](int k) { return std::hypot(x[k + 1] - x[k], y[k + 1] - y[k]); };
    // An edge of no length (no spigot V23 = 0, no spigot's end face V41 = 0) is none, and the
    // corners on it have no fillet.
    auto none = [&](int k) { return !(length(k) > kKernelTolerance); };
    auto take = [&](int k) {
        if (k == 0 || k == 4 || radius[k] == 0 || none(k - 1) || none(k)) return 0.0;
        const double ux = x[k] - x[k - 1], uy = y[k] - y[k - 1], wx = x[k + 1] - x[k], wy = y[k + 1] - y[k];
        const double turn = std::atan2(std::fabs(ux * wy - uy * wx), ux * wx + uy * wy);
        return radius[k] * std::tan(turn / 2);
    };
    const std::string names[4] = {"the taper (V24 = " + Num(v(24)) + " at V27 = " + Num(v(27)) + ")",
                                  "the taper's run to the spigot (V22 = " + Num(v(22)) + ", V41 = " + Num(v(41)) + ")",
                                  "the spigot V23 = " + Num(v(23)), "the spigot's end face V41/2 = " + Num(s)};
    for (int k = 0; k < 4; ++k) {
        const double need = take(k) + take(k + 1);
        if (!none(k) && !(length(k) > need + kKernelTolerance))
            Refuse(routine, "the front end's edge " + names[k] + " is " + Num(length(k)) +
                                " long: its fillets (V25 = " + Num(v(25)) + ", V26 = " + Num(v(26)) + ", V26/2) take " +
                                Num(need) + " of it");
    }
}

// The model's solids: the housing, plate and flange of some size, the front end's cylinder V21,
// the spigot V41 (0: none) longer than its edge fillet, the top body's start chamfer V47 within
// its radius, the flange's taper as the views take it, the flange's holes V32 (0: none) apart from
// each other and inside the flange or across its edge.
void checkModel(const char* routine, const Values& v) {
    for (auto [k, what] : {std::pair{20, "the housing length"},
                           {24, "the flange thickness"},
                           {43, "the plate's length"},
                           {46, "the plate's width"}})
        RequireAbove(routine, std::string(what) + " V" + std::to_string(k), v(k), kKernelTolerance);
    for (auto [k, what] : {std::pair{21, "the front end's cylinder V21"}, {29, "the pedestal's width V29"}})
        if (v(k) != 0) RequireAbove(routine, what, v(k), 2 * kKernelTolerance, " (0: none)");
    if (v(41) != 0 && !(v(41) > v(26)))
        Refuse(routine,
               "the spigot V41 = " + Num(v(41)) + " must be 0 (none) or above its fillets V26 = " + Num(v(26)));
    CheckFlangeTaper(routine, v(22), v(23), v(24));
    checkFrontEndFillets(routine, v);
    if (!(4 * v(47) < v(30)))
        Refuse(routine, "the top body's start chamfer V47 = " + Num(v(47)) +
                            " must be below a quarter of its diameter V30 = " + Num(v(30)));
    CheckFlangeHoles(routine, v(28), v(32), v(42), v(50));
}

// How far a bore starts before the flange's rear face and ends past its front face.
constexpr double kBeyond = 1.0;

// Holes inside the flange and inside the chords of its corner arcs are holes of its face.
bool holesOfFace(double v28, double v50, double v42, double v32) {
    if (FlangeHoleMeets(v28, v50, v42, v32) != b3::HoleIn::Inside) return false;
    if (CornerUncut(v28, v50)) return true;
    // A disc's holes are bored.
    if (FlangeDisc(v28, v50)) return false;
    const double chord = (v28 / 2 + std::sqrt(v50 * v50 - v28 * v28) / 2) / std::sqrt(2.0);
    return v42 / 2 + v32 / 2 < chord;
}

}  // namespace

void IVDMGH5KT_VIEW1(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v16, double* v17,
                     double* v18, double* v20, double* v21, double* v22, double* v23, double* v24, double* v25,
                     double* v26, double* v27, double* v28, double* v29, double* v30, double* v31, double* v32,
                     double* v41, double* v42, double* v43, double* v46, double* v47, double* v48, double* v49,
                     double* v50, double* v51) {
    CheckSection("IVDMGH5KT_VIEW1", *v28, *v29, *v49, *v50, *v51);
    CheckStem("IVDMGH5KT_VIEW1", *v11, *v12, *v14, *v49);
    RequireAngleBetween("IVDMGH5KT_VIEW1", "taper angle V27", *v27, -90, 90);
    checkModel("IVDMGH5KT_VIEW1", Values{{13, v13}, {22, v22}, {23, v23}, {14, v14}, {20, v20}, {21, v21}, {24, v24},
                                         {26, v26}, {28, v28}, {29, v29}, {30, v30}, {32, v32}, {41, v41}, {42, v42},
                                         {43, v43}, {46, v46}, {47, v47}, {50, v50}, {25, v25}, {27, v27}, {51, v51}});
    OpenSet("IVDMGH5KT");
    const std::string a = b3::styleField("solid_surface_DeepSkyBlue4", 40),
                      b = b3::styleField("solid_surface_gray", 40);
    FixAndClose(
        {IVDMGH5KT_SOLID1(origin, v11, v12, v13, v14, v16, v17, v18, v20, v21, v22, v23, v24, v25, v26, v27, v28, v29,
                          v30, v31, v32, v41, v42, v43, v46, v47, v48, v49, v50, v51, a.c_str(), b.c_str())});
}

int32_t IVDMGH5KT_SOLID1(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v16, double* v17,
                         double* v18, double* v20, double* v21, double* v22, double* v23, double* v24, double* v25,
                         double* v26, double* v27, double* v28, double* v29, double* v30, double* v31, double* v32,
                         double* v41, double* v42, double* v43, double* v46, double* v47, double* v48, double* v49,
                         double* v50, double* v51, const char* styleA, const char* styleB) {
    const int32_t p0 = *origin;
    auto P = [p0](double x, double y, double z) { return b3::at(p0, {x, y, z}); };
    const double t = *v24 * std::tan(*v27 * kDegToRad), h = std::sqrt((*v42 / 2) * (*v42 / 2) / 2),
                 x10 = *v48 - *v14 / 2 + *v13, q = *v28 / 2, r50 = *v50 / 2, r51 = *v51 / 2;
    // The section in the plane x = 0, its arcs turning from +y towards +z about the x axis.
    const int32_t pl1 = b3::placement(p0, {0, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const int32_t c50 = b3::circle(r50, pl1, 0), c51 = b3::circle(r51, pl1, 0);
    const int32_t corner = P(0, q, q);
    const int32_t k1 = b3::line(P(0, q, 0), corner), k2 = b3::line(corner, P(0, 0, q));
    // A corner circle that cuts nothing leaves the square's corner in place of its crossings; a
    // round housing's circle meets neither the square's sides nor (for the flange) needs more than
    // the corner circle's crossings.
    const bool round = RoundHousing(*v28, *v50, *v51), uncut = CornerUncut(*v28, *v50);
    // A corner circle within the square meets neither of its sides: the flange is that circle's disc,
    // in front of a round housing.
    const bool disc = FlangeDisc(*v28, *v50);
    // A housing circle within the square bulges nowhere: the square's sides run from the axes.
    const bool square = !round && SquareHousing(*v28, *v51);
    const int32_t x1 = round    ? 0
                       : square ? P(0, q, 0)
                                : b3::crossing(c51, k1),
                  x2 = uncut || disc ? corner : b3::crossing(c50, k1),
                  x3 = uncut || disc ? corner : b3::crossing(c50, k2),
                  x4 = round    ? 0
                       : square ? P(0, 0, q)
                                : b3::crossing(c51, k2);
    // The pedestal's side meets the housing circle, or the square's top where the pedestal is as wide
    // as the circle's bulge above it (no arc of the circle then), or the corner circle where it is as
    // wide as the square's top between the cuts (nor the square's top then).
    // A pedestal within the housing circle: the housing's flat top runs out to the circle, its sides
    // of no height left out.
    const bool flat = PedestalFlat(*v28, *v29, *v49, *v50, *v51);
    const double w29 = PedestalWidth(*v28, *v29, *v49, *v50, *v51);
    const bool onCorner = PedestalOnCorner(*v28, w29, *v50, *v51);
    const bool onSquare = !round && !onCorner && PedestalOnSquare(*v28, w29, *v51);
    const int32_t p6 = P(0, *v49, w29 / 2), k3 = b3::line(p6, P(0, 0, w29 / 2)),
                  x5 = flat       ? p6
                       : onCorner ? b3::crossing(c50, k3)
                       : onSquare ? b3::crossing(k1, k3)
                                  : b3::crossing(c51, k3);
    const b3::Vec c1 = round ? b3::Vec{} : coordinates(x1), c2 = coordinates(x2), c3 = coordinates(x3),
                  c4 = round ? b3::Vec{} : coordinates(x4), c5 = coordinates(x5);
    auto mirrored = [&P](b3::Vec c, double sy, double sz) { return P(c.x, sy * c.y, sz * c.z); };
    const int32_t p8 = mirrored(c4, -1, 1), p9 = mirrored(c3, -1, 1), p10 = uncut ? p9 : mirrored(c2, -1, 1),
                  p11 = mirrored(c1, -1, 1), p16 = mirrored(c4, 1, -1), p17 = mirrored(c3, 1, -1),
                  p18 = uncut ? p17 : mirrored(c2, 1, -1), p19 = mirrored(c1, 1, -1),
                  p20Cut = flat ? 0 : mirrored(c5, 1, -1), p29 = mirrored(c3, -1, -1),
                  p28 = uncut ? p29 : mirrored(c2, -1, -1);
    const int32_t p12 = P(0, -r51, 0), p13 = P(0, *v49, -w29 / 2), p14 = P(0, 0, r51), p15 = P(0, 0, -r51);
    const int32_t p20 = flat ? p13 : p20Cut;
    // The front end's half profile in the plane z = 0.
    const double xa = *v20, xb = xa + *v21, xc = xb + *v24, xd = xb + *v22, xe = xd + *v23;
    const int32_t p21 = P(xa, r51, 0), p22 = P(xb, r51, 0), p23 = P(xc, r51 - t, 0), p24 = P(xd, *v41 / 2, 0),
                  p25 = P(xe, *v41 / 2, 0), p26 = P(xe, 0, 0), p27 = P(xa, 0, 0);
    // The holes at (+-h, +-h) on the flange's rear face: holes of its face inside the chords of its
    // corner arcs, within which the kernel builds the face; past them or across the flange's edge,
    // bored through the flange.
    // Holes that miss the flange are left out, named: the flange stands whole.
    const bool holesMiss = *v32 != 0 && FlangeHoleMeets(*v28, *v50, *v42, *v32) == b3::HoleIn::Clear;
    if (holesMiss)
        b3::optionalPiece(
            "the flange's holes",
            "the holes V32 = " + Num(*v32) + " on the pitch circle V42 = " + Num(*v42) + " lie outside the flange, " +
                (disc ? "the disc of the corner circle V50 = " + Num(*v50)
                      : "the square V28 = " + Num(*v28) + " with the corners the circle V50 = " + Num(*v50) + " cuts"),
            [] { return 0; });
    const bool bored = *v32 != 0 && !holesMiss && !holesOfFace(*v28, *v50, *v42, *v32);
    const int32_t pl2 = b3::placement(p0, {bored ? xb - kBeyond : xb, h, h}, {1, 0, 0}, {0, 1, 0});
    std::vector<int32_t> holes;
    if (*v32 != 0 && !holesMiss) {
        const int32_t hole = b3::circle(*v32 / 2, pl2, 0);
        holes.push_back(hole);
        for (double a : {90.0, 180.0, -90.0}) holes.push_back(b3::rotated(hole, p0, 0, a, 0));
    }
    const double pa = *v48 - *v43 / 2, pb = *v48 + *v43 / 2;
    const int32_t p33 = P(pa, *v49, *v46 / 2), p34 = P(pb, *v49, *v46 / 2), p35 = P(pb, *v49, -*v46 / 2),
                  p36 = P(pa, *v49, -*v46 / 2), p37 = P(*v48, *v49 + 2, 0);
    const double neck = *v11 + *v30 / 2 - 2 * *v47, x42 = x10 + *v16 + *v17, x43 = x42 + *v18;
    const int32_t p38 = P(*v48, *v11, 0);
    const std::vector<int32_t> body{p38,
                                    P(*v48, neck, 0),
                                    P(x10 - *v47, neck, 0),
                                    P(x10, *v11 + *v30 / 2, 0),
                                    P(x42, *v11 + *v30 / 2, 0),
                                    P(x43, *v11 + *v31 / 2, 0),
                                    P(x43, *v11, 0)};

    auto arc = [](double r, int32_t a, int32_t b, int32_t pl) { return b3::arc(r, a, b, pl, 1); };
    // The section's groups: the square merged with the circle in three (one half and the two lower
    // quarters), or a round housing's, the pedestal on the circle, which runs whole from one of its
    // sides to the other in quarters.
    auto squareSection = [&]() -> std::vector<int32_t> {
        const int32_t g1 = b3::openGroup();
        const int32_t top1 = onSquare ? x5 : x1, top2 = onSquare ? p20 : p19;
        // Across the corner arcs the pedestal leaves no square's top (the pairs of no line are 0).
        const int32_t t1 = onCorner ? 0 : top1, t2 = onCorner ? 0 : top2;
        for (auto [a, b] : {std::pair{p13, p6}, {p6, x5}, {t1, x2}, {x3, x4}, {p16, p17}, {p18, t2}, {p20, p13}})
            if (a != 0 && b != 0 && a != b) b3::line(a, b);
        if (!onSquare && !onCorner) arc(r51, x5, x1, pl1);
        if (!square) arc(r51, x4, p14, pl1);
        if (!uncut) arc(r50, onCorner ? x5 : x2, x3, pl1);
        if (!onSquare && !onCorner) arc(r51, p19, p20, pl1);
        if (!square) arc(r51, p15, p16, pl1);
        if (!uncut) arc(r50, p17, onCorner ? p20 : p18, pl1);
        b3::closeGroup();
        const int32_t g2 = b3::openGroup();
        b3::line(p8, p9);
        b3::line(p10, p11);
        if (!square) arc(r51, p14, p8, pl1);
        if (!uncut) arc(r50, p9, p10, pl1);
        if (!square) arc(r51, p11, p12, pl1);
        b3::closeGroup();
        return {g1, g2, b3::rotated(g2, p0, 0, 90, 0)};
    };
    auto roundSection = [&]() -> std::vector<int32_t> {
        const int32_t g = b3::openGroup();
        for (auto [a, b] : {std::pair{p13, p6}, {p6, x5}, {p20, p13}})
            if (a != b) b3::line(a, b);
        for (auto [a, b] : {std::pair{x5, p14}, {p14, p12}, {p12, p15}, {p15, p20}}) arc(r51, a, b, pl1);
        b3::closeGroup();
        return {g};
    };
    const std::vector<int32_t> sectionGroups = round ? roundSection() : squareSection();
    const int32_t g3 = b3::openGroup();
    const auto front = b3::closedLines({p21, p22, p23, p24, p25, p26, p27});
    b3::fillet(front[1], front[2], *v25);
    b3::fillet(front[2], front[3], *v26);
    b3::fillet(front[3], front[4], *v26 / 2);
    b3::closeGroup();
    int32_t g4 = b3::openGroup();
    if (disc) {
        b3::circle(r50, pl1, 0);
    } else {
        for (auto [a, b] : {std::pair{x3, p9}, {p10, p28}, {p29, p17}, {p18, x2}}) b3::line(a, b);
        if (!uncut)
            for (auto [a, b] : {std::pair{x2, x3}, {p9, p10}, {p28, p29}, {p17, p18}}) arc(r50, a, b, pl1);
    }
    b3::closeGroup();
    double dx = xb, zero = 0;
    SHIFT_DISPLACEMENT_ENT(&g4, &dx, &zero, &zero);
    const int32_t g5 = b3::polygonGroup({p33, p34, p35, p36});
    const int32_t g6 = b3::polygonGroup(body);

    const int32_t ct1 = b3::contour(sectionGroups), ct2 = b3::contour({g3}), ct3 = b3::contour({g4}),
                  ct4 = b3::contour({g5}), ct5 = b3::contour({g6});
    std::vector<int32_t> holeContours;
    for (int32_t c : holes) holeContours.push_back(b3::contour({c}));
    const int32_t section = b3::surface(ct1), frontFace = b3::surface(ct2), plateFace = b3::surface(ct4),
                  bodyFace = b3::surface(ct5),
                  flangeFace = b3::surface(ct3, bored ? std::vector<int32_t>{} : holeContours);
    const int32_t ax1 = b3::axis(p0, {1, 0, 0}), ax2 = b3::axis(p38, {1, 0, 0});
    b3::surfaceStyle(std::string(styleA, 40));
    const int32_t housing = b3::extrude(section, {1, 0, 0}, *v20);
    const int32_t frontEnd = b3::revolve(frontFace, ax1);
    int32_t flange = b3::extrude(flangeFace, {1, 0, 0}, *v24);
    if (bored)
        for (int32_t c : holeContours) {
            int32_t bore = b3::extrude(b3::surface(c), {1, 0, 0}, *v24 + 2 * kBeyond);
            int32_t cad = 0;
            if (flange != 0) flange = DIFFERENCE_SLD(&flange, &bore, &cad);
        }
    b3::surfaceStyle(std::string(styleB, 40));
    const int32_t plate = b3::extrude(plateFace, {0, 1, 0}, 2);
    double d = *v14, length = *v11 + *v12 - *v49 - 2;
    int32_t base = p37;
    const int32_t stem = CYL_DIAMETER_GEN(&base, &d, &length);
    b3::rotate(stem, p37, 90, 0, 0);
    const int32_t top = b3::revolve(bodyFace, ax2);
    std::string missing;
    const int32_t group = b3::gatherBuilt("IVDMGH5KT_SOLID1",
                                          {{"housing", housing},
                                           {"front end", frontEnd},
                                           {"flange", flange},
                                           {"plate", plate},
                                           {"stem", stem},
                                           {"top body", top}},
                                          &missing);
    if (!missing.empty()) throw PartFault(missing);
    return group;
}

}  // namespace tivrend::dm
