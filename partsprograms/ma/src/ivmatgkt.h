// IVMATGKT: a stepped pin on the x axis, the collar's free face at x = 0: the collar of diameter D
// (V12) to x = lc (V13), the shank of diameter d (V11) on to x = l (V15), its free end edge
// filleted with r (V14). The side view, the end views, the 3D driver and the model.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMATGKT_VIEW2(int32_t* width, int32_t* font, int32_t* origin, double* D, double* lc, double* d, double* l,
                    double* r);
// View 4 draws the shank's circle hidden (font 4, width 2), view 5 in the routine's font and width.
void IVMATGKT_VIEW45(int32_t* width, int32_t* font, int32_t* origin, double* D, double* d, int32_t* view);
void IVMATGKT_VIEW1(int32_t* point, double* d, double* D, double* lc, double* r, double* l);
// The collar and the shank revolved about +x through the point: the group of the two.
int32_t IVMATGKT_SOLID1(int32_t* point, double* d, double* D, double* lc, double* r, double* l, const char* style);

}  // namespace tivrend::ma
