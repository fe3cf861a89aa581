// The flange adapter of the system part IVSYFL3KT, which the gear units IVTUGH4KT and IVTUGH5KT
// carry too: its three flanges seen end-on and its side view. The end views build the lower left
// quarter of the outline and mirror it about the axes; the side view builds the lower half and
// mirrors it about the axis line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/flange_rules.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;
using tivrend::kDegToRad;
using tivrend::kSingle0p1;
using tivrend::kSingle0p8;
using tivrend::Num;
using tivrend::Refuse;

namespace {

// A flank angle whose tangent of W - 90 degrees is infinite (W a multiple of 180) gives no flank.
void checkFlankAngle(const char* routine, double Wf) {
    if (std::fmod(Wf, 180.0) == 0)
        Refuse(routine, "the flank angle W = " + Num(Wf) + " degrees leaves no flank (tan(W - 90) is infinite)");
}

// The end of the tangent from the point to the circle.
int32_t tangentEnd(int32_t point, int32_t circle) {
    int32_t constr = kConstruction;
    int32_t tangent = LINPTC(&point, &circle, &constr);
    return PNTEEN(&tangent, &constr);
}

// The arms' and flanks' ends lie 0.001 off the flange's circle so that its fillets of radius RF
// find both curves; without fillets (RF = 0) the corners are sharp, the ends on the circle.
double filletNudge(double RF) { return RF == 0 ? 0.0 : 0.001; }

// The lower left quarter of the four-lug flange whose body D1 reaches past the room of the flanks'
// fillets (tivrend::LugBodyFilletOf): the body's arc from the -x axis (X1) to its fillet RF with the
// lug's circle RL about (-s, -s), the lug's arc to the other fillet (the first's mirror image about
// the diagonal), the body's arc on to the -y axis (Y1); the body's quarter alone where the lug lies
// within it. Without fillets (RF = 0) the arcs meet where the circles cross. Its points and the
// fillets' normals are made before the quarter's group is opened, which takes only the curves.
struct LugsInBody {
    tivrend::LugBodyFillet f;
    int32_t Tb1 = 0, Tb2 = 0, Tl1 = 0, Tl2 = 0, Nf1 = 0, Nf2 = 0;
    double D1, RL, RF;
    LugsInBody(int32_t R0, double D1_, double D2, double RL_, double RF_, double s)
        : f(tivrend::LugBodyFilletOf(D1_, D2, RL_, RF_)), D1(D1_), RL(RL_), RF(RF_) {
        if (f.buried) return;
        const double onBody = D1 / 2 / (D1 / 2 + RF), onLug = RL / (RL + RF);
        Tb1 = at(R0, f.x * onBody, f.y * onBody);
        Tb2 = at(R0, f.y * onBody, f.x * onBody);
        Tl1 = at(R0, -s + (f.x + s) * onLug, -s + (f.y + s) * onLug);
        Tl2 = at(R0, -s + (f.y + s) * onLug, -s + (f.x + s) * onLug);
        if (RF > 0) {
            Nf1 = normalAt(at(R0, f.x, f.y));
            Nf2 = normalAt(at(R0, f.y, f.x));
        }
    }
    void draw(int32_t N0, int32_t N1, int32_t X1, int32_t Y1) const {
        if (f.buried) {
            arc(D1 / 2, X1, Y1, N0);
            return;
        }
        arc(D1 / 2, X1, Tb1, N0);
        if (RF > 0) arc(RF, Tl1, Tb1, Nf1);
        arc(RL, Tl1, Tl2, N1);
        if (RF > 0) arc(RF, Tb2, Tl2, Nf2);
        arc(D1 / 2, Tb2, Y1, N0);
    }
};

// The four-lug flange: the body circle D1 with four lugs of radius RL about the corners of the
// square whose diagonal is the bolt circle D2, the bore DB and the diagonal centre lines; the
// holes DH on the lug centres when `holes`. A lug of no radius has no circle to draw the outline's
// tangents to, so it is refused by name rather than failing in the circle it cannot make. A body
// inside the flanks (D1/2 <= s + RL) leaves them meeting on the axes: the outline is the square
// of the flanks round the lugs. A body past the room of the flanks' fillets meets the lugs' circles
// itself (LugsInBody); the callers' rules say which of these sizes they draw.
void lugFlange(const char* routine, int32_t W, int32_t F, int32_t R, double D1, double D2, double RL, double RF,
               double DH, double DB, bool holes) {
    if (!(RL > 0)) Refuse(routine, "the lug radius RL = " + Num(RL) + " must be above 0 (the lugs' round ends)");
    setDefaults(F, W);
    const int32_t R0 = at(R, 0, 0), N0 = normalAt(R0);
    const double s = std::sqrt(D2 / 2 * (D2 / 2) * 0.5), e = s + RL + 2;
    const int32_t Q1 = at(R0, -s, -s), N1 = normalAt(Q1), N1o = normalAt(Q1, -1.0);
    const int32_t Q2 = at(R0, -s, s), Q3 = at(R0, s, s), Q4 = at(R0, s, -s);
    const int32_t E1 = at(R0, -s - RL, 0), E2 = at(R0, 0, -s - RL), X1 = at(R0, -D1 / 2, 0), Y1 = at(R0, 0, -D1 / 2);
    const int32_t T1 = at(R0, -e, -e), T2 = at(R0, -e, e), T3 = at(R0, e, e), T4 = at(R0, e, -e);
    const bool inside = D1 / 2 <= s + RL;
    const bool swallowed = !inside && D1 / 2 >= tivrend::LugFlankRoom(D2, RL, RF);
    std::optional<LugsInBody> body;
    int32_t U1 = 0, U2 = 0, V1 = 0, V2 = 0;
    if (swallowed) {
        body.emplace(R0, D1, D2, RL, RF, s);
    } else {
        const int32_t C1 = circle(RL, N1o), C0 = circle(D1 / 2, N0), C2 = circle(RL, N1);
        U1 = tangentEnd(E1, C2), U2 = tangentEnd(E2, C1);
        V1 = inside ? E1 : crossing(line(E1, U1), C0), V2 = inside ? E2 : crossing(line(E2, U2), C0);
    }
    const int32_t Hx = line(X1, R0), Hy = line(Y1, R0);

    const int32_t G1 = openGroup();
    if (body) {
        body->draw(N0, N1, X1, Y1);
    } else {
        arc(RL, U1, U2, N1);
        const int32_t F1 = line(V1, U1), F2 = line(U2, V2);
        if (!inside) {
            const int32_t B1 = arc(D1 / 2, X1, V1, N0), B2 = arc(D1 / 2, V2, Y1, N0);
            fillet(B1, F1, RF);
            fillet(F2, B2, RF);
        }
    }
    closeGroup(G1);
    const int32_t G2 = mirror(G1, Hx), G3 = mirror(G1, Hy), G4 = mirror(G2, Hy);
    const int32_t K = contour({G1, G2, G3, G4});
    const int32_t G5 = openGroup();
    circle(DB / 2, N0);
    closeGroup(G5);
    silhouette({K, G5});
    std::vector<int32_t> normals;
    if (holes)
        for (int32_t Q : {Q2, Q3, Q4, Q1}) normals.push_back(normalAt(Q));
    const int32_t G6 = openGroup();
    for (int32_t N : normals) circle(DH / 2, N);
    setDefaults(kCentreFont, kCentreWidth);
    line(T1, T3);
    line(T2, T4);
    setDefaults(F, W);
    closeGroup(G6);
    fixAll({G1, G2, G3, G4});
    fixAll({G5, G6});
}

// The outline group of a threaded flange from its lower left quarter H1 (mirrored about Hx and
// Hy), its silhouette with the circle of diameter D about the normal, the four threads DT at the
// points J; the threads are drawn in mode 1 only.
void threadedFlange(int32_t W, int32_t F, int32_t N0, const std::vector<int32_t>& quarter, int32_t Hx, int32_t Hy,
                    bool mirrorSecondCopy, double D, const std::vector<int32_t>& J, double DT, int32_t M) {
    const int32_t G1 = openGroup();
    const int32_t H1 = gather(quarter), H2 = mirror(H1, Hx);
    if (mirrorSecondCopy) {
        mirror(H2, Hy);
        mirror(H1, Hy);
    } else {
        mirror(H1, Hy);
        mirror(H2, Hy);
    }
    closeGroup(G1);
    contour(G1);
    const int32_t G2 = openGroup();
    circle(D / 2 + 0.0005, N0);
    closeGroup(G2);
    silhouette({G1, G2});
    std::vector<int32_t> threads;
    for (int32_t point : J) {
        int32_t p = point, none = 0, two = 2, group = 0, font = F, width = W;
        double core = kSingle0p8 * DT, nominal = DT;
        THREAD_END_VIEW(&p, &core, &nominal, &none, &font, &width, &two, &group);
        threads.push_back(group);
    }
    fix(G1);
    if (M == 1) fixAll(threads);
}

}  // namespace

