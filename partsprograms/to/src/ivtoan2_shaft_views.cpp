// The output shafts of the IVTOAN2 gear units: from the side in views 3 and 6 and in 2 and 7
// (IVTOAN2KT1's plain shaft, IVTOAN2KT2's shaft with its lug section and flats), and end-on on
// the diagonals (IVTOAN2KT1's disc with four circular notches, IVTOAN2KT2's with four slots).
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtoan2_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"
#include "to_construction.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

// A copy of the entity turned about P in the drawing plane (a construction entity); the entity
// itself turned.
int32_t turnedCopy(int32_t entity, int32_t P, double angle) {
    double zero = 0;
    int32_t constr = kConstruction;
    return DUPROT(&entity, &P, &angle, &zero, &zero, &constr);
}
void turnEntity(int32_t entity, int32_t P, double angle) {
    double zero = 0;
    ROTENT(&entity, &P, &angle, &zero, &zero);
}

// IVTOAN2KT1's shaft from the side: the outline from the end a6 to the housing's end a8 (with
// `extended`, a10 further and its corners there filleted by a9) and the four lines at
// a4 +/- a7 +/- s, those with +s one higher and those with -s one lower at the housing's end.
void plainShaft(const An2Args& a, bool extended) {
    const int32_t w = a.w, f = a.f;
    setDefaults(f, w);
    const double s = std::sqrt(0.5 * (0.5 * a(5)) * (0.5 * a(5)));
    const double y = a(4), half = a(5) / 2, x6 = a(6), x8 = a(8), far = extended ? a(8) - a(10) : a(8);
    auto pt = [&](double x, double yy) { return at(a.Q, x, yy); };
    const int32_t P2 = pt(far, y + half + 1), P3 = pt(x6, y + half), P4 = pt(x6, y - half);
    const int32_t P5 = pt(x8, y - half - 1);
    const int32_t P6 = pt(far, y + a(7) + s + 1), P7 = pt(x6, y + a(7) + s);
    const int32_t P8 = pt(far, y - a(7) + s + 1), P9 = pt(x6, y - a(7) + s);
    const int32_t P10 = pt(x8, y - a(7) - s - 1), P11 = pt(x6, y - a(7) - s);
    const int32_t P12 = pt(x8, y + a(7) - s - 1), P13 = pt(x6, y + a(7) - s);
    const int32_t P14 = pt(x6, y);
    const int32_t P15 = extended ? pt(x8, y - half + s / 2 - 1) : 0, P16 = extended ? pt(far, y - half + s / 2 - 1) : 0;

    const int32_t G1 = openGroup();
    if (extended) {
        const std::vector<int32_t> L = LinesThrough({P2, P3, P4, P5, P15, P16, P2});
        // A shaft ending on the housing's face x8 or on its lip `far` turns straight back there:
        // that corner has nothing to round.
        if (x6 != x8) fillet(L[2], L[3], a(9));
        if (x6 != far) fillet(L[5], L[0], a(9));
    } else {
        closedLines({P2, P3, P4, P5});
    }
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    line(P6, P7);
    setDefaultWidth(2);
    line(P8, P9);
    setDefaultWidth(w);
    line(P10, P11);
    setDefaultWidth(2);
    line(P12, P13);
    closeGroup(G2);
    fixAll({G1, G2});
    centreLine(P14, 10, 0, 1);
    setDefaults(f, w);
}

// IVTOAN2KT2's detail beside the axis, from x = 0 back to -length at s = diameter / (2 sqrt 2):
// its lines and fillets, in the order the group takes them.
std::vector<int32_t> lugDetail(int32_t Q, double length, double diameter) {
    const double s = std::sqrt(0.5 * (0.5 * diameter) * (0.5 * diameter));
    auto pt = [&](double x, double y) { return at(Q, x, y); };
    const int32_t E1 = pt(0, s + 5), E2 = pt(-length, s + 5), E3 = pt(0, s - 5), E4 = pt(-length, s - 5);
    const int32_t E5 = pt(0, s - 17), E6 = pt(-length - 2, s - 17), E7 = pt(-length, s - 17);
    const int32_t E8 = pt(-length, s - 10);
    const int32_t D1 = line(E4, E7), D2 = line(E7, E6), F12 = fillet(D1, D2, 2.0);
    const int32_t D3 = line(E3, E4), F31 = fillet(D3, D1, 2.0);
    const int32_t D4 = line(E1, E2), D5 = line(E2, E8), F45 = fillet(D4, D5, 2.0);
    return {D1, D2, F12, D3, F31, D4, D5, F45, line(E5, E6)};
}

