// IVSYFL5KT1 and IVSYFL5KT2 end views: the top plate seen along the axis, a quarter of its outline
// built in the top left quadrant and mirrored about the axes, with the slots (IVSYFL5KT1) or
// notches (IVSYFL5KT2) as one silhouette; the bore circles, pitch circles and centre lines; the
// rear views add the four ribs.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "fl5.h"
#include "tessaron/entrypoints.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

// A radius on the diagonal: the coordinate of its point at 45 degrees.
double diagonal(double D) { return std::sqrt(D / 2 * (D / 2) * 0.5); }

// The construction every end view shares: the centre and its normal, the top left corner of the
// square V32, the corner circle V11 crossing its edges at I1 (top) and I2 (left), the axis lines.
// A corner circle no larger than the square is the plate's outline alone: A and C, where the
// outline meets the axes, lie on it, and so do I1 (= A) and I2 (= C); one reaching the square's
// corners leaves the square: I1 and I2 are its corner.
struct Fl5Plate {
    int32_t R, C0, Vz, A, C, K, I1, I2, Ly, Lx, X1a, X1b, X2a, X2b;
    double V11, V32;
    bool round, square;
    int32_t P(double x, double y) const { return at(C0, x, y); }
    Fl5Plate(int32_t r, double v11, double v32)
        : R(r), V11(v11), V32(v32), round(Fl5TopPlateRound(v11, v32)), square(Fl5TopPlateSquare(v11, v32)) {
        C0 = at(R, 0, 0);
        Vz = normalAt(C0);
        const double h = round ? V11 / 2 : V32 / 2;
        A = P(0, h);
        C = P(-h, 0);
        K = circle(V11 / 2, Vz);
        if (round) {
            I1 = A;
            I2 = C;
        } else if (square) {
            I1 = I2 = P(-h, h);
        } else {
            const int32_t B = P(-h, h);
            I1 = draw2d::crossing(K, draw2d::line(A, B));
            I2 = draw2d::crossing(K, draw2d::line(C, B));
        }
        Ly = draw2d::line(C0, A);
        Lx = draw2d::line(C0, C);
        X1a = P(-h - 3, 0);
        X1b = P(h + 3, 0);
        X2a = P(0, h + 3);
        X2b = P(0, -h - 3);
    }
    // The straight pieces of a quarter's outline, from the axes to the corner circle: none for the
    // round plate.
    void edges(std::vector<int32_t>& quarter) const {
        if (round) return;
        quarter.push_back(draw2d::line(A, I1));
        quarter.push_back(draw2d::line(I2, C));
    }
    // The group of a quarter's entities and its mirror copies about Ly, about Lx, and of the Ly
    // copy about Lx; all four.
    std::vector<int32_t> mirrored(const std::vector<int32_t>& quarter) const {
        const int32_t q = draw2d::gather(quarter), y = mirror(q, Ly), x = mirror(q, Lx), xy = mirror(y, Lx);
        return {q, y, x, xy};
    }
    void axes() const {
        draw2d::line(X1a, X1b);
        draw2d::line(X2a, X2b);
    }
};

// The rib lines and their centre lines of a rear view, as point pairs made before the group.
struct Fl5Ribs {
    std::vector<std::pair<int32_t, int32_t>> ribs, centres;
    void draw(int32_t F) const {
        setDefaults(F, 1);
        for (auto [a, b] : ribs) draw2d::line(a, b);
        setDefaults(kCentreFont, kCentreWidth);
        for (auto [a, b] : centres) draw2d::line(a, b);
    }
};

