// Reals that are no finite number have no form in any file the kernel writes. Every number
// formatter of the writers notes the reals it writes here; an export that met one that is not
// finite fails as a whole (its file is not put in place) rather than hand a reader "nan" or "inf".
#pragma once
#include <cmath>
#include <ios>

#include "MRISOExport.h"

namespace mriso {

// How many reals that are not finite the writers of this thread have met (an export writes in
// the thread that asked for it; exports in other threads do not disturb its watch).
MRISO_API long& NonFiniteRealsWritten();

// Counts the value when it is not finite; returns whether it is finite.
inline bool NoteWrittenReal(double value) {
    if (std::isfinite(value)) return true;
    ++NonFiniteRealsWritten();
    return false;
}

// Whether a real that is not finite was written since the watch was made.
class NonFiniteWatch {
public:
    NonFiniteWatch() : start_(NonFiniteRealsWritten()) {}
    bool Met() const { return NonFiniteRealsWritten() != start_; }

private:
    long start_;
};

// Notes every real the stream writes with operator<< from now on.
MRISO_API void WatchWrittenReals(std::ios& stream);

}  // namespace mriso
