// The notes with which the TE detailed models leave out a screw of the front face whose axis
// misses the face (it would hold on nothing and stand in the air); the views leave it out too.
#pragma once
#include <string>

namespace tivrend::te {

// "the <which> V(<diameter>) = d aside at V(<at>) = y <above|below> the axis stand beside the
// front face: their axes miss it"
std::string SideScrewsOffNote(const std::string& which, int diameter, double d, int at, double y, bool above);
// "the top screw V(<at>) = y stands at or above <limit> V(<top>) = t: it misses the front face"
std::string TopScrewOffNote(int at, double y, const std::string& limit, int top, double t);

}  // namespace tivrend::te
