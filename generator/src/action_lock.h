// The process-wide lock of actions: the 2D interface keeps its parts program and entity store in
// static storage and the parts programs' 3D calls reach the kernel through theISOEngine, so one
// GenCAD object at a time may generate.
#pragma once
#include <mutex>

namespace mrgendxf {

std::recursive_mutex& actionLock();

}  // namespace mrgendxf
