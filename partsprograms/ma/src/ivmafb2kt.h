// IVMAFB2KT: a cylindrical body of diameter V20 and length V11 on the x axis, its far end edge
// blended with V13, a square box of side V15 on its mantle centred V12 before the far end and
// reaching V19 from the axis, and a grille of chords at the pitch V18 in the circle V17 at the far
// end. The views 2 to 5 and 7, the 3D drivers and the models.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMAFB2KT_VIEW2(int32_t* point, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V20, double* V21);
void IVMAFB2KT_VIEW3(int32_t* point, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V16, double* V19, double* V21);
// Without the box (one buried in the body) the body's circle alone, with the grille in view 5.
void IVMAFB2KT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V15, double* V17,
                      double* V18, double* V19, double* V20, bool box = true);
void IVMAFB2KT_VIEW7(int32_t* point, int32_t* width, int32_t* font, double* V11, double* V12, double* V13, double* V14,
                     double* V15, double* V20, double* V21);
void IVMAFB2KT_VIEW11(int32_t* P, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                      double* V17, double* V19, double* V20, bool box = true);
void IVMAFB2KT_VIEW13(double* V11, double* V21, double* V12, double* V13, double* V20, double* V15, double* V19,
                      bool box = true);
// The sleeve, the cup, the disc (style 2) and the box (none for `box` false): the group of the four.
int32_t IVMAFB2KT_SOLID11(int32_t* point, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                          double* V17, double* V19, double* V20, const char* style1, const char* style2,
                          bool box = true);
// The simplified model at absolute points, built from x = -V21: the body and the block (none for
// `box` false), grouped.
int32_t IVMAFB2KT_SOLID13(double* V11, double* V21, double* V12, double* V13, double* V20, double* V15, double* V19,
                          bool box = true);
// Whether the box lies buried in the body: its outer face V19 above the axis and no higher than
// where its sides V15 apart meet the body's circle V20, within which the outside of the body
// hides it (the sleeve V16 standing wider than that runs in to it).
bool BoxBuried(double V15, double V19, double V20);

// The grille's radius as built: V17/2, or, where the far corner V13 runs into the end wall's ring
// (V20 - V17)/2, no wider than keeps that ring the shell's wall V20/100 and the grille's face
// (V20/50 inside the end) within the rounded end: the grille is clipped there.
double GrilleRadius(double V13, double V17, double V20);

// Where the box's side faces V15 apart meet the circle of diameter D: a box wider than the circle
// is refused for the routine (`names` names the values).
double BoxSideDepth(const char* routine, double D, double V15, const char* names);

}  // namespace tivrend::ma
