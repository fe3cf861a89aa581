// IVTAGH3KT: the gear unit on IVTAGH2KT's housing with bolt holes through the lugs and the flange
// fork. Its shaft ends and the bodies of views 3 and 6 are IVTAGH2KT's with the same values; its
// models differ in the end components' variant, the housing's pads and the holes (V(98) .. V(101)).
#include <cstdint>
#include <string>

#include "ivtagh2kt_calls.h"
#include "ta_models.h"
#include "ta_root.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ta {

namespace {

int32_t housing13(RootRequest& r, std::string* missing) { return gh2::BoltedHousing13(r, 98, missing); }

// Views whose body routines are not part of the library yet end through the failure path rather
// than answering with a drawing that lacks its body.
[[noreturn]] void notYetDrawn(int32_t view) {
    const std::string routine = "IVTAGH3KT_VIEW" + std::to_string(view);
    Refuse(routine.c_str(), "the body of view " + std::to_string(view) + " is not available yet; views 1, 3 and 6 are");
}

bool dispatch(RootRequest& r) {
    switch (r.view) {
    case 1: {
        int32_t origin3d = Origin3d();
        if (r.mode == 1)
            gh2::Model11(&origin3d, r, {.variant = 1, .familyCode = 1, .tail = {0, 0, 98, 99, 100, 101, 0, 0}});
        else
            gh2::Model13(&origin3d, r, housing13);
        return true;
    }
    case 3: gh2::View3(r, gh2::Shafts::None); return true;
    case 6: gh2::View6(r, gh2::Shafts::None); return true;
    case 2:
    case 4:
    case 5: notYetDrawn(r.view);
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAGH3KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAGH3KT", control, values, texts, status, nullptr, tivrend::ta::dispatch);
}
