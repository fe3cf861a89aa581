// IVSYFL7KT side views: the top (3) and bottom (6) views with the axis vertical, the depth from
// the flange's outer face at O downwards in the top view and upwards in the bottom view; the left
// (4) and right (5) views with the axis horizontal, the depth to the right and to the left. Each
// is an outline polygon made a silhouette, a group of inner edges and the axis line 0.05 S23
// beyond both ends; the top and right views add the inclined bore as an ellipse, the right view
// the arm plate behind everything.
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "fl7.h"
#include "fl_draw.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;
using namespace tivrend::sy::fldraw;

using Fl7XY = std::pair<double, double>;

// Common ground of the four side views. A view makes one of these from its point, width and font,
// turns lists of offsets into point identifiers with points(), picks from them by position for
// outline() and lines(), and hands both groups to finish(). The ellipse is drawn apart from these,
// after a change of level.
struct Fl7Side {
    int32_t O, W, F;
    double zO = 0;
    // The coordinates of O are read for the depth zO alone; x and y are dropped because the points
    // are given as offsets from O. Mind the argument order: setDefaults takes the font before the
    // width, this constructor the width before the font.
    Fl7Side(int32_t o, int32_t w, int32_t f) : O(o), W(w), F(f) {
        setDefaults(F, W);
        double x = 0, y = 0;
        CARPNT(&o, &x, &y, &zO);
    }
    int32_t P(Fl7XY p) const { return at(O, p.first, p.second, zO); }
    // The identifiers come back in the order of the list, and the views address them by that
    // position. Inserting or moving an entry therefore shifts the pairs handed to lines().
    std::vector<int32_t> points(const std::vector<Fl7XY>& xy) const {
        std::vector<int32_t> ids;
        for (Fl7XY p : xy) ids.push_back(P(p));
        return ids;
    }
    // The group of one polygon through the points, closed by repeating the first.
    static int32_t outline(std::vector<int32_t> ids) {
        // The list is taken by value, so the repeated first point stays out of the caller's
        // numbering. It must hold at least one point, since front() of an empty vector is
        // undefined.
        ids.push_back(ids.front());
        const int32_t G = draw2d::openGroup();
        int32_t n = static_cast<int32_t>(ids.size()), mode = kConstruction;
        PGNPTS(&n, ids.data(), &mode);
        closeGroup(G);
        return G;
    }
    // The group of the lines between the pairs of points (made before it).
    static int32_t lines(const std::vector<std::pair<int32_t, int32_t>>& pairs) {
        // The group is opened only after the points exist, so that just the lines are made between
        // opening and closing it. The same holds for outline().
        const int32_t G = draw2d::openGroup();
        for (auto [a, b] : pairs) draw2d::line(a, b);
        closeGroup(G);
        return G;
    }
    // The centre line at the point: mode 1 along x, 3 along y.
    static void axis(int32_t at, double hx, double hy, int32_t mode) {
        // LIN_CENTER_CROSS takes addresses, hence the local copies. hx and hy are half lengths on
        // either side of the point, and the views pass 0 for the direction without a line.
        int32_t p = at, five = kCentreFont, two = kCentreWidth;
        LIN_CENTER_CROSS(&p, &hx, &hy, &mode, &five, &two);
    }
    // Only the outline becomes a silhouette; the inner edges are fixed along with it but cover
    // nothing themselves. Call it once both groups are closed, and before nextLevel where the view
    // goes on to another level.
    static void finish(int32_t GP, int32_t GL) {
        silhouette(GP);
        fixAll({GP, GL});
    }
    // The order of the two diameters matters: the top view passes S30, the one along the depth,
    // first, and the right view passes it second, because the depth runs along y in one and along
    // x in the other.
    void ellipse(int32_t centre, double D1, double D2) const {
        int32_t w = W, f = F, e = centre, two = 2, five = 5;
        ELL_CENTER_LINES(&w, &f, &e, &D1, &D2, &two, &five);
    }
};

