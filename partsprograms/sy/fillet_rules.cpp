/*
 * Both checks compare a fillet radius with a length by relative tolerance and build the refusal
 * from the caller's names and values.
 */
#include "fillet_rules.h"

#include <cmath>
#include <string>

#include "tivrend/values.h"

namespace tivrend::sy {

void requireFilletsWithin(const char* routine, int32_t k, double r, const char* roomName, double room,
                          const char* why) {
    // The slack scales with the room: 2e-8 at 20, none at 0, where every positive radius is
    // refused.
    if (r <= room + 1e-9 * std::fabs(room)) return;
    Refuse(routine, "the fillets V(" + std::to_string(k) + ") = " + Num(r) + " must be at most " + roomName + " = " +
                        Num(room) + ": " + why);
}

void refuseFilletTakingLine(const char* routine, const char* radiusName, double radius, const char* lineName,
                            double length) {
    // Without the zero test, radius 0 on a line of length 0 would count as equal.
    if (radius != 0 && std::fabs(radius - length) <= 1e-9 * std::fabs(radius))
        Refuse(routine, std::string("the fillets ") + radiusName + " = " + Num(radius) + " must differ from " +
                            lineName + " = " + Num(length) + ": the first would take that whole line");
}

}  // namespace tivrend::sy
