// The 2D views of IVSYSD7KT: the side view 2 with the arms and the rectangle, the views 3 and 6
// from above and below (6 with the arms and the rectangles), the end views 4 and 5 (5 with the
// arms and the holes). d is the square section's diagonal, c the cut of its corners by the circle
// V18; the crossings of the shaft's circle with the square's sides, and of the lower arcs with the
// base, are worked out here (the one nearer to the side's first point) and refused where they do
// not exist. Views 2, 4, 5 and 6 draw in hidden-line mode 2, one view value up per layer.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "sd7.h"
#include "sd_link.h"
#include "sd_small_routines.h"
#include "sd_view_frame.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

using namespace tivrend::draw2d;
using tivrend::Num;
using tivrend::Refuse;

namespace {

struct Square {
    double k, d, c;
};
// A corners' circle within the square's sides (and past the shaft) cuts the whole square down to
// it: the section is the collar V18, with no corners to cut (the shaft's stepped outline at V18/2).
Square square(double V16, double V18) {
    const double d = std::sqrt(2 * V16 * V16), half = (d - V18) / 2;
    if (V18 <= V16) return {V18 / 2, d, 0};
    return {V16 / 2, d, std::sqrt(2 * half * half)};
}
bool collar(double V16, double V17, double V18) { return V18 > V17 && V18 <= V16; }

struct XY {
    double x, y;
};
// The crossing of the line from p to q with the circle of radius r about m, nearer to p.
XY circleCrossing(const char* routine, XY p, XY q, XY m, double r) {
    const double dx = q.x - p.x, dy = q.y - p.y, fx = p.x - m.x, fy = p.y - m.y;
    const double a = dx * dx + dy * dy, b = 2 * (fx * dx + fy * dy), c = fx * fx + fy * fy - r * r;
    const double disc = b * b - 4 * a * c;
    if (!(a > 0 && disc >= 0))
        Refuse(routine, "the circle of radius " + Num(r) + " misses the line from (" + Num(p.x) + ", " + Num(p.y) +
                            ") to (" + Num(q.x) + ", " + Num(q.y) + ")");
    const double t1 = (-b - std::sqrt(disc)) / (2 * a), t2 = (-b + std::sqrt(disc)) / (2 * a);
    const double t = std::fabs(t1) <= std::fabs(t2) ? t1 : t2;
    return {p.x + t * dx, p.y + t * dy};
}

struct Corners {
    double x1, x2, y1, y2;
};
Corners corners(double p, double q, double angle) {
    Corners c{};
    CORNER_PAIR_ROT_XY(&p, &q, &angle, &c.x1, &c.x2, &c.y1, &c.y2);
    return c;
}

void sd7Centre(int32_t p, double hx, double hy, int32_t mode) { centreLine(p, hx, hy, mode); }

// Whether the screw head at z across stands on the plate's face, as the models build it: the first
// at V(29), the second at -V(28), V(30) below the axis, V(32) across.
bool sd7HeadStands(double V11, double V13, double V14, double V15, double V30, double V32, double z) {
    return tivrend::sy::sd::linkHeadStands(V11, V13, V14, V15, V30, z, V32);
}

// The view frame of views 2, 4, 5 and 6: the defaults, hidden-line mode 2 and the view value one
// up; each layer() one more; finish() puts both back.
class Layers {
public:
    Layers(int32_t W, int32_t F) : frame_(W, F, 2) { layer(); }
    void layer() {
        raiseLevel(1.0);
        ++raised_;
    }
    void finish() {
        raiseLevel(1.0 - raised_);
        frame_.finish();
    }

private:
    tivrend::sy::sd::ViewFrame frame_;
    int raised_ = 0;
};

// The square section's lines and fillets of views 2, 3 and 6 at x = xs to xe about the axis at
// y = a: from the crossing ys up to the square's side (k) and its cut (k - c); the line at ys in
// width 2. Made before any group; gathered in one group and mirrored about the axis A.
std::vector<int32_t> squareSection(int32_t R, double xs, double xe, double a, double ys, const Square& s, double r,
                                   int32_t W, int32_t A, bool cutToEnd) {
    (void)W;
    auto P = [R](double x, double y) { return at(R, x, y); };
    const int32_t p13 = P(xs, ys), p14 = P(xs, a + s.k), p15 = P(xe, a + s.k), p16 = P(xs, a + s.k - s.c),
                  p17 = P(xe, a + s.k - s.c), p18 = P(xe, ys);
    const int32_t L1 = line(p13, p14);
    int32_t L2, L3;
    if (cutToEnd) {  // views 3 and 6: the cut's line, then the line at ys in width 2
        L2 = line(p13, p16);
        setDefaultWidth(2);
        L3 = line(p13, p18);
    } else {  // view 2: the line at ys in width 2, then the cut's line
        setDefaultWidth(2);
        L3 = line(p13, p18);
        setDefaultWidth(1);
        L2 = line(p13, p16);
    }
    setDefaultWidth(1);
    const int32_t L4 = line(p14, p15), L5 = line(p16, p17);
    const int32_t F1 = cutToEnd ? fillet(L1, L4, r) : fillet(L2, L5, r);
    const int32_t F2 = cutToEnd ? fillet(L2, L5, r) : fillet(L1, L4, r);
    const int32_t G = gather({L1, L3, L2, L4, L5, F1, F2});
    return {G, mirror(G, A)};
}

// A corners' circle within the shaft cuts the square section's corners away to the shaft, however
// wide the section: the shaft stays round to its end.
bool roundEnd(double V18, double V17) { return V18 <= V17; }
// A square section as wide as the shaft or wider stands out of it as a step, unless the shaft stays
// round. The outline's points from the shaft's top at the body's face x0 round the step and the
// square section's end at xe to the shaft's bottom, about the axis at y = a.
bool stepped(double V16, double V17, double V18) { return V16 >= V17 && !roundEnd(V18, V17); }
std::vector<int32_t> steppedOutline(int32_t R, double x0, double xs, double xe, double a, double r17, double k) {
    auto P = [R](double x, double y) { return at(R, x, y); };
    return {P(x0, a + r17), P(xs, a + r17), P(xs, a + k),   P(xe, a + k),
            P(xe, a - k),   P(xs, a - k),   P(xs, a - r17), P(x0, a - r17)};
}
// The stepped square section's corner cuts seen from the side at y = a +- (k - c), from xs to xe:
// the line gathered and mirrored about the axis A; none where no corner is cut.
std::vector<int32_t> steppedCuts(int32_t R, double xs, double xe, double a, const Square& s, int32_t A) {
    if (!(s.c > 0)) return {};
    const int32_t G = gather({line(at(R, xs, a + s.k - s.c), at(R, xe, a + s.k - s.c))});
    return {G, mirror(G, A)};
}
std::vector<int32_t> joined(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The end views' square figure about the axis point E10 = (0, a): the shaft's arcs across the
// square's sides, the sides and the cut corners (none when c = 0: the corners stay sharp).
struct SquareFigure {
    int32_t V3;
    int32_t Y[9], C[9];
    double r, rc;
    bool cut, step, round, ring;
    SquareFigure(const char* routine, int32_t E10, double V16, double V17, double V18, const Square& s)
        : V3(normalAt(E10)), r(V17 / 2), rc(s.k), cut(s.c > 0), step(stepped(V16, V17, V18)), round(roundEnd(V18, V17)),
          ring(collar(V16, V17, V18)) {
        const double k = s.k, c = s.c;
        const XY m{0, 0}, S1{-k, -k}, S2{-k, k}, S3{k, k}, S4{k, -k};
        const XY ends[9][2] = {{}, {S1, S2}, {S2, S1}, {S2, S3}, {S3, S2}, {S3, S4}, {S4, S3}, {S4, S1}, {S1, S4}};
        for (int i = 1; i <= 8 && !step && !round; ++i) {
            const XY y = circleCrossing(routine, ends[i][0], ends[i][1], m, r);
            Y[i] = at(E10, y.x, y.y);
        }
        (void)V16;
        const XY cp[9] = {{},         {-k + c, -k}, {-k, -k + c}, {-k, k - c}, {-k + c, k},
                          {k - c, k}, {k, k - c},   {k, -k + c},  {k - c, -k}};
        for (int i = 1; i <= 8; ++i) C[i] = at(E10, cp[i].x, cp[i].y);
    }
    void draw() const {
        if (round || ring) {  // the shaft, or the collar in front of it
            circle(round ? r : rc, V3);
            return;
        }
        if (step) {  // the square's sides between the cuts; the shaft lies behind it
            for (auto [a, b] : {std::pair{2, 3}, {4, 5}, {6, 7}, {8, 1}}) line(C[a], C[b]);
        } else {
            drawAcross();
        }
        if (cut)
            for (auto [a, b] : {std::pair{1, 2}, {3, 4}, {5, 6}, {7, 8}}) line(C[a], C[b]);
    }
    // The shaft's arcs across the square's sides and the sides out to the cut corners.
    void drawAcross() const {
        for (auto [a, b] : {std::pair{2, 1}, {4, 3}, {6, 5}, {8, 7}}) arc(r, Y[a], Y[b], V3);
        line(Y[2], C[3]);
        line(Y[4], C[5]);
        line(Y[6], C[7]);
        line(Y[7], C[8]);
        line(Y[8], C[1]);
        line(C[2], Y[1]);
        line(C[4], Y[3]);
        line(C[6], Y[5]);
    }
};

// The end views' body: the semicircular top about R, the lower arcs about (0, -V13) down to the
// base line y = -V14 and the sides. A base at or below the lower arcs' lowest point cuts nothing:
// the body ends in the lower half circle; a base at or above their centre cuts the straight sides
// (the body has no lower arcs), as in the models.
struct BodyFigure {
    int32_t V1, V2, E5, E6, E7, E8, X1 = 0, X2 = 0;
    double h;
    bool arcs, cut;
    BodyFigure(const char* routine, int32_t R, double V11, double V13, double V14)
        : h(V11 / 2), arcs(V14 > V13), cut(V14 - V13 < V11 / 2) {
        const int32_t E2 = at(R, 0, -V13);
        V1 = normalAt(R), V2 = normalAt(E2);
        E6 = at(R, -h, 0), E8 = at(R, h, 0);
        if (!arcs) {  // the sides end on the base
            E5 = at(R, -h, -V14), E7 = at(R, h, -V14);
            return;
        }
        E5 = at(R, -h, -V13), E7 = at(R, h, -V13);
        if (!cut) return;
        const XY m{0, -V13}, x1 = circleCrossing(routine, {-h, -V14}, {h, -V14}, m, h),
                             x2 = circleCrossing(routine, {h, -V14}, {-h, -V14}, m, h);
        X1 = at(R, x1.x, x1.y), X2 = at(R, x2.x, x2.y);
    }
    void draw() const {
        arc(h, E8, E6, V1);
        if (!arcs) {
            line(E5, E7);
        } else if (cut) {
            arc(h, E5, X1, V2);
            arc(h, X2, E7, V2);
            line(X1, X2);
        } else {
            arc(h, E5, E7, V2);
        }
        line(E5, E6);
        line(E7, E8);
    }
};

// The crossing's y of the shaft's circle (radius V17/2 about (0, a)) with the square's side at
// x = -V16/2 run from (-V16/2, from) to (-V16/2, to).
double sideCrossing(const char* routine, double a, double V16, double V17, double from, double to) {
    return circleCrossing(routine, {-V16 / 2, from}, {-V16 / 2, to}, {0, a}, V17 / 2).y;
}

}  // namespace

void IVSYSD7KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V14, double* V12, double* V26, double* V15,
                     double* V17, double* V20, double* V16, double* V18, double* V19, double* V21, double* V30,
                     double* V32, double* V31, double* V22, double* V24, double* V25, double* V23, double* V11,
                     double* V13, double* V28, double* V29) {
    const char* routine = "IVSYSD7KT_VIEW2";
    const bool round = roundEnd(*V18, *V17), step = stepped(*V16, *V17, *V18);
    const double a = *V15 - *V14, y13 = step || round ? 0 : sideCrossing(routine, a, *V16, *V17, -*V16 / 2, *V16 / 2);
    const Square s = square(*V16, *V18);
    Layers layers(*W, *F);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const double top = *V12 - *V14, r17 = *V17 / 2;
    const int32_t P2 = P(0, -*V14), P3 = P(0, top), P4 = P(*V26, top), P5 = P(*V26, a + r17), P6 = P(*V20, a + r17),
                  P7 = P(*V20, a - r17), P8 = P(*V26, a - r17), P9 = P(*V26, -*V14), P10 = P(0, a),
                  P20 = P((*V20 + *V26) / 2, a), P30 = P(*V26 / 2, 0);
    const int32_t P21 = P(*V26, -*V30 - *V32 / 2), P22 = P(*V26, -*V30 + *V32 / 2),
                  P23 = P(*V26 + *V31, -*V30 + *V32 / 2), P24 = P(*V26 + *V31, -*V30 - *V32 / 2);
    const Corners arm = corners(*V24, *V25, 90 - *V23), shaft = corners(r17, *V25, 90 - *V23);
    const int32_t P25 = P(*V26, a - arm.y1), P26 = P(*V26, a - arm.y2), P27 = P(*V20 - *V22, a - shaft.y1),
                  P28 = P(*V20 - *V22, a - shaft.y2), P29 = P(*V26, a - shaft.y2);
    const int32_t A = line(P10, P20);
    const std::vector<int32_t> G = round  ? std::vector<int32_t>{}
                                   : step ? steppedCuts(*R, *V20 - *V19, *V20, a, s, A)
                                          : squareSection(*R, *V20 - *V19, *V20, a, a - y13, s, *V21, *W, A, false);
    const std::vector<int32_t> outline =
        step ? joined(joined({P2, P3, P4}, steppedOutline(*R, *V26, *V20 - *V19, *V20, a, r17, s.k)), {P9})
             : std::vector<int32_t>{P2, P3, P4, P5, P6, P7, P8, P9};
    const int32_t g1 = openGroup();
    const std::vector<int32_t> L = closedLines(outline);
    fillet(L[L.size() - 2], L[L.size() - 1], 1.0);
    closeGroup(g1);
    silhouette(g1);
    // The heads seen from the side, one behind the other: drawn while either stands.
    const bool heads = sd7HeadStands(*V11, *V13, *V14, *V15, *V30, *V32, *V29) ||
                       sd7HeadStands(*V11, *V13, *V14, *V15, *V30, *V32, -*V28);
    const int32_t g2 = openGroup();
    if (heads) closedLines({P21, P22, P23, P24});
    closeGroup(g2);
    if (heads) silhouette(g2);
    layers.layer();
    // The rib seen from the side, where the models build the ribs.
    const bool ribs = tivrend::sy::sd::ribsStand(*V20, *V22, *V26, *V24, *V17);
    std::vector<int32_t> rib;
    if (ribs) {
        const int32_t g4 = openGroup();
        line(P25, P27);
        setDefaultWidth(2);
        line(P27, P28);
        line(P28, P29);
        setDefaultWidth(*W);
        line(P29, P25);
        closeGroup(g4);
        silhouette(g4);
        rib.push_back(g4);
    }
    const int32_t g5 = openGroup();
    line(P5, P8);
    if (ribs) line(P26, P28);
    closeGroup(g5);
    rib.push_back(g5);
    fixAll(joined(joined(heads ? std::vector<int32_t>{g1, g2} : std::vector<int32_t>{g1}, G), rib));
    sd7Centre(P20, (*V20 - *V26) / 2 + 2, 0, 1);
    sd7Centre(P30, *V26 / 2 + 2, 0, 1);
    layers.finish();
}

