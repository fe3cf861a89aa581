// The end views 4 and 5 of the ribbed GH families with blind threaded holes (IVTAGH7KT1,
// IVTAGH8KT1, IVTAGH7KT2, IVTAGH8KT2): IVTAGH1KT1's bodies with the four holes seen from the side,
// and the threaded blind hole itself.
#include <cmath>
#include <cstdint>

#include "draw2d.h"
#include "ivtagh_kt_views.h"
#include "root_frame.h"
#include "ta_view_parts.h"
#include "ta_views.h"
#include "tessaron/entrypoints.h"

namespace tivrend::ta {

using namespace draw2d;

namespace {

// The four holes of an end view in the walls: the left pair points along +x, the right pair,
// drawn with the reference position turned by 180 degrees, along -x. `a` holds the end views'
// values Ak (A8 the sides V(36), A9 to A12 the ribs' V(62), V(15), V(63), V(61)). A hole is drilled
// from its rib's face A10/2, or, where the ribs are grooves (A10 below A8) and it does not lie
// wholly within its groove's floor (beside it, or across its edge, opening on both), from the
// sides' face A8/2, deeper by the groove's depth (A8 - A10)/2, as the simplified model drills it
// from the floor's level up through the sides' face.
void wallHoles(int32_t* width, int32_t* font, int32_t ref, const double* a, double up, double down, double* d,
               double* t) {
    const double r = 0.5 * *d, face = 0.5 * a[10], side = 0.5 * a[8];
    struct Hole {
        double y, low, high;
        double x = 0, depth = 0;
    } holes[2] = {{up, a[9] - a[11], a[9]}, {-down, -a[12], -a[12] + a[11]}};
    for (Hole& h : holes) {
        const bool within = h.y - r >= h.low && h.y + r <= h.high;
        const bool fromSide = side > face && !within;
        h.x = fromSide ? side : face;
        h.depth = fromSide ? *t + (side - face) : *t;
    }
    int32_t left[2] = {at(ref, -holes[0].x, holes[0].y), at(ref, -holes[1].x, holes[1].y)};
    int32_t right[2] = {at(ref, holes[0].x, holes[0].y), at(ref, holes[1].x, holes[1].y)};
    for (int i = 0; i < 2; ++i) IVTAGH7KT1_VIEW45_PART1(width, font, &left[i], d, &holes[i].depth);
    TurnSystem(180, 0, 0);
    for (int i = 0; i < 2; ++i) IVTAGH7KT1_VIEW45_PART1(width, font, &right[i], d, &holes[i].depth);
    TurnSystem(-180, 0, 0);
}

}  // namespace

void IVTAGH7KT1_VIEW45_PART1(int32_t* width, int32_t* font, int32_t* point, double* d, double* t) {
    const double c = 0.41999998688697815 * *d, k = c / std::tan(1.0471975430846214), deep = 1.5 * *t;
    setDefaults(*font, *width);
    const int32_t p = *point;
    const double xy[12][2] = {{0, 0},      {0, c},       {deep - k, c}, {deep, 0},    {deep - k, -c}, {0, -c},
                              {0, *d / 2}, {*t, *d / 2}, {*t, -*d / 2}, {0, -*d / 2}, {-2, 0},        {deep + 2, 0}};
    int32_t q[12];
    for (int i = 0; i < 12; ++i) q[i] = at(p, xy[i][0], xy[i][1]);
    int32_t g1 = openGroup();
    setDefaults(4, 2);
    for (int i = 1; i < 5; ++i) line(q[i], q[i + 1]);
    closeGroup(g1);
    int32_t g2 = openGroup();
    line(q[2], q[4]);
    for (int i = 6; i < 9; ++i) line(q[i], q[i + 1]);
    setDefaults(kCentreFont, 2);
    line(q[10], q[11]);
    closeGroup(g2);
    fixAll({g1, g2});
}

void IVTAGH7KT1_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34, double* a35,
                      double* a36, double* a37, double* a38, double* a39, double* a40, double* a41, double* a42,
                      double* a43, double* a44, double* a45, double* a46, double* a47) {
    const double a[44] = {0,    0,    0,    0,    *a4,  *a5,  *a6,  *a7,  *a8,  *a9,  *a10, *a11, *a12, *a13, *a14,
                          *a15, *a16, *a17, *a18, *a19, *a20, *a21, *a22, *a23, *a24, *a25, *a26, *a27, *a28, *a29,
                          *a30, *a31, *a32, *a33, *a34, *a35, *a36, *a37, *a38, *a39, *a40, *a41, *a42, *a43};
    EndView4(width, font, point, a, true);
    wallHoles(width, font, *point, a, *a44, *a45, a46, a47);
}

void IVTAGH7KT1_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* a4, double* a5, double* a6, double* a7,
                      double* a8, double* a9, double* a10, double* a11, double* a12, double* a13, double* a14,
                      double* a15, double* a16, double* a17, double* a18, double* a19, double* a20, double* a21,
                      double* a22, double* a23, double* a24, double* a25, double* a26, double* a27, double* a28,
                      double* a29, double* a30, double* a31, double* a32, double* a33, double* a34) {
    IVTAGH1KT1_VIEW5(width, font, point, a4, a5, a6, a7, a8, a9, a10, a11, a12, a13, a14, a15, a16, a17, a18, a19, a20,
                     a21, a22, a23, a24, a25, a26, a27, a28, a29, a30);
    const double a[13] = {0, 0, 0, 0, *a4, *a5, *a6, *a7, *a8, *a9, *a10, *a11, *a12};
    wallHoles(width, font, *point, a, *a31, *a32, a33, a34);
}

}  // namespace tivrend::ta
