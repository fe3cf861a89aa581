// Drawing helpers shared by the curve entities.
#pragma once

namespace mriso {

// Pushes the current, point and lighting attribute groups, switches lighting off and colour
// material on, and sets the curve colour (yellow when selected). Pop with glPopAttrib.
void beginCurveAttributes(bool selected);

}  // namespace mriso
