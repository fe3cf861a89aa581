// IVMAHL2KT: a ball knob standing along y: a ball of diameter V11 flattened by a plane V12 above
// its far point, a stem of diameter V13 and length V14 on the flat; V15 is the overall height
// from the stem's end (the origin in view 2) to the ball's far point. The root's views, the 3D
// driver and the model.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMAHL2KT_VIEW2(int32_t* width, int32_t* font, int32_t* O, double* V15, double* V11, double* V12, double* V13,
                     double* V14);
void IVMAHL2KT_VIEW3(int32_t* width, int32_t* font, int32_t* O, double* V11, double* V13, double* V12);
void IVMAHL2KT_VIEW6(int32_t* width, int32_t* font, int32_t* O, double* V11);
void IVMAHL2KT_VIEW1(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15);
// The flattened ball revolved about +y through the point, its flat at y = V15 - V12, and the stem
// from the flat's centre along -y: the group of the two.
int32_t IVMAHL2KT_SOLID1(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15,
                         const char* ballStyle, const char* stemStyle);

}  // namespace tivrend::ma
