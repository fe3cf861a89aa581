// The 3D drivers of the TO families, which the family roots call for view code 11 (the detailed
// model in the family's 3D set) and 13 (the simplified model in the set that is open). `ref` is
// the part's origin point; the values are the request's, of which the drivers read the elements
// their models take; the AN1 drivers pass the variant code (three characters) to their main model.
// A model that refuses its values, or a solid it could not build, ends the part through the
// run-time kit's failure path, after the set is closed and the construction database cleared.
#pragma once
#include <cstdint>
#include <string>

#include "tivrend/values.h"

namespace tivrend::to {

// The sizes the detailed and the simplified model of an IVTOAN1 family check before they build
// anything (foot holes, the bracket's bore, the flange's flat and holes), refused naming the
// values; the family's root checks both in every code, so that a size gets one answer.
void RequireIVTOAN1KT1DetailedSizes(const Values& v, const char* code, int32_t codeLength);
void RequireIVTOAN1KT1SimplifiedSizes(const Values& v, const char* code, int32_t codeLength);
void RequireIVTOAN1KT2DetailedSizes(const Values& v, const char* code, int32_t codeLength);
void RequireIVTOAN1KT2SimplifiedSizes(const Values& v, const char* code, int32_t codeLength);
// IVTOAN1KT1's and IVTOAN1KT2's flange bolt holes off the flange's circle, checked by every code.
void RequireIVTOAN1KT1FlangeHolesOffEdge(const Values& v);
void RequireIVTOAN1KT2FlangeHolesOffEdge(const Values& v);
// IVTOAN1KT1's and IVTOAN1KT2's flange holes off the flange's edge, checked by every code.
void RequireIVTOAN1KT1ComponentOnPart(const Values& v);
void RequireIVTOAN1KT2ComponentOnPart(const Values& v);
// Why the family's component reaches into nothing of its part at the left end, in either model
// ("" where it stands on it): every code then goes without it, the models naming it.
std::string IVTOAN1KT1ComponentApart(const Values& v);
std::string IVTOAN1KT2ComponentApart(const Values& v);
std::string IVTOAN1KT3ComponentApart(const Values& v);
void RequireIVTOAN1KT3DetailedSizes(const Values& v, const char* code, int32_t codeLength);
void RequireIVTOAN1KT3SimplifiedSizes(const Values& v, const char* code, int32_t codeLength);

void IVTOAN1KT1_VIEW11(int32_t* ref, const Values& v, const char* code, int32_t codeLength);
void IVTOAN1KT1_VIEW13(int32_t* ref, const Values& v, const char* code, int32_t codeLength);
void IVTOAN1KT2_VIEW11(int32_t* ref, const Values& v, const char* code, int32_t codeLength);
void IVTOAN1KT2_VIEW13(int32_t* ref, const Values& v, const char* code, int32_t codeLength);
void IVTOAN1KT3_VIEW11(int32_t* ref, const Values& v, const char* code, int32_t codeLength);
void IVTOAN1KT3_VIEW13(int32_t* ref, const Values& v, const char* code, int32_t codeLength);
void IVTOAN2KT1_VIEW11(int32_t* ref, const Values& v);
void IVTOAN2KT1_VIEW13(int32_t* ref, const Values& v);
void IVTOAN2KT2_VIEW11(int32_t* ref, const Values& v);
void IVTOAN2KT2_VIEW13(int32_t* ref, const Values& v);

}  // namespace tivrend::to
