// The 2D views of IVTOAN1KT1, drawn at the anchor point the root made: the housing face (views 2
// and 7), the housing seen onto its upper and lower faces (views 3 and 6) and from its ends
// (views 4 and 5). Each reads the values its root hands over; the variant code switches the
// threaded and tapped holes.
#pragma once
#include "ivtoan1_root.h"

namespace tivrend::to {

void IVTOAN1KT1_VIEW27(const An1View& call);
void IVTOAN1KT1_VIEW3(const An1View& call);
void IVTOAN1KT1_VIEW6(const An1View& call);
void IVTOAN1KT1_VIEW4(const An1View& call);
void IVTOAN1KT1_VIEW5(const An1View& call);

// Views 2 and 7 run the diagonal band's inner lines and its second outer line from the face circle
// up to where they turn upright to the bosses' edge; a line that meets the edge first ends there.
// A line that starts outside the housing, or whose turn lies outside it without the line meeting
// the edge, cannot be drawn: every code refuses it, naming the values.
void RequireIVTOAN1KT1Band(const Values& v);

}  // namespace tivrend::to
