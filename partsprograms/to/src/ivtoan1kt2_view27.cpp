// IVTOAN1KT2 views 2 and 7: the face with the central circle cut by a chord, the diagonal bands
// mirrored into the quadrants, the radial centre lines and by the variant code the six threaded
// holes on the hole circle and the tapped holes of both faces. View 7 cuts the circle at the
// bottom rib's height and repeats the upper ribs at the bottom.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt2_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "to_flange_holes.h"
#include "to_notched_face.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

// The pieces of the line from p to q outside the face about R: the disc of radius r above the chord
// y = c (offsets from R).
std::vector<std::pair<int32_t, int32_t>> outsideFace(int32_t R, int32_t p, int32_t q, double r, double c) {
    const auto [ax, ay] = offsetFrom(p, R);
    const auto [bx, by] = offsetFrom(q, R);
    const double dx = bx - ax, dy = by - ay, a = dx * dx + dy * dy, b = 2 * (ax * dx + ay * dy);
    const double disc = b * b - 4 * a * (ax * ax + ay * ay - r * r);
    if (!(a > 0) || disc <= 0) return {{p, q}};
    double from = (-b - std::sqrt(disc)) / (2 * a), to = (-b + std::sqrt(disc)) / (2 * a);
    // Within the half plane above the chord.
    if (std::fabs(dy) > 0) {
        const double t = (c - ay) / dy;
        if (dy > 0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    } else if (!(ay > c)) {
        return {{p, q}};
    }
    from = std::max(from, 0.0);
    to = std::min(to, 1.0);
    const double least = kKernelTolerance / std::sqrt(a);
    if (!(to - from > least)) return {{p, q}};
    std::vector<std::pair<int32_t, int32_t>> pieces;
    auto along = [&](double t) { return at(R, ax + t * dx, ay + t * dy); };
    if (from > least) pieces.push_back({p, along(from)});
    if (to < 1 - least) pieces.push_back({along(to), q});
    return pieces;
}

void draw27(const An1View& call, bool rear) {
    const Values& v = call.r.v;
    auto V = [&](int32_t n) { return v(n); };
    const int32_t w = call.r.width, f = call.r.font, R = *call.anchor;
    // The face circle meets the side bar's edge x = -V(22)/2 below the steps' line y = V(47).
    const double reach = std::hypot(V(47), V(22) / 2);
    // A face circle that reaches past the side bar's edge above the steps' line covers the edge and
    // the lines about it: the housing's lines are drawn only outside the face.
    const bool covered = !(V(13) / 2 < reach);
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(R, x, y); };
    const int32_t P1 = Q(0, 0), V1 = normalAt(P1);
    const double a = (V(72) + V(48)) / 2, b = (V(48) - V(72)) / 2, c = (V(72) - V(48)) / 2;
    const double low = -V(39) + V(61) - V(47);  // the bottom rib's height
    const double chord = rear ? low : -V(96);
    const int32_t P3 = Q(-V(40), -V(39)), P4 = Q(-V(40), V(37) - V(94)), P5 = Q(-a, V(37)), P6 = Q(b, V(37));
    const int32_t P7 = Q(b + V(49), V(61)), P8 = Q(c - V(49), V(61)), P9 = Q(c, V(37)), P10 = Q(a, V(37));
    const int32_t P11 = Q(a + V(49), V(61)), P12 = Q(V(41), V(61)), P13 = Q(V(41), -V(44));
    const int32_t P14 = Q(V(41) - V(50), -V(44)), P15 = Q(V(41) - V(55), -V(39)), P16 = Q(a + V(49), -V(39));
    const int32_t P17 = Q(a, -V(38)), P18 = Q(c, -V(38)), P19 = Q(c - V(49), -V(39)), P20 = Q(b + V(49), -V(39));
    const int32_t P21 = Q(b, -V(38)), P22 = Q(-a, -V(38)),
                  P23 = Q(V(39) < V(38) ? -a + V(39) - V(38) : -a - (V(39) - V(38)), -V(39));
    const int32_t P24 = Q(-V(13) / 2, chord), P25 = Q(V(13) / 2, chord);
    const int32_t P26 = Q(-V(22) / 2, V(97)), P27 = Q(-V(97), V(22) / 2);
    const double h = V(48) / 2;
    const int32_t P28 = Q(-kSingle0p7071 * (h + V(49)), -kSingle0p7071 * (h + V(49))),
                  P29 = Q(-kSingle0p7071 * (h + V(61) + V(49)), -kSingle0p7071 * (h - V(61) + V(49)));
    const int32_t P30 = Q(kSingle0p7071 * (h + V(49)), kSingle0p7071 * (h + V(49))),
                  P31 = Q(kSingle0p7071 * (h - V(61) + V(49)), kSingle0p7071 * (h + V(61) + V(49)));
    const int32_t P32 = Q(-kSingle0p7071 * h, -kSingle0p7071 * h),
                  P33 = Q(-kSingle0p7071 * (h + V(61)), -kSingle0p7071 * (h - V(61)));
    const int32_t P34 = Q(kSingle0p7071 * h, kSingle0p7071 * h),
                  P35 = Q(kSingle0p7071 * (h - V(61)), kSingle0p7071 * (h + V(61)));
    const int32_t P36 = Q(-a - V(49), V(37)), P37 = Q(-a - V(49), 0), P38 = Q(-a, V(37)), P39 = Q(-a, 0);
    const int32_t P40 = Q(b, V(37)), P41 = Q(b, 0), P42 = Q(b + V(49), V(37)), P43 = Q(b + V(49), 0);
    const int32_t P44 = Q(0, V(97)), P45 = Q(-V(97), 0);
    const double x46 = b + V(61) + V(49) - V(47);
    const int32_t P46 = Q(x46, V(47)), P47 = Q(-V(22) / 2, V(47)), P48 = Q(-V(22) / 2, 0);
    const int32_t P49 = Q(-V(40), V(22) / 2), P50 = Q(0, V(22) / 2), P51 = Q(0, V(47)), P52 = Q(x46 + 4, V(47));
    const int32_t P53 = Q(b + V(49) + 6, V(61)), P54 = Q(-V(22) / 2 + 6, V(47)), P55 = Q(-3, V(61));
    const int32_t C1 = circle(V(13) / 2, V1);
    auto cut = [&](int32_t e1, int32_t e2) { return crossing(e1, e2); };
    // View 7's chord, the bottom rib's height, may run below the face circle: the circle is whole.
    const bool chorded = chord > -V(13) / 2 + kKernelTolerance;
    int32_t Q1 = 0, Q2 = 0;
    if (chorded) {
        Q1 = cut(C1, line(P24, P25));
        Q2 = cut(C1, line(P25, P24));
    }
    const int32_t l2829 = line(P28, P29), l2627 = line(P26, P27), l3233 = line(P32, P33), l3637 = line(P36, P37);
    const int32_t Q3 = cut(l2829, l2627), Q4 = cut(l3233, C1), Q5 = cut(line(P34, P35), C1);
    const int32_t Q6 = cut(l3637, l2829), Q7 = cut(line(P38, P39), l3233), Q8 = cut(line(P4, P5), l3637);
    const int32_t Q9 = cut(l2627, line(P30, P31)), Q10 = cut(line(P40, P41), line(P34, P35));
    const int32_t Q11 = cut(line(P42, P43), line(P6, P46)), Q12 = covered ? P48 : cut(C1, line(P47, P48));
    const int32_t Q13 = cut(C1, line(P49, P50));
    const auto [x6, y6] = offsetFrom(Q6, R);
    const int32_t P56 = Q(x6, -y6), P57 = Q(x6, -V(38)), P58 = Q(-V(40), V(94) - V(39));
    const auto [x7, y7] = offsetFrom(Q7, R);
    const auto [x9, y9] = offsetFrom(Q9, R);
    const auto [x10, y10] = offsetFrom(Q10, R);
    const int32_t P59 = Q(x7, -y7), P60 = Q(x9, -y9), P61 = Q(x9, -V(38)), P62 = Q(x10, -y10);
    const double x64 = V(41) - V(61) + V(47) - V(32);
    const int32_t P63 = Q(a + V(61) + V(49) - V(47), V(47)), P64 = Q(x64, V(47)), P65 = Q(V(41) - V(32), V(61));
    const int32_t P66 = Q(V(65), V(47)), P67 = Q(V(65) - V(29), V(61)), P68 = Q(V(41) - V(55), V(22) / 2);
    const int32_t P69 = Q(V(97), V(22) / 2), P70 = Q(V(41) - V(55), -V(22) / 2), P71 = Q(V(97), -V(22) / 2);
    const int32_t P72 = Q(x64, V(22) / 2 + V(61) - V(47)), P73 = Q(0, V(22) / 2 + V(61) - V(47));
    const int32_t P74 = Q(V(22) / 2, V(97));
    // The band's inner lines below the axis end on the steps beside the bosses; where the mid plate
    // reaches down to the bosses' bottom or below it, the steps lean outwards and down: the lines
    // end on the outline, on the step or the edge beside it.
    const bool plateBelow = !(V(39) < V(38));
    const double stepEnd = -a - (V(39) - V(38));
    const int32_t Q14 = cut(line(P56, P57), !plateBelow                                  ? line(P22, P58)
                                            : x6 > stepEnd + kKernelTolerance && x6 < -a ? line(P22, P23)
                                                                                         : line(P23, P58));
    const int32_t Q15 = cut(line(P60, P61), plateBelow ? line(P19, P20) : line(P20, P21));
    const int32_t Q16 = cut(line(P72, P73), line(P69, P74));
    const auto [x16, y16] = offsetFrom(Q16, R);
    const int32_t P75 = Q(x16, -y16);
    const int32_t P76 = Q(x64, -V(22) / 2 - V(61) + V(47)), P77 = Q(a + V(61) + V(49) - V(47), low);
    const int32_t P78 = Q(V(41) - V(61) + V(47) - V(55), low), P79 = Q(V(41) - V(28) - V(29) / 2 - 5, -V(39));
    const int32_t P80 = Q(V(41) - V(28) - V(29) / 2, low), P81 = Q(V(41) - V(28) + V(29) / 2, low);
    const int32_t P82 = Q(V(41) - V(28) + V(29) / 2 + 5, -V(39));
    const double rim = (V(20) - V(18)) / 2;
    const int32_t P83 = Q(V(41) - V(54), V(61)), P84 = Q(V(41) - V(54), V(61) + rim), P85 = Q(V(41), V(61) + rim);
    const int32_t P86 = Q(V(41) - V(54), -V(44)), P87 = Q(V(41) - V(54), -V(44) - rim), P88 = Q(V(41), -V(44) - rim);
    const int32_t P89 = Q(0, V(97)), P90 = Q(V(69) / 2, 0), P91 = Q(0, V(70) / 4), P92 = Q(V(70) / 2, 0);
    const int32_t P93 = Q(V(41), V(45));

    setDefaultWidth(w);
    const int32_t X1 = line(P1, P44), X2 = line(P1, P45);
    auto lines = [&](std::initializer_list<std::tuple<int32_t, int32_t, int32_t>> list) {
        std::vector<int32_t> ids;
        for (auto [p, q, width] : list) {
            if (!covered) {
                ids.push_back(lineW(width, p, q));
                continue;
            }
            for (auto [a, b] : outsideFace(R, p, q, V(13) / 2, chorded ? chord : -V(13)))
                ids.push_back(lineW(width, a, b));
        }
        setDefaultWidth(w);
        return ids;
    };
    std::vector<int32_t> g1 = lines({{P7, P46, w},
                                     {P26, P44, w},
                                     {P27, Q3, w},
                                     {P27, P45, w},
                                     {Q3, Q6, 2},
                                     {Q3, Q4, 2},
                                     {Q4, Q7, w},
                                     {P38, Q7, w},
                                     {Q8, Q6, 2},
                                     {P40, Q10, w},
                                     {Q9, P26, w},
                                     {Q9, Q5, 2},
                                     {Q10, Q5, w},
                                     {Q11, Q9, 2},
                                     {P47, Q12, w},
                                     {P49, Q13, w},
                                     {P46, P51, w},
                                     {P52, P53, w},
                                     {P54, P55, w}});
    const std::vector<int32_t> g2 = lines(
        {{P27, Q3, w}, {P27, P45, w}, {Q3, Q6, 2}, {Q3, Q4, 2}, {Q4, Q7, w}, {Q9, Q5, 2}, {Q10, Q5, w}, {P49, Q13, w}});
    const std::vector<int32_t> g3 = lines({{P56, Q14, 2}, {P59, P22, w}, {P60, Q15, 2}, {P62, P21, w}});
    if (rear) {
        const double xE = b + V(61) + V(49) - V(47);
        const int32_t E1 = Q(xE, low), E2 = Q(0, low), E3 = Q(b + V(49) + 6, -V(39)), E4 = Q(xE + 4, low);
        const int32_t E5 = Q(-V(22) / 2 + 6, low), E6 = Q(-3, -V(39));
        for (int32_t id : lines({{P20, E1, w}, {E1, E2, w}, {E3, E4, w}, {E5, E6, w}})) g1.push_back(id);
    }

    const int32_t GO = openGroup();
    closedLines({P3, P4, P5, P6, P7, P8, P9, P10, P11, P12, P13, P14, P15, P16, P17, P18, P19, P20, P21, P22, P23});
    closeGroup(GO);
    contourSilhouette(GO);

    const bool threads =
        call.view == 2 ? IsVariant(call.code, {"7V ", "7VH", "8  "}) : IsVariant(call.code, {"7H ", "7VH", "8  "});
    // Threaded holes that reach past the face's edge cut notches through it. Those wholly below the
    // flange's flat V(96) miss the flange and are left out, also in view 7, whose chord runs at the
    // bottom rib's height.
    const FlangeFace face{V(13) / 2, -chord};
    const std::vector<FaceHole> all = HoleRing(V(69), V(75), 6, 0);
    std::vector<FaceHole> ring;
    for (const FaceHole& h : all)
        if (!HoleBelowFlat(h, FlangeFace{V(13) / 2, V(96)})) ring.push_back(h);
    const bool notched = threads && !HolesWithinFace(ring, face, false);
    // Each hole placed on its own where some are left out or cut notches.
    const bool placed = notched || ring.size() < 6;
    std::optional<NotchedFace> notches;
    if (notched) notches.emplace(R, face, ring);
    const int32_t GM = openGroup();
    mirror(gather(g1), X1);
    mirror(mirror(gather(g2), X2), X1);
    mirror(gather(g3), X1);
    if (notched)
        notches->draw();
    else if (chorded)
        arc(V(13) / 2, Q2, Q1, V1);
    else
        circle(V(13) / 2, V1);
    if (threads) circle(V(70) / 2, V1);
    setDefaults(kCentreFont, kCentreWidth);
    int32_t radial = line(P1, P89);
    TurnEntity(radial, R, 45);
    for (int i = 0; i < 3; ++i) radial = TurnedCopy(radial, R, 90);
    setDefaults(f, w);
    line(P11, P63);
    const int32_t La = line(P15, P70);
    line(P16, P77);
    line(P23, P58);
    if (chorded && !notched) line(Q1, Q2);
    line(P63, P64);
    line(P64, P65);
    const int32_t Lb = lineW(2, P64, P72);
    const int32_t Lc = lineW(w, P65, P68);
    line(P66, P67);
    const int32_t Ld = line(P68, P69), Le = line(P70, P71);
    fillet(Lc, Ld, 2.0);
    fillet(La, Le, 2.0);
    const int32_t Lf = lineW(2, P72, Q16);
    fillet(Lb, Lf, 2.0);
    const int32_t Lg = line(P75, P76), Lh = line(P76, P78);
    setDefaultWidth(w);
    line(P77, P78);
    line(P78, P15);
    setDefaultWidth(2);
    fillet(Lg, Lh, 2.0);
    setDefaultWidth(w);
    line(P79, P80);
    line(P81, P82);
    const int32_t Li = line(P83, P84), Lj = line(P84, P85);
    fillet(Li, Lj, V(54));
    const int32_t Lk = line(P86, P87), Ll = line(P87, P88);
    fillet(Lk, Ll, V(54));
    closeGroup(GM);
    fixAll({GO, GM});

    centreLine(P91, 0, kSingle0p9 * V(37), 3);
    centreLine(P92, kSingle0p9 * V(41), 0, 1);
    centreLine(P93, 10, 0, 1);

    if (threads) {
        FaceThreadEnds(placed, P90, R, 6, 60, V(75), w, f, ring, face);
        // Holes wholly beyond the face are left out, and their bolt circle with them.
        if (!ring.empty() && !HoleBeyondFace(all[0], face)) {
            setDefaults(kCentreFont, kCentreWidth);
            const int32_t C3 = circle(V(69) / 2, V1);
            setDefaults(f, w);
            fix(C3);
        }
    }
    auto tapped = [&](double x, double y, double yAxis, double turn) {
        double E = V(74), S = kSingle0p8 * V(74), K = V(73), L = kSingle1p2 * V(73), alpha = 120, rotation = turn;
        int32_t ww = w, ff = f, p = Q(x, y), g = 0;
        HEX_SIDE_VIEW(&ww, &ff, &p, &E, &S, &K, &L, &alpha, &rotation, &g);
        fix(g);
        centreLine(Q(x, yAxis), 0, V(73), 3);
    };
    if (IsVariant(call.code, {"8  ", "6U ", "6UO"})) {
        tapped(-V(71), -V(38), -V(38) + V(73) / 2, 180);
        tapped(V(72) - V(71), -V(38), -V(38) + V(73) / 2, 180);
    }
    if (IsVariant(call.code, {"8  ", "6O ", "6UO"})) {
        tapped(-V(71), V(37), V(37) - V(73) / 2, 0);
        tapped(V(72) - V(71), V(37), V(37) - V(73) / 2, 0);
    }
    setDefaults(f, w);
}

}  // namespace

void IVTOAN1KT2_VIEW2(const An1View& call) { draw27(call, false); }
void IVTOAN1KT2_VIEW7(const An1View& call) { draw27(call, true); }

}  // namespace tivrend::to
