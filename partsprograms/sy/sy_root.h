// The SY series runs its roots on the root procedure of the TE series: the same set, values, BOM
// texts, information records and hand-over. The SY families give their information offsets as
// signed y offsets from the origin; the procedure takes the distance below it.
#pragma once
#include "te_root.h"
#include "tessaron/entrypoints.h"

namespace tivrend::sy {

using te::Family;
using te::HiddenLineSetUp;
using te::Offset3d;
using te::RaiseViewValue;
using te::Request;

// The procedure's offset of a family's signed y offset.
template <double (*yOffset)(const Request&)>
double below(const Request& r) {
    return -yOffset(r);
}
template <double (*yOffset)(const Request&)>
Offset3d bomAt(const Request& r) {
    return {0, yOffset(r), 0};
}

// Turns the reference position about z by the angle (degrees).
inline void turnZ(double degrees) {
    int32_t none = 0;
    double turn[6] = {0, 0, 0, degrees, 0, 0};
    REFPOS(&none, &none, &none, turn);
}

}  // namespace tivrend::sy
