/*
 * Defines the kernel's global settings with their starting values; they are plain, unsynchronised
 * variables.
 */
#include "KernelSettings.h"

namespace mriso::settings {

int rotationSlices = 20;
int circleArcSlices = 20;
int boundarySlices = 5;
sense_eval_t senseEval = SENSE_TRUE_IS_CW;
double wireRed = 1.0, wireGreen = 1.0, wireBlue = 1.0;

}  // namespace mriso::settings
