// IVSYKGKT1: the root of the KG housing with shaft, answering "IVSYKGKT1" and "IVSYKGKT1O" alike,
// and its hand-over to the view routines and 3D drivers. View 7 and others are not served.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "fillet_rules.h"
#include "kg_root.h"
#include "mriso13584w/entrypoints.h"
#include "ring_bolt_rules.h"
#include "root_frame.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::kg {

Values handed(const Values& all, std::initializer_list<int32_t> list) {
    Values v;
    for (int32_t k : list) v.set(k, all(k));
    return v;
}

bool ringOffPads(const Values& V) {
    if (V(RingFlag) == 0.0) return false;
    const double rear = V(23), end = hasUpperPad(V) ? V(23) + V(20) : V(22), collar = V(RingValue1) / 2;
    return !(V(RingPosition) > rear - collar && V(RingPosition) < end + collar);
}

Values withRingOnPads(const Values& all) {
    Values v = all;
    if (ringOffPads(all)) v.set(RingFlag, 0.0);
    return v;
}

void noteRingOffPads(const Values& V) {
    if (!ringOffPads(V)) return;
    const bool upper = hasUpperPad(V);
    const double rear = V(23), end = upper ? V(23) + V(20) : V(22);
    build3d::optionalPiece("the ring attachment",
                           "its place V(26) = " + Num(V(RingPosition)) + " lies off the " +
                               (upper ? "upper pad, from V(23) = " + Num(rear) + " to V(23) + V(20) = "
                                      : "lower pad, from V(23) = " + Num(rear) + " to V(22) = ") +
                               Num(end) + ", beyond its collar V(55)/2 = " + Num(V(RingValue1) / 2),
                           [] { return 0; });
}

Values withPadsTop(const Values& all) {
    Values v = withRingOnPads(all);
    v.set(PadTop, padsTop(all));
    return v;
}

bool kgHandOver(const KgRoutines& family, const Request& r) {
    int32_t p = r.point2d, w = r.width, f = r.font;
    const Values all = withPadsTop(r.v);
    if (r.view == 1) {
        noteRingOffPads(r.v);
        int32_t p0 = Origin3d();
        const KgRoutines::Model& model = r.mode == 1 ? family.model11 : family.model13;
        model.build(&p0, handed(all, *model.values));
        return true;
    }
    if (r.view < 2 || r.view > 6) return false;
    const KgRoutines::View& view = family.views[r.view - 2];
    Values values = handed(all, *view.values);
    for (int32_t k : kFaceValues) values.set(k, all(k));
    for (int32_t k : kRibValues) values.set(k, all(k));
    view.draw(&w, &f, &p, values);
    return true;
}

double kgBelowOrigin(const Request& r) { return -r.V(OriginHeight); }
double kgFlangeEdge(const Request& r) { return -r.V(FlangeWidth) * 0.5; }

namespace {
// The rules every KG family shares: the flange, pads and housing of some length in the views that
// draw them, the pads' heights and length in all, then the ring bolt's (only while the ring V(48) is on; in the front
// view its hole, about the ring's middle V(60) - V(57)/2, inside the ring and reaching the collar's line at V(59)) and
// the screw heads'.
const ValueRule kKgSharedRules[] = {
    {11, "the flange's width", '>', "0", InViews({6})},
    {19, "the pads", '>', "0", InViews({3})},
    {32, "the housing's length", '>', "0", InViews({3, 6})},
    // The top view rounds both ends of the pads' ends, V(19) wide: half the width leaves the second
    // fillet no line (the 2D routine fails), more crosses them. Every code refuses them, so that the
    // size has one answer.
    {64, "the fillets", '<', "V(19)/2"},
    // The pads stand on each other in every view and model: the lower pad from the web's top V(46)
    // up to the joint V(37) and from its rear V(23) to its front V(22), the upper pad from the joint
    // up to its top V(18). A lower pad of no height or length is not built (and the top view's
    // fillets find no line); an upper pad of none is left out in every code, the ring then
    // standing on the lower pad.
    {37, "the pads' joint", '>', "V(46)"},
    {22, "the lower pad's front", '>', "V(23)"},
};
const RingBoltRules kKgRing({55, 56, 57, 58, 59, 60, 61, 62, 63, 48}, kKgRingBoltViews);
}  // namespace

