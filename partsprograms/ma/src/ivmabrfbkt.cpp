// IVMABRFBKT: the root's dispatch and the 2D views.
#include "ivmabrfbkt.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The end views draw the ribs (their sides at V21/2 from the centre lines) between the shell V11
// and the arms' circle V19, and the arms (their sides at V20/2) between V19 and the end plate V22,
// each from the arms' inner diameter V16/2 out to 0.6 V11: every side must cross its circles
// there. Every code checks it, so that a size has one answer.
void checkEndCrossings(const char* routine, const Values& v) {
    struct Side {
        int k;
        const char* what;
    };
    const double from = v(16) / 2, to = 0.6 * v(11);
    for (auto [side, circles] : {std::pair{Side{21, "the ribs' sides"}, std::pair{11, 19}},
                                 std::pair{Side{20, "the arms' sides"}, std::pair{19, 22}}})
        for (int k : {circles.first, circles.second}) {
            // An end plate of diameter 0 is none: the arms end on their inner diameter.
            if (k == 22 && v(22) == 0) continue;
            const double a = v(side.k) / 2, r = v(k) / 2, y = r > a ? std::sqrt(r * r - a * a) : -1;
            if (!(y >= from && y <= to))
                Refuse(routine, std::string(side.what) + " at V(" + std::to_string(side.k) + ")/2 = " + Num(a) +
                                    " do not cross the circle V(" + std::to_string(k) + ") = " + Num(v(k)) +
                                    " between the arms' inner diameter V(16)/2 = " + Num(from) +
                                    " and 0.6 V(11) = " + Num(to));
        }
}

// Where the arms' outer line y = V19/2 meets the shoulder as view 2 draws it: the arc of radius V14
// from the end (V18, V12/2) to the shell's edge (V13, V11/2), its centre on the side of the point
// (V13, V12/2) the models turn it about. (On the family's own sets the centre is that point, and the
// point (V13, V12/2) + V14/2 (cos 45, sin 45) lies on the same side; where a short shoulder puts
// the two on opposite sides, the arc about the far centre would be hollow where the models bulge.)
// The crossing on the arc nearest the arms' end face, or NaN where the line misses the arc.
struct SideArc {
    double cx, cy, mx, my, nx, ny, h;
};
SideArc sideViewShoulder(double V11, double V12, double V13, double V14, double V18) {
    const double px = V18, py = V12 / 2, qx = V13, qy = V11 / 2, mx = (px + qx) / 2, my = (py + qy) / 2;
    const double half = std::hypot(qx - px, qy - py) / 2, h = std::sqrt(std::fmax(0.0, V14 * V14 - half * half));
    double nx = -(qy - py) / (2 * half), ny = (qx - px) / (2 * half);
    if (nx * (V13 - mx) + ny * (V12 / 2 - my) < 0) nx = -nx, ny = -ny;
    return {mx + h * nx, my + h * ny, mx, my, nx, ny, h};
}

double armsMeetShoulder(double V11, double V12, double V13, double V14, double V18, double V19) {
    const auto [cx, cy, mx, my, nx, ny, h] = sideViewShoulder(V11, V12, V13, V14, V18);
    (void)h;
    const double dy = V19 / 2 - cy;
    if (std::fabs(dy) > V14) return std::nan("");
    // The arc is the shorter one between its ends: a point of the circle lies on it when the chord
    // is between it and the centre.
    const double across = std::sqrt(V14 * V14 - dy * dy);
    for (double x : {cx + across, cx - across})
        if ((x - mx) * nx + (V19 / 2 - my) * ny <= kKernelTolerance) return x;
    return std::nan("");
}

// The side view's shoulder from the shell's edge (V13, V11/2) to the end (V18, V12/2): the arc of
// radius V14 through both, or, where they lie more than 2 V14 apart, the rounding of the corner
// between the shell and the end face.
ShoulderPath sideShoulder(double V11, double V12, double V13, double V14, double V18) {
    return ShoulderRounding({V13, V11 / 2}, {V18, V12 / 2}, V14, {V13, V12 / 2});
}

