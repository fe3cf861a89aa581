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

namespace tivrend::tu {

using namespace draw2d;

// From above: the stepped body with the middle section, from which the end section of the lug
// width runs on to its semicircular end; the end section's rectangle inside the taper, the inner
// lines, and the input axis and the centre line of the semicircular end.
void IVTUGH2KT_VIEW3_B(int32_t* width, int32_t* font, int32_t* point, const InputSideTop& a) {
    const double a4 = *a.endDiameter, a5 = *a.endLength, a6 = *a.stepDiameter, a7 = *a.taperEnd, a8 = *a.middleDiameter,
                 a9 = *a.middleEnd, a10 = *a.lugWidth, a11 = *a.lugCentre, a12 = *a.fillet, a13 = *a.innerDiameter,
                 a14 = *a.inputEnd, a15 = *a.sideFace;
    auto P = [point](double x, double y) { return at(*point, x, y); };
    setDefaults(*font, *width);
    const int32_t p[14] = {P(0, a4 / 2),    P(-a5, a4 / 2),   P(-a5, a6 / 2),    P(-a7, a8 / 2),   P(-a9, a8 / 2),
                           P(-a9, a10 / 2), P(-a11, a10 / 2), P(-a11, -a10 / 2), P(-a9, -a10 / 2), P(-a9, -a8 / 2),
                           P(-a7, -a8 / 2), P(-a5, -a6 / 2),  P(-a5, -a4 / 2),   P(0, -a4 / 2)};
    const int32_t tip = P(-a11 - a10 / 2, 0);
    const int32_t outline = openGroup();
    std::vector<int32_t> lines;
    for (int i = 0; i < 6; ++i) lines.push_back(line(p[i], p[i + 1]));
    arcThrough(p[6], tip, p[7]);
    for (int i = 7; i < 13; ++i) lines.push_back(line(p[i], p[i + 1]));
    line(p[13], p[0]);
    // The taper meets the middle section at p3 (lines 2 and 3) and at p10 (lines 8 and 9).
    fillet(lines[2], lines[3], a12);
    fillet(lines[8], lines[9], a12);
    closeGroup(outline);
    contourSilhouette(outline);

    const double xm = -(0.33f * a5 + 0.67f * a7), thread = 0.33f * a13, rib = (a12 + a8) / 2;
    const int32_t box[4] = {P(xm, a10 / 2), P(xm, -a10 / 2), p[5], p[8]};
    const int32_t inner[4] = {P(0, a13 / 2), P(-a5, a13 / 2), P(0, -a13 / 2), P(-a5, -a13 / 2)};
    const int32_t threads[4] = {P(0, thread), P(-a5, thread), P(0, -thread), P(-a5, -thread)};
    const int32_t ribs[4] = {P(-a7, rib), P(-a7, a10 / 2), P(-a7, -a10 / 2), P(-a7, -rib)};
    const int32_t axis[2] = {P(-3 - a14 - a15, 0), P(3, 0)};
    const int32_t lug[2] = {P(-a11, a10 / 2 + 3), P(-a11, -a10 / 2 - 3)};
    const int32_t details = openGroup();
    line(p[2], p[11]);
    line(box[2], box[0]);
    line(box[0], box[1]);
    line(box[1], box[3]);
    line(inner[0], inner[1]);
    line(inner[2], inner[3]);
    setDefaultWidth(2);
    line(threads[0], threads[1]);
    line(threads[2], threads[3]);
    line(ribs[0], ribs[1]);
    line(ribs[2], ribs[3]);
    setDefaults(kCentreFont, 2);
    line(axis[0], axis[1]);
    line(lug[0], lug[1]);
    closeGroup(details);
    fixAll({outline, details});
}

InputSideTop InputSideTopOf(Values& v) {
    return {v.at(30), v.at(26), v.at(27), v.at(28), v.at(46), v.at(45),
            v.at(44), v.at(47), v.at(48), v.at(29), v.at(16), v.at(14)};
}

// From below: the half above the input axis, from the input end to the output axis, mirrored about
// the axis; the step and inner lines with the middle section's edge, rounded at the step.
void IVTUGH2KT_VIEW6_B(int32_t* width, int32_t* font, int32_t* point, const InputSideBottom& a) {
    const double a4 = *a.endDiameter, a5 = *a.endLength, a6 = *a.stepDiameter, a7 = *a.taperEnd, a8 = *a.middleDiameter,
                 a9 = *a.inputEnd, a10 = *a.fillet, a11 = *a.innerDiameter;
    auto P = [point](double x, double y) { return at(*point, x, y); };
    setDefaults(*font, *width);
    const int32_t end = P(-a9, 0), axis = line(*point, end);
    const int32_t p[6] = {P(0, a4 / 2), P(-a5, a4 / 2), P(-a5, a6 / 2), P(-a7, a8 / 2), P(-a9, a8 / 2), end};
    std::vector<int32_t> half = {line(*point, p[0])};
    for (int i = 0; i < 5; ++i) half.push_back(line(p[i], p[i + 1]));
    half.push_back(fillet(half[3], half[4], a10));

    const double thread = 0.33f * a11;
    const int32_t step = P(-a5, a8 / 2), onAxis = P(-a5, 0);
    const int32_t inner[4] = {P(0, a11 / 2), P(-a5, a11 / 2), P(0, thread), P(-a5, thread)};
    std::vector<int32_t> details = {line(p[2], step), line(p[2], onAxis), line(inner[0], inner[1])};
    setDefaultWidth(2);
    details.push_back(line(inner[2], inner[3]));
    setDefaultWidth(1);
    details.push_back(line(step, p[4]));
    details.push_back(fillet(details[0], details[4], a10));

    const int32_t outline = openGroup();
    mirror(gather(half), axis);
    closeGroup(outline);
    contourSilhouette(outline);
    const int32_t inside = openGroup();
    mirror(gather(details), axis);
    closeGroup(inside);
    fixAll({outline, inside});
}

InputSideBottom InputSideBottomOf(Values& v) {
    return {v.at(30), v.at(26), v.at(27), v.at(28), v.at(46), v.at(16), v.at(48), v.at(29)};
}

}  // namespace tivrend::tu
