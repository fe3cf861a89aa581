// The VS housings (IVSYVS1KT, IVSYVS2KT): a housing plate of octagonal section with a block in front
// of it, a lug, a rib, a web and a conical boss that carries a ring attachment. The names of their
// values by element, the routines of each family, and what their 3D models share. A view routine
// takes the frame's line width W, line type F and its reference point by address and the values
// it is handed, which are all it can read.
//
// Coordinates: x from the housing's rear face (x = 0) through its front face (HousingLength) to
// the block's end face (TotalLength), y up, z across with the lug on +z.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "build3d.h"
#include "face_outline.h"
#include "tivrend/values.h"

namespace tivrend::sy::vs {

// The values of IVSYVS1KT; PartValues(51) and (52) are not read.
namespace vs1 {
enum Value : int32_t {
    FlangeWidth = 11,
    HousingHeight = 12,
    HousingWidth = 13,
    FlangeThickness = 14,
    BlockHeight = 15,
    BlockSideHeight = 16,
    BlockWidth = 17,
    BlockEndWidth = 18,
    BlockBase = 19,
    RibWidth = 20,
    FootWidth = 21,
    RibBaseHeight = 22,
    FootHeight = 23,
    LugBottom = 24,
    LugHeight = 25,
    LugTopHeight = 26,
    LugOuterZ = 27,
    TotalLength = 28,
    RibEnd = 29,
    LugEndGap = 30,
    BossDiameter = 31,
    CornerRadius = 32,
    BossPosition = 33,
    WebEnd = 34,
    PadEndGap = 35,
    HousingLength = 36,
    PadWidth = 37,
    ScrewZ1 = 38,
    ScrewZ2 = 39,
    ScrewZ3 = 40,
    ScrewZ4 = 41,
    BigScrew2Z = 42,
    ScrewRow1 = 43,
    ScrewRow4 = 44,
    ScrewRow2 = 45,
    ScrewRow3 = 46,
    BigScrew1Depth = 47,
    BigScrew1Z = 48,
    ScrewZ5 = 49,
    ScrewZ6 = 50,
    BigScrewSize = 53,
    BigScrew2Height = 54,
    BigScrew3Gap = 55,
    BigScrew3Z = 56,
    BossHeight = 57,
    RingValue1 = 58,
    RingValue2 = 59,
    RingValue3 = 60,
    RingValue4 = 61,
    RingValue5 = 62,
    RingValue6 = 63,
    RingValue7 = 64,
    ScrewHeadHeight = 65,
    ScrewHeadDiameter = 66,
    OriginOffset = 67,
    AxisDepth = 68,
};

// The values each routine is handed.
extern const std::initializer_list<int32_t> kView2Values, kView36Values, kView45Values, kView7Values;
extern const std::initializer_list<int32_t> kModel11Values, kModel13Values;
// The housing's front face, (y, z) from the origin: the eight-cornered section through its bottom,
// the flange zone and its top. A screw head not reaching onto it would stand in the air: the
// detailed model goes without it and the views draw only the heads (and rows) standing on it.
Outline housingFace(const Values& V);
bool rowOnHousingFace(const Values& V, int row);
// The values the views that draw the screw heads are handed besides their own, for that check.
extern const std::initializer_list<int32_t> kFaceValues;
// Where the views see the web against the housing's face `hl`: its sloped edge runs from the
// block's top at `webEnd` up to the housing's top at `slopeTop`. Out: both ends beyond the face;
// FromFace: the edge ends on the block's top within the housing (the web hangs from the top beyond
// the face, above the edge's crossing); UnderTop: it rises to the top within the housing (the web
// stands on the block beyond the face, below the crossing); Inside: both ends within it (the housing
// holds the web).
enum class WebSlope { Out, FromFace, UnderTop, Inside };
WebSlope webSlope(double webEnd, double slopeTop, double hl);
}  // namespace vs1

// The values of IVSYVS2KT; PartValues(43), (54) and (55) are not read.
namespace vs2 {
enum Value : int32_t {
    FlangeWidth = 11,
    HousingHeight = 12,
    HousingWidth = 13,
    FlangeThickness = 14,
    BlockHeight = 15,
    BlockWidth = 16,
    BlockBottomWidth = 17,
    ChamferHeight = 18,
    BlockBase = 19,
    RibWidth = 20,
    BlockCornerRadius = 21,
    LugBottom = 22,
    LugHeight = 23,
    PadBase = 24,
    PadHeight = 25,
    TotalLength = 26,
    RibEnd = 27,
    LugEndGap = 28,
    BossDiameter = 29,
    WebRadius = 30,
    BossPosition = 31,
    WebEnd = 32,
    BlockLength = 33,
    HousingLength = 34,
    PadInnerZ = 35,
    LugInnerZ = 36,
    CornerRadius = 37,
    BigScrew2Z = 38,
    BigScrew2Gap = 39,
    BigScrew1Gap = 40,
    BigScrew1Z = 41,
    BigScrewSize = 42,
    PadOuterGap = 44,
    NeckStepHeight = 45,
    BossHeight = 46,
    RingValue1 = 47,
    RingValue2 = 48,
    RingValue3 = 49,
    RingValue4 = 50,
    RingValue5 = 51,
    RingValue6 = 52,
    RingValue7 = 53,
    OriginOffset = 56,
    SpareValue = 57,
};

extern const std::initializer_list<int32_t> kView27Values, kView45Values, kView3Values, kView6Values;
extern const std::initializer_list<int32_t> kModelValues;
}  // namespace vs2

// The values of the list, copied from the root's: what a routine is handed.
Values handedTo(const Values& all, std::initializer_list<int32_t> list);

// IVSYVS1KT's boss, a cone frustum from the housing's top V(12) to the ring's foot V(57) (above it,
// or sunk below it): of no height (its top within 0.001 of the housing's) it is none, in the models
// and in every view, and the ring attachment stands on the housing's top.
bool vs1WithBoss(const Values& v);
// IVSYVS1KT's rib runs from the housing's face V(36) to its end V(29) on the block's bottom: ending at
// the face (shorter than the model's file holds) it has no length, and ending before it the rib lies
// within the housing (the root keeps it within the housing's section): the models go without it,
// naming it, and the side views run the outline down the face to the block's bottom.
bool vs1WithRib(const Values& v);

void IVSYVS1KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYVS1KT_VIEW7(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYVS1KT_VIEW36(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& v);
void IVSYVS1KT_VIEW45(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& v);
void IVSYVS1KT_VIEW11(int32_t* origin, const Values& v);
void IVSYVS1KT_VIEW13(int32_t* origin, const Values& v);

// The body only: the root places the ring attachment and the screws' end views.
// IVSYVS2KT's web runs from the boss's front V(31) + V(29)/2 at the housing's top down to its end
// V(32) on the neck's top, `height` below. Where the boss's front lies within the housing the web
// begins on the housing's face: how far below the housing's top its sloped edge meets that face (0
// where the boss's front stands out of the face and the web's top runs from the face to it).
bool vs2BossWithinHousing(const Values& v);
// IVSYVS2KT's web with the boss's front and its end V(32) both within the housing (at its face V(34)
// or behind it): the housing holds the web, which is left out in the models and in every view; the
// housing's face runs down from its top to the neck's top.
bool vs2WebWithinHousing(const Values& v);
// IVSYVS2KT's web ending at the housing's face or within it below a boss standing out of the face
// hangs from the housing's face under the boss: its sloped edge crosses the face this far above the
// neck's top, `height` below the housing's top (0 for every other web).
double vs2WebFoot(const Values& v, double height);
// IVSYVS2KT's pad stands out past the flange's edge: its outer face V(16)/2 + V(44) lies beyond
// V(11)/2. The top and bottom views then turn the outline out along the housing's face to the pad
// (by less than the kernel's least size, the flange's edge runs on into the pad's face), and the
// rear view draws what stands out of the housing.
bool vs2PadBeyondFlange(const Values& v);
// The kernel's least size, below which a step is not drawn.
inline constexpr double kVs2LeastStep = 0.001;
// IVSYVS2KT's neck runs from the housing's face V(34) to the block's front V(26) - V(33). Shorter
// than the model's file holds (0.005, or a ten-thousandth of V(26)), or none (the block reaching
// into the housing), it is left out: the
// block stands on the housing's face, from where every code draws and builds it (its part within
// the housing, whose face holds its section, is the housing's).
bool vs2WithNeck(const Values& v);
double vs2BlockFront(const Values& v);
// IVSYVS2KT's rib runs from the housing's face V(34) to its end V(27) on the neck's bottom; of no
// length (the neck's measure), or ending before the face (within the housing), it is left out, in
// the models and in every view.
bool vs2WithRib(const Values& v);
// The fillets of IVSYVS2KT's neck lines, from the housing's face V(34) to the block's front
// V(26) - V(33): CornerRadius V(37), at most half their length (below the kernel's least size, none).
double vs2NeckFillets(const Values& v);
double vs2WebDrop(const Values& v, double height);
void IVSYVS2KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& v);
// `rib`, `webFoot`: the front view 5 draws the rib's sides below the neck and the web's above it, from
// webFoot above the neck's top (the root tells whether there is a rib, and a web: none below 0).
void IVSYVS2KT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, int32_t* view, const Values& v, bool rib,
                        double webFoot);
void IVSYVS2KT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYVS2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYVS2KT_VIEW11(int32_t* origin, const Values& v);
void IVSYVS2KT_VIEW13(int32_t* origin, const Values& v);

// What the models of both families share: the body's and the fittings' surface styles, the
// solids made so far by name, a socket head turned about z at its point, the ring attachment.
struct VsModel {
    int32_t P1;  // the model's origin
    std::vector<build3d::Built> solids;
    int32_t pt(double x, double y, double z) const { return build3d::at(P1, {x, y, z}); }
    // A profile solid in the body's style.
    void body(const char* name, int32_t solid);
    void socketHead(build3d::Vec q, double D, double H, double s, double t, double R, double turn);
    void cylinder(build3d::Vec q, double D, double L, double turn);
    // The ring attachment standing at q: collar Dc, ring Dr, a, top Ht, wire d, collar height h.
    void ring(build3d::Vec q, double Dc, double Dr, double a, double Ht, double d, double h);
};
// The body's style for the solids made next.
void bodyStyle();

}  // namespace tivrend::sy::vs