// Where the arms' outer line y = V19/2 meets the side view's shoulder, or below it the end face
// x = V18 (arms narrower than the shoulder's end); NaN where it misses both.
double armsMeet(double V11, double V12, double V13, double V14, double V18, double V19) {
    const ShoulderPath path = sideShoulder(V11, V12, V13, V14, V18);
    const double y = V19 / 2;
    if (path.through) {
        const double x = armsMeetShoulder(V11, V12, V13, V14, V18, V19);
        return std::isnan(x) && y <= V12 / 2 ? V18 : x;
    }
    if (y <= path.q.v) return V18;
    if (y > path.p.v) return std::nan("");
    return path.centre.u + std::sqrt(std::fmax(0.0, V14 * V14 - (y - path.centre.v) * (y - path.centre.v)));
}

int32_t arcR3(double radius, int32_t a, int32_t b, int32_t side) {
    int32_t mode = kConstruction;
    return ARCR3P(&radius, &a, &b, &side, &mode);
}

// A point of the first quadrant with its images in the other three.
struct Quad {
    int32_t pp, mp, pm, mm;  // (+,+), (-,+), (+,-), (-,-)
};
Quad quad(int32_t p, int32_t vertical, int32_t horizontal) {
    Quad q{p, mirror(p, vertical), mirror(p, horizontal), 0};
    q.mm = mirror(q.mp, horizontal);
    return q;
}

bool shellDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            // The end views' arms and ribs, after the detailed model's own sizes.
            checkShellDetailed("IVMABRFBKT_SOLID11", v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19),
                               v(20), v(21), v(22));
            checkEndCrossings("IVMABRFBKT_SOLID11", v);
            int32_t origin = dm::Origin3d();
            IVMABRFBKT_VIEW11(&origin, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                              v.at(19), v.at(20), v.at(21), v.at(22));
        } else {
            // The simplified model has no ribs' edge of its own: after its own rules it refuses the
            // edge V(15) the views and the detailed model cannot draw, so that a size has one answer.
            const char* routine = "IVMABRFBKT_SOLID13";
            checkShellSimplified(routine, v(11), v(12), v(13), v(14), v(18), v(19), v(20), v(21), v(22));
            checkShoulderToEndPlate(routine, v(11), v(13), v(14), v(18), v(22));
            checkShellOutline(routine, v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19));
            checkEndCrossings(routine, v);
            dm::Origin3d();
            IVMABRFBKT_SOLID13(v.at(11), v.at(12), v.at(13), v.at(14), v.at(17), v.at(18), v.at(19), v.at(20), v.at(21),
                               v.at(22));
        }
        return true;
    case 2:
        // The views and the simplified model refuse the shoulder the detailed model cannot make to
        // its end plate, after their own sizes.
        checkShellOutline("IVMABRFBKT_VIEW2", v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19));
        checkShoulderToEndPlate("IVMABRFBKT_VIEW2", v(11), v(13), v(14), v(18), v(22));
        checkArmsAndRibs("IVMABRFBKT_VIEW2", v(20), v(21));
        checkEndCrossings("IVMABRFBKT_VIEW2", v);
        IVMABRFBKT_VIEW2(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18),
                         v.at(19), v.at(20), v.at(21));
        return true;
    case 4:
    case 5:
        checkEndCrossings("IVMABRFBKT_VIEW45", v);
        // The shell, its shoulder and the arms the side view and the models refuse.
        checkShellOutline("IVMABRFBKT_VIEW45", v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19));
        checkShoulderToEndPlate("IVMABRFBKT_VIEW45", v(11), v(13), v(14), v(18), v(22));
        checkArmsAndRibs("IVMABRFBKT_VIEW45", v(20), v(21));
        IVMABRFBKT_VIEW45(&o, &w, &f, &view, v.at(11), v.at(16), v.at(19), v.at(20), v.at(21), v.at(22));
        return true;
    default: return false;
    }
}

}  // namespace

