// IVSYAHKT front and rear views: the disc outline with its flats (and the third flat for
// "Pos.2"), the hub and its slots, the rim slot by K1 and K2 with its mirror image about the x
// axis, one lug pointing to -x, and the rear view's outline with the third flat on the -x side.
#include <cmath>
#include <cstdint>
#include <vector>

#include "ah.h"
#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::sy::ah {

namespace {

int32_t constr = draw2d::kConstruction;

// A copy of the entity turned about the point by the angle (degrees).
int32_t turnedCopy(int32_t entity, int32_t point, double degrees) {
    double zero = 0;
    return DUPROT(&entity, &point, &degrees, &zero, &zero, &constr);
}

// The fillet-free arc of the radius through the three points' circle (ARCR3P).
int32_t arcR3P(double r, int32_t a, int32_t b, int32_t c) { return ARCR3P(&r, &a, &b, &c, &constr); }

// The disc outline from X3 over X1 and X2 to X4 and back to X3, the third flat between X5 and X6
// for "Pos.2", open between X2 and X4 for another POS: its group. A disc without flats (flats at
// or past its rim) has X1 = X2 and X3 = X4 on its rim.
int32_t discOutline(double r, int32_t V, const int32_t X[7], const Texts& t, bool flats) {
    const int32_t g = draw2d::openGroup();
    draw2d::arc(r, X[3], X[1], V);
    if (flats) draw2d::line(X[1], X[2]);
    if (t.pos1()) {
        draw2d::arc(r, X[2], X[4], V);
    } else if (t.pos2()) {
        draw2d::arc(r, X[2], X[5], V);
        draw2d::line(X[5], X[6]);
        draw2d::arc(r, X[6], X[4], V);
    }
    if (flats) draw2d::line(X[4], X[3]);
    draw2d::closeGroup(g);
    return g;
}

// The crossings the views take with the disc and the hub must exist; refused before anything is
// drawn.
void checkFlats(const char* routine, const Values& v, double thirdFlatWithin, const char* within) {
    if (!(std::abs(v.E) < thirdFlatWithin / 2))
        Refuse(routine, "the third flat E = " + Num(v.E) + " must cut the " + within + " = " + Num(thirdFlatWithin));
}
void checkView2(const Values& v) {
    // A third flat past the hub's near side leaves the hub whole (drawn as its circle); one past its
    // far side would cut the hub away from the disc's centre.
    checkFlats("IVSYAHKT_VIEW2", v, v.D1, "disc D1");
    if (!(v.E > -v.D2 / 2))
        Refuse("IVSYAHKT_VIEW2",
               "the third flat E = " + Num(v.E) + " must lie beyond the hub's far side -D2/2 = " + Num(-v.D2 / 2));
    if (!(v.B < v.D1))
        Refuse("IVSYAHKT_VIEW2_B", "the lugs B = " + Num(v.B) + " must be narrower than the disc D1 = " + Num(v.D1));
}

}  // namespace

void checkThirdFlat(const Values& v) { checkFlats("IVSYAHKT_VIEW2", v, v.D1, "disc D1"); }

void checkHubSlots(const Values& v) {
    if (!(v.B2 < v.D2))
        Refuse("IVSYAHKT_VIEW2", "the hub slots V(22) = " + Num(v.B2) + " must be narrower than the hub V(12) = " +
                                     Num(v.D2) + ": their sides start on its circle");
}

namespace {

void centreCross(int32_t C0, const Values& v) { draw2d::centreLine(C0, 0.55 * v.D1, 0.55 * v.S, 2); }

}  // namespace

