// IVTIGH3KT_SOLID13 and its driver IVTIGH3KT_VIEW13: the simplified model, fourteen solids in
// "solid_surface_deepskyblue4", each a planar profile in a placement of its own swept into a
// solid: the square plate, the two ribs and lugs, the drum, the two gussets notched by their
// cutters, the shaft sector, the two bosses, the corner gusset, the foot plate (with four foot
// holes for "5, 6, 8") and the tapered block. The model frame: the output axis along z, the plate
// from z = 0 back to z = -V27 about the mid-plane ZM = -V27/2, y up, the tapered block's face at
// x = XF = V102 - V46.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "build3d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_model_step.h"
#include "ivtigh3kt_models.h"
#include "ivtigh3kt_views.h"
#include "mriso13584w/entrypoints.h"
#include "ti_constants.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

namespace {

using build3d::SolidFrame;
using build3d::Vec;

}  // namespace

int32_t IVTIGH3KT_SOLID13(const Values& V, const char* variant, std::string* missing) {
    const ModelSteps step("solid_surface_deepskyblue4");
    auto extrude = [&step](const SolidFrame& f, int32_t surface, double sign, double depth) {
        return step.extrude(f, surface, sign, depth);
    };
    auto face = [](SolidFrame& f, const ProfilePoints& points, std::initializer_list<Curve> curves) {
        return ProfileFace(f, points, curves);
    };
    const double XF = V(102) - V(46), ZM = -V(27) / 2, set = kSingle0p1;
    const int32_t plate = SquarePlate(step, V);
    const int32_t ribPlus = RibPlus(step, V), ribMinus = RibMinus(step, V);
    const int32_t lugPlus = LugPlus(step, V), lugMinus = LugMinus(step, V);
    const int32_t drum = Drum(step, V);

    // Gussets hanging from y = V96 (frame x along z from the mid-plane, frame y along x), their
    // notch cutters (frame x along y, frame y along z from z = 0) extruded along -x.
    const double xi = XF - V(26);
    const bool gussets = GussetsHaveLength(V);
    const int32_t gussetPlus = gussets ? Gusset(step, V, 1) : 0;
    const double N = (V(74) / 2) / std::tan((45 - V(65) / 2) * kDegToRad), yc = V(107) - V(95);
    SolidFrame f8({0, 1, 0}, {1, 0, 0}, {xi + set, 0, 0});
    const int32_t cutterPlus =
        extrude(f8,
                face(f8, {{yc + V(74) / 2, ZM + V(66) / 2}, {yc, ZM + V(66) / 2 - N}, {yc - V(74) / 2, ZM + V(66) / 2}},
                     {{1, 3}, {2, 1}, {3, 2}}),
                -1, V(52));
    SolidFrame f9({0, 1, 0}, {1, 0, 0}, {xi + set, 0, 0});
    const int32_t cutterMinus =
        extrude(f9,
                face(f9, {{yc + V(74) / 2, ZM - V(66) / 2}, {yc, ZM - V(66) / 2 + N}, {yc - V(74) / 2, ZM - V(66) / 2}},
                     {{1, 3}, {2, 1}, {3, 2}}),
                -1, V(52));
    const int32_t notchedPlus = gussets ? step.difference(gussetPlus, cutterPlus) : 0;

    // Shaft sector: revolved by 150 degrees from +y towards +z.
    const double XS = V(99) - V(46);
    const bool sectors = SectorsStandOut(V);
    const int32_t sector = sectors ? ShaftSector(step, V, XS, 150.0) : 0;

    // The bosses, the corner gusset and the foot plate in planes across z (frame x, y = x, y).
    const double bossDepth = V(27) / 2 - V(28) / 2, YB = V(119) - V(95), XB = XF - V(78) - V(80);
    const double d58 = V(58) - V(57), h64 = V(64) / 2;
    SolidFrame f11({1, 0, 0}, {0, 0, 1}, {0, 0, ZM - V(28) / 2});
    // A boss whose straight part ends inside the tapered plate stands out from the plate's face
    // along its slanted sides alone.
    // One whose slanted sides meet before its end ends in the point where they meet.
    const std::vector<build3d::Planar> outlineMinus = {{xi, YB - h64},
                                                       {XB + d58, YB - h64},
                                                       {XB + V(63) / 2 - h64, YB + d58 - V(63) / 2},
                                                       {XB + V(63) / 2 - h64, YB - d58 + V(63) / 2},
                                                       {XB + d58, YB + h64},
                                                       {xi, YB + h64}};
    const std::optional<ProfilePoints> cutMinus = CutBossProfile(outlineMinus, xi);
    const std::vector<build3d::Planar> meetMinus = MeetingFace(MeetSlantedSides(outlineMinus, 2), xi);
    // A boss that would meet no part of the housing is left out, named.
    const BossesStand stand = BossesMeetHousing(V);
    if (!stand.minus) build3d::optionalPiece("the -z boss", BossOffNote(V, false), [] { return 0; });
    if (!stand.plus) build3d::optionalPiece("the +z boss", BossOffNote(V, true), [] { return 0; });
    const int32_t bossMinus = !stand.minus         ? 0
                              : !meetMinus.empty() ? extrude(f11, BossSurface(f11, meetMinus), -1, bossDepth)
                              : cutMinus
                                  ? extrude(f11, face(f11, *cutMinus, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), -1, bossDepth)
                                  : extrude(f11,
                                            face(f11,
                                                 {{XB + d58, YB - h64},
                                                  {XB + V(63) / 2 - h64, YB - d58 + V(63) / 2},
                                                  {XB + V(63) / 2 - h64, YB + d58 - V(63) / 2},
                                                  {xi, YB + h64},
                                                  {xi, YB - h64},
                                                  {XB + d58, YB + h64}},
                                                 {{3, 2}, {4, 5}, {1, 3}, {6, 4}, {2, 6}, {5, 1}}),
                                            -1, bossDepth);
    const int32_t corner = gussets ? CornerGusset(step, V) : 0;
    const double YC = -V(59) - V(101), XC = XF - V(58) + bossDepth;
    SolidFrame f13({1, 0, 0}, {0, 0, 1}, {0, 0, ZM + V(28) / 2});
    const std::vector<build3d::Planar> outlinePlus = {{xi, YC - h64},         {XF - V(57), YC - h64},
                                                      {XC, YC + d58 - h64},   {XC, YC - d58 + h64},
                                                      {XF - V(57), YC + h64}, {xi, YC + h64}};
    const std::optional<ProfilePoints> cutPlus = CutBossProfile(outlinePlus, xi);
    const std::vector<build3d::Planar> meetPlus = MeetingFace(MeetSlantedSides(outlinePlus, 2), xi);
    const int32_t bossPlus = !stand.plus         ? 0
                             : !meetPlus.empty() ? extrude(f13, BossSurface(f13, meetPlus), 1, bossDepth)
                             : cutPlus
                                 ? extrude(f13, face(f13, *cutPlus, {{1, 2}, {2, 3}, {3, 4}, {4, 1}}), 1, bossDepth)
                                 : extrude(f13,
                                           face(f13,
                                                {{XF - V(57), YC - h64},
                                                 {XC, YC - d58 + h64},
                                                 {xi, YC - h64},
                                                 {xi, YC + h64},
                                                 {XC, YC + d58 - h64},
                                                 {XF - V(57), YC + h64}},
                                                {{3, 1}, {5, 2}, {4, 3}, {1, 5}, {6, 4}, {2, 6}}),
                                           1, bossDepth);

    const double D = V(95) - V(12), W0 = V(28) - V(29) - V(46) + set;
    const double W1 = V(120) - V(28) / 2 + V(29) / 2 - set, W2 = V(120) + V(28) / 2 - V(29) / 2 + set;
    // The foot plate runs to the shaft sector's end XS - V26, which lies at the tapered plate's inner
    // face where the sector's axis V99 is the far end V102; a far end past the sector runs the plate
    // on to that face, or the tapered block, the ribs, the bosses and the gussets stand apart from it.
    const double RF = 3 / std::tan(kRad67p5), YR = V(60) - V(61) / 2 - V(101) - 1, xr = std::max(XS, XF) - V(26) + set;
    // The far arch's rounding ends on the plate's end where it runs past it.
    const auto farArch = FarArchTop(W2 + D, -V(95), D, xr);
    SolidFrame f14({1, 0, 0}, {0, 0, 1}, {0, 0, ZM + V(28) / 2});
    ProfilePoints foot14 = {{-V(46), -V(95)},
                            {xr, -V(12)},
                            {-V(45) / 2, V(97)},
                            {W1 - D, -V(12)},
                            {-V(45) / 2 + 3, YR - RF},
                            {-V(45) / 2 + RF * std::cos(kRad45), YR + RF * std::sin(kRad45)},
                            {W2 + D, -V(95)},
                            {-V(46), V(97)},
                            {W0 + D, -V(95)},
                            {W1 - D, -V(95)},
                            {W1, -V(95)},
                            {RF - V(45) / 2 - YR + V(96), V(96)},
                            {W0, -V(95)},
                            {W2, -V(95)},
                            {W0 + D, -V(12)},
                            {xr, V(96)},
                            {-V(45) / 2, YR - RF},
                            farArch};
    // A plate end on the far foot: the far arch and the level go, the end standing on the foot
    // (the curves left without length drop out).
    if (FarFootEndAt(V, xr) != FarFootEnd::pastLeg) foot14[1] = foot14[6] = foot14[13] = foot14[17] = {xr, -V(95)};
    const int32_t footFace = face(f14, foot14,
                                  {{8, 3},
                                   {11, 4, 10},
                                   {8, 1},
                                   {15, 13, 9},
                                   {15, 4},
                                   {6, 12},
                                   {18, 14, 7},
                                   {3, 17},
                                   {11, 14},
                                   {16, 12},
                                   {18, 2},
                                   {1, 13},
                                   {6, 17, 5},
                                   {2, 16}});
    int32_t foot = extrude(f14, footFace, -1, V(28));

    const int32_t gussetMinus = gussets ? Gusset(step, V, -1) : 0;
    const int32_t notchedMinus = gussets ? step.difference(gussetMinus, cutterMinus) : 0;

    if (withFootHoles(variant)) {
        std::vector<int32_t> holes;
        for (auto [x, z] : {std::pair{-V(18) / 2, ZM - V(29) / 2},
                            {V(18) / 2, ZM - V(29) / 2},
                            {-V(18) / 2, ZM + V(29) / 2},
                            {V(18) / 2, ZM + V(29) / 2}}) {
            SolidFrame fh({0, 0, 1}, {0, 1, 0}, {x, V(115) - V(95), z});
            const int32_t circle = build3d::surface(CircleContour(fh, V(121), 0, 0));
            holes.push_back(extrude(fh, circle, -1, V(115) + 0.5));
        }
        for (int32_t hole : holes) foot = step.difference(foot, hole, false);
    }

    // Tapered block: extruded along -x by V104 + V26.
    const int32_t block = TaperedBlockSolid(step, V, V(104) + V(26));

    // The values each piece is built from, named where the kernel does not build it.
    const auto kFootValues = {12, 18, 26, 27, 28, 29, 45, 46, 60, 61, 95, 96, 97, 99, 101, 115, 120, 121};
    std::vector<build3d::Built> solids = {
        {SizedBy(V, "square plate", {27, 45, 47}), plate},
        {SizedBy(V, "+z rib", {11, 26, 27, 46, 55, 60, 61, 62, 101, 102}), ribPlus},
        {SizedBy(V, "-z rib", {11, 26, 27, 46, 55, 60, 61, 62, 101, 102}), ribMinus},
        {"+z lug", lugPlus},
        {"-z lug", lugMinus},
        {SizedBy(V, "drum", {22, 27, 46, 48, 70, 76, 77}), drum},
        {SizedBy(V, "notched +z gusset", {26, 27, 46, 52, 65, 66, 74, 95, 96, 102, 107}), notchedPlus},
        {"shaft sector", sector},
        {SizedBy(V, "-z boss", {26, 27, 28, 46, 57, 58, 63, 64, 78, 80, 95, 102, 119}), bossMinus},
        {SizedBy(V, "corner gusset", {26, 27, 28, 46, 71, 96, 101, 102, 117}), corner},
        {SizedBy(V, "+z boss", {26, 27, 28, 46, 57, 58, 59, 64, 101, 102}), bossPlus},
        {SizedBy(V, "notched -z gusset", {26, 27, 46, 52, 65, 66, 74, 95, 96, 102, 107}), notchedMinus},
        {SizedBy(V, "foot plate", kFootValues), foot},
        {SizedBy(V, "tapered block", {11, 12, 13, 15, 16, 26, 27, 46, 102, 104}), block}};
    if (!sectors) std::erase_if(solids, [](const build3d::Built& b) { return b.name == "shaft sector"; });
    if (!stand.minus) std::erase_if(solids, [](const build3d::Built& b) { return b.name.starts_with("-z boss"); });
    if (!stand.plus) std::erase_if(solids, [](const build3d::Built& b) { return b.name.starts_with("+z boss"); });
    if (!gussets)
        std::erase_if(solids, [](const build3d::Built& b) {
            return b.name.starts_with("notched") || b.name.starts_with("corner gusset");
        });
    return build3d::gatherBuilt("IVTIGH3KT_SOLID13", solids, missing);
}