void IVTUGH4KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, double* RL, double* RF, double* DH,
                     double* DB) {
    lugFlange("IVTUGH4KT_VIEW2", *W, *F, *R, *D1, *D2, *RL, *RF, *DH, *DB, true);
}

void IVSYFL3KT_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, double* RL, double* RF, double* DB) {
    lugFlange("IVSYFL3KT_VIEW7", *W, *F, *R, *D1, *D2, *RL, *RF, 0.0, *DB, false);
}

void IVTUGH4KT_VIEW2_C(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* D2, double* D3, double* DT,
                       double* RF, int32_t* M) {
    ArmFlangeEndView(W, F, R, D1, B, D2, D3, DT, RF, M, false);
}

void ArmFlangeEndView(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* D2, double* D3, double* DT,
                      double* RF, int32_t* M, bool notchedEnds) {
    const double d1 = *D1, b = *B, d2 = *D2, d3 = *D3;
    if (b > d1 || b > d2 + 0.002)
        Refuse("IVTUGH4KT_VIEW2_C", "the arm width B = " + Num(b) + " is wider than the flange D1 = " + Num(d1) +
                                        " or the circle between the arms D2 = " + Num(d2));
    setDefaults(*F, *W);
    const double h1 = std::sqrt(d1 / 2 * (d1 / 2) - b / 2 * (b / 2));
    const double n = filletNudge(*RF), h2 = std::sqrt((d2 / 2 + n) * (d2 / 2 + n) - b / 2 * (b / 2));
    const int32_t R0 = at(*R, 0, 0), N0 = normalAt(R0);
    const int32_t Y1 = at(R0, 0, -d1 / 2), Z1 = at(R0, -b / 2, -h1), Z2 = at(R0, -b / 2, -h2);
    const int32_t W2 = at(R0, -h2, -b / 2), X1 = at(R0, -d1 / 2, 0), W1 = at(R0, -h1, -b / 2);
    const std::vector<int32_t> J{at(R0, -d3 / 2, 0), at(R0, 0, d3 / 2), at(R0, d3 / 2, 0), at(R0, 0, -d3 / 2)};
    const int32_t Hx = line(R0, X1), Hy = line(R0, Y1);
    // A hole whose circle crosses the arm's end notches it: the end's arc runs to where the circles
    // cross, k along the arm and x beside its middle, the hole's arc from there to the arm's middle
    // line c - r from the axis. Its thread, which would reach out past the end, is not drawn.
    const double c = d3 / 2, r = *DT / 2, e = d1 / 2;
    const bool notch = notchedEnds && c + r > e && c - r < e;  // a hole wholly past the end leaves it whole
    std::vector<int32_t> quarter;
    if (notch) {
        const double k = (e * e - r * r + c * c) / (2 * c), x = std::sqrt(std::max(0.0, e * e - k * k));
        const int32_t K1 = at(R0, -k, -x), K2 = at(R0, -x, -k), H1 = at(R0, -(c - r), 0), H2 = at(R0, 0, -(c - r));
        const int32_t Nx = normalAt(J[0]), Ny = normalAt(J[3]);
        quarter = {arc(e, K1, W1, N0), arc(r, K1, H1, Nx), arc(e, Z1, K2, N0), arc(r, H2, K2, Ny)};
    } else {
        quarter = {arc(d1 / 2, X1, W1, N0), arc(d1 / 2, Z1, Y1, N0)};
    }
    const int32_t A3 = arc(d2 / 2, W2, Z2, N0);
    const int32_t L3 = line(Z2, Z1), L4 = line(W1, W2);
    const int32_t f1 = fillet(L4, A3, *RF), f2 = fillet(A3, L3, *RF);
    for (int32_t e2 : {A3, L3, L4, f1, f2}) quarter.push_back(e2);
    const int32_t none = 2;
    threadedFlange(*W, *F, N0, quarter, Hx, Hy, true, d2, J, *DT, notch ? none : *M);
}

