// IVTOAN1KT3 views 3 and 6: the housing from the side, its inner edges mirrored about the view's
// axes, the socket head end-on at the right end (view 3 only) and by the variant code four
// threaded holes. View 6 is view 3 mirrored about the x axis.
#include <cmath>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt3_views.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"
#include "to_view_details.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

constexpr double kNotchEdge = 76.0;   // the foot notch's edge, fixed below the long faces
constexpr double kNotchFillet = 2.0;  // the radius of the notch step's fillet at the long face

// The long faces at V(17)/2 - V(14) step to the foot notch's fixed edge 76 along a side the fillet
// of radius 2 at the long face trims first: a step of 2 down to the edge is trimmed to nothing, and
// its corner at the notch's edge stays sharp; a step of 0 is none, the long faces running on into
// the notch's edge. The step between the two lengths, 0, the fillet or neither.
enum class NotchStep { None, Fillet, Side };
NotchStep notchStepOf(const Values& v) {
    const double step = std::fabs(v(17) / 2 - v(14) - kNotchEdge);
    if (!(step > kKernelTolerance)) return NotchStep::None;
    if (!(std::fabs(step - kNotchFillet) > kKernelTolerance)) return NotchStep::Fillet;
    return NotchStep::Side;
}

}  // namespace

// A step of the fillet's length up from long faces below the notch's edge leaves the outline's
// contour open (warnings in CTRGEN and SILGEN): refused by name.
void RequireIVTOAN1KT3NotchStep(const char* routine, const Values& v) {
    if (v(17) / 2 - v(14) < kNotchEdge - kKernelTolerance)
        RequireStep(routine, "the notch step", {"the long faces V(17)/2 - V(14)", v(17) / 2 - v(14)},
                    {"the foot notch's edge", kNotchEdge}, {"its fillet", kNotchFillet});
}

