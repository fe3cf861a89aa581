// IVSYFL8KT front (2) and rear (7) views, along the axis. Front: the hub and the holes behind the
// lug plate; one level in front the lug plate's four lugs (the size S11 = 160 joins the lug below
// to the foot and the lug above to the web; every other size draws the foot and the web apart);
// in front of all the square flange with chamfered corners and bulges, its holes, the bore and the
// main cross. Rear: the hub and the bore, then the threaded and the plain holes. The pieces repeat
// by quarter turns about O, each copy made from the one before.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "fl8.h"
#include "fl_draw.h"
#include "root_frame.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;

void readBack(int32_t O) {
    double x = 0, y = 0, z = 0;
    int32_t o = O;
    CARPNT(&o, &x, &y, &z);
}

// The values of both front views: `chamfer` is the diameter of the corner chamfers' circle (S11,
// or S43 for every other size), `lugs` that of the lug centres, `bolt` that of the holes.
struct Fl8Front {
    int32_t O, W, F;
    double chamfer, lugs, bolt, S12, S14, S15, S17, S18, S19, S20, S32, S34, S35, S36, S38, S39, S42;
    double* VV;
    bool own;  // the size 160: the lugs below and above joined to the foot and the web

    void draw() const {
        setDefaults(F, W);
        readBack(O);
        const double c = std::sqrt(bolt * bolt * 0.125);
        silCircle(W, F, O, S19);
        for (auto [sx, sy] : {std::pair{1, 1}, {-1, 1}, {-1, -1}, {1, -1}})
            silCircle(W, F, at(O, sx * c, sy * c), 2 * S32);
        nextLevel(VV);
        lugPlate();
        nextLevel(VV);
        flange(c);
        silCircle(W, F, O, S20);
        cross(O, 0.55 * S19);
    }

