// IVTIGH1KT_VIEW27: the housing of IVTIGH1KT seen along the shaft. The closed outline runs from
// the step of the right side down to the feet, along the underside with its chamfered corners, up
// the left side past its boss, over the top with its groove and back to the right side; it is
// made a contour and a silhouette before the fillets of the detail group trim some of its lines.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "ta_view_parts.h"
#include "tessaron/entrypoints.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/math.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

struct XY {
    double x, y;
};

// The crossing of the lines a-b and c-d (a construction point) and where it lies.
struct Crossing {
    int32_t id;
    XY at;
};
Crossing crossingOf(int32_t a, int32_t b, int32_t c, int32_t d) {
    const int32_t first = line(a, b), second = line(c, d);
    int32_t p = crossing(first, second);
    double x = 0, y = 0, z = 0;
    CARPNT(&p, &x, &y, &z);
    return {p, {x, y}};
}

// The upper boss edge's top end: it rises from (x49, y64) by the taper's run t51 to the top, or
// where that end lies past the right side x16, to the right side. An edge at or past the right
// side has none: the boss's top y64 runs on to the side.
template <class Point>
int32_t upperBossEdgeEnd(Point P, double x49, double y64, double x16, double t51, double top) {
    if (x49 >= x16) return 0;
    if (x49 + t51 <= x16) return P(x49 + t51, top);
    return P(x16, y64 + (x16 - x49) / t51 * (top - y64));
}

// The radii of the fillets at the corners of the open run of sides through `at` (radius 0 at a
// corner without one, and at both ends), shrunk where the fillets at a side's two ends would take
// more of it than its length: a fillet taking no more than half the side keeps its radius and the
// other one takes the rest, else each takes half. A corner that turns nearly back (a groove whose
// sides lean out over its bottom) or a very short side holds only a small fillet; one of the radius
// asked would end past the side, its lines running out beyond the outline.
std::vector<double> radiiThatFit(const std::vector<XY>& at, std::vector<double> radii) {
    const size_t n = at.size();
    std::vector<double> takes(n, 0.0), room(n, 0.0);
    for (size_t i = 1; i + 1 < n; ++i) {
        const double ux = at[i].x - at[i - 1].x, uy = at[i].y - at[i - 1].y, wx = at[i + 1].x - at[i].x,
                     wy = at[i + 1].y - at[i].y;
        if (radii[i] > 0 && std::hypot(ux, uy) > 0 && std::hypot(wx, wy) > 0)
            takes[i] = FilletTakes(ux, uy, wx, wy, radii[i]);
        room[i] = takes[i];
    }
    for (size_t i = 0; i + 1 < n; ++i) {
        const double side = std::hypot(at[i + 1].x - at[i].x, at[i + 1].y - at[i].y), a = takes[i], b = takes[i + 1];
        if (!(a + b > side)) continue;
        const double half = side / 2;
        room[i] = std::fmin(room[i], b <= half ? side - b : std::fmax(half, side - b));
        room[i + 1] = std::fmin(room[i + 1], a <= half ? side - a : std::fmax(half, side - a));
    }
    for (size_t i = 0; i < n; ++i)
        if (takes[i] > 0 && room[i] < takes[i]) radii[i] *= room[i] / takes[i];
    return radii;
}

}  // namespace

