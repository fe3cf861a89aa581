// IVTEAN1KT: a gear unit with an output flange. Its 2D views (side view 2, plan views 3 and 6,
// end views 4 and 5), its 3D drivers (detailed model 11, simplified model 13) and the two models.
// Every argument is passed by address, in the order the root hands them over.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::te {

// Whether the lower body's front V(16) lies at or ahead of the flange's rear face V(36): the lower
// body then starts under the flange, and the web, from the flange's rear face back to the lower
// body's front, lies within them (the models and views go without it).
inline bool an1WebWithin(const Values& v) { return v(16) <= v(36); }

// Whether the underside V(12) lies past the lowest point of the housing's lower arcs V(11) about
// V(26) below the axis: the arcs then close the housing's outline round its bottom, with no flat,
// and the housing hangs above the underside, on the foot block.
inline bool an1UndersideBelowArcs(const Values& v) { return v(12) - v(26) > v(11) + kKernelTolerance; }

// Whether the foot block, from the housing's front face V(13) - V(14) before the rear face to its
// end V(23) before it, runs back under the housing rather than ahead of it.
inline bool an1FootUnderHousing(const Values& v) { return v(23) < v(13) - v(14); }

// Which of the front face's screws stand on it, their axes meeting the face: the upper side pair
// V(27) aside at V(30), the lower pair V(28) aside at V(32) below the axis, the top screw V(29). A
// screw beside the face is left out of the detailed model (with a message, the note below) and of
// every view.
bool an1UpperScrewsOnFace(const Values& V);
bool an1LowerScrewsOnFace(const Values& V);
bool an1TopScrewOnFace(const Values& V);
std::string an1UpperScrewsOffNote(const Values& V);
std::string an1LowerScrewsOffNote(const Values& V);
std::string an1TopScrewOffNote(const Values& V);

// View 2 is also handed the side screws' offsets V(27) and V(28), views 3/6 the upper
// half-cylinder V(17) and the screws' heights V(29), V(30) and V(32): each leaves out the screws
// beside the front face.
// Views 3/6 are also handed the lower body's radius V(24), views 4/5 its front V(16) and the
// flange's rear face V(36): a lower body starting under the flange holds the web within it.
// Views 4/5 are also handed the housing's length V(13), its front face V(14) and the foot block's
// end V(23): a foot block under the housing is hidden by it from the front where the two meet.
void IVTEAN1KT_VIEW2(int32_t* point, int32_t* width, int32_t* font, double* v11, double* v12, double* v13, double* v14,
                     double* v15, double* v16, double* v17, double* v19, double* v20, double* v23, double* v24,
                     double* v25, double* v26, double* v29, double* v30, double* v32, double* v33, double* v34,
                     double* v35, double* v36, double* v40, double* v41, double* v42, double* v27, double* v28);
void IVTEAN1KT_VIEW36(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* v11, double* v12,
                      double* v13, double* v14, double* v15, double* v16, double* v18, double* v19, double* v23,
                      double* v25, double* v26, double* v27, double* v28, double* v33, double* v34, double* v35,
                      double* v36, double* v40, double* v41, double* v42, double* v24, double* v17, double* v29,
                      double* v30, double* v32);
void IVTEAN1KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* v11, double* v12,
                      double* v17, double* v18, double* v19, double* v20, double* v21, double* v22, double* v24,
                      double* v26, double* v28, double* v32, double* v33, double* v34, double* v37, double* v38,
                      double* v39, double* v41, double* v42, double* v16, double* v36, double* v13, double* v14,
                      double* v23);

void IVTEAN1KT_VIEW11(int32_t* p3, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                      double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                      double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v41,
                      double* v42);
void IVTEAN1KT_VIEW13(int32_t* p3, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                      double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                      double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v42);

// The models return the group of their solids (12 for the detailed model, 7 for the simplified
// one). A solid the kernel could not build is left out of the group; its name is appended to
// `*missing` (when given) so that the driver can report it.
int32_t IVTEAN1KT_SOLID11(int32_t* base, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                          double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                          double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                          double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v41,
                          double* v42, const char* housingStyle, int32_t housingLength, const char* screwStyle,
                          int32_t screwLength, std::string* missing = nullptr);
int32_t IVTEAN1KT_SOLID13(int32_t* base, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                          double* v17, double* v18, double* v19, double* v20, double* v23, double* v24, double* v26,
                          double* v27, double* v28, double* v29, double* v30, double* v32, double* v33, double* v34,
                          double* v35, double* v36, double* v37, double* v38, double* v39, double* v40, double* v42,
                          const char* housingStyle, int32_t housingLength, std::string* missing = nullptr);

// Whether the housing's lower arc V(11) about V(26) below the axis cuts the lower corners of the
// foot block of variants V(42) = 4 and 5: only where the block V(19) is wider than the flat
// underside V(12) the arc leaves. A narrower block stands on the flat whole and is the plain one.
// Sizes outside the family, refused alike by every code, naming the routine: an underside V(12)
// that neither cuts the lower arcs V(11) below their centre V(26) nor lies past them under a plain
// foot block (V(42) = 6) ahead of the housing's front face, a foot block V(19) of variant
// 4 or 5 wider than the lower arc V(11) it ends on, a web V(18) wider than the lower body's arc V(24) its
// sides end on, a web that neither touches the lower body's front fillet nor ends on its front
// (view 2), and a variant code V(42) other than 4, 5 and 6. The root runs checkAn1Size first in
// every code (view 1 to 6): the rules the code's own routine does not check itself.
void checkAn1Size(const char* routine, int32_t view, const Values& V);
// The flange's V(37) holes V(38) on the circle midway between the shaft V(34) and the rim V(33):
// apart, clear of both and within the rim's 20 sides.
void checkAn1FlangeHoles(const char* routine, const Values& V);
void checkAn1Underside(const char* routine, const Values& V);
void checkAn1FootWidth(const char* routine, const Values& V);
// The foot block's end V(23) must lie off the housing's front face V(13) - V(14) (ending on it,
// the block has no length): refused in every code.
void checkAn1FootLength(const char* routine, const Values& V);
void checkAn1WebOnArc(const char* routine, const Values& V);

bool An1FootCutByArc(double v11, double v12, double v19, double v26, double v42);

// The largest hole count of the flange: the model keeps holes and their contours in tables of ten.
constexpr int kMaxFlangeHoles = 9;

}  // namespace tivrend::te
