// The hub's end face of the SD bracket families drawn where its jaws' circle r2 lies inside the
// hub's circle r1: the slots' floors on the hub's circle stand out as a cross on the core r2. The
// corners in the upper right quarter: q[0] and q[1] where the hub's and the jaws' circles cross the
// lying slot's upper side, q[2] and q[3] where the jaws' and the hub's circles cross the upright
// slot's right side; qm mirrored about the vertical, qy about the horizontal, qmy about both. A
// jaws' circle no wider than the slots' crossing square (r2 at most the slot's half width times
// sqrt 2) leaves the plain cross: q[1] and q[2] are then the square's corner, the same point.
#pragma once
#include <array>
#include <cstdint>

namespace tivrend::sy::sd {

using Corners = std::array<int32_t, 4>;
void crossFace(const Corners& q, const Corners& qm, const Corners& qmy, const Corners& qy, double r1, double r2,
               int32_t normal);

}  // namespace tivrend::sy::sd
