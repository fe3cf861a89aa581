// Views of the system part IVSYVS2KT, also placed by the views of other system families.
#include <algorithm>
#include <cmath>

#include "draw2d.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

using namespace tivrend::draw2d;

namespace {

void fixOutlined(int32_t outline, int32_t rest) {
    silhouette(outline);
    fix(outline);
    fix(rest);
}

// Where the neck's flank, run from the collar's top corner, ends at the height f: on the hole's
// circle (radius r about the height c) where the line y = f crosses it; where that line passes
// below or above the hole, on the axis at that height, where the crossing shrinks to as f reaches
// the hole's lowest or highest point, so that the flanks meet there.
int32_t neckEnd(int32_t p, int32_t hole, double r, double c, double f, double reach) {
    if (r * r - (f - c) * (f - c) > 1e-9 * std::max(1.0, r * r))
        return crossing(hole, line(at(p, 0.0, f), at(p, reach, f)));
    return at(p, 0.0, f);
}

// View 3 of a body of radius r reaching past the flats' ends (the rounded ends of radius e about
// (±c, 0)): the outline runs along the body's circle and the rounded ends beyond it, meeting where
// the two circles cross; the flats y = ±e between the rounded ends and the ends' arcs up to the
// body's circle lie over the body. t are the flats' ends (+x +y, -x +y, -x -y, +x -y).
void roundedEndsOverBody(int32_t p, int32_t normal, int32_t vertical, int32_t horizontal, const int32_t (&t)[4],
                         int32_t y1, int32_t y2, double r, double c, double e) {
    const double xj = (r * r - e * e + c * c) / (2 * c), yj = std::sqrt(std::max(0.0, r * r - xj * xj));
    int32_t j = at(p, xj, yj);
    int32_t ja = mirror(j, vertical), jb = mirror(ja, horizontal), jc = mirror(j, horizontal);
    int32_t right = normalAt(at(p, c, 0.0)), left = normalAt(at(p, -c, 0.0));
    int32_t outline = openGroup();
    arc(r, j, ja, normal);
    arcThrough(ja, y2, jb);
    arc(r, jb, jc, normal);
    arcThrough(jc, y1, j);
    closeGroup(outline);
    int32_t over = openGroup();
    line(t[0], t[1]);
    line(t[2], t[3]);
    arc(e, j, t[0], right);
    arc(e, t[3], jc, right);
    arc(e, t[1], ja, left);
    arc(e, jb, t[2], left);
    closeGroup(over);
    centreLine(p, 1.05 * (c + e), 0.0, 1);
    fixOutlined(outline, over);
}

// View 3 of a body of radius r reaching the rounded ends' tips (the ring, halfLength long each way,
// within the body's circle): the outline is the body's circle, in two halves from z1 to z2 and back;
// the whole ring lies over it, its flats and its rounded ends. t are the flats' ends as in
// roundedEndsOverBody.
void ringOverBody(int32_t p, int32_t normal, int32_t z1, int32_t z2, const int32_t (&t)[4], int32_t y1, int32_t y2,
                  double r, double halfLength) {
    int32_t outline = openGroup();
    arc(r, z1, z2, normal);
    arc(r, z2, z1, normal);
    closeGroup(outline);
    int32_t over = openGroup();
    line(t[0], t[1]);
    arcThrough(t[1], y2, t[2]);
    line(t[2], t[3]);
    arcThrough(t[3], y1, t[0]);
    closeGroup(over);
    centreLine(p, 1.05 * halfLength, 0.0, 1);
    fixOutlined(outline, over);
}

// Views 2 and 7 of a collar as wide as the ring or wider whose neck ends at or below the collar's
// top (the neck sunk into it): the ring rises out of the collar's top face y = e, its circle (radius
// rc about the height qy) the outline above that line, the top face's line drawn across under it;
// the hole's circle (radius rb) above that line too. A collar reaching the ring's top hides it.
void collarOverRing(int32_t p, int32_t axis, int32_t normal, int32_t u1, int32_t u2, double rb, double rc, double qy,
                    double e) {
    int32_t u1m = mirror(u1, axis), u2m = mirror(u2, axis);
    const double tol = 1e-9 * std::max(1.0, std::fabs(qy) + rc);
    const bool ringOut = e < qy + rc - tol;
    // Where the line y = e crosses the ring's and the hole's circles (made before the groups, whose
    // points would be drawn).
    auto onTop = [&](double r) { return at(p, std::sqrt(std::max(0.0, r * r - (e - qy) * (e - qy))), e); };
    const int32_t j = ringOut ? onTop(rc) : 0, jm = ringOut ? mirror(j, axis) : 0;
    const bool holeCut = ringOut && e > qy - rb && e < qy + rb - tol, holeWhole = ringOut && e <= qy - rb;
    const int32_t k = holeCut ? onTop(rb) : 0, km = holeCut ? mirror(k, axis) : 0;
    int32_t outline = openGroup();
    line(u1m, u1);
    line(u1, u2);
    if (ringOut) {
        line(u2, j);
        arc(rc, j, jm, normal);
        line(jm, u2m);
    } else {
        line(u2, u2m);
    }
    line(u2m, u1m);
    closeGroup(outline);
    int32_t inner = openGroup();
    if (ringOut) line(j, jm);
    if (holeWhole) circle(rb, normal);
    if (holeCut) arc(rb, k, km, normal);
    closeGroup(inner);
    fixOutlined(outline, inner);
}

// Views 2 and 7 of a neck whose flanks, run in from the collar's top corners, meet at the ring's
// foot (the ring of radius rc, its top at g): the outline runs up the flanks and round the whole
// ring from its foot; the collar's top line and the hole's circle (radius rb) lie inside.
void neckToRingFoot(int32_t p, int32_t axis, int32_t normal, int32_t u1, int32_t u2, double rb, double rc, double g) {
    int32_t u1m = mirror(u1, axis), u2m = mirror(u2, axis);
    const int32_t foot = at(p, 0.0, g - 2 * rc), top = at(p, 0.0, g);
    int32_t outline = openGroup();
    line(u1m, u1);
    line(u1, u2);
    line(u2, foot);
    arc(rc, foot, top, normal);
    arc(rc, top, foot, normal);
    line(foot, u2m);
    line(u2m, u1m);
    closeGroup(outline);
    int32_t inner = openGroup();
    line(u2, u2m);
    circle(rb, normal);
    closeGroup(inner);
    fixOutlined(outline, inner);
}

}  // namespace

