// IVSYKGKT2: the root of the second KG housing, answering "IVSYKGKT2" and "IVSYKGKT2O" alike, and
// its hand-over to the view routines (view 4 is IVSYKGKT1's) and 3D drivers.
#include <cstdint>

#include "kg_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::kg {

namespace {

const KgRoutines kKg2Routines{{{{IVSYKGKT2_VIEW2, &kKg2View2Values},
                                {IVSYKGKT2_VIEW3, &kKg2View3Values},
                                {IVSYKGKT1_VIEW4, &kView4Values},
                                {IVSYKGKT2_VIEW5, &kKg2View5Values},
                                {IVSYKGKT2_VIEW6, &kKg2View6Values}}},
                              {IVSYKGKT2_VIEW11, &kKg2Model11Values},
                              {IVSYKGKT2_VIEW13, &kKg2Model13Values}};

bool kg2HandOver(const Request& r) { return kgHandOver(kKg2Routines, r); }

const Family kKg2Family{"IVSYKGKT2 ",         64,         {}, below<kgBelowOrigin>, below<kgFlangeEdge>,
                        bomAt<kgBelowOrigin>, kg2HandOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kKg2Family, control, values, texts, status);
}
