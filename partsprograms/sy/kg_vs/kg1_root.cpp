// IVSYKGKT1: the root of the KG housing with shaft, answering "IVSYKGKT1" and "IVSYKGKT1O" alike,
// and its hand-over to the view routines and 3D drivers. View 7 and others are not served.
#include <cstdint>

#include "kg_root.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::kg {

Values handed(const Values& all, std::initializer_list<int32_t> list) {
    Values v;
    for (int32_t k : list) v.set(k, all(k));
    return v;
}

bool kgHandOver(const KgRoutines& family, const Request& r) {
    int32_t p = r.point2d, w = r.width, f = r.font;
    if (r.view == 1) {
        int32_t cad = 0;
        double zero = 0;
        int32_t p0 = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
        const KgRoutines::Model& model = r.mode == 1 ? family.model11 : family.model13;
        model.build(&p0, handed(r.v, *model.values));
        return true;
    }
    if (r.view < 2 || r.view > 6) return false;
    const KgRoutines::View& view = family.views[r.view - 2];
    view.draw(&w, &f, &p, handed(r.v, *view.values));
    return true;
}

double kgBelowOrigin(const Request& r) { return -r.V(OriginHeight); }
double kgFlangeEdge(const Request& r) { return -r.V(FlangeWidth) * 0.5; }

namespace {

const KgRoutines kKg1Routines{{{{IVSYKGKT1_VIEW2, &kView2Values},
                                {IVSYKGKT1_VIEW3, &kView3Values},
                                {IVSYKGKT1_VIEW4, &kView4Values},
                                {IVSYKGKT1_VIEW5, &kView5Values},
                                {IVSYKGKT1_VIEW6, &kView6Values}}},
                              {IVSYKGKT1_VIEW11, &kModel11Values},
                              {IVSYKGKT1_VIEW13, &kModel13Values}};

bool kg1HandOver(const Request& r) { return kgHandOver(kKg1Routines, r); }

const Family kKg1Family{"IVSYKGKT1 ",         64,         {}, below<kgBelowOrigin>, below<kgFlangeEdge>,
                        bomAt<kgBelowOrigin>, kg1HandOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kKg1Family, control, values, texts, status);
}
