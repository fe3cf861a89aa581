/*
 * Holds the progress callback, which is null until one is set.
 */
#include "STEPProgress.h"

namespace mriso::step {

ProgressCallback progressCallback = nullptr;

}  // namespace mriso::step