void IVTIGH3KT_VIEW13(const Values& V, const char* variant) {
    CheckTaperAngle("IVTIGH3KT_VIEW13", V(16));
    CheckNotchSlant("IVTIGH3KT_VIEW13", V(65));
    // The notch cutters run V(52) along the gussets: without a length they cut nothing and the
    // notched gussets are not built.
    if (!(V(52) > 0))
        Refuse("IVTIGH3KT_VIEW13", "the notch cutters' length V(52) = " + Num(V(52)) + " must be greater than 0");
    CheckRoundedCorners("IVTIGH3KT_VIEW13", V);
    NoteFootHolesLeftOut(V, variant);
    variant = FootHolesVariant(V, variant);
    // The foot plate's four holes V(121), V(18) apart across and V(29) along (holes at one place are
    // one hole), and the bosses V(64) high.
    if (withFootHoles(variant)) {
        RequireFeatureSize("IVTIGH3KT_SOLID13", "the foot holes", 121, V(121), 0.5, "their radius");
        if ((V(18) != 0 && !(V(121) < V(18))) || (V(29) != 0 && !(V(121) < V(29))))
            Refuse("IVTIGH3KT_SOLID13", "the foot holes V(121) = " + Num(V(121)) + " must lie apart, V(18) = " +
                                            Num(V(18)) + " across and V(29) = " + Num(V(29)) + " along");
    }
    RequireThickness("IVTIGH3KT_SOLID13", "the bosses' inner face V(64)", V(64), "square plate's side V(45)", V(45));
    std::string missing;
    int32_t group = IVTIGH3KT_SOLID13(V, variant, &missing);
    int32_t one = 1;
    if (group != 0) FIX_ENT(&one, &group);
    CLEAR_TDB();
    if (!missing.empty()) throw PartFault(missing);
}

}  // namespace tivrend::ti
