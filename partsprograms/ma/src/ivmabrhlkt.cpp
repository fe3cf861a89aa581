// IVMABRHLKT: the root's dispatch and the 2D views.
#include "ivmabrhlkt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "dm_motor_root.h"
#include "draw2d.h"
#include "ma_shared.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

// The detail group's close: centre lines as plain lines in font 5 and width 2 (left set).
void centreLines(const std::vector<std::pair<int32_t, int32_t>>& ends) {
    setDefaults(kCentreFont, kCentreWidth);
    for (auto [a, b] : ends) line(a, b);
}

// The outline group made a contour and a silhouette; both groups fixed.
void finish(int32_t g1, int32_t g2) {
    silhouette(contour(g1));
    fixAll({g1, g2});
}

// The corners of the bracket seen along the axis or from below.
std::vector<int32_t> bracketCorners(int32_t o, double V18, double V12, double V14) {
    const double x = V18 / 2, y = V12 / 2 + V14;
    return {at(o, -x, y), at(o, x, y), at(o, x, -y), at(o, -x, -y)};
}

// The points of lines, made before the groups: (x1, y1, x2, y2) each.
std::vector<std::pair<int32_t, int32_t>> ends(int32_t o, std::initializer_list<std::array<double, 4>> lines) {
    std::vector<std::pair<int32_t, int32_t>> e;
    for (const auto& l : lines) e.push_back({at(o, l[0], l[1]), at(o, l[2], l[3])});
    return e;
}

void lines(const std::vector<std::pair<int32_t, int32_t>>& e) {
    for (auto [a, b] : e) line(a, b);
}

// The edges across the body where the middle section V(20) wide starts and the lower section V(19)
// wide ends: both, or where the two merge in one step the wider one alone (none without a step).
void stepEdges(const LowerSteps& steps, double V19, double V20, std::pair<int32_t, int32_t> middle,
               std::pair<int32_t, int32_t> lower) {
    if (!steps.merged || (V20 > V19 && !steps.flush)) line(middle.first, middle.second);
    if (!steps.merged || (V19 > V20 && !steps.flush)) line(lower.first, lower.second);
}

bool forkedBracketDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font;
    Values& v = r.v;
    // The views refuse the sizes the model and view 4 refuse, so that a size has one answer (views
    // 2 and 4 drew the sections crossing, the others a body the model refused).
    if (r.view == 2 || r.view == 3 || r.view == 4 || r.view == 6) {
        const std::string routine = "IVMABRHLKT_VIEW" + std::to_string(r.view);
        const auto byNumber = [&v](int k) { return v(k); };
        CheckView4Arcs(routine.c_str(), byNumber);
        CheckForkArcs(routine.c_str(), v(12), v(13));
        CheckBodySections(routine.c_str(), byNumber);
    }
    switch (r.view) {
    case 1: {
        if (r.mode == 2) return false;
        int32_t p = dm::Origin3d();
        IVMABRHLKT_VIEW1(&p, v.at(11));
        return true;
    }
    case 2:
        IVMABRHLKT_VIEW2(&w, &f, &o, v.at(16), v.at(18), v.at(15), v.at(13), v.at(14), v.at(20), v.at(17), v.at(22),
                         v.at(19), v.at(21), v.at(24), v.at(25));
        return true;
    case 3: IVMABRHLKT_VIEW3(&w, &f, &o, v.at(18), v.at(12), v.at(14), v.at(11), v.at(23)); return true;
    case 4:
        IVMABRHLKT_VIEW4(&w, &f, &o, v.at(15), v.at(13), v.at(14), v.at(12), v.at(17), v.at(18), v.at(11), v.at(16),
                         v.at(20), v.at(22), v.at(19), v.at(21), v.at(23), v.at(24), v.at(25), v.at(26));
        return true;
    case 6:
        RequireAbove("IVMABRHLKT_VIEW6", "the lower section width V(19)", v(19), 0);
        IVMABRHLKT_VIEW6(&w, &f, &o, v.at(18), v.at(19), v.at(12), v.at(14), v.at(24));
        return true;
    default: return false;
    }
}

}  // namespace

