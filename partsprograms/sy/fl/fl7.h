// The flange IVSYFL7KT, drawn in 2D only: a flange S18 with four lugs (ends of radius S11 on the
// circle S25 from the angle S34), a body S36 S23 long, an arm plate with a side arm (width
// S28 + 50, reach S42, pointing at -S40), a notched disc S20 with four holes S13 on the circle S12
// from the angle S40, an inclined bore S16 (depth S29, length S30, inclination S35) and, seen from
// the rear, four threaded holes S27 at the lugs. Every argument is passed by address; the views
// take the reference point O, the width W and the font F first, and those drawing several view
// levels the root's running view total VV last, to which they add their steps.
// ELL_CENTER_LINES, the ellipse outline with its centre lines, serves the FL7, FL8 and FL9 views.
#pragma once
#include <cstdint>

namespace tivrend::sy {

// An ellipse about R, D1 long along y and D2 along x (the active reference position's axes), as
// four quarter arcs of one fixed group, its contour a silhouette; centre lines of the width W2 and
// the font F2 reaching 1.3 times each half-axis, the one along y first. W and F stay the defaults.
void ELL_CENTER_LINES(int32_t* W, int32_t* F, int32_t* R, double* D1, double* D2, int32_t* W2, int32_t* F2);

// The front view's arm plate and notched or cut-out disc, whose fixed terms do not scale with the
// part: the arm's edges inside the plate circle S36 and, for flanges other
// than 120, the notches' arcs meeting the cut-outs'. The part's shape, refused in every view before
// anything is drawn.
void refuseFl7Shape(bool size120, double S12, double S28, double S36, double S41);

// The notches' bottom arcs S41 about the holes on the circle S12 end (their tangent points with the
// flanks) on the disc's rim S20 or past it: each notch is then the arc S41 inside the rim alone.
bool fl7NotchBites(double S12, double S20, double S41);
// The notches' bottom arcs S41 about the holes on the circle S12 lie on the disc's rim S20 or wholly
// beyond it (the flange 120): there are no notches, the disc is whole and the holes lie past it.
bool fl7NotchMisses(double S12, double S20, double S41);
// Whether the arm's nose, 2 S28 at 135 degrees from where its upper edge of half width
// (S28 + 50)/2 leaves the plate circle S36, ends outside that circle; inside it there is no nose.
bool fl7NoseStandsOut(double S28, double S36);

// Front view (2): S18 = 120 exactly, and every other size (four bosses as silhouettes, two
// cut-outs joining the notches).
void IVSYFL7KT_VIEW2(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S13, double* S18,
                     double* S20, double* S25, double* S28, double* S32, double* S34, double* S36, double* S40,
                     double* S41, double* S42, double* VV);
void IVSYFL7KT_VIEW2_B(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S13, double* S18,
                       double* S20, double* S25, double* S28, double* S32, double* S34, double* S36, double* S40,
                       double* S41, double* S42, double* VV);
// Top (3) and bottom (6) views.
void IVSYFL7KT_VIEW3(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S14, double* S15,
                     double* S16, double* S17, double* S18, double* S22, double* S23, double* S25, double* S28,
                     double* S29, double* S30, double* S32, double* S33, double* S34, double* S35, double* S36,
                     double* S40, double* VV);
void IVSYFL7KT_VIEW6(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S14, double* S15,
                     double* S17, double* S18, double* S22, double* S23, double* S25, double* S28, double* S32,
                     double* S33, double* S34, double* S36, double* S40);
// Left (4) and right (5) views.
void IVSYFL7KT_VIEW4(int32_t* O, int32_t* W, int32_t* F, double* S11, double* S12, double* S14, double* S15,
                     double* S17, double* S18, double* S22, double* S23, double* S25, double* S28, double* S32,
                     double* S33, double* S34, double* S35, double* S36, double* S40);
void IVSYFL7KT_VIEW5(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S14, double* S15,
                     double* S16, double* S17, double* S18, double* S22, double* S23, double* S25, double* S28,
                     double* S29, double* S30, double* S33, double* S35, double* S36, double* S40, double* S42,
                     double* VV);
// Rear view (7), S18 = 120 exactly and every other size.
void IVSYFL7KT_VIEW7(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S20,
                     double* S25, double* S27, double* S34, double* S36, double* S38, double* S40, double* S41,
                     double* VV);
void IVSYFL7KT_VIEW7_B(int32_t* O, int32_t* W, int32_t* F, double* S12, double* S13, double* S18, double* S20,
                       double* S25, double* S27, double* S34, double* S36, double* S38, double* S40, double* S41,
                       double* VV);

}  // namespace tivrend::sy
