// IVMAIGKT: a stepped body along +x (four steps D1/L1 to D4/L4) with a boss standing on it along
// +y (base DB at HB, top DT at HT, its top edge chamfered at ALPHA over the height H = 2), in the
// variants 3 and 4 with the IVMAFB1KT hood enclosing it and a cylinder piece DS across and G long
// in front of it. Its own root, the 2D views and the 3D models.
#pragma once
#include <cstdint>

#include "tivrend/values.h"

namespace tivrend::ma {

void IVMAIGKT_VIEW2(int32_t* W, int32_t* F, int32_t* R, double* ALPHA, double* D1, double* L1, double* D2, double* L2,
                    double* D3, double* L3, double* D4, double* L4, double* E, double* DB, double* HB, double* DT,
                    double* HT, double* H);
// The top views take the chamfer's height H as the boss's top section leaves it (BossTopSection);
// without a top section they show the base's circle alone.
void IVMAIGKT_VIEW3(int32_t* W, int32_t* F, int32_t* R, double* ALPHA, double* D1, double* L1, double* D2, double* L2,
                    double* D3, double* L3, double* D4, double* L4, double* E, double* DB, double* DT, double* H,
                    bool topSection = true);
void IVMAIGKT_VIEW3_B(int32_t* W, int32_t* F, int32_t* R, double* H, double* ALPHA, double* DT, double* DB,
                      bool topSection = true);
void IVMAIGKT_VIEW4(int32_t* W, int32_t* F, int32_t* R, double* D2, double* D4, double* DT, double* DB, double* ALPHA,
                    double* HT, double* HB, double* H);
void IVMAIGKT_VIEW5(int32_t* W, int32_t* F, int32_t* R, double* D2, double* D4, double* DT, double* DB, double* ALPHA,
                    double* HT, double* HB, double* H);
void IVMAIGKT_VIEW6(int32_t* W, int32_t* F, int32_t* R, double* D1, double* L1, double* D2, double* L2, double* D3,
                    double* L3, double* D4, double* L4);
// The cylinder piece: the rectangle from R over L, D high about the axis.
void IVMAIGKT_VIEW236(int32_t* W, int32_t* F, int32_t* R, double* D, double* L);

// The boss's top section from its shoulder HB up to HT, its edge chamfered the height H: a section
// no higher than the chamfer takes it whole (the chamfer shrinks to the section's height and its
// straight side is gone); one of no height (HT at or below HB) lies buried in the base, which ends
// flat at its shoulder. `top` is the boss's top, `chamfer` the chamfer's height.
struct BossTop {
    double top, chamfer;
    bool section, side;
};
BossTop BossTopSection(double HT, double HB, double H);
// The boss's shoulder at HB under a top section: out from the top to a wider base (1), none where
// both are as wide within the kernel's tolerance (0: the boss runs straight up from the body to
// its chamfer), or under a top wider than the base, which overhangs it (-1).
inline int BossShoulder(double DT, double DB) {
    return DB - DT > 2 * kKernelTolerance ? 1 : DT - DB > 2 * kKernelTolerance ? -1 : 0;
}

// The model of modes 1 and 3, fixed; no set of its own.
void IVMAIGKT_VIEW1(double* D1, double* L1, double* L2, double* L3, double* D3, double* L4, double* DT, double* E,
                    double* ALPHA, double* HT, double* HB, double* DB, double* D4, double* D2, double* G, double* DS,
                    double* DA, double* DC, double* XA, double* RA, double* TA, double* DM, double* LA, double* H,
                    double* variant);
// The body: four cylinders and the boss, at absolute positions; the group of the five.
int32_t IVMAIGKT_SOLID1(double* D1, double* L1, double* L2, double* L3, double* D3, double* L4, double* DT, double* E,
                        double* ALPHA, double* HT, double* HB, double* DB, double* D4, double* D2, double* H);

}  // namespace tivrend::ma