void IVSYVS2KT_VIEW27(int32_t* point, int32_t* width, int32_t* font, double* A, double* B, double* C, double* E,
                      double* F, double* G) {
    const int32_t p = *point;
    setDefaults(*font, *width);
    int32_t axis = line(p, at(p, 0.0, *G));
    int32_t middle = at(p, 0.0, *G / 2);
    int32_t q = at(p, 0.0, *G - *C / 2), normal = normalAt(q);
    int32_t circleC = circle(*C / 2, normal), circleB = circle(*B / 2, normal);
    int32_t i1 = neckEnd(p, circleB, *B / 2, *G - *C / 2, *F, *C / 2);
    int32_t i1m = mirror(i1, axis);
    int32_t u1 = at(p, *A / 2, 0.0), u2 = at(p, *A / 2, *E);
    // The collar's side reaches the ring where the ring's circle crosses it below the collar's top;
    // a collar lower than that carries the ring on its neck, whose flanks meet the ring's circle. A
    // collar as wide as the ring or wider has sides the ring's circle never crosses: its neck's
    // flanks, run in from the collar's top corners, meet the circle whatever the collar's height.
    const double collar = *A, ring = *C, collarTop = *E, neckTop = *F, ringFoot = *G - *C;
    const double rise = *G - ring / 2 - std::sqrt(std::max(0.0, ring * ring / 4 - collar * collar / 4));
    const double tol = 1e-9 * std::max(1.0, std::fabs(*G) + ring);
    const bool collarReachesRing = collar < ring && collarTop > rise - tol;
    // A collar as wide as the ring or wider that rises to the neck's end and past the ring's foot
    // sinks the neck: the ring rises out of the collar's top.
    if (collar >= ring && neckTop <= collarTop && collarTop > ringFoot + tol) {
        collarOverRing(p, axis, normal, u1, u2, *B / 2, ring / 2, *G - ring / 2, collarTop);
        centreLine(q, 1.05 * ring / 2, 0.0, 1);
        centreLine(middle, 0.0, 1.05 * *G / 2, 3);
        return;
    }
    // A neck ending at or below the ring's foot reaches up to it: its flanks meet there, where the
    // neck carries the ring.
    if (!collarReachesRing && neckTop <= ringFoot + tol) {
        neckToRingFoot(p, axis, normal, u1, u2, *B / 2, ring / 2, *G);
        centreLine(q, 1.05 * ring / 2, 0.0, 1);
        centreLine(middle, 0.0, 1.05 * *G / 2, 3);
        return;
    }
    int32_t i2 = collarReachesRing ? crossing(circleC, line(u1, u2)) : crossing(circleC, line(u2, i1));
    int32_t i2m = mirror(i2, axis), u2m = mirror(u2, axis), u1m = mirror(u1, axis);
    int32_t outline = openGroup();
    arc(*C / 2, i2, i2m, normal);
    if (!collarReachesRing) {
        line(i2m, u2m);
        line(u2m, u1m);
    } else {
        line(i2m, u1m);
    }
    line(u1m, u1);
    if (!collarReachesRing) {
        line(u1, u2);
        line(u2, i2);
    } else {
        line(u1, i2);
    }
    closeGroup(outline);
    int32_t inner = openGroup();
    if (collarReachesRing) {
        line(i2, u2);
        line(u2, i1);
        line(u2, u2m);
        line(i1m, u2m);
        line(u2m, i2m);
    } else {
        line(i2, i1);
        line(u2, u2m);
        line(i1m, i2m);
    }
    circle(*B / 2, normal);
    closeGroup(inner);
    centreLine(q, 1.05 * *C / 2, 0.0, 1);
    centreLine(middle, 0.0, 1.05 * *G / 2, 3);
    fixOutlined(outline, inner);
}

