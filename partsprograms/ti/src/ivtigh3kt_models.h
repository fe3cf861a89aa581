// The 3D models of IVTIGH3KT, built into the kernel's current part in the model frame: the output
// axis along z with the square plate from z = 0 back to z = -V27, y up, the foot plate's underside
// at y = -V95, the tapered block's face at x = V102 - V46.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::ti {

// The coloured model: its 34 gathered solids (of 40 built) in "solid_surface_DeepSkyBlue4", the
// foot pads with holes of V121 when VARIANT is "5, 6, 8"; a solid not built is left out and named
// in *missing.
int32_t IVTIGH3KT_SOLID11(const Values& V, const char* variant, std::string* missing);
// Its driver: the four socket screws and three plugs in "solid_surface_LightGray" and, for
// "5, 6, 8", four red sleeves in the foot holes, each fixed; then the model, fixed, and the
// construction entities cleared; a solid not built ends the part through the failure path.
void IVTIGH3KT_VIEW11(const Values& V, const char* variant);
// The coloured model's plugs: heads of the diameter 13 (10.4 the turned one), rounded by 0.5, keep a
// face only while their hexagon sockets (V41 across flats, 0.8 V41 in the turned one) have their
// corners, a socket's width / sqrt 3 from the axis, inside that rounding's circle, which the kernel
// takes as a polygon: clear of it by 1.5 % of its radius (closer, the kernel builds no head). A head
// grows where its socket needs it; the main sizes keep 13 and 10.4.
constexpr double kPlugHead = 13.0, kPlugHeadEdge = 0.5, kPlugHeadRim = 0.015;
double PlugHead(double fixed, double socket);
// The bosses' holes of the fixed diameter 13 (the plugs' seats) and whether each lies inside its
// boss's face, clear of its edges. A boss too small for its hole, or a hole placed off it, goes
// without the hole and its plug in every code: the coloured model (which alone drills them) with a
// message naming the boss's values, views 2 and 7 drawing no plug there.
constexpr double kBossHole = 13.0;
struct BossHoles {
    bool plus, minus, minusPlug;  // the -z plug stands at x = XF - V56, its hole at XF - V78
};
BossHoles BossHolesFit(const Values& V);
// Why the +z (plus) or -z boss goes without its hole, naming the values that place it.
std::string BossHoleLeftOut(const Values& V, bool plus);
// Whether each boss's face meets the housing (the tapered plate's inner face, the frame's face,
// the far foot with its rounding and the gusset on its side): one placed wholly in the far arch's
// opening, below the arch tops past the far foot and beside no gusset, would stand apart from it. Every code goes
// without such a boss, and its hole and plug: the models with a note (BossOffNote naming the values that place it),
// views 2 and 7 drawing no boss there.
struct BossesStand {
    bool plus, minus;
};
BossesStand BossesMeetHousing(const Values& V);
std::string BossOffNote(const Values& V, bool plus);
// The foot pads run across x from each foot hole's centre back to V18 - V46 - V120 and on to
// (V28 - V29)/2: whether that leaves them a length the model's file holds (else the coloured model goes without them
// and says so, and every code without the foot holes).
bool FootPadsStand(const Values& V);
// Whether the pads hold the foot holes V121 (the variant "5, 6, 8") clear of their edges. Where
// they do not, every code goes without the holes (the pads solid, as for the other variants): the
// variant every code is handed, and the models' note naming the holes and the values.
bool FootPadsHoldHoles(const Values& V);
const char* FootHolesVariant(const Values& V, const char* variant);
void NoteFootHolesLeftOut(const Values& V, const char* variant);

// The simplified model: its fourteen solids gathered in one group (its id), each a sweep in
// "solid_surface_deepskyblue4"; the foot plate less four foot holes of V121 when VARIANT (7
// characters) is "5, 6, 8". A solid the kernel could not build (a profile or a sweep of no
// extent) is left out of the group and named in *missing.
int32_t IVTIGH3KT_SOLID13(const Values& V, const char* variant, std::string* missing);
// Its driver: the model's group fixed and the construction entities cleared; a solid not built
// then ends the part through the failure path, naming it.
void IVTIGH3KT_VIEW13(const Values& V, const char* variant);

}  // namespace tivrend::ti
