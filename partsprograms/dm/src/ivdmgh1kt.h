// IVDMGH1KT: a ribbed cylindrical motor housing (core cylinder, straight ribs with tapered ends)
// with a square box standing on its circumference. Its views 2, 3, 4 and 7 with their rib
// lines, the 3D driver of mode 1, the detailed model (which IVDMGH3KT's model takes as its
// housing) and the simplified model of mode 3. Every argument is passed by address; the names
// are those of the family's values: L length, a and b the plain ends, d core and D rib diameter,
// H box top over the far side, alpha and beta rib tapers, w box side, N rib count, xb box start.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::dm {

void IVDMGH1KT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* L, double* a, double* b, double* d,
                     double* D, double* alpha, double* beta, double* w, double* N, double* xb);
void IVDMGH1KT_VIEW3(int32_t* origin, int32_t* width, int32_t* font, double* L, double* a, double* b, double* d,
                     double* D, double* H, double* alpha, double* beta, double* w, double* N, double* xb);
// View 4 draws the housing's circle D; the box top lies H - Dtop/2 from the axis (Dtop the
// diameter over the ribs, D itself when not given).
void IVDMGH1KT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* D, double* H, double* w,
                     double* Dtop = nullptr);
void IVDMGH1KT_VIEW7(int32_t* origin, int32_t* width, int32_t* font, double* L, double* a, double* b, double* d,
                     double* D, double* alpha, double* beta, double* N);
// One pair of rib lines of view 2 (interrupted by the box where it lies inside it), and one pair
// of full-length rib lines: the i-th pair at y = +-(i - 1/2) s.
void IVDMGH1KT_VIEW2_PART1(int32_t* origin, int32_t* width, int32_t* font, int32_t* i, double* s, double* L, double* xb,
                           double* w);
void IVDMGH1KT_VIEW3_PART1(int32_t* origin, int32_t* width, int32_t* font, int32_t* i, double* s, double* length);

void IVDMGH1KT_VIEW11(int32_t* origin, double* L, double* a, double* b, double* d, double* D, double* H, double* alpha,
                      double* beta, double* w, double* N, double* xb);
// The detailed model: core cylinder, k = trunc(2N + 2) rib plates 360/(2N + 2) degrees apart and
// the box, gathered (style: a text of 40 characters). Its table of solids holds 30, so N above
// 13 (and below 0) is refused.
int32_t IVDMGH1KT_SOLID11(int32_t* origin, double* L, double* a, double* b, double* d, double* D, double* H,
                          double* alpha, double* beta, double* w, double* N, double* xb, const char* style);
void IVDMGH1KT_SOLID13(double* L, double* D, double* H, double* w, double* xb, double* a, double* b, double* alpha,
                       double* beta, double* d);

// Whether the ribs stand out of the core: a diameter over the ribs D not above the core's d leaves
// them no height, and the housing is the plain core (no rib plates, no rib lines, the outline and
// the end view's circle at d): every code draws and builds it so.
inline bool RibsStandOut(double d, double D) { return D > d; }
// The housing's outer diameter: over the ribs, or the plain core's.
inline double HousingOuter(double d, double D) { return RibsStandOut(d, D) ? D : d; }
// Refuses, before anything is built, ribs whose tapers t/tan(alpha) and t/tan(beta)
// (t = (D - d)/2) leave them no top between x = a and L - b: their profile would cross itself.
// Ribs of no height (RibsStandOut) have no profile to check.
void RefuseRibZone(const char* routine, double L, double a, double b, double d, double D, double alpha, double beta);
// The box on the housing V15 (views 4 and 6 and the models): its width V(width) above 0 (above the
// kernel's tolerance in a model) and below the housing's diameter, its top V16 - V15/2 above
// the points where its sides meet the housing. Refuses other values for the routine, naming them.
// With `core`, the number of the core's diameter of a ribbed housing, the housing is the plain
// core where the ribs have no height (HousingOuter). With `sinks` (and `core`) the box may sink among
// the ribs or be buried whole in the core, its top below where its sides meet their circle: the
// housing then hides it in the side and end views, and its top must only lie above the axis, from
// which the box rises.
void CheckHousingBox(const char* routine, const Values& v, int32_t width, bool model, int32_t core = 0,
                     bool sinks = false);
// The ribbed housing's sizes in every code of IVDMGH1KT and IVDMGH3KT, before anything is drawn or
// built: the box on the housing (V19) in the views that do not check it themselves (2, 3 and 7) and
// the ribs' profile (V11 to V18) in the view that does not draw it (4), so that the model and every
// view give one answer for one size. The routine named is the view's; `sinks` as CheckHousingBox.
void CheckRibbedHousingInView(const char* routine, const Values& v, int32_t view, bool sinks = false);
// The housing's profile for the simplified models (the core with the rib zone filled to D, the
// plain core where the ribs have no height) revolved about the x axis; the axis runs through (x0, 0, 0) and (x1, 0, 0).
int32_t HousingRevolution(double L, double D, double a, double b, double alpha, double beta, double d, double x0,
                          double x1);
// The square box of the simplified models: w x w from xb, from H - D/2 down by D/2. Given the
// housing's outer diameter, a box whose D/2 would end above where its sides meet the housing (it
// stood apart from the housing) reaches down to there, and a box sunk in the housing (its top at
// or below there) no further than where its sides meet the housing below the axis.
int32_t SimplifiedBox(double D, double H, double w, double xb, double outer = 0);

}  // namespace tivrend::dm
