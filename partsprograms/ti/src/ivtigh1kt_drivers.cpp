// The 3D drivers of IVTIGH1KT: the shaft's end assemblies and the housing along the model's z
// axis, the end face of the first end at z = 0 and of the second at z = -V(14), the housing
// midway; the far end is built like the first and turned into place.
#include <cstdint>
#include <string>
#include <string_view>

#include "build3d.h"
#include "ivtigh1kt_models.h"
#include "mriso13584w/entrypoints.h"
#include "tivrend/constants.h"
#include "tivrend/shared3d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

void IVTIGH1KT_VIEW13(int32_t point, RootRequest& r, std::string_view code) {
    auto v = [&r](int32_t k) { return r.v.at(k); };
    const char* pos = code.data();
    const int32_t length = static_cast<int32_t>(code.size());
    CheckSimplifiedRibs(r);
    CheckFlangeHoles(r, code, "IVTIGH1KT_SOLID13_PART1");
    RequireThickness("IVTIGH1KT_SOLID13", "the housing's width along the shaft V25", r.V(25),
                     "distance of the shaft ends' tips V14", r.V(14));
    CheckColouredHousing(r, "IVTIGH1KT_SOLID13");   // the coloured housing's outline: one answer for a size
    CheckFlatsOnHub(r);                             // the front views' end face: one answer for a size
    CheckColouredOutlines(r, "IVTIGH1KT_SOLID13");  // its slots in the covers: one answer for a size
    build3d::buildInSet("IVTIGH1KT", [&](std::string* missing) {
        const int32_t a = build3d::at(point, {0, 0, 0});
        // The shaft ends and the plug stand on the housing's faces, V25 apart as the housing this
        // model builds (the views' V17 left them in the air beside a narrower housing).
        const double zE = -r.V(14) + (r.V(14) - r.V(25)) / 2 - kSingle0p2 * r.V(57);
        const int32_t e = build3d::at(point, {-r.V(63), r.V(62), zE});
        int32_t one = 1;
        for (int32_t side : {1, 2}) {
            int32_t end = IVTIGH1KT_SOLID13_PART1(v(11), v(12), v(31), v(25), v(14), v(13), v(47), v(32), v(20), v(30),
                                                  pos, length, &side, missing);
            if (end == 0) continue;
            if (side == 2) {
                build3d::rotate(end, a, 0, 0, 180);
                double none = 0, dz = -r.V(14);
                SHIFT_DISPLACEMENT_ENT(&end, &none, &none, &dz);
            }
            FIX_ENT(&one, &end);
        }
        int32_t housing = IVTIGH1KT_SOLID13(v(15), v(16), v(55), v(23), v(24), v(66), v(56), v(39), v(69), v(21), v(64),
                                            v(14), v(25), v(18), v(65), v(19), v(22), v(72), pos, length, missing);
        if (housing != 0) {
            double none = 0, dz = -r.V(14) / 2;
            SHIFT_DISPLACEMENT_ENT(&housing, &none, &none, &dz);
            FIX_ENT(&one, &housing);
        }
        build3d::surfaceStyle(build3d::styleField("solid_surface_lightgray", 35));
        // The plug off the housing's face would stand in the air: the model goes without it.
        if (const std::string off = PlugOffFace(PlugFaceOf(r)); !off.empty())
            return build3d::optionalPiece("the plug", off, [] { return 0; });
        int32_t p = e;
        double length07 = 0.7 * r.V(57);
        const int32_t plug = CYL_DIAMETER_GEN(&p, v(57), &length07);
        build3d::rotate(plug, e, 0, 0, 270);
        return plug;
    });
}

}  // namespace tivrend::ti
