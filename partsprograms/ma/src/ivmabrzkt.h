// IVMABRZKT: a cylinder of diameter V19 and length V18 on the x axis, its far edge rounded with
// V12, a joint line at x = V11 and, when V17 is 1, a flat lug V15 thick below it: from x = V11 down
// to y = -V13, flat for V14 and back up to the cylinder at x = V11 + V16. The views 2, 3/6 and 4,
// the 3D driver of mode 1 and the two models.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMABRZKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V16, double* V17, double* V18, double* V19);
void IVMABRZKT_VIEW36(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V12,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19);
void IVMABRZKT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* V13, double* V15, double* V17,
                     double* V19);
void IVMABRZKT_VIEW11(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V18, double* V19);
// The cylinder in two lengths (the far edge filleted) and, only when V17 is 1.0, the lug: the
// group of the two or three solids.
int32_t IVMABRZKT_SOLID11(int32_t* base, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                          double* V17, double* V18, double* V19, const char* style);
// The simplified model: the cylinder and, unless HL is 0, the lug as a plate, each fixed.
void IVMABRZKT_SOLID13(double* LZ, double* DZ, double* XL, double* HL, double* BL, double* TL, double* WL);

}  // namespace tivrend::ma
