// IVTEAN1KT 2D views: the side view (2), the views from above and below (3, 6) and the end views
// along the axis (4, 5). Points are made relative to the rear-face axis point R (views 2, 3, 6)
// or to P itself (views 4, 5); symmetric halves are mirrored about a construction line on the axis.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtean1kt.h"
#include "te_front_screws.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

int32_t constr = kConstruction;

void fixPair(int32_t a, int32_t b) {
    int32_t groups[2] = {a, b}, two = 2;
    FIXENT(&two, groups);
}

void an1ScrewHead(int32_t at, int32_t* width, int32_t* font, const Values& V) {
    double length = V(40), diameter = V(41);
    CYL_SIDE_VIEW_NEG(&at, width, font, &length, &diameter);
}

bool footOnArc(const Values& V) { return An1FootCutByArc(V(11), V(12), V(19), V(26), V(42)); }

// Where the side view's outline along the flange's underside meets the front fillet V(25) of a
// lower body starting under the flange: the fillet's top P27 where it lies below the underside;
// else the fillet's crossing with the underside, under the flange; else the lower body where it
// comes out behind the flange's rear face V(36), the outline coming down that face from the
// underside: on the fillet, or on the bottom past it (`onBottom`: the fillet hidden in the flange).
struct FilletMeet {
    double x, y;
    bool belowUnderside, atRearFace, onBottom;
};
FilletMeet an1FilletMeet(const Values& V) {
    const double r = V(25), bottom = -V(26) - V(24), cx = V(16) + r, cy = bottom + r, under = -V(33) / 2;
    if (cy < under) return {V(16), cy, true, false, false};
    if (bottom < under) {
        const double dy = under - cy, x = cx - std::sqrt(std::fmax(0.0, r * r - dy * dy));
        if (x <= V(36)) return {x, under, false, false, false};
    }
    if (!(V(36) < cx)) return {V(36), bottom, false, true, true};
    const double dx = V(36) - cx;
    return {V(36), cy - std::sqrt(std::fmax(0.0, r * r - dx * dx)), false, true, false};
}

// The side view's web runs from the flange's lower edge (V(36), V(20) - V(33)/2) back to the lower
// body's front fillet V(25) (0: a sharp corner), whose centre lies at (V(16) + V(25), -V(26) -
// V(24) + V(25)), along the tangent that touches the fillet's circle counterclockwise of the web's
// start (the one the 2D interface makes): it must touch the fillet's quarter facing forward and
// down. From a point inside the fillet's circle, from a flange behind the lower body's front or
// from one reaching below the fillet, the web has no edge (the 2D interface failed, naming no
// value).
bool webTouchesFillet(const Values& V) {
    const double r = V(25);
    // A lower body starting under the flange (behind its front face V(35)) holds the web: its
    // front runs down from the flange's underside, its fillet below it.
    // A fillet reaching above the flange's underside is met where it comes out from under it.
    if (an1WebWithin(V)) return V(35) < V(16) && V(36) < V(14);
    if (!(r > 0)) return true;
    const double dx = V(36) - V(16) - r, dy = V(20) - V(33) / 2 + V(26) + V(24) - r, d = std::hypot(dx, dy);
    if (!(d > r + 1e-9)) return false;
    // The touching point's angle about the centre; the quarter from a half turn to three quarters,
    // its ends left out (the point where the web meets it is no corner).
    constexpr double pi = std::numbers::pi, margin = 1e-9;
    const double theta = std::fmod(std::atan2(dy, dx) + std::acos(r / d) + 4 * pi, 2 * pi);
    return theta > pi + margin && theta < 1.5 * pi - margin;
}

// Across, from below: the lower body's underside, V(26) + sqrt(V(24)^2 - z^2) below the axis at z
// across, lies lower than the flange's rim, sqrt((V(33)/2)^2 - z^2), out to where they cross.
double an1RimSeenFromBelow(const Values& V) {
    const double R = V(33) / 2, r = V(24), c = V(26);
    if (!(c > 0)) return R > r ? r : R;
    const double s = (R * R + c * c - r * r) / (2 * c);
    return s > 0 && s < R ? std::sqrt(R * R - s * s) : 0;
}

// Where the flange's rear rim (radius V(33)/2), seen from the side, comes out from behind a lower
// body starting under the flange: the lowest height above which the rim reaches farther out than the
// lower body (half-width V(24) down to its arcs' centre V(26) below the axis, its arc below).
double an1RimSeenFrom(const Values& V) {
    const double R = V(33) / 2, r = V(24), c = V(26);
    if (!(R > r)) return 0;  // the lower body hides the rim up to the axis
    const double level = -std::sqrt(R * R - r * r);
    if (level >= -c || !(c > 0)) return level;
    return (r * r - c * c - R * R) / (2 * c);
}