// A flat at the shaft's radius or beyond it cuts nothing: the shaft runs on round to its end.
bool flatCutsShaft(double flat, double radius) { return flat < radius - kKernelTolerance; }

// The shaft's circle steps to each flat along a side that the fillets V(50) at both its ends trim
// in turn: a step of exactly one fillet is taken whole by the first, and the second corner stays
// sharp. A step of no length is refused naming the flat and the shaft.
void requireFlatSteps(const An2Args& a) {
    const StepEnd shaft{"the shaft's radius V(108)/2", a(4) / 2};
    for (const StepEnd& flat : {StepEnd{"the flat V(112)", a(6)}, StepEnd{"the flat V(113)", a(9)}})
        if (flatCutsShaft(flat.at, shaft.at))
            RequireStep("IVTOAN2KT2_VIEW36", "the step", shaft, flat, {"the fillet V(50)", 0});
}

}  // namespace

void IVTOAN2KT1_VIEW36_B(const An2Args& a) { plainShaft(a, true); }
void IVTOAN2KT1_VIEW27(const An2Args& a) { plainShaft(a, false); }

void IVTOAN2KT2_VIEW36(const An2Args& a) {
    const int32_t w = a.w, f = a.f;
    requireFlatSteps(a);
    setDefaults(f, w);
    const double xR = a(8) - a(7) - 2, r = a(4) / 2;
    // Flats that would start at the shaft's drawn end or beyond it are none: the shaft runs round.
    const bool flats = -a(12) > xR;
    const bool upper = flats && flatCutsShaft(a(6), r), lower = flats && flatCutsShaft(a(9), r);
    auto pt = [&](double x, double y) { return at(a.Q, x, y); };
    const int32_t P1 = pt(0, 0), P2 = pt(0, r), P3 = pt(-a(12), r), P4 = pt(-a(12), a(6));
    const int32_t P5 = pt(xR, upper ? a(6) : r);
    const int32_t P6 = pt(xR, lower ? -a(9) : -r), P7 = pt(-a(12), -a(9)), P8 = pt(-a(12), -r), P9 = pt(0, -r);
    const int32_t P18 = pt(-a(12), 0);
    const int32_t axis = line(P1, P18);
    // The lugs' detail, outside any group; lugs of no height (V(107) = V(108)) are none.
    const bool lugs = a(11) != a(4);
    const std::vector<int32_t> detail = lugs ? lugDetail(a.Q, a(5), a(11)) : std::vector<int32_t>{};

    // The outline, its steps to the flats filleted at both corners.
    std::vector<int32_t> outline = {P2};
    std::vector<std::pair<size_t, size_t>> corners;
    if (upper) {
        outline.insert(outline.end(), {P3, P4});
        corners.insert(corners.end(), {{0, 1}, {1, 2}});
    }
    outline.insert(outline.end(), {P5, P6});
    if (lower) {
        const size_t k = outline.size() - 1;
        outline.insert(outline.end(), {P7, P8});
        corners.insert(corners.end(), {{k, k + 1}, {k + 1, k + 2}});
    }
    outline.push_back(P9);
    const int32_t G1 = openGroup();
    const std::vector<int32_t> L = closedLines(outline);
    for (auto [i, j] : corners) fillet(L[i], L[j], a(10));
    closeGroup(G1);
    contourSilhouette(G1);

    if (lugs) {
        const int32_t G2 = openGroup();
        const int32_t G3 = gather(detail);
        const int32_t copy = mirror(G3, axis);
        closeGroup(G2);
        fixAll({G1, G3, copy, G2});
    } else {
        fixAll({G1});
    }
    centreLine(P1, 10, 0, 1);
    setDefaults(f, w);
}

