// IVTAGH9KT views 41 and 51: the end views about the reference point R and the flange centre C
// above it. About C the square flange whose corners the corner circle cuts and whose sides carry
// the boss; about R the housing outline (bottom arc, tangent flanks, top line); the block tilted
// against a flank, drawn by the block routine. View 41 adds the upper body, the chamfered square,
// two bolt marks and, for the hole code "7", four tapped holes (the plain routine also the V lines
// and the arc over C); view 51 the inner U, four bolt marks and the screw head.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "draw2d.h"
#include "ivtagh9kt_build.h"
#include "ivtagh9kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;
using gh9::ln;
using gh9::Points;

// The block turns by phi = asin((A5 - A4) / A6) and moves by yK = -A16 / cos A17 + A5 tan A17
// (A4, A5, A6 and A17 are V(50), V(15), V(56) and V(61)): values for which either has no finite
// value are refused before the view draws, naming them (the view has checked V(61)).
void gh9::checkView45Block(const char* routine, const Values& v) {
    const double length = v(56), span = std::fabs(v(15) - v(50));
    if (!(length > 0 && span <= length))
        Refuse(routine, "the block's length V(56) = " + Num(length) +
                            " must be greater than 0 and at least the difference " + Num(span) +
                            " of the housing's half-widths V(50) = " + Num(v(50)) + " and V(15) = " + Num(v(15)));
}