namespace {

void dFlangeViews36(const An1View& call, bool top) {
    const Values& v = call.r.v;
    RequireIVTOAN1KT3NotchStep(top ? "IVTOAN1KT3_VIEW3" : "IVTOAN1KT3_VIEW6", v);
    const NotchStep step = notchStepOf(v);
    const double a4 = v(40), a5 = v(18), a6 = v(94), a7 = top ? v(36) : 5.0, a8 = v(17), a9 = v(14), a10 = v(41);
    const double a11 = v(13), a12 = v(35), a13 = v(30), a14 = v(29), a15 = v(34), a16 = v(22), a17 = v(24);
    const double a18 = v(54), a19 = v(20), a20 = v(32), a21 = v(32) + 2.0, a22 = v(70), a23 = v(74), a24 = v(67);
    const int32_t w = call.r.width, f = call.r.font, P = *call.anchor;
    const double sy = top ? 1 : -1, u = (a17 - a16 - a7) / 8;
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(P, x, sy * y); };
    const double face = a5 / 2, end = a5 / 2 - a6 / 2, longFace = a8 / 2 - a9;
    const double x4 = top ? -a4 + a7 : -a4 + 2;
    const int32_t Q1 = Q(0, 0), Q2 = Q(-93.5, 0), Q3 = Q(-a4, end), Q4 = Q(x4, end);
    const int32_t Q5 = Q(-a12 / 2 - a17 / 2 + 1, face), Q6 = Q(-a11 / 2, face), Q7 = Q(-a11 / 2, longFace);
    const int32_t Q8 = Q(82.6, longFace), Q9 = Q(82.6, end), Q10 = Q(a10, end), Q11 = Q(a10, -end);
    const int32_t Q12 = Q(82.6, -end), Q13 = Q(82.6, -76), Q14 = Q(-a11 / 2, -longFace), Q15 = Q(-a11 / 2, -face);
    const int32_t Q16 = Q(-a12 / 2 - a17 / 2 + 1, -face), Q17 = Q(x4, -end), Q18 = Q(-a4, -end);
    const int32_t Q19 = Q(-a12 / 2 - a17 / 2, 0);
    const double x20 = a12 / 2 - a17 / 2 - 1;
    const int32_t Q20 = Q(x20, face), Q21 = Q(a12 / 2 - a17 / 2, 0), Q22 = Q(x20 + u, face);
    const int32_t Q23 = Q(x20 + 1.5 * u, end), Q24 = Q(0, end);
    const double x26 = a12 / 2 - a17 / 2 + 2, x30 = a14 / 2 - a13 / 2;
    const int32_t Q25 = Q(x26, a15 / 2 + 2), Q26 = Q(x26, a15 / 2), Q27 = Q(x30 + 2, a15 / 2), Q28 = Q(x30, end);
    const int32_t Q29 = Q(x26, 0), Q30 = Q(x30, a15 / 2), Q31 = Q(x26 + u / 2, a15 / 2);
    const int32_t Q32 = Q(x26 + u / 2 - 2, longFace);
    const int32_t Q33 = crossing(line(Q20, Q23), line(Q31, Q32));
    const int32_t Q34 = Q(-a17 / 2 - 2, longFace - 3), Q35 = Q(-a17 / 2 + 2, face);
    const int32_t Q36 = Q(-a16 / 2, longFace - 3), Q37 = Q(-a16 / 2, end), Q38 = Q(0, end + 5);
    const int32_t Q39 = Q(a16 / 2, longFace - 3), Q40 = Q(-a4, 7.5), Q42 = Q(-a4, 0);
    const double x43 = a12 / 2 + a17 / 2 - 1;
    const int32_t Q43 = Q(x43, face), Q44 = Q(x43 + u, end), Q45 = Q(a10 - a18, end), Q46 = Q(a10 - a18, a19 / 2);
    const int32_t Q47 = Q(a10, a19 / 2), Q48 = Q(x43 + u + 2, 0);
    const int32_t Q49 = Q(top ? a10 - a20 : a10 - a21, end), Q50 = Q(top ? a10 - a21 : a10 - a20, 0);
    const int32_t Q51 = at(P, a22 / 4, 0);
    const int32_t Q56 = Q(a10 - 9, 17), Q57 = Q(45.5, -76), Q58 = Q(45.5, -longFace), Q59 = Q(40.5, -76);
    const int32_t Q60 = Q(40.5, -78), Q61 = Q(50.5, -76);
    const int32_t xAxis = line(Q1, Q2), yAxis = line(Q1, Q24);

    // Set 1, in all four quadrants.
    std::vector<int32_t> set1;
    auto add = [](std::vector<int32_t>& set, int32_t id) {
        set.push_back(id);
        return id;
    };
    add(set1, lineW(w, Q5, Q19));
    add(set1, lineW(w, Q5, Q22));
    add(set1, lineW(w, Q20, Q21));
    add(set1, lineW(2, Q20, Q23));
    add(set1, lineW(w, Q22, Q23));
    add(set1, lineW(w, Q23, Q24));
    const int32_t s25 = add(set1, lineW(w, Q25, Q26));
    add(set1, lineW(w, Q25, Q29));
    const int32_t s26 = add(set1, lineW(w, Q26, Q27)), s27 = add(set1, lineW(w, Q27, Q28));
    add(set1, lineW(2, Q28, Q30));
    setDefaultWidth(w);
    add(set1, fillet(s25, s26, 5.0));
    add(set1, fillet(s26, s27, 5.0));
    add(set1, lineW(2, Q31, Q33));
    add(set1, lineW(2, top ? Q20 : at(P, a7 / 4 - a16 / 4 - a17 / 4, -a5 / 2), Q36));
    add(set1, lineW(2, Q36, Q37));
    // Set 2, in both halves.
    std::vector<int32_t> set2;
    add(set2, lineW(w, Q3, Q40));
    add(set2, lineW(2, Q6, Q34));
    add(set2, lineW(2, Q34, Q35));
    const int32_t s36 = add(set2, lineW(2, Q36, Q38)), s38 = add(set2, lineW(2, Q38, Q39));
    add(set2, fillet(s36, s38, 5.0));
    add(set2, lineW(w, Q40, Q42));
    add(set2, lineW(w, Q43, Q44));
    add(set2, lineW(w, Q44, Q10));
    if (top) add(set2, lineW(2, Q44, Q48));
    const int32_t s45 = add(set2, lineW(w, Q45, Q46)), s46 = add(set2, lineW(w, Q46, Q47));
    add(set2, fillet(s45, s46, a18));
    add(set2, lineW(w, Q49, Q50));
    const int32_t s61 = lineW(w, Q61, Q59), s59 = lineW(w, Q59, Q60);
    const std::vector<int32_t> set3 = {s61, s59, fillet(s61, s59, 2.0)};

