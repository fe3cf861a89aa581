// Checks of the angles a model is built with.
#pragma once
#include <string>

namespace tivrend {

// Refuses an angle outside low < degrees < high, naming it ("the flank angle V(18) = 0 must lie
// strictly between 0 and 90 degrees"): at either end a tangent the model takes becomes infinite
// or a flank lies flat, and the model's solids come out without volume.
void RequireAngleBetween(const char* routine, const std::string& name, double degrees, double low, double high);

}  // namespace tivrend
