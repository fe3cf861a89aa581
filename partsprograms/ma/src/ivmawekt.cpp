// IVMAWEKT: the root's dispatch and the 3D driver. The views are the shared ones of the
// collar-and-hub shape; the side view with the tab is IVTEW1KT's, which draws the hub on -x, so it
// is drawn in a system turned to bring the hub to +x.
#include "ivmawekt.h"

#include <string>

#include "build3d.h"
#include "dm_motor3d.h"
#include "dm_motor_root.h"
#include "ivtew1kt_views.h"
#include "ma_shared.h"
#include "tivrend/family_roots.h"
#include "tivrend/shared2d.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using dm::MotorRequest;

namespace {

bool hubDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    const bool tab = *v.at(17) != 0;
    auto plain = [&] { te::IVTEW1KT_VIEW236_B(&o, &w, &f, v.at(11), v.at(12), v.at(13), v.at(15)); };
    auto withTab = [&] {
        te::IVTEW1KT_VIEW236(&o, &w, &f, &view, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17),
                             v.at(18));
    };
    switch (r.view) {
    case 1: {
        int32_t p = dm::Origin3d();
        IVMAWEKT_VIEW1(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15), v.at(16), v.at(17), v.at(18));
        return true;
    }
    case 2:
        if (tab)
            Turned(180, 0, withTab);
        else
            plain();
        return true;
    case 3:
    case 6:
        if (tab)
            Turned(180, 180, withTab);
        else
            plain();
        return true;
    case 4: te::IVTEW1KT_VIEW45_B(&o, &w, &f, &view, v.at(11), v.at(12)); return true;
    case 5:
        if (tab)
            IVMAWEKT_VIEW5(&o, &w, &f, v.at(11), v.at(12), v.at(16), v.at(18));
        else
            te::IVTEW1KT_VIEW45_B(&o, &w, &f, &view, v.at(11), v.at(12));
        return true;
    case 7: Turned(180, 0, plain); return true;
    default: return false;
    }
}

}  // namespace

void IVMAWEKT_VIEW1(int32_t* origin, double* V11, double* V12, double* V13, double* V14, double* V15, double* V16,
                    double* V17, double* V18) {
    dm::OpenSet("IVMAWEKT ");
    int32_t q = build3d::at(*origin, {0, 0, 0});
    std::string style = DetailStyle("solid_surface_Azure3");
    const int32_t m = IVTEW1KT_SOLID11(&q, V11, V12, V13, V14, V15, V16, V17, V18, style.data(), 40);
    dm::Rotate(m, q, 180, 0, 0);
    dm::FixAndClose({m});
}

}  // namespace tivrend::ma

void IVMAWEKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMAWEKT", control, values, texts, status, nullptr, tivrend::ma::hubDispatch);
}
