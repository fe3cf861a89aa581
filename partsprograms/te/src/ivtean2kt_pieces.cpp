// IVTEAN2KT view pieces: the shaft in the side view and the plans (PART1 for the _B views, PART2
// for the plain ones) and the shaft end with its octagonal boss in the shaft-side end view. Each
// draws relative to the reference point, the centre of the shaft's end face.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtean2kt.h"
#include "te_view_groups.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

// The x of the end arc's crossing with the axis: the arc of radius r through the points +-w/2.
double endArcReach(const char* piece, double r, double halfWidth, const char* rName, const char* wName) {
    if (!(halfWidth <= r))
        Refuse(piece, std::string("the end-arc radius ") + rName + " = " + Num(r) + " is less than " + wName +
                          "/2 = " + Num(halfWidth));
    return r - std::sqrt(r * r - halfWidth * halfWidth);
}

}  // namespace

void IVTEAN2KT_VIEW236_PART1(int32_t* a1, int32_t* a2, int32_t* a3, int32_t* a4, double* a5, double* a6, double* a7,
                             double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                             double* a15, double* a16) {
    setDefaults(*a3, *a2);
    const int32_t R = *a1;
    const double reach = endArcReach("IVTEAN2KT_VIEW236_PART1", *a13, *a6 / 2, "a13", "a6");
    const double face = *a11 - *a10, shoulder = *a11 - *a12, ribs = shoulder + *a16;
    const int32_t P1 = at(R, face, 0), L1 = line(R, P1);
    const int32_t P3 = at(R, face, *a5 / 2), P4 = at(R, shoulder, *a9 / 2), P5 = at(R, shoulder, *a8 / 2);
    const int32_t P6 = at(R, 0, *a7 / 2);
    const int32_t M1 = mirror(P6, L1), M2 = mirror(P5, L1), M3 = mirror(P4, L1), M4 = mirror(P3, L1);
    const int32_t P7 = at(R, face, *a9 / 2), L2 = line(P4, P7);
    const int32_t P8 = at(R, ribs, *a9 / 2 - *a16), L3 = line(P3, P8);
    const int32_t X1 = crossing(L3, L2), P9 = at(R, ribs, *a9 / 2);
    const int32_t M5 = mirror(X1, L1), M6 = mirror(P8, L1), M7 = mirror(P9, L1);
    const int32_t P10 = at(R, face, *a6 / 2), P11 = at(R, ribs, *a6 / 2);
    const int32_t M8 = mirror(P11, L1), M9 = mirror(P10, L1);
    const int32_t P12 = at(R, face + 0.8 * *a14, *a15), M10 = mirror(P12, L1);
    const int32_t P13 = at(R, ribs + reach, 0);

    const int32_t G1 = openGroup();
    polygon({P1, P3, X1, P4, P5, P6, M1, M2, M3, M5, M4, P1});
    closeGroup(G1);
    const int32_t G2 = openGroup();
    line(M2, P5);
    if (*a4 == 1) line(M7, P9);
    line(X1, P8);
    line(M5, M6);
    line(P10, P11);
    line(M9, M8);
    const int32_t A1 = arcThrough(M8, P13, P11);
    const int32_t L10 = line(P11, P12), L11 = line(P12, P8);
    const int32_t F1 = fillet(L10, L11, *a14);
    const int32_t L12 = line(M8, M10), L13 = line(M10, M6);
    const int32_t F2 = fillet(L12, L13, *a14);
    emphasise({F1, F2, A1});
    emphasise({L11, L10, L13, L12});
    closeGroup(G2);
    silhouette(G1);
    fixAll({G1, G2});
}

