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

    void lugPlate() const {
        const double r = lugs / 2, d = std::sqrt(S18 * S18 * 0.5), a = S34 * kRad;
        const int32_t V0 = normalAt(O);
        const int32_t P6 = at(O, r * std::cos(a), r * std::sin(a)), P7 = at(O, r * std::cos(a), r * std::sin(a), 1);
        const int32_t V1 = vector(P6, P7), P8 = at(P6, -d, d), P9 = at(P6, d, -d);
        const int32_t C1 = circle(S36 / 2, V0), N8 = foot(P8, C1), N9 = foot(P9, C1);
        std::vector<int32_t> groups;
        if (own) {
            groups = joinedLugs(P6, P7, P8, P9, N8, N9);
        } else {
            const int32_t F1 = at(O, S17 / 2, 10), F2 = at(O, S17, 10), F3 = at(O, S17, 10 - S15),
                          F4 = at(O, 0, 10 - S15);
            const double t = std::tan(S42 * kRad);
            const int32_t U1 = at(O, 10, S39), U2 = at(O, -2 * S32, S39 + 2 * S32 * t);
            const int32_t U3 = at(U2, -2 * S32 * t, -S39), U4 = at(O, S36 / 4, S12 / 2);
            const int32_t G1 = lug(V1, P8, P9, N8, N9);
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
    // The lug at S34: its half circle about P6 from P9 to P8 and its chord on the circle S36.
    int32_t lug(int32_t V1, int32_t P8, int32_t P9, int32_t N8, int32_t N9) const {
        const int32_t G1 = draw2d::openGroup();
        draw2d::line(N8, P8);
        arc(S18, P9, P8, V1);
        draw2d::line(P9, N9);
        draw2d::line(N9, N8);
        closeGroup(G1);
        return G1;
    }
    // The lug at S34, the opposite one, the lug turned by -90 with the foot (their meeting rounded
    // by 5) and the lug turned by +90 with the web between the edges rising at S42 and falling at S35.
    std::vector<int32_t> joinedLugs(int32_t P6, int32_t P7, int32_t P8, int32_t P9, int32_t N8, int32_t N9) const {
        const int32_t V1 = vector(P6, P7);
        const int32_t P10 = at(O, S17, 10), P11 = at(O, S17 / 2, 10), P12 = at(O, S17, 10 - S15),
                      P13 = at(O, 0, 10 - S15);
        const int32_t L1 = draw2d::line(P12, P13);
        const int32_t N9m = turned(N9, O, -90), P8m = turned(P8, O, -90), P9m = turned(P9, O, -90);
        const int32_t Vm = vector(turned(P6, O, -90), turned(P7, O, -90));
        const int32_t X1 = draw2d::crossing(arc(S18, P9m, P8m, Vm), L1);
        const int32_t Vp = vector(turned(P6, O, 90), turned(P7, O, 90));
        const int32_t N8p = turned(N8, O, 90), P8p = turned(P8, O, 90), P9p = turned(P9, O, 90);
        const double tr = std::tan(S42 * kRad), tf = std::tan(S35 * kRad);
        const int32_t P14 = at(O, 0, S39), P15 = at(O, -S19 / 2, S39 + tr * S19 / 2);
        const int32_t X2 = draw2d::crossing(draw2d::line(P14, P15), arc(S18, P9p, P8p, Vp));
        const int32_t P16 = at(O, S20 / 2, S39 - tf * S20 / 2);
        const int32_t G1 = lug(V1, P8, P9, N8, N9);
        const int32_t G1r = turned(G1, O, 180);
        const int32_t G2 = draw2d::openGroup();
        draw2d::line(P11, P10);
        draw2d::line(P10, P12);
        const int32_t E7 = arc(S18, P9m, X1, Vm);
        draw2d::line(P9m, N9m);
        const int32_t E9 = draw2d::line(X1, P12);
        draw2d::fillet(E7, E9, 5);
        draw2d::line(N9m, P11);
        closeGroup(G2);
        const int32_t G3 = draw2d::openGroup();
        draw2d::line(P14, X2);
        arc(S18, X2, P8p, Vp);
        draw2d::line(P8p, N8p);
        draw2d::line(N8p, P16);
        draw2d::line(P16, P14);
        closeGroup(G3);
        return {G1, G1r, G2, G3};
    }
    // One quarter of the flange between +y and +x: bulge, top side, chamfer, right side, bulge;
    // turned three times, their contour a silhouette; the holes with centre lines turned by S38.
    // The construction lines of the top side and the chamfers reach at least to the flange's
    // corner (S12/2 both ways): a hub S19 narrower than the bulges or a chamfer nearer the centre
    // than a quarter of its circle's diameter still meets the sides.
    // A chamfers' circle that passes the flange's corner (2k >= S12) cuts nothing: the corner stays
    // square, the sides meeting there.
    void flange(double c) const {
        const double k = std::sqrt(chamfer * chamfer * 0.125), q = std::max(chamfer / 4, S12 / 2);
        const bool square = 2 * k >= S12;
        const int32_t V0 = normalAt(O);
        const int32_t L5 = draw2d::line(at(O, 0, S12 / 2), at(O, std::max(S19, S12) / 2, S12 / 2));
        const int32_t L6 = draw2d::line(at(O, S12 / 2, 0), at(O, S12 / 2, S12 / 2));
        int32_t X3 = at(O, S12 / 2, S12 / 2), X5 = X3;
        if (!square) {
            const int32_t K1 = at(O, k, k), L3 = draw2d::line(K1, at(K1, -q, q)), L4 = draw2d::line(K1, at(K1, q, -q));
            X3 = draw2d::crossing(L3, L5);
            X5 = draw2d::crossing(L4, L6);
        }
        const int32_t C2 = circle(S36 / 2, V0), X4 = draw2d::crossing(C2, L5), X6 = draw2d::crossing(C2, L6);
        const int32_t B1 = at(O, 0, S36 / 2), B2 = at(O, S36 / 2, 0), H1 = at(O, c, c);
        const int32_t G4 = draw2d::openGroup();
        arc(S36 / 2, X4, B1, V0);
        draw2d::line(X4, X3);
        if (!square) draw2d::line(X3, X5);
        arc(S36 / 2, B2, X6, V0);
        draw2d::line(X5, X6);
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

void refuseFl8FlangeSides(bool own, double chamfer, double S12, double S36) {
    const char* routine = own ? "IVSYFL8KT_VIEW2" : "IVSYFL8KT_VIEW2_B";
    const std::string circle = std::string("the chamfers' circle V(") + (own ? "11" : "43") + ") = " + Num(chamfer);
    const double side = S12 / 2, corner = chamfer * std::sqrt(0.5) - side;
    const double bulge = std::sqrt(S36 * S36 / 4 - side * side);
    if (corner < side) {
        if (!(bulge < corner))
            Refuse(routine, "the lug roots' circle V(36) = " + Num(S36) + " must meet the flange's sides V(12) = " +
                                Num(S12) + " nearer their middle than " + circle);
    } else if (!(bulge < side)) {
        // The chamfers cut nothing: the bulges meet the sides short of the square corners.
        Refuse(routine, "the lug roots' circle V(36) = " + Num(S36) + " must be below 1.4142 V(12) = " +
                            Num(std::sqrt(2.0) * S12) + ", where it meets the flange's sides short of its corners");
    }
}

}  // namespace tivrend::sy
