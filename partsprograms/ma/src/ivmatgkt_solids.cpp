// IVMATGKT in 3D: the driver of the modes 1 and 3 and the model.
#include "build3d.h"
#include "dm_motor3d.h"
#include "ivmatgkt.h"
#include "ma_shared.h"

namespace tivrend::ma {

namespace b3 = tivrend::build3d;

// Builds the stepped pin as two solids of revolution about one axis through the origin point, the
// shank starting at x = lc where the collar ends. The driver opens the set, has the model routine
// make the group in the detail style, and fixes it; the values are not checked here, so the caller
// must have done that first.
void IVMATGKT_VIEW1(int32_t* point, double* d, double* D, double* lc, double* r, double* l) {
    dm::OpenSet("IVMATGKT ");
    int32_t p = b3::at(*point, {0, 0, 0});
    const std::string style = DetailStyle("solid_surface_DeepSkyBlue4");
    dm::FixAndClose({IVMATGKT_SOLID1(&p, d, D, lc, r, l, style.c_str())});
}

int32_t IVMATGKT_SOLID1(int32_t* point, double* d, double* D, double* lc, double* r, double* l, const char* style) {
    const int32_t q = b3::at(*point, {0, 0, 0});
    auto P = [q](double x, double y) { return b3::at(q, {x, y, 0}); };
    const int32_t p2 = P(0, -*D / 2), p3 = P(*lc, -*D / 2), p4 = P(*lc, 0), p5 = P(*lc, -*d / 2), p6 = P(*l, -*d / 2),
                  p7 = P(*l, 0);
    const int32_t collar = b3::polygonGroup({q, p2, p3, p4});
    const int32_t shank = b3::openGroup();
    const std::vector<int32_t> lines = b3::closedLines({p4, p5, p6, p7});
    b3::fillet(lines[1], lines[2], *r);
    b3::closeGroup();
    const int32_t s1 = b3::surface(b3::contour({collar})), s2 = b3::surface(b3::contour({shank}));
    const int32_t axis = b3::axis(q, {1, 0, 0});
    b3::surfaceStyle(style);
    const int32_t collarSolid = b3::revolve(s1, axis);
    b3::surfaceStyle(style);
    return b3::gather({collarSolid, b3::revolve(s2, axis)});
}

}  // namespace tivrend::ma
