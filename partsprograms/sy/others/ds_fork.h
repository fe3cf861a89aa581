// IVSYDSKT's cross bore cutting the arm's end: an open fork, the bore's inner half a notch in the
// arm's end face, in every view and model.
#pragma once

#include "ds.h"

namespace tivrend::sy::ds {

// The bore lies past the arm's end, its near edge V(11) - V(14)/2 at or beyond V(12): it cuts
// nothing. The models leave it out with a note, the views draw neither it nor its centre line.
bool boreMissesArm(const Values& v);
// The bore reaches past the arm's end face and into the arm.
bool openFork(const Values& v);
// Half the notch's width on the end face (its axis inside the arm or past its end).
double forkHalfWidth(const Values& v);
// What an open fork needs: a bore not touching the end face (it cuts it or stays inside); every
// code refuses the same.
void checkFork(const Values& v);
// The top view's fillets at the end's corners beside the notch: V(13)/16.5, or less where the end
// face beside the notch is narrower, so that they fit on it.
double forkJawFillet(const Values& v);

}  // namespace tivrend::sy::ds
