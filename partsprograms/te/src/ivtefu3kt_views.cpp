// IVTEFU3KT: the side view (2, and 7 under the root's half turn) with its size-100 form, and the
// shaft piece that the side view and the plans place. x runs along the shaft axis from the shaft
// end at REF to the housing's far end at x = V(40), y up.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtefu3kt.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// The arc closing the boss edges at S9 and S9m (x9, +-V(20)/2) through its apex S11 on the axis at
// x11, on the flange ahead of the housing face. An apex behind the face would carry the arc on
// into the housing: there the boss edges end at the ribs' start x9, as the simplified model ends
// them, and a straight line S9-S9m closes them (none at or behind the face, within the housing).
int32_t bossEdgeArc(int32_t S9m, int32_t S9, int32_t S11, double x9, double x11, double face) {
    if (x11 <= face + kKernelTolerance) return arcThrough(S9m, S11, S9);
    return x9 < face - kKernelTolerance ? line(S9m, S9) : 0;
}

}  // namespace

double shaftPieceFactor(const char* routine, const Values& V) {
    const double size = V(75);
    if (size == 70.0) return 0.93;
    if (size == 80.0) return 0.67;
    if (size == 90.0) return 0.72;
    if (size == 100.0) return 0.63;
    // No factor is defined for another size; it would otherwise be the previous call's.
    Refuse(routine, "the size code V(75) = " + Num(size) + " is none of 70, 80, 90 and 100");
}

void IVTEFU3KT_VIEW2367_PART1(int32_t* ref, int32_t* width, int32_t* font, int32_t* result, double* v19, double* v20,
                              double* v21, double* v22, double* v39, double* v40, double* v41, double* v47, double* v48,
                              double* v49, double* v50, double* f) {
    const double half = *v20 / 2;
    // The arc closing the boss edges has its apex where a circle of radius V(47) through the
    // edges' ends meets the axis: none for a radius below half the flat length.
    if (!(*v47 >= half))
        Refuse("IVTEFU3KT_VIEW2367_PART1",
               "the arc term V(47) = " + Num(*v47) + " is less than V(20)/2 = " + Num(half));
    setDefaults(*font, *width);
    *result = 1;
    const int32_t P = *ref;
    const double face = *v40 - *v39, flange = *v40 - *v41;
    // The axis runs from the shaft's end to the housing face, or to the flange's face beyond the
    // shaft's end where the housing face lies nearer to it (at the shaft's end, of a shaft of no
    // length, it had no length, and MIRGEN failed).
    const int32_t S0 = at(P, std::fabs(face) >= std::fabs(flange) ? face : flange, 0), AX = line(P, S0);
    const int32_t S1 = at(P, face, *v19 / 2), S2 = at(P, flange, *v22 / 2), S3 = at(P, flange, *v21 / 2),
                  S4 = at(P, 0, *v21 / 2);
    const int32_t S4m = mirror(S4, AX), S3m = mirror(S3, AX), S2m = mirror(S2, AX), S1m = mirror(S1, AX);
    // A flange face at or behind the housing face leaves the flange no length ahead of it: the
    // shaft runs on to the face, and its top line S4-F there takes the place of the flange's S2-S5.
    const bool flanged = flange < face - kKernelTolerance;
    const int32_t S5 = at(P, face, *v22 / 2), F = flanged ? 0 : at(P, face, *v21 / 2);
    const int32_t LS1 = flanged ? line(S2, S5) : line(S4, F);
    const int32_t S6 = at(P, *v50, *v22 / 2 - *v50), LS2 = line(S1, S6);
    // The ribs' slanted edges from the boss's size at the face S1 towards S6 leave the flange's
    // outline at S7; a flange at least as wide as the boss (V(22) >= V(19)) hides them within it
    // ahead of the face, S7 lying at or behind it: the outline runs up the face from the boss to
    // the flange's circle at S5, and the edges run from S1.
    // Ribs starting at or behind the face (V(50) >= V(40) - V(39)) lie within the housing: their
    // edges and the boss edges along them are left out, and the outline runs up the face too.
    // Without the flange, the shaft at least as wide as the boss hides them so.
    // Ribs within the flange (its circle holding their corners at the face) are left out so too.
    const bool ribsAhead = *v50 < face - kKernelTolerance && !ribsInFlange(*v19, *v20, *v22, *v50, flange, flanged),
               overBoss = (flanged ? *v22 : *v21) >= *v19 || !ribsAhead;
    const int32_t S7 = overBoss ? (flanged ? S5 : F) : crossing(LS2, LS1), S7m = mirror(S7, AX), S6m = mirror(S6, AX);
    const int32_t R1 = overBoss ? S1 : S7, R1m = overBoss ? S1m : S7m;
    const int32_t S8 = at(P, face, half), S9 = at(P, *v50, half);
    const int32_t S9m = mirror(S9, AX), S8m = mirror(S8, AX);
    const int32_t S10 = at(P, *f * *v48 + face, *v49), S10m = mirror(S10, AX);
    const int32_t S11 = at(P, flange + *v50 + *v47 - std::sqrt(*v47 * *v47 - half * half), 0);

    // A shaft of no length (its end at or behind the flange's face) is left out: the flange's
    // face ends the outline.
    const bool shaft = flange > kKernelTolerance;
    const int32_t G1 = openGroup();
    if (!flanged && overBoss)
        polygon({S7m, S7, S4, S4m, S7m});
    else if (!flanged)
        polygon({S1m, S1, S7, S4, S4m, S7m, S1m});
    else if (overBoss && shaft)
        polygon({S7m, S7, S2, S3, S4, S4m, S3m, S2m, S7m});
    else if (overBoss)
        polygon({S7m, S7, S2, S2m, S7m});
    else if (shaft)
        polygon({S1m, S1, S7, S2, S3, S4, S4m, S3m, S2m, S7m, S1m});
    else
        polygon({S1m, S1, S7, S2, S2m, S7m, S1m});
    closeGroup(G1);
    if (!shaft && !ribsAhead) {
        silhouette(G1);
        fixAll({G1});
        return;
    }
    const int32_t G2 = openGroup();
    if (shaft && flanged) line(S3, S3m);
    if (!ribsAhead) {
        closeGroup(G2);
        silhouette(G1);
        fixAll({G1, G2});
        return;
    }
    line(R1, S6);
    line(R1m, S6m);
    line(S8, S9);
    line(S8m, S9m);
    const int32_t arc =
        bossEdgeArc(S9m, S9, S11, *v50, flange + *v50 + *v47 - std::sqrt(*v47 * *v47 - half * half), face);
    // The boss edge runs from S9 to its corner S10 and back to S6: where S6 lies on the line
    // S10-S9 (V(22)/2 - V(50) = V(20)/2, or S10 level with S9 along the axis), the edge runs back
    // over itself and has no corner to round.
    const double ux = *v50 - (*f * *v48 + face), u9 = half - *v49, u6 = *v22 / 2 - *v50 - *v49;
    const bool corner = std::fabs(ux * (u6 - u9)) > 1e-10 * std::hypot(ux, u9) * std::hypot(ux, u6);
    const int32_t a = line(S9, S10), b = line(S10, S6), f1 = corner ? fillet(a, b, *v48) : 0;
    const int32_t c = line(S9m, S10m), d = line(S10m, S6m), f2 = corner ? fillet(c, d, *v48) : 0;
    restyle({f1, f2, arc}, 2, 1);
    restyle({b, a, d, c}, 2, 1);
    closeGroup(G2);
    silhouette(G1);
    fixAll({G1, G2});
}