// View 4's arcs about (0, V(15)) end on the walls and on the section under the bracket: the inner
// arc V(13) on the wall's inner face x = V(12)/2 and the outer arc V(13) + V(14) on its outer face,
// each between y = -V(13) and -V(13) + V(17); the outer arc also on the section's side x = w
// (V(24)/2, or V(18)/2 without a waist) between its top yT and yT + V(13). Each must cross there.
void CheckView4Arcs(const char* routine, const std::function<double(int)>& v) {
    const bool plain = v(24) == 0;
    const double yb = v(16) - v(17), yT = plain ? v(15) - v(13) - 3 * v(14) : yb + v(25);
    const double wall = v(12) / 2, r1 = v(13), r2 = v(13) + v(14), w = plain ? v(18) / 2 : v(24) / 2;
    struct Meet {
        const char* arc;
        double r, x, from, to;
        const char* side;
    };
    // A waist starting where the outer arc meets its side or above is hidden behind the bracket:
    // the arc meets the middle section's side V(20)/2 instead, above the section's start.
    const bool hidden = !plain && r2 > w && yT + kKernelTolerance >= v(15) - std::sqrt(r2 * r2 - w * w);
    const double start = yb + BodyLowerSteps(v(19), v(20), v(21), v(22)).middleStart;
    const Meet side =
        hidden ? Meet{"the outer arc V(13) + V(14)", r2, v(20) / 2, start, v(15), "the middle section's side V(20)/2"}
               : Meet{"the outer arc V(13) + V(14)",
                      r2,
                      w,
                      yT,
                      v(15),
                      plain ? "the upper section's side V(18)/2" : "the side under the bracket V(24)/2"};
    const Meet meets[3] = {{"the inner arc V(13)", r1, wall, -v(13), -v(13) + v(17), "the wall's inner face V(12)/2"},
                           {"the outer arc V(13) + V(14)", r2, wall + v(14), std::min(-v(13), v(15) - r2),
                            -v(13) + v(17), "the wall's outer face V(12)/2 + V(14)"},
                           side};
    for (const Meet& m : meets) {
        const double h = m.r > m.x ? std::sqrt(m.r * m.r - m.x * m.x) : -1;
        auto within = [&](double y) { return y >= m.from && y <= m.to; };
        if (!(h >= 0 && (within(v(15) - h) || within(v(15) + h))))
            Refuse(routine, std::string(m.arc) + " = " + Num(m.r) + " about V(15) = " + Num(v(15)) + " does not meet " +
                                m.side + " = " + Num(m.x) + " between y = " + Num(m.from) + " and " + Num(m.to) +
                                " (V(16) = " + Num(v(16)) + ", V(17) = " + Num(v(17)) + ", V(25) = " + Num(v(25)) +
                                ")");
    }
}

void IVMABRHLKT_VIEW2(int32_t* width, int32_t* font, int32_t* origin, double* V16, double* V18, double* V15,
                      double* V13, double* V14, double* V20, double* V17, double* V22, double* V19, double* V21,
                      double* V24, double* V25) {
    setDefaults(*font, *width);
    const int32_t o = *origin, a = at(o, 0, 0);
    const bool plain = *V24 == 0;
    const double yb = *V16 - *V17, ye = *V15 - *V13 - *V14, yT = plain ? *V15 - *V13 - 3 * *V14 : yb + *V25,
                 w = plain ? *V18 / 2 : *V24 / 2;
    const LowerSteps steps = BodyLowerSteps(*V19, *V20, *V21, *V22);
    const double y21 = yb + steps.lowerTop, y22 = yb + steps.middleStart;
    const int32_t b1 = at(o, 0, *V16), b2 = at(o, *V18 / 2, *V16), b3 = at(o, w, yT), b4 = at(o, *V20 / 2, yT),
                  b5 = at(o, *V20 / 2, y22), b6 = at(o, *V19 / 2, y21), b7 = at(o, *V19 / 2, yb), b8 = at(o, 0, yb),
                  b9 = at(o, -*V19 / 2, y21), b10 = at(o, -*V20 / 2, y22), b11 = at(o, -*V20 / 2, yT),
                  b12 = at(o, *V18 / 2, ye), b13 = at(o, -*V18 / 2, ye), b14 = at(o, 0, *V16 + 3),
                  b15 = at(o, 0, yb - 3), b16 = at(o, w, ye);
    const int32_t la = line(a, b8);
    std::vector<int32_t> half{line(b1, b2)};
    // A waist starting at or above the bracket's foot ye lies behind the bracket: the middle
    // section runs up to the foot, stepping out to the bracket there.
    const bool waist = plain || yT + kKernelTolerance < ye;
    const int32_t b17 = waist ? b4 : at(o, *V20 / 2, ye);
    if (plain) {
        half.push_back(line(b2, b3));
    } else if (waist) {
        half.push_back(line(b2, b12));
        half.push_back(line(b12, b16));
        half.push_back(line(b16, b3));
    } else {
        half.push_back(line(b2, b12));
        if (std::abs(*V18 - *V20) / 2 > kKernelTolerance) half.push_back(line(b12, b17));
    }
    if (waist) half.push_back(line(b3, b4));
    half.push_back(line(b17, b5));
    if (!steps.flush) half.push_back(line(b5, b6));
    for (auto [p, q] : {std::pair{b6, b7}, {b7, b8}}) half.push_back(line(p, q));
    const int32_t g1 = openGroup();
    mirror(gather(half), la);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    if (waist) line(b4, b11);
    stepEdges(steps, *V19, *V20, {b5, b10}, {b6, b9});
    line(b12, b13);
    centreLines({{b14, b15}});
    closeGroup(g2);
    finish(g1, g2);
}

