// IVMASHKT: a domed cap on the x axis: a cylinder of diameter V11 from x = 0 to V15 closed by a
// spherical dome of radius V16, and at its open end four tabs V14 thick (x = -V14 to 0), V13
// wide, on the circle of diameter V12, 90 degrees apart. The views 2, 4 and 5, the 3D driver and
// the model.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMASHKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                    double* V15, double* V16);
// View 4 draws the tabs' outer arcs besides the cylinder's circle, view 5 the circle alone.
void IVMASHKT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V12,
                     double* V13);
void IVMASHKT_VIEW1(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16);
// The capped cylinder revolved about +x through the point and the four tabs: the group of the five.
int32_t IVMASHKT_SOLID1(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                        const char* style);

// The height of the dome over the cylinder's end, V16 - sqrt(V16^2 - (V11/2)^2): a dome radius
// below V11/2 is refused for the routine.
double DomeHeight(const char* routine, double V11, double V16);
// Where a tab's side meets the circle of diameter V12, sqrt((V12/2)^2 - (V13/2)^2) from the axis:
// a tab as wide as the circle or wider is refused for the routine.
double TabSideReach(const char* routine, double V12, double V13);
// Whether the tabs (V13 wide, V14 thick, on the circle V12) lie wholly beyond the cylinder's rim
// V11/2: their inner chord, where their sides meet their circle, at or past it leaves them standing
// apart from the end face. Every code goes without them (the model with a note).
bool TabsStandApart(double V11, double V12, double V13, double V14);

}  // namespace tivrend::ma
