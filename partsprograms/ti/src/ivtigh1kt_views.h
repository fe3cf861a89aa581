// The 2D view routines of IVTIGH1KT. Every argument is passed by address: the line width, the line
// font and the view's base point (a construction point of the 2D interface) first, then the
// values named by their element of PartValues.
#pragma once
#include <cstdint>

namespace tivrend::ti {

// The housing seen along the shaft in the front views 2 and 7: the outline with its feet, the
// chamfered corners, the stepped right side and the notch, a contour and silhouette, and the
// bosses (mirrored about the shaft axis) and step edges as details. It refuses a lower-left
// chamfer without height (V18 = (V24 + V56)/2), whose slope shifts the top chamfers, and a boss
// taper V43 or V51 of 90 degrees.
void IVTIGH1KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* v64, double* v69, double* v65, double* v24,
                      double* v40, double* v41, double* v17, double* v42, double* v16, double* v51, double* v18,
                      double* v52, double* v53, double* v39, double* v15, double* v56, double* v66, double* v60,
                      double* v61, double* v67, double* v43, double* v49, double* v59, double* v25, double* v27,
                      double* v19, double* v55);

// The plain end face seen along the shaft: the octagon V32 across its flats with flats V30 long,
// the shaft circle V31 and the short lines from the octagon's corners to the circle.
void IVTIGH1KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* v31, double* v32, double* v30);

// The four diagonal corner ribs of the front views (the lower two built, the upper two their
// mirror images about the axis from (-V66, 0), ending on the top chamfers where the top V19 - V18
// is not V18 from the axis): rounded ends for V70 = 0, else ends cut by the central region V70 by
// V71. It refuses V66 = 0 and a rib angle V33 whose sine is 0.
void IVTIGH1KT_VIEW27_C(int32_t* width, int32_t* font, int32_t* point, double* v66, double* v24, double* v39,
                        double* v18, double* v15, double* v34, double* v71, double* v16, double* v70, double* v52,
                        double* v53, double* v64, double* v33, double* v36, double* v35, double* v37, double* v61,
                        double* v56, double* v19, double* v55, double* v65);

// The housing in the side view 4 (the rounded outline V17 wide, the bands, the rib traces and the
// inner edges with their lugs) and in the side view 5 from the far end (the side face V25 wide
// with its horizontal and slanted edges).
void IVTIGH1KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v17, double* v18, double* v19, double* v60,
                     double* v24, double* v56, double* v48, double* v36, double* v37, double* v38, double* v61,
                     double* v15, double* v66, double* v42, double* v43, double* v40, double* v41);
void IVTIGH1KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v25, double* v18, double* v19, double* v60,
                     double* v65, double* v64, double* v27, double* v26, double* v28);

// The housing in the views 3 and 6 (the shaft along y): outline, pads, bosses, rib traces and the
// step at the right end; view 3 tapers the right boss by V51, view 6 by V54 and adds the
// full-depth line at V16 - V69. Both refuse a rib angle V38 whose sine is 0 and a boss taper of
// 90 degrees (V43, and V51 or V54).
void IVTIGH1KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* v15, double* v17, double* v48, double* v39,
                     double* v60, double* v36, double* v37, double* v38, double* v19, double* v24, double* v56,
                     double* v42, double* v41, double* v54, double* v16, double* v40, double* v43, double* v51,
                     double* v64, double* v49, double* v50, double* v69, double* v25, double* v27, double* v14,
                     double* v18);
void IVTIGH1KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v15, double* v17, double* v48, double* v39,
                     double* v60, double* v36, double* v37, double* v38, double* v19, double* v24, double* v56,
                     double* v42, double* v41, double* v54, double* v16, double* v40, double* v43, double* v51,
                     double* v64, double* v49, double* v50, double* v69, double* v25, double* v27, double* v14,
                     double* v18);

// A shaft end seen from the side along +x from the outer face to the housing face (V14 - V25)/2,
// with the flange plate V12 by V13 (VIEW3456) or without (VIEW3456_B); both refuse an arc radius
// V44 below V30/2.
void IVTIGH1KT_VIEW3456(int32_t* width, int32_t* font, int32_t* point, double* v14, double* v25, double* v46,
                        double* v45, double* v47, double* v31, double* v30, double* v44, double* v32, double* rf,
                        double* v12, double* v13);
void IVTIGH1KT_VIEW3456_B(int32_t* width, int32_t* font, int32_t* point, double* v14, double* v25, double* v46,
                          double* v45, double* v47, double* v31, double* v30, double* v44, double* v32, double* rf,
                          double* v13);

// Refuses a boss taper V(k) of 90 degrees or more either way: the views draw the tapered faces
// run as the tangent of the angle, which has no value there.
void RequireBossTaper(const char* routine, int32_t k, double degrees);

// Four tapped holes seen end-on at (+-SX/2, +-SY/2) about the base point.
void IVTIGH1KT_VIEW346(int32_t* width, int32_t* font, int32_t* point, double* sx, double* sy, double* v21);
// The lower two of those holes alone (a face whose upper holes are left out).
void IVTIGH1KT_VIEW346_LOWER(int32_t* width, int32_t* font, int32_t* point, double* sx, double* sy, double* v21);

// Where a top at `top`, at or below the upper side pad's lower end (v24 - v56)/2 on the left side
// -v15, cuts the slant from that end to the left boss's corner (-v67, boss): the x of the cut.
double SlantCutX(double v15, double v24, double v56, double boss, double v67, double top);

// How the front views end the left boss: the flank runs from the side pad's end (-v15, -(v24 -
// v56)/2) through the boss edge's corner (-v67, -boss) on to the boss's end x = -v66 (Line) where it
// meets that end below the axis. Where it would meet it at or above the axis (its mirror image
// crossing it), the outline is the housing's there: with the boss edge between the side and the
// end (Block), the flank stops at the edge, which runs down to the end ledge block's lower side
// -(v24 - v56)/2 and along it to the end; with the end inside the side and the edge between them
// (Recess, no notch), the flank runs in to the end's corner (-v66, -boss). Any other such size
// has no outline the views draw (Crossed).
enum class LeftFlank { Line, Block, Recess, Crossed };
LeftFlank LeftFlankEnd(double v15, double v24, double v56, double boss, double v66, double v67);
// Where the flank meets the boss's end x = -v66 (its y; the edge v67 must differ from v15).
double LeftFlankY(double v15, double v24, double v56, double boss, double v66, double v67);

}  // namespace tivrend::ti