// The outline of the top view (s = 1, depth downwards) or the bottom view (s = -1).
std::vector<Fl7XY> topOutline(double s, double S14, double S17, double S18, double S22, double S23, double S25,
                              double S28, double S36, double S40) {
    // arm is where the arm's edge ends to the right of the axis: with S28 = 30, S36 = 60 and S40 =
    // 30 degrees, h is 40 and arm = 30 + 20 = 50. The bottom view works out the opposite edge from
    // the same h, so the 50 has to change in both places.
    const double h = (S28 + 50) / 2, arm = S36 / 2 + h * std::sin(S40 * kRad);
    // Fourteen corners, from the flange's outer face on the left round to the same face on the
    // right; outline() closes along the face. The sign s turns only y, never x. Views 3 and 6 both
    // pick corners 3, 5, 7, 10 and 12 by number, so the order here binds them both.
    return {{-S18 / 2, 0},
            {-S18 / 2, -s * S22},
            {-S25 / 2, -s * S22},
            {-S25 / 2, -s * S14},
            {-S25 / 2 + 0.5, -s * S14},
            {-S25 / 2 + 0.5, -s * S17},
            {-S36 / 2, -s * S17},
            {-S36 / 2, -s * S23},
            {S36 / 2, -s * S23},
            {S36 / 2, -s * S17},
            {arm, -s * S17},
            {arm, -s * S22},
            {S18 / 2, -s * S22},
            {S18 / 2, 0}};
}

}  // namespace

// The two unnamed parameters keep the places of S15 and S33, which the caller passes but this view
// does not need. As all the values are double pointers, a swapped pair would still compile, so the
// order must match the call in fl7HandOver.
void IVSYFL7KT_VIEW3(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S14, double*, double* S16,
                     double* S17, double* S18, double* S22, double* S23, double* S25, double* S28, double* S29,
                     double* S30, double* S32, double*, double* S34, double* S35, double* S36, double* S40,
                     double* VV) {
    // Must come before any point is made, as it sets the defaults and reads the depth the points
    // are placed at.
    const Fl7Side v(*O, *W, *F);
    const std::vector<int32_t> P = v.points(topOutline(1, *S14, *S17, *S18, *S22, *S23, *S25, *S28, *S36, *S40));
    // Offsets of a hole and of a lug centre from the axis, both to the left for angles between 0
    // and 180 degrees. With S12 = 100 and S40 = 30, xh = -50 * 0.5 = -25.
    const double xh = -*S12 / 2 * std::sin(*S40 * kRad), xl = -*S25 / 2 * std::sin(*S34 * kRad);
    // Both are radii divided by sqrt 2, the offset of a point at 45 degrees on its circle. With
    // S36 = 100, S16 = 40 and S28 = 10, e = 35.36 and f = 30 / sqrt 2 = 21.21, so the edge at e -
    // f stands 14.14 right of the axis.
    const double e = std::sqrt(0.5 * (*S36 / 2) * (*S36 / 2)),
                 f = std::sqrt(0.5 * (*S16 / 2 + *S28) * (*S16 / 2 + *S28));
    // Taken 2 degrees short of S40: with S36 = 100 and S40 = 32, d3 = 50 * sin 30 = 25.
    const double d3 = *S36 / 2 * std::sin((*S40 - 2) * kRad);
    // Depths are negated once here because they run downwards in this view; the bottom view uses
    // the same values unsigned.
    const double y22 = -*S22, y17 = -*S17, y14 = -*S14, y23 = -*S23;
    // Points 3 to 6 box the width S32 about xh between the depths S22 and S17, points 7 to 10 the
    // width 2 S11 about xl between S22 and S14. The last point is only the middle of the axis line
    // and joins no pair.
    const std::vector<int32_t> Q = v.points({{-*S25 / 2 + 0.5, y22},
                                             {-*S36 / 2, y22},
                                             {xh + *S32 / 2, y22},
                                             {xh + *S32 / 2, y17},
                                             {xh - *S32 / 2, y17},
                                             {xh - *S32 / 2, y22},
                                             {xl + *S11, y22},
                                             {xl + *S11, y14},
                                             {xl - *S11, y14},
                                             {xl - *S11, y22},
                                             {e - f, y22},
                                             {e - f, y23},
                                             {d3, y22},
                                             {d3, y23},
                                             {e + 1, y22},
                                             {e + 1, y14},
                                             {2 * *S11 + e, y14},
                                             {2 * *S11 + e, y22},
                                             {*S36 / 2, y14},
                                             {0, -*S23 / 2}});
    // P(k) and Q(k) 1-based as the outline and the inner points are numbered: P15, P16, B1 .. B4,
    // U1 .. U4, D1 .. D9, AX.
    auto p = [&P](int k) { return P[k - 1]; };
    auto q = [&Q](int k) { return Q[k - 1]; };
    const int32_t GP = Fl7Side::outline(P);
    // The first pair carries the flange's edge at depth S22 across between the two outline corners
    // there. The boxes about xh and xl are given three sides each, since this long line already
    // forms the fourth.
    const int32_t GL = Fl7Side::lines({{p(3), p(12)},
                                       {q(1), p(5)},
                                       {q(2), p(7)},
                                       {q(3), q(4)},
                                       {q(4), q(5)},
                                       {q(5), q(6)},
                                       {q(7), q(8)},
                                       {q(8), q(9)},
                                       {q(9), q(10)},
                                       {q(11), q(12)},
                                       {q(13), q(14)},
                                       {q(15), q(16)},
                                       {q(16), q(17)},
                                       {q(17), q(18)},
                                       {q(19), p(10)}});
    // The line is centred at half the depth, so a half length of 0.55 S23 gives the overhang: with
    // S23 = 100 it runs from 50 + 55 = 105 to 50 - 55 = -5.
    Fl7Side::axis(q(20), 0, 0.55 * *S23, 3);
    Fl7Side::finish(GP, GL);
    // The outline and edges are finished before the level changes, so the ellipse lands on a level
    // of its own. Views 4 and 6 stay on one level and so take no VV.
    nextLevel(VV);
    // Width of the bore's ellipse, foreshortened by the inclination: S16 = 40 at S35 = 30 degrees
    // gives 20. An angle of 0 would flatten it to nothing, which the value rule on V(35) for view
    // 3 refuses beforehand.
    const double across = std::sin(*S35 * kRad) * *S16;
    // Shifting the centre left by half the width puts the ellipse's right end at e: with e = 35.36
    // and a width of 20 the centre is at 25.36.
    const int32_t E0 = at(*O, e - across / 2, -*S29, 0);
    v.ellipse(E0, *S30, across);
}