void IVTEAN2KT_VIEW236_PART2(int32_t* a1, int32_t* a2, int32_t* a3, double* a4, double* a5, double* a6, double* a7,
                             double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                             double* a15, double* a16, double* a17, double* a18, double* a19, double* a20) {
    setDefaults(*a3, *a2);
    const int32_t R = *a1;
    const double reach = endArcReach("IVTEAN2KT_VIEW236_PART2", *a16, *a10 / 2, "a16", "a10");
    const double face = *a14 - *a13, shoulder = *a14 - *a15, ribs = shoulder + *a19, run = *a15 - *a13;
    auto slope = [&](double degrees) { return run * std::tan(degrees * kDegToRad); };
    const int32_t P1 = at(R, face, 0), L1 = line(R, P1);
    const int32_t P3 = at(R, face, *a9 / 2), P4 = at(R, shoulder, *a12 / 2), P5 = at(R, shoulder, *a11 / 2);
    const int32_t P6 = at(R, 0, *a11 / 2);
    const int32_t M1 = mirror(P6, L1), M2 = mirror(P5, L1), M3 = mirror(P4, L1), M4 = mirror(P3, L1);
    const int32_t P7 = at(P4, run, slope(*a4)), L2 = line(P4, P7);
    const int32_t P8 = at(R, ribs, *a12 / 2 - *a12 / 60), L3 = line(P3, P8);
    const int32_t X1 = crossing(L3, L2), M5 = mirror(X1, L1), M6 = mirror(P8, L1);
    const int32_t P9 = at(R, face, *a10 / 2), P10 = at(R, ribs, *a10 / 2);
    const int32_t M7 = mirror(P10, L1), M8 = mirror(P9, L1);
    const int32_t P11 = at(R, face + 0.4 * *a17, *a18);
    mirror(P11, L1);
    const int32_t P12 = at(R, ribs + reach, 0);
    const int32_t L4 = line(P8, P11), L5 = line(P10, P11);
    const int32_t P13 = at(R, shoulder, *a8), P14 = at(P13, run, slope(*a5));
    const int32_t P15 = at(R, shoulder, *a7), P16 = at(P15, run, slope(*a6));
    const int32_t M10 = mirror(P13, L1), M11 = mirror(P14, L1), M12 = mirror(P15, L1), M13 = mirror(P16, L1);
    const int32_t L6 = line(P13, P14), L7 = line(P15, P16);
    // Each rib's edge runs from where it meets the shoulder's edge line; one that would meet it
    // before the shoulder's start face (a shoulder at the shaft's end) starts on that face.
    const double corner[2] = {face + 0.4 * *a17, *a18};
    const auto ribEdgeStart = [&](int32_t lRib, int32_t lEdge, double fromY, double edgeY, double degrees) {
        const double k = (corner[1] - fromY) / (corner[0] - ribs), t = std::tan(degrees * kDegToRad);
        const double x = (edgeY - t * shoulder - fromY + k * ribs) / (k - t);
        if (!(corner[0] != ribs && k != t && x < shoulder)) return crossing(lRib, lEdge);
        return at(R, shoulder, fromY + k * (shoulder - ribs));
    };
    const int32_t X2 = ribEdgeStart(L4, L6, *a12 / 2 - *a12 / 60, *a8, *a5);
    const int32_t X3 = ribEdgeStart(L5, L7, *a10 / 2, *a7, *a6);
    const int32_t M14 = mirror(X3, L1), M15 = mirror(X2, L1);
    int32_t L8 = line(M11, M4), L9 = line(M13, M4), L10 = line(P14, P3), L11 = line(P16, P3);

    const int32_t G1 = openGroup();
    polygon({P1, P3, X1, P4, P5, P6, M1, M2, M3, M5, M4, P1});
    closeGroup(G1);
    const int32_t G2 = openGroup();
    line(P5, M2);
    line(X1, P8);
    line(M5, M6);
    line(P9, P10);
    line(M8, M7);
    const int32_t A1 = arcThrough(M7, P12, P10);
    const int32_t L17 = line(P13, P14), L18 = line(P15, P16), L19 = line(M12, M13), L20 = line(M10, M11);
    const int32_t L21 = line(P10, X3), L22 = line(X2, P8), L23 = line(M7, M14), L24 = line(M15, M6);
    emphasise({A1});
    emphasise({L22, L21, L24, L23});
    fillet(L17, L10, *a20);
    fillet(L18, L11, *a20);
    fillet(L19, L9, *a20);
    fillet(L20, L8, *a20);
    closeGroup(G2);
    silhouette(G1);
    fixAll({G1, G2});
}

