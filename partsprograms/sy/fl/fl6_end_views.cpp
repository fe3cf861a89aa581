// The FL6 flanges seen along the axis: the right views (5) of the three families, each a quarter
// of the flange outline in the top left quadrant turned three times by a quarter about the centre,
// the collar circle as silhouette, the spigot, the pitch circles and four tapped holes turned to
// the diagonals; and IVSYFL6KT3's left view (4), four flange lobes outside the cross of its slots.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl6.h"
#include "fl_draw.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

struct Fl6Flange {
    double dh, ds, dr, df, w, db, dw, dp, dt1, dt2;
};

// The flange's rim df about C in the top left quadrant, notched at 135 degrees where the tapped
// hole there (dt1 on the circle dp) reaches past it: the points where the hole meets the rim and
// its innermost point (none where it does not), made before a group is opened.
struct Fl6RimNotch {
    int32_t n1 = 0, in = 0, n2 = 0;
};
Fl6RimNotch fl6RimNotch(int32_t C, double df, double dp, double dt1) {
    const Fl6Notch n = Fl6NotchOf(df, dp, dt1);
    if (!n.cuts) return {};
    auto on = [&](double radius, double angle) {
        const double a = angle * M_PI / 180;
        return at(C, radius * std::cos(a), radius * std::sin(a));
    };
    return {on(df / 2, 135 - n.alpha), on(dp / 2 - dt1 / 2, 135), on(df / 2, 135 + n.alpha)};
}
// The rim from `from` counter-clockwise to `to`: one arc, or the rim's arc to the notch, the hole's
// arc within the flange and the rim's arc on.
std::vector<int32_t> fl6RimArcs(const Fl6RimNotch& k, double df, int32_t N, int32_t from, int32_t to) {
    if (k.n1 == 0) return {arc(df / 2, from, to, N)};
    return {arc(df / 2, from, k.n1, N), arcThrough(k.n1, k.in, k.n2), arc(df / 2, k.n2, to, N)};
}
std::vector<int32_t> fl6Rim(int32_t C, int32_t N, double df, double dp, double dt1, int32_t from, int32_t to) {
    return fl6RimArcs(fl6RimNotch(C, df, dp, dt1), df, N, from, to);
}

