// IVTEAN2KT: a gear unit with an octagonal housing, an octagonal mounting flange at one end and
// the output shaft leaving the other. Each view routine receives the values the root hands it
// (reading another is a programming error) and the root's reference point REF (the centre of
// the shaft's end face), width and font; V(74) = 40 picks the _B routine of every view.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::te {

void IVTEAN2KT_VIEW2(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW2_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW3(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW3_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW4(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW4_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW5(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW5_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW6(int32_t* ref, int32_t* width, int32_t* font, const Values& v);
void IVTEAN2KT_VIEW6_B(int32_t* ref, int32_t* width, int32_t* font, const Values& v);

// The shaft of the side view and the plans: PART1 (_B views), PART2 (plain views, shoulder taper
// and edge-line slopes in degrees); the shaft end with its octagonal boss in the end view.
void IVTEAN2KT_VIEW236_PART1(int32_t* ref, int32_t* width, int32_t* font, int32_t* flag, double* bossHeight,
                             double* innerWidth, double* endDiameter, double* shoulderShaft, double* shoulder,
                             double* housingLength, double* flangeFace, double* shoulderOffset, double* endArcRadius,
                             double* cornerRadius, double* cornerHeight, double* shoulderToArc);
void IVTEAN2KT_VIEW236_PART2(int32_t* ref, int32_t* width, int32_t* font, double* taper, double* slope1, double* slope2,
                             double* height2, double* height1, double* bossHeight, double* innerWidth, double* shaft,
                             double* shoulder, double* housingLength, double* flangeFace, double* shoulderOffset,
                             double* endArcRadius, double* cornerOffset, double* cornerHeight, double* shoulderToArc,
                             double* edgeFillet);
void IVTEAN2KT_VIEW4_PART1(int32_t* ref, int32_t* width, int32_t* font, double* across, double* flat, double* shoulder,
                           double* innerWidth, double* innerHeight, double* innerRadius, double* shoulderFillet,
                           double* shaft);

// The 3D drivers: the detailed model with its add-on component in the family's set, and the
// simplified model.
void IVTEAN2KT_VIEW11(int32_t* p3, const Values& v);
void IVTEAN2KT_VIEW13(int32_t* p3, const Values& v);

// The main model of the detailed 3D model from the housing face P: with the side-bolt lugs
// (21 solids) or without (ALT, 9 solids); a solid not built is left out and named in *missing.
int32_t IVTEAN2KT_SOLID11(int32_t* P, const Values& v, const std::string& Sb, const std::string& Sa,
                          const std::string& Sr, std::string* missing);
int32_t IVTEAN2KT_SOLID11_ALT(int32_t* P, const Values& v, const std::string& Sb, const std::string& Sa,
                              const std::string& Sr, std::string* missing);

inline bool variantB(const Values& v) { return v(74) == 40.0; }
// Side holes drawn: both flags exactly 1.
inline bool sideHoles(const Values& v) { return v(71) == 1.0 && v(72) == 1.0; }

}  // namespace tivrend::te
