// IVTOAN1KT1 views 2 and 7: the housing face with the central circle, the diagonal band and the
// strips mirrored into the four quadrants, and by the variant code the six threaded holes on the
// hole circle and the tapped holes of the upper and lower faces.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt1_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "to_construction.h"
#include "to_notched_face.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

constexpr double kSingle1p3 = 1.2999999523162842;

// The half chord of a circle of radius r at the distance d from its centre; refused where the
// chord's line misses the circle.
double halfChord(double r, double d, const char* what) {
    const double q = r * r - d * d;
    if (!(q >= 0))
        Refuse("IVTOAN1KT1_VIEW27", std::string(what) + " does not meet the central circle of diameter " + Num(2 * r));
    return std::sqrt(q);
}

using XY = std::pair<double, double>;

// The housing's upper left edge as the band's lines meet it, `top` the bosses' top and `edge` the
// edge beside them (the lower bosses' bottom and the lower edge in the lower half, drawn mirrored):
// from the housing's left part up the left boss's outer flank, over its top, down its inner flank
// and on between the bosses.
std::vector<XY> bandEdge(const Values& v, double top, double edge) {
    const double u = v(36) - v(40) + v(94), boss = (v(52) - v(51) + v(35)) / 2;
    return {
        {u, edge}, {-v(25) - v(35) / 2, top}, {-v(25) + v(35) / 2, top}, {-v(25) + boss, edge}, {v(25) - boss, edge}};
}

// The housing's edge above x, or nothing where the edge does not run over x.
std::optional<double> edgeAbove(const std::vector<XY>& e, double x) {
    for (size_t i = 0; i + 1 < e.size(); ++i) {
        const auto [x0, y0] = e[i];
        const auto [x1, y1] = e[i + 1];
        if (std::min(x0, x1) <= x && x <= std::max(x0, x1))
            return x0 == x1 ? std::max(y0, y1) : y0 + (y1 - y0) * (x - x0) / (x1 - x0);
    }
    return std::nullopt;
}

// Where the band's line from a by the face circle towards its turn b ends: at the turn where it
// lies within the housing (the line turns upright there), else where the line leaves the housing
// over the edge `e` on its way (it may start beyond the edge, where the face circle stands out of
// it). A line that stands beyond the edge all the way from the face circle to its turn lies on
// none of the housing's face: it is not drawn.
struct BandEnd {
    enum Kind { kTurns, kExits, kBeyond } kind;
    XY at;
    bool turns() const { return kind == kTurns; }
    bool drawn() const { return kind != kBeyond; }
};

BandEnd bandEnd(const std::vector<XY>& e, XY a, XY b, const std::string& what) {
    const std::optional<double> above = edgeAbove(e, b.first);
    if (above && b.second < *above) return {BandEnd::kTurns, b};
    double last = -1;
    const double dx = b.first - a.first, dy = b.second - a.second;
    for (size_t i = 0; i + 1 < e.size(); ++i) {
        const double ex = e[i + 1].first - e[i].first, ey = e[i + 1].second - e[i].second;
        const double d = dx * ey - dy * ex;
        if (d == 0) continue;
        const double wx = e[i].first - a.first, wy = e[i].second - a.second;
        const double s = (wx * ey - wy * ex) / d, r = (wx * dy - wy * dx) / d;
        if (s > 0 && s <= 1 && r >= 0 && r <= 1) last = std::max(last, s);
    }
    if (last > 0) return {BandEnd::kExits, XY{a.first + last * dx, a.second + last * dy}};
    const std::optional<double> start = edgeAbove(e, a.first);
    if (above && start && a.second >= *start) return {BandEnd::kBeyond, b};
    Refuse("IVTOAN1KT1_VIEW27", what + " = " + Num(b.first) + ", " + Num(b.second) +
                                    " from the axis, stands beyond the housing's edge without meeting it");
}

// The band's three lines in the upper left quarter, from the face circle to their turns: the inner
// lines x + y = -2h and 2h turning at V(36) - V(40) + V(94) + V(49) and that + V(48), the second
// outer line from 1.3 V(49) beyond the second inner one's circle point, turning at that + V(49).
struct BandLines {
    XY inner1, turn1, inner2, turn2, outer, turn3;
};

