// IVTEFU1KT: a foot-mounted gear unit with a ribbed hub at the reference point, a housing block
// on a foot with four holes and a waist along both sides, and an end section of octagonal
// cross-section at the far end. Each view routine receives the values the root hands it (reading
// another is a programming error) and the root's reference point, width and font.
#pragma once
#include <cmath>
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::te {

// View 2 (side), 3 (from above), 4 (end view from the hub: four ribs, or two with _B), 5 (end
// view from the far end) and 6 (from below). `one` is the 1.0 the root passes on to the two-rib
// hub pieces.
void IVTEFU1KT_VIEW2(int32_t* r, int32_t* width, int32_t* font, const Values& v, double* one);
void IVTEFU1KT_VIEW3(int32_t* r, int32_t* width, int32_t* font, const Values& v, double* one);
void IVTEFU1KT_VIEW4(int32_t* r, int32_t* width, int32_t* font, const Values& v);
void IVTEFU1KT_VIEW4_B(int32_t* r, int32_t* width, int32_t* font, const Values& v);
void IVTEFU1KT_VIEW5(int32_t* r, int32_t* width, int32_t* font, const Values& v);
void IVTEFU1KT_VIEW6(int32_t* r, int32_t* width, int32_t* font, const Values& v, double* one);

// The 3D drivers: the detailed model in the family's set, and the simplified one of five solids
// (four when V(67) = 20) fixed one by one.
void IVTEFU1KT_VIEW11(int32_t* p3, const Values& v);
void IVTEFU1KT_VIEW13(const Values& v);

// The two components of the detailed model, each returning the group of its solids: the hub
// with its ribs at its free end A (5 solids, 3 when V(67) = 20), and the housing at the housing
// face A (15 members, the screw plug a group in `plugStyle`). A solid the kernel could not build
// is left out and named in *missing. The styles are 40-character blank-padded texts.
int32_t IVTEFU1KT_SOLID11_PART1(int32_t* A, const Values& v, const std::string& style, std::string* missing);
int32_t IVTEFU1KT_SOLID11(int32_t* A, const Values& v, const std::string& style, const std::string& plugStyle,
                          std::string* missing);

// The checks the views and the detailed model share, refusing for `routine`: the slanted bands'
// angle V(27) (views 4 and 11) and the waist's flanks V(34), V(46) (views 2, 4, 5 and 11).
void checkSlantedBands(const char* routine, const Values& v);
void checkWaistFlanks(const char* routine, const Values& v);
// The part's shape the detailed model needs, which the views and the simplified model check too,
// so that a size gets one answer in every code: the waist's flanks, the foot holes within the foot
// and the hub's collar between the housing's face and the hub's end.
void checkFu1Shape(const char* routine, const Values& v);
// The foot holes within the foot, on all the part's values (the detailed model is not handed the
// plans' rounding of the foot's corners).
void checkFu1FootHoles(const char* routine, const Values& v);

// The two-rib variant of the hub: V(67) exactly 20.
inline bool twoRibs(const Values& v) { return v(67) == 20.0; }
// Foot holes wholly beside the foot (V(37)/2 - V(64)/2 at or out from its side V(11)/2) bore
// nothing; holes reaching in under the housing's wall (V(37)/2 - V(64)/2 inside V(66)/2) would
// have no mouth on the foot: every code leaves them out, the models with the note
// footHolesLeftOutNote.
inline bool footHolesLeftOut(const Values& v) {
    const double in = v(37) / 2 - v(64) / 2;
    return !(in < v(11) / 2 - kKernelTolerance) || !(in >= v(66) / 2);
}
std::string footHolesLeftOutNote(const Values& v);
// Bevels of no width (the top V(17) as wide as the housing V(66)) under a top V(62) at or below
// their start V(18) would run back down the side or have no length: the side runs straight up to
// the top's corner. (The root hands every top at or below the bevels' start that is as wide as the
// housing or wider over as this one.)
inline bool sideRunsToTop(const Values& v) { return v(17) == v(66) && v(62) <= v(18); }
// The screw plug V(68) across stands on the housing's face at V(59) aside and V(58) up: the face
// runs V(66) wide from the foot's underside -V(61) up its sides to the bevels at V(18) - V(61)
// and in to the top V(17) wide at V(62) - V(61). A plug wholly clear of it stands in the air:
// the detailed model (with the note) and view 4 go without it.
bool fu1PlugOffFace(const Values& v);
std::string fu1PlugOffFaceNote(const Values& v);

// The hub runs from its free end to the housing face at x = V(41) - V(40); its collar starts at
// x = V(41) - V(42) and its ribs V(50) after that. Ribs that start at the face or inside the
// housing have no length: every code goes without them, the models with the note hubRibsOffNote.
// A collar that starts inside the housing is buried in it as well, and the hub's cone runs on to
// the face, as wide there as its slope from V(21) at the free end to V(22) at x = V(41) - V(42)
// makes it.
// Ribs V(20) thick whose reach V(19)/2 at the face lies within the collar V(23) corners and all
// (the square root of V(19)^2 + V(20)^2 no more than V(23)) are buried in it: every code goes
// without them too.
inline bool hubCollar(const Values& v) { return v(42) - v(40) > kKernelTolerance; }
inline bool hubRibsInCollar(const Values& v) { return hubCollar(v) && std::hypot(v(19), v(20)) <= v(23); }
inline bool hubRibs(const Values& v) { return v(42) - v(50) - v(40) > kKernelTolerance && !hubRibsInCollar(v); }
std::string hubRibsOffNote(const Values& v);
// The hub's diameter where its cone ends: V(22) at the collar's start, or at the housing face
// when the collar is buried in the housing.
inline double hubConeEnd(const Values& v) {
    return hubCollar(v) ? v(22) : v(21) + (v(22) - v(21)) * (v(41) - v(40)) / (v(41) - v(42));
}

}  // namespace tivrend::te