// The slots of IVSYFL5KT1 between the pitch circles V18 and V14, the one in the top left quadrant
// built from its two end circles K1 (inner) and K2 (outer) and their tangents.
struct Slot {
    const Fl5Plate& o;
    double V17;
    int32_t N1, N2, K1, K2, E1, E2, E3, E4, Q3;
    Slot(const Fl5Plate& p, double V18, double V14, double v17) : o(p), V17(v17) {
        const double s = diagonal(V18), t = diagonal(V14), u = std::sqrt(V17 * V17 * 0.5);
        const int32_t Q1 = o.P(-s, s), Q2 = o.P(-t, t);
        Q3 = o.P(-t - u, t + u);
        N1 = normalAt(Q1);
        N2 = normalAt(Q2);
        K1 = circle(V17 / 2, N1);
        K2 = circle(V17 / 2, N2);
        int32_t mode = kConstruction;
        int32_t T1 = LINT2C(&K1, &K2, &mode), T2 = LINT2C(&K2, &K1, &mode);
        E1 = PNTBEN(&T1, &mode);
        E2 = PNTEEN(&T1, &mode);
        E3 = PNTBEN(&T2, &mode);
        E4 = PNTEEN(&T2, &mode);
    }
    // S1 to S4: the two tangents made once more and the arcs closing the slot's ends.
    std::vector<int32_t> elements() const {
        int32_t mode = kConstruction, k1 = K1, k2 = K2;
        const int32_t S1 = LINT2C(&k1, &k2, &mode);
        const int32_t S2 = arc(V17 / 2, E4, E1, N1);
        const int32_t S3 = LINT2C(&k2, &k1, &mode);
        const int32_t S4 = arc(V17 / 2, E2, E3, N2);
        return {S1, S2, S3, S4};
    }
};

// The entities of an outline of lines and arcs through three points about the plate's centre.
// The points are made first, outside any group the caller opens for the curves.
struct OutlinePoints {
    std::vector<int32_t> ids;
    OutlinePoints(const Fl5Plate& o, const std::vector<Fl5Segment>& loop) {
        for (const Fl5Segment& g : loop)
            ids.insert(ids.end(), {o.P(g.a.x, g.a.y), g.arc ? o.P(g.m.x, g.m.y) : 0, o.P(g.b.x, g.b.y)});
    }
};
std::vector<int32_t> outlineOf(const OutlinePoints& points, const std::vector<Fl5Segment>& loop) {
    std::vector<int32_t> ids;
    for (size_t i = 0; i < loop.size(); ++i) {
        const int32_t* p = &points.ids[3 * i];
        ids.push_back(loop[i].arc ? arcThrough(p[0], p[1], p[2]) : draw2d::line(p[0], p[2]));
    }
    return ids;
}

// The slots running out of the plate: the plate's outline through them where they open through
// the corner arcs, else the outline as it is and the slots ending on the spigot in the bore.
void openSlots(const Fl5Plate& o, const Fl5SlotSizes& sizes) {
    const auto loops = Fl5SlotLoops(sizes, true);
    std::vector<OutlinePoints> points;
    for (const auto& loop : loops) points.emplace_back(o, loop);
    if (Fl5SlotEndsOf(sizes).outerOpen) {
        const int32_t G0 = draw2d::openGroup();
        outlineOf(points.front(), loops.front());
        closeGroup(G0);
        contourSilhouette(G0);
        fix(G0);
        return;
    }
    std::vector<int32_t> quarter;
    if (!o.square) quarter.push_back(arc(sizes.V11 / 2, o.I1, o.I2, o.Vz));
    o.edges(quarter);
    const int32_t G0 = draw2d::openGroup();
    o.mirrored(quarter);
    closeGroup(G0);
    std::vector<int32_t> contours{contour(G0)};
    for (size_t i = 0; i < loops.size(); ++i) contours.push_back(draw2d::contour(outlineOf(points[i], loops[i])));
    silhouette(contours);
    const int32_t G2 = draw2d::openGroup();
    for (size_t i = 0; i < loops.size(); ++i) outlineOf(points[i], loops[i]);
    closeGroup(G2);
    fixAll({G0, G2});
}

