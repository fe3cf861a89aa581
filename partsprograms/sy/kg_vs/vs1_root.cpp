// IVSYVS1KT: the root of the VS housing with a block, answering "IVSYVS1KT". Its 2D set is named
// "IVSYVSKT" (the series' name without the digit), its 3D set "IVSYVS1KT". The front, rear and
// side views and the models are placed OriginOffset below the origin, at the block's centre; the
// top and bottom views at the origin. The view routines set and restore the hidden-line mode and
// the view value themselves.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fillet_rules.h"
#include "mriso13584w/entrypoints.h"
#include "ring_bolt_rules.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"
#include "vs.h"

namespace tivrend::sy::vs {

Values handedTo(const Values& all, std::initializer_list<int32_t> list) {
    Values v;
    for (int32_t k : list) v.set(k, all(k));
    return v;
}

bool vs1WithBoss(const Values& v) { return std::fabs(v(vs1::BossHeight) - v(vs1::HousingHeight)) > 0.001; }

bool vs1WithRib(const Values& v) {
    using namespace vs1;
    return v(RibEnd) - v(HousingLength) > std::max(0.005, 1e-4 * std::fabs(v(TotalLength)));
}

namespace {

// The values of a view that draws the screw heads: its own and those of the check whether each
// head stands on the housing's front face.
Values withFace(const Values& all, std::initializer_list<int32_t> list) {
    Values v = handedTo(all, list);
    for (int32_t k : vs1::kFaceValues) v.set(k, all(k));
    return v;
}

// What the values keep for the views and models to close, each rule in the views whose drawing or
// building it concerns: the pieces of some size; then the ring bolt's pieces and relations and the screw heads.
const ValueRule kVs1Rules[] = {
    {11, "the flange's width", '>', "0.001", InViews({1})},
    {11, "the flange's width", '>', "0", InViews({3, 4, 5, 6})},
    {12, "the housing's height", '>', "0", InViews({1})},
    {15, "the block's height", '>', "0", InViews({1})},
    {17, "the block's width", '>', "0.001", InViews({1})},
    {19, "the block's base", '>', "0.001", InViews({1})},
    {20, "the rib", '>', "0.001", InViews({1})},
    {21, "the foot's width", '>', "0", InViews({5})},
    {23, "the foot's height", '>', "0", InViews({5})},
    {28, "the overall length", '>', "0", InViews({2, 3, 6, 7})},
    {31, "the boss", '>', "0.001", InViews({1})},
    {31, "the boss", '>', "0", InViews({3})},
    {33, "the boss's position", '>', "0", InViews({1})},
    {36, "the housing's length", '>', "0.001", InViews({1})},
    {36, "the housing's length", '>', "0", InViews({3, 6})},
    {53, "the large screw heads", '>', "0.001", InViews({1})},
    {53, "the large screw heads", '>', "0", InViews({3, 5})},
    {57, "the boss's height", '>', "0", InViews({4, 5})},
};

const RingBoltRules kVs1Ring({58, 59, 60, 61, 62, 63, 64, 65, 66}, kVsRingBoltViews);

// A rib ending before the housing's face V(36) lies within the housing and is left out: it must lie
// within the housing's section there (its sides from V(22) above the housing's bottom to V(22) above
// the block's, its end behind the housing's rear face), or it would stand out of the housing.
void refuseVs1RibOutsideHousing(const Request& r) {
    using namespace vs1;
    if (!(r.V(RibEnd) < r.V(HousingLength)) || vs1WithRib(r.v)) return;
    if (r.V(RibEnd) < 0)
        Refuse("IVSYVS1KT", "the rib's end V(29) = " + Num(r.V(RibEnd)) +
                                " must not lie behind the housing's rear face (x = 0): a rib ending before the "
                                "housing's face V(36) = " +
                                Num(r.V(HousingLength)) + " lies within the housing");
    const double yb = -0.5 * r.V(BlockHeight) - r.V(BlockBase), rw = 0.5 * r.V(RibWidth);
    const Outline face = housingFace(r.v);
    const double tolerance = 1e-9 * std::max(1.0, r.V(HousingHeight));
    for (const double y : {yb + r.V(RibBaseHeight), -0.5 * r.V(BlockHeight) + r.V(RibBaseHeight)})
        if (!onOutline(face, y, rw, tolerance))
            Refuse("IVSYVS1KT", "the rib V(20) = " + Num(r.V(RibWidth)) + " ending at V(29) = " + Num(r.V(RibEnd)) +
                                    ", before the housing's face V(36) = " + Num(r.V(HousingLength)) +
                                    ", must lie within the housing's section, which its side at z = +-" + Num(rw) +
                                    ", y = " + Num(y) + " passes");
}

bool vs1HandOver(const Request& r) {
    CheckValueRules("IVSYVS1KT", r.v, r.view, kVs1Rules);
    CheckValueRules("IVSYVS1KT", r.v, r.view, kVs1Ring.rules());
    kVs1Ring.checkRingStands("IVSYVS1KT", r.v);
    // The web runs from the block's top V(19) + V(15) up to the housing's top V(12): a block rising
    // above the housing turns it upside down (the views drew it so, the models' web, begun 1.0
    // inside the block, came out of no height and was not built). Every code refuses it.
    if (r.V(12) - r.V(19) - r.V(15) < -kKernelTolerance)
        Refuse("IVSYVS1KT", "the block's top V(19) + V(15) = " + Num(r.V(19) + r.V(15)) +
                                " must not rise above the housing's top V(12) = " + Num(r.V(12)) +
                                ": the web stands between them");
    // The lug runs along the block's side from the housing's face V(36) to V(30) before the block's
    // end V(28): ending on the face it has no length (the model's was not built). Every code
    // refuses it.
    if (std::fabs(r.V(28) - r.V(30) - r.V(36)) <= kKernelTolerance)
        Refuse("IVSYVS1KT", "the lug's end V(28) - V(30) = " + Num(r.V(28) - r.V(30)) +
                                " must differ from the housing's face V(36) = " + Num(r.V(36)) +
                                " by more than 0.001: a lug of no length is not built");
    // The top and bottom views round the housing's front corner beside the lug's outer face by
    // V(32): a radius of exactly the flange's overhang, or of the lug's reach past the flange, leaves
    // the next fillet no line. Every code refuses it, so that the size has one answer.
    refuseFilletTakingLine("IVSYVS1KT", "V(32)", r.V(32), "V(11)/2 - V(27)", r.V(11) / 2 - r.V(27));
    refuseFilletTakingLine("IVSYVS1KT", "V(32)", r.V(32), "V(27) - V(11)/2", r.V(27) - r.V(11) / 2);
    refuseVs1RibOutsideHousing(r);
    using namespace vs1;
    int32_t w = r.width, f = r.font, view = r.view, mode = 0;
    double zero = 0, down = -r.V(OriginOffset);
    if (r.view == 1) {
        int32_t cad = 0;
        int32_t p0 = PNT_CARTESIAN_ABSOLUTE(&zero, &down, &zero, &cad);
        if (r.mode == 1)
            IVSYVS1KT_VIEW11(&p0, handedTo(r.v, kModel11Values));
        else
            IVSYVS1KT_VIEW13(&p0, handedTo(r.v, kModel13Values));
        return true;
    }
    if (r.view < 2 || r.view > 7) return false;
    int32_t O = r.point2d;
    int32_t R = PNTCRE(&O, &zero, &down, &zero, &mode);
    switch (r.view) {
    case 2: IVSYVS1KT_VIEW2(&w, &f, &R, withFace(r.v, kView2Values)); break;
    case 3:
    case 6: IVSYVS1KT_VIEW36(&w, &f, &O, &view, handedTo(r.v, kView36Values)); break;
    case 4:
    case 5: IVSYVS1KT_VIEW45(&w, &f, &R, &view, withFace(r.v, kView45Values)); break;
    default: IVSYVS1KT_VIEW7(&w, &f, &R, withFace(r.v, kView7Values));
    }
    return true;
}

// The records lie on the housing's bottom face below the origin; in the top and bottom views on
// the flange's edge.
double vs1BottomFace(const Request& r) {
    return -(0.5 * r.V(vs1::BlockHeight) + r.V(vs1::BlockBase) + r.V(vs1::OriginOffset));
}
double vs1FlangeEdge(const Request& r) { return -0.5 * r.V(vs1::FlangeWidth); }

const Family kVs1Family{"IVSYVSKT  ",         68,         {51, 52}, below<vs1BottomFace>, below<vs1FlangeEdge>,
                        bomAt<vs1BottomFace>, vs1HandOver};

}  // namespace

}  // namespace tivrend::sy::vs

void IVSYVS1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::vs::kVs1Family, control, values, texts, status);
}
