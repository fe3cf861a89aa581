// IVMABRHLKT: a body of revolution on the local y axis from y = V16 - V17 up to V16 in three
// sections (V19, V20 and V18 wide from the bottom), and a forked bracket across it: two walls V14
// thick and V12 apart, closed below by arcs of the radii V13 and V13 + V14 about (0, V15), with a
// boss between the walls. V24 = 0 keeps the width V18 down under the bracket (the plain form); V23
// = 0 gives the boss the full extent V18. The views 2, 3, 4 and 6, the 3D driver and the model.
#pragma once
#include <cstdint>
#include <functional>

namespace tivrend::ma {

void IVMABRHLKT_VIEW2(int32_t* width, int32_t* font, int32_t* origin, double* V16, double* V18, double* V15,
                      double* V13, double* V14, double* V20, double* V17, double* V22, double* V19, double* V21,
                      double* V24, double* V25);
void IVMABRHLKT_VIEW3(int32_t* width, int32_t* font, int32_t* origin, double* V18, double* V12, double* V14,
                      double* V11, double* V23);
void IVMABRHLKT_VIEW4(int32_t* width, int32_t* font, int32_t* origin, double* V15, double* V13, double* V14,
                      double* V12, double* V17, double* V18, double* V11, double* V16, double* V20, double* V22,
                      double* V19, double* V21, double* V23, double* V24, double* V25, double* V26);
void IVMABRHLKT_VIEW6(int32_t* width, int32_t* font, int32_t* origin, double* V18, double* V19, double* V12,
                      double* V14, double* V24);
// The sizes every code draws or builds, V(k) by its number: the fork's legs meet its arcs only
// when the clear width fits inside the inner arc; the body's sections rise from its lower end
// V(16) - V(17) through V(21), V(22) and the waist's start, the middle section starting below the
// bracket's foot (a waist starting behind the bracket is not drawn); view 4's arcs end on the
// walls and on the section under the bracket.
void CheckForkArcs(const char* routine, double V12, double V13);
// Whether the boss V(11) between the walls has pads: they reach from the walls' inner faces
// V(12)/2 in to V(11)/2. A boss as wide as the clear width V(12) leaves them no thickness, a wider
// one would set them inside the walls: every code goes without them (the model with a note).
bool BossHasPads(double V11, double V12);
void CheckBodySections(const char* routine, const std::function<double(int)>& V);
// The lower section's top and the middle section's start above the body's lower end, as every
// code draws and builds them: where the lower section V(21) runs up past the middle section's
// start V(22) the two merge in one step, at V(22) where the middle section is the wider (the lower
// section's top buried in it) and at V(21) where the lower section is (the middle section's start
// buried in it). Sections of one width within the kernel's tolerance merge without a step.
struct LowerSteps {
    double lowerTop, middleStart;
    bool merged, flush;
};
LowerSteps BodyLowerSteps(double V19, double V20, double V21, double V22);
void CheckView4Arcs(const char* routine, const std::function<double(int)>& V);
// V is V(11) .. V(25) in order.
void IVMABRHLKT_VIEW1(int32_t* point, double* V);
// The fork, the two bosses and the body: the group of the four solids.
int32_t IVMABRHLKT_SOLID1(int32_t* base, double* V, const char* style);

}  // namespace tivrend::ma
