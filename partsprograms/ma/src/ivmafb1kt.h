// IVMAFB1KT: a hood on the x axis, open at x = 0: a cylindrical shell of diameter V11 to x = V13,
// a shoulder arc of radius V14 in to the neck ring of diameter V17 and width V15, and the disc
// that closes it at x = V12; its end view shows a square grid of chords at the pitch V18. The
// views 2 and 4/5 (IVMAIGKT draws them too, with its add-on values), the 3D driver of mode 1 and
// the two models.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMAFB1KT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V17);
void IVMAFB1KT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V17,
                      double* V18);
void IVMAFB1KT_VIEW11(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17);
// The shell, the neck ring and the end disc revolved about +x through the base point (DA start
// diameter, LA length, XA where the arc begins, RA its radius about (XA, DC/2), TA the ring's
// width, DM its diameter): the group of the three.
int32_t IVMAFB1KT_SOLID11(int32_t* base, double* DA, double* LA, double* XA, double* RA, double* TA, double* DC,
                          double* DM, const char* style1, const char* style2);
// The simplified model: the half-section revolved as one solid, fixed.
void IVMAFB1KT_SOLID13(double* DA, double* DC, double* XA, double* RA, double* DM, double* LA);

// The simplified model's sizes, refused naming the values: a shoulder V(14) that reaches the neck
// ring V(17) and spans from the shell's edge to it, ending before the hood's end V(12).
void checkHoodSimplified(const char* routine, double DA, double DC, double XA, double RA, double DM, double LA);

}  // namespace tivrend::ma
