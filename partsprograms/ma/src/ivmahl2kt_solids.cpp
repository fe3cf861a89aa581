// IVMAHL2KT in 3D: the driver of the modes 1 and 3 and the model.
#include <cmath>

#include "build3d.h"
#include "dm_motor3d.h"
#include "ivmahl2kt.h"
#include "ma_shared.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

void IVMAHL2KT_VIEW1(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15) {
    dm::OpenSet("IVMAHL2KT");
    const std::string ball = DetailStyle("solid_surface_DarkSlateGray"), stem = DetailStyle("solid_surface_gray");
    const int32_t m = IVMAHL2KT_SOLID1(P, V11, V12, V13, V14, V15, ball.c_str(), stem.c_str());
    // The model is built with the ball towards +y; the half turn about P brings it to view 2's
    // position, the flat going from y = V15 - V12 to V12 - V15.
    dm::Rotate(m, *P, 180, 0, 0);
    dm::FixAndClose({m});
}

int32_t IVMAHL2KT_SOLID1(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15,
                         const char* ballStyle, const char* stemStyle) {
    // Repeated here because the dispatch gives the model a lower bound on V12 but no upper one.
    if (!(*V12 > 0) || !(*V12 < *V11))
        Refuse("IVMAHL2KT_SOLID1", "the flat's height V(12) = " + Num(*V12) +
                                       " must lie between 0 and the ball diameter V(11) = " + Num(*V11) +
                                       ": the flat misses the ball");
    const int32_t q = b3::at(*point, {0, 0, 0});
    const double base = *V15 - *V12;
    const int32_t p5 = b3::at(q, {-*V11, base, 0}), p6 = b3::at(q, {*V11, base, 0});
    const int32_t centre = b3::placement(q, {0, *V15 - *V11 / 2, 0}, {0, 0, 1}, {1, 0, 0});
    // The line runs from -x to +x, as the one for s1 in view 2, so i is the flat's rim on the -x
    // side.
    const int32_t i = b3::crossing(b3::circle(*V11 / 2, centre, 1), b3::line(p5, p6));
    const int32_t p7 = b3::at(q, {0, *V15, 0});
    int32_t p8 = b3::at(q, {0, base, 0});
    // A closed half profile: rim to flat's centre, along the axis to the far point, and back by
    // the arc. It must stay on one side of the axis it is revolved about.
    const int32_t cap = b3::openGroup();
    b3::line(i, p8);
    b3::line(p8, p7);
    b3::arc(*V11 / 2, p7, i, centre, 1);
    b3::closeGroup();
    const int32_t s = b3::surface(b3::contour({cap}));
    b3::surfaceStyle(ballStyle);
    const int32_t ball = b3::revolve(s, b3::axis(q, {0, 1, 0}));
    b3::surfaceStyle(stemStyle);
    const int32_t stem = CYL_DIAMETER_GEN(&p8, V13, V14);
    // Turning about p8, the flat's centre, keeps the stem's foot on the flat.
    b3::rotate(stem, p8, -90, 0, 0);
    return b3::gather({ball, stem});
}

}  // namespace tivrend::ma
