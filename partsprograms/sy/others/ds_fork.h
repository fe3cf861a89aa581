// IVSYDSKT's cross bore cutting the arm's end: an open fork, the bore's inner half a notch in the
// arm's end face, in every view and model.
#pragma once

#include "ds.h"

namespace tivrend::sy::ds {

// The bore reaches past the arm's end face.
bool openFork(const Values& v);
// Half the notch's width on the end face (its axis inside the arm or past its end).
double forkHalfWidth(const Values& v);
// What an open fork needs: a bore not touching the end face (it cuts it or stays inside), and the
// end face beside the notch wider than the top view's fillets at its corners; every code refuses
// the same.
void checkFork(const Values& v);

}  // namespace tivrend::sy::ds
