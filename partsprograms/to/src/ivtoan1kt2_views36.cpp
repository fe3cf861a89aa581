// IVTOAN1KT2 views 3 and 6: the housing from above and below, its outline symmetric about the x
// axis, the inner edges with their mirror images and by the variant code four threaded holes with
// two small circles. View 6 mirrors view 3's points in the x axis and draws more edges.
#include <cmath>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt2_views.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

// Lines and fillets of an edge group, in the order they are made.
class Edges {
public:
    explicit Edges(int32_t w) : w_(w) {}
    int32_t line(int32_t a, int32_t b, int32_t width = 0) {
        setDefaultWidth(width ? width : w_);
        ids.push_back(draw2d::line(a, b));
        setDefaultWidth(w_);
        return ids.back();
    }
    void round(int32_t l1, int32_t l2, double r) { ids.push_back(fillet(l1, l2, r)); }
    std::vector<int32_t> ids;

private:
    int32_t w_;
};

// The pocket P29 .. P36 of E3 (view 6 without the edges P24 to P27). Its flanks slant by the run
// P29 to P30 (and P35 to P36); without a run (V(31) = 0) the flanks are the straight edges P13 to
// P29 and P34 to P35, and the slanted wedges beside them are not drawn.
void pocket(Edges& e, const int32_t* P, bool slanted) {
    const int32_t a = e.line(P[13], P[29], 2), b = slanted ? e.line(P[29], P[30]) : 0;
    e.line(P[29], P[37]);
    const int32_t c = slanted ? e.line(P[30], P[13]) : 0, d = e.line(P[30], P[31]);
    if (slanted) e.round(b, c, 2);
    const int32_t g = e.line(P[31], P[32]);
    e.line(P[31], P[33]);
    e.round(d, g, 2);
    const int32_t h = e.line(P[34], P[35], 2);
    (void)a, (void)h;
    if (slanted) {
        const int32_t i = e.line(P[35], P[36]), j = e.line(P[36], P[34]);
        e.round(i, j, 2);
    }
}

void edgesOfTheArm(Edges& e, const int32_t* P) {
    const int32_t a = e.line(P[24], P[25]), b = e.line(P[25], P[26]), c = e.line(P[26], P[27]);
    e.round(a, b, 2);
    e.round(b, c, 2);
}

