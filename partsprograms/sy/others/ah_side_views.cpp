// IVSYAHKT side views: the disc and hub body with the hub slot (by view and POS), the pin, and the
// lugs seen from the side at an angle (pieces C, D, E and F), each about the point it is given;
// and the arrangement of the pieces around the body in the views 3 to 6.
#include <cmath>
#include <cstdint>
#include <vector>

#include "ah.h"
#include "draw2d.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"

namespace tivrend::sy::ah {

namespace {

// Turns degrees into radians for sin and cos. It differs from pi/180 in the ninth significant
// digit, so cos(k * 90) comes out near 1.2e-8, not 0: don't compare such results with 0.
constexpr double k = 0.01745329238474369;

// The lines through the points in order (open), in the group that is open.
std::vector<int32_t> chain(const std::vector<int32_t>& points) {
    std::vector<int32_t> lines;
    // Writing i + 1 < size() rather than i < size() - 1 keeps an empty list from wrapping round:
    // no points or one point give no lines. A closed outline has to repeat its first point at the
    // end.
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.push_back(draw2d::line(points[i], points[i + 1]));
    return lines;
}
// Fillets of radius r at the points where line i ends and line i + 1 starts, for the listed i.
void filletsAt(const std::vector<int32_t>& lines, std::initializer_list<size_t> ends, double r) {
    // Index i rounds points[i + 1] of the chain, and i + 1 must itself be a line. The corner where
    // a closed chain returns to its first point therefore can't be listed.
    for (size_t i : ends) draw2d::fillet(lines[i], lines[i + 1], r);
}

// The outline's group as a drawn silhouette when it holds anything; the groups fixed.
void silhouetteAndFix(int32_t outline, bool drawn, std::vector<int32_t> groups) {
    // With neither pos1 nor pos2, views 3 and 6 leave the outline's group empty; the flag keeps a
    // contour from being asked of it, while the groups are still fixed.
    if (drawn) draw2d::silhouette(draw2d::contour(outline));
    draw2d::fixAll(std::move(groups));
}

// The half-heights of the pieces C, D and F: the lower and upper edge, the one named by the
// letter clipped to q - p where that is smaller.
struct Edges {
    double yl, yu;
};
Edges edges(const Values& v, double a, double p, double q, char ch) {
    // h is half of 0.9 B, foreshortened by the angle a in degrees: B = 100 gives 45 at a = 0 and
    // 22.5 at a = 60.
    const double h = std::cos(k * a) * v.B * 0.9 * 0.5;
    const double m = h <= q - p ? h : q - p;
    // The results are offsets from the piece's own point, which lies p from the axis, while q is
    // the limit measured from the axis. With h = 45, p = 30 and q = 60, 'o' gives -45 to 30, 'u'
    // gives -30 to 45. Another letter such as 'm' clips neither edge, so p and q then have no
    // effect.
    return {ch == 'u' ? -m : -h, ch == 'o' ? m : h};
}

}  // namespace

void view3456(Pen pen, int32_t P, const Values& v, double w, int32_t view, const Texts& t) {
    draw2d::setDefaults(pen.F, pen.W);
    // Views 4 and 5 look at the body across its flats, so its half-height there is S / 2; the
    // other views take the full disc, D1 / 2.
    const double H = view == 4 || view == 5 ? v.S / 2 : v.D1 / 2, r2 = v.D2 / 2, L1 = v.L1, L2 = v.L2;
    auto pt = [P](double x, double y) { return draw2d::at(P, x, y); };
    // The axis the points are mirrored about. It is made before G1 opens and so stays out of the
    // outline.
    const int32_t A = draw2d::line(pt(0, 0), pt(L2, 0));
    // The points P2 to P12 and the mirror images of P2 to P10 and P12 about the axis.
    int32_t p[13] = {}, m[13] = {};
    // The row number is the point's number; rows 0 and 1 are only placeholders. Row 12 lies R
    // above corner 4, where the fillet between disc face and hub ends, so that lines drawn to it
    // stop at the fillet and not in the corner.
    const double xy[13][2] = {{0, 0},      {0, 0},   {0, H},    {L1, H},   {L1, r2},    {L2, r2},      {L1, w / 2},
                              {L2, w / 2}, {0, v.E}, {L1, v.E}, {L2, v.E}, {L2 / 2, 0}, {L1, r2 + v.R}};
    for (int i = 2; i <= 12; ++i) p[i] = pt(xy[i][0], xy[i][1]);
    // Point 11 lies on the axis and has no mirror image; m[11] stays 0 and must not be used.
    for (int i = 2; i <= 12; ++i)
        if (i != 11) m[i] = draw2d::mirror(p[i], A);
    const double R = v.R;
    const bool pos1 = t.pos1(), pos2 = t.pos2(), full = view == 4 || view == 5 || pos1;

    const int32_t G1 = draw2d::openGroup();
    bool outline = true;
    if (full) {
        // Going round from p[2], indices 1 to 3 round m[3], m[4] and m[5], and 6 to 8 their mirror
        // images p[5], p[4] and p[3]. Adding or removing a point in the chain shifts these
        // indices.
        filletsAt(chain({p[2], m[2], m[3], m[4], m[5], m[7], p[7], p[5], p[4], p[3], p[2]}), {1, 2, 3, 6, 7, 8}, R);
    } else if (view == 3 && pos2) {
        // The upper half is cut off straight at y = E, from p[10] to p[8], so only the lower
        // corners have fillets. View 6 is the mirror case, cut at -E with the upper corners
        // rounded.
        filletsAt(chain({p[8], m[2], m[3], m[4], m[5], m[7], p[7], p[10], p[8]}), {1, 2, 3}, R);
    } else if (view == 6 && pos2) {
        filletsAt(chain({p[2], m[8], m[10], m[7], p[7], p[5], p[4], p[3], p[2]}), {4, 5, 6}, R);
    } else {
        outline = false;
    }
    draw2d::closeGroup(G1);

    const int32_t G2 = draw2d::openGroup();
    // The inner lines: the hub slot of width w between L1 and L2 with its four corners rounded,
    // and the disc's face line from fillet end to fillet end. View 5 shows the slot with pos1
    // only; with pos2 it has just the face line.
    if (view == 4 || pos1) {
        filletsAt(chain({m[4], m[6], m[7], p[7], p[6], p[4]}), {0, 1, 2, 3}, R);
        draw2d::line(m[12], p[12]);
    } else if (view == 3 && pos2) {
        filletsAt(chain({m[4], m[6], m[7], p[7], p[6], p[9]}), {0, 1, 2, 3}, R);
        // On the cut side there is no hub corner and no fillet, so the face line runs on to the
        // cut edge at E.
        draw2d::line(m[12], p[9]);
    } else if (view == 5 && pos2) {
        draw2d::line(m[12], p[12]);
    } else if (view == 6 && pos2) {
        filletsAt(chain({m[9], m[6], m[7], p[7], p[6], p[4]}), {0, 1, 2, 3}, R);
        draw2d::line(m[9], p[12]);
    }
    draw2d::closeGroup(G2);
    draw2d::centreLine(p[11], 0.55 * L2, 0.0, 1);
    // Only G1 makes the silhouette; the slot and face lines in G2 lie inside it and are just
    // fixed.
    silhouetteAndFix(G1, outline, {G1, G2});
}

// A rectangle L4 long and D5 high, with P at the middle of its left edge. The contour is taken
// from the closed group, so the centre line is no part of it.
void pin(Pen pen, int32_t P, const Values& v) {
    draw2d::setDefaults(pen.F, pen.W);
    const double r = v.D5 / 2, L = v.L4;
    const std::vector<int32_t> corners{draw2d::at(P, 0, -r), draw2d::at(P, L, -r), draw2d::at(P, L, r),
                                       draw2d::at(P, 0, r)};
    const int32_t C = draw2d::at(P, L / 2, 0);
    const int32_t G = draw2d::openGroup();
    draw2d::closedLines(corners);
    draw2d::closeGroup(G);
    const int32_t K = draw2d::contour(G);
    draw2d::centreLine(C, 0.55 * L, 0.0, 1);
    draw2d::silhouette(K);
    draw2d::fix(G);
}

void pieceC(Pen pen, int32_t P, const Values& v, double a, double p, double q, char ch) {
    draw2d::setDefaults(pen.F, pen.W);
    const Edges e = edges(v, a, p, q, ch);
    // P lies at x = L1, so the lengths measured from the disc's back are taken relative to that:
    // L1 = 10, L3 = 25 and L2 = 60 give x2 = 15 and x3 = 50.
    const double x2 = v.L3 - v.L1, x3 = v.L2 - v.L1;
    const int32_t C1 = draw2d::at(P, 0, e.yl), C2 = draw2d::at(P, x2, e.yl), C3 = draw2d::at(P, x3, e.yl),
                  C4 = draw2d::at(P, x3, e.yu);
    const int32_t C5 = draw2d::at(P, 0, e.yu), C6 = draw2d::at(P, x2, e.yu);
    const int32_t G1 = draw2d::openGroup();
    // The fillets sit at C3 and C4, the corners at the far end; those at the disc's face stay
    // sharp.
    filletsAt(chain({C1, C3, C4, C5, C1}), {0, 1}, v.R);
    draw2d::closeGroup(G1);
    const int32_t K = draw2d::contour(G1);
    const int32_t G2 = draw2d::openGroup();
    // The step at L3 crosses the piece from edge to edge. It has its own group because it would
    // otherwise become part of the contour.
    draw2d::line(C2, C6);
    draw2d::closeGroup(G2);
    draw2d::silhouette(K);
    draw2d::fixAll({G1, G2});
}

// The part of a lug between the disc's face and L3: like piece C, but ending at x2, with the
// fillets at its two far corners.
void pieceD(Pen pen, int32_t P, const Values& v, double a, double p, double q, char ch) {
    draw2d::setDefaults(pen.F, pen.W);
    const Edges e = edges(v, a, p, q, ch);
    const double x2 = v.L3 - v.L1;
    const int32_t D1 = draw2d::at(P, 0, e.yl), D2 = draw2d::at(P, x2, e.yl), D3 = draw2d::at(P, x2, e.yu),
                  D4 = draw2d::at(P, 0, e.yu);
    const int32_t G = draw2d::openGroup();
    filletsAt(chain({D1, D2, D3, D4, D1}), {0, 1}, v.R);
    draw2d::closeGroup(G);
    draw2d::silhouette(draw2d::contour(G));
    draw2d::fix(G);
}

void pieceE(Pen pen, int32_t P, const Values& v, double a, double p, double q, char ch) {
    draw2d::setDefaults(pen.F, pen.W);
    // The outer edge lies t beyond P, the inner one e back towards the axis. The factor 1.1
    // carries the inner edge past q: for 'o' at p = 100 with q = 60, e = 44 puts it at 56, 4
    // inside. At a = 0, t is 0 and the outer edge runs through P. Any letter but 'o' counts as the
    // lower side.
    const double t = std::sin(k * a) * v.B * 0.5, e = (p - q) * 1.1, sg = ch == 'o' ? 1.0 : -1.0;
    const double x2 = v.L3 - v.L1;
    const int32_t E0 = draw2d::at(P, 0, sg * t), E1 = draw2d::at(P, x2, sg * t), E2 = draw2d::at(P, x2, -sg * e),
                  E3 = draw2d::at(P, 0, -sg * e);
    const int32_t G1 = draw2d::openGroup();
    filletsAt(chain({E0, E1, E2}), {0}, v.R);
    draw2d::closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    chain({E2, E3, E0});
    draw2d::closeGroup(G2);
    // Both groups are needed to close the contour: G1 has the outer and end edges with their
    // fillet, G2 the inner edge and the one at the disc's face.
    draw2d::silhouette(draw2d::contour({G1, G2}));
    draw2d::fix(G1);
}

// Piece D's rectangle, with its contour stretched on one side to the level c0: ch1 chooses the
// clipped edge, ch2 the side, 'u' stretching towards +y and any other letter towards -y. With D1 =
// 200 and g = 160, c0 is 20.
void pieceF(Pen pen, int32_t P, const Values& v, double g, double a, double p, double q, char ch1, char ch2) {
    draw2d::setDefaults(pen.F, pen.W);
    const Edges e = edges(v, a, p, q, ch1);
    const double x2 = v.L3 - v.L1, c0 = v.D1 / 2 - g / 2;
    auto pt = [P](double x, double y) { return draw2d::at(P, x, y); };
    const int32_t F1 = pt(0, e.yl), F2 = pt(x2, e.yl), F3 = pt(x2, e.yu), F4 = pt(0, e.yu), F5 = pt(x2, c0);
    const int32_t F6 = pt(0, c0), F7 = pt(x2, -c0), F8 = pt(0, -c0), F9 = pt(x2, e.yu - 1.5 * v.R);
    const int32_t F10 = pt(x2, e.yl + 1.5 * v.R);
    const bool under = ch2 == 'u';
    const int32_t G1 = draw2d::openGroup();
    if (under) {
        // The end edge runs on through F3 to F5, so this chain can round only F2. The rounding at
        // F3 is drawn separately in G3.
        const std::vector<int32_t> l = chain({F1, F2, F3, F5});
        draw2d::line(F4, F1);
        filletsAt(l, {0}, v.R);
    } else {
        const std::vector<int32_t> l = chain({F7, F2, F3, F4, F1});
        filletsAt(l, {1}, v.R);
    }
    draw2d::closeGroup(G1);
    const int32_t G2 = draw2d::openGroup();
    chain(under ? std::vector<int32_t>{F5, F6, F4} : std::vector<int32_t>{F1, F8, F7});
    draw2d::closeGroup(G2);
    const int32_t K = draw2d::contour({G1, G2});
    const int32_t G3 = draw2d::openGroup();
    // Rounds the corner the contour runs straight through. The stub to F9 or F10 is 1.5 R long
    // because a fillet at a right angle uses up R of it: with R = 2, 1 of its 3 remains. G3 is
    // filled after the contour is taken and so doesn't alter it.
    filletsAt(chain(under ? std::vector<int32_t>{F9, F3, F4} : std::vector<int32_t>{F1, F2, F10}), {0}, v.R);
    draw2d::closeGroup(G3);
    draw2d::silhouette(K);
    draw2d::fix(G1);
    draw2d::fix(G3);
}

void sideView(Pen pen, int32_t O, const Values& v, const Texts& t, int32_t view, const std::function<void()>& raise) {
    // Indexed by the view number, so view must not exceed 6; the entries for 0 to 2 are only
    // fillers.
    const double turns[7] = {0, 0, 0, -90, 0, 180, 90};
    const double a = turns[view];
    if (a != 0) turnZ(a);
    // Points are taken from O after the turn, here and in the helpers below, so that the pieces
    // follow the turned reference position.
    const int32_t P0 = draw2d::at(O, 0, 0);
    // A lug at W1 from an axis lies at its radius times s or c in the projection, and is itself
    // inclined by W1 or by the complement V1. For W1 = 30 and D3 = 100, a pin appears at 25 with s
    // and at 43.3 with c.
    const double c = std::cos(k * v.W1), s = std::sin(k * v.W1), W1 = v.W1, V1 = 90 - v.W1;
    const double D1 = v.D1, D2 = v.D2, D3 = v.D3, S = v.S, E = v.E;
    auto Pin = [&](double y) { pin(pen, draw2d::at(O, v.L3, y), v); };
    auto C = [&](double y, double a, double p, double q, char ch) {
        pieceC(pen, draw2d::at(O, v.L1, y), v, a, p, q, ch);
    };
    auto D = [&](double y, double a, double p, double q, char ch) {
        pieceD(pen, draw2d::at(O, v.L1, y), v, a, p, q, ch);
    };
    // Called Ep because E already holds the value v.E in this scope.
    auto Ep = [&](double y, double a, double p, double q, char ch) {
        pieceE(pen, draw2d::at(O, v.L1, y), v, a, p, q, ch);
    };
    auto F = [&](double y, double g, double a, double p, double q, char c1, char c2) {
        pieceF(pen, draw2d::at(O, v.L1, y), v, g, a, p, q, c1, c2);
    };
    // The rows of TYP: 70 (70 or less but not 50), 50, 80, 90; any other none.
    const int row = v.TYP == 50 ? 50 : v.TYP <= 70 ? 70 : v.TYP == 80 ? 80 : v.TYP == 90 ? 90 : 0;
    const bool pos1 = t.pos1(), pos2 = t.pos2();

    // Draws the pieces of one step: 0 before the body, 1 straight after it at the same view value,
    // 2 after the second raise. A combination without an entry draws nothing.
    auto stage = [&](int which) {
        // Four lugs give the same arrangement in each of the side views, so this row is settled
        // here and never reaches the switch.
        if (row == 90) {
            const double qB = view == 3 || view == 6 ? D1 / 2 : S / 2;
            if (which == 0) {
                Pin(D3 * c / 2);
                Ep(D1 * c / 2, W1, D1 * c / 2, D2 * c / 2, 'o');
            } else if (which == 1) {
                C(D2 * s / 2, W1, D2 * s / 2, qB, 'm');
                C(-D2 * c / 2, V1, D2 * c / 2, qB, 'm');
            } else {
                Pin(D3 * s / 2);
                D(D1 * s / 2, W1, D1 * s / 2, S / 2, 'm');
                Pin(-D3 * c / 2);
                F(-D1 * c / 2, D3, V1, D1 * c / 2, S / 2, 'm', 'u');
            }
            return;
        }
        // The key joins view, row and step: view 3, row 70, step 1 gives 3000 + 700 + 1 = 3701.
        // Row 0 matches no case, which leaves the body alone.
        switch (view * 1000 + row * 10 + which) {
        // View 3.
        case 3700:
            Pin(-D3 / 2);
            Ep(-D1 / 2, 0.0, D1 / 2, D2 / 2, 'u');
            break;
        case 3701:
            if (pos1) C(D2 * s / 2, W1, D2 * s / 2, D1 / 2, 'o');
            // Here the body is cut at E and the lug must end with it: at D2 * s / 2 = 20 with E =
            // 45 and h = 30, the upper edge is clipped to 25 above the point, which is y = 45.
            if (pos2) C(D2 * s / 2, W1, D2 * s / 2, E, 'o');
            break;
        case 3702:
            Pin(D3 * s / 2);
            if (pos1) D(D1 * s / 2, W1, D1 * s / 2, D1 / 2, 'm');
            if (pos2) D(D1 * s / 2, W1, D1 * s / 2, E, 'o');
            break;
        // Row 50 has pins but no lug pieces, in this view and the others.
        case 3500: Pin(-D3 / 2); break;
        case 3502: Pin(D3 * s / 2); break;
        case 3800:
            Pin(D3 * c / 2);
            Pin(-D3 * c / 2);
            Ep(D1 * c / 2, W1, D1 * c / 2, D2 * c / 2, 'o');
            Ep(-D1 * c / 2, W1, D1 * c / 2, D2 * c / 2, 'u');
            break;
        case 3801: C(0, 0.0, 0.0, D1 / 2, 'm'); break;
        case 3802:
            Pin(0);
            D(0, 0.0, 0.0, D1 / 2, 'm');
            break;
        // View 4.
        case 4700:
            Pin(D3 * c / 2);
            Pin(-D3 * c / 2);
            // With K1 '1' the lugs' outer edges lie exactly on the flats at S / 2, since the angle
            // 0 makes piece E's t zero; otherwise they follow the inclined lugs at D1 * c / 2.
            if (t.K1 == '1') {
                Ep(S / 2, 0.0, S / 2, D2 / 2, 'o');
                Ep(-S / 2, 0.0, S / 2, D2 / 2, 'u');
            } else {
                Ep(D1 * c / 2, W1, D1 * c / 2, D2 * c / 2, 'o');
                Ep(-D1 * c / 2, W1, D1 * c / 2, D2 * c / 2, 'u');
            }
            break;
        case 4701: C(0, 0.0, 0.0, S / 2, 'm'); break;
        case 4702:
            Pin(0);
            D(0, 0.0, 0.0, S / 2, 'm');
            break;
        case 4500:
            Pin(D3 * c / 2);
            Pin(-D3 * c / 2);
            break;
        case 4502: Pin(0); break;
        case 4800:
            Pin(D3 / 2);
            Ep(S / 2, 0.0, S / 2, D2 / 2, 'o');
            break;
        case 4801: C(-D2 * s / 2, W1, D2 * s / 2, S / 2, 'm'); break;
        case 4802:
            Pin(-D3 * s / 2);
            D(-D1 * s / 2, W1, D1 * s / 2, S / 2, 'm');
            break;
        // View 5.
        case 5701:
            // The two lugs are mirror images, so the letters change with the sign of y: 'o' clips
            // the upper one and 'u' the lower one at the flats.
            C(D2 * c / 2, V1, D2 * c / 2, S / 2, 'o');
            C(-D2 * c / 2, V1, D2 * c / 2, S / 2, 'u');
            break;
        case 5702:
            Pin(D3 * c / 2);
            Pin(-D3 * c / 2);
            F(-D1 * c / 2, D3, V1, D1 * c / 2, S / 2, 'u', 'u');
            F(D1 * c / 2, D3, V1, D1 * c / 2, S / 2, 'o', 'o');
            break;
        case 5502:
            Pin(D3 * c / 2);
            Pin(-D3 * c / 2);
            break;
        // Row 80 is view 4's arrangement mirrored about the axis, as the view is turned by 180
        // degrees; a change in one belongs in the other.
        case 5800:
            Pin(-D3 / 2);
            Ep(-S / 2, 0.0, S / 2, D2 / 2, 'u');
            break;
        case 5801: C(D2 * s / 2, W1, D2 * s / 2, S / 2, 'm'); break;
        case 5802:
            Pin(D3 * s / 2);
            D(D1 * s / 2, W1, D1 * s / 2, S / 2, 'm');
            break;
        // View 6.
        case 6700:
            // Rows 70 and 50 mirror view 3: each y changes sign and 'o' and 'u' change places. Row
            // 80 has an arrangement of its own, with nothing before the body.
            Pin(D3 / 2);
            Ep(D1 / 2, 0.0, D1 / 2, D2 / 2, 'o');
            break;
        case 6701:
            if (pos1) C(-D2 * s / 2, W1, D2 * s / 2, D1 / 2, 'u');
            if (pos2) C(-D2 * s / 2, W1, D2 * s / 2, E, 'u');
            break;
        case 6702:
            Pin(-D3 * s / 2);
            if (pos1) D(-D1 * s / 2, W1, D1 * s / 2, D1 / 2, 'm');
            if (pos2) D(-D1 * s / 2, W1, D1 * s / 2, E, 'u');
            break;
        case 6500: Pin(D3 / 2); break;
        case 6502: Pin(-D3 * s / 2); break;
        case 6801:
            C(D2 * c / 2, V1, D2 * c / 2, D1 / 2, 'm');
            C(-D2 * c / 2, V1, D2 * c / 2, D1 / 2, 'm');
            break;
        case 6802:
            Pin(D3 * c / 2);
            Pin(-D3 * c / 2);
            F(-D1 * c / 2, D2, V1, D1 * c / 2, D1 / 2, 'u', 'u');
            F(D1 * c / 2, D2, V1, D1 * c / 2, D1 / 2, 'o', 'o');
            break;
        default: break;
        }
    };

    stage(0);
    // The order counts: the first raise sets the body and step 1 apart from step 0, the second
    // sets step 2 apart from both.
    raise();
    // The slot is drawn at 0.95 of B2: B2 = 40 gives w = 38, so its edges lie 19 either side of
    // the axis.
    view3456(pen, P0, v, 0.95 * v.B2, view, t);
    stage(1);
    raise();
    stage(2);
    // Takes back the turn made at the start. A return added before this line would leave the
    // reference position turned for whatever is drawn next.
    if (a != 0) turnZ(-a);
}

}  // namespace tivrend::sy::ah