    // The ends of the lug at S34 on the roots' circle S36: the half circle about P6 runs from P9 to
    // P8, each joined by a line to its foot on the circle; an end that lies inside the circle is cut
    // where the half circle leaves it (at S34 -+ phi about P6), the lug standing out of the circle
    // as a cap.
    struct LugEnds {
        int32_t start, end;          // the half circle's ends
        int32_t startFoot, endFoot;  // where the lug's sides reach the circle (unused where cut)
        bool startCut = false, endCut = false;
    };
    LugEnds lugEnds(double r, int32_t P6, int32_t P8, int32_t P9, int32_t N8, int32_t N9) const {
        const double a = S34 * kRad, rho = S36 / 2, d = std::sqrt(S18 * S18 * 0.5);
        const auto inside = [&](double dx, double dy) {
            return std::hypot(r * std::cos(a) + dx, r * std::sin(a) + dy) < rho;
        };
        LugEnds e{P9, P8, N9, N8, inside(d, -d), inside(-d, d)};
        if (!e.startCut && !e.endCut) return e;
        const double phi = std::acos(std::clamp((rho * rho - r * r - S18 * S18) / (2 * r * S18), -1.0, 1.0));
        if (e.startCut) e.start = at(P6, S18 * std::cos(a - phi), S18 * std::sin(a - phi));
        if (e.endCut) e.end = at(P6, S18 * std::cos(a + phi), S18 * std::sin(a + phi));
        return e;
    }
    void lugPlate() const {
        const double r = lugs / 2, d = std::sqrt(S18 * S18 * 0.5), a = S34 * kRad;
        const int32_t V0 = normalAt(O);
        const int32_t P6 = at(O, r * std::cos(a), r * std::sin(a)), P7 = at(O, r * std::cos(a), r * std::sin(a), 1);
        const int32_t V1 = vector(P6, P7), P8 = at(P6, -d, d), P9 = at(P6, d, -d);
        const int32_t C1 = circle(S36 / 2, V0), N8 = foot(P8, C1), N9 = foot(P9, C1);
        std::vector<int32_t> groups;
        if (own) {
            groups = joinedLugs(P6, P7, P8, P9, lugEnds(r, P6, P8, P9, N8, N9));
        } else {
            const int32_t F1 = at(O, S17 / 2, 10), F2 = at(O, S17, 10), F3 = at(O, S17, 10 - S15),
                          F4 = at(O, 0, 10 - S15);
            const double t = std::tan(S42 * kRad);
            const int32_t U1 = at(O, 10, S39), U2 = at(O, -2 * S32, S39 + 2 * S32 * t);
            const int32_t U3 = at(U2, -2 * S32 * t, -S39), U4 = at(O, S36 / 4, S12 / 2);
            const int32_t G1 = lug(V1, lugEnds(r, P6, P8, P9, N8, N9));
            groups = {G1, turned(G1, O, 180), turned(G1, O, -90), turned(G1, O, 90)};
            const int32_t G2 = draw2d::openGroup();
            draw2d::closedLines({F1, F2, F3, F4});
            closeGroup(G2);
            const int32_t G3 = draw2d::openGroup();
            draw2d::closedLines({U1, U2, U3, U4});
            closeGroup(G3);
            groups.push_back(G2);
            groups.push_back(G3);
        }
        for (int32_t g : groups) silhouette(g);
        fixAll(groups);
        TurnSystem(S34, 0, 0);
        int32_t p = P7;
        cross(p, 1.2 * S18);
        for (int i = 0; i < 3; ++i) cross(p = turned(p, O, 90), 1.2 * S18);
        TurnSystem(-S34, 0, 0);
    }
    // The lug at S34: its half circle about P6 from P9 to P8 and its chord on the circle S36 (a cap
    // where the circle passes an end).
    int32_t lug(int32_t V1, const LugEnds& e) const {
        const int32_t G1 = draw2d::openGroup();
        if (!e.endCut) draw2d::line(e.endFoot, e.end);
        arc(S18, e.start, e.end, V1);
        if (!e.startCut) draw2d::line(e.start, e.startFoot);
        draw2d::line(e.startCut ? e.start : e.startFoot, e.endCut ? e.end : e.endFoot);
        closeGroup(G1);
        return G1;
    }
    // The lug at S34, the opposite one, the lug turned by -90 with the foot (their meeting rounded
    // by 5) and the lug turned by +90 with the web between the edges rising at S42 and falling at S35.
    std::vector<int32_t> joinedLugs(int32_t P6, int32_t P7, int32_t P8, int32_t P9, const LugEnds& e) const {
        const double r = lugs / 2;
        const Fl8JoinAt fj = fl8FootJoin(lugs, S34, S18, S36, S15, S17);
        const Fl8JoinAt wj = fl8WebJoin(lugs, S34, S18, S36, S19, S39, S42);
        const int32_t V1 = vector(P6, P7);
        const int32_t P10 = at(O, S17, 10), P11 = at(O, S17 / 2, 10), P12 = at(O, S17, 10 - S15),
                      P13 = at(O, 0, 10 - S15);
        const int32_t L1 = fj.kind == Fl8Join::Drawn ? draw2d::line(P12, P13) : 0;
        const int32_t N9m = turned(e.startFoot, O, -90), P8m = turned(P8, O, -90), P9m = turned(P9, O, -90);
        const int32_t P6m = turned(P6, O, -90), Vm = vector(P6m, turned(P7, O, -90));
        const int32_t X1 = fj.kind == Fl8Join::Drawn ? draw2d::crossing(arc(S18, P9m, P8m, Vm), L1) : 0;
        const int32_t P6p = turned(P6, O, 90), Vp = vector(P6p, turned(P7, O, 90));
        const int32_t N8p = turned(e.endFoot, O, 90), P8p = turned(P8, O, 90), P9p = turned(P9, O, 90);
        const double tr = std::tan(S42 * kRad), tf = std::tan(S35 * kRad);
        const int32_t P14 = at(O, 0, S39);
        int32_t X2 = 0;
        bool onSide = false;
        if (wj.kind == Fl8Join::Drawn) {
            const double reach =
                fl8RisingEdgeReach(S19, S39, S42, -r * std::sin(S34 * kRad), r * std::cos(S34 * kRad), S18);
            const int32_t P15 = at(O, -reach, S39 + tr * reach);
            // An edge passing below the half circle meets the lug's straight side instead.
            const double cx = -r * std::sin(S34 * kRad), cy = r * std::cos(S34 * kRad);
            const double side = fl8SegmentMeetsHalfCircle(0, S39, -reach, S39 + tr * reach, cx, cy, S18, 45)
                                    ? -1
                                    : fl8RisingEdgeOnLugSide(S36, S39, S42, lugs, S34, S18);
            onSide = side > 0;
            X2 = onSide ? draw2d::crossing(draw2d::line(P14, at(O, -side - S18, S39 + tr * (side + S18))),
                                           draw2d::line(P9p, turned(e.startFoot, O, 90)))
                        : draw2d::crossing(draw2d::line(P14, P15), arc(S18, P9p, P8p, Vp));
        }
        const int32_t P16 = at(O, S20 / 2, S39 - tf * S20 / 2);
        // The cut ends of the lugs joined to the foot and the web, made before the groups.
        const int32_t S9m = e.startCut ? turned(e.start, O, -90) : P9m, S8p = e.endCut ? turned(e.end, O, 90) : P8p;
        const int32_t N8m = fj.kind == Fl8Join::Drawn ? 0 : turned(e.endFoot, O, -90),
                      N9p = wj.kind == Fl8Join::Drawn ? 0 : turned(e.startFoot, O, 90);
        const RoundPoints footAt = roundPoints(fj, P6m), webAt = roundPoints(wj, P6p);
        const int32_t G1 = lug(V1, e);
        const int32_t G1r = turned(G1, O, 180);
        const int32_t G2 = draw2d::openGroup();
        if (fj.kind == Fl8Join::Drawn) {
            draw2d::line(P11, P10);
            draw2d::line(P10, P12);
            const int32_t E7 = arc(S18, S9m, X1, Vm);
            if (!e.startCut) draw2d::line(P9m, N9m);
            const int32_t E9 = draw2d::line(X1, P12);
            draw2d::fillet(E7, E9, 5);
            draw2d::line(e.startCut ? S9m : N9m, P11);
        } else if (fj.kind == Fl8Join::FootApart) {
            draw2d::closedLines({P11, P10, P12, P13});
        } else {
            footRound(fj, footAt, e.startCut, P10, P11, P12, P8m, P9m, N9m, N8m, Vm);
        }
        closeGroup(G2);
        const int32_t G3 = draw2d::openGroup();
        if (wj.kind == Fl8Join::Drawn) {
            draw2d::line(P14, X2);
            if (onSide) draw2d::line(X2, P9p);
            arc(S18, onSide ? P9p : X2, S8p, Vp);
        } else {
            webRound(wj, webAt, P14, S8p, P9p, N9p, Vp);
        }
        if (!e.endCut) draw2d::line(P8p, N8p);
        draw2d::line(e.endCut ? S8p : N8p, P16);
        draw2d::line(P16, P14);
        closeGroup(G3);
        if (fj.kind == Fl8Join::FootApart) return {G1, G1r, G2, G3, turned(G1, O, -90)};
        return {G1, G1r, G2, G3};
    }
    // The foot's outline where it meets the lug below otherwise than across the half circle: from
    // the top down the right side (and along the bottom edge) to Z on the lug, clockwise round the
    // lug (its pieces counter-clockwise: the half circle P9m to P8m, the side to N8m, the chord to
    // N9m, the side back to P9m) to where the bottom edge leaves it, on to Q and up to the top; or
    // round to the lug's inner foot N9m and up from there.
    // The points of such an outline, made before its group.
    struct RoundPoints {
        int32_t Z = 0, E = 0, Q = 0;
    };
    // Points on the half circle lie at S18 from the lug's centre C as the turned copy holds it.
    RoundPoints roundPoints(const Fl8JoinAt& j, int32_t C) const {
        if (j.kind == Fl8Join::Drawn || j.kind == Fl8Join::None || j.kind == Fl8Join::FootApart) return {};
        const Offset c = offsetOf(C, O);
        const auto point = [&](double x, double y, bool onArc) {
            if (!onArc) return at(O, x, y);
            const double l = std::hypot(x - c.x, y - c.y);
            return at(O, c.x + S18 * (x - c.x) / l, c.y + S18 * (y - c.y) / l);
        };
        const bool over = j.kind == Fl8Join::WebAbove, drop = over && std::hypot(j.gx - j.x, j.gy - j.y) > 1e-6 * S18;
        RoundPoints p{point(j.x, j.y, j.piece == 0 && (over ? !drop : j.kind != Fl8Join::FootSwallowed))};
        if (over) {
            if (j.piece == 0 && drop) p.E = point(j.gx, j.gy, true);
        } else if (j.exitPiece >= 0) {
            p.E = point(j.ex, j.ey, j.exitPiece == 0);
            p.Q = at(O, j.qx, j.qy);
        }
        return p;
    }
    void footRound(const Fl8JoinAt& j, const RoundPoints& rp, bool cap, int32_t P10, int32_t P11, int32_t P12,
                   int32_t P8m, int32_t P9m, int32_t N9m, int32_t N8m, int32_t Vm) const {
        const int32_t Z = rp.Z;
        draw2d::line(P11, P10);
        if (j.kind == Fl8Join::FootSwallowed) {  // the lug inside the foot (a cap: straight up to the top)
            draw2d::line(P10, P12);
            draw2d::line(P12, Z);
            if (!cap) draw2d::line(Z, N9m);
            draw2d::line(cap ? Z : N9m, P11);
            return;
        }
        if (j.kind == Fl8Join::FootOverRight) {
            draw2d::line(P10, Z);
        } else {
            draw2d::line(P10, P12);
            draw2d::line(P12, Z);
        }
        const int32_t start[4] = {P9m, P8m, N8m, N9m};
        const int32_t E = j.exitPiece < 0 ? N9m : rp.E;
        const int pe = j.exitPiece < 0 ? 3 : j.exitPiece;
        const auto piece = [&](int p, int32_t a, int32_t b) {
            if (p == 0)
                arc(S18, a, b, Vm);
            else
                draw2d::line(a, b);
        };
        int32_t cur = Z;
        for (int p = j.piece, n = 0; n < 5; p = (p + 3) % 4, ++n) {
            if (p == pe && (n > 0 || pe != 3 || j.exitPiece >= 0)) {
                piece(p, E, cur);
                break;
            }
            piece(p, start[p], cur);
            cur = start[p];
        }
        if (j.exitPiece < 0) {
            draw2d::line(N9m, P11);
        } else {
            if (j.viaCorner) {
                draw2d::line(E, P12);
                draw2d::line(P12, rp.Q);
            } else {
                draw2d::line(E, rp.Q);
            }
            draw2d::line(rp.Q, P11);
        }
    }
    // The web's rising edge from P14 to where it meets the lug above otherwise than the front
    // view's construction has it, and the lug's outline on to the half circle's end P8p.
    void webRound(const Fl8JoinAt& j, const RoundPoints& rp, int32_t P14, int32_t P8p, int32_t P9p, int32_t N9p,
                  int32_t Vp) const {
        const int32_t X = rp.Z;
        draw2d::line(P14, X);
        switch (j.kind) {
        case Fl8Join::WebArc: arc(S18, X, P8p, Vp); break;
        case Fl8Join::WebSide:
            draw2d::line(X, P9p);
            arc(S18, P9p, P8p, Vp);
            break;
        case Fl8Join::WebChord:
            draw2d::line(X, N9p);
            draw2d::line(N9p, P9p);
            arc(S18, P9p, P8p, Vp);
            break;
        default: {  // over the lug: down the normal onto the half circle
            const int32_t D = j.piece == 1 ? P9p : j.piece == 3 ? N9p : rp.E ? rp.E : X;
            if (D != X) draw2d::line(X, D);
            if (j.piece == 3) draw2d::line(N9p, P9p);
            arc(S18, j.piece == 3 ? P9p : D, P8p, Vp);
            break;
        }
        }
    }
    // One quarter of the flange between +y and +x: bulge, top side, chamfer, right side, bulge;
    // turned three times, their contour a silhouette; the holes with centre lines turned by S38.
    // The construction lines of the top side and the chamfers reach at least to the flange's
    // corner (S12/2 both ways): a hub S19 narrower than the bulges or a chamfer nearer the centre
    // than a quarter of its circle's diameter still meets the sides.
    // A chamfers' circle that passes the flange's corner (2k >= S12) cuts nothing: the corner stays
    // square, the sides meeting there. Bulges within the sides leave the chamfered square alone; a
    // circle S36 past the chamfers holds the square: the flange is round.
    void flange(double c) const {
        const double k = std::sqrt(chamfer * chamfer * 0.125), q = std::max(chamfer / 4, S12 / 2);
        const bool square = 2 * k >= S12;
        const Fl8Flange shape = fl8FlangeShape(chamfer, S12, S36);
        const int32_t V0 = normalAt(O);
        const int32_t L5 = draw2d::line(at(O, 0, S12 / 2), at(O, std::max(S19, S12) / 2, S12 / 2));
        const int32_t L6 = draw2d::line(at(O, S12 / 2, 0), at(O, S12 / 2, S12 / 2));
        int32_t X3 = at(O, S12 / 2, S12 / 2), X5 = X3;
        if (!square && shape != Fl8Flange::Round) {
            const int32_t K1 = at(O, k, k), L3 = draw2d::line(K1, at(K1, -q, q)), L4 = draw2d::line(K1, at(K1, q, -q));
            X3 = draw2d::crossing(L3, L5);
            X5 = draw2d::crossing(L4, L6);
        }
        int32_t X4 = 0, X6 = 0;
        if (shape == Fl8Flange::Bulged) {
            const int32_t C2 = circle(S36 / 2, V0);
            X4 = draw2d::crossing(C2, L5);
            X6 = draw2d::crossing(C2, L6);
        }
        const int32_t B1 = at(O, 0, S36 / 2), B2 = at(O, S36 / 2, 0), H1 = at(O, c, c);
        const int32_t T1 = shape == Fl8Flange::Plain ? at(O, 0, S12 / 2) : 0,
                      T3 = shape == Fl8Flange::Plain ? at(O, S12 / 2, 0) : 0;
        const int32_t G4 = draw2d::openGroup();
        switch (shape) {
        case Fl8Flange::Bulged: {
            arc(S36 / 2, X4, B1, V0);
            draw2d::line(X4, X3);
            if (!square) draw2d::line(X3, X5);
            arc(S36 / 2, B2, X6, V0);
            draw2d::line(X5, X6);
            break;
        }
        case Fl8Flange::Plain:
            draw2d::line(T1, X3);
            if (!square) draw2d::line(X3, X5);
            draw2d::line(X5, T3);
            break;
        case Fl8Flange::Round: arc(S36 / 2, B2, B1, V0); break;
        }
        closeGroup(G4);
        std::vector<int32_t> ids = fourOf(G4, O, 90);
        TurnSystem(S38, 0, 0);
        int32_t h = H1, both = 2, f = F, w = W, J1 = 0;
        double d = S14;
        CIR_CENTER_LINES(&h, &d, &both, &f, &w, &J1);
        const std::vector<int32_t> holes = fourOf(J1, O, 90);
        TurnSystem(-S38, 0, 0);
        silhouette(draw2d::contour(ids));
        ids.insert(ids.end(), holes.begin(), holes.end());
        fixAll(ids);
    }
};

}  // namespace

