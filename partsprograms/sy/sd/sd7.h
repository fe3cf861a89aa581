// IVSYSD7KT: a body with a semicircular top, a shaft V17 ending in a square section V16 whose
// corners the circle V18 cuts, two arms turned by an angle and two rectangles or holes; in 3D the
// link plate with a jawed hub on a neck of its diameter and two ribs. Width, font and point come
// first; every argument by address.
#pragma once
#include <cstdint>

void IVSYSD7KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* V14, double* V12, double* V26, double* V15,
                     double* V17, double* V20, double* V16, double* V18, double* V19, double* V21, double* V30,
                     double* V32, double* V31, double* V22, double* V24, double* V25, double* V23, double* V11,
                     double* V13, double* V28, double* V29);
void IVSYSD7KT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* V17, double* V11, double* V26, double* V20,
                     double* V16, double* V19, double* V21, double* V18);
void IVSYSD7KT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V28, double* V14,
                     double* V15, double* V30, double* V29, double* V17, double* V16, double* V18);
void IVSYSD7KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* V11, double* V13, double* V28, double* V14,
                     double* V15, double* V30, double* V32, double* V29, double* V23, double* V17, double* V16,
                     double* V18, double* V25, double* V24, double* V20, double* V22, double* V26);
void IVSYSD7KT_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* V17, double* V11, double* V26, double* V20,
                     double* V16, double* V19, double* V28, double* V32, double* V31, double* V21, double* V29,
                     double* V18, double* V22, double* V24, double* V23, double* V25, double* V13, double* V14,
                     double* V15, double* V30);
void IVSYSD7KT_VIEW11(int32_t* P, double* V11, double* V13, double* V14, double* V15, double* V16, double* V17,
                      double* V18, double* V19, double* V20, double* V22, double* V23, double* V24, double* V25,
                      double* V26, double* V28, double* V29, double* V30, double* V31, double* V32);
void IVSYSD7KT_VIEW13(double* V17, double* V15, double* V14, double* V11, double* V13, double* V20, double* V26,
                      double* V31, double* V24, double* V25, double* V23, double* V22, double* V18);