namespace {

// The shaft end with a shoulder reaching past the boss's flats or its corner chamfers: the
// shoulder's cross (arms a7 and a8 wide out to its circle, their inner corners rounded by a9)
// stands in front of the ribs and the boss and hides what lies behind it; the boss's outline and
// the rib sides (from the circle out to the flats' ends) show only where they pass beside the
// arms or beyond the circle.
void shoulderOverBoss(int32_t R, double across, double flat, double shoulder, double armX, double armY, double corner,
                      double shaft) {
    const double r = shoulder / 2, H = across / 2, e = flat / 2, u = armX / 2, w = armY / 2, f = corner;
    const auto hidden = [&](double x, double y) {
        if (std::hypot(x, y) >= r) return false;
        const double ax = std::fabs(x), ay = std::fabs(y);
        if (ax <= u || ay <= w) return true;
        return ax < u + f && ay < w + f && std::hypot(ax - u - f, ay - w - f) > f;
    };
    struct Run {
        double x0, y0, x1, y1;
    };
    std::vector<Run> runs;
    // The parts of the segment from (x0, y0) to (x1, y1) that the shoulder leaves in sight, split
    // where it crosses the circle, the arms' sides and the corners' roundings.
    const auto clip = [&](double x0, double y0, double x1, double y1) {
        const double dx = x1 - x0, dy = y1 - y0;
        std::vector<double> ts{0, 1};
        const auto onCircle = [&](double cx, double cy, double radius) {
            const double a = dx * dx + dy * dy, b = 2 * (dx * (x0 - cx) + dy * (y0 - cy)),
                         c = (x0 - cx) * (x0 - cx) + (y0 - cy) * (y0 - cy) - radius * radius, d = b * b - 4 * a * c;
            if (a <= 0 || d < 0) return;
            for (double sign : {-1.0, 1.0}) ts.push_back((-b + sign * std::sqrt(d)) / (2 * a));
        };
        onCircle(0, 0, r);
        for (double sx : {-1.0, 1.0}) {
            for (double x : {u, u + f})
                if (dx != 0) ts.push_back((sx * x - x0) / dx);
            for (double y : {w, w + f})
                if (dy != 0) ts.push_back((sx * y - y0) / dy);
            for (double sy : {-1.0, 1.0}) onCircle(sx * (u + f), sy * (w + f), f);
        }
        std::erase_if(ts, [](double t) { return !(t >= 0 && t <= 1); });
        std::sort(ts.begin(), ts.end());
        const double length = std::hypot(dx, dy);
        double from = -1;
        for (size_t i = 0; i + 1 < ts.size(); ++i) {
            const double m = (ts[i] + ts[i + 1]) / 2;
            const bool seen = (ts[i + 1] - ts[i]) * length > kKernelTolerance && !hidden(x0 + m * dx, y0 + m * dy);
            if (seen && from < 0) from = ts[i];
            if (!seen && from >= 0 && (ts[i + 1] - ts[i]) * length > kKernelTolerance) {
                runs.push_back({x0 + from * dx, y0 + from * dy, x0 + ts[i] * dx, y0 + ts[i] * dy});
                from = -1;
            }
        }
        if (from >= 0) runs.push_back({x0 + from * dx, y0 + from * dy, x1, y1});
    };
    // The boss's outline, then the rib sides.
    const double octagon[9][2] = {{e, H}, {H, e}, {H, -e}, {e, -H}, {-e, -H}, {-H, -e}, {-H, e}, {-e, H}, {e, H}};
    for (int i = 0; i < 8; ++i) clip(octagon[i][0], octagon[i][1], octagon[i + 1][0], octagon[i + 1][1]);
    const size_t outline = runs.size();
    const double h = std::sqrt(std::max(0.0, r * r - e * e));
    for (double sx : {-1.0, 1.0})
        for (double sy : {-1.0, 1.0}) {
            clip(sx * e, sy * h, sx * e, sy * H);
            clip(sx * h, sy * e, sx * H, sy * e);
        }
    const double yc = std::sqrt(r * r - u * u), xc = std::sqrt(r * r - w * w);
    const int32_t V1 = normalAt(R);
    std::vector<std::pair<int32_t, int32_t>> seen;
    for (const Run& run : runs) seen.emplace_back(at(R, run.x0, run.y0), at(R, run.x1, run.y1));
    // The cross: the arms' arcs counter-clockwise, each quadrant's two sides meeting at its corner.
    const int32_t top[2] = {at(R, u, yc), at(R, -u, yc)}, left[2] = {at(R, -xc, w), at(R, -xc, -w)};
    const int32_t bottom[2] = {at(R, -u, -yc), at(R, u, -yc)}, right[2] = {at(R, xc, -w), at(R, xc, w)};
    int32_t sides[4][3];
    const double quadrants[4][2] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    for (int q = 0; q < 4; ++q) {
        const double sx = quadrants[q][0], sy = quadrants[q][1];
        sides[q][0] = at(R, sx * u, sy * yc);
        sides[q][1] = at(R, sx * u, sy * w);
        sides[q][2] = at(R, sx * xc, sy * w);
    }
    const int32_t G = openGroup();
    circle(shaft / 2, V1);
    arc(r, top[0], top[1], V1);
    arc(r, left[0], left[1], V1);
    arc(r, bottom[0], bottom[1], V1);
    arc(r, right[0], right[1], V1);
    for (const auto& side : sides) fillet(line(side[2], side[1]), line(side[1], side[0]), corner);
    std::vector<int32_t> boss;
    for (size_t i = 0; i < seen.size(); ++i) {
        const int32_t l = line(seen[i].first, seen[i].second);
        if (i < outline) boss.push_back(l);
    }
    if (!boss.empty()) emphasise(boss);
    closeGroup(G);
    fix(G);
}

}  // namespace