void IVMABRHLKT_VIEW3(int32_t* width, int32_t* font, int32_t* origin, double* V18, double* V12, double* V14,
                      double* V11, double* V23) {
    setDefaults(*font, *width);
    const int32_t o = *origin;
    at(o, 0, 0);
    const double u = *V23 == 0 ? *V18 / 2 : *V23 / 2, x = *V18 / 2, y = *V12 / 2, b = *V11 / 2, reach = y + *V14 + 3;
    const auto corners = bracketCorners(o, *V18, *V12, *V14);
    // A boss without pads (BossHasPads) shows the walls' inner faces alone.
    const bool pads = BossHasPads(*V11, *V12);
    const auto faces = pads ? ends(o, {{-x, y, x, y}, {-u, b, u, b}, {-x, -y, x, -y}, {-u, -b, u, -b}})
                            : ends(o, {{-x, y, x, y}, {-x, -y, x, -y}});
    const auto sides = pads && *V23 != 0 ? ends(o, {{-u, y, -u, b}, {u, y, u, b}, {-u, -y, -u, -b}, {u, -y, u, -b}})
                                         : std::vector<std::pair<int32_t, int32_t>>{};
    const auto centre = ends(o, {{-x - 3, 0, x + 3, 0}, {0, reach, 0, -reach}});
    const int32_t g1 = openGroup();
    closedLines(corners);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    lines(faces);
    lines(sides);
    centreLines(centre);
    closeGroup(g2);
    finish(g1, g2);
}

void IVMABRHLKT_VIEW6(int32_t* width, int32_t* font, int32_t* origin, double* V18, double* V19, double* V12,
                      double* V14, double* V24) {
    setDefaults(*font, *width);
    const int32_t o = *origin, a = at(o, 0, 0), n = normalAt(a);
    const double reach = *V12 / 2 + *V14 + 3;
    const auto corners = bracketCorners(o, *V18, *V12, *V14);
    const auto centre = ends(o, {{-*V18 / 2 - 3, 0, *V18 / 2 + 3, 0}, {0, reach, 0, -reach}});
    const int32_t g1 = openGroup();
    closedLines(corners);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    if (*V24 == 0) circle(*V18 / 2, n);
    circle(*V19 / 2, n);
    centreLines(centre);
    closeGroup(g2);
    finish(g1, g2);
}

