// The 3D models of the KG families and the drivers of IVSYKGKT1: both models build the housing,
// the shaft end, the rib, the pads, the web and the side plates from profiles (IVSYKGKT2 also the
// flattened shaft piece); the detailed model adds the socket-head screws of the front face, the
// simplified one lengthens the housing by the screw heads' height. The ring attachment stands on
// the upper pad when RingFlag is not 0.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "build3d.h"
#include "cad_flag.h"
#include "face_outline.h"
#include "kg.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::sy::kg {

using tivrend::build3d::Vec;

namespace {

using namespace tivrend::build3d;

const std::string kBody = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kFittings = build3d::styleField("solid_surface_Azure3", 40);

int32_t socketHead(int32_t P1, Vec at, double D, double H, double s, double t, double R) {
    surfaceStyle(kFittings);
    int32_t q = build3d::at(P1, at);
    int32_t head = SLD_SOCKET_HEAD(&q, &D, &H, &s, &t, &R);
    double half = 180.0, zero = 0.0;
    ROTATE_ENT(&head, &q, &half, &zero, &zero);
    return head;
}

struct Model {
    std::vector<Built> solids;
    void add(const char* name, int32_t id) { solids.push_back({name, id}); }
};

}  // namespace

// The models of both KG families: the housing, shaft end, rib, pads, web and side plates from
// profiles, the family's flattened shaft piece, the screws of the detailed model, the ring.
int32_t buildKgModel(const KgModel& kind, int32_t P, const Values& V, std::string* missing) {
    const double a = V(AxisHeight) - V(OriginHeight), s = V(TotalLength) - V(ShaftEndLength);
    const double half = V(ShaftDiameter) * 0.5, rw = V(RibWidth) * 0.5, k = std::sqrt(half * half - rw * rw);
    const double oh = V(OriginHeight), hh = V(HousingHeight), hw = V(HousingWidth) * 0.5, fw = V(FlangeWidth) * 0.5;
    const double ft = V(FlangeThickness) * 0.5, hl = V(HousingLength), pw = V(PadWidth) * 0.5;
    const double top = a + V(PlateTop), plateEnd = kind.plateEndHalf(V);
    const int32_t P1 = at(P, {0, 0, 0});
    auto pt = [P1](double x, double y, double z) { return at(P1, {x, y, z}); };

    const int32_t housing = polygonSurface(
        {pt(0, -oh, hw), pt(0, hh * 0.5 - ft - oh, fw), pt(0, hh * 0.5 + ft - oh, fw), pt(0, hh - oh, hw),
         pt(0, hh - oh, -hw), pt(0, hh * 0.5 + ft - oh, -fw), pt(0, hh * 0.5 - ft - oh, -fw), pt(0, -oh, -hw)});
    const int32_t shaft =
        polygonSurface({pt(s, a, 0), pt(s, a, half), pt(V(TotalLength), a, half), pt(V(TotalLength), a, 0)});
    const int32_t rib = hasRib(V) ? polygonSurface({pt(hl, V(RibBaseHeight) - oh, rw), pt(V(RibEnd), a - k, rw),
                                                    pt(V(RibEnd), a - V(WebDepth), rw), pt(hl, a - V(WebDepth), rw)})
                                  : 0;
    // The lower pad stands on the housing's top, as the side views draw it: from the web's top, or
    // from the housing's top where that lies lower (the pad would float above the housing).
    const double padFoot = std::min(a + V(WebTop), hh - oh);
    const int32_t lowerPad =
        polygonSurface({pt(V(PadRear), padFoot, pw), pt(V(PadFront), padFoot, pw), pt(V(PadFront), a + V(PadJoint), pw),
                        pt(V(PadRear), a + V(PadJoint), pw)});
    const double padEnd = V(PadRear) + V(PadLength), padTop = a + padsTop(V);
    const int32_t upperPad = hasUpperPad(V) ? polygonSurface({pt(V(PadRear), padTop, pw), pt(padEnd, padTop, pw),
                                                              pt(padEnd, padTop, -pw), pt(V(PadRear), padTop, -pw)})
                                            : 0;
    const double wf = 0.3 * V(FlangeWidth), wt = a + V(WebTop);
    const int32_t web = polygonSurface({pt(hl, wt, -wf), pt(hl, wt, wf), pt(s, wt, wf), pt(s, wt, -wf)});
    // A plate ending inside the web's side (plateEnd below wf) crosses that side: the bit beyond the
    // crossing, thinner along x than the model's size holds, is none (the plate is the triangle
    // before it).
    const double crossing = plateEnd < wf ? hl + (s - hl) * (fw - wf) / (fw - plateEnd) : s;
    const bool thinBit = plateEnd < wf && !(s - crossing > kThinnestSolidShare * V(TotalLength));
    const int32_t plate =
        thinBit ? polygonSurface({pt(hl, top, wf), pt(hl, top, fw), pt(crossing, top, wf)})
                : polygonSurface({pt(hl, top, wf), pt(hl, top, fw), pt(s, top, plateEnd), pt(s, top, wf)});
    // The -z plate's profile: the +z plate's mirrored about the housing's middle line on its plane.
    const int32_t otherPlate = mirrored(plate, build3d::line(pt(0, top, 0), pt(1, top, 0)));
    // The shaft's section above its flat, FlatDepth below the axis, at the start of the shaft end.
    int32_t shaftPiece = 0;
    if (kind.shaftPiece) {
        const double sf = std::sqrt(half * half - V(FlatDepth) * V(FlatDepth));
        int32_t M8 = pt(s, a, 0), M49 = pt(s - 1.0, a, 0), M50 = pt(s, a + 1.0, 0);
        const int32_t Af = A2P_3_PNT(&M8, &M49, &M50, &cad);
        // A flat at the shaft's lowest line (V(34) = V(17)/2, the deepest the rules allow) has no
        // chord: the section is the whole circle.
        const bool chord = 2.0 * sf > 0.001;
        const int32_t M51 = chord ? pt(s, a - V(FlatDepth), sf) : 0, M52 = chord ? pt(s, a - V(FlatDepth), -sf) : 0;
        const int32_t g = build3d::openGroup();
        if (chord) {
            arc(half, M52, M51, Af, 0);
            build3d::line(M51, M52);
        } else {
            circle(half, Af, 0);
        }
        closeGroup();
        shaftPiece = surface(build3d::contour({g}));
    }

    const Vec D1{1, 0, 0}, D2{0, 0, -1}, D3{0, -1, 0};
    Model m;
    surfaceStyle(kBody);
    m.add("housing", extrude(housing, D1, kind.detailed ? hl : hl + V(ScrewHeadHeight)));
    surfaceStyle(kBody);
    m.add("shaft end", revolve(shaft, axis(pt(s, a, 0), D1)));
    if (hasRib(V)) {
        surfaceStyle(kBody);
        m.add("rib", extrude(rib, D2, V(RibWidth)));
    } else {
        optionalPiece("the rib", "its end V(25) = " + Num(V(RibEnd)) + " is the housing's end V(32): it has no length",
                      [] { return 0; });
    }
    surfaceStyle(kBody);
    m.add("lower pad", extrude(lowerPad, D2, V(PadWidth)));
    surfaceStyle(kBody);
    if (hasUpperPad(V)) {
        m.add("upper pad", extrude(upperPad, D3, V(PadTop) - V(PadJoint)));
    } else {
        optionalPiece("the upper pad", "its top V(18) is not above the pads' joint V(37) = " + Num(V(PadJoint)),
                      [] { return 0; });
    }
    auto ring = [&] {
        if (V(RingFlag) == 0.0) return;
        surfaceStyle(kFittings);
        int32_t foot = pt(V(RingPosition), padTop, 0);
        double Dc = V(RingValue1), Dr = V(RingValue3), ra = V(RingValue2), Ht = V(RingValue6);
        double d = 2 * V(RingValue7), h = V(RingValue4);
        m.add("ring attachment", SLD_RING_TORUS(&foot, &Dc, &Dr, &ra, &Ht, &d, &h));
    };
    auto webAndPlates = [&] {
        surfaceStyle(kBody);
        m.add("web", extrude(web, D3, V(WebTop) + V(WebDepth)));
        surfaceStyle(kBody);
        m.add("side plate +z", extrude(plate, D3, V(PlateTop) + V(FlatDepth)));
        surfaceStyle(kBody);
        m.add("side plate -z", extrude(otherPlate, D3, V(PlateTop) + V(FlatDepth)));
        if (kind.shaftPiece) {
            // From the shaft end's start back to three screw heads' heights past the housing's
            // front face: where the heads reach the shaft end, the piece has no length and is left out.
            const double length = V(TotalLength) - hl - V(ShaftEndLength) - 3.0 * V(ScrewHeadHeight);
            if (length > 0.001) {
                surfaceStyle(kBody);
                m.add("shaft piece", extrude(shaftPiece, {-1, 0, 0}, length));
            } else {
                optionalPiece("the shaft piece",
                              "V(32) + 3 V(62) = " + Num(hl + 3.0 * V(ScrewHeadHeight)) +
                                  " reaches the shaft end's start V(21) - V(29) = " + Num(s),
                              [] { return 0; });
            }
        }
    };
    if (kind.detailed) {
        ring();
        const double big = kind.bigScrews > 0 ? V(BigScrewSize) : 0.0;
        std::vector<Vec> bigAt;
        if (kind.bigScrews > 0) bigAt.push_back({hl - 0.5 * big, a - V(BigScrew1Depth), V(BigScrew1Z)});
        if (kind.bigScrews > 1) bigAt.push_back({hl - 0.5 * big, a + V(BigScrew2Height), -V(BigScrew2Z)});
        for (const Vec& q : bigAt)
            m.add("large screw", socketHead(P1, q, big, 0.65 * big, 0.5 * big, 0.1 * big, 0.05 * big));
        const double D = V(ScrewHeadDiameter), H = V(ScrewHeadHeight);
        const Outline face = housingFace(V);
        for (const ScrewPlace& q : kind.screws(V, hl, a)) {
            if (onOutline(face, q.at.y, q.at.z, 0.5 * D))
                m.add("small screw", socketHead(P1, q.at, D, H, 0.5 * D, 0.5 * H, 0.05 * D));
            else
                optionalPiece("a screw head", offFaceNote(V, q.row, q.across), [] { return 0; });
        }
        webAndPlates();
    } else {
        webAndPlates();
        ring();
    }
    return gatherBuilt(kind.routine, m.solids, missing);
}