BandLines bandLines(const Values& v) {
    const double R = v(13) / 2, h = kSingle0p7071 * v(48) / 2, c = kSingle0p7071 * (v(49) + v(48) / 2);
    const double t = halfChord(R / std::sqrt(2.0), h, ("the diagonal band of width V(48) = " + Num(v(48))).c_str());
    const double u = v(36) - v(40) + v(94), x31 = u + v(49), x88 = x31 + v(48), x90 = x88 + v(49);
    return {{-h - t, -h + t},   {x31, -2 * h - x31},          {h - t, h + t},
            {x88, 2 * h - x88}, {h - t, h + t + 1.3 * v(49)}, {x90, 2 * c - x90}};
}

// Each line's end, in the upper half (`top`, `edge`: V(37), V(43)) or the lower one (V(38),
// V(39)).
std::array<BandEnd, 3> bandEnds(const Values& v, double top, double edge, const char* half) {
    const std::vector<XY> e = bandEdge(v, top, edge);
    const BandLines b = bandLines(v);
    const std::string line = std::string("with ") + half + ", the diagonal band's ";
    return {
        bandEnd(e, b.inner1, b.turn1, line + "first inner line, turning upright at x = V(36) - V(40) + V(94) + V(49)"),
        bandEnd(e, b.inner2, b.turn2,
                line + "second inner line, turning upright at x = V(36) - V(40) + V(94) + V(49) + V(48)"),
        bandEnd(e, b.outer, b.turn3,
                line + "second outer line, turning upright at x = V(36) - V(40) + V(94) + 2 V(49) + V(48)")};
}

void tappedHoles(int32_t w, int32_t f, int32_t a, int32_t b, int32_t axisA, int32_t axisB, double rotation,
                 const Values& v) {
    double E = v(74), S = kSingle0p8 * v(74), K = v(73), L = kSingle1p2 * v(73), alpha = 120, turn = rotation;
    for (auto [hole, axis] : {std::pair{a, axisA}, std::pair{b, axisB}}) {
        int32_t g = 0, p = hole;
        HEX_SIDE_VIEW(&w, &f, &p, &E, &S, &K, &L, &alpha, &turn, &g);
        fix(g);
        centreLine(axis, 0, v(73), 3);
    }
}

// The edges the band's lines meet in the upper and the lower half, named with their values.
std::string upperEdges(const Values& v) {
    return "the bosses' top V(37) = " + Num(v(37)) + " and the upper edge V(43) = " + Num(v(43));
}
std::string lowerEdges(const Values& v) {
    return "the lower bosses' bottom V(38) = " + Num(v(38)) + " and the lower edge V(39) = " + Num(v(39));
}

}  // namespace

void RequireIVTOAN1KT1Band(const Values& v) {
    bandEnds(v, v(37), v(43), upperEdges(v).c_str());
    bandEnds(v, v(38), v(39), lowerEdges(v).c_str());
}

