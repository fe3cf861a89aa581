// IVTOAN1KT3 views 2 and 7: the housing along the axis, its inner edges mirrored about the axes,
// the boss of radius 28 beside the central circle drawn one tenth of a view value higher, and by
// the variant code four threaded holes on the diagonals and the tapped holes of both faces.
#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt3_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "to_construction.h"
#include "to_flange_holes.h"
#include "to_notched_face.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

constexpr double kBossX = 54.6, kBossY = 9, kBossInner = 13.5, kBossOuter = 28;
constexpr double kPiHere = 3.14159265358979323846;

// The boss's corners are where the central circle of radius V(13)/2 crosses the boss circle of
// radius 28 about the fixed centre: they exist only for a radius between the centre's distance less
// 28 and that distance plus 28. The boss's inner circle of radius 13.5 crosses the central circle
// where it can; otherwise it is drawn whole.
bool crossesBoss(double centralDiameter, double bossRadius) {
    const double d = std::hypot(kBossX, kBossY), r = centralDiameter / 2;
    return r > d - bossRadius && r < d + bossRadius;
}

}  // namespace

void RequireIVTOAN1KT3BossCrossings(const Values& v) {
    const double centralDiameter = v(13);
    if (crossesBoss(centralDiameter, kBossOuter)) return;
    const double d = std::hypot(kBossX, kBossY);
    Refuse("IVTOAN1KT3_VIEW27", "the central circle's radius V(13)/2 = " + Num(centralDiameter / 2) +
                                    " must lie between " + Num(d - kBossOuter) + " and " + Num(d + kBossOuter) +
                                    ": only there it crosses the boss circle of radius " + Num(kBossOuter) +
                                    " about (" + Num(kBossX) + ", " + Num(kBossY) + ")");
}

namespace {

// The angle of Q about P, counter-clockwise from +x, not below `least`.
double angleFrom(int32_t Q, int32_t P, double least) {
    const auto [x, y] = offsetFrom(Q, P);
    double t = std::atan2(y, x);
    while (t < least) t += 2 * kPiHere;
    return t;
}

}  // namespace

