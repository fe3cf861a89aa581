// IVTAGH5KT: the gear unit on IVTAGH3KT's bolted housing with a shaft leaving each shaft end.
// Views 3 and 6 are IVTAGH2KT's bodies between two shaft ends with their shafts; the models take
// the end component with the shaft on both sides and the housing's holes from V(103).
#include <cstdint>
#include <string>

#include "ivtagh2kt_calls.h"
#include "ta_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

int32_t housing13(RootRequest& r, std::string* missing) { return gh2::BoltedHousing13(r, 103, missing); }

// Views whose body routines are not part of the library yet end through the failure path rather
// than answering with a drawing that lacks its body.
[[noreturn]] void notYetDrawn(int32_t view) {
    const std::string routine = view == 2 ? std::string("IVTAGH3KT_VIEW2") : "IVTAGH5KT_VIEW" + std::to_string(view);
    Refuse(routine.c_str(), "the body of view " + std::to_string(view) + " is not available yet; views 1, 3 and 6 are");
}

bool dispatch(RootRequest& r) {
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            gh2::Model11(&origin3d, r,
                         {.variant = 8,
                          .familyCode = 8,
                          .tail = {0, 102, 103, 104, 105, 106, 0, 0},
                          .part1 = {98, 99, 100, 101, 102}});
        else
            gh2::Model13(&origin3d, r, housing13, gh2::ShaftEnd13, gh2::Shafts::Both);
        return true;
    }
    case 3: gh2::View3(r, gh2::Shafts::Both); return true;
    case 6: gh2::View6(r, gh2::Shafts::Both); return true;
    case 2:
    case 4:
    case 5: notYetDrawn(r.view);
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH5KT", control, values, texts, status, nullptr, tivrend::ta::dispatch);
}
