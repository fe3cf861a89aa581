// IVSYKGKT2: the root of the second KG housing, answering "IVSYKGKT2" and "IVSYKGKT2O" alike, and
// its hand-over to the view routines (view 4 is IVSYKGKT1's) and 3D drivers.
#include <cstdint>

#include "kg.h"
#include "mriso13584w/entrypoints.h"
#include "sy_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy::kg {

namespace {

// Gives false, with no routine called, for a view that has no case. Each case passes on just the
// values its routine's list names, under their own numbers.
bool handOver(const Request& r) {
    int32_t p = r.point2d, w = r.width, f = r.font;
    switch (r.view) {
    case 1: {
        int32_t cad = 0;
        double zero = 0;
        int32_t p0 = PNT_CARTESIAN_ABSOLUTE(&zero, &zero, &zero, &cad);
        // Every mode other than 1 takes the VIEW13 model.
        if (r.mode == 1)
            IVSYKGKT2_VIEW11(&p0, handed(r.v, kKg2Model11Values));
        else
            IVSYKGKT2_VIEW13(&p0, handed(r.v, kKg2Model13Values));
        return true;
    }
    case 2: IVSYKGKT2_VIEW2(&w, &f, &p, handed(r.v, kKg2View2Values)); return true;
    case 3: IVSYKGKT2_VIEW3(&w, &f, &p, handed(r.v, kKg2View3Values)); return true;
    // The value list goes with the routine, not with this family: a shared routine needs
    // kView4Values, not a kKg2 list.
    case 4: IVSYKGKT1_VIEW4(&w, &f, &p, handed(r.v, kView4Values)); return true;
    case 5: IVSYKGKT2_VIEW5(&w, &f, &p, handed(r.v, kKg2View5Values)); return true;
    case 6: IVSYKGKT2_VIEW6(&w, &f, &p, handed(r.v, kKg2View6Values)); return true;
    default: return false;
    }
}

double belowOrigin(const Request& r) { return -r.V(OriginHeight); }
double flangeEdge(const Request& r) { return -r.V(FlangeWidth) * 0.5; }

// The offset functions are signed and below<> turns them into distances: an OriginHeight of 40
// gives -40 from belowOrigin and 40 from below<>, while bomAt<> keeps the sign and gives {0, -40,
// 0}.
const Family kFamily{"IVSYKGKT2 ", 64, {}, below<belowOrigin>, below<flangeEdge>, bomAt<belowOrigin>, handOver};

}  // namespace

}  // namespace tivrend::sy::kg

void IVSYKGKT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kg::kFamily, control, values, texts, status);
}
