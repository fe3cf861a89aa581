// IVTEAN2KT: the side view (2) and the plans from above (3) and below (6), each as the plain and
// the _B routine. x runs along the shaft axis from the shaft end at REF to the flange face at
// x = V(37); the housing face lies at V(37) - V(36), the flange's inner face at V(37) - V(32).
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "draw2d.h"
#include "ivtean2kt.h"
#include "ivtean_housing_models.h"
#include "ivtean_housing_views.h"
#include "ivtefu1kt_hub.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

}  // namespace

double plateHeight(const char* routine, const Values& V, int shoulder, int plate) {
    const double r = V(shoulder) / 2, h = V(plate) / 2;
    if (!(h <= r))
        Refuse(routine, "V(" + std::to_string(plate) + ")/2 = " + Num(h) + " is greater than V(" +
                            std::to_string(shoulder) + ")/2 = " + Num(r));
    return std::sqrt(r * r - h * h);
}

void plainShaft(int32_t ref, int32_t* width, int32_t* font, const Values& V, double slope2, double height2,
                double height1, bool side, const PlainShaft& o) {
    double v17 = V(17), v18 = V(18), v68 = V(68), v20 = V(20), v36 = V(36), v37 = V(37), v38 = V(38);
    double v42 = V(42), v43 = V(43), v44 = V(44), v45 = o.ribStart, v48 = side ? V(48) : 0, v50 = V(50),
           v75 = o.filletSwitch;
    if (o.hubPieces) {
        if (side) {
            double slope = 6.0;
            IVTEFU1KT_VIEW2_PART1(&ref, width, font, &slope, &v17, &v68, &v68, &v20, &v36, &v37, &v38, &v43, &v45, &v48,
                                  &v75);
        } else {
            double slope = 5.0;
            IVTEFU1KT_VIEW36_PART1(&ref, width, font, &slope, &v18, &v68, &v68, &v20, &v36, &v37, &v38, &v42, &v43,
                                   &v44, &v45, &v50, &v75);
        }
        return;
    }
    double taper = 4.0, slope1 = 5.0;
    IVTEAN2KT_VIEW236_PART2(&ref, width, font, &taper, &slope1, &slope2, &height2, &height1, &v17, &v18, &v68, &v20,
                            &v36, &v37, &v38, &v42, &v43, &v44, &v45, &v50);
}

namespace {

// The shaft of the _B views.
void variantShaft(int32_t ref, int32_t* width, int32_t* font, const Values& V) {
    int32_t flag = 0;
    double v17 = V(17), v18 = V(18), v68 = V(68), v20 = V(20), v36 = V(36), v37 = V(37), v38 = V(38);
    double v42 = V(42), v43 = V(43), v44 = V(44), arc = V(45) - (V(37) - V(38));
    IVTEAN2KT_VIEW236_PART1(&ref, width, font, &flag, &v17, &v18, &v68, &v68, &v20, &v36, &v37, &v38, &v42, &v43, &v44,
                            &arc);
}

}  // namespace

