// IVSYZDKT: a bar of rounded-square section (a square B1 across flats, its corners rounded to the
// circle D2, united with the core circle D1) along x from 0 to L1, with an optional step D3 and
// end section D4 up to L1 + L2. Its 2D views (side views 2, 3 and 6, end views 4 and 5), its 3D
// drivers (detailed model 11, simplified model 13) and the two models. Every argument is passed
// by address, in the order the root hands them over.
#pragma once
#include <cstdint>
#include <string>

namespace tivrend::sy {

// Whether the corner circle of radius r reaches the flats' corner, w from both flats: the corner
// stays square, nothing rounded off (every view and both models).
inline bool zdSquareCorner(double w, double r) { return r * r >= 2 * w * w; }
// Whether the flats, w from the axis, lie at or beyond the core circle of radius R: the core stays
// inside the rounded square, which alone makes the section.
inline bool zdCoreInside(double w, double R) { return w >= R; }
// Whether the core circle of radius R reaches the corner circle of radius r: it covers the corners,
// and the bar is round (every view and both models).
inline bool zdRound(double R, double r) { return R >= r; }
// Whether the core circle of radius R covers the whole rounded square, flats w from the axis and
// corners rounded to the radius r: it reaches the corner circle, or the square's corners where the
// corner circle passes beyond them. The bar is round (every view and the detailed model).
inline bool zdCoreCovers(double w, double R, double r) { return zdRound(R, r) || R * R >= 2 * w * w; }

void IVSYZDKT_VIEW236(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* B1, double* D3,
                      double* D4, double* L1, double* L2, double* L3);
void IVSYZDKT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* B1);
void IVSYZDKT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* D1, double* D2, double* B1, double* D3,
                    double* D4);

void IVSYZDKT_VIEW11(int32_t* origin, double* D2, double* B1, double* D1, double* D3, double* D4, double* L1,
                     double* L2, double* L3);
void IVSYZDKT_VIEW13(double* D2, double* D1, double* D3, double* D4, double* L1, double* L2, double* L3);

// The models return the group of their solids: the core, four corner prisms and (D3 > 0) the
// step for the detailed model; the bar and (D3 != 0) the end and step cylinders for the
// simplified one. A solid the kernel could not build is left out and named in `*missing`.
int32_t IVSYZDKT_SOLID11(int32_t* point, double* D2, double* B1, double* D1, double* D3, double* D4, double* L1,
                         double* L2, double* L3, const char* style, int32_t styleLength, std::string* missing);
int32_t IVSYZDKT_SOLID13(double* D2, double* D1, double* D3, double* D4, double* L1, double* L2, double* L3,
                         std::string* missing);

}  // namespace tivrend::sy