void view2(Pen pen, int32_t P, const Values& v, const Texts& t, const std::function<void()>& raise) {
    checkView2(v);
    draw2d::setDefaults(pen.F, pen.W);
    const double r1 = v.D1 / 2, s = v.S / 2, b = v.B / 2;
    auto pt = [P](double x, double y) { return draw2d::at(P, x, y); };
    const int32_t C0 = pt(0, 0), A1 = pt(r1, 0), A2 = pt(-r1, 0);
    const int32_t F1 = pt(0, s), F2 = pt(-r1, s), F3 = pt(r1, s), F4 = pt(0, -s), F5 = pt(-r1, -s), F6 = pt(r1, -s);
    const int32_t G1 = pt(v.E, 0), G2 = pt(v.E, r1), G3 = pt(v.E, -r1);
    const int32_t N1 = pt(0, v.B2 / 2), N2 = pt(-v.D4 / 2, v.B2 / 2), N3 = pt(-v.D4 / 2, 1.05 * v.B2 / 2);
    const int32_t S[6] = {0, pt(0, v.D3 / 2 - b), pt(-b, v.D3 / 2), pt(-b, r1), pt(b, v.D3 / 2), pt(b, r1)};
    const int32_t V = draw2d::normalAt(C0, -1.0);
    const int32_t M = draw2d::line(A1, A2);
    const int32_t K1 = draw2d::circle(r1, V), K2 = draw2d::circle(v.D2 / 2, V);
    const int32_t LG2 = draw2d::line(G1, G2), LG3 = draw2d::line(G1, G3);
    const bool cutsHub = v.E < v.D2 / 2, flats = v.S < v.D1;
    // The slots' sides run from the hub's circle to their bottom D4/2 about the centre, out on the
    // disc or into the hub: the side's line reaches the circle either way.
    const bool slotsReachHub = v.D4 * v.D4 >= v.D2 * v.D2 - v.B2 * v.B2;
    const int32_t X[10] = {0,
                           flats ? draw2d::crossing(draw2d::line(F1, F2), K1) : F1,
                           flats ? draw2d::crossing(draw2d::line(F1, F3), K1) : F1,
                           flats ? draw2d::crossing(draw2d::line(F4, F5), K1) : F4,
                           flats ? draw2d::crossing(draw2d::line(F4, F6), K1) : F4,
                           draw2d::crossing(LG2, K1),
                           draw2d::crossing(LG3, K1),
                           cutsHub ? draw2d::crossing(LG2, K2) : 0,
                           cutsHub ? draw2d::crossing(LG3, K2) : 0,
                           draw2d::crossing(draw2d::line(N1, slotsReachHub ? N2 : pt(-v.D2 / 2, v.B2 / 2)), K2)};
    const int32_t N4 = draw2d::mirror(X[9], M), N5 = draw2d::mirror(N2, M), N6 = draw2d::mirror(N3, M);
    int32_t T[6] = {};
    for (int i = 1; i <= 5; ++i) T[i] = turnedCopy(S[i], C0, -v.W1);

    // The rim slot's ends: on the outer circle, the upper flat or the third flat by K1 and K2.
    const bool k1 = t.K1 == '0' || t.K1 == '1', k2 = t.K2 == '0' || t.K2 == '1' || t.K2 == '2';
    const bool slot = k1 && k2 && !(t.K1 == '0' && t.K2 == '0');
    int32_t Y1 = 0, Y2 = 0, Y3 = 0, Q = 0;
    if (slot) {
        const int32_t U = draw2d::line(T[2], T[3]), W = draw2d::line(T[5], T[4]);
        Q = draw2d::line(X[5], X[6]);
        Y1 = draw2d::crossing(U, t.K1 == '1' && flats ? draw2d::line(X[1], X[2]) : K1);
        if (t.K2 == '2')
            Y3 = draw2d::crossing(Q, arcR3P(b, T[4], T[2], T[1]));
        else
            Y2 = draw2d::crossing(W, t.K2 == '1' ? Q : K1);
    }

    const int32_t Go = discOutline(r1, V, X, t, flats);
    const int32_t C1 = draw2d::contour(Go);
    const int32_t Gh = draw2d::openGroup();
    if (t.pos1() || (t.pos2() && !cutsHub)) draw2d::circle(v.D2 / 2, V);
    if (t.pos2() && cutsHub) draw2d::arc(v.D2 / 2, X[8], X[7], V);
    draw2d::closeGroup(Gh);
    const int32_t Gs = draw2d::openGroup();
    draw2d::line(N4, N5);
    draw2d::line(N6, N3);
    draw2d::line(N2, X[9]);
    draw2d::closeGroup(Gs);
    std::vector<int32_t> slots{Gs};
    if (t.pos1() || t.pos2())
        for (double a : {90.0, 270.0, 180.0})
            if (t.pos1() || a != 180.0) slots.push_back(turnedCopy(Gs, C0, a));
    centreCross(C0, v);
    draw2d::silhouette(C1);
    draw2d::fixAll({Go, Gh});
    if (t.pos1() || t.pos2()) draw2d::fixAll(slots);

    if (t.K1 == '0' && t.K2 == '0') return;
    raise();
    if (!slot) return;
    const int32_t G4 = draw2d::openGroup();
    draw2d::line(T[2], Y1);
    if (t.K2 == '2') {
        draw2d::arcThrough(Y3, T[1], T[2]);
    } else {
        draw2d::line(Y2, T[4]);
        draw2d::arcThrough(T[4], T[1], T[2]);
    }
    draw2d::closeGroup(G4);
    const int32_t G5 = draw2d::openGroup();
    if (t.K2 == '2') {
        draw2d::line(Y1, X[5]);
        draw2d::line(X[5], Y3);
    } else {
        draw2d::line(Y1, Y2);
    }
    draw2d::closeGroup(G5);
    const int32_t C2 = draw2d::contour({G4, G5});
    const int32_t G4m = draw2d::mirror(G4, M), G5m = draw2d::mirror(G5, M);
    const int32_t C3 = draw2d::contour({G4m, G5m});
    draw2d::silhouette(C2);
    draw2d::silhouette(C3);
    draw2d::fix(G4);
    draw2d::fix(G4m);
}

