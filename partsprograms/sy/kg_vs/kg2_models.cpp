// IVSYKGKT2 3D: the drivers of view codes 11 and 13. The models are the KG models with the
// flattened shaft piece, no large screw, the side plates' front end at +-0.46 x PlateEndWidth and
// the rows 2 and 3 of screws both at z = -ScrewZ4 and ScrewZ3.
#include <cstdint>
#include <string>
#include <vector>

#include "build3d.h"
#include "kg.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

namespace {

// Returns half the front end's width, since the plates lie symmetrically about the axis: a
// PlateEndWidth of 100 gives 100 x 0.92 x 0.5 = 46. The factor is applied only here, so V keeps
// the unscaled width; IVSYKGKT3 scales the value itself instead and then takes a plain half.
double plateEnd2(const Values& V) { return V(PlateEndWidth) * 0.92 * 0.5; }

void kg2Drive(const char* driver, const KgModel& kind, int32_t* origin, const Values& V) {
    // Runs before the set is opened, so values it refuses start no build. It gets only the values,
    // not `kind`, and so judges PlateEndWidth without the 0.92.
    checkKgModel(driver, V);
    build3d::buildInSet("IVSYKGKT2", [&](std::string* missing) {
        return buildKgModel(kind, build3d::at(*origin, {0, 0, 0}), V, missing);
    });
}

}  // namespace

// A value that the model reads must be listed here to be handed over by the root. No large screw's
// values are listed, matching the count of 0 in the drivers below.
const std::initializer_list<int32_t> kKg2Model11Values{
    FlangeWidth,     HousingHeight,    HousingWidth, FlangeThickness, OriginHeight,  AxisHeight,    ShaftDiameter,
    PadTop,          PadWidth,         PadLength,    TotalLength,     PadFront,      PadRear,       RibBaseHeight,
    RibEnd,          RingPosition,     RibWidth,     ShaftEndLength,  PlateEndWidth, HousingLength, PlateTop,
    FlatDepth,       ScrewZ5,          ScrewZ6,      PadJoint,        ScrewRow1,     ScrewRow2,     ScrewRow3,
    ScrewRow4,       ScrewZ1,          ScrewZ2,      WebTop,          WebDepth,      RingFlag,      ScrewZ3,
    ScrewZ4,         RingValue1,       RingValue2,   RingValue3,      RingValue4,    RingValue6,    RingValue7,
    ScrewHeadHeight, ScrewHeadDiameter};
// The same values as for code 11 except ScrewHeadDiameter.
const std::initializer_list<int32_t> kKg2Model13Values{
    FlangeWidth,    HousingHeight, HousingWidth, FlangeThickness, OriginHeight,  AxisHeight,    ShaftDiameter,
    PadTop,         PadWidth,      PadLength,    TotalLength,     PadFront,      PadRear,       RibBaseHeight,
    RibEnd,         RingPosition,  RibWidth,     ShaftEndLength,  PlateEndWidth, HousingLength, PlateTop,
    FlatDepth,      ScrewZ5,       ScrewZ6,      PadJoint,        ScrewRow1,     ScrewRow2,     ScrewRow3,
    ScrewRow4,      ScrewZ1,       ScrewZ2,      WebTop,          WebDepth,      RingFlag,      ScrewZ3,
    ScrewZ4,        RingValue1,    RingValue2,   RingValue3,      RingValue4,    RingValue6,    RingValue7,
    ScrewHeadHeight};

void IVSYKGKT2_VIEW11(int32_t* origin, const Values& V) {
    kg2Drive("IVSYKGKT2_VIEW11", {"IVSYKGKT2_SOLID11", true, 0, plateEnd2, true, kg2Screws}, origin, V);
}

void IVSYKGKT2_VIEW13(int32_t* origin, const Values& V) {
    // Differs from code 11 only in the solid's name and the false flag.
    kg2Drive("IVSYKGKT2_VIEW13", {"IVSYKGKT2_SOLID13", false, 0, plateEnd2, true, kg2Screws}, origin, V);
}

}  // namespace tivrend::sy::kg
