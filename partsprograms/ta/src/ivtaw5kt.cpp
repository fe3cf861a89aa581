// IVTAW5KT: the root of the stepped hollow shaft, its dispatch and its 3D driver; every view and
// the model at the origin.
#include <cstdint>

#include "build3d.h"
#include "ta_models.h"
#include "ta_root.h"
#include "ta_views.h"
#include "tivrend/angles.h"
#include "tivrend/family_roots.h"

namespace tivrend::ta {

namespace {

// The model of codes 11 and 13: one solid of revolution from the point G at the given point.
void IVTAW5KT_VIEW1(int32_t* origin, RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    RequireW5ChamferAngles("IVTAW5KT_SOLID1", r, true);
    build3d::buildInSet(TaRoot("IVTAW5KT").set3d, [&](std::string* missing) {
        std::string style = build3d::styleField("solid_surface_Azure3", 40);
        int32_t g = build3d::at(*origin, {0, 0, 0});
        return IVTAW5KT_SOLID1(&g, v(11), v(12), v(13), v(14), v(15), v(16), v(17), v(18), v(19), v(20), v(21), v(22),
                               v(23), v(24), v(25), v(26), v(27), v(28), v(29), v(30), v(31), v(32), style.data(), 40,
                               missing);
    });
}

}  // namespace

void RequireW5ChamferAngles(const char* routine, const RootRequest& r, bool withBoreChamfers) {
    struct Angle {
        int32_t k;
        const char* name;
        bool bore;
    };
    static constexpr Angle kAngles[] = {{22, "bore chamfer angle at the first end V(22)", true},
                                        {25, "outer chamfer angle of the first section V(25)", false},
                                        {31, "outer chamfer angle at the second end V(31)", false},
                                        {32, "bore chamfer angle at the second end V(32)", true}};
    for (const Angle& a : kAngles)
        if (withBoreChamfers || !a.bore) RequireAngleBetween(routine, a.name, r.V(a.k), -90, 90);
}

namespace {

bool steppedShaftDispatch(RootRequest& r) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    switch (r.view * 10 + r.mode) {
    case 11:
    case 13: {
        int32_t o = Origin3d();
        IVTAW5KT_VIEW1(&o, r);
        return true;
    }
    case 21:
        RequireW5ChamferAngles("IVTAW5KT_VIEW21", r, false);
        IVTAW5KT_VIEW21(&r.width, &r.font, &r.origin, v(20), v(18), v(26), v(25), v(23), v(24), v(28), v(17), v(29),
                        v(16), v(13), v(30), v(31), v(11));
        return true;
    case 22:
        RequireW5ChamferAngles("IVTAW5KT_VIEW22", r, true);
        IVTAW5KT_VIEW22(&r.width, &r.font, &r.origin, v(20), v(18), v(26), v(25), v(23), v(24), v(28), v(17), v(29),
                        v(16), v(13), v(30), v(31), v(14), v(27), v(32), v(15), v(19), v(12), v(21), v(22), v(11));
        return true;
    case 41:
    case 42:
    case 43:
    case 51:
    case 52:
    case 53: {
        int32_t view = r.view;
        IVTAW5KT_VIEW45(&r.width, &r.font, &r.origin, v(18), v(14), v(16), &view, v(11));
        return true;
    }
    default: return false;
    }
}

}  // namespace

}  // namespace tivrend::ta

void IVTAW5KT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::ta::RunTaRoot("IVTAW5KT", control, values, texts, status, nullptr, tivrend::ta::steppedShaftDispatch);
}
