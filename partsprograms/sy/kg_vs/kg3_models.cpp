// IVSYKGKT3 3D: the drivers of view codes 11 and 13. The models are the KG models with the
// flattened shaft piece and two large screws; the type code scales the side plates' front end,
// the web's and rib's depth and the shaft flat's depth.
#include <cstdint>
#include <cstring>
#include <string>

#include "build3d.h"
#include "kg.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

namespace {

// The factors of a type code: the side plates' front end, the web's depth, the flat's depth.
struct TypeFactors {
    char code[5];
    double plateEnd, webDepth, flatDepth;
};
constexpr TypeFactors kTypes[] = {
    {"QX30", 0.95, 0.85, 0.5}, {"QX50", 0.95, 0.85, 0.75}, {"QX60", 1.0, 0.9, 1.0}, {"QX90", 0.98, 0.8, 1.0}};

// The values with PlateEndWidth, WebDepth and FlatDepth scaled by the type code's factors (all 1
// for a code outside the table; the four characters are compared exactly, case included), so
// that the KG model reads Fa = PlateEndWidth / 2, Fb = WebDepth and Fc = FlatDepth.
Values scaledByType(const Values& V, const char* typeCode, int32_t length) {
    Values scaled = V;
    if (length != 4) return scaled;
    for (const TypeFactors& t : kTypes)
        if (std::memcmp(t.code, typeCode, 4) == 0) {
            scaled.set(PlateEndWidth, V(PlateEndWidth) * t.plateEnd);
            scaled.set(WebDepth, V(WebDepth) * t.webDepth);
            scaled.set(FlatDepth, V(FlatDepth) * t.flatDepth);
        }
    return scaled;
}

double plateEnd3(const Values& V) { return V(PlateEndWidth) * 0.5; }

void kg3Drive(const char* driver, const KgModel& kind, int32_t* origin, const Values& given, const char* typeCode,
              int32_t length) {
    checkKg3Model(driver, given, typeCode, length);
    const Values V = scaledByType(given, typeCode, length);
    build3d::buildInSet("IVSYKGKT3", [&](std::string* missing) {
        return buildKgModel(kind, build3d::at(*origin, {0, 0, 0}), V, missing);
    });
}

}  // namespace

void checkKg3Model(const char* routine, const Values& given, const char* typeCode, int32_t typeLength) {
    const Values V = scaledByType(given, typeCode, typeLength);
    // The type code scales the plates' depth: the refusal names the factor with the value.
    checkKgModel(routine, V, given(FlatDepth) == 0 ? 1.0 : V(FlatDepth) / given(FlatDepth));
}

const std::initializer_list<int32_t> kKg3Model11Values{
    FlangeWidth, HousingHeight, HousingWidth, FlangeThickness, OriginHeight,  AxisHeight,      ShaftDiameter,
    PadTop,      PadWidth,      PadLength,    TotalLength,     PadFront,      PadRear,         RibBaseHeight,
    RibEnd,      RingPosition,  RibWidth,     ShaftEndLength,  PlateEndWidth, HousingLength,   PlateTop,
    FlatDepth,   ScrewZ5,       ScrewZ6,      PadJoint,        ScrewRow1,     ScrewRow2,       ScrewRow3,
    ScrewRow4,   ScrewZ1,       ScrewZ2,      BigScrew1Depth,  BigScrew1Z,    WebTop,          WebDepth,
    RingFlag,    ScrewZ3,       ScrewZ4,      BigScrew2Height, BigScrew2Z,    BigScrewSize,    RingValue1,
    RingValue2,  RingValue3,    RingValue4,   RingValue6,      RingValue7,    ScrewHeadHeight, ScrewHeadDiameter};
const std::initializer_list<int32_t> kKg3Model13Values{
    FlangeWidth, HousingHeight, HousingWidth, FlangeThickness, OriginHeight,  AxisHeight,     ShaftDiameter,
    PadTop,      PadWidth,      PadLength,    TotalLength,     PadFront,      PadRear,        RibBaseHeight,
    RibEnd,      RingPosition,  RibWidth,     ShaftEndLength,  PlateEndWidth, HousingLength,  PlateTop,
    FlatDepth,   ScrewZ5,       ScrewZ6,      PadJoint,        ScrewRow1,     ScrewRow2,      ScrewRow3,
    ScrewRow4,   ScrewZ1,       ScrewZ2,      BigScrew1Depth,  BigScrew1Z,    WebTop,         WebDepth,
    RingFlag,    ScrewZ3,       ScrewZ4,      BigScrew2Height, BigScrew2Z,    BigScrewSize,   RingValue1,
    RingValue2,  RingValue3,    RingValue4,   RingValue6,      RingValue7,    ScrewHeadHeight};

void IVSYKGKT3_VIEW11(int32_t* origin, const Values& V, const char* typeCode, int32_t length) {
    kg3Drive("IVSYKGKT3_VIEW11", {"IVSYKGKT3_SOLID11", true, 2, plateEnd3, true, kg2Screws}, origin, V, typeCode,
             length);
}

void IVSYKGKT3_VIEW13(int32_t* origin, const Values& V, const char* typeCode, int32_t length) {
    kg3Drive("IVSYKGKT3_VIEW13", {"IVSYKGKT3_SOLID13", false, 0, plateEnd3, true, kg2Screws}, origin, V, typeCode,
             length);
}

}  // namespace tivrend::sy::kg
