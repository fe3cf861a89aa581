// IVTIGH3KT_VIEW5 and the tapered block it shares with view 4: the housing seen along the
// shaft-sector axis, the block's flanks tapered by V16 from its top V11 wide down to its lower
// face V15 wide at y = -V12, over the foot plate V28 wide whose two feet reach y = -V95.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh3kt_draw.h"
#include "ivtigh3kt_views.h"
#include "tivrend/angles.h"
#include "tivrend/constants.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

void CheckTaperAngle(const char* routine, double v16) {
    if (!(v16 > 0 && v16 < 180))
        Refuse(routine, "the taper angle V16 = " + Num(v16) +
                            " is not between 0 and 180 degrees: the flanks' height divides by its tangent");
}

void CheckNotchSlant(const char* routine, double v65) {
    RequireAngleBetween(routine, "notch ends' slant V(65)", v65, 0, 90);
}

NotchEnds NotchEndsOf(double v65, double v66, double v67, double v74) {
    const double run = (v66 - v67) / 2 * std::tan((90 - v65) * kDegToRad), half = v74 / 2;
    // Ends that run within the kernel's tolerance of half the notch meet on its narrow side (a
    // narrow side of no length, its two corners one point).
    if (run < half - kKernelTolerance) return {run, (v66 - v67) / 2, false};
    return {half, (v66 - v67) / 2 * std::min(1.0, half / run), true};
}

void CheckNotchEnds(const char* routine, double v65, double v66, double v67, double v74) {
    const NotchEnds ends = NotchEndsOf(v65, v66, v67, v74);
    if (ends.meet && !(ends.depth > kKernelTolerance))
        Refuse(routine,
               "the notch ends' slant V65 = " + Num(v65) +
                   " degrees makes their run (V66 - V67)/2 tan(90 - V65) (V66 = " + Num(v66) + ", V67 = " + Num(v67) +
                   ") take half the notch V74/2 = " + Num(v74 / 2) + ": they meet V74/2 tan V65 = " + Num(ends.depth) +
                   " in from its root, which must be more than the kernel's tolerance " + Num(kKernelTolerance));
}

TaperedBlock MakeTaperedBlock(const char* routine, int32_t base, double v11, double v13, double v12, double v15,
                              double v16, double v28, double v95, double v14, double v109, double v108, double v107) {
    CheckTaperAngle(routine, v16);
    if (v11 == v15)
        Refuse(routine,
               "the block's top V11 and lower face V15 are both " + Num(v11) + " wide: its flanks have no length");
    const double yt = (v11 - v15) / (2 * std::tan((180 - v16) * kDegToRad)) - v12;
    const double xw = v28 / 2 - v14, ys = v108 - v95, yf = v107 - v95;
    const struct {
        int k;
        double x, y;
    } table[] = {
        {1, 0, 0},           {2, -v11 / 2, v13},   {3, v11 / 2, v13},    {4, v11 / 2, yt},     {5, v15 / 2, -v12},
        {6, v28 / 2, -v12},  {7, v28 / 2, -v95},   {8, -xw, -v95},       {9, -xw, -v12},       {10, xw, -v12},
        {11, xw, -v95},      {12, -v28 / 2, -v95}, {13, -v28 / 2, -v12}, {14, -v15 / 2, -v12}, {15, -v11 / 2, yt},
        {16, -v109 / 2, ys}, {18, v109 / 2, ys},   {20, v109 / 2, yf},   {22, -v109 / 2, yf},
    };
    TaperedBlock b;
    for (const auto& t : table) {
        b.p[t.k] = at(base, t.x, t.y);
        if (t.k >= 16) b.normal[t.k] = normalAt(b.p[t.k]);
    }
    return b;
}

void IVTIGH3KT_VIEW5(int32_t* width, int32_t* font, int32_t* point, double* v11, double* v13, double* v12, double* v15,
                     double* v16, double* v28, double* v95, double* v14, double* v109, double* v108, double* v107) {
    setDefaults(*font, *width);
    const TaperedBlock b = MakeTaperedBlock("IVTIGH3KT_VIEW5", *point, *v11, *v13, *v12, *v15, *v16, *v28, *v95, *v14,
                                            *v109, *v108, *v107);
    const int32_t* p = b.p;

    // The outline P2 .. P15 in chain order, rounded by 3 at the block's top and lower corners.
    // Feet of no height (V95 = V12) leave the underside one line from P5 to P14, without the feet's
    // top edges.
    const bool flatFeet = *v95 == *v12;
    const int32_t outline = openGroup();
    std::vector<int32_t> chain;
    for (int k = 2; k <= 15; ++k)
        if (!flatFeet || k <= 5 || k >= 14) chain.push_back(p[k]);
    const std::vector<int32_t> lines = closedLines(chain);  // lines[i] runs from P(i + 2) (P5 on to P14 flat)
    const size_t last = lines.size() - 1;
    fillet(lines[0], lines[1], 3.0);
    fillet(lines[2], lines[3], 3.0);
    fillet(lines[last - 2], lines[last - 1], 3.0);
    fillet(lines[last], lines[0], 3.0);
    closeGroup(outline);
    contourSilhouette(outline);

    // The feet's top edges and the screw circles.
    const int32_t edges = openGroup();
    if (!flatFeet) {
        line(p[6], p[9]);
        line(p[10], p[13]);
    }
    const bool upper = upperScrewsOnPlate(*v108, *v95, *v12, *v13);
    for (int k : {16, 18, 20, 22})
        if (upper || k >= 20) circle(3.45, b.normal[k]);
    closeGroup(edges);
    fixAll({outline, edges});

    const double h = (*v12 + *v13) / 2 + 3;
    centreLine(at(*point, 0, (*v13 - *v12) / 2), 0, h, 3);
    centreLine(p[1], *v11 / 2 + 3, 0, 1);
    for (int k : {16, 18, 20, 22})
        if (upper || k >= 20) centreLine(p[k], 6.45, 6.45, 2);
    setDefaults(*font, *width);
}

}  // namespace tivrend::ti
