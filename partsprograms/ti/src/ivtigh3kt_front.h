// What the views 2 and 7 of IVTIGH3KT share, both seen along the output axis: the housing outline
// with its two feet and three arches and the square plate merged with the drum, the plate's
// corner rounded by V47/2 and completed from one quarter by mirror images.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::ti {

// The construction points of the outline, numbered as view 2 numbers them, from the base point:
// P1 to P29 (index k holds Pk), the middle X1 of the plate's rounded corner and the crossings X2
// and X3 of the drum with the square's left and top sides; n7 is the normal at the output axis
// P7, n22 to n24 those at the arches' centres; ay and ax the vertical and the horizontal through
// P7. It needs V46, V95, V97, V45, V47, V49, V48, V96, V102, V55, V26, V60, V61, V101, V50, V13,
// V12, V18 and V39; X2 and X3 are 0 where the drum does not cross the square's straight sides
// (it stands inside the square, V48 <= V45, or reaches past the corners' roundings' start).
struct HousingFront {
    int32_t p[30]{};
    int32_t x1 = 0, x2 = 0, x3 = 0;
    int32_t n7 = 0, n22 = 0, n23 = 0, n24 = 0;
    int32_t ay = 0, ax = 0;
    // The step's floor P10-P11 stands (else the step cuts the chamfer at P11, P10 below it on the
    // step's line at the ribs' top).
    bool floor = true;
};
HousingFront MakeHousingFront(const char* routine, int32_t base, const Values& V);

// The closed foot profile P1 .. P21 with its three arches of radius V95 - V12 (a closed group).
int32_t FootProfile(const HousingFront& f, const Values& V);
// The plate merged with the drum: one quarter and its three mirror images (a closed group).
int32_t PlateFace(const HousingFront& f, const Values& V);

}  // namespace tivrend::ti
