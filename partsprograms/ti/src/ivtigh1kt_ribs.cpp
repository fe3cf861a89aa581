// IVTIGH1KT_VIEW27_C: the corner ribs of the front views. The two lower ribs run along the
// diagonals from the chamfers of the housing's lower corners towards the centre; the upper ones
// are their mirror images about the shaft axis. The rib outlines are silhouettes only; the drawn
// groups hold the visible rib lines and the inner outlines in width 2.
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

// The lines through the points in turn (closed: back to the first).
std::vector<int32_t> chain(const std::vector<int32_t>& points, bool closed) {
    std::vector<int32_t> lines;
    for (size_t i = 0; i + 1 < points.size(); ++i) lines.push_back(line(points[i], points[i + 1]));
    if (closed) lines.push_back(line(points.back(), points.front()));
    return lines;
}

// The rib end rounded between its sides: fillets of the first line with the second and of the
// second with the third.
void roundEnd(const std::vector<int32_t>& lines, double radius) {
    fillet(lines[0], lines[1], radius);
    fillet(lines[1], lines[2], radius);
}

// The group's outline and its mirror image about the axis become silhouettes.
int32_t silhouettes(int32_t group, int32_t axis) {
    contourSilhouette(group);
    const int32_t mirrored = mirror(group, axis);
    contourSilhouette(mirrored);
    return mirrored;
}

}  // namespace