void checkShellOutline(const char* routine, double V11, double V12, double V13, double V14, double V15, double V16,
                       double V17, double V18, double V19) {
    // The simplified model's forked plate starts at V(13)/2 (a cylinder of no length leaves none).
    RequireAbove(routine, "the shoulder's start V(13)", V13, 2 * kKernelTolerance);
    // The shoulder runs from the shell's edge at V(13) to the end at V(18).
    if (!(V18 > V13 + kKernelTolerance))
        Refuse(routine, "the overall length V(18) = " + Num(V18) + " must lie beyond the shoulder's start V(13) = " +
                            Num(V13) + ": the shoulder runs from there to the end plate");
    // The arms and the ribs run from the shoulder's start to the arms' end face (ending before it,
    // the models' ribs came out far outside the shell).
    if (!(V17 > V13 + kKernelTolerance))
        Refuse(routine, "the arms' end face V(17) = " + Num(V17) + " must lie beyond the shoulder's start V(13) = " +
                            Num(V13) + ": the arms and ribs run from there to it");
    // The ribs' edge runs from the arms' outer end (V17, V19/2) to the shell's edge (V13, V11/2):
    // an arc through both, or tangent to the shell and straight on (ribsRunStraight).
    if (V15 != 0 && !(V15 > kKernelTolerance))
        Refuse(routine, "the ribs' edge radius V(15) = " + Num(V15) + " must be 0 (a straight edge) or above " +
                            Num(kKernelTolerance));
    // The shoulder turns in from the shell about a centre inside it.
    if (!(V12 < V11))
        Refuse(routine, "the shoulder arc's centre diameter V(12) = " + Num(V12) +
                            " must be below the shell diameter V(11) = " + Num(V11));
    // The shoulder is the arc of radius V(14) through its ends or, where they lie further apart than
    // 2 V(14), the rounding of the corner between the shell and the end face.
    if (!ShoulderRounds({V13, V11 / 2}, {V18, V12 / 2}, V14))
        Refuse(routine, "the shoulder radius V(14) = " + Num(V14) +
                            " must span from the shell's edge (V(13), V(11)/2) to the end (V(18), V(12)/2), " +
                            Num(std::hypot(V18 - V13, (V11 - V12) / 2)) + " apart, or lie above " +
                            Num(kKernelTolerance) + " to round the corner between the shell and the end face");
    // The ribs run from the shell in to the arms' outer ends: arms as wide as the shell leave them
    // no height (the models refused them while the views drew them); the arms stand V(16) to
    // V(19) across.
    if (!(V19 > V16 + 2 * kKernelTolerance && V19 < V11 - 2 * kKernelTolerance))
        Refuse(routine, "the arm outer diameter V(19) = " + Num(V19) +
                            " must lie above the arms' inner V(16) = " + Num(V16) +
                            " and below the shell's V(11) = " + Num(V11) + ": the ribs run from the shell to the arms");
    // The side view draws the arms' outer line from their end face back to where it meets the
    // shoulder (or the end face, for arms narrower than the shoulder's end).
    const double meet = armsMeet(V11, V12, V13, V14, V18, V19);
    if (!(meet >= V13))
        Refuse(routine, "the arms' outer line V(19)/2 = " + Num(V19 / 2) +
                            " must meet the shoulder V(14) from the shell's edge (V(13), V(11)/2) to the end "
                            "(V(18), V(12)/2) after V(13) = " +
                            Num(V13) +
                            (std::isnan(meet) ? std::string(": it misses it") : ": it meets it at " + Num(meet)));
}

void IVMABRFBKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21) {
    checkShellOutline("IVMABRFBKT_VIEW2", *V11, *V12, *V13, *V14, *V15, *V16, *V17, *V18, *V19);
    const double half = std::fabs(*V19 - *V12) / 2;
    setDefaults(*font, *width);
    const double c = std::cos(kRad45), s = std::sin(kRad45);
    const int32_t o = *origin;
    const int32_t e = at(o, *V17, 0), mid = at(o, *V17 / 2, 0), f1 = at(o, *V17, *V20 / 2), f2 = at(o, *V18, *V20 / 2),
                  f3 = at(o, *V18, *V16 / 2), f4 = at(o, *V17, *V16 / 2), f5 = at(o, *V17, *V19 / 2),
                  t2 = at(o, *V13, *V11 / 2), t1 = at(o, 0, *V11 / 2), r = at(o, *V13, *V12 / 2),
                  sp = at(r, c * *V14 / 2, s * *V14 / 2), k = at(o, *V13, *V19 / 2), n = at(o, *V18, *V12 / 2);
    const ShoulderPath path = sideShoulder(*V11, *V12, *V13, *V14, *V18);
    const double meet = armsMeet(*V11, *V12, *V13, *V14, *V18, *V19);
    // The 2D interface's arc through two points sweeps the direction of its third point from the
    // centre: the point midway between the centre and the chord keeps it the shorter arc, which
    // the point at 45 degrees about (V(13), V(12)/2) is only where the shoulder's values agree.
    // A rounding of the corner runs from p to q, flat to the shell's edge and the end.
    int32_t inside = sp, from = n, to = t2, shoulder = 0;
    if (path.through) {
        const SideArc arcOf = sideViewShoulder(*V11, *V12, *V13, *V14, *V18);
        if (arcOf.h > kKernelTolerance) inside = at(o, (arcOf.cx + arcOf.mx) / 2, (arcOf.cy + arcOf.my) / 2);
        shoulder = arcR3(*V14, n, t2, inside);
    } else {
        from = at(o, path.q.u, path.q.v);
        to = at(o, path.p.u, path.p.v);
        inside =
            at(o, (path.centre.u + (path.p.u + path.q.u) / 2) / 2, (path.centre.v + (path.p.v + path.q.v) / 2) / 2);
    }
    const bool endFlat = !path.through && PointsApart(path.q, {*V18, *V12 / 2}),
               shellFlat = !path.through && PointsApart(path.p, {*V13, *V11 / 2});
    // The arms' outer line is seen from their end face back to the shoulder, where it stands out
    // (or to the end face, for arms narrower than the shoulder's end).
    const bool outerSeen = *V17 > meet;
    const bool onArc = shoulder != 0 && !(*V19 / 2 <= *V12 / 2 && meet == *V18);
    const int32_t x = !outerSeen ? 0 : onArc ? crossing(line(f5, k), shoulder) : at(o, meet, *V19 / 2);
    // The band lines of the arm and rib seen edge on end where the arms' outer line meets the
    // shoulder: about (V(18) - V(14), V(12)/2) where the values agree, else as drawn.
    const double band =
        path.through && *V19 >= *V12 && *V14 >= half ? *V18 - (*V14 - std::sqrt(*V14 * *V14 - half * half)) : meet;
    const int32_t w1 = at(o, *V13, *V21 / 2), w2 = at(o, *V17, *V21 / 2), w3 = at(o, band, *V21 / 2),
                  w4 = at(o, band, *V20 / 2);
    const int32_t axis = line(o, e);
    auto m = [axis](int32_t p) { return mirror(p, axis); };
    const int32_t t1m = m(t1), t2m = m(t2), spm = m(sp), f5m = m(f5), f4m = m(f4), f3m = m(f3), f2m = m(f2),
                  f1m = m(f1), xm = outerSeen ? m(x) : 0, nm = m(n), w1m = m(w1), w2m = m(w2), w3m = m(w3), w4m = m(w4);
    const int32_t insideM = inside == sp ? spm : m(inside), fromM = from == n ? nm : m(from),
                  toM = to == t2 ? t2m : m(to);
    // The ribs' edge arc has its centre on the shoulder centre's side of its chord from the arms'
    // outer end (V17, V19/2) to the shell's edge (V13, V11/2): the point midway between that
    // centre and the chord keeps it the shorter arc wherever the arms end.
    int32_t ribSide = sp;
    const bool ribsRun = ribsRunStraight(*V11, *V13, *V15, *V17, *V19);
    TangentRun run{};
    if (ribsRun) {
        run = TangentRunTo({*V13, *V11 / 2}, {*V17, *V19 / 2}, *V15);
        ribSide =
            at(o, (run.centre.u + (*V13 + run.tangent.u) / 2) / 2, (run.centre.v + (*V11 / 2 + run.tangent.v) / 2) / 2);
    } else if (*V15 != 0) {
        const double ax = *V17, ay = *V19 / 2, bx = *V13, by = *V11 / 2, mx = (ax + bx) / 2, my = (ay + by) / 2;
        const double chord = std::hypot(bx - ax, by - ay),
                     h = std::sqrt(std::max(0.0, *V15 * *V15 - chord * chord / 4));
        double nx = -(by - ay) / chord, ny = (bx - ax) / chord;
        if (nx * (*V13 - mx) + ny * (*V12 / 2 - my) < 0) nx = -nx, ny = -ny;
        ribSide = at(o, mx + nx * h / 2, my + ny * h / 2);
    }
    const int32_t ribSideM = ribSide == sp ? spm : m(ribSide);
    // The ribs' edge from the arms' outer ends to the shell: an arc of radius V15, straight for 0,
    // or, for arms too far from the shell's edge for the arc, the straight run to the arc tangent
    // to the shell.
    const int32_t tangent = ribsRun ? at(o, run.tangent.u, run.tangent.v) : 0, tangentM = ribsRun ? m(tangent) : 0;
    const bool ribArc = ribsRun && PointsApart(run.tangent, {*V13, *V11 / 2}),
               ribLine = ribsRun && PointsApart(run.tangent, {*V17, *V19 / 2});
    auto ribEdge = [&](int32_t from, int32_t to, int32_t side) {
        if (*V15 == 0) {
            line(from, to);
        } else if (!ribsRun) {
            arcR3(*V15, from, to, side);
        } else {
            // From the arms to the shell (f5 to t2) or back (t2m to f5m); an arc too short to
            // draw leaves the straight run from the shell's edge itself.
            const bool back = from == t2m;
            const int32_t t = !ribArc ? (back ? from : to) : back ? tangentM : tangent;
            if (back && ribArc) arcR3(*V15, from, t, side);
            if (ribLine) line(back ? t : from, back ? to : t);
            if (!back && ribArc) arcR3(*V15, t, to, side);
        }
    };
    const int32_t outline = openGroup();
    polygon({f5m, f4m, f3m, f2m, f1m, f1, f2, f3, f4, f5});
    ribEdge(f5, t2, ribSide);
    polygon({t2, t1, t1m, t2m});
    ribEdge(t2m, f5m, ribSideM);
    closeGroup(outline);
    const int32_t edge = openGroup();
    // The end face from the arms' inner line up to the shoulder (one line with a rounding's flat
    // down the end face, which it covers where the arms' inner line lies above the flat's top).
    const bool endFace = endFlat && *V16 / 2 <= path.q.v;
    line(f3, endFace ? from : n);
    arcR3(*V14, from, to, inside);
    if (shellFlat) line(to, t2);
    if (outerSeen) line(f5, x);
    if (shellFlat) line(t2m, toM);
    arcR3(*V14, toM, fromM, insideM);
    line(endFace ? fromM : nm, f3m);
    if (outerSeen) line(f5m, xm);
    line(w1, w3);
    line(w1m, w3m);
    line(w4, f2);
    line(w4m, f2m);
    if (*V20 > *V21) {
        line(w3, w4);
        line(w3, w2);
        line(w3m, w4m);
        line(w3m, w2m);
    }
    closeGroup(edge);
    centreLine(mid, 1.1 * *V17 / 2, 0, 1);
    silhouette(outline);
    fixAll({outline, edge});
}