void IVTUGH4KT_VIEW2_B(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* E, double* Wf, double* RF,
                       double* DT, double* D3, int32_t* M) {
    SquareFlangeEndView(W, F, R, D1, B, E, Wf, RF, DT, D3, M, false);
}

void SquareFlangeEndView(int32_t* W, int32_t* F, int32_t* R, double* D1, double* B, double* E, double* Wf, double* RF,
                         double* DT, double* D3, int32_t* M, bool notchedSides) {
    checkFlankAngle("IVTUGH4KT_VIEW2_B", *Wf);
    const double d1 = *D1, b = *B, e = *E, d3 = *D3;
    setDefaults(*F, *W);
    const double t = std::tan((*Wf - 90) * kDegToRad) * e / 2;
    const int32_t R0 = at(*R, 0, 0), N0 = normalAt(R0);
    const int32_t P1 = at(R0, -b / 2, -e / 2), P2 = at(R0, -b / 2 - t, 0), P3 = at(R0, -e / 2, -b / 2),
                  P4 = at(R0, 0, -b / 2 - t);
    const int32_t X1 = at(R0, -e / 2, 0), Y1 = at(R0, 0, -e / 2);
    const std::vector<int32_t> J{at(R0, 0, -d3 / 2), at(R0, -d3 / 2, 0), at(R0, 0, d3 / 2), at(R0, d3 / 2, 0)};
    const int32_t Hx = line(X1, R0), Hy = line(Y1, R0);
    // A hole whose circle crosses a side notches it: the side runs to where the circle crosses it, x
    // beside the axis, the hole's arc from there to the axis c - r from the middle (inside the
    // quarter, counter-clockwise from the crossing on the left side, to it on the lower one). Its
    // thread, which would reach out past the side, is not drawn.
    const double c = d3 / 2, r = *DT / 2, half = e / 2;
    const tivrend::HoleAtSide hole = tivrend::SquareHoleAtSide(c, r, half);
    const bool notch = notchedSides && hole == tivrend::HoleAtSide::notches;
    std::vector<int32_t> notches;
    int32_t side = Y1, face = X1, mode = *M;
    // Holes wholly beyond the sides: the flange is drawn without them.
    if (notchedSides && hole == tivrend::HoleAtSide::beyond) mode = 2;
    if (notch) {
        const double x = std::sqrt(std::max(0.0, r * r - (half - c) * (half - c)));
        side = at(R0, -x, -half);
        face = at(R0, -half, -x);
        notches = {arc(r, at(R0, 0, -(c - r)), side, normalAt(J[0])),
                   arc(r, face, at(R0, -(c - r), 0), normalAt(J[1]))};
        mode = 2;
    }
    // A corner circle the flanks meet each other before leaves the corner to the flanks' own
    // fillet RF, the circle drawn whole inside it.
    if (tivrend::SquareFlanksMeet(d1, b, e, *Wf, *RF)) {
        const int32_t P5 = crossing(line(P3, P4), line(P1, P2));
        const int32_t L5 = line(P1, side), L6 = line(P3, P5), L7 = line(face, P3), L8 = line(P5, P1);
        const int32_t f1 = fillet(L7, L6, 1), f2 = fillet(L8, L5, 1), f3 = fillet(L6, L8, *RF);
        std::vector<int32_t> quarter{L5, L6, L7, L8, f1, f2, f3};
        quarter.insert(quarter.end(), notches.begin(), notches.end());
        threadedFlange(*W, *F, N0, quarter, Hx, Hy, false, d1, J, *DT, mode);
        return;
    }
    const int32_t C1 = circle(d1 / 2, N0);
    const int32_t P5 = crossing(C1, line(P3, P4)), P6 = crossing(line(P1, P2), C1);
    const int32_t A1 = arc(d1 / 2 + filletNudge(*RF), P5, P6, N0);
    const int32_t L5 = line(P1, side), L6 = line(P3, P5), L7 = line(face, P3), L8 = line(P6, P1);
    const int32_t f1 = fillet(L7, L6, 1), f2 = fillet(L8, L5, 1), f3 = fillet(L6, A1, *RF), f4 = fillet(A1, L8, *RF);
    std::vector<int32_t> quarter{A1, L5, L6, L7, L8, f1, f2, f3, f4};
    quarter.insert(quarter.end(), notches.begin(), notches.end());
    threadedFlange(*W, *F, N0, quarter, Hx, Hy, false, d1, J, *DT, mode);
}

