// IVDMGH3KT: the ribbed housing of IVDMGH1KT with a stepped lid on its box and the word mark on
// the lid. The lid's three view routines (shared with IVDMGH4KT), the 3D driver of modes 1 and 2
// and the simplified model of mode 3, and the lid pieces the two families' models share. Every
// argument is passed by address.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

#include "dm_motor_root.h"

namespace tivrend::dm {

// The lid's side profile (base s1 wide and h0 high, top s2 wide at h1) standing on C.
void IVDMGH3KT_VIEW3(int32_t* width, int32_t* font, int32_t* point, double* s1, double* h0, double* s2, double* h1);
// The same profile lying along +x.
void IVDMGH3KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* s1, double* h0, double* h1, double* s2);
// The lid seen from above: outer and inner outlines with their corner fillets, the centre lines
// and, for view 2, the word mark at (0, e); for another view number the outer outline only.
void IVDMGH3KT_VIEW27(int32_t* width, int32_t* font, int32_t* point, double* ol, double* ow, double* ro, double* il,
                      double* iw, double* ri, double* e, double* hm, int32_t* view);

void IVDMGH3KT_VIEW11(int32_t* origin, double* L, double* a, double* b, double* d, double* D, double* H, double* alpha,
                      double* beta, double* w, double* N, double* xb, double* la, double* lb, double* lc, double* ld,
                      double* h1, double* h0, double* r2, double* r1, double* e, double* hm, int32_t* mode);
void IVDMGH3KT_SOLID13(double* L, double* D, double* H, double* w, double* xb, double* la, double* lb, double* h0,
                       double* lc, double* ld, double* h1, double* a, double* b, double* d, double* alpha,
                       double* beta);

// View 2 of a housing with the lid's top view and its word mark (turned: the housing drawn
// turned by half a turn in the drawing plane, the lid unturned): the housing, the view value
// raised by 1, the lid.
void HousingAndLidTop(MotorRequest& r, bool turned, const std::function<void()>& housing,
                      const std::function<void()>& lid);

// The stepped lid centred on the box top (xc, 0, top) and the word mark on it, e across (mode 2:
// at -e, turned by half a turn): the two groups of the detailed models. The lid's sizes la .. r1
// are the family's values V(first) to V(first + 7).
std::pair<int32_t, int32_t> LidAndWordMark(int32_t origin, double xc, double top, double la, double lb, double lc,
                                           double ld, double h1, double h0, double r2, double r1, double e, double hm,
                                           int32_t mode, int32_t first);
// The simplified lid: the base la x lb from the box top up h0, the top ld x lc up to h1.
std::pair<int32_t, int32_t> SimplifiedLid(double top, double xc, double la, double lb, double h0, double lc, double ld,
                                          double h1);

}  // namespace tivrend::dm