// Unnamed parameters again hold the places of S15 and S33 in the caller's list.
void IVSYFL7KT_VIEW6(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S14, double*, double* S17,
                     double* S18, double* S22, double* S23, double* S25, double* S28, double* S32, double*, double* S34,
                     double* S36, double* S40) {
    const Fl7Side v(*O, *W, *F);
    // With s = -1 the outline's depths become positive, while its left and right stay as in the
    // top view.
    const std::vector<int32_t> P = v.points(topOutline(-1, *S14, *S17, *S18, *S22, *S23, *S25, *S28, *S36, *S40));
    // Worked out as in the top view but negated where the points are listed, so the boxes about
    // the hole and the lug stand on the other side of the axis.
    const double xh = -*S12 / 2 * std::sin(*S40 * kRad), xl = -*S25 / 2 * std::sin(*S34 * kRad);
    const double e = std::sqrt(0.5 * (*S36 / 2) * (*S36 / 2)), h = (*S28 + 50) / 2;
    // Counterpart of arm in topOutline, the same distance to the other side of S36 / 2: with S28 =
    // 30, S36 = 60 and S40 = 30 degrees it is 30 - 20 = 10, against 50 there.
    const double xa = *S36 / 2 - h * std::sin(*S40 * kRad);
    const std::vector<int32_t> Q = v.points({{-*S36 / 2, *S14},
                                             {-e, *S14},
                                             {-e, *S22},
                                             {-xh - *S32 / 2, *S22},
                                             {-xh - *S32 / 2, *S17},
                                             {-xh + *S32 / 2, *S17},
                                             {-xh + *S32 / 2, *S22},
                                             {-xl - *S11, *S22},
                                             {-xl - *S11, *S14},
                                             {-xl + *S11, *S14},
                                             {-xl + *S11, *S22},
                                             {xa, *S17},
                                             {xa, *S22},
                                             {xa - *S32 / 2, *S17},
                                             {xa - *S32 / 2, *S22},
                                             {0, *S23 / 2}});
    // R1 .. R3, B1' .. B4', U1' .. U4', A1 .. A4, AX'.
    auto p = [&P](int k) { return P[k - 1]; };
    auto q = [&Q](int k) { return Q[k - 1]; };
    const int32_t GP = Fl7Side::outline(P);
    // The first line passes through q(1), because S36 / 2 exceeds e, so the second line ends on it
    // without a break. The pair from q(14) to p(10) carries the outline's edge at depth S17 on to
    // the left.
    const int32_t GL = Fl7Side::lines({{p(5), q(2)},
                                       {p(7), q(1)},
                                       {q(2), q(3)},
                                       {p(3), p(12)},
                                       {q(4), q(5)},
                                       {q(5), q(6)},
                                       {q(6), q(7)},
                                       {q(8), q(9)},
                                       {q(9), q(10)},
                                       {q(10), q(11)},
                                       {q(14), p(10)},
                                       {q(12), q(13)},
                                       {q(14), q(15)}});
    Fl7Side::axis(q(16), 0, 0.55 * *S23, 3);
    Fl7Side::finish(GP, GL);
}

