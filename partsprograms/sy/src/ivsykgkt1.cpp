// IVSYKGKT1: the root of the KG housing with shaft, answering "IVSYKGKT1" and "IVSYKGKT1O" alike,
// and its hand-over to the view routines and 3D drivers. View 7 and others are not served.
#include <cstdint>

#include "kg.h"
#include "mriso13584w/entrypoints.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::kg {

Values handed(const Values& all, std::initializer_list<int32_t> list) {
    Values v;
    for (int32_t k : list) v.set(k, all(k));
    return v;
}

namespace {

bool handOver(const Request& r) {
    int32_t p = r.point2d, w = r.width, f = r.font;
    switch (r.view) {
    case 1: {
        int32_t cad = 0;
        double zero = 0;
        int32_t p0 = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
        if (r.mode == 1)
            IVSYKGKT1_VIEW11(&p0, handed(r.v, kModel11Values));
        else
            IVSYKGKT1_VIEW13(&p0, handed(r.v, kModel13Values));
        return true;
    }
    case 2: IVSYKGKT1_VIEW2(&w, &f, &p, handed(r.v, kView2Values)); return true;
    case 3: IVSYKGKT1_VIEW3(&w, &f, &p, handed(r.v, kView3Values)); return true;
    case 4: IVSYKGKT1_VIEW4(&w, &f, &p, handed(r.v, kView4Values)); return true;
    case 5: IVSYKGKT1_VIEW5(&w, &f, &p, handed(r.v, kView5Values)); return true;
    case 6: IVSYKGKT1_VIEW6(&w, &f, &p, handed(r.v, kView6Values)); return true;
    default: return false;
    }
}

// The records lie on the bottom face below the origin, in the top and bottom views on the
// flange's edge.
double belowOrigin(const Request& r) { return -r.V(OriginHeight); }
double flangeEdge(const Request& r) { return -r.V(FlangeWidth) * 0.5; }

const Family kFamily{"IVSYKGKT1 ", 64, {}, below<belowOrigin>, below<flangeEdge>, bomAt<belowOrigin>, handOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kFamily, control, values, texts, status);
}