void IVMABRHLKT_VIEW4(int32_t* width, int32_t* font, int32_t* origin, double* V15, double* V13, double* V14,
                      double* V12, double* V17, double* V18, double* V11, double* V16, double* V20, double* V22,
                      double* V19, double* V21, double* V23, double* V24, double* V25, double* V26) {
    const bool plain = *V24 == 0;
    // With a waist under the bracket the boss spans V(23): of no extent its sides and ends fall on
    // one line, which no outline can run along twice.
    if (!plain && *V23 == 0)
        Refuse("IVMABRHLKT_VIEW4", "the boss extent V(23) = 0 with the waist V(24) = " + Num(*V24) +
                                       " leaves the boss of view 4 no height");
    setDefaults(*font, *width);
    const int32_t o = *origin, a = at(o, 0, 0);
    const double yb = *V16 - *V17, yT = plain ? *V15 - *V13 - 3 * *V14 : yb + *V25, w = plain ? *V18 / 2 : *V24 / 2,
                 v = plain ? *V18 / 2 : *V23 / 2, r1 = *V13, r2 = *V13 + *V14, wall = *V12 / 2;
    const LowerSteps steps = BodyLowerSteps(*V19, *V20, *V21, *V22);
    const double y21 = yb + steps.lowerTop, y22 = yb + steps.middleStart;
    const int32_t k0 = at(o, 0, *V15), n1 = normalAt(k0, 1), n2 = normalAt(k0, -1);
    auto P = [o](double x, double y) { return at(o, x, y); };
    // The outer wall's line starts no higher than the outer arc's lowest point, so that the arc's
    // lower crossing lies on it even where that falls below the inner arc's (-V(13)).
    const int32_t j9 = P(wall, -*V13), j10 = P(wall, -*V13 + *V17), j11 = P(wall + *V14, std::min(-*V13, *V15 - r2)),
                  j12 = P(wall + *V14, -*V13 + *V17), j13 = P(w, yT), j14 = P(w, *V15), j15 = P(0, *V15 - *V13),
                  j27 = P(wall, -v), j28 = P(*V11 / 2, -v), j29 = P(*V11 / 2, v), j30 = P(wall, v), j31 = P(wall, *V16),
                  j32 = P(wall + *V14, *V16), j33 = P(*V20 / 2, yT), j34 = P(*V20 / 2, y22), j35 = P(*V19 / 2, y21),
                  j36 = P(*V19 / 2, yb), j37 = P(0, yb), j38 = P(-*V19 / 2, y21), j39 = P(-*V20 / 2, y22),
                  j40 = P(-w, yT), j42 = P(0, yb - 3), j43 = P(0, *V15 - *V13 + 3), j44 = P(-wall - *V14 - 3, 0),
                  j45 = P(wall + *V14 + 3, 0), j46 = P(-*V18, *V15 - *V13), j47 = P(*V18, *V15 - *V13),
                  j48 = P(-wall - *V14 - 3, *V15), j49 = P(wall + *V14 + 3, *V15);
    // The waist's side runs up to the outer arc; a waist starting at or above the arc is hidden
    // behind the bracket, and the arc meets the middle section's side instead.
    const bool hidden = !plain && r2 > w && yT + kKernelTolerance >= *V15 - std::sqrt(r2 * r2 - w * w);
    const int32_t c1 = circle(r1, n1), j18 = crossing(c1, line(j9, j10));
    const int32_t c2 = circle(r2, n1), j22 = crossing(c2, line(j11, j12)),
                  j25 = crossing(c2, hidden ? line(j34, P(*V20 / 2, *V15)) : line(j13, j14));
    double x25 = 0, y25 = 0, z25 = 0;
    int32_t j25id = j25;
    CARPNT(&j25id, &x25, &y25, &z25);
    double ox = 0, oy = 0, oz = 0;
    int32_t oid = o;
    CARPNT(&oid, &ox, &oy, &oz);
    const int32_t j41 = P(x25 - ox - *V18, y25 - oy);
    const int32_t la = line(a, j37);
    const int32_t rr1 = arc(r1, j15, j18, n1), rr2 = arc(r2, j22, j25, n2);
    std::vector<int32_t> half{rr1, rr2};
    if (!hidden) half.push_back(line(j13, j33));
    const int32_t e = line(j18, j27);
    half.push_back(e);
    // A boss without pads (BossHasPads) leaves the wall's inner side straight.
    const bool pads = BossHasPads(*V11, *V12);
    std::vector<std::pair<int32_t, int32_t>> sides{{j25, hidden ? j34 : j13}};
    if (pads)
        sides.insert(sides.end(), {{j27, j28}, {j28, j29}, {j29, j30}});
    else
        sides.push_back({j27, j30});
    sides.insert(sides.end(), {{j30, j31}, {j31, j32}, {j32, j22}});
    if (!hidden) sides.push_back({j33, j34});
    if (!steps.flush) sides.push_back({j34, j35});
    for (auto pq : {std::pair{j35, j36}, {j36, j37}}) sides.push_back(pq);
    for (auto [p, q] : sides) half.push_back(line(p, q));
    if (!plain) half.push_back(fillet(rr1, e, *V26));
    const int32_t g1 = openGroup();
    mirror(gather(half), la);
    closeGroup(g1);
    const int32_t g2 = openGroup();
    arc(r2, j25, j41, n2);
    const int32_t inner = pads ? line(j27, j30) : 0;
    stepEdges(steps, *V19, *V20, {j34, j39}, {j35, j38});
    if (pads) mirror(inner, la);
    if (!hidden) line(j13, j40);
    centreLines({{j42, j43}, {j44, j45}, {j46, j47}, {j48, j49}});
    closeGroup(g2);
    finish(g1, g2);
}

}  // namespace tivrend::ma

void IVMABRHLKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMABRHLKT", control, values, texts, status, nullptr,
                              tivrend::ma::forkedBracketDispatch);
}
