// IVTEFU2KT: a foot-mounted gear unit whose output shaft leaves the housing on the unit's axis.
// Behind the shaft lie a narrower middle body with the two feet and two inclined ribs, a front
// body with a half-cylinder top that carries five socket-head screws, and a rear body with an
// arc underneath. Every argument is passed by address, in the order the root hands them over.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::te {

// The views take last the holes the root leaves out, as footHoleOff finds them: off[0] the front
// pair (V(42) + V(43) from the rear face), off[1] the rear pair; then the front face's screws that
// stand on it: screws[0] the top screw, [1] the upper side pair, [2] the lower pair (the others are
// left out).
// View 2: the side view, shaft end at P, rear face at P + (V19, 0).
void IVTEFU2KT_VIEW2(int32_t* p, int32_t* width, int32_t* font, double* v12, double* v13, double* v14, double* v17,
                     double* v18, double* v19, double* v20, double* v21, double* v22, double* v23, double* v25,
                     double* v28, double* v29, double* v33, double* v34, double* v35, double* v40, double* v41,
                     double* v42, double* v43, double* v44, double* v45, double* v46, double* v47, const bool* off,
                     const bool* screws, bool ribs);
// Views 3 (from above) and 6 (from below).
void IVTEFU2KT_VIEW36(int32_t* p, int32_t* width, int32_t* font, int32_t* view, double* v13, double* v14, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v21, double* v22, double* v23,
                      double* v25, double* v27, double* v29, double* v31, double* v37, double* v38, double* v39,
                      double* v40, double* v42, double* v43, double* v44, double* v46, double* v47, const bool* off,
                      const bool* screws, bool ribs);
// Views 4 (shaft end) and 5 (rear face), P on the axis.
void IVTEFU2KT_VIEW45(int32_t* p, int32_t* width, int32_t* font, int32_t* view, double* v11, double* v12, double* v13,
                      double* v14, double* v15, double* v18, double* v21, double* v22, double* v23, double* v26,
                      double* v27, double* v30, double* v31, double* v32, double* v33, double* v34, double* v35,
                      double* v37, double* v38, double* v39, double* v40, double* v41, double* v45, double* v47,
                      const bool* off, const bool* screws, bool ribs, bool housingBore, bool shaft);

// The 3D models read the values V11-V16, V18-V23, V25-V27, V29-V35 and V37-V47 of the root's
// copy (V47 only the detailed model).
// The detailed model (13 solids, screws in the second style) and the simplified one (8 solids);
// each returns the group of its solids. The styles are 40-character blank-padded texts.
// A solid the kernel could not build is left out of the group and named in `*missing` (when
// given), so that the driver can report it.
int32_t IVTEFU2KT_SOLID11(int32_t* base, const Values& v, char* housingStyle, int32_t housingLength, char* screwStyle,
                          int32_t screwLength, std::string* missing = nullptr);
int32_t IVTEFU2KT_SOLID13(int32_t* base, const Values& v, char* housingStyle, int32_t housingLength,
                          std::string* missing = nullptr);

// Refuses for `routine` flanks at V(26) that miss the middle body's lower arc: the models and the
// end views (4, 5) share it.
void checkFlanks(const char* routine, const Values& v);
// Whether the flanks, rising at V(26) from the feet's inner edges (V(27)/2 across on the feet's top
// V(41) - V(45)), meet no lower arc (radius V(15) about the point V(30) below the axis) but the
// middle body's sides, from the arcs' ends (V(15) aside at -V(30)) up to V(14) aside on the axis:
// they end there, the arcs left out of the section. *z and *y: where they meet the right side.
bool fu2FlanksOnSides(double v14, double v15, double v26, double v27, double v30, double v41, double v45, double* z,
                      double* y);
// Refuses for `routine` foot holes into each other, partly off the feet and the housing standing on
// their plane behind them, or across their edges along them (their end at the shoulder they may
// notch): the models and the views share it. Holes wholly off them are left out (footHoleOff).
void checkFootHoles(const char* routine, const Values& v);
// Whether the foot hole at x along the axis lies wholly on its foot (else it notches an end).
bool footHoleInside(const Values& v, double x);
// A foot hole at x wholly off the feet and the housing standing on their plane (beside the feet's
// outer edge, or in the recess between them) bores nothing: every code leaves it out, the models
// with a note.
bool footHoleOff(const Values& v, double x);
std::string footHoleOffNote(const Values& v);
// The shaft runs from its end (x = 0) to the shoulder V(19) - V(42) - V(43) - V(44): at or ahead of
// its end it has no length, its end within the middle body, and every code leaves it out, the
// shoulder's face ending the part (the models with the note fu2NoShaftNote).
inline bool fu2ShaftHasLength(double v19, double v42, double v43, double v44) {
    return v19 - v42 - v43 - v44 > kKernelTolerance;
}
inline bool fu2ShaftHasLength(const Values& v) { return fu2ShaftHasLength(v(19), v(42), v(43), v(44)); }
std::string fu2NoShaftNote(const Values& v);
// Ribs whose ends V(13) - V(21) lie at the middle body V(14) or inside it are buried in it, and
// ribs whose start V(19) - V(25) lies at the front face V(20) or behind it have no length before
// it, within the housing: every code leaves them out, the models with a note, the views without
// their lines (the root tells the views, `ribs` false).
inline bool fu2RibsBuried(double v13, double v14, double v21) { return !(v13 - v21 > v14); }
bool fu2RibsBuried(const Values& v);
std::string fu2RibsBuriedNote(const Values& v);
// The recess between the feet V(37) inside their inner edges V(27): the models' bodies need it,
// and every code checks it, so that a size gets one answer (the views drew the recess past them).
void checkRecessBetweenFeet(const char* routine, const Values& v);
// The bodies' sections, which the models check before anything is built (screws: the coloured
// model's screw heads besides).
void checkBodies(const char* routine, const Values& v, bool screws);

// The drivers of view codes 11 and 13: the family's 3D set around the model.
// The front face's screws that stand on it, and the notes the detailed model leaves the others out
// with.
bool fu2TopScrewOnFace(const Values& v);
bool fu2UpperScrewsOnFace(const Values& v);
bool fu2LowerScrewsOnFace(const Values& v);
std::string fu2TopScrewOffNote(const Values& v);
std::string fu2UpperScrewsOffNote(const Values& v);
std::string fu2LowerScrewsOffNote(const Values& v);

void IVTEFU2KT_VIEW11(int32_t* p3, const Values& v);
void IVTEFU2KT_VIEW13(int32_t* p3, const Values& v);

}  // namespace tivrend::te