void requireWebTangent(const char* routine, const Values& V) {
    if (webTouchesFillet(V)) return;
    Refuse(routine, "the web from the flange's lower edge at V(36) = " + Num(V(36)) + ", V(20) - V(33)/2 = " +
                        Num(V(20) - V(33) / 2) + " must touch the lower body's front fillet V(25) = " + Num(V(25)) +
                        " about V(16) + V(25) = " + Num(V(16) + V(25)) +
                        ", -V(26) - V(24) + V(25) = " + Num(-V(26) - V(24) + V(25)) +
                        " on its quarter facing forward and down, from a flange before the lower body's front "
                        "V(16) = " +
                        Num(V(16)) + "; or the lower body must start under the flange, behind its front face V(35) = " +
                        Num(V(35)) + " and its rear face ahead of the housing's front face V(14) = " + Num(V(14)));
}

}  // namespace

void IVTEAN1KT_VIEW2(int32_t* point, int32_t* width, int32_t* font, double* v11, double* v12, double* v13, double* v14,
                     double* v15, double* v16, double* v17, double* v19, double* v20, double* v23, double* v24,
                     double* v25, double* v26, double* v29, double* v30, double* v32, double* v33, double* v34,
                     double* v35, double* v36, double* v40, double* v41, double* v42, double* v27, double* v28) {
    const Values V{{11, v11}, {12, v12}, {13, v13}, {14, v14}, {15, v15}, {16, v16}, {17, v17}, {19, v19}, {20, v20},
                   {23, v23}, {24, v24}, {25, v25}, {26, v26}, {27, v27}, {28, v28}, {29, v29}, {30, v30}, {32, v32},
                   {33, v33}, {34, v34}, {35, v35}, {36, v36}, {40, v40}, {41, v41}, {42, v42}};
    // The foot block's lines need the points E1 and E2 of the variants on the arc, or the plain block.
    if (V(42) != 4.0 && V(42) != 5.0 && V(42) != 6.0)
        Refuse("IVTEAN1KT_VIEW2", "variant code V(42) = " + Num(V(42)) + " is none of 4, 5 and 6");
    const double half = V(19) / 2;
    checkAn1FootWidth("IVTEAN1KT_VIEW2", V);
    requireWebTangent("IVTEAN1KT_VIEW2", V);

    const int32_t p = *point;
    setDefaults(*font, *width);
    // A foot block as wide as the lower body's arc V(24) or wider shows its sides up to its top, at
    // the arcs' centre: none of the arc hides them.
    const double s24 = std::sqrt(std::fmax(0.0, V(24) * V(24) - half * half));
    const double s11 = std::sqrt(V(11) * V(11) - half * half);
    const double front = V(14) - V(13), flange = V(36) - V(13);
    const int32_t R = at(p, V(13), 0);
    HiddenLines hidden;

    const int32_t P2 = at(R, -V(13), 0), A = line(R, P2), P3 = at(R, -V(13) / 2, 0);
    const int32_t P4 = at(R, 0, V(17)), P5 = at(R, front, V(17)), P6 = at(R, front, V(15) / 2);
    const int32_t P7 = at(R, flange, V(15) / 2), P8 = at(R, flange, V(33) / 2);
    const int32_t P9 = at(R, V(35) - V(13), V(33) / 2), P10 = at(R, V(35) - V(13), V(34) / 2);
    const int32_t P11 = at(R, -V(13), V(34) / 2);
    const int32_t P12 = mirror(P11, A), P13 = mirror(P10, A), P14 = mirror(P9, A), P15 = mirror(P8, A);
    const int32_t P16 = at(R, flange, V(20) - V(33) / 2);
    int32_t Q1, Q2, E1 = 0, E2 = 0;
    // Past the lower arcs a foot block ending behind the housing's front face stands under the
    // housing: the lower body's bottom ends at the front face, the foot's at its end V(23).
    const bool under = an1UndersideBelowArcs(V) && an1FootUnderHousing(V);
    if (under) {
        Q1 = at(R, front, -V(26) - V(24));
        Q2 = at(R, -V(23), -V(12));
    } else if (footOnArc(V)) {
        Q1 = at(R, front, -V(26) - V(24));
        Q2 = at(R, front, -V(12));
        E1 = at(R, -V(23), -V(26) - s11);
        E2 = at(R, front, -V(26) - s11);
    } else {
        Q1 = at(R, -V(23), -V(26) - V(24));
        Q2 = at(R, -V(23), -V(12));
    }
    const int32_t P23 = at(R, 0, -V(12)), P24 = at(R, V(16) - V(13), 0);
    const int32_t P25 = at(R, V(16) - V(13), -V(26) - V(24));
    const int32_t P26 = at(P25, V(25), 0), P27 = at(P25, 0, V(25)), P28 = at(P25, V(25), V(25));
    const int32_t W1 = normalAt(P28);
    // The lower body's front fillet V(25), met by the tangent from P16; of radius 0 the corner at P25
    // stays sharp.
    const bool rounded = V(25) != 0, within = an1WebWithin(V);
    int32_t T = P25;
    if (rounded && !within) {
        int32_t K1 = arc(V(25), P27, P26, W1);
        int32_t from = P16, tangent = LINPTC(&from, &K1, &constr);
        T = PNTTCI(&K1, &tangent, &constr);
    }
    const int32_t P30 = at(R, flange, -V(15) / 2), P31 = at(R, V(16) - V(13), -V(15) / 2);
    const int32_t P32 = at(R, -V(23), -V(26) - s24), P33 = at(R, front, -V(26) - s24);
    const int32_t P34 = at(R, front, -V(12));
    // A lower body starting under the flange: the outline runs along the flange's underside to the
    // lower body's front and down it (X1); the flange's rear rim is seen above where the lower body,
    // nearer, is the wider (X2).
    const int32_t X1 = within ? at(R, V(16) - V(13), -V(33) / 2) : 0;
    const double rim = within ? an1RimSeenFrom(V) : 0;
    // A flange reaching round the whole lower body shows its rear rim from its underside up, or from
    // where the lower body comes out behind it (the outline runs down the face to there).
    const FilletMeet meet = within ? an1FilletMeet(V) : FilletMeet{0, 0, true, false, false};
    const bool down = meet.atRearFace && meet.y > -V(33) / 2 + kKernelTolerance;
    const double rimLow = std::fmax(rim, down ? meet.y : -V(33) / 2);
    const int32_t X2 = within && rimLow < V(15) / 2 ? at(R, flange, rimLow) : 0;
    // Below that height the lower body's front edge stands out beside the flange down to X1.
    const double edgeTop = std::fmin(rim, 0.0);
    const int32_t X3 = within && edgeTop > -V(33) / 2 ? at(R, V(16) - V(13), edgeTop) : 0;

    // Past the lower arcs the outline runs along the foot block's underside to the housing's front
    // face, up it to the housing's bottom and along that to the rear.
    const bool flat = !an1UndersideBelowArcs(V);
    const int32_t B1 = flat ? 0 : at(R, front, -V(26) - V(11)), B2 = flat ? 0 : at(R, 0, -V(26) - V(11));
    // Under the housing the foot runs from the front face back to its end, up to the housing's
    // bottom there; its sides enter the housing's lower arcs (out of them past its width).
    const double enter = -V(26) - std::sqrt(std::fmax(0.0, V(11) * V(11) - half * half));
    const int32_t B3 = under ? at(R, -V(23), -V(26) - V(11)) : 0;
    const int32_t F1 = under ? at(R, front, enter) : 0, F2 = under ? at(R, -V(23), enter) : 0;
    // Down the flange's rear face where the lower body comes out above its underside.
    const int32_t X4 = !within || meet.belowUnderside ? 0
                       : down || !meet.atRearFace     ? at(R, meet.x - V(13), meet.y)
                                                      : P15;
    const int32_t G1 = openGroup();
    if (within && meet.belowUnderside) {
        polygon({P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, X1, P27});
        if (rounded) arc(V(25), P27, P26, W1);
    } else if (within) {
        if (down)
            polygon({P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, X4});
        else
            polygon({P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, X4});
        if (!meet.onBottom) arc(V(25), X4, P26, W1);
    } else {
        polygon({P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16});
        line(P16, T);
        if (rounded) arc(V(25), T, P26, W1);
    }
    line(meet.onBottom ? X4 : P26, Q1);
    if (flat)
        polygon({Q1, Q2, P23, P4});
    else if (under)
        polygon({Q1, P34, Q2, B3, B2, P4});
    else
        polygon({Q1, Q2, P34, B1, B2, P4});
    closeGroup(G1);

    const int32_t G2 = openGroup();
    if (!within) {
        line(P24, P27);
        if (rounded) arc(V(25), P27, T, W1);
    }
    line(P10, P13);
    if (!within)
        line(P16, P7);
    else if (X2 != 0)
        line(X2, P7);
    // Its straight part ends at the fillet's top where that lies above the underside.
    if (X3 != 0 && meet.belowUnderside)
        line(X3, X1);
    else if (X3 != 0 && edgeTop > -V(26) - V(24) + V(25))
        line(X3, P27);
    if (!within) line(P30, P31);
    line(flat ? P34 : under ? Q1 : B1, P6);
    if (under) {
        line(F1, F2);
    } else if (!footOnArc(V)) {
        line(Q1, P32);
        line(P32, P33);
    } else {
        line(E1, P32);
        line(P32, P33);
        line(E2, E1);
    }
    closeGroup(G2);
    centreLine(P3, 1.05 * V(13) / 2, 0, 1);
    silhouette(G1);
    fixPair(G1, G2);

    raiseLevel(1.0);
    // The screws beside the front face are left out.
    const std::pair<bool, double> heads[3] = {
        {an1TopScrewOnFace(V), V(29)}, {an1UpperScrewsOnFace(V), V(30)}, {an1LowerScrewsOnFace(V), -V(32)}};
    for (const auto& [on, height] : heads)
        if (on) an1ScrewHead(at(R, front, height), width, font, V);
    hidden.restore();
    raiseLevel(-1.0);
}

