// IVDMKLKKT: a box on a square foot that widens into the body, with a lid whose top edge is
// tapered and the supplier's word mark on the lid. Its views (top view 2 and 7, side and end
// views 3 to 6), the 3D driver of modes 1 and 2 and the simplified model of mode 3. Every
// argument is passed by address.
#pragma once
#include <cstdint>

namespace tivrend::dm {

// Views 2 and 7: the outline a x b with corner fillets r1 (a silhouette) and the rectangle c x d
// with fillets r2, centred on the point.
void IVDMKLKKT_VIEW27_B(int32_t* width, int32_t* font, int32_t* centre, double* a, double* b, double* r1, double* c,
                        double* d, double* r2);
// Views 3 to 6: the side outline of foot (f at the bottom, widening to a at hf), body and lid
// (the joint at h - s, the taper from h - t up to c at h).
void IVDMKLKKT_VIEW3456(int32_t* width, int32_t* font, int32_t* base, double* f, double* a, double* hf, double* h,
                        double* t, double* c, double* s);
void IVDMKLKKT_VIEW11(int32_t* origin, double* L, double* B, double* H, double* Lt, double* Bt, double* Hl, double* Ht,
                      double* Yw, double* Hw, double* Rb, double* Rt, double* F, double* Hf, int32_t* mode);
void IVDMKLKKT_SOLID13(double* L, double* B, double* Bt, double* Lt, double* H, double* Ht);

}  // namespace tivrend::dm