void housingSideView(int32_t* ref, int32_t* width, int32_t* font, const Values& V, const HousingSide& o) {
    setDefaults(*font, *width);
    const int32_t R = *ref;
    const double yu = o.upper, yl = o.lower, t41 = TanDeg(V(41)), t31 = V(33) * TanDeg(V(31));
    const double flange = V(37), inner = V(37) - V(32), face = V(37) - V(36);

    const int32_t P1 = at(R, face, V(30) + V(29) / 2), P2 = at(R, flange, V(30) + V(29) / 2);
    const int32_t P3 = at(R, face, V(30) - V(28) - V(27) / 2), P4 = at(R, flange, V(30) - V(28) - V(27) / 2);
    const int32_t P5 = at(R, V(37) / 2, 0), P6 = at(R, flange, V(30) + V(29));
    // The flange's inner edge runs up from its upper chamfer to the housing's top, filleted there.
    // Level with each other, the edge has no length: the chamfer's line runs straight on into the
    // housing's top, with no corner to fillet (filleted, it folded back: error 123 in ARCF2E).
    const bool noInnerEdge = std::fabs(V(12) / 2 + V(14) / 2 - V(15) - (V(66) - V(65))) <= kKernelTolerance;
    const int32_t P7 = at(R, flange, V(12) / 2 + V(14) / 2 - V(15)), P8 = at(R, inner, V(12) / 2 + V(14) / 2 - V(15));
    const int32_t P9 = at(R, inner, V(66) - V(65)), P10 = at(R, face, V(66) - V(65));
    const int32_t P11 = at(R, face, o.lift - V(65)), P12 = at(R, inner, o.lift - V(65));
    const int32_t P13 = at(R, inner, -V(15)), P14 = at(R, flange, -V(15));
    const int32_t P15 = at(R, flange, V(12) - V(15)), P16 = at(R, inner, V(12) - V(15));
    const int32_t P17 = at(R, flange, V(12) / 2 - V(14) / 2 - V(15));
    const int32_t P18 = at(R, inner, V(12) / 2 - V(14) / 2 - V(15));
    const int32_t P19 = at(R, V(37) - V(34), -V(39));
    const int32_t P20 = at(P19, V(34) - V(36), (V(34) - V(36)) * t41);
    const int32_t P21 = at(P19, V(34) - V(32), (V(32) - V(34)) * t41);
    const int32_t P22 = at(R, V(37) - V(34), V(40));
    const int32_t P23 = at(P22, V(34) - V(36), (V(36) - V(34)) * t41);
    const int32_t P24 = at(P22, V(34) - V(32), (V(34) - V(32)) * t41);
    // Upper waist lines that would rise past the housing's top end on it: each is cut where it
    // meets the top, and the face's line and the flange's inner edge run up to the top's rounded
    // corners in their place (the corners the outline draws).
    const double top = V(66) - V(65);
    const WaistTopClip clip = waistTopClip(V, o.cornerRadius, noInnerEdge ? 0 : V(46) / 2);
    const int32_t Q23 = clip.face ? at(R, clip.faceX, clip.faceY) : P23;
    const int32_t Q24 = clip.flange ? at(R, clip.flangeX, clip.flangeY) : P24;
    const int32_t T23 = clip.face ? at(R, face, top - o.cornerRadius) : P23;
    const int32_t T24 = clip.flange ? at(R, inner, noInnerEdge ? top : top - V(46) / 2) : P24;
    const int32_t P25 = at(R, inner, yu), P26 = at(R, face, yu);
    const int32_t P27 = at(R, V(37) - V(35), yu), P28 = at(R, V(37) - V(33), yu);
    const int32_t P29 = at(R, V(37) - V(35), yl), P30 = at(R, V(37) - V(33), yl);
    const int32_t L1 = line(P1, P2), L2 = line(P3, P4);
    int32_t L3 = line(P20, P11), L4 = line(P12, P21), L5 = line(P26, T23), L6 = line(T24, P25);
    // Waist apexes at the housing face (V(34) = V(36)) leave the waist's lines towards it no length:
    // they are left out, the face's line running on from the apexes. The band piece's end at
    // V(35) crosses the waist's lines towards the face, or, the apexes at it or nearer the face,
    // those towards the flange.
    const bool apexAtFace = !(std::fabs(V(36) - V(34)) > kKernelTolerance);
    const bool towardsFace = !apexAtFace && V(34) < V(35);
    const int32_t L7 = line(P29, P27), L8 = line(P30, P28), L10 = line(P21, P19), L12 = line(P22, P24);
    const int32_t L9 = apexAtFace ? 0 : line(P19, P20), L11 = apexAtFace ? 0 : line(P23, P22);
    // The band piece's ends run up to the upper waist line, or to the top where it stands past it.
    const auto upperEnd = [&](int32_t end, int32_t waist, double x, double sign) {
        return V(40) < top && V(40) + sign * (V(37) - V(34) - x) * t41 > top + kKernelTolerance ? at(R, x, top)
                                                                                                : crossing(end, waist);
    };
    const int32_t X1 = upperEnd(L7, towardsFace ? L11 : L12, V(37) - V(35), towardsFace ? 1 : -1);
    const int32_t X2 = upperEnd(L8, L12, V(37) - V(33), -1);
    const int32_t X3 = crossing(L7, towardsFace ? L9 : L10), X4 = crossing(L8, L10);
    // The band ends: the upper band's points mirrored about its mid-line L1, the lower's about L2.
    const int32_t P31 = at(P6, -V(33), 0), P32 = at(P6, -V(33), t31);
    const int32_t P33 = at(R, face, V(30) + V(29)), P34 = at(P33, V(36) - V(35), 0);
    const int32_t P35 = at(P33, V(36) - V(35), t31);
    const int32_t M1 = mirror(P33, L1), M2 = mirror(P34, L1), M3 = mirror(P35, L1), M4 = mirror(P32, L1);
    const int32_t M5 = mirror(P31, L1), M6 = mirror(P6, L1);
    const int32_t P36 = at(R, flange, V(30) - V(28)), P37 = at(P36, -V(33), 0), P38 = at(P36, -V(33), t31);
    const int32_t P39 = at(R, face, V(30) - V(28)), P40 = at(P39, V(36) - V(35), 0);
    const int32_t P41 = at(P39, V(36) - V(35), t31);
    const int32_t M7 = mirror(P39, L2), M8 = mirror(P41, L2), M9 = mirror(P40, L2), M10 = mirror(P37, L2);
    const int32_t M11 = mirror(P38, L2), M12 = mirror(P36, L2);
    int32_t L13 = line(P35, M3), L14 = line(P41, M8), L15 = line(P32, M4), L16 = line(P38, M11);
    const int32_t P42 = at(M12, -V(32), 0), P43 = at(P6, -V(32), 0), P44 = at(M12, V(32), 0);
    const int32_t P45 = at(P6, V(32), 0);
    int32_t L19 = line(P42, P44), L20 = line(P43, P45);
    const int32_t P46 = at(R, face, o.step), P47 = at(R, inner, o.step);
    int32_t L21 = line(P20, P46), L22 = line(P47, P21);
    const int32_t holes[4] = {at(R, V(37) - V(59), V(56)), at(R, V(37) - V(59) - V(58), V(56)),
                              at(R, V(37) - V(59) - V(58), -V(57)), at(R, V(37) - V(59), -V(57))};

    const int32_t G1 = openGroup();
    line(P6, P7);
    int32_t L25 = 0, L26 = 0;
    if (noInnerEdge) {
        L26 = line(P7, P10);
    } else {
        line(P7, P8);
        L25 = line(P8, P9);
        L26 = line(P9, P10);
    }
    const int32_t L27 = line(P10, P11), L28 = line(P11, P12);
    const int32_t L29 = line(P12, P13);
    line(P13, P14);
    line(P14, P6);
    if (!noInnerEdge) fillet(L25, L26, V(46) / 2);
    fillet(L26, L27, o.cornerRadius);
    if (o.lowerCorners) {
        fillet(L27, L28, o.cornerRadius);
        fillet(L28, L29, o.cornerRadius);
    }
    closeGroup(G1);

    const int32_t G2 = openGroup();
    line(P7, P15);
    line(P15, P16);
    line(P17, P18);
    const int32_t L35 = apexAtFace ? 0 : line(P19, P20), L36 = line(P21, P19);
    if (!apexAtFace) fillet(L35, L3, V(46));
    fillet(L4, L36, V(46));
    const int32_t L37 = line(P25, P26), L38 = apexAtFace ? 0 : line(Q23, P22), L39 = line(P22, Q24);
    fillet(L37, L5, V(46));
    if (!apexAtFace && !clip.face) fillet(L5, L38, V(46));
    if (!clip.flange) fillet(L39, L6, V(46));
    fillet(L6, L37, V(46));
    line(X3, X1);
    line(X4, X2);
    // A band piece ending at the housing face (V(35) = V(36)) has no straight edges there and its
    // chamfers stand upright in the face, in line with its end: the face's line is all of it.
    const bool faceEnd = V(36) - V(35) == 0;
    std::vector<int32_t> bandEdges;
    for (auto [a, b, atFace] : {std::tuple{P33, P34, true},
                                {P31, P6, false},
                                {M1, M2, true},
                                {M5, M6, false},
                                {P39, P40, true},
                                {P37, P36, false},
                                {M7, M9, true},
                                {M10, M12, false}})
        if (!(faceEnd && atFace)) bandEdges.push_back(line(a, b));
    restyle(bandEdges, 2, 1);
    const int32_t L50 = faceEnd ? 0 : line(P33, P35), L51 = faceEnd ? 0 : line(M3, M1);
    const int32_t L52 = faceEnd ? 0 : line(P39, P41), L53 = faceEnd ? 0 : line(M8, M7);
    const int32_t L54 = line(P6, P32), L55 = line(M4, M6), L56 = line(P36, P38), L57 = line(M11, M12);
    if (!faceEnd) {
        fillet(L50, L13, V(48));
        fillet(L13, L51, V(48));
        fillet(L52, L14, V(48));
        fillet(L14, L53, V(48));
    }
    fillet(L54, L15, V(48));
    fillet(L15, L55, V(48));
    fillet(L56, L16, V(48));
    fillet(L16, L57, V(48));
    const int32_t L58 = line(P13, P42), L59 = line(P8, P43);
    fillet(L58, L19, V(47));
    fillet(L59, L20, V(47));
    const int32_t L60 = line(P46, P47);
    fillet(L21, L60, V(46));
    fillet(L60, L22, V(46));
    closeGroup(G2);

    std::vector<int32_t> groups{G1, G2};
    if (o.holes) {
        for (int32_t hole : holes) {
            double core = 0.8 * V(60), nominal = V(60);
            int32_t mode = 2, lineWidth = 2, at = hole, group = 0;
            THREAD_END_VIEW(&at, &core, &nominal, &mode, font, width, &lineWidth, &group);
            groups.push_back(group);
        }
    }
    o.outputSide();
    centreLine(P5, 1.05 * V(37) / 2, 0, 1);
    silhouette(G1);
    fixAll(groups);
}