void IVTOAN2KT2_VIEW27(const An2Args& a) {
    const int32_t w = a.w, f = a.f;
    setDefaults(f, w);
    const double xR = a(6) - a(5) - 2, r = a(4) / 2;
    auto pt = [&](double x, double y) { return at(a.Q, x, y); };
    const int32_t P1 = pt(0, 0), P2 = pt(0, r), P3 = pt(xR, r), P4 = pt(xR, -r), P5 = pt(0, -r);
    const int32_t S1 = pt(-a(7), a(8) + 2), S2 = pt(-a(7), -a(9) - 2), S3 = pt(-a(7), a(8));
    const int32_t S4 = pt(-a(7), -a(9)), S5 = pt(xR, a(8)), S6 = pt(xR, -a(9));
    const int32_t axis = line(P1, pt(-a(7), 0));
    const bool lugs = a(11) != a(4);  // lugs of no height (V(107) = V(108)) are none
    const std::vector<int32_t> detail = lugs ? lugDetail(a.Q, a(10), a(11)) : std::vector<int32_t>{};

    const int32_t G1 = openGroup();
    closedLines({P2, P3, P4, P5});
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    if (lugs) mirror(gather(detail), axis);
    // The flats' lines, where the flats start before the shaft's drawn end.
    if (-a(7) > xR) {
        line(S1, S2);
        const int32_t S13 = line(S1, S3), S24 = line(S2, S4), S35 = line(S3, S5), S46 = line(S4, S6);
        fillet(S13, S35, 2.0);
        fillet(S24, S46, 2.0);
    }
    closeGroup(G2);
    fixAll({G1, G2});
    centreLine(P1, 10, 0, 1);
    setDefaults(f, w);
}

namespace {

// The quarter G1 of the rim copied by three quarter turns, the four gathered and turned by 45
// degrees onto the diagonals, made a silhouette; the two diagonal centre lines reaching 10
// beyond the diameter, in a group of their own. Returns (G2, G3).
std::pair<int32_t, int32_t> fourQuarters(const An2Args& a, int32_t G1, int32_t P1, double diameter,
                                         std::vector<int32_t>* copies) {
    const double d = std::sqrt(0.5 * (0.5 * diameter + 10) * (0.5 * diameter + 10));
    const int32_t T1 = at(a.Q, d, d), T2 = at(a.Q, -d, -d);
    const int32_t Q2 = turnedCopy(G1, P1, 90), Q3 = turnedCopy(Q2, P1, 90), Q4 = turnedCopy(Q3, P1, 90);
    *copies = {G1, Q2, Q3, Q4};
    const int32_t G2 = gather(*copies);
    turnEntity(G2, P1, 45);
    silhouette(contour(G2));
    const int32_t G3 = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    turnedCopy(line(T1, T2), P1, 90);
    setDefaults(a.f, a.w);
    closeGroup(G3);
    return {G2, G3};
}

}  // namespace

void CheckKt1Notches(double D, double E) {
    // The notches are arcs of radius (E - D)/4 about the shaft's edge, E the fixed 130 the root
    // hands over: they cross the shaft's circle only for a radius below D, that is D > E/5. A shaft
    // as large as E or larger leaves them no radius: its circle is drawn whole.
    if (!(D > E / 5))
        Refuse("IVTOAN2KT1_VIEW5_B", "the shaft V(108) = " + Num(D) + " must be above " + Num(E / 5) +
                                         ": its notches, arcs of radius (" + Num(E) +
                                         " - V(108))/4 = " + Num(0.25 * (E - D)) + " about its edge (" + Num(E) +
                                         " fixed), must cross its circle");
}

