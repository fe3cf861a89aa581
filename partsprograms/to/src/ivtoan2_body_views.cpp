// The body of the IVTOAN2 gear units: from the side in views 3 and 6 (its height along y, the
// top block and the two bosses on top, view 3 with the socket head), and turned for views 4 and
// 5 (its height along x; view 4 with the bulge of the side face and the circle of the arm's bolt).
// Each is one closed outline made a silhouette, the inner edges and the centre lines.
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtoan2_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"
#include "to_view_details.h"

namespace tivrend::to {

using namespace draw2d;

SideBulge SideFaceBulge(double rise, double radius) {
    const long N = static_cast<long>(rise);
    const double square = radius * radius - static_cast<double>(N * N);
    if (!(square >= 0))
        Refuse("IVTOAN2KT1_VIEW4", "the bulge's radius V(83) = " + Num(radius) + " is less than |N| = " +
                                       std::to_string(std::labs(N)) + " (V(67) - V(81) + V(78) = " + Num(rise) + ")");
    const long M = static_cast<long>(std::sqrt(square));
    if (M == 0)
        Refuse("IVTOAN2KT1_VIEW4", "the bulge's radius V(83) = " + Num(radius) +
                                       " leaves its ends no whole unit apart (N = " + std::to_string(N) +
                                       ", M = trunc(sqrt(" + Num(square) + ")) = 0)");
    return {N, M};
}

void IVTOAN2KT1_VIEW36(const An2Args& a, int32_t view) {
    const int32_t w = a.w, f = a.f;
    setDefaults(f, w);
    const double H = a(5) + a(6) + a(8), K = H + a(13), T = a(6) + a(8) + a(13) + a(18) + a(19) + a(20);
    const double s = a(10) / 2;  // half a slot
    int32_t P[64]{};
    auto pt = [&](int32_t k, double x, double y) { P[k] = at(a.Q, x, y); };
    P[1] = at(a.Q, 0, 0);
    pt(2, -a(4) / 2 + a(5), 0);
    pt(3, -a(4) / 2, a(5));
    pt(4, -a(4) / 2, a(5) + a(6));
    pt(5, -a(7) / 2, a(5) + a(6));
    pt(6, -a(7) / 2, H);
    pt(7, s - a(9), H);
    pt(8, s - a(9), H - a(11));
    pt(9, -s - a(9), H - a(11));
    pt(10, -s - a(9), H);
    pt(11, -a(12), H);
    pt(12, -a(12), K + a(14) - a(15) + a(16));
    pt(13, -a(12) + a(17), K + a(14) - a(15) + a(16));
    pt(14, -a(12) + a(17), T);
    pt(15, -a(21) / 2, T);
    pt(16, -a(21) / 2, T + a(22));
    pt(17, a(21) / 2, T + a(22));
    pt(18, a(21) / 2, T);
    pt(19, a(23) - a(17), T);
    pt(20, a(23) - a(17), K + a(24));
    pt(21, a(23), K + a(24));
    pt(22, a(23), H);
    pt(23, s + a(25), H);
    pt(24, s + a(25), H - a(11));
    pt(25, -s + a(25), H - a(11));
    pt(26, -s + a(25), H);
    pt(27, a(7) / 2, H);
    pt(28, a(7) / 2, a(5) + a(6));
    pt(29, a(4) / 2, a(5) + a(6));
    pt(30, a(4) / 2, a(5));
    pt(31, a(4) / 2 - a(5), 0);
    pt(32, -a(26) - a(27) / 2, T);
    pt(33, -a(26) - a(27) / 2, K + a(28));
    pt(34, -a(26) + a(27) / 2, K + a(28));
    pt(35, -a(26) + a(27) / 2, T);
    pt(36, a(29) - a(27) / 2, T);
    pt(37, a(29) - a(27) / 2, K + a(28));
    pt(38, a(29) + a(27) / 2, K + a(28));
    pt(39, a(29) + a(27) / 2, T);
    pt(40, a(23), K);
    pt(41, -a(12), K);
    pt(42, -a(12) + a(17), K);
    pt(43, -a(12) + a(17), K + a(24));
    pt(44, -a(12) + a(17), K + a(31) - a(32));
    pt(45, -a(12), K + a(31) - a(32));
    pt(46, -a(12), K + a(31) + a(32));
    pt(47, -a(12) + a(17), K + a(31) + a(32));
    pt(48, -s - a(33) / 2, H);
    pt(49, -s - a(33) / 2, H - a(11));
    pt(50, s - a(33) / 2, H - a(11));
    pt(51, s - a(33) / 2, H);
    pt(52, -s + a(33) / 2, H);
    pt(53, -s + a(33) / 2, H - a(11));
    pt(54, s + a(33) / 2, H - a(11));
    pt(55, s + a(33) / 2, H);
    pt(56, -a(34), T - a(35));
    pt(57, -a(9), H);
    pt(58, -a(33) / 2, H);
    pt(59, a(33) / 2, H);
    pt(60, a(25), H);
    pt(61, -a(26), T);
    pt(62, a(29), T);
    pt(63, 0, T - a(19));

    // The outline: L1 to L12 from P2 to P44, L13 P14-P32, L14 to L16 P15 to P18, L17 P18-P36,
    // L18 to L30 from P19 round to P2, L31 to L38 over the two bosses, and after the first fillet
    // L39 to L42 round the step on the left edge.
    const int32_t G1 = openGroup();
    std::vector<int32_t> L = {0};
    auto add = [&](std::vector<int32_t> lines) { L.insert(L.end(), lines.begin(), lines.end()); };
    // A column of pins clear of the top face's flat (the one at -a9 with a37 = 0, the one at a25
    // with a38 = 0) stands in the air: the model leaves its pins out, and the face runs on past
    // their place. The lines of its slot are none, the face's line keeping its number in L.
    const bool leftPin = a(37) != 0, rightPin = a(38) != 0;
    if (leftPin) {
        add(LinesThrough({P[2], P[3], P[4], P[5], P[6], P[7], P[8], P[9], P[10], P[11], P[12], P[13], P[44]}));
    } else {
        add(LinesThrough({P[2], P[3], P[4], P[5], P[6]}));
        add({0, 0, 0, 0, line(P[6], P[11])});
        add(LinesThrough({P[11], P[12], P[13], P[44]}));
    }
    add({line(P[14], P[32])});
    add(LinesThrough({P[15], P[16], P[17], P[18], P[36]}));
    if (rightPin) {
        add(LinesThrough(
            {P[19], P[20], P[21], P[22], P[23], P[24], P[25], P[26], P[27], P[28], P[29], P[30], P[31], P[2]}));
    } else {
        add(LinesThrough({P[19], P[20], P[21], P[22]}));
        add({line(P[22], P[27]), 0, 0, 0, 0});
        add(LinesThrough({P[27], P[28], P[29], P[30], P[31], P[2]}));
    }
    add(LinesThrough({P[32], P[33], P[34], P[35], P[15]}));
    add(LinesThrough({P[36], P[37], P[38], P[39], P[19]}));
    fillet(L[34], L[14], a(30));
    add(LinesThrough({P[44], P[45], P[46], P[47], P[14]}));
    fillet(L[16], L[17], a(30));
    fillet(L[42], L[13], a(30));
    fillet(L[38], L[18], a(30));
    fillet(L[20], L[21], a(30));
    fillet(L[9], L[10], a(30));
    fillet(L[19], L[20], a(17));
    fillet(L[14], L[15], a(30));
    fillet(L[15], L[16], a(30));
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    for (auto [p, q] : {std::pair{3, 30},
                        {4, 29},
                        {6, 27},
                        {7, 10},
                        {13, 42},
                        {20, 43},
                        {23, 26},
                        {32, 35},
                        {35, 36},
                        {36, 39},
                        {40, 41},
                        {44, 47}})
        if ((p != 7 || leftPin) && (p != 23 || rightPin)) line(P[p], P[q]);
    LinesThrough({P[48], P[49], P[50], P[51]});
    LinesThrough({P[52], P[53], P[54], P[55]});
    closeGroup(G2);
    fixAll({G1, G2});

    if (view == 3) {
        double d = a(27), across = a(36);
        int32_t p = P[56], flag = 1, font = f, width = w, centreWidth = 2;
        IVTOAN1KT3_VIEW3_PART1(&d, &d, &across, &p, &flag, &font, &width, &centreWidth);
    }
    for (int32_t k : {57, 58, 59, 60, 61, 62})
        if ((k != 57 || leftPin) && (k != 60 || rightPin)) centreLine(P[k], 0, 2 * a(17), 3);
    centreLine(P[63], a(19) + 10, a(28) - 20, 2);
    setDefaults(f, w);
}

void CheckAn2BodyAcross(const An2Args& a, bool four) {
    // The top block's step from the pads' top and the top face's sides beside the pads may have no
    // length, or the length of the fillet V(50) at their end: the fillet then rounds the corner
    // beyond, or there is none to round (the drawing routines leave such a side and its fillet out).
    if (four) SideFaceBulge(a(20) - a(33) + a(34), a(35));
}

namespace {

// Views 4 and 5: the body with its height along x. View 4 has the bulge of the side face, whose
// end points lie M either side of a36 on the face XS and whose centre lies N inside it.
void bodyAcross(const An2Args& a, bool four) {
    CheckAn2BodyAcross(a, four);
    const int32_t w = a.w, f = a.f;
    setDefaults(f, w);
    const SideBulge bulge = four ? SideFaceBulge(a(20) - a(33) + a(34), a(35)) : SideBulge{0, 0};
    const long N = bulge.N, M = bulge.M;
    const double X0 = a(5) + a(6) + a(8), X1 = X0 + a(19), XS = X1 + a(20), XT = X1 + a(22) + a(23);
    const double s = a(14) / 2, x8 = X0 - a(15);
    const double y7 = a(11) + a(12) + a(13) - a(9) - a(10), y9 = a(9) + a(16), y11 = a(9) + a(16) + a(17);
    const double y15 = y11 + a(18), y17 = y15 - a(21), yB = a(24) + a(25) / 2, yT = a(27) + a(28) / 2;
    const double yL = -a(10) - a(18) - a(31), y55 = -a(9) - a(10), y54 = a(11) - a(9) - a(10);
    int32_t P[69]{};
    auto pt = [&](int32_t k, double x, double y) { P[k] = at(a.Q, x, y); };
    P[1] = at(a.Q, 0, 0);
    pt(2, 0, a(4) / 2 - a(5));
    pt(3, a(5), a(4) / 2);
    pt(4, a(5) + a(6), a(4) / 2);
    pt(5, a(5) + a(6), a(7) / 2);
    pt(6, X0, a(7) / 2);
    pt(7, X0, y7 - s);
    pt(8, x8, y7 - s);
    pt(9, x8, y9 + s);
    pt(10, X0, y9 + s);
    pt(11, X0, y11 - s);
    pt(12, x8, y11 - s);
    pt(13, x8, y11 + s);
    pt(14, X0, y11 + s);
    pt(15, X0, y15);
    pt(16, XS, y15);
    pt(17, XS, y17);
    pt(18, XT, y17);
    pt(19, XT, yB);
    pt(20, X1 + a(26), yB);
    pt(21, X1 + a(26), yT);
    pt(22, XT + a(29), yT);
    pt(23, XT + a(29), a(27) - a(28) / 2);
    pt(24, XT, a(27) - a(28) / 2);
    pt(25, XT, yB - a(30));
    pt(26, X1 + a(26), yB - a(30));
    pt(27, X1 + a(26), a(24) - a(25) / 2 - a(30));
    pt(28, XT, a(24) - a(25) / 2 - a(30));
    pt(29, XT, a(21) + yL);
    pt(30, XS, a(21) + yL);
    pt(31, XS, yL);
    pt(32, X0, yL);
    pt(33, X0, y55 - s);
    pt(34, x8, y55 - s);
    pt(35, x8, y55 + s);
    pt(36, X0, y55 + s);
    pt(37, X0, -a(7) / 2);
    pt(38, a(5) + a(6), -a(7) / 2);
    pt(39, a(5) + a(6), -a(4) / 2);
    pt(40, a(5), -a(4) / 2);
    pt(41, 0, -a(4) / 2 + a(5));
    pt(42, X1, y15);
    pt(43, X1, yL);
    pt(44, XT, a(24) - a(25) / 2);
    pt(45, X1 + a(26), a(24) - a(25) / 2);
    // The two inner slots: view 4's at y7 and y54, view 5's at y9 and -a9.
    const double yUpper = four ? y7 : y9, yLower = four ? y54 : -a(9);
    if (four) {
        pt(46, x8, yUpper + s);
        pt(47, X0, yUpper + s);
    } else {
        pt(46, x8, yUpper - s);
        pt(47, X0, yUpper - s);
    }
    pt(48, X0, yLower - s);
    pt(49, x8, yLower - s);
    pt(50, x8, yLower + s);
    pt(51, X0, yLower + s);
    pt(52, X0, y11);
    pt(53, X0, yUpper);
    pt(54, X0, yLower);
    pt(55, X0, y55);
    pt(56, XT, a(24));
    pt(57, XT, a(24) - a(30));
    int32_t V1 = 0, V2 = 0;
    if (four) {
        const double y58 = a(11) + a(12) - a(9) - a(10);
        pt(58, X0, y58 - s);
        pt(59, x8, y58 - s);
        pt(60, x8, y58 + s);
        pt(61, X0, y58 + s);
        pt(62, X0, y58);
        pt(63, XS, a(36) + static_cast<double>(M));
        pt(64, XS, a(36) - static_cast<double>(M));
        pt(65, XS - static_cast<double>(N), a(36));
        pt(67, X1 + a(37), a(27));
        V1 = normalAt(P[65], -1.0);
        V2 = normalAt(P[67], -1.0);
    }

    // The lower pin row at y55 clear of the top face's flat (the last argument 0: view 4's a39,
    // view 5's a34) stands in the air: the model leaves those pins out, and the edge runs on past
    // their place (L32 to L35 are none).
    const bool lowerPins = a(four ? 39 : 34) != 0;
    const int32_t G1 = openGroup();
    std::vector<int32_t> L;
    if (lowerPins) {
        std::vector<int32_t> points(P + 2, P + 42);
        points.push_back(P[2]);
        L = LinesThrough(points);
    } else {
        L = LinesThrough(std::vector<int32_t>(P + 2, P + 33));
        L.insert(L.end(), {line(P[32], P[37]), 0, 0, 0, 0});
        std::vector<int32_t> rest(P + 37, P + 42);
        rest.push_back(P[2]);
        const std::vector<int32_t> tail = LinesThrough(rest);
        L.insert(L.end(), tail.begin(), tail.end());
    }
    L.insert(L.begin(), 0);  // L[k] is Lk
    struct Corner {
        int32_t a, b;
        double r;
    };
    for (Corner c : {Corner{13, 14, a(32)},
                     {16, 17, a(32)},
                     {27, 28, a(32)},
                     {30, 31, a(32)},
                     {14, 15, a(21)},
                     {29, 30, a(21)},
                     {20, 21, a(32)},
                     {21, 22, a(32)},
                     {22, 23, a(32)}})
        fillet(L[c.a], L[c.b], c.r);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    for (auto [p, q] : {std::pair{3, 40},
                        {4, 39},
                        {6, 37},
                        {7, 10},
                        {11, 14},
                        {19, 44},
                        {20, 45},
                        {25, 28},
                        {33, 36},
                        {42, 43},
                        {44, 45},
                        {44, 25},
                        {45, 21}})
        if (p != 33 || lowerPins) line(P[p], P[q]);
    fillet(L[19], L[20], 1.0);
    line(P[46], P[47]);
    LinesThrough({P[48], P[49], P[50], P[51]});
    if (four) {
        LinesThrough({P[58], P[59], P[60], P[61]});
        const int32_t L61 = line(P[17], P[30]), L62 = line(P[17], P[30]);
        const int32_t R1 = arc(a(35), P[63], P[64], V1);
        fillet(R1, L61, 2.0);
        fillet(L62, R1, 2.0);
        circle(a(38), V2);
    }
    closeGroup(G2);
    fixAll({G1, G2});

    centreLine(P[1], a(6), 0, 1);
    for (int32_t k : {52, 53, 54, 55, 56, 57})
        if (k != 55 || lowerPins) centreLine(P[k], 2 * a(15), 0, 1);
    if (four) {
        centreLine(P[62], 2 * a(15), 0, 1);
        centreLine(P[67], a(38) + 2, a(38) + 2, 2);
    }
    setDefaults(f, w);
}

}  // namespace

void IVTOAN2KT1_VIEW4(const An2Args& a) { bodyAcross(a, true); }
void IVTOAN2KT1_VIEW5(const An2Args& a) { bodyAcross(a, false); }

}  // namespace tivrend::to