void IVTEAN1KT_VIEW36(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* v11, double* v12,
                      double* v13, double* v14, double* v15, double* v16, double* v18, double* v19, double* v23,
                      double* v25, double* v26, double* v27, double* v28, double* v33, double* v34, double* v35,
                      double* v36, double* v40, double* v41, double* v42, double* v24, double* v17, double* v29,
                      double* v30, double* v32) {
    const Values V{{11, v11}, {12, v12}, {13, v13}, {14, v14}, {15, v15}, {16, v16}, {17, v17}, {18, v18}, {19, v19},
                   {23, v23}, {24, v24}, {25, v25}, {26, v26}, {27, v27}, {28, v28}, {29, v29}, {30, v30}, {32, v32},
                   {33, v33}, {34, v34}, {35, v35}, {36, v36}, {40, v40}, {41, v41}, {42, v42}};
    // The underside cuts the lower arcs below their centre, as in every code of the family.
    const double depth = V(12) - V(26);
    const bool flat = !an1UndersideBelowArcs(V);
    if (!(depth > 0 && (depth < V(11) || !flat)))
        Refuse("IVTEAN1KT_VIEW36", "V(12) - V(26) = " + Num(depth) + " must lie above 0 and below V(11) = " +
                                       Num(V(11)) + ": the underside cuts the lower arcs below their centre");

    const int32_t p = *point;
    setDefaults(*font, *width);
    // The flat's half width, where the lower arcs meet the underside (none past them).
    const double w = flat ? std::sqrt(V(11) * V(11) - depth * depth) : 0;
    const double front = V(14) - V(13), flange = V(36) - V(13), body = V(16) - V(13);
    const int32_t R = at(p, V(13), 0);
    HiddenLines hidden;

    const int32_t P2 = at(R, -V(13), 0), A = line(R, P2), P3 = at(R, -V(13) / 2, 0);
    const int32_t P4 = at(R, 0, V(11)), P5 = at(R, front, V(11)), P6 = at(R, front, V(15) / 2);
    const int32_t P7 = at(R, flange, V(15) / 2), P8 = at(R, flange, V(33) / 2);
    const int32_t P9 = at(R, V(35) - V(13), V(33) / 2), P10 = at(R, V(35) - V(13), V(34) / 2);
    const int32_t P11 = at(R, -V(13), V(34) / 2);
    const int32_t P12 = mirror(P11, A), P13 = mirror(P10, A), P14 = mirror(P9, A), P15 = mirror(P8, A);
    const int32_t P16 = mirror(P7, A), P17 = mirror(P6, A), P18 = mirror(P5, A), P19 = mirror(P4, A);
    const int32_t P20 = at(R, body, V(15) / 2), P21 = mirror(P20, A);
    const int32_t P22 = at(R, footOnArc(V) ? -V(23) : front, w), P23 = at(R, 0, w);
    const int32_t P24 = at(R, front, V(19) / 2), P25 = at(R, -V(23), V(19) / 2);
    const int32_t P26 = mirror(P22, A), P27 = mirror(P23, A), P28 = mirror(P25, A), P29 = mirror(P24, A);
    const int32_t P30 = at(R, flange, V(18) / 2), P31 = at(R, body, V(18) / 2);
    const int32_t P32 = at(R, body + 0.6 * V(25), V(18) / 2);
    const int32_t P33 = mirror(P30, A), P34 = mirror(P31, A), P35 = mirror(P32, A);
    const int32_t S1 = at(R, front, V(28)), S2 = at(R, front, V(27));
    const int32_t S3 = mirror(S1, A), S4 = mirror(S2, A), S5 = at(R, front, 0);
    int32_t LA = line(P6, P20), LB = line(P21, P17);

    auto outline = [&] { polygon({P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P4}); };
    // The screws beside the front face are left out.
    const bool upper = an1UpperScrewsOnFace(V), lower = an1LowerScrewsOnFace(V), top = an1TopScrewOnFace(V);
    auto screws = [&](std::initializer_list<std::pair<bool, int32_t>> at) {
        for (const auto& [on, s] : at)
            if (on) an1ScrewHead(s, width, font, V);
    };
    if (*view == 3) {
        const int32_t G1 = openGroup();
        outline();
        closeGroup(G1);
        const int32_t G2 = openGroup();
        line(P10, P13);
        line(P7, P16);
        line(P6, P17);
        closeGroup(G2);
        centreLine(P3, 1.05 * V(13) / 2, 0, 1);
        silhouette(G1);
        fixPair(G1, G2);
    } else {
        screws({{upper, S2}, {upper, S4}, {top, S5}});
    }
    raiseLevel(1.0);
    if (*view == 6) {
        // A lower body starting under the flange holds the web; seen from below it is the nearer
        // where it reaches lower than the flange, which shows its rear rim only beyond.
        const bool within = an1WebWithin(V);
        const double rimFrom = within ? an1RimSeenFromBelow(V) : 0;
        const bool rimSeen = !within || rimFrom < V(15) / 2;
        const int32_t Y1 = within && rimSeen ? at(R, flange, rimFrom) : 0, Y2 = Y1 != 0 ? mirror(Y1, A) : 0;
        // The flange reaching lower hides the lower body's front: its sides come out behind the
        // flange's rear face.
        const bool hiddenFront = within && !(-V(26) - V(24) < -V(33) / 2);
        const int32_t Z1 = hiddenFront ? at(R, flange, V(15) / 2) : 0, Z2 = hiddenFront ? mirror(Z1, A) : 0;
        const int32_t G3 = openGroup();
        outline();
        closeGroup(G3);
        const int32_t G4 = openGroup();
        line(P10, P13);
        if (!within) {
            line(P7, P16);
            polygon({P33, P35, P32, P30});
            int32_t LC = line(P20, P31), LD = line(P34, P21);
            fillet(LA, LC, V(25));
            fillet(LD, LB, V(25));
        } else {
            if (rimSeen) {
                line(P7, Y1);
                line(Y2, P16);
            }
            if (!hiddenFront) {
                int32_t LC = line(P20, P21);
                fillet(LA, LC, V(25));
                fillet(LC, LB, V(25));
            } else {
                line(P6, Z1);
                line(Z2, P17);
            }
        }
        if (flat) line(P23, P22);
        line(P6, P24);
        line(P24, P25);
        line(P25, P28);
        line(P28, P29);
        line(P29, P17);
        if (flat) line(P26, P27);
        closeGroup(G4);
        centreLine(P3, 1.05 * V(13) / 2, 0, 1);
        silhouette(G3);
        fixPair(G3, G4);
        screws({{lower, S1}, {lower, S3}});
    } else {
        screws({{upper, S2}, {upper, S4}, {top, S5}});
    }
    hidden.restore();
    raiseLevel(-1.0);
}

