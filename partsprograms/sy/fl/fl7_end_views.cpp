// IVSYFL7KT front (2) and rear (7) views, along the axis. Front: the flange and the four lugs, the
// arm plate turned by -S40 one level in front, the notched disc with its holes in front of all;
// every other size than 120 adds four bosses on a level of their own and joins two pairs of
// notches by cut-outs about a centre at radius 36. Rear: the flange, the disc's outline with four
// ears and the threaded holes at the lugs, then the notches with the holes in front. The pieces
// repeat by quarter turns about O, each copy made from the one before.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "fl7.h"
#include "fl_draw.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;

int32_t pointOnEnd(int32_t entity) {
    int32_t e = entity, mode = kConstruction;
    return PNTEEN(&e, &mode);
}
int32_t lineAlong(int32_t P, double length, int32_t direction) {
    int32_t p = P, v = direction, mode = kConstruction;
    return LINPLD(&p, &length, &v, &mode);
}
// The hole of diameter S13 at P with its centre lines (the caller has turned them).
int32_t hole(int32_t P, double S13, int32_t F, int32_t W) {
    int32_t p = P, both = 2, f = F, w = W, group = 0;
    CIR_CENTER_LINES(&p, &S13, &both, &f, &w, &group);
    return group;
}

// The notch of the disc S20 at the hole H: its bottom vertex P0 √2 S41 towards O, the first flank
// from P0 through the tangent point of the circle S41 about H (on the counterclockwise side of
// H -> P0) to the rim at K1, the second flank to K1 mirrored about the radial line at K2. Where the
// tangent points lie on the rim or past it (fl7NotchBites), the notch is the circle S41's arc on O's
// side between its crossings K1 and K2 with the rim, and has no flanks; where that circle lies on the
// rim or beyond it (fl7NotchMisses, the flange 120 alone) there is no notch.
struct Notch {
    int32_t H, VH, C20, P0 = 0, K1 = 0, K2 = 0;
    bool bite, miss;
    double S41;
    Notch(int32_t O, int32_t Z, double hx, double hy, double S20, double S41)
        : bite(fl7NotchBites(2 * std::hypot(hx, hy), S20, S41)), miss(fl7NotchMisses(2 * std::hypot(hx, hy), S20, S41)),
          S41(S41) {
        H = at(O, hx, hy);
        VH = normalAt(H);
        C20 = circle(S20 / 2, Z);
        if (miss) return;
        if (bite) {
            // Along the hole's radial line u, d out; across it on the first flank's side, e.
            const double a = std::hypot(hx, hy), R = S20 / 2, ux = hx / a, uy = hy / a;
            const double d = (a * a + R * R - S41 * S41) / (2 * a), e = std::sqrt(std::max(0.0, R * R - d * d));
            K1 = at(O, d * ux + e * uy, d * uy - e * ux);
            K2 = at(O, d * ux - e * uy, d * uy + e * ux);
            return;
        }
        const double q = std::sqrt(S41 * S41 + S41 * S41);
        P0 = pointOnEnd(lineAlong(H, q, vector(H, O)));
        const int32_t C41 = circle(S41, VH);
        int32_t p0 = P0, c41 = C41, mode = kConstruction;
        const int32_t T = pointOnEnd(LINPTC(&p0, &c41, &mode));
        K1 = draw2d::crossing(C20, lineAlong(P0, S20, vector(P0, T)));
        K2 = mirror(K1, draw2d::line(H, O));
    }
    // The two flanks joined by the fillet S41 at the bottom, or the bite's arc.
    void flanks() const {
        if (bite)
            arc(S41, K2, K1, VH);
        else
            draw2d::fillet(draw2d::line(K1, P0), draw2d::line(P0, K2), S41);
    }
};

// The first flange, lugs and arm plate of the front views; `bosses` draws the bosses S32 into the
// lugs' group (S18 = 120), else the caller draws them as silhouettes.
struct Fl7Front {
    int32_t O, W, F;
    double S11, S12, S13, S18, S20, S25, S28, S32, S34, S36, S40, S41, S42;
    double* VV;
    double hx() const { return -S12 / 2 * std::sin(S40 * kRad); }
    double hy() const { return S12 / 2 * std::cos(S40 * kRad); }
    int32_t Zp = 0, Zm = 0, L = 0;