void fl5kt1(int32_t W, int32_t F, int32_t R, double V11, double V13, double V25, double V12, double V18, double V14,
            double V32, double V17, const Fl5Ribs* ribs) {
    setDefaults(F, W);
    const Fl5Plate o(R, V11, V32);
    const Slot s(o, V18, V14, V17);
    const Fl5SlotSizes sizes{V11, V12, V14, V17, V18, V32};
    const Fl5SlotEnds ends = Fl5SlotEndsOf(sizes);
    const bool open = ends.outerOpen || ends.innerOnBore;
    int32_t G0 = 0;
    if (open) {
        openSlots(o, sizes);
    } else {
        std::vector<int32_t> quarter;
        if (!o.square) quarter.push_back(arc(V11 / 2, o.I1, o.I2, o.Vz));
        o.edges(quarter);
        const std::vector<int32_t> slot = s.elements();
        G0 = draw2d::openGroup();
        o.mirrored(quarter);
        closeGroup(G0);
        std::vector<int32_t> contours{contour(G0)};
        for (int32_t g : o.mirrored(slot)) contours.push_back(contour(g));
        silhouette(contours);
    }

    const std::vector<int32_t> drawnSlot = open ? std::vector<int32_t>{} : s.elements();
    const int32_t G1 = draw2d::openGroup();
    if (!open) o.mirrored(drawnSlot);
    setDefaults(kCentreFont, kCentreWidth);
    const int32_t D1 = draw2d::line(o.C0, s.Q3);
    setDefaults(F, 1);
    // A recess no narrower than the spigot at its mouth ends the spigot in an edge (Fl5SpigotEnd):
    // the circle V12 alone.
    for (double D : {V13, V25, V12})
        if (D != V25 || V25 < V12) circle(D / 2, o.Vz);
    setDefaults(kCentreFont, kCentreWidth);
    for (double D : {V18, V14}) circle(D / 2, o.Vz);
    const int32_t D1y = mirror(D1, o.Ly);
    mirror(D1, o.Lx);
    mirror(D1y, o.Lx);
    o.axes();
    if (ribs) ribs->draw(F);
    closeGroup(G1);
    fixAll({G0, G1});
}

void fl5kt2(int32_t W, int32_t F, int32_t R, double V11, double V13, double V25, double V12, double V14, double V32,
            double V17, const Fl5Ribs* ribs) {
    setDefaults(F, W);
    const Fl5Plate o(R, V11, V32);
    // The diagonal centre lines 3 beyond the plate's corner: on the corner circle, or the square's.
    const double d = diagonal(V14), e = diagonal(o.square ? std::sqrt(2.0) * V32 : V11);
    const int32_t N1 = o.P(-V13 / 2, V32 / 2), N2 = o.P(-V13 / 2, 0);
    const int32_t N3 = o.P(-V13 / 2 - V17, V32 / 2), N4 = o.P(-V13 / 2 - V17, 0);
    const int32_t Qn = o.P(-V13 / 2 - V17 / 2, d);
    const int32_t up = normalAt(Qn), down = normalAt(Qn, -1.0);
    const int32_t Kn = circle(V17 / 2, up);
    const int32_t inner = draw2d::line(N1, N2), outer = draw2d::line(N3, N4);
    // A notch edge nearer the axis than the corner circle's crossing of the top edge (leg from the
    // axis) opens through the top edge, at N1 or N3, instead of the corner arc.
    const double leg = o.round ? 0 : std::sqrt(V11 * V11 / 4 - V32 * V32 / 4);
    const bool innerOnArc = V13 / 2 > leg, outerOnArc = V13 / 2 + V17 >= leg;
    // A round end whose outer point lies on or past the corner circle opens through it: the
    // circle runs from where the end crosses it (J5), the notch has no outer side.
    const double cx = -V13 / 2 - V17 / 2, w = V17 / 2;
    const bool endOpen = !o.square && Fl5NotchEndOpen(V11 / 2, cx, d, w);
    const int32_t J1 = endOpen      ? 0
                       : outerOnArc ? draw2d::crossing(o.K, outer)
                                    : N3,
                  J2 = innerOnArc ? draw2d::crossing(o.K, inner) : N1;
    const Fl5Point c5 = endOpen ? Fl5NotchEndCrossing(V11 / 2, cx, d, w) : Fl5Point{0, 0};
    const int32_t J3 = draw2d::crossing(Kn, inner), J4 = endOpen ? 0 : draw2d::crossing(Kn, outer);
    const int32_t J5 = endOpen ? o.P(c5.x, c5.y) : J1;
    const int32_t Ga = o.P(-e - 3, e + 3), Gb = o.P(e + 3, -e - 3), Gc = o.P(e + 3, e + 3), Gd = o.P(-e - 3, -e - 3);
    std::vector<int32_t> quarter;
    if (innerOnArc) {
        quarter = {arc(V11 / 2, o.I1, J2, o.Vz), arc(V11 / 2, J5, o.I2, o.Vz)};
        o.edges(quarter);
    } else {
        quarter = {draw2d::line(o.A, J2)};
        if (!o.square) quarter.push_back(arc(V11 / 2, outerOnArc ? J5 : o.I1, o.I2, o.Vz));
        if (!outerOnArc) quarter.push_back(draw2d::line(J1, o.I1));
        quarter.push_back(draw2d::line(o.I2, o.C));
    }
    if (endOpen)
        quarter.insert(quarter.end(), {arc(V17 / 2, J3, J5, down), draw2d::line(J2, J3)});
    else
        quarter.insert(quarter.end(), {draw2d::line(J1, J4), arc(V17 / 2, J3, J4, down), draw2d::line(J2, J3)});
    const int32_t G0 = draw2d::openGroup();
    o.mirrored(quarter);
    closeGroup(G0);
    contourSilhouette(G0);

    const int32_t G1 = draw2d::openGroup();
    // A recess no narrower than the spigot at its mouth ends the spigot in an edge: the circle V12
    // alone.
    for (double D : {V13, V25, V12})
        if (D != V25 || V25 < V12) circle(D / 2, o.Vz);
    setDefaults(kCentreFont, kCentreWidth);
    circle(V14 / 2, o.Vz);
    draw2d::line(Ga, Gb);
    draw2d::line(Gc, Gd);
    o.axes();
    if (ribs) ribs->draw(F);
    closeGroup(G1);
    fixAll({G0, G1});
}

