// IVTEAN1KT: the root of the flange-mounted gear unit and its hand-over to the view routines and
// 3D drivers.
#include <cstdint>

#include "ivtean1kt.h"
#include "mriso13584w/entrypoints.h"
#include "te_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::te {

namespace {

bool handOver(const Request& r) {
    Request c = r;  // the routines take their values by address
    double* v = c.v.data();
    int32_t p = c.point2d, w = c.width, f = c.font, view = c.view;
    switch (c.view) {
    case 1: {
        int32_t cad = 0;
        double zero = 0;
        int32_t p3 = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
        if (c.mode == 1)
            IVTEAN1KT_VIEW11(&p3, v + 11, v + 12, v + 13, v + 14, v + 15, v + 16, v + 17, v + 18, v + 19, v + 20,
                             v + 23, v + 24, v + 26, v + 27, v + 28, v + 29, v + 30, v + 32, v + 33, v + 34, v + 35,
                             v + 36, v + 37, v + 38, v + 39, v + 40, v + 41, v + 42);
        else
            IVTEAN1KT_VIEW13(&p3, v + 11, v + 12, v + 13, v + 14, v + 15, v + 16, v + 17, v + 18, v + 19, v + 20,
                             v + 23, v + 24, v + 26, v + 27, v + 28, v + 29, v + 30, v + 32, v + 33, v + 34, v + 35,
                             v + 36, v + 37, v + 38, v + 39, v + 40, v + 42);
        return true;
    }
    case 2:
        IVTEAN1KT_VIEW2(&p, &w, &f, v + 11, v + 12, v + 13, v + 14, v + 15, v + 16, v + 17, v + 19, v + 20, v + 23,
                        v + 24, v + 25, v + 26, v + 29, v + 30, v + 32, v + 33, v + 34, v + 35, v + 36, v + 40,
                        v + 41, v + 42);
        return true;
    case 3:
    case 6:
        IVTEAN1KT_VIEW36(&p, &w, &f, &view, v + 11, v + 12, v + 13, v + 14, v + 15, v + 16, v + 18, v + 19, v + 23,
                         v + 25, v + 26, v + 27, v + 28, v + 33, v + 34, v + 35, v + 36, v + 40, v + 41, v + 42);
        return true;
    case 4:
    case 5:
        IVTEAN1KT_VIEW45(&p, &w, &f, &view, v + 11, v + 12, v + 17, v + 18, v + 19, v + 20, v + 21, v + 22, v + 24,
                         v + 26, v + 28, v + 32, v + 33, v + 34, v + 37, v + 38, v + 39, v + 41, v + 42);
        return true;
    default:
        return false;
    }
}

double belowAxis(const Request& r) { return r.V(12); }
double halfFlange(const Request& r) { return 0.5 * r.V(33); }
double informationPointY(const Request& r) { return -r.V(12); }

const Family kFamily{"IVTEAN1KT ", 42, {31}, belowAxis, halfFlange, informationPointY, handOver};

}  // namespace

}  // namespace tivrend::te

void IVTEAN1KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::te::kFamily, control, values, texts, status);
}
