// IVSYKGKT2: the root of the second KG housing, answering "IVSYKGKT2" and "IVSYKGKT2O" alike, and
// its hand-over to the view routines (view 4 is IVSYKGKT1's) and 3D drivers.
#include <cstdint>
#include <string>

#include "kg_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::kg {

namespace {

const KgRoutines kKg2Routines{{{{IVSYKGKT2_VIEW2, &kKg2View2Values},
                                {IVSYKGKT2_VIEW3, &kKg2View3Values},
                                {IVSYKGKT1_VIEW4, &kView4Values},
                                {IVSYKGKT2_VIEW5, &kKg2View5Values},
                                {IVSYKGKT2_VIEW6, &kKg2View6Values}}},
                              {IVSYKGKT2_VIEW11, &kKg2Model11Values},
                              {IVSYKGKT2_VIEW13, &kKg2Model13Values}};

// What the values keep for the views and models to close: the pieces of some size and the
// flattened shaft piece of some length.
const ValueRule kKg2Rules[] = {
    {11, "the flange's width", '>', "0.001", InViews({1})},   {12, "the housing's height", '>', "0", InViews({1})},
    {16, "the axis's height", '>', "0.001", InViews({2})},    {17, "the shaft", '>', "0", InViews({4, 5})},
    {18, "the pads' top", '>', "0.001", InViews({2})},        {19, "the pads' width", '>', "0.001", InViews({1})},
    {20, "the pads' length", '>', "0.001", InViews({1})},     {27, "the rib", '>', "0.001", InViews({1})},
    {23, "the pads' rear", '>', "0", InViews({2})},           {29, "the shaft end", '>', "0.001", InViews({1})},
    {32, "the housing's length", '>', "0.001", InViews({1})}, {37, "the pads' joint", '>', "0.001", InViews({2})},
    {53, "the large screw", '>', "0", InViews({5})},
};

bool kg2HandOver(const Request& r) {
    checkKgRules("IVSYKGKT2", r, kKg2Rules);
    // What the models need of the shaft end's rib and the side plates holds in every code.
    checkKgModel("IVSYKGKT2", withRingOnPads(r.v));
    return kgHandOver(kKg2Routines, r);
}

const Family kKg2Family{"IVSYKGKT2 ",         64,         {}, below<kgBelowOrigin>, below<kgFlangeEdge>,
                        bomAt<kgBelowOrigin>, kg2HandOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kKg2Family, control, values, texts, status);
}
