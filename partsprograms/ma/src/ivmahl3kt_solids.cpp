// IVMAHL3KT in 3D: the driver and the model at absolute points, each solid in a frame of its own.
#include <cmath>
#include <string>
#include <vector>

#include "build3d.h"
#include "dm_motor3d.h"
#include "ivmahl3kt.h"
#include "ma_shared.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

namespace {

// The cutter of the plate's filleted edge in the frame: the corner (h, -V15/2) with 1 of overlap
// beyond the plate's face and end, rounded off by the quarter circle of radius V24.
int32_t cutter(b3::SolidFrame& m, double h, double V15, double V24, double sign, double depth) {
    // The corner being rounded is (h, e). With h = 30, V15 = 20 and V24 = 5, e is -10, the arc
    // runs from w3 (30, -5) to w1 (35, -10) about (35, -5), and the outer points lie at 29 and
    // -11. Only the sliver between arc and corner overlaps the plate; the 1 of overlap keeps the
    // cutter's flat sides off the plate's own faces.
    const double e = -V15 / 2;
    const int32_t w1 = m.point(h + V24, e), w2 = m.point(h + V24, e - 1), w3 = m.point(h, V24 + e),
                  w4 = m.point(h - 1, V24 + e), w5 = m.point(h - 1, e - 1);
    const int32_t l45 = b3::line(w4, w5), l21 = b3::line(w2, w1), l34 = b3::line(w3, w4);
    const int32_t a3 = m.arc(h + V24, V24 + e, w3, w1, 1);
    const int32_t l52 = b3::line(w5, w2);
    const int32_t s = b3::surface(b3::contour({l45, l21, l34, a3, l52}));
    // The sign picks the side of the frame's plane the cutter grows to, so one profile serves the
    // cutters above and below.
    return b3::extrude(s, m.normal(sign), depth);
}

}  // namespace

void IVMAHL3KT_VIEW1(double* V11, double* V12, double* V14, double* V15, double*, double* V17, double* V18, double* V19,
                     double* V20, double* V21, double* V22, double* V23, double* V24, int32_t*) {
    const int32_t p0 = tivrend::Origin3d();
    const int32_t g = IVMAHL3KT_SOLID1(V11, V12, V14, V15, V17, V18, V19, V20, V21, V22, V23, V24);
    // The half turn comes after the whole group is built, so the coordinates in IVMAHL3KT_SOLID1
    // are those before the turn.
    dm::Rotate(g, p0, 0, 180, 0);
    dm::FixOne(g);
    CLEAR_TDB();
}

