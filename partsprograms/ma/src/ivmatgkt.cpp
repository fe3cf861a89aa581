// IVMATGKT: the root's dispatch and the 2D views.
#include "ivmatgkt.h"

#include "dm_motor_root.h"
#include "draw2d.h"
#include "tivrend/family_roots.h"
#include "tivrend/values.h"

namespace tivrend::ma {

using namespace tivrend::draw2d;
using dm::MotorRequest;

namespace {

constexpr int32_t kHiddenFont = 4;

bool steppedPinDispatch(MotorRequest& r) {
    int32_t o = r.origin, w = r.width, f = r.font, view = r.view;
    Values& v = r.v;
    switch (r.view) {
    case 1: {
        if (r.mode == 2) return false;
        int32_t p = dm::Origin3d();
        IVMATGKT_VIEW1(&p, v.at(11), v.at(12), v.at(13), v.at(14), v.at(15));
        return true;
    }
    case 2: IVMATGKT_VIEW2(&w, &f, &o, v.at(12), v.at(13), v.at(11), v.at(15), v.at(14)); return true;
    case 4:
    case 5: IVMATGKT_VIEW45(&w, &f, &o, v.at(12), v.at(11), &view); return true;
    default: return false;
    }
}

}  // namespace

void IVMATGKT_VIEW2(int32_t* width, int32_t* font, int32_t* origin, double* D, double* lc, double* d, double* l,
                    double* r) {
    setDefaults(*font, *width);
    const int32_t o = *origin;
    const int32_t k1 = at(o, 0, *D / 2), k2 = at(o, *lc, *D / 2), k3 = at(o, *lc, *d / 2), k4 = at(o, *l, *d / 2),
                  k5 = at(o, *l, -*d / 2), k6 = at(o, *lc, -*d / 2), k7 = at(o, *lc, -*D / 2), k8 = at(o, 0, -*D / 2),
                  k9 = at(o, -3, 0), k10 = at(o, *l + 3, 0);
    const int32_t outline = openGroup();
    const std::vector<int32_t> lines = closedLines({k1, k2, k3, k4, k5, k6, k7, k8});
    fillet(lines[2], lines[3], *r);
    fillet(lines[3], lines[4], *r);
    closeGroup(outline);
    silhouette(contour(outline));
    const int32_t inner = openGroup();
    line(k3, k6);
    setDefaults(kCentreFont, kCentreWidth);
    line(k9, k10);
    closeGroup(inner);
    fixAll({outline, inner});
}

void IVMATGKT_VIEW45(int32_t* width, int32_t* font, int32_t* origin, double* D, double* d, int32_t* view) {
    setDefaults(*font, *width);
    const int32_t o = *origin, e0 = at(o, 0, 0), n = normalAt(e0);
    const CrossEnds ends = crossEnds(o, *D);
    const int32_t collar = openGroup();
    circle(*D / 2, n);
    closeGroup(collar);
    silhouette(contour(collar));
    const int32_t inner = openGroup();
    if (*view == 4) setDefaults(kHiddenFont, kCentreWidth);
    circle(*d / 2, n);
    setDefaults(kCentreFont, kCentreWidth);
    line(ends.left, ends.right);
    line(ends.top, ends.bottom);
    closeGroup(inner);
    fixAll({collar, inner});
}

}  // namespace tivrend::ma

void IVMATGKT(int32_t* control, double* values, char* texts, int32_t, int32_t* status) {
    tivrend::dm::RunMotorRoot("IVMATGKT", control, values, texts, status, nullptr, tivrend::ma::steppedPinDispatch);
}
