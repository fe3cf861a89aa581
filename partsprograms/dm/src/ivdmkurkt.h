// IVDMKURKT: a square base block with a wall along its -x side, a lug and two rails, a crowned
// upper body that starts at the wall's mid-plane and runs along +x, and three fittings standing
// out sideways near its far end. Its outline views and fittings (2, 7, 6), the front, end and side
// profiles (4, 5, 3, 6), the 3D drivers of modes 1 and 3 and their models. IVDMKUGKT draws the same
// part with the IVDMKGKKT plate attached, through the same routines. Every argument is passed by
// address; the values keep the family's symbols (see the value files).
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "dm_motor_root.h"

namespace tivrend::dm {

// Outline views and fittings.
void IVDMKURKT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* s, double* r);
void IVDMKURKT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* B, double* t, double* b2, double* L,
                     double* ra, double* ct, double* lt, double* b3, double* rc);
void IVDMKURKT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* B, double* t, double* L, double* b2,
                     double* ra, double* xr, double* lr, double* sr, double* r, double* b1, double* xb, double* xs,
                     double* rc, double* bL, double* a);
void IVDMKURKT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* w, double* n, double* k, double* b3);
void IVDMKURKT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* f, double* s);

// Where the end profile's inner arc ends on its +x side: the circle Ri whose top lies ei below
// the crown's top H crosses the side line from the side step's edge (b2/2, H - s) through the
// crown's edge (b3/2, H - hc) to that edge's mirror image, or, where it leaves the crown before
// it reaches that line, the crown arc Rc within its chord b3 (the point (x, y) then, y a height).
struct InnerArcEnd {
    bool onSideLine = false;
    bool onCrown = false;
    double x = 0, y = 0;
};
InnerArcEnd FindInnerArcEnd(double H, double s, double b2, double hc, double b3, double ei, double Ri, double Rc);

// The upper body's section as the models build it: the flanks from the lower face's ends (b1/2,
// H - e - hb) to the side steps (b2/2, H - s), the shoulders on to the crown's edges (tan(alpha)
// (Rc - hc), H - hc) and the crown of radius Rc up to H.
struct UpperSection {
    double H, e, hb, s, hc, b1, b2, Rc, alpha;
    // Its half-width at the height z; -1 outside its heights.
    double halfWidth(double z) const;
    // Its greatest half-width within the heights zc - rho .. zc + rho: where a fitting of radius
    // rho about the height zc meets it at the most; -1 where the band misses it.
    double widestWithin(double zc, double rho) const;
    // The bands of heights, from the lowest up, where it reaches past `reach` from the axis.
    std::vector<std::pair<double, double>> bandsPast(double reach) const;
    // Its greatest half-width within the heights lo .. hi where the body reaches in within `reach`
    // of the axis: below the lower face's top the body lies outside the lower face's arc, so a strip
    // out to `reach` meets it only above the height where that arc lies `reach` from the axis.
    // -1 where the strip misses it.
    double widestBesideLowerFace(double lo, double hi, double reach) const;
};
// The models cut the upper body's far end with a bar Db/2 thick and 1.6 Db long, from 2 past the
// end at 2 above the side step H - s, leaning 20 degrees down into the body: its lower face meets
// the end face at `underEnd`; `partsCorners` where it runs out through the body's lowest edge
// H - e - hb (`lowest`) before the bar ends, parting the end's lower corners off below it.
struct CutUnderEnd {
    double lowest = 0, underEnd = 0;
    bool partsCorners = false;
};
CutUnderEnd FarEndCut(double H, double s, double e, double hb, double Db);
// The distance from the axis at which the fittings' inner ends stop: the detailed model's
// 1.2 k - 0.6 b3 long, or the given length, from their base points 1.6 k - 0.15 (b2 + b3) out.
double FittingsInnerEnd(double k, double b2, double b3, double length);
// The detailed fittings' length, 1.2 k - 0.6 b3, from their base points in toward the axis.
double DetailedFittingsLength(double k, double b3);
// Where the detailed fittings' collars start, 0.6 k - 0.15 (b2 + b3) in from their base points: at
// k from the axis, the fittings' tips as the views draw them.
double DetailedFittingsCollarStart(double k, double b2, double b3);
// The lug, reaching a from the base block's -x face (its side B) and bL wide, lies wholly within
// the block where its tip ends at or before the block's +x face and it is no wider than the block:
// every code goes without it. A reach of 0 is the lug as it was always drawn and built.
bool LugWithinBlock(double a, double B, double bL);
// Why the lug is left out (empty where it is not).
std::string LugLeftOut(double a, double B, double bL);
// A lug whose tip ends past the block's +x face by no more than half its width bL has only part of
// its round end outside the block: that end's disc, the rest lying within the block.
bool LugEndOnly(double a, double B, double bL);
// The lug's width as seen from its tip's side: bL, or the chord of its round end on the block's face.
double LugSeenWidth(double a, double B, double bL);
// Why the fittings at the height zc, their collars Da and Db across, stand apart from the upper
// body: their inner ends (the detailed fittings', FittingsInnerEnd) lie past its section within
// their height ("at z = V50 = ...: the upper body ... is not there"); empty where they meet it.
std::string FittingsApart(const UpperSection& section, double k, double b2, double b3, double Da, double Db, double zc);

