// The view routines and 3D models of the keyed shaft with collar (IVTEW1KT). The plain views
// (shaft without key) serve other families of the same shape as well. Every argument is passed
// by address, as the parts programs do.
#pragma once
#include <cstdint>

namespace tivrend::te {

// Side views 2, 3 and 6 with the key; the shaft points to -x, the collar face at x = 0.
void IVTEW1KT_VIEW236(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* d1, double* d2, double* l,
                      double* a, double* s, double* t, double* k, double* b);
// End views 4 (shaft and key section) and 5 (collar only).
void IVTEW1KT_VIEW45(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* d1, double* d2, double* t,
                     double* b);
// Side view from the other side, the shaft pointing to +x, without the key.
void IVTEW1KT_VIEW7(int32_t* point, int32_t* width, int32_t* font, double* d1, double* d2, double* l, double* a,
                    double* s, double* t, double* k, double* b);
// The detailed model in a set of its own.
void IVTEW1KT_VIEW11(int32_t* origin, double* d1, double* d2, double* l, double* a, double* s, double* t, double* k,
                     double* b);
// The simplified model: two cylinders and, for a key width and a key length other than 0, the key
// as a block.
void IVTEW1KT_VIEW13(double* d1, double* d2, double* l, double* a, double* s, double* t, double* k, double* b);

// Plain side view: a hub of diameter d1 from x = 0 to x = hubLength, a collar of diameter d2
// from x = hubLength - length back to x = 0.
void IVTEW1KT_VIEW236_B(int32_t* point, int32_t* width, int32_t* font, double* d1, double* d2, double* length,
                        double* hubLength);
// Plain end view: the collar circle, and for the view digit 5 also the hub circle.
void IVTEW1KT_VIEW45_B(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* d1, double* d2);

}  // namespace tivrend::te
