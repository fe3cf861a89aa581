// The KG housings (IVSYKGKT1, IVSYKGKT2): the names of their values, which the families share by
// element, and the routines of IVSYKGKT1 that the others call. A view routine takes the frame's
// line width W, line type F and origin O by address and the values it is handed, which are all it
// can read.
//
// Coordinates: x along the shaft from the housing's rear face (x = 0), y up, z across; the origin
// lies OriginHeight above the housing's bottom face, the shaft axis at AxisY = AxisHeight -
// OriginHeight.
#pragma once
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "build3d.h"
#include "face_outline.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

enum Value : int32_t {
    FlangeWidth = 11,
    HousingHeight = 12,
    HousingWidth = 13,
    FlangeThickness = 14,
    OriginHeight = 15,
    AxisHeight = 16,
    ShaftDiameter = 17,
    PadTop = 18,
    PadWidth = 19,
    PadLength = 20,
    TotalLength = 21,
    PadFront = 22,
    PadRear = 23,
    RibBaseHeight = 24,
    RibEnd = 25,
    RingPosition = 26,
    RibWidth = 27,
    FootWidth = 28,
    ShaftEndLength = 29,
    PlateEndWidth = 30,
    FootHeight = 31,
    HousingLength = 32,
    PlateTop = 33,
    FlatDepth = 34,
    ScrewZ5 = 35,
    ScrewZ6 = 36,
    PadJoint = 37,
    ScrewRow1 = 38,
    ScrewRow2 = 39,
    ScrewRow3 = 40,
    ScrewRow4 = 41,
    ScrewZ1 = 42,
    ScrewZ2 = 43,
    BigScrew1Depth = 44,
    BigScrew1Z = 45,
    WebTop = 46,
    WebDepth = 47,
    RingFlag = 48,
    ScrewZ3 = 49,
    ScrewZ4 = 50,
    BigScrew2Height = 51,
    BigScrew2Z = 52,
    BigScrewSize = 53,
    RingValue1 = 55,
    RingValue2 = 56,
    RingValue3 = 57,
    RingValue4 = 58,
    RingValue5 = 59,
    RingValue6 = 60,
    RingValue7 = 61,
    ScrewHeadHeight = 62,
    ScrewHeadDiameter = 63,
    CornerRadius = 64,
};

// The view routines and 3D drivers of a KG root, with the values each is handed.
struct KgRoutines {
    struct View {
        void (*draw)(int32_t* width, int32_t* font, int32_t* point, const Values& v);
        const std::initializer_list<int32_t>* values;
    };
    struct Model {
        void (*build)(int32_t* origin, const Values& v);
        const std::initializer_list<int32_t>* values;
    };
    std::array<View, 5> views;  // views 2 to 6
    Model model11, model13;
};

// The values of the list, copied from the root's: what a routine is handed.
Values handed(const Values& all, std::initializer_list<int32_t> list);

// The upper pad stands from the pads' joint up to its top: a top at or below the joint leaves no
// upper pad, and the lower pad's top at the joint is the pads' top (where the ring stands).
inline bool hasUpperPad(const Values& V) { return V(PadTop) > V(PadJoint); }
inline double padsTop(const Values& V) { return hasUpperPad(V) ? V(PadTop) : V(PadJoint); }
// The ring attachment (while RingFlag is on) stands on the pads' top at RingPosition: on the upper
// pad from its rear to its end, or on the lower pad to its front where there is no upper pad, its
// collar reaching onto that top. A place beyond the collar's reach would leave the ring in the air:
// every code goes without it then.
bool ringOffPads(const Values& V);
// The values with RingFlag cleared where the ring is off the pads (what the rules and routines see).
Values withRingOnPads(const Values& all);
// The models' note naming the ring attachment and its place where it is left out so.
void noteRingOffPads(const Values& V);
// The values the routines are handed: PadTop raised to the pads' top, so that the views that see
// the pads but not their joint (the side view from the rear) stop at the lower pad's top, and the
// ring attachment off where it is off the pads.
Values withPadsTop(const Values& all);

// The rib runs from the housing's front face V(32) to its end V(25): where the two meet there is no
// rib, and every code goes without it (the model's solid, the views' sloped edge, sides and foot).
inline bool hasRib(const Values& V) {
    return std::fabs(V(RibEnd) - V(HousingLength)) > 1e-6 * std::max(1.0, std::fabs(V(HousingLength)));
}
// The values every view is handed besides its own, for that check.
extern const std::initializer_list<int32_t> kRibValues;

// The values each routine of IVSYKGKT1 is handed.
extern const std::initializer_list<int32_t> kView2Values, kView3Values, kView4Values, kView5Values, kView6Values;
extern const std::initializer_list<int32_t> kModel11Values, kModel13Values;