namespace {

// The block routine's arguments: b[k] is its Ak (k from 4 on).
using Block = std::array<double, 18>;

// The arc over C of radius A41 runs counterclockwise from its top to where its circle first meets
// the upper body's outline: the fillet F3 (radius A18) at the top of the slanted side, which starts
// the fixed 10 inside the housing's half-width A11, or, past the fillet's ends, the top line L2 or
// the slanted side L1. The end is found here, by the angle from the top. A circle inside the body,
// under its top line and meeting none of the three, is hidden behind it: no arc. Where the body
// hides the circle's top and the circle crosses its side (or fillet) out and back in, the arc is
// the piece outside the body, from the first crossing to the next. One that meets none of them
// above the top line, or that leaves the body's side and does not come back to it, is refused
// before the view draws.
struct ArcOverFlangeEnd {
    bool hidden = false;    // the circle lies behind the upper body: no arc
    bool onFillet = false;  // the end lies on F3, which the circle crosses once there
    bool fromSide = false;  // the arc starts on the body's side at (sx, sy), not at the circle's top
    double sx = 0, sy = 0;  // the start, from R, where fromSide
    double x = 0, y = 0;    // the end, from R
};

ArcOverFlangeEnd arcOverFlangeEnd(const Gh9View& v, const char* routine = "IVTAGH9KT_VIEW4") {
    const auto& a = v.a;
    const double r = a[41], cy = a[4], t = a[4] - a[12], top = t + a[19];
    const double x16 = -a[11] + 10, x17 = x16 + a[19] * std::tan(a[20] * kDegToRad), y17 = top;
    // Unit directions from P17 down the slanted side to P16 and along the top to P18 (x = 0).
    const double sx = x16 - x17, sy = t - y17, sl = std::hypot(sx, sy);
    const double ux = sx / sl, uy = sy / sl, wx = x17 < 0 ? 1.0 : -1.0;
    const double half = 0.5 * std::acos(std::clamp(ux * wx, -1.0, 1.0));
    const double reach = a[18] / std::tan(half), out = a[18] / std::sin(half);
    const double t1x = x17 + reach * ux, t1y = y17 + reach * uy, t2x = x17 + reach * wx, t2y = y17;
    const double bx = ux + wx, by = uy, bl = std::hypot(bx, by);
    const double fx = x17 + out * bx / bl, fy = y17 + out * by / bl;
    // The angle from the circle's top, counterclockwise, of a point on it.
    const auto angle = [&](double x, double y) {
        const double th = std::atan2(-x, y - cy);
        return th < 0 ? th + 2 * std::numbers::pi : th;
    };
    struct Meeting {
        double th, x, y;
        int piece;
    };
    std::vector<Meeting> meetings;
    const auto take = [&](double x, double y, int which) {
        const double th = angle(x, y);
        if (th > 1e-9) meetings.push_back({th, x, y, which});
    };
    // The straight pieces: L2 from T2 to the axis, L1 from P16 to T1.
    const auto segment = [&](double px, double py, double qx, double qy, int which) {
        const double dx = qx - px, dy = qy - py, ex = px, ey = py - cy;
        const double qa = dx * dx + dy * dy, qb = 2 * (ex * dx + ey * dy), qc = ex * ex + ey * ey - r * r;
        const double disc = qb * qb - 4 * qa * qc;
        if (!(qa > 0 && disc >= 0)) return;
        for (double sgn : {-1.0, 1.0}) {
            const double s = (-qb + sgn * std::sqrt(disc)) / (2 * qa);
            if (s >= 0 && s <= 1) take(px + s * dx, py + s * dy, which);
        }
    };
    segment(t2x, t2y, 0, top, 2);
    segment(x16, t, t1x, t1y, 1);
    // The fillet: the circles' crossings that lie on its arc from T1 to T2.
    int filletHits = 0;
    const double dx = fx - 0, dy = fy - cy, d = std::hypot(dx, dy);
    if (a[18] > 0 && d > 0 && d <= r + a[18] && d >= std::fabs(r - a[18])) {
        const double m = (r * r - a[18] * a[18] + d * d) / (2 * d), h = std::sqrt(std::max(0.0, r * r - m * m));
        const double mx = m * dx / d, my = cy + m * dy / d;
        const auto cross = [](double ax, double ay, double bx1, double by1) { return ax * by1 - ay * bx1; };
        const double span = cross(t1x - fx, t1y - fy, t2x - fx, t2y - fy);
        for (double sgn : {-1.0, 1.0}) {
            const double x = mx - sgn * h * dy / d, y = my + sgn * h * dx / d;
            if (cross(t1x - fx, t1y - fy, x - fx, y - fy) * span >= 0 &&
                cross(x - fx, y - fy, t2x - fx, t2y - fy) * span >= 0) {
                ++filletHits;
                take(x, y, 3);
            }
        }
    }
    std::sort(meetings.begin(), meetings.end(), [](const Meeting& p, const Meeting& q) { return p.th < q.th; });
    // Crossings closer than this along the circle are one point (the circle touching the outline).
    const double apart = 1e-9;
    if (meetings.empty() && cy + r < top) return {true, false, false, 0, 0, 0, 0};
    if (cy + r > top && !meetings.empty() && meetings[0].piece > 0)
        return {false, meetings[0].piece == 3 && filletHits == 1, false, 0, 0, meetings[0].x, meetings[0].y};
    if (cy + r < top && meetings.size() >= 2 && meetings[1].th - meetings[0].th > apart && meetings[0].piece != 2 &&
        meetings[1].piece != 2)
        return {false, false, true, meetings[0].x, meetings[0].y, meetings[1].x, meetings[1].y};
    Refuse(routine, "the arc over the flange centre of radius V(82) = " + Num(r) +
                        " must rise above the upper body's top, V(12) - V(67) + V(66) = " + Num(top) +
                        ", and meet its outline (the top line, the fillet of radius V(52) = " + Num(a[18]) +
                        " or the side, which starts 10 inside the half-width V(50) = " + Num(a[11]) +
                        " and leans V(53) = " + Num(a[20]) +
                        " degrees), or, below that top, cross the side out of the body and back in");
}

}  // namespace

// The other codes refuse what view 4 refuses of the arc over the flange centre, so that a size has
// one answer: the view draws the arc from its top down to the upper body's outline, and a top that
// the body hides while the circle crosses the body's side has no such arc.
void gh9::checkView4ArcOverFlange(const char* routine, const Gh9View& v) { arcOverFlangeEnd(v, routine); }

