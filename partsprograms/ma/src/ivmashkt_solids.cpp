// IVMASHKT in 3D: the driver of the modes 1 and 3 and the model.
#include <cmath>
#include <string>

#include "build3d.h"
#include "dm_motor3d.h"
#include "ivmashkt.h"
#include "ma_shared.h"
#include "tivrend/values.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

// Builds the model from a half outline below the x axis, revolved about it into a cylinder with a
// domed end, plus four tabs on the end face at x = 0. The driver opens the set, passes a point at
// the origin and the style to the model routine, and fixes the group it returns. That routine
// checks the values before it makes its first point, and returns the body alone where the tabs
// have no size or would stand clear of it.
void IVMASHKT_VIEW1(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16) {
    dm::OpenSet("IVMASHKT ");
    int32_t b = b3::at(*origin, {0, 0, 0});
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4");
    dm::FixAndClose({IVMASHKT_SOLID1(&b, V11, V12, V13, V14, V15, V16, style.c_str())});
}

int32_t IVMASHKT_SOLID1(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                        const char* style) {
    const char* routine = "IVMASHKT_SOLID1";
    RequireAbove(routine, "the cylinder's diameter V(11)", *V11, 2 * kKernelTolerance);
    // h2 here is the distance of the dome's centre behind the cylinder's end.
    const double h2 = *V16 - DomeHeight(routine, *V11, *V16);
    // Tabs of no width or no thickness are no tabs.
    const bool tabs = *V13 != 0 && *V14 != 0;
    // Distance from the axis to the tab's inner edge, whose corners lie on the circle V(12): V(12)
    // = 50 and V(13) = 30 give sqrt(25^2 - 15^2) = 20, so the tab is 25 - 20 = 5 high.
    const double h1 = tabs ? TabSideReach(routine, *V12, *V13) : 0;
    if (tabs) {
        RequireAbove(routine, "the tabs' thickness V(14)", *V14, kKernelTolerance, " (0: no tabs)");
        if (!(*V12 / 2 - h1 > kKernelTolerance))
            Refuse(routine, "the tabs V(13) = " + Num(*V13) + " wide reach only " + Num(*V12 / 2 - h1) +
                                " inside the tabs' circle V(12) = " + Num(*V12) + " and must reach more than " +
                                Num(kKernelTolerance) + " (0: no tabs)");
    }
    const int32_t q = b3::at(*point, {0, 0, 0});
    auto P = [q](double x, double y, double z = 0) { return b3::at(q, {x, y, z}); };
    // p3 and p4 must both lie V(16) from the arc's centre: V(11) = 60 and V(16) = 50 give h2 = 40,
    // with p3 30 below the axis and p4 10 beyond the cylinder's end.
    const int32_t p2 = P(0, -*V11 / 2), p3 = P(*V15, -*V11 / 2), p4 = P(*V15 + *V16 - h2, 0);
    const int32_t centre = b3::placement(q, {*V15 - h2, 0, 0}, {0, 0, -1}, {0, 1, 0});
    const int32_t p8 = P(0, h1, *V13 / 2), p9 = P(0, *V12 / 2, *V13 / 2), p10 = P(0, *V12 / 2, -*V13 / 2),
                  p11 = P(0, h1, -*V13 / 2);
    const int32_t cap = b3::openGroup();
    b3::line(q, p2);
    b3::line(p2, p3);
    b3::line(p4, q);
    b3::arc(*V16, p3, p4, centre, 0);
    b3::closeGroup();
    const int32_t s1 = b3::surface(b3::contour({cap}));
    b3::surfaceStyle(style);
    const int32_t body = b3::revolve(s1, b3::axis(q, {1, 0, 0}));
    if (!tabs) {
        // The model goes without its tabs, saying so.
        const std::string none = *V13 == 0 ? "V(13) = 0: no tabs" : "V(14) = 0: no tabs";
        b3::optionalPiece("the four tabs", none, [] { return 0; });
        return b3::gather({body});
    }
    if (TabsStandApart(*V11, *V12, *V13, *V14)) {
        b3::optionalPiece("the four tabs",
                          "their inner chord sqrt((V(12)/2)^2 - (V(13)/2)^2) = " + Num(h1) +
                              " lies beyond the cylinder's radius V(11)/2 = " + Num(*V11 / 2) +
                              ": they would stand apart from its end face",
                          [] { return 0; });
        return b3::gather({body});
    }
    const int32_t tab = b3::polygonGroup({p8, p9, p10, p11});
    const int32_t s2 = b3::surface(b3::contour({tab}));
    b3::surfaceStyle(style);
    std::vector<int32_t> solids{body, b3::extrude(s2, {-1, 0, 0}, *V14)};
    // Each turn starts from the solid last added, so the same 90 degrees puts the copies at 90,
    // 180 and 270.
    for (int k = 0; k < 3; ++k) solids.push_back(b3::rotated(solids.back(), q, 0, 90, 0));
    return b3::gather(solids);
}

}  // namespace tivrend::ma