void IVSYFL8KT_VIEW2(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S13, double* S14,
                     double* S15, double* S17, double* S18, double* S19, double* S20, double* S43, double* S32,
                     double* S34, double* S35, double* S36, double* S38, double* S39, double* S42, double* VV) {
    if (*S43 == 140.0) *S43 = 165.0;
    Fl8Front{*O,   *W,   *F,   *S11, *S43, *S13, *S12, *S14, *S15, *S17, *S18,
             *S19, *S20, *S32, *S34, *S35, *S36, *S38, *S39, *S42, VV,   true}
        .draw();
}

void IVSYFL8KT_VIEW2_B(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S14, double* S15, double* S17,
                       double* S18, double* S19, double* S20, double* S25, double* S43, double* S32, double* S34,
                       double* S36, double* S38, double* S39, double* S42, double* VV) {
    Fl8Front{*O,   *W,   *F,   *S43, *S43, *S25, *S12, *S14, *S15, *S17, *S18,
             *S19, *S20, *S32, *S34, 0.0,  *S36, *S38, *S39, *S42, VV,   false}
        .draw();
}

void FlRearView(const FlRear& v, double* VV) {
    setDefaults(v.F, v.W);
    readBack(v.O);
    for (double d : v.circles) silCircle(v.W, v.F, v.O, d);
    nextLevel(VV);
    const double a = v.plainAngle * kRad, t = v.threadAngle * kRad;
    const int32_t H1 = at(v.O, std::sin(a) * v.plainPitch / 2, std::cos(a) * v.plainPitch / 2);
    const int32_t T1 = at(v.O, std::sin(t) * v.threadPitch / 2, std::cos(t) * v.threadPitch / 2);
    const std::vector<int32_t> plain = fourOf(H1, v.O, 90);
    TurnSystem(-v.threadAngle, 0, 0);
    int32_t p = T1, both = 2, f = v.F, w = v.W, two = kCentreWidth, J1 = 0;
    double dc = v.thread, dn = 0.85 * v.thread;
    THREAD_END_VIEW(&p, &dc, &dn, &both, &f, &w, &two, &J1);
    const std::vector<int32_t> threaded = fourOf(J1, v.O, -90);
    TurnSystem(v.threadAngle, 0, 0);
    fixAll(threaded);
    for (int32_t h : plain) silCircle(v.W, v.F, h, v.plain);
    TurnSystem(v.plainAngle, 0, 0);
    for (int32_t h : plain) cross(h, 0.6 * v.plain);
    TurnSystem(-v.plainAngle, 0, 0);
    cross(v.O, v.cross);
}