void IVSYVS2KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, double* D, double* SR, double* B, double* C,
                      double* H, double* W) {
    const int32_t p = *point;
    setDefaults(*font, *width);
    // The dome's rise over the collar's width; a collar as wide as the ring or wider takes the whole
    // ring within its width, the ring's side lines running down to its centre.
    const double rise = *SR / 2 - std::sqrt(std::max(0.0, (*SR / 2) * (*SR / 2) - (*D / 2) * (*D / 2)));
    int32_t top = at(p, 0.0, *H);
    int32_t axis = line(p, top);
    int32_t middle = at(p, 0.0, *H / 2);
    // A neck ending at or below the ring's foot reaches up to it.
    int32_t q1 = at(p, *D / 2, 0.0), q2 = at(p, *D / 2, *B), q3 = at(p, *W, std::max(*C, *H - *SR));
    int32_t q4 = at(p, *W, *H - *W), q5 = at(p, *W, *B), q6 = at(p, *W, *H - *SR + rise);
    int32_t q1m = mirror(q1, axis), q2m = mirror(q2, axis), q3m = mirror(q3, axis);
    int32_t q4m = mirror(q4, axis), q5m = mirror(q5, axis), q6m = mirror(q6, axis);
    // A collar as wide as the ring or wider with its neck ending at or below the collar's top, and
    // the ring's foot below that top (the neck sunk into it): the ring rises out of the collar's top
    // face, drawn across under it. Reaching the dome's foot H - W, the collar leaves the dome's cap
    // above its top; reaching the ring's top, it hides the ring.
    const bool sunk = *D >= *SR && *C <= *B && *B > *H - *SR;
    const double domeFoot = *H - *W, tol = 1e-9 * std::max(1.0, std::fabs(*H));
    const bool capOnly = sunk && *B >= domeFoot, hidden = sunk && *B >= *H - tol;
    const double capHalf = std::sqrt(std::max(0.0, *W * *W - (*B - domeFoot) * (*B - domeFoot)));
    int32_t cap = capOnly && !hidden ? at(p, capHalf, *B) : 0, capm = cap != 0 ? mirror(cap, axis) : 0;
    int32_t outline = openGroup();
    if (hidden) {
        polygon({q2m, q1m, q1, q2});
        line(q2, q2m);
    } else if (capOnly) {
        polygon({capm, q2m, q1m, q1, q2, cap});
        arcThrough(cap, top, capm);
    } else if (sunk) {
        polygon({q4m, q5m, q2m, q1m, q1, q2, q5, q4});
    } else {
        polygon({q4m, q3m, q2m, q1m, q1, q2, q3, q4});
    }
    if (!capOnly) arcThrough(q4, top, q4m);
    closeGroup(outline);
    int32_t inner = openGroup();
    if (capOnly) {
        if (!hidden) line(capm, cap);
    } else if (sunk) {
        line(q5m, q5);
    } else {
        line(q2, q5);
        line(q2m, q5m);
        line(q6, q3);
        line(q3m, q6m);
    }
    closeGroup(inner);
    centreLine(middle, 0.0, 1.05 * *H / 2, 3);
    fixOutlined(outline, inner);
}

