// IVSYFP2KT: the root of the two top plates on their base and its hand-over to the view routines
// and 3D models. It sets the hidden-line mode and raises the view value while the part is drawn
// (both put back on every path); the plans 3 and 6 are drawn about the base centre.
#include <cstdint>

#include "draw2d.h"
#include "fp2.h"
#include "mriso13584w/entrypoints.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::fp2 {

namespace {

// PartValues 11 to 39 in the order of the family's values; 24 and 34 are not read.
Values valuesOf(const Request& r) {
    return {r.V(11), r.V(12), r.V(13), r.V(14), r.V(15), r.V(16), r.V(17), r.V(18), r.V(19),
            r.V(20), r.V(21), r.V(22), r.V(23), r.V(25), r.V(26), r.V(27), r.V(28), r.V(29),
            r.V(30), r.V(31), r.V(32), r.V(33), r.V(35), r.V(36), r.V(37), r.V(38), r.V(39)};
}

bool handOver(const Request& r) {
    const Values v = valuesOf(r);
    const int32_t W = r.width, F = r.font, O = r.point2d;
    switch (r.view) {
    case 1:
        if (r.mode == 1) {
            int32_t cad = 0;
            double zero = 0;
            model11(PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad), v);
        } else {
            model13(v);
        }
        return true;
    case 2: view2(W, F, O, v); return true;
    case 3: view3(W, F, draw2d::at(O, v.xb(), 0), v); return true;
    case 4: view4(W, F, O, v); return true;
    case 6: view6(W, F, draw2d::at(O, v.xb(), 0), v); return true;
    default: return false;
    }
}

// Every record lies at the level of the lugs' bottom face.
double lugFace(const Request& r) { return -(r.V(36) + r.V(37)); }

const Family kFamily{"IVSYFP2KT ",   39,
                     {24, 34},       below<lugFace>,
                     below<lugFace>, bomAt<lugFace>,
                     handOver,       HiddenLineSetUp::afterReferencePoint};

}  // namespace

}  // namespace tivrend::sy::fp2

void IVSYFP2KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::fp2::kFamily, control, values, texts, status);
}
