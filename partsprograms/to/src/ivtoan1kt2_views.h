// The 2D views of IVTOAN1KT2, drawn at the anchor point the root made: the front and rear faces
// (views 2 and 7), the housing from above and below (3 and 6) and from its ends (4 and 5). Each
// reads the values its root hands over; the variant code switches the threaded and tapped holes.
#pragma once
#include "ivtoan1_root.h"

namespace tivrend::to {

void IVTOAN1KT2_VIEW2(const An1View& call);
void IVTOAN1KT2_VIEW7(const An1View& call);
void IVTOAN1KT2_VIEW3(const An1View& call);
void IVTOAN1KT2_VIEW6(const An1View& call);
void IVTOAN1KT2_VIEW4(const An1View& call);
void IVTOAN1KT2_VIEW5(const An1View& call);

}  // namespace tivrend::to
