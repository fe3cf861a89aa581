// The 3D models of both VS families share their styles and fittings: the profile solids in the
// body's style, the socket heads, cylinders and the ring attachment in the fittings' style; and
// the models of IVSYVS1KT with their drivers. The detailed model adds eleven socket heads, the
// simplified one lengthens the housing by the small screws' head height instead.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "build3d.h"
#include "face_outline.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/shared3d.h"
#include "vs.h"

namespace tivrend::sy::vs {

using build3d::Vec;

namespace {

// Both style strings are built once, when the program loads, and are then only read. A call of
// surfaceStyle selects one of them for the solids made after it.
const std::string kBody = build3d::styleField("solid_surface_DeepSkyBlue4", 40);
const std::string kFittings = build3d::styleField("solid_surface_Azure3", 40);

}  // namespace

void bodyStyle() { build3d::surfaceStyle(kBody); }

// Only records the solid under its name. The solid is an argument and so is already built when
// this runs, which is why bodyStyle() has to be called before the whole statement and could not be
// moved in here.
void VsModel::body(const char* name, int32_t solid) { solids.push_back({name, solid}); }

// Leaves the fittings' style set, so a body solid built afterwards needs bodyStyle() again. The
// point q is taken relative to P1, and the head is turned about that same point, so the turn
// changes its direction but not its place. The sizes are passed by address, which is why they are
// plain by-value parameters.
void VsModel::socketHead(Vec q, double D, double H, double s, double t, double R, double turn) {
    build3d::surfaceStyle(kFittings);
    int32_t at = build3d::at(P1, q);
    int32_t head = SLD_SOCKET_HEAD(&at, &D, &H, &s, &t, &R);
    build3d::rotate(head, at, turn, 0.0, 0.0);
    solids.push_back({"socket head", head});
}

void VsModel::cylinder(Vec q, double D, double L, double turn) {
    build3d::surfaceStyle(kFittings);
    int32_t at = build3d::at(P1, q);
    int32_t c = CYL_DIAMETER_GEN(&at, &D, &L);
    build3d::rotate(c, at, turn, 0.0, 0.0);
    solids.push_back({"screw cylinder", c});
}

// The foot point carries the whole placement: unlike the socket heads and cylinders, the ring is
// not turned after it is built.
void VsModel::ring(Vec q, double Dc, double Dr, double a, double Ht, double d, double h) {
    build3d::surfaceStyle(kFittings);
    int32_t foot = build3d::at(P1, q);
    solids.push_back({"ring attachment", SLD_RING_TORUS(&foot, &Dc, &Dr, &a, &Ht, &d, &h)});
}

namespace {

using build3d::extrude;
using build3d::polygonSurface;

}  // namespace

// Corners are (y, z) pairs with y = 0 at half the block's height, running up the +z side and down
// the -z side. With BlockHeight 40, BlockBase 5, HousingHeight 60 and FlangeThickness 10, yb = -20
// - 5 = -25, yt = 35 and mid = 5, so the flange's corners lie at y = 0 and y = 10. buildVs1 writes
// the same eight corners for the solid; change both together, or the screw heads are judged
// against another face than the one built.
Outline vs1::housingFace(const Values& V) {
    using namespace vs1;
    const double yb = -0.5 * V(BlockHeight) - V(BlockBase), yt = yb + V(HousingHeight);
    const double hw = 0.5 * V(HousingWidth), fw = 0.5 * V(FlangeWidth);
    const double mid = yb + 0.5 * V(HousingHeight), ft = 0.5 * V(FlangeThickness);
    return {{yb, hw}, {mid - ft, fw}, {mid + ft, fw}, {yt, hw}, {yt, -hw}, {mid + ft, -fw}, {mid - ft, -fw}, {yb, -hw}};
}

// True as soon as one of the row's two heads reaches the face, so a true answer does not mean that
// both are drawn; buildVs1 tests each head by itself.
bool vs1::rowOnHousingFace(const Values& V, int row) {
    using namespace vs1;
    const Outline face = housingFace(V);
    const double r = 0.5 * V(ScrewHeadDiameter);
    // The second head of a row really sits at -V(k2). Testing it at +V(k2) gives the same answer
    // because the outline is symmetric in z; an asymmetric face would need the sign.
    auto on = [&](double y, int32_t k1, int32_t k2) {
        return onOutline(face, y, V(k1), r) || onOutline(face, y, V(k2), r);
    };
    // Rows 3 and 4 are stored as positive distances below the axis, hence the minus. Any number
    // other than 1 to 3 is answered as row 4.
    switch (row) {
    case 1: return on(V(ScrewRow1), ScrewZ1, ScrewZ2);
    case 2: return on(V(ScrewRow2), ScrewZ3, ScrewZ4);
    case 3: return on(-V(ScrewRow3), ScrewZ3, ScrewZ4);
    default: return on(-V(ScrewRow4), ScrewZ5, ScrewZ6);
    }
}

// Exactly the values that housingFace and rowOnHousingFace read. A further value read there
// belongs in this list too.
const std::initializer_list<int32_t> vs1::kFaceValues{
    vs1::FlangeWidth, vs1::HousingHeight,    vs1::HousingWidth, vs1::FlangeThickness, vs1::BlockHeight,
    vs1::BlockBase,   vs1::ScrewRow1,        vs1::ScrewRow2,    vs1::ScrewRow3,       vs1::ScrewRow4,
    vs1::ScrewZ1,     vs1::ScrewZ2,          vs1::ScrewZ3,      vs1::ScrewZ4,         vs1::ScrewZ5,
    vs1::ScrewZ6,     vs1::ScrewHeadDiameter};

namespace {

// Makes the flat profiles first, then turns them into solids and collects these in m.solids. x
// runs along the length from the housing's back at 0, y is up and z is across; the block, the lug
// and the small screws start from x = HousingLength.
int32_t buildVs1(const char* routine, bool detailed, int32_t P, const Values& V, std::string* missing) {
    using namespace vs1;
    VsModel m{build3d::at(P, {0, 0, 0}), {}};
    auto pt = [&m](double x, double y, double z) { return m.pt(x, y, z); };
    const double yb = -0.5 * V(BlockHeight) - V(BlockBase), yt = yb + V(HousingHeight);
    const double half = 0.5 * V(BlockHeight), hw = 0.5 * V(HousingWidth), fw = 0.5 * V(FlangeWidth);
    const double mid = yb + 0.5 * V(HousingHeight), ft = 0.5 * V(FlangeThickness);
    const double hl = V(HousingLength), tl = V(TotalLength), bp = V(BossPosition), bd = 0.5 * V(BossDiameter);
    const double be = 0.5 * V(BlockEndWidth), bw = 0.5 * V(BlockWidth), side = 0.5 * V(BlockSideHeight);
    const double yl = -half + V(LugBottom), lugMid = yl + 0.5 * V(LugHeight), lt = 0.5 * V(LugTopHeight);
    const double rw = 0.5 * V(RibWidth), bossTop = yb + V(BossHeight);

    const int32_t housing =
        polygonSurface({pt(0, yb, hw), pt(0, mid - ft, fw), pt(0, mid + ft, fw), pt(0, yt, hw), pt(0, yt, -hw),
                        pt(0, mid + ft, -fw), pt(0, mid - ft, -fw), pt(0, yb, -hw)});
    const int32_t block = polygonSurface({pt(hl, -half, -be), pt(hl, -half, be), pt(hl, -side, bw), pt(hl, side, bw),
                                          pt(hl, half, be), pt(hl, half, -be), pt(hl, side, -bw), pt(hl, -side, -bw)});
    // A lug whose outer face lies in the block's side (V(27) = V(17)/2) has no thickness: its
    // profile is a line, and the model goes without it.
    const bool lugStandsOut = std::fabs(V(LugOuterZ) - bw) >= kKernelTolerance;
    // The 0 stands for no profile. It never reaches extrude, because the same lugStandsOut guards
    // the solid below.
    const int32_t lug = lugStandsOut
                            ? polygonSurface({pt(hl, yl, bw), pt(hl, lugMid - lt, V(LugOuterZ)),
                                              pt(hl, lugMid + lt, V(LugOuterZ)), pt(hl, yl + V(LugHeight), bw)})
                            : 0;
    // The rib's upper corners lie RibBaseHeight above the block's bottom face, inside the block.
    const int32_t rib =
        vs1WithRib(V) ? polygonSurface({pt(hl, yb + V(RibBaseHeight), rw), pt(V(RibEnd), -half + V(RibBaseHeight), rw),
                                        pt(hl, -half + V(RibBaseHeight), rw)})
                      : 0;
    // The web starts 1.0 below the block's top face, inside the block. A web whose sloped edge has an
    // end within the housing's face V(36) stands out of the face only on one side of the edge's
    // crossing: its profile then starts halfway to the nearer end, inside the housing, which takes
    // the rest (the front view draws the outline that results).
    const double webFrom =
        V(WebEnd) < hl + kKernelTolerance || bp + bd < hl + kKernelTolerance ? 0.5 * std::min(V(WebEnd), bp + bd) : hl;
    // With HousingLength 50, WebEnd 40 and the boss's rim at 70, the web starts at 0.5 * 40 = 20;
    // with WebEnd 60 both ends lie beyond the face and it starts at 50.
    const int32_t web = polygonSurface(
        {pt(webFrom, half - 1.0, bd), pt(V(WebEnd), half - 1.0, bd), pt(bp + bd, yt, bd), pt(webFrom, yt, bd)});
    // Half a section, from the boss's axis outwards, to be revolved. With BossDiameter 30 and
    // RingValue1 20 the radius falls from 15 on the housing's top to 10 at bossTop, matching the
    // first ring diameter passed below.
    const int32_t boss = vs1WithBoss(V) ? polygonSurface({pt(bp, yt, 0), pt(bp + bd, yt, 0),
                                                          pt(bp + 0.5 * V(RingValue1), bossTop, 0), pt(bp, bossTop, 0)})
                                        : 0;
    // The rib's and the web's profiles lie at +half their width in z, so extruding them along D2
    // by the full width centres them on z = 0: a rib 8 wide runs from z = 4 to -4.
    const Vec D1{1, 0, 0}, D2{0, 0, -1}, D3{0, 1, 0};
    const int32_t bossAxis = build3d::axis(pt(bp, yt, 0), D3);

    bodyStyle();
    // With HousingLength 50 and heads 6 high the simplified housing is 56 long. The block, lug and
    // rib still start at 50, so they overlap the added piece.
    m.body("housing", extrude(housing, D1, detailed ? hl : hl + V(ScrewHeadHeight)));
    bodyStyle();
    m.body("block", extrude(block, D1, tl - hl));
    if (lugStandsOut) {
        bodyStyle();
        // Ends LugEndGap short of the block's end: with TotalLength 120, HousingLength 50 and a
        // gap of 10 it is 60 long and stops at x = 110.
        m.body("lug", extrude(lug, D1, tl - hl - V(LugEndGap)));
    } else {
        build3d::optionalPiece("the lug", "V(27) = V(17)/2: no thickness", [] { return 0; });
    }
    if (vs1WithRib(V)) {
        bodyStyle();
        m.body("rib", extrude(rib, D2, V(RibWidth)));
    } else {
        // RibEnd 45 with HousingLength 50 reports -5 and a rib within the housing; a difference
        // that is not negative is reported as no length. Nothing is added to m.solids.
        build3d::optionalPiece("the rib",
                               "V(29) - V(36) = " + Num(V(RibEnd) - hl) +
                                   (V(RibEnd) < hl ? ": the rib lies within the housing" : ": a rib of no length"),
                               [] { return 0; });
    }
    bodyStyle();
    m.body("web", extrude(web, D2, V(BossDiameter)));
    if (vs1WithBoss(V)) {
        bodyStyle();
        m.body("boss", build3d::revolve(boss, bossAxis));
    } else {
        build3d::optionalPiece("the boss",
                               "its height V(57) - V(12) = " + Num(V(BossHeight) - V(HousingHeight)) + ": none",
                               [] { return 0; });
    }
    if (detailed) {
        const double big = V(BigScrewSize);
        const Vec large[3] = {{hl - 0.5 * big, -V(BigScrew1Depth), V(BigScrew1Z)},
                              {hl - 0.5 * big, -half + V(BigScrew2Height), -V(BigScrew2Z)},
                              {tl - V(BigScrew3Gap), half - 0.5 * big, -V(BigScrew3Z)}};
        const double turns[3] = {180.0, 180.0, 270.0};
        // The other sizes follow from the head's diameter: 10 gives 6.5, 5, 1 and 0.5.
        for (int i = 0; i < 3; ++i) m.socketHead(large[i], big, 0.65 * big, 0.5 * big, 0.1 * big, 0.05 * big, turns[i]);
        const double D = V(ScrewHeadDiameter), H = V(ScrewHeadHeight);
        // Each head with the numbers of the values of its row (negative below the axis) and of its
        // place across (negative to -z).
        struct Small {
            Vec q;
            int32_t row, across;
        };
        // The signs in row and across serve the message only; the position comes from q. An
        // entry's signs must therefore be changed together with its coordinates.
        const Small small[8] = {{{hl, -V(ScrewRow4), V(ScrewZ5)}, -ScrewRow4, ScrewZ5},
                                {{hl, -V(ScrewRow4), -V(ScrewZ6)}, -ScrewRow4, -ScrewZ6},
                                {{hl, -V(ScrewRow3), -V(ScrewZ4)}, -ScrewRow3, -ScrewZ4},
                                {{hl, V(ScrewRow2), -V(ScrewZ4)}, ScrewRow2, -ScrewZ4},
                                {{hl, V(ScrewRow1), -V(ScrewZ2)}, ScrewRow1, -ScrewZ2},
                                {{hl, V(ScrewRow1), V(ScrewZ1)}, ScrewRow1, ScrewZ1},
                                {{hl, V(ScrewRow2), V(ScrewZ3)}, ScrewRow2, ScrewZ3},
                                {{hl, -V(ScrewRow3), V(ScrewZ3)}, -ScrewRow3, ScrewZ3}};
        // A head that does not reach onto the housing's front face would stand in the air.
        const Outline face = housingFace(V);
        auto value = [&V](int32_t k) { return "V(" + std::to_string(std::abs(k)) + ") = " + Num(V(std::abs(k))); };
        for (const Small& s : small) {
            // The radius is the one rowOnHousingFace uses, so a row it refuses gets neither of its
            // heads here.
            if (onOutline(face, s.q.y, s.q.z, 0.5 * D))
                m.socketHead(s.q, D, H, 0.5 * D, 0.5 * H, 0.05 * D, 180.0);
            else
                build3d::optionalPiece("a screw head",
                                       "its row " + value(s.row) + (s.row < 0 ? " below" : " above") + " the axis, " +
                                           value(s.across) + " across, does not reach onto the housing's front face",
                                       [] { return 0; });
        }
    }
    // The ring values are not passed in numerical order, and the seventh is doubled: 4 is handed
    // over as 8. The ring stands on bossTop even without a boss; with BossHeight equal to
    // HousingHeight that is the housing's top.
    m.ring({bp, bossTop, 0}, V(RingValue1), V(RingValue3), V(RingValue2), V(RingValue6), 2 * V(RingValue7),
           V(RingValue4));
    return build3d::gatherBuilt(routine, m.solids, missing);
}

}  // namespace

const std::initializer_list<int32_t> vs1::kModel13Values{
    FlangeWidth,   HousingHeight,   HousingWidth, FlangeThickness, BlockHeight,     BlockSideHeight, BlockWidth,
    BlockEndWidth, BlockBase,       RibWidth,     RibBaseHeight,   LugBottom,       LugHeight,       LugTopHeight,
    LugOuterZ,     TotalLength,     RibEnd,       LugEndGap,       BossDiameter,    BossPosition,    WebEnd,
    HousingLength, ScrewZ1,         ScrewZ2,      ScrewZ3,         ScrewZ4,         BigScrew2Z,      ScrewRow1,
    ScrewRow4,     ScrewRow2,       ScrewRow3,    BigScrew1Depth,  BigScrew1Z,      ScrewZ5,         ScrewZ6,
    BigScrewSize,  BigScrew2Height, BigScrew3Gap, BigScrew3Z,      BossHeight,      RingValue1,      RingValue2,
    RingValue3,    RingValue4,      RingValue6,   RingValue7,      ScrewHeadHeight, OriginOffset,    AxisDepth};
// Differs from the list above only by ScrewHeadDiameter, which buildVs1 reads for the detailed
// model alone.
const std::initializer_list<int32_t> vs1::kModel11Values{
    FlangeWidth,   HousingHeight,   HousingWidth, FlangeThickness, BlockHeight,     BlockSideHeight,   BlockWidth,
    BlockEndWidth, BlockBase,       RibWidth,     RibBaseHeight,   LugBottom,       LugHeight,         LugTopHeight,
    LugOuterZ,     TotalLength,     RibEnd,       LugEndGap,       BossDiameter,    BossPosition,      WebEnd,
    HousingLength, ScrewZ1,         ScrewZ2,      ScrewZ3,         ScrewZ4,         BigScrew2Z,        ScrewRow1,
    ScrewRow4,     ScrewRow2,       ScrewRow3,    BigScrew1Depth,  BigScrew1Z,      ScrewZ5,           ScrewZ6,
    BigScrewSize,  BigScrew2Height, BigScrew3Gap, BigScrew3Z,      BossHeight,      RingValue1,        RingValue2,
    RingValue3,    RingValue4,      RingValue6,   RingValue7,      ScrewHeadHeight, ScrewHeadDiameter, OriginOffset,
    AxisDepth};

// The origin is read inside the callback, so the pointer must be valid while buildInSet runs. Both
// views use the same set name and differ in the routine name and the detail flag.
void IVSYVS1KT_VIEW11(int32_t* origin, const Values& V) {
    build3d::buildInSet("IVSYVS1KT", [&](std::string* missing) {
        return buildVs1("IVSYVS1KT_SOLID11", true, build3d::at(*origin, {0, 0, 0}), V, missing);
    });
}

void IVSYVS1KT_VIEW13(int32_t* origin, const Values& V) {
    build3d::buildInSet("IVSYVS1KT", [&](std::string* missing) {
        return buildVs1("IVSYVS1KT_SOLID13", false, build3d::at(*origin, {0, 0, 0}), V, missing);
    });
}

}  // namespace tivrend::sy::vs
