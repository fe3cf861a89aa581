// IVTEAN3KT: a gear unit with the octagonal flange-mounted housing of IVTEAN2KT, tapped holes in
// its side faces, base and housing face, and an output side chosen by the design code V(72). Each
// routine receives the values the root hands it (reading another is a programming error) and, in
// 2D, the root's reference point REF (the centre of the shaft's end face), width and font.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::te {

void IVTEAN3KT_VIEW2(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN3KT_VIEW3(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN3KT_VIEW4(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN3KT_VIEW5(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN3KT_VIEW6(int32_t* ref, int32_t* width, int32_t* font, const Values& v);

// The octagonal boss about the shaft with its bore and four corner pockets, end-on: across flats
// S, flat width F, bore B, pocket circle D, fillet radius R.
void IVTEAN3KT_VIEW4_PART1(int32_t* ref, int32_t* width, int32_t* font, double* S, double* F, double* B, double* D,
                           double* R);

// A stepped hub with bore and shoulder seen from the side, on the axis from REF: K = 7 draws its
// outer edges and the shoulder line in width 2 and font 1. a5 the rib diameter at the far face,
// a6 the rib thickness, a7 the hub diameter, a8 the shoulder diameter; the far face at
// x = a10 - a9, the shoulder at a10 - a11; a12 the radius of the arc at the ribs' start, a13
// the rib fillets, a14 the height of the rib corner, a15 where the ribs start.
void IVTE_VIEW7_PART1(int32_t* ref, int32_t* width, int32_t* font, int32_t* K, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15);

// The 3D drivers: the detailed model with its output-side component in the family's set, and the
// simplified model.
void IVTEAN3KT_VIEW11(int32_t* p3, const Values& v);
void IVTEAN3KT_VIEW13(int32_t* p3, const Values& v);

// The detailed model without its output side from the housing face P: 27 solids; a solid not
// built is left out and named in *missing.
int32_t IVTEAN3KT_SOLID11(int32_t* P, const Values& v, const std::string& Sa, const std::string& Sb,
                          const std::string& Sc, std::string* missing);

// The output design codes that select the special pieces in 2D.
inline bool twoRibHub(const Values& v) { return v(72) == 20.0; }
inline bool fourRibHub(const Values& v) { return v(72) == 40.0; }

}  // namespace tivrend::te