// The ribs of the rear views: each a pair of lines from the plate's edge to an axis, V30 apart at
// V29 from it, with its centre line from 3 beyond the edge. `turned` gives the ribs along -x and
// +x of IVSYFL5KT1 (IVSYFL5KT2 has them on the other side of the x axis) and the centre lines'
// inner end (3 from the axis in IVSYFL5KT1, on it in IVSYFL5KT2).
// The ribs reach the top plate's edge, or on the round plate the height Fl5RibReach gives.
Fl5Ribs ribsOf(int32_t R, double V11, double V32, double V29, double V30, double sideX, double inner) {
    const int32_t C0 = at(R, 0, 0);
    auto P = [C0](double x, double y) { return at(C0, x, y); };
    const double h = Fl5RibReach(V11, V32, V29, V30), m = V29 + V30 / 2;
    const double c = (Fl5TopPlateRound(V11, V32) ? V11 / 2 : h) + 3;
    Fl5Ribs r;
    for (double y : {V29, V29 + V30}) r.ribs.push_back({P(y, h), P(y, 0)});
    for (double y : sideX > 0 ? std::vector<double>{V29 + V30, V29} : std::vector<double>{V29, V29 + V30})
        r.ribs.push_back({P(-h, sideX * y), P(0, sideX * y)});
    for (double y : {V29, V29 + V30}) r.ribs.push_back({P(-y, -h), P(-y, 0)});
    for (double y : {V29, V29 + V30}) r.ribs.push_back({P(h, -sideX * y), P(0, -sideX * y)});
    r.centres = {{P(m, c), P(m, inner)},
                 {P(-c, sideX * m), P(-inner, sideX * m)},
                 {P(-m, -c), P(-m, -inner)},
                 {P(c, -sideX * m), P(inner, -sideX * m)}};
    return r;
}

}  // namespace

void IVSYFL5KT1_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V18, double* V14, double* V32, double* V17) {
    fl5kt1(*W, *F, *R, *V11, *V13, *V25, *V12, *V18, *V14, *V32, *V17, nullptr);
}

void IVSYFL5KT1_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V18, double* V14, double* V32, double* V17, double* V29, double* V30) {
    const Fl5Ribs ribs = ribsOf(*R, *V11, *V32, *V29, *V30, 1, 3);
    fl5kt1(*W, *F, *R, *V11, *V13, *V25, *V12, *V18, *V14, *V32, *V17, &ribs);
}

void IVSYFL5KT2_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V14, double* V32, double* V17) {
    fl5kt2(*W, *F, *R, *V11, *V13, *V25, *V12, *V14, *V32, *V17, nullptr);
}

void IVSYFL5KT2_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V25, double* V12,
                      double* V14, double* V32, double* V17, double* V29, double* V30) {
    const Fl5Ribs ribs = ribsOf(*R, *V11, *V32, *V29, *V30, -1, 0);
    fl5kt2(*W, *F, *R, *V11, *V13, *V25, *V12, *V14, *V32, *V17, &ribs);
}

}  // namespace tivrend::sy