// Front, end and side profiles.
void IVDMKURKT_VIEW45(int32_t* width, int32_t* font, int32_t* point, double* B, double* H, double* e, double* sr,
                      double* r, double* d, double* ei, double* bL, double* Hw, int32_t* view);
void IVDMKURKT_VIEW45_B(int32_t* width, int32_t* font, int32_t* point, double* H, double* s, double* b2, double* hc,
                        double* b3, double* ei, double* Ri, double* Rc, double* e, double* hb, double* b1, double* Rb,
                        double* Rf, double* Re, double* rc, double* rd);
void IVDMKURKT_VIEW36(int32_t* width, int32_t* font, int32_t* point, double* H, double* Rc, double* b3, double* b2,
                      double* s, double* ei, double* Ri, double* B, double* Hw, double* t, double* L, double* ct,
                      double* lt, double* xs, double* xb, double* a, double* d, double* xr, double* lr, double* e,
                      double* rc, double* rb, double* ra, double* rd, double* hc, double* hb);

// The 3D drivers take the request's values as the root hands them (see ivdmkurkt_solids.cpp).
void IVDMKURKT_VIEW11(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v31, double* v32, double* v33, double* v34, double* v35,
                      double* v36, double* v37, double* v38, double* v39, double* v40, double* v41, double* v42,
                      double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha, double* hc,
                      double* hb);
void IVDMKURKT_VIEW13(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v37, double* v38, double* v39, double* v40, double* v41,
                      double* v42, double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha,
                      double* hc, double* hb);
int32_t IVDMKURKT_SOLID11(int32_t* point, double* L, double* b2, double* b3, double* d, double* r, double* H,
                          double* Rc, double* Rb, double* e, double* k, double* g3, double* g2, double* g1, double* Db,
                          double* Da, double* db, double* da, double* fa, double* sa, double* fb, double* sb, double* B,
                          double* a, double* t, double* bL, double* xr, double* lr, double* b1, double* sr, double* s,
                          double* Hw, double* zc, double* alpha, double* hc, double* hb, const char* style1,
                          const char* style2);
int32_t IVDMKURKT_SOLID11_PART1(int32_t* point, double* Do, double* di, double* sf, double* lf, double* ff, double* w,
                                double* h, const char* style1, const char* style2);
int32_t IVDMKURKT_SOLID13(int32_t* point, double* L, double* b2, double* b3, double* d, double* r, double* H,
                          double* Rc, double* t, double* bL, double* xr, double* Rb, double* e, double* k, double* g3,
                          double* g2, double* g1, double* Db, double* Da, double* B, double* a, double* lr, double* b1,
                          double* sr, double* s, double* Hw, double* zc, double* alpha, double* hc, double* hb,
                          const char* style);
int32_t IVDMKURKT_SOLID13_PART1(double* Da, double* Db, double* g1, double* g2, double* g3, double* b3, double* k);

// The 3D drivers of IVDMKUGKT: the IVDMKURKT model and the IVDMKGKKT plate with stem (V51 to V56,
// V58, V59) in the set "IVDMKUGKT".
void IVDMKUGKT_VIEW11(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v31, double* v32, double* v33, double* v34, double* v35,
                      double* v36, double* v37, double* v38, double* v39, double* v40, double* v41, double* v42,
                      double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha, double* hc,
                      double* hb, double* v51, double* v52, double* v53, double* v54, double* v55, double* v56,
                      double* v58, double* v59);
void IVDMKUGKT_VIEW13(int32_t* origin, double* v11, double* v12, double* v13, double* v14, double* v15, double* v16,
                      double* v17, double* v19, double* v21, double* v23, double* v26, double* v27, double* v28,
                      double* v29, double* v30, double* v37, double* v38, double* v39, double* v40, double* v41,
                      double* v42, double* v46, double* v47, double* v48, double* v49, double* v50, double* alpha,
                      double* hc, double* hb, double* v51, double* v52, double* v53, double* v54, double* v55,
                      double* v56, double* v58, double* v59);

// What the roots of IVDMKURKT and IVDMKUGKT derive from V11 to V50 and the points they make for
// the views: rA, rB, rC, rD, the crown's half angle alpha (degrees), its rise hc and the lower
// face's rise hb; P12 to P24 (index n - 12).
struct KurktRequest {
    double rA = 0, rB = 0, rC = 0, rD = 0, alpha = 0, hc = 0, hb = 0;
    // The fittings stand apart from the upper body (FittingsApart): every code goes without them
    // (IVDMKUGKT also without the plate at fitting 1's tip), the models naming them, the views
    // drawing none of them.
    bool fittingsApart = false;
    int32_t p[13]{};
    int32_t P(int n) const { return p[n - 12]; }
};
// Refuses, for the root, values whose arc sines or divisions do not exist, a base block of no
// side (V37), which has no volume, and a side step V48 not below the crown's top V16 (views 2
// and 7 draw neither, the others and the models do).
KurktRequest PrepareKurkt(const char* root, MotorRequest& r);
// The rows of views 2 to 7 of IVDMKURKT; false for another view. Views 3 to 6 refuse an inner arc
// (V18, V22) that does not cross the end profile's side line.
bool DrawKurktView(MotorRequest& r, KurktRequest& k);

}  // namespace tivrend::dm
