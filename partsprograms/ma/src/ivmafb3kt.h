// IVMAFB3KT: a cylindrical body of diameter V20 and length V11 on the x axis with a chamfered far
// end (face V17, angle V37), in front of it for V21 != 0 a section of diameter V16 and length V21
// passing into it through a 33.5-degree cone; on its mantle a box V24 long and V23 wide centred
// V12 before the far end, reaching V19 from the axis, its ends tapered, a saddle below it, and
// the supplier's word mark on its outer face. The root's views, the 3D drivers and the models.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>

#include "tivrend/values.h"

namespace tivrend::ma {

// 56.5 degrees as the single-precision degree factor gives it: the cone makes 33.5 degrees with
// the axis.
constexpr double kSectionCone = 0.9861110197380185;

void IVMAFB3KT_VIEW237(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V13, double* V14, double* V17,
                       double* V20, double* V37);
void IVMAFB3KT_VIEW237_B(int32_t* O, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                         double* V15, double* V17, double* V18, double* V20, double* V37, double* V16, double* V21);
void IVMAFB3KT_VIEW27(int32_t* width, int32_t* font, int32_t* A, double* V23, double* V24, double* V30, double* V26,
                      double* V25, double* V31);
void IVMAFB3KT_VIEW3(int32_t* width, int32_t* font, int32_t* C, double* V24, double* V27, double* V29, double* V35,
                     double* V28, double* V25);
void IVMAFB3KT_VIEW45(int32_t* width, int32_t* font, int32_t* E, double* V36, double* V35, double* V23, double* V27,
                      double* V28, double* V26);
// Whether the word mark, V(32) high at V(34) across from the box centre, lies on the box's outer
// face V(25) x V(26) with corners V(31): the model goes without one reaching past it (its letters
// would hang in the air), and the views draw none.
bool WordMarkOnOuterFace(double v34, double v32, double v25, double v26, double v31);
// V points at V11 .. V37 in index order (V[0] is V11).
void IVMAFB3KT_VIEW11(int32_t* P, int32_t* mode, double* const* V);
void IVMAFB3KT_VIEW13(double* V11, double* V12, double* V20, double* V19, double* V16, double* V21, double* V23,
                      double* V24, double* V22, double* angle);
// The detailed model with the plain hood (SOLID11) or the hood with the front section (ALT): the
// group of its seven solids. V as for IVMAFB3KT_VIEW11.
int32_t IVMAFB3KT_SOLID11(int32_t* point, double* const* V, const char* style);
int32_t IVMAFB3KT_SOLID11_ALT(int32_t* point, double* const* V, const char* style);
int32_t IVMAFB3KT_SOLID13(double* V11, double* V12, double* V20, double* V19, double* V16, double* V21, double* V23,
                          double* V24, double* V22, double* angle);

// The front section is drawn and built for V21 != 0 and V16 != 0: a length or a diameter of 0 is
// none. Its cone runs (V16 - V20)/2 tan 56.5 degrees along the axis from its end V21: forward where
// it is wider than the body, back (under the body's edge) where it is narrower.
inline bool HasFrontSection(double V16, double V21) { return V21 != 0 && V16 != 0; }
// A front section of the body's own diameter (within the kernel's tolerance) makes no step: its cone
// has no length and the body's side runs straight on from the start face, the section's end no edge.
inline bool FrontStepVanishes(double V16, double V20) { return std::fabs(V16 - V20) <= 2 * kKernelTolerance; }

// The axial length (V20 - V17) / 2 tan(90 - V37) of the far end's chamfer, 0 for an end square to
// the axis: an angle V37 not strictly between 0 and 180 degrees is refused for the routine.
double ChamferLength(const char* routine, double V17, double V20, double V37);
// The far end face V17 within the body's diameter V20: wider, the chamfer turns back past the end.
void CheckFarEndFace(const char* routine, double V17, double V20);
// An end face of the body's diameter (within the kernel's tolerance): the far end has no chamfer.
inline bool EndFaceFlush(double V17, double V20) { return V20 - V17 <= 2 * kKernelTolerance; }
// The two fillets V13 of each side of the chamfer must fit on it together: otherwise the model's
// outline crosses itself and the views' chamfer turns back. Every code refuses it, the codes that
// draw no chamfer too, so that a size has one answer.
void CheckHoodFillets(const char* routine, const std::function<double(int)>& V, double c, bool front);

// The height of the circular segment that the chord V18 cuts from the circle V20, and the
// crossing height sqrt((V20/2)^2 - (V18/2)^2) of its ends: a chord longer than the diameter, or
// no diameter, is refused for the routine.
double SaddleHeight(const char* routine, double V18, double V20);
double SaddleFoot(const char* routine, double V18, double V20);

}  // namespace tivrend::ma