void IVTOAN2KT1_VIEW5_B(const An2Args& a) {
    const int32_t w = a.w, f = a.f;
    const double D = a(4), r = 0.25 * (a(5) - D);
    CheckKt1Notches(D, a(5));
    setDefaults(f, w);
    const int32_t P1 = at(a.Q, 0, 0), N1 = normalAt(P1);
    const int32_t P3 = at(a.Q, 0, D / 2), N3 = normalAt(P3);
    const bool plain = !(r > kKernelTolerance);
    int32_t K = 0, M = 0;
    if (!plain) {
        const int32_t C1 = circle(D / 2, N1), C2 = circle(r, N3);
        K = crossing(C1, C2);
        M = mirror(K, line(P1, P3));
    }
    const int32_t B1 = turnedCopy(P3, P1, 45), B2 = turnedCopy(P3, P1, -45);
    const int32_t G1 = openGroup();
    if (plain) {
        arc(D / 2, B2, B1, N1);
    } else {
        const int32_t notch = arc(r, K, M, N3);
        fillet(notch, arc(D / 2, K, B1, N1), 2.0);
        fillet(arc(D / 2, B2, M, N1), notch, 2.0);
    }
    closeGroup(G1);
    std::vector<int32_t> quarters;
    auto [G2, G3] = fourQuarters(a, G1, P1, D, &quarters);
    quarters.push_back(G2);
    quarters.push_back(G3);
    fixAll(quarters);
    setDefaults(f, w);
}

void IVTOAN2KT2_VIEW45(const An2Args& a) {
    const double Di = a(4), Do = a(5), b = a(6);
    RequireKt2LugFlanks("IVTOAN2KT2_VIEW45", Di, Do, b, a(7));
    const int32_t w = a.w, f = a.f;
    setDefaults(f, w);
    const int32_t P1 = at(a.Q, 0, 0), N1 = normalAt(P1), N2 = normalAt(P1, -1.0);
    std::vector<int32_t> quarters;
    if (Di == Do) {
        // Lugs of no height are none: each quarter of the rim is the shaft's arc from 45 to -45.
        const int32_t P14 = at(a.Q, 0, Do / 2);
        const int32_t B1 = turnedCopy(P14, P1, 45), B2 = turnedCopy(P14, P1, -45);
        const int32_t G1 = openGroup();
        arc(Do / 2, B1, B2, N2);
        closeGroup(G1);
        auto [G2, G3] = fourQuarters(a, G1, P1, Di, &quarters);
        fixAll({G2, G3});
        setDefaults(f, w);
        return;
    }
    const int32_t P4 = at(a.Q, -b / 2, 0), P5 = at(a.Q, -b / 2, Do), P6 = at(a.Q, b / 2, 0), P7 = at(a.Q, b / 2, Do);
    const int32_t C1 = circle(Di / 2, N1);
    const int32_t S1 = crossing(line(P4, P5), C1), S2 = crossing(line(P6, P7), C1);
    const double h = Do - Di, t = h * std::tan(a(7) * kDegToRad);
    const int32_t U1 = at(S1, t, h), U2 = at(S2, -t, h);
    const int32_t C2 = circle(Do / 2, N1);
    const int32_t R1 = crossing(line(S1, U1), C2), R2 = crossing(line(S2, U2), C2);
    const int32_t P14 = at(a.Q, 0, Do / 2);
    const int32_t B1 = turnedCopy(P14, P1, 45), B2 = turnedCopy(P14, P1, -45);

    // The corners are rounded by 2; low lugs, whose flanks cannot hold that at both ends, by less.
    const double rounding = Kt2LugFilletRadius(Di, Do, b, a(7));
    const int32_t G1 = openGroup();
    const int32_t bottom = arc(Di / 2, S1, S2, N2);
    const int32_t flank2 = line(S2, R2), flank1 = line(R1, S1);
    const int32_t rim1 = arc(Do / 2, B1, R1, N2), rim2 = arc(Do / 2, R2, B2, N2);
    fillet(rim1, flank1, rounding);
    fillet(flank1, bottom, rounding);
    fillet(bottom, flank2, rounding);
    fillet(flank2, rim2, rounding);
    closeGroup(G1);
    auto [G2, G3] = fourQuarters(a, G1, P1, Di, &quarters);
    fixAll({G2, G3});
    setDefaults(f, w);
}

}  // namespace tivrend::to