void IVSYFL7KT_VIEW4(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S14, double* S15,
                     double* S17, double* S18, double* S22, double* S23, double* S25, double* S28, double* S32,
                     double* S33, double* S34, double* S35, double* S36, double* S40) {
    const Fl7Side v(*O, *W, *F);
    // Height the upper side reaches: with S33 = 20, S28 = 10, S15 = 40 and S35 = 60, the root is
    // 50 and A = 50 * cos 20 = 46.98. View 5 repeats the formula, and the two must stay alike for
    // both views to show one height.
    const double A = std::cos(*S35 / 3 * kRad) * std::sqrt((*S33 + *S28) * (*S33 + *S28) + *S15 * *S15);
    const double e = std::sqrt(0.5 * (*S36 / 2) * (*S36 / 2));
    // The same offsets as xl and xh of the top view, here measured along y.
    const double yl = -*S25 / 2 * std::sin(*S34 * kRad), yh = -*S12 / 2 * std::sin(*S40 * kRad);
    // Depth is x here and grows to the right. The outline is not symmetrical: above the axis it
    // steps at A - 2, below it at S25 / 2 with a step of 0.5 between the depths S14 and S17.
    const std::vector<int32_t> P = v.points({{0, *S18 / 2},
                                             {*S22, *S18 / 2},
                                             {*S22, A - 2},
                                             {*S17, A - 2},
                                             {*S17, *S36 / 2},
                                             {*S23, *S36 / 2},
                                             {*S23, -*S36 / 2},
                                             {*S17, -*S36 / 2},
                                             {*S17, -*S25 / 2 + 0.5},
                                             {*S14, -*S25 / 2 + 0.5},
                                             {*S14, -*S25 / 2},
                                             {*S22, -*S25 / 2},
                                             {*S22, -*S18 / 2},
                                             {0, -*S18 / 2}});
    const std::vector<int32_t> Q = v.points({{*S17, *S25 / 2},
                                             {*S14, *S25 / 2},
                                             {*S14, *S36 / 2},
                                             {*S14, e},
                                             {*S22, e},
                                             {*S22, *S25 / 2},
                                             {*S22, -*S36 / 2},
                                             {*S22, -*S25 / 2 + 0.5},
                                             {*S22, yl - *S11},
                                             {*S14, yl - *S11},
                                             {*S14, yl + *S11},
                                             {*S22, yl + *S11},
                                             {*S22, yh - *S32 / 2},
                                             {*S17, yh - *S32 / 2},
                                             {*S17, yh + *S32 / 2},
                                             {*S22, yh + *S32 / 2},
                                             {*S23 / 2, 0}});
    // Q1 .. Q8, U1 .. U4, B1 .. B4, AX.
    auto p = [&P](int k) { return P[k - 1]; };
    auto q = [&Q](int k) { return Q[k - 1]; };
    const int32_t GP = Fl7Side::outline(P);
    // The pair p(3), p(12) runs at depth S22 from A - 2 down to -S25 / 2 and closes the open sides
    // of the two boxes listed after it.
    const int32_t GL = Fl7Side::lines({{q(5), q(4)},
                                       {q(6), q(1)},
                                       {q(3), p(5)},
                                       {q(2), q(4)},
                                       {p(3), p(12)},
                                       {q(7), p(8)},
                                       {q(8), p(10)},
                                       {q(9), q(10)},
                                       {q(10), q(11)},
                                       {q(11), q(12)},
                                       {q(13), q(14)},
                                       {q(14), q(15)},
                                       {q(15), q(16)}});
    Fl7Side::axis(q(17), 0.55 * *S23, 0, 1);
    Fl7Side::finish(GP, GL);
}

