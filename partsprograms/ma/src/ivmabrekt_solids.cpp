// IVMABREKT in 3D: the driver of modes 1 and 3 and the model.
#include <cmath>

#include "dm_motor3d.h"
#include "ivmabrekt.h"
#include "ma_shared.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

// Builds the model at a copy of the given point with zero offset and passes the single group
// handle it gets back to FixAndClose. The set is opened before any geometry is made.
void IVMABREKT_VIEW1(int32_t* point, double* V) {
    dm::OpenSet("IVMABREKT");
    int32_t p2 = b3::at(*point, {0, 0, 0});
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4");
    dm::FixAndClose({IVMABREKT_SOLID1(&p2, V, style.c_str())});
}

// Two profiles in the xz plane are revolved about x and three sections are extruded. Lengths run
// along +x from base, and values[0] is V(11).
int32_t IVMABREKT_SOLID1(int32_t* base, double* values, const char* style) {
    auto V = [values](int k) { return values[k - 11]; };
    // At 0 or 180 the tangent below would run away, so this check must come first.
    RequireAngleBetween("IVMABREKT_SOLID1", "flank angle V(18)", V(18), 0, 180);
    // t is how far each flank moves in over the drop: at V(18) = 60 and a drop of 10 it is 5.77,
    // at 90 it is 0, and above 90 it turns negative and the section widens downwards.
    const double r = V(25) / 2, drop = InnerPartDrop(V(17), V(18), V(25)),
                 t = std::tan((90 - V(18)) * kDegToRad) * drop;
    const int32_t p1 = b3::at(*base, {0, 0, 0});
    auto P = [p1](double x, double y, double z) { return b3::at(p1, {x, y, z}); };
    // Heights are measured down from V(24): with V(24) = 100, V(13) = 20 and V(14) = 5, zc is 95
    // and zi is 80.
    const double xi = V(11) - V(21) - V(20), xo = V(11) - V(23), zi = V(24) - V(13), zc = V(24) - V(14);
    const double w17 = V(17) / 2, w16 = V(16) / 2;
    const int32_t p2 = P(0, 0, r), p3 = P(V(12), 0, r), p4 = P(V(12), 0, 0), p5 = P(V(12), 0, r), p6 = P(V(11), 0, r),
                  p7 = P(V(11), 0, 0), p8 = P(xi, -w17 + t, zi - drop), p9 = P(xi, -w17, zi), p10 = P(xi, w17, zi),
                  p11 = P(xi, w17 - t, zi - drop), p12 = P(xo - V(15), -w16, zc), p13 = P(xo, -w16, zc),
                  p14 = P(xo, w16, zc), p15 = P(xo - V(15), w16, zc), p16 = P(xo - V(15), -w16, V(24)),
                  p17 = P(xo, -w16, V(24)), p18 = P(xo, w16, V(24)), p19 = P(xo - V(15), w16, V(24));
    const int32_t a = LoopGroup({p1, p2, p3, p4});
    const int32_t b = b3::openGroup();
    b3::line(p4, p5);
    // These two handles are kept because the fillet rounds their shared corner p6, the outer end's
    // rim once revolved.
    const int32_t l56 = b3::line(p5, p6), l67 = b3::line(p6, p7);
    b3::line(p7, p4);
    b3::fillet(l56, l67, V(22));
    b3::closeGroup();
    // The inner part's section down its flanks: a triangle where they meet within the radius.
    const int32_t c = w17 - t > kKernelTolerance ? LoopGroup({p8, p9, p10, p11}) : LoopGroup({p8, p9, p10});
    const double f = V(19);
    auto rounded = [f](std::vector<int32_t> corners) {
        const int32_t g = b3::openGroup();
        b3::filletCorners(b3::closedLines(corners), {f, f, f, f});
        b3::closeGroup();
        return g;
    };
    const int32_t d = rounded({p12, p13, p14, p15}), e = rounded({p16, p17, p18, p19});
    const int32_t sa = b3::surface(b3::contour({a})), sb = b3::surface(b3::contour({b})),
                  sc = b3::surface(b3::contour({c})), sd = b3::surface(b3::contour({d})),
                  se = b3::surface(b3::contour({e}));
    b3::surfaceStyle(style);
    const int32_t s1 = b3::revolve(sa, b3::axis(p1, {1, 0, 0}));
    b3::surfaceStyle(style);
    const int32_t s2 = b3::revolve(sb, b3::axis(p4, {1, 0, 0}));
    b3::surfaceStyle(style);
    // Runs from xi to V(11) - V(21).
    const int32_t s3 = b3::extrude(sc, {1, 0, 0}, V(20));
    b3::surfaceStyle(style);
    // Fills zc down to zi, ending level with the inner part's top; s5 fills V(24) down to zc, so
    // the two blocks meet there.
    const int32_t s4 = b3::extrude(sd, {0, 0, -1}, V(13) - V(14));
    b3::surfaceStyle(style);
    const int32_t s5 = b3::extrude(se, {0, 0, -1}, V(14));
    return b3::gather({s1, s2, s3, s4, s5});
}

}  // namespace tivrend::ma