void checkAn1Underside(const char* routine, const Values& V) {
    const double depth = V(12) - V(26);
    if (!(depth > 0 && (depth < V(11) || an1UndersideBelowArcs(V))))
        Refuse(routine, "the underside V(12) = " + Num(V(12)) + " must lie below the lower arc's centre V(26) = " +
                            Num(V(26)) + " by less than its radius V(11) = " + Num(V(11)));
}

namespace {

// The housing's front face's half-width at the height y above the axis (below it where negative):
// the upper half-cylinder V(17) above the axis, lines from its ends down to the lower arcs V(11)
// about V(26) below it, those arcs down to the underside V(12); the foot block V(19) wide between
// the arcs' centre and the underside holds its own width. 0 where the face has none.
double an1FrontHalfWidth(const Values& V, double y) {
    if (y >= V(17)) return 0;
    if (y >= 0) return std::sqrt(V(17) * V(17) - y * y);
    if (y >= -V(26)) return V(17) + (V(11) - V(17)) * -y / V(26);
    const double below = -V(26) - y;
    if (y <= -V(12) || below >= V(11)) return 0;
    return std::max(std::sqrt(V(11) * V(11) - below * below), V(19) / 2);
}

// The side screws stand on the front face, the upper ones V(27) aside at V(30) above the axis, the
// lower ones V(28) aside at V(32) below it, the top screw V(29) above it below the upper
// half-cylinder V(17): a screw whose axis misses the face would hold on nothing and stand in the air,
// and the models and views go without it. An underside at or above the lower arcs' centre has a
// rule of its own, and leaves the screws as they are.
bool onFrontFace(const Values& V, double y, double z) {
    return !(V(12) > V(26)) || std::fabs(z) < an1FrontHalfWidth(V, y);
}

}  // namespace