void IVSYFL7KT_VIEW5(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S14, double* S15,
                     double* S16, double* S17, double* S18, double* S22, double* S23, double* S25, double* S28,
                     double* S29, double* S30, double* S33, double* S35, double* S36, double* S40, double* S42,
                     double* VV) {
    const Fl7Side v(*O, *W, *F);
    const double A = std::cos(*S35 / 3 * kRad) * std::sqrt((*S33 + *S28) * (*S33 + *S28) + *S15 * *S15);
    const double e = std::sqrt(0.5 * (*S36 / 2) * (*S36 / 2));
    const double c = std::cos(*S40 * kRad), s = std::sin(*S40 * kRad);
    // Heights of the arm's two end corners, half width S28 + 16 and reach S42, turned by S40. With
    // S28 = 14, S42 = 100 and S40 = 60 degrees, yA = 15 - 86.6 = -71.6 and yB = -15 - 86.6 =
    // -101.6.
    const double yA = (*S28 + 16) * c - *S42 * s, yB = -(*S28 + 16) * c - *S42 * s;
    // The hole circle's radius plus the hole's, turned by S40: S12 = 100 and S13 = 20 at 60
    // degrees give 60 * 0.5 = 30.
    const double yH = (*S13 / 2 + *S12 / 2) * c;
    const double x22 = -*S22, x14 = -*S14, x23 = -*S23;

    // Level 1: the arm plate.
    const std::vector<int32_t> Q = v.points({{x23, yA},
                                             {x23, A - 2},
                                             {x22, A - 2},
                                             {x22, A},
                                             {x22 / 2, A},
                                             {x22 / 2, yH},
                                             {x22, yH},
                                             {x22, e},
                                             {x14, e},
                                             {x14, yA}});
    const int32_t GQ = Fl7Side::outline(Q);
    // These indices count from 0, unlike the lambdas further down: the line joins (x22, A - 2) to
    // (x22, yH), across the recess the outline makes to x22 / 2.
    const int32_t GL1 = Fl7Side::lines({{Q[2], Q[6]}});
    Fl7Side::finish(GQ, GL1);

    // Level 2: the inclined bore.
    nextLevel(VV);
    // S33 and half of S36 are each divided by sqrt 2 and added: with S33 = 40 and S36 = 100 the
    // centre lies 28.28 + 35.36 = 63.64 above the axis.
    const int32_t E0 = v.P({-*S29, std::sqrt(0.5 * *S33 * *S33) + e});
    v.ellipse(E0, std::sqrt(0.5 * *S16 * *S16), *S30);

    // Level 3: the main outline in front.
    nextLevel(VV);
    // Corners 9 to 16 retrace the plate's corners Q[0] and then Q[9] back to Q[3], so the two
    // outlines meet along that border without overlapping. A change to yA, e, yH or A in one list
    // has to be made in the other, or a gap or an overlap appears.
    const std::vector<int32_t> M = v.points({{0, -*S18 / 2},
                                             {x22, -*S18 / 2},
                                             {x22, -*S25 / 2},
                                             {x14, -*S25 / 2},
                                             {x14, -*S25 / 2 + 0.5},
                                             {-*S17, -*S25 / 2 + 0.5},
                                             {-*S17, -*S36 / 2},
                                             {x23, -*S36 / 2},
                                             {x23, yA},
                                             {x14, yA},
                                             {x14, e},
                                             {x22, e},
                                             {x22, yH},
                                             {x22 / 2, yH},
                                             {x22 / 2, A},
                                             {x22, A},
                                             {x22, *S18 / 2},
                                             {0, *S18 / 2}});
    const std::vector<int32_t> N =
        v.points({{x22, yA}, {x23, yB}, {x14, yB}, {x22, yB}, {x14, -*S36 / 2}, {x23 / 2, 0}});
    auto m = [&M](int k) { return M[k - 1]; };
    auto n = [&N](int k) { return N[k - 1]; };
    const int32_t GP = Fl7Side::outline(M);
    // The pair m(12), m(3) carries the flange's edge at depth S22 down from e to -S25 / 2. The
    // pairs from m(10) and n(2) draw the arm's two edges at yA and yB, reaching that line from
    // different depths.
    const int32_t GL2 = Fl7Side::lines({{m(10), n(1)}, {m(12), m(3)}, {n(2), n(4)}, {m(7), n(5)}, {n(3), m(4)}});
    Fl7Side::axis(n(6), 0.55 * *S23, 0, 1);
    Fl7Side::finish(GP, GL2);
}

}  // namespace tivrend::sy
