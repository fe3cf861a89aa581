// IVTAGH9KT view 71: the side view drawn to the right of the reference point R (steps, housing,
// block on top, shaft along the axis PV(12) above R) and then turned over about the vertical axis
// through R, so that it lies to its left; the centre lines in the turned position and, one view
// value higher, the block under the first housing part (IVTAGH9KT_VIEW7_PART1). The plain routine draws the shaft
// with its conical step and the bore at its end mirrored about the shaft axis; the twin a plain
// shaft with single lines at its end.
#include <cmath>

#include "draw2d.h"
#include "ivtagh9kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ta {

using namespace draw2d;
using gh9::ln;
using gh9::Points;

namespace {

void turnOver(int32_t entity, int32_t about) {
    double zero = 0, half = 180;
    ROTENT(&entity, &about, &zero, &zero, &half);
}

// The block's values, by its arguments A4 .. A14: PV(50), (56), (59), (74), (33), (73), (70), (71),
// (69), (22), (72).
struct BlockValues {
    double a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14;
};
BlockValues blockValuesOf(const Gh9View& v) {
    return {v.PV(50), v.PV(56), v.PV(59), v.PV(74), v.PV(33), v.PV(73),
            v.PV(70), v.PV(71), v.PV(69), v.PV(22), v.PV(72)};
}

// The block reaches h = 0.5 sqrt(A5^2 - ((A6 - A4)/2)^2) above its centre; its band's fillets have
// the radius A13 - 2 (A4, A5, A6 and A13 are V(50), V(56), V(59) and V(22)). Refused, naming the
// values, where either has no value.
void checkView7Band(const BlockValues& b) {
    if (!(b.a13 > 2))
        Refuse("IVTAGH9KT_VIEW7_PART1",
               "the band's fillets have the radius V(22) - 2, so V(22) = " + Num(b.a13) + " must be greater than 2");
}

}  // namespace

void gh9::checkView7Block(const char* routine, const Values& v) {
    const double run = 0.5 * std::fabs(v(59) - v(50));
    if (!(v(56) >= run))
        Refuse(routine, "the block's length V(56) = " + Num(v(56)) + " must be at least half the difference " +
                            Num(run) + " of the half-widths V(50) = " + Num(v(50)) + " and V(59) = " + Num(v(59)) +
                            " it spans");
}