void view2Lug(Pen pen, int32_t P, double type, const Values& v) {
    draw2d::setDefaults(pen.F, pen.W);
    const double b = v.B / 2, h = -v.D3 / 2;
    auto pt = [P](double x, double y) { return draw2d::at(P, x, y); };
    const int32_t C0 = pt(0, 0), H0 = pt(h, 0);
    const int32_t P1 = pt(0, b), P2 = pt(-v.D1 / 2, b), P3 = pt(0, -b), P4 = pt(-v.D1 / 2, -b);
    const int32_t P5 = pt(h, b), P6 = pt(h, -b);
    const int32_t V0 = draw2d::normalAt(C0, -1.0), V1 = draw2d::normalAt(H0, -1.0);
    const int32_t K = draw2d::circle(v.D1 / 2, V0);
    const int32_t Y1 = draw2d::crossing(draw2d::line(P1, P2), K), Y2 = draw2d::crossing(draw2d::line(P3, P4), K);
    const bool holeOnly = type == 50.0;

    const int32_t G1 = draw2d::openGroup();
    if (holeOnly) {
        draw2d::circle(v.D5 / 2, V1);
    } else {
        draw2d::line(Y1, P5);
        draw2d::arc(b, P5, P6, V1);
        draw2d::line(P6, Y2);
    }
    draw2d::closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    if (!holeOnly) draw2d::line(Y2, Y1);
    draw2d::closeGroup(G2);
    const int32_t C = draw2d::contour({G1, G2});
    const int32_t G3 = draw2d::openGroup();
    if (!holeOnly) draw2d::circle(v.D5 / 2, V1);
    draw2d::closeGroup(G3);
    draw2d::centreLine(H0, 0.65 * v.D5, 0.65 * v.D5, 2);
    draw2d::silhouette(C);
    draw2d::fix(G1);
    if (!holeOnly) draw2d::fix(G3);
}

void view7(Pen pen, int32_t P, const Values& v, const Texts& t) {
    checkFlats("IVSYAHKT_VIEW7", v, v.D1, "disc D1");
    draw2d::setDefaults(pen.F, pen.W);
    const double r1 = v.D1 / 2, s = v.S / 2;
    auto pt = [P](double x, double y) { return draw2d::at(P, x, y); };
    const int32_t C0 = pt(0, 0);
    const int32_t V = draw2d::normalAt(C0, 1.0);
    const int32_t K = draw2d::circle(r1, V);
    const int32_t F1 = pt(0, s), F4 = pt(0, -s), G1 = pt(-v.E, 0);
    const bool flats = v.S < v.D1;
    const int32_t X[7] = {0,
                          flats ? draw2d::crossing(draw2d::line(F1, pt(r1, s)), K) : F1,
                          flats ? draw2d::crossing(draw2d::line(F1, pt(-r1, s)), K) : F1,
                          flats ? draw2d::crossing(draw2d::line(F4, pt(r1, -s)), K) : F4,
                          flats ? draw2d::crossing(draw2d::line(F4, pt(-r1, -s)), K) : F4,
                          draw2d::crossing(draw2d::line(G1, pt(-v.E, r1)), K),
                          draw2d::crossing(draw2d::line(G1, pt(-v.E, -r1)), K)};
    const int32_t G = discOutline(r1, V, X, t, flats);
    const int32_t C = draw2d::contour(G);
    centreCross(C0, v);
    draw2d::silhouette(C);
    draw2d::fix(G);
}

}  // namespace tivrend::sy::ah
