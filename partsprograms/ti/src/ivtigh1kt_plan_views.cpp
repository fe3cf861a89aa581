// IVTIGH1KT_VIEW3 and IVTIGH1KT_VIEW6: the housing in the views along the shaft's normal, the
// shaft axis running along y. One routine draws both: the outline, the pads, the bosses, the two
// rib traces and the step at the right end (in view 6 with the full-depth line at V16 - V69), the
// details of the lower half mirrored about the x axis.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "draw2d.h"
#include "ivtigh1kt_views.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using namespace draw2d;

// A line made in width 2, the default put back to 1 after it.
int32_t wideLine(int32_t a, int32_t b) {
    setDefaultWidth(2);
    const int32_t l = line(a, b);
    setDefaultWidth(1);
    return l;
}

struct PlanPoint {
    double x, y;
};

struct PlanValues {
    double V15, V17, V48, V39, V60, V36, V37, V38, V19, V24, V56, V42, V41, V16, V40, V43, V64, V49, V50, V69, V25, V27,
        V14, V18;
    double rightTaper;  // degrees: V51 in view 3, V54 in view 6
};

void drawPlan(const char* routine, int32_t width, int32_t font, int32_t o, const PlanValues& v, bool view6) {
    RequireBossTaper(routine, 43, v.V43);
    RequireBossTaper(routine, view6 ? 54 : 51, v.rightTaper);
    const double s = std::sin(v.V38 * kDegToRad);
    if (s == 0)
        Refuse(routine, "the rib angle V38 = " + Num(v.V38) + " has a sine of 0: the right rib trace divides by it");
    setDefaults(font, width);
    const double t43 = std::tan(v.V43 * kDegToRad), t = std::tan(v.rightTaper * kDegToRad);
    const double xa = -v.V15 + (v.V19 - v.V24 - v.V56) / 4, e = v.V17 / 2, step = (v.V25 - v.V27) / 2;
    // A top at or below the upper side chamfer's end leaves the left side a square corner: the
    // upper-left rib, along the diagonal, meets the top at x = -(V19 - V18), its trace kept inside
    // the left side.
    const double top = v.V19 - v.V18;
    const double xl = top <= (v.V24 + v.V56) / 2 ? -std::min(top, v.V15 - v.V36 * s / 2) : xa;
    auto P = [o](double x, double y) { return at(o, x, y); };
    const double x17 = -v.V40 - v.V41 + (v.V42 - v.V17) * t43 / 2, x23 = v.V49 - v.V50 + (v.V42 - v.V17) * t / 2;
    const int32_t p1 = P(0, 0), p2 = P(-v.V15, -e), p3 = P(-v.V15, e), p4 = P(v.V16, e), p5 = P(v.V16, -e),
                  p6 = P(-v.V15, 0), p7 = P(xl - v.V36 * s / 2, -e), p8 = P(xl - v.V37 * s / 2, -v.V48 / 2),
                  p9 = P(xl + v.V37 * s / 2, -v.V48 / 2), p10 = P(xl + v.V36 * s / 2, -e),
                  p11 = P(-(v.V24 + v.V39) / 2, -e), p12 = P(-(v.V24 + v.V39) / 2, e), p13 = P((v.V39 - v.V24) / 2, e),
                  p14 = P((v.V39 - v.V24) / 2, -e), p15 = P(0, -e), p16 = P(-v.V40 - v.V41, -e),
                  p17 = P(x17, -v.V42 / 2), p18 = P(-v.V40 + (v.V17 - v.V42) * t43 / 2, -v.V42 / 2),
                  p19 = P(-v.V40, -e), p20 = P(-v.V40 - v.V41, -v.V42 / 2), p21 = P(-v.V40, -v.V42 / 2),
                  p22 = P(v.V49 - v.V50, -v.V48 / 2), p23 = P(x23, -v.V42 / 2),
                  p24 = P(v.V49 + (v.V17 - v.V42) * t / 2, -v.V42 / 2), p25 = P(v.V49, -e),
                  p26 = P(-xa - v.V36 * s / 2, -e), p27 = P(-xa - v.V37 * s / 2, -v.V48 / 2),
                  p28 = P(v.V64 + v.V37 / (2 * s), -v.V48 / 2), p29 = P(v.V64 + v.V36 / (2 * s), -e),
                  p30 = P(v.V49 - v.V50, -v.V42 / 2), p31 = P(v.V49, -v.V42 / 2), p32 = P(x23, 0), p33 = P(x17, 0),
                  p35 = P(v.V16 - v.V69 / 4, -e), p36 = P(v.V16 - v.V69 / 4, -e + step), p37 = P(v.V16, -e + step),
                  p38 = P(-v.V15 - 3, 0), p39 = P(v.V16 + 3, 0), p40 = P(0, v.V14 / 2 + 3), p41 = P(0, -v.V14 / 2 - 3);

    const int32_t horizontal = line(p1, p6), vertical = line(p1, p15);
    std::vector<int32_t> lower = {line(p7, p8), line(p8, p9), line(p9, p10)};
    // The right-hand boss reaches past the right side where the upper boss edge V49 lies at or
    // near it: its lines end on the side, what lies beyond it is not drawn, and a corner cut off
    // by the side gets no fillet.
    const double x24 = v.V49 + (v.V17 - v.V42) * t / 2;
    auto bossLine = [&](int32_t a, PlanPoint pa, int32_t b, PlanPoint pb, bool wide) -> int32_t {
        if (pa.x >= v.V16 && pb.x >= v.V16) return 0;
        if (pa.x > v.V16 || pb.x > v.V16) {
            const int32_t s = P(v.V16, pa.y + (pb.y - pa.y) * (v.V16 - pa.x) / (pb.x - pa.x));
            if (pa.x > v.V16)
                a = s;
            else
                b = s;
        }
        return wide ? wideLine(a, b) : line(a, b);
    };
    const PlanPoint q22{v.V49 - v.V50, -v.V48 / 2}, q23{x23, -v.V42 / 2}, q24{x24, -v.V42 / 2}, q25{v.V49, -e},
        q30{v.V49 - v.V50, -v.V42 / 2}, q31{v.V49, -v.V42 / 2}, q32{x23, 0};
    auto corner = [&](int32_t first, int32_t second, PlanPoint at) {
        return first != 0 && second != 0 && at.x < v.V16 ? fillet(first, second, v.V60 / 2) : 0;
    };
    // The boss's slanted edge and its end rise from the trapezoids' inner line V48 to the bosses'
    // V42: on one line (to a millionth) they have no height and are left out, the boss line running
    // on alone (the corner's fillet folded back over it).
    const bool rises = std::fabs(v.V48 - v.V42) > 1e-6 * std::max({std::fabs(v.V48), std::fabs(v.V42), 1.0});
    const int32_t l6 = bossLine(p24, q24, p25, q25, false), l7 = rises ? bossLine(p22, q22, p23, q23, false) : 0;
    const int32_t l8 = rises ? bossLine(p22, q22, p30, q30, true) : 0;
    const int32_t l9 = bossLine(p23, q23, p24, q24, false), l10 = bossLine(p23, q23, p32, q32, false);
    const int32_t l11 = bossLine(p25, q25, p31, q31, true);
    const int32_t f1 = corner(l7, l9, q23), f2 = corner(l9, l6, q24);
    for (int32_t id : {l6, l7, l8, l9, l10, l11, f1, f2}) lower.push_back(id);
    for (int32_t id : {line(p26, p27), line(p27, p28), line(p28, p29)}) lower.push_back(id);
    if (view6) lower.push_back(line(P(v.V16 - v.V69, -e), P(v.V16 - v.V69, e)));
    lower.push_back(line(p35, p36));
    lower.push_back(line(p36, p37));
    std::vector<int32_t> pad = closedLines({p11, p12, p13, p14});
    for (size_t i = 0; i < 4; ++i) pad.push_back(fillet(pad[i], pad[(i + 1) % 4], v.V60));
    const int32_t l21 = line(p16, p17), l22 = wideLine(p16, p20);
    const int32_t l23 = line(p17, p18), l24 = line(p17, p33), l25 = line(p18, p19), l26 = wideLine(p19, p21);
    const int32_t f7 = fillet(l21, l23, v.V60 / 2), f8 = fillet(l23, l25, v.V60 / 2);

    const int32_t outline = openGroup();
    closedLines({p2, p3, p4, p5});
    closeGroup(outline);
    contourSilhouette(outline);

    const int32_t details = openGroup();
    mirror(gather(lower), horizontal);
    mirror(gather(pad), vertical);
    const int32_t s3 = gather({l21, l22, l23, l24, l25, l26, f7, f8}), m3 = mirror(s3, horizontal);
    mirror(s3, vertical);
    mirror(m3, vertical);
    closeGroup(details);

    const int32_t centre = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(p38, p39);
    line(p40, p41);
    setDefaults(font, width);
    closeGroup(centre);
    fixAll({outline, details, centre});
}