    void start() {
        setDefaults(F, W);
        double x = 0, y = 0, z = 0;
        int32_t o = O;
        CARPNT(&o, &x, &y, &z);
        Zp = normalAt(O);
        Zm = normalAt(O, -1.0);
        int32_t w = W, f = F, o2 = O;
        double d = S18;
        SIL_CIRCLE(&w, &f, &o2, &d);
    }
    void lugs(bool bosses) {
        const int32_t H = at(O, hx(), hy()), VH = normalAt(H);
        const int32_t C36 = circle(S36 / 2, Zp);
        L = at(O, -S25 / 2 * std::sin(S34 * kRad), S25 / 2 * std::cos(S34 * kRad));
        const int32_t VL = normalAt(L), C11 = circle(S11, VL);
        const int32_t C25a = circle(S25 / 2, Zp), C25b = circle(S25 / 2, Zm);
        const int32_t X1 = draw2d::crossing(C25a, C11), X2 = draw2d::crossing(C11, C25b);
        const int32_t N1 = foot(X1, C36), N2 = foot(X2, C36);
        const int32_t G1 = draw2d::openGroup();
        draw2d::line(X1, N1);
        draw2d::line(X2, N2);
        arc(S11, X1, X2, VL);
        if (bosses) circle(S32, VH);
        closeGroup(G1);
        fixAll(fourOf(G1, O, 90));
    }
    void armPlate() {
        TurnSystem(-S40, 0, 0);
        nextLevel(VV);
        const double h = (S28 + 50) / 2, s = std::sqrt(2 * S28 * (2 * S28) * 0.5);
        const int32_t A0 = normalAt(O), C36p = circle(S36 / 2, A0);
        const int32_t LM = draw2d::line(O, at(O, S42, 0));
        const int32_t M3 = at(O, S42, -h), M4 = draw2d::crossing(C36p, draw2d::line(at(O, 0, -h), M3));
        const int32_t M5 = mirror(M3, LM), M6 = mirror(M4, LM);
        const int32_t M7 = at(M6, -s, s);
        const double r = S36 / 2, m = std::sqrt(r * r - h * h);
        // The second flank comes back to the circle at M9 or, where it meets the edge's line y = h
        // at B, at or past the circle's crossing Bm = (-m, h) with it, the nose stands over the
        // whole cap above the edge, its base running on along the edge to the circle. Where that
        // flank x - y = c cuts the cap, the cap's arc between its crossings X1, X2 stands out over it.
        // A nose whose apex stays within the circle stands out nowhere: the arm goes without it,
        // the circle running on from the upper edge round to the lower one.
        const bool nose = fl7NoseStandsOut(S28, S36), back = s < m;
        const int32_t M9 = nose && back ? draw2d::crossing(C36p, draw2d::line(M7, at(M7, -s, -s))) : 0;
        const double c = m - h - 2 * s, room = 2 * r * r - c * c;
        const double u1 = room > 0 ? (c + std::sqrt(room)) / 2 : 0, u2 = room > 0 ? (c - std::sqrt(room)) / 2 : 0;
        const bool cap = nose && !back && room > 0 && u2 > m - 2 * s && u1 < m - s;
        const int32_t B = !nose || back ? 0 : at(O, m - 2 * s, h), Bm = !nose || back ? 0 : at(O, -m, h);
        const int32_t X1 = cap ? at(O, u1, u1 - c) : 0, X2 = cap ? at(O, u2, u2 - c) : 0;
        const int32_t G2 = draw2d::openGroup();
        const int32_t E5 = draw2d::line(M4, M3), E6 = draw2d::line(M3, M5), E7 = draw2d::line(M5, M6);
        const int32_t E8 = nose ? draw2d::line(M6, M7) : 0, E9 = nose ? draw2d::line(M7, back ? M9 : cap ? X1 : B) : 0;
        if (!nose) {
            arc(r, M6, M4, A0);
        } else if (back) {
            arc(r, M9, M4, A0);
        } else {
            if (cap) {
                arc(r, X1, X2, A0);
                draw2d::line(X2, B);
            }
            if (2 * s - 2 * m > 1e-9) draw2d::line(B, Bm);
            arc(r, Bm, M4, A0);
        }
        draw2d::fillet(E5, E6, 2);
        draw2d::fillet(E6, E7, 2);
        if (nose) draw2d::fillet(E8, E9, 2);
        closeGroup(G2);
        const int32_t C2 = circle(S36 / 2 - 2, A0);
        silhouette(G2);
        fixAll({G2, C2});
        TurnSystem(S40, 0, 0);
        nextLevel(VV);
    }
    // The holes and their centre lines turned with them, then `more` (the cut-outs' holes).
    std::vector<int32_t> holes(int32_t H) const {
        TurnSystem(S40, 0, 0);
        std::vector<int32_t> J = fourOf(hole(H, S13, F, W), O, 90);
        return J;
    }
    void crosses() const {
        cross(O, 0.55 * S18);
        TurnSystem(S34, 0, 0);
        int32_t l = L;
        cross(l, 1.2 * S11);
        for (int i = 0; i < 3; ++i) {
            l = turned(l, O, 90);
            cross(l, 1.2 * S11);
        }
        TurnSystem(-S34, 0, 0);
    }
};

