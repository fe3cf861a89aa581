// IVTAW4KT: the root of the hollow output shaft, its dispatch and its 3D driver. View 2 and the
// model are drawn from the point -V(28) along x, the end view at the origin.
#include <cstdint>

#include "build3d.h"
#include "draw2d.h"
#include "mriso13584w/entrypoints.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/angles.h"
#include "tivrend/family_roots.h"

namespace tivrend::ta {

namespace {

// The model of codes 11 and 13: the shaft's two solids from the point G at the given point.
void IVTAW4KT_VIEW1(int32_t* origin, double* v13, double* v16, double* v17, double* v18, double* v19, double* v20,
                    double* v24, double* v25, double* v26, double* v27, double* v28) {
    build3d::buildInSet(TaRoot("IVTAW4KT").set3d, [&](std::string* missing) {
        std::string style = build3d::styleField("solid_surface_Azure3", 40);
        int32_t g = build3d::at(*origin, {0, 0, 0});
        return IVTAW4KT_SOLID1(&g, v13, v16, v17, v18, v19, v20, v24, v25, v26, v27, v28, style.data(), 40, missing);
    });
}

void prepare(RootRequest& r) { r.points[0] = draw2d::at(r.origin, -r.V(28), 0); }

}  // namespace

void RequireW4ChamferAngles(const char* routine, const RootRequest& r, bool withMouthChamfer) {
    RequireAngleBetween(routine, "end chamfer angle V(26)", r.V(26), 0, 90);
    if (withMouthChamfer) RequireAngleBetween(routine, "mouth chamfer angle V(23)", r.V(23), -90, 90);
}

namespace {

bool hollowShaftDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    int32_t shifted = r.points[0];
    switch (r.view * 10 + r.mode) {
    case 11:
    case 13: {
        int32_t cad = 0;
        RequireW4ChamferAngles("IVTAW4KT_SOLID1", r, false);
        double x = -r.V(28), zero = 0;
        int32_t o = PNT_CARTESIAN_ABSOLUTE(&x, &zero, &zero, &cad);
        IVTAW4KT_VIEW1(&o, v(13), v(16), v(17), v(18), v(19), v(20), v(24), v(25), v(26), v(27), v(28));
        return true;
    }
    case 21:
        RequireW4ChamferAngles("IVTAW4KT_VIEW21", r, false);
        IVTAW4KT_VIEW21(&r.width, &r.font, &shifted, v(20), v(27), v(26), v(24), v(25), v(13), v(19));
        return true;
    case 22:
        RequireW4ChamferAngles("IVTAW4KT_VIEW22", r, true);
        IVTAW4KT_VIEW22(&r.width, &r.font, &shifted, v(20), v(27), v(26), v(24), v(25), v(13), v(19), v(21), v(22),
                        v(23), v(12), v(14), v(15), v(16), v(11), v(18));
        return true;
    case 41:
    case 42:
    case 43:
        RequireW4ChamferAngles("IVTAW4KT_VIEW4", r, true);
        IVTAW4KT_VIEW4(&r.width, &r.font, &r.origin, v(20), v(18), v(17), v(16), v(27), v(26), v(22), v(23));
        return true;
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAW4KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAW4KT", control, values, texts, status, tivrend::ta::prepare,
                           tivrend::ta::hollowShaftDispatch);
}