void IVSYFL8KT_VIEW7(int32_t* O, int32_t* W, int32_t* F, double* S13, double* S14, double* S19, double* S20,
                     double* S25, double* S26, double* S34, double* S36, double* S38, double* VV) {
    FlRear v{*O, *W, *F, {*S19, *S20}, *S13, *S14, *S38, *S25, *S26, *S34, 0.55 * *S19};
    if (*S25 == 165.0) v.circles.push_back(*S36);
    FlRearView(v, VV);
}

bool fl8SegmentMeetsHalfCircle(double x1, double y1, double x2, double y2, double cx, double cy, double R,
                               double from) {
    const double dx = x2 - x1, dy = y2 - y1, fx = x1 - cx, fy = y1 - cy;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - R * R;
    const double disc = b * b - 4 * a * c;
    if (a == 0 || disc < 0) return false;
    for (double sign : {-1.0, 1.0}) {
        const double t = (-b + sign * std::sqrt(disc)) / (2 * a);
        if (t < -1e-9 || t > 1 + 1e-9) continue;
        const double angle = std::atan2(fy + t * dy, fx + t * dx) / fldraw::kRad;
        if (std::fabs(std::remainder(angle - from - 90, 360.0)) <= 90 + 1e-6) return true;
    }
    return false;
}

