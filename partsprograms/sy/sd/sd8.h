// The SD8 families IVSYSD8KT1 to IVSYSD8KT5: a plate with a cylinder on its axis standing out of
// the front face and two socket-head screws in that face; KT1 and KT3 with a tab in the middle of
// the back edge, KT2 and KT4 with two inclined ribs under the cylinder, KT3 to KT5 with four jaws
// at the cylinder's end. Their 2D view routines, 3D drivers and models. Every argument is passed
// by address; a 2D routine takes the width W, the font F and the reference point R first.
//
// Symbols: B width of the plate's straight part, L its length, C its width at the back edge, K
// the taper's length, RF (R in 3D) the corner radius, E the back edge's distance from the axis,
// D the cylinder, S the slots between the jaws, DJ the jaws' outer diameter, U the front face's
// distance from the cylinder's end, LC the cylinder's length, X the overall length, AS and YS the
// screw heads' distance apart and below the axis, KH and DH their height and diameter, WR, VR,
// TR and JR the ribs' angle, reach, thickness and tips' distance from the end, G, H and FT (F in
// 3D) the tab's end width, root width and end position.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy {

// Whether the two socket heads, DH across, AS apart and YS below the axis, reach onto the plate's
// front face (its outline from L, E, B, K and C, with the tab F, G, H where `tab` is given): the
// outline is symmetric across, so both stand or neither. The models build them only then, and the
// views that draw them ask the same.
bool sd8HeadsStand(double L, double E, double B, double K, double C, const double* tab, double YS, double AS,
                   double DH);

// Whether the ribs of KT2 and KT4 stand out of the plate: they run from its front face X - LC to
// their tips X - JR, and tips at the face or behind it leave them within the plate (no rib to
// build or draw). The models then go without them, naming JR and LC by the family's numbers
// `kJR` and `kLC`; every view leaves them out too.
inline bool sd8RibsStand(double LC, double JR) { return JR < LC; }
std::string sd8RibsLeftOut(int kJR, double JR, int kLC, double LC);

// End views (4 and 5): the plain cylinder end (the jawed one is IVTUGH2KT_VIEW45) and the plates.
void IVSYSD8KT1_VIEW45(int32_t* W, int32_t* F, int32_t* R, double* D);
// The jawed cylinder's end of KT3 to KT5: jaws beyond the cylinder D as IVTUGH2KT_VIEW45 draws them;
// jaws as large as it are none (the plain end); a jaws' circle DJ inside it leaves the slots'
// floors on the cylinder's circle standing out as a cross on the core DJ, as the models build it.
void sd8JawedEnd(int32_t* W, int32_t* F, int32_t* R, double* D, double* S, double* DJ);
void IVSYSD8KT1_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* H, double* G, double* FT, double* RF, double* D);
void IVSYSD8KT3_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* H, double* G, double* FT, double* RF, double* D);
void IVSYSD8KT1_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* H, double* G, double* FT, double* RF, double* D, double* AS, double* YS, double* DH);
void IVSYSD8KT2_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* RF);
void IVSYSD8KT5_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* RF, double* AS, double* YS, double* DH);
void IVSYSD8KT2_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* B, double* K, double* C,
                      double* RF, double* AS, double* YS, double* DH, double* VR, double* WR, double* TR);
// A rectangle LQ by BQ about the point M, its long sides along theta degrees: PART1 draws the long
// sides and the end at -LQ/2, PART2 the long sides only.
void IVSYSD8KT2_VIEW5_PART1(int32_t* width, int32_t* font, int32_t* M, double* LQ, double* BQ, double* theta);
void IVSYSD8KT2_VIEW5_PART2(int32_t* width, int32_t* font, int32_t* M, double* LQ, double* BQ, double* theta);

// Front views (2).
void IVSYSD8KT1_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* U, double* YS, double* KH, double* DH, const int32_t* heads);
void IVSYSD8KT2_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* JR, double* VR, double* WR, double* RF, double* YS, double* KH, double* DH,
                      const int32_t* heads);
void IVSYSD8KT3_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* U, double* RF, double* S, double* YS, double* KH, double* DH, const int32_t* heads);
void IVSYSD8KT4_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* L, double* E, double* X, double* LC, double* D,
                      double* JR, double* VR, double* WR, double* YS, double* S, double* RF, double* KH, double* DH,
                      const int32_t* heads);

// Top (3) and bottom (6) views.
void IVSYSD8KT1_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* U, double* D, double* LC);
void IVSYSD8KT1_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* U, double* D, double* AS,
                      double* KH, double* DH, const int32_t* heads);
void IVSYSD8KT2_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D);
void IVSYSD8KT2_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* VR,
                      double* WR, double* JR, double* TR, double* AS, double* KH, double* DH, const int32_t* heads);
void IVSYSD8KT3_VIEW36(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* RF,
                       double* S);
void IVSYSD8KT3_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* U, double* AS, double* KH,
                      double* DH, const int32_t* heads);
void IVSYSD8KT4_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* S,
                      double* RF);
void IVSYSD8KT4_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* B, double* X, double* LC, double* D, double* VR,
                      double* WR, double* JR, double* TR, double* AS, double* S, double* RF, double* KH, double* DH,
                      const int32_t* heads);

// 3D drivers of view code 11 (P, the point at the origin, first) and their coloured models.
void IVSYSD8KT1_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* D,
                       double* U, double* LC, double* X, double* AS, double* YS, double* G, double* H, double* F,
                       double* KH, double* DH);
void IVSYSD8KT2_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* D,
                       double* LC, double* X, double* AS, double* YS, double* WR, double* VR, double* TR, double* KH,
                       double* DH, double* JR);
void IVSYSD8KT3_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* S,
                       double* D, double* DJ, double* U, double* LC, double* X, double* AS, double* YS, double* G,
                       double* H, double* F, double* KH, double* DH);
void IVSYSD8KT4_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* S,
                       double* D, double* DJ, double* LC, double* X, double* AS, double* YS, double* WR, double* VR,
                       double* TR, double* KH, double* DH, double* JR);
void IVSYSD8KT5_VIEW11(int32_t* P, double* B, double* L, double* C, double* K, double* R, double* E, double* S,
                       double* D, double* DJ, double* U, double* LC, double* X, double* AS, double* YS, double* KH,
                       double* DH);

// 3D wrappers of view code 13 and their fixed-colour models (no reference point).
void IVSYSD8KT1_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* LC, double* L,
                       double* F, double* G, double* H, double* C, double* U);
void IVSYSD8KT2_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* L, double* LC,
                       double* C, double* TR, double* VR, double* WR, double* JR);
void IVSYSD8KT3_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* LC, double* L,
                       double* F, double* G, double* H, double* C, double* U, double* DJ);
void IVSYSD8KT4_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* L, double* LC,
                       double* C, double* TR, double* VR, double* WR, double* JR, double* DJ);
void IVSYSD8KT5_VIEW13(double* D, double* E, double* B, double* K, double* X, double* KH, double* LC, double* L,
                       double* U, double* DJ, double* C);

}  // namespace tivrend::sy
