// IVMABREKT: a cylinder of diameter V25 and length V11 on the x axis, its far edge rounded with
// V22, a joint line at x = V12, and on one side an attachment whose outer face lies V24 from the
// axis: an outer part (V15 long, V16 wide, V13 deep, a cross line V14 below the outer face) and an
// inner part (V20 long, V17 wide, flanks at V18 degrees) joining it to the cylinder, placed by V21
// and V23 from the far face. The views 2, 3, 4 and 7, the 3D driver and the model.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMABREKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V15, double* V16,
                     double* V19, double* V22, double* V23, double* V25);
void IVMABREKT_VIEW3(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V17, double* V18, double* V20, double* V21, double* V22, double* V23,
                     double* V24, double* V25);
void IVMABREKT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* V13, double* V14, double* V16, double* V17,
                     double* V18, double* V24, double* V25);
void IVMABREKT_VIEW7(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V15, double* V16,
                     double* V19, double* V22, double* V23, double* V25);
// How far the inner part (V(17) wide, flanks at V(18) degrees) runs down from its top: the
// cylinder's radius V(25)/2, or less where its flanks meet before that (the part then ends in an
// edge on its middle plane).
double InnerPartDrop(double V17, double V18, double V25);
// V is V(11) .. V(25) in order.
void IVMABREKT_VIEW1(int32_t* point, double* V);
// The cylinder in two lengths and the attachment in three extrusions: the group of the five.
int32_t IVMABREKT_SOLID1(int32_t* base, double* V, const char* style);

}  // namespace tivrend::ma