void IVTOAN1KT3_VIEW27(const An1View& call) {
    const Values& v = call.r.v;
    RequireIVTOAN1KT3BossCrossings(v);
    RequireCornerStep("IVTOAN1KT3_VIEW27", v(42));
    const double a4 = v(40), a5 = v(94), a6 = v(37), a7 = v(25), a8 = v(35), a9 = v(43), a10 = v(47), a11 = v(41);
    const double a12 = v(42), a13 = v(61), a14 = v(44), a15 = v(50), a16 = v(38), a17 = v(39), a18 = v(13);
    const double a19 = v(96), a20 = v(22), a21 = v(97), a22 = v(24), a23 = v(48), a24 = v(49), a25 = v(30);
    const double a26 = v(29), a27 = v(54), a28 = v(70), a29 = v(69), a30 = v(75), a31 = v(74), a32 = v(73);
    const double a33 = v(71), a34 = v(72), a35 = v(45);
    const int32_t w = call.r.width, f = call.r.font, P = *call.anchor;
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(P, x, y); };
    auto cross = [&](int32_t a1, int32_t a2, int32_t b1, int32_t b2) { return crossing(line(a1, a2), line(b1, b2)); };
    const int32_t Z1 = normalAt(P);
    const double rise = a6 - a10;
    const int32_t Q3 = Q(-a4, a6 - a5), Q4 = Q(-a7 - a8 / 2, a6), Q5 = Q(-a7 + a8 / 2, a6);
    // Steps between the bosses that would cross before the axis, their run V(37) - V(47) past the
    // bosses' inner edges a7 - a8/2 from it, meet at the axis: the step's bottom and the edges
    // drawn on it are none.
    const double innerEdge = a7 - a8 / 2;
    const bool meet = !(rise < innerEdge);
    const double upperApex = a6 + (a9 - a6) * innerEdge / rise, lowerApex = -a16 + (a16 - a17) * innerEdge / rise;
    const int32_t Q6 = meet ? Q(0, upperApex) : Q(rise - a7 + a8 / 2, a9);
    const int32_t Q7 = meet ? Q6 : Q(a7 - a8 / 2 - rise, a9), Q8 = Q(a7 - a8 / 2, a6);
    const int32_t Q9 = Q(a7 + a8 / 2, a6), Q10 = Q(a7 + a8 / 2 + rise, a10), Q11 = Q(a11 - a12, a6 + 2);
    const int32_t Q12 = Q(a11 - a12, a13 - a12 + 16), Q13 = Q(a11 - 16, a13), Q14 = Q(a11, a13);
    const int32_t Q15 = Q(a11, -a14), Q16 = Q(a11 - a15, -a14), Q17 = Q(a7 + a8 / 2, -a16);
    const int32_t Q18 = Q(a7 - a8 / 2, -a16), Q19 = meet ? Q(0, lowerApex) : Q(a7 - a8 / 2 - rise, -a17);
    const int32_t Q20 = meet ? Q19 : Q(rise - a7 + a8 / 2, -a17);
    const int32_t Q21 = Q(-a7 + a8 / 2, -a16), Q22 = Q(-a7 - a8 / 2, -a16), Q23 = Q(a17 - a16 - a7 - a8 / 2, -a17);
    const int32_t Q24 = Q(-a4, -a17), Q25 = Q(-a4, 25 - a17), Q26 = Q(-a4, -18), Q27 = Q(-a4, a6);
    const int32_t Q28 = cross(Q3, Q4, Q25, Q27);
    const int32_t C1 = circle(a18 / 2, Z1);
    // The flat cuts the central circle below the axis; at its radius or beyond it the circle is
    // whole, its arcs beside the boss meeting at its lowest point.
    const FlangeFace flange{a18 / 2, a19};
    int32_t Q31 = 0, Q32 = 0;
    if (flange.flattened()) {
        const int32_t Q29 = Q(-a18 / 2, -a19), Q30 = Q(a18 / 2, -a19);
        Q31 = crossing(line(Q29, Q30), C1);
        Q32 = crossing(line(Q30, Q29), C1);
    } else {
        Q31 = Q32 = Q(0, -a18 / 2);
    }
    const int32_t Q33 = Q(-a20 / 2, a21), Q34 = Q(-a21, a20 / 2);
    const double xb = -a22 / 2 - a23 / 2 - a24;
    const int32_t Q35 = Q(xb, a6), Q36 = Q(xb, -a16), Q37 = Q(-a4, a4 - a16 - a7 - a8 / 2);
    const double e = kSingle0p7071 / 2 * a23 + kSingle0p7071 * a24, m = kSingle0p7071 / 2 * a23,
                 d = kSingle0p7071 * a13;
    const int32_t Q38 = Q(-e, -e), Q39 = Q(-d - e, d - e), Q40 = Q(e, e), Q41 = Q(-d + e, d + e);
    const int32_t Q42 = Q(-m, -m), Q43 = Q(-d - m, d - m), Q44 = Q(m, m), Q45 = Q(-d + m, d + m);
    const int32_t Q46 = cross(Q35, Q36, Q38, Q39), Q47 = cross(Q4, Q22, Q42, Q43), Q48 = cross(Q38, Q39, Q33, Q34);
    const int32_t Q49 = crossing(line(Q42, Q43), C1), Q50 = crossing(line(Q44, Q45), C1);
    const double xc = -a22 / 2 + a23 / 2 + a24;
    const int32_t Q51 = Q(xc, a6), Q52 = Q(xc, -a16);
    const int32_t Q53 = cross(Q5, Q21, Q44, Q45), Q54 = cross(Q51, Q52, Q40, Q41), Q55 = Q(-a20 / 2, a20 / 2);
    // The flange ribs run in from the square's corners to the central circle; a square within the
    // circle, up to where the ribs meet it, leaves them no length, and the circle covers the
    // square's sides beside the ribs: neither is drawn.
    const bool ribs = a21 > std::sqrt(std::max(0.0, a18 * a18 / 4 - a20 * a20 / 4)) + kKernelTolerance;
    const int32_t Q56 = ribs ? crossing(line(Q34, Q55), C1) : Q34, Q57 = ribs ? crossing(line(Q33, Q55), C1) : Q33;
    const int32_t Q58 = ribs ? Q(0, a21) : Q33, Q59 = ribs ? Q(-a21, 0) : Q34, Q60 = cross(Q33, Q34, Q40, Q41),
                  Q61 = cross(Q3, Q4, Q35, Q36);
    const int32_t Q62 = meet ? Q(xc, a9) : cross(Q6, Q7, Q51, Q52);
    const auto [x62, y62] = offsetFrom(Q62, P);
    const int32_t Q63 = Q(x62, y62 - 2), Q64 = Q(0, a6), Q65 = Q(a11, 0);
    const auto [x46, y46] = offsetFrom(Q46, P);
    const int32_t Q66 = Q(-x46, y46), Q67 = Q(-x46, a6 + 2), Q68 = cross(Q10, Q11, Q66, Q67);
    const auto [x53, y53] = offsetFrom(Q53, P);
    const auto [x47, y47] = offsetFrom(Q47, P);
    const int32_t Q69 = Q(x53, -y53), Q70 = Q(x47, -y47), Q71 = Q(x46, -y46), Q72 = Q(x46, -a16);
    const int32_t Q73 = cross(Q23, Q37, Q71, Q72);
    const double xs = a26 / 2 - a25 / 2;
    const int32_t Q74 = Q(rise - a7 + a8 / 2 + 2, a9 - 2), Q75 = Q(xs, a9 - 2), Q76 = Q(xs + 2, a9);
    const int32_t Q77 = Q(rise - a7 + a8 / 2 + 2, 2 - a17), Q78 = Q(xs, 2 - a17), Q79 = Q(xs + 2, -a17);
    const int32_t Q80 = Q(a11 - a27, a13), Q81 = Q(a11 - a27, 87.5), Q82 = Q(a11, 87.5);
    const int32_t Q83 = Q(a11 - a27, -a14), Q84 = Q(a11 - a27, -25.5), Q85 = Q(a11, -25.5);
    const int32_t Q86 = Q(-a4, 22.5), Q87 = Q(-a4, -13.5);
    const int32_t Q88 = Q(a29 / 2, 0);
    TurnEntity(Q88, P, 45);
    const int32_t Q89 = Q(a11, a35), Q90 = Q(kBossX, kBossY), Z2 = normalAt(Q90);
    const int32_t inner = circle(kBossInner, Z2), outer = circle(kBossOuter, Z2);
    const bool innerCrosses = crossesBoss(a18, kBossInner);
    const int32_t Q92 = innerCrosses ? crossing(C1, inner) : 0, Q93 = innerCrosses ? crossing(inner, C1) : 0;
    const int32_t Q94 = crossing(C1, outer), Q95 = crossing(outer, C1);
    const int32_t Z3 = normalAt(P, -1);
    const int32_t yAxis = line(P, Q64), xAxis = line(P, Q65);

    const bool face =
        call.view == 2 ? IsVariant(call.code, {"7V ", "7VH", "8  "}) : IsVariant(call.code, {"7H ", "7VH", "8  "});
    // Threaded holes that reach past the face's edge or its flat cut notches through them: the
    // central circle's arcs beside the boss and the chord are broken where the holes cross them.
    const std::vector<FaceHole> ring = HoleRing(a29, a30, 4, 45);
    const bool notched = face && !HolesWithinFace(ring, flange, false);
    std::optional<NotchedFace> notches;
    if (notched) notches.emplace(P, flange, ring);
    const double t32 = angleFrom(Q32, P, -kPiHere), t94 = angleFrom(Q94, P, t32);
    const double t95 = angleFrom(Q95, P, t94), t31 = angleFrom(Q31, P, t95);
    const std::vector<FaceHole> cutting = notched ? ring : std::vector<FaceHole>{};
    const auto belowBoss = EdgeLeft(flange, cutting, t32, t94), aboveBoss = EdgeLeft(flange, cutting, t95, t31);
    auto onCentral = [&](double t) { return Q(a18 / 2 * std::cos(t), a18 / 2 * std::sin(t)); };
    auto near = [](double a, double b) { return std::fabs(a - b) < 1e-9; };
    // The stretches that end at the boss keep its fillets; the others are plain arcs.
    const bool b1 = !belowBoss.empty() && near(belowBoss.back().second, t94);
    const bool b2 = !aboveBoss.empty() && near(aboveBoss.front().first, t95);
    const int32_t b1From = b1 ? (near(belowBoss.back().first, t32) ? Q32 : onCentral(belowBoss.back().first)) : 0;
    const int32_t b2To = b2 ? (near(aboveBoss.front().second, t31) ? Q31 : onCentral(aboveBoss.front().second)) : 0;
    std::vector<std::pair<int32_t, int32_t>> plainArcs;
    for (size_t i = 0; i + (b1 ? 1 : 0) < belowBoss.size(); ++i)
        plainArcs.emplace_back(onCentral(belowBoss[i].first), onCentral(belowBoss[i].second));
    for (size_t i = b2 ? 1 : 0; i < aboveBoss.size(); ++i)
        plainArcs.emplace_back(onCentral(aboveBoss[i].first), onCentral(aboveBoss[i].second));
    std::vector<std::pair<int32_t, int32_t>> chord;
    if (notched)
        for (const auto& [from, to] : ChordLeft(flange, ring))
            if (to - from > kKernelTolerance) chord.emplace_back(Q(from, -a19), Q(to, -a19));

    auto lines = [&](std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> list) {
        std::vector<int32_t> ids;
        for (auto [a, b, width] : list)
            if (a != b) ids.push_back(lineW(width, a, b));  // a rib of no length is left out
        setDefaultWidth(w);
        return ids;
    };
    const std::vector<int32_t> setA = lines({{Q4, Q47, w},
                                             {meet ? 0 : Q6, meet ? 0 : Q74, w},
                                             {meet ? 0 : Q20, meet ? 0 : Q77, w},
                                             {Q33, Q57, w},
                                             {Q33, Q58, w},
                                             {Q33, Q60, 2},
                                             {Q34, Q56, w},
                                             {Q34, Q59, w},
                                             {Q46, Q47, 2},
                                             {Q46, Q48, 2},
                                             {Q47, Q49, w},
                                             {Q48, Q49, 2},
                                             {Q48, Q34, 2},
                                             {Q53, Q54, 2},
                                             {Q53, Q50, w},
                                             {Q53, Q5, w},
                                             {Q54, Q60, 2},
                                             {Q54, Q63, 2},
                                             {Q60, Q50, 2},
                                             {meet ? 0 : Q74, meet ? 0 : Q75, w},
                                             {meet ? 0 : Q75, meet ? 0 : Q76, w},
                                             {meet ? 0 : Q77, meet ? 0 : Q78, w},
                                             {meet ? 0 : Q78, meet ? 0 : Q79, w}});
    const std::vector<int32_t> setB = lines({{Q34, Q56, w},
                                             {Q34, Q59, w},
                                             {Q34, Q48, 2},
                                             {Q46, Q47, 2},
                                             {Q46, Q48, 2},
                                             {Q47, Q49, w},
                                             {Q48, Q49, 2},
                                             {Q53, Q50, w},
                                             {Q60, Q50, 2}});
    const std::vector<int32_t> setC =
        lines({{Q69, Q21, w}, {meet ? 0 : Q69, meet ? 0 : Q77, 2}, {Q70, Q22, w}, {Q71, Q73, 2}});

    const int32_t G1 = openGroup();
    std::vector<int32_t> edge = {Q28, Q4, Q5, Q6};
    if (!meet) edge.push_back(Q7);
    edge.insert(edge.end(), {Q8, Q9, Q10, Q11, Q12, Q13, Q14, Q15, Q16, Q17, Q18, Q19});
    if (!meet) edge.push_back(Q20);
    edge.insert(edge.end(), {Q21, Q22, Q23, Q24});
    closedLines(edge);
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    mirror(gather(setA), yAxis);
    mirror(mirror(gather(setB), xAxis), yAxis);
    mirror(gather(setC), yAxis);
    circle(a28 / 2, Z1);
    for (auto [a, b] : {std::pair{Q23, Q37}, {Q25, Q28}, {Q26, Q87}}) line(a, b);
    if (notched) {
        for (auto [a, b] : chord) line(a, b);
        notches->drawNotches();
    } else if (flange.flattened()) {
        line(Q31, Q32);
    }
    lineW(2, Q46, Q61);
    lineW(2, Q66, Q68);
    setDefaultWidth(w);
    const int32_t R1 = line(Q80, Q81), R2 = line(Q81, Q82);
    fillet(R1, R2, a27);
    const int32_t R3 = line(Q83, Q84), R4 = line(Q84, Q85);
    fillet(R3, R4, a27);
    line(Q86, Q3);
    setDefaults(kCentreFont, kCentreWidth);
    int32_t diagonal = line(P, Q64);
    TurnEntity(diagonal, P, 45);
    for (int i = 0; i < 3; ++i) diagonal = TurnedCopy(diagonal, P, 90);
    setDefaults(f, w);
    closeGroup(G2);

    // The boss lies over the housing: one tenth of a view value higher, counted in the root's total.
    double tenth = kSingle0p1;
    DEFRVL(&tenth);
    if (call.r.viewValueAdded) *call.r.viewValueAdded += tenth;
    const int32_t boss = openGroup();
    arc(kBossOuter, Q94, Q95, Z2);
    line(Q94, Q90);
    line(Q90, Q95);
    closeGroup(boss);
    contourSilhouette(boss);

    const int32_t G3 = openGroup();
    const int32_t B1 = b1 ? arc(a18 / 2, b1From, Q94, Z1) : 0, B2 = b2 ? arc(a18 / 2, Q95, b2To, Z1) : 0;
    const int32_t B3 = innerCrosses ? arc(kBossInner, Q93, Q92, Z2) : circle(kBossInner, Z2);
    const int32_t B4 = arc(kBossOuter, Q94, Q95, Z2);
    if (b1) fillet(B1, B4, 5.0);
    if (b2) fillet(B4, B2, 5.0);
    if (innerCrosses) {
        const int32_t B5 = b1 ? arc(a18 / 2, Q94, b1From, Z3) : 0, B6 = b2 ? arc(a18 / 2, b2To, Q95, Z3) : 0;
        if (b2) fillet(B6, B3, 5.0);
        if (b1) fillet(B3, B5, 5.0);
    }
    for (auto [a, b] : plainArcs) arc(a18 / 2, a, b, Z1);
    circle(11.5, Z2);
    closeGroup(G3);
    fixAll({G1, G2, G3});

    centreLine(P, 0, a6, 3);
    centreLine(P, a11, 0, 1);
    centreLine(Q89, 10, 0, 1);
    centreLine(Q90, 29, 29, 2);

    if (face) {
        FaceThreadEnds(notched, Q88, P, 4, 90, a30, w, f, ring, flange);
        // Holes wholly beyond the face are left out, and their bolt circle with them.
        if (!HoleBeyondFace(ring[0], flange)) {
            setDefaults(kCentreFont, kCentreWidth);
            const int32_t boltCircle = circle(a29 / 2, Z1);
            setDefaults(f, w);
            fix(boltCircle);
        }
    }
    auto tapped = [&](double x, double yHole, double yAxisPoint, double turn) {
        double E = a31, S = kSingle0p8 * a31, K = a32, L = kSingle1p2 * a32, alpha = 120, rotation = turn;
        int32_t ww = w, ff = f, p = Q(x, yHole), g = 0;
        HEX_SIDE_VIEW(&ww, &ff, &p, &E, &S, &K, &L, &alpha, &rotation, &g);
        fix(g);
        centreLine(Q(x, yAxisPoint), 0, a32, 3);
    };
    if (IsVariant(call.code, {"8  ", "6U ", "6UO"})) {
        tapped(-a33, -a16, a32 / 2 - a16, 180);
        tapped(a34 - a33, -a16, a32 / 2 - a16, 180);
    }
    if (IsVariant(call.code, {"8  ", "6O ", "6UO"})) {
        tapped(-a33, a6, a6 - a32 / 2, 0);
        tapped(a34 - a33, a6, a6 - a32 / 2, 0);
    }
    setDefaults(f, w);
}

}  // namespace tivrend::to