// The notched disc of IVSYFL7KT_VIEW2: four notches and the rim between them.
void notchedDisc(Fl7Front& v) {
    const Notch n(v.O, v.Zp, v.hx(), v.hy(), v.S20, v.S41);
    std::vector<int32_t> ids;
    if (n.miss) {
        ids.push_back(circle(v.S20 / 2, v.Zp));  // the whole disc, the holes past its rim
    } else {
        const int32_t K3 = turned(n.K1, v.O, 90);
        const int32_t G3 = draw2d::openGroup();
        n.flanks();
        arc(v.S20 / 2, n.K2, K3, v.Zp);
        closeGroup(G3);
        ids = fourOf(G3, v.O, 90);
    }
    for (int32_t j : v.holes(n.H)) ids.push_back(j);
    TurnSystem(-v.S40, 0, 0);
    fixAll(ids);
}

// The notched disc of IVSYFL7KT_VIEW2_B: the notch at H joined to the next one counterclockwise
// by a cut-out about S0 at radius 36, and the whole turned by a half turn.
void cutOutDisc(Fl7Front& v) {
    const Notch n(v.O, v.Zp, v.hx(), v.hy(), v.S20, v.S41);
    const int32_t K3 = turned(n.K1, v.O, 90);
    const double c = std::cos(v.S40 * kRad), s = std::sin(v.S40 * kRad);
    const int32_t S0 = at(v.O, -36 * c, 36 * s), VS = normalAt(S0, -1.0), CS = circle(v.S41, VS);
    const int32_t H2 = turned(n.H, v.O, 90), VH2 = vector(H2, turned(at(n.H, 0, 0, 1), v.O, 90));
    const int32_t K1b = turned(n.K1, v.O, 90), P0b = turned(n.P0, v.O, 90), K2b = turned(n.K2, v.O, 90);
    const int32_t Fb = draw2d::fillet(draw2d::line(K1b, P0b), draw2d::line(P0b, K2b), v.S41);
    const int32_t Q1 = draw2d::crossing(CS, Fb), Q2 = pointOnEnd(Fb);
    const int32_t Q3 = draw2d::crossing(circle(36, v.Zp), CS), Q4 = foot(Q3, n.C20);
    const int32_t K4 = turned(K3, v.O, 90);
    const int32_t G3 = draw2d::openGroup();
    n.flanks();
    arc(v.S20 / 2, n.K2, Q4, v.Zp);
    draw2d::line(Q4, Q3);
    arc(v.S41, Q3, Q1, VS);
    arc(v.S41, Q2, Q1, VH2);
    draw2d::line(Q2, K2b);
    arc(v.S20 / 2, K2b, K4, v.Zp);
    closeGroup(G3);
    std::vector<int32_t> ids{G3, turned(G3, v.O, 180)};
    for (int32_t j : v.holes(n.H)) ids.push_back(j);
    const int32_t J5 = hole(S0, v.S13, v.F, v.W);
    ids.push_back(J5);
    ids.push_back(turned(J5, v.O, 180));
    TurnSystem(-v.S40, 0, 0);
    fixAll(ids);
}

// The arm plate's fixed width term 50 does not scale with the part: its half width (S28 + 50)/2
// must lie inside the plate circle S36/2 (at it, the edges touch the circle). Its second flank comes back to the circle
// or, past it, to the edge's line, which runs on to the circle (the front views).
void refuseArmOffPlate(const char* routine, double S28, double S36) {
    const double r = S36 / 2, h = (S28 + 50) / 2;
    if (!(h <= r))
        Refuse(routine, "the arm's half width (V(28) + 50)/2 = " + Num(h) + " with V(28) = " + Num(S28) +
                            " must be at most the plate circle's radius V(36)/2 = " + Num(r));
}

