// The simplified models of the IVTOAN2 families in one fixed colour, from absolute points: the
// circular collar, the square plate with its five holes, the upper housing block with the arc
// in its bottom edge, the lower housing block, the boss and the shaft stub (a square cut by a
// circle); IVTOAN2KT2 adds the flattened end of its shaft.
#include <cmath>
#include <string>
#include <vector>

#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_arguments.h"
#include "to_construction.h"
#include "to_models.h"

namespace tivrend::to {

using build3d::SolidFrame;

namespace {

// The shaft of a family: the outer radius of its stub's profile, the stub's length and, for
// IVTOAN2KT2, the flattened end (a31 to a33 given).
struct Shaft {
    double R, length;
    bool flattened;
    const char* radius;  // what R is made of, as the message names it
    const char* span;    // what the length is made of, as the note of a stub of no length names it
};

// The shafts of the two families from the arguments a[n].
Shaft kt1Shaft(const double* a) {
    return {(130 - a[28]) / 4 + a[28] / 2, a[13] + a[29] - a[1], false, "(130 - V(108))/4 + V(108)/2",
            "V(94) + V(115) - V(86)"};
}
Shaft kt2Shaft(const double* a) { return {a[31] / 2, a[33], true, "V(107)/2", "V(116)"}; }

// What the simplified model cannot build, refused naming the values: the shaft profile, the plate's
// holes and the arc of the upper block.
void checkSimplified(const char* model, const double* a, const Shaft& shaft) {
    if (!(shaft.R > 0))
        Refuse(model,
               std::string("the shaft profile's radius ") + shaft.radius + " = " + Num(shaft.R) + " must be above 0");
    RequirePlateHoles(model, a[5], 0, a[4], a[24]);
    const double drop = a[11] - a[21] + a[22];
    if (a[17] < std::fabs(drop))
        Refuse(model, "the arc radius V(83) = " + Num(a[17]) + " does not reach the housing's bottom edge " +
                          Num(drop) + " from its centre (V(67) - V(81) + V(78))");
}

// a[n] is the value of argument n.
int32_t simplified(const char* model, const double* a, const Shaft& shaft, std::string* missing) {
    checkSimplified(model, a, shaft);
    const double half = a[28] / 2, drop = a[11] - a[21] + a[22];
    const double Z1 = -(a[14] + a[15]), Z3 = -(a[12] + a[14] + a[15] + a[16]), Z5 = Z3 - a[19] - a[20];
    const double yP = a[8] + a[9] + a[10] + a[23], yN = -(a[6] + a[7] + a[8]);
    const double vT = a[27] - (a[14] + a[15] + a[16]), vB = Z3 - a[11];
    const double c = 47.5 * std::sin(kRad45);
    const Vec alongX{1, 0, 0}, alongY{0, 1, 0}, alongZ{0, 0, 1};
    auto points = [](SolidFrame& f, const std::vector<UV>& uv) {
        std::vector<int32_t> ids;
        for (const UV& p : uv) ids.push_back(f.point(p.u, p.v));
        return ids;
    };

    // The collar: a ring of bore a4 from z = 0 to Z1, its top outer edge chamfered by a15.
    SolidFrame A(alongY, alongX, {0, 0, 0});
    const int32_t collarArea = build3d::profile(
        points(A, {{a[4] / 2, 0}, {a[3] / 2, -a[15]}, {a[4] / 2, Z1}, {a[3] / 2 - a[15], 0}, {a[3] / 2, Z1}}),
        {{1, 4}, {4, 2}, {3, 1}, {2, 5}, {5, 3}});
    int32_t top = A.point(0, 10), below = A.point(0, 5), cad = 0;
    int32_t axis = A1P_2_PNT(&top, &below, &cad);
    setSimplifiedStyle();
    const int32_t collar = build3d::revolve(collarArea, axis);
    // The plate with the bore and the four holes on the bolt circle 95.
    SolidFrame B(alongX, alongZ, {0, 0, Z1});
    const double s5 = a[5] / 2;
    std::vector<int32_t> holes;
    for (UV p : {UV{-c, c}, UV{c, c}, UV{-c, -c}, UV{c, -c}}) holes.push_back(B.circle(a[24], p.u, p.v));
    holes.push_back(B.circle(a[4], 0, 0));
    const int32_t plateArea = build3d::profile(points(B, {{-s5, s5}, {s5, s5}, {s5, -s5}, {-s5, -s5}}),
                                               {{1, 2}, {4, 1}, {2, 3}, {3, 4}}, contoursOf(holes));
    const int32_t plate = extrudeSimplified(B, plateArea, -1, a[16]);
    // The upper housing block, its bottom edge broken by the arc of radius a17 about C3.
    SolidFrame Cf(alongY, alongX, {-a[2], 0, 0});
    const double s = std::sqrt(a[17] * a[17] - drop * drop), u3 = a[18], v3 = Z3 - a[21] + a[22];
    const std::vector<int32_t> C = points(Cf, {{yP, vT}, {yP, vB}, {yN, vB}, {u3 - s, vB}, {yN, vT}, {u3 + s, vB}});
    const int32_t arc = Cf.arc(u3, v3, C[3], C[5], 1);
    const int32_t upperArea = build3d::surface(
        build3d::contour({build3d::line(C[0], C[1]), build3d::line(C[3], C[2]), build3d::line(C[4], C[0]),
                          build3d::line(C[1], C[5]), build3d::line(C[2], C[4]), arc}));
    const int32_t upper = extrudeSimplified(Cf, upperArea, 1, a[1] + a[2]);
    // The lower housing block, inset by the lip's width, 1.5 below the housing's bottom.
    SolidFrame D(alongY, alongX, {a[13] - a[2], 0, 0});
    const int32_t lowerArea = build3d::profile(
        points(D, {{yN + a[13], Z5 - 1.5}, {yN + a[13], vB}, {yP - a[13], vB}, {yP - a[13], Z5 - 1.5}}),
        {{2, 1}, {1, 4}, {3, 2}, {4, 3}});
    const int32_t lower = extrudeSimplified(D, lowerArea, 1, a[1] + a[2] - 2 * a[13]);
    // The boss, 10 to each side of the housing's bottom; a boss of no diameter is none.
    int32_t boss = 0;
    if (a[25] > 0) {
        SolidFrame E(alongX, alongZ, {0, 0, Z5 - 10});
        boss = extrudeSimplified(E, circleArea(E.circle(a[25], 0, a[26])), 1, 20);
    }
    // The shaft stub: the square of side a28 cut by the circle of radius R; of no length it is none.
    SolidFrame F(alongY, alongX, {a[29], a[30], Z3 - a[19]});
    // A circle that reaches the square's corners cuts none of them: the profile is the square; one
    // inside the square's sides is the circle alone.
    int32_t stubOutline = 0;
    if (shaft.R >= half * std::sqrt(2.0)) {
        const std::vector<int32_t> S = points(F, {{half, half}, {-half, half}, {-half, -half}, {half, -half}});
        stubOutline = build3d::contour({build3d::line(S[0], S[1]), build3d::line(S[1], S[2]), build3d::line(S[2], S[3]),
                                        build3d::line(S[3], S[0])});
    } else if (shaft.R <= half) {
        stubOutline = build3d::contour({F.circle(2 * shaft.R, 0, 0)});
    } else {
        const double h = std::sqrt(shaft.R * shaft.R - half * half);
        const std::vector<int32_t> G = points(
            F,
            {{0, 0}, {h, half}, {h, -half}, {-h, half}, {-half, -h}, {-half, h}, {half, -h}, {half, h}, {-h, -half}});
        stubOutline = build3d::contour({F.arc(0, 0, G[7], G[1]), build3d::line(G[3], G[1]), F.arc(0, 0, G[2], G[6]),
                                        build3d::line(G[7], G[6]), build3d::line(G[4], G[5]), F.arc(0, 0, G[3], G[5]),
                                        build3d::line(G[2], G[8]), F.arc(0, 0, G[4], G[8])});
    }
    const int32_t stub = shaft.length == 0 ? 0 : extrudeSimplified(F, build3d::surface(stubOutline), -1, shaft.length);
    std::vector<Built> solids = {
        {"collar", collar}, {"plate", plate}, {"upper housing block", upper}, {"lower housing block", lower}};
    if (a[25] > 0) solids.push_back({"boss", boss});
    if (shaft.length != 0)
        solids.push_back({"shaft stub", stub});
    else  // the shaft ends on the housing's face: the model goes without the stub, and says so
        build3d::optionalPiece("the shaft stub", std::string("its length ") + shaft.span + " = 0",
                               [] { return int32_t{0}; });
    // A shaft stub that reaches back into the housing as far as the flattened end would has none.
    const double flatLength = a[13] + a[29] - a[1] - a[33];
    if (shaft.flattened && !(flatLength > kKernelTolerance))
        build3d::optionalPiece("the flattened shaft end",
                               "V(94) + V(115) - V(86) - V(116) = " + Num(flatLength) + ": the stub reaches as far",
                               [] { return int32_t{0}; });
    else if (shaft.flattened) {
        // The flattened end: the shaft's circle with two flats 2 a32 apart; flats at its radius or
        // beyond it cut nothing, and the end is round.
        SolidFrame Gf(alongY, alongX, {a[29] - a[33], a[30], Z3 - a[19]});
        int32_t outline = 0;
        if (a[32] < half - kKernelTolerance) {
            const double w2 = std::sqrt(half * half - a[32] * a[32]);
            const std::vector<int32_t> H = points(Gf, {{w2, a[32]}, {-w2, -a[32]}, {w2, -a[32]}, {-w2, a[32]}});
            outline = build3d::contour({build3d::line(H[1], H[2]), build3d::line(H[3], H[0]), Gf.arc(0, 0, H[2], H[0]),
                                        Gf.arc(0, 0, H[3], H[1])});
        } else {
            outline = build3d::contour({Gf.circle(2 * half, 0, 0)});
        }
        solids.push_back({"flattened shaft end", extrudeSimplified(Gf, build3d::surface(outline), -1, flatLength)});
    }
    return build3d::gatherBuilt(model, solids, missing);
}

}  // namespace

int32_t IVTOAN2KT1_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, std::string* missing) {
    const double a[] = {0,    *a1,  *a2,  *a3,  *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                        *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23,
                        *a24, *a25, *a26, *a27, *a28, *a29, *a30, 0,    0,    0};
    return simplified("IVTOAN2KT1_SOLID13", a, kt1Shaft(a), missing);
}

int32_t IVTOAN2KT2_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                           double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                           double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                           double* a29, double* a30, double* a31, double* a32, double* a33, std::string* missing) {
    const double a[] = {0,    *a1,  *a2,  *a3,  *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11,
                        *a12, *a13, *a14, *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23,
                        *a24, *a25, *a26, *a27, *a28, *a29, *a30, *a31, *a32, *a33};
    return simplified("IVTOAN2KT2_SOLID13", a, kt2Shaft(a), missing);
}

void RefuseAn2Solid13Size(const Values& v, bool kt2) {
    double a[34] = {};
    int32_t n = 1;
    for (int32_t k : elements::kAN2Solid13) a[n++] = v(k);
    if (kt2)
        for (int32_t k : elements::kKT2Solid13Extra) a[n++] = v(k);
    checkSimplified(kt2 ? "IVTOAN2KT2_SOLID13" : "IVTOAN2KT1_SOLID13", a, kt2 ? kt2Shaft(a) : kt1Shaft(a));
}

}  // namespace tivrend::to