namespace {

// The shaft piece at REF with the family's values and the size factor.
void shaftPiece(int32_t P, int32_t* width, int32_t* font, const Values& V, double factor) {
    // The output side within the housing is left out.
    if (fu3OutputInHousing(V)) return;
    int32_t result = 0;
    double v19 = V(19), v20 = V(20), v21 = V(21), v22 = V(22), v39 = V(39), v40 = V(40), v41 = V(41), v47 = V(47),
           v48 = V(48), v49 = V(49), v50 = V(50);
    IVTEFU3KT_VIEW2367_PART1(&P, width, font, &result, &v19, &v20, &v21, &v22, &v39, &v40, &v41, &v47, &v48, &v49, &v50,
                             &factor);
}

// The side view's top: the face's V(68) - V(67) ahead of the step x = step, the far end's V(43) -
// V(67) behind it (the face's all along where the two are level).
double sideTopAt(const Values& V, double x, double step, bool level) {
    return level || x < step ? V(68) - V(67) : V(43) - V(67);
}

// The camber line's height at x: V(45) at its peak, rising by tan V(46) either way from it.
double camberHeight(const Values& V, double peak, double x) { return V(45) + std::fabs(x - peak) * TanDeg(V(46)); }

// The parts of the camber line, from x = from through its peak to x = to, that lie below the side
// view's top (each straight, on one side of the peak and of the step).
struct CamberPiece {
    double x0, x1;
};
std::vector<CamberPiece> camberBelowTop(const Values& V, double from, double peak, double to, double step, bool level) {
    std::vector<CamberPiece> pieces;
    for (auto [a, b] : {std::pair{from, peak}, std::pair{peak, to}}) {
        const size_t first = pieces.size();
        std::vector<double> cuts{a};
        if (!level && a < step && step < b) cuts.push_back(step);
        cuts.push_back(b);
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            // On a span of one top the line is straight: it lies below the top between where it
            // crosses that top and the end that is below.
            double x0 = cuts[i], x1 = cuts[i + 1];
            const double mid = (x0 + x1) / 2, topY = sideTopAt(V, mid, step, level);
            const double y0 = camberHeight(V, peak, x0), y1 = camberHeight(V, peak, x1);
            const bool in0 = y0 < topY - kKernelTolerance, in1 = y1 < topY - kKernelTolerance;
            if (!in0 && !in1) continue;
            if (!(in0 && in1)) {
                const double at = x0 + (topY - y0) / (y1 - y0) * (x1 - x0);
                (in0 ? x1 : x0) = at;
            }
            // A piece running on across the step continues the one before it.
            if (pieces.size() > first && pieces.back().x1 == x0)
                pieces.back().x1 = x1;
            else if (x1 - x0 > kKernelTolerance)
                pieces.push_back({x0, x1});
        }
    }
    return pieces;
}

