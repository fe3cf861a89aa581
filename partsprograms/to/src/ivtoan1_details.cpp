// The stub and arm details of the IVTOAN1 views.
#include "ivtoan1_details.h"

#include <cmath>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "to_models.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

void turn(int32_t entity, int32_t P, double angle) {
    double zero = 0;
    ROTENT(&entity, &P, &angle, &zero, &zero);
}

// The positions along x of the views 2, 3, 6 and 7: the step from xb, the arm from xa to xe.
struct ArmSpan {
    double xb, xa, xe, xm;
    ArmSpan(double X1, double X2, double LB, double TA) : xb(X1 - X2), xa(xb + LB), xe(xa + TA), xm(xa + TA / 2) {}
};

// Views 3 (sy = 1) and 6 (sy = -1).
void armSide(int32_t width, int32_t font, int32_t P, double RA, double ALPHA, double RS, double DH, double X2,
             double X1, double LB, double DB, double TA, double WS, double sy) {
    setDefaults(font, width);
    const double c = std::cos(ALPHA * kDegToRad), reach = (RA + 57) * c;
    const ArmSpan a(X1, X2, LB, TA);
    auto Q = [&](double x, double y) { return at(P, x, sy * y); };
    const std::vector<int32_t> outline = {Q(0, DH / 2),
                                          Q(0, -DH / 2),
                                          Q(a.xa, -DH / 2),
                                          Q(a.xa, -DB / 2),
                                          Q(a.xb, -DB / 2),
                                          Q(a.xb, DB / 2),
                                          Q(a.xa, DB / 2),
                                          Q(a.xa, reach),
                                          Q(a.xm - WS / 2, reach),
                                          Q(a.xm - WS / 2, RS * c),
                                          Q(a.xm + WS / 2, RS * c),
                                          Q(a.xm + WS / 2, reach),
                                          Q(a.xe, reach),
                                          Q(a.xe, DH / 2)};
    const int32_t Q15 = Q(a.xe, -DH / 2), Q16 = Q(a.xa, 57 * c), Q17 = Q(a.xe, 57 * c);
    const int32_t Q18 = Q(a.xe + 2, 0), Q19 = Q(a.xm, RS / 2 - DH / 2);
    std::vector<int32_t> groups;
    if (An1ArmCoversHub(a.xb, a.xa, a.xe)) {
        // The arm starts at the hub's face or behind it: the hub lies within the arm's length and
        // no part of it stands before the arm; the arm's inner face runs whole down to the boss.
        const int32_t A0 = Q(a.xa, DH / 2), A1 = Q(a.xa, -DH / 2);
        const int32_t G1 = openGroup();
        const std::vector<int32_t> lines =
            closedLines({A0, outline[7], outline[8], outline[9], outline[10], outline[11], outline[12], outline[13]});
        fillet(lines[2], lines[3], WS / 2);
        fillet(lines[3], lines[4], WS / 2);
        closeGroup(G1);
        contourSilhouette(G1);
        const int32_t G2 = openGroup();
        line(A1, A0);
        line(outline[8], outline[11]);
        line(outline[13], Q15);
        line(Q16, Q17);
        closeGroup(G2);
        fixAll({G1, G2});
        centreLine(Q18, TA + 10, 0, 1);
        centreLine(Q19, 0, kSingle1p1 * RS / 2, 3);
        setDefaults(font, width);
        return;
    }
    if (An1BoreThroughHub(a.xb, a.xe)) {
        // The bore runs through the hub: its section is a strip each side of the bore, the arm's
        // side one reaching to the arm.
        const int32_t B1 = Q(0, -DB / 2), B2 = Q(0, DB / 2);
        const int32_t G0 = openGroup();
        const std::vector<int32_t> upper = closedLines({outline[0], B2, outline[6], outline[7], outline[8], outline[9],
                                                        outline[10], outline[11], outline[12], outline[13]});
        fillet(upper[4], upper[5], WS / 2);
        fillet(upper[5], upper[6], WS / 2);
        closeGroup(G0);
        contourSilhouette(G0);
        const int32_t G1 = openGroup();
        closedLines({B1, outline[1], outline[2], outline[3]});
        closeGroup(G1);
        contourSilhouette(G1);
        groups = {G0, G1};
    } else {
        const int32_t G1 = openGroup();
        const std::vector<int32_t> lines = closedLines(outline);
        fillet(lines[8], lines[9], WS / 2);
        fillet(lines[9], lines[10], WS / 2);
        closeGroup(G1);
        contourSilhouette(G1);
        groups = {G1};
    }
    const int32_t G2 = openGroup();
    line(outline[3], outline[6]);
    line(outline[8], outline[11]);
    line(outline[13], Q15);
    line(Q16, Q17);
    closeGroup(G2);
    groups.push_back(G2);
    fixAll(groups);
    centreLine(Q18, TA + 10, 0, 1);
    centreLine(Q19, 0, kSingle1p1 * RS / 2, 3);
    setDefaults(font, width);
}