void IVTIGH1KT_VIEW27_C(int32_t* width, int32_t* font, int32_t* point, double* v66, double* v24, double* v39,
                        double* v18, double* v15, double* v34, double* v71, double* v16, double* v70, double* v52,
                        double* v53, double* v64, double* v33, double* v36, double* v35, double* v37, double* v61,
                        double* v56) {
    const double s = std::sin(*v33 * kDegToRad);
    if (*v66 == 0) Refuse("IVTIGH1KT_VIEW27_C", "V66 = 0 leaves the mirror axis of the ribs without length");
    if (s == 0)
        Refuse("IVTIGH1KT_VIEW27_C", "the rib angle V33 = " + Num(*v33) + " has a sine of 0: the ribs collapse");
    setDefaults(*font, *width);
    const int32_t o = *point;
    const bool cut = *v70 != 0;
    const double V15 = *v15, V16 = *v16, V18 = *v18, V24 = *v24, V34 = *v34, V35 = *v35, V36 = *v36, V37 = *v37,
                 V61 = *v61;
    auto P = [o](double x, double y) { return at(o, x, y); };
    struct XY {
        double x, y;
    };
    const XY a5{(V36 / 2 - V34) * s, (-V36 / 2 - V34) * s}, a6{(-V36 / 2 - V34) * s, (V36 / 2 - V34) * s},
        a13{(V37 / 2 - V35) * s, (-V37 / 2 - V35) * s}, a14{(-V37 / 2 - V35) * s, (V37 / 2 - V35) * s},
        a17{(V34 - V36 / 2) * s, (-V34 - V36 / 2) * s}, a18{(V34 + V36 / 2) * s, (-V34 + V36 / 2) * s},
        a26{(V35 - V37 / 2) * s, (-V35 - V37 / 2) * s}, a27{(V35 + V37 / 2) * s, (-V35 + V37 / 2) * s};

    const int32_t p1 = P(0, 0), p2 = P(-*v66, 0), p3 = P(-(V24 + *v39) / 2, -V18), p4 = P(-V15, -(V24 + *v56) / 2),
                  p5 = P(a5.x, a5.y), p6 = P(a6.x, a6.y), p7 = P(a6.x - V34, a6.y - V34),
                  p8 = P(a5.x - V34, a5.y - V34);
    int32_t p9 = 0, p10 = 0, p11 = 0, p12 = 0, p24 = 0, p25 = 0;
    if (cut) {
        p9 = P(-V15, -*v71 / 2);
        p10 = P(V16, -*v71 / 2);
        p11 = P(-*v70 / 2, 0);
        p12 = P(-*v70 / 2, -V18);
    }
    const int32_t p13 = P(a13.x, a13.y), p14 = P(a14.x, a14.y), p15 = P(a14.x - V34, a14.y - V34),
                  p16 = P(a13.x - V34, a13.y - V34), p17 = P(a17.x, a17.y), p18 = P(a18.x, a18.y),
                  p19 = P(a17.x + V34, a17.y - V34), p20 = P(a18.x + 2 * V34, a18.y - 2 * V34),
                  p21 = P((V24 + *v39) / 2, -V18), p22 = P(*v52 - *v53, -*v64), p23 = P(V16, -*v64);
    if (cut) {
        p24 = P(*v70 / 2, 0);
        p25 = P(*v70 / 2, -V18);
    }
    const int32_t p26 = P(a26.x, a26.y), p27 = P(a27.x, a27.y), p28 = P(a26.x + V34, a26.y - V34),
                  p29 = P(a27.x + 2 * V34, a27.y - 2 * V34);

    const int32_t l1 = line(p3, p4), l2 = line(p6, p7), l3 = line(p5, p8), l4 = line(p5, p6);
    const int32_t l5 = cut ? line(p9, p10) : 0, l6 = cut ? line(p11, p12) : 0;
    const int32_t l7 = line(p14, p15), l8 = line(p13, p16), l9 = line(p21, p22), l10 = line(p22, p23),
                  l11 = line(p17, p19), l12 = line(p18, p20), l13 = line(p17, p18);
    const int32_t l14 = cut ? line(p24, p25) : 0;
    const int32_t l16 = line(p26, p28), l17 = line(p27, p29), axis = line(p2, p1);

    const int32_t q1 = crossing(l1, l2), q2 = crossing(l1, l3);
    int32_t q3 = 0, q4 = 0, q5 = 0, q6 = 0;
    if (cut) {
        q3 = crossing(l2, l5);
        q4 = crossing(l5, l4);
        q5 = crossing(l4, l6);
        q6 = crossing(l3, l6);
    }
    const int32_t q7 = crossing(l1, l7), q8 = crossing(l1, l8);
    int32_t q9 = 0, q10 = 0, q11 = 0, q12 = 0;
    if (cut) {
        q9 = crossing(l14, l11);
        q10 = crossing(l14, l13);
        q11 = crossing(l5, l13);
        q12 = crossing(l5, l12);
    }
    // A lower side that crosses the step line at or past the step edge p22 ends on it, as the upper
    // side does, and the rib meets no chamfer; so too the inner outline's lower line then.
    const double x22 = *v52 - *v53;
    const bool lowOnStep = a17.x + a17.y + *v64 >= x22, innerOnStep = lowOnStep && a26.x + a26.y + *v64 >= x22;
    const int32_t q13 = crossing(lowOnStep ? l10 : l9, l11), q14 = crossing(l10, l12),
                  q15 = crossing(innerOnStep ? l10 : l9, l16), q16 = crossing(l10, l17);

    // The lower-left rib, closed on the chamfer.
    const int32_t g1 = openGroup();
    if (cut) {
        chain({q1, q2, q6, q5, q4, q3}, true);
    } else {
        roundEnd(chain({q2, p5, p6, q1}, true), V61);
    }
    closeGroup(g1);
    silhouettes(g1, axis);

    // The lower-right rib, closed on the chamfer and the step.
    const int32_t g2 = openGroup();
    if (cut && lowOnStep) {
        chain({q13, q14, q12, q11, q10, q9}, true);
    } else if (cut) {
        chain({q13, p22, q14, q12, q11, q10, q9}, true);
    } else if (lowOnStep) {
        roundEnd(chain({q14, p18, p17, q13}, true), V61);
    } else {
        roundEnd(chain({q14, p18, p17, q13, p22}, true), V61);
    }
    closeGroup(g2);
    const int32_t m2 = silhouettes(g2, axis);

    // The inner outlines of both lower ribs, in width 2.
    const int32_t g3 = openGroup();
    setDefaultWidth(2);
    const std::vector<int32_t> left = chain({q8, p13, p14, q7}, false), right = chain({q16, p27, p26, q15}, false);
    roundEnd(left, V61);
    roundEnd(right, V61);
    setDefaultWidth(*width);
    closeGroup(g3);
    const int32_t m3 = mirror(g3, axis);

    // The visible lines of the lower-left rib: its outline without the edge on the chamfer.
    const int32_t g4 = openGroup();
    if (cut)
        chain({q2, q6, q5, q4, q3, q1}, false);
    else
        roundEnd(chain({q2, p5, p6, q1}, false), V61);
    closeGroup(g4);
    const int32_t m4 = mirror(g4, axis);
    fixAll({g2, m2, g3, m3, g4, m4});
}

}  // namespace tivrend::ti