// The side view; variant: the size-100 form with its raised boss on the bands.
void sideView(const char* routine, int32_t* ref, int32_t* width, int32_t* font, const Values& given, bool variant) {
    // A boss's inner edge ahead of the face is drawn at the face: its part ahead of it is left out.
    const Values V = fu3BossOnHousing(given);
    const double factor = shaftPieceFactor(routine, V);
    setDefaults(*font, *width);
    const int32_t P = *ref;
    const bool hundred = V(75) == 100.0;
    const double r = 0.4 * V(24) * std::sin(V(26) * kDegToRad);
    const double s = V(35) * TanDeg(V(33));
    const double t = hundred || variant ? (V(39) - V(38)) * TanDeg(V(77)) : s;
    const double c = TanDeg(V(46));
    const double end = V(40), face = V(40) - V(39), step = V(40) - V(39) + V(57), section = V(40) - V(34),
                 footEnd = V(40) - V(42) - V(71) - V(69);
    const double underside = V(64) - V(67), top = V(43) - V(67);

    const int32_t A1 = at(P, face, V(31) / 2 - V(32)), A2 = at(P, end, V(31) / 2 - V(32));
    const int32_t A3 = at(P, face, -V(32) - V(30) - V(29) / 2), A4 = at(P, end, -V(32) - V(30) - V(29) / 2);
    const int32_t MA = line(A1, A2), MB = line(A3, A4);
    const int32_t C1 = at(P, V(40) / 2, 0), B1 = at(P, end, V(31) - V(32));
    // Where the top cuts the boss edges off, no chamfer edge runs along the sides: the top's own
    // lines are the outline's.
    const bool cut = topCutsBossEdges(V);
    const double lowered = top - (V(68) - sideFacesEnd(V));
    // The top steps down from the far end's height V(43) to the face's V(68) at the step V(57):
    // where the two are level, the top runs straight on to the face.
    const bool level = std::fabs(V(43) - V(68)) <= kKernelTolerance;
    // The step line V(18) meets the line V(68) - V(56) below the top at the step V(57): where
    // the two are level it runs straight on.
    const bool lineLevel = std::fabs(lowered - (V(18) - V(67))) <= kKernelTolerance;
    const int32_t B2 = at(P, end, variant ? lowered : top), B3 = at(P, section, top), B4 = at(P, step, top);
    const int32_t B5 = at(P, face, V(68) - V(67)), B6 = at(P, face, underside + r), B7 = at(P, footEnd, underside + r);
    const int32_t B8 = at(P, footEnd, -V(67)), B9 = at(P, section, -V(67)), B10 = at(P, section, -V(16));
    const int32_t B11 = at(P, end, -V(16)), B12 = at(P, step, V(68) - V(67));
    const int32_t F1 = at(P, section, underside), F2 = at(P, footEnd, underside);
    const int32_t LF1 = line(B9, F1), LF2 = line(F2, B8);
    const int32_t H1 = at(P, V(40) - V(42) - V(71), V(64) / 2 - V(67));
    const double hx[4] = {-V(70) / 2, V(70) / 2, -V(70) / 2, V(70) / 2},
                 hy[4] = {V(64) / 2, V(64) / 2, -V(64) / 2, -V(64) / 2};
    int32_t H1c[4], H2c[4];
    for (int i = 0; i < 4; ++i) H1c[i] = at(H1, hx[i], hy[i]);
    const int32_t H2 = at(P, V(40) - V(42), V(64) / 2 - V(67));
    for (int i = 0; i < 4; ++i) H2c[i] = at(H2, hx[i], hy[i]);
    const int32_t D1 = at(P, face, underside), D2 = at(P, V(40) - V(37), -V(44));
    const int32_t D3 = at(D2, V(37) - V(39), -(V(39) - V(37)) * c), D4 = at(D2, V(37) - V(34), -(V(37) - V(34)) * c);
    const int32_t LD1 = line(D3, D1), LD2 = line(B9, D4);
    const int32_t D5 = at(P, V(40) - V(37), V(45));
    // The camber line rises from its peak D5 to the face; where it would reach the face above the
    // face's top V(68) it ends on that top, or on the step V(57) up to the far end's, its thin
    // corner there left sharp.
    const double peak = V(40) - V(37), faceTop = V(68) - V(67), atFace = V(45) + (V(39) - V(37)) * c;
    const bool overTop = c > 0 && atFace > faceTop + kKernelTolerance;
    const double overX = overTop ? std::min(peak - (faceTop - V(45)) / c, step) : face;
    const int32_t D6 = overTop ? at(P, overX, V(45) + (peak - overX) * c) : at(D5, V(37) - V(39), (V(39) - V(37)) * c);
    const int32_t D7 = at(D5, V(37) - V(34), (V(37) - V(34)) * c);
    const int32_t D8 = at(P, section, lowered), D9 = at(P, step, lowered);
    const int32_t D10 = at(P, face, V(18) - V(67)), D11 = at(P, step, V(18) - V(67));
    const int32_t LD3 = line(D10, D6), LD4 = line(D7, D8);
    const int32_t E1 = at(P, V(40) - V(38), V(56) - V(67)), E2 = at(P, V(40) - V(35), V(56) - V(67));
    const int32_t E3 = at(P, V(40) - V(38), underside);
    // The size-100 boss on the bands: from the inner boss edge V(81) along, its top edge rising
    // at V(79) across the unit.
    const double bossEnd = V(40) - V(38) + (variant ? V(81) : 0);
    const double bossTop = variant ? V(80) - V(67) : 0,
                 bossRise = variant ? bossTop + (V(82) - V(83) / 2) * TanDeg(V(79)) : 0;
    const int32_t E5 = variant ? at(P, bossEnd, underside) : 0;
    const int32_t E6 = variant ? at(P, V(40) - V(35), bossRise) : 0;
    const int32_t E7 = variant ? at(P, bossEnd, bossRise) : 0;
    const int32_t E8 = variant ? at(P, bossEnd, bossTop) : 0;
    const int32_t E9 = variant ? at(P, V(40) - V(35), bossTop) : 0;
    const int32_t E10 = variant ? at(P, V(40) - V(38), bossTop) : 0;
    const int32_t E4 = variant ? 0 : at(P, V(40) - V(35), underside);
    const int32_t LE1 = line(E3, E1), LE2 = variant ? line(E6, E2) : line(E4, E2);
    const int32_t LE3 = variant ? line(E5, E7) : 0;
    const int32_t LD5 = line(D2, D3), LD6 = line(D4, D2), LD7 = line(D6, D5), LD8 = line(D5, D7);
    // The inner boss edge meets the camber lines on its own side of the peak: the face's side
    // ahead of it, the far end's at it or behind it (a peak at the face has no lines towards it).
    const bool bossBehindPeak = V(40) - V(38) >= peak - kKernelTolerance;
    const int32_t I1c = crossing(LE1, bossBehindPeak ? LD8 : LD7), I2c = crossing(LE2, LD8),
                  I3 = crossing(LE1, bossBehindPeak ? LD6 : LD5), I4 = crossing(variant ? LE3 : LE2, LD6);
    // Where the camber line stands over the housing's top (the bands' notch running out through
    // the top at the step), only its parts below the top are drawn, ending on it unrounded, and the
    // far-end bosses' edges run up to the top (their points made before the groups, which draw
    // every point made in them).
    const std::vector<CamberPiece> camber = camberBelowTop(V, overX, peak, section, step, level);
    auto apart = [](double a, double b) { return std::fabs(a - b) > kKernelTolerance; };
    // A peak outside the line's run (ahead of its end at the face or past the far-end section)
    // keeps the line as it stands.
    const bool clipped = overX <= peak && peak <= section &&
                         (camber.size() != 2 || apart(camber[0].x0, overX) || apart(camber[0].x1, peak) ||
                          apart(camber[1].x0, peak) || apart(camber[1].x1, section));
    std::vector<std::pair<int32_t, int32_t>> camberEnds;
    if (clipped)
        for (const CamberPiece& piece : camber)
            camberEnds.push_back(
                {at(P, piece.x0, camberHeight(V, peak, piece.x0)), at(P, piece.x1, camberHeight(V, peak, piece.x1))});
    auto bossEdgeTop = [&](int32_t crossingPoint, double x) {
        if (!clipped) return crossingPoint;
        return at(P, x, std::min(camberHeight(V, peak, x), sideTopAt(V, x, step, level)));
    };
    const int32_t I1 = bossEdgeTop(I1c, V(40) - V(38)), I2 = bossEdgeTop(I2c, V(40) - V(35));
    // The upper band's bosses, mirrored about its mid-line MA; the lower's about MB.
    const int32_t G1 = at(B1, -V(35), 0), G2 = at(B1, -V(35), s);
    const int32_t G3 = at(P, face, V(31) - V(32)), G4 = at(G3, V(39) - V(38), 0), G5 = at(G3, V(39) - V(38), t);
    const int32_t G3m = mirror(G3, MA), G4m = mirror(G4, MA);
    const int32_t G5m = variant ? at(G3m, V(39) - V(38), -(V(39) - V(38)) * TanDeg(V(77))) : mirror(G5, MA);
    const int32_t G2m = variant ? 0 : mirror(G2, MA), G1m = variant ? 0 : mirror(G1, MA);
    const int32_t B1m = mirror(B1, MA);
    const int32_t Q = variant ? at(P, bossEnd, -V(32)) : 0;
    const int32_t S = variant ? at(B1m, V(81) - V(38), -(V(38) - V(81)) * TanDeg(V(78))) : 0;
    const int32_t K1 = at(P, end, -V(32) - V(30));
    const int32_t K2 = variant ? at(K1, V(81) - V(38), 0) : at(K1, -V(35), 0);
    const int32_t K3 = variant ? at(K1, V(81) - V(38), (V(38) - V(81)) * TanDeg(V(78))) : at(K1, -V(35), s);
    const int32_t K4 = at(P, face, -V(32) - V(30)), K5 = at(K4, V(39) - V(38), 0), K6 = at(K4, V(39) - V(38), t);
    const int32_t K4m = mirror(K4, MB), K6m = mirror(K6, MB), K5m = mirror(K5, MB), K2m = mirror(K2, MB),
                  K3m = mirror(K3, MB), K1m = mirror(K1, MB);
    // The shaft-side boss's inner edge V(38) at the housing face V(39): a boss of no length.
    const bool bossAtFace = !variant && std::fabs(V(39) - V(38)) <= kKernelTolerance;
    const int32_t LG1 = line(G5, G5m), LK1 = line(K6, K6m);
    const int32_t LG2 = variant ? line(G2, E6) : line(G2, G2m), LK2 = line(K3, K3m);
    const int32_t LE4 = variant ? line(E7, E8) : 0;
    const int32_t M1 = at(K1m, -V(34), 0), M2 = at(B1, -V(34), 0), M3 = at(K1m, V(69), 0), M4 = at(B1, V(69), 0);
    const int32_t LM1 = line(M1, M3), LM2 = line(M2, M4);
    const int32_t N0 = at(H1, V(76), 0);
    const int32_t N1 = at(H1c[1], V(76), 0), N2 = at(H1c[3], V(76), 0), N3 = at(H1c[0], V(76), 0),
                  N4 = at(H1c[2], V(76), 0);

    const int32_t outline = openGroup();
    line(B1, B2);
    if (variant && !cut) {
        line(B2, D8);
        line(D8, B3);
    } else {
        line(B2, B3);
    }
    line(B3, B4);
    const int32_t o1 = level ? 0 : line(B4, B12), o2 = level ? line(B4, B5) : line(B12, B5), o3 = line(B5, B6),
                  o4 = line(B6, B7), o5 = line(B7, B8);
    line(B8, B9);
    line(B9, B10);
    line(B10, B11);
    line(B11, B1);
    if (!level) fillet(o1, o2, V(51));
    fillet(o2, o3, V(51));
    fillet(o4, o5, V(51));
    closeGroup(outline);

    const int32_t details = openGroup();
    const int32_t foot = line(F1, F2);
    fillet(LF1, foot, V(51));
    fillet(foot, LF2, V(51));
    // First holes notching the foot's far end have no far side within the foot; holes beside the
    // foot are left out.
    const bool beside = fu3FootHolesOffPlates(V);
    if (beside) {
    } else if (notchesFootEnd(V) && V(71) == 0)
        restyle({line(H1c[0], H1c[2]), line(H2c[0], H2c[2])}, 3, 4);
    else if (notchesFootEnd(V))
        restyle({line(H1c[0], H1c[2]), line(H1c[1], H1c[3]), line(H2c[0], H2c[2])}, 3, 4);
    else
        restyle({line(H1c[0], H1c[2]), line(H1c[1], H1c[3]), line(H2c[0], H2c[2]), line(H2c[1], H2c[3])}, 3, 4);
    line(B6, D1);
    // A peak at the face leaves no underside line towards it: the line from the far end meets the
    // face's line there, its corner left sharp as the top's is.
    const bool peakAtFace = std::fabs(V(39) - V(37)) <= kKernelTolerance;
    const int32_t d23 = peakAtFace ? 0 : line(D2, D3), d42 = line(D4, D2);
    if (!peakAtFace) fillet(d23, LD1, V(51));
    fillet(LD2, d42, V(51));
    if (!cut) line(D11, D10);
    if (clipped) {
        for (const auto& [from, to] : camberEnds) line(from, to);
    } else {
        const int32_t d65 = line(D6, D5), d57 = line(D5, D7);
        fillet(LD3, d65, overTop ? 0 : V(51));
        fillet(d57, LD4, V(51));
    }
    line(I3, I1);
    if (variant) {
        line(I4, E7);
        line(E9, I2);
        line(E6, E7);
        line(E8, E10);
        restyle({line(G3, G4), line(G1, B1), line(G3m, G4m), line(Q, B1m), line(K4, K5), line(K2, K1)}, 2, 1);
        restyle({line(K2m, K1m)}, 2, 1);
        const int32_t e1 = line(G3, G5), e2 = line(G5m, G3m), e3 = line(K4, K6), e4 = line(B1, G2), e5 = line(S, B1m),
                      e6 = line(K1, K3), e7 = line(K3m, K1m);
        fillet(e1, LG1, V(53));
        fillet(LG1, e2, V(53));
        fillet(e3, LK1, V(53));
        fillet(e4, LG2, V(53));
        fillet(LE4, e5, V(53));
        fillet(e6, LK2, V(53));
        fillet(LK2, e7, V(53));
    } else if (bossAtFace) {
        // The shaft-side boss of no length: its inner edges lie in the face, with no band edges
        // or tapers towards them to round.
        line(I4, I2);
        restyle({line(G1, B1), line(G1m, B1m), line(K2, K1), line(K2m, K1m)}, 2, 1);
        const int32_t e5 = line(B1, G2), e6 = line(G2m, B1m), e7 = line(K1, K3), e8 = line(K3m, K1m);
        fillet(e5, LG2, V(53));
        fillet(LG2, e6, V(53));
        fillet(e7, LK2, V(53));
        fillet(LK2, e8, V(53));
    } else {
        line(I4, I2);
        restyle({line(G3, G4), line(G1, B1), line(G3m, G4m), line(G1m, B1m), line(K4, K5), line(K2, K1), line(K4m, K5m),
                 line(K2m, K1m)},
                2, 1);
        const int32_t e1 = line(G3, G5), e2 = line(G5m, G3m), e3 = line(K4, K6), e4 = line(K6m, K4m), e5 = line(B1, G2),
                      e6 = line(G2m, B1m), e7 = line(K1, K3), e8 = line(K3m, K1m);
        // The tapers meet the boss's inner edge at atan(L/t) (L its length V(39) - V(38)): a
        // rounding whose tangent points lie beyond the taper or past the edge's middle does not fit
        // there, and the corner is left sharp.
        const double L = std::fabs(V(39) - V(38)), taper = std::hypot(L, t);
        const double reach = V(53) / std::tan(0.5 * std::atan2(L, std::fabs(t)));
        const double bossFillet = reach <= std::min(taper, t + V(31) / 2) ? V(53) : 0;
        fillet(e1, LG1, bossFillet);
        fillet(LG1, e2, bossFillet);
        fillet(e3, LK1, reach <= std::min(taper, t + V(29) / 2) ? V(53) : 0);
        fillet(LK1, e4, reach <= std::min(taper, t + V(29) / 2) ? V(53) : 0);
        fillet(e5, LG2, V(53));
        fillet(LG2, e6, V(53));
        fillet(e7, LK2, V(53));
        fillet(LK2, e8, V(53));
    }
    const int32_t m1 = line(B10, M1), m2 = line(B3, M2);
    fillet(m1, LM1, V(52));
    fillet(m2, LM2, V(52));
    if (!cut) {
        const int32_t d89 = line(D8, D9), d911 = lineLevel ? 0 : line(D9, D11);
        fillet(LD4, d89, V(51));
        if (!lineLevel) fillet(d89, d911, V(51));
    }
    const bool thirdHole = V(75) >= 80;
    // A third hole at the first's place notching the foot's end has no far side either.
    if (thirdHole && beside) {
    } else if (thirdHole && notchesFootEnd(V) && V(76) == V(71))
        restyle({line(N3, N4)}, 3, 4);
    else if (thirdHole)
        restyle({line(N1, N2), line(N3, N4)}, 3, 4);
    closeGroup(details);

    shaftPiece(P, width, font, V, factor);
    centreLine(C1, 1.05 * V(40) / 2, 0, 1);
    if (!beside) {
        centreLine(H1, 0, 1.1 * V(64) / 2, 3);
        centreLine(H2, 0, 1.1 * V(64) / 2, 3);
        if (thirdHole) centreLine(N0, 0, 1.1 * V(64) / 2, 3);
    }
    silhouette(outline);
    fixAll({outline, details});
}