// Views 4 (turned by ALPHA, with the bore's cross) and 5 (turned by 180 - ALPHA).
void armFace(int32_t width, int32_t font, int32_t P, double DH, double DB, double XT, double WA, double RA, double WS,
             double RS, double angle, bool boreCross) {
    setDefaults(font, width);
    int32_t constr = kConstruction;
    const int32_t C = at(P, 0, 0), Z1 = normalAt(C, -1), Z2 = normalAt(C, 1);
    int32_t K1 = circle(DH / 2, Z1), K2 = circle(DH / 2, Z2);
    auto tangentEnd = [&](int32_t from, int32_t& k) {
        int32_t tangent = LINPTC(&from, &k, &constr);
        return PNTEEN(&tangent, &constr);
    };
    const double end = RA + 57;
    const int32_t T1 = at(P, -XT, WA / 2), U1 = tangentEnd(T1, K1);
    const int32_t E1 = at(P, -end, WA / 2), E2 = at(P, -end, WS / 2), E3 = at(P, -RS, WS / 2);
    const int32_t E4 = at(P, -RS, -WS / 2), E5 = at(P, -end, -WS / 2), E6 = at(P, -end, -WA / 2);
    const int32_t T2 = at(P, -XT, -WA / 2), U2 = tangentEnd(T2, K2);
    const int32_t M1 = at(P, -57, WA / 2), M2 = at(P, -57, -WA / 2), N = at(P, -(RS + 2), 0);
    const int32_t G1 = openGroup();
    line(T1, E1);
    line(E1, E2);
    const int32_t e23 = line(E2, E3), e34 = line(E3, E4), e45 = line(E4, E5);
    line(E5, E6);
    line(E6, T2);
    fillet(e23, e34, WS / 2);
    fillet(e34, e45, WS / 2);
    line(U1, T1);
    line(T2, U2);
    arc(DH / 2, U1, U2, Z1);
    closeGroup(G1);
    turn(G1, P, angle);
    contourSilhouette(G1);
    const int32_t G2 = openGroup();
    circle(DB / 2, Z1);
    line(E2, E5);
    line(M1, M2);
    arc(DH / 2, U2, U1, Z1);
    setDefaults(kCentreFont, kCentreWidth);
    line(P, N);
    setDefaults(font, width);
    closeGroup(G2);
    turn(G2, P, angle);
    fixAll({G1, G2});
    if (boreCross) centreLine(P, DB, DB, 2);
    setDefaults(font, width);
}

// Views 2 (sx = 1) and 7 (sx = -1, the slot's round end in the outline and a relief line 5 above
// the hub's edge).
void armEdge(int32_t width, int32_t font, int32_t P, double DH, double X2, double X1, double LB, double DB, double TA,
             double WS, double RS, double ALPHA, double sx) {
    setDefaults(font, width);
    const double c = std::cos(ALPHA * kDegToRad), s = std::sin(ALPHA * kDegToRad);
    const double yt = -(WS / 2 * c + RS * s);
    const ArmSpan a(X1, X2, LB, TA);
    auto Q = [&](double x, double y) { return at(P, sx * x, y); };
    const std::vector<int32_t> outline = {Q(0, DH / 2),         Q(a.xa, DH / 2),           Q(a.xa, DB / 2),
                                          Q(a.xb, DB / 2),      Q(a.xb, -DB / 2),          Q(a.xa, -DB / 2),
                                          Q(a.xa, -DH / 2),     Q(a.xm - WS / 2, -DH / 2), Q(a.xm - WS / 2, yt),
                                          Q(a.xm + WS / 2, yt), Q(a.xm + WS / 2, -DH / 2), Q(0, -DH / 2)};
    const int32_t Q13 = Q(a.xe, DH / 2), Q14 = Q(a.xe, -DH / 2), Q15 = Q(-TA, 0);
    const bool rear = sx < 0;
    // The lines of the outline from the pin's slot on, lines[7] to lines[9]; where the bore runs
    // through the hub, its section is a strip each side of the bore, the pin's side one holding the
    // slot.
    std::vector<int32_t> groups, lines;
    // The group of the hub's edge line from `from` to `to`, the slot's lines, the pin's fillets and
    // the arm's end line; the relief line's ends are made before the group, so that they stay
    // construction points.
    auto edgeGroup = [&](int32_t from, int32_t to) {
        const int32_t R1 = rear ? Q(a.xm - WS / 2, -DH / 2 + 5) : 0, R2 = rear ? Q(a.xm + WS / 2, -DH / 2 + 5) : 0;
        const int32_t G2 = openGroup();
        line(from, to);
        if (rear) {
            const int32_t down = line(outline[7], R1), across = line(R1, R2), up = line(R2, outline[10]);
            line(Q13, Q14);
            fillet(down, across, WS / 2);
            fillet(across, up, WS / 2);
        } else {
            line(outline[7], outline[10]);
            fillet(lines[7], lines[8], WS / 2);
            fillet(lines[8], lines[9], WS / 2);
            line(Q13, Q14);
        }
        closeGroup(G2);
        return G2;
    };
    const bool through = An1BoreThroughHub(a.xb, a.xe);
    if (An1ArmCoversHub(a.xb, a.xa, a.xe)) {
        // The arm starts at the hub's face or behind it: no part of the hub stands before the arm;
        // the outline is the arm's inner face and the pin's slot below the boss.
        const int32_t A0 = Q(a.xa, DH / 2);
        const int32_t G1 = openGroup();
        const std::vector<int32_t> lower = closedLines({outline[6], outline[7], outline[8], outline[9], outline[10]});
        lines = {0, 0, 0, 0, 0, 0, 0, lower[1], lower[2], lower[3]};
        if (rear) {
            fillet(lines[7], lines[8], WS / 2);
            fillet(lines[8], lines[9], WS / 2);
        }
        closeGroup(G1);
        contourSilhouette(G1);
        fixAll({G1, edgeGroup(A0, outline[6])});
        centreLine(Q15, TA + 5, 0, 1);
        setDefaults(font, width);
        return;
    }
    const int32_t B1 = through ? Q(0, DB / 2) : 0, B2 = through ? Q(0, -DB / 2) : 0;
    const int32_t G1 = openGroup();
    if (through) {
        closedLines({outline[0], outline[1], outline[2], B1});
        closeGroup(G1);
        contourSilhouette(G1);
        const int32_t G0 = openGroup();
        const std::vector<int32_t> lower =
            closedLines({B2, outline[5], outline[6], outline[7], outline[8], outline[9], outline[10], outline[11]});
        lines = {0, 0, 0, 0, 0, 0, 0, lower[3], lower[4], lower[5]};
        if (rear) {
            fillet(lines[7], lines[8], WS / 2);
            fillet(lines[8], lines[9], WS / 2);
        }
        closeGroup(G0);
        contourSilhouette(G0);
        groups = {G1, G0};
    } else {
        lines = closedLines(outline);
        if (rear) {
            fillet(lines[7], lines[8], WS / 2);
            fillet(lines[8], lines[9], WS / 2);
        }
        closeGroup(G1);
        contourSilhouette(G1);
        groups = {G1};
    }
    groups.push_back(edgeGroup(outline[2], outline[5]));
    fixAll(groups);
    centreLine(Q15, TA + 5, 0, 1);
    setDefaults(font, width);
}

}  // namespace

