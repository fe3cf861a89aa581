// IVDMGH4KT: a plain cylindrical housing with a rectangular box on its circumference and the
// stepped lid with the word mark of IVDMGH3KT on the box. Its housing views (2, 4, 6, 7), the 3D
// driver of modes 1 and 2, the housing model and the simplified model of mode 3. Every argument
// is passed by address: L length, b box width across, w box length along, xb box start, D
// housing diameter, H box top over the far side.
#pragma once
#include <cstdint>

namespace tivrend::dm {

void IVDMGH4KT_VIEW2(int32_t* width, int32_t* font, int32_t* point, double* D, double* L, double* xb, double* b,
                     double* w);
void IVDMGH4KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* D, double* b, double* H);
void IVDMGH4KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* D, double* xb, double* H, double* w,
                     double* L, double* b);
void IVDMGH4KT_VIEW7(int32_t* width, int32_t* font, int32_t* point, double* L, double* D);

void IVDMGH4KT_VIEW11(int32_t* origin, double* L, double* b, double* w, double* xb, double* D, double* H, double* la,
                      double* lb, double* lc, double* ld, double* h1, double* h0, double* r2, double* r1, double* e,
                      double* hm, int32_t* mode);
int32_t IVDMGH4KT_SOLID11(int32_t* origin, double* L, double* b, double* w, double* xb, double* D, double* H,
                          const char* style);
void IVDMGH4KT_SOLID13(double* L, double* D, double* H, double* w, double* xb, double* la, double* lb, double* h0,
                       double* lc, double* ld, double* h1);

}  // namespace tivrend::dm
