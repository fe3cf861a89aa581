// IVTAW4KT: the side view, the longitudinal section and the end view of the hollow output shaft.
#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ta_root.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The upper half of the outer outline from the left end of the axis (K1) to its right end (K10):
// chamfered ends and the step; the points K1 .. K10 and the nine lines between them.
struct OuterHalf {
    int32_t k[11]{};  // K1 .. K10 at k[1] .. k[10]
    std::vector<int32_t> lines;
};

OuterHalf outerHalf(int32_t p, double d, double chamfer, double angle, double stepAt, double stepD, double length,
                    double stepEnd) {
    const double h = d / 2 - std::tan(angle * kDegToRad) * chamfer;
    OuterHalf o;
    const double xy[11][2] = {{0, 0},
                              {0, 0},
                              {0, h},
                              {chamfer, d / 2},
                              {stepAt, d / 2},
                              {stepAt, stepD / 2},
                              {length - stepEnd, stepD / 2},
                              {length - stepEnd, d / 2},
                              {length - chamfer, d / 2},
                              {length, h},
                              {length, 0}};
    for (int i = 1; i <= 10; ++i) o.k[i] = at(p, xy[i][0], xy[i][1]);
    return o;
}

void outlineLines(OuterHalf& o) {
    for (int i = 1; i < 10; ++i) o.lines.push_back(line(o.k[i], o.k[i + 1]));
}

// The ends of the centre line, 3 beyond both end faces.
CentreEnds hollowShaftCentreEnds(int32_t p, double length) { return {at(p, -3, 0), at(p, length + 3, 0)}; }

// The centre line in font 5 and width 2; the defaults stay so.
int32_t axisCentreLine(const CentreEnds& e) {
    setDefaults(kCentreFont, kCentreWidth);
    return line(e.from, e.to);
}

int32_t contourOf(std::vector<int32_t> ids) {
    int32_t n = static_cast<int32_t>(ids.size()), mode = kConstruction;
    return CTRGEN(&n, ids.data(), &mode);
}

}  // namespace