    const int32_t G1 = openGroup();
    struct Corner {
        size_t a, b;
        double r;
    };
    if (step == NotchStep::None) {
        // No step: the long face runs on from Q13 to Q14; o[10] is Q13-Q14.
        const std::vector<int32_t> o =
            closedLines({Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, Q11, Q12, Q13, Q14, Q15, Q16, Q17, Q18});
        for (Corner c : std::initializer_list<Corner>{
                 {4, 5, 2.0}, {9, 10, 2.0}, {3, 4, 2.0}, {10, 11, 2.0}, {5, 6, 5.0}, {8, 9, 5.0}})
            fillet(o[c.a], o[c.b], c.r);
    } else {
        const std::vector<int32_t> o =
            closedLines({Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, Q11, Q12, Q13, Q57, Q58, Q14, Q15, Q16, Q17, Q18});
        // o[i] runs from the i-th to the next point: Q7-Q8 is o[4], Q13-Q57 o[10], Q58-Q14 o[12].
        for (Corner c : std::initializer_list<Corner>{{4, 5, 2.0},
                                                      {9, 10, 2.0},
                                                      {3, 4, 2.0},
                                                      {12, 13, 2.0},
                                                      {11, 12, 2.0},
                                                      {10, 11, 5.0},
                                                      {5, 6, 5.0},
                                                      {8, 9, 5.0}})
            if (step == NotchStep::Side || c.a != 10) fillet(o[c.a], o[c.b], c.r);
    }
    closeGroup(G1);
    contourSilhouette(G1);

    const int32_t G2 = openGroup();
    const int32_t grp1 = gather(set1), m1 = mirror(grp1, xAxis);
    mirror(grp1, yAxis);
    mirror(m1, yAxis);
    mirror(gather(set2), xAxis);
    gather(set3);
    closeGroup(G2);
    fixAll({G1, G2});

    if (top) {
        double d1 = 14, d2 = 13, s = 5;
        int32_t point = Q56, flag = 1, font = f, width = w, centreWidth = 2;
        IVTOAN1KT3_VIEW3_PART1(&d1, &d2, &s, &point, &flag, &font, &width, &centreWidth);
    }
    centreLine(P, 0, a8 / 2 + 3, 3);
    centreLine(Q51, a10, 0, 1);

    if (IsVariant(call.code, top ? std::initializer_list<const char*>{"8  ", "6O ", "6UO"}
                                 : std::initializer_list<const char*>{"8  ", "6U ", "6UO"})) {
        std::vector<int32_t> threads;
        for (auto [x, y] : {std::pair{-1.0, 1.0}, {1.0, 1.0}, {-1.0, -1.0}, {1.0, -1.0}}) {
            int32_t hole = at(P, x * a17 / 2, y * a24 / 2), mode = 0, lineWidth = 2, ff = f, ww = w, group = 0;
            double dc = kSingle0p8 * a23, dn = a23;
            THREAD_END_VIEW(&hole, &dc, &dn, &mode, &ff, &ww, &lineWidth, &group);
            fix(group);
            centreLine(hole, a23, a23, 2);
            threads.push_back(group);
        }
        fixAll(threads);
    }
    setDefaults(f, w);
}

}  // namespace

void IVTOAN1KT3_VIEW3(const An1View& call) { dFlangeViews36(call, true); }
void IVTOAN1KT3_VIEW6(const An1View& call) { dFlangeViews36(call, false); }

}  // namespace tivrend::to
