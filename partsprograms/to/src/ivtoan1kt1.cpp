// IVTOAN1KT1: the root of the shaft-mounted gear unit with its torque arm.
#include "ivtoan1_root.h"
#include "ivtoan1kt1_views.h"
#include "tivrend/family_roots.h"
#include "to_drivers.h"

namespace tivrend::to {

namespace {

bool torqueArmHandOver(const te::Request& r);

const An1Family kTorqueArmUnit{"IVTOAN1KT1",
                               0,
                               false,
                               false,
                               false,
                               false,
                               IVTOAN1KT1_VIEW27,
                               IVTOAN1KT1_VIEW3,
                               IVTOAN1KT1_VIEW4,
                               IVTOAN1KT1_VIEW5,
                               IVTOAN1KT1_VIEW6,
                               IVTOAN1KT1_VIEW11,
                               IVTOAN1KT1_VIEW13};

bool torqueArmHandOver(const te::Request& r) { return An1HandOver(kTorqueArmUnit, r); }

const te::Family kTorqueArmRoot = An1RootFamily("IVTOAN1KT1", torqueArmHandOver);

}  // namespace

}  // namespace tivrend::to

void IVTOAN1KT1(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::te::RunTeRoot(tivrend::to::kTorqueArmRoot, control, values, texts, status);
}
