// The input-side body of the IVTUGH2KT group seen from the side in the front view: the stepped
// body from the input end P (x <= 0) to the end of its middle section, the step and the inner
// lines of the input-end section, and the input axis from 3 beyond the side face to 3 beyond the
// input end.
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "tu_views.h"

namespace tivrend::tu {

using namespace draw2d;

void IVTUGH2KT_VIEW2_C(int32_t* width, int32_t* font, int32_t* point, const InputSide& a) {
    const double a4 = *a.endDiameter, a5 = *a.endLength, a6 = *a.stepDiameter, a7 = *a.taperEnd, a8 = *a.middleTop,
                 a9 = *a.middleEnd, a10 = *a.innerDiameter, a11 = *a.inputEnd, a12 = *a.sideFace;
    auto P = [point](double x, double y) { return at(*point, x, y); };
    setDefaults(*font, *width);
    const std::vector<int32_t> corners = {
        P(0, a4 / 2),    P(-a5, a4 / 2),  P(-a5, a6 / 2),  P(-a7, a8),
        P(-a9, a8),      P(-a9, a8 - a7), P(-a7, a8 - a7), P(-a5, 2 * a8 - a7 - a6 / 2),
        P(-a5, -a4 / 2), P(0, -a4 / 2)};
    const int32_t outline = openGroup();
    closedLines(corners);
    closeGroup(outline);
    contourSilhouette(outline);

    // The detail lines' ends are made before their group opens, so that the group holds lines only.
    const double thread = 0.33f * a10;
    const int32_t inner[4] = {P(-a5, a10 / 2), P(0, a10 / 2), P(-a5, -a10 / 2), P(0, -a10 / 2)};
    const int32_t threads[4] = {P(-a5, thread), P(0, thread), P(-a5, -thread), P(0, -thread)};
    const int32_t axis[2] = {P(-3 - a11 - a12, 0), P(3, 0)};
    const int32_t details = openGroup();
    line(corners[2], corners[7]);
    line(corners[3], corners[6]);
    line(inner[0], inner[1]);
    line(inner[2], inner[3]);
    setDefaultWidth(2);
    line(threads[0], threads[1]);
    line(threads[2], threads[3]);
    setDefaults(kCentreFont, 2);
    line(axis[0], axis[1]);
    closeGroup(details);
    fixAll({outline, details});
}

InputSide InputSideOf(Values& v) {
    return {v.at(30), v.at(26), v.at(27), v.at(28), v.at(38), v.at(45), v.at(29), v.at(16), v.at(14)};
}

}  // namespace tivrend::tu