int32_t IVTOAN1KT1_VIEW3456_PART1(int32_t* width, int32_t* font, int32_t* P, double* D, double* L) {
    setDefaults(*font, *width);
    const std::vector<int32_t> corners = {at(*P, 0, *D / 2), at(*P, *L, *D / 2), at(*P, *L, -*D / 2),
                                          at(*P, 0, -*D / 2)};
    const int32_t G = openGroup();
    closedLines(corners);
    closeGroup(G);
    contourSilhouette(G);
    setDefaults(*font, *width);
    return G;
}

void IVTOAN1KT1_VIEW3_PART1(int32_t* width, int32_t* font, int32_t* P, double* RA, double* ALPHA, double* RS,
                            double* DH, double* X2, double* X1, double* LB, double* DB, double* TA, double* WS) {
    armSide(*width, *font, *P, *RA, *ALPHA, *RS, *DH, *X2, *X1, *LB, *DB, *TA, *WS, 1);
}

void IVTOAN1KT1_VIEW6_PART1(int32_t* width, int32_t* font, int32_t* P, double* RA, double* ALPHA, double* RS,
                            double* DH, double* X2, double* X1, double* LB, double* DB, double* TA, double* WS) {
    armSide(*width, *font, *P, *RA, *ALPHA, *RS, *DH, *X2, *X1, *LB, *DB, *TA, *WS, -1);
}

void IVTOAN1KT1_VIEW4_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* DB, double* XT, double* WA,
                            double* RA, double* WS, double* RS, double* ALPHA) {
    armFace(*width, *font, *P, *DH, *DB, *XT, *WA, *RA, *WS, *RS, *ALPHA, true);
}

void IVTOAN1KT1_VIEW5_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* DB, double* XT, double* WA,
                            double* RA, double* WS, double* RS, double* ALPHA) {
    armFace(*width, *font, *P, *DH, *DB, *XT, *WA, *RA, *WS, *RS, 180 - *ALPHA, false);
}

void IVTOAN1KT1_VIEW2_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* X2, double* X1, double* LB,
                            double* DB, double* TA, double* WS, double* RS, double* ALPHA) {
    armEdge(*width, *font, *P, *DH, *X2, *X1, *LB, *DB, *TA, *WS, *RS, *ALPHA, 1);
}

void IVTOAN1KT1_VIEW7_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* X2, double* X1, double* LB,
                            double* DB, double* TA, double* WS, double* RS, double* ALPHA) {
    armEdge(*width, *font, *P, *DH, *X2, *X1, *LB, *DB, *TA, *WS, *RS, *ALPHA, -1);
}

}  // namespace tivrend::to