void IVTUGH4KT_VIEW3456(int32_t* W, int32_t* F, int32_t* R, double* L, double* D, double* L1, double* D1, double* L2,
                        double* D2, double* L3, double* D3, double* DS, double* LS, double* DP, double* LT, double* DT,
                        double* Wf, double* V) {
    FlangeSideView(W, F, R, L, D, L1, D1, L2, D2, L3, D3, DS, LS, DP, LT, DT, Wf, V, true);
}

void FlangeSideView(int32_t* W, int32_t* F, int32_t* R, double* L, double* D, double* L1, double* D1, double* L2,
                    double* D2, double* L3, double* D3, double* DS, double* LS, double* DP, double* LT, double* DT,
                    double* Wf, double* V, bool threadedHole) {
    const double l = *L, d = *D, d3 = *D3;
    if (d3 > 2 * d)
        Refuse("IVTUGH4KT_VIEW3456",
               "the chord D3 = " + Num(d3) + " is more than twice the end diameter D = " + Num(d));
    checkFlankAngle("IVTUGH4KT_VIEW3456", *Wf);
    setDefaults(*F, *W);
    auto raise = [V] {
        if (V) *V += kSingle0p1;
        raiseLevel(kSingle0p1);
    };
    raise();
    const double step = l - *L1, hole = step - *LT, core = kSingle0p8 * *DT / 2;
    const double yW = -d3 / 2 - (*DP - d) * std::tan((*Wf - 90) * kDegToRad) / 2;
    const double k = d == 50 ? 4 : 1, yC = -d / 2 + k * (d - std::sqrt(d * d - d3 / 2 * (d3 / 2)));
    const double stud = std::sqrt(*DP / 2 * (*DP / 2) * 0.5);
    const int32_t R0 = *R;
    auto P = [R0](double x, double y) { return at(R0, x, y); };
    const int32_t Q0 = P(0, 0), Q1 = P(l, 0), Q2 = P(l, -d / 2), Q3 = P(step, -d / 2), Q4 = P(step, -*D1 / 2),
                  Q5 = P(*L2, -*D1 / 2), Q6 = P(*L2, -*D2 / 2), Q7 = P(0, -*D2 / 2), Q8 = P(*L3, -*D2 / 2),
                  Q9 = P(*L3, -d3 / 2), Q10 = P(*L2, -d3 / 2), Q11 = P(*L2, 0), Q12 = P(step, -d3 / 2),
                  Q13 = P(step, yW), Q14 = P(*L2, yW), Q15 = P(step, 0), Q16 = P(step, -*DT / 2),
                  Q17 = P(hole, -*DT / 2), Q18 = P(hole, 0), Q19 = P(step, -core), Q20 = P(hole - 1, -core),
                  Q21 = P(hole - 1, 0), Q22 = P(step, yC), Q23 = P(*L3, yC), Q24 = P(*L3, -stud), Q25 = P(*L3, stud),
                  Q26 = P(-3, 0), Q27 = P(l + 3, 0);
    const int32_t A = line(Q0, Q1);
    const std::vector<int32_t> outline{line(Q1, Q2), line(Q2, Q3), line(Q3, Q4), line(Q4, Q5),
                                       line(Q5, Q6), line(Q6, Q7), line(Q7, Q0)};
    std::vector<int32_t> inner{line(Q3, Q15), line(Q6, Q8), line(Q8, Q9), line(Q10, Q11)};
    if (d == 60) {
        setDefaultWidth(2);
        inner.push_back(line(Q13, Q14));
    }
    inner.push_back(line(Q10, Q12));
    setDefaults(4, 2);
    const std::vector<int32_t> thread = threadedHole ? std::vector<int32_t>{line(Q16, Q17), line(Q17, Q18)}
                                                     : std::vector<int32_t>{},
                               threadCore = threadedHole ? std::vector<int32_t>{line(Q19, Q20), line(Q20, Q21)}
                                                         : std::vector<int32_t>{};
    setDefaults(*F, *W);

    const int32_t G1 = openGroup();
    mirror(gather(outline), A);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = openGroup();
    mirror(gather(inner), A);
    if (threadedHole) {
        const int32_t T1 = gather(thread), T2 = gather(threadCore);
        mirror(T1, A);
        mirror(T2, A);
    }
    setDefaultWidth(2);
    mirror(line(Q22, Q23), A);
    setDefaults(kCentreFont, kCentreWidth);
    line(Q26, Q27);
    setDefaults(*F, *W);
    closeGroup(G2);
    raise();
    int32_t width = *W, font = *F;
    double LSv = *LS, DSv = *DS;
    int32_t S1 = Q24, S2 = Q25;
    CYL_SIDE_VIEW(&S1, &width, &font, &LSv, &DSv);
    CYL_SIDE_VIEW(&S2, &width, &font, &LSv, &DSv);
    fixAll({G1, G2});
}
