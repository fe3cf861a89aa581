// IVMABRFBKT: a shell on the x axis, open at x = 0: the cylinder of diameter V11 to x = V13, a
// shoulder arc of radius V14 about a point on the diameter V12 in to the closed end at x = V18;
// inside it four arms at 90 degrees (V16 to V19 across, V20 wide, ending at x = V17), the end plate
// of diameter V22 and four ribs V21 thick whose edge of radius V15 joins the arms to the shell.
// The views 2 and 4/5, the 3D driver of mode 1 and the two models.
#pragma once
#include <cstdint>

namespace tivrend::ma {

void IVMABRFBKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* V11, double* V12, double* V13,
                      double* V14, double* V15, double* V16, double* V17, double* V18, double* V19, double* V20,
                      double* V21);
void IVMABRFBKT_VIEW45(int32_t* origin, int32_t* width, int32_t* font, int32_t* view, double* V11, double* V16,
                       double* V19, double* V20, double* V21, double* V22);
void IVMABRFBKT_VIEW11(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                       double* V17, double* V18, double* V19, double* V20, double* V21, double* V22);
// The shell and the end plate revolved about +x through the base point, four arms and four ribs:
// the group of the ten solids.
int32_t IVMABRFBKT_SOLID11(int32_t* base, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                           double* V17, double* V18, double* V19, double* V20, double* V21, double* V22,
                           const char* style1, const char* style2);
// The simplified model: the revolved shell, two plates and a forked plate, each with a copy turned
// by 90 degrees, fixed.
void IVMABRFBKT_SOLID13(double* DA, double* DC, double* XA, double* RA, double* XP, double* LB, double* WP, double* T1,
                        double* T2, double* DM);

// The sizes each routine draws or builds, refused naming the values (the root runs all of them in
// every code): the shell's shoulder V(14) from its edge to the end, as an arc through both or the
// rounding of the corner (ShoulderRounding), the arms' outer line meeting it, the ribs' edge V(15);
// the detailed model's shoulder to the end plate and ribs' edge through their ends, the arms
// between their diameters, arm, rib and plate of some size; the simplified model's shoulder.
void checkShellOutline(const char* routine, double V11, double V12, double V13, double V14, double V15, double V16,
                       double V17, double V18, double V19);
// The detailed model's shoulder of radius V(14) from the shell's edge (V(13), V(11)/2) to the end
// plate's (V(18), V(22)/2), an arc through both or the rounding of the corner: the other codes
// refuse what it cannot make, so that a size has one answer.
void checkShoulderToEndPlate(const char* routine, double V11, double V13, double V14, double V18, double V22);
// Whether the ribs' edge of radius V15 cannot span from the shell's edge (V13, V11/2) to the arms'
// outer end (V17, V19/2): it runs on an arc tangent to the shell and straight on to the arms
// (TangentRunTo), in the side view and the detailed model.
bool ribsRunStraight(double V11, double V13, double V15, double V17, double V19);
// The arms V(20) wide (the shell's wall a quarter of it) and the ribs V(21) thick (the plates of
// the simplified model): the views refuse what the models cannot build.
void checkArmsAndRibs(const char* routine, double V20, double V21);
void checkShellDetailed(const char* routine, double V11, double V12, double V13, double V14, double V15, double V16,
                        double V17, double V18, double V19, double V20, double V21, double V22);
void checkShellSimplified(const char* routine, double DA, double DC, double XA, double RA, double LB, double WP,
                          double T1, double T2, double DM);

}  // namespace tivrend::ma
