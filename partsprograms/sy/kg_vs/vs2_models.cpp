// IVSYVS2KT 3D: the drivers of view codes 11 and 13 and their models. Both build the housing, the
// block, the neck, the lug, the pad, the rib, the web and the boss from profiles and put the ring
// attachment on the boss's top; the detailed model has two socket heads, the simplified one two
// plain cylinders in their place.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "build3d.h"
#include "tivrend/values.h"
#include "vs.h"

namespace tivrend::sy::vs {

namespace {

using build3d::extrude;
using build3d::polygonSurface;
using build3d::Vec;

int32_t buildVs2(const char* routine, bool detailed, int32_t P, const Values& V, std::string* missing) {
    using namespace vs2;
    VsModel m{build3d::at(P, {0, 0, 0}), {}};
    auto pt = [&m](double x, double y, double z) { return m.pt(x, y, z); };
    const double yb = -0.5 * V(PadHeight) - V(PadBase), yt = yb + V(HousingHeight), yn = yb + V(BlockBase);
    const double yk = yn + V(BlockHeight), bd = 0.5 * V(BossDiameter), ys = yk - V(LugInnerZ) + bd;
    const double hw = 0.5 * V(HousingWidth), fw = 0.5 * V(FlangeWidth), ft = 0.5 * V(FlangeThickness);
    const double mid = yb + 0.5 * V(HousingHeight), hl = V(HousingLength), tl = V(TotalLength);
    const bool withNeck = vs2WithNeck(V);
    const double x0 = vs2BlockFront(V), bw = 0.5 * V(BlockWidth), bb = 0.5 * V(BlockBottomWidth);
    const double li = V(LugInnerZ), pi = V(PadInnerZ), ph = 0.5 * V(PadHeight), po = bw + V(PadOuterGap);
    const double yl = yb + V(LugBottom), ym = yl + V(LugHeight), rw = 0.5 * V(RibWidth), bp = V(BossPosition);
    // The boss narrows at 45 degrees from BossDiameter to RingValue1: a top as wide as its base or
    // wider leaves it no height (it would turn into the housing), and the ring attachment stands on
    // the housing's top.
    const bool withBoss = bd - 0.5 * V(RingValue1) > kKernelTolerance;
    const double bossTop = withBoss ? yt + bd - 0.5 * V(RingValue1) : yt;

    const int32_t housing =
        polygonSurface({pt(0, yb, hw), pt(0, mid - ft, fw), pt(0, mid + ft, fw), pt(0, yt, hw), pt(0, yt, -hw),
                        pt(0, mid + ft, -fw), pt(0, mid - ft, -fw), pt(0, yb, -hw)});
    const int32_t block = polygonSurface({pt(x0, yn, -bb), pt(x0, yn, bb), pt(x0, yn + V(ChamferHeight), bw),
                                          pt(x0, yk, bw), pt(x0, yk, -bw), pt(x0, yn + V(ChamferHeight), -bw)});
    // The neck's upper zone, as wide as the boss, stands LugInnerZ - BossDiameter/2 high on its lower
    // zone: a boss as wide as that zone or wider leaves it no height, and the neck is its lower zone.
    const int32_t neck = !withNeck ? 0
                         : ys < yk - kKernelTolerance
                             ? polygonSurface({pt(hl, yn, li), pt(hl, ys, li), pt(hl, ys, bd), pt(hl, yk, bd),
                                               pt(hl, yk, -bd), pt(hl, ys, -bd), pt(hl, ys, -pi), pt(hl, yn, -pi)})
                             : polygonSurface({pt(hl, yn, li), pt(hl, yk, li), pt(hl, yk, -pi), pt(hl, yn, -pi)});
    const int32_t lug = polygonSurface({pt(hl, yl, li), pt(hl, yl, fw), pt(hl, ym, fw), pt(hl, ym, li)});
    // A pad of no width (the neck's lower zone out to its outer face) is none.
    const bool withPad = pi < po;
    const int32_t pad =
        withPad ? polygonSurface({pt(hl, -ph, -po), pt(hl, -ph, -pi), pt(hl, ph, -pi), pt(hl, ph, -po)}) : 0;
    const bool withRib = vs2WithRib(V);
    const int32_t rib = withRib ? polygonSurface({pt(hl, yb, rw), pt(V(RibEnd), yn, rw), pt(hl, yn, rw)}) : 0;
    const bool webInside = vs2WebWithinHousing(V);
    const double drop = webInside ? 0 : vs2WebDrop(V, yt - yk), foot = vs2WebFoot(V, yt - yk);
    const bool withWeb = yt - yk > kKernelTolerance && !webInside;
    const int32_t web =
        !withWeb ? 0
        // Ending at the face or within the housing below a boss standing out of it, the web hangs from
        // the face under the boss.
        : !(V(WebEnd) > hl) ? polygonSurface({pt(hl, yk + foot, bd), pt(bp + bd, yt, bd), pt(hl, yt, bd)})
        : drop > 0          ? polygonSurface({pt(hl, yk, bd), pt(V(WebEnd), yk, bd), pt(hl, yt - drop, bd)})
                   : polygonSurface({pt(hl, yk, bd), pt(V(WebEnd), yk, bd), pt(bp + bd, yt, bd), pt(hl, yt, bd)});
    const int32_t boss = withBoss ? polygonSurface({pt(bp, yt, 0), pt(bp + bd, yt, 0),
                                                    pt(bp + 0.5 * V(RingValue1), bossTop, 0), pt(bp, bossTop, 0)})
                                  : 0;
    const Vec D1{1, 0, 0}, D2{0, 0, -1}, D3{0, 1, 0};
    const int32_t bossAxis = build3d::axis(pt(bp, yt, 0), D3);

    const double ahead = tl - hl - V(LugEndGap);
    const std::pair<const char*, std::pair<int32_t, double>> extrusions[] = {{"housing", {housing, hl}},
                                                                             {"block", {block, tl - x0}},
                                                                             {"neck", {neck, x0 - hl}},
                                                                             {"lug", {lug, ahead}},
                                                                             {"pad", {pad, ahead}}};
    for (const auto& [name, e] : extrusions) {
        if (std::string_view(name) == "neck" && !withNeck) {
            build3d::optionalPiece("the neck",
                                   "V(26) - V(33) - V(34) = " + Num(tl - V(BlockLength) - hl) +
                                       ": the block stands on the housing's face",
                                   [] { return 0; });
            continue;
        }
        if (std::string_view(name) == "pad" && !withPad) {
            build3d::optionalPiece("the pad",
                                   "the neck's lower zone V(35) = " + Num(pi) +
                                       " reaches its outer face V(16)/2 + V(44) = " + Num(po),
                                   [] { return 0; });
            continue;
        }
        bodyStyle();
        m.body(name, extrude(e.first, D1, e.second));
    }
    if (withRib) {
        bodyStyle();
        m.body("rib", extrude(rib, D2, V(RibWidth)));
    } else {
        build3d::optionalPiece("the rib",
                               "V(27) - V(34) = " + Num(V(RibEnd) - hl) +
                                   (V(RibEnd) < hl ? ": the rib lies within the housing" : ": a rib of no length"),
                               [] { return 0; });
    }
    // The web stands between the block's top and the housing's top: where the two are flush it has
    // no height, and the views draw none.
    if (withWeb) {
        bodyStyle();
        m.body("web", extrude(web, D2, V(BossDiameter)));
    } else {
        build3d::optionalPiece(
            "the web",
            webInside
                ? "V(32) - V(34) = " + Num(V(WebEnd) - hl) +
                      ": the web lies within the housing, the boss's front V(31) + V(29)/2 = " + Num(bp + bd) + " too"
                : "V(12) - V(19) - V(15) = " + Num(yt - yk) + ": the block's top reaches the housing's",
            [] { return 0; });
    }
    if (withBoss) {
        bodyStyle();
        m.body("boss", build3d::revolve(boss, bossAxis));
    } else {
        build3d::optionalPiece(
            "the boss",
            "its height (BossDiameter V(29) - RingValue1 V(47))/2 = " + Num(bd - 0.5 * V(RingValue1)) + ": none",
            [] { return 0; });
    }
    // The first large screw stands at the neck's step, at most at the block's top: a boss as wide as
    // the neck's lower zone or wider leaves the neck no step, and the screw stands on the block's top.
    const double big = V(BigScrewSize), x1 = tl - V(BigScrew1Gap), x2 = tl - V(BigScrew2Gap);
    const double step = std::min(ys, yk);
    if (detailed) {
        m.socketHead({x1, step - 0.5 * big, V(BigScrew1Z)}, big, 0.65 * big, 0.5 * big, 0.1 * big, 0.05 * big, -90.0);
        m.socketHead({x2, yn + 0.5 * big, -V(BigScrew2Z)}, big, 0.65 * big, 0.5 * big, 0.1 * big, 0.05 * big, 90.0);
    } else {
        m.cylinder({x1, step + 0.2 * big, V(BigScrew1Z)}, big, 0.65 * big, -90.0);
        m.cylinder({x2, yn - 0.2 * big, -V(BigScrew2Z)}, big, 0.65 * big, 90.0);
    }
    m.ring({bp, bossTop, 0}, V(RingValue1), V(RingValue3), V(RingValue2), V(RingValue6), 2 * V(RingValue7),
           V(RingValue4));
    return build3d::gatherBuilt(routine, m.solids, missing);
}

void drive(const char* model, bool detailed, int32_t* origin, const Values& V) {
    build3d::buildInSet("IVSYVS2KT", [&](std::string* missing) {
        return buildVs2(model, detailed, build3d::at(*origin, {0, 0, 0}), V, missing);
    });
}

}  // namespace

const std::initializer_list<int32_t> vs2::kModelValues{
    FlangeWidth,   HousingHeight, HousingWidth, FlangeThickness, BlockHeight,  BlockWidth,   BlockBottomWidth,
    ChamferHeight, BlockBase,     RibWidth,     LugBottom,       LugHeight,    PadBase,      PadHeight,
    TotalLength,   RibEnd,        LugEndGap,    BossDiameter,    BossPosition, WebEnd,       BlockLength,
    HousingLength, PadInnerZ,     LugInnerZ,    BigScrew2Z,      BigScrew2Gap, BigScrew1Gap, BigScrew1Z,
    BigScrewSize,  PadOuterGap,   RingValue1,   RingValue2,      RingValue3,   RingValue4,   RingValue6,
    RingValue7,    OriginOffset,  SpareValue};

void IVSYVS2KT_VIEW11(int32_t* origin, const Values& V) { drive("IVSYVS2KT_SOLID11", true, origin, V); }

void IVSYVS2KT_VIEW13(int32_t* origin, const Values& V) { drive("IVSYVS2KT_SOLID13", false, origin, V); }

bool vs2BossWithinHousing(const Values& V) {
    using namespace vs2;
    return !(V(BossPosition) + 0.5 * V(BossDiameter) > V(HousingLength));
}

bool vs2WebWithinHousing(const Values& V) {
    using namespace vs2;
    return vs2BossWithinHousing(V) && !(V(WebEnd) > V(HousingLength));
}

double vs2WebFoot(const Values& V, double height) {
    using namespace vs2;
    if (vs2BossWithinHousing(V) || V(WebEnd) > V(HousingLength)) return 0;
    const double front = V(BossPosition) + 0.5 * V(BossDiameter);
    return (V(HousingLength) - V(WebEnd)) / (front - V(WebEnd)) * height;
}

bool vs2WithNeck(const Values& V) {
    using namespace vs2;
    // The model's file holds the part to some hundred-thousandths of its size (and no finer than a
    // few thousandths): a shorter neck there would be flat.
    return V(TotalLength) - V(BlockLength) - V(HousingLength) > std::max(0.005, 1e-4 * std::fabs(V(TotalLength)));
}

bool vs2WithRib(const Values& V) {
    using namespace vs2;
    // As the neck: a shorter rib would be flat in the model's file. An end before the housing's face
    // turns the rib back into the housing (the root keeps it within the housing's section): there is
    // no rib to see.
    return V(RibEnd) - V(HousingLength) > std::max(0.005, 1e-4 * std::fabs(V(TotalLength)));
}

double vs2BlockFront(const Values& V) {
    using namespace vs2;
    return vs2WithNeck(V) ? V(TotalLength) - V(BlockLength) : V(HousingLength);
}

double vs2NeckFillets(const Values& V) {
    using namespace vs2;
    const double r = std::min(V(CornerRadius), 0.5 * (V(TotalLength) - V(BlockLength) - V(HousingLength)));
    return r < kVs2LeastStep ? 0 : r;
}

bool vs2PadBeyondFlange(const Values& V) {
    using namespace vs2;
    return 0.5 * V(BlockWidth) + V(PadOuterGap) > 0.5 * V(FlangeWidth);
}

double vs2WebDrop(const Values& V, double height) {
    using namespace vs2;
    if (!vs2BossWithinHousing(V)) return 0;
    const double front = V(BossPosition) + 0.5 * V(BossDiameter);
    return (V(HousingLength) - front) / (V(WebEnd) - front) * height;
}

}  // namespace tivrend::sy::vs