namespace {

// IVTAGH9KT_VIEW7_PART1: the block seen from the side about Q with its steps, band, slots, six
// screw heads and centre lines.
void drawView7Block(const Gh9View& v, int32_t q0, const BlockValues& b) {
    gh9::defaults(v);
    const double h = 0.5 * std::sqrt(b.a5 * b.a5 - std::pow(b.a6 / 2 - b.a4 / 2, 2));
    const double a = b.a7 / 2, c = b.a9 - b.a10 / 2, s = b.a11 / 2, low = -h + 0.5;
    Points r(q0, 33);
    r.set(1, {{0, 0},           {-a, h},           {a, h},       {a, -b.a5 / 2},  {-a, -b.a5 / 2},  {-a, c},
              {-a + b.a10, c},  {-a + b.a10, h},   {a, c},       {a - b.a10, c},  {a - b.a10, h},   {-a, -c},
              {-a + b.a10, -c}, {-a + b.a10, low}, {a, -c},      {a - b.a10, -c}, {a - b.a10, low}, {-s, b.a12},
              {-s, -b.a12},     {-a, b.a12},       {-a, -b.a12}, {s, b.a12},      {s, -b.a12},      {a, b.a12},
              {a, -b.a12},      {-s, 0},           {s, 0},       {-s, b.a9},      {s, b.a9},        {-s, -b.a9},
              {s, -b.a9},       {-a, low},         {a, low}});
    const int32_t v26 = normalAt(r[26]), v27 = normalAt(r[27]);
    const int32_t k1 = openGroup();
    const auto o = gh9::lines(r, {{2, 3}, {3, 4}, {4, 5}, {5, 2}});
    fillet(o[1], o[2], b.a8);
    fillet(o[0], o[1], b.a8);
    fillet(o[2], o[3], b.a8);
    fillet(o[3], o[0], b.a8);
    closeGroup(k1);
    contourSilhouette(k1);
    const int32_t k2 = openGroup();
    const auto st =
        gh9::lines(r, {{6, 7}, {7, 8}, {9, 10}, {10, 11}, {12, 13}, {13, 14}, {12, 32}, {15, 16}, {16, 17}});
    // The middle notches, A12 about (+-s, 0), run in from the block's sides: with the sides at or
    // within them (A7/2 at or below s - A12) they lie clear beyond the block, and the detailed
    // model's bracket ends with its pad short of them: the view goes without them.
    if (a > s - b.a12) {
        gh9::lines(r, {{18, 20}, {19, 21}, {22, 24}, {23, 25}});
        arc(b.a12, r[19], r[18], v26);
        arc(b.a12, r[22], r[23], v27);
    }
    fillet(st[0], st[1], b.a12);
    fillet(st[2], st[3], b.a12);
    fillet(st[4], st[5], b.a12);
    fillet(st[7], st[8], b.a12);
    const int32_t band = ln(r, 32, 33), edge = ln(r, 33, 15);
    fillet(st[6], band, b.a13 - 2);
    fillet(band, edge, b.a13 - 2);
    closeGroup(k2);
    fixAll({k1, k2});
    // The heads the detailed model builds: the middle pair at 26, 27, the corner ones at 28 to 31.
    double model[84] = {};
    for (int n = 1; n <= 83; ++n) model[n] = v.PV(n + 10);
    const bool middle = gh9::subComponentScrewLeftOut(model, 4).empty();
    const bool corners = gh9::subComponentScrewLeftOut(model, 0).empty();
    for (int k = 26; k <= 31; ++k) {
        if (!(k < 28 ? middle : corners)) continue;
        int32_t p = r[k], none = 0, font = v.font, width = v.width, two = 2;
        double d1 = b.a14, d0 = b.a14 - 0.5, flats = b.a14 / 2;
        HEX_END_VIEW(&d1, &d0, &flats, &p, &none, &font, &width, &two);
    }
    centreLine(r[1], a + 3, h + 3, 2);
    if (middle)
        for (int k : {26, 27}) centreLine(r[k], 0, b.a12 / 2 + 2, 3);
    if (corners)
        for (int k : {28, 29, 30, 31}) centreLine(r[k], b.a12 / 2 + 2, b.a12 / 2 + 2, 2);
    gh9::defaults(v);
}

void view7(const Gh9View& v, bool twin) {
    auto PV = [&v](int32_t n) { return v.PV(n); };
    if (!twin) gh9::checkConeAngle("IVTAGH9KT_VIEW7", v);
    const BlockValues block = blockValuesOf(v);
    gh9::checkView7Block("IVTAGH9KT_VIEW7_PART1", *v.pv);
    checkView7Band(block);

    gh9::defaults(v);
    gh9::Layers layers(v);
    const double E = twin ? PV(30) + PV(42) + PV(44) + PV(43) : PV(30) + PV(34) + PV(37);
    const double xb = E - PV(37), h = PV(12), h1 = PV(30) + PV(42), h2 = h1 + PV(44);
    const double top = h + PV(39) / 2, block0 = xb + PV(92) - PV(90) / 2, block1 = xb + PV(92) + PV(90) / 2;
    // V1 .. V21, the shaft's points from 31 on and the detail's from 41 on.
    Points p(v.ref, 80);
    p.set(1, {{0, PV(29) / 2},
              {PV(30) - PV(31), PV(29) / 2},
              {PV(30) - PV(31), PV(28) / 2},
              {PV(30), PV(28) / 2},
              {PV(30), top},
              {block0, top},
              {block0, top + PV(91)},
              {block1, top + PV(91)},
              {block1, top},
              {h2, -PV(45)},
              {h1, -PV(45)},
              {h1, -PV(23)},
              {PV(30), -PV(23)},
              {PV(30), -PV(28) / 2},
              {PV(30) - PV(31), -PV(28) / 2},
              {PV(30) - PV(31), -PV(29) / 2},
              {0, -PV(29) / 2},
              {PV(30), h - PV(67)},
              {xb + PV(36), h - PV(67)},
              {xb + PV(36), top},
              {xb, h + PV(35)}});
    const int32_t circleNormal = normalAt(p[21]);
    std::vector<int32_t> shaft;  // the shaft's points of the outline, W1 .. W9 or W1' .. W5'
    std::vector<int32_t> bore;   // the detail lines at the shaft end, mirrored about the axis
    int32_t axis = 0;
    gh9::ShaftSide side{};
    if (!twin) {
        side = gh9::shaftSide("IVTAGH9KT_VIEW7", v);
        p.set(31, {{h1 + PV(33), top},
                   side.up[0],
                   side.up[1],
                   side.up[2],
                   {E, h + PV(19) / 2},
                   {E, h - PV(19) / 2},
                   side.low[0],
                   side.low[1],
                   side.low[2]});
        p.set(41, {{E, h + PV(40) / 2},
                   {E - PV(38), h + PV(40) / 2},
                   {E - PV(81), h + PV(40) / 2 - 10},
                   {E - PV(38), top},
                   {E - PV(81), h},
                   {E - PV(80), h},
                   {E, h + PV(40) / 2 + 5},
                   {E - PV(38), h + PV(40) / 2 + 5},
                   {E - PV(81), h + PV(40) / 2 - 5},
                   {E, top},
                   {E - PV(81), h + PV(19) / 2 - 2},
                   {E - PV(80), h - PV(82)}});
        p.set(61, {{xb, h - PV(67)},
                   {h1 + PV(33), h - PV(67)},
                   {h1 + PV(33), top + 2},
                   {h1, h - PV(67) - 1},
                   {h1 + PV(33), h - PV(67) - 1},
                   {h2, h - PV(83) / 2},
                   {h2 + PV(33), h - PV(83) / 2},
                   {side.lowFoot + 2, h - PV(83) - 3}});
        p.set(71, {{h1, h}, {E, h}});
        for (int k = 31; k <= 39; ++k) shaft.push_back(p[k]);
        axis = ln(p, 71, 72);
        auto add = [&](int32_t width, std::initializer_list<std::array<int, 2>> pairs) {
            setDefaultWidth(width);
            for (const auto& [i, j] : pairs) bore.push_back(ln(p, i, j));
        };
        add(2, {{52, 46}});
        add(v.width, {{41, 42}, {42, 43}, {42, 44}});
        add(2, {{43, 44}, {43, 45}, {44, 50}});
        add(v.width, {{47, 48}, {48, 49}});
        add(2, {{49, 51}});
    } else {
        p.set(31, {{E - PV(38), top},
                   {E - PV(38), h + PV(19) / 2},
                   {E, h + PV(19) / 2},
                   {E, h - PV(19) / 2},
                   {h2, h - PV(19) / 2}});
        p.set(40, {{xb, h - PV(67)},
                   {E - PV(38), h - PV(67)},
                   {E - PV(38), h + PV(40) / 2},
                   {E, h + PV(40) / 2},
                   {h1 + PV(33) + kSingle0p1, h - PV(67)},
                   {h1, h - PV(67)},
                   {E, h - PV(39) / 2},
                   {h1, h - PV(39) / 2},
                   {E, h - PV(13) / 2},
                   {h2, h - PV(13) / 2},
                   {h1, -PV(11) - PV(32) / 2 - 1},
                   {PV(30), -PV(11) - PV(32) / 2 - 1},
                   {h2, h - PV(40) / 2},
                   {h1, h - PV(40) / 2},
                   {E - PV(38), h + PV(13) / 2},
                   {E, h + PV(13) / 2},
                   {E, top}});
        for (int k = 31; k <= 35; ++k) shaft.push_back(p[k]);
    }

    // The outline: V1 .. V9, the shaft's points, V10 .. V17, closed.
    const int32_t go = openGroup();
    setDefaultWidth(v.width);
    std::vector<int32_t> chainPoints;
    for (int k = 1; k <= 9; ++k) chainPoints.push_back(p[k]);
    chainPoints.insert(chainPoints.end(), shaft.begin(), shaft.end());
    for (int k = 10; k <= 17; ++k) chainPoints.push_back(p[k]);
    const std::vector<int32_t> s = closedLines(chainPoints);
    const size_t n = shaft.size();
    // The corner at the chain's point i (0-based) between s[i - 1] and s[i].
    auto corner = [&s](size_t i, double r) { fillet(s[i - 1], s[i], r); };
    if (!twin) {
        corner(4, PV(33));
        corner(9, 1);
        corner(10, side.upR[0]);
        corner(11, side.upR[1]);
        corner(12, side.upR[2]);
        corner(15, side.lowR[0]);
        corner(16, side.lowR[1]);
        corner(17, side.lowR[2]);
    } else {
        corner(4, PV(33));
        corner(9, PV(33));
    }
    corner(9 + n + 2, PV(22));  // V12
    corner(9 + n + 3, PV(22));  // V13
    closeGroup(go);
    const int32_t outline = contour(go);
    turnOver(outline, v.ref);
    silhouette(outline);

    const int32_t gd = openGroup();
    if (!twin) {
        mirror(gather(bore), axis);
        const auto d = gh9::lines(p, {{2, 16}, {4, 14}, {4, 18}, {10, 66}, {11, 64}, {18, 19}, {19, 20}, {20, 9}});
        fillet(d[2], d[5], PV(33));
        fillet(d[5], d[6], PV(33));
        fillet(d[6], d[7], PV(33));
        const int32_t l6162 = ln(p, 61, 62), l6263 = ln(p, 62, 63);
        fillet(l6162, l6263, PV(33));
        const int32_t l6465 = ln(p, 64, 65);
        setDefaultWidth(2);
        fillet(d[4], l6465, PV(33));
        setDefaultWidth(v.width);
        fillet(d[3], ln(p, 66, 67), PV(33));
        ln(p, 68, 52);
        circle(PV(32) / 2, circleNormal);
    } else {
        const auto d = gh9::lines(
            p, {{2, 16}, {4, 18}, {4, 14}, {6, 9}, {31, 42}, {35, 52}, {18, 19}, {19, 20}, {20, 6}, {54, 55}});
        circle(PV(32) / 2, circleNormal);
        fillet(d[1], d[6], PV(22));
        fillet(d[6], d[7], PV(33));
        fillet(d[7], d[8], PV(33));
        const int32_t l4131 = ln(p, 41, 31);
        setDefaultWidth(2);
        ln(p, 42, 43);
        setDefaultWidth(v.width);
        const int32_t l4445 = ln(p, 44, 45), l4511 = ln(p, 45, 11);
        setDefaultWidth(2);
        gh9::lines(p, {{46, 47}, {48, 49}, {50, 51}, {52, 53}});
        setDefaultWidth(v.width);
        fillet(l4445, l4511, PV(33));
        const int32_t l4041 = ln(p, 40, 41);
        fillet(l4041, l4131, PV(33));
        setDefaultWidth(2);
        ln(p, 56, 31);
    }
    closeGroup(gd);
    turnOver(go, v.ref);
    turnOver(gd, v.ref);
    fixAll({go, gd});
    setDefaultWidth(v.width);

    const int32_t circleCross = at(v.ref, -xb, h + PV(35));
    const int32_t blockCentre = at(v.ref, -(xb + PV(92)), top + PV(91) / 2);
    if (!twin) {
        centreLine(at(v.ref, -(PV(42) + PV(30)) / 2, 0), (PV(42) + PV(44) + PV(30)) / 2 + 3, 0, 1);
        centreLine(circleCross, PV(32) / 2 + 2, PV(32) / 2 + 2, 2);
        centreLine(at(v.ref, -(E - PV(81)), h), PV(81) + 3, 0, 1);
        centreLine(blockCentre, 0, PV(91) / 2 + 3, 3);
    } else {
        centreLine(at(v.ref, -(PV(42) + PV(44)) / 2, 0), (PV(42) + PV(44) + PV(30)) / 2 + 3, 0, 1);
        centreLine(circleCross, PV(32) / 2 + 2, PV(32) / 2 + 2, 2);
        centreLine(at(v.ref, -(xb + PV(92)) + PV(90) / 2 - PV(32) / 2, top + PV(91) / 2), 0, PV(91), 3);
        centreLine(at(v.ref, -E, h), 5, 0, 1);
    }

    layers.next();
    const double qx = twin ? -PV(30) - PV(74) / 2 : -PV(30) - PV(42) / 2;
    drawView7Block(v, at(v.ref, qx, h - PV(67) - PV(56) / 2), block);
    layers.end();
}

}  // namespace

void IVTAGH9KT_VIEW7(const Gh9View& v) { view7(v, false); }
void IVTAGH9KT_VIEW7_63(const Gh9View& v) { view7(v, true); }

}  // namespace tivrend::ta
