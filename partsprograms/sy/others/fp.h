// IVSYFPKT: a rectangular plate with rounded corners and top edge, four holes, a window and a
// cross-shaped recess on its underside, two bars standing on its top face. The origin lies in the
// plane of the bars' top faces, half `PlateOffset` from the plate's centre along its length. Its
// 2D views (plan from the bars' side 2, side view 5, end view 6, plan from below 7), the driver of
// the detailed model (11) and the two models. Every argument is passed by address, in the order
// the root hands them over.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy {

void IVSYFPKT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* BarLength, double* PlateLength,
                    double* BarSpan, double* PlateWidth, double* BarWidth, double* WindowWidth, double* WindowLength,
                    double* HolePitchW, double* HolePitchL, double* HoleDia, double* PlateRadius, double* WindowRadius,
                    double* TotalHeight, double* PlateThickness, double* PlateOffset);
void IVSYFPKT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* BarLength, double* BarSpan,
                    double* TotalHeight, double* PlateThickness, double* PlateLength, double* HolePitchL,
                    double* HoleDia, double* PlateRadius, double* PlateOffset, bool holes = true);
void IVSYFPKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* BarWidth, double* TotalHeight,
                    double* PlateThickness, double* PlateWidth, double* HolePitchW, double* HoleDia, bool holes = true);
void IVSYFPKT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* PlateLength, double* PlateWidth,
                    double* PlateRadius, double* RecessLength, double* RecessWidth, double* PlateOffset,
                    double* ArmWidth, double* WindowLength, double* WindowWidth, double* WindowRadius,
                    double* ArmRadius, double* RecessRadius, double* ArmOuterWidth, double* HolePitchW,
                    double* HolePitchL, double* HoleDia);

// How the holes V(19) at the pitches V(13) by V(16) meet the edge of the plate V(11) by V(12): inside
// it, or notching its sides (across) or its ends (along), the notch `half` wide either side of the
// hole's centre on the edge; `halfTop` the same where the rounded top edge V(24) meets the top face.
// Holes lying wholly beyond the plate's sides or ends (or touching them from outside) bore
// nothing: every code leaves them out (the detailed model with a note) and none notches the plate.
struct FpHoleNotch {
    bool across = false, along = false;
    double half = 0, halfTop = 0;
};
FpHoleNotch fpHoleNotch(double PW, double PL, double HW, double HL, double HD, double PR);
bool fpHolesMissPlate(double PW, double PL, double HW, double HL, double HD);
// Whether the plan from below (view 7) has the recess's arms: their outer flanks at
// ArmOuterWidth/2 beyond the recess's middle RecessWidth/2; within it they have no width and the
// recess is its middle alone.
inline bool FpPlanArms(double RecessWidth, double ArmOuterWidth) { return ArmOuterWidth > RecessWidth; }
// Whether the detailed model's recess arms, ArmSpan/2 + ArmRadius either side of the plate's
// centre along its length, run out through the plate's ends: the lower half is then four pieces,
// beside the arms and beyond the recess's middle, the arms open at the ends.
inline bool FpArmsThroughEnds(double ArmSpan, double ArmRadius, double PlateLength) {
    return ArmSpan + 2 * ArmRadius >= PlateLength;
}
// The half width of the window (WW by WL, corners of radius WR, about its centre) at y from its
// centre along its length, for |y| below WL/2.
double fpWindowHalfWidthAt(double WW, double WL, double WR, double y);
// The notches' visible edges in the side view 5 (across notches, seen on the plate's side) or the
// end view 6 (along notches, on its end), drawn where the view routine has drawn; none without.
void fpNotchEdges(int32_t point, int32_t width, int32_t font, int view, double PW, double PL, double HW, double HL,
                  double HD, double PR, double PT, double TH, double PO);

// The detailed model's values, in the order of the driver's arguments after the origin.
struct FpModelValues {
    double PlateWidth, PlateLength, HolePitchW, RecessWidth, RecessLength, HolePitchL, PlateOffset, ArmSpan, HoleDia,
        ArmWidth, ArmRadius, WindowRadius, PlateRadius, PlateThickness, TotalHeight, BarWidth, BarSpan, BarLength,
        WindowLength;
};

// The detailed model in the set "IVSYFPKT ": the group of its six solids fixed.
void IVSYFPKT_VIEW11(int32_t* origin, const FpModelValues& v);
// The group of the six solids of the detailed model (a solid the kernel could not build is left
// out and named in `*missing`).
int32_t IVSYFPKT_SOLID11(int32_t* origin, const FpModelValues& v, const char* style, int32_t styleLength,
                         std::string* missing);
// The simplified model: two bars and the plate with its window, from absolute points, each
// solid turned into place and fixed on its own; no set, no group.
void IVSYFPKT_SOLID13(int32_t* origin, double* BarWidth, double* BarLength, double* BarSpan, double* TotalHeight,
                      double* PlateThickness, double* PlateWidth, double* PlateLength, double* WindowWidth,
                      double* WindowLength);

}  // namespace tivrend::sy