// The centre, its normal, the points of the top left quadrant and the flange circle's crossings
// with the left slot's upper wall (I1) and the upper slot's left wall (I2).
struct EndView {
    int32_t W, F, C, N, S, NS, Q6, Q10, Q11, T[4], Cf;
    int32_t Q1 = 0, Q2 = 0, Q3 = 0, Q4 = 0, Q5 = 0, Q9 = 0, I1 = 0, I2 = 0, AX = 0;
    bool corner = false;       // the square flange's corners notched by the tapped holes
    bool pastCorners = false;  // the tapped holes wholly beyond the square flange's corners
    const Fl6Flange& v;
    EndView(int32_t w, int32_t f, int32_t P, const Fl6Flange& fl) : W(w), F(f), v(fl) {
        setDefaults(F, W);
        C = at(P, 0, 0);
        N = normalAt(C);
        S = at(C, -v.db / 2, 0);
        NS = normalAt(S);
        Q6 = at(C, 0, v.db / 2);
        Q10 = at(C, 0, -v.db / 2);
        Q11 = at(C, v.db / 2, 0);
        T[0] = at(C, 0, v.dp / 2);
        T[1] = at(C, -v.dp / 2, 0);
        T[2] = at(C, 0, -v.dp / 2);
        T[3] = at(C, v.dp / 2, 0);
        Cf = circle(v.df / 2, N);
    }
    // The open slots: the left slot's end about S, the flange circle's crossings with its upper
    // wall (I1) and with the upper slot's left wall (I2), the mirror axis along -x.
    void slots() {
        Q1 = at(C, -v.df / 2, 0);
        Q2 = at(C, -v.df / 2, v.w / 2);
        Q3 = at(C, -v.db / 2, v.w / 2);
        Q4 = at(C, -v.db / 2 + v.w / 2, 0);
        Q5 = at(C, -v.db / 2, -v.w / 2);
        const int32_t Q8 = at(C, -v.w / 2, v.df / 2);
        Q9 = at(C, -v.w / 2, v.db / 2);
        I1 = draw2d::crossing(Cf, draw2d::line(Q2, Q3));
        I2 = draw2d::crossing(Cf, draw2d::line(Q8, Q9));
        AX = draw2d::line(C, Q1);
    }
    // The collar circle as a group, its contour the silhouette; the circle in *circle.
    int32_t collar(int32_t* circleId = nullptr) const {
        const int32_t G1 = draw2d::openGroup();
        const int32_t c = circle(v.dh / 2, N);
        closeGroup(G1);
        silhouette(contour(G1));
        if (circleId) *circleId = c;
        return G1;
    }
    // The centre lines along the radii through the four slot ends or screws.
    void slotCentreLines(double half) const {
        for (auto [p, mode] : {std::pair{S, 1}, {Q6, 3}, {Q10, 3}, {Q11, 1}}) {
            int32_t q = p, m = mode, five = kCentreFont, two = kCentreWidth;
            double h = half;
            LIN_CENTER_CROSS(&q, &h, &h, &m, &five, &two);
        }
    }
    // A tapped hole that notches the rim, its outward radius at the angle beta of its own system:
    // the hole's circle is the notch in the flange outline; the thread's three-quarter arc within
    // the flange and the centre lines as a whole hole's. A hole inside the rim whose thread is the
    // wider and reaches past it (`whole`) keeps its circle, the thread cut back to the flange.
    int32_t notchedThread(int32_t t, double beta, int32_t mode, bool whole = false) const {
        setDefaults(F, W);
        int32_t xPoint = at(t, 1.0, 0.0), planePoint = at(t, 0.0, 1.0);
        int32_t system = LCSGEN(&t, &xPoint, &planePoint);
        const CrossEnds ends = crossEnds(t, v.dt1);
        // The three-quarter circle less its parts outside the flange (angles from the outward radius).
        std::vector<std::pair<double, double>> outside;
        if (corner) {
            outside = Fl6CornerOutside(v.w, v.dp, v.dt2);
        } else if (const Fl6Notch core = Fl6NotchOf(v.df, v.dp, v.dt2); core.cuts) {
            outside.push_back({-core.gamma, core.gamma});
        }
        std::vector<std::pair<double, double>> pieces{{67.5, 337.5}};
        for (auto [o1, o2] : outside)
            for (double k : {-360.0, 0.0, 360.0}) {
                std::vector<std::pair<double, double>> left;
                for (auto [a, e] : pieces) {
                    const double c1 = beta + o1 + k, c2 = beta + o2 + k;
                    if (std::min(e, c1) > a + 1e-9) left.push_back({a, std::min(e, c1)});
                    if (e > std::max(a, c2) + 1e-9) left.push_back({std::max(a, c2), e});
                }
                pieces = left;
            }
        const int32_t normal = whole ? normalAt(t) : 0;
        const int32_t g = draw2d::openGroup();
        if (whole) circle(v.dt1 / 2, normal);
        for (auto [a, e] : pieces) {
            double radius = v.dt2 / 2, start = a, end = e;
            int32_t constr = kConstruction;
            setWidth({ARCR2A(&radius, &start, &end, &system, &constr)}, 2);
        }
        setDefaults(kCentreFont, 2);
        crossLines(ends, mode);
        setDefaults(F, W);
        closeGroup(g);
        return g;
    }
    // The four tapped holes, each with its centre line along its radius, turned to the diagonals.
    // None where they lie wholly beyond the rim (0 back).
    int32_t tappedHoles() const {
        if (holesOutside()) return 0;
        std::vector<int32_t> groups;
        const int32_t modes[] = {3, 1, 3, 1};
        const double outward[] = {90, 180, 270, 0};
        const bool notched = corner || Fl6NotchOf(v.df, v.dp, v.dt1).cuts;
        const bool threadPast = !notched && v.dt2 > v.dt1 && Fl6NotchOf(v.df, v.dp, v.dt2).cuts;
        for (int i = 0; i < 4; ++i) {
            if (notched || threadPast) {
                groups.push_back(notchedThread(T[i], outward[i], modes[i], threadPast));
                continue;
            }
            int32_t t = T[i], m = modes[i], f = F, w = W, two = 2, g = 0;
            double d1 = v.dt1, d2 = v.dt2;
            THREAD_END_VIEW(&t, &d1, &d2, &m, &f, &w, &two, &g);
            groups.push_back(g);
        }
        int32_t GT = draw2d::gather(groups), c = C;
        double a = 45, zero = 0;
        ROTENT(&GT, &c, &a, &zero, &zero);
        return GT;
    }
    int32_t slotEnd() const { return arcThrough(Q3, Q4, Q5); }
    // The tapped holes lie wholly beyond the rim or the square's corners: neither they nor their
    // pitch circle are drawn.
    bool holesOutside() const { return pastCorners || Fl6NotchOf(v.df, v.dp, v.dt1).outside; }
};

