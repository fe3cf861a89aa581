// IVSYFL8KT: the root of the flange drawn in 2D only, on the flange families' root procedure. The
// information entity lies half S19 below O in views 2, 4, 5 and 7, at O in view 3 and S23 above
// it in view 6; view 1 writes the BOM point half S19 below the origin and answers PartStatus 3.
// The front view of the size S11 = 160 exactly has a routine of its own.
#include <cstdint>

#include "fl8.h"
#include "fl_root.h"
#include "tivrend/family_roots.h"

namespace tivrend::sy {

namespace {

bool fl8HandOver(const Request& r) {
    Request c(r);
    int32_t O = r.point2d, W = r.width, F = r.font;
    double* VV = r.viewValueAdded;
    auto S = [&c](int32_t n) { return c.v.at(n); };
    switch (r.view) {
    case 2:
        if (r.V(11) == 160.0)
            IVSYFL8KT_VIEW2(&O, &W, &F, S(11), S(12), S(13), S(14), S(15), S(17), S(18), S(19), S(20), S(43), S(32),
                            S(34), S(35), S(36), S(38), S(39), S(42), VV);
        else
            IVSYFL8KT_VIEW2_B(&O, &W, &F, S(12), S(14), S(15), S(17), S(18), S(19), S(20), S(25), S(43), S(32), S(34),
                              S(36), S(38), S(39), S(42), VV);
        return true;
    case 3:
        IVSYFL8KT_VIEW3(&O, &W, &F, S(12), S(13), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(28), S(29), S(30),
                        S(32), S(34), S(36), S(39), S(41), S(42), VV);
        return true;
    case 4:
        IVSYFL8KT_VIEW4(&O, &W, &F, S(12), S(13), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(30), S(32), S(34),
                        S(36), S(39), S(42));
        return true;
    case 5:
        IVSYFL8KT_VIEW5(&O, &W, &F, S(12), S(13), S(15), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(28), S(29),
                        S(30), S(32), S(39), S(34), S(36), VV);
        return true;
    case 6:
        IVSYFL8KT_VIEW6(&O, &W, &F, S(12), S(13), S(17), S(18), S(19), S(20), S(21), S(22), S(23), S(43), S(30), S(32),
                        S(34), S(36));
        return true;
    case 7: IVSYFL8KT_VIEW7(&O, &W, &F, S(13), S(14), S(19), S(20), S(25), S(26), S(34), S(36), S(38), VV); return true;
    default: return false;
    }
}

const te::Family kFl8Family =
    FlFamily("IVSYFL8KT", 9, 43, {16, 24, 27, 31, 33, 37, 40}, FlHalfBelow<19>, FlTopBottom, FlBomAt<19>, fl8HandOver);

}  // namespace

}  // namespace tivrend::sy

void IVSYFL8KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::sy::kFl8Family, control, values, texts, status);
}
