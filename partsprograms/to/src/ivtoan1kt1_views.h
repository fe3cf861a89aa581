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

}  // namespace tivrend::to
