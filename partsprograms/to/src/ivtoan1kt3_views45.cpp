// IVTOAN1KT3 views 4 and 5: the housing from above and below, its right half mirrored about the
// y axis; view 4 with the two circles of the bracket's bore and their crosses, view 5 with three
// edges of its own.
#include <vector>

#include "draw2d.h"
#include "ivtoan1kt3_views.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"

namespace tivrend::to {

using namespace draw2d;

namespace {

// Views 4 and 5 share this one routine. Only the right half is built from points; each half is
// gathered and mirrored about the y axis, outline first as G1 for the silhouette, then inner edges
// as G2. Upper and lower halves are built separately because a4, a7 and a11 make them differ.
void dFlangeViews45(const An1View& call, bool four) {
    const Values& v = call.r.v;
    const double a4 = v(61), a5 = v(18), a6 = v(94), a7 = v(37), a8 = v(13), a9 = v(17), a10 = v(14), a11 = v(38);
    const double a13 = v(22), a14 = v(42), a15 = v(93), a16 = v(92), a17 = v(78), a18 = v(90), a19 = v(85);
    // These two change meaning with the view: in view 4 they are the diameters of the two circles
    // at Q33, in view 5 they place the ends of the slanting edges.
    const double a20 = four ? v(83) : v(12), a21 = four ? v(89) : v(20), a22 = v(11);
    const int32_t w = call.r.width, f = call.r.font, P = *call.anchor;
    setDefaults(f, w);
    auto Q = [&](double x, double y) { return at(P, x, y); };
    // a6 is taken off the full width, so each side steps in by half of it: a5 = 200 and a6 = 10
    // give xu = 95 against an outer face at 100.
    const double xu = a5 / 2 - a6 / 2, xs = a9 / 2 - a10, t = a13 / 2;
    const int32_t Q1 = Q(0, 0), Q2 = Q(0, a4), Q3 = Q(xu, a4), Q4 = Q(xu, a7), Q5 = Q(a5 / 2, a7);
    const int32_t Q6 = Q(a5 / 2, a8 / 2), Q7 = Q(xs, a8 / 2), Q8 = Q(xs, -a8 / 2), Q9 = Q(a5 / 2, -a8 / 2);
    const int32_t Q10 = Q(a5 / 2, -a11), Q11 = Q(0, -a11), Q12 = Q(xu, t + 5), Q13 = Q(xu, -t - 5);
    const int32_t Q14 = Q(a5 / 2, t + 9), Q15 = Q(a5 / 2, -t - 9), Q16 = Q(xu, t + 19), Q17 = Q(a5 / 2, t + 23);
    const int32_t Q18 = Q(xu, -t - 19), Q19 = Q(a5 / 2, -t - 23), Q20 = Q(xs - 3, a8 / 2 - 4), Q21 = Q(xu, -a11);
    const int32_t Q22 = Q(xu, t), Q23 = Q(xs - 3, t), Q24 = Q(xu, -t), Q25 = Q(xs - 3, -t), Q26 = Q(xu + 2, 0);
    const int32_t Q27 = Q(a5 / 2, t + 12), Q28 = Q(a5 / 2, -t - 12), Q29 = Q(0, a7);
    const int32_t Q30 = Q(xu, a4 - a14 + 16), Q31 = Q(0, a4 - a14 + 16), Q32 = Q(a15, a16), Q33 = Q(-a18, -a19);
    // Made before a group is open, since a vector cannot be a group's member.
    const int32_t Z1 = normalAt(Q33);
    const int32_t Q35 = Q(a5 / 2, -t - 26), Q36 = Q(xs - 3, -a8 / 2), Q37 = Q(0, a4 / 2 - a11 / 2);
    const int32_t yAxis = line(Q1, Q2);

    std::vector<int32_t> outline = closedLines({Q2, Q3, Q4, Q5, Q6, Q7, Q8, Q9, Q10, Q11});
    outline.pop_back();  // the half ends on the axis: no line back from Q11 to Q2
    // The fillet at Q3 joins the list so that it is mirrored with its edges.
    outline.push_back(fillet(outline[0], outline[1], 2.0));

    std::vector<int32_t> inner;
    auto add = [&](int32_t width, int32_t a, int32_t b) {
        inner.push_back(lineW(width, a, b));
        return inner.back();
    };
    int32_t q4q21 = 0, s2326 = 0, s2625 = 0;
    if (four) {
        q4q21 = add(w, Q4, Q21);
        add(w, Q5, Q29);
    }
    add(w, Q6, Q14);
    add(2, Q6, Q20);
    add(w, Q12, Q14);
    add(w, Q13, Q15);
    add(w, Q15, Q9);
    add(w, Q16, Q17);
    add(w, Q18, Q19);
    add(2, Q20, Q17);
    add(w, Q22, Q23);
    s2326 = add(2, Q23, Q26);
    add(2, Q23, Q27);
    add(w, Q24, Q25);
    add(2, Q25, Q28);
    s2625 = add(2, Q26, Q25);
    // The fillet takes the default width, so this matches it to the two width 2 edges it joins at
    // Q26.
    setDefaultWidth(2);
    inner.push_back(fillet(s2326, s2625, 5.0));
    if (four) add(w, Q30, Q31);
    add(2, Q35, Q36);
    if (!four) {
        q4q21 = add(w, Q4, Q21);
        const int32_t third = add(w, Q(xu, a4 - a22), Q(0, a4 - a22));
        // The slants end a20 apart, centred on a4 - a22 / 2: with a22 = 20 and a20 = 12 they end
        // at a4 - 4 and a4 - 16.
        const int32_t first = add(w, Q(a21 / 2, a4), Q(xu, a4 + a20 / 2 - a22 / 2));
        const int32_t second = add(w, Q(a21 / 2, a4 - a22), Q(xu, a4 - a22 / 2 - a20 / 2));
        (void)third, (void)first, (void)second;
    }
    (void)q4q21;
    setDefaultWidth(w);

    const int32_t G1 = openGroup();
    // Both ends of the half lie on the axis, so the mirrored copy closes the contour the
    // silhouette is made from.
    mirror(gather(outline), yAxis);
    closeGroup(G1);
    contourSilhouette(G1);
    const int32_t G2 = openGroup();
    mirror(gather(inner), yAxis);
    setDefaultWidth(w);
    if (four) {
        // Drawn after the mirroring, so the circles appear only on the left at Q33.
        circle(a20 / 2, Z1);
        circle(a21 / 2, Z1);
    }
    closeGroup(G2);
    fixAll({G1, G2});
    if (four) {
        centreLine(Q32, a17 / 2 + 2, a17 / 2 + 2, 2);
        centreLine(Q33, a21 / 2 + 2, a21 / 2 + 2, 2);
    }
    centreLine(P, a9 / 2 + 2, 0, 1);
    // Q37 lies midway between top a4 and bottom -a11.
    centreLine(Q37, 0, kSingle0p9 * a4, 2);
    setDefaults(f, w);
}

}  // namespace

void IVTOAN1KT3_VIEW4(const An1View& call) { dFlangeViews45(call, true); }
void IVTOAN1KT3_VIEW5(const An1View& call) { dFlangeViews45(call, false); }

}  // namespace tivrend::to
