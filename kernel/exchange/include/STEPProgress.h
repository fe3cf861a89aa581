// The progress of a STEP import (phase, step, count), reported while the reader builds the
// entities of its file; none when null. The facade's m_STEPProgressCallback refers to it.
#pragma once
#include "MRISOExport.h"

namespace mriso::step {

using ProgressCallback = void (*)(int phase, int step, int count);
MRISO_API extern ProgressCallback progressCallback;

}  // namespace mriso::step
