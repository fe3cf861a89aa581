// IVSYFP2KT 2D views: the front view 2 and the side view 4, each built as its left half and
// mirrored about its centre line, with the hidden hole edges and the vertical centre lines of the
// holes; the plans from above (3) and below (6) about the base centre, a quarter of the base and
// of the opening built and mirrored about both axes, with the hole crosses.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <string>
#include <tuple>
#include <vector>

#include "draw2d.h"
#include "fp2.h"
#include "tessaron/entrypoints.h"
#include "tivrend/values.h"

namespace tivrend::sy::fp2 {

namespace {

// The entities gathered into a group (GRPGEN): its id.
int32_t gathered(std::vector<int32_t> ids) { return draw2d::gather(std::move(ids)); }

// A group holding the entities and their mirror image about the axis.
int32_t halfAndMirror(std::vector<int32_t> ids, int32_t axis) {
    const int32_t g = draw2d::openGroup();
    draw2d::mirror(gathered(std::move(ids)), axis);
    draw2d::closeGroup(g);
    return g;
}

// The vertical centre lines of the holes and of the middle, from 3 below the lugs' bottom face to
// 3 above the plates, at the heights' middle -d/2.
void verticalCentreLines(int32_t O, double d, std::initializer_list<double> xs) {
    for (double x : xs) draw2d::centreLine(draw2d::at(O, x, -0.5 * d), 0.0, 0.5 * d + 3, 3);
}

// One silhouette of the outlines of the base's and the opening's groups.
void baseSilhouette(int32_t base, int32_t opening) {
    const int32_t K1 = draw2d::contour(base), K2 = draw2d::contour(opening);
    draw2d::silhouette({K1, K2});
}

// What the two plans share: the base centre C, the axes, the base quarter's corners and the
// opening quarter's, and X, where the notch line y = -BaseMidLength/2 meets the lug's inner edge
// (where the notch is none, E: the base's end on the axis).
struct Plan {
    int32_t C, M1, S2, S3, S4, S5, X, E, Ax, Ay;
    int32_t Q1, Q2, Q3, Q4;
};
Plan planPoints(int32_t B, const Values& v, int32_t M2) {
    Plan p;
    p.C = draw2d::at(B, 0, 0);
    p.M1 = draw2d::at(B, 0, -0.5 * v.BaseMidLength);
    const int32_t S1 = draw2d::at(B, -0.5 * v.NotchWidth, -0.5 * v.LugStart);
    p.S2 = draw2d::at(B, -0.5 * v.LugSpanInner, -0.5 * v.BaseLength);
    p.S3 = draw2d::at(B, -0.5 * v.LugSpanOuter, -0.5 * v.BaseLength);
    p.S4 = draw2d::at(B, -0.5 * v.BaseWidth, -0.5 * v.LugStart);
    p.S5 = draw2d::at(B, -0.5 * v.BaseWidth, 0);
    p.X = v.notched() ? draw2d::crossing(draw2d::line(p.M1, M2), draw2d::line(S1, p.S2)) : 0;
    p.E = v.notched() ? 0 : draw2d::at(B, 0, -0.5 * v.BaseLength);
    p.Q1 = draw2d::at(B, 0, -0.5 * v.OpeningSize);
    p.Q2 = draw2d::at(B, -0.5 * v.OpeningFlat, -0.5 * v.OpeningSize);
    p.Q3 = draw2d::at(B, -0.5 * v.OpeningSize, -0.5 * v.OpeningFlat);
    p.Q4 = draw2d::at(B, -0.5 * v.OpeningSize, 0);
    return p;
}

// The base quarter: five lines and three fillets, in the order of the group. A hole H across the
// base's end notches the lug's end: the end runs from S2 to the hole, along the hole's arc inside
// the base and on to S3 (`*S2S3` is its piece at S2). Without a notch the end runs from the axis
// (E) on: the end, the two sides and the fillet at S3.
std::vector<int32_t> baseQuarter(const Plan& p, const Values& v, int32_t* S2S3, int32_t H = 0) {
    const bool across = H != 0 && holeAtEnd(v) == HoleAtEnd::across;
    const double z = 0.5 * v.HolePitchZ, r = 0.5 * v.BoreDia, bl = 0.5 * v.BaseLength;
    const double c = across ? std::sqrt(std::max(0.0, r * r - (z - bl) * (z - bl))) : 0.0;
    const int32_t Pa = across ? draw2d::at(H, c, z - bl) : p.S3, Pb = across ? draw2d::at(H, -c, z - bl) : 0;
    if (!v.notched()) {
        const int32_t l2 = draw2d::line(p.E, Pa);
        const int32_t notch = across ? draw2d::arc(r, Pa, Pb, draw2d::normalAt(H)) : 0;
        const int32_t l2b = across ? draw2d::line(Pb, p.S3) : l2;
        const int32_t l4 = draw2d::line(p.S3, p.S4), l5 = draw2d::line(p.S4, p.S5);
        const int32_t f3 = draw2d::fillet(l2b, l4, v.BaseRadius);
        *S2S3 = l2;
        if (across) return {l2, notch, l2b, l4, l5, f3};
        return {l2, l4, l5, f3};
    }
    const int32_t l1 = draw2d::line(p.M1, p.X), l2 = draw2d::line(p.S2, Pa), l3 = draw2d::line(p.X, p.S2);
    const int32_t notch = across ? draw2d::arc(r, Pa, Pb, draw2d::normalAt(H)) : 0;
    const int32_t l2b = across ? draw2d::line(Pb, p.S3) : l2;
    const int32_t l4 = draw2d::line(p.S3, p.S4);
    const int32_t l5 = draw2d::line(p.S4, p.S5);
    const double k = notchFilletShrink(v);
    const int32_t f1 = draw2d::fillet(l1, l3, k * v.NotchRadius), f2 = draw2d::fillet(l3, l2, k * v.BaseRadius);
    const int32_t f3 = draw2d::fillet(l2b, l4, v.BaseRadius);
    *S2S3 = l2;
    if (across) return {l1, l2, notch, l2b, l3, l4, l5, f1, f2, f3};
    return {l1, l2, l3, l4, l5, f1, f2, f3};
}

// The opening quarter: three lines and two fillets.
std::vector<int32_t> openingQuarter(const Plan& p, const Values& v) {
    const int32_t l1 = draw2d::line(p.Q1, p.Q2), l2 = draw2d::line(p.Q2, p.Q3), l3 = draw2d::line(p.Q3, p.Q4);
    const int32_t f1 = draw2d::fillet(l1, l2, v.OpeningRadius), f2 = draw2d::fillet(l2, l3, v.OpeningRadius);
    return {l1, l2, l3, f1, f2};
}

// A group of the quarter Q and its three mirror images: Q about the first axis, Q' = Q about the
// second, Q' about the first.
int32_t fourQuarters(std::vector<int32_t> quarter, int32_t first, int32_t second) {
    const int32_t g = draw2d::openGroup();
    const int32_t q = gathered(std::move(quarter));
    draw2d::mirror(q, first);
    draw2d::mirror(draw2d::mirror(q, second), first);
    draw2d::closeGroup(g);
    return g;
}

}  // namespace

// The lug's inner edge from the notch line (X, at V(27)/2) to the base's end (S2, at V(12)/2)
// holds the notch's fillet V(29) at X and the base's fillet V(28) at S2 (each taking r / tan of
// half its corner's angle), and the lug's end S2-S3 the base's fillet: a notch line close to the
// base's end leaves the edge too short, and the fillets' pieces no longer close the outline.
namespace {

struct NotchCorner {
    double edge = 0, end = 0, takeX = 0, takeS2 = 0;
    bool known = false;
};
NotchCorner notchCorner(const Values& v) {
    NotchCorner c;
    const double x1 = -0.5 * v.NotchWidth, y1 = -0.5 * v.LugStart, x2 = -0.5 * v.LugSpanInner, y2 = -0.5 * v.BaseLength,
                 ym = -0.5 * v.BaseMidLength;
    if (y2 == y1 || !(ym > y2)) return c;  // the rules on V(12), V(19) and V(27) name these
    const double t = (ym - y1) / (y2 - y1), xx = x1 + t * (x2 - x1);
    const double ex = x2 - xx, ey = y2 - ym;
    c.edge = std::hypot(ex, ey), c.end = 0.5 * (v.LugSpanOuter - v.LugSpanInner);
    if (!(c.edge > 0)) return c;
    // Both corners have one angle: at X between the notch line (+x) and the edge, at S2 between the
    // edge back (-ex, -ey) and the lug's end (-x).
    const double corner = std::acos(std::clamp(ex / c.edge, -1.0, 1.0));
    c.takeX = v.NotchRadius > 0 ? v.NotchRadius / std::tan(0.5 * corner) : 0.0;
    c.takeS2 = v.BaseRadius > 0 ? v.BaseRadius / std::tan(0.5 * corner) : 0.0;
    c.known = true;
    return c;
}

}  // namespace

double notchFilletShrink(const Values& v) {
    const NotchCorner c = notchCorner(v);
    if (!c.known || c.takeX + c.takeS2 < c.edge) return 1.0;
    return c.edge / (c.takeX + c.takeS2) * (1 - 1e-6);
}

void checkNotchCorner(const char* routine, const Values& v) {
    const NotchCorner c = notchCorner(v);
    if (!c.known) return;
    const double edge = c.edge, end = c.end, takeX = c.takeX, takeS2 = c.takeS2;
    // An edge shorter than the two fillets' takes holds both shrunk alike (notchFilletShrink), one
    // the kernel keeps; the lug's end holds the base's fillet whole.
    if (!(edge > kKernelTolerance && takeS2 < end))
        Refuse(routine, "the lug's inner edge from the notch line V(27)/2 = " + Num(0.5 * v.BaseMidLength) +
                            " to the base's end V(12)/2 = " + Num(0.5 * v.BaseLength) + " is " + Num(edge) +
                            " long and the lug's end V(13)/2 - V(14)/2 = " + Num(end) +
                            ": too short for the notch's fillet V(29) = " + Num(v.NotchRadius) +
                            " and the base's fillet V(28) = " + Num(v.BaseRadius) + ", which take " + Num(takeX) +
                            " and " + Num(takeS2));
}

void checkOpening(const char* routine, const Values& v) {
    // Each rounded corner of the octagon takes OpeningRadius * tan(22.5 degrees) of both its sides:
    // of the half flats and of the slanted sides, (OpeningSize - OpeningFlat) / sqrt 2 long.
    const double take = v.OpeningRadius * std::tan(std::numbers::pi / 8);
    const double slanted = (v.OpeningSize - v.OpeningFlat) / std::numbers::sqrt2;
    if (!(0.5 * v.OpeningFlat > take && slanted > 2 * take))
        Refuse(routine, "the opening's flats V(26) = " + Num(v.OpeningFlat) + " and its size V(25) = " +
                            Num(v.OpeningSize) + " leave no room for its corners V(30) = " + Num(v.OpeningRadius) +
                            ": V(26) must be greater than 0.83 x V(30) and V(25) - V(26) greater than 1.17 x V(30)");
}

void checkOpeningFits(const char* routine, const Values& v) {
    const double s = 0.5 * v.OpeningSize, o = 0.5 * v.OpeningFlat, r = 0.5 * v.BoreDia;
    const double nw = 0.5 * v.NotchWidth, le = 0.5 * v.LugEnd;
    const std::string opening =
        "the opening V(25) = " + Num(v.OpeningSize) + " (flats V(26) = " + Num(v.OpeningFlat) + ")";
    const double ribs = 0.5 * v.BaseMidLength - v.BaseDepth, sides = 0.5 * v.BaseWidth - v.SideRibWidth;
    if (!(s < ribs - 0.01))
        Refuse(routine, opening + " must stay within the middle ribs and notch walls from V(27)/2 - V(22) = " +
                            Num(ribs) + " on");
    if (!(s < sides - 0.01))
        Refuse(routine, opening + " must stay within the side ribs from V(11)/2 - V(21) = " + Num(sides) + " out");
    // Beside the notch V(15)/2 stand the lugs' inner ends V(20)/2 and the notch walls.
    const double reach = nw <= o ? s : s - (nw - o);
    if (s > nw - 0.01 && !(reach < le - 0.01))
        Refuse(routine, opening + " reaches " + Num(reach) + " along at the notch V(15)/2 = " + Num(nw) +
                            ": it must stay before the lugs' inner ends V(20)/2 = " + Num(le));
    // Each hole apart from the octagon (|x| <= s, |z| <= s, |x| + |z| <= s + o) by more than its radius.
    const double z = 0.5 * v.HolePitchZ;
    for (double x : {v.HoleOffsetX, 0.5 * v.HolePitchX})
        if (!(x - s > r + 0.01 || z - s > r + 0.01 || (x + z - s - o) / std::numbers::sqrt2 > r + 0.01))
            Refuse(routine, opening + " must stay clear of the bolt holes V(17) = " + Num(v.BoreDia) + " at " + Num(x) +
                                ", V(23)/2 = " + Num(z));
}

HoleAtEnd holeAtEnd(const Values& v) {
    const double z = 0.5 * v.HolePitchZ, r = 0.5 * v.BoreDia, bl = 0.5 * v.BaseLength;
    return z + r < bl ? HoleAtEnd::inside : z - r > bl ? HoleAtEnd::beyond : HoleAtEnd::across;
}

void checkHoleAtEnd(const char* routine, const Values& v) {
    const double z = 0.5 * v.HolePitchZ, r = 0.5 * v.BoreDia, bl = 0.5 * v.BaseLength;
    const std::string hole = "the bolt holes V(17) = " + Num(v.BoreDia) + " at V(23)/2 = " + Num(z);
    if (std::abs(z + r - bl) < 0.01 || std::abs(z - r - bl) < 0.01)
        Refuse(routine, hole + " touch the base's end V(12)/2 = " + Num(bl) +
                            ": they must lie inside it, across it or beyond it by more than 0.01");
    if (holeAtEnd(v) != HoleAtEnd::across) return;
    const double nw = 0.5 * v.NotchWidth, li = 0.5 * v.LugSpanInner, lo = 0.5 * v.LugSpanOuter;
    const double bw = 0.5 * v.BaseWidth, ls = 0.5 * v.LugStart, R = v.BaseRadius;
    // The fillets at the lug end's corners: with the inner flank towards the lugs' start and with
    // the outer side towards the base's side at the lugs' start.
    auto take = [R](double cosine) {
        const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
        return R > 0 && angle > 0 ? R / std::tan(0.5 * angle) : 0.0;
    };
    const double inner = std::hypot(li - nw, bl - ls), outer = std::hypot(bw - lo, bl - ls);
    const double from = std::max(li + (inner > 0 ? take(-(li - nw) / inner) : 0.0), nw);
    const double to = std::min(lo - (outer > 0 ? take((lo - bw) / outer) : 0.0), bw);
    const double c = std::sqrt(std::max(0.0, r * r - (z - bl) * (z - bl)));
    for (auto [x, name] : {std::pair{v.HoleOffsetX, "V(18)"}, {0.5 * v.HolePitchX, "V(16)/2"}})
        if (!(x - c > from + 0.01 && x + c < to - 0.01))
            Refuse(routine, hole + " across the base's end V(12)/2 = " + Num(bl) + " at " + name + " = " + Num(x) +
                                " notch it from " + Num(x - c) + " to " + Num(x + c) +
                                ": the notch must lie on the lug's end between its fillets V(28) = " + Num(R) +
                                " and within the notch V(15)/2 and the base's side V(11)/2, from " + Num(from) +
                                " to " + Num(to));
}

namespace {

// A hole's centre cross: BoreDia along x and twice that along y either way.
void holeCross(int32_t p, double BoreDia) { draw2d::centreLine(p, BoreDia, 2.0 * BoreDia, 2); }

}  // namespace

void view2(int32_t W, int32_t F, int32_t O, const Values& v) {
    draw2d::setDefaults(F, W);
    const double xb = v.xb(), d = v.d(), t = v.TopThickness, yr = -d + v.RibClearance, r = v.EdgeRadius;
    const double xn = xb - 0.5 * v.NotchWidth, xo = xb - 0.5 * v.LugSpanOuter, xi = xb - 0.5 * v.LugSpanInner;
    const double xh = xb - 0.5 * v.HolePitchX, rb = 0.5 * v.BoreDia, tw = 0.5 * v.TopWidth;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    // The lugs' slanted flanks run from the base's sides at their start to the outer span at their
    // ends: seen along them, the farther of the two is the outline and the nearer an edge on it (lugs
    // spreading beyond the base put their ends outside).
    const double xw = xb - 0.5 * v.BaseWidth, xs = std::min(xw, xo), xe = std::max(xw, xo);
    const int32_t A1 = pt(xb, yr), A2 = pt(xn, yr), A3 = pt(xn, -d), A4 = pt(xs, -d);
    const int32_t A5 = pt(xs, -t), A6 = pt(-tw, -t), A7 = pt(-tw, 0), A8 = pt(tw, 0);
    const int32_t A9 = pt(tw, -t), A10 = pt(xb, -t);
    const int32_t B1 = pt(xe, -d), B2 = pt(xe, -t), B3 = pt(xe + r, -t), B4 = pt(xi, -d), B5 = pt(xi, -t);
    const int32_t B6 = pt(xi - r, -t), B8 = pt(xn, -t), B9 = pt(xn - r, -t);
    const int32_t H1 = pt(xh - rb, -d), H2 = pt(xh - rb, -t), H3 = pt(xh + rb, -d), H4 = pt(xh + rb, -t);

    const int32_t axis = draw2d::line(A1, A10);
    const std::vector<int32_t> A{A1, A2, A3, A4, A5, A6, A7, A8, A9, A10};
    std::vector<int32_t> outline;
    for (size_t i = 0; i + 1 < A.size(); ++i) outline.push_back(draw2d::line(A[i], A[i + 1]));
    outline.push_back(draw2d::fillet(outline[3], outline[4], r));

    const int32_t bottom = draw2d::line(A6, A9);
    draw2d::setDefaultWidth(2);
    std::vector<int32_t> edges{bottom};
    for (auto [a, b, c] : {std::tuple{B1, B2, B3}, std::tuple{B4, B5, B6}, std::tuple{A2, B8, B9}}) {
        const int32_t l1 = draw2d::line(a, b), l2 = draw2d::line(b, c);
        edges.insert(edges.end(), {l1, l2, draw2d::fillet(l1, l2, r)});
    }
    draw2d::setDefaults(4, 3);
    // Holes beyond the base's ends are none.
    const bool holes = holeAtEnd(v) != HoleAtEnd::beyond;
    if (holes) {
        edges.push_back(draw2d::line(H1, H2));
        edges.push_back(draw2d::line(H3, H4));
    }

    const int32_t G1 = halfAndMirror(outline, axis);
    const int32_t K = draw2d::contour(G1);
    draw2d::silhouette(K);
    const int32_t G2 = halfAndMirror(edges, axis);
    draw2d::fixAll({G1, G2});
    if (holes) {
        verticalCentreLines(O, d, {xh, xb, xb + 0.5 * v.HolePitchX});
    } else {
        verticalCentreLines(O, d, {xb});
    }
}

void view4(int32_t W, int32_t F, int32_t O, const Values& v) {
    draw2d::setDefaults(F, W);
    const double d = v.d(), t = v.TopThickness, yr = -d + v.RibClearance;
    const double zh = -0.5 * v.HolePitchZ, rb = 0.5 * v.BoreDia, zb = -0.5 * v.BaseLength, zt = -0.5 * v.TopLength;
    auto pt = [O](double x, double y) { return draw2d::at(O, x, y); };
    const int32_t P1 = pt(0, 0), P2 = pt(0, yr), P3 = pt(-0.5 * v.LugEnd, yr), P4 = pt(-0.5 * v.LugEnd, -d);
    const int32_t P5 = pt(zb, -d), P6 = pt(zb, -t), P7 = pt(zt, -t), P8 = pt(zt, 0), P9 = pt(0, -t);
    const int32_t P10 = pt(-0.5 * v.LugStart, -d), P11 = pt(-0.5 * v.LugStart, -t);
    const int32_t H1 = pt(zh - rb, -d), H2 = pt(zh - rb, -t), H3 = pt(zh + rb, -d), H4 = pt(zh + rb, -t);

    const int32_t axis = draw2d::line(P1, P2);
    const std::vector<int32_t> P{P2, P3, P4, P5, P6, P7, P8, P1};
    std::vector<int32_t> outline;
    for (size_t i = 0; i + 1 < P.size(); ++i) outline.push_back(draw2d::line(P[i], P[i + 1]));
    outline.push_back(draw2d::fillet(outline[5], outline[6], t));

    std::vector<int32_t> edges{draw2d::line(P7, P9)};
    draw2d::setDefaultWidth(2);
    edges.push_back(draw2d::line(P10, P11));
    draw2d::setDefaults(4, 3);
    // A hole across the base's end keeps only its inner edge; a hole beyond it is none.
    const HoleAtEnd end = holeAtEnd(v);
    if (end == HoleAtEnd::inside) edges.push_back(draw2d::line(H1, H2));
    if (end != HoleAtEnd::beyond) edges.push_back(draw2d::line(H3, H4));

    const int32_t G1 = halfAndMirror(outline, axis);
    draw2d::silhouette(draw2d::contour(G1));
    const int32_t G2 = halfAndMirror(edges, axis);
    draw2d::fixAll({G1, G2});
    if (end != HoleAtEnd::beyond) {
        verticalCentreLines(O, d, {zh, 0, -zh});
    } else {
        verticalCentreLines(O, d, {0});
    }
}

void view3(int32_t W, int32_t F, int32_t B, const Values& v) {
    checkOpening("IVSYFP2KT_VIEW3", v);
    draw2d::setDefaults(F, W);
    const int32_t M2 = draw2d::at(B, -v.HoleOffsetX, -0.5 * v.BaseMidLength);
    const Plan p = planPoints(B, v, M2);
    const double xp = -v.TopWidth - 0.5 * v.TopGap, xg = -0.5 * v.TopGap, yl = 0.5 * v.TopLength;
    const int32_t T1 = draw2d::at(B, xp, -yl), T2 = draw2d::at(B, xp, yl), T3 = draw2d::at(B, xg, yl),
                  T4 = draw2d::at(B, xg, -yl);
    const double hx = 0.5 * v.HolePitchX, hz = 0.5 * v.HolePitchZ;
    const int32_t H[4] = {draw2d::at(B, -hx, -hz), draw2d::at(B, -hx, hz), draw2d::at(B, hx, hz),
                          draw2d::at(B, hx, -hz)};
    int32_t N[4];
    for (int i = 0; i < 4; ++i) N[i] = draw2d::normalAt(H[i]);
    const int32_t Ay = draw2d::line(p.M1, p.C), Ax = draw2d::line(p.S5, p.C);

    int32_t S2S3 = 0;
    const HoleAtEnd end = holeAtEnd(v);
    const std::vector<int32_t> base = baseQuarter(p, v, &S2S3, H[0]);
    std::vector<int32_t> plate = draw2d::closedLines({T1, T2, T3, T4});
    for (size_t i = 0; i < 4; ++i) plate.push_back(draw2d::fillet(plate[i], plate[(i + 1) % 4], v.TopRadius));
    const std::vector<int32_t> opening = openingQuarter(p, v);

    const int32_t G1 = fourQuarters(base, Ay, Ax);
    const int32_t G2 = fourQuarters(opening, Ay, Ax);
    baseSilhouette(G1, G2);
    const int32_t G3 = draw2d::openGroup();
    draw2d::mirror(gathered(plate), Ay);
    // Holes across the base's ends are its outline's notches; holes beyond them are none.
    if (end == HoleAtEnd::inside)
        for (int32_t n : N) draw2d::circle(0.5 * v.BoreDia, n);
    draw2d::closeGroup(G3);
    draw2d::fixAll({G1, G2, G3});
    if (end != HoleAtEnd::beyond)
        for (int32_t h : H) holeCross(h, v.BoreDia);
    draw2d::centreLine(p.C, 0.5 * v.BaseWidth + 2, 0.5 * v.BaseLength + 2, 2);
}

void view6(int32_t W, int32_t F, int32_t B, const Values& v) {
    checkOpening("IVSYFP2KT_VIEW6", v);
    draw2d::setDefaults(F, W);
    const double ym = -0.5 * v.BaseMidLength, ye = -0.5 * v.LugEnd, xr = -0.5 * v.BaseWidth + v.SideRibWidth;
    const double yh = -0.5 * v.HolePitchZ, xk = v.HolePitchX - v.HoleOffsetX, yd = v.BaseDepth + ym;
    // M2 on the notch line gives the construction line through X its direction; the first hole H
    // lies where the models put it, at the hole pitch along (the notch line holds it only where
    // V(27) = V(23)), its copies and crosses about it.
    const int32_t M2 = draw2d::at(B, -v.HoleOffsetX, ym), H = draw2d::at(B, -v.HoleOffsetX, yh);
    const int32_t N = draw2d::normalAt(H);
    const Plan p = planPoints(B, v, M2);
    const int32_t S1 = draw2d::at(B, -0.5 * v.NotchWidth, -0.5 * v.LugStart);
    const int32_t E1 = draw2d::at(B, -0.5 * v.BaseWidth, ye), E2 = draw2d::at(B, -0.5 * v.NotchWidth, ye);
    const int32_t R1 = draw2d::at(B, xr, 0), R2 = draw2d::at(B, xr, ye), R3 = draw2d::at(B, 0, yd),
                  R4 = draw2d::at(B, -0.5 * v.NotchWidth, yd);
    const int32_t K1 = draw2d::at(B, -v.HoleOffsetX, -yh), K2 = draw2d::at(B, xk, -yh), K3 = draw2d::at(B, xk, yh);
    const int32_t Ay = draw2d::line(p.M1, p.C), Ax = draw2d::line(p.S5, p.C);

    // Holes across the base's ends are its outline's notches; holes beyond them are none.
    int32_t S2S3 = 0;
    const HoleAtEnd end = holeAtEnd(v);
    const std::vector<int32_t> base = baseQuarter(p, v, &S2S3, H);
    const int32_t hole = end == HoleAtEnd::inside ? draw2d::circle(0.5 * v.BoreDia, N) : 0;
    const int32_t L1 = draw2d::line(S1, p.S2), L2 = draw2d::line(p.S4, E1), L3 = draw2d::line(E1, E2),
                  L4 = draw2d::line(E2, R4), L5 = draw2d::line(R1, R2);
    const int32_t f53 = draw2d::fillet(L5, L3, v.NotchRadius), f23 = draw2d::fillet(L2, L3, v.BaseRadius);
    // The lug's inner edge continues the notch's edge to S2: its fillet there is the base quarter's.
    // Without a notch it meets the base's end at S2, the lug's corner rounded by V(28) on a line of
    // its own along the end (a construction the outline keeps whole).
    const int32_t f1 = v.notched() ? draw2d::fillet(L1, S2S3, notchFilletShrink(v) * v.BaseRadius)
                                   : draw2d::fillet(L1, draw2d::line(p.S2, p.S3), v.BaseRadius);
    const int32_t L6 = draw2d::line(R4, R3);
    // The notch's wall L4 from the lug's end to the middle rib's end takes the lug's fillet V(28) and
    // the notch's V(29): a wall shorter than the two takes both shrunk by one factor, just short of
    // meeting on it.
    const double wall = ye - yd, both = v.BaseRadius + v.NotchRadius;
    const double shrink = both > wall ? wall / both * (1 - 1e-6) : 1.0;
    const int32_t f46 = draw2d::fillet(L4, L6, shrink * v.NotchRadius),
                  f34 = draw2d::fillet(L3, L4, shrink * v.BaseRadius);
    const std::vector<int32_t> opening = openingQuarter(p, v);

    const int32_t G1 = fourQuarters(base, Ay, Ax);
    const int32_t G2 = fourQuarters(opening, Ay, Ax);
    baseSilhouette(G1, G2);
    const int32_t G3 = draw2d::openGroup();
    std::vector<int32_t> lug{L1, L2, L3, L4, L5, f53, f23, f1, L6, f46, f34};
    if (hole != 0) lug.insert(lug.begin(), hole);
    const int32_t U = gathered(lug);
    const int32_t Um = draw2d::mirror(U, Ax);
    draw2d::mirror(Um, Ay);
    draw2d::mirror(U, Ay);
    draw2d::closeGroup(G3);
    draw2d::fixAll({G1, G2, G3});
    if (end != HoleAtEnd::beyond)
        for (int32_t h : {H, K1, K2, K3}) holeCross(h, v.BoreDia);
    draw2d::centreLine(p.C, 0.5 * v.BaseWidth + 2, 0.5 * v.BaseLength + 2, 2);
}

}  // namespace tivrend::sy::fp2