void IVTAW4KT_VIEW21(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10) {
    setDefaults(*font, *width);
    OuterHalf o = outerHalf(*point, *a4, *a5, *a6, *a7, *a8, *a9, *a10);
    int32_t below[4];
    const double xs[4] = {*a5, *a7, *a9 - *a10, *a9 - *a5};
    for (int i = 0; i < 4; ++i) below[i] = at(*point, xs[i], -*a4 / 2);
    CentreEnds ends = hollowShaftCentreEnds(*point, *a9);
    int32_t axis = line(o.k[1], o.k[10]);
    outlineLines(o);

    int32_t g1 = openGroup();
    int32_t upper = gather(o.lines);
    mirror(upper, axis);
    closeGroup(g1);
    contourSilhouette(g1);

    int32_t g2 = openGroup();
    const int edgeTops[4] = {3, 4, 7, 8};
    for (int i = 0; i < 4; ++i) line(o.k[edgeTops[i]], below[i]);
    axisCentreLine(ends);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVTAW4KT_VIEW22(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                     double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                     double* a15, double* a16, double* a17, double* a18, double* a19) {
    setDefaults(*font, *width);
    const int32_t p = *point;
    const double L = *a9, r = *a19 / 2, m = r + std::tan(*a13 * kDegToRad) * *a12;
    OuterHalf o = outerHalf(p, *a4, *a5, *a6, *a7, *a8, *a9, *a10);
    // The bore profile B1 .. B16, left to right.
    const double bore[16][2] = {{0, m},
                                {*a12, r},
                                {*a14 - *a15, r},
                                {*a14 - *a15, *a16 / 2},
                                {*a14, *a16 / 2},
                                {*a14, r},
                                {*a18, r},
                                {*a18, *a11 / 2},
                                {L - *a18, *a11 / 2},
                                {L - *a18, r},
                                {L - *a14, r},
                                {L - *a14, *a16 / 2},
                                {L - *a14 + *a15, *a16 / 2},
                                {L - *a14 + *a15, r},
                                {L - *a12, r},
                                {L, m}};
    int32_t b[16];
    for (int i = 0; i < 16; ++i) b[i] = at(p, bore[i][0], bore[i][1]);
    // The profile's corners in order; grooves of width 0 are none, their corners left out.
    std::vector<int> corners = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    // The inner-edge points below B2, B3, B6, B7, B10, B11, B14, B15 and at both ends.
    std::vector<int> edgeAt = {1, 2, 5, 6, 9, 10, 13, 14};
    if (*a15 == 0) {
        corners = {0, 1, 2, 6, 7, 8, 9, 10, 14, 15};
        edgeAt = {1, 2, 6, 9, 10, 14};
    }
    // Corners at one place are one corner, and a step out and back along one line (a middle relief
    // of no length, V(11) at half the shaft's length) is none: a side of no length or one drawn
    // twice breaks the hatched section's contour.
    auto same = [&bore](int a, int c) { return bore[a][0] == bore[c][0] && bore[a][1] == bore[c][1]; };
    std::vector<int> kept;
    for (int c : corners) {
        if (!kept.empty() && same(kept.back(), c)) continue;
        if (kept.size() >= 2 && same(kept[kept.size() - 2], c)) {
            kept.pop_back();
            continue;
        }
        kept.push_back(c);
    }
    corners = kept;
    const double edge = *a17 / 2;
    std::vector<int32_t> t;
    for (int i : edgeAt) t.push_back(at(p, bore[i][0], edge));
    int32_t t0 = at(p, 0, edge), t9 = at(p, L, edge);
    CentreEnds ends = hollowShaftCentreEnds(p, L);
    int32_t axis = line(o.k[1], o.k[10]);

    int32_t g1 = openGroup();
    outlineLines(o);
    closeGroup(g1);
    int32_t g1m = mirror(g1, axis);
    int32_t c1 = contourOf({g1, g1m});
    silhouette(c1);

    auto profile = [&] {
        for (size_t i = 0; i + 1 < corners.size(); ++i) line(b[corners[i]], b[corners[i + 1]]);
    };
    int32_t g2 = openGroup();
    profile();
    for (size_t i = 0; i < edgeAt.size(); ++i) line(b[edgeAt[i]], t[i]);
    if (edge != 0) line(t0, t9);  // the keyway's edge; none without a keyway
    closeGroup(g2);
    int32_t g2m = mirror(g2, axis);

    int32_t centre = axisCentreLine(ends);
    setDefaults(*font, *width);

    int32_t g3 = openGroup();
    line(o.k[1], b[0]);
    profile();
    line(b[15], o.k[10]);
    closeGroup(g3);
    int32_t g3m = mirror(g3, axis);
    int32_t c2 = contourOf({g3, g3m});

    int32_t system = LCSGEN(&o.k[1], &o.k[10], &o.k[2]);
    int32_t boundary[2] = {c1, c2}, two = 2, mode = kConstruction;
    double hatch[3] = {45, L / 25, 1};
    int32_t h = HATGEN(&two, boundary, hatch, &system, &mode);
    fixAll({g1, g1m, g2, g2m});
    fix(centre);
    fix(h);
}

void W4GrooveSlitEdges(int32_t point, const Values& v) {
    if (!W4KeywayCuts(v(16), v(17), v(18))) return;
    const double x1 = v(24), x2 = v(13) - v(19), rg = 0.5 * v(25), b = 0.5 * v(16), depth = v(17) - 0.5 * v(18);
    // Slit in the groove alone: past the groove's circle, inside the ends' (past those too, the
    // keyway leaves no bottom anywhere).
    const double corner = std::hypot(b, depth);
    // Slit at the ends, the keyway closed in a step wider than the shaft: its bottom ends at the
    // step's faces.
    const bool raisedHolds = x1 < x2 && v(25) > v(20) && depth > 0.5 * v(20) && corner < rg;
    if (!raisedHolds && (!(x1 < x2 && v(25) < v(20)) || !(corner > rg && corner < 0.5 * v(20)))) return;
    // The strip beyond the bottom, inside the groove's circle, V(16)/2 wide at most.
    const double strip = !raisedHolds && depth < rg ? std::sqrt(rg * rg - depth * depth) : 0;
    std::vector<std::pair<int32_t, int32_t>> ends;
    for (double x : {x1, x2}) {
        if (strip == 0) {
            ends.push_back({at(point, x, -b), at(point, x, b)});
            continue;
        }
        for (double s : {-1.0, 1.0}) ends.push_back({at(point, x, s * strip), at(point, x, s * b)});
    }
    if (strip != 0)
        for (double s : {-1.0, 1.0}) ends.push_back({at(point, x1, s * strip), at(point, x2, s * strip)});
    int32_t g = openGroup();
    for (auto [a, c] : ends) line(a, c);
    closeGroup(g);
    fix(g);
}

// How far a keyway's bottom must lie beyond the end faces' circle to break it (the kernel's
// tolerance): nearer, the circle is drawn whole.
constexpr double kKeywayPastEnds = 0.001;

void IVTAW4KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                    double* a8, double* a9, double* a10, double* a11) {
    setDefaults(*font, *width);
    int32_t k1 = *point;
    const double flank = *a5 / 2 - *a6, w = *a7 / 2, rBore = *a5 / 2;
    // The mouth chamfer's ends lie this far further out along -x than the bore's.
    const double back = std::tan(*a11 * kDegToRad) * *a10;
    int32_t n = normalAt(k1);
    // The keyway's corners and where its sides meet the bore and the mouth chamfer; a keyway of
    // width 0 is none, and one inside the bore cuts nothing: the bore and its mouth chamfer are
    // whole circles.
    const bool keyway = W4KeywayCuts(*a7, *a6, *a5);
    int32_t k2 = 0, k3 = 0, i1 = 0, i2 = 0, k6 = 0, k7 = 0;
    if (keyway) {
        k2 = at(k1, flank, w);
        k3 = at(k1, flank, -w);
        int32_t k4 = at(k1, 0, w), k5 = at(k1, 0, -w);
        int32_t boreCircle = circle(rBore, n);
        i1 = crossing(line(k2, k4), boreCircle);
        i2 = crossing(line(k3, k5), boreCircle);
        double x0 = 0, y0 = 0, z0 = 0, x = 0, y = 0, z = 0;
        CARPNT(&k1, &x0, &y0, &z0);
        CARPNT(&i2, &x, &y, &z);
        k6 = at(k1, x - x0 - back, y - y0);
        CARPNT(&i1, &x, &y, &z);
        k7 = at(k1, x - x0 - back, y - y0);
    }

    // A keyway whose bottom lies past the outside slits the wall open (the shaft without a model):
    // the outline runs round the outside from one side of the keyway to the other and back round
    // the bore, and no bottom is left.
    // Where the keyway's sides cross a circle about the axis of the radius: (upper, lower).
    auto keywaySidesOn = [&](double r) {
        const int32_t c = circle(r, n);
        const int32_t upper = crossing(line(k2, at(k1, 0, w)), c);
        const int32_t lower = crossing(line(k3, at(k1, 0, -w)), c);
        return std::pair{upper, lower};
    };
    const double rOut = *a4 / 2;
    const bool slit = keyway && -flank > rOut + kKeywayPastEnds;
    int32_t o1 = 0, o2 = 0;
    if (slit) std::tie(o1, o2) = keywaySidesOn(rOut);
    int32_t g1 = openGroup();
    if (slit) {
        arc(rOut, o2, o1, n);
        line(o1, i1);
        arc(rBore, i2, i1, n);
        line(i2, o2);
    } else {
        circle(rOut, n);
    }
    closeGroup(g1);
    contourSilhouette(g1);

    // The end faces' circle inside the chamfers, broken by a keyway whose bottom lies beyond it
    // (the keyway runs out through the chamfers there): the arc between the keyway's sides.
    const double r0 = *a4 / 2 - std::tan(*a9 * kDegToRad) * *a8;
    const bool broken = keyway && -flank > r0 + kKeywayPastEnds;
    int32_t j1 = 0, j2 = 0;
    if (broken) std::tie(j1, j2) = keywaySidesOn(r0);
    int32_t g2 = openGroup();
    if (broken)
        arc(r0, j2, j1, n);
    else
        circle(r0, n);
    if (slit) {
        arc(rBore + back, k6, k7, n);
    } else if (keyway) {
        arc(rBore, i2, i1, n);
        arc(rBore + back, k6, k7, n);
        line(k2, k3);
        line(k2, i1);
        line(k3, i2);
    } else {
        circle(rBore, n);
        circle(rBore + back, n);
    }
    closeGroup(g2);
    centreLine(k1, *a4 / 2 + 3, *a4 / 2 + 3, 2);
    fixAll({g1, g2});
}

