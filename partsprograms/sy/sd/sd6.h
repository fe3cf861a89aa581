// IVSYSD6KT: a head (an oblong of width V11 cut flat at the bottom, V25 thick) with a stepped pin
// (V16, then V17 over its last V18) to the length V19, a cross bore V24 wide and V23 deep turned by
// -V22 and +V22 degrees, and recesses; in 3D the link plate with a hub on a neck and two ribs.
// The view routines take the width and font of the outline (w, f) and of the centre lines, the
// point, and those that raise the view value the increment and the root's running total; every
// argument by address.
#pragma once
#include <cstdint>

void IVSYSD6KT_VIEW2(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, double* inc, double* T, double* V12,
                     double* V15, double* V18, double* V19, double* V20, double* V21, double* V25, double* V28,
                     double* V30, double* V29, double* M, double* r16, double* r17, double* corners, double* V11,
                     double* V13, double* V14, double* V26, double* V27, double* V23);
void IVSYSD6KT_VIEW3(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, double* V18, double* V19,
                     double* V20, double* V25, double* h, double* r16, double* r17, double* M);
void IVSYSD6KT_VIEW45(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, int32_t* view, double* inc,
                      double* T, double* V13, double* V14, double* V15, double* V16, double* V17, double* V22,
                      double* V23, double* V24, double* V26, double* V27, double* V28, double* V30, double* h,
                      double* h12, double* S, double* V19, double* V21, double* V25);
void IVSYSD6KT_VIEW6(int32_t* w, int32_t* cw, int32_t* f, int32_t* cf, int32_t* B, double* inc, double* T, double* V18,
                     double* V19, double* V20, double* V21, double* V25, double* V26, double* V27, double* V30,
                     double* V29, double* h, double* M, double* r16, double* r17, double* S, double* xs, double* V13,
                     double* V14, double* V15, double* V28, double* V23);
void IVSYSD6KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V21, double* V22, double* V23, double* V24,
                      double* V25, double* V26, double* V27, double* V28, double* V29, double* V30);
void IVSYSD6KT_VIEW13(double* V17, double* V15, double* V14, double* V11, double* V13, double* V19, double* V25,
                      double* V29, double* V16, double* V23, double* V24, double* V22, double* V18, double* V21);
