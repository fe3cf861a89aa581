// IVTEFU3KT: a foot-mounted gear unit with a cambered housing top and underside, two bands of
// bosses along its sides, the output shaft with its flange and an octagonal boss at the housing
// face, and the size code V(75) (70, 80, 90, 100; 100 picks the variant routines). Each routine
// receives the values the root hands it (reading another is a programming error) and the root's
// reference point REF (the centre of the shaft's end face), width and font.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::te {

// Views 2 and 7 (7 under the root's half turn about the vertical), and view 2 of size 100.
void IVTEFU3KT_VIEW27(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEFU3KT_VIEW2_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);

// Views 3 (from above) and 6 (from below): the foot with its holes, the housing's widths and the
// shaft piece, in hidden-line mode 2 (the caller's mode and level are restored).
void IVTEFU3KT_VIEW3(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEFU3KT_VIEW6(int32_t* ref, int32_t* width, int32_t* font, const Values& v);

// View 4 from the shaft end, view 5 from the far end and its size-100 form.
void IVTEFU3KT_VIEW4(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEFU3KT_VIEW5(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEFU3KT_VIEW5_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);

// The checks the views and the detailed model share, refusing for `routine` before anything is
// drawn or built: the foot edges' band runs along their slanted edge at V(26), of no height at 0
// or 180 degrees (views 4 and 11); the far-end bosses taper at V(33) and the camber falls at
// V(46), each run times their tangent, endless at 90 degrees (views 2, 4, 5, 7 and 11).
void checkFootEdge(const char* routine, const Values& v);
void checkTapers(const char* routine, const Values& v);
// The part's shape both models need, which every code checks so that a size gets one answer: the
// housing's sections at the face and at the top's step, the foot holes in the detailed model's
// foot plates and in the simplified model's foot (the detailed model checks them itself).
void checkFu3Shape(const char* routine, const Values& v);
// The model's largest size, which its file's precision follows: the length V(40) (named as given),
// or across it the foot, a section or the axis height where one is larger.
struct Fu3ModelSize {
    std::string name;
    double value;
};
Fu3ModelSize fu3ModelSize(const Values& v, const char* lengthName);
// The detailed model's solids, each thick enough for the model's file, and the far-end section's
// height: every code refuses what it cannot build alike.
void checkFu3Thickness(const char* routine, const Values& v);
// The first foot holes notching the foot's far end must reach into it and lie clear of the
// housing, the far-end section, the recess and the foot's side with the plans' fillets; every code
// checks it on all the part's values.
void checkFootEndNotch(const char* routine, const Values& v);
// Foot holes reaching ahead of the face stand on the foot edge there (footHoleOnEdge: within the
// foot's end, out from the edge's band, clear of the face); every code checks on all the part's
// values that they lie clear of the plans' fillet V(51) at the foot end's corner.
bool footHoleOnEdge(const Values& v, double x, double z);
void checkFootHolesAtCorner(const char* routine, const Values& v);
// The top plug at V(62) along the axis and V(63) aside stands on the housing's top where it lies:
// the section at the face (to the top's step V(57)), the middle one or the far-end one, on its
// level top or its chamfer. Both models seat it there; every code refuses, naming the values, a
// plug whose axis lies off the housing's top (before the face, past the far end or beyond the
// chamfer's outer edge) would stand in the air: both models (with the note) and the plan go
// without it.
double topPlugSeat(const Values& v);
bool fu3TopPlugOffTop(const Values& v);
std::string fu3TopPlugOffTopNote(const Values& v);
// A top plug wholly within the detailed housing's bands' notch where it runs out through the top,
// clear of the band bosses, touches nothing: the detailed model (with the note) and the plan go
// without it; the simplified housing has no notch and keeps it.
bool fu3TopPlugInNotch(const Values& v);
std::string fu3TopPlugInNotchNote(const Values& v);
// A face plug wholly within the detailed housing's bands' notch outside V(83)/2 touches nothing:
// the detailed model (with the note) and view 4 go without it; the simplified housing has no
// notch and keeps it.
bool fu3FacePlugInNotch(const Values& v);
std::string fu3FacePlugInNotchNote(const Values& v);
// A face plug off the housing's face (above its top there, beside it or below its underside)
// touches nothing: both models (with the note) and view 4 go without it.
bool fu3FacePlugOffFace(const Values& v);
std::string fu3FacePlugOffFaceNote(const Values& v);

// The bands' top line in a section of the housing, from its inner end (inner across, V(45) up) to
// the housing's side V(28)/2 at V(45) + V(35) tan V(46): it ends there while that lies below the
// side face's upper end `corner`; at or above it, it ends where it crosses the top chamfer that
// runs from the corner up to the top's edge (V(17)/2 across, at `top`). fits: it crosses the
// chamfer below the top's edge, its inner end inside the section. Where the top runs level from
// the corner (corner = top), it ends where it crosses the top (onTop), between its inner end and
// the side.
// Where the notch's upper corner V(45) lies at or above the section's top over the inner line (the
// top, or the chamfer where the inner line meets it), with the bands' top rising outwards from it
// (V(46) >= 0), the notch runs out through the top (throughTop): there is no bands' top line, and
// the inner line ends on the section's top at (z, y) = (inner, over of the top there); fits: the
// notch's lower corner lies below it. An inner line past the housing's side (view 5's far-end
// section wider than the housing) is the octagon's side: it stays at (inner, V(45)).
// Where the bands' top, rising from a top chamfer's foot, meets the chamfer's line only past the
// top's edge, it crosses the level top inside the edge first (onTop and acrossTop): the notch runs
// out through the top there, the chamfer wholly within it. The model's section at the top's step
// builds it; the end views draw only the face's section, which every code refuses so.
struct BandTop {
    double y, z;
    bool onChamfer, fits, onTop = false, throughTop = false, acrossTop = false;
};
BandTop bandTop(const Values& v, double inner, double corner, double top);

// The detailed 3D model with its output component in the family's set (view code 11), and the
// simplified model (13), from the origin point.
void IVTEFU3KT_VIEW11(int32_t* p3, const Values& v);
void IVTEFU3KT_VIEW13(int32_t* p3, const Values& v);

// The output shaft seen from the side, with its flange and the boss at the housing face: the
// boss's size and flat length, shaft and flange diameters, housing length, shaft end to far end,
// far end to flange face, the arc term, the offset (times f) and fillet radius at the boss edge's
// corner and its height, the boss edges' end; f the size factor. *result is set to 1.
void IVTEFU3KT_VIEW2367_PART1(int32_t* ref, int32_t* width, int32_t* font, int32_t* result, double* v19, double* v20,
                              double* v21, double* v22, double* v39, double* v40, double* v41, double* v47, double* v48,
                              double* v49, double* v50, double* f);

// The size factor of the shaft piece for the size code V(75); refuses another code, naming the
// routine.
double shaftPieceFactor(const char* routine, const Values& v);

inline bool sizeHundred(const Values& v) { return v(75) == 100.0; }

// The output shaft runs from its end to the flange's face V(40) - V(41) along the axis: at or
// past the face (V(41) >= V(40)) it has no length, and every code leaves it out, the flange's
// face ending the part (the models with the note fu3NoShaftNote).
inline bool fu3ShaftHasLength(const Values& v) { return v(40) - v(41) > kKernelTolerance; }
std::string fu3NoShaftNote(const Values& v);

// The output flange runs from its face V(41) to the housing face V(39): at or behind it, it has no
// length ahead of the face and is left out, the shaft running on to the face (only without holes,
// V(73) other than 1: the models' shaft is then the flange's diameter V(22); the models with the
// note fu3NoFlangeNote).
// The shaft's end V(40) lies ahead of the housing face V(39).
inline bool fu3ShaftAhead(const Values& v) { return v(40) - v(39) > kKernelTolerance; }
inline bool fu3Flanged(const Values& v) { return v(40) - v(41) < v(40) - v(39) - kKernelTolerance; }
std::string fu3NoFlangeNote(const Values& v);

// The housing face at or behind the shaft's end (V(39) at or beyond V(40)) with the flange's face
// at or behind it too (no flange ahead of it, fu3Flanged) holds the whole output side: shaft and
// flange lie within the housing, and with the ribs starting at or behind the face (fu3RibsAhead)
// every code leaves them out (the views the shaft piece and the end view's circles, the models the
// output side with fu3NoOutputNote). A flange with holes, or ribs ahead of the face, has no such
// stand-in: every code refuses it.
inline bool fu3OutputInHousing(const Values& v) { return !fu3ShaftAhead(v) && !fu3Flanged(v); }
std::string fu3NoOutputNote(const Values& v);

// The ribs run from their start V(50) (from the shaft's end, where the side view ends the boss
// edges) to the housing face V(40) - V(39). Starting at or behind the face they lie within the
// housing: every code leaves them out (the side view and the plans their edges and the boss
// edges, the end view the boss and the ribs' edges, the models the ribs with fu3NoRibsNote).
inline bool fu3RibsAhead(const Values& v) { return v(50) < v(40) - v(39) - kKernelTolerance; }
std::string fu3NoRibsNote(const Values& v);
// The ribs rise from the flange's circle V(22) to the boss's size V(19) at the housing face, V(20)
// thick. A flange whose circle holds their corners at the face (V(20)/2 aside, V(19)/2 out:
// V(22) at or above hypot(V(19), V(20))), with the ribs starting on it (V(50) at or behind its
// face V(40) - V(41)), buries them and the boss: every code leaves them out as it does ribs within
// the housing (the models with fu3RibsInFlangeNote).
inline bool ribsInFlange(double v19, double v20, double v22, double v50, double flangeFace, bool flanged) {
    return flanged && v50 >= flangeFace && v22 >= std::hypot(v19, v20);
}
inline bool fu3RibsInFlange(const Values& v) {
    return ribsInFlange(v(19), v(20), v(22), v(50), v(40) - v(41), fu3Flanged(v));
}
inline bool fu3RibsShown(const Values& v) { return fu3RibsAhead(v) && !fu3RibsInFlange(v); }
std::string fu3RibsInFlangeNote(const Values& v);

// The bands' shaft-side boss runs from the housing face V(39) back to its inner edge V(38). An
// inner edge ahead of the face leaves the boss no length on the housing, which ends at its face:
// every code leaves its part ahead of the face out, the boss ending at the face as where its inner
// edge lies there (the band bosses and their ribs starting at the face; the detailed model with
// the note fu3BossAheadNote). Size 100's side block and side wall start at the inner edge: they
// have no such stand-in, and every code refuses that size.
inline bool fu3BossAhead(const Values& v) { return v(38) > v(39); }
// The values with the boss's inner edge taken at the face where it lies ahead of it.
inline Values fu3BossOnHousing(const Values& v) {
    Values w = v;
    if (fu3BossAhead(v)) w.set(38, v(39));
    return w;
}
std::string fu3BossAheadNote(const Values& v);

// The first foot holes, V(42) from the far end, may reach past the foot's end at the far-end
// section V(34): they notch it, the foot's outline running round each hole's arc within the foot.
// The notch's half width across at the section and how far its arc reaches into the foot.
// The foot holes stand on the foot plates beside the housing: across, V(36)/2 - V(70)/2 out from
// the housing's side V(28)/2 and V(36)/2 + V(70)/2 inside the foot's side V(11)/2. Holes that do
// not (wholly beside the foot, bored into the housing standing on them, or notching the foot's
// side) have no plate to be bored through: every code leaves them out, the models with the note
// fu3FootHolesOffPlatesNote.
inline bool fu3FootHolesOffPlates(const Values& v) {
    const double z = std::abs(v(36) / 2), r = v(70) / 2;
    return !(z - r > v(28) / 2 && z + r < v(11) / 2);
}
std::string fu3FootHolesOffPlatesNote(const Values& v);
inline bool notchesFootEnd(const Values& v) {
    return v(42) - v(70) / 2 < v(34) - kKernelTolerance && !fu3FootHolesOffPlates(v);
}
struct FootEndNotch {
    double half, depth;
};
inline FootEndNotch footEndNotch(const Values& v) {
    const double r = v(70) / 2, d = v(34) - v(42);
    return {std::sqrt(std::max(0.0, r * r - d * d)), r - d};
}

// The side faces reaching the top at the face (V(56) >= V(68)): the top cuts the boss edges off
// and runs level across the housing's whole width V(28), with no chamfer and no top edge V(17).
inline bool topCutsBossEdges(const Values& v) { return !(v(56) < v(68)); }
// The side faces' upper end above the foot underside, where the top chamfer starts: V(56), or
// the top at the face V(68) where the top cuts the boss edges off.
inline double sideFacesEnd(const Values& v) { return topCutsBossEdges(v) ? v(68) : v(56); }

}  // namespace tivrend::te