bool an1UpperScrewsOnFace(const Values& V) { return onFrontFace(V, V(30), V(27)); }
bool an1LowerScrewsOnFace(const Values& V) { return onFrontFace(V, -V(32), V(28)); }
bool an1TopScrewOnFace(const Values& V) { return V(29) < V(17); }

std::string an1UpperScrewsOffNote(const Values& V) {
    return SideScrewsOffNote("upper side screws", 27, V(27), 30, V(30), true);
}

std::string an1LowerScrewsOffNote(const Values& V) {
    return SideScrewsOffNote("lower screws", 28, V(28), 32, V(32), false);
}

std::string an1TopScrewOffNote(const Values& V) {
    return TopScrewOffNote(29, V(29), "the housing's upper half-cylinder", 17, V(17));
}

void checkAn1Size(const char* routine, int32_t view, const Values& V) {
    if (view != 2 && V(42) != 4.0 && V(42) != 5.0 && V(42) != 6.0)
        Refuse(routine, "variant code V(42) = " + Num(V(42)) + " is none of 4, 5 and 6");
    // The end views draw the housing's upper half-cylinder and the flange as arcs and circles about
    // the axis: of no radius they have no outline (the 2D interface failed, naming no value).
    RequireAbove(routine, "the housing's upper half-cylinder's radius V(17)", V(17), kKernelTolerance,
                 ": the end views' outline runs round it");
    RequireAbove(routine, "the flange's radius V(33)/2", V(33) / 2, kKernelTolerance,
                 ": the end views draw its circle");
    // Past the lower arcs the housing stands on nothing but the foot block: the plain block, ahead
    // of the housing's front face or under the housing, its top inside the housing's bottom (the
    // blocks of variants 4 and 5 end on the arcs where the underside cuts them, here it cuts none).
    if (an1UndersideBelowArcs(V) && V(42) != 6.0)
        Refuse(routine, "the underside V(12) = " + Num(V(12)) +
                            " lies past the housing's lower arcs V(11) = " + Num(V(11)) +
                            " about V(26) = " + Num(V(26)) + " below the axis (V(12) - V(26) = " + Num(V(12) - V(26)) +
                            "): the housing hangs above it on the foot block, which must be the plain block "
                            "(V(42) = 6): V(42) = " +
                            Num(V(42)));
    if (view == 2) checkAn1Underside(routine, V);
    if (view != 1) checkAn1FootWidth(routine, V);
    if (view != 1 && view != 4 && view != 5) checkAn1WebOnArc(routine, V);
    if (view != 2) requireWebTangent(routine, V);
    checkAn1FootLength(routine, V);
    checkAn1FlangeHoles(routine, V);
    // The flange runs from its front face V(35) to its rear face V(36): level, it is no flange (the
    // models have no solid for it, the views drew it as a line).
    if (!(std::fabs(V(36) - V(35)) > kKernelTolerance))
        Refuse(routine, "the flange's rear face V(36) = " + Num(V(36)) + " must differ from its front face V(35) = " +
                            Num(V(35)) + " by more than " + Num(kKernelTolerance) + ": the flange has no thickness");
}