// A screw head on the housing's front face: its point and the numbers of the values of its row
// (negative below the axis) and of its place across (negative to -z).
struct ScrewPlace {
    build3d::Vec at;
    int32_t row, across;
};
// The housing's front face, (y, z) from the origin: the eight-cornered section through the bottom,
// the flange zone and the top. A screw head not reaching onto it would stand in the air.
Outline housingFace(const Values& V);
// Whether a screw head at (y, z) from the origin reaches onto the housing's front face: the views draw
// only those the detailed model builds. The rows' heights above the axis AxisHeight - OriginHeight
// (rows 3 and 4 below it) and the places across are the ones the models take.
bool onHousingFace(const Values& V, double y, double z);
bool rowOnHousingFace(const Values& V, int row);
// The values every view is handed besides its own, for that check.
extern const std::initializer_list<int32_t> kFaceValues;
// The note of a screw head left out for its place off the front face.
std::string offFaceNote(const Values& V, int32_t row, int32_t across);

// What tells the KG models apart: the routine named in a refusal, the detailed model (screws) or
// the simplified one (housing lengthened), the large screw, the side plates' half width at the
// shaft end, the flattened shaft piece and the small screws' places on the front face.
struct KgModel {
    const char* routine;
    bool detailed;
    int bigScrews;  // 0, 1 (below the axis) or 2 (the second above it)
    double (*plateEndHalf)(const Values&);
    bool shaftPiece;
    std::vector<ScrewPlace> (*screws)(const Values&, double frontFace, double axisY);
};
// The model's group (solids left out that the kernel did not build, named in *missing).
int32_t buildKgModel(const KgModel& kind, int32_t P, const Values& V, std::string* missing);
// Refuses a rib wider than the shaft and side plates reaching below it.
void checkKgModel(const char* routine, const Values& V, double flatScale = 1.0);
// The same for IVSYKGKT3, on the values its type code (the first four characters of PartTexts(65))
// scales as its models read them.
void checkKg3Model(const char* routine, const Values& V, const char* typeCode, int32_t typeLength);
// IVSYKGKT1's side plates ending inside the web's side: their run from the housing's front face to
// where they cross it is a solid the model's size holds (the whole run is a rule of every KG family).
void checkKg1PlateRuns(const char* routine, const Values& V);
// The front face's eight small screws of IVSYKGKT2 and IVSYKGKT3: rows 4, 3 and 2 (-z), 1, 1, 2
// and 3 (+z), the rows 2 and 3 both at z = -ScrewZ4 and ScrewZ3.
std::vector<ScrewPlace> kg2Screws(const Values& V, double frontFace, double axisY);

// The side view from the front of both families: the housing's section, the routine's details,
// the ring, the screw heads end-on, the large screw when asked, the shaft circle.
// The details are polylines through points (x, y) from O.
using Polylines = std::vector<std::vector<std::array<double, 2>>>;
void kgFrontSideView(int32_t W, int32_t F, int32_t O, const Values& V, Polylines (*details)(const Values& V),
                     int bigScrews);

void IVSYKGKT1_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT1_VIEW3(int32_t* width, int32_t* font, int32_t* point, const Values& v);
// The left side view, which IVSYKGKT2 draws as well.
void IVSYKGKT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT1_VIEW5(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT1_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT1_VIEW11(int32_t* origin, const Values& v);
void IVSYKGKT1_VIEW13(int32_t* origin, const Values& v);

extern const std::initializer_list<int32_t> kKg2View2Values, kKg2View3Values, kKg2View5Values, kKg2View6Values;
extern const std::initializer_list<int32_t> kKg2Model11Values, kKg2Model13Values;
void IVSYKGKT2_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT2_VIEW3(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT2_VIEW5(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT2_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT2_VIEW11(int32_t* origin, const Values& v);
void IVSYKGKT2_VIEW13(int32_t* origin, const Values& v);

extern const std::initializer_list<int32_t> kKg3View2Values, kKg3View3Values, kKg3View5Values, kKg3View6Values;
extern const std::initializer_list<int32_t> kKg3Model11Values, kKg3Model13Values;
void IVSYKGKT3_VIEW2(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT3_VIEW3(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT3_VIEW5(int32_t* width, int32_t* font, int32_t* point, const Values& v);
void IVSYKGKT3_VIEW6(int32_t* width, int32_t* font, int32_t* point, const Values& v);
// The 3D drivers take the type code as well: the first four characters of PartTexts(65).
void IVSYKGKT3_VIEW11(int32_t* origin, const Values& v, const char* typeCode, int32_t typeLength);
void IVSYKGKT3_VIEW13(int32_t* origin, const Values& v, const char* typeCode, int32_t typeLength);

}  // namespace tivrend::sy::kg
