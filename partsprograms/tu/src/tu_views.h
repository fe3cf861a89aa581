// The 2D view pieces of the TU gear units that only this series draws. Every routine takes the
// default line width and line type, the point it draws at, then its values by reference.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::tu {

// The values of the housing front view, in the order the roots hand them over: base depth below
// the input axis, input axis height, foot spacing, foot pad size, axis height over the bottom
// face, chamfer start, body face, lower side foot centre, side feet face, total height, input end,
// the semicircular end's distance and width, lower top level, input body step and diameter,
// base end, fillet radius, band end, band height, the two band pitch terms, hole diameter and
// depth.
struct HousingFront {
    double *baseDepth, *inputHeight, *footSpacing, *pad, *axisHeight, *chamferStart, *bodyFace, *sideFoot, *sideFace,
        *height, *inputEnd, *roundEnd, *roundWidth, *lowerTop, *step, *inputDiameter, *baseEnd, *fillet, *bandEnd,
        *bandHeight, *pitch1, *pitch2, *holeDiameter, *holeDepth;
};

// The housing's values of the roots of the group, by their elements V(33), V(15), ... V(18).
HousingFront HousingFrontOf(Values& v);

// The housing in the front view; the mounting holes by the code, compared exactly: 61 tapped in
// the side feet, 62 tapped in the bottom feet, 8 both, 11 plain in the side feet, 12 plain in the
// bottom feet, any other value none.
void IVTUGH2KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const HousingFront& a, double* code);
// The same housing with plain holes in both feet faces.
void IVTUGH5KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, const HousingFront& a);
// A tapped blind hole seen from the side, from the point along +x: the nominal diameter d to the
// depth l, the core 0.84 d with its rounded end.
void TAPPED_HOLE_SIDE_VIEW(int32_t* width, int32_t* font, int32_t* point, double* d, double* l);

// The values of the input-side body in the front view, in the order the roots hand them over:
// diameter and length of the input-end section, diameter at the step, the end of the taper, the
// middle section's upper edge above the input axis and its end, the inner diameter of the
// input-end section, the x of the input end and of the side face from the output axis.
struct InputSide {
    double *endDiameter, *endLength, *stepDiameter, *taperEnd, *middleTop, *middleEnd, *innerDiameter, *inputEnd,
        *sideFace;
};
// The group's elements V(30), V(26), V(27), V(28), V(38), V(45), V(29), V(16), V(14).
InputSide InputSideOf(Values& v);
void IVTUGH2KT_VIEW2_C(int32_t* width, int32_t* font, int32_t* point, const InputSide& a);

}  // namespace tivrend::tu