void checkKgRules(const char* family, const Request& r, std::span<const ValueRule> own) {
    // A ring attachment off the pads is left out (withRingOnPads): its own rules do not apply.
    const Values v = withRingOnPads(r.v);
    CheckValueRules(family, v, r.view, own);
    CheckValueRules(family, v, r.view, kKgSharedRules);
    // The web and the side plates run from the housing's front face V(32) to the shaft end's start
    // V(21) - V(29), carrying the pads beyond the face and the shaft end: of no length they are not
    // built, and a shaft end starting within the housing would leave the pads in the air over it.
    if (!(r.V(32) < r.V(21) - r.V(29)))
        Refuse(family, "the housing's length V(32) = " + Num(r.V(32)) +
                           " must be below V(21) - V(29) = " + Num(r.V(21) - r.V(29)) +
                           ": the web and side plates, which carry the pads beyond the housing's front face, run from "
                           "it to the shaft end's start");
    // The pads stand out of the housing's top: their top, V(18) above the axis at V(16) (or the
    // lower pad's V(37) where there is no upper pad), above the height V(12). The front view's
    // outline runs up the pads' rear from the housing's top to theirs and the side views stand the
    // pads on it; pads below it would be drawn cutting into the housing and the ring standing in it.
    const bool upper = hasUpperPad(r.v);
    const double padsAt = r.V(16) + padsTop(r.v);
    if (!(r.V(12) < padsAt))
        Refuse(family, "the housing's height V(12) = " + Num(r.V(12)) + " must be below V(16) + V(" +
                           (upper ? "18" : "37") + ") = " + Num(padsAt) +
                           ": the pads' top must stand out of the housing's top (the ring attachment stands on it)");
    CheckValueRules(family, v, r.view, kKgRing.rules());
    kKgRing.checkRingStands(family, v);
    // The web and the side plates run from the housing's front face V(32) to the shaft end's start
    // V(21) - V(29): thinner than the model's size holds, they came out flat.
    RequireThickness(family, "the web and side plates' length V(21) - V(29) - V(32)", r.V(21) - r.V(29) - r.V(32),
                     "length V(21)", r.V(21));
    // The top view's pads stand out of the housing's front by V(23) + V(20) - V(32), a line
    // filleted at both ends; the upper pad's sides, V(20) long, are rounded at the rear and at the
    // end. Every code holds both, so that the size has one answer.
    refuseFilletTakingLine(family, "V(64)", r.V(64), "V(23) + V(20) - V(32)", r.V(23) + r.V(20) - r.V(32));
    requireFilletsWithin(family, 64, r.V(64), "V(20)/2", r.V(20) / 2,
                         "they round both ends of the upper pad's sides and would cross");
}

namespace {

const KgRoutines kKg1Routines{{{{IVSYKGKT1_VIEW2, &kView2Values},
                                {IVSYKGKT1_VIEW3, &kView3Values},
                                {IVSYKGKT1_VIEW4, &kView4Values},
                                {IVSYKGKT1_VIEW5, &kView5Values},
                                {IVSYKGKT1_VIEW6, &kView6Values}}},
                              {IVSYKGKT1_VIEW11, &kModel11Values},
                              {IVSYKGKT1_VIEW13, &kModel13Values}};

// What the values keep for the views and models to close, each rule in the views whose drawing or
// building it concerns: the ring attachment's collar inside the ring, its hole inside the collar,
// the ring below twice its top and its wire below a quarter of it, all while the ring is on (V(48));
// and the pieces of some size.
const ValueRule kKg1Rules[] = {
    {11, "the flange's width", '>', "0.001", InViews({1})},   {12, "the housing's height", '>', "0", InViews({1})},
    {17, "the shaft", '>', "0", InViews({3, 4, 5, 6})},       {19, "the pads' width", '>', "0.001", InViews({1})},
    {20, "the pads' length", '>', "0.001", InViews({1})},     {27, "the rib", '>', "0.001", InViews({1})},
    {23, "the pads' rear", '>', "0", InViews({2})},           {29, "the shaft end", '>', "0.001", InViews({1})},
    {32, "the housing's length", '>', "0.001", InViews({1})}, {29, "the shaft end's length", '>', "0", InViews({3, 6})},
    {53, "the large screw", '>', "0", InViews({5})},          {53, "the large screw", '>', "0.001", InViews({1})},
};

bool kg1HandOver(const Request& r) {
    checkKgRules("IVSYKGKT1", r, kKg1Rules);
    // What the models need of the shaft end's rib and the side plates holds in every code.
    checkKgModel("IVSYKGKT1", withRingOnPads(r.v));
    checkKg1PlateRuns("IVSYKGKT1", r.v);
    return kgHandOver(kKg1Routines, r);
}

const Family kKg1Family{"IVSYKGKT1 ",         64,         {}, below<kgBelowOrigin>, below<kgFlangeEdge>,
                        bomAt<kgBelowOrigin>, kg1HandOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kKg1Family, control, values, texts, status);
}
