// IVDMGH5KT: a motor without shaft along the x axis, its rear end at x = 0: a housing whose section
// is the circle V51 merged with the square V28 whose corners the circle V50 cuts, a pedestal and
// a thin plate on top, a stem standing on the plate, a revolved top body on a second axis at the
// height V11; at the front a revolved end part tapering into a centring spigot, crossed by a
// square flange with four holes. Its side views (2, 7), top and bottom views (3, 6), end views
// (4, 5, with the records of view 5), the 3D driver and model. Every argument is passed by
// address; the values keep the family's numbers (vNN is V(NN)).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"

namespace tivrend::dm {

void IVDMGH5KT_VIEW27(int32_t* width, int32_t* font, int32_t* origin, double* v49, double* v48, double* v43,
                      double* v11, double* v12, double* v13, double* v30, double* v16, double* v17, double* v23,
                      double* v31, double* v20, double* v51, double* v21, double* v22, double* v24, double* v14,
                      double* v47, double* v27, double* v41, double* v19, double* v28, double* v50, double* v25,
                      double* v26, double* v35, double* v18);
void IVDMGH5KT_VIEW3(int32_t* width, int32_t* font, int32_t* origin, double* v48, double* v43, double* v11, double* v13,
                     double* v30, double* v16, double* v17, double* v23, double* v31, double* v20, double* v51,
                     double* v21, double* v22, double* v24, double* v14, double* v47, double* v27, double* v41,
                     double* v19, double* v28, double* v50, double* v25, double* v26, double* v35, double* v46,
                     double* v45, double* v29, double* v18);
void IVDMGH5KT_VIEW6(int32_t* width, int32_t* font, int32_t* origin, double* v48, double* v43, double* v11, double* v13,
                     double* v30, double* v16, double* v17, double* v23, double* v31, double* v20, double* v51,
                     double* v21, double* v22, double* v24, double* v14, double* v47, double* v27, double* v41,
                     double* v19, double* v28, double* v50, double* v25, double* v26, double* v35, double* v46,
                     double* v45, double* v29);
void IVDMGH5KT_VIEW4(int32_t* width, int32_t* font, int32_t* origin, double* v50, double* v51, double* v28, double* v29,
                     double* v49, double* v43, double* v11, double* v12, double* v30, double* v14, double* v33,
                     double* v26);
// The designation (30 characters) and description (50) go into the view's own records.
void IVDMGH5KT_VIEW5(int32_t* width, int32_t* font, int32_t* origin, double* v50, double* v51, double* v35, double* v28,
                     double* v29, double* v49, double* v11, double* v30, double* v46, double* v14, double* v12,
                     double* v42, double* v32, double* v31, double* v26, double* v33, double* v41,
                     const char* designation, const char* description);

// The section needs a housing circle V51 of some size, reaching the corner circle V50 where that
// circle lies within the square V28 (the section is then the circle V51 alone), a pedestal V29
// narrower than what it stands on (the square V28, or the round housing V51) and its top V49 above
// where its sides meet the section, or, within the housing circle, above the square's top (the
// housing cut flat there). The end views and the model refuse otherwise.
void CheckSection(const char* routine, double v28, double v29, double v49, double v50, double v51);
// A pedestal V29 standing on the housing circle V51 whose top V49 lies within that circle at its
// sides, above the square's top V28/2 (and below the circle's top): the housing is cut flat at V49
// out to the circle, the pedestal's sides have no height. PedestalWidth gives that flat's width
// (2 sqrt((V51/2)^2 - V49^2)), else V29.
bool PedestalFlat(double v28, double v29, double v49, double v50, double v51);
double PedestalWidth(double v28, double v29, double v49, double v50, double v51);
// The housing circle V51 (also the front end's) must have a size.
void RequireHousingCircle(const char* routine, double v28, double v51);
// A housing circle V51 no wider than the square V28 lies within it: the section is the square with
// the corners the circle V50 cuts, its sides running whole from the axes.
bool SquareHousing(double v28, double v51);
// A housing circle V51 that reaches the square's cut corners (the corner circle V50 or the
// diagonal, whichever is less) holds the whole square: the section is that circle alone, with no
// square sides, corner cuts or their edges.
bool RoundHousing(double v28, double v50, double v51);
// A corner circle V50 reaching to the square's diagonal or past it cuts nothing: the square V28
// keeps its corners, and the corner cut's edges and arcs are not drawn.
bool CornerUncut(double v28, double v50);
// A corner circle (V50 in the model, V35 in the views) below the square V28 lies wholly within it:
// the flange is the disc of that circle, with no square sides.
bool FlangeDisc(double v28, double corner);
// A pedestal V29 at least as wide as the housing circle V51 where it bulges above the square V28
// (sqrt(V51^2 - V28^2)) stands on the square's top: its sides meet the square's side V28/2, not
// the circle.
bool PedestalOnSquare(double v28, double v29, double v51);
// A pedestal V29 at least as wide as the square's top between the corner circle V50's cuts
// (sqrt(V50^2 - V28^2)) stands across the corner arcs: its sides meet the corner circle below the
// square's top, and the square's top lies under the pedestal.
bool PedestalOnCorner(double v28, double v29, double v50, double v51);
// The flange's taper V24 runs forward from the flange to the spigot and ends before the spigot's
// end face (V22 + V23 from the flange); longer, it folds back over the spigot.
void CheckFlangeTaper(const char* routine, double v22, double v23, double v24);
// The stem rises from the plate's top, the fixed 2 above the pedestal's top V49, into the top body's
// circle V30 about the height V11; the stem V14 must be wider than the kernel's tolerance. Where the
// plate's top lies above the stem's lower crossing with that circle, the circle cuts the plate's
// top beside the stem: the stem's top V11 + V12 must then lie above the plate's top, the plate's top
// below where the stem leaves the body (unless the stem's top lies inside it), and the circle must
// stay within the plate's half-width `plate` (V43/2 in view 4, V46/2 in view 5, named by
// `plateName`) within the plate's height and within the pedestal V29 below it. Refused otherwise,
// naming the values.
void CheckStemFoot(const char* routine, double v11, double v12, double v14, double v29, double v30, double v49,
                   double plate, const char* plateName);
// The plate's top V49 + 2 lies above where a stem V14 narrower than the top body V30 enters it.
bool PlateAboveFoot(double v11, double v14, double v30, double v49);
// A stem V14 as wide as the top body V30 or wider holds the body within its sides.
bool StemHoldsBody(double v14, double v30);
// The stem's top, V12 above the top body's axis, lies above the height where the stem's sides V14
// enter the top body's circle V30 (at or above the body's top the stem stands out of it).
void CheckStemTop(const char* routine, double v12, double v14, double v30);
// The flange's holes V32 (0: none) on the pitch circle V42, apart from each other, and inside the
// flange (the square V28 with the corners the circle V50 cuts) or across its edge, notching it.
void CheckFlangeHoles(const char* routine, double v28, double v32, double v42, double v50);
// How the flange's holes V32 at (+-h, +-h) on the pitch circle V42 meet the flange, the square V28
// with the corners the circle of the diameter `corner` cuts (V50 in the model, V35 in view 5).
build3d::HoleIn FlangeHoleMeets(double v28, double corner, double v42, double v32);
// A piece of what view 5 draws: the line from a to b, or the arc from a through mid to b.
struct FlangePiece {
    build3d::Planar a, mid, b;
    bool straight;
};
// The flange's edge in the first quadrant where a hole crosses it: the top side from x = xs to the
// corner circle (or from x = xs on the arc, where xs lies past the circle's cut), its arc, the right side from the
// circle down to y = ys, less what lies inside the hole; and the hole's arcs inside the flange.
struct FlangeNotch {
    std::vector<FlangePiece> edges, hole;
};
FlangeNotch NotchedFlangeQuarter(double v28, double corner, double v42, double v32, double xs, double ys);
// The model's stem, a cylinder of the diameter V14 (above the kernel's tolerance) from the plate's top V49 + 2 up to
// V11 + V12: refused, naming the values, where it would have no length (a set a hundredth the size turned it inside
// out).
void CheckStem(const char* routine, double v11, double v12, double v14, double v49);

void IVDMGH5KT_VIEW1(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v16, double* v17,
                     double* v18, double* v20, double* v21, double* v22, double* v23, double* v24, double* v25,
                     double* v26, double* v27, double* v28, double* v29, double* v30, double* v31, double* v32,
                     double* v41, double* v42, double* v43, double* v46, double* v47, double* v48, double* v49,
                     double* v50, double* v51);
// Housing, front end, flange (style A), plate, stem, top body (style B), gathered.
int32_t IVDMGH5KT_SOLID1(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v16, double* v17,
                         double* v18, double* v20, double* v21, double* v22, double* v23, double* v24, double* v25,
                         double* v26, double* v27, double* v28, double* v29, double* v30, double* v31, double* v32,
                         double* v41, double* v42, double* v43, double* v46, double* v47, double* v48, double* v49,
                         double* v50, double* v51, const char* styleA, const char* styleB);

// The records of view 5: T1 "IV" and the designation cut to 30, with its length (the
// designation's significant length plus 2, at most 30); T3 "A:" and its first 28 characters; T4
// the description and the designation joined by one blank.
struct ViewFiveTexts {
    std::string t1, t2, t3, t4;
    int32_t n1 = 0, n2 = 0, n3 = 0, n4 = 0;
};
ViewFiveTexts MakeViewFiveTexts(const char* designation, const char* description);

}  // namespace tivrend::dm