void sideStubViews36(const An1View& call, bool bottom) {
    const Values& v = call.r.v;
    auto V = [&](int32_t n) { return v(n); };
    // The outline steps in the fixed S = 5 from each end V(40) before it drops to the flange
    // V(13): the step must stay outside the flange, or the outline crosses itself.
    if (!(V(40) - 5 > V(13) / 2))
        Refuse(bottom ? "IVTOAN1KT2_VIEW6" : "IVTOAN1KT2_VIEW3",
               "the outline's steps, the fixed 5 inside the ends at +-V(40) = +-" + Num(V(40)) +
                   ", must lie outside the flange V(13)/2 = " + Num(V(13) / 2));
    const int32_t w = call.r.width, f = call.r.font, R = *call.anchor;
    setDefaults(f, w);
    // The recess flanks slant by half V(31): their run has no value at 180 degrees.
    RequireAngleBetween(bottom ? "IVTOAN1KT2_VIEW6" : "IVTOAN1KT2_VIEW3", "recess flanks' angle V(31)", V(31), -180,
                        180);
    const double t = (V(19) - V(34)) / 2 * std::tan(V(31) / 2 * kDegToRad), S = 5.0, sy = bottom ? -1 : 1;
    const bool slanted = t != 0;
    int32_t P[68]{};
    auto make = [&](int n, double x, double y) { P[n] = at(R, x, sy * y); };
    const double mid = V(17) / 2 - V(14);
    make(1, 0, 0);
    make(2, -V(40), 0);
    make(3, -V(40), V(18) / 2);
    make(4, -V(40) + S, V(18) / 2);
    make(5, -V(13) / 2, mid - V(15));
    make(6, -V(13) / 2, mid);
    make(7, V(13) / 2, mid);
    make(8, V(13) / 2, mid - V(15));
    make(9, V(40) - S, V(18) / 2);
    make(10, V(41), V(18) / 2);
    make(11, V(41), 0);
    make(12, -V(40), V(19) / 2);
    make(13, -V(30) / 2, V(19) / 2);
    make(14, -V(22) / 2, V(18) / 2);
    make(15, -V(22) / 2, bottom ? mid : mid - V(15));
    make(16, V(22) / 2, V(18) / 2);
    make(17, V(22) / 2, bottom ? mid : mid - V(15));
    make(18, V(30) / 2, V(19) / 2);
    make(19, V(41) - V(32) + (V(19) - V(18)) / 2, V(19) / 2);
    make(20, V(41) - V(32), V(18) / 2);
    make(21, V(41) - V(54), V(18) / 2);
    make(22, V(41) - V(54), V(20) / 2);
    make(23, V(41), V(20) / 2);
    make(24, -V(71) - V(35) / 2, 0);
    make(25, -V(71) - V(35) / 2, V(19) / 2);
    make(26, -V(71) + V(35) / 2, V(19) / 2);
    make(27, -V(71) + V(35) / 2, 0);
    make(28, 0, mid);
    make(29, -V(30) / 2, V(34) / 2);
    make(30, -V(30) / 2 - t, V(34) / 2);
    make(31, -V(30) / 2 - t - 3, V(34) / 2);
    make(32, -V(30) / 2 - 3, V(19) / 2);
    make(33, -V(30) / 2 - t - 3, bottom ? -V(34) / 2 : 0);
    make(34, -V(30) / 2 + V(29), V(18) / 2);
    make(35, -V(30) / 2 + V(29), V(34) / 2);
    make(36, -V(30) / 2 + V(29) + t, V(34) / 2);
    make(37, 0, V(34) / 2);
    make(38, V(41) - V(32), 0);
    make(39, V(41) - V(32), V(34) / 2);
    make(40, V(65) - V(29) / 2, V(19) / 2);
    make(41, V(65) - V(29) / 2, V(34) / 2);
    make(42, V(65) - V(29) / 2 - t, V(34) / 2);
    make(43, (V(35) + V(72)) / 2 + 3, V(34) / 2);
    make(44, (V(35) + V(72)) / 2 + 3 + t, V(19) / 2);
    make(45, (V(35) + V(72)) / 2 + 3, 0);
    make(46, V(65) + V(29) / 2, V(34) / 2);
    make(47, V(65) + V(29) / 2, V(19) / 2);
    if (bottom) {
        // View 6's own points, given in its frame (make() negates y back).
        make(48, V(41) - V(27), V(18) / 2);
        make(49, V(65) + V(29) / 2 + t, V(34) / 2);
        make(50, V(41) - V(50), V(18) / 2);
        make(51, V(41) - V(50), 0);
        make(52, -V(30) / 2 - t - 3, -mid);
        make(53, -V(30) / 2 - t - 3, -(V(34) / 2 - 2));
        make(54, 0, -(V(34) / 2 - 2));
        make(55, -V(30) / 2 - t - 3, -(V(19) / 2 - 2));
        make(56, 0, -(V(19) / 2 - 2));
    }
    make(57, V(70) / 2, 0);
    const int32_t P58 = at(R, -V(24) / 2, V(67) / 2), P59 = at(R, V(24) / 2, V(67) / 2);
    const int32_t P60 = at(R, -V(24) / 2, -V(67) / 2), P61 = at(R, V(24) / 2, -V(67) / 2);
    const int32_t P62 = at(R, -V(24) / 2, V(68) / 2), P63 = at(R, V(24) / 2, -V(68) / 2);
    if (bottom) {
        make(64, V(71) - V(35) / 2, V(19) / 2);
        make(65, V(35) / 2 - V(71), -V(19) / 2);
        make(66, -V(30) / 2 - t - 3, -V(19) / 2);
        make(67, V(30) / 2 - V(29), V(18) / 2);
    }
    const int32_t X1 = line(P[1], P[28]), X2 = line(P[2], P[11]);
    std::vector<int32_t> chain;
    for (int i = 2; i < 11; ++i) chain.push_back(line(P[i], P[i + 1]));

    Edges e2(w), e3(w), e4(w), e5(w), e6(w);
    if (!bottom) {
        e2.line(P[12], P[13]);
        e2.line(P[13], P[14]);
        e2.line(P[14], P[15]);
        e2.line(P[14], P[16]);
        e2.line(P[16], P[17]);
        e2.line(P[16], P[18]);
        e2.line(P[18], P[19]);
        e2.line(P[19], P[20]);
        e2.line(P[20], P[38]);
    } else {
        e5.line(P[13], P[14]);
        e5.line(P[14], P[15]);
        e5.line(P[34], P[67]);
        e5.line(P[16], P[17]);
        e5.line(P[16], P[18]);
        e2.line(P[12], P[26]);
        e2.line(P[64], P[19]);
        e2.line(P[19], P[20]);
        e2.line(P[48], P[39]);
    }
    const int32_t a = e2.line(P[21], P[22]), b = e2.line(P[22], P[23]);
    e2.round(a, b, V(54));
    e2.line(P[40], P[41], 2);
    if (slanted) {
        const int32_t c = e2.line(P[41], P[42]), d = e2.line(P[42], P[40]);
        e2.round(c, d, 2);
    }
    e2.line(P[43], P[44]);
    e2.line(P[43], P[45]);
    e2.line(P[46], P[47], 2);
    e2.line(P[39], P[43]);
    if (bottom) {
        if (slanted) {
            const int32_t g = e2.line(P[47], P[49]), h = e2.line(P[49], P[46]);
            e2.round(g, h, 2);
        }
        e2.line(P[39], P[38]);
        e2.line(P[50], P[51]);
        edgesOfTheArm(e4, P);
        pocket(e3, P, slanted);
        const int32_t i = e6.line(P[52], P[53]), j = e6.line(P[53], P[54]);
        e6.round(i, j, 2);
        e6.line(P[55], P[56]);
        e6.line(P[26], P[13]);
        e6.line(P[65], P[66]);
    } else {
        // E3: the pocket with the arm's edges between its first line and the rest; E4 once more.
        for (Edges* e : {&e3, &e4}) {
            const int32_t first = e->line(P[13], P[29], 2);
            (void)first;
            edgesOfTheArm(*e, P);
            const int32_t p = slanted ? e->line(P[29], P[30]) : 0;
            e->line(P[29], P[37]);
            const int32_t q = slanted ? e->line(P[30], P[13]) : 0, r = e->line(P[30], P[31]);
            if (slanted) e->round(p, q, 2);
            const int32_t s = e->line(P[31], P[32]);
            e->line(P[31], P[33]);
            e->round(r, s, 2);
            e->line(P[34], P[35], 2);
            if (slanted) {
                const int32_t u = e->line(P[35], P[36]), x = e->line(P[36], P[34]);
                e->round(u, x, 2);
            }
        }
    }

    const int32_t GO = openGroup();
    mirror(gather(chain), X2);
    closeGroup(GO);
    contourSilhouette(GO);
    const int32_t GM = openGroup();
    mirror(gather(e2.ids), X2);
    mirror(gather(e3.ids), X1);
    const int32_t G4 = gather(e4.ids), M4 = mirror(G4, X2);
    if (bottom) mirror(G4, X1);
    mirror(M4, X1);
    if (bottom) {
        gather(e5.ids);
        mirror(gather(e6.ids), X1);
    }
    closeGroup(GM);
    fixAll({GO, GM});

    centreLine(P[57], kSingle0p9 * V(41), 0, 1);
    centreLine(R, 0, V(17) / 2 + 3, 3);
    if (IsVariant(call.code, {"8  ", "6O ", "6UO"})) {
        for (int32_t hole : {P58, P59, P60, P61}) {
            int32_t p = hole, mode = 0, lineWidth = 2, ff = f, ww = w, group = 0;
            double dc = kSingle0p8 * V(74), dn = V(74);
            THREAD_END_VIEW(&p, &dc, &dn, &mode, &ff, &ww, &lineWidth, &group);
            fix(group);
            centreLine(hole, V(74), V(74), 2);
        }
        for (int32_t small : {P62, P63}) {
            int32_t p = small, mode = 2, ff = f, ww = w, group = 0;
            double D = 12;
            CIR_CENTER_LINES(&p, &D, &mode, &ff, &ww, &group);
            fix(group);
        }
    }
    setDefaults(f, w);
}

}  // namespace

void IVTOAN1KT2_VIEW3(const An1View& call) { sideStubViews36(call, false); }
void IVTOAN1KT2_VIEW6(const An1View& call) { sideStubViews36(call, true); }

}  // namespace tivrend::to