int32_t IVMAHL3KT_SOLID1(double* V11, double* V12, double* V14, double* V15, double* V17, double* V18, double* V19,
                         double* V20, double* V21, double* V22, double* V23, double* V24) {
    // The slanted edges crossing the band's circles (the root checks the other sizes first).
    {
        // Without these crossings the band's corners x1 to x4 below would not exist. Only the
        // upper edges are tested, since the lower ones mirror them. With V12 = V15 = 20, V17 = 50,
        // V18 = 30 and V19 = 8, the outer edge runs from (10, 18) to about (53.3, 43), 68.5 from
        // the origin and so past the radius 58.
        const double t = *V18 * kDegToRad, b = *V15 / 2, c = *V12 / 2;
        CheckEdgeReaches("IVMAHL3KT_SOLID1", b, c + *V19, *V17 * std::cos(t), *V17 * std::sin(t), *V17 + *V19,
                         "V17 + V19");
        CheckEdgeReaches("IVMAHL3KT_SOLID1", b, c, *V17 * std::cos(t), *V17 * std::sin(t), *V17, "V17");
    }
    const std::string style = DetailStyle("solid_surface_deepskyblue4");
    const double h = *V22 - *V23 - *V21, t = *V18 * kDegToRad, cq = std::cos(kRad45), sq = std::sin(kRad45);
    const double c = *V12 / 2, b = *V15 / 2, w = *V19, r = *V17, ro = *V17 + *V19;
    // The cylinder along the model's x axis.
    b3::SolidFrame ma({0, 1, 0}, {1, 0, 0}, {0, 0, 0});
    const int32_t cylinderSurface = b3::surface(b3::contour({ma.circle(*V12, 0, 0)}));
    b3::surfaceStyle(style);
    const int32_t s1 = b3::extrude(cylinderSurface, ma.normal(1), *V22);
    // The plate: the fork's prongs either side of the cylinder and the band between the arcs.
    b3::SolidFrame mb({0, 1, 0}, {1, 0, 0}, {h, 0, 0});
    // In this frame the first coordinate is the model's y and the second its z. The outer slanted
    // edges are the inner ones shifted by V19 along z, so the slanted arms measure V19 * cos(V18)
    // square to their edges.
    const int32_t r1 = mb.point(-b, c + w), r2 = mb.point(b + r * std::cos(t), c + r * std::sin(t) + w),
                  r3 = mb.point(cq * ro, -sq * ro), r4 = mb.point(b, -c), r5 = mb.point(-b, c),
                  r7 = mb.point(b, -c - w), r8 = mb.point(b, c + w), r9 = mb.point(cq * r, sq * r),
                  r10 = mb.point(b + r * std::cos(t), c + r * std::sin(t)), r11 = mb.point(cq * r, -sq * r),
                  r12 = mb.point(b + r * std::cos(t), -c - r * std::sin(t)), r13 = mb.point(-b, -c - w),
                  r14 = mb.point(-b, -c), r15 = mb.point(cq * ro, sq * ro),
                  r16 = mb.point(b + r * std::cos(t), -c - r * std::sin(t) - w), r17 = mb.point(b, c);
    const int32_t e1 = b3::line(r5, r1);
    // This arc, like k2, only serves to find crossings; the contour takes the trimmed arcs a1 and
    // a2.
    const int32_t k1 = mb.arc(0, 0, r11, r9, 1);
    const int32_t e2 = b3::line(r8, r2), e3 = b3::line(r12, r4);
    const int32_t e4 = b3::line(r13, r14), e5 = b3::line(r14, r4), e6 = b3::line(r1, r8), e7 = b3::line(r7, r13);
    const int32_t e8 = b3::line(r17, r10);
    const int32_t e9 = b3::line(r17, r5);
    const int32_t e10 = b3::line(r16, r7);
    // x1 and x2 are the band's inner corners, below and above; x4 and x3 are the outer ones.
    const int32_t x1 = b3::crossing(e3, k1);
    const int32_t k2 = mb.arc(0, 0, r3, r15, 1);
    const int32_t x2 = b3::crossing(e8, k1);
    const int32_t e11 = b3::line(r4, x1);
    const int32_t x3 = b3::crossing(e2, k2);
    const int32_t a1 = mb.arc(0, 0, x1, x2, 1);
    const int32_t x4 = b3::crossing(e10, k2);
    const int32_t e12 = b3::line(x2, r17), e13 = b3::line(r8, x3);
    const int32_t a2 = mb.arc(0, 0, x4, x3, 1);
    const int32_t e14 = b3::line(x4, r7);
    // Twelve edges close one C-shaped outline, open at -V15/2. The untrimmed edges e2, e3, e8 and
    // e10 stay out, replaced by e13, e11, e12 and e14.
    const int32_t plateSurface = b3::surface(b3::contour({e1, e4, e5, e6, e7, e9, e11, a1, e12, e13, a2, e14}));
    b3::surfaceStyle(style);
    const int32_t s2 = b3::extrude(plateSurface, mb.normal(1), *V20);
    // The feet.
    const double x = *V14 - b;
    const int32_t t1 = mb.point(x, c + w), t2 = mb.point(-b, *V11 / 2), t3 = mb.point(-b, c + w),
                  t4 = mb.point(x, *V11 / 2);
    const int32_t foot1 =
        b3::surface(b3::contour({b3::line(t1, t3), b3::line(t4, t1), b3::line(t2, t4), b3::line(t3, t2)}));
    b3::surfaceStyle(style);
    const int32_t s3 = b3::extrude(foot1, mb.normal(1), *V20);
    const int32_t u1 = mb.point(x, -*V11 / 2), u2 = mb.point(-b, -*V11 / 2), u3 = mb.point(-b, -c - w),
                  u4 = mb.point(x, -c - w);
    const int32_t foot2 =
        b3::surface(b3::contour({b3::line(u2, u1), b3::line(u3, u2), b3::line(u1, u4), b3::line(u4, u3)}));
    b3::surfaceStyle(style);
    const int32_t s4 = b3::extrude(foot2, mb.normal(1), *V20);
    // The cutters above and below, reaching from the feet's outer faces to the prongs' inner ones.
    const double depth = (*V11 - *V12) / 2 + kSingle0p2;
    b3::SolidFrame mc({1, 0, 0}, {0, 0, 1}, {0, 0, *V11 / 2 + kSingle0p1});
    b3::surfaceStyle(style);
    const int32_t s5 = cutter(mc, h, *V15, *V24, -1, depth);
    b3::SolidFrame md({1, 0, 0}, {0, 0, 1}, {0, 0, -*V11 / 2 - kSingle0p1});
    b3::surfaceStyle(style);
    const int32_t s6 = cutter(md, h, *V15, *V24, 1, depth);
    // Each foot meets one cutter, but the plate has a prong on both sides and needs both, so d1 is
    // only a step towards d4.
    const int32_t d1 = StyledDifference(s2, s5, style), d2 = StyledDifference(s3, s5, style),
                  d3 = StyledDifference(s4, s6, style);
    const int32_t d4 = StyledDifference(d1, s6, style);
    return b3::gather({s1, d2, d3, d4});
}

}  // namespace tivrend::ma