// The cut-outs that join two notches for flanges other than 120 lie about a centre at the fixed
// radius 36, which does not scale with the part: the notch's bottom arc S41 about the hole circle's
// radius S12/2 must meet the cut-out's arc S41 about that centre, so S12/2 lies less than 2 x S41
// from 36.
void refuseCutOutApart(const char* routine, double S12, double S41) {
    const double apart = std::fabs(S12 / 2 - 36);
    if (!(apart < 2 * S41))
        Refuse(routine, "the hole circle's radius S12/2 = " + Num(S12 / 2) + " lies " + Num(apart) +
                            " from the cut-outs' centre at the fixed radius 36, not less than 2 x S41 = " +
                            Num(2 * S41) + ", so the notches' arcs S41 and the cut-outs' do not meet");
}

void front(Fl7Front v, bool small, const char*) {
    v.start();
    v.lugs(small);
    if (!small) {
        nextLevel(v.VV);
        const int32_t H = at(v.O, v.hx(), v.hy());
        for (int32_t Hk : fourOf(H, v.O, 90)) {
            int32_t w = v.W, f = v.F, p = Hk;
            double d = 2 * v.S32;
            SIL_CIRCLE(&w, &f, &p, &d);
        }
    }
    v.armPlate();
    if (small)
        notchedDisc(v);
    else
        cutOutDisc(v);
    v.crosses();
}

// The rear views: x mirrored, so the hole H lies at S40 and the threaded hole L at S34 from +y
// clockwise; the ears and threads repeat clockwise, the notches and holes counterclockwise.
struct Rear {
    int32_t O, W, F;
    double S12, S13, S18, S20, S25, S27, S34, S36, S38, S40, S41;
    double* VV;
    double hx() const { return S12 / 2 * std::sin(S40 * kRad); }
    double hy() const { return S12 / 2 * std::cos(S40 * kRad); }
};

void rear(const Rear& v, bool small, const char*) {
    setDefaults(v.F, v.W);
    double x = 0, y = 0, z = 0;
    int32_t o = v.O;
    CARPNT(&o, &x, &y, &z);
    const int32_t Zp = normalAt(v.O), Zm = normalAt(v.O, -1.0);
    {
        int32_t w = v.W, f = v.F, p = v.O;
        double d = v.S18;
        SIL_CIRCLE(&w, &f, &p, &d);
    }
    const int32_t L = at(v.O, v.S25 / 2 * std::sin(v.S34 * kRad), v.S25 / 2 * std::cos(v.S34 * kRad));
    std::vector<int32_t> ids;
    if (v.S12 / 2 + v.S38 > v.S20 / 2) {
        const int32_t H = at(v.O, v.hx(), v.hy()), VH = normalAt(H);
        const int32_t C20a = circle(v.S20 / 2, Zp), C20b = circle(v.S20 / 2, Zm), C38 = circle(v.S38, VH);
        const int32_t Y1 = draw2d::crossing(C20a, C38), Y2 = draw2d::crossing(C20b, C38), Y3 = turned(Y2, v.O, -90);
        const int32_t G1 = draw2d::openGroup();
        arc(v.S38, Y1, Y2, VH);
        arc(v.S20 / 2, Y1, Y3, Zm);
        closeGroup(G1);
        ids = fourOf(G1, v.O, -90);
    } else {
        // Ears that end within the disc's rim leave its outline a whole circle.
        ids.push_back(circle(v.S20 / 2, Zm));
    }
    TurnSystem(-v.S34, 0, 0);
    int32_t l = L, both = 2, f = v.F, w = v.W, two = 2, T1 = 0;
    double dc = v.S27, dn = 0.85 * v.S27;
    THREAD_END_VIEW(&l, &dc, &dn, &both, &f, &w, &two, &T1);
    for (int32_t t : fourOf(T1, v.O, -90)) ids.push_back(t);
    TurnSystem(v.S34, 0, 0);
    fixAll(ids);

    nextLevel(v.VV);
    const Notch n(v.O, Zp, v.hx(), v.hy(), v.S20, v.S41);
    std::vector<int32_t> level2;
    if (small && n.miss) {
        // No notches: the holes alone, past the disc's rim.
    } else if (small) {
        const int32_t G2 = draw2d::openGroup();
        n.flanks();
        closeGroup(G2);
        level2 = fourOf(G2, v.O, 90);
    } else {
        const double c = std::cos(v.S40 * kRad), s = std::sin(v.S40 * kRad);
        const int32_t S0 = at(v.O, 36 * c, 36 * s), VS = normalAt(S0, -1.0), CS = circle(v.S41, VS);
        const int32_t H2 = turned(n.H, v.O, -90), VH2 = vector(H2, turned(at(n.H, 0, 0, 1), v.O, -90));
        const int32_t K1c = turned(n.K1, v.O, -90), P0c = turned(n.P0, v.O, -90), K2c = turned(n.K2, v.O, -90);
        const int32_t Fc = draw2d::fillet(draw2d::line(K2c, P0c), draw2d::line(P0c, K1c), v.S41);
        const int32_t Q1 = draw2d::crossing(CS, Fc), Q2 = pointOnEnd(Fc);
        const int32_t Q3 = draw2d::crossing(circle(36, Zm), CS), Q4 = foot(Q3, n.C20);
        const int32_t G2 = draw2d::openGroup();
        n.flanks();
        draw2d::line(Q4, Q3);
        arc(v.S41, Q1, Q3, VS);
        arc(v.S41, Q1, Q2, VH2);
        draw2d::line(Q2, K1c);
        closeGroup(G2);
        level2 = {G2, turned(G2, v.O, 180)};
        TurnSystem(-v.S40, 0, 0);
        for (int32_t j : fourOf(hole(n.H, v.S13, v.F, v.W), v.O, 90)) level2.push_back(j);
        const int32_t J5 = hole(S0, v.S13, v.F, v.W);
        level2.push_back(J5);
        level2.push_back(turned(J5, v.O, 180));
        TurnSystem(v.S40, 0, 0);
        fixAll(level2);
        cross(v.O, 0.55 * v.S18);
        return;
    }
    TurnSystem(-v.S40, 0, 0);
    for (int32_t j : fourOf(hole(n.H, v.S13, v.F, v.W), v.O, 90)) level2.push_back(j);
    TurnSystem(v.S40, 0, 0);
    fixAll(level2);
    cross(v.O, 0.55 * v.S18);
}

}  // namespace