namespace {

void turn(int32_t entity, int32_t about, double a1, double a2, double a3) { ROTENT(&entity, &about, &a1, &a2, &a3); }
void move(int32_t entity, double dx, double dy) {
    double dz = 0;
    MOVREL(&entity, &dx, &dy, &dz);
}

// IVTAGH9KT_VIEW4_PART1 (left flank) and IVTAGH9KT_VIEW5_PART1 (right flank): the block built
// upright left of R, turned and moved so that its inner face's lower corner lands 4 below the
// end of the housing's tangent flank, at x = -A15 (left) or A15 (right).
void drawView45Block(const Gh9View& v, const Block& b, bool right) {
    gh9::defaults(v);
    const double u = -(b[8] + b[7]), w = u + b[9], h = b[6] / 2, e = h - b[11];
    Points q(v.ref, 34);
    q.set(1, {{0, h},
              {u, h},
              {u, -h},
              {0, -h},
              {u, e},
              {w, e},
              {w, h},
              {u, -e},
              {w, -e},
              {w, -h},
              {u, -b[10]},
              {w, -b[10]},
              {w, b[10]},
              {u, b[10]},
              {w, b[12] + b[13] / 2},
              {u + 0.5, b[12] + b[13] / 2},
              {u + 0.5, b[12] - b[13] / 2},
              {w, b[12] - b[13] / 2},
              {w, -(b[12] - b[13] / 2)},
              {u + 0.5, -(b[12] - b[13] / 2)},
              {u + 0.5, -(b[12] + b[13] / 2)},
              {w, -(b[12] + b[13] / 2)},
              {w, b[13] / 2},
              {u + 0.5, b[13] / 2},
              {u + 0.5, -b[13] / 2},
              {w, -b[13] / 2},
              {u - 3, b[12]},
              {u - 3, 0},
              {u - 3, -b[12]},
              {u - 3 + 2 * b[8], b[12]},
              {u - 3 + 2 * b[8], 0},
              {u - 3 + 2 * b[8], -b[12]},
              {-b[7], h},
              {-b[7], -h}});
    const int32_t outline = openGroup();
    const auto r = gh9::lines(q, {{1, 2}, {2, 3}, {3, 4}, {4, 1}});
    fillet(r[0], r[1], 2);
    fillet(r[1], r[2], 2);
    closeGroup(outline);
    const int32_t inner = openGroup();
    gh9::lines(q, {{5, 6},
                   {6, 7},
                   {8, 9},
                   {9, 10},
                   {11, 12},
                   {12, 13},
                   {13, 14},
                   {15, 16},
                   {16, 17},
                   {17, 18},
                   {19, 20},
                   {20, 21},
                   {21, 22},
                   {23, 24},
                   {24, 25},
                   {25, 26},
                   {33, 34}});
    setDefaults(kCentreFont, v.width);
    gh9::lines(q, {{27, 30}, {28, 31}, {29, 32}});
    closeGroup(inner);

    const double phi = std::asin((b[5] - b[4]) / b[6]) / kDegToRad;
    const double s = std::sin(phi * kDegToRad) * h, c = std::cos(phi * kDegToRad) * h;
    const double yK = -b[16] / std::cos(b[17] * kDegToRad) + b[5] * std::tan(b[17] * kDegToRad);
    if (right) {
        for (int32_t g : {outline, inner}) turn(g, v.ref, 180, 0, 0);
        for (int32_t g : {outline, inner}) turn(g, v.ref, phi, 0, 0);
        for (int32_t g : {outline, inner}) move(g, b[15] - s, yK + c - 4);
    } else {
        for (int32_t g : {outline, inner}) turn(g, v.ref, -phi, 0, 0);
        for (int32_t g : {outline, inner}) move(g, -b[15] + s, yK + c - 4);
    }
    contourSilhouette(outline);
    fixAll({outline, inner});
    gh9::defaults(v);
}

// The block routine's arguments from the view's: A4 and A5 the view's a[11] and a[10], A6 .. A15 from
// the view's `first` on, A16 and A17 the view's a[8] and a[9].
Block blockOf(const Gh9View& v, int first) {
    const auto& a = v.a;
    Block b{};
    b[4] = a[11];
    b[5] = a[10];
    for (int k = 6; k <= 15; ++k) b[static_cast<size_t>(k)] = a[static_cast<size_t>(first + k - 6)];
    b[16] = a[8];
    b[17] = a[9];
    return b;
}

// Whether the second flange's corner circle V(17) reaches past its corners (the side V(13) times
// sqrt 2): then it cuts none and the flange is square.
bool squareFlange(const Gh9View& v) { return v.a[6] >= std::sqrt(2) * v.a[7] - kKernelTolerance; }
// A boss V(19) no wider than the flange's side V(13) lies inside the square: the sides run straight
// from the axes to the corners.
bool bossInside(const Gh9View& v) { return v.a[5] <= v.a[7]; }
// The second flange as the end views outline it: V(13) square, its corners cut by V(17), the
// boss V(19) about its centre. A boss crossing the sides past the flats' or the arcs' ends reaches
// past the flange's farthest corners and holds it whole.
gh9::SecondFlange secondFlange(const Gh9View& v) { return {v.a[7], v.a[6], v.a[5]}; }

// The flange about C: the first quadrant's arcs and straight sides, mirrored about both axes, one
// closed outline made a silhouette. p7 .. p10 are where the sides meet the boss and the corner
// circle (of a square flange both its corner), p9b/p10b the boss's top and right points; `cw` the
// vector about which the arcs run.
int32_t flange(const Gh9View& v, int32_t cw, int32_t topSide, int32_t rightSide, int32_t topCorner, int32_t rightCorner,
               int32_t bossTop, int32_t bossRight, int32_t x1, int32_t x2) {
    const auto& a = v.a;
    std::vector<int32_t> quarter;
    const gh9::SecondFlange f = secondFlange(v);
    if (f.bossCovers()) {
        // The boss holds the flange: a quarter of its circle from its top to its right.
        quarter.push_back(arc(0.5 * a[5], bossTop, bossRight, cw));
    } else {
        // The corner cut: an arc of the corner circle, or, of one inside the square, a straight cut.
        if (f.chamfers())
            quarter.push_back(line(topCorner, rightCorner));
        else if (!squareFlange(v))
            quarter.push_back(arc(0.5 * a[6], topCorner, rightCorner, cw));
        if (!bossInside(v)) {
            quarter.push_back(arc(0.5 * a[5], bossTop, topSide, cw));
            quarter.push_back(arc(0.5 * a[5], rightSide, bossRight, cw));
        }
        quarter.push_back(line(topSide, topCorner));
        quarter.push_back(line(rightCorner, rightSide));
    }
    const int32_t g = openGroup();
    const int32_t h = gather(quarter);
    const int32_t m = mirror(h, x1);
    mirror(h, x2);
    mirror(m, x2);
    closeGroup(g);
    contourSilhouette(g);
    return g;
}

// The housing outline about R: the bottom arc, the tangent flank, the flank up to the top line
// and the top line back to the axis, with two fillets, mirrored about the vertical axis.
int32_t housing(const Gh9View& v, int32_t cw, int32_t bottom, int32_t arcEnd, int32_t flankEnd, int32_t topEnd,
                int32_t axisEnd, int32_t x1) {
    const auto& a = v.a;
    const int32_t b1 = arc(a[8], bottom, arcEnd, cw);
    const int32_t s1 = line(arcEnd, flankEnd), s2 = line(flankEnd, topEnd), s3 = line(topEnd, axisEnd);
    const int32_t f1 = fillet(s1, s2, a[13]), f2 = fillet(s2, s3, a[14]);
    const int32_t g = openGroup();
    mirror(gather({b1, s1, s2, s3, f1, f2}), x1);
    closeGroup(g);
    contourSilhouette(g);
    return g;
}

// The bolt marks: a small cross of arms A5/20 on the circle of diameter dB straight above C,
// turned 45 degrees about C, and `copies` copies each turned back 90 degrees from the last.
void boltMarks(const Gh9View& v, int32_t c, double dB, int copies) {
    const auto& a = v.a;
    const double r = 0.5 * dB, m = a[5] / 20;
    const int32_t m1 = at(v.ref, 0, a[4] + r + m), m2 = at(v.ref, 0, a[4] + r - m);
    const int32_t m3 = at(v.ref, m, a[4] + r), m4 = at(v.ref, -m, a[4] + r);
    const int32_t g = openGroup();
    const int32_t s7 = line(m1, m2), s8 = line(m3, m4);
    setFont({s7, s8}, kCentreFont);
    closeGroup(g);
    turn(g, c, 45, 0, 0);
    std::vector<int32_t> marks{g};
    for (int k = 0; k < copies; ++k) {
        int32_t last = marks.back(), constr = kConstruction;
        double back = -90, zero = 0;
        marks.push_back(DUPROT(&last, &c, &back, &zero, &zero, &constr));
    }
    fixAll(marks);
}

// View 41 and its twin; `twin` for IVTAGH9KT_VIEW4_63.
void view4(const Gh9View& v, bool twin) {
    const auto& a = v.a;
    const char* routine = twin ? "IVTAGH9KT_VIEW4_63" : "IVTAGH9KT_VIEW4";
    gh9::checkSweep(routine, v);
    const Block block = blockOf(v, 30);
    gh9::checkView45Block("IVTAGH9KT_VIEW4_PART1", *v.pv);
    const ArcOverFlangeEnd arcEnd = twin ? ArcOverFlangeEnd{} : arcOverFlangeEnd(v);
    const double dB = twin ? a[41] : a[42];
    const std::string hole = v.hole;

    gh9::defaults(v);
    double xr = 0, yr = 0, zr = 0;
    int32_t ref = v.ref;
    CARPNT(&ref, &xr, &yr, &zr);
    gh9::Layers layers(v);

    const double s9 = std::sin(a[9] * kDegToRad), c9 = std::cos(a[9] * kDegToRad), t9 = std::tan(a[9] * kDegToRad);
    const double ch = 0.5 * a[16] - gh9::cornerLeg(a[16], a[17]);
    const double k = 0.5 * std::sqrt(0.5 * a[26] * a[26]), t = a[4] - a[12];
    // Points by name: C and P1 .. P4, P9 .. P27, O1 .. O8 (40 .. 47), T1 .. T4 (50 .. 53).
    Points p(v.ref, 60);
    p.set(0, 0, a[4]);
    p.set(
        1,
        {{0, a[4] + 0.5 * a[7]}, {0.5 * a[6], a[4] + 0.5 * a[7]}, {0.5 * a[7], a[4]}, {0.5 * a[7], a[4] + 0.5 * a[6]}});
    p.set(9, {{0, a[4] + 0.5 * a[5]},
              {0.5 * a[5], a[4]},
              {0, -a[8]},
              {-a[8] * s9, -a[8] * c9},
              {-a[10], -a[8] / c9 + a[10] * t9},
              {-a[11], t},
              {0, t},
              {-a[11] + 10, t},
              {-a[11] + 10 + a[19] * std::tan(a[20] * kDegToRad), t + a[19]},
              {0, t + a[19]},
              {-0.5 * a[24], t},
              {-0.5 * a[24], t + a[19] - 1},
              {-0.5 * a[24] - a[23], t + a[19] - 1},
              {-0.5 * a[29], t + a[19]},
              {-0.5 * a[29], t + a[19] + a[25]},
              {0, t + a[19] + a[25]},
              {-a[11] - a[23] + 9, t},
              {0, a[27]},
              {0, twin ? 0.5 * a[4] - 5 : 0.5 * a[4]}});
    p.set(40, {{-ch, 0.5 * a[16]},
               {ch, 0.5 * a[16]},
               {0.5 * a[16], ch},
               {0.5 * a[16], -ch},
               {ch, -0.5 * a[16]},
               {-ch, -0.5 * a[16]},
               {-0.5 * a[16], -ch},
               {-0.5 * a[16], ch}});
    p.set(50, {{-k, k}, {k, k}, {k, -k}, {-k, -k}});
    const int32_t c = p[0];
    const int32_t v1 = normalAt(v.ref), v2 = normalAt(v.ref, -1), v3 = normalAt(c), v4 = normalAt(c, -1);
    const int32_t v5 = normalAt(p[26]);
    const int32_t cTop = twin ? 0 : at(v.ref, 0, a[4]);
    const int32_t v6 = twin ? 0 : normalAt(cTop);
    const int32_t k1 = circle(0.5 * a[5], v3), k2 = circle(0.5 * a[6], v3);
    const int32_t n1 = ln(p, 1, 2), n2 = ln(p, 3, 4);
    // A boss holding the flange leaves it no sides; a corner circle inside the square cuts the
    // corners straight from the flats' ends.
    const gh9::SecondFlange f = secondFlange(v);
    const bool covered = f.bossCovers(), straight = f.chamfers();
    const int32_t corner = squareFlange(v) ? at(v.ref, 0.5 * a[7], a[4] + 0.5 * a[7]) : 0;
    const int32_t p5 = bossInside(v) || covered ? p[1] : crossing(k1, n1);
    const int32_t p6 = bossInside(v) || covered ? p[3] : crossing(k1, n2);
    const int32_t p7 = covered       ? p[1]
                       : straight    ? at(v.ref, f.flat(), a[4] + 0.5 * a[7])
                       : corner != 0 ? corner
                                     : crossing(k2, n1);
    const int32_t p8 = covered       ? p[3]
                       : straight    ? at(v.ref, 0.5 * a[7], a[4] + f.flat())
                       : corner != 0 ? corner
                                     : crossing(k2, n2);
    int32_t p28 = 0, p29 = 0;
    // The V lines from the boss's crossing to the corner's on each side (none without sides).
    const bool vee = !twin && !covered;
    if (vee && p5 != 0 && p6 != 0 && p7 != 0) {
        double x5, y5, z5, x6, y6, z6, x7, y7, z7;
        int32_t q5 = p5, q6 = p6, q7 = p7;
        CARPNT(&q5, &x5, &y5, &z5);
        CARPNT(&q6, &x6, &y6, &z6);
        CARPNT(&q7, &x7, &y7, &z7);
        const double d = 0.5 * (x7 - x5);
        p28 = at(v.ref, x5 - xr + d, y5 - yr - d);
        p29 = at(v.ref, x6 - xr - d, y6 - yr + d);
    }
    const int32_t x1 = line(c, p[9]), x2 = line(c, p[10]);
    if (twin) layers.next();

    const int32_t g1 = flange(v, v4, p5, p6, p7, p8, p[9], p[10], x1, x2);
    layers.next();
    const int32_t g2 = housing(v, v2, p[11], p[12], p[13], p[14], p[15], x1);
    layers.next();
    drawView45Block(v, block, false);

    const int32_t l0 = ln(p, 16, 19), l1 = ln(p, 16, 17), l2 = ln(p, 17, 18);
    const int32_t f3 = fillet(l1, l2, a[18]);
    const int32_t l3 = ln(p, 19, 20), l4 = ln(p, 20, 21);
    const int32_t f4 = fillet(l0, l3, a[23]), f5 = fillet(l3, l4, a[23]);
    const int32_t l5 = ln(p, 22, 23), l6 = ln(p, 23, 24), l7 = ln(p, 25, 16);
    const int32_t f6 = fillet(l7, l1, a[23]);
    std::vector<int32_t> vLines;
    int32_t p30 = 0, p31 = 0;
    if (vee) {
        setDefaultWidth(2);
        vLines = {line(p5, p28), line(p6, p29)};
        setDefaultWidth(v.width);
        vLines.push_back(line(p7, p28));
        vLines.push_back(line(p8, p29));
    }
    if (!twin && !arcEnd.hidden) {
        const int32_t k3 = circle(a[41], v6);
        p31 = arcEnd.onFillet ? crossing(k3, f3) : at(v.ref, arcEnd.x, arcEnd.y);
        p30 = arcEnd.fromSide ? at(v.ref, arcEnd.sx, arcEnd.sy) : at(v.ref, 0, a[4] + a[41]);
    }

    const int32_t g3 = openGroup();
    mirror(gather({l1, l2, f3, l3, l4, f4, f5, l5, l6, l7, f6}), x1);
    circle(0.5 * a[21], v1);
    // The first flange, its corners cut by the leg V(28)/2 - ch (none where V(60) reaches its
    // diagonal: the sides alone).
    if (ch < 0.5 * a[16])
        gh9::lines(p, {{40, 41}, {41, 42}, {42, 43}, {43, 44}, {44, 45}, {45, 46}, {46, 47}, {47, 40}});
    else
        gh9::lines(p, {{40, 41}, {42, 43}, {44, 45}, {46, 47}});
    circle(0.5 * a[28], v5);
    closeGroup(g3);
    fixAll({g1, g2, g3});
    if (!twin && (vee || !arcEnd.hidden)) {
        const int32_t g4 = openGroup();
        if (vee) {
            setDefaultWidth(2);
            mirror(gather({vLines[0], vLines[1]}), x1);
            setDefaultWidth(v.width);
            mirror(gather({vLines[2], vLines[3]}), x1);
        }
        if (!arcEnd.hidden) mirror(arc(a[41], p30, p31, v6), x1);
        closeGroup(g4);
        fix(g4);
    }

    centreLine(v.ref, 0.5 * a[26] + 3, 0, 1);
    centreLine(c, 0.5 * a[6] + 3, 0, 1);
    centreLine(p[26], 0.5 * a[28] + 3, 0, 1);
    centreLine(p[27], 0, twin ? a[4] + 20 : a[4] + 25, 3);
    boltMarks(v, c, dB, 1);

    // Bolt holes wholly beyond the first flange's corner cuts (or corners) are clear of it: the models drill
    // them through the housing's core behind alone, without the flange's red rings, and the view
    // shows them as plain holes of V(65).
    const Values& pv = *v.pv;
    const bool tapped = hole.compare(0, 7, "7      ") == 0;
    if (tapped && gh9::holesBeyondCuts(pv(28), pv(60), pv(63), pv(65))) {
        int32_t normals[4];
        for (int n = 0; n < 4; ++n) normals[n] = normalAt(p[50 + n]);
        const int32_t g5 = openGroup();
        for (int32_t normal : normals) circle(0.5 * pv(65), normal);
        closeGroup(g5);
        fix(g5);
    } else if (tapped) {
        for (int n = 50; n <= 53; ++n) {
            int32_t point = p[n], two = 2, font = v.font, width = v.width, group = 0;
            double core = kSingle0p8 * a[40], nominal = a[40];
            THREAD_END_VIEW(&point, &core, &nominal, &two, &font, &width, &two, &group);
            turn(group, point, 45, 0, 0);
            fix(group);
        }
    }
    layers.end();
}

}  // namespace