// The shaft-end profile's rib and the side plates' bottom need the rib within the shaft and the
// plates' bottom above the shaft's lowest line; the ring attachment's eye, when there is one, a wire
// of some thickness.
void checkKgModel(const char* routine, const Values& V, double flatScale) {
    if (V(RingFlag) != 0.0 && !(V(RingValue7) > 0))
        Refuse(routine, "the ring's half wire V(" + std::to_string(RingValue7) + ") = " + Num(V(RingValue7)) +
                            " must be greater than 0 while the ring attachment is on (V(" + std::to_string(RingFlag) +
                            ") = " + Num(V(RingFlag)) + ")");
    const std::string shaft = "V(" + std::to_string(ShaftDiameter) + ")";
    if (!(V(RibWidth) <= V(ShaftDiameter)))
        Refuse(routine, "the rib V(" + std::to_string(RibWidth) + ") = " + Num(V(RibWidth)) +
                            " must be at most the shaft " + shaft + " = " + Num(V(ShaftDiameter)) +
                            ": the shaft end's profile holds it");
    if (!(V(FlatDepth) <= 0.5 * V(ShaftDiameter)))
        Refuse(routine, "the side plates' depth " + (flatScale == 1.0 ? "" : Num(flatScale) + " ") + "V(" +
                            std::to_string(FlatDepth) + ") = " + Num(V(FlatDepth)) + " must be at most " + shaft +
                            "/2 = " + Num(0.5 * V(ShaftDiameter)) +
                            ": the plates' bottom stays above the shaft's lowest line");
}