void IVSYSD7KT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* V17, double* V11, double* V26, double* V20,
                     double* V16, double* V19, double* V21, double* V18) {
    const bool round = roundEnd(*V18, *V17), step = stepped(*V16, *V17, *V18);
    const double y12 = step || round ? 0 : sideCrossing("IVSYSD7KT_VIEW3", 0, *V16, *V17, *V16 / 2, -*V16 / 2);
    const Square s = square(*V16, *V18);
    setDefaults(*F, *W);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const double h = *V11 / 2, r17 = *V17 / 2;
    const int32_t Q2 = P(0, -h), Q3 = P(0, h), Q4 = P(*V26, h), Q5 = P(*V26, r17), Q6 = P(*V20, r17),
                  Q7 = P(*V20, -r17), Q8 = P(*V26, -r17), Q9 = P(*V26, -h), Q19 = P(*V20, 0), Q20 = P(*V20 / 2, 0);
    const int32_t A = line(*R, Q19);
    const std::vector<int32_t> G = round  ? std::vector<int32_t>{}
                                   : step ? steppedCuts(*R, *V20 - *V19, *V20, 0, s, A)
                                          : squareSection(*R, *V20 - *V19, *V20, 0, y12, s, *V21, *W, A, true);
    const std::vector<int32_t> outline =
        step ? joined(joined({Q2, Q3, Q4}, steppedOutline(*R, *V26, *V20 - *V19, *V20, 0, r17, s.k)), {Q9})
             : std::vector<int32_t>{Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9};
    const int32_t g1 = openGroup();
    closedLines(outline);
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    line(Q4, Q9);
    closeGroup(g2);
    fixAll(joined({g1, g2}, G));
    sd7Centre(Q20, *V20 / 2 + 2, 0, 1);
}

