// IVTOAN1KT2: the root of the shaft-mounted gear unit whose first stub in the end views stands
// beside the axis unless the variant code gives it the hub diameter.
#include "ivtoan1_root.h"
#include "ivtoan1kt2_views.h"
#include "tivrend/family_roots.h"
#include "to_drivers.h"

namespace tivrend::to {

namespace {

bool sideStubHandOver(const te::Request& r);

// Views 2 and 7 have a routine each.
void view27(const An1View& call) { (call.view == 2 ? IVTOAN1KT2_VIEW2 : IVTOAN1KT2_VIEW7)(call); }

const An1Family kSideStubUnit{"IVTOAN1KT2",
                              4.0,
                              true,
                              false,
                              true,
                              true,
                              view27,
                              IVTOAN1KT2_VIEW3,
                              IVTOAN1KT2_VIEW4,
                              IVTOAN1KT2_VIEW5,
                              IVTOAN1KT2_VIEW6,
                              IVTOAN1KT2_VIEW11,
                              IVTOAN1KT2_VIEW13};

bool sideStubHandOver(const te::Request& r) { return An1HandOver(kSideStubUnit, r); }

const te::Family kSideStubRoot = An1RootFamily("IVTOAN1KT2", sideStubHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT2(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kSideStubRoot, control, values, texts, status);
}
