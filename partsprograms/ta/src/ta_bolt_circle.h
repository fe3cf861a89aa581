// Threaded holes seen end-on on a bolt circle about a reference point, as the end views of the
// flanges draw them (IVTAGH4KT, IVTAGH5KT, IVTAGH6KT1).
#pragma once
#include <cstdint>

namespace tivrend::ta {

struct BoltCircle {
    double inner;    // diameter of the circle about the reference point drawn with the holes
    double pitch;    // diameter of the bolt circle
    double nominal;  // nominal diameter of the threads; their cores are 0.86 of it
    double count;    // number of holes, truncated; they stand 360/count degrees apart (untruncated)
    double first;    // angle of the first hole in degrees from +x
    double rim = 0;  // diameter of the rim the holes may open (0: they stay within what they are drawn in)
};

// Half the angle about the centre over which a hole of diameter `hole` centred on the circle of
// diameter `pitch` opens the rim circle of diameter `rim`, in degrees: 0 where it stays within.
double RimGapHalfAngle(double rim, double pitch, double hole);

// The coordinate system at `centre` along the current reference position, made before the group
// it draws in is opened.
int32_t SystemAt(int32_t centre);

// The rim circle of diameter c.rim about the origin of `system` (SystemAt of the reference point)
// in the caller's font and width, broken where the holes (their nominal circles) open it: a whole
// circle about `normal` where none does.
void DrawRim(int32_t system, int32_t normal, const BoltCircle& c);

// Refuses through the failure path a count whose truncation lies outside 1 .. most (the ids of
// the holes' groups are kept for that many): "<arg> = <count> gives <n> threaded holes; the
// <holder> takes 1 to <most>".
void CheckHoleCount(const char* routine, const char* arg, double count, int32_t most, const char* holder);

// The holes (THREAD_END_VIEW without centre lines in the caller's font and width), the further
// holes drawn at the first one's place with the reference position turned about the reference
// point and turned back; the inner circle (none of diameter 0) in the caller's font and width and
// the bolt circle as a centre line, both about `normal` and fixed; then the holes' groups fixed. The count must have
// passed CheckHoleCount. A hole that opens the rim c.rim shows the parts of its circles within
// the rim alone. Leaves the centre lines' font and width as the defaults.
void DrawBoltCircle(int32_t ref, int32_t normal, int32_t* font, int32_t* width, const BoltCircle& c);

}  // namespace tivrend::ta