// The foot holes of the plans: the first and second on each side, and the third for sizes 80
// and above; each a circle about its own axis with its centre cross.
struct FootHole {
    int32_t centre, axis;
    bool first = false;  // of the first row, V(42) from the far end
};

FootHole footHole(int32_t centre, bool first = false) { return {centre, normalAt(centre), first}; }

std::vector<FootHole> footHoles(int32_t P, int32_t axis, const Values& V, bool third) {
    const int32_t FH1 = at(P, V(40) - V(42), V(36) / 2), FH2 = at(P, V(40) - V(42) - V(71), V(36) / 2);
    // Holes at the first's place (V(71) = 0, V(76) = V(71)) are the first.
    const bool second = V(71) == 0, thirdAtFirst = V(76) == V(71);
    std::vector<FootHole> h{footHole(FH1, true), footHole(FH2, second), footHole(mirror(FH1, axis), true),
                            footHole(mirror(FH2, axis), second)};
    if (third) {
        const int32_t FH3 = at(FH2, V(76), 0);
        h.push_back(footHole(FH3, thirdAtFirst));
        h.push_back(footHole(mirror(FH3, axis), thirdAtFirst));
    }
    return h;
}

// The circles of the holes; first holes notching the foot's far end are drawn by its edge.
void footHoleCircles(const std::vector<FootHole>& holes, const Values& V) {
    const bool notched = notchesFootEnd(V);
    if (fu3FootHolesOffPlates(V)) return;  // left out
    for (const FootHole& h : holes)
        if (!(notched && h.first)) circle(V(70) / 2, h.axis);
}

