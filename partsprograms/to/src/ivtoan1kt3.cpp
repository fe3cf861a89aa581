// IVTOAN1KT3: the root of the shaft-mounted gear unit with the D-shaped flanges and the boss
// beside the hub.
#include "ivtoan1_root.h"
#include "ivtoan1kt3_views.h"
#include "tivrend/family_roots.h"
#include "to_drivers.h"

namespace tivrend::to {

namespace {

bool dFlangeHandOver(const te::Request& r);

const An1Family kDFlangeUnit{"IVTOAN1KT3",
                             4.0,
                             true,
                             true,
                             false,
                             false,
                             IVTOAN1KT3_VIEW27,
                             IVTOAN1KT3_VIEW3,
                             IVTOAN1KT3_VIEW4,
                             IVTOAN1KT3_VIEW5,
                             IVTOAN1KT3_VIEW6,
                             IVTOAN1KT3_VIEW11,
                             IVTOAN1KT3_VIEW13};

bool dFlangeHandOver(const te::Request& r) { return An1HandOver(kDFlangeUnit, r); }

const te::Family kDFlangeRoot = An1RootFamily("IVTOAN1KT3", dFlangeHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT3(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kDFlangeRoot, control, values, texts, status);
}