void IVSYVS2KT_VIEW3(int32_t* point, int32_t* width, int32_t* font, double* D, double* L, double* E) {
    const int32_t p = *point;
    setDefaults(*font, *width);
    int32_t normal = normalAt(p);
    int32_t y1 = at(p, *L / 2, 0.0), y2 = at(p, -*L / 2, 0.0);
    int32_t horizontal = line(y1, y2);
    int32_t z1 = at(p, 0.0, *D / 2), z2 = mirror(z1, horizontal);
    int32_t vertical = line(z1, z2);
    int32_t body = circle(*D / 2, normal);
    int32_t t2 = at(p, *L / 2 - *E, *E);
    // The body's circle crosses the flats' lines y = ±E within the flats, or, for a body wider than
    // the flats reach, the rounded ends; a body reaching the rounded ends' tips holds the whole ring.
    const double r = *D / 2, c = *L / 2 - *E, chord = std::sqrt(std::max(0.0, r * r - *E * *E));
    if (r >= *L / 2) {
        int32_t t2a = mirror(t2, vertical), t2b = mirror(t2a, horizontal), t2c = mirror(t2, horizontal);
        ringOverBody(p, normal, z1, z2, {t2, t2a, t2b, t2c}, y1, y2, r, *L / 2);
        return;
    }
    if (chord > c + 1e-9 * std::max(1.0, c)) {
        int32_t t2a = mirror(t2, vertical), t2b = mirror(t2a, horizontal), t2c = mirror(t2, horizontal);
        roundedEndsOverBody(p, normal, vertical, horizontal, {t2, t2a, t2b, t2c}, y1, y2, r, c, *E);
        return;
    }
    int32_t i = crossing(body, line(at(p, 0.0, *E), t2));
    int32_t t2a = mirror(t2, vertical), ia = mirror(i, vertical);
    int32_t t2b = mirror(t2a, horizontal), ib = mirror(ia, horizontal);
    int32_t ic = mirror(i, horizontal), t2c = mirror(t2, horizontal);
    int32_t outline = openGroup();
    arc(*D / 2, i, ia, normal);
    line(ia, t2a);
    arcThrough(t2a, y2, t2b);
    line(t2b, ib);
    arc(*D / 2, ib, ic, normal);
    line(ic, t2c);
    arcThrough(t2c, y1, t2);
    line(t2, i);
    closeGroup(outline);
    int32_t flats = openGroup();
    line(i, ia);
    line(ib, ic);
    closeGroup(flats);
    centreLine(p, 1.05 * *L / 2, 0.0, 1);
    fixOutlined(outline, flats);
}
