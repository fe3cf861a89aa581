// IVSYKGKT3: the root of the third KG housing, answering "IVSYKGKT3" and "IVSYKGKT3O" alike. Its
// last value is PartTexts(65), the type code that the 3D models read; view 4 is IVSYKGKT1's.
#include <cstdint>

#include "kg_root.h"
#include "mriso13584w/entrypoints.h"
#include "root_frame.h"
#include "tivrend/checked.h"
#include "tivrend/family_roots.h"
#include "tivrend/value_rules.h"

namespace tivrend::sy::kg {

namespace {

constexpr int32_t kTypeCode = 65;

const KgRoutines kKg3Routines{{{{IVSYKGKT3_VIEW2, &kKg3View2Values},
                                {IVSYKGKT3_VIEW3, &kKg3View3Values},
                                {IVSYKGKT1_VIEW4, &kView4Values},
                                {IVSYKGKT3_VIEW5, &kKg3View5Values},
                                {IVSYKGKT3_VIEW6, &kKg3View6Values}}},
                              {nullptr, nullptr},  // the models take the type code as well: below
                              {nullptr, nullptr}};

const ValueRule kKg3Rules[] = {
    {11, "the flange's width", '>', "0.001", InViews({1})}, {12, "the housing's height", '>', "0", InViews({1})},
    {17, "the shaft", '>', "0", InViews({4, 5})},           {19, "the pads' width", '>', "0.001", InViews({1})},
    {20, "the pads' length", '>', "0.001", InViews({1})},   {27, "the rib", '>', "0.001", InViews({1})},
    {29, "the shaft end", '>', "0.001", InViews({1})},      {32, "the housing's length", '>', "0.001", InViews({1})},
    {53, "the large screw", '>', "0", InViews({5})},        {53, "the large screw", '>', "0.001", InViews({1})},
};

bool kg3HandOver(const Request& r) {
    checkKgRules("IVSYKGKT3", r, kKg3Rules);
    char typeCode[4];
    const char* text = PartTextAt(r.texts, kTypeCode);
    for (int i = 0; i < 4; ++i) typeCode[i] = text[i];
    // What the models need of the shaft end's rib and the side plates holds in every code.
    checkKg3Model("IVSYKGKT3", withRingOnPads(r.v), typeCode, 4);
    if (r.view != 1) return kgHandOver(kKg3Routines, r);
    noteRingOffPads(r.v);
    const Values all = withPadsTop(r.v);
    int32_t p0 = Origin3d();
    if (r.mode == 1)
        IVSYKGKT3_VIEW11(&p0, handed(all, kKg3Model11Values), typeCode, 4);
    else
        IVSYKGKT3_VIEW13(&p0, handed(all, kKg3Model13Values), typeCode, 4);
    return true;
}

const Family kKg3Family{"IVSYKGKT3 ",         kTypeCode,  {}, below<kgBelowOrigin>, below<kgFlangeEdge>,
                        bomAt<kgBelowOrigin>, kg3HandOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kKg3Family, control, values, texts, status);
}