// IVSYFL6KT1 and IVSYFL6KT2: the quarter in the flange's group with the washer seat or screw;
// the spigot, the pitch circle and the bolt circle; the holes.
// IVSYFL6KT2's screws left out take their bolt circle and centre lines with them (`screws` false).
void plainEnd(const EndView& e, const std::vector<int32_t>& quarter, double centreHalf, bool screws = true) {
    std::vector<int32_t> fixed{0};
    for (int32_t z : fldraw::fourOf(draw2d::gather(quarter), e.C, 90)) fixed.push_back(z);
    fixed[0] = e.collar();
    if (screws) e.slotCentreLines(centreHalf);
    const int32_t G2 = draw2d::openGroup();
    if (e.v.ds != e.v.dr) {  // a ring of no wall is no spigot
        circle(e.v.ds / 2, e.N);
        circle(e.v.dr / 2, e.N);
    }
    setDefaults(kCentreFont, kCentreWidth);
    if (!e.holesOutside()) circle(e.v.dp / 2, e.N);
    if (screws) circle(e.v.db / 2, e.N);
    closeGroup(G2);
    fixed.push_back(G2);
    const int32_t GT = e.tappedHoles();
    fixAll(fixed);
    if (GT != 0) fix(GT);
    setDefaults(e.F, e.W);
}

// IVSYFL6KT3's left slot inside the collar circle, a group for its silhouette (0 where the slot
// ends outside the collar): from the collar circle's crossings with the slot's walls (or from the
// flange's rim where the flange lies within the collar) across, along the walls and round the
// slot's end. A collar that passes inside the walls' ends, hypot(db, w) >= dh, cuts the round end
// alone: the lens between the two circles' crossings, the end's arc within the collar and the
// collar's arc within the end (a collar that only touches the end has none of it).
int32_t fl6SlotInCollar(const EndView& e, int32_t collarCircle) {
    const Fl6Flange& v = e.v;
    const double R = v.dh / 2, c = v.db / 2, h = v.w / 2, near = 1e-6 * std::max(1.0, R);
    if (!(c - h < R - near)) return 0;
    if (v.df < v.dh || (R > h && std::sqrt(R * R - h * h) > c + near)) {
        const int32_t J1 = v.df < v.dh ? e.I1 : draw2d::crossing(collarCircle, draw2d::line(e.Q2, e.Q3)),
                      J2 = mirror(J1, e.AX);
        return draw2d::gather({draw2d::line(J2, J1), draw2d::line(J1, e.Q3), e.slotEnd(), draw2d::line(e.Q5, J2)});
    }
    const double x = (h * h - R * R - c * c) / (2 * c), y = std::sqrt(std::max(0.0, R * R - x * x));
    const int32_t K1 = at(e.C, x, y), K2 = at(e.C, x, -y), K0 = at(e.C, -R, 0);
    return draw2d::gather({arcThrough(K2, K0, K1), arcThrough(K1, e.Q4, K2)});
}

}  // namespace

void IVSYFL6KT1_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2) {
    const Fl6Flange v{*dh, *ds, *dr, *df, *w, *db, *dw, *dp, *dt1, *dt2};
    EndView e(*W, *F, *P, v);
    e.slots();
    const int32_t Lw = draw2d::line(e.I1, e.Q3);
    std::vector<int32_t> quarter = fl6Rim(e.C, e.N, v.df, v.dp, v.dt1, e.I2, e.I1);
    for (int32_t z : {e.slotEnd(), Lw, circle(v.dw / 2, e.NS), mirror(Lw, e.AX)}) quarter.push_back(z);
    plainEnd(e, quarter, v.w / 2 + 3);
}