// The foot's far end at `section` across from the point A (`from` across) to B (`to`), broken
// where the first holes notch it by each hole's arc within the foot. Its points are made with it
// (before the group it is drawn in opens), its lines and arcs when it is drawn.
class FootEnd {
public:
    FootEnd(int32_t P, double section, int32_t A, double from, int32_t B, double to, const Values& V) : A_(A), B_(B) {
        if (!notchesFootEnd(V)) return;
        const FootEndNotch n = footEndNotch(V);
        const double sense = to > from ? 1 : -1;
        std::vector<double> inside;
        for (double z : {V(36) / 2, -V(36) / 2})
            if ((z - from) * sense > 0 && (to - z) * sense > 0) inside.push_back(z);
        std::sort(inside.begin(), inside.end(), [&](double a, double b) { return (a - b) * sense < 0; });
        for (double z : inside)
            notches_.push_back(
                {at(P, section, z - sense * n.half), at(P, section - n.depth, z), at(P, section, z + sense * n.half)});
    }
    // Its first and last lines (for their fillets).
    std::pair<int32_t, int32_t> draw() const {
        int32_t from = A_, first = 0;
        for (const Notch& n : notches_) {
            const int32_t l = line(from, n.a);
            if (first == 0) first = l;
            arcThrough(n.a, n.deepest, n.b);
            from = n.b;
        }
        const int32_t last = line(from, B_);
        return {first == 0 ? last : first, last};
    }

private:
    struct Notch {
        int32_t a, deepest, b;
    };
    int32_t A_, B_;
    std::vector<Notch> notches_;
};