void IVMABRFBKT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V16,
                       double* V19, double* V20, double* V21, double* V22) {
    setDefaults(*font, *width);
    const int32_t o = *origin, v = normalAt(o);
    const int32_t horizontal = line(at(o, *V11 / 2, 0), at(o, -*V11 / 2, 0));
    const int32_t top = at(o, 0, *V11 / 2), vertical = line(top, mirror(top, horizontal));
    // An end plate of diameter 0 is none: no arcs of its edge between the arms.
    const bool plate = *V22 != 0;
    const int32_t c1 = circle(*V11 / 2, v), c2 = circle(*V19 / 2, v), c3 = plate ? circle(*V22 / 2, v) : 0;
    const double far = 0.6 * *V11;
    const int32_t g = line(at(o, *V21 / 2, *V16 / 2), at(o, *V21 / 2, far));
    const int32_t h = line(at(o, *V16 / 2, *V21 / 2), at(o, far, *V21 / 2));
    const int32_t g4 = at(o, *V20 / 2, *V16 / 2), h4 = at(o, *V16 / 2, *V20 / 2);
    const int32_t gp = line(g4, at(o, *V20 / 2, far)), hp = line(h4, at(o, far, *V20 / 2));
    // The points of the arms and ribs in the four quadrants, before the groups (view 5 only).
    const bool five = *view == 5;
    auto Q = [&](int32_t p) { return five ? quad(p, vertical, horizontal) : Quad{}; };
    auto onPlate = [&](int32_t side) { return plate ? Q(crossing(side, c3)) : Quad{}; };
    const Quad p1 = Q(crossing(g, c1)), p2 = Q(crossing(g, c2)), p3 = Q(crossing(h, c1)), p4 = Q(crossing(h, c2)),
               q1 = Q(crossing(gp, c2)), q2 = onPlate(gp), q3 = Q(crossing(hp, c2)), q4 = onPlate(hp), G4 = Q(g4),
               H4 = Q(h4);
    const int32_t outline = openGroup();
    circle(*V11 / 2, v);
    closeGroup(outline);
    const int32_t edge = openGroup();
    if (five) {
        const double r2 = *V19 / 2, r3 = *V22 / 2;
        auto plateArc = [&](int32_t from, int32_t to) {
            if (plate) arc(r3, from, to, v);
        };
        arc(r2, q1.pp, q1.mp, v);
        plateArc(q2.mp, q4.mp);
        arc(r2, q3.mp, q3.mm, v);
        plateArc(q4.mm, q2.mm);
        arc(r2, q1.mm, q1.pm, v);
        plateArc(q2.pm, q4.pm);
        arc(r2, q3.pm, q3.pp, v);
        plateArc(q4.pp, q2.pp);
        polygon({q1.mp, G4.mp, G4.pp, q1.pp});
        polygon({q3.pp, H4.pp, H4.pm, q3.pm});
        polygon({q1.pm, G4.pm, G4.mm, q1.mm});
        polygon({q3.mm, H4.mm, H4.mp, q3.mp});
        line(p2.pp, p1.pp);
        line(p2.mp, p1.mp);
        line(p4.mp, p3.mp);
        line(p4.mm, p3.mm);
        line(p2.mm, p1.mm);
        line(p2.pm, p1.pm);
        line(p4.pm, p3.pm);
        line(p4.pp, p3.pp);
    }
    closeGroup(edge);
    centreLine(o, 1.05 * *V11 / 2, 1.05 * *V11 / 2, 2);
    silhouette(outline);
    fixAll({outline, edge});
}

}  // namespace tivrend::ma

void IVMABRFBKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMABRFBKT", control, values, texts, status, nullptr, tivrend::ma::shellDispatch);
}
