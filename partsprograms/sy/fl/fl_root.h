// The root procedure of the flange families IVSYFL5KT1 to IVSYFL10KT: the TE series' procedure
// with the hidden-line mode 2 and the view value raised by 1 after the reference point, the
// information records half the family's offset value O below the origin (the BOM point of
// IVSYFL6KT3 half of it above), and the modes 1 and 3. What a family adds is its row: its code,
// its values, O, where its views 3 and 6 put the information entity and its hand-over.
#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "root_frame.h"
#include "sy_root.h"

namespace tivrend::sy {

// Half the offset value V(O): the information entity of views 2, 4, 5 and 7 (and of views 3 and 6
// of the FL5 and FL6 families) lies that far below the reference point.
template <int32_t O>
double FlHalfBelow(const Request& r) {
    return 0.5 * r.V(O);
}
// The BOM point of the model, half the offset value below the origin (sign -1) or above it (+1).
template <int32_t O, int sign = -1>
Offset3d FlBomAt(const Request& r) {
    return {0, sign * 0.5 * r.V(O), 0};
}
// Views 3 and 6 of the FL9 and FL10 families: the information entity at the reference point.
inline double FlAtReference(const Request&) { return 0; }
// Views 3 and 6 of the FL7 and FL8 families: at the reference point in view 3, moved by V(23)
// along y in view 6.
inline double FlTopBottom(const Request& r) { return r.view == 6 ? -r.V(23) : 0.0; }

// A family row of the procedure: the set is the code (setLength characters), the values V(11) to
// V(lastValue) without the skipped ones, the BOM texts after them.
inline te::Family FlFamily(const char* code, int32_t setLength, int lastValue, std::vector<int> skipped,
                           double (*views2457)(const Request&), double (*views36)(const Request&),
                           Offset3d (*bom)(const Request&), bool (*handOver)(const Request&)) {
    return te::Family{code,    lastValue, std::move(skipped), views2457,
                      views36, bom,       handOver,           te::HiddenLineSetUp::afterReferencePoint,
                      false,   setLength};
}

}  // namespace tivrend::sy