Outline housingFace(const Values& V) {
    const double oh = V(OriginHeight), hh = V(HousingHeight), hw = V(HousingWidth) * 0.5, fw = V(FlangeWidth) * 0.5;
    const double ft = V(FlangeThickness) * 0.5;
    return {{-oh, hw},      {hh * 0.5 - ft - oh, fw},  {hh * 0.5 + ft - oh, fw},  {hh - oh, hw},
            {hh - oh, -hw}, {hh * 0.5 + ft - oh, -fw}, {hh * 0.5 - ft - oh, -fw}, {-oh, -hw}};
}

bool onHousingFace(const Values& V, double y, double z) {
    return onOutline(housingFace(V), y, z, 0.5 * V(ScrewHeadDiameter));
}

bool rowOnHousingFace(const Values& V, int row) {
    const double a = V(AxisHeight) - V(OriginHeight);
    switch (row) {
    case 1: return onHousingFace(V, a + V(ScrewRow1), V(ScrewZ1)) || onHousingFace(V, a + V(ScrewRow1), V(ScrewZ2));
    case 2: return onHousingFace(V, a + V(ScrewRow2), V(ScrewZ3)) || onHousingFace(V, a + V(ScrewRow2), V(ScrewZ4));
    case 3: return onHousingFace(V, a - V(ScrewRow3), V(ScrewZ3)) || onHousingFace(V, a - V(ScrewRow3), V(ScrewZ4));
    default: return onHousingFace(V, a - V(ScrewRow4), V(ScrewZ5)) || onHousingFace(V, a - V(ScrewRow4), V(ScrewZ6));
    }
}

