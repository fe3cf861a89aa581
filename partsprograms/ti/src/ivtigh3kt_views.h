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

// View 4 (code 41): the block with the screw heads V103 across, the notch, the ribs, the shaft
// sector V31 across about (0, -V101), the lug, the feet with the drum V48 high between the plate's
// faces x = +-V27/2, and the inner edges; it raises the view value by 7 and sets hidden-line mode
// 2, both undone before it returns.
void IVTIGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v103,
                     double* v107, double* v74, double* v67, double* v66, double* v65, double* v101, double* v117,
                     double* v71, double* v77, double* v72, double* v61, double* v62, double* v60, double* v31,
                     double* v32, double* v106, double* v48, double* v27, double* v97, double* v69, double* v70,
                     double* v118, double* v68, double* v110, double* v116, double* v111, double* v115, double* v114,
                     double* v112, double* v113, double* v73, double* v75, double* v76);

// View 5 (code 51): the outline of the block and the foot plate, the feet's top edges, four
// circles 6.9 across at the screw positions whatever the screw size, and the centre lines.
void IVTIGH3KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v107);

}  // namespace tivrend::ti
