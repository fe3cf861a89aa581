// IVTIGH1KT_SOLID11_SUB1: the small sub-solid of the coloured housings of IVTIGH1KT and IVTIGH2KT:
// two triangular prisms and a four-sided one between a top edge LEN/2 long and a foot edge LEN
// long, HGT apart along y and DEP deep along z, extruded |HGT| along +y or -y. The orientation
// code 1 to 4 picks the signs. Each prism's volume is proportional to LEN, HGT and DEP: with one
// of them 0 (or not a number) the profiles collapse or the extrusion runs in their plane, so no
// prism is built; all three are named in *missing and no group is made (0).
#include <cmath>
#include <cstdint>
#include <string>

#include "build3d.h"
#include "ivtigh1kt_models.h"
#include "mriso13584w/entrypoints.h"

namespace tivrend::ti {

int32_t IVTIGH1KT_SOLID11_SUB1(int32_t* pnt, int32_t* kind, double* x0, double* y0, double* z0, double* len,
                               double* hgt, double* dep, std::string* missing) {
    using build3d::at;
    const auto flat = [](double d) { return !std::isfinite(d) || d == 0; };
    if (flat(*len) || flat(*hgt) || flat(*dep))
        return build3d::gatherBuilt("IVTIGH1KT_SOLID11_SUB1",
                                    {{"first end prism", 0}, {"second end prism", 0}, {"middle prism", 0}}, missing);
    const int32_t k = *kind, p = *pnt;
    const double sy = k == 1 || k == 3 ? 1.0 : -1.0;
    const double fy = k == 2 || k == 4 ? *y0 - *hgt : *y0 + *hgt;
    const double fz = k < 3 ? *z0 + *dep : *z0 - *dep;
    const double x = *x0, y = *y0, z = *z0, l = *len;
    const int32_t direction = build3d::direction({0, sy, 0});
    at(p, {x, y, z});
    const int32_t q2 = at(p, {x + l / 4, y, z}), q3 = at(p, {x + l / 2, fy, z}), q4 = at(p, {x - l / 4, y, z}),
                  q5 = at(p, {x - l / 2, fy, z}), q6 = at(p, {x + l / 2, fy, fz}), q7 = at(p, {x - l / 2, fy, fz});
    const int32_t a = build3d::polygonGroup({q2, q3, q6}), b = build3d::polygonGroup({q4, q5, q7}),
                  c = build3d::polygonGroup({q2, q6, q7, q4});
    int32_t areas[3]{};
    const int32_t profiles[3] = {a, b, c};
    for (int i = 0; i < 3; ++i) areas[i] = build3d::surface(build3d::contour({profiles[i]}));
    int32_t solids[3]{};
    const double length = std::fabs(*hgt);
    for (int i = 0; i < 3; ++i) {
        int32_t dir = direction;
        double depth = length;
        int32_t construction = 0;
        solids[i] = SLD_EXTRUSION(&areas[i], &dir, &depth, &construction);
    }
    return build3d::gatherBuilt(
        "IVTIGH1KT_SOLID11_SUB1",
        {{"first end prism", solids[0]}, {"second end prism", solids[1]}, {"middle prism", solids[2]}}, missing);
}

}  // namespace tivrend::ti