void IVSYSD7KT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V28, double* V14,
                     double* V15, double* V30, double* V29, double* V17, double* V16, double* V18) {
    const char* routine = "IVSYSD7KT_VIEW4";
    (void)V28, (void)V29, (void)V30;
    const double a = *V15 - *V14;
    const Square s = square(*V16, *V18);
    Layers layers(*W, *F);
    const int32_t E9 = at(*R, 0, s.d / 2 - *V15), E10 = at(*R, 0, a);
    const SquareFigure sq(routine, E10, *V16, *V17, *V18, s);
    const BodyFigure body(routine, *R, *V11, *V13, *V14);
    const int32_t g1 = openGroup();
    sq.draw();
    closeGroup(g1);
    silhouette(g1);
    layers.layer();
    const int32_t g2 = openGroup();
    body.draw();
    closeGroup(g2);
    contourSilhouette(g2);
    fixAll({g1, g2});
    sd7Centre(E10, *V18 / 2 + 2, 0, 1);
    sd7Centre(E9, 0, (s.d / 2 + *V15) / 2 + 2, 3);
    layers.finish();
}

void IVSYSD7KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V28, double* V14,
                     double* V15, double* V30, double* V32, double* V29, double* V23, double* V17, double* V16,
                     double* V18, double* V25, double* V24, double* V20, double* V22, double* V26) {
    const char* routine = "IVSYSD7KT_VIEW5";
    const double a = *V15 - *V14;
    const Square s = square(*V16, *V18);
    Layers layers(*W, *F);
    const int32_t E9 = at(*R, 0, s.d / 2 - *V15), E10 = at(*R, 0, a), E11 = at(*R, -*V28, a - *V30),
                  E12 = at(*R, *V29, a - *V30), V11v = normalAt(E11), V12v = normalAt(E12);
    const Corners o = corners(*V24, *V25, 90 - *V23), i = corners(*V24 / 2, *V25, 90 - *V23);
    const int32_t W1 = at(E10, -o.x1, -o.y1), W2 = at(E10, -o.x2, -o.y2), W3 = at(E10, o.x1, -o.y1),
                  W4 = at(E10, o.x2, -o.y2), W5 = at(E10, -i.x1, -i.y1), W6 = at(E10, -i.x2, -i.y2),
                  W7 = at(E10, i.x1, -i.y1), W8 = at(E10, i.x2, -i.y2);
    const SquareFigure sq(routine, E10, *V16, *V17, *V18, s);
    const BodyFigure body(routine, *R, *V11, *V13, *V14);
    const int32_t g1 = openGroup();
    body.draw();
    closeGroup(g1);
    contourSilhouette(g1);
    const int32_t g2 = openGroup();
    // The ribs, where the models build them.
    if (tivrend::sy::sd::ribsStand(*V20, *V22, *V26, *V24, *V17)) {
        closedLines({W1, W2, W6, W5});
        closedLines({W3, W4, W8, W7});
    }
    // The heads at -V(28) and V(29) where they stand.
    const bool second = sd7HeadStands(*V11, *V13, *V14, *V15, *V30, *V32, -*V28),
               first = sd7HeadStands(*V11, *V13, *V14, *V15, *V30, *V32, *V29);
    if (second) circle(*V32 / 2, V11v);
    if (first) circle(*V32 / 2, V12v);
    closeGroup(g2);
    layers.layer();
    const int32_t g3 = openGroup();
    sq.draw();
    closeGroup(g3);
    silhouette(g3);
    fixAll({g1, g2, g3});
    sd7Centre(E10, *V18 / 2 + 2, 0, 1);
    if (second) sd7Centre(E11, *V32 / 2 + 2, *V32 / 2 + 2, 2);
    if (first) sd7Centre(E12, *V32 / 2 + 2, *V32 / 2 + 2, 2);
    sd7Centre(E9, 0, (s.d / 2 + *V15) / 2 + 2, 3);
    layers.finish();
}