void IVTIGH1KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* v64, double* v69, double* v65, double* v24,
                      double* v40, double* v41, double* v17, double* v42, double* v16, double* v51, double* v18,
                      double* v52, double* v53, double* v39, double* v15, double* v56, double* v66, double* v60,
                      double* v61, double* v67, double* v43, double* v49, double* v59, double* v25, double* v27,
                      double* v19, double* v55) {
    RequireBossTaper("IVTIGH1KT_VIEW27", 43, *v43);
    RequireBossTaper("IVTIGH1KT_VIEW27", 51, *v51);
    setDefaults(*font, *width);
    const int32_t o = *point;
    const double V15 = *v15, V16 = *v16, V18 = *v18, V19 = *v19, V24 = *v24, V39 = *v39, V40 = *v40, V41 = *v41,
                 V49 = *v49, V52 = *v52, V53 = *v53, V55 = *v55, V56 = *v56, V64 = *v64, V65 = *v65, V66 = *v66,
                 V67 = *v67, V69 = *v69;
    const double run = *v17 / 2 - *v42 / 2;
    const double t43 = std::tan(*v43 * kDegToRad) * run, t51 = std::tan(*v51 * kDegToRad) * run;
    // The top chamfers and the top pads end on the top V19 - V18 where the lower chamfers and the
    // feet end on the underside, as the models build them: a top nearer to or farther from the
    // axis than the underside leaves them where they are, the left chamfer steeper or flatter.
    const double g = (*v25 - *v27) / 2;
    auto P = [o](double x, double y) { return at(o, x, y); };
    // The body's lower edge lies V65 below the axis, on the underside where it would lie below it
    // (the feet then have no height); the upper edge V65 above it, on the top where it would lie
    // above it (the top pads then have no height, the top running from the left chamfer to the
    // right side), and so where the top lies at or below the step V64 too. The inclined faces from
    // the step V64 to an edge end where they meet it.
    const double yTop = V19 - V18, yL = std::fmin(V65, V18), yU = yTop <= V64 ? yTop : std::fmin(V65, yTop);
    // An edge on the step's level leaves the faces no height and no run (whichever way V(42) against
    // V(17) would slope them), and so does a body's edge on it above a flat underside.
    const auto reach = [&](double y) { return y == V64 || V65 == V64 ? 0.0 : y < V65 ? (y - V64) / (V65 - V64) : 1.0; };
    const double fL = reach(yL), fU = reach(yU);
    const bool flatTop = yTop <= V65 || yTop <= V64;
    // A top at or below the step V64 (a flat top) leaves the upper
    // step and its bosses beyond it: they are left out, the top running on to the right side.
    const bool stepAboveTop = yTop <= V64;
    // A top at or below the upper side chamfer's end (V24 + V56)/2 cuts the upper side pad: the
    // left side runs up to the top, a square corner in place of the upper-left chamfer.
    const bool square = yTop <= (V24 + V56) / 2;
    // At or below its lower end (V24 - V56)/2 the top cuts the whole pad away: the slant up from
    // the left boss meets the top, the corner where they meet square too.
    const bool padGone = yTop <= (V24 - V56) / 2;
    const double cutX = padGone ? SlantCutX(V15, V24, V56, V40 + V41, V67, yTop) : -V15;
    // An underside at or above the lower side chamfer's end cuts the lower side pad: the left side
    // runs down to the underside, a square corner in place of the lower-left chamfer, the left
    // foot's face running on to it.
    const bool squareLow = V18 <= (V24 + V56) / 2;
    // An underside at or above the step V64 (a flat underside, the feet of no height) leaves the
    // lower step, its bosses and step edges beyond it: they are left out, the underside running on
    // to the right side, the end plate's notch standing on it.
    const bool flatUnder = V18 <= V64;
    const double yS = flatUnder ? V18 : V64;
    // The left boss's flank, from the side pad's end through the boss edge's corner, meets the
    // boss's end below the axis; where it would meet it at or above, the outline follows the
    // housing: the flank stops at the boss edge, which runs down to the end ledge block's lower side
    // and along it out to the end (the block up to the top at most), or, with the end inside the
    // side and no notch, the flank runs in to the end's corner (-V66, -(V40 + V41)).
    const double low = (V24 - V56) / 2, boss = V40 + V41;
    const LeftFlank flank = LeftFlankEnd(V15, V24, V56, boss, V66, V67);
    const bool block = flank == LeftFlank::Block, recessEnd = flank == LeftFlank::Recess;
    const double yBlock = std::fmin(low, yTop);

    const int32_t p2 = P(V16, 0), p3 = P(V16, -yS), p4 = P(V16 - V69, -V64), p5 = P(V16 - V69 - t43 * fL, -yL),
                  p6 = P(0, -yL), p7 = P(V52 - V53, -V64), p8 = P((V24 + V39) / 2, -V18);
    const int32_t p10 = P((V24 - V39) / 2, -V18), p11 = P(V40 + V41, -V64);
    // On a flat underside the feet's sides have no height: their corners lie on the underside.
    const Crossing c9 = flatUnder ? Crossing{p8, {(V24 + V39) / 2, -V18}} : crossingOf(p5, p6, p7, p8);
    const Crossing c12 = flatUnder ? Crossing{p10, {(V24 - V39) / 2, -V18}} : crossingOf(p5, p6, p10, p11);
    const int32_t p9 = c9.id;
    const XY q12 = c12.at, q9 = c9.at;
    // Where both edges lie at one distance from the axis, the upper edge meets the top pads' inner
    // sides and the upper step chamfer at the lower crossings mirrored. Where they lie apart, it
    // meets them on their lines from the top pads' corners (V24 -+ V55)/2 on the top to the bosses
    // and the step edge on the step y = V64, as the coloured model runs them (mirroring the lower
    // lines would take the upper ones far past the housing where the underside nears the step); on a
    // top with pads of no height those corners themselves.
    const auto upperAt = [&](double xTop, double xStep, XY lower) {
        if (yL == yU && !flatUnder) return XY{lower.x, -lower.y};
        if (yU == yTop) return XY{xTop, yU};
        return XY{xTop + (yU - yTop) / (V64 - yTop) * (xStep - xTop), yU};
    };
    const XY u12 = upperAt((V24 - V55) / 2, V40 + V41, q12), u9 = upperAt((V24 + V55) / 2, V52 - V53, q9);
    const int32_t p12 = c12.id, p13 = P(-q12.x, q12.y), p14 = P(-(V24 - V39) / 2, -V18),
                  p15 = P(-(V24 + V39) / 2, -V18), p16 = P(-V15, squareLow ? -V18 : -(V24 + V56) / 2),
                  p17 = P(-V15, -(V24 - V56) / 2), p18 = P(-V67, -V40 - V41), p19 = P(-V66, 0), p20 = P(-V66, -V18);
    const Crossing c21 = crossingOf(p17, p18, p19, p20);
    const int32_t p21 = c21.id, p22 = P(V52 + t43 * fL, -yL), p23 = P(V52, -V64), p24 = P(-(V40 + V41), -V64),
                  p25 = P(V40 - t43 * fL, q12.y), p26 = P(V40, -V64), p27 = P(-(V40 - t43 * fL), q12.y),
                  p28 = P(-V40, -V64), p29 = P(-V67, -V40), p30 = P(-V66, -V40 + t43), p31 = P(c21.at.x, -c21.at.y),
                  p32 = P(-V15, (V24 - V56) / 2), p33 = P(padGone ? cutX : -V15, square ? yTop : (V24 + V56) / 2),
                  p34 = P(-(V24 + V39) / 2, V19 - V18), p35 = P(-V24 / 2 + V55 / 2, V19 - V18), p36 = P(-u12.x, u12.y),
                  p37 = P(u12.x, u12.y), p38 = P(V24 / 2 - V55 / 2, V19 - V18),
                  p39 = P(kSingle0p98 * (V24 / 2 + V55 / 2), V19 - V18), p40 = P(u9.x, u9.y), p41 = P(V16, u9.y),
                  p42 = P(V52 - V53, V64), p43 = P(std::fmin(V49, V16), V64),
                  p44 = upperBossEdgeEnd(P, V49, V64, V16, t51, u9.y), p45 = P(V16 - V69 / 4, u9.y),
                  p46 = P(V16 - V69 / 4, u9.y - g), p47 = P(V16, u9.y - g), p48 = P(V16 - V69 / 4, -yS),
                  p49 = P(V16 - V69 / 4, -yS + g), p50 = P(V16, -yS + g);

    const int32_t axis = line(p2, p19);
    // The left boss's notch from its end -V66 in to its edge -V67: an edge at or past the end
    // leaves none, the end running straight across.
    const bool notched = V67 < V66;
    // A flat underside leaves the lower bosses beyond it: the left boss's notch stays.
    const std::vector<int32_t> bosses =
        flatUnder
            ? std::vector<int32_t>{notched ? line(p18, p29) : 0, notched ? line(p29, p30) : 0,
                                   notched && !block ? line(p21, p18) : 0}
            : std::vector<int32_t>{
                  line(p11, p24), line(p12, p11), notched ? line(p18, p29) : 0, line(p24, p13),
                  line(p25, p26), line(p27, p28), notched ? line(p29, p30) : 0, notched && !block ? line(p21, p18) : 0};
    // Where the two edges lie apart (or the lower bosses are left out), the upper bosses mirror the
    // lower ones, their inclined faces running up to the upper edge: an upper edge on the step's
    // level leaves those faces (and the step chamfer's run to it) no length, and they are left out.
    const bool mirrored = yL == yU && !flatUnder;
    std::vector<int32_t> upperBosses;
    if (!mirrored && !stepAboveTop) {
        const auto M = [&](double x, double y) { return P(x, -y); };
        upperBosses = {ta::lineOrNone(M(V40 + V41, -V64), M(-(V40 + V41), -V64)),
                       ta::lineOrNone(P(u12.x, u12.y), M(V40 + V41, -V64)),
                       notched ? ta::lineOrNone(M(-V67, -V40 - V41), M(-V67, -V40)) : 0,
                       ta::lineOrNone(M(-(V40 + V41), -V64), P(-u12.x, u12.y)),
                       ta::lineOrNone(P(V40 - t43 * fU, yU), M(V40, -V64)),
                       ta::lineOrNone(P(-(V40 - t43 * fU), yU), M(-V40, -V64)),
                       notched ? ta::lineOrNone(M(-V67, -V40), M(-V66, -V40 + t43)) : 0,
                       notched && !block ? ta::lineOrNone(P(c21.at.x, -c21.at.y), M(-V67, -V40 - V41)) : 0};
    }

    // The corners of the end ledge block's outline or the recess's: the end's lower and upper ones,
    // and (on the block) the boss edge's at the block's lower and upper sides and the flanks. The
    // lower flank runs from P17 to the end, the upper one from the end to the side pad's end P32
    // (or where the top cuts it).
    const int32_t endLow = block       ? P(-V66, -low)
                           : recessEnd ? P(-V66, -boss)
                                       : p21,
                  endHigh = block       ? P(-V66, yBlock)
                            : recessEnd ? P(-V66, boss)
                                        : p31;
    // Where the lower flank's first line ends: the boss edge's corner, the end's, or the crossing.
    const XY flankEnd = block ? XY{-V67, -boss} : recessEnd ? XY{-V66, -boss} : c21.at;
    const int32_t edgeLow = block ? P(-V67, -low) : 0, edgeHigh = block ? P(-V67, yBlock) : 0,
                  flankHigh = block ? P(-V67, boss) : 0;
    const auto lowerFlank = [&]() -> int32_t {
        if (block) {
            const int32_t first = line(p17, p18);
            line(p18, edgeLow);
            line(edgeLow, endLow);
            return first;
        }
        return ta::lineOrNone(p17, endLow);
    };
    const auto upperFlank = [&]() -> int32_t {
        const int32_t end = padGone ? p33 : p32;
        if (block) {
            line(endHigh, edgeHigh);
            line(edgeHigh, flankHigh);
            return line(flankHigh, end);
        }
        return line(endHigh, end);
    };
    const int32_t outline = openGroup();
    setDefaultWidth(1);
    int32_t l1617 = 0, l1721 = 0;
    // The left side's lower end turns into the flank, back down where the flank runs out past the
    // side to an end beyond it: its fillet, too, only as wide as the flank leaves room for.
    double sideEnd = 0;
    if (flatUnder) {
        // The underside from the right side to the left foot's outer corner, the fillets that fit.
        line(p2, p3);
        const int32_t l315 = line(p3, squareLow ? p16 : p15), l1516 = squareLow ? 0 : line(p15, p16);
        l1617 = ta::lineOrNone(p16, p17);
        l1721 = lowerFlank();
        if (!squareLow) {
            const std::vector<double> corner =
                radiiThatFit({{V16, -V18}, {-(V24 + V39) / 2, -V18}, {-V15, -(V24 + V56) / 2}, {-V15, -low}, flankEnd},
                             {0, *v60, *v61, *v61, 0});
            fillet(l315, l1516, corner[1]);
            ta::filletOrNone(l1516, l1617, corner[2]);
            sideEnd = corner[3];
        } else {
            sideEnd = radiiThatFit({{-V15, -V18}, {-V15, -low}, flankEnd}, {0, *v61, 0})[1];
        }
    } else {
        const int32_t l98 = line(p9, p8);
        line(p2, p3);
        line(p3, p4);
        const int32_t l45 = line(p4, p5), l59 = line(p5, p9), l810 = line(p8, p10), l1012 = line(p10, p12);
        line(p12, p13);
        const int32_t l1314 = line(p13, p14), l1415 = line(p14, squareLow ? p16 : p15),
                      l1516 = squareLow ? 0 : line(p15, p16);
        l1617 = ta::lineOrNone(p16, p17);
        l1721 = lowerFlank();
        // The feet's fillets, that fit: a step near the underside leaves the feet thin, their outer
        // chamfer and inner sides short and nearly along the underside, where a fillet of the radius
        // asked would run past the side's far end and round the foot off into a nose.
        const std::vector<double> rightFoot =
            radiiThatFit({c9.at, {(V24 + V39) / 2, -V18}, {(V24 - V39) / 2, -V18}, q12}, {0, *v60, *v60, 0});
        // A square lower-left corner has no fillet, the foot's face running on to it.
        const std::vector<double> leftFoot =
            squareLow ? radiiThatFit({{-q12.x, q12.y}, {-(V24 - V39) / 2, -V18}, {-V15, -V18}, {-V15, -low}, flankEnd},
                                     {0, *v60, 0, *v61, 0})
                      : radiiThatFit({{-q12.x, q12.y},
                                      {-(V24 - V39) / 2, -V18},
                                      {-(V24 + V39) / 2, -V18},
                                      {-V15, -(V24 + V56) / 2},
                                      {-V15, -low},
                                      flankEnd},
                                     {0, *v60, *v60, *v61, *v61, 0});
        sideEnd = leftFoot[leftFoot.size() - 2];
        fillet(l45, l59, *v60);
        fillet(l98, l810, rightFoot[1]);
        fillet(l810, l1012, rightFoot[2]);
        fillet(l1314, l1415, leftFoot[1]);
        if (!squareLow) {
            fillet(l1415, l1516, leftFoot[2]);
            ta::filletOrNone(l1516, l1617, leftFoot[3]);
        }
    }
    const int32_t l3132 = upperFlank(), l3233 = padGone ? 0 : line(p32, p33), l3334 = square ? 0 : line(p33, p34),
                  l3435 = line(square ? p33 : p34, flatTop ? p41 : p35), l3536 = flatTop ? 0 : line(p35, p36);
    if (!flatTop) line(p36, p37);
    const int32_t l3738 = flatTop ? 0 : line(p37, p38), l3839 = flatTop ? 0 : line(p38, p39);
    if (!flatTop) {
        line(p39, p40);
        line(p40, p41);
    }
    line(p41, p2);
    line(endLow, endHigh);
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    if (mirrored && !stepAboveTop) {
        mirror(gather(bosses), axis);
    } else {
        gather(bosses);
        gather(upperBosses);
    }
    if (!flatUnder) {
        line(p23, p4);
        line(p7, p9);
        line(p22, p23);
        line(p23, p7);
    }
    if (!stepAboveTop) {
        ta::lineOrNone(p40, p42);
        line(p42, p43);
        if (p44 != 0) line(p43, p44);
    }
    // The notches (V25 - V27)/2 deep at the right side: none where V25 = V27, the line across
    // without a fillet.
    const int32_t l4546 = ta::lineOrNone(p45, p46), l4647 = line(p46, p47);
    ta::filletOrNone(l4546, l4647, *v61);
    const int32_t l4849 = ta::lineOrNone(p48, p49), l4950 = line(p49, p50);
    ta::filletOrNone(l4849, l4950, *v61);
    ta::filletOrNone(l1617, l1721, sideEnd);
    // The left side's upper end, the top chamfer and the top pads' edges: fillets that fit.
    const double y33 = (V24 + V56) / 2;
    // A flat top (pads of no height) runs on from the chamfer to the right side.
    const XY topEnd = flatTop ? XY{V16, yTop} : XY{-V24 / 2 + V55 / 2, yTop};
    // The upper flank comes to the side pad's end from the boss edge's corner, or from the end's.
    const XY flankStart{flankEnd.x, -flankEnd.y};
    std::vector<XY> leftRun = {flankStart, {-V15, (V24 - V56) / 2}, {-V15, y33}, {-(V24 + V39) / 2, yTop},
                               topEnd,     {-u12.x, u12.y}};
    std::vector<double> leftRadii = {0, *v61, *v61, *v59, flatTop ? 0 : *v59, 0};
    if (padGone) {
        // The slant meets the top in a corner without a fillet.
        leftRun = {flankStart, {cutX, yTop}, topEnd, {-u12.x, u12.y}};
        leftRadii = {0, 0, flatTop ? 0 : *v59, 0};
    } else if (square) {
        // The square corner at the top has no fillet and the side runs on to it.
        leftRun.erase(leftRun.begin() + 2, leftRun.begin() + 4);
        leftRun.insert(leftRun.begin() + 2, XY{-V15, yTop});
        leftRadii = {0, *v61, 0, flatTop ? 0 : *v59, 0};
    }
    const std::vector<double> left = radiiThatFit(leftRun, leftRadii);
    const size_t atTopEnd = padGone ? 2 : square ? 3 : 4;
    if (!padGone) fillet(l3132, l3233, left[1]);
    if (!square) {
        fillet(l3233, l3334, left[2]);
        fillet(l3334, l3435, left[3]);
    }
    if (!flatTop) {
        const std::vector<double> right = radiiThatFit(
            {{u12.x, u12.y}, {V24 / 2 - V55 / 2, yTop}, {kSingle0p98 * (V24 / 2 + V55 / 2), yTop}}, {0, *v59, 0});
        fillet(l3435, l3536, left[atTopEnd]);
        fillet(l3738, l3839, right[1]);
    }
    closeGroup(details);
    fixAll({outline, details});
}

}  // namespace tivrend::ti