void housingPlanView(int32_t* ref, int32_t* width, int32_t* font, const Values& V, const HousingPlan& o) {
    setDefaults(*font, *width);
    const int32_t R = *ref;
    const bool below = o.below;
    const double flange = V(37), inner = V(37) - V(32), face = V(37) - V(36);
    const int32_t P1 = at(R, flange, 0), L1 = line(R, P1), P2 = at(R, V(37) / 2, 0);
    const int32_t P3 = at(R, flange, V(11) / 2), P4 = at(R, inner, V(11) / 2);
    const int32_t P5 = at(R, inner, V(67) / 2), P6 = at(R, face, V(67) / 2);
    const int32_t M1 = mirror(P6, L1), M2 = mirror(P5, L1), M3 = mirror(P4, L1), M4 = mirror(P3, L1);
    const int32_t P7 = at(R, inner, o.innerHalf), P8 = at(R, face, o.innerHalf);
    const int32_t M5 = mirror(P8, L1), M6 = mirror(P7, L1);
    int32_t K1 = 0, K2 = 0, K3 = 0, K4 = 0, P15 = 0, P16 = 0, P17 = 0, M13 = 0, M14 = 0, M15 = 0;
    if (below && o.ridge) {
        // The recess's sides run out to the ridges: no bottom face between them.
        P15 = P8;
        P16 = P7;
        P17 = at(R, V(37) - V(34), V(25) / 2);
        M13 = M5;
        M14 = mirror(P17, L1);
        M15 = M6;
    } else if (below) {
        P15 = at(R, face, V(24) / 2);
        P16 = at(R, inner, V(24) / 2);
        P17 = at(R, V(37) - V(34), V(25) / 2);
        M13 = mirror(P15, L1);
        M14 = mirror(P17, L1);
        M15 = mirror(P16, L1);
        K1 = line(P8, P15);
        K2 = line(P16, P7);
        K3 = line(M13, M5);
        K4 = line(M6, M15);
    } else if (o.topRadius > 0) {
        K1 = line(P8, M5);
        K2 = line(M6, P7);
    }
    const int32_t P9 = at(R, flange, V(13) / 2), P10 = at(R, inner, V(13) / 2);
    const int32_t M7 = mirror(P9, L1), M8 = mirror(P10, L1);
    const double holesAt = V(67) / 2 - o.sideInset;
    const int32_t P11 = at(R, V(37) - V(59), holesAt), P12 = at(R, V(37) - V(59) - V(58), holesAt);
    const int32_t M9 = mirror(P11, L1), M10 = mirror(P12, L1);
    const int32_t P13 = at(R, V(37) - V(59), holesAt - o.centreInset * V(62));
    const int32_t P14 = at(R, V(37) - V(59) - V(58), holesAt - o.centreInset * V(62));
    const int32_t M11 = mirror(P13, L1), M12 = mirror(P14, L1);

    const int32_t G1 = openGroup();
    line(M4, P3);
    line(P3, P4);
    const int32_t L4 = line(P4, P5), L5 = line(P5, P6), L6 = line(P6, M1), L7 = line(M1, M2), L8 = line(M2, M3);
    line(M3, M4);
    if (o.outlineRadius > 0) {
        const double radius = o.outlineRadius;
        fillet(L4, L5, radius);
        fillet(L5, L6, radius);
        fillet(L6, L7, radius);
        fillet(L7, L8, radius);
    }
    closeGroup(G1);

    const int32_t G2 = openGroup();
    line(M3, P4);
    // Lower chamfers that meet in the axis (inner half 0) show one edge there.
    const int32_t L11 = line(P7, P8), L12 = o.innerHalf == 0 ? 0 : line(M5, M6);
    line(P9, P10);
    line(M7, M8);
    if (below && o.ridge) {
        // A recess whose top cuts the chamfers shows no sides of its own.
        if (V(25) / 2 < o.innerHalf) {
            line(P15, P17);
            line(P17, P16);
            line(M15, M14);
            line(M14, M13);
        }
    } else if (below) {
        const int32_t R1 = line(P15, P17), R2 = line(P17, P16), R3 = line(M15, M14), R4 = line(M14, M13);
        const double r = o.recessRadius;
        fillet(K2, L11, r);
        fillet(L11, K1, r);
        fillet(K1, R1, r);
        fillet(R2, K2, r);
        fillet(K4, R3, r);
        fillet(R4, K3, r);
        fillet(K3, L12, r);
        fillet(L12, K4, r);
    } else if (o.topRadius > 0) {
        fillet(K2, L11, o.topRadius);
        fillet(L11, K1, o.topRadius);
        fillet(K1, L12, o.topRadius);
        fillet(L12, K2, o.topRadius);
    }
    closeGroup(G2);

    o.outputSide();
    std::vector<int32_t> groups{G1, G2};
    if (o.sideHoles) {
        const std::pair<int32_t, double> holes[4] = {{P11, 0.0}, {P12, 0.0}, {M9, 180.0}, {M10, 180.0}};
        for (auto [hole, turn] : holes) {
            int32_t w = 2, f = 4, at = hole, group = 0;
            double e = V(60), s = 0.8 * V(60), k = V(61), l = V(62), alpha = 75.0, rotation = turn;
            HEX_SIDE_VIEW(&w, &f, &at, &e, &s, &k, &l, &alpha, &rotation, &group);
            groups.push_back(group);
        }
    }
    if (o.baseHoles) o.baseHoles(R, L1, groups);
    centreLine(P2, 1.05 * V(37) / 2, 0, 1);
    if (o.sideCentreLines)
        for (int32_t axis : {P13, P14, M11, M12}) centreLine(axis, 0, o.centreHalf * V(62) / 2, 3);
    silhouette(G1);
    fixAll(groups);
}

