// IVSYSD5KT: a body of width V11 with a semicircular top, a boss V16 across and V19 long at the
// far end of its length V17, and two pins V26 across and V25 long on its lower part; in 3D the
// link plate with a plain hub filleted at its back edge. The routines by their names take every
// argument by address.
#pragma once
#include <cstdint>

namespace tivrend::sy::sd {

// The side view and the view from below draw one edge, where the boss's circle V(16)/2 about the
// origin crosses the body's lower arcs V(11)/2 about V(13) below it (with the base at or above V(13)
// the straight sides or the base that cuts them): the side view at its height, from the body's top
// V(12) - V(14) down, the view from below at its half-width. Every code refuses a size whose
// circles do not meet, or whose side-view top lies below that edge, as those views cannot draw it.
void checkSd5Crossings(const char* routine, double V11, double V12, double V13, double V14, double V16);

}  // namespace tivrend::sy::sd

void IVSYSD5KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V12, double* V14, double* V17,
                     double* V19, double* V20, double* V18, double* V13, double* V24, double* V26, double* V25,
                     double* V15, double* V11, double* V22, double* V23);
void IVSYSD5KT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V17, double* V19, double* V16,
                     double* V18);
void IVSYSD5KT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V11, double* V13, double* V14,
                     double* V15);
void IVSYSD5KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V11, double* V13, double* V22,
                     double* V24, double* V26, double* V23, double* V15, double* V14);
void IVSYSD5KT_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* V16, double* V13, double* V11, double* V14,
                     double* V17, double* V19, double* V20, double* V22, double* V26, double* V25, double* V23,
                     double* V18, double* V24);
void IVSYSD5KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V22, double* V23, double* V24, double* V25,
                      double* V26);
void IVSYSD5KT_VIEW13(double* V16, double* V15, double* V14, double* V11, double* V13, double* V17, double* V20,
                      double* V25, double* V19);
