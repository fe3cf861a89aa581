// The hub of the SD bracket families seen end-on: the hub's circle D across the two crossing slots
// S wide and the jaws' circle DJ between them. Jaws beyond the hub stand out of it (the models build
// them as solids of their own); a jaws' circle inside the hub leaves the slots' floors standing out
// as a cross on the core DJ, and one as large as the hub leaves the plain circle.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace tivrend {
class Values;
}

namespace tivrend::sy::sd {

// How the jaws stand: beyond the hub, on it (none) or inside it (a cross).
enum class Jaws { kBeyond, kNone, kInside };
Jaws jawsAgainstHub(double D, double DJ);

// The planar face of the cross at x = XJ about the axis y = YA (x along the axis), from the model's
// origin point P0: the arcs D across the slots, their sides in to the circle DJ and its arcs across
// the corners, counterclockwise.
int32_t crossedHubFace(int32_t P0, double XJ, double YA, double S, double D, double DJ);

// The planar face through the sixteen corner points of a hub seen end-on, counterclockwise about the
// placement PH: an arc of the circle D, a line, an arc of the circle DJ, a line, and so on round.
int32_t hubEndFace(const std::vector<int32_t>& p, int32_t PH, double D, double DJ);

// A jaws' circle inside the hub leaves the slots' floors as a cross only while the slots are
// narrower than the hub's V(d)/sqrt 2: wider, the arms would end inside their crossing (the
// cross's corners stand outside the hub). Refuses such values, naming them, for every code. The
// SD1 to SD3 families need no such call: they keep the jaws' circle beyond the slots' crossing
// square (V(19) > sqrt 2 V(17)) in every code, and a circle inside the hub then leaves the slots
// below V(18)/sqrt 2.
void RequireCrossOfSlots(const char* family, const Values& v, int32_t s, int32_t d, int32_t dj);

// The model's note for jaws it leaves out: on the hub or inside it, naming the values.
std::string jawsLeftOut(Jaws jaws, const std::string& DJ, double dj, const std::string& D, double d);

}  // namespace tivrend::sy::sd
