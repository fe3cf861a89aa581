// IVSYVS2KT: the root of the VS housing with a neck between housing and block, answering
// "IVSYVS2KT". Unlike IVSYVS1KT the root sets the hidden-line mode and the view value itself (the
// view value raised once for every accepted code, once more for the top and bottom views, both
// taken back at the close), turns the reference position for the bottom and rear views, and
// places the ring attachment and the screws' end views after the body.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#include "face_outline.h"
#include "fillet_rules.h"
#include "mriso13584w/entrypoints.h"
#include "ring_bolt_rules.h"
#include "sy_root.h"
#include "tessaron/entrypoints.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/value_rules.h"
#include "vs.h"

namespace tivrend::sy::vs {

namespace {

// A half turn of the reference position about x (angle 2) or y (angle 3), or back (-180).
void turn(int angle, double degrees) {
    int32_t none = 0;
    double values[6] = {0, 0, 0, 0, 0, 0};
    values[2 + angle] = degrees;
    REFPOS(&none, &none, &none, values);
}

void vs2RingFromFront(int32_t at, int32_t W, int32_t F, const Values& V) {
    using namespace vs2;
    double b = V(RingValue1), d = V(RingValue2), D = V(RingValue3), h = V(RingValue4), c = V(RingValue5),
           H = V(RingValue6);
    IVSYVS2KT_VIEW27(&at, &W, &F, &b, &d, &D, &h, &c, &H);
}

// The screw's end view: a hexagon across 0.85 x BigScrewSize in a circle of 1.1 x BigScrewSize.
void screwEndOn(int32_t at, int32_t W, int32_t F, const Values& V) {
    using namespace vs2;
    double D = 1.1 * V(BigScrewSize), D0 = 0.0, S = 0.85 * V(BigScrewSize);
    int32_t cross = 1, crossWidth = 2;
    HEX_END_VIEW(&D, &D0, &S, &at, &cross, &F, &W, &crossWidth);
}

// What the values keep for the views and models to close, each rule in the views whose drawing or
// building it concerns: the pieces of some size; then the ring bolt's pieces and relations.
const ValueRule kVs2Rules[] = {
    {11, "the flange's width", '>', "0.001", InViews({1, 3, 6})},
    {12, "the housing's height", '>', "0", InViews({1, 4, 5})},
    {15, "the block's height", '>', "0.001", InViews({1})},
    {16, "the block's width", '>', "0.001", InViews({1}), true},
    {16, "the block's width", '>', "0", InViews({4, 5})},
    {17, "the block's bottom width", '>', "0", InViews({4, 5})},
    {19, "the block's base", '>', "0.001", InViews({1})},
    {20, "the rib", '>', "0.001", InViews({1})},
    {22, "the lug's base", '>', "0", InViews({2, 7})},
    {23, "the lug's height", '>', "0.001", InViews({1})},
    {25, "the pad's height", '>', "0.001", InViews({1})},
    {29, "the boss", '>', "0", InViews({3})},
    {29, "the boss", '<', "V(16)", InViews({3, 6})},
    {33, "the block's length", '>', "0.001", InViews({1})},
    {33, "the block's length", '>', "0", InViews({2, 7})},
    {34, "the housing's length", '>', "0.001", InViews({1})},
    {34, "the housing's length", '>', "0", InViews({2, 3, 6, 7})},
    {42, "the large screw heads", '>', "0.001", InViews({1})},
    {42, "the large screw heads", '>', "0", InViews({3, 6})},
    // The neck's lower zone reaches at most to the pad's outer face V(16)/2 + V(44) (out to it, the
    // pad has no width and is left out); every code refuses it beyond.
    {35, "the neck's lower zone", '<', "V(16)/2 + V(44) + 0.001"},
};

const RingBoltRules kVs2Ring({47, 48, 49, 50, 51, 52, 53}, kVsRingBoltViews);

void refuseBlockOutsideHousing(const Request& r) {
    using namespace vs2;
    const double yb = -r.V(PadBase) - 0.5 * r.V(PadHeight), yt = yb + r.V(HousingHeight);
    const double mid = yb + 0.5 * r.V(HousingHeight), ft = 0.5 * r.V(FlangeThickness);
    const double hw = 0.5 * r.V(HousingWidth), fw = 0.5 * r.V(FlangeWidth);
    const double yn = yb + r.V(BlockBase), yk = yn + r.V(BlockHeight), yc = yn + r.V(ChamferHeight);
    const double bw = 0.5 * r.V(BlockWidth), bb = 0.5 * r.V(BlockBottomWidth);
    const Outline face{{hw, yb},  {fw, mid - ft},  {fw, mid + ft},  {hw, yt},
                       {-hw, yt}, {-fw, mid + ft}, {-fw, mid - ft}, {-hw, yb}};
    const double tolerance = 1e-9 * std::max(1.0, r.V(HousingHeight));
    for (const auto& [z, y] : {std::pair{bb, yn}, std::pair{bw, yc}, std::pair{bw, yk}})
        if (!onOutline(face, z, y, tolerance) || !onOutline(face, -z, y, tolerance))
            Refuse("IVSYVS2KT", "the block's front V(26) - V(33) = " + Num(r.V(TotalLength) - r.V(BlockLength)) +
                                    " reaches the housing's face V(34) = " + Num(r.V(HousingLength)) +
                                    " (no neck): the block's section (V(15) to V(19)) must lie within the housing's "
                                    "face, which its corner at z = +-" +
                                    Num(z) + ", y = " + Num(y) + " passes");
}

// A rib ending before the housing's face V(34) turns back into the housing and is left out: it must
// lie within the housing's section there (its sides within the housing's from its bottom up to the
// neck's, its end behind the housing's rear face), or it would stand out of the housing.
void refuseRibOutsideHousing(const Request& r) {
    using namespace vs2;
    if (!(r.V(RibEnd) < r.V(HousingLength)) || vs2WithRib(r.v)) return;
    const double yb = -r.V(PadBase) - 0.5 * r.V(PadHeight), yt = yb + r.V(HousingHeight);
    const double mid = yb + 0.5 * r.V(HousingHeight), ft = 0.5 * r.V(FlangeThickness);
    const double hw = 0.5 * r.V(HousingWidth), fw = 0.5 * r.V(FlangeWidth), rw = 0.5 * r.V(RibWidth);
    const double yn = yb + r.V(BlockBase);
    const Outline face{{hw, yb},  {fw, mid - ft},  {fw, mid + ft},  {hw, yt},
                       {-hw, yt}, {-fw, mid + ft}, {-fw, mid - ft}, {-hw, yb}};
    const double tolerance = 1e-9 * std::max(1.0, r.V(HousingHeight));
    if (r.V(RibEnd) < 0)
        Refuse("IVSYVS2KT", "the rib's end V(27) = " + Num(r.V(RibEnd)) +
                                " must not lie behind the housing's rear face (x = 0): a rib ending before the "
                                "housing's face V(34) = " +
                                Num(r.V(HousingLength)) + " lies within the housing");
    for (const double y : {yb, yn})
        if (!onOutline(face, rw, y, tolerance))
            Refuse("IVSYVS2KT", "the rib V(20) = " + Num(r.V(RibWidth)) + " ending at V(27) = " + Num(r.V(RibEnd)) +
                                    ", before the housing's face V(34) = " + Num(r.V(HousingLength)) +
                                    ", must lie within the housing's section, which its side at z = +-" + Num(rw) +
                                    ", y = " + Num(y) + " passes");
}

bool vs2HandOver(const Request& r) {
    CheckValueRules("IVSYVS2KT", r.v, r.view, kVs2Rules);
    // The neck runs from the housing's face to the block's front; of no length (or none, the block
    // reaching into the housing) it is left out, and the block stands on the face: its section must
    // lie within the housing's face, which holds the block's part within the housing (beyond the face
    // outline the block would stand out of the housing's sides, which no view draws). The lug stands
    // out from the neck's side or the block's, its bottom at the block's bottom (flush) or above: the
    // views 2 and 7 draw the block's front up from the block's bottom to the lug's. Every code holds
    // both, the side views too, so that a size has one answer.
    if (!vs2WithNeck(r.v)) refuseBlockOutsideHousing(r);
    refuseRibOutsideHousing(r);
    if (r.V(22) < r.V(19))
        Refuse("IVSYVS2KT", "the lug's base V(22) = " + Num(r.V(22)) + " must not lie below the block's base V(19) = " +
                                Num(r.V(19)) + ": the lug stands out from the neck, its bottom at the neck's or above");
    // Up to a total length of 60 the views fillet the neck's bottom to the housing's bottom corner,
    // which leaves a lug flush with it no corner of its own.
    if (r.V(22) == r.V(19) && !(r.V(26) > 60.0))
        Refuse("IVSYVS2KT", "the lug's base V(22) = " + Num(r.V(22)) + " must be above the block's base V(19) = " +
                                Num(r.V(19)) + " at the total length V(26) = " + Num(r.V(26)) +
                                ", 60 or less: the neck's bottom is filleted to the housing's bottom corner");
    CheckValueRules("IVSYVS2KT", r.v, r.view, kVs2Ring.rules());
    kVs2Ring.checkRingStands("IVSYVS2KT", r.v);
    // The web stands on the block's top V(19) + V(15) up to the housing's top V(12) (flush, it has
    // no height and is left out): a block rising above the housing turns it upside down.
    if (r.V(12) - r.V(19) - r.V(15) < -kKernelTolerance)
        Refuse("IVSYVS2KT", "the block's top V(19) + V(15) = " + Num(r.V(19) + r.V(15)) +
                                " must not rise above the housing's top V(12) = " + Num(r.V(12)) +
                                ": the web stands between them");
    // Lines the views fillet at both ends by V(37): the block's front face beside the web (views 3
    // and 6). Every code holds it, so that a size the views cannot round has one answer. (The block's
    // front between the lug's bottom and the neck's, views 2 and 7, and the neck's lines between the
    // housing's face and the block's front, views 2, 3, 6 and 7, take fillets of at most half their
    // length.)
    refuseFilletTakingLine("IVSYVS2KT", "V(37)", r.V(37), "(V(16) - V(29))/2", (r.V(16) - r.V(29)) / 2);
    // (The block's front beside the lug, V(16)/2 - V(36) long, is rounded at the block's side by V(37)
    // and at the lug's inner face by the neck's fillet; where the two would meet exactly, the top view
    // draws the second a little smaller, twice the kernel's least size, leaving a line between them.)
    requireFilletsWithin("IVSYVS2KT", 37, r.V(37), "(V(16) - V(29))/2", (r.V(16) - r.V(29)) / 2,
                         "they round the block's front face beside the web and would cross");
    using namespace vs2;
    int32_t w = r.width, f = r.font, view = r.view;
    const Values& V = r.v;
    double zero = 0, down = -V(OriginOffset);
    if (r.view == 1) {
        int32_t cad = 0;
        int32_t p0 = PNT_CARTESIAN_ABSOLUTE(&zero, &down, &zero, &cad);
        if (r.mode == 1)
            IVSYVS2KT_VIEW11(&p0, handedTo(V, kModelValues));
        else
            IVSYVS2KT_VIEW13(&p0, handedTo(V, kModelValues));
        return true;
    }
    if (r.view < 2 || r.view > 7) return false;
    int32_t O = r.point2d, mode = 0;
    auto pt = [&](double x, double y) { return PNTCRE(&O, &x, &y, &zero, &mode); };
    const double ya = -V(PadBase) - 0.5 * V(PadHeight) + V(BossHeight) - V(OriginOffset);
    int32_t R = pt(0, -V(OriginOffset));
    switch (r.view) {
    case 2:
        IVSYVS2KT_VIEW27_B(&w, &f, &R, &view, handedTo(V, kView27Values));
        vs2RingFromFront(pt(V(BossPosition), ya), w, f, V);
        break;
    case 7:
        turn(3, 180.0);
        IVSYVS2KT_VIEW27_B(&w, &f, &R, &view, handedTo(V, kView27Values));
        turn(3, -180.0);
        vs2RingFromFront(pt(-V(BossPosition), ya), w, f, V);  // unturned, at -BossPosition
        break;
    case 4:
    case 5: {
        IVSYVS2KT_VIEW45_B(&w, &f, &R, &view, handedTo(V, kView45Values), vs2WithRib(V),
                           vs2WebWithinHousing(V) ? -1.0
                                                  : vs2WebFoot(V, V(HousingHeight) - V(BlockBase) - V(BlockHeight)));
        int32_t at = pt(0, ya);
        double b = V(RingValue1), D = V(RingValue3), e = V(RingValue4), h = V(RingValue5), H = V(RingValue6),
               wv = V(RingValue7);
        IVSYVS2KT_VIEW45(&at, &w, &f, &b, &D, &e, &h, &H, &wv);
        break;
    }
    case 3: {
        IVSYVS2KT_VIEW3_B(&w, &f, &O, handedTo(V, kView3Values));
        RaiseViewValue(r);
        int32_t at = pt(V(BossPosition), 0);
        double D = V(RingValue1), L = V(RingValue3), c = V(RingValue7);
        IVSYVS2KT_VIEW3(&at, &w, &f, &D, &L, &c);
        screwEndOn(pt(V(TotalLength) - V(BigScrew1Gap), -V(BigScrew1Z)), w, f, V);
        break;
    }
    default:
        turn(2, 180.0);
        IVSYVS2KT_VIEW6(&w, &f, &O, handedTo(V, kView6Values));
        turn(2, -180.0);
        RaiseViewValue(r);
        screwEndOn(pt(V(TotalLength) - V(BigScrew2Gap), -V(BigScrew2Z)), w, f, V);
    }
    return true;
}

double vs2BottomFace(const Request& r) {
    return -(r.V(vs2::PadBase) + 0.5 * r.V(vs2::PadHeight) + r.V(vs2::OriginOffset));
}
double vs2FlangeEdge(const Request& r) { return -0.5 * r.V(vs2::FlangeWidth); }

const Family kVs2Family{"IVSYVS2KT ",         57,
                        {43, 54, 55},         below<vs2BottomFace>,
                        below<vs2FlangeEdge>, bomAt<vs2BottomFace>,
                        vs2HandOver,          HiddenLineSetUp::afterReferencePoint};

}  // namespace

}  // namespace tivrend::sy::vs

void IVSYVS2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::vs::kVs2Family, control, values, texts, status);
}
