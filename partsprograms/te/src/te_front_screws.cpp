// The notes of front-face screws left out.
#include "te_front_screws.h"

#include "tivrend/values.h"

namespace tivrend::te {

namespace {
// Gives a value's number and its size in one phrase: k = 20 yields "V(20) = " followed by Num's
// text.
std::string named(int k, double value) { return "V(" + std::to_string(k) + ") = " + Num(value); }
}  // namespace

// Only words the note; the caller has already decided that the screws miss. y is printed as
// passed, whatever above says.
std::string SideScrewsOffNote(const std::string& which, int diameter, double d, int at, double y, bool above) {
    return "the " + which + " " + named(diameter, d) + " aside at " + named(at, y) + (above ? " above" : " below") +
           " the axis stand beside the front face: their axes miss it";
}

std::string TopScrewOffNote(int at, double y, const std::string& limit, int top, double t) {
    return "the top screw " + named(at, y) + " stands at or above " + limit + " " + named(top, t) +
           ": it misses the front face";
}

}  // namespace tivrend::te
