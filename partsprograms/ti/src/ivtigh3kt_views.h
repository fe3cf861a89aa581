// The 2D view routines of IVTIGH3KT. Every argument is passed by address: the line width, the line
// font and the view's base point (a construction point of the 2D interface) first, then the
// values named by their element of PartValues.
#pragma once
#include <cstdint>

namespace tivrend::ti {

// Refuses a taper angle V16 of the block's flanks outside (0, 180): its tangent would leave the
// flanks' height undefined (the views 4 and 5 and both models).
void CheckTaperAngle(const char* routine, double v16);
// The gussets' notch ends slant by V(65): the models' notch cutters take its tangent and that of
// 90 - V(65), and at 0 or 90 degrees come out without volume. Refused, naming it, unless it lies
// strictly between 0 and 90 degrees.
void CheckNotchSlant(const char* routine, double v65);
// The notch (view 4 and the coloured model) is V(74) high at the root V(66) and narrows to V(67),
// its ends slanting by V(65): each end runs (V66 - V67)/2 tan(90 - V65) up the notch's side. Ends
// whose run takes half the notch or more meet in its middle, V74/2 tan V65 in from the root, before
// the narrow side: the notch is a V, each end running V74/2.
struct NotchEnds {
    double run;    // how far each end runs up the notch's side
    double depth;  // how far in from the root the ends reach (V66 - V67)/2, or where they meet
    bool meet;     // the ends meet, the notch a V
};
NotchEnds NotchEndsOf(double v65, double v66, double v67, double v74);
// Refuses ends that meet so near the root that the V has no depth the kernel keeps.
void CheckNotchEnds(const char* routine, double v65, double v66, double v67, double v74);

// The tapered block over the foot plate as the views 4 and 5 see it along the shaft-sector axis:
// the points P1 to P15 and the screw centres P16, P18, P20, P22 (index k holds Pk) from the base
// point. It refuses a taper angle V16 outside (0, 180), whose tangent makes the flanks' height
// undefined, and a top as wide as the lower face (V11 = V15), whose flanks have no length.
struct TaperedBlock {
    int32_t p[23]{};
    int32_t normal[23]{};  // the normals (0, 0, 1) of the circles about P16, P18, P20, P22
};
TaperedBlock MakeTaperedBlock(const char* routine, int32_t base, double v11, double v13, double v12, double v15,
                              double v16, double v28, double v95, double v14, double v109, double v108, double v107);

// View 2 (code 21), along the output axis: the foot profile, the square plate merged with the
// drum, the inner lines, the shaft sector's elliptic arcs, the screw heads, the plug and, when
// VARIANT (7 characters) is "5, 6, 8", two tapped foot holes. It refuses a drum V48 that misses the
// square's sides and a shaft sector V31 not wider than the plate's length V27. `plug` false leaves
// out the plug of a +z boss that holds no hole, `withBoss` false the boss's lines and its plug where
// the boss would meet no part of the housing (the root knows, from values the view does not take).
void IVTIGH3KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v95, double* v97, double* v45,
                     double* v47, double* v49, double* v48, double* v31, double* v96, double* v102, double* v55,
                     double* v101, double* v60, double* v61, double* v26, double* v50, double* v13, double* v12,
                     double* v18, double* v39, double* v62, double* v107, double* v74, double* v66, double* v67,
                     double* v65, double* v51, double* v27, double* v52, double* v106, double* v54, double* v59,
                     double* v63, double* v57, double* v58, double* v64, double* v56, double* v108, double* v104,
                     double* v103, double* v41, double* v42, const char* variant, double* v121, double* v122,
                     double* v123, bool plug = true, bool withBoss = true);

// View 3 (code 31): the housing outline and inner lines about the mid-plane y = V27/2, mirrored,
// the shaft sector's slope, two screw heads and the centre lines. It refuses a level slope
// (V91 = V93), which never meets the sector's edge. `plusBoss` false (the half from y = 0, the +z
// side) or `minusBoss` false (its mirror image, the -z side) leaves out the bosses' corner cut on
// that side, where the boss would meet no part of the housing.
void IVTIGH3KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v102, double* v27, double* v11,
                     double* v55, double* v31, double* v52, double* v28, double* v58, double* v48, double* v14,
                     double* v22, double* v69, double* v87, double* v82, double* v83, double* v45, double* v77,
                     double* v75, double* v84, double* v85, double* v90, double* v26, double* v91, double* v93,
                     double* v92, double* v89, double* v88, double* v104, double* v103, double* v109,
                     bool plusBoss = true, bool minusBoss = true);

// View 4 (code 41): the block with the screw heads V103 across, the notch, the ribs, the shaft
// sector V31 across about (0, -V101), the lug, the feet with the drum V48 high between the plate's
// faces x = +-V27/2, and the inner edges; it raises the view value by 7 and sets hidden-line mode
// 2, both undone before it returns.
void IVTIGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v103,
                     double* v107, double* v74, double* v67, double* v66, double* v65, double* v101, double* v117,
                     double* v71, double* v77, double* v72, double* v61, double* v62, double* v60, double* v31,
                     double* v32, double* v106, double* v48, double* v27, double* v97, double* v69, double* v70,
                     double* v118, double* v68, double* v110, double* v116, double* v111, double* v115, double* v114,
                     double* v112, double* v113, double* v73, double* v75, double* v76);

// View 5 (code 51): the outline of the block and the foot plate, the feet's top edges, four
// circles 6.9 across at the screw positions whatever the screw size, and the centre lines.
void IVTIGH3KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v107);

// View 6 (code 61), from below: the outline half and its inner edges mirrored about the
// mid-plane y = -V27/2, the plug end-on, the centre lines and, for "5, 6, 8", four foot holes.
// `plusBoss` false (the half from the front face y = 0, the +z side) or `minusBoss` false (its
// mirror image) leaves out the bosses' corner cut and its edges on that side, as view 3.
void IVTIGH3KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v102, double* v27, double* v11,
                     double* v25, double* v31, double* v24, double* v28, double* v48, double* v14, double* v22,
                     double* v58, double* v45, double* v39, double* v120, double* v23, double* v33, double* v26,
                     double* v32, double* v68, double* v21, double* v29, double* v84, double* v19, double* v41,
                     double* v121, double* v18, const char* variant, bool plusBoss = true, bool minusBoss = true);

// View 7 (code 71), along the output axis from the side opposite to view 2: view 2's outline,
// plate face, inner edges and rib mirrored about x = 0, the boss face-on with its plug, the screw
// heads, the centre lines and, for "5, 6, 8", two tapped foot holes. Its refusals are view 2's;
// `plug` false leaves out the plug of a -z boss that holds no hole, `withBoss` false the boss and its plug
// where the boss would meet no part of the housing.
void IVTIGH3KT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* v46, double* v95, double* v97, double* v45,
                     double* v47, double* v49, double* v48, double* v31, double* v96, double* v102, double* v55,
                     double* v101, double* v60, double* v61, double* v26, double* v50, double* v13, double* v12,
                     double* v18, double* v39, double* v62, double* v107, double* v74, double* v66, double* v67,
                     double* v65, double* v51, double* v27, double* v52, double* v106, double* v54, double* v63,
                     double* v57, double* v58, double* v64, double* v108, double* v104, double* v103, double* v41,
                     double* v72, double* v78, double* v79, double* v119, double* v80, double* v42, const char* variant,
                     double* v121, double* v122, double* v123, bool plug = true, bool withBoss = true);

}  // namespace tivrend::ti