const std::initializer_list<int32_t> kFaceValues{
    FlangeWidth, HousingHeight, HousingWidth, FlangeThickness, OriginHeight,     AxisHeight,
    ScrewRow1,   ScrewRow2,     ScrewRow3,    ScrewRow4,       ScrewZ1,          ScrewZ2,
    ScrewZ3,     ScrewZ4,       ScrewZ5,      ScrewZ6,         ScrewHeadDiameter};
const std::initializer_list<int32_t> kRibValues{RibEnd, HousingLength};

std::string offFaceNote(const Values& V, int32_t row, int32_t across) {
    auto value = [&V](int32_t k) { return "V(" + std::to_string(std::abs(k)) + ") = " + Num(V(std::abs(k))); };
    return "its row " + value(row) + (row < 0 ? " below" : " above") + " the axis, " + value(across) +
           " across, does not reach onto the housing's front face";
}

std::vector<ScrewPlace> kg2Screws(const Values& V, double hl, double a) {
    return {{{hl, a - V(ScrewRow4), V(ScrewZ5)}, -ScrewRow4, ScrewZ5},
            {{hl, a - V(ScrewRow4), -V(ScrewZ6)}, -ScrewRow4, -ScrewZ6},
            {{hl, a - V(ScrewRow3), -V(ScrewZ4)}, -ScrewRow3, -ScrewZ4},
            {{hl, a + V(ScrewRow2), -V(ScrewZ4)}, ScrewRow2, -ScrewZ4},
            {{hl, a + V(ScrewRow1), -V(ScrewZ1)}, ScrewRow1, -ScrewZ1},
            {{hl, a + V(ScrewRow1), V(ScrewZ2)}, ScrewRow1, ScrewZ2},
            {{hl, a + V(ScrewRow2), V(ScrewZ3)}, ScrewRow2, ScrewZ3},
            {{hl, a - V(ScrewRow3), V(ScrewZ3)}, -ScrewRow3, ScrewZ3}};
}

namespace {

double plateEnd1(const Values& V) {
    const double w = V(PlateEndWidth) == V(ShaftDiameter) ? V(PlateEndWidth) * 0.95 : V(PlateEndWidth);
    return 0.5 * w;
}

// Rows 4, 3 (-z), 2 (-z), 1, 2 (+z), 3 (+z): the rows 2 and 3 at z = -ScrewZ3 and ScrewZ4, -ScrewZ4
// and ScrewZ3.
std::vector<ScrewPlace> screws1(const Values& V, double hl, double a) {
    return {{{hl, a - V(ScrewRow4), V(ScrewZ5)}, -ScrewRow4, ScrewZ5},
            {{hl, a - V(ScrewRow4), -V(ScrewZ6)}, -ScrewRow4, -ScrewZ6},
            {{hl, a - V(ScrewRow3), -V(ScrewZ4)}, -ScrewRow3, -ScrewZ4},
            {{hl, a + V(ScrewRow2), -V(ScrewZ3)}, ScrewRow2, -ScrewZ3},
            {{hl, a + V(ScrewRow1), -V(ScrewZ1)}, ScrewRow1, -ScrewZ1},
            {{hl, a + V(ScrewRow1), V(ScrewZ2)}, ScrewRow1, ScrewZ2},
            {{hl, a + V(ScrewRow2), V(ScrewZ4)}, ScrewRow2, ScrewZ4},
            {{hl, a - V(ScrewRow3), V(ScrewZ3)}, -ScrewRow3, ScrewZ3}};
}

}  // namespace

