// IVTOAN1KT1 views 4 and 5: the housing seen from its two sides, symmetric about the vertical
// axis, with the raised part of height V13 and its transition arcs; view 4 also the detail group
// mirrored about the horizontal axis, the lower filleted corner and the two circles with their
// cross.
#include <cmath>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt1_views.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "to_view_details.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

constexpr double kSingle0p35 = 0.3499999940395355;
constexpr double kSingle0p55 = 0.550000011920929;

// What both views share: the points P1 to P27 (view 5 makes its own between P16 and P17), the
// right half of the outline and the transition details.
struct SideFrame {
    int32_t P[41]{};
    std::vector<int32_t> outline;  // L3 to L15, F1 to F4
};

void frameUpTo16(SideFrame& s, const Values& v, int32_t R) {
    auto V = [&](int32_t k) { return v(k); };
    auto Q = [&](double x, double y) { return at(R, x, y); };
    const double xo = V(17) / 2 - V(14), xi = xo - V(15);
    int32_t* P = s.P;
    P[1] = Q(0, 0);
    P[2] = Q(0, V(37));
    P[3] = Q(V(19) / 2, V(37));
    P[4] = Q(V(19) / 2, V(43));
    P[5] = Q(V(18) / 2, V(43));
    P[6] = Q(V(18) / 2, V(97));
    P[7] = Q(xi, V(13) / 2);
    P[8] = Q(xo, V(13) / 2);
    P[9] = Q(xo, -V(13) / 2);
    P[10] = Q(xi, -V(13) / 2);
    P[11] = Q(V(18) / 2, -V(97));
    P[12] = Q(V(18) / 2, -V(21));
    P[13] = Q(V(19) / 2, -V(21) + (V(19) - V(18)) / 2 * std::sin(V(66) * kDegToRad));
    P[14] = Q(V(19) / 2, -V(38));
    P[15] = Q(0, -V(38));
    P[16] = Q(0, V(43));
}

void frameFrom17(SideFrame& s, const Values& v, int32_t R) {
    auto V = [&](int32_t k) { return v(k); };
    auto Q = [&](double x, double y) { return at(R, x, y); };
    const double xi = V(17) / 2 - V(14) - V(15), h = kSingle0p35 * V(13), e = V(18) / 2;
    int32_t* P = s.P;
    P[17] = Q(e, V(22) / 2);
    P[18] = Q(xi, V(22) / 2);
    P[19] = Q(e, -V(22) / 2);
    P[20] = Q(xi, -V(22) / 2);
    P[21] = Q(e + 3, h + 6);
    P[22] = Q(e, h);
    P[23] = Q(e + 3, h - 7);
    P[24] = Q(e + 3, -h + 7);
    P[25] = Q(e, -h);
    P[26] = Q(e + 3, -h - 6);
    P[27] = Q(xi - 2, 0);
}

// The outline's right half with its fillets, in the order they are gathered.
void outlineHalf(SideFrame& s) {
    const int32_t* P = s.P;
    std::vector<int32_t> L;
    for (int i = 2; i < 15; ++i) L.push_back(line(P[i], P[i + 1]));  // L3 .. L15
    s.outline = L;
    s.outline.push_back(fillet(L[2], L[3], 5.0));
    s.outline.push_back(fillet(L[9], L[10], 5.0));
    s.outline.push_back(fillet(L[11], L[12], 5.0 / 3));
    s.outline.push_back(fillet(L[0], L[1], 5.0 / 3));
}

// A line or arc in the width, made the default before it.
int32_t arcW(int32_t width, int32_t a, int32_t b, int32_t c) {
    setDefaultWidth(width);
    return arcOrLine(a, b, c);
}

// The transition of the raised part from A1 to L21 (view 4's GRP2 after L16 and L17).
std::vector<int32_t> transition(const SideFrame& s, int32_t w) {
    const int32_t* P = s.P;
    return {arcW(2, P[18], P[27], P[20]), lineW(w, P[19], P[20]), lineW(2, P[20], P[24]),
            arcW(2, P[21], P[22], P[23]), lineW(3, P[23], P[18]), arcW(2, P[24], P[25], P[26]),
            lineW(2, P[26], P[10])};
}

int32_t outlineGroup(const SideFrame& s, int32_t axis) {
    const int32_t G1 = openGroup();
    mirror(gather(s.outline), axis);
    closeGroup(G1);
    contourSilhouette(G1);
    return G1;
}

void commonCentreLines(int32_t R, int32_t P40, const Values& v) {
    centreLine(R, kSingle0p55 * v(17), kSingle1p1 * v(37), 2);
    centreLine(P40, v(17) / 4, 0, 1);
}

}  // namespace