void footHoleCrosses(const std::vector<FootHole>& holes, const Values& V) {
    if (fu3FootHolesOffPlates(V)) return;  // left out
    for (const FootHole& h : holes) centreLine(h.centre, 1.3 * V(70) / 2, 1.3 * V(70) / 2, 2);
}

}  // namespace

void IVTEFU3KT_VIEW3(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    const double factor = shaftPieceFactor("IVTEFU3KT_VIEW3", V);
    setDefaults(*font, *width);
    HiddenLines hidden;
    double level = 0;
    const int32_t P = *ref;
    const double end = V(40), section = V(40) - V(34), footEnd = V(40) - V(42) - V(71) - V(69), face = V(40) - V(39),
                 step = V(40) - V(39) + V(57);
    const int32_t AX = line(at(P, footEnd, 0), at(P, end, 0));
    const int32_t R1 = at(P, end, V(12) / 2), R2 = at(P, section, V(12) / 2), R3 = at(P, section, V(11) / 2),
                  R4 = at(P, footEnd, V(11) / 2);
    const int32_t R4m = mirror(R4, AX), R3m = mirror(R3, AX), R2m = mirror(R2, AX), R1m = mirror(R1, AX);
    const bool third = V(75) >= 80;
    const std::vector<FootHole> holes = footHoles(P, AX, V, third);
    const int32_t T1 = at(P, section, V(28) / 2), T2 = at(P, step, V(28) / 2), T3 = at(P, face, V(28) / 2),
                  T4 = at(P, face, V(17) / 2), T5 = at(P, step, V(17) / 2);
    const int32_t T4m = mirror(T4, AX), T3m = mirror(T3, AX), T1m = mirror(T1, AX), T5m = mirror(T5, AX),
                  T2m = mirror(T2, AX);
    // A top of no width (V(17) = 0) is a ridge: its chamfers meet in one line, with no edges across.
    const bool ridge = V(17) == 0;
    const int32_t LT1 = line(T1m, T1), LT2 = ridge ? 0 : line(T5m, T5), LT3 = ridge ? 0 : line(T4, T4m),
                  LT4 = line(T2, T3), LT5 = line(T3m, T2m);
    const int32_t Z = at(P, V(62), -V(63));
    const FootEnd farEnd(P, section, R2, V(12) / 2, R3, V(11) / 2, V),
        farEndm(P, section, R3m, -V(11) / 2, R2m, -V(12) / 2, V);

    const int32_t outline = openGroup();
    line(R1m, R1);
    line(R1, R2);
    const int32_t end2 = farEnd.draw().second;
    const int32_t o34 = line(R3, R4), o44 = line(R4, R4m), o43 = line(R4m, R3m);
    const int32_t end3 = farEndm.draw().first;
    const std::vector<int32_t> o{end2, o34, o44, o43, end3};
    line(R2m, R1m);
    for (size_t i = 0; i + 1 < o.size(); ++i) fillet(o[i], o[i + 1], V(51));
    closeGroup(outline);

    const int32_t details = openGroup();
    line(R2m, R2);
    footHoleCircles({holes.begin(), holes.begin() + 4}, V);
    const int32_t a = line(T1, T3), b = line(T3, T3m), c = line(T3m, T1m);
    fillet(LT1, a, V(51));
    fillet(a, b, V(51));
    fillet(b, c, V(51));
    fillet(c, LT1, V(51));
    // The top's edges V(17) at the face, unless the top cuts the boss edges off and runs across.
    const bool cut = topCutsBossEdges(V);
    const int32_t d = cut ? 0 : line(T5, T4), e = cut || ridge ? 0 : line(T4m, T5m);
    if (!cut && !ridge) {
        fillet(d, LT3, V(51));
        fillet(LT3, e, V(51));
    }
    const int32_t f = line(T2m, T2);
    fillet(f, LT4, V(51));
    if (!cut && !ridge) {
        fillet(LT2, d, V(51));
        fillet(e, LT2, V(51));
    }
    fillet(LT5, f, V(51));
    if (third) footHoleCircles({holes.begin() + 4, holes.end()}, V);
    closeGroup(details);

    int32_t plug = 0, plugAt = Z, noCentreLines = 0;
    double d1 = 1.25 * V(61), d2 = 0.0001, across = 0.65 * V(61);
    // A top plug off the housing's top, or in the air over the bands' notch, is left out, as the
    // detailed model leaves it.
    if (!fu3TopPlugOffTop(V) && !fu3TopPlugInNotch(V))
        HEX_END_VIEW_3CIR(&d1, &d2, &across, &plugAt, &noCentreLines, font, width, width, &plug);
    footHoleCrosses(holes, V);
    silhouette(outline);
    std::vector<int32_t> groups{outline, details};
    if (plug != 0) groups.push_back(plug);
    fixAll(groups);

    if (V(75) == 100.0) {
        // The size-100 boss on the side: a three-line group one level above the rest.
        const int32_t W1 = at(P, V(40) - V(38), -V(28) / 2), W2 = at(P, V(40) - V(38), -V(82)),
                      W3 = at(P, V(40) - V(38) + V(81), -V(82)), W4 = at(P, V(40) - V(38) + V(81), -V(28) / 2);
        level += 1;
        raiseLevel(1);
        const int32_t boss = openGroup();
        int32_t edges[4] = {line(W1, W2), line(W2, W3), line(W3, W4), 0};
        closeGroup(boss);
        edges[3] = line(W4, W1);
        int32_t four = 4, constr = kConstruction;
        silhouette(CTRGEN(&four, edges, &constr));
        fix(boss);
    }
    level += 1;
    raiseLevel(1);
    const int32_t C0 = at(P, V(40) / 2, 0);
    shaftPiece(P, width, font, V, factor);
    centreLine(C0, 1.05 * V(40) / 2, 0, 1);
    hidden.restore();
    raiseLevel(-level);
}

