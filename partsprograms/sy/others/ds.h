// IVSYDSKT: a hub with a spigot from which an arm reaches out sideways, two flank plates joining
// the hub tangentially to the arm root, a web sector between them and a window; socket-head
// screws on a pitch circle at the hub's far face. Its front and rear views (2, 7) with the screws
// of the front view, its side views (4, 5) and top view (3), and its two 3D models. The values
// are handed over by name (the order of the family's values).
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy::ds {

struct Values {
    double BORE_X, ARM_L, ARM_H, BORE_D, ARM_T, HUB_D, HUB_DC, PCD, HUB_BORE, ARM_X, WEB_R1, WEB_R2, FIL_R1, FIL_R2,
        FIL_R3, WEB_X, SPIGOT_D, HUB_L, HUB_LC, SPIGOT_L, FLANK_T, WINDOW_STEP, SCREW_N, SCREW_W, SCREW_HH, SCREW_HD,
        ARM_HE;
};

// View 2 (the arm towards +x of the turned reference position) or 7.
void view27(int32_t W, int32_t F, int32_t O, const Values& v, int32_t view);
// The screw heads and their pitch circle of view 2, drawn unturned (the arm towards -x).
void view2Screws(int32_t W, int32_t F, int32_t O, const Values& v);
void view3(int32_t W, int32_t F, int32_t O, const Values& v);
// Views 4 and 5: each raises the view value twice by 0.10000000149011612 and adds it to *added.
void view45(int32_t W, int32_t F, int32_t O, const Values& v, int32_t view, double* added);

// Mode 1: the coloured model and one socket-head screw per screw position in the set "IVSYDSKT ".
void model11(int32_t O3, const Values& v);
// Mode 3: the simplified model of four solids, no set.
void model13(const Values& v);

// The outward normal of the flank's tangent point on the hub (the side of positive y of views 2
// and 7); not valid where the arm root lies within the hub.
struct FlankNormal {
    double x, y;
    bool valid;
};
FlankNormal flankNormal(const Values& v);
// Where the arm plate starts and the window ends: at V(26), or at the flanks' inner end corners
// (the flank's thickness in from the root along its end face, at right angles to the flank) where
// V(26) lies at them or past them.
double plateStart(const Values& v);
// Whether the flank's chamfer edge of the front and rear views (the flank moved in by the chamfer's
// depth, from the arm's top edge to its tangent point on the end faces' circle) has a length.
bool chamferEdgeAboveArm(const Values& v);

// A window outline of the front and rear views: whether it opens (its corner on the flank's line
// moved in by `inset`, at x = `end`, lies beyond its rim of radius `rim`, the web's or the hub's
// where the web lies within it; else the hub and the web cover the window all over), whether a rim
// reaching past x = `end` splits it in two (crossing that edge at y = rimAtEnd), and the radii of
// its fillets at that corner and at the rim, shrunk to fit the flank's edge between them. Flanks
// thick enough for their moved lines to meet on the axis before x = `end` close the window there,
// in a point with no fillet (meet).
struct WindowOutline {
    bool open, split;
    double rimAtEnd, atFace, atRim;
    bool meet = false;
};
WindowOutline windowOutline(const Values& v, double inset, double end, double rim, double atFace, double atRim);

// The coloured model's web sector spans this many degrees either side of the arm: 41, or less
// where its rim 0.95 max(V(21), V(22)) would reach there past the flanks' outer faces; it then
// ends where the rim meets them.
double webHalfAngle(const Values& v);

// Whether a screw head on the pitch circle at `angle` degrees from +x (the arm pointing to 180)
// reaches onto the hub's far face or the web's: heads wholly off them would stand in the air, and
// neither the models nor the views have them.
bool screwHeadOnFace(const Values& v, double angle);
// The model's k-th screw position (from 1) in degrees from +x.
double screwAngle(const Values& v, int32_t k);
// Whether any of the model's heads that a view draws at `at` (those for which seen() holds) stands.
bool anyScrewHeadOnFace(const Values& v, bool (*seen)(const Values&, double angle, double at), double at);

// The values the views and models cannot take, refused through the failure path.
void checkScrewCountForModel(const Values& v);
void checkScrewCountForFrontView(const Values& v);
// The top view's flank chamfer starts on the hub's near face (at the x it returns, the arm along -x),
// within the spigot's edge; every code checks it.
double topViewChamferStart(const Values& v);
void checkTopViewChamfer(const Values& v);
// The flanks' tangent from the arm root to the hub, for the model built by the routine.
void checkFlankTangent(const Values& v, const char* routine);
// The hub's end faces HUB_DC across, inside the chamfers: a ring about the bore (at the hub or
// past it: no chamfers). It takes the values as given.
void checkHubEndFaces(const Values& v, const char* routine);

}  // namespace tivrend::sy::ds