void W4RaisedStepEndView(int32_t point, const Values& v) {
    if (!(v(24) < v(13) - v(19) && v(25) > v(20))) return;
    const double rs = 0.5 * v(25), w = 0.5 * v(16), flank = 0.5 * v(18) - v(17);
    const int32_t n = normalAt(point);
    // The keyway slitting the ends open (its bottom past the shaft's outside): its bottom and its
    // sides from the outside on seen on the step's face where the step holds it, or the step slit
    // open as well.
    const bool keyway = W4KeywayCuts(v(16), v(17), v(18)), endsSlit = keyway && -flank > 0.5 * v(20) + kKeywayPastEnds;
    const bool slit = keyway && -flank > rs + kKeywayPastEnds;
    int32_t q1 = 0, q2 = 0, o1 = 0, o2 = 0;
    if (endsSlit) {
        const int32_t k2 = at(point, flank, w), k3 = at(point, flank, -w);
        const int32_t outside = circle(0.5 * v(20), n);
        const int32_t side1 = line(k2, at(point, 0, w)), side2 = line(k3, at(point, 0, -w));
        o1 = crossing(side1, outside);
        o2 = crossing(side2, outside);
        if (slit) {
            const int32_t step = circle(rs, n);
            q1 = crossing(side1, step);
            q2 = crossing(side2, step);
        } else {
            q1 = k2;
            q2 = k3;
        }
    }
    // The step's whole circle is the view's outline.
    int32_t g = openGroup();
    if (slit)
        arc(rs, q2, q1, n);
    else
        circle(rs, n);
    closeGroup(g);
    if (!slit) contourSilhouette(g);
    fix(g);
    if (!endsSlit) return;
    int32_t edges = openGroup();
    line(o1, q1);
    line(o2, q2);
    if (!slit) line(q1, q2);
    closeGroup(edges);
    fix(edges);
}

}  // namespace tivrend::ta
