// The 3D models of IVTIGH1KT and their drivers. The builders take their values by address, the
// position code as a text with its length, and return the id of the group of the solids they
// built; a solid the kernel did not build is left out of the group and named in *missing.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "root_frame.h"

namespace tivrend::ti {

// The simplified end assembly at the upper end (side 1, end face at z = 0) or the lower one
// (side 2, built at the upper end and turned by its driver): the plate a3 across from z = -a6 to
// -(a5 - a4)/2, with six holes a9 on the circle a1 at a flanged end, two crossed ribs a10 thick
// under it and the end disc a7 thick, a2 across at a flanged end and a3 otherwise.
int32_t IVTIGH1KT_SOLID13_PART1(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                                double* a8, double* a9, double* a10, const char* code, int32_t codeLength,
                                int32_t* side, std::string* missing);
// The simplified housing: the prism of the front views' outline a13 thick about z = 0, with the
// blind bores a10 across and a17 deep of the faces the code drills.
int32_t IVTIGH1KT_SOLID13(double* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, const char* code, int32_t codeLength,
                          std::string* missing);

// The sub-solid of the coloured housings of IVTIGH1KT and IVTIGH2KT at the point: three prisms
// between the top edge LEN/2 long at (X0, Y0, Z0) and the foot edge LEN long HGT along y from it,
// DEP deep along z, extruded |HGT| along y; the orientation code 1 to 4 picks the signs (1: +y
// extrusion, foot at +HGT, depth +DEP; 2: -y, -HGT, +DEP; 3: +y, +HGT, -DEP; 4: -y, -HGT, -DEP).
// A zero LEN, HGT or DEP flattens every prism: none is built, all are named in *missing, and the
// result is 0 (no group).
int32_t IVTIGH1KT_SOLID11_SUB1(int32_t* pnt, int32_t* kind, double* x0, double* y0, double* z0, double* len,
                               double* hgt, double* dep, std::string* missing);

// The coloured housing about the reference point *a1, a25 high along z (0 down to -a25), in the
// style a46 (the screw in a47): the middle plate with six pads (two holes and two sleeves on each
// pad the code a48 drills), the two cover plates with four slots, the ledges and ribs, the end
// plate and the screw: 36 solids for " 8 ", 28 for the two-pad codes, 24 for the others. a8, a11,
// a19, a20, a22, a24, a35, a37 and a38 are not read.
int32_t IVTIGH1KT_SOLID11(int32_t* a1, double* a2, double* a3, double* a4, double* a5, double* a6, double* a7,
                          double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                          double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                          double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                          double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                          double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                          double* a43, double* a44, double* a45, std::string_view a46, std::string_view a47,
                          std::string_view a48, std::string* missing);
// The coloured end assembly at the end centre *b1 along the z axis (side 1; 2 built there too and
// turned by its driver): the plate b7 across, four ribs tilted 25 degrees under it, and at a
// flanged end six holes b8 with their sleeves on the circle b4 and the end disc b2 across (left
// out when its circle cannot be made): 12 solids at a flanged end, 5 at a plain one.
int32_t IVTIGH1KT_SOLID11_PART1(int32_t* b1, double* b2, double* b3, double* b4, double* b5, double* b6, double* b7,
                                double* b8, double* b9, double* b10, std::string_view code, int32_t* side,
                                std::string_view style, std::string* missing);
// Refuse values under which the coloured housing's outlines would cross themselves (pads without
// width or overlapping, the top not above the upper step, the lower step edge out of its place):
// the model's check, and the 2D views' (which draw the same outlines) under their own name.
void CheckColouredHousing(const RootRequest& r, const char* name = "IVTIGH1KT_SOLID11");
// A top V(19) - V(18) at or below the upper side chamfer's end (V(24) + V(56))/2 on the left side
// leaves no upper-left chamfer: every code cuts the upper side pad at the top, the left side
// meeting the top in a square corner.
bool SquareUpperLeftCorner(const RootRequest& r);
// A top at or below the upper side pad's lower end (V(24) - V(56))/2 cuts the whole pad away: every
// code leaves it out, the slant from the left boss's corner (-V(67), V(40) + V(41)) up to the pad's
// end meeting the top at x = UpperSidePadCut (SlantCutX of the values: the left side V(15), V(24),
// V(56), the boss's corner V(40) + V(41), its edge V(67) and the top).
bool UpperSidePadGone(const RootRequest& r);
double UpperSidePadCut(const RootRequest& r);
// An underside V(18) at or above the lower side chamfer's end (V(24) + V(56))/2 on the left side
// leaves no lower-left chamfer: every code cuts the lower side pad at the underside, the left side
// meeting the underside (the left foot's face) in a square corner.
bool SquareLowerLeftCorner(const RootRequest& r);
// The body's edges V(65) from the axis as the front views draw them: an edge between the axis and
// the step V(64) lies inside the coloured housing's plate, whose outline runs along the step there
// (the feet's and the top pads' sides ending on it), and is drawn on the step's level.
double FrontBodyEdge(const RootRequest& r);
// An underside V(18) at or above the step V(64): the body's lower edge lies on it (feet of no
// height) and the lower step, its bosses and the lower ledges stand beyond it; every code leaves
// them out, the underside running straight on to the right side.
bool FlatUnderside(const RootRequest& r);
// The tapped holes V(21) of the upper side pad about V(24)/2, cut at the top V(19) - V(18) in a
// square corner, that would reach the top: every code goes without them (the models name them and
// the values), drilling the lower side pad alone. Empty where they stay.
std::string UpperSidePadHolesOff(double v18, double v19, double v21, double v24, double v56);
// The coloured housing's covers fill its width V25 on either side of the middle plate V48: they
// hold where thicker than the file holds beside the shaft ends' tips V14; else the model goes
// without them, the middle plate (and the pads across it) filling V25.
bool CoversHold(const RootRequest& r);
double MiddlePlateWidth(const RootRequest& r);
// Refuse values under which the coloured housing's middle plate outline would cross itself or
// its covers' slots (the ribs' ends V34 out at V33 degrees, V36 wide) would not cut the covers'
// outline cleanly: the coloured model's rules, which the other codes keep under their own name
// (their front views draw the ribs from the same ends), so that a size has one answer.
void CheckColouredOutlines(const RootRequest& r, const char* name);
// The coloured housing's pad rows the code drills (two tapped holes V(21) in each pad, V(72) apart
// across the pads' height V(48)): all for " 8 ", the lower pads for "1U "/"6U ", the side pads for
// "1L "/"6L ", the top pads for "1O "/"6O ".
struct DrilledPads {
    bool lower = false, side = false, top = false;
};
DrilledPads DrilledPadRows(std::string_view code);
// Refuse tapped holes that do not fit the pads the code drills: each hole narrower than its pad,
// the two clear of each other and both inside the pad's height (else the pad's face has holes
// across its edge and the kernel builds no pad). The views draw those holes on the same faces:
// every code refuses such a size, so that it gets one answer.
void CheckPadHoles(const RootRequest& r, std::string_view code, const char* name = "IVTIGH1KT_SOLID11");
// The six flange holes V(20) on their circle V(11) go through the hub plate V(31) at a flanged end
// (of both models): each reaching into the plate, clear of its neighbours (60 degrees apart, V(11)/2
// from centre to centre) and, inside the plate, clear of its rim by a wall the kernel builds; else
// the kernel builds no plate. Refused under the model's routine name. Holes across the rim notch
// the plate (BoredAcrossRim).
void CheckFlangeHoles(const RootRequest& r, std::string_view code, const char* name);
// Whether holes of the diameter `hole` on the circle of diameter `circle` reach the rim of the disc
// of diameter `disc` or past it.
inline bool HolesAcrossRim(double circle, double hole, double disc) { return circle + hole >= disc; }
// The solid with each of the bores (solids through it) taken out of it, as holes across its rim
// notch it; 0 where the kernel takes one of them out of nothing.
int32_t BoredAcrossRim(int32_t solid, const std::vector<int32_t>& bores);
// Refuse values under which the simplified end assemblies' ribs would not keep their outline: the
// end face V32 wider than the ribs (0.97 V31), or the outline crosses itself; and the ribs (V30
// thick) and the end disc (V47 thick) solids of their own. (Ribs whose outer corners V14/2 - V47 do
// not lie beyond their edge the fixed 1 above the plate have no length: the model goes without.)
void CheckSimplifiedRibs(const RootRequest& r);
// The front views' end face: its flats, V(32) across and V(30) wide, must end on the hub circle
// V(31); every code refuses a face they cannot draw, so that a size has one answer.
void CheckFlatsOnHub(const RootRequest& r);

// The plug, V(57) across at x = -V(63), V(62) above the axis, screws V(57)/2 deep into the
// housing's face along the shaft: it may reach past the right side V(16), but one whose near edge
// lies at or past that side stands beside the housing, in the air. So does one beyond the middle
// plate's edge V(16) - V(69)/4 that misses the end plate, whose ends the chamfers (V(26) - V(28))/2
// cut back towards the face. For such a plug the text that names it and its values (view 7 draws no
// plug, the models go without it); else empty.
struct PlugFace {
    double v16, v57, v62, v63, v69, v26, v28, v19, v18, v65, v64, v25, v27;
};
PlugFace PlugFaceOf(const RootRequest& r);
std::string PlugOffFace(const PlugFace& f);

// The driver of the coloured model (view 1, mode 1) at the 3D origin point.
void IVTIGH1KT_VIEW11(int32_t point, RootRequest& r, std::string_view code);

// The driver of the simplified model (view 1, mode 3) at the 3D origin point.
void IVTIGH1KT_VIEW13(int32_t point, RootRequest& r, std::string_view code);

}  // namespace tivrend::ti
