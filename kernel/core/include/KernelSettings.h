// The process-wide settings the entities read when they are meshed and drawn: the slices of a
// full revolution, of a circular arc and of a boundary, the sense the TRUE flag gives an arc and
// the colour of wire frames. The facade's statics of the same meaning refer to these.
#pragma once
#include "MRISOExport.h"

enum sense_eval_t : int { SENSE_TRUE_IS_CW = 0, SENSE_TRUE_IS_CCW = 1 };

namespace mriso::settings {

MRISO_API extern int rotationSlices;
MRISO_API extern int circleArcSlices;
MRISO_API extern int boundarySlices;
MRISO_API extern sense_eval_t senseEval;
MRISO_API extern double wireRed, wireGreen, wireBlue;

}  // namespace mriso::settings
