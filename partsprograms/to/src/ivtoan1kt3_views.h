// The 2D views of IVTOAN1KT3, drawn at the anchor point the root made: the housing along the
// axis with the boss beside the central circle (views 2 and 7), from the side (3 and 6) and from
// above and below (4 and 5). Each reads the values its root hands over; the variant code switches
// the threaded and tapped holes. Views 2 and 7 raise the view value by 0.1 for the boss and add it
// to the root's total.
#pragma once
#include "ivtoan1_root.h"

namespace tivrend::to {

void IVTOAN1KT3_VIEW27(const An1View& call);
void IVTOAN1KT3_VIEW3(const An1View& call);
void IVTOAN1KT3_VIEW6(const An1View& call);
void IVTOAN1KT3_VIEW4(const An1View& call);
void IVTOAN1KT3_VIEW5(const An1View& call);
// The side views' step up from the long faces to the foot notch's fixed edge, refused for the
// routine where its fillet leaves it no side; every code checks it, so that a size gets one answer.
void RequireIVTOAN1KT3NotchStep(const char* routine, const Values& v);
// Views 2 and 7 round the boss beside the central circle where the circle crosses it: a central
// circle that misses the boss is refused; every code checks it, so that a size gets one answer.
void RequireIVTOAN1KT3BossCrossings(const Values& v);

}  // namespace tivrend::to