void checkAn1FootLength(const char* routine, const Values& V) {
    // The foot block ends V(23) before the rear face, ahead of the housing's front face V(13) -
    // V(14) before it: ending at the face, it has no length and no solid.
    const double length = V(23) - (V(13) - V(14));
    if (!(std::fabs(length) > kKernelTolerance))
        Refuse(routine, "the foot block's end V(23) = " + Num(V(23)) + " before the rear face must differ from the " +
                            "housing's front face V(13) - V(14) = " + Num(V(13) - V(14)) + " by more than " +
                            Num(kKernelTolerance) + ": the foot block has no length");
}

void checkAn1WebOnArc(const char* routine, const Values& V) {
    if (!(V(18) / 2 < V(24)))
        Refuse(routine, "the lower body's arc V(24) = " + Num(V(24)) + " about the point V(26) = " + Num(V(26)) +
                            " below the axis must hold the web V(18)/2 = " + Num(V(18) / 2) +
                            ": the web's sides end on it");
}

void checkAn1FootWidth(const char* routine, const Values& V) {
    // The plain block (variant 6) may stand out past the housing's sides; those of variants 4 and 5
    // end on its lower arc.
    const double half = V(19) / 2;
    if (V(42) != 6.0 && !(half <= V(11)))
        Refuse(routine, "the foot block's half width V(19)/2 = " + Num(half) +
                            " is greater than the housing's lower arc V(11) = " + Num(V(11)) + " it stands under");
}

