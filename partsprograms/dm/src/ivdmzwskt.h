// IVDMZWSKT: a bracket of the motor series: a square base, a post of square section on it, a
// sloping brace from the base's +x edge up to the post's outer face, a notch on that face above
// the brace and a narrower gusset filling it. Its five view routines (2, 3 and 6, 4, 5, 7), the 3D
// drivers of modes 1 and 3 and their models. Every argument is passed by address; the values keep
// the family's symbols: a base, h height, c base height (the 2D fillets' radius), b post side,
// p post axis, q notch width, u notch depth below h, v gusset width.
#pragma once
#include <cstdint>

namespace tivrend::dm {

void IVDMZWSKT_VIEW2(int32_t* origin, int32_t* width, int32_t* font, double* a, double* c, double* b, double* p);
void IVDMZWSKT_VIEW36(int32_t* origin, int32_t* width, int32_t* font, double* a, double* h, double* c, double* b,
                      double* p, double* q, double* u);
void IVDMZWSKT_VIEW4(int32_t* origin, int32_t* width, int32_t* font, double* a, double* h, double* c, double* b);
void IVDMZWSKT_VIEW5(int32_t* origin, int32_t* width, int32_t* font, double* a, double* h, double* c, double* b,
                     double* q, double* u, double* v);
void IVDMZWSKT_VIEW7(int32_t* origin, int32_t* width, int32_t* font, double* a, double* c, double* b, double* p,
                     double* q, double* v);

void IVDMZWSKT_VIEW11(int32_t* point, double* a, double* h, double* c, double* b, double* p, double* q, double* u,
                      double* v);
void IVDMZWSKT_VIEW13(double* a, double* h, double* c, double* b, double* u, double* v);
// The six solids of the detailed model (base, its flare along -x, two corner cones, post with
// brace, gusset), gathered; no style of its own.
int32_t IVDMZWSKT_SOLID11(int32_t* point, double* a, double* h, double* c, double* b, double* p, double* q, double* u,
                          double* v);
// The simplified model: post with brace as one prism and a flat plate, at absolute positions.
int32_t IVDMZWSKT_SOLID13(double* a, double* h, double* c, double* b, double* u, double* v);

// The brace meets the notch's inner face only when the post's outer face is not above the
// base's +x edge (p + b/2 - a/2 not 0): refuses such values for the routine.
void CheckBraceReach(const char* routine, double a, double b, double p);
// What both models build from: base, post and gusset wider than the kernel's tolerance and the
// notch's top above the base (the brace rises from the base to the notch).
void CheckBracketBlocks(const char* routine, double a, double h, double c, double b, double u, double v);
// The brace rises from the base's +x edge a/2 out to the post's outer face p + b/2: the edge must
// lie before that face (past it the side views' brace and the model's post turn back on
// themselves). Every code runs it, so that one size has one answer.
void CheckBaseBeforeNotch(const char* routine, double a, double b, double p, double q);
// A base's edge a/2 at the notch's inner face p + b/2 - q or past it leaves the brace within the
// notch: the notch runs down to the base's top, its inner edge ending there, and the gusset fills
// it from there up to the brace's edge.
bool NotchDownToBase(double a, double b, double p, double q);

}  // namespace tivrend::dm
