// The hub's end face as a cross, counterclockwise from the upright slot's floor.
#include "sd_cross_face.h"

#include "draw2d.h"

namespace tivrend::sy::sd {

void crossFace(const Corners& q, const Corners& qm, const Corners& qmy, const Corners& qy, double r1, double r2,
               int32_t normal) {
    using namespace tivrend::draw2d;
    // Each quarter: the floor of the slot ahead on the hub's circle, its side in to the jaws'
    // circle, that circle across the corner and the next slot's side out again.
    const Corners* quarters[4] = {&qm, &qmy, &qy, &q};
    const Corners* before[4] = {&q, &qm, &qmy, &qy};
    // The upper left and lower right quarters are entered from the upright slot, the others from
    // the lying one.
    for (int k = 0; k < 4; ++k) {
        const Corners& a = *before[k];
        const Corners& b = *quarters[k];
        const bool fromUpright = k % 2 == 0;
        const int32_t floorFrom = fromUpright ? a[3] : a[0], floorTo = fromUpright ? b[3] : b[0];
        draw2d::arc(r1, floorFrom, floorTo, normal);
        const int32_t in = fromUpright ? b[2] : b[1], out = fromUpright ? b[1] : b[2];
        draw2d::line(floorTo, in);
        // A jaws' circle within the slots' crossing square shows no arc: its two corners are the
        // square's corner, one point.
        if (in != out) draw2d::arc(r2, in, out, normal);
        draw2d::line(out, fromUpright ? b[0] : b[3]);
    }
}

}  // namespace tivrend::sy::sd
