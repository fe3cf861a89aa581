// The plain views of a hub with collar (no key): side view and end view.
#include <cstdint>
#include <utility>

#include "draw2d.h"
#include "ivtew1kt_views.h"
#include "tessaron/entrypoints.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::te {

namespace {

using namespace tivrend::draw2d;

using Segment = std::pair<int32_t, int32_t>;

}  // namespace

void IVTEW1KT_VIEW236_B(int32_t* point, int32_t* width, int32_t* font, double* d1, double* d2, double* length,
                        double* hubLength) {
    const int32_t o = *point;
    setDefaults(*font, *width);
    const double back = *hubLength - *length, r1 = 0.5 * *d1, r2 = 0.5 * *d2;
    int32_t w1 = at(o, back, r2), w2 = at(o, 0, r2), w3 = at(o, 0, -r2), w4 = at(o, back, -r2);
    int32_t w5 = at(o, 0, -r1), w6 = at(o, *hubLength, -r1), w7 = at(o, *hubLength, r1), w8 = at(o, 0, r1);
    int32_t m = at(o, *hubLength - 0.5 * *length, 0);

    // A collar of no length is none: the shaft's end face closes the outline.
    const bool collar = -back > kKernelTolerance;
    const Segment outlineLines[] = {{w1, w2}, {w2, w8}, {w8, w7}, {w7, w6}, {w6, w5}, {w5, w3}, {w3, w4}, {w4, w1}};
    const Segment edgeLines[] = {{w1, w2}, {w2, w3}, {w3, w4}, {w4, w1}, {w8, w7}, {w7, w6}, {w6, w5}};
    const Segment shaftLines[] = {{w8, w7}, {w7, w6}, {w6, w5}, {w5, w8}};
    int32_t outline = openGroup();
    if (collar)
        for (auto [from, to] : outlineLines) line(from, to);
    else
        for (auto [from, to] : shaftLines) line(from, to);
    closeGroup(outline);
    silhouette(outline);

    int32_t edges = openGroup();
    if (collar)
        for (auto [from, to] : edgeLines) line(from, to);
    else
        for (auto [from, to] : shaftLines) line(from, to);
    closeGroup(edges);
    centreLine(m, 1.1 * 0.5 * *length, 0, 1);
    fix(edges);
}

void IVTEW1KT_VIEW45_B(int32_t* point, int32_t* width, int32_t* font, int32_t* view, double* d1, double* d2) {
    const int32_t o = *point;
    setDefaults(*font, *width);
    int32_t v = normalAt(o);
    // View 5 looks at the shaft's end, view 4 at the collar's: a shaft as wide as its collar or
    // wider is the outline from both ends and hides the collar from its own.
    const bool shaftOutside = !(*d1 < *d2);
    int32_t circles = openGroup();
    int32_t outline = 0;
    if (!shaftOutside) {
        outline = circle(0.5 * *d2, v);
        if (*view == 5) circle(0.5 * *d1, v);
    } else {
        outline = circle(0.5 * *d1, v);
        if (*view == 4 && *d2 < *d1) circle(0.5 * *d2, v);
    }
    closeGroup(circles);
    const double reach = 1.1 * 0.5 * (shaftOutside ? *d1 : *d2);
    centreLine(o, reach, reach, 2);
    silhouette(outline);
    fix(circles);
}

}  // namespace tivrend::te