void IVTOAN1KT1_VIEW4(const An1View& call) {
    const Values& v = call.r.v;
    auto V = [&](int32_t k) { return v(k); };
    const int32_t w = call.r.width, f = call.r.font, R = *call.anchor;
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(R, x, y); };
    SideFrame s;
    int32_t* P = s.P;
    frameUpTo16(s, v, R);
    frameFrom17(s, v, R);
    P[28] = Q(V(19) / 2, V(43));
    P[29] = Q(V(19) / 2, V(13) / 2 - 10);
    P[30] = Q(V(18) / 2, V(13) / 2 - 4);
    P[31] = Q(V(18) / 2, V(22) / 2 + 4);
    P[32] = Q(V(19) / 2, V(22) / 2 + 15);
    P[33] = Q(V(18) / 2, 0);
    P[34] = Q(-V(90), -V(85));
    const int32_t N = normalAt(P[34]);
    P[36] = Q(0, -V(39));
    P[37] = Q(V(19) / 2, -V(39));
    P[38] = Q(V(19) / 2, V(47));
    P[39] = Q(V(18) / 2, V(47) - 2);
    P[40] = Q(0, V(45));
    const int32_t L1 = line(P[1], P[2]), L2 = line(P[1], P[33]);
    outlineHalf(s);
    std::vector<int32_t> grp2 = {lineW(2, P[7], P[21]), lineW(w, P[17], P[18])};
    for (int32_t e : transition(s, w)) grp2.push_back(e);
    const int32_t L22 = lineW(2, P[6], P[29]), A4 = arcW(2, P[7], P[30], P[29]), A5 = arcW(2, P[18], P[31], P[32]);
    const int32_t L23 = lineW(w, P[28], P[32]), L24 = lineW(w, P[32], P[17]);
    setDefaultWidth(w);

    const int32_t G1 = outlineGroup(s, L1);
    const int32_t G2 = openGroup();
    mirror(gather(grp2), L1);
    mirror(gather({L22, A4, A5, L23, L24}), L2);
    line(P[4], P[29]);
    line(P[6], P[11]);
    const int32_t L27 = line(P[16], P[28]);
    fillet(L27, L23, 5.0);
    const int32_t L28 = line(P[36], P[37]), L29 = line(P[37], P[13]);
    line(P[38], P[39]);
    fillet(L28, L29, 2.5);
    closeGroup(G2);
    fixAll({circle(V(83) / 2, N), circle(V(89) / 2, N)});
    const int32_t M4 = mirror(G2, L1);
    fixAll({G1, G2, M4});

    commonCentreLines(R, P[40], v);
    centreLine(P[34], V(83), V(83), 2);
    setDefaults(f, w);
}

void IVTOAN1KT1_VIEW5(const An1View& call) {
    const Values& v = call.r.v;
    auto V = [&](int32_t k) { return v(k); };
    const int32_t w = call.r.width, f = call.r.font, R = *call.anchor;
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(R, x, y); };
    SideFrame s;
    int32_t* P = s.P;
    frameUpTo16(s, v, R);
    const int32_t S1 = Q(V(20) / 2, V(43)), S2 = Q(V(18) / 2, V(12) / 2), S3 = Q(V(18) / 2, -V(12) / 2);
    const int32_t S4 = Q(V(20) / 2, -V(21)), S5 = Q(V(34) / 2, -V(39)), S6 = Q(0, -V(39)), S7 = Q(0, -V(21));
    const int32_t S8 = Q(V(18) / 2 - 3, -V(21));
    frameFrom17(s, v, R);
    P[40] = Q(0, V(45));
    const int32_t L1 = line(P[1], P[2]);
    outlineHalf(s);
    std::vector<int32_t> grp2 = {lineW(w, P[6], P[11]), lineW(2, P[7], P[21])};
    for (auto [a, b] : {std::pair{P[13], S5}, {P[16], P[4]}, {S1, S2}, {S3, S4}, {S5, S6}, {S7, S8}, {P[17], P[18]}})
        grp2.push_back(lineW(w, a, b));
    for (int32_t e : transition(s, w)) grp2.push_back(e);
    setDefaultWidth(w);

    const int32_t G1 = outlineGroup(s, L1);
    const int32_t G2 = openGroup();
    mirror(gather(grp2), L1);
    closeGroup(G2);
    fixAll({G1, G2});
    commonCentreLines(R, P[40], v);
    setDefaults(f, w);
}

}  // namespace tivrend::to
