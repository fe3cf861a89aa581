// IVTIGH2KT_VIEW27_B, IVTIGH2KT_VIEW4 and IVTIGH2KT_VIEW6: hole patterns of IVTIGH2KT seen end-on,
// each about the view's base point.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "draw2d.h"
#include "ivtigh2kt_views.h"
#include "ti_root.h"
#include "tivrend/constants.h"
#include "tivrend/shared2d.h"
#include "tivrend/values.h"

namespace tivrend::ti {

using namespace draw2d;

namespace {

// The holes of the flange face are kept in a table of this many groups.
constexpr int32_t kFlangeHoles = 8;
constexpr double kSingle0p86 = 0.8600000143051147;  // core over thread diameter of the flange holes

// A threaded hole end-on (its core circle dc and the thread's three-quarter arc dn, thin, with its
// centre lines) whose top is cut off by a face the height above its centre: only what lies below
// it is drawn, so that the hole opens on that face.
int32_t openThreadEndView(int32_t centre, double dc, double dn, double height, int32_t lineWidth) {
    const int32_t normal = normalAt(centre);
    // The circle of the radius meets the face at the angles 180 - a and a; below it lies the arc
    // from 180 - a on to 360 + a. The arcs' ends are made before the group, which holds the arcs.
    const auto cutAngle = [&](double radius) { return std::asin(std::clamp(height / radius, -1.0, 1.0)) / kDegToRad; };
    const auto pointAt = [&](double radius, double degrees) {
        return at(centre, radius * std::cos(degrees * kDegToRad), radius * std::sin(degrees * kDegToRad));
    };
    struct Arc {
        double radius;
        int32_t from, to;
    };
    std::vector<Arc> thread;
    const double rn = dn / 2, an = cutAngle(rn), rc = dc / 2, ac = cutAngle(rc);
    thread.push_back({rn, pointAt(rn, 180 - an), pointAt(rn, std::min(337.5, 360 + an))});
    if (an > 67.5) thread.push_back({rn, pointAt(rn, 67.5), pointAt(rn, an)});
    const bool coreCut = rc > height;
    const Arc core{rc, coreCut ? pointAt(rc, 180 - ac) : 0, coreCut ? pointAt(rc, 360 + ac) : 0};
    const CrossEnds ends = crossEnds(centre, dc);
    const int32_t group = openGroup();
    std::vector<int32_t> thin;
    for (const Arc& a : thread) thin.push_back(arc(a.radius, a.from, a.to, normal));
    setWidth(thin, 2);
    if (coreCut)
        arc(core.radius, core.from, core.to, normal);
    else
        circle(rc, normal);
    setDefaults(kCentreFont, lineWidth);
    crossLines(ends, 2);
    setDefaults(1, 1);
    closeGroup(group);
    return group;
}

}  // namespace

void IVTIGH2KT_VIEW27_B(int32_t* width, int32_t* font, int32_t* point, double* v12, double* v11, double* v20,
                        double* v30, double* angle) {
    // The hole count is truncated; the table holds at most 8 holes, and a face without holes
    // would hand the entry point a count of none.
    const double count = std::trunc(*v30);
    if (!(count >= 1 && count <= kFlangeHoles))
        Refuse("IVTIGH2KT_VIEW27_B", "the hole count V30 = " + Num(*v30) + " is not between 1 and 8");
    const auto n = static_cast<int32_t>(count);
    setDefaults(*font, *width);
    const int32_t p1 = at(*point, 0, 0), normal = normalAt(p1);
    const double a = *angle * kDegToRad, x = std::cos(a) * *v11 / 2, y = std::sin(a) * *v11 / 2;
    double core = kSingle0p86 * *v20;
    int32_t noLines = 0;
    std::vector<int32_t> holes(static_cast<size_t>(n));
    for (int32_t k = 0; k < n; ++k) {
        const double turn = k * 360.0 / n;
        if (k > 0) Turn(turn);
        int32_t hole = at(*point, x, y);
        THREAD_END_VIEW(&hole, &core, v20, &noLines, font, width, width, &holes[static_cast<size_t>(k)]);
        if (k > 0) Turn(-turn);
    }
    const int32_t flange = circle(*v12 / 2, normal);
    setDefaults(kCentreFont, kCentreWidth);
    const int32_t boltCircle = circle(*v11 / 2, normal);
    fixAll({flange, boltCircle});
    fixAll(holes);
}

void IVTIGH2KT_VIEW4(int32_t* width, int32_t* font, int32_t* point, double* v94, double* v28, double* v27, double* v95,
                     double* top) {
    setDefaults(*font, *width);
    at(*point, 0, 0);
    const double x = *v94 / 2;
    const int32_t corners[] = {at(*point, -x, -*v28), at(*point, -x, *v27), at(*point, x, *v27), at(*point, x, -*v28)};
    double core = 0.8 * *v95;
    int32_t both = 2, one = 1, lineWidth = 2;
    std::vector<int32_t> groups;
    for (int32_t c : corners) {
        int32_t group = 0;
        if (const auto [cx, cy] = offsetFrom(c, *point); cy > 0 && cy + *v95 / 2 > *top)
            group = openThreadEndView(c, core, *v95, *top - cy, lineWidth);
        else
            THREAD_END_VIEW(&c, &core, v95, &both, &one, &one, &lineWidth, &group);
        groups.push_back(group);
    }
    fixAll(groups);
}

void IVTIGH2KT_VIEW6(int32_t* width, int32_t* font, int32_t* point, double* v24, double* v17, double* v21,
                     double* v23) {
    setDefaults(*font, *width);
    at(*point, 0, 0);
    const double x = -*v23, y = *v17 / 2;
    const int32_t centres[] = {at(*point, x, -y), at(*point, x, y), at(*point, x + *v24, y), at(*point, x + *v24, -y)};
    int32_t one = 1, lineWidth = 2, lineFont = kCentreFont, both = 2, noContour = 0;
    std::vector<int32_t> circles, lines;
    for (int32_t c : centres) {
        int32_t circleId = 0, contourId = 0, group = 0;
        CIR_CENTER_LINES_GRP(&c, &one, &one, &lineWidth, &lineFont, v21, &both, &noContour, &circleId, &contourId,
                             &group);
        circles.push_back(circleId);
        lines.push_back(group);
    }
    circles.insert(circles.end(), lines.begin(), lines.end());
    fixAll(circles);
}

}  // namespace tivrend::ti
