// IVMAHL3KT: a cylinder of diameter V12 and length V22 on the x axis carrying a forked lever
// plate V20 thick from x = V22 - V23 - V21 on: two prongs V19 wide either side of the cylinder
// over the straight length V15, joined on one side by a band between the radii V17 and V17 + V19
// with slanted edges at V18 degrees, and two feet V14 long reaching V11/2 out; the plate's edge
// filleted V24 at one end. Its own root (on the root frame), the views 2, 3, 4 and 6, the 3D
// driver and the model.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMAHL3KT_VIEW2(int32_t* width, int32_t* font, int32_t* R, double* V12, double* V22, double* V23, double* V21,
                     double* V17, double* V19, double* V20, double* V15, double* V24, double* V14);
void IVMAHL3KT_VIEW3(int32_t* width, int32_t* font, int32_t* R, double* V17, double* V19, double* V18, double* V12,
                     double* V15, double* V16, double* V22, double* V23, double* V21, double* V20, double* V11);
void IVMAHL3KT_VIEW4(int32_t* width, int32_t* font, int32_t* R, double* V12, double* V17, double* V15, double* V11,
                     double* V14, double* V19, double* V18, double* V16);
void IVMAHL3KT_VIEW6(int32_t* width, int32_t* font, int32_t* R, double* V17, double* V19, double* V18, double* V12,
                     double* V15, double* V16, double* V22, double* V23, double* V21, double* V20);
void IVMAHL3KT_VIEW1(double* V11, double* V12, double* V14, double* V15, double* V16, double* V17, double* V18,
                     double* V19, double* V20, double* V21, double* V22, double* V23, double* V24, int32_t* mode);
// The cylinder, the plate and the two feet, the plate and the feet cut by the two cutters of the
// edge fillet: the group of the four solids.
int32_t IVMAHL3KT_SOLID1(double* V11, double* V12, double* V14, double* V15, double* V17, double* V18, double* V19,
                         double* V20, double* V21, double* V22, double* V23, double* V24);

// The lever's slanted edge from (x, y) over (dx, dy) must cross the circle of the radius about the
// origin (the edge starts inside it); `names` names the radius by its values ("V17 + V19").
void CheckEdgeReaches(const char* routine, double x, double y, double dx, double dy, double radius, const char* names);

}  // namespace tivrend::ma