double fl8RisingEdgeOnLugSide(double S36, double S39, double S42, double lugCircle, double S34, double S18) {
    const double a = S34 * kRad, d = std::sqrt(S18 * S18 * 0.5), rho = S36 / 2, t = std::tan(S42 * kRad);
    const double cx = -lugCircle / 2 * std::sin(a), cy = lugCircle / 2 * std::cos(a);
    const double px = cx + d, py = cy + d, len = std::hypot(px, py);
    if (len < rho) return -1;  // the side is cut off by the roots' circle
    const double qx = rho * px / len, qy = rho * py / len, dx = qx - px, dy = qy - py;
    const double den = dy + t * dx;
    if (den == 0) return -1;
    const double u = (S39 - t * px - py) / den, s = -px - u * dx;
    if (u < 0 || u > 1 || s <= 0) return -1;
    // The side must come before the half circle along the edge.
    const double ey = S39 - cy, q = 1 + t * t, mid = -(cx + t * ey) / q;
    const double disc = mid * mid - (cx * cx + ey * ey - S18 * S18) / q;
    if (disc > 0)
        for (double root : {mid - std::sqrt(disc), mid + std::sqrt(disc)}) {
            const double angle = std::atan2(S39 + t * root - cy, -root - cx) / kRad;
            if (root > 0 && root < s && std::fabs(std::remainder(angle - 135, 360.0)) <= 90) return -1;
        }
    return s;
}