void IVTEAN2KT_VIEW4_PART1(int32_t* a1, int32_t* a2, int32_t* a3, double* a4, double* a5, double* a6, double* a7,
                           double* a8, double* a9, double* a10, double* a11) {
    setDefaults(*a3, *a2);
    const int32_t R = *a1;
    if (*a6 > std::min(*a4, (*a4 + *a5) / std::sqrt(2.0))) {
        shoulderOverBoss(R, *a4, *a5, *a6, *a7, *a8, *a9, *a11);
        return;
    }
    const double r = *a6 / 2;
    const int32_t V1 = normalAt(R);
    const int32_t L1 = line(at(R, 0, *a4 / 2), at(R, 0, -*a4 / 2));
    const int32_t P4 = at(R, *a4 / 2, 0), L2 = line(P4, mirror(P4, L1));
    const int32_t C1 = circle(r, V1);
    const int32_t P5 = at(R, *a5 / 2, *a4 / 2), P6 = at(R, *a5 / 2, 0), P7 = at(R, *a4 / 2, *a5 / 2);
    const int32_t P8 = at(R, 0, *a5 / 2);
    const int32_t L3 = line(P7, P8), L4 = line(P5, P6);
    const int32_t X1 = crossing(L4, C1), X2 = crossing(L3, C1);
    const int32_t L5 = line(at(R, *a7 / 2, *a4 / 2), at(R, *a7 / 2, 0));
    const int32_t L6 = line(at(R, 0, *a8 / 2), at(R, *a4 / 2, *a8 / 2));
    const int32_t X3 = crossing(L5, C1), X4 = crossing(L6, C1), X5 = crossing(L6, L5);
    // The quadrant's points mirrored below (M2..M8), then both halves to the left.
    const int32_t quadrant[7] = {P7, P5, X2, X4, X5, X3, X1};
    int32_t M[29] = {};
    for (int i = 0; i < 7; ++i) M[2 + i] = mirror(quadrant[i], L2);
    const int order[7] = {3, 2, 8, 7, 6, 5, 4};
    for (int i = 0; i < 7; ++i) M[9 + i] = mirror(M[order[i]], L1);
    for (int i = 0; i < 7; ++i) M[16 + i] = mirror(quadrant[i], L1);
    const int32_t ends[8][2] = {{X3, X1},       {X2, X4},       {M[5], M[4]},   {M[8], M[7]},
                                {M[12], M[11]}, {M[15], M[14]}, {M[19], M[18]}, {M[22], M[21]}};
    int32_t A[8];
    for (int i = 0; i < 8; ++i) A[i] = arc(r, ends[i][0], ends[i][1], V1);
    const int32_t P13 = at(X4, *a5, *a5), P14 = at(X3, *a5, *a5);
    const int32_t L9 = line(P5, P7);
    const int32_t X6 = crossing(line(X3, P14), L9), X7 = crossing(line(X4, P13), L9);
    M[23] = mirror(X7, L2);
    M[24] = mirror(X6, L2);
    M[25] = mirror(M[24], L1);
    M[26] = mirror(M[23], L1);
    M[27] = mirror(X7, L1);
    M[28] = mirror(X6, L1);

    // The roundings between each rib side and the shoulder's circle cross the diagonal into the
    // other rib where r + V(50) < sqrt(2) (V(18)/2 + V(50)): then the rib sides run sharp from the
    // circle out to the boss. Between the arms (a7 and a8 wide) the ribs' start faces show: each
    // rib's top starts at h, where its sides meet the circle, out to its side; where h lies inside
    // the other rib (V(18)/2 past r/sqrt(2)) the two start edges meet at (h, h) and the rib tops
    // meet along the diagonals from there out to the sides' corner. Parts behind an arm are hidden.
    const double e = *a5 / 2, h = std::sqrt(std::max(0.0, r * r - e * e)), u = *a7 / 2, w = *a8 / 2;
    const bool rounded = r + *a10 >= std::sqrt(2.0) * (e + *a10);
    std::vector<std::pair<int32_t, int32_t>> edges;
    if (!rounded) {
        const bool overlap = h < e, creaseSeen = overlap && std::max({h, u, w}) < e;
        const double m = std::max({h, u, w}), fromX = overlap ? std::max(u, h) : u,
                     fromY = overlap ? std::max(w, h) : w;
        for (const double sx : {1.0, -1.0})
            for (const double sy : {1.0, -1.0}) {
                if (creaseSeen) edges.emplace_back(at(R, sx * m, sy * m), at(R, sx * e, sy * e));
                if (h > w && fromX < e) edges.emplace_back(at(R, sx * fromX, sy * h), at(R, sx * e, sy * h));
                if (h > u && fromY < e) edges.emplace_back(at(R, sx * h, sy * fromY), at(R, sx * h, sy * e));
            }
    }

    const int32_t G = openGroup();
    circle(*a11 / 2, V1);
    emphasise({polygon({P5, P7, M[2], M[3], M[9], M[10], M[16], M[17], P5})});
    arc(r, X3, M[21], V1);
    arc(r, M[5], X4, V1);
    arc(r, M[12], M[7], V1);
    arc(r, M[19], M[14], V1);
    const int32_t s1 = line(X1, P5), c1a = line(X5, X3), c1b = line(X4, X5), s2 = line(P7, X2);
    const int32_t s3 = line(M[4], M[2]), c2a = line(M[6], M[5]), c2b = line(M[7], M[6]), s4 = line(M[3], M[8]);
    const int32_t s5 = line(M[11], M[9]), c3a = line(M[13], M[12]), c3b = line(M[14], M[13]);
    const int32_t s6 = line(M[10], M[15]), s7 = line(M[18], M[16]), c4a = line(M[20], M[19]);
    const int32_t c4b = line(M[21], M[20]), s8 = line(M[17], M[22]);
    fillet(c1b, c1a, *a9);
    fillet(c2b, c2a, *a9);
    fillet(c3b, c3a, *a9);
    fillet(c4b, c4a, *a9);
    if (rounded) {
        fillet(A[0], s1, *a10);
        fillet(s2, A[1], *a10);
        fillet(A[2], s3, *a10);
        fillet(s4, A[3], *a10);
        fillet(A[4], s5, *a10);
        fillet(s6, A[5], *a10);
        fillet(A[6], s7, *a10);
        fillet(s8, A[7], *a10);
    } else {
        for (const auto& [from, to] : edges) line(from, to);
    }
    line(X3, X6);
    line(X4, X7);
    line(M[5], M[23]);
    line(M[7], M[24]);
    line(M[12], M[25]);
    line(M[14], M[26]);
    line(M[19], M[27]);
    line(M[21], M[28]);
    closeGroup(G);
    fix(G);
}

}  // namespace tivrend::te