PlanValues planValues(double* v15, double* v17, double* v48, double* v39, double* v60, double* v36, double* v37,
                      double* v38, double* v19, double* v24, double* v56, double* v42, double* v41, double* v16,
                      double* v40, double* v43, double* v64, double* v49, double* v50, double* v69, double* v25,
                      double* v27, double* v14, double* v18, double rightTaper) {
    return {*v15, *v17, *v48, *v39, *v60, *v36, *v37, *v38, *v19, *v24, *v56, *v42,      *v41,
            *v16, *v40, *v43, *v64, *v49, *v50, *v69, *v25, *v27, *v14, *v18, rightTaper};
}

}  // namespace

void RequireBossTaper(const char* routine, int32_t k, double degrees) {
    RequireAngleBetween(routine, "boss taper V(" + std::to_string(k) + ")", degrees, -90, 90);
}

void IVTIGH1KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* v15, double* v17, double* v48, double* v39,
                     double* v60, double* v36, double* v37, double* v38, double* v19, double* v24, double* v56,
                     double* v42, double* v41, double* v54, double* v16, double* v40, double* v43, double* v51,
                     double* v64, double* v49, double* v50, double* v69, double* v25, double* v27, double* v14,
                     double* v18) {
    (void)v54;
    drawPlan("IVTIGH1KT_VIEW3", *width, *font, *point,
             planValues(v15, v17, v48, v39, v60, v36, v37, v38, v19, v24, v56, v42, v41, v16, v40, v43, v64, v49, v50,
                        v69, v25, v27, v14, v18, *v51),
             false);
}

void IVTIGH1KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v15, double* v17, double* v48, double* v39,
                     double* v60, double* v36, double* v37, double* v38, double* v19, double* v24, double* v56,
                     double* v42, double* v41, double* v54, double* v16, double* v40, double* v43, double* v51,
                     double* v64, double* v49, double* v50, double* v69, double* v25, double* v27, double* v14,
                     double* v18) {
    (void)v51;
    drawPlan("IVTIGH1KT_VIEW6", *width, *font, *point,
             planValues(v15, v17, v48, v39, v60, v36, v37, v38, v19, v24, v56, v42, v41, v16, v40, v43, v64, v49, v50,
                        v69, v25, v27, v14, v18, *v54),
             true);
}

}  // namespace tivrend::ti