void IVTEFU3KT_VIEW6(int32_t* ref, int32_t* width, int32_t* font, const Values& V) {
    const double factor = shaftPieceFactor("IVTEFU3KT_VIEW6", V);
    setDefaults(*font, *width);
    const double b = V(58) / 2 - 0.7 * V(24) * std::cos(V(26) * kDegToRad);
    HiddenLines hidden;
    const int32_t P = *ref;
    shaftPiece(P, width, font, V, factor);
    raiseLevel(1);
    const double end = V(40), section = V(40) - V(34), footEnd = V(40) - V(42) - V(71) - V(69), face = V(40) - V(39);
    const int32_t AX = line(at(P, footEnd, 0), at(P, end, 0));
    const std::vector<int32_t> u{at(P, end, V(12) / 2),     at(P, section, V(12) / 2), at(P, section, V(11) / 2),
                                 at(P, footEnd, V(11) / 2), at(P, footEnd, b),         at(P, face, b)};
    std::vector<int32_t> um;
    for (auto p = u.rbegin(); p != u.rend(); ++p) um.push_back(mirror(*p, AX));
    const bool third = V(75) >= 80;
    const std::vector<FootHole> holes = footHoles(P, AX, V, false);
    const int32_t C0 = at(P, V(40) / 2, 0);
    const int32_t Q1 = at(P, face, V(58) / 2), Q2 = at(P, section, V(58) / 2), Q3 = at(P, footEnd, V(58) / 2);
    const int32_t Q1m = mirror(Q1, AX), Q2m = mirror(Q2, AX), Q3m = mirror(Q3, AX);
    const int32_t LQ1 = line(u[3], Q3), LQ2 = line(Q2, u[2]), LQ3 = line(um[3], Q2m), LQ4 = line(Q3m, um[2]);
    std::vector<FootHole> thirds;
    if (third) {
        const int32_t FH3 = at(holes[1].centre, V(76), 0);
        thirds = {footHole(FH3, V(76) == V(71)), footHole(mirror(FH3, AX), V(76) == V(71))};
    }

    // The foot's far end on each side, U2-U3 and its image.
    const FootEnd farEnd(P, section, u[1], V(12) / 2, u[2], V(11) / 2, V),
        farEndm(P, section, um[3], -V(11) / 2, um[4], -V(12) / 2, V);

    // Outline: U1'-U1, round the right side U1..U6, across to U6' and back round the left side.
    const int32_t outline = openGroup();
    line(um[5], u[0]);
    std::vector<int32_t> right, left;
    for (size_t i = 0; i + 1 < u.size(); ++i) right.push_back(i == 1 ? farEnd.draw().second : line(u[i], u[i + 1]));
    line(u[5], um[0]);
    for (size_t i = 0; i + 1 < um.size(); ++i) left.push_back(i == 3 ? farEndm.draw().first : line(um[i], um[i + 1]));
    for (size_t i = 1; i + 1 < right.size(); ++i) fillet(right[i], right[i + 1], V(51));
    for (size_t i = 0; i + 2 < left.size(); ++i) fillet(left[i], left[i + 1], V(51));
    closeGroup(outline);

    const int32_t details = openGroup();
    footHoleCircles(holes, V);
    line(um[4], u[1]);
    line(Q1, Q1m);
    const int32_t g = line(Q3, Q2), h = line(Q2m, Q3m);
    fillet(g, LQ2, V(51));
    fillet(LQ1, g, V(51));
    fillet(LQ3, h, V(51));
    fillet(h, LQ4, V(51));
    footHoleCircles(thirds, V);
    closeGroup(details);
    footHoleCrosses(holes, V);
    footHoleCrosses(thirds, V);
    centreLine(C0, 1.05 * V(40) / 2, 0, 1);
    silhouette(outline);
    fixAll({outline, details});
    hidden.restore();
    raiseLevel(-1);
}

void IVTEFU3KT_VIEW27(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    sideView("IVTEFU3KT_VIEW27", ref, width, font, v, false);
}
void IVTEFU3KT_VIEW2_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    sideView("IVTEFU3KT_VIEW2_B", ref, width, font, v, true);
}

}  // namespace tivrend::te