namespace {

void view2(int32_t* ref, int32_t* width, int32_t* font, const Values& V, bool b) {
    // The plain shaft's edge heights, before anything is drawn.
    const double height1 = b ? 0 : plateHeight("IVTEAN2KT_VIEW2", V, 20, 21);
    HousingSide o;
    o.routine = "IVTEAN2KT_VIEW2";
    o.upper = b ? V(66) - V(65) - (V(67) - V(16)) / 2 : V(66) / 2 - V(65) + V(19) / 2;
    o.lower = b ? (V(67) - V(16)) / 2 - V(65) : V(66) / 2 - V(65) - V(19) / 2;
    o.step = o.lower;
    o.cornerRadius = b ? V(50) : V(49);
    o.lowerCorners = true;
    // A recess that cuts into the lower chamfers leaves the housing's lowest edges at its ridges.
    double t = 0, z = 0;
    if (an2Ridge(V, b, &t, &z)) o.lift = t;
    o.holes = sideHoles(V);
    o.outputSide = [&] {
        if (b)
            variantShaft(*ref, width, font, V);
        else
            plainShaft(*ref, width, font, V, 6.0, V(22) / 2, height1, true, {V(74) == 20.0, V(75), V(45)});
    };
    housingSideView(ref, width, font, V, o);
}

void view36(int32_t* ref, int32_t* width, int32_t* font, const Values& V, bool b, bool below) {
    const double height1 = b ? 0 : plateHeight(below ? "IVTEAN2KT_VIEW6" : "IVTEAN2KT_VIEW3", V, 20, 22);
    HousingPlan o;
    o.below = below;
    o.innerHalf = V(16) / 2;
    // Seen from below, a recess that cuts into the lower chamfers runs out to the ridges.
    double t = 0, z = 0;
    if (below && an2Ridge(V, b, &t, &z)) {
        o.ridge = true;
        o.innerHalf = z;
    }
    o.outlineRadius = b ? V(50) : V(73) == 1.0 ? V(49) : 0;
    o.topRadius = b && !below ? V(50) : 0;
    if (below) o.recessRadius = V(46);
    o.sideHoles = o.sideCentreLines = sideHoles(V);
    o.outputSide = [&] {
        if (b)
            variantShaft(*ref, width, font, V);
        else
            plainShaft(*ref, width, font, V, 5.0, V(21) / 2, height1, false, {V(74) == 20.0, V(75), V(45)});
    };
    housingPlanView(ref, width, font, V, o);
}

}  // namespace

void IVTEAN2KT_VIEW2(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view2(ref, width, font, v, false);
}
void IVTEAN2KT_VIEW2_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view2(ref, width, font, v, true);
}
void IVTEAN2KT_VIEW3(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view36(ref, width, font, v, false, false);
}
void IVTEAN2KT_VIEW3_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view36(ref, width, font, v, true, false);
}
void IVTEAN2KT_VIEW6(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view36(ref, width, font, v, false, true);
}
void IVTEAN2KT_VIEW6_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v) {
    view36(ref, width, font, v, true, true);
}

}  // namespace tivrend::te
