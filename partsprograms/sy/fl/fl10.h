// The flange ring IVSYFL10KT, drawn in 2D only: a plate of diameter S19 and thickness S22 with a
// bore, eight holes S14 on the circle S13 and lugs, pockets or slots on other circles; behind it a
// tapered neck to the collar 340 and the spigot 330, which ends 119 ("00"), 150 ("25") or 151
// (other) behind the front face. Every view has one routine per variant, chosen by characters 8
// and 9 of the designation. Every argument is passed by address: the width W, the font F and the
// reference point R first, the values in the root's order, and last the root's running view
// total VV, to which each routine adds its view-value steps of a tenth.
#pragma once
#include <cstdint>

namespace tivrend::sy {

// Front views (2): "00" round pockets with grooves and four large holes; "25" round-ended lugs
// and narrow slots; other lugs with 20-degree sides, slots and a tab.
void IVSYFL10KT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S14, double* S19, double* S36,
                      double* S26, double* S27, double* S33, double* S34, double* S16, double* S18, double* VV);
void IVSYFL10KT_VIEW2_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S21, double* S27, double* S13,
                        double* S14, double* S26, double* S12, double* S33, double* S36, double* S34, double* S16,
                        double* S18, double* S29, double* VV);
void IVSYFL10KT_VIEW2_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S13, double* S14, double* S26,
                        double* S21, double* S11, double* S18, double* S17, double* S16, double* S29, double* S34,
                        double* S36, double* VV);

// Side views of "00" in the frame of the axis along -x: left and bottom (4 and 6, under the
// reference positions the root turns), top (3) and right (5).
void IVSYFL10KT_VIEW46(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S19, double* S22, double* S24,
                       double* S23, double* VV);
void IVSYFL10KT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S19, double* S22, double* S24,
                      double* S23, double* S32, double* VV);
void IVSYFL10KT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* S13, double* S19, double* S22, double* S24,
                      double* S23, double* S30, double* S16, double* VV);

// Side views of "25".
void IVSYFL10KT_VIEW46_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                         double* S20, double* S23, double* VV);
void IVSYFL10KT_VIEW5_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S20, double* S23, double* S16, double* S30, double* S31, double* VV);
void IVSYFL10KT_VIEW3_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S20, double* S23, double* S30, double* S31, double* S18, double* S29, double* S32,
                        double* VV);

// Side views of the other variants.
void IVSYFL10KT_VIEW46_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                         double* S21, double* S13, double* S16, double* S23, double* VV);
void IVSYFL10KT_VIEW5_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S21, double* S13, double* S16, double* S23, double* S30, double* S31, double* VV);
void IVSYFL10KT_VIEW3_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S22, double* S11, double* S24,
                        double* S21, double* S13, double* S16, double* S23, double* S18, double* S17, double* S29,
                        double* S30, double* S31, double* S32, double* VV);

// Rear views (7): "00" eight lugs (the bottom one cut by a flat) and four threaded holes; "25"
// and other eight ribs, holes, threaded holes and seven slots (other: longer slots and a box).
void IVSYFL10KT_VIEW7(int32_t* W, int32_t* F, int32_t* R, double* S25, double* S27, double* S19, double* S13,
                      double* S14, double* S26, double* S34, double* S36, double* S28, double* S33, double* VV);
void IVSYFL10KT_VIEW7_B(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S21, double* S13, double* S14,
                        double* S26, double* S28, double* S34, double* S35, double* S36, double* S33, double* VV);
void IVSYFL10KT_VIEW7_C(int32_t* W, int32_t* F, int32_t* R, double* S19, double* S21, double* S13, double* S14,
                        double* S26, double* S28, double* S34, double* S35, double* S36, double* S33, double* S29,
                        double* VV);

}  // namespace tivrend::sy
