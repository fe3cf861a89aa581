// The heap settings of a Boolean run.
#pragma once

namespace meru::csgworker {

// One run allocates a few tens of megabytes, most of it at once, and ends: a first touch of each
// small page costs more than the work done on it. The heap grows in one step of 64 MB backed by
// huge pages where the system gives them, and is never handed back during the run. Called once,
// at the start of a program that runs Booleans.
void PrepareHeap();

}  // namespace meru::csgworker