void IVSYSD7KT_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* V17, double* V11, double* V26, double* V20,
                     double* V16, double* V19, double* V28, double* V32, double* V31, double* V21, double* V29,
                     double* V18, double* V22, double* V24, double* V23, double* V25, double* V13, double* V14,
                     double* V15, double* V30) {
    const bool round = roundEnd(*V18, *V17), step = stepped(*V16, *V17, *V18);
    const double y12 = step || round ? 0 : sideCrossing("IVSYSD7KT_VIEW6", 0, *V16, *V17, *V16 / 2, -*V16 / 2);
    const Square s = square(*V16, *V18);
    Layers layers(*W, *F);
    auto P = [R](double x, double y) { return at(*R, x, y); };
    const double h = *V11 / 2, r17 = *V17 / 2;
    const int32_t T2 = P(0, -h), T3 = P(0, h), T4 = P(*V26, h), T5 = P(*V26, r17), T6 = P(*V20, r17),
                  T7 = P(*V20, -r17), T8 = P(*V26, -r17), T9 = P(*V26, -h);
    const int32_t T17 = P(*V26, *V28 - *V32 / 2), T18 = P(*V26, *V28 + *V32 / 2), T19 = P(*V26 + *V31, *V28 + *V32 / 2),
                  T20 = P(*V26 + *V31, *V28 - *V32 / 2), T23 = P(*V20, 0), T24 = P(*V26 + *V31 / 2, -*V29),
                  T25 = P(*V26 + *V31 / 2, *V28);
    const Corners arm = corners(*V24, *V25, *V23), shaft = corners(r17, *V25, *V23);
    const int32_t T26 = P(*V26, arm.y1), T27 = P(*V26, arm.y2), T28 = P(*V20 - *V22, shaft.y1),
                  T29 = P(*V20 - *V22, shaft.y2), T30 = P(*V26, shaft.y2), T31 = P((*V20 + *V26) / 2, 0);
    const int32_t A = line(*R, T23);
    const std::vector<int32_t> G = round  ? std::vector<int32_t>{}
                                   : step ? steppedCuts(*R, *V20 - *V19, *V20, 0, s, A)
                                          : squareSection(*R, *V20 - *V19, *V20, 0, y12, s, *V21, *W, A, true);
    const std::vector<int32_t> M = closedLines({T17, T18, T19, T20});
    const std::vector<int32_t> outline =
        step ? joined(joined({T2, T3, T4}, steppedOutline(*R, *V26, *V20 - *V19, *V20, 0, r17, s.k)), {T9})
             : std::vector<int32_t>{T2, T3, T4, T5, T6, T7, T8, T9};
    const int32_t g1 = openGroup();
    closedLines(outline);
    closeGroup(g1);
    contourSilhouette(g1);
    layers.layer();
    // The ribs seen from above, where the models build them.
    const bool ribs = tivrend::sy::sd::ribsStand(*V20, *V22, *V26, *V24, *V17);
    std::vector<int32_t> ribGroups;
    if (ribs) {
        const int32_t g2 = openGroup();
        line(T26, T30);
        line(T26, T28);
        setDefaultWidth(2);
        line(T28, T29);
        line(T29, T30);
        setDefaultWidth(*W);
        closeGroup(g2);
        silhouette(g2);
        const int32_t g2m = mirror(g2, A);
        silhouette(g2m);
        ribGroups = {g2, g2m};
    }
    layers.layer();
    const int32_t N = gather(M);
    silhouette(N);
    const int32_t Nm = mirror(N, A);
    silhouette(Nm);
    // Drawn as it stands: the mirror image of Nm lies on N.
    const int32_t Nmm = mirror(Nm, A);
    const int32_t across = line(T4, T9);
    // The second head at V(28) (N, with Nmm on it) and the first, mirrored (Nm), where they stand.
    const bool second = sd7HeadStands(*V11, *V13, *V14, *V15, *V30, *V32, -*V28),
               first = sd7HeadStands(*V11, *V13, *V14, *V15, *V30, *V32, *V29);
    std::vector<int32_t> heads;
    if (second) heads.push_back(N);
    if (first) heads.push_back(Nm);
    if (second) heads.push_back(Nmm);
    fixAll(joined(joined(joined({g1}, G), ribGroups), heads));
    if (ribs) {
        const int32_t bore = line(T27, T29), boreM = mirror(bore, A);
        fixAll({bore, across, boreM});
    } else {
        fixAll({across});
    }
    if (first) sd7Centre(T24, *V31 / 2 + 2, 0, 1);
    if (second) sd7Centre(T25, *V31 / 2 + 2, 0, 1);
    sd7Centre(T31, *V20 / 2 + 2, 0, 1);
    layers.finish();
}
