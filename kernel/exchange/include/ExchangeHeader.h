// The header lines of the exchange text: the part header written before a part's matrix and the
// assembly header after an assembly's part count. Values between double quotes have every inner
// double quote doubled, so that no value can break its line.
#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "MRISOExport.h"

class BOMPoint;

namespace meru::clock {
class Clock;
}

namespace mriso {

class SegmentSource;

// The library keeps its own copy of the platform clock: hosts and tests install theirs here
// (nullptr: the system clock); returns the previous one.
MRISO_API meru::clock::Clock* SetClock(meru::clock::Clock* clock);
class ScopedKernelClock {
public:
    explicit ScopedKernelClock(meru::clock::Clock& c) : previous_(SetClock(&c)) {}
    ~ScopedKernelClock() { SetClock(previous_); }
    ScopedKernelClock(const ScopedKernelClock&) = delete;
    ScopedKernelClock& operator=(const ScopedKernelClock&) = delete;

private:
    meru::clock::Clock* previous_;
};

// key "value", the value's double quotes doubled.
MRISO_API std::string QuotedHeaderLine(const char* key, const std::string& value);
// "Einbauraum ID_" and six characters from the minute, second and millisecond of the clock's UTC
// time, read after a pause of 255 milliseconds.
MRISO_API std::string InstallationSpaceName();
// The part header ending with "EOP" of the part's BOM points (pruned here) and its CAD database
// (the caller checks the clip version and that the part has BOM points); partNumber is the part's
// number in an assembly, -1 for a single part.
MRISO_API void WritePartHeader(std::ostream& out, std::vector<BOMPoint*>& bomPoints, const SegmentSource& cad,
                               int partNumber);
MRISO_API void WriteAssemblyHeader(std::ostream& out, const BOMPoint* asmPoint);

}  // namespace mriso