namespace {
void fl6SquareEnd(int32_t W, int32_t F, int32_t P, const Fl6Flange& v, bool screws) {
    EndView e(W, F, P, v);
    // The square flange: the flats x = -w/2 and y = w/2 meet the corner circle at I1 and I2. Flats
    // outside the circle leave the circle alone, a circle past the flats' corners the square.
    const int32_t R1 = at(e.C, -v.w / 2, 0), R2 = at(e.C, -v.w / 2, v.w / 2), R3 = at(e.C, 0, v.w / 2);
    std::vector<int32_t> quarter;
    if (v.w >= v.df) {
        const int32_t top = at(e.C, 0, v.df / 2), left = at(e.C, -v.df / 2, 0);
        quarter = fl6Rim(e.C, e.N, v.df, v.dp, v.dt1, top, left);
    } else if (const Fl6Corner k = Fl6CornerOf(v.w, v.dp, v.dt1); v.w * std::sqrt(2.0) <= v.df && k.cuts) {
        // The tapped hole about (-a, a) notches the corner R2: the flats to it, its arc within.
        const double in = (v.dp / 2 - v.dt1 / 2) / std::sqrt(2.0);
        const int32_t K1 = at(e.C, -v.w / 2, k.from), K2 = at(e.C, -k.from, v.w / 2), K0 = at(e.C, -in, in);
        quarter = {draw2d::line(R1, K1), arcThrough(K1, K0, K2), draw2d::line(K2, R3)};
        e.corner = true;
    } else if (v.w * std::sqrt(2.0) <= v.df) {
        quarter = {draw2d::line(R1, R2), draw2d::line(R2, R3)};
        e.pastCorners = k.outside;
    } else {
        e.I1 = draw2d::crossing(e.Cf, draw2d::line(R1, R2));
        e.I2 = draw2d::crossing(e.Cf, draw2d::line(R2, R3));
        quarter = {draw2d::line(R1, e.I1)};
        for (int32_t z : fl6Rim(e.C, e.N, v.df, v.dp, v.dt1, e.I2, e.I1)) quarter.push_back(z);
        quarter.push_back(draw2d::line(e.I2, R3));
    }
    if (screws) quarter.push_back(circle(v.dw / 2, e.NS));
    plainEnd(e, quarter, v.dw / 2 + 3, screws);
}
}  // namespace

void IVSYFL6KT2_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2) {
    fl6SquareEnd(*W, *F, *P, {*dh, *ds, *dr, *df, *w, *db, *dw, *dp, *dt1, *dt2}, true);
}
void Fl6SquareEndWithoutScrews(int32_t W, int32_t F, int32_t P, double dh, double ds, double dr, double df, double w,
                               double dp, double dt1, double dt2) {
    fl6SquareEnd(W, F, P, {dh, ds, dr, df, w, 0, 0, dp, dt1, dt2}, false);
}