const std::initializer_list<int32_t> kModel11Values{
    FlangeWidth, HousingHeight, HousingWidth, FlangeThickness, OriginHeight,     AxisHeight,    ShaftDiameter,
    PadTop,      PadWidth,      PadLength,    TotalLength,     PadFront,         PadRear,       RibBaseHeight,
    RibEnd,      RingPosition,  RibWidth,     ShaftEndLength,  PlateEndWidth,    HousingLength, PlateTop,
    FlatDepth,   ScrewZ5,       ScrewZ6,      PadJoint,        ScrewRow1,        ScrewRow2,     ScrewRow3,
    ScrewRow4,   ScrewZ1,       ScrewZ2,      BigScrew1Depth,  BigScrew1Z,       WebTop,        WebDepth,
    RingFlag,    ScrewZ3,       ScrewZ4,      BigScrewSize,    RingValue1,       RingValue2,    RingValue3,
    RingValue4,  RingValue6,    RingValue7,   ScrewHeadHeight, ScrewHeadDiameter};
const std::initializer_list<int32_t> kModel13Values{
    FlangeWidth, HousingHeight, HousingWidth, FlangeThickness, OriginHeight,  AxisHeight,    ShaftDiameter,
    PadTop,      PadWidth,      PadLength,    TotalLength,     PadFront,      PadRear,       RibBaseHeight,
    RibEnd,      RingPosition,  RibWidth,     ShaftEndLength,  PlateEndWidth, HousingLength, PlateTop,
    FlatDepth,   ScrewZ5,       ScrewZ6,      PadJoint,        ScrewRow1,     ScrewRow2,     ScrewRow3,
    ScrewRow4,   ScrewZ1,       ScrewZ2,      BigScrew1Depth,  BigScrew1Z,    WebTop,        WebDepth,
    RingFlag,    ScrewZ3,       ScrewZ4,      BigScrewSize,    RingValue1,    RingValue2,    RingValue3,
    RingValue4,  RingValue6,    RingValue7,   ScrewHeadHeight};

void checkKg1PlateRuns(const char* routine, const Values& V) {
    const double run = V(TotalLength) - V(ShaftEndLength) - V(HousingLength);
    const double fw = V(FlangeWidth) * 0.5, wf = 0.3 * V(FlangeWidth), pe = plateEnd1(V);
    if (pe < wf)
        RequireThickness(routine,
                         "the side plates' run from V(32) to where they cross the web's side 0.3 V(11), ending "
                         "inside it at V(30)/2 = " +
                             Num(pe) + ",",
                         run * (fw - wf) / (fw - pe), "length V(21)", V(TotalLength));
}

void IVSYKGKT1_VIEW11(int32_t* origin, const Values& V) {
    checkKgModel("IVSYKGKT1_VIEW11", V);
    buildInSet("IVSYKGKT1", [&](std::string* missing) {
        return buildKgModel({"IVSYKGKT1_SOLID11", true, 1, plateEnd1, false, screws1}, at(*origin, {0, 0, 0}), V,
                            missing);
    });
}

void IVSYKGKT1_VIEW13(int32_t* origin, const Values& V) {
    checkKgModel("IVSYKGKT1_VIEW13", V);
    buildInSet("IVSYKGKT1", [&](std::string* missing) {
        return buildKgModel({"IVSYKGKT1_SOLID13", false, 0, plateEnd1, false, screws1}, at(*origin, {0, 0, 0}), V,
                            missing);
    });
}

}  // namespace tivrend::sy::kg