void IVSYFL7KT_VIEW2(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S13, double* S18,
                     double* S20, double* S25, double* S28, double* S32, double* S34, double* S36, double* S40,
                     double* S41, double* S42, double* VV) {
    front({*O, *W, *F, *S11, *S12, *S13, *S18, *S20, *S25, *S28, *S32, *S34, *S36, *S40, *S41, *S42, VV}, true,
          "IVSYFL7KT_VIEW2");
}

void IVSYFL7KT_VIEW2_B(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S13, double* S18,
                       double* S20, double* S25, double* S28, double* S32, double* S34, double* S36, double* S40,
                       double* S41, double* S42, double* VV) {
    front({*O, *W, *F, *S11, *S12, *S13, *S18, *S20, *S25, *S28, *S32, *S34, *S36, *S40, *S41, *S42, VV}, false,
          "IVSYFL7KT_VIEW2_B");
}

void IVSYFL7KT_VIEW7(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S20,
                     double* S25, double* S27, double* S34, double* S36, double* S38, double* S40, double* S41,
                     double* VV) {
    rear({*O, *W, *F, *S12, *S13, *S18, *S20, *S25, *S27, *S34, *S36, *S38, *S40, *S41, VV}, true, "IVSYFL7KT_VIEW7");
}

void IVSYFL7KT_VIEW7_B(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S20,
                       double* S25, double* S27, double* S34, double* S36, double* S38, double* S40, double* S41,
                       double* VV) {
    rear({*O, *W, *F, *S12, *S13, *S18, *S20, *S25, *S27, *S34, *S36, *S38, *S40, *S41, VV}, false,
         "IVSYFL7KT_VIEW7_B");
}

bool fl7NoseStandsOut(double S28, double S36) {
    const double r = S36 / 2, h = (S28 + 50) / 2;
    if (!(h <= r)) return false;
    const double m = std::sqrt(r * r - h * h), s = std::sqrt(2.0) * S28, x = m - s, y = h + s;
    return x * x + y * y > r * r;
}

bool fl7NotchMisses(double S12, double S20, double S41) { return !(S12 / 2 - S41 < S20 / 2); }

bool fl7NotchBites(double S12, double S20, double S41) {
    const double rim = S20 / 2, q = S41 / std::sqrt(2.0);
    return rim > q && !(S12 / 2 < std::sqrt(rim * rim - q * q) + q);
}

void refuseFl7Shape(bool size120, double S12, double S28, double S36, double S41) {
    const char* routine = size120 ? "IVSYFL7KT_VIEW2" : "IVSYFL7KT_VIEW2_B";
    refuseArmOffPlate(routine, S28, S36);
    if (!size120) refuseCutOutApart(routine, S12, S41);
}

}  // namespace tivrend::sy