void IVSYFL6KT3_VIEW5(int32_t* W, int32_t* F, int32_t* P, double* dh, double* ds, double* dr, double* df, double* w,
                      double* db, double* dw, double* dp, double* dt1, double* dt2, double* T) {
    const Fl6Flange v{*dh, *ds, *dr, *df, *w, *db, *dw, *dp, *dt1, *dt2};
    EndView e(*W, *F, *P, v);
    e.slots();
    int32_t collarCircle = 0;
    const int32_t G1 = e.collar(&collarCircle);

    // The flange outline, its slots' mouths rounded w/10: one silhouette.
    fldraw::nextLevel(T, 0.1);
    const int32_t La = draw2d::line(e.Q9, e.I2);
    std::vector<int32_t> Z0 = fl6Rim(e.C, e.N, v.df, v.dp, v.dt1, e.I2, e.I1);
    const int32_t Fa = draw2d::fillet(La, Z0.front(), v.w / 10);
    const int32_t Lb = draw2d::line(e.I1, e.Q3);
    const int32_t Fb = draw2d::fillet(Z0.back(), Lb, v.w / 10);
    Z0.insert(Z0.begin(), La);
    for (int32_t z : {Fa, Lb, Fb, e.slotEnd()}) Z0.push_back(z);
    const int32_t ZZ = draw2d::gather(fldraw::fourOf(draw2d::gather(Z0), e.C, 90));
    silhouette(contour(ZZ));
    // The spigot's circles; a ring of no wall is no spigot.
    int32_t G2 = 0;
    if (v.ds != v.dr) {
        G2 = draw2d::openGroup();
        circle(v.ds / 2, e.N);
        circle(v.dr / 2, e.N);
        closeGroup(G2);
    }

    // The slots inside the collar circle, each a silhouette of its own, not drawn.
    fldraw::nextLevel(T, 0.1);
    const int32_t Y0 = fl6SlotInCollar(e, collarCircle);
    if (Y0 != 0)
        for (int32_t y : fldraw::fourOf(Y0, e.C, 90)) silhouette(contour(y));
    e.slotCentreLines(v.w / 2 + 3);

    const int32_t G3 = draw2d::openGroup();
    fldraw::fourOf(e.slotEnd(), e.C, 90);
    fldraw::fourOf(circle(v.dw / 2, e.NS), e.C, 90);
    setDefaults(kCentreFont, kCentreWidth);
    if (!e.holesOutside()) circle(v.dp / 2, e.N);
    setDefaults(e.F, e.W);
    closeGroup(G3);
    const int32_t GT = e.tappedHoles();
    fixAll({G1, ZZ});
    if (G2 != 0) fix(G2);
    fix(G3);
    if (GT != 0) fix(GT);
    setDefaults(e.F, e.W);
}

void IVSYFL6KT3_VIEW4(int32_t* W, int32_t* F, int32_t* P, double* dh, double* d1, double* df, double* w) {
    Fl6LobesView(*W, *F, *P, *dh, *d1, *df, *w, 0, 0);
}

void Fl6LobesView(int32_t W, int32_t F, int32_t P, double dh, double d1, double df, double w, double dp, double dt1) {
    setDefaults(F, W);
    const int32_t C = at(P, 0, 0), N = normalAt(C);
    const int32_t V1 = at(C, -df / 2, w / 2), V2 = at(C, -w / 2, df / 2), V3 = at(C, -w / 2, w / 2);
    const int32_t La = draw2d::line(V3, V1), Lb = draw2d::line(V3, V2);
    const int32_t Ch = circle(dh / 2, N), Cf = circle(df / 2, N);
    const int32_t J1 = draw2d::crossing(Ch, La), J2 = draw2d::crossing(Cf, La), J3 = draw2d::crossing(Ch, Lb),
                  J4 = draw2d::crossing(Cf, Lb);
    const int32_t G1 = draw2d::openGroup();
    circle(dh / 2, N);
    closeGroup(G1);
    silhouette(contour(G1));
    // A lobe between the collar and the flange circle, its outer corners rounded w/10, its rim
    // notched where the tapped hole seen from behind reaches past it.
    const Fl6RimNotch notch = fl6RimNotch(C, df, dp, dt1);
    const int32_t H0 = draw2d::openGroup();
    const std::vector<int32_t> A = fl6RimArcs(notch, df, N, J4, J2);
    const int32_t L1 = draw2d::line(J2, J1);
    draw2d::fillet(A.back(), L1, w / 10);
    arc(dh / 2, J3, J1, N);
    const int32_t L2 = draw2d::line(J3, J4);
    draw2d::fillet(L2, A.front(), w / 10);
    closeGroup(H0);
    const std::vector<int32_t> lobes = fldraw::fourOf(H0, C, 90);
    const int32_t HL = draw2d::gather(lobes);
    for (int32_t h : lobes) silhouette(contour(h));
    const int32_t G2 = draw2d::openGroup();
    circle(d1 / 2, N);
    closeGroup(G2);
    fixAll({G1, HL, G2});
    centreLine(P, df / 2 + 3, df / 2 + 3, 2);
    setDefaults(F, W);
}

}  // namespace tivrend::sy
