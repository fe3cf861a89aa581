// IVTEFU2KT: the family's root and its hand-over to the view routines and 3D drivers.
#include <cstdint>

#include "ivtefu2kt.h"
#include "mriso13584w/entrypoints.h"
#include "te_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::te {

namespace {

Fu2Values3d values3d(double* v) {
    return {v + 11, v + 12, v + 13, v + 14, v + 15, v + 16, v + 18, v + 19, v + 20, v + 21, v + 22,
            v + 23, v + 25, v + 26, v + 27, v + 29, v + 30, v + 31, v + 32, v + 33, v + 34, v + 35,
            v + 37, v + 38, v + 39, v + 40, v + 41, v + 42, v + 43, v + 44, v + 45, v + 46, v + 47};
}

int32_t origin3d() {
    int32_t cad = 0;
    double zero = 0;
    return PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
}

bool handOver(const Request& r) {
    Request c = r;  // the routines take their values by address
    double* v = c.v.data();
    int32_t p = c.point2d, w = c.width, f = c.font, view = c.view;
    switch (c.view) {
    case 1: {
        int32_t p3 = origin3d();
        if (c.mode == 1)
            IVTEFU2KT_VIEW11(&p3, values3d(v));
        else
            IVTEFU2KT_VIEW13(&p3, values3d(v));
        return true;
    }
    case 2:
        IVTEFU2KT_VIEW2(&p, &w, &f, v + 12, v + 13, v + 14, v + 17, v + 18, v + 19, v + 20, v + 21, v + 22, v + 23,
                        v + 25, v + 28, v + 29, v + 33, v + 34, v + 35, v + 40, v + 41, v + 42, v + 43, v + 44,
                        v + 45, v + 46, v + 47);
        return true;
    case 3:
    case 6:
        IVTEFU2KT_VIEW36(&p, &w, &f, &view, v + 13, v + 14, v + 16, v + 17, v + 18, v + 19, v + 20, v + 21, v + 22,
                         v + 23, v + 25, v + 29, v + 31, v + 37, v + 38, v + 39, v + 40, v + 42, v + 43, v + 44,
                         v + 46, v + 47);
        return true;
    case 4:
    case 5:
        IVTEFU2KT_VIEW45(&p, &w, &f, &view, v + 11, v + 12, v + 13, v + 14, v + 15, v + 18, v + 21, v + 22, v + 23,
                         v + 26, v + 27, v + 30, v + 31, v + 32, v + 33, v + 34, v + 35, v + 37, v + 38, v + 39,
                         v + 40, v + 41, v + 45, v + 47);
        return true;
    default:  // view 7 and every other view number
        return false;
    }
}

double axisHeight(const Request& r) { return r.V(45); }
double ribEnd(const Request& r) { return r.V(25); }
double belowAxis(const Request& r) { return -r.V(45); }

const Family kFamily{"IVTEFU2KT ", 47, {24, 36}, axisHeight, ribEnd, belowAxis, handOver};

}  // namespace

}  // namespace tivrend::te

void IVTEFU2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kFamily, control, values, texts, status);
}
