// The 2D view routines of IVTIGH3KT. Every argument is passed by address: the line width, the line
// font and the view's base point (a construction point of the 2D interface) first, then the
// values named by their element of PartValues.
#pragma once
#include <cstdint>

namespace tivrend::ti {

// The tapered block over the foot plate as the views 4 and 5 see it along the shaft-sector axis:
// the points P1 to P15 and the screw centres P16, P18, P20, P22 (index k holds Pk) from the base
// point. It refuses a taper angle V16 outside (0, 180), whose tangent makes the flanks' height
// undefined.
struct TaperedBlock {
    int32_t p[23]{};
    int32_t normal[23]{};  // the normals (0, 0, 1) of the circles about P16, P18, P20, P22
};
TaperedBlock MakeTaperedBlock(const char* routine, int32_t base, double v11, double v13, double v12, double v15,
                              double v16, double v28, double v95, double v14, double v109, double v108, double v107);

// View 5 (code 51): the outline of the block and the foot plate, the feet's top edges, four
// circles 6.9 across at the screw positions whatever the screw size, and the centre lines.
void IVTIGH3KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v107);

}  // namespace tivrend::ti
