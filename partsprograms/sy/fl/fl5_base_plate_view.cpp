// The intermediate flanges' base plate end-on: the square V19 with corners filleted V21 united with
// the lobe circle V20. Where the circle crosses the square's sides the outline is the TU gear units'
// square flange; a circle reaching past the square's corners leaves the circle alone, one inside the
// square the filleted square.
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "fl5.h"
#include "tivrend/shared2d.h"

namespace tivrend::sy {

namespace {

using namespace tivrend::draw2d;

// The outline group of one shape and the centre lines 3 beyond its half size e on both axes.
void fl5PlateOutline(int32_t R, double e, int32_t outline) {
    contourSilhouette(outline);
    // The lines' ends made outside the group, which would draw them as points.
    const int32_t h1 = at(R, -e - 3, 0), h2 = at(R, e + 3, 0), v1 = at(R, 0, -e - 3), v2 = at(R, 0, e + 3);
    const int32_t centre = openGroup();
    setDefaults(kCentreFont, kCentreWidth);
    line(h1, h2);
    line(v1, v2);
    closeGroup(centre);
    fixAll({outline, centre});
}

}  // namespace

bool Fl5LobesCrossSides(double D, double B) { return D > B && D < B * std::sqrt(2.0); }

void Fl5BasePlateView(int32_t* W, int32_t* F, int32_t* R, double* D, double* B, double* r) {
    if (Fl5LobesCrossSides(*D, *B)) {
        IVTUGH2KT_VIEW2_B(W, F, R, D, B, r);
        return;
    }
    setDefaults(*F, *W);
    const int32_t c = at(*R, 0, 0), up = normalAt(c, 1.0);
    if (*D > *B) {
        const int32_t outline = openGroup();
        circle(*D / 2, up);
        closeGroup(outline);
        fl5PlateOutline(*R, *D / 2, outline);
        return;
    }
    const double b = *B;
    const int32_t k = at(*R, -b / 2, b / 2);
    const int32_t side = line(at(*R, -b / 2, 0), k), top = line(k, at(*R, 0, b / 2));
    const int32_t corner = fillet(side, top, *r);
    const int32_t lx = line(c, at(*R, -b / 2, 0)), ly = line(c, at(*R, 0, b / 2));
    const int32_t outline = openGroup();
    const int32_t quarter = gather({side, top, corner});
    const int32_t right = mirror(quarter, ly);
    mirror(quarter, lx);
    mirror(right, lx);
    closeGroup(outline);
    fl5PlateOutline(*R, b / 2, outline);
}

}  // namespace tivrend::sy