void IVTAGH9KT_VIEW4(const Gh9View& v) { view4(v, false); }
void IVTAGH9KT_VIEW4_63(const Gh9View& v) { view4(v, true); }

void IVTAGH9KT_VIEW5(const Gh9View& v) {
    const auto& a = v.a;
    gh9::checkSweep("IVTAGH9KT_VIEW5", v);
    const Block block = blockOf(v, 21);
    gh9::checkView45Block("IVTAGH9KT_VIEW5_PART1", *v.pv);
    // The screw head's inner circle is the fixed 0.5 narrower than the head.
    if (!(v.a[31] > 0.5))
        Refuse("IVTAGH9KT_VIEW5",
               "the screw head V(90) = " + Num(v.a[31]) + " must be wider than 0.5: its inner circle is 0.5 narrower");

    gh9::defaults(v);
    gh9::Layers layers(v);
    const double s9 = std::sin(a[9] * kDegToRad), c9 = std::cos(a[9] * kDegToRad), t9 = std::tan(a[9] * kDegToRad);
    Points p(v.ref, 26);
    p.set(1, {{0, 0},
              {0, a[4]},
              {0, a[4] + a[7] / 2},
              {a[6] / 2, a[4] + a[7] / 2},
              {a[7] / 2, a[4]},
              {a[7] / 2, a[4] + a[6] / 2}});
    p.set(11, {{0, a[4] + a[5] / 2},
               {a[5] / 2, a[4]},
               {0, -a[8]},
               {-a[8] * s9, -a[8] * c9},
               {-a[10], -a[8] / c9 + a[10] * t9},
               {-a[11], a[4] - a[12]},
               {0, a[4] - a[12]},
               {0, -a[15]},
               {-a[15], 0},
               {-a[19], -a[20]},
               {0, a[4] / 2},
               {-a[15], a[4] - a[12]}});
    const int32_t c = p[2];
    const int32_t v1 = normalAt(p[1], -1), v2 = normalAt(c), v3 = normalAt(c, -1);
    const int32_t k1 = circle(a[5] / 2, v2), k2 = circle(a[6] / 2, v2);
    const int32_t n1 = ln(p, 3, 4), n2 = ln(p, 5, 6);
    // A boss holding the flange leaves it no sides; a corner circle inside the square cuts the
    // corners straight from the flats' ends.
    const gh9::SecondFlange f = secondFlange(v);
    const bool covered = f.bossCovers(), straight = f.chamfers();
    p.put(7, bossInside(v) || covered ? p[3] : crossing(k1, n1));
    p.put(8, bossInside(v) || covered ? p[5] : crossing(k1, n2));
    const int32_t corner = squareFlange(v) ? at(v.ref, a[7] / 2, a[4] + a[7] / 2) : 0;
    p.put(9, covered       ? p[3]
             : straight    ? at(v.ref, f.flat(), a[4] + a[7] / 2)
             : corner != 0 ? corner
                           : crossing(k2, n1));
    p.put(10, covered       ? p[5]
              : straight    ? at(v.ref, a[7] / 2, a[4] + f.flat())
              : corner != 0 ? corner
                            : crossing(k2, n2));
    const int32_t x1 = ln(p, 2, 11), x2 = ln(p, 2, 12);

    const int32_t g1 = housing(v, v1, p[13], p[14], p[15], p[16], p[17], x1);
    const int32_t b2 = arc(a[15], p[18], p[19], v1), s4 = ln(p, 19, 22);
    const int32_t g2 = openGroup();
    mirror(gather({b2, s4}), x1);
    closeGroup(g2);
    layers.next();
    drawView45Block(v, block, true);
    layers.next();
    const int32_t g3 = flange(v, v3, p[7], p[8], p[9], p[10], p[11], p[12], x1, x2);
    fixAll({g1, g2, g3});

    centreLine(p[1], a[15] + 3, 0, 1);
    centreLine(c, a[6] / 2 + 3, 0, 1);
    centreLine(p[21], 0, a[4] + 20, 3);
    boltMarks(v, c, a[33], 3);
    int32_t screw = p[20], one = 1, font = v.font, width = v.width, two = 2;
    double head = a[31], inner = a[31] - 0.5, flats = a[32];
    HEX_END_VIEW(&head, &inner, &flats, &screw, &one, &font, &width, &two);
    layers.end();
}

}  // namespace tivrend::ta
