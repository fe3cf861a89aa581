// IVMAWEKT: a hub of diameter V11 on +x from x = 0 to V15 and a collar of diameter V12 reaching
// back to x = V15 - V13, with a tab V17 long and V18 wide (none for V17 = 0) standing on the hub
// out to V16 - V11/2 from the axis. The side and end views are the shared views of this shape
// (IVTEW1KT_VIEW236_B, IVTEW1KT_VIEW45_B, IVMAWEKT_VIEW5) and, with the tab, the side view of
// IVTEW1KT turned round; the model is the one of IVTEW1KT turned by a half turn.
#pragma once
#include <cstdint>

namespace tivrend::ma {

// The 3D driver of the modes 1 and 3: the set "IVMAWEKT ", the model turned about the point.
void IVMAWEKT_VIEW1(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                    double* V17, double* V18);

}  // namespace tivrend::ma