namespace {

// The end views' housing: the lower arc V(11) about the point V(26) below the axis meets the
// underside V(12) below its centre; the lower body's arc V(24) about the same point holds the
// web V(18) and the foot block V(19), whose sides end on it (above the underside or, for a lower
// body reaching past it, below).
void checkAn1EndSection(const char* routine, const Values& V) {
    checkAn1Underside(routine, V);
    checkAn1WebOnArc(routine, V);
}

}  // namespace

void IVTEAN1KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* v11, double* v12,
                      double* v17, double* v18, double* v19, double* v20, double* v21, double* v22, double* v24,
                      double* v26, double* v28, double* v32, double* v33, double* v34, double* v37, double* v38,
                      double* v39, double* v41, double* v42, double* v16, double* v36, double* v13, double* v14,
                      double* v23) {
    const Values V{{11, v11}, {12, v12}, {13, v13}, {14, v14}, {16, v16}, {17, v17}, {18, v18}, {19, v19},
                   {20, v20}, {21, v21}, {22, v22}, {23, v23}, {24, v24}, {26, v26}, {28, v28}, {32, v32},
                   {33, v33}, {34, v34}, {36, v36}, {37, v37}, {38, v38}, {39, v39}, {41, v41}, {42, v42}};
    checkAn1EndSection(*view == 4 ? "IVTEAN1KT_VIEW4" : "IVTEAN1KT_VIEW5", V);
    int32_t p = *point;
    setDefaults(*font, *width);
    double turn[6] = {0, 0, 0, 0, 0, 0};
    const double holes = std::trunc(V(37)), D = (V(33) + V(34)) / 2;
    const bool end4 = *view == 4;
    HiddenLines hidden;

    const int32_t W0 = normalAt(p);
    const int32_t P2 = at(p, 0, V(33) / 2), P3 = at(p, 0, -V(12)), A = line(P2, P3);
    // The housing's sides run from the upper half-cylinder's P4 to the lower arc's widest point P5,
    // upright where the two radii are equal, slanted as the models build them where they differ.
    const int32_t P4 = at(p, V(17), 0), P5 = at(p, V(11), -V(26)), P6 = mirror(P4, A), P7 = mirror(P5, A);
    // The underside's construction line P3-P8 runs out to the flange's rim, or on to the lower arc's
    // reach where the housing's flat underside is the wider.
    const int32_t P8 = at(p, std::fmax(V(33) / 2, V(11)), -V(12)), P9 = at(p, 0, -V(26) - V(11)),
                  P10 = at(p, 0, -V(26));
    const int32_t Wb = normalAt(P10);
    const int32_t K1 = arc(V(11), P9, P5, Wb);
    // An underside past the lower arcs cuts nothing: they run round the housing's bottom P9.
    const bool flat = !an1UndersideBelowArcs(V);
    const int32_t P12 = flat ? crossing(line(P3, P8), K1) : 0, P13 = flat ? mirror(P12, A) : 0;
    const int32_t P14 = at(p, 0, V(33) / 2 - (V(33) / 2 + V(12)) / 2);
    const int32_t P15 = at(p, V(24), -V(26)), P16 = mirror(P15, A);
    const int32_t K2 = arc(V(24), P16, P15, Wb);
    const int32_t S1 = at(p, V(28), -V(32)), W3 = normalAt(S1), S2 = mirror(S1, A), W4 = normalAt(S2);
    const bool lowerScrews = an1LowerScrewsOnFace(V);  // left out beside the front face
    // The web's and the foot block's sides end on the lower body's arc, which may reach below the
    // underside: their construction lines run down past both.
    const double below = -std::fmax(V(12), V(26) + V(24));
    const int32_t P21 = at(p, V(18) / 2, below), P22 = at(p, V(18) / 2, 0);
    const int32_t P23 = crossing(line(P21, P22), K2), P24 = at(p, V(18) / 2, V(20) - V(33) / 2);
    const int32_t P25 = mirror(P23, A), P26 = mirror(P24, A);
    const int32_t P27 = at(p, V(19) / 2, below), P28 = at(p, V(19) / 2, 0);
    const int32_t P28b = V(19) / 2 < V(24) ? 0 : at(p, V(19) / 2, -V(26));
    const int32_t K3 = flat ? arc(V(11), P12, P5, Wb) : 0;
    const int32_t Q = footOnArc(V) ? crossing(line(P27, P28), K3) : at(p, V(19) / 2, -V(12));
    // A foot block as wide as the lower body's arc or wider shows its sides up to its top, at the
    // arc's centre, and its top out from the arc's end.
    const bool wideFoot = !(V(19) / 2 < V(24));
    const int32_t P31 = wideFoot ? P28b : crossing(line(P27, P28), K2), P32 = mirror(Q, A), P33 = mirror(P31, A);

    auto housing = [&] {
        line(P5, P4);
        arc(V(17), P4, P6, W0);
        line(P6, P7);
        if (flat) {
            arc(V(11), P7, P13, Wb);
            line(P13, P12);
            arc(V(11), P12, P5, Wb);
        } else {
            arc(V(11), P7, P9, Wb);
            arc(V(11), P9, P5, Wb);
        }
    };
    // The foot block on the underside, below the housing's bottom: seen from the front with its
    // sides, from the rear where the housing does not hide it.
    const auto footUnder = [&] {
        if (!flat) line(P32, Q);
    };
    // A foot block under the housing is hidden by it from the front: its sides run up to where they
    // enter the housing's lower arcs, or, past the housing's width, to its top at the arcs' centre
    // and along that to the housing's side.
    const bool under = !flat && an1FootUnderHousing(V);
    const double enter = -V(26) - std::sqrt(std::fmax(0.0, V(11) * V(11) - V(19) * V(19) / 4));
    const int32_t E = under ? at(p, V(19) / 2, enter) : 0, Em = under ? mirror(E, A) : 0;
    const auto footBehind = [&] {
        line(Q, E);
        line(P32, Em);
        if (V(19) / 2 > V(11)) {
            line(E, P5);
            line(Em, P7);
        }
        footUnder();
    };
    const int32_t G1 = openGroup();
    if (end4)
        housing();
    else
        circle(V(33) / 2, W0);
    closeGroup(G1);
    const int32_t G2 = openGroup();
    if (end4) {
        arc(V(24), P16, P15, Wb);
        if (lowerScrews) {
            circle(V(41) / 2, W3);
            circle(V(41) / 2, W4);
        }
        if (!an1WebWithin(V)) {  // a web within the lower body has no edges of its own
            line(P23, P24);
            line(P25, P26);
        }
        if (under) {
            footBehind();
        } else {
            line(Q, P31);
            line(P32, P33);
            if (wideFoot && V(19) / 2 > V(24)) {
                line(P31, P15);
                line(P33, P16);
            }
            footUnder();
        }
    } else if (!flat) {
        line(Q, P31);
        line(P32, P33);
        footUnder();
    }
    closeGroup(G2);
    if (end4 && lowerScrews) {
        centreLine(S1, 1.3 * V(41) / 2, 1.3 * V(41) / 2, 2);
        centreLine(S2, 1.3 * V(41) / 2, 1.3 * V(41) / 2, 2);
    }
    silhouette(G1);
    fixPair(G1, G2);
    raiseLevel(1.0);

    const int32_t G3 = openGroup();
    if (end4)
        circle(V(33) / 2, W0);
    else
        housing();
    closeGroup(G3);
    const int32_t G4 = openGroup();
    if (end4) {
        circle(V(34) / 2, W0);
        circle(V(21) / 2, W0);
        circle(V(22) / 2, W0);
    }
    closeGroup(G4);
    if (end4) {
        double pitch = 360.0 / V(37), diameter = V(38), halfPitch = V(39), pitchDiameter = D;
        PITCH_HOLE_VIEW(&p, width, font, &pitchDiameter, &pitch, &diameter, &halfPitch);
        int32_t none = 0;
        for (double i = 1; i <= holes - 1; ++i) {
            turn[3] = i * pitch;
            REFPOS(&none, &none, &none, turn);
            PITCH_HOLE_VIEW(&p, width, font, &pitchDiameter, &pitch, &diameter, &halfPitch);
            turn[3] = -(i * pitch);
            REFPOS(&none, &none, &none, turn);
        }
    }
    centreLine(p, 1.05 * V(33) / 2, 0, 1);
    centreLine(P14, 0, 1.05 * (V(33) / 2 + V(12)) / 2, 3);
    if (!end4) centreLine(P10, 1.05 * V(11), 0, 1);
    silhouette(G3);
    fixPair(G3, G4);
    hidden.restore();
    raiseLevel(-1.0);
}

bool An1FootCutByArc(double v11, double v12, double v19, double v26, double v42) {
    if (v42 != 4.0 && v42 != 5.0) return false;
    const double depth = v12 - v26;
    return v19 / 2 > std::sqrt(std::fmax(0.0, v11 * v11 - depth * depth));
}

}  // namespace tivrend::te