double fl8RisingEdgeReach(double S19, double S39, double S42, double cx, double cy, double S18) {
    const double t = std::tan(S42 * kRad), dy = S39 - cy, a = 1 + t * t;
    const double mid = -(cx + t * dy) / a, disc = mid * mid - (cx * cx + dy * dy - S18 * S18) / a;
    if (disc <= 0 || mid - std::sqrt(disc) <= S19 / 2) return S19 / 2;
    return mid;
}

double fl8ChamferStart(double chamfer, double S12) { return std::min(chamfer * std::sqrt(0.5) - S12 / 2, S12 / 2); }

Fl8Flange fl8FlangeShape(double chamfer, double S12, double S36) {
    const double side = S12 / 2, rho = S36 / 2;
    if (rho <= side) return Fl8Flange::Plain;
    const double start = fl8ChamferStart(chamfer, S12);
    if (start <= 0) return Fl8Flange::Round;  // the chamfers' square lies within the sides
    return std::hypot(start, side) < rho ? Fl8Flange::Round : Fl8Flange::Bulged;
}

void refuseFl8FlangeSides(bool own, double chamfer, double S12, double S36) {
    if (fl8ChamferStart(chamfer, S12) > 0 || fl8FlangeShape(chamfer, S12, S36) == Fl8Flange::Round) return;
    Refuse(own ? "IVSYFL8KT_VIEW2" : "IVSYFL8KT_VIEW2_B",
           std::string("the chamfers' circle V(") + (own ? "11" : "43") + ") = " + Num(chamfer) +
               " must be above 0.7071 V(12) = " + Num(std::sqrt(0.5) * S12) +
               ", where its chamfers leave the flange's sides some length");
}

}  // namespace tivrend::sy