void IVTOAN1KT1_VIEW27(const An1View& call) {
    const Values& v = call.r.v;
    auto V = [&](int32_t k) { return v(k); };
    const int32_t w = call.r.width, f = call.r.font, P = *call.anchor;
    const double R = V(13) / 2;
    const double s = halfChord(R, V(22) / 2, ("the strip of width V(22) = " + Num(V(22))).c_str());
    const double u = V(36) - V(40) + V(94), c = kSingle0p7071 * (V(49) + V(48) / 2), h = kSingle0p7071 * V(48) / 2;
    // The band's inner lines x + y = -2h and 2h meet the circle at t along (-1, 1) from (-h, -h) and (h, h).
    const double t = halfChord(R / std::sqrt(2.0), h, ("the diagonal band of width V(48) = " + Num(V(48))).c_str());
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(P, x, y); };
    const int32_t N = normalAt(P);
    const double boss = (V(52) - V(51) + V(35)) / 2, g = (V(30) + V(29)) / 2;
    // The right part's upper edge V(61); one at or below the steps V(47) leaves the housing's edge
    // running on at V(47), as the coloured model builds it.
    const double upper = std::max(V(61), V(47));
    const std::vector<int32_t> outline = {Q(-V(40), V(94) - V(39)),
                                          Q(-V(40), V(43) - V(94)),
                                          Q(V(94) - V(40), V(43)),
                                          Q(u, V(43)),
                                          Q(-V(25) - V(35) / 2, V(37)),
                                          Q(-V(25) + V(35) / 2, V(37)),
                                          Q(-V(25) + boss, V(43)),
                                          Q(V(25) - boss, V(43)),
                                          Q(V(25) - V(35) / 2, V(37)),
                                          Q(V(25) + V(35) / 2, V(37)),
                                          Q(-u, upper),
                                          Q(V(41), upper),
                                          Q(V(41), -V(44)),
                                          Q(V(41) - V(50), -V(44)),
                                          Q(V(41) - V(27), -V(39)),
                                          Q(-u, -V(39)),
                                          Q(V(25) + V(35) / 2, -V(38)),
                                          Q(V(25) - V(35) / 2, -V(38)),
                                          Q(V(25) - boss, -V(39)),
                                          Q(-V(25) + boss, -V(39)),
                                          Q(-V(25) + V(35) / 2, -V(38)),
                                          Q(-V(25) - V(35) / 2, -V(38)),
                                          Q(u, -V(39)),
                                          Q(V(94) - V(40), -V(39))};
    auto O = [&](int n) { return outline[static_cast<size_t>(n - 3)]; };  // P3 .. P26
    const double x42 = V(41) - V(42), x31 = u + V(49), x88 = u + V(49) + V(48), x90 = u + 2 * V(49) + V(48);
    const double xL3 = V(65) - V(29) / 2;
    const int32_t P27 = Q(V(53) - V(40), V(43)), P28 = Q(V(53) - V(40), -V(39));
    const int32_t P31 = Q(x31, V(37));
    const int32_t P35 = Q(-g, V(47)), P36 = Q(g, V(47));
    // The right end's rise ends at the upper edge V(61), or cut at the right face where the
    // set-back V(42) is no longer than the rise (as the coloured model builds it); an upper edge at
    // or below the steps leaves no rise.
    const std::vector<UV> rise = RightEndRise(V(41), V(42), V(47), V(61));
    const int32_t P41 = Q(xL3, V(47)), P42 = Q(x42, V(47));
    const bool risen = rise.size() > 1;
    const int32_t P43 = risen ? Q(rise[1].u, rise[1].v) : 0;
    const int32_t P45 = Q(V(41) - V(54), -V(46)), P46 = Q(-g, -V(46)), P47 = Q(xL3, -V(46)), P49 = Q(g, -V(46));
    const int32_t P50 = Q(V(41) - V(54), -V(12) / 2), P51 = Q(V(41), -V(12) / 2), P52 = Q(V(41) - V(54), upper);
    const int32_t P53 = Q(V(41) - V(54), V(12) / 2), P54 = Q(V(41), V(12) / 2);
    const int32_t P55 = Q((V(29) - V(30)) / 2, V(47));
    const int32_t P56 = Q(-V(57) / 2, V(43)), P57 = Q(V(57) / 2, V(43)), P58 = Q((V(30) - V(29)) / 2, V(47));
    const int32_t P59 = Q((V(29) - V(30)) / 2, -V(46)), P60 = Q(-V(57) / 2, -V(39)), P61 = Q(V(57) / 2, -V(39));
    const int32_t P62 = Q((V(30) - V(29)) / 2, -V(46));
    const int32_t P63 = Q(-V(40), V(22) / 2), P64 = Q(x42, V(22) / 2), P65 = Q(-V(40), -V(22) / 2);
    const int32_t P66 = Q(x42, -V(22) / 2);
    const int32_t P67 = Q(-s, V(22) / 2), P68 = Q(-s, -V(22) / 2), P69 = Q(s, V(22) / 2), P70 = Q(s, -V(22) / 2);
    const int32_t P71 = Q(x42, -V(46));
    const int32_t P72 = Q(-V(22) / 2, V(47)), P73 = Q(-V(22) / 2, -V(46)), P74 = Q(V(22) / 2, V(47));
    const int32_t P75 = Q(V(22) / 2, -V(46));
    const int32_t P76 = Q(-V(22) / 2, s), P77 = Q(V(22) / 2, s), P78 = Q(-V(22) / 2, -s), P79 = Q(V(22) / 2, -s);
    const double x92 = V(53) - V(40);
    // The band's outer line x + y = -2c turns up at x = V(53) - V(40) to the edge's end P6 (L21);
    // where it leaves the housing's left part (its edge `edge` high from the chamfer V(94) at the
    // left end to P6, whence the boss's outer flank rises to the boss's top `boss` at x7) before it
    // reaches that line, it ends on the outline there and L21 is none.
    const double x7 = -V(25) - V(35) / 2;
    auto outerEnd = [&](double edge, double boss) -> std::optional<std::pair<double, double>> {
        const double k = -2 * c, top = std::min(edge, edge - V(94) + x92 + V(40));
        if (x92 > u || !(k - x92 > top)) return std::nullopt;
        if (k - edge > u) {
            const double run = (x7 - u) + (boss - edge), t = run > 0 ? (k - u - edge) / run : -1;
            if (!(t > 0 && t <= 1)) return std::nullopt;
            return std::pair{u + t * (x7 - u), edge + t * (boss - edge)};
        }
        if (k - edge >= V(94) - V(40)) return std::pair{k - edge, edge};
        return std::pair{(k - V(40) - edge + V(94)) / 2, (k + V(40) + edge - V(94)) / 2};
    };
    const auto upperEnd = outerEnd(V(43), V(37));
    const int32_t P92 = upperEnd ? Q(upperEnd->first, upperEnd->second) : Q(x92, -2 * c - x92);
    // The band's lines that meet the edge before their turn end there, and have no upright part;
    // those beyond the edge all the way are not drawn, nor their fillets.
    const auto upperEnds = bandEnds(v, V(37), V(43), upperEdges(v).c_str());
    const auto lowerEnds = bandEnds(v, V(38), V(39), lowerEdges(v).c_str());
    auto turn = [&](const BandEnd& end, bool below) { return Q(end.at.first, below ? -end.at.second : end.at.second); };
    const int32_t P93 = turn(upperEnds[0], false), P94 = turn(upperEnds[1], false);
    const int32_t P95 = turn(upperEnds[2], false);
    const double x96 = -h - t, y96 = -h + t, x97 = h - t, y97 = h + t;
    const int32_t P96 = Q(x96, y96), P97 = Q(x97, y97);
    const int32_t P98 = Q(-V(22) / 2, V(97)), P99 = Q(x97, y97 + 1.3 * V(49));
    const int32_t P100 = Q(-V(22) / 2 - V(49), V(97) + 0.7 * kSingle0p7071 * V(49));
    const int32_t P101 = Q(-V(22) / 2 - V(49), V(47)), P102 = Q(x96 - kSingle1p3 * V(49), y96);
    const int32_t P103 = Q(u + 0.3 * V(49), V(22) / 2 + V(49)), P104 = Q(-V(51) / 2, V(22) / 2);
    const int32_t P105 = Q(0, V(11) / 2), P106 = Q(V(69) / 2, 0);
    const int32_t P108 = Q(-u, V(22) / 2 + V(49)), P107 = Q(u, V(22) / 2 + V(49));
    const int32_t P109 = Q(x42 - V(49), V(22) / 2 + V(49)), P110 = Q(x42 - V(49), V(47));
    const int32_t P111 = Q(-V(51) / 2, 0), P112 = Q(0, V(97));
    // P113: on the boss flank P8-P9 at x90.
    const double x8 = -V(25) + V(35) / 2, x9 = -V(25) + boss;
    const double y113 = x9 == x8 ? V(37) : V(37) + (V(43) - V(37)) * (x90 - x8) / (x9 - x8);
    const int32_t P113 = Q(x90, y113), P114 = Q(V(70) / 8, 0), P115 = Q(V(41), V(45));
    const int32_t L19 = line(P, P105), L20 = line(P, P106);

    // The band's details, before any group is open (width 2 for the thin lines).
    auto thin = [&](int32_t a, int32_t b) {
        setDefaultWidth(2);
        return line(a, b);
    };
    auto wide = [&](int32_t a, int32_t b) {
        setDefaultWidth(w);
        return line(a, b);
    };
    auto round = [&](int32_t a, int32_t b, int32_t width) {
        if (a == 0 || b == 0) return 0;
        setDefaultWidth(width);
        return fillet(a, b, 5.0);
    };
    auto upright = [&](const BandEnd& end, auto draw) { return end.turns() ? draw() : 0; };
    auto slant = [&](const BandEnd& end, auto draw) { return end.drawn() ? draw() : 0; };
    const int32_t L21 = upperEnd ? 0 : thin(O(6), P92), L22 = upright(upperEnds[2], [&] { return thin(P113, P95); }),
                  L23 = upright(upperEnds[0], [&] { return wide(P31, P93); }),
                  L24 = upright(upperEnds[1], [&] { return wide(Q(x88, V(37)), P94); });
    const int32_t L25 = thin(P92, P102), L26 = slant(upperEnds[0], [&] { return wide(P93, P96); }),
                  L27 = slant(upperEnds[1], [&] { return wide(P94, P97); }),
                  L28 = slant(upperEnds[2], [&] { return thin(P95, P99); });
    const int32_t L29 = wide(P96, P104), L30 = wide(P97, P98), L31 = thin(P99, P100), L32 = thin(P100, P101);
    const int32_t L33 = thin(P102, P103);
    const int32_t F1 = round(L27, L30, w), F2 = round(L28, L31, 2), F3 = round(L25, L33, 2), F4 = round(L26, L29, w);
    const int32_t L34 = thin(P103, P107), L35 = wide(P104, P111), L36 = wide(P98, P112);
    const int32_t L37 = thin(P108, P109), L38 = thin(P109, P110), F5 = round(L37, L38, 2);
    // The lower half's band meets the lower bosses' bottom V(38), the lower edge V(39) and the
    // lower steps V(46): where they mirror the upper ones the upper details are mirrored, else the
    // lower details are drawn to their own edges.
    const bool mirrored = V(38) == V(37) && V(39) == V(43) && V(46) == V(47);
    std::vector<int32_t> lowerBand, lowerSteps;
    if (!mirrored) {
        auto D = [&](double x, double y) { return Q(x, -y); };  // the upper half's (x, y), drawn below
        const double y113L =
            x9 == x8 ? V(38) : V(38) + (V(39) - V(38)) * (x90 - x8) / (x9 - x8);  // on the flank P23-P22
        const auto lowerEnd = outerEnd(V(39), V(38));
        const int32_t Q92 = lowerEnd ? D(lowerEnd->first, lowerEnd->second) : D(x92, -2 * c - x92),
                      Q93 = turn(lowerEnds[0], true), Q94 = turn(lowerEnds[1], true);
        const int32_t Q95 = turn(lowerEnds[2], true), Q96 = D(x96, y96), Q97 = D(x97, y97);
        const int32_t Q98 = D(-V(22) / 2, V(97)), Q99 = D(x97, y97 + 1.3 * V(49));
        const int32_t Q100 = D(-V(22) / 2 - V(49), V(97) + 0.7 * kSingle0p7071 * V(49));
        const int32_t Q101 = D(-V(22) / 2 - V(49), V(46)), Q102 = D(x96 - kSingle1p3 * V(49), y96);
        const int32_t Q103 = D(u + 0.3 * V(49), V(22) / 2 + V(49)), Q104 = D(-V(51) / 2, V(22) / 2);
        const int32_t Q107 = D(u, V(22) / 2 + V(49)), Q108 = D(-u, V(22) / 2 + V(49));
        const int32_t Q109 = D(x42 - V(49), V(22) / 2 + V(49)), Q110 = D(x42 - V(49), V(46));
        const int32_t K21 = lowerEnd ? 0 : thin(O(25), Q92),
                      K22 = upright(lowerEnds[2], [&] { return thin(D(x90, y113L), Q95); }),
                      K23 = upright(lowerEnds[0], [&] { return wide(D(x31, V(38)), Q93); });
        const int32_t K24 = upright(lowerEnds[1], [&] { return wide(D(x88, V(38)), Q94); }), K25 = thin(Q92, Q102),
                      K26 = slant(lowerEnds[0], [&] { return wide(Q93, Q96); });
        const int32_t K27 = slant(lowerEnds[1], [&] { return wide(Q94, Q97); }),
                      K28 = slant(lowerEnds[2], [&] { return thin(Q95, Q99); }), K29 = wide(Q96, Q104),
                      K30 = wide(Q97, Q98);
        const int32_t K31 = thin(Q99, Q100), K32 = thin(Q100, Q101), K33 = thin(Q102, Q103);
        const int32_t K1 = round(K27, K30, w), K2 = round(K28, K31, 2), K3 = round(K25, K33, 2);
        const int32_t K4 = round(K26, K29, w);
        const int32_t K34 = thin(Q103, Q107), K35 = wide(Q104, P111), K36 = wide(Q98, D(0, V(97)));
        lowerBand = {K21, K22, K23, K24, K25, K26, K27, K28, K29, K30, K31, K32, K33, K1, K2, K3, K4, K34, K35, K36};
        const int32_t K37 = thin(Q108, Q109), K38 = thin(Q109, Q110);
        lowerSteps = {K37, K38, round(K37, K38, 2)};
    }
    setDefaultWidth(w);

    const bool face =
        call.view == 2 ? IsVariant(call.code, {"7V ", "7VH", "8  "}) : IsVariant(call.code, {"7H ", "7VH", "8  "});
    // Threaded holes that reach past the face's edge cut notches through it.
    const FlangeFace flange{R, 2 * R};
    const std::vector<FaceHole> ring = HoleRing(V(69), V(75), 6, 0);
    const bool notched = face && !HolesWithinFace(ring, flange, false);
    std::optional<NotchedFace> notches;
    if (notched) notches.emplace(P, flange, ring);

    const int32_t G1 = openGroup();
    closedLines(outline);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    const int32_t GRP1 =
        gather({L21, L22, L23, L24, L25, L26, L27, L28, L29, L30, L31, L32, L33, F1, F2, F3, F4, L34, L35, L36});
    const int32_t M1 = mirror(GRP1, L19);
    const int32_t M2 = mirrored ? mirror(GRP1, L20) : gather(lowerBand);
    const int32_t M3 = mirrored ? mirror(M1, L20) : mirror(M2, L19);
    const int32_t GRP2 = gather({L37, L38, F5}), M4 = mirrored ? mirror(GRP2, L20) : gather(lowerSteps);
    if (notched)
        notches->draw();
    else
        circle(R, N);
    if (face) circle(V(70) / 2, N);
    setDefaults(kCentreFont, kCentreWidth);
    int32_t diagonal = line(P, P105);
    TurnEntity(diagonal, P, 45);
    for (int i = 0; i < 3; ++i) diagonal = TurnedCopy(diagonal, P, 90);
    setDefaults(f, w);
    line(P27, P28);
    line(P35, P36);
    line(P35, O(9));
    line(P36, O(10));
    line(P41, O(13));
    line(P41, P42);
    if (risen) line(P42, P43);
    const int32_t L71 = line(P45, P50);
    line(P46, O(22));
    line(P46, P49);
    line(P47, O(18));
    line(P47, P45);
    line(P49, O(21));
    const int32_t L77 = line(P50, P51);
    fillet(L71, L77, V(54));
    const int32_t L78 = line(P52, P53), L79 = line(P53, P54);
    fillet(L78, L79, V(54));
    line(P55, P56);
    line(P56, P57);
    line(P57, P58);
    line(P59, P60);
    line(P60, P61);
    line(P61, P62);
    line(P63, P67);
    const int32_t L87 = line(P64, P42);
    line(P65, P68);
    const int32_t L89 = line(P66, P71), L90 = line(P69, P64), L91 = line(P70, P66);
    fillet(L90, L87, 5.0);
    fillet(L91, L89, 5.0);
    line(P72, P76);
    line(P73, P78);
    line(P74, P77);
    line(P75, P79);
    closeGroup(G2);
    fixAll({G1, GRP1, M1, M2, M3, GRP2, M4, G2});

    centreLine(P, 0, V(37), 3);
    centreLine(P114, V(41), 0, 1);
    centreLine(P115, 10, 0, 1);

    if (face) {
        FaceThreadEnds(notched, P106, P, 6, 60, V(75), w, f, ring, flange);
        // Holes wholly beyond the face are left out, and their bolt circle with them.
        if (!HoleBeyondFace(ring[0], flange)) {
            setDefaults(kCentreFont, kCentreWidth);
            const int32_t C4 = circle(V(69) / 2, N);
            setDefaults(f, w);
            fix(C4);
        }
    }
    if (IsVariant(call.code, {"6U ", "6UO", "8  "}))
        tappedHoles(w, f, Q(-V(71), -V(38)), Q(V(72) - V(71), -V(38)), Q(-V(71), V(73) / 2 - V(38)),
                    Q(V(72) - V(71), V(73) / 2 - V(38)), 180, v);
    if (IsVariant(call.code, {"6O ", "6UO", "8  "}))
        tappedHoles(w, f, Q(-V(71), V(37)), Q(V(72) - V(71), V(37)), Q(-V(71), V(37) - V(73) / 2),
                    Q(V(72) - V(71), V(37) - V(73) / 2), 0, v);
    setDefaults(f, w);
}

}  // namespace tivrend::to
