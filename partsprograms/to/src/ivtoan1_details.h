// The details that the three IVTOAN1 roots draw beside each family's own view routine: the shaft
// stub of views 3 to 6 and the slotted arm on its hub, one routine per view. Every argument is
// passed by address; width and font are the defaults of the routine's entities and are set again
// at its end. Vk in the comments names the value the roots pass.
#pragma once
#include <cstdint>

namespace tivrend::to {

// A shaft stub seen from the side: the rectangle D high from P along x by L (toward -x for L < 0),
// its outline a drawn silhouette; returns the group of its four lines, neither turned nor fixed.
int32_t IVTOAN1KT1_VIEW3456_PART1(int32_t* width, int32_t* font, int32_t* P, double* D, double* L);

// The arm seen from the side (view 3; view 6 mirrored in y): reach RA (V84), angle ALPHA (V82,
// degrees), slot bottom RS (V88), hub DH (V78), X2 (V59), X1 (V40), LB (V58), bore step DB (V79),
// thickness TA (V62), slot width WS (V81).
void IVTOAN1KT1_VIEW3_PART1(int32_t* width, int32_t* font, int32_t* P, double* RA, double* ALPHA, double* RS,
                            double* DH, double* X2, double* X1, double* LB, double* DB, double* TA, double* WS);
void IVTOAN1KT1_VIEW6_PART1(int32_t* width, int32_t* font, int32_t* P, double* RA, double* ALPHA, double* RS,
                            double* DH, double* X2, double* X1, double* LB, double* DB, double* TA, double* WS);

// The arm seen face on, turned by ALPHA (view 4, with the bore's centre cross) or 180 - ALPHA
// (view 5): hub DH (V78), bore DB (V79), straight edges from XT (V86), width WA (V91), reach RA
// (V84), slot width WS (V81), slot bottom RS (V88).
void IVTOAN1KT1_VIEW4_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* DB, double* XT, double* WA,
                            double* RA, double* WS, double* RS, double* ALPHA);
void IVTOAN1KT1_VIEW5_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* DB, double* XT, double* WA,
                            double* RA, double* WS, double* RS, double* ALPHA);

// The arm seen edge on (view 2; view 7 mirrored in x, with the slot's round end in its outline).
void IVTOAN1KT1_VIEW2_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* X2, double* X1, double* LB,
                            double* DB, double* TA, double* WS, double* RS, double* ALPHA);
void IVTOAN1KT1_VIEW7_PART1(int32_t* width, int32_t* font, int32_t* P, double* DH, double* X2, double* X1, double* LB,
                            double* DB, double* TA, double* WS, double* RS, double* ALPHA);

}  // namespace tivrend::to
